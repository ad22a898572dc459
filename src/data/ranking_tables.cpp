/*
 * Loads the starting international rankings and the competitions' round dates into competitions
 * already held in db_competitions, and writes both kinds of binary record. Each ranking reader
 * hands its file, log words, competition id and rating pair to readRankings, and readBinaryTable
 * calls it back once per record to build one standings row. Round dates from the binary or the
 * text table all go through appendRoundDate. Rows whose competition attachedCompetition does not
 * find are skipped, and Write_RoundsBinary writes every round date back behind a leading count.
 */
#include "data/ranking_tables.h"

#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"

namespace {

// The competitions whose standings take the rows of the Test, one-day and twenty-over ranking
// files.
constexpr int32_t kTestRankings = 500;
constexpr int32_t kOdiRankings = 501;
constexpr int32_t kT20Rankings = 509;

// Appends the rows of a ranking file to the standings of its competition,
// in the Test pair of rating members or the one-day pair, and marks the
// competition running.
bool readRankings(const char* fileName, const TableWords& words, int32_t competition, bool testPair)
{
    return readBinaryTable(tablePath(fileName), words, kRankingRecordSize, [&](ByteReader& in, int32_t record) {
        CStandingsRow row(0, competition);
        // Out-of-range values are clamped and logged against the record, not refused: a side of -3
        // is kept as side 0.
        row.mi_team = checkedInt(in.i32(), 0, kTableIdLimit - 1, record, "side");
        const int32_t rated = checkedInt(in.i32(), 0, 1000000, record, "rated matches");
        const int32_t points = checkedInt(in.i32(), 0, 100000000, record, "rating points");
        // Only the Test table fills the Test pair; one-day and twenty-over rows both fill the
        // one-day pair, told apart by their competition.
        if (testPair) {
            row.mi_testRatedMatches = rated;
            row.mi_testRatingPoints = points;
        } else {
            row.mi_ratedMatches = rated;
            row.mi_ratingPoints = points;
        }
        CCompetition* c = attachedCompetition(competition, "ranking row");
        if (!c)
            return;
        c->mvo_standings.push_back(row);
        // The status is set only when a row was appended, so a competition none of whose rows
        // survived keeps its status.
        c->mi_status = 2;
    });
}

void appendRoundDate(int32_t round, int32_t day, int32_t competition)
{
    CCompetition* c = attachedCompetition(competition, "round date");
    if (!c)
        return;
    CRoundDate date;
    date.mi_round = round;
    date.mi_compo = competition;
    date.mi_day = day;
    c->mvo_roundDates.push_back(date);
}

} // namespace

void writeRankingRecord(ByteWriter& out, int32_t team, int32_t ratedMatches, int32_t ratingPoints)
{
    out.i32(team);
    out.i32(ratedMatches);
    out.i32(ratingPoints);
}

void writeRoundsRecord(ByteWriter& out, int32_t round, int32_t day, int32_t competition)
{
    out.i32(round);
    out.i32(day);
    out.i32(competition);
}

bool Read_TestRankings()
{
    return readRankings("db070504.dbj", TableWords("test rankings", "test rankings binary"), kTestRankings, true);
}

bool Read_ODIRankings()
{
    return readRankings("db200903.dbj", "ODI rankings binary", kOdiRankings, false);
}

bool Read_T20Rankings()
{
    return readRankings("db310710.dbj", "T20 rankings binary", kT20Rankings, false);
}

bool Read_RoundsBinary()
{
    return readBinaryTable(tablePath("db290103.dbj"), "rounds binary", kRoundsRecordSize, [](ByteReader& in, int32_t record) {
        const int32_t round = checkedInt(in.i32(), 0, 1000, record, "round");
        int32_t day = in.i32();
        const int32_t competition = in.i32();
        // A day above 182 becomes 182 before the check, so only a negative day reaches
        // checkedInt's log line. The text reader subtracts instead.
        if (day > kLastRoundDay)
            day = kLastRoundDay;
        day = checkedInt(day, 0, kLastRoundDay, record, "day");
        appendRoundDate(round, day, competition);
    });
}

bool Read_Rounds()
{
    logMessage("reading text rounds");
    if (!openTextTable(tablePath("rounds.csv"), "rounds.csv"))
        return false;
    int32_t record = 0;
    while (textTableHasMore()) {
        const int32_t round = readIntField();
        if (round < 0)
            break;
        int32_t day = readIntField();
        // A day above 182 loses 182, so 190 becomes 8. A day above 364 still exceeds the limit,
        // and checkedInt clamps it to 182 with a log line.
        if (day > kLastRoundDay)
            day -= kLastRoundDay;
        const int32_t competition = readIntField('\n');
        // A refused line still advances record, so log lines and the room check count lines of the
        // file, refused ones included.
        if (textLineWasShort()) {
            logRecordRefused(record, "the line lacks fields");
            ++record;
            continue;
        }
        if (!tableHasRoom(static_cast<size_t>(record)))
            break;
        appendRoundDate(checkedInt(round, 0, 1000, record, "round"), checkedInt(day, 0, kLastRoundDay, record, "day"),
                        competition);
        ++record;
    }
    closeTextTable();
    return true;
}

bool Write_RoundsBinary()
{
    // The total is summed in a first pass because it heads the file, before any record.
    int32_t count = 0;
    for (const CCompetition& c : db_competitions)
        count += static_cast<int32_t>(c.mvo_roundDates.size());
    ByteWriter out;
    out.i32(count);
    for (const CCompetition& c : db_competitions) {
        for (const CRoundDate& date : c.mvo_roundDates)
            writeRoundsRecord(out, date.mi_round, date.mi_day, date.mi_compo);
    }
    return writeMirrorTable("db290103.dbj", out);
}
