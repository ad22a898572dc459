// A custom series outside the career: the test of the user's eleven, and the
// start of a series match on the default world, played out at once between
// two computer sides or handed to the pre-match screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "career/custom_series_play.h"
#include "world/shell_seam.h"
#include "competitions/custom_series.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "stats/stats_world.h"

// Each country gets a twenty-over sheet in format slot 2. Side 1's eleven is players 0 to 10 and
// every other side's is 11 to 21. The four role slots hold keeper, captain and the two opening
// bowlers: for side 2 that is {11, 12, 19, 20}, all inside its eleven.
class TeamSelectionLegality : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        m_game.mi_gameMode = kGameModeCustomSeries;
        CCustomMatch entry;
        entry.mi_format = 807;
        entry.mi_side1 = 1;
        entry.mi_side2 = 2;
        // The series list is replaced by this single entry, and index 0 points the checks at it.
        db_customMatches = {entry};
        g_customMatchIndex = 0;
        for (CCountry& c : db_countries) {
            c.mi_xiFormat = 2;
            for (int k = 0; k < kXiSlots; ++k)
                c.mi_xi[2][k] = (c.mi_id == 1 ? 0 : 11) + k;
            // Slots 2 and 3 are the opening bowlers. For side 1, players 19 and 20 lie outside its
            // eleven, which only matters when side 1 is the one tested.
            const int32_t roles[kRoleSlots] = {c.mi_id == 1 ? 0 : 11, c.mi_id == 1 ? 1 : 12, 19, 20};
            for (int r = 0; r < kRoleSlots; ++r)
                c.mi_roleSlots[2][r] = roles[r];
        }
    }
    void TearDown() override
    {
        // The series entry is cleared before the base world is torn down, so the next SetUp starts
        // from an empty list.
        db_customMatches.clear();
        g_customMatchIndex = 0;
        StatsWorld::TearDown();
    }
    // Looks the country up by id through its table index; the id must exist or the cast index is
    // out of range.
    CCountry& country(int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))]; }
};

TEST_F(TeamSelectionLegality, ElevenFitPlayersAndFourRoles)
{
    // Neither side marked as the user's: the second side is tested.
    EXPECT_TRUE(isTeamSelectionLegal());
    // Each case spoils side 2's sheet in one way and gives the verdict the check must reach. The
    // duplicate player and the role outside the eleven are both expected to pass.
    struct Case {
        const char* what;
        void (*spoil)(CCountry&);
        bool legal;
    } cases[] = {
        {"an empty slot", [](CCountry& c) { c.mi_xi[2][4] = -1; }, false},
        {"an injured player", [](CCountry& c) { db_players[static_cast<size_t>(c.mi_xi[2][7])].mb_injured = 1; }, false},
        {"no second opening bowler", [](CCountry& c) { c.mi_roleSlots[2][3] = -1; }, false},
        {"the same opening bowler twice", [](CCountry& c) { c.mi_roleSlots[2][3] = c.mi_roleSlots[2][2]; }, false},
        {"a player named twice", [](CCountry& c) { c.mi_xi[2][5] = c.mi_xi[2][6]; }, true},
        {"a role outside the eleven", [](CCountry& c) { c.mi_roleSlots[2][0] = 39; }, true},
        {"a player index past the table", [](CCountry& c) { c.mi_xi[2][2] = 4000; }, false},
        {"a format outside the tables", [](CCountry& c) { c.mi_xiFormat = 7; }, false},
    };
    for (const Case& c : cases) {
        // SetUp runs again for every case because each spoil changes shared tables; the TearDown
        // at the end of the loop body balances it.
        SetUp();
        c.spoil(country(2));
        EXPECT_EQ(isTeamSelectionLegal(), c.legal) << c.what;
        // The first side is only tested when it is the user's.
        EXPECT_TRUE(!c.legal || isTeamSelectionLegal());
        // Marking side 1 as the user's moves the check to side 1, whose sheet is untouched, so
        // even a spoiled side 2 then passes.
        db_customMatches[0].mb_userSide1 = 1;
        EXPECT_TRUE(isTeamSelectionLegal()) << c.what;
        TearDown();
    }
    // The loop's last TearDown emptied the series list, so it is rebuilt before the index checks.
    // The framework's own TearDown balances this call.
    SetUp();
    // An index of -1, or 1 past a one-entry list, names no entry, and the selection is then
    // illegal.
    g_customMatchIndex = -1;
    EXPECT_FALSE(isTeamSelectionLegal());
    g_customMatchIndex = 1;
    EXPECT_FALSE(isTeamSelectionLegal());
}

// Loads the default world into a fresh temporary folder and points g_cricket at a local game. It
// picks an eleven for each country with an id below 100 and installs a seam that records screen
// requests. TearDown undoes these steps in reverse order.
class CustomSeriesStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        // mkdtemp rewrites the template in place, so it must be a writable array; m_folder keeps
        // the name it made.
        char folder[] = "/tmp/kestrove_custom_series_XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        m_folder = folder;
        ASSERT_TRUE(loadDefaultWorld(folder, 11));
        for (CCountry& c : db_countries)
            if (c.mi_id < 100)
                c.selectXi();
        // The seam goes in last and comes out first, so no screen request outlives the loaded
        // world.
        installShellSeam(&m_seam);
    }
    void TearDown() override
    {
        installShellSeam(nullptr);
        db_customMatches.clear();
        g_customMatchIndex = 0;
        // The loaded world goes with its matches: the next test starts from
        // empty tables.
        resetDatabase();
        g_cricket = m_saved;
        // If SetUp stopped before the folder existed, m_folder is empty and nothing is removed;
        // remove_all's error is ignored.
        if (!m_folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_folder, ignored);
        }
    }

    // Replaces the series list with one entry and points the index at it. Only side 1's user flag
    // is set here; side 2's keeps its default.
    void series(int32_t kind, int32_t side1, int32_t side2, uint8_t user1)
    {
        CCustomMatch entry;
        entry.mi_format = kind;
        entry.mi_side1 = side1;
        entry.mi_side2 = side2;
        entry.mb_userSide1 = user1;
        db_customMatches = {entry};
        g_customMatchIndex = 0;
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
    ShellSeam m_seam;
    std::string m_folder;
};

TEST_F(CustomSeriesStart, AComputerOnlyTwentyOverMatchIsPlayedAtOnce)
{
    // Side 1's home season is not April's: the match is set in December.
    const int32_t side1 = 1;
    const int32_t side2 = 2;
    // Region group 1 on the first side gives the December date the test comment describes.
    db_countries[static_cast<size_t>(getCountryIndex(side1))].mi_regionGroup = 1;
    series(807, side1, side2, 0);
    startCustomSeriesMatch();
    EXPECT_EQ(m_game.mi_gameMode, kGameModeCustomSeries);
    EXPECT_EQ(db_customMatches[0].mi_state, 2) << "the series row is marked played";
    // Played at once, the match goes straight to the archive and nothing is left in the live list.
    ASSERT_TRUE(db_matches.empty());
    ASSERT_EQ(db_archivedMatches.size(), 1u);
    const CMatch& m = *db_archivedMatches.back();
    EXPECT_EQ(m.mi_state, kStateMatchOver);
    EXPECT_EQ(m.mi_type, 8);
    EXPECT_EQ(m.mi_length, 20);
    EXPECT_EQ(m.mc_playingConditions.mi_maxBowlerOvers, 4);
    EXPECT_EQ(m.mc_playingConditions.mc_startOfPlay.mi_hour, 17);
    EXPECT_EQ(m.mc_playingConditions.mc_startOfPlay.mi_minute, 30);
    EXPECT_EQ(m.mc_startDate.mi_day, 5);
    EXPECT_EQ(m.mc_startDate.mi_month, 12);
    EXPECT_EQ(m.mc_startDate.mi_year, 2011);
    // The twenty-over match starting on 5 December ends on the 9th at 18:00.
    EXPECT_EQ(m.mc_endDate.mi_day, 9);
    EXPECT_EQ(m.mc_endDate.mi_hour, 18);
    EXPECT_EQ(m.mi_team1, side1);
    EXPECT_EQ(m.mi_team2, side2);
    EXPECT_EQ(m_game.mo_date.mi_month, 12);
    // A computer-only match opens no screen.
    EXPECT_TRUE(m_seam.m_requests.empty());
}

TEST_F(CustomSeriesStart, AUserMatchOpensThePreMatchScreenInJuneForAnAprilSide)
{
    const int32_t side1 = 3;
    const int32_t side2 = 4;
    // Region group 4 is the April side of the test's name; the match is then set in June.
    db_countries[static_cast<size_t>(getCountryIndex(side1))].mi_regionGroup = 4;
    series(802, side1, side2, 1);
    startCustomSeriesMatch();
    // With a user side the match stays live in db_matches, unplayed. Its series row is at state 1
    // rather than 2.
    ASSERT_EQ(db_matches.size(), 1u);
    const CMatch& m = *db_matches[0];
    EXPECT_EQ(m.mi_type, 1);
    EXPECT_EQ(m.mi_length, 5);
    EXPECT_EQ(m.mc_startDate.mi_month, 6);
    EXPECT_EQ(m.mb_userSide1, 1);
    EXPECT_EQ(db_customMatches[0].mi_state, 1);
    ASSERT_FALSE(m_seam.m_requests.empty());
    EXPECT_EQ(m_seam.m_requests.back().value, kScreenPreMatch);
}

// Either side run by the user opens the pre-match screen, and the match
// carries each side's flag as the series entry has it.
TEST_F(CustomSeriesStart, EitherUserSideOpensThePreMatchScreen)
{
    const struct {
        uint8_t user1, user2;
    } cases[] = {{0, 1}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "user sides " << int(c.user1) << int(c.user2));
        // The previous case's live match and requests are cleared, so each case counts only its
        // own.
        freeMatches(db_matches);
        m_seam.m_requests.clear();
        series(807, 5, 6, c.user1);
        db_customMatches[0].mb_userSide2 = c.user2;
        startCustomSeriesMatch();
        ASSERT_EQ(db_matches.size(), 1u);
        const CMatch& m = *db_matches[0];
        // A user side on either end means the match is not played at once.
        EXPECT_NE(m.mi_state, kStateMatchOver);
        EXPECT_EQ(m.mb_userSide1, c.user1);
        EXPECT_EQ(m.mb_userSide2, c.user2);
        ASSERT_FALSE(m_seam.m_requests.empty());
        EXPECT_EQ(m_seam.m_requests.back().value, kScreenPreMatch);
    }
}

// A series match is played as a twenty-over international and filed as the
// format of its series: a Test in the season's Test and first-class blocks
// and the custom Test records, a twenty-over international in its own. The
// career blocks of a custom series stay as they were.
TEST_F(CustomSeriesStart, AMatchIsFiledAsTheFormatOfItsSeries)
{
    // Case::store indexes these: 0 the Test records, 1 the one-day records, 2 the twenty-over
    // records.
    CRecordsBasin* const stores[3] = {&db_customTestRecords, &db_customOdiRecords, &db_customT20Records};
    struct Case {
        int32_t format, filed;
        std::vector<int> blocks;
        int store;
    } cases[] = {{802, 1, {6, 9}, 0}, {807, 8, {8, 11}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // All three stores are emptied, so only this case's match can leave a total in any of
        // them.
        for (CRecordsBasin* store : stores)
            store->reset();
        // Each player's match count per block before the match, by player position, to compare
        // against afterwards.
        std::vector<std::vector<int32_t>> before;
        for (const CPlayer& p : db_players) {
            before.emplace_back();
            for (const CHistoryRecord& block : p.mc_stats)
                before.back().push_back(block.mi_matches);
        }
        series(c.format, 1, 2, 0);
        startCustomSeriesMatch();
        ASSERT_TRUE(db_matches.empty());
        ASSERT_FALSE(db_archivedMatches.empty());
        const CMatch& m = *db_archivedMatches.back();
        ASSERT_EQ(kStateMatchOver, m.mi_state);
        EXPECT_EQ(8, m.mi_type) << "played as";
        EXPECT_EQ(c.filed, filedMatchType(m));
        for (const CMatchSide* sheet : {&m.mc_side1, &m.mc_side2})
            for (const CMatchPlayer& entry : sheet->mc_players) {
                const CPlayer& p = db_players[static_cast<size_t>(entry.mi_player)];
                // A player made for the match had no matches before it.
                const size_t player = static_cast<size_t>(entry.mi_player);
                // Every one of the twelve blocks is checked. A listed block rises by exactly one
                // and any other stays put: a player with 3 matches in block 6 has 4 after a
                // format-802 match.
                for (int b = 0; b < 12; ++b) {
                    const int more = std::count(c.blocks.begin(), c.blocks.end(), b) > 0 ? 1 : 0;
                    // A player beyond the snapshot was made for the match, so his counts start
                    // from zero.
                    const int32_t was = player < before.size() ? before[player][static_cast<size_t>(b)] : 0;
                    EXPECT_EQ(was + more, p.mc_stats[b].mi_matches) << "player " << player << " block " << b;
                }
            }
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(k == c.store, stores[k]->mo_highestTotals[0].mi_value >= 0) << "store " << k;
    }
}

TEST_F(CustomSeriesStart, NoEntryStartsNothing)
{
    // An index of -1 starts no match and asks for no screen.
    g_customMatchIndex = -1;
    startCustomSeriesMatch();
    EXPECT_TRUE(db_matches.empty());
    EXPECT_TRUE(m_seam.m_requests.empty());
}

// Three series rows between sides 1 and 2. The fifth score entry is 3, the count the status text
// quotes; the other four start at zero.
class CustomSeriesFinish : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        m_game.mi_gameMode = kGameModeCustomSeries;
        db_customMatches.assign(3, CCustomMatch());
        for (CCustomMatch& m : db_customMatches) {
            m.mi_side1 = 1;
            m.mi_side2 = 2;
        }
        const int32_t score[5] = {0, 0, 0, 0, 3};
        std::copy(score, score + 5, g_customSeriesScore);
        g_customMatchIndex = 0;
    }
    void TearDown() override
    {
        db_customMatches.clear();
        // The score, the status text and the index are all reset, so no series state leaks into
        // the next test.
        std::fill(g_customSeriesScore, g_customSeriesScore + 5, 0);
        g_customSeriesStatus[0] = '\0';
        g_customMatchIndex = -1;
        StatsWorld::TearDown();
    }
    // A finished series match between sides 1 and 2 in db_matches.
    static void finished(int32_t winner, int32_t result, int32_t type = kMatchTwenty)
    {
        // The id is 900 plus the archive size, so each later match in a test gets a new id once
        // its predecessor is archived.
        CMatch& m = addMatch(900 + static_cast<int32_t>(db_archivedMatches.size()), type, 0, 1, 2, 0, false);
        m.mi_state = kStateMatchOver;
        m.mi_winner = winner;
        m.mi_result = result;
        m.mi_sidesKind = 1;
    }
};

TEST_F(CustomSeriesFinish, TheStatusFollowsTheSeries)
{
    finished(1, 1);
    finishCustomSeriesMatch();
    // A finish archives the live match and marks its row played. Match result 1 is kept as series
    // result 1.
    EXPECT_STREQ(g_customSeriesStatus, "Eastland lead the 3 match series 1-0");
    EXPECT_EQ(db_customMatches[0].mi_state, 2);
    EXPECT_EQ(db_customMatches[0].mi_result, 1);
    EXPECT_TRUE(db_matches.empty());
    EXPECT_EQ(db_archivedMatches.size(), 1u);

    g_customMatchIndex = 1;
    finished(2, 2);
    finishCustomSeriesMatch();
    EXPECT_STREQ(g_customSeriesStatus, "The 3 match series is level at 1-1");

    g_customMatchIndex = 2;
    // Match result 4 becomes series result 3, a draw, counted in score entry 2.
    finished(0, 4);
    finishCustomSeriesMatch();
    EXPECT_STREQ(g_customSeriesStatus, "The 3 match series was drawn 1-1");
    EXPECT_EQ(db_customMatches[2].mi_result, 3);
    EXPECT_EQ(g_customSeriesScore[2], 1);
}

// Side 2 ahead is named as the side that leads, then wins, the series.
TEST_F(CustomSeriesFinish, TheSecondSideAheadIsNamed)
{
    const char* const after[] = {"%s lead the 3 match series 1-0", "%s lead the 3 match series 2-0",
                                 "%s won the 3 match series 3-0"};
    for (int32_t k = 0; k < 3; ++k) {
        g_customMatchIndex = k;
        finished(2, 2);
        // The name is read before finishing, because finishing moves the match out of db_matches.
        const std::string side2 = db_matches.front()->getSideName(db_matches.front()->mi_team2);
        ASSERT_NE(side2, db_matches.front()->getSideName(db_matches.front()->mi_team1));
        finishCustomSeriesMatch();
        char expected[128];
        std::snprintf(expected, sizeof expected, after[k], side2.c_str());
        EXPECT_STREQ(expected, g_customSeriesStatus) << k;
    }
}

TEST_F(CustomSeriesFinish, ATieCountsAsATieAndNoResultCountsNothing)
{
    // Match result 3 becomes series result 4, a tie, counted in score entry 3 with no draw added.
    finished(0, 3);
    finishCustomSeriesMatch();
    EXPECT_EQ(db_customMatches[0].mi_result, 4);
    EXPECT_EQ(g_customSeriesScore[3], 1);
    EXPECT_EQ(g_customSeriesScore[2], 0);
    g_customMatchIndex = 1;
    // Match result 5 leaves series result 0, but the row is still marked played.
    finished(0, 5);
    finishCustomSeriesMatch();
    EXPECT_EQ(db_customMatches[1].mi_state, 2);
    EXPECT_EQ(db_customMatches[1].mi_result, 0);
    // An empty list of matches does nothing.
    finishCustomSeriesMatch();
    // The third call found no live match and archived nothing, so the archive keeps its two.
    EXPECT_EQ(db_archivedMatches.size(), 2u);
}

// The end of the watched match's day in a custom series: a match stopped for
// the day goes on the next day, a finished one is counted in the series and
// its scorecard opened.
TEST_F(CustomSeriesFinish, TheDaysEndFinishesOnlyAFinishedMatch)
{
    // These globals belong to the match screen; they are saved here and restored at the end of the
    // test.
    const int savedWatched = g_watchedMatch;
    const int32_t savedPlayState = g_playState;
    const uint8_t savedPauseAtOverEnd = g_pauseAtOverEnd;
    const uint8_t savedSessionStartSeen = g_sessionStartSeen;
    const int32_t savedView = matchview_currentview;
    MatchScreenSeam seam;
    installMatchScreenSeam(&seam);
    g_watchedMatch = 0;
    finished(1, 1);
    CMatch& m = *db_matches.front();
    // Stopped for the day, the match is resumed instead of finished. The date moves on and the
    // scorecard seam still receives its id.
    m.mi_state = kStateCloseOfPlay;
    const CDate before = m_game.mo_date;
    endMatchDay();
    EXPECT_EQ(kStatePlay, m.mi_state);
    ASSERT_EQ(1u, db_matches.size());
    EXPECT_TRUE(db_archivedMatches.empty());
    EXPECT_NE(2, db_customMatches[0].mi_state);
    EXPECT_NE(before.mi_day, m_game.mo_date.mi_day);
    EXPECT_EQ(m.mi_id, seam.m_scorecardMatchId);

    // Now over, the same match is archived, counted in the series and its scorecard opened; the
    // date stays where it was.
    m.mi_state = kStateMatchOver;
    const int32_t id = m.mi_id;
    seam.m_scorecardMatchId = -1;
    const CDate after = m_game.mo_date;
    endMatchDay();
    EXPECT_TRUE(db_matches.empty());
    ASSERT_EQ(1u, db_archivedMatches.size());
    EXPECT_EQ(id, db_archivedMatches.back()->mi_id);
    EXPECT_EQ(2, db_customMatches[0].mi_state);
    EXPECT_EQ(id, seam.m_scorecardMatchId);
    EXPECT_EQ(after.mi_day, m_game.mo_date.mi_day);

    // The series' second match ends: the scorecard opened is its own, not
    // the first match's.
    g_customMatchIndex = 1;
    finished(2, 2);
    const int32_t second = db_matches.front()->mi_id;
    ASSERT_NE(id, second);
    // The seam's id is reset, so the check below sees only what this finish opened.
    seam.m_scorecardMatchId = -1;
    endMatchDay();
    ASSERT_EQ(2u, db_archivedMatches.size());
    EXPECT_EQ(2, db_customMatches[1].mi_state);
    EXPECT_EQ(second, seam.m_scorecardMatchId);

    installMatchScreenSeam(nullptr);
    g_watchedMatch = savedWatched;
    g_playState = savedPlayState;
    g_pauseAtOverEnd = savedPauseAtOverEnd;
    g_sessionStartSeen = savedSessionStartSeen;
    matchview_currentview = savedView;
}
