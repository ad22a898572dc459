/*
 * Tests player generation: reading per-country name lists from files into shared pools, picking
 * names, the role-shaped skill and bowling draws of createRandomPlayer, placing new players in
 * clubs, the quality sequence of generatePlayers and regeneratePlayer. Name pools are flat vectors
 * with a start and a count per country, entry i belonging to the i-th country in db_countries. The
 * fixture puts in its own game, empties every table and pool, seeds 5 and captures the log;
 * TearDown also removes any folder a test made. Many tests reseed, replay the same draws by hand
 * and compare players byte for byte through writePlayer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/generation.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace {

// SetUp and TearDown both call this, so every table and name pool that generation reads starts and
// ends empty, with counts of zero.
void clearWorld()
{
    db_players.clear();
    db_teams.clear();
    db_countries.clear();
    db_transfers.clear();
    g_playerCount = 0;
    g_teamCount = 0;
    for (auto* list : {&g_firstNamePool, &g_surnamePool})
        list->clear();
    for (auto* list : {&g_firstNameStart, &g_firstNameCount, &g_surnameStart, &g_surnameCount})
        list->clear();
}

// Two players compare equal when writePlayer writes the same bytes for them, so a difference in
// any written field shows.
std::vector<uint8_t> playerImage(const CPlayer& p)
{
    ByteWriter out;
    writePlayer(out, p);
    return out.bytes();
}

// A small world with a game state on 1 April 2012, season 374.
class GenerationTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        clearWorld();
        // Seed 5 gives each test the same draw sequence unless it reseeds.
        seedRandom(5);
        // The captured lines are what logContains searches.
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        clearWorld();
        g_cricket = m_savedGame;
        // Only a test that made a folder removes it; failures go to removeError instead of
        // throwing.
        if (!m_root.empty()) {
            std::error_code removeError;
            std::filesystem::remove_all(m_root, removeError);
        }
    }

    // Appends a country and returns the stored copy for further setting; by default it is a senior
    // side of region group 1.
    static CCountry& addCountry(int32_t id, const char* name, float quality, int32_t group = 1,
                                int32_t kind = COUNTRY_KIND_SENIOR)
    {
        CCountry country;
        country.mi_id = id;
        copyFieldText(country.ms_name, name);
        country.mf_quality = quality;
        country.mi_regionGroup = group;
        country.mi_kind = kind;
        db_countries.push_back(country);
        return db_countries.back();
    }
    // Every club is a senior side of class 1 unless a kind is given, and the team count follows
    // the table's size.
    static CTeam& addClub(int32_t id, int32_t country, int32_t kind = TEAM_KIND_SENIOR)
    {
        CTeam club;
        club.mi_id = id;
        club.mi_country = country;
        club.mi_kind = kind;
        club.mi_class = 1;
        db_teams.push_back(club);
        g_teamCount = static_cast<int32_t>(db_teams.size());
        return db_teams.back();
    }
    // Name lists set directly: entry i for the country at index i.
    static void setNames(const std::vector<std::vector<std::string>>& firstNames,
                         const std::vector<std::vector<std::string>>& surnames)
    {
        // Each list's start is the pool's size before it is appended, so starts are running sums
        // of counts: twoCountries' first names give starts 0 and 2 with counts 2 and 2.
        auto fill = [](const std::vector<std::vector<std::string>>& lists, std::vector<std::string>& pool,
                       std::vector<int>& starts, std::vector<int>& counts) {
            for (const std::vector<std::string>& list : lists) {
                starts.push_back(static_cast<int>(pool.size()));
                counts.push_back(static_cast<int>(list.size()));
                pool.insert(pool.end(), list.begin(), list.end());
            }
        };
        fill(firstNames, g_firstNamePool, g_firstNameStart, g_firstNameCount);
        fill(surnames, g_surnamePool, g_surnameStart, g_surnameCount);
    }
    // Countries 1 (group 1) and 2 (group 4) with their names.
    void twoCountries()
    {
        addCountry(1, "Averland", 60.0f, 1);
        addCountry(2, "Brennia", 70.0f, 4);
        // Two names per list, so every pick can be checked against a known pair.
        setNames({{"Alden", "Barric"}, {"Bryn", "Caian"}}, {{"Ashford", "Coldwell"}, {"Penwyn", "Tredre"}});
    }

    std::string makeFolder()
    {
        // mkdtemp replaces the trailing X's in place, which needs a writable zero-terminated
        // buffer; the result is kept in m_root for TearDown.
        std::string pattern = testing::TempDir() + "kestrove_names_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        EXPECT_NE(nullptr, mkdtemp(buffer.data()));
        m_root = buffer.data();
        return m_root;
    }
    void writeList(const std::string& name, const std::string& text)
    {
        // The same text goes into the first-name and surname files, so both pools get the same
        // counts.
        for (const char* suffix : {"_fnames.csv", "_snames.csv"})
            ASSERT_TRUE(writeWholeFile(m_root + "/" + name + suffix, std::vector<uint8_t>(text.begin(), text.end())));
    }
    static std::string listText(const std::string& declared, int names, const std::string& stem)
    {
        // The first line is the declared count; an empty declared count leaves a lone leading line
        // end, which the Gamma list strips with substr(1).
        std::string text = declared + "\n";
        for (int i = 0; i < names; ++i)
            text += stem + std::to_string(i) + "\n";
        return text;
    }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
    std::string m_root;
};

// ---------------------------------------------------------------------------
// Name lists

TEST_F(GenerationTest, NameListsFallBackToTheEnglandLists)
{
    makeFolder();
    writeList("England", listText("3", 3, "Eng"));
    writeList("Alpha", listText("15", 15, "Alp"));          // 15 names: not enough
    writeList("Beta", listText("16", 16, "Bet") + std::string(300, 'L') + "\n"); // the 17th line is past the count
    writeList("Gamma", "40\nGa0\n\nGa1\r\n" + listText("", 15, "Gb").substr(1)); // count above the lines
    writeList("Eps", listText("2000000000", 18, "Ep"));
    writeList("Long", listText("16", 15, "Lo") + std::string(300, 'L') + "\n");
    addCountry(1, "Alpha", 50.0f);
    addCountry(2, "Beta", 50.0f);
    addCountry(3, "Gamma", 50.0f);
    addCountry(4, "Del/ta", 50.0f);  // cannot name a file
    addCountry(5, "Eps", 50.0f);
    addCountry(6, "Zeta", 50.0f);    // has no file
    addCountry(7, "Long", 50.0f);
    addCountry(101, "Alpha 'A'", 50.0f, 1, COUNTRY_KIND_A);

    // Entry i is for the i-th country; the 'A' country, added last, gets none. Traced: Alpha's 15
    // names fall back to England's 3; Beta keeps its declared 16 and ignores the 17th line;
    // Gamma's declared 40 reads its 17 lines; Del/ta and Zeta take England's 3; Eps reads all 18
    // lines; Long's 300-letter 16th name is cut to 254. Starts are running sums: 0, 3, 19, 36, 39,
    // 57, 60, 76 names in all.
    readNameListsFrom(m_root.c_str());
    EXPECT_EQ((std::vector<int>{3, 16, 17, 3, 18, 3, 16}), g_firstNameCount);
    EXPECT_EQ((std::vector<int>{0, 3, 19, 36, 39, 57, 60}), g_firstNameStart);
    EXPECT_EQ(g_firstNameCount, g_surnameCount);
    ASSERT_EQ(76u, g_firstNamePool.size());
    EXPECT_EQ("Eng0", g_firstNamePool[0]);
    EXPECT_EQ("Bet0", g_firstNamePool[3]);
    EXPECT_EQ("Ga0", g_firstNamePool[19]);
    EXPECT_EQ("Ga1", g_firstNamePool[20]); // the empty line skipped, the line end dropped
    EXPECT_EQ(std::string(254, 'L'), g_firstNamePool[75]);
    EXPECT_TRUE(logContains("Del/ta"));

    // A name of the country's own list; an unknown id takes the first
    // country's list; the 'A' side has no list.
    for (int i = 0; i < 20; ++i) {
        // Country 2 is the second country and reads Beta's part; id 99 matches no country and
        // takes entry 0, which holds England's fallback names.
        EXPECT_EQ(0, strncmp("Bet", getRandomFirstName(2), 3));
        EXPECT_EQ(0, strncmp("Eng", getRandomSurname(99), 3));
    }
    EXPECT_STREQ("-", getRandomFirstName(101));
}

TEST_F(GenerationTest, FirstNamesAndSurnamesEachKeepTheirOwnCountryParts)
{
    // Lists of different lengths, so that a country's first names and its
    // surnames start at different places in their pools.
    addCountry(1, "Averland", 60.0f, 1);
    addCountry(2, "Brennia", 70.0f, 4);
    // First names start at 0 and 1, surnames at 0 and 3: country 2's surname read at its
    // first-name start, 1, would give Coldwell instead of Penwyn.
    setNames({{"Alden"}, {"Bryn", "Caian", "Dafyd"}}, {{"Ashford", "Coldwell", "Dunmere"}, {"Penwyn"}});
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ("Alden", getRandomFirstName(1));
        EXPECT_STREQ("Penwyn", getRandomSurname(2));
        const std::string first = getRandomFirstName(2);
        EXPECT_TRUE(first == "Bryn" || first == "Caian" || first == "Dafyd") << first;
        const std::string surname = getRandomSurname(1);
        EXPECT_TRUE(surname == "Ashford" || surname == "Coldwell" || surname == "Dunmere") << surname;
    }
}

TEST_F(GenerationTest, NoEnglandListLeavesNamesEmpty)
{
    makeFolder();
    writeList("Alpha", listText("15", 15, "Alp"));
    addCountry(1, "Alpha", 50.0f);
    // Alpha's 15 names are too few and there is no England list, so its entry has count 0 and
    // every pick gives the '-' placeholder.
    readNameListsFrom(m_root.c_str());
    EXPECT_EQ(std::vector<int>{0}, g_firstNameCount);
    EXPECT_STREQ("-", getRandomFirstName(1));
    EXPECT_STREQ("-", getRandomSurname(1));
}

TEST_F(GenerationTest, DefaultNameListsServeEveryCountry)
{
    // The maker's lists in the game folder, for the countries it plans.
    addCountry(1, "Averland", 78.0f);
    addCountry(37, "Oriscan Isles", 31.0f);
    addCountry(38, "Nowhere", 20.0f);
    Read_NameLists();
    ASSERT_EQ(3u, g_firstNameCount.size());
    EXPECT_GT(g_firstNameCount[0], kMinimumNameListSize);
    EXPECT_GT(g_surnameCount[1], kMinimumNameListSize);
    EXPECT_GT(g_firstNameCount[2], 0); // England's lists
}

TEST_F(GenerationTest, RandomisedNamesFollowNationality)
{
    twoCountries();
    addCountry(101, "Averland 'A'", 60.0f, 1, COUNTRY_KIND_A);
    for (int32_t nationality : {2, 101}) {
        CPlayer p;
        p.mi_nationality = nationality;
        db_players.push_back(p);
    }
    // Player 0 is a national of Brennia, player 1 of the 'A' side, which has no name entry.
    randomisePlayerNames();
    const CPlayer& a = db_players[0];
    EXPECT_TRUE(strcmp(a.ms_firstName, "Bryn") == 0 || strcmp(a.ms_firstName, "Caian") == 0);
    EXPECT_TRUE(strcmp(a.ms_surname, "Penwyn") == 0 || strcmp(a.ms_surname, "Tredre") == 0);
    // With a one-word first name the initials are just its first letter.
    EXPECT_EQ(std::string(1, a.ms_firstName[0]), a.ms_initials);
    EXPECT_STREQ("-", db_players[1].ms_firstName);
    EXPECT_STREQ("-", db_players[1].ms_surname);
    EXPECT_STREQ("-", db_players[1].ms_initials);
}

// ---------------------------------------------------------------------------
// Generation

TEST_F(GenerationTest, VariedSkillsStayNearTheirBase)
{
    for (int i = 0; i < 300; ++i) {
        // A base of 50 varies by at most 2 either way; bases of 5 and 0 both land in 5..12.
        const int32_t v = varySkill(50);
        EXPECT_GE(v, 48);
        EXPECT_LE(v, 52);
        const int32_t low = varySkill(5);
        EXPECT_GE(low, 5);
        EXPECT_LE(low, 12);
        const int32_t none = varySkill(0);
        EXPECT_GE(none, 5);
        EXPECT_LE(none, 12);
    }
}

TEST_F(GenerationTest, EachRoleGetsItsShape)
{
    twoCountries();
    const int32_t roles[] = {kRoleKeeper, kRoleOpener, kRoleBatsman, kRoleAllRounder, kRoleSpinner, kRoleSeamer};
    int allRounderWithoutBowling = 0;
    for (int32_t role : roles) {
        for (int i = 0; i < 200; ++i) {
            // Qualities cycle through 10..94 as (i * 7) % 85 + 10, so i = 12 gives 94.
            const float quality = static_cast<float>(10 + (i * 7) % 85);
            const int32_t index = createRandomPlayer(2, kAgeClassSenior, role, quality, -1, 0);
            // Each new player is appended, so the index returned is the table's last.
            ASSERT_EQ(static_cast<int32_t>(db_players.size()) - 1, index);
            const CPlayer& p = db_players[static_cast<size_t>(index)];
            SCOPED_TRACE(testing::Message() << "role " << role << " quality " << quality);
            EXPECT_EQ(index, p.mi_id);
            EXPECT_EQ(role, p.mi_roleOverride);
            EXPECT_EQ(1, p.mb_generated);
            EXPECT_EQ(0, p.mi_filler);
            EXPECT_EQ(2, p.mi_nationality);
            EXPECT_EQ(-1, p.mi_secondNationality);
            EXPECT_EQ(0, p.mi_nhTeam);
            EXPECT_EQ(0, p.mi_shTeam);
            EXPECT_FLOAT_EQ(100.0f, p.mf_fitness);
            EXPECT_GE(p.mf_morale, 30.0f);
            EXPECT_LT(p.mf_morale, 80.0f);
            // Seniors are born 21 to 36 years before the game's year.
            EXPECT_GE(p.mi_birthYear, 2012 - 36);
            EXPECT_LE(p.mi_birthYear, 2012 - 21);
            // The birth day is at most 28 in February and at most 30 in other months.
            EXPECT_LE(p.mi_birthDay, p.mi_birthMonth == 2 ? 28 : 30);
            EXPECT_TRUE(strcmp(p.ms_surname, "Penwyn") == 0 || strcmp(p.ms_surname, "Tredre") == 0);
            EXPECT_EQ(p.ms_firstName[0], p.ms_initials[0]);
            EXPECT_GE(strlen(p.ms_initials), 1u);
            EXPECT_LE(strlen(p.ms_initials), 3u);
            EXPECT_GE(p.mi_aggression, 27);
            EXPECT_LE(p.mi_aggression, 56);
            EXPECT_EQ(p.mi_fcPosition, p.mi_loPosition);
            // No skill, of any role, is drawn below 5.
            for (int32_t skill : {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside, p.mi_vsPace, p.mi_vsSpin,
                                  p.mi_bowlSkill, p.mi_consistency, p.mi_variation, p.mi_movement, p.mi_throwing,
                                  p.mi_speed, p.mi_catchingNear, p.mi_catchingFar})
                EXPECT_GE(skill, 5);
            EXPECT_LE(p.mi_baseBatting, static_cast<int32_t>(quality) + 6);
            // Spinners and seamers bowl at least 24 and 15 whatever the quality.
            EXPECT_LE(p.mi_baseBowling, std::max(static_cast<int32_t>(quality) + 6, 25));
            EXPECT_GE(p.mi_bowlingType, 0);
            EXPECT_LE(p.mi_bowlingType, 6);
            // No bowling type means no bowling base at all.
            if (p.mi_bowlingType == 0) {
                EXPECT_EQ(0, p.mi_baseBowling);
            }

            // Each role has its own batting positions, bowling types and catch rating; keepers and
            // spinners get -2 for catch rating, keepers also -2 for bowling potential.
            switch (role) {
            case kRoleKeeper:
                EXPECT_EQ(1, p.mi_keeper);
                EXPECT_EQ(0, p.mi_bowlingType);
                EXPECT_GE(p.mi_fcPosition, 3);
                EXPECT_LE(p.mi_fcPosition, 6);
                EXPECT_EQ(-2, p.mi_catchRating);
                EXPECT_EQ(-2, p.mi_bowlingPotential);
                break;
            case kRoleOpener:
            case kRoleBatsman:
                EXPECT_EQ(0, p.mi_keeper);
                EXPECT_EQ(0, p.mi_bowlingType);
                EXPECT_GE(p.mi_fcPosition, role == kRoleOpener ? 1 : 3);
                EXPECT_LE(p.mi_fcPosition, role == kRoleOpener ? 2 : 6);
                EXPECT_GE(p.mi_catchRating, p.mi_baseFielding + 5);
                EXPECT_LE(p.mi_catchRating, p.mi_baseFielding + 9);
                EXPECT_GE(p.mi_keepingCatching, 1);
                EXPECT_LE(p.mi_keepingCatching, 10);
                EXPECT_GE(p.mi_baseFielding, 20);
                break;
            case kRoleAllRounder:
                EXPECT_GE(p.mi_fcPosition, 6);
                EXPECT_LE(p.mi_fcPosition, 8);
                // All-rounders never bowl type 1.
                EXPECT_NE(1, p.mi_bowlingType);
                allRounderWithoutBowling += p.mi_bowlingType == 0;
                EXPECT_GE(p.mi_catchRating, p.mi_baseFielding + 10);
                break;
            case kRoleSpinner:
                EXPECT_GE(p.mi_bowlingType, 5);
                EXPECT_GE(p.mi_baseBowling, 24);
                EXPECT_GE(p.mi_fcPosition, 8);
                EXPECT_LE(p.mi_fcPosition, 10);
                EXPECT_EQ(-2, p.mi_catchRating);
                break;
            case kRoleSeamer:
                EXPECT_GE(p.mi_bowlingType, 1);
                EXPECT_LE(p.mi_bowlingType, 4);
                EXPECT_GE(p.mi_baseBowling, 15);
                EXPECT_GE(p.mi_fcPosition, 9);
                EXPECT_LE(p.mi_fcPosition, 11);
                break;
            }
        }
    }
    // A bowling type drawn as 7 is out of range: such all-rounders bowl
    // nothing (one in six).
    EXPECT_GT(allRounderWithoutBowling, 15);
    // About 200 / 6, near 33, are expected; the bounds leave room for chance.
    EXPECT_LT(allRounderWithoutBowling, 60);
    // The player count follows the table's size after every creation.
    EXPECT_EQ(static_cast<int32_t>(db_players.size()), g_playerCount);
}

// The base skills of a senior player by role, over a spread of qualities:
// every value lies in the range its role's draw allows, and the fixed ranges
// (a bowler's batting by quality band, the least a spinner and a seamer
// bowl) are met at both ends.
TEST_F(GenerationTest, BaseSkillsFollowTheRoleDraws)
{
    twoCountries();
    struct Range {
        int32_t lo = std::numeric_limits<int32_t>::max();
        int32_t hi = std::numeric_limits<int32_t>::min();
        void add(int32_t v)
        {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    };
    // The age factor that shrinks the quality before a base is drawn: x1 applies it once, x2
    // twice.
    auto shrinkOf = [](int32_t age) { return age < 21 ? 0.85 : age <= 24 ? 0.9 : age <= 29 ? 0.95 : 1.0; };
    auto trunc = [](double v) { return static_cast<int32_t>(v); };
    // A value of rand() % bound + base, truncated.
    auto inDraw = [&](int32_t v, int32_t bound, double base) { return v >= trunc(base) && v <= trunc(base + bound - 1); };
    // The fielding floor: below the band's threshold the value is redrawn.
    auto inFielding = [&](int32_t f, int32_t bound, double base, double x) {
        // Traced at x = 50: threshold 25; a draw of 25 or more stays when in its range, and a draw
        // whose base lies below 25 may instead be redrawn into 30..53. Above 65 the redraw is
        // 35..39; at 40 or less it is 30..44.
        const int32_t threshold = x > 65 ? 35 : x > 40 ? 25 : 20;
        const int32_t from = x > 65 ? 35 : 30;
        const int32_t to = x > 65 ? 39 : x > 40 ? 53 : 44;
        if (f >= threshold && inDraw(f, bound, base))
            return true;
        return trunc(base) < threshold && f >= from && f <= to;
    };
    // Batting of a spinner (0) and a seamer (1) by band of x: above 70,
    // above 50, above 30, the rest.
    const int32_t battingBands[2][4][2] = {{{9, 20}, {6, 24}, {6, 17}, {4, 10}}, {{8, 17}, {5, 21}, {5, 14}, {3, 7}}};
    Range batting[2][4];
    Range lowBowling[2];
    Range keeperBatting;

    const int32_t roles[] = {kRoleKeeper, kRoleOpener, kRoleBatsman, kRoleAllRounder, kRoleSpinner, kRoleSeamer};
    const float qualities[] = {5, 12, 17, 20, 27, 30, 31, 35, 40, 41, 44, 50, 51, 58, 65, 66, 70, 71, 80, 90};
    for (int32_t role : roles) {
        for (float q : qualities) {
            // The table is emptied for each role and quality; each round makes 300 players.
            db_players.clear();
            for (int i = 0; i < 300; ++i) {
                const CPlayer& p = db_players[static_cast<size_t>(createRandomPlayer(2, kAgeClassSenior, role, q, -1, 0))];
                const double s = shrinkOf(p.getAge());
                const double x1 = q * s;
                const double x2 = x1 * s;
                const int32_t b = p.mi_baseBatting;
                const int32_t w = p.mi_baseBowling;
                const int32_t f = p.mi_baseFielding;
                SCOPED_TRACE(testing::Message() << "role " << role << " quality " << q << " age " << p.getAge());
                switch (role) {
                case kRoleKeeper:
                    // A keeper's batting is drawn from q / 2 with bound trunc(q / 2): at quality
                    // 50 that is 25 plus 0..24, so the extremes gathered are 25 and 49.
                    EXPECT_TRUE(inDraw(b, trunc(q / 2.0), q / 2.0)) << b;
                    if (q == 50)
                        keeperBatting.add(b);
                    EXPECT_EQ(0, w);
                    EXPECT_TRUE(inDraw(f, 6, x1 - 3)) << f;
                    EXPECT_TRUE(inDraw(p.mi_keepingCatching, 6, x1 - 3));
                    EXPECT_TRUE(inDraw(p.mi_keepingMovement, 6, x1 - 3));
                    break;
                case kRoleOpener:
                case kRoleBatsman:
                    EXPECT_TRUE(inDraw(b, 2, x1 - 2)) << b;
                    EXPECT_EQ(0, w);
                    EXPECT_TRUE(inFielding(f, trunc(x1 / 2), x1 / 2, x1)) << f;
                    break;
                case kRoleAllRounder:
                    EXPECT_TRUE(inDraw(b, 12, x1 - 6)) << b;
                    if (p.mi_bowlingType != 0) {
                        EXPECT_TRUE(inDraw(w, 12, x1 - 6)) << w;
                    }
                    // An all-rounder's fielding is drawn from x2 / 2 with the wider bound trunc(x2
                    // / 1.7).
                    EXPECT_TRUE(inFielding(f, trunc(x2 / 1.7), x2 / 2, x2)) << f;
                    break;
                case kRoleSpinner:
                case kRoleSeamer: {
                    const int side = role == kRoleSpinner ? 0 : 1;
                    const int band = x1 > 70 ? 0 : x1 > 50 ? 1 : x1 > 30 ? 2 : 3;
                    EXPECT_GE(b, battingBands[side][band][0]) << "band " << band;
                    EXPECT_LE(b, battingBands[side][band][1]) << "band " << band;
                    batting[side][band].add(b);
                    // A spinner bowls at least 24, redrawn 24..25 at 24 or
                    // less; a seamer below 15 is redrawn 15..19.
                    const int32_t least = side == 0 ? 25 : 15;
                    // redrawn: the bottom of the usual draw, x1 - 2, is below the least. Only when
                    // its top, x1 - 1, is below the least too must every value come from the
                    // redraw, and only those are gathered.
                    const bool redrawn = trunc(x1 - 2) < least;
                    if (redrawn && trunc(x1 - 1) < least)
                        lowBowling[side].add(w);
                    if (!redrawn) {
                        EXPECT_TRUE(inDraw(w, 2, x1 - 2)) << w;
                    } else {
                        // Otherwise a value of the usual draw that reaches the least stays, and
                        // anything else must lie in the redraw's range.
                        EXPECT_TRUE((inDraw(w, 2, x1 - 2) && w >= least) ||
                                    (side == 0 ? w >= 24 && w <= 25 : w >= 15 && w <= 19))
                            << w;
                    }
                    EXPECT_TRUE(inFielding(f, trunc(x2 / 2), x2 / 2, x2)) << f;
                    break;
                }
                }
            }
        }
    }
    // Over 300 players per quality, each band must reach both ends of its range.
    for (int side = 0; side < 2; ++side) {
        for (int band = 0; band < 4; ++band) {
            EXPECT_EQ(battingBands[side][band][0], batting[side][band].lo) << side << " band " << band;
            EXPECT_EQ(battingBands[side][band][1], batting[side][band].hi) << side << " band " << band;
        }
    }
    // Values gathered only from the redraws cover their whole ranges.
    EXPECT_EQ(24, lowBowling[0].lo);
    EXPECT_EQ(25, lowBowling[0].hi);
    EXPECT_EQ(15, lowBowling[1].lo);
    EXPECT_EQ(19, lowBowling[1].hi);
    EXPECT_EQ(25, keeperBatting.lo);
    EXPECT_EQ(49, keeperBatting.hi);
}

TEST_F(GenerationTest, FastSeamersOfTheHighestPotential)
{
    twoCountries();
    int fast = 0;
    const int made = 600;
    for (int i = 0; i < made; ++i) {
        // At quality 95 every seamer's bowling potential is above 85, the band where half are fast
        // (type 1); 40% to 60% of 600 leaves room for chance.
        const CPlayer& p = db_players[static_cast<size_t>(createRandomPlayer(1, kAgeClassSenior, kRoleSeamer, 95.0f, -1, 0))];
        ASSERT_GT(p.mi_bowlingPotential, 85);
        fast += p.mi_bowlingType == 1;
    }
    EXPECT_GT(fast, made * 4 / 10);
    EXPECT_LT(fast, made * 6 / 10);
}

TEST_F(GenerationTest, PotentialsGrowByTheAgeBand)
{
    // An opener's batting potential is the quality grown by the factor of
    // his age band.
    twoCountries();
    auto growth = [](int32_t age) { return age < 21 ? 1.1 : age <= 24 ? 1.06 : age <= 29 ? 1.05 : 1.0; };
    int bands[4] = {};
    for (int i = 0; i < 400; ++i) {
        // Qualities run 40..84; every fourth player is a youth so the under-21 band is met.
        const float quality = static_cast<float>(40 + (i * 13) % 45);
        const int32_t ageClass = i % 4 == 0 ? kAgeClassYouth : kAgeClassSenior;
        const CPlayer& p = db_players[static_cast<size_t>(createRandomPlayer(1, ageClass, kRoleOpener, quality, -1, 0))];
        const int32_t age = p.getAge();
        ++bands[age < 21 ? 0 : age <= 24 ? 1 : age <= 29 ? 2 : 3];
        // Traced: quality 60 at 22 gives 60 * 1.06 = 63.6, stored as 63.
        EXPECT_EQ(static_cast<int32_t>(static_cast<double>(quality) * growth(age)), p.mi_battingPotential)
            << "age " << age << " quality " << quality;
    }
    for (int band : bands)
        EXPECT_GT(band, 20);
}

TEST_F(GenerationTest, SeamersOfPotentialFiftyTakeTheLowestBand)
{
    // At 50 or less a seamer is medium-fast (3) on one in four and medium
    // (4) on about seven in ten; one band up those are one in three and
    // six in ten.
    twoCountries();
    int seen = 0;
    int mediumFast = 0;
    int medium = 0;
    // Only seamers whose potential came out exactly 50 count; making goes on until 600 of them are
    // seen.
    while (seen < 600) {
        const CPlayer& p = db_players[static_cast<size_t>(createRandomPlayer(1, kAgeClassSenior, kRoleSeamer, 50.0f, -1, 0))];
        if (p.mi_bowlingPotential != 50)
            continue;
        ++seen;
        mediumFast += p.mi_bowlingType == 3;
        medium += p.mi_bowlingType == 4;
    }
    // Expected 600 * 0.25 = 150 medium-fast and about 600 * 0.75 * 16 / 17, near 424, medium.
    EXPECT_GT(mediumFast, 120);
    EXPECT_LT(mediumFast, 178);
    EXPECT_GT(medium, 390);
    EXPECT_LT(medium, 460);
}

TEST_F(GenerationTest, QualityBelowFiveCountsAsFive)
{
    twoCountries();
    // With the same seed, quality 3 and quality 5 make byte-identical players once the second's id
    // is set to the first's, so a quality below 5 is used as 5.
    seedRandom(77);
    createRandomPlayer(1, kAgeClassSenior, kRoleAllRounder, 3.0f, -1, 0);
    seedRandom(77);
    createRandomPlayer(1, kAgeClassSenior, kRoleAllRounder, 5.0f, -1, 0);
    CPlayer second = db_players[1];
    second.mi_id = 0;
    EXPECT_EQ(playerImage(db_players[0]), playerImage(second));

    // A quality no side could have still makes a player.
    for (float quality : {1.0e30f, std::numeric_limits<float>::quiet_NaN()}) {
        // A huge or NaN quality still returns an index for every role.
        for (int32_t role : {kRoleKeeper, kRoleOpener, kRoleAllRounder, kRoleSpinner, kRoleSeamer})
            EXPECT_GE(createRandomPlayer(1, kAgeClassSenior, role, quality, -1, 0), 0);
    }
}

TEST_F(GenerationTest, ClubPlayersJoinTheirClub)
{
    twoCountries();
    // The lowest club id.
    CTeam& southern = addClub(1000, 1);
    // Slot 0 is taken, so the new player goes into slot 1; for this club the team is recorded in
    // mi_shTeam, not mi_nhTeam.
    southern.mi_squad[0] = 99;
    addClub(1002, 2);
    addClub(1003, 2, TEAM_KIND_U19);
    CTeam& full = addClub(1004, 2);
    for (int32_t& slot : full.mi_squad)
        slot = 98;

    const int32_t a = createRandomPlayer(1000, kAgeClassSenior, kRoleOpener, 50.0f, -1, 0);
    EXPECT_EQ(1000, db_players[a].mi_shTeam);
    EXPECT_EQ(0, db_players[a].mi_nhTeam);
    EXPECT_EQ(1, db_players[a].mi_nationality);
    EXPECT_EQ(a, db_teams[0].mi_squad[1]);

    // A senior of club 1002 takes slot 0 and a contract of at least 10000 for 1 to 4 years.
    const int32_t b = createRandomPlayer(1002, kAgeClassSenior, kRoleSeamer, 50.0f, -1, 0);
    EXPECT_EQ(1002, db_players[b].mi_nhTeam);
    EXPECT_EQ(0, db_players[b].mi_shTeam);
    EXPECT_EQ(b, db_teams[1].mi_squad[0]);
    EXPECT_GE(db_players[b].mc_nhContract.mi_salary, 10000);
    EXPECT_GE(db_players[b].mc_nhContract.mi_years, 1);
    EXPECT_LE(db_players[b].mc_nhContract.mi_years, 4);
    EXPECT_TRUE(db_transfers.empty()); // the first season of a game records no intake

    // A youth made for a U19 club gets contract status 6 for one year without salary and is at
    // most 18.
    const int32_t c = createRandomPlayer(1003, kAgeClassYouth, kRoleSpinner, 50.0f, -1, 0);
    const CPlayerContract& youth = db_players[c].mc_nhContract;
    EXPECT_EQ(6, youth.mi_status);
    EXPECT_EQ(1, youth.mi_years);
    EXPECT_EQ(0, youth.mi_salary);
    EXPECT_GE(db_players[c].mi_birthYear, 2012 - 18);

    const int32_t d = createRandomPlayer(1004, kAgeClassSenior, kRoleKeeper, 50.0f, -1, 0);
    EXPECT_EQ(1004, db_players[d].mi_nhTeam); // no room in the squad, but his club
    for (int32_t slot : db_teams[3].mi_squad)
        EXPECT_EQ(98, slot);

    // From the second season on a youth intake is recorded, fillers aside.
    m_game.mo_date.mi_season = 375;
    const int32_t f = createRandomPlayer(1002, kAgeClassYoung, kRoleBatsman, 50.0f, -1, 0);
    // The last argument 1 marks a filler, whose intake is not recorded, so only f's appears.
    createRandomPlayer(1002, kAgeClassYoung, kRoleBatsman, 50.0f, -1, 1);
    ASSERT_EQ(1u, db_transfers.size());
    // An intake is recorded as coming from -2.
    EXPECT_EQ(-2, db_transfers[0].mi_from);
    EXPECT_EQ(1002, db_transfers[0].mi_to);
    EXPECT_EQ(f, db_transfers[0].mi_player);
    EXPECT_EQ(375, db_transfers[0].mo_date.mi_season);

    // A club that does not exist: the player is made without a club.
    const int32_t e = createRandomPlayer(1999, kAgeClassSenior, kRoleKeeper, 50.0f, -1, 0);
    EXPECT_EQ(0, db_players[e].mi_nhTeam);
    EXPECT_EQ(0, db_players[e].mi_shTeam);
    EXPECT_TRUE(logContains("no club 1999"));
}

// A player made for an 'A' or U19 side is a national of its full side and is
// named from that country's lists, as one made for the full side or for a
// club of that country is. Brennia (2) is the second country, so a side id
// taken for a country id (no such country: the first country's lists) shows.
TEST_F(GenerationTest, PlayersOfEverySideOfACountryAreItsNationals)
{
    twoCountries();
    addClub(1001, 1);
    addClub(1002, 2);
    const struct {
        int32_t side;
        int32_t nationality;
    } cases[] = {{1, 1}, {101, 1}, {201, 1}, {1001, 1}, {2, 2}, {102, 2}, {202, 2}, {1002, 2}};
    for (const auto& c : cases) {
        for (int i = 0; i < 8; ++i) {
            // Every player here is made as a youth with the filler flag set.
            const int32_t index = createRandomPlayer(c.side, kAgeClassYouth, kRoleBatsman, 50.0f, -1, 1);
            const CPlayer& p = db_players[static_cast<size_t>(index)];
            SCOPED_TRACE(testing::Message() << "side " << c.side);
            EXPECT_EQ(c.nationality, p.mi_nationality);
            const std::string first = p.ms_firstName;
            const std::string surname = p.ms_surname;
            if (c.nationality == 1) {
                EXPECT_TRUE(first == "Alden" || first == "Barric") << first;
                EXPECT_TRUE(surname == "Ashford" || surname == "Coldwell") << surname;
            } else {
                EXPECT_TRUE(first == "Bryn" || first == "Caian") << first;
                EXPECT_TRUE(surname == "Penwyn" || surname == "Tredre") << surname;
            }
        }
    }
}

TEST_F(GenerationTest, FillersAreAlwaysAppended)
{
    twoCountries();
    createRandomPlayer(1, kAgeClassSenior, kRoleOpener, 50.0f, -1, 0);
    const std::vector<uint8_t> before = playerImage(db_players[0]);
    // A filler is appended at the end although 0 is passed in the argument before the flag; player
    // 0 stays byte for byte as he was.
    const int32_t filler = createRandomPlayer(2, kAgeClassSenior, kRoleBatsman, 50.0f, 0, 1);
    EXPECT_EQ(1, filler);
    EXPECT_EQ(1, db_players[1].mi_id);
    EXPECT_EQ(1, db_players[1].mi_filler);
    EXPECT_EQ(2, g_playerCount);
    EXPECT_EQ(before, playerImage(db_players[0]));

    g_cricket = nullptr;
    // Without a game no player is made: -1 comes back and the table keeps its two players.
    EXPECT_EQ(-1, createRandomPlayer(1, kAgeClassSenior, kRoleOpener, 50.0f, -1, 0));
    EXPECT_EQ(2u, db_players.size());
    g_cricket = &m_game;
}

// The qualities generatePlayers asks for, replayed one player at a time.
void replayGeneration(int32_t side, int32_t ageClass, float q, int count, bool weakened)
{
    // The first five players scale q by these factors; from the sixth on value keeps the fifth's.
    // When weakened each player multiplies the carried value by 0.45 again: at q = 70 the fifth is
    // 70 * 0.85 * 0.45 = 26.775, the sixth 12.05, the seventh 5.42; unweakened, the fifth to
    // seventh all take 59.5.
    static const float factors[5] = {1.03f, 0.96f, 0.93f, 0.95f, 0.85f};
    static const int32_t roles[6] = {kRoleOpener, kRoleBatsman, kRoleAllRounder, kRoleKeeper, kRoleSpinner,
                                     kRoleSeamer};
    float value = q;
    for (int k = 0; k < count; ++k) {
        if (k < 5)
            value = q * factors[k];
        if (weakened)
            value *= 0.45f;
        // The role is drawn from six before each player is made, so draws are taken in the order
        // generatePlayers must take them for the players to match.
        const int32_t role = roles[randomDraw(6)];
        createRandomPlayer(side, ageClass, role, value, -1, 0);
    }
}

TEST_F(GenerationTest, GeneratedSidesTakeTheirCountrysQuality)
{
    twoCountries();
    addCountry(3, "Caldoria", 0.0f); // counts as 17
    addClub(1001, 2);
    struct Case {
        int32_t side;
        int32_t season;
        int32_t ageClass;
        float quality;
    };
    // Club 1001 belongs to Brennia, quality 70; side 1 is Averland, quality 60. Each case makes
    // seven young players.
    const Case cases[] = {
        {1001, 380, kAgeClassYoung, 70.0f}, // the sixth player keeps the fifth's quality
        {1001, 375, kAgeClassYoung, 70.0f}, // before season 380 the reduction compounds
        {1, 380, kAgeClassYoung, 60.0f},
        {3, 380, kAgeClassYoung, 17.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " season " << c.season);
        m_game.mo_date.mi_season = c.season;
        db_players.clear();
        // db_teams[0] is club 1001; clearing its squad lets the replay place players where the
        // first run did.
        db_teams[0].clearSquad();
        // Both runs start from seed 31, so equal images show generatePlayers asked for the same
        // qualities and roles.
        seedRandom(31);
        generatePlayers(7, c.side, 0);
        const std::vector<CPlayer> generated = db_players;
        db_players.clear();
        db_teams[0].clearSquad();
        seedRandom(31);
        replayGeneration(c.side, c.ageClass, c.quality, 7, c.season < 380);
        ASSERT_EQ(generated.size(), db_players.size());
        for (size_t i = 0; i < generated.size(); ++i)
            EXPECT_EQ(playerImage(generated[i]), playerImage(db_players[i])) << "player " << i;
    }
}

TEST_F(GenerationTest, YouthSidesGetYouthPlayers)
{
    twoCountries();
    addClub(1001, 2, TEAM_KIND_U19);
    addClub(1002, 2);
    m_game.mo_date.mi_season = 380;
    struct Case {
        int32_t side;
        int32_t oldest; // birth year
    };
    // The U19 club 1001 and side 201 make players born 18 years before the game's year or one
    // later; the senior club 1002, 'A' side 101 and full side 1 make them 21 years before or one
    // later.
    for (const Case& c : {Case{1001, 2012 - 18}, Case{201, 2012 - 18}, Case{1002, 2012 - 21}, Case{101, 2012 - 21},
                          Case{1, 2012 - 21}}) {
        db_players.clear();
        generatePlayers(10, c.side, 0);
        for (const CPlayer& p : db_players) {
            EXPECT_GE(p.mi_birthYear, c.oldest) << c.side;
            EXPECT_LE(p.mi_birthYear, c.oldest + 1) << c.side;
        }
    }
}

TEST_F(GenerationTest, RegeneratedRoleFollowsTheFirstDraw)
{
    twoCountries();
    // Player 0 exists so that regeneratePlayer has someone to replace.
    createRandomPlayer(2, kAgeClassSenior, kRoleOpener, 60.0f, -1, 0);
    // Role by rand() % 13.
    const int32_t roles[13] = {kRoleOpener,     kRoleOpener,  kRoleBatsman, kRoleBatsman, kRoleBatsman,
                               kRoleAllRounder, kRoleAllRounder, kRoleKeeper, kRoleSpinner, kRoleSpinner,
                               kRoleSeamer,     kRoleSeamer,  kRoleSeamer};
    bool seen[13] = {};
    for (unsigned seed = 1; seed < 400; ++seed) {
        seedRandom(seed);
        // The first draw of 13 is read, then the seed is restored so regeneratePlayer makes that
        // same draw and the role follows the table.
        const int32_t draw = randomDraw(13);
        seedRandom(seed);
        regeneratePlayer(0, 0, 0);
        EXPECT_EQ(roles[draw], db_players[0].mi_roleOverride) << "draw " << draw;
        seen[draw] = true;
    }
    // Over 399 seeds every one of the 13 outcomes came up.
    for (int d = 0; d < 13; ++d)
        EXPECT_TRUE(seen[d]) << d;
}

TEST_F(GenerationTest, RegeneratedPlayersKeepTheirPlace)
{
    twoCountries();
    addClub(1001, 2, TEAM_KIND_U19);
    for (int i = 0; i < 3; ++i)
        createRandomPlayer(2, kAgeClassSenior, kRoleOpener, 60.0f, -1, 0);
    // Player 1 is given values of every kind, so the checks below show which survive regeneration
    // and which are reset.
    CPlayer& old = db_players[1];
    old.mb_generated = 0;
    old.mb_retired = 1;
    old.mi_fieldingPreference = 3;
    old.mi_catchRating = 71;
    old.mf_battingForm = 4.5f;
    old.mf_bowlingForm = -2.5f;
    old.mi_awayKind = 500;
    old.mi_currentMatch = 55;
    old.mi_nhTeam = 1001;
    old.mc_nhContract.mi_salary = 20000;
    old.mc_shContract.mi_salary = 15000;
    old.mc_stats[0].mi_matches = 40;
    old.mc_stats[9].mi_runs = 300;
    // The neighbour's image shows regeneration touches only the player at the index given.
    const std::vector<uint8_t> neighbour = playerImage(db_players[2]);

    regeneratePlayer(1, 0, 0);
    ASSERT_EQ(3u, db_players.size());
    const CPlayer& p = db_players[1];
    EXPECT_EQ(1, p.mi_id);
    EXPECT_EQ(1, p.mb_generated);
    EXPECT_EQ(0, p.mb_retired);
    EXPECT_EQ(2, p.mi_nationality);
    EXPECT_EQ(0, p.mi_nhTeam); // made for his country: no club
    EXPECT_GE(p.mi_birthYear, 2012 - 21);
    EXPECT_EQ(3, p.mi_fieldingPreference);
    EXPECT_EQ(71, p.mi_catchRating);
    EXPECT_FLOAT_EQ(4.5f, p.mf_battingForm);
    EXPECT_FLOAT_EQ(-2.5f, p.mf_bowlingForm);
    EXPECT_EQ(500, p.mi_awayKind);
    EXPECT_EQ(-1, p.mi_currentMatch) << "the new player plays in no match yet";
    EXPECT_EQ(20000, p.mc_nhContract.mi_salary); // a club he no longer has
    EXPECT_EQ(15000, p.mc_shContract.mi_salary);
    for (const CHistoryRecord& block : p.mc_stats) {
        EXPECT_EQ(0, block.mi_matches);
        EXPECT_EQ(0, block.mi_runs);
    }
    EXPECT_EQ(neighbour, playerImage(db_players[2]));

    // For the youth club: his club and a fresh youth contract.
    regeneratePlayer(1, 1, 1001);
    EXPECT_EQ(1001, db_players[1].mi_nhTeam);
    EXPECT_EQ(6, db_players[1].mc_nhContract.mi_status);
    EXPECT_EQ(0, db_players[1].mc_nhContract.mi_salary);

    // Index 3 is past the table's end and -1 before its start; both leave it unchanged, and 3 is
    // logged.
    regeneratePlayer(3, 0, 0);
    regeneratePlayer(-1, 0, 0);
    EXPECT_EQ(3u, db_players.size());
    EXPECT_TRUE(logContains("regeneratePlayer: no player 3"));

    // With the append option a new player joins and the old one stays.
    m_game.mb_regenerationAppends = 1;
    const std::vector<uint8_t> kept = playerImage(db_players[0]);
    regeneratePlayer(0, 0, 0);
    ASSERT_EQ(4u, db_players.size());
    EXPECT_EQ(kept, playerImage(db_players[0]));
    // The new player takes the next id, 3, and the nationality of the player regenerated.
    EXPECT_EQ(3, db_players[3].mi_id);
    EXPECT_EQ(2, db_players[3].mi_nationality);
}

// A regenerated player is made with the quality rand() % 30 + (his
// country's quality - 15), never below 20: the same draws with that quality
// make the same player.
TEST_F(GenerationTest, RegeneratedQualityFromTheCountryWithItsFloor)
{
    twoCountries();
    addCountry(3, "Lowmark", 10.0f, 4);
    const int32_t roles[13] = {kRoleOpener,     kRoleOpener,  kRoleBatsman, kRoleBatsman, kRoleBatsman,
                               kRoleAllRounder, kRoleAllRounder, kRoleKeeper, kRoleSpinner, kRoleSpinner,
                               kRoleSeamer,     kRoleSeamer,  kRoleSeamer};
    int floored = 0;
    for (const int32_t country : {3, 2}) {
        for (unsigned seed = 1; seed < 40; ++seed) {
            db_players.clear();
            // Player 0 of the chosen country is the one regenerated, so his country sets the
            // quality.
            createRandomPlayer(country, kAgeClassSenior, kRoleOpener, 60.0f, -1, 0);
            seedRandom(seed);
            const int32_t role = roles[randomDraw(13)];
            // Traced: Lowmark's drawn quality is 0..29 + 10 - 15, so -5..24, floored at 20 for
            // draws below 25; Brennia's is 55..84 and never floored.
            const float drawn = static_cast<float>(randomDraw(30)) + (country == 3 ? 10.0f : 70.0f) - 15.0f;
            const float quality = drawn < 20.0f ? 20.0f : drawn;
            floored += drawn < 20.0f ? 1 : 0;
            // Made as player 1 from the same role and quality draws that regeneratePlayer takes
            // after reseeding, so the two must match skill for skill.
            const int32_t made = createRandomPlayer(country, kAgeClassYoung, role, quality, -1, 0);
            ASSERT_EQ(1, made);
            seedRandom(seed);
            regeneratePlayer(0, 0, 0);
            const CPlayer& a = db_players[0];
            const CPlayer& b = db_players[1];
            SCOPED_TRACE(testing::Message() << "country " << country << " seed " << seed << " quality " << quality);
            EXPECT_EQ(std::vector<int32_t>({b.mi_frontFoot, b.mi_backFoot, b.mi_offside, b.mi_vsPace, b.mi_bowlSkill,
                                            b.mi_consistency, b.mi_throwing, b.mi_keepingCatching, b.mi_birthYear}),
                      std::vector<int32_t>({a.mi_frontFoot, a.mi_backFoot, a.mi_offside, a.mi_vsPace, a.mi_bowlSkill,
                                            a.mi_consistency, a.mi_throwing, a.mi_keepingCatching, a.mi_birthYear}));
        }
    }
    // Most of Lowmark's 39 seeds are floored.
    EXPECT_GT(floored, 10);
}

// A new seamer's bowling type by his potential's band, measured over 400000
// draws against the chances the band's draws give: above 85 half are fast;
// 71..85 three in seven fast-medium; 51..70 a third medium-fast and three
// in five medium; 50 or less a quarter medium-fast.
TEST_F(GenerationTest, SeamerBowlingTypeChancesByPotentialBand)
{
    struct Band {
        int32_t potential;
        double chance[5];  // of types 1..4 (index 0 unused)
    };
    const double b85 = 0.5, b70 = 4.0 / 7.0;
    // Each band is tried at both its ends: 86 and 99, 71 and 85, 51 and 70, 10 and 50.
    const Band bands[] = {
        {86, {0, 0.5, b85 * 0.5, b85 * 0.25, b85 * 0.25}},
        {99, {0, 0.5, b85 * 0.5, b85 * 0.25, b85 * 0.25}},
        {85, {0, b70 / 3.0, 3.0 / 7.0, b70 * 2.0 / 3.0 / 2.0, b70 * 2.0 / 3.0 / 2.0}},
        {71, {0, b70 / 3.0, 3.0 / 7.0, b70 * 2.0 / 3.0 / 2.0, b70 * 2.0 / 3.0 / 2.0}},
        {70, {0, 2.0 / 3.0 / 10.0 * 0.8, 2.0 / 3.0 / 10.0 * 0.2, 1.0 / 3.0, 2.0 / 3.0 * 0.9}},
        {51, {0, 2.0 / 3.0 / 10.0 * 0.8, 2.0 / 3.0 / 10.0 * 0.2, 1.0 / 3.0, 2.0 / 3.0 * 0.9}},
        {50, {0, 0.75 / 17.0 * 6.0 / 7.0, 0.75 / 17.0 / 7.0, 0.25, 0.75 * 16.0 / 17.0}},
        {10, {0, 0.75 / 17.0 * 6.0 / 7.0, 0.75 / 17.0 / 7.0, 0.25, 0.75 * 16.0 / 17.0}},
    };
    const int draws = 400000;
    for (const Band& b : bands) {
        seedRandom(21);
        int counts[5] = {};
        for (int k = 0; k < draws; ++k) {
            const int32_t type = seamerBowlingType(b.potential);
            ASSERT_GE(type, 1);
            ASSERT_LE(type, 4);
            ++counts[type];
        }
        for (int type = 1; type <= 4; ++type)
            EXPECT_NEAR(b.chance[type], static_cast<double>(counts[type]) / draws,
                        4.5 * std::sqrt(b.chance[type] * (1.0 - b.chance[type]) / draws))
                << "potential " << b.potential << ", type " << type;
    }
}

// An opener's batting potential grows his quality by his age's factor (below
// 21: 1.1; 21 to 24: 1.06; 25 to 29: 1.05; 30 and older: 1.0), and his base
// batting is drawn from the quality shrunk by the age's other factor (0.85,
// 0.9, 0.95, 1.0): rand() % 2 + x - 2.
TEST_F(GenerationTest, OpenersPotentialAndBaseByTheirAgesFactors)
{
    twoCountries();
    std::set<int> bands;
    for (const int32_t ageClass : {kAgeClassSenior, kAgeClassYouth}) {
        for (int k = 0; k < 60; ++k) {
            // At quality 100 the age factors show directly in the values.
            const int32_t i = createRandomPlayer(2, ageClass, kRoleOpener, 100.0f, -1, 0);
            ASSERT_GE(i, 0);
            const CPlayer& p = db_players[static_cast<size_t>(i)];
            const int32_t age = p.getAge();
            const int band = age < 21 ? 0 : age <= 24 ? 1 : age <= 29 ? 2 : 3;
            bands.insert(band);
            const int32_t potential[4] = {110, 106, 105, 100};
            const int32_t shrunk[4] = {85, 90, 95, 100};
            // Traced: at 22 the potential is 100 * 1.06 = 106, and the base batting is 100 * 0.9 -
            // 2 plus 0..1, so 88 or 89.
            EXPECT_EQ(potential[band], p.mi_battingPotential) << "age " << age;
            EXPECT_GE(p.mi_baseBatting, shrunk[band] - 2) << "age " << age;
            EXPECT_LE(p.mi_baseBatting, shrunk[band] - 1) << "age " << age;
        }
    }
    // Senior and youth players together meet all four age bands.
    EXPECT_EQ(4u, bands.size()) << "every age band met";
}

// The fielding floor by the quality's band, on both sides of each bound of
// the quality and of the fielding base: over many draws a floored base
// takes every value of its range and nothing else; a base at its floor's
// bound stays.
TEST_F(GenerationTest, FieldingFloorByQualityBand)
{
    struct Case {
        int32_t f;
        double x;
        int32_t lo, hi;  // lo == hi: stays
    };
    // Traced: x above 65 lifts a base below 35 into 35..39; x = 65 falls in the next band, whose
    // threshold 25 leaves 34 alone and lifts 24 into 30..53; x = 40 is in the lowest band,
    // threshold 20, redraw 30..44.
    const Case cases[] = {
        {34, 65.01, 35, 39}, {35, 65.01, 35, 35}, {10, 99.0, 35, 39},
        {34, 65.0, 34, 34},  {24, 65.0, 30, 53},  {25, 65.0, 25, 25},
        {24, 40.01, 30, 53}, {24, 40.0, 24, 24},  {19, 40.0, 30, 44},
        {20, 40.0, 20, 20},  {0, 5.0, 30, 44},
    };
    seedRandom(13);
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        // 400 draws per case; a set of size hi - lo + 1 running from lo to hi means every value
        // came up and no other did.
        for (int k = 0; k < 400; ++k)
            seen.insert(applyFieldingFloor(c.f, c.x));
        EXPECT_EQ(c.lo, *seen.begin()) << c.f << " at " << c.x;
        EXPECT_EQ(c.hi, *seen.rbegin()) << c.f << " at " << c.x;
        EXPECT_EQ(static_cast<size_t>(c.hi - c.lo + 1), seen.size()) << c.f << " at " << c.x;
    }
}

// A new player's base aggression is rand() % 30 + 25, his morale
// rand() % 50 + 30, his fitness 100.
TEST_F(GenerationTest, NewPlayersAggressionMoraleAndFitness)
{
    twoCountries();
    std::set<int32_t> aggression;
    std::set<int32_t> morale;
    for (int k = 0; k < 600; ++k) {
        const int32_t i = createRandomPlayer(2, kAgeClassSenior, kRoleBatsman, 60.0f, -1, 0);
        ASSERT_GE(i, 0);
        const CPlayer& p = db_players[static_cast<size_t>(i)];
        aggression.insert(p.mi_baseAggression);
        // Morale is truncated for the set, so 30 and 79 are its ends.
        morale.insert(static_cast<int32_t>(p.mf_morale));
        // Fitness is checked for being exactly 100 on every new player.
        EXPECT_EQ(100.0f, p.mf_fitness);
    }
    EXPECT_EQ(25, *aggression.begin());
    EXPECT_EQ(54, *aggression.rbegin());
    EXPECT_EQ(30, *morale.begin());
    EXPECT_EQ(79, *morale.rbegin());
}

} // namespace
