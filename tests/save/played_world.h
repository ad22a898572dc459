#pragma once
// The played world of the save reader's tests: the fuzz target's small world
// (tests/fuzz/fuzz_inputs.h) with what the default database gives a career,
// in which the engine plays the two sides' matches. Its save holds a match
// stopped inside an innings and a finished match, both from real play; the
// fuzz target's played seeds are cut from it, and the tests of the bounds
// of a saved match damage it. The fixture keeps the globals the world and
// the loads change, and a folder of the test's own for the player
// histories and the binary copies.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "data/byte_io.h"
#include "data/helpers.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/staff_tables.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "fuzz/fuzz_inputs.h"
#include "match/aggression_lock.h"
#include "match/bowl_plan.h"
#include "match/duckworth_lewis.h"
#include "match/flow.h"
#include "match/match.h"
#include "match/match_autoplay.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "people/clubs_table.h"
#include "people/transfers.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "stats/match_records.h"
#include "stats/player_rankings.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/playing_xi.h"
#include "people/team.h"
#include "platform/random.h"
#include "save/save_game.h"
#include "stats/milestone_commentary.h"
#include "stats/records_basin.h"
#include "world/cricket.h"
#include "world/news.h"

namespace played_world {

// The six global records stores, whose kinds the small world and the
// default world set.
CRecordsBasin* const kGlobalStores[6] = {&db_testRecords, &db_firstClassRecords, &db_odiRecords,
                                         &db_listARecords, &db_t20iRecords, &db_t20Records};

// What the match day keeps between balls, put back as it was around the
// play of the played world.
struct MatchDayKept {
    MatchDayKept() { clear(); }
    ~MatchDayKept()
    {
        clear();
        g_playState = m_playState;
        g_readyForBall = m_readyForBall;
        g_autoplayStopPoint = m_stopPoint;
        matchview_currentview = m_view;
        g_userRole = m_userRole;
        g_viewedInnings = m_viewedInnings;
        g_currentMessage = m_currentMessage;
        std::memcpy(g_dayEndDate, m_dayEndDate, sizeof m_dayEndDate);
    }
    static void clear()
    {
        installMatchScreenSeam(nullptr);
        clearMatchMessages();
        clearMilestoneNotes();
        g_ballTickCount = 0;
        g_graphGrowthTicks = 0;
        g_pauseAtOverEnd = 0;
        g_sessionStartSeen = 0;
        g_matchOverPosted = 0;
        g_halfTimePosted = 0;
        g_newBowlerPending = 0;
        g_nextBatsmanPending = 0;
        g_watchedBallSeconds = 0;
    }
    int32_t m_playState = g_playState;
    uint8_t m_readyForBall = g_readyForBall;
    int32_t m_stopPoint = g_autoplayStopPoint;
    int32_t m_view = matchview_currentview;
    int32_t m_userRole = g_userRole;
    int32_t m_viewedInnings = g_viewedInnings;
    int32_t m_currentMessage = g_currentMessage;
    int32_t m_dayEndDate[3] = {g_dayEndDate[0], g_dayEndDate[1], g_dayEndDate[2]};
};

// The user's match of the day between the small world's two sides at its
// ground, set up as a fixture of the day sets it up (the user's side from
// its selected eleven), tossed (the user's side wins and bats) and opened as
// the match screen opens it. The watched match.
inline CMatch& startUserMatch(int32_t id)
{
    const CDate& today = g_cricket->mo_date;
    CMatch* m = new CMatch;
    m->mi_fixture = -1;
    m->setUpFromFixture(id, 509, kFuzzGround, 1, 2, today.mi_day, today.mi_month, today.mi_year, 0);
    m->pickPlayingEleven(1, 1);
    m->selectEleven(2, 2, 1);
    m->prepareMatchStart();
    db_matches.push_back(m);
    g_watchedMatch = static_cast<int>(db_matches.size()) - 1;
    g_steppedMatch = g_watchedMatch;
    m->mi_tossWinner = m->mi_team1;
    int32_t state = 0, chosen = 0;
    bool userWon = false;
    tossTheCoin(*m, state, chosen, userWon);
    chooseTossDecision(*m, 1, chosen);
    recordFirstInningsStart(*m);
    bowlNextBall();
    return *m;
}

// The autoplay of the watched match to a stop point, as the dialog's "Yes"
// runs it.
inline void autoplayTo(int32_t stop)
{
    g_autoplayStopPoint = stop;
    ASSERT_TRUE(runAutoplayToStop());
}

// The world the save reader's played seeds are cut from: the small world
// of the base (the same sides, players and ground, so that its sections load
// in the base's place) with what the default database gives a career (the
// field setups, fielding positions, bowling plans, grounds, weather regions,
// staff, news templates and Duckworth-Lewis table), a club of the first
// side's players, the two sides' match of the first day played to its end,
// filed and archived as the day's end files it, and the user's match of the
// second day stopped inside the second innings (two wickets down), his side
// in the field. A batsman of his has his aggression unlocked, and the
// bowling plans the innings change carried in that break the fielding
// restrictions were moved and are kept as his own. The random draws are
// seeded; the player histories go to the test's folder.
struct PlayedWorld {
    std::vector<uint8_t> image;
    std::vector<size_t> starts;
};

inline void playWorld(const std::string& folder, PlayedWorld& out)
{
    makeFuzzSmallWorld();
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, folder.c_str());
    g_useMirror = 0;
    seedRandom(103);
    ASSERT_TRUE(readDuckworthLewis());
    ASSERT_TRUE(Read_FieldingPositions());
    ASSERT_TRUE(Read_FieldSetups());
    ASSERT_TRUE(loadBowlPlans());
    ASSERT_TRUE(Read_WeatherRegions());
    db_grounds.clear();
    ASSERT_TRUE(Read_Grounds());
    ASSERT_EQ(kFuzzGround, db_grounds.at(static_cast<size_t>(getGroundIndex(kFuzzGround))).mi_id);
    db_staff.clear();
    ASSERT_TRUE(Read_Staff());
    // The staff table names the sides' coaches; the base holds no staff, and
    // the sides keep the small world's posts (the user's coach runs the
    // first side), so that the sides' section loads in the base's place.
    for (CCountry& side : db_countries)
        side.mi_coach = -1;
    ASSERT_TRUE(readNewsFile());
    closeTextTable();

    // A club of the first side's players, its eleven chosen as a match
    // chooses it.
    CTeam club;
    club.mi_id = 1001;
    copyFieldText(club.ms_name, "Club");
    club.mi_country = 1;
    club.mi_homeGround = kFuzzGround;
    for (int32_t k = 0; k < kFuzzSidePlayers; ++k)
        club.mi_squad[k] = k;
    addTeam(club);
    int32_t eleven[15];
    selectPlayingXi(eleven, club.mi_id, 2, kFuzzGround, -1);
    CTeam& added = db_teams.back();
    std::memcpy(added.mi_xi[2], eleven, sizeof added.mi_xi[2]);

    const MatchDayKept kept;
    // The first day: the match played to its end and the day closed.
    startUserMatch(100);
    autoplayTo(AUTOPLAY_END_OF_MATCH);
    ASSERT_EQ(kStateMatchOver, db_matches.at(0)->mi_state);
    ASSERT_EQ(kStateMatchOver, continueToNextStage());
    // The day goes on from the user's match: the day's scoreboard, then
    // the end of the day.
    for (int call = 0; call < 3 && !db_matches.empty(); ++call)
        simulateDay();
    ASSERT_TRUE(db_matches.empty());
    ASSERT_EQ(1u, db_archivedMatches.size());

    // The second day: the user unlocks a batsman's aggression, bats, and
    // takes the field on plans that break the restrictions.
    CMatch& m = startUserMatch(101);
    setAggressionLocked(m.mc_side1.mc_players[2], false);
    autoplayTo(AUTOPLAY_END_OF_INNINGS);
    if (m.mi_state == kStateInningsBreak)
        continueToNextStage();
    ASSERT_EQ(1, m.mi_curInnings);
    autoplayTo(AUTOPLAY_NEXT_WICKET);
    autoplayTo(AUTOPLAY_NEXT_WICKET);

    // The players' histories written, as the season's end writes them.
    ASSERT_TRUE(updatePlayerHistories());
    // What no day of this world makes, as a career's days or a loaded file
    // leave it, naming only the world's own sides, ground and players: the
    // finished match's figures in the Test and one-day player rankings, a
    // fixture of the next day between the two sides, today's fixture with
    // the user's side queued for its team sheet, a youth intake of the club,
    // a contract offer of the club, a twenty-over series and a
    // three-country table of the two sides, and a rating pair a format.
    for (int32_t kind : {kMatchTest, kMatchOdi})
        updatePlayerRankingsFromMatch(kind, *db_archivedMatches[0]);
    CFixture fixture;
    fixture.mi_homeTeam = 2;
    fixture.mi_awayTeam = 1;
    fixture.mi_compo = 509;
    fixture.mi_ground = kFuzzGround;
    fixture.mo_date = g_cricket->mo_date;
    g_todaysFixtures.push_back(fixture);
    g_dayFixtureQueue.emplace_back(0, 1);
    fixture.mo_date.advanceDay();
    addFixture(fixture);
    CTransfer intake;
    intake.mo_date = g_cricket->mo_date;
    intake.mi_from = -2;
    intake.mi_to = club.mi_id;
    intake.mi_player = 4;
    db_transfers.push_back(intake);
    CContractOffer offer;
    offer.mb_offerKind = 1;
    offer.mi_player = 5;
    offer.mi_offerTeam = club.mi_id;
    offer.mi_offerStatus = 1;
    offer.mi_offerStage = 2;
    db_contractOffers.push_back(offer);
    CSeries series;
    series.mi_format = 2;
    series.mi_id = 600;
    series.mi_season = 375;
    series.mi_side1 = 1;
    series.mi_side2 = 2;
    series.mi_matches = 3;
    db_series.push_back(series);
    CTriSeries table;
    table.mi_id = 601;
    table.mi_season = 375;
    table.mvi_sides = {1, 2};
    table.mi_host = 1;
    db_triSeries.push_back(table);
    for (std::vector<CRatingPair>* pairs : {&db_testRatingPairs, &db_odiRatingPairs, &db_t20RatingPairs})
        pairs->push_back({g_cricket->mo_date, 1, 0, 11, 12, {}});

    std::vector<CCountMark> marks;
    out.image = buildSaveImage(&marks);
    out.starts.push_back(0);
    for (const CCountMark& mark : marks) {
        if (strstr(mark.ms_file, "save/save_game.cpp"))
            out.starts.push_back(mark.mi_offset);
    }
}

class PlayedWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        std::memcpy(m_savedBasePath, g_basePath, sizeof m_savedBasePath);
        std::memcpy(m_savedMirrorPath, g_mirrorPath, sizeof m_savedMirrorPath);
        m_savedUseMirror = g_useMirror;
        m_savedHistoryFolder = g_playerHistoryFolder;
        m_savedCursor = g_dayFixtureCursor;
        m_savedWatched = g_watchedMatch;
        m_savedStepped = g_steppedMatch;
        m_savedSelectedMessage = g_selectedMessage;
        m_savedView = g_matchViewCurrentView;
        std::memcpy(m_savedPlanCounts, g_curBowlPlanCounts, sizeof m_savedPlanCounts);
        for (size_t k = 0; k < std::size(kGlobalStores); ++k)
            m_savedKinds[k] = kGlobalStores[k]->mi_kind;
        std::memcpy(m_savedDl, g_dlResources, sizeof m_savedDl);
        std::string pattern = ::testing::TempDir() + "kestrove_playedworld_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        ASSERT_NE(nullptr, mkdtemp(buffer.data()));
        m_folder = buffer.data();
        g_playerHistoryFolder = m_folder;
    }

    void TearDown() override
    {
        closeTextTable();
        resetGameState();
        resetDatabase();
        g_cricket = m_savedGame;
        std::memcpy(g_basePath, m_savedBasePath, sizeof m_savedBasePath);
        std::memcpy(g_mirrorPath, m_savedMirrorPath, sizeof m_savedMirrorPath);
        g_useMirror = m_savedUseMirror;
        g_playerHistoryFolder = m_savedHistoryFolder;
        g_dayFixtureCursor = m_savedCursor;
        g_watchedMatch = m_savedWatched;
        g_steppedMatch = m_savedStepped;
        g_selectedMessage = m_savedSelectedMessage;
        g_matchViewCurrentView = m_savedView;
        std::memcpy(g_curBowlPlanCounts, m_savedPlanCounts, sizeof m_savedPlanCounts);
        for (size_t k = 0; k < std::size(kGlobalStores); ++k)
            kGlobalStores[k]->mi_kind = m_savedKinds[k];
        std::memcpy(g_dlResources, m_savedDl, sizeof m_savedDl);
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    CCricket m_game;
    std::string m_folder;

private:
    CCricket* m_savedGame = nullptr;
    char m_savedBasePath[kTableFolderSize] = {};
    char m_savedMirrorPath[kTableFolderSize] = {};
    uint8_t m_savedUseMirror = 0;
    std::string m_savedHistoryFolder;
    int32_t m_savedCursor = 0, m_savedWatched = 0, m_savedStepped = 0, m_savedView = 0;
    uint32_t m_savedSelectedMessage = 0;
    int32_t m_savedPlanCounts[3] = {};
    int32_t m_savedKinds[6] = {};
    float m_savedDl[kDlRows][kDlColumns] = {};
};


} // namespace played_world

using played_world::kGlobalStores;
using played_world::PlayedWorld;
using played_world::PlayedWorldTest;
using played_world::playWorld;
