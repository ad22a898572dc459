// The key of the scorecard's cumulative chart: one row per innings played,
// in innings order, each with its own side, score, overs and runs per over,
// and a colour key that is the colour of that innings' line. The four
// innings of the match differ in every figure, so a row that reads another
// innings (or one innings twice) shows. The rows are found by their texts,
// whatever the chart's scales and axis labels.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/application.h"
#include "gui/draw.h"
#include "match/display.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/stats_world.h"

namespace {

class CumulativeLegend : public StatsWorld {
protected:
    void TearDown() override
    {
        g_scorecardMatch = nullptr;
        g_scorecardDrawList.clear();
        StatsWorld::TearDown();
    }

    // The innings' ball records: one a legal ball, a single off each.
    static void balls(CInnings& in, int32_t count)
    {
        in.mi_legalBalls = count;
        for (int32_t k = 0; k < count; ++k) {
            ball(in, k / 6, 12, 1, 1);
            in.mvo_summaries.back().mi_fields[kSumBallInOver] = k % 6 + 1;
        }
    }

    // A four-innings match of two sides, each innings with its own figures:
    //   1st  side 1  60/2 from 48 balls   8.0 ov  7.5 rpo
    //   2nd  side 2  50 all out, 75 balls 12.3 ov 4.0 rpo
    //   3rd  side 1  30/1 from 20 balls   3.2 ov  9.0 rpo
    //   4th  side 2  41/3 from 31 balls   5.1 ov  7.9 rpo
    CMatch& fourInnings(int32_t competition, int32_t team1, int32_t team2)
    {
        CMatch& m = addMatch(700, kMatchFirstClass, competition, team1, team2);
        m.mi_length = 4;
        m.mi_curInnings = 3;
        for (CInnings& in : m.mc_innings)
            in.mb_started = 1;
        CInnings& a = m.mc_innings[0];
        bat(a.mc_batting[0], kHowOutBowled, 20, 5);
        bat(a.mc_batting[1], kHowOutLbw, 12);
        bat(a.mc_batting[2], kHowOutNotOut, 0, 2);
        balls(a, 48);
        CInnings& b = m.mc_innings[1];
        bat(b.mc_batting[0], kHowOutBowled, 30);
        bat(b.mc_batting[1], kHowOutBowled, 15);
        for (int k = 2; k < 10; ++k)
            bat(b.mc_batting[k], kHowOutLbw, 0);
        bat(b.mc_batting[10], kHowOutNotOut, 0);
        b.mi_extras[0] = 5;
        balls(b, 75);
        CInnings& c = m.mc_innings[2];
        bat(c.mc_batting[0], kHowOutBowled, 10);
        bat(c.mc_batting[1], kHowOutNotOut, 0, 5);
        balls(c, 20);
        CInnings& d = m.mc_innings[3];
        bat(d.mc_batting[0], kHowOutBowled, 11);
        bat(d.mc_batting[1], kHowOutBowled, 10);
        bat(d.mc_batting[2], kHowOutBowled, 10);
        bat(d.mc_batting[3], kHowOutNotOut, 10);
        balls(d, 31);
        return m;
    }

    struct Row {
        int y = 0;
        std::vector<std::string> texts;  // left to right
        int keyColour = -1;
    };

    // The key's rows, top to bottom: every row holding a runs-per-over text,
    // with the texts on its line and the colour of the solid key beside
    // them (a filled box on the row's band, left of its first text).
    static std::vector<Row> legendRows()
    {
        std::vector<Row> rows;
        for (const CDrawTextItem& t : g_scorecardDrawList.texts()) {
            if (t.text.size() < 4 || t.text.compare(t.text.size() - 4, 4, " rpo") != 0)
                continue;
            Row row;
            row.y = t.y;
            std::vector<const CDrawTextItem*> line;
            for (const CDrawTextItem& u : g_scorecardDrawList.texts())
                if (u.y == t.y)
                    line.push_back(&u);
            std::sort(line.begin(), line.end(),
                      [](const CDrawTextItem* p, const CDrawTextItem* q) { return p->x < q->x; });
            for (const CDrawTextItem* u : line)
                row.texts.push_back(u->text);
            const int firstX = line.front()->x;
            for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
                if (r.kind != kDrawLineKind && r.isPanel == 0 && r.y1 >= t.y && r.y2 <= t.y + 18 && r.x2 <= firstX)
                    row.keyColour = r.colour;
            rows.push_back(row);
        }
        std::sort(rows.begin(), rows.end(), [](const Row& p, const Row& q) { return p.y < q.y; });
        return rows;
    }

    // Whether the row's texts hold the expected ones side by side, in order.
    static bool holds(const Row& row, const std::vector<std::string>& expected)
    {
        return std::search(row.texts.begin(), row.texts.end(), expected.begin(), expected.end()) != row.texts.end();
    }

    static std::string joined(const std::vector<std::string>& texts)
    {
        std::string all;
        for (const std::string& t : texts)
            all += "[" + t + "]";
        return all;
    }

    // Line segments drawn in each colour.
    static std::map<int, int> segmentsByColour()
    {
        std::map<int, int> count;
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
            if (r.kind == kDrawLineKind)
                ++count[r.colour];
        return count;
    }
};

TEST_F(CumulativeLegend, EachRowShowsItsOwnInningsFigures)
{
    struct Case {
        const char* what;
        int32_t competition, team1, team2;
        const char* side1;
        const char* side2;
    };
    const Case cases[] = {
        {"two clubs", 499, kClubA, kClubB, "Hamwick Town", "Oldbury Rovers"},
        {"two countries", 499, 1, 2, "Eastland", "Westmark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_scorecardMatch = &fourInnings(c.competition, c.team1, c.team2);
        g_scorecardPage = 25;
        g_scorecardDrawList.clear();
        scorecardScreen_draw();
        const std::vector<std::vector<std::string>> expected = {
            {c.side1, "60/2", "8.0 ov", "7.5 rpo"},
            {c.side2, "50", "12.3 ov", "4.0 rpo"},
            {c.side1, "30/1", "3.2 ov", "9.0 rpo"},
            {c.side2, "41/3", "5.1 ov", "7.9 rpo"},
        };
        const std::vector<Row> rows = legendRows();
        ASSERT_EQ(4u, rows.size());
        // Each innings' line has one segment a ball; its key is in its colour.
        const int32_t ballsOf[4] = {48, 75, 20, 31};
        const std::map<int, int> segments = segmentsByColour();
        std::vector<int> keys;
        for (size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(testing::Message() << "innings " << k + 1);
            EXPECT_TRUE(holds(rows[k], expected[k])) << joined(rows[k].texts);
            ASSERT_NE(-1, rows[k].keyColour);
            const auto found = segments.find(rows[k].keyColour);
            ASSERT_NE(segments.end(), found) << "no line in the key's colour " << rows[k].keyColour;
            EXPECT_EQ(ballsOf[k], found->second) << "colour " << rows[k].keyColour;
            keys.push_back(rows[k].keyColour);
        }
        EXPECT_EQ((std::vector<int>{14, 16, 18, 7}), keys);
        for (const CMatch* m : db_archivedMatches)
            delete m;
        db_archivedMatches.clear();
    }
}

// Two innings begun out of four: two rows, the first innings on top, each
// with its own figures; the innings not begun have no row.
TEST_F(CumulativeLegend, OnlyTheInningsBegunHaveRows)
{
    CMatch& m = fourInnings(499, kClubA, kClubB);
    m.mi_curInnings = 1;
    m.mc_innings[2] = CInnings();
    m.mc_innings[3] = CInnings();
    g_scorecardMatch = &m;
    g_scorecardPage = 25;
    scorecardScreen_draw();
    const std::vector<Row> rows = legendRows();
    ASSERT_EQ(2u, rows.size());
    EXPECT_TRUE(holds(rows[0], {"Hamwick Town", "60/2", "8.0 ov", "7.5 rpo"})) << joined(rows[0].texts);
    EXPECT_TRUE(holds(rows[1], {"Oldbury Rovers", "50", "12.3 ov", "4.0 rpo"})) << joined(rows[1].texts);
    EXPECT_EQ(14, rows[0].keyColour);
    EXPECT_EQ(16, rows[1].keyColour);
}

} // namespace
