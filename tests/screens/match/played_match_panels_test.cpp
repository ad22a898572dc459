// The match screen's panels on a match the engine really plays: a seeded
// twenty-over friendly of the default world, stopped in the chase. Every
// score panel view and information view is drawn into the screen's lists and
// painted headless with the game's pictures and fonts (the pictures are kept
// in $KESTROVE_PANELS_BMP_DIR when that is set).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "world/cricket.h"
#include "data/default_world_fixture.h"
#include "data/default_world.h"
#include "competitions/conditions.h"
#include "data/helpers.h"
#include "gui/buttons.h"
#include "gui/draw_list_probe.h"
#include "gui/lists.h"
#include "gui/picture_files.h"
#include "gui/shell_fixture.h"
#include "match/flow.h"
#include "gui/sprite.h"
#include "app/match_view.h"
#include "app/score_format.h"
#include "match/delivery/match_view.h"
#include "match/display.h"
#include "match/duckworth_lewis.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "match/match_texts.h"
#include "match/match_types.h"
#include "screens/match/animation_hud.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"
#include "platform/random.h"
#include "screens/scorecard/scorecard_screen.h"

namespace fs = std::filesystem;

namespace {

bool hasText(const std::string& text)
{
    for (const CDrawTextItem& item : g_matchDrawLists.texts())
        if (item.text == text)
            return true;
    return false;
}

// Where a drawn text lies on the screen, measured with the game's font.
struct TextBox {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// A count and its word, "1 ball" or "5 balls".
std::string counted(int n, const std::string& word)
{
    return std::to_string(n) + " " + word + (n == 1 ? "" : "s");
}

TextBox boxOf(const CDrawTextItem& item)
{
    int w = 0;
    int h = 0;
    TTF_SizeText(g_application->map_fonts[drawListFontSlot(item.font)], item.text.c_str(), &w, &h);
    const int left = alignedTextX(item.x, item.alignment, w);
    return {left, left + w, item.y, item.y + h};
}

// The texts drawn at a height, left to right, each with a space-wide gap
// (3 pixels) before the next; the failures name the pair.
void expectRowApart(const CDrawList& list, int y, const char* what)
{
    std::vector<std::pair<TextBox, std::string>> row;
    for (const CDrawTextItem& item : list.texts())
        if (item.y == y)
            row.emplace_back(boxOf(item), item.text);
    std::sort(row.begin(), row.end(),
              [](const auto& a, const auto& b) { return a.first.left < b.first.left; });
    for (size_t i = 1; i < row.size(); ++i)
        EXPECT_GE(row[i].first.left - row[i - 1].first.right, 3)
            << what << ": \"" << row[i - 1].second << "\" runs into \"" << row[i].second << "\"";
}

// No two texts of the list cross each other.
void expectNoTextsCross(const CDrawList& list, const char* what)
{
    const std::vector<CDrawTextItem>& texts = list.texts();
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const TextBox a = boxOf(texts[i]);
            const TextBox b = boxOf(texts[j]);
            const bool cross = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(cross) << what << ": \"" << texts[i].text << "\" crosses \"" << texts[j].text << "\"";
        }
}

// The plan name shown against batsman k (0 or 1) on the bowling panel:
// one line centred at x 95, y 311 (40 lower for batsman 2).
const CDrawTextItem* planNameLine(int k)
{
    return textAt(g_matchDrawLists, 95, 311 + 40 * k);
}

// True when a shown name is the plan's name, whole or cut with "..." after
// a start of it.
bool showsPlanName(const std::string& shown, const std::string& name)
{
    if (shown == name)
        return true;
    const size_t mark = shown.size() >= 3 ? shown.size() - 3 : std::string::npos;
    return mark != std::string::npos && mark > 0 && shown.compare(mark, 3, "...") == 0 &&
           name.compare(0, mark, shown, 0, mark) == 0;
}

// The two senior clubs of the default world whose squads hold the widest
// surnames in the draw list's fonts (the widest first): the sides whose
// names test the panels' room.
std::pair<int32_t, int32_t> clubsWithTheWidestSurnames()
{
    std::vector<std::pair<int, int32_t>> widths;
    for (const int32_t id : defaultSeniorClubs()) {
        int widest = 0;
        for (const int32_t player : getTeam(getTeamIndex(id)).mi_squad)
            if (player >= 0 && static_cast<size_t>(player) < db_players.size())
                widest = std::max(widest, drawListTextWidth(1, db_players[static_cast<size_t>(player)].ms_surname));
        widths.emplace_back(widest, id);
    }
    std::sort(widths.rbegin(), widths.rend());
    if (widths.size() < 2)
        return {-1, -1};
    return {widths[0].second, widths[1].second};
}

}  // namespace

class PlayedMatchPanels : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The watched match's clock is the engine's own: start it afresh.
        m_savedWatchedSeconds = g_watchedBallSeconds;
        m_savedView = matchview_currentview;
        g_watchedBallSeconds = 0;
        ASSERT_NO_FATAL_FAILURE(m_world.load(23));
        for (const char* file : kSpriteListFiles) {
            m_sprites.push_back(std::make_unique<CSprite>());
            m_sprites.back()->mb_reportErrors = 0;
            m_sprites.back()->load(file);
            m_application->mvp_sprites.push_back(m_sprites.back().get());
        }
        m_pitch.mb_reportErrors = 0;
        m_pitch.load("graphics/pics/pitch_small2.bmp");
        g_smallPitchPicture = &m_pitch;
        g_infoPanelScrollBar = &m_infoBar;
        g_bowlingRowsScrollBar = &m_bowlingBar;
        for (int r = 0; r < 5; ++r)
            g_bowlingRowSpots[r] = &m_spots[r];
    }

    void TearDown() override
    {
        g_matchDrawLists.clear();
        g_smallPitchPicture = nullptr;
        g_infoPanelScrollBar = nullptr;
        g_bowlingRowsScrollBar = nullptr;
        for (CHighlightedSpot*& spot : g_bowlingRowSpots)
            spot = nullptr;
        m_application->mvp_sprites.clear();
        m_sprites.clear();
        m_world.unload();
        g_watchedBallSeconds = m_savedWatchedSeconds;
        matchview_currentview = m_savedView;
        ShellTest::TearDown();
    }

    int32_t m_savedWatchedSeconds = 0;
    int32_t m_savedView = 0;

    // A friendly between the first two clubs, played into the chase; with
    // `commentary` the engine also writes its event records (the wickets).
    CMatch* playIntoTheChase(bool commentary = false, bool viewed = false)
    {
        std::vector<int32_t> clubs = defaultSeniorClubs();
        if (clubs.size() < 2)
            return nullptr;
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        m->setUpFromFixture(600002, 499, getTeam(getTeamIndex(clubs[0])).mi_homeGround, clubs[0], clubs[1], 14, 5,
                            2013, 0);
        m->selectEleven(clubs[0], 2, 0);
        m->selectEleven(clubs[1], 2, 0);
        m->prepareMatchStart();
        if (commentary)
            m->mb_commentary = 1;
        m->mb_viewed = viewed ? 1 : 0;
        db_matches.push_back(m);
        g_watchedMatch = 0;
        g_steppedMatch = 0;
        for (int calls = 0; calls < 5000 && m->mi_state != kStateMatchOver; ++calls) {
            if (m->mi_curInnings == 1 && m->mc_innings[1].mi_legalBalls >= 40)
                break;
            m->playToNextStop();
        }
        return m;
    }

    // The match screen's lists painted on a black screen and kept to be
    // looked at, in $KESTROVE_PANELS_BMP_DIR when that is set.
    void paintPanels(const std::string& name)
    {
        const char* keep = std::getenv("KESTROVE_PANELS_BMP_DIR");
        const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "pictures";
        fs::create_directories(pictures);
        clearScreen();
        g_matchDrawLists.render();
        const std::string file = (pictures / (name + ".bmp")).string();
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
    }

    void drawView(int scorePanel, int info)
    {
        g_scorePanelView = scorePanel;
        matchview_currentview = info;
        g_userRole = USER_BATTING;
        g_viewedInnings = 1;
        g_matchDrawLists.clear();
        drawFullScorePanel();
    }

    TestWorld m_world;
    CCricket& m_game = m_world.game;
    std::vector<std::unique_ptr<CSprite>> m_sprites;
    CSprite m_pitch;
    CScrollBar m_infoBar;
    CScrollBar m_bowlingBar;
    CHighlightedSpot m_spots[5];
};

TEST_F(PlayedMatchPanels, EveryViewOfAMatchInTheChase)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(1, m->mi_curInnings) << "the friendly ended before the chase";
    const CInnings& first = m->mc_innings[0];
    const CInnings& chase = m->mc_innings[1];

    const char* keep = std::getenv("KESTROVE_PANELS_BMP_DIR");
    const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "pictures";
    fs::create_directories(pictures);

    struct View {
        int scorePanel;
        int info;
        int role;
        const char* name;
    };
    const View views[] = {
        {SCOREPANEL_SCOREBOARD, INFOVIEW_RECENT_OVERS, USER_BATTING, "scoreboard_recent_overs"},
        {SCOREPANEL_CARD, INFOVIEW_RECENT_BALLS, USER_FIELDING, "card_recent_balls"},
        {SCOREPANEL_CARD, INFOVIEW_CONDITIONS, USER_BATTING, "card_conditions"},
        {SCOREPANEL_PITCH, INFOVIEW_PARTNERSHIP, USER_FIELDING, "pitch_partnership"},
        {SCOREPANEL_SCOREBOARD, INFOVIEW_FALL_OF_WICKETS, USER_BATTING, "scoreboard_fall_of_wickets"},
        {SCOREPANEL_SCOREBOARD, INFOVIEW_OTHER_SCORES, USER_BATTING, "scoreboard_other_scores"},
    };
    for (const View& v : views) {
        g_scorePanelView = v.scorePanel;
        matchview_currentview = v.info;
        g_userRole = v.role;
        g_viewedInnings = m->mi_curInnings;
        g_matchDrawLists.clear();
        drawFullScorePanel();
        if (g_userRole == USER_BATTING)
            drawBattingPanel();
        else
            drawBowlingPanel();
        clearScreen();
        g_matchDrawLists.render();
        EXPECT_GT(litPixels(200, 80, 1024, 720), 3000) << v.name << " draws almost nothing";
        const std::string file = (pictures / (std::string(v.name) + ".bmp")).string();
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;

        // The header always carries both innings.
        EXPECT_TRUE(hasText(scoreText(first.getTotal(), first.countWicketsFallen(), false, false, false))) << v.name;
        EXPECT_TRUE(hasText(scoreText(chase.getTotal(), chase.countWicketsFallen(), false, false, false))) << v.name;
        if (v.scorePanel == SCOREPANEL_SCOREBOARD) {
            int32_t over = 0, length = 0;
            overLineNumbers(chase.mi_legalBalls, chase.mi_overs, over, length);
            EXPECT_TRUE(hasText("Over " + std::to_string(over) + "/" + std::to_string(length))) << v.name;
            EXPECT_TRUE(hasText("R.R. Req")) << v.name;
        }
        if (v.info == INFOVIEW_CONDITIONS) {
            // The seeded friendly: 166 in the first innings, the chase one
            // down after 40 balls. The table's resources are 56.6 for 120
            // balls and no wicket, 40.1 for 80 balls left and one wicket:
            // the chase has used 16.5 / 56.6 of them, and 166 x 0.2915 is
            // 48, so the par is 49.
            ASSERT_EQ(166, first.getTotal());
            ASSERT_EQ(40, chase.mi_legalBalls);
            ASSERT_EQ(1, chase.countWicketsFallen());
            EXPECT_TRUE(hasText("Team Two Par DL Score: 49"));
        }
        if (v.info == INFOVIEW_RECENT_OVERS) {
            bool anyCell = false;
            for (int32_t cell : g_overGridEvents)
                anyCell |= cell >= 0;
            EXPECT_FALSE(anyCell) << "an unwatched match stores no replays";
        }
    }

    // The graphs paint onto the screen and ask to be painted again.
    for (int view : {INFOVIEW_MANHATTAN, INFOVIEW_WORM, INFOVIEW_CUMULATIVE}) {
        matchview_currentview = view;
        g_graphGrowthTicks = 50;
        clearScreen();
        m_window->mb_redraw = 0;
        drawMatchGraphs();
        EXPECT_EQ(1, m_window->mb_redraw);
        EXPECT_GT(litPixels(200, 450, 1024, 720), 500) << view;
        const std::string file = (pictures / ("graph_" + std::to_string(view) + ".bmp")).string();
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
    }
}

// The twenty-over innings card's bowling rows: each figure under its own
// heading, read from the first innings the engine played.
TEST_F(PlayedMatchPanels, TheInningsCardPutsEachBowlingFigureUnderItsHeading)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(1, m->mi_curInnings);
    g_scorePanelView = SCOREPANEL_CARD;
    g_viewedInnings = 0;
    g_matchDrawLists.clear();
    drawPanelInningsCard();
    auto textAt = [](int x, int y) {
        for (const CDrawTextItem& item : g_matchDrawLists.texts())
            if (item.x == x && item.y == y)
                return item.text;
        return std::string("(none)");
    };
    EXPECT_EQ("R", textAt(890, 140));
    EXPECT_EQ("W", textAt(935, 140));
    EXPECT_EQ("DB", textAt(980, 140));
    int rows = 0;
    int differ = 0;
    for (int r = 0; r < 4; ++r) {
        const int y = 168 + 25 * r;
        if (textAt(845, y) == "(none)")
            continue;
        const CBowlingRecord& line = m->mc_innings[0].mc_bowling[g_bowlingRowLines[r]];
        EXPECT_EQ(std::to_string(line.mi_runs), textAt(890, y)) << "row " << r;
        EXPECT_EQ(std::to_string(line.mi_wickets), textAt(935, y)) << "row " << r;
        EXPECT_EQ(std::to_string(line.mi_dots), textAt(980, y)) << "row " << r;
        differ += line.mi_wickets != line.mi_dots;
        ++rows;
    }
    EXPECT_EQ(4, rows);
    EXPECT_GT(differ, 0) << "no row tells wickets from dot balls";
}

// The chase's rows, with the fielding side's bowlers given long names: each
// text stands apart from the next on its row, the bowlers' names keep clear
// of the overs column, and the graphs' titles keep off their scales.
TEST_F(PlayedMatchPanels, TextsOfTheChaseStandApart)
{
    CMatch* m = playIntoTheChase(true);
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(1, m->mi_curInnings);
    const CInnings& chase = m->mc_innings[1];
    struct Name {
        const char* initials;
        const char* surname;
    };
    // Named in the table's order (the last bowling line first), so that the
    // short name and a long one are among the four rows shown.
    const Name names[] = {{"J", "Li"}, {"GH", "Hathermore"}, {"ABC", "Wickramasingherath"}};
    size_t next = 0;
    for (int lineIndex = 10; lineIndex >= 0; --lineIndex) {
        const CBowlingRecord& line = chase.mc_bowling[lineIndex];
        if (line.mi_balls == 0 || line.mi_player < 0 || static_cast<size_t>(line.mi_player) >= db_players.size())
            continue;
        CPlayer& p = db_players[static_cast<size_t>(line.mi_player)];
        const Name& name = names[next++ % std::size(names)];
        std::snprintf(p.ms_initials, sizeof p.ms_initials, "%s", name.initials);
        std::snprintf(p.ms_surname, sizeof p.ms_surname, "%s", name.surname);
    }
    ASSERT_GE(next, 2u) << "the chase has had two bowlers";

    drawView(SCOREPANEL_CARD, INFOVIEW_RECENT_BALLS);
    EXPECT_TRUE(hasText("Run Rate"));
    EXPECT_TRUE(hasText("RR Req:")) << "the chase is on";
    expectRowApart(g_matchDrawLists, 295, "situation");
    const std::vector<std::string> shown = column(g_matchDrawLists, 710, 168);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ("J Li", shown[0]) << "a short name is shown whole";
    for (size_t row = 0; row < shown.size(); ++row) {
        // A long name keeps at least the start of the surname.
        const std::string& text = shown[row];
        EXPECT_TRUE(text.find("Li") != std::string::npos || text.find("Hath") != std::string::npos ||
                    text.find("Wick") != std::string::npos)
            << text;
        expectRowApart(g_matchDrawLists, 168 + 25 * static_cast<int>(row), "bowling row");
    }

    drawView(SCOREPANEL_SCOREBOARD, INFOVIEW_RECENT_OVERS);
    EXPECT_TRUE(hasText("R.R. Req"));
    expectRowApart(g_matchDrawLists, 318, "scoreboard");

    // A wicket in Recent Balls, scrolled to the top row: its runs stand in
    // the row, in the row's font, like the balls faced beside them.
    {
        const std::vector<CInningsSummary>& records = chase.mvo_summaries;
        int wicket = -1;
        for (int i = static_cast<int>(records.size()) - 1; i >= 0 && wicket < 0; --i)
            if (records[static_cast<size_t>(i)].kind() == 2 && records[static_cast<size_t>(i)].mi_fields[kSumEventCode] == 11)
                wicket = i;
        ASSERT_GE(wicket, 0) << "no wicket fell in the chase";
        m_infoBar.mi_value = static_cast<int32_t>(records.size()) - 1 - wicket;
        drawView(SCOREPANEL_CARD, INFOVIEW_RECENT_BALLS);
        m_infoBar.mi_value = 0;
        const CDrawTextItem* runs = nullptr;
        const CDrawTextItem* balls = nullptr;
        for (const CDrawTextItem& item : g_matchDrawLists.texts()) {
            if (item.x == 740 && item.y >= 508 && item.y < 546)
                runs = &item;
            if (item.x == 800 && item.y >= 508 && item.y < 546)
                balls = &item;
        }
        ASSERT_NE(nullptr, runs);
        ASSERT_NE(nullptr, balls);
        EXPECT_EQ(balls->y, runs->y);
        EXPECT_EQ(balls->font, runs->font);
    }

    // The fielding side's plan lines: a batsman with a long surname keeps a
    // gap before the plan count.
    for (int32_t position : {m->mi_batsmanA, m->mi_batsmanB}) {
        const CBattingRecord* line = panels::lineAtPosition(chase, position);
        if (line && line->mi_player >= 0 && static_cast<size_t>(line->mi_player) < db_players.size())
            std::snprintf(db_players[static_cast<size_t>(line->mi_player)].ms_surname,
                          sizeof db_players[0].ms_surname, "%s", "Munawardenewickrama");
    }
    g_userRole = USER_FIELDING;
    g_matchDrawLists.clear();
    drawBowlingPanel();
    int planLines = 0;
    for (const CDrawTextItem& item : g_matchDrawLists.texts())
        planLines += item.text.rfind("Bowl plan to", 0) == 0 || item.text.rfind("Plan to", 0) == 0;
    EXPECT_EQ(2, planLines);
    expectRowApart(g_matchDrawLists, 291, "plan line");
    expectRowApart(g_matchDrawLists, 331, "plan line");

    for (int view : {INFOVIEW_MANHATTAN, INFOVIEW_WORM, INFOVIEW_CUMULATIVE}) {
        matchview_currentview = view;
        CDrawList graph;
        buildMatchGraphs(graph);
        ASSERT_FALSE(graph.texts().empty()) << view;
        expectNoTextsCross(graph, view == INFOVIEW_WORM ? "worm" : view == INFOVIEW_MANHATTAN ? "bars" : "runs");
    }
}

// Other Scores of two matches the engine played, the watched one stopped in
// its chase and the other played out: each innings' figures stand on the
// line of the side that batted in it and each box ends with its own match's
// state or result, painted to be looked at ($KESTROVE_PANELS_BMP_DIR when
// set).
TEST_F(PlayedMatchPanels, OtherScoresPutTheFiguresOnTheBattingSidesLine)
{
    ASSERT_NE(nullptr, playIntoTheChase());
    CMatch* other = playIntoTheChase();
    ASSERT_NE(nullptr, other);
    for (int calls = 0; calls < 5000 && other->mi_state != kStateMatchOver; ++calls)
        other->playToNextStop();
    ASSERT_EQ(kStateMatchOver, other->mi_state);
    ASSERT_EQ(2u, db_matches.size());
    ASSERT_EQ(db_matches[0], watchedMatch());
    const std::string watchedText = db_matches[0]->getResultText();
    ASSERT_NE(watchedText, other->getResultText());
    g_scorePanelView = SCOREPANEL_SCOREBOARD;
    matchview_currentview = INFOVIEW_OTHER_SCORES;
    g_matchDrawLists.clear();
    drawFullScorePanel();
    for (int r = 0; r < 2; ++r) {
        const CMatch& m = *db_matches[static_cast<size_t>(r)];
        for (int slot = 0; slot < 2; ++slot) {
            const CInnings& in = m.mc_innings[slot];
            ASSERT_EQ(1, in.mb_started);
            const int y = (in.mi_battingTeam == m.mi_team1 ? 530 : 550) + 90 * r;
            const CDrawTextItem* side = textAt(g_matchDrawLists, 230, y);
            ASSERT_NE(nullptr, side);
            EXPECT_EQ(m.getSideName(in.mi_battingTeam), side->text);
            const CDrawTextItem* score = textAt(g_matchDrawLists, 430, y);
            ASSERT_NE(nullptr, score) << "match " << r << " innings " << slot;
            EXPECT_EQ(scoreText(in.getTotal(), in.countWicketsFallen(), false, false, false), score->text);
        }
        EXPECT_EQ(m.getResultText(), textAtOr(g_matchDrawLists, 230, 570 + 90 * r)) << "match " << r;
    }
    paintPanels("other_scores_played");
}

// Every reading of the pitch, its turn and the ball in the Playing
// Conditions box, measured in our font, ends clear of the panel's scroll bar
// (from x 969) and starts right of the pictures.
TEST_F(PlayedMatchPanels, EveryConditionsLineEndsInsideThePanel)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    g_scorePanelView = SCOREPANEL_SCOREBOARD;
    matchview_currentview = INFOVIEW_CONDITIONS;
    for (int k = 0; k < 12; ++k) {
        m->mc_conditions.mf_bounce = static_cast<float>(k) - 1.5f;
        m->mc_conditions.mf_turn = static_cast<float>(k) - 1.5f;
        m->mf_ballCondition = 10.0f * static_cast<float>(k) - 5.0f;
        g_matchDrawLists.clear();
        drawConditionsBox();
        // The descriptions stand beside the bounce, turn and ball pictures,
        // the top three at x 330 (the ball's age stands on its picture).
        std::vector<int> rows;
        for (const CDrawSpriteItem& picture : g_matchDrawLists.frontSprites())
            if (picture.x == 330)
                rows.push_back(picture.y + 5);
        std::sort(rows.begin(), rows.end());
        ASSERT_EQ(4u, rows.size());
        rows.pop_back();
        int lines = 0;
        for (const CDrawTextItem& item : g_matchDrawLists.texts()) {
            if (std::find(rows.begin(), rows.end(), item.y) == rows.end() || item.x < 400)
                continue;
            ++lines;
            const TextBox box = boxOf(item);
            EXPECT_LE(box.right, 969 - 3) << item.text;
            EXPECT_GE(box.left, 400) << item.text;
        }
        EXPECT_EQ(3, lines);
    }
}

// The two plan headings of the bowling panel name their batsmen in one
// form, measured in our font: "Bowl plan to" with initials and surname, or
// the surnames alone for both when either is too wide with them, and a
// surname too wide even then cut with a mark.
TEST_F(PlayedMatchPanels, ThePlanHeadingsNameBothBatsmenInOneForm)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    const CInnings& chase = m->mc_innings[1];
    const struct {
        const char* initials[2];
        const char* surnames[2];
        const char* lines[2];
    } cases[] = {
        {{"TS", "AB"}, {"Khondoker", "Chakraborty"}, {"Bowl plan to Khondoker", "Bowl plan to Chakraborty"}},
        {{"SN", "WP"}, {"Dharmasena", "Vaas"}, {"Bowl plan to Dharmase...", "Bowl plan to Vaas"}},
        {{"WP", "SN"}, {"Vaas", "Dharmasena"}, {"Bowl plan to Vaas", "Bowl plan to Dharmase..."}},
        {{"WP", "AB"}, {"Vaas", "Lee"}, {"Bowl plan to WP Vaas", "Bowl plan to AB Lee"}},
        {{"WP", "AB"}, {"Vaas", "Wickremasinghearach"}, {"Bowl plan to Vaas", "Bowl plan to Wickrema..."}},
    };
    const int32_t positions[2] = {m->mi_batsmanA, m->mi_batsmanB};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.surnames[0]) + " and " + c.surnames[1]);
        for (int k = 0; k < 2; ++k) {
            const CBattingRecord* line = panels::lineAtPosition(chase, positions[k]);
            ASSERT_NE(nullptr, line);
            CPlayer& p = db_players[static_cast<size_t>(line->mi_player)];
            std::snprintf(p.ms_initials, sizeof p.ms_initials, "%s", c.initials[k]);
            std::snprintf(p.ms_surname, sizeof p.ms_surname, "%s", c.surnames[k]);
        }
        g_userRole = USER_FIELDING;
        g_matchDrawLists.clear();
        drawBowlingPanel();
        for (int k = 0; k < 2; ++k) {
            const CDrawTextItem* to = textAt(g_matchDrawLists, 10, 291 + 40 * k);
            ASSERT_NE(nullptr, to);
            EXPECT_EQ(c.lines[k], to->text);
        }
        expectRowApart(g_matchDrawLists, 291, "plan line");
        expectRowApart(g_matchDrawLists, 331, "plan line");
    }
}

// Every plan of every bowler class shown against batsman 1 and batsman 2,
// measured in our font: its name stands on one line over its spot (x 45 to
// 145, between the "<" and ">" buttons), clear of the plan headings' panels
// above and below, whole or cut with "..." where it is too wide.
TEST_F(PlayedMatchPanels, EveryPlanNameStandsOnItsSpot)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    CInnings& chase = m->mc_innings[1];
    CMatchSide& fielding = chase.mi_fieldingTeam == m->mi_team1 ? m->mc_side1 : m->mc_side2;
    ASSERT_TRUE(isSlot(m->mi_bowler));
    CPlayer& bowler = db_players[static_cast<size_t>(chase.mc_bowling[m->mi_bowler].mi_player)];
    const int32_t keptType = bowler.mi_bowlingType;
    CMatchPlayer& entry = fielding.mc_players[m->mi_bowler];
    const CMatchPlayer keptEntry = entry;
    for (const int32_t type : {0, 5, 6}) {
        bowler.mi_bowlingType = type;
        const std::vector<CBowlPlan>& table = *g_curBowlPlans[type == 0 ? 0 : type == 5 ? 1 : 2];
        for (size_t plan = 0; plan < table.size(); ++plan) {
            entry.mi_bowlPlans[m->mi_batsmanA] = static_cast<int32_t>(plan);
            entry.mi_bowlPlans[m->mi_batsmanB] = static_cast<int32_t>(plan);
            g_userRole = USER_FIELDING;
            g_matchDrawLists.clear();
            drawBowlingPanel();
            for (int k = 0; k < 2; ++k) {
                SCOPED_TRACE(table[plan].ms_name);
                for (const int y : {305, 318})
                    EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 95, y + 40 * k)) << "a second line";
                const CDrawTextItem* line = planNameLine(k);
                ASSERT_NE(nullptr, line);
                EXPECT_TRUE(showsPlanName(line->text, table[plan].ms_name)) << line->text;
                const TextBox box = boxOf(*line);
                EXPECT_GE(box.left, 45) << line->text;
                EXPECT_LE(box.right, 145) << line->text;
                EXPECT_GT(box.top, 304 + 40 * k) << line->text;
                EXPECT_LT(box.bottom, 332 + 40 * k) << line->text;
            }
        }
    }
    bowler.mi_bowlingType = keptType;
    entry = keptEntry;
}

// The Playing Conditions box in the chase, in sunshine and in rain: its
// four pictures down x 330 do not overlap, and no two of its texts, measured
// in our font, cross.
TEST_F(PlayedMatchPanels, TheConditionsBoxKeepsItsPicturesAndLinesApart)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(1, m->mi_curInnings) << "the par line is shown";
    g_scorePanelView = SCOREPANEL_SCOREBOARD;
    matchview_currentview = INFOVIEW_CONDITIONS;
    const int32_t keptWeather = m->mi_weather;
    const float keptRain = m->mc_conditions.mf_rain;
    for (const bool rain : {false, true}) {
        SCOPED_TRACE(rain ? "rain" : "play possible");
        m->mi_weather = rain ? keptWeather + 1 : 5001;
        m->mc_conditions.mf_rain = rain ? 70.0f : keptRain;
        g_matchDrawLists.clear();
        drawConditionsBox();
        std::vector<std::pair<int, int>> pictures;
        for (const CDrawSpriteItem& item : g_matchDrawLists.frontSprites())
            if (item.x == 330 && item.sprite != nullptr)
                pictures.emplace_back(item.y, item.y + item.sprite->mi_height);
        ASSERT_EQ(4u, pictures.size());
        std::sort(pictures.begin(), pictures.end());
        for (size_t i = 1; i < pictures.size(); ++i)
            EXPECT_GE(pictures[i].first, pictures[i - 1].second) << "picture at " << pictures[i].first;
        EXPECT_GE(pictures.front().first, 500);
        expectNoTextsCross(g_matchDrawLists, "conditions");
        EXPECT_TRUE(hasText(rain ? "Raining Hard" : weatherText(weatherType(*panels::groundOf(*m),
                                                                            m->mc_conditions.mf_climate))));
    }
    m->mi_weather = keptWeather;
    m->mc_conditions.mf_rain = keptRain;
    paintPanels("conditions_box");
}

// A chase won inside its overs: the board shows the overs the chase lasted
// and, with no rate required any more, the run rate a space of two of our
// font's spaces clear of them, at its own place or further right.
TEST_F(PlayedMatchPanels, AChaseWonShowsTheOversItLastedAndNoRequiredRate)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    for (int calls = 0; calls < 5000 && m->mi_state != kStateMatchOver; ++calls)
        m->playToNextStop();
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    ASSERT_EQ(1, m->mi_curInnings) << "the match ends with the chase";
    const CInnings& chase = m->mc_innings[1];
    ASSERT_EQ(chase.mi_battingTeam, m->mi_winner) << "the seed's chase is lost";
    ASSERT_GE(chase.getTotal(), chase.mi_target);

    drawView(SCOREPANEL_CARD, INFOVIEW_RECENT_BALLS);
    EXPECT_TRUE(hasText("Run Rate"));
    EXPECT_FALSE(hasText("RR Req:"));
    EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 940, 295));

    drawView(SCOREPANEL_SCOREBOARD, INFOVIEW_RECENT_OVERS);
    const int32_t balls = chase.mi_legalBalls;
    ASSERT_NE(0, balls % 6) << "the seed's chase is won on a ball inside an over";
    char overs[32];
    std::snprintf(overs, sizeof overs, "Overs %d.%d/20", balls / 6, balls % 6);
    const CDrawTextItem* overLine = findText(g_matchDrawLists, overs);
    ASSERT_NE(nullptr, overLine);
    EXPECT_FALSE(hasText("R.R. Req"));
    const CDrawTextItem* runRate = findText(g_matchDrawLists, "Run Rate");
    ASSERT_NE(nullptr, runRate);
    const int gap = drawListTextWidth(1, "  ");
    EXPECT_EQ(std::max(620, boxOf(*overLine).right + gap), runRate->x);
    expectRowApart(g_matchDrawLists, 318, "scoreboard");
    paintPanels("chase_won_scoreboard");
}

// A chase that is over requires no rate, whatever ended it: the board keeps
// the overs the chase lasted and drops "R.R. Req", the card drops "RR Req:".
// Each ending is played by seed until a friendly ends so: all out inside the
// overs (with a first innings not all out, seed 79 the first), and the overs
// run out with wickets in hand and the target not reached (where the
// engine's required rate is 0, which the boards used to show as "0.00").
TEST_F(PlayedMatchPanels, AChaseOverShowsNoRequiredRate)
{
    struct Ending {
        const char* name;
        bool (*endedSo)(const CMatch&);
    };
    const Ending endings[] = {
        {"all out",
         [](const CMatch& m) {
             const CInnings& chase = m.mc_innings[1];
             return chase.countWicketsFallen() >= 10 && m.mc_innings[0].countWicketsFallen() < 10 &&
                    chase.mi_legalBalls < 120;
         }},
        {"overs run out",
         [](const CMatch& m) {
             const CInnings& chase = m.mc_innings[1];
             return chase.countWicketsFallen() < 10 && chase.mi_legalBalls == 120 &&
                    chase.getTotal() < chase.mi_target;
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        CMatch* m = nullptr;
        for (unsigned seed = 1; seed <= 200 && m == nullptr; ++seed) {
            seedRandom(seed);
            CMatch* played = playIntoTheChase();
            ASSERT_NE(nullptr, played);
            for (int calls = 0; calls < 5000 && played->mi_state != kStateMatchOver; ++calls)
                played->playToNextStop();
            ASSERT_EQ(kStateMatchOver, played->mi_state);
            if (played->mi_curInnings == 1 && ending.endedSo(*played)) {
                m = played;
            } else {
                db_matches.pop_back();
                delete played;
            }
        }
        ASSERT_NE(nullptr, m) << "no seed from 1 to 200 ends a chase so";
        const CInnings& chase = m->mc_innings[1];
        ASSERT_LT(chase.getTotal(), chase.mi_target);

        drawView(SCOREPANEL_SCOREBOARD, INFOVIEW_RECENT_OVERS);
        paintPanels(std::string("chase_") + (chase.mi_legalBalls < 120 ? "all_out" : "overs_out") + "_scoreboard");
        const int32_t balls = chase.mi_legalBalls;
        char overs[32];
        if (balls % 6 == 0)
            std::snprintf(overs, sizeof overs, "Overs %d/20", balls / 6);
        else
            std::snprintf(overs, sizeof overs, "Overs %d.%d/20", balls / 6, balls % 6);
        EXPECT_TRUE(hasText(overs));
        EXPECT_FALSE(hasText("R.R. Req"));
        EXPECT_TRUE(hasText("Run Rate"));
        expectRowApart(g_matchDrawLists, 318, "scoreboard");

        drawView(SCOREPANEL_CARD, INFOVIEW_RECENT_BALLS);
        EXPECT_TRUE(hasText("Run Rate"));
        EXPECT_FALSE(hasText("RR Req:"));
        EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 940, 295));

        db_matches.pop_back();
        delete m;
    }
}

// The scorecard's charts of a twenty-over match played to its end: the
// Cumulative chart has a run scale and an overs scale that ends at the
// twentieth over, and every innings' line stays inside the plot; the worm
// has its over numbers; the Over by Over bars, the Cumulative lines and the
// chase's target line agree with the match played.
TEST_F(PlayedMatchPanels, TheScorecardChartsOfAPlayedMatchKeepToTheirScales)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    for (int calls = 0; calls < 5000 && m->mi_state != kStateMatchOver; ++calls)
        m->playToNextStop();
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    CMatch* const savedMatch = g_scorecardMatch;
    const int savedPage = g_scorecardPage;
    g_scorecardMatch = m;

    const char* keep = std::getenv("KESTROVE_PANELS_BMP_DIR");
    const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "pictures";
    fs::create_directories(pictures);
    const auto textsAt = [](int y) {
        std::vector<std::string> out;
        std::vector<CDrawTextItem> row;
        for (const CDrawTextItem& item : g_scorecardDrawList.texts())
            if (item.y == y)
                row.push_back(item);
        std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        for (const CDrawTextItem& item : row)
            out.push_back(item.text);
        return out;
    };

    g_scorecardPage = 25;
    scorecardScreen_draw();
    int lines = 0;
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes()) {
        if (r.kind != kDrawLineKind || r.colour == 2)
            continue;
        ++lines;
        for (const int x : {r.x1, r.x2})
            EXPECT_TRUE(x >= 230 && x <= 1000) << x;
        for (const int y : {r.y1, r.y2})
            EXPECT_TRUE(y >= 285 && y <= 660) << y;
    }
    EXPECT_GT(lines, 60);
    // The overs scale: 0 to 20 under the axis.
    const std::vector<std::string> overs = textsAt(665);
    ASSERT_GE(overs.size(), 3u);
    EXPECT_EQ("0", overs.front());
    EXPECT_EQ("20", overs.back());
    // The run scale: right of nothing, left of the axis, rising to at least
    // the higher total.
    int top = 0;
    int marks = 0;
    for (const CDrawTextItem& item : g_scorecardDrawList.texts())
        if (item.x == 224 && item.alignment == ALIGN_RIGHT) {
            ++marks;
            top = std::max(top, std::atoi(item.text.c_str()));
        }
    EXPECT_GE(marks, 3);
    EXPECT_GE(top, std::max(m->mc_innings[0].getTotal(), m->mc_innings[1].getTotal()));
    clearScreen();
    g_scorecardDrawList.render();
    EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, (pictures / "cumulative_chart.bmp").string().c_str()));

    g_scorecardPage = 24;
    scorecardScreen_draw();
    const std::vector<std::string> wormOvers = textsAt(664);
    ASSERT_GE(wormOvers.size(), 5u);
    EXPECT_EQ("0", wormOvers.front());
    EXPECT_EQ("20", wormOvers.back());
    clearScreen();
    g_scorecardDrawList.render();
    EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, (pictures / "worm_chart.bmp").string().c_str()));

    // Read against the engine's own figures: the Over by Over bars, twelve
    // pixels a run with the runs above a capped bar, add up to each
    // innings' total; the Cumulative chart moves one step right for every
    // delivery, wides and no-balls too; the chase's target line keeps clear
    // of the batting card's "R".
    const int savedView = g_scorecardView;
    g_scorecardPage = 23;
    scorecardScreen_draw();
    for (int slot = 0; slot < 2; ++slot) {
        const int baseline = slot == 0 ? 386 : 660;
        const int colour = slot == 0 ? 11 : 12;
        int32_t runs = 0;
        int bars = 0;
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes()) {
            if (r.kind == kDrawLineKind || r.isPanel || r.colour != colour)
                continue;
            ++bars;
            EXPECT_EQ(baseline - 1, r.y2);
            EXPECT_EQ(0, (r.y2 - r.y1) % 12) << "bar of " << (r.y2 - r.y1) << " pixels";
            int32_t barRuns = (r.y2 - r.y1) / 12;
            // A capped bar carries its runs above it.
            const int centre = (r.x1 + r.x2) / 2;
            for (const CDrawTextItem& label : g_scorecardDrawList.texts())
                if (label.y == baseline - 208 && std::abs(label.x - centre) <= 2)
                    barRuns = std::atoi(label.text.c_str());
            runs += barRuns;
        }
        const CInnings& in = m->mc_innings[slot];
        EXPECT_EQ((in.mi_legalBalls + 5) / 6, bars) << "slot " << slot;
        EXPECT_EQ(in.getTotal(), runs) << "slot " << slot;
    }

    g_scorecardPage = 25;
    scorecardScreen_draw();
    const int lineColours[2] = {14, 16};
    int32_t extraDeliveries = 0;
    for (int slot = 0; slot < 2; ++slot) {
        const CInnings& in = m->mc_innings[slot];
        // One step right a legal ball: a wide or a no-ball only rises.
        const int32_t deliveries = in.mi_legalBalls;
        extraDeliveries += in.mi_extras[2] + in.mi_extras[3];
        int steps = 0;
        int right = 0;
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
            if (r.kind == kDrawLineKind && r.colour == lineColours[slot]) {
                steps += r.x2 > r.x1;
                right = std::max(right, r.x2);
            }
        EXPECT_EQ(deliveries, steps) << "slot " << slot;
        EXPECT_LE(right, 1000);
    }
    EXPECT_GT(extraDeliveries, 0) << "the match had no wide or no-ball to step over";

    g_scorecardPage = 12;
    g_scorecardView = 111;
    scorecardScreen_draw();
    const CDrawTextItem* target = nullptr;
    const CDrawTextItem* runsHead = nullptr;
    for (const CDrawTextItem& item : g_scorecardDrawList.texts()) {
        if (item.text.rfind("Target ", 0) == 0)
            target = &item;
        if (item.text == "R" && item.y == 160)
            runsHead = &item;
    }
    ASSERT_NE(nullptr, target);
    ASSERT_NE(nullptr, runsHead);
    EXPECT_LE(boxOf(*target).right + 3, boxOf(*runsHead).left) << target->text;
    EXPECT_GE(boxOf(*target).left, 167);

    g_scorecardDrawList.clear();
    g_scorecardMatch = savedMatch;
    g_scorecardPage = savedPage;
    g_scorecardView = savedView;
}


// The over-by-over bars of the match screen: each label of both panels'
// run scales is centred on the height a bar of its runs reaches, left of the
// axis, and no text of the chart crosses another.
// The bar chart's headings of a match played into the chase: the lower
// panel (bars of the first innings) is headed by the side that batted first,
// the upper one by the side chasing, each with its own score and run rate.
TEST_F(PlayedMatchPanels, TheBarChartsHeadingsNameTheSideBattingInEachInnings)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(1, m->mi_curInnings);
    matchview_currentview = INFOVIEW_MANHATTAN;
    CDrawList graph;
    buildMatchGraphs(graph);
    const int headingY[2] = {585, 490};
    int32_t extras = 0;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const CInnings& in = m->mc_innings[k];
        const std::string batting = m->getSideName(in.mi_battingTeam);
        const std::string fielding = m->getSideName(in.mi_fieldingTeam);
        ASSERT_NE(batting, fielding);
        const CDrawTextItem* side = textAt(graph, 230, headingY[k]);
        ASSERT_NE(nullptr, side);
        // The name whole, or cut to its room with a mark.
        const std::string shown = side->text;
        const size_t kept = std::min(shown.size(), batting.size()) > 3 ? 3 : 1;
        EXPECT_EQ(batting.substr(0, kept), shown.substr(0, kept)) << shown;
        EXPECT_TRUE(shown == batting || shown.size() < batting.size() + 3) << shown;
        EXPECT_NE(fielding, shown);
        const CDrawTextItem* score = textAt(graph, 230, headingY[k] + 20);
        ASSERT_NE(nullptr, score);
        // The score counts the batsmen out, not those still in.
        const int32_t wickets = in.countWicketsFallen();
        EXPECT_EQ(wickets < 10 ? runsWicketsText(in.getTotal(), wickets, australianScoreFormat())
                               : std::to_string(in.getTotal()) + " all out",
                  score->text);
        // The run rate is the scoreboard's: runs per six legal balls, the
        // wides and no-balls not counted as balls.
        const CDrawTextItem* rate = textAt(graph, 230, headingY[k] + 40);
        ASSERT_NE(nullptr, rate);
        char expected[32];
        std::snprintf(expected, sizeof expected, "Run Rate: %2.2f",
                      static_cast<float>(in.getTotal()) / static_cast<float>(in.mi_legalBalls) * 6.0f);
        EXPECT_EQ(expected, rate->text);
        extras += in.mi_extraDeliveries;
    }
    ASSERT_GT(extras, 0) << "the played innings bowled no wide or no-ball";
}

// The bar chart of a match played into its chase: the first innings' twenty
// overs fill the overs axis (x 380 to 980), a slot of 30 pixels each, its
// last over drawn although the engine never filed it; the chase shows its
// overs so far and the one in progress. Each bar stands for its over's runs
// (at most 12) and the wickets marked on the last one are the innings' own.
TEST_F(PlayedMatchPanels, TheBarChartsOversFillTheAxis)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(1, m->mi_curInnings);
    ASSERT_EQ(120, m->mc_innings[0].mi_legalBalls) << "the seed's first innings lasts its twenty overs";
    ASSERT_EQ(19u, m->mc_innings[0].mvo_overRecords.size()) << "the last over was filed";
    matchview_currentview = INFOVIEW_MANHATTAN;
    g_graphGrowthTicks = 50;
    CDrawList graph;
    buildMatchGraphs(graph);
    for (int k = 0; k <= 1; ++k) {
        SCOPED_TRACE(k);
        const CInnings& in = m->mc_innings[k];
        std::vector<std::pair<int, int>> bars;
        for (const CDrawRectItem& r : graph.shapes())
            if (r.kind != kDrawLineKind && r.colour == (k == 0 ? 11 : 16))
                bars.emplace_back(r.x1, r.x2);
        std::sort(bars.begin(), bars.end());
        const size_t overs = static_cast<size_t>((in.mi_legalBalls + 5) / 6);
        ASSERT_EQ(overs, bars.size());
        for (size_t j = 0; j < bars.size(); ++j) {
            EXPECT_EQ(380 + 30 * static_cast<int>(j), bars[j].first) << "over " << j + 1;
            EXPECT_EQ(380 + 30 * static_cast<int>(j) + 27, bars[j].second) << "over " << j + 1;
        }
        if (k == 0) {
            EXPECT_EQ(977, bars.back().second) << "the twentieth over ends at the axis's end";
        }
    }
    // The last over's bar: the first innings' total less its nineteen overs
    // filed, and a "W" for each wicket of the innings not in them.
    const CInnings& first = m->mc_innings[0];
    int32_t runs = first.getTotal();
    int32_t wickets = first.countWicketsFallen();
    for (const COverTally& over : first.mvo_overRecords) {
        runs -= over.mi_runs;
        wickets -= over.mi_wickets;
    }
    int marks = 0;
    for (const CDrawTextItem& item : graph.texts())
        marks += item.text == "W" && item.x == 950 + 15 && item.y <= 680 - 30;
    EXPECT_EQ(wickets, marks);
    for (const CDrawRectItem& r : graph.shapes()) {
        if (r.kind != kDrawLineKind && r.colour == 11 && r.x1 == 950) {
            EXPECT_EQ(680 - 16 - 6 * std::clamp(runs, 0, 12), r.y1);
        }
    }
}

TEST_F(PlayedMatchPanels, TheBarChartsLabelsStandLevelWithTheirBars)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    matchview_currentview = INFOVIEW_MANHATTAN;
    g_graphGrowthTicks = 50;
    CDrawList bars;
    buildMatchGraphs(bars);
    std::vector<int> labels;
    for (const CDrawTextItem& item : bars.texts()) {
        const TextBox box = boxOf(item);
        if (box.left < 340 || box.left >= 379 || item.text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int runs = std::atoi(item.text.c_str());
        labels.push_back(runs);
        // The upper panel stands on y 571, the lower on y 666.
        const int foot = box.top < 571 ? 585 : 680;
        const int top = foot - 16 - 6 * runs;
        EXPECT_LE(std::abs((box.top + box.bottom) / 2 - top), 1) << item.text << " at y " << item.y;
        EXPECT_LE(box.right, 379) << item.text << " runs into the axis";
    }
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ((std::vector<int>{3, 3, 6, 6, 9, 9, 12, 12}), labels);
    // No other text of the chart runs into a label of the scale.
    for (const CDrawTextItem& label : bars.texts()) {
        const TextBox a = boxOf(label);
        if (a.left < 340 || a.left >= 379 || label.text.find_first_not_of("0123456789R") != std::string::npos)
            continue;
        for (const CDrawTextItem& other : bars.texts()) {
            const TextBox b = boxOf(other);
            if (&other == &label)
                continue;
            EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                << "\"" << other.text << "\" crosses \"" << label.text << "\"";
        }
    }
}

namespace {

// The highest rate a worm of the innings reaches once its first over is
// bowled, from the innings' ball records: every run of the total (a wide or a
// no-ball adds its extra, a bye its run) over the legal balls so far.
float highestRateAfterTheFirstOver(const CInnings& in)
{
    int32_t runs = 0;
    int32_t balls = 0;
    float highest = 0.0f;
    for (const CInningsSummary& s : in.mvo_summaries) {
        if (s.kind() != 1)
            continue;
        const int32_t outcome = s.mi_fields[kSumOutcome];
        runs += s.mi_fields[kSumRuns] + (outcome == 180 || outcome == 181 || outcome == 298 ? 1 : 0);
        balls += outcome == 180 || outcome == 181 ? 0 : 1;
        if (balls >= 6)
            highest = std::max(highest, static_cast<float>(runs) * 6.0f / static_cast<float>(balls));
    }
    return highest;
}

// The value of the highest label of a chart's value scale left of the axis
// at x, and where the label stands.
const CDrawTextItem* topScaleLabel(const CDrawList& list, int axisX)
{
    const CDrawTextItem* top = nullptr;
    for (const CDrawTextItem& item : list.texts())
        if (item.alignment == 2 && boxOf(item).right <= axisX &&
            item.text.find_first_not_of("0123456789") == std::string::npos &&
            (top == nullptr || std::atoi(item.text.c_str()) > std::atoi(top->text.c_str())))
            top = &item;
    return top;
}

}  // namespace

// The match screen's own graphs: the worm's rate scale stands beside the
// heights it names, its top label on the plot's top (y 500, below the
// information list's box) and reaching the highest rate after the first
// over, and the overs are numbered under its axis; the runs worm has a run
// scale reaching the highest total, each label level with its tick.
TEST_F(PlayedMatchPanels, TheMatchScreensGraphsHaveTheirScales)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(1, m->mi_curInnings);

    matchview_currentview = INFOVIEW_WORM;
    CDrawList worm;
    buildMatchGraphs(worm);
    std::vector<int> overs;
    for (const CDrawTextItem& item : worm.texts())
        if (item.y == 665 && item.alignment == 3)
            overs.push_back(std::atoi(item.text.c_str()));
    const CDrawTextItem* top = topScaleLabel(worm, 329);
    ASSERT_NE(nullptr, top);
    const float highest = std::max(highestRateAfterTheFirstOver(m->mc_innings[0]),
                                   highestRateAfterTheFirstOver(m->mc_innings[1]));
    EXPECT_GE(std::atoi(top->text.c_str()), std::max(12.0f, highest));
    // The top label stands on the plot's top, where a worm at that rate runs.
    const TextBox label = boxOf(*top);
    EXPECT_LE(label.top, 500);
    EXPECT_GE(label.bottom, 502);
    EXPECT_LE(label.right, 329);
    // The rate axis rises to the plot's top.
    int axisTop = 1000;
    for (const CDrawRectItem& r : worm.shapes())
        if (r.kind == kDrawLineKind && r.x1 == 329 && r.x2 == 329)
            axisTop = std::min({axisTop, r.y1, r.y2});
    EXPECT_EQ(500, axisTop);
    ASSERT_GE(overs.size(), 5u) << "the overs are numbered";
    EXPECT_EQ(0, overs.front());
    EXPECT_GE(overs.back(), 20);
    EXPECT_TRUE(std::is_sorted(overs.begin(), overs.end()));

    matchview_currentview = INFOVIEW_CUMULATIVE;
    CDrawList runs;
    buildMatchGraphs(runs);
    int marks = 0;
    std::vector<int> ticks;
    for (const CDrawRectItem& r : runs.shapes())
        if (r.kind == kDrawLineKind && r.x1 == 245 && r.x2 == 249)
            ticks.push_back(r.y1);
    for (const CDrawTextItem& item : runs.texts())
        if (item.alignment == 2 && boxOf(item).right <= 249) {
            ++marks;
            // Each label stands level with its tick: the tick crosses the
            // middle third of the label's height.
            const TextBox box = boxOf(item);
            const int third = (box.bottom - box.top) / 3;
            const bool level = std::any_of(ticks.begin(), ticks.end(), [&](int y) {
                return y >= box.top + third && y <= box.bottom - third;
            });
            EXPECT_TRUE(level) << "label " << item.text << " at y " << item.y;
        }
    EXPECT_GE(marks, 3);
    const CDrawTextItem* runsTop = topScaleLabel(runs, 249);
    ASSERT_NE(nullptr, runsTop);
    const int32_t scaleTop = std::atoi(runsTop->text.c_str());
    const int32_t most = std::max({m->mc_innings[0].getTotal(), m->mc_innings[1].getTotal(), 100});
    EXPECT_GE(scaleTop, most) << "the scale reaches the highest total";
    EXPECT_LT(scaleTop, 2 * most) << "and not twice as far";
    // Each label's tick stands at the height the worms give its runs, the
    // 0 tick on the worms' origin and the top one on the plot's top.
    const auto heightOf = [&](int32_t value) {
        return 664 - static_cast<int>(static_cast<float>(value) * 164.0f / static_cast<float>(scaleTop));
    };
    for (const CDrawTextItem& item : runs.texts()) {
        if (item.alignment == 2 && boxOf(item).right <= 249) {
            EXPECT_EQ(1, std::count(ticks.begin(), ticks.end(), heightOf(std::atoi(item.text.c_str()))))
                << "label " << item.text;
        }
    }
    EXPECT_EQ(500, heightOf(scaleTop));
    // Each innings' worm climbs from the origin through the height of its
    // running total after every ball.
    std::multiset<std::pair<int, int>> rises;
    for (const CDrawRectItem& r : runs.shapes())
        if (r.kind == kDrawLineKind && r.x1 >= 250 && r.x2 >= r.x1)
            rises.insert({r.y1, r.y2});
    for (int k = 0; k <= 1; ++k) {
        int32_t total = 0;
        int from = 664;
        int balls = 0;
        for (const CInningsSummary& s : m->mc_innings[k].mvo_summaries) {
            if (s.kind() != 1)
                continue;
            // Every run of the total: a wide or a no-ball adds its extra.
            const int32_t outcome = s.mi_fields[kSumOutcome];
            total += s.mi_fields[kSumRuns] + (outcome == 180 || outcome == 181 ? 1 : 0);
            const int to = heightOf(total);
            EXPECT_GE(rises.count({from, to}), 1u) << "innings " << k << ", ball " << balls << ", " << total;
            from = to;
            ++balls;
        }
        EXPECT_GT(balls, 0) << "innings " << k;
    }
    expectNoTextsCross(runs, "runs worm");
    expectNoTextsCross(worm, "worm");
}

// The replay board of a dismissal, from the view records the engine kept for
// every ball of a watched match: before the ball it shows the score and both
// batsmen as they stood, after it the wicket and the dismissed batsman's
// final figures, each batsman's figures in his own row.
TEST_F(PlayedMatchPanels, TheReplayBoardOfADismissalShowsEachBatsmansOwnFigures)
{
    CMatch* m = playIntoTheChase(true, true);
    ASSERT_NE(nullptr, m);
    const uint8_t savedFlag = g_viewFlag211;
    auto boardRow = [](const std::vector<CHudItem>& items, int y) {
        for (const CHudItem& item : items)
            if (item.mi_kind == kHudText && item.mi_x == 1012 && item.mi_y == y)
                return std::string(item.ms_text);
        return std::string("<none>");
    };
    auto figures = [](int32_t runs, int32_t balls) {
        return std::to_string(runs) + " (" + std::to_string(balls) + ")";
    };
    int dismissals = 0;
    const std::vector<CMatchViewRecord>& records = m->mvo_ballRecords;
    for (size_t i = 1; i < records.size(); ++i) {
        const CMatchViewRecord& r = records[i];
        const CMatchViewRecord& previous = records[i - 1];
        // Wickets that fall to the striker, one legal ball after another of
        // the same pair in the same innings.
        if (r.mi_outcome != 320 && r.mi_outcome != 330 && r.mi_outcome != 345 && r.mi_outcome != 400)
            continue;
        if (previous.mi_innings != r.mi_innings || previous.mi_outcome >= 300 || previous.mi_outcome == 180 ||
            previous.mi_outcome == 181)
            continue;
        const CInnings& innings = m->mc_innings[r.mi_innings];
        const CBattingRecord* out = nullptr;
        for (const CBattingRecord& line : innings.mc_batting)
            if (line.mi_player == r.mi_striker)
                out = &line;
        ASSERT_NE(nullptr, out);
        const int32_t partner = r.mi_batsman1 == r.mi_striker ? r.mi_batsman2 : r.mi_batsman1;
        const std::string partnerFigures =
            previous.mi_striker == partner ? figures(previous.mi_strikerRuns, previous.mi_strikerBalls)
                                           : figures(previous.mi_nonStrikerRuns, previous.mi_nonStrikerBalls);
        const int outRow = r.mi_batsman1 == r.mi_striker ? 42 : 66;
        const int partnerRow = outRow == 42 ? 66 : 42;
        SCOPED_TRACE("ball record " + std::to_string(i));

        g_viewFlag211 = 0;
        std::vector<CHudItem> before = buildAnimationHudFor(r);
        EXPECT_EQ(figures(out->getRuns(), out->getBallsFaced() - 1), boardRow(before, outRow));
        EXPECT_EQ(partnerFigures, boardRow(before, partnerRow));
        EXPECT_EQ(std::to_string(r.mi_total) + "/" + std::to_string(r.mi_wickets - 1), boardRow(before, 14));

        g_viewFlag211 = 1;
        std::vector<CHudItem> after = buildAnimationHudFor(r);
        EXPECT_EQ(figures(out->getRuns(), out->getBallsFaced()), boardRow(after, outRow));
        EXPECT_EQ(partnerFigures, boardRow(after, partnerRow));
        EXPECT_EQ(std::to_string(r.mi_total) + "/" + std::to_string(r.mi_wickets), boardRow(after, 14));
        if (dismissals == 0) {
            // The first dismissal's board, before and after the ball.
            const char* keep = std::getenv("KESTROVE_PANELS_BMP_DIR");
            const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "pictures";
            fs::create_directories(pictures);
            clearScreen();
            paintHudItems(before);
            EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, (pictures / "dismissal_board_before.bmp").string().c_str()));
            clearScreen();
            paintHudItems(after);
            EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, (pictures / "dismissal_board_after.bmp").string().c_str()));
        }
        ++dismissals;
    }
    g_viewFlag211 = savedFlag;
    EXPECT_GT(dismissals, 2) << "too few dismissals in the played match";
}

// With the Australian option every score of runs and wickets of a played
// match reads wickets first: the scorecard's summary, the innings card of
// the match screen, the replay board of a ball and the fall of wickets.
TEST_F(PlayedMatchPanels, TheAustralianOrderReachesEveryScoreOfAPlayedMatch)
{
    CMatch* m = playIntoTheChase(true, true);
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(1, m->mi_curInnings);
    ASSERT_FALSE(m->mvo_ballRecords.empty());
    const CInnings& first = m->mc_innings[0];
    const CInnings& chase = m->mc_innings[1];
    ASSERT_LT(chase.countWicketsFallen(), 10);
    const std::string chaseScore =
        std::to_string(chase.countWicketsFallen()) + "/" + std::to_string(chase.getTotal());
    const std::string firstScore = first.countWicketsFallen() >= 10
                                       ? std::to_string(first.getTotal())
                                       : std::to_string(first.countWicketsFallen()) + "/" +
                                             std::to_string(first.getTotal());
    const uint8_t savedOption = m_application->mb_australianScoreFormat;
    const uint8_t savedFlag = g_viewFlag211;
    m_application->mb_australianScoreFormat = 1;

    CMatch* const savedMatch = g_scorecardMatch;
    const int savedPage = g_scorecardPage;
    g_scorecardMatch = m;
    g_scorecardPage = 10;
    scorecardScreen_draw();
    bool summaryFirst = false, summaryChase = false;
    for (const CDrawTextItem& item : g_scorecardDrawList.texts()) {
        summaryFirst = summaryFirst || item.text == firstScore;
        summaryChase = summaryChase || item.text == chaseScore;
    }
    EXPECT_TRUE(summaryFirst) << firstScore;
    EXPECT_TRUE(summaryChase) << chaseScore;
    g_scorecardDrawList.clear();
    g_scorecardMatch = savedMatch;
    g_scorecardPage = savedPage;

    drawView(SCOREPANEL_SCOREBOARD, INFOVIEW_FALL_OF_WICKETS);
    if (chase.countWicketsFallen() > 0) {
        const CPartnership& p = chase.mc_partnerships[0];
        EXPECT_TRUE(hasText(std::to_string(p.mi_wicket) + "/" + std::to_string(p.mi_totalAtFall)));
    }

    const CMatchViewRecord& last = m->mvo_ballRecords.back();
    g_viewFlag211 = 1;
    bool board = false;
    for (const CHudItem& item : buildAnimationHudFor(last))
        board = board || (item.mi_kind == kHudText && item.mi_x == 1012 && item.mi_y == 14 &&
                          std::string(item.ms_text) ==
                              std::to_string(last.mi_wickets) + "/" + std::to_string(last.mi_total));
    EXPECT_TRUE(board);

    g_viewFlag211 = savedFlag;
    m_application->mb_australianScoreFormat = savedOption;
}

// The third umpire's replay of a close run-out call, in a watched match
// played through: on screen from its start to the end of the ball's
// animation, it never lasts longer than the play it reviews (the frames of
// the ball up to the direct hit).
TEST_F(PlayedMatchPanels, NoTelevisionReplayOutlastsThePlayItShows)
{
    CMatch* m = playIntoTheChase(true, true);
    ASSERT_NE(nullptr, m);
    for (int calls = 0; calls < 5000 && m->mi_state != kStateMatchOver; ++calls)
        m->playToNextStop();
    int replays = 0;
    for (const CMatchViewRecord& r : m->mvo_ballRecords)
        for (const CViewEvent& e : r.mvo_events) {
            if (e.mi_kind < 302 || e.mi_kind > 307)
                continue;
            ++replays;
            const int32_t play = e.mi_fromFrame - 250;   // the replay starts 250 frames after the hit
            const int32_t shown = std::min(r.mi_lastFrame, e.mi_toFrame) - e.mi_fromFrame;
            EXPECT_LE(shown, play) << "replay " << e.mi_kind << " of a play of " << play << " frames";
        }
    EXPECT_GT(replays, 0) << "no third umpire's replay in the match played";
}

// The scorecard's run-rate worm of a played innings with extras ends at the
// innings' own run rate, every run of its total over its legal balls, and at
// its last legal ball.
TEST_F(PlayedMatchPanels, TheScorecardWormEndsAtTheInningsRate)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    CMatch* const savedMatch = g_scorecardMatch;
    const int savedPage = g_scorecardPage;
    g_scorecardMatch = m;
    g_scorecardPage = 24;
    scorecardScreen_draw();

    const CInnings& first = m->mc_innings[0];
    ASSERT_GT(first.mi_extras[2] + first.mi_extras[3], 0) << "choose a match whose first innings has extras";
    int lastX = -1;
    int lastY = -1;
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes()) {
        if (r.kind != kDrawLineKind || r.colour != 14)
            continue;
        lastX = r.x2;
        lastY = r.y2;
    }
    // The rate scale's top label stands at y 180 (16 an over, or more when a
    // worm ran faster after its first over); the worm ends at the innings'
    // rate on that scale.
    const CDrawTextItem* top = nullptr;
    for (const CDrawTextItem& item : g_scorecardDrawList.texts())
        if (item.x == 220 && item.y == 180)
            top = &item;
    ASSERT_NE(nullptr, top);
    const float scaleTop = static_cast<float>(std::atoi(top->text.c_str()));
    ASSERT_GE(scaleTop, 16.0f);
    const float rate = static_cast<float>(first.getTotal()) / static_cast<float>(first.mi_legalBalls) * 6.0f;
    EXPECT_EQ(static_cast<int>(660.0f - rate * (480.0f / scaleTop)), lastY);
    const int n = std::max(120, first.mi_legalBalls);
    EXPECT_EQ(static_cast<int>(static_cast<float>(first.mi_legalBalls - 1) * (750.0f / static_cast<float>(n)) + 250.0f),
              lastX);

    g_scorecardDrawList.clear();
    g_scorecardMatch = savedMatch;
    g_scorecardPage = savedPage;
}

// ---------------------------------------------------------------------------
// Recent Balls, from the summary records the engine writes

namespace {

// The pictures of a ball's length, movement and shot codes (shots: right-
// and left-handed), and of its outcome; any other code has none.
const std::map<int32_t, std::string> kLengthPictures = {
    {8001, "graphics/tiles/balltypesl/btlen_gl.bmp"},
    {8002, "graphics/tiles/balltypesl/btlen_sh.bmp"},
    {8003, "graphics/tiles/balltypesl/btlen_yo.bmp"},
    {8004, "graphics/tiles/balltypesl/btlen_bo.bmp"},
};
const std::map<int32_t, std::string> kMovementPictures = {
    {9001, "graphics/tiles/balltypesm/btmov_st.bmp"},    {9002, "graphics/tiles/balltypesm/btmov_in.bmp"},
    {9003, "graphics/tiles/balltypesm/btmov_out.bmp"},   {9004, "graphics/tiles/balltypesm/btmov_offcut.bmp"},
    {9005, "graphics/tiles/balltypesm/btmov_legcut.bmp"}, {9006, "graphics/tiles/balltypesm/btmov_slow.bmp"},
    {9007, "graphics/tiles/balltypesm/btmov_legb.bmp"},  {9008, "graphics/tiles/balltypesm/btmov_offb.bmp"},
    {9009, "graphics/tiles/balltypesm/btmov_stra.bmp"},  {9010, "graphics/tiles/balltypesm/btmov_wro.bmp"},
    {9011, "graphics/tiles/balltypesm/btmov_spe.bmp"},
};
const std::map<int32_t, std::pair<std::string, std::string>> kShotPictures = {
    {20100, {"SHOT_LEAVE", "SHOT_LEAVE_L"}},         {20101, {"SHOT_FRDEF", "SHOT_FRDEF"}},
    {20102, {"SHOT_BDEF", "SHOT_BDEF"}},             {20103, {"SHOT_STRDRV", "SHOT_STRDRV"}},
    {20104, {"SHOT_CDRIVE", "SHOT_CDRIVE_L"}},       {20105, {"SHOT_LEGGLANCE", "SHOT_LEGGLANCE_L"}},
    {20106, {"SHOT_CUT", "SHOT_CUT_L"}},             {20107, {"SHOT_PULL", "SHOT_PULL_L"}},
    {20108, {"SHOT_HOOK", "SHOT_HOOK_L"}},           {20109, {"SHOT_SWEEP", "SHOT_SWEEP_L"}},
    {20111, {"SHOT_ONDRIVE", "SHOT_ONDRIVE_L"}},     {20112, {"SHOT_DRIVE", "SHOT_DRIVE_L"}},
};

std::string outcomePicture(const CInningsSummary& s)
{
    const int32_t outcome = s.mi_fields[kSumOutcome];
    const int32_t runs = s.mi_fields[kSumRuns];
    const std::string dir = "graphics/tiles/outcomes/";
    const std::map<int32_t, std::string> byOutcome = {
        {298, "runbye"}, {180, "runnb"}, {181, "runwide"}, {320, "runwb"}, {330, "runwlbw"},
        {345, "runst"},  {400, "runwct"}, {490, "runruno"}, {491, "runruno"}, {492, "runruno"},
    };
    if (byOutcome.count(outcome))
        return dir + byOutcome.at(outcome) + ".bmp";
    if (runs >= 1 && runs <= 6)
        return dir + "RUN" + std::to_string(runs) + ".bmp";
    if (outcome == 0)
        return dir + "RUN0.bmp";
    return "<none>";
}

std::string fmt(const char* format, int a, int b = 0, int c = 0, int d = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

std::string initialsAndSurname(int32_t player)
{
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    return std::string(p.ms_initials) + " " + p.ms_surname;
}

std::string surname(int32_t player)
{
    return db_players[static_cast<size_t>(player)].ms_surname;
}

int countDarkPanels(int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (const CDrawRectItem& r : g_matchDrawLists.shapes())
        n += r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2 && r.isPanel == 1;
    return n;
}

bool hasDarkPanel(int x1, int y1, int x2, int y2)
{
    return countDarkPanels(x1, y1, x2, y2) > 0;
}

}  // namespace

class PlayedRecentBalls : public PlayedMatchPanels {
protected:
    void SetUp() override
    {
        PlayedMatchPanels::SetUp();
        m_savedAustralian = m_application->mb_australianScoreFormat;
        m_application->mb_australianScoreFormat = 0;
    }

    void TearDown() override
    {
        m_application->mb_australianScoreFormat = m_savedAustralian;
        PlayedMatchPanels::TearDown();
    }

    // A twenty-over friendly, watched with commentary, played ball by ball
    // until `stop` says so or the match is over; `afterCall` sees the match
    // after every call.
    template <typename Stop, typename After>
    CMatch* playMatch(Stop stop, After afterCall)
    {
        std::vector<int32_t> clubs = defaultSeniorClubs();
        if (clubs.size() < 4)
            return nullptr;
        return playMatchBetween(clubs[2], clubs[3], stop, afterCall);
    }
    // The same between two given clubs.
    template <typename Stop, typename After>
    CMatch* playMatchBetween(int32_t home, int32_t away, Stop stop, After afterCall)
    {
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        m->setUpFromFixture(600003, 499, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 14, 5, 2013, 0);
        m->selectEleven(home, 2, 0);
        m->selectEleven(away, 2, 0);
        m->prepareMatchStart();
        m->mb_commentary = 1;
        m->mb_viewed = 1;
        db_matches.push_back(m);
        g_watchedMatch = 0;
        g_steppedMatch = 0;
        for (int calls = 0; calls < 5000 && m->mi_state != kStateMatchOver && !stop(*m); ++calls) {
            m->playToNextStop();
            afterCall(*m);
        }
        return m;
    }
    template <typename Stop>
    CMatch* playMatch(Stop stop)
    {
        return playMatch(stop, [](CMatch&) {});
    }

    void drawRecentBallsOf(int innings, int value)
    {
        g_viewedInnings = innings;
        m_infoBar.mi_value = value;
        std::fill(std::begin(g_overGridEvents), std::end(g_overGridEvents), -7);
        g_matchDrawLists.clear();
        drawRecentBalls();
    }

    std::string frontPictureAt(int x, int y) const
    {
        for (const CDrawSpriteItem& item : g_matchDrawLists.frontSprites())
            if (item.x == x && item.y == y)
                for (size_t i = 0; i < m_application->mvp_sprites.size(); ++i)
                    if (m_application->mvp_sprites[i] == item.sprite)
                        return kSpriteListFiles[i];
        return "<none>";
    }

    // One text of a row with its alignment, colour and font.
    static void expectText(int x, int y, int alignment, int colour, int font, const std::string& text)
    {
        const CDrawTextItem* item = textAt(g_matchDrawLists, x, y);
        ASSERT_NE(nullptr, item) << "\"" << text << "\" at " << x << "," << y;
        EXPECT_EQ(text, item->text) << x << "," << y;
        EXPECT_EQ(alignment, item->alignment) << text;
        EXPECT_EQ(colour, item->colour) << text;
        EXPECT_EQ(font, item->font) << text;
    }

    // Row r as the record's kind draws it: every text, box and picture.
    void expectRow(const CMatch& m, const CInningsSummary& s, int r)
    {
        SCOPED_TRACE("row " + std::to_string(r) + " of kind " + std::to_string(s.kind()));
        const int32_t* f = s.mi_fields;
        const int ty = 520 + 40 * r;
        const int top = 508 + 40 * r;
        const int bottom = 546 + 40 * r;
        if (s.kind() == 1) {
            expectText(220, ty, 1, 2, 1, fmt("%d.%d", f[kSumOver], f[kSumBallInOver]));
            expectText(285, ty, 1, 2, 1, surname(f[kSumBowler]));
            expectText(450, ty, 1, 7, 1, "to");
            expectText(485, ty, 1, 2, 1, surname(f[kSumBatsman]));
            const int py = 510 + 40 * r;
            const auto length = kLengthPictures.find(f[kSumLength]);
            EXPECT_EQ(length != kLengthPictures.end() ? length->second : "<none>", frontPictureAt(660, py));
            const auto movement = kMovementPictures.find(f[kSumMovement]);
            EXPECT_EQ(movement != kMovementPictures.end() ? movement->second : "<none>", frontPictureAt(730, py));
            const auto shot = kShotPictures.find(f[kSumShot]);
            const bool left = db_players[static_cast<size_t>(f[kSumBatsman])].mi_battingHand != 0;
            EXPECT_EQ(shot == kShotPictures.end()
                          ? std::string("<none>")
                          : "graphics/tiles/shots/" + (left ? shot->second.second : shot->second.first) + ".bmp",
                      frontPictureAt(810, py))
                << f[kSumShot];
            EXPECT_EQ(outcomePicture(s), frontPictureAt(910, py)) << f[kSumOutcome];
            const int32_t replay = f[kSumBallRecord];
            std::string mark = "<none>";
            if (replay >= 0 && static_cast<size_t>(replay) < m.mvo_ballRecords.size()) {
                const CMatchViewRecord& record = m.mvo_ballRecords[static_cast<size_t>(replay)];
                if (record.isCelebration())
                    mark = "graphics/tiles/outcomes/CEL.bmp";
                else if (record.isChance())
                    mark = "graphics/tiles/outcomes/CHA.bmp";
            }
            EXPECT_EQ(mark, frontPictureAt(912, 512 + 40 * r));
            EXPECT_EQ(replay, g_overGridEvents[r]);
            EXPECT_EQ(1, countDarkPanels(208, top, 967, bottom)) << "the row's own box";
            return;
        }
        EXPECT_EQ(-1, g_overGridEvents[r]);
        if (s.kind() == 3) {
            const int boxes[5][2] = {{208, 333}, {335, 463}, {465, 708}, {710, 885}, {887, 967}};
            for (const auto& b : boxes)
                EXPECT_TRUE(hasDarkPanel(b[0], top, b[1], bottom)) << b[0];
            expectText(220, ty, 1, 7, 1, fmt("End Of Over %d", f[kSnapOver] + 1));
            expectText(401, ty, 3, 7, 1, f[kSnapOverRuns] == 1 ? "1 run" : fmt("%d runs", f[kSnapOverRuns]));
            expectText(950, 513 + 40 * r, 2, 7, 1, fmt("%d/%d", f[kSnapTotal], f[kSnapWickets]));
            const int batsmen[2][6] = {
                {f[kSnapBatsmanA], f[kSnapRunsA], f[kSnapBallsA], f[kSnapFoursA], f[kSnapSixesA], 511 + 40 * r},
                {f[kSnapBatsmanB], f[kSnapRunsB], f[kSnapBallsB], f[kSnapFoursB], f[kSnapSixesB], 526 + 40 * r},
            };
            for (const auto& b : batsmen) {
                expectText(475, b[5], 1, 7, 6, surname(b[0]));
                expectText(570, b[5], 1, 7, 6, fmt("%d (%d)", b[1], b[2]));
                const int fours = b[3], sixes = b[4];
                if (fours > 0 && sixes > 0)
                    expectText(632, b[5], 1, 7, 6, fmt("(%d x 4, %d x 6)", fours, sixes));
                else if (fours > 0)
                    expectText(632, b[5], 1, 7, 6, fmt("(%d x 4)", fours));
                else if (sixes > 0)
                    expectText(632, b[5], 1, 7, 6, fmt("(%d x 6)", sixes));
                else
                    EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 632, b[5])) << "no boundaries, no text";
            }
            expectText(720, 519 + 40 * r, 1, 7, 6, surname(f[kSnapBowler]));
            expectText(825, 519 + 40 * r, 1, 7, 6,
                       fmt("%d-%d-%d-%d", f[kSnapBowlerOvers], f[kSnapBowlerMaidens], f[kSnapBowlerRuns],
                           f[kSnapBowlerWickets]));
            return;
        }
        ASSERT_EQ(2, s.kind());
        switch (f[kSumEventCode]) {
        case 11: {
            EXPECT_TRUE(hasDarkPanel(208, top, 368, bottom));
            EXPECT_TRUE(hasDarkPanel(370, top, 678, bottom));
            EXPECT_TRUE(hasDarkPanel(680, top, 967, bottom));
            expectText(220, ty, 1, 7, 1, initialsAndSurname(f[kSumBatsman]));
            const int32_t howOut = f[kSumWicketHowOut];
            if (howOut == kHowOutRunOut) {
                expectText(380, ty, 1, 7, 1, "Run out");
                for (int x : {520, 740, 800, 845, 960})
                    EXPECT_EQ(nullptr, textAt(g_matchDrawLists, x, ty)) << "a run out row ends at its word";
                return;
            }
            if (howOut == kHowOutCaught)
                expectText(380, ty, 1, 7, 1, "c " + initialsAndSurname(f[kSumWicketFielder]));
            else if (howOut == kHowOutLbw)
                expectText(380, ty, 1, 7, 1, "lbw");
            else if (howOut == kHowOutStumped)
                expectText(380, ty, 1, 7, 1, "st " + initialsAndSurname(f[kSumWicketFielder]));
            else
                EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 380, ty)) << "no word for how-out " << howOut;
            expectText(520, ty, 1, 7, 1, "b " + initialsAndSurname(f[kSumBowler]));
            // The runs stand in the row at the row's size.
            expectText(740, ty, 2, 7, 1, fmt("%d", f[kSumRuns]));
            expectText(800, ty, 1, 7, 1, fmt("%db", f[kSumWicketBalls]));
            expectText(845, ty, 1, 7, 1, fmt("%dm", f[kSumWicketMinutes]));
            expectText(960, ty, 2, 7, 1, fmt("(%dx4, %dx6)", f[kSumWicketFours], f[kSumWicketSixes]));
            return;
        }
        case kIntervalEvent: {
            EXPECT_EQ(2, countDarkPanels(208, top, 967, bottom)) << "its own box over the row's";
            const char* words[4] = {"", "Lunch", "Tea", "Close"};
            ASSERT_GE(f[kSumOver], 1);
            ASSERT_LE(f[kSumOver], 3);
            expectText(593, ty, 3, 7, 3, words[f[kSumOver]]);
            return;
        }
        case kMilestoneEvent:
            EXPECT_EQ(2, countDarkPanels(208, top, 967, bottom)) << "its own box over the row's";
            if (f[kSumMilestoneKind] == 1)
                expectText(593, ty, 3, 7, 3,
                           "That's " + std::to_string(f[kSumRuns]) + " runs for " + surname(f[kSumBatsman]));
            else
                expectText(593, ty, 3, 7, 3,
                           "That's " + std::to_string(f[kSumRuns]) + " wickets for " + surname(f[kSumBowler]));
            return;
        default:
            ADD_FAILURE() << "an event the list does not show: " << f[kSumEventCode];
        }
    }

    bool m_savedAustralian = false;
};

// Every record of a played match, scrolled through four at a time, newest
// first: balls with their pictures and replays, the wickets of every kind
// that fell, milestones and the ends of overs, and the interval and bowling
// milestone records the engine logs for the day loop, each drawn as its kind
// is; and the list's frame and headings.
TEST_F(PlayedRecentBalls, EveryRecordOfAPlayedMatchInItsRow)
{
    // The intervals and a bowling milestone, logged at the ends of the
    // first four overs of the first innings.
    int logged = 0;
    CMatch* m = playMatch([](const CMatch&) { return false; },
                          [&](CMatch& match) {
                              const CInnings& in = match.mc_innings[0];
                              if (logged >= 4 || match.mi_curInnings != 0 || in.mvo_summaries.empty() ||
                                  in.mvo_summaries.back().kind() != 3 || in.mi_legalBalls != 6 * (logged + 1))
                                  return;
                              ++logged;
                              if (logged <= 3)
                                  match.logInningsEvent(kIntervalEvent, logged, 0, 0);
                              else if (logged == 4)
                                  match.logInningsEvent(kMilestoneEvent, 2,
                                                        in.mvo_summaries.back().mi_fields[kSnapBowler], 3);
                          });
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(4, logged);
    ASSERT_EQ(kStateMatchOver, m->mi_state);

    std::set<int32_t> kinds, events, howOuts, milestones;
    bool leftShot = false, rightShot = false;
    for (int innings = 0; innings < 2; ++innings) {
        const std::vector<CInningsSummary>& records = m->mc_innings[innings].mvo_summaries;
        const int n = static_cast<int>(records.size());
        ASSERT_GT(n, 4) << innings;
        for (int value = 0; value <= n - 4; ++value) {
            drawRecentBallsOf(innings, value);
            ASSERT_EQ(0, m_infoBar.mb_disabled);
            ASSERT_EQ(n - 4, m_infoBar.mi_maximum);
            if (value == 0) {
                const char* heads[6] = {"Bowler", "Batsman", "Pitch", "Movement", "Shot", "Outcome"};
                const int xs[6] = {285, 485, 675, 745, 825, 925};
                for (int h = 0; h < 6; ++h)
                    expectText(xs[h], 490, h < 2 ? 1 : 3, 2, 6, heads[h]);
                const int frame[4][4] = {{969, 452, 1019, 695}, {203, 508, 206, 666}, {203, 452, 967, 506},
                                         {203, 670, 967, 695}};
                for (const auto& b : frame)
                    EXPECT_TRUE(hasDarkPanel(b[0], b[1], b[2], b[3])) << b[0] << "," << b[1];
                for (int r = 0; r < 4; ++r)
                    EXPECT_TRUE(hasDarkPanel(208, 508 + 40 * r, 967, 546 + 40 * r)) << "row box " << r;
                EXPECT_EQ(nullptr, findText(g_matchDrawLists, "No balls bowled"));
            }
            for (const CDrawTextItem& item : g_matchDrawLists.texts())
                ASSERT_LT(item.y, 670) << "a fifth row: " << item.text;
            for (const CDrawRectItem& box : g_matchDrawLists.shapes())
                if (box.isPanel == 1) {
                    ASSERT_LE(box.y2, 695) << "a box below the frame at y " << box.y1;
                }
            for (int r = 0; r < 4; ++r) {
                const CInningsSummary& s = records[static_cast<size_t>(n - 1 - value - r)];
                ASSERT_NO_FATAL_FAILURE(expectRow(*m, s, r)) << "record " << n - 1 - value - r;
                kinds.insert(s.kind());
                if (s.kind() == 2)
                    events.insert(s.mi_fields[kSumEventCode]);
                if (s.kind() == 2 && s.mi_fields[kSumEventCode] == 11)
                    howOuts.insert(s.mi_fields[kSumWicketHowOut]);
                if (s.kind() == 2 && s.mi_fields[kSumEventCode] == kMilestoneEvent)
                    milestones.insert(s.mi_fields[kSumMilestoneKind]);
                if (s.kind() == 1 && kShotPictures.count(s.mi_fields[kSumShot])) {
                    const bool left = db_players[static_cast<size_t>(s.mi_fields[kSumBatsman])].mi_battingHand != 0;
                    (left ? leftShot : rightShot) = true;
                }
            }
        }
    }
    EXPECT_EQ(1u, milestones.count(2)) << "the bowling milestone logged";
    EXPECT_EQ((std::set<int32_t>{1, 2, 3}), kinds);
    EXPECT_EQ((std::set<int32_t>{11, kIntervalEvent, kMilestoneEvent}), events);
    EXPECT_FALSE(howOuts.empty()) << "no dismissal to show";
    EXPECT_TRUE(leftShot || rightShot) << "no shot with a picture";

    // A scroll value past the oldest four is pulled back to them.
    const std::vector<CInningsSummary>& records = m->mc_innings[0].mvo_summaries;
    const int n = static_cast<int>(records.size());
    drawRecentBallsOf(0, n + 5);
    EXPECT_EQ(n - 4, m_infoBar.mi_value);
    ASSERT_NO_FATAL_FAILURE(expectRow(*m, records[3], 0));
    ASSERT_NO_FATAL_FAILURE(expectRow(*m, records[0], 3));

    // An innings not started: no rows, the bar off.
    drawRecentBallsOf(2, 0);
    expectText(574, 516, 3, 8, 1, "No balls bowled");
    EXPECT_EQ(1, m_infoBar.mb_disabled);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(-7, g_overGridEvents[r]) << "a row not drawn keeps its cell";
}

// Every over's end of a played match reads the runs the over added to the
// innings total, its wides and no-balls too, and the over's bar counts the
// same runs.
// A stumping's row names the keeper who made it, not the bowler, whose name
// follows after "b". The played match's first wicket is turned into a
// stumping by the fielding side's keeper.
TEST_F(PlayedRecentBalls, AStumpingNamesTheKeeperThenTheBowler)
{
    CMatch* m = playMatch([](const CMatch&) { return false; });
    ASSERT_NE(nullptr, m);
    CInnings& in = m->mc_innings[0];
    std::vector<CInningsSummary>& records = in.mvo_summaries;
    const int n = static_cast<int>(records.size());
    int wicket = -1;
    for (int i = 0; i < n && wicket < 0; ++i)
        if (records[static_cast<size_t>(i)].kind() == 2 && records[static_cast<size_t>(i)].mi_fields[kSumEventCode] == 11)
            wicket = i;
    ASSERT_GE(wicket, 0) << "no wicket in the first innings";
    const CMatchSide& fielding = m->sheetOf(in.mi_fieldingTeam);
    const int32_t keeper = checkPlayerIndex(fielding.mc_players[fielding.getInningsSlotB(0)].mi_player);
    int32_t* f = records[static_cast<size_t>(wicket)].mi_fields;
    ASSERT_NE(keeper, f[kSumBowler]);
    f[kSumWicketHowOut] = kHowOutStumped;
    f[kSumWicketFielder] = keeper;
    const int value = std::min(n - 1 - wicket, n - 4);
    drawRecentBallsOf(0, value);
    const int ty = 520 + 40 * (n - 1 - value - wicket);
    expectText(380, ty, 1, 7, 1, "st " + initialsAndSurname(keeper));
    expectText(520, ty, 1, 7, 1, "b " + initialsAndSurname(f[kSumBowler]));
}

TEST_F(PlayedRecentBalls, AnOversEndCountsItsWidesAndNoBalls)
{
    CMatch* m = playMatch([](const CMatch&) { return false; });
    ASSERT_NE(nullptr, m);
    int oversWithExtras = 0;
    for (int innings = 0; innings < 2; ++innings) {
        const CInnings& in = m->mc_innings[innings];
        const std::vector<CInningsSummary>& records = in.mvo_summaries;
        const int n = static_cast<int>(records.size());
        int32_t before = 0;
        bool extras = false;
        for (int i = 0; i < n; ++i) {
            const int32_t* f = records[static_cast<size_t>(i)].mi_fields;
            if (records[static_cast<size_t>(i)].kind() == 1) {
                const int32_t outcome = f[kSumOutcome];
                extras |= outcome == 180 || outcome == 181 || outcome == 298;
                continue;
            }
            if (records[static_cast<size_t>(i)].kind() != 3)
                continue;
            SCOPED_TRACE("innings " + std::to_string(innings) + ", over " + std::to_string(f[kSnapOver] + 1));
            EXPECT_EQ(f[kSnapTotal] - before, f[kSnapOverRuns]);
            if (static_cast<size_t>(f[kSnapOver]) < in.mvo_overRecords.size()) {
                EXPECT_EQ(f[kSnapTotal] - before, in.mvo_overRecords[static_cast<size_t>(f[kSnapOver])].mi_runs);
            }
            // Scrolled to the over's end, or as near as the list goes.
            const int value = std::min(n - 1 - i, n - 4);
            drawRecentBallsOf(innings, value);
            const int32_t runs = f[kSnapTotal] - before;
            expectText(401, 520 + 40 * (n - 1 - value - i), 3, 7, 1, runs == 1 ? "1 run" : fmt("%d runs", runs));
            if (extras && oversWithExtras == 0) {
                paintPanels("recent_balls_over_with_extras");
            }
            oversWithExtras += extras ? 1 : 0;
            extras = false;
            before = f[kSnapTotal];
        }
    }
    EXPECT_GT(oversWithExtras, 0) << "no over with a wide or a no-ball";
}

// The first balls of a match: with four records or fewer the bar is off and
// the newest record is the top row whatever value the bar kept; the fifth
// turns the bar on.
TEST_F(PlayedRecentBalls, TheFirstBallsFillTheRowsNewestFirst)
{
    CMatch* m = playMatch([](const CMatch& match) { return match.mc_innings[0].mvo_summaries.size() >= 3; });
    ASSERT_NE(nullptr, m);
    const std::vector<CInningsSummary>& records = m->mc_innings[0].mvo_summaries;
    ASSERT_EQ(3u, records.size());
    drawRecentBallsOf(0, 2);
    EXPECT_EQ(1, m_infoBar.mb_disabled);
    for (int r = 0; r < 3; ++r)
        ASSERT_NO_FATAL_FAILURE(expectRow(*m, records[static_cast<size_t>(2 - r)], r));
    EXPECT_EQ(-7, g_overGridEvents[3]) << "a row not drawn keeps its cell";
    EXPECT_EQ(nullptr, findText(g_matchDrawLists, "No balls bowled"));

    while (m->mc_innings[0].mvo_summaries.size() < 5)
        m->playToNextStop();
    const int n = static_cast<int>(records.size());
    drawRecentBallsOf(0, 0);
    EXPECT_EQ(0, m_infoBar.mb_disabled);
    EXPECT_EQ(n - 4, m_infoBar.mi_maximum);
    for (int r = 0; r < 4; ++r)
        ASSERT_NO_FATAL_FAILURE(expectRow(*m, records[static_cast<size_t>(n - 1 - r)], r));
}

// With the Australian option every over's end of a played innings reads
// wickets first.
TEST_F(PlayedRecentBalls, AnOversEndInTheAustralianOrder)
{
    CMatch* m = playMatch([](const CMatch& match) {
        const std::vector<CInningsSummary>& records = match.mc_innings[0].mvo_summaries;
        return match.mc_innings[0].countWicketsFallen() >= 1 && !records.empty() && records.back().kind() == 3;
    });
    ASSERT_NE(nullptr, m);
    const std::vector<CInningsSummary>& records = m->mc_innings[0].mvo_summaries;
    ASSERT_EQ(3, records.back().kind());
    const int32_t* f = records.back().mi_fields;
    ASSERT_GE(f[kSnapWickets], 1);
    m_application->mb_australianScoreFormat = 1;
    drawRecentBallsOf(0, 0);
    expectText(950, 513, 2, 7, 1, fmt("%d/%d", f[kSnapWickets], f[kSnapTotal]));
}

// ---------------------------------------------------------------------------
// The innings card, from a played match

// Both innings of a finished twenty-over match on the card, every row: the
// batting rows in order with their boxes, role icons, names (the captain
// starred), dismissals, runs and balls in the colours of not out, out and
// not batted; the total line; the caption; and the bowlers from the last
// line up, four at a time, each figure in its column.
using PlayedInningsCard = PlayedRecentBalls;

TEST_F(PlayedInningsCard, BothInningsOfAFinishedMatchRowByRow)
{
    CMatch* m = playMatch([](const CMatch&) { return false; });
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    ASSERT_TRUE(isTwentyOverType(m->mi_type));
    g_scorePanelView = SCOREPANEL_CARD;
    auto spriteIndexAt = [this](int x, int y) {
        for (const CDrawSpriteItem& item : g_matchDrawLists.frontSprites())
            if (item.x == x && item.y == y)
                for (size_t i = 0; i < m_application->mvp_sprites.size(); ++i)
                    if (m_application->mvp_sprites[i] == item.sprite)
                        return static_cast<int>(i);
        return -1;
    };
    auto surnameOf = [](int32_t player) { return std::string(db_players[static_cast<size_t>(player)].ms_surname); };
    std::set<int> colours;
    std::set<int32_t> howOuts;
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE("innings " + std::to_string(s));
        const CInnings& in = m->mc_innings[s];
        g_viewedInnings = s;
        m_bowlingBar.mi_value = 0;
        g_matchDrawLists.clear();
        drawPanelInningsCard();

        // Caption: the chase carries its overs and target.
        expectText(230, 155, 1, 2, 2, m->getSideName(in.mi_battingTeam));
        if (s == 1) {
            expectText(560, 150, 1, 6, 4, fmt("From %d overs", m->mc_innings[1].mi_overs));
            expectText(560, 170, 1, 6, 4, fmt("Target: %d", m->mc_innings[1].mi_target));
        } else {
            EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 560, 150));
            EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 560, 170));
        }

        const CMatchSide& side = in.mi_battingTeam == m->mi_team1 ? m->mc_side1 : m->mc_side2;
        const int32_t captain = side.getInningsSlotA(m->mi_curInnings);
        const int32_t keeper = side.getInningsSlotB(s);
        for (int j = 0; j <= 10; ++j) {
            SCOPED_TRACE("batting position " + std::to_string(j));
            const int y = 194 + 20 * j;
            EXPECT_TRUE(hasDarkPanel(203, y, 358, y + 19));
            EXPECT_TRUE(hasDarkPanel(360, y, 598, y + 19));
            EXPECT_TRUE(hasDarkPanel(600, y, 685, y + 19));
            const int32_t lineIndex = in.mi_battingOrder[j];
            const CBattingRecord& line = in.mc_batting[lineIndex];
            const int32_t howOut = line.mi_dismissal;
            howOuts.insert(howOut);
            const int rowColour = howOut == kHowOutNotOut ? 21 : howOut != 0 ? 10 : 2;
            const int ballsColour = howOut == kHowOutNotOut ? 21 : 9;
            colours.insert(rowColour);
            EXPECT_EQ(lineIndex == keeper ? getPlayerRoleIcon(line.mi_player) : getMatchPlayerRoleIcon(line.mi_player),
                      spriteIndexAt(210, y + 2));
            const CPlayer& p = db_players[static_cast<size_t>(line.mi_player)];
            const std::string name = std::string(p.ms_initials) + " " + p.ms_surname;
            expectText(230, y + 2, 1, rowColour, 4, lineIndex == captain ? name + " *" : name);
            const std::string bowler = surnameOf(in.mc_bowling[line.mi_bowlerLine].mi_player);
            std::string dismissal;
            switch (howOut) {
            case kHowOutNotOut: dismissal = "Not Out"; break;
            case kHowOutBowled: dismissal = "b " + bowler; break;
            case kHowOutLbw: dismissal = "lbw b " + bowler; break;
            case kHowOutStumped: dismissal = "st " + surnameOf(line.mi_fielder) + " b " + bowler; break;
            case kHowOutCaught:
                dismissal = in.mc_bowling[line.mi_bowlerLine].mi_player == line.mi_fielder
                                ? "c & b " + bowler
                                : "c " + surnameOf(line.mi_fielder) + " b " + bowler;
                break;
            case kHowOutRunOut: dismissal = "run out"; break;
            default: break;
            }
            expectText(380, y + 2, 1, rowColour, 7, dismissal);
            if (howOut == 0) {
                EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 630, y + 2)) << "no runs before the innings";
                EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 677, y + 2));
            } else {
                expectText(630, y + 2, 2, rowColour, 1, std::to_string(line.getRuns()));
                expectText(677, y + 2, 2, ballsColour, 6, "(" + std::to_string(line.getBallsFaced()) + ")");
            }
        }

        // The total line.
        const int32_t total = in.getTotal();
        const int32_t wickets = in.countWicketsFallen();
        if (wickets >= 10)
            expectText(605, 422, 1, 2, 1, std::to_string(total));
        else
            expectText(605, 422, 1, 2, 1, fmt("%d for %d", total, wickets));
        const int32_t balls = in.mi_legalBalls;
        const int32_t extras = in.mi_extras[0] + in.mi_extras[1] + in.mi_extras[2] + in.mi_extras[3];
        expectText(230, 422, 1, 2, 1,
                   balls % 6 != 0 ? fmt("Total (after %d.%d overs, %d extras)", balls / 6, balls % 6, extras)
                                  : fmt("Total (after %d overs, %d extras)", balls / 6, extras));

        // The bowlers from line 10 up, four rows from each scroll value.
        std::vector<int> bowled;
        for (int k = 10; k >= 0; --k)
            if (in.mc_bowling[k].mi_balls > 0)
                bowled.push_back(k);
        ASSERT_FALSE(bowled.empty());
        expectText(710, 140, 1, 2, 6, std::string(m->getSideShortName(in.mi_fieldingTeam)) + " BOWLING");
        for (int skip = 0; skip <= static_cast<int>(bowled.size()) - 4; ++skip) {
            m_bowlingBar.mi_value = skip;
            std::fill(std::begin(g_bowlingRowLines), std::end(g_bowlingRowLines), -5);
            g_matchDrawLists.clear();
            drawPanelInningsCard();
            for (int r = 0; r < 4; ++r) {
                SCOPED_TRACE("bowling row " + std::to_string(r) + " from " + std::to_string(skip));
                const int k = bowled[static_cast<size_t>(skip + r)];
                const CBowlingRecord& line = in.mc_bowling[k];
                const int y = 168 + 25 * r;
                EXPECT_EQ(k, g_bowlingRowLines[r]);
                EXPECT_EQ(getMatchPlayerRoleIcon(line.mi_player), spriteIndexAt(690, y));
                const int colour = k == m->mi_bowler ? 7 : 2;
                const CDrawTextItem* name = textAt(g_matchDrawLists, 710, y);
                ASSERT_NE(nullptr, name);
                EXPECT_NE(std::string::npos, name->text.find(surnameOf(line.mi_player).substr(0, 3))) << name->text;
                EXPECT_EQ(colour, name->colour);
                EXPECT_EQ(4, name->font);
                expectText(845, y, 2, colour, 4,
                           line.mi_balls % 6 ? fmt("%d.%d", line.mi_balls / 6, line.mi_balls % 6)
                                             : fmt("%d", line.mi_balls / 6));
                expectText(890, y, 2, colour, 4, std::to_string(line.mi_runs));
                expectText(935, y, 2, colour, 4, std::to_string(line.mi_wickets));
                expectText(980, y, 2, colour, 4, std::to_string(line.mi_dots));
            }
            EXPECT_EQ(-5, g_bowlingRowLines[4]);
            EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 845, 268)) << "a fifth bowling row";
        }
    }
    EXPECT_EQ(1u, colours.count(10)) << "no batsman out";
    EXPECT_EQ(1u, colours.count(21)) << "no batsman not out";
}

// The replay board of every ball of a played match, before and after the
// ball: after it, each text reads the ball's own record; before it, the
// score, the overs and the batsmen's figures are those the board showed
// after the ball before it.
TEST_F(PlayedMatchPanels, TheReplayBoardOfEveryBallBeforeAndAfter)
{
    CMatch* m = playIntoTheChase(true, true);
    ASSERT_NE(nullptr, m);
    const uint8_t savedFlag = g_viewFlag211;
    const uint8_t savedShown = g_hudMessageShown;
    g_hudMessageShown = 0;
    struct Board {
        std::map<std::pair<int, int>, CHudItem> texts;
        std::string at(int x, int y) const
        {
            const auto it = texts.find({x, y});
            return it == texts.end() ? std::string("<none>") : std::string(it->second.ms_text);
        }
    };
    auto board = [](const CMatchViewRecord& r, uint8_t after) {
        g_viewFlag211 = after;
        Board b;
        for (const CHudItem& item : buildAnimationHudFor(r))
            if (item.mi_kind == kHudText && item.mi_x >= 814)
                b.texts[{item.mi_x, item.mi_y}] = item;
        return b;
    };
    auto name = [](int32_t id) {
        const CPlayer& p = db_players[static_cast<size_t>(id)];
        return std::string(p.ms_initials) + " " + p.ms_surname;
    };
    auto figures = [](int32_t a, int32_t b, const char* format) {
        char text[64];
        std::snprintf(text, sizeof text, format, a, b);
        return std::string(text);
    };
    const std::vector<CMatchViewRecord>& records = m->mvo_ballRecords;
    ASSERT_GT(records.size(), 20u);
    // Each text of the board: place, alignment, colour and font.
    const struct {
        int x, y, alignment, colour, font;
    } places[] = {
        {822, 14, 1, 4, 1},  {1012, 14, 2, 2, 1}, {822, 42, 1, 2, 1},  {1012, 42, 2, 2, 1}, {822, 66, 1, 2, 1},
        {1012, 66, 2, 2, 1}, {1012, 88, 2, 6, 6}, {822, 114, 1, 6, 1}, {1012, 114, 2, 6, 1},
    };
    int compared = 0;
    int notes[2] = {0, 0};
    for (size_t i = 0; i < records.size(); ++i) {
        const CMatchViewRecord& r = records[i];
        SCOPED_TRACE("ball record " + std::to_string(i));
        const Board after = board(r, 1);
        for (const auto& p : places) {
            const auto it = after.texts.find({p.x, p.y});
            ASSERT_NE(after.texts.end(), it) << p.x << "," << p.y;
            EXPECT_EQ(p.alignment, it->second.mi_alignment) << p.x << "," << p.y;
            EXPECT_EQ(p.colour, it->second.mi_colour) << p.x << "," << p.y;
            EXPECT_EQ(p.font, it->second.mi_font) << p.x << "," << p.y;
        }
        const bool legal = r.mi_outcome != 180 && r.mi_outcome != 181;
        const int32_t balls = r.mi_overNumber * 6 + std::max(0, r.mi_ballInOver - 1) + (legal ? 1 : 0);
        EXPECT_EQ(sideShortName(r.mi_battingTeam), after.at(822, 14));
        EXPECT_EQ(figures(r.mi_total, r.mi_wickets, "%d/%d"), after.at(1012, 14));
        EXPECT_EQ(figures(balls / 6, balls % 6, "%d.%d overs"), after.at(1012, 88));
        EXPECT_EQ(name(r.mi_bowler), after.at(822, 114));
        EXPECT_EQ(figures(r.mi_bowlerWickets, r.mi_bowlerRuns, "%d/%d"), after.at(1012, 114));
        const int32_t rows[2] = {r.mi_batsman1, r.mi_batsman2};
        for (int k = 0; k < 2; ++k) {
            const bool striker = rows[k] == r.mi_striker;
            EXPECT_EQ(name(rows[k]) + (striker ? "*" : ""), after.at(822, 42 + 24 * k));
            EXPECT_EQ(striker ? figures(r.mi_strikerRuns, r.mi_strikerBalls, "%d (%d)")
                              : figures(r.mi_nonStrikerRuns, r.mi_nonStrikerBalls, "%d (%d)"),
                      after.at(1012, 42 + 24 * k));
        }

        // The note under the board: the chase or the partnership.
        auto expectNote = [&](int y, int colour, const std::string& text) {
            const auto it = after.texts.find({919, y});
            ASSERT_NE(after.texts.end(), it) << text;
            EXPECT_EQ(text, it->second.ms_text);
            EXPECT_EQ(3, it->second.mi_alignment) << text;
            EXPECT_EQ(colour, it->second.mi_colour) << text;
            EXPECT_EQ(6, it->second.mi_font) << text;
        };
        const int32_t v1 = r.mi_noteValue1, v2 = r.mi_noteValue2;
        const std::string runsWord = v1 == 1 ? " run" : " runs";
        const std::string ballsWord = v2 == 1 ? " ball" : " balls";
        if (r.mi_note == 401) {
            ++notes[0];
            expectNote(165, 2, v2 == -2 ? std::to_string(v1) + runsWord + " to win"
                                        : std::to_string(v1) + runsWord + " to win from " + std::to_string(v2) +
                                              ballsWord);
        } else if (r.mi_note == 402) {
            ++notes[1];
            expectNote(157, 4, "Current Partnership");
            expectNote(175, 2, std::to_string(v1) + runsWord + " from " + std::to_string(v2) + ballsWord);
        } else {
            EXPECT_EQ(0u, after.texts.count({919, 165}));
            EXPECT_EQ(0u, after.texts.count({919, 175}));
        }

        // Before the ball the note takes the ball back: its runs (a wide's or
        // no-ball's extra one too) and, when legal, the ball itself.
        if (r.mi_note == 401 || r.mi_note == 402) {
            const Board early = board(r, 0);
            const int32_t ballRuns = r.mi_runs + (legal ? 0 : 1);
            const bool chase = r.mi_note == 401;
            const int32_t runs = chase ? v1 + ballRuns : v1 - ballRuns;
            const int32_t count = v2 == -2 ? -2 : chase ? v2 + (legal ? 1 : 0) : v2 - (legal ? 1 : 0);
            const std::string words = std::to_string(runs) + (runs == 1 ? " run" : " runs");
            const std::string ballsText = std::to_string(count) + (count == 1 ? " ball" : " balls");
            if (chase)
                EXPECT_EQ(count == -2 ? words + " to win" : words + " to win from " + ballsText, early.at(919, 165));
            else
                EXPECT_EQ(words + " from " + ballsText, early.at(919, 175));
        }

        // Before the ball: what the previous ball of the innings left.
        if (i == 0 || records[i - 1].mi_innings != r.mi_innings)
            continue;
        const CMatchViewRecord& previous = records[i - 1];
        const Board before = board(r, 0);
        const Board last = board(previous, 1);
        EXPECT_EQ(last.at(1012, 14), before.at(1012, 14)) << "the score";
        if (r.mi_note == 401 && previous.mi_note == 401) {
            EXPECT_EQ(last.at(919, 165), before.at(919, 165)) << "the chase";
        }
        if (r.mi_note == 402 && previous.mi_note == 402 && !(previous.mi_outcome >= 300 && previous.mi_outcome <= 600)) {
            EXPECT_EQ(last.at(919, 175), before.at(919, 175)) << "the partnership";
        }
        if (r.mi_overNumber == previous.mi_overNumber || r.mi_ballInOver <= 1) {
            EXPECT_EQ(last.at(1012, 88), before.at(1012, 88)) << "the overs";
        }
        if (r.mi_bowler == previous.mi_bowler) {
            EXPECT_EQ(last.at(1012, 114), before.at(1012, 114)) << "the bowler";
        }
        // Batsmen at the crease for both balls keep their figures.
        for (int k = 0; k < 2; ++k) {
            const int32_t id = rows[k];
            for (int j = 0; j < 2; ++j)
                if ((j == 0 ? previous.mi_batsman1 : previous.mi_batsman2) == id &&
                    !(previous.mi_outcome >= 300 && previous.mi_outcome <= 600)) {
                    EXPECT_EQ(last.at(1012, 42 + 24 * j), before.at(1012, 42 + 24 * k)) << name(id);
                }
        }
        ++compared;
    }
    g_viewFlag211 = savedFlag;
    g_hudMessageShown = savedShown;
    EXPECT_GT(compared, 20);
    EXPECT_GT(notes[0] + notes[1], 0) << "no note under the board";
}

// ---------------------------------------------------------------------------
// Recent Overs, from the summary records the engine writes

namespace {

std::string ordinalOf(int n)
{
    const char* suffix = "th";
    if (n % 100 < 10 || n % 100 > 19) {
        if (n % 10 == 1)
            suffix = "st";
        else if (n % 10 == 2)
            suffix = "nd";
        else if (n % 10 == 3)
            suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

}  // namespace

using PlayedRecentOvers = PlayedRecentBalls;

// Every over of both innings of a played match, scrolled through four at a
// time, newest first: its ordinal, bowler and runs (the extras of wides,
// no-balls and byes included), each ball's tile left to right in the order
// bowled from column 1, the cell table, the replay marks and the hover frame
// of a cell with a replay.
TEST_F(PlayedRecentOvers, EveryOverOfAPlayedMatchInItsRow)
{
    CMatch* m = playMatch([](const CMatch&) { return false; });
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    const int keptCell[2] = {g_overGridCell[0], g_overGridCell[1]};
    int framed = 0;
    bool extrasCounted = false;
    for (int innings = 0; innings < 2; ++innings) {
        SCOPED_TRACE("innings " + std::to_string(innings));
        // The innings' balls by over, oldest first.
        std::vector<std::vector<const CInningsSummary*>> overs;
        for (const CInningsSummary& s : m->mc_innings[innings].mvo_summaries) {
            if (s.kind() != 1)
                continue;
            const size_t over = static_cast<size_t>(s.mi_fields[kSumOver]);
            if (overs.size() <= over)
                overs.resize(over + 1);
            overs[over].push_back(&s);
        }
        if (overs.size() < 5)
            continue;   // too short an innings to scroll
        const int latest = static_cast<int>(overs.size()) - 1;
        g_viewedInnings = innings;
        for (int value = 0; value <= latest - 3; ++value) {
            SCOPED_TRACE("scrolled " + std::to_string(value));
            m_infoBar.mi_value = value;
            g_overGridCell[0] = 1 + value % 6;
            g_overGridCell[1] = value % 4;
            std::fill(std::begin(g_overGridEvents), std::end(g_overGridEvents), -7);
            g_matchDrawLists.clear();
            drawRecentOvers();
            ASSERT_EQ(0, m_infoBar.mb_disabled);
            ASSERT_EQ(latest - 3, m_infoBar.mi_maximum);
            ASSERT_EQ(value, m_infoBar.mi_value);
            if (value == 0) {
                expectText(215, 490, 1, 2, 6, "Over");
                expectText(280, 490, 1, 2, 6, "Bowler");
                expectText(920, 490, 3, 2, 6, "Runs");
                const int frame[4][4] = {{969, 452, 1019, 695}, {203, 508, 206, 666}, {203, 452, 967, 506},
                                         {203, 670, 967, 695}};
                for (const auto& b : frame)
                    EXPECT_TRUE(hasDarkPanel(b[0], b[1], b[2], b[3])) << b[0] << "," << b[1];
            }
            for (const CDrawTextItem& item : g_matchDrawLists.texts())
                ASSERT_LT(item.y, 670) << "a fifth row: " << item.text;
            for (int r = 0; r < 4; ++r) {
                const int over = latest - value - r;
                const std::vector<const CInningsSummary*>& balls = overs[static_cast<size_t>(over)];
                SCOPED_TRACE("row " + std::to_string(r) + ", over " + std::to_string(over));
                EXPECT_TRUE(hasDarkPanel(208, 508 + 40 * r, 270, 546 + 40 * r));
                EXPECT_TRUE(hasDarkPanel(272, 508 + 40 * r, 890, 546 + 40 * r));
                EXPECT_TRUE(hasDarkPanel(892, 508 + 40 * r, 967, 546 + 40 * r));
                int runs = 0;
                for (const CInningsSummary* s : balls) {
                    const int32_t outcome = s->mi_fields[kSumOutcome];
                    const bool extra = outcome == 180 || outcome == 181 || outcome == 298;
                    runs += s->mi_fields[kSumRuns] + (extra ? 1 : 0);
                    extrasCounted |= extra;
                }
                const int y = 516 + 40 * r;
                expectText(215, y, 1, 2, 1, ordinalOf(over + 1));
                expectText(280, y, 1, 2, 1, surname(balls.back()->mi_fields[kSumBowler]));
                expectText(920, y, 3, 2, 1, std::to_string(runs));
                EXPECT_EQ(-1, g_overGridEvents[r]) << "column 0 stays empty";
                for (size_t b = 0; b < balls.size(); ++b) {
                    const int c = static_cast<int>(b) + 1;
                    const CInningsSummary& s = *balls[b];
                    EXPECT_EQ(outcomePicture(s), frontPictureAt(452 + 40 * c, 512 + 40 * r)) << "column " << c;
                    const int32_t replay = s.mi_fields[kSumBallRecord];
                    if (c < 10) {
                        EXPECT_EQ(replay, g_overGridEvents[c * 4 + r]) << "column " << c;
                    }
                    std::string mark = "<none>";
                    if (replay >= 0) {
                        const CMatchViewRecord& record = m->mvo_ballRecords[static_cast<size_t>(replay)];
                        if (record.isCelebration())
                            mark = "graphics/tiles/outcomes/CEL.bmp";
                        else if (record.isChance())
                            mark = "graphics/tiles/outcomes/CHA.bmp";
                    }
                    EXPECT_EQ(mark, frontPictureAt(454 + 40 * c, 514 + 40 * r)) << "column " << c;
                    const bool hovered = g_overGridCell[0] == c && g_overGridCell[1] == r && replay != -1;
                    const CDrawRectItem* frame = filledRectAt(g_matchDrawLists, 449 + 40 * c, 508 + 40 * r, 7);
                    EXPECT_EQ(hovered, frame != nullptr) << "column " << c;
                    if (frame) {
                        EXPECT_EQ(487 + 40 * c, frame->x2);
                        EXPECT_EQ(546 + 40 * r, frame->y2);
                        ++framed;
                    }
                }
                for (int c = static_cast<int>(balls.size()) + 1; c < 10; ++c)
                    EXPECT_EQ(-1, g_overGridEvents[c * 4 + r]) << "an empty cell, column " << c;
            }
        }
    }
    EXPECT_GT(framed, 0);

    // A value past the oldest four overs is pulled down; an innings not
    // begun has no rows and every cell empty.
    g_overGridCell[0] = keptCell[0];
    g_overGridCell[1] = keptCell[1];
    g_viewedInnings = 0;
    m_infoBar.mi_value = 1000;
    g_matchDrawLists.clear();
    drawRecentOvers();
    EXPECT_EQ(m_infoBar.mi_maximum, m_infoBar.mi_value);
    g_viewedInnings = 2;
    std::fill(std::begin(g_overGridEvents), std::end(g_overGridEvents), -7);
    g_matchDrawLists.clear();
    drawRecentOvers();
    expectText(574, 516, 3, 8, 1, "No balls bowled");
    EXPECT_EQ(1, m_infoBar.mb_disabled);
    for (int32_t cell : g_overGridEvents)
        EXPECT_EQ(-1, cell);
}

// The fifth over leaves the bar off and shows the fifth to the second over;
// the first ball of the sixth turns it on with a maximum of 2.
TEST_F(PlayedRecentOvers, TheSixthOverTurnsTheBarOn)
{
    auto inOver = [](int over) {
        return [over](const CMatch& match) {
            const std::vector<CInningsSummary>& records = match.mc_innings[0].mvo_summaries;
            return !records.empty() && records.back().kind() == 1 && records.back().mi_fields[kSumOver] == over;
        };
    };
    CMatch* m = playMatch(inOver(4));
    ASSERT_NE(nullptr, m);
    g_viewedInnings = 0;
    m_infoBar.mi_value = 2;
    g_matchDrawLists.clear();
    drawRecentOvers();
    EXPECT_EQ(1, m_infoBar.mb_disabled);
    const char* rows[4] = {"5th", "4th", "3rd", "2nd"};
    for (int r = 0; r < 4; ++r)
        expectText(215, 516 + 40 * r, 1, 2, 1, rows[r]);
    while (!inOver(5)(*m))
        m->playToNextStop();
    g_matchDrawLists.clear();
    drawRecentOvers();
    EXPECT_EQ(0, m_infoBar.mb_disabled);
    EXPECT_EQ(2, m_infoBar.mi_maximum);
    expectText(215, 516, 1, 2, 1, "4th");
}

// ---------------------------------------------------------------------------
// The partnership views, from a match the engine plays

using PlayedPartnerships = PlayedRecentBalls;

// The Current Partnership view after every ball of a played match, as the
// innings stands: the pair's runs and balls, each batsman's whole innings
// and his share, the striker's name highlighted; and at the end the table
// of both innings, every partnership with its fall, runs, overs, minutes,
// rate and the two batsmen's shares.
TEST_F(PlayedPartnerships, EveryBallsPairAndBothInningsTables)
{
    int checked = 0, strikerB = 0;
    auto fullName = [](int32_t id) {
        const CPlayer& p = db_players[static_cast<size_t>(id)];
        return std::string(p.ms_firstName) + " " + p.ms_surname;
    };
    auto checkCurrent = [&](const CMatch& m) {
        if (m.mi_state == kStateMatchOver || m.mi_curInnings < 0 || m.mi_curInnings > 1)
            return;
        const CInnings& in = m.mc_innings[m.mi_curInnings];
        const int32_t wickets = in.countWicketsFallen();
        if (wickets >= 10 || in.mi_legalBalls == 0)
            return;
        const CPartnership& p = in.mc_partnerships[wickets];
        g_matchDrawLists.clear();
        m_infoBar.show();
        drawCurrentPartnership();
        EXPECT_FALSE(m_infoBar.mb_visible);
        SCOPED_TRACE("innings " + std::to_string(m.mi_curInnings) + " ball " + std::to_string(in.mi_legalBalls));
        expectText(611, 500, 3, 4, 4, "Current Partnership");
        expectText(611, 565, 3, 2, 1,
                   counted(p.getRuns(), "run") + " from " + counted(p.mi_ballsA + p.mi_ballsB, "ball"));
        const struct {
            int x;
            int32_t player, runs, balls;
        } columns[2] = {{341, p.mi_batsmanA, p.mi_runsA, p.mi_ballsA}, {881, p.mi_batsmanB, p.mi_runsB, p.mi_ballsB}};
        for (const auto& c : columns) {
            int32_t q = -1;
            for (int32_t position : {m.mi_batsmanA, m.mi_batsmanB})
                if (in.mc_batting[in.mi_battingOrder[position]].mi_player == c.player)
                    q = position;
            ASSERT_GE(q, 0) << "the pair is at the crease";
            const CBattingRecord& line = in.mc_batting[in.mi_battingOrder[q]];
            expectText(c.x, 500, 3, q == m.mi_striker ? 7 : 2, 1, fullName(c.player));
            strikerB += c.x == 881 && q == m.mi_striker;
            expectText(c.x, 535, 3, 4, 4, "Overall");
            expectText(c.x, 555, 3, 2, 1, counted(line.getRuns(), "run"));
            expectText(c.x, 575, 3, 2, 1, counted(line.getBallsFaced(), "ball"));
            expectText(c.x, 620, 3, 4, 4, "Contribution");
            expectText(c.x, 640, 3, 2, 1, counted(c.runs, "run"));
            expectText(c.x, 660, 3, 2, 1, counted(c.balls, "ball"));
        }
        ++checked;
    };
    CMatch* m = playMatch([](const CMatch&) { return false; }, checkCurrent);
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    EXPECT_GT(checked, 20);
    EXPECT_GT(strikerB, 0);

    int ended = 0;
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE("innings " + std::to_string(s));
        const CInnings& in = m->mc_innings[s];
        g_viewedInnings = s;
        g_matchDrawLists.clear();
        drawPartnershipTable();
        const char* heads[6] = {"Wkt", "Fell", "Runs", "Ovs", "Mins", "RPO"};
        for (int h = 0; h < 6; ++h)
            expectText(250 + 65 * h, 490, 2, 4, 1, heads[h]);
        expectText(600, 490, 1, 4, 1, "Batsmen");
        const int rows = std::min(in.countWicketsFallen() + 1, 10);
        for (int i = 0; i < rows; ++i) {
            const CPartnership& p = in.mc_partnerships[i];
            const int y = 510 + 20 * i;
            const int32_t balls = p.mi_ballsA + p.mi_ballsB;
            const int32_t runs = p.mi_runsA + p.mi_runsB + p.mi_extras;
            expectText(250, y, 2, 2, 1, std::to_string(i + 1));
            if (p.mi_state == kPartnershipEnded) {
                expectText(315, y, 2, 2, 1, fmt("%d/%d", p.mi_totalAtFall, p.mi_wicket));
                EXPECT_EQ(i + 1, p.mi_wicket);
                ++ended;
            } else {
                expectText(315, y, 2, 2, 1, "-");
            }
            expectText(380, y, 2, 2, 1, std::to_string(runs));
            expectText(445, y, 2, 2, 1, fmt("%d.%d", balls / 6, balls % 6));
            expectText(510, y, 2, 2, 1, std::to_string(p.mi_seconds / 60));
            char rate[16];
            std::snprintf(rate, sizeof rate, "%2.1f", runRateOf(runs, balls));
            expectText(575, y, 2, 2, 1, balls < 1 ? std::string("-") : std::string(rate));
            expectText(600, y, 1, 2, 1,
                       initialsAndSurname(p.mi_batsmanA) + " (" + std::to_string(p.mi_runsA) + ") / " +
                           initialsAndSurname(p.mi_batsmanB) + " (" + std::to_string(p.mi_runsB) + ")");
        }
        EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 250, 510 + 20 * rows)) << "a row past the wickets";
    }
    EXPECT_GE(ended, 1);
}

// ---------------------------------------------------------------------------
// The scoreboard, from a match the engine plays

using PlayedScoreboard = PlayedRecentBalls;

// The scoreboard after every ball of a played match: the side and its
// score, both batsmen (the surname in the large font when it fits the cell,
// measured in our font, else initials and surname in the small one; the runs,
// the balls, the striker's icon on his row only), the bowler of the over
// with his figures, the run rate, the over line and, in the chase, the
// required rate.
TEST_F(PlayedScoreboard, AfterEveryBallOfAPlayedMatch)
{
    int checked = 0, chase = 0;
    auto spriteIndexAt = [this](int x, int y) {
        int found = -1, count = 0;
        for (const CDrawSpriteItem& item : g_matchDrawLists.frontSprites())
            if (item.x == x && item.y == y)
                for (size_t i = 0; i < m_application->mvp_sprites.size(); ++i)
                    if (m_application->mvp_sprites[i] == item.sprite) {
                        found = static_cast<int>(i);
                        ++count;
                    }
        return count > 1 ? -2 : found;
    };
    auto check = [&](const CMatch& m) {
        if (m.mi_state == kStateMatchOver || m.mi_curInnings < 0 || m.mi_curInnings > 1)
            return;
        const CInnings& in = m.mc_innings[m.mi_curInnings];
        if (in.mi_legalBalls == 0)
            return;
        SCOPED_TRACE("innings " + std::to_string(m.mi_curInnings) + " ball " + std::to_string(in.mi_legalBalls));
        g_matchDrawLists.clear();
        drawScoreboard();
        const int32_t positions[2] = {m.mi_batsmanA, m.mi_batsmanB};
        const int tops[2] = {205, 235}, rights[2] = {618, 568};
        for (int k = 0; k < 2; ++k) {
            const CBattingRecord& line = in.mc_batting[in.mi_battingOrder[positions[k]]];
            const CPlayer& p = db_players[static_cast<size_t>(line.mi_player)];
            const int t = tops[k];
            const bool big = drawListTextWidth(8, p.ms_surname) <= rights[k] - 402;
            const CDrawTextItem* name = textAt(g_matchDrawLists, 402, big ? t - 2 : t + 10);
            ASSERT_NE(nullptr, name) << p.ms_surname;
            EXPECT_EQ(big ? std::string(p.ms_surname) : std::string(p.ms_initials) + " " + p.ms_surname, name->text);
            EXPECT_EQ(big ? 8 : 1, name->font);
            EXPECT_EQ(rights[k], name->right);
            EXPECT_LE(boxOf(*name).right, rights[k]) << name->text;
            EXPECT_EQ(t + 28, name->bottom);
            EXPECT_EQ(2, name->colour);
            expectText(651, t - 2, 2, 2, 8, std::to_string(line.getRuns()));
            expectText(676, t + 5, 1, 6, 1, counted(line.getBallsFaced(), "ball"));
            EXPECT_EQ(positions[k] == m.mi_striker ? 35 : -1, spriteIndexAt(376, t + 5)) << "row " << k;
        }
        EXPECT_EQ(34, spriteIndexAt(376, 287));
        const CBowlingRecord& bowler = in.mc_bowling[m.mi_bowler];
        const bool bigBowler = drawListTextWidth(8, surname(bowler.mi_player)) <= 568 - 402;
        const CDrawTextItem* bowlerName = textAt(g_matchDrawLists, 402, bigBowler ? 280 : 292);
        ASSERT_NE(nullptr, bowlerName);
        if (bigBowler) {
            EXPECT_EQ(surname(bowler.mi_player), bowlerName->text);
        }
        EXPECT_EQ(568, bowlerName->right);
        EXPECT_EQ(308, bowlerName->bottom);
        EXPECT_EQ(bigBowler ? 8 : 1, bowlerName->font);
        EXPECT_LE(boxOf(*bowlerName).right, 568) << bowlerName->text;
        if (bowler.mi_runs < 100)
            expectText(651, 280, 2, 2, 8, fmt("%d/%d", bowler.mi_wickets, bowler.mi_runs));
        else
            expectText(651, 287, 2, 2, 1, fmt("%d/%d", bowler.mi_wickets, bowler.mi_runs));
        expectText(676, 287, 1, 6, 1, fmt("%d.%d overs", bowler.mi_balls / 6, bowler.mi_balls % 6));
        expectText(429, 148, 1, 2, 8, m.getSideShortName(in.mi_battingTeam));
        const int32_t total = in.getTotal(), wickets = in.countWicketsFallen();
        expectText(681, 148, 1, 2, 8, wickets >= 10 ? std::to_string(total) : fmt("%d/%d", total, wickets));
        const int32_t done = in.mi_legalBalls / 6;
        if (in.countWicketsFallen() >= 10 || in.mi_legalBalls >= 6 * in.mi_overs)
            expectText(377, 318, 1, 6, 1,
                       in.mi_legalBalls % 6 == 0 ? fmt("Overs %d/%d", done, in.mi_overs)
                                                 : fmt("Overs %d.%d/%d", done, in.mi_legalBalls % 6, in.mi_overs));
        else
            expectText(377, 318, 1, 6, 1, fmt("Over %d/%d", done + 1, std::max(in.mi_overs, done)));
        // The required rate stands while the chase goes on; once it is over
        // (the target reached, all out or the overs bowled) it goes.
        const bool chaseOver = in.getTotal() >= in.mi_target || in.countWicketsFallen() >= 10 ||
                               in.mi_legalBalls >= 6 * in.mi_overs;
        if (m.mi_curInnings == 1 && chaseOver) {
            EXPECT_EQ(nullptr, findText(g_matchDrawLists, "R.R. Req"));
        } else if (m.mi_curInnings == 1) {
            ++chase;
            expectText(489, 318, 1, 6, 1, "R.R. Req");
            char rate[16];
            std::snprintf(rate, sizeof rate, "%2.2f", std::max(0.0f, m.getRequiredRunRate()));
            expectText(559, 318, 1, 6, 1, rate);
        } else {
            EXPECT_EQ(nullptr, findText(g_matchDrawLists, "R.R. Req"));
        }
        EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 399, 318)) << "no partnership line in a limited-overs match";

        // The conditions: the white ball's age, the pitch's bounce (two
        // points up in a twenty-over match) and its turn.
        const int32_t age = m.mi_ballAge;
        expectText(391, 358, 1, 2, 6, "Ball Age: " + std::to_string(age));
        // The weather word of the day right of the ball's age.
        const CDrawTextItem* weather = nullptr;
        for (const CDrawTextItem& item : g_matchDrawLists.texts())
            if (item.text.rfind("Weather: ", 0) == 0)
                weather = &item;
        ASSERT_NE(nullptr, weather);
        EXPECT_EQ(581, weather->x) << weather->text;
        EXPECT_EQ(358, weather->y) << weather->text;
        EXPECT_EQ(1, weather->alignment);
        EXPECT_EQ(2, weather->colour);
        EXPECT_EQ(6, weather->font);
        const int weatherPicture = spriteIndexAt(711, 348);
        EXPECT_TRUE(weatherPicture >= 105 && weatherPicture <= 113) << weatherPicture;
        expectText(495, 353, 3, 7, 1, std::to_string(age));
        EXPECT_EQ(age <= 9 ? 175 : age <= 19 ? 176 : age <= 34 ? 177 : 178, spriteIndexAt(481, 348)) << age;
        const float bounce = m.mc_conditions.mf_bounce + 2.0f;
        const int bouncePictures[10] = {123, 123, 124, 125, 126, 127, 236, 237, 238, 239};
        EXPECT_EQ(bouncePictures[std::clamp(static_cast<int>(bounce), 0, 9)], spriteIndexAt(481, 388)) << bounce;
        const float turn = m.mc_conditions.mf_turn;
        EXPECT_EQ(turn < 2.0f ? 128 : turn < 4.0f ? 129 : turn < 6.0f ? 130 : turn < 8.0f ? 131 : 132,
                  spriteIndexAt(711, 388))
            << turn;
        expectText(391, 398, 1, 2, 6, "Pitch Condition:");
        expectText(641, 398, 1, 2, 6, "Spin Info:");
        ++checked;
    };
    CMatch* m = playMatch([](const CMatch&) { return false; }, check);
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    EXPECT_GT(checked, 20);
    EXPECT_GT(chase, 0);
}

// The multi-day scoreboard's partnership line, on the partnerships of a match
// the engine plays (every match is played as a twenty-over one, so each
// ball's board is drawn as a five-day match's): in place of the over line,
// the partnership of the two batsmen at the crease, from the first ball
// through the wickets that fall.
TEST_F(PlayedScoreboard, TheMultiDayPartnershipIsTheOneAtTheCrease)
{
    int checked = 0, afterWicket = 0;
    auto check = [&](CMatch& m) {
        if (m.mi_state == kStateMatchOver || m.mi_curInnings < 0 || m.mi_curInnings > 1)
            return;
        const CInnings& in = m.mc_innings[m.mi_curInnings];
        const int32_t wickets = in.countWicketsFallen();
        if (in.mi_legalBalls == 0 || wickets >= 10)
            return;
        SCOPED_TRACE("innings " + std::to_string(m.mi_curInnings) + " ball " + std::to_string(in.mi_legalBalls) +
                     ", " + std::to_string(wickets) + " down");
        const int32_t played = m.mi_type;
        m.mi_type = kMatchTest;
        g_matchDrawLists.clear();
        drawScoreboard();
        m.mi_type = played;
        const CPartnership& current = in.mc_partnerships[wickets];
        expectText(399, 318, 1, 6, 1, fmt("Partnership: %d", current.getRuns()));
        EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 389, 318)) << "no over line in a multi-day match";
        if (wickets > 0 && current.getRuns() != in.mc_partnerships[wickets - 1].getRuns())
            ++afterWicket;
        ++checked;
    };
    CMatch* m = playMatch([](const CMatch&) { return false; }, check);
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    EXPECT_GT(checked, 20);
    EXPECT_GT(afterWicket, 5) << "the stands after the first wickets";
}

// The batting panel after every ball of a played match, for the side batting
// first and for the side chasing: each batsman's name (on strike in yellow),
// hand, runs and energy bar from his own entry, and against each bowler in
// operation his aggression bar and word and his confidence boxes, moved left
// for the second batsman of side 2; the current bowler's figures.
TEST_F(PlayedScoreboard, BattingPanelAfterEveryBall)
{
    int checked = 0, side2 = 0, lit = 0;
    auto filledAt = [](int x1, int y1, int x2, int y2) {
        int colour = -1;
        for (const CDrawRectItem& r : g_matchDrawLists.shapes())
            if (r.isPanel == 0 && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2)
                colour = r.colour;
        return colour;
    };
    auto check = [&](const CMatch& m) {
        if (m.mi_state == kStateMatchOver || m.mi_curInnings < 0 || m.mi_curInnings > 1)
            return;
        const CInnings& in = m.mc_innings[m.mi_curInnings];
        if (in.mi_legalBalls == 0 || in.countWicketsFallen() >= 10)
            return;
        SCOPED_TRACE("innings " + std::to_string(m.mi_curInnings) + " ball " + std::to_string(in.mi_legalBalls));
        g_matchDrawLists.clear();
        drawBattingPanel();
        const bool side1Bats = in.mi_battingTeam == m.mi_team1;
        const CMatchSide& batting = side1Bats ? m.mc_side1 : m.mc_side2;
        const CMatchSide& fielding = side1Bats ? m.mc_side2 : m.mc_side1;
        side2 += !side1Bats;
        for (int which = 1; which <= 2; ++which) {
            const int d = which == 1 ? 0 : 204;
            const int32_t position = which == 1 ? m.mi_batsmanA : m.mi_batsmanB;
            const int32_t slot = in.mi_battingOrder[position];
            const CBattingRecord& line = in.mc_batting[slot];
            const CPlayer& p = db_players[static_cast<size_t>(line.mi_player)];
            expectText(10, 109 + d, 1, position == m.mi_striker ? 7 : 2, 1,
                       which == 1 ? std::string(p.getFullName()) : std::string(p.ms_initials) + " " + p.ms_surname);
            expectText(82, 132 + d, 3, 2, 6, p.mi_battingHand == 0 ? "RHB" : p.mi_battingHand == 1 ? "LHB" : " ");
            expectText(175, 128 + d, 2, 2, 8, std::to_string(line.getRuns()));
            expectText(110, 160 + d, 1, 2, 6, "Fit");
            expectText(10, 278 + d, 1, 2, 6, "Lock agg");
            const CMatchPlayer& entry = batting.mc_players[slot];
            const int start = static_cast<int>(entry.mf_startFitness / 2.0f);
            const int energy = static_cast<int>(entry.mf_stamina / 2.0f);
            const int colour = which == 1 ? (energy > 34 ? 18 : energy > 22 ? 14 : 11)
                                          : (energy > 35 ? 18 : energy > 22 ? 22 : 14);
            // The track, the start bar, then the energy bar over them.
            std::vector<std::array<int, 2>> bars;
            for (const CDrawRectItem& r : g_matchDrawLists.shapes())
                if (r.isPanel == 0 && r.x1 == 125 && r.y1 == 163 + d && r.y2 == 168 + d)
                    bars.push_back({r.x2, r.colour});
            EXPECT_EQ((std::vector<std::array<int, 2>>{{175, 5}, {125 + start, 12}, {125 + energy, colour}}), bars)
                << "energy " << energy << " of " << start;
            const int shift = which == 2 && !side1Bats ? 10 : 0;
            const int32_t bowlers[2] = {m.mi_endBowler1, m.mi_endBowler2};
            for (int k = 0; k < 2; ++k) {
                const int e = 40 * k;
                const int32_t b = bowlers[k];
                const float a = entry.mf_opponentValue[b];
                const float c = entry.mf_settled[b];
                expectText(10, 191 + d + e, 1, 2, 6,
                           "vs " + std::string(db_players[static_cast<size_t>(fielding.mc_players[b].mi_player)].ms_surname));
                // The marker, the navy track, then the aggression over it.
                std::vector<std::array<int, 3>> bar;
                for (const CDrawRectItem& r : g_matchDrawLists.shapes())
                    if (r.isPanel == 0 && r.y1 == 214 + d + e && r.y2 == 224 + d + e)
                        bar.push_back({r.x1, r.x2, r.colour});
                EXPECT_EQ((std::vector<std::array<int, 3>>{{43, 45, 15}, {45, 145, 16}, {45, 45 + static_cast<int>(a), 15}}),
                          bar)
                    << "aggression " << a;
                expectText(95, 212 + d + e, 3, 2, 3, aggressionWord(a));
                expectText(135 - shift, 193 + d + e, 2, 2, 6, "Conf");
                for (int box = 0; box < 5; ++box) {
                    const int x = 140 + 10 * box - shift;
                    const bool on = c >= static_cast<float>(2 * box);
                    lit += on && box > 0;
                    EXPECT_EQ(on ? 18 : 22, filledAt(x, 193 + d + e, x + 5, 203 + d + e)) << "box " << box;
                }
            }
        }
        const CBowlingRecord& bowler = in.mc_bowling[m.mi_bowler];
        expectText(10, 507, 1, 7, 6, "Current Bowler");
        expectText(175, 546, 2, 2, 8, fmt("%d/%d", bowler.mi_wickets, bowler.mi_runs));
        expectText(175, 581, 2, 2, 6, db_players[static_cast<size_t>(bowler.mi_player)].getBowlingTypeCode());
        ++checked;
    };
    CMatch* m = playMatch([](const CMatch&) { return false; }, check);
    ASSERT_NE(nullptr, m);
    EXPECT_GT(checked, 20);
    EXPECT_GT(side2, 0);
}

// The bowling panel after every ball of a played match: the bowler of the
// over with his innings and spell figures, his type and names, his energy
// bar from his own entry, and his plans to both batsmen, each with its place
// in the plan table and its name.
TEST_F(PlayedScoreboard, BowlingPanelAfterEveryBall)
{
    int checked = 0;
    uint8_t keptAllowed[4];
    std::copy(std::begin(g_planAllowed), std::end(g_planAllowed), keptAllowed);
    std::fill(std::begin(g_planAllowed), std::end(g_planAllowed), 1);
    auto check = [&](const CMatch& m) {
        if (m.mi_state == kStateMatchOver || m.mi_curInnings < 0 || m.mi_curInnings > 1)
            return;
        const CInnings& in = m.mc_innings[m.mi_curInnings];
        if (in.mi_legalBalls == 0 || in.countWicketsFallen() >= 10)
            return;
        SCOPED_TRACE("innings " + std::to_string(m.mi_curInnings) + " ball " + std::to_string(in.mi_legalBalls));
        selectFormatTables(m.mi_type);
        g_matchDrawLists.clear();
        drawBowlingPanel();
        const CBowlingRecord& b = in.mc_bowling[m.mi_bowler];
        expectText(10, 220, 1, 2, 1,
                   "Innings: " + fmt("%d.%d", b.mi_balls / 6, b.mi_balls % 6) + " - " +
                       fmt("%d - %d - %d", b.mi_maidens, b.mi_runs, b.mi_wickets));
        expectText(10, 240, 1, 2, 1,
                   "Spell: " + fmt("%d.%d", b.mi_spellBalls / 6, b.mi_spellBalls % 6) + " - " +
                       fmt("%d - %d - %d", b.mi_spellMaidens, b.mi_spellRuns, b.mi_spellWickets));
        const CPlayer& p = db_players[static_cast<size_t>(b.mi_player)];
        expectText(10, 200, 1, 2, 1, p.getBowlingTypeText());
        expectText(75, 128, 1, 2, 1, p.ms_firstName);
        expectText(75, 148, 1, 2, 1, p.ms_surname);
        const bool side1Fields = in.mi_fieldingTeam == m.mi_team1;
        const CMatchPlayer& entry = (side1Fields ? m.mc_side1 : m.mc_side2).mc_players[m.mi_bowler];
        const int start = static_cast<int>(std::min(entry.mf_startFitness, 100.0f));
        const int energy = static_cast<int>(std::min(entry.mf_stamina, 100.0f));
        auto filledColour = [](int x1, int y1, int x2, int y2) {
            for (const CDrawRectItem& r : g_matchDrawLists.shapes())
                if (r.isPanel == 0 && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2)
                    return r.colour;
            return -1;
        };
        EXPECT_EQ(5, filledColour(68, 172, 172, 182));
        EXPECT_EQ(12, filledColour(69, 173, 71 + start, 181));
        EXPECT_EQ(energy > 70 ? 18 : energy > 45 ? 11 : 14, filledColour(70, 174, 70 + energy, 180))
            << "energy " << energy;
        const int planClass = p.mi_bowlingType == 5 ? 1 : p.mi_bowlingType == 6 ? 2 : 0;
        const std::vector<CBowlPlan>& table = *g_curBowlPlans[planClass];
        const int32_t positions[2] = {m.mi_batsmanA, m.mi_batsmanB};
        for (int k = 0; k < 2; ++k) {
            const int32_t plan = entry.mi_bowlPlans[positions[k]];
            expectText(175, 291 + 40 * k, 3, 2, 6, fmt("%d/%d", plan + 1, static_cast<int>(table.size())));
            const CBowlPlan& chosen = table[static_cast<size_t>(plan)];
            const CDrawTextItem* name = planNameLine(k);
            ASSERT_NE(nullptr, name);
            EXPECT_TRUE(showsPlanName(name->text, chosen.ms_name)) << name->text;
            EXPECT_EQ(chosen.mb_userPlan == 1 ? 7 : 2, name->colour) << name->text;
            const CDrawTextItem* to = textAt(g_matchDrawLists, 10, 291 + 40 * k);
            ASSERT_NE(nullptr, to);
            EXPECT_EQ(0u, to->text.rfind("Bowl plan to ", 0)) << to->text;
        }
        ++checked;
    };
    CMatch* m = playMatch([](const CMatch&) { return false; }, check);
    std::copy(std::begin(keptAllowed), std::end(keptAllowed), g_planAllowed);
    ASSERT_NE(nullptr, m);
    EXPECT_GT(checked, 20);
}

// The batting panel after every ball of a match between the two clubs with
// the widest surnames, both sides batting: each "vs" line, measured in our
// font, ends a space clear of its "Conf", its surname whole where it fits
// and cut only where it must be.
TEST_F(PlayedScoreboard, TheBowlersSurnameKeepsClearOfConf)
{
    const auto [home, away] = clubsWithTheWidestSurnames();
    ASSERT_GE(home, 1000);
    const int space = drawListTextWidth(6, " ");
    int rows = 0;
    int cut = 0;
    auto check = [&](const CMatch& m) {
        if (m.mi_state == kStateMatchOver || m.mi_curInnings < 0 || m.mi_curInnings > 1)
            return;
        g_matchDrawLists.clear();
        drawBattingPanel();
        const CInnings& in = m.mc_innings[m.mi_curInnings];
        const CMatchSide& fielding = in.mi_fieldingTeam == m.mi_team1 ? m.mc_side1 : m.mc_side2;
        const int32_t bowlers[2] = {m.mi_endBowler1, m.mi_endBowler2};
        for (int d : {0, 204})
            for (int e : {0, 40}) {
                const int32_t slot = bowlers[e / 40];
                const CDrawTextItem* vs = textAt(g_matchDrawLists, 10, 191 + d + e);
                const CDrawTextItem* conf = nullptr;
                for (const CDrawTextItem& item : g_matchDrawLists.texts())
                    if (item.text == "Conf" && item.y == 193 + d + e)
                        conf = &item;
                if (slot < 0 || slot > 10 || vs == nullptr || conf == nullptr)
                    continue;
                SCOPED_TRACE(vs->text);
                ++rows;
                const int confLeft = conf->x - drawListTextWidth(6, "Conf");
                EXPECT_LE(10 + drawListTextWidth(6, vs->text) + space, confLeft);
                const std::string surname = db_players[static_cast<size_t>(fielding.mc_players[slot].mi_player)].ms_surname;
                if (vs->text != "vs " + surname) {
                    ++cut;
                    ASSERT_GE(vs->text.size(), 6u);
                    EXPECT_EQ("...", vs->text.substr(vs->text.size() - 3));
                    EXPECT_EQ(0u, ("vs " + surname).rfind(vs->text.substr(0, vs->text.size() - 3), 0));
                }
            }
    };
    ASSERT_NE(nullptr, playMatchBetween(home, away, [](const CMatch&) { return false; }, check));
    EXPECT_GT(rows, 200);
    EXPECT_GT(cut, 0) << "a surname too wide for its line";
}

// Every wicket row of a match between the two clubs with the widest
// surnames, measured in our font: the batsman inside his box, the catcher's
// or keeper's words before the bowler's with a space between, and the
// bowler's inside the dismissal box (x 370 to 678).
TEST_F(PlayedRecentBalls, AWicketRowKeepsItsNamesApartAndInTheirBoxes)
{
    const auto [home, away] = clubsWithTheWidestSurnames();
    ASSERT_GE(home, 1000);
    CMatch* m = playMatchBetween(home, away, [](const CMatch&) { return false; }, [](CMatch&) {});
    ASSERT_NE(nullptr, m);
    const int space = drawListTextWidth(1, " ");
    const auto right = [](const CDrawTextItem& item) { return item.x + drawListTextWidth(item.font, item.text); };
    // The first catcher, his bowler and the batsman out take the widest
    // initials and surname of the whole world, as the widest row shows them.
    size_t widest = 0;
    for (size_t p = 1; p < db_players.size(); ++p)
        if (drawListTextWidth(1, std::string(db_players[p].ms_initials) + " " + db_players[p].ms_surname) >
            drawListTextWidth(1, std::string(db_players[widest].ms_initials) + " " + db_players[widest].ms_surname))
            widest = p;
    std::vector<std::pair<size_t, CPlayer>> kept;
    for (int innings = 0; innings < 2 && kept.empty(); ++innings)
        for (const CInningsSummary& record : m->mc_innings[innings].mvo_summaries) {
            const int32_t* f = record.mi_fields;
            if (record.kind() != 2 || f[kSumEventCode] != 11 || f[kSumWicketHowOut] != kHowOutCaught ||
                f[kSumWicketFielder] == f[kSumBowler])
                continue;
            for (const int32_t who : {f[kSumWicketFielder], f[kSumBowler], f[kSumBatsman]}) {
                CPlayer& p = db_players[static_cast<size_t>(who)];
                kept.emplace_back(static_cast<size_t>(who), p);
                std::memcpy(p.ms_initials, db_players[widest].ms_initials, sizeof p.ms_initials);
                std::memcpy(p.ms_surname, db_players[widest].ms_surname, sizeof p.ms_surname);
            }
            break;
        }
    ASSERT_FALSE(kept.empty()) << "a catch in the match";
    int wickets = 0;
    int pushed = 0;
    for (int innings = 0; innings < 2; ++innings) {
        const std::vector<CInningsSummary>& records = m->mc_innings[innings].mvo_summaries;
        for (size_t i = 0; i < records.size(); ++i) {
            const int32_t* f = records[i].mi_fields;
            if (records[i].kind() != 2 || f[kSumEventCode] != 11)
                continue;
            SCOPED_TRACE(testing::Message() << "innings " << innings << " record " << i);
            drawRecentBallsOf(innings, static_cast<int>(records.size()) - 1 - static_cast<int>(i));
            ++wickets;
            const CDrawTextItem* batsman = textAt(g_matchDrawLists, 220, 520);
            ASSERT_NE(nullptr, batsman);
            EXPECT_LE(right(*batsman), 368 - 3) << batsman->text;
            if (f[kSumWicketHowOut] == kHowOutRunOut)
                continue;
            const CDrawTextItem* fielder = textAt(g_matchDrawLists, 380, 520);
            const CDrawTextItem* bowler = nullptr;
            for (const CDrawTextItem& item : g_matchDrawLists.texts())
                if (item.y == 520 && item.text.rfind("b ", 0) == 0)
                    bowler = &item;
            ASSERT_NE(nullptr, bowler);
            const std::string bowlerSurname = db_players[static_cast<size_t>(f[kSumBowler])].ms_surname;
            EXPECT_NE(std::string::npos, bowler->text.find(bowlerSurname.substr(0, 3))) << bowler->text;
            EXPECT_LE(right(*bowler), 678 - 3) << bowler->text;
            if (fielder != nullptr && fielder != bowler) {
                EXPECT_GE(bowler->x, right(*fielder) + space) << fielder->text << "|" << bowler->text;
                pushed += bowler->x > 520 ? 1 : 0;
            }
        }
    }
    for (const auto& [index, player] : kept)
        db_players[index] = player;
    EXPECT_GT(wickets, 5);
    EXPECT_GT(pushed, 0) << "a catcher whose name runs past the bowler's place";
}

// The Cumulative chart of a twenty-over match played to its end: its overs
// axis along the foot, numbered as the scorecard's Cumulative page numbers
// its own: every second over from 0 at the axis's start to 20 at its end,
// each under its tick, the title below them.
TEST_F(PlayedScoreboard, TheCumulativeChartsOversAxis)
{
    CMatch* m = playMatch([](const CMatch&) { return false; });
    ASSERT_NE(nullptr, m);
    const int keptView = matchview_currentview;
    matchview_currentview = INFOVIEW_CUMULATIVE;
    CDrawList graph;
    buildMatchGraphs(graph);
    matchview_currentview = keptView;
    bool axis = false;
    for (const CDrawRectItem& r : graph.shapes())
        axis |= r.kind == kDrawLineKind && r.x1 == 249 && r.y1 == 666 && r.x2 == 999 && r.y2 == 666 && r.colour == 2;
    EXPECT_TRUE(axis);
    std::vector<std::pair<int, std::string>> labels;
    for (const CDrawTextItem& item : graph.texts())
        if (item.y == 668)
            labels.emplace_back(item.x, item.text);
    std::sort(labels.begin(), labels.end());
    // Over k at 250 + k x 749 / 20.
    const std::vector<std::pair<int, std::string>> expected = {
        {250, "0"},  {324, "2"},  {399, "4"},  {474, "6"},  {549, "8"}, {624, "10"},
        {699, "12"}, {774, "14"}, {849, "16"}, {924, "18"}, {999, "20"}};
    EXPECT_EQ(expected, labels);
    for (const auto& [x, text] : expected) {
        bool tick = false;
        for (const CDrawRectItem& r : graph.shapes())
            tick |= r.kind == kDrawLineKind && r.x1 == x && r.x2 == x && r.y1 == 666 && r.y2 == 670;
        EXPECT_TRUE(tick) << "over " << text;
    }
    const CDrawTextItem* title = findText(graph, "Overs");
    ASSERT_NE(nullptr, title);
    EXPECT_EQ(624, title->x);
    EXPECT_GT(title->y, 668);
    expectNoTextsCross(graph, "cumulative");
}

// Long surnames on the scoreboard, measured in our font: one of ten letters
// that fits its cell in the large font stays in it beside the other names;
// one too wide even for that gives initials and surname in the small font,
// inside the cell, and so does a bowler's.
TEST_F(PlayedScoreboard, LongSurnamesKeepToTheirCells)
{
    CMatch* m = playMatch([](const CMatch& match) { return match.mc_innings[0].mi_legalBalls >= 8; });
    ASSERT_NE(nullptr, m);
    const CInnings& in = m->mc_innings[0];
    const CBattingRecord* first = panels::lineAtPosition(in, m->mi_batsmanA);
    const CBattingRecord* second = panels::lineAtPosition(in, m->mi_batsmanB);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    CPlayer& a = db_players[static_cast<size_t>(first->mi_player)];
    CPlayer& b = db_players[static_cast<size_t>(second->mi_player)];
    CPlayer& bowler = db_players[static_cast<size_t>(in.mc_bowling[m->mi_bowler].mi_player)];
    std::snprintf(a.ms_surname, sizeof a.ms_surname, "%s", "Jayasuriya");
    std::snprintf(b.ms_initials, sizeof b.ms_initials, "%s", "WU");
    std::snprintf(b.ms_surname, sizeof b.ms_surname, "%s", "Wickremasinghearach");
    std::snprintf(bowler.ms_surname, sizeof bowler.ms_surname, "%s", "Muralitharanpathira");
    ASSERT_LE(drawListTextWidth(8, a.ms_surname), 618 - 402) << "a long surname that fits the large font";
    ASSERT_GT(drawListTextWidth(8, b.ms_surname), 568 - 402) << "a surname too wide for the large font";
    ASSERT_GT(drawListTextWidth(8, bowler.ms_surname), 568 - 402);

    g_matchDrawLists.clear();
    drawScoreboard();
    const CDrawTextItem* big = textAt(g_matchDrawLists, 402, 203);
    ASSERT_NE(nullptr, big);
    EXPECT_EQ("Jayasuriya", big->text);
    EXPECT_EQ(8, big->font);
    // Initials and surname, or the surname alone, cut only when it must be.
    const CPlayer* const small[2] = {&b, &bowler};
    const int ys[2] = {245, 292};
    for (int k = 0; k < 2; ++k) {
        const CDrawTextItem* item = textAt(g_matchDrawLists, 402, ys[k]);
        ASSERT_NE(nullptr, item) << small[k]->ms_surname;
        EXPECT_EQ(1, item->font) << item->text;
        EXPECT_LE(boxOf(*item).right, 568) << item->text;
        const std::string shown = item->text.substr(0, item->text.find("..."));
        const std::string full = std::string(small[k]->ms_initials) + " " + small[k]->ms_surname;
        EXPECT_TRUE(full.rfind(shown, 0) == 0 || std::string(small[k]->ms_surname).rfind(shown, 0) == 0)
            << item->text;
        EXPECT_GE(shown.size(), 8u) << "the name is drawn: " << item->text;
    }
}


// A chase faster than 12 an over, played by seed until a friendly's chase
// ends so (seed 1 chases 270 at 13.73): on the match screen's run-rate worm and Cumulative chart, each
// innings' last point lies inside its plot, below the information list's box
// (y 460 to 490) and inside the axes, the worm's at the height of the
// chase's rate on its scale rather than flat along a cap. The charts are
// painted under the closed list box to be looked at.
TEST_F(PlayedMatchPanels, AFastChaseEndsInsideTheGraphsPlots)
{
    // The default world's friendlies are chased at 9 an over at most: every
    // batsman here strokes and attacks at his best against bowling at its
    // worst.
    for (CPlayer& p : db_players) {
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = 99;
        p.mi_aggression = 99;
        p.mi_bowlSkill = p.mi_movement = p.mi_consistency = p.mi_variation = 1;
    }
    CMatch* m = nullptr;
    for (unsigned seed = 1; seed <= 100 && m == nullptr; ++seed) {
        seedRandom(seed);
        CMatch* played = playIntoTheChase();
        ASSERT_NE(nullptr, played);
        for (int calls = 0; calls < 5000 && played->mi_state != kStateMatchOver; ++calls)
            played->playToNextStop();
        const CInnings& chase = played->mc_innings[1];
        if (played->mi_curInnings == 1 && chase.mi_legalBalls >= 30 &&
            chase.getTotal() * 6 > 12 * chase.mi_legalBalls) {
            m = played;
        } else {
            db_matches.pop_back();
            delete played;
        }
    }
    ASSERT_NE(nullptr, m) << "no seed from 1 to 100 plays a chase above 12 an over";
    const CInnings& chase = m->mc_innings[1];
    const float chaseRate = static_cast<float>(chase.getTotal()) * 6.0f / static_cast<float>(chase.mi_legalBalls);
    std::printf("[ fast chase ] %d from %d balls, %.2f an over\n", chase.getTotal(), chase.mi_legalBalls,
                static_cast<double>(chaseRate));

    const char* keep = std::getenv("KESTROVE_PANELS_BMP_DIR");
    const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "pictures";
    fs::create_directories(pictures);
    const int keptView = matchview_currentview;
    for (int view : {INFOVIEW_WORM, INFOVIEW_CUMULATIVE}) {
        SCOPED_TRACE(view == INFOVIEW_WORM ? "worm" : "cumulative");
        matchview_currentview = view;
        CDrawList graph;
        buildMatchGraphs(graph);
        // The plot: right of the value axis, above the overs axis, up to the
        // value axis's top.
        const int axisX = view == INFOVIEW_WORM ? 329 : 249;
        const int axisY = view == INFOVIEW_WORM ? 661 : 666;
        const int rightX = view == INFOVIEW_WORM ? 930 : 999;
        int plotTop = 1000;
        for (const CDrawRectItem& r : graph.shapes())
            if (r.kind == kDrawLineKind && r.x1 == axisX && r.x2 == axisX)
                plotTop = std::min({plotTop, r.y1, r.y2});
        EXPECT_GT(plotTop, 490) << "the plot's top lies under the list box";
        for (int k = 0; k <= 1; ++k) {
            SCOPED_TRACE(k);
            int lastX = -1, lastY = -1;
            for (const CDrawRectItem& r : graph.shapes())
                if (r.kind == kDrawLineKind && r.colour == (k == 0 ? 11 : 16)) {
                    lastX = std::max(r.x1, r.x2);
                    lastY = r.y2 - 2;
                }
            EXPECT_GT(lastX, axisX);
            EXPECT_LE(lastX, rightX);
            EXPECT_GE(lastY, plotTop);
            EXPECT_LT(lastY, axisY);
        }
        // The chase's worm ends at its rate on the scale its top label names:
        // higher than 12 an over, so above where the 12 stands.
        const CDrawTextItem* top = topScaleLabel(graph, axisX);
        ASSERT_NE(nullptr, top);
        if (view == INFOVIEW_WORM) {
            const float scaleTop = static_cast<float>(std::atoi(top->text.c_str()));
            EXPECT_GE(scaleTop, chaseRate);
            int lastY = -1;
            for (const CDrawRectItem& r : graph.shapes())
                if (r.kind == kDrawLineKind && r.colour == 16)
                    lastY = r.y2 - 2;
            EXPECT_EQ(659 - static_cast<int>(chaseRate * 159.0f / scaleTop), lastY);
            EXPECT_LT(lastY, 659 - static_cast<int>(12.0f * 159.0f / scaleTop));
        }
        // Painted as the screen shows it: the graph under the closed list.
        clearScreen();
        graph.render();
        CDropDownListBox list;
        list.setRect(461, 460, 300, 30);
        list.setCaption(view == INFOVIEW_WORM ? "Run Rate Worm" : "Cumulative Score Chart");
        list.draw();
        const std::string file =
            (pictures / (view == INFOVIEW_WORM ? "fast_chase_worm.bmp" : "fast_chase_cumulative.bmp")).string();
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
    }
    matchview_currentview = keptView;
}

// The match screen's worms of a played match in its chase, both innings with
// wides or no-balls: each ends at its innings' last legal ball, the run-rate
// worm at the innings' rate (every run of the total over its legal balls),
// the runs worm at its total, on the scale its top label names.
TEST_F(PlayedMatchPanels, TheMatchScreensWormsEndAtTheInningsScoreAndRate)
{
    CMatch* m = playIntoTheChase();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(1, m->mi_curInnings);
    const int keptView = matchview_currentview;
    const int32_t d = std::max({m->mc_innings[0].mi_legalBalls, m->mc_innings[1].mi_legalBalls, 120});
    for (int view : {INFOVIEW_WORM, INFOVIEW_CUMULATIVE}) {
        matchview_currentview = view;
        CDrawList graph;
        buildMatchGraphs(graph);
        const CDrawTextItem* top = topScaleLabel(graph, view == INFOVIEW_WORM ? 329 : 249);
        ASSERT_NE(nullptr, top);
        const float scaleTop = static_cast<float>(std::atoi(top->text.c_str()));
        for (int k = 0; k <= 1; ++k) {
            const CInnings& in = m->mc_innings[k];
            ASSERT_GT(in.mi_extras[2] + in.mi_extras[3], 0) << "innings " << k << " has no extras";
            const int colour = k == 0 ? 11 : 16;
            int lastX = -1, lastY = -1;
            for (const CDrawRectItem& r : graph.shapes())
                if (r.kind == kDrawLineKind && r.colour == colour) {
                    lastX = r.x2;
                    lastY = r.y2;
                }
            const int32_t n = in.mi_legalBalls;
            if (view == INFOVIEW_WORM) {
                const float rate = static_cast<float>(in.getTotal()) * 6.0f / static_cast<float>(n);
                EXPECT_EQ(330 + (n - 1) * 600 / d, lastX) << "worm, innings " << k;
                EXPECT_EQ(659 - static_cast<int>(rate * 159.0f / scaleTop) + 2, lastY) << "worm, innings " << k;
            } else {
                EXPECT_EQ(250 + static_cast<int>(static_cast<float>(n) * (749.0f / 120.0f)), lastX)
                    << "runs, innings " << k;
                EXPECT_EQ(664 - static_cast<int>(static_cast<float>(in.getTotal()) * 164.0f / scaleTop) + 2, lastY)
                    << "runs, innings " << k;
            }
        }
    }
    matchview_currentview = keptView;
}
