// The club screen's lists: squad rows, recent performances, fixture rows
// with the calendar, the season selectors, the sort items, and the next
// fixtures and XI counts of the side shown.
#include <algorithm>
#include <cstdio>

#include "career/club_selection.h"
#include "world/cricket.h"
#include "app/navigation_globals.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/player.h"
#include "people/team.h"
#include "platform/log.h"
#include "screens/club/club_screen.h"
#include "screens/team/player_table.h"

// Indices into db_players for the squad list, in the order of sides and then squad slots; replaced
// by rebuildSquadRows.
std::vector<int32_t> g_squadRows;
// g_squadRows.size(), taken after each rebuild.
int32_t g_squadRowCount = 0;
// Up to about five appearances per squad player, newest archived matches first, built by
// buildRecentRows.
std::vector<CRecentRow> g_recentRows;
// Fixture rows of one season for the selected team. Every queryClubSeason replaces them, so
// buildSeasonSelectors leaves them holding the last season it queried.
std::vector<CStatsRow> g_fixtureRows;
std::vector<CCalendarRow> g_calendarRows;
// Day tallies of the calendar, set only when refreshFixtureRows switches season.
int32_t g_calendarRestDays = 0;
int32_t g_calendarOneDayDays = 0;
int32_t g_calendarMultidayDays = 0;
// Indices into db_transfers for the In and Out lists of the transfers tab.
std::vector<int32_t> g_transfersIn;
std::vector<int32_t> g_transfersOut;
// Next fixture of any format and of each format, as indices into db_fixtures, -1 when none; set by
// findClubNextFixtures.
int32_t g_nextFixture = -1;
int32_t g_nextFixtureFirstClass = -1;
int32_t g_nextFixtureOneDay = -1;
int32_t g_nextFixtureT20 = -1;
// Competition of the next fixture and the format chosen for it, both set by
// chooseClubNextFixtureFormat.
int32_t g_nextFixtureCompetition = 0;
int32_t g_nextFixtureFormat = 0;
// XI problem counts from countClubXiProblems; the draw code passes the ineligible count to the
// next-fixture panel.
int32_t g_xiIneligibleCount = 0;
int32_t g_xiInjuredCount = 0;
int32_t g_xiUnavailableCount = 0;

namespace {

// Team by id: getTeamIndex's answer is accepted only if it lands in db_teams and the team there
// carries the same id; otherwise the result is null.
const CTeam* teamById(int32_t id)
{
    if (id < 0)
        return nullptr;
    const int32_t index = getTeamIndex(id);
    if (index < 0 || static_cast<size_t>(index) >= db_teams.size() || db_teams[static_cast<size_t>(index)].mi_id != id)
        return nullptr;
    return &db_teams[static_cast<size_t>(index)];
}

// Refills g_fixtureRows with every match of the selected team in the season, then rebuilds the
// calendar from them; both globals are replaced on each call.
void queryClubSeason(int32_t season)
{
    CMatchQuery query;
    query.mvi_teams.push_back(g_selectedTeam);
    query.mvi_seasons.push_back(season);
    g_fixtureRows.clear();
    queryMatches(g_fixtureRows, kQueryAllMatches, query);

    // One calendar row per day of the half, from the rows' dates.
    buildSeasonCalendar(season, g_fixtureRows, g_calendarRows);
}

// Sets the box caption to its selected item's text; an out-of-range selection leaves the caption
// as it was.
void selectCaption(CDropDownListBox* box)
{
    if (!box)
        return;
    if (box->mi_selected >= 0 && static_cast<size_t>(box->mi_selected) < box->mv_items.size())
        box->setCaption(box->mv_items[static_cast<size_t>(box->mi_selected)].ms_text);
}

} // namespace

// Appends, not replaces, the players in the side's squad slots who may play the XI's format.
// Players opted out of the format are dropped, and extras exclude some by class: extra 30 (class
// 1) or 31 (class 2) outside T20, and extra 32 or 33 in first class. Statistics are then refreshed
// over the whole list, including rows appended for earlier sides.
void appendSquadRows(int32_t side)
{
    const CTeam* team = teamById(side);
    if (!team)
        return;
    const int32_t f = team->mi_xiFormat;
    const int32_t k = team->mi_class;
    for (int32_t slot = 0; slot < kSquadSlots; ++slot) {
        const int32_t p = team->mi_squad[slot];
        if (p < 0 || static_cast<size_t>(p) >= db_players.size())
            continue;
        const CPlayer& player = db_players[static_cast<size_t>(p)];
        if (f == 0 && player.mb_noFirstClass == 1)
            continue;
        if (f == 1 && player.mb_noOneDay == 1)
            continue;
        if (f == 2 && player.mb_noT20 == 1)
            continue;
        if (f != 2 && ((k == 1 && player.hasExtra(30)) || (k == 2 && player.hasExtra(31))))
            continue;
        if (f == 0 && ((k == 1 && player.hasExtra(32)) || (k == 2 && player.hasExtra(33))))
            continue;
        g_squadRows.push_back(p);
    }
    refreshPlayerStatistics(g_squadRows);
}

// Rebuilds the squad list for the scope. 0 takes the selected team alone; 1 to 4 take pairs of the
// first XI, second XI and under-19 sides, or all three. Ids of -1 are skipped, and any other scope
// leaves the list empty. A player in two of the squads appears twice.
void rebuildSquadRows()
{
    g_squadRows.clear();
    std::vector<int32_t> sides;
    switch (g_squadScope) {
    case 0: sides = {g_selectedTeam}; break;
    case 1: sides = {g_clubFirstXiId, g_clubSecondXiId}; break;
    case 2: sides = {g_clubFirstXiId, g_clubU19Id}; break;
    case 3: sides = {g_clubSecondXiId, g_clubU19Id}; break;
    case 4: sides = {g_clubFirstXiId, g_clubSecondXiId, g_clubU19Id}; break;
    default: break;
    }
    for (int32_t side : sides)
        if (side != -1)
            appendSquadRows(side);
    g_squadRowCount = static_cast<int32_t>(g_squadRows.size());
}

// For each squad player, walks the archived matches newest first and records innings from matches
// of the group's types. Group 3 covers types 3 and 1, group 4 covers 4 and 2, group 7 covers 7 and
// 8, and any other group finds nothing. Batting rows need the player in the batting order; bowling
// rows need at least one ball bowled.
void buildRecentRows(int32_t group, uint8_t batting)
{
    g_recentRows.clear();
    if (db_archivedMatches.empty())
        return;
    auto inGroup = [group](int32_t type) {
        if (group == 3)
            return type == 3 || type == 1;
        if (group == 4)
            return type == 4 || type == 2;
        if (group == 7)
            return type == 7 || type == 8;
        return false;
    };
    for (int32_t player : g_squadRows) {
        int32_t found = 0;
        // m-- > 0 tests before decrementing, so m runs from size-1 down to 0 without wrapping. The
        // five-row limit is checked only between matches, so one match with several innings can
        // take a player past five.
        for (size_t m = db_archivedMatches.size(); m-- > 0 && found < 5;) {
            const CMatch* match = db_archivedMatches[m];
            if (!match || !inGroup(match->mi_type))
                continue;
            for (int32_t inn = 0; inn < 4; ++inn) {
                const CInnings& innings = match->mc_innings[inn];
                if (!innings.mb_started)
                    continue;
                for (int32_t slot = 0; slot < kXiSlots; ++slot) {
                    bool matches = false;
                    if (batting) {
                        int32_t p = innings.mc_batting[slot].mi_player;
                        // A batting slot whose player index lies outside db_players is logged and
                        // then compared as player 0.
                        if (p < 0 || static_cast<size_t>(p) >= db_players.size()) {
                            logMessage("Error with mi_player %d", p);
                            p = 0;
                        }
                        matches = p == player;
                    } else {
                        const CBowlingRecord& line = innings.mc_bowling[slot];
                        matches = line.mi_player == player && line.mi_balls >= 1;
                    }
                    if (!matches)
                        continue;
                    CRecentRow row;
                    row.mi_player = player;
                    // mi_match is the position in db_archivedMatches, not a match id.
                    row.mi_match = static_cast<int32_t>(m);
                    row.mi_slot = slot;
                    row.mi_innings = inn;
                    g_recentRows.push_back(row);
                    ++found;
                }
            }
        }
    }
}

// Runs once, guarded by g_seasonListsBuilt, and lists seasons with ids from 374 up to the current
// season; without g_cricket that current season is 374. Every such season goes into the transfer
// selector. The fixture selector gets only seasons in which the selected team has fixtures, found
// by querying each season. Empty selectors are disabled and hidden.
void buildSeasonSelectors()
{
    if (g_seasonListsBuilt)
        return;
    g_seasonListsBuilt = 1;
    CClubWidgets& c = g_clubControls;
    if (c.fixtureSeasonSelector) {
        c.fixtureSeasonSelector->clearItems();
        c.fixtureSeasonSelector->setRect(800, 120, 150, 25);
    }
    if (c.transferSeasonSelector)
        c.transferSeasonSelector->clearItems();
    const int32_t current = g_cricket ? g_cricket->mo_date.mi_season : 374;
    // Walks db_seasons from its end, so items are added in reverse table order.
    for (size_t i = db_seasons.size(); i-- > 0;) {
        const CSeason& season = db_seasons[i];
        if (season.mi_id < 374 || season.mi_id > current)
            continue;
        if (c.transferSeasonSelector)
            c.transferSeasonSelector->addItem(season.ms_name, season.mi_id);
        // Each query overwrites g_fixtureRows and g_calendarRows; after the loop they hold the
        // last season queried here, without updating g_fixtureRowsSeason.
        queryClubSeason(season.mi_id);
        if (!g_fixtureRows.empty() && c.fixtureSeasonSelector)
            c.fixtureSeasonSelector->addItem(season.ms_name, season.mi_id);
    }
    if (c.fixtureSeasonSelector) {
        if (!c.fixtureSeasonSelector->mv_items.empty()) {
            selectCaption(c.fixtureSeasonSelector);
        } else {
            c.fixtureSeasonSelector->disable();
            c.fixtureSeasonSelector->hide();
        }
    }
    if (c.transferSeasonSelector) {
        if (c.transferSeasonSelector->mv_items.empty()) {
            c.transferSeasonSelector->disable();
            c.transferSeasonSelector->hide();
        } else {
            selectCaption(c.transferSeasonSelector);
        }
    }
}

// Re-queries only when the season differs from the one last loaded, and then recounts the calendar
// tallies; the caption is refreshed either way.
void refreshFixtureRows(int32_t season)
{
    if (season != g_fixtureRowsSeason) {
        g_fixtureRowsSeason = season;
        queryClubSeason(season);
        const CCalendarTally tally = countCalendarDays(g_calendarRows);
        g_calendarRestDays = tally.restDays;
        g_calendarOneDayDays = tally.oneDayDays;
        g_calendarMultidayDays = tally.multiDayDays;
    }
    selectCaption(g_clubControls.fixtureSeasonSelector);
}

// Refills the sort box for the view. On the records tab it lists record kinds, omitting
// first-class-only ones unless g_recordsFormat is 1, and resets the kind to 104 with its caption.
// Any other view gets Name first with id 1, then its own sort keys; an unknown view gets Name
// alone.
void fillSortSelector(int32_t view)
{
    CDropDownListBox* box = g_clubControls.sortSelector;
    if (!box)
        return;
    const int32_t kept = box->mi_selected;
    box->clearItems();
    if (view == kClubTabRecords) {
        box->setRect(670, 121, 300, 25);
        struct Item {
            const char* text;
            int32_t id;
            bool firstClassOnly;
        } items[] = {
            {"Highest Winning Margin By An Innings", 120, true},
            {"Highest Winning Margin By Runs", 121, false},
            {"Narrowest Winning Margin By Runs", 122, false},
            {"Closest Draw By Runs Remaining", 123, true},
            {"Highest Innings Totals", 104, false},
            {"Highest Fourth Innings To Win", 105, true},
            {"Highest Match Aggregate", 108, false},
            {"Lowest Completed Innings Total", 106, false},
            {"Lowest Match Aggregate", 107, false},
            {"Highest Individual Score", 101, false},
            {"Highest Partnership Per Wicket", 100, false},
            {"Fastest 50 (Balls)", 102, false},
            {"Fastest 100 (Balls)", 103, false},
            {"Best Bowling (Innings)", 110, true},
            {"Best Bowling (Match)", 111, false},
        };
        for (const Item& item : items)
            if (!item.firstClassOnly || g_recordsFormat == 1)
                box->addItem(item.text, item.id);
        g_clubRecordsKind = 104;
        box->setCaption("Highest Innings Totals");
        return;
    }
    box->setRect(560, 160, 161, 25);
    box->setCaption("Name");
    box->addItem("Name", 1);
    struct Item {
        const char* text;
        int32_t id;
    };
    // In the stat views 5005 to 5028, odd codes take batting keys and even codes bowling keys, the
    // same pairing used by squadViewBlock and squadViewForFormat.
    std::vector<Item> items;
    if (view == 5001)
        items = {{"Batting Form", 2}, {"Batting Rating", 3}, {"Batting Position", 4}, {"Batting Hand", 5},
                 {"Bowling Form", 6}, {"Bowling Classification", 7}, {"Bowling Rating", 8}};
    else if (view == 5062)
        items = {{"Contract End Date", 2}, {"Salary", 3}};
    else if (view == 5063)
        items = {{"International Duty", 2}, {"Condition", 3}, {"Morale", 4}};
    else if (view == 5064)
        items = {{"Front Foot", 2}, {"Back Foot", 3}, {"Off Side", 4}, {"On Side", 5},
                 {"vs Pace", 6}, {"vs Spin", 7}, {"Scoring Speed", 8}};
    else if (view == 5065)
        items = {{"Bowling Rating", 2}, {"Bowling Classification", 3}, {"Skill", 4},
                 {"Consistency", 5}, {"Variation", 6}, {"Movement", 7}};
    else if (view == 5095 || view == 5096)
        items = {{"Matches", 2}, {"Runs", 3}, {"Bat Average", 4}, {"Wickets", 5}, {"Bowl Average", 6}};
    else if (view >= 5005 && view <= 5028 && view % 2 == 1)
        items = {{"Matches", 2}, {"Runs", 5}, {"Average", 6}, {"Highest Score", 7},
                 {"100's", 8}, {"50's", 9}, {"Catches", 10}};
    else if (view >= 5005 && view <= 5028)
        items = {{"Matches", 2}, {"Overs", 3}, {"Runs Conceded", 4}, {"Wickets", 5}, {"Average", 6},
                 {"Best Bowling (Innings)", 7}, {"Strike Rate", 11}, {"Economy", 12}};
    else if (view == 208)
        items = {{"Batting Form", 2}};
    else if (view == 209)
        items = {{"Bowling Form", 2}};
    // The old index is clamped into the new list, so after a view change it can point at a
    // different key; Name is always present, so the upper bound is never below 0.
    for (const Item& item : items)
        box->addItem(item.text, item.id);
    // Refilling keeps the selected position.
    box->mi_selected = std::clamp<int32_t>(kept, 0, static_cast<int32_t>(box->mv_items.size()) - 1);
}

// Stores the selected team's next fixtures, overall and per format, from findNextFixtures.
void findClubNextFixtures()
{
    const CNextFixtures next = findNextFixtures(g_selectedTeam);
    g_nextFixture = next.any;
    g_nextFixtureFirstClass = next.firstClass;
    g_nextFixtureOneDay = next.oneDay;
    g_nextFixtureT20 = next.twenty;
}

// Without a next fixture in db_fixtures, recent rows come from group 3 and format 0 is set.
// Otherwise the competition is recorded first. If fixtureXiFormat cannot place the fixture, the
// function returns with the recent rows and format left as they were. Otherwise the shown team's
// XI format is chosen, and the recent rows use the fixture's group.
void chooseClubNextFixtureFormat()
{
    // The recent rows are of the kind the view shows: spells in the recent
    // bowling view, innings at the crease otherwise.
    const uint8_t batting = g_squadView == 209 ? 0 : 1;
    if (g_nextFixture < 0 || static_cast<size_t>(g_nextFixture) >= db_fixtures.size()) {
        buildRecentRows(3, batting);
        g_nextFixtureFormat = 0;
        return;
    }
    g_nextFixtureCompetition = db_fixtures[static_cast<size_t>(g_nextFixture)].mi_compo;
    CFixtureFormat found;
    if (!fixtureXiFormat(g_nextFixture, found))
        return;
    chooseNextFixtureFormat(g_shownTeamIndex, g_nextFixture);
    buildRecentRows(found.group, batting);
    g_nextFixtureFormat = found.format;
}

// Copies the shown team's three XI problem counts; an invalid shown index leaves the previous
// counts.
void countClubXiProblems()
{
    if (g_shownTeamIndex < 0 || static_cast<size_t>(g_shownTeamIndex) >= db_teams.size())
        return;
    const CXiProblems problems = countXiProblems(g_shownTeamIndex);
    g_xiIneligibleCount = problems.ineligible;
    g_xiInjuredCount = problems.injured;
    g_xiUnavailableCount = problems.unavailable;
}

// Maps a stats view to its statistics block. For 5095 and 5096, g_teamScreenFormat is clamped to 1
// to 6, giving blocks 0 to 5 and 6 to 11. For career and season views the block is the position in
// the batting table, each bowling code (batting + 1) sharing its partner's block; e.g. 5021 and
// 5022 both give 2. Other views give -1.
int32_t squadViewBlock(int32_t view)
{
    if (view == 5095)
        return std::clamp(g_teamScreenFormat, 1, 6) - 1;
    if (view == 5096)
        return std::clamp(g_teamScreenFormat, 1, 6) + 5;
    static const int32_t batting[12] = {5005, 5007, 5021, 5009, 5011, 5023, 5013, 5015, 5025, 5017, 5019, 5027};
    for (int32_t b = 0; b < 12; ++b)
        if (batting[b] == view || batting[b] + 1 == view)
            return b;
    return -1;
}

// Swaps a career or season view for the same kind of view in format 1 to 6 by finding its row in
// the table; e.g. view 5010 with format 1 gives 5006. An unknown view, or a format outside 1 to 6,
// returns the view unchanged.
int32_t squadViewForFormat(int32_t view, int32_t format)
{
    static const int32_t views[4][6] = {
        {5005, 5007, 5021, 5009, 5011, 5023},  // career batting
        {5006, 5008, 5022, 5010, 5012, 5024},  // career bowling
        {5013, 5015, 5025, 5017, 5019, 5027},  // season batting
        {5014, 5016, 5026, 5018, 5020, 5028},  // season bowling
    };
    if (format < 1 || format > 6)
        return view;
    for (const auto& row : views)
        for (int32_t code : row)
            if (code == view)
                return row[format - 1];
    return view;
}

// Fixed competition for each friendly kind; any other kind gives -1.
int32_t friendlyCompetition(int32_t kind)
{
    switch (kind) {
    case 300001: return 498;
    case 300006: return 499;
    case 300004: return 497;
    case 300002: return 496;
    case 300003: return 495;
    case 300005: return 494;
    default: return -1;
    }
}

// Friendly length in days, which the calendar uses to test for overlaps; unlisted kinds, including
// 300001 and 300006, last one day.
int32_t friendlyDays(int32_t kind)
{
    switch (kind) {
    case 300002: return 3;
    case 300003: return 4;
    case 300005: return 5;
    case 300004: return 2;
    default: return 1;
    }
}
