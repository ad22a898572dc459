// Damaged copies of the default world's tables: each table is cut to its
// first records, then truncated, flipped, given extreme numbers, a huge
// count, a missing field, a byte-order mark or nothing at all, and read
// again. Every read ends quickly, and every read whose table differs from
// the clean read has logged a line naming the file.

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/tournament.h"
#include "data/byte_io.h"
#include "data/competition_readers.h"
#include "data/countries_table.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/seasons.h"
#include "data/staff_tables.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/duckworth_lewis.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "platform/random.h"
#include "data/table_folders.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#define KESTROVE_HEAP_BYTES() __sanitizer_get_current_allocated_bytes()
#else
#define KESTROVE_HEAP_BYTES() size_t(0)
#endif

namespace {

struct TableCase {
    const char* file;
    bool text;
    size_t binaryRecordBytes; // fixed record size of a binary table
    std::function<bool()> read;
    std::function<std::string()> digest;
    // Offsets of the int32 fields in a binary record.
    std::vector<size_t> intOffsets = {};
    // The clean file when the default world has it only in its text form.
    std::vector<uint8_t> image = {};
};

std::vector<size_t> weatherIntOffsets()
{
    std::vector<size_t> offsets = {0, 57, 61, 65, 69, 73};
    for (size_t month = 0; month < 12; ++month)
        offsets.push_back(77 + 8 * month);
    return offsets;
}

std::vector<size_t> playerIntOffsets()
{
    std::vector<size_t> offsets = {0};
    for (size_t at = 50; at < 298; at += 4)
        offsets.push_back(at);
    for (size_t block = 0; block < 12; ++block) {
        const size_t base = 305 + 109 * block;
        for (size_t at : {0, 4, 8, 12, 16, 20, 24})
            offsets.push_back(base + at);
        for (size_t at = 29; at < 101; at += 4)
            offsets.push_back(base + at);
        offsets.push_back(base + 101);
        offsets.push_back(base + 105);
    }
    for (size_t at = 1633; at < 1661; at += 4)
        offsets.push_back(at);
    return offsets;
}

template <class T, class Write> std::string digestOf(const std::vector<T>& table, Write&& write)
{
    ByteWriter out;
    out.i32(static_cast<int32_t>(table.size()));
    for (const T& record : table)
        write(out, record);
    return std::string(out.bytes().begin(), out.bytes().end());
}

std::string digestBowlPlans()
{
    ByteWriter out;
    for (const CBowlPlan& plan : db_allBowlPlans[0]) {
        out.i32(plan.mi_id);
        out.i32(static_cast<int32_t>(plan.mvo_balls.size()));
        for (const CBowlPlanBall& ball : plan.mvo_balls)
            out.i32(ball.mi_fieldSetup + ball.mi_intensity * 7);
    }
    out.i32(static_cast<int32_t>(db_allBowlPlans[1].size() + db_allBowlPlans[2].size()));
    return std::string(out.bytes().begin(), out.bytes().end());
}

std::string digestTournaments()
{
    ByteWriter out;
    for (const CTournament& t : db_tournaments) {
        out.i32(t.mi_id);
        for (const CTournamentEntrant& e : t.mvo_entrants) {
            out.i32(e.mi_group);
            out.i32(e.mi_source);
            out.i32(e.mi_position);
        }
    }
    return std::string(out.bytes().begin(), out.bytes().end());
}

std::string digestDl()
{
    ByteWriter out;
    for (const auto& row : g_dlResources)
        for (float v : row)
            out.f32(v);
    return std::string(out.bytes().begin(), out.bytes().end());
}

// The first lines of a text table, or the count and first records of a
// binary one.
std::vector<uint8_t> firstRecords(const std::vector<uint8_t>& bytes, const TableCase& table, int records)
{
    if (table.text) {
        size_t end = 0;
        for (int lines = 0; end < bytes.size() && lines < records; ++end)
            lines += bytes[end] == '\n';
        return std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(end));
    }
    ByteWriter out;
    out.i32(records);
    out.raw(bytes.data() + 4, table.binaryRecordBytes * static_cast<size_t>(records));
    return out.bytes();
}

void putInt(std::vector<uint8_t>& bytes, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// The damaged copies of a table.
std::vector<std::pair<std::string, std::vector<uint8_t>>> mutationsOf(const std::vector<uint8_t>& clean,
                                                                      const TableCase& table)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> out;
    out.push_back({"empty", {}});
    out.push_back({"truncated", std::vector<uint8_t>(clean.begin(), clean.begin() + static_cast<long>(clean.size() / 2))});
    for (size_t at : {clean.size() / 3, clean.size() / 2 + 1}) {
        std::vector<uint8_t> flipped = clean;
        flipped[at] ^= 0x5a;
        out.push_back({"byte flipped at " + std::to_string(at), flipped});
    }
    if (table.text) {
        std::vector<uint8_t> bom = {0xEF, 0xBB, 0xBF};
        bom.insert(bom.end(), clean.begin(), clean.end());
        out.push_back({"byte-order mark", bom});
        // Every column of the first line at the int32 extremes, and missing.
        std::vector<size_t> starts = {0};
        size_t lineEnd = 0;
        while (lineEnd < clean.size() && clean[lineEnd] != '\n') {
            if (clean[lineEnd] == ',')
                starts.push_back(lineEnd + 1);
            ++lineEnd;
        }
        for (size_t k = 0; k < starts.size(); ++k) {
            const size_t from = starts[k];
            const size_t to = k + 1 < starts.size() ? starts[k + 1] - 1 : lineEnd;
            for (const char* value : {"2147483647", "-2147483648", "99999999999", "nan", "1e30"}) {
                std::vector<uint8_t> m(clean.begin(), clean.begin() + static_cast<long>(from));
                m.insert(m.end(), value, value + strlen(value));
                m.insert(m.end(), clean.begin() + static_cast<long>(to), clean.end());
                out.push_back({"column " + std::to_string(k) + " = " + value, m});
            }
            std::vector<uint8_t> missing(clean.begin(), clean.begin() + static_cast<long>(from));
            const size_t after = k + 1 < starts.size() ? starts[k + 1] : lineEnd + (lineEnd < clean.size());
            missing.insert(missing.end(), clean.begin() + static_cast<long>(after), clean.end());
            if (k + 1 == starts.size() && !missing.empty() && lineEnd < clean.size())
                missing.insert(missing.begin() + static_cast<long>(from), '\n');
            out.push_back({"column " + std::to_string(k) + " missing", missing});
        }
    } else {
        for (int32_t count : {INT32_MAX, INT32_MIN, 1000000})
        {
            std::vector<uint8_t> m = clean;
            putInt(m, 0, count);
            out.push_back({"count " + std::to_string(count), m});
        }
        // Every int32 field of the first record at the extremes.
        for (size_t field : table.intOffsets) {
            for (int32_t v : {INT32_MAX, INT32_MIN}) {
                std::vector<uint8_t> m = clean;
                putInt(m, 4 + field, v);
                out.push_back({"int at " + std::to_string(field) + " = " + std::to_string(v), m});
            }
        }
    }
    return out;
}

// True when a captured line other than the reader's success or error line
// names the file.
bool loggedAbout(const char* file)
{
    const std::string log = capturedLog();
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos)
            end = log.size();
        const std::string line = log.substr(start, end - start);
        if (line.find(file) != std::string::npos && line.rfind("SUCCESS reading", 0) != 0 &&
            line.rfind("Error reading", 0) != 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Names that happen to start with a digit are texts all the same.
bool isTextColumn(const TableCase& table, size_t k)
{
    return (strcmp(table.file, "seasons.csv") == 0 && k == 1) ||
           (strcmp(table.file, "players.cd9") == 0 && (k == 184 || k == 191));
}

// Whether a change of the table must have been logged. A damaged name or
// text reads as some other valid text, which no reader can tell: only
// mutations of numbers, counts, line shapes and whole files are judged.
bool mustLog(const std::string& what, const std::vector<uint8_t>& clean, const TableCase& table)
{
    if (what.rfind("byte flipped", 0) == 0)
        return false;
    // The last column of a line given empty: an empty text is a text.
    if (table.text && what.rfind("column ", 0) == 0 && what.find("missing") != std::string::npos &&
        isTextColumn(table, std::stoul(what.substr(7))))
        return false;
    if (table.text && what.rfind("column ", 0) == 0 && what.find("missing") == std::string::npos) {
        // The column's clean text must be a number.
        const size_t k = std::stoul(what.substr(7));
        size_t at = 0;
        for (size_t seen = 0; seen < k && at < clean.size(); ++at)
            seen += clean[at] == ',';
        const char c = at < clean.size() ? static_cast<char>(clean[at]) : 'x';
        return !isTextColumn(table, k) && ((c >= '0' && c <= '9') || c == '-');
    }
    return true;
}

class MutatedTablesTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        m_savedGame = g_cricket;
        g_cricket = &m_game;
    }
    void TearDown() override
    {
        stopLogCapture();
        closeTextTable();
        g_cricket = m_savedGame;
        db_players.clear();
        db_teams.clear();
        db_staff.clear();
        db_countries.clear();
        db_grounds.clear();
        db_seasons.clear();
        db_competitions.clear();
        db_tournaments.clear();
        db_injuries.clear();
        db_fieldingPositions.clear();
        db_weatherRegions.clear();
        db_fieldSetupsMultiDay.clear();
        db_fieldSetupsOneDay.clear();
        db_fieldSetupsT20.clear();
        TableFoldersTest::TearDown();
    }

    // Reads the table from BASE after a fixed seed.
    std::string readTable(const TableCase& table, size_t& heapGrowth)
    {
        seedRandom(3);
        g_useMirror = 0;
        const size_t heapBefore = KESTROVE_HEAP_BYTES();
        table.read();
        const size_t heapAfter = KESTROVE_HEAP_BYTES();
        heapGrowth = heapAfter > heapBefore ? heapAfter - heapBefore : 0;
        closeTextTable();
        return table.digest();
    }

    void checkTable(const TableCase& table, int records)
    {
        std::vector<uint8_t> whole = table.image;
        if (whole.empty()) {
            ASSERT_TRUE(readWholeFile(std::string("db/wtt/") + table.file, whole)) << table.file;
        }
        const std::vector<uint8_t> clean = firstRecords(whole, table, records);
        writeFile(m_base, table.file, clean);
        size_t heapGrowth = 0;
        startLogCapture();
        const std::string cleanDigest = readTable(table, heapGrowth);
        EXPECT_FALSE(logContains("Clamped")) << table.file << ": the clean table needs no correction\n" << capturedLog();
        EXPECT_FALSE(logContains("Refused")) << table.file << "\n" << capturedLog();
        EXPECT_FALSE(loggedAbout(table.file)) << table.file << ": the clean read says nothing of it\n"
                                              << capturedLog();
        stopLogCapture();
        for (const auto& [what, bytes] : mutationsOf(clean, table)) {
            writeFile(m_base, table.file, bytes);
            startLogCapture();
            const std::string digest = readTable(table, heapGrowth);
            // What the table holds after the read (measured under the
            // address sanitizer).
            EXPECT_LT(heapGrowth, size_t(100) << 20) << table.file << ", " << what;
            if (digest != cleanDigest && mustLog(what, clean, table)) {
                EXPECT_TRUE(loggedAbout(table.file)) << table.file << ", " << what << ": the table differs silently";
            }
            noteClampedValues(table.file);
            stopLogCapture();
        }
    }

    // Keeps, per file and field, the values that the logged corrections of
    // the last read held a number to.
    void noteClampedValues(const char* file)
    {
        const std::string log = capturedLog();
        size_t start = 0;
        while ((start = log.find("Clamped ", start)) != std::string::npos) {
            size_t end = log.find('\n', start);
            if (end == std::string::npos)
                end = log.size();
            const std::string line = log.substr(start, end - start);
            start = end;
            const size_t of = line.find(" of record ");
            const size_t to = line.rfind(" to ");
            if (of == std::string::npos || to == std::string::npos)
                continue;
            m_clampedTo[std::string(file) + ": " + line.substr(8, of - 8)].insert(line.substr(to + 4));
        }
    }

    std::map<std::string, std::set<std::string>> m_clampedTo;
    CCricket m_game;
    CCricket* m_savedGame = nullptr;
};

TEST_F(MutatedTablesTest, EveryDamagedTableLoadsBoundedAndLogged)
{
    // Clubs, sides and the like are looked up while reading players and staff.
    ASSERT_TRUE(Read_TeamsFile("db/wtt/teams.cd9"));
    ASSERT_TRUE(Read_CountriesBinaryFile("db/wtt/countries.dcc"));
    const std::vector<CTeam> teams = db_teams;
    // The binary copies the loader writes of the clubs and the staff.
    ByteWriter teamsImage;
    teamsImage.i32(static_cast<int32_t>(teams.size()));
    for (const CTeam& team : teams)
        writeTeamRecord(teamsImage, team);
    std::vector<uint8_t> staffText;
    ASSERT_TRUE(readWholeFile("db/wtt/staff.csv", staffText));
    writeFile(m_base, "staff.csv", staffText);
    db_staff.clear();
    ASSERT_TRUE(Read_Staff());
    ByteWriter staffImage;
    staffImage.i32(static_cast<int32_t>(db_staff.size()));
    for (const CStaff& member : db_staff)
        writeStaffBinaryRecord(staffImage, member);
    ASSERT_TRUE(Read_GroundsFile("db/wtt/grounds.csv"));
    const std::string groundsBytes = digestOf(db_grounds, writeGroundRecord);
    const std::vector<uint8_t> groundsImage(groundsBytes.begin(), groundsBytes.end());
    db_grounds.clear();
    db_teams = teams;
    static const std::vector<CTeam>* s_teams = nullptr;
    s_teams = &teams;
    static const std::vector<CCountry>* s_countries = nullptr;
    const std::vector<CCountry> countries = db_countries;
    s_countries = &countries;
    const std::vector<TableCase> tables = {
        {"players.cd9", true, 0, Read_Players,
         [] { return digestOf(db_players, writePlayerBinaryRecord); }},
        {"db240782.dbj", false, kPlayerBinaryRecordSize, Read_PlayersBinary,
         [] { return digestOf(db_players, writePlayerBinaryRecord); }, playerIntOffsets()},
        {"teams.cd9", true, 0, Read_Teams, [] { return digestOf(db_teams, writeTeamRecord); }},
        {"countries.dcc", false, kCountryRecordSize, Read_CountriesBinary,
         [] { return digestOf(db_countries, writeCountryRecord); }, {72, 76, 80, 88, 94, 98, 104, 109, 113, 118}},
        {"grounds.csv", true, 0, [] { db_grounds.clear(); return Read_Grounds(); },
         [] { return digestOf(db_grounds, writeGroundRecord); }},
        {"seasons.csv", true, 0, [] { db_seasons.clear(); return Read_Seasons(); },
         [] { return digestOf(db_seasons, writeSeason); }},
        {"staff.csv", true, 0,
         [] {
             // Reading appoints coaches: every read starts from the same sides.
             db_teams = *s_teams;
             db_countries = *s_countries;
             db_staff.clear();
             return Read_Staff();
         },
         [] { return digestOf(db_staff, writeStaffBinaryRecord); }},
        {"competitions.csv", true, 0, Read_Competitions,
         [] { return digestOf(db_competitions, writeCompetitionBinaryRecord); }},
        {"tournaments.csv", true, 0, Read_Tournaments, digestTournaments},
        {"db291299.dbj", false, kInjuryRecordSize, Read_Injuries,
         [] { return digestOf(db_injuries, writeInjuryRecord); }, {0, 32}},
        {"db080106.dbj", false, kFieldingPositionRecordSize,
         [] { db_fieldingPositions.clear(); return Read_FieldingPositions(); },
         [] { return digestOf(db_fieldingPositions, writeFieldingPositionRecord); }, {41, 45, 49}},
        {"db020803.dbj", false, kWeatherRegionRecordSize,
         [] { db_weatherRegions.clear(); return Read_WeatherRegions(); },
         [] { return digestOf(db_weatherRegions, writeWeatherRegionRecord); }, weatherIntOffsets()},
        {"db250601.dbj", false, kFieldSetupRecordSize,
         [] {
             // The setups name the default world's fielding positions.
             db_fieldingPositions.clear();
             Read_FieldingPositionsFile("db/wtt/db080106.dbj");
             return Read_FieldSetups();
         },
         [] {
             std::string all;
             for (auto* table : {&db_fieldSetupsMultiDay, &db_fieldSetupsOneDay, &db_fieldSetupsT20})
                 all += digestOf(*table, writeFieldSetupRecord);
             return all;
         },
         {0, 308, 312, 316, 320, 324, 328, 332, 336, 340}},
        {"db131184.dbj", false, kTeamRecordSize, Read_TeamsBinary,
         [] { return digestOf(db_teams, writeTeamRecord); }, {0, 60, 64, 68, 72, 77}, teamsImage.bytes()},
        {"db311202.dbj", false, kGroundRecordSize, [] { return Read_GroundsBinary(); },
         [] { return digestOf(db_grounds, writeGroundRecord); },
         {0, 119, 123, 127, 131, 229, 233, 237, 241, 245, 249, 253, 257, 261, 265, 269, 273}, groundsImage},
        {"db200791.dbj", false, kStaffBinaryRecordSize,
         [] {
             // Reading appoints coaches: every read starts from the same clubs.
             db_teams = *s_teams;
             db_countries = *s_countries;
             db_staff.clear();
             return Read_StaffBinary();
         },
         [] { return digestOf(db_staff, writeStaffBinaryRecord); }, {0, 42, 46, 50, 54, 58, 62, 66, 70, 74},
         staffImage.bytes()},
        {"bowlplans.csv", true, 0, loadBowlPlans, digestBowlPlans},
        {"dl.dat", true, 0, readDuckworthLewis, digestDl},
    };
    for (const TableCase& table : tables) {
        SCOPED_TRACE(table.file);
        db_teams = teams;
        const bool wholeFile = strcmp(table.file, "bowlplans.csv") == 0 || strcmp(table.file, "dl.dat") == 0;
        checkTable(table, wholeFile ? (table.file[0] == 'd' ? 300 : 18) : 3);
    }
    // The values a number at the int32 extremes (or not a number) is held
    // to, by file and field: the ends of each field's range, named by what
    // the field means. A range moved by one would change a real value at its
    // end or let a damaged one in.
    const auto range = [](long lo, long hi) { return std::to_string(lo) + " " + std::to_string(hi); };
    // Ids: a record's own id is positive, and a reference may also name
    // nobody (-1). Ids stay below 2^30, clear of overflow when a side's 'A'
    // (+100) or U19 (+200) offset is added.
    const long idTop = (1L << 30) - 1;
    const std::string id = range(0, idTop), idOrNone = range(-1, idTop);
    // Dates: a birth date is a real calendar day of a year the world can
    // hold; a contract's date may be empty (day and month 0); a day of the
    // season runs 0 to 363.
    const std::string dayOfMonth = range(1, 31), month = range(1, 12), year = range(1900, 2100);
    const std::string contractDay = range(0, 31), contractMonth = range(0, 12), seasonDay = range(0, 363);
    // A player: skills and reputations are out of 100; a potential is a
    // skill or -2 when unset; hand and arm are right (0) or left (1); the
    // bowling type is none (0) or one of six; the batting position is 1 to
    // 11 or none (-1); the fielding preference none (0), slips, mid-field or
    // boundary; a keeper none (0), a wicket-keeper or an occasional one; a
    // contract's status one of seven (0 to 6).
    const std::string skill = range(0, 100), potential = range(-2, 100), hand = range(0, 1);
    const std::string bowlingType = range(0, 6), battingPosition = range(-1, 11), fieldingPreference = range(0, 3);
    const std::string keeper = range(0, 2), contractStatus = range(0, 6);
    // One end only: fields with no top (only a negative number is raised to
    // 0), and fields whose damaged value at the other end the reader's own
    // fix-ups replace first (a kept skill below 3 takes the bowling skill; a
    // club's coach is looked up among the staff).
    const std::string floor = "0", skillTop = "100", idTopOnly = std::to_string(idTop);
    // A club's class is 1 to 4 (0: no club record, which is skipped); a
    // country's Test status none (0), 1 or 2, its one-day status 1 to 4 or 5
    // (none); an overseas limit none (-1) up to a whole XI; a competition's
    // promotion and relegation places at most its 64 team slots; a season
    // half 0 to 3.
    const std::string clubClass = range(0, 4), testStatus = range(0, 2), oneDayStatus = range(0, 5);
    const std::string overseasLimit = range(-1, 11), teamSlots = range(0, 64), seasonHalf = range(0, 3);
    // Pitch values of a ground run 0 to 10; a damaged one in the binary
    // grounds table becomes the middle value 6. A fielding position lies on
    // the 782-pixel square of the ground view.
    const std::string pitch = range(0, 10), binaryPitch = "6", groundView = range(0, 782);
    // Numbers with no natural range, held to the loader's own generous
    // limits: percentages and small codes, counts, money and free values.
    const std::string hundred = range(0, 100), smallCode = range(0, 1000), entrantPlace = range(-1, 1000);
    const std::string points = range(-1000, 1000), positionValue = range(-100000, 100000);
    const std::string free = range(-1000000, 1000000), groundSize = range(0, 1000000);
    const std::string statisticsCount = range(0, 10000000), keptValue = range(-10000000, 10000000);
    const std::string salary = range(0, 100000000), franchiseWage = range(0, 100000);
    const std::string contractYears = range(0, 20), franchiseSeasons = range(0, 20);
    // Staff are employed (1) or not (0); -1 is kept as databases write it.
    const std::string employed = range(-1, 1);
    const std::map<std::string, std::string> kClampedTo = {
        {"bowlplans.csv: id", id},
        {"competitions.csv: country", idOrNone},
        {"competitions.csv: extra value", free},
        {"competitions.csv: format", hundred},
        {"competitions.csv: kind", hundred},
        {"competitions.csv: linked competition", idOrNone},
        {"competitions.csv: match length", hundred},
        {"competitions.csv: news competition", idOrNone},
        {"competitions.csv: overseas limit", overseasLimit},
        {"competitions.csv: points", points},
        {"competitions.csv: points system", hundred},
        {"competitions.csv: promotion places", teamSlots},
        {"competitions.csv: relegation places", teamSlots},
        {"competitions.csv: round robin", hundred},
        {"competitions.csv: season half", seasonHalf},
        {"competitions.csv: setting", free},
        {"competitions.csv: side", idOrNone},
        {"countries.dcc: Test status", testStatus},
        {"countries.dcc: central-contract limit", hundred},
        {"countries.dcc: one-day status", oneDayStatus},
        {"countries.dcc: region group", smallCode},
        {"countries.dcc: table setting", points},
        {"db020803.dbj: threshold", hundred},
        {"db020803.dbj: weather kind", hundred},
        {"db080106.dbj: value", positionValue},
        {"db080106.dbj: x", groundView},
        {"db080106.dbj: y", groundView},
        {"db131184.dbj: class", clubClass},
        {"db131184.dbj: coach", idOrNone},
        {"db131184.dbj: country", id},
        {"db131184.dbj: home ground", idOrNone},
        {"db131184.dbj: tier", hundred},
        {"db200791.dbj: birth day", dayOfMonth},
        {"db200791.dbj: birth month", month},
        {"db200791.dbj: birth year", year},
        {"db200791.dbj: club", idOrNone},
        {"db200791.dbj: country post", idOrNone},
        {"db200791.dbj: employed", employed},
        {"db200791.dbj: extra value", free},
        {"db200791.dbj: nationality", id},
        {"db240782.dbj: batting hand", hand},
        {"db240782.dbj: batting position", battingPosition},
        {"db240782.dbj: batting potential", potential},
        {"db240782.dbj: birth day", dayOfMonth},
        {"db240782.dbj: birth month", month},
        {"db240782.dbj: birth year", year},
        {"db240782.dbj: bowling arm", hand},
        {"db240782.dbj: bowling potential", potential},
        {"db240782.dbj: bowling type", bowlingType},
        {"db240782.dbj: club", idOrNone},
        {"db240782.dbj: contract day", contractDay},
        {"db240782.dbj: contract month", contractMonth},
        {"db240782.dbj: contract salary", salary},
        {"db240782.dbj: contract season", idOrNone},
        {"db240782.dbj: contract season day", seasonDay},
        {"db240782.dbj: contract status", contractStatus},
        {"db240782.dbj: contract year", year},
        {"db240782.dbj: contract years", contractYears},
        {"db240782.dbj: fielding preference", fieldingPreference},
        {"db240782.dbj: franchise seasons", franchiseSeasons},
        {"db240782.dbj: franchise wage", franchiseWage},
        {"db240782.dbj: keeper", keeper},
        {"db240782.dbj: kept skill", skillTop},
        {"db240782.dbj: kept value", keptValue},
        {"db240782.dbj: leadership", floor},
        {"db240782.dbj: nationality", id},
        {"db240782.dbj: second nationality", idOrNone},
        {"db240782.dbj: skill", skill},
        {"db240782.dbj: statistics count", statisticsCount},
        {"db240782.dbj: statistics match type", idOrNone},
        {"db240782.dbj: statistics player", idOrNone},
        {"db240782.dbj: statistics season", idOrNone},
        {"db240782.dbj: statistics side", idOrNone},
        {"db291299.dbj: injury days", smallCode},
        {"db291299.dbj: injury id", id},
        {"db311202.dbj: bounce", binaryPitch},
        {"db311202.dbj: country", id},
        {"db311202.dbj: first size", groundSize},
        {"db311202.dbj: importance", free},
        {"db311202.dbj: second size", groundSize},
        {"db311202.dbj: turn", binaryPitch},
        {"db311202.dbj: value C", free},
        {"db311202.dbj: value D", free},
        {"db311202.dbj: value E", free},
        {"db311202.dbj: value F", free},
        {"db311202.dbj: view value", free},
        {"db311202.dbj: weather region", id},
        {"dl.dat: resource", hundred},
        {"grounds.csv: bounce", pitch},
        {"grounds.csv: country", id},
        {"grounds.csv: first size", groundSize},
        {"grounds.csv: importance", free},
        {"grounds.csv: second size", groundSize},
        {"grounds.csv: turn", pitch},
        {"grounds.csv: value C", free},
        {"grounds.csv: value D", free},
        {"grounds.csv: weather region", id},
        {"players.cd9: aggression", floor},
        {"players.cd9: batting hand", hand},
        {"players.cd9: batting position", battingPosition},
        {"players.cd9: batting potential", potential},
        {"players.cd9: birth day", dayOfMonth},
        {"players.cd9: birth month", month},
        {"players.cd9: birth year", year},
        {"players.cd9: bowling arm", hand},
        {"players.cd9: bowling potential", potential},
        {"players.cd9: bowling type", bowlingType},
        {"players.cd9: club", idOrNone},
        {"players.cd9: fielding preference", fieldingPreference},
        {"players.cd9: franchise seasons", franchiseSeasons},
        {"players.cd9: franchise wage", franchiseWage},
        {"players.cd9: keeper", keeper},
        {"players.cd9: kept value", keptValue},
        {"players.cd9: leadership", floor},
        {"players.cd9: nationality", floor},
        {"players.cd9: second nationality", idOrNone},
        {"players.cd9: skill", skill},
        {"players.cd9: statistics count", statisticsCount},
        {"staff.csv: birth day", dayOfMonth},
        {"staff.csv: birth month", month},
        {"staff.csv: birth year", year},
        {"staff.csv: club", idOrNone},
        {"staff.csv: country post", idOrNone},
        {"staff.csv: employed", employed},
        {"staff.csv: extra value", free},
        {"staff.csv: nationality", id},
        {"staff.csv: reputation", skill},
        {"staff.csv: skill", skill},
        {"teams.cd9: class", clubClass},
        {"teams.cd9: coach", idTopOnly},
        {"teams.cd9: country", id},
        {"teams.cd9: home ground", idOrNone},
        {"teams.cd9: parent", idOrNone},
        {"teams.cd9: second XI ground", idOrNone},
        {"teams.cd9: tier", hundred},
        {"tournaments.csv: entrant group", entrantPlace},
        {"tournaments.csv: entrant position", entrantPlace},
        {"tournaments.csv: entrant source", idOrNone},
    };
    for (const auto& [field, values] : m_clampedTo) {
        std::string all;
        for (const std::string& v : values)
            all += (all.empty() ? "" : " ") + v;
        const auto expected = kClampedTo.find(field);
        EXPECT_TRUE(expected != kClampedTo.end() && expected->second == all) << field << " held to " << all;
    }
    for (const auto& [field, values] : kClampedTo)
        EXPECT_TRUE(m_clampedTo.count(field)) << field << " was never corrected";
}

} // namespace
