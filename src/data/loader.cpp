#include "data/loader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "competitions/tours_files.h"
#include "data/competition_readers.h"
#include "data/countries_table.h"
#include "data/places.h"
#include "data/ranking_tables.h"
#include "data/player_tables.h"
#include "data/seasons.h"
#include "data/staff_tables.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/bbb_files.h"
#include "match/bowl_plan.h"
#include "match/duckworth_lewis.h"
#include "people/clubs_table.h"
#include "people/generation.h"
#include "people/staff.h"
#include "platform/log.h"
#include "stats/broken_records.h"
#include "stats/player_rankings.h"

CDatabaseInfo g_databaseInfo;

namespace {

// The number of full sides that get an 'A' and a U19 side.
constexpr int32_t kSidesWithAffiliates = 10;
constexpr int32_t kASideOffset = 100;
constexpr int32_t kU19SideOffset = 200;

// The competition ids of the two franchise-league auctions.
constexpr int32_t kSpringAuctionCompetition = 62;
constexpr int32_t kWinterAuctionCompetition = 106;

bool tryBothFolders(bool (*reader)())
{
    return readMirrorThenBase(reader);
}

// True when a players table is in either folder.
bool playersTablePresent()
{
    for (const char* folder : {g_mirrorPath, g_basePath}) {
        for (const char* name : {"players.cd9", "db240782.dbj"}) {
            if (textTableInFolder(folder, name))
                return true;
        }
    }
    return false;
}

// Why the last load stopped, for the message the player is shown.
std::string g_loadStopReason;

// A table the world cannot do without is there but gave nothing, or only
// part of itself: the load stops.
int stopLoad(const std::string& what)
{
    logMessage("Database load stopped: %s", what.c_str());
    g_loadStopReason = what;
    return -1;
}

// The name of the table file the last reader opened (its folder left off).
std::string checkedTableFile()
{
    const std::string& path = checkedTablePath();
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "1 record", "2 records".
std::string countOf(int32_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The table just read, named by its file, when it lost records: refused
// lines, or fewer records than its count. A binary table whose count
// promised more than it holds is told by the whole records it holds, never
// by a count the file may have made up. A world that such a table
// describes only in part does not start. Empty when it was read whole.
std::string tableLoss()
{
    const int32_t lost = recordsLostFromTable();
    if (lost <= 0)
        return {};
    const std::string damaged = checkedTableFile() + " is damaged: ";
    const int32_t whole = tableWholeRecords();
    if (whole < 0)
        return damaged + countOf(lost, "record", "records") + " could not be read";
    std::string text = damaged + "it holds " + countOf(whole, "whole record", "whole records") +
                       ", fewer than its record count";
    if (const int32_t refused = recordsRefusedFromTable(); refused > 0)
        text += ", and " + std::to_string(refused) + " of them could not be read";
    return text;
}

// A table whose loss the checks of the load judge by what names it: the
// loss is logged and the load goes on, and a later check stops it where
// the world names something the table lost.
void noteTableLoss()
{
    if (checkedTableFile().empty())
        return;
    if (const std::string why = tableLoss(); !why.empty())
        logMessage("Database table damaged, the load goes on: %s", why.c_str());
}

// The checks below hold a world of players to the tables its career cannot
// do without: the clubs its players and leagues name, the tournaments and
// tours of its calendar and their events and round dates, and enough
// players for every side entered in a tournament. A world without players
// (a placeholder world) is not held to them.

// The most players that may name one missing club before the clubs table is
// taken to have lost it: a stray id or two is cleaned up, a whole eleven is
// not a stray. A clubs table that came out short of its file (see
// clubsTableCameOutShort) is taken to have lost any club a player or a
// staff member names.
constexpr int32_t kMostPlayersOfAMissingClub = 10;
// The squad a tournament entrant picks, and the fewest players of its own a
// side needs so that most of that squad is not made up.
constexpr int32_t kTournamentSquad = 15;
constexpr int32_t kFewestEntrantPlayers = kTournamentSquad / 2 + 1;
// Tournament ids; a tour whose slot is one of them visits that tournament.
constexpr int32_t kFirstTournamentSlot = 505;
constexpr int32_t kLastTournamentSlot = 550;

// Which form of a table the loader reads: its text file when that is in BASE.
std::string textOrBinaryName(const char* textName, const char* binaryName)
{
    return textTableInFolder(g_basePath, textName) ? textName : binaryName;
}

// The name of a clubs table that lacks a club, and the start of the
// message.
std::string clubLostText(int32_t club)
{
    return textOrBinaryName("teams.cd9", "db131184.dbj") + " has lost club " + std::to_string(club);
}

// A club that many players name and the clubs table does not hold (any
// player when the table came out short of its file); empty when there is
// none. Run before the clean-up of club ids.
std::string clubLostFromPlayers()
{
    std::vector<std::pair<int32_t, int32_t>> missing; // club id, players naming it
    for (const CPlayer& player : db_players) {
        for (int32_t club : {player.mi_nhTeam, player.mi_shTeam, player.mi_islTeam, player.mi_bblTeam}) {
            // Ids below 1000 name no club (the squads skip them too); a
            // club the table leaves out by its class is no loss.
            if (club < 1000 || isTeamIdKnown(club) || isDroppedClub(club))
                continue;
            auto it = std::find_if(missing.begin(), missing.end(), [club](const auto& m) { return m.first == club; });
            if (it == missing.end())
                missing.push_back({club, 1});
            else
                ++it->second;
        }
    }
    const int32_t most = clubsTableCameOutShort() ? 0 : kMostPlayersOfAMissingClub;
    for (const auto& [club, players] : missing) {
        if (players > most)
            return clubLostText(club) + ", which " + countOf(players, "player", "players") + " of " +
                   textOrBinaryName("players.cd9", "db240782.dbj") + (players == 1 ? " plays for" : " play for");
    }
    return {};
}

// A club that a staff member names as his employer and a clubs table that
// came out short of its file lacks; empty when there is none (or the table
// is whole: the employer of a stray id is cleared).
std::string clubLostFromStaff()
{
    if (!clubsTableCameOutShort())
        return {};
    for (const StaffClub& named : staffOfMissingClubs()) {
        if (!isDroppedClub(named.club))
            return clubLostText(named.club) + ", which staff member " + std::to_string(named.staff) + " of " +
                   textOrBinaryName("staff.csv", "db200791.dbj") + " works for";
    }
    return {};
}

// A ground a club names as its home or 2nd XI ground that the grounds table
// does not hold; empty when each is there.
std::string groundLostFromClubs()
{
    for (const CTeam& club : db_teams) {
        for (int32_t ground : {club.mi_homeGround, club.mi_secondXiGround}) {
            if (ground > 0 && !std::any_of(db_grounds.begin(), db_grounds.end(),
                                           [ground](const CGround& g) { return g.mi_id == ground; }))
                return textOrBinaryName("grounds.csv", "db311202.dbj") + " has lost ground " +
                       std::to_string(ground) + ", which club " + std::to_string(club.mi_id) + " of " +
                       textOrBinaryName("teams.cd9", "db131184.dbj") + " plays at";
        }
    }
    return {};
}

// A club that a league names in its team slots and the clubs table does not
// hold; empty when there is none.
std::string clubLostFromCompetitions(const std::string& competitionsTable)
{
    for (const CCompetition& competition : db_competitions) {
        for (int32_t side : competition.mai_teams) {
            // Side ids from 1000 up are clubs; below them, the countries. A
            // club the table leaves out by its class is no loss.
            if (side >= 1000 && !isTeamIdKnown(side) && !isDroppedClub(side))
                return textOrBinaryName("teams.cd9", "db131184.dbj") + " has lost club " + std::to_string(side) +
                       ", which competition " + std::to_string(competition.mi_id) + " of " + competitionsTable +
                       " holds";
        }
    }
    return {};
}

bool isTournamentSlot(int32_t slot)
{
    return slot >= kFirstTournamentSlot && slot <= kLastTournamentSlot;
}

// The tournament table the loader read at step 6.
std::string g_tournamentsTable = "tournaments.csv";

// The tours read at step 12 against the tournaments and the tour events: a
// tournament a tour visits that the tournaments table does not hold, or a
// tour whose slot has no event. Empty when each is there.
std::string tourLoss()
{
    for (const CTour& tour : db_tours) {
        if (isTournamentSlot(tour.mi_slot) && !tournamentExists(tour.mi_slot))
            return g_tournamentsTable + " has lost tournament " + std::to_string(tour.mi_slot) +
                   ", which the tours of db170795.dbj visit";
        if (std::none_of(db_tourEvents.begin(), db_tourEvents.end(),
                         [&tour](const CTourEvent& e) { return e.mi_slot == tour.mi_slot; }))
            return "db010105.dbj holds no event of tour slot " + std::to_string(tour.mi_slot) +
                   ", which the tours of db170795.dbj name";
        // A tournament's fixtures are played in the competition of its id.
        if (isTournamentSlot(tour.mi_slot) && !competitionExists(tour.mi_slot))
            return textOrBinaryName("competitions.csv", "db090358.dbj") + " has lost competition " +
                   std::to_string(tour.mi_slot) + ", which tournament " + std::to_string(tour.mi_slot) + " of " +
                   g_tournamentsTable + " is played in";
        if (std::none_of(db_seasons.begin(), db_seasons.end(),
                         [&tour](const CSeason& s) { return s.mi_id == tour.mi_runSeason; }))
            return "seasons.csv has lost season " + std::to_string(tour.mi_runSeason) +
                   ", which the tours of db170795.dbj reach";
        // The tour's fixtures are played at its host's grounds.
        if (!countryExists(tour.mi_host))
            continue;
        const CCountry& host = db_countries[static_cast<size_t>(getCountryIndex(tour.mi_host))];
        const int32_t country = host.getParentCountryId();
        if (std::none_of(db_grounds.begin(), db_grounds.end(),
                         [country](const CGround& g) { return g.mi_country == country; }))
            return textOrBinaryName("grounds.csv", "db311202.dbj") + " holds no ground of " + host.ms_name +
                   ", which hosts the tour of season " + std::to_string(tour.mi_runSeason) + " of db170795.dbj";
    }
    return {};
}

// The tournaments the tours visit against their round dates and their
// entrants' players: a group with no round date, or an entrant side with too
// few players of its own that most of its squad would be made up. Empty
// when each tournament can be played.
std::string tournamentLoss()
{
    std::vector<int32_t> visited;
    for (const CTour& tour : db_tours) {
        if (isTournamentSlot(tour.mi_slot) && tournamentExists(tour.mi_slot) &&
            std::find(visited.begin(), visited.end(), tour.mi_slot) == visited.end())
            visited.push_back(tour.mi_slot);
    }
    for (int32_t id : visited) {
        const CTournament& t = getTournament(getTournamentIndex(id));
        const std::pair<const std::vector<CTournamentGroup>*, int32_t> stages[] = {{&t.mvo_firstStage, 1},
                                                                                   {&t.mvo_secondStage, 11}};
        for (const auto& [groups, firstCode] : stages) {
            for (size_t g = 0; g < groups->size(); ++g) {
                if ((*groups)[g].mvo_roundDates.empty())
                    return "db281159.dbj gives no round date to group " +
                           std::to_string(firstCode + static_cast<int32_t>(g)) + " of tournament " +
                           std::to_string(id);
            }
        }
        for (const CTournamentEntrant& entrant : t.mvo_entrants) {
            const int32_t side = tournamentEntrantSide(entrant);
            // International sides only (full, 'A' and U19): their squads
            // are picked from the players of their country.
            if (side < 1 || side >= 300 || !countryExists(side))
                continue;
            const CCountry& country = db_countries[static_cast<size_t>(getCountryIndex(side))];
            const int32_t base = side >= 200 ? side - 200 : side >= 100 ? side - 100 : side;
            const auto players = std::count_if(db_players.begin(), db_players.end(), [base](const CPlayer& p) {
                return p.mb_excluded == 0 && p.mi_nationality == base;
            });
            if (players < kFewestEntrantPlayers)
                return textOrBinaryName("players.cd9", "db240782.dbj") + " holds " + std::to_string(players) +
                       (players == 1 ? " player" : " players") + " of " + country.ms_name +
                       ", entered in tournament " + std::to_string(id) + ": most of its squad of " +
                       std::to_string(kTournamentSquad) + " would be made up";
        }
    }
    return {};
}

// The records file of a global store and the kind the store takes.
struct RecordsFile {
    const char* fileName;
    CRecordsBasin* store;
    int32_t kind;
};

// Load step 1 (clubs, countries, name lists), once the clubs are read: every
// club is a senior side, and the club ids of players and the coach ids of
// clubs that name nobody become -1.
void cleanUpClubIds()
{
    for (CTeam& club : db_teams)
        club.mi_kind = TEAM_KIND_SENIOR;
    for (CPlayer& player : db_players) {
        for (int32_t* club : {&player.mi_nhTeam, &player.mi_shTeam, &player.mi_islTeam, &player.mi_bblTeam}) {
            if (*club != -1 && !isTeamIdKnown(*club))
                *club = -1;
        }
    }
    for (CTeam& club : db_teams) {
        if (club.mi_coach != -1 && !staffExists(club.mi_coach))
            club.mi_coach = -1;
    }
}

// Load step 17 (coaches, rounds, ball-by-ball data, auctions, news) appends
// the two franchise-league auctions.
void appendAuctions()
{
    CAuction spring;
    spring.mi_kind = 3;
    spring.mi_id = kSpringAuctionCompetition;
    db_auctions.push_back(spring);
    if (db_auctions.size() > 0)
        db_auctions[0].mi_setting = 10;

    CAuction winter;
    winter.mi_kind = 1;
    winter.mi_id = kWinterAuctionCompetition;
    db_auctions.push_back(winter);
    if (db_auctions.size() > 1)
        db_auctions[1].mi_setting = 10;
}

namespace {

// The larger size in bytes of a table file in MIRROR or BASE; 0 when it is
// in neither.
size_t tableFileBytes(const char* fileName)
{
    size_t largest = 0;
    for (const char* folder : {static_cast<const char*>(g_mirrorPath), static_cast<const char*>(g_basePath)}) {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(joinTablePath(folder, fileName), error);
        if (!error && bytes > largest)
            largest = static_cast<size_t>(bytes);
    }
    return largest;
}

// The lines of a text table in BASE (its records and no more than a few
// lines besides); 0 when it is missing.
size_t textTableLines(const char* fileName)
{
    const std::string path = joinTablePath(g_basePath, fileName);
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return 0;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 0;
    // Only room is reserved from the count: a file that cannot be read is
    // left to its reader to refuse.
    try {
        return static_cast<size_t>(
            std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n') + 1);
    } catch (const std::ios_base::failure&) {
        return 0;
    }
}

// Room for the records of a table before it is read, so that its large
// records are not copied at every growth: as many as the text table has
// lines or its binary copy (either folder) has room for, and extra more for
// records added after the read.
template <class T>
void reserveRecords(std::vector<T>& table, const char* textFileName, const char* binaryFileName, size_t recordBytes,
                    size_t extra = 0)
{
    const size_t binary = tableFileBytes(binaryFileName) / recordBytes;
    const size_t text = textFileName ? textTableLines(textFileName) : 0;
    // A damaged or foreign file cannot ask for more than 64 MB.
    constexpr size_t kMostBytes = size_t{64} << 20;
    table.reserve(std::min(std::max(binary, text), kMostBytes / sizeof(T)) + extra);
}

} // namespace

// Why the load stops at step 0 (the players table lost records); empty
// when the step stands.
std::string loadStep0()
{
    resetMirrorNotice();
    Read_DatabaseInfo(g_databaseInfo);
    if (g_cricket)
        g_cricket->mb_useAltSurnames = 0;
    tryBothFolders(Read_Injuries);
    closeTextTable();
    g_dbStream.clear();
    reserveRecords(db_players, "players.cd9", "db240782.dbj", kPlayerBinaryRecordSize);
    // The text player table reads differently while low values are kept:
    // its binary copy is then always written again.
    const bool keepLow = g_cricket && g_cricket->mb_keepLowPlayerValues != 0;
    readTextOrBinaryTable("players.cd9", Read_Players, Write_PlayersBinary, Read_PlayersBinary, {},
                          keepLow ? nullptr : "db240782.dbj");
    if (std::string why = tableLoss(); !why.empty())
        return why;
    tryBothFolders(Read_PlayerExtras);
    return {};
}

// Why the load stops when the world has players but its clubs or its
// countries table is missing, gives nothing or lost records; empty when
// the step stands. Only a database without players takes the
// placeholder club and country.
std::string loadStep1()
{
    reserveRecords(db_teams, "teams.cd9", "db131184.dbj", kTeamRecordSize, 1);
    readTextOrBinaryTable("teams.cd9", Read_Teams, Write_TeamsBinary, Read_TeamsBinary, {}, "db131184.dbj");
    if (std::string why = tableLoss(); !why.empty())
        return why;
    if (db_teams.empty() && !db_players.empty())
        return "no club was read from teams.cd9 or db131184.dbj";
    if (db_teams.empty()) {
        addDefaultTeam();
        logMessage("Added extra team as can't exist with 0");
    }
    if (std::string why = clubLostFromPlayers(); !why.empty())
        return why;
    if (clubsTableCameOutShort())
        logMessage("Database table damaged, the load goes on: teams.cd9 came out short of its file, and no "
                   "player names a club it lacks");
    cleanUpClubIds();
    g_teamCount = static_cast<int32_t>(db_teams.size());
    rebuildTeamSquads();
    reserveRecords(db_countries, nullptr, "countries.dcc", kCountryRecordSize, 1 + 2 * kSidesWithAffiliates);
    tryBothFolders(Read_CountriesBinary);
    if (std::string why = tableLoss(); !why.empty())
        return why;
    if (db_countries.empty() && !db_players.empty())
        return "no country was read from countries.dcc";
    if (db_countries.empty()) {
        addPlaceholderCountry();
        logMessage("Added extra country as can't exist with 0");
    } else {
        logMessage("Number of countries loaded: %d", static_cast<int>(db_countries.size()));
    }
    addAffiliateCountries();
    Read_NameLists();
    return {};
}

// Why the load stops at step 3 (a world of players whose grounds table is
// missing, gives nothing, or lost a ground a club names); empty when the
// step stands. Only a database without players takes the placeholder
// ground.
std::string loadStep3()
{
    startTableChecks({});
    readTextOrBinaryTable("grounds.csv", Read_Grounds, Write_GroundsBinary, Read_GroundsBinary, {}, "db311202.dbj");
    if (!db_players.empty()) {
        if (db_grounds.empty())
            return "no ground was read from grounds.csv or db311202.dbj";
        if (std::string why = groundLostFromClubs(); !why.empty())
            return why;
        noteTableLoss();
    }
    if (db_grounds.empty()) {
        addDefaultGround();
        logMessage("Added extra ground as we had none");
    }
    tryBothFolders(Read_WeatherRegions);
    if (db_weatherRegions.empty()) {
        addDefaultWeatherRegion();
        logMessage("Added extra weather region as we had none");
    }
    return {};
}

// Step 5: the staff, held to a clubs table that came out short of its
// file; why the load stops, empty when the step stands.
std::string loadStep5()
{
    startTableChecks({});
    readTextOrBinaryTable("staff.csv", Read_Staff, {}, Read_StaffBinary, Write_Staff);
    if (db_players.empty())
        return {};
    // Nothing the world relies on names a staff member: a lost one is told
    // in the log (the clubs and sides he coached get coaches at step 17).
    noteTableLoss();
    return clubLostFromStaff();
}

// Why the load stops at step 6 (a world of players whose tournaments table
// is missing, gives nothing or lost records, or whose leagues name clubs
// the clubs table has lost); empty when the step stands.
std::string loadStep6()
{
    startTableChecks({});
    readTextOrBinaryTable("competitions.csv", Read_Competitions, {}, Read_CompetitionsBinary, {});
    // The competitions the tournaments are played in are checked with the
    // tours (step 12).
    if (!db_players.empty())
        noteTableLoss();
    const std::string competitionsTable = db_players.empty() ? "" : textOrBinaryName("competitions.csv", "db090358.dbj");
    // tournaments.csv is looked for where the competitions were found.
    const char* folder = g_useMirror ? g_mirrorPath : g_basePath;
    const bool text = textTableInFolder(folder, "tournaments.csv");
    g_tournamentsTable = text ? "tournaments.csv" : "db141202.dbj";
    startTableChecks({});
    tryBothFolders(text ? Read_Tournaments : Read_TournamentsBinary);
    const bool read = checkedTableFile() == g_tournamentsTable;
    const std::string why = read ? tableLoss() : std::string();
    tryBothFolders(Read_GameFix);
    if (db_players.empty())
        return {};
    if (!why.empty())
        return why;
    if (db_tournaments.empty())
        return "no tournament was read from tournaments.csv or db141202.dbj";
    return clubLostFromCompetitions(competitionsTable);
}

// Why the load stops at step 12 (a world of players whose tour events or
// tours are missing, give nothing or lost records, or whose tours visit a
// tournament or name a slot that is not there); empty when the step stands.
std::string loadStep12()
{
    tryBothFolders(readTourEventsCsv);
    startTableChecks({});
    tryBothFolders(readTourEventsBinary);
    std::string eventsLoss = checkedTableFile() == "db010105.dbj" ? tableLoss() : std::string();
    startTableChecks({});
    tryBothFolders(readToursBinary);
    std::string toursLoss = checkedTableFile() == "db170795.dbj" ? tableLoss() : std::string();
    if (db_players.empty())
        return {};
    if (!eventsLoss.empty())
        return eventsLoss;
    if (!toursLoss.empty())
        return toursLoss;
    if (db_tourEvents.empty())
        return "no tour event was read from db010105.dbj";
    if (db_tours.empty())
        return "no tour was read from db170795.dbj";
    return tourLoss();
}

void loadStep14()
{
    tryBothFolders(Read_ODIRankings);
    tryBothFolders(Read_T20Rankings);
    tryBothFolders(Read_IntRecs);
    const RecordsFile files[] = {
        {"terecs.csv", &db_testRecords, 2},        {"odrecs.csv", &db_odiRecords, 4},
        {"larecs.csv", &db_listARecords, 3},       {"t2recs.csv", &db_t20Records, 7},
        {"tirecs.csv", &db_t20iRecords, 8},        {"fcrecs.csv", &db_firstClassRecords, 1},
        {"cusser_te.csv", &db_customTestRecords, 9}, {"cusser_od.csv", &db_customOdiRecords, 10},
        {"cusser_20.csv", &db_customT20Records, 11},
    };
    for (const RecordsFile& file : files) {
        readMirrorThenBase([&file]() { return file.store->readCsv(file.fileName); });
        file.store->mi_kind = file.kind;
    }
}

// Whether the rounds table gave the tournament any date: a round of a first
// stage group, an extra round or a knockout round.
bool hasRoundDates(const CTournament& t)
{
    return !t.mvo_extraRoundDates.empty() || !t.mvo_quarterFinalDates.empty() || !t.mvo_semiFinalDates.empty() ||
           !t.mvo_finalDates.empty() ||
           std::any_of(t.mvo_firstStage.begin(), t.mvo_firstStage.end(),
                       [](const CTournamentGroup& g) { return !g.mvo_roundDates.empty(); });
}

// Why the load stops at step 17 (a world of players whose tournament rounds
// are missing, give nothing or lost records, or leave a group of a visited
// tournament without a round date, or whose tournament entrants would field
// squads mostly made up); empty when the step stands.
std::string loadStep17()
{
    createMissingCoaches();
    g_useMirror = 0;
    const bool roundsOpened = Read_TournamentRounds();
    std::string why;
    if (!db_players.empty() && !db_tournaments.empty()) {
        if (!roundsOpened)
            why = "db281159.dbj is missing";
        else if (std::string loss = tableLoss(); !loss.empty())
            why = loss;
        else if (std::none_of(db_tournaments.begin(), db_tournaments.end(), hasRoundDates))
            why = "no tournament round was read from db281159.dbj";
        else
            why = tournamentLoss();
    }
    if (!why.empty())
        return why;
    tryBothFolders(loadBallByBallData);
    appendAuctions();
    tryBothFolders(readNewsFile);
    g_playerCount = getPlayerCount();
    return {};
}

} // namespace

CDatabaseInfo& Read_DatabaseInfo(CDatabaseInfo& info)
{
    g_dbStream.clear();
    g_useMirror = 0;
    const std::string path = joinTablePath(g_basePath, "info.dbj");
    logMessage("%s", path.c_str());
    openTableStream(path);

    char line[kTextFieldSize];
    for (char(&text)[128] : info.ms_texts) {
        readTextField(line, '\n');
        copyFieldText(text, line);
    }
    for (uint8_t& flag : info.mb_flags) {
        readTextField(line, '\n');
        flag = atoi(line) != 0 ? 1 : 0;
    }
    closeTextTable();
    g_dbStream.clear();
    info.mb_valid = 1;
    return info;
}

void addAffiliateCountries()
{
    for (int32_t id = 1; id <= kSidesWithAffiliates; ++id) {
        for (int32_t kind : {COUNTRY_KIND_A, COUNTRY_KIND_U19}) {
            // The full side is looked up anew each time: appending may move
            // the table.
            db_countries.emplace_back();
            CCountry& side = db_countries.back();
            const CCountry& full = db_countries[static_cast<size_t>(getCountryIndex(id))];

            side.mi_id = id + (kind == COUNTRY_KIND_A ? kASideOffset : kU19SideOffset);
            side.mi_kind = kind;
            char name[sizeof(side.ms_name) + 8];
            snprintf(name, sizeof(name), kind == COUNTRY_KIND_A ? "%s 'A'" : "%s U19", full.ms_name);
            copyFieldText(side.ms_name, name);
            copyFieldText(side.ms_parentName, full.ms_name);
            copyFieldText(side.ms_shortName, full.ms_shortName);
            copyFieldText(side.ms_altName, full.ms_altName);
            side.mi_regionGroup = full.mi_regionGroup;
            side.mb_spareFlagA = full.mb_spareFlagA;
            side.mi_testStatus = 0;
            side.mi_odiStatus = 5;
            side.mb_contractsLocked = 0;
            side.mb_usesCentralContracts = 0;
            side.mb_spareFlagC = 0;
            side.mo_records.setNoticesOff(1);
        }
    }
}

const std::string& databaseLoadStopReason()
{
    return g_loadStopReason;
}

int loadDatabase(int CURSEQ)
{
    logMessage("CURSEQ: %d   loadDatabase - %s %s", CURSEQ, g_basePath, g_mirrorPath);
    g_useMirror = 0;

    switch (CURSEQ) {
    case 0:
        g_loadStopReason.clear();
        if (!textTableInFolder(g_basePath, "info.dbj")) {
            logMessage("Database refused: no info.dbj in %s", g_basePath);
            g_loadStopReason = "info.dbj is missing";
            return -1;
        }
        if (const std::string why = loadStep0(); !why.empty())
            return stopLoad(why);
        if (db_players.empty() && playersTablePresent())
            return stopLoad("no player was read from players.cd9 or db240782.dbj");
        break;
    case 1:
        if (const std::string why = loadStep1(); !why.empty())
            return stopLoad(why);
        break;
    case 2:
        applyPlayerExtras();
        break;
    case 3:
        if (const std::string why = loadStep3(); !why.empty())
            return stopLoad(why);
        break;
    case 4:
        startTableChecks({});
        readTextOrBinaryTable("seasons.csv", Read_Seasons, {}, makeDefaultSeasons, {});
        if (db_seasons.empty())
            return stopLoad("no season was read from seasons.csv");
        // The seasons the tours reach are checked with the tours (step 12).
        if (!db_players.empty())
            noteTableLoss();
        break;
    case 5:
        if (const std::string why = loadStep5(); !why.empty())
            return stopLoad(why);
        break;
    case 6:
        if (const std::string why = loadStep6(); !why.empty())
            return stopLoad(why);
        break;
    case 7:
        readTextOrBinaryTable("rounds.csv", Read_Rounds, {}, Read_RoundsBinary, {});
        break;
    case 8:
        tryBothFolders(Read_Conditions);
        break;
    case 9:
        tryBothFolders(Read_CompetitionsHistory);
        break;
    case 10:
        tryBothFolders(Read_CompoEvents);
        break;
    case 11:
        break;
    case 12:
        if (const std::string why = loadStep12(); !why.empty())
            return stopLoad(why);
        break;
    case 13:
        tryBothFolders(Read_TestRankings);
        break;
    case 14:
        loadStep14();
        break;
    case 15:
        tryBothFolders(Read_FieldingPositions);
        tryBothFolders(Read_FieldSetups);
        tryBothFolders(loadBowlPlans);
        break;
    case 16:
        if (tryBothFolders(readDuckworthLewis) && dlRowsRead() < kDlRows)
            return stopLoad("dl.dat does not hold its 300 rows");
        break;
    case 17:
        if (const std::string why = loadStep17(); !why.empty())
            return stopLoad(why);
        break;
    default:
        return CURSEQ;
    }
    return CURSEQ + 1;
}

void resetDatabase()
{
    // Nothing of an earlier career outlives its world.
    resetCareerGlobals();
    if (g_cricket)
        g_cricket->mi_pendingMessage = -1;

    db_players.clear();
    db_teams.clear();
    db_staff.clear();
    g_teamCount = 0;
    g_playerCount = 0;
    db_grounds.clear();
    db_countries.clear();
    db_seasons.clear();
    db_competitions.clear();
    db_fixtures.clear();
    db_compoEvents.clear();
    db_injuries.clear();
    db_tournaments.clear();
    // Today's fixtures and their queue went with the career's globals above.
    db_tours.clear();
    db_tourEvents.clear();
    db_tourTemplates.clear();
    // The match tables own their matches.
    freeAllMatches();
    db_coaches.clear();
    db_auctions.clear();
    db_series.clear();
    db_triSeries.clear();
    db_fieldSetupsMultiDay.clear();
    db_fieldSetupsOneDay.clear();
    db_fieldSetupsT20.clear();
    db_weatherRegions.clear();
    db_contractOffers.clear();
    db_transfers.clear();
    db_fieldingPositions.clear();
    for (auto& group : db_bowlPlans) {
        for (std::vector<CBowlPlan>& plans : group)
            plans.clear();
    }
    db_intRecords.clear();

    for (CRecordsBasin* store : {&db_testRecords, &db_firstClassRecords, &db_odiRecords, &db_listARecords,
                                 &db_t20Records, &db_t20iRecords, &db_customTestRecords, &db_customOdiRecords,
                                 &db_customT20Records})
        store->reset();

    g_brokenRecords.clear();
    initPlayerRankings();
    g_playerRankings.mb_matchProcessed[0] = g_playerRankings.mb_matchProcessed[1] =
        g_playerRankings.mb_matchProcessed[2] = 0;
    db_testRatingPairs.clear();
    db_odiRatingPairs.clear();
    db_t20RatingPairs.clear();
    db_newsTemplates.clear();
    db_playerExtras.clear();
    db_ballCommentary.clear();
    db_shotCommentary.clear();

    g_databaseInfo.mb_valid = 0;
}
