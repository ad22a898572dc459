#include "fuzz_inputs.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <tuple>

#include "world/cricket.h"
#include "career/day_simulation.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "competitions/tours_files.h"
#include "data/byte_io.h"
#include "data/competition_readers.h"
#include "data/countries_table.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/ranking_tables.h"
#include "data/seasons.h"
#include "data/staff_tables.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/duckworth_lewis.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/player.h"
#include "people/playing_xi.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "platform/random.h"
#include "save/match_views.h"
#include "save/save_game.h"
#include "stats/records_basin.h"

#include "../people/role_player.h"

// --- The save reader ---

void makeFuzzSmallWorld()
{
    CCricket& game = *g_cricket;
    game = CCricket();
    resetGameState();
    resetForLoad();
    CSeason season;
    season.mi_id = 375;
    copyFieldText(season.ms_name, "2012/13");
    db_seasons.push_back(season);
    game.mi_gameMode = kGameModeTournamentCareer;
    game.mo_date.mi_day = 0;  // day 0 of the season, shown as the 1st
    game.mo_date.mi_month = 10;
    game.mo_date.mi_year = 2012;
    game.mo_date.mi_season = 375;
    game.mo_date.mi_hour = 8;
    game.mo_date.mi_minute = 45;
    // Two sides of eleven, each in its twenty-over squad: a save's matches
    // name both sides and their players. Every player has a birth date (a
    // save holds no player without one).
    const char* const names[2] = {"Side", "Other"};
    const char roles[] = "bbbbbkppsps";
    for (int32_t id = 1; id <= 2; ++id) {
        CCountry& side = db_countries.emplace_back();
        side.mi_id = id;
        side.mi_testStatus = 1;
        copyFieldText(side.ms_name, names[id - 1]);
        for (int32_t k = 0; k < kFuzzSidePlayers; ++k)
            side.mi_squads[2].push_back(addRolePlayer(roles[k], 22 + k, 40 + (k * 13) % 50, id, k));
    }
    // The ground the sides play at.
    CGround& ground = db_grounds.emplace_back();
    ground.mi_id = kFuzzGround;
    copyFieldText(ground.ms_name, "Ground");
    ground.mi_country = 1;
    // Each side's selected twenty-over eleven, chosen as a match chooses it
    // (the choice draws the pitch it weighs: seeded, the small world is the
    // same in every process).
    seedRandom(1);
    for (CCountry& side : db_countries) {
        int32_t chosen[15];
        selectPlayingXi(chosen, side.mi_id, 2, kFuzzGround, -1);
        for (int k = 0; k < kXiSlots; ++k)
            side.mi_xi[2][k] = chosen[k];
        // Keeper, captain, the two opening bowlers: the players at the
        // positions the choice names.
        const int32_t places[kRoleSlots] = {chosen[12], chosen[11], chosen[13], chosen[14]};
        for (int k = 0; k < kRoleSlots; ++k)
            side.mi_roleSlots[2][k] = places[k] >= 0 && places[k] < kXiSlots ? chosen[places[k]] : -1;
    }
    // The user's coach runs the first side.
    db_coaches.emplace_back().mi_countryPost = 1;
    game.mi_userTeam = 1;
    // The six global stores each hold their own kind, as the database load
    // sets them.
    db_testRecords.mi_kind = 2;
    db_firstClassRecords.mi_kind = 1;
    db_odiRecords.mi_kind = 4;
    db_listARecords.mi_kind = 3;
    db_t20iRecords.mi_kind = 8;
    db_t20Records.mi_kind = 7;
    // No bowling plan and no match view: the globals the save's head
    // holds that the resets leave as they were.
    for (int32_t& count : g_curBowlPlanCounts)
        count = 0;
    g_matchViewCurrentView = 0;
}

FuzzSaveBase buildFuzzSaveBase()
{
    makeFuzzSmallWorld();
    FuzzSaveBase save;
    std::vector<CCountMark> marks;
    save.bytes = buildSaveImage(&marks);
    save.starts.push_back(0);
    for (const CCountMark& mark : marks) {
        if (strstr(mark.ms_file, "save/save_game.cpp"))
            save.starts.push_back(mark.mi_offset);
    }
    resetGameState();
    resetForLoad();
    return save;
}

size_t fuzzSaveSection(const FuzzSaveBase& base, const uint8_t* data, size_t size)
{
    return size == 0 ? 0 : data[0] % base.starts.size();
}

std::vector<uint8_t> spliceFuzzSaveSection(const FuzzSaveBase& base, const uint8_t* data, size_t size)
{
    const size_t section = fuzzSaveSection(base, data, size);
    const size_t from = base.starts[section];
    const size_t to = section + 1 < base.starts.size() ? base.starts[section + 1] : base.bytes.size();
    std::vector<uint8_t> bytes(base.bytes.begin(), base.bytes.begin() + static_cast<long>(from));
    if (size > 1)
        bytes.insert(bytes.end(), data + 1, data + size);
    bytes.insert(bytes.end(), base.bytes.begin() + static_cast<long>(to), base.bytes.end());
    return bytes;
}

// --- The readers of the database tables, history files and records store ---

void prepareFuzzFile(const std::string& folder, const char* name, const uint8_t* data, size_t size)
{
    // The readers look at a game state.
    static CCricket game;
    if (!g_cricket)
        g_cricket = &game;
    copyFieldText(g_basePath, folder.c_str());
    copyFieldText(g_mirrorPath, folder.c_str());
    g_useMirror = 0;
    seedRandom(1);
    writeWholeFile(folder + "/" + name, std::vector<uint8_t>(data, data + size));
}

namespace {

// The tables a reader attaches its records to, as the default world holds
// them: its leagues (competitions 1 to 10), the three ranking tables (500,
// 501 and 509) and its three tournaments, each with the competition of its
// id and the groups of its stages.
void makeFuzzTableParents()
{
    db_competitions.clear();
    db_tournaments.clear();
    for (int32_t id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 500, 501, 505, 507, 508, 509}) {
        CCompetition& competition = db_competitions.emplace_back();
        competition.mi_id = id;
    }
    for (const auto& [id, first, second] : {std::tuple{505, 2, 0}, std::tuple{507, 2, 0}, std::tuple{508, 4, 2}}) {
        CTournament& tournament = db_tournaments.emplace_back();
        tournament.mi_id = id;
        tournament.mi_firstStageGroupCount = first;
        tournament.mi_secondStageGroupCount = second;
        tournament.mvo_firstStage.resize(static_cast<size_t>(first));
        tournament.mvo_secondStage.resize(static_cast<size_t>(second));
    }
}

// The two players the lines of the player extras' seed name, as the default
// world has them: an extra is kept only for a player found by surname and
// birth date.
void makeFuzzExtrasPlayers()
{
    db_players.clear();
    const struct {
        const char* surname;
        int32_t day, month, year;
    } players[] = {{"Greyley", 28, 11, 1985}, {"Langmore", 21, 3, 1986}};
    for (const auto& p : players) {
        CPlayer& player = db_players.emplace_back();
        copyFieldText(player.ms_surname, p.surname);
        player.mi_birthDay = p.day;
        player.mi_birthMonth = p.month;
        player.mi_birthYear = p.year;
    }
}

// The fielding positions the field setups name, as many as the default
// world has.
void makeFuzzFieldingPositions()
{
    db_fieldingPositions.assign(40, CFieldingPosition{});
}

// What a reader attached to the parents: ranking rows, round dates, history
// entries and placings.
template <auto List> size_t competitionItems()
{
    size_t n = 0;
    for (const CCompetition& c : db_competitions)
        n += (c.*List).size();
    return n;
}

size_t placingsRead()
{
    size_t n = 0;
    for (const CTournament& t : db_tournaments)
        n += static_cast<size_t>(std::count_if(std::begin(t.mi_placings), std::end(t.mi_placings),
                                               [](int32_t side) { return side != -1; }));
    return n;
}

size_t tournamentRoundsRead()
{
    size_t n = 0;
    for (const CTournament& t : db_tournaments) {
        for (const auto* stage : {&t.mvo_firstStage, &t.mvo_secondStage}) {
            for (const CTournamentGroup& g : *stage)
                n += g.mvo_roundDates.size();
        }
        n += t.mvo_extraRoundDates.size() + t.mvo_quarterFinalDates.size() + t.mvo_semiFinalDates.size() +
             t.mvo_finalDates.size();
    }
    return n;
}

size_t fieldSetupsRead()
{
    return db_fieldSetupsMultiDay.size() + db_fieldSetupsOneDay.size() + db_fieldSetupsT20.size();
}

size_t bowlPlansRead()
{
    size_t n = 0;
    for (const auto& group : db_bowlPlans) {
        for (const std::vector<CBowlPlan>& plans : group)
            n += plans.size();
    }
    return n;
}

template <auto& Table> size_t sizeOf()
{
    return Table.size();
}

struct FuzzTable {
    const char* name;
    bool (*read)();
    size_t (*records)();
    void (*parents)() = nullptr;  // makes the tables the reader attaches to
};

// Tables are only ever added at the end: a seed's first byte keeps its table.
const FuzzTable kBinaryTables[] = {
    {"db240782.dbj", Read_PlayersBinary, sizeOf<db_players>},
    {"db131184.dbj", Read_TeamsBinary, sizeOf<db_teams>},
    {"countries.dcc", Read_CountriesBinary, sizeOf<db_countries>},
    {"db311202.dbj", Read_GroundsBinary, sizeOf<db_grounds>},
    {"db020803.dbj", Read_WeatherRegions, sizeOf<db_weatherRegions>},
    {"db080106.dbj", Read_FieldingPositions, sizeOf<db_fieldingPositions>},
    {"db250601.dbj", Read_FieldSetups, fieldSetupsRead, makeFuzzFieldingPositions},
    {"db200791.dbj", Read_StaffBinary, sizeOf<db_staff>},
    {"db291299.dbj", Read_Injuries, sizeOf<db_injuries>},
    {"db090358.dbj", Read_CompetitionsBinary, sizeOf<db_competitions>},
    {"db141202.dbj", Read_TournamentsBinary, sizeOf<db_tournaments>},
    {"db090803.dbj", Read_GameFix, placingsRead, makeFuzzTableParents},
    {"db070504.dbj", Read_TestRankings, competitionItems<&CCompetition::mvo_standings>, makeFuzzTableParents},
    {"db200903.dbj", Read_ODIRankings, competitionItems<&CCompetition::mvo_standings>, makeFuzzTableParents},
    {"db310710.dbj", Read_T20Rankings, competitionItems<&CCompetition::mvo_standings>, makeFuzzTableParents},
    {"db290103.dbj", Read_RoundsBinary, competitionItems<&CCompetition::mvo_roundDates>, makeFuzzTableParents},
    {"db281159.dbj", Read_TournamentRounds, tournamentRoundsRead, makeFuzzTableParents},
    {"db010170.dbj", Read_CompoEvents, sizeOf<db_compoEvents>},
    {"db190804.dbj", Read_CompetitionsHistory, competitionItems<&CCompetition::mvo_history>, makeFuzzTableParents},
    {"db170795.dbj", readToursBinary, sizeOf<db_tours>},
    {"db010105.dbj", readTourEventsBinary, sizeOf<db_tourEvents>},
};

const FuzzTable kTextTables[] = {
    {"players.cd9", Read_Players, sizeOf<db_players>},
    {"teams.cd9", Read_Teams, sizeOf<db_teams>},
    {"grounds.csv", Read_Grounds, sizeOf<db_grounds>},
    {"seasons.csv", Read_Seasons, sizeOf<db_seasons>},
    {"staff.csv", Read_Staff, sizeOf<db_staff>},
    {"competitions.csv", Read_Competitions, sizeOf<db_competitions>},
    {"tournaments.csv", Read_Tournaments, sizeOf<db_tournaments>},
    {"rounds.csv", Read_Rounds, competitionItems<&CCompetition::mvo_roundDates>, makeFuzzTableParents},
    {"intrecs.csv", Read_IntRecs, sizeOf<db_intRecords>},
    {"pl_extra.csv", Read_PlayerExtras, sizeOf<db_playerExtras>, makeFuzzExtrasPlayers},
    {"bowlplans.csv", loadBowlPlans, bowlPlansRead},
    {"dl.dat", readDuckworthLewis, [] { return static_cast<size_t>(dlRowsRead()); }},
};

FuzzTableRead readFuzzTable(const FuzzTable& table, const std::string& folder, const uint8_t* data, size_t size)
{
    prepareFuzzFile(folder, table.name, data + 1, size - 1);
    // Tables read one by one start empty, as after resetDatabase, or over
    // the tables they attach to.
    db_seasons.clear();
    db_staff.clear();
    db_grounds.clear();
    db_tourTemplates.clear();
    if (table.parents)
        table.parents();
    FuzzTableRead result;
    result.name = table.name;
    result.read = table.read();
    closeTextTable();
    result.records = table.records();
    result.lost = recordsLostFromTable();
    return result;
}

} // namespace

FuzzTableRead readFuzzBinaryTable(const std::string& folder, const uint8_t* data, size_t size)
{
    if (size < 1)
        return {};
    return readFuzzTable(kBinaryTables[data[0] % std::size(kBinaryTables)], folder, data, size);
}

FuzzTableRead readFuzzTextTable(const std::string& folder, const uint8_t* data, size_t size)
{
    if (size < 1)
        return {};
    return readFuzzTable(kTextTables[data[0] % std::size(kTextTables)], folder, data, size);
}

size_t fuzzBinaryTableCount()
{
    return std::size(kBinaryTables);
}

const char* fuzzBinaryTableName(size_t index)
{
    return kBinaryTables[index % std::size(kBinaryTables)].name;
}

size_t readFuzzHistoryFiles(const std::string& folder, const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    size_t indexBytes = static_cast<size_t>(data[0] | (data[1] << 8));
    data += 2;
    size -= 2;
    if (indexBytes > size)
        indexBytes = size;
    g_playerHistoryFolder = folder;
    prepareFuzzFile(folder, "playerhistories_index.hist", data, indexBytes);
    prepareFuzzFile(folder, "playerhistories_data.hist", data + indexBytes, size - indexBytes);
    size_t records = 0;
    for (int32_t player : {0, 1, 2, 7, 1000, -1})
        records += Read_PlayerHistory(player).size();
    return records;
}

bool readFuzzRecordsStore(const std::string& folder, const uint8_t* data, size_t size)
{
    if (size < 1)
        return false;
    auto store = std::make_unique<CRecordsBasin>();
    if (data[0] & 1) {
        prepareFuzzFile(folder, "t2recs.csv", data + 1, size - 1);
        return store->readCsv("t2recs.csv");
    }
    ByteReader in(data + 1, size - 1);
    store->load(in);
    return in.ok() && in.remaining() == 0;
}

// --- The readers of the records a save carries ---

bool readFuzzSaveImage(const uint8_t* data, size_t size)
{
    if (size < 1)
        return false;
    ByteReader in(data + 1, size - 1);
    bool read = true;
    switch (data[0] % kFuzzSaveImageKinds) {
    case 0: {
        CCricket game;
        read = readCricket(in, game);
        break;
    }
    case 1: {
        auto team = std::make_unique<CTeam>();
        read = team->read(in);
        break;
    }
    case 2: {
        auto country = std::make_unique<CCountry>();
        read = country->read(in);
        break;
    }
    case 3: {
        auto player = std::make_unique<CPlayer>();
        readPlayer(in, *player);
        break;
    }
    case 4: {
        CStaff staff;
        read = staff.read(in);
        break;
    }
    case 5: {
        auto coach = std::make_unique<CCoach>();
        read = coach->read(in);
        break;
    }
    case 6: {
        CFixture fixture;
        readFixture(in, fixture);
        break;
    }
    case 7: {
        CTransfer transfer;
        readTransfer(in, transfer);
        break;
    }
    default: {
        CCompoEvent event;
        readCompoEvent(in, event);
        break;
    }
    }
    return read && in.ok() && in.remaining() == 0;
}

// --- The views file kept beside a save ---

namespace {

constexpr int32_t kMostMatches = 4;

int32_t wordAt(const uint8_t* data, size_t size, size_t offset)
{
    if (offset > size || size - offset < 4)
        return 0;
    ByteReader in(data + offset, 4);
    return in.i32();
}

void freeFuzzMatches()
{
    for (std::vector<CMatch*>* table : {&db_matches, &db_archivedMatches}) {
        for (CMatch* match : *table)
            delete match;
        table->clear();
    }
}

} // namespace

bool readFuzzMatchViews(const uint8_t* data, size_t size)
{
    // The head: mark (8 bytes), identity (8), the count of the matches of
    // the day, then the first match's id.
    const uint64_t identity = static_cast<uint32_t>(wordAt(data, size, 8)) |
                              static_cast<uint64_t>(static_cast<uint32_t>(wordAt(data, size, 12))) << 32;
    const int32_t live = wordAt(data, size, 16);
    const int32_t firstId = wordAt(data, size, 20);
    const int32_t liveCount = live >= 0 && live <= kMostMatches ? live : 1;
    const std::vector<uint8_t> bytes(data, data + size);
    // The count of the finished matches lies after the day's records: each
    // count is tried until one is read.
    for (int32_t finished = 0; finished <= kMostMatches; ++finished) {
        for (int32_t k = 0; k < liveCount; ++k) {
            CMatch* match = new CMatch;
            match->mi_id = static_cast<int32_t>(static_cast<uint32_t>(firstId) + static_cast<uint32_t>(k));
            db_matches.push_back(match);
        }
        for (int32_t k = 0; k < finished; ++k) {
            CMatch* match = new CMatch;
            match->mi_id = static_cast<int32_t>(static_cast<uint32_t>(firstId) - 1u - static_cast<uint32_t>(k));
            db_archivedMatches.push_back(match);
        }
        const bool read = readMatchViewsImage(bytes, identity);
        for (const std::vector<CMatch*>* table : {&db_matches, &db_archivedMatches}) {
            for (const CMatch* match : *table) {
                if (!read && !match->mvo_ballRecords.empty())
                    abort();
            }
        }
        // Written again, what was read reads back.
        if (read && !readMatchViewsImage(buildMatchViewsImage(identity), identity))
            abort();
        freeFuzzMatches();
        if (read)
            return true;
    }
    return false;
}
