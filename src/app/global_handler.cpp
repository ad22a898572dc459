// The global actions of every logic tick: the global keys, the navigation
// bar's buttons and menus, the Options dialog, the exit question, Save & Exit
// and Continue.
#include <cstdio>
#include <cstring>
#include <ctime>

#include <SDL/SDL.h>

#include "app/application.h"
#include "app/main_loop.h"
#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "app/shell_services.h"
#include "app/sounds.h"
#include "app/startup.h"
#include "world/cricket.h"
#include "competitions/tour.h"
#include "data/seasons.h"
#include "data/tables.h"
#include "gui/picture_files.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"
#include "save/save_game.h"
#include "screens/match/match_animation.h"
#include "stats/html_almanac.h"

// One latch per global key or key pair, each re-armed by latched() once its keys are up.
CKeyLatches g_keyLatches;
// The last text passed to report(), cut to fit its 512 bytes.
char g_lastGlobalReport[512] = "";

namespace {
// Indices into g_window->mab_keys for the keys this handler reads.
constexpr int kKeyEscape = 1;
constexpr int kKeyReturn = 28;
constexpr int kKeyLeftShift = 42;
constexpr int kKeyLeftAlt = 56;
constexpr int kKeySpace = 57;
constexpr int kKeyF6 = 64;
constexpr int kKeyF8 = 66;
constexpr int kKeyF9 = 67;

bool held(int key)
{
    // Without a window every key counts as up.
    return g_window && g_window->mab_keys[key] != 0;
}

// True once per press: the latch fires and is disarmed while the keys are
// held, and is re-armed once the last key is up.
bool latched(uint8_t& latch, bool down)
{
    if (!down) {
        latch = 1;
        return false;
    }
    // Example: both keys go down on one tick (latch 1 becomes 0, true); on the following held
    // ticks the latch is 0 and the result false; the first tick with a key up sets it back to 1.
    if (latch != 1)
        return false;
    latch = 0;
    return true;
}

void report(const char* text)
{
    // Keeps the text for later reading and writes the same text to the log.
    snprintf(g_lastGlobalReport, sizeof g_lastGlobalReport, "%s", text);
    logMessage("%s", text);
}

// The name of a side for file and folder names: the club (or its parent
// for a second eleven or under-19 side), or the international side; null for
// none or an unknown id.
const char* userSideName(bool parentClub)
{
    if (!g_cricket)
        return nullptr;
    int32_t side = g_cricket->mi_userTeam;
    if (side <= 0)
        return nullptr;
    // Ids below 1000 are countries, others teams; each index found is checked against the id asked
    // for, so a stale or out-of-range index gives null rather than another side's name.
    if (side < 1000) {
        int32_t index = getCountryIndex(side);
        if (index < 0 || index >= static_cast<int32_t>(db_countries.size()) ||
            db_countries[static_cast<size_t>(index)].mi_id != side)
            return nullptr;
        return db_countries[static_cast<size_t>(index)].ms_name;
    }
    int32_t index = getTeamIndex(side);
    if (index < 0 || index >= static_cast<int32_t>(db_teams.size()) ||
        db_teams[static_cast<size_t>(index)].mi_id != side)
        return nullptr;
    const CTeam* team = &db_teams[static_cast<size_t>(index)];
    // A team whose parent is itself or cannot be found keeps its own name.
    if (parentClub) {
        int32_t parent = team->getParentTeamId();
        int32_t parentIndex = getTeamIndex(parent);
        if (parent != side && parentIndex >= 0 && parentIndex < static_cast<int32_t>(db_teams.size()) &&
            db_teams[static_cast<size_t>(parentIndex)].mi_id == parent)
            team = &db_teams[static_cast<size_t>(parentIndex)];
    }
    return team->ms_name;
}

void switchTo(CApplication* application, int id)
{
    setScreen(application, id);
}

void writeAlmanacNow()
{
    std::string name = almanacName();
    // A zero result is success; any other is reported with its code, and the pop-up appears only
    // on a page with the navigation panel (kind 2).
    int result = writeAlmanac(g_outputFolder, name, 1, 0);
    char text[512];
    if (result == 0)
        snprintf(text, sizeof text, "Almanac written to %s",
                 documentsRelativePath(std::string(g_outputFolder) + "/" + name).c_str());
    else
        snprintf(text, sizeof text, "The almanac %s could not be written (error %d)", name.c_str(), result);
    report(text);
    if (g_application && g_application->mi_screenKind == 2)
        postPopupMessage(text, POPUP_OK);
}

void takeScreenshot(CApplication* application)
{
    char stamp[64] = "";
    time_t now = time(nullptr);
    struct tm local = {};
    localtime_r(&now, &local);
    strftime(stamp, sizeof stamp, "SS_%Y%m%d%H%M", &local);
    char path[1200];
    // The name joins a time stamp to the minute with a random number below 1000, so two shots
    // taken in the same minute usually get different files.
    snprintf(path, sizeof path, "%s/%s_%d.bmp", g_outputFolder, stamp, randomDraw(1000));
    // Without a window or screen surface nothing is written and the failure text is reported.
    bool saved = g_window && g_window->mp_screen && SDL_SaveBMP(g_window->mp_screen, path) == 0;
    char text[1300];
    if (saved)
        snprintf(text, sizeof text, "Screenshot created. Saved as: %s", documentsRelativePath(path).c_str());
    else
        snprintf(text, sizeof text, "Screenshot could not be saved as: %s", path);
    report(text);
    if (application->mi_screenKind == 2)
        postPopupMessage(text, POPUP_OK);
}

void openBeside(CMenu& opened, const CMenu& from, int row)
{
    // Opens one menu to the right of another, 20 pixels lower per row; e.g. from a menu at x 100,
    // width 150, row 2, it opens at x 251 and 40 below the other's top.
    opened.open(from.mi_x + from.mi_w + 1, from.mi_y + 20 * row);
}

int chosenRow(const CMenu& menu)
{
    // The highlighted item's row counted from the first one shown; e.g. highlighted 25 with 20
    // first shown gives row 5; nothing highlighted gives row 0.
    return menu.mi_highlighted < 0 ? 0 : menu.mi_highlighted - menu.mi_firstShown;
}

void closeMenu(CMenu& menu)
{
    menu.close();
    // Besides closing, puts the widget state back to GUI_NORMAL.
    menu.mi_state = GUI_NORMAL;
}

// Items 500..7999 of the international menus. True when it switched.
bool internationalValue(CApplication* application, int v)
{
    // 500..599 is a competition id, 600..3999 a tour's index in db_tours plus 600 as addTours
    // numbers them, and 4000..7999 a tournament's competition id plus 4000; values outside all
    // three switch nowhere.
    if (v >= 500 && v <= 599) {
        g_selectedCompetition = v;
        switchTo(application, 110);
        return true;
    }
    if (v >= 600 && v <= 3999) {
        size_t index = static_cast<size_t>(v - 600);
        // An index past the end of db_tours is logged and no screen is switched.
        if (index >= db_tours.size()) {
            logMessage("Menu item %d names no tour", v);
            return false;
        }
        g_selectedSeries = db_tours[index].mi_seriesId;
        // The tour's format also becomes the series screen's page.
        g_seriesScreenPage = db_tours[index].mi_format;
        switchTo(application, 127);
        return true;
    }
    if (v >= 4000 && v <= 7999) {
        g_selectedCompetition = v - 4000;
        switchTo(application, 110);
        return true;
    }
    return false;
}

// The menus with an item chosen. True when the handler ends.
bool handleMenus(CApplication* application)
{
    CNavigationBar& bar = g_navigationBar;
    // The three sub-menus are checked before the international menu, so a choice made in one of
    // them is acted on first in the same tick.
    CMenu* subMenus[] = {&bar.otherInternationalMenu, &bar.u19Menu, &bar.aTeamMenu};
    for (CMenu* menu : subMenus) {
        if (menu->mi_mode != MENU_CHOSEN)
            continue;
        int v = menu->getHighlightedId();
        if (v >= 500 && v <= 7999) {
            closeMenu(*menu);
            if (internationalValue(application, v))
                return true;
        }
    }
    if (bar.internationalMenu.mi_mode == MENU_CHOSEN) {
        CMenu& menu = bar.internationalMenu;
        int v = menu.getHighlightedId();
        int row = chosenRow(menu);
        // -1 and -2 open the domestic and records menus beside the chosen row, -5000..-5002 the
        // matching sub-menu; the international menu is closed after each opening.
        if (v == -1) {
            openBeside(bar.domesticMenu, menu, row);
            closeMenu(menu);
        } else if (v >= 500 && v <= 7999) {
            closeMenu(menu);
            if (internationalValue(application, v))
                return true;
        } else if (v == -2) {
            openBeside(bar.recordsMenu, menu, row);
            closeMenu(menu);
        } else if (v == -5000 || v == -5001 || v == -5002) {
            CMenu& sub = v == -5000 ? bar.u19Menu : v == -5001 ? bar.otherInternationalMenu : bar.aTeamMenu;
            openBeside(sub, menu, row);
            closeMenu(menu);
        }
    }
    if (bar.recordsMenu.mi_mode == MENU_CHOSEN) {
        CMenu& menu = bar.recordsMenu;
        int v = menu.getHighlightedId();
        int row = chosenRow(menu);
        closeMenu(menu);
        // -1 first-class, -2 List-A, -3 Test, -4 ODI, -5 domestic T20, -6 T20I.
        if (v <= -1 && v >= -6) {
            // Opened from the records menu: shown beside it.
            bar.recordsSubMenus[-v - 1].mp_linkedMenu = &menu;
            openBeside(bar.recordsSubMenus[-v - 1], menu, row);
        }
    }
    for (int m = 0; m < 6; ++m) {
        CMenu& menu = bar.recordsSubMenus[m];
        if (menu.mi_mode != MENU_CHOSEN)
            continue;
        int v = menu.getHighlightedId();
        closeMenu(menu);
        // The item's value becomes the records kind, and the sub-menu's index picks both the basin
        // and the store from kRecordsSubMenuStores before screen 131 is entered.
        g_recordsKind = v;
        g_recordsBasin = kRecordsSubMenuStores[m];
        g_recordsStore = kRecordsSubMenuStores[m];
        switchTo(application, 131);
        return true;
    }
    if (bar.standAloneMenu.mi_mode == MENU_CHOSEN) {
        CMenu& menu = bar.standAloneMenu;
        int v = menu.getHighlightedId();
        int row = chosenRow(menu);
        closeMenu(menu);
        g_selectedCompetition = v;
        // -1 opens the domestic menu beside the row instead of switching, though
        // g_selectedCompetition is still set to -1.
        if (v != -1) {
            switchTo(application, 110);
            return true;
        }
        openBeside(bar.domesticMenu, menu, row);
    }
    if (bar.domesticMenu.mi_mode == MENU_CHOSEN) {
        CMenu& menu = bar.domesticMenu;
        int v = menu.getHighlightedId();
        int row = chosenRow(menu);
        closeMenu(menu);
        // -200..-101 are the country items of fillCareerMenus (-100 minus the country id): that
        // country's sub-menu is filled and opened beside the row; any other value is a competition
        // to show.
        if (v >= -200 && v <= -101) {
            fillDomesticSubMenu(v);
            openBeside(bar.domesticSubMenus[0], menu, row);
        } else {
            g_selectedCompetition = v;
            switchTo(application, 110);
            return true;
        }
    }
    // A choice in the domestic sub-menu or the international extra menu is always taken as a
    // competition id for screen 110.
    for (CMenu* menu : {&bar.domesticSubMenus[0], &bar.internationalExtraMenu}) {
        if (menu->mi_mode != MENU_CHOSEN)
            continue;
        int v = menu->getHighlightedId();
        closeMenu(*menu);
        g_selectedCompetition = v;
        switchTo(application, 110);
        return true;
    }
    return false;
}

// The coach and message of the first message that needs an answer and has
// none, in coach and inbox order.
bool firstUnansweredMessage(int32_t* coachOut, int32_t* messageOut)
{
    // The outputs are positions in db_coaches and in that coach's message list, not ids, and are
    // left untouched when nothing is found.
    for (size_t c = 0; c < db_coaches.size(); ++c) {
        const std::vector<CCoachMessage>& messages = db_coaches[c].mc_messages;
        for (size_t m = 0; m < messages.size(); ++m) {
            if (messages[m].mb_needsAnswer && !messages[m].mb_answered) {
                *coachOut = static_cast<int32_t>(c);
                *messageOut = static_cast<int32_t>(m);
                return true;
            }
        }
    }
    return false;
}

void markUserMessagesRead()
{
    CCoach* coach = userCoach();
    // With no user coach nothing is marked read.
    if (!coach)
        return;
    for (CCoachMessage& message : coach->mc_messages)
        message.mb_read = 1;
}

void handleContinue(CApplication* application)
{
    int mode = g_cricket ? g_cricket->mi_gameMode : 0;
    int screen = application->mi_screenId;
    // In custom series mode Continue steps between the profile, country and match screens and
    // never simulates a day.
    if (mode == kGameModeCustomSeries) {
        if (screen == kProfileScreen) {
            // Example: from the profile screen with return screen 115 it goes back to 115; with
            // any return screen other than 101 or 115, to 123.
            int target = g_profileReturnScreen == 101 || g_profileReturnScreen == 115 ? g_profileReturnScreen : 123;
            switchTo(application, target);
        } else if (screen == 123) {
            // From screen 123 a return screen of 101 or 115 wins; otherwise the match starts only
            // with a legal selection, and an illegal one leaves the player here with the message.
            if (g_countryReturnScreen == 101 || g_countryReturnScreen == 115)
                switchTo(application, g_countryReturnScreen);
            else if (g_shellServices.isTeamSelectionLegal())
                g_shellServices.startCustomSeriesMatch();
            else
                postPopupMessage("Illegal team selection. Please select 11 fit players, then assign a captain, "
                                 "wicket keeper and two opening bowlers",
                                 POPUP_OK);
        } else if (db_matches.empty() || db_matches.front()->mi_state == kStateMatchOver) {
            switchTo(application, 119);
        } else {
            switchTo(application, kMatchScreen);
        }
        return;
    }
    // On the news screen with the inbox not yet handled, the screen is entered again and the day
    // does not advance.
    if (screen == kNewsScreen && !g_shellServices.isNewsInboxHandled()) {
        switchTo(application, kNewsScreen);
        return;
    }
    // Both histories are emptied before the day moves on, so Back and Forward start empty after
    // each Continue.
    application->mvi_backHistory.clear();
    application->mvi_forwardHistory.clear();
    int32_t coach = 0;
    int32_t message = 0;
    if (!g_cricket || !g_cricket->mb_autoSimulating) {
        g_shellServices.simulateDay();
        // A next step of 2 or 20 left by the first call brings a second simulateDay on the same
        // click.
        if (g_cricket && (g_cricket->mi_nextStep == 2 || g_cricket->mi_nextStep == 20))
            g_shellServices.simulateDay();
        // The first unanswered message of any coach, not only the user's, opens the news screen;
        // only its position in that coach's list is stored.
        if (firstUnansweredMessage(&coach, &message)) {
            g_selectedNewsMessage = message;
            switchTo(application, kNewsScreen);
        }
    } else {
        // While auto-simulating no day is run here: the click goes to news when an answer is
        // waited for, else to the auto-sim screen.
        switchTo(application, firstUnansweredMessage(&coach, &message) ? kNewsScreen : kAutoSimScreen);
    }
}

void openOptionsDialog(CApplication* application)
{
    CNavigationBar& bar = g_navigationBar;
    // Every control is set from the values in force before the dialog shows; g_window is read
    // without a check, so a window must exist.
    bar.skillsTick.mb_checked = application->mb_skillsOutOf20 ? 1 : 0;
    bar.windowedTick.mb_checked = g_window->mb_windowed ? 1 : 0;
    bar.autosaveTick.mb_checked = g_cricket && g_cricket->mb_autosave ? 1 : 0;
    bar.soundsTick.mb_checked = g_cricket && g_cricket->mb_matchSounds ? 1 : 0;
    bar.almanacList.selectById(g_cricket ? g_cricket->mi_almanacMode : 0);
    bar.optionsDialog.show();
}

bool reloadPanels(CApplication* application, const char* skin)
{
    bool ok = true;
    // Each panel is freed and loaded again from the skin's path; load comes before ok in the test
    // so every file is still tried after one fails, and the result is true only when each load
    // returned 1.
    for (const SkinPanelFile& panel : kSkinPanelFiles) {
        char path[320];
        snprintf(path, sizeof path, panel.format, skin);
        application->mao_panelSprites[panel.slot].freeSurface();
        ok = application->mao_panelSprites[panel.slot].load(path) == 1 && ok;
    }
    return ok;
}

// The Options dialog while it is shown. True when the handler ends.
bool handleOptionsDialog(CApplication* application)
{
    CNavigationBar& bar = g_navigationBar;
    if (bar.almanacList.mi_mode == DROPDOWN_PICKED) {
        // A picked almanac mode is stored in the game at once, not on Done.
        if (g_cricket)
            g_cricket->mi_almanacMode = bar.almanacList.getSelectedId();
        bar.almanacList.close();
    }
    if (bar.skinList.mi_mode == DROPDOWN_PICKED) {
        int chosenId = bar.skinList.getSelectedId();
        const char* chosen = nullptr;
        for (const CListItem& item : bar.skinList.mv_items)
            if (item.mi_id == chosenId)
                chosen = item.ms_text;
        // The list offers only names that fit the skin name; one that does
        // not is left as it is rather than loaded under a cut name.
        const size_t length = chosen ? strlen(chosen) : 0;
        // Only a name different from the current one that fits ms_skinName with its terminator is
        // loaded; e.g. a 52-character name fails length < 52 and is left as it is.
        if (chosen && length < sizeof application->ms_skinName && strcmp(chosen, application->ms_skinName) != 0) {
            char name[sizeof application->ms_skinName];
            // The name is copied out so ms_skinName can keep the old name until the new skin has
            // loaded.
            memcpy(name, chosen, length + 1);
            freeSkin(&application->mo_skin);
            int error = loadSkin(&application->mo_skin, name);
            // A positive error puts the standard skin back, shows the code, hides the dialog and
            // ends the handler; ms_skinName keeps its old value.
            if (error > 0) {
                freeSkin(&application->mo_skin);
                loadSkin(&application->mo_skin, kStandardSkinName);
                bar.skinList.setCaption(kStandardSkinName);
                bar.skinList.close();
                char text[128];
                snprintf(text, sizeof text, "Error loading new skin: Error code %d", error);
                postPopupMessage(text, POPUP_OK);
                bar.optionsDialog.hide();
                return true;
            }
            // The new skin is in use even when its panel pictures come
            // from the standard folder: its name is the one kept.
            if (!reloadPanels(application, name))
                reloadPanels(application, kStandardSkinName);
            // The name is stored only after the skin and its panels were loaded.
            snprintf(application->ms_skinName, sizeof application->ms_skinName, "%s", name);
            bar.skinList.setCaption(name);
        }
        bar.skinList.close();
    }
    if (isClicked(bar.optionsDone)) {
        application->mb_skillsOutOf20 = bar.skillsTick.mb_checked ? 1 : 0;
        // The screen mode changes only when the tick differs from the window's present mode.
        if ((bar.windowedTick.mb_checked ? 1 : 0) != (g_window->mb_windowed ? 1 : 0)) {
            if (!toggleFullScreen()) {
                // A failed toggle clears mb_running and ends the handler before the other settings
                // are stored.
                application->mb_running = 0;
                return true;
            }
            // The window is in its new mode, or a refused switch left the
            // old one: the tick follows the mode in force, and this Done
            // goes on to store the other settings and close the dialog.
            bar.windowedTick.mb_checked = g_window->mb_windowed ? 1 : 0;
        }
        bar.optionsDone.mi_state = GUI_NORMAL;
        if (g_cricket) {
            g_cricket->mb_matchSounds = bar.soundsTick.mb_checked ? 1 : 0;
            g_cricket->mb_autosave = bar.autosaveTick.mb_checked ? 1 : 0;
        }
        // The skills, sound and autosave ticks reach the application and game only here, on Done;
        // the almanac and skin lists act as soon as they are picked.
        bar.optionsDialog.reset();
    }
    return false;
}
}

std::string almanacName()
{
    // Without a game the name is fixed; otherwise it joins the current season's name (empty when
    // its id is not in db_seasons), the user's side name (null for none), the season id and the
    // game's three stamp values.
    if (!g_cricket)
        return "Alm_Unemployed";
    int32_t seasonId = g_cricket->mo_date.mi_season;
    const char* seasonName = "";
    int32_t index = getSeasonIndex(seasonId);
    if (index >= 0 && index < static_cast<int32_t>(db_seasons.size()) &&
        db_seasons[static_cast<size_t>(index)].mi_id == seasonId)
        seasonName = db_seasons[static_cast<size_t>(index)].ms_name;
    return almanacFolderName(seasonName, userSideName(false), seasonId, g_cricket->mi_stampDay,
                             g_cricket->mi_stampMonth, g_cricket->mi_stampNumber);
}

void saveAndExit(CApplication* application, bool closeBox)
{
    if (!application || !g_window)
        return;
    // Holding left Shift leaves at once, without saving, for the exit screen with both selections
    // set to -1.
    if (held(kKeyLeftShift)) {
        g_selectedSave = -1;
        g_selectedDatabase = -1;
        switchTo(application, kExitScreen);
        return;
    }
    // The screen is dimmed and a progress text shown while the save is written; the progress text
    // is blanked and hidden straight after it is shown.
    application->mb_dimScreen = 1;
    g_window->mb_redraw = 1;
    showProgress("Saving game file, please wait.....", 20.0f);
    snprintf(g_progressText, sizeof g_progressText, "%s", " ");
    g_progressVisible = 0;

    std::string name = saveGameName();
    bool saved = false;
    bool viewsKept = true;
    // With no coaches nothing is written and saved stays false, so it is treated as a failed save.
    if (!db_coaches.empty())
        saved = writeSaveGame(name, &viewsKept);
    application->mb_dimScreen = 0;
    g_window->mb_redraw = 1;
    // A frame is drawn at once, with the dimming off, before any message below is posted.
    renderFrame(application);
    if (!saved && closeBox) {
        // The player asked to close the window: he may leave without the
        // save rather than be held in the game while it cannot be written.
        char text[256];
        snprintf(text, sizeof text, "The game could not be saved as %s. Leave without saving?", name.c_str());
        report(text);
        // A Yes to this question takes the exit branch in runGlobalActions, leaving for the exit
        // screen without a save.
        g_popupAnswer = 0;
        g_pendingQuestion = kExitQuestion;
        postPopupMessage(text, POPUP_YES_NO);
        return;
    }
    if (!saved) {
        // The game keeps running: nothing was saved, so nothing may exit.
        char text[256];
        snprintf(text, sizeof text, "The game could not be saved as %s. The game goes on.", name.c_str());
        report(text);
        postPopupMessage(text, POPUP_OK);
        return;
    }
    logMessage("Game saved as %s", name.c_str());
    // The save stands without the file of its matches' replays and marks,
    // but the player is told they are gone before he leaves.
    const char* question = "Game saved. Are you sure you wish to exit?";
    if (!viewsKept) {
        question = "Game saved, but without the replays and Recent Overs marks of its matches. Are you sure you "
                   "wish to exit?";
        report(question);
    }
    // The question waits for its own answer, not one an earlier pop-up left.
    g_popupAnswer = 0;
    g_pendingQuestion = kExitQuestion;
    // With a pop-up already open no question is posted, but the exit question is still marked
    // pending and a later Yes or No answers it.
    if (!popupOpen())
        postPopupMessage(question, POPUP_YES_NO);
}

void runGlobalActions(CApplication* application)
{
    // The checks run in a fixed order each tick; most actions that switch screen end the call at
    // once, so later buttons are not looked at in that tick.
    if (!application || !g_window)
        return;
    CNavigationBar& bar = g_navigationBar;
    const int mode = g_cricket ? g_cricket->mi_gameMode : 0;

    // Alt+Return ends the call whether the toggle succeeds or not; a failed toggle also clears
    // mb_running.
    if (latched(g_keyLatches.fullScreen, held(kKeyLeftAlt) && held(kKeyReturn))) {
        if (!toggleFullScreen())
            application->mb_running = 0;
        return;
    }
    if (latched(g_keyLatches.almanac, held(kKeyLeftShift) && held(kKeyF8)))
        writeAlmanacNow();
    if (latched(g_keyLatches.screenshot, held(kKeyLeftShift) && held(kKeyF9)))
        takeScreenshot(application);
    // While the ball animation runs, Escape stops it and every sound and asks for a redraw.
    if (g_ballAnimationOn) {
        if (latched(g_keyLatches.animationStop, held(kKeyEscape))) {
            g_ballAnimationOn = 0;
            g_window->mb_redraw = 1;
            stopAllSounds();
        }
        // Space jumps to the ball's last frame.
        if (latched(g_keyLatches.animationSkip, held(kKeySpace)))
            g_matchViewEvents.mi_cursor = g_matchViewEvents.mi_lastFrame;
    } else {
        // Outside an animation both latches are re-armed, so a key already down when the next
        // animation starts acts on its first tick.
        latched(g_keyLatches.animationStop, false);
        latched(g_keyLatches.animationSkip, false);
    }
    // Only Yes or No ends the exit question; any other answer leaves it pending and the handler
    // carries on with the other actions.
    if (g_pendingQuestion == kExitQuestion) {
        if (g_popupAnswer == POPUP_ANSWER_YES) {
            g_pendingQuestion = 0;
            g_popupAnswer = 0;
            g_selectedSave = -1;
            g_selectedDatabase = -1;
            switchTo(application, kExitScreen);
            return;
        }
        if (g_popupAnswer == POPUP_ANSWER_NO) {
            g_pendingQuestion = 0;
            g_popupAnswer = 0;
            return;
        }
    }
    if (latched(g_keyLatches.skills, held(kKeyF6)))
        application->mb_skillsOutOf20 = application->mb_skillsOutOf20 ? 0 : 1;

    if (takeClick(bar.newsButton)) {
        switchTo(application, kNewsScreen);
        return;
    }
    if (takeClick(bar.goButton)) {
        switchTo(application, 108);
        g_shellServices.runQuickSearch(bar.quickSearch.ms_caption);
        bar.quickSearch.setCaption("");
        return;
    }
    if (takeClick(bar.squadButton)) {
        // Sides from 1000 up are clubs and open the team screen; lower ids, including 0 when there
        // is no game, open screen 123 as a country.
        int32_t side = g_cricket ? g_cricket->mi_userTeam : 0;
        if (side >= 1000) {
            g_teamScreenTab = 5041;
            g_selectedTeam = side;
            switchTo(application, kTeamScreen);
        } else {
            g_countryScreenPage = 5504;
            g_selectedCountry = side;
            switchTo(application, 123);
        }
        return;
    }
    if (takeClick(bar.rankingsButton)) {
        switchTo(application, 109);
        return;
    }
    if (takeClick(bar.recordsButton)) {
        // The menu opens 30 pixels below the top of the Records button; this branch does not end
        // the call.
        int y = bar.recordsButton.mi_y + 30;
        // A tournament's one records menu opens on its own: the records menu,
        // never opened, is not drawn with it.
        if (mode == 4 || mode == 6) {
            bar.recordsSubMenus[3].mi_w = 300;
            bar.recordsSubMenus[3].mp_linkedMenu = nullptr;
            bar.recordsSubMenus[3].open(bar.recordsButton.mi_x, y);
        } else if (mode == 5) {
            bar.recordsSubMenus[5].mi_w = 300;
            bar.recordsSubMenus[5].mi_h = 500;
            bar.recordsSubMenus[5].mp_linkedMenu = nullptr;
            bar.recordsSubMenus[5].open(bar.recordsButton.mi_x, y);
        } else {
            bar.recordsMenu.open(bar.recordsButton.mi_x, y);
        }
    }
    if (takeClick(bar.internationalButton)) {
        // Modes 4, 6 and 5 go straight to competitions 505, 507 and 508; mode 1 opens the
        // international menu; any other mode does nothing.
        int competition = mode == 4 ? 505 : mode == 6 ? 507 : mode == 5 ? 508 : 0;
        if (competition != 0) {
            g_selectedCompetition = competition;
            switchTo(application, 110);
            return;
        }
        if (mode == 1) {
            CMenu& menu = bar.internationalMenu;
            menu.open(bar.internationalButton.mi_x, bar.internationalButton.mi_y + 30);
            // Example: with 25 items, rows 0..19 show first and the menu is 20*20+40 = 440 pixels
            // high.
            if (menu.mv_items.size() > 20) {
                // Twenty rows at a time, with the scrolling arrows.
                menu.mb_scrolling = 1;
                menu.mi_rowsShown = 20;
                menu.mi_firstShown = 0;
                menu.mi_h = 20 * 20 + 40;
                menu.mi_listHeight = menu.mi_h;
            }
        }
    }
    if (takeClick(bar.listScrollBar)) {
        // Scrolling the live-match list redraws at once through the window's draw hook, when it
        // has one.
        if (g_window->mp_draw)
            g_window->mp_draw();
    }
    if (handleMenus(application))
        return;
    if (takeClick(bar.fastForwardButton)) {
        // On today's scoreboard the button stops auto-simulation and goes to news; elsewhere it
        // marks the user's messages read and switches only when auto-simulation has started.
        if (application->mi_screenId == kTodaysScoreboardScreen) {
            if (g_cricket)
                g_cricket->mb_autoSimulating = 0;
            switchTo(application, kNewsScreen);
            return;
        }
        markUserMessagesRead();
        g_shellServices.startAutoSimulation();
        if (g_cricket && g_cricket->mb_autoSimulating) {
            switchTo(application, kAutoSimScreen);
            return;
        }
    }
    // The domestic menu opens only while the stand-alone menu is closed.
    if (isClicked(bar.domesticButton) && bar.standAloneMenu.mi_mode == MENU_CLOSED) {
        bar.domesticMenu.open(bar.domesticButton.mi_x, bar.domesticButton.mi_y + bar.domesticButton.mi_h);
        bar.domesticButton.mi_state = GUI_NORMAL;
    }
    for (int i = 0; i < 3; ++i) {
        if (!isClicked(bar.liveMatchSpots[i]))
            continue;
        bar.liveMatchSpots[i].mi_state = GUI_NORMAL;
        // Each of the three spots shows the match at the scroll value plus its index; e.g. scroll
        // 4, spot 2 opens db_matches[6] when that exists, and a negative or past-the-end row opens
        // nothing.
        size_t row = static_cast<size_t>(bar.listScrollBar.mi_value + i);
        if (bar.listScrollBar.mi_value + i >= 0 && row < db_matches.size()) {
            g_shellServices.openScorecardByMatchId(db_matches[row]->mi_id);
            return;
        }
    }
    if (takeClick(bar.searchButton)) {
        switchTo(application, 108);
        g_shellServices.openSearch();
        return;
    }
    if (takeClick(bar.jobsButton)) {
        switchTo(application, 122);
        return;
    }
    if (takeClick(bar.backButton)) {
        navigateHistory(kHistoryBack, application);
        return;
    }
    if (takeClick(bar.forwardButton)) {
        navigateHistory(kHistoryForward, application);
        return;
    }
    if (takeClick(bar.saveExitButton)) {
        saveAndExit(application);
        return;
    }
    if (takeClick(bar.optionsButton)) {
        openOptionsDialog(application);
    }
    // The dialog is handled on every tick it is visible, including the tick the Options button
    // opened it.
    if (bar.optionsDialog.mb_visible && handleOptionsDialog(application))
        return;
    // Continue is checked last, after every other button and menu of the tick.
    if (takeClick(bar.continueButton)) {
        handleContinue(application);
    }
}
