/*
 * These tests cover the two player-search entry points over the StatsWorld data. searchByName
 * fills g_searchResults with players, clubs, sides and competitions whose names contain the text
 * in any case. searchPlayers filters db_players by a CCoachSettings and writes into the vector
 * that mp_results points at. Most tests start from criteria with every allowance on, clear exactly
 * one allowance and check which players drop out. The fixture saves g_searchCriteria in SetUp and
 * restores it in TearDown, because the name search reads it too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "stats/player_search.h"
#include "stats/stats_world.h"

namespace {

class PlayerSearchTest : public StatsWorld {
protected:
    void SetUp() override
    {
        // The base fixture builds the world first; TearDown undoes the work in reverse order and
        // calls the base last.
        StatsWorld::SetUp();
        m_savedCriteria = g_searchCriteria;
    }
    void TearDown() override
    {
        g_searchCriteria = m_savedCriteria;
        g_searchResults.clear();
        StatsWorld::TearDown();
    }

    // Every allowance on, no name, any nationality and age.
    static CCoachSettings openCriteria(std::vector<CSearchResult>* results)
    {
        CCoachSettings c;
        c.mb_allowFlag1 = 1;
        c.mb_allowFlag2 = 1;
        // The results vector belongs to the caller. A null pointer is passed where found sets the
        // pointer later.
        c.mp_results = results;
        return c;
    }

    static bool holds(const std::vector<CSearchResult>& list, int32_t kind, int32_t id)
    {
        // Membership is checked rather than position because these searches do not pin down the
        // order of players.
        return std::any_of(list.begin(), list.end(),
                           [&](const CSearchResult& r) { return r.mi_kind == kind && r.mi_id == id; });
    }

    // Born on 1 February of the year given (today is 11 October 2012).
    static void bornIn(int32_t player, int32_t year, int32_t month = 2)
    {
        db_players[static_cast<size_t>(player)].mi_birthYear = year;
        db_players[static_cast<size_t>(player)].mi_birthMonth = month;
    }

    CCoachSettings m_savedCriteria;
};

} // namespace

TEST_F(PlayerSearchTest, NameSearchFindsClubsSidesAndCompetitionsInAnyCase)
{
    // Only "Durham Shield" contains "ham" in any case, so competition 13 must not appear.
    addCompetition(12, "Durham Shield", 12, 1);
    addCompetition(13, "Coastal Trophy", 13, 1);
    searchByName(kSearchAll, "hAm");
    // The players come first (the text is not theirs to match), then in
    // order the clubs, sides and competitions.
    std::vector<CSearchResult> others;
    for (const CSearchResult& r : g_searchResults)
        if (r.mi_kind != kSearchPlayer)
            others.push_back(r);
    ASSERT_EQ(3u, others.size());
    EXPECT_EQ(kSearchClub, others[0].mi_kind);
    EXPECT_EQ(kClubA, others[0].mi_id);
    EXPECT_EQ(kSearchCountry, others[1].mi_kind);
    EXPECT_EQ(999, others[1].mi_id);
    EXPECT_EQ(kSearchCompetition, others[2].mi_kind);
    EXPECT_EQ(12, others[2].mi_id);
    EXPECT_EQ(kSearchPlayer, g_searchResults.front().mi_kind);

    // An empty text matches every name, giving three side results here.
    searchByName(kSearchCountry, "");
    EXPECT_EQ(3u, g_searchResults.size());
}

TEST_F(PlayerSearchTest, CriteriaSearchWithEverythingAllowedSkipsOnlyTheExcluded)
{
    db_players[3].mb_excluded = 1;
    db_players[4].mi_auxA = 1;
    db_players[5].mb_injured = 1;
    db_players[6].mb_retiredTest = 1;
    db_players[7].mi_keeper = 1;
    db_players[8].mi_bowlingType = 0;
    db_players[9].ms_surname[0] = '\0';
    // The vector starts with one stale entry. The count of kPlayers - 2 rather than kPlayers - 1
    // shows that searchPlayers replaces the contents instead of appending.
    std::vector<CSearchResult> results(1);
    searchPlayers(openCriteria(&results));
    EXPECT_EQ(static_cast<size_t>(kPlayers - 2), results.size());
    EXPECT_FALSE(holds(results, kSearchPlayer, 3));
    EXPECT_FALSE(holds(results, kSearchPlayer, 4));
    EXPECT_TRUE(holds(results, kSearchPlayer, 9));

    // The name search also drops an empty surname, and before the first
    // criteria search it hides the players with the first two flags set.
    searchByName(kSearchPlayer, "");
    // Four players drop out: 3 and 4 as before, 6 by the first flag and 9 by the empty surname.
    // Players 5, 7 and 8 remain.
    EXPECT_EQ(static_cast<size_t>(kPlayers - 4), g_searchResults.size());
    EXPECT_FALSE(holds(g_searchResults, kSearchPlayer, 6));
    EXPECT_FALSE(holds(g_searchResults, kSearchPlayer, 9));
}

TEST_F(PlayerSearchTest, CriteriaExcludeByFlagsBandsTypesKeepersAndInjuries)
{
    // Positions outside every band but for the two players tested.
    for (CPlayer& p : db_players)
        p.mi_fcPosition = 0;
    db_players[1].mb_noT20 = 1;
    db_players[2].mi_fcPosition = 6;
    db_players[3].mi_fcPosition = 1;
    db_players[4].mi_bowlingType = 6;
    // A keeper who does not bowl is removed only by clearing mb_allowKeepers, so the non-bowler
    // case removes player 6 alone.
    db_players[5].mi_keeper = 2;
    db_players[5].mi_bowlingType = 0;
    db_players[6].mi_bowlingType = 0;
    db_players[7].mb_injured = 1;

    struct Case { void (*clear)(CCoachSettings&); int32_t gone; };
    const Case cases[] = {
        {[](CCoachSettings& c) { c.mb_allowFlag6 = 0; }, 1},
        {[](CCoachSettings& c) { c.mb_allowPosition[1] = 0; }, 2},   // Top Order holds 6
        {[](CCoachSettings& c) { c.mb_allowPosition[2] = 0; }, 2},   // and so does Middle Order
        {[](CCoachSettings& c) { c.mb_allowPosition[0] = 0; }, 3},
        {[](CCoachSettings& c) { c.mb_allowBowling[5] = 0; }, 4},
        {[](CCoachSettings& c) { c.mb_allowKeepers = 0; }, 5},
        {[](CCoachSettings& c) { c.mb_allowNonBowlers = 0; }, 6},
        {[](CCoachSettings& c) { c.mb_allowInjured = 0; }, 7},
    };
    for (const Case& c : cases) {
        std::vector<CSearchResult> results;
        CCoachSettings criteria = openCriteria(&results);
        c.clear(criteria);
        searchPlayers(criteria);
        EXPECT_FALSE(holds(results, kSearchPlayer, c.gone)) << "player " << c.gone;
        // Exactly one player may disappear in each case, so every other player must pass each
        // cleared rule.
        EXPECT_EQ(static_cast<size_t>(kPlayers - 1), results.size()) << "player " << c.gone;
    }
}

TEST_F(PlayerSearchTest, SurnameNationalityAndAgeGroups)
{
    // "McGRATHE" contains "GRAT", so the lower-case search finds it.
    std::snprintf(db_players[2].ms_surname, sizeof db_players[2].ms_surname, "McGRATHE");
    db_players[2].mi_nationality = 2;
    std::vector<CSearchResult> results;
    CCoachSettings criteria = openCriteria(&results);
    criteria.ms_name = "grat";
    searchPlayers(criteria);
    ASSERT_EQ(1u, results.size());
    EXPECT_EQ(2, results[0].mi_id);
    criteria.ms_name.clear();
    criteria.mi_nationality = 2;
    searchPlayers(criteria);
    // Player 2 is the only nationality-2 player in this world.
    EXPECT_EQ(1u, results.size());

    // Ages on 11 October 2012: 27, 26, 34, 19 (born in February), 18.
    bornIn(10, 1985);
    bornIn(11, 1986);
    bornIn(12, 1978);
    bornIn(13, 1993);
    bornIn(14, 1994);
    criteria = openCriteria(&results);
    criteria.mi_ageGroup = 2;
    searchPlayers(criteria);
    EXPECT_TRUE(holds(results, kSearchPlayer, 10));   // "Under 27s" takes 27 here
    // The name search reads its age group from g_searchCriteria, so the criteria are copied there
    // first.
    g_searchCriteria = criteria;
    g_searchCriteria.mb_allowFlag1 = g_searchCriteria.mb_allowFlag2 = 1;
    searchByName(kSearchPlayer, "");
    EXPECT_FALSE(holds(g_searchResults, kSearchPlayer, 10));   // but not in the name search
    EXPECT_TRUE(holds(g_searchResults, kSearchPlayer, 11));

    criteria.mi_ageGroup = 3;
    // Age group 3 keeps only player 12, who is 34.
    searchPlayers(criteria);
    ASSERT_EQ(1u, results.size());
    EXPECT_EQ(12, results[0].mi_id);

    // A 19-year-old born in February is under 19 in an even season only.
    criteria.mi_ageGroup = 1;
    searchPlayers(criteria);
    EXPECT_FALSE(holds(results, kSearchPlayer, 13));   // season 375 is odd
    EXPECT_TRUE(holds(results, kSearchPlayer, 14));
    // The season's parity decides the borderline under-19 case, as the comment above states.
    m_game.mo_date.mi_season = 376;
    searchPlayers(criteria);
    EXPECT_TRUE(holds(results, kSearchPlayer, 13));
}

// Every allowance against every value it tests, on one player: each flag,
// each batting position against each band (1-2, 3-6, 6-7, 8-9, 10-11), each
// bowling type, and the keeping codes (1 and 2 keep wicket, 0 and 3 do not).
TEST_F(PlayerSearchTest, EveryAllowanceAgainstEveryValue)
{
    for (CPlayer& p : db_players)
        p.mi_fcPosition = 0;
    // found copies the base criteria, points them at a local vector and reports whether player 0
    // survives the search.
    auto found = [](const CCoachSettings& base) {
        std::vector<CSearchResult> results;
        CCoachSettings criteria = base;
        criteria.mp_results = &results;
        searchPlayers(criteria);
        return holds(results, kSearchPlayer, 0);
    };
    CPlayer& p = db_players[0];

    // The two arrays run in parallel. Player 0 is hidden only when flag i is set and allowance i
    // is cleared. Each flag is reset after its round so the next round starts clean.
    uint8_t CPlayer::*const flags[6] = {&CPlayer::mb_retiredTest, &CPlayer::mb_retiredOdi, &CPlayer::mb_retiredT20i,
                                        &CPlayer::mb_noFirstClass, &CPlayer::mb_noOneDay, &CPlayer::mb_noT20};
    uint8_t CCoachSettings::*const allowances[6] = {
        &CCoachSettings::mb_allowFlag1, &CCoachSettings::mb_allowFlag2, &CCoachSettings::mb_allowFlag3,
        &CCoachSettings::mb_allowFlag4, &CCoachSettings::mb_allowFlag5, &CCoachSettings::mb_allowFlag6};
    for (int flag = 0; flag < 6; ++flag) {
        p.*flags[flag] = 1;
        for (int allowance = 0; allowance < 6; ++allowance) {
            CCoachSettings c = openCriteria(nullptr);
            c.*allowances[allowance] = 0;
            EXPECT_EQ(flag != allowance, found(c)) << "flag " << flag << ", allowance " << allowance;
        }
        p.*flags[flag] = 0;
    }

    // The bands are inclusive, so position 6 lies in bands 1 and 2, and positions 0 and 12 lie in
    // none. Position 6, for example, disappears when band 1 or band 2 is cleared.
    const int32_t bandFirst[5] = {1, 3, 6, 8, 10};
    const int32_t bandLast[5] = {2, 6, 7, 9, 11};
    for (int32_t position = 0; position <= 12; ++position) {
        p.mi_fcPosition = position;
        for (int band = 0; band < 5; ++band) {
            CCoachSettings c = openCriteria(nullptr);
            c.mb_allowPosition[band] = 0;
            const bool inBand = position >= bandFirst[band] && position <= bandLast[band];
            EXPECT_EQ(!inBand, found(c)) << "position " << position << ", band " << band;
        }
    }
    p.mi_fcPosition = 0;

    p.mi_keeper = 0;
    for (int32_t type = 0; type <= 7; ++type) {
        p.mi_bowlingType = type;
        for (int allowance = 0; allowance < 6; ++allowance) {
            CCoachSettings c = openCriteria(nullptr);
            c.mb_allowBowling[allowance] = 0;
            // Clearing mb_allowBowling[a] hides bowling type a + 1, so types 0 and 7 are never
            // hidden by this array.
            EXPECT_EQ(type != allowance + 1, found(c)) << "type " << type << ", allowance " << allowance;
        }
    }

    const struct {
        int32_t keeper;
        int32_t type;
        bool withoutNonBowlers;
        bool withoutKeepers;
    } keeping[] = {
        {0, 0, false, true}, {1, 0, true, false}, {2, 0, true, false}, {3, 0, false, true},
        {1, 4, true, false}, {2, 4, true, false}, {0, 4, true, true},  {3, 4, true, true},
    };
    // Codes 1 and 2 count as keepers whatever the bowling type. Type 0 with a non-keeping code (0
    // or 3) is the only case the non-bowler rule hides.
    for (const auto& k : keeping) {
        p.mi_keeper = k.keeper;
        p.mi_bowlingType = k.type;
        CCoachSettings noNonBowlers = openCriteria(nullptr);
        noNonBowlers.mb_allowNonBowlers = 0;
        CCoachSettings noKeepers = openCriteria(nullptr);
        noKeepers.mb_allowKeepers = 0;
        EXPECT_EQ(k.withoutNonBowlers, found(noNonBowlers)) << "keeper " << k.keeper << ", type " << k.type;
        EXPECT_EQ(k.withoutKeepers, found(noKeepers)) << "keeper " << k.keeper << ", type " << k.type;
    }
}
