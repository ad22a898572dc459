// The squad a national coach's side shows and plays with through the October
// career, as the day loop sets it: the twenty-over squad of the tournament,
// confirmed, on its match days, after its last match, on the career's last
// day (27 October) and after a save of either day is loaded.
#include "kestrove_test_paths.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/default_world.h"
#include "people/clubs_table.h"
#include "save/save_game.h"
#include "../save/save_career_fixture.h"
#include "career/day_fixtures.h"
#include "career/day_steps.h"
#include "career/player_actions.h"
#include "competitions/fixture.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/national_selection.h"
#include "people/player.h"
#include "save/save_game.h"
#include "world/cricket.h"

namespace {

constexpr int32_t kPakistan = 6;
constexpr int32_t kZimbabwe = 10;
constexpr int32_t kTwentyOverSquad = 6;
constexpr int kTwentyOverList = 2;

class SquadOnViewTest : public SaveCareerFixture {
protected:
    static CCountry& country(int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))]; }

    // What the coach sees of his side's squad: its kind, whether it is
    // confirmed, and the squad entries of the player menu of an eligible
    // player left out of it.
    struct View {
        int32_t kind = -1;
        bool confirmed = false;
        size_t listed = 0;
        std::vector<std::string> squadItems;
    };

    static View viewOf(int32_t side)
    {
        View v;
        const CCountry& c = country(side);
        v.kind = c.mi_squadType;
        v.confirmed = isCurrentSquadConfirmed(c);
        for (const CPlayer& p : db_players)
            v.listed += c.isInCurrentSquad(p.mi_id) ? 1 : 0;
        for (size_t i = 0; i < db_players.size(); ++i) {
            const CPlayer& p = db_players[i];
            if (p.mi_nationality != side || p.mb_injured || c.isInCurrentSquad(static_cast<int32_t>(i)))
                continue;
            for (const CPlayerAction& a : buildPlayerActions(static_cast<int32_t>(i)))
                if (a.ms_text.find(" full ") != std::string::npos)
                    v.squadItems.push_back(a.ms_text);
            break;
        }
        return v;
    }

    static void expectTheTwentyOverSquad(int32_t side, const char* when)
    {
        SCOPED_TRACE(when);
        const View v = viewOf(side);
        EXPECT_EQ(kTwentyOverSquad, v.kind);
        EXPECT_TRUE(v.confirmed);
        // The players marked as the squad's are the sixteen of the
        // twenty-over squad.
        EXPECT_EQ(country(side).mi_squads[kTwentyOverList].size(), v.listed);
        EXPECT_EQ(16u, v.listed);
        // A confirmed squad takes nobody in: the player's menu has no entry
        // for the full side's squad (in particular none for a Test squad).
        for (const std::string& item : v.squadItems)
            ADD_FAILURE() << "the player menu offers \"" << item << "\"";
    }

    static bool playedEveryMatch(int32_t side)
    {
        for (const CFixture& f : db_fixtures)
            if ((f.mi_homeTeam == side || f.mi_awayTeam == side) && f.mo_date.mi_month == 10 && f.mi_state != kFixturePlayed)
                return false;
        return true;
    }
};

// For a Pakistan and a Zimbabwe career: on the side's first match day, the
// morning after its last match, on 27 October when the career stops, and
// after the saves of the last two of those days are loaded (and the one of
// the day before the stop played on to it), the side shows and plays with
// its confirmed twenty-over squad.
TEST_F(SquadOnViewTest, TheTournamentsSquadStaysOnViewToTheCareersEnd)
{
    for (const int32_t side : {kPakistan, kZimbabwe}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        loadWorld(7);
        ASSERT_TRUE(buildTournamentCareer(side));
        rewriteFixturesForTournament();
        g_nextMatchId = 100;

        ASSERT_TRUE(runCareerUntil([side] { return todaysFixtureOf(side) >= 0 && !db_matches.empty(); }));
        expectTheTwentyOverSquad(side, "on the first match day");

        // The morning after a day on which the side had played every match
        // it had been given (when that is before the final's day).
        ASSERT_TRUE(runCareerUntil([side] {
            return (playedEveryMatch(side) && g_cricket->mi_nextStep == kStepNewDay) ||
                   g_cricket->mo_date.mi_day >= 26;
        }));
        if (g_cricket->mo_date.mi_day < 26) {
            runOctoberCareer(2000, 1);
            expectTheTwentyOverSquad(side, "the day after a match");
        }
        saved("After.scc");

        // On to the day before the end, and to the end.
        ASSERT_TRUE(g_cricket->mo_date.mi_day >= 26 || runCareerUntil([] { return g_cricket->mo_date.mi_day >= 26; }));
        saved("Eve.scc");
        ASSERT_TRUE(runOctoberCareer().stopped);
        ASSERT_EQ(27, g_cricket->mo_date.mi_day);
        expectTheTwentyOverSquad(side, "on 27 October");
        saved("End.scc");

        for (const char* name : {"After.scc", "End.scc", "Eve.scc"}) {
            freshProgram();
            ASSERT_TRUE(readSaveGame(name, false)) << name << ": " << g_saveLoadError;
            expectTheTwentyOverSquad(side, name);
            if (std::string(name) == "Eve.scc") {
                ASSERT_TRUE(runOctoberCareer().stopped);
                ASSERT_EQ(27, g_cricket->mo_date.mi_day);
                expectTheTwentyOverSquad(side, "on 27 October, played on from the save of the 26th");
            }
        }
        resetGameState();
        resetDatabase();
    }
}

} // namespace
