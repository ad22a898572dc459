#pragma once
// Two rules of the match day over the user's choices: the opening bowlers'
// plans kept to the fielding restrictions, and the reason a bowler chosen
// may not bowl.

#include <cstdint>
#include <string>

struct CMatch;

// The opening bowlers of an innings the user's side fields in start on the
// plans carried into it, which need not keep to the fielding restrictions
// of its first overs: before its first ball they are moved, as a bowler
// brought on is, onto the first plans of their tables that keep to them.
void keepOpeningPlansToRestrictions(CMatch& match);

// Why the bowler of a row may not bowl the next over ("AB Smith has bowled
// his 4 overs"); empty when he may.
std::string bowlerRefusalText(const CMatch& match, int32_t row);
