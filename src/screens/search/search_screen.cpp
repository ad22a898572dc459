/*
 * Lists the players, teams or countries, competitions and matches found by name or by filter
 * criteria, and opens the screen of the row clicked. g_searchResults holds the entries of every
 * kind. g_searchPlayerIds mirrors its player entries; sorting reorders that list, and
 * rebuildResultsFromIds writes it back ahead of the other kinds. searchScreen_enter creates the
 * widgets, restores the view, criteria, sort and scroll that the user's coach saved, and runs the
 * criteria search once per career. searchScreen_update turns clicks into searches and redraws, and
 * searchScreen_leave saves those settings back to the coach and deletes the widgets. Most
 * functions check g_searchWidgets for null, so they also run when no widgets exist.
 */
#include "screens/search/search_screen.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "career/career_stamp.h"
#include "world/cricket.h"
#include "career/player_actions.h"
#include "competitions/competition.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "people/country.h"
#include "people/player.h"
#include "people/search_sort_keys.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/player_rankings.h"
#include "screens/career_panels.h"

// Chooses which table searchScreen_draw builds and which columns drawEntryRow fills.
// kSearchViewNone draws no table at all.
int32_t g_searchView = kSearchViewNone;
// Holds one of the view codes in kDataViews' view column, not a list item id.
// updateDataViewCaption and sortSearchPlayers look it up there.
int32_t g_searchDataView = kSearchDataBasic;
// Holds the mi_code of the chosen sort row. sortSearchPlayers finds the row again among the rows
// of the current data view, so a code that view lacks leaves the order untouched.
int32_t g_searchSortCode = 0;
std::vector<int32_t> g_searchPlayerIds;
// Set on the first entry so that the criteria search runs only once. A change of career clears it,
// so the new career gets a fresh search.
bool g_searchVisited = false;
// Holds the id picked in the filter panel's country list, where 0 is "All". Apply in the Matches
// view copies it into g_searchMatchCountry.
int32_t g_searchCountryId = 0;
// Holds the age list's item id, from 0 to 3, the index into kAgeLabels.
int32_t g_searchAgeGroup = 0;
// A value of 0 or below lists the matches of every country.
int32_t g_searchMatchCountry = 0;
CDrawList g_searchDrawList;
// Rebuilt on each draw of the filter panel's content, through drawFilterPanel.
CDrawList g_searchFilterLabels;
CWidgetBlock g_searchBlock;
// Created by searchScreen_enter and deleted by searchScreen_leave, so it is null between visits.
CSearchWidgets* g_searchWidgets = nullptr;

namespace {

constexpr int kWhite = 2;
constexpr int kYellow = 4;
constexpr int kHighlight = 7;
constexpr int kLabel = 10;
constexpr int kCountryScreenId = 123;
constexpr int kCompetitionScreenId = 110;
constexpr int kStaffScreenId = 116;

// item is the id a row has in the data view list; view is the code stored in g_searchDataView.
struct DataViewItem {
    int32_t item;
    int32_t view;
    const char* caption;
};
// The rows are in item order, and item 5 is skipped. The view codes pair each format's batting
// view (odd) with its bowling view (the next even code), which drawPlayerRow relies on to find one
// stats record for both.
constexpr DataViewItem kDataViews[28] = {
    {1, 8101, "Basic"},
    {2, 8102, "Contract"},
    {3, 8103, "Bat Skills"},
    {4, 8104, "Bowl Skills"},
    {6, 8105, "Career Batting First Class"},
    {7, 8107, "Career Batting List A"},
    {8, 8109, "Career Batting T20"},
    {9, 8111, "Career Batting Tests"},
    {10, 8113, "Career Batting One Day"},
    {11, 8115, "Career Batting International T20"},
    {12, 8106, "Career Bowling First Class"},
    {13, 8108, "Career Bowling List A"},
    {14, 8110, "Career Bowling T20"},
    {15, 8112, "Career Bowling Tests"},
    {16, 8114, "Career Bowling One Day"},
    {17, 8116, "Career Bowling International T20"},
    {18, 8117, "Season Batting First Class"},
    {19, 8119, "Season Batting List A"},
    {20, 8121, "Season Batting T20"},
    {21, 8123, "Season Batting Tests"},
    {22, 8125, "Season Batting One Day"},
    {23, 8127, "Season Batting International T20"},
    {24, 8118, "Season Bowling First Class"},
    {25, 8120, "Season Bowling List A"},
    {26, 8122, "Season Bowling T20"},
    {27, 8124, "Season Bowling Tests"},
    {28, 8126, "Season Bowling One Day"},
    {29, 8128, "Season Bowling International T20"},
};

const char* const kBandLabels[5] = {"Opener", "Top Order", "Middle Order", "Late Order", "Tail Ender"};
const char* const kBowlLabels[6] = {"Fast", "Fast Medium", "Medium Fast", "Medium", "Off Spin", "Leg Spin"};
// The age list adds these with ids 0 to 3, so an age group indexes this array directly.
const char* const kAgeLabels[4] = {"All Ages", "Under 19s", "Under 27s", "Over 34s"};

// The career the results belong to: the stamp a career gets when it is made.
CareerStamp g_resultsCareer;

// Does nothing when no application exists.
void switchTo(int id)
{
    if (g_application != nullptr)
        setScreen(g_application, id);
}

void requestRedraw()
{
    if (g_window != nullptr)
        g_window->mb_redraw = 1;
}

// Centres the caption horizontally and places it 8 pixels above the vertical middle. For example,
// x 390, width 170, y 153 and height 20 give a caption at 475, 155.
void place(CGUIObject& w, int x, int y, int width, int height, const char* caption)
{
    w.setRect(x, y, width, height);
    w.setCaption(caption);
    w.mi_captionX = x + width / 2;
    w.mi_captionY = y + height / 2 - 8;
}

// Enables one spot for each result among the first 25 and disables the rest, whatever the scroll
// position. For example, 3 results enable spots 0 to 2 and disable spots 3 to 24.
void enableRowSpots()
{
    if (g_searchWidgets == nullptr)
        return;
    const size_t count = g_searchResults.size();
    for (size_t i = 0; i < 25; ++i) {
        CHighlightedSpot& s = g_searchWidgets->rowSpots[i];
        if (i < count)
            s.enable();
        else
            s.disable();
    }
}

// The results put in the order of g_searchPlayerIds, other kinds after them.
void rebuildResultsFromIds()
{
    // Non-player entries are set aside in their present order so that the player entries can be
    // rewritten wholesale. A player entry whose id is no longer in g_searchPlayerIds disappears.
    std::vector<CSearchResult> others;
    for (const CSearchResult& r : g_searchResults)
        if (r.mi_kind != kSearchPlayer)
            others.push_back(r);
    g_searchResults.clear();
    for (int32_t id : g_searchPlayerIds)
        g_searchResults.push_back({kSearchPlayer, id});
    g_searchResults.insert(g_searchResults.end(), others.begin(), others.end());
}

// Moves the bar to 0 only when 0 lies inside the bar's range; the range itself is not touched.
void setScrollTop()
{
    if (g_searchWidgets == nullptr)
        return;
    CScrollBar& bar = g_searchWidgets->scroll;
    if (bar.mi_minimum <= 0 && bar.mi_maximum >= 0)
        bar.mi_value = 0;
}

const char* sideName(int32_t id)
{
    // With no countries loaded, every side name is empty.
    if (db_countries.empty())
        return "";
    return db_countries[static_cast<size_t>(getCountryIndex(id))].ms_name;
}

const char* clubShortName(int32_t id)
{
    // Ids below 1 and ids of no known team both show as "-".
    if (id < 1 || !teamExists(id))
        return "-";
    return db_teams[static_cast<size_t>(getTeamIndex(id))].ms_shortName;
}

// Folds batting positions 1 to 11 into five bands. Any other position shows "?".
const char* positionWords(int32_t position)
{
    if (position == 1 || position == 2)
        return "Opener";
    if (position == 3 || position == 4)
        return "Top Order";
    if (position == 5 || position == 6)
        return "Middle Order";
    if (position >= 7 && position <= 9)
        return "Lower Order";
    if (position == 10 || position == 11)
        return "Tail Ender";
    return "?";
}

// In out-of-20 mode, the stored value is divided by 5 with integer division, so 87 shows as 17.
// Otherwise the stored value is shown.
int skillShown(int32_t value)
{
    if (g_application != nullptr && g_application->mb_skillsOutOf20)
        return value / 5;
    return value;
}

// The sentinel is compared exactly and differs by column: -1 for the batting average, kNoFigure
// for the bowling figures.
void figure(int x, int y, float value, float undefined)
{
    if (value == undefined)
        g_searchDrawList.addText(x, y, ALIGN_RIGHT, kWhite, 1, "-");
    else
        g_searchDrawList.addText(x, y, ALIGN_RIGHT, kHighlight, 1, "%1.2f", value);
}

// All headings sit at y 215, above the first row at 240. The Basic view's "Teams" heading is
// centred at 477, over its four club columns.
void drawPlayerHeadings()
{
    CDrawList& list = g_searchDrawList;
    list.addText(610, 150, ALIGN_LEFT, kHighlight, 4, "Name Search");
    list.addText(220, 185, ALIGN_LEFT, kHighlight, 4, "View");
    list.addText(610, 185, ALIGN_LEFT, kHighlight, 4, "Sort by");
    list.addText(265, 215, ALIGN_LEFT, kYellow, 4, "Name");
    const int32_t v = g_searchDataView;
    if (v == kSearchDataBasic)
        list.addText(477, 215, ALIGN_CENTRE, kYellow, 4, "Teams");
    else
        list.addText(435, 215, ALIGN_CENTRE, kYellow, 4, "Team");
    const auto heads = [&](int alignment, std::initializer_list<std::pair<const char*, int>> items) {
        for (const auto& item : items)
            list.addText(item.second, 215, alignment, kYellow, 4, "%s", item.first);
    };
    if (v == kSearchDataBasic)
        heads(ALIGN_LEFT, {{"Country", 565}, {"Born", 650}, {"Bat Pos", 760}, {"Bowl Type", 870}});
    else if (v == kSearchDataContract)
        heads(ALIGN_CENTRE, {{"NH End Date", 560}, {"Salary", 670}, {"SH End Date", 820}, {"Salary", 930}});
    else if (v == kSearchDataBatSkills)
        heads(ALIGN_RIGHT, {{"Av Skill", 570}, {"Front", 620}, {"Back", 670}, {"Off", 720}, {"On", 770},
                            {"Pace", 820}, {"Spin", 870}, {"Speed", 920}});
    else if (v == kSearchDataBowlSkills)
        heads(ALIGN_RIGHT,
              {{"Av Skill", 570}, {"Type", 620}, {"Skill", 700}, {"Cons", 780}, {"Var", 860}, {"Mov", 940}});
    else if (v >= kSearchDataFirstStats && v <= kSearchDataLastStats && v % 2 == 1)
        heads(ALIGN_RIGHT, {{"M", 490}, {"Inns", 530}, {"NO", 570}, {"Runs", 630}, {"Ave", 695}, {"HS", 760},
                            {"100s", 810}, {"50s", 860}, {"Ct", 910}, {"St", 960}});
    else if (v >= kSearchDataFirstStats && v <= kSearchDataLastStats)
        heads(ALIGN_RIGHT, {{"Overs", 510}, {"Runs", 590}, {"W", 650}, {"Ave", 710}, {"BB", 770}, {"5w", 820},
                            {"10w", 860}, {"SR", 910}, {"Eco", 960}});
}

// A contract is shown when it has at least one year left, or none left while the player has a
// club. Otherwise both cells show "-", drawn 2 pixels higher than the filled text.
void contractCells(const CPlayerContract& c, int32_t club, int dateX, int salaryX, const char* month, int y)
{
    CDrawList& list = g_searchDrawList;
    if (c.mi_years >= 1 || (c.mi_years == 0 && club > 0)) {
        // The end year is the current year plus mi_years, and 0 plus mi_years when no game is
        // loaded. A contract with one year left is highlighted.
        const int year = g_cricket != nullptr ? g_cricket->mo_date.mi_year : 0;
        list.addText(dateX, y + 2, ALIGN_CENTRE, c.mi_years == 1 ? kHighlight : kWhite, 1, "%s %d", month,
                     year + c.mi_years);
        list.addText(salaryX, y + 2, ALIGN_CENTRE, kWhite, 1, "%d", c.mi_salary);
    } else {
        list.addText(dateX, y, ALIGN_CENTRE, kWhite, 1, "-");
        list.addText(salaryX, y, ALIGN_CENTRE, kWhite, 1, "-");
    }
}

// Indexes db_players by id directly; searchScreen_draw only calls it for ids that pass
// isValidPlayer.
void drawPlayerRow(int32_t id, int y)
{
    CDrawList& list = g_searchDrawList;
    const CPlayer& p = db_players[static_cast<size_t>(id)];
    // A status of 6 on either contract hides the skill values behind "?". The bowling type stays
    // visible.
    const bool hidden = p.mc_nhContract.mi_status == 6 || p.mc_shContract.mi_status == 6;
    list.addSprite(spriteAt(getPlayerRoleIcon(id)), 189, y + 2);
    list.addRect(1, 182, y - 2, 410, y + 17, 0, 0);
    list.addRect(1, 412, y - 2, 975, y + 17, 0, 0);
    list.addText(215, y, ALIGN_LEFT, kWhite, 1, "%s", p.getFullName());
    const int32_t v = g_searchDataView;
    if (v == kSearchDataBasic) {
        const int32_t clubs[4] = {p.mi_nhTeam, p.mi_shTeam, p.mi_islTeam, p.mi_bblTeam};
        for (int k = 0; k < 4; ++k)
            list.addText(435 + 42 * k, y, ALIGN_CENTRE, kLabel, 1, "%s", clubShortName(clubs[k]));
    } else {
        list.addText(435, y, ALIGN_CENTRE, kLabel, 1, "%s", clubShortName(p.getCurrentClub()));
    }
    if (v == kSearchDataBasic) {
        list.addSprite(spriteAt(getTeamLogoSprite(p.mi_nationality, 1)), 585, y);
        char born[32];
        formatBirthDate(born, sizeof born, p.mi_birthDay, p.mi_birthMonth, p.mi_birthYear);
        list.addText(650, y, ALIGN_LEFT, kWhite, 1, "%s", born);
        list.addText(760, y, ALIGN_LEFT, kWhite, 1, "%s", positionWords(p.mi_fcPosition));
        list.addText(870, y, ALIGN_LEFT, kWhite, 1, "%s", p.getBowlingTypeCode());
    } else if (v == kSearchDataContract) {
        contractCells(p.mc_nhContract, p.mi_nhTeam, 560, 670, "Apr", y);
        contractCells(p.mc_shContract, p.mi_shTeam, 820, 930, "Oct", y);
    } else if (v == kSearchDataBatSkills) {
        const int32_t skills[7] = {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside,
                                   p.mi_vsPace,    p.mi_vsSpin,   p.mi_aggression};
        // The "?" loop covers x 570 to 920 in steps of 50: eight cells, for the average and the
        // seven skills.
        if (hidden) {
            for (int x = 570; x <= 920; x += 50)
                list.addText(x, y, ALIGN_RIGHT, kWhite, 1, "?");
        } else {
            // The average covers the first six skills only; aggression is shown but not averaged.
            // It uses the stored values, not skillShown, so 60, 70, 80, 50, 40 and 60 give 60.0 in
            // either mode.
            float mean = 0.0f;
            for (int k = 0; k < 6; ++k)
                mean += static_cast<float>(skills[k]);
            list.addText(570, y, ALIGN_RIGHT, kWhite, 1, "%2.1f", mean / 6.0f);
            for (int k = 0; k < 7; ++k)
                list.addText(620 + 50 * k, y, ALIGN_RIGHT, kWhite, 1, "%d", skillShown(skills[k]));
        }
    } else if (v == kSearchDataBowlSkills) {
        list.addText(620, y, ALIGN_RIGHT, kHighlight, 1, "%s", p.getBowlingTypeCode());
        const int32_t skills[4] = {p.mi_bowlSkill, p.mi_consistency, p.mi_variation, p.mi_movement};
        if (hidden) {
            for (int x : {570, 700, 780, 860, 940})
                list.addText(x, y, ALIGN_RIGHT, kWhite, 1, "?");
        } else {
            // Takes the mean of all four bowling skills, scaled by 0.25 rather than divided. The
            // cells follow at 700 plus 80 per skill.
            const float mean = static_cast<float>(skills[0] + skills[1] + skills[2] + skills[3]) * 0.25f;
            list.addText(570, y, ALIGN_RIGHT, kWhite, 1, "%2.1f", mean);
            for (int k = 0; k < 4; ++k)
                list.addText(700 + 80 * k, y, ALIGN_RIGHT, kWhite, 1, "%d", skillShown(skills[k]));
        }
    } else if (v >= kSearchDataFirstStats && v <= kSearchDataLastStats) {
        // Both views of a format share one record, because their adjacent codes halve to the same
        // index after subtracting the first stats code.
        const CHistoryRecord& r = p.mc_stats[(v - kSearchDataFirstStats) / 2];
        if (v % 2 == 1) {
            list.addText(490, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_matches);
            list.addText(530, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_innings);
            list.addText(570, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_notOuts);
            list.addText(630, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_runs);
            figure(695, y, r.mf_battingAverage, -1.0f);
            list.addText(760, y, ALIGN_RIGHT, kWhite, 1, r.mb_highScoreNotOut ? "%d*" : "%d", r.mi_highScore);
            list.addText(810, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_hundreds);
            list.addText(860, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_fifties);
            list.addText(910, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_catches);
            list.addText(960, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_stumpings);
        } else {
            // Shows balls as overs and balls, so 45 balls shows as "7.3".
            list.addText(510, y, ALIGN_RIGHT, kWhite, 1, "%d.%d", r.mi_ballsBowled / 6, r.mi_ballsBowled % 6);
            list.addText(590, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_runsConceded);
            list.addText(650, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_wickets);
            figure(710, y, r.mf_bowlingAverage, kNoFigure);
            // With no wicket taken, the best-bowling cell shows "-".
            if (r.mi_bestWickets >= 1)
                list.addText(770, y, ALIGN_RIGHT, kWhite, 1, "%d-%d", r.mi_bestWickets, r.mi_bestRuns);
            else
                list.addText(770, y, ALIGN_RIGHT, kWhite, 1, "-");
            list.addText(820, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_fiveWickets);
            list.addText(860, y, ALIGN_RIGHT, kWhite, 1, "%d", r.mi_tenWicketMatches);
            figure(910, y, r.mf_bowlingStrikeRate, kNoFigure);
            figure(960, y, static_cast<float>(r.md_economyRate), kNoFigure);
        }
    }
}

// Searches today's matches before the archive, and returns null when the id is in neither list.
const CMatch* matchOfId(int32_t id)
{
    for (const CMatch* m : db_matches)
        if (m != nullptr && m->mi_id == id)
            return m;
    for (const CMatch* m : db_archivedMatches)
        if (m != nullptr && m->mi_id == id)
            return m;
    return nullptr;
}

// The format column of the Competitions view. The day simulation sets every
// competition's format to the twenty-over tournament's, so the friendlies
// and the ranking tables, whose formats their ids fix, are named by id;
// the others by their format code. Null for a code without a name.
const char* competitionFormatText(const CCompetition& c)
{
    switch (c.mi_id) {
    case 494:
    case 495:
    case 496:
    case 497: return "Non-FC";
    case 498: return "Non List-A";
    case 499: return "Unf T20";
    case 500: return "Test";
    case 501: return "ODI";
    case 509: return "Int T20";
    default: break;
    }
    // Codes 2, 0 and anything outside 1 to 9 have no name, so they return null and the caller
    // leaves the Format column blank.
    static const char* const formats[10] = {"", "Test", "", "FC", "List-A", "Non-FC", "Non List-A",
                                            "T20", "Int T20", "Unf T20"};
    if (c.mi_format >= 1 && c.mi_format <= 9 && formats[c.mi_format][0] != '\0')
        return formats[c.mi_format];
    return nullptr;
}

// A row of the Overview, Teams, Competitions and Matches views; an entry of
// a kind the view does not list, or naming no record, leaves it empty.
void drawEntryRow(const CSearchResult& e, int y)
{
    CDrawList& list = g_searchDrawList;
    const int32_t view = g_searchView;
    const bool overview = view == kSearchViewOverview;
    // Player entries are drawn only in the Overview. In the other views they fall through every
    // branch and leave the row empty.
    if (e.mi_kind == kSearchPlayer && overview && isValidPlayer(e.mi_id)) {
        const CPlayer& p = db_players[static_cast<size_t>(e.mi_id)];
        list.addText(192, y, ALIGN_LEFT, kWhite, 1, "%s", p.getShortFullName());
        const int32_t club = p.getCurrentClub();
        if (club > 0 && teamExists(club))
            list.addText(562, y, ALIGN_LEFT, kHighlight, 1, "%s", db_teams[static_cast<size_t>(getTeamIndex(club))].ms_name);
        else
            list.addText(562, y, ALIGN_LEFT, kHighlight, 1, "Unattached");
        return;
    }
    // The mi_id decides what a club entry names. An id of 1000 or more is a team; a lower id is
    // treated as a country, the same as a kSearchCountry entry.
    const bool club = e.mi_kind == kSearchClub && e.mi_id >= 1000;
    const bool side = (e.mi_kind == kSearchClub && e.mi_id < 1000) || e.mi_kind == kSearchCountry;
    if ((club || side) && (overview || view == kSearchViewTeams)) {
        if (club && teamExists(e.mi_id)) {
            const CTeam& t = db_teams[static_cast<size_t>(getTeamIndex(e.mi_id))];
            list.addText(192, y, ALIGN_LEFT, kWhite, 1, "%s", t.ms_name);
            // The second column moves with the view, to 562 in the Overview and 462 in Teams,
            // matching drawEntryHeadings.
            list.addText(overview ? 562 : 462, y, ALIGN_LEFT, kHighlight, 1, "%s", sideName(t.mi_country));
        } else if (side && countryExists(e.mi_id)) {
            list.addText(192, y, ALIGN_LEFT, kWhite, 1, "%s", sideName(e.mi_id));
        }
        return;
    }
    if (e.mi_kind == kSearchCompetition && (overview || view == kSearchViewCompetitions) &&
        competitionExists(e.mi_id)) {
        const CCompetition& c = getCompetition(getCompetitionIndex(e.mi_id));
        list.addText(192, y, ALIGN_LEFT, kWhite, 1, "%s", c.ms_name);
        list.addText(overview ? 562 : 492, y, ALIGN_LEFT, kHighlight, 1, "%s", sideName(c.mi_country));
        if (overview)
            return;
        // Only kinds 1 and 2 get a Type; any other kind leaves the cell blank while the other
        // columns are still drawn.
        if (c.mi_kind == 1 || c.mi_kind == 2)
            list.addText(692, y, ALIGN_LEFT, kHighlight, 1, "%s", c.mi_kind == 1 ? "League" : "Cup");
        list.addText(752, y, ALIGN_LEFT, kHighlight, 1, "%d", c.mi_teamCount);
        if (const char* format = competitionFormatText(c))
            list.addText(902, y, ALIGN_LEFT, kHighlight, 1, "%s", format);
        return;
    }
    if (e.mi_kind == kSearchMatch && view == kSearchViewMatches) {
        if (const CMatch* m = matchOfId(e.mi_id)) {
            // The side names are held in strings so that their c_str pointers stay valid through
            // the addText call.
            const std::string first = m->getSideName(m->mi_team1);
            const std::string second = m->getSideName(m->mi_team2);
            list.addText(192, y, ALIGN_LEFT, kWhite, 1, "%s v %s - %s", first.c_str(), second.c_str(),
                         m->getResultText());
        }
    }
}

void logSearchView()
{
    logMessage("Search view %d: %d items", g_searchView, static_cast<int>(g_searchResults.size()));
}

// The column headings of the Overview, Teams, Competitions and Matches
// tables, over the columns drawEntryRow fills.
void drawEntryHeadings()
{
    struct Heading {
        int x;
        const char* text;
    };
    static const Heading overview[] = {{192, "Name"}, {562, "Club or Country"}};
    static const Heading teams[] = {{192, "Team"}, {462, "Country"}};
    static const Heading competitions[] = {
        {192, "Competition"}, {492, "Country"}, {692, "Type"}, {752, "Teams"}, {902, "Format"}};
    static const Heading matches[] = {{192, "Match and Result"}};
    const Heading* first = nullptr;
    const Heading* last = nullptr;
    if (g_searchView == kSearchViewOverview) {
        first = std::begin(overview);
        last = std::end(overview);
    } else if (g_searchView == kSearchViewTeams) {
        first = std::begin(teams);
        last = std::end(teams);
    } else if (g_searchView == kSearchViewCompetitions) {
        first = std::begin(competitions);
        last = std::end(competitions);
    } else if (g_searchView == kSearchViewMatches) {
        first = std::begin(matches);
        last = std::end(matches);
    }
    for (const Heading* h = first; h != last; ++h)
        g_searchDrawList.addText(h->x, 215, ALIGN_LEFT, kYellow, 4, "%s", h->text);
}

// The country of a match's ground; 0 for a ground not in the table.
int32_t matchGroundCountry(const CMatch& m)
{
    for (const CGround& g : db_grounds)
        if (g.mi_id == m.mi_ground)
            return g.mi_country;
    return 0;
}

// The Matches view's entries: every finished match, oldest first, then the
// matches in play; with a country chosen, those played in it.
void appendMatchEntries()
{
    for (const std::vector<CMatch*>* list : {&db_archivedMatches, &db_matches})
        for (const CMatch* m : *list)
            if (m != nullptr && (g_searchMatchCountry <= 0 || matchGroundCountry(*m) == g_searchMatchCountry))
                g_searchResults.push_back({kSearchMatch, m->mi_id});
}

// The filter panel offers the player filters, or in the Matches view the
// match filter alone: the country the match is played in.
void showFilterPanelFor(CSearchWidgets& w, int32_t view)
{
    // The country list and the Apply button are not in this list, so they stay visible in every
    // view. The Matches view hides only the player filters.
    const bool players = view != kSearchViewMatches;
    std::vector<CGUIObject*> playerFilters = {&w.injuriesTick, &w.noneTick, &w.keepersTick, &w.availableTick,
                                              &w.ageList};
    for (CTickBox& t : w.bandTicks)
        playerFilters.push_back(&t);
    for (CTickBox& t : w.bowlTicks)
        playerFilters.push_back(&t);
    for (CGUIObject* widget : playerFilters)
        showWidget(widget, players);
}

// Every position, bowling, injury, none and keeper tick starts checked, so a first search drops no
// one for those reasons. "Only available" starts unchecked, and it is disabled when the user has
// no club.
void fillFilterPanel(CSearchWidgets& w)
{
    CDialog& d = w.filterPanel;
    d.setRect(311, 234, 600, 300);
    d.setCaption("Filter Search");
    for (int k = 0; k < 5; ++k) {
        w.bandTicks[k].setRect(5, 30 + 20 * k, 20, 20);
        w.bandTicks[k].mb_checked = 1;
        d.addChild(&w.bandTicks[k]);
    }
    w.injuriesTick.setRect(5, 170, 20, 20);
    w.injuriesTick.mb_checked = 1;
    d.addChild(&w.injuriesTick);
    for (int k = 0; k < 6; ++k) {
        w.bowlTicks[k].setRect(150, 30 + 20 * k, 20, 20);
        w.bowlTicks[k].mb_checked = 1;
        d.addChild(&w.bowlTicks[k]);
    }
    w.noneTick.setRect(150, 150, 20, 20);
    w.noneTick.mb_checked = 1;
    d.addChild(&w.noneTick);
    w.keepersTick.setRect(150, 170, 20, 20);
    w.keepersTick.mb_checked = 1;
    d.addChild(&w.keepersTick);
    w.availableTick.setRect(330, 70, 20, 20);
    w.availableTick.mb_checked = 0;
    if (userClubId() < 1)
        w.availableTick.disable();
    d.addChild(&w.availableTick);
    w.countryList.setRect(310, 30, 138, 25);
    // "All" carries id 0, which the search treats as every country. Senior countries follow,
    // carrying their own ids.
    w.countryList.addItem("All", 0);
    for (const CCountry& c : db_countries)
        if (c.mi_kind == COUNTRY_KIND_SENIOR)
            w.countryList.addItem(c.ms_name, c.mi_id);
    w.countryList.selectById(0);
    d.addChild(&w.countryList);
    w.ageList.setRect(310, 100, 120, 25);
    for (int k = 0; k < 4; ++k)
        w.ageList.addItem(kAgeLabels[k], k);
    w.ageList.selectById(0);
    d.addChild(&w.ageList);
    place(w.applyButton, 150, 220, 100, 20, "Apply");
    d.addChild(&w.applyButton);
    // The panel stays hidden until Filter is clicked in searchScreen_update.
    d.hide();
}

// The filter panel's labels: one beside each tick box and one after each of
// the two lists, in every view.
void drawFilterPanel()
{
    buildFilterPanelLabels();
    g_searchFilterLabels.render();
}

// The panel's boxes and lists set from the criteria.
void showCriteriaInPanel(CSearchWidgets& w, const CCoachSettings& c)
{
    for (int k = 0; k < 5; ++k)
        w.bandTicks[k].mb_checked = c.mb_allowPosition[k];
    for (int k = 0; k < 6; ++k)
        w.bowlTicks[k].mb_checked = c.mb_allowBowling[k];
    w.noneTick.mb_checked = c.mb_allowNonBowlers;
    w.keepersTick.mb_checked = c.mb_allowKeepers;
    w.injuriesTick.mb_checked = c.mb_allowInjured;
    w.availableTick.mb_checked = c.mb_panelFlags[1];
    g_searchCountryId = c.mi_nationality;
    // A nationality outside the list's positions leaves the list's selection and caption as they
    // were, while g_searchCountryId still takes the value.
    if (c.mi_nationality >= 0 && c.mi_nationality < static_cast<int32_t>(w.countryList.mv_items.size())) {
        w.countryList.mi_selected = c.mi_nationality;
        w.countryList.setCaption(w.countryList.mv_items[static_cast<size_t>(c.mi_nationality)].ms_text);
    }
    g_searchAgeGroup = c.mi_ageGroup;
    w.ageList.selectById(c.mi_ageGroup);
    w.nameEdit.setCaption(c.ms_name.c_str());
}

void searchScreen_enter()
{
    // A different career stamp means the stored ids refer to other tables. The results are dropped
    // and g_searchVisited is cleared, so the criteria search below runs again.
    if (!(currentCareer() == g_resultsCareer)) {
        // Another career: what the list held named the old tables.
        g_searchResults.clear();
        g_searchPlayerIds.clear();
        g_searchVisited = false;
        g_resultsCareer = currentCareer();
    }
    // Every player's career averages are recalculated before any stats view can draw them.
    for (int32_t id = 0; id < getPlayerCount(); ++id)
        db_players[static_cast<size_t>(id)].recalcCareerAverages();
    g_searchBlock.mvp_widgets.clear();
    // Relinks the block to the application's skin and navigation panel, which resetScreenObjects
    // unlinks.
    if (g_application != nullptr) {
        g_searchBlock.mp_skin = &g_application->mo_skin;
        g_searchBlock.mp_navigationPanel = &g_application->mo_navigationPanel;
    }
    // The widgets of an earlier visit are deleted before new ones are made. Deleting null does
    // nothing.
    delete g_searchWidgets;
    g_searchWidgets = new CSearchWidgets;
    CSearchWidgets& w = *g_searchWidgets;
    place(w.header, 160, 125, 864, 25, "Search Overview");
    w.header.mi_captionX = 592;
    w.header.mi_captionY = 129;
    static const char* const tabs[5] = {"Overview", "Players", "Teams", "Competitions", "Matches"};
    for (int k = 0; k < 5; ++k) {
        // Five tabs 173 pixels wide start at x 160. The last is 172 wide, so the row ends at 160 +
        // 173 × 4 + 172 = 1024, the header's right edge.
        place(w.tabs[k], 160 + 173 * k, 81, k == 4 ? 172 : 173, 33, tabs[k]);
        w.tabs[k].mi_captionY = 89;
        w.tabs[k].mi_style = 2;
    }
    w.coachSpot.setRect(382, 51, 260, 20);
    w.coachSpot.setHint("Visit profile page");
    place(w.filterButton, 390, 153, 170, 20, "Filter");
    w.nameEdit.setRect(750, 150, 180, 30);
    w.nameEdit.setCaption("");
    place(w.findButton, 940, 153, 70, 20, "Find");
    w.dataViewList.setRect(310, 185, 250, 25);
    w.sortList.setRect(750, 185, 180, 25);
    w.scroll.setRect(988, 240, 18, 400);
    w.scroll.mb_horizontal = 0;
    // All 25 spots start hidden. Only the first kSearchRows are shown after the view is set, and
    // enableRowSpots then disables those beyond the results.
    for (int i = 0; i < 25; ++i) {
        w.rowSpots[i].setRect(182, 238 + 20 * i, 793, 18);
        w.rowSpots[i].hide();
    }
    fillFilterPanel(w);
    w.filterPanel.mf_drawContent = drawFilterPanel;

    g_searchBlock.add(&w.header);
    for (CHighlightedSpot& s : w.rowSpots)
        g_searchBlock.add(&s);
    for (CButton& b : w.tabs)
        g_searchBlock.add(&b);
    g_searchBlock.add(&w.coachSpot);
    g_searchBlock.add(&w.filterButton);
    g_searchBlock.add(&w.nameEdit);
    g_searchBlock.add(&w.findButton);
    g_searchBlock.add(&w.scroll);
    g_searchBlock.add(&w.sortList);
    g_searchBlock.add(&w.dataViewList);
    g_searchBlock.add(&w.filterPanel);
    // Only the panel was added to the block, so its children are pointed at the block by hand.
    for (CGUIObject* child : w.filterPanel.mvp_children)
        child->mp_block = &g_searchBlock;

    CCoach* coach = userCoach();
    const bool saved = coach != nullptr && coach->mb_searchSaved == 1;
    if (saved) {
        g_searchView = coach->mi_searchView;
        g_searchDataView = coach->mi_searchDataView;
        // mi_leadB becomes the data view list's selected position below, so -1 is replaced by 0.
        if (coach->mc_settingsA.mi_leadB == -1)
            coach->mc_settingsA.mi_leadB = 0;
        // The global criteria keep their own results pointer, so the coach's saved pointer does
        // not replace it.
        std::vector<CSearchResult>* results = g_searchCriteria.mp_results;
        g_searchCriteria = coach->mc_settingsA;
        g_searchCriteria.mp_results = results;
        showCriteriaInPanel(w, g_searchCriteria);
        fillSearchSortList(g_searchDataView);
        w.dataViewList.mi_selected = g_searchCriteria.mi_leadB;
        // The sort comes back with its list position.
        const int32_t sortIndex = coach->mi_searchSortIndex;
        // A saved position beyond the refilled list is ignored. Otherwise the sort code comes from
        // the row whose item matches the item at that position.
        if (sortIndex >= 0 && sortIndex < static_cast<int32_t>(w.sortList.mv_items.size())) {
            w.sortList.mi_selected = sortIndex;
            for (const CSearchSortRow& row : searchSortRows(g_searchDataView))
                if (row.mi_item == w.sortList.mv_items[static_cast<size_t>(sortIndex)].mi_id)
                    g_searchSortCode = row.mi_code;
        }
        sortSearchPlayers();
    } else {
        g_searchView = kSearchViewNone;
        g_searchDataView = kSearchDataBasic;
        g_searchCountryId = 0;
        g_searchAgeGroup = 0;
        fillSearchSortList(kSearchDataBasic);
        w.sortList.mi_selected = 0;
        // Without saved settings, the players are sorted by the item with id 1.
        sortSearchPlayersByColumn(1);
    }
    if (!g_searchVisited) {
        g_searchVisited = true;
        runCriteriaSearch();
    }
    // updateSearchScrollBar puts the value back to 0 and sets the range. The saved scroll is
    // restored only afterwards, and only when it fits the new range.
    updateSearchScrollBar();
    if (saved) {
        const int32_t scroll = coach->mi_searchScroll;
        if (scroll >= w.scroll.mi_minimum && scroll <= w.scroll.mi_maximum)
            w.scroll.mi_value = scroll;
    }
    setSearchView(g_searchView);
    for (int i = 0; i < kSearchRows; ++i)
        w.rowSpots[i].show();
    enableRowSpots();
    w.scroll.show();
    if (g_searchView == kSearchViewPlayers) {
        w.dataViewList.show();
        w.sortList.show();
    }
    updateDataViewCaption();
    // The flag makes searchScreen_draw add the date and the clock.
    if (g_application != nullptr)
        g_application->mb_showDate = 1;
    searchScreen_draw();
}

// A player id that fails isValidPlayer opens nothing. A club entry below 1000 opens the country
// screen, like a country entry. A match id goes to the scorecard screen, today's matches searched
// first.
void openRow(const CSearchResult& e)
{
    switch (e.mi_kind) {
    case kSearchPlayer:
        if (isValidPlayer(e.mi_id)) {
            g_selectedPlayer = e.mi_id;
            switchTo(kProfileScreen);
        }
        return;
    case kSearchClub:
        if (e.mi_id >= 1000) {
            g_selectedTeam = e.mi_id;
            switchTo(kTeamScreen);
        } else {
            g_selectedCountry = e.mi_id;
            switchTo(kCountryScreenId);
        }
        return;
    case kSearchCountry:
        g_selectedCountry = e.mi_id;
        switchTo(kCountryScreenId);
        return;
    case kSearchCompetition:
        g_selectedCompetition = e.mi_id;
        switchTo(kCompetitionScreenId);
        return;
    case kSearchMatch: openScorecardByMatchId(e.mi_id); return;
    default: return;
    }
}

void searchScreen_update()
{
    // No input is handled while a popup is open or before the widgets exist.
    if (g_searchWidgets == nullptr || popupOpen())
        return;
    CSearchWidgets& w = *g_searchWidgets;
    if (takeClick(w.findButton)) {
        runCriteriaSearch();
        // The players found are shown in the Players view, whatever view
        // Find was clicked in.
        if (g_searchView != kSearchViewPlayers) {
            setSearchView(kSearchViewPlayers);
            sortSearchPlayers();
            updateSearchScrollBar();
        }
        searchScreen_draw();
        logSearchView();
    }
    // Returns at once after switching, so the leaving screen handles no further input.
    if (takeClick(w.coachSpot)) {
        if (const CCoach* coach = userCoach()) {
            g_selectedStaff = coach->mi_id;
            switchTo(kStaffScreenId);
            return;
        }
    }
    if (isClicked(w.scroll)) {
        requestRedraw();
        searchScreen_draw();
    }
    // The Players tab is checked first. Each clicked tab runs a name search of its kind with empty
    // text, which replaces the current results.
    static const int order[5] = {1, 0, 2, 3, 4};
    static const int32_t kinds[5] = {kSearchAll, kSearchPlayer, kSearchClub, kSearchCompetition, kSearchMatch};
    static const int32_t views[5] = {kSearchViewOverview, kSearchViewPlayers, kSearchViewTeams,
                                     kSearchViewCompetitions, kSearchViewMatches};
    for (int k : order) {
        if (!isClicked(w.tabs[k]))
            continue;
        w.tabs[k].mi_state = GUI_NORMAL;
        runNameSearch(kinds[k], "");
        setScrollTop();
        setSearchView(views[k]);
        if (views[k] == kSearchViewPlayers)
            sortSearchPlayers();
        requestRedraw();
        updateSearchScrollBar();
        searchScreen_draw();
        logSearchView();
    }
    if (scrollByWheel(w.scroll)) {
        requestRedraw();
        searchScreen_draw();
    }
    // The panel turns modal, then showFilterPanelFor decides which filters fit the current view.
    if (takeClick(w.filterButton)) {
        w.filterPanel.mb_modal = 1;
        w.filterPanel.show();
        showFilterPanelFor(w, g_searchView);
    }
    if (w.filterPanel.mb_visible) {
        if (isClicked(w.applyButton)) {
            w.filterPanel.reset();
            w.filterPanel.hide();
            w.filterPanel.mb_modal = 0;
            // The Matches view's list depends on g_searchMatchCountry alone, so the picked country
            // is copied there before the matches are listed again.
            if (g_searchView == kSearchViewMatches) {
                // The match filter: the list of matches again, in the Matches view.
                g_searchMatchCountry = g_searchCountryId;
                runNameSearch(kSearchMatch, "");
                setScrollTop();
            } else {
                runCriteriaSearch();
                runNameSearch(kSearchPlayer, "");
                setScrollTop();
                setSearchView(kSearchViewPlayers);
                sortSearchPlayers();
            }
            requestRedraw();
            updateSearchScrollBar();
            searchScreen_draw();
            logSearchView();
        }
        // Picks are only stored here. The next criteria search, or Apply in the Matches view, puts
        // them to use.
        if (w.countryList.mi_mode == DROPDOWN_PICKED) {
            g_searchCountryId = w.countryList.getSelectedId();
            w.countryList.close();
        }
        if (w.ageList.mi_mode == DROPDOWN_PICKED) {
            g_searchAgeGroup = w.ageList.getSelectedId();
            w.ageList.close();
        }
    }
    for (int i = 0; i < kSearchRows; ++i) {
        if (!isClicked(w.rowSpots[i]))
            continue;
        w.rowSpots[i].mi_state = GUI_NORMAL;
        // The spot's row plus the scroll value gives the entry. Spots past the last entry open
        // nothing.
        const size_t index = static_cast<size_t>(i + searchScrollPosition());
        if (index < g_searchResults.size()) {
            openRow(g_searchResults[index]);
            // Returns at once, because openRow may already have switched screens.
            return;
        }
    }
    // The sort and data view lists are handled only in the Players view.
    if (g_searchView == kSearchViewPlayers) {
        if (w.sortList.mi_mode == DROPDOWN_PICKED)
            sortSearchPlayersByColumn(w.sortList.getSelectedId());
        if (w.dataViewList.mi_mode == DROPDOWN_PICKED)
            chooseSearchDataView(w.dataViewList.getSelectedId());
    }
}

// Draws the background first, then the draw list, then the widgets on top.
void searchScreen_overlay()
{
    if (g_application != nullptr)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_searchDrawList.render();
    g_searchBlock.draw();
}

void searchScreen_leave()
{
    // Saves state only when a coach and the widgets both exist. The coach keeps its own results
    // pointer across the copy, and mi_leadB carries the data view list's position.
    if (CCoach* coach = userCoach(); coach != nullptr && g_searchWidgets != nullptr) {
        coach->mb_searchSaved = 1;
        coach->mi_searchView = g_searchView;
        coach->mi_searchDataView = g_searchDataView;
        coach->mi_searchSortIndex = g_searchWidgets->sortList.mi_selected;
        coach->mi_searchScroll = g_searchWidgets->scroll.mi_value;
        g_searchCriteria.mi_leadB = g_searchWidgets->dataViewList.mi_selected;
        std::vector<CSearchResult>* results = coach->mc_settingsA.mp_results;
        coach->mc_settingsA = g_searchCriteria;
        coach->mc_settingsA.mp_results = results;
    }
    // The block is emptied before the widgets it points to are deleted.
    g_searchBlock.mvp_widgets.clear();
    delete g_searchWidgets;
    g_searchWidgets = nullptr;
    g_searchDrawList.clear();
}

} // namespace

const char* searchViewTitle(int32_t view)
{
    switch (view) {
    case kSearchViewPlayers: return "Search Results: Players";
    case kSearchViewTeams: return "Search Results: Teams";
    case kSearchViewCompetitions: return "Search Results: Competitions";
    case kSearchViewMatches: return "Search Results: Matches";
    // Covers the None view as well as the Overview.
    default: return "Search Overview";
    }
}

void buildFilterPanelLabels()
{
    CDrawList& list = g_searchFilterLabels;
    // Cleared first, so without widgets the panel draws no labels.
    list.clear();
    if (g_searchWidgets == nullptr)
        return;
    const CDialog& d = g_searchWidgets->filterPanel;
    // Labels are placed from the panel's current position and title height, so they follow the
    // panel wherever it is drawn.
    const int top = d.mi_y + d.mi_titleHeight;
    if (g_searchView == kSearchViewMatches) {
        // In the Matches view only the country list is labelled, as "Played in".
        list.addText(d.mi_x + 440, top + 34, ALIGN_LEFT, kWhite, 1, "Played in");
        return;
    }
    for (int k = 0; k < 5; ++k)
        list.addText(d.mi_x + 30, top + 32 + 20 * k, ALIGN_LEFT, kWhite, 1, "%s", kBandLabels[k]);
    list.addText(d.mi_x + 30, top + 172, ALIGN_LEFT, kWhite, 1, "Allow injuries");
    for (int k = 0; k < 6; ++k)
        list.addText(d.mi_x + 180, top + 32 + 20 * k, ALIGN_LEFT, kWhite, 1, "%s", kBowlLabels[k]);
    list.addText(d.mi_x + 180, top + 152, ALIGN_LEFT, kWhite, 1, "None");
    list.addText(d.mi_x + 180, top + 172, ALIGN_LEFT, kWhite, 1, "Wicket Keepers");
    list.addText(d.mi_x + 350, top + 72, ALIGN_LEFT, kWhite, 1, "Only available players");
    // The two lists, labelled after their right edges.
    list.addText(d.mi_x + 440, top + 34, ALIGN_LEFT, kWhite, 1, "Nationality");
    list.addText(d.mi_x + 440, top + 104, ALIGN_LEFT, kWhite, 1, "Age");
}

int searchScrollPosition()
{
    // Returns 0 without widgets, so the drawing starts at the first entry.
    return g_searchWidgets != nullptr ? g_searchWidgets->scroll.mi_value : 0;
}

void setSearchView(int32_t view)
{
    // The view is stored even when no widgets exist, so a later draw still uses it.
    g_searchView = view;
    if (g_searchWidgets == nullptr)
        return;
    CSearchWidgets& w = *g_searchWidgets;
    w.header.setCaption(searchViewTitle(view));
    // Every view but the Overview leaves the Filter button enabled and shown.
    w.filterButton.enable();
    w.filterButton.show();
    switch (view) {
    case kSearchViewOverview:
        w.filterButton.disable();
        w.filterButton.hide();
        w.dataViewList.disable();
        w.dataViewList.hide();
        w.sortList.disable();
        w.sortList.hide();
        break;
    case kSearchViewPlayers:
        w.dataViewList.enable();
        w.dataViewList.show();
        w.sortList.enable();
        w.sortList.show();
        // The data view items are refilled on each switch to Players, so they never pile up.
        w.dataViewList.clearItems();
        for (const DataViewItem& item : kDataViews)
            w.dataViewList.addItem(item.caption, item.item);
        // The caption follows the data view in use.
        updateDataViewCaption();
        break;
    case kSearchViewTeams:
    case kSearchViewCompetitions:
    case kSearchViewMatches:
        w.dataViewList.disable();
        w.dataViewList.hide();
        w.sortList.disable();
        w.sortList.hide();
        break;
    default: break;
    }
}

void updateSearchScrollBar()
{
    if (g_searchWidgets == nullptr)
        return;
    CScrollBar& bar = g_searchWidgets->scroll;
    const int count = static_cast<int>(g_searchResults.size());
    // The value always goes back to 0. For example, 10 results more than kSearchRows give a
    // maximum of 10, so the last row can show the last entry.
    bar.mi_value = 0;
    if (count > kSearchRows) {
        bar.enable();
        bar.mi_maximum = count - kSearchRows;
    } else {
        bar.mi_maximum = 0;
        bar.disable();
    }
}

void searchScreen_draw()
{
    CDrawList& list = g_searchDrawList;
    // Each call rebuilds the whole list from the globals.
    list.clear();
    addScreenFrame(list);
    list.addRect(1, 167, 150, 1019, 715, 0, 0);
    list.addText(512, 15, ALIGN_CENTRE, kWhite, 2, "Player Search");
    if (g_application != nullptr && g_application->mb_showDate && g_cricket != nullptr) {
        list.addText(13, 14, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.toText());
        list.addText(13, 34, ALIGN_LEFT, kWhite, 1, "%s", pageClockText());
    }
    if (const CCoach* coach = userCoach())
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 1, "%s %s", coach->ms_firstName, coach->ms_surname);
    list.addRect(1, 182, 658, 975, 682, 0, 0);
    const size_t count = g_searchResults.size();
    // A single result gets the singular wording.
    if (count == 1)
        list.addText(579, 660, ALIGN_CENTRE, kHighlight, 1, "Found: 1 item");
    else
        list.addText(579, 660, ALIGN_CENTRE, kHighlight, 1, "Found: %d items", static_cast<int>(count));
    list.addRect(0, 186, 238, 975, 240, kWhite, 0);
    const int scroll = searchScrollPosition();
    // The Players view stops at the last result. The other views frame every row, empty ones
    // included.
    if (g_searchView == kSearchViewPlayers) {
        drawPlayerHeadings();
        for (int r = 0; r < kSearchRows; ++r) {
            const size_t i = static_cast<size_t>(r + scroll);
            if (i >= count)
                break;
            const CSearchResult& e = g_searchResults[i];
            // Only player entries naming a player of the tables are drawn as players.
            if (e.mi_kind == kSearchPlayer && isValidPlayer(e.mi_id))
                drawPlayerRow(e.mi_id, 240 + 20 * r);
        }
    } else if (g_searchView != kSearchViewNone) {
        drawEntryHeadings();
        for (int r = 0; r < kSearchRows; ++r) {
            const int y = 240 + 20 * r;
            list.addRect(1, 182, y - 2, 975, y + 17, 0, 0);
            const size_t i = static_cast<size_t>(r + scroll);
            if (i < count)
                drawEntryRow(g_searchResults[i], y);
        }
    }
    requestRedraw();
}

// Keeps the player ids in the order they have in the results.
void rebuildSearchPlayerIds()
{
    g_searchPlayerIds.clear();
    for (const CSearchResult& r : g_searchResults)
        if (r.mi_kind == kSearchPlayer)
            g_searchPlayerIds.push_back(r.mi_id);
}

void runNameSearch(int32_t kind, const std::string& text)
{
    // Puts the text into the name box, so a later criteria search uses it as the name.
    if (g_searchWidgets != nullptr)
        g_searchWidgets->nameEdit.setCaption(text.c_str());
    g_searchResults.clear();
    // The Matches kind skips the name lookup and lists the matches, filtered by
    // g_searchMatchCountry.
    if (kind == kSearchMatch)
        appendMatchEntries();
    else
        searchByName(kind, text);
    // Stamps the results with the current career, so searchScreen_enter keeps them on the next
    // visit.
    g_resultsCareer = currentCareer();
    rebuildSearchPlayerIds();
    enableRowSpots();
    searchScreen_draw();
}

void runCriteriaSearch()
{
    g_searchPlayerIds.clear();
    CCoachSettings& c = g_searchCriteria;
    if (g_searchWidgets != nullptr) {
        CSearchWidgets& w = *g_searchWidgets;
        // Without widgets, the criteria keep the panel values from the last run. A name of a
        // single space counts as no name.
        c.ms_name = w.nameEdit.ms_caption;
        if (c.ms_name == " ")
            c.ms_name.clear();
        for (int k = 0; k < 5; ++k)
            c.mb_allowPosition[k] = w.bandTicks[k].mb_checked ? 1 : 0;
        for (int k = 0; k < 6; ++k)
            c.mb_allowBowling[k] = w.bowlTicks[k].mb_checked ? 1 : 0;
        c.mb_allowNonBowlers = w.noneTick.mb_checked ? 1 : 0;
        c.mb_allowKeepers = w.keepersTick.mb_checked ? 1 : 0;
        c.mb_allowInjured = w.injuriesTick.mb_checked ? 1 : 0;
        c.mb_panelFlags[1] = w.availableTick.mb_checked ? 1 : 0;
    }
    c.mi_nationality = g_searchCountryId;
    c.mi_ageGroup = g_searchAgeGroup;
    c.mb_panelFlags[0] = 1;
    // mi_kept is set to the user's club, which is below 1 without one.
    c.mi_kept = userClubId();
    c.mb_allowFlag1 = 1;
    c.mb_allowFlag2 = 1;
    // searchPlayers gets a copy aimed at g_searchResults, so the global criteria's own results
    // pointer is left alone.
    CCoachSettings copy = c;
    copy.mp_results = &g_searchResults;
    searchPlayers(copy);
    g_resultsCareer = currentCareer();
    rebuildSearchPlayerIds();
    enableRowSpots();
    // The new results are put in the current sort order, and the scroll is reset to match their
    // count.
    sortSearchPlayers();
    updateSearchScrollBar();
}

void fillSearchSortList(int32_t dataView)
{
    if (g_searchWidgets == nullptr)
        return;
    CDropDownListBox& list = g_searchWidgets->sortList;
    list.clearItems();
    const std::vector<CSearchSortRow> rows = searchSortRows(dataView);
    // A data view without sort rows leaves the list empty, and the caption stays as it was.
    if (rows.empty())
        return;
    list.setCaption("Name");
    for (const CSearchSortRow& row : rows)
        list.addItem(row.ms_text, row.mi_item);
}

// Finds the row by list item id and records its code. An unknown item leaves the ids in their
// order, but the results are still rebuilt and the scroll moved to the top.
void sortSearchPlayersByColumn(int32_t item)
{
    for (const CSearchSortRow& row : searchSortRows(g_searchDataView))
        if (row.mi_item == item) {
            g_searchSortCode = row.mi_code;
            sortSearchIds(g_searchPlayerIds, row);
            break;
        }
    rebuildResultsFromIds();
    if (g_searchWidgets != nullptr)
        g_searchWidgets->sortList.close();
    setScrollTop();
    searchScreen_draw();
}

void sortSearchPlayers()
{
    // Nothing happens, not even the rebuild, when no row of the current data view has the stored
    // sort code.
    for (const CSearchSortRow& row : searchSortRows(g_searchDataView))
        if (row.mi_code == g_searchSortCode) {
            // Entries of an earlier career are dropped rather than looked up.
            g_searchPlayerIds.erase(std::remove_if(g_searchPlayerIds.begin(), g_searchPlayerIds.end(),
                                                   [](int32_t id) { return !isValidPlayer(id); }),
                                    g_searchPlayerIds.end());
            sortSearchIds(g_searchPlayerIds, row);
            if (g_searchWidgets != nullptr)
                g_searchWidgets->sortList.setCaption(row.ms_caption);
            rebuildResultsFromIds();
            return;
        }
}

void updateDataViewCaption()
{
    if (g_searchWidgets == nullptr)
        return;
    // A code missing from kDataViews leaves the caption unchanged.
    for (const DataViewItem& item : kDataViews)
        if (item.view == g_searchDataView) {
            g_searchWidgets->dataViewList.setCaption(item.caption);
            return;
        }
}

// Matches by list item id. The sort list is refilled for the new view, but g_searchSortCode is
// kept.
void chooseSearchDataView(int32_t item)
{
    for (const DataViewItem& entry : kDataViews)
        if (entry.item == item) {
            g_searchDataView = entry.view;
            if (g_searchWidgets != nullptr)
                g_searchWidgets->dataViewList.setCaption(entry.caption);
        }
    fillSearchSortList(g_searchDataView);
    if (g_searchWidgets != nullptr)
        g_searchWidgets->dataViewList.close();
    searchScreen_draw();
}

void openSearchFromNavigation()
{
    setSearchView(kSearchViewPlayers);
    runNameSearch(kSearchPlayer, "");
    // The list comes in id order: put it in the order the Sort by list shows.
    sortSearchPlayers();
    updateSearchScrollBar();
    searchScreen_draw();
}

// Order matters here. runNameSearch writes the text into the name box, and runCriteriaSearch then
// reads it as the criteria's name and replaces the results.
void runQuickSearchFromNavigation(const char* text)
{
    runNameSearch(kSearchPlayer, text != nullptr ? text : "");
    runCriteriaSearch();
    setSearchView(kSearchViewPlayers);
    searchScreen_draw();
}

CScreenRecord searchScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kSearchScreen;
    record.mi_kind = 2;
    record.mp_enter = searchScreen_enter;
    record.mp_update = searchScreen_update;
    record.mp_overlay = searchScreen_overlay;
    record.mp_draw = searchScreen_draw;
    record.mp_leave = searchScreen_leave;
    // The registry reaches the widgets through this block, the one searchScreen_enter fills and
    // searchScreen_leave empties.
    record.mp_widgets = &g_searchBlock;
    return record;
}
