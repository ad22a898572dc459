/*
 * Keeps one club record (squad, per-format XI tables, captains, role slots, finances and side
 * records), with queries that read players from db_players. reset gives the selection arrays,
 * which have no initialisers of their own, the value -1; initFinances completes a record taken
 * from a table by opening its balance and filling missing grounds. addToSquad and compactSquad
 * keep the squad and, for classes 1 to 4, the player's own club ids in step. write and read both
 * use teamBodyFields, so one list of members lays out the body of the save block in each
 * direction.
 */
#include "people/team.h"

#include <algorithm>
#include <cstring>

#include "data/byte_io.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Sets count consecutive values from slots; the 2D tables are passed by their first element, so
// one call covers every format and slot.
void fillSlots(int32_t* slots, size_t count, int32_t value)
{
    std::fill(slots, slots + count, value);
}

// Opening balance of tiers 5 to 20.
const float kTierBalance[16] = {
    425000.0f, 450000.0f, 475000.0f, 500000.0f, 625000.0f, 650000.0f, 675000.0f, 600000.0f,
    725000.0f, 750000.0f, 775000.0f, 830000.0f, 950000.0f, 1300000.0f, 1600000.0f, 2200000.0f,
};

// The records stores have no field() of their own: each keeps its save and
// load.

// The members that follow the head of the save block, in the same order both
// ways. The XI tables are stored slot by slot, the three formats side by side.
template <class Io, class T> void teamBodyFields(Io& io, T& t)
{
    // read and write both use this order, so moving, adding or removing a member changes the save
    // layout on both sides and the byte count kTeamSaveSize in team.h.
    io.field(t.mi_country);
    io.field(t.mi_homeGround);
    io.field(t.mi_coach);
    io.field(t.mi_tier);
    io.field(t.mi_squad);
    io.field(t.mb_offered);
    io.field(t.mi_class);
    io.field(t.mi_kind);
    io.field(t.mi_parent);
    io.field(t.mi_counterA);
    io.field(t.mi_u19Ground);
    io.field(t.mi_spareGround);
    io.field(t.mi_secondXiGround);
    io.field(t.mi_captains);
    io.field(t.mi_xiFormat);
    // Slot-major: slot 0 of mi_xi for formats 0, 1, 2, then slot 0 of mi_sheetXi and mi_fieldedXi,
    // then slot 1, giving eleven groups of nine entries.
    for (int k = 0; k < kXiSlots; ++k) {
        for (int f = 0; f < kFormats; ++f)
            io.field(t.mi_xi[f][k]);
        for (int f = 0; f < kFormats; ++f)
            io.field(t.mi_sheetXi[f][k]);
        for (int f = 0; f < kFormats; ++f)
            io.field(t.mi_fieldedXi[f][k]);
    }
    io.field(t.mi_roleSlots);
    // The record stores go through recordsField, which carries their own save and load, instead of
    // io.field.
    recordsField(io, t.mo_records);
    io.field(t.mb_playingToday);
    io.field(t.mi_counterB);
    io.field(t.mi_youthCounter);
    io.field(t.mf_jobSecurity);
    io.field(t.mf_balance);
    io.field(t.mi_salaryBudget);
    io.field(t.mf_handouts);
    io.field(t.mf_prizeMoney);
    io.field(t.mf_gateReceipts);
    io.field(t.mf_wages);
    io.field(t.mf_penalties);
    io.field(t.mi_overseasCount);
    io.field(t.mi_seasonCounter);
    io.field(t.mf_xiStrength);
}

} // namespace

// mi_squad and the XI, captain and role tables have no default values in the struct, so these
// arrays get their -1 fill only from reset.
CTeam::CTeam()
{
    reset();
}

void CTeam::reset()
{
    mi_id = 0;
    mi_country = 0;
    mi_homeGround = -1;
    mi_u19Ground = -1;
    mi_spareGround = -1;
    mi_secondXiGround = -1;
    mi_coach = -1;
    fillSlots(mi_squad, kSquadSlots, -1);
    mf_xiStrength = 0.0f;
    mi_counterA = 0;
    fillSlots(mi_captains, kFormats, -1);
    mi_tier = 10;
    mb_offered = 0;
    mi_class = 0;
    fillSlots(&mi_xi[0][0], kFormats * kXiSlots, -1);
    fillSlots(&mi_sheetXi[0][0], kFormats * kXiSlots, -1);
    fillSlots(&mi_fieldedXi[0][0], kFormats * kXiSlots, -1);
    mf_jobSecurity = 100.0f;
    mi_xiFormat = 0;
    fillSlots(&mi_roleSlots[0][0], kFormats * kRoleSlots, -1);
    mb_playingToday = 0;
    mi_counterB = 0;
    mi_youthCounter = 0;
    mo_records.reset();
    mi_kind = TEAM_KIND_SENIOR;
    mi_parent = -1;
}

void CTeam::initFinances()
{
    mf_jobSecurity = 100.0f;
    mb_playingToday = 0;
    mi_xiFormat = 0;
    fillSlots(&mi_xi[0][0], kFormats * kXiSlots, -1);
    fillSlots(&mi_sheetXi[0][0], kFormats * kXiSlots, -1);
    fillSlots(&mi_fieldedXi[0][0], kFormats * kXiSlots, -1);
    fillSlots(mi_squad, kSquadSlots, -1);
    fillSlots(&mi_roleSlots[0][0], kFormats * kRoleSlots, -1);
    mo_records.reset();

    // 200000 stays only for a tier above 20, which the table does not cover; a tier below 5 is
    // first raised to 5. For tier 12 the balance is kTierBalance[7] = 600000 plus a draw of
    // 0..19999.
    mf_balance = 200000.0f;
    mo_records.setNoticesOff(1);
    if (mi_tier < 5)
        mi_tier = 5;
    if (mi_tier <= 20)
        mf_balance = kTierBalance[mi_tier - 5];
    mf_balance += static_cast<float>(randomDraw(20000));
    mi_kind = TEAM_KIND_SENIOR;

    // Each missing ground falls back to the one settled just before it, so with all three missing
    // the 2nd XI, U19 and spare grounds all become the home ground; reordering these steps would
    // break that chain.
    if (mi_secondXiGround < 0)
        mi_secondXiGround = mi_homeGround;
    if (mi_u19Ground < 0)
        mi_u19Ground = mi_secondXiGround;
    if (mi_spareGround < 0)
        mi_spareGround = mi_u19Ground;
}

void CTeam::clearSquad()
{
    fillSlots(mi_squad, kSquadSlots, -1);
}

void CTeam::addToSquad(int32_t player)
{
    int slot = 0;
    // Takes the first -1 slot rather than the end of a packed list, so gaps left by removals are
    // filled first; a full squad of 40 changes nothing.
    while (slot < kSquadSlots && mi_squad[slot] != -1)
        ++slot;
    if (slot == kSquadSlots)
        return;
    mi_squad[slot] = player;

    // Only classes 1..4 name a club id of the player; any other class stops here with the squad
    // slot already filled.
    if (mi_class < TEAM_CLASS_NORTHERN || mi_class > TEAM_CLASS_WINTER_T20)
        return;
    // An invalid index stays in the squad but is only logged, not recorded on a player.
    if (!isValidPlayer(player)) {
        logMessage("addToSquad: no player %d to record club %d", player, mi_id);
        return;
    }
    CPlayer& p = db_players[player];
    switch (mi_class) {
    case TEAM_CLASS_NORTHERN: p.mi_nhTeam = mi_id; break;
    case TEAM_CLASS_SOUTHERN: p.mi_shTeam = mi_id; break;
    case TEAM_CLASS_SPRING_T20: p.mi_islTeam = mi_id; break;
    case TEAM_CLASS_WINTER_T20: p.mi_bblTeam = mi_id; break;
    }
}

void CTeam::compactSquad()
{
    // Keeps the order of filled slots: -1, 7, -1, 3 becomes 7, 3, -1, -1. Any non-negative entry
    // is kept, valid player or not.
    int filled = 0;
    for (int i = 0; i < kSquadSlots; ++i) {
        if (mi_squad[i] >= 0)
            mi_squad[filled++] = mi_squad[i];
    }
    for (int i = filled; i < kSquadSlots; ++i)
        mi_squad[i] = -1;

    // Only valid players not eligible for mi_country count; an empty squad gives 0.
    mi_overseasCount = 0;
    for (int i = 0; i < filled; ++i) {
        if (isValidPlayer(mi_squad[i]) && !db_players[mi_squad[i]].isEligibleFor(mi_country))
            ++mi_overseasCount;
    }
}

bool compareSquadRating(int32_t a, int32_t b)
{
    return db_players[a].getRating(0) > db_players[b].getRating(0);
}

int CTeam::getPlayerRank(int32_t player) const
{
    // Ranks only valid squad entries by general rating (kind 0), highest first; a player not among
    // them gives -1.
    std::vector<int32_t> ranked;
    for (int32_t entry : mi_squad) {
        if (isValidPlayer(entry))
            ranked.push_back(entry);
    }
    std::sort(ranked.begin(), ranked.end(), compareSquadRating);
    for (size_t i = 0; i < ranked.size(); ++i) {
        if (ranked[i] == player)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

float CTeam::getSquadAverageRating(int kind) const
{
    float sum = 0.0f;
    int count = 0;
    for (int32_t entry : mi_squad) {
        if (!isValidPlayer(entry))
            continue;
        sum += db_players[entry].getRating(kind);
        ++count;
    }
    // With no valid players sum is still 0, so an empty squad averages 0.0 instead of dividing by
    // zero.
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

float CTeam::getSquadAverageAbility() const
{
    float sum = 0.0f;
    int count = 0;
    for (int32_t entry : mi_squad) {
        if (!isValidPlayer(entry))
            continue;
        sum += db_players[entry].getAbility();
        ++count;
    }
    float result = count > 0 ? sum / static_cast<float>(count) : sum;
    // An empty squad, or a mean of zero or below, reports 1.0, so the result is always positive.
    return result <= 0.0f ? 1.0f : result;
}

float CTeam::getXiAverageRating() const
{
    if (mi_xiFormat < 0 || mi_xiFormat >= kFormats)
        return 0.0f;
    float sum = 0.0f;
    int count = 0;
    for (int32_t entry : mi_xi[mi_xiFormat]) {
        if (!isValidPlayer(entry))
            continue;
        // Rating kinds are one above the format index: the first-class XI (format 0) is rated with
        // kind 1.
        sum += db_players[entry].getRating(mi_xiFormat + 1);
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

int CTeam::countAvailablePlayers() const
{
    const bool franchise = mi_class == TEAM_CLASS_SPRING_T20 || mi_class == TEAM_CLASS_WINTER_T20;
    int available = 0;
    for (int32_t entry : mi_squad) {
        if (!isValidPlayer(entry))
            continue;
        const CPlayer& p = db_players[entry];
        if (p.mb_injured || p.mb_restedByCountry)
            continue;
        // An away player counts as present only at a spring or winter franchise club and only with
        // away kind 500 or 501; injured or country-rested players never count.
        bool present = !p.mb_away || (franchise && (p.mi_awayKind == 500 || p.mi_awayKind == 501));
        if (present)
            ++available;
    }
    return available;
}

int CTeam::getKind() const
{
    // Any other stored value maps to 0, so getParentTeamId treats such a club as its own parent.
    if (mi_kind == TEAM_KIND_SENIOR || mi_kind == TEAM_KIND_SECOND_XI || mi_kind == TEAM_KIND_U19)
        return mi_kind;
    return 0;
}

int32_t CTeam::getParentTeamId() const
{
    int kind = getKind();
    if (kind == TEAM_KIND_SECOND_XI || kind == TEAM_KIND_U19)
        return mi_parent;
    return mi_id;
}

const char* CTeam::getJobSecurityWord() const
{
    const float s = mf_jobSecurity;
    // Exactly 0.0 means no coach. Scores above 0 up to 75, such as 50 or exactly 75, fall through
    // every band to "-".
    if (s == 0.0f)
        return "Vacant";
    if (s > 75.0f && s < 80.0f)
        return "Very insecure";
    if (s >= 80.0f && s < 85.0f)
        return "Insecure";
    if (s >= 85.0f && s < 90.0f)
        return "Secure";
    if (s >= 90.0f)
        return "Very secure";
    return "-";
}

// The save block repeats the head of the record twice, as the bytes that lie
// from the name onward and from the short name onward: name (50), short name
// (6), a reserved word, country, home ground, coach, then squad entries.
void CTeam::write(ByteWriter& out) const
{
    out.i32(mi_id);

    // First head image: name, short name, a zero word, three ids and squad slots 0..6, which is 50
    // bytes after the name.
    out.chars(ms_name, sizeof ms_name);
    out.chars(ms_shortName, sizeof ms_shortName);
    out.i32(0);
    out.i32(mi_country);
    out.i32(mi_homeGround);
    out.i32(mi_coach);
    for (int i = 0; i < 7; ++i)
        out.i32(mi_squad[i]);

    // Second head image, from the short name onward: 94 bytes, with squad slots 0..18 in full.
    out.chars(ms_shortName, sizeof ms_shortName);
    out.i32(0);
    out.i32(mi_country);
    out.i32(mi_homeGround);
    out.i32(mi_coach);
    for (int i = 0; i < 19; ++i)
        out.i32(mi_squad[i]);
    // Only the low two bytes of slot 19 are written, low byte first; for -1 they are 0xFF, 0xFF.
    // The body below carries the whole squad again.
    const uint32_t slot19 = static_cast<uint32_t>(mi_squad[19]);
    out.u8(static_cast<uint8_t>(slot19));
    out.u8(static_cast<uint8_t>(slot19 >> 8));

    teamBodyFields(out, *this);
    // The job count, then 8 bytes per job: kind, then staff id.
    out.count(mc_jobs.size());
    for (const CTeamJob& job : mc_jobs) {
        out.i32(job.mi_kind);
        out.i32(job.mi_staff);
    }
}

bool CTeam::read(ByteReader& in)
{
    mi_id = in.i32();

    // The two images of the head: the name comes from the first, the short
    // name from the second; the ids and squad follow again in full below.
    in.chars(ms_name, sizeof ms_name, sizeof ms_name);
    // Skips the rest of the first image: short name 6, zero word 4, three ids 12 and seven squad
    // entries 28, which makes 50.
    in.skip(50);
    in.chars(ms_shortName, sizeof ms_shortName, sizeof ms_shortName);
    // Skips the second image after its short name: zero word 4, ids 12, nineteen squad entries 76
    // and the two bytes of slot 19, which makes 94; teamBodyFields reads those ids and the squad
    // in full.
    in.skip(94);

    teamBodyFields(in, *this);

    // Cleared before the count is checked, so a failed read leaves an empty job list.
    mc_jobs.clear();
    const int32_t jobs = in.i32();
    // Each job takes 8 bytes; a count that the remaining bytes cannot hold ends the read with
    // false before reserve runs.
    if (!in.countFits(jobs, 8, "jobs count"))
        return false;
    mc_jobs.reserve(static_cast<size_t>(jobs));
    for (int32_t i = 0; i < jobs; ++i) {
        CTeamJob job;
        job.mi_kind = in.i32();
        job.mi_staff = in.i32();
        mc_jobs.push_back(job);
    }
    // The loop reads without checks, so the reader's own state decides whether every job entry was
    // there.
    return in.ok();
}
