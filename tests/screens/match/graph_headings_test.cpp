// The match screen's graphs, read for each innings' own figures: the
// heading of each innings beside the over-by-over bars names the side that
// batted in it with that innings' score and run rate, and the cumulative
// runs worm draws each innings in its own colour, one step a ball. The two
// innings differ in side, score, balls and rate, so a heading or a worm
// that reads the other innings (or the same one twice) shows. Headings are
// found by their texts, whatever the chart's scales and axis labels.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "gui/draw_list.h"
#include "match/display.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "screens/match/match_panels.h"
#include "stats/stats_world.h"

namespace {

class GraphHeadings : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        m_savedWatched = g_watchedMatch;
        m_savedView = matchview_currentview;
        m_savedTicks = g_graphGrowthTicks;
        g_watchedMatch = 0;
        g_graphGrowthTicks = 50;
    }
    void TearDown() override
    {
        g_watchedMatch = m_savedWatched;
        matchview_currentview = m_savedView;
        g_graphGrowthTicks = m_savedTicks;
        StatsWorld::TearDown();
    }

    static void balls(CInnings& in, int32_t count)
    {
        in.mi_legalBalls = count;
        for (int32_t k = 0; k < count; ++k) {
            ball(in, k / 6, 12, 1, 1);
            in.mvo_summaries.back().mi_fields[kSumBallInOver] = k % 6 + 1;
        }
        in.mvo_overRecords.resize(static_cast<size_t>((count + 5) / 6));
        for (COverTally& over : in.mvo_overRecords)
            over.mi_runs = 6;
    }

    // A twenty-over match in its second innings:
    //   1st  side 1  60/2 from 48 balls, run rate 7.50
    //   2nd  side 2  41/3 from 31 balls, run rate 7.94
    CMatch& chase(int32_t team1, int32_t team2)
    {
        CMatch& m = addMatch(1, kMatchTwenty, 499, team1, team2, 0, false);
        m.mi_length = 20;
        m.mi_curInnings = 1;
        m.mi_state = kStatePlay;
        CInnings& a = m.mc_innings[0];
        a.mb_started = 1;
        bat(a.mc_batting[0], kHowOutBowled, 20, 5);
        bat(a.mc_batting[1], kHowOutLbw, 12);
        bat(a.mc_batting[2], kHowOutNotOut, 0, 2);
        balls(a, 48);
        CInnings& b = m.mc_innings[1];
        b.mb_started = 1;
        bat(b.mc_batting[0], kHowOutBowled, 11);
        bat(b.mc_batting[1], kHowOutBowled, 10);
        bat(b.mc_batting[2], kHowOutBowled, 10);
        bat(b.mc_batting[3], kHowOutNotOut, 10);
        balls(b, 31);
        return m;
    }

    // The heading under a side's name: the texts below it in its column, top
    // to bottom, up to the next side's name.
    static std::vector<std::string> headingOf(const CDrawList& list, const std::string& side,
                                              const std::vector<std::string>& sides)
    {
        const CDrawTextItem* name = nullptr;
        for (const CDrawTextItem& t : list.texts())
            if (t.text == side)
                name = &t;
        if (!name)
            return {};
        std::vector<const CDrawTextItem*> below;
        for (const CDrawTextItem& t : list.texts())
            if (t.x == name->x && t.y > name->y)
                below.push_back(&t);
        std::sort(below.begin(), below.end(),
                  [](const CDrawTextItem* p, const CDrawTextItem* q) { return p->y < q->y; });
        std::vector<std::string> texts{name->text};
        for (const CDrawTextItem* t : below) {
            if (std::find(sides.begin(), sides.end(), t->text) != sides.end())
                break;
            texts.push_back(t->text);
        }
        return texts;
    }

    int m_savedWatched = 0;
    int32_t m_savedView = 0;
    int32_t m_savedTicks = 0;
};

TEST_F(GraphHeadings, EachInningsHeadingOfTheBarsShowsItsOwnFigures)
{
    struct Case {
        const char* what;
        int32_t team1, team2;
        const char* side1;
        const char* side2;
    };
    const Case cases[] = {
        {"two clubs", kClubA, kClubB, "Hamwick Town", "Oldbury Rovers"},
        {"two countries", 1, 2, "Eastland", "Westmark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        chase(c.team1, c.team2);
        matchview_currentview = INFOVIEW_MANHATTAN;
        CDrawList graph;
        buildMatchGraphs(graph);
        const std::vector<std::string> sides = {c.side1, c.side2};
        EXPECT_EQ((std::vector<std::string>{c.side1, "60/2", "Run Rate: 7.50"}), headingOf(graph, c.side1, sides));
        EXPECT_EQ((std::vector<std::string>{c.side2, "41/3", "Run Rate: 7.94"}), headingOf(graph, c.side2, sides));
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
    }
}

// Before the second innings begins only the first innings has a heading.
TEST_F(GraphHeadings, TheChaseHasNoHeadingBeforeItBegins)
{
    CMatch& m = chase(kClubA, kClubB);
    m.mi_curInnings = 0;
    m.mc_innings[1] = CInnings();
    matchview_currentview = INFOVIEW_MANHATTAN;
    CDrawList graph;
    buildMatchGraphs(graph);
    const std::vector<std::string> sides = {"Hamwick Town", "Oldbury Rovers"};
    EXPECT_EQ((std::vector<std::string>{"Hamwick Town", "60/2", "Run Rate: 7.50"}),
              headingOf(graph, "Hamwick Town", sides));
    EXPECT_TRUE(headingOf(graph, "Oldbury Rovers", sides).empty());
}

// The cumulative runs worm: three lines (its thickness) a ball for each
// innings, the first innings in dark red and the second in navy.
TEST_F(GraphHeadings, TheRunsWormDrawsEachInningsInItsOwnColour)
{
    chase(kClubA, kClubB);
    matchview_currentview = INFOVIEW_CUMULATIVE;
    CDrawList graph;
    buildMatchGraphs(graph);
    std::map<int, int> lines;
    for (const CDrawRectItem& r : graph.shapes())
        if (r.kind == kDrawLineKind && r.colour != 2)
            ++lines[r.colour];
    EXPECT_EQ((std::map<int, int>{{11, 3 * 48}, {16, 3 * 31}}), lines);
}

} // namespace
