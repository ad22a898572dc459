// The front-end screens on SDL's dummy driver: the new-game set-up over the
// default world (its side list, Continue, Spectate only, the host list, Back
// and the career build ending on the news screen), the title screen's input
// guard, the exit screen's pictures and the ground screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/navigation_bar.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "career/career_build.h"
#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "competitions/tournament.h"
#include "gui/shell_fixture.h"
#include "platform/random.h"
#include "people/history_files.h"
#include "people/staff.h"
#include "save/save_game.h"
#include "screens/frontend/database_discovery.h"
#include "screens/frontend/exit_screen.h"
#include "screens/frontend/ground_screen.h"
#include "screens/frontend/new_game_screen.h"
#include "screens/frontend/title_screen.h"
#include "screens/match/screen_text_probe.h"
#include "screens/coach/coach_screen.h"
#include "screens/coach/job_market_screen.h"
#include "screens/today/todays_fixtures_screen.h"
#include "screens/today/todays_scoreboard_screen.h"
#include "screens/today/auto_sim_screen.h"
#include "screens/news/news_screen.h"
#include "screens/tours/series_screen.h"
#include "screens/tours/itinerary_screen.h"

namespace fs = std::filesystem;

namespace {

int s_newsEntries = 0;
void newsEnter()
{
    ++s_newsEntries;
}

bool hasText(const CDrawList& list, const std::string& text)
{
    for (const CDrawTextItem& item : list.texts())
        if (item.text == text)
            return true;
    return false;
}

// Clicks a widget as the widget block reports it, then runs the update.
void click(CGUIObject& widget)
{
    widget.mi_state = GUI_CLICKED;
    g_window->mp_update();
}

void tick(CTickBox& box)
{
    box.mb_checked = box.mb_checked ? 0 : 1;
    click(box);
}

class FrontEndScreens : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NE(nullptr, mkdtemp(m_folder));
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        m_savedHistory = g_playerHistoryFolder;
        g_playerHistoryFolder = m_folder;
        m_savedSaves = g_saveFolder;
        g_saveFolder = m_folder;
        snprintf(m_savedEdits, sizeof m_savedEdits, "%s", g_editsRootFolder);
        snprintf(g_editsRootFolder, kFolderPathSize, "%s", m_folder);
        std::vector<CScreenRecord>& registry = m_application->mvo_screens;
        registerScreen(titleScreenRecord(&m_application->mo_skin, &m_application->mo_navigationPanel), registry);
        registerScreen(newGameScreenRecord(&m_application->mo_skin, &m_application->mo_navigationPanel), registry);
        registerScreen(exitScreenRecord(&m_application->mo_skin, &m_application->mo_navigationPanel), registry);
        registerScreen(groundScreenRecord(), registry);
        buildNavigationBar(m_application);
        s_newsEntries = 0;
        // Each test starts as the program does: no click seen yet.
        m_savedInputGuard = g_titleInputGuard;
        g_titleInputGuard = 0;
    }

    void TearDown() override
    {
        setScreen(m_application, 0);
        clearNavigationBar(m_application);
        g_popupMessages.clear();
        resetDatabase();
        g_cricket = m_savedGame;
        g_playerHistoryFolder = m_savedHistory;
        g_saveFolder = m_savedSaves;
        snprintf(g_editsRootFolder, kFolderPathSize, "%s", m_savedEdits);
        g_titleInputGuard = m_savedInputGuard;
        if (m_offeredCopy) {
            g_databasePaths = m_savedDatabasePaths;
            g_databaseEditPaths = m_savedDatabaseEditPaths;
        }
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
        ShellTest::TearDown();
    }

    // The set-up screen over the loaded default world, as New game leaves it.
    void openSetup()
    {
        ASSERT_TRUE(loadDefaultWorld(m_folder, 17));
        m_game = CCricket();
        m_game.mi_gameMode = kGameModeTournamentCareer;
        m_game.mb_noSackings = 1;
        setScreen(m_application, kNewGameScreen);
        ASSERT_NE(nullptr, g_newGame);
    }

    // A copy of the default database in the test's folder under the name,
    // with an empty edits folder ("<name>_edits"), which the title screen
    // (opened here) offers in place of the installed databases until the
    // test ends. The copy's path.
    std::string offerDatabaseCopy(const char* name)
    {
        const std::string base = std::string(m_folder) + "/" + name;
        const std::string edits = base + "_edits";
        fs::create_directory(base);
        fs::create_directory(edits);
        for (const fs::directory_entry& entry : fs::directory_iterator("db/wtt"))
            fs::copy_file(entry.path(), base + "/" + entry.path().filename().string());
        m_window->mb_leftButton = 0;
        setScreen(m_application, kTitleScreen);
        EXPECT_NE(nullptr, g_title);
        g_window->mp_update();
        // The title screen found the installed databases.
        m_savedDatabasePaths = g_databasePaths;
        m_savedDatabaseEditPaths = g_databaseEditPaths;
        m_offeredCopy = true;
        g_databasePaths = {base};
        g_databaseEditPaths = {edits};
        return base;
    }

    void registerNews()
    {
        CScreenRecord news;
        news.mi_id = kNewsScreen;
        news.mi_kind = 2;
        news.mp_enter = newsEnter;
        registerScreen(news, m_application->mvo_screens);
    }

    char m_folder[64] = "/tmp/kestrove_front_end_XXXXXX";
    CCricket m_game;
    CCricket* m_savedGame = nullptr;
    std::string m_savedHistory;
    std::string m_savedSaves;
    char m_savedEdits[kFolderPathSize] = "";
    uint8_t m_savedInputGuard = 0;
    bool m_offeredCopy = false;
    std::vector<std::string> m_savedDatabasePaths, m_savedDatabaseEditPaths;
};

TEST_F(FrontEndScreens, SideListFollowsTheTableOrder)
{
    openSetup();
    std::vector<int> expected;
    for (size_t position = 0; position < 10; ++position)
        expected.push_back(db_countries[position].mi_id);
    for (size_t position : {10, 15, 11, 14, 13, 36, 12})
        if (position < db_countries.size())
            expected.push_back(db_countries[position].mi_id);
    for (size_t position = 16; position < db_countries.size(); ++position)
        if (position != 36 && db_countries[position].mi_kind == COUNTRY_KIND_SENIOR)
            expected.push_back(db_countries[position].mi_id);
    EXPECT_EQ(expected, g_setupTeamList);
    // No 'A' or U19 side is offered, and no side twice.
    for (int side : g_setupTeamList)
        EXPECT_LT(side, 100);
    std::vector<int> sorted = g_setupTeamList;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted.end(), std::adjacent_find(sorted.begin(), sorted.end()));
    EXPECT_EQ(10, g_setupTeamRows);
    // The rows' click areas, a pixel apart.
    for (int i = 0; i < 10; ++i) {
        const CHighlightedSpot& row = g_newGame->mo_rows[i];
        EXPECT_EQ(220, row.mi_x) << i;
        EXPECT_EQ(260 + 40 * i, row.mi_y) << i;
        EXPECT_EQ(750, row.mi_w) << i;
        EXPECT_EQ(39, row.mi_h) << i;
    }
    EXPECT_FALSE(g_newGame->mo_scroll.mb_disabled);
    EXPECT_EQ(static_cast<int>(g_setupTeamList.size()) - 10, g_newGame->mo_scroll.mi_maximum);

    // The host list: the real-life host first, then sides 1 to 16.
    const CDropDownListBox& host = g_newGame->mo_host;
    ASSERT_EQ(17u, host.mv_items.size());
    EXPECT_STREQ("Real Life Host", host.mv_items[0].ms_text);
    EXPECT_EQ(0, host.mv_items[0].mi_id);
    EXPECT_EQ(16, host.mv_items[16].mi_id);
    EXPECT_EQ(0, host.getSelectedId());
    EXPECT_TRUE(hasText(g_newGameDrawList, "Setup Game"));
    // The sides' names in the font of the page's own labels.
    int labelFont = -1;
    for (const CDrawTextItem& t : g_newGameDrawList.texts())
        if (t.text == "Choose Team To Coach") {
            labelFont = t.font;
            EXPECT_EQ(257, t.x);
            EXPECT_EQ(233, t.y);
        }
    int names = 0;
    for (const CDrawTextItem& t : g_newGameDrawList.texts())
        if (t.x == 387) {
            ++names;
            EXPECT_EQ(labelFont, t.font) << t.text;
        }
    EXPECT_EQ(10, names);
}

TEST_F(FrontEndScreens, ContinueWaitsForASideOrSpectateOnly)
{
    openSetup();
    CNewGameWidgets& w = *g_newGame;
    EXPECT_TRUE(w.mo_continue.mb_disabled);
    EXPECT_EQ(-1, g_setupTeam);

    tick(w.mo_spectate);
    EXPECT_EQ(kSpectateOnly, g_setupTeam);
    EXPECT_FALSE(w.mo_continue.mb_disabled);
    tick(w.mo_spectate);
    EXPECT_EQ(-1, g_setupTeam);
    EXPECT_TRUE(w.mo_continue.mb_disabled);

    // A row clicked while Spectate only is ticked unticks it; the scroll
    // position picks the entry.
    tick(w.mo_spectate);
    w.mo_scroll.setValue(2);
    click(w.mo_rows[3]);
    EXPECT_EQ(g_setupTeamList[5], g_setupTeam);
    EXPECT_EQ(0, w.mo_spectate.mb_checked);
    EXPECT_FALSE(w.mo_continue.mb_disabled);

    // The wheel moves the list one row at a time within its range.
    w.mo_scroll.setValue(0);
    m_window->mi_wheel = 1;
    g_window->mp_update();
    EXPECT_EQ(0, w.mo_scroll.mi_value);
    m_window->mi_wheel = -1;
    g_window->mp_update();
    EXPECT_EQ(1, w.mo_scroll.mi_value);

    // The groups are a radio pair.
    tick(w.mo_randomGroups);
    EXPECT_EQ(1, w.mo_randomGroups.mb_checked);
    EXPECT_EQ(0, w.mo_defaultGroups.mb_checked);
    click(w.mo_defaultGroups);
    EXPECT_EQ(0, w.mo_randomGroups.mb_checked);
    EXPECT_EQ(1, w.mo_defaultGroups.mb_checked);

    // Tab moves the typing focus between the name boxes.
    m_window->mab_keys[15] = 1;
    g_window->mp_update();
    EXPECT_EQ(1, w.mo_firstName.mb_editing);
    g_window->mp_update();
    EXPECT_EQ(1, w.mo_firstName.mb_editing);   // held: no repeat
    m_window->mab_keys[15] = 0;
    g_window->mp_update();
    m_window->mab_keys[15] = 1;
    g_window->mp_update();
    EXPECT_EQ(0, w.mo_firstName.mb_editing);
    EXPECT_EQ(1, w.mo_surname.mb_editing);
    m_window->mab_keys[15] = 0;
}

TEST_F(FrontEndScreens, TenSidesOrFewerNeedNoScrolling)
{
    ASSERT_TRUE(loadDefaultWorld(m_folder, 17));
    db_countries.resize(8);
    m_game.mi_gameMode = kGameModeTournamentCareer;
    setScreen(m_application, kNewGameScreen);
    ASSERT_NE(nullptr, g_newGame);
    EXPECT_EQ(8, g_setupTeamRows);
    EXPECT_TRUE(g_newGame->mo_scroll.mb_disabled);
    EXPECT_EQ(1, g_newGame->mo_rows[7].mb_visible);
    EXPECT_EQ(0, g_newGame->mo_rows[8].mb_visible);
    m_window->mi_wheel = -1;
    g_window->mp_update();
    EXPECT_EQ(0, g_newGame->mo_scroll.mi_value);
}

TEST_F(FrontEndScreens, BackEmptiesTheTablesAndReturnsToTheTitle)
{
    openSetup();
    ASSERT_FALSE(db_players.empty());
    click(g_newGame->mo_back);
    EXPECT_EQ(kTitleScreen, m_application->mi_screenId);
    EXPECT_EQ(nullptr, g_newGame);
    EXPECT_TRUE(db_players.empty());
    EXPECT_TRUE(db_countries.empty());
    EXPECT_EQ(0, g_databaseInfo.mb_valid);
}

TEST_F(FrontEndScreens, ContinueBuildsTheCareerAndOpensTheNewsScreenAfresh)
{
    registerNews();
    openSetup();
    tick(g_newGame->mo_spectate);
    m_application->mvi_backHistory = {103, 104};
    click(g_newGame->mo_continue);

    EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
    EXPECT_EQ(2, m_application->mi_screenKind);
    EXPECT_EQ(2, s_newsEntries);
    EXPECT_TRUE(m_application->mvi_backHistory.empty());
    EXPECT_TRUE(m_application->mvi_forwardHistory.empty());
    EXPECT_EQ(1, g_navigationBar.backButton.mb_disabled);
    EXPECT_EQ(1, g_navigationBar.forwardButton.mb_disabled);
    EXPECT_EQ(0, m_application->mb_dimScreen);
    EXPECT_EQ(kGameModeTournamentCareer, m_game.mi_gameMode);
    EXPECT_GE(m_game.mi_daysSimulated, 2);
    ASSERT_EQ(1u, db_coaches.size());
    EXPECT_STREQ("Mr", db_coaches[0].ms_firstName);
    EXPECT_STREQ("Player 1", db_coaches[0].ms_surname);
    EXPECT_EQ(kRealLifeHost, m_game.mi_tournamentHost);
    EXPECT_EQ(nullptr, g_newGame);
}

// The coach of a new career takes the names typed in the two boxes, each in
// its own place.
TEST_F(FrontEndScreens, TheNewCoachTakesTheNamesTypedInTheirBoxes)
{
    registerNews();
    openSetup();
    CNewGameWidgets& w = *g_newGame;
    w.mo_firstName.setCaption("Alan");
    w.mo_surname.setCaption("Brook");
    click(w.mo_rows[0]);
    ASSERT_FALSE(w.mo_continue.mb_disabled);
    click(w.mo_continue);
    ASSERT_EQ(kNewsScreen, m_application->mi_screenId);
    const CCoach* coach = userCoach();
    ASSERT_NE(nullptr, coach);
    EXPECT_STREQ("Alan", coach->ms_firstName);
    EXPECT_STREQ("Brook", coach->ms_surname);
}

// The groups box chosen on the set-up page decides the world tournaments'
// draw: "Default Groups" keeps the seeded groups, "Randomise Groups" shuffles
// them. Seeding again over the built career shows which one was done.
TEST_F(FrontEndScreens, TheGroupsBoxDecidesWhetherTheTournamentGroupsAreShuffled)
{
    registerNews();
    for (const bool randomise : {false, true}) {
        SCOPED_TRACE(randomise ? "Randomise Groups" : "Default Groups");
        openSetup();
        CNewGameWidgets& w = *g_newGame;
        ASSERT_TRUE(w.mo_defaultGroups.mb_checked);
        if (randomise)
            click(w.mo_randomGroups);
        ASSERT_EQ(randomise ? 1 : 0, w.mo_randomGroups.mb_checked);
        ASSERT_EQ(randomise ? 0 : 1, w.mo_defaultGroups.mb_checked);
        seedRandom(11);
        click(w.mo_rows[0]);
        click(w.mo_continue);
        ASSERT_EQ(kNewsScreen, m_application->mi_screenId);
        const auto worldEntrants = [] {
            std::vector<std::vector<int32_t>> sources;
            for (const CTournament& t : db_tournaments)
                if (t.mi_id == 505 || t.mi_id == 507 || t.mi_id == 508) {
                    sources.emplace_back();
                    for (const CTournamentEntrant& e : t.mvo_entrants)
                        sources.back().push_back(e.mi_source);
                }
            return sources;
        };
        const std::vector<std::vector<int32_t>> built = worldEntrants();
        ASSERT_EQ(3u, built.size());
        seedTournamentGroups(m_game.mi_tournamentHost, m_game.mi_userTeam);
        const std::vector<std::vector<int32_t>> seeded = worldEntrants();
        if (randomise)
            EXPECT_NE(seeded, built);
        else
            EXPECT_EQ(seeded, built);
        setScreen(m_application, 0);
        resetDatabase();
    }
}

TEST_F(FrontEndScreens, WithoutTheNewsScreenTheCareerStaysPut)
{
    openSetup();
    click(g_newGame->mo_rows[0]);
    // A host picked from the list goes to the game state.
    g_newGame->mo_host.selectById(5);
    click(g_newGame->mo_continue);
    EXPECT_EQ(5, m_game.mi_tournamentHost);
    EXPECT_EQ(g_setupTeamList[0], m_game.mi_userTeam);
    EXPECT_EQ(kNewGameScreen, m_application->mi_screenId);
    ASSERT_NE(nullptr, g_newGame);
    EXPECT_TRUE(g_newGame->mo_continue.mb_disabled);
    EXPECT_TRUE(g_newGame->mo_back.mb_disabled);
    EXPECT_EQ(1u, db_coaches.size());
}

TEST_F(FrontEndScreens, TitleActsOnNothingUntilTheButtonsAreFirstUp)
{
    setScreen(m_application, kTitleScreen);
    ASSERT_NE(nullptr, g_title);
    // No saves in the folder: Load Game is disabled.
    EXPECT_TRUE(g_title->mo_load.mb_disabled);
    // The version in the top right corner.
    bool version = false;
    for (const CDrawTextItem& t : g_titleDrawList.texts())
        version = version || (t.text == "v1.0.0" && t.x == 999 && t.y == 25 && t.alignment == ALIGN_RIGHT);
    EXPECT_TRUE(version);
    EXPECT_FALSE(g_databasePaths.empty());
    // The button held since start-up: a click is ignored.
    m_window->mb_leftButton = 1;
    click(g_title->mo_exit);
    EXPECT_EQ(kTitleScreen, m_application->mi_screenId);
    ASSERT_NE(nullptr, g_title);
    g_title->mo_exit.mi_state = GUI_NORMAL;
    m_window->mb_leftButton = 0;
    g_window->mp_update();
    click(g_title->mo_exit);
    EXPECT_EQ(kExitScreen, m_application->mi_screenId);
}

TEST_F(FrontEndScreens, NewGameLoadsTheDatabaseAndOpensTheSetup)
{
    m_window->mb_leftButton = 0;
    setScreen(m_application, kTitleScreen);
    ASSERT_NE(nullptr, g_title);
    g_window->mp_update();
    // New always turns sackings off, whatever the last career had.
    m_game.mb_noSackings = 0;
    click(g_title->mo_new);
    EXPECT_EQ(kNewGameScreen, m_application->mi_screenId);
    EXPECT_EQ(1, g_databaseInfo.mb_valid);
    EXPECT_EQ(kGameModeTournamentCareer, m_game.mi_gameMode);
    EXPECT_EQ(1, m_game.mb_noSackings);
    EXPECT_EQ(-1, g_setupTeam);
}

TEST_F(FrontEndScreens, AFailedDatabaseLoadStaysOnTheTitleWithAMessage)
{
    m_window->mb_leftButton = 0;
    setScreen(m_application, kTitleScreen);
    ASSERT_NE(nullptr, g_title);
    g_window->mp_update();
    // The first database has lost its description file.
    g_databasePaths = {std::string(m_folder) + "/gone"};
    g_popupMessages.clear();
    click(g_title->mo_new);
    EXPECT_EQ(kTitleScreen, m_application->mi_screenId);
    EXPECT_EQ(1u, g_popupMessages.size());
    EXPECT_TRUE(db_players.empty());
    EXPECT_TRUE(db_countries.empty());
    EXPECT_EQ(0, g_databaseInfo.mb_valid);
}

// A database whose countries table is cut short stops at its load: New
// Game and Load Game each stay on the title with a message that names the
// table and how many whole records it holds.
TEST_F(FrontEndScreens, ADamagedTableIsNamedInTheMessageOfNewAndLoad)
{
    {
        std::ofstream file(std::string(m_folder) + "/Career.scc", std::ios::binary);
        file << "BBTCQ6" << std::string(600, '\0');
    }
    const std::string countries = offerDatabaseCopy("damaged") + "/countries.dcc";
    fs::resize_file(countries, fs::file_size(countries) / 2);

    g_popupMessages.clear();
    click(g_title->mo_new);
    EXPECT_EQ(kTitleScreen, m_application->mi_screenId);
    ASSERT_EQ(1u, g_popupMessages.size());
    std::string text = g_popupMessages.back().ms_text;
    EXPECT_EQ(0u, text.find("The game database could not be loaded (countries.dcc is damaged: ")) << text;
    // What the cut file holds, not the count it gives.
    EXPECT_NE(std::string::npos, text.find(" whole records, fewer than its record count), so a new game cannot start."))
        << text;
    EXPECT_TRUE(db_countries.empty());

    click(g_title->mo_load);
    ASSERT_TRUE(g_title->mo_loadDialog.mb_visible);
    ASSERT_EQ(1u, g_saveFileNames.size());
    g_popupMessages.clear();
    click(g_title->mo_loadOk);
    ASSERT_EQ(1u, g_popupMessages.size());
    text = g_popupMessages.back().ms_text;
    EXPECT_EQ(0u, text.find("The game database could not be loaded (countries.dcc is damaged: ")) << text;
    EXPECT_NE(std::string::npos, text.find("), so the saved game cannot be opened.")) << text;
    EXPECT_EQ(kTitleScreen, m_application->mi_screenId);
    g_title->mo_loadOk.mi_state = GUI_NORMAL;
}

// New Game over a database whose edited tours or tour events (in the edits
// folder, read before the installed tables) put a day beyond the days the
// game counts: the load stops and the pop-up names the table, the title
// screen stays and the tables are empty again.
TEST_F(FrontEndScreens, NewGameNamesTheTourTableWithADayTheGameCannotCount)
{
    const std::string base = offerDatabaseCopy("installed");
    const std::string edits = base + "_edits";
    ASSERT_NE(nullptr, g_title);

    const struct {
        const char* file;
        size_t at;  // the first record's day, after the count
        const char* reason;
    } cases[] = {
        {"db170795.dbj", 4 + 12, "db170795.dbj is damaged: 1 record could not be read"},
        {"db010105.dbj", 4 + 8, "db010105.dbj is damaged: 1 record could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::vector<uint8_t> table;
        ASSERT_TRUE(readWholeFile(base + "/" + c.file, table));
        const int32_t far = 2147483632;
        std::memcpy(table.data() + c.at, &far, sizeof far);
        ASSERT_TRUE(writeWholeFile(edits + "/" + c.file, table));
        g_popupMessages.clear();
        click(g_title->mo_new);
        EXPECT_EQ(kTitleScreen, m_application->mi_screenId);
        ASSERT_EQ(1u, g_popupMessages.size());
        EXPECT_EQ(std::string("The game database could not be loaded (") + c.reason +
                      "), so a new game cannot start. Please reinstall the game's database.",
                  g_popupMessages.back().ms_text);
        EXPECT_TRUE(db_tours.empty());
        EXPECT_TRUE(db_players.empty());
        fs::remove(edits + "/" + c.file);
    }
}

// Load opens the save picked in the list, by the kind its header names: a
// custom-series save is read as one (here it is damaged, so the message says
// so), never through the career load and its database.
TEST_F(FrontEndScreens, LoadOpensThePickedSaveByItsKind)
{
    for (const char* name : {"Career.scc", "Series.scc"}) {
        std::ofstream file(std::string(m_folder) + "/" + name, std::ios::binary);
        // A whole header, then nothing of the game.
        file << (name[0] == 'C' ? "BBTCQ6" : "BBZXQ6") << std::string(600, '\0');
    }
    m_window->mb_leftButton = 0;
    setScreen(m_application, kTitleScreen);
    ASSERT_NE(nullptr, g_title);
    g_window->mp_update();
    // A career load would stop at the database, which has gone.
    g_databasePaths = {std::string(m_folder) + "/gone"};
    click(g_title->mo_load);
    ASSERT_TRUE(g_title->mo_loadDialog.mb_visible);
    ASSERT_EQ(2u, g_saveFileNames.size());
    for (const std::string& pick : {std::string("Series.scc"), std::string("Career.scc")}) {
        SCOPED_TRACE(pick);
        const auto at = std::find(g_saveFileNames.begin(), g_saveFileNames.end(), pick);
        ASSERT_NE(g_saveFileNames.end(), at);
        CDropDownListBox& list = g_title->mo_saveList;
        list.mi_selected = static_cast<int32_t>(at - g_saveFileNames.begin());
        list.mi_mode = DROPDOWN_PICKED;
        g_window->mp_update();
        EXPECT_EQ(list.mi_selected, g_selectedSave);
        g_popupMessages.clear();
        click(g_title->mo_loadOk);
        ASSERT_EQ(1u, g_popupMessages.size());
        const std::string text = g_popupMessages.back().ms_text;
        if (pick == "Series.scc")
            EXPECT_EQ(0u, text.find("The saved game could not be loaded: ")) << text;
        else
            EXPECT_EQ(0u, text.find("The game database could not be loaded")) << text;
        EXPECT_EQ(kTitleScreen, m_application->mi_screenId);
        g_title->mo_loadOk.mi_state = GUI_NORMAL;
    }
}

// The Load Game dialog names the saves folder from the documents folder,
// as the "Saved to:" messages name their files: the note's lines, set as the
// dialog sets them in our font, stand on the screen, and none of them spells
// out the documents folder's own path.
TEST_F(FrontEndScreens, TheLoadDialogNamesTheSavesFolderFromTheDocumentsFolder)
{
    const std::string savedDocuments = g_myDocumentsPath;
    const uint8_t savedHas = g_hasDocumentsFolder;
    std::snprintf(g_myDocumentsPath, sizeof g_myDocumentsPath, "%s", m_folder);
    g_hasDocumentsFolder = 1;
    g_saveFolder = std::string(m_folder) + "/Kestrove/Saves";
    fs::create_directories(g_saveFolder);
    m_window->mb_leftButton = 0;
    setScreen(m_application, kTitleScreen);
    ASSERT_NE(nullptr, g_title);
    g_window->mp_update();
    click(g_title->mo_load);
    ASSERT_TRUE(g_title->mo_loadDialog.mb_visible);

    clearScreen();
    drawLoadGameDialog();
    TTF_Font* font = m_application->map_fonts[5];
    const CDialog& dialog = g_title->mo_loadDialog;
    int space = 0, height = 0;
    TTF_SizeText(font, " ", &space, &height);
    const std::vector<std::string> lines = wrapTextLines(
        "Please note: saved games are kept in the folder Kestrove/Saves. You can delete the ones you don't need "
        "at any time.",
        dialog.mi_w - 12 - 20, 1, space, [font](const std::string& word) {
            int w = 0, h = 0;
            TTF_SizeText(font, word.c_str(), &w, &h);
            return w;
        });
    ASSERT_GE(lines.size(), 2u);
    for (size_t k = 0; k < lines.size(); ++k)
        EXPECT_TRUE(textDrawnAt(m_window->mp_screen, font, ALIGN_LEFT, dialog.mi_x + 20,
                                dialog.mi_y + 240 + static_cast<int>(k) * TTF_FontLineSkip(font), 2, lines[k]));

    std::snprintf(g_myDocumentsPath, sizeof g_myDocumentsPath, "%s", savedDocuments.c_str());
    g_hasDocumentsFolder = savedHas;
}

TEST_F(FrontEndScreens, ExitShowsFivePicturesThenEnds)
{
    g_advertIndex = 1;
    m_application->mb_running = 1;
    setScreen(m_application, kExitScreen);
    std::vector<std::string> captions;
    for (int k = 0; k < 5 && g_exitButton; ++k) {
        captions.push_back(g_exitButton->ms_caption);
        EXPECT_EQ((std::vector<int>{20, 740, 984, 23}), (std::vector<int>{g_exitButton->mi_x, g_exitButton->mi_y,
                                                                          g_exitButton->mi_w, g_exitButton->mi_h}));
        // The game folder holds the five pictures the asset maker draws.
        EXPECT_FALSE(g_advertPicture.empty()) << k + 1;
        g_exitButton->mi_state = GUI_CLICKED;
        g_window->mp_update();
    }
    EXPECT_EQ((std::vector<std::string>{"Continue...", "Continue...", "Continue...", "Continue...", "Exit"}),
              captions);
    EXPECT_EQ(5, g_advertIndex);
    EXPECT_EQ(0, m_application->mb_running);
    EXPECT_EQ(kTitleScreen, m_application->mi_screenId);
}

TEST_F(FrontEndScreens, GroundScreenShowsEndNamesOnlyWhenKnown)
{
    CGround named;
    named.mi_id = 40;
    snprintf(named.ms_name, sizeof named.ms_name, "%s", "Harbour Oval");
    snprintf(named.ms_town, sizeof named.ms_town, "%s", "Portmere");
    snprintf(named.ms_countryText, sizeof named.ms_countryText, "%s", "Westland");
    snprintf(named.ms_endName1, sizeof named.ms_endName1, "%s", "Pavilion End");
    snprintf(named.ms_endName2, sizeof named.ms_endName2, "%s", "Sea End");
    named.mb_namedEnds = 1;
    CGround plain = named;
    plain.mi_id = 41;
    snprintf(plain.ms_name, sizeof plain.ms_name, "%s", "Mill Lane");
    plain.mb_namedEnds = 0;
    db_grounds = {named, plain};

    g_selectedGround = 41;
    setScreen(m_application, kGroundScreen);
    EXPECT_TRUE(hasText(g_groundDrawList, "Mill Lane"));
    EXPECT_TRUE(hasText(g_groundDrawList, "Portmere, Westland"));
    EXPECT_FALSE(hasText(g_groundDrawList, "End Names"));

    g_selectedGround = 999;   // unknown: the first ground
    groundScreen_draw();
    EXPECT_TRUE(hasText(g_groundDrawList, "Harbour Oval"));
    EXPECT_TRUE(hasText(g_groundDrawList, "End Names"));
    EXPECT_TRUE(hasText(g_groundDrawList, "Pavilion End"));
    EXPECT_TRUE(hasText(g_groundDrawList, "Sea End"));
    // Each item in its place, centred.
    const struct {
        int x, y;
        const char* text;
    } items[] = {{512, 15, "Harbour Oval"}, {512, 53, "Portmere, Westland"}, {612, 380, "End Names"},
                 {612, 410, "Pavilion End"}, {612, 440, "Sea End"}};
    for (const auto& item : items) {
        const CDrawTextItem* t = nullptr;
        for (const CDrawTextItem& drawn : g_groundDrawList.texts())
            if (drawn.text == item.text)
                t = &drawn;
        ASSERT_NE(nullptr, t) << item.text;
        EXPECT_EQ((std::vector<int>{item.x, item.y, ALIGN_CENTRE}), (std::vector<int>{t->x, t->y, t->alignment}))
            << item.text;
    }
    int panels = 0;
    for (const CDrawRectItem& r : g_groundDrawList.shapes())
        panels += r.isPanel == 1 && r.x1 == 167 && r.y1 == 150 && r.x2 == 1019 && r.y2 == 715;
    EXPECT_EQ(1, panels);
    db_grounds.clear();
}

} // namespace

// The set-up screen's widgets in their places, and each page's panels and
// labels, with the widgets of the other page hidden.
TEST_F(FrontEndScreens, SetupPagesAndTheirWidgets)
{
    openSetup();
    CNewGameWidgets& w = *g_newGame;
    auto textAtOr = [](const CDrawList& list, int x, int y) {
        for (const CDrawTextItem& item : list.texts())
            if (item.x == x && item.y == y)
                return item.text;
        return std::string("<none>");
    };
    const struct {
        const char* name;
        const CGUIObject* widget;
        int x, y, w, h;
        int page;  // 0 both pages
    } widgets[] = {
        {"Select Team", &w.mo_selectTeamTab, 160, 81, 432, 33, 0},
        {"Game Options", &w.mo_optionsTab, 592, 81, 432, 33, 0},
        {"Back", &w.mo_back, 15, 735, 110, 23, 0},
        {"Continue", &w.mo_continue, 888, 731, 127, 27, 0},
        {"first name", &w.mo_firstName, 393, 161, 220, 20, 1},
        {"surname", &w.mo_surname, 743, 161, 220, 20, 1},
        {"scroll", &w.mo_scroll, 973, 260, 18, 400, 1},
        {"spectate", &w.mo_spectate, 470, 680, 200, 20, 1},
        {"default groups", &w.mo_defaultGroups, 210, 155, 200, 20, 2},
        {"randomise groups", &w.mo_randomGroups, 210, 180, 200, 20, 2},
        {"host", &w.mo_host, 210, 210, 300, 20, 2},
    };
    EXPECT_STREQ("Select Team", w.mo_selectTeamTab.ms_caption);
    EXPECT_STREQ("Game Options", w.mo_optionsTab.ms_caption);
    EXPECT_STREQ("Back", w.mo_back.ms_caption);
    EXPECT_STREQ("Return to Main Menu", w.mo_back.ms_hint);
    EXPECT_STREQ("Continue", w.mo_continue.ms_caption);
    EXPECT_STREQ("Begin game", w.mo_continue.ms_hint);
    EXPECT_EQ(11, w.mo_firstName.mi_maxLength);
    EXPECT_EQ(13, w.mo_surname.mi_maxLength);
    EXPECT_TRUE(w.mo_defaultGroups.mb_checked);
    EXPECT_FALSE(w.mo_randomGroups.mb_checked);
    EXPECT_TRUE(w.mo_defaultGroups.mb_radio);
    EXPECT_TRUE(w.mo_randomGroups.mb_radio);

    struct Label {
        int x, y;
        const char* text;
    };
    const std::vector<Label> labels[2] = {
        {{257, 130, "Enter Personal Details"}, {257, 166, "First Name"}, {643, 166, "Surname"},
         {257, 233, "Choose Team To Coach"}, {540, 680, "Spectate only"}},
        {{210, 130, "Tournament Options"}, {240, 156, "Default Groups"}, {240, 181, "Randomise Groups"}},
    };
    const std::vector<std::vector<int>> panels[2] = {
        {{167, 117, 1019, 220}, {167, 222, 1019, 715}},
        {{167, 117, 591, 715}, {595, 117, 1019, 715}},
    };
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        if (page == 2) {
            w.mo_optionsTab.mi_state = GUI_CLICKED;
            newGameScreen_update();
        }
        ASSERT_EQ(page, g_setupPage);
        for (const auto& widget : widgets) {
            EXPECT_EQ((std::vector<int>{widget.x, widget.y, widget.w, widget.h}),
                      (std::vector<int>{widget.widget->mi_x, widget.widget->mi_y, widget.widget->mi_w,
                                        widget.widget->mi_h}))
                << widget.name;
            EXPECT_EQ(widget.page == 0 || widget.page == page, widget.widget->mb_visible != 0) << widget.name;
        }
        const CDrawList& l = g_newGameDrawList;
        EXPECT_EQ("Setup Game", textAtOr(l, 512, 15));
        for (const Label& label : labels[page - 1])
            EXPECT_EQ(label.text, textAtOr(l, label.x, label.y));
        for (const Label& label : labels[2 - page])
            EXPECT_FALSE(hasText(l, label.text)) << label.text;
        std::vector<std::vector<int>> shown;
        for (const CDrawRectItem& r : l.shapes())
            if (r.isPanel == 1)
                shown.push_back({r.x1, r.y1, r.x2, r.y2});
        EXPECT_EQ(panels[page - 1], shown);
    }
}

// The title's buttons and dialogs in their places, with their captions and
// hints, and the credits line centred at the foot.
TEST_F(FrontEndScreens, TitleWidgetsInTheirPlaces)
{
    setScreen(m_application, kTitleScreen);
    ASSERT_NE(nullptr, g_title);
    CTitleWidgets& t = *g_title;
    const struct {
        const CGUIObject* widget;
        int x, y, w, h;
        const char* caption;
        const char* hint;
    } widgets[] = {{&t.mo_new, 372, 600, 300, 23, "New", "New game"},
                   {&t.mo_load, 372, 650, 300, 23, "Load Game", "Load an old game"},
                   {&t.mo_exit, 372, 700, 300, 23, "Exit", "Exit Kestrove"},
                   {&t.mo_loadDialog, 212, 234, 600, 300, "Load Game", nullptr},
                   {&t.mo_databasePanel, 22, 570, 980, 122, "Select Database to Load", nullptr}};
    for (const auto& w : widgets) {
        EXPECT_EQ((std::vector<int>{w.x, w.y, w.w, w.h}),
                  (std::vector<int>{w.widget->mi_x, w.widget->mi_y, w.widget->mi_w, w.widget->mi_h}))
            << w.caption;
        EXPECT_STREQ(w.caption, w.widget->ms_caption);
        if (w.hint) {
            EXPECT_STREQ(w.hint, w.widget->ms_hint) << w.caption;
        }
    }
    EXPECT_FALSE(t.mo_loadDialog.mb_visible);
    EXPECT_STREQ("Load", t.mo_loadOk.ms_caption);
    EXPECT_STREQ("Cancel", t.mo_loadCancel.ms_caption);
    for (const CButton* b : {&t.mo_loadOk, &t.mo_loadCancel}) {
        EXPECT_EQ(150, b->mi_w) << b->ms_caption;
        EXPECT_EQ(23, b->mi_h) << b->ms_caption;
    }
    EXPECT_LT(t.mo_loadOk.mi_x, t.mo_loadCancel.mi_x);
    EXPECT_EQ(560, t.mo_saveList.mi_w);
    // The database panel is never among the widgets drawn and handled.
    for (const CGUIObject* w : g_titleWidgets.mvp_widgets)
        EXPECT_NE(static_cast<const CGUIObject*>(&t.mo_databasePanel), w);
    bool credits = false;
    for (const CDrawTextItem& text : g_titleDrawList.texts())
        credits = credits || (text.x == 512 && text.y == 742 && text.alignment == ALIGN_CENTRE && !text.text.empty());
    EXPECT_TRUE(credits);
}

// Each front-end and career screen registers under its id, as a page with
// the navigation panel (2) or without it (1), with its callbacks.
TEST_F(FrontEndScreens, ScreenRecordsOfTheCareerScreens)
{
    CSkinSet* skin = &m_application->mo_skin;
    CWidgetBlock* panel = &m_application->mo_navigationPanel;
    const struct {
        const char* name;
        CScreenRecord record;
        int32_t id, kind;
    } screens[] = {
        {"title", titleScreenRecord(skin, panel), 103, 1},
        {"new game", newGameScreenRecord(skin, panel), 104, 1},
        {"coach", coachScreenRecord(), 116, 2},
        {"job market", jobMarketScreenRecord(), 122, 2},
        {"today's fixtures", todaysFixturesScreenRecord(), 113, 2},
        {"today's scoreboard", todaysScoreboardScreenRecord(), 114, 2},
        {"news", newsScreenRecord(skin, panel), 105, 2},
        {"series", seriesScreenRecord(skin, panel), 127, -1},
        {"itinerary", itineraryScreenRecord(skin, panel), 129, -1},
        {"auto-simulation", autoSimScreenRecord(), 128, -1},
    };
    for (const auto& s : screens) {
        EXPECT_EQ(s.id, s.record.mi_id) << s.name;
        if (s.kind > 0) {
            EXPECT_EQ(s.kind, s.record.mi_kind) << s.name;
        }
        EXPECT_NE(nullptr, s.record.mp_enter) << s.name;
        EXPECT_NE(nullptr, s.record.mp_leave) << s.name;
        EXPECT_NE(nullptr, s.record.mp_overlay) << s.name;
        EXPECT_NE(nullptr, s.record.mp_update) << s.name;
    }
}

// The side list's rows: each row's four edges, the name of the side shown
// there (the chosen one in yellow), moving with the wheel;
// the group options as a pair of radio buttons; the host list's choice; Tab
// moving the text focus between the two names once per press.
TEST_F(FrontEndScreens, SetupRowsWheelGroupsHostAndTab)
{
    openSetup();
    CNewGameWidgets& w = *g_newGame;
    ASSERT_GT(g_setupTeamList.size(), 11u);
    const CDrawList& l = g_newGameDrawList;
    auto nameAt = [&](int row) -> const CDrawTextItem* {
        for (const CDrawTextItem& t : l.texts())
            if (t.x == 387 && t.y == 269 + 40 * row)
                return &t;
        return nullptr;
    };
    auto nameOf = [](int side) { return std::string(getTeamOrCountryName(side)); };
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        const int y = 260 + 40 * row;
        int edges = 0;
        for (const CDrawRectItem& r : l.shapes())
            edges += r.kind == kDrawLineKind && ((r.x1 == 220 && r.y1 == y && r.x2 == 970 && r.y2 == y) ||
                                                 (r.x1 == 220 && r.y1 == y + 39 && r.x2 == 970 && r.y2 == y + 39) ||
                                                 (r.x1 == 220 && r.y1 == y && r.x2 == 220 && r.y2 == y + 39) ||
                                                 (r.x1 == 970 && r.y1 == y && r.x2 == 970 && r.y2 == y + 39));
        EXPECT_EQ(4, edges);
        const CDrawTextItem* name = nameAt(row);
        ASSERT_NE(nullptr, name);
        EXPECT_EQ(nameOf(g_setupTeamList[static_cast<size_t>(row)]), name->text);
        EXPECT_EQ(2, name->colour);
    }
    // A row chosen: its name in yellow.
    w.mo_rows[3].mi_state = GUI_CLICKED;
    newGameScreen_update();
    EXPECT_EQ(g_setupTeamList[3], g_setupTeam);
    ASSERT_NE(nullptr, nameAt(3));
    EXPECT_EQ(7, nameAt(3)->colour);
    EXPECT_EQ(2, nameAt(2)->colour);
    // The wheel moves the list a row at a time, within its range.
    m_window->mi_wheel = -1;
    newGameScreen_update();
    EXPECT_EQ(1, w.mo_scroll.mi_value);
    ASSERT_NE(nullptr, nameAt(0));
    EXPECT_EQ(nameOf(g_setupTeamList[1]), nameAt(0)->text);
    EXPECT_EQ(7, nameAt(2)->colour);  // the chosen side, a row higher
    m_window->mi_wheel = 1;
    newGameScreen_update();
    m_window->mi_wheel = 1;
    newGameScreen_update();
    EXPECT_EQ(0, w.mo_scroll.mi_value);
    m_window->mi_wheel = 0;

    // The groups: one or the other.
    for (CTickBox* box : {&w.mo_randomGroups, &w.mo_defaultGroups, &w.mo_randomGroups}) {
        box->mi_state = GUI_CLICKED;
        newGameScreen_update();
        EXPECT_EQ(box == &w.mo_randomGroups, w.mo_randomGroups.mb_checked != 0);
        EXPECT_EQ(box == &w.mo_defaultGroups, w.mo_defaultGroups.mb_checked != 0);
    }
    // The host list keeps the side picked and closes.
    w.mo_host.selectById(5);
    w.mo_host.mi_mode = DROPDOWN_PICKED;
    newGameScreen_update();
    EXPECT_EQ(5, w.mo_host.getSelectedId());
    EXPECT_NE(DROPDOWN_PICKED, w.mo_host.mi_mode);

    // Tab: to the surname from the first name, back to the first name.
    constexpr int kTab = 15;
    w.mo_firstName.mb_editing = 1;
    w.mo_surname.mb_editing = 0;
    m_window->mab_keys[kTab] = 1;
    newGameScreen_update();
    EXPECT_EQ(1, w.mo_surname.mb_editing);
    EXPECT_EQ(0, w.mo_firstName.mb_editing);
    newGameScreen_update();  // still held: no second move
    EXPECT_EQ(1, w.mo_surname.mb_editing);
    m_window->mab_keys[kTab] = 0;
    newGameScreen_update();
    m_window->mab_keys[kTab] = 1;
    newGameScreen_update();
    EXPECT_EQ(1, w.mo_firstName.mb_editing);
    EXPECT_EQ(0, w.mo_surname.mb_editing);
    m_window->mab_keys[kTab] = 0;
}

// The open list of saves never takes more than three rows: one or two
// entries show whole, three or more scroll one at a time; a closed list is
// left alone.
TEST_F(FrontEndScreens, TheOpenListOfSavesShowsAtMostThreeRows)
{
    setScreen(m_application, kTitleScreen);
    ASSERT_NE(nullptr, g_title);
    CDropDownListBox& list = g_title->mo_saveList;
    const struct {
        int entries;
        int scrolling, rows;
    } cases[] = {{1, 0, 1}, {2, 0, 2}, {3, 1, 1}, {7, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        list.clearItems();
        for (int k = 0; k < c.entries; ++k)
            list.addItem(("#" + std::to_string(k + 1) + " Save.scc").c_str(), k);
        list.mb_scrolling = 9;
        list.mi_rowsShown = 9;
        list.mi_mode = DROPDOWN_CLOSED;
        titleScreen_postUpdate();
        EXPECT_EQ(9, list.mb_scrolling);
        EXPECT_EQ(9, list.mi_rowsShown);
        list.mi_mode = DROPDOWN_OPEN;
        titleScreen_postUpdate();
        EXPECT_EQ(c.scrolling, list.mb_scrolling);
        EXPECT_EQ(c.rows, list.mi_rowsShown);
    }
    list.mi_mode = DROPDOWN_CLOSED;
    list.clearItems();
}
