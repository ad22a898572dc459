// The player actions menu the profile builds, in the default world, where
// the national side the user coaches and the player's own country differ:
// the full-squad pair is shown by the coach's side's squad and captioned by
// its format, while the player's membership is read from his own country's
// squad; and an 'A' side's coach names captains of his own side while the
// central contracts are those of the player's country.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/default_world_fixture.h"
#include "career/player_actions.h"
#include "data/tables.h"
#include "gui/lists.h"
#include "people/country.h"
#include "people/player.h"
#include "people/staff.h"
#include "screens/player/profile_screen.h"
#include "stats/player_rankings.h"

namespace {

// Squad lists and confirmed flags (national_squads.h).
constexpr int kTestList = 0;
constexpr int kT20List = 2;
constexpr int kHomeTestFlag = 0;
constexpr int kT20Flag = 3;

class PlayerActionsMenuWorld : public DefaultWorldTest {
protected:
    PlayerActionsMenuWorld() : DefaultWorldTest(41) {}

    void SetUp() override
    {
        DefaultWorldTest::SetUp();
        if (HasFatalFailure())
            return;
        m_savedSelected = g_selectedPlayer;
        m_savedComparison = g_comparisonPlayer;
        g_comparisonPlayer = 0;
        db_coaches.emplace_back();
        db_coaches.back().mb_careerCoach = 1;
        m_game.mi_userCoach = static_cast<int32_t>(db_coaches.size()) - 1;
        m_savedWidgets = g_profileWidgets;
        g_profileWidgets = new CProfileWidgets;
    }

    void TearDown() override
    {
        delete g_profileWidgets;
        g_profileWidgets = m_savedWidgets;
        g_selectedPlayer = m_savedSelected;
        g_comparisonPlayer = m_savedComparison;
        DefaultWorldTest::TearDown();
    }

    static CCountry& side(int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))]; }
    static CCoach& coach() { return *userCoach(); }

    // Two senior sides of the world and a player of the second whom his
    // country may name: fit, at home, in no squad and retired from nothing.
    void pickSidesAndPlayer()
    {
        std::vector<int32_t> seniors;
        for (const CCountry& c : db_countries)
            if (c.mi_id > 0 && c.mi_id < 100)
                seniors.push_back(c.mi_id);
        ASSERT_GE(seniors.size(), 2u);
        m_coachSide = seniors[0];
        m_ownSide = seniors[1];
        for (int32_t id : {m_coachSide, m_ownSide}) {
            CCountry& c = side(id);
            for (auto& flag : c.mb_squadConfirmed)
                flag = 0;
            for (auto& list : c.mi_squads)
                list.clear();
        }
        for (size_t i = 1; i < db_players.size() && m_player < 0; ++i) {
            const CPlayer& p = db_players[i];
            if (p.mi_nationality == m_ownSide && p.mb_excluded == 0 && p.mb_homeQualifiedAbroad == 0 &&
                p.mb_injured == 0 && p.mb_away == 0 && p.mb_retiredTest == 0 && p.mb_retiredOdi == 0 &&
                p.mb_retiredT20i == 0 && !p.isInactive())
                m_player = static_cast<int32_t>(i);
        }
        ASSERT_GT(m_player, 0) << "a player of side " << m_ownSide;
        coach().mi_club = 0;
        coach().mi_countryPost = m_coachSide;
        g_selectedPlayer = m_player;
    }

    // The menu as the profile builds it: each item's text and greyed byte,
    // by code; an empty text for an item not offered.
    struct Item {
        std::string text;
        int greyed = -1;
    };
    static Item item(int32_t code)
    {
        for (const CListItem& i : g_profileWidgets->actionsMenu.mv_items)
            if (i.mi_id == code)
                return {i.ms_text, int(i.mb_greyed)};
        return {};
    }

    int32_t m_coachSide = 0;
    int32_t m_ownSide = 0;
    int32_t m_player = -1;
    int32_t m_savedSelected = -1;
    int32_t m_savedComparison = 0;
    CProfileWidgets* m_savedWidgets = nullptr;
};

// The coach's side is picking a T20 squad while the player's own country
// names a Test squad: the pair is shown while the coach's squad is open, is
// worded for the coach's T20 squad, and greys by the player's place in his
// own country's Test squad and by his T20 retirement.
TEST_F(PlayerActionsMenuWorld, FullSquadPairOfAPlayerOfAnotherCountry)
{
    ASSERT_NO_FATAL_FAILURE(pickSidesAndPlayer());
    side(m_coachSide).mi_squadType = 6;
    side(m_ownSide).mi_squadType = 0;
    ASSERT_TRUE(side(m_ownSide).addToSquad(m_player));
    ASSERT_EQ(1u, side(m_ownSide).mi_squads[kTestList].size());
    ASSERT_TRUE(side(m_coachSide).mi_squads[kT20List].empty());

    const struct {
        const char* name;
        bool coachConfirmed;
        bool ownConfirmed;
        bool inOwnSquad;
        bool retiredT20;
        bool shown;
        int addGreyed;
        int removeGreyed;
    } cases[] = {
        {"in his own squad", false, false, true, false, true, 1, 0},
        {"in his own confirmed squad", false, true, true, false, true, 1, 0},
        {"in no squad", false, false, false, false, true, 0, 1},
        {"in no squad, retired from T20s", false, false, false, true, true, 1, 1},
        {"the coach's squad confirmed", true, false, true, false, false, -1, -1},
    };
    std::vector<int32_t>& ownList = side(m_ownSide).mi_squads[kTestList];
    CPlayer& p = db_players[static_cast<size_t>(m_player)];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        side(m_coachSide).mb_squadConfirmed[kT20Flag] = c.coachConfirmed ? 1 : 0;
        side(m_ownSide).mb_squadConfirmed[kHomeTestFlag] = 0;
        if (c.inOwnSquad)
            side(m_ownSide).addToSquad(m_player);
        else
            side(m_ownSide).dropFromSquad(m_player);
        ASSERT_EQ(c.inOwnSquad, side(m_ownSide).isInCurrentSquad(m_player));
        side(m_ownSide).mb_squadConfirmed[kHomeTestFlag] = c.ownConfirmed ? 1 : 0;
        p.mb_retiredT20i = c.retiredT20 ? 1 : 0;
        buildPlayerActionsMenu();
        const Item add = item(ACTION_ADD_TO_SQUAD);
        const Item remove = item(ACTION_DROP_FROM_SQUAD);
        EXPECT_EQ(c.shown ? "Add to full T20 squad" : "", add.text);
        EXPECT_EQ(c.shown ? "Remove from full T20 squad" : "", remove.text);
        EXPECT_EQ(c.addGreyed, add.greyed);
        EXPECT_EQ(c.removeGreyed, remove.greyed);
        // Not his country: none of the home items.
        for (const int32_t code : std::vector<int32_t>{ACTION_ADD_TO_A_SQUAD, ACTION_ADD_TO_U19_SQUAD,
                                                       ACTION_SIDE_APPOINT_ALL, ACTION_ADD_CENTRAL_CONTRACT})
            EXPECT_EQ("", item(code).text) << code;
    }
    p.mb_retiredT20i = 0;
    side(m_ownSide).mb_squadConfirmed[kHomeTestFlag] = 0;
    side(m_coachSide).mb_squadConfirmed[kT20Flag] = 0;

    // Chosen, the items act on his own country's open squad and swap their
    // greying; with that squad confirmed nothing changes and they stay.
    side(m_ownSide).dropFromSquad(m_player);
    for (const bool ownConfirmed : {true, false}) {
        SCOPED_TRACE(ownConfirmed ? "his squad confirmed" : "his squad open");
        side(m_ownSide).mb_squadConfirmed[kHomeTestFlag] = ownConfirmed ? 1 : 0;
        buildPlayerActionsMenu();
        ASSERT_EQ(0, item(ACTION_ADD_TO_SQUAD).greyed);
        chooseProfileAction(ACTION_ADD_TO_SQUAD);
        EXPECT_EQ(!ownConfirmed, side(m_ownSide).isInCurrentSquad(m_player));
        EXPECT_EQ(ownConfirmed ? 0u : 1u, ownList.size());
        EXPECT_TRUE(side(m_coachSide).mi_squads[kT20List].empty());
        EXPECT_EQ(ownConfirmed ? 0 : 1, item(ACTION_ADD_TO_SQUAD).greyed);
        EXPECT_EQ(ownConfirmed ? 1 : 0, item(ACTION_DROP_FROM_SQUAD).greyed);
    }
    chooseProfileAction(ACTION_DROP_FROM_SQUAD);
    EXPECT_FALSE(side(m_ownSide).isInCurrentSquad(m_player));
    EXPECT_EQ(0, item(ACTION_ADD_TO_SQUAD).greyed);
    EXPECT_EQ(1, item(ACTION_DROP_FROM_SQUAD).greyed);
}

// The coach of a country's 'A' side, on a player of that country: the
// captaincy items come from the 'A' side's own slots, the central-contract
// pair from the country's contracts.
TEST_F(PlayerActionsMenuWorld, AnASideCoachNamesHisOwnCaptainsAndTheCountrysContracts)
{
    ASSERT_NO_FATAL_FAILURE(pickSidesAndPlayer());
    const int32_t aSide = m_ownSide + 100;
    ASSERT_TRUE(countryExists(aSide)) << aSide;
    coach().mi_countryPost = aSide;
    CCountry& country = side(m_ownSide);
    CCountry& a = side(aSide);
    country.mb_usesCentralContracts = 1;
    country.mb_contractsLocked = 0;
    country.mi_contractLimit = 30;
    a.mb_usesCentralContracts = 0;
    a.mb_contractsLocked = 1;
    // The country's slots are all taken by someone else, the 'A' side's are
    // all empty but the T20 one, which the player holds.
    const int32_t other = m_player == 1 ? 2 : 1;
    for (int f = 0; f < 3; ++f) {
        country.mi_captains[f] = other;
        a.mi_captains[f] = f == 2 ? m_player : -1;
    }
    buildPlayerActionsMenu();
    const struct {
        int32_t code;
        const char* text;
    } offered[] = {{ACTION_SIDE_APPOINT_ALL + 1, "Appoint as Test captain"},
                   {ACTION_SIDE_APPOINT_ALL + 2, "Appoint as One Day captain"},
                   {ACTION_SIDE_SACK_ALL + 3, "Sack as T20 captain"},
                   {ACTION_ADD_CENTRAL_CONTRACT, "Add to central contracts"},
                   {ACTION_REMOVE_CENTRAL_CONTRACT, "Remove from central contracts"}};
    for (const auto& o : offered)
        EXPECT_EQ(o.text, item(o.code).text) << o.code;
    for (const int32_t code : std::vector<int32_t>{ACTION_SIDE_APPOINT_ALL, ACTION_SIDE_APPOINT_ALL + 3,
                                                   ACTION_SIDE_SACK_ALL, ACTION_SIDE_SACK_ALL + 1})
        EXPECT_EQ("", item(code).text) << code;
    EXPECT_EQ(0, item(ACTION_ADD_CENTRAL_CONTRACT).greyed);
    EXPECT_EQ(1, item(ACTION_REMOVE_CENTRAL_CONTRACT).greyed);

    // A contract given goes to the country, and the pair turns round.
    chooseProfileAction(ACTION_ADD_CENTRAL_CONTRACT);
    EXPECT_EQ(1, std::count(country.mi_centralContracts.begin(), country.mi_centralContracts.end(), m_player));
    EXPECT_TRUE(a.mi_centralContracts.empty());
    buildPlayerActionsMenu();
    EXPECT_EQ(1, item(ACTION_ADD_CENTRAL_CONTRACT).greyed);
    EXPECT_EQ(0, item(ACTION_REMOVE_CENTRAL_CONTRACT).greyed);
}

} // namespace
