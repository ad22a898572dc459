#pragma once
// The panels above the news screen's headline list: the header with the
// date and the coach's post, the Next Fixture panel with its links, and the
// news-line panel (the competitions, tournaments, tours and series the
// user's side is engaged in, or the vacant jobs for a coach without a post).

#include <cstdint>
#include <vector>

#include "data/date.h"

class CDrawList;

// One row of the news-line panel.
struct CNewsLine {
    int32_t mi_id = 0;            // competition, tournament, series, tour id, or a side id for a vacant job
    uint8_t mb_kind = 0;          // series: 0 two countries, 1 three; 0 otherwise
    int32_t mi_standingsRow = 0;  // competitions: the user side's row of the table
    int32_t mi_state = 0;         // 0 under way, -1 not started, -2 series to come, -10 tour; tournaments: stage
};

// Line states.
constexpr int32_t kNewsLineUnderWay = 0;
constexpr int32_t kNewsLineNotStarted = -1;
constexpr int32_t kNewsLineSeriesToCome = -2;
constexpr int32_t kNewsLineTour = -10;
// g_userNextFixture from this value on names a tour: value - 10000 is its index.
constexpr int32_t kNextTourEvent = 10000;

extern std::vector<CNewsLine> g_newsLines;
// The sides without a coach, for a coach without a post (the job market's
// vacancy list).
extern std::vector<int32_t> g_jobMarketList;

extern int32_t g_userNextFixture;
extern int32_t g_nextFixtureBestDay;
extern int32_t g_nextFixtureCheckedDay;
extern CDate g_nextTourEventDate;
extern int32_t g_nextTourOpponent;
extern int32_t g_nextTourUserSide;

// "05 Mar 2013", "15 Mar 2013"; a month outside 1..12 leaves the buffer as
// it was. One static buffer.
const char* formatNewsDate(int day, int month, int year);
// The y of the Next Fixture panel's three rows (date, kind, opponent).
constexpr int kNextFixtureRows[3] = {146, 166, 186};
// "1st" .. "24th" for 1..24, "-" otherwise.
const char* ordinalSuffix(int n);
// The parent of a side: a club's 2nd XI or U19 side stands for its club, an
// 'A' or U19 international side for its senior side.
int32_t parentSide(int32_t side);
// True when the first line's sort day is smaller.
bool compareNewsLines(const CNewsLine& a, const CNewsLine& b);
// The sides without a coach: international sides first, then senior clubs.
void buildVacantJobList();

// True while the panel lists vacant jobs (a coach without a post outside the
// tournament modes).
bool newsLinesAreJobs();
// Rebuilds g_newsLines for the user's coach.
void buildNewsLines();
// Recomputes the next engagement, at most once per game day.
void findUserNextFixture();

// Appends the header, Next Fixture and news-line panels to the list; the
// news lines from `firstLine` on. With a fixture list, the Next Fixture
// panel goes there instead (painted over the panel's header).
void drawNewsPanels(CDrawList& list, int firstLine, CDrawList* fixtureList = nullptr);

// The screen a click asks for, with its selection set. 0: nothing.
int nextFixtureCompetitionTarget();
int nextFixtureOppositionTarget();
int newsLineTarget(int line);
