#pragma once
// Two rules of the match day over the user's choices: the opening bowlers'
// plans kept to the fielding restrictions, and the reason a bowler chosen
// may not bowl.

#include <cstdint>
#include <string>

#include "people/player_names.h"

struct CMatch;

// The bowlers of an innings the user's side fields in start on the plans
// carried into it, which need not keep to the fielding restrictions of its
// first overs: before its first ball every bowler's plan against every
// batsman that breaks them is moved, as a bowler brought on is, onto the
// first plan of his table that keeps to them, and the plan moved off is kept
// as the user's own (CMatchPlayer::ownBowlPlan) to be given back when the
// restrictions end. The plans moved are noted on the match for the user
// (tellMovedPlans). Run wherever an innings begins for the user's side: the
// first innings' start, the innings change (startNextInnings), the end of an
// autoplay (the user's side is given back there) and a load of a day's
// match. Once a ball of the innings has been bowled nothing more is moved,
// so that a plan the user picks himself is still refused; the user's own
// plans the restrictions now allow are given back instead.
void keepOpeningPlansToRestrictions(CMatch& match);

// Each plan of the user's fielding side kept as his own while the fielding
// restrictions moved him off it goes back on as soon as they allow it (its
// cursor at its first ball). Run after every ball and by the rule above.
void givePlansBackAfterRestrictions(CMatch& match);

// Once, when the rule above has moved plans of the watched match: the
// fielding restrictions message naming them (kind kMessageFieldRestrictions,
// value kRestrictionsPlansMoved). True when it was posted.
bool tellMovedPlans(CMatch& match);

// Why the bowler of a row may not bowl the next over ("AB Smith has bowled
// his 4 overs"), naming him in the form of the list he was picked from;
// empty when he may.
std::string bowlerRefusalText(const CMatch& match, int32_t row, NameForm form);
