#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"

TEST(Random, DrawIsRemainderOfRandAndSeeded)
{
    seedRandom(42);
    int a[20];
    for (int& v : a)
        v = randomDraw(7);
    seedRandom(42);
    for (int v : a) {
        EXPECT_EQ(v, randomDraw(7));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 7);
    }
    seedRandom(5);
    int expected = rand() % 13;
    seedRandom(5);
    EXPECT_EQ(expected, randomDraw(13));
    EXPECT_EQ(0, randomDraw(0));
    EXPECT_EQ(0, randomDraw(-3));
}

// The inline generator yields the C library's own sequence: the first
// thousand values after seeds including 0 (taken as 1), 1, a large one and
// one with the top bit set.
TEST(Random, FirstThousandValuesMatchTheLibrary)
{
    for (unsigned seed : {0u, 1u, 7u, 12345u, 2147483647u, 4000000000u}) {
        seedRandom(seed);
        std::vector<int> expected;
        for (int i = 0; i < 1000; ++i)
            expected.push_back(rand());
        seedRandom(seed);
        for (int i = 0; i < 1000; ++i) {
            // RAND_MAX itself would come back as 0: compare it apart.
            const int value = expected[static_cast<size_t>(i)];
            ASSERT_EQ(value == RAND_MAX ? 0 : value, randomDraw(RAND_MAX)) << "seed " << seed << " value " << i;
        }
    }
    // Drawing does not move the library's own sequence, and seeding sets
    // both.
    seedRandom(99);
    const int first = rand();
    seedRandom(99);
    randomDraw(10);
    EXPECT_EQ(first, rand());
}

TEST(Random, FractionIsTheNextValueScaledIntoTheUnitInterval)
{
    seedRandom(3);
    std::vector<int> expected;
    for (int i = 0; i < 200; ++i)
        expected.push_back(rand());
    seedRandom(3);
    for (int value : expected) {
        const double f = randomFraction();
        EXPECT_EQ((value + 1.0) / 2147483648.0, f);
        EXPECT_GT(f, 0.0);
        EXPECT_LE(f, 1.0);
    }
}

namespace {

// The frame a chance run picks, over frames 0..frames-1 with the chances
// chanceAt(frame); frames when none came up.
template <class Chance> int pickedFrame(int frames, Chance chanceAt)
{
    CChanceRun run;
    for (int frame = 0; frame < frames; ++frame)
        if (run.chance(chanceAt(frame)))
            return frame;
    return frames;
}

// Draws the picked frame many times and sets its counts against the
// chances of taking each frame's chance on its own: the frame j comes up
// with the chance that frames before it all missed, times its own. A
// chi-square over the frames expected five times or more, with a generous
// bound (the draws are seeded, so the figure is fixed).
template <class Chance> void expectFrameByFrameDistribution(int frames, Chance chanceAt)
{
    constexpr int kTrials = 40000;
    std::vector<int> counts(static_cast<size_t>(frames) + 1, 0);
    seedRandom(2024);
    for (int i = 0; i < kTrials; ++i)
        ++counts[static_cast<size_t>(pickedFrame(frames, chanceAt))];

    double misses = 1.0;
    double chiSquare = 0.0;
    int bins = 0;
    for (int frame = 0; frame <= frames; ++frame) {
        const double p = frame < frames ? misses * chanceAt(frame) : misses;
        if (frame < frames)
            misses *= 1.0 - chanceAt(frame);
        const double expected = p * kTrials;
        const double observed = counts[static_cast<size_t>(frame)];
        if (expected < 5.0) {
            EXPECT_LE(observed, 5.0 + 10.0 * expected) << "frame " << frame;
            continue;
        }
        chiSquare += (observed - expected) * (observed - expected) / expected;
        ++bins;
    }
    ASSERT_GT(bins, 3);
    const double freedom = bins - 1;
    EXPECT_LT(chiSquare, freedom + 6.0 * std::sqrt(2.0 * freedom));
}

} // namespace

// One draw in place of a chance in every frame picks the frame with the
// distribution the frame-by-frame draws give: a steady chance (the geometric
// wait), the batsmen's start chance that grows by a twelfth a frame, and a
// chance that comes and goes.
TEST(Random, ChanceRunPicksFramesAsFrameByFrameDraws)
{
    expectFrameByFrameDistribution(60, [](int) { return 0.1; });
    expectFrameByFrameDistribution(14, [](int frame) { return std::min(frame, 12) / 12.0; });
    expectFrameByFrameDistribution(40, [](int frame) { return frame % 3 == 0 ? 0.25 : (frame % 3 == 1 ? 0.0 : 1.0 / 3.0); });
}

TEST(Random, ChanceRunDrawsOnceAndOnlyForAChance)
{
    // Frames with no chance never come up and draw nothing; a sure chance
    // comes up at once.
    seedRandom(11);
    const int first = randomDraw(1000);
    seedRandom(11);
    CChanceRun run;
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(run.chance(0.0));
    EXPECT_EQ(first, randomDraw(1000));

    seedRandom(11);
    CChanceRun sure;
    EXPECT_TRUE(sure.chance(1.0));
    // A run of many small chances draws one value only.
    seedRandom(11);
    randomFraction();
    const int second = randomDraw(1000);
    seedRandom(11);
    CChanceRun small;
    for (int i = 0; i < 50; ++i)
        small.chance(0.001);
    EXPECT_EQ(second, randomDraw(1000));
}

TEST(Log, LinesAreCutAt2047Characters)
{
    std::string longText(5000, 'x');
    startLogCapture();
    logMessage("%s", longText.c_str());
    logMessage("value %d", 7);
    stopLogCapture();
    std::string captured = capturedLog();
    EXPECT_EQ(std::string(2047, 'x') + "\nvalue 7\n", captured);
}

TEST(Platform, CounterRunsAtTenMegahertz)
{
    EXPECT_EQ(10000000, queryPerformanceFrequency());
    int64_t a = queryPerformanceCounter();
    int64_t b = queryPerformanceCounter();
    EXPECT_LE(a, b);
}

TEST(Platform, SanitiseFileName)
{
    struct Case { const char* in; const char* out; } cases[] = {
        {"Kent", "Kent"}, {"a/b", "a_b"}, {"..", "__"}, {"...", "___"}, {"", "_"},
        {"x\\y:z*?", "x_y_z__"}, {"Sri Lanka", "Sri Lanka"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.out, sanitiseFileName(c.in)) << c.in;
    EXPECT_EQ("_", sanitiseFileName(nullptr));
}

TEST(Platform, DocumentsFolderFromEnvironmentIsCreated)
{
    std::string base = std::string(testing::TempDir()) + "kestrove_docs_test";
    std::string docs = base + "/deep/Documents";
    setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
    char path[260];
    ASSERT_TRUE(getDocumentsFolder(path, sizeof path));
    EXPECT_EQ(docs, path);
    EXPECT_TRUE(directoryExists(path));
    char tiny[4];
    EXPECT_FALSE(getDocumentsFolder(tiny, sizeof tiny));
}
