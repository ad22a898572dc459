// The default world's twenty-over tournament (508) played from its first
// group match to its final with computer sides only, its stage changes run
// the day after each stage's last match as the tour's itinerary runs them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/default_world.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tournament.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

// Loads the default world into a temporary mirror directory, sets the twenty-over tournament 508
// going with host 1 from season day 30, and steps season days 0 to 182 until a champion is placed.
// Each day it first starts the second stage once no first-stage fixture (round 0) is unplayed, or
// draws the semi-finals once no second-stage fixture (round -81) is, then plays that day's
// scheduled fixtures with computer sides and files them. The stages seen are recorded as they
// change, and afterwards the test checks their order, the fixture count of each round code, the
// champion, and one new history entry for the season.
constexpr int32_t kTournament = 508;
// Every fixture's ground must belong to this country.
constexpr int32_t kHostSide = 1;
constexpr int32_t kStartDay = 30;

// True while a fixture of the tournament with the round code is unplayed.
bool roundOpen(int32_t round)
{
    // An absent round reads as closed, so each caller pairs it with a check of the current stage.
    for (const CFixture& f : db_fixtures)
        if (f.mi_compo == kTournament && f.mi_round == round && f.mi_state == kFixtureScheduled)
            return true;
    return false;
}

} // namespace

TEST(DefaultTournamentTest, WorldTwentyOverTournamentPlaysToOneChampion)
{
    std::string pattern = testing::TempDir() + "kestrove_wt20_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    ASSERT_NE(nullptr, mkdtemp(buffer.data()));
    const std::string mirror = buffer.data();
    CCricket game;
    CCricket* saved = g_cricket;
    g_cricket = &game;
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, mirror.c_str());
    g_useMirror = 0;
    seedRandom(21);
    resetDatabase();
    ASSERT_EQ(kLoadComplete, runLoadSteps());
    makeSeasonDate(374, 0, game.mo_date);
    rebuildTeamSquads();
    topUpTeamsWithNewPlayers();

    ASSERT_TRUE(tournamentExists(kTournament));
    CTournament& t = getTournament(getTournamentIndex(kTournament));
    ASSERT_EQ(12u, t.mvo_entrants.size());
    // Counted before play so the test can require exactly one new history entry.
    const size_t historyBefore = getCompetition(getCompetitionIndex(kTournament)).mvo_history.size();

    // The tour's start.
    t.reset();
    t.mi_host = kHostSide;
    t.mi_startDay = kStartDay;
    t.generateSchedule();
    // Begins with the stage generateSchedule leaves the tournament in, which has to be the group
    // stage.
    std::vector<int32_t> stages = {t.mi_curstage};
    size_t groupSides = 0;
    for (const CTournamentGroup& g : t.mvo_firstStage)
        groupSides += g.mvo_rows.size();
    EXPECT_EQ(12u, groupSides);

    std::map<size_t, int> timesPlayed;
    int32_t nextMatchId = 600000;
    const int32_t season = game.mo_date.mi_season;
    // mi_placings[0] stays -1 until a champion is placed, which ends the loop.
    for (int32_t day = 0; day <= 182 && t.mi_placings[0] == -1; ++day) {
        makeSeasonDate(season, day, game.mo_date);
        // The itinerary's stage events, the day after each stage ends.
        if (t.mi_curstage == kStageGroups && !roundOpen(0))
            t.startSecondStage();
        else if (t.mi_curstage == kStageSecondGroups && !roundOpen(-81))
            t.drawSemiFinalsFromSecondStage();
        // The semi-final and final stages are not started by the two calls above but change while
        // matches are filed, so the same check follows each match too.
        if (t.mi_curstage != stages.back())
            stages.push_back(t.mi_curstage);

        for (size_t i = 0; i < db_fixtures.size(); ++i) {
            CFixture& f = db_fixtures[i];
            if (f.mi_compo != kTournament || f.mi_state != kFixtureScheduled || f.mo_date.mi_seasonDay != day)
                continue;
            ++timesPlayed[i];
            // A ground of the host, on the fixture's day.
            ASSERT_GT(f.mi_ground, 0);
            // The ground id is mapped to its index in db_grounds to read its country.
            EXPECT_EQ(kHostSide, db_grounds[static_cast<size_t>(getGroundIndex(f.mi_ground))].mi_country)
                << "fixture " << i;
            EXPECT_EQ(game.mo_date.mi_day, f.mo_date.mi_day);
            EXPECT_EQ(game.mo_date.mi_month, f.mo_date.mi_month);
            EXPECT_GT(f.mi_homeTeam, 0);
            EXPECT_GT(f.mi_awayTeam, 0);

            CMatch* m = new CMatch;
            db_matches.push_back(m);
            m->mi_fixture = static_cast<int32_t>(i);
            m->setUpFromFixture(nextMatchId++, f.mi_compo, f.mi_ground, f.mi_homeTeam, f.mi_awayTeam,
                                f.mo_date.mi_day, f.mo_date.mi_month, f.mo_date.mi_year, 0);
            m->selectEleven(f.mi_homeTeam, 2, 1);
            m->selectEleven(f.mi_awayTeam, 2, 1);
            m->prepareMatchStart();
            // Both sides must be computer sides, so no match waits for user input.
            ASSERT_EQ(0, m->mb_userSide1 + m->mb_userSide2);
            g_steppedMatch = 0;
            for (int calls = 0; m->mi_state != kStateMatchOver && calls < 5000; ++calls) {
                m->playToNextStop();
                if (m->mi_state == kStateCloseOfPlay)
                    m->mi_state = kStatePlay;
            }
            ASSERT_EQ(kStateMatchOver, m->mi_state) << "fixture " << i;
            f.mi_matchId = m->mi_id;
            f.mi_state = kFixturePlayed;
            processFinishedMatch(0);
            delete m;
            db_matches.clear();
            if (t.mi_curstage != stages.back())
                stages.push_back(t.mi_curstage);
        }
    }

    // Every stage in order: groups, second groups, semi-finals, final.
    EXPECT_EQ((std::vector<int32_t>{kStageGroups, kStageSecondGroups, kStageSemiFinals, kStageFinal}), stages);
    int finals = 0, semis = 0, secondStage = 0, firstStage = 0;
    for (size_t i = 0; i < db_fixtures.size(); ++i) {
        const CFixture& f = db_fixtures[i];
        if (f.mi_compo != kTournament)
            continue;
        EXPECT_EQ(kFixturePlayed, f.mi_state) << i;
        EXPECT_EQ(1, timesPlayed[i]) << i;
        // Each fixture counts in at most one of the four round codes.
        finals += f.mi_round == -90;
        semis += f.mi_round == -87;
        secondStage += f.mi_round == -81;
        firstStage += f.mi_round == 0;
    }
    EXPECT_EQ(12, firstStage);   // four groups of three
    EXPECT_EQ(12, secondStage);  // two groups of four
    EXPECT_EQ(2, semis);
    EXPECT_EQ(1, finals);

    // Exactly one champion, one of the finalists, in the competition's
    // history once.
    const int32_t champion = t.mi_placings[0];
    ASSERT_GT(champion, 0);
    // The champion must be one of the two finalists and differ from the second placing.
    EXPECT_TRUE(champion == t.mi_finalists[0] || champion == t.mi_finalists[1]);
    EXPECT_NE(champion, t.mi_placings[1]);
    const CCompetition& c = getCompetition(getCompetitionIndex(kTournament));
    ASSERT_EQ(historyBefore + 1, c.mvo_history.size());
    // The new entry is expected at the front of the history.
    EXPECT_EQ(season, c.mvo_history[0].mi_season);
    EXPECT_EQ(champion, c.mvo_history[0].mi_champion);
    int entriesThisSeason = 0;
    for (const CCompetitionHistory& h : c.mvo_history)
        entriesThisSeason += h.mi_season == season;
    EXPECT_EQ(1, entriesThisSeason);

    // Cleanup puts back the global pointer and removes the mirror directory so later tests start
    // from their own state.
    for (CMatch* m : db_matches)
        delete m;
    db_matches.clear();
    resetDatabase();
    g_cricket = saved;
    g_useMirror = 0;
    std::error_code removeError;
    std::filesystem::remove_all(mirror, removeError);
}
