/*
 * Runs the player profile screen for the player picked by g_selectedPlayer. It builds the tab
 * buttons, team and country links, form rows, history dropdown, release dialog and actions menu,
 * and shows only the widgets of the current tab. Each frame it reacts to clicks and runs the
 * chosen menu action. profileScreen_enter allocates a fresh CProfileWidgets into g_profileWidgets
 * and registers pointers to its widgets in g_profileBlock; update and showProfileTab work through
 * that global, and leave clears the block before freeing the widgets. In a custom series only
 * three tabs are registered, and the career links and actions tab are not.
 */
#include "screens/player/profile_screen.h"

#include <cstdio>
#include <ctime>

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "career/player_actions.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/popup.h"
#include "screens/page_saved.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "people/club_management.h"
#include "people/team.h"
#include "platform/log.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/averages.h"
#include "stats/html_page.h"
#include "stats/html_profiles.h"
#include "stats/player_rankings.h"

// Tab being shown. It is reset to Details on every enter and set by the tab buttons or by the
// compare action; showProfileTab switches on it.
int32_t g_profileTab = kProfileTabDetails;
// Selected history view, counted from kProfileHistoryFirst; each batting/bowling pair of views
// shares one format code.
int32_t g_profileHistoryView = kProfileHistoryFirst;
int32_t g_profileSignedClub = -1;
// Set on enter to 1 when either the nh or the sh contract has status 6.
uint8_t g_profileHideSkills = 0;
uint8_t g_profilePictureShown = 0;
// Rows of g_profileSeasonHistory kept for the current history view; filterProfileHistory rebuilds
// them.
std::vector<CHistoryRecord> g_historyRows;
CDrawList g_profileDrawList;
// Owned by this screen: a new set is made on each enter, and the set is deleted on leave or on the
// next enter.
CProfileWidgets* g_profileWidgets = nullptr;
// Holds raw pointers into *g_profileWidgets, so it must be emptied before those widgets are
// deleted.
CWidgetBlock g_profileBlock;

namespace {

// The national side screen.
constexpr int kCountryScreenId = 123;

// Tab button index k maps to kTabCodes[k]; the captions and hints below use the same order.
constexpr int kTabCodes[6] = {kProfileTabDetails, kProfileTabForm,     kProfileTabCareer,
                              kProfileTabSeason,  kProfileTabContract, kProfileTabHistory};
const char* const kTabCaptions[6] = {"Details", "Form", "Career Stats", "Season Stats", "Contract", "History"};
const char* const kTabHints[6] = {"View personal details and skill ratings", "View latest performances",
                                  "View career statistics",                  "View seasonal statistics",
                                  "View contract/transfer information",      "View player history"};
// Dropdown entries: item k gets id k+1, so odd ids are batting views and even ids are bowling
// views.
const char* const kHistoryItems[12] = {"First Class Batting", "First Class Bowling", "List A Batting",
                                       "List A Bowling",      "T20 Batting",         "T20 Bowling",
                                       "Test Match Batting",  "Test Match Bowling",  "One Day Batting",
                                       "One Day Bowling",     "T20I Batting",        "T20I Bowling"};
// The format code kept by each pair of history views.
constexpr int32_t kHistoryFormats[6] = {3, 4, 7, 1, 2, 8};

// Returns false when no game is loaded, so a missing g_cricket is treated as career mode.
bool isCustomSeries()
{
    return g_cricket != nullptr && g_cricket->mi_gameMode == kGameModeCustomSeries;
}

// Returns null for an invalid selection; otherwise a pointer into db_players.
CPlayer* shownPlayer()
{
    if (!isValidPlayer(g_selectedPlayer))
        return nullptr;
    return &db_players[static_cast<size_t>(g_selectedPlayer)];
}

void switchTo(int id)
{
    if (g_application != nullptr)
        setScreen(g_application, id);
}

void requestRedraw()
{
    if (g_window != nullptr)
        g_window->mb_redraw = 1;
}

void hideAndDisable(CGUIObject& w)
{
    w.disable();
    w.hide();
}

void showAndEnable(CGUIObject& w)
{
    w.enable();
    w.show();
}

int32_t clubOfClass(const CPlayer& p, int n)
{
    return playerClubOfClass(p, n);
}

// Centres the caption on the button and sets it 8 pixels below the top; for x=160, w=124 the
// caption x is 222.
void placeButton(CButton& b, int x, int y, int w, int h, const char* caption)
{
    b.setRect(x, y, w, h);
    b.setCaption(caption);
    b.mi_captionX = x + w / 2;
    b.mi_captionY = y + 8;
}

// Places every widget, hides all links and form rows, re-enables the links this player actually
// has, then registers the widgets in g_profileBlock. It needs w.picture to be set already, because
// the link positions depend on it.
void createWidgets(CProfileWidgets& w, const CPlayer& p)
{
    CWidgetBlock& block = g_profileBlock;
    const bool custom = isCustomSeries();
    w.header.setRect(160, 125, 864, 25);
    w.header.mi_captionX = 592;
    w.header.mi_captionY = 129;
    if (custom) {
        // Custom series tabs are Details, Career and Season, each 288 wide, so together they span
        // x 160 to 1024, the same width as the 864-wide header.
        const int order[3] = {0, 2, 3};
        for (int k = 0; k < 3; ++k) {
            CButton& b = w.tabs[order[k]];
            placeButton(b, 160 + 288 * k, 81, 288, 33, kTabCaptions[order[k]]);
            b.mi_captionX = 304 + 288 * k;
            b.mi_captionY = 89;
            b.mi_style = 2;
            b.setHint(kTabHints[order[k]]);
        }
        // Index 3 is the Season tab, which in a custom series shows the series figures.
        w.tabs[3].setCaption("International Series Statistics");
    } else {
        // Six tabs 124 wide run from x 160 to 904; the actions tab takes the rest, up to 1024.
        for (int k = 0; k < 6; ++k) {
            CButton& b = w.tabs[k];
            placeButton(b, 160 + 124 * k, 81, 124, 33, kTabCaptions[k]);
            b.mi_captionX = 160 + 124 * k + 62;
            b.mi_captionY = 89;
            b.mi_style = 2;
            b.setHint(kTabHints[k]);
        }
        placeButton(w.actionsTab, 904, 81, 120, 33, "Actions");
        w.actionsTab.mi_captionX = 964;
        w.actionsTab.mi_captionY = 89;
        w.actionsTab.mi_style = 2;
        w.actionsTab.setHint("Things to do with this player");
    }

    w.releaseDialog.setRect(300, 480, 540, 160);
    w.releaseDialog.setCaption("Are you sure you want to?");
    w.releaseDialog.mi_captionX = 570;
    w.releaseDialog.mi_captionY = 552;
    placeButton(w.releaseYes, 120, 90, 100, 23, "Yes");
    placeButton(w.releaseNo, 320, 90, 100, 23, "No");
    w.releaseDialog.addChild(&w.releaseYes);
    w.releaseDialog.addChild(&w.releaseNo);
    w.releaseDialog.hide();

    w.actionsMenu.setRect(1, 1, 250, 20);

    // With a picture the team and country links move down 135 pixels; the first team link then
    // sits at y 313 instead of 178.
    const int shift = w.picture != nullptr ? 135 : 0;
    for (int n = 0; n < 4; ++n) {
        CHighlightedSpot& s = w.teamSpots[n];
        s.setRect(808, 178 + 20 * n + shift, 160, 19);
        s.setHint("Visit team page");
        hideAndDisable(s);
    }
    w.countrySpots[0].setRect(398, 258 + shift, 248, 19);
    w.countrySpots[0].setHint("Visit country page");
    w.countrySpots[1].setRect(398, 278 + shift, 248, 19);
    for (CHighlightedSpot& s : w.countrySpots)
        hideAndDisable(s);
    for (int r = 0; r < 20; ++r) {
        CHighlightedSpot& s = w.formSpots[r];
        // Rows 0-9 are batting entries at y 200 to 380; rows 10-19 are bowling entries at y 470 to
        // 650, which leaves a gap between the two lists.
        s.setRect(180, r < 10 ? 200 + 20 * r : 270 + 20 * r, 808, 19);
        s.mi_captionX = 584;
        s.mi_captionY = s.mi_y + 1;
        hideAndDisable(s);
    }
    placeButton(w.webPageButton, 870, 10, 143, 23, "Save As Web Page");
    w.historyList.setRect(800, 125, 150, 25);
    // Item ids 1..12 are the dropdown index plus one; profileScreen_update maps an id back to a
    // history view.
    for (int k = 0; k < 12; ++k)
        w.historyList.addItem(kHistoryItems[k], k + 1);
    w.historyList.setCaption("First Class Batting");
    w.historyList.setHint("Select data to view");
    hideAndDisable(w.historyList);
    w.historyScroll.setRect(980, 180, 18, 440);
    w.historyScroll.mb_horizontal = 0;
    w.historyScroll.mi_value = 0;
    w.historyScroll.hide();

    // Links enabled by the player's clubs and nationalities.
    for (int n = 0; n < 4; ++n)
        if (clubOfClass(p, n + 1) > 0)
            showAndEnable(w.teamSpots[n]);
    if (p.mi_nationality > 0)
        showAndEnable(w.countrySpots[0]);
    if (p.mi_secondNationality > 0)
        showAndEnable(w.countrySpots[1]);

    // Only registered widgets are drawn by the block, so in a custom series tabs 1, 4 and 5, the
    // actions tab and the actions menu stay off screen.
    block.add(&w.header);
    for (CHighlightedSpot& s : w.teamSpots)
        block.add(&s);
    for (CHighlightedSpot& s : w.countrySpots)
        block.add(&s);
    for (CHighlightedSpot& s : w.formSpots)
        block.add(&s);
    block.add(&w.webPageButton);
    block.add(&w.historyScroll);
    block.add(&w.historyList);
    block.add(&w.releaseDialog);
    if (custom) {
        block.add(&w.tabs[0]);
        block.add(&w.tabs[2]);
        block.add(&w.tabs[3]);
    } else {
        for (CButton& b : w.tabs)
            block.add(&b);
        block.add(&w.actionsTab);
        block.add(&w.actionsMenu);
    }
}

void setHeaderCaption(const char* text)
{
    if (g_profileWidgets != nullptr)
        g_profileWidgets->header.setCaption(text);
}

// Rebuilds the page's draw list through profileScreen_draw, then flags the window for repainting.
void redrawPage()
{
    profileScreen_draw();
    requestRedraw();
}

// The contract hand-over: the negotiation screen takes the offer from the
// globals; the navigation waits until a screen enables it again.
void openContractNegotiation(int32_t club, CContractOffer offer)
{
    // The offer is stored before the screen switch so that the negotiation screen finds it when it
    // starts.
    storeNegotiation(club, g_selectedPlayer, offer);
    switchTo(kNegotiationScreen);
    disableNavigationForNegotiation();
}

// Linear search of the actions menu by id. It returns the first match, or null when the widgets
// are gone or no item has that code.
CListItem* menuItem(int32_t code)
{
    if (g_profileWidgets == nullptr)
        return nullptr;
    for (CListItem& item : g_profileWidgets->actionsMenu.mv_items)
        if (item.mi_id == code)
            return &item;
    return nullptr;
}

// Does nothing when the menu has no item with this code.
void setItemGreyed(int32_t code, bool greyed)
{
    if (CListItem* item = menuItem(code))
        item->mb_greyed = greyed ? 1 : 0;
}

void closeMenu()
{
    if (g_profileWidgets != nullptr)
        g_profileWidgets->actionsMenu.close();
}

void saveWebPage()
{
    const CPlayer* p = shownPlayer();
    if (p == nullptr)
        return;
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    // The stamp is the local time written as 12 digits (year, month, day, hour, minute), so saves
    // made in different minutes get different file names.
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M", std::localtime(&now));
    const std::string path = profilePagePath(g_outputFolder, *p, stamp);
    // The result of the HTML write is passed on with the path, so the message can report either
    // success or failure.
    postPageSavedMessage(writePlayerProfileHtml(db_players[static_cast<size_t>(g_selectedPlayer)], 0, path),
                         path.c_str());
}

// The frame's reactions that only a career (not a custom series) has.
bool handleCareerReactions(CProfileWidgets& w, const CPlayer& p)
{
    for (int r = 0; r < 20; ++r) {
        if (!isClicked(w.formSpots[r]))
            continue;
        // Row r picks the r-th batting entry (kind 0) or, from row 10 on, the (r-10)-th bowling
        // entry; row 12 opens the third bowling match in g_profileMatches.
        const int wantedKind = r < 10 ? 0 : 1;
        const int wanted = r < 10 ? r : r - 10;
        int count = 0;
        for (const CProfileMatchEntry& e : g_profileMatches) {
            if (e.mi_kind != wantedKind)
                continue;
            if (count == wanted) {
                openScorecardByMatchId(e.mi_matchId);
                switchTo(kScorecardScreen);
                return true;
            }
            ++count;
        }
        // The click counts as handled even when there are fewer matching entries than the row
        // number.
        return true;
    }
    // Scrolling only redraws the page and does not return, so other clicks in the same frame are
    // still checked.
    if (isClicked(w.historyScroll))
        redrawPage();
    if (scrollByWheel(w.historyScroll))
        redrawPage();
    // Team links are checked in the order 0, 2, 3, 1; the first clicked link with a club id of at
    // least 1 wins, and a clicked link without a club falls through.
    const int teamOrder[4] = {0, 2, 3, 1};
    for (int n : teamOrder) {
        if (!isClicked(w.teamSpots[n]))
            continue;
        const int32_t club = clubOfClass(p, n + 1);
        if (club >= 1) {
            g_selectedTeam = club;
            switchTo(kTeamScreen);
            return true;
        }
    }
    // Country link k opens nationality k; a nationality below 1 ignores the click.
    const int32_t nationalities[2] = {p.mi_nationality, p.mi_secondNationality};
    for (int k = 0; k < 2; ++k)
        if (isClicked(w.countrySpots[k]) && nationalities[k] >= 1) {
            g_selectedCountry = nationalities[k];
            switchTo(kCountryScreenId);
            return true;
        }
    return false;
}

// The order matters: the block is cleared before the old widgets are deleted, and the picture is
// created before createWidgets so the links can be shifted. For an invalid player the new widgets
// stay unregistered and the draw list is emptied.
void profileScreen_enter()
{
    g_profileTab = kProfileTabDetails;
    g_profileHistoryView = kProfileHistoryFirst;
    forgetComparisonOfOtherCareer();
    g_profileBlock.mvp_widgets.clear();
    if (g_application != nullptr) {
        g_profileBlock.mp_skin = &g_application->mo_skin;
        g_profileBlock.mp_navigationPanel = &g_application->mo_navigationPanel;
    }
    delete g_profileWidgets;
    g_profileWidgets = new CProfileWidgets;
    CProfileWidgets& w = *g_profileWidgets;
    CPlayer* p = shownPlayer();
    if (p == nullptr) {
        logMessage("Player profile: no player %d", g_selectedPlayer);
        g_profileDrawList.clear();
        return;
    }
    logMessage("Player profile: player %d", g_selectedPlayer);
    w.picture = createPlayerPictureSprite(g_selectedPlayer, 116, 116);
    g_profilePictureShown = w.picture != nullptr ? 1 : 0;
    createWidgets(w, *p);
    // The menu is filled only after createWidgets has set up the actions menu and its tab.
    buildPlayerActionsMenu();
    if (g_application != nullptr)
        g_application->mb_showDate = 1;
    updatePlayerCareerStats(g_selectedPlayer);
    g_profileHideSkills = p->mc_nhContract.mi_status == 6 || p->mc_shContract.mi_status == 6 ? 1 : 0;
    const int32_t signedClub = findSignedClub(g_selectedPlayer);
    g_profileSignedClub = signedClub;
    // Hides the links createWidgets enabled; showProfileTab then applies the Details tab's own
    // link rules.
    if (isCustomSeries()) {
        for (CHighlightedSpot& s : w.teamSpots)
            hideAndDisable(s);
        for (CHighlightedSpot& s : w.countrySpots)
            hideAndDisable(s);
    }
    showProfileTab();
    profileScreen_draw();
    requestRedraw();
}

// Does nothing while a popup is open. Career-only reactions run first, then the release dialog,
// then the tabs, the web page button, the actions tab, the history dropdown and the chosen menu
// action.
void profileScreen_update()
{
    if (g_profileWidgets == nullptr || popupOpen())
        return;
    CProfileWidgets& w = *g_profileWidgets;
    const CPlayer* p = shownPlayer();
    if (p == nullptr)
        return;
    if (!isCustomSeries() && handleCareerReactions(w, *p))
        return;

    if (w.releaseDialog.mb_visible) {
        if (isClicked(w.releaseYes)) {
            answerReleaseDialog(true);
            return;
        }
        if (isClicked(w.releaseNo)) {
            answerReleaseDialog(false);
            return;
        }
    }

    for (int k = 0; k < 6; ++k) {
        if (!isClicked(w.tabs[k]))
            continue;
        // Returns the tab button to its normal state so it does not stay drawn as pressed.
        w.tabs[k].mi_state = GUI_NORMAL;
        g_profileTab = kTabCodes[k];
        showProfileTab();
        redrawPage();
    }
    if (takeClick(w.webPageButton)) {
        saveWebPage();
    }
    if (isClicked(w.actionsTab) && w.actionsMenu.mi_mode == MENU_CLOSED) {
        w.actionsTab.mi_state = GUI_NORMAL;
        // Opens the menu 120 pixels left of the tab and one pixel below it; for the actions tab at
        // 904,81 with height 33 that is x 784, y 115.
        w.actionsMenu.open(w.actionsTab.mi_x - 120, w.actionsTab.mi_y + w.actionsTab.mi_h + 1);
    }
    if (w.historyList.mi_mode == DROPDOWN_PICKED) {
        const int value = w.historyList.getSelectedId();
        // Id 4 (List A Bowling) selects view First+3. An id outside 1..12 only closes the list,
        // keeping the old view.
        if (value >= 1 && value <= 12) {
            g_profileHistoryView = kProfileHistoryFirst + value - 1;
            filterProfileHistory();
            w.historyList.setCaption(kHistoryItems[value - 1]);
        }
        w.historyList.close();
        redrawPage();
    }
    if (w.actionsMenu.mi_mode == MENU_CHOSEN) {
        const int32_t code = w.actionsMenu.getHighlightedId();
        chooseProfileAction(code);
    }
}

// Draws the skin background first, then the draw list, then the widgets, so the widgets appear on
// top.
void profileScreen_overlay()
{
    if (g_application != nullptr)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_profileDrawList.render();
    g_profileBlock.draw();
}

// Empties the block before deleting the widgets it points to, and drops the match list and the
// return screen.
void profileScreen_leave()
{
    g_profileBlock.mvp_widgets.clear();
    g_profileMatches.clear();
    if (g_profileWidgets != nullptr) {
        deleteSpriteHolder(g_profileWidgets->picture);
        delete g_profileWidgets;
        g_profileWidgets = nullptr;
    }
    g_profileReturnScreen = -1;
}

} // namespace

// Builds folder/surname_profile_stamp.html from the surname passed through sanitiseFileName.
std::string profilePagePath(const std::string& folder, const CPlayer& p, const std::string& stamp)
{
    return folder + "/" + sanitiseFileName(p.ms_surname) + "_profile_" + stamp + ".html";
}

// For tab codes in the range Details..History it first hides the form rows, the history dropdown
// and the scroll bar, and hides the links on every tab except Details. It then shows the widgets
// and sets the header caption for the chosen tab. Other codes, such as the comparison tab, leave
// the widgets unchanged.
void showProfileTab()
{
    if (g_profileWidgets == nullptr)
        return;
    CProfileWidgets& w = *g_profileWidgets;
    const CPlayer* p = shownPlayer();
    const bool custom = isCustomSeries();
    const bool known = g_profileTab >= kProfileTabDetails && g_profileTab <= kProfileTabHistory;
    if (known) {
        for (CHighlightedSpot& s : w.formSpots)
            hideAndDisable(s);
        hideAndDisable(w.historyList);
        w.historyScroll.hide();
        if (g_profileTab != kProfileTabDetails) {
            for (CHighlightedSpot& s : w.teamSpots)
                hideAndDisable(s);
            for (CHighlightedSpot& s : w.countrySpots)
                hideAndDisable(s);
        }
    }
    switch (g_profileTab) {
    case kProfileTabDetails:
        setHeaderCaption("Details");
        if (p != nullptr) {
            if (!custom)
                for (int n = 0; n < 4; ++n)
                    if (clubOfClass(*p, n + 1) > 0)
                        showAndEnable(w.teamSpots[n]);
            if (p->mi_nationality > 0)
                showAndEnable(w.countrySpots[0]);
            if (p->mi_secondNationality > 0)
                showAndEnable(w.countrySpots[1]);
        }
        break;
    case kProfileTabForm: {
        setHeaderCaption("Form");
        int batting = 0;
        int bowling = 0;
        // Counts the batting (kind 0) and the other match entries; with 3 batting and 12 bowling
        // entries, rows 0-2 and 10-19 are shown, because each list has at most 10 rows.
        for (const CProfileMatchEntry& e : g_profileMatches)
            (e.mi_kind == 0 ? batting : bowling) += 1;
        for (int r = 0; r < 10; ++r) {
            if (batting > r)
                showAndEnable(w.formSpots[r]);
            if (bowling > r)
                showAndEnable(w.formSpots[10 + r]);
        }
        break;
    }
    case kProfileTabCareer: setHeaderCaption("Career Averages"); break;
    case kProfileTabSeason: {
        if (custom) {
            setHeaderCaption("International Series Averages");
        } else {
            char text[64];
            const char* season = "";
            // The season name stays empty when there is no game or no season table.
            if (g_cricket != nullptr && !db_seasons.empty())
                season = getSeason(getSeasonIndex(g_cricket->mo_date.mi_season)).ms_name;
            std::snprintf(text, sizeof text, "Current Season: %s", season);
            setHeaderCaption(text);
        }
        break;
    }
    case kProfileTabContract: setHeaderCaption("Contracts"); break;
    case kProfileTabHistory:
        setHeaderCaption("History");
        showAndEnable(w.historyList);
        filterProfileHistory();
        break;
    default: break;
    }
    // Inactive players always get the actions tab disabled, whatever tab is shown.
    if (p != nullptr && p->isInactive())
        w.actionsTab.disable();
}

// Each pair of views shares one format code, found at index (view - First) / 2; for example T20
// Bowling (view First+5) gives index 2, so format 7. Only season records whose mi_extraB equals
// that code are kept.
void filterProfileHistory()
{
    g_historyRows.clear();
    const int32_t view = g_profileHistoryView;
    if (view >= kProfileHistoryFirst && view <= kProfileHistoryLast) {
        const int32_t format = kHistoryFormats[(view - kProfileHistoryFirst) / 2];
        for (const CHistoryRecord& r : g_profileSeasonHistory)
            if (r.mi_extraB == format)
                g_historyRows.push_back(r);
    }
    if (g_profileWidgets == nullptr)
        return;
    CScrollBar& bar = g_profileWidgets->historyScroll;
    const int rows = static_cast<int>(g_historyRows.size());
    bar.mi_value = 0;
    // Up to 21 rows fit without scrolling; with 30 rows the bar shows with a maximum of 9. Every
    // refilter resets the scroll position to 0.
    if (rows < 22) {
        bar.hide();
        bar.mi_maximum = 0;
    } else {
        bar.show();
        bar.mi_maximum = rows - 21 > 0 ? rows - 21 : 0;
    }
}

// Rebuilds the menu from buildPlayerActions. Offer contract and approach are greyed when no
// negotiation screen is registered. An empty menu disables the actions tab; nothing here enables
// it again.
void buildPlayerActionsMenu()
{
    if (g_profileWidgets == nullptr)
        return;
    CProfileWidgets& w = *g_profileWidgets;
    w.actionsMenu.mv_items.clear();
    const bool negotiation = g_application != nullptr && isScreenRegistered(g_application, kNegotiationScreen);
    for (const CPlayerAction& action : buildPlayerActions(g_selectedPlayer)) {
        w.actionsMenu.addItem(action.ms_text.c_str(), action.mi_code);
        CListItem& item = w.actionsMenu.mv_items.back();
        item.mb_greyed = action.mb_disabled;
        if (!negotiation && (action.mi_code == ACTION_OFFER_CONTRACT || action.mi_code == ACTION_APPROACH))
            item.mb_greyed = 1;
    }
    if (w.actionsMenu.mv_items.empty())
        w.actionsTab.disable();
}

// Either answer hides the dialog and clears its modal flag. Only yes releases the player: on
// success the menu is reduced to a single Approach item; on a refusal the popup names the minimum
// squad size; any other result only redraws.
void answerReleaseDialog(bool yes)
{
    if (g_profileWidgets == nullptr)
        return;
    CProfileWidgets& w = *g_profileWidgets;
    (yes ? w.releaseYes : w.releaseNo).mi_state = GUI_NORMAL;
    w.releaseDialog.hide();
    w.releaseDialog.mb_modal = 0;
    if (!yes)
        return;
    const int32_t result = releaseFromUserClub(g_selectedPlayer);
    if (result == kReleaseDone) {
        w.actionsMenu.mv_items.clear();
        w.actionsMenu.addItem("Approach to sign", ACTION_APPROACH);
        if (g_application == nullptr || !isScreenRegistered(g_application, kNegotiationScreen))
            w.actionsMenu.mv_items.back().mb_greyed = 1;
        postPopupMessage("Player has been released from contract", POPUP_OK);
    } else if (result == kReleaseRefused) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "The chairman has intervened, he says you must have at least %d players contracted at any one "
                      "time",
                      kReleaseMinimumSquad);
        postPopupMessage(text, POPUP_OK);
    }
    redrawPage();
}

// Runs a chosen menu action on the selected player. Every branch closes the menu except compare,
// which also switches the page to the comparison view by hand.
void chooseProfileAction(int32_t code)
{
    if (g_profileWidgets == nullptr || !isValidPlayer(g_selectedPlayer))
        return;
    CProfileWidgets& w = *g_profileWidgets;
    const int32_t player = g_selectedPlayer;
    logMessage("Player action %d on player %d", code, player);
    switch (code) {
    case ACTION_PROMOTE_FIRST_XI:
    case ACTION_SECOND_XI:
    case ACTION_DEMOTE_U19:
        // The side move changes which actions apply, so the page is redrawn and the menu rebuilt.
        moveBetweenClubSides(player, code);
        closeMenu();
        redrawPage();
        buildPlayerActionsMenu();
        return;
    case ACTION_RELEASE:
        closeMenu();
        w.releaseDialog.show();
        // The dialog stays open and modal until profileScreen_update sees Yes or No.
        w.releaseDialog.mb_modal = 1;
        return;
    case ACTION_OFFER_CONTRACT:
    case ACTION_APPROACH: {
        closeMenu();
        int32_t club = 0;
        // findNegotiationOffer fills club through the reference before the hand-over uses it.
        const CContractOffer offer = findNegotiationOffer(player, code, club);
        openContractNegotiation(club, offer);
        return;
    }
    case ACTION_ADD_TO_SQUAD:
    case ACTION_DROP_FROM_SQUAD:
    case ACTION_ADD_TO_U19_SQUAD:
    case ACTION_DROP_FROM_U19_SQUAD:
    case ACTION_ADD_TO_A_SQUAD:
    case ACTION_DROP_FROM_A_SQUAD: {
        // The full squad pair is 2 / 3; the reserve pairs are 21 / 22 and 23 / 24.
        const int32_t add = code <= 3 ? ACTION_ADD_TO_SQUAD : (code <= 22 ? 21 : 23);
        const bool member = changeNationalSquad(player, code);
        // With member true, the add item is greyed and the drop item enabled; with member false it
        // is the reverse.
        setItemGreyed(add, member);
        setItemGreyed(add + 1, !member);
        closeMenu();
        return;
    }
    case ACTION_ADD_CENTRAL_CONTRACT:
    case ACTION_REMOVE_CENTRAL_CONTRACT:
        // The greying is swapped only when the contract change succeeds; the menu closes either
        // way.
        if (changeCentralContract(player, code)) {
            setItemGreyed(ACTION_ADD_CENTRAL_CONTRACT, code == ACTION_ADD_CENTRAL_CONTRACT);
            setItemGreyed(ACTION_REMOVE_CENTRAL_CONTRACT, code != ACTION_ADD_CENTRAL_CONTRACT);
        }
        closeMenu();
        return;
    case ACTION_SET_COMPARISON:
        g_comparisonPlayer = player;
        setItemGreyed(ACTION_SET_COMPARISON, true);
        // After setting the player as his own comparison, the compare item is greyed and
        // relabelled.
        if (CListItem* compare = menuItem(ACTION_COMPARE)) {
            compare->mb_greyed = 1;
            compare->setText("Compare with self");
        }
        closeMenu();
        return;
    case ACTION_COMPARE:
        setItemGreyed(ACTION_SET_COMPARISON, true);
        // The comparison code lies outside the tab range used by showProfileTab, so the tab
        // widgets are hidden here instead.
        g_profileTab = kProfileTabComparison;
        setHeaderCaption("Player Comparison");
        hideAndDisable(w.historyList);
        w.historyScroll.hide();
        for (CHighlightedSpot& s : w.teamSpots)
            hideAndDisable(s);
        for (CHighlightedSpot& s : w.countrySpots)
            hideAndDisable(s);
        redrawPage();
        closeMenu();
        return;
    case ACTION_SCOUTING:
        toggleScouting(player);
        buildPlayerActionsMenu();
        closeMenu();
        return;
    default:
        // Codes not listed above are applied only when isCaptaincyAction accepts them; any other
        // code just closes the menu.
        if (isCaptaincyAction(code)) {
            applyCaptaincyAction(player, code);
            buildPlayerActionsMenu();
        }
        closeMenu();
        return;
    }
}

// Wires the five screen callbacks and the widget block into one registry record under
// kProfileScreen.
CScreenRecord profileScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kProfileScreen;
    record.mi_kind = 2;
    record.mp_enter = profileScreen_enter;
    record.mp_update = profileScreen_update;
    record.mp_overlay = profileScreen_overlay;
    record.mp_draw = profileScreen_draw;
    record.mp_leave = profileScreen_leave;
    record.mp_widgets = &g_profileBlock;
    return record;
}
