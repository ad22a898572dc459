// The new career's build over the default world: the user's coach, the
// tournament host and groups, the empty player histories, the options and
// the first four days; and the group seeding on small tournament tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "career/career_build.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "world/shell_seam.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/player.h"
#include "people/staff.h"
#include "platform/random.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file one byte at a time; a file that cannot be opened gives the same empty
// vector as a file with no bytes.
std::vector<uint8_t> fileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file)
        return bytes;
    int c;
    while ((c = fgetc(file)) != EOF)
        bytes.push_back(static_cast<uint8_t>(c));
    fclose(file);
    return bytes;
}

// Linear search of db_tournaments by id. The returned pointer points into the vector, so it is
// only good until the table is cleared or resized; nullptr when no tournament has the id.
const CTournament* tournament(int32_t id)
{
    for (const CTournament& t : db_tournaments)
        if (t.mi_id == id)
            return &t;
    return nullptr;
}

// Collects the entrants' source ids in table order. An unknown tournament gives an empty vector,
// so an expectation fails instead of dereferencing null.
std::vector<int32_t> sourcesOf(int32_t id)
{
    std::vector<int32_t> sources;
    if (const CTournament* t = tournament(id))
        for (const CTournamentEntrant& e : t->mvo_entrants)
            sources.push_back(e.mi_source);
    return sources;
}

// Same walk as sourcesOf but over the group column, so both vectors line up entry by entry.
std::vector<int32_t> groupsOf(int32_t id)
{
    std::vector<int32_t> groups;
    if (const CTournament* t = tournament(id))
        for (const CTournamentEntrant& e : t->mvo_entrants)
            groups.push_back(e.mi_group);
    return groups;
}

// One full build shared by the tests of the built career.
class BuiltCareer : public ::testing::Test {
protected:
    // Runs once for the whole suite. g_cricket and the history folder are pointed at the suite's
    // own game and temp folder before the world loads. The game is then reset so the options set
    // here are the only ones the build sees. Snapshots of staff, tours and players are taken
    // before the build so the tests can compare against them.
    static void SetUpTestSuite()
    {
        // mkdtemp rewrites the XXXXXX of s_folder in place, which is why s_folder is a writable
        // char array and not a std::string.
        ASSERT_NE(nullptr, mkdtemp(s_folder));
        s_saved = g_cricket;
        g_cricket = &s_game;
        s_savedHistoryFolder = g_playerHistoryFolder;
        g_playerHistoryFolder = s_folder;
        ASSERT_TRUE(loadDefaultWorld(s_folder, 5));
        s_game = CCricket();
        s_game.mi_gameMode = kGameModeTournamentCareer;
        // Set on purpose so the built game can be checked to have cleared it back to 0.
        s_game.mb_noSackings = 1;
        s_staffBefore = db_staff;
        s_toursBefore = db_tours.size();
        s_playersBefore = db_players.size();
        // History files of an earlier career are replaced.
        FILE* stale = fopen((fs::path(s_folder) / "playerhistories_data.hist").c_str(), "wb");
        ASSERT_NE(nullptr, stale);
        fputs("stale", stale);
        fclose(stale);
        CareerSetup setup;
        setup.mi_team = kSpectateOnly;
        // An empty first name and a surname of only spaces both count as blank boxes, giving the
        // default coach names.
        setup.ms_firstName = "";
        setup.ms_surname = "   ";
        setup.mi_host = 0;
        // recordProgress collects every step text and percent for ShowsItsStepsInOrder.
        buildNewCareer(setup, recordProgress);
    }

    // Undoes SetUpTestSuite. The globals are restored after resetDatabase, and remove_all takes an
    // error_code so a cleanup failure cannot throw out of teardown.
    static void TearDownTestSuite()
    {
        installShellSeam(nullptr);
        resetDatabase();
        g_cricket = s_saved;
        g_playerHistoryFolder = s_savedHistoryFolder;
        std::error_code ignored;
        fs::remove_all(s_folder, ignored);
    }

    // A static member so it can be handed to buildNewCareer as a plain callback; it only appends,
    // so the order of calls is kept.
    static void recordProgress(const char* text, float percent)
    {
        s_progress.push_back({text, percent});
    }

    static char s_folder[];
    static CCricket s_game;
    static CCricket* s_saved;
    static std::string s_savedHistoryFolder;
    static std::vector<CStaff> s_staffBefore;
    static size_t s_toursBefore;
    static size_t s_playersBefore;
    static std::vector<std::pair<std::string, float>> s_progress;
};

// The trailing six X's are the template mkdtemp requires.
char BuiltCareer::s_folder[] = "/tmp/kestrove_career_build_XXXXXX";
CCricket BuiltCareer::s_game;
CCricket* BuiltCareer::s_saved = nullptr;
std::string BuiltCareer::s_savedHistoryFolder;
std::vector<CStaff> BuiltCareer::s_staffBefore;
size_t BuiltCareer::s_toursBefore = 0;
size_t BuiltCareer::s_playersBefore = 0;
std::vector<std::pair<std::string, float>> BuiltCareer::s_progress;

TEST_F(BuiltCareer, IsATournamentCareerAfterFourDayCalls)
{
    EXPECT_EQ(kGameModeTournamentCareer, s_game.mi_gameMode);
    // Four calls of the day loop: the first two days pass whole, the third
    // stops on its fixtures and then on its scoreboard.
    EXPECT_EQ(3, s_game.mi_daysSimulated);
    EXPECT_EQ(2, s_game.mo_date.mi_day);
    EXPECT_EQ(10, s_game.mo_date.mi_month);
    EXPECT_EQ(2012, s_game.mo_date.mi_year);
    EXPECT_EQ(375, s_game.mo_date.mi_season);
    EXPECT_NE(-50, s_game.mo_date.mi_day);
    EXPECT_EQ(0, s_game.mb_autoSimulating);
    EXPECT_EQ(2, s_game.mi_transferRule);
    EXPECT_EQ(0, s_game.mb_randomForm);
    EXPECT_EQ(0, s_game.mb_noSackings);
    EXPECT_EQ(0, s_game.mb_noRetirements);
    EXPECT_EQ(0, s_game.mb_fictionalNames);
    EXPECT_EQ(0, s_game.mi_almanacMode);
    // The stamp number is only bounded; the exact value is not fixed by the build.
    EXPECT_GE(s_game.mi_stampNumber, 7);
    EXPECT_LE(s_game.mi_stampNumber, 776);
    // The global count must track the vector after the build adds players.
    EXPECT_EQ(static_cast<int32_t>(db_players.size()), g_playerCount);
    EXPECT_GE(db_players.size(), s_playersBefore);
    for (const CCountry& country : db_countries)
        EXPECT_EQ(2, country.mi_xiFormat) << country.mi_id;
    for (const CTour& tour : db_tours)
        EXPECT_EQ(508, tour.mi_slot);
}

// Two steps report 50 percent, so the check compares the whole sequence, not just rising
// percentages.
TEST_F(BuiltCareer, ShowsItsStepsInOrder)
{
    const std::vector<std::pair<std::string, float>> expected = {
        {"Creating extra players.....", 25.0f},        {"Building club teams.....", 50.0f},
        {"Creating international players.....", 50.0f}, {"Choosing squads.....", 75.0f},
        {"Calculating wage budgets.....", 95.0f},       {"Initialising game world.....", 97.0f},
    };
    EXPECT_EQ(expected, s_progress);
}

TEST_F(BuiltCareer, BlankNameBoxesAndNoPostMakeAnUnemployedCoach)
{
    ASSERT_EQ(1u, db_coaches.size());
    const CCoach& coach = db_coaches[0];
    EXPECT_STREQ("Mr", coach.ms_firstName);
    // coachSurname with index 0 gives "Player 1", as CoachNames shows.
    EXPECT_STREQ("Player 1", coach.ms_surname);
    EXPECT_EQ(0, s_game.mi_userCoach);
    // No post: the day loop reads the user's side from his empty posts.
    EXPECT_LE(s_game.mi_userTeam, 0);
    EXPECT_EQ(0, coach.mi_employed);
    EXPECT_LE(coach.mi_club, 0);
    EXPECT_LE(coach.mi_countryPost, 0);
    EXPECT_EQ(1, coach.mb_careerCoach);
    EXPECT_EQ(1960, coach.mi_birthYear);
    EXPECT_EQ(2, coach.mi_nationality);
    EXPECT_GE(coach.mf_reputation, 60.0f);
    EXPECT_LT(coach.mf_reputation, 80.0f);
    // His staff id follows the highest id of the database, and his staff
    // record is the last one.
    int32_t highest = 0;
    for (const CStaff& staff : s_staffBefore)
        highest = std::max(highest, staff.mi_id);
    // With the staff table of the loaded world, the new id is one past its largest id; an empty
    // table would give 1.
    EXPECT_EQ(highest + 1, coach.mi_id);
    ASSERT_TRUE(staffExists(coach.mi_id));
    EXPECT_EQ(1, findStaff(coach.mi_id)->mb_careerCoach);
    // An unemployed coach must not be left as any country's coach.
    for (const CCountry& country : db_countries)
        EXPECT_NE(coach.mi_id, country.mi_coach);
}

TEST_F(BuiltCareer, RealLifeHostIsCountrySevenEverywhere)
{
    EXPECT_EQ(kRealLifeHost, s_game.mi_tournamentHost);
    for (int32_t id : {505, 507, 508}) {
        const CTournament* t = tournament(id);
        ASSERT_NE(nullptr, t) << id;
        EXPECT_EQ(kRealLifeHost, t->mi_host) << id;
    }
}

// Twelve entries are grouped three by three in entry order, giving groups 1 to 4.
TEST_F(BuiltCareer, SeedsTheDefaultGroups)
{
    const std::vector<int32_t> world = {10003, 10002, 10037, 10001, 10016, 10008,
                                        10006, 10009, 10007, 10004, 10005, 10010};
    EXPECT_EQ(world, sourcesOf(508));
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}), groupsOf(508));
    EXPECT_EQ((std::vector<int32_t>{10001, 10002, 10008, 10006, 10003, 10005, 10007, 10004}), sourcesOf(507));
}

TEST_F(BuiltCareer, PlayerHistoriesStartEmpty)
{
    EXPECT_TRUE(fileBytes(getPlayerHistoryDataPath()).empty());
    // The index file holds exactly four bytes, each 0xff, while the data file is empty.
    EXPECT_EQ((std::vector<uint8_t>{0xff, 0xff, 0xff, 0xff}), fileBytes(getPlayerHistoryIndexPath()));
}

// Inactive means one of the listed calendar ids, or a domestic competition (id under 500) of a
// country that exists; every other competition must be active.
TEST_F(BuiltCareer, OnlyTheInternationalCompetitionsArePlayed)
{
    for (const CCompetition& c : db_competitions) {
        const bool other = c.mi_id == 65 || c.mi_id == 66 || c.mi_id == 67 || (c.mi_id >= 520 && c.mi_id <= 527) ||
                           (c.mi_id >= 531 && c.mi_id <= 536);
        if (other || (c.mi_id < 500 && countryExists(c.mi_country)))
            EXPECT_EQ(0, c.mb_active) << c.mi_id;
        else
            EXPECT_EQ(1, c.mb_active) << c.mi_id;
    }
}

// The ranges of the other calendars end where they say: the competitions
// just outside them are played.
TEST(CareerBuild, ActiveCompetitionsLeaveOutTheOtherCalendarsToTheirBounds)
{
    // Both tables are swapped out and replaced by a crafted list. With no countries present, the
    // domestic rule cannot switch anything off, so only the calendar ranges decide.
    std::vector<CCompetition> saved;
    saved.swap(db_competitions);
    std::vector<CCountry> savedCountries;
    savedCountries.swap(db_countries);
    // Each excluded range appears with its first and last id and the id just outside on each side.
    const int32_t ids[] = {64, 65, 67, 68, 519, 520, 527, 528, 530, 531, 536, 537};
    for (int32_t id : ids) {
        CCompetition c;
        c.mi_id = id;
        c.mi_country = -1;
        c.mb_active = 0;
        db_competitions.push_back(c);
    }
    setActiveCompetitions();
    for (const CCompetition& c : db_competitions) {
        const bool off = (c.mi_id >= 65 && c.mi_id <= 67) || (c.mi_id >= 520 && c.mi_id <= 527) ||
                         (c.mi_id >= 531 && c.mi_id <= 536);
        EXPECT_EQ(c.mb_active, off ? 0 : 1) << c.mi_id;
    }
    // Swapping back restores the loaded tables; the crafted list is dropped with the local vector.
    db_competitions.swap(saved);
    db_countries.swap(savedCountries);
}

// A coach named and appointed to an outsider country, with random groups.
TEST(CareerBuild, OutsiderCoachIsAppointedAndSeeded)
{
    // Its own folder and game, separate from the suite's build, so two builds never share history
    // files.
    char folder[] = "/tmp/kestrove_career_outsider_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    CCricket* saved = g_cricket;
    CCricket game;
    g_cricket = &game;
    const std::string savedHistory = g_playerHistoryFolder;
    g_playerHistoryFolder = folder;
    ASSERT_TRUE(loadDefaultWorld(folder, 9));
    game = CCricket();
    game.mi_gameMode = kGameModeTournamentCareer;
    ASSERT_TRUE(countryExists(20));
    CareerSetup setup;
    setup.mi_team = 20;
    setup.ms_firstName = "Ann";
    setup.ms_surname = "Okafor";
    // Randomising shuffles sources only, so the group column checked below keeps its
    // three-by-three pattern.
    setup.mb_randomiseGroups = true;
    setup.mi_host = 3;
    buildNewCareer(setup, nullptr);

    ASSERT_EQ(1u, db_coaches.size());
    EXPECT_STREQ("Ann", db_coaches[0].ms_firstName);
    EXPECT_STREQ("Okafor", db_coaches[0].ms_surname);
    EXPECT_EQ(1, db_coaches[0].mi_employed);
    EXPECT_EQ(20, db_coaches[0].mi_countryPost);
    EXPECT_EQ(20, game.mi_userTeam);
    // Safe to index because countryExists(20) was asserted before the build.
    EXPECT_EQ(db_coaches[0].mi_id, db_countries[static_cast<size_t>(getCountryIndex(20))].mi_coach);
    EXPECT_EQ(3, game.mi_tournamentHost);
    // Country 20 replaces country 37 somewhere in the world tournament.
    const std::vector<int32_t> world = sourcesOf(508);
    // The outsider appears exactly once and the side it replaces is gone, wherever randomising put
    // it.
    EXPECT_EQ(1, std::count(world.begin(), world.end(), 10020));
    EXPECT_EQ(0, std::count(world.begin(), world.end(), 10037));
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}), groupsOf(508));

    resetDatabase();
    g_cricket = saved;
    g_playerHistoryFolder = savedHistory;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Seeding on a small table, without a world.
class TournamentSeeding : public ::testing::Test {
protected:
    // Builds tournaments 505, 507 and 508 with 14, 8 and 12 blank entrants. mi_position is set to
    // k + 100 so a test can see that seeding leaves that field alone.
    void SetUp() override
    {
        db_tournaments.clear();
        for (auto [id, size] : {std::pair<int32_t, size_t>{505, 14}, {507, 8}, {508, 12}}) {
            CTournament t;
            t.mi_id = id;
            t.mvo_entrants.resize(size);
            for (size_t k = 0; k < size; ++k)
                t.mvo_entrants[k].mi_position = static_cast<int32_t>(k) + 100;
            db_tournaments.push_back(t);
        }
    }
    void TearDown() override { db_tournaments.clear(); }
};

TEST_F(TournamentSeeding, OutsiderUserTakesTheUserEntry)
{
    struct Case {
        int32_t user;
        int32_t entry505, entry507, entry508;
    };
    // For the outsiders 20, 13 and 15, the expected entry is 10000 plus the user's id. Every other
    // user leaves the default sources at those positions.
    const Case cases[] = {
        {20, 10020, 10020, 10020},  // an outsider takes entries 5, 7 and 2
        {13, 10013, 10013, 10013},
        {15, 10015, 10015, 10015},
        {5, 10014, 10004, 10037},   // a full side leaves the table as it is
        {16, 10014, 10004, 10037},
        {kSpectateOnly, 10014, 10004, 10037},
        {1001, 10014, 10004, 10037},
    };
    for (const Case& c : cases) {
        // Called again by hand because each case's seeding rewrites the tables, and the fixture's
        // own SetUp ran only once.
        SetUp();
        seedTournamentGroups(3, c.user);
        EXPECT_EQ(c.entry505, sourcesOf(505)[5]) << c.user;
        EXPECT_EQ(c.entry507, sourcesOf(507)[7]) << c.user;
        EXPECT_EQ(c.entry508, sourcesOf(508)[2]) << c.user;
        // The host argument is written into tournament 508 whoever the user is.
        EXPECT_EQ(3, tournament(508)->mi_host);
        // The third int of every entry is left alone.
        EXPECT_EQ(102, tournament(508)->mvo_entrants[2].mi_position);
    }
    SetUp();
    seedTournamentGroups(7, 20);
    const std::vector<int32_t> world = sourcesOf(508);
    EXPECT_EQ((std::vector<int32_t>{10003, 10002, 10020}), std::vector<int32_t>(world.begin(), world.begin() + 3));
    // The 14 entries of 505 split into two groups of seven.
    EXPECT_EQ((std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}), groupsOf(505));
}

// Lists shorter than the seeding table are filled as far as they go and not grown. An empty list
// stays empty, and 507 keeps its eight entries.
TEST_F(TournamentSeeding, ShortListsAreSeededAsFarAsTheyGo)
{
    db_tournaments[2].mvo_entrants.resize(2);
    db_tournaments[0].mvo_entrants.clear();
    seedTournamentGroups(7, 37);
    EXPECT_EQ((std::vector<int32_t>{10003, 10002}), sourcesOf(508));
    EXPECT_TRUE(sourcesOf(505).empty());
    EXPECT_EQ(8u, sourcesOf(507).size());
}

TEST_F(TournamentSeeding, RandomisingKeepsEachGroupsSlotsAndEachListsSides)
{
    // Seeding with a full side gives the default sources to shuffle.
    seedTournamentGroups(7, 5);
    std::map<int32_t, std::vector<int32_t>> before;
    std::map<int32_t, std::vector<int32_t>> groups;
    for (int32_t id : {505, 507, 508}) {
        before[id] = sourcesOf(id);
        groups[id] = groupsOf(id);
    }
    // A fixed seed makes the shuffle repeatable, so asserting that something moved cannot flake.
    seedRandom(3);
    randomiseTournamentGroups();
    bool moved = false;
    for (int32_t id : {505, 507, 508}) {
        std::vector<int32_t> after = sourcesOf(id);
        moved = moved || after != before[id];
        EXPECT_EQ(groups[id], groupsOf(id)) << id;
        // Sorting both lists compares them as multisets: the same sides, in any order.
        std::sort(after.begin(), after.end());
        std::vector<int32_t> sorted = before[id];
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, after) << id;
    }
    EXPECT_TRUE(moved);
}

TEST(CoachNames, BlankBoxesGiveDefaults)
{
    EXPECT_EQ("Mr", coachFirstName(""));
    EXPECT_EQ("Mr", coachFirstName("  "));
    EXPECT_EQ("Ann", coachFirstName("Ann"));
    // The surname default numbers players from one, so index 3 gives "Player 4".
    EXPECT_EQ("Player 1", coachSurname("", 0));
    EXPECT_EQ("Player 4", coachSurname("", 3));
    EXPECT_EQ("Okafor", coachSurname("Okafor", 3));
    EXPECT_TRUE(isOutsiderSide(17));
    EXPECT_FALSE(isOutsiderSide(16));
    EXPECT_TRUE(isOutsiderSide(101));
    EXPECT_FALSE(isOutsiderSide(kSpectateOnly));
    EXPECT_FALSE(isOutsiderSide(1000));
}

} // namespace
