// A club's 2nd XI and U19 side are found by the senior club and the kind
// asked for; an affiliate asked for its senior club gives its parent. The
// table lists the other club's affiliates first, and each club's U19 side
// after its 2nd XI, so that a search that drops the club or the kind finds
// another side.

#include <gtest/gtest.h>

#include "people/people_tables_fixture.h"
#include "data/tables.h"
#include "people/affiliates.h"
#include "people/team.h"

namespace {

class AffiliatesTest : public PeopleTablesTest {
protected:
    void SetUp() override
    {
        PeopleTablesTest::SetUp();
        m_savedTeamCount = g_teamCount;
        const struct {
            int32_t id, kind, parent;
        } clubs[] = {
            {2002, TEAM_KIND_SECOND_XI, 2001}, {2003, TEAM_KIND_U19, 2001}, {2001, TEAM_KIND_SENIOR, -1},
            {1001, TEAM_KIND_SENIOR, -1},      {1002, TEAM_KIND_SECOND_XI, 1001}, {1003, TEAM_KIND_U19, 1001},
        };
        for (const auto& c : clubs) {
            db_teams.emplace_back();
            db_teams.back().mi_id = c.id;
            db_teams.back().mi_kind = c.kind;
            db_teams.back().mi_parent = c.parent;
        }
        g_teamCount = static_cast<int32_t>(db_teams.size());
    }
    void TearDown() override
    {
        db_teams.clear();
        g_teamCount = m_savedTeamCount;
        PeopleTablesTest::TearDown();
    }

    int32_t m_savedTeamCount = 0;
};

TEST_F(AffiliatesTest, EachClubsOwnSideOfTheKindAskedFor)
{
    const struct {
        int32_t club, kind, found;
    } cases[] = {
        {1001, TEAM_KIND_SECOND_XI, 1002}, {1001, TEAM_KIND_U19, 1003},
        {2001, TEAM_KIND_SECOND_XI, 2002}, {2001, TEAM_KIND_U19, 2003},
        // The senior club of an affiliate, of either club and either kind.
        {1002, -1, 1001}, {1003, -1, 1001}, {2003, -1, 2001},
        // A senior club has none; an affiliate has no affiliates of its own.
        {1001, -1, -1}, {1002, TEAM_KIND_U19, -1},
        // Only the two affiliate kinds are looked for; an unknown club has none.
        {1001, TEAM_KIND_SENIOR, -1}, {1001, 3, -1}, {4242, TEAM_KIND_U19, -1}, {4242, -1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.found, findAffiliateTeam(c.club, c.kind)) << c.club << " kind " << c.kind;
}

} // namespace
