// The profile's actions on a small crafted world: a club (1001) with its 2nd
// XI (1002) and U19 side (1003), a franchise club (1010), another club
// (1020), the international sides 1, 101 and 201, and the user's coach who
// runs club 1001 and side 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "career/day_simulation.h"
#include "world/news.h"
#include "career/player_actions.h"
#include "data/tables.h"
#include "people/club_management.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

void clearTables()
{
    db_teams.clear();
    db_players.clear();
    db_countries.clear();
    db_contractOffers.clear();
    db_coaches.clear();
    db_staff.clear();
    db_watchedPlayers.clear();
    db_playerExtras.clear();
    g_playerCount = 0;
}

class PlayerActions : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        m_game.mi_gameMode = 1;
        clearTables();
        seedRandom(3);
        startLogCapture();
        addClub(1001, 1, TEAM_KIND_SENIOR, -1);
        addClub(1002, 1, TEAM_KIND_SECOND_XI, 1001);
        addClub(1003, 1, TEAM_KIND_U19, 1001);
        addClub(1010, 3, TEAM_KIND_SENIOR, -1);
        addClub(1020, 1, TEAM_KIND_SENIOR, -1);
        for (int32_t id : {1, 101, 201, 2}) {
            CCountry side;
            side.mi_id = id;
            std::snprintf(side.ms_name, sizeof side.ms_name, "Side%d", id);
            for (int32_t& c : side.mi_captains)
                c = -1;
            db_countries.push_back(side);
        }
        // Twenty players of club 1001, aged 30, nationality 1.
        for (int i = 0; i < 20; ++i)
            addPlayer(1001, 1982);
        db_coaches.emplace_back();
        db_coaches[0].mi_id = 7;
        db_coaches[0].mi_club = 1001;
        db_coaches[0].mi_countryPost = 1;
        db_coaches[0].mb_careerCoach = 1;
        m_game.mi_userCoach = 0;
        g_comparisonPlayer = 0;
    }
    void TearDown() override
    {
        stopLogCapture();
        clearTables();
        g_cricket = m_savedGame;
        g_comparisonPlayer = 0;
    }

    static void addClub(int32_t id, int32_t teamClass, int32_t kind, int32_t parent)
    {
        CTeam club;
        club.mi_id = id;
        club.mi_class = teamClass;
        club.mi_kind = kind;
        club.mi_parent = parent;
        std::snprintf(club.ms_name, sizeof club.ms_name, "Club%d", id);
        for (int32_t& s : club.mi_squad)
            s = -1;
        for (int32_t& c : club.mi_captains)
            c = -1;
        for (auto& xi : club.mi_xi)
            for (int32_t& s : xi)
                s = -1;
        db_teams.push_back(club);
    }

    static int32_t addPlayer(int32_t club, int32_t birthYear)
    {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(db_players.size());
        p.mi_nationality = 1;
        p.mi_birthDay = 1;
        p.mi_birthMonth = 6;
        p.mi_birthYear = birthYear;
        p.mi_nhTeam = club;
        p.mi_shTeam = 0;
        p.mi_islTeam = 0;
        p.mi_bblTeam = 0;
        std::snprintf(p.ms_surname, sizeof p.ms_surname, "Surname%d", p.mi_id);
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        if (club > 0)
            for (int32_t& s : team(club).mi_squad)
                if (s < 0) {
                    s = p.mi_id;
                    break;
                }
        return p.mi_id;
    }

    static CTeam& team(int32_t id) { return db_teams[static_cast<size_t>(getTeamIndex(id))]; }
    static CCountry& side(int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))]; }

    static std::vector<int32_t> codes(int32_t player)
    {
        std::vector<int32_t> out;
        for (const CPlayerAction& a : buildPlayerActions(player))
            out.push_back(a.mi_code);
        return out;
    }
    static const CPlayerAction* find(const std::vector<CPlayerAction>& items, int32_t code)
    {
        for (const CPlayerAction& a : items)
            if (a.mi_code == code)
                return &a;
        return nullptr;
    }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
};

TEST_F(PlayerActions, MenuOfAYoungSeniorPlayerOfTheUsersClub)
{
    const int32_t young = addPlayer(1001, 1995);
    // Side 1's squad is confirmed, so no squad items; no captains anywhere.
    side(1).mi_squadType = 6;
    side(1).mb_squadConfirmed[3] = 1;
    const std::vector<CPlayerAction> items = buildPlayerActions(young);
    std::vector<int32_t> got;
    for (const CPlayerAction& a : items)
        got.push_back(a.mi_code);
    // The club's captaincy items (10..13), then the side's (30..33).
    const std::vector<int32_t> want = {501, 502, 0, 1, 10, 11, 12, 13, 21, 22, 23, 24, 30, 31, 32, 33, 8, 20};
    EXPECT_EQ(got, want);
    EXPECT_EQ(items[0].ms_text, "Demote to 2nd XI");
    EXPECT_EQ(items[4].ms_text, "Appoint as captain for all formats");
    EXPECT_EQ(items[5].ms_text, "Appoint as FC captain");
    EXPECT_EQ(items[8].ms_text, "Add to U19 ODI squad");
    EXPECT_EQ(items[10].ms_text, "Add to 'A' team ODI squad");
    EXPECT_EQ(items[13].ms_text, "Appoint as Test captain");
    EXPECT_EQ(items.back().ms_text, "Begin Scouting");
}

// Age decides the U19 items only: a player young enough for U19 cricket is
// offered the U19 squad pair and the move down to the U19 side, a senior of
// the same club and country neither; both get the 'A' squad pair.
TEST_F(PlayerActions, OnlyAPlayerOfU19AgeGetsTheU19Items)
{
    const int32_t young = addPlayer(1001, 1995);
    const int32_t senior = addPlayer(1001, 1982);
    ASSERT_TRUE(db_players[static_cast<size_t>(young)].isUnder19Eligible());
    ASSERT_FALSE(db_players[static_cast<size_t>(senior)].isUnder19Eligible());
    for (const int32_t player : {young, senior}) {
        SCOPED_TRACE(player == young ? "young" : "senior");
        const std::vector<int32_t> got = codes(player);
        const auto has = [&](int32_t code) { return std::find(got.begin(), got.end(), code) != got.end(); };
        EXPECT_EQ(player == young, has(ACTION_ADD_TO_U19_SQUAD));
        EXPECT_EQ(player == young, has(ACTION_DROP_FROM_U19_SQUAD));
        EXPECT_EQ(player == young, has(ACTION_DEMOTE_U19));
        EXPECT_TRUE(has(ACTION_ADD_TO_A_SQUAD));
        EXPECT_TRUE(has(ACTION_SECOND_XI));
    }
}

TEST_F(PlayerActions, OtherClubsPlayersAndSignedPlayers)
{
    db_coaches[0].mi_countryPost = 0;
    const int32_t other = addPlayer(1020, 1985);
    EXPECT_EQ(codes(other), (std::vector<int32_t>{4, 8, 20}));
    // A franchise-league coach cannot approach him.
    db_coaches[0].mi_club = 1010;
    EXPECT_EQ(codes(other), (std::vector<int32_t>{8, 20}));
    // A franchise player of the user's club: release without a new contract.
    const int32_t franchise = addPlayer(0, 1985);
    db_players[franchise].mi_islTeam = 1010;
    std::vector<int32_t> got = codes(franchise);
    EXPECT_NE(std::find(got.begin(), got.end(), 0), got.end());
    EXPECT_EQ(std::find(got.begin(), got.end(), 1), got.end());
    // A player of the user's club who has signed for another club: no club items.
    db_coaches[0].mi_club = 1001;
    CContractOffer signedOffer;
    signedOffer.mi_player = 3;
    signedOffer.mi_offerTeam = 1020;
    signedOffer.mi_offerStatus = 6;
    db_contractOffers.push_back(signedOffer);
    EXPECT_EQ(codes(3), (std::vector<int32_t>{8, 20}));
    EXPECT_EQ(findSignedClub(3), 1020);
}

TEST_F(PlayerActions, SideMovesOfA2ndXiAndAU19Player)
{
    db_coaches[0].mi_countryPost = 0;
    const int32_t second = addPlayer(1002, 1996);
    EXPECT_EQ(codes(second).front(), 500);
    EXPECT_EQ(codes(second)[1], 502);
    const int32_t junior = addPlayer(1003, 1996);
    const std::vector<CPlayerAction> items = buildPlayerActions(junior);
    EXPECT_EQ(items[0].mi_code, 500);
    EXPECT_EQ(items[1].ms_text, "Promote to 2nd XI");
    // Each side offers the moves to the other two and none to itself.
    EXPECT_EQ(nullptr, find(buildPlayerActions(second), ACTION_SECOND_XI));
    EXPECT_NE(nullptr, find(buildPlayerActions(second), ACTION_PROMOTE_FIRST_XI));
    EXPECT_EQ(nullptr, find(items, ACTION_DEMOTE_U19));
    EXPECT_NE(nullptr, find(items, ACTION_PROMOTE_FIRST_XI));

    // Between the two affiliates, through their senior club.
    const struct {
        int32_t player, code, side;
    } moves[] = {{second, ACTION_DEMOTE_U19, 1003}, {second, ACTION_SECOND_XI, 1002},
                 {junior, ACTION_SECOND_XI, 1002},  {junior, ACTION_DEMOTE_U19, 1003}};
    for (const auto& m : moves) {
        SCOPED_TRACE(testing::Message() << "player " << m.player << ", action " << m.code);
        EXPECT_TRUE(moveBetweenClubSides(m.player, m.code));
        EXPECT_EQ(m.side, db_players[static_cast<size_t>(m.player)].mi_nhTeam);
        const auto& to = team(m.side).mi_squad;
        EXPECT_NE(std::find(std::begin(to), std::end(to), m.player), std::end(to));
    }

    // Moving the senior player 0 to the 2nd XI, then to the U19 side is refused
    // for his age, the promotion brings him back.
    EXPECT_TRUE(moveBetweenClubSides(0, ACTION_SECOND_XI));
    EXPECT_EQ(db_players[0].mi_nhTeam, 1002);
    const auto& squad = team(1002).mi_squad;
    EXPECT_NE(std::find(std::begin(squad), std::end(squad), 0), std::end(squad));
    EXPECT_TRUE(moveBetweenClubSides(0, ACTION_PROMOTE_FIRST_XI));
    EXPECT_EQ(db_players[0].mi_nhTeam, 1001);
    EXPECT_FALSE(moveBetweenClubSides(0, ACTION_PROMOTE_FIRST_XI));
}

TEST_F(PlayerActions, ReleaseIsJudgedByTheSquadLeft)
{
    EXPECT_EQ(releaseFromUserClub(5), kReleaseDone);
    EXPECT_EQ(db_players[5].mi_nhTeam, 0);
    const int32_t other = addPlayer(1020, 1985);
    EXPECT_EQ(releaseFromUserClub(other), 0);
    EXPECT_EQ(db_players[other].mi_nhTeam, 1020);
    // Below the minimum squad the chairman refuses and nothing changes.
    for (int32_t p = 0; p < 20; ++p)
        if (p != 5 && p > 11)
            releaseFromClub(p, 1, 1);
    EXPECT_EQ(releaseFromUserClub(1), kReleaseRefused);
    EXPECT_EQ(db_players[1].mi_nhTeam, 1001);
}

TEST_F(PlayerActions, ReleaseFindsTheUsersClubInEveryClass)
{
    // A player whose only club is the user's, held in each class in turn.
    db_coaches[0].mi_club = 1010;
    for (int32_t teamClass = 1; teamClass <= 4; ++teamClass) {
        const int32_t p = addPlayer(0, 1985);
        int32_t* const held[] = {&db_players[p].mi_nhTeam, &db_players[p].mi_shTeam, &db_players[p].mi_islTeam,
                                 &db_players[p].mi_bblTeam};
        *held[teamClass - 1] = 1010;
        EXPECT_NE(releaseFromUserClub(p), 0) << "class " << teamClass;
    }
}

TEST_F(PlayerActions, SquadPairsFollowMembershipAndRetirement)
{
    db_coaches[0].mi_club = 0;
    side(1).mi_squadType = 6;
    side(1).mi_squads[2].push_back(4);
    std::vector<CPlayerAction> items = buildPlayerActions(4);
    ASSERT_NE(find(items, 2), nullptr);
    EXPECT_EQ(find(items, 2)->ms_text, "Add to full T20 squad");
    EXPECT_EQ(find(items, 2)->mb_disabled, 1);
    EXPECT_EQ(find(items, 3)->mb_disabled, 0);

    EXPECT_FALSE(changeNationalSquad(4, ACTION_DROP_FROM_SQUAD));
    EXPECT_TRUE(changeNationalSquad(4, ACTION_ADD_TO_SQUAD));

    side(1).mi_squadType = 0;
    db_players[6].mb_retiredTest = 1;
    items = buildPlayerActions(6);
    EXPECT_EQ(find(items, 2)->ms_text, "Add to full test squad");
    EXPECT_EQ(find(items, 2)->mb_disabled, 1);
    EXPECT_EQ(find(items, 3)->mb_disabled, 1);
    EXPECT_EQ(find(items, 10), nullptr);
    for (const CPlayerAction& a : items)
        EXPECT_NE(a.ms_text, "Appoint as Test captain");

    // A player of another nationality: the full-squad pair only.
    db_players[7].mi_nationality = 2;
    items = buildPlayerActions(7);
    EXPECT_NE(find(items, 2), nullptr);
    EXPECT_EQ(find(items, 21), nullptr);
    EXPECT_EQ(find(items, 11), nullptr);
    EXPECT_EQ(find(items, 6), nullptr);
}

// A player kept out of his country's sides, by either exclusion flag, is
// offered only the full-squad pair: no 'A' squad, captaincy or central
// contract items.
TEST_F(PlayerActions, ExcludedPlayersGetOnlyTheFullSquadPair)
{
    db_coaches[0].mi_club = 0;
    side(1).mb_usesCentralContracts = 1;
    side(1).mi_contractLimit = 10;
    const auto homeItems = [&](int32_t player) {
        std::vector<int32_t> got;
        for (int32_t code : codes(player))
            if (code == ACTION_ADD_TO_A_SQUAD || code == ACTION_SIDE_APPOINT_ALL ||
                code == ACTION_ADD_CENTRAL_CONTRACT)
                got.push_back(code);
        return got;
    };
    EXPECT_EQ(homeItems(5).size(), 3u);
    const struct {
        const char* flag;
        uint8_t CPlayer::*field;
    } cases[] = {{"excluded", &CPlayer::mb_excluded}, {"home-qualified abroad", &CPlayer::mb_homeQualifiedAbroad}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        db_players[5].*c.field = 1;
        EXPECT_TRUE(homeItems(5).empty());
        EXPECT_NE(find(buildPlayerActions(5), ACTION_ADD_TO_SQUAD), nullptr);
        db_players[5].*c.field = 0;
    }
}

TEST_F(PlayerActions, CaptaincyActsOnTheSideTheItemNames)
{
    const auto kinds = [] {
        std::vector<int32_t> out;
        for (const CCoachMessage& message : db_coaches[0].mc_messages)
            out.push_back(message.mi_kind);
        return out;
    };
    // The club's item appoints for the club alone, the side's for the side.
    applyCaptaincyAction(3, ACTION_APPOINT_ALL);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(team(1001).mi_captains[f], 3);
        EXPECT_EQ(side(1).mi_captains[f], -1);
    }
    applyCaptaincyAction(4, ACTION_SIDE_APPOINT_ALL);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(team(1001).mi_captains[f], 3);
        EXPECT_EQ(side(1).mi_captains[f], 4);
    }
    // The menu offers each side's items under its own codes.
    std::vector<int32_t> got = codes(3);
    EXPECT_EQ(std::count(got.begin(), got.end(), ACTION_SACK_ALL + 3), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), ACTION_SIDE_SACK_ALL + 3), 0);
    got = codes(4);
    EXPECT_EQ(std::count(got.begin(), got.end(), ACTION_SACK_ALL + 3), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), ACTION_SIDE_SACK_ALL + 3), 1);

    // A sacking of a player who does not hold the slot changes nothing,
    // on either side.
    db_players[4].mf_morale = 60.0f;
    for (int32_t k = 0; k < 4; ++k) {
        applyCaptaincyAction(4, ACTION_SACK_ALL + k);
        applyCaptaincyAction(3, ACTION_SIDE_SACK_ALL + k);
    }
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(team(1001).mi_captains[f], 3);
        EXPECT_EQ(side(1).mi_captains[f], 4);
    }
    EXPECT_FLOAT_EQ(db_players[4].mf_morale, 60.0f);

    // The holder's sackings clear his own slots only.
    applyCaptaincyAction(3, ACTION_SACK_ALL + 3);
    EXPECT_EQ(team(1001).mi_captains[2], -1);
    EXPECT_EQ(side(1).mi_captains[2], 4);
    EXPECT_FLOAT_EQ(db_players[3].mf_morale, 0.0f);
    applyCaptaincyAction(4, ACTION_SIDE_SACK_ALL + 3);
    EXPECT_EQ(side(1).mi_captains[2], -1);
    EXPECT_EQ(team(1001).mi_captains[0], 3);
    EXPECT_FLOAT_EQ(db_players[4].mf_morale, 35.0f);
    EXPECT_TRUE(db_players[4].hasExtra(41)); // his former captaincy
    const std::vector<int32_t> sacked = kinds();
    EXPECT_EQ(std::count(sacked.begin(), sacked.end(), NEWS_T20_CAPTAIN_SACKED), 2);

    // The T20 slot set directly, on the side the code names.
    applyCaptaincyAction(9, ACTION_APPOINT_ALL + 3);
    EXPECT_EQ(team(1001).mi_captains[2], 9);
    EXPECT_EQ(side(1).mi_captains[2], -1);
    applyCaptaincyAction(10, ACTION_SIDE_APPOINT_ALL + 3);
    EXPECT_EQ(side(1).mi_captains[2], 10);
    EXPECT_EQ(team(1001).mi_captains[2], 9);
    const std::vector<int32_t> filed = kinds();
    EXPECT_EQ(std::count(filed.begin(), filed.end(), NEWS_T20_CAPTAIN_APPOINTED), 2);
    // An index outside the table changes nothing.
    applyCaptaincyAction(500, ACTION_APPOINT_ALL + 3);
    EXPECT_EQ(team(1001).mi_captains[2], 9);
}

// The national captaincy items come with the user's full, 'A' or U19 side
// alike for a player of its base nationality, and the sacking from all
// formats only when the player holds all three slots, on the club's and the
// side's items alike.
TEST_F(PlayerActions, CaptaincyItemsByTheSidesBaseAndTheSlotsHeld)
{
    auto has = [](const std::vector<int32_t>& got, int32_t code) {
        return std::find(got.begin(), got.end(), code) != got.end();
    };
    for (const int32_t post : {1, 101, 201, 2}) {
        SCOPED_TRACE(testing::Message() << "side " << post);
        db_coaches[0].mi_countryPost = post;
        EXPECT_EQ(has(codes(3), ACTION_SIDE_APPOINT_ALL), post != 2);
    }
    db_coaches[0].mi_countryPost = 1;
    for (int missing = -1; missing < 3; ++missing) {
        SCOPED_TRACE(testing::Message() << "slot held by another: " << missing);
        for (int f = 0; f < 3; ++f) {
            team(1001).mi_captains[f] = f == missing ? 5 : 3;
            side(1).mi_captains[f] = f == missing ? 5 : 3;
        }
        const std::vector<int32_t> got = codes(3);
        EXPECT_EQ(has(got, ACTION_SACK_ALL), missing < 0);
        EXPECT_EQ(has(got, ACTION_SIDE_SACK_ALL), missing < 0);
        for (int f = 0; f < 3; ++f) {
            EXPECT_EQ(has(got, ACTION_SACK_ALL + 1 + f), f != missing) << f;
            EXPECT_EQ(has(got, ACTION_SIDE_SACK_ALL + 1 + f), f != missing) << f;
        }
    }
}

TEST_F(PlayerActions, CaptaincyCodesAreTheClubsAndTheSidesAppointAndSackItems)
{
    for (int32_t code = 0; code < 40; ++code) {
        const bool captaincy = (code >= 10 && code <= 17) || (code >= 30 && code <= 37);
        EXPECT_EQ(isCaptaincyAction(code), captaincy) << code;
    }
}

TEST_F(PlayerActions, CentralContractsComparisonAndScouting)
{
    CCountry& s = side(1);
    s.mb_usesCentralContracts = 1;
    s.mi_contractLimit = 10;
    std::vector<CPlayerAction> items = buildPlayerActions(2);
    ASSERT_NE(find(items, 6), nullptr);
    EXPECT_EQ(find(items, 7)->mb_disabled, 1);
    EXPECT_TRUE(changeCentralContract(2, ACTION_ADD_CENTRAL_CONTRACT));
    items = buildPlayerActions(2);
    EXPECT_EQ(find(items, 6)->mb_disabled, 1);
    EXPECT_TRUE(changeCentralContract(2, ACTION_REMOVE_CENTRAL_CONTRACT));
    EXPECT_FALSE(changeCentralContract(2, ACTION_REMOVE_CENTRAL_CONTRACT));

    g_comparisonPlayer = 4;
    items = buildPlayerActions(2);
    ASSERT_NE(find(items, 9), nullptr);
    EXPECT_EQ(find(items, 9)->ms_text, "Compare with Surname4");
    items = buildPlayerActions(4);
    EXPECT_EQ(find(items, 8), nullptr);
    EXPECT_EQ(find(items, 9), nullptr);
    g_comparisonPlayer = 0;
    EXPECT_EQ(find(buildPlayerActions(2), 9), nullptr);

    // Another career forgets the comparison player.
    forgetComparisonOfOtherCareer();
    g_comparisonPlayer = 4;
    forgetComparisonOfOtherCareer();
    EXPECT_EQ(g_comparisonPlayer, 4);
    m_game.mi_stampNumber += 1;
    forgetComparisonOfOtherCareer();
    EXPECT_EQ(g_comparisonPlayer, 0);

    toggleScouting(2);
    EXPECT_TRUE(isPlayerWatched(2));
    EXPECT_EQ(buildPlayerActions(2).back().ms_text, "Stop Scouting");
    toggleScouting(2);
    EXPECT_FALSE(isPlayerWatched(2));
}

TEST_F(PlayerActions, NegotiationOffers)
{
    CContractOffer live;
    live.mi_player = 2;
    live.mi_offerTeam = 1002;
    live.mi_offerStatus = 2;
    live.mb_offerFlagB = 1;
    live.mi_offerValueA = 5;
    db_contractOffers.push_back(live);
    int32_t club = 0;
    CContractOffer offer = findNegotiationOffer(2, ACTION_OFFER_CONTRACT, club);
    EXPECT_EQ(club, 1002);
    EXPECT_EQ(offer.mi_offerStatus, 2);
    storeNegotiation(club, 2, offer);
    EXPECT_EQ(g_negotiationOffer.mb_offerFlagB, 0);
    EXPECT_EQ(g_negotiationOffer.mi_offerValueA, -1);
    EXPECT_EQ(g_negotiationRound, 0);

    // An approach takes only the user's club's own live offer.
    offer = findNegotiationOffer(2, ACTION_APPROACH, club);
    EXPECT_EQ(club, 1001);
    EXPECT_EQ(offer.mi_offerStatus, -1);
    EXPECT_EQ(offer.mi_player, -1);
    offer = findNegotiationOffer(3, ACTION_OFFER_CONTRACT, club);
    EXPECT_EQ(club, 1001);
    EXPECT_EQ(offer.mb_offerKind, 1);
    EXPECT_EQ(offer.mi_player, 3);
}

// The one-day and twenty-over slots set or cleared directly: each item acts
// on its own slot of the side it names, and its news names the player and
// that side, a club as a club and a national side as a country.
TEST_F(PlayerActions, SlotCaptaincyItemsActOnTheirSlotAndFileNewsOfTheirSide)
{
    struct Case {
        int32_t code;
        bool club;
        int32_t slot;
        bool appoints;
        int32_t news;
    } cases[] = {
        {ACTION_APPOINT_ALL + 3, true, 2, true, NEWS_T20_CAPTAIN_APPOINTED},
        {ACTION_SACK_ALL + 2, true, 1, false, NEWS_ONE_DAY_CAPTAIN_SACKED},
        {ACTION_SACK_ALL + 3, true, 2, false, NEWS_T20_CAPTAIN_SACKED},
        {ACTION_SIDE_APPOINT_ALL + 3, false, 2, true, NEWS_T20_CAPTAIN_APPOINTED},
        {ACTION_SIDE_SACK_ALL + 3, false, 2, false, NEWS_T20_CAPTAIN_SACKED},
    };
    const int32_t player = 6;
    const int32_t other = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        int32_t* slots = c.club ? team(1001).mi_captains : side(1).mi_captains;
        int32_t* untouched = c.club ? side(1).mi_captains : team(1001).mi_captains;
        for (int f = 0; f < 3; ++f) {
            slots[f] = c.appoints ? other : player;
            untouched[f] = other;
        }
        db_coaches[0].mc_messages.clear();
        applyCaptaincyAction(player, c.code);
        for (int f = 0; f < 3; ++f) {
            const int32_t expected = f != c.slot ? (c.appoints ? other : player) : (c.appoints ? player : -1);
            EXPECT_EQ(expected, slots[f]) << "slot " << f;
            EXPECT_EQ(other, untouched[f]) << "other side's slot " << f;
        }
        const CCoachMessage* filed = nullptr;
        for (const CCoachMessage& message : db_coaches[0].mc_messages)
            if (message.mi_kind == c.news)
                filed = &message;
        ASSERT_NE(nullptr, filed);
        EXPECT_EQ(player, filed->mi_player1);
        const int32_t sideId = c.club ? 1001 : 1;
        EXPECT_EQ(sideId, filed->mi_side1);
        ASSERT_EQ(2u, filed->mv_entries.size());
        EXPECT_EQ(NEWS_ENTRY_PLAYER, filed->mv_entries[0].mi_kind);
        EXPECT_EQ(player, filed->mv_entries[0].mi_value);
        EXPECT_EQ(c.club ? NEWS_ENTRY_CLUB : NEWS_ENTRY_COUNTRY, filed->mv_entries[1].mi_kind);
        EXPECT_EQ(sideId, filed->mv_entries[1].mi_value);
    }
}

} // namespace
