/*
 * Applies each international series match to the ranking tables: standings rows kept as
 * competitions, with result counts, streaks and rating points for each side.
 * recordInternationalResult counts the result on the series and on both sides' rows and updates
 * each country's coach security and the coach's staff record. For one-day and twenty-over series
 * it also exchanges rating points, adding them to the series and to the rows. When the last match
 * of a series is played, every tour tied to it is told the series is finished.
 * recomputeTeamRankings later rebuilds each row's rating totals from finished series, weighted by
 * age, which replaces the points the per-match exchange added, and retires series more than three
 * years old.
 */
#include "stats/team_rankings.h"

#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "match/match_types.h"
#include "people/country.h"
#include "people/staff.h"
#include "platform/log.h"

namespace {

// Only series in the finished state count in the recompute; once set to retired a series is never
// counted again.
constexpr int32_t kSeriesFinished = 501;
constexpr int32_t kSeriesRetired = 502;

// Formats 0, 1 and 2 have ranking tables; any other format, 3 included, gives -1.
int32_t rankingTableOfFormat(int32_t format)
{
    switch (format) {
    case 0: return kTestRankingTable;
    case 1: return kOdiRankingTable;
    case 2: return kT20RankingTable;
    default: return -1;
    }
}

// A missing side is logged here, and callers carry on with null, which skips its security and
// coach updates.
CCountry* rankedCountry(int32_t side)
{
    CCountry* c = findCountry(side);
    if (c == nullptr)
        logMessage("rankings: no international side %d", side);
    return c;
}

// The row of a side without the log line.
CStandingsRow* rowOf(CCompetition& table, int32_t side)
{
    for (CStandingsRow& row : table.mvo_standings) {
        if (row.mi_team == side)
            return &row;
    }
    return nullptr;
}

CCompetition* rankingTable(int32_t id)
{
    if (!competitionExists(id)) {
        logMessage("rankings: no ranking table %d", id);
        return nullptr;
    }
    return &getCompetition(getCompetitionIndex(id));
}

// A win extends the win streak and the unbeaten run and ends the loss streak and the winless run.
void winRow(CStandingsRow& row)
{
    ++row.mi_won;
    ++row.mi_winStreak;
    ++row.mi_unbeatenRun;
    row.mi_lossStreak = 0;
    row.mi_winlessRun = 0;
}

void loseRow(CStandingsRow& row)
{
    ++row.mi_lost;
    ++row.mi_lossStreak;
    ++row.mi_winlessRun;
    row.mi_winStreak = 0;
    row.mi_unbeatenRun = 0;
}

// A tie or a draw counts as both unbeaten and winless, so it extends those two runs and ends both
// streaks.
void levelRow(CStandingsRow& row, bool tie)
{
    if (tie)
        ++row.mi_tied;
    else
        ++row.mi_drawn;
    ++row.mi_winlessRun;
    ++row.mi_unbeatenRun;
    row.mi_winStreak = 0;
    row.mi_lossStreak = 0;
}

void securityUpdate(CCountry* country, int32_t result, CCountry* opponent, bool topTen)
{
    if (!country)
        return;
    // The opponent's strength is its XI's top-ten or average rating, or 0 with no opponent.
    const float value = !opponent ? 0.0f : topTen ? opponent->getXiTopTenRating() : opponent->getXiAverageRating();
    country->updateCoachSecurity(result, value);
}

// Steps of the coach's record after the match: his result and a second
// security update against the opponent's XI average.
void coachAfterMatch(CCountry* country, CCountry* opponent, int32_t formatCode, int32_t staffResult,
                     int32_t securityResult)
{
    // A coach id of 0 or less means no coach, and then even the security update is skipped; a
    // named coach who cannot be found is logged, and the security update still runs.
    if (!country || country->mi_coach <= 0)
        return;
    if (CStaff* coach = findStaff(country->mi_coach))
        coach->recordResult(formatCode, staffResult);
    else
        logMessage("rankings: side %d names coach %d, who does not exist", country->mi_id, country->mi_coach);
    securityUpdate(country, securityResult, opponent, false);
}

void exchangeRatingPoints(int32_t tableId, int32_t winner, CSeries& series, int32_t result)
{
    // result1 is side 1's score: 1 for a win, 0 for a loss, 0.5 for a tie (result 3). A draw, any
    // other result or a winner from neither side changes nothing.
    float result1;
    if (result == 3)
        result1 = 0.5f;
    else if (isWinResult(result) && winner == series.mi_side1)
        result1 = 1.0f;
    else if (isWinResult(result) && winner == series.mi_side2)
        result1 = 0.0f;
    else
        return;

    CCompetition* table = rankingTable(tableId);
    if (!table)
        return;
    CStandingsRow* row1 = findRankingRow(tableId, series.mi_side1);
    CStandingsRow* row2 = findRankingRow(tableId, series.mi_side2);
    if (!row1 || !row2)
        return;

    const int32_t r1 = oneDayRating(*row1);
    const int32_t r2 = oneDayRating(*row2);
    int32_t earn1;
    int32_t earn2;
    const int32_t gap = r1 > r2 ? r1 - r2 : r2 - r1;
    // With a gap of 40 or more the stronger side earns from its own rating: r1 120 and r2 70 with
    // side 1 winning gives 130 and 60, and with side 2 winning gives 30 and 160.
    if (gap >= 40) {
        // Side 1 the stronger, or the weaker: the same rules seen from S.
        const bool oneStronger = r1 > r2;
        const int32_t rs = oneStronger ? r1 : r2;
        const int32_t rw = oneStronger ? r2 : r1;
        const float resultS = oneStronger ? result1 : 1.0f - result1;
        int32_t earnS;
        int32_t earnW;
        if (resultS == 1.0f) {
            earnS = rs + 10;
            earnW = rw - 10;
        } else if (resultS == 0.0f) {
            earnS = rs - 90;
            earnW = rw + 90;
        } else {
            earnS = rs - 40;
            earnW = rw + 40;
        }
        earn1 = oneStronger ? earnS : earnW;
        earn2 = oneStronger ? earnW : earnS;
    } else if (result1 == 1.0f) {
        earn1 = r2 + 50;
        earn2 = r1 - 50;
    } else if (result1 == 0.0f) {
        earn1 = r2 - 50;
        earn2 = r1 + 50;
    } else {
        earn1 = r2;
        earn2 = r1;
    }

    series.mi_ratingPoints1 += earn1;
    series.mi_ratingPoints2 += earn2;
    if (result != 3) {
        ++series.mi_ratedMatches1;
        ++series.mi_ratedMatches2;
    }
    row1->mi_ratingPoints += earn1;
    ++row1->mi_ratedMatches;
    row2->mi_ratingPoints += earn2;
    ++row2->mi_ratedMatches;
}

} // namespace

int32_t oneDayRating(const CStandingsRow& row)
{
    // Integer average, truncated; 0 with no rated matches, which also avoids dividing by zero.
    return row.mi_ratedMatches == 0 ? 0 : row.mi_ratingPoints / row.mi_ratedMatches;
}

int32_t testRating(const CStandingsRow& row)
{
    return row.mi_testRatedMatches == 0 ? 0 : row.mi_testRatingPoints / row.mi_testRatedMatches;
}

// Logs both a missing table (through rankingTable) and a missing row, unlike rowOf.
CStandingsRow* findRankingRow(int32_t table, int32_t side)
{
    CCompetition* competition = rankingTable(table);
    if (!competition)
        return nullptr;
    CStandingsRow* row = rowOf(*competition, side);
    if (!row)
        logMessage("rankings: side %d has no row in table %d", side, table);
    return row;
}

void exchangeOdiRatingPoints(int32_t winner, CSeries& series, int32_t result)
{
    exchangeRatingPoints(kOdiRankingTable, winner, series, result);
}

void exchangeT20RatingPoints(int32_t winner, CSeries& series, int32_t result)
{
    exchangeRatingPoints(kT20RankingTable, winner, series, result);
}

void recordInternationalResult(CSeries& series, int32_t winner, int32_t result)
{
    const int32_t side1 = series.mi_side1;
    const int32_t side2 = series.mi_side2;
    CCountry* country1 = rankedCountry(side1);
    CCountry* country2 = rankedCountry(side2);

    // Format 3 has no ranking table, so it skips the rows, the series result counts, the top-ten
    // security updates and the points exchange. It still counts as played and still updates the
    // coaches.
    if (series.mi_format != 3) {
        const int32_t tableId = rankingTableOfFormat(series.mi_format);
        CCompetition* table = tableId >= 0 ? rankingTable(tableId) : nullptr;
        CStandingsRow* row1 = table ? rowOf(*table, side1) : nullptr;
        CStandingsRow* row2 = table ? rowOf(*table, side2) : nullptr;
        const bool rows = row1 && row2;
        // With a row missing, only the row counters are skipped; the series counts and the
        // security updates still run.
        if (table && !rows)
            logMessage("rankings: series %d sides %d and %d not both in table %d", series.mi_id, side1, side2,
                       tableId);

        if (isWinResult(result) && (winner == side1 || winner == side2)) {
            const bool oneWon = winner == side1;
            if (oneWon)
                ++series.mi_wins1;
            else
                ++series.mi_wins2;
            if (rows) {
                winRow(oneWon ? *row1 : *row2);
                loseRow(oneWon ? *row2 : *row1);
            }
            // Security result codes: 1 win, 2 loss, 3 tie, 4 draw, rated against the opponent's
            // top-ten XI rating.
            securityUpdate(country1, oneWon ? 1 : 2, country2, true);
            securityUpdate(country2, oneWon ? 2 : 1, country1, true);
        } else if (result == 3 || result == 4) {
            const bool tie = result == 3;
            if (tie)
                ++series.mi_ties;
            else
                ++series.mi_draws;
            if (rows) {
                levelRow(*row1, tie);
                levelRow(*row2, tie);
            }
            securityUpdate(country1, tie ? 3 : 4, country2, true);
            securityUpdate(country2, tie ? 3 : 4, country1, true);
        }

        // Only formats 1 and 2 exchange points per match; Test rows get their rating only from
        // recomputeTeamRankings.
        if (series.mi_format == 1)
            exchangeOdiRatingPoints(winner, series, result);
        else if (series.mi_format == 2)
            exchangeT20RatingPoints(winner, series, result);
    }

    ++series.mi_played;
    // Format 0 gives code 1, format 2 gives code 8, and formats 1 and 3 give code 2.
    const int32_t formatCode = series.mi_format == 0 ? 1 : series.mi_format == 2 ? 8 : 2;
    if (isWinResult(result) && (winner == side1 || winner == side2)) {
        const bool oneWon = winner == side1;
        coachAfterMatch(country1, country2, formatCode, oneWon ? 1 : 2, oneWon ? 1 : 2);
        coachAfterMatch(country2, country1, formatCode, oneWon ? 2 : 1, oneWon ? 2 : 1);
    } else if (result == 3 || result == 4) {
        // The coach's record counts a tie (3) and a draw (4) under their own codes.
        coachAfterMatch(country1, country2, formatCode, result, result);
        coachAfterMatch(country2, country1, formatCode, result, result);
    }

    // An exact equality, so tours are told only on the match that brings the played count to the
    // series length.
    if (series.mi_played == series.mi_matches) {
        // Series completion: every tour that plays for this series.
        logMessage("recordInternationalResult: series %d complete", series.mi_id);
        for (CTour& tour : db_tours)
            if (tour.mi_seriesId == series.mi_id)
                tour.finishSeries();
    }
}

void recomputeTeamRankings(int32_t format)
{
    const int32_t tableId = rankingTableOfFormat(format);
    if (tableId < 0)
        return;
    CCompetition* table = rankingTable(tableId);
    if (!table)
        return;
    // Age is counted in whole calendar years between the series start year and the current game
    // year.
    const int32_t year = currentGameDate().mi_year;
    for (CStandingsRow& row : table->mvo_standings) {
        float matches = 0.0f;
        float points = 0.0f;
        for (CSeries& series : db_series) {
            if (series.mi_format != format || series.mi_state != kSeriesFinished)
                continue;
            const bool one = series.mi_side1 == row.mi_team;
            if (!one && series.mi_side2 != row.mi_team)
                continue;
            const int32_t age = year - series.mo_startDate.mi_year;
            // A series more than three years old is retired here, for every later recompute too,
            // even though the rows it would have touched are still being rebuilt.
            if (age > 3) {
                series.mi_state = kSeriesRetired;
                continue;
            }
            // Test series count fully at ages 0 to 2 and half at age 3. One-day series count fully
            // at ages 0 and 1, 0.66 at age 2 and 0.33 at age 3. For example, a two-year-old
            // twenty-over series with 4 rated matches and 400 points adds 2.64 matches and 264
            // points.
            float weight = 1.0f;
            if (format == 0) {
                if (age == 3)
                    weight = 0.5f;
            } else if (age == 3) {
                weight = 0.33f;
            } else if (age == 2) {
                weight = 0.66f;
            }
            matches += weight * static_cast<float>(one ? series.mi_ratedMatches1 : series.mi_ratedMatches2);
            points += weight * static_cast<float>(one ? series.mi_ratingPoints1 : series.mi_ratingPoints2);
        }
        // The weighted sums are truncated to integers and overwrite the row's totals; a side with
        // no counted series ends at 0, which oneDayRating and testRating read as a rating of 0.
        if (format == 0) {
            row.mi_testRatedMatches = static_cast<int32_t>(matches);
            row.mi_testRatingPoints = static_cast<int32_t>(points);
        } else {
            row.mi_ratedMatches = static_cast<int32_t>(matches);
            row.mi_ratingPoints = static_cast<int32_t>(points);
        }
    }
}
