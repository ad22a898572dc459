/*
 * Builds and maintains the career navigation bar: one global set of buttons, menus, a three-row
 * live-match list with its scroll bar, and the options and auto-sim dialogs. All of these are
 * registered in the application's navigation widget block. buildNavigationBar first drops the
 * bar's own widgets from that block through clearNavigationBar, then sets every rectangle, caption
 * and menu and adds them back, so it can run more than once. The other functions show, hide,
 * enable or disable groups of those widgets according to the career state, the current screen and
 * the screens registered. A button whose target screen is missing stays disabled.
 */
#include "app/navigation_bar.h"

#include <cstdio>
#include <cstring>

#include <dirent.h>

#include "app/application.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "app/options.h"
#include "platform/log.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "data/loader.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "competitions/competition.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/sprite.h"
#include "match/match.h"

CNavigationBar g_navigationBar;
CDrawList g_optionsDialogTexts;
const int kRecordsSubMenuStores[6] = {1, 3, 2, 4, 7, 8};

namespace {
// One records menu entry: its caption and the value it is added with.
struct RecordsItem {
    const char* text;
    int id;
};
// Fifteen entries for the long-form sub-menus and eleven below for the limited-overs ones;
// buildNavigationBar's counts of 15 and 11 must match these sizes.
const RecordsItem kLongFormRecords[15] = {
    {"Highest Winning Margin By An Innings", 120}, {"Highest Winning Margin By Runs", 121},
    {"Narrowest Winning Margin By Runs", 122},     {"Closest Draws By Runs Remaining", 123},
    {"Highest Innings Total", 104},                {"Highest Fourth Innings Total To Win", 105},
    {"Highest Match Aggregate", 108},              {"Lowest Completed Innings Total", 106},
    {"Lowest Match Aggregate", 107},               {"Highest Individual Score", 101},
    {"Highest Partnerships", 100},                 {"Fastest 50 (by balls)", 102},
    {"Fastest 100 (by balls)", 103},               {"Best Bowling (Innings)", 110},
    {"Best Bowling (Match)", 111},
};
const RecordsItem kLimitedOversRecords[11] = {
    {"Highest Winning Margin By Runs", 121}, {"Narrowest Winning Margin By Runs", 122},
    {"Highest Innings Total", 104},          {"Highest Match Aggregate", 108},
    {"Lowest Completed Innings Total", 106}, {"Lowest Match Aggregate", 107},
    {"Highest Individual Score", 101},       {"Highest Partnerships", 100},
    {"Fastest 50 (by balls)", 102},          {"Fastest 100 (by balls)", 103},
    {"Best Bowling", 110},
};

// A null hint leaves the button's hint as it was.
void makeButton(CButton& button, const char* caption, const char* hint, int x, int y, int w, int h, int style)
{
    button.setRect(x, y, w, h);
    button.setCaption(caption);
    if (hint)
        button.setHint(hint);
    button.mi_style = style;
    // A bar built again (a second career, a test after a screen that hid
    // or disabled it) starts with every button on show and enabled, as the
    // first build does.
    button.show();
    button.enable();
}

// Empties and closes the menu, so a second build refills it from nothing; linkedTo is stored as
// its linked menu, null for the top-level menus.
void makeMenu(CMenu& menu, int width, CMenu* linkedTo)
{
    menu.mi_w = width;
    menu.mp_linkedMenu = linkedTo;
    menu.mv_items.clear();
    menu.close();
}

// Every left-column button gets the same 146 by 34 rectangle at x 1 with its caption at 74, 9;
// only y differs.
void placeNavButton(CButton& button, int y)
{
    button.setRect(1, y, 146, 34);
    button.mi_captionX = 74;
    button.mi_captionY = 9;
}

void setVisible(CGUIObject& widget, bool visible)
{
    if (visible)
        widget.show();
    else
        widget.hide();
}

int matchesInPlay()
{
    return static_cast<int>(db_matches.size());
}
}

// A linear search over the registered screen records; a null application counts as having none.
bool isScreenRegistered(const CApplication* application, int id)
{
    if (!application)
        return false;
    for (const CScreenRecord& record : application->mvo_screens)
        if (record.mi_id == id)
            return true;
    return false;
}

// Enables as well as disables. Each button is enabled when its screen is registered, or when its
// second screen is registered and is not 0. The squad button accepts kTeamScreen or 123, and
// Search and Go share a target, as do International and Domestic.
void disableUnregisteredTargets(const CApplication* application)
{
    CNavigationBar& bar = g_navigationBar;
    struct Target {
        CGUIObject* widget;
        int screen;
        int other;
    };
    const Target targets[] = {
        {&bar.newsButton, kNewsScreen, 0},        {&bar.squadButton, kTeamScreen, 123},
        {&bar.rankingsButton, 109, 0},            {&bar.searchButton, 108, 0},
        {&bar.goButton, 108, 0},                  {&bar.jobsButton, 122, 0},
        {&bar.fastForwardButton, kAutoSimScreen, 0}, {&bar.recordsButton, 131, 0},
        {&bar.internationalButton, 110, 0},       {&bar.domesticButton, 110, 0},
    };
    for (const Target& target : targets) {
        bool registered = isScreenRegistered(application, target.screen) ||
                          (target.other != 0 && isScreenRegistered(application, target.other));
        if (registered)
            target.widget->enable();
        else
            target.widget->disable();
    }
    // The live-match spots are only ever disabled here, when the scorecard screen is missing; they
    // are never enabled.
    for (CHighlightedSpot& spot : bar.liveMatchSpots)
        if (!isScreenRegistered(application, kScorecardScreen))
            spot.disable();
}

// Six entries valued -1 to -6, in an order that differs from the values: the short-format entry,
// -5, comes third. Each text passes through a 128-byte buffer, so snprintf truncates a long
// g_shortFormatName.
void fillRecordsMenu()
{
    CMenu& menu = g_navigationBar.recordsMenu;
    menu.mv_items.clear();
    char text[128];
    menu.addItem("First Class Records", -1);
    menu.addItem("List-A Limited Overs Records", -2);
    snprintf(text, sizeof text, "%s Records", g_shortFormatName);
    menu.addItem(text, -5);
    menu.addItem("Test Match Records", -3);
    menu.addItem("One Day International Records", -4);
    snprintf(text, sizeof text, "%s International Records", g_shortFormatName);
    menu.addItem(text, -6);
}

// The country id is -100 - value, so a value of -105 picks country 5. Only domesticSubMenus[0] is
// refilled. It lists only active competitions of that country with an id under 500, and only those
// of kind 1 or with at least one of the 14 knockout slots not -1.
void fillDomesticSubMenu(int value)
{
    CMenu& menu = g_navigationBar.domesticSubMenus[0];
    menu.mv_items.clear();
    int country = -100 - value;
    for (const CCompetition& competition : db_competitions) {
        if (competition.mi_id >= 500 || !competition.mb_active || competition.mi_country != country)
            continue;
        bool drawn = competition.mi_kind == 1;
        for (int slot = 0; slot < 14 && !drawn; ++slot)
            drawn = competition.mai_knockout[slot] != -1;
        if (drawn)
            menu.addItemWithValue(competition.ms_name, spriteAt(35), competition.mi_id);
    }
}

// A club index outside db_teams counts as no club. On the team screen showing a club whose class
// is neither 3 nor 4, the five lower buttons sit 85 pixels lower (160 becomes 245, and so on).
// That branch returns before the game-mode handling, so the records caption is left alone there.
void layoutNavigationButtons(int screenId)
{
    CNavigationBar& bar = g_navigationBar;
    bool clubBelowTop = false;
    if (screenId == kTeamScreen && g_teamScreenClubIndex >= 0 &&
        g_teamScreenClubIndex < static_cast<int32_t>(db_teams.size())) {
        int32_t teamClass = db_teams[static_cast<size_t>(g_teamScreenClubIndex)].mi_class;
        clubBelowTop = teamClass != 3 && teamClass != 4;
    }
    if (clubBelowTop) {
        placeNavButton(bar.internationalButton, 245);
        placeNavButton(bar.domesticButton, 280);
        placeNavButton(bar.searchButton, 315);
        placeNavButton(bar.rankingsButton, 350);
        placeNavButton(bar.recordsButton, 385);
        return;
    }
    placeNavButton(bar.internationalButton, 160);
    placeNavButton(bar.domesticButton, 195);
    placeNavButton(bar.searchButton, 230);
    placeNavButton(bar.rankingsButton, 265);
    placeNavButton(bar.recordsButton, 300);
    int mode = g_cricket ? g_cricket->mi_gameMode : 0;
    // In modes 4, 5 and 6 the records button takes y 195, the domestic slot; showNavigationBar
    // does not show Domestic in those modes.
    if (mode == 4 || mode == 6) {
        placeNavButton(bar.recordsButton, 195);
        bar.recordsButton.setCaption("ODI Records");
    } else if (mode == 5) {
        placeNavButton(bar.recordsButton, 195);
        bar.recordsButton.setCaption("Int T20 Records");
    }
}

// Shows widgets but enables nothing. In modes 4, 5 and 6 the international button is renamed, and
// Domestic, Rankings and Jobs are left in whatever visibility they had. The scroll bar shows only
// with more than three matches and off the auto-sim screen.
void showNavigationBar()
{
    CNavigationBar& bar = g_navigationBar;
    bar.saveExitButton.show();
    bar.continueButton.show();
    bar.newsButton.show();
    bar.squadButton.show();
    bar.internationalButton.show();
    int mode = g_cricket ? g_cricket->mi_gameMode : 0;
    if (mode == 4) {
        bar.internationalButton.setCaption("World Cup");
    } else if (mode == 6) {
        bar.internationalButton.setCaption("Champs Tro");
    } else if (mode == 5) {
        bar.internationalButton.setCaption("World T20");
    } else {
        bar.domesticButton.show();
        bar.rankingsButton.show();
        bar.jobsButton.show();
    }
    for (CGUIObject* widget : {static_cast<CGUIObject*>(&bar.searchButton), static_cast<CGUIObject*>(&bar.backButton),
                               static_cast<CGUIObject*>(&bar.forwardButton),
                               static_cast<CGUIObject*>(&bar.optionsButton),
                               static_cast<CGUIObject*>(&bar.recordsButton),
                               static_cast<CGUIObject*>(&bar.fastForwardButton),
                               static_cast<CGUIObject*>(&bar.quickSearch), static_cast<CGUIObject*>(&bar.goButton)})
        widget->show();
    for (CHighlightedSpot& spot : bar.liveMatchSpots)
        spot.show();
    int screen = g_application ? g_application->mi_screenId : 0;
    setVisible(bar.listScrollBar, matchesInPlay() > 3 && screen != kAutoSimScreen);
}

namespace {
// Hides every bar widget, the options dialog included; keepContinue leaves only Continue on show.
void hideBar(bool keepContinue)
{
    CNavigationBar& bar = g_navigationBar;
    CGUIObject* widgets[] = {&bar.saveExitButton, &bar.newsButton, &bar.squadButton, &bar.internationalButton,
                             &bar.domesticButton, &bar.searchButton, &bar.backButton, &bar.forwardButton,
                             &bar.optionsButton, &bar.jobsButton, &bar.rankingsButton, &bar.recordsButton,
                             &bar.fastForwardButton, &bar.optionsDialog, &bar.quickSearch, &bar.goButton,
                             &bar.liveMatchSpots[0], &bar.liveMatchSpots[1], &bar.liveMatchSpots[2],
                             &bar.listScrollBar};
    for (CGUIObject* widget : widgets)
        widget->hide();
    if (!keepContinue)
        bar.continueButton.hide();
}
}

void hideNavigationBar()
{
    hideBar(false);
}

void hideNavigationBarExceptContinue()
{
    hideBar(true);
}

// With three matches or fewer, spot i is enabled only when there are more than i matches, and the
// scroll bar is disabled and hidden. With four or more, all three spots are enabled and the scroll
// maximum becomes n - 3 when that exceeds the minimum. With a minimum of 0, five matches give a
// maximum of 2, letting the three rows reach the last match.
void layoutLiveMatchButtons()
{
    CNavigationBar& bar = g_navigationBar;
    CScrollBar& scroll = bar.listScrollBar;
    int n = matchesInPlay();
    if (n < 4) {
        for (int i = 0; i < 3; ++i) {
            if (n > i)
                bar.liveMatchSpots[i].enable();
            else
                bar.liveMatchSpots[i].disable();
        }
        // The value returns to 0 only when 0 lies inside the scroll range.
        if (scroll.mi_minimum <= 0 && scroll.mi_maximum >= 0)
            scroll.mi_value = 0;
        scroll.disable();
        scroll.hide();
    } else {
        scroll.enable();
        scroll.show();
        if (n - 3 > scroll.mi_minimum)
            scroll.mi_maximum = n - 3;
        else if (n - 3 < 0)
            scroll.mi_maximum = 0;
        if (scroll.mi_minimum <= 0 && scroll.mi_maximum >= 0)
            scroll.mi_value = 0;
        for (CHighlightedSpot& spot : bar.liveMatchSpots)
            spot.enable();
    }
    // The auto-sim screen overrides both cases: the scroll bar is hidden and every spot disabled.
    if (g_application && g_application->mi_screenId == kAutoSimScreen) {
        scroll.hide();
        for (CHighlightedSpot& spot : bar.liveMatchSpots)
            spot.disable();
    }
}

// A null application or an empty history disables the matching button.
void updateHistoryButtons(const CApplication* application)
{
    CNavigationBar& bar = g_navigationBar;
    const bool back = application && !application->mvi_backHistory.empty();
    const bool forward = application && !application->mvi_forwardHistory.empty();
    if (back)
        bar.backButton.enable();
    else
        bar.backButton.disable();
    if (forward)
        bar.forwardButton.enable();
    else
        bar.forwardButton.disable();
}

namespace {
// Whether the user coach's club or his international side plays its match
// today.
bool userSidePlayingToday()
{
    // The club is checked first, then the country post; an id of 0 or below, or one that no longer
    // exists, counts as no side.
    const CCoach* coach = userCoach();
    if (!coach)
        return false;
    if (coach->mi_club > 0 && teamExists(coach->mi_club) && getTeam(getTeamIndex(coach->mi_club)).mb_playingToday == 1)
        return true;
    return coach->mi_countryPost > 0 && countryExists(coach->mi_countryPost) &&
           getCountry(getCountryIndex(coach->mi_countryPost)).mb_playingToday == 1;
}
}

// A null application leaves the button untouched. The first check runs only with a career loaded:
// a valid database, a cricket world not in custom-series mode and at least one coach. It also
// needs a screen other than blank, title or new game. The button is then disabled while the user's
// side plays today or the auto-sim screen is missing, and enabled otherwise.
void updateFastForwardButton(const CApplication* application)
{
    CButton& button = g_navigationBar.fastForwardButton;
    if (!application)
        return;
    const int screen = application->mi_screenId;
    if (screen != kBlankScreen && screen != kTitleScreen && screen != kNewGameScreen && g_databaseInfo.mb_valid &&
        g_cricket && g_cricket->mi_gameMode != kGameModeCustomSeries && !db_coaches.empty()) {
        if (userSidePlayingToday() || !isScreenRegistered(application, kAutoSimScreen))
            button.disable();
        else
            button.enable();
    }
    // These later checks run after the first one and override any enable it gave.
    if (screen == kScorecardScreen || screen == kTodaysScoreboardScreen)
        button.disable();
    // No day passes once the career has ended.
    if (g_cricket && careerHasEnded(*g_cricket))
        button.disable();
}

// An ended career disables Continue and Fast Forward; otherwise only Continue is enabled, and Fast
// Forward is left to updateFastForwardButton.
void updateContinueButton()
{
    if (g_cricket && careerHasEnded(*g_cricket)) {
        g_navigationBar.continueButton.disable();
        g_navigationBar.fastForwardButton.disable();
    } else {
        g_navigationBar.continueButton.enable();
    }
}

// The country post takes precedence, so a coach holding a club and a national post shows the
// national side's name.
void updateSquadButton()
{
    CButton& squad = g_navigationBar.squadButton;
    const CCoach* coach = userCoach();
    if (coach && coach->mi_countryPost > 0 && countryExists(coach->mi_countryPost)) {
        squad.setCaption(getTeamOrCountryName(coach->mi_countryPost));
        squad.enable();
    } else if (coach && coach->mi_club > 0 && teamExists(coach->mi_club)) {
        squad.setCaption(getTeamOrCountryName(coach->mi_club));
        squad.enable();
    } else {
        squad.setCaption("No team");
        squad.disable();
    }
    // A side whose screen this build lacks cannot be opened.
    if (g_application && !isScreenRegistered(g_application, kTeamScreen) &&
        !isScreenRegistered(g_application, kCountryScreen))
        squad.disable();
}

// The order matters: the buttons are enabled first, and the later calls can then turn off those
// whose screen is missing, Continue after the career's end, and the squad button.
void enableCareerNavigation()
{
    CNavigationBar& bar = g_navigationBar;
    for (CGUIObject* widget :
         {static_cast<CGUIObject*>(&bar.saveExitButton), static_cast<CGUIObject*>(&bar.optionsButton),
          static_cast<CGUIObject*>(&bar.newsButton), static_cast<CGUIObject*>(&bar.internationalButton),
          static_cast<CGUIObject*>(&bar.domesticButton), static_cast<CGUIObject*>(&bar.searchButton),
          static_cast<CGUIObject*>(&bar.jobsButton), static_cast<CGUIObject*>(&bar.fastForwardButton)})
        widget->enable();
    // Buttons whose screens are still to come stay disabled.
    disableUnregisteredTargets(g_application);
    updateContinueButton();
    updateSquadButton();
}

// Disables every bar widget except the two dialogs; restoreNavigationPanel undoes this.
void disableNavigationPanel()
{
    CNavigationBar& bar = g_navigationBar;
    CGUIObject* widgets[] = {&bar.saveExitButton, &bar.continueButton, &bar.optionsButton, &bar.newsButton,
                             &bar.squadButton, &bar.internationalButton, &bar.recordsButton, &bar.domesticButton,
                             &bar.searchButton, &bar.rankingsButton, &bar.jobsButton, &bar.backButton,
                             &bar.forwardButton, &bar.fastForwardButton, &bar.quickSearch, &bar.goButton,
                             &bar.liveMatchSpots[0], &bar.liveMatchSpots[1], &bar.liveMatchSpots[2],
                             &bar.listScrollBar};
    for (CGUIObject* widget : widgets)
        widget->disable();
    if (g_application && g_application->mi_screenId == kAutoSimScreen)
        bar.listScrollBar.hide();
}

// Continue and Squad are absent from this list because updateContinueButton and updateSquadButton
// decide them. Back and Forward come back disabled whatever the history holds.
void restoreNavigationPanel()
{
    CNavigationBar& bar = g_navigationBar;
    CGUIObject* enabled[] = {&bar.saveExitButton, &bar.optionsButton, &bar.newsButton,
                             &bar.internationalButton, &bar.domesticButton, &bar.recordsButton,
                             &bar.searchButton, &bar.rankingsButton, &bar.jobsButton, &bar.fastForwardButton,
                             &bar.quickSearch, &bar.goButton, &bar.liveMatchSpots[0], &bar.liveMatchSpots[1],
                             &bar.liveMatchSpots[2], &bar.listScrollBar};
    for (CGUIObject* widget : enabled)
        widget->enable();
    updateContinueButton();
    bar.backButton.disable();
    bar.forwardButton.disable();
    // Buttons whose screen is not in this build stay disabled.
    if (g_application)
        disableUnregisteredTargets(g_application);
    updateSquadButton();
    if (g_application) {
        if (g_application->mi_screenId == kAutoSimScreen)
            bar.listScrollBar.hide();
    }
}

// Unlike disableNavigationPanel, this leaves Records, Rankings, the quick search, Go, the
// live-match spots and the scroll bar as they were.
void disableNavigationForNegotiation()
{
    CNavigationBar& bar = g_navigationBar;
    for (CButton* b : {&bar.saveExitButton, &bar.continueButton, &bar.optionsButton, &bar.newsButton,
                       &bar.squadButton, &bar.internationalButton, &bar.domesticButton, &bar.searchButton,
                       &bar.jobsButton, &bar.fastForwardButton, &bar.backButton, &bar.forwardButton})
        b->disable();
}

// The label list is cleared and refilled on every draw, at offsets from the dialog's current
// corner, so the labels follow the dialog's position.
void drawOptionsDialog()
{
    if (!g_application)
        return;
    const CDialog& dialog = g_navigationBar.optionsDialog;
    CDrawList& texts = g_optionsDialogTexts;
    texts.clear();
    int x = dialog.mi_x;
    int y = dialog.mi_y;
    texts.addText(x + 55, y + 75, 1, 2, 1, "%s", "Autosave each month");
    texts.addText(x + 55, y + 115, 1, 2, 1, "%s", "Play Match View Sounds");
    texts.addText(x + 160, y + 155, 1, 2, 1, "%s", "Select a different skin");
    texts.addText(x + 300, y + 75, 1, 2, 1, "%s", "Windowed mode");
    texts.addText(x + 300, y + 115, 1, 2, 1, "%s", "Show skills as out of 20");
    texts.render();
}

// Draws the current game date 150 and 35 pixels in from the auto-sim dialog's corner.
void drawAutoSimDate()
{
    if (!g_application)
        return;
    const CDialog& dialog = g_navigationBar.autoSimDialog;
    CDate date = currentGameDate();
    drawTextAt(g_application->map_fonts[0], 3, g_window, dialog.mi_x + 150, dialog.mi_y + 35, 2,
               "Current date %s", date.toText());
}

// A null application does nothing. clearNavigationBar runs first so that a second build does not
// add the bar's widgets to the block twice.
void buildNavigationBar(CApplication* application)
{
    if (!application)
        return;
    CNavigationBar& bar = g_navigationBar;
    CWidgetBlock& block = application->mo_navigationPanel;
    clearNavigationBar(application);

    makeButton(bar.continueButton, "Continue", "Allow time to pass", 888, 731, 127, 27, kButtonContinue);
    makeButton(bar.optionsButton, "Options", "Configure your game experience", 1, 650, 146, 34, kButtonOptions);
    makeButton(bar.saveExitButton, "Save & Exit", "Save then return to desktop", 1, 685, 146, 34, kButtonSave);
    makeButton(bar.newsButton, "News", "View latest news", 1, 90, 146, 34, kButtonNews);
    makeButton(bar.squadButton, "Squad", "View team details", 1, 125, 146, 34, kButtonTeam);
    makeButton(bar.domesticButton, "Domestic", "View domestic competitions", 1, 195, 146, 34, kButtonComps);
    makeButton(bar.searchButton, "Search", "Search the cricket world", 1, 230, 146, 34, kButtonSearch);
    makeButton(bar.internationalButton, "International", "View international competitions", 1, 160, 146, 34,
               kButtonWorld);
    bar.quickSearch.setRect(5, 585, 100, 20);
    bar.quickSearch.setCaption("");
    bar.quickSearch.enable();
    makeButton(bar.goButton, "GO", nullptr, 108, 585, 30, 20, kButtonGeneral);
    makeButton(bar.recordsButton, "All Time Records", nullptr, 1, 500, 146, 20, kButtonTeam);
    for (int i = 0; i < 3; ++i) {
        bar.liveMatchSpots[i].setRect(5, 440 + 20 * i, 115, 19);
        bar.liveMatchSpots[i].enable();
    }
    bar.listScrollBar.setRect(121, 440, 18, 57);
    bar.listScrollBar.enable();
    bar.listScrollBar.mb_horizontal = 0;
    bar.listScrollBar.mb_visible = 0;
    makeButton(bar.rankingsButton, "World Rankings", nullptr, 1, 530, 146, 20, kButtonTeam);
    // Places international, domestic, search, rankings and records again at 34 pixels high in both
    // branches, so the y and height given to makeButton for Records and Rankings do not last.
    layoutNavigationButtons(100);

    makeMenu(bar.internationalMenu, 350, nullptr);
    makeMenu(bar.otherInternationalMenu, 350, &bar.internationalMenu);
    makeMenu(bar.u19Menu, 350, &bar.internationalMenu);
    makeMenu(bar.aTeamMenu, 350, &bar.internationalMenu);
    makeMenu(bar.standAloneMenu, 500, nullptr);
    makeMenu(bar.domesticMenu, 230, nullptr);
    for (CMenu& menu : bar.domesticSubMenus)
        makeMenu(menu, 400, &bar.domesticMenu);
    makeMenu(bar.internationalExtraMenu, 500, &bar.internationalMenu);
    makeMenu(bar.recordsMenu, 300, nullptr);
    fillRecordsMenu();
    for (int m = 0; m < 6; ++m) {
        CMenu& menu = bar.recordsSubMenus[m];
        makeMenu(menu, 350, &bar.recordsMenu);
        // First-class and Test have the long-form tables.
        bool longForm = m == 0 || m == 2;
        const RecordsItem* items = longForm ? kLongFormRecords : kLimitedOversRecords;
        int count = longForm ? 15 : 11;
        for (int i = 0; i < count; ++i)
            menu.addItemWithValue(items[i].text, spriteAt(35), items[i].id);
    }

    makeButton(bar.jobsButton, "Jobs", nullptr, 1, 615, 146, 34, kButtonTeam);
    makeButton(bar.fastForwardButton, "Fast Forward", nullptr, 430, 737, 165, 20, kButtonGeneral);
    makeButton(bar.backButton, "<<<", nullptr, 365, 737, 60, 20, kButtonGeneral);
    makeButton(bar.forwardButton, ">>>", nullptr, 600, 737, 60, 20, kButtonGeneral);

    CDialog& autoSim = bar.autoSimDialog;
    autoSim.setRect(362, 200, 300, 130);
    autoSim.setCaption("Auto sim progress");
    // Starts hidden, with drawAutoSimDate as its content.
    autoSim.mb_visible = 0;
    autoSim.mf_drawContent = drawAutoSimDate;
    block.add(&autoSim);

    CDialog& options = bar.optionsDialog;
    options.setRect(262, 259, 500, 320);
    options.setCaption("Options");
    // Modal and hidden until opened.
    options.mb_modal = 1;
    options.mb_visible = 0;
    options.mf_drawContent = drawOptionsDialog;
    block.add(&options);
    makeButton(bar.optionsDone, "Done", nullptr, 190, 250, 140, 20, kButtonGeneral);
    bar.autosaveTick.setRect(20, 50, 30, 30);
    bar.windowedTick.setRect(265, 50, 30, 30);
    bar.soundsTick.setRect(20, 90, 30, 30);
    bar.skillsTick.setRect(265, 90, 30, 30);
    bar.skinList.setRect(20, 128, 120, 30);
    bar.skinList.clearItems();
    // Every entry of graphics/gui/ except . and .. is offered, numbered from 0 in the order
    // readdir returns, which is not sorted. A folder that cannot be opened leaves the list empty.
    if (DIR* folder = opendir("graphics/gui/")) {
        int id = 0;
        while (dirent* entry = readdir(folder)) {
            if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
                continue;
            // A skin is known by its folder's name in the options file, which
            // keeps so many characters: a longer name could not be chosen
            // again at the next start.
            if (strlen(entry->d_name) > static_cast<size_t>(kOptionsSkinNameChars)) {
                logMessage("Skin folder graphics/gui/%s not offered: its name is longer than %d characters",
                           entry->d_name, kOptionsSkinNameChars);
                continue;
            }
            bar.skinList.addItem(entry->d_name, id++);
        }
        closedir(folder);
    }
    // The caption is the current skin name even when no entry carries that name.
    bar.skinList.setCaption(application->ms_skinName);
    bar.almanacList.setRect(20, 160, 430, 30);
    bar.almanacList.clearItems();
    bar.almanacList.addItem("Do not automatically produce almanac", 0);
    bar.almanacList.addItem("Automatically produce almanac at end of season (without players)", 1);
    bar.almanacList.addItem("Automatically produce full almanac at end of season", 2);
    // These are children of the options dialog; they are not added to the block.
    for (CGUIObject* child :
         {static_cast<CGUIObject*>(&bar.optionsDone), static_cast<CGUIObject*>(&bar.autosaveTick),
          static_cast<CGUIObject*>(&bar.windowedTick), static_cast<CGUIObject*>(&bar.soundsTick),
          static_cast<CGUIObject*>(&bar.skillsTick), static_cast<CGUIObject*>(&bar.almanacList),
          static_cast<CGUIObject*>(&bar.skinList)})
        options.addChild(child);

    // Adds the rest of the bar's widgets to the block in this sequence, ending with Continue,
    // Options and Save & Exit. Every one lies inside g_navigationBar, so clearNavigationBar
    // removes them all at the next build.
    CGUIObject* order[] = {&bar.newsButton, &bar.internationalButton, &bar.squadButton, &bar.domesticButton,
                           &bar.recordsButton, &bar.rankingsButton, &bar.searchButton, &bar.jobsButton,
                           &bar.fastForwardButton, &bar.quickSearch, &bar.goButton, &bar.liveMatchSpots[0],
                           &bar.liveMatchSpots[1], &bar.liveMatchSpots[2], &bar.listScrollBar, &bar.backButton,
                           &bar.forwardButton, &bar.otherInternationalMenu, &bar.u19Menu, &bar.aTeamMenu,
                           &bar.internationalMenu, &bar.standAloneMenu, &bar.domesticMenu};
    for (CGUIObject* widget : order)
        block.add(widget);
    for (CMenu& menu : bar.domesticSubMenus)
        block.add(&menu);
    block.add(&bar.internationalExtraMenu);
    block.add(&bar.recordsMenu);
    for (CMenu& menu : bar.recordsSubMenus)
        block.add(&menu);
    block.add(&bar.continueButton);
    block.add(&bar.optionsButton);
    block.add(&bar.saveExitButton);
}

// Keeps, in their order, only the block's pointers whose address lies outside g_navigationBar's
// own storage. A widget at the bar's start address is removed, while one at begin + sizeof bar
// stays, since the range is half-open.
void clearNavigationBar(CApplication* application)
{
    if (!application)
        return;
    CNavigationBar& bar = g_navigationBar;
    const char* begin = reinterpret_cast<const char*>(&bar);
    const char* end = begin + sizeof bar;
    std::vector<CGUIObject*>& widgets = application->mo_navigationPanel.mvp_widgets;
    std::vector<CGUIObject*> kept;
    for (CGUIObject* widget : widgets) {
        const char* at = reinterpret_cast<const char*>(widget);
        if (at < begin || at >= end)
            kept.push_back(widget);
    }
    widgets = kept;
}
