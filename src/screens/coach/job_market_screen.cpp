/*
 * Runs the job market screen, whose two pages share one list, g_jobMarketList, filled by
 * buildPage. On the jobs page each entry is a side id, 1000 and above a club and below that a
 * country; on the coaches page each entry is an index into db_staff. Entering builds the list,
 * creates the widgets (owned by s_ui and exposed as g_jobMarketUi until leaving) and fits the
 * scroll bar to the list. Drawing rebuilds g_jobMarketDrawList from 25 entries starting at the
 * scroll bar's value, and the overlay blits the background, then that list, then the widgets.
 * Updating handles tab, profile, row and scroll input, and each tab switch goes through showPage
 * so the list, the scroll bar and the drawing stay in step.
 */
#include "screens/coach/job_market_screen.h"

#include <memory>

#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "career/job_market.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/skin.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "screens/today/career_page.h"
#include "screens/career_panels.h"

JobMarketWidgets* g_jobMarketUi = nullptr;
CDrawList g_jobMarketDrawList;
CWidgetBlock g_jobMarketWidgets;

namespace {

constexpr int kWhite = 2;
constexpr int kYellow = 7;
constexpr int kHeadingColour = 4;
constexpr int kCountryScreenId = 123;

// Owns the widgets from enter to leave. While it is empty, resetJobListScroll and update do
// nothing and draw starts its rows at entry 0.
std::unique_ptr<JobMarketWidgets> s_ui;

// Changes screen only when an application exists; with none, the click just ends the update.
void switchTo(int id)
{
    if (g_application)
        setScreen(g_application, id);
}

void buildPage()
{
    if (g_jobMarketPage == kJobMarketPageCoaches)
        buildCoachPerformanceList();
    else
        buildJobMarketList();
}

// Order matters: the list is rebuilt before resetJobListScroll sizes the bar and row spots from
// it, and drawing comes last so it reads the reset scroll value of 0.
void showPage(int32_t page, const char* caption)
{
    s_ui->header.setCaption(caption);
    g_jobMarketPage = page;
    buildPage();
    resetJobListScroll();
    jobMarketScreen_draw();
}

// The country and status columns fall back to "-" when the team or country record isn't found, and
// a country row always shows "-" in the country column.
void drawJobsRow(CDrawList& list, int32_t side, int y)
{
    if (side >= 1000) {
        const CTeam* team = teamExists(side) ? &getTeam(getTeamIndex(side)) : nullptr;
        list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", clubName(side));
        list.addText(500, y, ALIGN_LEFT, kWhite, 1, "%s", team ? countryName(team->mi_country) : "-");
        list.addText(750, y, ALIGN_LEFT, kYellow, 1, "%s", team ? team->getJobSecurityWord() : "-");
    } else {
        const CCountry* country = countryExists(side) ? &getCountry(getCountryIndex(side)) : nullptr;
        list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", countryName(side));
        list.addText(500, y, ALIGN_LEFT, kWhite, 1, "-");
        list.addText(750, y, ALIGN_LEFT, kYellow, 1, "%s", country ? country->getJobSecurityWord() : "-");
    }
}

// Indices outside db_staff draw nothing and leave the row's band empty. The user's career coach
// (mb_careerCoach 1) is drawn yellow, and the job column names the club first, then the country
// post, then "-".
void drawCoachRow(CDrawList& list, int32_t index, int y)
{
    if (index < 0 || static_cast<size_t>(index) >= db_staff.size())
        return;
    const CStaff& staff = db_staff[static_cast<size_t>(index)];
    list.addText(230, y, ALIGN_LEFT, staff.mb_careerCoach == 1 ? kYellow : kWhite, 1, "%s %s", staff.ms_firstName,
                 staff.ms_surname);
    const char* job = "-";
    if (staff.mi_club >= 1)
        job = clubName(staff.mi_club);
    else if (staff.mi_countryPost >= 1)
        job = countryName(staff.mi_countryPost);
    list.addText(500, y, ALIGN_LEFT, kWhite, 1, "%s", job);
    list.addText(750, y, ALIGN_LEFT, kYellow, 1, "%s", staff.getReputationWord());
}

} // namespace

// Resets the value to 0 and shows the bar only when the list holds at least 25 entries. For
// example, 40 entries give a maximum of 15, so the last page starts at entry 15 and its 25th row
// shows entry 39. Row spots past the list's end are disabled: with 10 entries only spots 0 to 9
// can be clicked.
void resetJobListScroll()
{
    if (!s_ui)
        return;
    CScrollBar& bar = s_ui->scrollBar;
    const int n = static_cast<int>(g_jobMarketList.size());
    bar.enable();
    bar.show();
    bar.mi_value = 0;
    if (n < kJobMarketRows) {
        bar.disable();
        bar.hide();
    } else {
        // Exactly 25 rows give the range 0 to 0, which setMaximum would not set.
        bar.mi_maximum = n - kJobMarketRows;
    }
    for (int r = 0; r < kJobMarketRows; ++r) {
        CHighlightedSpot& spot = s_ui->rows[r];
        if (r < n) {
            spot.enable();
            spot.show();
        } else {
            spot.disable();
            spot.hide();
        }
    }
}

void jobMarketScreen_enter()
{
    // The list is built before the widgets exist, and resetJobListScroll, which needs s_ui, waits
    // until every widget has been added.
    buildPage();
    s_ui = std::make_unique<JobMarketWidgets>();
    g_jobMarketUi = s_ui.get();
    JobMarketWidgets& ui = *s_ui;
    CWidgetBlock& block = g_jobMarketWidgets;
    // Drops any widget pointers left in the shared block before this screen's widgets go in.
    block.mvp_widgets.clear();
    ui.header.setRect(160, 125, 864, 25);
    ui.header.setCaption(g_jobMarketPage == kJobMarketPageCoaches ? "Coach Performance" : "Job Market");
    ui.profile.setRect(382, 51, 260, 20);
    ui.profile.setHint("Visit profile page");
    ui.jobsTab.setRect(220, 81, 150, 33);
    ui.jobsTab.setCaption("Available Jobs");
    ui.jobsTab.mi_style = 2;
    ui.coachesTab.setRect(370, 81, 150, 33);
    ui.coachesTab.setCaption("Coach Performance");
    ui.coachesTab.mi_style = 2;
    // Each spot sits 2 pixels above the text row it covers (183 against 185 + 20 per row). All
    // spots start hidden and disabled, and resetJobListScroll turns on one for each list entry.
    for (int r = 0; r < kJobMarketRows; ++r) {
        ui.rows[r].setRect(228, 183 + 20 * r, 740, 18);
        ui.rows[r].disable();
        ui.rows[r].hide();
    }
    ui.scrollBar.setRect(978, 160, 18, 530);
    ui.scrollBar.mb_horizontal = 0;
    ui.scrollBar.mi_value = 0;
    ui.scrollBar.hide();
    block.add(&ui.header);
    block.add(&ui.profile);
    block.add(&ui.jobsTab);
    block.add(&ui.coachesTab);
    for (CHighlightedSpot& spot : ui.rows)
        block.add(&spot);
    block.add(&ui.scrollBar);
    resetJobListScroll();
    if (g_application)
        g_application->mb_showDate = 1;
    jobMarketScreen_draw();
}

void jobMarketScreen_draw()
{
    CDrawList& list = g_jobMarketDrawList;
    list.clear();
    addScreenFrame(list);
    // The corner date needs both the application's flag, which entering sets, and the world
    // object.
    if (g_application && g_application->mb_showDate && g_cricket)
        addCornerDate(list, pageClockText());
    list.addRect(1, 167, 150, 1019, 715, 0, 0);
    list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "%s", userCoachName());
    list.addRect(0, 210, 180, 980, 182, kWhite, 0);
    const bool coaches = g_jobMarketPage == kJobMarketPageCoaches;
    list.addText(512, 15, ALIGN_CENTRE, kWhite, 2, "%s", coaches ? "Coach Performance" : "Job Market");
    list.addText(230, 160, ALIGN_LEFT, kHeadingColour, 1, "%s", coaches ? "Coach" : "Team");
    list.addText(500, 160, ALIGN_LEFT, kHeadingColour, 1, "%s", coaches ? "Job" : "Country");
    list.addText(750, 160, ALIGN_LEFT, kHeadingColour, 1, "%s", coaches ? "Reputation" : "Status");
    const int n = static_cast<int>(g_jobMarketList.size());
    // Only the jobs page shows the empty message; an empty coaches page shows just its headings.
    if (!coaches && n == 0) {
        list.addRect(1, 228, 183, 968, 207, 0, 0);
        list.addText(230, 185, ALIGN_LEFT, kWhite, 1, "No jobs are currently available or insecure.");
    }
    // Rows start at the scroll value, and the loop stops once an index passes the list's end.
    const int first = s_ui ? s_ui->scrollBar.mi_value : 0;
    for (int r = 0; r < kJobMarketRows && r < n; ++r) {
        const int k = first + r;
        if (k < 0 || k >= n)
            break;
        const int y = 185 + 20 * r;
        list.addRect(1, 228, y - 2, 968, y + 17, 0, 0);
        if (coaches)
            drawCoachRow(list, g_jobMarketList[static_cast<size_t>(k)], y);
        else
            drawJobsRow(list, g_jobMarketList[static_cast<size_t>(k)], y);
    }
    if (g_window)
        g_window->mb_redraw = 1;
}

void jobMarketScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_jobMarketDrawList.render();
    g_jobMarketWidgets.draw();
}

void jobMarketScreen_update()
{
    if (!s_ui)
        return;
    JobMarketWidgets& ui = *s_ui;
    // Each handled click returns at once, so only one action runs per update.
    if (takeClick(ui.jobsTab)) {
        showPage(kJobMarketPageJobs, "Job Market");
        return;
    }
    if (takeClick(ui.coachesTab)) {
        showPage(kJobMarketPageCoaches, "Coach Performance");
        return;
    }
    if (takeClick(ui.profile)) {
        g_selectedStaff = userCoachStaffId();
        switchTo(kCoachScreen);
        return;
    }
    CScrollBar& bar = ui.scrollBar;
    for (int r = 0; r < kJobMarketRows; ++r) {
        if (!isClicked(ui.rows[r]))
            continue;
        // The clicked spot goes back to GUI_NORMAL before its entry is acted on or found past the
        // list's end.
        ui.rows[r].mi_state = GUI_NORMAL;
        // A row's list index is its position plus the scroll value, as in the drawing; for
        // example, value 10 and row 3 give entry 13.
        const int k = bar.mi_value + r;
        if (k < 0 || static_cast<size_t>(k) >= g_jobMarketList.size())
            return;
        const int32_t entry = g_jobMarketList[static_cast<size_t>(k)];
        // On the coaches page the staff index becomes that staff member's mi_id. On the jobs page,
        // ids of 1000 and above open the team screen and lower ids open the country screen.
        if (g_jobMarketPage == kJobMarketPageCoaches) {
            if (entry >= 0 && static_cast<size_t>(entry) < db_staff.size()) {
                g_selectedStaff = db_staff[static_cast<size_t>(entry)].mi_id;
                switchTo(kCoachScreen);
            }
        } else if (entry >= 1000) {
            g_selectedTeam = entry;
            switchTo(kTeamScreen);
        } else {
            g_selectedCountry = entry;
            switchTo(kCountryScreenId);
        }
        return;
    }
    // Both the wheel and a click on the bar redraw, because the drawn rows depend on the bar's
    // value.
    if (scrollByWheel(bar))
        jobMarketScreen_draw();
    if (takeClick(bar)) {
        jobMarketScreen_draw();
    }
}

void jobMarketScreen_leave()
{
    // The widget block's pointers are cleared before s_ui frees the widgets they point at.
    g_jobMarketList.clear();
    g_jobMarketWidgets.mvp_widgets.clear();
    g_jobMarketUi = nullptr;
    s_ui.reset();
}

CScreenRecord jobMarketScreenRecord()
{
    // The skin and navigation panel are attached only if an application exists when the record is
    // made.
    CScreenRecord record;
    record.mi_id = kJobMarketScreen;
    record.mi_kind = 2;
    record.mp_enter = jobMarketScreen_enter;
    record.mp_overlay = jobMarketScreen_overlay;
    record.mp_update = jobMarketScreen_update;
    record.mp_draw = jobMarketScreen_draw;
    record.mp_leave = jobMarketScreen_leave;
    record.mp_widgets = &g_jobMarketWidgets;
    if (g_application) {
        g_jobMarketWidgets.mp_skin = &g_application->mo_skin;
        g_jobMarketWidgets.mp_navigationPanel = &g_application->mo_navigationPanel;
    }
    return record;
}
