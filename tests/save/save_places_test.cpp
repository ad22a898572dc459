// Values of a career that a load must put back in their own places: the
// day's match selections, the options, the save's name and the date its
// head shows; and what a load derives: the message-id counter and the field
// setups of a format the save holds none of.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/default_world.h"
#include "data/format_tables_guard.h"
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
#include "people/staff.h"
#include "world/news.h"
#include "platform/random.h"
#include "save/save_game.h"
#include "stats/player_rankings.h"
#include "save_career_fixture.h"
#include "world/day_news.h"

namespace {

class SavePlacesTest : public SaveCareerFixture {
protected:
    void SetUp() override
    {
        SaveCareerFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_savedMessageCounter = g_messageCounter;
        loadWorld(31);
        ASSERT_TRUE(buildTournamentCareer(1));
        rewriteFixturesForTournament();
    }

    void TearDown() override
    {
        g_messageCounter = m_savedMessageCounter;
        SaveCareerFixture::TearDown();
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

private:
    int32_t m_savedMessageCounter = 0;
};

// Between days there is no match of the day, so any two different indices
// stand for the watched and the stepped match. The options are set so that
// each differs from its neighbours in the file; so are the plan counts of
// the two bowler classes and the rankings' two flags of each format.
TEST_F(SavePlacesTest, TheDaysSelectionsAndTheOptionsComeBackInTheirOwnPlaces)
{
    const FormatTablesGuard guard;
    CPlayerRankings& rankings = g_playerRankings;
    uint8_t keptFlags[2][3];
    std::copy(std::begin(rankings.mb_matchProcessed), std::end(rankings.mb_matchProcessed), keptFlags[0]);
    std::copy(std::begin(rankings.mb_noMatchToday), std::end(rankings.mb_noMatchToday), keptFlags[1]);
    ASSERT_TRUE(db_matches.empty());
    g_watchedMatch = 3;
    g_steppedMatch = 1;
    m_game.mb_autosave = 1;
    m_game.mb_matchSounds = 0;
    m_game.mb_allSkillsVisible = 1;
    m_game.mb_noSackings = 1;
    m_game.mb_noRetirements = 0;
    ASSERT_GE(db_allBowlPlans[1].size(), 2u);
    g_curBowlPlanCounts[0] = 1;
    g_curBowlPlanCounts[1] = 2;
    const uint8_t processed[3] = {1, 0, 1};
    const uint8_t quiet[3] = {0, 1, 1};
    std::copy(std::begin(processed), std::end(processed), rankings.mb_matchProcessed);
    std::copy(std::begin(quiet), std::end(quiet), rankings.mb_noMatchToday);
    saveAndLoad("Places.scc");
    EXPECT_EQ(3, g_watchedMatch);
    EXPECT_EQ(1, g_steppedMatch);
    EXPECT_EQ(1, m_game.mb_autosave);
    EXPECT_EQ(0, m_game.mb_matchSounds);
    EXPECT_EQ(1, m_game.mb_allSkillsVisible);
    EXPECT_EQ(1, m_game.mb_noSackings);
    EXPECT_EQ(0, m_game.mb_noRetirements);
    EXPECT_EQ(1, g_curBowlPlanCounts[0]);
    EXPECT_EQ(2, g_curBowlPlanCounts[1]);
    for (int format = 0; format < 3; ++format) {
        EXPECT_EQ(processed[format], rankings.mb_matchProcessed[format]) << format;
        EXPECT_EQ(quiet[format], rankings.mb_noMatchToday[format]) << format;
    }
    std::copy(keptFlags[0], keptFlags[0] + 3, rankings.mb_matchProcessed);
    std::copy(keptFlags[1], keptFlags[1] + 3, rankings.mb_noMatchToday);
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

// The inbox keeps the questions awaiting an answer last, so its last message
// need not be its newest. After a load the messages of a new day take ids
// above every message held, as they would have without the load.
TEST_F(SavePlacesTest, MessagesAfterALoadTakeIdsAboveEveryHeldMessage)
{
    ASSERT_FALSE(db_coaches.empty());
    db_coaches[0].mc_news.clear();
    db_coaches[0].mc_messages.clear();
    // Each day's news goes to the coach the world holds at the time, before
    // or after the load.
    // A question on the 3rd, then plain news on the 4th.
    fileDayNews(6008, 3, 1);
    fileDayNews(4, 4, 1);
    const std::vector<CCoachMessage>& inbox = db_coaches[0].mc_messages;
    ASSERT_EQ(2u, inbox.size());
    ASSERT_EQ(1, inbox.back().mb_needsAnswer) << "the question is the last message";
    const int32_t question = inbox.back().mi_aux0;
    const int32_t newest = inbox.front().mi_aux0;
    ASSERT_GT(newest, question);

    saveAndLoad("Messages.scc");
    ASSERT_FALSE(db_coaches.empty());
    ASSERT_EQ(2u, db_coaches[0].mc_messages.size());
    fileDayNews(11, 5, 1);
    ASSERT_EQ(3u, db_coaches[0].mc_messages.size());
    std::vector<int32_t> ids;
    for (const CCoachMessage& message : db_coaches[0].mc_messages)
        ids.push_back(message.mi_aux0);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ((std::vector<int32_t>{question, newest, newest + 1}), ids);
}

// A save that holds no field setups of the one-day or the twenty-over
// format (nor plans of it, which would name them) loads with that format's
// setups copied from the multi-day ones, numbered by their place; the
// other formats keep their own.
TEST_F(SavePlacesTest, AFormatSavedWithoutFieldSetupsTakesTheMultiDayOnes)
{
    struct Case {
        std::vector<CFieldSetup>* emptied;
        int planGroup;  // its per-format plan tables
    };
    const FormatTablesGuard guard;
    const Case cases[] = {{&db_fieldSetupsOneDay, 2}, {&db_fieldSetupsT20, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planGroup == 2 ? "one-day" : "twenty-over");
        ASSERT_FALSE(db_fieldSetupsMultiDay.empty());
        c.emptied->clear();
        for (int cls = 0; cls < 3; ++cls) {
            db_bowlPlans[c.planGroup][cls].clear();
            g_bowlPlanCounts[(c.planGroup - 1) * 3 + cls] = 0;
        }
        // The match code's tables selected for a multi-day match.
        selectFormatTables(1);
        std::vector<CFieldSetup> kept[3] = {db_fieldSetupsMultiDay, db_fieldSetupsOneDay, db_fieldSetupsT20};
        const std::vector<CFieldSetup>* tables[3] = {&db_fieldSetupsMultiDay, &db_fieldSetupsOneDay,
                                                     &db_fieldSetupsT20};
        saveAndLoad("Fields.scc");
        for (int format = 0; format < 3; ++format) {
            const std::vector<CFieldSetup>& loaded = *tables[format];
            const bool repaired = tables[format] == c.emptied;
            const std::vector<CFieldSetup>& expected = repaired ? kept[0] : kept[format];
            ASSERT_EQ(expected.size(), loaded.size()) << format;
            for (size_t k = 0; k < loaded.size(); ++k) {
                EXPECT_STREQ(expected[k].ms_name, loaded[k].ms_name) << format << "/" << k;
                EXPECT_EQ(repaired ? static_cast<int32_t>(k) : expected[k].mi_id, loaded[k].mi_id) << format;
            }
        }
    }
}

} // namespace
