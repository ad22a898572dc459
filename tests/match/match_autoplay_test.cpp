// Autoplay to a stop point on twenty-over matches between clubs of the
// default world: each stop point, the user side given back by the coach's
// duty, the other matches played on, and no milestone announced afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/default_world_fixture.h"
#include "match/match_day_fixture.h"
#include "career/day_simulation.h"
#include "data/default_world.h"
#include "data/international.h"
#include "match/match.h"
#include "match/match_autoplay.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

class AutoplayTest : public MatchDayFixture {
protected:
    void TearDown() override
    {
        stopLogCapture();
        MatchDayFixture::TearDown();
    }

    // A twenty-over match between two clubs; with `user`, side 1 is the
    // user's, tossed and set up as the match screen leaves it.
    CMatch& addMatch(size_t pair, bool user)
    {
        CMatch* m = &appendClubMatch(710000 + static_cast<int32_t>(db_matches.size()), m_clubs[2 * pair],
                                     m_clubs[2 * pair + 1], 0);
        if (user) {
            m->mb_userSide1 = 1;
            m->mb_userSide2 = 0;
            m->mb_aiOnly = 0;
            m->mb_commentary = 1;
            tossForSide1AndOpen(*m, TOSS_DECISION_BAT);
            clearMatchMessages();
        }
        return *m;
    }

    // The user's coach runs side 1 and handles its matches himself.
    void coachRunsSide1(const CMatch& m)
    {
        db_coaches.emplace_back();
        db_coaches.back().mi_club = m.mi_team1;
    }

    CMatch& autoplay(int32_t stop)
    {
        g_autoplayStopPoint = stop;
        EXPECT_TRUE(runAutoplayToStop());
        EXPECT_EQ(AUTOPLAY_END_OF_MATCH, g_autoplayStopPoint);
        // Only the note of the plans the fielding restrictions set aside,
        // when the coach's side was given back in the field, read.
        for (const CMatchMessage& message : g_matchMessages)
            EXPECT_TRUE(message.mi_kind == kMessageFieldRestrictions && message.mi_value == kRestrictionsPlansMoved)
                << message.mi_kind;
        while (!g_matchMessages.empty())
            dismissMatchMessage();
        return *watchedMatch();
    }
};


TEST_F(AutoplayTest, NothingToPlayWithoutAWatchedMatch)
{
    g_watchedMatch = 3;
    EXPECT_FALSE(runAutoplayToStop());
}

TEST_F(AutoplayTest, LastTenOversStopsAtTenOversAndPlaysNothingWhenThere)
{
    seedRandom(11);
    CMatch& m = addMatch(0, true);
    coachRunsSide1(m);
    EXPECT_EQ("Last 10 overs", autoplayBoxLabel(m, 3));
    EXPECT_EQ(AUTOPLAY_LAST_TEN_OVERS, autoplayStopPointOfBox(m, 3));

    autoplay(AUTOPLAY_LAST_TEN_OVERS);
    // Seed 11's innings keeps wickets in hand to the tenth over.
    ASSERT_EQ(0, m.mi_curInnings);
    ASSERT_LT(m.currentInnings().countWicketsFallen(), 10);
    EXPECT_EQ(60, m.currentInnings().mi_legalBalls);
    // At 10.0 overs the label goes but the stop still answers, before any
    // ball.
    EXPECT_EQ("", autoplayBoxLabel(m, 3));
    const size_t balls = m.mvo_ballRecords.size();
    autoplay(AUTOPLAY_LAST_TEN_OVERS);
    EXPECT_EQ(60, m.currentInnings().mi_legalBalls);
    EXPECT_EQ(balls, m.mvo_ballRecords.size());
    // The coach handles the match himself, so side 1 is the user's again.
    EXPECT_EQ(1, m.mb_userSide1);
    EXPECT_EQ(0, m.mb_userSide2);
    EXPECT_EQ(0, m.mi_autoplaying);
}

TEST_F(AutoplayTest, NextWicketStopsAtEachWicketAndWithNineDownAtTheInningsEnd)
{
    for (uint32_t seed = 1; seed <= 80; ++seed) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        for (CMatch* old : db_matches)
            delete old;
        db_matches.clear();
        db_coaches.clear();
        CMatch& m = addMatch(0, true);
        coachRunsSide1(m);
        // Ten wickets inside twenty overs are rare on a true club pitch; a
        // low, uneven one brings a collapse within a few seeds.
        m.mc_conditions.mf_bounce = 3.0f;

        int32_t wickets = m.currentInnings().countWicketsFallen();
        while (m.mi_curInnings == 0 && wickets < 9) {
            autoplay(AUTOPLAY_NEXT_WICKET);
            if (m.mi_curInnings != 0)
                break;
            const int32_t now = m.currentInnings().countWicketsFallen();
            ASSERT_EQ(wickets + 1, now);
            wickets = now;
        }
        if (m.mi_curInnings != 0)
            continue;  // the overs ran out first; try another seed
        startLogCapture();
        autoplay(AUTOPLAY_NEXT_WICKET);
        EXPECT_FALSE(logContains("set to current wickets"));
        stopLogCapture();
        EXPECT_EQ(1, m.mi_curInnings);
        const CInnings& first = m.mc_innings[0];
        if (first.countWicketsFallen() < 10 && first.mi_legalBalls >= 6 * first.mi_overs)
            continue;  // the overs ran out before the last wicket; try another seed
        EXPECT_EQ(10, first.countWicketsFallen());
        return;
    }
    GTEST_SKIP() << "no seed took all ten wickets inside the overs";
}

TEST_F(AutoplayTest, EndOfInningsAndThirtyToWinInTheSecondInnings)
{
    seedRandom(4);
    CMatch& m = addMatch(0, true);
    coachRunsSide1(m);
    EXPECT_EQ("End of Innings", autoplayBoxLabel(m, 2));
    // The log tells the stop, with no line of the program's inner names.
    startLogCapture();
    autoplay(AUTOPLAY_NEXT_WICKET);
    autoplay(AUTOPLAY_END_OF_INNINGS);
    EXPECT_EQ(nullptr, std::strstr(capturedLog(), "dlg_autoplay")) << capturedLog();
    EXPECT_EQ(nullptr, std::strstr(capturedLog(), "now equals")) << capturedLog();
    stopLogCapture();
    ASSERT_EQ(1, m.mi_curInnings);
    EXPECT_EQ(0, m.mc_innings[1].mi_legalBalls);
    EXPECT_EQ(AUTOPLAY_THIRTY_TO_WIN, autoplayStopPointOfBox(m, 3));
    EXPECT_EQ("30 runs to win", autoplayBoxLabel(m, 3));

    autoplay(AUTOPLAY_THIRTY_TO_WIN);
    // Seed 4's chase comes within thirty with wickets and balls in hand: play
    // stops at the ball that brings it there, neither before nor after.
    ASSERT_EQ(1, m.mi_curInnings);
    ASSERT_NE(kStateMatchOver, m.mi_state);
    const CInnings& chase = m.mc_innings[1];
    const int32_t target = chase.mi_target;
    EXPECT_GE(chase.getTotal(), target - 30);
    EXPECT_LT(chase.getTotal(), target);
    // The ball it stopped on (the chase's last ball record) brought it
    // there: before it the chase was further off.
    const CInningsSummary* last = nullptr;
    for (const CInningsSummary& s : chase.mvo_summaries)
        if (s.kind() == 1)
            last = &s;
    ASSERT_NE(nullptr, last);
    EXPECT_LT(chase.getTotal() - last->mi_fields[kSumRuns], target - 30);
}

TEST_F(AutoplayTest, WithoutTheCoachTheWatchedMatchPlaysOnWithTheOthers)
{
    seedRandom(9);
    CMatch& watched = addMatch(0, true);
    CMatch& other = addMatch(1, false);
    autoplay(AUTOPLAY_END_OF_INNINGS);
    // Nobody handles the match, so it stays without a user and plays on to
    // its end with the other match.
    EXPECT_EQ(0, watched.mb_userSide1);
    EXPECT_EQ(0, watched.mb_userSide2);
    EXPECT_EQ(kStateMatchOver, watched.mi_state);
    EXPECT_EQ(kStateMatchOver, other.mi_state);
    EXPECT_EQ(1, matchScreenSeam().m_nextStageShown);
    EXPECT_EQ(100, matchScreenSeam().m_progress);
    EXPECT_EQ(0, matchScreenSeam().m_busy);  // the screen answers again
    EXPECT_EQ(0, g_steppedMatch);
    EXPECT_EQ(watched.mi_curInnings, g_viewedInnings);
}

// Milestones passed during an autoplay, in the innings still being played as
// well as in the earlier ones, are never announced once the user watches
// again: the next step posts neither a batting nor a partnership message.
TEST_F(AutoplayTest, MilestonesPassedDuringAnAutoplayAreNotAnnouncedAfterwards)
{
    const struct {
        uint32_t seed;
        int32_t stop;
    } cases[] = {{2, AUTOPLAY_LAST_TEN_OVERS}, {2, AUTOPLAY_END_OF_INNINGS}, {4, AUTOPLAY_END_OF_INNINGS},
                 {5, AUTOPLAY_LAST_TEN_OVERS}, {6, AUTOPLAY_END_OF_INNINGS},   {7, AUTOPLAY_LAST_TEN_OVERS},
                 {8, AUTOPLAY_END_OF_INNINGS}};
    int currentInningsFifties = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        for (CMatch* old : db_matches)
            delete old;
        db_matches.clear();
        db_coaches.clear();
        seedRandom(c.seed);
        CMatch& m = addMatch(0, true);
        coachRunsSide1(m);
        autoplay(c.stop);
        if (c.stop == AUTOPLAY_END_OF_INNINGS) {
            // Into the chase, which is then autoplayed to thirty to win.
            ASSERT_EQ(1, m.mi_curInnings);
            autoplay(AUTOPLAY_THIRTY_TO_WIN);
        }
        if (m.mi_state == kStateMatchOver)
            continue;
        for (int32_t s = 0; s <= m.mi_curInnings; ++s) {
            for (const CBattingRecord& line : m.mc_innings[s].mc_batting) {
                EXPECT_GT(line.mi_nextAnnounce, line.getRuns()) << "innings " << s;
                EXPECT_EQ(0, line.mi_nextAnnounce % 50);
                if (s == m.mi_curInnings && line.getRuns() >= 50)
                    ++currentInningsFifties;
            }
            for (const CPartnership& p : m.mc_innings[s].mc_partnerships) {
                const int k = p.mi_milestoneShown / 50;
                if (k < kPartnershipMilestones) {
                    EXPECT_FALSE(p.mb_milestones[k]) << "innings " << s;
                }
                if (s == m.mi_curInnings && p.mb_milestones[0])
                    ++currentInningsFifties;
            }
        }
        // The step after the autoplay, with the ball held: nothing to say.
        m.mi_playState = kStateHalted;
        playWatchedBall();
        for (const CMatchMessage& message : g_matchMessages) {
            EXPECT_NE(kMessageMilestone, message.mi_kind);
            EXPECT_NE(kMessagePartnership, message.mi_kind);
        }
        clearMatchMessages();
    }
    EXPECT_GT(currentInningsFifties, 0) << "no fifty was passed in the innings being autoplayed";
}

// The side comes back to the user after an autoplay only when his coach does
// the twenty-over duty himself: the one-day duty does not count, whoever
// does it.
TEST_F(AutoplayTest, TheTwentyOverDutyDecidesWhetherTheSideComesBack)
{
    const struct {
        int32_t delegated;
        int comesBack;
    } cases[] = {{-1, 1}, {1, 1}, {0, 1}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delegated);
        for (CMatch* old : db_matches)
            delete old;
        db_matches.clear();
        db_coaches.clear();
        seedRandom(3);
        CMatch& m = addMatch(0, true);
        coachRunsSide1(m);
        if (c.delegated >= 0)
            db_coaches.back().delegateDuty(c.delegated, m.mi_team1);
        autoplay(AUTOPLAY_END_OF_INNINGS);
        ASSERT_TRUE(isTwentyOverType(m.mi_type));
        EXPECT_EQ(c.comesBack, m.mb_userSide1);
        EXPECT_EQ(0, m.mb_userSide2);
    }
}

// The coach's side may be the away side: after the autoplay it comes back as
// side 2, and side 1 stays the computer's.
TEST_F(AutoplayTest, AnAwayUserSideComesBackOnItsOwnSide)
{
    seedRandom(3);
    CMatch& m = addMatch(0, false);
    m.mb_userSide2 = 1;
    m.mb_aiOnly = 0;
    m.mb_commentary = 1;
    tossForSide1AndOpen(m, TOSS_DECISION_BAT);
    clearMatchMessages();
    db_coaches.emplace_back();
    db_coaches.back().mi_club = m.mi_team2;
    autoplay(AUTOPLAY_END_OF_INNINGS);
    EXPECT_EQ(0, m.mb_userSide1);
    EXPECT_EQ(1, m.mb_userSide2);
}

TEST(AutoplayMarkers, NextFiftyAboveTheRuns)
{
    const struct {
        int32_t runs, current, expected;
    } cases[] = {{0, 50, 50}, {49, 50, 50}, {50, 50, 100}, {99, 0, 100}, {451, 450, 500}, {499, 7, 500}, {500, 7, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, nextFiftyMarker(c.runs, c.current)) << c.runs;
}

}  // namespace

namespace {

// The boxes offered and the labels by the state of a twenty-over match:
// innings, legal balls of the current innings, first and current totals.
TEST(AutoplayDialog, BoxesOfferedAndLabelsFollowTheInnings)
{
    const struct {
        int32_t innings, balls, first, current;
        bool offered[4];
        const char* third;
    } cases[] = {
        {0, 0, 0, 0, {true, true, true, false}, "Last 10 overs"},
        {0, 59, 0, 0, {true, true, true, true}, "Last 10 overs"},
        {0, 60, 0, 0, {true, true, true, true}, ""},  // offered, label gone
        {0, 61, 0, 0, {true, true, false, true}, ""},
        {1, 0, 150, 0, {true, false, true, false}, "30 runs to win"},
        {1, 30, 150, 119, {true, false, true, true}, "30 runs to win"},
        {1, 30, 150, 120, {true, false, false, true}, "30 runs to win"},  // drawn, hidden
        {1, 30, 150, 121, {true, false, false, true}, ""},
    };
    for (const auto& c : cases) {
        CMatch m;
        m.mi_type = kMatchTwenty;
        m.mi_length = 20;
        m.mi_curInnings = c.innings;
        m.mc_innings[0].mi_extras[0] = c.first;
        if (c.innings == 1)
            m.mc_innings[1].mi_extras[0] = c.current;
        m.currentInnings().mi_legalBalls = c.balls;
        bool offered[4];
        autoplayBoxesOffered(m, offered);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(c.offered[k], offered[k]) << "innings " << c.innings << " balls " << c.balls << " box " << k + 1;
        EXPECT_EQ(c.third, autoplayBoxLabel(m, 3)) << c.innings << " " << c.balls << " " << c.current;
        EXPECT_EQ("End of Match", autoplayBoxLabel(m, 1));
        // A stored point whose box is hidden falls back to the end of the match.
        const int32_t third = c.innings == 0 ? AUTOPLAY_LAST_TEN_OVERS : AUTOPLAY_THIRTY_TO_WIN;
        EXPECT_EQ(offered[2] ? third : AUTOPLAY_END_OF_MATCH, autoplayOpeningStopPoint(m, third));
        EXPECT_EQ(offered[3] ? AUTOPLAY_NEXT_WICKET : AUTOPLAY_END_OF_MATCH,
                  autoplayOpeningStopPoint(m, AUTOPLAY_NEXT_WICKET));
    }
    CMatch test;
    test.mi_type = kMatchTest;
    EXPECT_EQ("End of Day", autoplayBoxLabel(test, 1));
    EXPECT_EQ("End of Session", autoplayBoxLabel(test, 3));
    EXPECT_EQ(AUTOPLAY_END_OF_SESSION, autoplayStopPointOfBox(test, 3));
}

}  // namespace
