// The player rankings screen: the order shown (a copy), the rows with their
// movement markers, the scroll bar, the format and discipline switches, and
// a row opening the player.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "world/cricket.h"
#include "data/default_world_fixture.h"
#include "data/default_world.h"
#include "data/tables.h"
#include "gui/shell_fixture.h"
#include "gui/sprite.h"
#include "app/startup.h"
#include "people/country.h"
#include "people/player.h"
#include "gui/draw_list_probe.h"
#include "match/match.h"
#include "screens/rankings/rankings_rows.h"
#include "screens/rankings/rankings_screen.h"
#include "stats/match_records.h"
#include "stats/player_rankings.h"

namespace {

CPlayerRanking entry(int32_t player, float batting, float bowling, bool active = true)
{
    CPlayerRanking e;
    e.mb_active = active ? 1 : 0;
    e.mi_player = player;
    e.mf_batting = batting;
    e.mf_bowling = bowling;
    e.mf_bestBatting = batting + 10.0f;
    e.mf_bestBowling = bowling + 20.0f;
    return e;
}

void positions(CPlayerRanking& e, int batBefore, int batNow)
{
    CPlayerRankingHistory h;
    h.mi_battingPosition = batBefore;
    e.mvo_history.push_back(h);
    h.mi_battingPosition = batNow;
    e.mvo_history.push_back(h);
}

} // namespace

TEST(RankingsRows, OrderMovementAndTitle)
{
    std::vector<CPlayerRanking> table = {entry(1, 50, 10), entry(2, 70, 5, false), entry(3, 60, 30),
                                         entry(4, 60, 20)};
    EXPECT_EQ((std::vector<int>{2, 3, 0, 1}), rankingsDisplayOrder(table, true));
    EXPECT_EQ((std::vector<int>{2, 3, 0, 1}), rankingsDisplayOrder(table, false));
    table[0].mf_bowling = 40;
    EXPECT_EQ((std::vector<int>{0, 2, 3, 1}), rankingsDisplayOrder(table, false));

    CPlayerRanking e = entry(1, 1, 1);
    EXPECT_EQ(0, rankingMovement(e, true));
    CPlayerRankingHistory h;
    h.mi_battingPosition = 7;
    e.mvo_history.push_back(h);
    EXPECT_EQ(0, rankingMovement(e, true));  // a single record shows no movement
    h.mi_battingPosition = 4;
    h.mi_bowlingPosition = 9;
    e.mvo_history.push_back(h);
    EXPECT_EQ(-3, rankingMovement(e, true));
    EXPECT_EQ(9, rankingMovement(e, false));

    CDate date;
    date.mi_day = 5;
    date.mi_month = 4;
    date.mi_year = 2012;
    EXPECT_EQ("Test Batting Rankings - as of 05 Apr 2012", rankingsTitleText(1, true, true, date));
    EXPECT_EQ("T20 Bowling Rankings", rankingsTitleText(3, false, false, date));
    EXPECT_EQ("ODI Bowling Rankings - as of 05 Apr 2012", rankingsTitleText(2, false, true, date));
}

class RankingsScreen : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_world.load(11, false));
        initPlayerRankings();
    }

    void TearDown() override
    {
        rankingsScreen_leave();
        initPlayerRankings();
        m_world.unload();
        ShellTest::TearDown();
    }

    const CDrawList& list() const { return g_rankingsDrawList; }

    TestWorld m_world;
    CCricket& m_game = m_world.game;
};

TEST_F(RankingsScreen, EmptyTableSaysSo)
{
    rankingsScreen_enter();
    EXPECT_STREQ("Test Batting Rankings", g_rankingsTitle->ms_caption);
    EXPECT_EQ("World Batting Rankings", textAtOr(list(), 512, 15));
    EXPECT_EQ("Not enough matches played yet to generate rankings.", textAtOr(list(), 310, 180));
    const CDrawTextItem* none = textAt(list(), 310, 180);
    EXPECT_EQ((std::vector<int>{1, 2, 1}), (std::vector<int>{none->alignment, none->colour, none->font}));
    // The format chooser keeps its closed height.
    EXPECT_EQ(20, g_rankingsFormatChooser->mi_closedHeight);
    int bands = 0;
    for (const CDrawRectItem& r : list().shapes())
        bands += r.isPanel == 1 && r.x1 == 215 && r.y1 == 180 && r.x2 == 980 && r.y2 == 199;
    EXPECT_EQ(1, bands);
    EXPECT_TRUE(g_rankingsScrollBar->mb_disabled);
    for (CHighlightedSpot* spot : g_rankingsRowSpots)
        EXPECT_TRUE(spot->mb_disabled);
    // Only the rows go dark: the format and discipline switches stay usable.
    EXPECT_FALSE(g_rankingsFormatChooser->mb_disabled);
    EXPECT_FALSE(g_rankingsBattingButton->mb_disabled);
    EXPECT_FALSE(g_rankingsBowlingButton->mb_disabled);
    // The chooser was filled through the rankings filter.
    ASSERT_EQ(3u, g_rankingsFormatChooser->mv_items.size());
    EXPECT_STREQ("T20s", g_rankingsFormatChooser->mv_items[2].ms_text);
    EXPECT_EQ(g_rankingsFormatChooser, g_rankingsFilterList);
}

TEST_F(RankingsScreen, RowsScrollSwitchAndOpenThePlayer)
{
    // 25 T20 entries in table order 0..24 with batting ratings rising, so
    // the order shown is the reverse of the table's.
    std::vector<CPlayerRanking>& table = g_playerRankings.db_t20PlayerRankings;
    for (int k = 0; k < 25; ++k)
        table.push_back(entry(k, 100.0f + k, 200.0f - k));
    db_players[3].mi_nationality = -1;
    positions(table[24], 7, 4);
    positions(table[23], 2, 2);
    g_playerRankings.mo_asOf[2].mi_day = 20;
    g_playerRankings.mo_asOf[2].mi_month = 10;
    g_playerRankings.mo_asOf[2].mi_year = 2012;

    rankingsScreen_enter();
    g_rankingsFormatChooser->selectById(3);
    g_rankingsFormatChooser->mi_mode = DROPDOWN_PICKED;
    rankingsScreen_update();
    EXPECT_EQ(3, g_rankingsFormat);
    EXPECT_STREQ("T20 Batting Rankings - as of 20 Oct 2012", g_rankingsTitle->ms_caption);
    EXPECT_STREQ("T20s", g_rankingsFormatChooser->ms_caption);
    EXPECT_FALSE(g_rankingsScrollBar->mb_disabled);
    EXPECT_EQ(5, g_rankingsScrollBar->mi_maximum);
    // The table itself keeps its order.
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(k, table[static_cast<size_t>(k)].mi_player);

    const CPlayer& best = db_players[24];
    EXPECT_EQ("1", textAtOr(list(), 240, 180));
    // Every rank stands in the rows' font, ending at the flag column, so a
    // row's rank does not run into the rows under it.
    for (const CDrawTextItem& t : list().texts())
        if (t.x == 240 && t.y >= 180) {
            EXPECT_EQ(1, t.font) << t.text;
            EXPECT_EQ(ALIGN_RIGHT, t.alignment) << t.text;
        }
    EXPECT_EQ(std::string(best.ms_initials) + " " + best.ms_surname, textAtOr(list(), 310, 180));
    EXPECT_EQ("124.0", textAtOr(list(), 600, 180));
    EXPECT_EQ("134.0", textAtOr(list(), 655, 180));
    EXPECT_EQ("3", textAtOr(list(), 890, 180));  // up from 7th to 4th
    EXPECT_EQ("<none>", textAtOr(list(), 890, 200));  // unchanged position
    EXPECT_EQ(20, static_cast<int>(column(list(), 240).size()));
    // Each row stands on its own band.
    std::vector<int> bandTops;
    for (const CDrawRectItem& r : list().shapes())
        if (r.isPanel == 1 && r.x1 == 215 && r.x2 == 980 && r.y2 == r.y1 + 19)
            bandTops.push_back(r.y1);
    ASSERT_EQ(20u, bandTops.size());
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(180 + 20 * k, bandTops[static_cast<size_t>(k)]);

    // One notch scrolls one row; the last page shows rows 6 to 25.
    for (int k = 0; k < 6; ++k) {
        m_window->mi_wheel = -1;
        rankingsScreen_update();
    }
    m_window->mi_wheel = 0;
    EXPECT_EQ(5, g_rankingsScrollBar->mi_value);
    EXPECT_EQ("6", textAtOr(list(), 240, 180));
    EXPECT_EQ("25", textAtOr(list(), 240, 180 + 20 * 19));
    // Player 3 without a nationality stands 22nd.
    EXPECT_EQ("No Team", textAtOr(list(), 490, 180 + 20 * 16));

    // Row spot 1 at scroll 5 is the 7th shown: player 18.
    g_rankingsRowSpots[1]->mi_state = GUI_CLICKED;
    rankingsScreen_update();
    EXPECT_EQ(18, g_selectedPlayer);

    // Bowling: the same table by the other rating, the other best column.
    g_rankingsBowlingButton->mi_state = GUI_CLICKED;
    rankingsScreen_update();
    EXPECT_EQ(kRankingsBowling, g_rankingsDiscipline);
    EXPECT_EQ(0, g_rankingsScrollBar->mi_value);
    EXPECT_EQ("World Bowling Rankings", textAtOr(list(), 512, 15));
    EXPECT_EQ("200.0", textAtOr(list(), 600, 180));
    EXPECT_EQ("220.0", textAtOr(list(), 655, 180));
    for (int k = 0; k < 25; ++k)
        EXPECT_EQ(k, table[static_cast<size_t>(k)].mi_player);
}

// The widgets in their places, the title of each format and discipline, and
// the scroll bar and row spots at the edge of one page (20 rows).
TEST_F(RankingsScreen, WidgetsTitlesAndTheOnePageEdge)
{
    rankingsScreen_enter();
    const struct {
        const CGUIObject* widget;
        int x, y, w, h;
    } widgets[] = {{g_rankingsBattingButton, 207, 81, 400, 33}, {g_rankingsBowlingButton, 608, 81, 400, 33},
                   {g_rankingsFormatChooser, 820, 123, 150, 20}, {g_rankingsScrollBar, 985, 180, 20, 400},
                   {g_rankingsTitle, 160, 125, 864, 25}};
    for (const auto& w : widgets) {
        EXPECT_EQ(w.x, w.widget->mi_x) << w.x;
        EXPECT_EQ(w.y, w.widget->mi_y) << w.x;
        EXPECT_EQ(w.w, w.widget->mi_w) << w.x;
        EXPECT_EQ(w.h, w.widget->mi_h) << w.x;
    }
    EXPECT_STREQ("Batting", g_rankingsBattingButton->ms_caption);
    // Both disciplines are small navigation tabs (a style outside the
    // button kinds draws nothing at all).
    EXPECT_EQ(kButtonNavSmall, g_rankingsBattingButton->mi_style);
    EXPECT_EQ(kButtonNavSmall, g_rankingsBowlingButton->mi_style);
    clearScreen();
    g_rankingsBattingButton->draw();
    g_rankingsBowlingButton->draw();
    EXPECT_GT(litPixels(207, 81, 607, 114), 0) << "no Batting tab drawn";
    EXPECT_GT(litPixels(608, 81, 1008, 114), 0) << "no Bowling tab drawn";
    // The game's date and clock in the corner, the panel behind the rows.
    EXPECT_EQ(1, m_application->mb_showDate);
    EXPECT_EQ(std::string(m_game.mo_date.toText()), textAtOr(list(), 13, 14));
    EXPECT_EQ(std::string(m_game.mo_date.timeText()), textAtOr(list(), 13, 34));
    int panels = 0;
    for (const CDrawRectItem& r : list().shapes())
        panels += r.isPanel == 1 && r.x1 == 167 && r.y1 == 130 && r.x2 == 1019 && r.y2 == 715;
    EXPECT_EQ(1, panels);
    EXPECT_STREQ("Bowling", g_rankingsBowlingButton->ms_caption);
    for (int k = 0; k < kRankingsRowSpots; ++k) {
        EXPECT_EQ(215, g_rankingsRowSpots[k]->mi_x);
        EXPECT_EQ(180 + 20 * k, g_rankingsRowSpots[k]->mi_y);
        EXPECT_EQ(775, g_rankingsRowSpots[k]->mi_w);
        EXPECT_EQ(19, g_rankingsRowSpots[k]->mi_h);
    }
    const struct {
        const char* caption;
        int id;
    } items[] = {{"Tests", 1}, {"ODIs", 2}, {"T20s", 3}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_STREQ(items[k].caption, g_rankingsFormatChooser->mv_items[k].ms_text);
        EXPECT_EQ(items[k].id, g_rankingsFormatChooser->mv_items[k].mi_id);
    }

    // Each format chosen shows its own table under its own title; the
    // discipline buttons keep the format.
    for (int32_t format = 1; format <= 3; ++format)
        rankingsTable(format)->push_back(entry(format, 50.0f + format, 10.0f));
    for (int f = 0; f < 3; ++f) {
        g_playerRankings.mo_asOf[f].mi_day = 1 + f;
        g_playerRankings.mo_asOf[f].mi_month = 5;
        g_playerRankings.mo_asOf[f].mi_year = 2012;
    }
    const struct {
        int id;
        const char* caption;
        const char* batting;
        const char* bowling;
    } formats[] = {{2, "ODIs", "ODI Batting Rankings - as of 02 May 2012", "ODI Bowling Rankings - as of 02 May 2012"},
                   {3, "T20s", "T20 Batting Rankings - as of 03 May 2012", "T20 Bowling Rankings - as of 03 May 2012"},
                   {1, "Tests", "Test Batting Rankings - as of 01 May 2012",
                    "Test Bowling Rankings - as of 01 May 2012"}};
    for (const auto& f : formats) {
        g_rankingsFormatChooser->selectById(f.id);
        g_rankingsFormatChooser->mi_mode = DROPDOWN_PICKED;
        rankingsScreen_update();
        EXPECT_EQ(f.id, g_rankingsFormat);
        EXPECT_STREQ(f.caption, g_rankingsFormatChooser->ms_caption);
        EXPECT_EQ(DROPDOWN_CLOSED, g_rankingsFormatChooser->mi_mode);
        EXPECT_STREQ(f.batting, g_rankingsTitle->ms_caption);
        char rating[16];
        std::snprintf(rating, sizeof rating, "%2.1f", 50.0 + f.id);
        EXPECT_EQ(rating, textAtOr(list(), 600, 180)) << f.caption;
        g_rankingsBowlingButton->mi_state = GUI_CLICKED;
        rankingsScreen_update();
        EXPECT_STREQ(f.bowling, g_rankingsTitle->ms_caption);
        EXPECT_EQ(f.id, g_rankingsFormat);
        g_rankingsBattingButton->mi_state = GUI_CLICKED;
        rankingsScreen_update();
        EXPECT_EQ(kRankingsBatting, g_rankingsDiscipline);
        EXPECT_STREQ(f.batting, g_rankingsTitle->ms_caption);
    }

    // 20 entries fill the page: no scroll bar; a 21st brings it, range 0..1.
    std::vector<CPlayerRanking>& table = g_playerRankings.db_testPlayerRankings;
    table.clear();
    for (int k = 0; k < 19; ++k)
        table.push_back(entry(k, 100.0f - k, 1.0f));
    drawRankingsTitle();
    rankingsScreen_draw();
    for (int k = 0; k < kRankingsRowSpots; ++k)
        EXPECT_EQ(k >= 19, g_rankingsRowSpots[k]->mb_disabled != 0) << k;
    EXPECT_FALSE(g_rankingsFormatChooser->mb_disabled);
    EXPECT_EQ(19u, column(list(), 240, 180).size());
    // A click on the empty last row does nothing.
    g_selectedPlayer = -5;
    g_rankingsRowSpots[19]->mi_state = GUI_CLICKED;
    rankingsScreen_update();
    EXPECT_EQ(-5, g_selectedPlayer);
    g_rankingsRowSpots[18]->mi_state = GUI_CLICKED;
    rankingsScreen_update();
    EXPECT_EQ(18, g_selectedPlayer);
    rankingsScreen_leave();
    rankingsScreen_enter();
    table.push_back(entry(19, 1.0f, 1.0f));
    drawRankingsTitle();
    EXPECT_TRUE(g_rankingsScrollBar->mb_disabled);
    for (int k = 0; k < kRankingsRowSpots; ++k)
        EXPECT_FALSE(g_rankingsRowSpots[k]->mb_disabled) << k;
    EXPECT_FALSE(g_rankingsFormatChooser->mb_disabled);
    table.push_back(entry(20, 0.5f, 1.0f));
    drawRankingsTitle();
    EXPECT_FALSE(g_rankingsScrollBar->mb_disabled);
    EXPECT_EQ(1, g_rankingsScrollBar->mi_maximum);
    EXPECT_FALSE(g_rankingsFormatChooser->mb_disabled);
}

// A fall shows the fall marker and the places lost; bowling moves by the
// bowling positions; the country in yellow, "No Team" in white.
TEST_F(RankingsScreen, MarkersAndColoursOfARow)
{
    struct Sprites {
        CApplication* app;
        ~Sprites() { freeApplicationResources(app); }
    } sprites{m_application};
    ASSERT_EQ(0, loadSprites(m_application));
    std::vector<CPlayerRanking>& table = g_playerRankings.db_testPlayerRankings;
    table.push_back(entry(1, 90.0f, 10.0f));
    table.push_back(entry(2, 80.0f, 20.0f));
    db_players[2].mi_nationality = -1;
    CPlayerRankingHistory h;
    h.mi_battingPosition = 2;
    h.mi_bowlingPosition = 9;
    table[0].mvo_history.push_back(h);
    h.mi_battingPosition = 5;  // down three
    h.mi_bowlingPosition = 3;  // up six
    table[0].mvo_history.push_back(h);
    rankingsScreen_enter();
    const CDrawList& l = list();
    EXPECT_EQ("3", textAtOr(l, 890, 180));
    auto markerAt = [&](int y) -> CSprite* {
        for (const CDrawSpriteItem& s : l.frontSprites())
            if (s.x == 860 && s.y == y)
                return s.sprite;
        return nullptr;
    };
    EXPECT_EQ(spriteAt(55), markerAt(180));
    EXPECT_EQ(nullptr, markerAt(200));
    const CDrawTextItem* team = textAt(l, 490, 180);
    ASSERT_NE(nullptr, team);
    EXPECT_EQ(7, team->colour);
    EXPECT_EQ(getCountry(getCountryIndex(db_players[1].mi_nationality)).ms_name, team->text);
    const CDrawTextItem* none = textAt(l, 490, 200);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ("No Team", none->text);
    EXPECT_EQ(2, none->colour);
    for (int x : {600, 655, 890})
        EXPECT_EQ(7, textAt(l, x, 180)->colour) << x;
    // The first row's items in their places and styles: the rank ends at the
    // flag, the rest start at their columns; all in the rows' font.
    const struct {
        int x, alignment, colour;
    } items[] = {{240, 2, 2}, {310, 1, 2}, {490, 1, 7}, {600, 1, 7}, {655, 1, 7}, {890, 1, 7}};
    for (const auto& item : items) {
        const CDrawTextItem* t = textAt(l, item.x, 180);
        ASSERT_NE(nullptr, t) << item.x;
        EXPECT_EQ((std::vector<int>{item.alignment, item.colour, 1}), (std::vector<int>{t->alignment, t->colour, t->font}))
            << item.x;
    }
    EXPECT_EQ("1", textAtOr(l, 240, 180));
    int bands = 0;
    for (const CDrawRectItem& r : l.shapes())
        bands += r.isPanel == 1 && r.x1 == 215 && r.y1 == 200 && r.x2 == 980 && r.y2 == 219;
    EXPECT_EQ(1, bands);

    g_rankingsBowlingButton->mi_state = GUI_CLICKED;
    rankingsScreen_update();
    // Bowling: player 2 first (20.0), player 1 second, up six places.
    EXPECT_EQ("6", textAtOr(l, 890, 200));
    EXPECT_EQ(spriteAt(54), markerAt(200));
    EXPECT_EQ("30.0", textAtOr(l, 655, 200));
    rankingsScreen_leave();
}

// A row's movement is its place now against its place at the recomputation
// before, not at the first one. Three players' twenty-over matches go
// through the rankings' own match and daily steps on three days; their
// places, batting and bowling:
//   day 1: batting X Y Z, bowling Z Y X
//   day 2: batting Z X Y, bowling X Z Y
//   day 3: batting Y Z X, bowling Y X Z
TEST_F(RankingsScreen, AMovementIsAgainstTheDayBeforeNotTheFirstDay)
{
    // The day loop's flags, put back afterwards.
    struct Flags {
        uint8_t processed[3], quiet[3];
        Flags()
        {
            std::memcpy(processed, g_playerRankings.mb_matchProcessed, sizeof processed);
            std::memcpy(quiet, g_playerRankings.mb_noMatchToday, sizeof quiet);
        }
        ~Flags()
        {
            std::memcpy(g_playerRankings.mb_matchProcessed, processed, sizeof processed);
            std::memcpy(g_playerRankings.mb_noMatchToday, quiet, sizeof quiet);
        }
    } flags;
    constexpr int32_t kX = 1, kY = 2, kZ = 3;
    // A twenty-over international: X, Y and Z open for the first side with
    // these runs and bowl with these wickets; the other side's players are
    // 12 to 22, scoring and taking nothing.
    auto play = [](std::array<int32_t, 3> runs, std::array<int32_t, 3> wickets) {
        auto m = std::make_unique<CMatch>();
        for (int k = 0; k < 11; ++k) {
            m->mc_innings[0].mc_batting[k].mi_player = 1 + k;
            m->mc_innings[1].mc_batting[k].mi_player = 12 + k;
        }
        for (int k = 0; k < 3; ++k) {
            m->mc_innings[0].mc_batting[k].mi_strokes[0] = runs[static_cast<size_t>(k)];
            m->mc_innings[1].mc_bowling[k].mi_wickets = wickets[static_cast<size_t>(k)];
        }
        updatePlayerRankingsFromMatch(8, *m);
    };
    auto endOfDay = [this] {
        g_playerRankings.mb_noMatchToday[2] = 1;
        updatePlayerRankingsDaily(g_playerRankings);
        m_game.mo_date.advanceDay();
    };
    for (int k = 0; k < 3; ++k)
        play({30, 20, 10}, {1, 2, 3});
    endOfDay();
    play({0, 0, 200}, {10, 0, 0});
    endOfDay();
    play({0, 300, 0}, {0, 15, 0});
    endOfDay();
    const std::vector<CPlayerRanking>& table = g_playerRankings.db_t20PlayerRankings;
    for (const CPlayerRanking& e : table) {
        if (e.mi_player == kY) {
            ASSERT_EQ(3u, e.mvo_history.size());
        }
    }

    rankingsScreen_enter();
    g_rankingsFormatChooser->selectById(3);
    g_rankingsFormatChooser->mi_mode = DROPDOWN_PICKED;
    rankingsScreen_update();
    ASSERT_EQ(3, g_rankingsFormat);
    const CDrawList& l = list();
    auto name = [](int32_t player) {
        return std::string(db_players[player].ms_initials) + " " + db_players[player].ms_surname;
    };
    // The places moved (up for Y, down for the others; the markers of a
    // rise and a fall are another test's).
    const struct {
        int32_t player;
        const char* places;
    } batting[] = {{kY, "2"}, {kZ, "1"}, {kX, "1"}}, bowling[] = {{kY, "2"}, {kX, "1"}, {kZ, "1"}};
    for (const auto* rows : {batting, bowling}) {
        SCOPED_TRACE(rows == batting ? "batting" : "bowling");
        if (rows == bowling) {
            g_rankingsBowlingButton->mi_state = GUI_CLICKED;
            rankingsScreen_update();
        }
        for (int k = 0; k < 3; ++k) {
            const int y = 180 + 20 * k;
            EXPECT_EQ(name(rows[k].player), textAtOr(l, 310, y)) << "row " << k;
            EXPECT_EQ(rows[k].places, textAtOr(l, 890, y)) << "row " << k;
        }
    }
    rankingsScreen_leave();
}
