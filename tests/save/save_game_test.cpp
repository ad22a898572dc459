// Save games on the loaded default world: a career with played and running
// matches, news and player histories saved, loaded and saved again; the head
// of the file; damaged files; the header reader; clearing the game state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/default_world.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "world/news.h"
#include "competitions/custom_series.h"
#include "competitions/tournament.h"
#include "data/byte_io.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "people/history_files.h"
#include "people/staff.h"
#include "platform/random.h"
#include "save/save_game.h"
#include "match/match_day_globals.h"
#include "stats/player_rankings.h"

namespace {

int32_t readInt(const std::vector<uint8_t>& bytes, size_t offset)
{
    ByteReader in(bytes.data() + offset, bytes.size() - offset);
    return in.i32();
}

// The first offset at which two images differ, or -1.
long firstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return static_cast<long>(i);
    }
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

class SaveGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        char folder[] = "/tmp/kestrove_save_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = folder;
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, folder);
        m_savedHistoryFolder = g_playerHistoryFolder;
        g_playerHistoryFolder = m_folder;
        m_savedSaveFolder = g_saveFolder;
        g_saveFolder = m_folder + "/saves";
        std::filesystem::create_directories(g_saveFolder);
    }
    void TearDown() override
    {
        resetGameState();
        resetDatabase();
        g_cricket = m_savedGame;
        g_playerHistoryFolder = m_savedHistoryFolder;
        g_saveFolder = m_savedSaveFolder;
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    // The default world in the October tournament, a coach with news and
    // messages, two finished matches with their histories written and one
    // match still being played.
    void buildCareer()
    {
        seedRandom(22);
        resetDatabase();
        ASSERT_EQ(kLoadComplete, runLoadSteps());
        m_game.mi_gameMode = kGameModeTournamentCareer;
        // 4 October 2012 as a career reaches it: four days on from the
        // half's day 0.
        m_game.mo_date = CDate();
        m_game.mo_date.mi_month = 10;
        m_game.mo_date.mi_year = 2012;
        m_game.mo_date.mi_season = 375;
        for (int day = 0; day < 4; ++day)
            m_game.mo_date.advanceDay();
        m_game.mi_stampDay = 5;
        m_game.mi_stampMonth = 11;
        m_game.mi_stampNumber = 42;
        rebuildTeamSquads();
        topUpTeamsWithNewPlayers();
        rewriteFixturesForTournament();

        CCoach coach;
        copyFieldText(coach.ms_firstName, "Ada");
        copyFieldText(coach.ms_surname, "Stroud");
        CNewsItem item;
        item.mi_kind = 6005;
        item.mi_day = 3;
        item.mv_entries = {CNewsEntry{1, 4}, CNewsEntry{2, 1001}};
        coach.mc_news.push_back(item);
        CCoachMessage message;
        message.mi_kind = 6008;
        message.ms_body = "A body";
        message.ms_headline = "A headline for <PL#000004>";
        message.mv_entries = {CNewsEntry{1, 4}};
        coach.mc_messages.push_back(message);
        db_coaches.push_back(coach);
        m_game.mi_userCoach = 0;
        m_game.mi_userTeam = db_countries.empty() ? 0 : db_countries[0].mi_id;

        std::vector<int32_t> clubs;
        for (const CTeam& team : db_teams) {
            if (team.mi_kind == -1 && team.mi_id >= 1001 && team.mi_id <= 1060)
                clubs.push_back(team.mi_id);
        }
        ASSERT_GE(clubs.size(), 6u);
        for (int i = 0; i < 3; ++i) {
            const int32_t home = clubs[static_cast<size_t>(2 * i)];
            const int32_t away = clubs[static_cast<size_t>(2 * i + 1)];
            CMatch* m = new CMatch;
            m->mi_fixture = -1;
            m->setUpFromFixture(400000 + i, 499, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 3, 10,
                                2012, 0);
            m->selectEleven(home, 2, 0);
            m->selectEleven(away, 2, 0);
            m->prepareMatchStart();
            db_matches.push_back(m);
            g_steppedMatch = static_cast<int>(db_matches.size()) - 1;
            // The last match stays in play.
            int calls = 0;
            int limit = i == 2 ? 40 : 5000;
            while (m->mi_state != kStateMatchOver && calls < limit) {
                m->playToNextStop();
                ++calls;
            }
        }
        processFinishedMatch(0);
        processFinishedMatch(1);
        ASSERT_TRUE(updatePlayerHistories());
        db_archivedMatches.push_back(db_matches[0]);
        db_archivedMatches.push_back(db_matches[1]);
        db_matches.erase(db_matches.begin(), db_matches.begin() + 2);
        g_watchedMatch = 0;
        g_steppedMatch = 0;
        // A load recomputes the tournaments' dates from the fixtures, as a
        // running career has them.
        for (CTournament& tournament : db_tournaments)
            tournament.computeDateRange();
    }

    // A smaller world for the many loads of the damage test: a few clubs,
    // sides and players, no rankings.
    void shrinkWorld()
    {
        db_teams.resize(std::min<size_t>(db_teams.size(), 8));
        g_teamCount = static_cast<int32_t>(db_teams.size());
        db_countries.resize(std::min<size_t>(db_countries.size(), 6));
        db_players.resize(std::min<size_t>(db_players.size(), 300));
        g_playerCount = static_cast<int32_t>(db_players.size());
        for (int format = 0; format < 3; ++format)
            g_playerRankings.list(format).clear();
        // The tournaments forget the sides that are gone.
        auto gone = [](int32_t side) { return side > 0 && side < 1000 && !countryExists(side); };
        for (CTournament& t : db_tournaments) {
            for (int32_t* slots : {t.mi_quarterFinalists, t.mi_semiFinalists, t.mi_finalists, t.mi_placings}) {
                const size_t n = slots == t.mi_quarterFinalists ? 8 : slots == t.mi_semiFinalists ? 4
                                                                  : slots == t.mi_finalists      ? 2
                                                                                                 : 5;
                for (size_t k = 0; k < n; ++k)
                    slots[k] = gone(slots[k]) ? -1 : slots[k];
            }
            if (gone(t.mi_host))
                t.mi_host = -1;
            for (std::vector<CTournamentGroup>* stage : {&t.mvo_firstStage, &t.mvo_secondStage}) {
                for (CTournamentGroup& group : *stage)
                    std::erase_if(group.mvo_rows, [&gone](const CStandingsRow& row) { return gone(row.mi_team); });
            }
        }
    }

    CCricket m_game;
    std::string m_folder;

private:
    CCricket* m_savedGame = nullptr;
    std::string m_savedHistoryFolder;
    std::string m_savedSaveFolder;
};

TEST_F(SaveGameTest, ACareerSavedLoadedAndSavedAgainGivesTheSameFile)
{
    buildCareer();
    std::vector<CHistoryRecord> history;
    int32_t historyPlayer = -1;
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()) && history.empty(); ++p) {
        history = Read_PlayerHistory(p);
        historyPlayer = p;
    }
    ASSERT_FALSE(history.empty());

    ASSERT_TRUE(writeSaveGame("First.scc"));
    EXPECT_FALSE(std::filesystem::exists(g_saveFolder + "/First.scc.tmp"));
    std::vector<uint8_t> first;
    ASSERT_TRUE(readWholeFile(g_saveFolder + "/First.scc", first));

    // A new run of the program: the history files are gone and the world is
    // empty.
    std::filesystem::remove(getPlayerHistoryDataPath());
    std::filesystem::remove(getPlayerHistoryIndexPath());
    resetGameState();
    resetDatabase();
    m_game = CCricket();

    ASSERT_TRUE(readSaveGame("First.scc", false)) << g_saveLoadError;
    EXPECT_EQ(1u, db_matches.size());
    EXPECT_EQ(2u, db_archivedMatches.size());
    ASSERT_EQ(1u, db_coaches.size());
    bool found = false;
    for (const CCoachMessage& message : db_coaches[0].mc_messages) {
        if (message.mi_kind == 6008) {
            found = true;
            EXPECT_EQ("A headline for <PL#000004>", message.ms_headline);
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(2u, db_coaches[0].mc_news[0].mv_entries.size());
    EXPECT_EQ(42, m_game.mi_stampNumber);
    EXPECT_EQ(history.size(), Read_PlayerHistory(historyPlayer).size());

    ASSERT_TRUE(writeSaveGame("Second.scc"));
    std::vector<uint8_t> second;
    ASSERT_TRUE(readWholeFile(g_saveFolder + "/Second.scc", second));
    EXPECT_EQ(first.size(), second.size());
    EXPECT_EQ(-1, firstDifference(first, second));
    if (getenv("KESTROVE_KEEP_SAVES")) {
        writeWholeFile("/tmp/first.scc", first);
        writeWholeFile("/tmp/second.scc", second);
    }
}

TEST_F(SaveGameTest, TheHeadLiesAtItsFixedOffsets)
{
    buildCareer();
    g_dayFixtureQueue = {{-1, 7}, {0, 9}};
    g_todaysFixtures.resize(1);
    std::vector<uint8_t> image = buildSaveImage();
    ASSERT_GT(image.size(), kSaveStep4Offset + 4);
    EXPECT_EQ(0, memcmp(image.data(), "BBTCQ6", 7));
    for (size_t i = 6; i < kSaveMagicSize; ++i)
        EXPECT_EQ(0, image[i]) << i;
    ByteReader head(image.data() + kSaveGameStateOffset, kCricketImageSize);
    CCricket game;
    ASSERT_TRUE(readCricket(head, game));
    EXPECT_EQ(m_game.mi_userTeam, game.mi_userTeam);
    EXPECT_EQ(m_game.mo_date.mi_day, game.mo_date.mi_day);
    EXPECT_STREQ("Ada Stroud", reinterpret_cast<const char*>(image.data() + kSaveDescriptionOffset));
    EXPECT_EQ(g_watchedMatch, readInt(image, kSaveStep3Offset));
    EXPECT_EQ(g_steppedMatch, readInt(image, kSaveStep3Offset + 4));
    EXPECT_EQ(2, readInt(image, kSaveStep4Offset));
    EXPECT_EQ(-1, readInt(image, kSaveStep4Offset + 4));
    EXPECT_EQ(7, readInt(image, kSaveStep4Offset + 8));
    // The image ends with the team-sheet cursor.
    EXPECT_EQ(g_dayFixtureCursor, readInt(image, image.size() - 4));
}

TEST_F(SaveGameTest, AFileOfTheOtherKindIsRefusedAndChangesNothing)
{
    buildCareer();
    std::vector<uint8_t> image = buildSaveImage();
    std::vector<uint8_t> custom = image;
    memcpy(custom.data(), "BBZXQ6", 6);
    size_t players = db_players.size();
    EXPECT_FALSE(readSaveImage(custom, false));
    EXPECT_EQ("Incompatible with this version", g_saveLoadError);
    EXPECT_EQ(players, db_players.size());
    EXPECT_FALSE(readSaveImage(image, true));
    EXPECT_EQ(players, db_players.size());
    EXPECT_FALSE(readSaveGame("Missing.scc", false));
}

// A custom-series file: the series block between the magic and the game
// state, then the career layout.
std::vector<uint8_t> customSeriesImage(const std::vector<uint8_t>& career, const std::vector<CCustomMatch>& matches)
{
    ByteWriter out;
    out.chars("BBZXQ6", kSaveMagicSize);
    out.chars("Winter Series", 255);
    out.chars("Level at 1-1", 255);
    for (int32_t v : {1, 1, 0, 0, 3})
        out.i32(v);
    out.i32(static_cast<int32_t>(matches.size()));
    for (const CCustomMatch& m : matches) {
        out.i32(m.mi_format);
        out.i32(m.mi_word2);
        out.i32(m.mi_word3);
        out.i32(m.mi_state);
        out.i32(m.mi_result);
        out.i32(m.mi_side1);
        out.i32(m.mi_side2);
        out.u8(m.mb_userSide1);
        out.u8(m.mb_userSide2);
        for (float v : m.mf_values)
            out.f32(v);
    }
    out.i32(matches.empty() ? -1 : 0);
    out.raw(career.data() + kSaveMagicSize, career.size() - kSaveMagicSize);
    return out.bytes();
}

TEST_F(SaveGameTest, ACustomSeriesSaveLoadsAfterTheReset)
{
    buildCareer();
    std::vector<uint8_t> career = buildSaveImage();
    CCustomMatch test;
    test.mi_format = 802;
    test.mi_side1 = 3;
    test.mi_side2 = 5;
    CCustomMatch odi = test;
    odi.mi_format = 803;
    odi.mi_side1 = 2;
    odi.mi_side2 = 4;
    std::vector<uint8_t> file = customSeriesImage(career, {test, odi});

    CSaveHeader header = readSaveHeaderBytes(file.data(), file.size());
    EXPECT_EQ(2, header.mi_kind);
    EXPECT_EQ(802, header.mi_status);
    EXPECT_EQ(3, header.mi_side1);
    EXPECT_EQ(5, header.mi_side2);
    EXPECT_STREQ("Winter Series", header.ms_description);

    resetGameState();
    ASSERT_TRUE(readSaveImage(file, true)) << g_saveLoadError;
    EXPECT_STREQ("Winter Series", g_customSeriesName);
    EXPECT_STREQ("Level at 1-1", g_customSeriesStatus);
    ASSERT_EQ(2u, db_customMatches.size());
    EXPECT_EQ(getCountryIndex(2), g_customSeriesSides[0]);
    EXPECT_EQ(getCountryIndex(4), g_customSeriesSides[1]);
    EXPECT_EQ(0, g_customSeriesMatch);
    EXPECT_EQ(1u, db_coaches.size());

    std::vector<uint8_t> empty = customSeriesImage(career, {});
    header = readSaveHeaderBytes(empty.data(), empty.size());
    EXPECT_EQ(-1, header.mi_status);
    EXPECT_EQ(0, header.mi_side1);
    EXPECT_EQ(0, header.mi_side2);
}

// Every cut of a valid save and random damage load as a clean failure: the
// world is left empty and nothing is left allocated. Cuts are taken at every
// byte of the head and the first kilobytes, then spread over the rest.
TEST_F(SaveGameTest, TruncatedAndDamagedSavesFailCleanly)
{
    buildCareer();
    shrinkWorld();
    std::vector<uint8_t> image = buildSaveImage();
    ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
    image = buildSaveImage();
    std::vector<size_t> lengths;
    const size_t kHead = 1024;
    for (size_t n = 0; n < kHead; ++n)
        lengths.push_back(n);
    const size_t kSpread = 150;
    for (size_t k = 0; k < kSpread; ++k)
        lengths.push_back(kHead + (image.size() - kHead) * k / kSpread);
    lengths.push_back(image.size() - 1);
    for (size_t n : lengths) {
        std::vector<uint8_t> cut(image.begin(), image.begin() + static_cast<long>(n));
        ASSERT_FALSE(readSaveImage(cut, false)) << n;
        ASSERT_FALSE(g_saveLoadError.empty()) << n;
        if (n < kSaveMagicSize)
            continue;  // not a save: nothing is touched
        ASSERT_TRUE(db_players.empty()) << n;
        ASSERT_TRUE(db_matches.empty()) << n;
        ASSERT_TRUE(db_coaches.empty()) << n;
        ASSERT_TRUE(g_dayFixtureQueue.empty()) << n;
    }

    seedRandom(5);
    for (int trial = 0; trial < 30; ++trial) {
        std::vector<uint8_t> damaged = image;
        for (int k = 0; k < 8; ++k) {
            size_t at = kSaveMagicSize + static_cast<size_t>(randomDraw(1 << 30)) % (damaged.size() - kSaveMagicSize);
            damaged[at] = static_cast<uint8_t>(randomDraw(256));
        }
        if (!readSaveImage(damaged, false)) {
            EXPECT_TRUE(db_players.empty()) << trial;
        }
    }
}

TEST_F(SaveGameTest, AFailedWriteLeavesThePreviousSave)
{
    buildCareer();
    ASSERT_TRUE(writeSaveGame(kAutosaveName));
    std::vector<uint8_t> before;
    ASSERT_TRUE(readWholeFile(g_saveFolder + "/Autosave.scc", before));
    // The temporary file cannot be created.
    std::filesystem::create_directory(g_saveFolder + "/Autosave.scc.tmp");
    m_game.mi_daysSimulated += 3;
    EXPECT_FALSE(writeSaveGame(kAutosaveName));
    std::vector<uint8_t> after;
    ASSERT_TRUE(readWholeFile(g_saveFolder + "/Autosave.scc", after));
    EXPECT_EQ(before, after);

    g_saveFolder = m_folder + "/no/such/folder";
    EXPECT_FALSE(writeSaveGame("Elsewhere.scc"));
    EXPECT_FALSE(std::filesystem::exists(g_saveFolder));
}

TEST_F(SaveGameTest, SaveNamesAreSafeFileNames)
{
    buildCareer();
    m_game.mi_userTeam = 0;
    EXPECT_EQ("Unemployed 51142.scc", saveGameName());
    ASSERT_FALSE(db_countries.empty());
    CCountry& side = db_countries[0];
    m_game.mi_userTeam = side.mi_id;
    copyFieldText(side.ms_name, "../Up/Side");
    EXPECT_EQ("___Up_Side 51142.scc", saveGameName());
    struct Case {
        const char* name;
        const char* safe;
    } cases[] = {{"Plain Side 1.scc", "Plain Side 1.scc"}, {"..", "_"}, {"a/b\\c", "a_b_c"}, {"", "_"},
                 {"\xa3 Club", "_ Club"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.safe, sanitiseSaveName(c.name)) << c.name;
}

// Values the reader brings into range or refuses: the team-sheet cursor
// (last int32) below 0 or past one after its queue's end loads as 0; a
// watched match outside the matches of the day fails the load; an empty one-day field-setup table
// comes back as a numbered copy of the multi-day table.
TEST_F(SaveGameTest, TheReaderRepairsOrRefusesOutOfRangeValues)
{
    buildCareer();
    g_dayFixtureQueue = {{-1, 7}, {-1, 9}};
    db_fieldSetupsOneDay.clear();
    // No history at all: stored as -1, and the files are rewritten empty.
    std::filesystem::remove(getPlayerHistoryDataPath());
    std::filesystem::remove(getPlayerHistoryIndexPath());
    std::vector<uint8_t> image = buildSaveImage();
    ASSERT_EQ(1u, db_matches.size());
    auto patched = [&image](size_t offset, int32_t value) {
        std::vector<uint8_t> copy = image;
        for (int i = 0; i < 4; ++i)
            copy[offset + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
        return copy;
    };
    for (int32_t cursor : {7, -1, 3}) {
        ASSERT_TRUE(readSaveImage(patched(image.size() - 4, cursor), false)) << cursor;
        EXPECT_EQ(0, g_dayFixtureCursor) << cursor;
        EXPECT_EQ(2u, g_dayFixtureQueue.size());
    }
    // Inside the queue, or one past its end (every sheet confirmed), it is
    // kept.
    for (int32_t cursor : {1, 2}) {
        ASSERT_TRUE(readSaveImage(patched(image.size() - 4, cursor), false));
        EXPECT_EQ(cursor, g_dayFixtureCursor);
    }
    ASSERT_EQ(db_fieldSetupsMultiDay.size(), db_fieldSetupsOneDay.size());
    for (size_t i = 0; i < db_fieldSetupsOneDay.size(); ++i)
        EXPECT_EQ(static_cast<int32_t>(i), db_fieldSetupsOneDay[i].mi_id);
    EXPECT_EQ(0, m_game.mi_userCoach);
    std::vector<uint8_t> index;
    ASSERT_TRUE(readWholeFile(getPlayerHistoryIndexPath(), index));
    EXPECT_EQ((std::vector<uint8_t>{0xff, 0xff, 0xff, 0xff}), index);

    for (int32_t watched : {1, -1, 40}) {
        EXPECT_FALSE(readSaveImage(patched(kSaveStep3Offset, watched), false)) << watched;
        EXPECT_TRUE(db_players.empty());
    }
}

// Message texts too long for their fields are cut, a headline before a tag
// it would split; an empty text is stored as "-".
TEST(SavedMessageTextTest, OverlongTextsAreCut)
{
    CCoach coach;
    CCoachMessage message;
    message.ms_body = std::string(150, 'b');
    message.ms_extra = "";
    message.ms_headline = std::string(490, 'h') + " <PL#000123> won";
    coach.mc_messages.push_back(message);
    message.ms_body = std::string(99, 'c');
    message.ms_headline = std::string(600, 'h');
    coach.mc_messages.push_back(message);
    ByteWriter out;
    coach.write(out);
    CCoach read;
    ByteReader in(out.bytes());
    ASSERT_TRUE(read.read(in));
    ASSERT_EQ(2u, read.mc_messages.size());
    EXPECT_EQ(std::string(99, 'b'), read.mc_messages[0].ms_body);
    EXPECT_EQ("-", read.mc_messages[0].ms_extra);
    EXPECT_EQ(std::string(490, 'h') + " ", read.mc_messages[0].ms_headline);
    EXPECT_EQ(std::string(99, 'c'), read.mc_messages[1].ms_body);
    EXPECT_EQ(std::string(499, 'h'), read.mc_messages[1].ms_headline);
}

TEST(SaveHeaderTest, OnlyTheHeadIsReadAndOtherFilesAreIncompatible)
{
    const std::vector<uint8_t> notASave = {'H', 'E', 'L', 'L', 'O', 0};
    CSaveHeader header = readSaveHeaderBytes(notASave.data(), notASave.size());
    EXPECT_EQ(1, header.mi_kind);
    EXPECT_EQ(-2, header.mi_status);
    EXPECT_EQ("#3 Incompatible with this version", saveListEntryText(3, "x.scc", header));
    header = readSaveHeaderBytes(nullptr, 0);
    EXPECT_EQ(-2, header.mi_status);
    EXPECT_STREQ("---", header.ms_description);

    // A career head without its description: the starting values stay.
    ByteWriter out;
    out.chars("BBTCQ6", kSaveMagicSize);
    CCricket game;
    game.mi_userTeam = -1;
    writeCricket(out, game);
    header = readSaveHeaderBytes(out.bytes().data(), out.size());
    EXPECT_EQ(1, header.mi_kind);
    EXPECT_STREQ("---", header.ms_description);
    out.chars("Ada Stroud", kSaveDescriptionSize);
    header = readSaveHeaderBytes(out.bytes().data(), out.size());
    EXPECT_EQ(-1, header.mi_status);
    EXPECT_EQ(game.mo_date.mi_year, header.mi_year);
    EXPECT_STREQ("Ada Stroud", header.ms_description);
    EXPECT_EQ("#1 Career.scc", saveListEntryText(1, "Career.scc", header));
    // A coach without a post saves side -2: still a save of this version.
    header.mi_status = -2;
    EXPECT_EQ("#1 Career.scc", saveListEntryText(1, "Career.scc", header));
}

TEST(ResetGameStateTest, EmptiesCoachesMatchesAndTheCustomSeries)
{
    CCricket game;
    CCricket* saved = g_cricket;
    g_cricket = &game;
    game.mi_userCoach = 3;
    resetGameState();
    EXPECT_EQ(3, game.mi_userCoach);  // no coaches: unchanged

    db_coaches.resize(2);
    for (int i = 0; i < 3; ++i)
        db_matches.push_back(new CMatch);
    for (int i = 0; i < 5; ++i)
        db_archivedMatches.push_back(new CMatch);
    db_customMatches.resize(4);
    g_customSeriesMatch = 2;
    g_customSeriesScore[4] = 7;
    snprintf(g_customSeriesStatus, sizeof g_customSeriesStatus, "Level");
    for (int twice = 0; twice < 2; ++twice) {
        resetGameState();
        EXPECT_EQ(0, game.mi_userCoach);
        EXPECT_TRUE(db_coaches.empty());
        EXPECT_TRUE(db_matches.empty());
        EXPECT_TRUE(db_archivedMatches.empty());
        EXPECT_TRUE(db_customMatches.empty());
        EXPECT_EQ(-1, g_customSeriesMatch);
        EXPECT_EQ(1, g_customSeriesSides[0]);
        EXPECT_EQ(0, g_customSeriesSides[1]);
        EXPECT_EQ(0, g_customSeriesScore[4]);
        EXPECT_STREQ("", g_customSeriesStatus);
        EXPECT_STREQ("-", g_customSeriesName);
    }
    g_cricket = saved;
}

}  // namespace
