// A release from one of a player's two season clubs: only that club, its
// squad and its contract change, and news goes out only when the user runs
// that club (not when he runs the player's other club, nor when another
// career coach runs it).

#include <gtest/gtest.h>

#include <algorithm>

#include "people/people_tables_fixture.h"
#include "data/tables.h"
#include "people/club_management.h"
#include "people/player.h"
#include "world/news.h"

namespace {

class ClubReleaseSidesTest : public PeopleTablesTest {
protected:
    // Clubs 1001 (northern) and 2001 (southern), the user's coach and two
    // players, built afresh for each case.
    void buildWorld()
    {
        clearPeopleTables();
        m_game.mo_date.mi_day = 1;
        m_game.mo_date.mi_month = 4;
        m_game.mo_date.mi_year = 2012;
        m_game.mo_date.mi_season = 374;
        addClub(1001, TEAM_CLASS_NORTHERN);
        addClub(2001, TEAM_CLASS_SOUTHERN);
        // The user's coach (index 0) and another career coach.
        for (int32_t id : {7, 8}) {
            db_coaches.emplace_back();
            db_coaches.back().mi_id = id;
            db_coaches.back().mb_careerCoach = 1;
        }
        // Player 0 is in both clubs' squads under a contract with each; a
        // team-mate fills each squad's first slot.
        for (int i = 0; i < 2; ++i) {
            db_players.emplace_back();
            CPlayer& p = db_players.back();
            p.mi_id = i;
            p.mi_nationality = 4;
            p.mi_birthDay = 1;
            p.mi_birthMonth = 6;
            p.mi_birthYear = 1985;
            p.mi_nhTeam = 1001;
            p.mi_shTeam = 2001;
            p.mi_islTeam = -1;
            p.mi_bblTeam = -1;
            p.mf_morale = 50.0f;
            for (CPlayerContract* c : {&p.mc_nhContract, &p.mc_shContract}) {
                c->mi_salary = 20000;
                c->mi_years = 2;
                c->mi_status = 1;
            }
        }
        g_playerCount = 2;
        for (CTeam& club : db_teams) {
            club.mi_squad[0] = 1;
            club.mi_squad[1] = 0;
        }
    }

    static void addClub(int32_t id, int32_t clubClass)
    {
        db_teams.emplace_back();
        CTeam& t = db_teams.back();
        t.mi_id = id;
        t.mi_country = 4;
        t.mi_class = clubClass;
        t.mi_kind = TEAM_KIND_SENIOR;
        t.mi_parent = -1;
        g_teamCount = static_cast<int32_t>(db_teams.size());
    }

    static bool inSquad(int32_t club, int32_t player)
    {
        const CTeam& t = getTeam(getTeamIndex(club));
        return std::find(std::begin(t.mi_squad), std::end(t.mi_squad), player) != std::end(t.mi_squad);
    }

    // The career coaches who heard of a release: as a message or a news item.
    static int releaseNewsHeard()
    {
        int n = 0;
        for (const CCoach& coach : db_coaches) {
            bool heard = false;
            for (const CCoachMessage& m : coach.mc_messages)
                heard = heard || m.mi_kind == NEWS_PLAYER_RELEASED;
            for (const CNewsItem& item : coach.mc_news)
                heard = heard || item.mi_kind == NEWS_PLAYER_RELEASED;
            n += heard ? 1 : 0;
        }
        return n;
    }
};

TEST_F(ClubReleaseSidesTest, OnlyTheNamedSeasonClubAndItsContractLetHimGo)
{
    const struct {
        int32_t which;
        int32_t released, kept; // club ids
        bool userRunsReleasingClub;
    } cases[] = {
        {1, 1001, 2001, true},
        {1, 1001, 2001, false},
        {2, 2001, 1001, true},
        {2, 2001, 1001, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "club kind " << c.which << (c.userRunsReleasingClub ? ", the user's" : ""));
        buildWorld();
        // The user runs either the club letting the player go or his other
        // one; then the other career coach runs the club letting him go.
        db_coaches[0].mi_club = c.userRunsReleasingClub ? c.released : c.kept;
        db_coaches[1].mi_club = c.userRunsReleasingClub ? 0 : c.released;

        ASSERT_EQ(kReleaseDone, releaseFromClub(0, c.which, 1));
        const CPlayer& p = db_players[0];
        const bool northern = c.which == 1;
        EXPECT_EQ(northern ? 0 : 1001, p.mi_nhTeam);
        EXPECT_EQ(northern ? 2001 : 0, p.mi_shTeam);
        const CPlayerContract& ended = northern ? p.mc_nhContract : p.mc_shContract;
        const CPlayerContract& other = northern ? p.mc_shContract : p.mc_nhContract;
        EXPECT_EQ(0, ended.mi_salary);
        EXPECT_EQ(0, ended.mi_years);
        EXPECT_EQ(0, ended.mi_status);
        EXPECT_EQ(20000, other.mi_salary);
        EXPECT_EQ(2, other.mi_years);
        EXPECT_EQ(1, other.mi_status);
        EXPECT_FALSE(inSquad(c.released, 0));
        EXPECT_TRUE(inSquad(c.kept, 0));
        ASSERT_EQ(1u, db_transfers.size());
        EXPECT_EQ(c.released, db_transfers[0].mi_from);
        // The release news goes out to the career coaches only when the
        // user runs the club.
        EXPECT_EQ(c.userRunsReleasingClub, releaseNewsHeard() > 0);
    }
}

} // namespace
