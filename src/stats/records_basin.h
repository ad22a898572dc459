#pragma once
// Records stores: fifteen fixed tables of the best (or worst) performances of
// one kind of match. Nine stores are global (one per kind of match); every
// club and every international side holds six more. Stores are filled from
// the records files, saved whole in the save file and frozen into plain text
// at each season end.

#include <cstddef>
#include <cstdint>
#include <memory>

class ByteWriter;
class ByteReader;
struct CMatch;

// The match an entry was made in. With a live match id the three texts are
// derived from the match on demand and written back here; with -1 (empty,
// read from a file or frozen) the stored texts stand.
struct CMatchReference {
    int32_t mi_id = -1;
    char ms_match[60] = "-";  // "%s vs %s"
    char ms_ground[40] = "-";
    char ms_season[16] = "-";

    void reset();
    void write(ByteWriter& out) const;
    void read(ByteReader& in);
};

// Highest partnership for one wicket.
struct CPartnershipRecordEntry {
    char ms_name1[20] = "-";
    int32_t mi_player1 = -1;
    char ms_name2[20] = "-";
    int32_t mi_player2 = -1;
    int32_t mi_runs = -1;
    uint8_t mb_ended = 1;  // 0 while the partnership was unbroken
    CMatchReference mo_match;

    void reset();
    void write(ByteWriter& out) const;
    void read(ByteReader& in);
};

// A batting or bowling performance of one player.
struct CPlayerRecordEntry {
    char ms_name[20] = "-";
    int32_t mi_player = -1;
    CMatchReference mo_match;
    int32_t mi_value = -1;
    int32_t mi_value2 = 0;

    void reset();
    void write(ByteWriter& out) const;
    void read(ByteReader& in);
};

// A team total, a result or a match aggregate.
struct CTeamRecordEntry {
    CMatchReference mo_match;
    char ms_name[40] = "-";
    int32_t mi_side = -1;  // 1000 and above a club, below 1000 a country
    int32_t mi_value = -1;
    int32_t mi_value2 = 0;
    uint8_t mb_flag = 0;  // set only by the records file (highest totals)

    void reset();
    void write(ByteWriter& out) const;
    void read(ByteReader& in);
};

// Byte sizes of the images in save files.
constexpr size_t kMatchReferenceBytes = 120;
constexpr size_t kPartnershipRecordBytes = 176;
constexpr size_t kPlayerRecordBytes = 152;
constexpr size_t kTeamRecordBytes = 176;
constexpr size_t kRecordsBasinBytes = 29768;

// Table ids.
enum {
    kRecPartnerships = 100,
    kRecHighestScores = 101,
    kRecFastestFifties = 102,
    kRecFastestHundreds = 103,
    kRecHighestTotals = 104,
    kRecFourthInningsWins = 105,
    kRecLowestTotals = 106,
    kRecLowestAggregates = 107,
    kRecHighestAggregates = 108,
    kRecBestInningsBowling = 110,
    kRecBestMatchBowling = 111,
    kRecInningsWins = 120,
    kRecRunsWins = 121,
    kRecNarrowestWins = 122,
    kRecClosestDraws = 123,
};

// Constructed empty (every entry as its reset leaves it).
struct CRecordsBasin {
    // 1 first-class, 2 Test, 3 List A, 4 one-day international, 7 domestic
    // twenty-over, 8 twenty-over international, 9 to 11 custom series.
    int32_t mi_kind = 0;
    int32_t mi_noticesOff = 0;  // 1: improvements raise no notice
    CPartnershipRecordEntry mo_partnerships[10];  // 100, row k = wicket k + 1
    CPlayerRecordEntry mo_highestScores[20];      // 101: runs; 1 not out
    CPlayerRecordEntry mo_fastestFifties[10];     // 102: balls
    CPlayerRecordEntry mo_fastestHundreds[10];    // 103: balls
    CTeamRecordEntry mo_highestTotals[10];        // 104: runs; wickets
    CTeamRecordEntry mo_inningsWins[10];          // 120: margin; winner
    CTeamRecordEntry mo_runsWins[10];             // 121: margin; winner
    CTeamRecordEntry mo_narrowestWins[10];        // 122: margin; winner
    CTeamRecordEntry mo_highestAggregates[10];    // 108: runs; wickets
    CTeamRecordEntry mo_lowestAggregates[10];     // 107: runs; wickets
    CTeamRecordEntry mo_closestDraws[10];         // 123: runs short; side
    CTeamRecordEntry mo_fourthInningsWins[10];    // 105: runs; wickets
    CTeamRecordEntry mo_lowestTotals[10];         // 106: runs; wickets
    CPlayerRecordEntry mo_bestInningsBowling[20]; // 110: wickets; runs
    CPlayerRecordEntry mo_bestMatchBowling[20];   // 111: wickets; runs

    // Empties every table; the kind and the notices-off flag stay.
    void reset();

    // Reads a records file from the database folder the loader has selected
    // (edits folder or installed folder). False, after the error line, when
    // the file does not open; the store is then unchanged.
    bool readCsv(const char* fileName);
    // Reads a records file at a full path; folderWord names the folder in
    // the log lines ("MIRROR" or "BASE").
    bool readCsvFile(const char* path, const char* folderWord);

    // Season end: turns every live entry into stored text (player and side
    // names, match, ground and season texts) and drops its ids.
    void storeNamesAsText();

    // Enters a finished match (stats/match_records.cpp): what beats an entry
    // goes in at its rank and raises a record notice. With a side id only
    // that side's innings, bowling and wins count; -1 counts every side.
    void updateFromMatch(const CMatch& match, int32_t side);

    // The save-file image: kind, notices off, then the tables in store
    // order, kRecordsBasinBytes in all. A load whose image is cut short
    // (the reader fails) leaves the store as it was.
    void save(ByteWriter& out) const;
    void load(ByteReader& in);

    // A table by id, with its row count; null for an id of another layout.
    CPlayerRecordEntry* playerTable(int tableId, int* rows);
    CTeamRecordEntry* teamTable(int tableId, int* rows);
    const CPlayerRecordEntry* playerTable(int tableId, int* rows) const;
    const CTeamRecordEntry* teamTable(int tableId, int* rows) const;
};

// The stores every club and international side holds: 0..2 all-time,
// 3..5 the current season, each by format.
constexpr int kSideRecordStores = 6;

// A side's records stores. Most sides of a world never enter a record, and
// six stores are large, so they are made on first use: until then every
// store reads as constructed empty (kind 0) with the notices-off flag set
// here, and the save image of an unused side is that of six empty stores.
class CSideRecords {
public:
    CSideRecords() = default;
    CSideRecords(const CSideRecords& other);
    CSideRecords& operator=(const CSideRecords& other);
    CSideRecords(CSideRecords&& other) noexcept = default;
    CSideRecords& operator=(CSideRecords&& other) noexcept = default;
    ~CSideRecords() = default;

    // Any access to a store makes the six.
    CRecordsBasin& operator[](size_t k) { return stores()[k]; }
    const CRecordsBasin& operator[](size_t k) const { return stores()[k]; }
    CRecordsBasin* begin() { return stores(); }
    CRecordsBasin* end() { return stores() + kSideRecordStores; }
    const CRecordsBasin* begin() const { return stores(); }
    const CRecordsBasin* end() const { return stores() + kSideRecordStores; }

    // True once the stores have been made.
    bool inUse() const { return mp_stores != nullptr; }
    // Empties every store (kinds and notices-off flags stay); unused stores
    // stay unmade.
    void reset();
    // Sets the notices-off flag of all six stores.
    void setNoticesOff(int32_t off);

    // The six save images in store order, kSideRecordStores *
    // kRecordsBasinBytes in all.
    void save(ByteWriter& out) const;
    void load(ByteReader& in);

private:
    CRecordsBasin* stores() const;

    mutable std::unique_ptr<CRecordsBasin[]> mp_stores;
    int32_t mi_noticesOff = 0; // of every store while they are unmade
};

// The stores as a field of a side's field list, in either direction.
inline void recordsField(ByteWriter& out, const CSideRecords& stores)
{
    stores.save(out);
}
inline void recordsField(ByteReader& in, CSideRecords& stores)
{
    stores.load(in);
}

// Entry texts: each derives the text from the live ids, writes it into the
// entry's own field and returns that field.
const char* recordEntryMatchText(CMatchReference& ref);
const char* recordEntryGroundText(CMatchReference& ref);
const char* recordEntryDateText(CMatchReference& ref);
const char* recordEntryPlayerName(char (&name)[20], int32_t player);
const char* recordEntryTeamName(CTeamRecordEntry& entry);
