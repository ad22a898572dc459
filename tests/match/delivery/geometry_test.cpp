/*
 * Checks the delivery geometry helpers against tables of expected values: the playing-area test,
 * the fast distance, the fast inverse square root and moving a point along a bearing. Then it
 * checks what the view lists record for the watched match: text, cues and figure tracks. Those
 * tests share a fixture that swaps in a one-match `db_matches` and a stepped index of 0, clears
 * the event and track lists, and restores the saved globals afterwards so that no test leaks state
 * into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "data/tables.h"
#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"
#include "match/delivery/view_events.h"
#include "match/match.h"
#include "match/match_day_globals.h"

namespace {

// The area is a circle of radius 262 around (394, 280) with the boundary itself outside. On the
// diagonal, (580, 466) lies 186 away on each axis, about 263.0 from the centre, so it is out.
TEST(GeometryTest, InsidePlayingAreaTable)
{
    struct Case {
        float x, y;
        bool inside;
    };
    const Case cases[] = {
        {-1.0f, -1.0f, true},     // no position counts as inside
        {394.0f, 280.0f, true},   // centre
        {394.0f, 18.0f, false},   // exactly 262 away
        {394.0f, 19.0f, true},    // just inside
        {656.0f, 280.0f, false},  // 262 along x
        {655.0f, 280.0f, true},
        {-1.0f, 280.0f, false},   // only the pair (-1, -1) is exempt
        {392.0f, 248.0f, true},   // striker's stumps
        {580.0f, 466.0f, false},  // beyond the rope on a diagonal
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, isInsidePlayingArea(c.x, c.y)) << c.x << ", " << c.y;
}

TEST(GeometryTest, FastDistanceTable)
{
    struct Case {
        float x1, y1, x2, y2;
        float expected;
        float tolerance;
    };
    // The tolerances are loose because each square is truncated to a whole number before the root
    // is taken. So 0.5² = 0.25 gives 0, and 1.9² = 3.61 gives √3 ≈ 1.732.
    const Case cases[] = {
        {0.0f, 0.0f, 3.0f, 4.0f, 5.0f, 0.02f},
        {392.0f, 248.0f, 392.0f, 307.0f, 59.0f, 0.2f},
        {394.0f, 280.0f, 394.0f, 18.0f, 262.0f, 1.0f},
        {10.0f, 10.0f, 10.5f, 10.5f, 0.0f, 1.0e-6f},   // both squares truncate to 0
        {0.0f, 0.0f, 1.9f, 0.0f, 1.732f, 0.02f},       // 3.61 truncates to 3
        {5.0f, 5.0f, 5.0f, 5.0f, 0.0f, 1.0e-6f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.expected, fastDistance(c.x1, c.y1, c.x2, c.y2), c.tolerance)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
}

TEST(GeometryTest, FastInvSqrtIsCloseToTheTrueValue)
{
    // The values include 68644, which is 262 squared. Each result must fall within 0.2% of 1/√x.
    for (float x : {0.25f, 1.0f, 2.0f, 100.0f, 68644.0f}) {
        float expected = 1.0f / std::sqrt(x);
        EXPECT_NEAR(expected, fastInvSqrt(x), expected * 0.002f) << x;
    }
}

// Bearing 0 points towards negative y and grows clockwise, so 90 points towards growing x. The
// angles 0, 90, 180 and 270 are each shifted one degree clockwise, so a move never lies exactly on
// an axis.
TEST(GeometryTest, MovePointByAngleTable)
{
    // The expected offsets are built from real sin/cos. Values that the function reads from its
    // tables must therefore agree to within 0.01 for a distance of 100.
    const float s1 = std::sin(1.0f * 3.14159265f / 180.0f);
    const float c1 = std::cos(1.0f * 3.14159265f / 180.0f);
    const float s45 = std::sin(45.0f * 3.14159265f / 180.0f);
    struct Case {
        float bearing;
        float dx, dy;   // expected move for a distance of 100
    };
    const Case cases[] = {
        {0.0f, 100 * s1, -100 * c1},        // 0 is taken as 1
        {360.0f, 100 * s1, -100 * c1},
        {45.0f, 100 * s45, -100 * s45},
        {90.0f, 100 * c1, -100 * s1},       // 89: almost along growing x, never exactly
        {180.0f, 100 * s1, 100 * c1},       // 179
        {270.0f, -100 * c1, 100 * s1},      // 269
        {135.0f, 100 * s45, 100 * s45},
        {225.0f, -100 * s45, 100 * s45},
        {315.0f, -100 * s45, -100 * s45},
        {405.5f, 100 * s45, -100 * s45},    // above 360: one turn back, truncated
        {-45.0f, -100 * s45, -100 * s45},   // below 0: one turn on
        {91.0f, 100 * c1, 100 * s1},        // a = 1 in the second quadrant
        {1080.0f, 100 * s1, -100 * c1},     // several turns: still inside the tables
        {-1000.0f, 100 * std::sin(80.0f * 3.14159265f / 180.0f),
         -100 * std::cos(80.0f * 3.14159265f / 180.0f)},   // -1000 comes round to 80
    };
    for (const Case& c : cases) {
        float x = 0.0f;
        float y = 0.0f;
        // Every case starts from the same point, and only the offset depends on the bearing.
        movePointByAngle(394.0f, 280.0f, c.bearing, 100.0f, x, y);
        EXPECT_NEAR(394.0f + c.dx, x, 0.01f) << c.bearing;
        EXPECT_NEAR(280.0f + c.dy, y, 0.01f) << c.bearing;
    }
}

// A bearing of 90 is taken as 89, so y moves up by 100·sin 1° ≈ 1.75 instead of staying at 0.
TEST(GeometryTest, BearingNinetyIsNeverExactlyAlongAnAxis)
{
    float x = 0.0f;
    float y = 0.0f;
    movePointByAngle(0.0f, 0.0f, 90.0f, 100.0f, x, y);
    EXPECT_GT(x, 99.9f);
    EXPECT_LT(y, 0.0f);
    EXPECT_GT(y, -2.0f);
}

// The view lists of the watched match: a match in db_matches at the stepped
// index, viewed or not.
class ViewListTest : public testing::Test {
protected:
    // `db_matches` and `g_steppedMatch` are process-wide, so they are saved here and put back in
    // TearDown. The fixture's own `match` is stepped at index 0 until a test changes that.
    void SetUp() override
    {
        m_savedMatches = db_matches;
        m_savedStepped = g_steppedMatch;
        db_matches.clear();
        db_matches.push_back(&match);
        g_steppedMatch = 0;
        // The event lists persist between calls, so they are emptied here to let each test count
        // only its own entries.
        g_matchViewEvents.mvo_events.clear();
        g_matchViewEvents.mvo_tracks.clear();
    }
    void TearDown() override
    {
        db_matches = m_savedMatches;
        g_steppedMatch = m_savedStepped;
        g_matchViewEvents.mvo_events.clear();
        g_matchViewEvents.mvo_tracks.clear();
    }

    // This is the match at the stepped index. Each test sets `mb_viewed` itself to choose whether
    // anything is recorded.
    CMatch match;

private:
    std::vector<CMatch*> m_savedMatches;
    int m_savedStepped = 0;
};

TEST_F(ViewListTest, TextOfAViewedMatchIsRecordedWhole)
{
    match.mb_viewed = 1;
    addMatchViewText("SIX!!!", 12, 40, kTextBoundary);
    ASSERT_EQ(1u, g_matchViewEvents.mvo_events.size());
    const CViewEvent& e = g_matchViewEvents.mvo_events[0];
    EXPECT_EQ(kViewEventText, e.mi_kind);
    EXPECT_EQ(12, e.mi_fromFrame);
    EXPECT_EQ(40, e.mi_toFrame);
    EXPECT_EQ(kTextBoundary, e.mi_style);
    // A text event has no points of its own. Its first point is (-1, -1), the same pair that the
    // area test treats as "no position", and its second point is (0, 0).
    EXPECT_EQ(-1.0f, e.mf_x1);
    EXPECT_EQ(-1.0f, e.mf_y1);
    EXPECT_EQ(0.0f, e.mf_x2);
    EXPECT_EQ(0.0f, e.mf_y2);
    EXPECT_EQ(0, e.mb_started);
    EXPECT_EQ("SIX!!!", e.ms_text);
}

// A cue of the watched match keeps its two points in their places, its
// frames and its value as the style; kinds 1 and 2 are never recorded.
TEST_F(ViewListTest, CueKeepsItsPointsFramesAndValue)
{
    match.mb_viewed = 1;
    // The arguments are kind, the two points, the first and last frame, and a value that ends up
    // as the style.
    addMatchViewEvent(241, 10, 20, 30, 40, 5, 155, 7);
    // Kinds 1 and 2 are dropped even for a viewed match, so the list still holds one entry.
    addMatchViewEvent(1, 1, 2, 3, 4, 0, 0, 0);
    addMatchViewEvent(2, 1, 2, 3, 4, 0, 0, 0);
    ASSERT_EQ(1u, g_matchViewEvents.mvo_events.size());
    const CViewEvent& e = g_matchViewEvents.mvo_events[0];
    EXPECT_EQ(241, e.mi_kind);
    EXPECT_EQ(10.0f, e.mf_x1);
    EXPECT_EQ(20.0f, e.mf_y1);
    EXPECT_EQ(30.0f, e.mf_x2);
    EXPECT_EQ(40.0f, e.mf_y2);
    EXPECT_EQ(5, e.mi_fromFrame);
    EXPECT_EQ(155, e.mi_toFrame);
    EXPECT_EQ(7, e.mi_style);
}

TEST_F(ViewListTest, OverlongTextIsCutAndTerminated)
{
    match.mb_viewed = 1;
    std::string longText(400, 'a');
    addMatchViewText(longText.c_str(), 0, 0, kTextCommentary);
    ASSERT_EQ(1u, g_matchViewEvents.mvo_events.size());
    // 400 characters are cut to `kViewTextSize - 1`, which leaves one slot of the buffer for the
    // terminator.
    EXPECT_EQ(size_t(kViewTextSize - 1), g_matchViewEvents.mvo_events[0].ms_text.size());
}

// Recording needs both conditions: the stepped index must name an existing entry, and that match
// must be viewed.
TEST_F(ViewListTest, NothingIsRecordedUnlessTheSteppedMatchIsViewed)
{
    match.mb_viewed = 0;
    addMatchViewText("FOUR!", 1, 2, kTextBoundary);
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());

    // The viewed match is not the one being stepped.
    CMatch other;
    other.mb_viewed = 1;
    // Now index 1 is viewed but index 0 is stepped, so text is still not recorded.
    db_matches.push_back(&other);
    addMatchViewText("FOUR!", 1, 2, kTextBoundary);
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());

    // A stepped index outside the list.
    g_steppedMatch = 7;
    addMatchViewText("FOUR!", 1, 2, kTextBoundary);
    g_steppedMatch = -1;
    addMatchViewText("FOUR!", 1, 2, kTextBoundary);
    EXPECT_TRUE(g_matchViewEvents.mvo_events.empty());
    EXPECT_FALSE(isCurrentMatchViewed());

    // Pointing the stepped index at the viewed match is enough to make it current.
    g_steppedMatch = 1;
    EXPECT_TRUE(isCurrentMatchViewed());
}

TEST_F(ViewListTest, FigureTracksRecordOnlyWhatMoved)
{
    match.mb_viewed = 1;
    match.mc_delivery.mvo_frame = 30;
    // With each last position equal to the current one, only the fields changed below count as
    // movement.
    for (CGroundFigure& f : g_groundFigures) {
        f.mf_x = f.mf_lastX = 10.0f;
        f.mf_y = f.mf_lastY = 20.0f;
        f.mf_height = f.mf_lastHeight = 0.0f;
    }
    g_groundFigures[kFigureBall].mf_height = 3.5f;
    g_groundFigures[kFigureKeeper].mf_x = 11.0f;
    g_groundFigures[kFigureBowlerUmpire].mf_y = 21.0f;
    // This move is large, yet it produces no track.
    g_groundFigures[kFigureSquareLegUmpire].mf_y = 99.0f;   // never tracked

    // The three tracks appear in the order ball, keeper, bowler umpire. Each track carries the
    // delivery's `mvo_frame` of 30.
    recordFigureTracks(match);
    ASSERT_EQ(3u, g_matchViewEvents.mvo_tracks.size());
    EXPECT_EQ(kFigureBall, g_matchViewEvents.mvo_tracks[0].mi_figure);
    EXPECT_EQ(30, g_matchViewEvents.mvo_tracks[0].mi_frame);
    EXPECT_EQ(3.5f, g_matchViewEvents.mvo_tracks[0].mf_height);
    EXPECT_EQ(kFigureKeeper, g_matchViewEvents.mvo_tracks[1].mi_figure);
    EXPECT_EQ(11.0f, g_matchViewEvents.mvo_tracks[1].mf_x);
    EXPECT_EQ(kFigureBowlerUmpire, g_matchViewEvents.mvo_tracks[2].mi_figure);
    // Recording copies the current position into the last position, which is why the next call
    // finds nothing changed.
    EXPECT_EQ(11.0f, g_groundFigures[kFigureKeeper].mf_lastX);

    // Nothing moved since: nothing more is recorded.
    recordFigureTracks(match);
    EXPECT_EQ(3u, g_matchViewEvents.mvo_tracks.size());

    // A match that is not viewed records nothing.
    match.mb_viewed = 0;
    // The ball moves here, but because the match is not viewed, the track count stays at 3.
    g_groundFigures[kFigureBall].mf_x = 50.0f;
    recordFigureTracks(match);
    EXPECT_EQ(3u, g_matchViewEvents.mvo_tracks.size());
}

} // namespace
