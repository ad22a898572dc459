#include "save/save_game.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "career/news_templates.h"
#include "competitions/competition.h"
#include "competitions/custom_series.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "competitions/tours_files.h"
#include "data/byte_io.h"
#include "data/competition_readers.h"
#include "data/helpers.h"
#include "data/international.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "data/seasons.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/match.h"
#include "match/match_day_rules.h"
#include "people/country.h"
#include "people/generation.h"
#include "people/history_files.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "platform/log.h"
#include "platform/random.h"
#include "save/match_bounds.h"
#include "save/match_views.h"
#include "save/save_checks.h"
#include "save/save_lists.h"
#include "save/save_records.h"
#include "match/match_day_globals.h"
#include "stats/broken_records.h"
#include "stats/player_rankings.h"
#include "stats/records_basin.h"

std::string g_saveFolder = "saves";
std::string g_saveFilePath;
std::string g_saveLoadError;

namespace {

// The six global records stores in save order.
CRecordsBasin* const kGlobalStores[6] = {&db_testRecords, &db_firstClassRecords, &db_odiRecords,
                                         &db_listARecords, &db_t20iRecords, &db_t20Records};
// The kind each of them holds (as the database load sets it).
constexpr int32_t kGlobalStoreKinds[6] = {2, 1, 4, 3, 8, 7};

std::string savePath(const std::string& name) { return g_saveFolder + "/" + name; }

// Copies the per-format bowling plans into the three all-formats tables
// (multi-day, then one-day, then twenty-over, each copy marked with its
// format group), when any class-0 per-format table holds plans.
void rebuildAllFormatBowlPlans()
{
    if (db_bowlPlans[1][0].empty() && db_bowlPlans[2][0].empty() && db_bowlPlans[3][0].empty())
        return;
    for (int cls = 0; cls < kBowlerClasses; ++cls) {
        std::vector<CBowlPlan>& all = db_allBowlPlans[cls];
        all.clear();
        for (int group = 0; group < 3; ++group) {
            for (const CBowlPlan& plan : db_bowlPlans[group + 1][cls]) {
                all.push_back(plan);
                all.back().mi_format = group;
            }
        }
    }
}

// The per-format bowling plans from the all-formats tables just read; the
// database's plans and field setups when one of them is empty. Each table's
// count is its size: the coach's own plans stay within reach of the plan
// steps.
void rebuildPerFormatBowlPlans()
{
    bool allPresent = !db_allBowlPlans[0].empty() && !db_allBowlPlans[1].empty() && !db_allBowlPlans[2].empty();
    if (!allPresent) {
        for (std::vector<CBowlPlan>& plans : db_allBowlPlans)
            plans.clear();
        loadBowlPlans();
        Read_FieldSetups();
        return;
    }
    for (int group = 1; group <= 3; ++group) {
        for (int cls = 0; cls < kBowlerClasses; ++cls)
            db_bowlPlans[group][cls].clear();
    }
    for (int32_t& count : g_bowlPlanCounts)
        count = 0;
    for (int cls = 0; cls < kBowlerClasses; ++cls) {
        for (const CBowlPlan& plan : db_allBowlPlans[cls]) {
            int group = plan.mi_format == 1 ? 1 : plan.mi_format == 2 ? 2 : 0;
            db_bowlPlans[group + 1][cls].push_back(plan);
            ++g_bowlPlanCounts[group * 3 + cls];
        }
    }
    for (int group = 1; group <= 2; ++group) {
        for (int cls = 0; cls < kBowlerClasses; ++cls) {
            std::vector<CBowlPlan>& plans = db_bowlPlans[group + 1][cls];
            if (!plans.empty())
                continue;
            plans = db_bowlPlans[1][cls];
            for (CBowlPlan& plan : plans)
                plan.mi_format = group;
            g_bowlPlanCounts[group * 3 + cls] = g_bowlPlanCounts[cls];
        }
    }
}

// A field-setup table left empty by a save copies the multi-day setups,
// numbered by their place.
void repairFieldSetups(std::vector<CFieldSetup>& table)
{
    if (!table.empty())
        return;
    table = db_fieldSetupsMultiDay;
    for (size_t i = 0; i < table.size(); ++i)
        table[i].mi_id = static_cast<int32_t>(i);
}

void writeMatches(ByteWriter& out, const std::vector<CMatch*>& matches, bool live)
{
    out.count(matches.size());
    for (const CMatch* match : matches)
        writeMatch(out, *match, live);
}

// The first-call flag of a match of the day, from its state: set up, unless
// it stands at the close of play or at the very start of a day's first
// session.
void deriveFirstCall(CMatch& match);

bool readMatches(ByteReader& in, std::vector<CMatch*>& table, bool live)
{
    freeMatches(table);
    int32_t count = in.i32();
    // A match holds its four innings and two sides: far more than 6,000 bytes.
    if (!in.countFits(count, 2 * kMatchSideImageSize, "count"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        auto match = std::make_unique<CMatch>();
        if (!readMatch(in, *match, live) || !in.ok() || !matchFiguresFit(in, *match))
            return false;
        if (live)
            deriveFirstCall(*match);
        table.push_back(match.release());
    }
    return true;
}

// A refusal names the section of the file and the field that failed.
bool fail(const char* what)
{
    g_saveLoadError = std::string("The save file is damaged or incomplete (") + what + ")";
    return false;
}

bool fail(const char* section, const char* field)
{
    return fail((std::string(section) + ": " + field).c_str());
}

// A section that could not be read: the count refused where it stood (the
// section's own or one inside its records), or the file ends inside it.
bool fail(const char* section, const ByteReader& in)
{
    if (in.refusedCount())
        return fail(section, in.refusedCount());
    return fail(section, in.ok() ? "impossible count" : "the file ends inside it");
}

// Where each top-level list's count stands, in the order read, under the
// name of its section.
struct CListStart {
    const char* section;
    size_t countAt;
};
std::vector<CListStart> s_listStarts;
// A trial read (see shiftedCountSection) fails at the end of the file, the
// world unloaded, and says it got there.
bool s_trial = false;
bool s_trialReachedEnd = false;

void noteList(const ByteReader& in, const char* section)
{
    s_listStarts.push_back({section, in.position()});
}

// A top-level list: its count's place noted, then the list read; a
// failure is refused under the section's name.
template <class T, class R>
bool readSection(ByteReader& in, const char* section, std::vector<T>& items, size_t minBytes, R read)
{
    noteList(in, section);
    if (!readList(in, items, minBytes, read))
        return fail(section, in);
    return true;
}

// A spare list the game never fills: its items are skipped.
bool skipSpareList(ByteReader& in, const char* section, size_t itemSize)
{
    noteList(in, section);
    const int32_t count = in.i32();
    if (!in.countFits(count, itemSize, "count"))
        return fail(section, in);
    in.skip(static_cast<size_t>(count) * itemSize);
    return true;
}

// The body of a load after the magic: false with g_saveLoadError set on
// the first failure.
bool readBody(ByteReader& in, bool customSeries, CCricket& game)
{
    s_listStarts.clear();
    if (customSeries) {
        // Each text has 255 bytes in the file and is kept terminated in a
        // field of 255: a full-width text from the file loses its last one.
        char name[sizeof g_customSeriesName];
        char status[sizeof g_customSeriesStatus];
        in.chars(name, sizeof name, 255);
        in.chars(status, sizeof status, 255);
        int32_t score[5];
        for (int32_t& value : score)
            value = in.i32();
        std::vector<CCustomMatch> matches;
        int32_t sides[2] = {g_customSeriesSides[0], g_customSeriesSides[1]};
        if (!readList(in, matches, 42, [&sides](ByteReader& i, CCustomMatch& m) {
                m.mi_format = i.i32();
                m.mi_word2 = i.i32();
                m.mi_word3 = i.i32();
                m.mi_state = i.i32();
                m.mi_result = i.i32();
                m.mi_side1 = i.i32();
                m.mi_side2 = i.i32();
                m.mb_userSide1 = i.u8();
                m.mb_userSide2 = i.u8();
                for (float& v : m.mf_values)
                    v = i.f32();
                sides[0] = m.mi_side1;
                sides[1] = m.mi_side2;
            }))
            return fail("custom series", in);
        int32_t current = in.i32();
        if (!in.ok())
            return fail("custom series", in);
        if (current < -1 || current >= static_cast<int32_t>(db_customMatches.size() + matches.size()))
            return fail("custom series", "current match");
        copyFieldText(g_customSeriesName, name);
        copyFieldText(g_customSeriesStatus, status);
        memcpy(g_customSeriesScore, score, sizeof score);
        db_customMatches.insert(db_customMatches.end(), matches.begin(), matches.end());
        // Side ids until the sides are read; their indices after the load.
        g_customSeriesSides[0] = sides[0];
        g_customSeriesSides[1] = sides[1];
        g_customSeriesMatch = current;
    }

    // The game state and the save's description.
    if (!readCricket(in, game))
        return fail("game state", in);
    in.skip(kSaveDescriptionSize);

    // The watched and stepped matches and the two plan counts.
    int32_t watched = in.i32();
    int32_t stepped = in.i32();
    int32_t planCount0 = in.i32();
    int32_t planCount1 = in.i32();
    if (!in.ok())
        return fail("match selection", in);

    // The queue of the day's team sheets.
    if (!readSection(in, "team sheets", g_dayFixtureQueue, 8, [](ByteReader& i, std::pair<int32_t, int32_t>& entry) {
            entry.first = i.i32();
            entry.second = i.i32();
        }))
        return false;

    if (!readSection(in, "coaches", db_coaches, kCoachSaveSize, [](ByteReader& i, CCoach& coach) { return coach.read(i); }))
        return false;

    // The player rankings: the day's flags and dates, then a list per format.
    for (uint8_t& flag : g_playerRankings.mb_matchProcessed)
        flag = in.u8();
    for (uint8_t& flag : g_playerRankings.mb_noMatchToday)
        flag = in.u8();
    for (CDate& date : g_playerRankings.mo_asOf)
        dateField(in, date);
    for (int format = 0; format < 3; ++format) {
        if (!in.ok() || !readSection(in, "player rankings", g_playerRankings.list(format), 2 + 4 * 5 + 240 + 16,
                                     readSavedPlayerRanking))
            return fail("player rankings", in);
    }

    // The clubs, then the world's tables in the order the writer keeps.
    if (!readSection(in, "clubs", db_teams, kTeamSaveSize, [](ByteReader& i, CTeam& team) { return team.read(i); }))
        return false;
    g_teamCount = static_cast<int32_t>(db_teams.size());

    if (!readSection(in, "auctions", db_auctions, 4 * 4 + 3 + 4 + 22 + 12, readSavedAuction))
        return false;
    if (!readSection(in, "players", db_players, kPlayerImageSize, [](ByteReader& i, CPlayer& player) {
            readPlayer(i, player);
            return i.ok() && i.valueFits(hasKnownBirthDate(player), "birth date");
        }))
        return false;
    g_playerCount = static_cast<int32_t>(db_players.size());
    if (!readSection(in, "fixtures", db_fixtures, kFixtureImageSize, readFixture))
        return false;
    if (!readSection(in, "staff", db_staff, kStaffSaveSize, [](ByteReader& i, CStaff& staff) { return staff.read(i); }))
        return false;
    if (!readSection(in, "grounds", db_grounds, kSavedGroundSize, readSavedGround))
        return false;
    if (!readSection(in, "signings", db_transfers, kTransferImageSize, readTransfer))
        return false;
    if (!readSection(in, "seasons", db_seasons, kSeasonImageSize, readSeason))
        return false;
    if (!readSection(in, "injuries", db_injuries, kSavedInjurySize, readSavedInjury))
        return false;
    if (!readSection(in, "competition events", db_compoEvents, kCompoEventImageSize, readCompoEvent))
        return false;
    if (!readSection(in, "contract offers", db_contractOffers, kSavedContractOfferSize, readSavedContractOffer))
        return false;

    if (!readSection(in, "international sides", db_countries, kCountrySaveSize, [](ByteReader& i, CCountry& side) { return side.read(i); }))
        return false;

    // The competitions, today's fixtures and the two spare lists between them.
    if (!readSection(in, "competitions", db_competitions, 4 + 40 + 8 + 3 + 4 * 26 + 4 * 79 + 16, readSavedCompetition))
        return false;
    if (!skipSpareList(in, "first spare list", 236))
        return false;
    if (!readSection(in, "today's fixtures", g_todaysFixtures, kFixtureImageSize, readFixture))
        return false;
    if (!skipSpareList(in, "second spare list", 4))
        return false;

    // The field setups of each format and the fielding positions.
    for (std::vector<CFieldSetup>* table : {&db_fieldSetupsMultiDay, &db_fieldSetupsOneDay, &db_fieldSetupsT20}) {
        if (!readSection(in, "field setups", *table, kSavedFieldSetupSize, readSavedFieldSetup))
            return false;
    }
    repairFieldSetups(db_fieldSetupsOneDay);
    repairFieldSetups(db_fieldSetupsT20);
    if (!readSection(in, "fielding positions", db_fieldingPositions, kSavedFieldingPositionSize, readSavedFieldingPosition))
        return false;

    // The series, the three-country series and the weather regions.
    if (!readSection(in, "series", db_series, kSavedSeriesSize, readSavedSeries))
        return false;
    logMessage("db_series.size() %d", static_cast<int>(db_series.size()));
    if (!readSection(in, "three-country series", db_triSeries, 4 * 13 + kDateImageSize + 16, readSavedTriSeries))
        return false;
    if (!readSection(in, "weather regions", db_weatherRegions, 4 * 2 + 50 + 4 * 8, readSavedWeatherRegion))
        return false;

    // The bowling plans of each bowler class. A plan's wrist-spin flag is
    // not in the save: each plan is for the class of the table it is read
    // into.
    for (int cls = 0; cls < kBowlerClasses; ++cls) {
        std::vector<CBowlPlan>& plans = db_allBowlPlans[cls];
        if (!readSection(in, "bowling plans", plans, 4 * 4 + 130 + 5 + 4, readSavedBowlPlan))
            return false;
        for (CBowlPlan& plan : plans)
            plan.mb_forClass[cls] = 1;
    }

    // The tours and their templates.
    if (!readSection(in, "tours", db_tours, 4 * 14 + 1 + 4 * 12, [](ByteReader& i, CTour& t) { return readSavedTour(i, t, false); }))
        return false;
    if (!readSection(in, "tour templates", db_tourTemplates, 4 * 14 + 1 + 4 * 2,
                  [](ByteReader& i, CTour& t) { return readSavedTour(i, t, true); }))
        return false;

    // The matches of the day, then the finished matches.
    noteList(in, "matches of the day");
    if (!readMatches(in, db_matches, true))
        return fail("matches of the day", in);
    noteList(in, "finished matches");
    if (!readMatches(in, db_archivedMatches, false))
        return fail("finished matches", in);

    // A tournament's date range is kept as the career left it. The least a
    // tournament takes: its head, its eight list counts, the knockout places
    // and the start date.
    if (!readSection(in, "tournaments", db_tournaments, 4 * 8 + 1 + 4 * 8 + 4 * 19 + kDateImageSize, readSavedTournament))
        return false;

    if (!readSection(in, "news templates", db_newsTemplates, 16 + 512, readSavedNewsTemplate))
        return false;
    logMessage("newlines %d", static_cast<int>(db_newsTemplates.size()));

    // The selected message and the match view.
    int32_t selectedMessage = in.i32();
    int32_t currentView = in.i32();
    if (!in.ok())
        return fail("message selection", in);
    logMessage("matchview_currentview %d", static_cast<int>(currentView));

    // The career's options.
    game.mb_autosave = in.u8();
    game.mb_spareOption = in.u8();
    game.mb_matchSounds = in.u8();
    game.mb_regenerationAppends = in.u8();
    game.mb_allSkillsVisible = in.u8();
    game.mb_noSackings = in.u8();
    game.mb_noRetirements = in.u8();
    game.mi_simulateReserveSides = in.i32();
    game.mb_noAuctionsYearOne = in.u8();
    game.mi_simulateAssociates = in.i32();
    game.mi_almanacMode = in.i32();
    game.mi_daysSimulated = in.i32();
    game.mi_userCoach = 0;
    if (!in.ok())
        return fail("options", in);

    // The six global records stores, each of its own kind.
    for (size_t k = 0; k < std::size(kGlobalStores); ++k) {
        kGlobalStores[k]->load(in);
        if (!in.ok())
            return fail("records", in);
        if (kGlobalStores[k]->mi_kind != kGlobalStoreKinds[k])
            return fail("records", "kind");
    }

    // The player history records (-1: none).
    std::vector<CHistoryRecord> histories;
    noteList(in, "player histories");
    int32_t historyCount = in.i32();
    if (in.ok() && historyCount != -1 && !in.countFits(historyCount, kHistoryRecordImageSize, "count"))
        return fail("player histories", in);
    if (!in.ok())
        return fail("player histories", in);
    for (int32_t i = 0; i < historyCount; ++i) {
        CHistoryRecord record;
        readHistoryRecord(in, record);
        if (!in.ok())
            return fail("player histories", in);
        histories.push_back(record);
    }

    // The tour events, the player extras, a spare list, the rating pairs and
    // the international records.
    if (!readSection(in, "tour events", db_tourEvents, 20, readSavedTourEvent))
        return false;
    db_tourEvents.erase(std::remove_if(db_tourEvents.begin(), db_tourEvents.end(),
                                       [](const CTourEvent& e) { return !keepLoadedTourEvent(e); }),
                        db_tourEvents.end());
    if (!readSection(in, "player extras", db_playerExtras, 16, readSavedPlayerExtra))
        return false;
    if (!skipSpareList(in, "third spare list", 20))
        return false;
    for (std::vector<CRatingPair>* table : {&db_testRatingPairs, &db_odiRatingPairs, &db_t20RatingPairs}) {
        if (!readSection(in, "rating pairs", *table, kDateImageSize + 12, readSavedRatingPair))
            return false;
    }
    if (!readSection(in, "international records", db_intRecords, 56, readSavedIntRecord))
        return false;

    // The cursor of the day's team sheets.
    int32_t cursor = in.i32();
    if (!in.ok())
        return fail("team sheet cursor", in);
    // One past the last entry is the walk of the day's sheets complete: kept,
    // so that the world saves again as it was read; anything else outside
    // the queue starts it again from the first entry.
    if (cursor < 0 || cursor > static_cast<int32_t>(g_dayFixtureQueue.size()))
        cursor = 0;
    // The cursor is the last field: a save is read to its last byte.
    if (in.remaining() != 0)
        return fail("end of file", "bytes after the last field");
    const std::string fault = checkLoadedWorld();
    if (!fault.empty())
        return fail(fault.c_str());
    if (s_trial) {
        // A trial that reads the whole file ends here, the world unloaded.
        s_trialReachedEnd = true;
        return fail("trial", "end");
    }

    // Indices into the tables just read. Between days there is no match:
    // the indices left from the last day's matches point at nothing (every
    // use tests them against the matches) and are kept as they were, so
    // that the world saves again as it was read.
    int32_t matches = static_cast<int32_t>(db_matches.size());
    if (watched < 0 || stepped < 0 || (matches > 0 && (watched >= matches || stepped >= matches)))
        return fail("match selection", "watched match");
    // Between days the day's fixtures are gone and the queue left from them
    // is stale (the next day rebuilds it); it is kept as it was.
    for (const auto& entry : g_dayFixtureQueue) {
        if (entry.first < -1 ||
            (!g_todaysFixtures.empty() && entry.first >= static_cast<int32_t>(g_todaysFixtures.size())))
            return fail("team sheets", "fixture of the day");
    }
    int32_t players = static_cast<int32_t>(db_players.size());
    for (int format = 0; format < 3; ++format) {
        for (const CPlayerRanking& entry : g_playerRankings.list(format)) {
            if (entry.mi_player < -1 || entry.mi_player >= players)
                return fail("player rankings", "player");
        }
    }
    if (!db_coaches.empty() && !db_coaches[0].mc_messages.empty() &&
        (selectedMessage < -1 || selectedMessage >= static_cast<int32_t>(db_coaches[0].mc_messages.size())))
        return fail("message selection", "selected message");

    // A format's plan count is a number of plans its table holds.
    if (planCount0 < 0 || static_cast<size_t>(planCount0) > db_allBowlPlans[0].size() || planCount1 < 0 ||
        static_cast<size_t>(planCount1) > db_allBowlPlans[1].size())
        return fail("match selection", "plan counts");
    g_curBowlPlanCounts[0] = planCount0;
    g_curBowlPlanCounts[1] = planCount1;
    g_watchedMatch = watched;
    g_steppedMatch = stepped;
    g_selectedMessage = selectedMessage;
    g_matchViewCurrentView = currentView;
    g_dayFixtureCursor = cursor;

    rebuildPerFormatBowlPlans();
    if (!Write_PlayerHistoriesFromSave(histories))
        logMessage("The player histories of the save could not be written");
    return true;
}

void deriveFirstCall(CMatch& match)
{
    match.mb_dayStarted = 1;
    if (match.mi_state == kStateCloseOfPlay)
        match.mb_dayStarted = 0;
    if (match.mi_sessionNo >= 0 && match.mi_sessionNo < 16 && match.mi_session == 0 &&
        match.mc_sessions[match.mi_sessionNo].mi_balls == 0)
        match.mb_dayStarted = 0;
}

}  // namespace

std::string sanitiseSaveName(const std::string& name)
{
    std::string out;
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        bool safe = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' ||
                    u == '-' || u == '_' || u == '.';
        out += safe ? c : '_';
    }
    // Never a hidden file, "." or "..".
    size_t lead = out.find_first_not_of('.');
    if (lead == std::string::npos)
        return "_";
    if (lead > 0)
        out.replace(0, lead, lead, '_');
    return out;
}

std::string saveGameName()
{
    const CCricket* game = g_cricket;
    char stamp[64];
    snprintf(stamp, sizeof stamp, "%d%d%d", game ? game->mi_stampDay : 0, game ? game->mi_stampMonth : 0,
             game ? game->mi_stampNumber : 0);
    const int32_t side = game ? game->mi_userTeam : 0;
    const char* name = nullptr;
    if (side > 0 && side < 1000) {
        if (countryExists(side))
            name = getCountry(getCountryIndex(side)).ms_name;
    } else if (side >= 1000 && teamExists(side)) {
        // A second eleven or under-19 side saves under its parent club.
        const CTeam* club = &getTeam(getTeamIndex(side));
        const int32_t parent = club->getParentTeamId();
        if (parent != side && teamExists(parent))
            club = &getTeam(getTeamIndex(parent));
        name = club->ms_name;
    }
    if (!name)
        return sanitiseSaveName(std::string("Unemployed ") + stamp + ".scc");
    return sanitiseSaveName(std::string(name) + " " + stamp + ".scc");
}

std::vector<uint8_t> buildSaveImage(std::vector<CCountMark>* counts)
{
    const CCricket& game = *g_cricket;
    ByteWriter out;
    out.keepCountMarks(counts);
    out.chars(kCareerSaveMagic, kSaveMagicSize);
    writeCricket(out, game);
    char description[kSaveDescriptionSize] = {};
    if (const CCoach* coach = userCoach())
        snprintf(description, sizeof description, "%s %s", coach->ms_firstName, coach->ms_surname);
    out.chars(description, kSaveDescriptionSize);

    out.i32(g_watchedMatch);
    out.i32(g_steppedMatch);
    out.i32(g_curBowlPlanCounts[0]);
    out.i32(g_curBowlPlanCounts[1]);
    writeList(out, g_dayFixtureQueue, [](ByteWriter& o, const std::pair<int32_t, int32_t>& entry) {
        o.i32(entry.first);
        o.i32(entry.second);
    });
    writeList(out, db_coaches, [](ByteWriter& o, const CCoach& coach) { coach.write(o); });

    out.field(g_playerRankings.mb_matchProcessed);
    out.field(g_playerRankings.mb_noMatchToday);
    for (const CDate& date : g_playerRankings.mo_asOf)
        dateField(out, date);
    for (int format = 0; format < 3; ++format)
        writeList(out, g_playerRankings.list(format), writeSavedPlayerRanking);

    // The club count is the table's size (g_teamCount agrees with it
    // whenever a save is written; the size keeps the file readable if not).
    writeList(out, db_teams, [](ByteWriter& o, const CTeam& team) { team.write(o); });
    writeList(out, db_auctions, writeSavedAuction);
    writeList(out, db_players, writePlayer);
    writeList(out, db_fixtures, writeFixture);
    writeList(out, db_staff, [](ByteWriter& o, const CStaff& staff) { staff.write(o); });
    writeList(out, db_grounds, writeSavedGround);
    writeList(out, db_transfers, writeTransfer);
    writeList(out, db_seasons, writeSeason);
    writeList(out, db_injuries, writeSavedInjury);
    writeList(out, db_compoEvents, writeCompoEvent);
    writeList(out, db_contractOffers, writeSavedContractOffer);
    writeList(out, db_countries, [](ByteWriter& o, const CCountry& side) { side.write(o); });
    writeList(out, db_competitions, writeSavedCompetition);
    out.count(0);  // the first spare list
    writeList(out, g_todaysFixtures, writeFixture);
    out.count(0);  // the second spare list
    writeList(out, db_fieldSetupsMultiDay, writeSavedFieldSetup);
    writeList(out, db_fieldSetupsOneDay, writeSavedFieldSetup);
    writeList(out, db_fieldSetupsT20, writeSavedFieldSetup);
    writeList(out, db_fieldingPositions, writeSavedFieldingPosition);
    writeList(out, db_series, writeSavedSeries);
    writeList(out, db_triSeries, writeSavedTriSeries);
    writeList(out, db_weatherRegions, writeSavedWeatherRegion);

    rebuildAllFormatBowlPlans();
    for (const std::vector<CBowlPlan>& plans : db_allBowlPlans)
        writeList(out, plans, writeSavedBowlPlan);

    writeList(out, db_tours, [](ByteWriter& o, const CTour& tour) { writeSavedTour(o, tour, false); });
    writeList(out, db_tourTemplates, [](ByteWriter& o, const CTour& tour) { writeSavedTour(o, tour, true); });
    writeMatches(out, db_matches, true);
    writeMatches(out, db_archivedMatches, false);
    writeList(out, db_tournaments, writeSavedTournament);
    writeList(out, db_newsTemplates, writeSavedNewsTemplate);
    out.i32(g_selectedMessage);
    out.i32(g_matchViewCurrentView);

    out.u8(game.mb_autosave);
    out.u8(game.mb_spareOption);
    out.u8(game.mb_matchSounds);
    out.u8(game.mb_regenerationAppends);
    out.u8(game.mb_allSkillsVisible);
    out.u8(game.mb_noSackings);
    out.u8(game.mb_noRetirements);
    out.i32(game.mi_simulateReserveSides);
    out.u8(game.mb_noAuctionsYearOne);
    out.i32(game.mi_simulateAssociates);
    out.i32(game.mi_almanacMode);
    out.i32(game.mi_daysSimulated);

    for (const CRecordsBasin* store : kGlobalStores)
        store->save(out);

    std::vector<CHistoryRecord> histories;
    for (int32_t player = 0; player < static_cast<int32_t>(db_players.size()); ++player) {
        std::vector<CHistoryRecord> own = Read_PlayerHistory(player);
        histories.insert(histories.end(), own.begin(), own.end());
    }
    // No history at all is written as -1 (which reads as an empty list, as
    // 0 would).
    out.count(histories.empty() ? -1 : static_cast<int64_t>(histories.size()));
    for (const CHistoryRecord& record : histories)
        writeHistoryRecord(out, record);

    writeList(out, db_tourEvents, writeSavedTourEvent);
    writeList(out, db_playerExtras, writeSavedPlayerExtra);
    out.count(0);  // the third spare list
    writeList(out, db_testRatingPairs, writeSavedRatingPair);
    writeList(out, db_odiRatingPairs, writeSavedRatingPair);
    writeList(out, db_t20RatingPairs, writeSavedRatingPair);
    writeList(out, db_intRecords, writeSavedIntRecord);
    out.i32(g_dayFixtureCursor);
    return out.release();
}

bool writeSaveGame(const std::string& name, bool* viewsKept)
{
    if (viewsKept)
        *viewsKept = false;
    std::string safeName = sanitiseSaveName(name);
    g_saveFilePath = savePath(safeName);
    if (!g_cricket) {
        logMessage("Save %s: no game to save", g_saveFilePath.c_str());
        return false;
    }
    std::vector<uint8_t> image = buildSaveImage();
    std::string temporary = g_saveFilePath + ".tmp";
    bool written = false;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (file) {
            file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
            file.flush();
            written = static_cast<bool>(file);
            file.close();
            written = written && !file.fail();
        }
    }
    if (!written || std::rename(temporary.c_str(), g_saveFilePath.c_str()) != 0) {
        std::remove(temporary.c_str());
        logMessage("Save %s could not be written", g_saveFilePath.c_str());
        return false;
    }
    // The replays and marks of the matches go beside the save, marked with
    // its identity; the save stands without them.
    const bool views = writeMatchViews(g_saveFilePath, saveImageIdentity(image));
    if (viewsKept)
        *viewsKept = views;
    return true;
}

void resetForLoad()
{
    // The database-only tables that no save carries survive the reset.
    std::vector<CBallCommentRow> ballCommentary = std::move(db_ballCommentary);
    std::vector<CShotCommentRow> shotCommentary = std::move(db_shotCommentary);
    CDatabaseInfo info = g_databaseInfo;
    resetDatabase();
    db_ballCommentary = std::move(ballCommentary);
    db_shotCommentary = std::move(shotCommentary);
    g_databaseInfo = info;
    db_playerExtras.clear();
    db_weatherRegions.clear();
    for (int32_t& count : g_bowlPlanCounts)
        count = 0;
    // The career's selections and cursors went back with resetCareerGlobals.
}

bool readSaveImage(const std::vector<uint8_t>& bytes, bool customSeries)
{
    g_saveLoadError.clear();
    // The list starts noted belong to this image only: a file refused at
    // its magic must not leave an earlier load's for the count search.
    s_listStarts.clear();
    ByteReader in(bytes);
    char magic[kSaveMagicSize + 1];
    in.chars(magic, sizeof magic, kSaveMagicSize);
    const char* expected = customSeries ? kCustomSeriesMagic : kCareerSaveMagic;
    if (!in.ok() || strcmp(magic, expected) != 0) {
        g_saveLoadError = "Incompatible with this version";
        return false;
    }
    if (!g_cricket) {
        g_saveLoadError = "No game state";
        return false;
    }
    resetForLoad();
    size_t customBefore = db_customMatches.size();
    int32_t sidesBefore[2] = {g_customSeriesSides[0], g_customSeriesSides[1]};
    // The game state is read over the live object (the tables read after it
    // see the saved date); a failed load puts the previous one back.
    const CCricket previous = *g_cricket;
    if (!readBody(in, customSeries, *g_cricket)) {
        *g_cricket = previous;
        if (!s_trial)
            logMessage("Load %s failed: %s", g_saveFilePath.c_str(), g_saveLoadError.c_str());
        resetForLoad();
        db_customMatches.resize(customBefore);
        g_customSeriesSides[0] = sidesBefore[0];
        g_customSeriesSides[1] = sidesBefore[1];
        return false;
    }
    if (customSeries && db_customMatches.size() > customBefore) {
        g_customSeriesSides[0] = getCountryIndex(g_customSeriesSides[0]);
        g_customSeriesSides[1] = getCountryIndex(g_customSeriesSides[1]);
    }

    if (db_tours.empty()) {
        g_useMirror = 0;
        readTourEventsBinary();
        g_useMirror = 0;
        readToursBinary();
    }
    if (db_tournaments.empty()) {
        g_useMirror = 0;
        Read_TournamentsBinary();
        const int32_t season = g_cricket->mo_date.mi_season;
        for (CTour& tour : db_tours) {
            if (tour.mi_format < 505 || tour.mi_runSeason != season)
                continue;
            const size_t index = static_cast<size_t>(getTournamentIndex(tour.mi_format));
            if (index >= db_tournaments.size() || db_tournaments[index].mi_id != tour.mi_format) {
                logMessage("Tour %d: no tournament %d", static_cast<int>(tour.mi_id), static_cast<int>(tour.mi_format));
                continue;
            }
            db_tournaments[index].mi_year = g_cricket->mo_date.mi_year;
            tour.startSeries();
        }
    }
    rewriteFixturesForTournament();
    deriveNextMatchId();
    // Nor the message-id counter: it goes on from the newest message held.
    g_messageCounter = 0;
    for (const CCoach& coach : db_coaches) {
        for (const CCoachMessage& message : coach.mc_messages)
            g_messageCounter = std::max(g_messageCounter, message.mi_aux0);
    }
    g_playerCount = static_cast<int32_t>(db_players.size());
    g_teamCount = static_cast<int32_t>(db_teams.size());
    g_brokenRecords.clear();
    Read_NameLists();
    // A day's match goes on as one begun on the screen does: the fielding
    // side's bowling order made again (the save does not hold it), and the
    // plans of the user's side kept to the fielding restrictions.
    for (CMatch* match : db_matches) {
        if (match->mi_tossDecision > 0)
            match->rateBowlingPreference();
        keepOpeningPlansToRestrictions(*match);
    }
    return true;
}

// The save does not hold the match-id counter: it goes on from the highest
// id the loaded world knows (the matches, the finished matches and the
// fixtures), never below its starting value.
void deriveNextMatchId()
{
    int32_t next = 100;
    for (const std::vector<CMatch*>* table : {&db_matches, &db_archivedMatches}) {
        for (const CMatch* match : *table)
            next = std::max(next, match->mi_id + 1);
    }
    for (const CFixture& fixture : db_fixtures)
        next = std::max(next, fixture.mi_matchId + 1);
    g_nextMatchId = next;
}

bool writeRequestedAutosave()
{
    if (!g_autosaveRequested)
        return true;
    g_autosaveRequested = 0;
    if (writeSaveGame(kAutosaveName))
        return true;
    logMessage("The autosave could not be written");
    return false;
}

namespace {

// The day loop writes its autosave through this writer, handed in when the
// save code is part of the program.
[[maybe_unused]] const bool s_autosaveWriterHandedIn = (g_autosaveWriter = writeRequestedAutosave, true);

} // namespace

namespace {

void putI32(uint8_t* at, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// A list count one off moves every read after it, so the read usually fails
// in a later section and is refused under that section's name; after a
// list of records read whole without a check of their own (clubs, players,
// grounds) it may fail many sections on. The list that failed and every
// list read before it are tried again, the nearest first, each with its
// count one higher and one lower: when such a change lets the whole file be
// read and checked, that list's count is the damaged one. Each trial is a
// load that fails at the end and leaves the world as it was. Empty when no
// such count is found. Called after a failed load, whose trail of lists it
// reads.
std::string shiftedCountSection(const std::vector<uint8_t>& bytes, bool customSeries)
{
    const std::vector<CListStart> trail = s_listStarts;
    if (trail.empty())
        return {};
    const std::string error = g_saveLoadError;
    std::vector<uint8_t> trial = bytes;
    std::string found;
    s_trial = true;
    for (size_t k = trail.size(); k-- > 0 && found.empty();) {
        const size_t at = trail[k].countAt;
        // A file cut short inside a count has no count there to shift.
        if (at > bytes.size() || bytes.size() - at < 4)
            continue;
        const int32_t count = ByteReader(bytes.data() + at, 4).i32();
        for (int32_t delta : {1, -1}) {
            if ((delta < 0 && count <= 0) || (delta > 0 && count == INT32_MAX))
                continue;
            putI32(trial.data() + at, count + delta);
            s_trialReachedEnd = false;
            readSaveImage(trial, customSeries);
            if (s_trialReachedEnd) {
                found = trail[k].section;
                break;
            }
        }
        putI32(trial.data() + at, count);
    }
    s_trial = false;
    g_saveLoadError = error;
    return found;
}

} // namespace

bool readSaveGame(const std::string& name, bool customSeries)
{
    g_saveFilePath = savePath(sanitiseSaveName(name));
    std::vector<uint8_t> bytes;
    const WholeFileRead read = readBoundedFile(g_saveFilePath, bytes, kMaxSaveFileBytes);
    if (read == WholeFileRead::TooLarge) {
        fail("file size", "larger than any save");
        logMessage("Load %s refused: more than %zu bytes", g_saveFilePath.c_str(), kMaxSaveFileBytes);
        return false;
    }
    if (read != WholeFileRead::Read) {
        g_saveLoadError = "The save file could not be opened";
        return false;
    }
    const std::string path = g_saveFilePath;
    if (!readSaveImage(bytes, customSeries)) {
        const std::string section = shiftedCountSection(bytes, customSeries);
        if (!section.empty()) {
            logMessage("Load %s: the read failed at %s; a count one off in %s", path.c_str(),
                       g_saveLoadError.c_str(), section.c_str());
            fail(section.c_str(), "count");
        }
        return false;
    }
    readMatchViews(path, saveImageIdentity(bytes));
    return true;
}

CSaveHeader readSaveHeaderBytes(const uint8_t* data, size_t size)
{
    CSaveHeader header;
    ByteReader in(data, size);
    char magic[kSaveMagicSize + 1];
    in.chars(magic, sizeof magic, kSaveMagicSize);
    if (!in.ok() || (strcmp(magic, kCareerSaveMagic) != 0 && strcmp(magic, kCustomSeriesMagic) != 0)) {
        header.mi_status = -2;
        return header;
    }
    header.mb_knownMagic = 1;
    if (strcmp(magic, kCareerSaveMagic) == 0) {
        CCricket game;
        char description[kSaveDescriptionSize + 1];
        if (!readCricket(in, game))
            return header;
        in.chars(description, sizeof description, kSaveDescriptionSize);
        if (!in.ok())
            return header;
        header.mi_status = game.mi_userTeam;
        header.mi_day = game.mo_date.mi_day;
        header.mi_month = game.mo_date.mi_month;
        header.mi_year = game.mo_date.mi_year;
        snprintf(header.ms_description, sizeof header.ms_description, "%s", description);
        return header;
    }
    header.mi_kind = 2;
    char name[256];
    in.chars(name, sizeof name, 255);
    in.skip(255);
    in.skip(5 * 4);
    int32_t count = in.i32();
    if (!in.ok())
        return header;
    snprintf(header.ms_description, sizeof header.ms_description, "%s", name);
    header.mi_status = -1;
    header.mi_side1 = 0;
    header.mi_side2 = 0;
    if (count > 0) {
        int32_t words[7];
        for (int32_t& word : words)
            word = in.i32();
        if (in.ok()) {
            header.mi_status = words[0];
            header.mi_side1 = words[5];
            header.mi_side2 = words[6];
        }
    }
    return header;
}

CSaveHeader readSaveHeader(const std::string& name)
{
    g_saveFilePath = savePath(name);
    // The head only: at most 581 bytes of a custom-series save.
    constexpr size_t kHeadBytes = kSaveMagicSize + 255 + 255 + 6 * 4 + 7 * 4;
    std::vector<uint8_t> head(kHeadBytes);
    std::ifstream file(g_saveFilePath, std::ios::binary);
    size_t got = 0;
    if (file) {
        file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
        got = static_cast<size_t>(file.gcount());
    }
    return readSaveHeaderBytes(head.data(), got);
}

std::string saveListEntryText(int number, const std::string& fileName, const CSaveHeader& header)
{
    char text[600];
    if (!header.mb_knownMagic)
        snprintf(text, sizeof text, "#%d Incompatible with this version", number);
    else
        snprintf(text, sizeof text, "#%d %s", number, fileName.c_str());
    return text;
}

void prepareCustomSeries()
{
    if (!db_customMatches.empty())
        return;
    g_customSeriesStatus[0] = 0;
    snprintf(g_customSeriesName, sizeof g_customSeriesName, "-");
}

void resetGameState()
{
    g_brokenRecords.clear();
    if (!db_coaches.empty() && g_cricket) {
        g_cricket->mi_userCoach = 0;
        db_coaches.clear();
    }
    db_customMatches.clear();
    g_customSeriesMatch = -1;
    g_customSeriesSides[0] = 1;
    g_customSeriesSides[1] = 0;
    for (int32_t& value : g_customSeriesScore)
        value = 0;
    g_customSeriesStatus[0] = 0;
    freeAllMatches();
    prepareCustomSeries();
    db_coaches.clear();
}
