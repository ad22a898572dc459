/*
 * Holds a records store: a partnership table, player tables and team tables, each a fixed array of
 * entries. It writes and reads them as a binary save image, and fills them from a comma-separated
 * records file. One field template per entry type serves both the writer and the reader, so the
 * two sides always agree on the layout. An entry either points at live data through match, player
 * and side ids, or holds plain text once storeNamesAsText has written the names and cleared those
 * ids to -1. CSideRecords owns kSideRecordStores stores, allocated only when first needed, and
 * passes its notices flag on to each of them.
 */
#include "stats/records_basin.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"

namespace {

template <size_t N>
void setText(char (&field)[N], const char* text)
{
    // snprintf stops at N-1 characters and always ends the text, so long text is cut and null
    // gives an empty field.
    snprintf(field, N, "%s", text ? text : "");
}

template <size_t N>
void setText(char (&field)[N], const std::string& text)
{
    setText(field, text.c_str());
}

// Names and padding have no field() of their own: the writer and the reader
// each keep their own call.

template <class Io, class M> void matchReferenceFields(Io& io, M& m)
{
    // Saving and loading both go through this one sequence of calls. Changing the order or adding
    // a call changes the save-file layout on both sides at once.
    io.field(m.mi_id);
    io.text(m.ms_match);
    io.text(m.ms_ground);
    io.text(m.ms_season);
}

template <class Io, class E> void partnershipEntryFields(Io& io, E& e)
{
    io.text(e.ms_name1);
    io.field(e.mi_player1);
    io.text(e.ms_name2);
    io.field(e.mi_player2);
    io.field(e.mi_runs);
    io.field(e.mb_ended);
    // Three pad bytes follow the ended flag in the image, before the match reference.
    io.pad(3);
    matchReferenceFields(io, e.mo_match);
}

template <class Io, class E> void playerEntryFields(Io& io, E& e)
{
    io.text(e.ms_name);
    io.field(e.mi_player);
    matchReferenceFields(io, e.mo_match);
    io.field(e.mi_value);
    io.field(e.mi_value2);
}

template <class Io, class E> void teamEntryFields(Io& io, E& e)
{
    matchReferenceFields(io, e.mo_match);
    io.text(e.ms_name);
    io.field(e.mi_side);
    io.field(e.mi_value);
    io.field(e.mi_value2);
    io.field(e.mb_flag);
    io.pad(3);
}

} // namespace

// ---------------------------------------------------------------------------
// Entries

void CMatchReference::reset()
{
    // An id of -1 marks a reference with no live match. The text functions and freezeMatch then
    // use the stored texts, here "-".
    mi_id = -1;
    setText(ms_match, "-");
    setText(ms_ground, "-");
    setText(ms_season, "-");
}

void CMatchReference::write(ByteWriter& out) const
{
    matchReferenceFields(out, *this);
}

void CMatchReference::read(ByteReader& in)
{
    matchReferenceFields(in, *this);
}

void CPartnershipRecordEntry::reset()
{
    setText(ms_name1, "-");
    mi_player1 = -1;
    setText(ms_name2, "-");
    mi_player2 = -1;
    mi_runs = -1;
    mb_ended = 1;
    mo_match.reset();
}

void CPartnershipRecordEntry::write(ByteWriter& out) const
{
    partnershipEntryFields(out, *this);
}

void CPartnershipRecordEntry::read(ByteReader& in)
{
    partnershipEntryFields(in, *this);
}

void CPlayerRecordEntry::reset()
{
    setText(ms_name, "-");
    mi_player = -1;
    mo_match.reset();
    mi_value = -1;
    mi_value2 = 0;
}

void CPlayerRecordEntry::write(ByteWriter& out) const
{
    playerEntryFields(out, *this);
}

void CPlayerRecordEntry::read(ByteReader& in)
{
    playerEntryFields(in, *this);
}

void CTeamRecordEntry::reset()
{
    mo_match.reset();
    setText(ms_name, "-");
    mi_side = -1;
    mi_value = -1;
    mi_value2 = 0;
    mb_flag = 0;
}

void CTeamRecordEntry::write(ByteWriter& out) const
{
    teamEntryFields(out, *this);
}

void CTeamRecordEntry::read(ByteReader& in)
{
    teamEntryFields(in, *this);
}

// ---------------------------------------------------------------------------
// Tables

CPlayerRecordEntry* CRecordsBasin::playerTable(int tableId, int* rows)
{
    // Scores and both bowling tables hold 20 rows and the fastest fifties and hundreds hold 10.
    // Any other id, partnerships included, gives null and 0 rows.
    CPlayerRecordEntry* table = nullptr;
    int count = 0;
    switch (tableId) {
    case kRecHighestScores: table = mo_highestScores; count = 20; break;
    case kRecFastestFifties: table = mo_fastestFifties; count = 10; break;
    case kRecFastestHundreds: table = mo_fastestHundreds; count = 10; break;
    case kRecBestInningsBowling: table = mo_bestInningsBowling; count = 20; break;
    case kRecBestMatchBowling: table = mo_bestMatchBowling; count = 20; break;
    default: break;
    }
    if (rows)
        *rows = count;
    return table;
}

CTeamRecordEntry* CRecordsBasin::teamTable(int tableId, int* rows)
{
    CTeamRecordEntry* table = nullptr;
    switch (tableId) {
    case kRecHighestTotals: table = mo_highestTotals; break;
    case kRecFourthInningsWins: table = mo_fourthInningsWins; break;
    case kRecLowestTotals: table = mo_lowestTotals; break;
    case kRecLowestAggregates: table = mo_lowestAggregates; break;
    case kRecHighestAggregates: table = mo_highestAggregates; break;
    case kRecInningsWins: table = mo_inningsWins; break;
    case kRecRunsWins: table = mo_runsWins; break;
    case kRecNarrowestWins: table = mo_narrowestWins; break;
    case kRecClosestDraws: table = mo_closestDraws; break;
    default: break;
    }
    // Every team table holds 10 rows, and an unknown id gives 0.
    if (rows)
        *rows = table ? 10 : 0;
    return table;
}

const CPlayerRecordEntry* CRecordsBasin::playerTable(int tableId, int* rows) const
{
    // The const overloads reuse the non-const lookup. Only pointers to the tables are returned,
    // and nothing in the store is changed.
    return const_cast<CRecordsBasin*>(this)->playerTable(tableId, rows);
}

const CTeamRecordEntry* CRecordsBasin::teamTable(int tableId, int* rows) const
{
    return const_cast<CRecordsBasin*>(this)->teamTable(tableId, rows);
}

namespace {

// The player and team tables in store order (after the partnerships).
const int kPlayerTablesBeforeTeams[] = {kRecHighestScores, kRecFastestFifties, kRecFastestHundreds};
// save and load both walk the tables in this order, partnerships first, then these three lists in
// turn. Reordering them changes the save-file layout.
const int kTeamTables[] = {kRecHighestTotals, kRecInningsWins, kRecRunsWins,
                           kRecNarrowestWins, kRecHighestAggregates, kRecLowestAggregates,
                           kRecClosestDraws, kRecFourthInningsWins, kRecLowestTotals};
const int kPlayerTablesAfterTeams[] = {kRecBestInningsBowling, kRecBestMatchBowling};

// Both player lists are visited, which covers all five player tables. Partnerships are not
// visited; callers loop over mo_partnerships themselves.
template <typename F>
void forEachPlayerEntry(CRecordsBasin& store, F f)
{
    for (int id : kPlayerTablesBeforeTeams) {
        int rows = 0;
        CPlayerRecordEntry* t = store.playerTable(id, &rows);
        for (int i = 0; i < rows; ++i)
            f(t[i]);
    }
    for (int id : kPlayerTablesAfterTeams) {
        int rows = 0;
        CPlayerRecordEntry* t = store.playerTable(id, &rows);
        for (int i = 0; i < rows; ++i)
            f(t[i]);
    }
}

template <typename F>
void forEachTeamEntry(CRecordsBasin& store, F f)
{
    for (int id : kTeamTables) {
        int rows = 0;
        CTeamRecordEntry* t = store.teamTable(id, &rows);
        for (int i = 0; i < rows; ++i)
            f(t[i]);
    }
}

} // namespace

void CRecordsBasin::reset()
{
    for (CPartnershipRecordEntry& e : mo_partnerships)
        e.reset();
    forEachPlayerEntry(*this, [](CPlayerRecordEntry& e) { e.reset(); });
    forEachTeamEntry(*this, [](CTeamRecordEntry& e) { e.reset(); });
}

// ---------------------------------------------------------------------------
// Save-file image

void CRecordsBasin::save(ByteWriter& out) const
{
    // The image starts with the two flags, then the partnerships, then the tables in the order of
    // the lists above.
    out.i32(mi_kind);
    out.i32(mi_noticesOff);
    for (const CPartnershipRecordEntry& e : mo_partnerships)
        e.write(out);
    for (int id : kPlayerTablesBeforeTeams) {
        int rows = 0;
        const CPlayerRecordEntry* t = playerTable(id, &rows);
        for (int i = 0; i < rows; ++i)
            t[i].write(out);
    }
    for (int id : kTeamTables) {
        int rows = 0;
        const CTeamRecordEntry* t = teamTable(id, &rows);
        for (int i = 0; i < rows; ++i)
            t[i].write(out);
    }
    for (int id : kPlayerTablesAfterTeams) {
        int rows = 0;
        const CPlayerRecordEntry* t = playerTable(id, &rows);
        for (int i = 0; i < rows; ++i)
            t[i].write(out);
    }
}

void CRecordsBasin::load(ByteReader& in)
{
    // Read into a copy so that a save cut short leaves the store as it was
    // instead of filling it with zero ids (player 0, match 0).
    auto copy = std::make_unique<CRecordsBasin>();
    copy->mi_kind = in.i32();
    copy->mi_noticesOff = in.i32();
    for (CPartnershipRecordEntry& e : copy->mo_partnerships)
        e.read(in);
    for (int id : kPlayerTablesBeforeTeams) {
        int rows = 0;
        CPlayerRecordEntry* t = copy->playerTable(id, &rows);
        for (int i = 0; i < rows; ++i)
            t[i].read(in);
    }
    for (int id : kTeamTables) {
        int rows = 0;
        CTeamRecordEntry* t = copy->teamTable(id, &rows);
        for (int i = 0; i < rows; ++i)
            t[i].read(in);
    }
    for (int id : kPlayerTablesAfterTeams) {
        int rows = 0;
        CPlayerRecordEntry* t = copy->playerTable(id, &rows);
        for (int i = 0; i < rows; ++i)
            t[i].read(in);
    }
    // The reader's state is checked only once, after all reads. If it failed, the store keeps its
    // old tables and both flags.
    if (in.ok())
        *this = *copy;
}

// ---------------------------------------------------------------------------
// A side's stores

CSideRecords::CSideRecords(const CSideRecords& other) : mi_noticesOff(other.mi_noticesOff)
{
    // A source without stores gives a copy without stores. They stay unallocated until stores() is
    // first called.
    if (!other.mp_stores)
        return;
    auto* copies = new CRecordsBasin[kSideRecordStores];
    for (int k = 0; k < kSideRecordStores; ++k)
        copies[k] = other.mp_stores[k];
    mp_stores.reset(copies);
}

CSideRecords& CSideRecords::operator=(const CSideRecords& other)
{
    if (this != &other) {
        // The full copy is built before anything is assigned, and then moved in. If building the
        // copy throws, this object is left as it was.
        CSideRecords copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CRecordsBasin* CSideRecords::stores() const
{
    // The store array is created on first use even through a const object. New stores take the
    // side's current notices flag.
    if (!mp_stores) {
        mp_stores.reset(new CRecordsBasin[kSideRecordStores]);
        for (int k = 0; k < kSideRecordStores; ++k)
            mp_stores[k].mi_noticesOff = mi_noticesOff;
    }
    return mp_stores.get();
}

void CSideRecords::reset()
{
    // Before the stores exist there is nothing to clear, and stores() later creates them empty.
    if (!mp_stores)
        return;
    for (int k = 0; k < kSideRecordStores; ++k)
        mp_stores[k].reset();
}

void CSideRecords::setNoticesOff(int32_t off)
{
    // The flag is also kept in the side itself, so stores created later start with it.
    mi_noticesOff = off;
    if (!mp_stores)
        return;
    for (int k = 0; k < kSideRecordStores; ++k)
        mp_stores[k].mi_noticesOff = off;
}

void CSideRecords::save(ByteWriter& out) const
{
    if (mp_stores) {
        for (int k = 0; k < kSideRecordStores; ++k)
            mp_stores[k].save(out);
        return;
    }
    // Without stores, the same number of empty stores is written. The image is then the same size
    // as a full one, and load reads it back the same way.
    const auto empty = std::make_unique<CRecordsBasin>();
    empty->mi_noticesOff = mi_noticesOff;
    for (int k = 0; k < kSideRecordStores; ++k)
        empty->save(out);
}

void CSideRecords::load(ByteReader& in)
{
    // Loading always calls stores(), so the array is created even if every store then keeps its
    // old contents because its data ran short.
    CRecordsBasin* all = stores();
    for (int k = 0; k < kSideRecordStores; ++k)
        all[k].load(in);
}

// ---------------------------------------------------------------------------
// Records files

namespace {

// A field holds at most 254 characters, as every text table's reader.
constexpr size_t kFieldLimit = 254;

// Decimal integer as the C library reads it: leading spaces skipped, text
// that is no number gives 0; values beyond 32 bits are held at the limit.
int32_t fieldNumber(const std::string& text)
{
    long long v = strtoll(text.c_str(), nullptr, 10);
    // For example, "12abc" gives 12, "abc" gives 0, and "3000000000" gives INT32_MAX.
    if (v > INT32_MAX)
        return INT32_MAX;
    if (v < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Splits one line into at most `count` fields: each runs to the next comma,
// the last to the end of the line. A line with fewer fields gives fewer.
std::vector<std::string> splitFields(const std::string& line, size_t count)
{
    std::vector<std::string> fields;
    size_t pos = 0;
    while (fields.size() < count) {
        // The last wanted field takes the rest of the line, commas included. For example,
        // "a,b,c,d" split into 3 gives "a", "b" and "c,d". An empty line gives one empty field.
        size_t end = (fields.size() + 1 == count) ? std::string::npos : line.find(',', pos);
        std::string field = line.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (field.size() > kFieldLimit)
            field.resize(kFieldLimit);
        fields.push_back(field);
        if (end == std::string::npos)
            break;
        pos = end + 1;
    }
    return fields;
}

// Lines of a text file; a line feed ends each line (a carriage return
// before it is dropped).
class LineSource {
public:
    explicit LineSource(const std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    // A line feed at the very end adds no extra empty line, and a last line without one is still
    // returned. For example, "ab\r\ncd" gives "ab" and then "cd".
    bool next(std::string& line)
    {
        if (m_pos >= m_bytes.size())
            return false;
        size_t end = m_pos;
        while (end < m_bytes.size() && m_bytes[end] != '\n')
            ++end;
        size_t stop = end;
        if (stop > m_pos && m_bytes[stop - 1] == '\r')
            --stop;
        line.assign(reinterpret_cast<const char*>(m_bytes.data()) + m_pos, stop - m_pos);
        m_pos = end + 1;
        return true;
    }

private:
    // Only a reference to the bytes is held, so the byte vector must outlive the source.
    const std::vector<uint8_t>& m_bytes;
    size_t m_pos = 0;
};

// One section of the file: the table it fills and its columns, one letter
// each: v value (runs, margin, balls, wickets), w second value, u unbroken
// flag, f the highest-totals flag, p player name, a and b the two batsmen,
// t side name, m match text, g ground text, d season text.
struct CsvSection {
    int table;
    const char* columns;
};

// Sections come in file order, which is not the save order. Each section is one heading line
// followed by as many rows as its table holds, 10 for partnerships.
const CsvSection kCsvSections[] = {
    {kRecHighestScores, "vwpmgd"},
    {kRecPartnerships, "vuabmgd"},
    {kRecInningsWins, "vtmgd"},
    {kRecRunsWins, "vtmgd"},
    {kRecNarrowestWins, "vtmgd"},
    {kRecClosestDraws, "vtmgd"},
    {kRecHighestTotals, "vwftmgd"},
    {kRecFourthInningsWins, "vwtmgd"},
    {kRecHighestAggregates, "vwmgd"},
    {kRecLowestTotals, "vtmgd"},
    {kRecLowestAggregates, "vwmgd"},
    {kRecFastestFifties, "vpmgd"},
    {kRecFastestHundreds, "vpmgd"},
    {kRecBestInningsBowling, "vwpmgd"},
    {kRecBestMatchBowling, "vwpmgd"},
};

void applyMatchColumn(CMatchReference& ref, char column, const std::string& text)
{
    switch (column) {
    case 'm': setText(ref.ms_match, text); break;
    case 'g': setText(ref.ms_ground, text); break;
    case 'd': setText(ref.ms_season, text); break;
    default: break;
    }
}

void readPartnershipRow(CPartnershipRecordEntry& e, const char* columns,
                        const std::vector<std::string>& fields)
{
    // The file carries names only as text, so the player and match ids become -1. Columns missing
    // from a short row keep their earlier values.
    e.mi_player1 = -1;
    e.mi_player2 = -1;
    e.mo_match.mi_id = -1;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i];
        switch (columns[i]) {
        case 'v': e.mi_runs = fieldNumber(f); break;
        // Only a value of 1 marks the partnership as unbroken; anything else, and text that is no
        // number, marks it ended.
        case 'u': e.mb_ended = fieldNumber(f) == 1 ? 0 : 1; break;
        case 'a': setText(e.ms_name1, f); break;
        case 'b': setText(e.ms_name2, f); break;
        default: applyMatchColumn(e.mo_match, columns[i], f); break;
        }
    }
}

void readPlayerRow(CPlayerRecordEntry& e, const char* columns, const std::vector<std::string>& fields)
{
    e.mi_player = -1;
    e.mo_match.mi_id = -1;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i];
        switch (columns[i]) {
        case 'v': e.mi_value = fieldNumber(f); break;
        case 'w': e.mi_value2 = fieldNumber(f); break;
        case 'p': setText(e.ms_name, f); break;
        default: applyMatchColumn(e.mo_match, columns[i], f); break;
        }
    }
}

void readTeamRow(CTeamRecordEntry& e, const char* columns, const std::vector<std::string>& fields)
{
    e.mi_side = -1;
    e.mo_match.mi_id = -1;
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& f = fields[i];
        switch (columns[i]) {
        case 'v': e.mi_value = fieldNumber(f); break;
        case 'w': e.mi_value2 = fieldNumber(f); break;
        // The flag is 1 only for a value of 1, and 0 for anything else.
        case 'f': e.mb_flag = fieldNumber(f) == 1 ? 1 : 0; break;
        case 't': setText(e.ms_name, f); break;
        default: applyMatchColumn(e.mo_match, columns[i], f); break;
        }
    }
}

} // namespace

bool CRecordsBasin::readCsvFile(const char* path, const char* folderWord)
{
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path ? path : "", bytes)) {
        // The copy folder's missing file has its own log call. Every other folder word logs a
        // generic read error.
        if (strcmp(folderWord, "MIRROR") == 0)
            logMirrorCopyMissing();
        else
            logMessage("Error reading CRecordsBasin from %s... returning false", folderWord);
        return false;
    }
    logMessage("SUCCESS reading CRecordsBasin from %s...", folderWord);
    // Table checks start before any row, so each checkedInt call below reports against this file.
    startTableChecks(path ? path : "");

    LineSource lines(bytes);
    // record counts data rows across all sections, and logs show it zero-based. Heading lines are
    // not counted.
    int32_t record = 0;
    std::string line;
    for (const CsvSection& section : kCsvSections) {
        if (!lines.next(line))  // the heading line, whose content is ignored
            return true;
        size_t columnCount = strlen(section.columns);
        int rows = 0;
        CPlayerRecordEntry* players = playerTable(section.table, &rows);
        // Player tables are looked up first. The partnership section matches neither lookup, so
        // its row count is set here and its rows go to mo_partnerships.
        CTeamRecordEntry* teams = players ? nullptr : teamTable(section.table, &rows);
        if (section.table == kRecPartnerships)
            rows = 10;
        for (int r = 0; r < rows; ++r) {
            if (!lines.next(line))
                return true;  // a short file keeps what it read
            std::vector<std::string> fields = splitFields(line, columnCount);
            ++record;
            // A row short of columns keeps the values of the missing ones.
            if (fields.size() < columnCount && !line.empty())
                logMessage("Row %d of %s lacks fields: the missing ones keep their values", record - 1,
                           checkedTablePath().c_str());
            // Record values (runs, margins, balls, wickets) are counts.
            constexpr int32_t kValueMax = 10000000;
            if (players) {
                readPlayerRow(players[r], section.columns, fields);
                // Each value goes through checkedInt with the range minus to plus ten million, the
                // zero-based row number and a label.
                players[r].mi_value = checkedInt(players[r].mi_value, -kValueMax, kValueMax, record - 1, "value");
                players[r].mi_value2 = checkedInt(players[r].mi_value2, -kValueMax, kValueMax, record - 1, "value");
            } else if (teams) {
                readTeamRow(teams[r], section.columns, fields);
                teams[r].mi_value = checkedInt(teams[r].mi_value, -kValueMax, kValueMax, record - 1, "value");
                teams[r].mi_value2 = checkedInt(teams[r].mi_value2, -kValueMax, kValueMax, record - 1, "value");
            } else {
                readPartnershipRow(mo_partnerships[r], section.columns, fields);
                mo_partnerships[r].mi_runs =
                    checkedInt(mo_partnerships[r].mi_runs, -kValueMax, kValueMax, record - 1, "runs");
            }
        }
    }
    return true;
}

bool CRecordsBasin::readCsv(const char* fileName)
{
    return readCsvFile(tablePath(fileName ? fileName : "").c_str(), tableFolderWord());
}

// ---------------------------------------------------------------------------
// Entry texts

namespace {

// The match of a live reference: among the matches in play first, then the
// archived ones; null when neither list holds it.
const CMatch* findRecordMatch(int32_t matchId)
{
    switch (findMatchListOfId(matchId)) {
    // findMatchListOfId names the list: 1 the matches in play, 2 the archived ones, anything else
    // neither.
    case 1: return db_matches[getMatchIndex(matchId)];
    case 2: return db_archivedMatches[getArchivedMatchIndex(matchId)];
    default: return nullptr;
    }
}

// The display name of a side of a match: a club's name, or a country's name
// (its competition name in the competitions that use it); null for a side
// no table holds.
const char* matchSideName(const CMatch& match, int32_t side)
{
    // Side numbers of 1000 and up are looked up as teams, and smaller ones as countries.
    if (side >= 1000) {
        if (!teamExists(side))
            return nullptr;
        return getTeam(getTeamIndex(side)).ms_name;
    }
    if (!countryExists(side))
        return nullptr;
    return getCountry(getCountryIndex(side)).getNameForMatchType(match.mi_competition);
}

} // namespace

const char* recordEntryMatchText(CMatchReference& ref)
{
    // A reference whose id is -1 or whose match no longer exists returns its stored text.
    // Otherwise the buffer is rewritten as "side vs side", with "-" for a side no table holds.
    if (ref.mi_id == -1)
        return ref.ms_match;
    const CMatch* match = findRecordMatch(ref.mi_id);
    if (!match)
        return ref.ms_match;
    const char* side1 = matchSideName(*match, match->mi_team1);
    const char* side2 = matchSideName(*match, match->mi_team2);
    snprintf(ref.ms_match, sizeof ref.ms_match, "%s vs %s", side1 ? side1 : "-", side2 ? side2 : "-");
    return ref.ms_match;
}

const char* recordEntryGroundText(CMatchReference& ref)
{
    if (ref.mi_id == -1)
        return ref.ms_ground;
    const CMatch* match = findRecordMatch(ref.mi_id);
    if (!match || db_grounds.empty())
        return ref.ms_ground;
    // The index lookup is trusted only if the ground found there has the match's ground id.
    // Otherwise the stored text stays.
    const CGround& ground = getGround(getGroundIndex(match->mi_ground));
    if (ground.mi_id != match->mi_ground)
        return ref.ms_ground;
    setText(ref.ms_ground, ground.ms_name);
    return ref.ms_ground;
}

const char* recordEntryDateText(CMatchReference& ref)
{
    if (ref.mi_id == -1)
        return ref.ms_season;
    const CMatch* match = findRecordMatch(ref.mi_id);
    if (!match)
        return ref.ms_season;
    int32_t season = match->mc_startDate.mi_season;
    // localtime_r fills the caller's struct with the local date, which is formatted as
    // day/month/year.
    if (season == 999) {
        // A match outside the calendar: today's date on the system clock.
        time_t now = time(nullptr);
        struct tm today;
        localtime_r(&now, &today);
        char text[48];
        snprintf(text, sizeof text, "%d/%d/%d", today.tm_mday, today.tm_mon + 1, today.tm_year + 1900);
        setText(ref.ms_season, text);
        return ref.ms_season;
    }
    if (db_seasons.empty())
        return ref.ms_season;
    const CSeason& record = getSeason(getSeasonIndex(season));
    // As with grounds, a season record whose id differs from the match's season leaves the stored
    // text.
    if (record.mi_id != season)
        return ref.ms_season;
    setText(ref.ms_season, record.ms_name);
    return ref.ms_season;
}

const char* recordEntryPlayerName(char (&name)[20], int32_t player)
{
    if (player == -1)
        return name;
    // An id outside the player table writes "Error" into the name in place of the player's name.
    if (player < 0 || static_cast<size_t>(player) >= db_players.size()) {
        setText(name, "Error");
        return name;
    }
    setText(name, getPlayer(player).getFullName());
    return name;
}

const char* recordEntryTeamName(CTeamRecordEntry& entry)
{
    int32_t side = entry.mi_side;
    if (side == -1)
        return entry.ms_name;
    // Sides above 29999 are written as "Error". A team or country that no table holds leaves the
    // stored name.
    if (side > 29999) {
        setText(entry.ms_name, "Error");
        return entry.ms_name;
    }
    if (side >= 1000) {
        if (teamExists(side))
            setText(entry.ms_name, getTeam(getTeamIndex(side)).ms_name);
        return entry.ms_name;
    }
    if (countryExists(side))
        setText(entry.ms_name, getCountry(getCountryIndex(side)).ms_name);
    return entry.ms_name;
}

// ---------------------------------------------------------------------------
// Season-end freezing

namespace {

void freezeMatch(CMatchReference& ref)
{
    // The three texts are written while the id still points at the match, and only then is the id
    // cleared. From then on the text functions return the stored text.
    if (ref.mi_id == -1)
        return;
    recordEntryMatchText(ref);
    recordEntryGroundText(ref);
    recordEntryDateText(ref);
    ref.mi_id = -1;
}

void freezePlayer(char (&name)[20], int32_t& player)
{
    if (player == -1)
        return;
    recordEntryPlayerName(name, player);
    player = -1;
}

} // namespace

// After this call no entry's id is anything but -1, so the entries' texts stay fixed whatever
// later changes happen to the matches, players and sides.
void CRecordsBasin::storeNamesAsText()
{
    for (CPartnershipRecordEntry& e : mo_partnerships) {
        freezeMatch(e.mo_match);
        freezePlayer(e.ms_name1, e.mi_player1);
        freezePlayer(e.ms_name2, e.mi_player2);
    }
    forEachPlayerEntry(*this, [](CPlayerRecordEntry& e) {
        freezeMatch(e.mo_match);
        freezePlayer(e.ms_name, e.mi_player);
    });
    forEachTeamEntry(*this, [](CTeamRecordEntry& e) {
        freezeMatch(e.mo_match);
        // The team name is written before the side is cleared, for the same reason as in
        // freezeMatch.
        if (e.mi_side != -1) {
            recordEntryTeamName(e);
            e.mi_side = -1;
        }
    });
}
