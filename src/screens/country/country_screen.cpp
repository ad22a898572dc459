/*
 * Holds the country screen's state as globals and owns its widgets: they are created on entry and
 * deleted on exit, and state is saved to and restored from the user's coach record.
 * countryScreenRecord registers the entry, exit, overlay and update callbacks with the screen
 * registry. On entry the side comes from g_selectedCountry, the family indices and squad format
 * are resolved, the widgets are made, and the pool, squad and head-to-head lists are built. Any
 * state the coach saved is then restored, the pool is rebuilt and sorted, and a page is chosen. On
 * exit the page, view, sort key and filter settings go back to the coach before every widget is
 * deleted. g_countryWidgets decides which widgets are drawn and receive the mouse, and in what
 * order.
 */
#include "screens/country/country_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "competitions/fixture.h"
#include "competitions/next_fixture.h"
#include "data/tables.h"
#include "match/match.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "data/helpers.h"
#include "people/country.h"
#include "people/national_selection.h"
#include "people/player.h"
#include "screens/country/country_lists.h"
#include "screens/team/player_table.h"
#include "screens/country/country_screen_parts.h"

// Holds a list view code; entry resets a saved value outside 5000 to 6000 to this career overview.
int32_t g_countryView = COUNTRY_VIEW_CAREER;
int32_t g_countryIndex = 0;
int32_t g_countrySquadType = 0;
int32_t g_countryFullSideIndex = 0;
int32_t g_countryASideIndex = 0;
int32_t g_countryU19SideIndex = 0;
uint8_t g_shownSideIsUsers = 0;
// Statistics format 1 to 6, the same ids the format chooser items carry; the game mode can
// override it on entry.
int32_t g_statsFormat = 1;
// -1 until a sort key is chosen or restored from the coach; it is written back to the coach on
// exit.
int32_t g_countrySortKey = -1;
int32_t g_countryPageScroll[4] = {-1, -1, -1, -1};
int32_t g_countryRestDays = -1;
int32_t g_countryOneDayDays = -1;
int32_t g_countryMultiDayDays = -1;
// Entry always sets this to 300000.
int32_t g_countryDayListMode = -1;
int32_t g_seriesWizardStep = 1;
int32_t g_countryRecordsFormat = 1;
int32_t g_countryRecordsBasin = 0;
int32_t g_countryNextFixture = 0;
// Id of the side shown last; entering on a different side sends most pages back to team selection.
int32_t g_countryLastShownId = 0;
// The drag fields are read by the overlay, which draws a panel for the player following the mouse
// while this is 1.
int32_t g_countryDragging = 0;
int32_t g_countryDragPlayer = 0;
int32_t g_countryDragOffsetX = 0;
int32_t g_countryDragOffsetY = 0;
int32_t g_countryDragFromSheet = 0;
int32_t g_countryDragStartX = 0;
int32_t g_countryDragStartY = 0;
// Team sheet row 0 to 10 that the overlay highlights while the role menu is closed.
int32_t g_countryRoleSlot = 0;
uint8_t g_countryMouseReleased = 0;
uint8_t g_countryRightReleased = 0;
int32_t g_countryHoverRow = 0;
int32_t g_countryMenuRow = 0;
int32_t g_countryMenuPlayer = -1;
// The filter dialog's settings; entry restores them from and exit saves them to the coach's
// mc_settingsB, with the result pointer cleared.
CCoachSettings g_countryFilterSettings;

std::vector<int32_t> g_countryEligiblePlayers;
std::vector<int32_t> g_countrySquadPlayers;
// One head-to-head list per entry, three in all.
std::vector<CHeadToHead> g_countryHeadToHead[3];
std::vector<CStatsRow> g_countrySeasonMatches;
std::vector<CStatsRow> g_countryCurrentMatches;
std::vector<CStatsRow> g_countryDayMatches;
std::vector<CCalendarRow> g_countryDayList;
CDrawList g_countryDrawList;
CWidgetBlock g_countryWidgets;

// Non-null only between widget creation and destruction; exit and the overlay check it to tell
// whether widgets exist.
CHeader* g_countryTitle = nullptr;
CDropDownListBox* g_countrySideChooser = nullptr;
CDropDownListBox* g_countryViewChooser = nullptr;
CDropDownListBox* g_countrySortChooser = nullptr;
CDropDownListBox* g_countrySeasonChooser = nullptr;
CDropDownListBox* g_countryFormatChooser = nullptr;
CMenu* g_countrySquadMenu = nullptr;
CMenu* g_countryContractMenu = nullptr;
CMenu* g_countryRoleMenu = nullptr;
CButton* g_countryBackButton = nullptr;
CButton* g_countryTeamSelectionButton = nullptr;
CButton* g_countryEligibleButton = nullptr;
CButton* g_countryFixturesButton = nullptr;
CButton* g_countryContractsButton = nullptr;
CButton* g_countryRecordsButton = nullptr;
CButton* g_countryNewSeriesButton = nullptr;
CTickBox* g_countryFixtureListTick = nullptr;
CTickBox* g_countryDayByDayTick = nullptr;
CDialog* g_seriesDialog = nullptr;
CDropDownListBox* g_seriesKindChooser = nullptr;
CDropDownListBox* g_seriesOpponentChooser = nullptr;
CTickBox* g_seriesHomeTick = nullptr;
CTickBox* g_seriesTourTick = nullptr;
CDropDownListBox* g_seriesDateChooser = nullptr;
CButton* g_seriesCancelButton = nullptr;
CButton* g_seriesNextButton = nullptr;
CButton* g_countryFiltersButton = nullptr;
CButton* g_countryApplyButton = nullptr;
CButton* g_countryAutoSquadButton = nullptr;
CButton* g_countryClearSquadButton = nullptr;
CButton* g_countryAutoTeamButton = nullptr;
CButton* g_countryAdviceButton = nullptr;
CButton* g_countryWebPageButton = nullptr;
CScrollBar* g_countryListScrollBar = nullptr;
CHighlightedSpot* g_countryRowSpots[25] = {};
CHighlightedSpot* g_countryCoachLink = nullptr;
CDialog* g_countryFilterDialog = nullptr;
CButton* g_countryFilterOkButton = nullptr;
// Entry t matches countryFilterFlag tick t + 1.
CTickBox* g_countryFilterTicks[14] = {};
CButton* g_countryInfoButton = nullptr;
CEditText* g_countryFindEdit = nullptr;
CButton* g_countryFindButton = nullptr;


// ---------------------------------------------------------------------------
// Shared helpers

CCountry* countryShownSide()
{
    // Null when g_countryIndex is outside db_countries.
    if (g_countryIndex < 0 || static_cast<size_t>(g_countryIndex) >= db_countries.size())
        return nullptr;
    return &db_countries[static_cast<size_t>(g_countryIndex)];
}

int32_t countryGameMode()
{
    // Mode 0 when no game object exists.
    return g_cricket ? g_cricket->mi_gameMode : 0;
}

// Unlike the other screens, the country screen falls back to the first
// career coach when the user's is missing, so its lists always have an owner.
int32_t countryUserCoachIndex()
{
    const int32_t index = userCoachIndex();
    return index < 0 ? 0 : index;
}

CCoach* countryUserCoach()
{
    // Null only when there are no coaches at all; otherwise this is the user's coach or the first
    // coach.
    if (db_coaches.empty())
        return nullptr;
    return &db_coaches[static_cast<size_t>(countryUserCoachIndex())];
}

int32_t countryUserPost()
{
    const CCoach* coach = countryUserCoach();
    return coach ? coach->mi_countryPost : -1;
}

void redrawCountry()
{
    countryScreen_draw();
    if (g_window)
        g_window->mb_redraw = 1;
}

void countrySwitchScreen(int id)
{
    if (g_application)
        setScreen(g_application, id);
}

const char* shortFormatWord()
{
    // The format captions below and the squad menu share this single word.
    return "T20";
}

// Sets the chooser caption from g_statsFormat, e.g. 6 gives "Int T20"; a format outside 1 to 6
// leaves the caption as it was.
void setCountryFormatCaption()
{
    if (!g_countryFormatChooser)
        return;
    char text[40];
    switch (g_statsFormat) {
    case 1: snprintf(text, sizeof text, "First Class"); break;
    case 2: snprintf(text, sizeof text, "Limited Overs"); break;
    case 3: snprintf(text, sizeof text, "%s", shortFormatWord()); break;
    case 4: snprintf(text, sizeof text, "Tests"); break;
    case 5: snprintf(text, sizeof text, "ODIs"); break;
    case 6: snprintf(text, sizeof text, "Int %s", shortFormatWord()); break;
    default: return;
    }
    g_countryFormatChooser->setCaption(text);
}

// ---------------------------------------------------------------------------
// Widgets

namespace {

// Allocates with new; the caller keeps the pointer in a global, and destroyCountryWidgets deletes
// it. A null caption or hint leaves the widget's own default.
template <typename T>
T* makeWidget(int x, int y, int w, int h, const char* caption, int captionX, int captionY, const char* hint = nullptr)
{
    T* widget = new T;
    widget->setRect(x, y, w, h);
    if (caption)
        widget->setCaption(caption);
    if (hint)
        widget->setHint(hint);
    widget->mi_captionX = captionX;
    widget->mi_captionY = captionY;
    return widget;
}

// Selects the item at the index; an index outside the items (a saved value
// from another view, say) leaves the selection as it was.
void selectItemIndex(CDropDownListBox& chooser, int32_t index)
{
    if (index >= 0 && static_cast<size_t>(index) < chooser.mv_items.size())
        chooser.mi_selected = index;
}

// An empty, closed menu of the given width; items are added later and only for the user's side.
CMenu* makeMenu(int width)
{
    CMenu* menu = new CMenu;
    menu->mi_w = width;
    menu->mv_items.clear();
    menu->close();
    return menu;
}

// Labels of the view chooser ids: 99 and 1000 share a label that changes in custom series mode,
// and an unknown id gives null.
const char* viewItemText(int32_t id)
{
    switch (id) {
    case 0: return "Career Overview";
    case 99:
    case 1000: return countryGameMode() == kGameModeCustomSeries ? "Series Mode Stats" : "Season Overview";
    case 1: return "Basic";
    case 21: return "Availability";
    case 3: return "Batting skills";
    case 4: return "Bowling skills";
    case 100: return "Career Batting/Fielding";
    case 101: return "Career Bowling";
    case 102: return "Season Batting/Fielding";
    case 103: return "Season Bowling";
    default: return nullptr;
    }
}

// Family sides sit 100 ids apart (an 'A' side 145 has a full side 45 and a U19 side 245), and only
// sides that exist are listed, under ids 0, 1 and 2.
void fillSideChooser(const CCountry& side)
{
    CDropDownListBox& chooser = *g_countrySideChooser;
    const int32_t n = side.mi_id;
    switch (side.mi_kind) {
    case COUNTRY_KIND_A:
        chooser.setCaption("'A' Team");
        if (countryExists(n - 100))
            chooser.addItem("Full Team", 0);
        chooser.addItem("'A' Team", 1);
        if (countryExists(n + 100))
            chooser.addItem("U19 Team", 2);
        break;
    case COUNTRY_KIND_U19:
        chooser.setCaption("U19 Team");
        if (countryExists(n - 200))
            chooser.addItem("Full Team", 0);
        if (countryExists(n - 100))
            chooser.addItem("'A' Team", 1);
        chooser.addItem("U19 Team", 2);
        break;
    default:
        chooser.setCaption("Full Team");
        chooser.addItem("Full Team", 0);
        if (countryExists(n + 100))
            chooser.addItem("'A' Team", 1);
        if (countryExists(n + 200))
            chooser.addItem("U19 Team", 2);
        break;
    }
    const int32_t mode = countryGameMode();
    // A chooser with a single side, or one in game modes 2, 4, 5 or 6, stays hidden.
    if (chooser.mv_items.size() < 2 || mode == 2 || mode == 4 || mode == 5 || mode == 6)
        chooser.hide();
}

void fillContractMenu(const CCountry& side)
{
    // Only the user's own side with central contracts gets items; otherwise the menu stays empty.
    if (!g_shownSideIsUsers || !side.mb_usesCentralContracts)
        return;
    g_countryContractMenu->addItem("Order him to rest", 0);
    g_countryContractMenu->addItem("Tell him that he can play domestic cricket", 1);
    // Id 3 is left out while the contracts are locked, so Done (id 2) is not always the fourth
    // item.
    if (!side.mb_contractsLocked)
        g_countryContractMenu->addItem("Remove from central contracts list", 3);
    g_countryContractMenu->addItem("Done", 2);
}

void createFilterDialog()
{
    g_countryFilterDialog = makeWidget<CDialog>(212, 234, 600, 300, "Filter options", 512, 376);
    g_countryFilterDialog->mf_drawContent = drawCountryFilterLabels;
    g_countryFilterOkButton = makeWidget<CButton>(150, 220, 100, 23, "Ok", 200, 223);
    g_countryFilterDialog->addChild(g_countryFilterOkButton);
    static const int kTickPlaces[14][2] = {{5, 30},   {5, 50},   {5, 70},   {5, 90},   {5, 110},
                                           {150, 30}, {150, 50}, {150, 70}, {150, 90}, {150, 110},
                                           {150, 130}, {150, 150}, {5, 170}, {150, 170}};
    for (int t = 0; t < 14; ++t) {
        CTickBox* tick = makeWidget<CTickBox>(kTickPlaces[t][0], kTickPlaces[t][1], 20, 20, "", kTickPlaces[t][0] + 10,
                                              kTickPlaces[t][1] + 2);
        // Every tick starts checked; entry overwrites them from the saved filter flags when the
        // coach has saved state.
        tick->mb_checked = 1;
        g_countryFilterTicks[t] = tick;
        g_countryFilterDialog->addChild(tick);
    }
    g_countryFilterDialog->reset();
}

void createSeriesDialog()
{
    g_seriesDialog = makeWidget<CDialog>(413, 250, 400, 340, "Create New Series", 613, 412);
    g_seriesDialog->mf_drawContent = drawSeriesWizardText;
    // Kind ids 0 to 2 (Test, ODI, T20), with Test selected first; the opponent, home/tour and date
    // widgets start hidden.
    g_seriesKindChooser = makeWidget<CDropDownListBox>(40, 120, 340, 20, nullptr, 210, 122);
    g_seriesKindChooser->addItem("Test/FC Series", 0);
    g_seriesKindChooser->addItem("ODI/List-A Series", 1);
    g_seriesKindChooser->addItem("T20 Series", 2);
    g_seriesKindChooser->selectById(0);
    g_seriesOpponentChooser = makeWidget<CDropDownListBox>(20, 80, 300, 20, nullptr, 170, 82);
    g_seriesOpponentChooser->mi_dropLimit = 280;
    g_seriesOpponentChooser->hide();
    g_seriesHomeTick = makeWidget<CTickBox>(120, 50, 20, 20, "", 130, 52);
    g_seriesHomeTick->mb_radio = 1;
    g_seriesHomeTick->mb_checked = 1;
    g_seriesHomeTick->hide();
    g_seriesTourTick = makeWidget<CTickBox>(120, 80, 20, 20, "", 130, 82);
    g_seriesTourTick->mb_radio = 1;
    g_seriesTourTick->hide();
    g_seriesDateChooser = makeWidget<CDropDownListBox>(20, 110, 300, 20, nullptr, 170, 112);
    g_seriesDateChooser->mi_dropLimit = 280;
    g_seriesDateChooser->hide();
    g_seriesCancelButton = makeWidget<CButton>(20, 280, 160, 20, "Cancel", 100, 282);
    g_seriesNextButton = makeWidget<CButton>(220, 280, 160, 20, "Next", 300, 282);
    for (CGUIObject* child : std::initializer_list<CGUIObject*>{g_seriesKindChooser, g_seriesOpponentChooser,
                                                               g_seriesHomeTick, g_seriesTourTick, g_seriesDateChooser,
                                                               g_seriesCancelButton, g_seriesNextButton})
        g_seriesDialog->addChild(child);
    g_seriesDialog->reset();
}

// Creates every widget of the screen with its state at creation (the side
// at g_countryIndex must exist).
void createCountryWidgets(const CCountry& side)
{
    const int32_t mode = countryGameMode();
    g_countryTitle = makeWidget<CHeader>(160, 120, 864, 25, "Squad", 592, 124);
    g_countrySideChooser = makeWidget<CDropDownListBox>(835, 55, 180, 25, nullptr, 925, 59);
    fillSideChooser(side);
    g_countryViewChooser = makeWidget<CDropDownListBox>(500, 118, 200, 25, "Basic", 600, 122);
    // The item order here sets the index that mi_selected holds and the coach saves as
    // mi_countryScreenChooser.
    for (int32_t id : {0, 99, 1, 21, 3, 4, 100, 101, 102, 103})
        g_countryViewChooser->addItem(viewItemText(id), id);
    g_countryViewChooser->setCaption("Basic");
    g_countrySortChooser = makeWidget<CDropDownListBox>(560, 160, 161, 25, nullptr, 640, 164);
    fillCountrySortChooser();
    // Selects the fourth sort item when the chooser holds that many; otherwise the selection stays
    // as it was.
    selectItemIndex(*g_countrySortChooser, 3);
    g_countrySeasonChooser = makeWidget<CDropDownListBox>(800, 118, 150, 25, nullptr, 875, 122);
    fillCountryRecordsMenu();
    const int32_t season = currentSeason();
    // The season matches must be queried first, because the scroll bar maximum below is derived
    // from their count.
    queryCountrySeasonMatches(season);
    if (!db_seasons.empty())
        g_countrySeasonChooser->setCaption(getSeason(getSeasonIndex(season)).ms_name);
    g_countryFormatChooser = makeWidget<CDropDownListBox>(300, 160, 140, 25, nullptr, 370, 164);
    const char* formats[6] = {"First Class", "Limited Overs", "T20s", "Tests", "ODIs", "Int T20s"};
    for (int f = 0; f < 6; ++f)
        g_countryFormatChooser->addItem(formats[f], f + 1);
    setCountryFormatCaption();
    g_countrySquadMenu = makeMenu(300);
    if (g_shownSideIsUsers) {
        g_countrySquadMenu->addItem("Add to current squad", 0);
        g_countrySquadMenu->addItem("Remove from current squad", 1);
        g_countrySquadMenu->addItem("Done", 2);
    }
    g_countryContractMenu = makeMenu(250);
    fillContractMenu(side);
    g_countryRoleMenu = makeMenu(150);
    g_countryRoleMenu->addItem("Captain", 1);
    g_countryRoleMenu->addItem("Wicket Keeper", 2);
    g_countryRoleMenu->addItem("Opening Bowler 1", 3);
    g_countryRoleMenu->addItem("Opening Bowler 2", 4);
    g_countryRoleMenu->addItem("Cancel", 5);
    g_countryBackButton = makeWidget<CButton>(10, 737, 160, 23, "Back", 90, 740);

    const bool custom = mode == kGameModeCustomSeries;
    // Custom series mode has only two of these buttons, so both widen to 432 and the eligible
    // button moves to 592.
    g_countryTeamSelectionButton = makeWidget<CButton>(160, 81, custom ? 432 : 144, 33, "Team Selection",
                                                       custom ? 376 : 232, 89, "View team selection");
    g_countryEligibleButton = makeWidget<CButton>(custom ? 592 : 304, 81, custom ? 432 : 144, 33,
                                                  "All Eligible Players", custom ? 808 : 376, 89,
                                                  "View eligible players");
    g_countryFixturesButton = makeWidget<CButton>(448, 81, 144, 33, "Fixtures", 520, 89, "View matches");
    g_countryContractsButton = makeWidget<CButton>(592, 81, 144, 33, "Central Contracts", 664, 89,
                                                   "View centrally contracted players");
    g_countryRecordsButton = makeWidget<CButton>(736, 81, 144, 33, "Records", 808, 89, "View country records");
    for (CButton* b : {g_countryTeamSelectionButton, g_countryEligibleButton, g_countryFixturesButton,
                       g_countryContractsButton, g_countryRecordsButton})
        b->mi_style = kButtonNavSmall;
    g_countryNewSeriesButton = makeWidget<CButton>(650, 120, 130, 23, "New Series", 715, 123);
    g_countryFixtureListTick = makeWidget<CTickBox>(570, 121, 20, 23, "", 580, 124);
    g_countryFixtureListTick->mb_radio = 1;
    g_countryDayByDayTick = makeWidget<CTickBox>(390, 121, 20, 23, "", 400, 124);
    g_countryDayByDayTick->mb_radio = 1;
    createSeriesDialog();
    g_countryFiltersButton = makeWidget<CButton>(830, 680, 150, 23, "Filters", 905, 683);
    g_countryApplyButton = makeWidget<CButton>(775, 10, 90, 23, "Apply", 820, 13, "Apply for the job of coach");
    g_countryAutoSquadButton = makeWidget<CButton>(230, 685, 200, 23, "Auto select squad", 330, 688,
                                                   "Selects a squad automatically and clears team");
    g_countryClearSquadButton = makeWidget<CButton>(450, 685, 200, 23, "Clear squad", 550, 688,
                                                    "Clear the squad of all players");
    g_countryAutoTeamButton = makeWidget<CButton>(300, 670, 230, 23, "Auto select team", 415, 673,
                                                  "Select team automatically");
    g_countryAdviceButton = makeWidget<CButton>(794, 680, 180, 23, "Auto Select", 884, 683,
                                                "Ask your assistant coach for his opinion on team selection");
    g_countryWebPageButton = makeWidget<CButton>(875, 3, 143, 23, "Save As Web Page", 946, 6);
    g_countryListScrollBar = makeWidget<CScrollBar>(978, 120, 17, 550, nullptr, 986, 387);
    g_countryListScrollBar->mb_horizontal = 0;
    g_countryListScrollBar->mi_minimum = 0;
    // The list shows 20 rows, so 35 matches give a maximum of 15, and 20 or fewer give 0.
    g_countryListScrollBar->setMaximum(std::max(0, static_cast<int>(g_countrySeasonMatches.size()) - 20));
    g_countryListScrollBar->hide();
    for (CHighlightedSpot*& spot : g_countryRowSpots) {
        spot = new CHighlightedSpot;
        spot->hide();
    }
    g_countryCoachLink = makeWidget<CHighlightedSpot>(382, 51, 260, 20, nullptr, 512, 53, "Visit profile page");
    createFilterDialog();
    g_countryInfoButton = makeWidget<CButton>(880, 81, 144, 33, "Info", 952, 89, "Country details");
    g_countryInfoButton->mi_style = kButtonNavSmall;
    g_countryFindEdit = makeWidget<CEditText>(600, 650, 180, 30, "", 690, 657);
    g_countryFindButton = makeWidget<CButton>(800, 650, 150, 23, "Find", 875, 653);
    g_countryFindButton->hide();

    // States at creation.
    if (!side.mb_usesCentralContracts)
        g_countryContractsButton->disable();
    g_countryFiltersButton->hide();
    g_countryApplyButton->hide();
    // The button is shown only for a senior side whose coach field is 0 or below; it is greyed
    // when the user's coach already has a job entry on the side.
    if (side.mi_coach <= 0 && side.mi_kind == COUNTRY_KIND_SENIOR) {
        g_countryApplyButton->show();
        const CCoach* coach = countryUserCoach();
        for (const CCountryJob& job : side.mc_jobs)
            if (coach && job.mi_staff == coach->mi_id)
                g_countryApplyButton->disable();
    }
    if (g_shownSideIsUsers) {
        g_countryNewSeriesButton->show();
    } else {
        g_countryAutoSquadButton->disable();
        g_countryClearSquadButton->disable();
        g_countryNewSeriesButton->hide();
    }
    if (side.mi_kind != COUNTRY_KIND_SENIOR)
        g_countryNewSeriesButton->hide();
    // Once the current squad type's squad is confirmed, it can no longer be auto-selected or
    // cleared.
    if (side.mb_squadConfirmed[squadFlagOfType(g_countrySquadType)]) {
        g_countryAutoSquadButton->disable();
        g_countryClearSquadButton->disable();
    }
    g_countryAdviceButton->hide();
    if (!g_shownSideIsUsers)
        g_countryCoachLink->disable();
    if (custom) {
        g_countryBackButton->show();
        g_countryBackButton->enable();
    } else {
        g_countryBackButton->hide();
        g_countryBackButton->disable();
    }
    // The two radio ticks stay exclusive: only the day-by-day page checks the day tick.
    g_countryDayByDayTick->mb_checked = g_countryScreenPage == kCountryPageDayByDay ? 1 : 0;
    g_countryFixtureListTick->mb_checked = g_countryScreenPage == kCountryPageDayByDay ? 0 : 1;

    // The block's order is the order of drawing and of the mouse.
    CGUIObject* order[] = {g_countryTitle, g_countryViewChooser, g_countrySortChooser, g_countrySeasonChooser,
                           g_seriesDialog};
    for (CGUIObject* w : order)
        g_countryWidgets.add(w);
    for (CHighlightedSpot* spot : g_countryRowSpots)
        g_countryWidgets.add(spot);
    CGUIObject* rest[] = {g_countryCoachLink,       g_countryFilterDialog,     g_countryFixtureListTick,
                          g_countryDayByDayTick,    g_countryAutoTeamButton,   g_countryFormatChooser,
                          g_countryRoleMenu,        g_countryContractMenu,     g_countryAdviceButton,
                          g_countrySquadMenu,       g_countryRecordsButton,    g_countryEligibleButton,
                          g_countryFixturesButton,  g_countryTeamSelectionButton, g_countryContractsButton,
                          g_countryApplyButton,     g_countryAutoSquadButton,  g_countryClearSquadButton,
                          g_countryListScrollBar,   g_countryFiltersButton,    g_countryBackButton,
                          g_countryWebPageButton,   g_countrySideChooser,      g_countryNewSeriesButton};
    for (CGUIObject* w : rest)
        g_countryWidgets.add(w);
    // The dialog children are not added to the block, but they point to it as their block like the
    // rest.
    for (CGUIObject* child : g_seriesDialog->mvp_children)
        child->mp_block = &g_countryWidgets;
    for (CGUIObject* child : g_countryFilterDialog->mvp_children)
        child->mp_block = &g_countryWidgets;
}

// Nulling the pointer lets exit's check of g_countryTitle see that the widgets are gone, and a
// second call does nothing.
template <typename T>
void destroy(T*& widget)
{
    delete widget;
    widget = nullptr;
}

void destroyCountryWidgets()
{
    // The block and both dialogs' child lists are emptied before any delete, so none of them keeps
    // a pointer to a deleted widget; each widget is then deleted once through its own global.
    g_countryWidgets.mvp_widgets.clear();
    if (g_countryFilterDialog)
        g_countryFilterDialog->mvp_children.clear();
    if (g_seriesDialog)
        g_seriesDialog->mvp_children.clear();
    destroy(g_countryTitle);
    destroy(g_countrySideChooser);
    destroy(g_countryViewChooser);
    destroy(g_countrySortChooser);
    destroy(g_countrySeasonChooser);
    destroy(g_countryFormatChooser);
    destroy(g_countrySquadMenu);
    destroy(g_countryContractMenu);
    destroy(g_countryRoleMenu);
    destroy(g_countryBackButton);
    destroy(g_countryTeamSelectionButton);
    destroy(g_countryEligibleButton);
    destroy(g_countryFixturesButton);
    destroy(g_countryContractsButton);
    destroy(g_countryRecordsButton);
    destroy(g_countryNewSeriesButton);
    destroy(g_countryFixtureListTick);
    destroy(g_countryDayByDayTick);
    destroy(g_seriesKindChooser);
    destroy(g_seriesOpponentChooser);
    destroy(g_seriesHomeTick);
    destroy(g_seriesTourTick);
    destroy(g_seriesDateChooser);
    destroy(g_seriesCancelButton);
    destroy(g_seriesNextButton);
    destroy(g_seriesDialog);
    destroy(g_countryFiltersButton);
    destroy(g_countryApplyButton);
    destroy(g_countryAutoSquadButton);
    destroy(g_countryClearSquadButton);
    destroy(g_countryAutoTeamButton);
    destroy(g_countryAdviceButton);
    destroy(g_countryWebPageButton);
    destroy(g_countryListScrollBar);
    for (CHighlightedSpot*& spot : g_countryRowSpots)
        destroy(spot);
    destroy(g_countryCoachLink);
    destroy(g_countryFilterOkButton);
    for (CTickBox*& tick : g_countryFilterTicks)
        destroy(tick);
    destroy(g_countryFilterDialog);
    destroy(g_countryInfoButton);
    destroy(g_countryFindEdit);
    destroy(g_countryFindButton);
}

// The family's side at the id, -1 when no side has it.
int32_t familyIndex(int32_t id)
{
    // -1 when no side has the id, so a missing family member shows up as -1 in the family indices.
    return countryExists(id) ? getCountryIndex(id) : -1;
}

void findCountryNextFixture()
{
    // The user's country post picks the fixtures, and a post of 0 or below gives no next fixture
    // (-1).
    const int32_t post = countryUserPost();
    auto plays = [post](const CFixture& f) { return f.mi_homeTeam == post || f.mi_awayTeam == post; };
    g_countryNextFixture = post <= 0 ? -1 : findNextFixture(plays);
    // A match of the side under way takes the box instead.
    if (countryMatchUnderWay())
        g_countryNextFixture = -1;
}

} // namespace

const CStatsRow* countryMatchUnderWay()
{
    // Scheduled rows are skipped; the first row whose match is in db_matches and not over is
    // returned, and null when there is none.
    for (const CStatsRow& row : g_countryCurrentMatches) {
        if (row.mb_scheduled)
            continue;
        for (const CMatch* m : db_matches)
            if (m && m->mi_id == row.mi_matchId && m->mi_state != kStateMatchOver)
                return &row;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Entry, exit, overlay

void countryScreen_enter()
{
    g_countryMouseReleased = 0;
    g_countryRightReleased = 0;
    // The day simulation opens the screen on the user's side when its team
    // sheet is illegal.
    if (g_cricket && g_cricket->mi_nextStep == kStepCheckSheet && g_cricket->mi_userTeam > 0 &&
        g_cricket->mi_userTeam < 1000) {
        g_selectedCountry = g_cricket->mi_userTeam;
        g_countryScreenPage = kCountryPageTeamSelection;
    }
    // Without sides no widgets are created, so exit later finds g_countryTitle null and saves
    // nothing.
    if (db_countries.empty()) {
        logMessage("Country screen: no international sides");
        return;
    }
    g_countryIndex = getCountryIndex(g_selectedCountry);
    CCountry& side = db_countries[static_cast<size_t>(g_countryIndex)];
    g_countrySquadType = side.mi_squadType;
    const int32_t n = side.mi_id;
    // Family indices use the 100-id offsets, with -1 for a side that does not exist, e.g. a U19
    // side 245 looks up 45 and 145.
    switch (side.mi_kind) {
    case COUNTRY_KIND_A:
        g_countryFullSideIndex = familyIndex(n - 100);
        g_countryASideIndex = g_countryIndex;
        g_countryU19SideIndex = familyIndex(n + 100);
        break;
    case COUNTRY_KIND_U19:
        g_countryFullSideIndex = familyIndex(n - 200);
        g_countryASideIndex = familyIndex(n - 100);
        g_countryU19SideIndex = g_countryIndex;
        break;
    default:
        g_countryFullSideIndex = g_countryIndex;
        g_countryASideIndex = familyIndex(n + 100);
        g_countryU19SideIndex = familyIndex(n + 200);
        break;
    }
    g_shownSideIsUsers = isTeamControlledByCoach(g_selectedCountry, countryUserCoachIndex()) ? 1 : 0;
    switch (countryGameMode()) {
    case 1: {
        const int32_t t = g_countrySquadType;
        // Mode 1 maps the squad type to format 0 (test), 1 (one-day) or 2 (T20), and the
        // statistics go to the international block: type 3 gives format 1 and stats format 5
        // (ODIs).
        const int32_t f = (t == 0 || t == 2) ? 0 : (t == 1 || t == 3 || t == 5) ? 1 : 2;
        side.mi_xiFormat = f;
        g_statsFormat = 4 + f;
        break;
    }
    // The tournament modes play one format: its squad goes with its team,
    // also once no fixture is left and the day's squad type has fallen back.
    case 4:
    case 6:
        side.mi_xiFormat = 1;
        g_statsFormat = 5;
        g_countrySquadType = 1;
        break;
    case 5:
        side.mi_xiFormat = 2;
        g_statsFormat = 6;
        g_countrySquadType = 6;
        break;
    default: break;
    }

    // The squad type must be final here, because the widgets use it to grey the squad buttons when
    // that squad is confirmed.
    createCountryWidgets(side);
    if (countryGameMode() == 1)
        fillSeriesStartDates(0);
    if (g_application)
        g_application->mb_showDate = 1;

    // Built first with the current filter settings, then rebuilt below if the coach's saved
    // settings replace them.
    filterCountryPool();
    buildCountrySquadList();
    buildCountryHeadToHead();
    refreshPlayerStatistics(g_countryEligiblePlayers);

    CCoach* coach = countryUserCoach();
    if (coach && coach->mb_countryScreenSaved) {
        if (!(g_cricket && g_cricket->mi_nextStep == kStepCheckSheet)) {
            g_countryScreenPage = coach->mi_countryScreenPage;
            // A saved page of 5001 is read as the team selection page.
            if (g_countryScreenPage == 5001)
                g_countryScreenPage = kCountryPageTeamSelection;
        }
        g_countryView = coach->mi_countryScreenView;
        if (g_countryView < 5000 || g_countryView > 6000)
            g_countryView = COUNTRY_VIEW_CAREER;
        selectItemIndex(*g_countryViewChooser, coach->mi_countryScreenChooser);
        setCountryViewCaption(coach->mi_countryScreenChooser);
        g_countryFilterSettings = coach->mc_settingsB;
        // The saved result pointer is not carried over; findCountryPoolPlayers sets its own on a
        // copy.
        g_countryFilterSettings.mp_results = nullptr;
        // The ticks follow the restored flags: tick t reads the flag of dialog tick t + 1.
        for (int t = 0; t < 14; ++t)
            if (uint8_t* flag = countryFilterFlag(g_countryFilterSettings, t + 1))
                g_countryFilterTicks[t]->mb_checked = *flag;
        g_countryFindEdit->setCaption(g_countryFilterSettings.ms_name.c_str());
        filterCountryPool();
        g_countrySortKey = coach->mi_countryScreenSortKey;
        // An out-of-range saved key leaves the chooser's selection as creation set it, but
        // g_countrySortKey still holds the saved value.
        selectItemIndex(*g_countrySortChooser, g_countrySortKey);
    }
    sortCountryPlayers();
    fillCountrySortChooser();
    findCountryNextFixture();

    // Only the team selection and contracts pages survive a change of side; any other page falls
    // back to team selection.
    if (g_countryScreenPage != kCountryPageTeamSelection && g_countryScreenPage != kCountryPageContracts &&
        g_selectedCountry != g_countryLastShownId)
        g_countryScreenPage = kCountryPageTeamSelection;
    g_countryLastShownId = g_selectedCountry;
    if (countryGameMode() == kGameModeCustomSeries) {
        hideNavigationBarExceptContinue();
        g_countryFixturesButton->hide();
        g_countryContractsButton->hide();
        g_countryRecordsButton->hide();
        g_countrySideChooser->hide();
        g_countryWebPageButton->hide();
    }
    // Pages 0 and 1 are never shown and map to team selection.
    if (g_countryScreenPage == 0 || g_countryScreenPage == 1)
        g_countryScreenPage = kCountryPageTeamSelection;
    g_countryDayListMode = 300000;
    showCountryScreenPage();
    restoreCountryPageScroll();
    setCountryViewCaption(g_countryViewChooser->mi_selected);
    countryScreen_draw();
    logMessage("Country screen: side %d, page %d, squad type %d of %d players%s", g_selectedCountry,
               g_countryScreenPage, g_countrySquadType,
               static_cast<int>(side.mi_squads[squadListOfType(g_countrySquadType)].size()),
               isCurrentSquadConfirmed(side) ? ", confirmed" : "");
}

void countryScreen_leave()
{
    // No widgets means entry stopped early or exit already ran, so nothing is saved twice.
    if (g_countryTitle == nullptr)
        return;
    if (CCoach* coach = countryUserCoach()) {
        coach->mb_countryScreenSaved = 1;
        coach->mi_countryScreenPage = g_countryScreenPage;
        coach->mi_countryScreenView = g_countryView;
        // Saved for the coach even though entry here restores the scroll position through
        // restoreCountryPageScroll.
        coach->mi_countryScreenScroll = g_countryListScrollBar ? g_countryListScrollBar->mi_value : 0;
        coach->mi_countryScreenChooser = g_countryViewChooser ? g_countryViewChooser->mi_selected : 0;
        coach->mi_countryScreenSortKey = g_countrySortKey;
        coach->mc_settingsB = g_countryFilterSettings;
        coach->mc_settingsB.mp_results = nullptr;
    }
    destroyCountryWidgets();
    g_countryEligiblePlayers.clear();
    // Clearing the pool and return screen leaves the next entry to rebuild them.
    g_countryReturnScreen = -1;
}

void countryScreen_overlay()
{
    // The background, draw list and widgets are drawn on every call, even before widgets exist.
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_countryDrawList.render();
    g_countryWidgets.draw();
    if (g_countryTitle == nullptr || g_window == nullptr || g_application == nullptr)
        return;
    TTF_Font* font = g_application->map_fonts[0];
    const int32_t page = g_countryScreenPage;
    // The text labels beside the choosers depend on the page; pages not listed here get none.
    if (page == kCountryPageRecords) {
        drawText(340, 123, g_window, ALIGN_LEFT, 7, font, "Format:");
        drawText(600, 123, g_window, ALIGN_LEFT, 7, font, "Record:");
    } else if (page == kCountryPageFixtureList || page == kCountryPageDayByDay) {
        drawText(290, 123, g_window, ALIGN_LEFT, 7, font, "Day by Day:");
        drawText(460, 123, g_window, ALIGN_LEFT, 7, font, "Fixture List:");
    } else if (page == kCountryPagePool || page == kCountryPageTeamSelection) {
        drawText(430, 123, g_window, ALIGN_LEFT, 7, font, "View:");
    }
    if (page != kCountryPageTeamSelection)
        return;
    // Rows are 25 pixels apart, so slot 3 is highlighted from y 302 to 325.
    if (g_countryRoleMenu->mi_mode == MENU_CLOSED && g_countryRoleSlot >= 0 && g_countryRoleSlot <= 10)
        drawPanel(760, 227 + 25 * g_countryRoleSlot, 986, 250 + 25 * g_countryRoleSlot);
    // The dragged player's panel follows the mouse, less the grab offset, and requests a redraw
    // every frame while the drag lasts.
    if (g_countryDragging == 1 && isValidPlayer(g_countryDragPlayer)) {
        const int x = g_window->mi_mouseX - g_countryDragOffsetX;
        const int y = g_window->mi_mouseY - g_countryDragOffsetY;
        drawPanel(x, y, x + 226, y + 24);
        if (CSprite* icon = spriteAt(getPlayerRoleIcon(g_countryDragPlayer)))
            icon->blit(x + 8, y + 5);
        const CPlayer& p = db_players[static_cast<size_t>(g_countryDragPlayer)];
        drawText(x + 28, y + 2, g_window, ALIGN_LEFT, 2, font, "%s %s",
                 p.isNamedFirstNameFirst() ? p.ms_firstName : p.ms_initials, p.ms_surname);
        g_window->mb_redraw = 1;
    }
}

void countryScreen_postUpdate()
{
    // When open, the series opponent and date choosers scroll, showing five rows at a time.
    for (CDropDownListBox* chooser : {g_seriesOpponentChooser, g_seriesDateChooser}) {
        if (chooser && chooser->mi_mode == DROPDOWN_OPEN) {
            chooser->mb_scrolling = 1;
            chooser->mi_rowsShown = 5;
        }
    }
}

CScreenRecord countryScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    // The screen's block gets the shared skin and navigation panel before the record is handed to
    // the registry.
    g_countryWidgets.mp_skin = skin;
    g_countryWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = kCountryScreen;
    record.mi_kind = 2;
    record.mp_enter = countryScreen_enter;
    record.mp_leave = countryScreen_leave;
    record.mp_update = countryScreen_update;
    record.mp_postUpdate = countryScreen_postUpdate;
    record.mp_overlay = countryScreen_overlay;
    record.mp_draw = countryScreen_draw;
    record.mp_widgets = &g_countryWidgets;
    return record;
}
