// Save games on the loaded default world: a career with played and running
// matches, news and player histories saved, loaded and saved again; the head
// of the file; damaged files; the header reader; clearing the game state.

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/default_world.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "world/news.h"
#include "competitions/custom_series.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/byte_io.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/field_editing.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "match/plan_editing.h"
#include "people/clubs_table.h"
#include "people/history_files.h"
#include "people/staff.h"
#include "platform/random.h"
#include "match/delivery/match_view.h"
#include "save/match_views.h"
#include "save/save_game.h"
#include "save/save_records.h"
#include "match/match_day_globals.h"
#include "platform/log.h"
#include "stats/player_rankings.h"
#include "save_career_fixture.h"

namespace {

int32_t readInt(const std::vector<uint8_t>& bytes, size_t offset)
{
    ByteReader in(bytes.data() + offset, bytes.size() - offset);
    return in.i32();
}

// A value of /proc/self/status in KB ("VmRSS:", "VmHWM:"), or -1.
long statusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0)
            return std::atol(line.c_str() + strlen(key));
    }
    return -1;
}

// How far the resident memory rose above where it stood while work ran, in
// KB: measured in a child process whose peak is first brought down to what
// it holds, so that the test binary's own peak plays no part, and whose free
// heap pages are first given back, so that memory the binary freed before
// does not hide what the work takes. -1 when it could not be measured.
long peakGrowthKb(const std::function<void()>& work)
{
    int ends[2];
    if (pipe(ends) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        long growth = -1;
        malloc_trim(0);
        if (std::ofstream("/proc/self/clear_refs") << "5") {
            const long before = statusKb("VmRSS:");
            work();
            growth = statusKb("VmHWM:") - before;
        }
        const ssize_t written = write(ends[1], &growth, sizeof growth);
        _exit(written == sizeof growth ? 0 : 1);
    }
    close(ends[1]);
    long growth = -1;
    if (child < 0 || read(ends[0], &growth, sizeof growth) != sizeof growth)
        growth = -1;
    close(ends[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return growth;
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

// The save folder, the history files and the game state of a save test
// are its own.
class SaveGameTest : public SaveCareerFixture {
protected:
    // The default world in the October tournament, a coach with news and
    // messages, two finished matches with their histories written and one
    // match still being played.
    void buildCareer(bool watchTheMatchInPlay = false)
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
            m->setUpFromFixture(400000 + i, 509, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 3, 10,
                                2012, 0);
            m->selectEleven(home, 2, 0);
            m->selectEleven(away, 2, 0);
            m->prepareMatchStart();
            if (watchTheMatchInPlay && i == 2) {
                m->mb_viewed = 1;
                m->mb_commentary = 1;
            }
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
    // Each format's rating pairs, of different lengths, go back to their own
    // list (a save keeps a pair's first side and its two values).
    const std::vector<CRatingPair> testPairs = {{CDate(), 1, 0, 11, 12, {}}};
    const std::vector<CRatingPair> odiPairs = {{CDate(), 2, 0, 21, 22, {}}, {CDate(), 3, 0, 23, 24, {}}};
    const std::vector<CRatingPair> t20Pairs = {
        {CDate(), 3, 0, 31, 32, {}}, {CDate(), 1, 0, 33, 34, {}}, {CDate(), 2, 0, 35, 36, {}}};
    db_testRatingPairs = testPairs;
    db_odiRatingPairs = odiPairs;
    db_t20RatingPairs = t20Pairs;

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
    const auto samePairs = [](const std::vector<CRatingPair>& want, const std::vector<CRatingPair>& got) {
        if (want.size() != got.size())
            return false;
        for (size_t k = 0; k < want.size(); ++k) {
            if (want[k].mi_side1 != got[k].mi_side1 || want[k].mi_value1 != got[k].mi_value1 ||
                want[k].mi_value2 != got[k].mi_value2)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(samePairs(testPairs, db_testRatingPairs)) << db_testRatingPairs.size() << " Test pairs";
    EXPECT_TRUE(samePairs(odiPairs, db_odiRatingPairs)) << db_odiRatingPairs.size() << " ODI pairs";
    EXPECT_TRUE(samePairs(t20Pairs, db_t20RatingPairs)) << db_t20RatingPairs.size() << " T20 pairs";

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

// The ball view records of a watched match (its replays and the chance and
// wicket marks of its balls) are kept beside the save and come back with
// the match; the save file itself keeps its layout. A views file that is
// damaged, or that belongs to other matches, restores nothing and fails no
// load.
TEST_F(SaveGameTest, AWatchedMatchKeepsItsReplaysAndMarksOverALoad)
{
    buildCareer(true);
    ASSERT_EQ(1u, db_matches.size());
    const std::vector<CMatchViewRecord> before = db_matches[0]->mvo_ballRecords;
    ASSERT_GT(before.size(), 20u);
    int chances = 0, wickets = 0;
    for (const CMatchViewRecord& r : before) {
        chances += r.isChance();
        wickets += r.isCelebration();
    }
    ASSERT_GT(chances + wickets, 0) << "no marked ball in the match played";

    ASSERT_TRUE(writeSaveGame("Watched.scc"));
    const std::string views = g_saveFolder + "/Watched.scc.views";
    ASSERT_TRUE(std::filesystem::exists(views));
    EXPECT_FALSE(std::filesystem::exists(views + ".tmp"));
    std::vector<uint8_t> saveBytes, viewBytes;
    ASSERT_TRUE(readWholeFile(g_saveFolder + "/Watched.scc", saveBytes));
    ASSERT_TRUE(readWholeFile(views, viewBytes));
    EXPECT_EQ(saveBytes, buildSaveImage()) << "the save holds exactly its own image";
    const uint64_t identity = saveImageIdentity(saveBytes);
    // The seeds of the views reader's fuzz target: this views file with the
    // match in play cut to its first record, to the record with the most
    // events, and to as many records as fit in 60 KB.
    if (const char* folder = getenv("KESTROVE_WRITE_VIEWS_SEEDS")) {
        size_t richest = 0;
        for (size_t k = 0; k < before.size(); ++k)
            richest = before[k].mvo_events.size() > before[richest].mvo_events.size() ? k : richest;
        std::vector<CMatchViewRecord>& records = db_matches[0]->mvo_ballRecords;
        const auto seed = [&](const char* name, std::vector<CMatchViewRecord> slice) {
            records = std::move(slice);
            writeWholeFile(folder + std::string("/") + name, buildMatchViewsImage(identity));
        };
        seed("first_record", {before.front()});
        seed("richest_record", {before[richest]});
        size_t fit = 1;
        for (; fit < before.size(); ++fit) {
            records.assign(before.begin(), before.begin() + static_cast<long>(fit + 1));
            if (buildMatchViewsImage(identity).size() > 60 * 1024)
                break;
        }
        seed("first_records", std::vector<CMatchViewRecord>(before.begin(), before.begin() + static_cast<long>(fit)));
        records = before;
    }

    auto reload = [this]() {
        resetGameState();
        resetDatabase();
        m_game = CCricket();
        return readSaveGame("Watched.scc", false);
    };
    ASSERT_TRUE(reload()) << g_saveLoadError;
    ASSERT_EQ(1u, db_matches.size());
    const std::vector<CMatchViewRecord>& after = db_matches[0]->mvo_ballRecords;
    ASSERT_EQ(before.size(), after.size());
    for (size_t k = 0; k < before.size(); ++k) {
        const CMatchViewRecord& a = before[k];
        const CMatchViewRecord& b = after[k];
        SCOPED_TRACE("record " + std::to_string(k));
        EXPECT_EQ(a.isChance(), b.isChance());
        EXPECT_EQ(a.isCelebration(), b.isCelebration());
        EXPECT_EQ(a.mi_outcome, b.mi_outcome);
        EXPECT_EQ(a.mi_total, b.mi_total);
        EXPECT_EQ(a.mi_strikerRuns, b.mi_strikerRuns);
        EXPECT_EQ(a.mi_lastFrame, b.mi_lastFrame);
        EXPECT_EQ(a.mb_superseded, b.mb_superseded);
        EXPECT_EQ(a.mc_placements[10].mf_x, b.mc_placements[10].mf_x);
        ASSERT_EQ(a.mvo_events.size(), b.mvo_events.size());
        ASSERT_EQ(a.mvo_tracks.size(), b.mvo_tracks.size());
        for (size_t e = 0; e < a.mvo_events.size(); ++e) {
            EXPECT_EQ(a.mvo_events[e].ms_text, b.mvo_events[e].ms_text);
            EXPECT_EQ(a.mvo_events[e].mi_toFrame, b.mvo_events[e].mi_toFrame);
        }
        if (!a.mvo_tracks.empty()) {
            EXPECT_EQ(a.mvo_tracks.back().mf_height, b.mvo_tracks.back().mf_height);
        }
    }
    // Saved again, both files are the same to the byte.
    ASSERT_TRUE(writeSaveGame("Watched.scc"));
    std::vector<uint8_t> again;
    ASSERT_TRUE(readWholeFile(views, again));
    EXPECT_EQ(viewBytes, again);

    // A views file cut short, or one of other matches: the load stands and
    // the matches keep no records.
    std::vector<uint8_t> cut(viewBytes.begin(), viewBytes.begin() + static_cast<long>(viewBytes.size() / 2));
    ASSERT_TRUE(writeWholeFile(views, cut));
    ASSERT_TRUE(reload()) << g_saveLoadError;
    EXPECT_TRUE(db_matches[0]->mvo_ballRecords.empty());
    db_matches[0]->mi_id += 1;
    ASSERT_TRUE(writeWholeFile(views, viewBytes));
    std::vector<uint8_t> otherMatches = buildSaveImage();
    resetGameState();
    resetDatabase();
    m_game = CCricket();
    ASSERT_TRUE(readSaveImage(otherMatches, false)) << g_saveLoadError;
    EXPECT_TRUE(readMatchViewsImage(viewBytes, identity)) << "the finished matches' records still come back";
    EXPECT_TRUE(db_matches[0]->mvo_ballRecords.empty());

    // Stored with no match of the day where one is loaded: the tables
    // disagree and nothing is restored, not even the finished matches'.
    resetGameState();
    ASSERT_TRUE(reload()) << g_saveLoadError;
    db_archivedMatches[0]->mvo_ballRecords = before;
    const std::vector<CMatch*> live = db_matches;
    db_matches.clear();
    const std::vector<uint8_t> noLiveMatch = buildMatchViewsImage(identity);
    db_matches = live;
    db_archivedMatches[0]->mvo_ballRecords.clear();
    EXPECT_FALSE(readMatchViewsImage(noLiveMatch, identity));
    EXPECT_TRUE(db_archivedMatches[0]->mvo_ballRecords.empty());

    // A text length below 0 or beyond its field is damage: the match whose
    // record holds it keeps no records, even when it is the last thing read.
    // Its place: the last event's length word of a match whose one record
    // ends the file.
    CMatch* last = db_archivedMatches.back();
    const CMatchViewRecord& record = before.front();
    ASSERT_FALSE(record.mvo_events.empty());
    last->mvo_ballRecords.clear();
    const size_t withoutRecord = buildMatchViewsImage(identity).size();
    last->mvo_ballRecords = {record};
    const std::vector<uint8_t> whole = buildMatchViewsImage(identity);
    size_t eventBytes = 0;
    for (const CViewEvent& event : record.mvo_events)
        eventBytes += 59 + event.ms_text.size();
    const size_t tracks = 24 * record.mvo_tracks.size();
    const size_t lastText = record.mvo_events.back().ms_text.size();
    const size_t otherFields = whole.size() - withoutRecord - 4 - eventBytes - 4 - tracks;
    const size_t lengthAt = whole.size() - otherFields - tracks - 4 - lastText - 4;
    ASSERT_EQ(static_cast<int32_t>(lastText), readInt(whole, lengthAt));
    for (int32_t length : {-1, kViewTextSize}) {
        std::vector<uint8_t> damaged = whole;
        for (size_t i = 0; i < 4; ++i)
            damaged[lengthAt + i] = static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i));
        last->mvo_ballRecords.clear();
        EXPECT_FALSE(readMatchViewsImage(damaged, identity)) << length;
        EXPECT_TRUE(last->mvo_ballRecords.empty()) << length;
    }
    EXPECT_TRUE(readMatchViewsImage(whole, identity));
    EXPECT_EQ(1u, last->mvo_ballRecords.size());

    // A save with no watched ball leaves no views file behind.
    resetGameState();
    ASSERT_TRUE(reload());
    for (CMatch* m : db_matches)
        m->mvo_ballRecords.clear();
    ASSERT_TRUE(writeSaveGame("Watched.scc"));
    EXPECT_FALSE(std::filesystem::exists(views));
    // Having nothing to keep is no failure of the views file.
    EXPECT_TRUE(writeMatchViews(g_saveFolder + "/Watched.scc", identity));
    EXPECT_FALSE(std::filesystem::exists(views));
}

// A views file larger than any a save makes is refused by its size before
// a byte of it is read: the save loads without its views and the file is
// left as it was.
TEST_F(SaveGameTest, AViewsFilePastItsBoundIsRefusedUnreadAndTheSaveStillLoads)
{
    buildCareer(true);
    ASSERT_TRUE(writeSaveGame("Large.scc"));
    const std::string views = g_saveFolder + "/Large.scc.views";
    ASSERT_TRUE(std::filesystem::exists(views));
    for (const uint64_t size : {uint64_t{kMaxMatchViewsFileBytes} + 1, uint64_t{3} << 30}) {
        SCOPED_TRACE(size);
        std::filesystem::resize_file(views, size);
        resetGameState();
        resetDatabase();
        m_game = CCricket();
        startLogCapture();
        const bool loaded = readSaveGame("Large.scc", false);
        stopLogCapture();
        ASSERT_TRUE(loaded) << g_saveLoadError;
        EXPECT_TRUE(logContains("Large.scc.views refused: more than")) << capturedLog();
        ASSERT_EQ(1u, db_matches.size());
        EXPECT_TRUE(db_matches[0]->mvo_ballRecords.empty());
        EXPECT_EQ(size, std::filesystem::file_size(views));
    }
}

// A views file is read only beside the save it was written with. When it
// cannot be written, the views of the previous save under that name go
// too; the views of another save, or a views file of the first kind that
// names no save, restore nothing.
TEST_F(SaveGameTest, AViewsFileIsReadOnlyBesideTheSaveItWasWrittenWith)
{
    buildCareer(true);
    ASSERT_TRUE(writeSaveGame("Watched.scc"));
    const std::string views = g_saveFolder + "/Watched.scc.views";
    std::vector<uint8_t> firstViews;
    ASSERT_TRUE(readWholeFile(views, firstViews));
    CMatch& match = *db_matches[0];
    const size_t firstRecords = match.mvo_ballRecords.size();
    ASSERT_GT(firstRecords, 0u);
    auto reload = [this](const char* name) {
        resetGameState();
        resetDatabase();
        m_game = CCricket();
        const bool loaded = readSaveGame(name, false);
        EXPECT_TRUE(loaded) << g_saveLoadError;
        return loaded && db_matches.size() == 1;
    };

    // The match plays on; the views' temporary file cannot be made (a
    // folder stands in its place). The save stands, with no views file.
    for (int calls = 0; calls < 10 && match.mi_state != kStateMatchOver; ++calls)
        match.playToNextStop();
    ASSERT_GT(match.mvo_ballRecords.size(), firstRecords);
    std::filesystem::create_directory(views + ".tmp");
    startLogCapture();
    EXPECT_TRUE(writeSaveGame("Watched.scc"));
    stopLogCapture();
    EXPECT_TRUE(logContains("Watched.scc.views could not be written")) << capturedLog();
    EXPECT_FALSE(std::filesystem::exists(views));
    std::filesystem::remove(views + ".tmp");
    ASSERT_TRUE(reload("Watched.scc"));
    EXPECT_TRUE(db_matches[0]->mvo_ballRecords.empty());

    // The first save's views put back beside the second save.
    ASSERT_TRUE(writeWholeFile(views, firstViews));
    startLogCapture();
    ASSERT_TRUE(reload("Watched.scc"));
    stopLogCapture();
    EXPECT_TRUE(logContains("Match views: the views of another save; none restored")) << capturedLog();
    EXPECT_TRUE(db_matches[0]->mvo_ballRecords.empty());

    // The same career saved again: beside its own save, its views restore
    // the match's records.
    resetGameState();
    resetDatabase();
    buildCareer(true);
    ASSERT_TRUE(writeSaveGame("Again.scc"));
    ASSERT_TRUE(reload("Again.scc"));
    EXPECT_EQ(firstRecords, db_matches[0]->mvo_ballRecords.size());
    std::vector<uint8_t> again;
    ASSERT_TRUE(readWholeFile(g_saveFolder + "/Again.scc.views", again));
    ASSERT_EQ(firstViews.size(), again.size());
    EXPECT_TRUE(std::equal(firstViews.begin() + 16, firstViews.end(), again.begin() + 16))
        << "the same records behind another save's identity";

    // A views file of the first kind: the same records behind another mark
    // and no identity.
    std::vector<uint8_t> firstKind(again.begin(), again.begin() + 8);
    memcpy(firstKind.data(), "KSVIEWS1", 8);
    firstKind.insert(firstKind.end(), again.begin() + 16, again.end());
    ASSERT_TRUE(writeWholeFile(g_saveFolder + "/Again.scc.views", firstKind));
    startLogCapture();
    ASSERT_TRUE(reload("Again.scc"));
    stopLogCapture();
    EXPECT_TRUE(logContains("Match views: a views file without its save's identity")) << capturedLog();
    EXPECT_TRUE(db_matches[0]->mvo_ballRecords.empty());
}

// A views file damaged anywhere restores nothing, the day's matches, read
// first, included: damage among the finished matches' records, after them,
// or a count the bytes left cannot hold.
TEST_F(SaveGameTest, AViewsFileDamagedLateRestoresNothing)
{
    buildCareer(true);
    ASSERT_EQ(1u, db_matches.size());
    const std::vector<CMatchViewRecord> live = db_matches[0]->mvo_ballRecords;
    ASSERT_FALSE(live.empty());
    ASSERT_FALSE(live.front().mvo_events.empty());
    // A finished match keeps one record, the last thing in the file.
    CMatch* last = db_archivedMatches.back();
    last->mvo_ballRecords = {live.front()};
    const uint64_t identity = 99;
    const std::vector<uint8_t> whole = buildMatchViewsImage(identity);
    const size_t recordBytes = [&] {
        last->mvo_ballRecords.clear();
        const size_t without = buildMatchViewsImage(identity).size();
        last->mvo_ballRecords = {live.front()};
        return whole.size() - without;
    }();
    // The finished match's record count, and its record's event count.
    const size_t recordsAt = whole.size() - recordBytes - 4;
    ASSERT_EQ(1, readInt(whole, recordsAt));
    ASSERT_EQ(static_cast<int32_t>(live.front().mvo_events.size()), readInt(whole, recordsAt + 4));

    // Each refusal leaves a line naming its cause.
    struct Damage {
        const char* what;
        size_t at;  // the word changed; past the end: a byte added
        int32_t value;
        const char* logged;
    };
    const Damage damages[] = {
        {"a byte after the last record", whole.size(), 0, "1 bytes after the last record"},
        {"the last record's event count past the bytes left", recordsAt + 4, 1 << 20,
         "the count of view events does not fit the file"},
        {"the last record's event count below zero", recordsAt + 4, -1, "the count of view events does not fit"},
        {"the finished match's record count past the bytes left", recordsAt, 1 << 20,
         "the count of view records does not fit the file"},
        {"the finished match's record count one more", recordsAt, 2, "the file ends inside its records"},
        {"the file cut inside the last record", whole.size() - 3, 0, "the file ends inside its records"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::vector<uint8_t> damaged = whole;
        if (damage.at == whole.size())
            damaged.push_back(0);
        else if (damage.at == whole.size() - 3)
            damaged.resize(damage.at);
        else
            for (size_t i = 0; i < 4; ++i)
                damaged[damage.at + i] = static_cast<uint8_t>(static_cast<uint32_t>(damage.value) >> (8 * i));
        for (CMatch* m : db_matches)
            m->mvo_ballRecords.clear();
        last->mvo_ballRecords.clear();
        startLogCapture();
        EXPECT_FALSE(readMatchViewsImage(damaged, identity));
        stopLogCapture();
        EXPECT_TRUE(logContains((std::string("Match views: ") + damage.logged).c_str())) << capturedLog();
        EXPECT_TRUE(db_matches[0]->mvo_ballRecords.empty());
        EXPECT_TRUE(last->mvo_ballRecords.empty());
    }
    EXPECT_TRUE(readMatchViewsImage(whole, identity));
    EXPECT_EQ(live.size(), db_matches[0]->mvo_ballRecords.size());
    EXPECT_EQ(1u, last->mvo_ballRecords.size());
}

// The coach's own plans and fields, made by the editors in a twenty-over and
// a one-day table, are within reach of the plan steps after a load: every
// per-format count is its table's size.
TEST_F(SaveGameTest, TheCoachsPlansAndFieldsStayWithinReachAfterALoad)
{
    // The editor's state and the current format tables as they were.
    struct Kept {
        CBowlPlan plan = g_editedBowlPlan;
        CBowlPlanBall ball = g_editedBall;
        int32_t index = g_editedBallIndex;
        std::string name = g_bowlPlanOriginalName;
        uint8_t modified = g_bowlPlanModified;
        std::vector<CBowlPlan>* plans[3] = {g_curBowlPlans[0], g_curBowlPlans[1], g_curBowlPlans[2]};
        int32_t counts[3] = {g_curBowlPlanCounts[0], g_curBowlPlanCounts[1], g_curBowlPlanCounts[2]};
        std::vector<CFieldSetup>* fields = g_curFieldSetups;
        ~Kept()
        {
            g_editedBowlPlan = plan;
            g_editedBall = ball;
            g_editedBallIndex = index;
            g_bowlPlanOriginalName = name;
            g_bowlPlanModified = modified;
            for (int c = 0; c < 3; ++c) {
                g_curBowlPlans[c] = plans[c];
                g_curBowlPlanCounts[c] = counts[c];
            }
            g_curFieldSetups = fields;
        }
    } kept;
    buildCareer();
    struct Made {
        int32_t matchType;
        int32_t planClass;
        size_t planIndex;
    };
    Made made[] = {{8, 0, 0}, {2, 1, 0}};
    for (Made& each : made) {
        selectFormatTables(each.matchType);
        std::vector<CBowlPlan>& table = *g_curBowlPlans[each.planClass];
        ASSERT_FALSE(table.empty());
        // A stock plan opened, its first ball given a field dragged in the
        // field editor, saved under its own name.
        openPlanEditing(table.front());
        CFieldSetup field = g_curFieldSetups->front();
        field.mb_userSetup = 0;
        uint8_t modified = 0;
        dropFielder(field, 0, fieldDropPosition(-1000, -1000), modified);
        ASSERT_EQ(1, modified);
        ASSERT_TRUE(finishFieldEditing(field, field.ms_name, modified, *g_curFieldSetups,
                                       g_editedBall.mi_fieldSetup));
        g_bowlPlanModified = 1;
        CMatchPlayer bowler;
        const int32_t index = finishPlanEditing(table.front().ms_name, &bowler, 3);
        ASSERT_EQ(static_cast<int32_t>(table.size()) - 1, index);
        EXPECT_EQ(index, bowler.mi_bowlPlans[3]);
        each.planIndex = static_cast<size_t>(index);
    }
    int32_t sizes[9];
    for (int group = 0; group < 3; ++group)
        for (int cls = 0; cls < 3; ++cls)
            sizes[group * 3 + cls] = static_cast<int32_t>(db_bowlPlans[group + 1][cls].size());
    const std::vector<CFieldSetup> t20Fields = db_fieldSetupsT20;

    ASSERT_TRUE(writeSaveGame("Plans.scc"));
    resetGameState();
    resetDatabase();
    m_game = CCricket();
    ASSERT_TRUE(readSaveGame("Plans.scc", false)) << g_saveLoadError;

    for (int group = 0; group < 3; ++group)
        for (int cls = 0; cls < 3; ++cls) {
            EXPECT_EQ(sizes[group * 3 + cls], static_cast<int32_t>(db_bowlPlans[group + 1][cls].size()));
            EXPECT_EQ(sizes[group * 3 + cls], g_bowlPlanCounts[group * 3 + cls]) << group << "/" << cls;
        }
    ASSERT_EQ(t20Fields.size(), db_fieldSetupsT20.size());
    EXPECT_EQ(1, db_fieldSetupsT20.back().mb_userSetup);
    for (const Made& each : made) {
        selectFormatTables(each.matchType);
        const std::vector<CBowlPlan>& table = *g_curBowlPlans[each.planClass];
        ASSERT_LT(each.planIndex, table.size());
        EXPECT_EQ(1, table[each.planIndex].mb_userPlan);
        EXPECT_EQ(g_curFieldSetups->back().mi_id, table[each.planIndex].mvo_balls[0].mi_fieldSetup);
        // ">" from the first plan reaches the coach's, the last of the table.
        CMatchPlayer bowler;
        bowler.mi_bowlerClass = each.planClass;
        for (size_t k = 0; k < table.size() + 2; ++k)
            bowler.nextBowlPlan(5);
        EXPECT_EQ(static_cast<int32_t>(each.planIndex), bowler.mi_bowlPlans[5]) << each.matchType;
    }
}

// The coach's plans of one format are saved when the other formats' tables
// are empty: the all-formats tables are rebuilt from the per-format ones
// that hold plans, whichever format that is.
TEST_F(SaveGameTest, PlansOfOneFormatAloneAreSaved)
{
    buildCareer();
    std::vector<CBowlPlan> kept[3][3];
    for (int group = 1; group <= 3; ++group)
        for (int cls = 0; cls < 3; ++cls)
            kept[group - 1][cls] = db_bowlPlans[group][cls];
    for (int alone = 1; alone <= 3; ++alone) {
        SCOPED_TRACE(testing::Message() << "plans of table group " << alone << " alone");
        // The all-formats tables stay as the last load left them: a save
        // must not write them unchanged.
        for (int group = 1; group <= 3; ++group)
            for (int cls = 0; cls < 3; ++cls) {
                db_bowlPlans[group][cls].clear();
                if (group == alone)
                    db_bowlPlans[group][cls] = kept[group - 1][cls];
            }
        ASSERT_FALSE(db_bowlPlans[alone][0].empty());
        CBowlPlan own = db_bowlPlans[alone][0].front();
        const std::string name = "Own Yorkers " + std::to_string(alone);
        copyFieldText(own.ms_name, name.c_str());
        own.mb_userPlan = 1;
        db_bowlPlans[alone][0].push_back(own);
        const size_t plans = db_bowlPlans[alone][0].size();

        const std::vector<uint8_t> image = buildSaveImage();
        resetGameState();
        resetDatabase();
        m_game = CCricket();
        ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
        ASSERT_EQ(plans, db_bowlPlans[alone][0].size());
        EXPECT_EQ(name, db_bowlPlans[alone][0].back().ms_name);
        EXPECT_EQ(1, db_bowlPlans[alone][0].back().mb_userPlan);
        EXPECT_EQ(alone - 1, db_bowlPlans[alone][0].back().mi_format);
    }
}

// Plans saved for the long format only: after the load the one-day and
// twenty-over tables of each class hold the long format's plans, in order,
// marked with their own format, and count them as the long table does. With
// the twenty-over plans alone missing, they too come from the long format,
// and the one-day tables keep their own.
TEST_F(SaveGameTest, EmptyFormatsTakeTheLongFormatsPlansOnALoad)
{
    for (const int firstEmptied : {2, 3}) {
        SCOPED_TRACE(firstEmptied == 2 ? "one-day and twenty-over emptied" : "twenty-over emptied");
        buildCareer();
        for (int group = firstEmptied; group <= 3; ++group)
            for (std::vector<CBowlPlan>& plans : db_bowlPlans[group])
                plans.clear();
        for (int group = 0; group < 3; ++group)
            for (int cls = 0; cls < 3; ++cls)
                g_bowlPlanCounts[group * 3 + cls] = static_cast<int32_t>(db_bowlPlans[group + 1][cls].size());
        // The user's own one-day plans, named apart from the long format's.
        if (firstEmptied == 3)
            for (std::vector<CBowlPlan>& plans : db_bowlPlans[2])
                for (size_t k = 0; k < plans.size(); ++k)
                    copyFieldText(plans[k].ms_name, ("One-day plan " + std::to_string(k)).c_str());
        selectFormatTables(8);
        // The names each format's tables should hold after the load.
        std::vector<std::string> names[3][3];
        for (int group = 0; group < 3; ++group) {
            const int from = group + 1 >= firstEmptied ? 1 : group + 1;
            for (int cls = 0; cls < 3; ++cls) {
                ASSERT_FALSE(db_bowlPlans[from][cls].empty()) << cls;
                for (const CBowlPlan& plan : db_bowlPlans[from][cls])
                    names[group][cls].push_back(plan.ms_name);
            }
        }

        const std::vector<uint8_t> image = buildSaveImage();
        resetGameState();
        resetDatabase();
        m_game = CCricket();
        ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
        for (int group = 0; group < 3; ++group) {
            for (int cls = 0; cls < 3; ++cls) {
                SCOPED_TRACE(testing::Message() << "format " << group << ", class " << cls);
                const std::vector<CBowlPlan>& plans = db_bowlPlans[group + 1][cls];
                ASSERT_EQ(names[group][cls].size(), plans.size());
                for (size_t k = 0; k < plans.size(); ++k) {
                    EXPECT_EQ(names[group][cls][k], plans[k].ms_name) << k;
                    EXPECT_EQ(group, plans[k].mi_format) << k;
                }
                EXPECT_EQ(static_cast<int32_t>(names[group][cls].size()), g_bowlPlanCounts[group * 3 + cls]);
            }
        }
    }
}

// A match of the day is set up anew by its next advance when it was saved
// at close of play, or before the first ball of a day's first session.
TEST_F(SaveGameTest, AMatchOfTheDayIsSetUpAnewOnlyAtTheStartOfADay)
{
    buildCareer();
    ASSERT_EQ(1u, db_matches.size());
    ASSERT_NE(kStateCloseOfPlay, db_matches[0]->mi_state);
    const int32_t playing = db_matches[0]->mi_state;
    struct Case {
        int32_t state, sessionIndex, session, balls;
        uint8_t dayStarted;
    };
    const Case cases[] = {
        {playing, 0, 0, 0, 0},  {playing, 15, 0, 0, 0},  {playing, 3, 0, 0, 0},
        {playing, 3, 0, 1, 1},  {playing, 3, 1, 0, 1},   {playing, 2, 2, 30, 1},
        {kStateCloseOfPlay, 2, 1, 30, 0},
    };
    for (const Case& c : cases) {
        CMatch& match = *db_matches[0];
        match.mi_state = c.state;
        match.mi_sessionNo = c.sessionIndex;
        match.mi_session = c.session;
        match.mc_sessions[c.sessionIndex].mi_balls = c.balls;
        match.mb_dayStarted = static_cast<uint8_t>(1 - c.dayStarted);
        const std::vector<uint8_t> image = buildSaveImage();
        ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
        ASSERT_EQ(1u, db_matches.size());
        EXPECT_EQ(c.dayStarted, db_matches[0]->mb_dayStarted)
            << c.state << " " << c.sessionIndex << " " << c.session << " " << c.balls;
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

    // No game state to read into: refused before anything is read.
    g_cricket = nullptr;
    EXPECT_FALSE(readSaveImage(image, false));
    g_cricket = &m_game;
    EXPECT_EQ("No game state", g_saveLoadError);
    EXPECT_EQ(players, db_players.size());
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
    // The title screen lists it by its file name, as a save of this version.
    EXPECT_EQ(1, header.mb_knownMagic);
    EXPECT_EQ("#2 Winter.scc", saveListEntryText(2, "Winter.scc", header));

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
    EXPECT_EQ("#1 Empty.scc", saveListEntryText(1, "Empty.scc", header));
}

// The title screen empties the game state before a custom-series load; a
// file refused after its series block was read leaves the series as that
// reset left it: no match and the default sides.
TEST_F(SaveGameTest, ARefusedCustomSeriesLeavesTheSeriesAsTheResetLeftIt)
{
    buildCareer();
    const std::vector<uint8_t> career = buildSaveImage();
    CCustomMatch odi;
    odi.mi_format = 803;
    odi.mi_side1 = 6;
    odi.mi_side2 = 8;
    const std::vector<uint8_t> file = customSeriesImage(career, {odi});
    const size_t blockEnd = kSaveMagicSize + 255 + 255 + 6 * 4 + 42 + 4;
    struct Cut {
        const char* where;
        size_t length;
    };
    const Cut cuts[] = {{"inside the game state", blockEnd + 20}, {"before the last byte", file.size() - 1}};
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.where);
        resetGameState();
        const int32_t sides[2] = {g_customSeriesSides[0], g_customSeriesSides[1]};
        ASSERT_FALSE(readSaveImage(std::vector<uint8_t>(file.begin(), file.begin() + static_cast<long>(cut.length)),
                                   true));
        EXPECT_EQ(sides[0], g_customSeriesSides[0]);
        EXPECT_EQ(sides[1], g_customSeriesSides[1]);
        EXPECT_TRUE(db_customMatches.empty());
    }
    // The whole file loads with the sides of its match.
    resetGameState();
    ASSERT_TRUE(readSaveImage(file, true)) << g_saveLoadError;
    EXPECT_EQ(getCountryIndex(6), g_customSeriesSides[0]);
    EXPECT_EQ(getCountryIndex(8), g_customSeriesSides[1]);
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
    // Side 1000 is a club: the save takes the club's name.
    CTeam* first = &db_teams.front();
    for (CTeam& team : db_teams)
        if (team.mi_id < first->mi_id)
            first = &team;
    ASSERT_GT(first->mi_id, 1000);
    first->mi_id = 1000;
    copyFieldText(first->ms_name, "Lowest Club");
    m_game.mi_userTeam = 1000;
    EXPECT_EQ("Lowest Club 51142.scc", saveGameName());
    struct Case {
        const char* name;
        const char* safe;
    } cases[] = {{"Plain Side 1.scc", "Plain Side 1.scc"}, {"..", "_"}, {"a/b\\c", "a_b_c"}, {"", "_"},
                 {"\xa3 Club", "_ Club"}, {"azAZ09 -_.scc", "azAZ09 -_.scc"}, {"`{@[/:", "______"}};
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

    // A team sheet's fixture below -1, and a plan count above its table's
    // size, fail the load; a count of the whole table is kept.
    EXPECT_FALSE(readSaveImage(patched(kSaveStep4Offset + 4, -2), false));
    EXPECT_NE(std::string::npos, g_saveLoadError.find("(team sheets: fixture of the day)")) << g_saveLoadError;
    ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
    const int32_t plans[2] = {static_cast<int32_t>(db_allBowlPlans[0].size()),
                              static_cast<int32_t>(db_allBowlPlans[1].size())};
    const int32_t keptCounts[2] = {g_curBowlPlanCounts[0], g_curBowlPlanCounts[1]};
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(readSaveImage(patched(kSaveStep3Offset + 8 + 4 * k, plans[k] + 1), false));
        EXPECT_NE(std::string::npos, g_saveLoadError.find("(match selection: plan counts)")) << g_saveLoadError;
        ASSERT_TRUE(readSaveImage(patched(kSaveStep3Offset + 8 + 4 * k, plans[k]), false)) << g_saveLoadError;
        EXPECT_EQ(plans[k], g_curBowlPlanCounts[k]);
    }
    g_curBowlPlanCounts[0] = keptCounts[0];
    g_curBowlPlanCounts[1] = keptCounts[1];

    for (int32_t watched : {1, -1, 40}) {
        EXPECT_FALSE(readSaveImage(patched(kSaveStep3Offset, watched), false)) << watched;
        EXPECT_TRUE(db_players.empty());
    }

    // A ranked player is a player of the world, or -1.
    ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
    const int32_t players = static_cast<int32_t>(db_players.size());
    for (int format = 0; format < 3; ++format) {
        for (const int32_t player : {-2, -1, players - 1, players}) {
            const bool fits = player >= -1 && player < players;
            ASSERT_TRUE(readSaveImage(image, false)) << g_saveLoadError;
            CPlayerRanking entry;
            entry.mi_player = player;
            g_playerRankings.list(format).push_back(entry);
            const std::vector<uint8_t> ranked = buildSaveImage();
            EXPECT_EQ(fits, readSaveImage(ranked, false)) << format << " " << player;
            if (!fits) {
                EXPECT_NE(std::string::npos, g_saveLoadError.find("(player rankings: player)")) << g_saveLoadError;
            }
        }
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

// A message keeps at most five entries in the file (the reader would keep
// six); a news item is written whole and read back with its first six. Each
// item keeps its own entries: a cut list does not spill into the next.
TEST(SavedMessageTextTest, EntryListsAreCutAtTheirLimits)
{
    const auto entries = [](int32_t count, int32_t base) {
        std::vector<CNewsEntry> list;
        for (int32_t k = 0; k < count; ++k)
            list.push_back(CNewsEntry{k + 1, base + k});
        return list;
    };
    CCoach coach;
    for (const int32_t count : {8, 2, 3}) {
        CNewsItem item;
        item.mi_kind = 6005;
        item.mv_entries = entries(count, 100 * count);
        coach.mc_news.push_back(item);
    }
    CCoachMessage message;
    message.ms_body = "Body";
    message.mv_entries = entries(8, 900);
    coach.mc_messages.push_back(message);
    message.mv_entries = entries(3, 700);
    coach.mc_messages.push_back(message);

    ByteWriter out;
    coach.write(out);
    CCoach read;
    ByteReader in(out.bytes());
    ASSERT_TRUE(read.read(in));
    EXPECT_EQ(0u, in.remaining());
    ASSERT_EQ(3u, read.mc_news.size());
    const size_t newsKept[3] = {6, 2, 3};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::vector<CNewsEntry>& got = read.mc_news[i].mv_entries;
        ASSERT_EQ(newsKept[i], got.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(coach.mc_news[i].mv_entries[k].mi_kind, got[k].mi_kind) << k;
            EXPECT_EQ(coach.mc_news[i].mv_entries[k].mi_value, got[k].mi_value) << k;
        }
    }
    ASSERT_EQ(2u, read.mc_messages.size());
    ASSERT_EQ(5u, read.mc_messages[0].mv_entries.size());
    EXPECT_EQ(904, read.mc_messages[0].mv_entries[4].mi_value);
    ASSERT_EQ(3u, read.mc_messages[1].mv_entries.size());
    EXPECT_EQ(702, read.mc_messages[1].mv_entries[2].mi_value);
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
    // A whole magic field of another kind, and a known magic cut short.
    {
        ByteWriter other;
        other.chars("BBTCQ5", kSaveMagicSize);
        CCricket game;
        writeCricket(other, game);
        header = readSaveHeaderBytes(other.bytes().data(), other.size());
        EXPECT_EQ(-2, header.mi_status);
        EXPECT_EQ(0, header.mb_knownMagic);
        const std::vector<uint8_t> cut = {'B', 'B', 'T', 'C', 'Q', '6', 0};
        header = readSaveHeaderBytes(cut.data(), cut.size());
        EXPECT_EQ(-2, header.mi_status);
        EXPECT_EQ(0, header.mb_knownMagic);
    }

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

// The views image bounds each count by the bytes its smallest item takes:
// matches without a record, events without text and figure tracks, packed
// to the end of the image, still read back whole. A missing views file is
// no fault; one that is not a views file is.
TEST(MatchViewsTest, ImagesOfTheSmallestItemsReadBackWhole)
{
    constexpr uint64_t kIdentity = 0x0123456789ABCDEFull;
    std::vector<CMatch*> savedMatches;
    std::vector<CMatch*> savedArchive;
    savedMatches.swap(db_matches);
    savedArchive.swap(db_archivedMatches);
    for (int32_t id : {41, 42, 43}) {
        CMatch* m = new CMatch;
        m->mi_id = id;
        db_archivedMatches.push_back(m);
    }
    // Three finished matches without records: eight bytes each, to the end.
    const std::vector<uint8_t> bare = buildMatchViewsImage(kIdentity);
    EXPECT_TRUE(readMatchViewsImage(bare, kIdentity));

    // The last match's one record: 2000 events without text and no track,
    // then 600 tracks and no event; each list reaches the image's end but
    // for the record's own fields.
    CMatchViewRecord events;
    events.mvo_events.resize(2000);
    for (size_t k = 0; k < events.mvo_events.size(); ++k)
        events.mvo_events[k].mi_kind = static_cast<int32_t>(k);
    CMatchViewRecord tracks;
    tracks.mvo_tracks.resize(600);
    for (size_t k = 0; k < tracks.mvo_tracks.size(); ++k)
        tracks.mvo_tracks[k].mi_frame = static_cast<int32_t>(k);
    for (const CMatchViewRecord* record : {&events, &tracks}) {
        db_archivedMatches.back()->mvo_ballRecords.assign(1, *record);
        const std::vector<uint8_t> full = buildMatchViewsImage(kIdentity);
        db_archivedMatches.back()->mvo_ballRecords.clear();
        ASSERT_TRUE(readMatchViewsImage(full, kIdentity));
        ASSERT_EQ(1u, db_archivedMatches.back()->mvo_ballRecords.size());
        const CMatchViewRecord& back = db_archivedMatches.back()->mvo_ballRecords[0];
        ASSERT_EQ(record->mvo_events.size(), back.mvo_events.size());
        ASSERT_EQ(record->mvo_tracks.size(), back.mvo_tracks.size());
        if (!back.mvo_events.empty()) {
            EXPECT_EQ(1999, back.mvo_events.back().mi_kind);
        }
        if (!back.mvo_tracks.empty()) {
            EXPECT_EQ(599, back.mvo_tracks.back().mi_frame);
        }
    }
    const CMatchViewRecord& record = tracks;

    // The files beside a save.
    char folder[] = "/tmp/kestrove_views_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string save = std::string(folder) + "/Views.scc";
    EXPECT_TRUE(readMatchViews(save, kIdentity));
    {
        std::FILE* f = std::fopen(matchViewsPath(save).c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fputs("not a views file", f);
        std::fclose(f);
    }
    EXPECT_FALSE(readMatchViews(save, kIdentity));
    db_archivedMatches.back()->mvo_ballRecords.assign(1, record);
    EXPECT_TRUE(writeMatchViews(save, kIdentity));
    db_archivedMatches.back()->mvo_ballRecords.clear();
    EXPECT_TRUE(readMatchViews(save, kIdentity));
    EXPECT_EQ(1u, db_archivedMatches.back()->mvo_ballRecords.size());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);

    for (CMatch* m : db_archivedMatches)
        delete m;
    db_archivedMatches.clear();
    savedMatches.swap(db_matches);
    savedArchive.swap(db_archivedMatches);
}

// The worst views file within its bound, one record of as many events
// without text as the bound holds, costs about what a real match's views
// file does per byte read: each event holds its text at the length read,
// and each list takes at once the room its count asks for. The figures
// (KB of peak growth and bytes per byte) are the test's properties.
TEST_F(SaveGameTest, TheWorstViewsFileWithinTheBoundCostsAboutWhatARealOneDoesPerByte)
{
    buildCareer(true);
    ASSERT_EQ(1u, db_matches.size());
    CMatch& match = *db_matches[0];
    const std::vector<CMatchViewRecord> played = match.mvo_ballRecords;
    ASSERT_GT(played.size(), 20u);
    for (CMatch* finished : db_archivedMatches)
        finished->mvo_ballRecords.clear();
    constexpr uint64_t kIdentity = 7;

    // A real match's records, repeated to some megabytes, so that the peak
    // stands well clear of the pages the reader already holds.
    const size_t playedBytes = buildMatchViewsImage(kIdentity).size();
    while (match.mvo_ballRecords.size() * playedBytes < (size_t{8} << 20) * played.size())
        match.mvo_ballRecords.insert(match.mvo_ballRecords.end(), played.begin(), played.end());
    const std::vector<uint8_t> real = buildMatchViewsImage(kIdentity);

    // The worst: the one record's one event, without text, repeated until
    // the file stands at its bound. The event count follows the magic, the
    // identity, the table's count and the match's id and record count.
    CMatchViewRecord record;
    record.mvo_events.resize(1);
    match.mvo_ballRecords = {record};
    std::vector<uint8_t> worst = buildMatchViewsImage(kIdentity);
    constexpr size_t kEventsAt = 8 + 8 + 4 + 4 + 4;
    constexpr size_t kEventBytes = 59;
    ASSERT_EQ(1, readInt(worst, kEventsAt));
    const std::vector<uint8_t> event(worst.begin() + kEventsAt + 4, worst.begin() + kEventsAt + 4 + kEventBytes);
    const size_t events = 1 + (kMaxMatchViewsFileBytes - worst.size()) / kEventBytes;
    std::vector<uint8_t> repeated;
    repeated.reserve((events - 1) * kEventBytes);
    for (size_t k = 1; k < events; ++k)
        repeated.insert(repeated.end(), event.begin(), event.end());
    worst.insert(worst.begin() + kEventsAt + 4 + kEventBytes, repeated.begin(), repeated.end());
    std::vector<uint8_t>().swap(repeated);
    for (size_t i = 0; i < 4; ++i)
        worst[kEventsAt + i] = static_cast<uint8_t>(events >> (8 * i));
    ASSERT_LE(worst.size(), kMaxMatchViewsFileBytes);
    ASSERT_GT(worst.size() + kEventBytes, kMaxMatchViewsFileBytes);
    ASSERT_TRUE(readMatchViewsImage(worst, kIdentity));
    ASSERT_EQ(1u, match.mvo_ballRecords.size());
    ASSERT_EQ(events, match.mvo_ballRecords[0].mvo_events.size());

    // The memory each load of the file beside a save takes (the file's own
    // bytes read in, then its records), per byte of the file.
    char folder[] = "/tmp/kestrove_views_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const auto perByte = [&](const std::vector<uint8_t>& image, const char* name) {
        const std::string save = std::string(folder) + "/" + name + ".scc";
        EXPECT_TRUE(writeWholeFile(matchViewsPath(save), image));
        std::vector<CMatchViewRecord>().swap(match.mvo_ballRecords);
        const long growth = peakGrowthKb([&] { readMatchViews(save, kIdentity); });
        EXPECT_GE(growth, 0) << "the peak memory could not be measured";
        const double ratio = static_cast<double>(growth) * 1024.0 / static_cast<double>(image.size());
        RecordProperty(std::string(name) + "_file_kb", std::to_string(image.size() / 1024));
        RecordProperty(std::string(name) + "_peak_kb", std::to_string(growth));
        RecordProperty(std::string(name) + "_bytes_per_byte", std::to_string(ratio));
        return ratio;
    };
    const double realPerByte = perByte(real, "real");
    const double worstPerByte = perByte(worst, "worst");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    // A real file's figure moves with the freed memory the test process
    // already holds (1.6 to 2.8 under the sanitizers); the worst file's does
    // not, as its records are larger than any free block. So the worst is
    // held to a fixed bound, well under the 10.9 it cost when every event
    // kept a full-width text.
    EXPECT_GT(realPerByte, 1.0);
    EXPECT_LE(worstPerByte, 4.0) << "bytes of memory per byte of file: the worst " << worstPerByte
                                 << ", a real one " << realPerByte;
}

// A record count that the bytes left could hold only at a few bytes a
// record is refused before any record is made: a record takes hundreds of
// bytes in the file, and room is taken only for a count that fits.
TEST(MatchViewsTest, ACraftedRecordCountIsRefusedWithinASmallMemoryBudget)
{
    constexpr uint64_t kIdentity = 5;
    std::vector<CMatch*> savedMatches;
    std::vector<CMatch*> savedArchive;
    savedMatches.swap(db_matches);
    savedArchive.swap(db_archivedMatches);
    CMatch* match = new CMatch;
    match->mi_id = 41;
    db_archivedMatches.push_back(match);
    // The one match's record count, then 4 MB of zeros: as many records of
    // the least size as fit, and then 16 times as many.
    std::vector<uint8_t> image = buildMatchViewsImage(kIdentity);
    const size_t countAt = image.size() - 4;
    image.resize(image.size() + (size_t{4} << 20));
    CMatchViewRecord empty;
    match->mvo_ballRecords = {empty};
    const size_t recordBytes = buildMatchViewsImage(kIdentity).size() - countAt - 4;
    match->mvo_ballRecords.clear();
    const int32_t fitting = static_cast<int32_t>((size_t{4} << 20) / recordBytes);
    for (const int32_t records : {fitting * 16, fitting + 1, fitting}) {
        SCOPED_TRACE(records);
        for (size_t i = 0; i < 4; ++i)
            image[countAt + i] = static_cast<uint8_t>(static_cast<uint32_t>(records) >> (8 * i));
        // Records of the least size fill the bytes only when there are
        // exactly enough of them.
        image.resize(countAt + 4 + static_cast<size_t>(fitting) * recordBytes);
        const long growth = peakGrowthKb([&] { readMatchViewsImage(image, kIdentity); });
        ASSERT_GE(growth, 0) << "the peak memory could not be measured";
        const bool whole = records == fitting;
        EXPECT_EQ(whole, readMatchViewsImage(image, kIdentity));
        if (!whole) {
            EXPECT_LT(growth, 16 * 1024) << "KB while refusing " << records << " records";
            EXPECT_TRUE(match->mvo_ballRecords.empty());
        }
        match->mvo_ballRecords.clear();
    }
    delete match;
    db_archivedMatches.clear();
    savedMatches.swap(db_matches);
    savedArchive.swap(db_archivedMatches);
}

// A tour's start day and its itinerary's days, the days of the tour-events
// table, and a tournament's start day and round days are days the game
// counts within a season: a save holding one outside that range (a start
// day whose sum with an event's day overflows, the far end of the range
// and one past it on either side) is refused under the field's name, and
// the ends of the range load.
TEST_F(SaveGameTest, DaysOfToursAndTournamentsOutsideTheSeasonsRangeAreRefused)
{
    buildCareer();
    // The first tour plays a twenty-over international on its fourth day:
    // its start day is summed with that day as the tour is read.
    ASSERT_FALSE(db_tours.empty());
    CTourEvent match;
    match.mi_code = TOUR_EVENT_T20I;
    match.mi_day = 4;
    db_tours.front().mvo_itinerary.push_back(match);
    const std::vector<uint8_t> base = buildSaveImage();
    ASSERT_TRUE(readSaveImage(base, false)) << g_saveLoadError;
    // The first event of a kind a save keeps and reads with its own day.
    const auto keptEvent = [](std::vector<CTourEvent>& events) -> CTourEvent& {
        for (CTourEvent& event : events) {
            if (keepLoadedTourEvent(event) && event.mi_code != TOUR_EVENT_PARTY_NAMED)
                return event;
        }
        ADD_FAILURE() << "no event with a day of its own";
        return events.front();
    };
    const auto firstTour = []() -> CTour& {
        EXPECT_EQ(1, db_tours.front().mi_t20Count) << "the first tour's match is gone";
        return db_tours.front();
    };
    const auto firstGroup = []() -> CTournamentGroup& {
        for (CTournament& tournament : db_tournaments) {
            for (CTournamentGroup& group : tournament.mvo_firstStage) {
                if (!group.mvo_roundDates.empty())
                    return group;
            }
        }
        ADD_FAILURE() << "no tournament group with a round date";
        return db_tournaments.front().mvo_firstStage.front();
    };
    struct Field {
        const char* refusal;
        std::function<int32_t&()> day;
    };
    const Field fields[] = {
        {"(tours: start day)", [&]() -> int32_t& { return firstTour().mi_startDay; }},
        {"(tours: itinerary day)", [&]() -> int32_t& { return keptEvent(firstTour().mvo_itinerary).mi_day; }},
        {"(tour events: day)", [&]() -> int32_t& { return keptEvent(db_tourEvents).mi_day; }},
        {"(tournaments: start day)", []() -> int32_t& { return db_tournaments.front().mi_startDay; }},
        {"(tournaments: round day)", [&]() -> int32_t& { return firstGroup().mvo_roundDates.front().mi_day; }},
    };
    const int32_t values[] = {INT32_MAX, INT32_MIN, kLastSeasonDay + 1, -kLastSeasonDay - 1, kLastSeasonDay,
                              -kLastSeasonDay};
    for (const Field& field : fields) {
        for (const int32_t value : values) {
            SCOPED_TRACE(std::string(field.refusal) + " " + std::to_string(value));
            ASSERT_TRUE(readSaveImage(base, false)) << g_saveLoadError;
            ASSERT_FALSE(db_tours.empty() || db_tourEvents.empty() || db_tournaments.empty());
            field.day() = value;
            const std::vector<uint8_t> image = buildSaveImage();
            const bool inRange = value >= -kLastSeasonDay && value <= kLastSeasonDay;
            EXPECT_EQ(inRange, readSaveImage(image, false)) << g_saveLoadError;
            if (inRange)
                EXPECT_EQ(value, field.day());
            else
                EXPECT_NE(std::string::npos, g_saveLoadError.find(field.refusal)) << g_saveLoadError;
        }
    }
}

// A player's birth date feeds his age as a difference of years: a save
// whose player was born outside the dates the game knows is refused under
// "(players: birth date)", one on their edges is read as it was. The last
// player is changed, so that the players before him read well.
TEST_F(SaveGameTest, APlayersBirthDateOutsideTheKnownDatesIsRefused)
{
    buildCareer();
    ASSERT_FALSE(db_players.empty());
    const std::vector<uint8_t> base = buildSaveImage();
    struct Case {
        int32_t CPlayer::*field;
        int32_t value;
        bool known;
    };
    const Case cases[] = {
        {&CPlayer::mi_birthYear, INT32_MIN, false},       {&CPlayer::mi_birthYear, INT32_MAX, false},
        {&CPlayer::mi_birthYear, kFirstBirthYear - 1, false}, {&CPlayer::mi_birthYear, kLastBirthYear + 1, false},
        {&CPlayer::mi_birthYear, kFirstBirthYear, true},  {&CPlayer::mi_birthYear, kLastBirthYear, true},
        {&CPlayer::mi_birthMonth, 0, false},               {&CPlayer::mi_birthMonth, 13, false},
        {&CPlayer::mi_birthMonth, 12, true},               {&CPlayer::mi_birthDay, 0, false},
        {&CPlayer::mi_birthDay, 32, false},                {&CPlayer::mi_birthDay, 31, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        ASSERT_TRUE(readSaveImage(base, false)) << g_saveLoadError;
        db_players.back().*c.field = c.value;
        const std::vector<uint8_t> image = buildSaveImage();
        EXPECT_EQ(c.known, readSaveImage(image, false)) << g_saveLoadError;
        if (c.known) {
            EXPECT_EQ(c.value, db_players.back().*c.field);
        } else {
            EXPECT_NE(std::string::npos, g_saveLoadError.find("(players: birth date)")) << g_saveLoadError;
        }
    }
}

// The selected message is one of the user coach's messages, or -1: any
// other value fails the load under its own name.
TEST_F(SaveGameTest, TheSelectedMessageIsOneOfTheCoachsMessages)
{
    buildCareer();
    ASSERT_FALSE(db_coaches.empty());
    if (db_coaches[0].mc_messages.empty()) {
        CCoachMessage message;
        message.ms_body = "A message";
        db_coaches[0].mc_messages.push_back(message);
    }
    const int32_t messages = static_cast<int32_t>(db_coaches[0].mc_messages.size());
    const int32_t kept = g_selectedMessage;
    for (const int32_t selected : {-2, -1, 0, messages - 1, messages, messages + 5}) {
        SCOPED_TRACE(selected);
        g_selectedMessage = selected;
        const std::vector<uint8_t> image = buildSaveImage();
        const bool fits = selected >= -1 && selected < messages;
        EXPECT_EQ(fits, readSaveImage(image, false)) << g_saveLoadError;
        if (fits) {
            EXPECT_EQ(selected, g_selectedMessage);
        } else {
            EXPECT_NE(std::string::npos, g_saveLoadError.find("(message selection: selected message)"))
                << g_saveLoadError;
        }
        // A failed load leaves an empty game: set the career up again.
        if (!fits) {
            buildCareer();
            if (db_coaches[0].mc_messages.empty()) {
                CCoachMessage message;
                message.ms_body = "A message";
                db_coaches[0].mc_messages.push_back(message);
            }
        }
    }
    g_selectedMessage = kept;
}

// A file of another kind read after a career was loaded: refused at its
// magic, with nothing of the earlier load's reading left to search.
TEST_F(SaveGameTest, AForeignFileAfterALoadIsRefusedAtItsMagic)
{
    buildCareer();
    ASSERT_TRUE(writeSaveGame("Loaded.scc"));
    ASSERT_TRUE(readSaveGame("Loaded.scc", false)) << g_saveLoadError;
    for (const char* head : {"BBTCQ7", "BBZXQ6", "Not a save at all, only text"}) {
        SCOPED_TRACE(head);
        {
            std::FILE* f = std::fopen((g_saveFolder + "/Foreign.scc").c_str(), "wb");
            ASSERT_NE(nullptr, f);
            std::fwrite(head, 1, std::strlen(head) + 1, f);
            std::fclose(f);
        }
        EXPECT_FALSE(readSaveGame("Foreign.scc", false));
        EXPECT_EQ("Incompatible with this version", g_saveLoadError);
    }
}

// The tables stored as record images: one more record makes the save
// longer by exactly the record's image.
TEST_F(SaveGameTest, EachStoredRecordImageHasItsSize)
{
    buildCareer();
    // A record in each table to copy.
    auto ensureOne = [](auto& table) {
        if (table.empty())
            table.emplace_back();
    };
    ensureOne(db_fixtures);
    ensureOne(db_grounds);
    ensureOne(db_transfers);
    ensureOne(db_seasons);
    ensureOne(db_injuries);
    ensureOne(db_compoEvents);
    ensureOne(db_contractOffers);
    ensureOne(db_fieldingPositions);
    ensureOne(db_fieldSetupsMultiDay);
    ensureOne(db_series);
    const size_t before = buildSaveImage().size();
    auto grown = [&](auto& table, size_t size, const char* name) {
        SCOPED_TRACE(name);
        table.push_back(table.back());
        EXPECT_EQ(before + size, buildSaveImage().size());
        table.pop_back();
        EXPECT_EQ(before, buildSaveImage().size());
    };
    grown(db_fixtures, 84, "fixtures");
    grown(db_grounds, 320, "grounds");
    grown(db_transfers, 100, "signings");
    grown(db_seasons, 16, "seasons");
    grown(db_injuries, 40, "injury kinds");
    grown(db_compoEvents, 36, "competition events");
    grown(db_contractOffers, 60, "contract offers");
    grown(db_fieldingPositions, 60, "fielding positions");
    grown(db_fieldSetupsMultiDay, 360, "multi-day field setups");
    grown(db_series, 144, "series");
}

// A save cut short within its first lists: refused, the search for a count
// one off ending at the first list.
TEST_F(SaveGameTest, ASaveCutShortInItsFirstListsIsRefused)
{
    buildCareer();
    ASSERT_TRUE(writeSaveGame("Whole.scc"));
    std::vector<uint8_t> whole;
    ASSERT_TRUE(readWholeFile(g_saveFolder + "/Whole.scc", whole));
    for (const size_t length : {kSaveStep4Offset + 2, kSaveStep4Offset + 40, kSaveStep4Offset + 400}) {
        SCOPED_TRACE(length);
        ASSERT_LT(length, whole.size());
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_TRUE(writeWholeFile(g_saveFolder + "/Cut.scc", cut));
        EXPECT_FALSE(readSaveGame("Cut.scc", false));
        EXPECT_FALSE(g_saveLoadError.empty());
        buildCareer();
    }
}
