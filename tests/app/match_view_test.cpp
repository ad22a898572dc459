/*
 * Checks the match view's lookup tables and its per-tick animation by driving `animateMatchView`
 * one call at a time. The fixture clears the event lists and every run counter before each test,
 * and frees the lists afterwards. The tests cover four things: the sine and cosine tables with the
 * figure kinds, a run finishing after 56 ticks, the run end chosen from the end code and swapped
 * ends, and the cues and keyframes applied at the cursor's frame.
 */
#include <gtest/gtest.h>

#include "app/application.h"
#include "app/match_view.h"
#include "app/sounds.h"
#include "match/delivery/match_view.h"

namespace {

class MatchViewTest : public ::testing::Test {
protected:
    // Each global the tests drive is zeroed here, so every test starts with no run in progress and
    // the cursor at frame 0; `resetMatchViewTables` also restores the figures and the markers that
    // TablesAndFigures checks.
    void SetUp() override
    {
        destroyRecordLists(g_matchViewEvents);
        g_matchViewEvents.mi_cursor = 0;
        g_keyframeScanStart = 0;
        g_runInProgress = 0;
        g_runTicks = 0;
        g_runsCompleted = 0;
        g_endsSwapped = 0;
        g_runStartFrame = 0;
        g_runEndCode = 0;
        resetMatchViewTables();
    }
    void TearDown() override { destroyRecordLists(g_matchViewEvents); }
};

TEST_F(MatchViewTest, TablesAndFigures)
{
    EXPECT_EQ(initMatchViewTables(), 50);
    EXPECT_EQ(resetMatchViewTables(), 50);
    EXPECT_NEAR(g_sinTable[90], 1.0f, 1e-6f);
    EXPECT_NEAR(g_cosTable[180], -1.0f, 1e-6f);
    // The tables have an entry at index 360 as well as at 0, and the two entries must agree.
    EXPECT_NEAR(g_sinTable[360], g_sinTable[0], 1e-6f);
    EXPECT_NEAR(g_cosTable[360], g_cosTable[0], 1e-6f);
    EXPECT_NEAR(g_sinTable[270], -1.0f, 1e-6f);
    // Figure 0 is kind 60, figures 1 to 5 step from 10 to 50, figures 6 to 13 stay at 50, and 14
    // and 15 are 70 and 80.
    const int kinds[16] = {60, 10, 20, 30, 40, 50, 50, 50, 50, 50, 50, 50, 50, 50, 70, 80};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(g_matchViewFigures[i].mi_id, i);
        EXPECT_EQ(g_matchViewFigures[i].mi_kind, kinds[i]);
    }
    EXPECT_EQ(g_viewMarker221, 999);
    EXPECT_EQ(g_viewMarker222, 998);
}

TEST_F(MatchViewTest, ARunCompletesAfterFiftySixTicksOnce)
{
    g_runInProgress = 1;
    for (int tick = 1; tick <= 55; ++tick)
        animateMatchView();
    EXPECT_EQ(g_runsCompleted, 0);
    EXPECT_EQ(g_runTicks, 55);
    // The 56th tick completes the run: the run counter rises, the ticks reset to 0, the ends swap
    // and the run stops, so the later ticks add no second run.
    animateMatchView();
    EXPECT_EQ(g_runsCompleted, 1);
    EXPECT_EQ(g_runTicks, 0);
    EXPECT_EQ(g_endsSwapped, 1);
    EXPECT_EQ(g_runInProgress, 0);
    for (int tick = 0; tick < 100; ++tick)
        animateMatchView();
    EXPECT_EQ(g_runsCompleted, 1);
}

TEST_F(MatchViewTest, RunEndFollowsTheEndCode)
{
    g_matchViewEvents.mi_cursor = 10;
    g_runStartFrame = 5;
    struct Case {
        int endCode;
        uint8_t swapped;
        int end;
    };
    // End code 0 gives end 1 unswapped and 2 swapped; end code 1 gives the reverse; end code 2
    // gives end 2 when swapped.
    for (const Case& c : {Case{0, 0, 1}, Case{0, 1, 2}, Case{2, 1, 2}, Case{1, 0, 2}, Case{1, 1, 1}}) {
        g_runInProgress = 1;
        g_runTicks = 0;
        g_endsSwapped = c.swapped;
        g_runEndCode = c.endCode;
        animateMatchView();
        EXPECT_EQ(g_runEnd, c.end) << c.endCode << " " << int(c.swapped);
    }
}

TEST_F(MatchViewTest, DueCuesAndKeyframesApply)
{
    auto cue = [](int frame, int kind) {
        CViewEvent event;
        event.mi_fromFrame = frame;
        event.mi_kind = kind;
        g_matchViewEvents.mvo_events.push_back(event);
    };
    cue(3, 211);
    cue(3, 221);
    cue(4, 212);
    cue(3, 170);
    cue(3, 171);
    auto key = [](int figure, int frame, float x, int state, float y = 0.0f, float height = 0.0f) {
        CFigureTrack track;
        track.mi_figure = figure;
        track.mi_frame = frame;
        track.mf_x = x;
        track.mf_y = y;
        track.mf_height = height;
        track.mi_spare = state;
        g_matchViewEvents.mvo_tracks.push_back(track);
    };
    key(0, 1, 1.0f, 100);
    key(0, 3, 2.0f, 104);
    key(0, 3, 3.0f, 105);  // the later keyframe of the frame wins
    key(2, 3, 9.0f, 106, 240.0f, 1.5f);
    key(0, 4, 4.0f, 108);
    g_viewFlag211 = 0;
    g_viewFlag212 = 0;
    // With the cursor at 3, only frame-3 entries apply: cues 211 and 221 take effect, while the
    // 212 cue and the frame-4 keyframe wait for cursor 4.
    g_matchViewEvents.mi_cursor = 3;
    animateMatchView();
    EXPECT_EQ(g_viewFlag211, 1);
    EXPECT_EQ(g_viewMarker221, 221);
    EXPECT_EQ(g_viewFlag212, 0);
    // Marker 222 still holds the 998 that the reset gave it.
    EXPECT_EQ(g_viewMarker222, 998);
    EXPECT_FLOAT_EQ(g_matchViewFigures[0].mf_x, 3.0f);
    EXPECT_EQ(g_matchViewFigures[0].mi_state, 105);
    EXPECT_FLOAT_EQ(g_matchViewFigures[2].mf_x, 9.0f);
    // Each coordinate goes to its own: y to y, the height to z.
    EXPECT_FLOAT_EQ(g_matchViewFigures[2].mf_y, 240.0f);
    EXPECT_FLOAT_EQ(g_matchViewFigures[2].mf_z, 1.5f);
    g_matchViewEvents.mi_cursor = 4;
    animateMatchView();
    EXPECT_EQ(g_viewFlag212, 1);
    EXPECT_FLOAT_EQ(g_matchViewFigures[0].mf_x, 4.0f);
    EXPECT_EQ(g_matchViewFigures[0].mi_state, 108);
    // A keyframe that names no figure moves nothing; the last figure moves.
    key(kMatchViewFigureCount, 5, 7.0f, 109);
    key(-1, 5, 7.5f, 110);
    key(kMatchViewFigureCount - 1, 5, 6.0f, 111);
    g_matchViewEvents.mi_cursor = 5;
    animateMatchView();
    EXPECT_FLOAT_EQ(g_matchViewFigures[kMatchViewFigureCount - 1].mf_x, 6.0f);
    EXPECT_EQ(g_matchViewFigures[kMatchViewFigureCount - 1].mi_state, 111);
    // Figure 0 keeps its frame-4 values, so the keyframes naming figures out of range were not
    // applied to it.
    EXPECT_FLOAT_EQ(g_matchViewFigures[0].mf_x, 4.0f);
    EXPECT_EQ(g_matchViewFigures[0].mi_state, 108);
}

} // namespace
