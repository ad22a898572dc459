// The country screen's update callback: one table of steps, examined in
// order every tick; a step that returns true ends the tick.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/navigation_globals.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "competitions/arranged_tours.h"
#include "competitions/custom_series.h"
#include "data/tables.h"
#include "gui/lists.h"
#include "gui/popup.h"
#include "screens/page_saved.h"
#include "people/country.h"
#include "people/national_selection.h"
#include "platform/log.h"
#include "save/save_game.h"
#include "screens/country/country_lists.h"
#include "screens/country/country_screen.h"
#include "screens/country/country_screen_parts.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/tours/itinerary_screen.h"
#include "stats/html_page.h"
#include "stats/html_profiles.h"
#include "stats/player_rankings.h"

namespace {

// Screen ids handed to countrySwitchScreen by the steps below.
constexpr int kProfileScreen = 106;
constexpr int kCompetitionScreen = 110;
constexpr int kCoachScreen = 116;

// Without a window the pointer reads as (0,0), which lies outside the list area and the team
// sheet, so no hover or drag test can pass.
int mouseX()
{
    return g_window ? g_window->mi_mouseX : 0;
}
int mouseY()
{
    return g_window ? g_window->mi_mouseY : 0;
}
// Reads the live button state; the steps pair it with g_countryMouseReleased so that a button held
// down acts only once.
bool leftDown()
{
    return g_window && g_window->mb_leftButton;
}
bool rightDown()
{
    return g_window && g_window->mb_rightButton;
}
void raiseRedraw()
{
    if (g_window)
        g_window->mb_redraw = 1;
}

// Takes a click: true when the widget reports one, and puts it back.
bool picked(CDropDownListBox* chooser)
{
    // Reads only the chooser's mode; every caller reads the selection and then closes the chooser
    // itself, which ends the picked state.
    return chooser != nullptr && chooser->mi_mode == DROPDOWN_PICKED;
}

int scrollValue()
{
    return g_countryListScrollBar ? g_countryListScrollBar->mi_value : 0;
}

// The squad and pool list's hit box. teamSheetStep widens it by one pixel to start at x 212, the
// same left edge it uses for the drag offset.
bool inListArea(int startX = 213)
{
    const int x = mouseX(), y = mouseY();
    return x >= startX && x <= 397 && y >= 271 && y <= 594;
}

int listRowUnderMouse()
{
    // Row 0 is the first list row under the head row. Example: y 271 gives 26 / 25 - 1 = 0, and y
    // 594, the area's bottom, gives 349 / 25 - 1 = 12, so the area covers rows 0 to 12.
    return (mouseY() - 245) / 25 - 1;
}

bool onSheet()
{
    const int x = mouseX(), y = mouseY();
    // The team sheet of eleven slots: within these bounds sheetSlotUnderMouse yields 0 (y 228) to
    // 10 (y 501, 274 / 25).
    return x >= 761 && x <= 945 && y >= 228 && y <= 501;
}

int sheetSlotUnderMouse()
{
    return (mouseY() - 227) / 25;
}

std::vector<int32_t>& pageList()
{
    // The pool page works on the eligible players; every other page, team selection included,
    // works on the squad list.
    return g_countryScreenPage == kCountryPagePool ? g_countryEligiblePlayers : g_countrySquadPlayers;
}

// The list entry at a visible row, -1 outside the list.
int32_t entryAtRow(const std::vector<int32_t>& list, int row)
{
    // The visible row is offset by the scroll bar. Example: scroll 5 and row 2 give list[7]; row
    // -1, a press on the head row, gives -1.
    const int index = scrollValue() + row;
    if (row < 0 || index < 0 || static_cast<size_t>(index) >= list.size())
        return -1;
    return list[static_cast<size_t>(index)];
}

// The itinerary screen for the tour at the index; its selection starts
// afresh unless it already shows that tour.
void openItinerary(int32_t tourIndex)
{
    // Keeps the day and event picked on the itinerary when returning to the same tour; a different
    // tour starts with nothing picked.
    if (tourIndex != g_selectedTour) {
        g_itinerarySelectedDay = -1;
        g_itinerarySelectedEvent = -1;
    }
    g_itineraryReadOnly = 0;
    g_selectedTour = tourIndex;
    countrySwitchScreen(kItineraryScreen);
}

void openProfile(int32_t player)
{
    g_selectedPlayer = player;
    countrySwitchScreen(kProfileScreen);
}

// ---------------------------------------------------------------------------
// Series wizard

void closeSeriesDialog()
{
    // Resetting the step here makes the next New Series press start again at the kind choice,
    // whatever step the wizard was left at.
    g_seriesDialog->hide();
    g_seriesWizardStep = 1;
    g_seriesKindChooser->hide();
    g_seriesOpponentChooser->hide();
    g_seriesHomeTick->hide();
    g_seriesTourTick->hide();
    g_seriesDateChooser->hide();
}

void seriesNext()
{
    // The kind is read on every press, and its run length is passed both to the date search (step
    // 1) and to the opponent search (step 3).
    const int32_t kind = g_seriesKindChooser->getSelectedId();
    const int32_t run = arrangedSeriesRun(kind);
    switch (g_seriesWizardStep) {
    case 1:
        g_seriesHomeTick->hide();
        g_seriesTourTick->hide();
        g_seriesKindChooser->hide();
        // Dates are filled only now, so they match the kind chosen in step 1.
        fillSeriesStartDates(run);
        g_seriesWizardStep = 2;
        g_seriesDateChooser->show();
        break;
    case 2:
        // An empty date list keeps the wizard at step 2 with the date chooser still shown, so the
        // user can only cancel.
        if (g_seriesDateChooser->mv_items.empty()) {
            postPopupMessage("No start date is free for a series of this kind.", POPUP_OK);
            break;
        }
        g_seriesDateChooser->hide();
        g_seriesWizardStep = 3;
        // Opponents depend on the chosen start day and the run, so this fill must follow the date
        // choice.
        fillSeriesOpponents(g_seriesDateChooser->getSelectedId(), run);
        g_seriesOpponentChooser->show();
        break;
    case 3:
        if (g_seriesOpponentChooser->mv_items.empty()) {
            postPopupMessage("No side has agreed to play a series from that date.", POPUP_OK);
            break;
        }
        // Step 3 only confirms the choice; the hidden opponent chooser keeps its selection, which
        // step 4 reads back.
        g_seriesOpponentChooser->hide();
        g_seriesWizardStep = 4;
        break;
    case 4: {
        const int32_t opponent = g_seriesOpponentChooser->getSelectedId();
        const int32_t day = g_seriesDateChooser->getSelectedId();
        int32_t tour = -1;
        // The lists are checked again because getSelectedId would have no item to report on an
        // empty chooser.
        if (!g_seriesOpponentChooser->mv_items.empty() && !g_seriesDateChooser->mv_items.empty()) {
            // Home puts the opponent first and this side third; away swaps them. Both pass the
            // kind as the last argument.
            if (g_seriesHomeTick->mb_checked)
                tour = createArrangedTour(TOUR_ARRANGED_HOME, opponent, day, g_selectedCountry, kind);
            else
                tour = createArrangedTour(TOUR_ARRANGED_AWAY, g_selectedCountry, day, opponent, kind);
        }
        // A failed arrangement keeps the wizard at step 4 with its choices, so the next Next press
        // tries again.
        if (tour < 0) {
            postPopupMessage("The series could not be arranged.", POPUP_OK);
            break;
        }
        closeSeriesDialog();
        openItinerary(tour);
        break;
    }
    default: g_seriesWizardStep = 1; break;
    }
}

bool stepNewSeries()
{
    // Returns false even after opening the dialog, so stepSeriesDialog, next in the table, runs in
    // the same tick, sees the dialog visible and ends the tick.
    if (!takeClick(g_countryNewSeriesButton))
        return false;
    g_seriesCancelButton->mi_state = GUI_NORMAL;
    g_seriesDialog->show();
    // Each opening starts from the first kind, with the kind chooser and the home and tour ticks
    // shown as step 1 needs.
    g_seriesKindChooser->selectById(0);
    g_seriesHomeTick->show();
    g_seriesTourTick->show();
    g_seriesKindChooser->show();
    return false;
}

bool stepSeriesDialog()
{
    // While the dialog is visible this step always returns true, so no later step, including the
    // screen's own buttons and drags, reacts to the mouse.
    if (!g_seriesDialog->mb_visible)
        return false;
    if (picked(g_seriesOpponentChooser)) {
        const int32_t id = g_seriesOpponentChooser->getSelectedId();
        // The caption names the country only when the picked id exists; otherwise the chooser
        // keeps whatever caption it had.
        if (countryExists(id))
            g_seriesOpponentChooser->setCaption(getCountry(getCountryIndex(id)).ms_name);
        g_seriesOpponentChooser->close();
    }
    // The home and tour ticks behave as a pair of radio buttons: checking one clears the other.
    if (takeClick(g_seriesHomeTick)) {
        g_seriesHomeTick->mb_checked = 1;
        g_seriesTourTick->mb_checked = 0;
    }
    if (takeClick(g_seriesTourTick)) {
        g_seriesTourTick->mb_checked = 1;
        g_seriesHomeTick->mb_checked = 0;
    }
    if (picked(g_seriesKindChooser))
        g_seriesKindChooser->close();
    if (takeClick(g_seriesCancelButton))
        closeSeriesDialog();
    if (picked(g_seriesDateChooser)) {
        const int32_t index = g_seriesDateChooser->mi_selected;
        // The caption is copied from the item only when the selection index is inside the item
        // list.
        if (index >= 0 && static_cast<size_t>(index) < g_seriesDateChooser->mv_items.size())
            g_seriesDateChooser->setCaption(g_seriesDateChooser->mv_items[static_cast<size_t>(index)].ms_text);
        g_seriesDateChooser->close();
    }
    if (takeClick(g_seriesNextButton))
        seriesNext();
    return true;
}

// ---------------------------------------------------------------------------
// Team selection

bool stepMouseReleased()
{
    // Runs first in every tick, so the released flags are up to date before any step tests them.
    // Steps that take a press clear the flags, and a flag returns only once its button is up
    // again.
    if (!leftDown())
        g_countryMouseReleased = 1;
    if (!rightDown())
        g_countryRightReleased = 1;
    return false;
}

// The squad of the current type of the coach's own side is confirmed: the
// rules allow no change to it.
bool squadLocked()
{
    // Only the user's own side can be locked; a read-only side is never reported as locked here.
    const CCountry* side = countryShownSide();
    return side != nullptr && g_shownSideIsUsers && isCurrentSquadConfirmed(*side);
}

// Tells the coach that his confirmed squad cannot be changed, where he tried
// to change it.
void refuseLockedSquad(const char* action)
{
    const CCountry* side = countryShownSide();
    postPopupMessage("The squad has been confirmed and can no longer be changed.", POPUP_OK);
    logMessage("Country screen: the squad of side %d is confirmed; %s refused", side ? side->mi_id : -1, action);
}

// A fresh left press on a squad button that the confirmed squad keeps
// disabled; the press is taken, so one press tells once.
bool pressedWhileLocked(const CButton* button)
{
    // Disabled buttons do not report clicks, so a press on one is detected by hand: visible,
    // disabled, left held, fresh, under the pointer and the squad locked.
    if (button == nullptr || !button->mb_visible || !button->mb_disabled || !leftDown() ||
        !g_countryMouseReleased || !button->contains(mouseX(), mouseY()) || !squadLocked())
        return false;
    // Taking the press stops a held button from posting the refusal again on every tick.
    g_countryMouseReleased = 0;
    return true;
}

bool stepRoleMenu()
{
    if (g_countryRoleMenu->mi_mode != MENU_CHOSEN)
        return false;
    // Clears the fresh-press flag so the click that chose the role is not also taken as a press on
    // the team sheet below.
    g_countryMouseReleased = 0;
    CCountry* side = countryShownSide();
    // The highlighted menu item is the role number; the slot is the one that had focus when the
    // menu was opened by teamSheetStep.
    if (side && assignSheetRole(*side, g_countryRoleSlot, g_countryRoleMenu->mi_highlighted))
        logMessage("Country screen: role %d given to the player in slot %d", g_countryRoleMenu->mi_highlighted,
                   g_countryRoleSlot);
    g_countryRoleMenu->close();
    redrawCountry();
    return true;
}

bool stepPopup()
{
    // Any open popup ends the tick, so clicks meant for the popup never reach the screen's
    // controls below it.
    return popupOpen();
}

bool stepFormatChooser()
{
    if (!picked(g_countryFormatChooser))
        return false;
    const int32_t id = g_countryFormatChooser->getSelectedId();
    // Closing re-selects the item, caption and all: close first, then
    // caption the chooser as the screen words it.
    g_countryFormatChooser->close();
    // Ids outside 1 to 6 leave g_statsFormat unchanged, but the caption is still rewritten from
    // its current value.
    if (id >= 1 && id <= 6)
        g_statsFormat = id;
    setCountryFormatCaption();
    // A view that belongs to a statistics family is re-coded for the new format; any other view
    // stays as it was.
    const int32_t family = statisticsViewFamily(g_countryView);
    if (family >= 0)
        g_countryView = statisticsViewCode(family, g_statsFormat);
    redrawCountry();
    return true;
}

bool stepScrolling()
{
    CScrollBar* bar = g_countryListScrollBar;
    // Each scroll is stored per page, so restoreCountryPageScroll can put the list back on the
    // next visit to that page.
    if (bar->mi_state == GUI_CLICKED) {
        rememberCountryPageScroll();
        redrawCountry();
    }
    if (scrollByWheel(*bar)) {
        // The wheel amount is cleared once used, so the same notch does not scroll the list again
        // on the next tick.
        g_window->mi_wheel = 0;
        rememberCountryPageScroll();
        redrawCountry();
    }
    return false;
}

bool stepDrag()
{
    // Drags exist only on the user's own side; teamSheetStep starts them, and this step ends them.
    if (!g_shownSideIsUsers || g_countryDragging != 1)
        return false;
    // The repaint follows the pointer so the dragged name is drawn at its new place.
    if (mouseX() != g_countryLastMouseX || mouseY() != g_countryLastMouseY) {
        g_countryLastMouseX = mouseX();
        g_countryLastMouseY = mouseY();
        raiseRedraw();
    }
    // While the button is still held, later steps keep running so that hover and scrolling still
    // work.
    if (leftDown())
        return false;
    raiseRedraw();
    // A release at the exact point of the press counts as a click: it opens the player's profile
    // instead of moving him.
    if (g_countryRoleMenu->mi_mode != MENU_OPEN && mouseX() == g_countryDragStartX && mouseY() == g_countryDragStartY) {
        g_selectedPlayer = g_countryDragPlayer;
        g_countryDragPlayer = 0;
        g_countryDragging = 0;
        if (g_countryMouseReleased)
            countrySwitchScreen(kProfileScreen);
        return true;
    }
    if (onSheet()) {
        const int slot = sheetSlotUnderMouse();
        g_countryDragging = 0;
        // Dropping on a slot also moves the role focus to it, unless the role menu is open or the
        // press was not fresh.
        if (slot >= 0 && slot <= 10) {
            if (slot != g_countryRoleSlot && g_countryRoleMenu->mi_mode != MENU_OPEN && g_countryMouseReleased)
                g_countryRoleSlot = slot;
            if (CCountry* side = countryShownSide())
                dropPlayerOnSheet(*side, g_countryDragPlayer, slot);
            logMessage("Country screen: player %d placed in slot %d", g_countryDragPlayer, slot);
        }
        redrawCountry();
        // A drop on the sheet lets the remaining steps run in this tick; a drop anywhere else
        // cancels the drag and ends the tick.
        return false;
    }
    g_countryDragPlayer = 0;
    g_countryDragging = 0;
    redrawCountry();
    return true;
}

bool stepFilterOk()
{
    if (!takeClick(g_countryFilterOkButton))
        return false;
    // The pool is filtered again with the dialog's ticks and the page laid out afresh before the
    // dialog is reset.
    filterCountryPool();
    showCountryScreenPage();
    g_countryFilterDialog->reset();
    return false;
}

// ---------------------------------------------------------------------------
// Buttons and choosers

void saveWebPage()
{
    const CCountry* side = countryShownSide();
    if (side == nullptr)
        return;
    char stamp[80];
    // The time stamp makes each saved page a new file: twelve digits, year through minute, at the
    // end of the name.
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M", std::localtime(&now));
    char path[600];
    const std::string name = sanitiseFileName(side->ms_shortName);
    // The name joins the output folder, "country_", the selected side's id, its sanitised short
    // name and the stamp; snprintf truncates a path longer than the buffer.
    snprintf(path, sizeof path, "%s/country_%d%s_%s.html", g_outputFolder, g_selectedCountry, name.c_str(), stamp);
    postPageSavedMessage(writeTeamProfilePage(*side, 0, path, 0, 0), path);
}

bool stepButtonsAndChoosers()
{
    CCountry* side = countryShownSide();
    if (takeClick(g_countryApplyButton)) {
        // The apply button is disabled after any press, whether or not an application was made, so
        // a second press is impossible.
        if (side && countryUserCoach()) {
            side->applyForCoachJob(countryUserCoach()->mi_id);
            postPopupMessage("You have applied for this job", POPUP_OK);
        }
        g_countryApplyButton->disable();
        return true;
    }
    if (picked(g_countrySideChooser)) {
        const int32_t id = g_countrySideChooser->getSelectedId();
        const int32_t parent = side ? side->getParentCountryId() : g_selectedCountry;
        g_countrySideChooser->close();
        // Chooser id 0 is the parent side, 1 the parent id plus 100 and 2 the parent id plus 200.
        // Example: parent 7 gives 7, 107 or 207; any other id gives -1 and changes nothing.
        const int32_t target = id == 0 ? parent : id == 1 ? parent + 100 : id == 2 ? parent + 200 : -1;
        if (target > 0 && countryExists(target)) {
            g_selectedCountry = target;
            // Switching to this same screen runs leave and enter again, which rebuilds every page
            // for the new side.
            countrySwitchScreen(kCountryScreen);
        }
        return true;
    }
    // The back button is handled here only in the custom-series mode; there it resets the state of
    // the custom match being played before leaving.
    if (countryGameMode() == kGameModeCustomSeries && takeClick(g_countryBackButton)) {
        if (g_customSeriesMatch >= 0 && g_customSeriesMatch < customMatchCount())
            customMatchAt(g_customSeriesMatch).mi_state = 0;
        countrySwitchScreen(119);
        return true;
    }
    if (takeClick(g_countryCoachLink)) {
        // The coach screen opens on the user's coach when there is one; otherwise it keeps its
        // previous selection.
        if (const CCoach* coach = countryUserCoach())
            g_coachScreenStaff = coach->mi_id;
        countrySwitchScreen(kCoachScreen);
        return true;
    }
    if (takeClick(g_countryWebPageButton))
        saveWebPage();
    if (picked(g_countryViewChooser)) {
        const int32_t id = g_countryViewChooser->getSelectedId();
        g_countryViewChooser->close();
        int32_t family = -1;
        switch (id) {
        case 0: g_countryView = COUNTRY_VIEW_CAREER; break;
        case 99:
        case 1000: g_countryView = COUNTRY_VIEW_SEASON; break;
        case 1: g_countryView = COUNTRY_VIEW_BASIC; break;
        case 3: g_countryView = COUNTRY_VIEW_BATTING; break;
        case 4: g_countryView = COUNTRY_VIEW_BOWLING; break;
        case 21: g_countryView = COUNTRY_VIEW_AVAILABILITY; break;
        case 100: family = STATS_CAREER_BATTING; break;
        case 101: family = STATS_CAREER_BOWLING; break;
        case 102: family = STATS_SEASON_BATTING; break;
        case 103: family = STATS_SEASON_BOWLING; break;
        default: break;
        }
        // Family views need a format-specific code. Example: g_statsFormat 5 gives 5 and 6 gives
        // 6, while 1 or 4 gives 4.
        if (family >= 0) {
            // The international code of the family whatever the format.
            const int32_t international = g_statsFormat == 2 || g_statsFormat == 5 ? 5
                                          : g_statsFormat == 3 || g_statsFormat == 6 ? 6
                                                                                     : 4;
            g_countryView = statisticsViewCode(family, international);
        }
        // The two seasonal families are given their own captions after the generic caption has
        // been set.
        setCountryViewCaption(g_countryViewChooser->mi_selected);
        if (id == 102)
            g_countryViewChooser->setCaption("Seasonal Batting/Fielding");
        else if (id == 103)
            g_countryViewChooser->setCaption("Seasonal Bowling");
        // The sort keys depend on the view, so the sort chooser is refilled for the new view.
        fillCountrySortChooser();
        redrawCountry();
    }
    if (picked(g_countrySortChooser)) {
        const int32_t id = g_countrySortChooser->getSelectedId();
        g_countrySortChooser->close();
        g_countrySortKey = id;
        if (g_countryScreenPage == kCountryPageRecords) {
            // On the records page ids 1 to 6 pick a format and, for 4 to 6, its season table.
            // Example: id 5 gives format (4 % 3) + 1 = 2, basin 4 and g_recordsBasin 4; ids 1 and
            // 4 give 2, ids 3 and 6 give 8.
            if (id >= 1 && id <= 6) {
                g_countrySortChooser->setCaption(kCountryRecordsChoices[id - 1]);
                g_countryRecordsFormat = (id - 1) % 3 + 1;
                g_countryRecordsBasin = id - 1;
                g_recordsBasin = (id - 1) % 3 == 0 ? 2 : (id - 1) % 3 == 1 ? 4 : 8;
            }
            showCountryScreenPage();
        } else {
            // Any other page sorts its player list in place, then logs the new order of ids.
            sortCountryPlayers();
            const bool pool = g_countryScreenPage == kCountryPagePool;
            std::string ids;
            for (int32_t player : pool ? g_countryEligiblePlayers : g_countrySquadPlayers)
                ids += " " + std::to_string(player);
            logMessage("Country screen: %s sorted by %s:%s", pool ? "pool" : "squad", g_countrySortChooser->ms_caption,
                       ids.c_str());
        }
        redrawCountry();
    }
    if (picked(g_countrySeasonChooser)) {
        const int32_t id = g_countrySeasonChooser->getSelectedId();
        g_countrySeasonChooser->close();
        if (g_countryScreenPage == kCountryPageRecords) {
            g_recordsKind = id;
            const int32_t index = g_countrySeasonChooser->mi_selected;
            // The caption comes from the picked item's text; "Error" is shown when the selection
            // index is outside the item list.
            if (index >= 0 && static_cast<size_t>(index) < g_countrySeasonChooser->mv_items.size())
                g_countrySeasonChooser->setCaption(g_countrySeasonChooser->mv_items[static_cast<size_t>(index)].ms_text);
            else
                g_countrySeasonChooser->setCaption("Error");
            showCountryScreenPage();
            return true;
        }
        if (g_countryScreenPage == kCountryPageFixtureList || g_countryScreenPage == kCountryPageDayByDay) {
            // The scroll goes back to the top before the new season's matches replace the list, so
            // no row points past the end of the shorter list.
            g_countryListScrollBar->setValue(0);
            queryCountrySeasonMatches(id);
            showCountryScreenPage();
            return true;
        }
    }
    return false;
}

bool stepTeamSelectionRows()
{
    if (g_countryScreenPage != kCountryPageTeamSelection)
        return false;
    // Thirteen row spots for the squad list; a click opens that player's profile only when the
    // press was fresh and the row holds a player.
    for (int r = 0; r < 13; ++r) {
        if (!takeClick(g_countryRowSpots[r]))
            continue;
        const int32_t player = entryAtRow(g_countrySquadPlayers, r);
        if (g_countryMouseReleased && player >= 0) {
            openProfile(player);
            return true;
        }
    }
    return false;
}

bool stepClearSquad()
{
    const bool contracts = g_countryScreenPage == kCountryPageContracts;
    // The contracts page skips the lock test, because there this button submits contracts instead
    // of clearing a squad.
    if (!contracts && pressedWhileLocked(g_countryClearSquadButton)) {
        refuseLockedSquad("Clear squad");
        return true;
    }
    if (!takeClick(g_countryClearSquadButton))
        return false;
    CCountry* side = countryShownSide();
    if (side == nullptr)
        return true;
    if (contracts) {
        CCoach* coach = countryUserCoach();
        // The button is disabled only once the contracts are accepted; a refused submission leaves
        // it enabled for another try.
        if (coach && submitCentralContracts(*side, *coach) == CONTRACTS_ACCEPTED)
            g_countryClearSquadButton->disable();
        redrawCountry();
        return true;
    }
    // The button stays enabled after the Central Contracts page offered
    // its submission.
    if (squadLocked()) {
        refuseLockedSquad("Clear squad");
        return true;
    }
    // A read-only side takes the click but clears nothing.
    if (g_shownSideIsUsers) {
        side->clearSquadOfCurrentType();
        buildCountrySquadList();
        showCountryScreenPage();
    }
    return true;
}

bool stepAutoSquad()
{
    const int32_t page = g_countryScreenPage;
    // The rest of this step, including the role focus reset, runs only on the team selection and
    // pool pages.
    if (page != kCountryPageTeamSelection && page != kCountryPagePool)
        return false;
    if (pressedWhileLocked(g_countryAutoSquadButton)) {
        refuseLockedSquad("Auto select squad");
        return true;
    }
    if (takeClick(g_countryAutoSquadButton)) {
        CCountry* side = countryShownSide();
        if (squadLocked()) {
            refuseLockedSquad("Auto select squad");
        } else if (side && g_shownSideIsUsers && autoSelectSquad(*side)) {
            buildCountrySquadList();
            showCountryScreenPage();
        }
        return true;
    }
    // Leaving the sheet with the role menu closed drops the role focus, and the page is redrawn
    // without the highlight.
    if (g_countryRoleMenu->mi_mode == MENU_CLOSED && !onSheet() && g_countryRoleSlot != -1) {
        g_countryRoleSlot = -1;
        redrawCountry();
    }
    return false;
}

bool stepContracts()
{
    if (g_countryScreenPage != kCountryPageContracts)
        return false;
    CCountry* side = countryShownSide();
    if (side == nullptr)
        return false;
    const std::vector<int32_t>& list = side->mi_centralContracts;
    const int x = mouseX(), y = mouseY();
    // Row 0 of this area is the head row. Example: y 300 gives row (300 - 245) / 25 = 2, which is
    // list entry scroll + 1.
    const bool inArea = x >= 255 && x <= 967 && y >= 246 && y <= 569;
    if (g_shownSideIsUsers && inArea && g_countryContractMenu->mi_mode == MENU_CLOSED) {
        const int row = (y - 245) / 25;
        if (row >= 0 && row <= 12)
            g_countryHoverRow = row;
        // Only list rows open the menu: not the head row, not past the end.
        if (g_countryHoverRow < 1 || scrollValue() + g_countryHoverRow - 1 >= static_cast<int>(list.size()))
            return true;
        if (rightDown() && !g_countryContractMenu->mv_items.empty()) {
            g_countryContractMenu->open(x, y);
            // The menu row is stored without the scroll; the scroll is added when the order is
            // applied, as it is at the time of the choice.
            g_countryMenuRow = g_countryHoverRow - 1;
        }
    }
    if (g_countryContractMenu->mi_mode == MENU_CHOSEN) {
        const int index = g_countryMenuRow + scrollValue();
        // A negative index becomes a huge size_t, so the one test rejects both ends.
        if (index >= 0 && static_cast<size_t>(index) < list.size())
            applyContractOrder(*side, list[static_cast<size_t>(index)], g_countryContractMenu->getHighlightedId());
        showCountryScreenPage();
        g_countryContractMenu->close();
        redrawCountry();
        return true;
    }
    for (int r = 0; r < 13; ++r) {
        if (!takeClick(g_countryRowSpots[r]))
            continue;
        const int index = scrollValue() + r;
        // Rows are offset by the scroll; clicks on rows past the end of the list are ignored.
        if (g_countryMouseReleased && static_cast<size_t>(index) < list.size()) {
            openProfile(list[static_cast<size_t>(index)]);
            return true;
        }
    }
    return false;
}

bool squadMenuStep()
{
    if (g_countrySquadMenu->mi_mode != MENU_CHOSEN)
        return false;
    g_countryMouseReleased = 0;
    const int32_t id = g_countrySquadMenu->getHighlightedId();
    CCountry* side = countryShownSide();
    // The player is looked up again through the menu row and the current scroll on the page's own
    // list, so on the pool page the menu acts on an eligible player.
    const int32_t player = entryAtRow(pageList(), g_countryMenuRow);
    // Menu items other than add and remove only close the menu.
    if (side && player >= 0 && (id == SQUAD_MENU_ADD || id == SQUAD_MENU_REMOVE)) {
        if (id == SQUAD_MENU_ADD)
            side->addToSquad(player);
        else
            side->dropFromSquad(player);
        logMessage("Country screen: squad of side %d now holds %d players", side->mi_id,
                   static_cast<int>(side->mi_squads[squadListOfType(side->mi_squadType)].size()));
        // The squad list is rebuilt so both pages show the changed squad before the layout below.
        buildCountrySquadList();
    }
    g_countrySquadMenu->close();
    showCountryScreenPage();
    redrawCountry();
    return true;
}

bool teamSheetStep(CCountry& side)
{
    const int32_t format = side.mi_xiFormat;
    // The eleven is stored per format; an out-of-range format leaves the sheet without any drag or
    // role handling.
    if (format < 0 || format >= kFormats)
        return false;
    // First case: a fresh left press on a squad row, with no drag, no open chooser and no open
    // role menu, starts a drag from the list.
    if (g_countryDragging == 0 && g_countryViewChooser->mi_mode == DROPDOWN_CLOSED &&
        g_countrySortChooser->mi_mode == DROPDOWN_CLOSED && inListArea(212) && leftDown() && g_countryMouseReleased &&
        g_countryRoleMenu->mi_mode != MENU_OPEN) {
        const int r = listRowUnderMouse();
        const int32_t player = entryAtRow(g_countrySquadPlayers, r);
        if (player >= 0) {
            g_countryDragging = 1;
            g_countryDragFromSheet = 0;
            g_countryDragPlayer = player;
            g_countryDragOffsetX = mouseX() - 212;
            // The offset keeps the grab point inside the dragged row. Example: row 2 pressed at y
            // 325 gives 325 - 268 - 50 = 7.
            g_countryDragOffsetY = mouseY() - 268 - 25 * r;
            g_countryDragStartX = mouseX();
            g_countryDragStartY = mouseY();
            return true;
        }
    } else if (g_countryRoleMenu->mi_mode != MENU_OPEN && onSheet() && leftDown() && g_countryMouseReleased &&
               g_countryDragging == 0) {
        const int s = sheetSlotUnderMouse();
        // A press on the sheet that finds no valid slot or an empty slot ends the tick without
        // starting a drag.
        if (s < 0 || s > 10)
            return true;
        const int32_t player = side.mi_xi[format][s];
        if (player < 0 || player >= g_playerCount)
            return true;
        g_countryDragging = 1;
        g_countryDragFromSheet = 1;
        g_countryDragPlayer = player;
        g_countryDragOffsetX = mouseX() - 760;
        g_countryDragOffsetY = mouseY() - 227 - 25 * s;
        g_countryDragStartX = mouseX();
        g_countryDragStartY = mouseY();
        return true;
    } else if (onSheet() && g_countryRoleMenu->mi_mode == MENU_CLOSED) {
        const int s = sheetSlotUnderMouse();
        if (s >= 0 && s <= 10 && s != g_countryRoleSlot && g_countryMouseReleased) {
            g_countryRoleSlot = s;
            raiseRedraw();
        }
        if (rightDown() && g_countryRoleSlot >= 0 && g_countryRoleSlot <= 10 &&
            side.mi_xi[format][g_countryRoleSlot] > -1) {
            // The menu's left edge is kept at x 869 or less; items 1 to 3 are greyed where
            // isSheetRoleGreyed refuses that role for the slot.
            g_countryRoleMenu->open(std::min(mouseX(), 869), mouseY());
            for (int item = 1; item <= 3; ++item)
                g_countryRoleMenu->mv_items[static_cast<size_t>(item)].mb_greyed =
                    isSheetRoleGreyed(side, g_countryRoleSlot, item) ? 1 : 0;
        }
    } else if (!onSheet() && g_countryRoleMenu->mi_mode == MENU_CLOSED) {
        g_countryRoleSlot = -1;
    }
    return false;
}

bool stepSquadPages()
{
    const int32_t page = g_countryScreenPage;
    if (page != kCountryPagePool && page != kCountryPageTeamSelection)
        return false;
    // A chosen squad menu item is applied before any hover or press handling, so the choosing
    // click is not read again below.
    if (squadMenuStep())
        return true;
    if (takeClick(g_countryFindButton)) {
        filterCountryPool();
        showCountryScreenPage();
        return true;
    }
    CCountry* side = countryShownSide();
    if (side == nullptr)
        return false;
    if (g_shownSideIsUsers && inListArea() && g_countrySquadMenu->mi_mode == MENU_CLOSED) {
        const std::vector<int32_t>& list = pageList();
        const int row = listRowUnderMouse();
        // The hover row keeps its last value when the pointer is over the head row or below row
        // 11.
        if (row >= 0 && row <= 11)
            g_countryHoverRow = row;
        // Hovering past the last list entry ends the tick, so no menu opens for an empty row.
        if (scrollValue() + g_countryHoverRow >= static_cast<int>(list.size()))
            return true;
        if (rightDown()) {
            // The menu row is clamped to the visible rows 0 to 12.
            g_countryMenuRow = std::clamp(row, 0, 12);
            if (!isCurrentSquadConfirmed(*side)) {
                g_countryMenuPlayer = entryAtRow(list, g_countryMenuRow);
                buildSquadMenu();
                g_countrySquadMenu->open(mouseX(), mouseY());
            } else if (g_countryRightReleased) {
                g_countryRightReleased = 0;
                refuseLockedSquad("the squad menu");
                return true;
            }
        }
    }
    if (page == kCountryPagePool) {
        for (int r = 0; r < 13; ++r) {
            if (!takeClick(g_countryRowSpots[r]))
                continue;
            const int32_t player = entryAtRow(g_countryEligiblePlayers, r);
            // The id is checked against the player count before the profile screen is opened.
            if (g_countryMouseReleased && player >= 0 && player < getPlayerCount()) {
                openProfile(player);
                return true;
            }
        }
    }
    // Drags and roles on the sheet are only for the user's own side; other sides stay read-only.
    if (page == kCountryPageTeamSelection && g_shownSideIsUsers)
        return teamSheetStep(*side);
    return false;
}

// ---------------------------------------------------------------------------
// Fixtures

void followFixtureRow(const CStatsRow& row)
{
    // Rows without a match id are fixtures or tours, not matches.
    if (row.mi_matchId == -1) {
        // An unscheduled row without a fixture is read as a tour: its competition number gives the
        // tour index for the itinerary.
        if (!row.mb_scheduled && row.mi_fixture < 0) {
            openItinerary(getTourIndex(row.mi_competition));
            return;
        }
        const int32_t e = row.mi_competition;
        g_selectedCompetition = e;
        // The competition number picks the screen. Example: 520 opens the competition screen, 650
        // the series screen, and 503 with home side 1004 the team screen for team 1004. Numbers in
        // none of these ranges only set g_selectedCompetition.
        if (e < 493 || (e >= 505 && e <= 508) || (e >= 510 && e <= 549)) {
            countrySwitchScreen(kCompetitionScreen);
        } else if (e >= 600) {
            g_selectedSeries = e;
            countrySwitchScreen(kSeriesScreen);
        } else if (e >= 502 && e <= 504) {
            g_selectedTeam = row.mi_home >= 1000 ? row.mi_home : row.mi_away;
            countrySwitchScreen(kTeamScreen);
        }
        return;
    }
    // Finished matches open from the archive in mode 1; a match still running opens from the live
    // matches in mode 2.
    if (row.mi_state == kRowFinished)
        openScorecardByIndex(getArchivedMatchIndex(row.mi_matchId), 1);
    else
        openScorecardByIndex(getMatchIndex(row.mi_matchId), 2);
}

bool stepFixturePages()
{
    const int32_t page = g_countryScreenPage;
    if (page == kCountryPageFixtureList || page == kCountryPageDayByDay) {
        // The two ticks act as a radio pair that switches between the list and day-by-day pages.
        // The list tick is taken on both pages, the day-by-day tick only from the list.
        if (takeClick(g_countryFixtureListTick)) {
            g_countryFixtureListTick->mb_checked = 1;
            g_countryDayByDayTick->mb_checked = 0;
            g_countryScreenPage = kCountryPageFixtureList;
            showCountryScreenPage();
            redrawCountry();
            return true;
        }
        if (page == kCountryPageFixtureList && takeClick(g_countryDayByDayTick)) {
            g_countryDayByDayTick->mb_checked = 1;
            g_countryFixtureListTick->mb_checked = 0;
            g_countryScreenPage = kCountryPageDayByDay;
            showCountryScreenPage();
            redrawCountry();
            return true;
        }
        if (page == kCountryPageFixtureList) {
            // The fixture list has 20 row spots, each mapped to a season match through the scroll.
            for (int r = 0; r < 20; ++r) {
                if (!takeClick(g_countryRowSpots[r]))
                    continue;
                const int index = scrollValue() + r;
                if (index >= 0 && static_cast<size_t>(index) < g_countrySeasonMatches.size()) {
                    followFixtureRow(g_countrySeasonMatches[static_cast<size_t>(index)]);
                    return true;
                }
            }
        } else {
            // A day leads to its match row, the one the calendar draws.
            for (int r = 0; r < 25; ++r) {
                if (!takeClick(g_countryRowSpots[r]))
                    continue;
                const int index = scrollValue() + r;
                // Days outside the list are skipped, as are days whose match row is missing or
                // outside the day matches.
                if (index < 0 || static_cast<size_t>(index) >= g_countryDayList.size())
                    continue;
                const int32_t row = g_countryDayList[static_cast<size_t>(index)].mi_row;
                if (row >= 0 && static_cast<size_t>(row) < g_countryDayMatches.size()) {
                    followFixtureRow(g_countryDayMatches[static_cast<size_t>(row)]);
                    return true;
                }
            }
        }
    }
    return false;
}

bool stepPageButtons()
{
    CCountry* side = countryShownSide();
    if (takeClick(g_countryInfoButton)) {
        g_countryScreenPage = kCountryPageInfo;
        showCountryScreenPage();
    }
    if (takeClick(g_countryRecordsButton)) {
        // The records open on the format the career plays: twenty-over
        // internationals in a tournament career, Tests otherwise.
        const int32_t choice = countryGameMode() == kGameModeTournamentCareer ? 3 : 1;
        g_countryRecordsFormat = choice;
        g_countryScreenPage = kCountryPageRecords;
        fillCountrySortChooser();
        if (g_countrySortChooser) {
            g_countrySortChooser->selectById(choice);
            g_countrySortChooser->setCaption(kCountryRecordsChoices[choice - 1]);
        }
        fillCountryRecordsMenu();
        g_recordsKind = 104;
        g_countryRecordsBasin = choice - 1;
        g_recordsBasin = choice == 3 ? 8 : 2;
        showCountryScreenPage();
    }
    if (takeClick(g_countryFixturesButton)) {
        g_countryScreenPage = kCountryPageFixtureList;
        fillCountryRecordsMenu();
        showCountryScreenPage();
        CScrollBar* bar = g_countryListScrollBar;
        // The scroll is reset to the top only when the bar's range includes 0.
        if (bar->mi_maximum > 0)
            bar->mi_minimum = 0;
        if (bar->mi_minimum <= 0 && bar->mi_maximum >= 0)
            bar->setValue(0);
    }
    if (takeClick(g_countryEligibleButton)) {
        g_countryScreenPage = kCountryPagePool;
        fillCountrySortChooser();
        // The pool is sorted again on entry so it follows the current sort key.
        sortCountryPlayers();
        showCountryScreenPage();
    }
    if (takeClick(g_countryContractsButton)) {
        g_countryScreenPage = kCountryPageContracts;
        showCountryScreenPage();
    }
    if (takeClick(g_countryFiltersButton)) {
        g_countryFilterDialog->mb_modal = 1;
        g_countryFilterDialog->show();
    }
    if (takeClick(g_countryTeamSelectionButton)) {
        g_countryScreenPage = kCountryPageTeamSelection;
        fillCountrySortChooser();
        // The squad list is rebuilt on entry so it shows the squad of the current type.
        buildCountrySquadList();
        showCountryScreenPage();
    }
    (void)side;
    // Always false, so several page buttons can be taken in one tick and stepAdvice still runs.
    return false;
}

bool stepAdvice()
{
    if (g_countryScreenPage != kCountryPageTeamSelection || !g_shownSideIsUsers)
        return false;
    if (!takeClick(g_countryAdviceButton))
        return false;
    CCountry* side = countryShownSide();
    if (side == nullptr)
        return false;
    int32_t ground = 0;
    // The assistant gets the ground of the next fixture, or 0 when the fixture index is outside
    // the fixtures table.
    if (g_countryNextFixture >= 0 && static_cast<size_t>(g_countryNextFixture) < db_fixtures.size())
        ground = db_fixtures[static_cast<size_t>(g_countryNextFixture)].mi_ground;
    applyAssistantXi(*side, ground);
    logMessage("Auto Select: the assistant's eleven for %s", side->ms_name);
    redrawCountry();
    return false;
}

// The order of examination.
bool (*const kCountryUpdateSteps[])() = {
    stepMouseReleased, stepNewSeries,        stepSeriesDialog, stepRoleMenu,  stepPopup,
    stepFormatChooser, stepScrolling,        stepDrag,         stepFilterOk,  stepButtonsAndChoosers,
    stepTeamSelectionRows, stepClearSquad,   stepAutoSquad,    stepContracts, stepSquadPages,
    stepFixturePages,  stepPageButtons,      stepAdvice,
};

} // namespace

// The last pointer position seen during a drag; stepDrag repaints only when the pointer moves.
int32_t g_countryLastMouseX = 0;
int32_t g_countryLastMouseY = 0;

void countryScreen_update()
{
    // Nothing is handled before enter has built the widgets or while no side can be shown.
    if (g_countryTitle == nullptr || countryShownSide() == nullptr)
        return;
    // Steps run in table order: release tracking first, then the modal series dialog, role menu
    // and popup, so those take the mouse before the screen's own controls.
    for (bool (*step)() : kCountryUpdateSteps)
        if (step())
            return;
}
