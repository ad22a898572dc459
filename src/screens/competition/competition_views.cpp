/*
 * Pure helpers for the competition screen. They classify competition ids, collect a competition's
 * entrants, and make sorted copies of standings so the world's tables keep their own order. They
 * also work out which round a knockout draw opens with and where each tie sits on screen, and
 * format the texts of cells, rules lines and series lines. Nothing here keeps state: each function
 * reads only its arguments (and, for the season window, the current game year) and returns a value
 * that the screen draws or lays out from.
 */
#include "screens/competition/competition_views.h"

#include <algorithm>
#include <cstdio>

#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/date.h"
#include "people/player.h"

bool isRankingTableId(int32_t id)
{
    // Only these three ids are ranking tables; 509 lies inside the tournament range, so
    // isTournamentId leaves it out and the two classes never overlap.
    return id == 500 || id == 501 || id == 509;
}

bool isTournamentId(int32_t id)
{
    // 505 through 549 inclusive, less 509, gives 44 tournament ids; 500 and 501 fall below the
    // range.
    return id >= 505 && id <= 549 && id != 509;
}

std::vector<int32_t> competitionEntrants(const CCompetition& c)
{
    // Tournaments scan every slot because they keep no count, while club competitions scan only
    // the first teamCount() slots, so values past the count are never read. Values of 0 or below
    // are skipped: slots {12, 0, 7} yield {12, 7}.
    const int32_t slots = isTournamentId(c.mi_id) ? kCompetitionTeamSlots : c.teamCount();
    std::vector<int32_t> sides;
    for (int32_t s = 0; s < slots; ++s)
        if (c.mai_teams[s] > 0)
            sides.push_back(c.mai_teams[s]);
    return sides;
}

std::vector<CStandingsRow> sortedStandingsCopy(const CCompetition& competition)
{
    // The competition's own sort on a scratch record that carries only what
    // the sort reads, so the world's table keeps its order.
    CCompetition scratch;
    scratch.mi_id = competition.mi_id;
    scratch.mi_format = competition.mi_format;
    scratch.mi_pointsSystem = competition.mi_pointsSystem;
    scratch.mvo_standings = competition.mvo_standings;
    // sortStandings runs on the scratch record's own vector, so any field it reads beyond these
    // four comes from a default-constructed record.
    scratch.sortStandings();
    return scratch.mvo_standings;
}

std::vector<CStandingsRow> sortedTournamentTable(const std::vector<CStandingsRow>& rows)
{
    std::vector<CStandingsRow> copy = rows;
    // Only the copy is sorted; the caller's rows keep their order.
    sortTournamentTable(copy);
    return copy;
}

int32_t streakCounter(const CStandingsRow& row, int32_t code)
{
    switch (code) {
    case 9001: return row.mi_winStreak;
    case 9002: return row.mi_lossStreak;
    case 9003: return row.mi_winlessRun;
    case 9004: return row.mi_unbeatenRun;
    default: return 0;
    }
}

std::vector<CStandingsRow> streakOrder(const std::vector<CStandingsRow>& rows, int32_t code)
{
    std::vector<CStandingsRow> copy = rows;
    // stable_sort keeps rows with equal counters in their incoming order, so counters 2, 5, 2
    // become 5, 2, 2 with the two 2s still in table order. For a code outside 9001 to 9004 every
    // row counts 0, and the copy comes back unchanged.
    std::stable_sort(copy.begin(), copy.end(), [code](const CStandingsRow& a, const CStandingsRow& b) {
        return streakCounter(a, code) > streakCounter(b, code);
    });
    return copy;
}

int knockoutOpening(const int32_t* slots, int32_t filledFrom)
{
    // Slots are numbered 1 to 15 in the calls but stored from index 0, hence s - 1. The earliest
    // filled round wins. With filledFrom 1, empty slots 1 to 8 and slot 10 holding 4, the result
    // is the semi-finals.
    auto any = [&](int first, int last) {
        for (int s = first; s <= last; ++s)
            if (slots[s - 1] >= filledFrom)
                return true;
        return false;
    };
    if (any(1, 8))
        return kOpensQuarterFinals;
    if (any(9, 12))
        return kOpensSemiFinals;
    if (any(13, 14))
        return kOpensFinal;
    return kOpensNone;
}

int tournamentKnockoutOpening(const CTournament& t)
{
    // Checked from the earliest round, so a single drawn quarter-finalist makes the draw open with
    // the quarter-finals whatever the later slots hold.
    for (int32_t side : t.mi_quarterFinalists)
        if (side > 0)
            return kOpensQuarterFinals;
    for (int32_t side : t.mi_semiFinalists)
        if (side > 0)
            return kOpensSemiFinals;
    if (t.mi_finalists[0] > 0 || t.mi_finalists[1] > 0)
        return kOpensFinal;
    return kOpensNone;
}

int knockoutSpotTop(int opening, int spot)
{
    if (spot < 0 || spot > 6)
        return -1;
    if (opening == kOpensQuarterFinals) {
        // The quarter-final ties 0 to 3 sit 50 pixels apart from 200, the semi-finals at 430 and
        // 480, and the final at 560.
        static const int kTops[7] = {200, 250, 300, 350, 430, 480, 560};
        return kTops[spot];
    }
    // A draw that opens with the final shows only spot 6.
    if (opening == kOpensFinal)
        return spot == 6 ? 200 : -1;
    // Semi-finals first, also when nothing is drawn yet.
    if (spot == 4)
        return 200;
    // In the semi-final layout, spot 4 sits at 200, spot 5 at 250 and the final at 330, while
    // quarter-final spots 0 to 3 give -1.
    if (spot == 5)
        return 250;
    if (spot == 6)
        return 330;
    return -1;
}

std::string netRunRateText(float rate, bool signedPositive)
{
    char text[32];
    // The '+' goes on zero and above only when asked for: 0.25 prints +0.250 and -0.4 prints
    // -0.400.
    if (signedPositive && rate >= 0.0f)
        std::snprintf(text, sizeof text, "+%1.3f", static_cast<double>(rate));
    else
        std::snprintf(text, sizeof text, "%1.3f", static_cast<double>(rate));
    return text;
}

std::string pointsText(int32_t points, bool hundredths)
{
    char text[32];
    // Stored hundredths are divided back: 1250 prints 12.50.
    if (hundredths)
        std::snprintf(text, sizeof text, "%2.2f", static_cast<double>(points) / 100.0);
    else
        std::snprintf(text, sizeof text, "%d", points);
    return text;
}

std::string pointsWord(int32_t points)
{
    if (points == 1)
        return "1 point";
    char text[32];
    std::snprintf(text, sizeof text, "%d points", points);
    return text;
}

std::string matchLengthText(int32_t format, int32_t length)
{
    char text[64];
    // Formats 3 and 5 count length in days with two innings fixed; any other format counts overs,
    // so 50 prints "50 overs per side".
    if (format == 3 || format == 5)
        std::snprintf(text, sizeof text, "%d days (%d innings per side)", length, 2);
    else
        std::snprintf(text, sizeof text, "%d overs per side", length);
    return text;
}

std::string seasonWindowText(const CCompetition& c)
{
    if (c.mvo_roundDates.empty())
        return "No rounds";
    // Only the front and back round dates are read, so the window runs from the first stored round
    // to the last stored one.
    const bool fromApril = c.mi_seasonHalf == 1;
    CDate first;
    CDate last;
    makeCurrentYearDate(fromApril, c.mvo_roundDates.front().mi_day, first);
    makeCurrentYearDate(fromApril, c.mvo_roundDates.back().mi_day, last);
    std::string text = first.toText();
    text += " to ";
    text += last.toText();
    return text;
}

int32_t rankingRating(int32_t points, int32_t matches)
{
    // Integer division truncates, so 250 points over 3 matches rates 83. Zero or negative matches
    // rate 0 instead of dividing.
    return matches < 1 ? 0 : points / matches;
}

int32_t rankingPoints(const CStandingsRow& row, int32_t competition)
{
    // Id 500 reads the Test counters; every other id, 501 and 509 included, reads the rating
    // counters.
    return competition == 500 ? row.mi_testRatingPoints : row.mi_ratingPoints;
}

int32_t rankingMatches(const CStandingsRow& row, int32_t competition)
{
    return competition == 500 ? row.mi_testRatedMatches : row.mi_ratedMatches;
}

std::string seriesDetailText(const CSeries& series, const char* first, const char* second)
{
    char text[128];
    // A played count of 0 or below means nothing has started; after that, any state other than
    // done or retired counts as still running.
    if (series.mi_played <= 0)
        std::snprintf(text, sizeof text, "%s to host %s", first, second);
    else if (series.mi_state != kSeriesDone && series.mi_state != kSeriesRetiredState)
        std::snprintf(text, sizeof text, "%s are playing %s", first, second);
    else
        std::snprintf(text, sizeof text, "%s hosted %s", first, second);
    return text;
}

std::string oversText(int32_t balls)
{
    char text[32];
    // 45 balls prints 7.3: seven overs and three balls.
    std::snprintf(text, sizeof text, "%d.%d", balls / 6, balls % 6);
    return text;
}

std::string averageText(float average)
{
    if (average < 0.0f)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%1.2f", static_cast<double>(average));
    return text;
}

std::string strikeRateText(int32_t runs, int32_t balls)
{
    // No balls faced gives 0.00 rather than a division by zero; 45 runs off 30 balls prints
    // 150.00.
    const double rate = balls > 0 ? static_cast<double>(runs) * 100.0 / balls : 0.0;
    if (rate < 0.0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%1.2f", rate);
    return text;
}

std::string bowlingAverageText(float average)
{
    // kNoFigure prints a dash, just as any negative average does.
    if (average == kNoFigure || average < 0.0f)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%1.2f", static_cast<double>(average));
    return text;
}

int scrollMaximumFor(int rows, int visible)
{
    // 30 rows with 25 visible gives 5; 10 rows gives 0.
    return std::max(0, rows - visible);
}
