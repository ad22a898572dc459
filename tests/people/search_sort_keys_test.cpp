// The player search's sort table and its own keys on a few crafted players.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "data/tables.h"
#include "people/player.h"
#include "people/search_sort_keys.h"

namespace {

// Each test runs against four default-constructed players with ids 0 to 3 and surnames Player0 to
// Player3. The real player table is parked in m_saved and handed back afterwards, so tests may
// overwrite any field of these four.
class SearchSortKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        // m_saved starts empty, so the swap both saves the live table and leaves db_players empty
        // before the resize. TearDown swaps back the same way.
        m_saved.swap(db_players);
        db_players.resize(4);
        // mi_id is set equal to the index, so the ids sorted below double as indices into
        // db_players.
        for (size_t i = 0; i < db_players.size(); ++i) {
            CPlayer& p = db_players[i];
            p.mi_id = static_cast<int32_t>(i);
            // snprintf is bounded by the array's size, so the surname is always terminated.
            std::snprintf(p.ms_surname, sizeof p.ms_surname, "Player%d", static_cast<int>(i));
        }
        // The count is kept equal to the four rows here and to the restored table's size in
        // TearDown, so the global matches the vector on both sides of a test.
        g_playerCount = 4;
    }
    void TearDown() override
    {
        db_players.swap(m_saved);
        g_playerCount = static_cast<int32_t>(db_players.size());
    }
    // Shorthand for the player at index i of the shared table; i must lie within 0 to 3 here.
    static CPlayer& p(int i) { return db_players[static_cast<size_t>(i)]; }
    // Finds a view's row by its code with a linear scan of searchSortRows. When the code is
    // missing it records a non-fatal failure and returns a value-initialized row, so the test
    // still runs on and reports its later mismatches too.
    static CSearchSortRow rowOf(int32_t view, int32_t code)
    {
        for (const CSearchSortRow& row : searchSortRows(view))
            if (row.mi_code == code)
                return row;
        ADD_FAILURE() << "no code " << code << " in view " << view;
        return {};
    }
    // Sorts the ids 0 to 3 by the row the view gives for the code, and returns them in the
    // resulting order.
    static std::vector<int32_t> sorted(int32_t view, int32_t code)
    {
        std::vector<int32_t> ids = {0, 1, 2, 3};
        sortSearchIds(ids, rowOf(view, code));
        return ids;
    }
    std::vector<CPlayer> m_saved;
};

TEST_F(SearchSortKeys, ClubsAndNationalitiesWithoutAValueGoLast)
{
    // The NH team values are 1030, 0, 1004 and -1, so only players 0 and 2 hold a club. 1004 sorts
    // before 1030, and the 0 and -1 of players 1 and 3 go after them.
    const int32_t clubs[4] = {1030, 0, 1004, -1};
    for (int i = 0; i < 4; ++i) {
        p(i).mi_nhTeam = clubs[i];
        // Reversed for the fourth club: players 0 to 3 hold -1, 1004, 0 and 1030, so code 95041
        // must open with player 1 and then player 3.
        p(i).mi_bblTeam = clubs[3 - i];
    }
    std::vector<int32_t> order = sorted(kSearchDataBasic, 9502);
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[1], 0);
    order = sorted(kSearchDataBasic, 95041);
    EXPECT_EQ(order[0], 1);
    EXPECT_EQ(order[1], 3);

    // Nationality 0 counts as none. The values 3, 12 and 98 of players 2, 3 and 1 sort ascending,
    // and player 0 comes last.
    const int32_t nationalities[4] = {0, 98, 3, 12};
    for (int i = 0; i < 4; ++i)
        p(i).mi_nationality = nationalities[i];
    EXPECT_EQ(sorted(kSearchDataBasic, 9505), (std::vector<int32_t>{2, 3, 1, 0}));
}

TEST_F(SearchSortKeys, DateOfBirthYoungestFirst)
{
    // Day, month, year. The latest date comes first: 1 Jan 1995, then 1 Jul 1990, then 30 Jun 1990
    // ahead of 5 Jun 1990. The 30 June against 1 July pair shows the month outranking the day.
    const int dates[4][3] = {{5, 6, 1990}, {1, 7, 1990}, {30, 6, 1990}, {1, 1, 1995}};
    for (int i = 0; i < 4; ++i) {
        p(i).mi_birthDay = dates[i][0];
        p(i).mi_birthMonth = dates[i][1];
        p(i).mi_birthYear = dates[i][2];
    }
    EXPECT_EQ(sorted(kSearchDataBasic, 9506), (std::vector<int32_t>{3, 1, 2, 0}));
}

TEST_F(SearchSortKeys, ContractYearsAndSalaries)
{
    // 0 years with a club counts 0; 0 years without counts 10; years without
    // a club count as they are.
    p(0).mi_nhTeam = 1001;
    p(0).mc_nhContract.mi_years = 0;
    p(1).mi_nhTeam = 0;
    p(1).mc_nhContract.mi_years = 0;
    p(2).mi_nhTeam = 0;
    p(2).mc_nhContract.mi_years = 3;
    p(3).mi_nhTeam = 1001;
    p(3).mc_nhContract.mi_years = 9;
    // Traced: player 0 counts 0, player 2 counts 3, player 3 counts 9, and player 1, with no club
    // and 0 years, counts 10. Ascending, that gives 0, 2, 3, 1.
    EXPECT_EQ(sorted(kSearchDataContract, 9523), (std::vector<int32_t>{0, 2, 3, 1}));
    // Code 9527 sorts by the SH salary from the highest down: 5000, 2500, 100, and then the 0 of
    // player 3.
    const int32_t salaries[4] = {100, 5000, 2500, 0};
    for (int i = 0; i < 4; ++i)
        p(i).mc_shContract.mi_salary = salaries[i];
    EXPECT_EQ(sorted(kSearchDataContract, 9527), (std::vector<int32_t>{1, 2, 0, 3}));
}

TEST_F(SearchSortKeys, BasicAndContractRowsInListOrder)
{
    // One expected row per entry after the first; check tests the first row of every view on its
    // own.
    const struct Row {
        int32_t item;
        const char* text;
        int32_t code;
        SearchSortKey key;
        const char* caption;
    } basic[] = {
        {2, "NH Team", 9502, SearchSortKey::Club1, "NH Team"},
        {3, "SH Team", 9503, SearchSortKey::Club2, "SH Team"},
        {8, "Ind T20 Team", 9504, SearchSortKey::Club3, "Ind T20 Team"},
        {9, "Aus T20 Team", 95041, SearchSortKey::Club4, "Aus T20 Team"},
        {4, "Country", 9505, SearchSortKey::Nationality, "Country"},
        {5, "DOB", 9506, SearchSortKey::DateOfBirth, "DOB"},
    },
      contract[] = {
          {2, "NH End Date", 9523, SearchSortKey::YearsLeft1, "NH End Date"},
          {3, "SH End Date", 9524, SearchSortKey::YearsLeft2, "SH End Date"},
          {4, "NH Salary", 9526, SearchSortKey::Salary1, "NH Salary"},
          {5, "SH Salary", 9527, SearchSortKey::Salary2, "SH Salary"},
      };
    // Checks a view's total row count and that its first row is item 1 with code 9501. It then
    // checks that rows 1 to count match want in order. Later rows are left to other tests, as
    // basic rows 7 and 8 are in TableTextsAndCaptions.
    const auto check = [](int32_t view, const Row* want, size_t count, size_t total) {
        const std::vector<CSearchSortRow> rows = searchSortRows(view);
        // A fatal assertion inside the lambda returns only from the lambda. So a wrong size in one
        // view still lets the other view be checked, while the row loop is skipped and never
        // indexes past the end.
        ASSERT_EQ(rows.size(), total) << view;
        EXPECT_EQ(rows[0].mi_item, 1);
        EXPECT_EQ(rows[0].mi_code, 9501);
        for (size_t i = 0; i < count; ++i) {
            const CSearchSortRow& got = rows[i + 1];
            EXPECT_EQ(got.mi_item, want[i].item) << view << " row " << i + 1;
            EXPECT_STREQ(got.ms_text, want[i].text) << view << " row " << i + 1;
            EXPECT_EQ(got.mi_code, want[i].code) << view << " row " << i + 1;
            EXPECT_EQ(got.me_key, want[i].key) << view << " row " << i + 1;
            EXPECT_STREQ(got.ms_caption, want[i].caption) << view << " row " << i + 1;
        }
    };
    check(kSearchDataBasic, basic, std::size(basic), 9);
    check(kSearchDataContract, contract, std::size(contract), 5);
}

TEST_F(SearchSortKeys, TableTextsAndCaptions)
{
    // Views 8100 and 8129 lie just outside 8105 to 8128, the range the statistics views take
    // below, and have no rows.
    EXPECT_TRUE(searchSortRows(8100).empty());
    EXPECT_TRUE(searchSortRows(8129).empty());
    const std::vector<CSearchSortRow> basic = searchSortRows(kSearchDataBasic);
    ASSERT_EQ(basic.size(), 9u);
    // Item numbers need not follow the list position: the fourth row is item 8, and the last two
    // rows are items 6 and 7.
    EXPECT_EQ(basic[3].mi_item, 8);
    EXPECT_EQ(basic[7].mi_item, 6);
    EXPECT_STREQ(basic[7].ms_text, "Bat Pos");
    EXPECT_EQ(basic[8].mi_item, 7);
    EXPECT_STREQ(basic[8].ms_text, "Bowl Class");
    EXPECT_STREQ(basic[8].ms_caption, "Bowl Classification");
    EXPECT_STREQ(rowOf(kSearchDataBatSkills, 9509).ms_caption, "Av Skill");
    // The texts of codes 9548 and 9549 depend on the block of the bowling view 8106 + 2 × block.
    // Blocks 0, 3, 6 and 9 give 5wi and 10wm, and blocks 1, 2, 8 and 11 give 4wm and 5wm, the same
    // rule as longForm further down.
    const struct {
        int32_t view;
        const char* five;
        const char* ten;
    } bowling[] = {{8106, "5wi", "10wm"}, {8112, "5wi", "10wm"}, {8118, "5wi", "10wm"}, {8124, "5wi", "10wm"},
                   {8108, "4wm", "5wm"},  {8110, "4wm", "5wm"},  {8122, "4wm", "5wm"},  {8128, "4wm", "5wm"}};
    for (const auto& c : bowling) {
        EXPECT_STREQ(rowOf(c.view, 9548).ms_text, c.five) << c.view;
        EXPECT_STREQ(rowOf(c.view, 9549).ms_text, c.ten) << c.view;
    }
    // Batting views do not offer bowling codes.
    for (const CSearchSortRow& row : searchSortRows(8127))
        EXPECT_LT(row.mi_code, 9542);
    // A statistics key reads the view's block: runs of season T20I.
    p(2).mc_stats[11].mi_runs = 80;
    // Player 0's 900 runs sit in block 5, which view 8127 does not read, so only the block 11
    // values 80 and 40 count.
    p(0).mc_stats[11].mi_runs = 40;
    p(0).mc_stats[5].mi_runs = 900;
    // Runs sort from the most down, so player 2 with 80 leads.
    EXPECT_EQ(sorted(8127, 9535).front(), 2);
}

// Every row of the skill views and of the 24 statistics views: item, text,
// code, caption and the key it sorts by (the view's own block).
TEST_F(SearchSortKeys, SkillAndStatisticsViewsRowByRow)
{
    // Expected row that holds the key as a CPlayerSortKey, since every row of these views sorts by
    // the shared key rather than one of the search's own.
    struct Row {
        int32_t item;
        std::string text;
        int32_t code;
        std::string caption;
        CPlayerSortKey key;
    };
    const auto attribute = [](int32_t item, const char* text, int32_t code, const char* caption, SortAttribute a) {
        return Row{item, text, code, caption, CPlayerSortKey::ofAttribute(a)};
    };
    // Renders the rows one per line, with the key as attribute/statistic/block. Each view is then
    // compared with one string equality, and a mismatch prints both whole tables.
    const auto describeRows = [](const std::vector<Row>& rows) {
        std::string out;
        for (const Row& r : rows)
            out += std::to_string(r.item) + " " + r.text + " " + std::to_string(r.code) + " " + r.caption + " " +
                   std::to_string(static_cast<int>(r.key.attribute)) + "/" +
                   std::to_string(static_cast<int>(r.key.statistic)) + "/" + std::to_string(r.key.block) + "\n";
        return out;
    };
    // Collects a view's rows in the same shape. On the way it asserts that each row is marked
    // Shared, which makes mo_shared the key it sorts by.
    const auto actual = [](int32_t view) {
        std::vector<Row> out;
        for (const CSearchSortRow& r : searchSortRows(view)) {
            EXPECT_EQ(SearchSortKey::Shared, r.me_key) << view << " " << r.mi_code;
            out.push_back({r.mi_item, r.ms_text, r.mi_code, r.ms_caption, r.mo_shared});
        }
        return out;
    };
    // The Name row heads every skill and statistics view.
    const Row name = attribute(1, "Name", 9501, "Name", SortAttribute::Name);
    const std::vector<Row> bat = {
        name,
        attribute(12, "Av Rating", 9509, "Av Skill", SortAttribute::BattingSkillTotal),
        attribute(2, "Front Foot", 9510, "Front Foot", SortAttribute::FrontFoot),
        attribute(3, "Back Foot", 9511, "Back Foot", SortAttribute::BackFoot),
        attribute(4, "Off Side", 9512, "Off Side", SortAttribute::OffSide),
        attribute(5, "On Side", 9513, "On Side", SortAttribute::OnSide),
        attribute(6, "vs Pace", 9514, "vs Pace", SortAttribute::VersusPace),
        attribute(7, "vs Spin", 9515, "vs Spin", SortAttribute::VersusSpin),
        attribute(8, "Scoring Speed", 9516, "Scoring Speed", SortAttribute::ScoringSpeed),
    };
    const std::vector<Row> bowl = {
        name,
        attribute(2, "Rating", 9517, "Rating", SortAttribute::BowlingSkillTotal),
        attribute(3, "Class", 9518, "Class", SortAttribute::BowlingType),
        attribute(4, "Skill", 9519, "Skill", SortAttribute::BowlingSkill),
        attribute(5, "Consistency", 9520, "Consistency", SortAttribute::BowlingConsistency),
        attribute(6, "Variation", 9521, "Variation", SortAttribute::BowlingVariation),
        attribute(7, "Movement", 9522, "Movement", SortAttribute::BowlingMovement),
    };
    EXPECT_EQ(describeRows(bat), describeRows(actual(kSearchDataBatSkills)));
    EXPECT_EQ(describeRows(bowl), describeRows(actual(kSearchDataBowlSkills)));
    // Block b owns the batting view 8105 + 2b and the bowling view 8106 + 2b, and each statistics
    // key must carry its view's own block.
    for (int32_t block = 0; block < 12; ++block) {
        const auto stat = [block](int32_t item, const char* text, int32_t code, SortStatistic s) {
            return Row{item, text, code, text, CPlayerSortKey::ofStatistic(block, s)};
        };
        // True for blocks 0, 3, 6 and 9, which show 5wi and 10wm. The others show 4wm and 5wm
        // under the same codes and statistics.
        const bool longForm = block % 3 == 0;
        const std::vector<Row> batting = {
            name,
            stat(2, "Matches", 9532, SortStatistic::Matches),
            stat(3, "Innings", 9533, SortStatistic::Innings),
            stat(4, "Not Outs", 9534, SortStatistic::NotOuts),
            stat(5, "Runs", 9535, SortStatistic::Runs),
            stat(6, "Average", 9536, SortStatistic::BattingAverage),
            stat(7, "Highest Score", 9537, SortStatistic::HighestScore),
            stat(8, "100's", 9538, SortStatistic::Hundreds),
            stat(9, "50's", 9539, SortStatistic::Fifties),
            stat(10, "Catches", 9540, SortStatistic::Catches),
            stat(11, "Stumpings", 9541, SortStatistic::Stumpings),
        };
        const std::vector<Row> bowling = {
            name,
            stat(2, "Matches", 9532, SortStatistic::Matches),
            stat(3, "Balls", 9542, SortStatistic::BallsBowled),
            stat(4, "Runs Conceded", 9543, SortStatistic::RunsConceded),
            stat(5, "Wickets", 9544, SortStatistic::Wickets),
            stat(6, "Average", 9545, SortStatistic::BowlingAverage),
            stat(7, "Best Bowling (Innings)", 9546, SortStatistic::BestInningsBowling),
            stat(8, "Best Bowling (Match)", 9547, SortStatistic::BestMatchBowling),
            stat(9, longForm ? "5wi" : "4wm", 9548, SortStatistic::FiveWicketInnings),
            stat(10, longForm ? "10wm" : "5wm", 9549, SortStatistic::TenWicketMatches),
        };
        EXPECT_EQ(describeRows(batting), describeRows(actual(8105 + 2 * block))) << "block " << block;
        EXPECT_EQ(describeRows(bowling), describeRows(actual(8106 + 2 * block))) << "block " << block;
    }
}

// Every key of the search's own (the club, nationality, birth, contract
// years and salary keys of all four club classes) orders strictly: of two
// equal players neither comes first; of two different ones exactly one, in
// the key's direction.
TEST_F(SearchSortKeys, EveryOwnKeyIsStrictAndFacesItsWay)
{
    struct Case {
        const char* what;
        SearchSortKey key;
        void (*set)(CPlayer&, int32_t);  // a value of the key, bigger for 2 than for 1
        bool ascending;
    };
    // The club setters add 1000 and the years setters give the player a club, so the values 2 and
    // 3 never reach the no-club or no-value cases tested above. Each birth case changes one part
    // of an otherwise equal date.
    const Case cases[] = {
        {"club 1", SearchSortKey::Club1, [](CPlayer& p, int32_t v) { p.mi_nhTeam = 1000 + v; }, true},
        {"club 2", SearchSortKey::Club2, [](CPlayer& p, int32_t v) { p.mi_shTeam = 1000 + v; }, true},
        {"club 3", SearchSortKey::Club3, [](CPlayer& p, int32_t v) { p.mi_islTeam = 1000 + v; }, true},
        {"club 4", SearchSortKey::Club4, [](CPlayer& p, int32_t v) { p.mi_bblTeam = 1000 + v; }, true},
        {"nationality", SearchSortKey::Nationality, [](CPlayer& p, int32_t v) { p.mi_nationality = v; }, true},
        {"birth year", SearchSortKey::DateOfBirth, [](CPlayer& p, int32_t v) { p.mi_birthYear = 1980 + v; }, false},
        {"birth month", SearchSortKey::DateOfBirth, [](CPlayer& p, int32_t v) { p.mi_birthMonth = v; }, false},
        {"birth day", SearchSortKey::DateOfBirth, [](CPlayer& p, int32_t v) { p.mi_birthDay = v; }, false},
        {"years 1", SearchSortKey::YearsLeft1,
         [](CPlayer& p, int32_t v) {
             p.mi_nhTeam = 1001;
             p.mc_nhContract.mi_years = v;
         },
         true},
        {"years 2", SearchSortKey::YearsLeft2,
         [](CPlayer& p, int32_t v) {
             p.mi_shTeam = 1001;
             p.mc_shContract.mi_years = v;
         },
         true},
        {"years 3", SearchSortKey::YearsLeft3,
         [](CPlayer& p, int32_t v) {
             p.mi_islTeam = 1001;
             p.mi_islSeasons = v;
         },
         true},
        {"years 4", SearchSortKey::YearsLeft4,
         [](CPlayer& p, int32_t v) {
             p.mi_bblTeam = 1001;
             p.mi_bblSeasons = v;
         },
         true},
        {"salary 1", SearchSortKey::Salary1, [](CPlayer& p, int32_t v) { p.mc_nhContract.mi_salary = v; }, false},
        {"salary 2", SearchSortKey::Salary2, [](CPlayer& p, int32_t v) { p.mc_shContract.mi_salary = v; }, false},
        {"salary 3", SearchSortKey::Salary3, [](CPlayer& p, int32_t v) { p.mi_islWage = v; }, false},
        {"salary 4", SearchSortKey::Salary4, [](CPlayer& p, int32_t v) { p.mi_bblWage = v; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only me_key is set; compareSearchPlayers gets this row and two player indices.
        CSearchSortRow row;
        row.me_key = c.key;
        for (int i = 0; i < 2; ++i) {
            // Both players are rebuilt from a default CPlayer, so fields written by earlier cases
            // cannot decide the comparison. The full date is then set, so the birth cases differ
            // in one part only.
            p(i) = CPlayer();
            p(i).mi_id = i;
            p(i).mi_birthYear = 1985;
            p(i).mi_birthMonth = 6;
            p(i).mi_birthDay = 15;
            // Both players now hold the value 2, so the next two checks demand false both ways for
            // equal players.
            c.set(p(i), 2);
        }
        EXPECT_FALSE(compareSearchPlayers(row, 0, 1));
        EXPECT_FALSE(compareSearchPlayers(row, 1, 0));
        // Player 1 now holds 3 against player 0's 2. An ascending key puts player 0 first and a
        // descending key puts player 1 first; the two checks require exactly one of these.
        c.set(p(1), 3);
        EXPECT_EQ(c.ascending, compareSearchPlayers(row, 0, 1));
        EXPECT_EQ(!c.ascending, compareSearchPlayers(row, 1, 0));
    }
}

} // namespace

// The contract keys of the club screens by club class 1 to 4, years or
// salary; no key for a class outside them.
TEST_F(SearchSortKeys, ContractKeysOfEachClubClass)
{
    const SearchSortKey years[4] = {SearchSortKey::YearsLeft1, SearchSortKey::YearsLeft2, SearchSortKey::YearsLeft3,
                                    SearchSortKey::YearsLeft4};
    const SearchSortKey salaries[4] = {SearchSortKey::Salary1, SearchSortKey::Salary2, SearchSortKey::Salary3,
                                       SearchSortKey::Salary4};
    // Classes 0 and 5 lie on each side of the valid 1 to 4, and each class is tried for both the
    // years key and the salary key.
    for (int32_t clubClass = 0; clubClass <= 5; ++clubClass)
        for (const bool salary : {false, true}) {
            // Seeded with Shared so the test can see that a class outside 1 to 4 leaves the key
            // untouched as well as returning false.
            SearchSortKey key = SearchSortKey::Shared;
            const bool known = clubClass >= 1 && clubClass <= 4;
            EXPECT_EQ(known, contractSortKey(clubClass, salary, key)) << clubClass;
            if (known) {
                // Classes 1 to 4 map to indices 0 to 3 of the years or the salary array.
                EXPECT_EQ((salary ? salaries : years)[clubClass - 1], key) << clubClass;
            } else {
                EXPECT_EQ(SearchSortKey::Shared, key) << clubClass;
            }
        }
}
