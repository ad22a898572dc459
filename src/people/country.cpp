/*
 * Looks up international sides in db_countries, rates and picks a side's current XI, answers squad
 * questions, and moves a side to and from its save block. Ratings go through xiValue, which gives
 * a per-format strength for each player id in the mi_xi row of format mi_xiFormat; selectXi fills
 * that same row from selectPlayingXi. write and read share countryFields, so the fixed fields keep
 * one order both ways. After the fixed fields, each variable list is a count followed by 32-bit
 * values: central contracts, the three squads, the three previous squads, then the job pairs.
 */
#include "people/country.h"

#include <algorithm>
#include <cstring>

#include "data/byte_io.h"
#include "data/tables.h"
#include "people/playing_xi.h"

namespace {

void fillSlots(int32_t* slots, size_t count, int32_t value)
{
    std::fill(slots, slots + count, value);
}

// A player's twenty-over strength: a keeper's keeping catching; anyone else
// his batting or his bowling when one leads the other by more than 10, else
// their mean.
float t20Value(const CPlayer& p)
{
    // Only mi_keeper 1 takes this branch. Example for anyone else: four batting skills of 40 give
    // 40 * 0.55 = 22, plus aggression 50 * 0.45 = 22.5, for a batting value of 44.5. A bowling
    // value of 30 trails by more than 10, so 44.5 is returned.
    if (p.mi_keeper == 1)
        return static_cast<float>(p.mi_keepingCatching);
    float skills = static_cast<float>(p.mi_frontFoot + p.mi_backFoot + p.mi_offside + p.mi_onside) * 0.25f;
    float batting = skills * 0.55f;
    batting = batting + static_cast<float>(p.mi_aggression) * 0.45f;
    const float bowling = static_cast<float>(p.mi_bowlSkill);
    if (bowling + 10.0f < batting)
        return batting;
    if (batting + 10.0f < bowling)
        return bowling;
    return (batting + bowling) / 2.0f;
}

// A player's value in the current XI format (nothing for another format).
float xiValue(int32_t player, int32_t format)
{
    if (!isValidPlayer(player))
        return 0.0f;
    const CPlayer& p = db_players[player];
    switch (format) {
    case 0: return p.getRating(1);
    case 1: return p.getRating(2);
    case 2: return t20Value(p);
    default: return 0.0f;
    }
}

// A text field of `width` bytes that the text may fill without a terminator.
void writeField(ByteWriter& out, const char* text, size_t width)
{
    // strnlen stops at width, so a text that fills the field is written without its terminator.
    // For example, 5 characters in a 19-byte field give 5 bytes of text and 14 zero bytes.
    size_t n = strnlen(text, width);
    out.raw(text, n);
    out.zeros(width - n);
}

// Names, padding and the records stores have no field() of their own: the
// writer and the reader each keep their own call.
template <size_t N> void nameField(ByteWriter& out, const char (&text)[N], size_t width)
{
    writeField(out, text, width);
}
template <size_t N> void nameField(ByteReader& in, char (&text)[N], size_t width)
{
    in.chars(text, N, width);
}

// The fixed part of the save block, in the same order both ways; the lists
// with their counts follow it.
template <class Io, class C> void countryFields(Io& io, C& c)
{
    // Each width is one less than the size of its array: 19 of 20 and 5 of 6.
    nameField(io, c.ms_name, 19);
    nameField(io, c.ms_parentName, 19);
    nameField(io, c.ms_shortName, 5);
    io.field(c.mi_testStatus);
    io.field(c.mi_id);
    io.field(c.mi_regionGroup);
    io.field(c.mi_kind);
    io.field(c.mb_spareFlagA);
    io.field(c.mf_quality);
    io.field(c.mi_odiStatus);
    nameField(io, c.ms_altName, 19);
    nameField(io, c.ms_competitionName, 19);
    nameField(io, c.ms_altShortName, 5);
    io.field(c.mi_coach);
    io.field(c.mf_jobSecurity);
    io.field(c.mb_playingToday);
    io.field(c.mi_captains);
    io.field(c.mb_squadConfirmed);
    io.field(c.mb_usesCentralContracts);
    io.field(c.mi_contractLimit);

    // The 32-byte block of eligibility flags and table settings, laid out
    // with the padding of its members.
    io.field(c.mb_regionEligibility);
    io.field(c.mb_acceptsHomeQualified);
    io.pad(2);
    io.field(c.mi_tableSetting1);
    io.field(c.mi_tableSetting2);
    io.field(c.mb_tableSetting3);
    io.field(c.mb_tableSetting4);
    io.pad(2);
    io.field(c.mi_tableSetting5);
    io.field(c.mb_tableSetting6);
    io.pad(3);
    io.field(c.mi_tableSetting7);
    io.field(c.mi_tableSetting8);

    io.field(c.mb_spareFlagC);
    io.field(c.mi_spareCounter);
    io.field(c.mi_squadType);
    io.pad(4); // a reserved word, written as zero
    io.field(c.mi_xiFormat);
    // The XI tables slot by slot, the three formats side by side.
    for (int k = 0; k < kXiSlots; ++k) {
        for (int f = 0; f < kFormats; ++f)
            io.field(c.mi_xi[f][k]);
        for (int f = 0; f < kFormats; ++f)
            io.field(c.mi_matchSheet[f][k]);
        for (int f = 0; f < kFormats; ++f)
            io.field(c.mi_matchXi[f][k]);
    }
    io.field(c.mi_roleSlots);
    recordsField(io, c.mo_records);
}

void writeIntList(ByteWriter& out, const std::vector<int32_t>& list,
                  CCodeSite where = CCodeSite::current())
{
    out.count(list.size(), where);
    for (int32_t value : list)
        out.i32(value);
}

bool readIntList(ByteReader& in, std::vector<int32_t>& list, const char* countName)
{
    list.clear();
    const int32_t count = in.i32();
    // Each entry takes 4 bytes. On a count that does not fit, the list stays empty, as cleared
    // above, and the read stops.
    if (!in.countFits(count, 4, countName))
        return false;
    list.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        list.push_back(in.i32());
    return in.ok();
}

} // namespace

int32_t seniorSide(int32_t side)
{
    // Example: 205 gives 5 and 105 gives 5. The larger bound is tested first, so 205 is not
    // reduced only to 105.
    if (side >= 200)
        return side - 200;
    if (side >= 100)
        return side - 100;
    return side;
}

const char* countryName(int32_t id)
{
    if (!countryExists(id))
        return "";
    return db_countries[static_cast<size_t>(getCountryIndex(id))].ms_name;
}

CCountry* findCountry(int32_t id)
{
    if (!countryExists(id))
        return nullptr;
    return &db_countries[static_cast<size_t>(getCountryIndex(id))];
}

CCountry::CCountry()
{
    for (int32_t& captain : mi_captains)
        captain = -1;
    // Each two-dimensional array is filled as one run of kFormats times its row size, which covers
    // every format.
    fillSlots(&mi_xi[0][0], kFormats * kXiSlots, -1);
    fillSlots(&mi_matchSheet[0][0], kFormats * kXiSlots, -1);
    fillSlots(&mi_matchXi[0][0], kFormats * kXiSlots, -1);
    fillSlots(&mi_roleSlots[0][0], kFormats * kRoleSlots, -1);
    // The records stores are constructed empty, as their reset leaves them.
}

void CCountry::copyFrom(const CCountry& other)
{
    *this = other;
}

const char* CCountry::getNameForMatchType(int32_t competition) const
{
    if (competition == 502 || competition == 503 || competition == 504)
        return ms_competitionName;
    return ms_name;
}

int32_t CCountry::getParentCountryId() const
{
    // Unlike seniorSide, this goes by mi_kind rather than by the id range.
    if (mi_kind == COUNTRY_KIND_A)
        return mi_id - 100;
    if (mi_kind == COUNTRY_KIND_U19)
        return mi_id - 200;
    return mi_id;
}

float CCountry::getXiAverageRating() const
{
    if (mi_xiFormat < 0 || mi_xiFormat >= kFormats)
        return 0.0f;
    float sum = 0.0f;
    int count = 0;
    // Every non-negative slot counts, id 0 included. xiValue gives 0 for an id that is not a valid
    // player, which pulls the mean down.
    for (int32_t entry : mi_xi[mi_xiFormat]) {
        if (entry < 0)
            continue;
        ++count;
        sum += xiValue(entry, mi_xiFormat);
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

float CCountry::getXiTopTenRating() const
{
    if (mi_xiFormat < 0 || mi_xiFormat >= kFormats)
        return 0.0f;
    float sum = 0.0f;
    int count = 0;
    for (int slot = 0; slot < 10; ++slot) {
        const int32_t entry = mi_xi[mi_xiFormat][slot];
        // Example: slots rated 60 and 50 with the other eight empty give 110 / 2 = 55. Slot 10
        // never counts here, unlike in the average.
        if (entry <= 0)
            continue;
        ++count;
        sum += xiValue(entry, mi_xiFormat);
    }
    return count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

void CCountry::clearXi()
{
    // Only the current format's XI and role slots are emptied; its match sheet and match XI keep
    // their values.
    if (mi_xiFormat < 0 || mi_xiFormat >= kFormats)
        return;
    fillSlots(mi_xi[mi_xiFormat], kXiSlots, -1);
    fillSlots(mi_roleSlots[mi_xiFormat], kRoleSlots, -1);
}

void CCountry::selectXi()
{
    // chosen holds the eleven in entries 0..10. Entries 11..14 hold positions within those eleven,
    // which the lines below turn into the captain, keeper and two opening bowlers.
    int32_t chosen[15];
    selectPlayingXi(chosen, mi_id, mi_xiFormat, 0, -1);
    // selectPlayingXi runs before the format is checked; with a format out of range, its result is
    // dropped.
    if (mi_xiFormat < 0 || mi_xiFormat >= kFormats)
        return;
    // The selectors' XI is also the advice the coach is given for it.
    for (int k = 0; k < kXiSlots; ++k)
        mi_xi[mi_xiFormat][k] = mi_matchXi[mi_xiFormat][k] = chosen[k];
    // Each role names a position within the eleven; -1 when none was chosen.
    auto playerAt = [&chosen](int32_t position) {
        return position >= 0 && position < kXiSlots ? chosen[position] : -1;
    };
    // Example: chosen[11] = 3 makes the player in position 3 captain, and a position outside 0..10
    // leaves -1.
    mi_roleSlots[mi_xiFormat][1] = playerAt(chosen[11]);
    mi_roleSlots[mi_xiFormat][0] = playerAt(chosen[12]);
    mi_roleSlots[mi_xiFormat][2] = playerAt(chosen[13]);
    mi_roleSlots[mi_xiFormat][3] = playerAt(chosen[14]);
}

bool CCountry::isInCurrentSquad(int32_t player) const
{
    int list = 0;
    // Squad types 0 and 2, and any type not listed here, read the Test list.
    if (mi_squadType == 1 || mi_squadType == 3)
        list = 1;
    else if (mi_squadType == 6)
        list = 2;
    const std::vector<int32_t>& squad = mi_squads[list];
    return std::find(squad.begin(), squad.end(), player) != squad.end();
}

int32_t CCountry::getSquadStatusOfPlayer(int32_t format, int32_t countryIndex, int32_t player)
{
    if (format < 0 || format >= kFormats || countryIndex < 0 ||
        static_cast<size_t>(countryIndex) >= db_countries.size())
        return 0;
    const CCountry& country = db_countries[static_cast<size_t>(countryIndex)];
    const std::vector<int32_t>& squad = country.mi_squads[format];
    if (std::find(squad.begin(), squad.end(), player) == squad.end())
        return 0;
    bool confirmed;
    switch (format) {
    case 0: confirmed = country.mb_squadConfirmed[0] || country.mb_squadConfirmed[1]; break;
    case 1: confirmed = country.mb_squadConfirmed[2] != 0; break;
    default: confirmed = country.mb_squadConfirmed[3] != 0; break;
    }
    return confirmed ? 2 : 1;
}

void CCountry::write(ByteWriter& out) const
{
    countryFields(out, *this);
    writeIntList(out, mi_centralContracts);
    for (const std::vector<int32_t>& squad : mi_squads)
        writeIntList(out, squad);
    for (const std::vector<int32_t>& squad : mi_previousSquads)
        writeIntList(out, squad);
    out.count(mc_jobs.size());
    for (const CCountryJob& job : mc_jobs) {
        out.i32(job.mi_kind);
        out.i32(job.mi_staff);
    }
}

bool CCountry::read(ByteReader& in)
{
    // A short read inside the fixed part is not checked on its own. readIntList ends with in.ok(),
    // so the reader's state is tested with the first list.
    countryFields(in, *this);
    if (!readIntList(in, mi_centralContracts, "contracts count"))
        return false;
    for (std::vector<int32_t>& squad : mi_squads) {
        if (!readIntList(in, squad, "squad count"))
            return false;
    }
    for (std::vector<int32_t>& squad : mi_previousSquads) {
        if (!readIntList(in, squad, "previous squad count"))
            return false;
    }
    mc_jobs.clear();
    const int32_t jobs = in.i32();
    // Each job is two 32-bit values, hence 8 bytes per entry. mc_jobs is left empty when the count
    // does not fit.
    if (!in.countFits(jobs, 8, "jobs count"))
        return false;
    mc_jobs.reserve(static_cast<size_t>(jobs));
    for (int32_t i = 0; i < jobs; ++i) {
        CCountryJob job;
        job.mi_kind = in.i32();
        job.mi_staff = in.i32();
        mc_jobs.push_back(job);
    }
    return in.ok();
}
