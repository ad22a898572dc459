// The today's fixtures, today's scoreboard and auto-simulation screens,
// drawn into their draw lists on the dummy video driver, over a tournament
// career of the default world played by the day loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "data/default_world_fixture.h"
#include "app/app_shell_seam.h"
#include "app/navigation_globals.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"
#include "app/shell_services.h"
#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "world/shell_seam.h"
#include "career/todays_lists.h"
#include "competitions/fixture.h"
#include "career_runner.h"
#include "people/history_files.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "gui/sprite.h"
#include "app/startup.h"
#include "gui/shell_fixture.h"
#include "match/match.h"
#include "match/match_types.h"
#include "people/staff.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/today/auto_sim_screen.h"
#include "screens/today/career_page.h"
#include "screens/today/todays_fixtures_screen.h"
#include "screens/today/todays_scoreboard_screen.h"

namespace fs = std::filesystem;

namespace {

bool hasText(const CDrawList& list, const std::string& text)
{
    for (const CDrawTextItem& item : list.texts())
        if (item.text == text)
            return true;
    return false;
}

const CDrawTextItem* findText(const CDrawList& list, const std::string& text)
{
    for (const CDrawTextItem& item : list.texts())
        if (item.text == text)
            return &item;
    return nullptr;
}

// The note of an empty list: the only text at x 230, y in the small font,
// white and left-aligned.
void expectEmptyNote(const CDrawList& list, int y)
{
    const CDrawTextItem* note = findText(list, "No games to show");
    ASSERT_NE(nullptr, note);
    EXPECT_EQ(230, note->x);
    EXPECT_EQ(y, note->y);
    EXPECT_EQ(1, note->font);
    EXPECT_EQ(2, note->colour);
    EXPECT_EQ(ALIGN_LEFT, note->alignment);
}

int countTextsContaining(const CDrawList& list, const std::string& part)
{
    int n = 0;
    for (const CDrawTextItem& item : list.texts())
        n += item.text.find(part) != std::string::npos ? 1 : 0;
    return n;
}

// Paints a screen's overlay over a black screen and keeps the picture in
// $KESTROVE_TODAY_BMP_DIR when that is set. Returns the lit pixels of the
// list area.
int paint(ShellTest& shell, void (*overlay)(), const char* name, SDL_Surface* screen)
{
    SDL_FillRect(screen, nullptr, 0);
    overlay();
    if (const char* keep = std::getenv("KESTROVE_TODAY_BMP_DIR")) {
        const std::string file = std::string(keep) + "/" + name + ".bmp";
        SDL_SaveBMP(screen, file.c_str());
    }
    (void)shell;
    int lit = 0;
    SDL_Surface* s = screen;
    for (int y = 170; y < 690; ++y)
        for (int x = 170; x < 1010; ++x)
            lit += static_cast<Uint16*>(s->pixels)[y * s->pitch / 2 + x] != 0 ? 1 : 0;
    return lit;
}

// The screens the day asks for, remembered as the headless handler does.
class ScreenSeam : public ShellSeam {};

// Stand-in for the day the auto-simulation runs: counts the calls.
int s_daysRun = 0;
void countDay()
{
    ++s_daysRun;
}

class TodayScreensTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_world.load(11));
        installShellSeam(&m_seam);
        ASSERT_EQ(0, loadSprites(m_application));
    }

    void TearDown() override
    {
        if (g_window && g_window->mp_leave)
            g_window->mp_leave();
        todaysFixturesScreen_leave();
        todaysScoreboardScreen_leave();
        autoSimScreen_leave();
        installShellSeam(nullptr);
        resetShellServices();
        deletePopupDialog();
        g_popupMessages.clear();
        g_autoSimStopRequested = 0;
        g_scorecardMatch = nullptr;
        g_todaysFixtures.clear();
        m_world.unload();
        freeApplicationResources(m_application);
        ShellTest::TearDown();
    }

    // Runs the day loop until it asks for the screen (or gives up).
    bool runUntilScreen(int32_t screen, int calls = 200)
    {
        for (int k = 0; k < calls; ++k) {
            simulateDay();
            if (m_seam.currentScreen() == screen)
                return true;
        }
        return false;
    }

    TestWorld m_world;
    CCricket& m_game = m_world.game;
    ScreenSeam m_seam;
};

TEST_F(TodayScreensTest, FixturesScreenListsTheTournamentDay)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    ASSERT_FALSE(g_todaysFixtures.empty());
    todaysFixturesScreen_enter();
    const CDrawList& list = g_todaysFixturesDrawList;
    EXPECT_EQ(VIEW_STARTING_TODAY, g_todaysView);
    EXPECT_TRUE(hasText(list, "Today's Fixtures"));
    EXPECT_TRUE(hasText(list, "08:45"));
    EXPECT_TRUE(hasText(list, "Filter"));
    EXPECT_STREQ("Local & Int", g_todaysFixturesUi.filter->ms_caption);
    // An unemployed coach: every tournament fixture is listed, one heading
    // for the competition, both sides and "vs" on every row.
    EXPECT_EQ(g_todaysFixtures.size(), g_todaysRows.size());
    EXPECT_EQ(static_cast<int>(std::min<size_t>(g_todaysRows.size(), 12)), countTextsContaining(list, "vs"));
    const CFixture& first = g_todaysFixtures[static_cast<size_t>(g_todaysRows[0])];
    EXPECT_TRUE(hasText(list, startingTodayHeading(first.mi_compo, first.mi_round)));
    const CDrawTextItem* home = findText(list, db_countries[static_cast<size_t>(getCountryIndex(first.mi_homeTeam))].ms_name);
    ASSERT_NE(nullptr, home);
    EXPECT_EQ(230, home->x);
    EXPECT_EQ(2, home->colour);   // no career coach runs the side
    EXPECT_FALSE(g_todaysFixturesUi.scrollBar->mb_visible);
    EXPECT_GT(paint(*this, todaysFixturesScreen_overlay, "todays_fixtures", m_window->mp_screen), 2000);

    // A filter that keeps no fixture of the day: the list says so.
    CDropDownListBox& filter = *g_todaysFixturesUi.filter;
    bool emptied = false;
    for (const CCountry& country : db_countries) {
        filter.selectById(country.mi_id);
        filter.mi_mode = DROPDOWN_PICKED;
        todaysFixturesScreen_update();
        if (g_todaysRows.empty()) {
            emptied = true;
            break;
        }
    }
    ASSERT_TRUE(emptied);
    EXPECT_EQ(VIEW_STARTING_TODAY, g_todaysView);
    expectEmptyNote(list, 190);
    EXPECT_EQ(0, countTextsContaining(list, "vs"));
    filter.selectById(FILTER_LOCAL_AND_INT);
    filter.mi_mode = DROPDOWN_PICKED;
    todaysFixturesScreen_update();

    // "In Progress" on the first day: no match has been made yet.
    g_todaysFixturesUi.inProgress->mi_state = GUI_CLICKED;
    todaysFixturesScreen_update();
    EXPECT_EQ(VIEW_IN_PROGRESS, g_todaysView);
    expectEmptyNote(list, 185);
}

TEST_F(TodayScreensTest, FixturesScreenScrollsBeyondTwelveRowsAndKeepsItsFilter)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    const CFixture sample = g_todaysFixtures.front();
    g_todaysFixtures.assign(12, sample);
    todaysFixturesScreen_enter();
    EXPECT_FALSE(g_todaysFixturesUi.scrollBar->mb_visible);
    // Rebuilt by a filter that keeps the twelve, the bar stays hidden.
    g_todaysFixturesUi.filter->selectById(0);
    g_todaysFixturesUi.filter->mi_mode = DROPDOWN_PICKED;
    todaysFixturesScreen_update();
    ASSERT_EQ(12u, g_todaysRows.size());
    EXPECT_FALSE(g_todaysFixturesUi.scrollBar->mb_visible);
    todaysFixturesScreen_leave();
    g_todaysFixtures.assign(13, sample);
    todaysFixturesScreen_enter();
    CScrollBar& bar = *g_todaysFixturesUi.scrollBar;
    EXPECT_TRUE(bar.mb_visible);
    EXPECT_EQ(1, bar.mi_maximum);
    // The wheel moves the first row within the range only.
    g_window->mi_wheel = -1;
    todaysFixturesScreen_update();
    todaysFixturesScreen_update();
    g_window->mi_wheel = 0;
    EXPECT_EQ(1, bar.mi_value);

    // Choosing "International Games" captions the box "International",
    // rebuilds the rows and puts the bar back to the top.
    CDropDownListBox& filter = *g_todaysFixturesUi.filter;
    filter.selectById(-1);
    filter.mi_mode = DROPDOWN_PICKED;
    todaysFixturesScreen_update();
    EXPECT_STREQ("International", filter.ms_caption);
    EXPECT_EQ(-1, g_todaysFilter);
    EXPECT_EQ(13u, g_todaysRows.size());
    EXPECT_EQ(0, bar.mi_value);
    filter.selectById(0);
    filter.mi_mode = DROPDOWN_PICKED;
    todaysFixturesScreen_update();
    EXPECT_STREQ("All games", filter.ms_caption);
    filter.selectById(1);
    filter.mi_mode = DROPDOWN_PICKED;
    todaysFixturesScreen_update();
    EXPECT_STREQ(db_countries[0].ms_name, filter.ms_caption);
    // The view buttons keep the filter.
    g_todaysFixturesUi.startingToday->mi_state = GUI_CLICKED;
    todaysFixturesScreen_update();
    EXPECT_EQ(1, g_todaysFilter);
}

// "In Progress" rebuilds the day's matches with the filter chosen in the box,
// whichever it is, and the box keeps its caption.
TEST_F(TodayScreensTest, InProgressKeepsTheChosenFilter)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysScoreboard));
    ASSERT_FALSE(db_matches.empty());
    todaysFixturesScreen_leave();
    todaysFixturesScreen_enter();
    CDropDownListBox& filter = *g_todaysFixturesUi.filter;
    for (const int32_t chosen : {FILTER_ALL_GAMES, FILTER_INTERNATIONAL, int32_t{1}}) {
        SCOPED_TRACE(chosen);
        g_todaysFixturesUi.startingToday->mi_state = GUI_CLICKED;
        todaysFixturesScreen_update();
        filter.selectById(chosen);
        filter.mi_mode = DROPDOWN_PICKED;
        todaysFixturesScreen_update();
        const std::string caption = filter.ms_caption;
        g_todaysFixturesUi.inProgress->mi_state = GUI_CLICKED;
        todaysFixturesScreen_update();
        ASSERT_EQ(VIEW_IN_PROGRESS, g_todaysView);
        EXPECT_EQ(chosen, g_todaysFilter);
        EXPECT_EQ(caption, filter.ms_caption);
        // "All games" lists every match of the day.
        if (chosen == FILTER_ALL_GAMES) {
            EXPECT_EQ(db_matches.size(), g_todaysRows.size());
        }
    }
}

// The sides of a row are countries in the international competitions and a
// club against a touring country in the tour matches.
TEST_F(TodayScreensTest, FixturesScreenNamesTheSidesByCompetition)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    const CFixture sample = g_todaysFixtures.front();
    const CTeam& club = db_teams.front();
    const CTeam& otherClub = db_teams[1];
    // The ground's name and its town differ: a club game names the ground,
    // an international or tour game the town.
    CGround& ground = db_grounds[static_cast<size_t>(getGroundIndex(sample.mi_ground))];
    ASSERT_EQ(sample.mi_ground, ground.mi_id);
    const CGround kept = ground;
    std::snprintf(ground.ms_displayName, sizeof ground.ms_displayName, "%s", "Harbour Lane");
    std::snprintf(ground.ms_town, sizeof ground.ms_town, "%s", "Wexmouth");
    int32_t clubCompetition = -1;
    for (const CCompetition& c : db_competitions)
        if (c.mi_id < 490 && clubCompetition < 0)
            clubCompetition = c.mi_id;
    ASSERT_GT(clubCompetition, 0);
    struct Case {
        int32_t competition;
        bool clubAtHome;
        bool clubAway;
    };
    for (const Case& c : {Case{500, false, false}, Case{501, false, false}, Case{502, true, false},
                          Case{504, true, false}, Case{clubCompetition, true, true}}) {
        CFixture f = sample;
        f.mi_compo = c.competition;
        if (c.clubAtHome)
            f.mi_homeTeam = club.mi_id;
        if (c.clubAway)
            f.mi_awayTeam = otherClub.mi_id;
        g_todaysFixtures.assign(1, f);
        todaysFixturesScreen_enter();
        buildTodaysFixtureRows(0);
        g_todaysView = VIEW_STARTING_TODAY;
        todaysFixturesScreen_draw();
        const std::string home =
            c.clubAtHome ? club.ms_name : db_countries[static_cast<size_t>(getCountryIndex(f.mi_homeTeam))].ms_name;
        const CDrawTextItem* homeText = findText(g_todaysFixturesDrawList, home);
        ASSERT_NE(nullptr, homeText) << c.competition;
        EXPECT_EQ(230, homeText->x) << c.competition;
        EXPECT_NE(nullptr, findText(g_todaysFixturesDrawList, "vs")) << c.competition;
        if (c.clubAway) {
            const CDrawTextItem* awayText = findText(g_todaysFixturesDrawList, otherClub.ms_name);
            ASSERT_NE(nullptr, awayText) << c.competition;
            EXPECT_EQ(560, awayText->x);
            EXPECT_EQ(homeText->y, awayText->y);
        }
        const char* place = c.competition < 490 ? "Harbour Lane" : "Wexmouth";
        const CDrawTextItem* placeText = findText(g_todaysFixturesDrawList, place);
        ASSERT_NE(nullptr, placeText) << c.competition;
        EXPECT_EQ(780, placeText->x) << c.competition;
        EXPECT_EQ(homeText->y, placeText->y) << c.competition;
        EXPECT_EQ(nullptr, findText(g_todaysFixturesDrawList, c.competition < 490 ? "Wexmouth" : "Harbour Lane"))
            << c.competition;
        todaysFixturesScreen_leave();
    }
    ground = kept;
}

TEST_F(TodayScreensTest, ScoreboardShowsACardForEveryMatchOfTheDay)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysScoreboard));
    ASSERT_FALSE(db_matches.empty());
    todaysScoreboardScreen_enter();
    const CDrawList& list = g_todaysScoreboardDrawList;
    EXPECT_EQ(1, g_scoreboardOpen);
    EXPECT_TRUE(hasText(list, "Today's Scoreboard"));
    EXPECT_TRUE(hasText(list, "22:45"));
    EXPECT_EQ(db_matches.size(), g_scoreboardRows.size());
    // Each card: the sides, the result line and both innings' names.
    const CMatch& m = *db_matches[static_cast<size_t>(g_scoreboardRows[0])];
    const std::string sides = std::string(db_countries[static_cast<size_t>(getCountryIndex(m.mi_team1))].ms_name) +
                              " v " + db_countries[static_cast<size_t>(getCountryIndex(m.mi_team2))].ms_name;
    EXPECT_TRUE(hasText(list, sides));
    EXPECT_TRUE(hasText(list, m.getResultText()));
    const int shown = static_cast<int>(std::min<size_t>(db_matches.size(), 6));
    EXPECT_GE(countTextsContaining(list, " v "), 1);
    // The cards and up to three lines of the navigation panel's list of
    // today's matches.
    EXPECT_LE(countTextsContaining(list, " v "), shown + 3);
    bool panelLine = false;
    for (const CDrawTextItem& item : list.texts())
        panelLine = panelLine || (item.x == 10 && item.y == 440);
    EXPECT_TRUE(panelLine);
    EXPECT_GT(paint(*this, todaysScoreboardScreen_overlay, "todays_scoreboard", m_window->mp_screen), 2000);
    // The first card's spot is placed over it and opens its scorecard.
    CHighlightedSpot& spot = *g_todaysScoreboardUi.cards[0];
    EXPECT_FALSE(spot.mb_disabled);
    EXPECT_GT(spot.mi_h, 1);
    // A card under the mouse keeps its hover until the frame is drawn.
    spot.mi_state = GUI_HOVER;
    todaysScoreboardScreen_update();
    EXPECT_EQ(GUI_HOVER, spot.mi_state);
    spot.mi_state = GUI_CLICKED;
    todaysScoreboardScreen_update();
    EXPECT_EQ(&m, g_scorecardMatch);
    EXPECT_EQ(2, g_scorecardListKind);
    // Cards beyond the page are parked.
    EXPECT_TRUE(g_todaysScoreboardUi.cards[9]->mb_disabled);
    EXPECT_EQ(1, g_todaysScoreboardUi.cards[9]->mi_w);
}

TEST_F(TodayScreensTest, ScoreboardScrollsByOneCardFromFiveRows)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysScoreboard));
    ASSERT_FALSE(db_matches.empty());
    const CMatch model = *db_matches.front();
    while (db_matches.size() < 4)
        db_matches.push_back(new CMatch(model));
    while (db_matches.size() > 4) {
        delete db_matches.back();
        db_matches.pop_back();
    }
    todaysScoreboardScreen_enter();
    EXPECT_FALSE(g_todaysScoreboardUi.scrollBar->mb_visible);
    EXPECT_TRUE(g_todaysScoreboardUi.scrollBar->mb_disabled);
    todaysScoreboardScreen_leave();
    EXPECT_EQ(0, g_scoreboardOpen);
    db_matches.push_back(new CMatch(model));
    todaysScoreboardScreen_enter();
    CScrollBar& bar = *g_todaysScoreboardUi.scrollBar;
    EXPECT_TRUE(bar.mb_visible);
    EXPECT_FALSE(bar.mb_disabled);
    EXPECT_EQ(4, bar.mi_maximum);
    // A country whose grounds host none of the matches empties the page.
    const int32_t host = db_grounds[static_cast<size_t>(getGroundIndex(model.mi_ground))].mi_country;
    CDropDownListBox& filter = *g_todaysScoreboardUi.filter;
    filter.selectById(host == 1 ? 2 : 1);
    filter.mi_mode = DROPDOWN_PICKED;
    todaysScoreboardScreen_update();
    expectEmptyNote(g_todaysScoreboardDrawList, 185);
    EXPECT_FALSE(bar.mb_visible);
}

// The scoreboard's cards of matches the day loop played: each side's line
// carries its own score, the side that batted first on top (side 2 may have
// batted first); scrolled down, a card opens the scorecard of the match it
// shows.
TEST_F(TodayScreensTest, ScoreboardCardsCarryEachSidesScoreAndOpenTheirMatch)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    bool sideTwoFirst = false;
    for (int day = 0; day < 6 && !sideTwoFirst; ++day) {
        ASSERT_TRUE(runUntilScreen(kScreenTodaysScoreboard));
        for (const CMatch* m : db_matches)
            sideTwoFirst = sideTwoFirst || (m->mc_innings[0].mb_started && m->mc_innings[0].mi_battingTeam == m->mi_team2);
        if (!sideTwoFirst) {
            ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
        }
    }
    ASSERT_TRUE(sideTwoFirst) << "no match of the days where side 2 batted first";
    // Copies of the day's matches, each its own id, make the page scroll.
    const size_t played = db_matches.size();
    int32_t id = 900000;
    for (size_t k = 0; db_matches.size() < 6; ++k) {
        db_matches.push_back(new CMatch(*db_matches[k % played]));
        db_matches.back()->mi_id = ++id;
    }
    todaysScoreboardScreen_enter();
    const CDrawList& list = g_todaysScoreboardDrawList;
    auto textAtXY = [&](int x, int y) -> std::string {
        for (const CDrawTextItem& t : list.texts())
            if (t.x == x && t.y == y)
                return t.text;
        return "<none>";
    };
    // The cards of the first page: the first three rows.
    int lines = 0;
    for (size_t r = 0; r < std::min<size_t>(3, g_scoreboardRows.size()); ++r) {
        const CMatch* m = db_matches[static_cast<size_t>(g_scoreboardRows[r])];
        if (isMultiDayType(m->mi_type))
            continue;
        for (int slot = 0; slot < 2; ++slot) {
            const CInnings& in = m->mc_innings[slot];
            if (!in.mb_started)
                continue;
            const std::string name = scoreboardSideName(*m, in.mi_battingTeam, in.mi_battingTeam == m->mi_team1);
            const int32_t w = in.countWicketsFallen();
            const std::string score = w >= 10 ? std::to_string(in.getTotal())
                                              : std::to_string(in.getTotal()) + "/" + std::to_string(w);
            bool found = false;
            for (const CDrawTextItem& t : list.texts())
                found = found || (t.x == 230 && t.text == name && textAtXY(430, t.y) == score);
            EXPECT_TRUE(found) << name << " " << score;
            ++lines;
        }
    }
    EXPECT_GE(lines, 2);

    for (int value : {0, 1, 2}) {
        SCOPED_TRACE(value);
        if (!g_todaysScoreboardUi.scrollBar)
            todaysScoreboardScreen_enter();
        CScrollBar& bar = *g_todaysScoreboardUi.scrollBar;
        ASSERT_TRUE(bar.mb_visible);
        bar.mi_value = value;
        todaysScoreboardScreen_draw();
        CHighlightedSpot& card = *g_todaysScoreboardUi.cards[1];
        ASSERT_FALSE(card.mb_disabled);
        g_scorecardMatch = nullptr;
        card.mi_state = GUI_CLICKED;
        todaysScoreboardScreen_update();
        EXPECT_EQ(db_matches[static_cast<size_t>(g_scoreboardRows[static_cast<size_t>(value + 1)])], g_scorecardMatch);
    }

    // A one-day tour match whose touring side batted first: each line still
    // names the club at home and the tourists by their touring name.
    const CMatch* visitorsFirst = nullptr;
    for (const CMatch* m : db_matches)
        if (!visitorsFirst && !isMultiDayType(m->mi_type) && m->mc_innings[0].mb_started &&
            m->mc_innings[1].mb_started && m->mc_innings[0].mi_battingTeam == m->mi_team2)
            visitorsFirst = m;
    ASSERT_NE(nullptr, visitorsFirst);
    CMatch* tourGame = new CMatch(*visitorsFirst);
    const CTeam& club = db_teams.front();
    for (CInnings& in : tourGame->mc_innings)
        if (in.mi_battingTeam == tourGame->mi_team1)
            in.mi_battingTeam = club.mi_id;
    tourGame->mi_team1 = club.mi_id;
    tourGame->mi_competition = 503;
    tourGame->mi_id = ++id;
    db_matches.push_back(tourGame);
    g_scoreboardRows.assign(1, static_cast<int32_t>(db_matches.size()) - 1);
    if (g_todaysScoreboardUi.scrollBar)
        g_todaysScoreboardUi.scrollBar->mi_value = 0;
    todaysScoreboardScreen_draw();
    const std::string tourists =
        db_countries[static_cast<size_t>(getCountryIndex(tourGame->mi_team2))].getNameForMatchType(503);
    ASSERT_NE(tourists, club.ms_name);
    std::vector<std::string> names;
    for (const CDrawTextItem& t : list.texts())
        if (t.x == 230 && textAtXY(430, t.y) != "<none>")
            names.push_back(t.text);
    EXPECT_EQ((std::vector<std::string>{tourists, club.ms_name}), names);
}

TEST_F(TodayScreensTest, ScoreboardHeadingsNameTheStageAndTheFriendlies)
{
    const std::string name = db_competitions[static_cast<size_t>(getCompetitionIndex(508))].ms_name;
    EXPECT_EQ(name + " Final", scoreboardHeading(508, -90, kStatePlay));
    EXPECT_EQ(name + " Semi-Final", scoreboardHeading(508, -87, kStatePlay));
    EXPECT_EQ(name, scoreboardHeading(508, 3, kStatePlay));
    EXPECT_STREQ("Friendly - T20", scoreboardHeading(499, 0, kStatePlay));
    EXPECT_STREQ("Tour Match - 4 day", scoreboardHeading(504, 0, kStatePlay));
    EXPECT_STREQ("Friendly Match - 2 day", inProgressHeading(497));
    EXPECT_STREQ("Friendly - 5 day", startingTodayHeading(494, 0));
    EXPECT_STREQ("T20 International", startingTodayHeading(509, 0));
}

TEST_F(TodayScreensTest, AutoSimulationDateTextAndProgress)
{
    EXPECT_STREQ("05 Jan 2012", formatAutoSimDate(5, 1, 2012));
    EXPECT_STREQ("15 Dec 2012", formatAutoSimDate(15, 12, 2012));
    EXPECT_STREQ("15 Dec 2012", formatAutoSimDate(3, 13, 2012));  // kept from before
    EXPECT_STREQ("09 Oct 2012", formatAutoSimDate(9, 10, 2012));
    EXPECT_NEAR(49.72f, autoSimPercentForDay(90), 0.01f);
    EXPECT_FLOAT_EQ(100.0f, autoSimPercentForDay(181));
    EXPECT_FLOAT_EQ(100.0f, autoSimPercentForDay(300));
    EXPECT_FLOAT_EQ(0.0f, autoSimPercentForDay(0));

    // The bar spans 30 pixels at 0 % and the whole frame (to 1009) at 100 %:
    // its right edge is 213 plus 7.96 pixels a per cent, cut toward zero
    // (49.72 % of the season is 395.8 pixels, so 395).
    const struct {
        float percent;
        int right;
    } bars[] = {{0.0f, 213}, {25.0f, 412}, {autoSimPercentForDay(90), 608}, {100.0f, 1009}};
    for (const auto& b : bars) {
        g_autoSimPercent = b.percent;
        autoSimScreen_draw();
        int found = 0;
        for (const CDrawRectItem& r : g_autoSimDrawList.shapes())
            if (r.colour == 7 && r.y1 == 685) {
                EXPECT_EQ(183, r.x1) << b.percent;  // from the frame's left edge
                EXPECT_EQ(b.right, r.x2) << b.percent;
                ++found;
            }
        EXPECT_EQ(1, found) << b.percent;
    }

    g_autoSimPercent = autoSimPercentForDay(90);
    autoSimScreen_draw();
    EXPECT_TRUE(hasText(g_autoSimDrawList, " 50 percent complete..."));
    EXPECT_TRUE(hasText(g_autoSimDrawList, "Auto simulating"));
    EXPECT_GT(paint(*this, autoSimScreen_overlay, "auto_simulation", m_window->mp_screen), 2000);
    g_autoSimPercent = 100.0f;
    autoSimScreen_draw();
    EXPECT_TRUE(hasText(g_autoSimDrawList, "100 percent complete..."));
}

// The list shows the one-line headlines of the coach's last twelve messages
// as the day loop wrote them, oldest first, never their stories.
TEST_F(TodayScreensTest, AutoSimulationShowsTheLastTwelveHeadlines)
{
    ASSERT_TRUE(buildTournamentCareer(7));
    const std::string historyFolder = g_playerHistoryFolder;
    runOctoberCareer(2000, 8);
    installShellSeam(&m_seam);
    g_playerHistoryFolder = historyFolder;
    const std::vector<CCoachMessage>& messages = db_coaches[0].mc_messages;
    ASSERT_GT(messages.size(), 12u);
    autoSimScreen_draw();
    std::vector<const CDrawTextItem*> rows;
    for (const CDrawTextItem& text : g_autoSimDrawList.texts())
        if (text.x == 290)
            rows.push_back(&text);
    ASSERT_EQ(12u, rows.size());
    const size_t first = messages.size() - 12;
    for (size_t k = 0; k < 12; ++k) {
        const CCoachMessage& message = messages[first + k];
        EXPECT_EQ(230 + 25 * static_cast<int>(k), rows[k]->y);
        EXPECT_EQ(fitDrawListText(1, message.headlineText(), 1005 - 290), rows[k]->text);
        EXPECT_EQ(0u, rows[k]->text.rfind(message.headlineText().substr(0, 20), 0)) << rows[k]->text;
        EXPECT_NE(message.storyText(), rows[k]->text);
        EXPECT_EQ(std::string::npos, rows[k]->text.find('<')) << rows[k]->text;
        EXPECT_TRUE(hasText(g_autoSimDrawList, formatAutoSimDate(message.mi_day, message.mi_month, message.mi_year)));
    }
    // Each headline in its date's font, its box within its band.
    for (const CDrawTextItem* row : rows) {
        const CDrawTextItem* date = nullptr;
        for (const CDrawTextItem& text : g_autoSimDrawList.texts())
            if (text.x == 185 && text.y == row->y)
                date = &text;
        ASSERT_NE(nullptr, date) << row->y;
        EXPECT_EQ(date->font, row->font) << row->text;
        EXPECT_LE(row->right, 1009) << row->text;
        EXPECT_EQ(row->bottom, row->y + 22) << row->text;
    }
    // Each headline on its band, from two pixels above it.
    int bands = 0;
    for (const CDrawRectItem& r : g_autoSimDrawList.shapes())
        for (const CDrawTextItem* row : rows)
            bands += r.x1 == 182 && r.y1 == row->y - 2 && r.x2 == 1009 && r.y2 == row->y + 22;
    EXPECT_EQ(12, bands);
    EXPECT_GT(paint(*this, autoSimScreen_overlay, "auto_simulation_headlines", m_window->mp_screen), 2000);
}

TEST_F(TodayScreensTest, AutoSimulationStopsAtTheHalfSeasonUserFixtureOrSpaceBar)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    g_shellServices.simulateDay = countDay;
    auto start = [&]() {
        s_daysRun = 0;
        startAutoSimulation();
        g_autoSimStopRequested = 0;
        autoSimScreen_enter();
    };

    // Day 0 of a half-season ends the run before any day is simulated.
    m_game.mo_date.mi_seasonDay = 0;
    start();
    autoSimScreen_postUpdate();
    EXPECT_EQ(0, s_daysRun);
    EXPECT_EQ(0, m_game.mb_autoSimulating);

    // A day inside the half: one day per tick.
    m_game.mo_date.mi_seasonDay = 5;
    start();
    autoSimScreen_postUpdate();
    autoSimScreen_postUpdate();
    EXPECT_EQ(2, s_daysRun);
    EXPECT_EQ(1, m_game.mb_autoSimulating);
    EXPECT_NEAR(autoSimPercentForDay(5), g_autoSimPercent, 0.001f);

    // A fixture against a side below 1 never stops it.
    CFixture f;
    f.mi_compo = 508;
    f.mi_homeTeam = 0;
    f.mi_awayTeam = 3;
    g_todaysFixtures.assign(1, f);
    db_coaches[0].mi_countryPost = 3;
    autoSimScreen_postUpdate();
    EXPECT_EQ(3, s_daysRun);
    // A fixture of the user's side does.
    g_todaysFixtures[0].mi_homeTeam = 4;
    autoSimScreen_postUpdate();
    EXPECT_EQ(3, s_daysRun);
    EXPECT_EQ(0, m_game.mb_autoSimulating);
    g_todaysFixtures.clear();
    db_coaches[0].mi_countryPost = -1;

    // Another season id ends it too.
    start();
    ++m_game.mo_date.mi_season;
    autoSimScreen_postUpdate();
    EXPECT_EQ(0, s_daysRun);
    --m_game.mo_date.mi_season;

    // The space bar held: one more day, then the run ends.
    start();
    m_window->mab_keys[57] = 1;
    autoSimScreen_postUpdate();
    m_window->mab_keys[57] = 0;
    EXPECT_EQ(1, s_daysRun);
    EXPECT_EQ(0, m_game.mb_autoSimulating);
    EXPECT_EQ(0, g_autoSimStopRequested);

    // A pop-up on show pauses the run without ending it.
    start();
    postPopupMessage("Wait", POPUP_OK);
    showNextPopup();
    if (popupOpen()) {
        autoSimScreen_postUpdate();
        EXPECT_EQ(0, s_daysRun);
    }
}

// A pop-up message on show holds the auto-simulation: no day is run while
// the player has not read it, the run is not ended, and once the message is
// dismissed the days go on.
TEST_F(TodayScreensTest, AutoSimulationWaitsWhileAPopUpIsOnShow)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    g_shellServices.simulateDay = countDay;
    m_game.mo_date.mi_seasonDay = 5;
    createPopupDialog(&m_application->mo_navigationPanel);
    s_daysRun = 0;
    startAutoSimulation();
    g_autoSimStopRequested = 0;
    autoSimScreen_enter();
    autoSimScreen_postUpdate();
    EXPECT_EQ(1, s_daysRun);

    postPopupMessage("Wait", POPUP_OK);
    showNextPopup();
    ASSERT_TRUE(popupOpen());
    for (int tick = 0; tick < 3; ++tick)
        autoSimScreen_postUpdate();
    EXPECT_EQ(1, s_daysRun);
    EXPECT_EQ(1, m_game.mb_autoSimulating);

    dismissPopup();
    ASSERT_FALSE(popupOpen());
    autoSimScreen_postUpdate();
    EXPECT_EQ(2, s_daysRun);
    EXPECT_EQ(1, m_game.mb_autoSimulating);
}

TEST_F(TodayScreensTest, AutoSimulationPlaysTheTournamentToItsEnd)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    // The career build plays the first days; a run started on the first day
    // of the half-season would end at once.
    runOctoberCareer(2000, 4);
    ASSERT_GT(m_game.mo_date.mi_seasonDay, 0);
    CScreenRecord news;
    news.mi_id = kNewsScreen;
    news.mi_kind = 2;
    registerScreen(news, m_application->mvo_screens);
    registerScreen(autoSimScreenRecord(), m_application->mvo_screens);
    CAppShellSeam seam;
    installShellSeam(&seam);
    setScreen(m_application, kNewsScreen);
    const int32_t startDay = m_game.mo_date.mi_seasonDay;
    int ticks = 0;
    int runs = 0;
    float lastPercent = 0.0f;
    // Each run goes until the day stops it on the news screen: a message to
    // answer (answered here, as the news screen would) or the tournament's
    // end, which disables "Continue".
    while (!g_navigationBar.continueButton.mb_disabled && runs < 20) {
        for (CCoachMessage& m : db_coaches[0].mc_messages)
            m.mb_answered = m.mb_read = 1;
        g_navigationBar.continueButton.enable();
        ++runs;
        startAutoSimulation();
        setScreen(m_application, kAutoSimScreen);
        while (m_application->mi_screenId == kAutoSimScreen && ticks < 500) {
            autoSimScreen_update();
            if (m_application->mi_screenId != kAutoSimScreen)
                break;
            autoSimScreen_postUpdate();
            lastPercent = g_autoSimPercent;
            ++ticks;
        }
        if (m_application->mi_screenId == kAutoSimScreen)
            break;
    }
    installShellSeam(&m_seam);
    EXPECT_EQ(kNewsScreen, m_application->mi_screenId);
    EXPECT_TRUE(g_navigationBar.continueButton.mb_disabled);
    EXPECT_LT(ticks, 500);
    EXPECT_GT(m_game.mo_date.mi_seasonDay, startDay);
    EXPECT_NEAR(autoSimPercentForDay(m_game.mo_date.mi_seasonDay), lastPercent, 0.6f);
    // Every tournament match was played.
    int unplayed = 0;
    for (const CFixture& f : db_fixtures)
        unplayed += f.mi_compo == 508 && f.mi_state != kFixturePlayed ? 1 : 0;
    EXPECT_EQ(0, unplayed);
    EXPECT_FALSE(db_archivedMatches.empty());
    g_navigationBar.continueButton.enable();
}

TEST_F(TodayScreensTest, NavigationPanelIsRestoredWithTheUsersSide)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    disableNavigationPanel();
    EXPECT_TRUE(g_navigationBar.continueButton.mb_disabled);
    EXPECT_TRUE(g_navigationBar.quickSearch.mb_disabled);
    restoreNavigationPanel();
    EXPECT_STREQ("No team", g_navigationBar.squadButton.ms_caption);
    EXPECT_TRUE(g_navigationBar.squadButton.mb_disabled);
    EXPECT_FALSE(g_navigationBar.continueButton.mb_disabled);
    EXPECT_TRUE(g_navigationBar.backButton.mb_disabled);
    db_coaches[0].mi_countryPost = 3;
    restoreNavigationPanel();
    EXPECT_STREQ(db_countries[static_cast<size_t>(getCountryIndex(3))].ms_name, g_navigationBar.squadButton.ms_caption);
    db_coaches[0].mi_countryPost = -1;
}

} // namespace

// Today's fixtures set one fixture every 20 pixels with its small weather
// icon at the same place in each row: every small icon must fit that pitch,
// or each one covers the next.
// An innings reads "all out" at ten wickets whatever its closure, "dec"
// after the wickets of a declared one, and runs/wickets otherwise.
TEST(TodaysInningsScore, AllOutDeclaredOrRunsForWickets)
{
    struct Case {
        int wickets;
        int closure;
        const char* tail;
    } cases[] = {{3, 0, "/3"}, {7, kInningsDeclared, "/7 dec"}, {10, 0, " all out"}, {10, kInningsDeclared, " all out"}};
    for (const Case& c : cases) {
        CInnings in;
        in.mc_batting[0].mi_strokes[3] = 12;
        in.mc_batting[1].mi_strokes[0] = 9;
        for (int k = 0; k < c.wickets; ++k)
            in.mc_batting[k].mi_dismissal = 1;
        in.mi_closure = c.closure;
        const int total = in.getTotal();
        ASSERT_GT(total, 0);
        EXPECT_EQ(std::to_string(total) + c.tail, inningsScoreText(in)) << c.wickets << " " << c.closure;
    }
}

TEST(TodaysFixturesWeather, SmallIconsFitTheRowPitch)
{
    for (const char* name : {"1-VCLOUDY", "2-OVERCAST", "3-MODERATE", "4-SUNNY", "5-HOT", "6-TROPICAL"}) {
        const std::string path = std::string("graphics/tiles/weather/small/") + name + ".bmp";
        SDL_Surface* icon = SDL_LoadBMP(path.c_str());
        ASSERT_NE(nullptr, icon) << path;
        EXPECT_LE(icon->h, 20) << path;
        SDL_FreeSurface(icon);
    }
}

// The names of a card's sides by competition id, at both ends of every
// range, for a multi-day match and a shorter one: which side is named as
// its club (here both sides are clubs).
TEST_F(TodayScreensTest, ScoreboardNamesTheSidesByCompetition)
{
    const CTeam& homeClub = db_teams[0];
    const CTeam& awayClub = db_teams[1];
    const struct {
        int32_t competition;
        int32_t type;
        bool homeClub, awayClub;
    } cases[] = {
        {489, 1, true, true},    {489, 2, true, true},    {490, 3, true, true},    {490, 2, true, false},
        {493, 5, true, true},    {493, 4, true, false},   {494, 1, true, true},    {499, 6, true, true},
        {500, 1, false, false},  {501, 2, false, false},  {502, 1, true, false},   {502, 2, true, false},
        {504, 4, true, false},   {505, 2, false, false},  {549, 1, false, false},  {550, 2, true, false},
        {550, 3, true, false},   {599, 4, true, false},   {600, 1, false, false},  {600, 2, false, false},
    };
    for (const auto& c : cases) {
        CMatch m;
        m.mi_competition = c.competition;
        m.mi_type = c.type;
        m.mi_team1 = homeClub.mi_id;
        m.mi_team2 = awayClub.mi_id;
        EXPECT_EQ(c.homeClub, scoreboardSideName(m, homeClub.mi_id, true) == homeClub.ms_name)
            << c.competition << " type " << c.type;
        EXPECT_EQ(c.awayClub, scoreboardSideName(m, awayClub.mi_id, false) == awayClub.ms_name)
            << c.competition << " type " << c.type;
    }
}

// The overlay writes the date and the clock straight onto the screen, at
// (13, 14) and (13, 34): the pixels it changes in the corner are those of
// the two texts drawn there on their own.
TEST_F(TodayScreensTest, AutoSimulationDrawsTheDateAndClockInTheCorner)
{
    ASSERT_NE(nullptr, g_cricket);
    autoSimScreen_draw();
    SDL_Surface* s = m_window->mp_screen;
    auto corner = [s]() {
        std::vector<Uint16> px;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 200; ++x)
                px.push_back(static_cast<Uint16*>(s->pixels)[y * s->pitch / 2 + x]);
        return px;
    };
    // The box around the pixels where two pictures of the corner differ.
    auto box = [](const std::vector<Uint16>& a, const std::vector<Uint16>& b) {
        std::vector<int> r = {1000, 1000, -1, -1};
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 200; ++x) {
                const size_t i = static_cast<size_t>(y * 200 + x);
                if (a[i] == b[i])
                    continue;
                r[0] = std::min(r[0], x);
                r[1] = std::min(r[1], y);
                r[2] = std::max(r[2], x);
                r[3] = std::max(r[3], y);
            }
        return r;
    };
    m_application->mb_showDate = 0;
    SDL_FillRect(s, nullptr, 0);
    autoSimScreen_overlay();
    const std::vector<Uint16> without = corner();
    m_application->mb_showDate = 1;
    SDL_FillRect(s, nullptr, 0);
    autoSimScreen_overlay();
    const std::vector<Uint16> with = corner();

    const std::string date = g_cricket->mo_date.toText();
    const std::string clock = g_cricket->mo_date.timeText();
    SDL_FillRect(s, nullptr, 0);
    const std::vector<Uint16> black = corner();
    drawText(13, 14, g_window, ALIGN_LEFT, 2, m_application->map_fonts[1], "%s", date.c_str());
    drawText(13, 34, g_window, ALIGN_LEFT, 2, m_application->map_fonts[1], "%s", clock.c_str());
    const std::vector<int> expected = box(black, corner());
    ASSERT_GE(expected[2], 0);
    EXPECT_EQ(expected, box(without, with));
}

// The heading of a scoreboard card by competition id: every fixed heading,
// the competitions and tournaments by name with their knockout round, and
// the series' match names; none for the ids between.
TEST_F(TodayScreensTest, ScoreboardHeadingOfEveryCompetitionId)
{
    const std::string club = db_competitions[static_cast<size_t>(getCompetitionIndex(1))].ms_name;
    const std::string cup = db_competitions[static_cast<size_t>(getCompetitionIndex(508))].ms_name;
    const struct {
        int32_t competition, round;
        std::string heading;
    } cases[] = {{1, 0, club},
                 {490, 0, ""},
                 {493, 0, ""},
                 {494, 0, "Friendly - 5 day"},
                 {495, 0, "Friendly - 4 day"},
                 {496, 0, "Friendly - 3 day"},
                 {497, 0, "Friendly - 2 day"},
                 {498, 0, "Friendly - 1 day"},
                 {499, 0, "Friendly - T20"},
                 {500, 0, ""},
                 {501, 0, ""},
                 {502, 0, "Tour Match - 3 day"},
                 {503, 0, "Tour Match - 1 day"},
                 {504, 0, "Tour Match - 4 day"},
                 {508, -90, cup + " Final"},
                 {508, -87, cup + " Semi-Final"},
                 {508, -84, cup + " Quarter-Final"},
                 {508, -83, cup},
                 {509, 0, "T20 International"},
                 {550, 0, ""},
                 {599, 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(c.heading, scoreboardHeading(c.competition, c.round, kStatePlay)) << c.competition << " " << c.round;
}

// The competition headings of the fixtures screen's two views by id: the
// fixed ones of each view, names with the knockout round when starting,
// and nothing for an id no table names.
TEST_F(TodayScreensTest, FixturesHeadingsOfEveryCompetitionId)
{
    const std::string club = db_competitions[static_cast<size_t>(getCompetitionIndex(1))].ms_name;
    const std::string cup = db_competitions[static_cast<size_t>(getCompetitionIndex(508))].ms_name;
    const struct {
        int32_t competition, round;
        std::string starting, inProgress;
    } cases[] = {{1, 0, club, club},
                 {494, 0, "Friendly - 5 day", "Friendly Match - 5 day"},
                 {495, 0, "Friendly - 4 day", "Friendly Match - 4 day"},
                 {496, 0, "Friendly - 3 day", "Friendly Match - 3 day"},
                 {497, 0, "Friendly - 2 day", "Friendly Match - 2 day"},
                 {498, 0, "Friendly - 1 day", "Friendly Match - 1 day"},
                 {499, 0, "Friendly - T20", "Friendly Match - T20"},
                 {502, 0, "Tour Match - 3 day", "Tour Match - 3 day"},
                 {503, 0, "Tour Match - 1 day", "Tour Match - 1 day"},
                 {504, 0, "Tour Match - 4 day", "Tour Match - 4 day"},
                 {509, 0, "T20 International", "T20 International"},
                 {508, -90, cup + " Final", cup},
                 {508, -87, cup + " Semi-Final", cup},
                 {508, -84, cup + " Quarter-Final", cup},
                 {508, 2, cup, cup}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.starting, startingTodayHeading(c.competition, c.round)) << c.competition << " " << c.round;
        EXPECT_EQ(c.inProgress, inProgressHeading(c.competition)) << c.competition;
    }
}

// The named competitions start at id 505: the first of them is headed by
// its name in both views, not taken for a series match.
TEST_F(TodayScreensTest, FixturesHeadingsNameTheFirstCompetitionId)
{
    const CCompetition& cup = db_competitions[static_cast<size_t>(getCompetitionIndex(505))];
    ASSERT_EQ(505, cup.mi_id);
    const std::string name = cup.ms_name;
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name, inProgressHeading(505));
    EXPECT_EQ(name + " Final", startingTodayHeading(505, -90));
    EXPECT_EQ(name, scoreboardHeading(505, 0, kStatePlay));
}

// The fixtures screen's widgets in their places and its filter's items.
TEST_F(TodayScreensTest, FixturesScreenWidgetsAndFilterItems)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    todaysFixturesScreen_leave();
    todaysFixturesScreen_enter();
    const TodaysFixturesWidgets& ui = g_todaysFixturesUi;
    const struct {
        const CGUIObject* widget;
        int x, y, w, h;
        const char* caption;
    } widgets[] = {{ui.startingToday, 485, 138, 130, 23, "Starting Today"},
                   {ui.inProgress, 485, 113, 130, 23, "In Progress"},
                   {ui.profile, 382, 51, 260, 23, nullptr},
                   {ui.filter, 770, 127, 200, 25, "Local & Int"},
                   {ui.scrollBar, 988, 180, 18, 495, nullptr}};
    for (const auto& w : widgets) {
        ASSERT_NE(nullptr, w.widget);
        EXPECT_EQ((std::vector<int>{w.x, w.y, w.w, w.h}),
                  (std::vector<int>{w.widget->mi_x, w.widget->mi_y, w.widget->mi_w, w.widget->mi_h}))
            << w.x << "," << w.y;
        if (w.caption) {
            EXPECT_STREQ(w.caption, w.widget->ms_caption);
        }
    }
    EXPECT_STREQ("Visit profile page", ui.profile->ms_hint);
    std::vector<std::string> captions;
    std::vector<int> ids;
    for (const CListItem& item : ui.filter->mv_items) {
        captions.emplace_back(item.ms_text);
        ids.push_back(item.mi_id);
    }
    std::vector<std::string> expectedCaptions = {"All Games", "International Games"};
    std::vector<int> expectedIds = {0, -1};
    for (int k = 0; k < 10; ++k) {
        expectedCaptions.emplace_back(db_countries[static_cast<size_t>(k)].ms_name);
        expectedIds.push_back(k + 1);
    }
    expectedCaptions.emplace_back("Local & Int");
    expectedIds.push_back(99);
    EXPECT_EQ(expectedCaptions, captions);
    EXPECT_EQ(expectedIds, ids);
    EXPECT_EQ(99, ui.filter->getSelectedId());
    // The panels, the title and the fixed labels.
    const CDrawList& l = g_todaysFixturesDrawList;
    int panels = 0;
    for (const CDrawRectItem& r : l.shapes())
        panels += r.isPanel == 1 && ((r.x1 == 167 && r.y1 == 110 && r.x2 == 1019 && r.y2 == 168) ||
                                     (r.x1 == 167 && r.y1 == 170 && r.x2 == 1019 && r.y2 == 695));
    EXPECT_EQ(2, panels);
    bool title = false;
    bool filterLabel = false;
    bool clock = false;
    for (const CDrawTextItem& t : l.texts()) {
        title = title || (t.text == "Today's Fixtures" && t.x == 512 && t.y == 15);
        filterLabel = filterLabel || (t.text == "Filter" && t.x == 700 && t.y == 127);
        clock = clock || (t.text == "08:45" && t.x == 13 && t.y == 34);
    }
    EXPECT_TRUE(title);
    EXPECT_TRUE(filterLabel);
    EXPECT_TRUE(clock);
}

// The first card of the day's scoreboard item by item: its heading, the
// sides and the ground, the rule, one line per innings with its score, the
// result, the weather icon and the spot over the card; then the same match
// drawn as a multi-day card, with its day and the innings labels.
TEST_F(TodayScreensTest, ScoreboardCardItemsInTheirPlaces)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysScoreboard));
    ASSERT_FALSE(db_matches.empty());
    todaysScoreboardScreen_enter();
    ASSERT_FALSE(g_scoreboardRows.empty());
    CMatch& m = *db_matches[static_cast<size_t>(g_scoreboardRows[0])];
    ASSERT_TRUE(m.mc_innings[0].mb_started);
    const CDrawList& list = g_todaysScoreboardDrawList;
    auto at = [&](int x, int y) {
        const CDrawTextItem* item = nullptr;
        for (const CDrawTextItem& t : list.texts())
            if (t.x == x && t.y == y)
                item = &t;  // the card's, drawn after the panel's list
        return item ? item->text : std::string("<none>");
    };
    const int32_t first = m.mc_innings[0].mi_battingTeam;
    const int32_t second = first == m.mi_team1 ? m.mi_team2 : m.mi_team1;
    auto score = [](const CInnings& in) {
        const int wickets = in.countWicketsFallen();
        return wickets >= 10 ? std::to_string(in.getTotal())
                             : std::to_string(in.getTotal()) + "/" + std::to_string(wickets);
    };
    EXPECT_EQ(scoreboardHeading(m.mi_competition, m.mi_round, m.mi_state), at(230, 190));
    EXPECT_EQ(scoreboardSideName(m, m.mi_team1, true) + " v " + scoreboardSideName(m, m.mi_team2, false),
              at(230, 215));
    EXPECT_EQ(groundPlace(m.mi_ground), at(800, 215));
    EXPECT_EQ("<none>", at(630, 215));
    EXPECT_EQ(scoreboardSideName(m, first, first == m.mi_team1), at(230, 250));
    EXPECT_EQ(score(m.mc_innings[0]), at(430, 250));
    EXPECT_EQ(scoreboardSideName(m, second, second == m.mi_team1), at(230, 270));
    if (m.mc_innings[1].mb_started) {
        EXPECT_EQ(score(m.mc_innings[1]), at(430, 270));
    }
    EXPECT_EQ(m.getResultText(), at(230, 290));
    // Each innings' top scorer past 30 runs with a short enough text, and
    // its best bowler past one wicket, on the innings' line.
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const CInnings& in = m.mc_innings[slot];
        if (!in.mb_started)
            continue;
        const int y = 250 + 20 * slot;
        const std::string top = in.topScorerText();
        const bool showsTop = topScorerRuns(in) > 30 && top.size() < 17;
        EXPECT_EQ(showsTop ? top : std::string("<none>"), at(660, y));
        const bool showsBowler = bestBowlerWickets(in) > 1;
        EXPECT_EQ(showsBowler ? std::string(in.bestBowlerText()) : std::string("<none>"), at(805, y));
    }
    for (const CDrawTextItem& t : list.texts())
        if (t.y >= 190 && t.y <= 290 && t.x >= 230) {
            EXPECT_EQ(1, t.font) << t.text;
        }
    bool rule = false;
    for (const CDrawRectItem& r : list.shapes())
        rule = rule || (r.isPanel == 0 && r.x1 == 230 && r.y1 == 242 && r.x2 == 984 && r.y2 == 244);
    EXPECT_TRUE(rule);
    bool icon = false;
    for (const CDrawSpriteItem& s : list.frontSprites())
        icon = icon || (s.x == 952 && s.y == 218);
    EXPECT_TRUE(icon);
    const CHighlightedSpot& spot = *g_todaysScoreboardUi.cards[0];
    EXPECT_EQ((std::vector<int>{210, 215, 774, 95}), (std::vector<int>{spot.mi_x, spot.mi_y, spot.mi_w, spot.mi_h}));

    // The same match as the second day of five of a first-class match.
    const int32_t type = m.mi_type;
    const int32_t day = m.mi_matchDay;
    const int32_t length = m.mi_length;
    m.mi_type = 1;
    m.mi_matchDay = 1;
    m.mi_length = 5;
    todaysScoreboardScreen_draw();
    EXPECT_EQ("Day 2 of 5", at(630, 215));
    for (const CDrawTextItem& t : list.texts())
        if (t.x >= 230 && t.y >= 215 && t.y <= 310) {
            EXPECT_EQ(1, t.font) << t.text;
            EXPECT_EQ(ALIGN_LEFT, t.alignment) << t.text;
        }
    EXPECT_EQ("1st inn", at(450, 250));
    EXPECT_EQ(inningsScoreText(m.mc_innings[0]), at(530, 250));
    const int secondY = 280;
    EXPECT_EQ(scoreboardSideName(m, second, second == m.mi_team1), at(230, secondY));
    if (m.mc_innings[1].mb_started) {
        EXPECT_EQ("1st inn", at(450, secondY));
    }
    EXPECT_EQ(m.getResultText(), at(230, 310));
    EXPECT_EQ((std::vector<int>{210, 212, 774, 118}), (std::vector<int>{spot.mi_x, spot.mi_y, spot.mi_w, spot.mi_h}));
    // A second innings of the first side: its line 20 pixels under the
    // first, the rest of the card as much lower.
    const CInnings keptThird = m.mc_innings[2];
    m.mc_innings[2] = m.mc_innings[0];
    m.mc_innings[2].mb_started = 1;
    todaysScoreboardScreen_draw();
    EXPECT_EQ("1st inn", at(450, 250));
    EXPECT_EQ("2nd inn", at(450, 270));
    EXPECT_EQ(inningsScoreText(m.mc_innings[2]), at(530, 270));
    EXPECT_EQ(scoreboardSideName(m, second, second == m.mi_team1), at(230, 300));
    EXPECT_EQ(m.getResultText(), at(230, 330));
    EXPECT_EQ((std::vector<int>{210, 212, 774, 138}), (std::vector<int>{spot.mi_x, spot.mi_y, spot.mi_w, spot.mi_h}));
    m.mc_innings[2] = keptThird;
    m.mi_type = type;
    m.mi_matchDay = day;
    m.mi_length = length;
}

// A card starts only with 80 pixels of room left above y 660. Multi-day
// cards with all four innings begun take 215 pixels with a heading: two of
// them (different competitions) leave the third card exactly its room, so
// its title is drawn at y 600 (no heading of its own) and its spot runs to
// the list's foot. After a multi-day card and two limited-overs ones (160
// and 115 pixels) the page ends at y 640: no fourth card. Tour matches:
// each title names the home club, then the touring side.
TEST_F(TodayScreensTest, ScoreboardStartsACardOnlyWithRoomForIt)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysScoreboard));
    ASSERT_FALSE(db_matches.empty());
    CMatch model = *db_matches.front();
    ASSERT_TRUE(model.mc_innings[0].mb_started);
    ASSERT_FALSE(isMultiDayType(model.mi_type));
    model.mi_matchDay = 3;
    model.mi_length = 5;
    for (int slot = 1; slot < 4; ++slot) {
        model.mc_innings[slot] = model.mc_innings[slot % 2];
        model.mc_innings[slot].mb_started = 1;
    }
    const int32_t limited = model.mi_type;
    struct Spot {
        int x, y, w, h;
    };
    const struct {
        const char* name;
        int32_t secondType;          // of the cards after the first, multi-day one
        std::vector<int> titleYs;
        std::vector<Spot> spots;     // the cards' spots placed; the rest parked
    } pages[] = {
        {"multi-day", 1, {215, 430, 600}, {{210, 212, 774, 158}, {210, 427, 774, 158}, {227, 597, 757, 98}}},
        {"limited", limited, {215, 430, 545}, {{210, 212, 774, 158}, {210, 430, 774, 95}, {210, 545, 774, 95}}},
    };
    std::vector<CMatch*> kept;
    kept.swap(db_matches);
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        for (int32_t competition : {502, 503, 503, 503, 503}) {
            db_matches.push_back(new CMatch(model));
            db_matches.back()->mi_competition = competition;
            db_matches.back()->mi_type = competition == 502 ? 1 : page.secondType;
        }
        todaysScoreboardScreen_enter();
        CDropDownListBox& filter = *g_todaysScoreboardUi.filter;
        filter.selectById(FILTER_ALL_GAMES);
        filter.mi_mode = DROPDOWN_PICKED;
        todaysScoreboardScreen_update();
        ASSERT_EQ(5u, g_scoreboardRows.size());
        const CDrawList& list = g_todaysScoreboardDrawList;
        auto title = [&](int32_t competition, int32_t type) {
            CMatch m = model;
            m.mi_competition = competition;
            m.mi_type = type;
            // Tour matches: the home club, then the touring side by its own name.
            EXPECT_NE(scoreboardSideName(m, m.mi_team1, true), scoreboardSideName(m, m.mi_team1, false));
            EXPECT_NE(scoreboardSideName(m, m.mi_team2, false), scoreboardSideName(m, m.mi_team2, true));
            return scoreboardSideName(m, m.mi_team1, true) + " v " + scoreboardSideName(m, m.mi_team2, false);
        };
        std::vector<std::string> expected;
        for (size_t k = 0; k < page.titleYs.size(); ++k)
            expected.push_back(std::to_string(page.titleYs[k]) + " " + title(k == 0 ? 502 : 503, k == 0 ? 1 : page.secondType));
        std::vector<std::string> titles;
        for (const CDrawTextItem& t : list.texts())
            if (t.x == 230 && t.text.find(" v ") != std::string::npos)
                titles.push_back(std::to_string(t.y) + " " + t.text);
        EXPECT_EQ(expected, titles);
        std::vector<std::string> headings;
        for (const CDrawTextItem& t : list.texts())
            if (t.x == 230 && (t.y == 190 || t.y == 405))
                headings.push_back(std::to_string(t.y) + " " + t.text);
        EXPECT_EQ((std::vector<std::string>{"190 " + std::string(scoreboardHeading(502, model.mi_round, model.mi_state)),
                                            "405 " + std::string(scoreboardHeading(503, model.mi_round, model.mi_state))}),
                  headings);
        for (int k = 0; k < kScoreboardSpotCount; ++k) {
            SCOPED_TRACE(k);
            const CHighlightedSpot& spot = *g_todaysScoreboardUi.cards[k];
            if (static_cast<size_t>(k) >= page.spots.size()) {
                EXPECT_TRUE(spot.mb_disabled);
                continue;
            }
            const Spot& want = page.spots[static_cast<size_t>(k)];
            EXPECT_FALSE(spot.mb_disabled);
            EXPECT_EQ((std::vector<int>{want.x, want.y, want.w, want.h}),
                      (std::vector<int>{spot.mi_x, spot.mi_y, spot.mi_w, spot.mi_h}));
        }
        todaysScoreboardScreen_leave();
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
    }
    db_matches.swap(kept);
}

// The rows of "Starting Today" item by item: the heading, then one row
// every 20 pixels with the home side, "vs", the away side, the ground's
// place and the weather icon, all in the small font.
TEST_F(TodayScreensTest, FixturesRowsItemByItem)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    todaysFixturesScreen_leave();
    todaysFixturesScreen_enter();
    ASSERT_GE(g_todaysRows.size(), 2u);
    const CDrawList& list = g_todaysFixturesDrawList;
    auto at = [&](int x, int y) -> const CDrawTextItem* {
        for (const CDrawTextItem& t : list.texts())
            if (t.x == x && t.y == y)
                return &t;
        return nullptr;
    };
    const CFixture& first = g_todaysFixtures[static_cast<size_t>(g_todaysRows[0])];
    const CDrawTextItem* heading = at(230, 190);
    ASSERT_NE(nullptr, heading);
    EXPECT_EQ(startingTodayHeading(first.mi_compo, first.mi_round), heading->text);
    const size_t shown = std::min<size_t>(g_todaysRows.size(), 12);
    int y = 225;
    int32_t previous = first.mi_compo;
    for (size_t k = 0; k < shown; ++k) {
        SCOPED_TRACE(k);
        const CFixture& f = g_todaysFixtures[static_cast<size_t>(g_todaysRows[k])];
        if (f.mi_compo != previous) {
            y += 50;
            previous = f.mi_compo;
        }
        const std::string home = db_countries[static_cast<size_t>(getCountryIndex(f.mi_homeTeam))].ms_name;
        const std::string away = db_countries[static_cast<size_t>(getCountryIndex(f.mi_awayTeam))].ms_name;
        const struct {
            int x;
            std::string text;
        } cells[] = {{230, home}, {450, "vs"}, {560, away}, {780, groundPlace(f.mi_ground)}};
        for (const auto& c : cells) {
            const CDrawTextItem* item = at(c.x, y);
            ASSERT_NE(nullptr, item) << c.x;
            EXPECT_EQ(c.text, item->text);
            EXPECT_EQ(1, item->font);
            EXPECT_EQ(ALIGN_LEFT, item->alignment);
        }
        bool icon = false;
        for (const CDrawSpriteItem& s : list.frontSprites())
            icon = icon || (s.x == 940 && s.y == y + 3);
        EXPECT_TRUE(icon);
        y += 20;
    }
    EXPECT_EQ(nullptr, at(450, y));
    // The day's date above the list.
    ASSERT_NE(nullptr, at(230, 120));
    EXPECT_EQ(std::string(m_game.mo_date.toText()), at(230, 120)->text);

    // The profile spot opens the user's coach.
    const int32_t savedStaff = g_selectedStaff;
    g_selectedStaff = -1;
    g_todaysFixturesUi.profile->mi_state = GUI_CLICKED;
    todaysFixturesScreen_update();
    EXPECT_EQ(db_coaches[static_cast<size_t>(m_game.mi_userCoach)].mi_id, g_selectedStaff);
    g_selectedStaff = savedStaff;
}

// The user's side is named in the colour of its duty state on its own side
// of the row, home or away: yellow while the coach runs the duty himself,
// colour 8 once he has delegated it; its opponent stays white. The days are
// the tournament's as the day loop builds them, until the user's side has
// been listed both at home and away.
TEST_F(TodayScreensTest, TheUsersSideIsColouredByItsDutyAtHomeAndAway)
{
    const int32_t user = db_countries[0].mi_id;
    ASSERT_TRUE(buildTournamentCareer(user));
    const std::string userName = db_countries[0].ms_name;
    bool checked[2] = {false, false};  // at home, away
    int32_t lastDay = -1;
    // The day loop with the career runner's stand-in answers and user
    // matches, one call at a time.
    for (int call = 0; call < 3000 && !(checked[0] && checked[1]); ++call) {
        if (runOctoberCareer(1).stopped)
            break;
        if (g_todaysFixtures.empty() || m_game.mo_date.mi_seasonDay == lastDay)
            continue;
        lastDay = m_game.mo_date.mi_seasonDay;
        const CFixture* ours = nullptr;
        for (const CFixture& f : g_todaysFixtures)
            if (f.mi_homeTeam == user || f.mi_awayTeam == user)
                ours = &f;
        if (!ours)
            continue;
        const bool away = ours->mi_awayTeam == user;
        if (checked[away ? 1 : 0])
            continue;
        checked[away ? 1 : 0] = true;
        SCOPED_TRACE(away ? "away" : "at home");
        const std::string opponent =
            db_countries[static_cast<size_t>(getCountryIndex(away ? ours->mi_homeTeam : ours->mi_awayTeam))].ms_name;
        const int duty = fixtureMatchType(*ours);
        CCoach& coach = db_coaches[0];
        const int saved = coach.mi_dutySettings[0][0][duty];
        for (const auto& state : {std::pair<int, int>{DUTY_SELF, 7}, std::pair<int, int>{DUTY_DELEGATED, 8}}) {
            coach.mi_dutySettings[0][0][duty] = state.first;
            todaysFixturesScreen_leave();
            todaysFixturesScreen_enter();
            ASSERT_EQ(VIEW_STARTING_TODAY, g_todaysView);
            // The list scrolled to the user's row when it is past the first page.
            const auto row = std::find_if(g_todaysRows.begin(), g_todaysRows.end(), [&](int32_t index) {
                return &g_todaysFixtures[static_cast<size_t>(index)] == ours;
            });
            ASSERT_NE(g_todaysRows.end(), row);
            CScrollBar& bar = *g_todaysFixturesUi.scrollBar;
            if (row - g_todaysRows.begin() >= 12) {
                bar.mi_value = std::min(static_cast<int>(row - g_todaysRows.begin()), bar.mi_maximum);
                todaysFixturesScreen_draw();
            }
            const CDrawTextItem* mine = nullptr;
            for (const CDrawTextItem& t : g_todaysFixturesDrawList.texts())
                if (t.text == userName && (t.x == 230 || t.x == 560))
                    mine = &t;
            ASSERT_NE(nullptr, mine);
            EXPECT_EQ(away ? 560 : 230, mine->x);
            EXPECT_EQ(state.second, mine->colour) << "duty setting " << state.first;
            const CDrawTextItem* other = nullptr;
            for (const CDrawTextItem& t : g_todaysFixturesDrawList.texts())
                if (t.y == mine->y && t.x == (away ? 230 : 560))
                    other = &t;
            ASSERT_NE(nullptr, other);
            EXPECT_EQ(opponent, other->text);
            EXPECT_EQ(2, other->colour);
        }
        coach.mi_dutySettings[0][0][duty] = saved;
    }
    EXPECT_TRUE(checked[0]) << "no home match of the user's side";
    EXPECT_TRUE(checked[1]) << "no away match of the user's side";
}

// The auto-simulation page's fixed items in their places, fonts and
// colours: the title, the list's heading, the percentage, the bar's track
// and the hint box.
TEST_F(TodayScreensTest, AutoSimulationFixedItemsInTheirPlaces)
{
    const float savedPercent = g_autoSimPercent;
    g_autoSimPercent = 25.0f;
    autoSimScreen_draw();
    g_autoSimPercent = savedPercent;
    const CDrawList& list = g_autoSimDrawList;
    const struct {
        int x, y, font, alignment;
        std::string text;
    } texts[] = {
        {512, 15, 2, ALIGN_CENTRE, "Auto simulating"},
        {611, 185, 9, ALIGN_CENTRE, "News Headlines"},
        {611, 660, 9, ALIGN_CENTRE, " 25 percent complete..."},
    };
    for (const auto& t : texts) {
        const CDrawTextItem* item = findText(list, t.text);
        ASSERT_NE(nullptr, item) << t.text;
        EXPECT_EQ((std::vector<int>{t.x, t.y, t.font, t.alignment}),
                  (std::vector<int>{item->x, item->y, item->font, item->alignment}))
            << t.text;
    }
    const CDrawTextItem* hint = nullptr;
    for (const CDrawTextItem& t : list.texts())
        if (t.text.rfind("Hint: Hold down the SPACE BAR", 0) == 0)
            hint = &t;
    ASSERT_NE(nullptr, hint);
    EXPECT_EQ((std::vector<int>{235, 598, 965, 638, ALIGN_CENTRE, 1}),
              (std::vector<int>{hint->x, hint->y, hint->right, hint->bottom, hint->alignment, hint->font}));
    EXPECT_EQ(1, hint->wrap);
    int track = 0;
    int bar = 0;
    for (const CDrawRectItem& r : list.shapes()) {
        track += r.isPanel == 0 && r.x1 == 183 && r.y1 == 685 && r.x2 == 1009 && r.y2 == 690 && r.colour == 9;
        bar += r.isPanel == 0 && r.x1 == 183 && r.y1 == 685 && r.x2 == 412 && // 213 + 7.96 x 25
               r.y2 == 690 && r.colour == 7;
    }
    EXPECT_EQ(1, track);
    EXPECT_EQ(1, bar);
}

// The scoreboard page around its cards: the widgets where the screen makes
// them, the title, the coach, the filter's label, the day shown and the
// clock (the close of play on the day itself, the clock on a later one);
// the profile spot and the filter's choices with their captions.
TEST_F(TodayScreensTest, ScoreboardPageWidgetsTextsAndControls)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysScoreboard));
    todaysScoreboardScreen_enter();
    const TodaysScoreboardWidgets& ui = g_todaysScoreboardUi;
    const struct {
        const CGUIObject* widget;
        int x, y, w, h;
    } places[] = {{ui.profile, 362, 51, 300, 20}, {ui.filter, 770, 127, 200, 25}, {ui.scrollBar, 988, 180, 18, 495}};
    for (const auto& p : places) {
        ASSERT_NE(nullptr, p.widget);
        EXPECT_EQ((std::vector<int>{p.x, p.y, p.w, p.h}),
                  (std::vector<int>{p.widget->mi_x, p.widget->mi_y, p.widget->mi_w, p.widget->mi_h}));
    }
    EXPECT_STREQ("Visit profile page", ui.profile->ms_hint);
    EXPECT_STREQ("Local & Int", ui.filter->ms_caption);
    EXPECT_EQ(99, ui.filter->getSelectedId());
    EXPECT_EQ(0, ui.scrollBar->mb_horizontal);

    const CDrawList& list = g_todaysScoreboardDrawList;
    auto at = [&](int x, int y) -> const CDrawTextItem* {
        for (const CDrawTextItem& t : list.texts())
            if (t.x == x && t.y == y)
                return &t;
        return nullptr;
    };
    const CCoach& coach = db_coaches[static_cast<size_t>(m_game.mi_userCoach)];
    char day[32];
    ASSERT_TRUE(formatGameDate(day, sizeof day, g_lastScoreboardDate.mi_day, g_lastScoreboardDate.mi_month,
                               g_lastScoreboardDate.mi_year));
    const struct {
        int x, y, font, alignment;
        std::string text;
    } texts[] = {
        {512, 15, 2, ALIGN_CENTRE, "Today's Scoreboard"},
        {512, 53, 6, ALIGN_CENTRE, std::string(coach.ms_firstName) + " " + coach.ms_surname},
        {700, 127, 1, ALIGN_LEFT, "Filter"},
        {230, 120, 1, ALIGN_LEFT, day},
        {13, 14, 1, ALIGN_LEFT, m_game.mo_date.toText()},
        {13, 34, 1, ALIGN_LEFT, "22:45"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        const CDrawTextItem* item = at(t.x, t.y);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(t.text, item->text);
        EXPECT_EQ(t.font, item->font);
        EXPECT_EQ(t.alignment, item->alignment);
    }
    int panels = 0;
    for (const CDrawRectItem& r : list.shapes())
        panels += r.isPanel == 1 && ((r.x1 == 167 && r.y1 == 110 && r.x2 == 1019 && r.y2 == 168) ||
                                     (r.x1 == 167 && r.y1 == 170 && r.x2 == 1019 && r.y2 == 695));
    EXPECT_EQ(2, panels);
    // A later day than the scoreboard's: the clock instead.
    const ScoreboardDate savedDate = g_lastScoreboardDate;
    g_lastScoreboardDate.mi_day = m_game.mo_date.mi_day == 1 ? 2 : m_game.mo_date.mi_day - 1;
    todaysScoreboardScreen_draw();
    ASSERT_NE(nullptr, at(13, 34));
    EXPECT_EQ(std::string(m_game.mo_date.timeText()), at(13, 34)->text);
    g_lastScoreboardDate = savedDate;

    // The profile spot opens the user's coach.
    const int32_t savedStaff = g_selectedStaff;
    g_selectedStaff = -1;
    ui.profile->mi_state = GUI_CLICKED;
    todaysScoreboardScreen_update();
    EXPECT_EQ(coach.mi_id, g_selectedStaff);
    g_selectedStaff = savedStaff;

    // The filter's choices and their captions; each puts the list back at
    // its first card.
    const struct {
        int32_t value;
        std::string caption;
    } choices[] = {{0, "All games"}, {-1, "International Games"}, {3, db_countries[2].ms_name},
                   {99, "Local & Int"}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.value);
        ui.scrollBar->mi_value = ui.scrollBar->mi_maximum;
        ui.filter->selectById(c.value);
        ui.filter->mi_mode = DROPDOWN_PICKED;
        todaysScoreboardScreen_update();
        EXPECT_EQ(c.caption, ui.filter->ms_caption);
        EXPECT_NE(DROPDOWN_PICKED, ui.filter->mi_mode);
        EXPECT_EQ(0, ui.scrollBar->mi_value);
    }
}

// "In Progress" item by item: a match of the day taken up again on its
// second day of four as a first-class match: the heading, the sides, the
// coming day and the ground, the rule, each side's innings line and the
// state; a one-day match takes only its heading.
TEST_F(TodayScreensTest, InProgressCardItemByItem)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysScoreboard));
    ASSERT_FALSE(db_matches.empty());
    CMatch& m = *db_matches.front();
    ASSERT_TRUE(m.mc_innings[0].mb_started);
    const CMatch kept = m;
    while (db_matches.size() > 1) {
        delete db_matches.back();
        db_matches.pop_back();
    }
    m.mi_type = 1;
    m.mi_state = kStatePlay;
    m.mi_matchDay = 0;
    m.mi_length = 4;
    m.mc_innings[2].mb_started = 0;
    m.mc_innings[3].mb_started = 0;
    todaysFixturesScreen_leave();
    todaysFixturesScreen_enter();
    g_todaysFixturesUi.inProgress->mi_state = GUI_CLICKED;
    todaysFixturesScreen_update();
    ASSERT_EQ(VIEW_IN_PROGRESS, g_todaysView);
    // Every game of the day.
    g_todaysFixturesUi.filter->selectById(0);
    g_todaysFixturesUi.filter->mi_mode = DROPDOWN_PICKED;
    todaysFixturesScreen_update();
    ASSERT_EQ(1u, g_todaysRows.size());
    const CDrawList& list = g_todaysFixturesDrawList;
    auto at = [&](int x, int y) {
        for (const CDrawTextItem& t : list.texts())
            if (t.x == x && t.y == y)
                return t.text;
        return std::string("<none>");
    };
    const int32_t first = m.mc_innings[0].mi_battingTeam;
    const int32_t second = m.mc_innings[1].mi_battingTeam;
    EXPECT_EQ(inProgressHeading(m.mi_competition), at(230, 190));
    EXPECT_EQ(std::string(m.getSideName(m.mi_team1)) + " vs " + m.getSideName(m.mi_team2), at(230, 215));
    EXPECT_EQ("Day 2 of 4", at(630, 215));
    EXPECT_NE("<none>", at(800, 215));
    bool rule = false;
    for (const CDrawRectItem& r : list.shapes())
        rule = rule || (r.isPanel == 0 && r.x1 == 230 && r.y1 == 242 && r.x2 == 984 && r.y2 == 244);
    EXPECT_TRUE(rule);
    EXPECT_EQ(m.getSideName(first), at(230, 250));
    EXPECT_EQ("1st inn", at(450, 250));
    EXPECT_EQ(inningsScoreText(m.mc_innings[0]), at(530, 250));
    EXPECT_EQ(m.getSideName(second), at(230, 280));
    if (m.mc_innings[1].mb_started) {
        EXPECT_EQ("1st inn", at(450, 280));
        EXPECT_EQ(inningsScoreText(m.mc_innings[1]), at(530, 280));
    }
    EXPECT_EQ(m.getResultText(), at(230, 310));

    // The top scorer of the first innings shows while his text stays under
    // 17 characters: a surname that makes it 16 shows, one that makes it
    // 17 does not.
    const CInnings& opening = m.mc_innings[0];
    if (topScorerRuns(opening) > 30) {
        CPlayer& batsman =
            db_players[static_cast<size_t>(opening.mc_batting[opening.mi_topBatsmen[0]].mi_player)];
        const std::string savedSurname = batsman.ms_surname;
        const size_t rest = std::strlen(opening.topScorerText()) - savedSurname.size();
        for (const size_t length : {size_t{16}, size_t{17}}) {
            SCOPED_TRACE(length);
            ASSERT_LT(rest, length);
            std::snprintf(batsman.ms_surname, sizeof batsman.ms_surname, "%s",
                          std::string(length - rest, 'q').c_str());
            ASSERT_EQ(length, std::strlen(opening.topScorerText()));
            todaysFixturesScreen_draw();
            EXPECT_EQ(length < 17 ? std::string(opening.topScorerText()) : std::string("<none>"), at(660, 250));
        }
        std::snprintf(batsman.ms_surname, sizeof batsman.ms_surname, "%s", savedSurname.c_str());
    }

    // The same match as a one-day match: its heading alone.
    m.mi_type = 2;
    todaysFixturesScreen_draw();
    EXPECT_EQ(inProgressHeading(m.mi_competition), at(230, 190));
    EXPECT_EQ("<none>", at(230, 215));
    EXPECT_EQ("<none>", at(630, 215));
    m = kept;
}

// Which view the fixtures screen opens on and which view buttons it offers:
// today's fixtures with no match yet; no fixture but the day's matches; or
// neither.
TEST_F(TodayScreensTest, FixturesScreenOpensOnTheViewThatHasRows)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runUntilScreen(kScreenTodaysFixtures));
    ASSERT_FALSE(g_todaysFixtures.empty());
    std::vector<CMatch*> matches;
    matches.swap(db_matches);
    todaysFixturesScreen_leave();
    todaysFixturesScreen_enter();
    EXPECT_EQ(VIEW_STARTING_TODAY, g_todaysView);
    EXPECT_FALSE(g_todaysFixturesUi.startingToday->mb_disabled);
    EXPECT_TRUE(g_todaysFixturesUi.inProgress->mb_disabled);
    matches.swap(db_matches);

    // The day played: its matches remain, its fixtures are gone.
    ASSERT_TRUE(runUntilScreen(kScreenTodaysScoreboard));
    ASSERT_FALSE(db_matches.empty());
    const std::vector<CFixture> fixtures = g_todaysFixtures;
    g_todaysFixtures.clear();
    todaysFixturesScreen_leave();
    todaysFixturesScreen_enter();
    EXPECT_EQ(VIEW_IN_PROGRESS, g_todaysView);
    EXPECT_TRUE(g_todaysFixturesUi.startingToday->mb_disabled);
    EXPECT_FALSE(g_todaysFixturesUi.inProgress->mb_disabled);

    matches.clear();
    matches.swap(db_matches);
    todaysFixturesScreen_leave();
    todaysFixturesScreen_enter();
    EXPECT_EQ(VIEW_IN_PROGRESS, g_todaysView);
    EXPECT_TRUE(g_todaysFixturesUi.startingToday->mb_disabled);
    EXPECT_TRUE(g_todaysFixturesUi.inProgress->mb_disabled);
    EXPECT_TRUE(hasText(g_todaysFixturesDrawList, "No games to show"));
    matches.swap(db_matches);
    g_todaysFixtures = fixtures;
}
