// The club screen's frame: its state, the widgets made on entry, the
// layout of each tab, the settings kept in the user's coach, and leaving.
#include "screens/club/club_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "people/affiliates.h"
#include "world/cricket.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/skin.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "stats/html_page.h"

// Index into db_teams of the club on show; each entry recomputes it from g_selectedTeam and falls
// back to 0 when that lookup is out of range.
int32_t g_shownTeamIndex = 0;
// Ids of the club's family of sides; the selectors and the scope list treat -1 as "no such side".
int32_t g_clubFirstXiId = -1;
int32_t g_clubSecondXiId = -1;
int32_t g_clubU19Id = -1;
// Position of the first XI in db_teams, range-checked before every use because the lookup may not
// find it.
int32_t g_clubFirstXiIndex = 0;
// 1 when the user's coach controls the shown side; it gates Auto Select, the pitch boxes and the
// coach profile spot.
uint8_t g_userControlsShownSide = 0;
// Format id from 1 to 6, matching the format selector's items; entry forces it to 3 for classes 3
// and 4.
int32_t g_teamScreenFormat = 1;
int32_t g_squadView = 5095;
int32_t g_squadScope = 0;
int32_t g_salaryTotal = 0;
int32_t g_salaryBudgetLeft = 0;
int32_t g_recordsFormat = 1;
int32_t g_clubRecordsKind = 104;
int32_t g_clubRecordsStore = 0;
CSprite g_teamPicture;
uint8_t g_teamPictureLoaded = 0;
// Saved list scroll position; the layout reapplies it only when it lies between 0 and the scroll
// bar's current maximum.
int32_t g_squadScroll = -1;
uint8_t g_seasonListsBuilt = 0;
int32_t g_fixtureRowsSeason = -1;
int32_t g_friendlyKind = kNoFriendly;
int32_t g_friendlyOpposition = 0;
int32_t g_fixtureMenuTarget = -1;
// A dragged player box is drawn only while this is 1; the grab offsets are subtracted from the
// mouse position so the box stays where it was picked up.
int32_t g_dragging = 0;
int32_t g_dragFromXi = 0;
int32_t g_dragPlayer = 0;
int32_t g_dragGrabX = 0;
int32_t g_dragGrabY = 0;
int32_t g_dragPressX = 0;
int32_t g_dragPressY = 0;
uint8_t g_clickArmed = 0;
// Hovered XI slot; the overlay highlights it only for values 0 to 10, which is eleven slots.
int32_t g_hoverXiSlot = -1;
CDrawList g_teamScreenDrawList;
// Owns every widget made on entry; leaving deletes whatever it holds.
CWidgetBlock g_teamScreenWidgets;
// Pointers into the widget block's contents; reset to defaults on leave so stale pointers fail the
// null checks.
CClubWidgets g_clubControls;

namespace {

// Returns null for an out-of-range index; callers return early instead of indexing.
CTeam* shownTeam()
{
    if (g_shownTeamIndex < 0 || static_cast<size_t>(g_shownTeamIndex) >= db_teams.size())
        return nullptr;
    return &db_teams[static_cast<size_t>(g_shownTeamIndex)];
}


// Allocates with new and sets the rect, caption and, when given, the hint; entry adds each result
// to the widget block, which is what lets leave delete it.
template <typename T>
T* make(const char* caption, const char* hint, int x, int y, int w, int h)
{
    T* widget = new T;
    widget->setRect(x, y, w, h);
    widget->setCaption(caption);
    if (hint)
        widget->setHint(hint);
    return widget;
}

// Does nothing on null, so lists of widget slots can be passed whole, even when some slots were
// never created.
void hideDisable(CGUIObject* w)
{
    if (!w)
        return;
    w->hide();
    w->disable();
}

void showEnable(CGUIObject* w)
{
    if (!w)
        return;
    w->show();
    w->enable();
}

// Classes 3 and 4 get the restricted layout: format 3, the Team Selection tab, no per-format team
// buttons, no side or scope selector, and no finances.
bool classicClub(const CTeam& team)
{
    return team.mi_class == 3 || team.mi_class == 4;
}

// Items carry ids 1 to 5 for the five words, and the level is clamped before selecting; for
// example, level 7 selects 5 ("Very High") and level 0 selects 1 ("Very Low").
void fillLevels(CDropDownListBox* box, int level)
{
    static const char* const words[] = {"Very Low", "Low", "Normal", "High", "Very High"};
    for (int i = 0; i < 5; ++i)
        box->addItem(words[i], i + 1);
    box->selectById(std::clamp(level, 1, 5));
}

// Clamps before indexing, so format 0 gives "First Class" and 9 gives "Int T20"; the order matches
// the format selector's ids.
const char* formatCaption(int32_t format)
{
    static const char* const captions[] = {"First Class", "Limited Overs", "T20", "Tests", "ODIs", "Int T20"};
    return captions[std::clamp(format, 1, 6) - 1];
}

// Shows the first count row spots stacked pitch pixels apart and hides the rest of the 25; for
// example, count 3, y0 268 and pitch 25 place rows at 268, 293 and 318.
void placeRowSpots(int count, int x, int y0, int pitch, int w, int h)
{
    CClubWidgets& c = g_clubControls;
    for (int i = 0; i < 25; ++i) {
        if (!c.rows[i])
            continue;
        if (i < count) {
            c.rows[i]->setRect(x, y0 + pitch * i, w, h);
            showEnable(c.rows[i]);
        } else {
            hideDisable(c.rows[i]);
        }
    }
}

// The maximum is the number of rows that do not fit; zero or less zeroes the value and hides the
// bar, while a positive maximum leaves the current value as it is.
void placeListScroll(int x, int y, int w, int h, int maximum)
{
    CScrollBar* bar = g_clubControls.listScroll;
    if (!bar)
        return;
    bar->setRect(x, y, w, h);
    if (maximum <= 0) {
        bar->mi_maximum = 0;
        bar->mi_value = 0;
        bar->disable();
        bar->hide();
        return;
    }
    bar->mi_maximum = maximum;
    bar->show();
    bar->enable();
}

} // namespace

// Hides every tab-specific widget first, then shows only those the current tab needs, so switching
// tabs never leaves another tab's controls visible; it ends by redrawing.
void showTeamScreenTab()
{
    CClubWidgets& c = g_clubControls;
    CTeam* team = shownTeam();
    if (!team || !c.sectionHeader)
        return;
    const bool classic = classicClub(*team);
    if (c.formatSelector) {
        c.formatSelector->setCaption(formatCaption(g_teamScreenFormat));
        c.formatSelector->selectById(g_teamScreenFormat);
    }
    // The view is passed through squadViewForFormat on each layout, so a format change can change
    // it.
    g_squadView = squadViewForFormat(g_squadView, g_teamScreenFormat);

    CCoach* coach = userCoach();
    const CTeam* senior = g_clubFirstXiIndex >= 0 && static_cast<size_t>(g_clubFirstXiIndex) < db_teams.size()
                              ? &db_teams[static_cast<size_t>(g_clubFirstXiIndex)]
                              : nullptr;
    // The coach id must also be above 0, so a senior side and a user coach that both have id 0 do
    // not count as a match.
    const bool coachesSenior = coach && senior && senior->mi_coach == coach->mi_id && coach->mi_id > 0;
    if (c.financesTab) {
        if (coachesSenior && !classic)
            c.financesTab->enable();
        else
            c.financesTab->disable();
    }
    if (c.teamSelectionTab)
        c.teamSelectionTab->enable();

    // These are hidden and disabled; the widgets in the next list are only hidden, so they keep
    // their enabled state until a tab shows them.
    CGUIObject* hidden[] = {c.viewSelector, c.autoSelect, c.sortSelector, c.fixtureListTick, c.dayByDayTick,
                            c.fixtureSeasonSelector, c.transferSeasonSelector, c.recordsFormatSelector,
                            c.coachLinkSpot, c.scheduleGame, c.scopeSelector};
    for (CGUIObject* w : hidden)
        hideDisable(w);
    for (CHighlightedSpot* row : c.rows)
        hideDisable(row);
    CGUIObject* hiddenOnly[] = {c.pitchTurn, c.pitchBounce, c.pitchPace, c.listScroll, c.transfersInScroll,
                                c.transfersOutScroll};
    for (CGUIObject* w : hiddenOnly)
        if (w)
            w->hide();

    switch (g_teamScreenTab) {
    case kClubTabTeamSelection: {
        showEnable(c.scopeSelector);
        showEnable(c.viewSelector);
        showEnable(c.sortSelector);
        c.sectionHeader->setCaption("Team Selection");
        // The value is reset before the maximum is set; 13 rows fit, so 20 squad rows give a
        // maximum of 7, and 13 or fewer hide the bar.
        if (c.listScroll)
            c.listScroll->mi_value = 0;
        placeListScroll(720, 270, 18, 325, g_squadRowCount - 13);
        for (CButton* b : c.formatTeams)
            showEnable(b);
        showEnable(c.sideSelector);
        // With fewer than two sides there is nothing to switch between, so the selector is hidden
        // again just after being shown.
        if (c.sideSelector && c.sideSelector->mv_items.size() < 2)
            c.sideSelector->hide();
        // Undoes the showing above for classes 3 and 4.
        if (classic) {
            for (CButton* b : c.formatTeams)
                hideDisable(b);
            hideDisable(c.sideSelector);
            hideDisable(c.scopeSelector);
        }
        showEnable(c.autoSelect);
        // Auto Select stays hidden unless the user controls this side.
        if (!g_userControlsShownSide && c.autoSelect)
            c.autoSelect->hide();
        if (c.formatSelector)
            c.formatSelector->show();
        placeRowSpots(std::min(g_squadRowCount, 25), 173, 268, 25, 226, 24);
        break;
    }
    case kClubTabRecords:
        c.sectionHeader->setCaption("Records");
        showEnable(c.sortSelector);
        showEnable(c.recordsFormatSelector);
        break;
    case kClubTabTransfers: {
        c.sectionHeader->setCaption("Players In/Out");
        showEnable(c.transferSeasonSelector);
        // Season 0 is used when there is no season selector.
        const int32_t season = c.transferSeasonSelector ? c.transferSeasonSelector->getSelectedId() : 0;
        // Cleared first so each layout lists only this season's movements.
        g_transfersIn.clear();
        g_transfersOut.clear();
        team->listTransfers(season, 1, g_transfersIn);
        team->listTransfers(season, 0, g_transfersOut);
        CScrollBar* bars[2] = {c.transfersInScroll, c.transfersOutScroll};
        const size_t sizes[2] = {g_transfersIn.size(), g_transfersOut.size()};
        for (int i = 0; i < 2; ++i) {
            if (!bars[i])
                continue;
            // Ten rows fit in each list; 14 transfers give a maximum of 4, and the value is pulled
            // down into range; the bar is shown only beyond 10 rows.
            bars[i]->mi_maximum = std::max<int32_t>(static_cast<int32_t>(sizes[i]) - 10, 0);
            bars[i]->mi_value = std::min(bars[i]->mi_value, bars[i]->mi_maximum);
            if (sizes[i] > 10) {
                bars[i]->show();
                bars[i]->enable();
            }
        }
        break;
    }
    case kClubTabSchedule:
    case kClubTabFixtures: {
        const bool schedule = g_teamScreenTab == kClubTabSchedule;
        c.sectionHeader->setCaption(schedule ? "Schedule" : "Fixtures");
        showEnable(c.fixtureListTick);
        showEnable(c.dayByDayTick);
        // Schedule Game is offered only on the Schedule tab and only for classes 1 and 2.
        if (schedule && (team->mi_class == 1 || team->mi_class == 2))
            showEnable(c.scheduleGame);
        // The season selector stays hidden until it has items.
        if (c.fixtureSeasonSelector && !c.fixtureSeasonSelector->mv_items.empty())
            showEnable(c.fixtureSeasonSelector);
        const int32_t rows = static_cast<int32_t>(schedule ? g_calendarRows.size() : g_fixtureRows.size());
        // 25 rows fit, so 30 calendar rows give a scroll maximum of 5.
        placeListScroll(990, 170, 18, 500, rows - 25);
        placeRowSpots(std::min(rows, 25), 168, 168, 20, 812, 19);
        break;
    }
    case kClubTabInformation:
        c.sectionHeader->setCaption("General Information");
        showEnable(c.coachLinkSpot);
        // The pitch boxes were disabled on entry unless the user controls the side, and they are
        // shown only in that case.
        if (g_userControlsShownSide)
            for (CGUIObject* w : {static_cast<CGUIObject*>(c.pitchTurn), static_cast<CGUIObject*>(c.pitchBounce),
                                  static_cast<CGUIObject*>(c.pitchPace)})
                if (w)
                    w->show();
        break;
    case kClubTabFinances:
        c.sectionHeader->setCaption("Finances");
        break;
    default:
        break;
    }
    // The format selector belongs to Team Selection alone.
    if (g_teamScreenTab != kClubTabTeamSelection && c.formatSelector)
        c.formatSelector->hide();
    // Runs after the tab code, which may have zeroed the value, so an in-range saved position
    // wins.
    if (c.listScroll && g_squadScroll >= 0 && g_squadScroll <= c.listScroll->mi_maximum)
        c.listScroll->mi_value = g_squadScroll;
    teamScreen_draw();
}

std::string clubPicturePath(const char* clubName, const char* extension)
{
    // Named after the club, made safe as one file name as the club's web
    // page is, so that no club name reaches outside the pictures folder.
    return "graphics/pics/teams/" + sanitiseFileName(clubName) + "." + extension;
}

// Lists every tab code the layout handles; entry uses it to reject a saved tab code.
bool isClubTab(int32_t tab)
{
    switch (tab) {
    case kClubTabTeamSelection:
    case kClubTabFixtures:
    case kClubTabSchedule:
    case kClubTabFinances:
    case kClubTabTransfers:
    case kClubTabInformation:
    case kClubTabRecords: return true;
    default: return false;
    }
}

void teamScreen_enter()
{
    // Clears drag, click and friendly state left over from a previous visit and marks the season
    // lists as not yet built.
    g_clickArmed = 0;
    g_dragging = 0;
    g_friendlyKind = kNoFriendly;
    g_fixtureRowsSeason = -1;
    g_seasonListsBuilt = 0;
    g_shownTeamIndex = getTeamIndex(g_selectedTeam);
    if (g_shownTeamIndex < 0 || static_cast<size_t>(g_shownTeamIndex) >= db_teams.size())
        g_shownTeamIndex = 0;
    // An empty team table leaves the screen with no widgets at all.
    if (db_teams.empty())
        return;
    CTeam& team = db_teams[static_cast<size_t>(g_shownTeamIndex)];
    // Writes the id back so a fallback to index 0 is mirrored in the global selection.
    g_selectedTeam = team.mi_id;
    // The day loop hands the user this club's team sheet: its tab wins over
    // the one the coach last left open.
    const bool sheetAsked = g_cricket && g_cricket->mi_nextStep == kStepCheckSheet &&
                            g_cricket->mi_userTeam == team.mi_id && g_teamScreenTab == kClubTabTeamSelection;

    // The family.
    const int kind = team.getKind();
    // A senior side, or one of kind 0, is itself the first XI; otherwise the parent is the first
    // XI, and the side uses its own id for its own kind.
    if (kind == TEAM_KIND_SENIOR || kind == 0) {
        g_clubFirstXiId = team.mi_id;
        g_clubSecondXiId = findAffiliateTeam(team.mi_id, TEAM_KIND_SECOND_XI);
        g_clubU19Id = findAffiliateTeam(team.mi_id, TEAM_KIND_U19);
    } else {
        g_clubFirstXiId = team.mi_parent;
        g_clubSecondXiId = kind == TEAM_KIND_SECOND_XI ? team.mi_id : findAffiliateTeam(team.mi_parent, TEAM_KIND_SECOND_XI);
        g_clubU19Id = kind == TEAM_KIND_U19 ? team.mi_id : findAffiliateTeam(team.mi_parent, TEAM_KIND_U19);
    }
    g_clubFirstXiIndex = getTeamIndex(g_clubFirstXiId);

    const bool classic = classicClub(team);
    // Format 3 is what the format selector lists as "T20".
    if (classic)
        g_teamScreenFormat = 3;
    g_salaryTotal = team.getSalaryTotal();
    // Goes negative when salaries exceed the budget.
    g_salaryBudgetLeft = team.mi_salaryBudget - g_salaryTotal;
    g_userControlsShownSide = isTeamControlledByCoach(team.mi_id, g_cricket ? g_cricket->mi_userCoach : 0) ? 1 : 0;
    g_recordsFormat = 1;
    g_clubRecordsStore = 0;

    // The widgets, in their drawing order.
    CClubWidgets& c = g_clubControls;
    CWidgetBlock& block = g_teamScreenWidgets;
    // The 25 row spots are created hidden at a placeholder rect; placeRowSpots positions them
    // later.
    for (CHighlightedSpot*& spot : c.rows) {
        spot = new CHighlightedSpot;
        spot->setRect(0, 0, 10, 10);
        spot->hide();
    }
    c.saveWebPage = make<CButton>("Save As Web Page", nullptr, 870, 10, 143, 23);
    c.sectionHeader = make<CHeader>("Squad", nullptr, 160, 120, 864, 25);
    c.userCoachSpot = make<CHighlightedSpot>("", "Visit profile page", 382, 51, 260, 20);
    // Disabled unless the user controls the side.
    if (!g_userControlsShownSide)
        c.userCoachSpot->disable();
    c.coachLinkSpot = make<CHighlightedSpot>("", nullptr, 300, 220, 300, 19);
    c.viewSelector = make<CDropDownListBox>("Career Overview", "Select data to view", 500, 118, 204, 25);
    // The ids are not contiguous, and the coach saves the selected position rather than the id, so
    // reordering this list changes which view a saved coach restores.
    static const struct {
        const char* text;
        int id;
    } views[] = {{"Career Overview", 0},        {"Season Overview", 99},
                 {"Basic", 1},                  {"Contract", 2},
                 {"Availability", 21},          {"Batting skills", 3},
                 {"Bowling skills", 4},         {"Career Batting/Fielding", 100},
                 {"Career Bowling", 101},       {"Season Batting/Fielding", 102},
                 {"Season Bowling", 103},       {"Recent Innings", 208},
                 {"Recent Bowling Performances", 209}};
    for (const auto& v : views)
        c.viewSelector->addItem(v.text, v.id);
    c.sortSelector = make<CDropDownListBox>("Name", "Sort players by", 560, 160, 161, 25);
    c.fixtureSeasonSelector = make<CDropDownListBox>("", "Select season", 800, 116, 150, 25);
    c.recordsFormatSelector = make<CDropDownListBox>("First Class", "Select format", 403, 124, 193, 25);
    // Ids 1 to 6, with the first selected.
    static const char* const recordFormats[] = {"First Class",          "Limited Overs",          "T20",
                                                "First Class (Season)", "Limited Overs (Season)", "T20 (Season)"};
    for (int i = 0; i < 6; ++i)
        c.recordsFormatSelector->addItem(recordFormats[i], i + 1);
    c.recordsFormatSelector->selectById(1);
    c.transferSeasonSelector = make<CDropDownListBox>("", "Select season", 800, 116, 150, 25);
    c.recordsTab = make<CButton>("Records", "View historical records", 736, 81, 144, 33);
    c.fixturesTab = make<CButton>("Fixture List", "View this season's matches", 304, 81, 144, 33);
    c.teamSelectionTab = make<CButton>("Team Selection", "View team selection", 160, 81, 144, 33);
    c.autoSelect = make<CButton>("Auto Select", "Ask your assistant coach for his opinion on team selection", 794, 680,
                                 180, 20);
    c.financesTab = make<CButton>("Finances", "View financial statements", 448, 81, 144, 33);
    c.transfersTab = make<CButton>("Player In/Out", "View player movement involving this team", 592, 81, 144, 33);
    c.infoTab = make<CButton>("Info", "View background information", 880, 81, 144, 33);
    c.apply = make<CButton>("Apply", "Apply for the job of coach", 775, 10, 90, 20);
    // The ground is null when the home ground's index is out of range, and the levels then default
    // to 3, "Normal".
    const int32_t groundIndex = getGroundIndex(team.mi_homeGround);
    const CGround* ground = groundIndex >= 0 && static_cast<size_t>(groundIndex) < db_grounds.size()
                                ? &db_grounds[static_cast<size_t>(groundIndex)]
                                : nullptr;
    c.pitchTurn = make<CDropDownListBox>("Tailor Pitch", nullptr, 700, 220, 200, 25);
    c.pitchBounce = make<CDropDownListBox>("Tailor Pitch", nullptr, 700, 240, 200, 25);
    c.pitchPace = make<CDropDownListBox>("Tailor Pitch", nullptr, 700, 260, 200, 25);
    fillLevels(c.pitchTurn, ground ? ground->turnLevel() : 3);
    fillLevels(c.pitchBounce, ground ? ground->bounceLevel() : 3);
    fillLevels(c.pitchPace, ground ? ground->paceLevel() : 3);
    for (CDropDownListBox* box : {c.pitchTurn, c.pitchBounce, c.pitchPace})
        if (!g_userControlsShownSide)
            box->disable();
    // Item ids 1 to 5, in the order listed.
    c.captainMenu = make<CMenu>("", nullptr, 0, 0, 150, 20);
    c.captainMenu->addItem("Captain", 1);
    c.captainMenu->addItem("Wicket Keeper", 2);
    c.captainMenu->addItem("Opening Bowler 1", 3);
    c.captainMenu->addItem("Opening Bowler 2", 4);
    c.captainMenu->addItem("Cancel", 5);
    c.captainMenu->hide();
    c.formatSelector = make<CDropDownListBox>("First Class", nullptr, 300, 160, 140, 25);
    c.formatSelector->addItem("First Class", 1);
    c.formatSelector->addItem("Limited Overs", 2);
    c.formatSelector->addItem("T20", 3);
    c.formatSelector->addItem("Tests", 4);
    c.formatSelector->addItem("ODIs", 5);
    c.formatSelector->addItem("Int T20", 6);
    static const char* const teamButtons[] = {"First Class Team", "Limited Overs Team", "T20 Team"};
    for (int i = 0; i < 3; ++i) {
        // Stacked in the free corner above the tabs, clear of the
        // navigation bar that fills the screen's left column.
        c.formatTeams[i] = make<CButton>(teamButtons[i], nullptr, 165, 6 + 25 * i, 143, 23);
        c.formatTeams[i]->hide(); // shown by the Team Selection tab
    }
    // Which scope items exist depends on the side's kind and on which affiliates were found; for
    // example, a first XI with no affiliates gets only "First Team".
    c.scopeSelector = make<CDropDownListBox>("", nullptr, 200, 190, 100, 25);
    if (kind == TEAM_KIND_SECOND_XI) {
        c.scopeSelector->addItem("2nd XI Team", 0);
        if (g_clubU19Id != -1)
            c.scopeSelector->addItem("Inc U19", 3);
    } else if (kind == TEAM_KIND_U19) {
        c.scopeSelector->addItem("U19", 0);
    } else {
        if (g_clubSecondXiId != -1 || g_clubU19Id != -1)
            c.scopeSelector->addItem("All Contracted", 4);
        c.scopeSelector->addItem("First Team", 0);
        if (g_clubSecondXiId != -1)
            c.scopeSelector->addItem("Inc 2nd XI", 1);
        if (g_clubU19Id != -1)
            c.scopeSelector->addItem("Inc U19", 2);
    }
    // Shows the caption of the item whose id equals the saved scope; if no item has that id, the
    // caption stays empty.
    c.scopeSelector->selectById(g_squadScope);
    for (const CListItem& item : c.scopeSelector->mv_items)
        if (item.mi_id == g_squadScope)
            c.scopeSelector->setCaption(item.ms_text);
    c.fixtureListTick = make<CTickBox>("", nullptr, 570, 121, 20, 23);
    c.dayByDayTick = make<CTickBox>("", nullptr, 390, 121, 20, 23);
    // Exactly one tick is set: Day by Day on the Schedule tab, Fixture List otherwise.
    c.fixtureListTick->mb_checked = g_teamScreenTab == kClubTabSchedule ? 0 : 1;
    c.dayByDayTick->mb_checked = g_teamScreenTab == kClubTabSchedule ? 1 : 0;
    // Ids are -1 for the 1st XI, 1 for the 2nd XI and 2 for U19; the side's kind selects one, with
    // kind 0 mapped to -1.
    c.sideSelector = make<CDropDownListBox>("", nullptr, 835, 55, 180, 25);
    if (g_clubFirstXiId != -1)
        c.sideSelector->addItem("1st XI", -1);
    if (g_clubSecondXiId != -1)
        c.sideSelector->addItem("2nd XI", 1);
    if (g_clubU19Id != -1)
        c.sideSelector->addItem("U19", 2);
    c.sideSelector->selectById(kind == 0 ? -1 : kind);
    for (const CListItem& item : c.sideSelector->mv_items)
        if (item.mi_id == (kind == 0 ? -1 : kind))
            c.sideSelector->setCaption(item.ms_text);
    c.sideSelector->hide();
    c.scheduleGame = make<CButton>("Schedule Game", nullptr, 650, 120, 130, 23);
    c.scheduleMenu = make<CMenu>("", nullptr, 0, 0, 220, 20);
    c.scheduleMenu->hide();
    c.scheduleFormatMenu = make<CMenu>("", nullptr, 0, 0, 100, 20);
    c.scheduleFormatMenu->hide();
    // Links the schedule menu to the format menu.
    c.scheduleMenu->mp_linkedMenu = c.scheduleFormatMenu;
    c.listScroll = make<CScrollBar>("", nullptr, 978, 120, 18, 550);
    c.listScroll->mb_horizontal = 0;
    c.transfersInScroll = make<CScrollBar>("", nullptr, 990, 200, 18, 200);
    c.transfersInScroll->mb_horizontal = 0;
    c.transfersOutScroll = make<CScrollBar>("", nullptr, 990, 440, 18, 200);
    c.transfersOutScroll->mb_horizontal = 0;

    // The row spots go in first and the rest in this order, which is the drawing order; a widget
    // made above but not added here would never be deleted by leave.
    for (CHighlightedSpot* spot : c.rows)
        block.add(spot);
    CGUIObject* order[] = {c.saveWebPage,    c.sectionHeader,  c.userCoachSpot,         c.coachLinkSpot,
                           c.viewSelector,   c.sortSelector,   c.fixtureSeasonSelector, c.recordsFormatSelector,
                           c.transferSeasonSelector, c.recordsTab, c.fixturesTab,       c.teamSelectionTab,
                           c.autoSelect,     c.financesTab,    c.transfersTab,          c.infoTab,
                           c.apply,          c.pitchTurn,      c.pitchBounce,           c.pitchPace,
                           c.captainMenu,    c.formatSelector, c.formatTeams[0],        c.formatTeams[1],
                           c.formatTeams[2], c.scopeSelector,  c.fixtureListTick,       c.dayByDayTick,
                           c.sideSelector,   c.scheduleGame,   c.scheduleMenu,          c.scheduleFormatMenu,
                           c.listScroll,     c.transfersInScroll, c.transfersOutScroll};
    for (CGUIObject* w : order)
        block.add(w);

    // "Apply" follows the senior side's post.
    const CTeam* senior = g_clubFirstXiIndex >= 0 && static_cast<size_t>(g_clubFirstXiIndex) < db_teams.size()
                              ? &db_teams[static_cast<size_t>(g_clubFirstXiIndex)]
                              : nullptr;
    CCoach* coach = userCoach();
    // Apply is hidden when the first XI is unknown or already has a coach; otherwise it is shown,
    // and disabled when the user's coach already holds a kind-0 job entry for that side.
    if (!senior || senior->mi_coach > 0) {
        c.apply->hide();
    } else {
        c.apply->show();
        bool applied = false;
        if (coach)
            for (const CTeamJob& job : senior->mc_jobs)
                if (job.mi_staff == coach->mi_id && job.mi_kind == 0)
                    applied = true;
        if (applied)
            c.apply->disable();
    }

    if (g_application)
        g_application->mb_showDate = 1;
    // The count is zeroed before the rows are rebuilt.
    g_squadRowCount = 0;
    rebuildSquadRows();

    g_teamPictureLoaded = 0;
    // Load failures are not reported; the bmp file is tried first and the jpg only when the bmp
    // load returns nonzero.
    g_teamPicture.mb_reportErrors = 0;
    if (g_teamPicture.load(clubPicturePath(team.ms_name, "bmp").c_str()) == 0 ||
        g_teamPicture.load(clubPicturePath(team.ms_name, "jpg").c_str()) == 0)
        g_teamPictureLoaded = 1;

    findClubNextFixtures();
    fillSortSelector(g_squadView);
    sortSquadPlayers(5001, 1);
    // Sets the tab for classes 3 and 4, but a coach's saved settings below can still replace it.
    if (classic) {
        g_teamScreenTab = kClubTabTeamSelection;
        team.mi_xiFormat = 2;
        buildRecentRows(7, 1);
    }
    // The saved view position is restored only when in range; the sort list is rebuilt for the
    // view before its saved position is checked, because its items depend on the view.
    if (coach && coach->mb_teamScreenSaved) {
        g_squadView = coach->mi_teamScreenView;
        if (c.viewSelector && coach->mi_teamScreenViewIndex >= 0 &&
            static_cast<size_t>(coach->mi_teamScreenViewIndex) < c.viewSelector->mv_items.size()) {
            c.viewSelector->mi_selected = coach->mi_teamScreenViewIndex;
            c.viewSelector->setCaption(c.viewSelector->mv_items[static_cast<size_t>(c.viewSelector->mi_selected)].ms_text);
        }
        if (c.sortSelector)
            c.sortSelector->mi_selected = coach->mi_teamScreenSortIndex;
        // When the day loop is asking for this side's team sheet, that tab wins over the saved
        // one.
        g_teamScreenTab = sheetAsked ? kClubTabTeamSelection : coach->mi_teamScreenTab;
        if (g_teamScreenTab == kClubTabTeamSelection) {
            fillSortSelector(g_squadView);
            if (c.sortSelector && coach->mi_teamScreenSortIndex >= 0 &&
                static_cast<size_t>(coach->mi_teamScreenSortIndex) < c.sortSelector->mv_items.size()) {
                c.sortSelector->mi_selected = coach->mi_teamScreenSortIndex;
                sortSquadPlayers(g_squadView, c.sortSelector->getSelectedId());
                c.sortSelector->setCaption(c.sortSelector->mv_items[static_cast<size_t>(c.sortSelector->mi_selected)].ms_text);
            }
        }
    }
    // A tab code that names no tab (a coach saved with an unknown tab)
    // opens the team selection rather than an empty page.
    if (!isClubTab(g_teamScreenTab))
        g_teamScreenTab = kClubTabTeamSelection;
    // Taken from the game date when a game is running.
    const int32_t season = g_cricket ? g_cricket->mo_date.mi_season : 374;
    // The fixture tabs need the season selectors built before their rows; the Records tab fills
    // the sort selector with its own tab code.
    if (g_teamScreenTab == kClubTabFixtures || g_teamScreenTab == kClubTabSchedule) {
        buildSeasonSelectors();
        refreshFixtureRows(season);
    } else if (g_teamScreenTab == kClubTabRecords) {
        fillSortSelector(kClubTabRecords);
    }
    chooseClubNextFixtureFormat();
    countClubXiProblems();
    // Lays out the tab last, after all state above is set.
    showTeamScreenTab();
    logMessage("Club screen: side %d on tab %d with %d squad rows", team.mi_id, g_teamScreenTab, g_squadRowCount);
}

// Saves the view, sort position, tab and squad view to the user's coach, so the next entry
// restores them; the list positions are indexes, so they depend on item order.
void teamScreen_leave()
{
    CClubWidgets& c = g_clubControls;
    if (CCoach* coach = userCoach()) {
        coach->mb_teamScreenSaved = 1;
        coach->mi_teamScreenViewIndex = c.viewSelector ? c.viewSelector->mi_selected : 0;
        coach->mi_teamScreenSortIndex = c.sortSelector ? c.sortSelector->mi_selected : 0;
        coach->mi_teamScreenTab = g_teamScreenTab;
        coach->mi_teamScreenView = g_squadView;
    }
    // The pointers are copied and the block emptied before deleting, so the block never holds
    // freed widgets.
    std::vector<CGUIObject*> widgets = g_teamScreenWidgets.mvp_widgets;
    g_teamScreenWidgets.mvp_widgets.clear();
    for (CGUIObject* w : widgets)
        delete w;
    // Resets every widget pointer so later null checks see no widgets.
    c = CClubWidgets();
    g_squadRows.clear();
    g_transfersIn.clear();
    g_transfersOut.clear();
    g_teamPicture.freeSurface();
    g_teamPictureLoaded = 0;
}

// Draws the skin background, the club picture, the stored draw list and the widgets, then builds a
// fresh list each frame for labels, the hover highlight and the dragged box on top.
void teamScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    if (g_teamPictureLoaded)
        g_teamPicture.blit(47, 450);
    g_teamScreenDrawList.render();
    g_teamScreenWidgets.draw();
    CDrawList live;
    if (g_teamScreenTab == kClubTabRecords) {
        live.addText(340, 123, ALIGN_LEFT, 7, 1, "Format:");
        live.addText(600, 123, ALIGN_LEFT, 7, 1, "Record:");
    } else if (g_teamScreenTab == kClubTabSchedule || g_teamScreenTab == kClubTabFixtures) {
        live.addText(290, 123, ALIGN_LEFT, 7, 1, "Day by Day:");
        live.addText(460, 123, ALIGN_LEFT, 7, 1, "Fixture List:");
    }
    if (g_teamScreenTab == kClubTabTeamSelection && g_window) {
        const int mx = g_window->mi_mouseX;
        const int my = g_window->mi_mouseY;
        // Each slot is 25 pixels tall; slot 2, for example, highlights y 277 to 300.
        if (mx > 760 && mx < 986 && my > 227 && my < 502 && g_hoverXiSlot >= 0 && g_hoverXiSlot <= 10)
            live.addRect(1, 760, 227 + 25 * g_hoverXiSlot, 986, 250 + 25 * g_hoverXiSlot, 0, 0);
        live.addText(430, 121, ALIGN_LEFT, 7, 1, "View:");
        // While a player is being dragged, a redraw is requested so the box keeps following the
        // mouse.
        if (addDraggedPlayerBox(live, mx, my))
            g_window->mb_redraw = 1;
    }
    live.render();
}

// Returns false, drawing nothing, unless a drag is active and the player index is in range.
bool addDraggedPlayerBox(CDrawList& live, int mx, int my)
{
    if (g_dragging != 1 || g_dragPlayer < 0 || static_cast<size_t>(g_dragPlayer) >= db_players.size())
        return false;
    const CPlayer& p = db_players[static_cast<size_t>(g_dragPlayer)];
    const int x0 = mx - g_dragGrabX;
    const int y0 = my - g_dragGrabY;
    // The box is 226 by 24, the size placeRowSpots gives the squad rows.
    live.addRect(1, x0, y0, x0 + 226, y0 + 24, 0, 0);
    if (p.mb_injured == 1)
        live.addText(x0 + 11, y0 + 4, ALIGN_CENTRE, 7, 6, "INJ");
    else
        live.addText(x0 + 11, y0 + 4, ALIGN_CENTRE, 2, 6, "%d", static_cast<int>(p.mf_fitness));
    live.addSprite(spriteAt(getPlayerFormIconByRole(g_dragPlayer)), x0 + 26, y0 + 3);
    live.addSprite(spriteAt(getPlayerRoleIcon(g_dragPlayer)), x0 + 50, y0 + 5);
    // First name and surname, cut to the box.
    live.addText(x0 + 69, y0 + 2, ALIGN_LEFT, p.isInactive() ? 9 : 2, 1, "%s",
                 fitDrawListText(1, p.getShortFullName(), 226 - 69 - 4).c_str());
    return true;
}

// Stores the skin and navigation panel on the widget block and wires the screen's five functions
// into one record.
CScreenRecord teamScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    g_teamScreenWidgets.mp_skin = skin;
    g_teamScreenWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = kTeamScreen;
    record.mi_kind = 2;
    record.mp_enter = teamScreen_enter;
    record.mp_update = teamScreen_update;
    record.mp_draw = teamScreen_draw;
    record.mp_overlay = teamScreen_overlay;
    record.mp_leave = teamScreen_leave;
    record.mp_widgets = &g_teamScreenWidgets;
    return record;
}
