// Values of a career that a load must put back in their own places: the
// day's match selections, the options, the save's name and the date its
// head shows.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/default_world.h"
#include "career/day_simulation.h"
#include "career_runner.h"
#include "data/helpers.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/match_day_globals.h"
#include "people/clubs_table.h"
#include "people/history_files.h"
#include "platform/random.h"
#include "save/save_game.h"
#include "save_career_fixture.h"

namespace {

class SavePlacesTest : public SaveCareerFixture {
protected:
    void SetUp() override
    {
        SaveCareerFixture::SetUp();
        if (HasFatalFailure())
            return;
        loadWorld(31);
        ASSERT_TRUE(buildTournamentCareer(1));
        rewriteFixturesForTournament();
    }

    // Saves, empties the world as a new run of the program finds it, and
    // loads the save again.
    void saveAndLoad(const std::string& name)
    {
        ASSERT_TRUE(writeSaveGame(name));
        std::filesystem::remove(getPlayerHistoryDataPath());
        std::filesystem::remove(getPlayerHistoryIndexPath());
        resetGameState();
        resetDatabase();
        m_game = CCricket();
        g_watchedMatch = 0;
        g_steppedMatch = 0;
        ASSERT_TRUE(readSaveGame(name, false)) << g_saveLoadError;
    }
};

// Between days there is no match of the day, so any two different indices
// stand for the watched and the stepped match. The options are set so that
// each differs from its neighbours in the file.
TEST_F(SavePlacesTest, TheDaysSelectionsAndTheOptionsComeBackInTheirOwnPlaces)
{
    ASSERT_TRUE(db_matches.empty());
    g_watchedMatch = 3;
    g_steppedMatch = 1;
    m_game.mb_autosave = 1;
    m_game.mb_matchSounds = 0;
    m_game.mb_allSkillsVisible = 1;
    m_game.mb_noSackings = 1;
    m_game.mb_noRetirements = 0;
    saveAndLoad("Places.scc");
    EXPECT_EQ(3, g_watchedMatch);
    EXPECT_EQ(1, g_steppedMatch);
    EXPECT_EQ(1, m_game.mb_autosave);
    EXPECT_EQ(0, m_game.mb_matchSounds);
    EXPECT_EQ(1, m_game.mb_allSkillsVisible);
    EXPECT_EQ(1, m_game.mb_noSackings);
    EXPECT_EQ(0, m_game.mb_noRetirements);
}

// A reserve side's career saves under its senior club, the stamp reading
// day, month and number; the head of the file shows the career's date.
TEST_F(SavePlacesTest, TheSaveIsNamedAfterTheSeniorClubAndItsHeadShowsTheDate)
{
    // A senior club made the second eleven of another for the naming.
    ASSERT_GE(db_teams.size(), 2u);
    CTeam& reserve = db_teams[1];
    const CTeam kept = reserve;
    reserve.mi_kind = TEAM_KIND_SECOND_XI;
    reserve.mi_parent = db_teams[0].mi_id;
    const std::string club = db_teams[0].ms_name;
    ASSERT_NE(club, std::string(reserve.ms_name));
    m_game.mi_userTeam = reserve.mi_id;
    m_game.mi_stampDay = 5;
    m_game.mi_stampMonth = 11;
    m_game.mi_stampNumber = 42;
    EXPECT_EQ(sanitiseSaveName(club + " 51142.scc"), saveGameName());
    reserve = kept;

    ASSERT_NE(m_game.mo_date.mi_day, m_game.mo_date.mi_month);
    ASSERT_TRUE(writeSaveGame("Head.scc"));
    const CSaveHeader header = readSaveHeader("Head.scc");
    EXPECT_EQ(m_game.mo_date.mi_day, header.mi_day);
    EXPECT_EQ(m_game.mo_date.mi_month, header.mi_month);
    EXPECT_EQ(m_game.mo_date.mi_year, header.mi_year);
}

} // namespace
