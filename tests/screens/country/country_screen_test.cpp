// The country screen on SDL's dummy driver over the default world: entry,
// the squad named from the pool through the squad menu, the eleven set by
// dragging, read-only sides, and leaving with the settings kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/navigation_globals.h"
#include "career/cricket.h"
#include "competitions/competition.h"
#include "competitions/custom_series.h"
#include "competitions/fixture.h"
#include "data/date.h"
#include "data/default_world.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "gui/shell_fixture.h"
#include "people/country.h"
#include "people/national_selection.h"
#include "platform/log.h"
#include "match/match_types.h"
#include "save/save_game.h"
#include "screens/country/country_screen.h"
#include "screens/records/records_screen.h"

namespace {

class CountryScreen : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_saved = g_cricket;
        g_cricket = &m_game;
        m_game.mi_gameMode = kGameModeTournamentCareer;
        char folder[] = "/tmp/kestrove_country_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        ASSERT_TRUE(loadDefaultWorld(folder, 21));
        db_coaches.clear();
        db_coaches.emplace_back();
        db_coaches[0].mi_id = 900;
        db_coaches[0].mb_careerCoach = 1;
        db_coaches[0].mi_countryPost = 2;
        snprintf(db_coaches[0].ms_firstName, sizeof db_coaches[0].ms_firstName, "Pat");
        snprintf(db_coaches[0].ms_surname, sizeof db_coaches[0].ms_surname, "Coach");
        m_game.mi_userCoach = 0;
        m_game.mi_userTeam = 2;
        CCountry& side = country(2);
        side.mi_squadType = 6;
        side.mb_squadConfirmed[3] = 0;
        side.mi_squads[2].clear();
        for (int32_t& slot : side.mi_xi[2])
            slot = -1;
        for (int32_t& slot : side.mi_roleSlots[2])
            slot = -1;
        g_countryScreenPage = kCountryPageTeamSelection;
        g_countryLastShownId = 0;
        g_countryListScrollBar = nullptr;
        startLogCapture();
    }
    void TearDown() override
    {
        countryScreen_leave();
        stopLogCapture();
        g_popupMessages.clear();
        db_coaches.clear();
        g_cricket = m_saved;
        ShellTest::TearDown();
    }
    static CCountry& country(int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))]; }
    static bool drawn(const char* text)
    {
        for (const CDrawTextItem& item : g_countryDrawList.texts())
            if (item.text == text)
                return true;
        return false;
    }
    void mouse(int x, int y, bool left, bool right = false)
    {
        m_window->mi_mouseX = x;
        m_window->mi_mouseY = y;
        m_window->mb_leftButton = left ? 1 : 0;
        m_window->mb_rightButton = right ? 1 : 0;
        countryScreen_update();
    }
    void click(CGUIObject* widget)
    {
        widget->mi_state = GUI_CLICKED;
        countryScreen_update();
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

TEST_F(CountryScreen, SquadFromThePoolAndTheElevenByDragging)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_NE(nullptr, g_countryTitle);
    EXPECT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    EXPECT_EQ(1, g_shownSideIsUsers);
    EXPECT_EQ(6, g_statsFormat) << "careers show the international twenty-over figures";
    EXPECT_STREQ("Int T20", g_countryFormatChooser->ms_caption);
    EXPECT_TRUE(drawn("No players currently in squad"));
    EXPECT_TRUE(drawn("Right click on a player to add to the squad"));
    EXPECT_TRUE(drawn("Pat Coach"));

    click(g_countryEligibleButton);
    ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
    ASSERT_GE(g_countryEligiblePlayers.size(), 11u);
    for (int32_t p : g_countryEligiblePlayers)
        EXPECT_EQ(2, db_players[static_cast<size_t>(p)].mi_nationality);

    // Right-click the first three rows of fit players (an injured one may
    // not be named) and take "Add" each time.
    const CCountry& side = country(2);
    size_t added = 0;
    for (int row = 0; row < 13 && added < 3; ++row) {
        if (db_players[static_cast<size_t>(g_countryEligiblePlayers[static_cast<size_t>(row)])].mb_injured)
            continue;
        const int y = 268 + 25 * row + 10;
        mouse(300, y, false, true);
        ASSERT_EQ(MENU_OPEN, g_countrySquadMenu->mi_mode) << "row " << row;
        ASSERT_EQ("Add to full T20 squad", std::string(g_countrySquadMenu->mv_items[0].ms_text));
        g_countrySquadMenu->mi_highlighted = 0;
        g_countrySquadMenu->mi_mode = MENU_CHOSEN;
        mouse(300, y, false);
        EXPECT_EQ(MENU_CLOSED, g_countrySquadMenu->mi_mode);
        ASSERT_EQ(++added, side.mi_squads[2].size()) << "row " << row;
    }
    ASSERT_EQ(3u, added);
    EXPECT_FALSE(drawn("Squad Type:")) << "the squad block belongs to the all-formats mode";

    click(g_countryTeamSelectionButton);
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    ASSERT_EQ(3u, g_countrySquadPlayers.size());
    const int32_t first = g_countrySquadPlayers[0];
    const int32_t second = g_countrySquadPlayers[1];

    // Press on squad row 0, move onto sheet slot 2, release.
    mouse(300, 280, false);
    mouse(300, 280, true);
    ASSERT_EQ(1, g_countryDragging);
    mouse(850, 227 + 25 * 2 + 10, true);
    mouse(850, 227 + 25 * 2 + 10, false);
    EXPECT_EQ(0, g_countryDragging);
    EXPECT_EQ(first, side.mi_xi[2][2]);

    // The second squad player onto the same slot takes it and its roles.
    country(2).mi_roleSlots[2][1] = first;
    mouse(300, 305, false);
    mouse(300, 305, true);
    mouse(850, 227 + 25 * 2 + 10, true);
    mouse(850, 227 + 25 * 2 + 10, false);
    EXPECT_EQ(second, side.mi_xi[2][2]);
    EXPECT_EQ(second, side.mi_roleSlots[2][1]);

    // A drag from the sheet onto an empty slot moves him; dropping off the
    // sheet changes nothing.
    mouse(850, 227 + 25 * 2 + 10, false);
    mouse(850, 227 + 25 * 2 + 10, true);
    ASSERT_EQ(1, g_countryDragging);
    mouse(850, 227 + 25 * 7 + 10, true);
    mouse(850, 227 + 25 * 7 + 10, false);
    EXPECT_EQ(second, side.mi_xi[2][7]);
    EXPECT_EQ(-1, side.mi_xi[2][2]) << "a swap with an empty slot";
    mouse(300, 330, false);
    mouse(300, 330, true);
    mouse(600, 650, false);
    EXPECT_EQ(0, g_countryDragging);
    EXPECT_EQ(second, side.mi_xi[2][7]);

    // Right-click the occupied slot: the role menu; Wicket Keeper.
    mouse(850, 227 + 25 * 7 + 10, false);
    mouse(850, 227 + 25 * 7 + 10, false, true);
    ASSERT_EQ(MENU_OPEN, g_countryRoleMenu->mi_mode);
    g_countryRoleMenu->mi_highlighted = SHEET_ROLE_KEEPER;
    g_countryRoleMenu->mi_mode = MENU_CHOSEN;
    mouse(850, 227 + 25 * 7 + 10, false);
    EXPECT_EQ(second, side.mi_roleSlots[2][0]);

    // Auto select squad names a full open squad and clears the eleven.
    click(g_countryAutoSquadButton);
    EXPECT_EQ(16u, side.mi_squads[2].size());
    EXPECT_EQ(0, side.mb_squadConfirmed[3]);
    EXPECT_EQ(-1, side.mi_xi[2][7]);

    // The assistant's eleven fills the sheet.
    click(g_countryAdviceButton);
    for (int k = 0; k < 11; ++k)
        EXPECT_GE(side.mi_xi[2][k], 0) << k;

    // A confirmed squad: no menu, and Clear squad does nothing.
    country(2).mb_squadConfirmed[3] = 1;
    click(g_countryEligibleButton);
    mouse(300, 280, false, true);
    EXPECT_EQ(MENU_CLOSED, g_countrySquadMenu->mi_mode);
    click(g_countryClearSquadButton);
    EXPECT_EQ(16u, side.mi_squads[2].size());
}

TEST_F(CountryScreen, AnotherSideIsReadOnlyAndSettingsAreKept)
{
    g_selectedCountry = 3;
    countryScreen_enter();
    ASSERT_NE(nullptr, g_countryTitle);
    EXPECT_EQ(0, g_shownSideIsUsers);
    EXPECT_NE(0, g_countryAutoSquadButton->mb_disabled);
    EXPECT_NE(0, g_countryClearSquadButton->mb_disabled);
    EXPECT_EQ(0, g_countryNewSeriesButton->mb_visible);
    EXPECT_TRUE(g_countrySquadMenu->mv_items.empty());
    EXPECT_FALSE(drawn("Pat Coach"));

    // Decisions: the squad buttons act only for the user's own side.
    const std::vector<int32_t> before = country(3).mi_squads[2];
    click(g_countryAutoSquadButton);
    EXPECT_EQ(before, country(3).mi_squads[2]);

    // Fixtures page, then leave and come back: the page is kept for the
    // same side, reset for another.
    click(g_countryFixturesButton);
    EXPECT_EQ(kCountryPageFixtureList, g_countryScreenPage);
    countryScreen_leave();
    EXPECT_EQ(1, db_coaches[0].mb_countryScreenSaved);
    EXPECT_EQ(kCountryPageFixtureList, db_coaches[0].mi_countryScreenPage);
    EXPECT_EQ(nullptr, g_countryTitle);
    countryScreen_enter();
    EXPECT_EQ(kCountryPageFixtureList, g_countryScreenPage);
    countryScreen_leave();
    g_selectedCountry = 2;
    countryScreen_enter();
    EXPECT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
}

TEST_F(CountryScreen, SeriesWizardRefusesWithoutADateAndArrangesWithOne)
{
    g_selectedCountry = 2;
    m_game.mi_gameMode = 1;  // a mode in which New Series is offered
    country(2).mi_squads[2] = {1, 2, 3};
    countryScreen_enter();
    EXPECT_TRUE(drawn("Squad Type:"));
    EXPECT_TRUE(drawn("Allowed"));
    EXPECT_TRUE(drawn("16 (3 selected)"));
    EXPECT_TRUE(drawn("13 players more to select"));
    click(g_countryFixturesButton);
    ASSERT_NE(0, g_countryNewSeriesButton->mb_visible);
    click(g_countryNewSeriesButton);
    ASSERT_NE(0, g_seriesDialog->mb_visible);
    EXPECT_EQ(1, g_seriesWizardStep);

    // T20 series, home: step 2 offers dates.
    g_seriesKindChooser->selectById(2);
    click(g_seriesNextButton);
    EXPECT_EQ(2, g_seriesWizardStep);
    const size_t dates = g_seriesDateChooser->mv_items.size();
    if (dates == 0) {
        click(g_seriesNextButton);
        EXPECT_EQ(2, g_seriesWizardStep) << "no date: the wizard stays";
        return;
    }
    click(g_seriesNextButton);
    EXPECT_EQ(3, g_seriesWizardStep);
    const size_t toursBefore = db_tours.size();
    if (g_seriesOpponentChooser->mv_items.empty()) {
        click(g_seriesNextButton);
        EXPECT_EQ(3, g_seriesWizardStep) << "no opponent: the wizard stays";
        EXPECT_EQ(toursBefore, db_tours.size());
        return;
    }
    const int32_t opponent = g_seriesOpponentChooser->getSelectedId();
    click(g_seriesNextButton);
    EXPECT_EQ(4, g_seriesWizardStep);
    click(g_seriesNextButton);
    ASSERT_EQ(toursBefore + 1, db_tours.size());
    EXPECT_EQ(2, db_tours.back().mi_host);
    EXPECT_EQ(opponent, db_tours.back().mi_visitor);
    EXPECT_EQ(2, db_tours.back().mi_format);
    EXPECT_EQ(static_cast<int32_t>(toursBefore), g_selectedTour);
}

TEST_F(CountryScreen, ListLayoutViewsAndFormats)
{
    CCountry& side = country(2);
    for (int i = 0; i < 13; ++i)
        side.mi_squads[2].push_back(i);
    g_selectedCountry = 2;
    countryScreen_enter();
    EXPECT_EQ(0, g_countryListScrollBar->mb_visible) << "13 rows fit";
    for (int i = 0; i < 13; ++i)
        EXPECT_NE(0, g_countryRowSpots[i]->mb_visible) << i;
    EXPECT_EQ(0, g_countryRowSpots[13]->mb_visible);
    side.mi_squads[2].push_back(13);
    click(g_countryTeamSelectionButton);
    EXPECT_NE(0, g_countryListScrollBar->mb_visible);
    EXPECT_EQ(1, g_countryListScrollBar->mi_maximum);
    EXPECT_STREQ("Career Overview", g_countryViewChooser->ms_caption);

    // "Career Batting/Fielding" takes the Test code under First Class; the
    // format chooser then moves it to the first-class code.
    g_statsFormat = 1;
    g_countryViewChooser->selectById(100);
    g_countryViewChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(5009, g_countryView);
    EXPECT_STREQ("Career Batting/Fielding", g_countryViewChooser->ms_caption);
    g_countryFormatChooser->selectById(1);
    g_countryFormatChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(5005, g_countryView);
    EXPECT_STREQ("First Class", g_countryFormatChooser->ms_caption);
    g_countryFormatChooser->selectById(6);
    g_countryFormatChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(5023, g_countryView);
    EXPECT_STREQ("Int T20", g_countryFormatChooser->ms_caption);

    // Sorting by a column sets its caption.
    g_countrySortChooser->selectById(5);
    g_countrySortChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(5, g_countrySortKey);
    EXPECT_STREQ("Runs", g_countrySortChooser->ms_caption);
}

TEST_F(CountryScreen, CentralContractsPageAndSubmission)
{
    CCountry& side = country(2);
    side.mb_usesCentralContracts = 1;
    side.mb_contractsLocked = 0;
    side.mi_contractLimit = 2;
    side.mi_centralContracts = {10, 11, 12};
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryContractsButton);
    ASSERT_EQ(kCountryPageContracts, g_countryScreenPage);
    EXPECT_EQ(0, g_countryClearSquadButton->mb_visible) << "no request, no submission";
    EXPECT_TRUE(drawn("Right click on centrally contracted players to give orders"));

    CCoachMessage request;
    request.mi_kind = kCentralContractsRequest;
    db_coaches[0].mc_messages = {request};
    click(g_countryContractsButton);
    ASSERT_NE(0, g_countryClearSquadButton->mb_visible);
    EXPECT_EQ(0, g_countryClearSquadButton->mb_disabled);
    EXPECT_STREQ("Submit Central Contracts List", g_countryClearSquadButton->ms_caption);
    click(g_countryClearSquadButton);
    EXPECT_EQ("You have selected too many centrally contracted players!", db_coaches[0].mc_messages[0].ms_body);
    EXPECT_EQ(0, side.mb_contractsLocked);

    // The menu on the first row removes him; the head row opens nothing.
    mouse(400, 250, false, true);
    EXPECT_EQ(MENU_CLOSED, g_countryContractMenu->mi_mode) << "head row";
    mouse(400, 280, false, true);
    ASSERT_EQ(MENU_OPEN, g_countryContractMenu->mi_mode);
    g_countryContractMenu->mi_highlighted = 2;  // "Remove from central contracts list"
    ASSERT_EQ(3, g_countryContractMenu->getHighlightedId());
    g_countryContractMenu->mi_mode = MENU_CHOSEN;
    mouse(400, 280, false);
    EXPECT_EQ((std::vector<int32_t>{11, 12}), side.mi_centralContracts);
    mouse(400, 400, false, true);
    EXPECT_EQ(MENU_CLOSED, g_countryContractMenu->mi_mode) << "past the end";

    click(g_countryClearSquadButton);
    EXPECT_EQ(1, side.mb_contractsLocked);
    EXPECT_EQ(1, db_coaches[0].mc_messages[0].mb_answered);
    EXPECT_NE(0, g_countryClearSquadButton->mb_disabled);
    click(g_countryContractsButton);
    EXPECT_NE(0, g_countryClearSquadButton->mb_disabled) << "a handled request leaves it disabled";
}

TEST_F(CountryScreen, DroppingFromTheSquadAndTheSizeLines)
{
    CCountry& side = country(2);
    side.mi_squads[2] = {};
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()) && side.mi_squads[2].size() < 17; ++p)
        if (db_players[static_cast<size_t>(p)].mi_nationality == 2)
            side.mi_squads[2].push_back(p);
    ASSERT_EQ(17u, side.mi_squads[2].size());
    m_game.mi_gameMode = 1;
    g_selectedCountry = 2;
    countryScreen_enter();
    EXPECT_TRUE(drawn("16 (17 selected)"));
    EXPECT_TRUE(drawn("1 players too many"));

    // Right-click the first squad row: Add greyed, Remove taken.
    mouse(300, 280, false, true);
    ASSERT_EQ(MENU_OPEN, g_countrySquadMenu->mi_mode);
    ASSERT_GE(g_countrySquadMenu->mv_items.size(), 3u);
    EXPECT_EQ(1, g_countrySquadMenu->mv_items[0].mb_greyed);
    EXPECT_EQ(0, g_countrySquadMenu->mv_items[1].mb_greyed);
    EXPECT_EQ("Remove from full T20 squad", std::string(g_countrySquadMenu->mv_items[1].ms_text));
    const int32_t first = g_countrySquadPlayers[0];
    g_countrySquadMenu->mi_highlighted = 1;
    g_countrySquadMenu->mi_mode = MENU_CHOSEN;
    mouse(300, 280, false);
    ASSERT_EQ(16u, side.mi_squads[2].size());
    EXPECT_EQ(side.mi_squads[2].end(), std::find(side.mi_squads[2].begin(), side.mi_squads[2].end(), first));
    EXPECT_TRUE(drawn("16 (16 selected)"));
    EXPECT_FALSE(drawn("1 players too many"));
    EXPECT_FALSE(drawn("0 players more to select"));
}

TEST_F(CountryScreen, RecordsPageDrawsTheSidesOwnStores)
{
    CCountry& side = country(2);
    for (CRecordsBasin& store : side.mo_records)
        store.reset();
    side.mo_records[1].mo_highestTotals[0].mi_value = 345;  // all-time ODI store
    side.mo_records[1].mo_highestTotals[0].mi_value2 = 7;
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryRecordsButton);
    ASSERT_EQ(kCountryPageRecords, g_countryScreenPage);
    EXPECT_EQ(104, g_recordsKind);
    EXPECT_TRUE(drawn("Total")) << "the table's headings are drawn for the Test store";
    EXPECT_FALSE(drawn("345/7"));

    g_countrySortChooser->selectById(2);  // "ODIs"
    g_countrySortChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(&side.mo_records[1], g_shownRecordsBasin);
    EXPECT_TRUE(drawn("345/7"));
    const auto& kinds = g_countrySeasonChooser->mv_items;
    EXPECT_NE(kinds.end(), std::find_if(kinds.begin(), kinds.end(), [](const CListItem& item) { return item.mi_id == 120; }))
        << "the Test-only kinds stay";

    // The country-by-country kind shows the head-to-head table instead.
    g_countrySeasonChooser->selectById(9999);
    g_countrySeasonChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_TRUE(drawn("Historical Record - ODI Matches"));
    EXPECT_TRUE(drawn("NR"));
    EXPECT_FALSE(drawn("345/7"));
}

TEST_F(CountryScreen, DayByDayCalendarNamesEachDayOfTheSeason)
{
    // A one-day match on day 3 and a five-day match from day 10.
    const CCompetition* oneDay = nullptr;
    for (const CCompetition& c : db_competitions)
        if (c.mi_id < 490 && !isMultiDayType(c.mi_format) && oneDay == nullptr)
            oneDay = &c;
    ASSERT_NE(nullptr, oneDay);
    const int32_t season = db_seasons.front().mi_id;
    makeSeasonDate(season, 0, m_game.mo_date);
    db_fixtures.clear();
    CFixture first;
    first.mi_homeTeam = 2;
    first.mi_awayTeam = 3;
    first.mi_compo = oneDay->mi_id;
    makeSeasonDate(season, 3, first.mo_date);
    addFixture(first);
    CFixture second = first;
    second.mi_homeTeam = 3;
    second.mi_awayTeam = 2;
    second.mi_compo = 494;  // five days
    makeSeasonDate(season, 10, second.mo_date);
    addFixture(second);

    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryFixturesButton);
    click(g_countryDayByDayTick);
    ASSERT_EQ(kCountryPageDayByDay, g_countryScreenPage);
    ASSERT_EQ(184u, g_countryDayList.size());
    EXPECT_TRUE(drawn("One Day: 1"));
    EXPECT_TRUE(drawn("Multiday: 5"));
    EXPECT_TRUE(drawn("Rest Days: 178"));
    const std::string opponent = country(3).ms_name;
    EXPECT_TRUE(drawn(opponent.c_str())) << "the one-day match names the opponent alone";
    EXPECT_TRUE(drawn((opponent + " (Day 1)").c_str()));
    EXPECT_TRUE(drawn((opponent + " (Day 3)").c_str()));
    EXPECT_TRUE(g_countryRowSpots[24]->mb_visible) << "every calendar row can be clicked";
    EXPECT_TRUE(g_countryListScrollBar->mb_visible);

    // A rest day's row leads nowhere; the one-day match's row opens its
    // competition.
    g_selectedCompetition = 0;
    click(g_countryRowSpots[2]);
    EXPECT_EQ(0, g_selectedCompetition);
    click(g_countryRowSpots[3]);
    EXPECT_EQ(oneDay->mi_id, g_selectedCompetition);
}

// The colour of the name band of list row r (0 = first row shown): the
// filled colour, 0 for a translucent band, -1 when no band is drawn there.
int rowBand(int r)
{
    const int y = 245 + 25 * (r + 1) - 2;
    for (const CDrawRectItem& rect : g_countryDrawList.shapes())
        if (rect.x1 == 173 && rect.y1 == y && rect.x2 == 399)
            return rect.isPanel ? 0 : rect.colour;
    return -1;
}

int rowOf(const std::vector<int32_t>& list, int32_t player)
{
    const auto at = std::find(list.begin(), list.end(), player);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

TEST_F(CountryScreen, PlayerRowsMarkTheElevenTheSquadAndTheFamilysSquads)
{
    std::vector<int32_t> english;
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()) && english.size() < 3; ++p)
        if (db_players[static_cast<size_t>(p)].mi_nationality == 2 && !db_players[static_cast<size_t>(p)].mb_injured &&
            !db_players[static_cast<size_t>(p)].mb_away)
            english.push_back(p);
    ASSERT_EQ(3u, english.size());
    CCountry& side = country(2);
    side.mi_squads[2] = {english[0], english[1]};
    side.mi_xi[2][0] = english[0];
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_GE(g_countryASideIndex, 0) << "the default world has an 'A' side of side 2";
    CCountry& aSide = db_countries[static_cast<size_t>(g_countryASideIndex)];
    aSide.mi_squads[2] = {english[2]};
    aSide.mb_squadConfirmed[3] = 0;

    // Team Selection: the eleven's player on navy, the other squad player
    // on a translucent band.
    click(g_countryTeamSelectionButton);
    EXPECT_EQ(16, rowBand(rowOf(g_countrySquadPlayers, english[0])));
    EXPECT_EQ(0, rowBand(rowOf(g_countrySquadPlayers, english[1])));

    // The pool: both squad players on navy; the one named by the 'A' side
    // blue, grey once that squad is confirmed.
    click(g_countryEligibleButton);
    auto bandInPool = [](int32_t player) {
        const int row = rowOf(g_countryEligiblePlayers, player);
        if (row < 0)
            return -2;
        g_countryListScrollBar->mi_value = row;
        countryScreen_draw();
        return rowBand(0);
    };
    EXPECT_EQ(16, bandInPool(english[1]));
    EXPECT_EQ(12, bandInPool(english[2]));
    aSide.mb_squadConfirmed[3] = 1;
    EXPECT_EQ(9, bandInPool(english[2]));
    aSide.mi_squads[2].clear();
}

} // namespace


// A custom series shows its current match over the page in place of the
// coach's name: the only match of a one-match series, else its ordinal.
TEST_F(CountryScreen, CustomSeriesMatchLine)
{
    m_game.mi_gameMode = kGameModeCustomSeries;
    const std::vector<CCustomMatch> savedMatches = db_customMatches;
    int32_t savedScore[5];
    std::copy(g_customSeriesScore, g_customSeriesScore + 5, savedScore);
    const int32_t savedMatch = g_customSeriesMatch;
    db_customMatches.assign(3, CCustomMatch());
    for (CCustomMatch& m : db_customMatches) {
        m.mi_format = 807;
        m.mi_side1 = 2;
        m.mi_side2 = 3;
        m.mb_userSide1 = 1;
    }
    g_selectedCountry = 2;
    const struct {
        int32_t length, played, match;
        const char* line;
    } cases[] = {{1, 0, 0, "Only T20 Match"}, {3, 2, 2, "3rd T20"}};
    for (const auto& c : cases) {
        const int32_t score[5] = {c.played, 0, 0, 0, c.length};
        std::copy(score, score + 5, g_customSeriesScore);
        g_customSeriesMatch = c.match;
        countryScreen_enter();
        EXPECT_TRUE(drawn(c.line)) << c.line;
        countryScreen_leave();
    }
    // No current match: no line.
    g_customSeriesMatch = -1;
    countryScreen_enter();
    EXPECT_FALSE(drawn("Only T20 Match"));
    EXPECT_FALSE(drawn("3rd T20"));

    db_customMatches = savedMatches;
    std::copy(savedScore, savedScore + 5, g_customSeriesScore);
    g_customSeriesMatch = savedMatch;
}
