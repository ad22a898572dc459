/*
 * Checks the commentary line that milestoneCommentary writes when a player reaches a batting or
 * bowling milestone, built from the player's stored career figures plus the live, unfinished
 * match. Each test seeds history in db_players or archived matches through the StatsWorld helpers,
 * adds a live match, then calls milestoneCommentary with player, match type, competition and
 * milestone kind. Batting kinds fill g_battingMilestoneText and set g_battingMilestonePending;
 * wicket kinds fill the bowling pair instead. The expected strings pin the ordinals, the averages,
 * the wording of the competition or form of cricket, and when an average is left out.
 */
#include <gtest/gtest.h>

#include <string>

#include "stats/milestone_commentary.h"
#include "stats/stats_world.h"

namespace {

class MilestoneTest : public StatsWorld {
protected:
    void SetUp() override
    {
        // The base world is set up first, then both text buffers and pending flags are cleared, so
        // every assertion sees only what the call under test wrote.
        StatsWorld::SetUp();
        g_battingMilestoneText[0] = '\0';
        g_bowlingMilestoneText[0] = '\0';
        g_battingMilestonePending = 0;
        g_bowlingMilestonePending = 0;
    }
};

} // namespace

TEST_F(MilestoneTest, ASecondTestFiftyIsCountedWithTheCareerFigures)
{
    // One earlier fifty in 3 innings (1 not out) for 130 runs, and a live
    // Test in which player 2 has 50 not out.
    CHistoryRecord& tests = db_players[2].mc_stats[3];
    tests.mi_runs = 130;
    tests.mi_innings = 3;
    tests.mi_notOuts = 1;
    tests.mi_fifties = 1;
    // This live Test is left unfinished, and the line below gives player 2 the 50 not out the
    // opening comment describes.
    CMatch& live = addMatch(1, kMatchTest, 600, 1, 2, 0, false);
    bat(live.mc_innings[0].mc_batting[2], kHowOutNotOut, 10, 10);

    // Runs are 130 + 50 = 180 over 4 innings with 2 not out, so 2 dismissals give 90.00; 1 earlier
    // fifty plus the live one makes it the 2nd.
    milestoneCommentary(2, kMatchTest, 600, kMilestoneFifty);
    EXPECT_EQ(1, g_battingMilestonePending);
    EXPECT_EQ(0, g_bowlingMilestonePending);
    // The live innings counts both as a fifty and as one more innings.
    EXPECT_STREQ("That's the 2nd time First2 Player2 has passed 50 in test cricket, he has now scored 180 runs at an "
                 "average of 90.00",
                 g_battingMilestoneText);
}

// A hundred passed 50 too: an earlier fifty and an earlier hundred make the
// live fifty the third time.
TEST_F(MilestoneTest, EarlierHundredsCountAmongTheFifties)
{
    CHistoryRecord& tests = db_players[2].mc_stats[3];
    tests.mi_runs = 230;
    tests.mi_innings = 3;
    tests.mi_notOuts = 1;
    tests.mi_fifties = 1;
    tests.mi_hundreds = 1;
    CMatch& live = addMatch(1, kMatchTest, 600, 1, 2, 0, false);
    bat(live.mc_innings[0].mc_batting[2], kHowOutNotOut, 10, 10);

    // Fifties counted are 1 fifty + 1 hundred + the live one = 3rd; runs are 230 + 50 = 280 over 2
    // dismissals, giving 140.00.
    milestoneCommentary(2, kMatchTest, 600, kMilestoneFifty);
    EXPECT_STREQ("That's the 3rd time First2 Player2 has passed 50 in test cricket, he has now scored 280 runs at an "
                 "average of 140.00",
                 g_battingMilestoneText);
}

TEST_F(MilestoneTest, HundredsTakeTheirOrdinalSuffixes)
{
    CMatch& live = addMatch(1, kMatchOdi, 600, 1, 2, 0, false);
    bat(live.mc_innings[0].mc_batting[0], kHowOutNotOut, 0, 25);   // 100*
    struct Case { int32_t earlier; const char* ordinal; };
    // Each case's ordinal is earlier + 1: 11, 12 and 13 take "th" despite ending in 1, 2 and 3,
    // while 21, 2 and 23 take "st", "nd" and "rd".
    for (const Case& c : {Case{10, "11th"}, Case{11, "12th"}, Case{12, "13th"}, Case{20, "21st"}, Case{1, "2nd"},
                          Case{22, "23rd"}}) {
        db_players[0].mc_stats[4].mi_hundreds = c.earlier;
        milestoneCommentary(0, kMatchOdi, 600, kMilestoneHundred);
        // No completed innings: the line has no average.
        EXPECT_EQ("That's First0 Player0's " + std::string(c.ordinal) +
                      " 100 in ODIs, he now has a total of 100 runs",
                  g_battingMilestoneText);
    }
}

TEST_F(MilestoneTest, DomesticLinesNameTheParentAndCountItsHostedDivisionsThisSeason)
{
    // Competitions 21 and 22 point to 20, whose name the line uses; only the one whose last
    // argument is nonzero is counted.
    addCompetition(20, "Shires Cup", 20, 1);
    addCompetition(21, "Shires Cup Division Two", 20, 1);
    addCompetition(22, "Shires Cup Plate", 20, 0);   // no host: not counted
    CMatch& d1 = addMatch(1, kMatchOneDay, 20);
    bat(d1.mc_innings[0].mc_batting[0], kHowOutCaught, 20);
    CMatch& d2 = addMatch(2, kMatchOneDay, 21);
    bat(d2.mc_innings[0].mc_batting[0], kHowOutCaught, 30);
    CMatch& plate = addMatch(3, kMatchOneDay, 22);
    bat(plate.mc_innings[0].mc_batting[0], kHowOutCaught, 40);
    CMatch& old = addMatch(4, kMatchOneDay, 21);
    old.mc_startDate.mi_season = 373;
    bat(old.mc_innings[0].mc_batting[0], kHowOutCaught, 50);
    CMatch& live = addMatch(5, kMatchOneDay, 21, kClubA, kClubB, 0, false);
    bat(live.mc_innings[0].mc_batting[0], kHowOutBowled, 5);

    // Counted are 20 (competition 20), 30 (competition 21) and the live 5, so 55 runs over 3
    // dismissals gives 18.33. The plate's 40 is excluded as unhosted, and the 50 as played in
    // season 373.
    milestoneCommentary(0, kMatchOneDay, 21, kMilestoneDismissal);
    EXPECT_STREQ("First0 Player0 now has a total of 55 runs, with 0 fifties and 0 hundreds at an average of 18.33 in "
                 "the Shires Cup this season",
                 g_battingMilestoneText);
}

TEST_F(MilestoneTest, YouthAndASideInternationalsSpeakOfThisFormOfCricket)
{
    CMatch& earlier = addMatch(1, kMatchYouthTwenty, 530);
    bat(earlier.mc_innings[0].mc_batting[1], kHowOutCaught, 30, 5);   // 50
    // This match has no batting, and its type differs from the live one, so it adds neither runs
    // nor innings.
    addMatch(2, kMatchTwenty, 530);   // another type: not counted
    CMatch& live = addMatch(3, kMatchYouthTwenty, 531, kClubA, kClubB, 0, false);
    bat(live.mc_innings[0].mc_batting[1], kHowOutNotOut, 30);
    // The earlier 50 plus the live 30 not out give 80 runs over one dismissal, so the average is
    // 80.00 and the count is "1 fifty". The total is reported although the kind is kMilestone150
    // and the score is 30.
    milestoneCommentary(1, kMatchYouthTwenty, 531, kMilestone150);
    EXPECT_STREQ("First1 Player1 now has a total of 80 runs, with 1 fifty and 0 hundreds at an average of 80.00 in "
                 "this form of cricket",
                 g_battingMilestoneText);
}

TEST_F(MilestoneTest, WicketLinesDropTheAverageWithoutRunsConceded)
{
    CMatch& live = addMatch(1, kMatchT20i, 508, 1, 2, 0, false);
    bowl(live.mc_innings[0].mc_bowling[0], 6, 1, 0);   // player 11: 1 for 0
    // One wicket for 0 runs has no runs conceded, so the line ends without an average.
    milestoneCommentary(11, kMatchT20i, 508, kMilestoneWicket);
    EXPECT_STREQ("First11 Player11 now has a total of 1 wicket in International T20s", g_bowlingMilestoneText);
    EXPECT_EQ(1, g_bowlingMilestonePending);
    EXPECT_EQ(0, g_battingMilestonePending);

    db_players[11].mc_stats[5].mi_wickets = 4;
    db_players[11].mc_stats[5].mi_runsConceded = 90;
    // Stored 4 wickets for 90, plus the live 1 for 0, gives 5 wickets for 90, an average of 18.00.
    milestoneCommentary(11, kMatchT20i, 508, kMilestoneWicket);
    EXPECT_STREQ("First11 Player11 now has a total of 5 wickets at an average of 18.00 in International T20s",
                 g_bowlingMilestoneText);

    // Kinds outside the table, and a player the query finds nowhere, change
    // nothing.
    g_bowlingMilestonePending = 0;
    // The pending flag is cleared beforehand, so a 0 here shows that neither this call nor the
    // next one set anything.
    milestoneCommentary(11, kMatchT20i, 508, 11);
    milestoneCommentary(30, kMatchT20i, 508, kMilestoneWicket);
    EXPECT_EQ(0, g_bowlingMilestonePending);
    EXPECT_EQ(0, g_battingMilestonePending);
}
