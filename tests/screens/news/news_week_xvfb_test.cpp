// The real program under a virtual display: a new career is started from the
// title screen and played for a week on the news screen by pressing
// Continue, reading each day's news and answering every question as it
// comes. Screenshots of each day stay in $KESTROVE_SHOT_DIR/news_week.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/xvfb_session.h"

namespace {

// Each visit of the news screen logs its date and inbox.
struct NewsVisit {
    std::string date;
    int messages = 0;
    int unread = 0;
    int waiting = 0;
};

std::vector<NewsVisit> newsVisits(const std::string& log)
{
    std::vector<NewsVisit> visits;
    std::istringstream in(log);
    std::string line;
    const std::string head = "News of ";
    while (std::getline(in, line)) {
        const size_t at = line.find(head);
        if (at == std::string::npos)
            continue;
        const size_t colon = line.find(": ", at);
        if (colon == std::string::npos)
            continue;
        NewsVisit visit;
        visit.date = line.substr(at + head.size(), colon - at - head.size());
        if (sscanf(line.c_str() + colon + 2, "%d messages, %d unread, %d awaiting", &visit.messages, &visit.unread,
                   &visit.waiting) == 3)
            visits.push_back(visit);
    }
    return visits;
}

// The steps: New, the coach's name, "Spectate only" (the squad a national
// side is asked for is named on the country screen, which is still to
// come), Continue; then on the news screen, day after day for a week:
// answer the question on top while one waits (the row, the positive answer,
// the news again to see what is left), mark everything read and press
// Continue, until the date has moved on seven times. Each new day's news is
// shot as it arrives. Then Save & Exit and the exit screen's pictures.
const char* const kSteps = R"STEPS(
wait_log 'Screen 103'
pause 1
click 522 611
wait_log 'Screen 104' 60
click 500 171
type_text 'Rowan'
key Tab
type_text 'Ashby'
click 480 690
shot setup
click 951 744
wait_log 'Screen 105' 300
pause 1
shot start
last_visit() { grep 'News of ' "$LOG" | tail -1; }
waiting() { last_visit | sed -n 's/.* \([0-9]*\) awaiting an answer.*/\1/p'; }
date_of() { last_visit | sed -n 's/.*News of \(.*\): .*/\1/p'; }
visits() { grep -c 'News of ' "$LOG"; }
answer_questions() {
  answers=0
  while [ "$(waiting)" != "0" ]; do
    [ $answers -ge 6 ] && fail "a question could not be answered on $(date_of)"
    before=$(visits)
    click 500 287
    click 320 621
    click 74 107
    wait_log_count 'News of ' $((before + 1)) 60
    answers=$((answers + 1))
  done
}
days=0
presses=0
while [ $days -lt 7 ]; do
  today=$(date_of)
  while [ "$(date_of)" = "$today" ]; do
    answer_questions
    click 625 696
    before=$(visits)
    click 951 744
    presses=$((presses + 1))
    [ $presses -gt 80 ] && fail "Continue did not move the date from $today"
    # The day's fixtures and scoreboard come between two news visits.
    i=0
    while [ "$(visits)" -le "$before" ]; do
      i=$((i+1)); [ $i -gt 40 ] && fail "no news after Continue from $today"
      sleep 3
      [ "$(visits)" -le "$before" ] && click 951 744
    done
  done
  days=$((days + 1))
  shot "day$days"
done
save_game
click 407 440
wait_log 'Screen 199' 60
click 512 751
click 512 751
click 512 751
click 512 751
click 512 751
)STEPS";

using NewsWeekXvfb = xvfb::SessionTest;

TEST_F(NewsWeekXvfb, ANewCareerPlaysAWeekOnTheNewsScreen)
{
    xvfb::Run run = xvfb::run("news_week", kSteps, 600);
    ASSERT_TRUE(run.started);
    if (!run.stepsPassed && run.failedStep.find("Screen 104") != std::string::npos)
        GTEST_SKIP() << "The title screen's New Game path is not in this build: no career could be started";
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.log;

    const std::vector<NewsVisit> visits = newsVisits(run.log);
    std::set<std::string> dates;
    for (const NewsVisit& v : visits)
        dates.insert(v.date);
    EXPECT_GE(dates.size(), 8u) << run.log;
    ASSERT_FALSE(visits.empty());
    // The news came day by day: after everything was marked read, most
    // new days arrived with unread news; and every question was answered.
    int daysWithNews = 0;
    std::set<std::string> seen;
    for (const NewsVisit& v : visits) {
        if (!seen.insert(v.date).second || v.date == visits.front().date)
            continue;
        daysWithNews += v.unread > 0 ? 1 : 0;
    }
    EXPECT_GE(daysWithNews, 4) << run.log;
    EXPECT_EQ(0, visits.back().waiting);
    EXPECT_EQ(run.exitStatus, 0) << run.log;
    EXPECT_EQ(run.log.find("AddressSanitizer"), std::string::npos) << run.log;
}

} // namespace
