#include <gtest/gtest.h>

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
        {"Kent", "Kent"}, {"a/b", "a_b"}, {"..", "_"}, {"", "_"},
        {"x\\y:z*?", "x_y_z__"}, {"Sri Lanka", "Sri Lanka"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.out, sanitiseFileName(c.in)) << c.in;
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
