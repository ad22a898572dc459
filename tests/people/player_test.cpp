/*
 * Tests CPlayer and CHistoryRecord against a fixture that points the global game state g_cricket
 * at its own CCricket and empties the global tables of players, teams, countries, extras and
 * injuries before and after each test. Helpers push countries, teams and players straight into
 * those tables and keep g_playerCount and g_teamCount equal to their sizes. setDate writes the
 * date, season id and season day that the age, eligibility and club lookups read. The load tests
 * call seedRandom before setLoadDefaults so each draw repeats, and some replay the same draws by
 * hand to predict the result. The last group writes and reads the fixed-size byte images through
 * ByteWriter and ByteReader and checks sizes, offsets and round trips.
 */
#include <gtest/gtest.h>

#include <set>

#include <cstring>
#include <vector>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/tables.h"
#include "people/player.h"
#include "platform/random.h"

namespace {

// A small world: a game state, a few countries and clubs, and players made
// with a helper. The global tables are emptied before and after each test.
class PlayerTest : public ::testing::Test {
protected:
    // Saves the previous g_cricket so TearDown can put it back, then points it at m_game; the
    // aggression weight is zeroed because getBattingRating reads it and an earlier test may have
    // left it set.
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        clearWorld();
        g_battingAggressionWeight = 0.0f;
    }
    // Empties the tables before restoring the saved pointer, and zeroes the weight again so
    // whatever runs next starts from the same global state.
    void TearDown() override
    {
        clearWorld();
        g_cricket = m_savedGame;
        g_battingAggressionWeight = 0.0f;
    }

    // The counts are reset together with the tables because addTeam and addPlayer keep them equal
    // to the table sizes; an emptied table with an old count would disagree with them.
    static void clearWorld()
    {
        db_players.clear();
        db_teams.clear();
        db_countries.clear();
        db_playerExtras.clear();
        db_injuries.clear();
        g_playerCount = 0;
        g_teamCount = 0;
    }

    // Worked season ids: 1 May 2012 gives firstYear 2012 and the even id (2012 - 1850) * 2 + 50 =
    // 374. 1 November 2012 gives 375, and so does 1 February 2013, because January to March count
    // with the year before. The season day defaults to 0, and some tests overwrite it afterwards.
    void setDate(int day, int month, int year, int seasonDay = 0)
    {
        m_game.mo_date.mi_day = day;
        m_game.mo_date.mi_month = month;
        m_game.mo_date.mi_year = year;
        // The half that holds the month: April..September is the even id.
        const int firstYear = month >= 4 ? year : year - 1;
        // October to December fail this test too, so they share one odd id with the January to
        // March that follow.
        const bool fromApril = month >= 4 && month <= 9;
        m_game.mo_date.mi_season = (firstYear - 1850) * 2 + 50 + (fromApril ? 0 : 1);
        m_game.mo_date.mi_seasonDay = seasonDay;
    }

    // Stores the flags as 0 or 1 and returns a reference into db_countries; as with any
    // std::vector element, that reference holds only until the next push into db_countries, so
    // callers use it before adding another country.
    static CCountry& addCountry(int32_t id, int32_t group, bool regionEligibility, bool acceptsHomeQualified)
    {
        CCountry country;
        country.mi_id = id;
        country.mi_regionGroup = group;
        country.mb_regionEligibility = regionEligibility ? 1 : 0;
        country.mb_acceptsHomeQualified = acceptsHomeQualified ? 1 : 0;
        db_countries.push_back(country);
        return db_countries.back();
    }

    // g_teamCount is taken from the table size after each push, so the count includes the new
    // club.
    static CTeam& addTeam(int32_t id, int32_t countryId)
    {
        CTeam team;
        team.mi_id = id;
        team.mi_country = countryId;
        db_teams.push_back(team);
        g_teamCount = static_cast<int32_t>(db_teams.size());
        return db_teams.back();
    }

    // The id is the player's index in db_players. Squads can then name him by mi_id, and the
    // static rating calls can take index 0 once the table is emptied and refilled with one player.
    static CPlayer& addPlayer()
    {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(db_players.size());
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        return db_players.back();
    }

    // A player whose six batting skills are all `batting`.
    static CPlayer& addBatsman(int batting, int aggression, int bowling)
    {
        // Sets all six batting skills, play against pace and spin included, which
        // getMeanBattingSkill averages; consistency, variation, movement and the keeping skills
        // keep their defaults.
        CPlayer& p = addPlayer();
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = batting;
        p.mi_vsPace = p.mi_vsSpin = batting;
        p.mi_aggression = aggression;
        p.mi_bowlSkill = bowling;
        return p;
    }

    // The game state that every test edits, through setDate or flags such as mb_noRetirements;
    // SetUp points g_cricket here.
    CCricket m_game;
    // Holds whatever g_cricket pointed at before the test, for TearDown to restore.
    CCricket* m_savedGame = nullptr;
};

// ---------------------------------------------------------------------------
// Construction

TEST_F(PlayerTest, NewRecordIsReset)
{
    // A default record has "-" in every name field, -1 in the current match and role override,
    // full morale and fitness, an empty contract and, in each stats block, -1 team slots with zero
    // matches.
    CPlayer p;
    EXPECT_STREQ(p.ms_firstName, "-");
    EXPECT_STREQ(p.ms_initials, "-");
    EXPECT_STREQ(p.ms_surname, "-");
    EXPECT_STREQ(p.ms_altSurname, "-");
    EXPECT_EQ(p.mi_id, 0);
    EXPECT_EQ(p.mi_currentMatch, -1);
    EXPECT_EQ(p.mi_roleOverride, -1);
    EXPECT_FLOAT_EQ(p.mf_morale, 100.0f);
    EXPECT_FLOAT_EQ(p.mf_fitness, 100.0f);
    EXPECT_EQ(p.mc_nhContract.mi_status, 0);
    EXPECT_EQ(p.mc_nhContract.mc_dateJoined.mi_day, 0);
    for (const CHistoryRecord& block : p.mc_stats) {
        EXPECT_EQ(block.mi_teams[0], -1);
        EXPECT_EQ(block.mi_teams[2], -1);
        EXPECT_EQ(block.mi_matches, 0);
    }
}

// initStats clears the stats totals and sets mi_nhTeam back to 0, but leaves both contracts and
// the last match date alone; each stats block keeps its mi_player, as clearTotals does.
TEST_F(PlayerTest, InitStatsKeepsContractsAndLastMatchDate)
{
    CPlayer p;
    p.mc_nhContract.mi_salary = 5000;
    p.mc_shContract.mi_years = 2;
    p.mc_lastMatchDate.mi_year = 2013;
    p.mi_nhTeam = 1001;
    p.mc_stats[4].mi_runs = 300;
    p.mc_stats[4].mi_player = 9;
    p.initStats();
    EXPECT_EQ(p.mc_nhContract.mi_salary, 5000);
    EXPECT_EQ(p.mc_shContract.mi_years, 2);
    EXPECT_EQ(p.mc_lastMatchDate.mi_year, 2013);
    EXPECT_EQ(p.mi_nhTeam, 0);
    EXPECT_EQ(p.mc_stats[4].mi_runs, 0);
    EXPECT_EQ(p.mc_stats[4].mi_player, 9); // clearing totals keeps the player
}

// clearTotals sets the team slots back to -1 and zeroes counts, bests and the not-out flag. The
// player, the computed averages in float and double, and both extras survive, so those averages
// stay stale until they are computed again.
TEST_F(PlayerTest, HistoryRecordClearTotalsKeepsPlayerAveragesAndExtras)
{
    CHistoryRecord r;
    EXPECT_EQ(r.mi_player, 0);
    EXPECT_EQ(r.mi_teams[1], -1);
    r.mi_player = 7;
    r.mi_teams[0] = 1003;
    r.mi_fourWickets = 3;
    r.mi_bestMatchRuns = 40;
    r.mb_highScoreNotOut = 1;
    r.mf_battingAverage = 31.5f;
    r.md_economyRate = 4.5;
    r.mi_extraA = 374;
    r.mi_extraB = 7;
    r.clearTotals();
    EXPECT_EQ(r.mi_teams[0], -1);
    EXPECT_EQ(r.mi_fourWickets, 0);
    EXPECT_EQ(r.mi_bestMatchRuns, 0);
    EXPECT_EQ(r.mb_highScoreNotOut, 0);
    EXPECT_EQ(r.mi_player, 7);
    EXPECT_FLOAT_EQ(r.mf_battingAverage, 31.5f);
    EXPECT_DOUBLE_EQ(r.md_economyRate, 4.5);
    EXPECT_EQ(r.mi_extraA, 374);
    EXPECT_EQ(r.mi_extraB, 7);
}

// With no wickets and no balls, both calculations give 9999.16f; the economy is a double holding
// that float widened, hence the cast. With 47 balls, 47 runs and 4 wickets the average is 47 / 4 =
// 11.75, the economy is 47 runs over 47 balls times 6 = 6.0, and getOvers gives 47 / 6 = 7
// complete overs, dropping the five spare balls.
TEST_F(PlayerTest, HistoryRecordSmallRules)
{
    CHistoryRecord r;
    r.calcBowlingAverage();
    r.calcEconomyRate();
    EXPECT_FLOAT_EQ(r.mf_bowlingAverage, 9999.16f);
    EXPECT_DOUBLE_EQ(r.md_economyRate, static_cast<double>(9999.16f));
    EXPECT_EQ(r.getOvers(), 0);
    r.mi_ballsBowled = 47;
    r.mi_runsConceded = 47;
    r.mi_wickets = 4;
    r.calcBowlingAverage();
    r.calcEconomyRate();
    EXPECT_FLOAT_EQ(r.mf_bowlingAverage, 11.75f);
    EXPECT_DOUBLE_EQ(r.md_economyRate, 6.0);
    EXPECT_EQ(r.getOvers(), 7);
}

// ---------------------------------------------------------------------------
// Names

TEST_F(PlayerTest, NamesByNationality)
{
    // One row per case with the four expected name forms; every row has initials "T.R." and
    // surname "Hale", and the first name is "Tomas" or empty.
    struct Case {
        int nationality;
        const char* first;
        const char* full;
        const char* shortFull;
        const char* display;
        const char* longName;
    };
    // Nationality 1 uses the initials form, shows the surname alone and puts the surname first in
    // the long name; 5, 10 and 37 use the first name throughout. The last row shows that an empty
    // first name still leaves the separating space before the surname, while the long name falls
    // back to surname and initials.
    const Case cases[] = {
        {1, "Tomas", "T.R. Hale", "Tomas Hale", "Hale", "Hale T.R. Tomas"},
        {5, "Tomas", "Tomas Hale", "Tomas Hale", "Tomas Hale", "Tomas Hale"},
        {10, "Tomas", "Tomas Hale", "Tomas Hale", "Tomas Hale", "Tomas Hale"},
        {37, "Tomas", "Tomas Hale", "Tomas Hale", "Tomas Hale", "Tomas Hale"},
        {37, "", " Hale", " Hale", " Hale", "Hale T.R."},
    };
    // Each row builds a new record, so no name from the row before survives; strcpy copies only
    // short literals into the name arrays.
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_nationality = c.nationality;
        strcpy(p.ms_firstName, c.first);
        strcpy(p.ms_initials, "T.R.");
        strcpy(p.ms_surname, "Hale");
        // SCOPED_TRACE adds the nationality to any failure in the row.
        SCOPED_TRACE(c.nationality);
        EXPECT_STREQ(p.getFullName(), c.full);
        EXPECT_STREQ(p.getShortFullName(), c.shortFull);
        EXPECT_STREQ(p.getDisplayName(), c.display);
        EXPECT_STREQ(p.getLongName(), c.longName);
    }
}

// ---------------------------------------------------------------------------
// Age and eligibility

TEST_F(PlayerTest, AgeOnTheGameDate)
{
    // Born 15 June 1990: the day before the birthday gives 21 and the birthday itself 22. On 31
    // May 2013 he is still 22 because the 2013 birthday has not come, so the age counts whole
    // years up to and including the birthday.
    CPlayer p;
    p.mi_birthDay = 15;
    p.mi_birthMonth = 6;
    p.mi_birthYear = 1990;
    setDate(14, 6, 2012);
    EXPECT_EQ(p.getAge(), 21);
    setDate(15, 6, 2012);
    EXPECT_EQ(p.getAge(), 22);
    setDate(1, 7, 2012);
    EXPECT_EQ(p.getAge(), 22);
    setDate(31, 5, 2013);
    EXPECT_EQ(p.getAge(), 22);
}

TEST_F(PlayerTest, AgeStandsStillWhenAgeingIsStopped)
{
    // With mb_noRetirements set, the date of 20 December 2030 plays no part. The three ages fit a
    // count to 1 April 2012: a 1 April 1990 birth gives 22, 2 April gives 21 and 31 March gives
    // 22.
    m_game.mb_noRetirements = 1;
    setDate(20, 12, 2030);
    CPlayer first;
    first.mi_birthDay = 1;
    first.mi_birthMonth = 4;
    first.mi_birthYear = 1990;
    // The copies differ from first only in birth day or month, so any difference in age comes from
    // that alone.
    CPlayer second = first;
    second.mi_birthDay = 2;
    EXPECT_EQ(first.getAge(), 22);
    EXPECT_EQ(second.getAge(), 21);
    CPlayer march = first;
    march.mi_birthMonth = 3;
    march.mi_birthDay = 31;
    EXPECT_EQ(march.getAge(), 22);

    // Without a game state (a tool, a screen before any career) the ages
    // count to the same day.
    m_game.mb_noRetirements = 0;
    // mb_noRetirements was cleared first, so the same ages here cannot come from that flag.
    g_cricket = nullptr;
    EXPECT_EQ(first.getAge(), 22);
    EXPECT_EQ(second.getAge(), 21);
    // Restored before the test ends, so the fixture never holds a null game state outside this
    // check.
    g_cricket = &m_game;
}

TEST_F(PlayerTest, Under19Eligibility)
{
    // Each row gives a birth date, the game date and the expected answer; setDate chooses the
    // season half from the month.
    struct Case {
        int birthDay, birthMonth, birthYear;
        int day, month, year;
        bool eligible;
    };
    // In these rows, under 19 counts and 20 does not. A 19-year-old counts only when born in the
    // other half of the year from the current season: a March birthday is in for an
    // April-to-September season and out for an October-to-March one, and a May birthday the other
    // way round.
    const Case cases[] = {
        {10, 3, 1994, 1, 5, 2012, true},     // 18
        {10, 3, 1993, 1, 5, 2012, true},     // 19, born in March, season from April
        {10, 3, 1993, 1, 11, 2012, false},   // 19, born in March, season from October
        {10, 5, 1993, 1, 6, 2012, false},    // 19, born in May, season from April
        {10, 5, 1993, 1, 11, 2012, true},    // 19, born in May, season from October
        {10, 11, 1992, 20, 11, 2011, false}, // 19, born in November, season from October
        {10, 12, 1992, 1, 4, 2012, true},    // 19, born in December, season from April
        {10, 3, 1992, 1, 5, 2012, false},    // 20
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_birthDay = c.birthDay;
        p.mi_birthMonth = c.birthMonth;
        p.mi_birthYear = c.birthYear;
        setDate(c.day, c.month, c.year);
        // The trace names the birth month and year and the game month and year, so a failing row
        // can be found.
        SCOPED_TRACE(testing::Message() << c.birthMonth << "/" << c.birthYear << " on " << c.month << "/" << c.year);
        EXPECT_EQ(p.isUnder19Eligible(), c.eligible);
    }
}

// Each country is given as id, region group, sharing flag and home-qualified flag. Clubs 1000 and
// 1001 belong to countries 2 and 4; the tests use ids from 1000 for clubs and lower ids for
// countries.
TEST_F(PlayerTest, EligibilityForSides)
{
    addCountry(1, 1, false, false);  // no sharing rules
    addCountry(2, 4, true, false);   // shares within group 4
    addCountry(3, 4, false, false);  // group 4, no sharing
    addCountry(4, 2, false, true);   // accepts home-qualified players
    addCountry(6, 4, false, false);
    addTeam(1000, 2);
    addTeam(1001, 4);

    // Nationality 3 is in group 4 without the sharing flag. Country 2 is open because it is in
    // group 4 and has its own flag set, while country 6 in the same group without the flag is not,
    // so the flag on the side being joined decides. A club follows its country, and an unknown
    // country or club gives false.
    CPlayer p;
    p.mi_nationality = 3;
    p.mi_secondNationality = 0;
    EXPECT_TRUE(p.isEligibleFor(3));
    EXPECT_FALSE(p.isEligibleFor(1));
    EXPECT_TRUE(p.isEligibleFor(2));    // same region group as his country 3
    EXPECT_TRUE(p.isEligibleFor(1000)); // a club of country 2
    EXPECT_FALSE(p.isEligibleFor(4));   // not home-qualified
    EXPECT_FALSE(p.isEligibleFor(6));   // same group but no sharing flag
    EXPECT_FALSE(p.isEligibleFor(99));  // unknown side
    EXPECT_FALSE(p.isEligibleFor(1999)); // unknown club

    // Home qualification opens only sides that accept such players, country 4 and its club 1001;
    // country 1 stays closed.
    p.mb_homeQualifiedAbroad = 1;
    EXPECT_TRUE(p.isEligibleFor(4));
    EXPECT_TRUE(p.isEligibleFor(1001));
    EXPECT_FALSE(p.isEligibleFor(1));

    // The second nationality works like the first: country 6 directly, country 2 through group 4
    // and its flag, and not country 3, which lacks the flag.
    CPlayer q;
    q.mi_nationality = 1;
    q.mi_secondNationality = 6; // second nationality in group 4
    EXPECT_TRUE(q.isEligibleFor(6));
    EXPECT_TRUE(q.isEligibleFor(2));
    EXPECT_FALSE(q.isEligibleFor(3));
}

TEST_F(PlayerTest, HomeQualifiedAbroad)
{
    // The flag counts only for a side that is neither nationality, and nothing counts once it is
    // off.
    CPlayer p;
    p.mi_nationality = 3;
    p.mi_secondNationality = 8;
    p.mb_homeQualifiedAbroad = 1;
    EXPECT_FALSE(p.isHomeQualifiedAbroad(3));
    EXPECT_FALSE(p.isHomeQualifiedAbroad(8));
    EXPECT_TRUE(p.isHomeQualifiedAbroad(1));
    p.mb_homeQualifiedAbroad = 0;
    EXPECT_FALSE(p.isHomeQualifiedAbroad(1));
}

TEST_F(PlayerTest, CurrentClubAcrossTheFranchiseWindows)
{
    // Each row gives the four club links, the month, the season day and the expected club id, with
    // -1 for none.
    struct Case {
        int nh, sh, isl, bbl;
        int month, seasonDay;
        int expected;
    };
    // From April to September a set mi_islTeam wins on season days 7 to 45, and from October to
    // March a set mi_bblTeam wins on days 70 to 93. Outside those windows the spring half prefers
    // mi_nhTeam, then mi_shTeam, and the winter half prefers mi_shTeam, then mi_nhTeam; with both
    // 0 a franchise club is used. A player whose only club is a franchise club is at it in every
    // month, and 0 or -1 everywhere gives -1.
    const Case cases[] = {
        // Spring league weeks (April..September, season days 7..45).
        {1001, 1002, 1003, 1004, 4, 6, 1001},
        {1001, 1002, 1003, 1004, 4, 7, 1003},
        {1001, 1002, 1003, 1004, 5, 45, 1003},
        {1001, 1002, 1003, 1004, 5, 46, 1001},
        {0, 1002, 1003, 1004, 8, 100, 1002},
        {0, 0, 1003, 1004, 8, 100, 1004},
        // Winter league weeks (October..March, season days 70..93).
        {1001, 1002, 1003, 1004, 12, 69, 1002},
        {1001, 1002, 1003, 1004, 12, 70, 1004},
        {1001, 1002, 1003, 1004, 1, 93, 1004},
        {1001, 0, 1003, 1004, 2, 120, 1001},
        {0, 0, 1003, 0, 2, 120, 1003},
        // Only a winter league club: that club in every month.
        {0, 0, 0, 1004, 4, 0, 1004},
        {0, 0, 0, 1004, 7, 30, 1004},
        {0, 0, 0, 1004, 10, 5, 1004},
        {0, 0, 0, 1004, 1, 80, 1004},
        // Only a spring league club.
        {0, 0, 1003, 0, 11, 10, 1003},
        {0, 0, 1003, 0, 6, 100, 1003},
        // No club.
        {0, 0, 0, 0, 6, 20, -1},
        {-1, -1, -1, -1, 12, 80, -1},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_nhTeam = c.nh;
        p.mi_shTeam = c.sh;
        p.mi_islTeam = c.isl;
        p.mi_bblTeam = c.bbl;
        // Day 10 only fixes the month and the season id; the row's season day replaces the default
        // 0 straight after.
        setDate(10, c.month, 2012);
        m_game.mo_date.mi_seasonDay = c.seasonDay;
        SCOPED_TRACE(testing::Message() << "month " << c.month << " day " << c.seasonDay << " nh " << c.nh);
        EXPECT_EQ(p.getCurrentClub(), c.expected);
    }
}

TEST_F(PlayerTest, ClubSquadStatusInAndOutsideTheEleven)
{
    addCountry(1, 1, false, false);
    // The reference into db_teams stays good because only db_players grows in the loop.
    CTeam& team = addTeam(1000, 1);
    team.mi_class = TEAM_CLASS_NORTHERN;
    // Eighteen squad players rated 90 down to 73: player i has rank i + 1.
    for (int i = 0; i < 18; ++i) {
        // Batting and aggression are equal, so any aggression weight gives the same rating, and
        // full fitness keeps the fitness bands out of it; player i is rated exactly 90 - i.
        CPlayer& p = addBatsman(90 - i, 90 - i, 0);
        p.mi_nationality = 1;
        p.mf_fitness = 100.0f;
        team.mi_squad[i] = p.mi_id;
    }
    EXPECT_EQ(db_players[0].getClubSquadStatus(5), 0); // an international side
    EXPECT_EQ(db_players[0].getClubSquadStatus(1999), 3); // an unknown club: outside any squad
    // In the eleven the top three ranks are 1, the rest 2; outside it ranks
    // below 16 are 3, the rest 4.
    int32_t xiMembers = 0;
    // The test does not fix which eleven are picked. It checks that exactly eleven are, that each
    // status fits its rank, and that ranks are i + 1 because ratings run from 90 down to 73.
    for (int i = 0; i < 18; ++i) {
        const int status = db_players[i].getClubSquadStatus(1000);
        if (status == 1 || status == 2) {
            ++xiMembers;
            EXPECT_EQ(status, i < 3 ? 1 : 2);
        } else {
            EXPECT_EQ(status, i + 1 < 16 ? 3 : 4) << "rank " << i + 1;
        }
    }
    EXPECT_EQ(11, xiMembers);
}

TEST_F(PlayerTest, WithNationalSquad)
{
    CCountry& country = addCountry(1, 1, false, false);
    // Squads 0, 1 and 2 each hold one player index, and players 0, 1 and 2 are added next, so the
    // ids match.
    country.mi_squads[0] = {0};
    country.mi_squads[1] = {1};
    country.mi_squads[2] = {2};
    // All three are away with mi_awayKind 1, so the answer depends only on the squad type and
    // squad membership.
    for (int i = 0; i < 3; ++i) {
        CPlayer& p = addPlayer();
        p.mb_away = 1;
        p.mi_awayKind = 1;
    }
    struct Case {
        int squadType;
        int player;
        int expected;
    };
    // 2 means the player is in a squad the type counts, and 1 means he is away but not in such a
    // squad. Types 0 and 2 count squad 0, types 1 and 3 count squad 1, and type 6 counts squad 2
    // but not squad 0.
    const Case cases[] = {
        {0, 0, 2}, {2, 0, 2}, {0, 1, 1}, {1, 1, 2}, {3, 1, 2}, {6, 2, 2}, {6, 0, 1},
    };
    for (const Case& c : cases) {
        db_countries[0].mi_squadType = c.squadType;
        SCOPED_TRACE(testing::Message() << "type " << c.squadType << " player " << c.player);
        EXPECT_EQ(db_players[c.player].isWithNationalSquad(0), c.expected);
    }
    EXPECT_EQ(db_players[0].isWithNationalSquad(5), 1);  // no such country index
    EXPECT_EQ(db_players[0].isWithNationalSquad(-1), 1);
    // The answer is 0 here even though player 0 is still away and in squad 0.
    db_players[0].mi_awayKind = 500; // away in a franchise league
    EXPECT_EQ(db_players[0].isWithNationalSquad(0), 0);
    // A player who is not away gives 0, whatever squad he is in.
    db_players[1].mb_away = 0;
    EXPECT_EQ(db_players[1].isWithNationalSquad(0), 0);
}

TEST_F(PlayerTest, PlayerExtras)
{
    // Each record is player index, type, value and kind, as the later reads of mi_player, mi_type,
    // mi_value and mi_kind show; player 1 has types 30, 60 and 41, and player 0 has only a type
    // 41.
    addPlayer();
    addPlayer();
    db_playerExtras.push_back({1, 30, 0, 0});
    db_playerExtras.push_back({1, 60, 36, 2});
    db_playerExtras.push_back({1, 41, 1004, 3});
    db_playerExtras.push_back({0, 41, 1004, 2});
    EXPECT_TRUE(db_players[1].hasExtra(30));
    EXPECT_FALSE(db_players[1].hasExtra(32));
    EXPECT_FALSE(db_players[0].hasExtra(30));

    // getRetirementAgeFloor looks up the player's type 60 record. With none, it returns a record
    // holding his id, type 60, and -999 as value and kind, so callers check for -999 rather than
    // for a missing record.
    CPlayerExtra floor = db_players[1].getRetirementAgeFloor();
    EXPECT_EQ(floor.mi_value, 36);
    EXPECT_EQ(floor.mi_kind, 2);
    floor = db_players[0].getRetirementAgeFloor();
    EXPECT_EQ(floor.mi_player, 0);
    EXPECT_EQ(floor.mi_type, 60);
    EXPECT_EQ(floor.mi_value, -999);
    EXPECT_EQ(floor.mi_kind, -999);

    // findFormerCaptaincy matches a type 41 record on both club and kind. Player 1's record is
    // kind 3, so asking for kind 2 misses and gives -999, while player 0 holds a kind 2 record for
    // club 1004.
    EXPECT_EQ(db_players[1].findFormerCaptaincy(1004, 3).mi_value, 1004);
    EXPECT_EQ(db_players[1].findFormerCaptaincy(1004, 2).mi_value, -999);
    EXPECT_EQ(db_players[0].findFormerCaptaincy(1004, 2).mi_kind, 2);
}

// ---------------------------------------------------------------------------
// Completion of a loaded record

TEST_F(PlayerTest, LoadDefaultsGiveAMediumBowlerHisType)
{
    // seedRandom fixes the draws so the result repeats; the birth date makes the player 27 on 1
    // May 2012.
    setDate(1, 5, 2012);
    seedRandom(11);
    CPlayer p;
    p.mi_birthYear = 1985;
    p.mi_birthMonth = 1;
    p.mi_birthDay = 1;
    p.mi_bowlSkill = 30;
    p.mi_consistency = p.mi_variation = p.mi_movement = 20;
    p.mi_frontFoot = 40;
    p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = 40;
    p.mi_aggression = 50;
    // Bowling skill 30 is above 25, so the unset bowling type becomes 4 and the skill itself is
    // left as it is.
    p.setLoadDefaults();
    EXPECT_EQ(p.mi_bowlingType, 4);
    EXPECT_EQ(p.mi_bowlSkill, 30);

    struct Case {
        int bowling, frontFoot, type;
    };
    // With bowling skill at most 25, the type becomes 4 only when front foot is at least 16 below
    // it: 25 against 9 qualifies and 25 against 10 does not.
    const Case cases[] = {
        {25, 10, 0}, // front foot 15 below: not enough
        {25, 9, 4},  // 16 below
        {26, 40, 4}, // bowling skill above 25
        {10, 70, 0},
    };
    for (const Case& c : cases) {
        CPlayer q;
        q.mi_birthYear = 1985;
        q.mi_bowlSkill = c.bowling;
        q.mi_consistency = q.mi_variation = q.mi_movement = 20;
        q.mi_frontFoot = c.frontFoot;
        q.mi_backFoot = q.mi_offside = q.mi_onside = q.mi_vsPace = q.mi_vsSpin = 40;
        q.mi_aggression = 50;
        q.setLoadDefaults();
        EXPECT_EQ(q.mi_bowlingType, c.type) << c.bowling << " / " << c.frontFoot;
    }
}

TEST_F(PlayerTest, LoadDefaultsGiveAKeeperACatchRating)
{
    setDate(1, 5, 2012);
    // Over seeds 1 to 20, a keeper with no catch rating draws one from 50 to 79, while a fielder
    // takes his mi_catchingNear value unchanged.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        CPlayer keeper;
        keeper.mi_birthYear = 1990;
        keeper.mi_keeper = 1;
        keeper.setLoadDefaults();
        EXPECT_GE(keeper.mi_catchRating, 50);
        EXPECT_LE(keeper.mi_catchRating, 79);

        CPlayer fielder;
        fielder.mi_birthYear = 1990;
        fielder.mi_catchingNear = 95;
        fielder.setLoadDefaults();
        EXPECT_EQ(fielder.mi_catchRating, 95);
    }
}

TEST_F(PlayerTest, LoadDefaultsFixSkillsPositionsAndForm)
{
    setDate(1, 5, 2012);
    seedRandom(3);
    CPlayer p;
    p.mi_birthYear = 1980; // 32: batting potential = front foot
    // The bases fill the skills left unset: the checks below expect the other batting skills
    // within 2 of 60, bowling skills within 2 of 40 and aggression within 2 of 70. Front foot and
    // bowling skill are set, so they are kept.
    p.mi_baseBatting = 60;
    p.mi_baseBowling = 40;
    p.mi_baseAggression = 70;
    // Type 9 is not one the text getters name, and the load replaces it just as it would an unset
    // type.
    p.mi_bowlingType = 9;
    p.mf_battingForm = 3.0f;
    p.mf_bowlingForm = -2.0f;
    p.mi_frontFoot = 60;
    p.mi_bowlSkill = 40;
    // Position 0 is derived from the skills, and the one-day position 12, outside 1 to 11, then
    // copies it: bowling 40 against front foot 60 gives 6.
    p.mi_fcPosition = 0;
    p.mi_loPosition = 12;
    p.mi_injuryProneness = 0;
    // The load clears all four flags, sets the low fitness back to 100, sets both forms to 0 and
    // draws morale from 20 to 79.
    p.mb_retired = 1;
    p.mb_excluded = 1;
    p.mb_away = 1;
    p.mb_generated = 1;
    p.mf_fitness = 20.0f;
    p.setLoadDefaults();
    EXPECT_EQ(p.mi_frontFoot, 60);
    EXPECT_EQ(p.mi_bowlSkill, 40);
    for (int skill : {p.mi_backFoot, p.mi_offside, p.mi_onside, p.mi_vsPace, p.mi_vsSpin}) {
        EXPECT_GE(skill, 58);
        EXPECT_LE(skill, 62);
    }
    for (int skill : {p.mi_consistency, p.mi_variation, p.mi_movement}) {
        EXPECT_GE(skill, 38);
        EXPECT_LE(skill, 42);
    }
    EXPECT_GE(p.mi_aggression, 68);
    EXPECT_LE(p.mi_aggression, 72);
    EXPECT_EQ(p.mi_bowlingType, 4); // bowling skill above 25
    EXPECT_EQ(p.mf_battingForm, 0.0f);
    EXPECT_EQ(p.mf_bowlingForm, 0.0f);
    EXPECT_FLOAT_EQ(p.mf_fitness, 100.0f);
    EXPECT_GE(p.mf_morale, 20.0f);
    EXPECT_LE(p.mf_morale, 79.0f);
    EXPECT_EQ(p.mb_retired, 0);
    EXPECT_EQ(p.mb_excluded, 0);
    EXPECT_EQ(p.mb_away, 0);
    EXPECT_EQ(p.mb_generated, 0);
    EXPECT_EQ(p.mi_fcPosition, 6); // bowling below front foot, by 20
    EXPECT_EQ(p.mi_loPosition, 6);
    // At age 32 the unset batting potential is just the front foot, and mi_auxK is set from the
    // bowling skill.
    EXPECT_EQ(p.mi_battingPotential, p.mi_frontFoot);
    EXPECT_EQ(p.mi_auxK, p.mi_bowlSkill);
}

TEST_F(PlayerTest, LoadDefaultsDeriveTheFirstClassPosition)
{
    setDate(1, 5, 2012);
    struct Case {
        int bowling, frontFoot, position;
    };
    // The rows fit bands of bowling skill minus front foot: -56 or less gives 4, -55 to -21 gives
    // 5, -20 to -1 gives 6, 0 to 30 gives 8, 31 to 60 gives 9 and 61 or more gives 11. For
    // example, 81 against 20 is 61 and gives 11, while 80 against 20 is 60 and gives 9.
    const Case cases[] = {
        {20, 76, 4}, {20, 75, 5}, {20, 41, 5}, {20, 40, 6}, {20, 21, 6},
        {20, 20, 8}, {80, 50, 8}, {81, 50, 9}, {80, 19, 11}, {81, 20, 11}, {80, 20, 9},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_birthYear = 1990;
        // The bowling type is set so that none is derived, the other skills sit at 50 above every
        // floor, and the one-day position 2 is in range, so only the first-class position comes
        // from the skills.
        p.mi_bowlingType = 1;
        p.mi_bowlSkill = c.bowling;
        p.mi_consistency = p.mi_variation = p.mi_movement = 50;
        p.mi_frontFoot = c.frontFoot;
        p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = 50;
        p.mi_aggression = 50;
        p.mi_loPosition = 2;
        p.setLoadDefaults();
        SCOPED_TRACE(testing::Message() << c.bowling << " / " << c.frontFoot);
        EXPECT_EQ(p.mi_fcPosition, c.position);
        EXPECT_EQ(p.mi_loPosition, 2);
    }
}

TEST_F(PlayerTest, LoadDefaultsKeepPositionsInsideOneToEleven)
{
    // Bowling 20 against front foot 76 derives position 4; a position of
    // 1..11 is kept as it stands, and a one-day position outside that range
    // takes the first-class one.
    setDate(1, 5, 2012);
    struct Case {
        int fc, lo, fcAfter, loAfter;
    };
    // Rows {-1, 0} and {5, -3} show the order: the first-class position is settled first, and a
    // one-day position outside 1 to 11 then copies the settled value, 4 or 5.
    const Case cases[] = {
        {1, 1, 1, 1},   {11, 11, 11, 11}, {0, 1, 4, 1},  {12, 11, 4, 11},
        {-1, 0, 4, 4},  {1, 0, 1, 1},     {11, 12, 11, 11}, {5, -3, 5, 5},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_birthYear = 1990;
        p.mi_bowlingType = 1;
        p.mi_bowlSkill = 20;
        p.mi_consistency = p.mi_variation = p.mi_movement = 50;
        p.mi_frontFoot = 76;
        p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = 50;
        p.mi_aggression = 50;
        p.mi_fcPosition = c.fc;
        p.mi_loPosition = c.lo;
        p.setLoadDefaults();
        SCOPED_TRACE(testing::Message() << c.fc << " / " << c.lo);
        EXPECT_EQ(c.fcAfter, p.mi_fcPosition);
        EXPECT_EQ(c.loAfter, p.mi_loPosition);
    }
}

TEST_F(PlayerTest, LoadDefaultsInjuryChanceByProneness)
{
    // The morale draw comes first; then one in N hits on a draw of 4, with N
    // by proneness on both sides of every band.
    setDate(1, 5, 2012);
    // One injury in the table gives a hit something to pick; its id and length are not checked
    // here.
    CInjury injury;
    injury.mi_id = 3;
    injury.mi_days = 8;
    db_injuries.push_back(injury);
    struct Band {
        int proneness, chance;
    };
    // Bands at both edges: proneness up to 10 gives one in 50, 11 to 20 one in 35, 21 to 40 one in
    // 27, 41 to 60 one in 23, and 61 or more one in 20.
    const Band bands[] = {{0, 50}, {10, 50}, {11, 35}, {20, 35}, {21, 27}, {40, 27},
                          {41, 23}, {60, 23}, {61, 20}, {100, 20}};
    for (const Band& band : bands) {
        int hits = 0;
        // For each seed, the expected hit comes from replaying the draws by hand. The seed is then
        // set again so setLoadDefaults sees the same sequence, and any change in the order or
        // number of its earlier draws would break the match.
        for (unsigned seed = 1; seed <= 600; ++seed) {
            seedRandom(seed);
            randomDraw(60);
            const bool expected = randomDraw(band.chance) == 4;
            seedRandom(seed);
            CPlayer p;
            p.mi_birthYear = 1990;
            p.mi_injuryProneness = band.proneness;
            p.setLoadDefaults();
            // ASSERT ends the test at the first mismatch instead of reporting the same fault for
            // hundreds of seeds.
            ASSERT_EQ(expected, p.mb_injured == 1) << "proneness " << band.proneness << " seed " << seed;
            hits += expected;
        }
        // At least one hit per band shows that the injured path was reached, not only the miss.
        EXPECT_GT(hits, 0) << band.proneness;
    }
}

TEST_F(PlayerTest, LoadDefaultsSurnamesContractsAndFranchises)
{
    setDate(1, 5, 2012);
    seedRandom(5);
    CPlayer p;
    p.mi_birthYear = 1990;
    strcpy(p.ms_surname, "Marsh");
    strcpy(p.ms_altSurname, "Ferreira-Marsh");
    // mi_nhTeam is 0 while its contract claims status 2, a salary and years; mi_shTeam is set and
    // has its own contract.
    p.mi_nhTeam = 0;
    p.mi_shTeam = 1002;
    p.mc_nhContract.mi_status = 2;
    p.mc_nhContract.mi_salary = 9000;
    p.mc_nhContract.mi_years = 3;
    p.mc_shContract.mi_status = 1;
    p.mc_shContract.mi_salary = 8000;
    p.mc_shContract.mi_years = 2;
    p.mi_islTeam = 1003;
    p.mi_islSeasons = 0;
    p.mi_islWage = 250;
    p.mi_bblTeam = 0;
    p.mi_bblWage = 100;
    // The copy has the same inputs except contract status 5, so any difference in its result comes
    // from the status alone.
    CPlayer central = p;
    central.mc_nhContract.mi_status = 5;

    p.setLoadDefaults();
    EXPECT_STREQ(p.ms_surname, "Marsh"); // the switch is off
    // The contract without an mi_nhTeam is emptied, while the one with its mi_shTeam club keeps
    // its salary.
    EXPECT_EQ(p.mc_nhContract.mi_status, 0);
    EXPECT_EQ(p.mc_nhContract.mi_salary, 0);
    EXPECT_EQ(p.mc_nhContract.mi_years, 0);
    EXPECT_EQ(p.mc_shContract.mi_salary, 8000);
    // The mi_islTeam link with no seasons gets 1 to 3 of them and its wage zeroed; with no
    // mi_bblTeam, its wage and seasons are 0.
    EXPECT_EQ(p.mi_islWage, 0);
    EXPECT_GE(p.mi_islSeasons, 1);
    EXPECT_LE(p.mi_islSeasons, 3);
    EXPECT_EQ(p.mi_bblWage, 0);
    EXPECT_EQ(p.mi_bblSeasons, 0);

    central.setLoadDefaults();
    // Status 5 survives the missing club, but the years are still cleared.
    EXPECT_EQ(central.mc_nhContract.mi_status, 5);
    EXPECT_EQ(central.mc_nhContract.mi_years, 0);

    // With mb_useAltSurnames on, a set alternative surname replaces the surname.
    m_game.mb_useAltSurnames = 1;
    CPlayer alt;
    alt.mi_birthYear = 1990;
    strcpy(alt.ms_surname, "Marsh");
    strcpy(alt.ms_altSurname, "Ferreira-Marsh");
    alt.setLoadDefaults();
    EXPECT_STREQ(alt.ms_surname, "Ferreira-Marsh");
    CPlayer dash;
    dash.mi_birthYear = 1990;
    strcpy(dash.ms_surname, "Marsh");
    dash.setLoadDefaults(); // "-" is not an alternative
    EXPECT_STREQ(dash.ms_surname, "Marsh");
}

TEST_F(PlayerTest, LoadDefaultsMoveABowlersBattingPotential)
{
    setDate(1, 5, 2012);
    // Bowling 80 against batting 30: his batting potential of 88 moves into the unset bowling
    // potential of -2.
    CPlayer bowler;
    bowler.mi_birthYear = 1990;
    bowler.mi_bowlingType = 1;
    bowler.mi_bowlSkill = 80;
    bowler.mi_consistency = bowler.mi_variation = bowler.mi_movement = 70;
    bowler.mi_frontFoot = bowler.mi_backFoot = bowler.mi_offside = bowler.mi_onside = 30;
    bowler.mi_vsPace = bowler.mi_vsSpin = 30;
    bowler.mi_aggression = 40;
    bowler.mi_battingPotential = 88;
    bowler.mi_bowlingPotential = -2;
    bowler.setLoadDefaults();
    EXPECT_EQ(bowler.mi_bowlingPotential, 88);
    // The batting potential was unset, so it is drawn again from the age (22).
    EXPECT_GE(bowler.mi_battingPotential, 30);
    // Front foot 30 plus a draw of 0 to 14 gives 30 to 44.
    EXPECT_LE(bowler.mi_battingPotential, 44);
}

TEST_F(PlayerTest, LoadDefaultsDrawInjuries)
{
    setDate(1, 5, 2012);
    CInjury shortOne;
    shortOne.mi_id = 11;
    shortOne.mi_days = 20;  // the longest injury kept whole
    CInjury longOne;
    longOne.mi_id = 12;
    // The 60-day injury comes back as 51 to 60 days, so a long injury may be shortened.
    longOne.mi_days = 60;
    db_injuries.push_back(shortOne);
    db_injuries.push_back(longOne);
    int injured = 0;
    // 400 seeds at one in 20 expect about 20 injuries; the bounds 5 and 50 leave room for the
    // spread.
    for (unsigned seed = 1; seed <= 400; ++seed) {
        seedRandom(seed);
        CPlayer p;
        p.mi_birthYear = 1990;
        p.mi_injuryProneness = 80; // one chance in 20
        p.setLoadDefaults();
        // An uninjured player keeps injury id and days at 0.
        if (!p.mb_injured) {
            EXPECT_EQ(p.mi_injuryId, 0);
            EXPECT_EQ(p.mi_injuryDays, 0);
            continue;
        }
        ++injured;
        if (p.mi_injuryId == 11) {
            EXPECT_EQ(p.mi_injuryDays, 20);
        } else {
            EXPECT_EQ(p.mi_injuryId, 12);
            EXPECT_GE(p.mi_injuryDays, 51);
            EXPECT_LE(p.mi_injuryDays, 60);
        }
    }
    EXPECT_GT(injured, 5);
    EXPECT_LT(injured, 50);
}

// ---------------------------------------------------------------------------
// Ratings

TEST_F(PlayerTest, RatingByKind)
{
    // A keeper's rating is his mi_keepingCatching for kinds 0 to 4, whatever he bowls.
    CPlayer keeper;
    keeper.mi_keeper = 1;
    keeper.mi_keepingCatching = 77;
    keeper.mi_bowlSkill = 90;
    for (int kind = 0; kind <= 4; ++kind)
        EXPECT_FLOAT_EQ(keeper.getRating(kind), 77.0f);

    struct Case {
        int four;       // front foot, back foot, offside and onside
        int aggression;
        int bowling;
        int kind;
        float rating;
    };
    // The batting side is the four stroke skills and aggression, weighted by kind. Kind 0 takes
    // the mean when batting and bowling are within 10 of each other, and the higher one beyond
    // that: batting 60 against bowling 70 is a gap of 10, so the mean is 65, and bowling 71 is 11
    // above, so 71.
    const Case cases[] = {
        {60, 60, 70, 0, 65.0f},   // within 10: the mean
        {60, 60, 71, 0, 71.0f},   // bowling more than 10 above
        {60, 60, 49, 0, 60.0f},   // batting more than 10 above
        {60, 60, 50, 0, 55.0f},
        {80, 40, 0, 0, 72.0f},    // 0.8 x 80 + 0.2 x 40
        {80, 40, 0, 1, 78.0f},    // 0.95 x 80 + 0.05 x 40
        {80, 40, 0, 2, 68.8f},    // 0.72 x 80 + 0.28 x 40
        {80, 40, 0, 3, 62.0f},    // 0.55 x 80 + 0.45 x 40
        {80, 40, 30, 7, 30.0f},   // unknown kind: batting 0
        {80, 40, 5, 7, 2.5f},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = c.four;
        p.mi_vsPace = p.mi_vsSpin = 1; // not part of the rating
        p.mi_aggression = c.aggression;
        p.mi_bowlSkill = c.bowling;
        SCOPED_TRACE(testing::Message() << c.four << " " << c.bowling << " kind " << c.kind);
        // EXPECT_NEAR because weights such as 0.72 and 0.28 are not exact in float.
        EXPECT_NEAR(p.getRating(c.kind), c.rating, 1e-4);
    }
}

TEST_F(PlayerTest, Ability)
{
    CPlayer p;
    // A default record gives 1.0.
    EXPECT_FLOAT_EQ(p.getAbility(), 1.0f);
    // Ability is the mean of ten skills: four strokes at 50, four bowling skills at 40 and two
    // keeping skills at 10 sum to 380, and 380 / 10 = 38; play against pace and spin is left out.
    p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = 50;
    p.mi_bowlSkill = p.mi_consistency = p.mi_variation = p.mi_movement = 40;
    p.mi_keepingCatching = p.mi_keepingMovement = 10;
    p.mi_vsPace = 99; // not counted
    EXPECT_FLOAT_EQ(p.getAbility(), 38.0f);
}

TEST_F(PlayerTest, BattingRatingWithWeightAndFitness)
{
    struct Case {
        float weight;
        int batting;
        int aggression;
        float fitness;
        int rating;
    };
    // The rows fit this rule: w times aggression plus (1 - w) times the batting mean, less 35 when
    // w is 0.45 or more and aggression is 50 or less, and a fitness factor of 0.85 below 75 and
    // 0.95 from 75 to below 90. The result is truncated toward zero: fitness 74.9 gives 61 x 0.85
    // = 51.85, so 51.
    const Case cases[] = {
        {0.0f, 60, 90, 100.0f, 60},   // no weight: the mean
        {0.05f, 60, 81, 100.0f, 61},  // 0.05 x 81 + 0.95 x 60
        {0.28f, 60, 86, 100.0f, 67},  // 24.08 + 43.2
        {0.45f, 60, 51, 100.0f, 55},  // 22.95 + 33
        {0.45f, 60, 50, 100.0f, 20},  // 22.5 + 33 - 35
        {0.28f, 60, 30, 100.0f, 51},  // the penalty is only for 0.45 and above
        {0.0f, 61, 90, 74.9f, 51},    // x 0.85
        {0.0f, 61, 90, 75.0f, 57},    // x 0.95
        {0.0f, 61, 90, 89.9f, 57},
        {0.0f, 61, 90, 90.0f, 61},
        {0.45f, 30, 36, 100.0f, -2},  // 16.2 + 16.5 - 35 = -2.3, truncated toward zero
    };
    for (const Case& c : cases) {
        g_battingAggressionWeight = c.weight;
        // The table is emptied for each row so the new batsman is index 0, the index
        // getBattingRating takes.
        db_players.clear();
        CPlayer& p = addBatsman(c.batting, c.aggression, 0);
        p.mf_fitness = c.fitness;
        SCOPED_TRACE(testing::Message() << "w " << c.weight << " agg " << c.aggression << " fit " << c.fitness);
        EXPECT_EQ(CPlayer::getBattingRating(0), c.rating);
    }
    g_battingAggressionWeight = 0.0f;
    // With one player in the table, indexes 1 and -1 fall outside it and give 0.
    EXPECT_EQ(CPlayer::getBattingRating(1), 0);
    EXPECT_EQ(CPlayer::getBattingRating(-1), 0);
}

TEST_F(PlayerTest, BowlingRatingAndMeans)
{
    CPlayer& p = addBatsman(40, 50, 61);
    p.mi_consistency = 40;
    p.mi_vsSpin = 45;
    EXPECT_EQ(CPlayer::getBowlingRating(0), 50); // (61 + 40) / 2 truncated
    EXPECT_EQ(CPlayer::getBowlingRating(1), 0);
    // Five batting skills at 40 and mi_vsSpin at 45 sum to 245, so the mean is 245 / 6, and
    // getBattingSkill gives the same value.
    EXPECT_FLOAT_EQ(p.getMeanBattingSkill(), 245.0f / 6.0f);
    EXPECT_FLOAT_EQ(p.getBattingSkill(), 245.0f / 6.0f);
}

TEST_F(PlayerTest, RoleClassAndCode)
{
    struct Case {
        int keeper;
        int battingSum; // sum of the six batting skills
        int bowling;
        int bowlingType;
        int fcPosition;
        int roleClass;
        int roleCode;
    };
    // Batting is the truncated mean of the six skills, so 245 gives 40. A non-keeper is class 3
    // once bowling reaches 0.7 of that, so 29 counts and 27 gives class 1; a class 1 player below
    // position 3 gets code 10. Class 3 is code 14 when batting is higher and 15 when bowling is
    // equal or higher. Class 4 takes its code from the bowling type: 5 and 6 give 21, 1 gives 24,
    // and 0 or 3 give 23. mi_keeper 2 does not make a keeper.
    const Case cases[] = {
        {1, 300, 90, 1, 5, 2, 2},     // a keeper whatever he bowls
        {0, 245, 29, 0, 5, 3, 14},    // mean 40.8 -> 40; 0.7 x 40 = 28 <= 29
        {0, 245, 27, 0, 5, 1, 1},     // 28 > 27: batsman
        {0, 245, 27, 0, 2, 1, 10},    // batsman opening
        {0, 245, 27, 0, 3, 1, 1},     // position 3 opens no more
        {0, 240, 40, 4, 5, 3, 15},    // equal: bowling side; 0.7 x 40 = 28 <= 40
        {0, 120, 80, 5, 9, 4, 21},    // spinner
        {0, 120, 80, 6, 9, 4, 21},
        {0, 120, 80, 1, 9, 4, 24},    // fast
        {0, 120, 80, 3, 9, 4, 23},    // other pace
        {0, 120, 80, 0, 9, 4, 23},
        {2, 120, 80, 1, 9, 4, 24},    // an occasional keeper is no keeper here
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_keeper = c.keeper;
        // Five skills take the truncated sixth of the sum and mi_vsSpin takes the rest, so the six
        // add up exactly: 245 gives five 40s and one 45.
        const int each = c.battingSum / 6;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = each;
        p.mi_vsSpin = c.battingSum - 5 * each;
        p.mi_bowlSkill = c.bowling;
        p.mi_bowlingType = c.bowlingType;
        p.mi_fcPosition = c.fcPosition;
        SCOPED_TRACE(testing::Message() << c.battingSum << " / " << c.bowling);
        EXPECT_EQ(p.getRoleClass(), c.roleClass);
        EXPECT_EQ(p.getRoleCode(), c.roleCode);
    }
}

TEST_F(PlayerTest, RoleOverrideGivesItsClass)
{
    struct Case {
        int code;
        int roleClass;
    };
    // Each override code gives its class whatever the skills: 1, 10 and 12 give 1, 2 gives 2, 14
    // and 15 give 3, and 21, 23 and 24 give 4.
    const Case cases[] = {{2, 2}, {10, 1}, {12, 1}, {14, 3}, {21, 4}, {24, 4}, {1, 1}, {15, 3}, {23, 4}};
    for (const Case& c : cases) {
        CPlayer p; // a batsman by his skills
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = 70;
        p.mi_roleOverride = c.code;
        EXPECT_EQ(p.getRoleClass(), c.roleClass) << "code " << c.code;
    }
}

TEST_F(PlayerTest, Composition)
{
    CPlayerComposition c;
    // Each call builds a fresh player from its arguments and adds him to the one composition c, so
    // only the counters carry over between calls.
    auto add = [&c](int override, int keeper, int batting, int bowling, int type, int fcPosition) {
        CPlayer p;
        p.mi_roleOverride = override;
        p.mi_keeper = keeper;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = batting;
        p.mi_bowlSkill = bowling;
        p.mi_bowlingType = type;
        p.mi_fcPosition = fcPosition;
        p.addToComposition(c);
    };
    add(21, 0, 20, 80, 5, 10); // a generated spinner counts nowhere
    EXPECT_EQ(c.mi_spinners + c.mi_seamers + c.mi_openers + c.mi_batsmen + c.mi_keepers + c.mi_allRounders, 0);
    // With all skills at 0, overrides 10, 12, 2, 14 and 24 add one each to openers, batsmen,
    // keepers, all-rounders and seamers, in that order.
    add(10, 0, 0, 0, 0, 0);
    add(12, 0, 0, 0, 0, 0);
    add(2, 0, 0, 0, 0, 0);
    add(14, 0, 0, 0, 0, 0);
    add(24, 0, 0, 0, 0, 0);
    // The players judged by skill then add one more to each counter; spinners gets its only one
    // from the type 6 bowler. Batting 50 against bowling 45 makes an all-rounder because 0.7 x 50
    // = 35 is below 45.
    add(-1, 0, 70, 10, 0, 1);  // opener
    add(-1, 0, 70, 10, 0, 5);  // batsman
    add(-1, 1, 70, 10, 0, 5);  // keeper
    add(-1, 0, 50, 45, 2, 7);  // all-rounder
    add(-1, 0, 20, 80, 6, 10); // spinner
    add(-1, 0, 20, 80, 2, 10); // seamer
    EXPECT_EQ(c.mi_openers, 2);
    EXPECT_EQ(c.mi_batsmen, 2);
    EXPECT_EQ(c.mi_keepers, 2);
    EXPECT_EQ(c.mi_allRounders, 2);
    EXPECT_EQ(c.mi_seamers, 2);
    EXPECT_EQ(c.mi_spinners, 1);

    // Bowlers by type: 1 to 4 are seamers, 5 and 6 spinners; an opener is
    // below position 3.
    for (const int32_t type : {1, 4, 5, 6}) {
        CPlayerComposition d;
        CPlayer p;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = 20;
        p.mi_bowlSkill = 80;
        p.mi_bowlingType = type;
        p.addToComposition(d);
        EXPECT_EQ(type <= 4 ? 1 : 0, d.mi_seamers) << type;
        EXPECT_EQ(type >= 5 ? 1 : 0, d.mi_spinners) << type;
    }
    for (const int32_t position : {2, 3}) {
        CPlayerComposition d;
        CPlayer p;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = 70;
        p.mi_bowlSkill = 10;
        p.mi_fcPosition = position;
        p.addToComposition(d);
        EXPECT_EQ(position < 3 ? 1 : 0, d.mi_openers) << position;
        EXPECT_EQ(position < 3 ? 0 : 1, d.mi_batsmen) << position;
    }
}

TEST_F(PlayerTest, CareerAverages)
{
    CPlayer p;
    CHistoryRecord& r = p.mc_stats[9];
    // Block 9: with 10 innings and 2 not out, the batting average is 400 / 8 = 50 and runs per
    // ball 400 / 500 = 0.8. The bowling average is 90 / 6 = 15, the strike rate 120 / 6 = 20 balls
    // a wicket, and the economy 90 runs over 20 overs = 4.5.
    r.mi_innings = 10;
    r.mi_notOuts = 2;
    r.mi_runs = 400;
    r.mi_ballsFaced = 500;
    r.mi_ballsBowled = 120;
    r.mi_runsConceded = 90;
    r.mi_wickets = 6;
    p.recalcCareerAverages();
    EXPECT_FLOAT_EQ(r.mf_battingAverage, 50.0f);
    EXPECT_FLOAT_EQ(r.mf_runsPerBall, 0.8f);
    EXPECT_FLOAT_EQ(r.mf_bowlingAverage, 15.0f);
    EXPECT_FLOAT_EQ(r.mf_bowlingStrikeRate, 20.0f);
    EXPECT_DOUBLE_EQ(r.md_economyRate, 4.5);

    // The untouched block 0 shows the empty results: -1 for both batting figures and 9999.16f for
    // the bowling ones, with the economy double holding that float widened, 9999.16015625.
    const CHistoryRecord& empty = p.mc_stats[0];
    EXPECT_FLOAT_EQ(empty.mf_battingAverage, -1.0f);
    EXPECT_FLOAT_EQ(empty.mf_runsPerBall, -1.0f);
    EXPECT_FLOAT_EQ(empty.mf_bowlingAverage, 9999.16f);
    EXPECT_FLOAT_EQ(empty.mf_bowlingStrikeRate, 9999.16f);
    EXPECT_DOUBLE_EQ(empty.md_economyRate, 9999.16015625);

    // With no dismissals there is nothing to divide by, and the result is -1, as for an empty
    // block.
    r.mi_notOuts = 10; // innings all not out
    p.recalcCareerAverages();
    EXPECT_FLOAT_EQ(r.mf_battingAverage, -1.0f);
}

// Every one of the twelve blocks is brought up to date, each from its own
// figures.
TEST_F(PlayerTest, CareerAveragesOfEveryBlock)
{
    CPlayer p;
    // Block k has 11 innings and 1 not out, so the divisor is 10 and the average 10 (k + 1). Runs
    // per ball stays 0.5, the bowling average is 40 (k + 1) / 2 = 20 (k + 1), the strike rate 30
    // (k + 1) and the economy 4.0; values that differ by block show each block is computed from
    // its own figures.
    for (int k = 0; k < 12; ++k) {
        CHistoryRecord& r = p.mc_stats[k];
        r.mi_innings = 11;
        r.mi_notOuts = 1;
        r.mi_runs = 100 * (k + 1);
        r.mi_ballsFaced = 200 * (k + 1);
        r.mi_ballsBowled = 60 * (k + 1);
        r.mi_runsConceded = 40 * (k + 1);
        r.mi_wickets = 2;
    }
    p.recalcCareerAverages();
    for (int k = 0; k < 12; ++k) {
        const CHistoryRecord& r = p.mc_stats[k];
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(10.0f * (k + 1), r.mf_battingAverage);
        EXPECT_FLOAT_EQ(0.5f, r.mf_runsPerBall);
        EXPECT_FLOAT_EQ(20.0f * (k + 1), r.mf_bowlingAverage);
        EXPECT_FLOAT_EQ(30.0f * (k + 1), r.mf_bowlingStrikeRate);
        EXPECT_DOUBLE_EQ(4.0, r.md_economyRate);
    }
}

// ---------------------------------------------------------------------------
// Texts

TEST_F(PlayerTest, PositionAndBowlingTexts)
{
    CPlayer p;
    // Positions 0 and 12 give "?", and 1 to 11 fall in named bands of two or three.
    const char* positions[] = {"?",           "Opener",       "Opener",       "Top Order",   "Top Order",
                               "Middle Order", "Middle Order", "Lower Order", "Lower Order", "Lower Order",
                               "Tail Ender",  "Tail Ender",   "?"};
    for (int pos = 0; pos <= 12; ++pos) {
        p.mi_fcPosition = pos;
        // The one-day position runs the other way, from 12 down to 0, so one loop covers both
        // getters over the same range, mirrored.
        p.mi_loPosition = 12 - pos;
        EXPECT_STREQ(p.getFirstClassPositionText(), positions[pos]);
        EXPECT_STREQ(p.getLimitedPositionText(), positions[12 - pos]);
    }

    struct Case {
        int arm, type;
        const char* code;
        const char* text;
    };
    // Arms 0 and 1 use different code letters and some different texts: type 0 reads "-" for arm 0
    // and "None" for arm 1, and types 5 and 6 name different spins. A type outside 0 to 6 gives a
    // single space for both.
    const Case cases[] = {
        {0, 0, "-", "-"},          {0, 1, "RF", "Fast"},        {0, 2, "RFM", "Fast Med"},
        {0, 3, "RMF", "Med Fast"}, {0, 4, "RM", "Medium"},      {0, 5, "OS", "Off Spin"},
        {0, 6, "LS", "Leg Spin"},  {1, 0, "-", "None"},         {1, 1, "LF", "Fast"},
        {1, 4, "LM", "Medium"},    {1, 5, "SLA", "Slow"},       {1, 6, "CHI", "Chinaman"},
        {0, 7, " ", " "},          {1, -1, " ", " "},
    };
    for (const Case& c : cases) {
        p.mi_bowlingArm = c.arm;
        p.mi_bowlingType = c.type;
        EXPECT_STREQ(p.getBowlingTypeCode(), c.code);
        EXPECT_STREQ(p.getBowlingTypeText(), c.text);
    }
    // A keeper's code is "WK" whatever the bowling fields hold; the last row left arm 1 and type
    // -1 in them.
    p.mi_keeper = 1;
    EXPECT_STREQ(p.getBowlingTypeCode(), "WK");
}

TEST_F(PlayerTest, FieldingAndContractTexts)
{
    CPlayer p;
    // mi_keeper 1 or 2 decides the text before mi_fieldingPreference is read, and only with
    // mi_keeper 0 does the preference 1 to 3, or 0, show.
    p.mi_keeper = 1;
    p.mi_fieldingPreference = 1;
    EXPECT_STREQ(p.getFieldingPositionText(), "Wicket Keeper");
    p.mi_keeper = 2;
    EXPECT_STREQ(p.getFieldingPositionText(), "Occ. Wicket Keeper");
    p.mi_keeper = 0;
    EXPECT_STREQ(p.getFieldingPositionText(), "Slips");
    p.mi_fieldingPreference = 2;
    EXPECT_STREQ(p.getFieldingPositionText(), "Mid/Covers");
    p.mi_fieldingPreference = 3;
    EXPECT_STREQ(p.getFieldingPositionText(), "Boundary");
    p.mi_fieldingPreference = 0;
    EXPECT_STREQ(p.getFieldingPositionText(), "None");

    // The contract texts come from a static call; 7 and -1 fall outside the named statuses and
    // give "Unknown".
    EXPECT_STREQ(CPlayer::getContractStatusText(0), "Free Agent");
    EXPECT_STREQ(CPlayer::getContractStatusText(3), "Substitute Overseas");
    EXPECT_STREQ(CPlayer::getContractStatusText(6), "Youth Trial Contract");
    EXPECT_STREQ(CPlayer::getContractStatusText(7), "Unknown");
    EXPECT_STREQ(CPlayer::getContractStatusText(-1), "Unknown");
}

TEST_F(PlayerTest, MoraleWords)
{
    struct Case {
        float morale;
        const char* word;
    };
    // Band edges: below 10, 10 to below 25, 25 to below 40 and 40 to below 60, then new words
    // start at 60, 70, 80 and 90; 60 and 70 are checked only at their lower ends.
    const Case cases[] = {
        {0.0f, "Rock bottom"}, {9.9f, "Rock bottom"}, {10.0f, "Very poor"}, {24.9f, "Very poor"},
        {25.0f, "Poor"},       {39.9f, "Poor"},       {40.0f, "Ok"},        {59.9f, "Ok"},
        {60.0f, "Good"},       {70.0f, "Very good"},  {80.0f, "Excellent"}, {89.9f, "Excellent"},
        {90.0f, "Superb"},     {99.9f, "Superb"},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.mf_morale = c.morale;
        EXPECT_STREQ(p.getMoraleWord(), c.word) << c.morale;
    }
}

// Every band of the injury length words, at both of its ends.
TEST_F(PlayerTest, InjuryLengthTexts)
{
    struct Case {
        int days;
        const char* text;
    };
    // Days 1 to 5 are spelled out one by one and 0 reads "a few days". From 6, the words cover
    // bands up to 384, anything larger is "over a year", and a negative count is printed as a
    // number followed by "days".
    const Case cases[] = {
        {0, "a few days"},            {1, "a day"},
        {2, "two days"},              {3, "three days"},
        {4, "four days"},             {5, "five days"},
        {6, "about a week"},          {8, "about a week"},
        {9, "about ten days"},        {10, "about ten days"},
        {11, "about two weeks"},      {15, "about two weeks"},
        {16, "nearly three weeks"},   {17, "nearly three weeks"},
        {18, "about three weeks"},    {23, "about three weeks"},
        {24, "nearly four weeks"},    {30, "nearly four weeks"},
        {31, "about a month"},        {37, "about a month"},
        {38, "about six weeks"},      {51, "about six weeks"},
        {52, "about two months"},     {65, "about two months"},
        {66, "about ten weeks"},      {77, "about ten weeks"},
        {78, "about three months"},   {104, "about three months"},
        {105, "about four months"},   {130, "about four months"},
        {131, "about five months"},   {164, "about five months"},
        {165, "about six months"},    {199, "about six months"},
        {200, "about seven months"},  {229, "about seven months"},
        {230, "about eight months"},  {259, "about eight months"},
        {260, "about nine months"},   {289, "about nine months"},
        {290, "about ten months"},    {319, "about ten months"},
        {320, "about eleven months"}, {349, "about eleven months"},
        {350, "about a year"},        {384, "about a year"},
        {385, "over a year"},         {2000, "over a year"},
        {-1, "-1 days"},              {-3, "-3 days"},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.mi_injuryDays = c.days;
        EXPECT_STREQ(p.getInjuryLengthText(), c.text) << c.days;
    }
}

// ---------------------------------------------------------------------------
// Byte images

CPlayer samplePlayer()
{
    // Distinct values are set across the names, both contracts, the franchise links, the flags,
    // stats blocks 0, 6 and 11 and mi_missedMatches, so a field the image drops or misplaces
    // changes a check or the rewritten bytes. Each name leaves room in its array for the
    // terminator.
    CPlayer p;
    p.mi_id = 42;
    p.mi_currentMatch = 7;
    strcpy(p.ms_firstName, "Declan");
    strcpy(p.ms_initials, "D.J.");
    strcpy(p.ms_surname, "Okafor");
    strcpy(p.ms_altSurname, "Okafor-Reyes");
    p.mi_auxA = 1;
    p.mi_islTeam = 3001;
    p.mi_islSeasons = 2;
    p.mi_islWage = 150;
    p.mi_auxB = -4;
    p.mi_bblTeam = 4002;
    p.mi_filler = 1;
    p.mi_roleOverride = 24;
    p.mi_birthDay = 3;
    p.mi_birthMonth = 11;
    p.mi_birthYear = 1991;
    p.mi_nationality = 5;
    p.mi_secondNationality = -1;
    p.mi_nhTeam = 1001;
    p.mi_shTeam = 1020;
    p.mc_nhContract.mc_dateJoined.mi_day = 12;
    p.mc_nhContract.mc_dateJoined.mi_season = 374;
    p.mc_nhContract.mi_status = 2;
    p.mc_nhContract.mi_salary = 45000;
    p.mc_shContract.mi_years = 3;
    p.mi_leadership = 55;
    p.mi_fcPosition = 9;
    p.mi_aggression = 66;
    p.mi_bowlSkill = 81;
    p.mi_catchRating = 72;
    p.mf_battingForm = -3.5f;
    p.mf_bowlingForm = 2.25f;
    p.mf_auxI = 0.5f;
    p.mi_auxL = 17;
    p.mf_morale = 61.5f;
    p.mf_fitness = 88.0f;
    p.mb_injured = 1;
    p.mi_injuryId = 4;
    p.mi_injuryDays = 21;
    p.mb_centralContract = 1;
    p.mb_retiredOdi = 1;
    p.mb_noT20 = 1;
    p.mb_homeQualifiedAbroad = 1;
    p.mc_lastMatchDate.mi_year = 2012;
    p.mc_lastMatchDate.mi_seasonDay = 140;
    p.mb_auxM = 1;
    p.mi_xiSlot = 10;
    p.mi_daysInjuredThisSeason = 33;
    p.mb_away = 1;
    p.mi_awayKind = 501;
    p.mb_generated = 1;
    p.mc_stats[0].mi_runs = 1234;
    p.mc_stats[0].mb_highScoreNotOut = 1;
    p.mc_stats[11].mi_extraA = 374;
    p.mc_stats[11].mi_extraB = 8;
    p.mc_stats[11].md_economyRate = 7.125;
    p.mc_stats[6].mi_teams[1] = 1001;
    p.mi_missedMatches[2] = 4;
    return p;
}

TEST_F(PlayerTest, HistoryRecordImageLayout)
{
    CHistoryRecord r;
    r.mi_teams[0] = 1001;
    r.mi_player = 77;
    r.mi_matches = 12;
    r.mi_highScore = 145;
    r.mb_highScoreNotOut = 1;
    r.mi_ballsFaced = 300;
    r.mi_wickets = 9;
    r.mi_bestWickets = 4;
    r.mi_tenWicketMatches = 1;
    r.mf_battingAverage = 41.25f;
    r.md_economyRate = 5.5;
    r.mi_extraA = 374;
    r.mi_extraB = 7;
    ByteWriter out;
    writeHistoryRecord(out, r);
    ASSERT_EQ(out.size(), kHistoryRecordImageSize);
    const std::vector<uint8_t>& bytes = out.bytes();
    // Reads four bytes at an offset through ByteReader, so the check uses the same byte order as
    // the writer.
    auto i32At = [&bytes](size_t offset) {
        ByteReader in(bytes.data() + offset, 4);
        return in.i32();
    };
    // The layout: team slots at 0, 4 and 8, player at 12, matches at 16, high score at 32, the
    // not-out flag as one byte at 36 with three zero bytes after it, balls faced at 40, wickets at
    // 80, best wickets at 84 and ten-wicket matches at 108.
    EXPECT_EQ(i32At(0), 1001);
    EXPECT_EQ(i32At(4), -1);
    EXPECT_EQ(i32At(12), 77);
    EXPECT_EQ(i32At(16), 12);
    EXPECT_EQ(i32At(32), 145);
    EXPECT_EQ(bytes[36], 1);
    EXPECT_EQ(bytes[37] | bytes[38] | bytes[39], 0);
    EXPECT_EQ(i32At(40), 300);
    EXPECT_EQ(i32At(80), 9);
    EXPECT_EQ(i32At(84), 4);
    EXPECT_EQ(i32At(108), 1);
    // The floats start at 112 with the batting average; three more 4-byte values are skipped, the
    // economy is an 8-byte double at 128, and the two extras follow at 136 and 140.
    ByteReader floats(bytes.data() + 112, 32);
    EXPECT_FLOAT_EQ(floats.f32(), 41.25f);
    floats.skip(12);
    EXPECT_DOUBLE_EQ(floats.f64(), 5.5);
    EXPECT_EQ(i32At(136), 374);
    EXPECT_EQ(i32At(140), 7);

    // Reading back must stop exactly at the image size and restore the unset team slot as -1.
    CHistoryRecord back;
    ByteReader in(bytes);
    readHistoryRecord(in, back);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(in.position(), kHistoryRecordImageSize);
    EXPECT_EQ(back.mi_teams[0], 1001);
    EXPECT_EQ(back.mi_teams[2], -1);
    EXPECT_EQ(back.mi_highScore, 145);
    EXPECT_EQ(back.mb_highScoreNotOut, 1);
    EXPECT_EQ(back.mi_tenWicketMatches, 1);
    EXPECT_DOUBLE_EQ(back.md_economyRate, 5.5);
    EXPECT_EQ(back.mi_extraB, 7);
}

TEST_F(PlayerTest, PlayerImageRoundTrip)
{
    // A const sample is written, read back and written again.
    const CPlayer p = samplePlayer();
    ByteWriter out;
    writePlayer(out, p);
    ASSERT_EQ(out.size(), kPlayerImageSize);
    // The sizes are pinned to fixed numbers, 2288 for a player and 48 for a contract, so the image
    // cannot grow or shrink unnoticed.
    ASSERT_EQ(kPlayerImageSize, 2288u);
    ASSERT_EQ(kContractImageSize, 48u);

    CPlayer back;
    ByteReader in(out.bytes());
    readPlayer(in, back);
    ASSERT_TRUE(in.ok());
    EXPECT_EQ(in.position(), kPlayerImageSize);

    // Writing the copy gives the same bytes: every field came back.
    ByteWriter again;
    writePlayer(again, back);
    EXPECT_EQ(again.bytes(), out.bytes());
    // These named checks point at the field when the byte comparison fails.
    EXPECT_STREQ(back.ms_altSurname, "Okafor-Reyes");
    EXPECT_EQ(back.mc_nhContract.mc_dateJoined.mi_season, 374);
    EXPECT_EQ(back.mc_nhContract.mi_salary, 45000);
    EXPECT_FLOAT_EQ(back.mf_battingForm, -3.5f);
    EXPECT_EQ(back.mb_homeQualifiedAbroad, 1);
    EXPECT_EQ(back.mc_lastMatchDate.mi_seasonDay, 140);
    EXPECT_EQ(back.mi_awayKind, 501);
    EXPECT_EQ(back.mb_generated, 1);
    EXPECT_EQ(back.mc_stats[0].mi_runs, 1234);
    EXPECT_EQ(back.mc_stats[6].mi_teams[1], 1001);
    EXPECT_DOUBLE_EQ(back.mc_stats[11].md_economyRate, 7.125);
    EXPECT_EQ(back.mi_missedMatches[2], 4);
}

TEST_F(PlayerTest, PlayerImageNamesAreTerminated)
{
    CPlayer p = samplePlayer();
    ByteWriter out;
    writePlayer(out, p);
    std::vector<uint8_t> bytes = out.bytes();
    // A name field filled to its last byte, as a foreign file might hold it.
    for (size_t i = 8; i < 8 + 20; ++i)
        bytes[i] = 'x';
    // The first name takes bytes 8 to 27, after the two 4-byte values for id and current match.
    CPlayer back;
    ByteReader in(bytes);
    readPlayer(in, back);
    ASSERT_TRUE(in.ok());
    // The reader keeps 19 characters and ends the string itself, and the initials that follow
    // still read correctly, so exactly the field's 20 bytes were consumed.
    EXPECT_EQ(strlen(back.ms_firstName), 19u);
    EXPECT_STREQ(back.ms_initials, "D.J.");
}

TEST_F(PlayerTest, ShortPlayerImageFails)
{
    ByteWriter out;
    writePlayer(out, samplePlayer());
    std::vector<uint8_t> bytes = out.bytes();
    // One byte short of a full image: the reader must end in a failed state.
    bytes.resize(kPlayerImageSize - 1);
    CPlayer back;
    ByteReader in(bytes);
    readPlayer(in, back);
    EXPECT_FALSE(in.ok());
}

} // namespace

// The load's floors of the skills, each on both sides of its bound: a skill
// below 3 comes from its base (within 2 of it), then a bowling skill, a
// batting skill below 6 is drawn from 5..14 and an aggression below 35 from
// 35..44; a skill at its bound stays as it is.
TEST_F(PlayerTest, LoadDefaultsSkillFloorsOnBothSidesOfTheirBounds)
{
    setDate(1, 5, 2012);
    struct Case {
        const char* what;
        // A pointer to the member under test lets one loop set and read any skill.
        int32_t CPlayer::*skill;
        int32_t value, base;  // the base of its kind: batting, bowling or aggression
        int32_t lo, hi;       // lo == hi: the value stays
    };
    // The rows show the order of the floors. Bowling skill 2 with base 40 comes from the base, 38
    // to 42, but with base 4 that value still sits below 6 and is drawn again from 5 to 14;
    // aggression 2 with base 20 ends in 35 to 44 the same way. Bowling skill shares the below-6
    // floor of the batting skills, while consistency 3 stays.
    const Case cases[] = {
        {"bowling skill 2, base 40", &CPlayer::mi_bowlSkill, 2, 40, 38, 42},
        {"bowling skill 2, base 4", &CPlayer::mi_bowlSkill, 2, 4, 5, 14},
        {"bowling skill 3", &CPlayer::mi_bowlSkill, 3, 40, 5, 14},
        {"bowling skill 5", &CPlayer::mi_bowlSkill, 5, 40, 5, 14},
        {"bowling skill 6", &CPlayer::mi_bowlSkill, 6, 40, 6, 6},
        {"consistency 2", &CPlayer::mi_consistency, 2, 40, 38, 42},
        {"consistency 3", &CPlayer::mi_consistency, 3, 40, 3, 3},
        {"movement 2", &CPlayer::mi_movement, 2, 50, 48, 52},
        {"back foot 2, base 60", &CPlayer::mi_backFoot, 2, 60, 58, 62},
        {"back foot 2, base 4", &CPlayer::mi_backFoot, 2, 4, 5, 14},
        {"back foot 3", &CPlayer::mi_backFoot, 3, 60, 5, 14},
        {"playing spin 5", &CPlayer::mi_vsSpin, 5, 60, 5, 14},
        {"playing spin 6", &CPlayer::mi_vsSpin, 6, 60, 6, 6},
        {"aggression 2, base 70", &CPlayer::mi_aggression, 2, 70, 68, 72},
        {"aggression 2, base 20", &CPlayer::mi_aggression, 2, 20, 35, 44},
        {"aggression 3", &CPlayer::mi_aggression, 3, 70, 35, 44},
        {"aggression 34", &CPlayer::mi_aggression, 34, 70, 35, 44},
        {"aggression 35", &CPlayer::mi_aggression, 35, 70, 35, 35},
    };
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        // 25 seeds per row; each row starts from a fresh record.
        for (unsigned seed = 1; seed <= 25; ++seed) {
            seedRandom(seed);
            CPlayer p;
            p.mi_birthYear = 1985;
            // Every skill starts at 50, clear of all floors, so only the one under test is
            // changed, and the three bases share the row's base.
            for (int32_t* skill : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offside, &p.mi_onside, &p.mi_vsPace,
                                   &p.mi_vsSpin, &p.mi_bowlSkill, &p.mi_consistency, &p.mi_variation,
                                   &p.mi_movement})
                *skill = 50;
            p.mi_aggression = 50;
            p.mi_baseBatting = p.mi_baseBowling = p.mi_baseAggression = c.base;
            p.*c.skill = c.value;
            p.setLoadDefaults();
            EXPECT_GE(p.*c.skill, c.lo) << c.what;
            EXPECT_LE(p.*c.skill, c.hi) << c.what;
            seen.insert(p.*c.skill);
        }
        // A drawn value is drawn: over 25 loads it takes several values.
        EXPECT_EQ(c.lo == c.hi, seen.size() == 1) << c.what;
    }
}

// An unset batting potential is drawn at the load from the front foot and
// the age: up to 25 front foot + 0..14, 26 to 30 front foot + 0..3, older
// just the front foot; a set one is kept.
TEST_F(PlayerTest, LoadDefaultsBattingPotentialByAge)
{
    setDate(1, 5, 2012);
    // The -2 row shows a negative potential is treated as unset like 0; the age 22 row keeps 77
    // because it is set.
    const struct {
        int32_t age, potential;
        int lo, hi;
    } cases[] = {{25, 0, 50, 64}, {26, 0, 50, 53}, {30, -2, 50, 53}, {31, 0, 50, 50}, {22, 77, 77, 77}};
    for (const auto& c : cases) {
        std::set<int32_t> seen;
        // Over 300 seeds, the checks fix the lowest and highest values and require as many
        // distinct values as the range holds, so no value in between is missing.
        for (unsigned seed = 1; seed <= 300; ++seed) {
            seedRandom(seed);
            CPlayer p;
            // Born 1 January, the player's age on 1 May 2012 is exactly the row's age.
            p.mi_birthDay = 1;
            p.mi_birthMonth = 1;
            p.mi_birthYear = 2012 - c.age;
            for (int32_t* s : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offside, &p.mi_onside, &p.mi_vsPace,
                               &p.mi_vsSpin})
                *s = 50;
            p.mi_aggression = 50;
            p.mi_bowlSkill = p.mi_consistency = p.mi_variation = p.mi_movement = 20;
            p.mi_battingPotential = c.potential;
            p.setLoadDefaults();
            seen.insert(p.mi_battingPotential);
        }
        EXPECT_EQ(c.lo, *seen.begin()) << "age " << c.age;
        EXPECT_EQ(c.hi, *seen.rbegin()) << "age " << c.age;
        EXPECT_EQ(static_cast<size_t>(c.hi - c.lo + 1), seen.size()) << "age " << c.age;
    }
}
