#pragma once
// What the today's, coach and job market pages share: the backdrop pictures,
// the date and clock in the corner, the user coach's name, the filter of the
// today's lists and the small weather picture of a ground.

#include <cstdint>

class CDrawList;
class CDropDownListBox;

// The game date at (13, 14) and the clock text at (13, 34).
void addCornerDate(CDrawList& list, const char* clock);
// "First Surname" of the user's coach; empty without one.
const char* userCoachName();
// The user's coach's staff id, -1 without one.
int32_t userCoachStaffId();

// The filter of the today's lists: "All Games" 0, "International Games" -1,
// the first ten international sides 1 to 10, "Local & Int" 99 (selected).
void fillTodaysFilter(CDropDownListBox& filter);
// The caption for a chosen filter value ("International" or "International
// Games" for -1, by the screen's wording).
const char* todaysFilterCaption(int32_t value, const char* internationalCaption);

// The small weather picture of the ground at (x, y).
void addWeatherIcon(CDrawList& list, int32_t ground, int x, int y);

// Names by id, the first record's for an unknown id, "" with an empty table.
const char* clubName(int32_t id);
const char* countryTouringName(int32_t id, int32_t competition);
const char* competitionName(int32_t id);
const char* groundName(int32_t id);
const char* groundPlace(int32_t id);
// A club's name for 1000 and above, an international side's otherwise.
const char* sideName(int32_t id);

struct CInnings;
// An innings' score: "%d all out" with ten wickets down, "%d/%d dec" when
// declared, "%d/%d" otherwise. Static buffer.
const char* inningsScoreText(const CInnings& innings);
// The runs of the innings' top scorer and the wickets of its best bowler, 0
// when there is none.
int32_t topScorerRuns(const CInnings& innings);
int32_t bestBowlerWickets(const CInnings& innings);
