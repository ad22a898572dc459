#pragma once
// Small shared operations: the current format tables of a match type, the
// sprite numbers of team logos and of player role and form icons, two
// geometry helpers, a float comparator and a club's entry in the season's
// competitions.

#include <cstdint>
#include <string>
#include <vector>

struct CBowlPlan;

// The bowling-plan tables of the current format group, one per bowler class
// (0 pace, 1 finger spin, 2 wrist spin), and their plan counts.
extern std::vector<CBowlPlan>* g_curBowlPlans[3];
extern int32_t g_curBowlPlanCounts[3];
// Plan counts per format group (multi-day, one-day, twenty-over) and bowler
// class, in the order group 0 class 0, 1, 2, group 1 class 0, 1, 2, ...
extern int32_t g_bowlPlanCounts[9];

// The format group of a match type: 0 multi-day (1, 3, 5), 1 one-day (2, 4,
// 6), 2 twenty-over (any other type).
int formatGroupOfMatchType(int matchType);

// Makes the field-setup and bowling-plan tables of the match type's format
// group current; returns the plan count of bowler class 0.
int selectFormatTables(int matchType);

// The logo sprite of a side ('A' and U19 sides share their full side's);
// selector 1 chooses the first set, any other value the second.
int getTeamLogoSprite(int32_t sideId, int selector);

// Role and form icons of a player (sprite numbers). The match-screen role icon
// sets g_battingAggressionWeight to 0 first and leaves it so.
int getMatchPlayerRoleIcon(int32_t player);
int getPlayerRoleIcon(int32_t player);
int getPlayerFormIconByRole(int32_t player);
int getBattingFormIcon(int32_t player);
int getBowlingFormIcon(int32_t player);

// The squared distance of two points, each squared difference truncated to
// a whole number first.
float squaredDistance(float x1, float y1, float x2, float y2);
// Brings an angle in degrees into -180..180.
void normalizeAngle(float& angle);
// The difference a - b truncated toward zero (values less than 1 apart are equal).
int compareFloats(const float& a, const float& b);

// True when the club (or a 2nd XI or U19 side of it) fills a team slot of a
// competition below id 500: only second-XI competitions (kind 2) when
// `secondXi` is set, only the others when it is clear.
bool isTeamInAnyCompetition(int32_t clubId, bool secondXi);

// Prepares the view record of the watched ball at start-up: its event and
// track lists empty and its counters 0.
void initMatchViewEvents();

// Releases the text of a record's text member.
void destroyStringMember(std::string& text);
// Does nothing with the value.
void noOperation(int32_t value);
