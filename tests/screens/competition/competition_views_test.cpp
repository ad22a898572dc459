// The competition screen's view logic without a window: knockout layout,
// cell texts, sorted copies that leave the world's tables alone.

#include <gtest/gtest.h>

#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "screens/competition/competition_views.h"
#include "world/cricket.h"

namespace {

// Builds a standings row with only the fields the ordering tests read. ballsFor lands in
// mi_ballsFaced and ballsAgainst in mi_ballsBowled, so the net run rates in the comments below
// come from these four arguments.
CStandingsRow row(int32_t team, int32_t points, int32_t won, int32_t lost, int32_t runsFor, int32_t ballsFor,
                  int32_t runsAgainst, int32_t ballsAgainst)
{
    CStandingsRow r(team, 1);
    r.mi_points = points;
    r.mi_won = won;
    r.mi_lost = lost;
    r.mi_runsFor = runsFor;
    r.mi_ballsFaced = ballsFor;
    r.mi_runsAgainst = runsAgainst;
    r.mi_ballsBowled = ballsAgainst;
    return r;
}

// Reduces rows to their team ids in order, so a sort result or an untouched table can be compared
// as one vector.
std::vector<int32_t> teams(const std::vector<CStandingsRow>& rows)
{
    std::vector<int32_t> out;
    for (const CStandingsRow& r : rows)
        out.push_back(r.mi_team);
    return out;
}

} // namespace

TEST(CompetitionViews, KnockoutOpeningAndSpotTops)
{
    // Fifteen knockout slots, all -1 (empty), so each assignment below decides the opening on its
    // own.
    int32_t slots[15];
    std::fill(std::begin(slots), std::end(slots), -1);
    // Nothing drawn: laid out as if the semi-finals came first.
    EXPECT_EQ(kOpensNone, knockoutOpening(slots, 0));
    slots[9] = 1005;
    EXPECT_EQ(kOpensSemiFinals, knockoutOpening(slots, 0));
    slots[13] = 0;  // 0 counts for the row spots, not for the drawing
    // The second argument changes nothing while slot 9 is filled: the semi-finals still open.
    EXPECT_EQ(kOpensSemiFinals, knockoutOpening(slots, 1));
    slots[9] = -1;
    // With slot 9 empty, only the 0 in slot 13 is left. With 0 as the second argument it counts as
    // filled and the draw opens at the final; with 1 it does not, so nothing is drawn.
    EXPECT_EQ(kOpensFinal, knockoutOpening(slots, 0));
    EXPECT_EQ(kOpensNone, knockoutOpening(slots, 1));
    // A filled early slot opens the quarter-finals whatever the second argument is.
    slots[2] = 1003;
    EXPECT_EQ(kOpensQuarterFinals, knockoutOpening(slots, 1));

    struct Case {
        int opening;
        int tops[7];
    };
    // Top positions of spots 0 to 6 for each opening. Semi-final and empty layouts share one
    // column of tops, and a final-only layout places just spot 6.
    const Case cases[] = {
        {kOpensQuarterFinals, {200, 250, 300, 350, 430, 480, 560}},
        {kOpensSemiFinals, {-1, -1, -1, -1, 200, 250, 330}},
        {kOpensNone, {-1, -1, -1, -1, 200, 250, 330}},
        {kOpensFinal, {-1, -1, -1, -1, -1, -1, 200}},
    };
    // Spots -1 and 7 check that both sides of the 0..6 range give -1.
    for (const Case& c : cases)
        for (int spot = -1; spot < 8; ++spot)
            EXPECT_EQ(spot < 0 || spot > 6 ? -1 : c.tops[spot], knockoutSpotTop(c.opening, spot))
                << c.opening << " spot " << spot;

    // A default tournament opens nowhere. A finalist makes it open at the final, and a
    // semi-finalist moves the opening back to the semi-finals.
    CTournament t;
    EXPECT_EQ(kOpensNone, tournamentKnockoutOpening(t));
    t.mi_finalists[1] = 4;
    EXPECT_EQ(kOpensFinal, tournamentKnockoutOpening(t));
    t.mi_semiFinalists[3] = 2;
    EXPECT_EQ(kOpensSemiFinals, tournamentKnockoutOpening(t));
}

TEST(CompetitionViews, CellTexts)
{
    // The plus sign appears only when asked for and the value is not negative. A minus always
    // shows, with three decimals in every case.
    EXPECT_EQ("+0.000", netRunRateText(0.0f, true));
    EXPECT_EQ("0.000", netRunRateText(0.0f, false));
    EXPECT_EQ("-1.250", netRunRateText(-1.25f, true));
    EXPECT_EQ("-1.250", netRunRateText(-1.25f, false));
    EXPECT_EQ("+0.512", netRunRateText(0.512f, true));
    // With the flag set the value is read as hundredths: 1250 shows as 12.50.
    EXPECT_EQ("12.50", pointsText(1250, true));
    EXPECT_EQ("1250", pointsText(1250, false));
    EXPECT_EQ("1 point", pointsWord(1));
    EXPECT_EQ("0 points", pointsWord(0));
    EXPECT_EQ("4 points", pointsWord(4));
    EXPECT_EQ("4 days (2 innings per side)", matchLengthText(3, 4));
    EXPECT_EQ("50 overs per side", matchLengthText(2, 50));
    // 63 balls make 10 six-ball overs and 3 balls, hence 10.3.
    EXPECT_EQ("10.3", oversText(63));
    EXPECT_EQ("-", averageText(-1.0f));
    EXPECT_EQ("42.50", averageText(42.5f));
    // Zero balls give 0.00 rather than a division. 50 runs from 40 balls give 50 * 100 / 40 =
    // 125.00.
    EXPECT_EQ("0.00", strikeRateText(10, 0));
    EXPECT_EQ("125.00", strikeRateText(50, 40));
    EXPECT_EQ("-", bowlingAverageText(9999.16f));
    EXPECT_EQ("21.33", bowlingAverageText(21.333f));
    EXPECT_EQ("Group A", groupLabel(0)); // the same names as the saved web page
    EXPECT_EQ("Group F", groupLabel(5));
    EXPECT_EQ("Group G", groupLabel(6));
    // The scroll maximum is rows beyond the visible count, floored at 0: 13 rows with 12 visible
    // gives 1.
    EXPECT_EQ(0, scrollMaximumFor(12, 12));
    EXPECT_EQ(1, scrollMaximumFor(13, 12));
    EXPECT_EQ(0, scrollMaximumFor(0, 25));
}

TEST(CompetitionViews, RankingRatingAndSeriesWording)
{
    // Rating is points over matches, dropping the fraction: 2310 / 21 = 110 and 2320 / 21 =
    // 110.47, both 110. Zero matches give 0.
    EXPECT_EQ(110, rankingRating(2310, 21));
    EXPECT_EQ(110, rankingRating(2320, 21));
    EXPECT_EQ(0, rankingRating(500, 0));
    CStandingsRow r;
    r.mi_testRatingPoints = 900;
    r.mi_testRatedMatches = 9;
    r.mi_ratingPoints = 50;
    r.mi_ratedMatches = 5;
    // Type 500 reads the Test fields; 509 and 501 read the general ones.
    EXPECT_EQ(900, rankingPoints(r, 500));
    EXPECT_EQ(9, rankingMatches(r, 500));
    EXPECT_EQ(50, rankingPoints(r, 509));
    EXPECT_EQ(5, rankingMatches(r, 501));

    CSeries s;
    s.mi_played = 0;
    EXPECT_EQ("A to host B", seriesDetailText(s, "A", "B"));
    s.mi_played = 1;
    s.mi_state = kSeriesRunning;
    EXPECT_EQ("A are playing B", seriesDetailText(s, "A", "B"));
    s.mi_state = kSeriesDone;
    // A finished series and a retired one share the past-tense wording.
    EXPECT_EQ("A hosted B", seriesDetailText(s, "A", "B"));
    s.mi_state = kSeriesRetiredState;
    EXPECT_EQ("A hosted B", seriesDetailText(s, "A", "B"));
}

// The views sort copies: the competition's table, which tournament
// qualification and the saves read, keeps the order it had.
TEST(CompetitionViews, SortedCopiesLeaveTheWorldTableAlone)
{
    CCompetition c;
    c.mi_id = 7;
    c.mi_format = 7;  // limited overs: points, net run rate, wins, fewer losses
    // Net run rate is runs per over scored minus conceded: for 1001, 300/60 - 320/60 = -0.33.
    // Teams 1003 and 1004 tie on points, net run rate and wins, so 1004 goes first on 0 losses
    // against 1.
    c.mvo_standings = {
        row(1001, 4, 2, 1, 300, 360, 320, 360),  // NRR -0.33
        row(1002, 6, 3, 0, 400, 360, 300, 360),  // NRR +1.67
        row(1003, 4, 2, 1, 330, 360, 300, 360),  // NRR +0.50
        row(1004, 4, 2, 0, 330, 360, 300, 360),  // NRR +0.50, fewer losses
    };
    const std::vector<int32_t> before = teams(c.mvo_standings);
    const std::vector<CStandingsRow> sorted = sortedStandingsCopy(c);
    EXPECT_EQ((std::vector<int32_t>{1002, 1004, 1003, 1001}), teams(sorted));
    EXPECT_EQ(before, teams(c.mvo_standings));

    c.mvo_standings[0].mi_lossStreak = 3;
    c.mvo_standings[2].mi_lossStreak = 5;
    c.mvo_standings[3].mi_unbeatenRun = 2;
    // Counter 9002 orders by loss streak, 5 then 3. The rows without a loss streak keep their
    // table order, and 1004's unbeaten run does not count here.
    const std::vector<CStandingsRow> losses = streakOrder(c.mvo_standings, 9002);
    EXPECT_EQ((std::vector<int32_t>{1003, 1001, 1002, 1004}), teams(losses));
    EXPECT_EQ(5, streakCounter(losses[0], 9002));
    // Counter 9004 reads the unbeaten run. Counter 9005 reads neither field set here, so it gives
    // 0.
    EXPECT_EQ(2, streakCounter(c.mvo_standings[3], 9004));
    EXPECT_EQ(0, streakCounter(c.mvo_standings[3], 9005));
    EXPECT_EQ(before, teams(c.mvo_standings));

    // Tournament tables: points, then net run rate.
    const std::vector<CStandingsRow> group = sortedTournamentTable(c.mvo_standings);
    EXPECT_EQ(1002, group[0].mi_team);
    // 1001 is last on points tied at 4 with the lowest net run rate, -0.33.
    EXPECT_EQ(1001, group[3].mi_team);
    EXPECT_EQ(before, teams(c.mvo_standings));
}

// The rules' season window runs from the day of the first round in the
// table to the day of the last, in the competition's half of the year.
TEST(CompetitionViews, SeasonWindowRunsFromTheFirstRoundToTheLast)
{
    CCricket game;
    game.mo_date.mi_day = 10;
    game.mo_date.mi_month = 5;
    game.mo_date.mi_year = 2013;
    game.mo_date.mi_season = 375;
    // seasonWindowText reads the date through the global game, so the test points it at a local
    // one and restores it at the end.
    CCricket* const saved = g_cricket;
    g_cricket = &game;
    struct Case {
        int32_t half;
        std::vector<int32_t> days;
        const char* text;
    } cases[] = {
        {1, {31, 45, 62}, "01 May 2013 to 01 Jun 2013"},
        {2, {1, 40, 93}, "01 Oct 2013 to 01 Jan 2014"},
        {1, {62}, "01 Jun 2013 to 01 Jun 2013"},
        {1, {}, "No rounds"},
    };
    for (const Case& c : cases) {
        CCompetition competition;
        competition.mi_seasonHalf = c.half;
        for (int32_t day : c.days)
            competition.mvo_roundDates.push_back({1, 1, day});
        // Only the first and last round days shape the window. The middle day changes nothing, a
        // single round gives equal ends, and no rounds gives the fixed text.
        EXPECT_EQ(c.text, seasonWindowText(competition)) << "half " << c.half << ", " << c.days.size() << " rounds";
    }
    // Restoring the pointer keeps the stack-local game from outliving this test through the
    // global.
    g_cricket = saved;
}
