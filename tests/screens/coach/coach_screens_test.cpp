// The coach screen and the job market screen over a small world built by
// hand, drawn into their draw lists on the dummy video driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/navigation_globals.h"
#include "screens/news/news_panels.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "career/job_market.h"
#include "data/helpers.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/date.h"
#include "data/seasons.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "gui/sprite.h"
#include "app/startup.h"
#include "gui/shell_fixture.h"
#include "gui/draw_list_probe.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "screens/coach/coach_screen.h"
#include "screens/coach/job_market_screen.h"

namespace {

// Paints the screen's draw list and widgets; the picture is kept in
// $KESTROVE_TODAY_BMP_DIR when that is set. Returns the lit pixels of the
// page.
int paint(SDL_Surface* screen, const CDrawList& list, CWidgetBlock& block, const char* name)
{
    SDL_FillRect(screen, nullptr, 0);
    list.render();
    block.draw();
    if (const char* keep = std::getenv("KESTROVE_TODAY_BMP_DIR"))
        SDL_SaveBMP(screen, (std::string(keep) + "/" + name + ".bmp").c_str());
    int lit = 0;
    for (int y = 150; y < 715; ++y)
        for (int x = 170; x < 1010; ++x)
            lit += static_cast<Uint16*>(screen->pixels)[y * screen->pitch / 2 + x] != 0 ? 1 : 0;
    return lit;
}

bool popupPosted(const std::string& text)
{
    for (const CPopupMessage& m : g_popupMessages)
        if (text == m.ms_text)
            return true;
    return false;
}

// Countries 1 to 4 with the 'A' and U19 sides of 3; club 1001 (class 1)
// with its 2nd XI 1002 and U19 side 1003; club 1010 (class 3). Staff 1 is
// an ordinary coach; staff 2 is the user's coach (coach 0).
class CoachScreensTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_saved = g_cricket;
        g_cricket = &m_game;
        resetDatabase();
        m_game.mo_date.mi_day = 10;
        m_game.mo_date.mi_month = 10;
        m_game.mo_date.mi_year = 2012;
        m_game.mb_noSackings = 0;
        const char* names[4] = {"Aland", "Borvia", "Cestria", "Dunmark"};
        for (int32_t id = 1; id <= 4; ++id)
            addCountry(id, COUNTRY_KIND_SENIOR, names[id - 1]);
        addCountry(103, COUNTRY_KIND_A, "Cestria A");
        addCountry(203, COUNTRY_KIND_U19, "Cestria U19");
        addClub(1001, TEAM_KIND_SENIOR, -1, 1, "Ashford");
        addClub(1002, TEAM_KIND_SECOND_XI, 1001, 1, "Ashford 2nd XI");
        addClub(1003, TEAM_KIND_U19, 1001, 1, "Ashford U19");
        addClub(1010, TEAM_KIND_SENIOR, -1, 3, "Brenton");
        CStaff other;
        other.mi_id = 1;
        copyFieldText(other.ms_firstName, "Sam");
        copyFieldText(other.ms_surname, "Other");
        other.mi_birthDay = -1;
        other.mi_birthMonth = 4;
        other.mi_birthYear = 1970;
        other.mi_nationality = 2;
        db_staff.push_back(other);
        CStaff user;
        user.mi_id = 2;
        copyFieldText(user.ms_firstName, "Pat");
        copyFieldText(user.ms_surname, "Coach");
        user.mb_careerCoach = 1;
        db_staff.push_back(user);
        CCoach coach;
        static_cast<CStaff&>(coach) = user;
        coach.mb_options[kCoachOptionReceiveJobOffers] = 1;
        db_coaches.push_back(coach);
        m_game.mi_userCoach = 0;
        g_coachScreenPage = kCoachPageOverview;
        g_popupMessages.clear();
        ASSERT_EQ(0, loadSprites(m_application));
        g_coachWidgets.mp_skin = &m_application->mo_skin;
        g_jobMarketWidgets.mp_skin = &m_application->mo_skin;
    }

    void TearDown() override
    {
        coachScreen_leave();
        jobMarketScreen_leave();
        g_popupMessages.clear();
        resetDatabase();
        g_cricket = m_saved;
        freeApplicationResources(m_application);
        ShellTest::TearDown();
    }

    static void addCountry(int32_t id, int32_t kind, const char* name)
    {
        CCountry c;
        c.mi_id = id;
        c.mi_kind = kind;
        copyFieldText(c.ms_name, name);
        copyFieldText(c.ms_parentName, name);
        db_countries.push_back(c);
    }

    static void addClub(int32_t id, int32_t kind, int32_t parent, int32_t teamClass, const char* name)
    {
        CTeam t;
        t.mi_id = id;
        t.mi_kind = kind;
        t.mi_parent = parent;
        t.mi_class = teamClass;
        t.mi_country = 1;
        copyFieldText(t.ms_name, name);
        db_teams.push_back(t);
        g_teamCount = static_cast<int32_t>(db_teams.size());
    }

    // Gives the user's coach a post in both of his records.
    void employUser(int32_t club, int32_t country)
    {
        for (CStaff* s : {static_cast<CStaff*>(&db_staff[1]), static_cast<CStaff*>(&db_coaches[0])}) {
            s->mi_club = club;
            s->mi_countryPost = country;
            s->mi_employed = 1;
        }
        if (country > 0)
            db_countries[static_cast<size_t>(getCountryIndex(country))].mi_coach = 2;
        if (club > 0)
            db_teams[static_cast<size_t>(getTeamIndex(club))].mi_coach = 2;
    }

    void open(int32_t staffId, int32_t page)
    {
        coachScreen_leave();
        g_selectedStaff = staffId;
        g_coachScreenPage = page;
        coachScreen_enter();
    }

    static int visibleDuties()
    {
        int n = 0;
        for (const CDropDownListBox& list : g_coachUi->duties)
            n += list.mb_visible ? 1 : 0;
        return n;
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

TEST_F(CoachScreensTest, OrdinaryStaffGetTwoWideTabsAndTheirPersonalDetails)
{
    open(1, kCoachPageJobSettings);
    EXPECT_EQ(kCoachPageOverview, g_coachScreenPage);
    CoachScreenWidgets& ui = *g_coachUi;
    EXPECT_FALSE(ui.newsTab.mb_visible);
    EXPECT_FALSE(ui.settingsTab.mb_visible);
    EXPECT_EQ(160, ui.overviewTab.mi_x);
    EXPECT_EQ(432, ui.overviewTab.mi_w);
    EXPECT_EQ(592, ui.recordTab.mi_x);
    EXPECT_EQ(432, ui.recordTab.mi_w);
    EXPECT_FALSE(ui.resign.mb_visible);
    EXPECT_FALSE(ui.jobOffers.mb_visible);
    EXPECT_STREQ("Coach profile", ui.header.ms_caption);
    const CDrawList& list = g_coachDrawList;
    EXPECT_TRUE(hasText(list, "Sam Other"));
    EXPECT_TRUE(hasText(list, "Currently unemployed"));
    EXPECT_TRUE(hasText(list, "Date of Birth (Age)"));
    EXPECT_TRUE(hasText(list, "Apr 1970 (42)"));
    EXPECT_TRUE(hasText(list, "Borvia"));
    EXPECT_TRUE(hasText(list, "-"));  // no second nationality
    EXPECT_FALSE(ui.nationalitySpot.mb_disabled);
    EXPECT_GT(paint(m_window->mp_screen, g_coachDrawList, g_coachWidgets, "coach_overview"), 2000);
    // The nationality spot leads to the country screen.
    ui.nationalitySpot.mi_state = GUI_CLICKED;
    g_selectedCountry = -1;
    coachScreen_update();
    EXPECT_EQ(2, g_selectedCountry);
}

TEST_F(CoachScreensTest, UnemployedUserCoachMayOnlyGoOnHoliday)
{
    open(2, kCoachPageOverview);
    CoachScreenWidgets& ui = *g_coachUi;
    EXPECT_TRUE(hasText(g_coachDrawList, "Currently unemployed"));
    EXPECT_TRUE(hasText(g_coachDrawList, "Skill"));
    // The three spell labels in one column.
    std::vector<int> spellX;
    for (const CDrawTextItem& t : g_coachDrawList.texts())
        if (t.text == "Current time at club" || t.text == "Shortest time at club" || t.text == "Longest time at club")
            spellX.push_back(t.x);
    ASSERT_EQ(3u, spellX.size());
    EXPECT_EQ(spellX[0], spellX[1]);
    EXPECT_EQ(spellX[0], spellX[2]);
    EXPECT_TRUE(ui.resign.mb_disabled);
    EXPECT_FALSE(ui.holidaySeason.mb_disabled);
    EXPECT_TRUE(ui.newsTab.mb_visible);
    ui.settingsTab.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_EQ(kCoachPageJobSettings, g_coachScreenPage);
    EXPECT_STREQ("Job settings", ui.header.ms_caption);
    EXPECT_TRUE(hasText(g_coachDrawList, "You are currently unemployed"));
    EXPECT_EQ(0, visibleDuties());
    EXPECT_TRUE(ui.resign.mb_visible);
    EXPECT_TRUE(ui.holidayUntil.mb_visible);
    // The three buttons side by side along the bottom.
    const struct {
        const CButton* button;
        int x;
    } row[] = {{&ui.resign, 200}, {&ui.holidaySeason, 452}, {&ui.holidayUntil, 704}};
    for (const auto& b : row) {
        EXPECT_EQ(b.x, b.button->mi_x) << b.button->ms_caption;
        EXPECT_EQ(674, b.button->mi_y) << b.button->ms_caption;
        EXPECT_EQ(250, b.button->mi_w) << b.button->ms_caption;
        EXPECT_EQ(23, b.button->mi_h) << b.button->ms_caption;
    }

    // Going on holiday: the dialog asks, Yes starts the auto-simulation.
    ui.holidaySeason.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_TRUE(ui.dialog.mb_visible);
    EXPECT_EQ(1, ui.dialog.mb_modal);
    EXPECT_STREQ("Are you sure you want to go on holiday for the season?", ui.dialog.ms_caption);
    ui.yes.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_FALSE(ui.dialog.mb_visible);
    EXPECT_EQ(1, m_game.mb_autoSimulating);
    EXPECT_TRUE(popupPosted("You have gone on holiday for the season"));
    m_game.mb_autoSimulating = 0;

    // Each question stands whole on its title bar, left of the close area,
    // with its answers inside the dialog and the dialog on the screen.
    for (CButton* button : {&ui.holidayUntil, &ui.holidaySeason, &ui.resign}) {
        button->mb_disabled = 0;
        button->mi_state = GUI_CLICKED;
        coachScreen_update();
        ASSERT_TRUE(ui.dialog.mb_visible) << button->ms_caption;
        int w = 0;
        int h = 0;
        ASSERT_NE(nullptr, g_font18);
        TTF_SizeText(g_font18, ui.dialog.ms_caption, &w, &h);
        EXPECT_LE(ui.dialog.mi_x + 12 + w, ui.dialog.mi_x + ui.dialog.mi_w - 30) << ui.dialog.ms_caption;
        EXPECT_GE(ui.dialog.mi_x, 0);
        EXPECT_EQ(304, ui.dialog.mi_y);
        EXPECT_LE(ui.dialog.mi_x + ui.dialog.mi_w, 1024);
        for (const CButton* answer : {&ui.yes, &ui.no})
            EXPECT_LE(answer->mi_x + answer->mi_w, ui.dialog.mi_w) << ui.dialog.ms_caption;
        EXPECT_LT(ui.yes.mi_x + ui.yes.mi_w, ui.no.mi_x);
        ui.no.mi_state = GUI_CLICKED;
        coachScreen_update();
        EXPECT_FALSE(ui.dialog.mb_visible);
    }
    EXPECT_EQ(0, m_game.mb_autoSimulating);
}

// Once the tournament is over no day passes: both holidays are disabled, a
// click on either asks nothing, and no holiday is claimed or started.
TEST_F(CoachScreensTest, NoHolidayOnceTheTournamentIsOver)
{
    m_game.mi_gameMode = kGameModeTournamentCareer;
    m_game.mo_date.mi_day = 27;
    ASSERT_TRUE(careerHasEnded(m_game));
    g_popupMessages.clear();
    open(2, kCoachPageJobSettings);
    CoachScreenWidgets& ui = *g_coachUi;
    for (CButton* button : {&ui.holidaySeason, &ui.holidayUntil}) {
        EXPECT_TRUE(button->mb_visible);
        EXPECT_TRUE(button->mb_disabled);
        const int x = button->mi_x + button->mi_w / 2;
        const int y = button->mi_y + button->mi_h / 2;
        g_coachWidgets.handleMouse(x, y, 1, 0);
        coachScreen_update();
        g_coachWidgets.handleMouse(x, y, 0, 0);
        coachScreen_update();
        EXPECT_FALSE(ui.dialog.mb_visible) << button->ms_caption;
    }
    EXPECT_EQ(0, m_game.mb_autoSimulating);
    EXPECT_TRUE(g_popupMessages.empty());
    // The day before, the holiday until the next action is offered.
    m_game.mo_date.mi_day = 26;
    open(2, kCoachPageJobSettings);
    EXPECT_FALSE(g_coachUi->holidayUntil.mb_disabled);
    EXPECT_FALSE(g_coachUi->holidaySeason.mb_disabled);
}

TEST_F(CoachScreensTest, EmployedUserCoachRunsHisSidesDuties)
{
    employUser(-1, 3);
    open(2, kCoachPageJobSettings);
    CoachScreenWidgets& ui = *g_coachUi;
    EXPECT_FALSE(ui.resign.mb_disabled);
    EXPECT_TRUE(ui.holidaySeason.mb_disabled);
    EXPECT_FALSE(ui.holidayUntil.mb_disabled);
    EXPECT_EQ(18, visibleDuties());
    EXPECT_TRUE(ui.duties[4].mb_disabled);
    EXPECT_TRUE(ui.duties[5].mb_disabled);
    EXPECT_FALSE(ui.duties[3].mb_disabled);
    EXPECT_TRUE(hasText(g_coachDrawList, "Cestria"));
    EXPECT_TRUE(hasText(g_coachDrawList, "T20I"));
    EXPECT_TRUE(hasText(g_coachDrawList, "Cestria U19"));
    EXPECT_TRUE(hasText(g_coachDrawList, "Coach of Cestria"));
    EXPECT_GT(paint(m_window->mp_screen, g_coachDrawList, g_coachWidgets, "coach_job_settings"), 2000);
    // A choice goes into the coach's country entry for that side and duty.
    g_nextFixtureCheckedDay = 7;
    ui.duties[8].selectById(DUTY_DELEGATED);
    ui.duties[8].mi_mode = DROPDOWN_PICKED;
    coachScreen_update();
    EXPECT_EQ(DUTY_DELEGATED, db_coaches[0].mi_dutySettings[0][1][2]);
    EXPECT_EQ(DROPDOWN_CLOSED, ui.duties[8].mi_mode);
    EXPECT_EQ(-1, g_nextFixtureCheckedDay);

    // With managerial sackings stopped the coach cannot resign.
    m_game.mb_noSackings = 1;
    open(2, kCoachPageJobSettings);
    EXPECT_TRUE(g_coachUi->resign.mb_disabled);
}

TEST_F(CoachScreensTest, TwentyOverClubShowsOnlyItsTwentyOverDuty)
{
    employUser(1010, -1);
    open(2, kCoachPageJobSettings);
    CoachScreenWidgets& ui = *g_coachUi;
    EXPECT_FALSE(ui.duties[0].mb_visible);
    EXPECT_FALSE(ui.duties[1].mb_visible);
    EXPECT_TRUE(ui.duties[2].mb_visible);
    EXPECT_TRUE(ui.duties[3].mb_visible);
    // No affiliates: their rows stay hidden.
    EXPECT_EQ(4, visibleDuties());
    EXPECT_FALSE(hasText(g_coachDrawList, "List-A"));
    EXPECT_TRUE(hasText(g_coachDrawList, "T20"));
    // A club of class 1 with both affiliates shows every row.
    employUser(1001, -1);
    open(2, kCoachPageJobSettings);
    EXPECT_EQ(18, visibleDuties());
    EXPECT_TRUE(hasText(g_coachDrawList, "Ashford 2nd XI"));
}

TEST_F(CoachScreensTest, AchievementsScrollFromFourJobsAndElevenTrophies)
{
    CStaff& staff = db_staff[0];
    for (int k = 0; k < 3; ++k) {
        CStaffJob job;
        job.mi_side = k == 0 ? 1010 : 1001;
        job.mo_start.mi_day = 1;
        job.mo_start.mi_month = 4;
        job.mo_start.mi_year = 2000 + k;
        job.mc_results.mi_results[2][COACH_PLAYED] = 3;
        job.mc_results.mi_results[2][COACH_WON] = 2;
        // A long spell: three-figure counts beside the format labels.
        if (k == 2)
            for (int g = 0; g < 3; ++g)
                job.mc_results.mi_results[g][COACH_PLAYED] = 150;
        staff.mc_jobHistory.push_back(job);
    }
    open(1, kCoachPageAchievements);
    // "T20" and the other labels keep clear of their counts.
    EXPECT_EQ(std::vector<std::string>{}, crowdedTexts(g_coachDrawList));
    EXPECT_GT(paint(m_window->mp_screen, g_coachDrawList, g_coachWidgets, "coach_achievements"), 2000);
    EXPECT_FALSE(g_coachUi->jobBar.mb_visible);
    EXPECT_STREQ("Achievements", g_coachUi->header.ms_caption);
    EXPECT_TRUE(hasText(g_coachDrawList, "66.7"));
    EXPECT_TRUE(hasText(g_coachDrawList, "Win %"));
    // The job's start in the game's one date form.
    EXPECT_TRUE(hasText(g_coachDrawList, "01 Apr 2000"));
    // A club of class 3 shows only its twenty-over line; a class 1 club all three.
    int fcLines = 0;
    for (const CDrawTextItem& item : g_coachDrawList.texts())
        fcLines += item.text == "FC" ? 1 : 0;
    EXPECT_EQ(2, fcLines);
    // Ten trophies fill the cabinet: no bar yet.
    for (int k = 0; k < 10; ++k) {
        CStaffAchievement trophy;
        trophy.mi_side = 1001;
        trophy.mi_code = 2003;
        staff.mc_achievements.push_back(trophy);
    }
    open(1, kCoachPageAchievements);
    EXPECT_FALSE(g_coachUi->trophyBar.mb_visible);
    EXPECT_TRUE(g_coachUi->trophyBar.mb_disabled);
    staff.mc_jobHistory.push_back(staff.mc_jobHistory.back());
    staff.mc_achievements.push_back(staff.mc_achievements.back());
    open(1, kCoachPageAchievements);
    EXPECT_TRUE(g_coachUi->jobBar.mb_visible);
    EXPECT_EQ(1, g_coachUi->jobBar.mi_maximum);
    EXPECT_TRUE(g_coachUi->trophyBar.mb_visible);
    EXPECT_EQ(1, g_coachUi->trophyBar.mi_maximum);
    EXPECT_TRUE(hasText(g_coachDrawList, "with Ashford"));
}

// The game's one date form, measured in our font: the widest date of each
// month fits the date columns of the screens that show one (fixtures, the
// profile's Form tab, the search's date of birth, Record of Achievement,
// the club's players in and out), with a gap before the next column.
TEST_F(CoachScreensTest, DatesFitTheirColumnsInOurFont)
{
    CStaff& staff = db_staff[0];
    CStaffJob job;
    job.mi_side = 1001;
    job.mo_start.mi_day = 28;
    job.mo_start.mi_month = 5;
    job.mo_start.mi_year = 2008;
    job.mo_end = job.mo_start;
    job.mo_end.mi_month = 11;
    staff.mc_jobHistory.push_back(job);
    open(1, kCoachPageAchievements);
    int dates = 0;
    for (const CDrawTextItem& item : g_coachDrawList.texts()) {
        if (item.text != "28 May 2008" && item.text != "28 Nov 2008")
            continue;
        ++dates;
        EXPECT_LT(item.x + drawListTextWidth(item.font, item.text) + 4, item.x + 120) << item.text;
    }
    EXPECT_EQ(2, dates);

    // Column widths: fixtures 125, the Form tab's 106 (from 194 to the
    // match at 300), search 110, players in and out 120.
    const int narrowest = 106;
    char text[32];
    for (int month = 1; month <= 12; ++month) {
        ASSERT_TRUE(formatGameDate(text, sizeof text, 28, month, 2012));
        EXPECT_LT(drawListTextWidth(1, text) + 4, narrowest) << text;
    }
}

TEST_F(CoachScreensTest, OptionsAndResignationStick)
{
    employUser(-1, 3);
    open(2, kCoachPageJobSettings);
    CoachScreenWidgets* ui = g_coachUi;
    EXPECT_FALSE(ui->jobOffers.mb_checked);
    ui->jobOffers.mb_checked = 1;
    ui->jobOffers.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_EQ(0, db_coaches[0].mb_options[kCoachOptionReceiveJobOffers]);
    open(2, kCoachPageJobSettings);
    EXPECT_TRUE(g_coachUi->jobOffers.mb_checked);
    EXPECT_TRUE(g_coachUi->auctions.mb_checked);

    // No keeps everything; Yes resigns.
    ui = g_coachUi;
    ui->resign.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_STREQ("Are you sure you want to resign?", ui->dialog.ms_caption);
    ui->no.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_FALSE(ui->dialog.mb_visible);
    EXPECT_EQ(3, db_staff[1].mi_countryPost);

    // Refused while the side is playing.
    db_countries[2].mb_playingToday = 1;
    ui->resign.mi_state = GUI_CLICKED;
    coachScreen_update();
    ui->yes.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_TRUE(popupPosted("You can't resign midway through a game!"));
    EXPECT_EQ(3, db_staff[1].mi_countryPost);
    db_countries[2].mb_playingToday = 0;

    ui->resign.mi_state = GUI_CLICKED;
    coachScreen_update();
    ui->yes.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_TRUE(popupPosted("You have resigned from your position"));
    EXPECT_LT(db_staff[1].mi_countryPost, 1);
    // The duties go with the post: no drop-down is left under the notice.
    EXPECT_TRUE(hasText(g_coachDrawList, "You are currently unemployed"));
    EXPECT_EQ(0, visibleDuties());
    EXPECT_TRUE(ui->resign.mb_disabled);
    EXPECT_FALSE(ui->holidaySeason.mb_disabled);
    EXPECT_TRUE(ui->holidaySeason.mb_visible);
}

// A club coach cannot resign while his club is playing; once its match is
// over the resignation goes through and ends the club post only.
TEST_F(CoachScreensTest, AClubCoachCannotResignWhileHisClubPlays)
{
    employUser(1001, -1);
    const size_t club = static_cast<size_t>(getTeamIndex(1001));
    open(2, kCoachPageJobSettings);
    CoachScreenWidgets* ui = g_coachUi;
    g_popupMessages.clear();
    db_teams[club].mb_playingToday = 1;
    ui->resign.mi_state = GUI_CLICKED;
    coachScreen_update();
    ui->yes.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_TRUE(popupPosted("You can't resign midway through a game!"));
    EXPECT_FALSE(popupPosted("You have resigned from your position"));
    EXPECT_EQ(1001, db_staff[1].mi_club);

    db_teams[club].mb_playingToday = 0;
    g_popupMessages.clear();
    ui->resign.mi_state = GUI_CLICKED;
    coachScreen_update();
    ui->yes.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_TRUE(popupPosted("You have resigned from your position"));
    EXPECT_LT(db_staff[1].mi_club, 1);
}

// Any national post can be given up, the first country's included.
TEST_F(CoachScreensTest, ResigningANationalPost)
{
    for (int32_t country : {1, 4}) {
        employUser(-1, country);
        open(2, kCoachPageJobSettings);
        g_popupMessages.clear();
        g_coachUi->resign.mi_state = GUI_CLICKED;
        coachScreen_update();
        g_coachUi->yes.mi_state = GUI_CLICKED;
        coachScreen_update();
        EXPECT_TRUE(popupPosted("You have resigned from your position")) << country;
        EXPECT_LT(db_staff[1].mi_countryPost, 1) << country;
    }
}

// The duty grid of a national post with both junior sides: every
// drop-down's place, items and state, the labels beside them, and each
// drop-down loaded from and stored into its own side's and duty's entry.
TEST_F(CoachScreensTest, DutyGridOfANationalPostWithBothJuniorSides)
{
    employUser(-1, 3);
    CCoach& coach = db_coaches[0];
    // A value of its own (not the first item) for each side and duty.
    auto loaded = [](int side, int duty) { return duty == 4 ? 1 + (side + 1) % 3 : 1 + (side + duty) % 2; };
    for (int side = 0; side < 3; ++side)
        for (int duty = 0; duty < 6; ++duty)
            coach.mi_dutySettings[0][side][duty] = loaded(side, duty);
    open(2, kCoachPageJobSettings);
    CoachScreenWidgets& ui = *g_coachUi;
    const int rowY[6] = {190, 240, 320, 370, 450, 500};
    const std::vector<std::string> formats = {"Full control", "Basic without matches", "Delegate All"};
    const std::vector<std::string> contracts = {"Full Responsibility", "Just Transfers", "Just Contracts",
                                                "Delegate All"};
    const std::vector<std::string> news = {"Standard News", "All News", "Delegate All"};
    for (int i = 0; i < kDutyDropDowns; ++i) {
        const CDropDownListBox& list = ui.duties[i];
        const int duty = i % 6;
        EXPECT_EQ(285 + 280 * (i % 3), list.mi_x) << i;
        EXPECT_EQ(rowY[i / 3], list.mi_y) << i;
        EXPECT_EQ(162, list.mi_w) << i;
        EXPECT_TRUE(list.mb_visible) << i;
        EXPECT_EQ(duty >= 4, list.mb_disabled != 0) << i;
        const std::vector<std::string>& items = duty <= 3 ? formats : duty == 4 ? contracts : news;
        ASSERT_EQ(items.size(), list.mv_items.size()) << i;
        for (size_t k = 0; k < items.size(); ++k) {
            EXPECT_EQ(items[k], list.mv_items[k].ms_text) << i;
            EXPECT_EQ(static_cast<int>(k), list.mv_items[k].mi_id) << i;
        }
        EXPECT_EQ(loaded(i / 6, duty), list.getSelectedId()) << i;
    }

    const CDrawList& draw = g_coachDrawList;
    EXPECT_EQ("Manager Options", textAtOr(draw, 593, 604));
    EXPECT_EQ("Ignore job offers?", textAtOr(draw, 290, 640));
    EXPECT_EQ("Ignore auctions if not involved?", textAtOr(draw, 690, 640));
    // The options' heading large and centred, their labels small.
    EXPECT_EQ((std::vector<int>{9, ALIGN_CENTRE}),
              (std::vector<int>{textAt(draw, 593, 604)->font, textAt(draw, 593, 604)->alignment}));
    for (int x : {290, 690}) {
        EXPECT_EQ((std::vector<int>{1, ALIGN_LEFT}),
                  (std::vector<int>{textAt(draw, x, 640)->font, textAt(draw, x, 640)->alignment}))
            << x;
    }
    const struct {
        int nameY;
        const char* name;
        const char* first[3];
    } sides[] = {{160, "Cestria", {"Test", "ODI", "T20I"}},
                 {290, "Cestria A", {"FC", "List-A", "T20"}},
                 {420, "Cestria U19", {"FC", "List-A", "T20"}}};
    const int labelX[3] = {190, 480, 770};
    const char* second[3] = {"Other", "Con/Tra", "News"};
    for (const auto& side : sides) {
        EXPECT_EQ(side.name, textAtOr(draw, 593, side.nameY));
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(side.first[c], textAtOr(draw, labelX[c], side.nameY + 32)) << side.name;
            EXPECT_EQ(second[c], textAtOr(draw, labelX[c], side.nameY + 82)) << side.name;
        }
    }
    const struct {
        const CTickBox* box;
        int x;
    } boxes[] = {{&ui.jobOffers, 250}, {&ui.auctions, 650}};
    for (const auto& b : boxes) {
        EXPECT_TRUE(b.box->mb_visible);
        EXPECT_EQ(b.x, b.box->mi_x);
        EXPECT_EQ(640, b.box->mi_y);
        EXPECT_EQ(20, b.box->mi_w);
        EXPECT_EQ(20, b.box->mi_h);
    }

    // Each choice lands in the country entry of its side and duty only.
    std::vector<int> clubEntries;
    for (int side = 0; side < 3; ++side)
        for (int duty = 0; duty < 6; ++duty)
            clubEntries.push_back(coach.mi_dutySettings[1][side][duty]);
    for (int i = 0; i < kDutyDropDowns; ++i) {
        const int value = ui.duties[i].mv_items.back().mi_id;
        ui.duties[i].selectById(value);
        ui.duties[i].mi_mode = DROPDOWN_PICKED;
        coachScreen_update();
        EXPECT_EQ(value, coach.mi_dutySettings[0][i / 6][i % 6]) << i;
        EXPECT_EQ(DROPDOWN_CLOSED, ui.duties[i].mi_mode) << i;
    }
    for (int side = 0; side < 3; ++side)
        for (int duty = 0; duty < 6; ++duty)
            EXPECT_EQ(clubEntries[static_cast<size_t>(6 * side + duty)], coach.mi_dutySettings[1][side][duty])
                << side << duty;
}

// A club coach's duty rows: the club, then its second eleven, then its
// under-19 side, each row's drop-downs loaded from that side's own settings
// and a choice stored in that side's entry. A club with an under-19 side
// but no second eleven keeps the second row empty.
TEST_F(CoachScreensTest, ClubDutyRowsFollowTheSecondElevenAndTheUnderNineteenSide)
{
    addClub(1040, TEAM_KIND_SENIOR, -1, 1, "Elham");
    addClub(1041, TEAM_KIND_U19, 1040, 1, "Elham U19");
    const struct {
        int32_t club;
        const char* rows[3];  // nullptr: no side on that row
    } posts[] = {{1001, {"Ashford", "Ashford 2nd XI", "Ashford U19"}}, {1040, {"Elham", nullptr, "Elham U19"}}};
    // A value of its own (not the first item) for each level and duty.
    auto loaded = [](int level, int duty) { return duty == 4 ? 1 + (level + 1) % 3 : 1 + (level + duty) % 2; };
    const int nameY[3] = {160, 290, 420};
    for (const auto& post : posts) {
        SCOPED_TRACE(post.rows[0]);
        employUser(post.club, -1);
        CCoach& coach = db_coaches[0];
        for (int level = 0; level < 3; ++level)
            for (int duty = 0; duty < 6; ++duty)
                coach.mi_dutySettings[1][level][duty] = loaded(level, duty);
        open(2, kCoachPageJobSettings);
        CoachScreenWidgets& ui = *g_coachUi;
        for (int level = 0; level < 3; ++level) {
            const char* name = post.rows[level];
            EXPECT_EQ(name != nullptr, textAt(g_coachDrawList, 593, nameY[level]) != nullptr) << level;
            if (name) {
                EXPECT_EQ(name, textAtOr(g_coachDrawList, 593, nameY[level]));
            }
            for (int duty = 0; duty < 6; ++duty) {
                const CDropDownListBox& list = ui.duties[6 * level + duty];
                EXPECT_EQ(name != nullptr, list.mb_visible != 0) << level << " " << duty;
                if (name) {
                    EXPECT_EQ(loaded(level, duty), list.getSelectedId()) << level << " " << duty;
                }
            }
        }
        // The under-19 row's choice goes into the under-19 entry only.
        CDropDownListBox& u19News = ui.duties[17];
        u19News.selectById(0);
        u19News.mi_mode = DROPDOWN_PICKED;
        coachScreen_update();
        EXPECT_EQ(0, coach.mi_dutySettings[1][2][5]);
        EXPECT_EQ(loaded(1, 5), coach.mi_dutySettings[1][1][5]);
        employUser(-1, -1);
        for (CTeam& t : db_teams)
            t.mi_coach = -1;
    }
}

// Which drop-downs and labels each kind of post shows: a national post
// without junior sides (the first country's included), and clubs of every
// team class, the first-class formats only for classes 1 and 2.
TEST_F(CoachScreensTest, DutyRowsFollowThePostAndTheClubsClass)
{
    addClub(1020, TEAM_KIND_SENIOR, -1, 2, "Corley");
    addClub(1030, TEAM_KIND_SENIOR, -1, 4, "Dovey");
    const struct {
        int32_t club, country;
        const char* name;
        bool longFormats;
        int sides;  // senior, then 'A', then U19
        int settingsKind;
    } posts[] = {
        {-1, 1, "Aland", true, 1, 0},       {-1, 4, "Dunmark", true, 1, 0},
        {1001, -1, "Ashford", true, 3, 1},  {1020, -1, "Corley", true, 1, 1},
        {1010, -1, "Brenton", false, 1, 1}, {1030, -1, "Dovey", false, 1, 1},
    };
    for (const auto& post : posts) {
        employUser(post.club, post.country);
        for (auto& kind : db_coaches[0].mi_dutySettings)
            for (auto& side : kind)
                for (int& v : side)
                    v = 0;
        open(2, kCoachPageJobSettings);
        CoachScreenWidgets& ui = *g_coachUi;
        for (int i = 0; i < kDutyDropDowns; ++i) {
            const bool shown = i / 6 < post.sides && (i >= 2 || post.longFormats);
            EXPECT_EQ(shown, ui.duties[i].mb_visible != 0) << post.name << " drop-down " << i;
        }
        const CDrawList& draw = g_coachDrawList;
        EXPECT_EQ(post.name, textAtOr(draw, 593, 160));
        EXPECT_EQ(post.sides > 1, textAt(draw, 593, 290) != nullptr) << post.name;
        EXPECT_EQ(post.sides > 2, textAt(draw, 593, 420) != nullptr) << post.name;
        EXPECT_EQ(post.longFormats, textAt(draw, 190, 192) != nullptr) << post.name;
        EXPECT_EQ(post.longFormats, textAt(draw, 480, 192) != nullptr) << post.name;
        EXPECT_NE(nullptr, textAt(draw, 770, 192)) << post.name;
        EXPECT_EQ("Other", textAtOr(draw, 190, 242)) << post.name;
        EXPECT_FALSE(hasText(draw, "You are currently unemployed")) << post.name;
        // A choice goes into the entry of the post's kind.
        ui.duties[3].selectById(2);
        ui.duties[3].mi_mode = DROPDOWN_PICKED;
        coachScreen_update();
        EXPECT_EQ(2, db_coaches[0].mi_dutySettings[post.settingsKind][0][3]) << post.name;
        EXPECT_EQ(0, db_coaches[0].mi_dutySettings[1 - post.settingsKind][0][3]) << post.name;
        employUser(-1, -1);
        for (CCountry& c : db_countries)
            c.mi_coach = -1;
        for (CTeam& t : db_teams)
            t.mi_coach = -1;
    }
}

// The overview of a staff member who is not a career coach, and of a
// career coach: every label and value in its place, the career totals by
// format and result, and the spells in post.
TEST_F(CoachScreensTest, OverviewRowsInTheirPlaces)
{
    CStaff& other = db_staff[0];
    other.mi_birthDay = 7;
    other.mi_staffExtra = 4;
    other.mi_club = 1001;
    other.mi_countryPost = 3;
    // Counters by format g and counter c: 100g + 10c + 1, each one its own.
    for (int g = 0; g < 3; ++g)
        for (int c = 0; c < 6; ++c)
            other.mc_career.mi_results[g][c] = 100 * g + 10 * c + 1;
    other.mc_career.mi_currentSpell = 1;
    other.mc_career.mi_shortestSpell = 1;
    other.mc_career.mi_shortestSide = 1;
    other.mc_career.mi_longestSpell = 12;
    other.mc_career.mi_longestSide = 1001;
    open(1, kCoachPageOverview);
    const CDrawList& draw = g_coachDrawList;
    char born[32];
    formatBirthDate(born, sizeof born, 7, 4, 1970);
    const struct {
        int y;
        const char* label;
        std::string value;
    } rows[] = {{180, "First Name", "Sam"},
                {200, "Second Name", "Other"},
                {220, "Date of Birth (Age)", std::string(born) + " (42)"},
                {240, "Nationality", "Borvia"},
                {260, "Other Nationality", "Dunmark"},
                {280, "Club", "Ashford"},
                {300, "Country", "Cestria"},
                {480, "Current time at club", "1 day"},
                {500, "Shortest time at club", "1 day (Aland)"},
                {520, "Longest time at club", "12 days (Ashford)"}};
    EXPECT_EQ("Personal", textAtOr(draw, 230, 149));
    for (const auto& row : rows) {
        EXPECT_EQ(row.label, textAtOr(draw, 230, row.y));
        EXPECT_EQ(row.value, textAtOr(draw, 400, row.y)) << row.label;
    }
    EXPECT_EQ("Skill", textAtOr(draw, 630, 220));
    EXPECT_EQ(other.getSkillWord(), textAtOr(draw, 800, 220));
    EXPECT_EQ("Reputation", textAtOr(draw, 630, 240));
    EXPECT_EQ(other.getReputationWord(), textAtOr(draw, 800, 240));
    EXPECT_EQ("Coach of Ashford", textAtOr(draw, 512, 53));
    // Every label and value left-aligned in white; the whole page body in
    // the small font, the name and the post above it in their own.
    for (const auto& row : rows)
        for (int x : {230, 400}) {
            const CDrawTextItem* item = textAt(draw, x, row.y);
            ASSERT_NE(nullptr, item) << row.label << " " << x;
            EXPECT_EQ(ALIGN_LEFT, item->alignment) << item->text;
            EXPECT_EQ(2, item->colour) << item->text;
        }
    for (const CDrawTextItem& item : draw.texts())
        if (item.y >= 149) {
            EXPECT_EQ(1, item.font) << item.text << " at " << item.x << "," << item.y;
        }
    ASSERT_NE(nullptr, textAt(draw, 512, 15));
    EXPECT_EQ(2, textAt(draw, 512, 15)->font);
    EXPECT_EQ(6, textAt(draw, 512, 53)->font);
    EXPECT_EQ(ALIGN_CENTRE, textAt(draw, 512, 53)->alignment);
    // A club's coach shows no country logo.
    EXPECT_TRUE(draw.frontSprites().empty());
    // The page's two framed panels.
    std::vector<std::vector<int>> panels;
    for (const CDrawRectItem& r : draw.shapes())
        if (r.isPanel == 1)
            panels.push_back({r.x1, r.y1, r.x2, r.y2});
    EXPECT_EQ((std::vector<std::vector<int>>{{167, 150, 1019, 588}, {167, 590, 1019, 715}}), panels);

    const char* headings[3] = {"First Class Record", "Limited Overs Record", "T20 Record"};
    const int labelX[3] = {230, 500, 730};
    const int numberX[3] = {400, 670, 900};
    const char* labels[6] = {"Played", "Won", "Drawn", "Tied", "Lost", "No Result"};
    const int counters[6] = {COACH_PLAYED, COACH_WON, COACH_DRAWN, COACH_TIED, COACH_LOST, COACH_NO_RESULT};
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(headings[g], textAtOr(draw, labelX[g], 338));
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(labels[r], textAtOr(draw, labelX[g], 360 + 20 * r));
            const CDrawTextItem* number = textAt(draw, numberX[g], 360 + 20 * r);
            ASSERT_NE(nullptr, number) << headings[g] << " " << labels[r];
            EXPECT_EQ(std::to_string(100 * g + 10 * counters[r] + 1), number->text) << headings[g] << " " << labels[r];
            EXPECT_EQ(ALIGN_RIGHT, number->alignment);
        }
    }

    // Spells: none shorter yet, none longest yet, several days in post.
    other.mc_career.mi_currentSpell = 2;
    other.mc_career.mi_shortestSide = 0;
    other.mc_career.mi_longestSide = 0;
    other.mi_staffExtra = 0;
    coachScreen_draw();
    EXPECT_EQ("2 days", textAtOr(draw, 400, 480));
    EXPECT_EQ("-", textAtOr(draw, 400, 500));
    EXPECT_EQ("-", textAtOr(draw, 400, 520));
    EXPECT_EQ("-", textAtOr(draw, 400, 260));
    // The first club id names a club.
    addClub(1000, TEAM_KIND_SENIOR, -1, 1, "Millbrook");
    other.mc_career.mi_longestSide = 1000;
    other.mc_career.mi_longestSpell = 30;
    coachScreen_draw();
    EXPECT_EQ("30 days (Millbrook)", textAtOr(draw, 400, 520));

    // A career coach: skill, reputation and his club's job security in the
    // personal column; only the club and country spots lead anywhere.
    employUser(1001, -1);
    db_teams[0].mf_jobSecurity = 90.0f;
    open(2, kCoachPageOverview);
    const struct {
        int y;
        const char* label;
        std::string value;
    } career[] = {{220, "Skill", db_staff[1].getSkillWord()},
                  {240, "Reputation", db_staff[1].getReputationWord()},
                  {260, "Security", db_teams[0].getJobSecurityWord()},
                  {280, "Club", "Ashford"},
                  {300, "Country", "-"}};
    for (const auto& row : career) {
        EXPECT_EQ(row.label, textAtOr(draw, 230, row.y));
        EXPECT_EQ(row.value, textAtOr(draw, 400, row.y)) << row.label;
    }
    EXPECT_EQ(nullptr, textAt(draw, 630, 220));
    CoachScreenWidgets& ui = *g_coachUi;
    const struct {
        const CHighlightedSpot* spot;
        int y;
        bool enabled;
    } spots[] = {{&ui.nationalitySpot, 240, false},
                 {&ui.otherNationalitySpot, 260, false},
                 {&ui.clubSpot, 280, true},
                 {&ui.countrySpot, 300, true}};
    for (const auto& s : spots) {
        EXPECT_TRUE(s.spot->mb_visible) << s.y;
        EXPECT_EQ(s.enabled, s.spot->mb_disabled == 0) << s.y;
        EXPECT_EQ(400, s.spot->mi_x);
        EXPECT_EQ(s.y, s.spot->mi_y);
        EXPECT_EQ(200, s.spot->mi_w);
        EXPECT_EQ(19, s.spot->mi_h);
    }
    // The club spot opens his club; the country spot without a post stays.
    g_selectedTeam = -1;
    g_selectedCountry = -1;
    ui.countrySpot.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_EQ(-1, g_selectedCountry);
    ui.clubSpot.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_EQ(1001, g_selectedTeam);

    // The national coach of the first country: that side's job security.
    employUser(-1, 1);
    db_countries[0].mf_jobSecurity = 20.0f;
    db_teams[0].mf_jobSecurity = 90.0f;
    ASSERT_NE(db_countries[0].getJobSecurityWord(), db_teams[0].getJobSecurityWord());
    open(2, kCoachPageOverview);
    EXPECT_EQ(db_countries[0].getJobSecurityWord(), textAtOr(draw, 400, 260));
    for (const CDrawTextItem& item : draw.texts())
        if (item.y >= 149) {
            EXPECT_EQ(1, item.font) << item.text << " at " << item.x << "," << item.y;
        }
    // His country's logo in the top right corner.
    CSprite* logo = spriteAt(getTeamLogoSprite(1, 0));
    ASSERT_TRUE(logo && !logo->empty());
    ASSERT_EQ(1u, draw.frontSprites().size());
    EXPECT_EQ(logo, draw.frontSprites()[0].sprite);
    EXPECT_EQ(932, draw.frontSprites()[0].x);
    EXPECT_EQ(23, draw.frontSprites()[0].y);
    EXPECT_EQ("Coach of Aland", textAtOr(draw, 512, 53));
    EXPECT_EQ(6, textAt(draw, 512, 53)->font);
    EXPECT_EQ("Aland", textAtOr(draw, 400, 300));
    EXPECT_EQ("-", textAtOr(draw, 400, 280));
    // The first country's post leads to that country.
    g_selectedCountry = -1;
    g_coachUi->countrySpot.mi_state = GUI_CLICKED;
    coachScreen_update();
    EXPECT_EQ(1, g_selectedCountry);
}

// A job's lines: the counts under M, W, L, D and T in that order, the win
// rate only for a format with matches, no leaving date while in post; the
// trophy rows by kind.
TEST_F(CoachScreensTest, JobAndTrophyRowsInTheirColumns)
{
    CSeason season;
    season.mi_id = 7;
    copyFieldText(season.ms_name, "2011");
    db_seasons.push_back(season);
    CStaff& staff = db_staff[0];
    CStaffJob job;
    job.mi_side = 3;  // a national side: every format
    job.mo_start.mi_day = 2;
    job.mo_start.mi_month = 3;
    job.mo_start.mi_year = 2009;
    int32_t* odi = job.mc_results.mi_results[1];
    odi[COACH_PLAYED] = 9;
    odi[COACH_WON] = 4;
    odi[COACH_LOST] = 3;
    odi[COACH_DRAWN] = 2;
    odi[COACH_TIED] = 1;
    staff.mc_jobHistory.push_back(job);
    for (int k = 0; k < 4; ++k) {
        CStaffAchievement trophy;
        trophy.mi_side = 3;
        trophy.mi_code = k < 2 ? 1999 : 2000 + k;
        trophy.mb_won = k == 0 ? 1 : 0;
        trophy.mo_date.mi_season = 7;
        staff.mc_achievements.push_back(trophy);
    }
    // The first club id names a club.
    addClub(1000, TEAM_KIND_SENIOR, -1, 1, "Millbrook");
    CStaffAchievement clubTrophy = staff.mc_achievements.back();
    clubTrophy.mi_side = 1000;
    staff.mc_achievements.push_back(clubTrophy);
    open(1, kCoachPageAchievements);
    const CDrawList& draw = g_coachDrawList;
    EXPECT_EQ("Individual Job Record", textAtOr(draw, 200, 160));
    const struct {
        int x;
        const char* text;
    } headings[] = {{200, "Joined"}, {320, "Left"}, {440, "Team/Country"}, {690, "M"}, {730, "W"},
                    {770, "L"},      {810, "D"},    {850, "T"},            {930, "Win %"}};
    for (const auto& h : headings)
        EXPECT_EQ(h.text, textAtOr(draw, h.x, 180));
    EXPECT_EQ("02 Mar 2009", textAtOr(draw, 200, 200));
    EXPECT_EQ(nullptr, textAt(draw, 320, 200));
    EXPECT_EQ("Cestria", textAtOr(draw, 440, 200));
    const int columnX[5] = {690, 730, 770, 810, 850};
    const char* lines[3] = {"FC", "LA", "T20"};
    const char* oneDay[5] = {"9", "4", "3", "2", "1"};
    for (int g = 0; g < 3; ++g) {
        const int y = 200 + 20 * g;
        EXPECT_EQ(lines[g], textAtOr(draw, 620, y));
        for (int v = 0; v < 5; ++v)
            EXPECT_EQ(g == 1 ? oneDay[v] : "0", textAtOr(draw, columnX[v], y)) << lines[g] << v;
        EXPECT_EQ(g == 1 ? "44.4" : "<none>", textAtOr(draw, 930, y)) << lines[g];
    }
    // Left: the date appears once he has gone.
    staff.mc_jobHistory[0].mo_end = staff.mc_jobHistory[0].mo_start;
    staff.mc_jobHistory[0].mo_end.mi_year = 2010;
    coachScreen_draw();
    EXPECT_EQ("02 Mar 2010", textAtOr(draw, 320, 200));

    EXPECT_EQ("Trophy Cabinet", textAtOr(draw, 230, 400));
    EXPECT_EQ("Season", textAtOr(draw, 230, 420));
    EXPECT_EQ("Competition", textAtOr(draw, 380, 420));
    EXPECT_EQ("Team/Country", textAtOr(draw, 730, 420));
    const char* seasons[4] = {"2011 Winners", "2011 Runners Up", "2011", "2011"};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(seasons[r], textAtOr(draw, 230, 440 + 20 * r)) << r;
        const CDrawTextItem* with = textAt(draw, 730, 440 + 20 * r);
        ASSERT_NE(nullptr, with) << r;
        EXPECT_EQ("with Cestria", with->text);
        EXPECT_EQ(7, with->colour);
    }
    EXPECT_EQ("Test series win over Borvia", textAtOr(draw, 380, 480));
    EXPECT_EQ("Test series win over Cestria", textAtOr(draw, 380, 500));
    EXPECT_EQ("with Millbrook", textAtOr(draw, 730, 520));
}

class JobMarketScreenTest : public CoachScreensTest {
protected:
    void posts(int count)
    {
        jobMarketScreen_leave();
        db_teams.clear();
        for (int k = 0; k < count; ++k) {
            CTeam t;
            t.mi_id = 1100 + k;
            t.mi_kind = TEAM_KIND_SENIOR;
            t.mi_country = 1;
            t.mf_jobSecurity = 1.0f + static_cast<float>(k);
            snprintf(t.ms_name, sizeof t.ms_name, "Club %d", k + 1);
            db_teams.push_back(t);
        }
        g_teamCount = count;
        for (CCountry& c : db_countries)
            c.mf_jobSecurity = 95.0f;
        g_jobMarketPage = kJobMarketPageJobs;
        jobMarketScreen_enter();
    }
};

TEST_F(JobMarketScreenTest, ScrollBarFollowsTwentyFourTwentyFiveAndTwentySixPosts)
{
    posts(24);
    EXPECT_FALSE(g_jobMarketUi->scrollBar.mb_visible);
    EXPECT_TRUE(g_jobMarketUi->rows[23].mb_visible);
    EXPECT_FALSE(g_jobMarketUi->rows[24].mb_visible);
    EXPECT_TRUE(g_jobMarketUi->rows[24].mb_disabled);

    posts(25);
    CScrollBar* bar = &g_jobMarketUi->scrollBar;
    EXPECT_TRUE(bar->mb_visible);
    EXPECT_EQ(0, bar->mi_maximum);
    EXPECT_FALSE(g_jobMarketUi->rows[24].mb_disabled);
    g_window->mi_wheel = -1;
    jobMarketScreen_update();
    EXPECT_EQ(0, bar->mi_value);

    posts(26);
    bar = &g_jobMarketUi->scrollBar;
    EXPECT_EQ(1, bar->mi_maximum);
    jobMarketScreen_update();
    jobMarketScreen_update();
    g_window->mi_wheel = 0;
    EXPECT_EQ(1, bar->mi_value);
    EXPECT_FALSE(hasText(g_jobMarketDrawList, "Club 1"));
    EXPECT_TRUE(hasText(g_jobMarketDrawList, "Club 2"));
    EXPECT_TRUE(hasText(g_jobMarketDrawList, "Club 26"));
    // Each row on its box, from two pixels above the row's text.
    int boxes = 0;
    for (const CDrawRectItem& r : g_jobMarketDrawList.shapes())
        for (int row = 0; row < 25; ++row)
            boxes += r.x1 == 228 && r.y1 == 185 + 20 * row - 2 && r.x2 == 968 && r.y2 == 185 + 20 * row + 17;
    EXPECT_EQ(25, boxes);
    EXPECT_GT(paint(m_window->mp_screen, g_jobMarketDrawList, g_jobMarketWidgets, "job_market"), 2000);
    EXPECT_TRUE(hasText(g_jobMarketDrawList, "Very insecure") || hasText(g_jobMarketDrawList, "-"));
    // A club row opens the club screen on that club.
    g_jobMarketUi->rows[0].mi_state = GUI_CLICKED;
    jobMarketScreen_update();
    EXPECT_EQ(1101, g_selectedTeam);
}

TEST_F(JobMarketScreenTest, PagesListPostsOrEveryCoach)
{
    posts(0);
    db_countries[1].mf_jobSecurity = 84.9f;
    db_countries[2].mf_jobSecurity = 85.0f;
    jobMarketScreen_leave();
    jobMarketScreen_enter();
    EXPECT_TRUE(hasText(g_jobMarketDrawList, "Borvia"));
    EXPECT_TRUE(hasText(g_jobMarketDrawList, "Insecure"));
    EXPECT_FALSE(hasText(g_jobMarketDrawList, "Cestria"));
    g_jobMarketUi->rows[0].mi_state = GUI_CLICKED;
    jobMarketScreen_update();
    EXPECT_EQ(2, g_selectedCountry);

    db_countries[1].mf_jobSecurity = 95.0f;
    jobMarketScreen_leave();
    jobMarketScreen_enter();
    EXPECT_TRUE(hasText(g_jobMarketDrawList, "No jobs are currently available or insecure."));
    EXPECT_EQ("No jobs are currently available or insecure.", textAtOr(g_jobMarketDrawList, 230, 185));
    int noticeBoxes = 0;
    for (const CDrawRectItem& r : g_jobMarketDrawList.shapes())
        noticeBoxes += r.isPanel == 1 && r.x1 == 228 && r.y1 == 183 && r.x2 == 968 && r.y2 == 207;
    EXPECT_EQ(1, noticeBoxes);
    // The notice in the headings' font, on its row box.
    int headingFont = -1;
    int noticeFont = -2;
    for (const CDrawTextItem& t : g_jobMarketDrawList.texts()) {
        if (t.text == "Team")
            headingFont = t.font;
        if (t.text == "No jobs are currently available or insecure.")
            noticeFont = t.font;
    }
    EXPECT_EQ(headingFont, noticeFont);
    EXPECT_TRUE(g_jobMarketUi->rows[0].mb_disabled);

    g_jobMarketUi->coachesTab.mi_state = GUI_CLICKED;
    jobMarketScreen_update();
    EXPECT_EQ(kJobMarketPageCoaches, g_jobMarketPage);
    EXPECT_STREQ("Coach Performance", g_jobMarketUi->header.ms_caption);
    EXPECT_TRUE(hasText(g_jobMarketDrawList, "Sam Other"));
    EXPECT_TRUE(hasText(g_jobMarketDrawList, "Pat Coach"));
    // A career coach's row is in yellow, like the user's own.
    for (const CDrawTextItem& item : g_jobMarketDrawList.texts()) {
        if (item.text == "Pat Coach" && item.x == 230) {
            EXPECT_EQ(7, item.colour);
        }
        if (item.text == "Sam Other") {
            EXPECT_EQ(2, item.colour);
        }
    }
    g_jobMarketPage = kJobMarketPageJobs;
}

// The job market's widgets in their places, each page's headings, and the
// columns of a club's, a country's and a coach's row.
TEST_F(JobMarketScreenTest, WidgetsHeadingsAndRowColumns)
{
    posts(1);
    db_teams[0].mi_country = 3;
    db_countries[1].mf_jobSecurity = 10.0f;
    jobMarketScreen_leave();
    jobMarketScreen_enter();
    JobMarketWidgets& ui = *g_jobMarketUi;
    const struct {
        const CGUIObject* widget;
        int x, y, w, h;
        const char* caption;
    } widgets[] = {{&ui.header, 160, 125, 864, 25, "Job Market"},
                   {&ui.profile, 382, 51, 260, 20, nullptr},
                   {&ui.jobsTab, 220, 81, 150, 33, "Available Jobs"},
                   {&ui.coachesTab, 370, 81, 150, 33, "Coach Performance"},
                   {&ui.scrollBar, 978, 160, 18, 530, nullptr}};
    for (const auto& w : widgets) {
        EXPECT_EQ((std::vector<int>{w.x, w.y, w.w, w.h}),
                  (std::vector<int>{w.widget->mi_x, w.widget->mi_y, w.widget->mi_w, w.widget->mi_h}));
        if (w.caption) {
            EXPECT_STREQ(w.caption, w.widget->ms_caption);
        }
    }
    EXPECT_STREQ("Visit profile page", ui.profile.ms_hint);
    for (int r = 0; r < kJobMarketRows; ++r) {
        EXPECT_EQ((std::vector<int>{228, 183 + 20 * r, 740, 18}),
                  (std::vector<int>{ui.rows[r].mi_x, ui.rows[r].mi_y, ui.rows[r].mi_w, ui.rows[r].mi_h}))
            << r;
        EXPECT_EQ(r < 2, ui.rows[r].mb_visible != 0) << r;
    }
    const CDrawList& l = g_jobMarketDrawList;
    EXPECT_EQ("Job Market", textAtOr(l, 512, 15));
    EXPECT_EQ("Pat Coach", textAtOr(l, 512, 53));
    const char* jobHeads[3] = {"Team", "Country", "Status"};
    const int columns[3] = {230, 500, 750};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(jobHeads[c], textAtOr(l, columns[c], 160));
    int rules = 0;
    for (const CDrawRectItem& r : l.shapes())
        rules += r.x1 == 210 && r.y1 == 180 && r.x2 == 980 && r.y2 == 182;
    EXPECT_EQ(1, rules);
    // The least secure first: the club (1.0), then Borvia (10.0).
    const std::string club[3] = {"Club 1", "Cestria", db_teams[0].getJobSecurityWord()};
    const std::string country[3] = {"Borvia", "-", db_countries[1].getJobSecurityWord()};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(club[c], textAtOr(l, columns[c], 185)) << c;
        EXPECT_EQ(country[c], textAtOr(l, columns[c], 205)) << c;
    }
    EXPECT_EQ(7, textAt(l, 750, 185)->colour);
    EXPECT_EQ(2, textAt(l, 500, 185)->colour);
    // The headings in one font, and each row in one font.
    for (int y : {160, 185, 205})
        for (int x : columns)
            EXPECT_EQ(textAt(l, 230, y)->font, textAt(l, x, y)->font) << x << "," << y;
    int panels = 0;
    for (const CDrawRectItem& r : l.shapes())
        panels += r.isPanel == 1 && r.x1 == 167 && r.y1 == 150 && r.x2 == 1019 && r.y2 == 715;
    EXPECT_EQ(1, panels);
    // The date and clock in the corner once the screen has set its flag.
    EXPECT_EQ(1, m_application->mb_showDate);
    EXPECT_EQ(std::string(m_game.mo_date.toText()), textAtOr(l, 13, 14));
    m_application->mb_showDate = 0;
    jobMarketScreen_draw();
    EXPECT_EQ("<none>", textAtOr(l, 13, 14));
    m_application->mb_showDate = 1;
    // A country's row opens the country, a club's the club.
    g_selectedCountry = -1;
    ui.rows[1].mi_state = GUI_CLICKED;
    jobMarketScreen_update();
    EXPECT_EQ(2, g_selectedCountry);

    // The coaches' page: name, post and reputation.
    g_jobMarketUi->coachesTab.mi_state = GUI_CLICKED;
    jobMarketScreen_update();
    const char* coachHeads[3] = {"Coach", "Job", "Reputation"};
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(coachHeads[c], textAtOr(l, columns[c], 160));
    EXPECT_EQ("Coach Performance", textAtOr(l, 512, 15));
    db_staff[0].mi_club = 1100;
    db_staff[1].mi_countryPost = 3;
    jobMarketScreen_draw();
    for (int r = 0; r < 2; ++r) {
        const std::string name = textAtOr(l, 230, 185 + 20 * r);
        const CStaff& staff = db_staff[name == "Sam Other" ? 0 : 1];
        EXPECT_EQ(staff.mi_id == 1 ? "Club 1" : "Cestria", textAtOr(l, 500, 185 + 20 * r)) << name;
        EXPECT_EQ(staff.getReputationWord(), textAtOr(l, 750, 185 + 20 * r)) << name;
        EXPECT_EQ(7, textAt(l, 750, 185 + 20 * r)->colour) << name;
    }
    for (int y : {185, 205})
        for (int x : columns)
            EXPECT_EQ(textAt(l, 230, y)->font, textAt(l, x, y)->font) << x << "," << y;
    db_staff[0].mi_club = -1;
    jobMarketScreen_draw();
    const int other = textAtOr(l, 230, 185) == "Sam Other" ? 185 : 205;
    EXPECT_EQ("-", textAtOr(l, 500, other));
    // A coach's row opens his profile; so does the spot over the name.
    g_selectedStaff = -1;
    g_jobMarketUi->rows[(other - 185) / 20].mi_state = GUI_CLICKED;
    jobMarketScreen_update();
    EXPECT_EQ(1, g_selectedStaff);
    g_jobMarketUi->profile.mi_state = GUI_CLICKED;
    jobMarketScreen_update();
    EXPECT_EQ(2, g_selectedStaff);
    g_jobMarketPage = kJobMarketPageJobs;
}

} // namespace

// Every widget of the coach screen where the screen makes it, with its
// caption and tool tip, for a career coach and for other staff; the widget
// block's order; the answers of the dialog about its middle.
TEST_F(CoachScreensTest, EveryWidgetInItsPlaceAndTheBlocksOrder)
{
    open(2, kCoachPageOverview);
    CoachScreenWidgets& ui = *g_coachUi;
    struct Place {
        const CGUIObject* widget;
        int x, y, w, h;
        const char* caption;
        const char* hint;
    };
    const Place places[] = {
        {&ui.newsTab, 160, 81, 216, 33, "News", "View news"},
        {&ui.overviewTab, 376, 81, 216, 33, "Overview", "View staff profile"},
        {&ui.settingsTab, 592, 81, 216, 33, "Job Settings", "Change job settings"},
        {&ui.recordTab, 808, 81, 216, 33, "Record of Achievement", "View achievements"},
        {&ui.header, 160, 125, 864, 25, nullptr, nullptr},
        {&ui.resign, 200, 674, 250, 23, "Resign from job", nullptr},
        {&ui.holidaySeason, 452, 674, 250, 23, "Go on holiday for rest of season", nullptr},
        {&ui.holidayUntil, 704, 674, 250, 23, "Go on holiday until next action/match", nullptr},
        {&ui.nationalitySpot, 400, 240, 200, 19, nullptr, "Visit country page"},
        {&ui.otherNationalitySpot, 400, 260, 200, 19, nullptr, nullptr},
        {&ui.clubSpot, 400, 280, 200, 19, nullptr, "Visit team page"},
        {&ui.countrySpot, 400, 300, 200, 19, nullptr, nullptr},
        {&ui.auctions, 650, 640, 20, 20, nullptr, nullptr},
        {&ui.jobOffers, 250, 640, 20, 20, nullptr, nullptr},
        {&ui.dialog, 242, 304, 540, 160, "Are you sure you want to?", nullptr},
        {&ui.yes, 120, 90, 100, 20, "Yes", nullptr},
        {&ui.no, 320, 90, 100, 20, "No", nullptr},
        {&ui.jobBar, 990, 200, 18, 200, nullptr, nullptr},
        {&ui.trophyBar, 990, 440, 18, 200, nullptr, nullptr},
    };
    auto check = [](const Place& p) {
        SCOPED_TRACE(p.caption ? p.caption : p.hint ? p.hint : "");
        EXPECT_EQ((std::vector<int>{p.x, p.y, p.w, p.h}),
                  (std::vector<int>{p.widget->mi_x, p.widget->mi_y, p.widget->mi_w, p.widget->mi_h}));
        if (p.caption) {
            EXPECT_STREQ(p.caption, p.widget->ms_caption);
        }
        if (p.hint) {
            EXPECT_STREQ(p.hint, p.widget->ms_hint);
        }
    };
    for (const Place& p : places)
        check(p);
    EXPECT_FALSE(ui.dialog.mb_visible);
    EXPECT_EQ(0, ui.jobBar.mb_horizontal);
    EXPECT_EQ(0, ui.trophyBar.mb_horizontal);

    // The block: the drop-downs, the dialog, the options, the buttons, the
    // spots, the tabs, the bars and the header.
    std::vector<const CGUIObject*> order;
    for (const CDropDownListBox& list : ui.duties)
        order.push_back(&list);
    for (const CGUIObject* w : std::initializer_list<const CGUIObject*>{
             &ui.dialog, &ui.auctions, &ui.jobOffers, &ui.resign, &ui.holidaySeason, &ui.newsTab, &ui.holidayUntil,
             &ui.nationalitySpot, &ui.otherNationalitySpot, &ui.clubSpot, &ui.countrySpot, &ui.overviewTab,
             &ui.recordTab, &ui.settingsTab, &ui.jobBar, &ui.trophyBar, &ui.header})
        order.push_back(w);
    EXPECT_EQ(order, std::vector<const CGUIObject*>(g_coachWidgets.mvp_widgets.begin(),
                                                    g_coachWidgets.mvp_widgets.end()));

    // Each question: the dialog about the screen's middle, Yes 150 pixels
    // left of its middle, No 50 right of it.
    for (CButton* button : {&ui.resign, &ui.holidaySeason, &ui.holidayUntil}) {
        button->mb_disabled = 0;
        button->mi_state = GUI_CLICKED;
        coachScreen_update();
        ASSERT_TRUE(ui.dialog.mb_visible) << button->ms_caption;
        const int width = ui.dialog.mi_w;
        EXPECT_GE(width, 540);
        EXPECT_EQ(512 - width / 2, ui.dialog.mi_x) << button->ms_caption;
        EXPECT_EQ(160, ui.dialog.mi_h);
        check({&ui.yes, width / 2 - 150, 90, 100, 20, "Yes", nullptr});
        check({&ui.no, width / 2 + 50, 90, 100, 20, "No", nullptr});
        ui.no.mi_state = GUI_CLICKED;
        coachScreen_update();
        EXPECT_FALSE(ui.dialog.mb_visible);
        EXPECT_EQ(0, ui.dialog.mb_modal);
    }

    // Other staff: two wide tabs.
    open(1, kCoachPageOverview);
    CoachScreenWidgets& other = *g_coachUi;
    check({&other.overviewTab, 160, 81, 432, 33, "Overview", "View staff profile"});
    check({&other.recordTab, 592, 81, 432, 33, "Record of Achievement", "View achievements"});
}

// The job market shows the date and the clock in the corner; its panel,
// and the fonts and colours of its titles, heads and rows.
TEST_F(JobMarketScreenTest, DateClockPanelAndFonts)
{
    posts(3);
    ASSERT_EQ(1, m_application->mb_showDate);
    const CDrawList& l = g_jobMarketDrawList;
    EXPECT_EQ(std::string(m_game.mo_date.toText()), textAtOr(l, 13, 14));
    EXPECT_EQ(std::string(m_game.mo_date.timeText()), textAtOr(l, 13, 34));
    int panels = 0;
    for (const CDrawRectItem& r : l.shapes())
        panels += r.isPanel == 1 && r.x1 == 167 && r.y1 == 150 && r.x2 == 1019 && r.y2 == 715;
    EXPECT_EQ(1, panels);
    const struct {
        int x, y, font, colour;
    } items[] = {{512, 15, 2, 2}, {512, 53, 6, 2}, {230, 160, 1, -1}, {500, 160, 1, -1}, {750, 160, 1, -1},
                 {230, 185, 1, 2}, {500, 185, 1, 2}, {750, 185, 1, 7}};
    for (const auto& item : items) {
        const CDrawTextItem* t = textAt(l, item.x, item.y);
        ASSERT_NE(nullptr, t) << item.x << "," << item.y;
        EXPECT_EQ(item.font, t->font) << t->text;
        if (item.colour >= 0) {
            EXPECT_EQ(item.colour, t->colour) << t->text;
        }
    }
    // The three heads in one colour, not the rows'.
    EXPECT_EQ(textAt(l, 230, 160)->colour, textAt(l, 750, 160)->colour);
    EXPECT_NE(2, textAt(l, 230, 160)->colour);
}
