// The career day loop over the default world: the October tournament career
// played day by day with a headless stand-in for the screens, and the rules
// of the day's pieces that a career relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "people/affiliates.h"
#include "data/default_world.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "career/day_steps.h"
#include "world/news.h"
#include "career/news_tags.h"
#include "career/news_templates.h"
#include "world/shell_seam.h"
#include "career_runner.h"
#include "career/tournament_news_truth.h"
#include "competitions/career_start.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/helpers.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/table_file.h"
#include "data/format_tables_guard.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/national_selection.h"
#include "people/history_files.h"
#include "platform/log.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "stats/broken_records.h"
#include "stats/player_rankings.h"
#include "stats/stats_query.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace {

constexpr char kFolderTemplate[] = "/tmp/kestrove_daysim_XXXXXX";

// Answers every message of the user's coach that waits for an answer, as
// the user would before starting the auto-simulation again.
void answerTheCoachsQuestions()
{
    for (CCoachMessage& m : db_coaches[0].mc_messages)
        if (m.mb_needsAnswer)
            m.mb_answered = 1;
}

class DaySimulationTest : public ::testing::Test {
protected:
    // The folder's name is made anew for each run of the suite (a repeated
    // run finds the last one's name in place of the template).
    static void SetUpTestSuite()
    {
        std::snprintf(s_folder, sizeof kFolderTemplate, "%s", kFolderTemplate);
        ASSERT_NE(nullptr, mkdtemp(s_folder));
    }

    static void TearDownTestSuite()
    {
        std::error_code removeError;
        std::filesystem::remove_all(s_folder, removeError);
    }

    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &game;
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, s_folder);
        g_useMirror = 0;
        m_savedHistoryFolder = g_playerHistoryFolder;
        g_playerHistoryFolder = s_folder;
        seedRandom(11);
        resetDatabase();
        ASSERT_EQ(kLoadComplete, runLoadSteps());
        rebuildTeamSquads();
        topUpTeamsWithNewPlayers();
        db_watchedPlayers.clear();
        g_tournamentEndPosted = 0;
    }

    void TearDown() override
    {
        installShellSeam(nullptr);
        db_watchedPlayers.clear();
        resetDatabase();
        g_cricket = m_saved;
        g_playerHistoryFolder = m_savedHistoryFolder;
    }

    // Plays on to the morning of the first day with fixtures (the day stops
    // on today's fixtures before any match starts) and starts the match of
    // its first fixture, the one match in progress.
    void startTheFirstMatchOfTheFirstFixtureDay()
    {
        for (int calls = 0; calls < 40 && g_todaysFixtures.empty(); ++calls)
            simulateDay();
        ASSERT_FALSE(g_todaysFixtures.empty());
        ASSERT_TRUE(db_matches.empty());
        startMatchFromFixture(game, g_todaysFixtures.front().mi_number);
        ASSERT_EQ(1u, db_matches.size());
    }

    CCricket game;
    static char s_folder[];

private:
    FormatTablesGuard m_formatTables;
    CCricket* m_saved = nullptr;
    std::string m_savedHistoryFolder;
};

char DaySimulationTest::s_folder[sizeof kFolderTemplate];

// A shell that records requests, as the headless default does.
class RecordingShell : public ShellSeam {};

void expectCareer(const CareerRun& run, const CCricket& game)
{
    // The tournament is played to its final, every match once.
    EXPECT_TRUE(run.finalPlayed);
    EXPECT_GT(run.champion, 0);
    EXPECT_NE(run.champion, run.runnerUp);
    int tournamentFixtures = 0;
    for (const CFixture& f : db_fixtures) {
        if (f.mi_compo != 508)
            continue;
        ++tournamentFixtures;
        EXPECT_EQ(kFixturePlayed, f.mi_state) << "fixture " << f.mi_number;
    }
    EXPECT_EQ(27, tournamentFixtures);
    EXPECT_EQ(tournamentFixtures, run.matchesPlayed);
    for (const auto& [id, times] : run.timesArchived)
        EXPECT_EQ(1, times) << "match " << id;
    const CCompetition& c = getCompetition(getCompetitionIndex(508));
    int entries = 0;
    for (const CCompetitionHistory& h : c.mvo_history)
        entries += h.mi_season == 375;
    EXPECT_EQ(1, entries);
    EXPECT_TRUE(db_matches.empty());
    EXPECT_TRUE(g_todaysFixtures.empty());
    // The records broken were told as news and the list emptied.
    EXPECT_TRUE(g_recordNotices.empty());

    // The date and clock: every day opens at 08:45 after the first, and the
    // career stops on 27 October with one notice.
    ASSERT_FALSE(run.dayHours.empty());
    EXPECT_EQ(800, run.dayHours.front());
    for (size_t k = 1; k < run.dayHours.size(); ++k)
        EXPECT_EQ(845, run.dayHours[k]) << "day " << k;
    EXPECT_TRUE(run.stopped);
    EXPECT_EQ(27, game.mo_date.mi_day);
    EXPECT_EQ(10, game.mo_date.mi_month);
    EXPECT_EQ(27, game.mo_date.mi_seasonDay);
    EXPECT_EQ(27, run.daysSimulated);
    EXPECT_EQ(1, run.endNotices);
    EXPECT_EQ(0, game.mi_nextStep);
    EXPECT_EQ(9, game.mi_weatherMonth);
    EXPECT_EQ(0, run.selfFixtures);

    // Each stage of the world tournament is drawn after every match of the
    // stage before it counts: every side of a group played all the others.
    for (const CTournament& t : db_tournaments) {
        if (t.mi_id != 508)
            continue;
        for (const auto* stage : {&t.mvo_firstStage, &t.mvo_secondStage}) {
            ASSERT_FALSE(stage->empty());
            for (const CTournamentGroup& group : *stage)
                for (const CStandingsRow& row : group.mvo_rows)
                    EXPECT_EQ(static_cast<int32_t>(group.mvo_rows.size()) - 1,
                              row.mi_won + row.mi_drawn + row.mi_tied + row.mi_lost)
                        << "side " << row.mi_team;
        }
    }
}

// What a text of ours must not say, or empty: a place on a list
// abbreviated, a wicket called by its number, a margin without its unit,
// bowling figures written as a score line.
std::string unEnglish(const std::string& text)
{
    static const std::pair<std::regex, const char*> rules[] = {
        {std::regex("\\bno\\. [0-9]"), "a place abbreviated"},
        {std::regex("wicket number"), "a wicket by its number"},
        {std::regex("[0-9]+-[0-9]+"), "figures as a score line"},
    };
    for (const auto& [rule, fault] : rules)
        if (std::regex_search(text, rule))
            return fault;
    static const std::regex unit("runs margin of (just )?[0-9]+|margin of (just )?[0-9]+ runs?\\b");
    if (text.find("margin") != std::string::npos && !std::regex_search(text, unit))
        return "a margin without its unit";
    return "";
}

} // namespace

TEST_F(DaySimulationTest, CoachOfAFullSidePlaysTheOctoberTournament)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    const CareerRun run = runOctoberCareer();
    expectCareer(run, game);
    // The user's side played its matches through the team sheets.
    EXPECT_GE(run.userMatches, 2);
    EXPECT_EQ(1, game.mi_userTeam);

    // Continue again: still stopped, no second notice.
    simulateDay();
    simulateDay();
    int notices = 0;
    for (const CCoachMessage& m : db_coaches[0].mc_messages)
        notices += m.mi_kind == 9996;
    EXPECT_EQ(1, notices);
    EXPECT_EQ(27, game.mo_date.mi_day);
}

// The news of a whole career as the day loop posts it, for a coach of a
// full side: every message, and every template of its kind filled from it,
// reads without an error marker or a tag left over; the record notices of
// a day are a handful; the group draw names the user's group; the calendar
// notices come once; match stories end their sentences and their notes
// about a player agree with his match.
TEST_F(DaySimulationTest, TheNewsOfACareerReadsAsNews)
{
    ASSERT_TRUE(buildTournamentCareer(7));
    auto marked = [](const std::string& text) {
        for (const char* marker : {"rror#", "No news matches", "<", ">"})
            if (text.find(marker) != std::string::npos)
                return true;
        return false;
    };
    std::map<int32_t, int> kinds;
    std::map<int, int> recordsByDay;
    int32_t lastSeen = -1;
    std::string groupDraw;
    int storiesGoingOn = 0;
    int fifties = 0;
    int hauls = 0;
    int calls = 0;
    std::vector<CCoachMessage> posted;
    for (int day = 0; day < 40; ++day) {
        const CareerRun run = runOctoberCareer(2000, 1);
        calls += run.calls;
        for (const CCoachMessage& message : db_coaches[0].mc_messages) {
            if (message.mi_aux0 <= lastSeen)
                continue;
            posted.push_back(message);
            ++kinds[message.mi_kind];
            if (message.mi_kind >= 3010 && message.mi_kind <= 3024)
                ++recordsByDay[message.mi_day];
            const std::string& line = message.headlineText();
            EXPECT_FALSE(line.empty()) << message.mi_kind;
            EXPECT_LE(line.size(), 98u) << line;
            EXPECT_FALSE(marked(line)) << message.mi_kind << ": " << line;
            EXPECT_EQ("", unEnglish(line)) << message.mi_kind << ": " << line;
            CCoachMessage shown = message;
            int32_t linkKind = 0;
            int32_t linkValue = 0;
            const std::string story = expandNewsTags(shown, message.storyText(), linkKind, linkValue);
            EXPECT_FALSE(marked(story)) << message.mi_kind << ": " << story;
            EXPECT_EQ("", unEnglish(story)) << message.mi_kind << ": " << story;
            if (message.mi_kind == 65021 || message.mi_kind == 6502 || message.mi_kind == 65023)
                groupDraw = story;
            // A story goes on after its scorecard link in a new sentence,
            // or ends on it with a full stop, and the note about its player
            // agrees with what he did: no lack of impact after a fifty or a
            // four-wicket haul.
            for (const std::string link : {"(scorecard)", "(records page)"}) {
                const size_t at = story.find(link);
                if (at == std::string::npos)
                    continue;
                const size_t end = at + link.size();
                const size_t next = story.find_first_not_of(' ', end);
                if ((next != std::string::npos && story[next] == '(') || story[end] == '.')
                    continue;
                ADD_FAILURE() << "no full stop after " << link << ": " << story;
            }
            if (story.find("(scorecard).") != std::string::npos || story.find("(records page).") != std::string::npos)
                ++storiesGoingOn;
            if (message.mi_kind == 2020 && message.mi_number1 >= 50) {
                ++fifties;
                EXPECT_EQ(std::string::npos, story.find("impact as a batsman")) << story;
            }
            if (message.mi_kind == 2021 && message.mi_number2 >= 4) {
                ++hauls;
                EXPECT_EQ(std::string::npos, story.find("impact as a bowler")) << story;
            }
            // Whichever template of the kind is drawn.
            for (const CNewsTemplate& row : db_newsTemplates) {
                if (row.mi_kind != message.mi_kind)
                    continue;
                CCoachMessage copy = message;
                std::string text = expandSquadNewsTags(copy, row.ms_text);
                text = expandNewsTags(copy, text, linkKind, linkValue);
                EXPECT_FALSE(marked(text)) << row.mi_id << ": " << text;
                EXPECT_EQ("", unEnglish(text)) << row.mi_id << ": " << text;
            }
        }
        for (const CCoachMessage& message : db_coaches[0].mc_messages)
            lastSeen = std::max(lastSeen, message.mi_aux0);
        if (run.stopped)
            break;
    }
    EXPECT_TRUE(careerHasEnded(game));
    int most = 0;
    for (const auto& [day, count] : recordsByDay) {
        std::cout << "record notices on " << day << " October: " << count << "\n";
        most = std::max(most, count);
    }
    // A handful at most: one lopsided match can set several, and a day of
    // two high-scoring matches (a 455-run match and a hundred in the other)
    // sets nine.
    EXPECT_LE(most, 10);
    std::cout << storiesGoingOn << " stories go on after their link, " << fifties << " tell of a fifty, " << hauls
              << " of four wickets or more\n";
    EXPECT_GT(storiesGoingOn, 0);
    EXPECT_GT(fifties + hauls, 0);
    // The user's group: New Zealand and the others by name.
    ASSERT_FALSE(groupDraw.empty());
    EXPECT_NE(std::string::npos, groupDraw.find(getCountry(getCountryIndex(7)).ms_name)) << groupDraw;
    for (int32_t kind = 10500; kind <= 10506; ++kind)
        EXPECT_EQ(1, kinds[kind]) << kind;
    EXPECT_EQ(1, kinds[9996]);

    // Every group-draw and calendar notice the day loop posted, read against
    // the tournament it played: the sides through each group are the group's
    // sides in the next stage, and each notice is true on its day.
    const newstruth::Reading reading = newstruth::readTournamentNotices(posted);
    std::cout << newstruth::describe(reading);
    EXPECT_EQ(1u, reading.groupDraws.size());
    EXPECT_EQ(7u, reading.calendar.size());
    for (const std::string& failure : reading.failures)
        ADD_FAILURE() << failure;
}

// The record notices and the match stories of careers of the full sides,
// as the day loop composes them: each, and every template of its kind filled
// from it, reads as English. The careers between them raise a partnership
// record, a narrow win by runs, a place low on a list and a defence won by a
// bowler.
TEST_F(DaySimulationTest, RecordNoticesAndMatchStoriesReadAsEnglish)
{
    std::map<int32_t, int> seen;
    int lowPlaces = 0;
    for (int32_t side = 1; side <= 10; ++side) {
        if (side > 1) {
            resetDatabase();
            seedRandom(11 + side);
            ASSERT_EQ(kLoadComplete, runLoadSteps());
            rebuildTeamSquads();
            topUpTeamsWithNewPlayers();
            g_tournamentEndPosted = 0;
        }
        ASSERT_TRUE(buildTournamentCareer(side));
        runOctoberCareer();
        for (const CCoachMessage& message : db_coaches[0].mc_messages) {
            const int32_t kind = message.mi_kind;
            if (!(kind >= 3010 && kind <= 3024) && kind != 2021 && !(kind >= 11001 && kind <= 11008))
                continue;
            ++seen[kind];
            lowPlaces += kind >= 3011 && message.mi_variant >= 4 ? 1 : 0;
            CCoachMessage shown = message;
            int32_t linkKind = 0, linkValue = 0;
            const std::string story = expandNewsTags(shown, message.storyText(), linkKind, linkValue);
            for (const std::string& text : {message.headlineText(), story})
                EXPECT_EQ("", unEnglish(text)) << kind << ": " << text;
            for (const CNewsTemplate& row : db_newsTemplates) {
                if (row.mi_kind != kind)
                    continue;
                CCoachMessage copy = message;
                std::string text = expandSquadNewsTags(copy, row.ms_text);
                text = expandNewsTags(copy, text, linkKind, linkValue);
                EXPECT_EQ("", unEnglish(text)) << row.mi_id << ": " << text;
            }
        }
    }
    for (const auto& [kind, count] : seen)
        std::cout << "kind " << kind << ": " << count << " messages\n";
    std::cout << lowPlaces << " record notices below third place\n";
    EXPECT_GT(seen[3010], 0);
    EXPECT_GT(seen[3018], 0);
    EXPECT_GT(seen[2021], 0);
    EXPECT_GT(lowPlaces, 0);
}

// A day whose start waits for an answer runs the prologue again at every
// "Continue": its calendar notice is still posted once.
TEST_F(DaySimulationTest, ACalendarNoticeIsPostedOnceWhileTheDayWaits)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    while (game.mo_date.mi_day < 2)
        ASSERT_FALSE(runOctoberCareer(2000, 1).stopped);
    ASSERT_EQ(2, game.mo_date.mi_day);
    ASSERT_EQ(kStepNewDay, game.mi_nextStep);
    CCoachMessage question;
    question.mb_needsAnswer = 1;
    db_coaches[0].mc_messages.push_back(question);
    auto notices = [] {
        int n = 0;
        for (const CNewsItem& item : db_coaches[0].mc_news)
            n += item.mi_kind == 10500;
        for (const CCoachMessage& message : db_coaches[0].mc_messages)
            n += message.mi_kind == 10500;
        return n;
    };
    for (int k = 0; k < 3; ++k)
        simulateDay();
    EXPECT_EQ(2, game.mo_date.mi_day);
    EXPECT_EQ(1, notices());
    // The notice of the same day of another year's October is another
    // notice.
    ++game.mo_date.mi_year;
    simulateDay();
    EXPECT_EQ(2, notices());
}

TEST_F(DaySimulationTest, UnemployedUserWatchesTheOctoberTournament)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    const CareerRun run = runOctoberCareer();
    expectCareer(run, game);
    EXPECT_EQ(0, run.userMatches);
}

// Only the tours waiting or under way in the current season take their day:
// the world tournament's tour starts its tournament on its start day.
TEST_F(DaySimulationTest, ToursAdvanceOnlyWhenUnderWayInTheCurrentSeason)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    size_t index = db_tours.size();
    for (size_t i = 0; i < db_tours.size(); ++i)
        if (db_tours[i].mi_slot == 508 && db_tours[i].mi_runSeason == 375)
            index = i;
    ASSERT_LT(index, db_tours.size());
    const struct {
        int32_t state;
        int32_t runSeason;
        bool advances;
    } cases[] = {{kTourWaiting, 375, true}, {kTourStarted, 375, true}, {kTourFinished, 375, false},
                 {kTourWaiting, 376, false}, {kTourWaiting, 374, false}};
    for (const auto& c : cases) {
        CTour& tour = db_tours[index];
        tour.mi_state = c.state;
        tour.mi_runSeason = c.runSeason;
        tour.mb_started = 0;
        game.mo_date.mi_seasonDay = tour.mi_startDay;
        const size_t fixtures = db_fixtures.size();
        advanceToursForDay(1);
        EXPECT_EQ(c.advances, db_tours[index].mb_started == 1) << c.state << " " << c.runSeason;
        EXPECT_EQ(c.advances, db_fixtures.size() > fixtures) << c.state << " " << c.runSeason;
        if (c.advances) {
            EXPECT_EQ(kTourStarted, db_tours[index].mi_state);
        }
    }
}

// The day's fixtures get their grounds' match-day pitch as the day begins: a
// ground of base turn 9 hosting a twenty-over match turns between 3.8 and 6,
// a ground without a match keeps its turn.
TEST_F(DaySimulationTest, MatchDayPitchIsSetForTheGroundsOfTheDaysFixtures)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    for (CGround& g : db_grounds) {
        g.mf_turn = g.mf_saved[0] = g.mf_target[0] = 9.0f;
    }
    RecordingShell shell;
    installShellSeam(&shell);
    for (int calls = 0; calls < 20 && g_todaysFixtures.empty(); ++calls)
        simulateDay();
    installShellSeam(nullptr);
    ASSERT_FALSE(g_todaysFixtures.empty());
    std::set<int32_t> hosts;
    for (const CFixture& f : g_todaysFixtures)
        hosts.insert(f.mi_ground);
    size_t pitched = 0;
    for (const CGround& g : db_grounds) {
        if (hosts.count(g.mi_id)) {
            ++pitched;
            EXPECT_GE(g.mf_turn, 3.8f) << g.mi_id;
            EXPECT_LE(g.mf_turn, 6.0f) << g.mi_id;
        } else {
            EXPECT_FLOAT_EQ(9.0f, g.mf_turn) << g.mi_id;
        }
    }
    EXPECT_EQ(hosts.size(), pitched);
}

TEST_F(DaySimulationTest, OutsideOctoberOnlyThePrologueRuns)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    game.mo_date.mi_month = 11;
    const int32_t days = game.mi_daysSimulated;
    const CDate before = game.mo_date;
    game.mi_gameMode = 3;
    simulateDay();
    EXPECT_EQ(5, game.mi_gameMode);
    EXPECT_EQ(days, game.mi_daysSimulated);
    EXPECT_EQ(before.mi_day, game.mo_date.mi_day);
    // The fixture rewrite still ran: nothing below 500 remains.
    for (const CFixture& f : db_fixtures)
        EXPECT_GE(f.mi_compo, 500);
}

// A step the day loop does not have is refused with a log line: nothing of
// the day runs, and the step stays for the load checks to name.
TEST_F(DaySimulationTest, AnUnknownStepIsLoggedAndRefused)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    for (const int32_t step : {-1, 6, 11, 21, INT32_MAX}) {
        SCOPED_TRACE(step);
        game.mi_nextStep = step;
        const CDate before = game.mo_date;
        const int32_t days = game.mi_daysSimulated;
        startLogCapture();
        simulateDay();
        stopLogCapture();
        EXPECT_TRUE(logContains(("Error: the day cannot go on from unknown step " + std::to_string(step)).c_str()));
        EXPECT_EQ(step, game.mi_nextStep);
        EXPECT_EQ(days, game.mi_daysSimulated);
        EXPECT_EQ(before.mi_hour, game.mo_date.mi_hour);
        EXPECT_EQ(before.mi_day, game.mo_date.mi_day);
    }
}

TEST_F(DaySimulationTest, FixtureRewriteNeverMakesASidePlayItself)
{
    db_fixtures.clear();
    for (int k = 0; k < 500; ++k) {
        CFixture f;
        f.mi_number = k + 1;
        f.mi_compo = k % 2 ? 12 : 510;
        f.mi_homeTeam = 1001;
        f.mi_awayTeam = 1002;
        db_fixtures.push_back(f);
    }
    rewriteFixturesForTournament();
    std::set<int32_t> sides;
    for (const CFixture& f : db_fixtures) {
        if (f.mi_number % 2 == 1) {
            EXPECT_EQ(510, f.mi_compo);
            continue;
        }
        EXPECT_EQ(508, f.mi_compo);
        EXPECT_NE(f.mi_homeTeam, f.mi_awayTeam);
        EXPECT_GE(f.mi_homeTeam, 1);
        EXPECT_LE(f.mi_awayTeam, 10);
        sides.insert(f.mi_homeTeam);
    }
    EXPECT_EQ(10u, sides.size());
    for (const CCompetition& c : db_competitions) {
        EXPECT_EQ(8, c.mi_format);
        EXPECT_EQ(20, c.mi_matchLength);
    }
}

TEST_F(DaySimulationTest, MatchIdsNeverRepeatAfterTheArchiveIsCleared)
{
    g_nextMatchId = 100;
    const int32_t first = takeNextMatchId();
    const int32_t second = takeNextMatchId();
    EXPECT_EQ(100, first);
    EXPECT_EQ(101, second);
    CMatch* m = new CMatch;
    m->mi_id = 150;
    db_archivedMatches.push_back(m);
    EXPECT_EQ(151, takeNextMatchId());
    for (CMatch* a : db_archivedMatches)
        delete a;
    db_archivedMatches.clear();
    EXPECT_EQ(152, takeNextMatchId());
}

TEST(CareerEndTest, OnTheTwentySeventhOfOctoberOrDayTwentySevenOfTheHalf)
{
    CCricket game;
    game.mi_gameMode = kGameModeTournamentCareer;
    struct Case {
        int32_t day, month, seasonDay;
        bool ended;
    } const cases[] = {
        {26, 10, 26, false}, {27, 10, 26, true},  {26, 10, 27, true},  {1, 10, 0, false},
        {27, 9, 27, false},  {27, 11, 27, false}, {27, 10, 50, true},  {27, 10, 51, false},
    };
    for (const Case& c : cases) {
        game.mo_date.mi_day = c.day;
        game.mo_date.mi_month = c.month;
        game.mo_date.mi_seasonDay = c.seasonDay;
        EXPECT_EQ(c.ended, careerHasEnded(game)) << c.day << "/" << c.month << " day " << c.seasonDay;
    }
    game.mi_gameMode = kGameModeCustomSeries;
    game.mo_date.mi_day = 27;
    game.mo_date.mi_month = 10;
    game.mo_date.mi_seasonDay = 27;
    EXPECT_FALSE(careerHasEnded(game));
}

TEST_F(DaySimulationTest, RecoveryByAgeAndInjuryCountdown)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_GE(db_players.size(), 3u);
    // Everyone else is out of the way: injured with a long injury.
    for (CPlayer& p : db_players) {
        p.mb_injured = 1;
        p.mi_injuryDays = 1000;
    }
    CPlayer& old = db_players[0];
    old.mb_injured = 0;
    old.mi_currentMatch = -1;
    old.mi_birthYear = game.mo_date.mi_year - 36;
    old.mi_bowlingType = 1;
    old.mf_fitness = 95.0f;
    CPlayer& young = db_players[1];
    young.mb_injured = 0;
    young.mi_currentMatch = -1;
    young.mi_birthYear = game.mo_date.mi_year - 18;
    young.mi_bowlingType = 1;
    young.mf_fitness = 20.0f;
    CPlayer& hurt = db_players[2];
    hurt.mi_injuryDays = 0;
    ASSERT_GE(old.getAge(), 32);
    ASSERT_LT(young.getAge(), 20);
    recoverPlayersDaily();
    EXPECT_GE(old.mf_fitness, 96.0f);
    EXPECT_LE(old.mf_fitness, 96.61f);
    EXPECT_GE(young.mf_fitness, 25.0f);
    EXPECT_LE(young.mf_fitness, 26.41f);
    EXPECT_EQ(0, hurt.mb_injured);
    EXPECT_EQ(-1, hurt.mi_injuryDays);
}

TEST_F(DaySimulationTest, RecoveryAmountByEveryAgeBand)
{
    // Fitness returns by a / 10, or a / 9 for a spinner (type 5 or more),
    // with a drawn by age band; both ends of every band are reached.
    struct Band {
        int32_t youngest, oldest, lo, hi;
    };
    const Band bands[] = {{17, 19, 50, 64}, {20, 23, 43, 52}, {24, 27, 40, 47}, {28, 31, 37, 46}, {32, 36, 10, 16}};
    db_injuries.clear(); // fitness only
    for (CPlayer& p : db_players) {
        p.mb_injured = 1;
        p.mi_currentMatch = -1;
    }
    struct Probe {
        size_t player;
        int32_t band;
        float divisor;
    };
    std::vector<Probe> probes;
    size_t next = 0;
    for (int32_t b = 0; b < 5; ++b) {
        for (int32_t age : {bands[b].youngest, bands[b].oldest}) {
            for (int32_t type : {4, 5}) {
                ASSERT_LT(next, db_players.size());
                CPlayer& p = db_players[next];
                p.mb_injured = 0;
                p.mi_bowlingType = type;
                p.mi_birthYear = game.mo_date.mi_year - age;
                p.mi_birthMonth = 1;
                p.mi_birthDay = 1;
                ASSERT_EQ(age, p.getAge());
                probes.push_back({next++, b, type >= 5 ? 9.0f : 10.0f});
            }
        }
    }
    std::vector<int32_t> lo(5, INT_MAX), hi(5, INT_MIN);
    for (int day = 0; day < 150; ++day) {
        for (const Probe& probe : probes)
            db_players[probe.player].mf_fitness = 0.0f;
        recoverPlayersDaily();
        for (const Probe& probe : probes) {
            const float scaled = db_players[probe.player].mf_fitness * probe.divisor;
            const int32_t a = static_cast<int32_t>(std::lround(scaled));
            ASSERT_NEAR(static_cast<float>(a), scaled, 1e-3f) << "player " << probe.player;
            lo[probe.band] = std::min(lo[probe.band], a);
            hi[probe.band] = std::max(hi[probe.band], a);
        }
    }
    for (int32_t b = 0; b < 5; ++b) {
        EXPECT_EQ(bands[b].lo, lo[b]) << "band from " << bands[b].youngest;
        EXPECT_EQ(bands[b].hi, hi[b]) << "band from " << bands[b].youngest;
    }

    // Fitness never passes 100.
    db_players[0].mf_fitness = 99.5f;
    recoverPlayersDaily();
    EXPECT_FLOAT_EQ(100.0f, db_players[0].mf_fitness);
}

TEST_F(DaySimulationTest, ANewInjuryCostsADayOfFormPerDayOutUpToTwenty)
{
    // A squad of thirteen fit, injury-prone players, one kind of injury; the
    // struck player's batting form drops by its days, at most 20, not below 5.
    db_teams.resize(1);
    CTeam& club = db_teams[0];
    club.mb_playingToday = 0;
    for (int32_t& slot : club.mi_squad)
        slot = -1;
    ASSERT_GE(db_players.size(), 13u);
    const struct {
        int32_t days;
        float form, after;
    } cases[] = {{5, 80.0f, 75.0f}, {19, 80.0f, 61.0f}, {20, 80.0f, 60.0f}, {35, 80.0f, 60.0f}, {35, 12.0f, 5.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.days << " days, form " << c.form);
        CInjury kind;
        kind.mi_id = 7;
        kind.mi_days = c.days;
        db_injuries = {kind};
        int32_t struck = -1;
        for (unsigned seed = 1; seed <= 200 && struck < 0; ++seed) {
            for (int32_t i = 0; i < 13; ++i) {
                CPlayer& p = db_players[static_cast<size_t>(i)];
                club.mi_squad[i] = i;
                p.mi_injuryProneness = 100;
                p.mb_injured = 0;
                p.mb_away = 0;
                p.mi_injuryDays = 0;
                p.mf_battingForm = c.form;
            }
            seedRandom(seed);
            recoverPlayersDaily();
            for (int32_t i = 0; i < 13 && struck < 0; ++i)
                if (db_players[static_cast<size_t>(i)].mb_injured)
                    struck = i;
        }
        ASSERT_GE(struck, 0);
        EXPECT_FLOAT_EQ(c.after, db_players[static_cast<size_t>(struck)].mf_battingForm);
    }
}

TEST_F(DaySimulationTest, NewInjuriesByRiskBandAndSquadState)
{
    // One club of sixteen fit players whose risks straddle every threshold;
    // all of them are in today's matches on paper, so that only the injury
    // pass draws: one draw per slot, rand() % (T - risk) == 13 strikes.
    ASSERT_FALSE(db_injuries.empty());
    const int32_t risks[] = {0, 3, 4, 9, 10, 14, 15, 19, 20, 29, 30, 49, 50, 79, 80, 100};
    auto threshold = [](int32_t r) {
        return r < 4 ? 600 : r < 10 ? 450 : r < 15 ? 350 : r < 20 ? 290 : r < 30 ? 250 : r < 50 ? 180 : r < 80 ? 130 : 114;
    };
    db_teams.resize(1);
    CTeam& club = db_teams[0];
    club.mb_playingToday = 0;
    for (int32_t& slot : club.mi_squad)
        slot = -1;
    for (CPlayer& p : db_players) {
        p.mb_injured = 0;
        p.mb_away = 0;
        p.mi_currentMatch = 0;
    }
    ASSERT_GE(db_players.size(), 20u);
    for (int32_t i = 0; i < 16; ++i) {
        club.mi_squad[i] = i;
        db_players[static_cast<size_t>(i)].mi_injuryProneness = risks[i];
    }
    auto firstInjured = [&](int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (db_players[static_cast<size_t>(club.mi_squad[i])].mb_injured)
                return i;
        return -1;
    };
    auto heal = [&] {
        for (int32_t i = 0; i < 20; ++i) {
            db_players[static_cast<size_t>(i)].mb_injured = 0;
            db_players[static_cast<size_t>(i)].mi_injuryDays = 0;
        }
    };
    // The riskiest player is away with his national squad and is never
    // struck (his draw is still made); a player away with a franchise side
    // is struck like any other.
    db_players[15].mb_away = 1;
    db_players[15].mi_awayKind = 1;
    db_players[13].mb_away = 1;
    db_players[13].mi_awayKind = 2;
    int strikes = 0;
    int franchiseStrikes = 0;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        seedRandom(seed);
        int32_t expected = -1;
        for (int32_t i = 0; i < 16 && expected < 0; ++i)
            if (randomDraw(threshold(risks[i]) - risks[i]) == 13 && i != 15)
                expected = i;
        franchiseStrikes += expected == 13;
        seedRandom(seed);
        recoverPlayersDaily();
        ASSERT_EQ(expected, firstInjured(16)) << "seed " << seed;
        strikes += expected >= 0;
        heal();
    }
    EXPECT_GT(strikes, 50);
    EXPECT_GT(franchiseStrikes, 0);
    EXPECT_FALSE(db_players[15].mb_injured);
    for (int32_t i : {13, 15})
        db_players[static_cast<size_t>(i)].mb_away = 0;

    // A squad of high risk (a strike in fourteen draws) is struck only with
    // 13 available, fewer than 3 injured and no match today.
    struct Case {
        int32_t fit;
        int32_t injured;
        bool playing;
        bool struck;
    };
    const Case cases[] = {{13, 0, false, true}, {12, 0, false, false}, {13, 2, false, true}, {13, 3, false, false},
                          {14, 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fit << " fit, " << c.injured << " injured");
        for (int32_t& slot : club.mi_squad)
            slot = -1;
        for (int32_t i = 0; i < c.fit + c.injured; ++i) {
            club.mi_squad[i] = i;
            db_players[static_cast<size_t>(i)].mi_injuryProneness = 100;
        }
        club.mb_playingToday = c.playing ? 1 : 0;
        bool struck = false;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            heal();
            for (int32_t i = c.fit; i < c.fit + c.injured; ++i) {
                db_players[static_cast<size_t>(i)].mb_injured = 1;
                db_players[static_cast<size_t>(i)].mi_injuryDays = 50;
            }
            seedRandom(seed);
            recoverPlayersDaily();
            struck = struck || firstInjured(c.fit) >= 0;
        }
        EXPECT_EQ(c.struck, struck);
        heal();
    }
}

TEST_F(DaySimulationTest, MonthlyGrantAndWagesByMonthAndSeasonOfTheCountry)
{
    // A club of a country that plays from October pays full wages (first
    // contract / 12) from October to March and a quarter of the second
    // contract / 12 otherwise; any other club the other way round. Clubs of
    // class 3 and 4 get no grant and pay nothing.
    // The domestic competitions of the first club's country are moved to
    // the October half.
    const CTeam* october = nullptr;
    const CTeam* april = nullptr;
    ASSERT_FALSE(db_teams.empty());
    const int32_t octoberCountry = db_teams.front().mi_country;
    bool any = false;
    for (CCompetition& c : db_competitions)
        if (c.mi_id < 490 && c.mi_country == octoberCountry) {
            c.mi_seasonHalf = 2;
            c.mb_active = 1;
            any = true;
        }
    ASSERT_TRUE(any);
    for (const CTeam& t : db_teams) {
        if (t.mi_class != 1 && t.mi_class != 2)
            continue;
        const bool fromOctober = domesticSeasonStartMonth(t.mi_country) == 10;
        if (fromOctober && !october)
            october = &t;
        if (!fromOctober && !april)
            april = &t;
    }
    ASSERT_NE(nullptr, october);
    ASSERT_NE(nullptr, april);
    const size_t clubs[2] = {static_cast<size_t>(october - db_teams.data()), static_cast<size_t>(april - db_teams.data())};
    ASSERT_GE(db_players.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        CPlayer& p = db_players[k];
        p.mc_nhContract.mi_salary = k == 0 ? 24000 : 12000;
        p.mc_shContract.mi_salary = k == 0 ? 48000 : 24000;
    }
    // Both players in both clubs, the April club of class 2; two more clubs
    // of classes 3 and 4 with the same squad.
    db_teams[clubs[1]].mi_class = 2;
    std::vector<size_t> all(clubs, clubs + 2);
    std::vector<size_t> minors;
    for (size_t t = 0; t < db_teams.size() && t < static_cast<size_t>(g_teamCount) && minors.size() < 2; ++t)
        if (t != clubs[0] && t != clubs[1]) {
            db_teams[t].mi_class = minors.empty() ? 3 : 4;
            minors.push_back(t);
        }
    ASSERT_EQ(2u, minors.size());
    all.insert(all.end(), minors.begin(), minors.end());
    for (size_t t : all) {
        std::fill(std::begin(db_teams[t].mi_squad), std::end(db_teams[t].mi_squad), -1);
        db_teams[t].mi_squad[0] = 0;
        db_teams[t].mi_squad[5] = 1;
    }
    const float full = 24000.0f / 12.0f + 12000.0f / 12.0f;
    const float quarter = 48000.0f / 12.0f * 0.25f + 24000.0f / 12.0f * 0.25f;
    for (int32_t month = 1; month <= 12; ++month) {
        game.mo_date.mi_month = month;
        for (size_t t : all) {
            db_teams[t].mf_balance = 1000.0f;
            std::fill(std::begin(db_teams[t].mf_handouts), std::end(db_teams[t].mf_handouts), 0.0f);
            std::fill(std::begin(db_teams[t].mf_wages), std::end(db_teams[t].mf_wages), 0.0f);
        }
        applyMonthlyTeamFinances();
        const bool winter = month >= 10 || month <= 3;
        for (int c = 0; c < 2; ++c) {
            const CTeam& t = db_teams[clubs[c]];
            const float wages = (c == 0) == winter ? full : quarter;
            SCOPED_TRACE(testing::Message() << "month " << month << (c == 0 ? " October club" : " April club"));
            EXPECT_FLOAT_EQ(1000.0f + 10000.0f - wages, t.mf_balance);
            for (int m = 1; m <= 12; ++m) {
                EXPECT_FLOAT_EQ(m == month ? 10000.0f : 0.0f, t.mf_handouts[m - 1]) << m;
                EXPECT_FLOAT_EQ(m == month ? -wages : 0.0f, t.mf_wages[m - 1]) << m;
            }
        }
        for (size_t minor : minors) {
            EXPECT_FLOAT_EQ(1000.0f, db_teams[minor].mf_balance) << "class " << db_teams[minor].mi_class;
            EXPECT_FLOAT_EQ(0.0f, db_teams[minor].mf_handouts[month - 1]);
            EXPECT_FLOAT_EQ(0.0f, db_teams[minor].mf_wages[month - 1]);
        }
    }
}

TEST_F(DaySimulationTest, InjuryDrawsSurviveAnyRiskAndStoreTheKindsId)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_FALSE(db_injuries.empty());
    // Risks outside 0..100 and at the edge of the threshold bands.
    const int32_t risks[] = {-50, 0, 99, 100, 113, 114, 200, 100000};
    size_t k = 0;
    for (CPlayer& p : db_players) {
        p.mb_injured = 0;
        p.mb_away = 0;
        p.mi_injuryProneness = risks[k++ % 8];
    }
    for (CTeam& t : db_teams)
        t.mb_playingToday = 0;
    for (int day = 0; day < 40; ++day)
        recoverPlayersDaily();
    std::set<int32_t> ids;
    for (const CInjury& i : db_injuries)
        ids.insert(i.mi_id);
    int injured = 0;
    for (const CPlayer& p : db_players) {
        if (!p.mb_injured)
            continue;
        ++injured;
        EXPECT_TRUE(ids.count(p.mi_injuryId)) << p.mi_injuryId;
    }
    EXPECT_GT(injured, 0);
}

TEST_F(DaySimulationTest, SeasonBoundaryLeavesEventScheduledCompetitionsAlone)
{
    db_compoEvents.clear();
    EXPECT_FALSE(competitionSkipsAutoSchedule(3));
    CCompoEvent e;
    e.mi_code = 28;
    e.mi_compo = 3;
    db_compoEvents.push_back(e);
    EXPECT_TRUE(competitionSkipsAutoSchedule(3));
    EXPECT_FALSE(competitionSkipsAutoSchedule(4));

    // The first day of a half begins and starts every active competition of
    // the half but the one its calendar events begin.
    ASSERT_GE(db_competitions.size(), 2u);
    for (CCompetition& c : db_competitions)
        c.mb_active = 0;
    CCompetition* sides[2] = {&db_competitions[0], &db_competitions[1]};
    for (CCompetition* c : sides) {
        ASSERT_LT(c->mi_id, 490);
        c->mb_active = 1;
        c->mi_seasonHalf = 3;
        c->mi_status = 0;
        c->mi_season = -1;
        c->mvo_standings.assign(1, CStandingsRow(4321, c->mi_id));
    }
    db_compoEvents.clear();
    e.mi_compo = sides[1]->mi_id;
    db_compoEvents.push_back(e);
    game.mo_date.mi_seasonDay = 0;
    game.handleSeasonBoundary();
    EXPECT_EQ(2, sides[0]->mi_status);
    EXPECT_EQ(game.mo_date.mi_season, sides[0]->mi_season);
    EXPECT_TRUE(sides[0]->mvo_standings.empty() || sides[0]->mvo_standings[0].mi_team != 4321);
    EXPECT_EQ(0, sides[1]->mi_status);
    EXPECT_EQ(-1, sides[1]->mi_season);
    ASSERT_EQ(1u, sides[1]->mvo_standings.size());
    EXPECT_EQ(4321, sides[1]->mvo_standings[0].mi_team);
}

TEST_F(DaySimulationTest, CompetitionEventsFireOnTheirDayInTheirHalves)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_FALSE(db_competitions.empty());
    CCompetition& c = db_competitions.front();
    c.mb_active = 1;
    db_compoEvents.clear();
    auto event = [&c](int32_t selector, int32_t day) {
        CCompoEvent e;
        e.mi_seasonSelector = selector;
        e.mi_code = 99; // a code of no action: stays pending
        e.mi_day = day;
        e.mi_compo = c.mi_id;
        return e;
    };
    db_compoEvents.push_back(event(-1, 0));          // even halves only
    db_compoEvents.push_back(event(-3, 0));          // unknown code
    CCompoEvent missing = event(-3, 0);
    missing.mi_compo = 987654;                       // no such competition
    db_compoEvents.push_back(missing);
    CCompoEvent start = event(-2, 0);                // odd halves: begin and start
    start.mi_code = 28;
    db_compoEvents.push_back(start);
    CCompoEvent later = start;
    later.mi_day = 5;
    db_compoEvents.push_back(later);
    game.mo_date.mi_season = 375;
    game.mo_date.mi_seasonDay = 0;
    advanceCompetitionsDaily();
    EXPECT_EQ(0, db_compoEvents[0].mb_done);
    EXPECT_EQ(0, db_compoEvents[1].mb_done);
    EXPECT_EQ(1, db_compoEvents[2].mb_done);
    EXPECT_EQ(1, db_compoEvents[3].mb_done);
    EXPECT_EQ(0, db_compoEvents[4].mb_done);
    EXPECT_EQ(375, c.mi_season);
}

TEST_F(DaySimulationTest, PickRandomTeamNotInCompetitionFallsBackToAnyClub)
{
    ASSERT_FALSE(db_teams.empty());
    CCompetition& c = db_competitions.front();
    const int32_t country = db_teams.front().mi_country;
    // Every club of the country in the competition's slots.
    int slot = 0;
    for (const CTeam& t : db_teams)
        if (t.mi_country == country && slot < kCompetitionTeamSlots)
            c.mai_teams[slot++] = t.mi_id;
    ASSERT_LT(slot, kCompetitionTeamSlots);
    for (int k = 0; k < 20; ++k) {
        const int32_t side = pickRandomTeamNotInCompetition(country, c.mi_id);
        ASSERT_GT(side, 0);
        EXPECT_FALSE(c.findTeamSlot(side));
    }
}

// One case per row of the kind table: batted (balls faced), bowled today
// (balls bowled today) and caught today. The lines also carry match totals
// that differ from the day's counts (an earlier day's overs and a maiden),
// which the news leaves out; a catch counts in a line with no ball bowled.
TEST_F(DaySimulationTest, WatchedPlayerNewsKinds)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_GE(db_players.size(), 10u);
    struct Case {
        bool batted, bowled, caught;
        int32_t kind;
    };
    const Case cases[] = {
        {true, true, true, 11001},   {true, false, true, 11002},  {true, true, false, 11003},
        {true, false, false, 11004}, {false, true, false, 11005}, {false, true, true, 11006},
        {false, false, true, 11007}, {false, false, false, 11008},
    };
    constexpr int32_t kWatched = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CMatch* m = new CMatch;
        m->mi_id = 4242;
        m->mi_competition = 508;
        for (CInnings& in : m->mc_innings)
            for (int k = 0; k < 11; ++k)
                in.mc_batting[k].mi_player = in.mc_bowling[k].mi_player = 9;
        CBattingRecord& bat = m->mc_innings[0].mc_batting[2];
        bat.mi_player = kWatched;
        if (c.batted) {
            bat.mi_strokes[3] = 1; // a four and a dot ball
            bat.mi_dots = 1;
        }
        // His bowling line in the second innings: an earlier day's overs with
        // a maiden and a wicket, then today's spell.
        CBowlingRecord& bowl = m->mc_innings[1].mc_bowling[4];
        bowl.mi_player = kWatched;
        bowl.mi_balls = 30;
        bowl.mi_maidens = 1;
        bowl.mi_wickets = 1;
        bowl.mi_runs = 20;
        if (c.bowled) {
            bowl.mi_balls += 12;
            bowl.mi_ballsToday = 12;
            bowl.mi_wicketsToday = 2;
            bowl.mi_runsToday = 15;
            bowl.mi_wickets += 2;
            bowl.mi_runs += 15;
        }
        // His catch in the fourth innings, in a line without a ball bowled.
        CBowlingRecord& field = m->mc_innings[3].mc_bowling[7];
        field.mi_player = kWatched;
        field.mi_catchesToday = c.caught ? 1 : 0;
        db_matches.push_back(m);
        db_coaches[0].mc_messages.clear();
        postDailyRunsNews({1, kWatched});
        ASSERT_EQ(1u, db_coaches[0].mc_messages.size());
        const CCoachMessage& msg = db_coaches[0].mc_messages.front();
        EXPECT_EQ(c.kind, msg.mi_kind);
        EXPECT_EQ(c.batted ? 4 : 0, msg.mi_number1);
        EXPECT_EQ(c.batted ? 2 : 0, msg.mi_player2);
        EXPECT_EQ(c.bowled ? 12 : 0, msg.mi_class);
        EXPECT_EQ(c.bowled ? 2 : 0, msg.mi_number2);
        EXPECT_EQ(c.bowled ? 15 : 0, msg.mi_player3);
        EXPECT_EQ(c.caught ? 1 : 0, msg.mi_variant);
        EXPECT_EQ(4242, msg.mi_match);
        delete m;
        db_matches.clear();
    }
    // Nowhere in the lines: nothing; an entry of another kind: nothing.
    CMatch* m = new CMatch;
    db_matches.push_back(m);
    db_coaches[0].mc_messages.clear();
    postDailyRunsNews({1, 5});
    postDailyRunsNews({2, 9});
    EXPECT_TRUE(db_coaches[0].mc_messages.empty());
}

// The day loop's own match: on the evening of the first match day a bowler
// and a fielder who held a catch without bowling are watched; the day's end
// posts their news with what the match's dismissals and spells say.
TEST_F(DaySimulationTest, WatchedBowlerAndFielderNewsFromAPlayedDay)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    auto overMatch = []() -> const CMatch* {
        for (const CMatch* m : db_matches)
            if (m->mi_state == kStateMatchOver)
                return m;
        return nullptr;
    };
    // The evening's scoreboard: the day's matches are over, the day not ended.
    ASSERT_TRUE(runCareerUntil([&] { return game.mi_nextStep == kStepScoreboard && overMatch(); }));
    const CMatch* m = overMatch();
    ASSERT_NE(nullptr, m);
    // What the match says of each player: catches from the batting lines'
    // dismissals, spells from the bowling lines (a twenty-over match is one
    // day's play).
    struct Tally {
        int32_t catches = 0, balls = 0, wickets = 0, runs = 0, maidens = 0;
    };
    std::map<int32_t, Tally> tally;
    for (const CInnings& in : m->mc_innings) {
        for (const CBattingRecord& b : in.mc_batting)
            if (b.mi_dismissal == 2 && b.mi_fielder > 0)
                ++tally[b.mi_fielder].catches;
        for (const CBowlingRecord& w : in.mc_bowling) {
            tally[w.mi_player].balls += w.mi_balls;
            tally[w.mi_player].wickets += w.mi_wickets;
            // The day's runs conceded leave out the wides and no balls.
            tally[w.mi_player].runs += w.mi_runsToday;
            tally[w.mi_player].maidens += w.mi_maidens;
        }
    }
    int32_t bowler = -1, fielder = -1;
    for (const auto& [player, t] : tally) {
        if (fielder < 0 && t.catches > 0 && t.balls == 0)
            fielder = player;
        // Preferably a bowler whose maidens and catches differ.
        if (t.balls > 0 && (bowler < 0 || t.maidens != t.catches))
            bowler = player;
    }
    ASSERT_GE(fielder, 0) << "the seed gives no catch by a fielder who did not bowl";
    ASSERT_GE(bowler, 0);
    db_watchedPlayers.push_back({1, bowler});
    db_watchedPlayers.push_back({1, fielder});
    const int32_t matchId = m->mi_id;
    const int32_t day = game.mo_date.mi_day;
    db_coaches[0].mc_messages.clear();
    ASSERT_TRUE(runCareerUntil([&] { return game.mo_date.mi_day != day; }));
    std::map<int32_t, const CCoachMessage*> posted;
    for (const CCoachMessage& msg : db_coaches[0].mc_messages)
        if (msg.mi_kind >= 11001 && msg.mi_kind <= 11008 && msg.mi_match == matchId)
            posted[msg.mi_player1] = &msg;
    ASSERT_EQ(1u, posted.count(bowler));
    ASSERT_EQ(1u, posted.count(fielder));
    const CCoachMessage& b = *posted[bowler];
    const Tally& bt = tally[bowler];
    EXPECT_EQ(bt.balls, b.mi_class);
    EXPECT_EQ(bt.wickets, b.mi_number2);
    EXPECT_EQ(bt.runs, b.mi_player3);
    EXPECT_EQ(bt.catches, b.mi_variant);
    const bool batted = b.mi_player2 > 0;
    EXPECT_EQ(batted ? (bt.catches > 0 ? 11001 : 11003) : (bt.catches > 0 ? 11006 : 11005), b.mi_kind);
    const CCoachMessage& f = *posted[fielder];
    EXPECT_EQ(tally[fielder].catches, f.mi_variant);
    EXPECT_EQ(0, f.mi_class);
    EXPECT_EQ(f.mi_player2 > 0 ? 11002 : 11007, f.mi_kind);
    // The body names the catches.
    EXPECT_NE(std::string::npos, f.ms_body.find(tally[fielder].catches == 1 ? "one catch" : " catches")) << f.ms_body;
}

// A side bowled out cheaply in the career goes on the lowest-totals list;
// its notice says where it stands in the list's own direction.
TEST_F(DaySimulationTest, LowTotalRecordNoticeReadsAsALowest)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    std::string line, story;
    auto placed = [&]() {
        for (const CCoachMessage& msg : db_coaches[0].mc_messages)
            if (msg.mi_kind == 3023 && (msg.mi_variant == 2 || msg.mi_variant == 3)) {
                CCoachMessage shown = msg;
                int32_t linkKind = 0, linkValue = 0;
                line = msg.headlineText();
                story = expandNewsTags(shown, msg.storyText(), linkKind, linkValue);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(runCareerUntil(placed)) << "no low total went in second or third";
    const char* place = line.find("second") != std::string::npos ? "second lowest" : "third lowest";
    EXPECT_NE(std::string::npos, line.find(" bowled out for ")) << line;
    EXPECT_NE(std::string::npos, line.find(place)) << line;
    EXPECT_NE(std::string::npos, story.find(place)) << story;
    EXPECT_EQ(std::string::npos, line.find("best")) << line;
    EXPECT_EQ(std::string::npos, story.find("best")) << story;
}

TEST_F(DaySimulationTest, ClubSquadsRebalanceIntoSeniorAAndU19)
{
    // A senior club with players; two other clubs become its 'A' and U19
    // sides.
    int32_t club = -1, aSide = -1, u19 = -1;
    for (CTeam& t : db_teams) {
        if (t.mi_class > 2)
            continue;
        if (club == -1 && t.mi_kind == TEAM_KIND_SENIOR) {
            club = t.mi_id;
        } else if (club != -1 && aSide == -1) {
            aSide = t.mi_id;
            t.mi_kind = TEAM_KIND_SECOND_XI;
            t.mi_parent = club;
        } else if (club != -1 && u19 == -1) {
            u19 = t.mi_id;
            t.mi_kind = TEAM_KIND_U19;
            t.mi_parent = club;
            break;
        }
    }
    ASSERT_NE(-1, u19);
    auto count = [](int32_t id) {
        int n = 0;
        for (int32_t p : db_teams[static_cast<size_t>(getTeamIndex(id))].mi_squad)
            n += p >= 0;
        return n;
    };
    const int total = count(club) + count(aSide) + count(u19);
    rebalanceClubSquads(club);
    EXPECT_LE(count(club), 16);
    EXPECT_LE(count(u19), 17);
    EXPECT_EQ(total, count(club) + count(aSide) + count(u19));
    EXPECT_EQ(-1, findAffiliateTeam(aSide, TEAM_KIND_U19));
}

TEST_F(DaySimulationTest, ConfirmedClubSheetIsCheckedWithItsMessages)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    // The user's coach runs a club with a full squad.
    CTeam* club = nullptr;
    for (CTeam& t : db_teams) {
        int n = 0;
        for (int32_t p : t.mi_squad)
            n += p >= 0;
        if (t.mi_kind == TEAM_KIND_SENIOR && n >= 16) {
            club = &t;
            break;
        }
    }
    ASSERT_NE(nullptr, club);
    db_coaches[0].mi_club = club->mi_id;
    std::vector<int32_t> squad;
    for (int32_t p : club->mi_squad)
        if (p >= 0)
            squad.push_back(p);
    // Player 0 joins the squad to stand in a role slot.
    squad[0] = 0;
    club->mi_squad[0] = 0;

    // The sheet is for a match of a competition with an overseas limit.
    ASSERT_FALSE(db_competitions.empty());
    CCompetition& competition = db_competitions.front();

    struct Case {
        int injured;
        int away;
        int rested;     // kept back by their board: flagged unavailable
        int overseas;   // not qualified for the club's country
        int32_t limit;  // the competition's overseas limit, -1 none
        bool legal;
        const char* message;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 2, true, ""},
        {1, 0, 0, 0, 2, false, "Illegal team selection. You have selected an injured player."},
        {2, 0, 0, 3, 2, false, "Illegal team selection. You have selected 2 injured players."},
        {0, 1, 0, 0, 2, false,
         "Illegal team selection. You have selected a player who is unavailable due to other playing commitments."},
        {0, 3, 0, 0, 2, false,
         "Illegal team selection. You have selected 3 players who are unavailable due to other playing commitments."},
        {0, 0, 1, 0, 2, false,
         "Illegal team selection. You have selected a player who is unavailable due to other playing commitments."},
        {0, 1, 1, 3, 2, false,
         "Illegal team selection. You have selected 2 players who are unavailable due to other playing commitments."},
        {0, 0, 0, 2, 2, true, ""},
        {0, 0, 0, 3, 2, false,
         "Illegal team selection. You have selected 3 non qualified/overseas players. The maximum for this "
         "competition is 2"},
        {0, 0, 0, 1, 0, false,
         "Illegal team selection. You have selected a non qualified/overseas player. The maximum for this "
         "competition is 0"},
        {0, 0, 0, 5, -1, true, ""},
    };
    RecordingShell shell;
    installShellSeam(&shell);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.injured << c.away << c.rested << c.overseas << " limit " << c.limit);
        for (int32_t p : squad) {
            CPlayer& player = db_players[static_cast<size_t>(p)];
            player.mb_injured = 0;
            player.mb_away = 0;
            player.mb_restedByCountry = 0;
            player.mi_nationality = club->mi_country;
        }
        competition.mi_overseasLimit = c.limit;
        competition.mi_country = club->mi_country;
        for (int k = 0; k < c.rested; ++k)
            db_players[static_cast<size_t>(squad[static_cast<size_t>(k + 8)])].mb_restedByCountry = 1;
        for (int k = 0; k < c.overseas; ++k) {
            CPlayer& p = db_players[static_cast<size_t>(squad[static_cast<size_t>(k + 2)])];
            p.mi_nationality = 999;
            p.mi_secondNationality = 998;
        }
        club->mi_xiFormat = 2;
        for (int k = 0; k < kXiSlots; ++k)
            club->mi_xi[2][k] = squad[static_cast<size_t>(k)];
        const int32_t roles[4] = {0, squad[1], squad[9], squad[10]}; // keeper is player 0
        std::copy(roles, roles + 4, club->mi_roleSlots[2]);
        for (int k = 0; k < c.injured; ++k)
            db_players[static_cast<size_t>(squad[static_cast<size_t>(k + 2)])].mb_injured = 1;
        for (int k = 0; k < c.away; ++k) {
            CPlayer& p = db_players[static_cast<size_t>(squad[static_cast<size_t>(k + 5)])];
            p.mb_away = 1;
            p.mi_awayKind = 1;
        }
        g_todaysFixtures.assign(1, CFixture());
        g_todaysFixtures[0].mi_homeTeam = club->mi_id;
        g_todaysFixtures[0].mi_compo = competition.mi_id;
        g_dayFixtureQueue.assign(1, {0, club->mi_id});
        g_dayFixtureCursor = 0;
        game.mi_nextStep = kStepCheckSheet;
        shell.setScreen(kScreenClub);
        shell.m_requests.clear();
        g_selectedTeam = -1;
        simulateDay();
        if (c.legal) {
            EXPECT_EQ(kStepWalkQueue, game.mi_nextStep);
            EXPECT_EQ(1, g_dayFixtureCursor);
        } else {
            EXPECT_EQ(kStepCheckSheet, game.mi_nextStep) << c.message;
            EXPECT_EQ(0, g_dayFixtureCursor);
            ASSERT_FALSE(shell.m_requests.empty());
            EXPECT_EQ(ShellRequest::Popup, shell.m_requests.front().kind);
            EXPECT_EQ(201, shell.m_requests.front().value);
            EXPECT_EQ(std::string(c.message), shell.m_requests.front().text);
        }
    }

    // A full sheet in any format is legal whatever the other formats' XIs
    // hold.
    for (CPlayer& player : db_players) {
        player.mb_injured = 0;
        player.mb_away = 0;
        player.mb_restedByCountry = 0;
    }
    competition.mi_overseasLimit = -1;
    // The club's eleven of the format with these roles, checked as the
    // day's queue reaches its fixture.
    const auto checkSheet = [&](int32_t format, const int32_t* roles) {
        club->mi_xiFormat = format;
        for (int k = 0; k < kXiSlots; ++k)
            club->mi_xi[format][k] = squad[static_cast<size_t>(k)];
        std::copy(roles, roles + 4, club->mi_roleSlots[format]);
        g_dayFixtureQueue.assign(1, {0, club->mi_id});
        g_dayFixtureCursor = 0;
        game.mi_nextStep = kStepCheckSheet;
        shell.setScreen(kScreenClub);
        shell.m_requests.clear();
        simulateDay();
    };
    for (int32_t format = 0; format < kFormats; ++format) {
        SCOPED_TRACE(::testing::Message() << "format " << format);
        for (int32_t other = 0; other < kFormats; ++other)
            std::fill(club->mi_xi[other], club->mi_xi[other] + kXiSlots, -1);
        const int32_t roles[4] = {0, squad[1], squad[9], squad[10]};
        checkSheet(format, roles);
        EXPECT_EQ(kStepWalkQueue, game.mi_nextStep);
        EXPECT_EQ(1, g_dayFixtureCursor);
        EXPECT_TRUE(shell.m_requests.empty() || shell.m_requests.front().kind != ShellRequest::Popup);
    }
    // Each of the four role slots (keeper, captain, two opening bowlers) must
    // be filled, and the two bowlers must differ.
    const int32_t s1 = squad[1], s9 = squad[9], s10 = squad[10];
    const struct {
        int32_t roles[4];
        bool legal;
    } roleCases[] = {
        {{0, s1, s9, s10}, true},  {{-1, s1, s9, s10}, false}, {{0, -1, s9, s10}, false},
        {{0, s1, -1, s10}, false}, {{0, s1, s9, -1}, false},   {{0, s1, s9, s9}, false},
        {{0, s1, s10, s9}, true},
        // Player 0 stands in any slot.
        {{s1, 0, s9, s10}, true},  {{s1, s9, 0, s10}, true},   {{s1, s10, s9, 0}, true},
    };
    for (const auto& c : roleCases) {
        SCOPED_TRACE(::testing::Message() << "roles " << c.roles[0] << " " << c.roles[1] << " " << c.roles[2] << " "
                                          << c.roles[3]);
        checkSheet(2, c.roles);
        EXPECT_EQ(c.legal ? 1 : 0, g_dayFixtureCursor);
        if (!c.legal) {
            ASSERT_FALSE(shell.m_requests.empty());
            EXPECT_EQ("Illegal team selection. Please select 11 fit players, then assign a captain, wicket keeper "
                      "and two opening bowlers.",
                      shell.m_requests.front().text);
        }
    }
    // An illegal sheet of a club with fewer than eleven players available is
    // picked again for the user and the day goes on; with eleven or more he
    // is told to mend it.
    const struct {
        size_t benchFit;  // players beyond the eleven still available
        int xiInjured;    // injured players in the eleven
        bool picked;
    } availableCases[] = {{1, 0, false}, {0, 0, false}, {0, 1, true}};
    for (const auto& c : availableCases) {
        SCOPED_TRACE(::testing::Message() << "bench fit " << c.benchFit << ", injured in the eleven " << c.xiInjured);
        for (size_t k = 0; k < squad.size(); ++k)
            db_players[static_cast<size_t>(squad[k])].mb_injured = k >= kXiSlots + c.benchFit ? 1 : 0;
        for (int k = 0; k < c.xiInjured; ++k)
            db_players[static_cast<size_t>(squad[static_cast<size_t>(k + 2)])].mb_injured = 1;
        ASSERT_EQ(static_cast<int>(kXiSlots + c.benchFit) - c.xiInjured, club->countAvailablePlayers());
        const int32_t roles[4] = {0, s1, s9, s9};  // one bowler twice
        checkSheet(2, roles);
        EXPECT_EQ(c.picked ? 1 : 0, g_dayFixtureCursor);
        const bool told = !shell.m_requests.empty() && shell.m_requests.front().kind == ShellRequest::Popup;
        EXPECT_EQ(!c.picked, told);
    }
    for (int32_t p : squad)
        db_players[static_cast<size_t>(p)].mb_injured = 0;
    installShellSeam(nullptr);

    // Off the club screen the sheet is opened again on this club's team
    // selection tab.
    g_dayFixtureCursor = 0;
    game.mi_nextStep = kStepCheckSheet;
    shell.setScreen(kScreenNews);
    installShellSeam(&shell);
    g_selectedTeam = -1;
    g_teamScreenTab = 0;
    simulateDay();
    installShellSeam(nullptr);
    EXPECT_EQ(kScreenClub, shell.currentScreen());
    EXPECT_EQ(club->mi_id, g_selectedTeam);
    EXPECT_EQ(kClubTabTeamSheet, g_teamScreenTab);
    g_teamScreenTab = 0;
    g_selectedTeam = -1;
}

// The confirmed sheet of a national side: eleven fit players of the table
// and the four roles filled (two different opening bowlers). An illegal one
// is told without naming the fault, or picked again while the days run on
// their own.
// The day's team sheets are queued for the user's side wherever it plays,
// at home or away, and for no fixture between two other sides or already
// under way; the walk then opens the sheet of the first queued fixture.
TEST_F(DaySimulationTest, TheDaysSheetsAreQueuedForTheUsersSideHomeOrAway)
{
    constexpr int32_t kMatchMade = 1, kQueuedForSheets = 4;   // fixture states of the day
    ASSERT_TRUE(buildTournamentCareer(0));
    std::vector<int32_t> seniors;
    for (const CTeam& t : db_teams)
        if (t.mi_kind == TEAM_KIND_SENIOR)
            seniors.push_back(t.mi_id);
    ASSERT_GE(seniors.size(), 3u);
    const int32_t user = seniors[0], other = seniors[1], third = seniors[2];
    db_coaches[0].mi_club = user;
    for (auto& kind : db_coaches[0].mi_dutySettings)
        for (auto& level : kind)
            std::fill(std::begin(level), std::end(level), DUTY_SELF);
    ASSERT_FALSE(db_competitions.empty());
    const struct {
        int32_t home, away, state;
    } fixtures[] = {{other, third, 0}, {other, user, 0}, {user, third, kMatchMade}, {third, user, 0},
                    {user, other, 0}};
    g_todaysFixtures.clear();
    for (const auto& f : fixtures) {
        CFixture fixture;
        fixture.mi_number = 900 + static_cast<int32_t>(g_todaysFixtures.size());
        fixture.mi_homeTeam = f.home;
        fixture.mi_awayTeam = f.away;
        fixture.mi_compo = db_competitions.front().mi_id;
        fixture.mi_state = f.state;
        g_todaysFixtures.push_back(fixture);
    }
    RecordingShell shell;
    installShellSeam(&shell);
    g_selectedTeam = -1;
    game.mi_nextStep = kStepBuildQueue;
    simulateDay();
    const std::vector<std::pair<int32_t, int32_t>> queue = {{1, user}, {3, user}, {4, user}};
    EXPECT_EQ(queue, g_dayFixtureQueue);
    EXPECT_EQ(kQueuedForSheets, g_todaysFixtures[0].mi_state);
    EXPECT_EQ(kMatchMade, g_todaysFixtures[2].mi_state);
    EXPECT_EQ(0, g_dayFixtureCursor);
    EXPECT_EQ(kStepCheckSheet, game.mi_nextStep);
    EXPECT_EQ(user, game.mi_userTeam);
    EXPECT_EQ(user, g_selectedTeam);
}

TEST_F(DaySimulationTest, ConfirmedNationalSheetIsCheckedWithItsMessage)
{
    const int32_t side = 1;
    ASSERT_TRUE(buildTournamentCareer(side));
    CCountry& country = db_countries[static_cast<size_t>(getCountryIndex(side))];
    ASSERT_EQ(side, country.mi_id);
    std::vector<int32_t> eleven;
    for (size_t p = 1; eleven.size() < kXiSlots; ++p)
        eleven.push_back(static_cast<int32_t>(p));
    const int32_t none = static_cast<int32_t>(db_players.size());
    struct Case {
        const char* what;
        int slot;        // a slot of the eleven changed, -1 none
        int32_t player;  // put there
        int injured;     // slot of the eleven injured, -1 none
        int32_t roles[4];
        bool autoSim;
        bool legal;
    };
    const int32_t a = eleven[1], b = eleven[9], c = eleven[10];
    const Case cases[] = {
        {"a full sheet", -1, 0, -1, {eleven[0], a, b, c}, false, true},
        {"player 0 as keeper", -1, 0, -1, {0, a, b, c}, false, true},
        {"player 0 as captain", -1, 0, -1, {eleven[0], 0, b, c}, false, true},
        {"player 0 opening the bowling", -1, 0, -1, {eleven[0], a, 0, c}, false, true},
        {"player 0 sharing the new ball", -1, 0, -1, {eleven[0], a, b, 0}, false, true},
        {"an empty slot", 4, -1, -1, {eleven[0], a, b, c}, false, false},
        {"a slot past the table", 4, none, -1, {eleven[0], a, b, c}, false, false},
        {"the last player of the table", 4, none - 1, -1, {eleven[0], a, b, c}, false, true},
        {"an injured player", -1, 0, 6, {eleven[0], a, b, c}, false, false},
        {"no keeper", -1, 0, -1, {-1, a, b, c}, false, false},
        {"no captain", -1, 0, -1, {eleven[0], -1, b, c}, false, false},
        {"no first bowler", -1, 0, -1, {eleven[0], a, -1, c}, false, false},
        {"no second bowler", -1, 0, -1, {eleven[0], a, b, -1}, false, false},
        {"one bowler twice", -1, 0, -1, {eleven[0], a, b, b}, false, false},
        {"an injured player, the days running on", -1, 0, 6, {eleven[0], a, b, c}, true, true},
    };
    RecordingShell shell;
    installShellSeam(&shell);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (CPlayer& p : db_players)
            p.mb_injured = 0;
        // A format of no sheet stands for the twenty-over one.
        for (int32_t current : {0, 1, 2, 3, -1}) {
            SCOPED_TRACE(testing::Message() << "format " << current);
            const int32_t format = current >= 0 && current < kFormats ? current : 2;
            country.mi_xiFormat = current;
            std::copy(eleven.begin(), eleven.end(), country.mi_xi[format]);
            if (k.slot >= 0)
                country.mi_xi[format][k.slot] = k.player;
            if (k.injured >= 0)
                db_players[static_cast<size_t>(eleven[static_cast<size_t>(k.injured)])].mb_injured = 1;
            std::copy(k.roles, k.roles + 4, country.mi_roleSlots[format]);
            g_dayFixtureQueue.assign(1, {0, side});
            g_dayFixtureCursor = 0;
            game.mi_nextStep = kStepCheckSheet;
            game.mb_autoSimulating = k.autoSim ? 1 : 0;
            shell.setScreen(kScreenCountry);
            shell.m_requests.clear();
            simulateDay();
            game.mb_autoSimulating = 0;
            EXPECT_EQ(k.legal ? 1 : 0, g_dayFixtureCursor);
            EXPECT_EQ(k.legal ? kStepWalkQueue : kStepCheckSheet, game.mi_nextStep);
            const bool told = !shell.m_requests.empty() && shell.m_requests.front().kind == ShellRequest::Popup;
            EXPECT_EQ(!k.legal, told);
            if (told) {
                EXPECT_EQ(201, shell.m_requests.front().value);
                EXPECT_EQ("Illegal team selection. Please select 11 fit players, then assign a captain, wicket keeper "
                          "and two opening bowlers",
                          shell.m_requests.front().text);
            }
            if (k.autoSim) {
                // The pick takes no injured player.
                for (int s = 0; s < kXiSlots; ++s) {
                    const int32_t p = country.mi_xi[format][s];
                    if (p >= 0) {
                        EXPECT_EQ(0, db_players[static_cast<size_t>(p)].mb_injured) << "slot " << s;
                    }
                }
            }
        }
    }
    for (CPlayer& p : db_players)
        p.mb_injured = 0;
    installShellSeam(nullptr);
}

TEST_F(DaySimulationTest, AutoSimulationSkipsTheDayScreensAndTakesTwoCallsForAMatchDay)
{
    const int32_t savedMode = g_autoSimMode, savedSeason = g_autoSimSeason;
    ASSERT_TRUE(buildTournamentCareer(0));
    RecordingShell shell;
    installShellSeam(&shell);
    startAutoSimulation();
    EXPECT_EQ(2, g_autoSimMode);
    EXPECT_EQ(375, g_autoSimSeason);
    int calls = 0;
    int matchDays = 0;
    int32_t lastDay = game.mo_date.mi_day;
    int callsToday = 0;
    for (; calls < 500 && game.mo_date.mi_day < 27; ++calls) {
        if (!game.mb_autoSimulating) {
            // A message awaiting an answer stopped it: answer and go on.
            answerTheCoachsQuestions();
            startAutoSimulation();
        }
        const size_t before = db_archivedMatches.size();
        simulateDay();
        ++callsToday;
        if (game.mo_date.mi_day != lastDay) {
            if (db_archivedMatches.size() > before) {
                ++matchDays;
                EXPECT_EQ(2, callsToday) << "day " << lastDay;
            }
            lastDay = game.mo_date.mi_day;
            callsToday = 0;
        }
    }
    EXPECT_EQ(27, game.mo_date.mi_day);
    EXPECT_GT(matchDays, 10);
    for (const ShellRequest& r : shell.m_requests) {
        EXPECT_NE(kScreenTodaysFixtures, r.value);
        EXPECT_NE(kScreenTodaysScoreboard, r.value);
    }
    installShellSeam(nullptr);
    g_autoSimMode = savedMode;
    g_autoSimSeason = savedSeason;
}

// A day does not begin while a message waits for its answer; the news
// screen then opens on the newest such message.
TEST_F(DaySimulationTest, TheDayWaitsOnTheNewestMessageStillToAnswer)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    RecordingShell shell;
    installShellSeam(&shell);
    std::vector<CCoachMessage>& inbox = db_coaches[0].mc_messages;
    const std::vector<CCoachMessage> savedInbox = inbox;
    inbox.assign(5, CCoachMessage());
    // to answer, answered, to answer, to answer, no answer needed
    const bool needs[5] = {true, true, true, true, false};
    const bool answered[5] = {false, true, false, false, false};
    for (size_t k = 0; k < inbox.size(); ++k) {
        inbox[k].mb_needsAnswer = needs[k];
        inbox[k].mb_answered = answered[k];
        inbox[k].mi_kind = 9000 + static_cast<int32_t>(k);
    }
    game.mi_nextStep = kStepNewDay;
    game.mb_autoSimulating = 0;
    const CDate before = game.mo_date;
    simulateDay();
    EXPECT_EQ(3, game.mi_pendingMessage);
    EXPECT_EQ(kStepNewDay, game.mi_nextStep);
    EXPECT_EQ(before.mi_day, game.mo_date.mi_day);
    // Answered, the newest leaves the one before it waiting.
    inbox[3].mb_answered = 1;
    simulateDay();
    EXPECT_EQ(2, game.mi_pendingMessage);
    EXPECT_EQ(before.mi_day, game.mo_date.mi_day);
    inbox = savedInbox;
    installShellSeam(nullptr);
}

// Auto-simulation stops at the start of a day the user's side plays,
// whether at home or away, and the day waits for his sheet.
TEST_F(DaySimulationTest, AutoSimulationStopsOnEachDayTheUsersSidePlays)
{
    const int32_t savedMode = g_autoSimMode, savedSeason = g_autoSimSeason;
    const int32_t side = 1;
    ASSERT_TRUE(buildTournamentCareer(side));
    RecordingShell shell;
    installShellSeam(&shell);
    startAutoSimulation();
    bool seen[2] = {false, false};  // at home, away
    for (int calls = 0; calls < 500 && game.mo_date.mi_day < 27 && !(seen[0] && seen[1]); ++calls) {
        if (!game.mb_autoSimulating) {
            answerTheCoachsQuestions();
            startAutoSimulation();
        }
        const bool dayStarts = game.mi_nextStep == kStepNewDay;
        simulateDay();
        if (!dayStarts || game.mi_pendingMessage != -1)
            continue;
        for (const CFixture& f : g_todaysFixtures) {
            const int where = f.mi_homeTeam == side ? 0 : f.mi_awayTeam == side ? 1 : -1;
            if (where < 0)
                continue;
            SCOPED_TRACE(testing::Message() << "day " << game.mo_date.mi_day << (where == 0 ? ", at home" : ", away"));
            EXPECT_EQ(0, game.mb_autoSimulating);
            seen[where] = true;
        }
    }
    EXPECT_TRUE(seen[0]);
    EXPECT_TRUE(seen[1]);
    game.mb_autoSimulating = 0;
    g_autoSimMode = savedMode;
    g_autoSimSeason = savedSeason;
    installShellSeam(nullptr);
}

// Auto-simulation ends with the day before each day the user's side plays,
// at home or away: the end of that day opens the news screen and leaves the
// match day to begin with the next call, as a day ended by "Continue" does.
// A day that ends before a day the side does not play keeps the run going
// and opens no screen.
TEST_F(DaySimulationTest, AutoSimulationEndsWithTheDayBeforeEachMatchDayOfTheUsersSide)
{
    const int32_t savedMode = g_autoSimMode, savedSeason = g_autoSimSeason;
    const int32_t side = 1;
    ASSERT_TRUE(buildTournamentCareer(side));
    RecordingShell shell;
    installShellSeam(&shell);
    bool seen[2] = {false, false}; // the next day at home, away
    int goingOn = 0;
    for (int calls = 0; calls < 600 && game.mo_date.mi_day < 26; ++calls) {
        if (!game.mb_autoSimulating) {
            answerTheCoachsQuestions();
            // The side's match day is played as the user plays it.
            if (todaysFixtureOf(side) != -1) {
                runOctoberCareer(2000, 1);
                installShellSeam(&shell);
            }
            startAutoSimulation();
            continue;
        }
        const int32_t day = game.mo_date.mi_day;
        shell.m_requests.clear();
        simulateDay();
        if (game.mo_date.mi_day == day)
            continue;
        const int32_t fixture = todaysFixtureOf(side);
        SCOPED_TRACE(testing::Message() << "the end of day " << day);
        EXPECT_EQ(kStepNewDay, game.mi_nextStep);
        EXPECT_TRUE(g_todaysFixtures.empty());
        if (fixture == -1) {
            EXPECT_EQ(1, game.mb_autoSimulating);
            EXPECT_TRUE(shell.m_requests.empty() || shell.m_requests.back().kind != ShellRequest::Screen);
            ++goingOn;
            continue;
        }
        EXPECT_EQ(0, game.mb_autoSimulating);
        ASSERT_FALSE(shell.m_requests.empty());
        EXPECT_EQ(ShellRequest::Screen, shell.m_requests.back().kind);
        EXPECT_EQ(kScreenNews, shell.m_requests.back().value);
        // Nothing of the match day has begun.
        EXPECT_EQ(kFixtureScheduled, db_fixtures[static_cast<size_t>(fixture)].mi_state);
        seen[db_fixtures[static_cast<size_t>(fixture)].mi_homeTeam == side ? 0 : 1] = true;
    }
    EXPECT_TRUE(seen[0]);
    EXPECT_TRUE(seen[1]);
    EXPECT_GT(goingOn, 5);
    game.mb_autoSimulating = 0;
    g_autoSimMode = savedMode;
    g_autoSimSeason = savedSeason;
    installShellSeam(nullptr);
}

// A new day resumes the matches stopped for the night, and only those: a
// finished match stays finished, one between innings waits as it was.
TEST_F(DaySimulationTest, ANewDayResumesTheMatchesStoppedForTheNightOnly)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    RecordingShell shell;
    installShellSeam(&shell);
    for (int calls = 0; calls < 40 && g_todaysFixtures.size() < 2; ++calls)
        simulateDay();
    ASSERT_GE(g_todaysFixtures.size(), 2u);
    for (CMatch* old : db_matches)
        delete old;
    db_matches.clear();
    const int32_t states[3] = {kStateCloseOfPlay, kStateMatchOver, kStateInningsBreak};
    for (int k = 0; k < 3; ++k) {
        startMatchFromFixture(game, g_todaysFixtures[static_cast<size_t>(k % 2)].mi_number);
        db_matches.back()->mi_state = db_matches.back()->mi_playState = states[k];
    }
    ASSERT_EQ(3u, db_matches.size());
    // The day stops after its morning for a message to read.
    game.mi_nextStep = kStepNewDay;
    game.mb_autoSimulating = 0;
    g_stopForMessage = 1;
    simulateDay();
    g_stopForMessage = 0;
    installShellSeam(nullptr);
    ASSERT_EQ(3u, db_matches.size());
    EXPECT_EQ(kStatePlay, db_matches[0]->mi_state);
    EXPECT_EQ(kStatePlay, db_matches[0]->mi_playState);
    EXPECT_EQ(kStateMatchOver, db_matches[1]->mi_state);
    EXPECT_EQ(kStateInningsBreak, db_matches[2]->mi_state);
}

TEST_F(DaySimulationTest, MatchStartFromFixtureByKindOfCompetition)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    // Two senior clubs with squads, and a league below 490.
    std::vector<int32_t> clubs;
    for (const CTeam& t : db_teams) {
        int n = 0;
        for (int32_t p : t.mi_squad)
            n += p >= 0;
        if (t.mi_kind == TEAM_KIND_SENIOR && n >= 11 && t.mi_homeGround > 0)
            clubs.push_back(t.mi_id);
        if (clubs.size() == 2)
            break;
    }
    ASSERT_EQ(2u, clubs.size());
    int32_t league = -1;
    for (const CCompetition& c : db_competitions)
        if (c.mi_id < 490) {
            league = c.mi_id;
            break;
        }
    ASSERT_NE(-1, league);
    struct Case {
        int32_t compo, home, away, round;
        int32_t ground;      // expected ground
        uint8_t winner;      // winner required
        int32_t matchClass;
    };
    const int32_t clubGround = getTeam(getTeamIndex(clubs[0])).mi_homeGround;
    const Case cases[] = {
        {509, 1, 2, 0, 183, 1, 1},
        {499, clubs[0], clubs[1], 0, clubGround, 0, 0},
        {league, clubs[0], clubs[1], -84, clubGround, 1, 0},
        {494, clubs[0], clubs[1], 0, clubGround, 0, 0},  // youth multi-day
        {498, clubs[0], clubs[1], 0, clubGround, 0, 0},  // youth one-day
        {509, clubs[0], clubs[1], 0, clubGround, 1, 1},  // twenty-over of clubs
        {503, clubs[0], 1, 0, clubGround, 0, 2},         // one-day tour match
    };
    // The last XI of the home side by format group: 0 for match types 1, 3
    // and 5, 2 for 7, 8 and 9, 1 for the rest.
    auto lastXis = [](int32_t side) -> int32_t(*)[kXiSlots] {
        if (side >= 1000)
            return db_teams[static_cast<size_t>(getTeamIndex(side))].mi_fieldedXi;
        return db_countries[static_cast<size_t>(getCountryIndex(side))].mi_matchSheet;
    };
    std::set<int32_t> types;
    db_fixtures.clear();
    int32_t number = 1;
    for (const Case& c : cases) {
        CFixture f;
        f.mi_number = number++;
        f.mi_compo = c.compo;
        f.mi_homeTeam = c.home;
        f.mi_awayTeam = c.away;
        f.mi_round = c.round;
        f.mo_date = game.mo_date;
        db_fixtures.push_back(f);
    }
    std::set<int32_t> ids;
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        for (int g = 0; g < kFormats; ++g)
            std::fill(lastXis(c.home)[g], lastXis(c.home)[g] + kXiSlots, -1);
        startMatchFromFixture(game, static_cast<int32_t>(k) + 1);
        ASSERT_EQ(k + 1, db_matches.size());
        const CMatch& m = *db_matches.back();
        EXPECT_EQ(c.ground, m.mi_ground) << "case " << k;
        EXPECT_EQ(c.winner, m.mb_resultRequired) << "case " << k;
        EXPECT_EQ(c.matchClass, m.mi_sidesKind) << "case " << k;
        EXPECT_EQ(m.mi_id, db_fixtures[k].mi_matchId);
        EXPECT_EQ(static_cast<int32_t>(k), m.mi_fixture);
        ids.insert(m.mi_id);
        // Both sheets hold eleven players, and the side's last XI is the sheet.
        for (const CMatchSide* side : {&m.mc_side1, &m.mc_side2})
            for (const CMatchPlayer& p : side->mc_players)
                EXPECT_GE(p.mi_player, 0);
        const int t = m.mi_type;
        types.insert(t);
        const int group = t == 1 || t == 3 || t == 5 ? 0 : t == 7 || t == 8 || t == 9 ? 2 : 1;
        for (int g = 0; g < kFormats; ++g)
            for (int slot = 0; slot < kXiSlots; ++slot)
                EXPECT_EQ(g == group ? m.mc_side1.mc_players[slot].mi_player : -1, lastXis(c.home)[g][slot])
                    << "case " << k << " type " << t << " group " << g;
    }
    EXPECT_EQ(std::size(cases), ids.size());
    // A multi-day, a one-day and a twenty-over type at least.
    EXPECT_GE(types.size(), 4u);
}

// The user's eleven leaves out players the automatic choice would have
// picked: each of them loses a tenth of his batting form.
TEST_F(DaySimulationTest, PlayersTheUserPassesOverLoseATenthOfTheirForm)
{
    std::vector<int32_t> clubs;
    for (const CTeam& t : db_teams)
        if (clubs.size() < 2 && t.mi_kind == TEAM_KIND_SENIOR)
            clubs.push_back(t.mi_id);
    ASSERT_EQ(2u, clubs.size());
    if (db_coaches.empty())
        db_coaches.resize(1);  // the user's coach
    db_coaches[0].mi_club = clubs[0];
    db_coaches[0].mi_countryPost = -1;
    CTeam& home = db_teams[static_cast<size_t>(getTeamIndex(clubs[0]))];
    std::vector<int32_t> squad;
    for (int32_t p : home.mi_squad)
        if (p >= 0)
            squad.push_back(p);
    ASSERT_GE(squad.size(), 16u);
    // The user's eleven: the last eleven of the squad.
    for (int k = 0; k < kXiSlots; ++k)
        home.mi_xi[2][k] = squad[squad.size() - 1 - static_cast<size_t>(k)];
    for (int g = 0; g < kFormats; ++g)
        std::fill(home.mi_fieldedXi[g], home.mi_fieldedXi[g] + kXiSlots, -1);
    for (CPlayer& p : db_players)
        p.mf_battingForm = 50.0f;
    db_fixtures.clear();
    CFixture f;
    f.mi_number = 1;
    f.mi_compo = 499;
    f.mi_homeTeam = clubs[0];
    f.mi_awayTeam = clubs[1];
    f.mo_date = game.mo_date;
    db_fixtures.push_back(f);
    startMatchFromFixture(game, 1);
    ASSERT_EQ(1u, db_matches.size());
    const CMatch& m = *db_matches.back();
    std::set<int32_t> sheet;
    for (const CMatchPlayer& p : m.mc_side1.mc_players)
        sheet.insert(p.mi_player);
    int passedOver = 0;
    for (int g = 0; g < kFormats; ++g)
        for (int32_t p : home.mi_sheetXi[g])
            if (p >= 0 && sheet.count(p) == 0) {
                ++passedOver;
                EXPECT_FLOAT_EQ(45.0f, db_players[static_cast<size_t>(p)].mf_battingForm) << "player " << p;
            }
    EXPECT_GT(passedOver, 0);
}

// A fixture of the day marks its sides as playing today by the kind of its
// competition: clubs below 500, international sides for 500, 501 and from
// 505, the home club and the visiting side for the tour matches 502 to 504.
TEST_F(DaySimulationTest, MatchDayFlagsMarkTheSidesByTheCompetition)
{
    std::vector<int32_t> clubs;
    for (const CTeam& t : db_teams)
        if (clubs.size() < 2)
            clubs.push_back(t.mi_id);
    ASSERT_EQ(2u, clubs.size());
    ASSERT_TRUE(countryExists(1) && countryExists(2));
    auto clubFlag = [](int32_t id) { return getTeam(getTeamIndex(id)).mb_playingToday; };
    auto sideFlag = [](int32_t id) { return db_countries[static_cast<size_t>(getCountryIndex(id))].mb_playingToday; };
    enum Kind { kClubs, kSides, kClubAndSide };
    struct Case {
        int32_t compo;
        Kind kind;
    };
    const Case cases[] = {{499, kClubs},       {500, kSides},       {501, kSides},       {502, kClubAndSide},
                          {503, kClubAndSide}, {504, kClubAndSide}, {505, kSides},       {509, kSides}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "competition " << c.compo);
        for (CTeam& t : db_teams)
            t.mb_playingToday = 0;
        for (CCountry& side : db_countries)
            side.mb_playingToday = 0;
        CFixture f;
        f.mi_compo = c.compo;
        f.mi_homeTeam = c.kind == kSides ? 1 : clubs[0];
        f.mi_awayTeam = c.kind == kClubs ? clubs[1] : 2;
        setMatchDayFlags(f);
        EXPECT_EQ(clubFlag(clubs[0]), c.kind != kSides ? 1 : 0);
        EXPECT_EQ(clubFlag(clubs[1]), c.kind == kClubs ? 1 : 0);
        EXPECT_EQ(sideFlag(1), c.kind == kSides ? 1 : 0);
        EXPECT_EQ(sideFlag(2), c.kind != kClubs ? 1 : 0);
    }
}

// The coaches' post files an item for the next day; the new day gathers the
// items of that next date into the messages, so a club coach's resignation
// (filed for tomorrow) is in the inbox after the first new day, not the
// second.
TEST_F(DaySimulationTest, ANewDayGathersTheItemsFiledForTheNextDate)
{
    if (db_coaches.empty())
        db_coaches.emplace_back();
    for (int k = 0; k < 40; ++k)
        game.mo_date.advanceDay();
    CStaff* leaving = nullptr;
    for (CStaff& s : db_staff)
        if (!leaving && s.mi_club >= 1000 && s.mb_careerCoach == 0)
            leaving = &s;
    ASSERT_NE(nullptr, leaving);
    const int32_t staffId = leaving->mi_id;
    leaving->resignClubJob();
    ASSERT_EQ(0, leaving->mi_club);

    CDate tomorrow = game.mo_date;
    tomorrow.advanceDay();
    auto resignation = [staffId](const auto& item) {
        return item.mi_kind == 6 && std::any_of(item.mv_entries.begin(), item.mv_entries.end(), [&](const CNewsEntry& e) {
                   return e.mi_kind == NEWS_ENTRY_STAFF && e.mi_value == staffId;
               });
    };
    const CCoach& coach = db_coaches[0];
    const auto filed = std::find_if(coach.mc_news.begin(), coach.mc_news.end(), resignation);
    ASSERT_NE(coach.mc_news.end(), filed) << "the post filed no resignation with the coach";
    EXPECT_EQ((std::vector<int32_t>{tomorrow.mi_day, tomorrow.mi_month, tomorrow.mi_year}),
              (std::vector<int32_t>{filed->mi_day, filed->mi_month, filed->mi_year}));
    EXPECT_TRUE(std::none_of(coach.mc_messages.begin(), coach.mc_messages.end(), resignation));

    game.newDay();
    EXPECT_EQ(1, std::count_if(coach.mc_messages.begin(), coach.mc_messages.end(), resignation));
    EXPECT_TRUE(std::none_of(coach.mc_news.begin(), coach.mc_news.end(), resignation));
}

// Each morning every international side takes the format and squad type of
// its own next fixture, home or away, whatever the other sides play sooner.
TEST_F(DaySimulationTest, ANewDayGivesEachSideTheFormatOfItsOwnNextFixture)
{
    for (int k = 0; k < 40; ++k)
        game.mo_date.advanceDay();
    auto fixture = [this](int32_t compo, int32_t home, int32_t away, int daysOn) {
        CFixture f;
        f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
        f.mi_compo = compo;
        f.mi_homeTeam = home;
        f.mi_awayTeam = away;
        f.mo_date = game.mo_date;
        for (int k = 0; k < daysOn; ++k)
            f.mo_date.advanceDay();
        db_fixtures.push_back(f);
    };
    db_fixtures.clear();
    fixture(503, 2, 3, 1);
    fixture(509, 1, 4, 3);
    fixture(502, 5, 1, 5);
    game.newDay();
    struct Expected {
        int32_t side, format, squadType;
    };
    for (const Expected& e : {Expected{1, 2, 6}, Expected{2, 1, 1}, Expected{3, 1, 1}, Expected{4, 2, 6},
                              Expected{5, 0, 2}}) {
        const CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(e.side))];
        EXPECT_EQ(side.mi_xiFormat, e.format) << "side " << e.side;
        EXPECT_EQ(side.mi_squadType, e.squadType) << "side " << e.side;
    }
}

// The format and squad type a side's next fixture gives it each morning, by
// every kind of competition: the same squad kinds the day's team sheets
// give (the tournaments their own one-day kinds, a Test series the tour
// host's home squad, the home side's when the tour is unknown); an id that
// names no series, or a series of no known type, leaves both as they were.
TEST_F(DaySimulationTest, ANewDaySetsTheFormatOfASideByEveryKindOfNextFixture)
{
    // Side 1's next fixture, against side 2, by its competition; 7 / 7
    // stands for "left as it was".
    for (int k = 0; k < 40; ++k)
        game.mo_date.advanceDay();
    for (int32_t id : {530, 531, 532, 533}) {
        CCompetition c;
        c.mi_id = id;
        c.mi_format = id == 530 ? 1 : id == 531 ? 2 : id == 532 ? 8 : 5;
        db_competitions.push_back(c);
    }
    for (int32_t type : {0, 1, 2, 3, 4}) {
        CSeries series;
        series.mi_id = 250000 + type;
        series.mi_format = type;
        db_series.push_back(series);
    }
    for (int32_t id : {300000, 300001}) { // the last series id and one beyond
        CSeries series;
        series.mi_id = id;
        series.mi_format = 1;
        db_series.push_back(series);
    }
    ASSERT_GE(db_tours.size(), 2u);
    for (CTour& t : db_tours)
        t.mi_state = 0;
    db_tours[0].mi_id = 0;
    db_tours[0].mi_host = 1;
    db_tours[1].mi_id = 1;
    db_tours[1].mi_host = 3;
    const int32_t beyond = static_cast<int32_t>(db_tours.size());
    struct Case {
        int32_t compo, tour, format, squadType;
    };
    const Case cases[] = {
        {494, -1, 0, 2},    {495, -1, 0, 2},    {496, -1, 0, 2},    {497, -1, 0, 2},    {502, -1, 0, 2},
        {504, -1, 0, 2},    {498, -1, 1, 1},    {503, -1, 1, 1},    {499, -1, 2, 6},    {509, -1, 2, 6},
        {530, -1, 0, 2},    {531, -1, 1, 1},    {532, -1, 2, 6},    {533, -1, 0, 2},    {250000, 0, 0, 0},
        {250000, 1, 0, 2},  {250000, -1, 0, 2}, {250000, beyond, 0, 2}, {250001, -1, 1, 1}, {250003, -1, 1, 1},
        {250002, -1, 2, 6}, {250004, -1, 7, 7}, {500, -1, 7, 7},    {501, -1, 7, 7},    {493, -1, 7, 7},
        {300000, -1, 1, 1}, {300001, -1, 1, 1}, {505, -1, 1, 3},    {506, -1, 1, 4},    {507, -1, 1, 5},
        {508, -1, 2, 6},
    };
    CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(1))];
    ASSERT_EQ(1, side.mi_id);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "competition " << c.compo << " tour " << c.tour);
        db_fixtures.clear();
        CFixture f;
        f.mi_number = 1;
        f.mi_compo = c.compo;
        f.mi_homeTeam = 2;
        f.mi_awayTeam = 1;
        f.mi_tourId = c.tour;
        f.mo_date = game.mo_date;
        f.mo_date.advanceDay();
        db_fixtures.push_back(f);
        side.mi_xiFormat = 7;
        side.mi_squadType = 7;
        game.newDay();
        EXPECT_EQ(c.format, side.mi_xiFormat);
        EXPECT_EQ(c.squadType, side.mi_squadType);
    }

    // Which fixture is next: one of a day gone by is passed over, today's
    // counts, the smallest day within the half wins and of equal days the
    // first in the table.
    struct Dated {
        int32_t compo, daysOn;
    };
    auto next = [&](std::initializer_list<Dated> fixtures) {
        db_fixtures.clear();
        for (const Dated& d : fixtures) {
            CFixture f;
            f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
            f.mi_compo = d.compo;
            f.mi_homeTeam = 1;
            f.mi_awayTeam = 2;
            f.mo_date = game.mo_date;
            if (d.daysOn < 0)
                f.mo_date.mi_day += d.daysOn; // an earlier day of the month
            for (int k = 0; k < d.daysOn; ++k)
                f.mo_date.advanceDay();
            if (d.daysOn < 0)
                f.mo_date.mi_seasonDay += d.daysOn;
            db_fixtures.push_back(f);
        }
        side.mi_xiFormat = 7;
        side.mi_squadType = 7;
        game.newDay();
        return side.mi_xiFormat;
    };
    ASSERT_GT(game.mo_date.mi_day, 2);
    EXPECT_EQ(1, next({{509, -1}, {503, 2}}));
    EXPECT_EQ(2, next({{509, 0}, {503, 2}}));
    EXPECT_EQ(1, next({{509, 3}, {503, 2}}));
    EXPECT_EQ(2, next({{509, 2}, {503, 2}}));
    // With no fixture ahead the side keeps the squad it last played with.
    EXPECT_EQ(7, next({}));
    EXPECT_EQ(7, side.mi_squadType);
}

TEST_F(DaySimulationTest, ANewDayFindsTheOppositionOfEveryPlaceholder)
{
    // A senior club of the club screen; two other clubs become its 'A' and
    // U19 sides.
    ASSERT_GE(db_teams.size(), 3u);
    CTeam& club = db_teams[0];
    club.mi_kind = TEAM_KIND_SENIOR;
    club.mi_parent = -1;
    for (size_t k : {size_t{1}, size_t{2}}) {
        db_teams[k].mi_kind = k == 1 ? TEAM_KIND_SECOND_XI : TEAM_KIND_U19;
        db_teams[k].mi_parent = club.mi_id;
    }
    const int32_t senior = club.mi_id;
    const int32_t aSide = findAffiliateTeam(senior, TEAM_KIND_SECOND_XI);
    const int32_t u19 = findAffiliateTeam(senior, TEAM_KIND_U19);
    ASSERT_EQ(db_teams[1].mi_id, aSide);
    ASSERT_EQ(db_teams[2].mi_id, u19);
    ASSERT_GE(db_teams.size(), 4u);
    db_teams[3].mi_kind = 3;
    const int32_t other = db_teams[3].mi_id;
    ASSERT_NE(-1, senior);
    const int32_t savedSelected = g_selectedTeam;
    g_selectedTeam = senior;
    // Own opposition comes from the club on show (g_selectedTeam), by the
    // kind of the fixture's home side.
    struct Case {
        int32_t selected, home, away, state;
        std::set<int32_t> candidates; // empty: cancelled, or left as it was
    };
    const Case cases[] = {
        {senior, senior, -5000, 0, {aSide, u19}},
        {senior, aSide, -5000, 0, {u19}},  // the senior club has no parent
        {senior, u19, -5000, 0, {aSide}},
        {aSide, aSide, -5000, 0, {senior}}, // the 'A' side has no U19 side of its own
        {aSide, u19, -5000, 0, {senior}},
        {aSide, senior, -5000, 0, {}},      // no candidate: cancelled
        {senior, other, -5000, 0, {}},      // a side of no known kind: cancelled
        {senior, senior, -5001, 0, {1315, 1316, 1317}}, // weak opposition
        {senior, senior, -5002, 0, {10}},               // similar
        {senior, senior, -5003, 0, {2}},                // best
        {senior, senior, -5004, 0, {}},                 // no such placeholder: left alone
        {senior, senior, -4999, 0, {}},
        {senior, senior, -5001, kFixtureCancelled, {}}, // a cancelled fixture is passed over
    };
    std::vector<std::set<int32_t>> seen(std::size(cases));
    for (unsigned seed = 1; seed <= 40; ++seed) {
        for (size_t k = 0; k < std::size(cases); ++k) {
            const Case& c = cases[k];
            SCOPED_TRACE(testing::Message() << "case " << k);
            db_fixtures.clear();
            CFixture fixture;
            fixture.mi_number = 1;
            fixture.mi_compo = 494;
            fixture.mi_homeTeam = c.home;
            fixture.mi_awayTeam = c.away;
            fixture.mi_state = c.state;
            fixture.mo_date = game.mo_date;
            for (int d = 0; d < 20; ++d)
                fixture.mo_date.advanceDay();
            db_fixtures.push_back(fixture);
            g_selectedTeam = c.selected;
            seedRandom(seed);
            game.newDay();
            const CFixture& f = db_fixtures[0];
            if (!c.candidates.empty()) {
                EXPECT_EQ(c.state, f.mi_state);
                EXPECT_TRUE(c.candidates.count(f.mi_awayTeam)) << f.mi_awayTeam;
                seen[k].insert(f.mi_awayTeam);
            } else if (c.away == -5000) {
                EXPECT_EQ(kFixtureCancelled, f.mi_state);
            } else {
                EXPECT_EQ(c.away, f.mi_awayTeam);
                EXPECT_EQ(c.state, f.mi_state);
            }
        }
    }
    for (size_t k = 0; k < std::size(cases); ++k)
        if (!cases[k].candidates.empty()) {
            EXPECT_EQ(cases[k].candidates, seen[k]) << "case " << k;
        }

    // The user's coach runs the senior club and arranges its friendlies
    // himself: he hears of the opponent found (12002) or of the friendly
    // called off (12000); the friendly of a club he does not run is silent.
    if (db_coaches.empty())
        db_coaches.emplace_back();
    db_coaches[0].mi_club = senior;
    ASSERT_TRUE(isTeamControlledByAnyCoach(senior));
    ASSERT_EQ(0, db_coaches[0].getDutySetting(5, senior));
    struct News {
        int32_t selected, home, away, kind;
        bool delegated = false; // the coach left the friendlies to his assistant
    };
    const CCoach savedCoach = db_coaches[0];
    for (const News& n : {News{senior, senior, -5002, 12002}, News{aSide, senior, -5000, 12000},
                          News{senior, other, -5003, 0}, News{senior, senior, -5002, 0, true},
                          News{aSide, senior, -5000, 0, true}}) {
        if (n.delegated)
            db_coaches[0].delegateDuty(5, senior);
        ASSERT_EQ(n.delegated, db_coaches[0].getDutySetting(5, senior) != 0);
        db_fixtures.clear();
        CFixture fixture;
        fixture.mi_number = 1;
        fixture.mi_compo = 494;
        fixture.mi_homeTeam = n.home;
        fixture.mi_awayTeam = n.away;
        fixture.mo_date = game.mo_date;
        db_fixtures.push_back(fixture);
        g_selectedTeam = n.selected;
        // The inbox keeps its own order (by date within the waiting and the
        // other messages), so the new messages are told by counting kinds.
        const auto counts = [] {
            std::pair<int, int> c{0, 0};
            for (const CCoachMessage& m : db_coaches[0].mc_messages) {
                c.first += m.mi_kind == 12000;
                c.second += m.mi_kind == 12002;
            }
            return c;
        };
        const std::pair<int, int> before = counts();
        std::set<int32_t> held;
        for (const CCoachMessage& m : db_coaches[0].mc_messages)
            held.insert(m.mi_aux0);
        game.newDay();
        const std::pair<int, int> after = counts();
        EXPECT_EQ(n.kind == 12000 ? 1 : 0, after.first - before.first) << "away " << n.away;
        EXPECT_EQ(n.kind == 12002 ? 1 : 0, after.second - before.second) << "away " << n.away;
        // The news names the club and the opponent found (none for a
        // friendly called off) and the friendly's day.
        for (const CCoachMessage& m : db_coaches[0].mc_messages) {
            if (held.count(m.mi_aux0) || (m.mi_kind != 12000 && m.mi_kind != 12002))
                continue;
            EXPECT_EQ(n.home, m.mi_side1) << "away " << n.away;
            EXPECT_EQ(n.kind == 12002 ? db_fixtures[0].mi_awayTeam : 0, m.mi_side2) << "away " << n.away;
            EXPECT_EQ(db_fixtures[0].mo_date.mi_seasonDay, m.mi_player3) << "away " << n.away;
        }
    }
    db_coaches[0] = savedCoach;
    g_selectedTeam = savedSelected;
}

TEST_F(DaySimulationTest, FixtureDutyAndSquadKindByCompetition)
{
    struct Case {
        int32_t compo, duty, squadKind;
    };
    const Case cases[] = {{494, 0, 2},  {497, 0, 2},  {498, 1, 1},  {499, 2, 6},  {502, 0, 2},
                          {503, 1, 1},  {504, 0, 2},  {505, 1, 3},  {506, 1, 4},  {507, 1, 5},
                          {508, 2, 6},  {509, 2, 6},  {99999, 2, -1}};
    for (const Case& c : cases) {
        int32_t duty = -7;
        int32_t squadKind = -7;
        fixtureDutyAndSquadKind(c.compo, 1, 1, duty, squadKind);
        EXPECT_EQ(duty, c.duty) << c.compo;
        EXPECT_EQ(squadKind, c.squadKind) << c.compo;
    }

    // A series goes by its format; in a Test series the home side picks its
    // home Test squad and the visitors their touring one.
    const std::vector<CSeries> savedSeries = db_series;
    db_series.emplace_back();
    CSeries& series = db_series.back();
    series.mi_id = 299999;
    struct SeriesCase {
        int32_t format, duty, homeSquad, awaySquad;
    };
    for (const SeriesCase& c : {SeriesCase{0, 0, 0, 2}, SeriesCase{1, 1, 1, 1}, SeriesCase{2, 2, 6, 6},
                                SeriesCase{3, 2, 1, 1}, SeriesCase{4, 2, -1, -1}}) {
        series.mi_format = c.format;
        for (const bool home : {true, false}) {
            SCOPED_TRACE(testing::Message() << "series format " << c.format << (home ? " home" : " away"));
            int32_t duty = -7;
            int32_t squadKind = -7;
            fixtureDutyAndSquadKind(series.mi_id, 3, home ? 3 : 5, duty, squadKind);
            EXPECT_EQ(c.duty, duty);
            EXPECT_EQ(home ? c.homeSquad : c.awaySquad, squadKind);
        }
    }
    db_series = savedSeries;
}

// A competition's format code decides the duty and, for an international
// competition, the squad the coach picks: multi-day formats the Test squad,
// one-day formats the one-day squad, twenty-over formats the twenty-over
// squad, any other code the full duty with the one-day squad.
TEST_F(DaySimulationTest, FixtureDutyAndSquadKindByCompetitionFormat)
{
    struct Case {
        int32_t format, duty, squadKind;
    };
    const Case cases[] = {{0, 2, 1}, {1, 0, 2}, {2, 1, 1}, {3, 0, 2}, {4, 1, 1}, {5, 0, 2},
                          {6, 1, 1}, {7, 2, 6}, {8, 2, 6}, {9, 2, 6}, {10, 2, 1}};
    for (const Case& c : cases) {
        for (int32_t id : {480 - c.format, 540 + c.format}) {
            ASSERT_FALSE(competitionExists(id)) << id;
            CCompetition competition;
            competition.mi_id = id;
            competition.mi_format = c.format;
            db_competitions.push_back(competition);
        }
    }
    for (const Case& c : cases) {
        int32_t duty = -7;
        int32_t squadKind = -7;
        fixtureDutyAndSquadKind(540 + c.format, 1, 1, duty, squadKind);
        EXPECT_EQ(c.duty, duty) << "international, format " << c.format;
        EXPECT_EQ(c.squadKind, squadKind) << "international, format " << c.format;
        // A domestic competition has the same duty and no squad.
        duty = -7;
        squadKind = -7;
        fixtureDutyAndSquadKind(480 - c.format, 1, 1, duty, squadKind);
        EXPECT_EQ(c.duty, duty) << "domestic, format " << c.format;
        EXPECT_EQ(-1, squadKind) << "domestic, format " << c.format;
    }
}

// A message that must be read stops the day whatever step it has reached,
// not only the morning's.
TEST_F(DaySimulationTest, AMessageToReadStopsTheDayAtAnyStep)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    RecordingShell shell;
    installShellSeam(&shell);
    for (int calls = 0; calls < 60 && game.mi_nextStep != kStepScoreboard; ++calls)
        simulateDay();
    ASSERT_EQ(kStepScoreboard, game.mi_nextStep);
    shell.m_requests.clear();
    g_stopForMessage = 1;
    game.mb_autoSimulating = 1;
    simulateDay();
    installShellSeam(nullptr);
    EXPECT_EQ(0, g_stopForMessage);
    EXPECT_EQ(0, game.mb_autoSimulating);
    EXPECT_EQ(kStepScoreboard, game.mi_nextStep);
    ASSERT_EQ(1u, shell.m_requests.size());
    EXPECT_EQ(kScreenNews, shell.m_requests.front().value);
}

// A finished match keeps its scorecard in the archive but not the animation
// records of its balls.
TEST_F(DaySimulationTest, ArchivedMatchesDropTheirBallAnimation)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    RecordingShell shell;
    installShellSeam(&shell);
    ASSERT_NO_FATAL_FAILURE(startTheFirstMatchOfTheFirstFixtureDay());
    CMatch& m = *db_matches.front();
    const int32_t id = m.mi_id;
    m.mb_viewed = 1;  // watched, as the match screen marks it
    for (int calls = 0; calls < kMaxPlayCallsPerMatch && m.mi_state != kStateMatchOver; ++calls) {
        m.playToNextStop();
        if (m.mi_state == kStateCloseOfPlay)
            m.mi_state = kStatePlay;
    }
    ASSERT_EQ(kStateMatchOver, m.mi_state);
    EXPECT_FALSE(m.mvo_ballRecords.empty());
    game.mi_nextStep = kStepEndOfDay;
    simulateDay();
    installShellSeam(nullptr);
    ASSERT_EQ(1u, db_archivedMatches.size());
    const CMatch& archived = *db_archivedMatches.front();
    EXPECT_EQ(id, archived.mi_id);
    EXPECT_TRUE(archived.mvo_ballRecords.empty());
    EXPECT_GT(archived.mc_innings[0].mi_legalBalls, 0);
}

// The day's end asks for the monthly autosave, and hands it to the writer,
// when it takes the date to the 15th, and only while "Autosave each month"
// is ticked.
TEST_F(DaySimulationTest, TheAutosaveIsAskedForOnTheFifteenthOnlyWhenTicked)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    RecordingShell shell;
    installShellSeam(&shell);
    static int s_writes = 0;
    const AutosaveWriter savedWriter = g_autosaveWriter;
    g_autosaveWriter = [] {
        ++s_writes;
        return true;
    };
    struct Case {
        uint8_t ticked;
        int32_t day;
        bool asked;
    };
    // The day that ends, the 14th, brings the 15th.
    for (const Case& c : {Case{1, 14, true}, Case{0, 14, false}, Case{1, 13, false}, Case{1, 15, false}}) {
        SCOPED_TRACE(testing::Message() << "ticked " << int(c.ticked) << ", ending day " << c.day);
        s_writes = 0;
        g_autosaveRequested = 0;
        game.mb_autosave = c.ticked;
        game.mo_date.mi_day = c.day;
        game.mi_nextStep = kStepEndOfDay;
        simulateDay();
        EXPECT_EQ(kStepNewDay, game.mi_nextStep);
        EXPECT_EQ(c.day + 1, game.mo_date.mi_day);
        EXPECT_EQ(c.asked ? 1 : 0, g_autosaveRequested);
        EXPECT_EQ(c.asked ? 1 : 0, s_writes);
    }
    g_autosaveRequested = 0;
    g_autosaveWriter = savedWriter;
    installShellSeam(nullptr);
}

// The end of the day marks each ranking format that has no match going on
// into tomorrow, so that its rankings are recomputed only once no match of
// that format is in progress.
TEST_F(DaySimulationTest, TheRankingsWaitForAMatchOfTheirFormatStillInProgress)
{
    uint8_t savedFlags[3];
    std::copy(std::begin(g_playerRankings.mb_noMatchToday), std::end(g_playerRankings.mb_noMatchToday), savedFlags);
    ASSERT_TRUE(buildTournamentCareer(0));
    RecordingShell shell;
    installShellSeam(&shell);
    ASSERT_NO_FATAL_FAILURE(startTheFirstMatchOfTheFirstFixtureDay());
    CMatch& m = *db_matches.front();
    ASSERT_NE(kStateMatchOver, m.mi_state);
    // The match as the tournament made it, then as each ranked format; the
    // other match types count for no ranking.
    struct Case {
        int32_t type;
        uint8_t flags[3];
    };
    ASSERT_EQ(kMatchT20i, m.mi_type);
    const Case cases[] = {{kMatchT20i, {1, 1, 0}}, {kMatchTest, {0, 1, 1}}, {kMatchOdi, {1, 0, 1}},
                          {kMatchFirstClass, {1, 1, 1}}, {kMatchTwenty, {1, 1, 1}}};
    for (const Case& c : cases) {
        m.mi_type = c.type;
        std::fill(std::begin(g_playerRankings.mb_noMatchToday), std::end(g_playerRankings.mb_noMatchToday), 7);
        game.mi_nextStep = kStepEndOfDay;
        simulateDay();
        ASSERT_EQ(1u, db_matches.size());
        for (int format = 0; format < 3; ++format)
            EXPECT_EQ(c.flags[format], g_playerRankings.mb_noMatchToday[format])
                << "match type " << c.type << ", format " << format;
    }
    installShellSeam(nullptr);
    std::copy(std::begin(savedFlags), std::end(savedFlags), g_playerRankings.mb_noMatchToday);
}

// Going to the user's match: one that has begun (its first innings has had
// an over, or was closed at once) is played on to its next stop on the match
// screen; one that has not opens the pre-match screen a quarter of an hour
// before its start.
TEST_F(DaySimulationTest, TheUsersMatchOpensOnTheMatchScreenOnceItHasBegun)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    RecordingShell shell;
    installShellSeam(&shell);
    for (int calls = 0; calls < 40 && g_todaysFixtures.empty(); ++calls)
        simulateDay();
    ASSERT_FALSE(g_todaysFixtures.empty());
    const int32_t fixture = g_todaysFixtures.front().mi_number;
    struct Case {
        uint8_t started;
        int32_t legalBalls, closure;
        bool begun;
    };
    const Case cases[] = {{1, 5, 0, false}, {1, 6, 0, true}, {1, 7, 0, true}, {0, 6, 0, false}, {1, 0, 402, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "started " << int(c.started) << ", " << c.legalBalls << " balls, closure "
                                        << c.closure);
        for (CMatch* old : db_matches)
            delete old;
        db_matches.clear();
        startMatchFromFixture(game, fixture);
        ASSERT_EQ(1u, db_matches.size());
        CMatch& m = *db_matches.front();
        m.mb_userSide1 = 1;
        m.mc_innings[0].mb_started = c.started;
        m.mc_innings[0].mi_legalBalls = c.legalBalls;
        m.mc_innings[0].mi_closure = c.closure;
        const int32_t startMinutes = m.mc_clock.mi_hour * 60 + m.mc_clock.mi_minute;
        shell.m_requests.clear();
        game.mb_autoSimulating = 0;
        game.mi_nextStep = kStepGoToMatch;
        simulateDay();
        EXPECT_EQ(kStepUserMatch, game.mi_nextStep);
        ASSERT_FALSE(shell.m_requests.empty());
        EXPECT_EQ(c.begun ? kScreenMatch : kScreenPreMatch, shell.m_requests.back().value);
        const int32_t clock = game.mo_date.mi_hour * 60 + game.mo_date.mi_minute;
        if (c.begun)
            EXPECT_EQ(m.mc_clock.mi_hour * 60 + m.mc_clock.mi_minute, clock);
        else
            EXPECT_EQ(startMinutes - 15, clock);
    }
    // A start on the quarter hour: the pre-match screen opens on the hour.
    for (CMatch* old : db_matches)
        delete old;
    db_matches.clear();
    startMatchFromFixture(game, fixture);
    ASSERT_EQ(1u, db_matches.size());
    CMatch& m = *db_matches.front();
    m.mb_userSide1 = 1;
    m.mc_clock.mi_hour = 10;
    m.mc_clock.mi_minute = 15;
    game.mi_nextStep = kStepGoToMatch;
    simulateDay();
    EXPECT_EQ(10, game.mo_date.mi_hour);
    EXPECT_EQ(0, game.mo_date.mi_minute);
    // A match stopped for the day or over is not gone to.
    for (int32_t state : {kStateCloseOfPlay, kStateMatchOver}) {
        SCOPED_TRACE(testing::Message() << "state " << state);
        m.mi_state = state;
        shell.m_requests.clear();
        game.mi_nextStep = kStepGoToMatch;
        simulateDay();
        EXPECT_NE(kStepUserMatch, game.mi_nextStep);
        for (const ShellRequest& r : shell.m_requests) {
            EXPECT_NE(kScreenMatch, r.value);
            EXPECT_NE(kScreenPreMatch, r.value);
        }
    }
    installShellSeam(nullptr);
}

// The morning of a match day: the switch to today's fixtures is recorded in
// the back history, and the screen the day opens from them (the team sheet
// of the user's side) is not, so "<<<" from the sheet does not lead back to
// the fixtures of the day.

// Once the day's matches are made, each is listed once in the match lists,
// as a match: its fixture is no row of its own any more, neither a scheduled
// one nor one with a stored result.
TEST_F(DaySimulationTest, TodaysMatchesAreListedOnceAndTheirFixturesNotAgain)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_TRUE(runCareerUntil([] { return !db_matches.empty(); }));
    const CDate today = game.mo_date;
    for (int32_t kind : {kQueryAllMatches, kQueryComingMatches}) {
        SCOPED_TRACE(testing::Message() << "query " << kind);
        std::vector<CStatsRow> rows;
        queryMatches(rows, kind, CMatchQuery());
        for (const CMatch* m : db_matches)
            EXPECT_EQ(1, std::count_if(rows.begin(), rows.end(),
                                       [m](const CStatsRow& r) { return !r.mb_scheduled && r.mi_matchId == m->mi_id; }))
                << "match " << m->mi_id;
        for (const CStatsRow& r : rows) {
            if (!r.mb_scheduled || r.mi_fixture < 0)
                continue;
            const CFixture& f = db_fixtures[static_cast<size_t>(r.mi_fixture)];
            EXPECT_FALSE(f.mo_date.mi_day == today.mi_day && f.mo_date.mi_month == today.mi_month &&
                         f.mo_date.mi_year == today.mi_year)
                << "fixture " << f.mi_number;
            EXPECT_NE(kRowResultStored, r.mi_state) << "fixture " << f.mi_number;
        }
    }
    installShellSeam(nullptr);
}

// Half the international sides' stores with a kind no store holds, the
// other half with the twenty-over internationals' kind, all with their
// notices on (what a save's check refuses): the notices of the first half
// are logged and skipped, never numbered from that kind, and those of the
// second half reach the news.
TEST_F(DaySimulationTest, ARecordNoticeOfAStoreOfUnknownKindIsSkipped)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    for (size_t k = 0; k < db_countries.size(); ++k) {
        for (CRecordsBasin& store : db_countries[k].mo_records) {
            store.mi_kind = k % 2 == 0 ? INT32_MAX : 8;
            store.mi_noticesOff = 0;
        }
    }
    startLogCapture();
    runOctoberCareer(2000, 4);
    stopLogCapture();
    EXPECT_TRUE(logContains("skipped: no store holds kind 2147483647"));
    int told = 0;
    for (const CCoachMessage& message : db_coaches[0].mc_messages) {
        if (message.mi_kind < 3010 || message.mi_kind > 3024)
            continue;
        ++told;
        EXPECT_EQ(8, message.mi_class);
    }
    EXPECT_GT(told, 0);
}

// The user coaching the home side of the first match takes his assistant's
// advice (Auto Select, asked before the day of the match, with no ground
// known, so the pitch is drawn) as it stands: at the match start nobody of
// his is "picked against the selector", in the news or in the form moves,
// whatever the day's draws. Several draws, each from the advice afresh.
TEST_F(DaySimulationTest, AnXiTakenFromTheAssistantIsNotPickedAgainstTheSelector)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    RecordingShell shell;
    installShellSeam(&shell);
    for (int calls = 0; calls < 40 && g_todaysFixtures.empty(); ++calls)
        simulateDay();
    ASSERT_FALSE(g_todaysFixtures.empty());
    const CFixture fixture = g_todaysFixtures.front();
    const int32_t user = fixture.mi_homeTeam;
    ASSERT_TRUE(countryExists(user)) << "the first match is not an international";
    if (db_coaches.empty())
        db_coaches.resize(1);
    db_coaches[0].mi_club = -1;
    db_coaches[0].mi_countryPost = user;
    ASSERT_TRUE(isTeamControlledByCoach(user, 0));
    CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(user))];
    for (unsigned seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        seedRandom(seed);
        side.mi_xiFormat = 2;
        applyAssistantXi(side, 0);
        for (int k = 0; k < kXiSlots; ++k) {
            ASSERT_GE(side.mi_xi[2][k], 0);
            db_players[static_cast<size_t>(side.mi_xi[2][k])].mf_battingForm = 40.0f;
        }
        const size_t newsBefore = db_coaches[0].mc_news.size();
        const int32_t messagesBefore = g_messageCounter;
        startMatchFromFixture(game, fixture.mi_number);
        ASSERT_EQ(1u, db_matches.size());
        ASSERT_EQ(2, formatGroupOfMatchType(db_matches.front()->mi_type));
        for (size_t k = newsBefore; k < db_coaches[0].mc_news.size(); ++k)
            EXPECT_NE(9001, db_coaches[0].mc_news[k].mi_kind) << "player " << db_coaches[0].mc_news[k].mi_player1;
        for (const CCoachMessage& message : db_coaches[0].mc_messages)
            if (message.mi_aux0 > messagesBefore) {
                EXPECT_NE(9001, message.mi_kind) << "player " << message.mi_player1;
            }
        // Form moves: a player kept in the side moves only as "in" (x 1.05)
        // or not at all; "against the selector" would make it 46.
        for (int k = 0; k < kXiSlots; ++k) {
            const float f = db_players[static_cast<size_t>(side.mi_xi[2][k])].mf_battingForm;
            EXPECT_TRUE(f == 40.0f || f == 42.0f) << "slot " << k << ": form " << f;
        }
    }
}

// The form moves of a match start between two clubs, the user's side home
// and then away: new in the XI x 1.05, picked against the selector x 1.15 at
// home and x 1.1 away, passed over x 0.9, dropped x 0.98 and then x 0.95
// unless injured, each step cut to a whole number. Everyone starts at 40.
TEST_F(DaySimulationTest, FormMovesOfEveryKindOfSelectionChange)
{
    std::vector<int32_t> clubs;
    for (const CTeam& t : db_teams)
        if (clubs.size() < 2 && t.mi_kind == TEAM_KIND_SENIOR)
            clubs.push_back(t.mi_id);
    ASSERT_EQ(2u, clubs.size());
    // The home club holds the first club id there is.
    ASSERT_FALSE(teamExists(1000));
    db_teams[static_cast<size_t>(getTeamIndex(clubs[0]))].mi_id = 1000;
    clubs[0] = 1000;
    if (db_coaches.empty())
        db_coaches.resize(1);
    db_coaches[0].mi_countryPost = -1;
    for (int userSide = 0; userSide < 2; ++userSide) {
        SCOPED_TRACE(userSide == 0 ? "the user at home" : "the user away");
        const int32_t user = clubs[static_cast<size_t>(userSide)];
        db_coaches[0].mi_club = user;
        CTeam& team = db_teams[static_cast<size_t>(getTeamIndex(user))];
        std::vector<int32_t> squad;
        for (int32_t p : team.mi_squad)
            if (p >= 0)
                squad.push_back(p);
        ASSERT_GE(squad.size(), 16u);
        // The user's eleven is the last eleven of the squad; the last XI the
        // first eleven, so that some stay, some come in and some drop out.
        // He picked it by hand, with no advice asked of his assistant: the
        // club's selected XI holds nothing before the match.
        for (int g = 0; g < kFormats; ++g)
            for (int k = 0; k < kXiSlots; ++k) {
                team.mi_xi[g][k] = squad[squad.size() - 1 - static_cast<size_t>(k)];
                team.mi_fieldedXi[g][k] = squad[static_cast<size_t>(k)];
                team.mi_sheetXi[g][k] = -1;
            }
        for (CPlayer& p : db_players) {
            p.mf_battingForm = 40.0f;
            p.mb_injured = 0;
            p.mb_centralContract = 0;
        }
        // One of the last XI not in the user's eleven is injured.
        const int32_t injured = squad[0];
        db_players[static_cast<size_t>(injured)].mb_injured = 1;
        for (int32_t p : squad)
            db_players[static_cast<size_t>(p)].mi_nhTeam = user;
        const std::vector<int32_t> last(squad.begin(), squad.begin() + kXiSlots);
        // A player of the last XI counts as dropped while any one of his four
        // club fields names the club; player 1 of the squad has none that do.
        for (int k = 0; k < kXiSlots; ++k) {
            CPlayer& pl = db_players[static_cast<size_t>(squad[static_cast<size_t>(k)])];
            pl.mi_nhTeam = pl.mi_shTeam = pl.mi_islTeam = pl.mi_bblTeam = 0;
            if (k != 1)
                (k % 4 == 0 ? pl.mi_nhTeam : k % 4 == 1 ? pl.mi_shTeam : k % 4 == 2 ? pl.mi_islTeam : pl.mi_bblTeam) = user;
        }
        const int32_t unnamed = squad[1];

        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        db_fixtures.clear();
        CFixture f;
        f.mi_number = 1;
        f.mi_compo = 499;
        f.mi_homeTeam = clubs[0];
        f.mi_awayTeam = clubs[1];
        f.mo_date = game.mo_date;
        db_fixtures.push_back(f);
        const size_t newsBefore = db_coaches[0].mc_news.size();
        const int32_t messagesBefore = g_messageCounter;
        startMatchFromFixture(game, 1);
        ASSERT_EQ(1u, db_matches.size());
        const CMatch& m = *db_matches.back();
        const CMatchSide& side = userSide == 0 ? m.mc_side1 : m.mc_side2;
        // The user's news of the selection: who was dropped, who was picked
        // against the selector, each against the other club in this match.
        const int32_t other = clubs[static_cast<size_t>(1 - userSide)];
        std::map<int32_t, std::set<int32_t>> told;
        auto tell = [&](const auto& item) {
            if (item.mi_side1 != user)
                return;
            EXPECT_EQ(other, item.mi_side2) << "news kind " << item.mi_kind;
            ASSERT_FALSE(item.mv_entries.empty());
            EXPECT_EQ(6, item.mv_entries.front().mi_kind);
            EXPECT_EQ(m.mi_id, item.mv_entries.front().mi_value);
            told[item.mi_kind].insert(item.mi_player1);
        };
        for (size_t k = newsBefore; k < db_coaches[0].mc_news.size(); ++k)
            tell(db_coaches[0].mc_news[k]);
        for (const CCoachMessage& message : db_coaches[0].mc_messages)
            if (message.mi_aux0 > messagesBefore)
                tell(message);
        const int t = m.mi_type;
        const int group = t == 1 || t == 3 || t == 5 ? 0 : t == 7 || t == 8 || t == 9 ? 2 : 1;
        const int32_t* selected = team.mi_sheetXi[group];
        auto has = [](const int32_t* list, int32_t p) { return std::find(list, list + kXiSlots, p) != list + kXiSlots; };
        int32_t sheet[kXiSlots];
        for (int k = 0; k < kXiSlots; ++k)
            sheet[k] = side.mc_players[k].mi_player;

        // The worked form of each kind of move, from 40.
        const float against = userSide == 0 ? 46.0f : 44.0f;           // 40 x 1.15 = 46; x 1.1 = 44
        const float inAndAgainst = userSide == 0 ? 48.0f : 46.0f;      // 42 x 1.15 = 48.3; x 1.1 = 46.2
        std::map<std::string, int> seen;
        for (int32_t p : squad) {
            const bool onSheet = has(sheet, p);
            const bool wasLast = p != unnamed && std::find(last.begin(), last.end(), p) != last.end();
            const bool isSelected = has(selected, p);
            float expected = 40.0f;
            std::string kind;
            if (onSheet && !wasLast && !isSelected) {
                kind = "in, against the selector";
                expected = inAndAgainst;
            } else if (onSheet && !wasLast) {
                kind = "in";
                expected = 42.0f;  // 40 x 1.05
            } else if (onSheet && !isSelected) {
                kind = "against the selector";
                expected = against;
            } else if (!onSheet && wasLast && isSelected) {
                kind = "dropped, passed over";
                expected = p == injured ? 35.0f : 33.0f;  // 39 x 0.9 = 35.1, x 0.95 = 33.25
            } else if (!onSheet && wasLast) {
                kind = "dropped";
                expected = p == injured ? 39.0f : 37.0f;  // 40 x 0.98 = 39.2, x 0.95 = 37.05
            } else if (!onSheet && isSelected) {
                kind = "passed over";
                expected = 36.0f;
            } else {
                kind = "unchanged";
            }
            ++seen[kind];
            EXPECT_EQ(onSheet && !isSelected, told[9001].count(p) == 1) << "player " << p << ": " << kind;
            EXPECT_EQ(!onSheet && wasLast && p != injured, told[9000].count(p) == 1) << "player " << p << ": " << kind;
            EXPECT_FLOAT_EQ(expected, db_players[static_cast<size_t>(p)].mf_battingForm)
                << "player " << p << ": " << kind << (p == injured ? ", injured" : "");
        }
        EXPECT_GT(seen["in"] + seen["in, against the selector"], 0);
        EXPECT_GT(seen["dropped"] + seen["dropped, passed over"], 1);
        EXPECT_GT(seen["against the selector"] + seen["in, against the selector"], 0);
        EXPECT_GT(seen["passed over"] + seen["dropped, passed over"], 0);
        // The side's last XI is now its sheet.
        for (int k = 0; k < kXiSlots; ++k)
            EXPECT_EQ(sheet[k], team.mi_fieldedXi[group][k]);
    }
}

// Form moves only between two clubs or two full international sides: a tour
// match of a club against a country moves nobody's form.
TEST_F(DaySimulationTest, FormMovesOnlyBetweenSidesOfOneKind)
{
    std::vector<int32_t> clubs;
    for (const CTeam& t : db_teams)
        if (clubs.empty() && t.mi_kind == TEAM_KIND_SENIOR)
            clubs.push_back(t.mi_id);
    ASSERT_EQ(1u, clubs.size());
    const struct {
        int32_t compo, home, away;
        bool moves;
    } cases[] = {{503, clubs[0], 1, false}, {509, 1, 2, true}};
    // Eleven players of neither country: the last XI of country 1 in the
    // second case, all left out now.
    std::vector<int32_t> outsiders;
    for (size_t p = 0; p < db_players.size() && outsiders.size() < kXiSlots; ++p) {
        const CPlayer& player = db_players[p];
        if (isValidPlayer(static_cast<int32_t>(p)) && !player.mb_injured && !player.mb_centralContract &&
            player.mi_nationality > 2 &&
            player.mi_secondNationality != 1 && player.mi_secondNationality != 2)
            outsiders.push_back(static_cast<int32_t>(p));
    }
    ASSERT_EQ(static_cast<size_t>(kXiSlots), outsiders.size());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "competition " << c.compo);
        for (CPlayer& p : db_players)
            p.mf_battingForm = 40.0f;
        // No last XI: everyone on a sheet comes in.
        for (CTeam& t : db_teams)
            for (int g = 0; g < kFormats; ++g)
                std::fill(t.mi_fieldedXi[g], t.mi_fieldedXi[g] + kXiSlots, -1);
        for (CCountry& country : db_countries)
            for (int g = 0; g < kFormats; ++g)
                std::fill(country.mi_matchSheet[g], country.mi_matchSheet[g] + kXiSlots, -1);
        if (c.moves) {
            CCountry& home = db_countries[static_cast<size_t>(getCountryIndex(c.home))];
            for (int g = 0; g < kFormats; ++g)
                std::copy(outsiders.begin(), outsiders.end(), home.mi_matchSheet[g]);
        }
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        db_fixtures.clear();
        CFixture f;
        f.mi_number = 1;
        f.mi_compo = c.compo;
        f.mi_homeTeam = c.home;
        f.mi_awayTeam = c.away;
        f.mo_date = game.mo_date;
        db_fixtures.push_back(f);
        // Players made for a short side start with a form of their own.
        const size_t known = db_players.size();
        startMatchFromFixture(game, 1);
        ASSERT_EQ(1u, db_matches.size());
        const CMatch& m = *db_matches.back();
        for (const CMatchSide* side : {&m.mc_side1, &m.mc_side2})
            for (const CMatchPlayer& p : side->mc_players) {
                ASSERT_GE(p.mi_player, 0);
                if (static_cast<size_t>(p.mi_player) >= known)
                    continue;
                const float form = db_players[static_cast<size_t>(p.mi_player)].mf_battingForm;
                if (c.moves)
                    EXPECT_GE(form, 42.0f) << "player " << p.mi_player;
                else
                    EXPECT_FLOAT_EQ(40.0f, form) << "player " << p.mi_player;
            }
        // The last XI left out is dropped: 40 x 0.98 = 39, x 0.95 = 37 (whole
        // numbers at each step).
        for (int32_t p : outsiders) {
            if (!c.moves)
                continue;
            for (const CMatchSide* side : {&m.mc_side1, &m.mc_side2})
                for (const CMatchPlayer& on : side->mc_players)
                    ASSERT_NE(p, on.mi_player);
            EXPECT_FLOAT_EQ(37.0f, db_players[static_cast<size_t>(p)].mf_battingForm) << "player " << p;
        }
    }
}
