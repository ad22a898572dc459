#pragma once
// Two rules of the match day over the user's choices: the bowlers' plans
// kept to the fielding restrictions as their spells begin, and the reason a
// bowler chosen may not bowl.

#include <cstdint>
#include <string>

struct CMatch;

// The bowlers of the user's side keep to the fielding restrictions of an
// innings' first overs as they take up a spell: every plan of a bowler
// against a batsman that breaks them is moved onto the first plan of his
// table that keeps to them, and the plan moved off is kept
// (CMatchPlayer::ownBowlPlan) to be given back when the restrictions end.
// The user is told by a note of the plans moved (tellMovedPlans), before the
// ball that waits on it.
//
// Where the user's side takes the field (the first innings' start, the
// innings change in startNextInnings, the end of an autoplay that gives the
// side back, a load of a day's match) this is done for every bowler of the
// side: a player who may be put on in the innings (not the keeper, nor one
// who has bowled his overs) and who bowls at all (a bowling type); the
// user's plans the restrictions now allow are given back. The match day
// does it too for a bowler put on at a change and for the bowler of each
// ball whose spell has not begun (match_day.cpp). A plan the user changes
// for a bowler in the middle of his spell is not moved: one that breaks the
// restrictions is refused at his ball.
void keepOpeningPlansToRestrictions(CMatch& match);

// Each plan of the user's fielding side kept while the fielding
// restrictions moved the bowler off it goes back on as soon as they allow
// it (its cursor at its first ball). Run after every ball and by the rule
// above.
void givePlansBackAfterRestrictions(CMatch& match);

// Once, when the rules above have moved plans of the watched match: the
// fielding restrictions message naming them (kind kMessageFieldRestrictions,
// value kRestrictionsPlansMoved). True when it was posted.
bool tellMovedPlans(CMatch& match);

// Why the bowler of a row may not bowl the next over ("AB Smith has bowled
// his 4 overs"); empty when he may.
std::string bowlerRefusalText(const CMatch& match, int32_t row);
