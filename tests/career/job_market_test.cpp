// The job market's rows: posts below the security limit, least secure first;
// every staff member by reputation; the posts without a coach.
#include <gtest/gtest.h>

#include <vector>

#include "career/job_market.h"
#include "data/loader.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"

namespace {

class JobMarketTest : public ::testing::Test {
protected:
    void SetUp() override { resetDatabase(); }
    void TearDown() override
    {
        // The three builders all write to g_jobMarketList, so it is emptied here so that one
        // test's rows never reach the next.
        g_jobMarketList.clear();
        resetDatabase();
    }

    // A coach of 5 makes the post filled by default; tests pass -1 to make it vacant.
    static void addClub(int32_t id, int32_t kind, float security, int32_t coach = 5)
    {
        CTeam t;
        t.mi_id = id;
        t.mi_kind = kind;
        t.mf_jobSecurity = security;
        t.mi_coach = coach;
        db_teams.push_back(t);
        g_teamCount = static_cast<int32_t>(db_teams.size());
    }

    static void addCountry(int32_t id, int32_t kind, float security, int32_t coach = 5)
    {
        CCountry c;
        c.mi_id = id;
        c.mi_kind = kind;
        c.mf_jobSecurity = security;
        c.mi_coach = coach;
        db_countries.push_back(c);
    }
};

using Rows = std::vector<int32_t>;

TEST_F(JobMarketTest, PostsBelowTheLimitAreListedLeastSecureFirst)
{
    addClub(1001, TEAM_KIND_SENIOR, 85.0f);      // exactly the limit: not listed
    addClub(1002, TEAM_KIND_SENIOR, 84.9f);      // listed, "Insecure"
    addClub(1003, TEAM_KIND_SECOND_XI, 10.0f);   // affiliates never
    addClub(1004, TEAM_KIND_U19, 0.0f);
    addClub(1005, TEAM_KIND_SENIOR, 0.0f, -1);   // vacant
    addCountry(1, COUNTRY_KIND_SENIOR, 77.0f);
    addCountry(101, COUNTRY_KIND_A, 1.0f);
    addCountry(201, COUNTRY_KIND_U19, 1.0f);
    addCountry(2, COUNTRY_KIND_SENIOR, 90.0f);
    buildJobMarketList();
    // Only senior posts strictly under 85.0 are listed, sorted by rising security: club 1005
    // (0.0), country 1 (77.0), club 1002 (84.9). The second XI, U19 and A posts stay out even at
    // low security, and 1001 (85.0) and country 2 (90.0) are not under the limit.
    EXPECT_EQ((Rows{1005, 1, 1002}), g_jobMarketList);
    EXPECT_STREQ("Insecure", db_teams[1].getJobSecurityWord());
    // A coach of -1 gives "Vacant" whatever the security value.
    EXPECT_STREQ("Vacant", db_teams[4].getJobSecurityWord());
    EXPECT_STREQ("Very insecure", db_countries[0].getJobSecurityWord());
    EXPECT_STREQ("Secure", db_teams[0].getJobSecurityWord());
    EXPECT_STREQ("Very secure", db_countries[3].getJobSecurityWord());
}

TEST_F(JobMarketTest, ClubsFrom1000OnAreComparedAsClubs)
{
    addClub(1000, TEAM_KIND_SENIOR, 20.0f);
    addCountry(3, COUNTRY_KIND_SENIOR, 30.0f);
    EXPECT_FLOAT_EQ(20.0f, postSecurity(1000));
    EXPECT_FLOAT_EQ(30.0f, postSecurity(3));
    // Ids from 1000 up are read as clubs, lower ids as countries. The comparison is strict, so
    // comparing a post with itself gives false.
    EXPECT_TRUE(compareJobTeams(1000, 3));
    EXPECT_FALSE(compareJobTeams(3, 1000));
    EXPECT_FALSE(compareJobTeams(3, 3));
}

TEST_F(JobMarketTest, CoachTableListsEveryStaffMemberByReputation)
{
    const float reputations[] = {40.0f, 95.0f, 10.0f, 60.0f};
    for (int i = 0; i < 4; ++i) {
        CStaff s;
        s.mi_id = i + 1;
        s.mf_reputation = reputations[i];
        db_staff.push_back(s);
    }
    buildCoachPerformanceList();
    // Rows are indices into db_staff, not ids, ordered by falling reputation: 95, 60, 40, 10 sit
    // at indices 1, 3, 0, 2.
    EXPECT_EQ((Rows{1, 3, 0, 2}), g_jobMarketList);
    EXPECT_FALSE(compareJobStaff(0, 99));
}

TEST_F(JobMarketTest, VacantPostsAreCountriesThenClubsInTableOrder)
{
    addClub(1007, TEAM_KIND_SENIOR, 0.0f, -1);
    addClub(1003, TEAM_KIND_SENIOR, 0.0f, -1);
    addClub(1004, TEAM_KIND_SECOND_XI, 0.0f, -1);
    addClub(1005, TEAM_KIND_SENIOR, 50.0f, 12);
    addCountry(4, COUNTRY_KIND_SENIOR, 0.0f, -1);
    addCountry(104, COUNTRY_KIND_A, 0.0f, -1);
    addCountry(2, COUNTRY_KIND_SENIOR, 0.0f, -1);
    addCountry(1, COUNTRY_KIND_SENIOR, 99.0f, 3);
    buildVacantCountryJobs();
    // Vacant senior countries come first in table order (4, 2), then vacant senior clubs in table
    // order (1007, 1003), not sorted by id. Country 104 and club 1004 are left out by kind, and
    // 1005 and country 1 are left out because they have coaches.
    EXPECT_EQ((Rows{4, 2, 1007, 1003}), g_jobMarketList);
}

} // namespace
