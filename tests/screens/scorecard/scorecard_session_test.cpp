// The scorecard in the real program under a virtual display: a spectator's
// career is played headless until a match has been played and reported in
// the news, and saved. The program loads the save from the title screen,
// follows the report's "(scorecard)" link from the news, shows every page,
// view and chart in turn and saves the web page, which headless chromium
// then reads with the totals of the match record.
#include "app/xvfb_session.h"
#include "app/career_home.h"

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "career/career_build.h"
#include "world/cricket.h"
#include "career_runner.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "match/match.h"
#include "people/history_files.h"
#include "people/staff.h"
#include "save/save_game.h"
#include "screens/news/story_links.h"
#include "screens/scorecard/browser_dom.h"

namespace {

namespace fs = std::filesystem;

// What the headless career left for the run: the reported match, its
// innings totals, and where its "(scorecard)" link lies in the news text.
struct ReportedMatch {
    int32_t id = -1;
    std::vector<int> totals;
    int linkX = -1;
    int linkY = -1;
    std::string problem;
};
ReportedMatch g_reported;

bool isMatchReport(int32_t kind)
{
    return kind == 2001 || kind == 2020 || kind == 2021 || kind == 20022;
}

const CMatch* archivedMatch(int32_t id)
{
    for (const CMatch* m : db_archivedMatches)
        if (m != nullptr && m->mi_id == id)
            return m;
    return nullptr;
}

// A spectator's career of the default world played day by day without a
// screen until the news reports a finished match with a link to it; every
// other message read, the report left unread (so the news opens on it),
// and the career saved.
void writeReportedMatchCareer(const fs::path& home)
{
    g_reported = ReportedMatch();
    xvfb::CareerHome career(home);
    CCricket& game = career.game();
    const story_links::Fonts fonts;
    if (!loadDefaultWorld(career.edits().c_str(), 29)) {
        g_reported.problem = "the default world did not load";
    } else {
        game = CCricket();
        game.mi_gameMode = kGameModeTournamentCareer;
        CareerSetup setup;
        setup.mi_team = kSpectateOnly;
        setup.ms_firstName = "Ida";
        setup.ms_surname = "Marchetti";
        buildNewCareer(setup, nullptr);
        CCoachMessage* report = nullptr;
        std::vector<CCoachMessage>* inbox = nullptr;
        for (int day = 0; day < 6 && report == nullptr; ++day) {
            runOctoberCareer(2000, 1);
            if (game.mi_userCoach < 0 || game.mi_userCoach >= static_cast<int32_t>(db_coaches.size()))
                break;
            inbox = &db_coaches[static_cast<size_t>(game.mi_userCoach)].mc_messages;
            // The newest match report, else any news naming a played match.
            for (int pass = 0; pass < 2 && report == nullptr; ++pass)
                for (size_t k = inbox->size(); k-- > 0 && report == nullptr;) {
                    if (pass == 0 && !isMatchReport((*inbox)[k].mi_kind))
                        continue;
                    const story_links::StoryLink link = story_links::storyLinkOf((*inbox)[k], NEWS_LINK_MATCH);
                    const CMatch* m = link.type >= 0 ? archivedMatch(link.value) : nullptr;
                    if (m == nullptr || m->mi_state != kStateMatchOver)
                        continue;
                    report = &(*inbox)[k];
                    g_reported.id = m->mi_id;
                    g_reported.linkX = link.x;
                    g_reported.linkY = link.y;
                    for (const CInnings& in : m->mc_innings)
                        if (in.mb_started)
                            g_reported.totals.push_back(in.getTotal());
                }
        }
        if (report == nullptr) {
            g_reported.problem = "no finished match was reported with a link in the first days";
        } else {
            for (CCoachMessage& message : *inbox)
                message.mb_read = message.mb_answered = 1;
            report->mb_read = 0;
            game.mi_pendingMessage = -1;
            if (!writeSaveGame("Reported match.scc"))
                g_reported.problem = "the career could not be saved";
        }
    }
}

// The scorecard's clicks. Tabs of a twenty-over match at y 97: Summary 223,
// the two innings 362 and 515, "Over by Over" 643, "Run Rate" 746,
// "Cumulative" 849, "Match Notes" 962. The view list at (750, 135) drops its
// rows 20 pixels apart from y 148 (Batting Card, Bowling Card,
// Partnerships, Over by Over); on a batsman's page from y 143 (Ball by
// Ball, Spider). Batting rows start at y 178, bowling rows at y 198; the
// way back to the card is at (922, 217). Every page the screen lays out is
// logged with its view: `go PAGE VIEW X Y [X Y]` clicks and waits for it.
const char* const kScorecardSteps =
    "go() { want=\"Scorecard page $1, view $2\"; shift 2; n=$(grep -cF \"$want\" \"$LOG\");"
    " while [ $# -ge 2 ]; do click \"$1\" \"$2\"; shift 2; done; wait_log_count \"$want\" $((n+1)) 20; }\n"
    "wait_log 'Screen 115' 30\n"
    "wait_log 'Scorecard page 10, view 111' 20\n"
    "shot summary\n"
    // The first innings: batting card, bowling card, a bowler's spell,
    // partnerships and the ball by ball.
    "go 11 111 362 97\n"
    "shot innings1_batting\n"
    "go 11 113 750 135 750 178\n"
    "shot innings1_bowling\n"
    "go 22 113 400 208\n"
    "shot bowler\n"
    "go 11 111 922 217\n"
    "go 11 112 750 135 750 198\n"
    "shot innings1_partnerships\n"
    "go 11 116 750 135 750 218\n"
    "shot innings1_ball_by_ball\n"
    // The opener's page, ball by ball and as a spider.
    "go 11 111 750 135 750 158\n"
    "go 21 200 400 188\n"
    "shot batsman\n"
    "go 21 201 750 133 750 173\n"
    "shot batsman_spider\n"
    // The second innings, the three charts and the notes.
    "go 12 111 515 97\n"
    "shot innings2_batting\n"
    "go 23 111 643 97\n"
    "shot over_by_over\n"
    "go 24 111 746 97\n"
    "shot run_rate\n"
    "go 25 111 849 97\n"
    "shot cumulative\n"
    "go 15 111 962 97\n"
    "shot notes\n"
    "go 10 111 223 97\n"
    // Save As Web Page, and the pop-up's OK.
    "click 941 136\n"
    "wait_log 'Scorecard saved to: ' 20\n"
    "pause 1\n"
    "shot saved\n"
    "click 497 440\n"
    "pause 1\n"
    // Save & Exit, yes, and the exit screen's five pictures.
    "save_game\n"
    // The game is saved before the question comes up, which takes a
    // while on a loaded machine: Yes is clicked until the exit screen.
    "i=0; while ! grep -qF 'Screen 199' \"$LOG\"; do i=$((i+1)); [ $i -gt 30 ] && fail 'no exit screen';"
    " sleep 2; click 407 440; done\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n"
    "click 512 751\n";

using ScorecardSession = xvfb::SessionTest;

TEST_F(ScorecardSession, OpenedFromTheNewsAfterAPlayedMatch)
{
    const std::string chromium = browser::chromium();
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed, so the saved page cannot be read back";

    // The title's Load Game, the save, the news on the report, its link.
    // The link's place is known only once the career has been played, so
    // the steps read it from a file the preparation writes.
    const std::string steps = std::string("wait_log 'Screen 103'\n"
                                          "click 522 661\n"
                                          "pause 1\n"
                                          "click 307 445\n"
                                          "wait_log 'Loaded saved game' 90\n"
                                          "wait_log 'Screen 105' 30\n"
                                          "pause 1\n"
                                          "shot news\n"
                                          "read LX LY < \"$(dirname \"$LOG\")/link\"\n"
                                          "click $LX $LY\n") +
                              kScorecardSteps;
    const auto prepare = [](const fs::path& home) {
        writeReportedMatchCareer(home);
        if (FILE* f = fopen((home / "link").c_str(), "w")) {
            fprintf(f, "%d %d\n", g_reported.linkX, g_reported.linkY);
            fclose(f);
        }
    };
    xvfb::Run run = xvfb::run("scorecard_session", steps, 300, prepare);
    ASSERT_TRUE(g_reported.problem.empty()) << g_reported.problem;
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;
    EXPECT_EQ(run.exitStatus, 0) << run.log;
    EXPECT_EQ(run.log.find("AddressSanitizer"), std::string::npos) << run.log;

    // The screen opened on the reported match, with its totals.
    std::smatch opened;
    ASSERT_TRUE(std::regex_search(run.log, opened, std::regex("Scorecard of match (\\d+):([^\\n]*)"))) << run.log;
    EXPECT_EQ(g_reported.id, std::stoi(opened[1].str()));
    std::vector<int> logged;
    const std::string scores = opened[2].str();
    const std::regex score(R"( (\d+)/\d+)");
    for (std::sregex_iterator it(scores.begin(), scores.end(), score), end; it != end; ++it)
        logged.push_back(std::stoi((*it)[1].str()));
    EXPECT_EQ(g_reported.totals, logged) << scores;

    // The saved page, read by the browser: the same totals, innings by
    // innings.
    std::smatch saved;
    ASSERT_TRUE(std::regex_search(run.log, saved, std::regex("Scorecard saved to: ([^\\n]*\\.html)"))) << run.log;
    const fs::path page = saved[1].str();
    ASSERT_TRUE(fs::is_regular_file(page)) << page;
    const std::string dom = browser::dumpDom(chromium, page, run.home);
    ASSERT_FALSE(dom.empty()) << "chromium printed nothing for " << page;
    EXPECT_EQ(g_reported.totals, browser::inningsTotals(dom));
}

}
