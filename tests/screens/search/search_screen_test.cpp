// The player search screen on the small statistics world: the criteria and
// name searches with their bounds, the sorting of the found players and its
// captions, and the rows and counts of the drawn list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "career_runner.h"
#include "data/default_world_fixture.h"
#include "gui/shell_fixture.h"
#include "gui/sprite.h"
#include "gui/draw.h"
#include "gui/window.h"
#include "career/day_simulation.h"
#include "stats/player_rankings.h"
#include "people/search_sort_keys.h"
#include "screens/search/search_screen.h"
#include "stats/stats_world.h"

namespace {

const CDrawTextItem* findText(const std::string& text)
{
    for (const CDrawTextItem& item : g_searchDrawList.texts())
        if (item.text == text)
            return &item;
    return nullptr;
}

} // namespace

class SearchScreen : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        m_savedCriteria = g_searchCriteria;
        m_savedView = g_searchView;
        m_savedDataView = g_searchDataView;
        g_searchCriteria = CCoachSettings();
        g_searchWidgets = new CSearchWidgets;
        for (CTickBox& t : g_searchWidgets->bandTicks)
            t.mb_checked = 1;
        for (CTickBox& t : g_searchWidgets->bowlTicks)
            t.mb_checked = 1;
        for (CTickBox* t : {&g_searchWidgets->noneTick, &g_searchWidgets->keepersTick, &g_searchWidgets->injuriesTick})
            t->mb_checked = 1;
        g_searchWidgets->nameEdit.setCaption("");
        g_searchCountryId = 0;
        g_searchAgeGroup = 0;
        g_searchDataView = kSearchDataBasic;
        g_searchSortCode = 0;
        g_searchView = kSearchViewPlayers;
        fillSearchSortList(kSearchDataBasic);
    }
    void TearDown() override
    {
        delete g_searchWidgets;
        g_searchWidgets = nullptr;
        g_searchResults.clear();
        g_searchPlayerIds.clear();
        g_searchDrawList.clear();
        g_searchCriteria = m_savedCriteria;
        g_searchView = m_savedView;
        g_searchDataView = m_savedDataView;
        g_searchSortCode = 0;
        g_searchMatchCountry = 0;
        g_searchCountryId = 0;
        if (m_ownCoach)
            db_coaches.swap(m_savedCoaches);
        StatsWorld::TearDown();
    }
    // A user coach of the test's own in place of the world's, and no widgets
    // yet, for a test that enters the screen; TearDown puts the coaches back.
    void useOwnCoach()
    {
        m_savedCoaches.swap(db_coaches);
        m_ownCoach = true;
        db_coaches.emplace_back();
        m_game.mi_userCoach = 0;
        delete g_searchWidgets;
        g_searchWidgets = nullptr;
    }
    static CPlayer& p(int i) { return db_players[static_cast<size_t>(i)]; }
    static bool found(int32_t id)
    {
        return std::find(g_searchPlayerIds.begin(), g_searchPlayerIds.end(), id) != g_searchPlayerIds.end();
    }
    CCoachSettings m_savedCriteria;
    int32_t m_savedView = 0;
    int32_t m_savedDataView = 0;
    std::vector<CCoach> m_savedCoaches;
    bool m_ownCoach = false;
};

TEST_F(SearchScreen, CriteriaSearchBoundsAndTheNameSearchsOwnRules)
{
    runCriteriaSearch();
    EXPECT_EQ(g_searchPlayerIds.size(), static_cast<size_t>(kPlayers));
    // Inactive and excluded players are never found.
    p(1).mi_auxA = 1;
    p(2).mb_excluded = 1;
    runCriteriaSearch();
    EXPECT_FALSE(found(1));
    EXPECT_FALSE(found(2));
    EXPECT_EQ(g_searchPlayerIds.size(), static_cast<size_t>(kPlayers - 2));

    // A fragment in capitals matches any case of the surname only.
    std::snprintf(p(7).ms_surname, sizeof p(7).ms_surname, "Haverstock");
    std::snprintf(p(8).ms_firstName, sizeof p(8).ms_firstName, "Haverstock");
    g_searchWidgets->nameEdit.setCaption("VERST");
    runCriteriaSearch();
    EXPECT_EQ(g_searchPlayerIds, (std::vector<int32_t>{7}));
    g_searchWidgets->nameEdit.setCaption("");

    // Unticking Top Order removes positions 3 to 6.
    for (int i = 0; i < 8; ++i)
        p(10 + i).mi_fcPosition = i + 1;
    g_searchWidgets->bandTicks[1].mb_checked = 0;
    runCriteriaSearch();
    EXPECT_TRUE(found(11));
    EXPECT_FALSE(found(12));
    EXPECT_FALSE(found(15));
    EXPECT_TRUE(found(16));
    g_searchWidgets->bandTicks[1].mb_checked = 1;

    // A keeper without a bowling type stays without "None", goes without "Wicket Keepers".
    p(20).mi_bowlingType = 0;
    p(20).mi_keeper = 1;
    p(21).mi_bowlingType = 0;
    p(21).mi_keeper = 0;
    g_searchWidgets->noneTick.mb_checked = 0;
    runCriteriaSearch();
    EXPECT_TRUE(found(20));
    EXPECT_FALSE(found(21));
    g_searchWidgets->noneTick.mb_checked = 1;
    g_searchWidgets->keepersTick.mb_checked = 0;
    runCriteriaSearch();
    EXPECT_FALSE(found(20));
    g_searchWidgets->keepersTick.mb_checked = 1;

    // A 27-year-old is an under-27 for the criteria search but not for the name search.
    p(30).mi_birthYear = 1985;
    p(30).mi_birthMonth = 1;
    ASSERT_EQ(p(30).getAge(), 27);
    g_searchAgeGroup = 2;
    runCriteriaSearch();
    EXPECT_TRUE(found(30));
    runNameSearch(kSearchPlayer, "");
    EXPECT_FALSE(found(30));
    g_searchAgeGroup = 0;

    // A country filter keeps only its nationality.
    p(33).mi_nationality = 2;
    g_searchCountryId = 2;
    runCriteriaSearch();
    EXPECT_EQ(g_searchPlayerIds, (std::vector<int32_t>{33}));
}

TEST_F(SearchScreen, NameSearchKindsAndTheFoundCount)
{
    runNameSearch(kSearchClub, "hamwick");
    ASSERT_EQ(g_searchResults.size(), 1u);
    EXPECT_EQ(g_searchResults[0].mi_kind, kSearchClub);
    EXPECT_TRUE(g_searchPlayerIds.empty());
    g_searchView = kSearchViewTeams;
    searchScreen_draw();
    EXPECT_NE(findText("Found: 1 item"), nullptr);
    EXPECT_NE(findText("Hamwick Town"), nullptr);
    EXPECT_NE(findText("Eastland"), nullptr);
    runNameSearch(kSearchMatch, "");
    searchScreen_draw();
    EXPECT_NE(findText("Found: 0 items"), nullptr);
    // The Matches view lists the finished matches, then those in play.
    addMatch(71);
    addMatch(72, kMatchTwenty, 499, kClubB, kClubA, 0, false);
    runNameSearch(kSearchMatch, "");
    ASSERT_EQ(g_searchResults.size(), 2u);
    EXPECT_EQ(g_searchResults[0].mi_kind, kSearchMatch);
    EXPECT_EQ(g_searchResults[0].mi_id, 71);
    EXPECT_EQ(g_searchResults[1].mi_id, 72);

    // Every kind in the Overview: players first, then clubs and sides.
    std::snprintf(p(3).ms_surname, sizeof p(3).ms_surname, "%s", "");
    runNameSearch(kSearchAll, "");
    EXPECT_FALSE(found(3));
    EXPECT_EQ(g_searchResults.front().mi_kind, kSearchPlayer);
    EXPECT_EQ(g_searchResults.back().mi_kind, kSearchCountry);
    g_searchView = kSearchViewOverview;
    searchScreen_draw();
    // The player column names him by first name and surname, not initials.
    std::snprintf(p(0).ms_firstName, sizeof p(0).ms_firstName, "%s", "Hedley");
    std::snprintf(p(0).ms_initials, sizeof p(0).ms_initials, "%s", "HJ");
    searchScreen_draw();
    EXPECT_NE(findText(std::string("Hedley ") + p(0).ms_surname), nullptr);
    EXPECT_EQ(findText(std::string("HJ ") + p(0).ms_surname), nullptr);
    EXPECT_NE(findText("Unattached"), nullptr);
}

TEST_F(SearchScreen, SortingByColumnAndAfterASearch)
{
    for (int i = 0; i < kPlayers; ++i)
        p(i).mi_bowlingType = 1 + (i * 7) % 6;
    runCriteriaSearch();
    // The result list keeps non-player entries after the players.
    g_searchResults.push_back({kSearchClub, kClubA});
    // "Bowl Class" is item 7 of the Basic view.
    g_searchWidgets->sortList.mi_selected = 8;
    sortSearchPlayersByColumn(7);
    EXPECT_EQ(g_searchSortCode, 9508);
    EXPECT_STREQ(g_searchWidgets->sortList.ms_caption, "Bowl Class");
    for (size_t k = 1; k < g_searchPlayerIds.size(); ++k)
        EXPECT_LE(p(g_searchPlayerIds[k - 1]).mi_bowlingType, p(g_searchPlayerIds[k]).mi_bowlingType);
    EXPECT_EQ(g_searchResults.back().mi_kind, kSearchClub);
    EXPECT_EQ(g_searchResults.size(), static_cast<size_t>(kPlayers + 1));

    // A new search re-sorts and shows the code's caption.
    runCriteriaSearch();
    EXPECT_STREQ(g_searchWidgets->sortList.ms_caption, "Bowl Classification");

    // A data view without that code leaves the search order and "Name".
    chooseSearchDataView(3);
    EXPECT_EQ(g_searchDataView, kSearchDataBatSkills);
    EXPECT_STREQ(g_searchWidgets->sortList.ms_caption, "Name");
    runCriteriaSearch();
    EXPECT_TRUE(std::is_sorted(g_searchPlayerIds.begin(), g_searchPlayerIds.end()));
    EXPECT_EQ(g_searchSortCode, 9508);

    // Item 0 (no selection) changes neither the code nor the order.
    sortSearchPlayersByColumn(0);
    EXPECT_EQ(g_searchSortCode, 9508);
    EXPECT_TRUE(std::is_sorted(g_searchPlayerIds.begin(), g_searchPlayerIds.end()));
}

TEST_F(SearchScreen, PlayersTableCells)
{
    g_searchResults = {{kSearchPlayer, 4}, {kSearchPlayer, 999}};
    p(4).mc_stats[8].mi_innings = 3;
    p(4).mc_stats[8].mi_notOuts = 3;
    p(4).mc_stats[8].mi_runs = 50;
    p(4).mc_stats[8].mf_battingAverage = -1.0f;
    p(4).mc_stats[8].mi_highScore = 101;
    p(4).mc_stats[8].mb_highScoreNotOut = 1;
    g_searchDataView = 8121;
    searchScreen_draw();
    EXPECT_NE(findText("F Player4"), nullptr);
    EXPECT_NE(findText("101*"), nullptr);
    EXPECT_NE(findText("-"), nullptr);
    // An entry naming no player draws no row.
    EXPECT_EQ(std::count_if(g_searchDrawList.texts().begin(), g_searchDrawList.texts().end(),
                            [](const CDrawTextItem& t) { return t.y == 260; }),
              0);

    // The date of birth in the game's one form.
    p(4).mi_birthDay = 25;
    p(4).mi_birthMonth = 1;
    p(4).mi_birthYear = 1983;
    g_searchDataView = kSearchDataBasic;
    searchScreen_draw();
    EXPECT_NE(findText("25 Jan 1983"), nullptr);

    p(4).mi_frontFoot = 74;
    p(4).mi_backFoot = 70;
    p(4).mi_offside = 66;
    p(4).mi_onside = 60;
    p(4).mi_vsPace = 58;
    p(4).mi_vsSpin = 50;
    g_searchDataView = kSearchDataBatSkills;
    searchScreen_draw();
    EXPECT_NE(findText("63.0"), nullptr);
    p(4).mc_nhContract.mi_status = 6;
    searchScreen_draw();
    EXPECT_EQ(findText("63.0"), nullptr);
    EXPECT_NE(findText("?"), nullptr);
}

TEST_F(SearchScreen, StateSurvivesLeavingAndComingBack)
{
    useOwnCoach();
    const CScreenRecord record = searchScreenRecord();

    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    EXPECT_EQ(g_searchView, kSearchViewNone);
    runNameSearch(kSearchClub, "");
    for (int k = 0; k < 30; ++k)
        g_searchResults.push_back({kSearchCompetition, 9000 + k});
    setSearchView(kSearchViewTeams);
    updateSearchScrollBar();
    EXPECT_EQ(g_searchWidgets->scroll.mi_maximum, static_cast<int32_t>(g_searchResults.size()) - 20);
    g_searchWidgets->scroll.mi_value = 7;
    record.mp_leave();
    EXPECT_EQ(g_searchWidgets, nullptr);
    EXPECT_EQ(db_coaches[0].mb_searchSaved, 1);

    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    EXPECT_EQ(g_searchView, kSearchViewTeams);
    EXPECT_EQ(g_searchWidgets->scroll.mi_value, 7);
    EXPECT_EQ(g_searchWidgets->dataViewList.mb_visible, 0);
    EXPECT_EQ(g_searchWidgets->sortList.mb_visible, 0);
    // Competitions that do not exist leave their rows empty.
    searchScreen_draw();
    EXPECT_NE(findText("Found: 32 items"), nullptr);
    record.mp_leave();

}

// The screen driven by its tabs and Find as a player does: each view has
// its own title and column headings, the Matches tab lists the matches,
// Find there shows the players found, and the Overview comes back whole.
TEST_F(SearchScreen, TabsTitlesHeadingsMatchesAndFind)
{
    useOwnCoach();
    addMatch(71);
    addMatch(72);
    const CScreenRecord record = searchScreenRecord();
    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    CSearchWidgets& w = *g_searchWidgets;
    const auto clickTab = [&](int tab) {
        g_searchWidgets->tabs[tab].mi_state = GUI_CLICKED;
        record.mp_update();
    };
    const auto title = [] { return std::string(g_searchWidgets->header.ms_caption); };

    clickTab(0);
    EXPECT_EQ(title(), "Search Overview");
    const size_t overview = g_searchResults.size();
    ASSERT_GT(overview, 2u);

    const struct {
        int tab;
        const char* title;
        const char* heading;
    } views[] = {{1, "Search Results: Players", "Sort by"},
                 {2, "Search Results: Teams", "Country"},
                 {3, "Search Results: Competitions", "Format"},
                 {4, "Search Results: Matches", "Match and Result"}};
    for (const auto& v : views) {
        clickTab(v.tab);
        EXPECT_EQ(title(), v.title);
        EXPECT_NE(findText(v.heading), nullptr) << v.title;
    }
    // The Matches tab shows the two matches, named by their sides.
    EXPECT_NE(findText("Found: 2 items"), nullptr);
    const CDrawTextItem* row = nullptr;
    for (const CDrawTextItem& item : g_searchDrawList.texts())
        if (item.x == 192 && item.y == 240)
            row = &item;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text.rfind("Hamwick Town v ", 0), 0u) << row->text;

    // Find in the Matches view shows the players found, in the Players view.
    w.findButton.mi_state = GUI_CLICKED;
    record.mp_update();
    EXPECT_EQ(g_searchView, kSearchViewPlayers);
    EXPECT_EQ(title(), "Search Results: Players");
    EXPECT_EQ(g_searchResults.size(), static_cast<size_t>(kPlayers));
    EXPECT_EQ(w.sortList.mb_visible, 1);

    // Back to the Overview: the same entries as before.
    clickTab(0);
    EXPECT_EQ(g_searchResults.size(), overview);
    EXPECT_EQ(title(), "Search Overview");

    // The filter panel is labelled in every view, its two lists included.
    buildFilterPanelLabels();
    for (const char* label : {"Opener", "Tail Ender", "Leg Spin", "Wicket Keepers", "Nationality", "Age"}) {
        bool seen = false;
        for (const CDrawTextItem& item : g_searchFilterLabels.texts())
            seen = seen || item.text == label;
        EXPECT_TRUE(seen) << label;
    }
    record.mp_leave();
    g_searchFilterLabels.clear();
}

// The Competitions view names the friendlies' and the ranking tables'
// formats by their ids, whatever format code the day simulation left them.
TEST_F(SearchScreen, CompetitionFormatsOfFriendliesAndRankingTables)
{
    const struct {
        int32_t id;
        const char* format;
    } cases[] = {{494, "Non-FC"}, {498, "Non List-A"}, {499, "Unf T20"}, {500, "Test"}, {501, "ODI"},
                 {509, "Int T20"}, {7, "Int T20"}};
    std::vector<CCompetition> saved = db_competitions;
    for (const auto& c : cases) {
        CCompetition competition;
        competition.mi_id = c.id;
        competition.mi_format = 8; // the tournament's format, as every day sets it
        db_competitions.assign(1, competition);
        g_searchResults.assign(1, {kSearchCompetition, c.id});
        g_searchView = kSearchViewCompetitions;
        searchScreen_draw();
        const CDrawTextItem* format = nullptr;
        for (const CDrawTextItem& item : g_searchDrawList.texts())
            if (item.x == 902 && item.y == 240)
                format = &item;
        ASSERT_NE(format, nullptr) << c.id;
        EXPECT_EQ(format->text, c.format) << c.id;
    }
    db_competitions = saved;
}

// The navigation bar's Search button opens the Players view sorted as its
// "Sort by" list says; the Overview has headings over its two columns; the
// Matches view's Filter offers the match filter alone and its Apply lists
// the matches played in the chosen country, staying in the Matches view.
TEST_F(SearchScreen, SearchButtonSortsOverviewHeadingsAndTheMatchFilter)
{
    useOwnCoach();
    CMatch& home = addMatch(71);
    addMatch(72).mi_ground = kGroundB;
    const int32_t homeCountry = db_grounds[static_cast<size_t>(getGroundIndex(kGroundA))].mi_country;
    ASSERT_NE(homeCountry, db_grounds[static_cast<size_t>(getGroundIndex(kGroundB))].mi_country);
    const CScreenRecord record = searchScreenRecord();
    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    CSearchWidgets& w = *g_searchWidgets;

    openSearchFromNavigation();
    EXPECT_EQ(g_searchView, kSearchViewPlayers);
    EXPECT_STREQ(w.sortList.ms_caption, "Name");
    const std::vector<int32_t> shown = g_searchPlayerIds;
    ASSERT_EQ(shown.size(), static_cast<size_t>(kPlayers));
    EXPECT_FALSE(std::is_sorted(shown.begin(), shown.end()));  // "Player10" comes before "Player2"
    sortSearchPlayersByColumn(1);
    EXPECT_EQ(shown, g_searchPlayerIds);
    const CDrawTextItem* firstRow = nullptr;
    for (const CDrawTextItem& item : g_searchDrawList.texts())
        if (item.x == 215 && item.y == 240)
            firstRow = &item;
    ASSERT_NE(firstRow, nullptr);
    EXPECT_EQ(firstRow->text, db_players[static_cast<size_t>(shown[0])].getFullName());

    w.tabs[0].mi_state = GUI_CLICKED;
    record.mp_update();
    ASSERT_EQ(g_searchView, kSearchViewOverview);
    for (const char* heading : {"Name", "Club or Country"})
        EXPECT_NE(findText(heading), nullptr) << heading;

    w.tabs[4].mi_state = GUI_CLICKED;
    record.mp_update();
    ASSERT_EQ(g_searchView, kSearchViewMatches);
    EXPECT_NE(findText("Found: 2 items"), nullptr);
    w.filterButton.mi_state = GUI_CLICKED;
    record.mp_update();
    ASSERT_TRUE(w.filterPanel.mb_visible);
    EXPECT_TRUE(w.countryList.mb_visible);
    EXPECT_FALSE(w.bandTicks[0].mb_visible);
    EXPECT_FALSE(w.ageList.mb_visible);
    buildFilterPanelLabels();
    ASSERT_EQ(1u, g_searchFilterLabels.texts().size());
    EXPECT_EQ("Played in", g_searchFilterLabels.texts()[0].text);
    w.countryList.selectById(homeCountry);
    w.countryList.mi_mode = DROPDOWN_PICKED;
    record.mp_update();
    EXPECT_EQ(homeCountry, g_searchCountryId);
    w.applyButton.mi_state = GUI_CLICKED;
    record.mp_update();
    EXPECT_FALSE(w.filterPanel.mb_visible);
    EXPECT_EQ(g_searchView, kSearchViewMatches);
    EXPECT_STREQ(w.header.ms_caption, "Search Results: Matches");
    ASSERT_EQ(1u, g_searchResults.size());
    EXPECT_EQ(kSearchMatch, g_searchResults[0].mi_kind);
    EXPECT_EQ(home.mi_id, g_searchResults[0].mi_id);
    EXPECT_NE(findText("Found: 1 item"), nullptr);

    // The player filters come back in the Players view.
    w.tabs[1].mi_state = GUI_CLICKED;
    record.mp_update();
    w.filterButton.mi_state = GUI_CLICKED;
    record.mp_update();
    EXPECT_TRUE(w.bandTicks[0].mb_visible);
    EXPECT_TRUE(w.ageList.mb_visible);
    w.filterPanel.hide();
    record.mp_leave();
    g_searchFilterLabels.clear();
    g_searchMatchCountry = 0;
    g_searchCountryId = 0;
}

// The searches leave out inactive players, not those retiring at the
// season's end.
TEST_F(SearchScreen, InactivePlayersAreNotFoundAndRetiringOnesAre)
{
    p(5).mi_auxA = 1;
    p(6).mb_retired = 1;
    runCriteriaSearch();
    EXPECT_FALSE(found(5));
    EXPECT_TRUE(found(6));
    runNameSearch(kSearchPlayer, "");
    EXPECT_FALSE(found(5));
    EXPECT_TRUE(found(6));
    p(5).mi_auxA = 0;
    p(6).mb_retired = 0;
}

// Choosing a sort, an item of the list or none, scrolls the table to its top.
TEST_F(SearchScreen, ChoosingASortScrollsToTheTop)
{
    runCriteriaSearch();
    CScrollBar& bar = g_searchWidgets->scroll;
    ASSERT_EQ(0, bar.mi_minimum);
    ASSERT_EQ(kPlayers - 20, bar.mi_maximum);
    for (int32_t item : {1, 0}) {
        bar.mi_value = 7;
        sortSearchPlayersByColumn(item);
        EXPECT_EQ(0, bar.mi_value) << item;
    }
}

// Each data view of the Players table heads its columns where its cells
// stand, in the cells' alignment.
TEST_F(SearchScreen, PlayersTableHeadings)
{
    struct Heading {
        const char* text;
        int x;
        int alignment;
    };
    const struct {
        int32_t view;
        std::vector<Heading> headings;
    } views[] = {
        {kSearchDataBasic,
         {{"Name", 265, 1}, {"Teams", 477, 3}, {"Country", 565, 1}, {"Born", 650, 1}, {"Bat Pos", 760, 1},
          {"Bowl Type", 870, 1}}},
        {kSearchDataContract,
         {{"Team", 435, 3}, {"NH End Date", 560, 3}, {"Salary", 670, 3}, {"SH End Date", 820, 3},
          {"Salary", 930, 3}}},
        {kSearchDataBatSkills,
         {{"Av Skill", 570, 2}, {"Front", 620, 2}, {"Back", 670, 2}, {"Off", 720, 2}, {"On", 770, 2},
          {"Pace", 820, 2}, {"Spin", 870, 2}, {"Speed", 920, 2}}},
        {kSearchDataBowlSkills,
         {{"Av Skill", 570, 2}, {"Type", 620, 2}, {"Skill", 700, 2}, {"Cons", 780, 2}, {"Var", 860, 2},
          {"Mov", 940, 2}}},
        {8127,
         {{"Name", 265, 1}, {"M", 490, 2}, {"Inns", 530, 2}, {"NO", 570, 2}, {"Runs", 630, 2}, {"Ave", 695, 2},
          {"HS", 760, 2}, {"100s", 810, 2}, {"50s", 860, 2}, {"Ct", 910, 2}, {"St", 960, 2}}},
        {8106,
         {{"Overs", 510, 2}, {"Runs", 590, 2}, {"W", 650, 2}, {"Ave", 710, 2}, {"BB", 770, 2}, {"5w", 820, 2},
          {"10w", 860, 2}, {"SR", 910, 2}, {"Eco", 960, 2}}},
        {8128,
         {{"Overs", 510, 2}, {"Runs", 590, 2}, {"W", 650, 2}, {"Ave", 710, 2}, {"BB", 770, 2}, {"5w", 820, 2},
          {"10w", 860, 2}, {"SR", 910, 2}, {"Eco", 960, 2}}},
    };
    for (const auto& v : views) {
        g_searchDataView = v.view;
        searchScreen_draw();
        for (const Heading& h : v.headings) {
            const CDrawTextItem* item = nullptr;
            for (const CDrawTextItem& t : g_searchDrawList.texts())
                if (t.x == h.x && t.y == 215)
                    item = &t;
            ASSERT_NE(nullptr, item) << v.view << " " << h.text;
            EXPECT_EQ(h.text, item->text) << v.view;
            EXPECT_EQ(h.alignment, item->alignment) << v.view << " " << h.text;
            EXPECT_EQ(4, item->colour) << v.view << " " << h.text;
            EXPECT_EQ(4, item->font) << v.view << " " << h.text;
        }
    }
}

// The entries views head their columns at their own places, left-aligned
// in the headings' colour and font.
TEST_F(SearchScreen, EntriesTableHeadings)
{
    const struct {
        int32_t view;
        std::vector<std::pair<std::string, int>> headings;
    } views[] = {
        {kSearchViewOverview, {{"Name", 192}, {"Club or Country", 562}}},
        {kSearchViewTeams, {{"Team", 192}, {"Country", 462}}},
        {kSearchViewCompetitions,
         {{"Competition", 192}, {"Country", 492}, {"Type", 692}, {"Teams", 752}, {"Format", 902}}},
        {kSearchViewMatches, {{"Match and Result", 192}}},
    };
    for (const auto& v : views) {
        g_searchView = v.view;
        searchScreen_draw();
        std::vector<std::pair<std::string, int>> shown;
        for (const CDrawTextItem& t : g_searchDrawList.texts())
            if (t.y == 215) {
                EXPECT_EQ(1, t.alignment) << v.view << " " << t.text;
                EXPECT_EQ(4, t.colour) << v.view << " " << t.text;
                EXPECT_EQ(4, t.font) << v.view << " " << t.text;
                for (const auto& h : v.headings)
                    if (t.text == h.first)
                        shown.push_back({h.first, t.x});
            }
        EXPECT_EQ(v.headings, shown) << v.view;
    }
}

namespace {

// The text drawn at the point of the search screen's list, or nullptr.
const CDrawTextItem* searchTextAt(int x, int y)
{
    for (const CDrawTextItem& item : g_searchDrawList.texts())
        if (item.x == x && item.y == y)
            return &item;
    return nullptr;
}

} // namespace

// The Basic view names the batting position in words, by its own bands.
TEST_F(SearchScreen, BasicViewBattingPositionWords)
{
    const struct {
        int32_t position;
        const char* words;
    } cases[] = {{0, "?"},           {1, "Opener"},      {2, "Opener"},      {3, "Top Order"},
                 {4, "Top Order"},   {5, "Middle Order"}, {6, "Middle Order"}, {7, "Lower Order"},
                 {9, "Lower Order"}, {10, "Tail Ender"}, {11, "Tail Ender"}, {12, "?"}};
    g_searchResults.clear();
    int row = 0;
    for (const auto& c : cases) {
        p(row).mi_fcPosition = c.position;
        g_searchResults.push_back({kSearchPlayer, row});
        ++row;
    }
    searchScreen_draw();
    row = 0;
    for (const auto& c : cases) {
        const CDrawTextItem* item = searchTextAt(760, 240 + 20 * row++);
        ASSERT_NE(nullptr, item) << c.position;
        EXPECT_EQ(c.words, item->text) << c.position;
    }
}

// A contract's end date and salary: yellow in its last season, the current
// year when no season is left but the club holds him, dashes without one.
TEST_F(SearchScreen, ContractViewCells)
{
    const struct {
        int32_t years;
        bool club;
        const char* date;
        int colour;
        const char* salary;
        int dy;
    } cases[] = {{1, false, "Apr 2013", 7, "15000", 2},
                 {2, true, "Apr 2014", 2, "15000", 2},
                 {0, true, "Apr 2012", 2, "15000", 2},
                 {0, false, "-", 2, "-", 0}};
    g_searchDataView = kSearchDataContract;
    g_searchResults.assign(1, {kSearchPlayer, 4});
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.years << " seasons, club " << c.club);
        // The northern block, then the same as the southern one.
        for (const bool northern : {true, false}) {
            CPlayer& x = p(4);
            x.mc_nhContract = CPlayerContract();
            x.mc_shContract = CPlayerContract();
            x.mi_nhTeam = x.mi_shTeam = 0;
            CPlayerContract& contract = northern ? x.mc_nhContract : x.mc_shContract;
            contract.mi_years = c.years;
            contract.mi_salary = 15000;
            (northern ? x.mi_nhTeam : x.mi_shTeam) = c.club ? kClubA : 0;
            searchScreen_draw();
            const CDrawTextItem* date = searchTextAt(northern ? 560 : 820, 240 + c.dy);
            const CDrawTextItem* salary = searchTextAt(northern ? 670 : 930, 240 + c.dy);
            ASSERT_NE(nullptr, date);
            ASSERT_NE(nullptr, salary);
            std::string expected = c.date;
            if (!northern && expected != "-")
                expected.replace(0, 3, "Oct");
            EXPECT_EQ(expected, date->text);
            EXPECT_EQ(c.colour, date->colour);
            EXPECT_EQ(c.salary, salary->text);
        }
    }
}

// The figures and skills of a row stand right-aligned in the standard font
// under their headings, averages in yellow.
TEST_F(SearchScreen, FiguresAndSkillCells)
{
    CPlayer& x = p(4);
    CHistoryRecord& bat = x.mc_stats[2];
    bat.mi_matches = 11;
    bat.mi_innings = 12;
    bat.mi_notOuts = 3;
    bat.mi_runs = 345;
    bat.mf_battingAverage = 38.33f;
    bat.mi_highScore = 88;
    bat.mi_hundreds = 1;
    bat.mi_fifties = 2;
    bat.mi_catches = 5;
    bat.mi_stumpings = 6;
    // The first and the last stores of the figures views.
    x.mc_stats[0].mi_matches = 21;
    x.mc_stats[11].mi_wickets = 9;
    CHistoryRecord& bowl = x.mc_stats[7];
    bowl.mi_ballsBowled = 33;
    bowl.mi_runsConceded = 41;
    bowl.mi_wickets = 3;
    bowl.mf_bowlingAverage = 13.67f;
    bowl.mi_bestWickets = 2;
    bowl.mi_bestRuns = 9;
    bowl.mi_fiveWickets = 4;
    bowl.mi_tenWicketMatches = 7;
    bowl.mf_bowlingStrikeRate = kNoFigure;
    bowl.md_economyRate = kNoFigure;
    x.mi_frontFoot = 74;
    x.mi_backFoot = 70;
    x.mi_offside = 66;
    x.mi_onside = 60;
    x.mi_vsPace = 58;
    x.mi_vsSpin = 50;
    x.mi_aggression = 44;
    x.mi_bowlSkill = 61;
    x.mi_consistency = 62;
    x.mi_variation = 63;
    x.mi_movement = 66;
    const struct {
        int32_t view;
        int x;
        const char* text;
        int colour;
    } cells[] = {
        {8105, 490, "21", 2},    {8128, 650, "9", 2},
        {8109, 490, "11", 2},    {8109, 530, "12", 2},    {8109, 570, "3", 2},   {8109, 630, "345", 2},
        {8109, 695, "38.33", 7}, {8109, 760, "88", 2},    {8109, 810, "1", 2},   {8109, 860, "2", 2},
        {8109, 910, "5", 2},     {8109, 960, "6", 2},     {8120, 510, "5.3", 2}, {8120, 590, "41", 2},
        {8120, 650, "3", 2},     {8120, 710, "13.67", 7}, {8120, 770, "2-9", 2}, {8120, 820, "4", 2},
        {8120, 860, "7", 2},     {8120, 910, "-", 2},     {8120, 960, "-", 2},   {kSearchDataBatSkills, 570, "63.0", 2},
        {kSearchDataBatSkills, 620, "74", 2},  {kSearchDataBatSkills, 920, "44", 2},
        {kSearchDataBowlSkills, 570, "63.0", 2}, {kSearchDataBowlSkills, 700, "61", 2},
        {kSearchDataBowlSkills, 940, "66", 2},
    };
    g_searchResults.assign(1, {kSearchPlayer, 4});
    for (const auto& c : cells) {
        g_searchDataView = c.view;
        searchScreen_draw();
        const CDrawTextItem* item = searchTextAt(c.x, 240);
        ASSERT_NE(nullptr, item) << c.view << " at " << c.x;
        EXPECT_EQ(c.text, item->text) << c.view << " at " << c.x;
        EXPECT_EQ(c.colour, item->colour) << c.view << " at " << c.x;
        EXPECT_EQ(1, item->font) << c.view << " at " << c.x;
        EXPECT_EQ(2, item->alignment) << c.view << " at " << c.x;
    }
}

// Clubs (ids from 1000) show their country beside them; a competition its
// host's, in the standard font.
TEST_F(SearchScreen, ClubAndCompetitionRows)
{
    addClub(1000, "Abbey Park", "ABB");
    db_teams.back().mi_country = 2;
    addCompetition(12, "Shire Cup", 0, 2);
    const struct {
        int32_t view;
        CSearchResult entry;
        const char* name;
        int countryX;
    } cases[] = {
        {kSearchViewTeams, {kSearchClub, 1000}, "Abbey Park", 462},
        {kSearchViewOverview, {kSearchClub, 1000}, "Abbey Park", 562},
        {kSearchViewCompetitions, {kSearchCompetition, 12}, "Shire Cup", 492},
        {kSearchViewOverview, {kSearchCompetition, 12}, "Shire Cup", 562},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_searchView = c.view;
        g_searchResults.assign(1, c.entry);
        searchScreen_draw();
        const CDrawTextItem* name = searchTextAt(192, 240);
        const CDrawTextItem* country = searchTextAt(c.countryX, 240);
        ASSERT_NE(nullptr, name);
        ASSERT_NE(nullptr, country);
        EXPECT_EQ(c.name, name->text);
        EXPECT_EQ("Westmark", country->text);
        EXPECT_EQ(7, country->colour);
        EXPECT_EQ(1, country->font);
    }
}

// The frame: the five tabs side by side across the page, each a small
// navigation button with its caption, the filter panel, a panel behind each
// of the twenty rows, and the date in the top corner.
TEST_F(SearchScreen, FrameLayout)
{
    useOwnCoach();
    const CScreenRecord record = searchScreenRecord();
    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    const CSearchWidgets& w = *g_searchWidgets;
    const char* const captions[5] = {"Overview", "Players", "Teams", "Competitions", "Matches"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(160 + 173 * k, w.tabs[k].mi_x) << k;
        EXPECT_EQ(81, w.tabs[k].mi_y) << k;
        EXPECT_EQ(k == 4 ? 172 : 173, w.tabs[k].mi_w) << k;
        EXPECT_EQ(33, w.tabs[k].mi_h) << k;
        EXPECT_STREQ(captions[k], w.tabs[k].ms_caption) << k;
        EXPECT_EQ(89, w.tabs[k].mi_captionY) << k;
        EXPECT_EQ(kButtonNavSmall, w.tabs[k].mi_style) << k;
    }
    EXPECT_EQ(1024, w.tabs[4].mi_x + w.tabs[4].mi_w);
    EXPECT_EQ(311, w.filterPanel.mi_x);
    EXPECT_EQ(234, w.filterPanel.mi_y);
    EXPECT_EQ(600, w.filterPanel.mi_w);
    EXPECT_EQ(300, w.filterPanel.mi_h);

    CApplication application;
    application.mb_showDate = 1;
    CApplication* saved = g_application;
    g_application = &application;
    g_searchView = kSearchViewTeams;
    searchScreen_draw();
    g_application = saved;
    const CDrawTextItem* date = searchTextAt(13, 14);
    ASSERT_NE(nullptr, date);
    EXPECT_EQ(m_game.mo_date.toText(), date->text);
    int rows = 0;
    for (const CDrawRectItem& r : g_searchDrawList.shapes())
        rows += r.isPanel == 1 && r.x1 == 182 && r.x2 == 975 && (r.y1 - 238) % 20 == 0 && r.y2 == r.y1 + 19;
    EXPECT_EQ(20, rows);
    bool rule = false;
    for (const CDrawRectItem& r : g_searchDrawList.shapes())
        rule = rule || (r.isPanel == 0 && r.x1 == 186 && r.y1 == 238 && r.x2 == 975 && r.y2 == 240 && r.colour == 2);
    EXPECT_TRUE(rule) << "the white rule under the headings";
    // The page lies on one translucent panel, not a filled rectangle.
    std::vector<int> page;
    for (const CDrawRectItem& r : g_searchDrawList.shapes())
        if (r.x1 == 167 && r.y1 == 150 && r.x2 == 1019 && r.y2 == 715)
            page.push_back(r.isPanel);
    EXPECT_EQ(std::vector<int>{1}, page);
    record.mp_leave();
}

// Every widget of the frame and of the filter panel where the screen makes it.
TEST_F(SearchScreen, EveryWidgetWhereItIsMade)
{
    useOwnCoach();
    const CScreenRecord record = searchScreenRecord();
    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    const CSearchWidgets& w = *g_searchWidgets;
    using Geometry = std::vector<int>;
    const auto geometry = [](const CGUIObject& o) { return Geometry{o.mi_x, o.mi_y, o.mi_w, o.mi_h}; };
    const struct {
        const char* name;
        const CGUIObject& widget;
        Geometry at;
    } places[] = {
        {"header", w.header, {160, 125, 864, 25}},
        {"coach link", w.coachSpot, {382, 51, 260, 20}},
        {"filter", w.filterButton, {390, 153, 170, 20}},
        {"name", w.nameEdit, {750, 150, 180, 30}},
        {"find", w.findButton, {940, 153, 70, 20}},
        {"view list", w.dataViewList, {310, 185, 250, 25}},
        {"sort list", w.sortList, {750, 185, 180, 25}},
        {"scroll bar", w.scroll, {988, 240, 18, 400}},
        {"filter panel", w.filterPanel, {311, 234, 600, 300}},
        {"injuries", w.injuriesTick, {5, 170, 20, 20}},
        {"none", w.noneTick, {150, 150, 20, 20}},
        {"keepers", w.keepersTick, {150, 170, 20, 20}},
        {"available", w.availableTick, {330, 70, 20, 20}},
        {"country list", w.countryList, {310, 30, 138, 25}},
        {"age list", w.ageList, {310, 100, 120, 25}},
        {"apply", w.applyButton, {150, 220, 100, 20}},
    };
    for (const auto& p : places)
        EXPECT_EQ(p.at, geometry(p.widget)) << p.name;
    // Buttons carry their captions at their middles.
    for (const CGUIObject* b : {static_cast<const CGUIObject*>(&w.header), static_cast<const CGUIObject*>(&w.filterButton),
                                static_cast<const CGUIObject*>(&w.findButton), static_cast<const CGUIObject*>(&w.applyButton),
                                static_cast<const CGUIObject*>(&w.tabs[0]), static_cast<const CGUIObject*>(&w.tabs[4])})
        EXPECT_EQ((Geometry{b->mi_x + b->mi_w / 2, b->mi_y + b->mi_h / 2 - 8}), (Geometry{b->mi_captionX, b->mi_captionY}))
            << b->ms_caption;
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ((Geometry{5, 30 + 20 * k, 20, 20}), geometry(w.bandTicks[k])) << k;
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ((Geometry{150, 30 + 20 * k, 20, 20}), geometry(w.bowlTicks[k])) << k;
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ((Geometry{182, 238 + 20 * i, 793, 18}), geometry(w.rowSpots[i])) << i;
    std::vector<std::pair<int32_t, std::string>> ages;
    for (const CListItem& item : w.ageList.mv_items)
        ages.emplace_back(item.mi_id, item.ms_text);
    EXPECT_EQ((std::vector<std::pair<int32_t, std::string>>{
                  {0, "All Ages"}, {1, "Under 19s"}, {2, "Under 27s"}, {3, "Over 34s"}}),
              ages);
    record.mp_leave();
}

// The filter panel's labels, each beside its tick box or after its list.
TEST_F(SearchScreen, FilterPanelLabelsBesideTheirBoxes)
{
    useOwnCoach();
    const CScreenRecord record = searchScreenRecord();
    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    setSearchView(kSearchViewPlayers);
    buildFilterPanelLabels();
    const CDialog& d = g_searchWidgets->filterPanel;
    const int top = d.mi_y + d.mi_titleHeight;
    const struct {
        int dx, dy;
        const char* text;
    } labels[] = {
        {30, 32, "Opener"},        {30, 52, "Top Order"},   {30, 72, "Middle Order"}, {30, 92, "Late Order"},
        {30, 112, "Tail Ender"},   {30, 172, "Allow injuries"},
        {180, 32, "Fast"},         {180, 52, "Fast Medium"}, {180, 72, "Medium Fast"}, {180, 92, "Medium"},
        {180, 112, "Off Spin"},    {180, 132, "Leg Spin"},  {180, 152, "None"},       {180, 172, "Wicket Keepers"},
        {350, 72, "Only available players"},
        {440, 34, "Nationality"},  {440, 104, "Age"},
    };
    std::vector<std::string> expected, drawn;
    for (const auto& l : labels)
        expected.push_back(std::string(l.text) + "@" + std::to_string(d.mi_x + l.dx) + "," + std::to_string(top + l.dy));
    for (const CDrawTextItem& item : g_searchFilterLabels.texts()) {
        drawn.push_back(item.text + "@" + std::to_string(item.x) + "," + std::to_string(item.y));
        EXPECT_EQ(1, item.font) << item.text;
        EXPECT_EQ(2, item.colour) << item.text;
        EXPECT_EQ(ALIGN_LEFT, item.alignment) << item.text;
    }
    std::sort(expected.begin(), expected.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(expected, drawn);
    record.mp_leave();
    g_searchFilterLabels.clear();
}

// A row of the list opens the entry it shows, counted from the scroll
// position.
TEST_F(SearchScreen, RowsOpenTheEntriesTheyShow)
{
    useOwnCoach();
    CWindow window;
    CWindow* savedWindow = g_window;
    g_window = &window;
    const int32_t savedPlayer = g_selectedPlayer;
    const CScreenRecord record = searchScreenRecord();
    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    setSearchView(kSearchViewPlayers);
    g_searchResults.clear();
    for (int32_t i = 0; i < 30; ++i)
        g_searchResults.push_back({kSearchPlayer, i});
    updateSearchScrollBar();
    const struct {
        int scroll, row;
        int32_t player;
    } cases[] = {{0, 0, 0}, {0, 4, 4}, {3, 2, 5}, {10, 19, 29}};
    // Each opening leaves the search for the player's profile.
    CApplication application;
    application.mb_recordHistory = 1;
    application.mi_screenId = 7777;
    CApplication* savedApplication = g_application;
    g_application = &application;
    for (const auto& c : cases) {
        g_searchWidgets->scroll.mi_value = c.scroll;
        g_selectedPlayer = -1;
        g_searchWidgets->rowSpots[c.row].mi_state = GUI_CLICKED;
        record.mp_update();
        EXPECT_EQ(c.player, g_selectedPlayer) << "row " << c.row << " from " << c.scroll;
        EXPECT_EQ(std::vector<int>{7777}, application.mvi_backHistory) << "row " << c.row;
        application.mvi_backHistory.clear();
    }
    g_application = savedApplication;
    record.mp_leave();
    g_selectedPlayer = savedPlayer;
    g_window = savedWindow;
}

// The Overview names a player's club, or "Unattached", in the club column;
// a best innings of one wicket is a figure.
TEST_F(SearchScreen, OverviewClubColumnAndSingleWicketBest)
{
    g_searchView = kSearchViewOverview;
    p(4).mi_nhTeam = p(4).mi_shTeam = p(4).mi_islTeam = p(4).mi_bblTeam = 0;
    g_searchResults.assign(1, {kSearchPlayer, 4});
    searchScreen_draw();
    const CDrawTextItem* club = searchTextAt(562, 240);
    ASSERT_NE(nullptr, club);
    EXPECT_EQ("Unattached", club->text);
    EXPECT_EQ(7, club->colour);
    EXPECT_EQ(1, club->font);
    EXPECT_EQ(ALIGN_LEFT, club->alignment);
    p(4).mi_nhTeam = kClubA;
    searchScreen_draw();
    if (p(4).getCurrentClub() == kClubA) {
        ASSERT_NE(nullptr, searchTextAt(562, 240));
        EXPECT_EQ("Hamwick Town", searchTextAt(562, 240)->text);
    }

    g_searchView = kSearchViewPlayers;
    CHistoryRecord& bowl = p(4).mc_stats[7];
    bowl.mi_bestWickets = 1;
    bowl.mi_bestRuns = 12;
    g_searchDataView = 8120;
    searchScreen_draw();
    EXPECT_EQ("1-12", searchTextAt(770, 240) ? searchTextAt(770, 240)->text : "");
    bowl.mi_bestWickets = 0;
    searchScreen_draw();
    EXPECT_EQ("-", searchTextAt(770, 240) ? searchTextAt(770, 240)->text : "");
}

// The Overview's club column follows the half of the year: in the southern
// half a player's southern club comes first, in the northern half his
// northern one, and in a franchise league's weeks the league club of that
// half; a player whose only club belongs to the other half still shows it.
TEST_F(SearchScreen, OverviewClubColumnFollowsTheHalfOfTheYear)
{
    addClub(1003, "Ashby Castle", "ASH");
    g_teamCount = static_cast<int32_t>(db_teams.size());
    g_searchView = kSearchViewOverview;
    g_searchResults.assign(1, {kSearchPlayer, 4});
    const CDate saved = m_game.mo_date;
    const struct {
        int32_t season, day, month;
        int32_t nh, sh, bbl;
        const char* shown;
    } cases[] = {
        {375, 10, 10, kClubA, kClubB, 0, "Oldbury Rovers"},
        {375, 10, 10, kClubA, 0, 0, "Hamwick Town"},
        {375, 10, 10, 0, kClubB, 0, "Oldbury Rovers"},
        {375, 80, 12, kClubA, kClubB, 1003, "Ashby Castle"},
        {375, 10, 10, kClubA, kClubB, 1003, "Oldbury Rovers"},
        {376, 60, 5, kClubA, kClubB, 0, "Hamwick Town"},
        {376, 60, 5, 0, kClubB, 0, "Oldbury Rovers"},
    };
    for (const auto& c : cases) {
        makeSeasonDate(c.season, c.day, m_game.mo_date);
        SCOPED_TRACE(testing::Message() << m_game.mo_date.toText() << " nh " << c.nh << " sh " << c.sh << " bbl " << c.bbl);
        ASSERT_EQ(c.month, m_game.mo_date.mi_month);
        CPlayer& x = p(4);
        x.mi_nhTeam = c.nh;
        x.mi_shTeam = c.sh;
        x.mi_bblTeam = c.bbl;
        x.mi_islTeam = 0;
        searchScreen_draw();
        const CDrawTextItem* club = searchTextAt(562, 240);
        ASSERT_NE(nullptr, club);
        EXPECT_EQ(c.shown, club->text);
    }
    m_game.mo_date = saved;
}

// The View list of the Players view: every data view under its caption,
// each item choosing its view.
TEST_F(SearchScreen, ViewListChoosesEveryDataView)
{
    useOwnCoach();
    const CScreenRecord record = searchScreenRecord();
    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    setSearchView(kSearchViewPlayers);
    const struct {
        int32_t item, view;
        const char* caption;
    } views[28] = {
        {1, 8101, "Basic"},
        {2, 8102, "Contract"},
        {3, 8103, "Bat Skills"},
        {4, 8104, "Bowl Skills"},
        {6, 8105, "Career Batting First Class"},
        {7, 8107, "Career Batting List A"},
        {8, 8109, "Career Batting T20"},
        {9, 8111, "Career Batting Tests"},
        {10, 8113, "Career Batting One Day"},
        {11, 8115, "Career Batting International T20"},
        {12, 8106, "Career Bowling First Class"},
        {13, 8108, "Career Bowling List A"},
        {14, 8110, "Career Bowling T20"},
        {15, 8112, "Career Bowling Tests"},
        {16, 8114, "Career Bowling One Day"},
        {17, 8116, "Career Bowling International T20"},
        {18, 8117, "Season Batting First Class"},
        {19, 8119, "Season Batting List A"},
        {20, 8121, "Season Batting T20"},
        {21, 8123, "Season Batting Tests"},
        {22, 8125, "Season Batting One Day"},
        {23, 8127, "Season Batting International T20"},
        {24, 8118, "Season Bowling First Class"},
        {25, 8120, "Season Bowling List A"},
        {26, 8122, "Season Bowling T20"},
        {27, 8124, "Season Bowling Tests"},
        {28, 8126, "Season Bowling One Day"},
        {29, 8128, "Season Bowling International T20"},
    };
    CDropDownListBox& list = g_searchWidgets->dataViewList;
    ASSERT_EQ(28u, list.mv_items.size());
    for (size_t k = 0; k < 28; ++k) {
        EXPECT_EQ(views[k].item, list.mv_items[k].mi_id) << k;
        EXPECT_STREQ(views[k].caption, list.mv_items[k].ms_text) << k;
    }
    for (const auto& v : views) {
        list.selectById(v.item);
        list.mi_mode = DROPDOWN_PICKED;
        record.mp_update();
        EXPECT_EQ(v.view, g_searchDataView) << v.caption;
    }
    record.mp_leave();
}

// Coming back to a saved search shows its data view in the view list: the
// one the player chose, and the first where the saved choice is none (-1).
TEST_F(SearchScreen, TheSavedDataViewComesBackInTheViewList)
{
    useOwnCoach();
    const CScreenRecord record = searchScreenRecord();
    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    setSearchView(kSearchViewPlayers);
    g_searchWidgets->dataViewList.selectById(3);  // "Bat Skills", the third row
    g_searchWidgets->dataViewList.mi_mode = DROPDOWN_PICKED;
    record.mp_update();
    ASSERT_EQ(8103, g_searchDataView);
    record.mp_leave();
    EXPECT_EQ(2, db_coaches[0].mc_settingsA.mi_leadB);

    const struct {
        int32_t saved, shown;
    } cases[] = {{2, 2}, {1, 1}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        db_coaches[0].mc_settingsA.mi_leadB = c.saved;
        record.mp_enter();
        ASSERT_NE(g_searchWidgets, nullptr);
        EXPECT_EQ(c.shown, g_searchWidgets->dataViewList.mi_selected) << c.saved;
        EXPECT_EQ(c.shown, g_searchCriteria.mi_leadB) << c.saved;
        EXPECT_EQ(8103, g_searchDataView) << c.saved;
        record.mp_leave();
        EXPECT_EQ(c.shown, db_coaches[0].mc_settingsA.mi_leadB) << c.saved;
    }
}

// Coming back to a saved search puts back its sort, by its place in the
// sort list, and its scroll position, each only when it lies inside the
// list or the bar; out of range the list shows its first sort and the sort
// in force stays.
TEST_F(SearchScreen, TheSavedSortAndScrollComeBackWhenInRange)
{
    useOwnCoach();
    const CScreenRecord record = searchScreenRecord();
    record.mp_enter();
    ASSERT_NE(g_searchWidgets, nullptr);
    setSearchView(kSearchViewPlayers);
    runCriteriaSearch();
    const std::vector<CListItem> items = g_searchWidgets->sortList.mv_items;
    const int32_t n = static_cast<int32_t>(items.size());
    ASSERT_GE(n, 3);
    const int32_t maximum = g_searchWidgets->scroll.mi_maximum;
    ASSERT_GT(maximum, 5);
    const auto codeOf = [](int32_t item) {
        for (const CSearchSortRow& row : searchSortRows(kSearchDataBasic))
            if (row.mi_item == item)
                return row.mi_code;
        return -99;
    };
    // The player's own choice of the last sort, at the bottom of the list.
    g_searchWidgets->sortList.selectById(items.back().mi_id);
    g_searchWidgets->sortList.mi_mode = DROPDOWN_PICKED;
    record.mp_update();
    const int32_t lastCode = g_searchSortCode;
    EXPECT_EQ(codeOf(items.back().mi_id), lastCode);
    g_searchWidgets->scroll.mi_value = maximum;
    record.mp_leave();
    EXPECT_EQ(n - 1, db_coaches[0].mi_searchSortIndex);
    EXPECT_EQ(maximum, db_coaches[0].mi_searchScroll);

    const struct {
        int32_t index, selected, code;
    } sorts[] = {{n - 1, n - 1, codeOf(items.back().mi_id)}, {1, 1, codeOf(items[1].mi_id)},
                 {0, 0, codeOf(items[0].mi_id)}, {n, 0, -2}, {-1, 0, -2}};  // -2: the code as it was
    const struct {
        int32_t saved, shown;
    } scrolls[] = {{maximum, maximum}, {5, 5}, {0, 0}, {maximum + 1, 0}, {-1, 0}};
    for (size_t k = 0; k < std::size(sorts); ++k) {
        db_coaches[0].mi_searchSortIndex = sorts[k].index;
        db_coaches[0].mi_searchScroll = scrolls[k].saved;
        g_searchSortCode = -2;
        record.mp_enter();
        ASSERT_NE(g_searchWidgets, nullptr);
        EXPECT_EQ(sorts[k].selected, g_searchWidgets->sortList.mi_selected) << sorts[k].index;
        EXPECT_EQ(sorts[k].code, g_searchSortCode) << sorts[k].index;
        EXPECT_EQ(scrolls[k].shown, g_searchWidgets->scroll.mi_value) << scrolls[k].saved;
        record.mp_leave();
    }
}

// A player's row in the Basic view: his name on its panel, his four clubs,
// his birth date, batting position and bowling code on the other.
TEST_F(SearchScreen, BasicRowCellsAndPanels)
{
    CPlayer& x = p(4);
    x.mi_nhTeam = kClubA;
    x.mi_shTeam = 0;
    x.mi_islTeam = kClubB;
    x.mi_bblTeam = 0;
    x.mi_fcPosition = 8;
    g_searchDataView = kSearchDataBasic;
    g_searchResults.assign(1, {kSearchPlayer, 4});
    searchScreen_draw();
    const struct {
        int x;
        int alignment;
        std::string text;
        int colour;
    } cells[] = {{215, ALIGN_LEFT, x.getFullName(), 2},  {435, ALIGN_CENTRE, "HAM", 10},
                 {519, ALIGN_CENTRE, "OLD", 10},          {760, ALIGN_LEFT, "Lower Order", 2},
                 {870, ALIGN_LEFT, x.getBowlingTypeCode(), 2}};
    for (const auto& c : cells) {
        const CDrawTextItem* item = searchTextAt(c.x, 240);
        ASSERT_NE(nullptr, item) << c.x;
        EXPECT_EQ(c.text, item->text) << c.x;
        EXPECT_EQ(c.alignment, item->alignment) << c.x;
        EXPECT_EQ(c.colour, item->colour) << c.x;
        EXPECT_EQ(1, item->font) << c.x;
    }
    ASSERT_NE(nullptr, searchTextAt(650, 240));
    int panels = 0;
    for (const CDrawRectItem& r : g_searchDrawList.shapes())
        panels += r.isPanel == 1 && r.y1 == 238 && r.y2 == 257 &&
                  ((r.x1 == 182 && r.x2 == 410) || (r.x1 == 412 && r.x2 == 975));
    EXPECT_EQ(2, panels);
}

// A player on a youth trial contract shows "?" in every skill column of the
// two skills views.
TEST_F(SearchScreen, YouthTrialSkillsAreQuestionMarks)
{
    for (const int block : {0, 1}) {
        CPlayer& x = p(4);
        x.mc_nhContract.mi_status = block == 0 ? 6 : 0;
        x.mc_shContract.mi_status = block == 1 ? 6 : 0;
        g_searchResults.assign(1, {kSearchPlayer, 4});
        const struct {
            int32_t view;
            std::vector<int> xs;
        } views[] = {{kSearchDataBatSkills, {570, 620, 670, 720, 770, 820, 870, 920}},
                     {kSearchDataBowlSkills, {570, 700, 780, 860, 940}}};
        for (const auto& v : views) {
            g_searchDataView = v.view;
            searchScreen_draw();
            std::vector<int> marks;
            for (const CDrawTextItem& item : g_searchDrawList.texts())
                if (item.y == 240 && item.text == "?") {
                    marks.push_back(item.x);
                    EXPECT_EQ(1, item.font) << v.view << " at " << item.x;
                }
            std::sort(marks.begin(), marks.end());
            EXPECT_EQ(v.xs, marks) << v.view << " block " << block;
        }
    }
    p(4).mc_nhContract.mi_status = 0;
    p(4).mc_shContract.mi_status = 0;
}

// The count of what was found, centred under the list.
TEST_F(SearchScreen, FoundCountUnderTheList)
{
    g_searchView = kSearchViewPlayers;
    g_searchResults.assign(3, {kSearchPlayer, 4});
    searchScreen_draw();
    const CDrawTextItem* found = searchTextAt(579, 660);
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("Found: 3 items", found->text);
    EXPECT_EQ(ALIGN_CENTRE, found->alignment);
    EXPECT_EQ(7, found->colour);
    EXPECT_EQ(1, found->font);
}

// The filter panel holds each of its boxes, lists and the Apply button once,
// in the order they stand; at the start every box is ticked but "Only
// available players", which a coach without a club cannot tick.
TEST_F(SearchScreen, FilterPanelChildrenAndTheirStartingTicks)
{
    useOwnCoach();
    const CScreenRecord record = searchScreenRecord();
    for (const int32_t club : {0, 1, kClubA}) {
        SCOPED_TRACE(club);
        db_coaches[0] = CCoach();  // nothing saved from a visit before
        db_coaches[0].mi_club = club;
        record.mp_enter();
        ASSERT_NE(g_searchWidgets, nullptr);
        CSearchWidgets& w = *g_searchWidgets;
        std::vector<CGUIObject*> expected;
        for (CTickBox& t : w.bandTicks)
            expected.push_back(&t);
        expected.push_back(&w.injuriesTick);
        for (CTickBox& t : w.bowlTicks)
            expected.push_back(&t);
        for (CGUIObject* o : std::initializer_list<CGUIObject*>{&w.noneTick, &w.keepersTick, &w.availableTick,
                                                                 &w.countryList, &w.ageList, &w.applyButton})
            expected.push_back(o);
        EXPECT_EQ(expected, w.filterPanel.mvp_children);
        for (CTickBox* t : {&w.bandTicks[0], &w.bandTicks[4], &w.injuriesTick, &w.bowlTicks[0], &w.bowlTicks[5],
                            &w.noneTick, &w.keepersTick})
            EXPECT_EQ(1, t->mb_checked);
        EXPECT_EQ(0, w.availableTick.mb_checked);
        EXPECT_EQ(club < 1 ? 1 : 0, w.availableTick.mb_disabled);
        EXPECT_STREQ("Filter Search", w.filterPanel.ms_caption);
        EXPECT_EQ(0, w.filterPanel.mb_visible);
        record.mp_leave();
    }
}

// The coach's link opens his staff page when the user has a coach; the
// panel's country and age lists set the criteria's country and age group
// when an item is picked, and close.
TEST_F(SearchScreen, CoachLinkAndThePanelsListPicks)
{
    useOwnCoach();
    db_coaches[0].mi_id = 7;
    CApplication application;
    CWindow window;
    CApplication* savedApplication = g_application;
    CWindow* savedWindow = g_window;
    const int32_t savedStaff = g_selectedStaff;
    g_application = &application;
    g_window = &window;
    registerScreen(searchScreenRecord(), application.mvo_screens);
    CScreenRecord staffPage;
    staffPage.mi_id = 116;
    registerScreen(staffPage, application.mvo_screens);
    setScreen(&application, kSearchScreen);
    ASSERT_NE(g_searchWidgets, nullptr);
    CSearchWidgets& w = *g_searchWidgets;

    w.filterButton.mi_state = GUI_CLICKED;
    window.mp_update();
    EXPECT_EQ(1, w.filterPanel.mb_visible);
    EXPECT_EQ(1, w.filterPanel.mb_modal);
    ASSERT_GE(w.countryList.mv_items.size(), 2u);
    const int32_t country = w.countryList.mv_items[1].mi_id;
    w.countryList.selectById(country);
    w.countryList.mi_mode = DROPDOWN_PICKED;
    w.ageList.selectById(2);
    w.ageList.mi_mode = DROPDOWN_PICKED;
    window.mp_update();
    EXPECT_EQ(country, g_searchCountryId);
    EXPECT_EQ(2, g_searchAgeGroup);
    EXPECT_NE(DROPDOWN_PICKED, w.countryList.mi_mode);
    EXPECT_NE(DROPDOWN_PICKED, w.ageList.mi_mode);
    w.filterPanel.hide();

    // Without a user coach the link does nothing.
    m_game.mi_userCoach = -1;
    g_selectedStaff = -1;
    w.coachSpot.mi_state = GUI_CLICKED;
    window.mp_update();
    EXPECT_EQ(kSearchScreen, application.mi_screenId);
    EXPECT_EQ(-1, g_selectedStaff);
    m_game.mi_userCoach = 0;
    w.coachSpot.mi_state = GUI_CLICKED;
    window.mp_update();
    EXPECT_EQ(116, application.mi_screenId);
    EXPECT_EQ(7, g_selectedStaff);

    g_searchAgeGroup = 0;
    g_selectedStaff = savedStaff;
    g_application = savedApplication;
    g_window = savedWindow;
}

// Each tick of the filter panel rules out its own kind of player and no
// other: a keeper, a non-bowler, an injured player and a wrist spinner,
// each unticked alone.
TEST_F(SearchScreen, EachPanelTickRulesOutOnlyItsOwnKindOfPlayer)
{
    const int32_t keeper = 20, nonBowler = 21, injured = 22, spinner = 23;
    for (int32_t id : {keeper, nonBowler, injured, spinner}) {
        p(id).mi_bowlingType = 1;
        p(id).mi_keeper = 0;
        p(id).mb_injured = 0;
    }
    p(keeper).mi_keeper = 1;
    p(nonBowler).mi_bowlingType = 0;
    p(injured).mb_injured = 1;
    p(injured).mi_injuryDays = 10;
    p(spinner).mi_bowlingType = 6;
    CSearchWidgets& w = *g_searchWidgets;
    const struct {
        const char* name;
        CTickBox& tick;
        int32_t ruledOut;
    } cases[] = {{"Wicket Keepers", w.keepersTick, keeper},
                 {"None", w.noneTick, nonBowler},
                 {"Injuries", w.injuriesTick, injured},
                 {"wrist spin", w.bowlTicks[5], spinner}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.tick.mb_checked = 0;
        runCriteriaSearch();
        for (int32_t id : {keeper, nonBowler, injured, spinner})
            EXPECT_EQ(id != c.ruledOut, found(id)) << id;
        c.tick.mb_checked = 1;
    }
}

namespace {

// The search screen over a tournament career of the default world, with a
// table of empty pictures so that the rows keep their icons.
class SearchScreenCareer : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_world.load(23));
        ASSERT_TRUE(buildTournamentCareer(1));
        for (int i = 0; i < 300; ++i)
            m_application->mvp_sprites.push_back(new CSprite);
        m_savedWeight = g_battingAggressionWeight;
        m_savedView = g_searchView;
        m_savedDataView = g_searchDataView;
        g_searchWidgets = new CSearchWidgets;
        g_searchView = kSearchViewPlayers;
        g_searchDataView = kSearchDataBasic;
    }
    void TearDown() override
    {
        delete g_searchWidgets;
        g_searchWidgets = nullptr;
        g_searchResults.clear();
        g_searchDrawList.clear();
        g_searchView = m_savedView;
        g_searchDataView = m_savedDataView;
        g_battingAggressionWeight = m_savedWeight;
        for (CSprite* s : m_application->mvp_sprites)
            delete s;
        m_application->mvp_sprites.clear();
        m_world.unload();
        ShellTest::TearDown();
    }
    // The picture numbers of the role icons of the rows, top to bottom.
    std::vector<int> rowIcons() const
    {
        std::vector<std::pair<int, int>> icons;
        for (const CDrawSpriteItem& item : g_searchDrawList.frontSprites())
            if (item.x == 189)
                for (size_t i = 0; i < m_application->mvp_sprites.size(); ++i)
                    if (m_application->mvp_sprites[i] == item.sprite)
                        icons.emplace_back(item.y, static_cast<int>(i));
        std::sort(icons.begin(), icons.end());
        std::vector<int> numbers;
        for (const auto& icon : icons)
            numbers.push_back(icon.second);
        return numbers;
    }
    TestWorld m_world;
    float m_savedWeight = 0.0f;
    int32_t m_savedView = 0;
    int32_t m_savedDataView = 0;
};

} // namespace

// The icons of the found players stand for the players alone: a day of the
// career picks elevens with the twenty-over weight of the batting ratings,
// and the same players show the same icons after it.
TEST_F(SearchScreenCareer, RoleIconsStayTheSameFromDayToDay)
{
    // Unaggressive batsmen of the world, whose batting the twenty-over
    // weight brings down below a bowler's or an all-rounder's.
    for (const CPlayer& p : db_players) {
        const float d = p.getBattingSkill() - static_cast<float>(p.mi_bowlSkill + p.mi_consistency) / 2.0f;
        if (p.mi_keeper == 0 && p.mi_aggression <= 50 && p.mf_fitness >= 90.0f && d >= 20.0f && d <= 45.0f &&
            g_searchResults.size() < static_cast<size_t>(kSearchRows))
            g_searchResults.push_back({kSearchPlayer, p.mi_id});
    }
    ASSERT_EQ(static_cast<size_t>(kSearchRows), g_searchResults.size());
    g_battingAggressionWeight = 0.0f;
    searchScreen_draw();
    const std::vector<int> before = rowIcons();
    ASSERT_EQ(static_cast<size_t>(kSearchRows), before.size());

    // The career's days on to the first that picks a twenty-over eleven,
    // with the found players as they were.
    const std::vector<CPlayer> players = db_players;
    const int32_t today = m_world.game.mo_date.mi_day;
    ASSERT_TRUE(runCareerUntil(
        [&] { return m_world.game.mo_date.mi_day != today && g_battingAggressionWeight == 0.45f; }));
    db_players = players;
    searchScreen_draw();
    EXPECT_EQ(before, rowIcons());
}
