// "Against the selector's advice" (news 9001) in a national coach's October
// career, through the day loop's own team sheets and match starts: told only
// of a player the coach put in himself, never of the XI his assistant or the
// game picked for him, before and after a save is loaded.
#include "kestrove_test_paths.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/default_world.h"
#include "people/clubs_table.h"
#include "save/save_game.h"
#include "../save/save_career_fixture.h"
#include "career/day_fixtures.h"
#include "career/day_steps.h"
#include "competitions/fixture.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/country.h"
#include "people/national_selection.h"
#include "people/player.h"
#include "people/playing_xi.h"
#include "people/staff.h"
#include "platform/random.h"
#include "save/save_game.h"
#include "world/cricket.h"
#include "world/news.h"

namespace {

constexpr int32_t kPakistan = 6;
constexpr int32_t kZimbabwe = 10;
constexpr int kTwentyOver = 2;

class SelectionAdviceTest : public SaveCareerFixture {
protected:
    // The October career of the side, its coach either picking the
    // twenty-over squad and XI himself or leaving both to his assistant.
    void buildCareerOf(int32_t side, unsigned seed, bool leftToTheAssistant)
    {
        loadWorld(seed);
        ASSERT_TRUE(buildTournamentCareer(side));
        rewriteFixturesForTournament();
        g_nextMatchId = 100;
        if (leftToTheAssistant)
            db_coaches[0].delegateDuty(kTwentyOver, side);
        // A national coach hears of the selection of his side's players
        // with sixty Tests behind them: every player of the side has them.
        for (CPlayer& p : db_players)
            if (p.mi_nationality == side && p.mc_stats[3].mi_matches < 60)
                p.mc_stats[3].mi_matches = 60;
    }

    static CCountry& country(int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))]; }

    // The players of the side told of as "against the selector" since the
    // last call, each with the match the item names: the items filed with
    // the coach and the messages made of them.
    std::vector<std::pair<int32_t, int32_t>> toldAgainst(int32_t side)
    {
        std::vector<std::pair<int32_t, int32_t>> told;
        auto take = [&](const auto& item) {
            if (item.mi_kind != 9001 || item.mi_side1 != side)
                return;
            const std::pair<int32_t, int32_t> key{item.mi_player1,
                                                  item.mv_entries.empty() ? -1 : item.mv_entries.front().mi_value};
            if (m_seen.insert(key).second)
                told.push_back(key);
        };
        for (const CNewsItem& item : db_coaches[0].mc_news)
            take(item);
        for (const CCoachMessage& m : db_coaches[0].mc_messages)
            take(m);
        return told;
    }

    // The side's matches played or under way.
    static int matchesOf(int32_t side)
    {
        int n = 0;
        for (const CFixture& f : db_fixtures)
            if ((f.mi_homeTeam == side || f.mi_awayTeam == side) && f.mi_matchId > 0)
                ++n;
        return n;
    }

    std::set<std::pair<int32_t, int32_t>> m_seen;
};

// A coach who leaves the twenty-over squad and XI to his assistant plays
// the whole tournament with the XI the game picked (when it named the
// squad, and its picks since): nobody is ever told of as his own choice
// against the selector, for a Pakistan and a Zimbabwe career alike.
TEST_F(SelectionAdviceTest, TheXiTheGamePicksIsNeverTheCoachsOwnChoice)
{
    for (const int32_t side : {kPakistan, kZimbabwe}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        buildCareerOf(side, 3, true);
        m_seen.clear();
        const CareerRun run = runOctoberCareer();
        EXPECT_TRUE(run.stopped);
        ASSERT_GE(matchesOf(side), 3) << "too few matches to tell";
        for (const auto& [player, match] : toldAgainst(side))
            ADD_FAILURE() << "player " << player << " told of as against the selector in match " << match;
        resetGameState();
        resetDatabase();
    }
}

// A coach who runs his side himself clears his twenty-over XI after its
// first match and lets the auto-simulation play on: each team sheet it
// finds empty (or with a player hurt) gets the XI the game picks, and none
// of those players is told of as the coach's own choice against the
// selector, match after match.
TEST_F(SelectionAdviceTest, TheXiTheGamePicksOnAnEmptySheetIsNeverTheCoachsOwnChoice)
{
    buildCareerOf(kPakistan, 3, false);
    const int32_t side = kPakistan;
    ASSERT_TRUE(runCareerUntil([this, side] { return matchesOf(side) >= 1 && m_game.mi_nextStep == kStepNewDay; }));
    // The first match's sheet was of the coach's own picking.
    toldAgainst(side);
    CCountry& c = country(side);
    for (int k = 0; k < kXiSlots; ++k)
        c.mi_xi[kTwentyOver][k] = -1;
    for (int k = 0; k < kRoleSlots; ++k)
        c.mi_roleSlots[kTwentyOver][k] = -1;
    const int before = matchesOf(side);
    autoSimulateUntil(3000, [this] { return m_game.mo_date.mi_day >= 26; });
    ASSERT_GE(matchesOf(side) - before, 2) << "too few matches to tell";
    for (const auto& [player, match] : toldAgainst(side))
        ADD_FAILURE() << "player " << player << " told of as against the selector in match " << match;
}

// The coach asks his assistant for the XI once (Auto Select, before any
// ground is known, so the assistant's pitch is his own guess) and puts one
// player of the squad in himself in place of one of the assistant's; he
// leaves it so through the tournament, confirming the same sheet each
// match day. Only that player is ever told of as against the selector's
// advice, and he is told of, also in the matches after the career's save
// is loaded.
TEST_F(SelectionAdviceTest, OnlyThePlayerTheCoachPutInHimselfIsAgainstTheAdvice)
{
    buildCareerOf(kPakistan, 5, false);
    const int32_t side = kPakistan;
    int32_t xi[kXiSlots];
    int32_t roles[kRoleSlots];
    int32_t own = -1;
    int told = 0, toldAfterLoad = 0, checked = 0, checkedAfterLoad = 0;
    bool loaded = false, fit = true;
    int matches = matchesOf(side);
    for (int calls = 0; calls < 3000 && fit; ++calls) {
        if (runOctoberCareer(1).stopped)
            break;
        // The side's team sheet open: the coach's XI is on it.
        if (m_game.mi_nextStep == kStepCheckSheet && static_cast<size_t>(g_dayFixtureCursor) < g_dayFixtureQueue.size() &&
            g_dayFixtureQueue[static_cast<size_t>(g_dayFixtureCursor)].second == side) {
            CCountry& c = country(side);
            c.mi_xiFormat = kTwentyOver;
            if (own < 0) {
                applyAssistantXi(c, 0);
                // A squad player the assistant left out takes the place of
                // one of his who holds no role (as a drag onto that slot).
                const int32_t* r = c.mi_roleSlots[kTwentyOver];
                int32_t* sheet = c.mi_xi[kTwentyOver];
                int slot = -1;
                for (int k = kXiSlots - 1; k >= 0 && slot < 0; --k)
                    if (std::find(r, r + kRoleSlots, sheet[k]) == r + kRoleSlots)
                        slot = k;
                ASSERT_GE(slot, 0);
                // Of those left out, the one the selectors would pick least
                // often at the grounds of the side's tournament matches.
                std::map<int32_t, int> picked;
                for (int32_t p : c.mi_squads[kTwentyOver])
                    if (std::find(sheet, sheet + kXiSlots, p) == sheet + kXiSlots &&
                        !db_players[static_cast<size_t>(p)].mb_injured)
                        picked[p] = 0;
                for (const CFixture& f : db_fixtures) {
                    if (f.mi_homeTeam != side && f.mi_awayTeam != side)
                        continue;
                    int32_t out[15];
                    selectPlayingXi(out, side, kTwentyOver, f.mi_ground, -1);
                    for (int k = 0; k < kXiSlots; ++k)
                        if (picked.count(out[k]))
                            ++picked[out[k]];
                }
                for (const auto& [p, times] : picked)
                    if (own < 0 || times < picked[own])
                        own = p;
                ASSERT_GE(own, 0) << "the squad has nobody left out";
                sheet[slot] = own;
                std::copy(sheet, sheet + kXiSlots, xi);
                std::copy(r, r + kRoleSlots, roles);
            }
            // The same sheet confirmed again, while all its players are fit.
            for (int32_t p : xi)
                fit = fit && !db_players[static_cast<size_t>(p)].mb_injured;
            std::copy(xi, xi + kXiSlots, c.mi_xi[kTwentyOver]);
            std::copy(roles, roles + kRoleSlots, c.mi_roleSlots[kTwentyOver]);
        }
        if (matchesOf(side) > matches) {
            matches = matchesOf(side);
            ++checked;
            checkedAfterLoad += loaded ? 1 : 0;
        }
        for (const auto& [player, match] : toldAgainst(side)) {
            EXPECT_EQ(own, player) << "match " << match << (loaded ? ", after the load" : "");
            told += player == own ? 1 : 0;
            toldAfterLoad += loaded && player == own ? 1 : 0;
        }
        // The career saved at the end of a day after two of the side's
        // matches and opened again: the coach's XI and his assistant's
        // advice come back from the save.
        if (checked >= 2 && !loaded && m_game.mi_nextStep == kStepNewDay) {
            saved("Advice.scc");
            freshProgram();
            ASSERT_TRUE(readSaveGame("Advice.scc", false)) << g_saveLoadError;
            loaded = true;
        }
    }
    std::cout << checked << " matches, " << checkedAfterLoad << " after the load; told of the coach's own choice "
              << told << " times\n";
    ASSERT_GE(checkedAfterLoad, 1) << "no match after the load";
    EXPECT_GE(told - toldAfterLoad, 1) << "the coach's own choice was never told of";
    EXPECT_GE(toldAfterLoad, 1) << "the coach's own choice was not told of after the load";
}

} // namespace
