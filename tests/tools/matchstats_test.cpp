// The runs of matchstats: every match starts from the world as loaded, so
// the figures of a run do not drift with its length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "data/default_world_fixture.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "match_figures.h"
#include "match_runner.h"
#include "platform/random.h"

namespace {

class MatchStatsTest : public DefaultWorldTest {
protected:
    static constexpr unsigned kSeed = 1;
    MatchStatsTest() : DefaultWorldTest(kSeed) {}

    // The figures of `count` matches of the run, numbered from `first`,
    // played on the random draws as they stand. A match the run cannot play
    // fails the test and ends the run.
    static MatchFigures playMatches(MatchStatsRun& run, int count, int first = 0)
    {
        MatchFigures figures;
        for (int i = first; i < first + count; ++i) {
            if (!run.playMatch(i, figures)) {
                ADD_FAILURE() << "match " << i << " not played";
                break;
            }
        }
        return figures;
    }
};

// Every figure of two runs agrees within three standard errors of their
// difference. Some sixty figures are set against each other, so one of them
// may lie beyond three by chance alone (about one run in seven when the
// matches play exactly alike); none may lie beyond four, and beyond three
// no more than `beyondThreeAllowed` (one unless the caller is strict).
void expectSameFigures(const MatchFigures& a, const MatchFigures& b, const char* what, int beyondThreeAllowed = 1)
{
    const std::vector<MatchFigures::Line> left = a.lines();
    const std::vector<MatchFigures::Line> right = b.lines();
    ASSERT_EQ(left.size(), right.size());
    int beyondThree = 0;
    std::string beyond;
    for (size_t k = 0; k < left.size(); ++k) {
        const double error = std::sqrt(left[k].error * left[k].error + right[k].error * right[k].error);
        const double gap = std::fabs(left[k].value - right[k].value);
        EXPECT_LE(gap, 4.0 * error) << what << ": " << left[k].name << " " << left[k].value << " against "
                                    << right[k].value << " (standard error of the difference " << error << ")";
        if (gap > 3.0 * error) {
            ++beyondThree;
            beyond += " " + left[k].name;
        }
    }
    EXPECT_LE(beyondThree, beyondThreeAllowed) << what << ": beyond three standard errors:" << beyond;
}

// A run as matchstats plays it; each match checked at its start against the
// fitness the run kept.
TEST_F(MatchStatsTest, EveryMatchStartsFromTheLoadedFitnessSoTheRunDoesNotDrift)
{
    constexpr int kMatches = 1000;
    MatchRunOptions options;
    options.international = true;
    std::vector<float> loaded;
    int checked = 0;
    options.atStart = [&](const CMatch& m) {
        ++checked;
        size_t differing = 0;
        for (size_t i = 0; i < loaded.size() && i < db_players.size(); ++i)
            differing += db_players[i].mf_fitness != loaded[i];
        EXPECT_EQ(0u, differing) << "match " << checked;
        EXPECT_EQ(kStatePlay, m.mi_state);
    };
    MatchStatsRun run(options);
    ASSERT_GE(run.sides().size(), 2u);
    loaded = run.loadedFitness();
    ASSERT_EQ(db_players.size(), loaded.size());
    seedRandom(kSeed);

    const MatchFigures first = playMatches(run, kMatches / 2);
    const MatchFigures second = playMatches(run, kMatches / 2, kMatches / 2);
    EXPECT_EQ(kMatches, checked);
    EXPECT_EQ(kMatches / 2, first.matches());
    EXPECT_EQ(kMatches / 2, second.matches());
    // The matches do wear the bowlers: only the put-back keeps the wear
    // from piling up.
    size_t worn = 0;
    for (size_t i = 0; i < loaded.size(); ++i)
        worn += db_players[i].mf_fitness < loaded[i];
    EXPECT_GT(worn, 0u);
    expectSameFigures(first, second, "matches 1-500 against 501-1000");
}

// The matches a player watches are simulated as the computer's are: only
// what is shown differs, so every figure of a thousand watched matches
// agrees with a thousand unwatched ones. A watched match plays every ball to
// the end of its animation and records it, some fifteen times the work of
// an unwatched one under the sanitizers (minutes for the thousand), so this
// run has a suite of its own that the test script runs in a process of its
// own, beside the rest of the headless tests.
class MatchStatsLongRunTest : public MatchStatsTest {};

TEST_F(MatchStatsLongRunTest, AThousandWatchedMatchesPlayLikeAThousandUnwatched)
{
    constexpr int kMatches = 1000;
    MatchRunOptions options;
    options.international = true;
    MatchStatsRun run(options);
    ASSERT_GE(run.sides().size(), 2u);
    seedRandom(21);
    const MatchFigures unwatched = playMatches(run, kMatches);
    run.options().watched = true;
    seedRandom(22);
    const MatchFigures watched = playMatches(run, kMatches);
    EXPECT_EQ(kMatches, watched.matches());
    // The seeded run is held to every figure within three standard errors.
    expectSameFigures(unwatched, watched, "unwatched against watched", 0);
}

// The default world plays its computer matches like twenty-over cricket: a
// seeded run of 200 matches stays inside broad bands around the figures the
// world is made for (first innings 145 to 170, 5.5 to 7.5 wickets, 33 to 43
// per cent dot balls, under a fifth of the innings all out, the chasing side
// winning 40 to 60 per cent), each widened by about three standard errors of
// a run this size, so that content which moves the world off them fails.
TEST_F(MatchStatsTest, DefaultWorldPlaysLikeTwentyOverCricket)
{
    constexpr int kMatches = 200;
    MatchRunOptions options;
    options.international = true;
    MatchStatsRun run(options);
    ASSERT_GE(run.sides().size(), 2u);
    seedRandom(kSeed);
    const MatchFigures figures = playMatches(run, kMatches);

    struct Band {
        const char* name;
        double low;
        double high;
    };
    const Band bands[] = {
        {"first-innings total mean", 138.0, 177.0}, {"wickets mean", 5.0, 8.0},
        {"dot-ball share % mean", 31.0, 45.0},      {"all-out innings share %", 0.0, 26.0},
        {"won batting second share %", 30.0, 70.0},
    };
    const std::vector<MatchFigures::Line> lines = figures.lines();
    for (const Band& band : bands) {
        const MatchFigures::Line* found = nullptr;
        for (const MatchFigures::Line& line : lines)
            if (line.name == band.name)
                found = &line;
        ASSERT_NE(nullptr, found) << band.name;
        EXPECT_GE(found->value, band.low) << band.name;
        EXPECT_LE(found->value, band.high) << band.name;
    }
}

} // namespace

namespace {

// What a played match leaves of every over: its runs and wickets, innings by
// innings.
std::vector<std::pair<int32_t, int32_t>> oversOf(const CMatch& m)
{
    std::vector<std::pair<int32_t, int32_t>> overs;
    for (const CInnings& innings : m.mc_innings)
        for (const COverTally& over : innings.mvo_overRecords)
            overs.emplace_back(over.mi_runs, over.mi_wickets);
    return overs;
}

} // namespace

// A bowler read once an over keeps his condition for the over's later balls,
// so a seeded match plays ball for ball as the same match with the bowler
// read every ball: every over gives the same runs and wickets.
TEST_F(MatchStatsTest, ABowlerReadOnceAnOverBowlsLikeOneReadEveryBall)
{
    MatchRunOptions options;
    options.international = true;
    const std::vector<int32_t> sides = internationalFullSides();
    ASSERT_GE(sides.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const int32_t home = sides[static_cast<size_t>(k)];
        const int32_t away = sides[static_cast<size_t>(k + 1) % sides.size()];
        std::vector<std::pair<int32_t, int32_t>> overs[2];
        // A played match moves its players' fitness and form: both kinds
        // start from the same world.
        const std::vector<CPlayer> players = db_players;
        for (int style = 0; style < 2; ++style) {
            db_players = players;
            options.userStyle = style == 1;
            seedRandom(40 + static_cast<unsigned>(k));
            CMatch* m = playComputerMatch(home, away, 800000 + k, options);
            ASSERT_NE(nullptr, m);
            ASSERT_EQ(kStateMatchOver, m->mi_state);
            overs[style] = oversOf(*m);
            clearMatches();
        }
        EXPECT_GE(overs[0].size(), 20u);
        EXPECT_EQ(overs[0], overs[1]) << "match " << k;
    }
}

// The coach's matches (the bowler read every ball) and the computer's (read
// once an over) play by one rule: a thousand of each on one seed agree in
// every figure within three standard errors.
TEST_F(MatchStatsLongRunTest, TheCoachsMatchesPlayLikeTheComputers)
{
    constexpr int kMatches = 1000;
    MatchRunOptions options;
    options.international = true;
    MatchStatsRun run(options);
    ASSERT_GE(run.sides().size(), 2u);
    seedRandom(31);
    const MatchFigures computer = playMatches(run, kMatches);
    run.options().userStyle = true;
    seedRandom(31);
    const MatchFigures coach = playMatches(run, kMatches);
    EXPECT_EQ(kMatches, coach.matches());
    expectSameFigures(computer, coach, "the computer's matches against the coach's", 0);
}

// The innings lines carry the pitch each match started on, drawn for its
// match day around the ground's base, so that sides are compared on equal
// pitches: a side whose matches fall on the grounds of low bounce scores
// less with nothing wrong in its players. Each line's last two figures are
// its own match's turn and bounce, which are not the ground's base.
TEST_F(MatchStatsTest, InningsLinesGiveTheMatchDaysPitch)
{
    constexpr int kMatches = 12;
    MatchRunOptions options;
    options.international = true;
    struct Pitch {
        int32_t id;
        float turn;
        float bounce;
        float baseBounce;
    };
    std::vector<Pitch> pitches;
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    ASSERT_NE(nullptr, out);
    options.atEnd = [&](const CMatch& m) {
        const int32_t ground = getGroundIndex(m.mi_ground);
        ASSERT_EQ(m.mi_ground, db_grounds[static_cast<size_t>(ground)].mi_id);
        pitches.push_back({m.mi_id, m.mc_conditions.mf_startTurn, m.mc_conditions.mf_startBounce,
                           db_grounds[static_cast<size_t>(ground)].mf_saved[1]});
        writeInningsLines(out, m);
    };
    MatchStatsRun run(options);
    ASSERT_GE(run.sides().size(), 2u);
    seedRandom(kSeed);
    playMatches(run, kMatches);
    fclose(out);
    const std::string lines(text, size);
    free(text);
    ASSERT_EQ(static_cast<size_t>(kMatches), pitches.size());

    int read = 0;
    int offBase = 0;
    size_t start = 0;
    while (start < lines.size()) {
        const size_t end = lines.find('\n', start);
        ASSERT_NE(std::string::npos, end);
        std::vector<std::string> fields;
        for (size_t at = start; at <= end;) {
            const size_t comma = std::min(lines.find(',', at), end);
            fields.push_back(lines.substr(at, comma - at));
            at = comma + 1;
        }
        start = end + 1;
        ASSERT_EQ(15u, fields.size()) << lines;
        const int32_t id = std::stoi(fields[0]);
        const auto pitch = std::find_if(pitches.begin(), pitches.end(), [id](const Pitch& p) { return p.id == id; });
        ASSERT_NE(pitches.end(), pitch) << "match " << id;
        EXPECT_NEAR(pitch->turn, std::stod(fields[13]), 0.006) << "match " << id;
        EXPECT_NEAR(pitch->bounce, std::stod(fields[14]), 0.006) << "match " << id;
        offBase += std::fabs(std::stod(fields[14]) - pitch->baseBounce) > 0.05;
        ++read;
    }
    EXPECT_GE(read, 2 * kMatches - 2);
    EXPECT_GT(offBase, 0);
}
