/*
 * Exercises CCountry's national squads: who addToSquad and dropFromSquad accept, how validateSquad
 * reports the first problem, and how confirming calls players up and files news with their clubs'
 * coaches. It also covers how releases send players back or on to an open franchise league, and
 * how diffSquad and isSeasonPhase read the lists and the date. The squad type chooses the list (0
 * Test, 1 one-day, 2 twenty-over) and the confirmed flag a call works on. The fixture points
 * g_cricket at a local game, builds sides 7 and 8 and five career coaches, and resets
 * g_squadProblemPlayer and g_squadProblemCode, through which validateSquad reports a failure.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/national_selection.h"
#include "people/national_squads.h"
#include "people/squad_selection.h"

namespace {

constexpr int32_t kSide = 7;       // the side under test, index 0
constexpr int32_t kOtherSide = 8;  // another senior side, index 1
// Coaches are created in the order north, south, spring, winter and then clubless, so coach
// indices 0 to 4 follow these clubs.
constexpr int32_t kNorthClub = 1001;
constexpr int32_t kSouthClub = 1002;
constexpr int32_t kSpringClub = 1003;
constexpr int32_t kWinterClub = 1004;

// Leaves g_cricket alone; SetUp and TearDown swap it themselves.
void clearTables()
{
    db_players.clear();
    db_countries.clear();
    db_coaches.clear();
    db_playerExtras.clear();
    g_playerCount = 0;
}

// A game state on 1 April 2012 (season 374, its day 0), two senior sides and
// one career coach for each of a player's four clubs (coaches 0 to 3) plus
// one without a club (coach 4).
class NationalSquadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        clearTables();
        for (int32_t id : {kSide, kOtherSide}) {
            CCountry side;
            side.mi_id = id;
            db_countries.push_back(side);
        }
        // Coach 4, with club 0, is the one coach that no news may reach.
        for (int32_t club : {kNorthClub, kSouthClub, kSpringClub, kWinterClub, 0}) {
            db_coaches.emplace_back();
            db_coaches.back().mi_club = club;
            db_coaches.back().mb_careerCoach = 1;
        }
        // Reset so a value left by an earlier test cannot satisfy a check of what validateSquad
        // set.
        g_squadProblemPlayer = -1;
        g_squadProblemCode = 0;
    }
    void TearDown() override
    {
        clearTables();
        g_cricket = m_savedGame;
    }

    CCountry& side() { return db_countries[0]; }

    // A fit senior player of the side, 25 years old, morale 50, with no
    // clubs and no international matches.
    int32_t addPlayer(int32_t nationality = kSide)
    {
        CPlayer p;
        // The id is the player's index, so player(id) and the id lists stay in step; g_playerCount
        // grows with the table.
        p.mi_id = static_cast<int32_t>(db_players.size());
        p.mi_nationality = nationality;
        p.mi_birthDay = 1;
        p.mi_birthMonth = 1;
        p.mi_birthYear = 1987;
        p.mf_morale = 50.0f;
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        return p.mi_id;
    }
    // A reference from player() may be invalidated when a later addPlayer grows db_players, so
    // each use calls it afresh.
    CPlayer& player(int32_t id) { return db_players[static_cast<size_t>(id)]; }

    std::vector<int32_t> addPlayers(int n)
    {
        std::vector<int32_t> ids;
        for (int k = 0; k < n; ++k)
            ids.push_back(addPlayer());
        return ids;
    }

    // The news kinds filed with a coach, in order.
    std::vector<int32_t> newsKinds(int coach) const
    {
        std::vector<int32_t> kinds;
        // Indexed by coach position, not by club.
        for (const CNewsItem& item : db_coaches[static_cast<size_t>(coach)].mc_news)
            kinds.push_back(item.mi_kind);
        return kinds;
    }

    size_t totalNews() const
    {
        size_t n = 0;
        for (const CCoach& coach : db_coaches)
            n += coach.mc_news.size();
        return n;
    }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
};

// ---------------------------------------------------------------------------
// Naming

TEST_F(NationalSquadsTest, AddToSquadRefusesWhoMayNotBeNamed)
{
    // Each row changes a fresh player or side through a capture-free lambda stored as a plain
    // function pointer.
    struct Case {
        const char* what;
        void (*change)(CPlayer&, CCountry&);
        bool added;
    };
    const Case cases[] = {
        {"fit and eligible", [](CPlayer&, CCountry&) {}, true},
        {"excluded", [](CPlayer& p, CCountry&) { p.mb_excluded = 1; }, false},
        {"second nationality only",
         [](CPlayer& p, CCountry&) {
             p.mi_nationality = kOtherSide;
             p.mi_secondNationality = kSide;
         },
         false},
        {"home qualified abroad", [](CPlayer& p, CCountry&) { p.mb_homeQualifiedAbroad = 1; }, false},
        {"injured 15 days",
         [](CPlayer& p, CCountry&) {
             p.mb_injured = 1;
             p.mi_injuryDays = 15;
         },
         true},
        {"injured 16 days",
         [](CPlayer& p, CCountry&) {
             p.mb_injured = 1;
             p.mi_injuryDays = 16;
         },
         false},
        {"retired from one-day internationals", [](CPlayer& p, CCountry&) { p.mb_retiredOdi = 1; }, false},
        {"retired from Tests only (one-day squad)", [](CPlayer& p, CCountry&) { p.mb_retiredTest = 1; }, true},
        {"one-day squad confirmed", [](CPlayer&, CCountry& c) { c.mb_squadConfirmed[2] = 1; }, false},
        {"home Test confirmed (one-day squad open)", [](CPlayer&, CCountry& c) { c.mb_squadConfirmed[0] = 1; },
         true},
        {"unlisted squad type", [](CPlayer&, CCountry& c) { c.mi_squadType = 4; }, false},
    };
    for (const Case& c : cases) {
        // Tables are rebuilt per row with squad type 1, which reads list 1 and flag 2, so nothing
        // from one row reaches the next.
        clearTables();
        CCountry fresh;
        fresh.mi_id = kSide;
        fresh.mi_squadType = 1;
        db_countries.push_back(fresh);
        const int32_t p = addPlayer();
        c.change(player(p), side());
        // Injuries pass at 15 days and fail at 16; retiring from Tests does not block a one-day
        // squad, and flag 2 closes it while flag 0 does not.
        EXPECT_EQ(c.added, side().addToSquad(p)) << c.what;
        EXPECT_EQ(c.added ? 1u : 0u, side().mi_squads[1].size()) << c.what;
    }
}

TEST_F(NationalSquadsTest, AddToSquadUsesTheListOfTheSquadType)
{
    const int32_t p = addPlayer();
    // Type 2 reads list 0 and flag 1; type 6 reads list 2 and flag 3; type 0 shares list 0 but
    // uses flag 0.
    side().mi_squadType = 2; // touring Test
    EXPECT_TRUE(side().addToSquad(p));
    EXPECT_EQ(std::vector<int32_t>{p}, side().mi_squads[0]);
    // The same id twice in the current list is refused.
    EXPECT_FALSE(side().addToSquad(p)) << "already in the current squad";

    side().mi_squadType = 6;
    side().mb_squadConfirmed[1] = 1; // the touring Test flag does not close the T20 list
    EXPECT_TRUE(side().addToSquad(p));
    EXPECT_EQ(std::vector<int32_t>{p}, side().mi_squads[2]);

    // The touring Test flag closes the Test list while the type is touring.
    const int32_t q = addPlayer();
    side().mi_squadType = 2;
    EXPECT_FALSE(side().addToSquad(q));
    side().mi_squadType = 0;
    EXPECT_TRUE(side().addToSquad(q)) << "home Test flag is clear";

    // -1 and g_playerCount lie outside the player table.
    EXPECT_FALSE(side().addToSquad(-1));
    EXPECT_FALSE(side().addToSquad(g_playerCount));
}

TEST_F(NationalSquadsTest, AddToSquadOfAnAOrU19SideUsesTheSeniorNationality)
{
    // The player's nationality is kSide, the senior side's id, yet the A side (index 2) and U19
    // side (index 3) accept by it; born 1987 he is 25 and too old for the U19 side, while one born
    // 1995 is taken.
    CCountry aSide;
    aSide.mi_id = kSide + 100;
    aSide.mi_kind = COUNTRY_KIND_A;
    CCountry u19;
    u19.mi_id = kSide + 200;
    u19.mi_kind = COUNTRY_KIND_U19;
    db_countries.push_back(aSide);
    db_countries.push_back(u19);

    const int32_t senior = addPlayer();
    const int32_t youth = addPlayer();
    player(youth).mi_birthYear = 1995;

    EXPECT_TRUE(db_countries[2].addToSquad(senior));
    EXPECT_FALSE(db_countries[3].addToSquad(senior)) << "too old for the U19 side";
    EXPECT_TRUE(db_countries[3].addToSquad(youth));
}

TEST_F(NationalSquadsTest, DropFromSquadReturnsThePlayerAndEmptiesHisXiSlots)
{
    const std::vector<int32_t> ids = addPlayers(3);
    side().mi_squadType = 6;
    // The list holds ids[0] twice; he fills two slots of format 2's eleven and slot 0 of the Test
    // eleven.
    side().mi_squads[2] = {ids[0], ids[1], ids[0]};
    side().mi_xi[2][0] = ids[0];
    side().mi_xi[2][5] = ids[0];
    side().mi_xi[2][1] = ids[1];
    side().mi_xi[0][0] = ids[0]; // the Test XI is not the list's format
    player(ids[0]).mb_away = 1;
    player(ids[0]).mi_awayKind = 1;

    EXPECT_FALSE(side().dropFromSquad(ids[2])) << "not listed";
    // Only the first ids[0] leaves the list; he is marked not away and every format-2 slot holding
    // him is emptied, while ids[1] and the Test eleven keep theirs.
    EXPECT_TRUE(side().dropFromSquad(ids[0]));
    EXPECT_EQ((std::vector<int32_t>{ids[1], ids[0]}), side().mi_squads[2]) << "first occurrence only";
    EXPECT_EQ(0, player(ids[0]).mb_away);
    EXPECT_EQ(-1, side().mi_xi[2][0]);
    EXPECT_EQ(-1, side().mi_xi[2][5]);
    EXPECT_EQ(ids[1], side().mi_xi[2][1]);
    EXPECT_EQ(ids[0], side().mi_xi[0][0]);

    side().mb_squadConfirmed[3] = 1;
    // Flag 3 closes the T20 list; the unlisted type 9 is refused too, though the screens' fallback
    // would read it as one-day.
    EXPECT_FALSE(side().dropFromSquad(ids[1])) << "confirmed squad";
    EXPECT_EQ(2u, side().mi_squads[2].size());

    side().mi_squadType = 9;
    EXPECT_FALSE(side().dropFromSquad(ids[1])) << "unlisted type";
}

// ---------------------------------------------------------------------------
// The check before confirmation

TEST_F(NationalSquadsTest, ValidateSquadCountsFitPlayersAndNamesTheFirstProblem)
{
    // Type 0 reads list 0; each scenario adds new players, so older ones stay in the table but
    // leave the list.
    side().mi_squadType = 0;

    side().mi_squads[0] = addPlayers(11);
    EXPECT_TRUE(side().validateSquad()) << "11 fit players";

    // 10 fit and 5 with short injuries.
    side().mi_squads[0] = addPlayers(10);
    for (int k = 0; k < 5; ++k) {
        const int32_t p = addPlayer();
        player(p).mb_injured = 1;
        player(p).mi_injuryDays = 21;
        side().mi_squads[0].push_back(p);
    }
    EXPECT_FALSE(side().validateSquad());
    EXPECT_EQ(SQUAD_PROBLEM_TOO_FEW, g_squadProblemCode);

    // A long injury fails even with 11 others fit.
    side().mi_squads[0] = addPlayers(11);
    const int32_t hurt = addPlayer();
    player(hurt).mb_injured = 1;
    player(hurt).mi_injuryDays = 22;
    side().mi_squads[0].insert(side().mi_squads[0].begin() + 3, hurt);
    EXPECT_FALSE(side().validateSquad());
    EXPECT_EQ(SQUAD_PROBLEM_INJURED, g_squadProblemCode);
    EXPECT_EQ(hurt, g_squadProblemPlayer);

    // Retired from the list's format.
    side().mi_squads[0] = addPlayers(11);
    // Retiring from Tests fails a list-0 squad and names that player.
    player(side().mi_squads[0][4]).mb_retiredTest = 1;
    EXPECT_FALSE(side().validateSquad());
    EXPECT_EQ(SQUAD_PROBLEM_RETIRED, g_squadProblemCode);
    EXPECT_EQ(side().mi_squads[0][4], g_squadProblemPlayer);
}

// A submitted squad is checked on a copy of the side: a player on national
// duty who is not in the side's stored list is away with another squad.
TEST_F(NationalSquadsTest, ValidateSquadFailsForAPlayerAwayWithAnotherSide)
{
    side().mi_squadType = 6;
    side().mi_squads[2] = addPlayers(12);
    // The stored side passes: its one player on national duty is in its own list, and awayKind 500
    // is not national duty.
    const int32_t stored = side().mi_squads[2][1];
    player(stored).mb_away = 1;
    player(stored).mi_awayKind = 1;
    // A franchise-league engagement is not national duty.
    player(side().mi_squads[2][0]).mb_away = 1;
    player(side().mi_squads[2][0]).mi_awayKind = 500;
    EXPECT_TRUE(side().validateSquad());

    const int32_t elsewhere = addPlayer();
    player(elsewhere).mb_away = 1;
    player(elsewhere).mi_awayKind = 1;
    // Side 8 lists the extra player, so he is on duty with another squad.
    db_countries[1].mi_squadType = 6;
    db_countries[1].mi_squads[2] = {elsewhere};

    CCountry submitted;
    // The copy carries the side's lists, so the extra player is in the copy's list but not in the
    // stored one.
    submitted.copyFrom(side());
    submitted.mi_squads[2].insert(submitted.mi_squads[2].begin() + 5, elsewhere);
    EXPECT_FALSE(submitted.validateSquad());
    EXPECT_EQ(SQUAD_PROBLEM_AWAY, g_squadProblemCode);
    EXPECT_EQ(elsewhere, g_squadProblemPlayer);
}

TEST_F(NationalSquadsTest, ValidateSquadOfAnEmptyOrUnlistedTypeFails)
{
    // An empty list fails as too few.
    side().mi_squadType = 1;
    EXPECT_FALSE(side().validateSquad());
    EXPECT_EQ(SQUAD_PROBLEM_TOO_FEW, g_squadProblemCode);

    side().mi_squads[1] = addPlayers(11);
    // Types 1, 3, 4 and 5 all read list 1, so the same 11 players pass for each.
    for (int32_t type : {1, 3, 4, 5}) {
        side().mi_squadType = type;
        EXPECT_TRUE(side().validateSquad()) << "type " << type;
    }
    side().mi_squadType = 7;
    // The code is cleared first, so the failure for type 7 is shown to set it again.
    g_squadProblemCode = 0;
    EXPECT_FALSE(side().validateSquad());
    EXPECT_EQ(SQUAD_PROBLEM_TOO_FEW, g_squadProblemCode);
}

// Every user of a squad type reads it from the one table: its list, its
// confirmed flag and the size a submitted squad must have.
TEST(SquadTypes, OneTableOfListFlagAndSize)
{
    // Type 0 has size 14 and every other listed type 16; -1 and 7 are unlisted with size 0.
    const struct {
        int32_t type, list, flag, size;
    } cases[] = {
        {0, 0, 0, 14}, {2, 0, 1, 16}, {1, 1, 2, 16}, {3, 1, 2, 16},
        {4, 1, 2, 16}, {5, 1, 2, 16}, {6, 2, 3, 16}, {-1, -1, -1, 0}, {7, -1, -1, 0},
    };
    for (const auto& c : cases) {
        const SquadTypeKind kind = squadTypeKind(c.type);
        EXPECT_EQ(c.list, kind.list) << "type " << c.type;
        EXPECT_EQ(c.flag, kind.flag) << "type " << c.type;
        EXPECT_EQ(c.size, kind.size) << "type " << c.type;
        EXPECT_EQ(c.list >= 0, kind.listed()) << "type " << c.type;
        // The screens' readings take an unlisted type as one-day.
        EXPECT_EQ(c.list >= 0 ? c.list : 1, squadListOfType(c.type)) << "type " << c.type;
        EXPECT_EQ(c.flag >= 0 ? c.flag : 2, squadFlagOfType(c.type)) << "type " << c.type;
    }
}

// ---------------------------------------------------------------------------
// Calling up and releasing

TEST_F(NationalSquadsTest, ConfirmCallsThePlayersUpWithNewsToTheirClubs)
{
    const std::vector<int32_t> ids = addPlayers(3);
    // ids[0] has all four clubs, ids[1] only the southern one, ids[2] none; benched sits in the
    // one-day eleven without being in the list.
    player(ids[0]).mi_nhTeam = kNorthClub;
    player(ids[0]).mi_shTeam = kSouthClub;
    player(ids[0]).mi_islTeam = kSpringClub;
    player(ids[0]).mi_bblTeam = kWinterClub;
    player(ids[1]).mi_shTeam = kSouthClub;
    // ids[2] has no club: no news for him.
    const int32_t benched = addPlayer();
    side().mi_squads[1] = ids;
    side().mi_xi[1][0] = ids[1];
    side().mi_xi[1][1] = benched;
    side().mi_xiFormat = 0;

    // Confirming marks every listed player away with kind 1, switches the sheet to format 1 and
    // empties slots held by anyone not listed; setting flag 2 is left to the caller.
    side().confirmOdiSquad();

    for (int32_t p : ids) {
        EXPECT_EQ(1, player(p).mb_away);
        EXPECT_EQ(1, player(p).mi_awayKind);
    }
    EXPECT_EQ(0, player(benched).mb_away);
    EXPECT_EQ(1, side().mi_xiFormat);
    EXPECT_EQ(ids[1], side().mi_xi[1][0]);
    EXPECT_EQ(-1, side().mi_xi[1][1]) << "not in the list";
    EXPECT_EQ(0, side().mb_squadConfirmed[2]) << "the caller sets the flag";

    EXPECT_EQ(std::vector<int32_t>{NEWS_SQUAD_CALL_UP}, newsKinds(0));
    // Coach 1 gets two items, for ids[0] and ids[1] through the shared southern club; coaches 0, 2
    // and 3 each get one, for ids[0].
    EXPECT_EQ((std::vector<int32_t>{NEWS_SQUAD_CALL_UP, NEWS_SQUAD_CALL_UP}), newsKinds(1));
    EXPECT_EQ(std::vector<int32_t>{NEWS_SQUAD_CALL_UP}, newsKinds(2));
    EXPECT_EQ(std::vector<int32_t>{NEWS_SQUAD_CALL_UP}, newsKinds(3));
    EXPECT_TRUE(newsKinds(4).empty());

    // Each item names the player and the side, dated 2 April, the day after the game date.
    const CNewsItem& item = db_coaches[0].mc_news[0];
    ASSERT_EQ(2u, item.mv_entries.size());
    EXPECT_EQ(NEWS_ENTRY_PLAYER, item.mv_entries[0].mi_kind);
    EXPECT_EQ(ids[0], item.mv_entries[0].mi_value);
    EXPECT_EQ(NEWS_ENTRY_COUNTRY, item.mv_entries[1].mi_kind);
    EXPECT_EQ(kSide, item.mv_entries[1].mi_value);
    EXPECT_EQ(2, item.mi_day);
    EXPECT_EQ(4, item.mi_month);
    EXPECT_EQ(2012, item.mi_year);
}

TEST_F(NationalSquadsTest, CallUpNewsIsDatedTheNextCalendarDay)
{
    // 30 April rolls over to 1 May.
    m_game.mo_date.mi_day = 30;
    m_game.mo_date.mi_month = 4;
    const int32_t p = addPlayer();
    player(p).mi_nhTeam = kNorthClub;
    // notifyClubsOfCallUp(format, player, side) can be called directly, outside a confirmation.
    notifyClubsOfCallUp(1, p, kSide);
    ASSERT_EQ(1u, db_coaches[0].mc_news.size());
    EXPECT_EQ(1, db_coaches[0].mc_news[0].mi_day);
    EXPECT_EQ(5, db_coaches[0].mc_news[0].mi_month);
}

TEST_F(NationalSquadsTest, FirstTestCallUpRaisesMorale)
{
    struct Case {
        const char* what;
        int32_t format;
        int32_t matches; // in the format's international career block
        float morale;
        float expected;
    };
    // A first Test call-up adds 70 to morale: 20 becomes 90, and 50 would reach 120 but stops at
    // 99.9.
    const Case cases[] = {
        {"first Test call-up", 0, 0, 20.0f, 90.0f},
        {"first Test call-up, capped", 0, 0, 50.0f, 99.9f},
        {"second Test call-up", 0, 1, 20.0f, 20.0f},
        {"first one-day call-up", 1, 0, 20.0f, 20.0f},
        {"first twenty-over call-up", 2, 0, 20.0f, 20.0f},
    };
    for (const Case& c : cases) {
        const int32_t p = addPlayer();
        player(p).mf_morale = c.morale;
        // Block 3 + format holds the international record, so a Test call-up reads block 3.
        player(p).mc_stats[3 + c.format].mi_matches = c.matches;
        notifyClubsOfCallUp(c.format, p, kSide);
        EXPECT_FLOAT_EQ(c.expected, player(p).mf_morale) << c.what;
    }

    // Through the confirmation of a Test squad.
    const int32_t debutant = addPlayer();
    player(debutant).mf_morale = 10.0f;
    side().mi_squads[0] = {debutant};
    // Confirming a Test squad takes the same path: 10 becomes 80 and the sheet switches to format
    // 0.
    side().confirmTestSquad();
    EXPECT_FLOAT_EQ(80.0f, player(debutant).mf_morale);
    EXPECT_EQ(0, side().mi_xiFormat);
}

TEST_F(NationalSquadsTest, ReleaseSendsConfirmedPlayersBackWithNews)
{
    const std::vector<int32_t> ids = addPlayers(2);
    for (int32_t p : ids) {
        player(p).mi_nhTeam = kNorthClub;
        player(p).mi_islTeam = kSpringClub;
    }
    const int32_t neverCalled = addPlayer();
    player(neverCalled).mi_nhTeam = kNorthClub;
    side().mi_squadType = 6;
    side().mi_squads[2] = {ids[0], ids[1], neverCalled};
    side().mi_xi[2][0] = ids[0];
    side().mi_roleSlots[2][1] = ids[0];
    // confirmT20Squad leaves flag 3 clear, so it is set here; the call-up news is then cleared so
    // only release news is counted.
    side().confirmT20Squad();
    side().mb_squadConfirmed[3] = 1;
    for (CCoach& coach : db_coaches)
        coach.mc_news.clear();
    // Marked not away after confirmation, he stands for a listed player who was never called up.
    player(neverCalled).mb_away = 0;
    player(neverCalled).mi_awayKind = 1;
    side().mi_xiFormat = 0;

    // Release clears flag 3, brings back who was away, switches to format 2 and empties its eleven
    // and role slots, but keeps the list.
    side().releaseT20Squad();

    EXPECT_EQ(0, side().mb_squadConfirmed[3]);
    for (int32_t p : ids)
        EXPECT_EQ(0, player(p).mb_away);
    // He was not away, so release leaves his awayKind at 1.
    EXPECT_EQ(1, player(neverCalled).mi_awayKind) << "left as he was";
    // Release news goes to the northern and southern clubs only.
    EXPECT_EQ((std::vector<int32_t>{NEWS_SQUAD_RELEASE, NEWS_SQUAD_RELEASE}), newsKinds(0));
    EXPECT_TRUE(newsKinds(2).empty());
    EXPECT_EQ(2u, totalNews());
    EXPECT_EQ(2, side().mi_xiFormat);
    EXPECT_EQ(-1, side().mi_xi[2][0]);
    EXPECT_EQ(-1, side().mi_roleSlots[2][1]);
    EXPECT_EQ(3u, side().mi_squads[2].size()) << "the list is kept";
}

TEST_F(NationalSquadsTest, ReleaseOfAnUnconfirmedSquadSendsNoNews)
{
    const std::vector<int32_t> ids = addPlayers(3);
    for (int32_t p : ids)
        player(p).mi_nhTeam = kNorthClub;
    side().mi_squads[1] = ids;
    // Flag 2 was never set and no listed player was away, so release files no news.
    side().releaseOdiSquad();
    EXPECT_EQ(0u, totalNews());
    for (int32_t p : ids)
        EXPECT_EQ(0, player(p).mb_away);
}

// After a release a computer side rests its centrally contracted players in
// form and plays those out of it; a side the user's coach runs is left to him.
TEST_F(NationalSquadsTest, ReleaseOfAComputerSideSetsTheContractedPlayersRestOrders)
{
    for (const bool userSide : {false, true}) {
        // Coach 0 holding kSide's post makes it the user's side; form 2 and -2 stand for in and
        // out of form, and the out-of-form player starts rested.
        db_coaches[0].mi_countryPost = userSide ? kSide : 0;
        const int32_t inForm = addPlayer();
        const int32_t outOfForm = addPlayer();
        player(inForm).mf_battingForm = player(inForm).mf_bowlingForm = 2.0f;
        player(outOfForm).mf_battingForm = player(outOfForm).mf_bowlingForm = -2.0f;
        player(outOfForm).mb_restedByCountry = 1;
        side().mi_centralContracts = {inForm, outOfForm};
        side().mi_squads[2] = {inForm, outOfForm};

        side().releaseT20Squad();

        // A computer side rests the in-form player and lifts the rest order on the out-of-form
        // one; the user's side keeps both flags as they were.
        EXPECT_EQ(userSide ? 0 : 1, player(inForm).mb_restedByCountry) << "user side " << userSide;
        EXPECT_EQ(userSide ? 1 : 0, player(outOfForm).mb_restedByCountry) << "user side " << userSide;
    }
}

TEST_F(NationalSquadsTest, ReleasedPlayerGoesOnToAnOpenFranchiseLeague)
{
    struct Case {
        const char* what;
        int32_t season;
        int32_t day;
        int32_t islTeam;
        int32_t bblTeam;
        uint8_t away;
        int32_t awayKind;
    };
    // A released player with a club in the league whose window is open goes on to it: kind 500 for
    // a spring club in days 7 to 45 of season 374, 501 for a winter club in days 70 to 93 of
    // season 375; otherwise he is left not away with awayKind still 1.
    const Case cases[] = {
        {"spring window, spring club", 374, 10, kSpringClub, 0, 1, 500},
        {"spring window, winter club only", 374, 10, 0, kWinterClub, 0, 1},
        {"before the spring window", 374, 6, kSpringClub, 0, 0, 1},
        {"last day of the spring window", 374, 45, kSpringClub, 0, 1, 500},
        {"after the spring window", 374, 46, kSpringClub, 0, 0, 1},
        {"winter window, winter club", 375, 80, kSpringClub, kWinterClub, 1, 501},
        {"winter window edge", 375, 94, 0, kWinterClub, 0, 1},
        {"winter window, spring club only", 375, 80, kSpringClub, 0, 0, 1},
    };
    for (const Case& c : cases) {
        m_game.mo_date.mi_season = c.season;
        m_game.mo_date.mi_seasonDay = c.day;
        const int32_t p = addPlayer();
        player(p).mi_islTeam = c.islTeam;
        player(p).mi_bblTeam = c.bblTeam;
        player(p).mb_away = 1;
        player(p).mi_awayKind = 1;
        side().mi_squads[0] = {p};
        // Type 2 uses flag 1, which release must clear in every row.
        side().mi_squadType = 2;
        side().mb_squadConfirmed[1] = 1;
        side().releaseTestSquad();
        EXPECT_EQ(0, side().mb_squadConfirmed[1]) << c.what;
        EXPECT_EQ(c.away, player(p).mb_away) << c.what;
        EXPECT_EQ(c.awayKind, player(p).mi_awayKind) << c.what;
    }
}

TEST_F(NationalSquadsTest, ReleaseTestSquadClearsOnlyTheFlagOfTheSquadType)
{
    // releaseTestSquad clears flag 0 for type 0 and flag 1 for type 2; the one-day type 1 clears
    // neither, and the sheet switches to format 0 each time.
    for (int32_t type : {0, 2, 1}) {
        side().mi_squadType = type;
        side().mb_squadConfirmed[0] = 1;
        side().mb_squadConfirmed[1] = 1;
        side().releaseTestSquad();
        EXPECT_EQ(type == 0 ? 0 : 1, side().mb_squadConfirmed[0]) << type;
        EXPECT_EQ(type == 2 ? 0 : 1, side().mb_squadConfirmed[1]) << type;
        EXPECT_EQ(0, side().mi_xiFormat);
    }
}

TEST_F(NationalSquadsTest, ClearSquadOfCurrentTypeEmptiesAnOpenSquad)
{
    const std::vector<int32_t> ids = addPlayers(2);
    // Day 20 lies inside the spring window at the fixture's season, which decides where ids[1]
    // goes.
    m_game.mo_date.mi_seasonDay = 20;
    player(ids[0]).mb_away = 1;
    player(ids[0]).mi_awayKind = 1;
    player(ids[1]).mi_islTeam = kSpringClub;
    side().mi_squadType = 3;
    side().mi_squads[1] = ids;
    side().mi_xi[1][0] = ids[0];

    // Flag 2 confirms type 3's list 1, so the clear is refused.
    side().mb_squadConfirmed[2] = 1;
    side().clearSquadOfCurrentType();
    EXPECT_EQ(2u, side().mi_squads[1].size()) << "confirmed";

    side().mb_squadConfirmed[2] = 0;
    // The open list is emptied and each player returned as on a release, without news; ids[1],
    // never away, still goes on to his spring club.
    side().clearSquadOfCurrentType();
    EXPECT_TRUE(side().mi_squads[1].empty());
    EXPECT_EQ(0, player(ids[0]).mb_away);
    EXPECT_EQ(1, player(ids[1]).mb_away) << "returned whatever he was: on to his spring club";
    EXPECT_EQ(500, player(ids[1]).mi_awayKind);
    EXPECT_EQ(1, side().mi_xiFormat);
    EXPECT_EQ(-1, side().mi_xi[1][0]);
    EXPECT_EQ(0u, totalNews());
}

// ---------------------------------------------------------------------------
// Changes against the previous squad

TEST_F(NationalSquadsTest, DiffSquadListsWhoCameInAndWhoWasDropped)
{
    struct Case {
        const char* what;
        std::vector<int32_t> previous;
        std::vector<int32_t> current;
        std::vector<int32_t> calledIn;
        std::vector<int32_t> dropped;
    };
    // Worked numbers: two in and two out of a four-man list are listed; two dropped from a list
    // now of two are not; three dropped from a list now of one are.
    const Case cases[] = {
        {"first squad", {}, {1, 2, 3}, {}, {}},
        {"two changes", {1, 2, 3, 4}, {1, 5, 3, 6}, {5, 6}, {2, 4}},
        {"wholly new squad", {1, 2}, {3, 4}, {}, {}},
        {"unchanged", {1, 2}, {2, 1}, {}, {}},
        {"squad emptied", {1, 2}, {}, {}, {1, 2}},
        // Both counts are measured against the current list's size.
        {"as many dropped as the new squad holds", {1, 2, 3, 4}, {1, 2}, {}, {}},
        {"more dropped than the new squad holds", {1, 2, 3, 4}, {1}, {}, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        side().mi_previousSquads[1] = c.previous;
        side().mi_squads[1] = c.current;
        CSquadChanges changes;
        // Stale entries show diffSquad replaces its outputs rather than appending.
        changes.mvi_calledIn = {99};
        changes.mi_droppedCount = 7;
        side().diffSquad(1, changes);
        EXPECT_EQ(c.calledIn, changes.mvi_calledIn) << c.what;
        EXPECT_EQ(c.dropped, changes.mvi_dropped) << c.what;
        EXPECT_EQ(static_cast<int32_t>(c.calledIn.size()), changes.mi_calledInCount) << c.what;
        EXPECT_EQ(static_cast<int32_t>(c.dropped.size()), changes.mi_droppedCount) << c.what;
    }

    CSquadChanges none;
    none.mvi_dropped = {4};
    none.mi_droppedCount = 1;
    // Index 3 is outside the three lists, so the stale dropped list is emptied and its count
    // zeroed.
    side().diffSquad(3, none);
    EXPECT_TRUE(none.mvi_dropped.empty());
    EXPECT_EQ(0, none.mi_droppedCount);
}

TEST_F(NationalSquadsTest, SeasonPhaseWindows)
{
    struct Case {
        int32_t phase;
        int32_t season;
        int32_t day;
        bool inside;
    };
    // Phase 0 is days 7 to 45 of season 374 and phase 1 days 70 to 93 of season 375; the wrong
    // season, phase 2 and -1 are outside in these rows.
    const Case cases[] = {
        {0, 374, 7, true},   {0, 374, 45, true},  {0, 374, 6, false}, {0, 374, 46, false},
        {0, 375, 20, false}, {1, 375, 70, true},  {1, 375, 93, true}, {1, 375, 69, false},
        {1, 375, 94, false}, {1, 374, 80, false}, {2, 374, 20, false}, {-1, 375, 80, false},
    };
    for (const Case& c : cases) {
        m_game.mo_date.mi_season = c.season;
        m_game.mo_date.mi_seasonDay = c.day;
        EXPECT_EQ(c.inside, isSeasonPhase(c.phase)) << c.phase << " " << c.season << " " << c.day;
    }
}

} // namespace

namespace {

// A squad named and confirmed by the selectors is stored captain first, then
// by surname, and its call-up and release reach the players' clubs.
TEST_F(NationalSquadsTest, NamedSquadIsStoredCaptainFirstThenBySurname)
{
    // "alder" starts in lower case, so the order is checked on upper-cased copies.
    const char* surnames[] = {"Moss", "alder", "Quint", "Bray", "Zorn", "Cole",
                              "Hale", "Dunn", "Ives", "Elm", "Penn", "Ford"};
    std::vector<int32_t> ids;
    for (const char* surname : surnames) {
        const int32_t p = addPlayer();
        std::snprintf(player(p).ms_surname, sizeof player(p).ms_surname, "%s", surname);
        player(p).mi_nhTeam = kNorthClub;
        ids.push_back(p);
    }
    // Zorn would sort last, so his place at the front shows the captain is put first.
    const int32_t captain = ids[4]; // Zorn
    side().mi_captains[2] = captain;
    side().mi_squadType = 6;

    // All 12 players are named, called up and marked away, each bringing one call-up item to coach
    // 0.
    pickT20Squad(side(), false);

    const std::vector<int32_t>& stored = side().mi_squads[2];
    ASSERT_EQ(12u, stored.size());
    EXPECT_EQ(captain, stored[0]);
    // Starting at 2 skips the captain; each later surname must sort strictly after the one before.
    for (size_t k = 2; k < stored.size(); ++k) {
        std::string a = player(stored[k - 1]).ms_surname;
        std::string b = player(stored[k]).ms_surname;
        for (char& ch : a)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        for (char& ch : b)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_LT(a, b) << k;
    }
    for (int32_t p : stored)
        EXPECT_EQ(1, player(p).mb_away);
    EXPECT_EQ(12u, db_coaches[0].mc_news.size());

    for (CCoach& coach : db_coaches)
        coach.mc_news.clear();
    // Release brings all 12 back and files one release item each with the northern club's coach.
    side().releaseT20Squad();
    for (int32_t p : stored)
        EXPECT_EQ(0, player(p).mb_away);
    EXPECT_EQ(std::vector<int32_t>(12, NEWS_SQUAD_RELEASE), newsKinds(0));
}

} // namespace

// Each release clears its own confirmation flag only (ODI 2, T20 3), calls
// back only the players of its own list and empties only its own XI.
TEST_F(NationalSquadsTest, EachReleaseTouchesOnlyItsOwnFormat)
{
    struct Case {
        const char* what;
        void (CCountry::*release)();
        int format;
        int flag;
    };
    const Case cases[] = {
        {"ODI", &CCountry::releaseOdiSquad, 1, 2},
        {"T20", &CCountry::releaseT20Squad, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each format's list holds one player away on duty who fills slot 0 of that format's
        // eleven, with all four flags set.
        const std::vector<int32_t> ids = addPlayers(3);
        for (int f = 0; f < 3; ++f) {
            side().mi_squads[f] = {ids[static_cast<size_t>(f)]};
            side().mi_xi[f][0] = ids[static_cast<size_t>(f)];
            player(ids[static_cast<size_t>(f)]).mb_away = 1;
            player(ids[static_cast<size_t>(f)]).mi_awayKind = 1;
        }
        for (uint8_t& confirmed : side().mb_squadConfirmed)
            confirmed = 1;
        side().mi_xiFormat = 0;
        (side().*c.release)();
        // Only the released format's flag, player, eleven slot and sheet format change; the other
        // two formats are left as they were.
        for (int flag = 0; flag < 4; ++flag)
            EXPECT_EQ(flag == c.flag ? 0 : 1, side().mb_squadConfirmed[flag]) << "flag " << flag;
        for (int f = 0; f < 3; ++f) {
            const int32_t id = ids[static_cast<size_t>(f)];
            EXPECT_EQ(f == c.format ? 0 : 1, player(id).mb_away) << "format " << f;
            EXPECT_EQ(f == c.format ? -1 : id, side().mi_xi[f][0]) << "format " << f;
        }
        EXPECT_EQ(c.format, side().mi_xiFormat);
    }
}

// A retirement closes only its own format's squads: Tests for squad types 0
// and 2, one-day internationals for 1 and 3, T20 internationals for 6.
TEST_F(NationalSquadsTest, RetirementClosesOnlyItsOwnFormatsSquads)
{
    const struct {
        int32_t squadType;
        int retiredFrom;  // 0 Test, 1 ODI, 2 T20I
    } types[] = {{0, 0}, {2, 0}, {1, 1}, {3, 1}, {6, 2}};
    // Type 3 refuses a player retired from one-day internationals but takes one retired from
    // Tests.
    for (const auto& t : types) {
        for (int retired = 0; retired < 3; ++retired) {
            SCOPED_TRACE(testing::Message() << "squad type " << t.squadType << " retired from " << retired);
            // The side is rebuilt each round, so rounds share no players and each sets one
            // retirement flag.
            clearTables();
            CCountry fresh;
            fresh.mi_id = kSide;
            fresh.mi_squadType = t.squadType;
            db_countries.push_back(fresh);
            const int32_t p = addPlayer();
            player(p).mb_retiredTest = retired == 0;
            player(p).mb_retiredOdi = retired == 1;
            player(p).mb_retiredT20i = retired == 2;
            EXPECT_EQ(retired != t.retiredFrom, side().addToSquad(p));
        }
    }
}
