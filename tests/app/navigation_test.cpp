#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "app/main_loop.h"
#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "app/shell_services.h"
#include "app/startup.h"
#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/loader.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "gui/shell_fixture.h"
#include "gui/draw_list.h"
#include "gui/game_folder_copy.h"
#include "gui/picture_files.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "people/player.h"
#include "screens/team/player_table.h"
#include "save/save_game.h"
#include "match/match.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"

namespace {

std::vector<int> g_entered;
int g_daysSimulated = 0;

template <int Id>
void enterScreen()
{
    g_entered.push_back(Id);
}

void countDay()
{
    ++g_daysSimulated;
}

class NavigationTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        g_cricket = &m_cricket;
        m_cricket.mi_gameMode = 1;
        auto add = [&](int id, ScreenCallback enter) {
            CScreenRecord record;
            record.mi_id = id;
            record.mi_kind = 2;
            record.mp_enter = enter;
            registerScreen(record, m_application->mvo_screens);
        };
        add(100, enterScreen<100>);
        add(105, enterScreen<105>);
        add(110, enterScreen<110>);
        add(127, enterScreen<127>);
        add(131, enterScreen<131>);
        add(199, enterScreen<199>);
        buildNavigationBar(m_application);
        createPopupDialog(&m_application->mo_navigationPanel);
        setScreen(m_application, 100);
        m_application->mvi_backHistory.clear();
        g_entered.clear();
        g_daysSimulated = 0;
        resetShellServices();
        g_shellServices.simulateDay = countDay;
        g_keyLatches = CKeyLatches();
        g_pendingQuestion = 0;
        g_popupAnswer = 0;
        g_popupMessages.clear();
    }

    void TearDown() override
    {
        dismissPopup();
        g_popupMessages.clear();
        deletePopupDialog();
        clearNavigationBar(m_application);
        resetShellServices();
        db_coaches.clear();
        db_teams.clear();
        db_countries.clear();
        db_tours.clear();
        g_cricket = nullptr;
        ShellTest::TearDown();
    }

    void tick() { globalUiTick(m_application); }

    // A press and a release over the widget (its rectangle offset by a
    // dialog's body for a child of one).
    void click(CGUIObject& widget, int offsetX = 0, int offsetY = 0)
    {
        m_window->mi_mouseX = offsetX + widget.mi_x + widget.mi_w / 2;
        m_window->mi_mouseY = offsetY + widget.mi_y + widget.mi_h / 2;
        m_window->mb_leftButton = 1;
        tick();
        m_window->mb_leftButton = 0;
        tick();
        m_window->mi_mouseX = 0;
        m_window->mi_mouseY = 0;
    }

    void choose(CMenu& menu, int value)
    {
        menu.mv_items.clear();
        menu.addItem("first", 12345);
        menu.addItem("chosen", value);
        menu.open(10, 10);
        menu.mi_highlighted = 1;
        menu.mi_mode = MENU_CHOSEN;
        tick();
    }

    CCricket m_cricket;
};

TEST_F(NavigationTest, MenuValuesSwitchByTheirRange)
{
    CTour tour;
    tour.mi_seriesId = 77;
    tour.mi_format = 2;
    db_tours.assign(3, CTour());
    db_tours[0].mi_seriesId = 70;
    db_tours.push_back(tour);
    CNavigationBar& bar = g_navigationBar;
    struct Case {
        CMenu* menu;
        int value;
        int screen;  // 0: no switch
        int competition;
    };
    const Case cases[] = {
        {&bar.u19Menu, 508, 110, 508},
        {&bar.aTeamMenu, 603, 127, -1},
        {&bar.otherInternationalMenu, 4012, 110, 12},
        // The ends of the tour items: the first tour, an item past the last
        // tour, and the first competition item after them.
        {&bar.aTeamMenu, 600, 127, -1},
        {&bar.aTeamMenu, 3999, 0, -1},
        {&bar.otherInternationalMenu, 4000, 110, 0},
        {&bar.internationalMenu, 501, 110, 501},
        {&bar.internationalMenu, 9999, 0, -1},
        {&bar.internationalMenu, -5000, 0, -1},
        {&bar.standAloneMenu, 7, 110, 7},
        {&bar.domesticMenu, 33, 110, 33},
        {&bar.domesticMenu, -105, 0, -1},
        {&bar.domesticSubMenus[0], 41, 110, 41},
        {&bar.internationalExtraMenu, 520, 110, 520},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        g_entered.clear();
        g_selectedCompetition = -1;
        g_selectedSeries = -1;
        choose(*c.menu, c.value);
        if (c.screen == 0) {
            EXPECT_TRUE(g_entered.empty());
        } else {
            ASSERT_EQ(g_entered.size(), 1u);
            EXPECT_EQ(g_entered[0], c.screen);
        }
        EXPECT_EQ(g_selectedCompetition, c.competition);
        c.menu->close();
    }
    // The tour item opened the tour's series with its format as the page.
    choose(bar.aTeamMenu, 603);
    EXPECT_EQ(g_selectedSeries, 77);
    EXPECT_EQ(g_seriesScreenPage, 2);
    choose(bar.aTeamMenu, 600);
    EXPECT_EQ(g_selectedSeries, 70);
    // The U19 item of the International menu opened its sub-menu.
    choose(bar.internationalMenu, -5000);
    EXPECT_NE(bar.u19Menu.mi_mode, MENU_CLOSED);
    EXPECT_EQ(bar.internationalMenu.mi_mode, MENU_CLOSED);
}

TEST_F(NavigationTest, RecordsSubMenusSetTheirStores)
{
    CNavigationBar& bar = g_navigationBar;
    EXPECT_EQ(bar.recordsSubMenus[0].mv_items.size(), 15u);
    EXPECT_EQ(bar.recordsSubMenus[2].mv_items.size(), 15u);
    EXPECT_EQ(bar.recordsSubMenus[1].mv_items.size(), 11u);
    const int stores[6] = {1, 3, 2, 4, 7, 8};
    for (int m = 0; m < 6; ++m) {
        g_entered.clear();
        choose(bar.recordsSubMenus[m], 110);
        EXPECT_EQ(g_entered, std::vector<int>{131});
        EXPECT_EQ(g_recordsKind, 110);
        EXPECT_EQ(g_recordsBasin, stores[m]);
        EXPECT_EQ(g_recordsStore, stores[m]);
    }
}

// Every row of the six records sub-menus carries the bat icon, picture 35
// of the numbered list.
TEST_F(NavigationTest, RecordsSubMenuRowsCarryTheBatIcon)
{
    ASSERT_TRUE(m_application->mvp_sprites.empty());
    // Blank stand-ins, told apart only by their addresses.
    std::vector<CSprite> pictures(40);
    for (CSprite& picture : pictures)
        m_application->mvp_sprites.push_back(&picture);
    buildNavigationBar(m_application);
    for (int m = 0; m < 6; ++m)
        for (const CListItem& item : g_navigationBar.recordsSubMenus[m].mv_items) {
            EXPECT_EQ(&pictures[35], item.mp_icon) << m << " " << item.ms_text;
            EXPECT_EQ(1, item.mb_hasIcon) << m << " " << item.ms_text;
        }
    // The bar is built again without the stand-ins before they go.
    m_application->mvp_sprites.clear();
    buildNavigationBar(m_application);
}

// A tournament career's records button opens its one records menu alone;
// a full career's menu opened from the records menu is drawn beside it.
TEST_F(NavigationTest, ATournamentsRecordsMenuOpensWithoutTheRecordsMenu)
{
    CNavigationBar& bar = g_navigationBar;
    CMenu& t20i = bar.recordsSubMenus[5];
    m_cricket.mi_gameMode = 5;
    showNavigationBar();
    layoutNavigationButtons(105);
    bar.recordsButton.enable();
    click(bar.recordsButton);
    EXPECT_EQ(MENU_OPEN, t20i.mi_mode);
    EXPECT_EQ(nullptr, t20i.mp_linkedMenu);
    EXPECT_EQ(MENU_CLOSED, bar.recordsMenu.mi_mode);
    t20i.close();

    m_cricket.mi_gameMode = 1;
    bar.recordsMenu.open(1, 330);
    bar.recordsMenu.mi_highlighted = 5;
    bar.recordsMenu.mi_mode = MENU_CHOSEN;
    tick();
    EXPECT_EQ(MENU_OPEN, t20i.mi_mode);
    EXPECT_EQ(&bar.recordsMenu, t20i.mp_linkedMenu);
    t20i.close();
}

TEST_F(NavigationTest, ContinueOnTheNewsScreenWaitsForTheInbox)
{
    CCoach coach;
    CCoachMessage message;
    message.mb_needsAnswer = 1;
    coach.mc_messages.push_back(message);
    db_coaches.push_back(coach);
    m_cricket.mi_userCoach = 0;
    setScreen(m_application, 105);
    g_entered.clear();

    click(g_navigationBar.continueButton);
    EXPECT_EQ(g_daysSimulated, 0);
    EXPECT_EQ(g_entered, std::vector<int>{105});

    // Answered and read: the day passes.
    db_coaches[0].mc_messages[0].mb_answered = 1;
    db_coaches[0].mc_messages[0].mb_read = 1;
    click(g_navigationBar.continueButton);
    EXPECT_EQ(g_daysSimulated, 1);

    // A next step of 2 or 20 simulates a second day.
    for (int step : {2, 20}) {
        g_daysSimulated = 0;
        m_cricket.mi_nextStep = step;
        click(g_navigationBar.continueButton);
        EXPECT_EQ(g_daysSimulated, 2);
    }
}

// In a custom series Continue runs no day: the profile goes back to the
// match (101) or the scorecard screen (115) it came from, any other way to
// the team screen (123); the team screen likewise, or starts the match once
// the selection is legal; elsewhere it is the series screen (119) when no
// match is in play.
bool g_selectionLegal = false;
int g_matchesStarted = 0;

TEST_F(NavigationTest, ContinueInACustomSeriesGoesBackTheWayItCame)
{
    for (int id : {101, 106, 115, 119, 123}) {
        CScreenRecord record;
        record.mi_id = id;
        record.mi_kind = 2;
        record.mp_enter = [] { g_entered.push_back(g_application->mi_screenId); };
        registerScreen(record, m_application->mvo_screens);
    }
    m_cricket.mi_gameMode = kGameModeCustomSeries;
    g_shellServices.isTeamSelectionLegal = [] { return g_selectionLegal; };
    g_shellServices.startCustomSeriesMatch = [] { ++g_matchesStarted; };
    g_selectionLegal = false;
    g_matchesStarted = 0;
    const struct {
        int screen, profileReturn, countryReturn, entered;
    } cases[] = {{106, 101, 115, 101}, {106, 115, 101, 115}, {106, 105, 101, 123}, {106, -1, 115, 123},
                 {123, 115, 101, 101}, {123, 101, 115, 115}, {110, 101, 101, 119}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << " " << c.profileReturn << " " << c.countryReturn);
        setScreen(m_application, c.screen);
        g_profileReturnScreen = c.profileReturn;
        g_countryReturnScreen = c.countryReturn;
        g_entered.clear();
        click(g_navigationBar.continueButton);
        EXPECT_EQ(g_entered, std::vector<int>{c.entered});
        EXPECT_EQ(g_daysSimulated, 0);
    }
    // The team screen with no way back: an illegal selection is refused, a
    // legal one starts the match.
    setScreen(m_application, 123);
    g_countryReturnScreen = -1;
    g_entered.clear();
    click(g_navigationBar.continueButton);
    EXPECT_TRUE(g_entered.empty());
    EXPECT_EQ(g_matchesStarted, 0);
    ASSERT_EQ(g_popupMessages.size(), 1u);
    EXPECT_NE(std::string(g_popupMessages[0].ms_text).find("Illegal team selection"), std::string::npos);
    g_popupMessages.clear();
    g_selectionLegal = true;
    click(g_navigationBar.continueButton);
    EXPECT_EQ(g_matchesStarted, 1);
    EXPECT_TRUE(g_popupMessages.empty());
    g_profileReturnScreen = -1;
    g_countryReturnScreen = -1;
}

// The day that Continue runs may bring a question: the news opens on it,
// in coach and inbox order, whoever's coach holds it. With the
// auto-simulation running no day is run here: a pending question opens the
// news, none the auto-simulation screen.
void addPendingQuestionToSecondCoach()
{
    CCoachMessage question;
    question.mb_needsAnswer = 1;
    db_coaches[1].mc_messages.push_back(question);
}

TEST_F(NavigationTest, ContinueOpensTheNewsOnTheFirstQuestionTheDayBrought)
{
    {
        CScreenRecord record;
        record.mi_id = 128;
        record.mi_kind = 2;
        record.mp_enter = enterScreen<128>;
        registerScreen(record, m_application->mvo_screens);
    }
    const int keptSelection = g_selectedNewsMessage;
    CCoachMessage answered;
    answered.mb_read = 1;
    answered.mb_needsAnswer = 1;
    answered.mb_answered = 1;
    db_coaches.resize(2);
    db_coaches[0].mc_messages = {answered, answered, answered};
    db_coaches[1].mc_messages = {answered, answered};
    m_cricket.mi_userCoach = 1;

    // A quiet day: no switch.
    g_selectedNewsMessage = -7;
    click(g_navigationBar.continueButton);
    EXPECT_EQ(g_daysSimulated, 1);
    EXPECT_TRUE(g_entered.empty());
    EXPECT_EQ(g_selectedNewsMessage, -7);

    // The day adds a question as the third message of the second coach.
    g_shellServices.simulateDay = [] {
        countDay();
        addPendingQuestionToSecondCoach();
    };
    click(g_navigationBar.continueButton);
    EXPECT_EQ(g_daysSimulated, 2);
    EXPECT_EQ(g_entered, std::vector<int>{105});
    EXPECT_EQ(g_selectedNewsMessage, 2);

    // Auto-simulating: no day here; the question decides the screen.
    for (bool pending : {true, false}) {
        SCOPED_TRACE(pending);
        setScreen(m_application, 100);
        g_entered.clear();
        g_daysSimulated = 0;
        db_coaches[1].mc_messages.back().mb_answered = pending ? 0 : 1;
        m_cricket.mb_autoSimulating = 1;
        click(g_navigationBar.continueButton);
        EXPECT_EQ(g_daysSimulated, 0);
        EXPECT_EQ(g_entered, std::vector<int>{pending ? 105 : 128});
    }
    m_cricket.mb_autoSimulating = 0;
    g_selectedNewsMessage = keptSelection;
}

// A bar built again after a screen that hid and disabled it (a second
// career, or the test before this one) starts as the first build does: every
// button on show and enabled, so Continue answers a click.
TEST_F(NavigationTest, ABarBuiltAgainStartsShownAndEnabled)
{
    hideNavigationBar();
    disableNavigationPanel();
    buildNavigationBar(m_application);
    CNavigationBar& bar = g_navigationBar;
    for (CButton* b : {&bar.continueButton, &bar.saveExitButton, &bar.optionsButton, &bar.newsButton,
                       &bar.backButton, &bar.goButton}) {
        EXPECT_EQ(1, b->mb_visible) << b->ms_caption;
        EXPECT_EQ(0, b->mb_disabled) << b->ms_caption;
    }
    EXPECT_EQ(0, bar.quickSearch.mb_disabled);
    EXPECT_EQ(0, bar.liveMatchSpots[0].mb_disabled);
    EXPECT_EQ(0, bar.listScrollBar.mb_disabled);
    setScreen(m_application, 105);
    click(bar.continueButton);
    EXPECT_EQ(1, g_daysSimulated);
}

TEST_F(NavigationTest, AHeldKeyActsOnce)
{
    m_application->mb_skillsOutOf20 = 0;
    m_window->mab_keys[64] = 1;  // F6
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_EQ(m_application->mb_skillsOutOf20, 0) << "a key held since before the first tick is not armed";
    m_window->mab_keys[64] = 0;
    tick();
    m_window->mab_keys[64] = 1;
    for (int i = 0; i < 4; ++i)
        tick();
    EXPECT_EQ(m_application->mb_skillsOutOf20, 1);
    m_window->mab_keys[64] = 0;
    tick();
    m_window->mab_keys[64] = 1;
    tick();
    EXPECT_EQ(m_application->mb_skillsOutOf20, 0);
    m_window->mab_keys[64] = 0;

    // Shift+F9 held: one screenshot, reported by its path.
    std::string folder = "/tmp/kestrove_nav_shots_" + std::to_string(getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    char savedOutput[sizeof g_outputFolder];
    snprintf(savedOutput, sizeof savedOutput, "%s", g_outputFolder);
    snprintf(g_outputFolder, sizeof g_outputFolder, "%s", folder.c_str());
    tick();
    m_window->mab_keys[42] = 1;
    m_window->mab_keys[67] = 1;
    for (int i = 0; i < 5; ++i) {
        tick();
        dismissPopup();
    }
    m_window->mab_keys[42] = 0;
    m_window->mab_keys[67] = 0;
    int shots = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++shots;
        EXPECT_NE(std::string(g_lastGlobalReport).find(entry.path().filename().string()), std::string::npos);
    }
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(std::string(g_lastGlobalReport).rfind("Screenshot created. Saved as: ", 0), 0u);
    snprintf(g_outputFolder, sizeof g_outputFolder, "%s", savedOutput);
    std::filesystem::remove_all(folder);
}

// The Options dialog's labels, measured with the game's font, keep off the
// tick boxes and as far from the dialog's right edge as its left-hand ticks
// stand from its left edge.
TEST_F(NavigationTest, OptionsLabelsKeepInsideTheDialog)
{
    CNavigationBar& bar = g_navigationBar;
    click(bar.optionsButton);
    ASSERT_TRUE(bar.optionsDialog.mb_visible);
    drawOptionsDialog();
    const CDialog& dialog = bar.optionsDialog;
    const int margin = bar.autosaveTick.mi_x;
    ASSERT_EQ(5u, g_optionsDialogTexts.texts().size());
    for (const CDrawTextItem& item : g_optionsDialogTexts.texts()) {
        int w = 0, h = 0;
        TTF_SizeText(m_application->map_fonts[drawListFontSlot(item.font)], item.text.c_str(), &w, &h);
        const int left = alignedTextX(item.x, item.alignment, w);
        EXPECT_GE(left, dialog.mi_x + margin) << item.text;
        EXPECT_LE(left + w, dialog.mi_x + dialog.mi_w - margin) << item.text;
        for (const CTickBox* tick : {&bar.autosaveTick, &bar.windowedTick, &bar.soundsTick, &bar.skillsTick}) {
            const int tx = dialog.mi_x + tick->mi_x;
            const int ty = dialog.mi_y + dialog.mi_titleHeight + tick->mi_y;
            const bool cross = left < tx + tick->mi_w && tx < left + w && item.y < ty + tick->mi_h && ty < item.y + h;
            EXPECT_FALSE(cross) << item.text << " over the tick box at " << tick->mi_x;
        }
    }
    click(bar.optionsDone, dialog.mi_x, dialog.mi_y + dialog.mi_titleHeight);
    EXPECT_FALSE(dialog.mb_visible);
    g_optionsDialogTexts.clear();
}

// The sounds tick shows the match-sounds option as it is when the dialog
// opens and Done stores the tick, from off to on as well as from on to off.
TEST_F(NavigationTest, OptionsSoundsTickReadsAndStoresTheOptionBothWays)
{
    CNavigationBar& bar = g_navigationBar;
    m_window->mb_windowed = 0;
    for (const uint8_t option : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(testing::Message() << "option " << int(option));
        m_cricket.mb_matchSounds = option;
        bar.soundsTick.mb_checked = option ? 0 : 1;
        click(bar.optionsButton);
        ASSERT_TRUE(bar.optionsDialog.mb_visible);
        EXPECT_EQ(option, bar.soundsTick.mb_checked);
        bar.soundsTick.mb_checked = option ? 0 : 1;
        click(bar.optionsDone, bar.optionsDialog.mi_x, bar.optionsDialog.mi_y + bar.optionsDialog.mi_titleHeight);
        EXPECT_FALSE(bar.optionsDialog.mb_visible);
        EXPECT_EQ(option ? 0 : 1, m_cricket.mb_matchSounds);
    }
}

// The autosave and skills ticks likewise, each with the other options set
// the other way: the dialog shows each option as it is, and Done stores each
// tick, off as well as on.
TEST_F(NavigationTest, OptionsAutosaveAndSkillsTicksReadAndStoreTheOptionsBothWays)
{
    CNavigationBar& bar = g_navigationBar;
    m_window->mb_windowed = 0;
    for (const uint8_t option : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(testing::Message() << "options " << int(option));
        const uint8_t other = option ? 0 : 1;
        m_cricket.mb_autosave = option;
        m_application->mb_skillsOutOf20 = other;
        m_cricket.mb_matchSounds = option;
        bar.autosaveTick.mb_checked = other;
        bar.skillsTick.mb_checked = option;
        click(bar.optionsButton);
        ASSERT_TRUE(bar.optionsDialog.mb_visible);
        EXPECT_EQ(option, bar.autosaveTick.mb_checked);
        EXPECT_EQ(other, bar.skillsTick.mb_checked);
        bar.autosaveTick.mb_checked = other;
        bar.skillsTick.mb_checked = option;
        click(bar.optionsDone, bar.optionsDialog.mi_x, bar.optionsDialog.mi_y + bar.optionsDialog.mi_titleHeight);
        EXPECT_FALSE(bar.optionsDialog.mb_visible);
        EXPECT_EQ(other, m_cricket.mb_autosave);
        EXPECT_EQ(option, m_application->mb_skillsOutOf20);
        EXPECT_EQ(option, m_cricket.mb_matchSounds);
    }
    m_application->mb_skillsOutOf20 = 0;
}

TEST_F(NavigationTest, OptionsDoneStoresTheSettingsAndTheFileKeepsThem)
{
    CNavigationBar& bar = g_navigationBar;
    m_window->mb_windowed = 0;
    click(bar.optionsButton);
    ASSERT_TRUE(bar.optionsDialog.mb_visible);
    bar.skillsTick.mb_checked = 1;
    bar.soundsTick.mb_checked = 0;
    bar.autosaveTick.mb_checked = 1;
    bar.almanacList.selectById(2);
    bar.almanacList.mi_mode = DROPDOWN_PICKED;
    click(bar.optionsDone, bar.optionsDialog.mi_x, bar.optionsDialog.mi_y + bar.optionsDialog.mi_titleHeight);
    EXPECT_FALSE(bar.optionsDialog.mb_visible);
    EXPECT_EQ(m_application->mb_skillsOutOf20, 1);
    EXPECT_EQ(m_cricket.mb_matchSounds, 0);
    EXPECT_EQ(m_cricket.mb_autosave, 1);
    EXPECT_EQ(m_cricket.mi_almanacMode, 2);

    std::string folder = "/tmp/kestrove_nav_options_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    char savedFolder[sizeof g_optionsFolder];
    snprintf(savedFolder, sizeof savedFolder, "%s", g_optionsFolder);
    snprintf(g_optionsFolder, sizeof g_optionsFolder, "%s", folder.c_str());
    ASSERT_TRUE(writeOptionsFile());
    std::ifstream in(folder + "/config12.ini");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[14], "1");  // skills out of 20
    EXPECT_EQ(lines[15], "0");  // windowed
    snprintf(g_optionsFolder, sizeof g_optionsFolder, "%s", savedFolder);
    std::filesystem::remove_all(folder);
}

namespace {
// A video mode setter that refuses the next g_modeRefusals calls and then
// gives the dummy driver's window; it records the modes asked for.
int g_modeRefusals = 0;
std::vector<bool> g_modesAsked;

SDL_Surface* refusingModeSetter(bool windowed)
{
    g_modesAsked.push_back(windowed);
    if (g_modeRefusals > 0) {
        --g_modeRefusals;
        return nullptr;
    }
    return SDL_SetVideoMode(1024, 768, 16, 0);
}
}

// A refused display switch, from Alt+Return or from the Options dialog's
// windowed tick, leaves the game running in the mode it had; only a window
// that gets no mode back ends the main loop.
TEST_F(NavigationTest, ARefusedDisplaySwitchKeepsTheGameInItsOldMode)
{
    CNavigationBar& bar = g_navigationBar;
    struct Restore {
        ~Restore()
        {
            g_setVideoMode = nullptr;
            g_modeRefusals = 0;
        }
    } restore;
    g_setVideoMode = refusingModeSetter;
    struct Case {
        bool fromOptions;
        int refusals;
        std::vector<bool> asked;
        uint8_t windowedAfter;
        uint8_t runningAfter;
    };
    const Case cases[] = {
        {false, 0, {true}, 1, 1},
        {false, 1, {true, false}, 0, 1},
        {false, 2, {true, false}, 0, 0},
        {true, 0, {true}, 1, 1},
        {true, 1, {true, false}, 0, 1},
        {true, 2, {true, false}, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.fromOptions ? "options" : "Alt+Return") + ", refusals " +
                                  std::to_string(c.refusals);
        m_window->mb_windowed = 0;
        m_window->mp_screen = SDL_SetVideoMode(1024, 768, 16, 0);
        m_application->mb_running = 1;
        g_modeRefusals = c.refusals;
        g_modesAsked.clear();
        if (c.fromOptions) {
            click(bar.optionsButton);
            ASSERT_TRUE(bar.optionsDialog.mb_visible) << label;
            bar.windowedTick.mb_checked = 1;
            // One Done asks for the switch once and closes the dialog in
            // the mode in force, its tick following that mode.
            click(bar.optionsDone, bar.optionsDialog.mi_x, bar.optionsDialog.mi_y + bar.optionsDialog.mi_titleHeight);
            if (m_application->mb_running) {
                EXPECT_EQ(m_window->mb_windowed, bar.windowedTick.mb_checked) << label;
            }
        } else {
            tick();
            m_window->mab_keys[56] = 1;  // Left Alt
            m_window->mab_keys[28] = 1;  // Return
            tick();
            // Held on: the switch is not asked for again.
            if (m_application->mb_running)
                tick();
            m_window->mab_keys[56] = 0;
            m_window->mab_keys[28] = 0;
        }
        EXPECT_EQ(g_modesAsked, c.asked) << label;
        EXPECT_EQ(m_window->mb_windowed, c.windowedAfter) << label;
        EXPECT_EQ(m_application->mb_running, c.runningAfter) << label;
        if (c.runningAfter) {
            EXPECT_NE(m_window->mp_screen, nullptr) << label;
            if (c.fromOptions) {
                EXPECT_FALSE(bar.optionsDialog.mb_visible) << label;
                EXPECT_EQ(g_modesAsked.size(), c.asked.size()) << label << ": the switch is asked for once";
            }
        }
        bar.optionsDialog.reset();
        bar.optionsDone.mi_state = GUI_NORMAL;
    }
    m_window->mp_screen = SDL_SetVideoMode(1024, 768, 16, 0);
}

// The Options dialog's windowed tick, clicked as the player clicks it,
// switches the display when Done is pressed, and back again, each switch
// logged as Alt+Return's is; that one Done also stores the other ticks and
// closes the dialog in the new mode.
TEST_F(NavigationTest, TheWindowedTickSwitchesTheDisplay)
{
    CNavigationBar& bar = g_navigationBar;
    struct Restore {
        ~Restore()
        {
            g_setVideoMode = nullptr;
            stopLogCapture();
        }
    } restore;
    g_setVideoMode = refusingModeSetter;
    g_modeRefusals = 0;
    g_modesAsked.clear();
    m_window->mb_windowed = 0;
    m_window->mi_desktopWidth = 1920;
    m_window->mi_desktopHeight = 1080;
    m_window->mp_screen = SDL_SetVideoMode(1024, 768, 16, 0);
    m_application->mb_running = 1;
    const CDialog& dialog = bar.optionsDialog;
    for (const bool windowed : {true, false}) {
        SCOPED_TRACE(windowed ? "to a window" : "to full screen");
        startLogCapture();
        click(bar.optionsButton);
        ASSERT_TRUE(dialog.mb_visible);
        EXPECT_EQ(windowed ? 0 : 1, bar.windowedTick.mb_checked);
        click(bar.windowedTick, dialog.mi_x, dialog.mi_y + dialog.mi_titleHeight);
        EXPECT_EQ(windowed ? 1 : 0, bar.windowedTick.mb_checked);
        // The other ticks turned the other way, to be stored by the same Done.
        const uint8_t sounds = m_cricket.mb_matchSounds ? 0 : 1;
        const uint8_t autosave = m_cricket.mb_autosave ? 0 : 1;
        bar.soundsTick.mb_checked = sounds;
        bar.autosaveTick.mb_checked = autosave;
        click(bar.optionsDone, dialog.mi_x, dialog.mi_y + dialog.mi_titleHeight);
        EXPECT_EQ(windowed ? 1 : 0, m_window->mb_windowed);
        EXPECT_TRUE(logContains(windowed ? "Trying to go to windowed mode" : "Trying to go to full screen"));
        EXPECT_FALSE(dialog.mb_visible) << "one Done closes the dialog";
        EXPECT_EQ(sounds, m_cricket.mb_matchSounds);
        EXPECT_EQ(autosave, m_cricket.mb_autosave);
        stopLogCapture();
    }
    EXPECT_EQ((std::vector<bool>{true, false}), g_modesAsked);
    EXPECT_EQ(1, m_application->mb_running);
    m_window->mp_screen = SDL_SetVideoMode(1024, 768, 16, 0);
}

// A desktop smaller than the window (width 1 to 1023 or height 1 to 767)
// keeps the game full screen when Alt+Return asks for a window, unless Left
// Shift is held; going full screen is never refused, and a desktop of
// unknown size (0) is no small desktop.
TEST_F(NavigationTest, ASmallDesktopKeepsTheGameFullScreen)
{
    Uint8* sdlKeys = SDL_GetKeyState(nullptr);
    ASSERT_NE(sdlKeys, nullptr);
    struct Restore {
        Uint8* keys;
        ~Restore()
        {
            g_setVideoMode = nullptr;
            keys[SDLK_LSHIFT] = 0;
        }
    } restore{sdlKeys};
    g_setVideoMode = refusingModeSetter;
    g_modeRefusals = 0;
    const struct {
        int width, height;
        uint8_t windowedBefore;
        bool leftShift;
        uint8_t windowedAfter;
    } cases[] = {
        {800, 600, 0, false, 0},  {1023, 768, 0, false, 0},  {1024, 767, 0, false, 0}, {1, 768, 0, false, 0},
        {1024, 1, 0, false, 0},   {1024, 768, 0, false, 1},  {1920, 1080, 0, false, 1}, {0, 0, 0, false, 1},
        {800, 600, 0, true, 1},   {800, 600, 1, false, 0},   {1920, 1080, 1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.windowedBefore ? ", windowed" : "")
                                        << (c.leftShift ? ", Left Shift" : ""));
        m_window->mi_desktopWidth = c.width;
        m_window->mi_desktopHeight = c.height;
        m_window->mb_windowed = c.windowedBefore;
        m_window->mp_screen = SDL_SetVideoMode(1024, 768, 16, 0);
        sdlKeys[SDLK_LSHIFT] = c.leftShift ? 1 : 0;
        m_application->mb_running = 1;
        g_modesAsked.clear();
        tick();
        m_window->mab_keys[56] = 1;  // Left Alt
        m_window->mab_keys[28] = 1;  // Return
        tick();
        m_window->mab_keys[56] = 0;
        m_window->mab_keys[28] = 0;
        tick();
        EXPECT_EQ(g_modesAsked, std::vector<bool>{c.windowedAfter == 1});
        EXPECT_EQ(m_window->mb_windowed, c.windowedAfter);
        EXPECT_EQ(m_application->mb_running, 1);
    }
    m_window->mp_screen = SDL_SetVideoMode(1024, 768, 16, 0);
}

// A skin whose panel pictures are missing is still the skin in use (the
// panels come from the standard folder): its name is shown, kept and
// written to the options file.
TEST_F(NavigationTest, ASkinWithStandardPanelsKeepsItsName)
{
    GameFolderCopy game;
    ASSERT_TRUE(game.ok());
    std::filesystem::copy("graphics/gui/std", "graphics/gui/plain", std::filesystem::copy_options::recursive);
    game.remove("graphics/gui/plain/Panels/sidebar2.bmp");
    snprintf(m_application->ms_skinName, sizeof m_application->ms_skinName, "%s", "std");
    ASSERT_EQ(0, loadSkin(&m_application->mo_skin, "std"));
    CNavigationBar& bar = g_navigationBar;
    click(bar.optionsButton);
    ASSERT_TRUE(bar.optionsDialog.mb_visible);
    bar.skinList.clearItems();
    bar.skinList.addItem("std", 1);
    bar.skinList.addItem("plain", 2);
    bar.skinList.selectById(2);
    bar.skinList.mi_mode = DROPDOWN_PICKED;
    tick();
    EXPECT_TRUE(g_popupMessages.empty());
    EXPECT_STREQ(m_application->ms_skinName, "plain");
    EXPECT_STREQ(bar.skinList.ms_caption, "plain");
    EXPECT_EQ(DROPDOWN_CLOSED, bar.skinList.mi_mode);
    // The panel that is missing from the new folder came from "std".
    EXPECT_NE(nullptr, m_application->mao_panelSprites[2].mp_surface);

    std::string folder = "/tmp/kestrove_nav_skin_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    char savedFolder[sizeof g_optionsFolder];
    snprintf(savedFolder, sizeof savedFolder, "%s", g_optionsFolder);
    snprintf(g_optionsFolder, sizeof g_optionsFolder, "%s", folder.c_str());
    EXPECT_TRUE(writeOptionsFile());
    std::ifstream in(folder + "/config12.ini");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "plain");
    snprintf(g_optionsFolder, sizeof g_optionsFolder, "%s", savedFolder);
    std::filesystem::remove_all(folder);
    bar.optionsDialog.reset();
    freeSkin(&m_application->mo_skin);
    for (const SkinPanelFile& panel : kSkinPanelFiles)
        m_application->mao_panelSprites[panel.slot].freeSurface();
}

TEST_F(NavigationTest, SaveFileNamesFollowTheUserSide)
{
    CTeam club;
    club.mi_id = 1000;
    snprintf(club.ms_name, sizeof club.ms_name, "%s", "Northbridge");
    club.mi_kind = TEAM_KIND_SENIOR;
    CTeam second = club;
    second.mi_id = 1001;
    snprintf(second.ms_name, sizeof second.ms_name, "%s", "Northbridge 2nd XI");
    second.mi_kind = TEAM_KIND_SECOND_XI;
    second.mi_parent = 1000;
    db_teams = {club, second};
    CCountry country;
    country.mi_id = 3;
    snprintf(country.ms_name, sizeof country.ms_name, "%s", "Caldora");
    db_countries = {CCountry(), CCountry(), country};
    m_cricket.mi_stampDay = 12;
    m_cricket.mi_stampMonth = 5;
    m_cricket.mi_stampNumber = 340;
    const std::pair<int, const char*> cases[] = {
        {0, "Unemployed 125340.scc"},
        {-4, "Unemployed 125340.scc"},
        {3, "Caldora 125340.scc"},
        {1000, "Northbridge 125340.scc"},
        {1001, "Northbridge 125340.scc"},
        {4242, "Unemployed 125340.scc"},
    };
    for (const auto& [side, expected] : cases) {
        m_cricket.mi_userTeam = side;
        EXPECT_EQ(saveGameName(), expected) << side;
    }
}

TEST_F(NavigationTest, SaveAndExitKeepsTheGameWhenTheSaveFails)
{
    db_coaches.push_back(CCoach());
    // The save writer of this build reports failure: no exit question.
    click(g_navigationBar.saveExitButton);
    EXPECT_EQ(g_pendingQuestion, 0);
    ASSERT_EQ(g_popupMessages.size(), 1u);
    EXPECT_NE(std::string(g_popupMessages[0].ms_text).find("could not be saved"), std::string::npos);
    EXPECT_TRUE(g_entered.empty());
    EXPECT_EQ(m_application->mi_screenId, 100);

    // Left Shift leaves without saving and without a question.
    g_popupMessages.clear();
    m_window->mab_keys[42] = 1;
    click(g_navigationBar.saveExitButton);
    m_window->mab_keys[42] = 0;
    EXPECT_EQ(g_entered, std::vector<int>{199});
    EXPECT_TRUE(g_popupMessages.empty());
}

TEST_F(NavigationTest, ExitQuestionAnswers)
{
    g_pendingQuestion = kExitQuestion;
    g_popupAnswer = POPUP_ANSWER_NO;
    tick();
    EXPECT_EQ(g_pendingQuestion, 0);
    EXPECT_TRUE(g_entered.empty());
    g_pendingQuestion = kExitQuestion;
    g_popupAnswer = POPUP_ANSWER_YES;
    tick();
    EXPECT_EQ(g_pendingQuestion, 0);
    EXPECT_EQ(g_entered, std::vector<int>{199});
}

// A running tournament is listed in the International menu up to id 519 and
// under Other International Cricket above it; one not started is not listed.
TEST_F(NavigationTest, RunningTournamentsAreListedByTheirId)
{
    CNavigationBar& bar = g_navigationBar;
    std::vector<CTournament> kept = std::move(db_tournaments);
    db_tournaments.assign(3, CTournament{});
    const int32_t ids[3] = {519, 520, 521};
    for (int k = 0; k < 3; ++k) {
        db_tournaments[static_cast<size_t>(k)].mi_id = ids[k];
        db_tournaments[static_cast<size_t>(k)].mi_year = 2012;
        db_tournaments[static_cast<size_t>(k)].mb_started = k < 2 ? 1 : 0;
    }
    fillCareerMenus();
    auto values = [](const CMenu& menu) {
        std::vector<int32_t> found;
        for (const CListItem& item : menu.mv_items)
            if (item.mi_id >= 4000 && item.mi_id < 5000)
                found.push_back(item.mi_id);
        return found;
    };
    EXPECT_EQ(std::vector<int32_t>{4519}, values(bar.internationalMenu));
    EXPECT_EQ(std::vector<int32_t>{4520}, values(bar.otherInternationalMenu));
    db_tournaments = std::move(kept);
    fillCareerMenus();
}

// On the club screen the buttons stand lower unless the club shown is of
// class 3 or 4; with no club shown, and on any other screen, they stand at
// the top.
TEST_F(NavigationTest, TheClubScreenLowersTheButtonsBelowATopClass)
{
    CNavigationBar& bar = g_navigationBar;
    std::vector<CTeam> keptTeams = std::move(db_teams);
    db_teams.assign(1, CTeam{});
    const int32_t keptIndex = g_teamScreenClubIndex;
    struct Case {
        int screen;
        int32_t clubIndex;
        int32_t teamClass;
        int internationalY;
    };
    const Case cases[] = {{kTeamScreen, 0, 1, 245}, {kTeamScreen, 0, 2, 245}, {kTeamScreen, 0, 3, 160},
                          {kTeamScreen, 0, 4, 160}, {kTeamScreen, 1, 1, 160}, {kTeamScreen, -1, 1, 160},
                          {kTitleScreen, 0, 1, 160}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.clubIndex) + " of class " + std::to_string(c.teamClass));
        db_teams[0].mi_class = c.teamClass;
        g_teamScreenClubIndex = c.clubIndex;
        layoutNavigationButtons(c.screen);
        EXPECT_EQ(c.internationalY, bar.internationalButton.mi_y);
        EXPECT_EQ(c.internationalY + 35, bar.domesticButton.mi_y);
        EXPECT_EQ(c.internationalY + 140, bar.recordsButton.mi_y);
    }
    g_teamScreenClubIndex = keptIndex;
    db_teams = std::move(keptTeams);
    layoutNavigationButtons(kTitleScreen);
}

// The Options dialog's ticks and lists at their places in the dialog.
TEST_F(NavigationTest, OptionsChildrenStandAtTheirPlaces)
{
    const CNavigationBar& bar = g_navigationBar;
    struct Case {
        const CGUIObject* child;
        int x, y, w, h;
    } const cases[] = {{&bar.optionsDone, 190, 250, 140, 20}, {&bar.autosaveTick, 20, 50, 30, 30},
                       {&bar.soundsTick, 20, 90, 30, 30},    {&bar.skinList, 20, 128, 120, 30},
                       {&bar.almanacList, 20, 160, 430, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x * 1000 + c.y);
        EXPECT_EQ((std::vector<int>{c.x, c.y, c.w, c.h}),
                  (std::vector<int>{c.child->mi_x, c.child->mi_y, c.child->mi_w, c.child->mi_h}));
    }
}

TEST_F(NavigationTest, BarLayoutByGameModeAndUnregisteredTargets)
{
    CNavigationBar& bar = g_navigationBar;
    m_cricket.mi_gameMode = 5;
    hideNavigationBar();
    showNavigationBar();
    layoutNavigationButtons(105);
    EXPECT_STREQ(bar.internationalButton.ms_caption, "World T20");
    EXPECT_FALSE(bar.domesticButton.mb_visible);
    EXPECT_FALSE(bar.rankingsButton.mb_visible);
    EXPECT_FALSE(bar.jobsButton.mb_visible);
    EXPECT_STREQ(bar.recordsButton.ms_caption, "Int T20 Records");
    EXPECT_EQ(bar.recordsButton.mi_y, 195);

    disableUnregisteredTargets(m_application);
    EXPECT_FALSE(bar.newsButton.mb_disabled);
    EXPECT_TRUE(bar.jobsButton.mb_disabled);
    EXPECT_TRUE(bar.rankingsButton.mb_disabled);
}

} // namespace

namespace {

// After every switch "<<<" is enabled exactly when the back history holds
// an entry and ">>>" when the forward history does; the buttons are clicked
// as the player clicks them.
TEST_F(NavigationTest, HistoryButtonsFollowTheListsAfterEverySwitch)
{
    CNavigationBar& bar = g_navigationBar;
    enum Step { Go105, Go110, Back, Forward, Go127 };
    const struct {
        Step step;
        int screen;
        bool back, forward;
    } steps[] = {
        {Go105, 105, true, false}, {Go110, 110, true, false}, {Back, 105, true, true},
        {Back, 100, false, true},  {Forward, 105, true, true}, {Forward, 110, true, false},
        {Back, 105, true, true},   {Go127, 127, true, true},
    };
    int n = 0;
    for (const auto& s : steps) {
        switch (s.step) {
        case Go105: setScreen(m_application, 105); break;
        case Go110: setScreen(m_application, 110); break;
        case Go127: setScreen(m_application, 127); break;
        case Back: click(bar.backButton); break;
        case Forward: click(bar.forwardButton); break;
        }
        EXPECT_EQ(s.screen, m_application->mi_screenId) << "step " << n;
        EXPECT_EQ(s.back, bar.backButton.mb_disabled == 0) << "step " << n;
        EXPECT_EQ(s.forward, bar.forwardButton.mb_disabled == 0) << "step " << n;
        ++n;
    }
    // Emptied histories (as "Continue" and the auto-simulation empty them)
    // leave both off at the next switch.
    m_application->mvi_backHistory.clear();
    m_application->mvi_forwardHistory.clear();
    m_application->mb_recordHistory = 0;
    setScreen(m_application, 105);
    EXPECT_TRUE(bar.backButton.mb_disabled);
    EXPECT_TRUE(bar.forwardButton.mb_disabled);
    bar.backButton.enable();
    bar.forwardButton.enable();
}

// Fast Forward by the screen and the day: off while the user coach's club,
// or else his international side, plays today, on the scorecard and today's
// scoreboard, untouched on the title and set-up screens and in a custom
// series.
TEST_F(NavigationTest, FastForwardIsOffWhileTheUsersMatchIsDue)
{
    CNavigationBar& bar = g_navigationBar;
    const uint8_t valid = g_databaseInfo.mb_valid;
    g_databaseInfo.mb_valid = 1;
    for (int id : {kAutoSimScreen, kScorecardScreen, kTodaysScoreboardScreen}) {
        CScreenRecord record;
        record.mi_id = id;
        record.mi_kind = 2;
        registerScreen(record, m_application->mvo_screens);
    }
    CTeam club;
    club.mi_id = 1000;
    db_teams = {club};
    CCountry side;
    side.mi_id = 1;
    db_countries = {side};
    CCoach coach;
    db_coaches = {coach};
    m_cricket.mi_userCoach = 0;
    const struct {
        int mode, club, country;
        uint8_t clubPlays, countryPlays;
        int screen;
        bool before, enabled;
    } cases[] = {
        {5, 0, 1, 0, 0, 105, false, true},   {5, 0, 1, 0, 1, 105, true, false},
        {5, 1000, 1, 0, 1, 105, true, false}, {5, 1000, 1, 1, 0, 105, true, false},
        {5, 1000, 0, 0, 0, 105, false, true},
        {5, 0, 0, 0, 0, 105, false, true},   {5, 0, 1, 0, 0, 115, true, false},
        {5, 0, 1, 0, 0, 114, true, false},   {5, 0, 1, 0, 1, 100, true, true},
        {2, 0, 1, 0, 1, 105, true, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        m_cricket.mi_gameMode = c.mode;
        db_coaches[0].mi_club = c.club;
        db_coaches[0].mi_countryPost = c.country;
        db_teams[0].mb_playingToday = c.clubPlays;
        db_countries[0].mb_playingToday = c.countryPlays;
        if (c.before)
            bar.fastForwardButton.enable();
        else
            bar.fastForwardButton.disable();
        setScreen(m_application, c.screen);
        EXPECT_EQ(c.enabled, bar.fastForwardButton.mb_disabled == 0) << "case " << n;
        ++n;
    }
    bar.fastForwardButton.enable();
    g_databaseInfo.mb_valid = valid;
}

TEST_F(NavigationTest, LiveMatchRowsFollowTheMatchesInPlay)
{
    CNavigationBar& bar = g_navigationBar;
    for (int i = 0; i < 3; ++i)
        db_matches.push_back(new CMatch);
    layoutLiveMatchButtons();
    for (const CHighlightedSpot& spot : bar.liveMatchSpots)
        EXPECT_FALSE(spot.mb_disabled);
    EXPECT_FALSE(bar.listScrollBar.mb_visible);

    db_matches.push_back(new CMatch);
    layoutLiveMatchButtons();
    EXPECT_TRUE(bar.listScrollBar.mb_visible);
    EXPECT_EQ(bar.listScrollBar.mi_maximum, 1);

    CScreenRecord autoSim;
    autoSim.mi_id = kAutoSimScreen;
    autoSim.mi_kind = 2;
    registerScreen(autoSim, m_application->mvo_screens);
    setScreen(m_application, kAutoSimScreen);
    layoutLiveMatchButtons();
    for (const CHighlightedSpot& spot : bar.liveMatchSpots)
        EXPECT_TRUE(spot.mb_disabled);
    EXPECT_FALSE(bar.listScrollBar.mb_visible);
    for (CMatch* match : db_matches)
        delete match;
    db_matches.clear();
}

TEST_F(NavigationTest, DomesticSubMenuListsTheCountrysDrawnCompetitions)
{
    auto competition = [](int id, int country, int kind, bool active, int knockout) {
        CCompetition c;
        c.mi_id = id;
        c.mi_country = country;
        c.mi_kind = kind;
        c.mb_active = active ? 1 : 0;
        snprintf(c.ms_name, sizeof c.ms_name, "Competition %d", id);
        for (int32_t& slot : c.mai_knockout)
            slot = -1;
        if (knockout >= 0)
            c.mai_knockout[knockout] = 1000;
        return c;
    };
    db_competitions = {
        competition(10, 5, 1, true, -1),   // a league of country 5
        competition(11, 5, 2, true, 3),    // a drawn cup
        competition(12, 5, 2, true, -1),   // a cup not drawn
        competition(13, 5, 2, true, 14),   // only the champion slot: not drawn
        competition(14, 6, 1, true, -1),   // another country
        competition(15, 5, 1, false, -1),  // not played
        competition(505, 5, 1, true, -1),  // international
    };
    fillDomesticSubMenu(-105);
    std::vector<int> ids;
    for (const CListItem& item : g_navigationBar.domesticSubMenus[0].mv_items)
        ids.push_back(item.mi_id);
    EXPECT_EQ(ids, (std::vector<int>{10, 11}));
    db_competitions.clear();
}

// Every control of the bar as it is built: caption, hint, place and look of
// each button, the other controls' places, the menus' widths and links, the
// records menus' items in order, the two dialogs, and the drawing order.
TEST_F(NavigationTest, TheBarIsBuiltWithEveryControlInItsPlace)
{
    CNavigationBar& bar = g_navigationBar;
    struct Button {
        CButton* button;
        const char* caption;
        const char* hint; // " ": none
        int x, y, w, h, style;
    };
    // Laid out for the blank screen the set-up lays it out for.
    const Button buttons[] = {
        {&bar.continueButton, "Continue", "Allow time to pass", 888, 731, 127, 27, kButtonContinue},
        {&bar.optionsButton, "Options", "Configure your game experience", 1, 650, 146, 34, kButtonOptions},
        {&bar.saveExitButton, "Save & Exit", "Save then return to desktop", 1, 685, 146, 34, kButtonSave},
        {&bar.newsButton, "News", "View latest news", 1, 90, 146, 34, kButtonNews},
        {&bar.domesticButton, "Domestic", "View domestic competitions", 1, 195, 146, 34, kButtonComps},
        {&bar.searchButton, "Search", "Search the cricket world", 1, 230, 146, 34, kButtonSearch},
        {&bar.internationalButton, "International", "View international competitions", 1, 160, 146, 34, kButtonWorld},
        {&bar.recordsButton, "All Time Records", " ", 1, 300, 146, 34, kButtonTeam},
        {&bar.rankingsButton, "World Rankings", " ", 1, 265, 146, 34, kButtonTeam},
        {&bar.jobsButton, "Jobs", " ", 1, 615, 146, 34, kButtonTeam},
        {&bar.fastForwardButton, "Fast Forward", " ", 430, 737, 165, 20, kButtonGeneral},
        {&bar.backButton, "<<<", " ", 365, 737, 60, 20, kButtonGeneral},
        {&bar.forwardButton, ">>>", " ", 600, 737, 60, 20, kButtonGeneral},
        {&bar.goButton, "GO", " ", 108, 585, 30, 20, kButtonGeneral},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.caption);
        const CButton& w = *b.button;
        EXPECT_STREQ(b.caption, w.ms_caption);
        EXPECT_STREQ(b.hint, w.ms_hint);
        EXPECT_EQ((std::vector<int>{b.x, b.y, b.w, b.h, b.style}),
                  (std::vector<int>{w.mi_x, w.mi_y, w.mi_w, w.mi_h, w.mi_style}));
    }
    EXPECT_STREQ("View team details", bar.squadButton.ms_hint);
    EXPECT_EQ((std::vector<int>{1, 125, 146, 34, kButtonTeam}),
              (std::vector<int>{bar.squadButton.mi_x, bar.squadButton.mi_y, bar.squadButton.mi_w,
                                bar.squadButton.mi_h, bar.squadButton.mi_style}));
    auto place = [](const CGUIObject& w) { return std::vector<int>{w.mi_x, w.mi_y, w.mi_w, w.mi_h}; };
    EXPECT_EQ((std::vector<int>{5, 585, 100, 20}), place(bar.quickSearch));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ((std::vector<int>{5, 440 + 20 * i, 115, 19}), place(bar.liveMatchSpots[i])) << i;
    EXPECT_EQ((std::vector<int>{121, 440, 18, 57}), place(bar.listScrollBar));
    EXPECT_EQ(0, bar.listScrollBar.mb_horizontal);

    struct Menu {
        const CMenu* menu;
        int width;
        const CMenu* linked;
    };
    std::vector<Menu> menus = {
        {&bar.internationalMenu, 350, nullptr},      {&bar.otherInternationalMenu, 350, &bar.internationalMenu},
        {&bar.u19Menu, 350, &bar.internationalMenu}, {&bar.aTeamMenu, 350, &bar.internationalMenu},
        {&bar.standAloneMenu, 500, nullptr},         {&bar.domesticMenu, 230, nullptr},
        {&bar.internationalExtraMenu, 500, &bar.internationalMenu}, {&bar.recordsMenu, 300, nullptr},
    };
    for (const CMenu& sub : bar.domesticSubMenus)
        menus.push_back({&sub, 400, &bar.domesticMenu});
    for (const CMenu& sub : bar.recordsSubMenus)
        menus.push_back({&sub, 350, &bar.recordsMenu});
    for (size_t i = 0; i < menus.size(); ++i) {
        EXPECT_EQ(menus[i].width, menus[i].menu->mi_w) << i;
        EXPECT_EQ(menus[i].linked, menus[i].menu->mp_linkedMenu) << i;
    }

    using Items = std::vector<std::pair<std::string, int>>;
    auto itemsOf = [](const CMenu& menu) {
        Items items;
        for (const CListItem& item : menu.mv_items)
            items.push_back({item.ms_text, item.mi_id});
        return items;
    };
    EXPECT_EQ((Items{{"First Class Records", -1},
                     {"List-A Limited Overs Records", -2},
                     {"T20 Records", -5},
                     {"Test Match Records", -3},
                     {"One Day International Records", -4},
                     {"T20 International Records", -6}}),
              itemsOf(bar.recordsMenu));
    const Items longForm = {{"Highest Winning Margin By An Innings", 120},
                            {"Highest Winning Margin By Runs", 121},
                            {"Narrowest Winning Margin By Runs", 122},
                            {"Closest Draws By Runs Remaining", 123},
                            {"Highest Innings Total", 104},
                            {"Highest Fourth Innings Total To Win", 105},
                            {"Highest Match Aggregate", 108},
                            {"Lowest Completed Innings Total", 106},
                            {"Lowest Match Aggregate", 107},
                            {"Highest Individual Score", 101},
                            {"Highest Partnerships", 100},
                            {"Fastest 50 (by balls)", 102},
                            {"Fastest 100 (by balls)", 103},
                            {"Best Bowling (Innings)", 110},
                            {"Best Bowling (Match)", 111}};
    const Items limitedOvers = {{"Highest Winning Margin By Runs", 121},
                                {"Narrowest Winning Margin By Runs", 122},
                                {"Highest Innings Total", 104},
                                {"Highest Match Aggregate", 108},
                                {"Lowest Completed Innings Total", 106},
                                {"Lowest Match Aggregate", 107},
                                {"Highest Individual Score", 101},
                                {"Highest Partnerships", 100},
                                {"Fastest 50 (by balls)", 102},
                                {"Fastest 100 (by balls)", 103},
                                {"Best Bowling", 110}};
    // First-class, List-A, Test, ODI, domestic twenty-over, twenty-over
    // international.
    for (int m = 0; m < 6; ++m)
        EXPECT_EQ(m == 0 || m == 2 ? longForm : limitedOvers, itemsOf(bar.recordsSubMenus[m])) << m;

    const CDialog& autoSim = bar.autoSimDialog;
    EXPECT_EQ((std::vector<int>{362, 200, 300, 130}), place(autoSim));
    EXPECT_STREQ("Auto sim progress", autoSim.ms_caption);
    EXPECT_FALSE(autoSim.mb_visible);
    const CDialog& options = bar.optionsDialog;
    EXPECT_EQ((std::vector<int>{262, 259, 500, 320}), place(options));
    EXPECT_STREQ("Options", options.ms_caption);
    EXPECT_EQ(1, options.mb_modal);
    EXPECT_FALSE(options.mb_visible);
    std::vector<std::pair<std::string, int>> almanac;
    for (const CListItem& item : bar.almanacList.mv_items)
        almanac.push_back({item.ms_text, item.mi_id});
    EXPECT_EQ((Items{{"Do not automatically produce almanac", 0},
                     {"Automatically produce almanac at end of season (without players)", 1},
                     {"Automatically produce full almanac at end of season", 2}}),
              almanac);

    // The drawing order: the column and the bottom row first, the menus
    // over them, Continue, Options and Save & Exit last.
    const std::vector<CGUIObject*>& widgets = m_application->mo_navigationPanel.mvp_widgets;
    const std::vector<const CGUIObject*> first = {
        &bar.newsButton,        &bar.internationalButton, &bar.squadButton,      &bar.domesticButton,
        &bar.recordsButton,     &bar.rankingsButton,      &bar.searchButton,     &bar.jobsButton,
        &bar.fastForwardButton, &bar.quickSearch,         &bar.goButton,         &bar.liveMatchSpots[0],
        &bar.liveMatchSpots[1], &bar.liveMatchSpots[2],   &bar.listScrollBar,    &bar.backButton,
        &bar.forwardButton,     &bar.otherInternationalMenu, &bar.u19Menu,        &bar.aTeamMenu,
        &bar.internationalMenu, &bar.standAloneMenu,      &bar.domesticMenu};
    std::vector<const CGUIObject*> bar_order;
    for (const CGUIObject* w : widgets) {
        const char* at = reinterpret_cast<const char*>(w);
        const char* begin = reinterpret_cast<const char*>(&bar);
        if (at >= begin && at < begin + sizeof bar && w != &bar.autoSimDialog && w != &bar.optionsDialog)
            bar_order.push_back(w);
    }
    std::vector<const CGUIObject*> expected = first;
    for (const CMenu& sub : bar.domesticSubMenus)
        expected.push_back(&sub);
    expected.push_back(&bar.internationalExtraMenu);
    expected.push_back(&bar.recordsMenu);
    for (const CMenu& sub : bar.recordsSubMenus)
        expected.push_back(&sub);
    for (const CGUIObject* w : {static_cast<const CGUIObject*>(&bar.continueButton), static_cast<const CGUIObject*>(&bar.optionsButton),
                                static_cast<const CGUIObject*>(&bar.saveExitButton)})
        expected.push_back(w);
    EXPECT_TRUE(bar_order == expected);
}

// The auto-sim dialog's content is the game date's line in font 0, colour 2,
// centred 150 pixels right of and 35 below the dialog's corner, wherever the
// dialog stands.
TEST_F(NavigationTest, TheAutoSimDateIsCentredUnderTheDialogsCorner)
{
    CDialog& dialog = g_navigationBar.autoSimDialog;
    struct Restore {
        CDialog& dialog;
        int x, y;
        ~Restore()
        {
            dialog.mi_x = x;
            dialog.mi_y = y;
        }
    } restore{dialog, dialog.mi_x, dialog.mi_y};
    m_cricket.mo_date.mi_day = 17;
    m_cricket.mo_date.mi_month = 8;
    m_cricket.mo_date.mi_year = 2013;
    auto screenPixels = [this] {
        std::vector<int> colours;
        for (int y = 0; y < 768; ++y)
            for (int x = 0; x < 1024; ++x) {
                const SDL_Color c = pixel(x, y);
                colours.push_back(c.r << 16 | c.g << 8 | c.b);
            }
        return colours;
    };
    for (const auto& corner : {std::pair{362, 200}, std::pair{40, 500}}) {
        SCOPED_TRACE(testing::Message() << corner.first << ", " << corner.second);
        dialog.mi_x = corner.first;
        dialog.mi_y = corner.second;
        clearScreen();
        drawAutoSimDate();
        const std::vector<int> drawn = screenPixels();
        EXPECT_GT(litPixels(corner.first, corner.second + 35, corner.first + 300, corner.second + 70), 0);
        clearScreen();
        drawTextAt(m_application->map_fonts[0], ALIGN_CENTRE, m_window, corner.first + 150, corner.second + 35, 2,
                   "Current date %s", currentGameDate().toText());
        EXPECT_TRUE(drawn == screenPixels());
    }
}

} // namespace

// The team sheet's hints, for a coach of no match and of two, end clear of
// the "<<<" button beside them.
TEST_F(NavigationTest, TeamSheetHintsEndClearOfTheBackButton)
{
    CCoach coach;
    coach.mi_id = 5;
    db_coaches.push_back(coach);
    m_cricket.mi_userCoach = 0;
    CStaff staff;
    staff.mi_id = 5;
    db_staff.push_back(staff);
    const CButton& back = g_navigationBar.backButton;
    for (int played : {0, 2}) {
        db_staff[0].mc_career.mi_results[0][COACH_PLAYED] = played;
        CDrawList list;
        drawTeamSheetHint(list);
        ASSERT_EQ(1u, list.texts().size()) << played;
        const CDrawTextItem& hint = list.texts()[0];
        EXPECT_EQ(0, hint.text.rfind("Hint: ", 0));
        EXPECT_LE(hint.x + drawListTextWidth(hint.font, hint.text) + 8, back.mi_x) << hint.text;
        EXPECT_GE(hint.x, 0);
    }
    db_staff.clear();
}

namespace {

// Showing the bar by game mode: the tournament modes (4 World Cup, 5 World
// T20, 6 Champions Trophy) rename International and leave Domestic, World
// Rankings and Jobs hidden; every other mode shows them. The layout then
// puts the column's buttons in their places, and the records button of a
// tournament mode in Domestic's place under its own caption. Hiding takes
// every control away, or every one but Continue.
TEST_F(NavigationTest, TheBarShownAndLaidOutByGameModeAndHiddenWhole)
{
    CNavigationBar& bar = g_navigationBar;
    const struct {
        int mode;
        const char* international;
        bool domestic;
        const char* records;
        int recordsY;
    } cases[] = {
        {0, "International", true, "All Time Records", 300}, {1, "International", true, "All Time Records", 300},
        {2, "International", true, "All Time Records", 300}, {3, "International", true, "All Time Records", 300},
        {4, "World Cup", false, "ODI Records", 195},          {5, "World T20", false, "Int T20 Records", 195},
        {6, "Champs Tro", false, "ODI Records", 195},         {7, "International", true, "All Time Records", 300},
    };
    CGUIObject* const always[] = {&bar.saveExitButton, &bar.continueButton,  &bar.newsButton,
                                  &bar.squadButton,    &bar.internationalButton, &bar.searchButton,
                                  &bar.backButton,     &bar.forwardButton,   &bar.optionsButton,
                                  &bar.recordsButton,  &bar.fastForwardButton, &bar.quickSearch,
                                  &bar.goButton,       &bar.liveMatchSpots[0], &bar.liveMatchSpots[1],
                                  &bar.liveMatchSpots[2]};
    CGUIObject* const byMode[] = {&bar.domesticButton, &bar.rankingsButton, &bar.jobsButton};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        m_cricket.mi_gameMode = c.mode;
        buildNavigationBar(m_application);
        createPopupDialog(&m_application->mo_navigationPanel);
        hideNavigationBar();
        bar.optionsDialog.show();
        hideNavigationBar();
        for (CGUIObject* widget : always)
            EXPECT_EQ(0, widget->mb_visible) << widget->ms_caption;
        for (CGUIObject* widget : byMode)
            EXPECT_EQ(0, widget->mb_visible) << widget->ms_caption;
        EXPECT_EQ(0, bar.optionsDialog.mb_visible);
        EXPECT_EQ(0, bar.listScrollBar.mb_visible);

        showNavigationBar();
        layoutNavigationButtons(105);
        for (CGUIObject* widget : always)
            EXPECT_EQ(1, widget->mb_visible) << widget->ms_caption;
        for (CGUIObject* widget : byMode)
            EXPECT_EQ(c.domestic, widget->mb_visible == 1) << widget->ms_caption;
        EXPECT_EQ(0, bar.listScrollBar.mb_visible) << "no matches in play";
        EXPECT_STREQ(c.international, bar.internationalButton.ms_caption);
        EXPECT_STREQ(c.records, bar.recordsButton.ms_caption);
        EXPECT_EQ(c.recordsY, bar.recordsButton.mi_y);
        EXPECT_EQ(1, bar.recordsButton.mi_x);
        EXPECT_EQ(146, bar.recordsButton.mi_w);
        EXPECT_EQ(34, bar.recordsButton.mi_h);
        const struct {
            const CButton& button;
            int y;
        } column[] = {{bar.internationalButton, 160}, {bar.domesticButton, 195}, {bar.searchButton, 230},
                      {bar.rankingsButton, 265}};
        for (const auto& placed : column) {
            EXPECT_EQ(placed.y, placed.button.mi_y) << placed.button.ms_caption;
            EXPECT_EQ(1, placed.button.mi_x) << placed.button.ms_caption;
            EXPECT_EQ(74, placed.button.mi_captionX) << placed.button.ms_caption;
            EXPECT_EQ(9, placed.button.mi_captionY) << placed.button.ms_caption;
        }

        hideNavigationBarExceptContinue();
        for (CGUIObject* widget : always)
            EXPECT_EQ(widget == &bar.continueButton, widget->mb_visible == 1) << widget->ms_caption;
        for (CGUIObject* widget : byMode)
            EXPECT_EQ(0, widget->mb_visible) << widget->ms_caption;
        deletePopupDialog();
    }
    // The bar is left as a build leaves it: on show, the list's bar hidden.
    m_cricket.mi_gameMode = 1;
    buildNavigationBar(m_application);
    showNavigationBar();
    createPopupDialog(&m_application->mo_navigationPanel);
}

// The pop-up lives in the navigation panel's block but is answered over
// every screen: a full screen without the bar still takes its buttons.
TEST_F(NavigationTest, APopUpIsAnsweredOverAScreenWithoutTheBar)
{
    CScreenRecord full;
    full.mi_id = 150;
    full.mi_kind = 1;
    registerScreen(full, m_application->mvo_screens);
    setScreen(m_application, 150);
    ASSERT_EQ(1, m_application->mi_screenKind);
    postPopupMessage("Question", POPUP_YES_NO);
    showNextPopup();
    ASSERT_TRUE(popupOpen());
    click(*g_popupButtons[4], g_popupDialog->mi_x, g_popupDialog->mi_y + g_popupDialog->mi_titleHeight);
    EXPECT_EQ(POPUP_ANSWER_NO, g_popupAnswer);
    EXPECT_FALSE(popupOpen());
    EXPECT_TRUE(g_popupMessages.empty());
}

// Four matches or more in play show the list's scroll bar, up to the
// matches beyond the three rows; fewer enable one row per match. Either way
// the list starts again at its top.
TEST_F(NavigationTest, LiveMatchRowsForNoneToFiveMatches)
{
    CNavigationBar& bar = g_navigationBar;
    for (int n : {0, 1, 2, 5, 2}) {
        SCOPED_TRACE(n);
        for (CMatch* match : db_matches)
            delete match;
        db_matches.clear();
        for (int i = 0; i < n; ++i)
            db_matches.push_back(new CMatch);
        bar.listScrollBar.mi_maximum = 4;
        bar.listScrollBar.mi_value = 1;
        layoutLiveMatchButtons();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(n > i, bar.liveMatchSpots[i].mb_disabled == 0) << i;
        EXPECT_EQ(0, bar.listScrollBar.mi_value);
        EXPECT_EQ(n > 3, bar.listScrollBar.mb_visible == 1);
        EXPECT_EQ(n > 3, bar.listScrollBar.mb_disabled == 0);
        if (n > 3) {
            EXPECT_EQ(n - 3, bar.listScrollBar.mi_maximum);
        }
        // Shown again, the bar follows the matches.
        showNavigationBar();
        EXPECT_EQ(n > 3, bar.listScrollBar.mb_visible == 1);
    }
    for (CMatch* match : db_matches)
        delete match;
    db_matches.clear();
}

// The squad button names the user's international side before his club,
// and reads "No team", disabled, without either; a build without the club
// and country screens keeps it disabled.
TEST_F(NavigationTest, TheSquadButtonNamesTheUsersSide)
{
    CNavigationBar& bar = g_navigationBar;
    CTeam club;
    club.mi_id = 1004;
    snprintf(club.ms_name, sizeof club.ms_name, "%s", "Harbour Town");
    db_teams = {club};
    CCountry country;
    country.mi_id = 3;
    snprintf(country.ms_name, sizeof country.ms_name, "%s", "Estoria");
    db_countries = {country};
    db_coaches = {CCoach()};
    m_cricket.mi_userCoach = 0;
    const struct {
        int club, country;
        bool registered;
        const char* caption;
        bool enabled;
    } cases[] = {
        {1004, 3, true, "Estoria", true},  {1004, 0, true, "Harbour Town", true}, {0, 3, true, "Estoria", true},
        {1005, 4, true, "No team", false}, {0, 0, true, "No team", false},        {1004, 3, false, "Estoria", false},
        {1004, 0, false, "Harbour Town", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.club << " " << c.country << " " << c.registered);
        db_coaches[0].mi_club = c.club;
        db_coaches[0].mi_countryPost = c.country;
        std::vector<CScreenRecord>& screens = m_application->mvo_screens;
        screens.erase(std::remove_if(screens.begin(), screens.end(),
                                     [](const CScreenRecord& r) { return r.mi_id == kTeamScreen; }),
                      screens.end());
        if (c.registered) {
            CScreenRecord record;
            record.mi_id = kTeamScreen;
            record.mi_kind = 2;
            registerScreen(record, screens);
        }
        bar.squadButton.disable();
        updateSquadButton();
        EXPECT_STREQ(c.caption, bar.squadButton.ms_caption);
        EXPECT_EQ(c.enabled, bar.squadButton.mb_disabled == 0);
    }
    // No user coach at all.
    m_cricket.mi_userCoach = 1;
    updateSquadButton();
    EXPECT_STREQ("No team", bar.squadButton.ms_caption);
}

// While the day loop runs every control of the bar is off; restored, the
// controls come back but "<<<" and ">>>" (the history starts again), and
// those whose screens this build lacks. A negotiation takes the controls
// that leave the screen and leaves the rest alone.
TEST_F(NavigationTest, TheBarOffForTheDayLoopAndANegotiationAndBackAgain)
{
    CNavigationBar& bar = g_navigationBar;
    for (int id : {102, 108, 109, 122, static_cast<int>(kAutoSimScreen), static_cast<int>(kScorecardScreen)}) {
        CScreenRecord record;
        record.mi_id = id;
        record.mi_kind = 2;
        registerScreen(record, m_application->mvo_screens);
    }
    CGUIObject* const every[] = {&bar.saveExitButton,    &bar.continueButton,    &bar.optionsButton,
                                 &bar.newsButton,        &bar.squadButton,       &bar.internationalButton,
                                 &bar.recordsButton,     &bar.domesticButton,    &bar.searchButton,
                                 &bar.rankingsButton,    &bar.jobsButton,        &bar.backButton,
                                 &bar.forwardButton,     &bar.fastForwardButton, &bar.quickSearch,
                                 &bar.goButton,          &bar.liveMatchSpots[0], &bar.liveMatchSpots[1],
                                 &bar.liveMatchSpots[2], &bar.listScrollBar};
    disableNavigationPanel();
    for (CGUIObject* widget : every)
        EXPECT_EQ(1, widget->mb_disabled) << widget->ms_caption;

    restoreNavigationPanel();
    for (CGUIObject* widget : every) {
        const bool off = widget == &bar.backButton || widget == &bar.forwardButton || widget == &bar.squadButton;
        EXPECT_EQ(off, widget->mb_disabled == 1) << widget->ms_caption;
    }
    EXPECT_STREQ("No team", bar.squadButton.ms_caption);

    // Screens this build lacks: Records (131) is registered by the fixture,
    // World Rankings (109) now is not.
    m_application->mvo_screens.erase(std::remove_if(m_application->mvo_screens.begin(),
                                                    m_application->mvo_screens.end(),
                                                    [](const CScreenRecord& r) { return r.mi_id == 109; }),
                                     m_application->mvo_screens.end());
    disableNavigationPanel();
    restoreNavigationPanel();
    EXPECT_EQ(1, bar.rankingsButton.mb_disabled);
    EXPECT_EQ(0, bar.recordsButton.mb_disabled);

    disableNavigationForNegotiation();
    for (CGUIObject* widget : every) {
        const bool kept = widget == &bar.recordsButton || widget == &bar.quickSearch || widget == &bar.goButton ||
                          widget == &bar.liveMatchSpots[0] || widget == &bar.liveMatchSpots[1] ||
                          widget == &bar.liveMatchSpots[2] || widget == &bar.listScrollBar;
        EXPECT_EQ(!kept, widget->mb_disabled == 1) << widget->ms_caption;
    }

    // On the auto-simulation screen the list's scroll bar also goes.
    bar.listScrollBar.show();
    setScreen(m_application, kAutoSimScreen);
    disableNavigationPanel();
    EXPECT_EQ(0, bar.listScrollBar.mb_visible);
    bar.listScrollBar.show();
    restoreNavigationPanel();
    EXPECT_EQ(0, bar.listScrollBar.mb_visible);
}

} // namespace

namespace {

// A chosen item that leads to a further menu opens that menu one pixel
// right of the chosen menu, level with the chosen row as shown (a scrolled
// menu counts from its first row shown); the chosen menu closes. Other
// values switch screens, or do nothing and leave the International menu as
// it is.
TEST_F(NavigationTest, EachMenuItemOpensItsSubMenuBesideItsRow)
{
    CNavigationBar& bar = g_navigationBar;
    CMenu* const none = nullptr;
    struct Case {
        CMenu* menu;
        int value;
        CMenu* opened;
        int screen;   // 0: no switch
    };
    const Case cases[] = {
        {&bar.internationalMenu, -1, &bar.domesticMenu, 0},
        {&bar.internationalMenu, -2, &bar.recordsMenu, 0},
        {&bar.internationalMenu, -5000, &bar.u19Menu, 0},
        {&bar.internationalMenu, -5001, &bar.otherInternationalMenu, 0},
        {&bar.internationalMenu, -5002, &bar.aTeamMenu, 0},
        {&bar.internationalMenu, -3, none, 0},
        {&bar.internationalMenu, -5003, none, 0},
        {&bar.internationalMenu, 499, none, 0},
        {&bar.internationalMenu, 599, none, 110},
        {&bar.internationalMenu, 7999, none, 110},
        {&bar.internationalMenu, 8000, none, 0},
        {&bar.recordsMenu, -1, &bar.recordsSubMenus[0], 0},
        {&bar.recordsMenu, -2, &bar.recordsSubMenus[1], 0},
        {&bar.recordsMenu, -3, &bar.recordsSubMenus[2], 0},
        {&bar.recordsMenu, -4, &bar.recordsSubMenus[3], 0},
        {&bar.recordsMenu, -5, &bar.recordsSubMenus[4], 0},
        {&bar.recordsMenu, -6, &bar.recordsSubMenus[5], 0},
        {&bar.recordsMenu, -7, none, 0},
        {&bar.recordsMenu, 0, none, 0},
        {&bar.standAloneMenu, -1, &bar.domesticMenu, 0},
        {&bar.standAloneMenu, 9, none, 110},
        {&bar.domesticMenu, -101, &bar.domesticSubMenus[0], 0},
        {&bar.domesticMenu, -200, &bar.domesticSubMenus[0], 0},
        {&bar.domesticMenu, -100, none, 110},
        {&bar.domesticMenu, -201, none, 110},
    };
    CMenu* const everyMenu[] = {&bar.domesticMenu,      &bar.recordsMenu,        &bar.u19Menu,
                                &bar.otherInternationalMenu, &bar.aTeamMenu,     &bar.domesticSubMenus[0],
                                &bar.recordsSubMenus[0], &bar.recordsSubMenus[1], &bar.recordsSubMenus[2],
                                &bar.recordsSubMenus[3], &bar.recordsSubMenus[4], &bar.recordsSubMenus[5]};
    for (bool scrolled : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.menu->mi_w << " wide, value " << c.value << (scrolled ? ", scrolled" : ""));
            for (CMenu* menu : everyMenu)
                menu->close();
            g_entered.clear();
            // The chosen value is row 5 of the list; a scrolled menu shows
            // from row 3, so its row is the third shown.
            c.menu->mv_items.clear();
            for (int i = 0; i < (scrolled ? 40 : 8); ++i)
                c.menu->addItem("item", i == 5 ? c.value : 12345);
            c.menu->open(10, 100);
            ASSERT_EQ(scrolled, c.menu->mb_scrolling == 1);
            c.menu->mi_firstShown = scrolled ? 3 : 0;
            c.menu->mi_highlighted = 5;
            c.menu->mi_mode = MENU_CHOSEN;
            tick();
            const bool unnamed = c.menu == &bar.internationalMenu && !c.opened && c.screen == 0;
            EXPECT_EQ(unnamed ? MENU_CHOSEN : MENU_CLOSED, c.menu->mi_mode);
            for (CMenu* menu : everyMenu) {
                if (menu == c.menu)
                    continue;
                EXPECT_EQ(menu == c.opened, menu->mi_mode == MENU_OPEN) << "menu " << menu->mi_w;
            }
            if (c.opened) {
                EXPECT_EQ(10 + c.menu->mi_w + 1, c.opened->mi_x);
                EXPECT_EQ(100 + 20 * (scrolled ? 2 : 5), c.opened->mi_y);
            }
            EXPECT_EQ(c.screen == 0 ? std::vector<int>{} : std::vector<int>{c.screen}, g_entered);
        }
    }
    for (CMenu* menu : everyMenu)
        menu->close();
    bar.internationalMenu.close();
    bar.standAloneMenu.close();
    fillRecordsMenu();
}

// International: in the tournament modes it opens the tournament's page; in
// a full career (mode 1) it opens its menu 30 pixels below the button's top,
// scrolling through twenty rows at a time once it holds more than twenty;
// other modes do nothing. The button is ready again either way.
TEST_F(NavigationTest, TheInternationalButtonByGameMode)
{
    CNavigationBar& bar = g_navigationBar;
    const struct {
        int mode, rows, competition;
        bool opened, scrolling;
    } cases[] = {
        {4, 5, 505, false, false}, {6, 5, 507, false, false}, {5, 5, 508, false, false},
        {1, 20, -1, true, false},  {1, 21, -1, true, true},   {1, 40, -1, true, true},
        {2, 5, -1, false, false},  {3, 5, -1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.rows << " rows");
        m_cricket.mi_gameMode = c.mode;
        CMenu& menu = bar.internationalMenu;
        menu.close();
        menu.mv_items.clear();
        for (int i = 0; i < c.rows; ++i)
            menu.addItem("Competition", 501 + i);
        g_entered.clear();
        g_selectedCompetition = -1;
        bar.internationalButton.show();
        bar.internationalButton.enable();
        click(bar.internationalButton);
        EXPECT_EQ(c.competition, g_selectedCompetition);
        EXPECT_EQ(c.competition > 0 ? std::vector<int>{110} : std::vector<int>{}, g_entered);
        EXPECT_EQ(c.opened, menu.mi_mode == MENU_OPEN);
        EXPECT_NE(GUI_CLICKED, bar.internationalButton.mi_state);
        if (!c.opened)
            continue;
        EXPECT_EQ(bar.internationalButton.mi_x, menu.mi_x);
        EXPECT_EQ(bar.internationalButton.mi_y + 30, menu.mi_y);
        EXPECT_EQ(c.scrolling, menu.mb_scrolling == 1);
        EXPECT_EQ(c.scrolling ? 20 : c.rows, menu.mi_rowsShown);
        EXPECT_EQ(c.scrolling ? 440 : 20 * c.rows, menu.mi_h);
        EXPECT_EQ(0, menu.mi_firstShown);
        menu.close();
    }
    bar.internationalMenu.mv_items.clear();
}

} // namespace

namespace {

// A button whose screen is not in this build is off; the squad button goes
// to the club screen or the country screen, and either is enough.
TEST_F(NavigationTest, TheSquadButtonNeedsTheClubOrTheCountryScreen)
{
    CNavigationBar& bar = g_navigationBar;
    std::vector<CScreenRecord>& screens = m_application->mvo_screens;
    const std::vector<CScreenRecord> kept = screens;
    for (const auto& [club, country, enabled] : {std::tuple{false, false, false}, std::tuple{true, false, true},
                                                 std::tuple{false, true, true}, std::tuple{true, true, true}}) {
        SCOPED_TRACE(testing::Message() << club << country);
        screens = kept;
        for (const auto& [wanted, id] : {std::pair{club, 102}, std::pair{country, 123}}) {
            if (!wanted)
                continue;
            CScreenRecord record;
            record.mi_id = id;
            record.mi_kind = 2;
            registerScreen(record, screens);
        }
        bar.squadButton.enable();
        disableUnregisteredTargets(m_application);
        EXPECT_EQ(enabled, bar.squadButton.mb_disabled == 0);
        EXPECT_EQ(0, bar.newsButton.mb_disabled);
        EXPECT_EQ(1, bar.searchButton.mb_disabled);
    }
    screens = kept;
}

} // namespace

namespace {

std::vector<std::string> g_serviceCalls;

void recordQuickSearch(const char* text)
{
    g_serviceCalls.push_back(std::string("quick search ") + text);
}

void recordSearch()
{
    g_serviceCalls.push_back("search");
}

void recordScorecard(int32_t match)
{
    g_serviceCalls.push_back("scorecard " + std::to_string(match));
}

// Where each button of the bar goes: its screen, the page or side it
// selects, the service it calls, or the menu it opens below itself.
// Fast Forward marks every message of the user's inbox read before the
// auto-simulation starts (the days it skips are not left waiting to be
// read), and leaves other coaches' inboxes as they were.
int s_unreadAtAutoSimStart = -1;
void countUnreadAtAutoSimStart()
{
    s_unreadAtAutoSimStart = 0;
    for (const CCoachMessage& m : db_coaches[0].mc_messages)
        s_unreadAtAutoSimStart += m.mb_read ? 0 : 1;
}

TEST_F(NavigationTest, FastForwardMarksTheUsersMessagesReadBeforeTheDaysRun)
{
    db_coaches.resize(2);
    m_cricket.mi_userCoach = 0;
    for (CCoach& coach : db_coaches)
        for (int k = 0; k < 3; ++k) {
            CCoachMessage m;
            m.mi_kind = 1;
            m.mb_read = k == 1 ? 1 : 0;
            coach.mc_messages.push_back(m);
        }
    g_shellServices.startAutoSimulation = countUnreadAtAutoSimStart;
    s_unreadAtAutoSimStart = -1;
    g_navigationBar.fastForwardButton.enable();
    click(g_navigationBar.fastForwardButton);
    EXPECT_EQ(0, s_unreadAtAutoSimStart);
    for (const CCoachMessage& m : db_coaches[0].mc_messages)
        EXPECT_EQ(1, m.mb_read);
    EXPECT_EQ((std::vector<int>{0, 1, 0}), (std::vector<int>{db_coaches[1].mc_messages[0].mb_read,
                                                             db_coaches[1].mc_messages[1].mb_read,
                                                             db_coaches[1].mc_messages[2].mb_read}));
}

TEST_F(NavigationTest, EachBarButtonGoesWhereItShould)
{
    CNavigationBar& bar = g_navigationBar;
    for (int id : {102, 108, 109, 122, 123}) {
        CScreenRecord record;
        record.mi_id = id;
        record.mi_kind = 2;
        record.mp_enter = id == 102 ? enterScreen<102> : id == 108 ? enterScreen<108> : id == 109 ? enterScreen<109>
                          : id == 122 ? enterScreen<122> : enterScreen<123>;
        registerScreen(record, m_application->mvo_screens);
    }
    g_shellServices.runQuickSearch = recordQuickSearch;
    g_shellServices.openSearch = recordSearch;
    g_shellServices.openScorecardByMatchId = recordScorecard;
    const int32_t keptTab = g_teamScreenTab, keptTeam = g_selectedTeam, keptPage = g_countryScreenPage,
                  keptCountry = g_selectedCountry;
    for (CHighlightedSpot& spot : bar.liveMatchSpots)
        spot.show();
    auto press = [&](CGUIObject& widget) {
        g_entered.clear();
        g_serviceCalls.clear();
        setScreen(m_application, 100);
        g_entered.clear();
        click(widget);
    };

    press(bar.newsButton);
    EXPECT_EQ(std::vector<int>{105}, g_entered);
    EXPECT_TRUE(g_serviceCalls.empty());

    bar.quickSearch.setCaption("Smith");
    press(bar.goButton);
    EXPECT_EQ(std::vector<int>{108}, g_entered);
    EXPECT_EQ(std::vector<std::string>{"quick search Smith"}, g_serviceCalls);
    EXPECT_STREQ("", bar.quickSearch.ms_caption);

    m_cricket.mi_userTeam = 1004;
    press(bar.squadButton);
    EXPECT_EQ(std::vector<int>{102}, g_entered);
    EXPECT_EQ(5041, g_teamScreenTab);
    EXPECT_EQ(1004, g_selectedTeam);
    m_cricket.mi_userTeam = 1000;
    press(bar.squadButton);
    EXPECT_EQ(std::vector<int>{102}, g_entered);
    EXPECT_EQ(1000, g_selectedTeam);
    m_cricket.mi_userTeam = 7;
    press(bar.squadButton);
    EXPECT_EQ(std::vector<int>{123}, g_entered);
    EXPECT_EQ(5504, g_countryScreenPage);
    EXPECT_EQ(7, g_selectedCountry);

    press(bar.rankingsButton);
    EXPECT_EQ(std::vector<int>{109}, g_entered);
    press(bar.searchButton);
    EXPECT_EQ(std::vector<int>{108}, g_entered);
    EXPECT_EQ(std::vector<std::string>{"search"}, g_serviceCalls);
    press(bar.jobsButton);
    EXPECT_EQ(std::vector<int>{122}, g_entered);

    // A live-match row opens the scorecard of the match it shows: the
    // list's first row shown plus the row's place.
    const int32_t listValue = bar.listScrollBar.mi_value;
    const int32_t listMaximum = bar.listScrollBar.mi_maximum;
    for (int i = 0; i < 5; ++i) {
        db_matches.push_back(new CMatch);
        db_matches.back()->mi_id = 900 + i;
    }
    const struct {
        int first, spot;
        const char* call;
    } rows[] = {{0, 0, "scorecard 900"}, {0, 2, "scorecard 902"}, {2, 1, "scorecard 903"}, {2, 2, "scorecard 904"},
                {3, 2, ""}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.first << " " << r.spot);
        bar.listScrollBar.mi_maximum = 3;
        bar.listScrollBar.mi_value = r.first;
        press(bar.liveMatchSpots[r.spot]);
        EXPECT_EQ(*r.call ? std::vector<std::string>{r.call} : std::vector<std::string>{}, g_serviceCalls);
        EXPECT_EQ(GUI_NORMAL, bar.liveMatchSpots[r.spot].mi_state);
    }
    bar.listScrollBar.mi_value = listValue;
    bar.listScrollBar.mi_maximum = listMaximum;
    for (CMatch* match : db_matches)
        delete match;
    db_matches.clear();

    // Records: the records menu 30 pixels below the button's top; in a
    // tournament, the one records menu of its format alone, 300 wide.
    const struct {
        int mode;
        CMenu* menu;
    } records[] = {{1, &bar.recordsMenu},        {2, &bar.recordsMenu},        {4, &bar.recordsSubMenus[3]},
                   {6, &bar.recordsSubMenus[3]}, {5, &bar.recordsSubMenus[5]}};
    for (const auto& r : records) {
        SCOPED_TRACE(r.mode);
        m_cricket.mi_gameMode = r.mode;
        buildNavigationBar(m_application);
        layoutNavigationButtons(105);
        press(bar.recordsButton);
        EXPECT_EQ(MENU_OPEN, r.menu->mi_mode);
        EXPECT_EQ(bar.recordsButton.mi_x, r.menu->mi_x);
        EXPECT_EQ(bar.recordsButton.mi_y + 30, r.menu->mi_y);
        if (r.menu != &bar.recordsMenu) {
            EXPECT_EQ(300, r.menu->mi_w);
            EXPECT_EQ(nullptr, r.menu->mp_linkedMenu);
            EXPECT_EQ(MENU_CLOSED, bar.recordsMenu.mi_mode);
        }
        r.menu->close();
    }

    // Domestic: its menu right below the button.
    m_cricket.mi_gameMode = 1;
    buildNavigationBar(m_application);
    press(bar.domesticButton);
    EXPECT_EQ(MENU_OPEN, bar.domesticMenu.mi_mode);
    EXPECT_EQ(bar.domesticButton.mi_x, bar.domesticMenu.mi_x);
    EXPECT_EQ(bar.domesticButton.mi_y + bar.domesticButton.mi_h, bar.domesticMenu.mi_y);
    EXPECT_EQ(GUI_NORMAL, bar.domesticButton.mi_state);
    bar.domesticMenu.close();

    g_teamScreenTab = keptTab;
    g_selectedTeam = keptTeam;
    g_countryScreenPage = keptPage;
    g_selectedCountry = keptCountry;
}

} // namespace

namespace {

// The career's menus, refilled on the news screen: the user's domestic
// competitions and the countries that run some; in a full career the three
// championships, the reserve and associate sub-menus by the game's options,
// this season's started tours by format in the menu of their sides' level,
// and the running tournaments. An item whose screen this build lacks is
// greyed.
TEST_F(NavigationTest, TheCareerMenusListTheUsersCompetitionsToursAndTournaments)
{
    CNavigationBar& bar = g_navigationBar;
    const std::vector<CCompetition> keptCompetitions = db_competitions;
    const std::vector<CTournament> keptTournaments = db_tournaments;
    auto side = [](int32_t id, const char* name) {
        CCountry c;
        c.mi_id = id;
        snprintf(c.ms_name, sizeof c.ms_name, "%s", name);
        return c;
    };
    db_countries = {side(3, "Caldoria"), side(5, "Estoria"), side(103, "Caldoria A"), side(105, "Estoria A"),
                    side(203, "Caldoria U19"), side(205, "Estoria U19")};
    CCoach coach;
    coach.mi_club = 1004;
    db_coaches = {coach};
    m_cricket.mi_userCoach = 0;
    m_cricket.mo_date.mi_season = 374;
    auto competition = [](int32_t id, const char* name, int32_t kind, int32_t status, int32_t country) {
        CCompetition c;
        c.mi_id = id;
        snprintf(c.ms_name, sizeof c.ms_name, "%s", name);
        c.mi_kind = kind;
        c.mi_status = status;
        c.mi_country = country;
        c.mb_active = 1;
        std::fill(std::begin(c.mai_teams), std::end(c.mai_teams), -1);
        std::fill(std::begin(c.mai_knockout), std::end(c.mai_knockout), -1);
        return c;
    };
    db_competitions = {competition(11, "County Cup", 0, 2, 3), competition(12, "Shield", 0, 1, 3),
                       competition(13, "Knockout", 1, 2, 5), competition(14, "Plate", 1, 2, 5),
                       competition(501, "ODI Championship", 0, 2, 0), competition(15, "Twice", 0, 2, 3)};
    db_competitions[0].mi_teamCount = 3;
    db_competitions[0].mai_teams[2] = 1004;
    db_competitions[1].mi_teamCount = 2;
    db_competitions[1].mai_teams[0] = 1004;     // not running
    db_competitions[2].mai_knockout[9] = 1004;  // a semi-finalist
    db_competitions[3].mai_knockout[5] = 1004;  // only a quarter-final slot not listed
    db_competitions[4].mi_teamCount = 1;
    db_competitions[4].mai_teams[0] = 1004;
    db_competitions[5].mi_teamCount = 4;
    db_competitions[5].mai_teams[0] = 1004;
    db_competitions[5].mai_teams[3] = 1004;
    auto tour = [](int32_t host, int32_t visitor, int32_t format, int32_t season, uint8_t started, int32_t slot) {
        CTour t;
        t.mi_host = host;
        t.mi_visitor = visitor;
        t.mi_format = format;
        t.mi_season = season;
        t.mb_started = started;
        t.mi_slot = slot;
        return t;
    };
    db_tours = {tour(3, 5, 0, 374, 1, 1),     tour(5, 3, 1, 374, 1, 2),    tour(3, 5, 2, 374, 0, 3),
                tour(3, 5, 1, 375, 1, 4),     tour(103, 105, 0, 374, 1, 5), tour(203, 205, 2, 374, 1, 6),
                tour(3, 5, 1, 374, 1, 530),   tour(5, 0, 3, 374, 1, 7),    tour(3, 5, 7, 374, 1, 8)};
    db_tournaments.assign(2, CTournament{});
    db_tournaments[0].mi_id = 508;
    db_tournaments[0].mi_year = 2012;
    db_tournaments[0].mb_started = 1;
    db_tournaments[1].mi_id = 525;
    db_tournaments[1].mi_year = 2013;
    db_tournaments[1].mb_started = 1;
    db_competitions.push_back(competition(508, "World Twenty", 3, 2, 0));
    db_competitions.push_back(competition(525, "Associates Cup", 3, 2, 0));

    using Items = std::vector<std::pair<std::string, int>>;
    auto items = [](const CMenu& menu) {
        Items out;
        for (const CListItem& item : menu.mv_items)
            out.emplace_back(item.ms_text, item.mi_id);
        return out;
    };
    m_cricket.mi_gameMode = 1;
    m_cricket.mi_simulateAssociates = 1;
    m_cricket.mi_simulateReserveSides = 1;
    fillCareerMenus();
    EXPECT_EQ(1004, m_cricket.mi_userTeam);
    EXPECT_EQ((Items{{"County Cup", 11}, {"Knockout", 13}, {"Twice", 15}, {"Twice", 15}, {"Caldoria", -103},
                     {"Estoria", -105}}),
              items(bar.domesticMenu));
    EXPECT_EQ(43, bar.domesticMenu.mi_textIndent);
    EXPECT_EQ((Items{{"Test Championship", 500},
                     {"ODI Championship", 501},
                     {"T20 Championship", 509},
                     {"Other International Cricket", -5001},
                     {"U19", -5000},
                     {"'A' Team", -5002},
                     {"SEPERATOR", -9999},
                     {"Estoria in Caldoria (Tests)", 600},
                     {"Caldoria in Estoria (ODIs)", 601},
                     {"Estoria Triangular Series", 607},
                     {"Error 8 8", 608},
                     {"World Twenty 2012", 4508}}),
              items(bar.internationalMenu));
    EXPECT_EQ((Items{{"Estoria A in Caldoria (Tests)", 604}}), items(bar.aTeamMenu));
    EXPECT_EQ((Items{{"Estoria U19 in Caldoria (T20s)", 605}}), items(bar.u19Menu));
    EXPECT_EQ((Items{{"Associates Cup 2013", 4525}}), items(bar.otherInternationalMenu));
    for (CMenu* menu : {&bar.internationalMenu, &bar.otherInternationalMenu, &bar.u19Menu, &bar.aTeamMenu})
        EXPECT_EQ(43, menu->mi_textIndent);
    // The series screen (127) and the competition screen (110) are in this
    // build: nothing is greyed.
    for (const CListItem& item : bar.internationalMenu.mv_items)
        EXPECT_EQ(0, item.mb_greyed) << item.ms_text;

    // Without the series screen, the tours are greyed; without the options,
    // the sub-menus are not offered, and empty tour menus say so.
    m_application->mvo_screens.erase(std::remove_if(m_application->mvo_screens.begin(),
                                                    m_application->mvo_screens.end(),
                                                    [](const CScreenRecord& r) { return r.mi_id == kSeriesScreen; }),
                                     m_application->mvo_screens.end());
    m_cricket.mi_simulateAssociates = 2;
    m_cricket.mi_simulateReserveSides = 0;
    db_tours.resize(2);
    fillCareerMenus();
    EXPECT_EQ((Items{{"Test Championship", 500},
                     {"ODI Championship", 501},
                     {"T20 Championship", 509},
                     {"SEPERATOR", -9999},
                     {"Estoria in Caldoria (Tests)", 600},
                     {"Caldoria in Estoria (ODIs)", 601},
                     {"World Twenty 2012", 4508}}),
              items(bar.internationalMenu));
    for (const CListItem& item : bar.internationalMenu.mv_items)
        EXPECT_EQ(item.mi_id == 600 || item.mi_id == 601, item.mb_greyed == 1) << item.ms_text;
    EXPECT_EQ((Items{{"No tours currently active", 9999}}), items(bar.aTeamMenu));
    EXPECT_EQ((Items{{"No tours currently active", 9999}}), items(bar.u19Menu));

    // Outside a full career the international menus stay empty; a coach
    // without a post has no side and no competitions of his own.
    m_cricket.mi_gameMode = 2;
    db_coaches[0].mi_club = 0;
    db_coaches[0].mi_countryPost = 0;
    fillCareerMenus();
    EXPECT_EQ(0, m_cricket.mi_userTeam);
    for (CMenu* menu : {&bar.internationalMenu, &bar.otherInternationalMenu, &bar.u19Menu, &bar.aTeamMenu})
        EXPECT_TRUE(menu->mv_items.empty());
    EXPECT_EQ((Items{{"Caldoria", -103}, {"Estoria", -105}}), items(bar.domesticMenu));

    db_competitions = keptCompetitions;
    db_tournaments = keptTournaments;
    db_tours.clear();
    m_cricket.mi_gameMode = 1;
}

} // namespace

namespace {

// A competition that is no running league lists the user's side when it
// stands in knockout slot 1 to 4 or 9 to 14; slots 0 and 5 to 8 do not count.
TEST_F(NavigationTest, KnockoutSlotsThatPutACompetitionInTheDomesticMenu)
{
    CNavigationBar& bar = g_navigationBar;
    const std::vector<CCompetition> kept = db_competitions;
    CCoach coach;
    coach.mi_club = 1004;
    db_coaches = {coach};
    m_cricket.mi_userCoach = 0;
    for (int slot = 0; slot < kCompetitionKnockoutSlots; ++slot) {
        SCOPED_TRACE(slot);
        CCompetition cup;
        cup.mi_id = 21;
        snprintf(cup.ms_name, sizeof cup.ms_name, "%s", "Cup");
        cup.mi_kind = 1;
        cup.mi_status = 2;
        std::fill(std::begin(cup.mai_knockout), std::end(cup.mai_knockout), -1);
        cup.mai_knockout[slot] = 1004;
        db_competitions = {cup};
        fillCareerMenus();
        const bool listed = (slot >= 1 && slot <= 4) || slot >= 9;
        EXPECT_EQ(listed ? 1u : 0u, bar.domesticMenu.mv_items.size());
    }
    db_competitions = kept;
}

} // namespace

namespace {

// The Options dialog's labels, each at its place from the dialog's corner
// (the right-hand column moved left so that its longest label keeps inside
// the dialog), left-aligned, white, in font 1.
TEST_F(NavigationTest, TheOptionsLabelsStandAtTheirPlaces)
{
    const CDialog& dialog = g_navigationBar.optionsDialog;
    drawOptionsDialog();
    const struct {
        const char* text;
        int x, y;
    } labels[] = {{"Autosave each month", 55, 75},  {"Play Match View Sounds", 55, 115},
                  {"Select a different skin", 160, 155}, {"Windowed mode", 300, 75},
                  {"Show skills as out of 20", 300, 115}};
    ASSERT_EQ(std::size(labels), g_optionsDialogTexts.texts().size());
    for (size_t k = 0; k < std::size(labels); ++k) {
        SCOPED_TRACE(labels[k].text);
        const CDrawTextItem& item = g_optionsDialogTexts.texts()[k];
        EXPECT_EQ(labels[k].text, item.text);
        EXPECT_EQ(dialog.mi_x + labels[k].x, item.x);
        EXPECT_EQ(dialog.mi_y + labels[k].y, item.y);
        EXPECT_EQ(1, item.alignment);
        EXPECT_EQ(2, item.colour);
        EXPECT_EQ(1, item.font);
    }
    g_optionsDialogTexts.clear();
}

} // namespace
