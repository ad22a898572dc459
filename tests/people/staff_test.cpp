/*
 * Tests staff and coach behaviour: ages and rating words, result and spell counting, the
 * job-market order, retirement and regeneration, duty settings and control of sides, the coach's
 * inbox, and the fixed-size save blocks. The fixture points g_cricket at its own game state,
 * empties the staff, coach, team, country and custom-match tables and zeroes g_messageCounter,
 * restoring the pointer and the counter on teardown. Tests that need sides call buildWorld first,
 * and those that need coaches add them after it with addCoaches, since coach posts name ids from
 * that world. Save tests write through ByteWriter, read back through ByteReader and compare sizes
 * against the image-size constants.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/custom_series.h"
#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/country_posts.h"
#include "people/name_lists.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// A small world: a game state, countries 1 and 2 with the 'A' and U19 sides
// of country 1, a senior club 1001 with its 2nd XI 1002 and U19 side 1003,
// another club 1004. Tables start and end empty.
class StaffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both globals the tests change are saved first; TearDown restores them after clearing the
        // tables.
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        clearWorld();
        m_savedCounter = g_messageCounter;
        // Each built message takes the next value of g_messageCounter as its id in mi_aux0, so
        // starting at 0 makes ids count from 1 in every test.
        g_messageCounter = 0;
    }
    void TearDown() override
    {
        clearWorld();
        g_cricket = m_savedGame;
        g_messageCounter = m_savedCounter;
    }

    static void clearWorld()
    {
        db_staff.clear();
        db_coaches.clear();
        db_teams.clear();
        db_countries.clear();
        db_customMatches.clear();
        // g_teamCount mirrors the size of db_teams; addClub keeps it in step.
        g_teamCount = 0;
    }

    void setDate(int day, int month, int year)
    {
        // The date lives in m_game, the state g_cricket points to, which is where ages and posted
        // news read it from.
        m_game.mo_date.mi_day = day;
        m_game.mo_date.mi_month = month;
        m_game.mo_date.mi_year = year;
    }

    static void addCountry(int32_t id, int32_t kind, const char* name)
    {
        CCountry country;
        country.mi_id = id;
        country.mi_kind = kind;
        copyFieldText(country.ms_name, name);
        db_countries.push_back(country);
    }

    static void addClub(int32_t id, int32_t kind, int32_t parent, const char* name)
    {
        CTeam team;
        team.mi_id = id;
        team.mi_kind = kind;
        team.mi_parent = parent;
        copyFieldText(team.ms_name, name);
        db_teams.push_back(team);
        // Kept equal to the table size after each push.
        g_teamCount = static_cast<int32_t>(db_teams.size());
    }

    void buildWorld()
    {
        // Countries land at indices 0 to 3 as 1, 2, 101 and 201, and clubs at team indices 0 to 3
        // as 1001 to 1004; tests reach them through getTeam and db_countries by these indices.
        // Clubs 1002 and 1003 name 1001 as parent; 1001 and 1004 have none.
        addCountry(1, COUNTRY_KIND_SENIOR, "Averland");
        addCountry(2, COUNTRY_KIND_SENIOR, "Brennia");
        addCountry(101, COUNTRY_KIND_A, "Averland 'A'");
        addCountry(201, COUNTRY_KIND_U19, "Averland U19");
        addClub(1001, TEAM_KIND_SENIOR, -1, "Ashford");
        addClub(1002, TEAM_KIND_SECOND_XI, 1001, "Ashford 2nd XI");
        addClub(1003, TEAM_KIND_U19, 1001, "Ashford U19");
        addClub(1004, TEAM_KIND_SENIOR, -1, "Belmouth");
    }

    // Coach 0 runs club 1001, coach 1 runs country 1.
    void addCoaches()
    {
        // Tests pass coaches by table index: index 0 has mi_id 1 and index 1 has mi_id 2.
        CCoach clubCoach;
        clubCoach.mi_id = 1;
        clubCoach.mi_club = 1001;
        db_coaches.push_back(clubCoach);
        CCoach countryCoach;
        countryCoach.mi_id = 2;
        countryCoach.mi_countryPost = 1;
        db_coaches.push_back(countryCoach);
    }

    static CNewsItem makeItem(int32_t kind, int day, int month, int year, int entries = 0)
    {
        CNewsItem item;
        item.initUndated();
        item.mi_kind = kind;
        item.mi_bodyKind = kind;
        // The date set here is what buildDayMessage matches against its arguments.
        item.mi_day = day;
        item.mi_month = month;
        item.mi_year = year;
        // Side 1001 and number 77 are copied into each message built from the item, which the
        // inbox tests check.
        item.mi_side1 = 1001;
        item.mi_number1 = 77;
        for (int i = 0; i < entries; ++i)
            item.addEntry(NEWS_ENTRY_PLAYER, 100 + i);
        return item;
    }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
    int32_t m_savedCounter = 0;
};

// ---------------------------------------------------------------------------
// Ages and words

TEST_F(StaffTest, AgeTurnsOnTheBirthday)
{
    CStaff staff;
    // Born 10 June 1960: the age turns from 49 to 50 on 10 June 2010 and not a day earlier; in May
    // it is 49 and in July 50, so month and day both count.
    staff.mi_birthDay = 10;
    staff.mi_birthMonth = 6;
    staff.mi_birthYear = 1960;
    setDate(9, 6, 2010);
    EXPECT_EQ(49, staff.getAge());
    setDate(10, 6, 2010);
    EXPECT_EQ(50, staff.getAge());
    setDate(1, 5, 2010);
    EXPECT_EQ(49, staff.getAge());
    setDate(1, 7, 2010);
    EXPECT_EQ(50, staff.getAge());
}

TEST_F(StaffTest, SkillAndReputationWordsAtTheBandEdges)
{
    // Bands have inclusive lower edges: 88 and up World Class, 75 Great, 60 Good, 40 Mediocre, 20
    // Poor, below that Bad. The two words differ only above 100, where skill reads Bad and
    // reputation stays World Class.
    struct Case {
        float value;
        const char* skill;
        const char* reputation;
    };
    const Case cases[] = {
        {100.5f, "Bad", "World Class"},
        {100.0f, "World Class", "World Class"},
        {88.0f, "World Class", "World Class"},
        {87.99f, "Great", "Great"},
        {75.0f, "Great", "Great"},
        {74.99f, "Good", "Good"},
        {60.0f, "Good", "Good"},
        {59.99f, "Mediocre", "Mediocre"},
        {40.0f, "Mediocre", "Mediocre"},
        {39.99f, "Poor", "Poor"},
        {20.0f, "Poor", "Poor"},
        {19.9f, "Bad", "Bad"},
        {0.0f, "Bad", "Bad"},
        {-3.0f, "Bad", "Bad"},
    };
    for (const Case& c : cases) {
        CStaff staff;
        staff.mf_skill = c.value;
        staff.mf_reputation = c.value;
        EXPECT_STREQ(c.skill, staff.getSkillWord()) << c.value;
        EXPECT_STREQ(c.reputation, staff.getReputationWord()) << c.value;
    }
}

TEST_F(StaffTest, ConstructionAndClearingKeepTheFurtherCounters)
{
    CStaff staff;
    // Defaults: no club and no country post both read -1, and a plain CStaff is not a career
    // coach.
    EXPECT_EQ(0, staff.mi_id);
    EXPECT_EQ(-1, staff.mi_club);
    EXPECT_EQ(-1, staff.mi_countryPost);
    EXPECT_EQ(0, staff.mb_careerCoach);
    EXPECT_TRUE(staff.mc_jobHistory.empty());

    CCoachRecord record;
    // Every counter of every group is first set to 9, so those clearCareer keeps can be told from
    // those it zeroes.
    for (auto& group : record.mi_results) {
        for (int32_t& counter : group)
            counter = 9;
    }
    record.mi_longestSpell = 5;
    record.mi_shortestSide = 7;
    CStaff::clearCareer(record);
    for (int g = 0; g < kCoachRecordGroups; ++g) {
        for (int c = 0; c < kCoachRecordCounters; ++c) {
            // clearCareer zeroes all counters except columns 10 and 11 of groups 0 and 1, and also
            // resets the longest spell and the shortest side.
            const bool kept = g < 2 && (c == 10 || c == 11);
            EXPECT_EQ(kept ? 9 : 0, record.mi_results[g][c]) << g << "," << c;
        }
    }
    EXPECT_EQ(0, record.mi_longestSpell);
    EXPECT_EQ(0, record.mi_shortestSide);
}

// ---------------------------------------------------------------------------
// Results, spells and the job market

TEST_F(StaffTest, ResultsCountByFormatGroupAndMoveRatingsOutsideYouthMatches)
{
    CStaff staff;
    staff.mf_reputation = 50.0f;
    staff.mf_skill = 60.0f;
    // Gives the staff member a current post; the per-post counts are read from
    // mc_jobHistory.back().
    staff.mc_jobHistory.emplace_back();

    // recordResult(type, result): type 9 counts in group 2, and the win adds one to played and won
    // in both the career and the current post while leaving both ratings as they are.
    staff.recordResult(9, 1); // youth twenty-over win
    EXPECT_EQ(1, staff.mc_career.mi_results[2][COACH_PLAYED]);
    EXPECT_EQ(1, staff.mc_career.mi_results[2][COACH_WON]);
    EXPECT_EQ(1, staff.mc_jobHistory.back().mc_results.mi_results[2][COACH_WON]);
    EXPECT_FLOAT_EQ(50.0f, staff.mf_reputation);
    EXPECT_FLOAT_EQ(60.0f, staff.mf_skill);

    // Nor do the other youth and friendly types, won or lost.
    CStaff youth = staff;
    for (int32_t type : {5, 6}) {
        youth.recordResult(type, 1);
        youth.recordResult(type, 2);
    }
    EXPECT_FLOAT_EQ(50.0f, youth.mf_reputation);
    EXPECT_FLOAT_EQ(60.0f, youth.mf_skill);

    // A type 1 win raises reputation by 1 per cent and skill by half that: 50 becomes 50.5 and 60
    // becomes 60.3.
    staff.recordResult(1, 1); // Test win
    EXPECT_EQ(1, staff.mc_career.mi_results[0][COACH_WON]);
    EXPECT_FLOAT_EQ(50.0f * 1.01f, staff.mf_reputation);
    EXPECT_FLOAT_EQ(60.0f * 1.005f, staff.mf_skill);

    staff.mf_reputation = 50.0f;
    staff.mf_skill = 60.0f;
    // A type 4 loss is the mirror image: 50 becomes 49.5 and 60 becomes 59.7.
    staff.recordResult(4, 2); // one-day loss
    EXPECT_EQ(1, staff.mc_career.mi_results[1][COACH_LOST]);
    EXPECT_FLOAT_EQ(50.0f * 0.99f, staff.mf_reputation);
    EXPECT_FLOAT_EQ(60.0f * 0.995f, staff.mf_skill);

    // A tie in a multi-day match, a draw in a one-day one: each counts in its
    // own column only.
    staff.recordResult(3, 3);
    staff.recordResult(6, 4);
    staff.recordResult(8, 7);
    EXPECT_EQ(1, staff.mc_career.mi_results[0][COACH_TIED]);
    EXPECT_EQ(0, staff.mc_career.mi_results[0][COACH_DRAWN]);
    EXPECT_EQ(1, staff.mc_career.mi_results[1][COACH_DRAWN]);
    EXPECT_EQ(0, staff.mc_career.mi_results[1][COACH_TIED]);
    EXPECT_EQ(1, staff.mc_jobHistory.back().mc_results.mi_results[1][COACH_DRAWN]);
    EXPECT_EQ(1, staff.mc_career.mi_results[2][COACH_NO_RESULT]);
    // Group 0 has played two, the Test win and the type 3 tie; group 1 has two, the loss and the
    // type 6 draw.
    EXPECT_EQ(2, staff.mc_career.mi_results[0][COACH_PLAYED]);
    EXPECT_EQ(2, staff.mc_career.mi_results[1][COACH_PLAYED]);
    EXPECT_EQ(2, staff.mc_jobHistory.back().mc_results.mi_results[0][COACH_PLAYED]);

    // Types 0 and 10 fall in no group, so a whole-array comparison shows that neither counts
    // anything.
    CCoachRecord before = staff.mc_career;
    staff.recordResult(0, 1);
    staff.recordResult(10, 2);
    EXPECT_EQ(0, memcmp(before.mi_results, staff.mc_career.mi_results, sizeof(before.mi_results)));
}

// A coach on his second post: his results go to the post he holds (the last
// job record) and to his career, and the post he left keeps its own.
TEST_F(StaffTest, AResultCountsInTheCurrentPostNotAnEarlierOne)
{
    CStaff staff;
    staff.mc_jobHistory.resize(2);
    // The earlier post already holds 5 played and 3 won in group 2, which must survive untouched.
    CStaffJob& left = staff.mc_jobHistory[0];
    left.mi_side = 1001;
    left.mc_results.mi_results[2][COACH_PLAYED] = 5;
    left.mc_results.mi_results[2][COACH_WON] = 3;
    staff.mc_jobHistory[1].mi_side = 1002;

    staff.recordResult(8, 1); // a twenty-over win
    staff.recordResult(8, 2); // and a loss
    const CCoachRecord& held = staff.mc_jobHistory[1].mc_results;
    EXPECT_EQ(2, held.mi_results[2][COACH_PLAYED]);
    EXPECT_EQ(1, held.mi_results[2][COACH_WON]);
    EXPECT_EQ(1, held.mi_results[2][COACH_LOST]);
    const CCoachRecord& before = staff.mc_jobHistory[0].mc_results;
    EXPECT_EQ(5, before.mi_results[2][COACH_PLAYED]);
    EXPECT_EQ(3, before.mi_results[2][COACH_WON]);
    EXPECT_EQ(0, before.mi_results[2][COACH_LOST]);
    // The career sees only the two new results, not the earlier post's counts.
    EXPECT_EQ(2, staff.mc_career.mi_results[2][COACH_PLAYED]);
}

TEST_F(StaffTest, DaysInPostCountTheLongestSpellAndIdleDaysCostReputation)
{
    CStaff staff;
    // The longest spell and its side change only when the current spell passes the longest: after
    // 2 days the spell equals the longest of 2 and the side is still 1004; the third day makes it
    // 3 at 1001.
    staff.mi_club = 1001;
    staff.mc_career.mi_longestSpell = 2;
    staff.mc_career.mi_longestSide = 1004;
    staff.countDayInPost();
    staff.countDayInPost();
    EXPECT_EQ(2, staff.mc_career.mi_currentSpell);
    EXPECT_EQ(1004, staff.mc_career.mi_longestSide);
    staff.countDayInPost();
    EXPECT_EQ(3, staff.mc_career.mi_longestSpell);
    EXPECT_EQ(1001, staff.mc_career.mi_longestSide);
    // A running spell is never the shortest.
    EXPECT_EQ(0, staff.mc_career.mi_shortestSide);

    // A country post names the country, even beside a club still held.
    staff.mi_countryPost = 2;
    staff.countDayInPost();
    EXPECT_EQ(2, staff.mc_career.mi_longestSide);

    CStaff idle;
    idle.mi_club = 0;
    idle.mi_countryPost = -1;
    idle.mf_reputation = 50.0f;
    idle.countDayInPost();
    // An idle coach loses a thousandth of his reputation each day: 50 becomes 49.95, and at 0 it
    // stays 0.
    EXPECT_FLOAT_EQ(50.0f - 50.0f / 1000.0f, idle.mf_reputation);
    EXPECT_EQ(0, idle.mc_career.mi_currentSpell);
    idle.mf_reputation = 0.0f;
    idle.countDayInPost();
    EXPECT_FLOAT_EQ(0.0f, idle.mf_reputation);
}

TEST_F(StaffTest, LeavingPostsRecordsTheShortestCompletedSpell)
{
    buildWorld();
    CStaff staff;
    staff.mi_id = 4;
    staff.mi_employed = 1;

    // First spell, 30 days at 1001: both the longest and the shortest.
    staff.mi_club = 1001;
    // Team index 0 is club 1001; its coach field names staff id 4 so that vacating can clear it.
    getTeam(0).mi_coach = 4;
    for (int d = 0; d < 30; ++d)
        staff.countDayInPost();
    // vacateClubJob ends the spell: it updates the longest and shortest, zeroes the spell, club
    // and employed flag, and on the club clears the coach and job security and adds a job record
    // of kind 2 naming staff 4.
    staff.vacateClubJob();
    EXPECT_EQ(30, staff.mc_career.mi_longestSpell);
    EXPECT_EQ(30, staff.mc_career.mi_shortestSpell);
    EXPECT_EQ(1001, staff.mc_career.mi_shortestSide);
    EXPECT_EQ(0, staff.mi_club);
    EXPECT_EQ(0, staff.mi_employed);
    EXPECT_EQ(0, staff.mc_career.mi_currentSpell);
    EXPECT_EQ(-1, getTeam(0).mi_coach);
    EXPECT_FLOAT_EQ(0.0f, getTeam(0).mf_jobSecurity);
    ASSERT_EQ(1u, getTeam(0).mc_jobs.size());
    EXPECT_EQ(2, getTeam(0).mc_jobs[0].mi_kind);
    EXPECT_EQ(4, getTeam(0).mc_jobs[0].mi_staff);

    // A shorter spell at 1004 becomes the shortest; a longer one would not.
    staff.mi_club = 1004;
    for (int d = 0; d < 10; ++d)
        staff.countDayInPost();
    staff.vacateClubJob();
    EXPECT_EQ(10, staff.mc_career.mi_shortestSpell);
    EXPECT_EQ(1004, staff.mc_career.mi_shortestSide);
    EXPECT_EQ(30, staff.mc_career.mi_longestSpell);
    staff.mi_club = 1001;
    for (int d = 0; d < 20; ++d)
        staff.countDayInPost();
    // A 20-day spell is longer than the shortest of 10, so the shortest and its side stay.
    staff.vacateClubJob();
    EXPECT_EQ(10, staff.mc_career.mi_shortestSpell);
    EXPECT_EQ(1004, staff.mc_career.mi_shortestSide);
}

TEST_F(StaffTest, JobMarketRanksNewAppointmentsBelowFreeCandidates)
{
    CStaff freeAgent;
    freeAgent.mi_club = 0;
    freeAgent.mi_countryPost = 0;
    freeAgent.mf_skill = 10.0f;
    freeAgent.mf_reputation = 10.0f;

    CStaff justAppointed = freeAgent;
    justAppointed.mi_club = 1001;
    justAppointed.mf_skill = 90.0f;
    justAppointed.mf_reputation = 90.0f;
    justAppointed.mc_career.mi_currentSpell = 8;
    // compareStaffForJobMarket(a, b) is true when a ranks ahead of b: a coach 8 days into a post
    // ranks behind a free one with far lower skill and reputation.
    EXPECT_TRUE(compareStaffForJobMarket(freeAgent, justAppointed));
    EXPECT_FALSE(compareStaffForJobMarket(justAppointed, freeAgent));

    // 50 days in post: half his value, equal to a free candidate of half.
    CStaff settling = freeAgent;
    settling.mi_countryPost = 2;
    settling.mf_skill = 40.0f;
    settling.mf_reputation = 50.0f;
    settling.mc_career.mi_currentSpell = 50;
    CStaff half = freeAgent;
    half.mf_skill = 20.0f;
    half.mf_reputation = 50.0f;
    // At 50 days both orders return false, so the coach in post with skill 40 ties with a free
    // candidate of skill 20 and equal reputation.
    EXPECT_FALSE(compareStaffForJobMarket(settling, half));
    EXPECT_FALSE(compareStaffForJobMarket(half, settling));
    settling.mc_career.mi_currentSpell = 100;
    // At 100 days the coach in post ranks ahead of the same candidate.
    EXPECT_TRUE(compareStaffForJobMarket(settling, half));
}

TEST_F(StaffTest, OldStaffRetireByAgeChanceAndAreRegenerated)
{
    buildWorld();
    // On 1 April 2012, with births on 1 January, the ages are 62, 70, 59 and 80; the chances by
    // age are 60, 80 and 0 per cent.
    setDate(1, 4, 2012);
    // Ages 62, 70, 59 and a career coach of 80.
    const int birthYears[] = {1950, 1942, 1953, 1932};
    for (int i = 0; i < 4; ++i) {
        CStaff staff;
        staff.mi_id = i + 1;
        staff.mi_birthDay = 1;
        staff.mi_birthMonth = 1;
        staff.mi_birthYear = birthYears[i];
        staff.mi_nationality = 1;
        staff.mf_reputation = 99.0f;
        staff.mf_skill = 99.0f;
        staff.mc_jobHistory.emplace_back();
        staff.mc_achievements.push_back(CStaffAchievement{1, 2002, 1, CDate()});
        db_staff.push_back(staff);
    }
    // Staff 3 is a career coach, whom retirement skips, and staff 1, id 2, coaches the country at
    // index 1.
    db_staff[3].mb_careerCoach = 1;
    db_staff[1].mi_countryPost = 2;
    db_staff[1].mi_employed = 1;
    getCountry(1).mi_coach = 2;

    const int chances[] = {60, 80, 0};
    // With both name counts empty no names are drawn, which keeps the replayed draws in step with
    // those of retireOldStaff.
    g_firstNameCount.clear();
    g_surnameCount.clear();
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // The draws the rule makes: one per staff member who is not a career
        // coach, in table order, and three more for each one regenerated
        // (birth year, reputation, skill; no name list, no name draw).
        seedRandom(seed);
        // A randomDraw(100) below the chance means retirement; replaying the same draws in the
        // same order tells the test in advance who goes.
        int draws[3];
        for (int i = 0; i < 3; ++i) {
            draws[i] = randomDraw(100);
            if (draws[i] < chances[i]) {
                for (int k = 0; k < 3; ++k)
                    randomDraw(100);
            }
        }
        // Retirement rewrites the table and the country's coach, so both are put back before the
        // next seed.
        std::vector<CStaff> saved = db_staff;
        seedRandom(seed);
        retireOldStaff();
        for (int i = 0; i < 3; ++i) {
            const bool retired = draws[i] < chances[i];
            EXPECT_EQ(retired, db_staff[i].mc_jobHistory.empty()) << "seed " << seed << " staff " << i;
            if (retired) {
                // A regenerated member is born 1963 to 1977, ages 35 to 49 in 2012, with
                // reputation in [30, 70) and skill in [50, 80); he keeps his id, nationality,
                // achievements and birth month while his job history is emptied.
                EXPECT_GE(db_staff[i].mi_birthYear, 1963);
                EXPECT_LE(db_staff[i].mi_birthYear, 1977);
                EXPECT_GE(db_staff[i].mf_reputation, 30.0f);
                EXPECT_LT(db_staff[i].mf_reputation, 70.0f);
                EXPECT_GE(db_staff[i].mf_skill, 50.0f);
                EXPECT_LT(db_staff[i].mf_skill, 80.0f);
                EXPECT_EQ(i + 1, db_staff[i].mi_id);
                EXPECT_EQ(1, db_staff[i].mi_nationality);
                EXPECT_EQ(1u, db_staff[i].mc_achievements.size());
                EXPECT_EQ(1, db_staff[i].mi_birthMonth);
                // The retiring country coach leaves his post and the country's coach field is
                // cleared.
                if (i == 1) {
                    EXPECT_EQ(0, db_staff[1].mi_countryPost);
                    EXPECT_EQ(-1, getCountry(1).mi_coach);
                }
            }
        }
        // The career coach keeps his birth year under every seed.
        EXPECT_EQ(1932, db_staff[3].mi_birthYear);
        db_staff = saved;
        getCountry(1).mi_coach = 2;
    }
}

TEST_F(StaffTest, AchievementTextsAndSideNames)
{
    buildWorld();
    // Code 2002 reads as a Test series win over country 2 and 3001 as an ODI series win over
    // country 1.
    CStaffAchievement test{1, 2002, 1, CDate()};
    EXPECT_STREQ("Test series win over Brennia", test.getText());
    CStaffAchievement odi{1, 3001, 1, CDate()};
    EXPECT_STREQ("ODI series win over Averland", odi.getText());
    // Clubs and countries share one id space for names: 1003 gives the U19 club and 2 the country,
    // while 0 and -1 give "-".
    EXPECT_STREQ("Ashford U19", getTeamOrCountryName(1003));
    EXPECT_STREQ("Brennia", getTeamOrCountryNameForProfile(2));
    EXPECT_STREQ("-", getTeamOrCountryName(0));
    EXPECT_STREQ("-", getTeamOrCountryName(-1));
}

// ---------------------------------------------------------------------------
// Duties and control of sides

TEST_F(StaffTest, DutySettingsBySideKind)
{
    buildWorld();
    CCoach coach;
    // A default CCoach is a career coach with last flags 1, 0 and 1.
    EXPECT_EQ(1, coach.mb_careerCoach);
    EXPECT_EQ(1, coach.mb_lastFlags[0]);
    EXPECT_EQ(0, coach.mb_lastFlags[1]);
    EXPECT_EQ(1, coach.mb_lastFlags[2]);
    // Entry [1][0][2] is the one duty 2 of senior club 1001 reads, as the cases below show.
    coach.mi_dutySettings[1][0][2] = DUTY_SHARED;

    struct Case {
        int32_t duty;
        int32_t side;
        int expected;
    };
    // getDutySetting(duty, side) returns the stored setting, or -1 for a duty such as 6 or -1 and
    // for ids that are no side, 1999 and 77. Second-XI, U19 club and 'A' and U19 country sides
    // start at 2, senior sides at 0 except the entry changed above.
    const Case cases[] = {
        {0, 1001, 0}, {2, 1001, 1}, {5, 1002, 2}, {0, 1003, 2}, {0, 1, 0}, {3, 101, 2}, {4, 201, 2},
        {6, 1001, -1}, {-1, 1001, -1}, {0, 1999, -1}, {0, 77, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, coach.getDutySetting(c.duty, c.side)) << c.duty << " " << c.side;

    // delegateDuty(0, 1) sets the entry all senior countries share, so country 2 reads 2 too,
    // while the club entry is untouched.
    coach.delegateDuty(0, 1);
    EXPECT_EQ(2, coach.getDutySetting(0, 1));
    EXPECT_EQ(2, coach.getDutySetting(0, 2)); // one entry for every senior international side
    EXPECT_EQ(0, coach.getDutySetting(0, 1001));
    // Duties out of range are ignored: the club setting stays 0.
    coach.delegateDuty(6, 1001);
    coach.delegateDuty(-1, 1001);
    EXPECT_EQ(0, coach.getDutySetting(0, 1001));

    // db_teams[3] is club 1004.
    db_teams[3].mi_kind = 7; // a club of an unknown kind
    EXPECT_EQ(-1, coach.getDutySetting(0, 1004));
    // International sides of a kind outside senior to U19, either side.
    for (const int32_t kind : {COUNTRY_KIND_SENIOR - 1, COUNTRY_KIND_U19 + 1}) {
        // db_countries[1] is country 2; with its kind out of range it reads -1, and delegating
        // duty 1 to it changes nothing, as the check after the loop shows.
        db_countries[1].mi_kind = kind;
        EXPECT_EQ(-1, coach.getDutySetting(0, 2)) << kind;
        coach.delegateDuty(1, 2);
    }
    db_countries[1].mi_kind = COUNTRY_KIND_SENIOR;
    EXPECT_EQ(0, coach.getDutySetting(1, 2)) << "a side of no kind delegates nothing";

    // 1000 is the first club id.
    addClub(1000, TEAM_KIND_SENIOR, -1, "Carrow");
    // Id 1000 reads the same senior-club entry as 1001, changed above to 1.
    EXPECT_EQ(1, coach.getDutySetting(2, 1000));
}

TEST_F(StaffTest, AffiliateSidesAreRunByTheSeniorSidesCoach)
{
    buildWorld();
    addCoaches();
    // Control follows the coach's post: coach 0 runs club 1001 and, through their parent, 1002 and
    // 1003, but not 1004; coach 1 runs country 1 and its 'A' and U19 sides, but not country 2 or
    // any club.
    EXPECT_TRUE(isTeamControlledByCoach(1001, 0));
    EXPECT_TRUE(isTeamControlledByCoach(1002, 0));
    EXPECT_TRUE(isTeamControlledByCoach(1003, 0));
    EXPECT_FALSE(isTeamControlledByCoach(1004, 0));
    EXPECT_TRUE(isTeamControlledByCoach(101, 1));
    EXPECT_TRUE(isTeamControlledByCoach(201, 1));
    EXPECT_FALSE(isTeamControlledByCoach(2, 1));
    EXPECT_FALSE(isTeamControlledByCoach(1001, 1));
    // No coach, no side, or an empty side id.
    EXPECT_FALSE(isTeamControlledByCoach(1001, 2));
    EXPECT_FALSE(isTeamControlledByCoach(1001, -1));
    EXPECT_FALSE(isTeamControlledByCoach(1999, 0));
    EXPECT_FALSE(isTeamControlledByCoach(0, 1));
    EXPECT_FALSE(isTeamControlledByCoach(-1, 1));
    // isTeamControlledByAnyCoach asks the same question of every coach in the table.
    EXPECT_TRUE(isTeamControlledByAnyCoach(201));
    EXPECT_FALSE(isTeamControlledByAnyCoach(2));
    // 1000 is the first club id.
    addClub(1000, TEAM_KIND_SENIOR, -1, "Carrow");
    db_coaches[0].mi_club = 1000;
    EXPECT_TRUE(isTeamControlledByCoach(1000, 0));
    EXPECT_FALSE(isTeamControlledByCoach(1000, 1));
}

TEST_F(StaffTest, CustomSeriesDecidesControlFromItsFirstMatch)
{
    buildWorld();
    addCoaches();
    // In custom-series mode control ignores the coach index and reads the user flags of the first
    // custom match, so with an empty list nothing is controlled.
    m_game.mi_gameMode = kGameModeCustomSeries;
    EXPECT_FALSE(isTeamControlledByCoach(1001, 0)); // no match in the list
    CCustomMatch match;
    match.mi_side1 = 1;
    match.mi_side2 = 2;
    match.mb_userSide1 = 0;
    match.mb_userSide2 = 1;
    db_customMatches.push_back(match);
    // Coach indices 5 and 7 do not exist, yet the match's flags still decide.
    EXPECT_FALSE(isTeamControlledByCoach(1, 5));
    EXPECT_TRUE(isTeamControlledByCoach(2, 5));
    EXPECT_FALSE(isTeamControlledByCoach(1001, 0));
    db_customMatches[0].mb_userSide1 = 1;
    EXPECT_TRUE(isTeamControlledByCoach(1, 7));
}

TEST_F(StaffTest, DutyHandlingAndTheUsersDutyState)
{
    buildWorld();
    // With no coaches no duty is handled, and the user's state for club 1001 is 2.
    EXPECT_FALSE(isDutyHandledByCoach(1001, 0)); // no coaches at all
    EXPECT_EQ(2, getUserDutyState(0, 1001));
    addCoaches();
    // Entry [1][0][d] is duty d of club 1001: duty 0 stays at its default, duty 1 becomes shared
    // and duty 2 delegated.
    db_coaches[0].mi_dutySettings[1][0][1] = DUTY_SHARED;
    db_coaches[0].mi_dutySettings[1][0][2] = DUTY_DELEGATED;

    struct Case {
        int32_t side;
        int32_t duty;
        bool handled;
        bool shared;
        int userState;
    };
    const Case cases[] = {
        {1001, 0, true, true, 7},
        {1001, 1, false, true, 8},
        {1001, 2, false, false, 8},
        {1003, 0, false, false, 8},  // U19 duties start delegated
        {1001, -1, false, false, 7}, // control alone
        {1001, -2, false, false, 8},
        {1001, 6, false, false, 8},  // no such setting
        {1004, 0, false, false, 2},
        {1, 0, true, true, 7},       // run by coach 1; the state reads coach 0's setting
    };
    // An untouched setting counts as handled and shared, DUTY_SHARED as shared only and
    // DUTY_DELEGATED as neither; the user state reads 7 for the first, 8 for the others and 2 for
    // a side no coach controls.
    for (const Case& c : cases) {
        EXPECT_EQ(c.handled, isDutyHandledByCoach(c.side, c.duty)) << c.side << " " << c.duty;
        EXPECT_EQ(c.shared, isDutySharedWithCoach(c.side, c.duty)) << c.side << " " << c.duty;
        EXPECT_EQ(c.userState, getUserDutyState(c.duty, c.side)) << c.side << " " << c.duty;
    }
}

// ---------------------------------------------------------------------------
// Inbox

TEST_F(StaffTest, DayMessagesAreBuiltFromThatDaysItems)
{
    CCoach coach;
    // Items dated 5 April 2012 become messages; the ones of 6 April and 5 May stay in mc_news.
    coach.mc_news.push_back(makeItem(4, 5, 4, 2012));
    coach.mc_news.push_back(makeItem(4005, 6, 4, 2012));
    coach.mc_news.push_back(makeItem(6008, 5, 4, 2012, 7));
    coach.mc_news.push_back(makeItem(11, 5, 4, 2012, 5));
    coach.mc_news.push_back(makeItem(9201, 5, 5, 2012));
    // The first item's own aux value is replaced by the message id.
    coach.mc_news[0].mi_aux0 = 999;
    // The counter stands at 40, so the three messages take ids 41 to 43.
    g_messageCounter = 40;

    coach.buildDayMessage(5, 4, 2012);

    ASSERT_EQ(2u, coach.mc_news.size());
    EXPECT_EQ(4005, coach.mc_news[0].mi_kind);
    EXPECT_EQ(9201, coach.mc_news[1].mi_kind);
    ASSERT_EQ(3u, coach.mc_messages.size());
    EXPECT_EQ(43, g_messageCounter);
    // The two awaiting an answer come last, where the news screen's list
    // starts.
    EXPECT_EQ(4, coach.mc_messages[0].mi_kind);
    EXPECT_EQ(1, coach.mc_messages[1].mb_needsAnswer);
    EXPECT_EQ(1, coach.mc_messages[2].mb_needsAnswer);
    for (const CCoachMessage& m : coach.mc_messages) {
        EXPECT_EQ(5, m.mi_day);
        EXPECT_EQ(1001, m.mi_side1);
        EXPECT_EQ(77, m.mi_number1);
        EXPECT_GE(m.mi_aux0, 41);
        EXPECT_LE(m.mi_aux0, 43);
        if (m.mi_kind == 6008) {
            EXPECT_EQ(4u, m.mv_entries.size()); // seven tags cut to four
            EXPECT_EQ(1, m.mb_firstAnswer);
            EXPECT_EQ(0, m.mb_secondAnswer);
        } else if (m.mi_kind == 11) {
            EXPECT_EQ(5u, m.mv_entries.size());
            EXPECT_EQ(1, m.mb_firstAnswer);
            EXPECT_EQ(1, m.mb_secondAnswer);
        } else {
            EXPECT_EQ(41, m.mi_aux0); // the item's own slot gives way to the id
            EXPECT_EQ(0, m.mb_needsAnswer);
            EXPECT_EQ(0, m.mb_firstAnswer);
        }
        EXPECT_EQ(0, m.mb_read);
        EXPECT_EQ(0, m.mb_answered);
    }
}

TEST_F(StaffTest, AnswerFlagsByKind)
{
    struct Case {
        int32_t kind;
        int needs;
        int first;
        int second;
    };
    // Kinds whose messages await an answer with both answers offered, 6008 with the first only,
    // and kinds such as 6002, 6009, 60070 and 12 that await none; every item carries six entries
    // and its message keeps four.
    const Case cases[] = {
        {6003, 1, 1, 1},  {6004, 1, 1, 1},  {6005, 1, 1, 1},   {6006, 1, 1, 1},   {6007, 1, 1, 1},
        {60039, 1, 1, 1}, {60041, 1, 1, 1}, {60049, 1, 1, 1},  {60059, 1, 1, 1},  {60061, 1, 1, 1},
        {60069, 1, 1, 1}, {600419, 1, 1, 1}, {600619, 1, 1, 1}, {6008, 1, 1, 0},  {11, 1, 1, 1},
        {25, 1, 1, 1},    {7015, 1, 1, 1},  {9600, 1, 1, 1},   {6002, 0, 0, 0},   {6009, 0, 0, 0},
        {60070, 0, 0, 0}, {12, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CCoach coach;
        coach.mc_news.push_back(makeItem(c.kind, 1, 6, 2012, 6));
        coach.buildDayMessage(1, 6, 2012);
        ASSERT_EQ(1u, coach.mc_messages.size());
        const CCoachMessage& m = coach.mc_messages[0];
        EXPECT_EQ(c.needs, m.mb_needsAnswer) << c.kind;
        EXPECT_EQ(c.first, m.mb_firstAnswer) << c.kind;
        EXPECT_EQ(c.second, m.mb_secondAnswer) << c.kind;
        EXPECT_EQ(4u, m.mv_entries.size()) << c.kind;
    }
}

TEST_F(StaffTest, InboxHoldsAtMostFiftyAndDropsTheOldest)
{
    CCoach coach;
    // 50 messages over ten days, some awaiting an answer.
    for (int i = 0; i < 50; ++i) {
        // i / 5 gives five messages a day on days 1 to 10; i % 7 == 0 makes messages 1, 8, 15 and
        // so on of kind 6008, which await an answer.
        coach.mc_news.push_back(makeItem(i % 7 == 0 ? 6008 : 4, 1 + i / 5, 7, 2012));
        coach.buildDayMessage(1 + i / 5, 7, 2012);
    }
    ASSERT_EQ(50u, coach.mc_messages.size());
    // The oldest message (the first built) awaits an answer; the 51st
    // message pushes it out.
    coach.mc_news.push_back(makeItem(4, 20, 7, 2012));
    // The 51st message, id 51, pushes out id 1, the oldest, even though it awaits an answer,
    // leaving 2 as the lowest id.
    coach.buildDayMessage(20, 7, 2012);
    ASSERT_EQ(50u, coach.mc_messages.size());
    int32_t lowest = 1000;
    bool newest = false;
    for (const CCoachMessage& m : coach.mc_messages) {
        lowest = std::min(lowest, m.mi_aux0);
        newest = newest || m.mi_aux0 == 51;
    }
    EXPECT_EQ(2, lowest);
    EXPECT_TRUE(newest);

    // Sixty items of one day: the inbox ends with the newest fifty.
    for (int i = 0; i < 60; ++i)
        coach.mc_news.push_back(makeItem(4, 21, 7, 2012));
    // Sixty more take ids 52 to 111; only the newest fifty, 62 to 111, all of day 21, are kept,
    // and every item of the day leaves mc_news.
    coach.buildDayMessage(21, 7, 2012);
    ASSERT_EQ(50u, coach.mc_messages.size());
    for (const CCoachMessage& m : coach.mc_messages) {
        EXPECT_GT(m.mi_aux0, 61);
        EXPECT_EQ(21, m.mi_day);
    }
    EXPECT_TRUE(coach.mc_news.empty());
}

// A full inbox drops its oldest message by date, not by the day of the month
// alone: across a month's end and a year's end, the message of the earlier
// month goes, though its day number is the higher.
TEST_F(StaffTest, AFullInboxDropsTheMessageOfTheEarlierMonth)
{
    struct Case {
        int32_t oldDay, oldMonth, oldYear;
        int32_t newDay, newMonth, newYear;
    };
    // In each case the earlier message has day 28 and the later ones day 3, so comparing days
    // alone would drop a later message.
    const Case cases[] = {{28, 8, 2012, 3, 9, 2012}, {28, 12, 2011, 3, 1, 2012}};
    for (const Case& c : cases) {
        CCoach coach;
        g_messageCounter = 0;
        // One message of the earlier month, then 49 of the later one.
        coach.mc_news.push_back(makeItem(4, c.oldDay, c.oldMonth, c.oldYear));
        coach.buildDayMessage(c.oldDay, c.oldMonth, c.oldYear);
        for (int i = 0; i < 49; ++i)
            coach.mc_news.push_back(makeItem(4, c.newDay, c.newMonth, c.newYear));
        coach.buildDayMessage(c.newDay, c.newMonth, c.newYear);
        ASSERT_EQ(50u, coach.mc_messages.size());
        coach.mc_news.push_back(makeItem(4, c.newDay + 1, c.newMonth, c.newYear));
        coach.buildDayMessage(c.newDay + 1, c.newMonth, c.newYear);
        ASSERT_EQ(50u, coach.mc_messages.size());
        for (const CCoachMessage& m : coach.mc_messages)
            EXPECT_EQ(c.newMonth, m.mi_month) << "dropped a message of " << c.newMonth << "/" << c.newYear;
    }
}

TEST_F(StaffTest, NewsReachesEachListedCoachOnce)
{
    buildWorld();
    addCoaches();
    // A third coach, index 2, with default fields.
    db_coaches.emplace_back();
    startLogCapture();
    CNewsItem item = makeItem(6, 2, 4, 2012, 3);
    // postNewsToCoaches files the item once with each listed coach index, however often it
    // repeats, and logs an index that is no coach; messages are only built later.
    postNewsToCoaches(item, {1, 1, 0, 1, 7});
    EXPECT_TRUE(logContains("News not filed with coach 7"));
    stopLogCapture();
    EXPECT_EQ(1u, db_coaches[0].mc_news.size());
    EXPECT_EQ(1u, db_coaches[1].mc_news.size());
    EXPECT_EQ(0u, db_coaches[2].mc_news.size());
    EXPECT_TRUE(db_coaches[1].mc_messages.empty());

    // An empty list files with every coach; six subjects are dropped, five kept.
    postNewsToCoaches(makeItem(6, 2, 4, 2012, 6), {});
    postNewsToCoaches(makeItem(6, 2, 4, 2012, 5), {});
    for (const CCoach& c : db_coaches)
        ASSERT_GE(c.mc_news.size(), 2u);
    EXPECT_TRUE(db_coaches[2].mc_news[0].mv_entries.empty());
    EXPECT_EQ(5u, db_coaches[2].mc_news[1].mv_entries.size());

    // A day's end turns the items into one message per item and coach.
    for (CCoach& c : db_coaches)
        c.buildDayMessage(2, 4, 2012);
    EXPECT_EQ(3u, db_coaches[0].mc_messages.size());
    EXPECT_EQ(2u, db_coaches[2].mc_messages.size());

    // postNews builds today's message at once, on day 1 for a day of 0.
    setDate(0, 5, 2012);
    postNews(makeItem(4001, 9, 9, 2012));
    for (const CCoach& c : db_coaches) {
        EXPECT_TRUE(c.mc_news.empty());
        bool found = false;
        for (const CCoachMessage& m : c.mc_messages)
            found = found || (m.mi_kind == 4001 && m.mi_day == 1 && m.mi_month == 5);
        EXPECT_TRUE(found);
    }
}

// ---------------------------------------------------------------------------
// Save blocks

CStaff makeFullStaff()
{
    // Every stored field gets a value other than its default, with two jobs, sides 1004 and 2, and
    // one achievement, so a round trip cannot pass by leaving a field at its default.
    CStaff staff;
    staff.mi_id = 12;
    staff.mi_employed = 1;
    copyFieldText(staff.ms_firstName, "Bertram");
    copyFieldText(staff.ms_surname, "Carrowley");
    staff.mi_birthDay = 3;
    staff.mi_birthMonth = 11;
    staff.mi_birthYear = 1961;
    staff.mi_club = 1004;
    staff.mi_countryPost = 0;
    staff.mi_nationality = 3;
    staff.mi_staffExtra = 17;
    staff.mf_reputation = 61.25f;
    staff.mf_skill = 72.5f;
    staff.mi_staffExtra2 = 5;
    staff.mc_career.mi_results[1][COACH_WON] = 9;
    staff.mc_career.mi_results[0][11] = 4;
    staff.mc_career.mi_longestSpell = 400;
    staff.mc_career.mi_shortestSide = 1001;
    CStaffJob job;
    job.mi_side = 1004;
    job.mo_start.mi_day = 2;
    job.mo_start.mi_year = 2011;
    job.mc_results.mi_results[2][COACH_PLAYED] = 6;
    staff.mc_jobHistory.push_back(job);
    job.mi_side = 2;
    staff.mc_jobHistory.push_back(job);
    CStaffAchievement achievement{1004, 62, 0, CDate()};
    achievement.mo_date.mi_season = 375;
    staff.mc_achievements.push_back(achievement);
    return staff;
}

// Scalars are compared one by one; the career record and each job are compared through their
// written byte images, which covers every stored counter without naming them. Achievements compare
// side, code, won flag and season.
void expectSameStaff(const CStaff& a, const CStaff& b)
{
    EXPECT_EQ(a.mi_id, b.mi_id);
    EXPECT_EQ(a.mi_employed, b.mi_employed);
    EXPECT_STREQ(a.ms_firstName, b.ms_firstName);
    EXPECT_STREQ(a.ms_surname, b.ms_surname);
    EXPECT_EQ(a.mi_birthDay, b.mi_birthDay);
    EXPECT_EQ(a.mi_birthMonth, b.mi_birthMonth);
    EXPECT_EQ(a.mi_birthYear, b.mi_birthYear);
    EXPECT_EQ(a.mi_club, b.mi_club);
    EXPECT_EQ(a.mi_countryPost, b.mi_countryPost);
    EXPECT_EQ(a.mi_nationality, b.mi_nationality);
    EXPECT_EQ(a.mi_staffExtra, b.mi_staffExtra);
    EXPECT_EQ(a.mf_reputation, b.mf_reputation);
    EXPECT_EQ(a.mf_skill, b.mf_skill);
    EXPECT_EQ(a.mi_staffExtra2, b.mi_staffExtra2);
    EXPECT_EQ(a.mb_careerCoach, b.mb_careerCoach);
    ByteWriter ca, cb;
    writeCoachRecord(ca, a.mc_career);
    writeCoachRecord(cb, b.mc_career);
    EXPECT_EQ(ca.bytes(), cb.bytes());
    ASSERT_EQ(a.mc_jobHistory.size(), b.mc_jobHistory.size());
    for (size_t i = 0; i < a.mc_jobHistory.size(); ++i) {
        ByteWriter ja, jb;
        writeStaffJob(ja, a.mc_jobHistory[i]);
        writeStaffJob(jb, b.mc_jobHistory[i]);
        EXPECT_EQ(ja.bytes(), jb.bytes());
    }
    ASSERT_EQ(a.mc_achievements.size(), b.mc_achievements.size());
    for (size_t i = 0; i < a.mc_achievements.size(); ++i) {
        EXPECT_EQ(a.mc_achievements[i].mi_side, b.mc_achievements[i].mi_side);
        EXPECT_EQ(a.mc_achievements[i].mi_code, b.mc_achievements[i].mi_code);
        EXPECT_EQ(a.mc_achievements[i].mb_won, b.mc_achievements[i].mb_won);
        EXPECT_EQ(a.mc_achievements[i].mo_date.mi_season, b.mc_achievements[i].mo_date.mi_season);
    }
}

TEST_F(StaffTest, RowImagesHaveTheirFixedSizes)
{
    // Each row image has a fixed size whatever its values.
    ByteWriter out;
    writeCoachRecord(out, CCoachRecord());
    EXPECT_EQ(kCoachRecordImageSize, out.size());
    ByteWriter job;
    writeStaffJob(job, CStaffJob());
    EXPECT_EQ(kStaffJobImageSize, job.size());
    ByteWriter achievement;
    writeStaffAchievement(achievement, CStaffAchievement{1, 2, 1, CDate()});
    EXPECT_EQ(kStaffAchievementImageSize, achievement.size());
    EXPECT_EQ(1, achievement.bytes()[8]);
    EXPECT_EQ(0, achievement.bytes()[9]);
}

TEST_F(StaffTest, StaffSaveBlockRoundTripsWithItsSize)
{
    ByteWriter empty;
    // An empty staff member writes exactly the fixed block.
    CStaff().write(empty);
    EXPECT_EQ(kStaffSaveSize, empty.size());

    const CStaff staff = makeFullStaff();
    ByteWriter out;
    staff.write(out);
    // The lists follow the fixed block: two job images and one achievement image.
    EXPECT_EQ(kStaffSaveSize + 2 * kStaffJobImageSize + kStaffAchievementImageSize, out.size());
    // The employed flag is written twice; the career-coach flag is last.
    ByteReader peek(out.bytes());
    EXPECT_EQ(12, peek.i32());
    EXPECT_EQ(1, peek.i32());
    EXPECT_EQ(1, peek.i32());

    CStaff scratch;
    // Five jobs beforehand show that read replaces the history rather than appending to it;
    // expectSameStaff then finds two.
    scratch.mc_jobHistory.resize(5);
    ByteReader in(out.bytes());
    ASSERT_TRUE(scratch.read(in));
    // read must consume the whole block and leave nothing.
    EXPECT_EQ(0u, in.remaining());
    expectSameStaff(staff, scratch);

    // Cut short, or a list count larger than the bytes left: refused.
    for (size_t cut : {size_t(10), size_t(260), out.size() - 1}) {
        CStaff partial;
        ByteReader shortIn(out.bytes().data(), cut);
        EXPECT_FALSE(partial.read(shortIn)) << cut;
    }
    std::vector<uint8_t> bad = out.bytes();
    bad[256] = 0xff; // the job count's low byte
    CStaff refused;
    ByteReader badIn(bad);
    EXPECT_FALSE(refused.read(badIn));
}

TEST_F(StaffTest, CoachSaveBlockRoundTripsWithItsSize)
{
    ByteWriter empty;
    CCoach().write(empty);
    EXPECT_EQ(kCoachSaveSize, empty.size());

    CCoach coach;
    // Assigning through the base reference copies only the CStaff part, leaving the coach fields
    // at their defaults.
    static_cast<CStaff&>(coach) = makeFullStaff();
    coach.mb_careerCoach = 1;
    coach.mi_dutySettings[0][1][2] = DUTY_SHARED;
    coach.mi_dutySettings[1][2][5] = DUTY_SELF; // duties 3..5 are not stored
    coach.mb_options[0] = 1;
    coach.mb_options[kCoachOptionFollowOtherAuctions] = 1;
    // Each screen's remembered settings in a block of its own.
    coach.mb_countryScreenSaved = 1;
    coach.mb_contractListShown = 1;
    coach.mi_countryScreenChooser = 3;
    coach.mi_countryScreenSortKey = 7;
    coach.mi_countryScreenScroll = 12;
    coach.mi_countryScreenPage = 5036;
    coach.mi_countryScreenView = 5002;
    coach.mb_teamScreenSaved = 1;
    coach.mi_teamScreenTab = 5041;
    coach.mi_teamScreenView = -8;
    coach.mi_teamScreenSortIndex = 4;
    coach.mi_teamScreenViewIndex = 2;
    coach.mb_searchSaved = 1;
    coach.mi_searchView = 21;
    coach.mi_searchDataView = 22;
    coach.mi_searchSortIndex = 23;
    coach.mi_searchScroll = 66;
    coach.mc_settingsA.mi_leadA = 3;
    coach.mc_settingsA.mi_nationality = 2;
    coach.mc_settingsA.mb_allowBowling[4] = 0;
    coach.mc_settingsA.ms_name = "not stored";
    coach.mc_settingsB.mb_panelFlags[1] = 0;
    coach.mb_lastFlags[1] = 1;
    CNewsItem item = makeItem(6005, 3, 4, 2012, 8);
    item.mi_spareA = 12;
    item.mi_ground = 44; // not stored
    coach.mc_news.push_back(item);
    CCoachMessage message;
    message.mi_aux0 = 31;
    message.mi_kind = 6008;
    message.mi_match = 5;
    message.mi_ground = 9; // not stored
    message.mi_side1 = 1001;
    message.ms_body = "A short body";
    message.ms_extra = "";
    message.ms_headline = std::string(499, 'h'); // the longest headline its field holds
    message.mb_needsAnswer = 1;
    message.mb_secondAnswer = 1;
    for (int i = 0; i < 7; ++i)
        message.mv_entries.push_back(CNewsEntry{1, i});
    coach.mc_messages.push_back(message);

    ByteWriter out;
    coach.write(out);
    // All eight news entries are written at 8 bytes each, but only five of the message's seven.
    EXPECT_EQ(kCoachSaveSize + 2 * kStaffJobImageSize + kStaffAchievementImageSize + kCoachNewsItemSaveSize +
                  8 * 8 + kCoachMessageSaveSize + 5 * 8,
              out.size());

    CCoach scratch;
    ByteReader in(out.bytes());
    ASSERT_TRUE(scratch.read(in));
    EXPECT_EQ(0u, in.remaining());
    expectSameStaff(coach, scratch);
    EXPECT_EQ(DUTY_SHARED, scratch.mi_dutySettings[0][1][2]);
    // Duty entry 5 is not stored, so scratch keeps its own value there, DUTY_DELEGATED.
    EXPECT_EQ(DUTY_DELEGATED, scratch.mi_dutySettings[1][2][5]);
    EXPECT_EQ(0, memcmp(coach.mb_options, scratch.mb_options, sizeof(coach.mb_options)));
    const auto screenBlocks = [](const CCoach& c) {
        return std::vector<int32_t>{c.mb_countryScreenSaved, c.mb_contractListShown, c.mi_countryScreenChooser,
                                    c.mi_countryScreenSortKey, c.mi_countryScreenScroll, c.mi_countryScreenPage,
                                    c.mi_countryScreenView, c.mb_teamScreenSaved, c.mi_teamScreenTab,
                                    c.mi_teamScreenView, c.mi_teamScreenSortIndex, c.mi_teamScreenViewIndex,
                                    c.mb_searchSaved, c.mi_searchView, c.mi_searchDataView,
                                    c.mi_searchSortIndex, c.mi_searchScroll};
    };
    EXPECT_EQ(screenBlocks(coach), screenBlocks(scratch));
    EXPECT_EQ(3, scratch.mc_settingsA.mi_leadA);
    EXPECT_EQ(2, scratch.mc_settingsA.mi_nationality);
    EXPECT_EQ(0, scratch.mc_settingsA.mb_allowBowling[4]);
    // The name is not stored and reads back empty.
    EXPECT_TRUE(scratch.mc_settingsA.ms_name.empty());
    EXPECT_EQ(0, scratch.mc_settingsB.mb_panelFlags[1]);
    EXPECT_EQ(1, scratch.mb_lastFlags[1]);

    ASSERT_EQ(1u, scratch.mc_news.size());
    const CNewsItem& readItem = scratch.mc_news[0];
    EXPECT_EQ(6005, readItem.mi_kind);
    EXPECT_EQ(12, readItem.mi_spareA);
    EXPECT_EQ(6005, readItem.mi_bodyKind);
    EXPECT_EQ(0, readItem.mi_ground);
    EXPECT_EQ(3, readItem.mi_day);
    EXPECT_EQ(6u, readItem.mv_entries.size()); // eight stored, six kept

    ASSERT_EQ(1u, scratch.mc_messages.size());
    const CCoachMessage& readMessage = scratch.mc_messages[0];
    EXPECT_EQ(31, readMessage.mi_aux0);
    EXPECT_EQ(6008, readMessage.mi_kind);
    EXPECT_EQ(5, readMessage.mi_match);
    EXPECT_EQ(0, readMessage.mi_ground);
    EXPECT_EQ(1001, readMessage.mi_side1);
    EXPECT_EQ("A short body", readMessage.ms_body);
    // An empty extra text reads back as "-".
    EXPECT_EQ("-", readMessage.ms_extra);
    EXPECT_EQ(std::string(499, 'h'), readMessage.ms_headline);
    EXPECT_EQ(1, readMessage.mb_needsAnswer);
    EXPECT_EQ(1, readMessage.mb_secondAnswer);
    EXPECT_EQ(5u, readMessage.mv_entries.size());

    // Three bytes short of the end, the read fails.
    std::vector<uint8_t> cut(out.bytes().begin(), out.bytes().end() - 3);
    CCoach partial;
    ByteReader shortIn(cut);
    EXPECT_FALSE(partial.read(shortIn));
}

} // namespace

// A day counts as one in post only with a club or a country above 0; a
// coach with either at 0 or below is idle and loses reputation.
TEST_F(StaffTest, DayInPostNeedsAClubOrACountryAboveZero)
{
    const struct {
        int32_t club, country;
        bool inPost;
    } cases[] = {{0, 0, false}, {-1, 0, false}, {0, -1, false}, {1, 0, true}, {0, 1, true}, {-1, 3, true}};
    for (const auto& c : cases) {
        CStaff staff;
        staff.mi_club = c.club;
        staff.mi_countryPost = c.country;
        staff.mf_reputation = 40.0f;
        staff.countDayInPost();
        EXPECT_EQ(c.inPost ? 1 : 0, staff.mc_career.mi_currentSpell) << c.club << "/" << c.country;
        EXPECT_FLOAT_EQ(c.inPost ? 40.0f : 40.0f - 0.04f, staff.mf_reputation) << c.club << "/" << c.country;
    }
}

// The inbox order: a message still waiting for its answer comes after every
// other (one that needs no answer, or has had it), whatever else.
TEST_F(StaffTest, InboxOrderPutsTheQuestionsStillOpenLast)
{
    struct State {
        uint8_t needsAnswer, answered;
        bool waits;
    };
    // A message waits when it needs an answer and has none. compareCoachMessages(x, y) is true
    // only for x not waiting and y waiting, so waiting messages sort last and two of the same
    // state compare false both ways.
    const State states[] = {{1, 0, true}, {0, 0, false}, {1, 1, false}, {0, 1, false}};
    for (const State& a : states)
        for (const State& b : states) {
            CCoachMessage x;
            x.mb_needsAnswer = a.needsAnswer;
            x.mb_answered = a.answered;
            CCoachMessage y;
            y.mb_needsAnswer = b.needsAnswer;
            y.mb_answered = b.answered;
            EXPECT_EQ(!a.waits && b.waits, compareCoachMessages(x, y))
                << int(a.needsAnswer) << int(a.answered) << " before " << int(b.needsAnswer) << int(b.answered);
        }
}

// The user's coach is the game state's index into the coaches: -1 (and no
// coach) for an index outside them, at either end, or without a game state.
TEST_F(StaffTest, UserCoachOnlyInsideTheCoaches)
{
    // Three coaches: indices 0 to 2 are valid, and 3, -1 and 7 are not.
    db_coaches.resize(3);
    const struct {
        int32_t index;
        int32_t expected;
    } cases[] = {{0, 0}, {2, 2}, {3, -1}, {-1, -1}, {7, -1}};
    for (const auto& c : cases) {
        m_game.mi_userCoach = c.index;
        EXPECT_EQ(c.expected, userCoachIndex()) << c.index;
        EXPECT_EQ(c.expected < 0 ? nullptr : &db_coaches[static_cast<size_t>(c.expected)], userCoach()) << c.index;
    }
    // Without a game state the index is -1; the pointer is set back at once for the rest of the
    // test and TearDown.
    g_cricket = nullptr;
    EXPECT_EQ(-1, userCoachIndex());
    g_cricket = &m_game;
}

// An achievement's text by its code: up to 2000 a competition won, 2001 to
// 3000 a Test series win over the side code - 2000, above that a one-day
// series win over the side code - 3000.
TEST_F(StaffTest, AchievementTextsAtTheCodeBounds)
{
    buildWorld();
    // The fixture does not clear db_competitions, so the test swaps in its own table and swaps the
    // old one back at the end.
    std::vector<CCompetition> savedCompetitions;
    savedCompetitions.swap(db_competitions);
    CCompetition cup;
    cup.mi_id = 12;
    std::snprintf(cup.ms_name, sizeof cup.ms_name, "Shire Cup");
    db_competitions.push_back(cup);
    const struct {
        int32_t code;
        const char* text;
    } cases[] = {
        {12, "Shire Cup"},
        {2000, "Shire Cup"},  // no competition 2000: the table's first
        {2001, "Test series win over Averland"},
        {2002, "Test series win over Brennia"},
        {3000, "Test series win over Averland"},  // no side 1000: the table's first
        {3001, "ODI series win over Averland"},
        {3002, "ODI series win over Brennia"},
    };
    // 2001 and 3001 read as country 1, 2002 and 3002 as country 2; 3000 asks for side 1000, which
    // is missing, so the table's first country is named.
    for (const auto& c : cases) {
        CStaffAchievement a{1, c.code, 1, CDate()};
        EXPECT_STREQ(c.text, a.getText()) << c.code;
    }
    db_competitions.swap(savedCompetitions);
}

// A message's headline longer than its field is cut to 499 characters, and
// the cut moves back before a tag it would split; a tag that closes before
// the cut stays whole.
TEST_F(StaffTest, LongHeadlinesAreCutBeforeASplitTag)
{
    // Writes a coach holding one message with the given headline, reads it back and returns the
    // headline.
    const auto saved = [](const std::string& headline) {
        CCoach coach;
        CCoachMessage message;
        message.mi_kind = 4;
        message.ms_headline = headline;
        coach.mc_messages.push_back(message);
        ByteWriter out;
        coach.write(out);
        CCoach back;
        ByteReader in(out.bytes());
        EXPECT_TRUE(back.read(in));
        return back.mc_messages.empty() ? std::string("(none)") : back.mc_messages[0].ms_headline;
    };
    // A run of 495 letters puts a tag's '<' at position 495, four before the cut at 499.
    const std::string a(495, 'a');
    // A tag from 495 to 506 across the cut at 499: cut at 495.
    EXPECT_EQ(a, saved(a + "<PLF#000001>" + std::string(20, 'b')));
    // The same with another '<' right at the cut.
    EXPECT_EQ(a, saved(a + "<PLF<X>" + std::string(20, 'b')));
    // A tag closed before the cut stays: cut at 499.
    const std::string closed = std::string(490, 'a') + "<P#01>" + std::string(30, 'b');
    // This tag spans 490 to 495 and closes before the cut, so the full 499 characters are kept.
    EXPECT_EQ(closed.substr(0, 499), saved(closed));
    // No tag at all: 499 characters.
    EXPECT_EQ(std::string(499, 'c'), saved(std::string(600, 'c')));
    EXPECT_EQ("short <PLF#000002> headline", saved("short <PLF#000002> headline"));
}

// The chance that a staff member retires by his age: none below 60, 60 per
// cent from 60, 80 per cent from 65; measured over 2000 of each age.
TEST_F(StaffTest, StaffRetireByTheChanceOfTheirAge)
{
    buildWorld();
    setDate(1, 4, 2012);
    std::vector<int> savedFirst, savedSurnames;
    // The name counts are swapped out so regeneration draws no names, and restored at the end.
    savedFirst.swap(g_firstNameCount);
    savedSurnames.swap(g_surnameCount);
    const struct {
        int age;
        double chance;
    } ages[] = {{59, 0.0}, {60, 0.6}, {64, 0.6}, {65, 0.8}, {80, 0.8}};
    // One seed before all ages makes the run repeat exactly; 2000 draws per age keep the rate
    // within 0.04 of its chance.
    seedRandom(29);
    for (const auto& a : ages) {
        db_staff.clear();
        for (int i = 0; i < 2000; ++i) {
            CStaff staff;
            staff.mi_id = i + 1;
            staff.mi_birthDay = 1;
            staff.mi_birthMonth = 1;
            // Birthdays on 1 January make each age exactly 2012 less the birth year on 1 April
            // 2012.
            staff.mi_birthYear = 2012 - a.age;
            staff.mc_jobHistory.emplace_back();
            db_staff.push_back(staff);
        }
        retireOldStaff();
        int retired = 0;
        for (const CStaff& s : db_staff)
            retired += s.mc_jobHistory.empty() ? 1 : 0;
        EXPECT_NEAR(a.chance, retired / 2000.0, 0.04) << "age " << a.age;
    }
    db_staff.clear();
    g_firstNameCount.swap(savedFirst);
    g_surnameCount.swap(savedSurnames);
}

// A retiring coach who runs a club leaves it (the club's post falls vacant)
// and comes back named from the lists of his own country, the second of the
// two countries here, whose names the first country's lists do not hold.
TEST_F(StaffTest, ARetiringClubCoachLeavesHisClubAndIsRenamedFromHisOwnCountry)
{
    buildWorld();
    setDate(1, 4, 2012);
    std::vector<std::string> savedFirstPool, savedSurnamePool;
    std::vector<int> savedStarts[2], savedCounts[2];
    savedFirstPool.swap(g_firstNamePool);
    savedSurnamePool.swap(g_surnamePool);
    savedStarts[0].swap(g_firstNameStart);
    savedStarts[1].swap(g_surnameStart);
    savedCounts[0].swap(g_firstNameCount);
    savedCounts[1].swap(g_surnameCount);
    // Entry i for the country at index i: Averland (1), then Brennia (2).
    g_firstNamePool = {"Alden", "Barric", "Bryn", "Caian"};
    g_surnamePool = {"Ashford", "Coldwell", "Penwyn", "Tredre"};
    // Start and count give entries 0 and 1 to the country at index 0 and entries 2 and 3 to the
    // one at index 1.
    g_firstNameStart = g_surnameStart = {0, 2};
    g_firstNameCount = g_surnameCount = {2, 2};

    CStaff staff;
    staff.mi_id = 5;
    staff.mi_birthDay = 1;
    staff.mi_birthMonth = 1;
    staff.mi_birthYear = 1942; // 70: retires four times in five
    staff.mi_nationality = 2;
    staff.mi_club = 1004;
    staff.mi_employed = 1;
    copyFieldText(staff.ms_firstName, "Old");
    copyFieldText(staff.ms_surname, "Hand");
    staff.mc_jobHistory.emplace_back();
    db_staff.push_back(staff);
    // Team index 3 is club 1004, whose coach field names staff id 5.
    getTeam(3).mi_coach = 5;
    getTeam(3).mf_jobSecurity = 90.0f;

    unsigned seed = 1;
    // The first seed whose first draw is below 80 makes the only staff member retire, at the
    // chance for age 70.
    for (;; ++seed) {
        seedRandom(seed);
        if (randomDraw(100) < 80)
            break;
    }
    seedRandom(seed);
    retireOldStaff();

    const CStaff& after = db_staff[0];
    EXPECT_TRUE(after.mc_jobHistory.empty()) << "regenerated";
    EXPECT_EQ(0, after.mi_club);
    EXPECT_EQ(0, after.mi_employed);
    EXPECT_EQ(-1, getTeam(3).mi_coach);
    EXPECT_EQ(0.0f, getTeam(3).mf_jobSecurity);
    const std::string first = after.ms_firstName;
    const std::string surname = after.ms_surname;
    // The new names come from entries 2 and 3 of each pool, those of Brennia, his nationality.
    EXPECT_TRUE(first == "Bryn" || first == "Caian") << first;
    EXPECT_TRUE(surname == "Penwyn" || surname == "Tredre") << surname;
    EXPECT_EQ(2, after.mi_nationality);

    // All six name lists are restored.
    g_firstNamePool.swap(savedFirstPool);
    g_surnamePool.swap(savedSurnamePool);
    g_firstNameStart.swap(savedStarts[0]);
    g_surnameStart.swap(savedStarts[1]);
    g_firstNameCount.swap(savedCounts[0]);
    g_surnameCount.swap(savedCounts[1]);
}

// A career coach who leaves his club hands the contract lists still waiting to
// his assistant; other questions stay open, and only the news naming that
// club is dropped.
TEST_F(StaffTest, ACareerCoachLeavingHisClubHandsOnlyTheContractListsOn)
{
    // A default CCoach is a career coach, so this one is released.
    db_coaches.emplace_back();
    CCoach& coach = db_coaches[0];
    coach.mi_club = 1001;
    coach.mi_employed = 1;
    // The user's team is 1001, which the release resets to 0.
    m_game.mi_userTeam = 1001;
    for (int32_t kind : {7015, 6003}) {
        CCoachMessage message;
        message.mi_kind = kind;
        message.mb_needsAnswer = 1;
        coach.mc_messages.push_back(message);
    }
    for (int32_t club : {1001, 1002}) {
        CNewsItem item;
        item.mi_kind = 6;
        item.addEntry(NEWS_ENTRY_CLUB, club);
        coach.mc_news.push_back(item);
    }

    releaseCareerCoachesFromClub(1001);
    EXPECT_EQ(1, coach.mc_messages[0].mb_answered) << "the contract list";
    EXPECT_EQ(0, coach.mc_messages[1].mb_answered) << "the squad question";
    ASSERT_EQ(1u, coach.mc_news.size());
    EXPECT_EQ(1002, coach.mc_news[0].mv_entries[0].mi_value);
    EXPECT_EQ(0, coach.mi_club);
    EXPECT_EQ(0, coach.mi_employed);
    EXPECT_EQ(0, m_game.mi_userTeam);
}
