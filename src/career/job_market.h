#pragma once
// The rows of the job market: the coaching posts open or at risk, every
// staff member by reputation, and the posts without any coach (which the
// news screen's news lines also show).

#include <cstdint>
#include <vector>

// Side ids (a club above 1000, else an international side) for the posts,
// or indices into db_staff for the coach table.
extern std::vector<int32_t> g_jobMarketList;

// A post is listed while its coach's job security is below this.
constexpr float kJobMarketSecurityLimit = 85.0f;

// Senior clubs, then full international sides, whose coach's security is
// below the limit, the least secure first.
void buildJobMarketList();
// Every index of db_staff, the best reputation first.
void buildCoachPerformanceList();
// Full international sides, then senior clubs, that have no coach, in table
// order.
void buildVacantCountryJobs();

// The post with less job security comes first (side ids).
bool compareJobTeams(int32_t a, int32_t b);
// The staff member with the higher reputation comes first (db_staff indices).
bool compareJobStaff(int32_t a, int32_t b);

// The job security of a post by side id: a club for 1000 and above, else an
// international side (the first record for an unknown id; 0 with no table).
float postSecurity(int32_t side);
