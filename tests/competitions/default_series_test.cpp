// One of the default world's bilateral twenty-over tours played from its
// start day to its result news with computer sides: the day steps start the
// series, name and release the squads, the matches are played and recorded,
// the last one completes the series and moves the twenty-over rankings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "data/default_world.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/staff.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "match/match_day_globals.h"
#include "stats/team_rankings.h"

namespace {

// Loads the default world into a fresh temporary mirror directory, adds a three-match bilateral
// tour between countries 3 and 4 to the tour table, and steps it through season days 0 to 40. On
// each day the tour's processDay(1) runs first, then that day's scheduled fixtures of its series
// are played to the end by computer sides and filed with processFinishedMatch, then processDay(2)
// runs. Afterwards the test checks that the tour finished, that the series tally and state text
// agree with the wins counted here, that the host's twenty-over ranking row moved, and that result
// news naming the series reached the added coach. The global game pointer, database and directory
// are put back at the end.
constexpr int32_t kThreeMatchSlot = 1108;  // GEN_TOUR_3T20
constexpr int32_t kSeason = 374;
constexpr int32_t kStartDay = 20;

} // namespace

TEST(DefaultSeriesTest, BilateralTwentyOverSeriesPlaysToItsResultNews)
{
    // mkdtemp needs a writable, null-terminated buffer ending in XXXXXX; it replaces the Xs in
    // place with a unique name and returns null if it fails.
    std::string pattern = testing::TempDir() + "kestrove_series_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    ASSERT_NE(nullptr, mkdtemp(buffer.data()));
    const std::string mirror = buffer.data();
    CCricket game;
    // g_cricket is global state, so the previous pointer is kept and restored once the test ends.
    CCricket* saved = g_cricket;
    g_cricket = &game;
    copyFieldText(g_basePath, "db/wtt");
    copyFieldText(g_mirrorPath, mirror.c_str());
    g_useMirror = 0;
    // A fixed seed, so the random draws of loading and play start from the same point on each run.
    seedRandom(33);
    resetDatabase();
    ASSERT_EQ(kLoadComplete, runLoadSteps());
    makeSeasonDate(kSeason, 0, game.mo_date);
    rebuildTeamSquads();
    topUpTeamsWithNewPlayers();
    // The coach is added after loading, so db_coaches.back() is this coach when the news is read
    // at the end.
    db_coaches.emplace_back();  // a coach without a post, to receive the news

    // The default tours: the world twenty-over tournament every season; the
    // bilateral tours of the file are not kept, their events are.
    ASSERT_FALSE(db_tours.empty());
    for (const CTour& t : db_tours)
        EXPECT_EQ(508, t.mi_slot);
    EXPECT_EQ(0, findTourBySlot(508));

    CTour tour;
    // The id is the index the tour takes once it is pushed to the back of db_tours.
    tour.mi_id = static_cast<int32_t>(db_tours.size());
    tour.mi_state = kTourWaiting;
    tour.mi_slot = kThreeMatchSlot;
    tour.mi_season = tour.mi_runSeason = kSeason;
    tour.mi_startDay = kStartDay;
    tour.mi_host = 3;
    tour.mi_visitor = 4;
    tour.mi_format = 2;
    db_tours.push_back(tour);
    CTour& t = db_tours.back();
    t.reset();
    // reset derives the match counts from the slot; this slot must give three twenty-over matches.
    ASSERT_EQ(3, t.mi_t20Count);
    const int32_t tourIndex = static_cast<int32_t>(db_tours.size()) - 1;

    CCompetition& rankings = getCompetition(getCompetitionIndex(kT20RankingTable));
    // A copy of the host's row, not a reference, so the values from before the series survive the
    // updates.
    const CStandingsRow hostBefore = rankings.mvo_standings[static_cast<size_t>(rankings.findStandingsRow(3))];

    int32_t nextMatchId = 700000;
    int32_t hostWins = 0, visitorWins = 0, played = 0;
    int32_t seriesId = -1;
    // With the start day at 20, the whole series has to finish within 20 days for the loop to stop
    // on kTourFinished rather than on day 40.
    for (int32_t day = 0; day <= 40 && db_tours[static_cast<size_t>(tourIndex)].mi_state != kTourFinished; ++day) {
        makeSeasonDate(kSeason, day, game.mo_date);
        db_tours[static_cast<size_t>(tourIndex)].processDay(1);
        // The series id is read after each step and is what the fixture scan below matches on.
        seriesId = db_tours[static_cast<size_t>(tourIndex)].mi_seriesId;
        if (day == kStartDay) {
            EXPECT_EQ(kTourStarted, db_tours[static_cast<size_t>(tourIndex)].mi_state);
            ASSERT_EQ(3, getSeries(getSeriesIndex(seriesId)).mi_matches);
            // The touring party is named on the start day.
            const CCountry& visitor = getCountry(getCountryIndex(4));
            EXPECT_EQ(6, visitor.mi_squadType);
            EXPECT_FALSE(visitor.mi_squads[2].empty());
        }
        for (size_t i = 0; i < db_fixtures.size(); ++i) {
            CFixture& f = db_fixtures[i];
            // Only scheduled fixtures of this series on today's season day are played; played ones
            // have changed state, so none is played twice.
            if (f.mi_compo != seriesId || f.mi_state != kFixtureScheduled || f.mo_date.mi_seasonDay != day)
                continue;
            CMatch* m = new CMatch;
            db_matches.push_back(m);
            m->mi_fixture = static_cast<int32_t>(i);
            m->setUpFromFixture(nextMatchId++, f.mi_compo, f.mi_ground, f.mi_homeTeam, f.mi_awayTeam,
                                f.mo_date.mi_day, f.mo_date.mi_month, f.mo_date.mi_year, 0);
            m->selectEleven(f.mi_homeTeam, 2, 1);
            m->selectEleven(f.mi_awayTeam, 2, 1);
            m->prepareMatchStart();
            g_steppedMatch = 0;
            for (int calls = 0; m->mi_state != kStateMatchOver && calls < 5000; ++calls) {
                m->playToNextStop();
                // Close of play is turned back into play so one loop runs the match to its end;
                // the 5000-call cap keeps a match that never ends from hanging the test.
                if (m->mi_state == kStateCloseOfPlay)
                    m->mi_state = kStatePlay;
            }
            ASSERT_EQ(kStateMatchOver, m->mi_state);
            // A match won by neither country 3 nor 4 counts in neither tally but still counts as
            // played.
            hostWins += m->mi_winner == 3;
            visitorWins += m->mi_winner == 4;
            ++played;
            f.mi_matchId = m->mi_id;
            f.mi_state = kFixturePlayed;
            processFinishedMatch(0);
            // The match is freed and the table emptied, so each fixture is played as the only
            // match in db_matches.
            delete m;
            db_matches.clear();
        }
        if (static_cast<size_t>(tourIndex) < db_tours.size())
            db_tours[static_cast<size_t>(tourIndex)].processDay(2);
    }

    const CTour& done = db_tours[static_cast<size_t>(tourIndex)];
    EXPECT_EQ(kTourFinished, done.mi_state);
    EXPECT_EQ(3, played);
    const CSeries& s = getSeries(getSeriesIndex(seriesId));
    EXPECT_EQ(kSeriesDone, s.mi_state);
    EXPECT_EQ(3, s.mi_played);
    EXPECT_EQ(hostWins, s.mi_wins1);
    EXPECT_EQ(visitorWins, s.mi_wins2);
    char expected[96];
    const char* host = getCountry(getCountryIndex(3)).ms_name;
    const char* visitor = getCountry(getCountryIndex(4)).ms_name;
    // The winner is named first with its own count first: if the visitor wins 2-1 the text is the
    // visitor's name and "won the series 2-1"; equal counts give "Series drawn".
    if (hostWins > visitorWins)
        std::snprintf(expected, sizeof expected, "%s won the series %d-%d", host, hostWins, visitorWins);
    else if (visitorWins > hostWins)
        std::snprintf(expected, sizeof expected, "%s won the series %d-%d", visitor, visitorWins, hostWins);
    else
        std::snprintf(expected, sizeof expected, "Series drawn %d-%d", hostWins, visitorWins);
    EXPECT_STREQ(expected, s.stateText());

    // The rankings moved: the rows' counts and rating points.
    const CStandingsRow& hostAfter = rankings.mvo_standings[static_cast<size_t>(rankings.findStandingsRow(3))];
    EXPECT_EQ(hostBefore.mi_won + hostWins, hostAfter.mi_won);
    EXPECT_NE(hostBefore.mi_ratingPoints, hostAfter.mi_ratingPoints);
    EXPECT_GT(done.mi_hostEndRank, 0);
    EXPECT_GT(done.mi_visitorEndRank, 0);

    // The result news names the series and the tour.
    bool news = false;
    // News items and messages are both scanned; only kinds 6001 and 6002 are checked, with
    // mi_player2 holding the tour index and the third entry an event that refers to the series.
    auto check = [&](int32_t kind, int32_t tourRef, const std::vector<CNewsEntry>& entries) {
        if (kind != 6001 && kind != 6002)
            return;
        news = true;
        EXPECT_EQ(tourIndex, tourRef);
        ASSERT_EQ(3u, entries.size());
        EXPECT_EQ(NEWS_ENTRY_EVENT, entries[2].mi_kind);
        EXPECT_EQ(seriesId, entries[2].mi_value);
    };
    for (const CNewsItem& item : db_coaches.back().mc_news)
        check(item.mi_kind, item.mi_player2, item.mv_entries);
    for (const CCoachMessage& message : db_coaches.back().mc_messages)
        check(message.mi_kind, message.mi_player2, message.mv_entries);
    EXPECT_TRUE(news);

    for (CMatch* m : db_matches)
        delete m;
    db_matches.clear();
    resetDatabase();
    g_cricket = saved;
    g_useMirror = 0;
    std::error_code removeError;
    std::filesystem::remove_all(mirror, removeError);
}
