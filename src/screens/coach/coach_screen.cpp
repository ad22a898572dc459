/*
 * Runs the coach screen, which shows one staff member on three pages: overview, job settings and
 * record of achievement. On it the user's own coach can set duty delegation, switch the job-offer
 * and auction options, resign or go on holiday. coachScreen_enter builds every widget into s_ui
 * and registers them in g_coachWidgets. coachScreenTabSetup then shows the widgets of
 * g_coachScreenPage, and coachScreen_draw rebuilds the text in g_coachDrawList. coachScreen_update
 * handles one frame of clicks, and the yes/no dialog parks its pending action in
 * g_coachConfirmation until confirm acts on it. coachScreen_leave frees the widgets, so later
 * calls check s_ui first.
 */
#include "screens/coach/coach_screen.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <SDL/SDL_ttf.h>

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "screens/news/news_panels.h"
#include "app/screen_registry.h"
#include "people/affiliates.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/seasons.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "screens/today/career_page.h"
#include "screens/career_panels.h"

// Points at the widgets owned by s_ui while the screen is entered, and is nullptr after leaving.
CoachScreenWidgets* g_coachUi = nullptr;
CDrawList g_coachDrawList;
CWidgetBlock g_coachWidgets;
// The action the open yes/no dialog would confirm; it is reset to kConfirmNone on each enter.
int32_t g_coachConfirmation = kConfirmNone;

namespace {

constexpr int kWhite = 2;
constexpr int kYellow = 7;
constexpr int kHeadingColour = 4;
constexpr int kCountryScreenId = 123;
// Job history rows shown at once. The job scroll bar is hidden when the history has no more
// entries than this.
constexpr int kJobRows = 3;
// The format labels of a job row end clear of a three-figure count in the
// first column (right edge 690).
constexpr int kJobLabelX = 620;
// Trophy rows shown at once, used the same way for the trophy scroll bar.
constexpr int kTrophyRows = 10;

// Owns every widget of the screen. g_coachWidgets holds raw pointers into it, so the block is
// cleared before this is reset.
std::unique_ptr<CoachScreenWidgets> s_ui;
// The staff member shown: his index in db_staff.
int32_t s_staffIndex = 0;

// Returns nullptr when s_staffIndex is -1 (set on enter for an empty db_staff) or otherwise out of
// range.
CStaff* shownStaff()
{
    if (db_staff.empty() || s_staffIndex < 0 || static_cast<size_t>(s_staffIndex) >= db_staff.size())
        return nullptr;
    return &db_staff[static_cast<size_t>(s_staffIndex)];
}


// Matches by id, so it is false when there is no user coach.
bool isUserCoach(const CStaff& staff)
{
    const CCoach* coach = userCoach();
    return coach && coach->mi_id == staff.mi_id;
}

void switchTo(int id)
{
    if (g_application)
        setScreen(g_application, id);
}

void setShown(CGUIObject& widget, bool shown)
{
    if (shown)
        widget.show();
    else
        widget.hide();
}

void setEnabled(CGUIObject& widget, bool enabled)
{
    if (enabled)
        widget.enable();
    else
        widget.disable();
}

// All tabs share the row at y 81 with height 33; only x and width differ.
void tabButton(CButton& button, const char* caption, const char* hint, int x, int w)
{
    button.setRect(x, 81, w, 33);
    button.setCaption(caption);
    button.setHint(hint);
    button.mi_style = 2;
}

void plainButton(CButton& button, const char* caption, int x, int y, int w, int h)
{
    button.setRect(x, y, w, h);
    button.setCaption(caption);
}

// The side a duty drop-down belongs to: 0 the senior side, 1 its 'A' or 2nd
// XI side, 2 its U19 side.
int dutySideLevel(int i)
{
    return i / 6;
}

int dutyOf(int i)
{
    // For example index 8 gives duty 2, the third column of that side's first row.
    return i % 6;
}

// Duties 0 to 3 get the three control choices, duty 4 gets the four transfer and contract choices,
// and higher duties get the news choices. Each branch adds items before the first one is selected,
// so the list always opens with a choice made.
void fillDutyItems(CDropDownListBox& list, int duty)
{
    list.clearItems();
    if (duty <= 3) {
        list.addItem("Full control", 0);
        list.addItem("Basic without matches", 1);
        list.addItem("Delegate All", 2);
    } else if (duty == 4) {
        list.addItem("Full Responsibility", 0);
        list.addItem("Just Transfers", 1);
        list.addItem("Just Contracts", 2);
        list.addItem("Delegate All", 3);
    } else {
        list.addItem("Standard News", 0);
        list.addItem("All News", 1);
        list.addItem("Delegate All", 2);
    }
    list.selectById(list.mv_items.front().mi_id);
}

// Gives 0 for a club that does not exist, so playsLongFormats is false for it.
int32_t clubClass(int32_t club)
{
    return teamExists(club) ? getTeam(getTeamIndex(club)).mi_class : 0;
}

// Only classes 1 and 2 count as playing first-class and List-A cricket; every other club is
// treated as T20 only.
bool playsLongFormats(int32_t club)
{
    const int32_t c = clubClass(club);
    return c == 1 || c == 2;
}

// The user coach's three sides for the duty grid: club, 'A' and U19 (or the
// international side, +100, +200); 0 where a side does not exist.
void dutySides(const CCoach& coach, int32_t sides[3])
{
    // All three start at 0, so a coach with neither a club nor a country post gets no sides.
    sides[0] = sides[1] = sides[2] = 0;
    if (coach.mi_club >= 1) {
        sides[0] = coach.mi_club;
        const int32_t a = findAffiliateTeam(coach.mi_club, 1);
        const int32_t u19 = findAffiliateTeam(coach.mi_club, 2);
        // An affiliate result of 0 or below counts as no side.
        sides[1] = a > 0 ? a : 0;
        sides[2] = u19 > 0 ? u19 : 0;
    } else if (coach.mi_countryPost >= 1) {
        sides[0] = coach.mi_countryPost;
        // For a country post, the second and third sides are the ids offset by 100 and 200, and
        // each is kept only when that country exists.
        sides[1] = countryExists(coach.mi_countryPost + 100) ? coach.mi_countryPost + 100 : 0;
        sides[2] = countryExists(coach.mi_countryPost + 200) ? coach.mi_countryPost + 200 : 0;
    }
}

// Sizes the dialog to the caption in g_font18 and records which action it asks about. For example,
// a caption 600 pixels wide gives width 648 and x 512 - 324 = 188. Without the font, or when
// measuring fails, the width stays 540. The yes and no buttons sit 150 pixels left of and 50
// pixels right of the dialog's middle.
void showDialog(const char* caption, int32_t confirmation)
{
    CoachScreenWidgets& ui = *s_ui;
    CDialog& dialog = ui.dialog;
    // The question stands on the title bar whole, clear of the close area:
    // the dialog widens to it about the screen's middle, its answers with it.
    int width = 540;
    int textWidth = 0;
    int textHeight = 0;
    if (g_font18 && TTF_SizeText(g_font18, caption, &textWidth, &textHeight) == 0)
        width = std::clamp(textWidth + 48, 540, 1000);
    dialog.setRect(512 - width / 2, 304, width, 160);
    ui.yes.setRect(width / 2 - 150, 90, 100, 20);
    ui.no.setRect(width / 2 + 50, 90, 100, 20);
    dialog.setCaption(caption);
    dialog.show();
    dialog.mb_modal = 1;
    g_coachConfirmation = confirmation;
}

void hideDialog()
{
    CDialog& dialog = s_ui->dialog;
    dialog.hide();
    dialog.mb_modal = 0;
}

// Returns a static buffer that the next call overwrites.
const char* dayCount(int32_t days)
{
    static char text[24];
    std::snprintf(text, sizeof text, days == 1 ? "%d day" : "%d days", days);
    return text;
}

// Side ids below 1000 name a country and the others a club. When shown is false only a dash is
// drawn.
void spellRow(CDrawList& list, int y, const char* label, int32_t days, int32_t side, bool shown)
{
    list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", label);
    if (!shown) {
        list.addText(400, y, ALIGN_LEFT, kWhite, 1, "-");
        return;
    }
    list.addText(400, y, ALIGN_LEFT, kWhite, 1, days == 1 ? "%d day (%s)" : "%d days (%s)", days,
                 side < 1000 ? countryName(side) : clubName(side));
}

// Ids below 1, or an empty country table, give a dash; otherwise the name is the country's
// ms_parentName.
const char* nationalityName(int32_t id)
{
    if (id < 1 || db_countries.empty())
        return "-";
    return db_countries[static_cast<size_t>(getCountryIndex(id))].ms_parentName;
}

// Career coaches show skill, reputation and job security in the personal block. Other staff show
// birth date, both nationalities and, in a right-hand column, skill and reputation. Club, country,
// the three result grids and the spell lines follow for everyone.
void drawOverview(CDrawList& list, const CStaff& staff)
{
    const bool career = staff.mb_careerCoach == 1;
    list.addText(230, 149, ALIGN_LEFT, kHeadingColour, 1, "Personal");
    list.addText(230, 180, ALIGN_LEFT, kWhite, 1, "First Name");
    list.addText(400, 180, ALIGN_LEFT, kWhite, 1, "%s", staff.ms_firstName);
    list.addText(230, 200, ALIGN_LEFT, kWhite, 1, "Second Name");
    list.addText(400, 200, ALIGN_LEFT, kWhite, 1, "%s", staff.ms_surname);
    if (career) {
        list.addText(230, 220, ALIGN_LEFT, kWhite, 1, "Skill");
        list.addText(400, 220, ALIGN_LEFT, kWhite, 1, "%s", staff.getSkillWord());
        list.addText(230, 240, ALIGN_LEFT, kWhite, 1, "Reputation");
        list.addText(400, 240, ALIGN_LEFT, kWhite, 1, "%s", staff.getReputationWord());
        list.addText(230, 260, ALIGN_LEFT, kWhite, 1, "Security");
        const char* word = "-";
        // Security is read from the club when the staff member has one, otherwise from the country
        // post, otherwise it is a dash.
        if (staff.mi_club >= 1 && teamExists(staff.mi_club))
            word = getTeam(getTeamIndex(staff.mi_club)).getJobSecurityWord();
        else if (staff.mi_countryPost >= 1 && countryExists(staff.mi_countryPost))
            word = getCountry(getCountryIndex(staff.mi_countryPost)).getJobSecurityWord();
        list.addText(400, 260, ALIGN_LEFT, kWhite, 1, "%s", word);
    } else {
        list.addText(230, 220, ALIGN_LEFT, kWhite, 1, "Date of Birth (Age)");
        char born[32];
        formatBirthDate(born, sizeof born, staff.mi_birthDay, staff.mi_birthMonth, staff.mi_birthYear);
        list.addText(400, 220, ALIGN_LEFT, kWhite, 1, "%s (%d)", born, staff.getAge());
        list.addText(230, 240, ALIGN_LEFT, kWhite, 1, "Nationality");
        list.addText(400, 240, ALIGN_LEFT, kWhite, 1, "%s", nationalityName(staff.mi_nationality));
        list.addText(230, 260, ALIGN_LEFT, kWhite, 1, "Other Nationality");
        list.addText(400, 260, ALIGN_LEFT, kWhite, 1, "%s", nationalityName(staff.mi_staffExtra));
        list.addText(630, 220, ALIGN_LEFT, kWhite, 1, "Skill");
        list.addText(800, 220, ALIGN_LEFT, kWhite, 1, "%s", staff.getSkillWord());
        list.addText(630, 240, ALIGN_LEFT, kWhite, 1, "Reputation");
        list.addText(800, 240, ALIGN_LEFT, kWhite, 1, "%s", staff.getReputationWord());
    }
    list.addText(230, 280, ALIGN_LEFT, kWhite, 1, "Club");
    list.addText(400, 280, ALIGN_LEFT, kWhite, 1, "%s", staff.mi_club >= 1 ? clubName(staff.mi_club) : "-");
    list.addText(230, 300, ALIGN_LEFT, kWhite, 1, "Country");
    list.addText(400, 300, ALIGN_LEFT, kWhite, 1, "%s",
                 staff.mi_countryPost >= 1 ? countryName(staff.mi_countryPost) : "-");

    const char* headings[3] = {"First Class Record", "Limited Overs Record", "T20 Record"};
    const int labelX[3] = {230, 500, 730};
    const int numberX[3] = {400, 670, 900};
    const char* rows[6] = {"Played", "Won", "Drawn", "Tied", "Lost", "No Result"};
    const int counters[6] = {COACH_PLAYED, COACH_WON, COACH_DRAWN, COACH_TIED, COACH_LOST, COACH_NO_RESULT};
    // Each format gets a column group, with rows Played to No Result read from
    // mc_career.mi_results[format][counter]. For example g = 1, r = 2 draws limited-overs draws at
    // x 500 and 670, y 400.
    for (int g = 0; g < 3; ++g) {
        list.addText(labelX[g], 338, ALIGN_LEFT, kHeadingColour, 1, "%s", headings[g]);
        for (int r = 0; r < 6; ++r) {
            const int y = 360 + 20 * r;
            list.addText(labelX[g], y, ALIGN_LEFT, kWhite, 1, "%s", rows[r]);
            list.addText(numberX[g], y, ALIGN_RIGHT, kWhite, 1, "%d", staff.mc_career.mi_results[g][counters[r]]);
        }
    }
    const CCoachRecord& record = staff.mc_career;
    list.addText(230, 480, ALIGN_LEFT, kWhite, 1, "Current time at club");
    list.addText(400, 480, ALIGN_LEFT, kWhite, 1, "%s", dayCount(record.mi_currentSpell));
    // The shortest spell needs a side of at least 1 and the longest a side above 0, which is the
    // same test for integer ids.
    spellRow(list, 500, "Shortest time at club", record.mi_shortestSpell, record.mi_shortestSide,
             record.mi_shortestSide >= 1);
    spellRow(list, 520, "Longest time at club", record.mi_longestSpell, record.mi_longestSide,
             record.mi_longestSide > 0);
}

// Job rows start at jobBar.mi_value and are 60 pixels apart, leaving room for three format lines
// each. Trophy rows start at trophyBar.mi_value and are 20 pixels apart.
void drawAchievements(CDrawList& list, const CStaff& staff)
{
    list.addText(200, 160, ALIGN_LEFT, kHeadingColour, 1, "Individual Job Record");
    list.addText(200, 180, ALIGN_LEFT, kHeadingColour, 1, "Joined");
    list.addText(320, 180, ALIGN_LEFT, kHeadingColour, 1, "Left");
    list.addText(440, 180, ALIGN_LEFT, kHeadingColour, 1, "Team/Country");
    const char* columns[5] = {"M", "W", "L", "D", "T"};
    const int columnX[5] = {690, 730, 770, 810, 850};
    for (int k = 0; k < 5; ++k)
        list.addText(columnX[k], 180, ALIGN_RIGHT, kHeadingColour, 1, "%s", columns[k]);
    list.addText(930, 180, ALIGN_LEFT, kHeadingColour, 1, "Win %%");
    const int firstJob = s_ui->jobBar.mi_value;
    for (int r = 0; r < kJobRows; ++r) {
        const int k = firstJob + r;
        // The loop stops at the end of the list, so a scroll value past the end draws no rows.
        if (k < 0 || static_cast<size_t>(k) >= staff.mc_jobHistory.size())
            break;
        const CStaffJob& job = staff.mc_jobHistory[static_cast<size_t>(k)];
        const int y = 200 + 60 * r;
        list.addText(200, y, ALIGN_LEFT, kWhite, 1, "%s", job.mo_start.toText());
        // The Left date is drawn only when its day is at least 1, so a job still held shows no
        // end.
        if (job.mo_end.mi_day >= 1)
            list.addText(320, y, ALIGN_LEFT, kWhite, 1, "%s", job.mo_end.toText());
        // The name is cut to the room between x 440 and 8 pixels before the format labels: 620 - 8
        // - 440 = 172 pixels.
        list.addText(440, y, ALIGN_LEFT, kWhite, 1, "%s",
                     fitDrawListText(1, job.mi_side < 1000 ? countryName(job.mi_side) : clubName(job.mi_side),
                                     kJobLabelX - 8 - 440)
                         .c_str());
        // Country sides (up to 1000) and first-class clubs show FC, LA and T20 lines. Other clubs
        // show only the T20 line, which still sits at y + 40.
        const bool longFormats = job.mi_side <= 1000 || playsLongFormats(job.mi_side);
        const char* labels[3] = {"FC", "LA", "T20"};
        for (int g = 0; g < 3; ++g) {
            if (g < 2 && !longFormats)
                continue;
            const int ly = y + 20 * g;
            const int32_t* c = job.mc_results.mi_results[g];
            list.addText(kJobLabelX, ly, ALIGN_LEFT, kWhite, 1, "%s", labels[g]);
            // Values follow the M, W, L, D, T header order, so lost comes before drawn here,
            // unlike the overview grid.
            const int32_t values[5] = {c[COACH_PLAYED], c[COACH_WON], c[COACH_LOST], c[COACH_DRAWN], c[COACH_TIED]};
            for (int v = 0; v < 5; ++v)
                list.addText(columnX[v], ly, ALIGN_RIGHT, kWhite, 1, "%d", values[v]);
            // The win percentage appears only once a game has been played; for example 7 won of 20
            // played prints 35.0.
            if (c[COACH_PLAYED] > 0)
                list.addText(930, ly, ALIGN_LEFT, kYellow, 1, "%2.1f",
                             static_cast<double>(c[COACH_WON]) * 100.0 / c[COACH_PLAYED]);
        }
    }
    list.addText(230, 400, ALIGN_LEFT, kHeadingColour, 1, "Trophy Cabinet");
    list.addText(230, 420, ALIGN_LEFT, kHeadingColour, 1, "Season");
    list.addText(380, 420, ALIGN_LEFT, kHeadingColour, 1, "Competition");
    list.addText(730, 420, ALIGN_LEFT, kHeadingColour, 1, "Team/Country");
    const int firstTrophy = s_ui->trophyBar.mi_value;
    for (int r = 0; r < kTrophyRows; ++r) {
        const int k = firstTrophy + r;
        if (k < 0 || static_cast<size_t>(k) >= staff.mc_achievements.size())
            break;
        const CStaffAchievement& trophy = staff.mc_achievements[static_cast<size_t>(k)];
        const int y = 440 + 20 * r;
        const char* season =
            db_seasons.empty() ? "" : db_seasons[static_cast<size_t>(getSeasonIndex(trophy.mo_date.mi_season))].ms_name;
        // Codes above 1999 print the season alone. Lower codes add Winners when mb_won is 1 and
        // Runners Up otherwise.
        if (trophy.mi_code > 1999)
            list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", season);
        else
            list.addText(230, y, ALIGN_LEFT, kWhite, 1, trophy.mb_won == 1 ? "%s Winners" : "%s Runners Up", season);
        list.addText(380, y, ALIGN_LEFT, kWhite, 1, "%s", trophy.getText());
        list.addText(730, y, ALIGN_LEFT, kYellow, 1, "with %s",
                     trophy.mi_side < 1000 ? countryName(trophy.mi_side) : clubName(trophy.mi_side));
    }
}

// Writes the side's name centred, then the first-row labels over the three drop-down columns and
// the second row 50 pixels lower. With longFormats false the first two first-row labels are
// skipped, matching the drop-downs loadDutyGrid hides.
void dutyLabels(CDrawList& list, const char* name, int nameY, const char* const first[3], int rowY, bool longFormats)
{
    list.addText(593, nameY, ALIGN_CENTRE, kHeadingColour, 1, "%s", name);
    const int x[3] = {190, 480, 770};
    for (int c = 0; c < 3; ++c) {
        if (c < 2 && !longFormats)
            continue;
        list.addText(x[c], rowY, ALIGN_LEFT, kWhite, 1, "%s", first[c]);
    }
    const char* second[3] = {"Other", "Con/Tra", "News"};
    for (int c = 0; c < 3; ++c)
        list.addText(x[c], rowY + 50, ALIGN_LEFT, kWhite, 1, "%s", second[c]);
}

// Draws only for the user coach. A national coach gets Test labels for the senior side and
// domestic labels for the +100 and +200 sides; a club coach gets domestic labels throughout. The
// club branch is taken whenever a club is held, matching dutySides.
void drawJobSettings(CDrawList& list, const CStaff& staff)
{
    if (!isUserCoach(staff))
        return;
    const CCoach* coach = userCoach();
    list.addText(593, 604, ALIGN_CENTRE, kHeadingColour, 9, "Manager Options");
    list.addText(290, 640, ALIGN_LEFT, kWhite, 1, "Ignore job offers?");
    list.addText(690, 640, ALIGN_LEFT, kWhite, 1, "Ignore auctions if not involved?");
    static const char* const test[3] = {"Test", "ODI", "T20I"};
    static const char* const domestic[3] = {"FC", "List-A", "T20"};
    if (coach->mi_countryPost >= 1 && coach->mi_club < 1) {
        const int32_t id = coach->mi_countryPost;
        dutyLabels(list, countryName(id), 160, test, 192, true);
        if (countryExists(id + 100))
            dutyLabels(list, countryName(id + 100), 290, domestic, 322, true);
        if (countryExists(id + 200))
            dutyLabels(list, countryName(id + 200), 420, domestic, 452, true);
    } else if (coach->mi_club >= 1) {
        const int32_t club = coach->mi_club;
        dutyLabels(list, clubName(club), 160, domestic, 192, playsLongFormats(club));
        const int32_t a = findAffiliateTeam(club, 1);
        const int32_t u19 = findAffiliateTeam(club, 2);
        if (a > 0)
            dutyLabels(list, clubName(a), 290, domestic, 322, true);
        if (u19 > 0)
            dutyLabels(list, clubName(u19), 420, domestic, 452, true);
    } else {
        list.addText(593, 300, ALIGN_CENTRE, kWhite, 9, "You are currently unemployed");
    }
}

// Hides every drop-down, then shows each one whose side exists and selects the coach's stored
// setting for that duty and side.
void loadDutyGrid()
{
    CoachScreenWidgets& ui = *s_ui;
    for (CDropDownListBox& list : ui.duties)
        list.hide();
    const CCoach* coach = userCoach();
    if (!coach || (coach->mi_club < 1 && coach->mi_countryPost < 1))
        return;
    int32_t sides[3];
    dutySides(*coach, sides);
    // For example, a club with an 'A' side but no U19 gives sides {club, a, 0}, so only drop-downs
    // at levels 0 and 1 are shown.
    for (int i = 0; i < kDutyDropDowns; ++i) {
        CDropDownListBox& list = ui.duties[i];
        const int32_t side = sides[dutySideLevel(i)];
        if (side <= 0)
            continue;
        list.show();
        list.selectById(coach->getDutySetting(dutyOf(i), side));
    }
    // A club outside the two first-class structures plays twenty-over
    // cricket only.
    if (coach->mi_club >= 1 && !playsLongFormats(coach->mi_club)) {
        ui.duties[0].hide();
        ui.duties[1].hide();
    }
}

// Writes a chosen duty into the user coach's club or country entry.
void storeDuty(int i, int value)
{
    CCoach* coach = userCoach();
    if (!coach)
        return;
    // The first index is 1 for a club post and 0 for a country post, with a club preferred as in
    // dutySides. With no post nothing is stored.
    if (coach->mi_club >= 1)
        coach->mi_dutySettings[1][dutySideLevel(i)][dutyOf(i)] = value;
    else if (coach->mi_countryPost >= 1)
        coach->mi_dutySettings[0][dutySideLevel(i)][dutyOf(i)] = value;
}

bool careerOver()
{
    // False when there is no game state.
    return g_cricket && careerHasEnded(*g_cricket);
}

// Refreshes the widgets once a post is given up. The resign button is disabled, the season holiday
// becomes shown and usable unless the career has ended, and the club and country links follow
// whichever post remains. The screen is then redrawn.
void afterResignation(const CStaff& staff)
{
    CoachScreenWidgets& ui = *s_ui;
    postPopupMessage("You have resigned from your position", POPUP_OK);
    // No post, no duties: the drop-downs go with their labels.
    loadDutyGrid();
    ui.resign.disable();
    ui.holidaySeason.show();
    setEnabled(ui.holidaySeason, !careerOver());
    updateSquadButton();
    setShown(ui.clubSpot, staff.mi_club >= 1);
    setEnabled(ui.clubSpot, staff.mi_club >= 1);
    setShown(ui.countrySpot, staff.mi_countryPost >= 1);
    setEnabled(ui.countrySpot, staff.mi_countryPost >= 1);
    coachScreen_draw();
}

// A holiday starts automatic simulation with mode 2 for the current season. A resignation goes
// through only while the side concerned is not playing today, with the club checked before the
// country. Any other pending action does nothing.
void confirm(CStaff& staff)
{
    if (g_coachConfirmation == kConfirmHolidaySeason || g_coachConfirmation == kConfirmHolidayUntil) {
        // No holiday once the career has ended: no day would pass.
        if (careerOver())
            return;
        if (g_cricket) {
            g_autoSimMode = 2;
            g_autoSimSeason = g_cricket->mo_date.mi_season;
            g_cricket->mb_autoSimulating = 1;
        }
        postPopupMessage(g_coachConfirmation == kConfirmHolidaySeason
                             ? "You have gone on holiday for the season"
                             : "You have gone on holiday until your next required action or match",
                         POPUP_OK);
        return;
    }
    if (g_coachConfirmation != kConfirmResign)
        return;
    // A club that no longer exists counts as not playing, so the resignation goes through.
    if (staff.mi_club >= 1 && !(teamExists(staff.mi_club) && getTeam(getTeamIndex(staff.mi_club)).mb_playingToday)) {
        staff.resignClubJob();
    } else if (staff.mi_countryPost >= 1 &&
               !(countryExists(staff.mi_countryPost) && getCountry(getCountryIndex(staff.mi_countryPost)).mb_playingToday)) {
        staff.resignCountryJob();
    } else {
        postPopupMessage("You can't resign midway through a game!", POPUP_OK);
        coachScreen_draw();
        return;
    }
    afterResignation(staff);
}

} // namespace

// Shows the widgets of the current page. Achievements keeps a scroll bar only when there are more
// entries than rows. Job settings shows the resign and holiday buttons for the user coach and the
// option boxes for career staff, then loads the duty grid. The overview shows the link spots, with
// the nationality links clickable only for staff who are not career coaches.
void coachScreenTabSetup()
{
    CoachScreenWidgets& ui = *s_ui;
    const CStaff* staff = shownStaff();
    const bool career = staff && staff->mb_careerCoach == 1;
    const bool user = staff && isUserCoach(*staff);
    CGUIObject* spots[4] = {&ui.nationalitySpot, &ui.otherNationalitySpot, &ui.clubSpot, &ui.countrySpot};
    auto hideSpots = [&]() {
        for (CGUIObject* spot : spots) {
            spot->disable();
            spot->hide();
        }
    };
    switch (g_coachScreenPage) {
    case kCoachPageAchievements:
        ui.header.setCaption("Achievements");
        for (CDropDownListBox& list : ui.duties)
            list.hide();
        ui.auctions.hide();
        ui.jobOffers.hide();
        ui.resign.hide();
        ui.holidaySeason.hide();
        ui.holidayUntil.hide();
        hideSpots();
        ui.jobBar.show();
        ui.trophyBar.show();
        if (!staff || staff->mc_jobHistory.size() <= kJobRows)
            ui.jobBar.hide();
        if (!staff || staff->mc_achievements.size() <= kTrophyRows)
            ui.trophyBar.hide();
        break;
    case kCoachPageJobSettings:
        ui.header.setCaption("Job settings");
        setShown(ui.resign, user);
        setShown(ui.holidaySeason, user);
        setShown(ui.holidayUntil, user);
        setShown(ui.auctions, career);
        setShown(ui.jobOffers, career);
        hideSpots();
        ui.jobBar.hide();
        ui.trophyBar.hide();
        loadDutyGrid();
        break;
    default:
        ui.header.setCaption("Coach profile");
        for (CDropDownListBox& list : ui.duties)
            list.hide();
        ui.auctions.hide();
        ui.jobOffers.hide();
        ui.jobBar.hide();
        ui.trophyBar.hide();
        ui.resign.hide();
        ui.holidaySeason.hide();
        ui.holidayUntil.hide();
        for (CGUIObject* spot : spots)
            spot->show();
        setEnabled(ui.nationalitySpot, !career);
        setEnabled(ui.otherNationalitySpot, !career);
        ui.clubSpot.enable();
        ui.countrySpot.enable();
        break;
    }
}

void coachScreen_enter()
{
    s_staffIndex = db_staff.empty() ? -1 : getStaffIndex(g_selectedStaff);
    const CStaff* staff = shownStaff();
    const bool career = staff && staff->mb_careerCoach == 1;
    // The job settings page exists only for career staff, so any other staff member opens on the
    // overview.
    if (!career && g_coachScreenPage == kCoachPageJobSettings)
        g_coachScreenPage = kCoachPageOverview;
    g_coachConfirmation = kConfirmNone;

    s_ui = std::make_unique<CoachScreenWidgets>();
    g_coachUi = s_ui.get();
    CoachScreenWidgets& ui = *s_ui;
    // Career staff get four 216-wide tabs in one row. Other staff get only the overview and record
    // tabs, 432 wide each.
    if (career) {
        tabButton(ui.newsTab, "News", "View news", 160, 216);
        tabButton(ui.overviewTab, "Overview", "View staff profile", 376, 216);
        tabButton(ui.settingsTab, "Job Settings", "Change job settings", 592, 216);
        tabButton(ui.recordTab, "Record of Achievement", "View achievements", 808, 216);
    } else {
        tabButton(ui.newsTab, "News", "View news", 160, 216);
        tabButton(ui.overviewTab, "Overview", "View staff profile", 160, 432);
        tabButton(ui.settingsTab, "Job Settings", "Change job settings", 592, 216);
        tabButton(ui.recordTab, "Record of Achievement", "View achievements", 592, 432);
        ui.newsTab.hide();
        ui.settingsTab.hide();
    }
    ui.header.setRect(160, 125, 864, 25);
    ui.header.setCaption("Staff");
    plainButton(ui.resign, "Resign from job", 200, 674, 250, 23);
    plainButton(ui.holidaySeason, "Go on holiday for rest of season", 452, 674, 250, 23);
    plainButton(ui.holidayUntil, "Go on holiday until next action/match", 704, 674, 250, 23);
    ui.holidayUntil.hide();
    ui.nationalitySpot.setRect(400, 240, 200, 19);
    ui.nationalitySpot.setHint("Visit country page");
    ui.otherNationalitySpot.setRect(400, 260, 200, 19);
    ui.clubSpot.setRect(400, 280, 200, 19);
    ui.clubSpot.setHint("Visit team page");
    ui.countrySpot.setRect(400, 300, 200, 19);
    for (CHighlightedSpot* spot : {&ui.nationalitySpot, &ui.otherNationalitySpot, &ui.clubSpot, &ui.countrySpot}) {
        spot->disable();
        spot->hide();
    }
    ui.auctions.setRect(650, 640, 20, 20);
    ui.jobOffers.setRect(250, 640, 20, 20);
    ui.auctions.hide();
    ui.jobOffers.hide();
    // Drop-downs go three to a row at x 285, 565 and 845, two rows per side, with the row's y
    // taken from rowY. For example, i = 7 gives row 2, y 320, x 565.
    for (int i = 0; i < kDutyDropDowns; ++i) {
        CDropDownListBox& list = ui.duties[i];
        const int row = (i / 3);  // two rows per side
        static const int rowY[6] = {190, 240, 320, 370, 450, 500};
        list.setRect(285 + 280 * (i % 3), rowY[row], 162, 23);
        fillDutyItems(list, dutyOf(i));
        list.hide();
        // Duties 4 and 5 are disabled, so those drop-downs only display their stored value.
        if (dutyOf(i) >= 4)
            list.disable();
    }
    ui.dialog.setRect(242, 304, 540, 160);
    ui.dialog.setCaption("Are you sure you want to?");
    ui.dialog.mb_visible = 0;
    plainButton(ui.yes, "Yes", 120, 90, 100, 20);
    plainButton(ui.no, "No", 320, 90, 100, 20);
    ui.jobBar.setRect(990, 200, 18, 200);
    ui.jobBar.mb_horizontal = 0;
    ui.trophyBar.setRect(990, 440, 18, 200);
    ui.trophyBar.mb_horizontal = 0;
    ui.jobBar.hide();
    ui.trophyBar.hide();

    const int jobs = staff ? static_cast<int>(staff->mc_jobHistory.size()) : 0;
    const int trophies = staff ? static_cast<int>(staff->mc_achievements.size()) : 0;
    ui.jobBar.setMaximum(jobs - kJobRows);
    ui.trophyBar.setMaximum(trophies - kTrophyRows);
    ui.jobBar.mi_value = 0;
    ui.trophyBar.mi_value = 0;
    // Below 4 jobs or 11 trophies every entry fits in the 3 or 10 rows, so the bar is disabled.
    if (jobs < 4)
        ui.jobBar.disable();
    if (trophies < 11)
        ui.trophyBar.disable();

    const CCoach* coach = userCoach();
    if (career && coach) {
        ui.auctions.show();
        ui.auctions.enable();
        ui.jobOffers.show();
        ui.jobOffers.enable();
        // The boxes ask whether to ignore, so a box is ticked when the stored option is not 1.
        ui.jobOffers.mb_checked = coach->mb_options[kCoachOptionReceiveJobOffers] != 1;
        ui.auctions.mb_checked = coach->mb_options[kCoachOptionFollowOtherAuctions] != 1;
    }
    if (staff && isUserCoach(*staff)) {
        const bool employed = staff->mi_club >= 1 || staff->mi_countryPost >= 1;
        const bool sackingsStopped = g_cricket && g_cricket->mb_noSackings;
        // Resigning needs a post and sackings not stopped. The season holiday needs no post, and
        // the holiday until the next action works whenever the career has not ended.
        setEnabled(ui.resign, !sackingsStopped && employed);
        // The holidays let days pass: none once the career has ended.
        setEnabled(ui.holidaySeason, !employed && !careerOver());
        setEnabled(ui.holidayUntil, !careerOver());
    } else {
        for (CButton* button : {&ui.resign, &ui.holidaySeason, &ui.holidayUntil}) {
            button->disable();
            button->hide();
        }
    }

    // The block is cleared and refilled on each enter, so it holds no pointers from an earlier
    // s_ui. Yes and no are children of the dialog rather than entries in the block.
    CWidgetBlock& block = g_coachWidgets;
    block.mvp_widgets.clear();
    for (CDropDownListBox& list : ui.duties)
        block.add(&list);
    block.add(&ui.dialog);
    ui.dialog.addChild(&ui.yes);
    ui.dialog.addChild(&ui.no);
    for (CGUIObject* widget : std::initializer_list<CGUIObject*>{
             &ui.auctions, &ui.jobOffers, &ui.resign, &ui.holidaySeason, &ui.newsTab, &ui.holidayUntil,
             &ui.nationalitySpot, &ui.otherNationalitySpot, &ui.clubSpot, &ui.countrySpot, &ui.overviewTab,
             &ui.recordTab, &ui.settingsTab, &ui.jobBar, &ui.trophyBar, &ui.header})
        block.add(widget);
    if (g_application)
        g_application->mb_showDate = 1;
    coachScreenTabSetup();
    coachScreen_draw();
}

// Rebuilds the draw list each call: frame, corner date and two panels, then the name, post heading
// and page body. Without a staff member or widgets only the frame is drawn. The window is marked
// for redraw in both cases.
void coachScreen_draw()
{
    CDrawList& list = g_coachDrawList;
    list.clear();
    addScreenFrame(list);
    if (g_application && g_application->mb_showDate && g_cricket)
        addCornerDate(list, pageClockText());
    list.addRect(1, 167, 150, 1019, 588, 0, 0);
    list.addRect(1, 167, 590, 1019, 715, 0, 0);
    const CStaff* staff = shownStaff();
    if (!staff || !s_ui) {
        if (g_window)
            g_window->mb_redraw = 1;
        return;
    }
    list.addText(512, 15, ALIGN_CENTRE, kWhite, 2, "%s %s", staff->ms_firstName, staff->ms_surname);
    if (staff->mi_club >= 1) {
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "Coach of %s", clubName(staff->mi_club));
    } else if (staff->mi_countryPost >= 1) {
        // Only national coaches get a logo, and an empty sprite is passed on as nullptr.
        CSprite* logo = spriteAt(getTeamLogoSprite(staff->mi_countryPost, 0));
        list.addSprite(logo && !logo->empty() ? logo : nullptr, 932, 23);
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "Coach of %s", countryName(staff->mi_countryPost));
    } else {
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "Currently unemployed");
    }
    switch (g_coachScreenPage) {
    case kCoachPageAchievements: drawAchievements(list, *staff); break;
    case kCoachPageJobSettings: drawJobSettings(list, *staff); break;
    default: drawOverview(list, *staff); break;
    }
    if (g_window)
        g_window->mb_redraw = 1;
}

// Draws the background, then the text list, then the widgets, so widgets end up on top.
void coachScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_coachDrawList.render();
    g_coachWidgets.draw();
}

// Handles one frame of input in a set order: scroll bars, duty picks, option boxes, resign, dialog
// answers, holiday buttons, link spots, then tabs. An early return ends the frame, so later clicks
// are handled on a following frame.
void coachScreen_update()
{
    if (!s_ui)
        return;
    CoachScreenWidgets& ui = *s_ui;
    CStaff* staff = shownStaff();
    // The bar's state is reset and the rows are redrawn to follow its new mi_value.
    if (isClicked(ui.jobBar) || isClicked(ui.trophyBar)) {
        ui.jobBar.mi_state = GUI_NORMAL;
        ui.trophyBar.mi_state = GUI_NORMAL;
        coachScreen_draw();
    }
    if (g_coachScreenPage == kCoachPageJobSettings) {
        for (int i = 0; i < kDutyDropDowns; ++i) {
            CDropDownListBox& list = ui.duties[i];
            // Only a drop-down in the picked state writes its choice, and it is closed afterwards.
            if (list.mi_mode != DROPDOWN_PICKED)
                continue;
            g_nextFixtureCheckedDay = -1;
            storeDuty(i, list.getSelectedId());
            list.close();
        }
    }
    CCoach* coach = userCoach();
    if (takeClick(ui.jobOffers)) {
        if (coach)
            coach->mb_options[kCoachOptionReceiveJobOffers] = ui.jobOffers.mb_checked ? 0 : 1;
        coachScreen_draw();
    }
    if (takeClick(ui.auctions)) {
        if (coach)
            coach->mb_options[kCoachOptionFollowOtherAuctions] = ui.auctions.mb_checked ? 0 : 1;
        coachScreen_draw();
    }
    if (takeClick(ui.resign)) {
        showDialog("Are you sure you want to resign?", kConfirmResign);
    }
    if (ui.dialog.mb_visible) {
        if (takeClick(ui.no)) {
            hideDialog();
        } else if (takeClick(ui.yes)) {
            hideDialog();
            // A confirmed holiday ends the frame; a confirmed or refused resignation carries on to
            // the checks below.
            const bool holiday = g_coachConfirmation == kConfirmHolidaySeason || g_coachConfirmation == kConfirmHolidayUntil;
            if (staff)
                confirm(*staff);
            if (holiday)
                return;
        }
    }
    // The holiday buttons open the dialog and return at once.
    if (takeClick(ui.holidaySeason)) {
        showDialog("Are you sure you want to go on holiday for the season?", kConfirmHolidaySeason);
        return;
    }
    if (takeClick(ui.holidayUntil)) {
        showDialog("Are you sure you want to go on holiday until your next required action or match?",
                   kConfirmHolidayUntil);
        return;
    }
    if (!staff)
        return;
    struct Link {
        CGUIObject* spot;
        int32_t id;
        int screen;
    };
    const Link links[4] = {{&ui.nationalitySpot, staff->mi_nationality, kCountryScreenId},
                           {&ui.otherNationalitySpot, staff->mi_staffExtra, kCountryScreenId},
                           {&ui.clubSpot, staff->mi_club, kTeamScreen},
                           {&ui.countrySpot, staff->mi_countryPost, kCountryScreenId}};
    for (const Link& link : links) {
        if (!isClicked(*link.spot))
            continue;
        link.spot->mi_state = GUI_NORMAL;
        // A link whose id is below 1 is reset and ends the frame without switching screens.
        if (link.id < 1)
            return;
        if (link.screen == kTeamScreen)
            g_selectedTeam = link.id;
        else
            g_selectedCountry = link.id;
        switchTo(link.screen);
        return;
    }
    // A page of 0 means no tab was clicked; the news tab switches screens instead of changing
    // page.
    int32_t page = 0;
    if (takeClick(ui.overviewTab)) {
        page = kCoachPageOverview;
    } else if (takeClick(ui.newsTab)) {
        switchTo(kNewsScreen);
        return;
    } else if (takeClick(ui.recordTab)) {
        page = kCoachPageAchievements;
    } else if (takeClick(ui.settingsTab)) {
        page = kCoachPageJobSettings;
    }
    if (page != 0) {
        g_coachScreenPage = page;
        coachScreenTabSetup();
        coachScreen_draw();
    }
}

void coachScreen_leave()
{
    // The block is cleared before s_ui is reset, so it is never left holding pointers to freed
    // widgets.
    g_coachWidgets.mvp_widgets.clear();
    g_coachUi = nullptr;
    s_ui.reset();
}

CScreenRecord coachScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kCoachScreen;
    record.mi_kind = 2;
    record.mp_enter = coachScreen_enter;
    record.mp_overlay = coachScreen_overlay;
    record.mp_update = coachScreen_update;
    record.mp_draw = coachScreen_draw;
    record.mp_leave = coachScreen_leave;
    record.mp_widgets = &g_coachWidgets;
    // The skin and navigation panel are attached only when the application exists.
    if (g_application) {
        g_coachWidgets.mp_skin = &g_application->mo_skin;
        g_coachWidgets.mp_navigationPanel = &g_application->mo_navigationPanel;
    }
    return record;
}
