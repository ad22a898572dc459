// The real program under a virtual display, as a newcomer would try the
// news hub: a new career (an onlooker, who answers no squad requests),
// seven days with "Continue" (every message marked read first), a match
// story's link to the scorecard and "<<<" back to the news, "<<<" and ">>>"
// between the news and the player search, the career saved on the seventh
// day, and the auto-simulation started with Fast Forward, which runs on to
// the end of the career, where it is saved again. The saved inbox is then
// read: every message reads without an error marker or a tag, the record
// notices of a day are a handful, and the group draw and the calendar
// notices are true to the tournament the career played.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/career_home.h"
#include "app/xvfb_session.h"
#include "world/cricket.h"
#include "career/news_tags.h"
#include "career/tournament_news_truth.h"
#include "data/tables.h"
#include "people/staff.h"

namespace {

// Screen ids in the log are counted: `screens N` gives how often "Screen N"
// was logged. "Continue" until the news screen shows a later date than
// before, marking the inbox read whenever the news screen is up.
const char* const kNewsHubShell = R"SH(
screens() { grep -cF "Screen $1" "$LOG"; }
last_screen() { grep -o 'Screen [0-9]*' "$LOG" | tail -1; }
news_date() { grep -o 'News of [0-9][0-9] [A-Z][a-z][a-z] 2012' "$LOG" | tail -1; }
next_day() {
  d=$(news_date); i=0
  while [ "$(news_date)" = "$d" ]; do
    [ "$(last_screen)" = 'Screen 105' ] && click 625 696
    click 951 744; sleep 0.8; i=$((i+1)); [ $i -gt 40 ] && { shot stuck; fail "next_day after $d"; }
  done
  pause 1
}
# The save in the home's save folder copied to the folder named.
# A save of 27 MB takes a while on a loaded machine: the copy waits until a
# save newer than the last one kept is there and has stopped growing.
keep_save() {
  home=$(dirname "$LOG"); mkdir -p "$home/$1"
  saves="$home/Documents/Kestrove/Saves"; newer=""
  [ -e "$home/.kept" ] && newer="-newer $home/.kept"
  i=0
  while [ -z "$(find "$saves" -name '*.scc' $newer 2>/dev/null)" ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done
  [ -n "$(find "$saves" -name '*.scc' $newer 2>/dev/null)" ] || fail "keep_save $1: no new save"
  a=-1; b=$(cat "$saves"/*.scc 2>/dev/null | wc -c)
  while [ "$a" != "$b" ]; do sleep 0.5; a=$b; b=$(cat "$saves"/*.scc 2>/dev/null | wc -c); done
  cp "$saves"/*.scc "$home/$1/" || fail "keep_save $1"
  touch "$home/.kept"
}
# The first match link of the stories of the eight rows, clicked: the
# scorecard opens; "<<<" then returns to the news screen.
scorecard_and_back() {
  for r in 0 1 2 3 4 5 6 7; do
    click 600 $((286 + 20 * r))
    xy=$(grep 'Story of message' "$LOG" | tail -1 | grep -o ' 6:[0-9]*@[0-9]*,[0-9]*' | head -1 | sed 's/.*@//')
    [ -n "$xy" ] && break
  done
  [ -n "$xy" ] || fail 'no story with a match link'
  n=$(screens 115); click "${xy%,*}" "${xy#*,}"
  wait_log_count 'Screen 115' $((n + 1)) 20
  pause 1; shot scorecard
  n=$(screens 105); click 395 747
  wait_log_count 'Screen 105' $((n + 1)) 20
  echo 'back from the scorecard' >> "$LOG.steps"
}
# The player search and back, then forward again.
back_and_forward() {
  n=$(screens 108); click 74 247
  wait_log_count 'Screen 108' $((n + 1)) 20
  n=$(screens 105); click 395 747
  wait_log_count 'Screen 105' $((n + 1)) 20
  pause 1; shot back_to_news
  n=$(screens 108); click 630 747
  wait_log_count 'Screen 108' $((n + 1)) 20
  pause 1; shot forward_again
  n=$(screens 105); click 395 747
  wait_log_count 'Screen 105' $((n + 1)) 20
  echo 'back and forward' >> "$LOG.steps"
}
)SH";

const char* const kSteps = R"SH(
new_onlooker_career
pause 2
shot news_day1
next_day
next_day
next_day
scorecard_and_back
back_and_forward
next_day
next_day
next_day
next_day
shot news_day7
# Save & Exit, and stay ("No"); the save is kept aside, for the inbox
# lets the oldest messages go as the career goes on.
save_game
click 587 440
pause 1
keep_save seventh_day
# Fast Forward: an onlooker's run goes on to the end of the career, one day
# a tick, so its screen is caught at once, a few times over.
n=$(screens 105)
xdotool mousemove 512 747; sleep 0.2; xdotool mousedown 1; sleep 0.08; xdotool mouseup 1
for k in 1 2 3 4 5 6; do import -window root "$SHOTS/auto_simulation_$k.png" 2>/dev/null; done
wait_log 'Screen 128' 20
wait_log_count 'Screen 105' $((n + 1)) 180
pause 1
shot after_auto_simulation
# Save again at the end of the career, and stay: the whole career's inbox.
save_game
click 587 440
pause 1
keep_save career_end
echo 'saved at the end' >> "$LOG.steps"
)SH";

// The save kept in `folder` of the run's home put alone in its save folder.
void useKeptSave(const std::filesystem::path& home, const char* folder)
{
    namespace fs = std::filesystem;
    const fs::path saves = home / "Documents" / "Kestrove" / "Saves";
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(saves, ignored))
        if (entry.path().extension() == ".scc")
            fs::remove(entry.path(), ignored);
    for (const auto& entry : fs::directory_iterator(home / folder, ignored))
        fs::copy_file(entry.path(), saves / entry.path().filename(), ignored);
}

using XvfbNewsHub = xvfb::SessionTest;

TEST_F(XvfbNewsHub, SevenDaysOfNewsReadAsAGame)
{
    const std::string steps = std::string(kNewsHubShell) + kSteps;
    xvfb::Run run = xvfb::run("news_hub", steps, 900);
    if (run.log.find("Screen ") == std::string::npos)
        run = xvfb::run("news_hub", steps, 900);
    ASSERT_TRUE(run.started);
    const std::string tail = run.tail();
    ASSERT_TRUE(run.stepsPassed) << run.failedStep << "\n" << tail;
    const std::string done = xvfb::readText(run.home / "run.log.steps");
    EXPECT_NE(std::string::npos, done.find("back from the scorecard"));
    EXPECT_NE(std::string::npos, done.find("back and forward"));
    EXPECT_NE(std::string::npos, done.find("saved at the end"));

    // The first week's inbox, as saved on the seventh day, and then the
    // inbox saved at the end of the career.
    std::vector<CCoachMessage> firstWeek;
    {
        useKeptSave(run.home, "seventh_day");
        const xvfb::SavedCareer seventhDay(run.home, "");
        ASSERT_TRUE(seventhDay.loaded) << seventhDay.error;
        ASSERT_FALSE(db_coaches.empty());
        firstWeek = db_coaches[0].mc_messages;
    }
    useKeptSave(run.home, "career_end");
    const xvfb::SavedCareer saved(run.home, "");
    ASSERT_TRUE(saved.loaded) << saved.error;
    ASSERT_FALSE(db_coaches.empty());
    const std::vector<CCoachMessage>& inbox = db_coaches[0].mc_messages;
    ASSERT_FALSE(inbox.empty());
    auto marked = [](const std::string& text) {
        for (const char* marker : {"rror#", "No news matches", "<", ">"})
            if (text.find(marker) != std::string::npos)
                return true;
        return false;
    };
    std::map<int, int> records;
    std::map<int, int> days;
    for (const CCoachMessage& message : inbox) {
        ++days[message.mi_day];
        if (message.mi_kind >= 3010 && message.mi_kind <= 3024)
            ++records[message.mi_day];
        EXPECT_FALSE(marked(message.headlineText())) << message.mi_kind << ": " << message.headlineText();
        CCoachMessage shown = message;
        int32_t kind = 0;
        int32_t value = 0;
        const std::string story = expandNewsTags(shown, message.storyText(), kind, value);
        EXPECT_FALSE(marked(story)) << message.mi_kind << ": " << story;
    }
    // A handful of record notices a day: one freak match (a record stand
    // with two hundreds against a minnow) may bring several at once, and a
    // day of two such matches (this run is not seeded) a dozen; over the
    // week they stay a handful a day.
    int total = 0;
    for (const auto& [day, count] : days) {
        std::cout << day << " October: " << count << " messages, " << records[day] << " record notices\n";
        EXPECT_LE(records[day], 14) << day << " October";
        total += records[day];
    }
    EXPECT_LE(total, 5 * static_cast<int>(days.size()));

    // Every group-draw and calendar notice of the career, read against the
    // tournament the saved world played: true to its groups and its dates.
    std::vector<CCoachMessage> career = inbox;
    std::set<int32_t> ids;
    for (const CCoachMessage& message : inbox)
        ids.insert(message.mi_aux0);
    for (const CCoachMessage& message : firstWeek)
        if (ids.insert(message.mi_aux0).second)
            career.push_back(message);
    const newstruth::Reading reading = newstruth::readTournamentNotices(career);
    std::cout << newstruth::describe(reading);
    EXPECT_EQ(7u, reading.calendar.size());
    for (const std::string& failure : reading.failures)
        ADD_FAILURE() << failure;
}

} // namespace
