// The squads of a club and its 'A' and U19 sides over a small crafted world:
// the role quotas of the rebalancing, the U19 age rule, a player's move
// between sides, and whether a player is of interest to the user.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "career/day_steps.h"
#include "data/tables.h"
#include "people/people_tables_fixture.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "stats/player_rankings.h"

namespace {

constexpr int32_t kClub = 1000;
constexpr int32_t kASide = 1001;
constexpr int32_t kU19 = 1002;
constexpr int32_t kOtherClub = 1003;

class ClubSquadsTest : public PeopleTablesTest {
protected:
    void SetUp() override
    {
        PeopleTablesTest::SetUp();
        m_savedSelected = g_selectedPlayer;
        buildWorld();
    }

    void TearDown() override
    {
        g_selectedPlayer = m_savedSelected;
        PeopleTablesTest::TearDown();
    }

    // The club, its two affiliates and another club, with no players; today
    // is 15 November 2012 in a season that began on 1 October.
    void buildWorld()
    {
        clearPeopleTables();
        m_game.mo_date.mi_day = 15;
        m_game.mo_date.mi_month = 11;
        m_game.mo_date.mi_year = 2012;
        m_game.mo_date.mi_season = 13;
        addSide(kClub, TEAM_KIND_SENIOR, -1);
        addSide(kASide, TEAM_KIND_SECOND_XI, kClub);
        addSide(kU19, TEAM_KIND_U19, kClub);
        addSide(kOtherClub, TEAM_KIND_SENIOR, -1);
    }

    static void addSide(int32_t id, int32_t kind, int32_t parent)
    {
        CTeam t;
        t.mi_id = id;
        t.mi_class = TEAM_CLASS_NORTHERN;
        t.mi_kind = kind;
        t.mi_parent = parent;
        db_teams.push_back(t);
    }

    static CTeam& side(int32_t id) { return db_teams[static_cast<size_t>(getTeamIndex(id))]; }

    // A player whose role code is `role` (1, 2, 14, 21 or 23) and whose
    // rating of kind 1 rises with `skill`, born on the 1st of the month.
    static int32_t addPlayer(int32_t role, int32_t skill, int32_t birthYear = 1980, int32_t birthMonth = 6)
    {
        CPlayer p;
        p.mi_birthDay = 1;
        p.mi_birthMonth = birthMonth;
        p.mi_birthYear = birthYear;
        p.mi_fcPosition = 5;
        const auto setBatting = [&p](int32_t v) {
            p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = p.mi_vsPace = p.mi_vsSpin = v;
            p.mi_aggression = v;
        };
        switch (role) {
        case 2:
            p.mi_keeper = 1;
            p.mi_keepingCatching = skill;
            break;
        case 14:
            setBatting(skill);
            p.mi_bowlSkill = skill * 8 / 10;
            break;
        case 21:
            p.mi_bowlSkill = skill;
            p.mi_bowlingType = 5;
            break;
        case 23:
            p.mi_bowlSkill = skill;
            p.mi_bowlingType = 2;
            break;
        default:
            setBatting(skill);
            break;
        }
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        const int32_t index = g_playerCount - 1;
        EXPECT_EQ(role, db_players.back().getRoleCode()) << "the crafted player has the wrong role";
        return index;
    }

    static std::vector<int32_t> squadOf(int32_t id)
    {
        std::vector<int32_t> squad;
        for (int32_t p : side(id).mi_squad)
            if (p >= 0)
                squad.push_back(p);
        return squad;
    }

    static std::map<int32_t, int> rolesIn(int32_t id)
    {
        std::map<int32_t, int> roles;
        for (int32_t p : squadOf(id))
            ++roles[db_players[static_cast<size_t>(p)].getRoleCode()];
        return roles;
    }

    int32_t m_savedSelected = -1;
};

TEST_F(ClubSquadsTest, SeniorQuotasTakeTheBestOfEachRole)
{
    // Eight grown players of each role, spread over the three squads; the
    // better half of each role sits in the 'A' side to start with.
    const int32_t roles[] = {1, 2, 14, 21, 23};
    std::map<int32_t, std::vector<int32_t>> byRole;
    for (int32_t role : roles)
        for (int i = 0; i < 8; ++i) {
            const int32_t p = addPlayer(role, 30 + 7 * i);
            byRole[role].push_back(p);
            side(i < 4 ? kU19 : kASide).addToSquad(p);
        }
    rebalanceClubSquads(kClub);

    const std::map<int32_t, int> seniorQuota = {{1, 6}, {2, 1}, {14, 2}, {21, 2}, {23, 5}};
    EXPECT_EQ(seniorQuota, rolesIn(kClub));
    EXPECT_TRUE(squadOf(kU19).empty()) << "no player is young enough";
    EXPECT_EQ(40u - 16u, squadOf(kASide).size());
    // The senior places go to the best of each role (added weakest first).
    const std::vector<int32_t> senior = squadOf(kClub);
    for (const auto& [role, quota] : seniorQuota)
        for (int i = 0; i < 8; ++i) {
            const int32_t p = byRole[role][static_cast<size_t>(i)];
            const bool inSenior = std::find(senior.begin(), senior.end(), p) != senior.end();
            EXPECT_EQ(i >= 8 - quota, inSenior) << "role " << role << ", player " << i;
            const int32_t expectedClub = inSenior ? kClub : kASide;
            EXPECT_EQ(expectedClub, db_players[static_cast<size_t>(p)].mi_nhTeam) << "role " << role;
        }
}

TEST_F(ClubSquadsTest, YoungPlayersFillTheU19QuotasAfterTheSeniorOnes)
{
    // Twelve U19-aged players of each role: the senior quota, then the U19
    // quota, then the 'A' side.
    const struct {
        int32_t role;
        int senior;
        int u19;
    } cases[] = {{1, 6, 6}, {2, 1, 2}, {14, 2, 2}, {21, 2, 2}, {23, 5, 5}};
    const int32_t sides[] = {kClub, kASide, kU19};
    for (const auto& c : cases)
        for (int i = 0; i < 12; ++i)
            side(sides[i % 3]).addToSquad(addPlayer(c.role, 20 + 6 * i, 1996, 6));
    rebalanceClubSquads(kClub);
    const std::map<int32_t, int> senior = rolesIn(kClub), u19 = rolesIn(kU19), aSide = rolesIn(kASide);
    for (const auto& c : cases) {
        EXPECT_EQ(c.senior, senior.count(c.role) ? senior.at(c.role) : 0) << "role " << c.role;
        EXPECT_EQ(c.u19, u19.count(c.role) ? u19.at(c.role) : 0) << "role " << c.role;
        EXPECT_EQ(12 - c.senior - c.u19, aSide.count(c.role) ? aSide.at(c.role) : 0) << "role " << c.role;
    }
}

TEST_F(ClubSquadsTest, TheU19AgeRule)
{
    // The senior places of the role are taken by better grown players; the
    // player under test goes to the U19 side or, failing the rule, the 'A'
    // side. Today is 15 November 2012; the season id's parity says whether
    // the season began on 1 April (even) or 1 October (odd). Batsmen use the
    // player's own test, the other roles the rule of the squads.
    const struct {
        int32_t role;
        int32_t season;
        int32_t birthYear;
        int32_t birthMonth;
        bool u19;
    } cases[] = {
        {2, 13, 1995, 6, true},   // 17
        {2, 13, 1994, 6, true},   // 18
        {2, 13, 1992, 6, false},  // 20
        {2, 13, 1993, 5, true},   // 19, born in May, season from October
        {2, 12, 1993, 5, false},  // 19, born in May, season from April
        {2, 13, 1993, 4, true},
        {2, 13, 1993, 9, true},
        {2, 13, 1993, 3, false},
        {2, 13, 1993, 10, false},
        {2, 12, 1993, 1, true},
        {2, 12, 1993, 3, true},
        {2, 12, 1993, 4, false},
        {2, 12, 1993, 9, false},
        {2, 12, 1993, 10, true},
        {21, 13, 1993, 5, true},
        {21, 12, 1993, 5, false},
        {23, 12, 1993, 11, true},
        {23, 13, 1993, 11, false},
        {1, 13, 1993, 5, true},
        {1, 12, 1993, 5, false},
        {1, 12, 1993, 10, true},
        {1, 13, 1993, 10, false},
        {1, 13, 1992, 6, false},
    };
    const std::map<int32_t, int> seniorQuota = {{1, 6}, {2, 1}, {14, 2}, {21, 2}, {23, 5}};
    for (const auto& c : cases) {
        buildWorld();
        m_game.mo_date.mi_season = c.season;
        for (int i = 0; i < seniorQuota.at(c.role); ++i)
            side(kClub).addToSquad(addPlayer(c.role, 80));
        const int32_t p = addPlayer(c.role, 40, c.birthYear, c.birthMonth);
        side(kASide).addToSquad(p);
        rebalanceClubSquads(kClub);
        EXPECT_EQ(c.u19 ? kU19 : kASide, db_players[static_cast<size_t>(p)].mi_nhTeam)
            << "role " << c.role << ", season " << c.season << ", born " << c.birthMonth << "/" << c.birthYear;
    }
}

TEST_F(ClubSquadsTest, SidesThatAreNotRebalanced)
{
    const int32_t p = addPlayer(1, 70);
    const int32_t q = addPlayer(2, 70);
    side(kASide).addToSquad(p);
    side(kASide).addToSquad(q);

    // A club of a twenty-over class is left alone.
    side(kClub).mi_class = TEAM_CLASS_SPRING_T20;
    rebalanceClubSquads(kClub);
    EXPECT_EQ((std::vector<int32_t>{p, q}), squadOf(kASide));
    side(kClub).mi_class = TEAM_CLASS_NORTHERN;

    // A club without its U19 side keeps its squads.
    side(kU19).mi_kind = TEAM_KIND_SENIOR;
    rebalanceClubSquads(kClub);
    EXPECT_EQ((std::vector<int32_t>{p, q}), squadOf(kASide));
    EXPECT_TRUE(squadOf(kClub).empty());

    side(kU19).mi_kind = TEAM_KIND_U19;
    rebalanceClubSquads(kClub);
    EXPECT_EQ((std::vector<int32_t>{p, q}), squadOf(kClub));
}

TEST_F(ClubSquadsTest, AMovedPlayerLosesHisCaptainciesAndForm)
{
    // captaincies: the formats of the old side the player captains.
    const struct {
        std::vector<int> captaincies;
        float form;
    } cases[] = {{{}, 12.5f}, {{0}, 0.0f}, {{0, 2}, 0.0f}, {{1}, 0.0f}};
    for (const auto& c : cases) {
        buildWorld();
        const int32_t before = addPlayer(1, 50);
        const int32_t mover = addPlayer(1, 60);
        const int32_t after = addPlayer(1, 55);
        const int32_t other = addPlayer(1, 45);
        for (int32_t p : {before, mover, after})
            side(kASide).addToSquad(p);
        side(kClub).addToSquad(other);
        CPlayer& player = db_players[static_cast<size_t>(mover)];
        player.mf_battingForm = 12.5f;
        player.mi_shTeam = kASide; // a second field that names the old side stays
        CTeam& from = side(kASide);
        for (int f = 0; f < kFormats; ++f) {
            from.mi_captains[f] = before;
            from.mi_xi[f][0] = before;
            from.mi_xi[f][3] = mover;
        }
        for (int f : c.captaincies)
            from.mi_captains[f] = mover;

        g_selectedPlayer = mover;
        EXPECT_TRUE(moveSelectedPlayerToTeam(kASide, kClub));

        const std::string what = "captain of " + std::to_string(c.captaincies.size()) + " formats";
        EXPECT_FLOAT_EQ(c.form, player.mf_battingForm) << what;
        for (int f = 0; f < kFormats; ++f) {
            const bool held = std::find(c.captaincies.begin(), c.captaincies.end(), f) != c.captaincies.end();
            EXPECT_EQ(held ? -1 : before, from.mi_captains[f]) << what << ", format " << f;
            EXPECT_EQ(-1, from.mi_xi[f][3]) << what;
            EXPECT_EQ(before, from.mi_xi[f][0]) << what;
        }
        EXPECT_EQ((std::vector<int32_t>{before, after}), squadOf(kASide)) << what;
        EXPECT_EQ((std::vector<int32_t>{other, mover}), squadOf(kClub)) << what;
        EXPECT_EQ(kClub, player.mi_nhTeam) << what;
        EXPECT_EQ(kASide, player.mi_shTeam) << what;
    }

    // No room on the new side: the player leaves the old one all the same.
    buildWorld();
    const int32_t mover = addPlayer(1, 60);
    const int32_t filler = addPlayer(1, 40);
    side(kASide).addToSquad(mover);
    for (int i = 0; i < kSquadSlots; ++i)
        side(kOtherClub).mi_squad[i] = filler;
    g_selectedPlayer = mover;
    EXPECT_TRUE(moveSelectedPlayerToTeam(kASide, kOtherClub));
    EXPECT_TRUE(squadOf(kASide).empty());
    EXPECT_EQ(std::vector<int32_t>(kSquadSlots, filler), squadOf(kOtherClub));
    EXPECT_EQ(kOtherClub, db_players[static_cast<size_t>(mover)].mi_nhTeam);
}

TEST_F(ClubSquadsTest, PlayersOfInterestToTheUser)
{
    CCoach user;
    user.mi_club = kClub;
    db_coaches.push_back(user);
    const int32_t p = addPlayer(1, 50);
    CPlayer& player = db_players[static_cast<size_t>(p)];

    // Matches in one statistics block, for a player of no side of the user.
    const struct {
        int block;
        int32_t matches;
        bool interest;
    } cases[] = {
        {3, 59, false}, {3, 60, true},   {4, 159, false}, {4, 160, true}, {5, 159, false},
        {5, 160, true}, {2, 500, false}, {6, 500, false}, {0, 500, false},
    };
    for (const auto& c : cases) {
        for (CHistoryRecord& block : player.mc_stats)
            block.mi_matches = 0;
        player.mc_stats[c.block].mi_matches = c.matches;
        EXPECT_EQ(c.interest, isPlayerWithUserTeam(p)) << "block " << c.block << ", " << c.matches << " matches";
    }
    player.mc_stats[3].mi_matches = 0;

    // A player of the user's club or of one of its affiliates, in any of
    // the four club fields.
    const struct {
        int32_t CPlayer::*field;
        int32_t side;
        bool interest;
    } sides[] = {
        {&CPlayer::mi_nhTeam, kClub, true},       {&CPlayer::mi_shTeam, kASide, true},
        {&CPlayer::mi_islTeam, kU19, true},       {&CPlayer::mi_bblTeam, kClub, true},
        {&CPlayer::mi_nhTeam, kOtherClub, false}, {&CPlayer::mi_nhTeam, 0, false},
    };
    for (const auto& s : sides) {
        player.mi_nhTeam = player.mi_shTeam = player.mi_islTeam = player.mi_bblTeam = 0;
        player.*s.field = s.side;
        EXPECT_EQ(s.interest, isPlayerWithUserTeam(p)) << "side " << s.side;
    }

    EXPECT_FALSE(isPlayerWithUserTeam(-1));
    EXPECT_FALSE(isPlayerWithUserTeam(static_cast<int32_t>(db_players.size())));
}

} // namespace
