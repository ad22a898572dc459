// A round of twenty-over internationals between the default world's full
// sides, played whole and processed as the day loop processes them: the
// ranking table moves only by the exchanged points and the records stores
// take each new best in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/country.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "match/match_day_globals.h"
#include "stats/broken_records.h"
#include "stats/player_rankings.h"
#include "stats/team_rankings.h"

namespace {

int64_t pointsSum(const CCompetition& table)
{
    int64_t sum = 0;
    for (const CStandingsRow& row : table.mvo_standings)
        sum += row.mi_ratingPoints;
    return sum;
}

bool sortedByRating(const CCompetition& table)
{
    for (size_t i = 1; i < table.mvo_standings.size(); ++i)
        if (oneDayRating(table.mvo_standings[i - 1]) < oneDayRating(table.mvo_standings[i]))
            return false;
    return true;
}

void sortByRating(CCompetition& table)
{
    std::stable_sort(table.mvo_standings.begin(), table.mvo_standings.end(),
                     [](const CStandingsRow& a, const CStandingsRow& b) { return oneDayRating(a) > oneDayRating(b); });
}

} // namespace

TEST(RankingsRoundTest, TableAndRecordsAfterARoundOfInternationals)
{
    char folder[] = "/tmp/kestrove_rankround_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    CCricket game;
    CCricket* saved = g_cricket;
    g_cricket = &game;
    ASSERT_TRUE(loadDefaultWorld(folder, 11));
    g_playerRankings = CPlayerRankings();
    g_recordNotices.clear();

    ASSERT_TRUE(competitionExists(kT20RankingTable));
    CCompetition& table = getCompetition(getCompetitionIndex(kT20RankingTable));
    ASSERT_GE(table.mvo_standings.size(), 8u);
    // The maker's starting table reads strongest first.
    EXPECT_TRUE(sortedByRating(table));
    const int64_t sumBefore = pointsSum(table);
    int64_t ratedBefore = 0;
    for (const CStandingsRow& row : table.mvo_standings)
        ratedBefore += row.mi_ratedMatches;

    // A twenty-over squad of fourteen of its own players for each side.
    for (int32_t side = 1; side <= 8; ++side) {
        CCountry& country = getCountry(getCountryIndex(side));
        country.mi_squads[2].clear();
        for (const CPlayer& p : db_players)
            if (p.mi_nationality == side && country.mi_squads[2].size() < 14)
                country.mi_squads[2].push_back(p.mi_id);
        country.mi_squadType = 6;
    }

    // Four one-match series between sides 1..8, each played whole.
    const int kMatches = 4;
    for (int i = 0; i < kMatches; ++i) {
        CSeries series;
        series.mi_format = 2;
        series.mi_id = 600 + 2 * i;
        series.mi_side1 = 2 * i + 1;
        series.mi_side2 = 2 * i + 2;
        series.mi_matches = 3;
        db_series.push_back(series);
    }
    // The store starts with the default world's history: the round's best
    // goes on top only where it beats what the history holds.
    std::vector<int32_t> bestScore(kMatches, db_t20iRecords.mo_highestScores[0].mi_value);
    std::vector<int32_t> bestTotal(kMatches, db_t20iRecords.mo_highestTotals[0].mi_value);
    for (int i = 0; i < kMatches; ++i) {
        const int32_t home = 2 * i + 1;
        const int32_t away = 2 * i + 2;
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        const int32_t ground = db_grounds[static_cast<size_t>(i)].mi_id;
        m->setUpFromFixture(400000 + i, kT20RankingTable, ground, home, away, 14, 5, 2013, 0);
        ASSERT_EQ(kMatchT20i, m->mi_type) << i;
        m->selectEleven(home, 2, 1);
        m->selectEleven(away, 2, 1);
        m->prepareMatchStart();
        db_matches.push_back(m);
        g_steppedMatch = static_cast<int>(db_matches.size()) - 1;
        int calls = 0;
        while (m->mi_state != kStateMatchOver && calls < 5000) {
            m->playToNextStop();
            ++calls;
        }
        ASSERT_EQ(kStateMatchOver, m->mi_state) << i;
        m->mi_competition = 600 + 2 * i;
        for (int s = 0; s < 2; ++s) {
            bestTotal[static_cast<size_t>(i)] = std::max(bestTotal[static_cast<size_t>(i)], m->mc_innings[s].getTotal());
            for (const CBattingRecord& line : m->mc_innings[s].mc_batting)
                bestScore[static_cast<size_t>(i)] = std::max(bestScore[static_cast<size_t>(i)], line.getRuns());
        }
    }
    for (size_t i = 0; i < db_matches.size(); ++i)
        processFinishedMatch(static_cast<int32_t>(i));

    // Every series counted its match; the table moved by what the series
    // accumulated and nothing else.
    int64_t exchanged = 0;
    int64_t ratedSeries = 0;
    int32_t ties = 0;
    for (const CSeries& s : db_series) {
        EXPECT_EQ(1, s.mi_played) << s.mi_id;
        exchanged += s.mi_ratingPoints1 + s.mi_ratingPoints2;
        ratedSeries += s.mi_ratedMatches1 + s.mi_ratedMatches2;
        ties += s.mi_ties;
    }
    EXPECT_EQ(sumBefore + exchanged, pointsSum(table));
    int64_t ratedAfter = 0;
    for (const CStandingsRow& row : table.mvo_standings)
        ratedAfter += row.mi_ratedMatches;
    EXPECT_EQ(ratedBefore + ratedSeries + 2 * ties, ratedAfter);
    EXPECT_GT(ratedAfter, ratedBefore);
    sortByRating(table);
    EXPECT_TRUE(sortedByRating(table));

    // The global twenty-over international store: each table in order, the
    // best innings and total of the round or of the history on top.
    const CRecordsBasin& store = db_t20iRecords;
    EXPECT_EQ(*std::max_element(bestScore.begin(), bestScore.end()), store.mo_highestScores[0].mi_value);
    EXPECT_EQ(*std::max_element(bestTotal.begin(), bestTotal.end()), store.mo_highestTotals[0].mi_value);
    for (int i = 1; i < 20; ++i)
        EXPECT_GE(store.mo_highestScores[i - 1].mi_value, store.mo_highestScores[i].mi_value) << i;
    for (int i = 1; i < 10; ++i)
        EXPECT_GE(store.mo_highestTotals[i - 1].mi_value, store.mo_highestTotals[i].mi_value) << i;
    EXPECT_GE(store.mo_highestAggregates[0].mi_value, store.mo_highestTotals[0].mi_value);
    // Each side's own stores hold the best of its own innings.
    for (int i = 0; i < kMatches; ++i) {
        const CMatch& m = *db_matches[static_cast<size_t>(i)];
        for (int32_t side : {m.mi_team1, m.mi_team2}) {
            int32_t best = -1;
            for (int s = 0; s < 2; ++s)
                if (m.mc_innings[s].mi_battingTeam == side)
                    for (const CBattingRecord& line : m.mc_innings[s].mc_batting)
                        best = std::max(best, line.getRuns());
            const CCountry& country = getCountry(getCountryIndex(side));
            EXPECT_EQ(best, country.mo_records[2].mo_highestScores[0].mi_value) << side;
            EXPECT_EQ(best, country.mo_records[5].mo_highestScores[0].mi_value) << side;
            EXPECT_EQ(m.mi_id, country.mo_records[2].mo_highestScores[0].mo_match.mi_id) << side;
        }
    }
    // The global stores raise notices where the round entered their tables
    // (the default history may keep a round of ordinary matches out of
    // them); the sides' stores do not.
    bool entered = false;
    for (const CMatch* m : db_matches) {
        for (const auto& row : store.mo_highestScores)
            entered = entered || row.mo_match.mi_id == m->mi_id;
        for (const auto& row : store.mo_highestTotals)
            entered = entered || row.mo_match.mi_id == m->mi_id;
    }
    EXPECT_EQ(entered, !g_recordNotices.empty());
    for (const CRecordNotice& n : g_recordNotices)
        EXPECT_TRUE(n.mi_kind == 8 || n.mi_kind == 7) << n.mi_kind;
    // The rankings took a value pair from each of the 22 players of each match.
    EXPECT_EQ(1, g_playerRankings.mb_matchProcessed[2]);
    EXPECT_GE(g_playerRankings.db_t20PlayerRankings.size(), 22u * kMatches / 2);

    for (CMatch* m : db_matches)
        delete m;
    db_matches.clear();
    resetDatabase();
    g_playerRankings = CPlayerRankings();
    g_recordNotices.clear();
    g_cricket = saved;
    std::error_code removeError;
    std::filesystem::remove_all(folder, removeError);
}
