/*
 * Reads and writes the world's grounds, weather regions, fielding positions and field setups.
 * Grounds come from the text table grounds.csv or the binary image db311202.dbj. Both paths clamp
 * each record through checkGroundRanges and end with settleGround, so pitch drift starts from the
 * turn and bounce read. Weather regions, fielding positions and field setups come only from binary
 * tables. A field setup names positions by their index in db_fieldingPositions, so the positions
 * must be read before the setups. Each write/read record pair keeps one field order, so changing
 * one means changing the other.
 */
#include "data/places.h"

#include <cstring>

#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"

namespace {

// The fix-ups both ground readers apply after reading a record: the second
// size value raised to the first, the named-ends flag, and the pitch's base
// values and drift targets started from the turn and bounce read.
void settleGround(CGround& ground)
{
    // The second size is never left below the first: a first size of 5000 and a second of 3000 end
    // as 5000 and 5000.
    if (ground.mi_size2 < ground.mi_size1)
        ground.mi_size2 = ground.mi_size1;
    ground.mb_namedEnds = hasNamedEnds(ground.ms_endName1, ground.ms_endName2) ? 1 : 0;
    // Without this every pitch would drift around 0 and the match-day pitch,
    // drawn around the base values, would always turn square.
    ground.mf_saved[0] = ground.mf_turn;
    ground.mf_saved[1] = ground.mf_bounce;
    ground.mf_target[0] = ground.mf_turn;
    ground.mf_target[1] = ground.mf_bounce;
}

// Used only by the binary reader. Any value outside (0, 10], and NaN because every comparison with
// it fails, comes back as 6.0: a stored 0.0 or 12.5 turn becomes 6.0. checkedReal is given a range
// that holds only 6.0, and its result is not used.
float binaryPitchValue(float v, int32_t record, const char* field)
{
    // Out-of-range (or unreadable) values become 6.0.
    if (!(v > 0.0f && v <= 10.0f)) {
        if (v != 6.0f)
            checkedReal(v, 6.0f, 6.0f, 6.0f, record, field);
        return 6.0f;
    }
    return v;
}

// Ids run from 1 to one below kTableIdLimit.
constexpr int32_t kIdMax = kTableIdLimit - 1;
// The ground view is 782 points across (x is mirrored as 782 - x).
constexpr int32_t kGroundViewSize = 782;

// Clamps a ground's numbers into the ranges the game uses; false when its id
// is no usable id.
bool checkGroundRanges(CGround& g, int32_t record)
{
    // Only a bad id refuses the whole record; the other fields are clamped and the record is kept.
    if (g.mi_id < 1 || g.mi_id > kIdMax) {
        logRecordRefused(record, "ground id %d outside 1..%d", g.mi_id, kIdMax);
        return false;
    }
    g.mi_country = checkedInt(g.mi_country, 0, kIdMax, record, "country");
    g.mi_weatherRegion = checkedInt(g.mi_weatherRegion, 0, kIdMax, record, "weather region");
    g.mi_size1 = checkedInt(g.mi_size1, 0, 1000000, record, "first size");
    g.mi_size2 = checkedInt(g.mi_size2, 0, 1000000, record, "second size");
    g.mi_importance = checkedInt(g.mi_importance, -1000000, 1000000, record, "importance");
    g.mi_valueC = checkedInt(g.mi_valueC, -1000000, 1000000, record, "value C");
    g.mi_valueD = checkedInt(g.mi_valueD, -1000000, 1000000, record, "value D");
    g.mi_valueE = checkedInt(g.mi_valueE, -1000000, 1000000, record, "value E");
    g.mi_valueF = checkedInt(g.mi_valueF, -1000000, 1000000, record, "value F");
    for (int32_t& v : g.mi_viewValues)
        v = checkedInt(v, -1000000, 1000000, record, "view value");
    g.mf_turn = checkedReal(g.mf_turn, 0.0f, 10.0f, 6.0f, record, "turn");
    g.mf_bounce = checkedReal(g.mf_bounce, 0.0f, 10.0f, 6.0f, record, "bounce");
    return true;
}

} // namespace

// ---------------------------------------------------------------------------
// Records

void CGround::clearConditions()
{
    // Resets every number, flag and pitch value but leaves the text fields alone. The readers
    // overwrite those on each record.
    mi_id = 0;
    mi_country = 0;
    mi_weatherRegion = 0;
    mi_size1 = 0;
    mi_size2 = 0;
    mb_namedEnds = 0;
    for (int32_t& v : mi_viewValues)
        v = 0;
    mi_importance = 0;
    mi_valueC = 0;
    mi_valueD = 0;
    mf_turn = 0.0f;
    mf_bounce = 0.0f;
    mf_pace = 0.0f;
    mi_valueE = 0;
    mi_valueF = 0;
    for (int i = 0; i < 3; ++i) {
        mb_prepared[i] = 0;
        mf_saved[i] = 0.0f;
        mf_target[i] = 0.0f;
    }
}

// Either end holding a placeholder makes both count as unnamed. "Pavilion End" with "End 2" gives
// false. The checks are positional: "End 1" and "end 1" are tested only as the first name, "End 2"
// and "end 2" only as the second.
bool hasNamedEnds(const char* endName1, const char* endName2)
{
    auto is = [](const char* a, const char* b) { return strcmp(a, b) == 0; };
    if (is(endName1, "-") || is(endName2, "-"))
        return false;
    if (is(endName1, "End 1") || is(endName2, "End 2"))
        return false;
    if (is(endName1, "end 1") || is(endName2, "end 2"))
        return false;
    if (is(endName1, "0") || is(endName2, "0"))
        return false;
    return true;
}

// ---------------------------------------------------------------------------
// Byte images

void writeGroundRecord(ByteWriter& out, const CGround& g)
{
    // This byte order differs from the text table's columns (display name before name, value C
    // after the names), and readGroundRecord must match it exactly. The named-ends flag and the
    // saved and target values are not stored; settleGround rebuilds them after a read.
    out.i32(g.mi_id);
    writeCharField(out, g.ms_displayName, 60);
    writeCharField(out, g.ms_name, 55);
    out.i32(g.mi_valueC);
    out.i32(g.mi_weatherRegion);
    out.i32(g.mi_size1);
    out.i32(g.mi_size2);
    writeCharField(out, g.ms_endName1, 25);
    writeCharField(out, g.ms_endName2, 25);
    writeCharField(out, g.ms_town, 22);
    writeCharField(out, g.ms_countryText, 22);
    out.i32(g.mi_valueD);
    out.f32(g.mf_turn);
    out.f32(g.mf_bounce);
    out.i32(g.mi_importance);
    out.i32(g.mi_country);
    for (int32_t v : g.mi_viewValues)
        out.i32(v);
    out.i32(g.mi_valueE);
    out.i32(g.mi_valueF);
}

void readGroundRecord(ByteReader& in, CGround& g)
{
    g.mi_id = in.i32();
    readCharField(in, g.ms_displayName, 60);
    readCharField(in, g.ms_name, 55);
    g.mi_valueC = in.i32();
    g.mi_weatherRegion = in.i32();
    g.mi_size1 = in.i32();
    g.mi_size2 = in.i32();
    readCharField(in, g.ms_endName1, 25);
    readCharField(in, g.ms_endName2, 25);
    readCharField(in, g.ms_town, 22);
    readCharField(in, g.ms_countryText, 22);
    g.mi_valueD = in.i32();
    g.mf_turn = in.f32();
    g.mf_bounce = in.f32();
    g.mi_importance = in.i32();
    g.mi_country = in.i32();
    for (int32_t& v : g.mi_viewValues)
        v = in.i32();
    g.mi_valueE = in.i32();
    g.mi_valueF = in.i32();
}

void writeWeatherRegionRecord(ByteWriter& out, const CWeatherRegion& r)
{
    out.i32(r.mi_id);
    writeCharField(out, r.ms_name, 49);
    out.f32(r.mf_variation);
    for (int32_t t : r.mi_thresholds)
        out.i32(t);
    // Always twelve months; missing ones are written as zeros.
    for (size_t m = 0; m < 12; ++m) {
        // A default month stands in for each one past the vector's end. A vector longer than
        // twelve has only its first twelve written.
        CMonthlyClimate month;
        if (m < r.mvo_monthly.size())
            month = r.mvo_monthly[m];
        out.i32(month.mi_kind);
        out.f32(month.mf_value);
    }
}

void readWeatherRegionRecord(ByteReader& in, CWeatherRegion& r)
{
    r.mi_id = in.i32();
    readCharField(in, r.ms_name, 49);
    r.mf_variation = in.f32();
    for (int32_t& t : r.mi_thresholds)
        t = in.i32();
    // Cleared first so that a reused record ends with exactly the twelve months read.
    r.mvo_monthly.clear();
    for (int m = 0; m < 12; ++m) {
        CMonthlyClimate month;
        month.mi_kind = in.i32();
        month.mf_value = in.f32();
        r.mvo_monthly.push_back(month);
    }
}

namespace {

// The position's flags and numbers after its name.
template <class Io, class P> void fieldingPositionFields(Io& io, P& p)
{
    // Shared by writer and reader, so one list sets the field order for both directions.
    io.field(p.mb_restricted);
    io.field(p.mb_legBehindSquare);
    io.field(p.mi_x);
    io.field(p.mi_y);
    io.field(p.mi_value);
}

} // namespace

void writeFieldingPositionRecord(ByteWriter& out, const CFieldingPosition& p)
{
    writeCharField(out, p.ms_name, 39);
    fieldingPositionFields(out, p);
}

void readFieldingPositionRecord(ByteReader& in, CFieldingPosition& p)
{
    readCharField(in, p.ms_name, 39);
    fieldingPositionFields(in, p);
}

void writeFieldSetupRecord(ByteWriter& out, const CFieldSetup& s)
{
    // The record has no id, user-setup mark or value sum; Read_FieldSetupsFile sets those itself.
    out.i32(s.mi_format);
    writeCharField(out, s.ms_name, 49);
    writeCharField(out, s.ms_description, 254);
    out.u8(s.mb_keeperUp);
    for (int32_t p : s.mi_positions)
        out.i32(p);
}

void readFieldSetupRecord(ByteReader& in, CFieldSetup& s)
{
    s.mi_format = in.i32();
    readCharField(in, s.ms_name, 49);
    readCharField(in, s.ms_description, 254);
    s.mb_keeperUp = in.u8();
    for (int32_t& p : s.mi_positions)
        p = in.i32();
}

// ---------------------------------------------------------------------------
// Grounds

bool Read_GroundsBinaryFile(const char* path)
{
    // Emptied first, so a failed or partial read leaves only the records that passed. The reused
    // working record is fully overwritten by readGroundRecord and settleGround, except pace and
    // the prepared flags, which keep clearConditions' zeros.
    db_grounds.clear();
    CGround working;
    working.clearConditions();
    return readBinaryTable(path, "grounds binary", kGroundRecordSize, [&](ByteReader& in, int32_t record) {
        readGroundRecord(in, working);
        // Runs before checkGroundRanges, so a binary turn or bounce of 0.0 reaches the range check
        // as 6.0.
        working.mf_turn = binaryPitchValue(working.mf_turn, record, "turn");
        working.mf_bounce = binaryPitchValue(working.mf_bounce, record, "bounce");
        // A refused id drops only this record; the table goes on.
        if (!checkGroundRanges(working, record))
            return;
        settleGround(working);
        db_grounds.push_back(working);
    });
}

bool Read_GroundsBinary()
{
    return Read_GroundsBinaryFile(tablePath("db311202.dbj").c_str());
}

bool Read_GroundsFile(const char* path)
{
    // Unlike the binary reader, this does not empty db_grounds, so kept records are appended to
    // whatever it holds.
    if (!openTextTable(path, "grounds.csv"))
        return false;
    // One record is reused for every line. The fields with no column here (view values, values E
    // and F, pace) keep the zeros from this call for every ground.
    CGround working;
    working.clearConditions();
    while (textTableHasMore()) {
        working.mi_id = readIntField();
        // An id of 0 stops the table. A 0 with nothing after it on the line stops quietly;
        // otherwise the stop is logged.
        if (working.mi_id == 0) {
            if (!textLineEnded())
                logMessage("Ground id 0 in %s ends the table", checkedTablePath().c_str());
            break;
        }
        working.mi_valueC = readIntField();
        readTextFieldInto(working.ms_name);
        readTextFieldInto(working.ms_displayName);
        char unused[kTextFieldSize];
        // Read and dropped so that the columns after it stay aligned.
        readTextField(unused); // a text, not used
        working.mi_weatherRegion = readIntField();
        working.mi_size1 = readIntField();
        working.mi_size2 = readIntField();
        readTextFieldInto(working.ms_endName1);
        readTextFieldInto(working.ms_endName2);
        readTextFieldInto(working.ms_town);
        readTextFieldInto(working.ms_countryText);
        working.mi_valueD = readIntField();
        working.mf_turn = static_cast<float>(readRealField());
        working.mf_bounce = static_cast<float>(readRealField());
        // Four reals and one integer between bounce and importance are skipped the same way.
        for (int i = 0; i < 4; ++i)
            readRealField(); // not used
        readIntField();      // not used
        working.mi_importance = readIntField();
        // The last column is read up to the line's end.
        working.mi_country = readIntField('\n');
        const int32_t record = static_cast<int32_t>(db_grounds.size());
        // A line short of fields is skipped, not taken as the table's end.
        if (textLineWasShort()) {
            logRecordRefused(record, "the line lacks fields");
            continue;
        }
        // A full table ends the read even with lines left; the file is still closed and true
        // returned.
        if (!tableHasRoom(db_grounds.size()))
            break;
        if (!checkGroundRanges(working, record))
            continue;
        settleGround(working);
        db_grounds.push_back(working);
    }
    closeTextTable();
    // True whenever the file opened, even if no ground was kept; the loader's checks handle an
    // empty table.
    return true;
}

bool Read_Grounds()
{
    return Read_GroundsFile(tablePath("grounds.csv").c_str());
}

bool Write_GroundsBinary()
{
    return writeBinaryTable("db311202.dbj", db_grounds, writeGroundRecord);
}

void addDefaultGround()
{
    // Gives the new ground the id one past the table's size: with 4 grounds it gets 5.
    CGround ground;
    ground.clearConditions();
    ground.mi_id = static_cast<int32_t>(db_grounds.size()) + 1;
    copyFieldText(ground.ms_name, "-");
    copyFieldText(ground.ms_displayName, "-");
    copyFieldText(ground.ms_endName1, "-");
    copyFieldText(ground.ms_endName2, "-");
    copyFieldText(ground.ms_town, "-");
    copyFieldText(ground.ms_countryText, "-");
    ground.mi_country = 1;
    ground.mi_weatherRegion = 1;
    ground.mi_size1 = 5000;
    ground.mi_size2 = 1000;
    ground.mb_namedEnds = 0;
    ground.mi_importance = 10;
    ground.mi_valueC = 0;
    ground.mi_valueD = -1;
    // settleGround is not called here, so the saved and target values are set directly from these
    // 7.0 values. The "-" end names match the named-ends flag of 0.
    ground.mf_turn = 7.0f;
    ground.mf_bounce = 7.0f;
    ground.mf_saved[0] = ground.mf_target[0] = ground.mf_turn;
    ground.mf_saved[1] = ground.mf_target[1] = ground.mf_bounce;
    db_grounds.push_back(ground);
}

// ---------------------------------------------------------------------------
// Weather regions

bool Read_WeatherRegionsFile(const char* path)
{
    // Emptied first, as for the binary grounds.
    db_weatherRegions.clear();
    return readBinaryTable(path, "weather regions binary", kWeatherRegionRecordSize, [](ByteReader& in,
                                                                                       int32_t record) {
        CWeatherRegion region;
        readWeatherRegionRecord(in, region);
        // A bad id refuses the region; variation, thresholds and months are clamped, with 20.0 and
        // 65.0 given for the real values.
        if (region.mi_id < 1 || region.mi_id > kIdMax) {
            logRecordRefused(record, "weather region id %d outside 1..%d", region.mi_id, kIdMax);
            return;
        }
        region.mf_variation = checkedReal(region.mf_variation, 0.0f, 100.0f, 20.0f, record, "variation");
        for (int32_t& t : region.mi_thresholds)
            t = checkedInt(t, 0, 100, record, "threshold");
        for (CMonthlyClimate& month : region.mvo_monthly) {
            month.mi_kind = checkedInt(month.mi_kind, 0, 100, record, "weather kind");
            month.mf_value = checkedReal(month.mf_value, 0.0f, 100.0f, 65.0f, record, "monthly value");
        }
        db_weatherRegions.push_back(region);
    });
}

bool Read_WeatherRegions()
{
    return Read_WeatherRegionsFile(tablePath("db020803.dbj").c_str());
}

void addDefaultWeatherRegion()
{
    CWeatherRegion region;
    // The region always takes id 1, whatever the table holds; addDefaultGround gives its ground
    // weather region 1.
    region.mi_id = 1;
    copyFieldText(region.ms_name, "-");
    region.mf_variation = 20.0f;
    const int32_t thresholds[5] = {28, 35, 50, 64, 80};
    for (int i = 0; i < 5; ++i)
        region.mi_thresholds[i] = thresholds[i];
    for (int m = 0; m < 12; ++m)
        region.mvo_monthly.push_back(CMonthlyClimate{3, 65.0f});
    db_weatherRegions.push_back(region);
}

// ---------------------------------------------------------------------------
// Fielding positions and field setups

bool Read_FieldingPositionsFile(const char* path)
{
    std::vector<uint8_t> bytes;
    if (!openBinaryTable(path, "fielding positions", bytes))
        return false;
    ByteReader in(bytes);
    int32_t count = readTableCount(in, kFieldingPositionRecordSize, path);
    // The table is not cleared: records are appended, and room is reserved for the existing ones
    // plus this file's count.
    db_fieldingPositions.reserve(db_fieldingPositions.size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        CFieldingPosition position;
        readFieldingPositionRecord(in, position);
        // X and y are held within the 782-point ground view.
        position.mi_x = checkedInt(position.mi_x, 0, kGroundViewSize, i, "x");
        position.mi_y = checkedInt(position.mi_y, 0, kGroundViewSize, i, "y");
        position.mi_value = checkedInt(position.mi_value, -100000, 100000, i, "value");
        position.mb_loaded = 1;
        // A stored name "Bad/Pad" is read as "Bat/Pad".
        if (strcmp(position.ms_name, "Bad/Pad") == 0)
            copyFieldText(position.ms_name, "Bat/Pad");
        db_fieldingPositions.push_back(position);
    }
    return true;
}

bool Read_FieldingPositions()
{
    return Read_FieldingPositionsFile(tablePath("db080106.dbj").c_str());
}

bool Read_FieldSetupsFile(const char* path)
{
    std::vector<uint8_t> bytes;
    if (!openBinaryTable(path, "field setups binary", bytes))
        return false;
    // Indexed by mi_format: 0 multi-day, 1 one-day, 2 T20.
    std::vector<CFieldSetup>* const tables[3] = {&db_fieldSetupsMultiDay, &db_fieldSetupsOneDay, &db_fieldSetupsT20};
    for (std::vector<CFieldSetup>* table : tables)
        table->clear();
    ByteReader in(bytes);
    int32_t count = readTableCount(in, kFieldSetupRecordSize, path);
    // Positions must already be loaded. With an empty positions table, every setup naming any
    // position is dropped.
    const size_t positions = db_fieldingPositions.size();
    for (int32_t i = 0; i < count; ++i) {
        CFieldSetup setup;
        // At first the id is the file index, used only in log lines; the loop at the end renumbers
        // it.
        setup.mi_id = i;
        setup.mb_userSetup = 0;
        setup.mi_valueSum = 0;
        readFieldSetupRecord(in, setup);
        bool valid = true;
        for (int32_t index : setup.mi_positions) {
            // One position index outside the table drops the whole setup; no partial sum is kept.
            if (index < 0 || static_cast<size_t>(index) >= positions) {
                logMessage("Field setup %d (%s) names fielding position %d outside the %d positions; dropped", i,
                           setup.ms_name, index, static_cast<int>(positions));
                logRecordRefused(i, "a fielding position outside the table");
                valid = false;
                break;
            }
            // The sum adds the named positions' values: values 3, 5 and -2 give 6.
            setup.mi_valueSum += db_fieldingPositions[static_cast<size_t>(index)].mi_value;
        }
        if (!valid)
            continue;
        if (setup.mi_format >= 0 && setup.mi_format <= 2)
            tables[setup.mi_format]->push_back(setup);
        else
            logRecordRefused(i, "format %d outside 0..2", setup.mi_format);
    }
    // Each format's ids restart at 0 in kept order, so an id is an index into its own table. File
    // records with formats 0, 1, 0, 2, 0 give multi-day ids 0, 1 and 2.
    for (std::vector<CFieldSetup>* table : tables) {
        for (size_t k = 0; k < table->size(); ++k)
            (*table)[k].mi_id = static_cast<int32_t>(k);
    }
    return true;
}

bool Read_FieldSetups()
{
    return Read_FieldSetupsFile(tablePath("db250601.dbj").c_str());
}
