// The real program under a virtual display, as a newcomer meets the club,
// search and country screens: a tournament career loaded on its first match
// day, the squad on the country screen sorted by name, its records page, the
// search screen with its filter applied, its Overview, Matches and Teams
// tabs, and a club opened from the Teams tab. The career is saved at the end
// and read back to check what the screens listed.
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/country.h"
#include "people/player.h"

namespace {

// The dropdown's first item lies one row below its closed box.
const char* const kSteps = R"SH(
wait_log 'Screen 103'
click 522 661
pause 1
click 307 445
wait_log 'Loaded saved game' 90
wait_log 'Screen 105' 30
click 74 142
wait_log 'Screen 123' 20
pause 1
shot country_squad
click 630 172
pause 0.5
shot country_sort_list
click 630 197
wait_log 'sorted by Name' 10
pause 0.5
shot country_sorted
click 808 97
pause 1
shot country_records
click 74 247
wait_log 'Screen 108' 20
pause 1
click 419 97
wait_log 'Search view 8005' 10
click 475 163
pause 1
shot search_filter
click 326 299
click 511 489
wait_log_count 'Search view 8005' 2 10
pause 0.5
shot search_filtered
click 246 97
wait_log 'Search view 8004' 10
shot search_overview
click 938 97
wait_log 'Search view 8008' 10
pause 0.5
shot search_matches
click 246 97
wait_log_count 'Search view 8004' 2 10
pause 0.5
shot search_overview_again
click 592 97
wait_log 'Search view 8006' 10
pause 0.5
shot search_teams
click 300 250
wait_log 'Club screen: side' 20
pause 1
shot club
)SH";

// The numbers after the last "<prefix>" line of the log, or empty.
std::vector<int32_t> numbersAfter(const std::string& log, const std::string& prefix)
{
    std::vector<int32_t> numbers;
    const size_t at = log.rfind(prefix);
    if (at == std::string::npos)
        return numbers;
    const size_t end = log.find('\n', at);
    std::istringstream line(log.substr(at + prefix.size(), end == std::string::npos ? std::string::npos : end - at - prefix.size()));
    int32_t n = 0;
    while (line >> n)
        numbers.push_back(n);
    return numbers;
}

// The item count of every "Search view <view>: <n> items" line, in order.
std::vector<int> searchCounts(const std::string& log, int view)
{
    std::vector<int> counts;
    const std::regex line("Search view " + std::to_string(view) + ": (\\d+) items");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), line); it != std::sregex_iterator(); ++it)
        counts.push_back(std::atoi((*it)[1].str().c_str()));
    return counts;
}

using XvfbClubAndSearch = xvfb::MatchDayTest;

TEST_F(XvfbClubAndSearch, ScreensWorkAtFirstSight)
{
    ASSERT_NO_FATAL_FAILURE(play("club_search", kSteps, 400));
    const xvfb::Run& run = day.run;
    const std::string tail = day.tail();

    // The club opens on Team Selection with its squad listed.
    std::smatch club;
    ASSERT_TRUE(std::regex_search(run.log, club, std::regex("Club screen: side (\\d+) on tab (\\d+) with (\\d+) squad rows")))
        << tail;
    EXPECT_EQ("5041", club[2].str());
    EXPECT_GT(std::atoi(club[3].str().c_str()), 0);

    // The filter's Apply lists players; the Overview lists the same entries
    // before and after a visit to the Matches tab.
    const std::vector<int> players = searchCounts(run.log, 8005);
    ASSERT_EQ(2u, players.size()) << tail;
    EXPECT_GT(players[1], 0);
    EXPECT_LT(players[1], players[0]) << "openers left out by the filter";
    const std::vector<int> overview = searchCounts(run.log, 8004);
    ASSERT_EQ(2u, overview.size()) << tail;
    EXPECT_EQ(overview[0], overview[1]);
    const std::vector<int> matches = searchCounts(run.log, 8008);
    ASSERT_EQ(1u, matches.size());

    // Read back: the Matches tab listed every match of the career, and the
    // squad list was in name order.
    const std::vector<int32_t> sorted = numbersAfter(run.log, "Country screen: squad sorted by Name:");
    const xvfb::SavedCareer saved(run.home, "Match day.scc");
    ASSERT_TRUE(saved.loaded) << saved.error;
    EXPECT_EQ(static_cast<size_t>(matches[0]), db_archivedMatches.size() + db_matches.size());
    EXPECT_GT(matches[0], 0) << "the tournament's matches before the user's first";
    ASSERT_FALSE(sorted.empty()) << tail;
    const CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(day.career.side))];
    std::vector<int32_t> squad = side.mi_squads[2];
    std::vector<int32_t> listed = sorted;
    std::sort(squad.begin(), squad.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(squad, listed);
    const auto longName = [](int32_t p) { return std::string(db_players[static_cast<size_t>(p)].getLongName()); };
    for (size_t k = 1; k < sorted.size(); ++k)
        EXPECT_LE(longName(sorted[k - 1]), longName(sorted[k])) << k;
}

} // namespace
