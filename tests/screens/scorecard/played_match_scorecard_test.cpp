// The scorecard screen on a match the engine really played: a seeded
// twenty-over friendly of the default world, archived as the day's end
// archives it, opened by its index. Every page is rendered headless into
// BMP pictures (kept in $KESTROVE_SCORECARD_BMP_DIR when that is set), and
// the saved web page is loaded in headless chromium when it is installed.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "data/default_world_fixture.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "app/startup.h"
#include "gui/buttons.h"
#include "gui/lists.h"
#include "gui/sprite.h"
#include "world/cricket.h"
#include "data/date.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "gui/shell_fixture.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "people/clubs_table.h"
#include "platform/random.h"
#include "screens/scorecard/browser_dom.h"
#include "screens/scorecard/scorecard_screen.h"

namespace fs = std::filesystem;

namespace {

std::string scoreOf(const CInnings& in)
{
    const int32_t wickets = in.countWicketsFallen();
    return wickets >= 10 ? std::to_string(in.getTotal())
                         : std::to_string(in.getTotal()) + "/" + std::to_string(wickets);
}

bool hasText(const std::string& text)
{
    for (const CDrawTextItem& item : g_scorecardDrawList.texts())
        if (item.text == text)
            return true;
    return false;
}

} // namespace

class PlayedScorecard : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_world.load(11));
    }

    void TearDown() override
    {
        g_scorecardMatch = nullptr;
        g_scorecardDrawList.clear();
        g_popupMessages.clear();
        m_world.unload();
        ShellTest::TearDown();
    }

    CMatch* playFriendly()
    {
        std::vector<int32_t> clubs = defaultSeniorClubs();
        if (clubs.size() < 2)
            return nullptr;
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        m->setUpFromFixture(600001, 499, getTeam(getTeamIndex(clubs[0])).mi_homeGround, clubs[0], clubs[1], 14, 5,
                            2013, 0);
        m->selectEleven(clubs[0], 2, 0);
        m->selectEleven(clubs[1], 2, 0);
        m->prepareMatchStart();
        db_matches.push_back(m);
        g_steppedMatch = 0;
        for (int calls = 0; m->mi_state != kStateMatchOver && calls < 5000; ++calls)
            m->playToNextStop();
        db_matches.clear();
        db_archivedMatches.push_back(m);
        return m;
    }

    TestWorld m_world;
    CCricket& m_game = m_world.game;
};

TEST_F(PlayedScorecard, EveryPageOfAPlayedMatchAndItsWebPage)
{
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    registerScreen(scorecardScreenRecord(), m_application->mvo_screens);
    openScorecardByIndex(0, 1);
    ASSERT_EQ(m, g_scorecardMatch);
    EXPECT_EQ(kScorecardScreen, m_application->mi_screenId);

    const char* keep = std::getenv("KESTROVE_SCORECARD_BMP_DIR");
    const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "pictures";
    fs::create_directories(pictures);
    struct Page {
        int page;
        int view;
        const char* name;
    };
    const Page pages[] = {{10, 111, "summary"},       {11, 111, "innings1_batting"}, {11, 112, "innings1_partnerships"},
                          {11, 113, "innings1_bowling"}, {11, 116, "innings1_ball_by_ball"}, {12, 111, "innings2_batting"},
                          {15, 111, "notes"},          {23, 111, "over_by_over"},     {24, 111, "run_rate"},
                          {25, 111, "cumulative"}};
    for (const Page& p : pages) {
        g_scorecardPage = p.page;
        g_scorecardView = p.view;
        scorecardScreen_draw();
        clearScreen();
        g_scorecardDrawList.render();
        const int lit = litPixels(160, 150, 1024, 700);
        EXPECT_GT(lit, 2000) << p.name << " draws almost nothing";
        const std::string file = (pictures / (std::string(p.name) + ".bmp")).string();
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
        if (p.page == 10) {
            EXPECT_TRUE(hasText(scoreOf(m->mc_innings[0]))) << scoreOf(m->mc_innings[0]);
            EXPECT_TRUE(hasText(scoreOf(m->mc_innings[1]))) << scoreOf(m->mc_innings[1]);
        }
        if (p.page == 11 && p.view == 111) {
            EXPECT_TRUE(hasText(std::to_string(m->mc_innings[0].getTotal())));
        }
    }

    // The web page: saved, then read back by the browser with the totals.
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", m_world.folder());
    ASSERT_TRUE(saveScorecardAsWebPage());
    const std::string message = g_popupMessages.back().ms_text;
    const std::string path = message.substr(std::string("Scorecard saved to: ").size());
    ASSERT_TRUE(fs::is_regular_file(path)) << path;

    const std::string chromium = browser::chromium();
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed; the browser half is skipped";
    const std::string dom = browser::dumpDom(chromium, path, m_world.folder());
    ASSERT_FALSE(dom.empty()) << "chromium printed nothing";
    const std::vector<int> totals = browser::inningsTotals(dom);
    ASSERT_EQ(2u, totals.size());
    EXPECT_EQ(m->mc_innings[0].getTotal(), totals[0]);
    EXPECT_EQ(m->mc_innings[1].getTotal(), totals[1]);
}

// The screen itself with the game's pictures and skin: every page reached by
// clicks through the update, painted by the overlay as the window shows it.
TEST_F(PlayedScorecard, EveryPageReachedByClicksAndPainted)
{
    ASSERT_EQ(0, loadSprites(m_application));
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    registerScreen(scorecardScreenRecord(), m_application->mvo_screens);
    openScorecardByIndex(0, 1);
    ASSERT_EQ(kScorecardScreen, m_application->mi_screenId);

    const char* keep = std::getenv("KESTROVE_SCORECARD_BMP_DIR");
    const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "screen";
    fs::create_directories(pictures);
    const auto paint = [&](const char* name) {
        clearScreen();
        m_window->mp_overlay();
        EXPECT_GT(litPixels(160, 150, 1024, 700), 20000) << name;
        const std::string file = (pictures / (std::string("screen_") + name + ".bmp")).string();
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
    };
    const auto click = [&](CGUIObject* w) {
        ASSERT_NE(nullptr, w);
        ASSERT_TRUE(w->mb_visible && !w->mb_disabled);
        w->mi_state = GUI_CLICKED;
        m_window->mp_update();
    };
    const auto pick = [&](int id) {
        CDropDownListBox* list = g_scorecardViewList;
        for (size_t i = 0; i < list->mv_items.size(); ++i)
            if (list->mv_items[i].mi_id == id)
                list->mi_selected = static_cast<int>(i);
        list->mi_mode = DROPDOWN_PICKED;
        m_window->mp_update();
    };
    paint("summary");
    click(g_scorecardRowSpots[0]);
    ASSERT_EQ(11, g_scorecardPage);
    paint("innings1_batting");
    pick(2);
    paint("innings1_bowling");
    click(g_scorecardRowSpots[11]);
    ASSERT_EQ(22, g_scorecardPage);
    paint("bowler");
    click(g_scorecardRowSpots[1]);
    pick(1);
    paint("innings1_partnerships");
    pick(4);
    paint("innings1_ball_by_ball");
    pick(0);
    click(g_scorecardRowSpots[0]);
    ASSERT_EQ(21, g_scorecardPage);
    paint("batsman");
    pick(201);
    paint("batsman_spider");
    for (int tab : {2, 3, 4, 5, 6}) {
        click(g_scorecardPageTabs[tab]);
        static const char* const kNames[7] = {"", "", "innings2", "over_by_over", "run_rate", "cumulative", "notes"};
        paint(kNames[tab]);
    }
    m_window->mp_leave();
    freeApplicationResources(m_application);
}
