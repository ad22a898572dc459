/*
 * Tests CTeam against the global player, team and country tables: its defaults, its opening
 * finances, squad placement and packing, rating ranks and averages, availability, kinds,
 * job-security wording and its fixed-layout save block. The fixture empties those tables and
 * zeroes g_playerCount around every test, because the team methods look players up through these
 * globals. addPlayer keeps g_playerCount equal to the table size so each new id counts as a valid
 * player. makeFilledTeam gives nearly every field its own value, so the layout and round-trip
 * tests can tell which field landed at which offset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/byte_io.h"
#include "data/tables.h"
#include "people/team.h"
#include "platform/random.h"

namespace {

// A world of a few players, wicket-keepers so that every rating kind is
// simply the keeping-catching value given.
class TeamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_players.clear();
        db_teams.clear();
        db_countries.clear();
        // SquadAverages shows that a player id at or above g_playerCount is skipped, so a count
        // left over from an earlier test would change which ids are counted.
        g_playerCount = 0;
    }
    void TearDown() override
    {
        db_players.clear();
        db_teams.clear();
        db_countries.clear();
        g_playerCount = 0;
    }

    int addPlayer(int rating, int nationality = 1)
    {
        CPlayer p;
        // The id equals the player's index, so tests can write db_players[p] with the returned id.
        p.mi_id = static_cast<int32_t>(db_players.size());
        p.mi_keeper = 1;
        p.mi_keepingCatching = rating;
        p.mi_nationality = nationality;
        db_players.push_back(p);
        // Updated after the push so that the new player's id is below the count and is counted as
        // a valid player.
        g_playerCount = static_cast<int32_t>(db_players.size());
        return p.mi_id;
    }

    void addCountry(int id)
    {
        CCountry c;
        c.mi_id = id;
        db_countries.push_back(c);
    }
};

TEST_F(TeamTest, ConstructionResetsTheRecord)
{
    CTeam team;
    EXPECT_EQ(0, team.mi_id);
    EXPECT_EQ(0, team.mi_country);
    // Ground, coach, kind, parent and every selection slot start at -1 as the empty marker, while
    // id, country and class start at 0.
    EXPECT_EQ(-1, team.mi_homeGround);
    EXPECT_EQ(-1, team.mi_coach);
    EXPECT_EQ(10, team.mi_tier);
    EXPECT_EQ(0, team.mi_class);
    EXPECT_EQ(-1, team.mi_kind);
    EXPECT_EQ(-1, team.mi_parent);
    EXPECT_FLOAT_EQ(100.0f, team.mf_jobSecurity);
    EXPECT_FLOAT_EQ(0.0f, team.mf_balance);
    for (int slot : team.mi_squad)
        EXPECT_EQ(-1, slot);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(-1, team.mi_captains[f]);
        for (int k = 0; k < 11; ++k) {
            EXPECT_EQ(-1, team.mi_xi[f][k]);
            EXPECT_EQ(-1, team.mi_sheetXi[f][k]);
            EXPECT_EQ(-1, team.mi_fieldedXi[f][k]);
        }
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(-1, team.mi_roleSlots[f][r]);
    }
    EXPECT_TRUE(team.mc_jobs.empty());
}

TEST_F(TeamTest, ResetKeepsNamesJobsAndFinances)
{
    CTeam team;
    strcpy(team.ms_name, "Harrowgate");
    team.mc_jobs.push_back(CTeamJob{0, 12});
    team.mf_balance = 1234.0f;
    team.mf_wages[3] = 55.0f;
    team.mi_id = 1200;
    team.mi_kind = 2;
    team.mi_squad[5] = 17;
    team.mf_jobSecurity = 3.0f;
    // reset clears identity and selection and restores job security to 100, but leaves the name,
    // the job list, the balance and the monthly wages as they were.
    team.reset();
    EXPECT_STREQ("Harrowgate", team.ms_name);
    ASSERT_EQ(1u, team.mc_jobs.size());
    EXPECT_FLOAT_EQ(1234.0f, team.mf_balance);
    EXPECT_FLOAT_EQ(55.0f, team.mf_wages[3]);
    EXPECT_EQ(0, team.mi_id);
    EXPECT_EQ(-1, team.mi_kind);
    EXPECT_EQ(-1, team.mi_squad[5]);
    EXPECT_FLOAT_EQ(100.0f, team.mf_jobSecurity);
}

TEST_F(TeamTest, OpeningBalanceFollowsTheTier)
{
    struct Case {
        int tier;
        float base;
        int tierAfter;
    } cases[] = {
        {3, 425000.0f, 5},     {5, 425000.0f, 5},     {6, 450000.0f, 6},     {7, 475000.0f, 7},
        {8, 500000.0f, 8},     {9, 625000.0f, 9},     {10, 650000.0f, 10},   {11, 675000.0f, 11},
        {12, 600000.0f, 12},   {13, 725000.0f, 13},   {14, 750000.0f, 14},   {15, 775000.0f, 15},
        {16, 830000.0f, 16},   {17, 950000.0f, 17},   {18, 1300000.0f, 18},  {19, 1600000.0f, 19},
        {20, 2200000.0f, 20},  {21, 200000.0f, 21},   {25, 200000.0f, 25},
    };
    // Tiers below 5 are raised to 5 and take its base, and tiers above 20 share a flat 200000. In
    // between the base is read per tier, with 12 below 11. The balance is the base plus one rand()
    // % 20000 draw: at tier 9, a draw of 1234 gives 626234.
    for (const Case& c : cases) {
        seedRandom(99);
        const int draw = rand() % 20000;
        // Seeding again replays the same sequence, so the draw taken above is the one initFinances
        // takes first.
        seedRandom(99);
        CTeam team;
        team.mi_tier = c.tier;
        team.initFinances();
        EXPECT_EQ(c.tierAfter, team.mi_tier) << "tier " << c.tier;
        EXPECT_FLOAT_EQ(c.base + static_cast<float>(draw), team.mf_balance) << "tier " << c.tier;
        EXPECT_GE(team.mf_balance, c.base);
        EXPECT_LE(team.mf_balance, c.base + 19999.0f);
    }
}

TEST_F(TeamTest, InitFinancesClearsSelectionAndFillsGrounds)
{
    CTeam team;
    team.mi_homeGround = 14;
    team.mi_kind = 2;
    team.mi_squad[0] = 3;
    team.mi_xi[1][4] = 3;
    team.mi_fieldedXi[2][0] = 3;
    team.mi_roleSlots[0][1] = 3;
    team.mi_xiFormat = 2;
    team.mb_playingToday = 1;
    team.mf_jobSecurity = 40.0f;
    team.mo_records[2].mo_highestScores[0].mi_value = 250;
    team.initFinances();
    EXPECT_EQ(-1, team.mi_kind);
    EXPECT_EQ(-1, team.mi_squad[0]);
    EXPECT_EQ(-1, team.mi_xi[1][4]);
    EXPECT_EQ(-1, team.mi_fieldedXi[2][0]);
    EXPECT_EQ(-1, team.mi_roleSlots[0][1]);
    EXPECT_EQ(0, team.mi_xiFormat);
    EXPECT_EQ(0, team.mb_playingToday);
    EXPECT_FLOAT_EQ(100.0f, team.mf_jobSecurity);
    EXPECT_EQ(-1, team.mo_records[2].mo_highestScores[0].mi_value);
    for (const CRecordsBasin& store : team.mo_records)
        EXPECT_EQ(1, store.mi_noticesOff);
    // With only the home ground given, all three further grounds end up as 14.
    EXPECT_EQ(14, team.mi_secondXiGround);
    EXPECT_EQ(14, team.mi_u19Ground);
    EXPECT_EQ(14, team.mi_spareGround);

    // Grounds already given are kept; a missing one takes the one before it.
    CTeam other;
    other.mi_homeGround = 1;
    other.mi_secondXiGround = 2;
    other.mi_spareGround = 9;
    other.initFinances();
    EXPECT_EQ(2, other.mi_secondXiGround);
    // The under-19 ground copies the second-XI ground (2), not the home ground (1). The fill order
    // is therefore home, second XI, under-19, spare, and the given spare ground 9 stays.
    EXPECT_EQ(2, other.mi_u19Ground);
    EXPECT_EQ(9, other.mi_spareGround);
}

TEST_F(TeamTest, AddToSquadRecordsTheClubByClass)
{
    struct Case {
        int klass;
        int32_t CPlayer::*field;
    } cases[] = {
        {1, &CPlayer::mi_nhTeam}, {2, &CPlayer::mi_shTeam}, {3, &CPlayer::mi_islTeam}, {4, &CPlayer::mi_bblTeam},
    };
    for (const Case& c : cases) {
        db_players.clear();
        int p = addPlayer(50);
        CTeam team;
        team.mi_id = 1001;
        team.mi_class = c.klass;
        // Slot 0 is taken, so addToSquad must put the player in slot 1, the first slot holding -1.
        team.mi_squad[0] = 7;
        team.addToSquad(p);
        EXPECT_EQ(p, team.mi_squad[1]);
        // The class picks which club field of the player receives the team id: 1 nh, 2 sh, 3 isl,
        // 4 bbl.
        EXPECT_EQ(1001, db_players[p].*(c.field)) << "class " << c.klass;
    }

    // Any other class places the player and touches no club id.
    db_players.clear();
    int p = addPlayer(50);
    CTeam team;
    team.mi_id = 1001;
    team.mi_class = 0;
    team.addToSquad(p);
    EXPECT_EQ(p, team.mi_squad[0]);
    EXPECT_EQ(0, db_players[p].mi_nhTeam);
    EXPECT_EQ(0, db_players[p].mi_shTeam);
    EXPECT_EQ(0, db_players[p].mi_islTeam);
    EXPECT_EQ(0, db_players[p].mi_bblTeam);
}

TEST_F(TeamTest, AddToFullSquadChangesNothing)
{
    int p = addPlayer(50);
    CTeam team;
    team.mi_id = 1005;
    team.mi_class = 1;
    for (int i = 0; i < 40; ++i)
        team.mi_squad[i] = 100 + i;
    // All 40 slots are filled, so the player is not placed and no club field is written.
    team.addToSquad(p);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(100 + i, team.mi_squad[i]);
    EXPECT_EQ(0, db_players[p].mi_nhTeam);
}

TEST_F(TeamTest, CompactSquadPacksInOrderAndCountsOverseas)
{
    addCountry(1);
    addCountry(2);
    int home1 = addPlayer(50, 1);
    int away = addPlayer(50, 2);
    int home2 = addPlayer(50, 1);
    // Born abroad but holding the club's nationality as his second: not overseas.
    int dual = addPlayer(50, 2);
    db_players[dual].mi_secondNationality = 1;
    CTeam team;
    team.mi_country = 1;
    team.mi_squad[20] = dual;
    team.mi_squad[3] = home1;
    team.mi_squad[9] = away;
    team.mi_squad[39] = home2;
    // A negative entry other than -1 is also treated as empty and dropped by compaction.
    team.mi_squad[12] = -7;
    // Filled entries keep their slot order: slots 3, 9, 20 and 39 move to slots 0 to 3, and every
    // slot after them is set to -1.
    team.compactSquad();
    EXPECT_EQ(home1, team.mi_squad[0]);
    EXPECT_EQ(away, team.mi_squad[1]);
    EXPECT_EQ(dual, team.mi_squad[2]);
    EXPECT_EQ(home2, team.mi_squad[3]);
    for (int i = 4; i < 40; ++i)
        EXPECT_EQ(-1, team.mi_squad[i]);
    // Only the player whose first and second nationalities both differ from the team's country is
    // counted; the dual national is not.
    EXPECT_EQ(1, team.mi_overseasCount);
}

TEST_F(TeamTest, PlayerRankBySquadRating)
{
    int low = addPlayer(30);
    int best = addPlayer(90);
    int mid = addPlayer(60);
    int outsider = addPlayer(99);
    CTeam team;
    team.mi_squad[0] = low;
    team.mi_squad[4] = mid;
    team.mi_squad[20] = best;
    // Ranks run from 1 for the highest rating, whatever slot the player holds. A player outside
    // the squad gets -1.
    EXPECT_EQ(1, team.getPlayerRank(best));
    EXPECT_EQ(2, team.getPlayerRank(mid));
    EXPECT_EQ(3, team.getPlayerRank(low));
    EXPECT_EQ(-1, team.getPlayerRank(outsider));
    EXPECT_TRUE(compareSquadRating(best, low));
    // compareSquadRating is a strict higher-than test, so it is false both ways for equal ratings,
    // as the next block checks.
    EXPECT_FALSE(compareSquadRating(low, best));

    // Equal ratings put neither first, and a full squad of them still ranks
    // each player once, 1 to 40.
    CTeam equal;
    for (int32_t& slot : equal.mi_squad)
        slot = addPlayer(50);
    EXPECT_FALSE(compareSquadRating(equal.mi_squad[0], equal.mi_squad[1]));
    EXPECT_FALSE(compareSquadRating(equal.mi_squad[1], equal.mi_squad[0]));
    std::vector<int> ranks;
    for (int32_t player : equal.mi_squad)
        ranks.push_back(equal.getPlayerRank(player));
    std::sort(ranks.begin(), ranks.end());
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(i + 1, ranks[static_cast<size_t>(i)]);
}

TEST_F(TeamTest, SquadAverages)
{
    CTeam team;
    EXPECT_FLOAT_EQ(0.0f, team.getSquadAverageRating(1));
    // An empty squad gives 0 for the average rating but 1.0 for the average ability.
    EXPECT_FLOAT_EQ(1.0f, team.getSquadAverageAbility());

    int a = addPlayer(40);
    int b = addPlayer(70);
    team.mi_squad[0] = a;
    team.mi_squad[7] = b;
    team.mi_squad[8] = 5000; // beyond the players: not counted
    // The average is taken over the two counted players, (40 + 70) / 2 = 55, not over the 40
    // slots. The entry 5000 and the empty slots are left out.
    EXPECT_FLOAT_EQ(55.0f, team.getSquadAverageRating(3));
    // Ability: keeping catching alone in the ten skills, out of 1000 per cent.
    const float ability = (db_players[a].getAbility() + db_players[b].getAbility()) / 2.0f;
    EXPECT_FLOAT_EQ(ability, team.getSquadAverageAbility());

    // With no valid player number nobody counts.
    g_playerCount = 0;
    // With g_playerCount at 0 every id is out of range, so both averages fall back to their
    // empty-squad values.
    EXPECT_FLOAT_EQ(1.0f, team.getSquadAverageAbility());
    EXPECT_FLOAT_EQ(0.0f, team.getSquadAverageRating(1));
}

TEST_F(TeamTest, XiAverageRatingOfTheShownFormat)
{
    int a = addPlayer(40);
    int b = addPlayer(80);
    CTeam team;
    team.mi_xi[1][0] = a;
    team.mi_xi[1][10] = b;
    team.mi_xi[0][0] = b;
    team.mi_xiFormat = 1;
    // Only the XI of mi_xiFormat is averaged over its filled slots: format 1 holds 40 and 80,
    // giving 60, and format 0 holds only 80.
    EXPECT_FLOAT_EQ(60.0f, team.getXiAverageRating());
    team.mi_xiFormat = 0;
    EXPECT_FLOAT_EQ(80.0f, team.getXiAverageRating());
    team.mi_xiFormat = 2;
    // An empty XI gives 0, and so does any format outside 0 to 2.
    EXPECT_FLOAT_EQ(0.0f, team.getXiAverageRating());
    team.mi_xiFormat = 3;
    EXPECT_FLOAT_EQ(0.0f, team.getXiAverageRating());
    team.mi_xiFormat = -1;
    EXPECT_FLOAT_EQ(0.0f, team.getXiAverageRating());
}

// A batsman's rating depends on its kind: his technique weighs less and his
// aggression more the shorter the game. The squad rank takes the general
// rating, the squad average the kind asked for, and the eleven's average the
// rating of the format shown.
TEST_F(TeamTest, SquadAndElevenRatingsTakeTheirOwnRatingKind)
{
    // All four technique skills get the same value and bowling is zeroed, so each rating kind
    // depends only on technique and aggression.
    auto addBatsman = [](int technique, int aggression) {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(db_players.size());
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = technique;
        p.mi_aggression = aggression;
        p.mi_bowlSkill = 0;
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        return p.mi_id;
    };
    // Technique weights 0.8 (general), 0.95, 0.72 and 0.55 by kind:
    // the hitter rates 68 / 62 / 71.2 / 78, the technician 62 / 68 / 58.8 / 52.
    const int hitter = addBatsman(60, 100);
    const int technician = addBatsman(70, 30);
    const int keeper = addPlayer(40);

    CTeam team;
    team.mi_squad[0] = technician;
    team.mi_squad[1] = hitter;
    // The hitter ranks first although the technician holds slot 0, because the general ratings are
    // 68 against 62. For example, 0.8 × 60 + 0.2 × 100 = 68.
    EXPECT_EQ(1, team.getPlayerRank(hitter));
    EXPECT_EQ(2, team.getPlayerRank(technician));
    const float hitterByKind[4] = {68.0f, 62.0f, 71.2f, 78.0f};
    team.mi_squad[0] = keeper;
    for (int kind = 0; kind < 4; ++kind)
        EXPECT_NEAR((hitterByKind[kind] + 40.0f) / 2.0f, team.getSquadAverageRating(kind), 1e-4f) << "kind " << kind;

    for (int format = 0; format < 3; ++format) {
        team.mi_xi[format][0] = hitter;
        team.mi_xi[format][1] = keeper;
    }
    for (int format = 0; format < 3; ++format) {
        team.mi_xiFormat = format;
        // XI format f is rated with kind f + 1, so the general kind 0 never enters the eleven's
        // average.
        EXPECT_NEAR((hitterByKind[format + 1] + 40.0f) / 2.0f, team.getXiAverageRating(), 1e-4f)
            << "format " << format;
    }
}

TEST_F(TeamTest, AvailablePlayers)
{
    int fit = addPlayer(50);
    int injured = addPlayer(50);
    int rested = addPlayer(50);
    int duty = addPlayer(50);
    int spring = addPlayer(50);
    int winter = addPlayer(50);
    db_players[injured].mb_injured = 1;
    db_players[rested].mb_restedByCountry = 1;
    db_players[duty].mb_away = 1;
    db_players[duty].mi_awayKind = 1;
    db_players[spring].mb_away = 1;
    db_players[spring].mi_awayKind = 500;
    db_players[winter].mb_away = 1;
    db_players[winter].mi_awayKind = 501;
    CTeam team;
    int squad[] = {fit, injured, rested, duty, spring, winter};
    // Players sit in every third slot, so the count has to skip empty slots between them.
    for (int i = 0; i < 6; ++i)
        team.mi_squad[i * 3] = squad[i];

    struct Case {
        int klass;
        int available;
    } cases[] = {{1, 1}, {2, 1}, {3, 3}, {4, 3}, {0, 1}};
    for (const Case& c : cases) {
        team.mi_class = c.klass;
        // In classes 3 and 4, the players away with kinds 500 and 501 count as available along
        // with the fit one, making 3. In the other classes only the fit one counts. The injured,
        // the rested and the player away with kind 1 count in no class.
        EXPECT_EQ(c.available, team.countAvailablePlayers()) << "class " << c.klass;
    }
}

TEST_F(TeamTest, KindsAndParents)
{
    struct Case {
        int kind;
        int getKind;
        int parentId;
    } cases[] = {{-1, -1, 1100}, {1, 1, 1003}, {2, 2, 1003}, {0, 0, 1100}, {5, 0, 1100}, {-4, 0, 1100}};
    for (const Case& c : cases) {
        CTeam team;
        team.mi_id = 1100;
        team.mi_parent = 1003;
        team.mi_kind = c.kind;
        // Kinds -1, 1 and 2 are returned as stored; any other value, negative ones included, reads
        // as 0.
        EXPECT_EQ(c.getKind, team.getKind()) << "kind " << c.kind;
        // Only kinds 1 and 2 report mi_parent; every other kind reports the team's own id.
        EXPECT_EQ(c.parentId, team.getParentTeamId()) << "kind " << c.kind;
    }
}

TEST_F(TeamTest, JobSecurityWords)
{
    struct Case {
        float security;
        const char* word;
    } cases[] = {
        {0.0f, "Vacant"}, {-5.0f, "-"}, {50.0f, "-"}, {75.0f, "-"}, {75.5f, "Very insecure"},
        {79.9f, "Very insecure"}, {80.0f, "Insecure"}, {84.9f, "Insecure"}, {85.0f, "Secure"},
        {89.9f, "Secure"}, {90.0f, "Very secure"}, {100.0f, "Very secure"},
    };
    for (const Case& c : cases) {
        CTeam team;
        team.mf_jobSecurity = c.security;
        // Exactly 0 reads "Vacant"; anything else up to 75, negatives included, reads "-". Above
        // 75 the words change at 80, 85 and 90, each lower bound belonging to the higher word.
        EXPECT_STREQ(c.word, team.getJobSecurityWord()) << c.security;
    }
}

CTeam makeFilledTeam()
{
    CTeam team;
    team.mi_id = 1042;
    strcpy(team.ms_name, "Pendlebury Ramblers");
    strcpy(team.ms_shortName, "PEN");
    team.mi_country = 3;
    team.mi_homeGround = 21;
    team.mi_coach = 77;
    for (int i = 0; i < 40; ++i)
        team.mi_squad[i] = i < 25 ? 200 + i : -1;
    team.mi_tier = 14;
    team.mf_xiStrength = 61.25f;
    team.mb_offered = 1;
    team.mi_class = 2;
    team.mi_kind = 1;
    team.mi_parent = 1041;
    team.mi_counterA = 4;
    team.mi_u19Ground = 22;
    team.mi_spareGround = 23;
    team.mi_secondXiGround = 24;
    for (int f = 0; f < 3; ++f) {
        for (int k = 0; k < 11; ++k) {
            // Each selection value carries its list, format and slot in its digits: 3210 is
            // fielded XI, format 2, slot 10.
            team.mi_xi[f][k] = 1000 * f + k;
            team.mi_sheetXi[f][k] = 2000 + 100 * f + k;
            team.mi_fieldedXi[f][k] = 3000 + 100 * f + k;
        }
        team.mi_captains[f] = 200 + f;
        for (int r = 0; r < 4; ++r)
            team.mi_roleSlots[f][r] = 210 + 4 * f + r;
    }
    team.mi_xiFormat = 2;
    team.mb_playingToday = 1;
    team.mi_counterB = 6;
    team.mi_youthCounter = 7;
    team.mf_jobSecurity = 82.5f;
    team.mc_jobs = {CTeamJob{0, 31}, CTeamJob{2, 32}};
    team.mf_balance = 654321.0f;
    team.mi_salaryBudget = 327160;
    for (int m = 0; m < 12; ++m) {
        team.mf_handouts[m] = 100.0f + m;
        team.mf_prizeMoney[m] = 200.0f + m;
        team.mf_gateReceipts[m] = 300.0f + m;
        team.mf_wages[m] = 400.0f + m;
        team.mf_penalties[m] = 500.0f + m;
    }
    team.mi_overseasCount = 2;
    team.mi_seasonCounter = 9;
    for (int s = 0; s < 6; ++s) {
        team.mo_records[s].mi_kind = s + 1;
        team.mo_records[s].mi_noticesOff = 1;
        team.mo_records[s].mo_highestScores[0].mi_value = 100 + s;
    }
    return team;
}

int32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    ByteReader in(bytes.data() + offset, 4);
    return in.i32();
}

TEST_F(TeamTest, SaveBlockSizeAndLayout)
{
    CTeam empty;
    ByteWriter emptyOut;
    empty.write(emptyOut);
    EXPECT_EQ(179754u, emptyOut.size());
    // An empty job list gives the fixed block size.
    EXPECT_EQ(kTeamSaveSize, emptyOut.size());

    CTeam team = makeFilledTeam();
    ByteWriter out;
    team.write(out);
    const std::vector<uint8_t>& b = out.bytes();
    // The two jobs add 8 bytes each, so the job list is the only part whose length varies.
    ASSERT_EQ(179754u + 2 * 8, b.size());
    EXPECT_EQ(1042, wordAt(b, 0));
    // First image of the head: name, short name, reserved word, ids, squad 0..6.
    EXPECT_STREQ("Pendlebury Ramblers", reinterpret_cast<const char*>(&b[4]));
    // The id takes bytes 0 to 3 and the name field bytes 4 to 53, putting the short name at 54.
    // Its 10 bytes put the country at 64, then the ground at 68, the coach at 72 and squad slot 0
    // at 76, so slot 6 lands at 100.
    EXPECT_STREQ("PEN", reinterpret_cast<const char*>(&b[54]));
    EXPECT_EQ(3, wordAt(b, 64));
    EXPECT_EQ(77, wordAt(b, 72));
    EXPECT_EQ(206, wordAt(b, 100));
    // Second image: short name, reserved word, ids, squad 0..18, two bytes of 19.
    EXPECT_STREQ("PEN", reinterpret_cast<const char*>(&b[104]));
    EXPECT_EQ(3, wordAt(b, 114));
    EXPECT_EQ(200, wordAt(b, 126));
    EXPECT_EQ(218, wordAt(b, 198));
    // Slot 19 is cut to its low two bytes, so the second image ends at 204.
    EXPECT_EQ(219, b[202] | (b[203] << 8));
    // Then country, ground, coach, tier and the whole squad.
    EXPECT_EQ(3, wordAt(b, 204));
    EXPECT_EQ(14, wordAt(b, 216));
    EXPECT_EQ(200, wordAt(b, 220));
    EXPECT_EQ(-1, wordAt(b, 220 + 39 * 4));
    EXPECT_EQ(1, b[380]);       // offered
    // The squad's 40 words run from 220 to 379, so offered is the single byte at 380 and class the
    // word at 381.
    EXPECT_EQ(2, wordAt(b, 381)); // class
    // The XIs interleave by slot: slot 0 of the three XIs, then of the six further lists.
    const size_t xi = 381 + 7 * 4 + 3 * 4 + 4;
    EXPECT_EQ(0, wordAt(b, xi));
    EXPECT_EQ(1000, wordAt(b, xi + 4));
    EXPECT_EQ(2000, wordAt(b, xi + 12));
    EXPECT_EQ(3200, wordAt(b, xi + 32));
    EXPECT_EQ(1, wordAt(b, xi + 36));
    // The last job entry closes the block.
    EXPECT_EQ(2, wordAt(b, b.size() - 8));
    EXPECT_EQ(32, wordAt(b, b.size() - 4));
}

TEST_F(TeamTest, SaveBlockRoundTrip)
{
    CTeam team = makeFilledTeam();
    ByteWriter out;
    team.write(out);

    CTeam back;
    // After the read the job list holds exactly the two saved jobs, so read replaces the list
    // rather than appending to it.
    back.mc_jobs.push_back(CTeamJob{0, 99}); // replaced by the read
    ByteReader in(out.bytes());
    ASSERT_TRUE(back.read(in));
    // The reader consumes exactly the bytes written, no more and no fewer.
    EXPECT_EQ(out.size(), in.position());

    ByteWriter again;
    back.write(again);
    // Writing the read team back must give identical bytes, so every field, including the reserved
    // ones, survives the trip.
    EXPECT_EQ(out.bytes(), again.bytes());
    EXPECT_STREQ("Pendlebury Ramblers", back.ms_name);
    EXPECT_STREQ("PEN", back.ms_shortName);
    EXPECT_EQ(224, back.mi_squad[24]);
    EXPECT_EQ(3210, back.mi_fieldedXi[2][10]);
    EXPECT_FLOAT_EQ(61.25f, back.mf_xiStrength);
    EXPECT_FLOAT_EQ(82.5f, back.mf_jobSecurity);
    EXPECT_FLOAT_EQ(411.0f, back.mf_wages[11]);
    ASSERT_EQ(2u, back.mc_jobs.size());
    EXPECT_EQ(32, back.mc_jobs[1].mi_staff);
    EXPECT_EQ(105, back.mo_records[5].mo_highestScores[0].mi_value);
}

TEST_F(TeamTest, SaveBlockReadStopsOnShortOrBadData)
{
    CTeam team = makeFilledTeam();
    ByteWriter out;
    team.write(out);

    // Cut inside the records stores and inside the job list.
    for (size_t keep : {size_t(100), size_t(50000), out.size() - 3}) {
        ByteReader in(out.bytes().data(), keep);
        CTeam back;
        EXPECT_FALSE(back.read(in)) << keep;
    }

    // A job count larger than the bytes left is refused.
    std::vector<uint8_t> bad = out.bytes();
    // The job count is the word just before the two 8-byte jobs.
    const size_t countAt = bad.size() - 2 * 8 - 4;
    // Byte 3 of the little-endian count is its highest byte. Setting it to 0x10 makes the count at
    // least 0x10000000, far more jobs than the bytes left could hold.
    bad[countAt + 3] = 0x10;
    ByteReader in(bad);
    CTeam back;
    EXPECT_FALSE(back.read(in));
    // A refused count leaves the job list empty.
    EXPECT_TRUE(back.mc_jobs.empty());
}

} // namespace
