#include "data/countries_table.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"

namespace {

// Side ids: senior sides below 100, 'A' sides 100..199, U19 sides 200..299.
constexpr int32_t kFirstASideId = 100;
constexpr int32_t kFirstU19SideId = 200;
constexpr int32_t kFirstOtherId = 300;

void fillSlots(int32_t* slots, size_t count, int32_t value)
{
    std::fill(slots, slots + count, value);
}

// The kind a side read from the table takes from its id; an id of 300 or
// more keeps the kind it had.
void setKindFromId(CCountry& country)
{
    if (country.mi_id < kFirstASideId)
        country.mi_kind = COUNTRY_KIND_SENIOR;
    else if (country.mi_id < kFirstU19SideId)
        country.mi_kind = COUNTRY_KIND_A;
    else if (country.mi_id < kFirstOtherId)
        country.mi_kind = COUNTRY_KIND_U19;
}

// What every side of a freshly read table starts a career with: no XI, no
// match sheets, empty records stores that raise no notices.
void clearSelectionAndRecords(CCountry& country)
{
    fillSlots(&country.mi_xi[0][0], kFormats * kXiSlots, -1);
    fillSlots(&country.mi_matchSheet[0][0], kFormats * kXiSlots, -1);
    fillSlots(&country.mi_matchXi[0][0], kFormats * kXiSlots, -1);
    country.mo_records.reset();
    country.mo_records.setNoticesOff(1);
}

} // namespace

namespace {

// The record's numbers and flags after its five names.
template <class Io, class C> void countryNumberFields(Io& io, C& c)
{
    io.field(c.mi_regionGroup);
    io.field(c.mi_testStatus);
    io.field(c.mi_id);
    io.field(c.mf_quality);
    io.field(c.mi_odiStatus);
    io.field(c.mb_regionEligibility);
    io.field(c.mb_acceptsHomeQualified);
    io.field(c.mi_tableSetting1);
    io.field(c.mi_tableSetting2);
    io.field(c.mb_tableSetting3);
    io.field(c.mb_tableSetting4);
    io.field(c.mi_tableSetting5);
    io.field(c.mb_tableSetting6);
    io.field(c.mi_tableSetting7);
    io.field(c.mi_tableSetting8);
    io.field(c.mb_usesCentralContracts);
    io.field(c.mi_contractLimit);
}

} // namespace

void writeCountryRecord(ByteWriter& out, const CCountry& c)
{
    writeCharField(out, c.ms_name, 20);
    writeCharField(out, c.ms_shortName, 6);
    writeCharField(out, c.ms_altName, 20);
    writeCharField(out, c.ms_competitionName, 20);
    writeCharField(out, c.ms_altShortName, 6);
    countryNumberFields(out, c);
}

void readCountryRecord(ByteReader& in, CCountry& c)
{
    // A name that fills its whole field is cut to 19 characters so that the
    // member stays terminated.
    readCharField(in, c.ms_name, 20);
    readCharField(in, c.ms_shortName, 6);
    readCharField(in, c.ms_altName, 20);
    readCharField(in, c.ms_competitionName, 20);
    readCharField(in, c.ms_altShortName, 6);
    countryNumberFields(in, c);
}

namespace {

// A side is a large record (its records stores): ten times the sides of the
// default world is the most the table may hold.
constexpr int32_t kCountryRecordCap = 400;

// Clamps a side's numbers into the ranges the game uses; false when its id
// is no usable id.
bool checkCountryRanges(CCountry& c, int32_t record)
{
    if (c.mi_id < 1 || c.mi_id >= kTableIdLimit) {
        logRecordRefused(record, "side id %d outside 1..%d", c.mi_id, kTableIdLimit - 1);
        return false;
    }
    c.mi_regionGroup = checkedInt(c.mi_regionGroup, 0, 1000, record, "region group");
    c.mi_testStatus = checkedInt(c.mi_testStatus, 0, 2, record, "Test status");
    c.mi_odiStatus = checkedInt(c.mi_odiStatus, 0, 5, record, "one-day status");
    c.mf_quality = checkedReal(c.mf_quality, 0.0f, 100.0f, 50.0f, record, "quality");
    for (int32_t* setting : {&c.mi_tableSetting1, &c.mi_tableSetting2, &c.mi_tableSetting5, &c.mi_tableSetting7,
                             &c.mi_tableSetting8})
        *setting = checkedInt(*setting, -1000, 1000, record, "table setting");
    c.mi_contractLimit = checkedInt(c.mi_contractLimit, 0, 100, record, "central-contract limit");
    return true;
}

} // namespace

bool Read_CountriesBinaryFile(const char* path)
{
    db_countries.clear();
    bool read = readBinaryTable(path, "countries binary", kCountryRecordSize, [](ByteReader& in, int32_t record) {
        // A side is a large record: the working copy lives on the heap.
        auto working = std::make_unique<CCountry>();
        readCountryRecord(in, *working);
        if (!checkCountryRanges(*working, record))
            return;
        working->mb_playingToday = 0;
        setKindFromId(*working);
        // The file carries no parent name; a senior side is its own country.
        copyFieldText(working->ms_parentName, working->ms_name);
        if (working->mi_id < kFirstASideId)
            db_countries.push_back(std::move(*working));
    }, kCountryRecordCap);
    if (!read)
        return false;
    for (CCountry& country : db_countries)
        clearSelectionAndRecords(country);
    return true;
}

bool Read_CountriesBinary()
{
    return Read_CountriesBinaryFile(tablePath("countries.dcc").c_str());
}

void addPlaceholderCountry()
{
    auto country = std::make_unique<CCountry>();
    country->mi_id = static_cast<int32_t>(db_countries.size()) + 1;
    country->mi_kind = COUNTRY_KIND_SENIOR;
    copyFieldText(country->ms_name, "-");
    copyFieldText(country->ms_parentName, "-");
    copyFieldText(country->ms_shortName, "-");
    copyFieldText(country->ms_altName, "-");
    copyFieldText(country->ms_competitionName, "-");
    copyFieldText(country->ms_altShortName, "-");
    country->mf_quality = 50.0f;
    country->mf_jobSecurity = 100.0f;
    country->mi_regionGroup = 1;
    country->mi_testStatus = 1;
    country->mi_odiStatus = 0;
    country->mb_regionEligibility = 0;
    country->mb_acceptsHomeQualified = 0;
    country->mi_tableSetting1 = 1;
    country->mi_tableSetting2 = 3;
    country->mb_tableSetting3 = 1;
    country->mb_tableSetting4 = 1;
    country->mi_tableSetting5 = 1;
    country->mb_tableSetting6 = 0;
    country->mi_tableSetting7 = 20;
    country->mi_tableSetting8 = 10;
    country->mb_spareFlagC = 0;
    country->mi_spareCounter = 0;
    country->mb_usesCentralContracts = 0;
    country->mi_contractLimit = 20;
    country->mb_playingToday = 0;
    db_countries.push_back(std::move(*country));
}

bool Read_IntRecsFile(const char* path)
{
    db_intRecords.clear();
    if (!openTextTable(path, "intrecs.csv"))
        return false;
    while (textTableHasMore()) {
        CIntRecord row;
        row.mi_format = readIntField();
        row.mi_valueA = readIntField();
        row.mi_valueB = readIntField();
        row.mi_team = readIntField();
        row.mi_opponent = readIntField();
        row.mi_idA = readIntField();
        row.mi_idB = readIntField();
        row.mi_won = readIntField();
        row.mi_lost = readIntField();
        row.mi_tied = readIntField();
        row.mi_drawn = readIntField();
        row.mi_noResult = readIntField();
        row.mi_highestTotal = readIntField();
        row.mi_lowestTotal = readIntField('\n');
        const int32_t record = static_cast<int32_t>(db_intRecords.size());
        if (textLineWasShort()) {
            logRecordRefused(record, "the line lacks fields");
            continue;
        }
        if (!tableHasRoom(db_intRecords.size()))
            break;
        for (int32_t* count : {&row.mi_won, &row.mi_lost, &row.mi_tied, &row.mi_drawn, &row.mi_noResult})
            *count = checkedInt(*count, 0, 1000000, record, "result count");
        for (int32_t* total : {&row.mi_highestTotal, &row.mi_lowestTotal})
            *total = checkedInt(*total, -1, 100000, record, "total");
        db_intRecords.push_back(row);
    }
    closeTextTable();
    return true;
}

bool Read_IntRecs()
{
    return Read_IntRecsFile(tablePath("intrecs.csv").c_str());
}
