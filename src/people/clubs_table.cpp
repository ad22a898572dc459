#include "people/clubs_table.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "people/affiliates.h"
#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/staff_tables.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/club_management.h"
#include "people/generation.h"
#include "platform/log.h"

namespace {

// The club id of each class a player holds, in the order the squads are
// rebuilt: northern season, southern season, spring league, winter league.
constexpr int kPlayerClubIds = 4;

// Index of the first club with the id, -1 when none has it.
int32_t findTeam(int32_t id)
{
    for (size_t i = 0; i < db_teams.size(); ++i) {
        if (db_teams[i].mi_id == id)
            return static_cast<int32_t>(i);
    }
    return -1;
}

int countFilledSlots(const CTeam& team)
{
    int n = 0;
    for (int32_t slot : team.mi_squad) {
        if (slot >= 0)
            ++n;
    }
    return n;
}

// Puts the player into the first empty slot; a full squad keeps him out.
void putIntoSquad(CTeam& team, int32_t player)
{
    for (int32_t& slot : team.mi_squad) {
        if (slot == -1) {
            slot = player;
            return;
        }
    }
}

// The club's country region group, by the lookup rule of the countries
// table (the first side stands in for an unknown id); 0 when there is none.
int32_t regionGroupOfCountry(int32_t country)
{
    if (db_countries.empty())
        return 0;
    return db_countries[getCountryIndex(country)].mi_regionGroup;
}

// Senior clubs of the country.
int countSeniorClubsOf(int32_t country)
{
    int n = 0;
    for (const CTeam& team : db_teams) {
        if (team.mi_country == country && team.mi_kind == TEAM_KIND_SENIOR)
            ++n;
    }
    return n;
}

} // namespace

// ---------------------------------------------------------------------------
// The table files

namespace {

// The record's numbers and flag after its id and the two names.
template <class Io, class T> void teamNumberFields(Io& io, T& t)
{
    io.field(t.mi_country);
    io.field(t.mi_coach);
    io.field(t.mi_homeGround);
    io.field(t.mi_tier);
    io.field(t.mb_offered);
    io.field(t.mi_class);
}

// A club record is large (its records stores): ten times the clubs of the
// default world is the most a table may hold.
constexpr int32_t kTeamRecordCap = 640;

// Clamps a club's numbers into the ranges the game uses; false when the
// club cannot be kept (its id is no usable id).
bool checkTeamRanges(CTeam& t, int32_t record)
{
    if (t.mi_id < 1 || t.mi_id >= kTableIdLimit) {
        logRecordRefused(record, "club id %d outside 1..%d", t.mi_id, kTableIdLimit - 1);
        return false;
    }
    const int32_t idMax = kTableIdLimit - 1;
    t.mi_class = checkedInt(t.mi_class, 0, 4, record, "class");
    t.mi_country = checkedInt(t.mi_country, 0, idMax, record, "country");
    t.mi_coach = checkedInt(t.mi_coach, -1, idMax, record, "coach");
    t.mi_homeGround = checkedInt(t.mi_homeGround, -1, idMax, record, "home ground");
    t.mi_secondXiGround = checkedInt(t.mi_secondXiGround, -1, idMax, record, "second XI ground");
    t.mi_tier = checkedInt(t.mi_tier, 0, 100, record, "tier");
    t.mi_parent = checkedInt(t.mi_parent, -1, idMax, record, "parent");
    return true;
}

// The clubs of class 0 or less the last read of the table left out.
std::vector<int32_t> g_droppedClubs;
// The last read of the text table came out short of its file.
bool g_clubsTableCut = false;

// A club of class 0 or less is never added; one that is gets its
// finances.
bool keepClub(CTeam& t, int32_t record)
{
    if (t.mi_class <= 0) {
        logRecordDropped(record, "club %d (%s) has class %d", t.mi_id, t.ms_name, t.mi_class);
        g_droppedClubs.push_back(t.mi_id);
        return false;
    }
    t.initFinances();
    return true;
}

} // namespace

void writeTeamRecord(ByteWriter& out, const CTeam& t)
{
    out.i32(t.mi_id);
    writeCharField(out, t.ms_name, 50);
    writeCharField(out, t.ms_shortName, 6);
    teamNumberFields(out, t);
}

void readTeamRecord(ByteReader& in, CTeam& t)
{
    t.mi_id = in.i32();
    readCharField(in, t.ms_name, 50);
    readCharField(in, t.ms_shortName, 6);
    teamNumberFields(in, t);
}

bool Read_TeamsFile(const char* path)
{
    db_teams.clear();
    g_droppedClubs.clear();
    g_clubsTableCut = false;
    if (!openTextTable(path, "teams.cd9"))
        return false;
    // A club is a large record: the working copy lives on the heap.
    auto working = std::make_unique<CTeam>();
    // Records are numbered by their line (from 0, as in the binary table),
    // whether or not the lines before them were kept.
    int32_t record = -1;
    // The last line gave a club's every field (whatever became of it).
    bool lastLineWhole = false;
    while (textTableHasMore()) {
        ++record;
        lastLineWhole = false;
        CTeam& t = *working;
        t.reset();
        t.mi_class = readIntField();
        const bool classUnreadable = numberFieldWasUnreadable();
        readTextFieldInto(t.ms_name);
        if (t.ms_name[0] == 0)
            break;
        readTextFieldInto(t.ms_shortName);
        t.mi_id = readIntField();
        t.mi_country = readIntField();
        t.mi_coach = readIntField();
        if (t.mi_coach < 1)
            t.mi_coach = -1;
        t.mi_homeGround = readIntField();
        t.mi_tier = readIntField();
        t.mb_offered = checkedFlag(readIntField(), record, "not offered") == 0 ? 1 : 0;
        readIntField(); // not used
        readIntField(); // not used
        t.mi_secondXiGround = readIntField();
        t.mi_kind = readIntField();
        t.mi_parent = readIntField('\n');
        if (textLineWasShort()) {
            logRecordRefused(record, "line %d (club %d, %s) lacks fields", record + 1, t.mi_id, t.ms_name);
            continue;
        }
        lastLineWhole = true;
        if (!tableHasRoom(db_teams.size(), kTeamRecordCap))
            break;
        if (!checkTeamRanges(t, record))
            continue;
        // A club of class 0 is left out by design; one whose class could
        // not be read is a damaged line.
        if (classUnreadable)
            logRecordRefused(record, "line %d (club %d, %s): its class is no number", record + 1, t.mi_id, t.ms_name);
        else if (keepClub(t, record))
            addTeam(t);
    }
    // A file cut inside a line that gave no whole club (a last line with
    // every field but no line end is a file written without one), or lines
    // left after the one that ended the table, may have held clubs that are
    // not read.
    g_clubsTableCut = (textTableEndedInsideLine() && !lastLineWhole) || textTableHasUnreadText();
    if (g_clubsTableCut)
        logMessage("The clubs of %s came out short of the file", checkedTablePath().c_str());
    closeTextTable();
    return true;
}

bool Read_Teams()
{
    return Read_TeamsFile(tablePath("teams.cd9").c_str());
}

bool Read_TeamsBinaryFile(const char* path)
{
    db_teams.clear();
    g_droppedClubs.clear();
    g_clubsTableCut = false;
    auto working = std::make_unique<CTeam>();
    bool read = readBinaryTable(
        path, "teams binary", kTeamRecordSize,
        [&](ByteReader& in, int32_t record) {
            CTeam& t = *working;
            t.reset();
            readTeamRecord(in, t);
            if (checkTeamRanges(t, record) && keepClub(t, record))
                addTeam(t);
        },
        kTeamRecordCap);
    if (!read)
        return false;
    logMessage("db_teams.size = %d", static_cast<int>(db_teams.size()));
    return true;
}

bool isDroppedClub(int32_t id)
{
    return std::find(g_droppedClubs.begin(), g_droppedClubs.end(), id) != g_droppedClubs.end();
}

bool clubsTableCameOutShort()
{
    return g_clubsTableCut;
}

bool Read_TeamsBinary()
{
    return Read_TeamsBinaryFile(tablePath("db131184.dbj").c_str());
}

bool Write_TeamsBinary()
{
    g_useMirror = 1;
    return writeBinaryTable("db131184.dbj", db_teams, writeTeamRecord);
}

void addTeam(const CTeam& team)
{
    db_teams.push_back(team);
}

void addDefaultTeam()
{
    auto team = std::make_unique<CTeam>();
    team->mi_id = 6998;
    copyFieldText(team->ms_name, "-");
    copyFieldText(team->ms_shortName, "-");
    team->mi_country = 1;
    team->mi_coach = -1;
    team->mi_homeGround = 1;
    team->mi_tier = 10;
    team->mi_class = TEAM_CLASS_NORTHERN;
    team->mb_offered = 1;
    team->mi_kind = TEAM_KIND_SENIOR;
    team->mi_parent = -1;
    team->initFinances();
    addTeam(*team);
}

// ---------------------------------------------------------------------------
// Squads

bool rebuildTeamSquads()
{
    for (CTeam& team : db_teams)
        team.clearSquad();
    for (size_t i = 0; i < db_players.size(); ++i) {
        const CPlayer& p = db_players[i];
        const int32_t clubs[kPlayerClubIds] = {p.mi_nhTeam, p.mi_shTeam, p.mi_islTeam, p.mi_bblTeam};
        for (int32_t club : clubs) {
            if (club <= 999)
                continue;
            int32_t index = findTeam(club);
            if (index < 0) {
                logMessage("rebuildTeamSquads: player %d names club %d, which does not exist", static_cast<int>(i),
                           club);
                continue;
            }
            putIntoSquad(db_teams[index], static_cast<int32_t>(i));
        }
    }
    return true;
}

void topUpTeamsWithNewPlayers()
{
    const bool affiliates = g_cricket && g_cricket->mi_simulateReserveSides == 1;
    // The generator writes the new players into the clubs' squads: the
    // clubs are addressed by index while it runs.
    for (size_t i = 0; i < db_teams.size(); ++i) {
        const CTeam& team = db_teams[i];
        if (team.mi_class == TEAM_CLASS_SPRING_T20 || team.mi_class == TEAM_CLASS_WINTER_T20)
            continue;
        const int n = countFilledSlots(team);
        int target = 20;
        if (affiliates) {
            if (team.mi_kind == TEAM_KIND_SECOND_XI || team.mi_kind == TEAM_KIND_U19)
                target = 14;
            else
                target = findAffiliateTeam(team.mi_id, TEAM_KIND_U19) == -1 ? 18 : 14;
        }
        if (n < target)
            generatePlayers(target - n, team.mi_id, 0);
    }
}

void assignPlayersToTeams()
{
    for (size_t i = 0; i < db_teams.size(); ++i) {
        CTeam& team = db_teams[i];
        if (team.mi_class != TEAM_CLASS_NORTHERN && team.mi_class != TEAM_CLASS_SOUTHERN)
            continue;
        const int n = countFilledSlots(team);
        const int target = (team.mi_kind == TEAM_KIND_SECOND_XI || team.mi_kind == TEAM_KIND_U19) ? 17 : 16;
        if (n < target)
            team.assignPlayers(target - n, team.mi_id);
    }
}

void CTeam::assignPlayers(int32_t count, int32_t clubId)
{
    const bool northernSlot = regionGroupOfCountry(mi_country) == 4;
    const bool youthOnly = mi_kind == TEAM_KIND_U19;
    const int32_t country = mi_country;
    int32_t c = count;

    auto slotOf = [northernSlot](CPlayer& p) -> int32_t& { return northernSlot ? p.mi_nhTeam : p.mi_shTeam; };
    auto isFree = [](const CPlayer& p) { return p.mi_nhTeam <= 0 && p.mi_shTeam <= 0; };

    // One pass over the players: those the test accepts are given to the
    // club while places are left; the home passes record the move.
    auto pass = [&](auto&& accepts, bool recordMove) {
        for (size_t i = 0; i < db_players.size() && c > 0; ++i) {
            CPlayer& p = db_players[i];
            if (youthOnly && !p.isUnder19Eligible())
                continue;
            if (!accepts(p))
                continue;
            --c;
            slotOf(p) = clubId;
            setClubContract(static_cast<int32_t>(i), clubId);
            if (recordMove) {
                CTransfer move;
                if (g_cricket)
                    move.mo_date = g_cricket->mo_date;
                move.mi_from = -3;
                move.mi_to = clubId;
                move.mi_player = static_cast<int32_t>(i);
                db_transfers.push_back(move);
            }
        }
    };

    pass([&](CPlayer& p) { return isFree(p) && p.mi_nationality == country; }, true);
    pass([&](CPlayer& p) { return p.mi_nationality == country && slotOf(p) <= 0; }, true);
    pass([&](CPlayer& p) { return isFree(p); }, false);
    pass([&](CPlayer& p) { return slotOf(p) <= 0; }, false);
    if (c > 0)
        logMessage("We've ran out of players to assign, extremely unlikely but maybe trouble ahead");
}

// ---------------------------------------------------------------------------
// Coaches

void createMissingCoaches()
{
    // generateRandomStaff may appoint the new coach to the club or country,
    // so both tables are addressed by index while it runs.
    for (size_t i = 0; i < db_teams.size(); ++i) {
        if (db_teams[i].mi_kind == TEAM_KIND_SENIOR && db_teams[i].mi_coach < 1)
            generateRandomStaff(db_teams[i].mi_country, db_teams[i].mi_id);
    }
    for (size_t i = 0; i < db_countries.size(); ++i) {
        if (db_countries[i].mi_kind == COUNTRY_KIND_SENIOR && db_countries[i].mi_coach < 1)
            generateRandomStaff(db_countries[i].mi_id, db_countries[i].mi_id);
    }
    for (size_t i = 0; i < db_countries.size(); ++i) {
        if (db_countries[i].mi_kind != COUNTRY_KIND_SENIOR)
            continue;
        const int32_t id = db_countries[i].mi_id;
        int n = countSeniorClubsOf(id);
        if (n > 4)
            n = 4;
        n += id < 18 ? 2 : 1;
        for (int k = 0; k < n; ++k)
            generateRandomStaff(id, -1);
    }
}
