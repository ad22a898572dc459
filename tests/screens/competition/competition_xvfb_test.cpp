// The competition, records and rankings screens in the real program under a
// virtual display. A career saved in the middle of October's world
// twenty-over tournament is loaded from the title screen; from the news
// screen the tournament (its groups, its draw with the semi-final results,
// its results list) and the records are reached by the navigation bar and
// by the links of the news, and the career is left by Save & Exit.
//
// The tournament career's navigation bar has no World Rankings button and
// no International menu, and no link of the news leads to the rankings: the
// rankings are reached in a full career (game mode 1) of the same world,
// whose bar carries World Rankings and whose International menu lists the
// T20 Championship ranking table and the running tournament.

#include "app/xvfb_session.h"
#include "app/career_home.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/front_end.h"
#include "app/navigation_bar.h"
#include "world/cricket.h"
#include "career_runner.h"
#include "competitions/tournament.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/tables.h"
#include "people/history_files.h"
#include "people/staff.h"
#include "save/save_game.h"
#include "screens/news/story_links.h"
#include "stats/player_rankings.h"

namespace {

namespace fs = std::filesystem;

// A screen the runs need that this build does not register yet, or empty.
std::string missingScreen()
{
    CApplication application;
    registerScreens(&application);
    for (int id : {103, 105, 109, 110, 131, 199})
        if (!isScreenRegistered(&application, id))
            return "screen " + std::to_string(id) + " is not built into the program yet";
    return "";
}

// Where the news links the tests follow lie, found once the career has
// been played: the world tournament's link in one story and the "(records
// page)" link in another (or the same).
struct NewsLinks {
    story_links::StoryLink tournament;
    story_links::StoryLink records;
    std::string problem;
};
NewsLinks g_newsLinks;

// The inbox arranged for the news screen, which opens on the first unread
// message of the list each time it is entered and stays on the message
// shown last when none is left: every message read but the first story
// linking the tournament and a later one with the records link (the
// tournament's for the first visit, the records' for the next ones).
void leaveTheLinkedStoriesUnread(std::vector<CCoachMessage>& inbox)
{
    g_newsLinks = NewsLinks();
    const story_links::Fonts fonts;
    if (!fonts.open()) {
        g_newsLinks.problem = "the fonts did not open";
        return;
    }
    size_t tournament = inbox.size();
    size_t records = inbox.size();
    for (size_t k = 0; k < inbox.size(); ++k) {
        if (tournament == inbox.size()) {
            const story_links::StoryLink link = story_links::storyLinkOf(inbox[k], NEWS_LINK_EVENT, 508);
            if (link.type < 0)
                continue;
            tournament = k;
            g_newsLinks.tournament = link;
        }
        const story_links::StoryLink link = story_links::storyLinkOf(inbox[k], NEWS_LINK_RECORDS);
        if (link.type >= 0) {
            records = k;
            g_newsLinks.records = link;
            break;
        }
    }
    if (tournament == inbox.size() || records == inbox.size()) {
        g_newsLinks.problem = tournament == inbox.size() ? "no story links the world tournament"
                                                         : "no story after the tournament's has the records link";
        return;
    }
    for (CCoachMessage& message : inbox)
        message.mb_read = 1;
    inbox[tournament].mb_read = 0;
    inbox[records].mb_read = 0;
}

// The October career of side 1 (the user coaches it) played by the day loop
// to day 20: the groups and the second stage are played, the semi-finals
// too, the final is still to come. Saved in the game mode asked for; for
// the news links, with only the linked stories unread.
void writeTournamentSave(const fs::path& home, int32_t gameMode, const char* name, bool arrangeNews)
{
    xvfb::CareerHome career(home);
    CCricket& game = career.game();
    ASSERT_TRUE(loadDefaultWorld(career.edits().c_str(), 11));
    fillDefaultSquads();
    ASSERT_TRUE(buildTournamentCareer(1));
    runOctoberCareer(2000, 20);
    const CTournament& tournament = getTournament(getTournamentIndex(508));
    EXPECT_EQ(kStageFinal, tournament.mi_curstage);
    EXPECT_FALSE(g_playerRankings.db_t20PlayerRankings.empty());
    game.mi_gameMode = gameMode;
    if (arrangeNews) {
        if (game.mi_userCoach >= 0 && game.mi_userCoach < static_cast<int32_t>(db_coaches.size()))
            leaveTheLinkedStoriesUnread(db_coaches[static_cast<size_t>(game.mi_userCoach)].mc_messages);
        else
            g_newsLinks.problem = "the user has no coach";
        game.mi_pendingMessage = -1;
        if (FILE* f = fopen((home / "links").c_str(), "w")) {
            fprintf(f, "%d %d %d %d\n", g_newsLinks.tournament.x, g_newsLinks.tournament.y, g_newsLinks.records.x,
                    g_newsLinks.records.y);
            fclose(f);
        }
    }
    EXPECT_TRUE(writeSaveGame(name));
}

// Title: Load Game, the save; the news screen.
const char* const kLoadTheSave =
    "wait_log 'Screen 103'\n"
    "click 522 661\n"
    "pause 1\n"
    "click 307 445\n"
    "wait_log 'Loaded saved game' 90\n"
    "wait_log 'Screen 105' 30\n"
    "pause 1\n"
    "shot news\n";

// Save & Exit from the navigation bar, yes, and the exit screen's five
// pictures: the program ends by itself.
const char* const kSaveAndExit =
    "save_game\n"
    "click 407 440\n"
    "wait_log 'Screen 199' 30\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n";

// How many times the log holds the text.
int countOf(const std::string& log, const std::string& text)
{
    int count = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++count;
    return count;
}

// Skipped, besides where no display can run, where a screen the runs pass
// through is not in this build.
class CompetitionXvfb : public xvfb::SessionTest {
protected:
    void SetUp() override
    {
        xvfb::SessionTest::SetUp();
        if (IsSkipped())
            return;
        const std::string missing = missingScreen();
        if (!missing.empty())
            GTEST_SKIP() << missing;
    }
};

} // namespace

// The tournament career: the news screen's story of a group match links the
// tournament, which opens on its knockout draw (the semi-finals' results and
// the final to come); the stage list shows group A, the Fixtures view the
// results. World T20 of the navigation bar opens it again on the view left.
// The records: Int T20 Records' Highest Innings Total, and the "(records
// page)" link of a record's story (the first such story after the tournament's).
TEST_F(CompetitionXvfb, TheTournamentAndTheRecordsByMenuAndByNewsLink)
{
    // The links' places are known only once the career has been played:
    // the steps read them from a file the preparation writes. The news
    // opens on the story linking the tournament (a group match of it).
    const std::string steps = std::string(kLoadTheSave) +
        "read TX TY RX RY < \"$(dirname \"$LOG\")/links\"\n"
        // The tournament's name in the story: the tournament on its
        // knockout draw.
        "click $TX $TY\n"
        "wait_log_count 'Screen 110' 1 30\n"
        "shot tournament_draw\n"
        // Its stage list: group A; the Fixtures view with the results.
        "click 875 137\n"
        "pause 1\n"
        "shot tournament_stages\n"
        "click 875 160\n"
        "shot tournament_group_a\n"
        "click 422 97\n"
        "shot tournament_results\n"
        // News, then World T20 of the navigation bar: the view left.
        "click 74 107\n"
        "wait_log_count 'Screen 105' 2 30\n"
        "click 74 177\n"
        "wait_log_count 'Screen 110' 2 30\n"
        "shot tournament_by_menu\n"
        // Int T20 Records: the third table of its menu.
        "click 74 212\n"
        "pause 1\n"
        "shot records_menu\n"
        "click 150 275\n"
        "wait_log_count 'Screen 131' 1 30\n"
        "shot records_innings_totals\n"
        // News, on the story of a record, and its "(records page)"
        // link.
        "click 74 107\n"
        "wait_log_count 'Screen 105' 3 30\n"
        "pause 1\n"
        "shot news_record\n"
        "click $RX $RY\n"
        "wait_log_count 'Screen 131' 2 30\n"
        "shot records_by_link\n" +
        kSaveAndExit;
    xvfb::Run run = xvfb::run("competition_screens", steps, 150, [](const fs::path& home) {
        writeTournamentSave(home, kGameModeTournamentCareer, "World T20.scc", true);
    });
    ASSERT_TRUE(g_newsLinks.problem.empty()) << g_newsLinks.problem;
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    EXPECT_EQ(run.exitStatus, 0) << run.log;
    EXPECT_EQ(2, countOf(run.log, "Screen 110")) << run.log;
    EXPECT_EQ(2, countOf(run.log, "Screen 131")) << run.log;
    EXPECT_NE(run.log.find("Screen 199"), std::string::npos) << run.log;
}

// The same world saved as a full career: World Rankings opens the player
// rankings (Tests first, then the T20 bowlers), and the International menu's
// T20 Championship opens the T20 ranking table and its series.
TEST_F(CompetitionXvfb, TheRankingsOfAFullCareerByMenu)
{
    const std::string steps = std::string(kLoadTheSave) +
        "click 74 275\n"
        "wait_log_count 'Screen 109' 1 30\n"
        "shot rankings_tests\n"
        "click 895 133\n"
        "pause 1\n"
        "click 895 193\n"
        "shot rankings_t20_batting\n"
        "click 808 97\n"
        "shot rankings_t20_bowling\n"
        "click 74 177\n"
        "pause 1\n"
        "shot international_menu\n"
        "click 150 240\n"
        "wait_log_count 'Screen 110' 1 30\n"
        "shot t20_ranking_table\n"
        "click 592 97\n"
        "shot t20_series\n" +
        kSaveAndExit;
    xvfb::Run run = xvfb::run("rankings_screens", steps, 150, [](const fs::path& home) {
        writeTournamentSave(home, 1, "Full career.scc", false);
    });
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    EXPECT_EQ(run.exitStatus, 0) << run.log;
    EXPECT_NE(run.log.find("Screen 109"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Screen 110"), std::string::npos) << run.log;
}
