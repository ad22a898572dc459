/*
 * Keeps the past-season statistics in two files beside the player table. updatePlayerHistories
 * reads the data file, prunes it and appends this season's blocks. Write_PlayerHistoriesFromSave
 * rebuilds the history from a save. Both end in writeHistoryFiles, which writes the records
 * grouped by ascending player id along with an index from each id to his first record.
 * Read_PlayerHistory seeks that index entry and then reads consecutive data records until the id
 * changes, so every writer must keep records grouped by ascending id. The CHistoryRecord methods
 * add one match to a record.
 */
#include "people/history_files.h"

#include <algorithm>
#include <cstdio>
#include <sys/types.h>

#include "data/byte_io.h"
#include "data/tables.h"
#include "platform/log.h"

// Both paths are built from this on every call, so a change takes effect at the next read or
// write.
std::string g_playerHistoryFolder = ".";

namespace {

const char* const kDataFileName = "playerhistories_data.hist";
const char* const kIndexFileName = "playerhistories_index.hist";

std::string historyPath(const char* name)
{
    return g_playerHistoryFolder + "/" + name;
}

// Both bounds are checked because the player count and the table size can differ, and callers
// index db_players only after this passes.
bool isKnownPlayer(int32_t player)
{
    return player >= 0 && player < g_playerCount && static_cast<size_t>(player) < db_players.size();
}

// Keeps the records whose player exists; the others are logged and dropped
// (an unknown id could neither be looked up nor bound the index).
void dropUnknownPlayers(std::vector<CHistoryRecord>& records)
{
    auto unknown = [](const CHistoryRecord& r) {
        if (isKnownPlayer(r.mi_player))
            return false;
        logMessage("Player history: record of unknown player %d dropped", r.mi_player);
        return true;
    };
    records.erase(std::remove_if(records.begin(), records.end(), unknown), records.end());
}

void sortByPlayer(std::vector<CHistoryRecord>& records)
{
    // The sort is stable, so one player's records keep their incoming order: seasons read from the
    // file stay ahead of blocks appended this season.
    std::stable_sort(records.begin(), records.end(),
                     [](const CHistoryRecord& a, const CHistoryRecord& b) { return a.mi_player < b.mi_player; });
}

// Writes both files from records sorted by player, every player known. An
// empty list gives the season-end form (count 0, empty index) or, with
// newGameForm, an empty data file and an index holding -1.
bool writeHistoryFiles(const std::vector<CHistoryRecord>& records, bool newGameForm)
{
    ByteWriter data;
    ByteWriter index;
    if (records.empty() && newGameForm) {
        index.i32(-1);
    } else {
        data.i32(static_cast<int32_t>(records.size()));
        for (const CHistoryRecord& r : records)
            writeHistoryRecord(data, r);
        if (!records.empty()) {
            const int32_t highest = records.back().mi_player;
            size_t position = 0;
            // Every id up to the highest gets an entry, so a lookup can seek straight to id*8.
            // Example: records of players 0, 0 and 2 give the entries (0,0), (1,-1) and (2,2).
            for (int32_t k = 0; k <= highest; ++k) {
                while (position < records.size() && records[position].mi_player < k)
                    ++position;
                index.i32(k);
                const bool has = position < records.size() && records[position].mi_player == k;
                index.i32(has ? static_cast<int32_t>(position) : -1);
            }
        }
    }
    // The index file is written even when the data file fails, so one file may be new while the
    // other is stale.
    bool ok = true;
    if (!writeWholeFile(getPlayerHistoryDataPath(), data.bytes())) {
        logMessage("Player history: cannot write %s", getPlayerHistoryDataPath().c_str());
        ok = false;
    }
    if (!writeWholeFile(getPlayerHistoryIndexPath(), index.bytes())) {
        logMessage("Player history: cannot write %s", getPlayerHistoryIndexPath().c_str());
        ok = false;
    }
    return ok;
}

// Reads one int32 at a byte offset; false when the whole value is not there.
bool readInt32At(FILE* f, int64_t offset, int32_t& value)
{
    // Seeking past the end of a file succeeds, so a short file is caught by the read count
    // instead.
    if (offset < 0 || fseeko(f, static_cast<off_t>(offset), SEEK_SET) != 0)
        return false;
    uint8_t bytes[4];
    if (fread(bytes, 1, 4, f) != 4)
        return false;
    ByteReader in(bytes, 4);
    value = in.i32();
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Adding a match to a statistics record

void CHistoryRecord::addInnings(int32_t dismissal, int32_t runs, int32_t balls, int32_t fours, int32_t sixes)
{
    // Dismissal codes: 0 did not bat, -1 not out, 1..11 out.
    if (dismissal != 0)
        ++mi_innings;
    // A did-not-bat entry (dismissal 0) still adds its runs and balls; only the innings count
    // skips it.
    if (dismissal == -1)
        ++mi_notOuts;
    mi_runs += runs;
    mi_ballsFaced += balls;
    mi_fours += fours;
    mi_sixes += sixes;
    if (runs >= 50 && runs <= 99)
        ++mi_fifties;
    if (runs >= 100)
        ++mi_hundreds;
    // Only a strictly higher score replaces the best, so a later equal score keeps the earlier
    // not-out flag.
    if (runs > mi_highScore) {
        mi_highScore = runs;
        mb_highScoreNotOut = dismissal == -1 ? 1 : 0;
    }
}

void CHistoryRecord::addBowling(int32_t balls, int32_t wickets, int32_t maidens, int32_t runs, int32_t catches,
                                int32_t stumpings, int32_t firstWickets, int32_t firstRuns, bool combine)
{
    mi_ballsBowled += balls;
    mi_maidens += maidens;
    mi_wickets += wickets;
    mi_runsConceded += runs;
    // More wickets win; with equal wickets, fewer runs win. For example, 3 for 20 replaces 3 for
    // 35.
    if (wickets > mi_bestWickets || (wickets == mi_bestWickets && runs < mi_bestRuns)) {
        mi_bestWickets = wickets;
        mi_bestRuns = runs;
    }
    // A five-wicket innings also counts as a four-wicket haul.
    if (wickets >= 4)
        ++mi_fourWickets;
    if (wickets >= 5)
        ++mi_fiveWickets;
    if (wickets >= 10)
        ++mi_tenWicketMatches;
    if (combine) {
        const int32_t matchWickets = wickets + firstWickets;
        const int32_t matchRuns = runs + firstRuns;
        if (matchWickets > mi_bestMatchWickets ||
            (matchWickets == mi_bestMatchWickets && matchRuns < mi_bestMatchRuns)) {
            mi_bestMatchWickets = matchWickets;
            mi_bestMatchRuns = matchRuns;
        }
        // firstWickets and firstRuns belong to the match's other innings. The match total counts
        // only when neither innings alone reached ten, because such an innings was counted on its
        // own. Example: 6 and 4 wickets count once here.
        if (matchWickets >= 10 && wickets < 10 && firstWickets < 10)
            ++mi_tenWicketMatches;
    }
    mi_catches += catches;
    mi_stumpings += stumpings;
}

// ---------------------------------------------------------------------------
// The files

std::string getPlayerHistoryDataPath()
{
    return historyPath(kDataFileName);
}

std::string getPlayerHistoryIndexPath()
{
    return historyPath(kIndexFileName);
}

bool updatePlayerHistories()
{
    std::vector<CHistoryRecord> records;
    std::vector<uint8_t> bytes;
    if (readWholeFile(getPlayerHistoryDataPath(), bytes)) {
        ByteReader in(bytes);
        int32_t count = in.i32();
        if (!in.ok() || count < 0)
            count = 0;
        // The count is bounded by the records the file holds.
        const int64_t whole = static_cast<int64_t>(in.remaining() / kHistoryRecordImageSize);
        // Example: a count of 10 over bytes holding three whole records and part of a fourth reads
        // three records.
        if (count > whole) {
            logMessage("Player history: %d records announced, %lld in the file", count,
                       static_cast<long long>(whole));
            count = static_cast<int32_t>(whole);
        }
        records.resize(static_cast<size_t>(count));
        for (CHistoryRecord& r : records)
            readHistoryRecord(in, r);
    }

    // This must run before the next filter, which indexes db_players by each record's id.
    dropUnknownPlayers(records);
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const CHistoryRecord& r) {
                                     const CPlayer& p = db_players[static_cast<size_t>(r.mi_player)];
                                     return p.mb_retired || p.mb_excluded;
                                 }),
                  records.end());

    // First-class, List A, Test, one-day international, twenty-over,
    // twenty-over international.
    static const int kSeasonBlocks[6] = {6, 7, 9, 10, 8, 11};
    // Only slots below both the table size and g_playerCount are visited; a negative count visits
    // none.
    const size_t players = std::min(db_players.size(), static_cast<size_t>(std::max(g_playerCount, 0)));
    std::vector<CHistoryRecord> appended;
    for (size_t i = 0; i < players; ++i) {
        const CPlayer& p = db_players[i];
        if (p.mb_retired || p.mb_excluded)
            continue;
        for (int block : kSeasonBlocks) {
            if (p.mc_stats[block].mi_matches > 0)
                appended.push_back(p.mc_stats[block]);
        }
    }
    // A block is filed under the player id it carries.
    dropUnknownPlayers(appended);
    records.insert(records.end(), appended.begin(), appended.end());

    sortByPlayer(records);
    // With false, an empty result is written in the season-end form: count 0 and an empty index.
    return writeHistoryFiles(records, false);
}

bool Write_PlayerHistoriesFromSave(const std::vector<CHistoryRecord>& records)
{
    std::vector<CHistoryRecord> sorted = records;
    dropUnknownPlayers(sorted);
    sortByPlayer(sorted);
    return writeHistoryFiles(sorted, true);
}

std::vector<CHistoryRecord> Read_PlayerHistory(int32_t player)
{
    std::vector<CHistoryRecord> result;
    if (player < 0)
        return result;

    FILE* index = fopen(getPlayerHistoryIndexPath().c_str(), "rb");
    if (!index)
        return result;
    int32_t head = 0;
    int32_t first = -1;
    const bool found = readInt32At(index, 0, head) && head >= 0 &&
                       readInt32At(index, static_cast<int64_t>(player) * 8 + 4, first);
    fclose(index);
    if (!found || first < 0)
        return result;

    FILE* data = fopen(getPlayerHistoryDataPath().c_str(), "rb");
    if (!data)
        return result;
    // An entry that points beyond the data finds nothing.
    const int64_t start = 4 + static_cast<int64_t>(first) * static_cast<int64_t>(kHistoryRecordImageSize);
    if (fseeko(data, static_cast<off_t>(start), SEEK_SET) == 0) {
        uint8_t bytes[kHistoryRecordImageSize];
        while (fread(bytes, 1, sizeof bytes, data) == sizeof bytes) {
            ByteReader in(bytes, sizeof bytes);
            CHistoryRecord r;
            readHistoryRecord(in, r);
            if (r.mi_player != player)
                break;
            result.push_back(r);
        }
    }
    fclose(data);
    return result;
}
