/*
 * Loads the competition, tournament, event, playing-conditions and history tables into the game's
 * lists, and writes the competition and tournament tables back as binary images. Each binary
 * record is read and written field by field in file order through ByteReader and ByteWriter. Where
 * a record has a shared field list, that one list serves both directions. Values read are bounded
 * with checkedInt, or the record is refused by a range check, before it is kept. Game fixes and
 * round dates are dropped for a tournament id not yet in db_tournaments, and conditions and
 * history go only to a competition that attachedCompetition finds, so those owners must be loaded
 * first.
 */
#include "data/competition_readers.h"

#include <algorithm>

#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"

namespace {

// The only competition id the binary competitions reader keeps, and it is stored with format 8 and
// match length 20 whatever the file holds.
constexpr int32_t kTwentyOverCompetition = 508;
// Text tournament ids must lie in 505..550 inclusive, and the first id outside that range ends the
// table.
constexpr int32_t kFirstTournamentId = 505;
constexpr int32_t kLastTournamentId = 550;
// Past winners of this competition are kept with no competition.
constexpr int32_t kUnattachedHistoryCompetition = 506;

// Widths of the name and short-name character fields in the binary competition image; reader and
// writer use the same widths so the following fields stay aligned.
constexpr size_t kCompetitionNameField = 39;
constexpr size_t kCompetitionShortNameField = 7;

// A side id as a team slot keeps it: 0 marks an empty slot.
int32_t slotOfSide(int32_t side)
{
    // Example: a side id of 0 becomes -1 and 12 stays 12; any other nonzero id, negative ones
    // included, passes through unchanged.
    return side == 0 ? -1 : side;
}

// Keeps the first 64 side ids of a competition that names more.
void limitTeamCount(CCompetition& competition, int32_t named)
{
    // Only mi_teamCount is lowered here. The readers still consume every named side, so the fields
    // after the sides are read from the right place.
    if (named <= kCompetitionTeamSlots)
        return;
    logMessage("Competition %d names %d sides: the first %d are kept, %d dropped", competition.mi_id, named,
               kCompetitionTeamSlots, named - kCompetitionTeamSlots);
    competition.mi_teamCount = kCompetitionTeamSlots;
}

// A tournament stage's group count as the groups created: 0 for a negative
// count, at most kMaxTournamentGroups (logged).
int32_t boundGroupCount(int32_t count, int32_t tournament, const char* stage)
{
    // A count of -3 gives 0 groups. A count above kMaxTournamentGroups is logged and cut to that
    // bound.
    if (count < 0)
        return 0;
    if (count > kMaxTournamentGroups) {
        logMessage("Tournament %d has %d %s groups: %d kept", tournament, count, stage, kMaxTournamentGroups);
        return kMaxTournamentGroups;
    }
    return count;
}

// Both counts are stored bounded, so the stored group counts always equal the vector sizes. Every
// group, including any already present, then goes through initTournamentSubRecord, so groups must
// be set before round dates are attached to them.
void setGroups(CTournament& tournament, int32_t firstStage, int32_t secondStage)
{
    tournament.mi_firstStageGroupCount = boundGroupCount(firstStage, tournament.mi_id, "first-stage");
    tournament.mi_secondStageGroupCount = boundGroupCount(secondStage, tournament.mi_id, "second-stage");
    tournament.mvo_firstStage.resize(static_cast<size_t>(tournament.mi_firstStageGroupCount));
    tournament.mvo_secondStage.resize(static_cast<size_t>(tournament.mi_secondStageGroupCount));
    for (CTournamentGroup& group : tournament.mvo_firstStage)
        initTournamentSubRecord(group);
    for (CTournamentGroup& group : tournament.mvo_secondStage)
        initTournamentSubRecord(group);
}

// The list of a tournament a round date of the kind goes to; nullptr when
// the kind names no list or a group the tournament does not have.
std::vector<CTournamentRoundDate>* roundListOfKind(CTournament& tournament, int32_t kind)
{
    // Kinds 1..10 address first-stage groups and 11..20 second-stage groups, zero-based. Kind 13
    // is second-stage group index 2, and it gives nullptr when the tournament has only two
    // second-stage groups. Kinds such as 21 or 30 fall to the default and name no list.
    if (kind >= 1 && kind <= 10) {
        size_t group = static_cast<size_t>(kind - 1);
        return group < tournament.mvo_firstStage.size() ? &tournament.mvo_firstStage[group].mvo_roundDates : nullptr;
    }
    if (kind >= 11 && kind <= 20) {
        size_t group = static_cast<size_t>(kind - 11);
        return group < tournament.mvo_secondStage.size() ? &tournament.mvo_secondStage[group].mvo_roundDates
                                                          : nullptr;
    }
    switch (kind) {
    case 25:
        return &tournament.mvo_extraRoundDates;
    case 45:
        return &tournament.mvo_quarterFinalDates;
    case 50:
        return &tournament.mvo_semiFinalDates;
    case 75:
        return &tournament.mvo_finalDates;
    default:
        return nullptr;
    }
}

// Returns the tournament at the index found for the id. A missing id is logged with the caller's
// description and gives nullptr, so the caller drops its record.
CTournament* attachedTournament(int32_t id, const char* what)
{
    if (!tournamentExists(id)) {
        logMessage("Skipped %s of tournament %d: no such tournament", what, id);
        return nullptr;
    }
    return &getTournament(getTournamentIndex(id));
}

// A time of day as the conditions table keeps it: the hour and the minute.
template <class Io, class D> void timeFields(Io& io, D& time)
{
    // Hour, then minute, each read or written at the width of its field type.
    io.field(time.mi_hour);
    io.field(time.mi_minute);
}

template <class Io, class E> void compoEventRecordFields(Io& io, E& e)
{
    // This order is the file layout of an event record, and sharing one list keeps the reader and
    // the writer from drifting apart.
    io.field(e.mi_code);
    io.field(e.mi_day);
    io.field(e.mi_seasonSelector);
    io.field(e.mi_compo);
    io.field(e.mai_args);
}

template <class Io, class C> void conditionsRecordFields(Io& io, C& c)
{
    // The competition id and second value come first, then six times of day, then the overs
    // figures, all in file order.
    io.field(c.mi_competition);
    io.field(c.mi_second);
    timeFields(io, c.mc_startOfPlay);
    timeFields(io, c.mc_lunch);
    timeFields(io, c.mc_endOfLunch);
    timeFields(io, c.mc_tea);
    timeFields(io, c.mc_endOfTea);
    timeFields(io, c.mc_closeOfPlay);
    io.field(c.mi_maxBowlerOvers);
    io.field(c.mi_oversInDay);
    io.field(c.mi_oversDeductedAtChange);
    io.field(c.mi_further);
    io.field(c.mi_newBallOvers);
}

} // namespace

// ---------------------------------------------------------------------------
// Record images of the files

bool readCompetitionBinaryRecord(ByteReader& in, CCompetition& c)
{
    // Fields are read in file order. A short read leaves zeros and is caught by in.ok() before any
    // side is read.
    c.mi_id = in.i32();
    c.mi_seasonHalf = in.i32();
    c.mb_awardsTitle = in.u8();
    c.mb_resultRequired = in.u8();
    c.mi_newsCompo = in.i32();
    c.mi_linkedCompo = in.i32();
    c.mi_country = in.i32();
    c.mi_overseasLimit = in.i32();
    readCharField(in, c.ms_name, kCompetitionNameField);
    readCharField(in, c.ms_shortName, kCompetitionShortNameField);
    c.mi_kind = in.i32();
    c.mi_roundRobinMode = in.i32();
    c.mi_matchLength = in.i32();
    c.mi_format = in.i32();
    c.mi_teamCount = in.i32();
    c.mi_promotionPlaces = in.i32();
    c.mi_relegationPlaces = in.i32();
    c.mi_winPoints = in.i32();
    c.mi_drawPoints = in.i32();
    c.mi_tiePoints = in.i32();
    c.mi_lossPoints = in.i32();
    c.mai_extraValues[0] = in.i32();
    c.mai_extraValues[1] = in.i32();
    // In the image the fourth setting comes before the first three, and the writer keeps the same
    // order.
    c.mai_settings[3] = in.i32();
    c.mai_settings[0] = in.i32();
    c.mai_settings[1] = in.i32();
    c.mai_settings[2] = in.i32();
    c.mi_pointsSystem = in.i32();
    // A points system of -1 is stored as 0, as the text reader also does.
    if (c.mi_pointsSystem == -1)
        c.mi_pointsSystem = 0;
    c.mi_extraValue4 = in.i32();
    // A negative count, or one whose four-byte sides cannot fit in the bytes left, fails the
    // record before any side is read; for example, a count of -2 fails canHold at once.
    const int32_t named = c.mi_teamCount;
    if (!in.ok() || !in.canHold(named, 4))
        return false;
    // Every named side is consumed to keep the reader aligned, but only the first
    // kCompetitionTeamSlots are stored, each through slotOfSide.
    for (int32_t i = 0; i < named; ++i) {
        int32_t side = in.i32();
        if (i < kCompetitionTeamSlots)
            c.mai_teams[i] = slotOfSide(side);
    }
    limitTeamCount(c, named);
    return in.ok();
}

void writeCompetitionBinaryRecord(ByteWriter& out, const CCompetition& c)
{
    // The count written is clamped to 0..kCompetitionTeamSlots and exactly that many sides follow,
    // so the image reads back with the count it declares. A negative mi_teamCount writes 0 sides.
    const int32_t count = std::clamp(c.mi_teamCount, 0, kCompetitionTeamSlots);
    out.i32(c.mi_id);
    out.i32(c.mi_seasonHalf);
    out.u8(c.mb_awardsTitle);
    out.u8(c.mb_resultRequired);
    out.i32(c.mi_newsCompo);
    out.i32(c.mi_linkedCompo);
    out.i32(c.mi_country);
    out.i32(c.mi_overseasLimit);
    writeCharField(out, c.ms_name, kCompetitionNameField);
    writeCharField(out, c.ms_shortName, kCompetitionShortNameField);
    out.i32(c.mi_kind);
    out.i32(c.mi_roundRobinMode);
    out.i32(c.mi_matchLength);
    out.i32(c.mi_format);
    out.i32(count);
    out.i32(c.mi_promotionPlaces);
    out.i32(c.mi_relegationPlaces);
    out.i32(c.mi_winPoints);
    out.i32(c.mi_drawPoints);
    out.i32(c.mi_tiePoints);
    out.i32(c.mi_lossPoints);
    out.i32(c.mai_extraValues[0]);
    out.i32(c.mai_extraValues[1]);
    out.i32(c.mai_settings[3]);
    out.i32(c.mai_settings[0]);
    out.i32(c.mai_settings[1]);
    out.i32(c.mai_settings[2]);
    out.i32(c.mi_pointsSystem);
    out.i32(c.mi_extraValue4);
    // Slots are written as held, so an empty slot goes out as -1, which slotOfSide leaves as -1
    // when it is read back.
    for (int32_t i = 0; i < count; ++i)
        out.i32(c.mai_teams[i]);
}

bool readTournamentBinaryRecord(ByteReader& in, CTournament& t)
{
    t.mi_id = in.i32();
    const int32_t firstStage = in.i32();
    const int32_t secondStage = in.i32();
    t.mi_option = in.i32();
    int32_t entries = 0;
    // readListCount checks the entrant count against the entrant image size. On failure the record
    // is refused before any group or entrant is built.
    if (!in.ok() || !readListCount(in, kTournamentEntrantImageSize, entries))
        return false;
    // Groups are built only after the count has passed.
    setGroups(t, firstStage, secondStage);
    t.mvo_entrants.resize(static_cast<size_t>(entries));
    for (CTournamentEntrant& entrant : t.mvo_entrants)
        readTournamentEntrant(in, entrant);
    return in.ok();
}

void writeTournamentBinaryRecord(ByteWriter& out, const CTournament& t)
{
    // The group counts written are the ones setGroups stored, already bounded.
    out.i32(t.mi_id);
    out.i32(t.mi_firstStageGroupCount);
    out.i32(t.mi_secondStageGroupCount);
    out.i32(t.mi_option);
    // The count is the vector's own size, so it always matches the entrants that follow.
    out.i32(static_cast<int32_t>(t.mvo_entrants.size()));
    for (const CTournamentEntrant& entrant : t.mvo_entrants)
        writeTournamentEntrant(out, entrant);
}

void writeGameFixRecord(ByteWriter& out, int32_t tournament, int32_t kind, int32_t side)
{
    // The same three fields, in the same order, that Read_GameFix reads.
    out.i32(tournament);
    out.i32(kind);
    out.i32(side);
}

void writeTournamentRoundRecord(ByteWriter& out, int32_t tournament, const CTournamentRoundDate& date)
{
    // Read_TournamentRounds reads these back in this order: tournament id, round, kind, day.
    out.i32(tournament);
    out.i32(date.mi_round);
    out.i32(date.mi_kind);
    out.i32(date.mi_day);
}

void readCompoEventRecord(ByteReader& in, CCompoEvent& e)
{
    compoEventRecordFields(in, e);
    // The done flag is not part of the image, so every event read starts as not done.
    e.mb_done = 0;
}

void writeCompoEventRecord(ByteWriter& out, const CCompoEvent& e)
{
    compoEventRecordFields(out, e);
}

void readConditionsRecord(ByteReader& in, CPlayingConditions& c)
{
    // Cleared first, so fields outside the image hold whatever clear() sets rather than leftovers
    // from before.
    c.clear();
    conditionsRecordFields(in, c);
}

void writeConditionsRecord(ByteWriter& out, const CPlayingConditions& c)
{
    conditionsRecordFields(out, c);
}

// ---------------------------------------------------------------------------
// Competitions

namespace {

void checkEntrants(CTournament& t, int32_t record)
{
    // Group and position are bounded to -1..1000, and source to -1 up to the last table id; -1 is
    // allowed in all three.
    for (CTournamentEntrant& entrant : t.mvo_entrants) {
        entrant.mi_group = checkedInt(entrant.mi_group, -1, 1000, record, "entrant group");
        entrant.mi_source = checkedInt(entrant.mi_source, -1, kTableIdLimit - 1, record, "entrant source");
        entrant.mi_position = checkedInt(entrant.mi_position, -1, 1000, record, "entrant position");
    }
}

// Clamps a competition's numbers into the ranges the game uses; false when
// its id is no usable id.
bool checkCompetitionRanges(CCompetition& c, int32_t record)
{
    // Only an id outside 1..kTableIdLimit - 1 refuses the whole record. Every other field is
    // passed through checkedInt and the record is kept.
    const int32_t idMax = kTableIdLimit - 1;
    if (c.mi_id < 1 || c.mi_id > idMax) {
        logRecordRefused(record, "competition id %d outside 1..%d", c.mi_id, idMax);
        return false;
    }
    c.mi_country = checkedInt(c.mi_country, -1, idMax, record, "country");
    c.mi_overseasLimit = checkedInt(c.mi_overseasLimit, -1, 11, record, "overseas limit");
    c.mi_seasonHalf = checkedInt(c.mi_seasonHalf, 0, 3, record, "season half");
    c.mi_newsCompo = checkedInt(c.mi_newsCompo, -1, idMax, record, "news competition");
    c.mi_kind = checkedInt(c.mi_kind, 0, 100, record, "kind");
    c.mi_roundRobinMode = checkedInt(c.mi_roundRobinMode, 0, 100, record, "round robin");
    c.mi_matchLength = checkedInt(c.mi_matchLength, 0, 100, record, "match length");
    c.mi_format = checkedInt(c.mi_format, 0, 100, record, "format");
    c.mi_promotionPlaces = checkedInt(c.mi_promotionPlaces, 0, kCompetitionTeamSlots, record, "promotion places");
    c.mi_relegationPlaces = checkedInt(c.mi_relegationPlaces, 0, kCompetitionTeamSlots, record, "relegation places");
    for (int32_t* points : {&c.mi_winPoints, &c.mi_drawPoints, &c.mi_tiePoints, &c.mi_lossPoints})
        *points = checkedInt(*points, -1000, 1000, record, "points");
    c.mi_linkedCompo = checkedInt(c.mi_linkedCompo, -1, idMax, record, "linked competition");
    c.mi_pointsSystem = checkedInt(c.mi_pointsSystem, 0, 100, record, "points system");
    for (int32_t& v : c.mai_extraValues)
        v = checkedInt(v, -1000000, 1000000, record, "extra value");
    for (int32_t& v : c.mai_settings)
        v = checkedInt(v, -1000000, 1000000, record, "setting");
    c.mi_extraValue4 = checkedInt(c.mi_extraValue4, -1000000, 1000000, record, "extra value");
    // Only slots that the count names and the array holds are checked, so a count above the slot
    // number cannot index past the array.
    for (int32_t i = 0; i < c.mi_teamCount && i < kCompetitionTeamSlots; ++i)
        c.mai_teams[i] = checkedInt(c.mai_teams[i], -1, idMax, record, "side");
    return true;
}

} // namespace

bool Read_Competitions()
{
    // The list is cleared first, so a failed open leaves it empty.
    db_competitions.clear();
    if (!openTextTable(tablePath("competitions.csv"), "competitions.csv"))
        return false;
    while (textTableHasMore()) {
        CCompetition c;
        c.mi_id = readIntField();
        c.mi_country = readIntField();
        c.mi_overseasLimit = readIntField();
        c.mi_seasonHalf = readIntField();
        // The record number used in log messages is the count kept so far, not the line number.
        // Refused lines do not advance it, so two of them in a row share a number.
        const int32_t record = static_cast<int32_t>(db_competitions.size());
        // A title is awarded only for a flag of exactly 1, while any nonzero flag marks the result
        // as required.
        c.mb_awardsTitle = checkedFlag(readIntField(), record, "awards a title") == 1 ? 1 : 0;
        c.mb_resultRequired = checkedFlag(readIntField(), record, "result required") != 0 ? 1 : 0;
        c.mi_newsCompo = readIntField();
        char name[kTextFieldSize];
        readTextField(name);
        if (name[0] == 0)
            break; // an empty name ends the table
        copyFieldText(c.ms_name, name);
        readTextFieldInto(c.ms_shortName);
        c.mi_kind = readIntField();
        c.mi_roundRobinMode = readIntField();
        c.mi_matchLength = readIntField();
        c.mi_format = readIntField();
        // A negative side count is read as no sides.
        const int32_t named = std::max(readIntField(), 0);
        c.mi_teamCount = named;
        c.mi_promotionPlaces = readIntField();
        c.mi_relegationPlaces = readIntField();
        c.mi_winPoints = readIntField();
        c.mi_drawPoints = readIntField();
        c.mi_tiePoints = readIntField();
        readIntField(); // points for a loss: not taken from the text table
        c.mi_lossPoints = 0;
        // The loop stops at the end of the line or table, so a line that names more sides than it
        // holds does not read sides from the next line.
        for (int32_t i = 0; i < named && textTableHasMore() && !textLineEnded(); ++i) {
            int32_t side = readIntField();
            if (i < kCompetitionTeamSlots)
                c.mai_teams[i] = slotOfSide(side);
        }
        limitTeamCount(c, named);
        // Unlike the binary image, the text line puts the linked competition after the sides.
        c.mi_linkedCompo = readIntField();
        c.mai_extraValues[0] = readIntField();
        c.mai_extraValues[1] = readIntField();
        c.mai_settings[3] = readIntField();
        c.mai_settings[0] = readIntField();
        c.mai_settings[1] = readIntField();
        c.mai_settings[2] = readIntField();
        c.mi_pointsSystem = readIntField();
        if (c.mi_pointsSystem == -1)
            c.mi_pointsSystem = 0;
        // The last field is read up to the newline, so the next record starts on the next line.
        c.mi_extraValue4 = readIntField('\n');
        c.mi_status = 1;
        if (textLineWasShort()) {
            logRecordRefused(record, "the line lacks fields (%d sides named)", named);
            continue;
        }
        // Once the table is full, reading stops and the remaining lines are left unread.
        if (!tableHasRoom(db_competitions.size()))
            break;
        if (!checkCompetitionRanges(c, record))
            continue;
        db_competitions.push_back(c);
    }
    closeTextTable();
    return true;
}

bool Read_CompetitionsBinary()
{
    return Read_CompetitionsBinaryFile(tablePath("db090358.dbj"));
}

bool Read_CompetitionsBinaryFile(const std::string& path)
{
    db_competitions.clear();
    // One record buffer is reused: the first callback resets it and reads into it, and the second
    // decides whether it is kept.
    CCompetition work;
    return readVariableBinaryTable(
        path, TableWords("competitions", "competitions binary"), kCompetitionBinaryFixedSize,
        [&](ByteReader& in, int32_t) {
            work = CCompetition();
            return readCompetitionBinaryRecord(in, work);
        },
        [&](int32_t record) {
            // Only records with id kTwentyOverCompetition that pass the range checks are kept.
            // Every other record is read, to stay aligned, and then dropped, so after the clear
            // above the list holds only such records.
            if (work.mi_id != kTwentyOverCompetition || !checkCompetitionRanges(work, record))
                return;
            work.mi_status = 1;
            work.mi_format = 8;
            work.mi_matchLength = 20;
            db_competitions.push_back(work);
        });
}

bool Write_CompetitionsBinary()
{
    // Writes every record in db_competitions through writeCompetitionBinaryRecord, under the same
    // file name that the binary reader opens.
    return writeBinaryTable("db090358.dbj", db_competitions,
                            [](ByteWriter& out, const CCompetition& c) { writeCompetitionBinaryRecord(out, c); });
}

// ---------------------------------------------------------------------------
// Tournaments

bool Read_Tournaments()
{
    db_tournaments.clear();
    if (!openTextTable(tablePath("tournaments.csv"), TableWords("Read Tournaments", "Read_Tournaments")))
        return false;
    while (textTableHasMore()) {
        CTournament t;
        t.mi_id = readIntField();
        // Example: an id of 504 or 551 is logged as a refused record. An empty line (id 0 with the
        // line ended) ends the table silently. An id of -5, or a 0 followed by more fields, is
        // logged with the table path instead of a record number.
        if (t.mi_id < kFirstTournamentId || t.mi_id > kLastTournamentId) {
            // An empty line or an id of 0 or less marks the end; any other
            // id outside the range is a damaged line, and the table still
            // ends there.
            if (t.mi_id > 0)
                logRecordRefused(static_cast<int32_t>(db_tournaments.size()),
                                 "tournament id %d is outside %d..%d: the table ends there", t.mi_id,
                                 kFirstTournamentId, kLastTournamentId);
            else if (t.mi_id != 0 || !textLineEnded())
                logMessage("Tournament id %d in %s is outside %d..%d: the table ends there", t.mi_id,
                           checkedTablePath().c_str(), kFirstTournamentId, kLastTournamentId);
            break;
        }
        const int32_t firstStage = readIntField();
        const int32_t secondStage = readIntField();
        // Groups are sized before the line is checked, and a tournament whose line is refused is
        // dropped along with them.
        setGroups(t, firstStage, secondStage);
        t.mi_option = readIntField();
        const int32_t entries = readIntField();
        // Entrants are read three fields at a time until the named count is reached or the line or
        // table ends.
        for (int32_t i = 0; i < entries && textTableHasMore() && !textLineEnded(); ++i) {
            CTournamentEntrant entrant;
            entrant.mi_group = readIntField();
            entrant.mi_source = readIntField();
            entrant.mi_position = readIntField();
            t.mvo_entrants.push_back(entrant);
        }
        readIntField('\n'); // the last field is not used
        const int32_t record = static_cast<int32_t>(db_tournaments.size());
        if (textLineWasShort()) {
            logRecordRefused(record, "the line lacks fields (%d entrants named)", entries);
            continue;
        }
        // Once the table is full, reading ends here and the current tournament is not kept.
        if (!tableHasRoom(db_tournaments.size()))
            break;
        // Entrant fields are bounded only for tournaments that are kept.
        checkEntrants(t, record);
        db_tournaments.push_back(std::move(t));
        logMessage("added %d", db_tournaments.back().mi_id);
    }
    closeTextTable();
    return true;
}

bool Read_TournamentsBinary()
{
    db_tournaments.clear();
    CTournament work;
    return readVariableBinaryTable(
        joinTablePath(g_basePath, "db141202.dbj"), "tournaments binary", kTournamentBinaryFixedSize,
        [&](ByteReader& in, int32_t) {
            // Reset for each record, so no groups or entrants carry over from the record before.
            work = CTournament();
            return readTournamentBinaryRecord(in, work);
        },
        [&](int32_t record) {
            // Each record handed to this callback is kept; unlike the text reader, no tournament
            // id range is checked here.
            checkEntrants(work, record);
            db_tournaments.push_back(work);
            logMessage("added %d", work.mi_id);
        });
}

bool Write_TournamentsBinary()
{
    return writeBinaryTable("db141202.dbj", db_tournaments,
                            [](ByteWriter& out, const CTournament& t) { writeTournamentBinaryRecord(out, t); });
}

bool Read_GameFix()
{
    return readBinaryTable(tablePath("db090803.dbj"), "gamefix binary", kGameFixRecordSize,
                           [](ByteReader& in, int32_t) {
                               const int32_t id = in.i32();
                               const int32_t kind = in.i32();
                               const int32_t side = in.i32();
                               // Records are dropped while no tournament is loaded, or when the
                               // kind lies outside 1..5. Kind 3, for example, sets mi_placings[2].
                               if (db_tournaments.empty() || kind < 1 || kind > 5)
                                   return;
                               if (CTournament* t = attachedTournament(id, "placing"))
                                   t->mi_placings[kind - 1] = side;
                           });
}

bool Read_TournamentRounds()
{
    return readBinaryTable(joinTablePath(g_basePath, "db281159.dbj"), "tournament rounds binary",
                           kTournamentRoundRecordSize, [](ByteReader& in, int32_t record) {
                               const int32_t id = in.i32();
                               CTournamentRoundDate date;
                               date.mi_round = in.i32();
                               date.mi_kind = in.i32();
                               date.mi_day = in.i32();
                               // The round is clamped to 0..1000 and the day to 0..363 before the
                               // tournament is looked up.
                               date.mi_round = checkedInt(date.mi_round, 0, 1000, record, "round");
                               date.mi_day = checkedInt(date.mi_day, 0, 363, record, "day");
                               CTournament* t = attachedTournament(id, "round date");
                               if (!t)
                                   return;
                               // A date is dropped without a log when roundListOfKind cannot place
                               // its kind or the tournament lacks that group. Group dates
                               // therefore rely on setGroups having sized the tournament's stages.
                               if (std::vector<CTournamentRoundDate>* list = roundListOfKind(*t, date.mi_kind))
                                   list->push_back(date);
                           });
}

// ---------------------------------------------------------------------------
// Events, conditions and history

bool Read_CompoEvents()
{
    // Events are cleared and refilled, and unlike the attaching readers they need no other table
    // loaded.
    db_compoEvents.clear();
    return readBinaryTable(tablePath("db010170.dbj"), "compo events binary", kCompoEventRecordSize,
                           [](ByteReader& in, int32_t record) {
                               CCompoEvent event;
                               readCompoEventRecord(in, event);
                               event.mi_day = checkedInt(event.mi_day, 0, 363, record, "day");
                               // Season selectors may go as low as -3, and a competition of -1 is
                               // allowed.
                               event.mi_seasonSelector =
                                   checkedInt(event.mi_seasonSelector, -3, kTableIdLimit - 1, record, "season");
                               event.mi_compo = checkedInt(event.mi_compo, -1, kTableIdLimit - 1, record, "competition");
                               for (int32_t& arg : event.mai_args)
                                   arg = checkedInt(arg, -1000000, 1000000, record, "argument");
                               db_compoEvents.push_back(event);
                           });
}

bool Read_Conditions()
{
    return Read_ConditionsFile(tablePath("db290806.dbj"));
}

bool Read_ConditionsFile(const std::string& path)
{
    return readBinaryTable(path, "conditions binary", kConditionsRecordSize, [](ByteReader& in, int32_t record) {
        CPlayingConditions conditions;
        readConditionsRecord(in, conditions);
        // Only the four overs figures are bounded here; the times of day are kept as read.
        for (int32_t* overs : {&conditions.mi_maxBowlerOvers, &conditions.mi_oversInDay,
                               &conditions.mi_oversDeductedAtChange, &conditions.mi_newBallOvers})
            *overs = checkedInt(*overs, 0, 1000, record, "overs");
        // A competition may collect several conditions records, and records for a competition that
        // attachedCompetition does not find are dropped.
        if (CCompetition* c = attachedCompetition(conditions.mi_competition, "playing conditions"))
            c->mvo_conditions.push_back(conditions);
    });
}

bool Read_CompetitionsHistory()
{
    bool read = readBinaryTable(tablePath("db190804.dbj"), "competitions history binary", kHistoryRecordSize,
                                [](ByteReader& in, int32_t) {
                                    CCompetitionHistory entry;
                                    readCompetitionHistory(in, entry);
                                    // Records of competition kUnattachedHistoryCompetition are
                                    // skipped before any lookup, so they raise no log.
                                    if (entry.mi_compo == kUnattachedHistoryCompetition)
                                        return;
                                    if (CCompetition* c = attachedCompetition(entry.mi_compo, "history"))
                                        c->mvo_history.push_back(entry);
                                });
    // When the table read fails no list is sorted, and records already attached stay attached.
    if (!read)
        return false;
    for (CCompetition& c : db_competitions) {
        // Sorts newest season first. std::sort is not stable, so entries of the same season keep
        // no set order.
        std::sort(c.mvo_history.begin(), c.mvo_history.end(),
                  [](const CCompetitionHistory& a, const CCompetitionHistory& b) { return a.mi_season > b.mi_season; });
    }
    return true;
}
