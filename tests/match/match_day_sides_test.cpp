// The match day's rules that rest on which side, end or innings a step reads:
// the matches the step plays alongside the watched one, the bowler a required
// change names, the captain's mark through a change of batting order, and the
// autoplay's stops, on matches between clubs of the default world.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/default_world.h"
#include "match/match_day_fixture.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_autoplay.h"
#include "match/match_day.h"
#include "match/match_day_rules.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/team.h"
#include "stats/milestone_commentary.h"

namespace {

class MatchDaySidesTest : public MatchDayFixture {
protected:
    std::string surnameOfLine(const CInnings& innings, int32_t slot) const
    {
        return db_players[static_cast<size_t>(checkPlayerIndex(innings.mc_bowling[slot].mi_player))].ms_surname;
    }
};

// The per-ball step plays the other matches of the day that have no user
// side; a match in which the user's side is side 2 waits for its own screen,
// as one in which it is side 1 does.
TEST_F(MatchDaySidesTest, TheStepLeavesEveryOtherMatchWithAUserSideAlone)
{
    addMatch(0, 1);
    CMatch& userSide2 = addMatch(1, 2);
    CMatch& noUser = addMatch(2, 0);
    readyUserMatch(1);
    for (int step = 0; step < 12; ++step) {
        clearMatchMessages();
        if (CMatch* m = watchedMatch())
            m->mi_playState = kStatePlay;
        bowlNextBall();
    }
    EXPECT_EQ(0, userSide2.mb_dayStarted);
    EXPECT_EQ(0, userSide2.mc_innings[0].mi_legalBalls);
    EXPECT_EQ(0, userSide2.mc_innings[1].mi_legalBalls);
    EXPECT_GT(noUser.mc_innings[0].mi_legalBalls, 0);
    clearMatchMessages();
}

// A bowler who has bowled his overs is named in the required change's
// message, at whichever end he was due.
TEST_F(MatchDaySidesTest, TheMaximumOversMessageNamesTheBowlerAtHisEnd)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(2);   // the user bowls
    CInnings& innings = m.currentInnings();
    ASSERT_TRUE(m.isRunByUser(innings.mi_fieldingTeam));
    ASSERT_GT(m.mc_playingConditions.mi_maxBowlerOvers, 0);
    CMatchSide& side = m.sheetOf(innings.mi_fieldingTeam);
    const int32_t keeper = side.getInningsSlotB(m.mi_curInnings);
    const int32_t end1 = keeper == 3 ? 4 : 3;
    const int32_t end2 = keeper == 5 ? 6 : 5;
    ASSERT_NE(surnameOfLine(innings, end1), surnameOfLine(innings, end2));
    for (const bool atEnd1 : {true, false}) {
        SCOPED_TRACE(atEnd1 ? "end 1" : "end 2");
        const int32_t done = atEnd1 ? end1 : end2;
        const int32_t fresh = atEnd1 ? end2 : end1;
        m.mi_endBowler1 = end1;
        m.mi_endBowler2 = end2;
        m.mi_bowler = done;
        innings.mc_bowling[done].mi_balls = 6 * m.mc_playingConditions.mi_maxBowlerOvers;
        innings.mc_bowling[fresh].mi_balls = 0;
        side.mc_players[done].mf_stamina = 100.0f;
        side.mc_players[fresh].mf_stamina = 100.0f;
        m.mi_playState = kStatePlay;
        g_newBowlerPending = 0;
        clearMatchMessages();
        playWatchedBall();
        EXPECT_EQ(1, g_newBowlerPending);
        int32_t found = -1;
        for (size_t k = 0; k < g_matchMessages.size(); ++k)
            if (g_matchMessages[k].mi_kind == kMessageBowlingChange)
                found = static_cast<int32_t>(k);
        ASSERT_GE(found, 0);
        EXPECT_EQ(1, g_matchMessages[static_cast<size_t>(found)].mi_value);
        EXPECT_EQ(done, g_matchMessages[static_cast<size_t>(found)].mi_innings);
        g_currentMessage = found;
        const CMessageText text = matchMessageText(m);
        ASSERT_EQ(2u, text.mvo_lines.size());
        EXPECT_EQ(surnameOfLine(innings, done) + " has bowled the maximum of " +
                      std::to_string(m.mc_playingConditions.mi_maxBowlerOvers) + " overs",
                  text.mvo_lines[1].ms_text);
    }
    clearMatchMessages();
}

// A batsman chosen out of order swaps batting positions with the next man
// due; the captain's mark of the innings follows the swap of the two lines,
// as the keeper's does, and stays where it was when neither line is his.
TEST_F(MatchDaySidesTest, TheCaptainsMarkMovesWithHisLineWhenTheOrderChanges)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(1);   // the user bats
    CInnings& innings = m.currentInnings();
    innings.mc_batting[innings.mi_battingOrder[0]].mi_dismissal = kHowOutBowled;
    m.mi_dismissedPos = 0;
    m.mi_striker = m.mi_batsmanA;
    innings.mi_legalBalls = 3;
    m.mc_delivery.mi_playOutcome = kOutcomeBowled;
    CMatchSide& side = m.battingSheet();
    const int32_t lineAt2 = innings.mi_battingOrder[2];
    const int32_t lineAt6 = innings.mi_battingOrder[6];
    const int32_t lineAt8 = innings.mi_battingOrder[8];
    struct Case {
        int32_t captain;
        int32_t expected;
    };
    // The captain chosen, the captain passed over, a captain not involved.
    for (const Case& c : {Case{lineAt6, lineAt2}, Case{lineAt2, lineAt6}, Case{lineAt8, lineAt8}}) {
        innings.mi_battingOrder[2] = lineAt2;
        innings.mi_battingOrder[6] = lineAt6;
        innings.mc_batting[lineAt2].mi_dismissal = kHowOutDidNotBat;
        innings.mc_batting[lineAt6].mi_dismissal = kHowOutDidNotBat;
        side.setInningsSlotA(c.captain, m.mi_curInnings);
        ASSERT_TRUE(confirmNextBatsman(m, 6));
        EXPECT_EQ(lineAt6, innings.mi_battingOrder[2]);
        EXPECT_EQ(c.expected, side.getInningsSlotA(m.mi_curInnings)) << "captain line " << c.captain;
    }
}

// The break between the innings posts "Half Time Break" once in a
// limited-overs match; the break of a multi-day match posts nothing.
TEST_F(MatchDaySidesTest, OnlyALimitedOversInningsBreakIsHalfTime)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(1);
    for (const int32_t type : {kMatchTwenty, kMatchFirstClass}) {
        SCOPED_TRACE(type);
        m.mi_type = type;
        m.mi_state = kStateInningsBreak;
        m.mi_playState = kStateHalted;   // the step plays no ball
        g_halfTimePosted = 0;
        clearMatchMessages();
        playWatchedBall();
        playWatchedBall();
        int halfTimes = 0;
        for (const CMatchMessage& message : g_matchMessages)
            halfTimes += message.mi_kind == kMessageHalfTime ? 1 : 0;
        EXPECT_EQ(type == kMatchTwenty ? 1 : 0, halfTimes);
    }
    m.mi_type = kMatchTwenty;
    clearMatchMessages();
}

// The "Fall of Wicket" message names the catcher, or the keeper who
// stumped, and the bowler, each from his own field of the batting line.
TEST_F(MatchDaySidesTest, TheFallOfWicketNamesTheFielderAndTheBowler)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(1);
    CInnings& innings = m.currentInnings();
    const int32_t bowlerSlot = 4;
    const int32_t fielderSlot = 2;
    const int32_t bowler = innings.mc_bowling[bowlerSlot].mi_player;
    const int32_t fielder = innings.mc_bowling[fielderSlot].mi_player;
    const std::string b = surnameOfLine(innings, bowlerSlot);
    const std::string f = surnameOfLine(innings, fielderSlot);
    ASSERT_NE(b, f);
    struct Case {
        int32_t howOut;
        int32_t fielder;
        std::string text;
    };
    const Case cases[] = {
        {kHowOutCaught, fielder, "c " + f + " b " + b},
        {kHowOutCaught, bowler, "c & b " + b},
        {kHowOutStumped, fielder, "st " + f + " b " + b},
        {kHowOutLbw, fielder, "lbw b " + b},
    };
    CBattingRecord& line = innings.mc_batting[innings.mi_battingOrder[0]];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        line.mi_dismissal = c.howOut;
        line.mi_fielder = c.fielder;
        line.mi_bowlerLine = bowlerSlot;
        clearMatchMessages();
        postMatchMessage(m.mi_curInnings, kMessageWicket, 0);
        const CMessageText text = matchMessageText(m);
        ASSERT_GE(text.mvo_lines.size(), 2u);
        EXPECT_EQ(c.text, text.mvo_lines[1].ms_text);
    }
    clearMatchMessages();
}

// A refused bowler is told why: the bowler of the last over is the one at
// the other end from the bowler due, whichever end that is.
TEST_F(MatchDaySidesTest, TheRefusalNamesTheBowlerOfTheLastOver)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(2);   // the user bowls
    CInnings& innings = m.currentInnings();
    const int32_t keeper = m.sheetOf(innings.mi_fieldingTeam).getInningsSlotB(m.mi_curInnings);
    const int32_t end1 = keeper == 3 ? 4 : 3;
    const int32_t end2 = keeper == 5 ? 6 : 5;
    m.mi_endBowler1 = end1;
    m.mi_endBowler2 = end2;
    innings.mc_bowling[end1].mi_balls = 6;
    innings.mc_bowling[end2].mi_balls = 6;
    for (const bool dueAtEnd1 : {true, false}) {
        SCOPED_TRACE(dueAtEnd1 ? "due at end 1" : "due at end 2");
        const int32_t due = dueAtEnd1 ? end1 : end2;
        const int32_t last = dueAtEnd1 ? end2 : end1;
        m.mi_bowler = due;
        const std::string text = bowlerRefusalText(m, last);
        EXPECT_NE(std::string::npos, text.find(surnameOfLine(innings, last))) << text;
        EXPECT_NE(std::string::npos, text.find("bowled the last over")) << text;
        EXPECT_EQ("", bowlerRefusalText(m, due));
    }
}

// The refusal names the player as the bowler dialog's row does: the
// keeper by initials and surname whatever his side, a bowler of a side whose
// players go by first name (nationality 5) by first name and surname, any
// other bowler by initials and surname.
TEST_F(MatchDaySidesTest, TheRefusalNamesEachPlayerAsHisRowDoes)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(2);   // the user bowls
    CInnings& innings = m.currentInnings();
    const CMatchSide& side = m.sheetOf(innings.mi_fieldingTeam);
    const int32_t keeper = side.getInningsSlotB(m.mi_curInnings);
    const int32_t end1 = keeper == 3 ? 4 : 3;
    const int32_t end2 = keeper == 5 ? 6 : 5;
    m.mi_endBowler1 = end1;
    m.mi_endBowler2 = end2;
    m.mi_bowler = end1;
    innings.mc_bowling[end2].mi_balls = 6;
    auto player = [&](int32_t slot) -> CPlayer& {
        return db_players[static_cast<size_t>(checkPlayerNumber(side.mc_players[slot].mi_player))];
    };
    const struct {
        int32_t slot;
        int32_t nationality;
        bool firstName;
        const char* why;
    } cases[] = {
        {keeper, 5, false, " keeps wicket and cannot bowl"},
        {end2, 5, true, " bowled the last over"},
        {end2, 1, false, " bowled the last over"},
    };
    for (const auto& c : cases) {
        CPlayer& p = player(c.slot);
        p.mi_nationality = c.nationality;
        SCOPED_TRACE(std::string(c.why) + ", nationality " + std::to_string(c.nationality));
        ASSERT_STRNE(p.ms_firstName, p.ms_initials);
        EXPECT_EQ(std::string(c.firstName ? p.ms_firstName : p.ms_initials) + " " + p.ms_surname + c.why,
                  bowlerRefusalText(m, c.slot));
    }
}

// In the fourth innings of a multi-day match the batting side may declare
// only after a follow-on, and only once its two innings together lead the
// other side's first.
TEST_F(MatchDaySidesTest, TheFourthInningsDeclareFollowsTheTwoInningsOfTheSideBatting)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(1);
    m.mi_type = kMatchFirstClass;
    m.mi_curInnings = 3;
    m.mi_followOn = 401;
    for (CInnings& innings : m.mc_innings)
        for (CBattingRecord& line : innings.mc_batting)
            std::fill(std::begin(line.mi_strokes), std::end(line.mi_strokes), 0);
    // Runs in fours: slot 0 scores 100, slot 1 60; slot 2 (not the side's)
    // 200 and slot 3 50 or 30.
    auto runs = [&](int32_t slot, int32_t r) { m.mc_innings[slot].mc_batting[0].mi_strokes[3] = r / 4; };
    runs(0, 100);
    runs(1, 60);
    runs(2, 200);
    for (const int32_t fourth : {52, 32}) {
        SCOPED_TRACE(fourth);
        runs(3, fourth);
        const CPlayerChoice choice = nextBatsmanChoice(m);
        EXPECT_EQ(60 + fourth > 100 ? 1 : 0, choice.mb_declareShown);
    }
    m.mi_type = kMatchTwenty;
    m.mi_curInnings = 0;
}

// A wicket that ended its innings is announced for the innings it fell in:
// after a follow-on slot 3 follows slot 1, otherwise slot 2.
TEST_F(MatchDaySidesTest, TheLastWicketOfAnInningsBelongsToTheInningsBeforeInPlayingOrder)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(1);
    m.mi_type = kMatchFirstClass;
    m.mi_curInnings = 3;   // the new innings, no wicket down yet
    for (const uint8_t followOn : {uint8_t{1}, uint8_t{0}}) {
        SCOPED_TRACE(static_cast<int>(followOn));
        m.mb_followOnOrder = followOn;
        m.mb_wicketFell = 1;
        m.mi_dismissedPos = 4;
        m.mi_playState = kStateHalted;   // the step plays no ball
        clearMatchMessages();
        playWatchedBall();
        int32_t innings = -1;
        for (const CMatchMessage& message : g_matchMessages)
            if (message.mi_kind == kMessageWicket)
                innings = message.mi_innings;
        EXPECT_EQ(followOn ? 1 : 2, innings);
    }
    m.mb_followOnOrder = 0;
    m.mi_type = kMatchTwenty;
    m.mi_curInnings = 0;
    clearMatchMessages();
}

} // namespace

// The batsman confirmed after a wicket of the user's batting side opens the
// next partnership with the man still in: the partnership names the two
// players at the crease, one each, through the wickets of a played innings.
TEST_F(MatchDaySidesTest, TheNewPartnershipNamesBothBatsmenAtTheCrease)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(1);   // the user bats
    CInnings& innings = m.currentInnings();
    int confirmed = 0;
    for (int calls = 0; calls < 3000 && confirmed < 3 && m.mi_curInnings == 0; ++calls) {
        if (g_nextBatsmanPending) {
            g_nextBatsmanPending = 0;
            const CPlayerChoice choice = nextBatsmanChoice(m);
            ASSERT_TRUE(isSlot(choice.mi_selected));
            const int32_t wickets = innings.countWicketsFallen();
            SCOPED_TRACE(std::to_string(wickets) + " down");
            const int32_t incoming = innings.mc_batting[innings.mi_battingOrder[choice.mi_selected]].mi_player;
            ASSERT_TRUE(confirmNextBatsman(m, choice.mi_selected));
            const CPartnership& fresh = innings.mc_partnerships[wickets];
            const int32_t atA = innings.mc_batting[innings.mi_battingOrder[m.mi_batsmanA]].mi_player;
            const int32_t atB = innings.mc_batting[innings.mi_battingOrder[m.mi_batsmanB]].mi_player;
            EXPECT_NE(atA, atB);
            EXPECT_EQ(atA, fresh.mi_batsmanA);
            EXPECT_EQ(atB, fresh.mi_batsmanB);
            EXPECT_TRUE(fresh.mi_batsmanA == incoming || fresh.mi_batsmanB == incoming);
            ++confirmed;
        }
        clearMatchMessages();
        m.mi_playState = kStatePlay;
        playWatchedBall();
    }
    EXPECT_EQ(3, confirmed) << "three wickets of the user's side in the first innings";
    clearMatchMessages();
}

// The Declare button of the next-batsman prompt: offered in each side's
// first innings and in the third, but not in the chase that follows a
// follow-on (the third slot is then the last innings); never in a
// limited-overs match. (The fourth innings has its own rule above.)
TEST_F(MatchDaySidesTest, TheDeclareIsOfferedUntilTheLastInnings)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(1);
    const struct {
        int32_t type;
        int32_t innings;
        int32_t followOn;
        uint8_t shown;
    } cases[] = {
        {kMatchFirstClass, 0, 0, 1},   {kMatchFirstClass, 1, 0, 1}, {kMatchFirstClass, 2, 0, 1},
        {kMatchFirstClass, 2, 401, 0}, {kMatchTest, 1, 401, 1},     {kMatchTwenty, 0, 0, 0},
        {kMatchTwenty, 1, 401, 0},
    };
    const int32_t type = m.mi_type, innings = m.mi_curInnings, followOn = m.mi_followOn;
    for (const auto& c : cases) {
        m.mi_type = c.type;
        m.mi_curInnings = c.innings;
        m.mi_followOn = c.followOn;
        EXPECT_EQ(c.shown, nextBatsmanChoice(m).mb_declareShown)
            << "type " << c.type << ", innings " << c.innings << ", follow-on " << c.followOn;
    }
    m.mi_type = type;
    m.mi_curInnings = innings;
    m.mi_followOn = followOn;
}

// When the bowler due at an end has bowled his overs, the prompt for a new
// bowler preselects the first bowler of the side's bowling order who may
// bowl (not the keeper, not the bowler of the last over), not the first row.
TEST_F(MatchDaySidesTest, TheReplacementForABowlerOutOfOversFollowsTheBowlingOrder)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(2);   // the user bowls
    CInnings& innings = m.currentInnings();
    ASSERT_GT(m.mc_playingConditions.mi_maxBowlerOvers, 0);
    const CMatchSide& side = m.sheetOf(innings.mi_fieldingTeam);
    const int32_t keeper = side.getInningsSlotB(m.mi_curInnings);
    const int32_t due = m.mi_bowler;
    const int32_t last = due == m.mi_endBowler1 ? m.mi_endBowler2 : m.mi_endBowler1;
    ASSERT_TRUE(isSlot(due));
    innings.mc_bowling[due].mi_balls = 6 * m.mc_playingConditions.mi_maxBowlerOvers;
    auto mayBowl = [&](int32_t row) { return isSlot(row) && row != keeper && row != last && row != due; };
    int32_t preferred = -1, firstRow = -1;
    for (int32_t k = 0; k < 11 && preferred < 0; ++k)
        if (mayBowl(m.mi_bowlingPreference[k]))
            preferred = m.mi_bowlingPreference[k];
    for (int32_t row = 0; row < 11 && firstRow < 0; ++row)
        if (mayBowl(row))
            firstRow = row;
    ASSERT_NE(preferred, firstRow) << "the side's bowling order does not start with its first row";
    const CPlayerChoice choice = newBowlerChoice(m);
    EXPECT_EQ(preferred, choice.mi_selected);
    EXPECT_EQ(1, choice.mb_ticked[preferred]);
    EXPECT_EQ(0, choice.mb_ticked[due]);
    EXPECT_EQ(due, choice.mi_preselected);
}

// The "Partnership" message of a played innings gives each batsman his own
// share of the stand under his own name. For the openers' stand a share is
// all the batsman has made so far, so each column must show that opener's
// runs and balls from his batting line. (Seen failing with the two batsmen's
// runs swapped.)
TEST_F(MatchDaySidesTest, ThePartnershipMessageGivesEachBatsmanHisOwnShare)
{
    seedRandom(2);   // the openers put on fifty
    addMatch(0, 1);
    CMatch& m = readyUserMatch(1);   // the user bats
    CInnings& innings = m.currentInnings();
    auto count = [](int32_t n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); };
    int checked = 0;
    for (int calls = 0; calls < 3000 && checked == 0 && m.mi_curInnings == 0; ++calls) {
        if (g_nextBatsmanPending) {
            g_nextBatsmanPending = 0;
            ASSERT_TRUE(confirmNextBatsman(m, nextBatsmanChoice(m).mi_selected));
        }
        clearMatchMessages();
        m.mi_playState = kStatePlay;
        playWatchedBall();
        for (size_t i = 0; i < g_matchMessages.size(); ++i) {
            const CMatchMessage message = g_matchMessages[i];
            if (message.mi_kind != kMessagePartnership || message.mi_innings != 0 || message.mi_value != 0)
                continue;
            g_currentMessage = static_cast<int32_t>(i);
            const CMessageText text = matchMessageText(m);
            EXPECT_EQ("Partnership", text.ms_title);
            for (int32_t position : {0, 1}) {
                const CBattingRecord& line = innings.mc_batting[innings.mi_battingOrder[position]];
                const std::string name = db_players[static_cast<size_t>(line.mi_player)].getFullName();
                const auto named = std::find_if(text.mvo_lines.begin(), text.mvo_lines.end(), [&](const CMessageLine& l) {
                    return l.mi_y == 45 && l.ms_text == name;
                });
                ASSERT_NE(text.mvo_lines.end(), named) << name;
                std::vector<std::string> column;
                for (const CMessageLine& l : text.mvo_lines)
                    if (l.mi_x == named->mi_x && (l.mi_y == 95 || l.mi_y == 145))
                        column.push_back(l.ms_text);
                ASSERT_EQ(2u, column.size()) << name;
                EXPECT_EQ(count(line.getRuns(), "run"), column[0]) << name;
                EXPECT_EQ(count(line.getBallsFaced(), "ball"), column[1]) << name;
                // The two openers have scored differently, so a column with
                // the partner's share cannot pass.
                ++checked;
            }
        }
    }
    ASSERT_EQ(2, checked) << "the openers' stand reached a step";
    const CBattingRecord& a = innings.mc_batting[innings.mi_battingOrder[0]];
    const CBattingRecord& b = innings.mc_batting[innings.mi_battingOrder[1]];
    EXPECT_NE(a.getRuns(), b.getRuns());
    clearMatchMessages();
}
