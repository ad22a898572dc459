/*
 * Tests the lookups, existence checks, accessors and summing helpers over the global db_ tables.
 * Each test fills the shared vectors directly, calls the functions under test, then clears the
 * tables or swaps the saved contents back, so the next test starts from what it expects.
 * MatchListsTest owns heap-allocated CMatch objects and frees them in TearDown. The death test
 * checks the message an out-of-range accessor stops with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"

namespace {

// Fills a table with records of the given ids, in order.
template <class T>
void fillIds(std::vector<T>& table, const std::vector<int32_t>& ids)
{
    // Clearing before resizing default-constructs every record, not only the new ones, so fields
    // from an earlier test cannot leak in.
    table.clear();
    table.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        table[i].mi_id = ids[i];
}

// Every id lookup: the first record with the id wins; an absent id and an
// empty table both give 0, like the id of the first record.
template <class T>
void checkLookup(std::vector<T>& table, int32_t (*lookup)(int32_t), const char* name)
{
    // Clears both before and after, so the table is empty on entry and left empty for the next
    // lookup.
    table.clear();
    EXPECT_EQ(0, lookup(5)) << name << ": empty table";
    // Id 9 sits at indices 1 and 3, so getting 1 shows the search stops at the first match.
    // Because a missing id also gives 0, the result cannot tell "absent" from "first record".
    fillIds(table, {5, 9, 12, 9});
    EXPECT_EQ(0, lookup(5)) << name << ": first record";
    EXPECT_EQ(1, lookup(9)) << name << ": first of two records with the id";
    EXPECT_EQ(2, lookup(12)) << name;
    EXPECT_EQ(0, lookup(77)) << name << ": absent id";
    EXPECT_EQ(0, lookup(-1)) << name << ": empty id";
    table.clear();
}

// Unlike the index lookups, these give a plain yes or no: false for any id in an empty table, and
// true only for ids that are present.
template <class T>
void checkExists(std::vector<T>& table, bool (*exists)(int32_t), const char* name)
{
    table.clear();
    EXPECT_FALSE(exists(0)) << name << ": empty table";
    fillIds(table, {3, 1004});
    EXPECT_TRUE(exists(3)) << name;
    EXPECT_TRUE(exists(1004)) << name;
    EXPECT_FALSE(exists(4)) << name;
    EXPECT_FALSE(exists(-1)) << name;
    table.clear();
}

// All eleven index lookups are held to the same first-match-or-zero rule.
TEST(Tables, IdLookupsReturnTheFirstRecordOrZero)
{
    checkLookup(db_teams, getTeamIndex, "getTeamIndex");
    checkLookup(db_countries, getCountryIndex, "getCountryIndex");
    checkLookup(db_competitions, getCompetitionIndex, "getCompetitionIndex");
    checkLookup(db_tournaments, getTournamentIndex, "getTournamentIndex");
    checkLookup(db_staff, getStaffIndex, "getStaffIndex");
    checkLookup(db_grounds, getGroundIndex, "getGroundIndex");
    checkLookup(db_weatherRegions, getWeatherRegionIndex, "getWeatherRegionIndex");
    checkLookup(db_seasons, getSeasonIndex, "getSeasonIndex");
    checkLookup(db_injuries, getInjuryIndex, "getInjuryIndex");
    checkLookup(db_tours, getTourIndex, "getTourIndex");
    checkLookup(db_series, getSeriesIndex, "getSeriesIndex");
}

// Every page, scoreboard and match header names a side by this one rule.
TEST(Tables, SideShortNameFollowsTheIdLookup)
{
    // Swapping with empty locals saves whatever the global tables held and restores it at the end,
    // instead of discarding it.
    std::vector<CTeam> teams;
    std::vector<CCountry> countries;
    teams.swap(db_teams);
    countries.swap(db_countries);
    struct Case {
        int32_t side;
        const char* name;
    };
    const Case empty[] = {{1001, ""}, {3, ""}, {0, ""}, {-1, ""}};
    for (const Case& c : empty)
        EXPECT_STREQ(c.name, sideShortName(c.side)) << "empty tables, side " << c.side;
    fillIds(db_teams, {1001, 1002});
    fillIds(db_countries, {3, 5});
    std::strcpy(db_teams[0].ms_shortName, "Nor");
    std::strcpy(db_teams[1].ms_shortName, "Sou");
    std::strcpy(db_countries[0].ms_shortName, "Ari");
    std::strcpy(db_countries[1].ms_shortName, "Bel");
    // Ids of 1000 and above are looked up in the teams and the rest in the countries. An unknown
    // id falls on index 0, so 1999 gives "Nor" and 999 gives "Ari".
    const Case filled[] = {
        {1002, "Sou"}, {5, "Bel"}, {1001, "Nor"}, {3, "Ari"},
        {1000, "Nor"}, {1999, "Nor"},  // an unknown club: the first club's
        {999, "Ari"}, {0, "Ari"}, {-1, "Ari"},  // below 1000 an international side
    };
    for (const Case& c : filled)
        EXPECT_STREQ(c.name, sideShortName(c.side)) << "side " << c.side;
    teams.swap(db_teams);
    countries.swap(db_countries);
}

// Fixtures are matched on mi_number, not on an id: number 3 is at index 2, and the absent number 4
// gives 0.
TEST(Tables, FixturesAreFoundByTheirNumber)
{
    db_fixtures.clear();
    EXPECT_EQ(0, getFixtureIndex(3));
    db_fixtures.resize(3);
    db_fixtures[0].mi_number = 1;
    db_fixtures[1].mi_number = 2;
    db_fixtures[2].mi_number = 3;
    EXPECT_EQ(2, getFixtureIndex(3));
    EXPECT_EQ(0, getFixtureIndex(4));
    db_fixtures.clear();
}

TEST(Tables, FieldSetupLookupSearchesTheCurrentFormatTable)
{
    // The test expects the current pointer to start at the T20 table, and restores the saved
    // pointer afterwards.
    std::vector<CFieldSetup>* saved = g_curFieldSetups;
    EXPECT_EQ(&db_fieldSetupsT20, g_curFieldSetups);
    fillIds(db_fieldSetupsT20, {0, 1, 2});
    fillIds(db_fieldSetupsOneDay, {4, 7});
    EXPECT_EQ(2, getFieldSetupIndex(2));
    EXPECT_EQ(0, getFieldSetupIndex(7));
    // Only the table the pointer names is searched: 7 is at index 1 of the one-day table, while 2
    // now gives 0. A null pointer also gives 0.
    g_curFieldSetups = &db_fieldSetupsOneDay;
    EXPECT_EQ(1, getFieldSetupIndex(7));
    EXPECT_EQ(0, getFieldSetupIndex(2));
    g_curFieldSetups = nullptr;
    EXPECT_EQ(0, getFieldSetupIndex(7));
    g_curFieldSetups = saved;
    db_fieldSetupsT20.clear();
    db_fieldSetupsOneDay.clear();
}

TEST(Tables, ExistsTests)
{
    checkExists(db_countries, countryExists, "countryExists");
    checkExists(db_teams, teamExists, "teamExists");
    // isTeamIdKnown is held to the same presence rule over db_teams as teamExists.
    checkExists(db_teams, isTeamIdKnown, "isTeamIdKnown");
    checkExists(db_competitions, competitionExists, "competitionExists");
    checkExists(db_tournaments, tournamentExists, "tournamentExists");
    checkExists(db_staff, staffExists, "staffExists");
}

// The match lists hold owning raw pointers, so TearDown deletes every match in both lists before
// clearing them.
class MatchListsTest : public testing::Test {
protected:
    void TearDown() override
    {
        for (CMatch* m : db_matches)
            delete m;
        for (CMatch* m : db_archivedMatches)
            delete m;
        db_matches.clear();
        db_archivedMatches.clear();
    }
    static void add(std::vector<CMatch*>& list, int32_t id)
    {
        CMatch* match = new CMatch();
        match->mi_id = id;
        list.push_back(match);
    }
};

TEST_F(MatchListsTest, MatchIdsInTheDayListAndTheArchive)
{
    // findMatchListOfId gives 1 for the day list, 2 for the archive and 0 when neither holds the
    // id.
    EXPECT_EQ(0, findMatchListOfId(100));
    EXPECT_TRUE(isMatchIdFree(100));
    EXPECT_EQ(0, getMatchIndex(100));

    add(db_matches, 101);
    add(db_matches, 102);
    add(db_archivedMatches, 100);
    add(db_archivedMatches, 102);

    // 102 is in both lists and the result is 1, so the day list is checked first.
    EXPECT_EQ(1, findMatchListOfId(102)); // in both lists
    EXPECT_EQ(1, findMatchListOfId(101));
    EXPECT_EQ(2, findMatchListOfId(100));
    EXPECT_EQ(0, findMatchListOfId(103));

    EXPECT_TRUE(isMatchIdFree(100)); // archived only: the archive is not searched
    EXPECT_FALSE(isMatchIdFree(101));
    EXPECT_TRUE(isMatchIdFree(103));

    // getMatchIndex searches only the day list and getArchivedMatchIndex only the archive; 102 is
    // at index 1 in each.
    EXPECT_EQ(1, getMatchIndex(102));
    EXPECT_EQ(0, getMatchIndex(100));
    EXPECT_EQ(1, getArchivedMatchIndex(102));
    EXPECT_EQ(0, getArchivedMatchIndex(101));
}

TEST_F(MatchListsTest, FindMatchOfPlayerSearchesBothTeamSheets)
{
    // A count of 40 makes players 0 to 39 legal, so 40 and -1 must give -1.
    int32_t savedCount = g_playerCount;
    g_playerCount = 40;
    EXPECT_EQ(-1, findMatchOfPlayer(0)); // no match

    add(db_matches, 101);
    add(db_matches, 102);
    // Match 0 holds players 1 to 22. Match 1 holds 23 to 33, and its second sheet cycles 34 to 39
    // (i % 6), so 39 stays present after slot 6 is overwritten.
    for (int i = 0; i < 11; ++i) {
        db_matches[0]->mc_side1.mc_players[i].mi_player = 1 + i;
        db_matches[0]->mc_side2.mc_players[i].mi_player = 12 + i;
        db_matches[1]->mc_side1.mc_players[i].mi_player = 23 + i;
        db_matches[1]->mc_side2.mc_players[i].mi_player = 34 + i % 6;
    }
    db_matches[1]->mc_side2.mc_players[6].mi_player = 99; // outside the players

    struct Case {
        int32_t player;
        int32_t match;
    } cases[] = {{5, 0}, {15, 0}, {22, 0}, {23, 1}, {39, 1}, {40, -1}, {-1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.match, findMatchOfPlayer(c.player)) << c.player;

    // Player 0 stands in for the illegal number.
    startLogCapture();
    // Nothing legal on either sheet is 0, so finding match 1 means the out-of-range 99 is matched
    // as player 0 and logged.
    EXPECT_EQ(1, findMatchOfPlayer(0));
    EXPECT_TRUE(logContains("Error: illegal player number 99"));
    stopLogCapture();

    // Player 0 is a real player: a sheet holding him logs nothing.
    db_matches[1]->mc_side2.mc_players[10].mi_player = 0;
    startLogCapture();
    EXPECT_EQ(-1, findMatchOfPlayer(40));
    EXPECT_TRUE(logContains("Error: illegal player number 99\n"));
    EXPECT_FALSE(logContains("Error: illegal player number 0\n")) << capturedLog();
    stopLogCapture();
    g_playerCount = savedCount;
}

// A player number counts only inside both the player count and the table;
// a record past the count is still a record.
TEST(Tables, PlayerNumbersInsideTheCountAndTheTable)
{
    std::vector<CPlayer> savedPlayers;
    savedPlayers.swap(db_players);
    const int32_t savedCount = g_playerCount;
    db_players.resize(5);
    // With 5 records, a valid player needs 0 <= player < min(count, 5), and a record needs only 0
    // <= player < 5. For example, {7, 5} fails both, and {0, 0} is a record but not valid.
    const struct {
        int32_t count, player;
        bool valid, record;
    } cases[] = {{4, -1, false, false}, {4, 0, true, true},   {4, 3, true, true},
                 {4, 4, false, true},   {4, 5, false, false}, {7, 5, false, false},
                 {7, 4, true, true},    {0, 0, false, true}};
    for (const auto& c : cases) {
        g_playerCount = c.count;
        EXPECT_EQ(c.valid, isValidPlayer(c.player)) << c.count << " " << c.player;
        EXPECT_EQ(c.record, isPlayerRecord(c.player)) << c.count << " " << c.player;
    }
    g_playerCount = savedCount;
    db_players.swap(savedPlayers);
}

TEST(Tables, FindGroundIdByName)
{
    // An empty table gives 0 even for the empty text, which is otherwise found in every name.
    db_grounds.clear();
    EXPECT_EQ(0, findGroundIdByName(""));
    EXPECT_EQ(0, findGroundIdByName("Park"));

    db_grounds.resize(3);
    db_grounds[0].mi_id = 11;
    copyFieldText(db_grounds[0].ms_name, "Harbour Oval");
    db_grounds[1].mi_id = 12;
    copyFieldText(db_grounds[1].ms_name, "Mill Lane Park");
    db_grounds[2].mi_id = 13;
    // A name that fills its whole field carries no terminator.
    memset(db_grounds[2].ms_name, 'q', sizeof db_grounds[2].ms_name);
    memcpy(db_grounds[2].ms_name + sizeof db_grounds[2].ms_name - 3, "End", 3);

    struct Case {
        const char* text;
        int32_t id;
    } cases[] = {
        {"", 11},      // the empty text is in every name
        {"Park", 12},
        {"park", 0},   // case-sensitive
        {"Oval", 11},
        {"Lane Park", 12},
        {"qqqEnd", 13},
        {"End!", 0},
    };
    // The first ground whose name contains the text wins, and matching is case-sensitive.
    for (const Case& c : cases)
        EXPECT_EQ(c.id, findGroundIdByName(c.text)) << c.text;
    db_grounds.clear();
}

// Rows of one side against one opponent in one format.
CIntRecord row(int32_t format, int32_t team, int32_t opponent, int32_t won, int32_t lost, int32_t highest,
               int32_t lowest)
{
    // Fixing tied, drawn and noResult at 1, 2 and 3 makes the sums predictable: two counted rows
    // give 2, 4 and 6.
    CIntRecord r;
    r.mi_format = format;
    r.mi_team = team;
    r.mi_opponent = opponent;
    r.mi_won = won;
    r.mi_lost = lost;
    r.mi_tied = 1;
    r.mi_drawn = 2;
    r.mi_noResult = 3;
    r.mi_highestTotal = highest;
    r.mi_lowestTotal = lowest;
    return r;
}

TEST(Tables, SumIntRecordsLowestCompletedTotal)
{
    // The expected lowest total is the smallest positive value. If there is none, it is the last
    // row's value ({0} gives 0, {0, -1} gives -1), and no rows give -1.
    struct Case {
        std::vector<int32_t> lowest;
        int32_t expected;
    } cases[] = {
        {{0, 7, 3}, 3},
        {{5, 0}, 5},
        {{0}, 0},
        {{0, -1}, -1}, // none positive: the last row's value
        {{9, 4, 6}, 4},
        {{}, -1},
    };
    for (const Case& c : cases) {
        // Every row is format 1, team 4, opponent 5, so the query (4, 1, 5) counts all of them.
        db_intRecords.clear();
        for (int32_t v : c.lowest)
            db_intRecords.push_back(row(1, 4, 5, 0, 0, 100, v));
        CIntRecord total;
        EXPECT_EQ(c.expected, sumIntRecords(total, 4, 1, 5).mi_lowestTotal) << testing::PrintToString(c.lowest);
    }
    db_intRecords.clear();
}

TEST(Tables, SumIntRecordsAddsTheRowsThatCount)
{
    db_intRecords = {
        row(1, 4, 5, 3, 2, 410, 120),
        row(1, 4, 6, 1, 0, 250, 90),
        row(1, 7, 5, 5, 5, 500, 50), // another side
        row(0, 4, 5, 9, 9, 600, 60), // another format
    };
    CIntRecord total;
    // The 99 must not survive into the result: the total is rebuilt, not added to.
    total.mi_won = 99; // filled from scratch
    // The arguments are team, format and opponent, with -1 matching any. Rows 0 and 1 count: won
    // 3+1=4, highest max(410, 250), lowest min(120, 90).
    CIntRecord& result = sumIntRecords(total, 4, 1, -1);
    EXPECT_EQ(&total, &result);
    // The key fields come back as -1 and the value fields as 0, whatever the query.
    EXPECT_EQ(-1, total.mi_format);
    EXPECT_EQ(-1, total.mi_team);
    EXPECT_EQ(-1, total.mi_opponent);
    EXPECT_EQ(-1, total.mi_idA);
    EXPECT_EQ(-1, total.mi_idB);
    EXPECT_EQ(0, total.mi_valueA);
    EXPECT_EQ(0, total.mi_valueB);
    EXPECT_EQ(4, total.mi_won);
    EXPECT_EQ(2, total.mi_lost);
    EXPECT_EQ(2, total.mi_tied);
    EXPECT_EQ(4, total.mi_drawn);
    EXPECT_EQ(6, total.mi_noResult);
    EXPECT_EQ(410, total.mi_highestTotal);
    EXPECT_EQ(90, total.mi_lowestTotal);

    // Rows 0 and 2 count: won 3+5=8, highest 500, lowest 50.
    sumIntRecords(total, -1, 1, 5); // every side against side 5
    EXPECT_EQ(8, total.mi_won);
    EXPECT_EQ(500, total.mi_highestTotal);
    EXPECT_EQ(50, total.mi_lowestTotal);

    // With no matching row, the counts and highest total are 0 and the lowest total is -1.
    sumIntRecords(total, 4, 2, -1); // no row of the format
    EXPECT_EQ(0, total.mi_won);
    EXPECT_EQ(0, total.mi_noResult);
    EXPECT_EQ(0, total.mi_highestTotal);
    EXPECT_EQ(-1, total.mi_lowestTotal);
    db_intRecords.clear();
}

TEST(Tables, AddUniqueIntAndAddPlayerExtra)
{
    // A value already in the list is not added again, and -1 is treated like any other value.
    std::vector<int32_t> list = {4, 8};
    addUniqueInt(8, list);
    EXPECT_EQ((std::vector<int32_t>{4, 8}), list);
    addUniqueInt(-1, list);
    addUniqueInt(-1, list);
    EXPECT_EQ((std::vector<int32_t>{4, 8, -1}), list);

    db_playerExtras.clear();
    // The arguments land in mi_player, mi_value and mi_kind, and the new record's mi_type comes
    // out as 41.
    addPlayerExtra(17, 1003, 2);
    ASSERT_EQ(1u, db_playerExtras.size());
    EXPECT_EQ(17, db_playerExtras[0].mi_player);
    EXPECT_EQ(41, db_playerExtras[0].mi_type);
    EXPECT_EQ(1003, db_playerExtras[0].mi_value);
    EXPECT_EQ(2, db_playerExtras[0].mi_kind);
    db_playerExtras.clear();
}

TEST(Tables, NameComparatorsSortIndicesByBytes)
{
    // The order {2, 3, 0, 1} shows unsigned byte order: 0xC9 sorts after 'W', and "Avalon" sorts
    // before the longer "Avalon Coast…".
    db_countries.clear();
    db_countries.resize(4);
    copyFieldText(db_countries[0].ms_name, "Westland");
    copyFieldText(db_countries[1].ms_name, "\xC9ire Isles"); // Latin-1 byte above 'Z'
    copyFieldText(db_countries[2].ms_name, "Avalon");
    // A name that fills its field: compared on its 20 characters only.
    memcpy(db_countries[3].ms_name, "Avalon Coast Islands", 20);
    std::vector<int32_t> order = {0, 1, 2, 3};
    std::sort(order.begin(), order.end(), compareCountriesByName);
    EXPECT_EQ((std::vector<int32_t>{2, 3, 0, 1}), order);
    // std::sort needs a strict weak ordering, so an index must never compare less than itself.
    EXPECT_FALSE(compareCountriesByName(2, 2));
    db_countries.clear();

    db_teams.clear();
    db_teams.resize(3);
    copyFieldText(db_teams[0].ms_name, "harbour");
    copyFieldText(db_teams[1].ms_name, "Harbour");
    copyFieldText(db_teams[2].ms_name, "Dunmore");
    order = {0, 1, 2};
    std::sort(order.begin(), order.end(), compareTeamsByName);
    // 'H' (0x48) sorts before 'h' (0x68), so there is no case folding.
    EXPECT_EQ((std::vector<int32_t>{2, 1, 0}), order); // upper case before lower case
    db_teams.clear();
}

TEST(Tables, AccessorsAndCounts)
{
    fillIds(db_teams, {1001, 1002});
    EXPECT_EQ(2, getTeamCount());
    EXPECT_EQ(1002, getTeam(1).mi_id);
    // getTeam returns a reference, so writing through it changes the table itself.
    getTeam(0).mi_id = 1009; // by reference
    EXPECT_EQ(1009, db_teams[0].mi_id);
    db_teams.clear();
    EXPECT_EQ(0, getTeamCount());

    fillIds(db_series, {600});
    EXPECT_EQ(1, getSeriesCount());
    EXPECT_EQ(600, getSeries(0).mi_id);
    db_series.clear();
    EXPECT_EQ(0, getPlayerCount());
    EXPECT_EQ(0, getCoachCount());
    EXPECT_EQ(0, getCompetitionCount());
    EXPECT_EQ(0, getFieldingPositionCount());
}

// Each death runs in a child process, and the message names the index, the table and, for
// db_seasons, its record count. An empty db_players stops even on index 0.
TEST(TablesDeathTest, IndexOutsideATableStops)
{
    db_seasons.clear();
    db_seasons.resize(2);
    EXPECT_DEATH(getSeason(2), "index 2 outside db_seasons of 2 records");
    EXPECT_DEATH(getSeason(-1), "index -1 outside db_seasons");
    EXPECT_DEATH(getPlayer(0), "outside db_players");
    db_seasons.clear();
}

// Comparing addresses shows the all-format plans are the same objects as the first group, not
// copies.
TEST(Tables, AllFormatBowlPlanTablesAreTheFirstGroup)
{
    for (int c = 0; c < kBowlerClasses; ++c)
        EXPECT_EQ(&db_bowlPlans[0][c], &db_allBowlPlans[c]);
}

} // namespace
