// The competition screen: its state, its widgets, entering and leaving, the
// per-view layout of the widgets and the update that acts on them.

#include "screens/competition/competition_screen.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "app/navigation_globals.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/tables.h"
#include "gui/lists.h"
#include "gui/popup.h"
#include "screens/page_saved.h"
#include "match/match.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "screens/competition/competition_views.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/html_competition.h"
#include "stats/player_rankings.h"

// Holds the competition screen's state in file-level globals and builds, lays out and drives its
// widgets. competitionScreen_enter resets the seasons, runs the stats query, builds the match
// lists, creates every widget into g_competitionWidgets and ends by calling layoutCompetitionView.
// layoutCompetitionView hides everything view-specific, then re-shows only what g_competitionView
// needs. competitionScreen_update reads clicks each frame, changes the view or the statistic, and
// calls layoutCompetitionView or redraw; it returns early once a click has switched screens or
// opened a match. competitionScreen_leave deletes every widget and nulls its pointer, and layout
// and update test for that to do nothing afterwards.
int32_t g_competitionView = kCompViewStandings;
// Replaced by currentSeason() on each entry; the future-tours view steps it between the current
// season and lastSeasonId().
int32_t g_competitionSeason = 373;
// Season whose matches the lists use: the competition's own mi_season when positive, else the
// current season, set on entry.
int32_t g_competitionMatchSeason = 0;
// Player statistic code: list items 1..5 and 7..10 become 8000 + item, and the per-team items
// above 10 become 8007 or 8008.
int32_t g_competitionPlayerStat = 8001;
// Team statistic code, 9000 plus the team list's item id (1..6); opening the view resets it to
// 9005 for ids of 500 and above and to 9001 below.
int32_t g_competitionTeamStat = 9001;
// Entrant the player statistics are limited to, -1 for all; set from the per-team items of the
// player list.
int32_t g_competitionStatsTeam = -1;
// 1 selects g_competitionSeriesIds and 2 g_competitionTriSeriesIds in id 501's series view; any
// other list pick maps to 1.
int32_t g_competitionSeriesKind = 1;
// Stage the standings show: 1 the league or first group stage, 4 the knockout draw, 3 and 8 set
// from tournament stage 2 and from second-stage groups.
int32_t g_competitionStage = 1;
// Index of the group shown within its stage, decoded from stage list ids 10 + g or 20 + g.
int32_t g_competitionGroup = 0;
// Scroll value the standings table was last drawn with; updateStandings redraws whenever the bar's
// value differs from it.
int32_t g_competitionTableScroll = 0;
// Competition id of the previous entry; re-entering the same one keeps the view where that id
// allows it.
int32_t g_lastCompetitionShown = 0;
// Set by setNextSeasonFlags when a tour of next season uses the matching slot.
bool g_nextSeasonHas505 = false;
bool g_nextSeasonHas507 = false;
bool g_nextSeasonHas508 = false;

// Row lists filled by buildCompetitionMatchLists and runCompetitionStatsQuery; a row spot indexes
// them with the scroll value added.
std::vector<CStatsRow> g_competitionMatchRows;
std::vector<int32_t> g_competitionSeriesIds;
std::vector<int32_t> g_competitionFutureTours;
std::vector<int32_t> g_competitionTriSeriesIds;
std::vector<CPlayerStatsRow> g_competitionPlayerRows;
std::vector<CTeamTotalRow> g_competitionTeamTotals;
std::vector<CStandingsRow> g_competitionStreakRows;
CStatsQuery g_competitionStatsQuery;
CMatchQuery g_competitionMatchQuery;

// Rendered under the widgets in the overlay and cleared on leave.
CDrawList g_competitionDrawList;
// Holds every widget created on entry. It is cleared on enter and again on leave before the
// widgets are deleted, so it lists no freed widget.
CWidgetBlock g_competitionWidgets;

// Each pointer is owned by this file from enter until leave, which deletes it and sets it back to
// nullptr.
CHeader* g_competitionTitle = nullptr;
CButton* g_competitionStandingsButton = nullptr;
CButton* g_competitionFixturesButton = nullptr;
CButton* g_competitionResultsButton = nullptr;
CButton* g_competitionPlayerStatsButton = nullptr;
CButton* g_competitionTeamStatsButton = nullptr;
CButton* g_competitionHistoryButton = nullptr;
CButton* g_competitionRulesButton = nullptr;
CButton* g_competitionPreviousSeasonButton = nullptr;
CButton* g_competitionNextSeasonButton = nullptr;
CButton* g_competitionCurrentSeasonButton = nullptr;
// Clickable rows: in scrolled lists spot j stands for row scroll + j; in a knockout draw spots
// 0..6 stand for fixed ties.
CHighlightedSpot* g_competitionRowSpots[kCompetitionRowSpots] = {};
CDropDownListBox* g_competitionPlayerStatList = nullptr;
CDropDownListBox* g_competitionTeamStatList = nullptr;
CDropDownListBox* g_competitionSeriesKindList = nullptr;
CDropDownListBox* g_competitionStageList = nullptr;
CScrollBar* g_competitionScrollBar = nullptr;
CButton* g_competitionSaveButton = nullptr;

namespace {

// Returned by shownCompetition and shownTournament while the tables are empty, so callers always
// get an object to read.
CCompetition g_noCompetition;
CTournament g_noTournament;

// Id of the last season record, or the current season when there are none; the upper bound for
// stepping future tours.
int32_t lastSeasonId()
{
    return db_seasons.empty() ? currentSeason() : db_seasons.back().mi_id;
}

void switchTo(int id)
{
    // Nothing happens before the application exists.
    if (g_application != nullptr)
        setScreen(g_application, id);
}

bool picked(const CDropDownListBox* list)
{
    // True only when the user has just chosen an item; a null list counts as not picked.
    return list != nullptr && list->mi_mode == DROPDOWN_PICKED;
}

void hideAndDisable(CGUIObject* widget)
{
    widget->hide();
    widget->disable();
}

void showAndEnable(CGUIObject* widget)
{
    widget->show();
    widget->enable();
}

// The returned button belongs to the caller; a null hint leaves the hint unset.
CButton* makeButton(const char* caption, const char* hint, int x, int y, int w, int h, int style)
{
    CButton* button = new CButton;
    button->setRect(x, y, w, h);
    button->setCaption(caption);
    if (hint != nullptr)
        button->setHint(hint);
    button->mi_style = style;
    return button;
}

CDropDownListBox* makeList(int x, int y, int w, int h)
{
    CDropDownListBox* list = new CDropDownListBox;
    list->setRect(x, y, w, h);
    // mi_closedHeight keeps h so the list can return to it after opening.
    list->mi_closedHeight = h;
    return list;
}

// The list's closing after a handled choice: the chosen row's text in the
// caption, the closed height and the caption centred again.
void closeList(CDropDownListBox* list)
{
    list->close();
    // Forces a closed height of 25 whatever the list was made with; every list here is made 25
    // high.
    list->mi_h = 25;
    list->mi_captionX = list->mi_x + list->mi_w / 2;
    // The caption sits 8 pixels above the centre: with y 124 and h 25 it lands at 124 + 12 - 8 =
    // 128.
    list->mi_captionY = list->mi_y + list->mi_h / 2 - 8;
    list->mb_dirty = 1;
}

// A scroll bar's range for rows with `visible` shown; the value stays inside.
void setScrollRange(int rows, int visible)
{
    CScrollBar* bar = g_competitionScrollBar;
    bar->mi_minimum = 0;
    bar->mi_maximum = scrollMaximumFor(rows, visible);
    // The clamp keeps a value set for a longer list between 0 and the new maximum, so a shrunk
    // list cannot leave the bar past its rows.
    bar->mi_value = std::clamp(bar->mi_value, 0, bar->mi_maximum);
}

void placeScrollBar(int x, int y, int w, int h, int captionX, int captionY)
{
    g_competitionScrollBar->setRect(x, y, w, h);
    g_competitionScrollBar->mi_captionX = captionX;
    g_competitionScrollBar->mi_captionY = captionY;
}

void placeSpot(int j, int x, int y, int w, int h)
{
    CHighlightedSpot* spot = g_competitionRowSpots[j];
    spot->setRect(x, y, w, h);
    // (2x + w) / 2 is the horizontal centre rounded down: x 182, w 803 gives 583; y 220, h 19
    // gives 229 - 8 = 221.
    spot->mi_captionX = (2 * x + w) / 2;
    spot->mi_captionY = (2 * y + h) / 2 - 8;
    showAndEnable(spot);
}

int scrollValue()
{
    // Reads 0 once the bar has been deleted, so row arithmetic still works after leave.
    return g_competitionScrollBar != nullptr ? g_competitionScrollBar->mi_value : 0;
}

void redraw()
{
    // Rebuilds the drawing first, then marks the window for repaint.
    competitionScreen_draw();
    if (g_window != nullptr)
        g_window->mb_redraw = 1;
}

const char* teamNameOf(int32_t side, bool club)
{
    // Clubs come from the team table, other sides from the country table; an empty table gives an
    // empty name instead of an index lookup.
    if (club)
        return db_teams.empty() ? "" : getTeam(getTeamIndex(side)).ms_name;
    return db_countries.empty() ? "" : getCountry(getCountryIndex(side)).ms_name;
}

// -- Entry --------------------------------------------------------------------

void setNextSeasonFlags()
{
    // All three flags are cleared first, so competitions outside the list below always see false.
    g_nextSeasonHas505 = g_nextSeasonHas507 = g_nextSeasonHas508 = false;
    const int32_t id = g_selectedCompetition;
    // Only these competition ids scan the tours.
    if (id != 501 && id != 509 && id != 521 && id != 522 && id != 531)
        return;
    const int32_t next = currentSeason() + 1;
    // Each tour of next season whose slot matches sets its flag; other slots are ignored.
    for (const CTour& tour : db_tours) {
        if (tour.mi_season != next)
            continue;
        if (tour.mi_slot == 505)
            g_nextSeasonHas505 = true;
        else if (tour.mi_slot == 507)
            g_nextSeasonHas507 = true;
        else if (tour.mi_slot == 508)
            g_nextSeasonHas508 = true;
    }
}

void createViewButtons(const CCompetition& c)
{
    // Kind 2 is handled as a cup, so the first button opens the draw instead of the table.
    const bool cup = c.mi_kind == 2;
    g_competitionStandingsButton = makeButton(cup ? "The Draw" : "Standings",
                                              cup ? "View knockout stages" : "View current standings", 160, 81, 144,
                                              33, 2);
    g_competitionFixturesButton = makeButton("Fixtures", nullptr, 304, 81, 144, 33, 2);
    g_competitionResultsButton = makeButton("Results", nullptr, 448, 81, 144, 33, 2);
    // Results starts hidden at the same place as Player Stats; only applyRankingTableLayout moves
    // it and shows it.
    hideAndDisable(g_competitionResultsButton);
    g_competitionPlayerStatsButton = makeButton("Player Stats", "View player stats", 448, 81, 144, 33, 2);
    g_competitionTeamStatsButton = makeButton("Team Stats", "View team stats", 592, 81, 144, 33, 2);
    g_competitionHistoryButton = makeButton("History", "View competition history", 736, 81, 144, 33, 2);
    g_competitionRulesButton = makeButton("Rules", "View overview of competition's rules", 880, 81, 144, 33, 2);
    // Tournaments, and ids from 505 other than 509, lose Rules; the five other buttons are spread
    // 171 wide, each 172 pixels right of the last (165, 337, ...).
    if (isTournamentId(g_selectedCompetition) || (g_selectedCompetition >= 505 && g_selectedCompetition != 509)) {
        g_competitionRulesButton->hide();
        CButton* five[5] = {g_competitionStandingsButton, g_competitionFixturesButton, g_competitionPlayerStatsButton,
                            g_competitionTeamStatsButton, g_competitionHistoryButton};
        const int xs[5] = {165, 337, 509, 681, 853};
        for (int k = 0; k < 5; ++k)
            five[k]->setRect(xs[k], 81, 171, 33);
    }
}

void addTeamItems(const CCompetition& c, bool clubs)
{
    // k counts entrants in order, giving ids 12 + 2k for batting and 13 + 2k for bowling; the
    // third entrant (k 2) gets 16 and 17. The update decodes them with (item - 10) / 2 - 1.
    int k = 0;
    for (int32_t team : competitionEntrants(c)) {
        char text[96];
        // A name too long for the buffer is cut to fit the 96 bytes.
        std::snprintf(text, sizeof text, "%s Batting", teamNameOf(team, clubs));
        g_competitionPlayerStatList->addItem(text, 12 + 2 * k);
        std::snprintf(text, sizeof text, "%s Bowling", teamNameOf(team, clubs));
        g_competitionPlayerStatList->addItem(text, 13 + 2 * k);
        ++k;
    }
}

// The group of a stage that holds a side the user coaches; the first group
// when he has none there.
int32_t userGroupOf(const std::vector<CTournamentGroup>& stage)
{
    // Groups are scanned in order, so the first group holding any coached side wins.
    for (size_t g = 0; g < stage.size(); ++g) {
        for (const CStandingsRow& row : stage[g].mvo_rows) {
            if (isTeamControlledByCoach(row.mi_team, 0))
                return static_cast<int32_t>(g);
        }
    }
    return 0;
}

void createLists(const CCompetition& c, CTournament* t)
{
    const int32_t id = g_selectedCompetition;
    g_competitionPlayerStatList = makeList(740, 124, 260, 25);
    static const char* const kFixed[9] = {"Highest Batting Score",         "Best Bowling Figures",
                                          "Most fours in an innings",      "Most sixes in an innings",
                                          "Most boundaries in an innings", "Overall Batting averages",
                                          "Overall Bowling averages",      "Overall Most Runs",
                                          "Overall Most Wickets"};
    // Ids skip 6; the update turns 1..5 and 7..10 into statistic codes 8001..8005 and 8007..8010.
    static const int kFixedIds[9] = {1, 2, 3, 4, 5, 7, 8, 9, 10};
    for (int k = 0; k < 9; ++k)
        g_competitionPlayerStatList->addItem(kFixed[k], kFixedIds[k]);
    // Club competitions list club names, tournaments country names; other competitions get only
    // the fixed items.
    if (id < 500) {
        addTeamItems(c, true);
    } else if (isTournamentId(id)) {
        addTeamItems(c, false);
    }
    // Every list starts on its first item and shows it.
    g_competitionPlayerStatList->selectById(1);

    g_competitionTeamStatList = makeList(740, 124, 260, 25);
    if (id < 500) {
        g_competitionTeamStatList->addItem("Games won in a row", 1);
        g_competitionTeamStatList->addItem("Games lost in a row", 2);
        g_competitionTeamStatList->addItem("Games without winning", 3);
        g_competitionTeamStatList->addItem("Games without losing", 4);
    }
    g_competitionTeamStatList->addItem("Highest team totals", 5);
    g_competitionTeamStatList->addItem("Lowest team totals", 6);
    // Ids of 500 and above have no items 1..4, so their list starts on 5.
    g_competitionTeamStatList->selectById(id >= 500 ? 5 : 1);

    g_competitionSeriesKindList = makeList(740, 124, 260, 25);
    g_competitionSeriesKindList->addItem("Standard series", 1);
    g_competitionSeriesKindList->addItem("Triangular tournament", 2);
    // Keeps the kind chosen before; any value other than 2 selects the standard series.
    g_competitionSeriesKindList->selectById(g_competitionSeriesKind == 2 ? 2 : 1);
    hideAndDisable(g_competitionSeriesKindList);

    g_competitionStageList = makeList(800, 125, 150, 25);
    g_competitionStageList->setCaption("-");
    if (!isTournamentId(id)) {
        // A stage choice is offered only when status is not 1, kind is 1 and a knockout stage is
        // set; it then starts on the knockout and forces g_competitionStage to 4.
        if (c.mi_status != 1 && c.mi_kind == 1 && c.mi_knockoutStage != 0) {
            g_competitionStageList->addItem("League", 1);
            g_competitionStageList->addItem("Knockout", 4);
            g_competitionStageList->selectById(4);
            g_competitionStage = 4;
            showAndEnable(g_competitionStageList);
        } else {
            hideAndDisable(g_competitionStageList);
        }
        return;
    }
    // First-stage groups get ids 10 + g and second-stage ones 20 + g. Both loops stop at the
    // declared count or the vector size, whichever is smaller.
    for (int32_t g = 0; g < t->mi_firstStageGroupCount && g < static_cast<int32_t>(t->mvo_firstStage.size()); ++g)
        g_competitionStageList->addItem(groupLabel(g).c_str(), 10 + g);
    // Second-stage labels continue the numbering: with four first-stage groups, the second stage's
    // group 0 is labelled as index 4.
    const int32_t firsts = static_cast<int32_t>(t->mvo_firstStage.size());
    for (int32_t g = 0; g < t->mi_secondStageGroupCount && g < static_cast<int32_t>(t->mvo_secondStage.size()); ++g)
        g_competitionStageList->addItem(groupLabel(g + firsts).c_str(), 20 + g);
    // The knockout item, id 3, appears only once the tournament is past stage 2.
    if (t->mi_curstage > 2)
        g_competitionStageList->addItem("Knockout", 3);
    showAndEnable(g_competitionStageList);
    g_competitionGroup = 0;
    // The starting stage follows the tournament's current stage. Group stages open on the user's
    // group, stage 2 on stage 3 with a fixed caption, and later stages on the draw. Any other
    // stage leaves g_competitionStage as it was.
    switch (t->mi_curstage) {
    case kStageGroups:
        g_competitionStage = 1;
        g_competitionGroup = userGroupOf(t->mvo_firstStage);
        g_competitionStageList->selectById(10 + g_competitionGroup);
        break;
    case 2:
        g_competitionStage = 3;
        g_competitionStageList->setCaption("Super Eight");
        break;
    case kStageSecondGroups:
        g_competitionStage = 8;
        g_competitionGroup = userGroupOf(t->mvo_secondStage);
        g_competitionStageList->selectById(20 + g_competitionGroup);
        break;
    case kStageSemiFinals:
    case kStageFinal:
    case kStageQuarterFinals:
        g_competitionStage = 4;
        g_competitionStageList->selectById(3);
        break;
    default: break;
    }
}

void applyRankingTableLayout()
{
    // Reuses three view buttons for the ranking table's views at double width and hides the others
    // and the save button; this is the only place Results is shown.
    g_competitionStandingsButton->setCaption("Rankings");
    g_competitionFixturesButton->setCaption("Future Series");
    g_competitionResultsButton->setCaption("Current/Past Series");
    for (CButton* b : {g_competitionPlayerStatsButton, g_competitionTeamStatsButton, g_competitionHistoryButton,
                       g_competitionRulesButton})
        hideAndDisable(b);
    g_competitionStandingsButton->setRect(160, 81, 288, 33);
    g_competitionResultsButton->setRect(448, 81, 288, 33);
    showAndEnable(g_competitionResultsButton);
    g_competitionFixturesButton->setRect(736, 81, 288, 33);
    g_competitionSaveButton->hide();
}

// -- Update -------------------------------------------------------------------

// The index of the match in its list (archived or today's), -1 when the
// list no longer holds a match with that id.
int liveMatchIndex(const std::vector<CMatch*>& matches, int32_t index, int32_t id)
{
    // An index out of range or pointing at another match id gives -1, so a list that changed since
    // the rows were built is caught.
    if (index < 0 || index >= static_cast<int32_t>(matches.size()))
        return -1;
    const CMatch* m = matches[static_cast<size_t>(index)];
    return m != nullptr && m->mi_id == id ? index : -1;
}

// Opens the scorecard of a finished match or one of today's; other rows
// (fixtures not played yet) open nothing. A row whose match has gone (the
// day ended, a save was loaded) opens nothing either and the lists are
// rebuilt. True when the call must end.
bool openMatchRow(const CStatsRow& row)
{
    // Scheduled rows return false so the caller's loop goes on.
    if (row.mi_state != kRowFinished && row.mi_state != kRowInProgress)
        return false;
    const bool finished = row.mi_state == kRowFinished;
    // Finished matches are found in the archive and in-progress ones in today's list; the mode
    // passed to openScorecardByIndex is 1 or 2 to match.
    const int32_t index = finished ? getArchivedMatchIndex(row.mi_matchId) : getMatchIndex(row.mi_matchId);
    // A stale row rebuilds the lists and the layout, then ends the update, because the rows the
    // spots index have changed.
    if (liveMatchIndex(finished ? db_archivedMatches : db_matches, index, row.mi_matchId) < 0) {
        logMessage("Match %d of the competition list is no longer held", row.mi_matchId);
        buildCompetitionMatchLists();
        layoutCompetitionView();
        return true;
    }
    openScorecardByIndex(index, finished ? 1 : 2);
    return true;
}

// The last row of the match list between the two sides, -1 none.
int lastRowBetween(int32_t a, int32_t b)
{
    // Either home/away order matches, and the last match found is kept, so a tie listed more than
    // once opens its latest listed leg.
    int found = -1;
    for (size_t r = 0; r < g_competitionMatchRows.size(); ++r) {
        const CStatsRow& row = g_competitionMatchRows[r];
        if ((row.mi_home == a && row.mi_away == b) || (row.mi_home == b && row.mi_away == a))
            found = static_cast<int>(r);
    }
    return found;
}

// Row spots 0..6 stand for the knockout ties of the slots.
bool handleKnockoutSpots(const int32_t* pairs)
{
    // pairs holds 14 side ids, two per spot: spot s uses pairs[2s] and pairs[2s + 1]. Each clicked
    // spot is set back to normal, and a tie with no listed match is skipped.
    for (int spot = 0; spot < 7; ++spot) {
        CHighlightedSpot* s = g_competitionRowSpots[spot];
        if (!isClicked(s))
            continue;
        s->mi_state = GUI_NORMAL;
        const int r = lastRowBetween(pairs[2 * spot], pairs[2 * spot + 1]);
        if (r >= 0 && openMatchRow(g_competitionMatchRows[static_cast<size_t>(r)]))
            return true;
    }
    return false;
}

bool updateStandings()
{
    // Returns true when a click switched screens or opened a match, so the caller stops.
    CCompetition* c = shownCompetition();
    CTournament* t = shownTournament();
    const int32_t id = c->mi_id;
    // In a tournament's first stage, spot i opens the country of sorted row i; no scroll offset is
    // added.
    if (id > 502 && g_competitionStage == 1) {
        const bool groupExists =
            g_competitionGroup >= 0 && g_competitionGroup < static_cast<int32_t>(t->mvo_firstStage.size());
        if (groupExists) {
            const std::vector<CStandingsRow> rows = sortedTournamentTable(t->mvo_firstStage[g_competitionGroup].mvo_rows);
            for (int i = 0; i < kCompetitionRowSpots; ++i) {
                if (!isClicked(g_competitionRowSpots[i]) || i >= static_cast<int>(rows.size()))
                    continue;
                g_competitionRowSpots[i]->mi_state = GUI_NORMAL;
                g_selectedCountry = rows[static_cast<size_t>(i)].mi_team;
                switchTo(123);
                return true;
            }
        }
    } else if (id > 502 && g_competitionStage == 4) {
        // Laid out in draw order: the four quarter-final ties go to spots 0..3, the semi-finals to
        // 4..5 and the final to 6.
        int32_t pairs[14];
        for (int k = 0; k < 8; ++k)
            pairs[k] = t->mi_quarterFinalists[k];
        for (int k = 0; k < 4; ++k)
            pairs[8 + k] = t->mi_semiFinalists[k];
        pairs[12] = t->mi_finalists[0];
        pairs[13] = t->mi_finalists[1];
        if (handleKnockoutSpots(pairs))
            return true;
    } else if ((c->mi_kind == 2 || (c->mi_knockoutStage != 0 && g_competitionStage != 1)) && !isRankingTableId(id)) {
        if (id < 500 && handleKnockoutSpots(c->mai_knockout))
            return true;
    } else {
        // The table follows the scroll bar however it moved (dragged or by
        // the wheel), so the rows drawn are the rows the spots open.
        if (isClicked(g_competitionScrollBar) || g_competitionTableScroll != scrollValue()) {
            g_competitionTableScroll = scrollValue();
            redraw();
        }
        // Ranking tables expose 10 fixed rows and add no scroll offset. Leagues bound the spots by
        // the standings size and add the scroll: scroll 5 and spot 2 open row 7.
        const int limit = isRankingTableId(id) ? 10 : static_cast<int>(c->mvo_standings.size());
        const std::vector<CStandingsRow> rows = sortedStandingsCopy(*c);
        for (int i = 0; i < kCompetitionRowSpots && i < limit; ++i) {
            if (!isClicked(g_competitionRowSpots[i]))
                continue;
            g_competitionRowSpots[i]->mi_state = GUI_NORMAL;
            const int r = (isRankingTableId(id) ? 0 : scrollValue()) + i;
            // Past the last row, no later spot can hold a row either.
            if (r >= static_cast<int>(rows.size()))
                break;
            if (id < 500) {
                g_selectedTeam = rows[static_cast<size_t>(r)].mi_team;
                switchTo(kTeamScreen);
            } else {
                g_selectedCountry = rows[static_cast<size_t>(r)].mi_team;
                switchTo(123);
            }
            return true;
        }
    }
    // The stage pick is checked even when no row was clicked.
    if (picked(g_competitionStageList)) {
        const int item = g_competitionStageList->getSelectedId();
        // Tournament ids map 10..19 to a first-stage group, 2 to stage 3, 3 to the knockout and
        // 20..29 to a second-stage group; clubs map 4 and 1. Other items keep the stage.
        if (id >= 505 && id <= 549) {
            if (item >= 10 && item <= 19) {
                g_competitionStage = 1;
                g_competitionGroup = item - 10;
            } else if (item == 2) {
                g_competitionStage = 3;
            } else if (item == 3) {
                g_competitionStage = 4;
            } else if (item >= 20 && item <= 29) {
                g_competitionStage = 8;
                g_competitionGroup = item - 20;
            }
        } else if (id < 500) {
            if (item == 4)
                g_competitionStage = 4;
            else if (item == 1)
                g_competitionStage = 1;
        }
        // The layout that follows rebuilds the spots for the stage just chosen.
        closeList(g_competitionStageList);
        layoutCompetitionView();
    }
    return false;
}

void stepFutureSeason()
{
    // takeClick consumes the click, so only the first clicked button of the three is handled per
    // call. The season stays within current..last and each button is disabled at its limit. With
    // current 10 and last 12, Next from 11 gives 12, which disables Next and enables Previous.
    const int32_t current = currentSeason();
    const int32_t last = lastSeasonId();
    if (takeClick(g_competitionCurrentSeasonButton)) {
        g_competitionSeason = current;
        g_competitionPreviousSeasonButton->disable();
        if (g_competitionSeason < last)
            g_competitionNextSeasonButton->enable();
    } else if (takeClick(g_competitionNextSeasonButton)) {
        ++g_competitionSeason;
        if (g_competitionSeason >= last) {
            g_competitionSeason = last;
            g_competitionNextSeasonButton->disable();
        }
        if (g_competitionSeason > current)
            g_competitionPreviousSeasonButton->enable();
    } else if (takeClick(g_competitionPreviousSeasonButton)) {
        --g_competitionSeason;
        if (g_competitionSeason <= current) {
            g_competitionSeason = current;
            g_competitionPreviousSeasonButton->disable();
        }
        if (g_competitionSeason < last)
            g_competitionNextSeasonButton->enable();
    } else {
        // No button was clicked, so nothing is rebuilt.
        return;
    }
    // Any step rebuilds the match lists for the new season before redrawing.
    buildCompetitionMatchLists();
    redraw();
}

bool openSeriesRow()
{
    // Row r is the scroll value plus the spot index.
    const int32_t id = g_selectedCompetition;
    for (int k = 0; k < kCompetitionRowSpots; ++k) {
        if (!isClicked(g_competitionRowSpots[k]))
            continue;
        g_competitionRowSpots[k]->mi_state = GUI_NORMAL;
        const int r = scrollValue() + k;
        // Only id 501 with kind 2 reads the triangular list; every other case reads the standard
        // list.
        const bool standard = id != 501 || g_competitionSeriesKind == 1;
        if (standard) {
            if (r >= static_cast<int>(g_competitionSeriesIds.size()) || db_series.empty())
                continue;
            const int32_t seriesId = g_competitionSeriesIds[static_cast<size_t>(r)];
            // A retired series is not opened, and the loop goes on to later spots.
            if (getSeries(getSeriesIndex(seriesId)).mi_state == kSeriesRetiredState)
                continue;
            g_selectedSeries = seriesId;
            // Kind passed on: 0 for id 500, 2 for 509, 1 for the rest, and 3 for triangular rows.
            g_selectedSeriesKind = id == 500 ? 0 : id == 509 ? 2 : 1;
        } else {
            if (r >= static_cast<int>(g_competitionTriSeriesIds.size()))
                continue;
            g_selectedSeries = g_competitionTriSeriesIds[static_cast<size_t>(r)];
            g_selectedSeriesKind = 3;
        }
        switchTo(127);
        return true;
    }
    return false;
}

} // namespace

CCompetition* shownCompetition()
{
    // Empty tables give the static placeholder, so callers can dereference without checking.
    if (db_competitions.empty())
        return &g_noCompetition;
    return &getCompetition(getCompetitionIndex(g_selectedCompetition));
}

CTournament* shownTournament()
{
    // Same fallback as shownCompetition, with the tournament placeholder.
    if (db_tournaments.empty())
        return &g_noTournament;
    return &getTournament(getTournamentIndex(g_selectedCompetition));
}

void competitionScreen_enter()
{
    CCompetition& c = *shownCompetition();
    CTournament* t = shownTournament();
    const int32_t id = g_selectedCompetition;

    // Both seasons restart from the current season on every entry.
    g_competitionSeason = currentSeason();
    g_competitionMatchSeason = currentSeason();
    // A positive mi_season overrides the current season for the match lists.
    if (c.mi_season > 0)
        g_competitionMatchSeason = c.mi_season;
    setNextSeasonFlags();
    // The stats query runs before any widget exists, using the statistic codes left from earlier.
    runCompetitionStatsQuery();

    // Cleared first. The skin and navigation panel are linked only when the application exists.
    g_competitionWidgets.mvp_widgets.clear();
    if (g_application != nullptr) {
        g_competitionWidgets.mp_skin = &g_application->mo_skin;
        g_competitionWidgets.mp_navigationPanel = &g_application->mo_navigationPanel;
    }
    g_competitionTitle = new CHeader;
    g_competitionTitle->setRect(160, 125, 864, 25);
    g_competitionTitle->setCaption("Standings");
    g_competitionWidgets.add(g_competitionTitle);

    // The match lists are built before the scroll range below is computed from them.
    buildCompetitionMatchLists();
    createViewButtons(c);

    g_competitionPreviousSeasonButton = makeButton("Previous Season", "View previous season", 210, 660, 300, 20, 0);
    g_competitionNextSeasonButton = makeButton("Next Season", "View next season", 510, 660, 300, 20, 0);
    g_competitionCurrentSeasonButton = makeButton("Current Season", "View current season", 810, 660, 200, 20, 0);
    for (CButton* b : {g_competitionPreviousSeasonButton, g_competitionNextSeasonButton,
                       g_competitionCurrentSeasonButton})
        b->hide();

    // Every spot starts hidden and disabled; the layout places only those the view needs.
    for (CHighlightedSpot*& spot : g_competitionRowSpots) {
        spot = new CHighlightedSpot;
        hideAndDisable(spot);
        g_competitionWidgets.add(spot);
    }

    // createLists may set g_competitionStage and g_competitionGroup, which the layout reads.
    createLists(c, t);

    g_competitionScrollBar = new CScrollBar;
    g_competitionScrollBar->mb_horizontal = 0;
    placeScrollBar(990, 190, 18, 500, 999, 432);
    g_competitionScrollBar->mi_value = 0;
    // The range assumes 25 visible rows until the layout sets it per view.
    setScrollRange(static_cast<int>(g_competitionMatchRows.size()), 25);
    g_competitionScrollBar->hide();

    g_competitionSaveButton = makeButton("Save As Web Page", nullptr, 870, 10, 143, 23, 0);
    // Needs the save button, so it runs after that button exists.
    if (isRankingTableId(id))
        applyRankingTableLayout();

    // The title and row spots were added earlier, so they come before these in the block.
    for (CGUIObject* w : std::initializer_list<CGUIObject*>{
             g_competitionStandingsButton, g_competitionFixturesButton, g_competitionResultsButton,
             g_competitionPlayerStatsButton, g_competitionTeamStatsButton, g_competitionHistoryButton,
             g_competitionRulesButton, g_competitionNextSeasonButton, g_competitionPreviousSeasonButton,
             g_competitionCurrentSeasonButton, g_competitionPlayerStatList, g_competitionTeamStatList,
             g_competitionSeriesKindList, g_competitionStageList, g_competitionScrollBar, g_competitionSaveButton})
        g_competitionWidgets.add(w);

    if (g_application != nullptr)
        g_application->mb_showDate = 1;

    // A different competition always opens on standings. The same one keeps its view unless the id
    // does not offer it: ids below 500 drop statistics and series views, ids 500..504 and 509 drop
    // history, and rules always reset.
    if (id != g_lastCompetitionShown) {
        g_competitionView = kCompViewStandings;
    } else {
        const int32_t v = g_competitionView;
        if (id < 500 && (v == kCompViewPlayerStats || v == kCompViewTeamStats || v == kCompViewFutureSeries ||
                         v == kCompViewSeries))
            g_competitionView = kCompViewStandings;
        if (((id >= 500 && id <= 504) || id == 509) && v == kCompViewHistory)
            g_competitionView = kCompViewStandings;
        if (v == kCompViewRules)
            g_competitionView = kCompViewStandings;
    }
    g_lastCompetitionShown = id;
    layoutCompetitionView();
}

void competitionScreen_leave()
{
    // The block is cleared before deleting, so no freed widget stays listed.
    g_competitionWidgets.mvp_widgets.clear();
    // Takes any widget pointer by reference so it can both delete and null it; layout and update
    // test the nulled scroll bar.
    auto drop = [](auto*& widget) {
        delete widget;
        widget = nullptr;
    };
    drop(g_competitionTitle);
    drop(g_competitionStandingsButton);
    drop(g_competitionFixturesButton);
    drop(g_competitionResultsButton);
    drop(g_competitionPlayerStatsButton);
    drop(g_competitionTeamStatsButton);
    drop(g_competitionHistoryButton);
    drop(g_competitionRulesButton);
    drop(g_competitionPreviousSeasonButton);
    drop(g_competitionNextSeasonButton);
    drop(g_competitionCurrentSeasonButton);
    for (CHighlightedSpot*& spot : g_competitionRowSpots)
        drop(spot);
    drop(g_competitionPlayerStatList);
    drop(g_competitionTeamStatList);
    drop(g_competitionSeriesKindList);
    drop(g_competitionStageList);
    drop(g_competitionScrollBar);
    drop(g_competitionSaveButton);
    g_competitionDrawList.clear();
}

void competitionScreen_overlay()
{
    // Order matters: background first, then the draw list, then the widgets on top.
    if (g_application != nullptr)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_competitionDrawList.render();
    g_competitionWidgets.draw();
}

void competitionScreen_postUpdate() {}

// Returns at once after leave. The common reset runs first, then each view's block re-shows its
// widgets. The blocks are separate ifs, so player stats passes both its spot block and its
// scroll-bar block.
void layoutCompetitionView()
{
    if (g_competitionScrollBar == nullptr)
        return;
    CCompetition& c = *shownCompetition();
    CTournament& t = *shownTournament();
    const int32_t id = g_selectedCompetition;
    const int32_t view = g_competitionView;
    const int32_t current = currentSeason();

    // What every view starts from: lists, row spots, scroll bar and season
    // buttons hidden.
    hideAndDisable(g_competitionSeriesKindList);
    hideAndDisable(g_competitionStageList);
    for (CHighlightedSpot* spot : g_competitionRowSpots)
        hideAndDisable(spot);
    // Zeroing the table scroll with the bar keeps updateStandings' comparison in step.
    g_competitionTableScroll = 0;
    g_competitionScrollBar->hide();
    g_competitionScrollBar->mi_value = 0;
    setScrollRange(static_cast<int>(g_competitionMatchRows.size()), 25);
    for (CButton* b : {g_competitionNextSeasonButton, g_competitionPreviousSeasonButton,
                       g_competitionCurrentSeasonButton})
        b->hide();

    // Future tours.
    if (view == kCompViewFutureSeries) {
        g_competitionTitle->setCaption("Future Tours");
        for (CButton* b : {g_competitionCurrentSeasonButton, g_competitionNextSeasonButton,
                           g_competitionPreviousSeasonButton})
            b->show();
        // Previous is disabled at the current season and Next at the last; a season between both
        // keeps both enabled.
        g_competitionPreviousSeasonButton->enable();
        g_competitionNextSeasonButton->enable();
        if (g_competitionSeason == current)
            g_competitionPreviousSeasonButton->disable();
        if (g_competitionSeason == lastSeasonId())
            g_competitionNextSeasonButton->disable();
    }

    // Player statistics.
    const int statRows = static_cast<int>(g_competitionPlayerRows.size());
    if (view == kCompViewPlayerStats) {
        g_competitionTitle->setCaption("Player Stats");
        g_competitionPlayerStatList->show();
        // One 20-pixel spot per statistics row; the rest stay hidden and disabled.
        for (int j = 0; j < kCompetitionRowSpots; ++j) {
            if (j < statRows)
                placeSpot(j, 182, 220 + 20 * j, 803, 19);
            else
                hideAndDisable(g_competitionRowSpots[j]);
        }
    } else {
        g_competitionPlayerStatList->hide();
    }

    // Team statistics.
    if (view == kCompViewTeamStats) {
        g_competitionTitle->setCaption("Team Stats");
        g_competitionTeamStatList->show();
    } else {
        g_competitionTeamStatList->hide();
    }

    // Standings.
    if (view == kCompViewStandings) {
        g_competitionTitle->setCaption("Standings");
        bool league = false;
        bool knockout = false;
        int opening = kOpensNone;
        int spotX = 193;
        int spotW = 816;
        if (id < 500) {
            // The stage chooser is shown for clubs with a knockout stage, except for cups.
            if (c.mi_knockoutStage != 0)
                showAndEnable(g_competitionStageList);
            if (c.mi_kind == 2) {
                g_competitionTitle->setCaption("");
                hideAndDisable(g_competitionStageList);
            }
            // The draw is laid out for cups and for a knockout stage being shown; anything else is
            // a league table.
            if (c.mi_kind == 2 || (c.mi_knockoutStage != 0 && g_competitionStage != 1)) {
                knockout = true;
                opening = knockoutOpening(c.mai_knockout, 0);
            } else {
                league = true;
            }
        } else if (id >= 502 && id <= 599 && id != 509) {
            showAndEnable(g_competitionStageList);
            // A single first-stage group needs no chooser.
            if (g_competitionStage == 1 && t.mi_curstage >= 1 && t.mvo_firstStage.size() == 1)
                hideAndDisable(g_competitionStageList);
            if (g_competitionStage == 4) {
                knockout = true;
                opening = tournamentKnockoutOpening(t);
                // The tournament draw's spots start 20 pixels further right and are 20 narrower.
                spotX = 213;
                spotW = 796;
            }
            if (g_competitionStage == 1 && t.mi_curstage >= 1 && g_competitionGroup >= 0 &&
                g_competitionGroup < static_cast<int32_t>(t.mvo_firstStage.size())) {
                // Group rows are 40 pixels apart from y 208; the fourth row (j 3) starts at 328.
                const int rows = static_cast<int>(t.mvo_firstStage[g_competitionGroup].mvo_rows.size());
                for (int j = 0; j < rows && j < kCompetitionRowSpots; ++j)
                    placeSpot(j, 182, 208 + 40 * j, 832, 39);
            }
        } else if (isRankingTableId(id) && c.mi_status != 1) {
            // Ranking tables place 10 spots unless their status is 1.
            for (int j = 0; j < 10; ++j)
                placeSpot(j, 182, 190 + 40 * j, 827, 39);
        }
        if (league) {
            // Bounded by the rows the table holds, whatever the entrant count.
            const int n = static_cast<int>(c.mvo_standings.size());
            // Status 1 places no spots, so the table cannot be clicked.
            if (c.mi_status != 1)
                for (int j = 0; j < 12 && j < n; ++j)
                    placeSpot(j, 183, 190 + 40 * j, 801, 39);
            // Twelve rows fit; more shows the bar, with its range set for 12 visible rows.
            if (n > 12) {
                showAndEnable(g_competitionScrollBar);
                setScrollRange(n, 12);
                g_competitionScrollBar->mi_value = 0;
            } else {
                g_competitionScrollBar->hide();
            }
        }
        if (knockout) {
            const int32_t* k = c.mai_knockout;
            // A spot is placed only when knockoutSpotTop gives a position (>= 0) and both sides of
            // its pair are set (ids > 0); the rest stay hidden.
            for (int spot = 0; spot < 7; ++spot) {
                const int top = knockoutSpotTop(opening, spot);
                if (top >= 0 && k[2 * spot] > 0 && k[2 * spot + 1] > 0)
                    placeSpot(spot, spotX, top, spotW, 39);
            }
        }
    }

    // Current and past series.
    if (view == kCompViewSeries) {
        g_competitionTitle->setCaption("Current/Past Tours");
        const std::vector<int32_t>* list = nullptr;
        // Id 501 chooses its list by series kind; 500 and 509 have only the standard list; other
        // ids place no spots.
        if (id == 501) {
            showAndEnable(g_competitionSeriesKindList);
            list = g_competitionSeriesKind == 1 ? &g_competitionSeriesIds : &g_competitionTriSeriesIds;
        } else if (id == 500 || id == 509) {
            list = &g_competitionSeriesIds;
        }
        if (list != nullptr) {
            const int n = static_cast<int>(list->size());
            for (int j = 0; j < kCompetitionRowSpots; ++j) {
                if (j < n)
                    placeSpot(j, 213, 190 + 20 * j, 776, 19);
                else
                    hideAndDisable(g_competitionRowSpots[j]);
            }
            placeScrollBar(990, 190, 17, 500, 998, 432);
            setScrollRange(n, 25);
            // The bar is shown from 25 rows up.
            if (n >= 25)
                showAndEnable(g_competitionScrollBar);
            else
                g_competitionScrollBar->hide();
        }
    }

    // Fixtures and results.
    if (view == kCompViewFixtures) {
        g_competitionTitle->setCaption("Fixtures");
        placeScrollBar(990, 190, 17, 500, 998, 432);
        const int n = static_cast<int>(g_competitionMatchRows.size());
        // Club competitions with status 1 get no clickable fixtures.
        const bool none = c.mi_status == 1 && id < 500;
        for (int j = 0; j < kCompetitionRowSpots; ++j) {
            if (j < n && !none)
                placeSpot(j, 183, 190 + 20 * j, 801, 19);
            else
                hideAndDisable(g_competitionRowSpots[j]);
        }
        // A visible spot 24 means at least 25 rows, so one page is full and the bar is needed;
        // this needs kCompetitionRowSpots above 24.
        if (g_competitionRowSpots[24]->mb_visible) {
            showAndEnable(g_competitionScrollBar);
        } else {
            hideAndDisable(g_competitionScrollBar);
            g_competitionScrollBar->mi_value = 0;
        }
    }

    // History.
    if (view == kCompViewHistory) {
        g_competitionTitle->setCaption("History");
        placeScrollBar(990, 190, 17, 500, 998, 432);
        g_competitionScrollBar->mi_value = 0;
        // History is read from the record named by mi_newsCompo, which may be another competition;
        // with no records the shown placeholder is used.
        const CCompetition& h = db_competitions.empty() ? c : getCompetition(getCompetitionIndex(c.mi_newsCompo));
        const int n = static_cast<int>(h.mvo_history.size());
        setScrollRange(n, 25);
        if (n > 25)
            showAndEnable(g_competitionScrollBar);
        else
            g_competitionScrollBar->hide();
    }

    // Player statistics' scroll bar.
    if (view == kCompViewPlayerStats) {
        // Statistics page 20 rows. Spots from 20 on were placed above but are disabled here, so
        // only 20 rows can be clicked.
        placeScrollBar(990, 218, 17, 405, 998, 412);
        g_competitionScrollBar->mi_value = 0;
        setScrollRange(statRows, 20);
        if (statRows > 20)
            showAndEnable(g_competitionScrollBar);
        else
            g_competitionScrollBar->hide();
        for (int j = 20; j < kCompetitionRowSpots; ++j)
            g_competitionRowSpots[j]->disable();
    }

    // A club competition without a current edition.
    if (id < 500 && c.mi_season != current) {
        g_competitionPlayerStatsButton->disable();
        g_competitionFixturesButton->disable();
        g_competitionTeamStatsButton->disable();
    }

    // Rules.
    if (view == kCompViewRules)
        g_competitionTitle->setCaption("Rules");

    competitionScreen_draw();
}

bool saveCompetitionWebPage(const char* folder, const char* stamp, char* path, size_t pathSize)
{
    const int32_t id = g_selectedCompetition;
    // path is written even when saving fails; a path too long for pathSize is cut.
    std::snprintf(path, pathSize, "%s/comp%d_%s.html", folder, id, stamp);
    // A tournament id without a tournament record is saved as a competition.
    if (id <= 502 || id == 509 || !tournamentExists(id))
        return !db_competitions.empty() && writeCompetitionScreenPage(*shownCompetition(), path);
    // The tournament branch returns false while the tournament table is empty.
    return !db_tournaments.empty() && writeCompetitionSeasonPage(*shownTournament(), 0, path, 0);
}

void competitionScreen_update()
{
    // Does nothing after leave, when the widgets are gone.
    if (g_competitionScrollBar == nullptr)
        return;
    const int32_t id = g_selectedCompetition;
    const int32_t view = g_competitionView;
    CCompetition& c = *shownCompetition();

    // Scroll bar and wheel; one notch moves it once.
    bool wheelTaken = false;
    // Checks run in a fixed order, and each one that opens something returns, so a click acts at
    // most once.
    if (isClicked(g_competitionScrollBar))
        redraw();
    // Only a visible bar takes the wheel; wheelTaken stops the team-stats block from scrolling it
    // a second time in the same frame.
    if (g_competitionScrollBar->mb_visible && scrollByWheel(*g_competitionScrollBar)) {
        wheelTaken = true;
        redraw();
    }

    // A fixture row clicked opens its match.
    if (view == kCompViewFixtures) {
        for (int k = 0; k < kCompetitionRowSpots; ++k) {
            if (!isClicked(g_competitionRowSpots[k]))
                continue;
            g_competitionRowSpots[k]->mi_state = GUI_NORMAL;
            // Row r is the scroll value plus the spot index; a stale match ends the update through
            // openMatchRow.
            const int r = scrollValue() + k;
            if (r < static_cast<int>(g_competitionMatchRows.size()) &&
                openMatchRow(g_competitionMatchRows[static_cast<size_t>(r)]))
                return;
        }
    }

    // Season stepping of the future tours.
    if (view == kCompViewFutureSeries && (isClicked(g_competitionCurrentSeasonButton) ||
                                          isClicked(g_competitionNextSeasonButton) ||
                                          isClicked(g_competitionPreviousSeasonButton))) {
        stepFutureSeason();
        return;
    }

    // A current or past series row clicked.
    if (view == kCompViewSeries && isRankingTableId(id) && openSeriesRow())
        return;

    // Standings: a row or a knockout spot clicked opens its side or match.
    if (view == kCompViewStandings && updateStandings())
        return;

    // Save as web page.
    if (takeClick(g_competitionSaveButton)) {
        char stamp[32];
        std::time_t now = std::time(nullptr);
        // Twelve digits from year to minute, so two saves within one minute share a path.
        std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M", std::localtime(&now));
        char path[600];
        postPageSavedMessage(saveCompetitionWebPage(g_outputFolder, stamp, path, sizeof path), path);
    }

    // View buttons.
    struct ViewButton {
        CButton* button;
        int action;
    };
    // Action codes 1..7 follow the buttons. Fixtures on a ranking table opens the future series
    // instead, restarting at the current season and rebuilding the lists.
    const ViewButton buttons[7] = {{g_competitionStandingsButton, 1}, {g_competitionFixturesButton, 2},
                                   {g_competitionResultsButton, 3},   {g_competitionPlayerStatsButton, 4},
                                   {g_competitionTeamStatsButton, 5}, {g_competitionHistoryButton, 6},
                                   {g_competitionRulesButton, 7}};
    for (const ViewButton& b : buttons) {
        if (!isClicked(b.button))
            continue;
        b.button->mi_state = GUI_NORMAL;
        switch (b.action) {
        case 1: g_competitionView = kCompViewStandings; break;
        case 2:
            if (isRankingTableId(id)) {
                g_competitionSeason = currentSeason();
                g_competitionView = kCompViewFutureSeries;
                buildCompetitionMatchLists();
            } else {
                g_competitionView = kCompViewFixtures;
            }
            break;
        case 3: g_competitionView = kCompViewSeries; break;
        case 4:
            g_competitionView = kCompViewPlayerStats;
            // Opening player stats always restarts on code 8001.
            g_competitionPlayerStat = 8001;
            runCompetitionStatsQuery();
            break;
        case 5:
            g_competitionView = kCompViewTeamStats;
            g_competitionTeamStat = id >= 500 ? 9005 : 9001;
            runCompetitionStatsQuery();
            break;
        case 6: g_competitionView = kCompViewHistory; break;
        default: g_competitionView = kCompViewRules; break;
        }
        layoutCompetitionView();
        return;
    }

    // Player statistics: the statistic chosen, or a player's row opening
    // his profile.
    if (view == kCompViewPlayerStats) {
        if (picked(g_competitionPlayerStatList)) {
            const int item = g_competitionPlayerStatList->getSelectedId();
            // Items 1..5 query again only when they change; items 7..10 clear the team filter and
            // always query again.
            if (item >= 1 && item <= 5) {
                if (g_competitionPlayerStat != 8000 + item) {
                    g_competitionPlayerStat = 8000 + item;
                    runCompetitionStatsQuery();
                }
            } else if (item >= 7 && item <= 10) {
                g_competitionStatsTeam = -1;
                g_competitionPlayerStat = 8000 + item;
                runCompetitionStatsQuery();
            } else if (item > 10) {
                // Even ids are the batting items (8007) and odd ids bowling (8008). Item 17 gives
                // 8008 and k = (17 - 10) / 2 - 1 = 2, the third entrant.
                g_competitionPlayerStat = item % 2 == 0 ? 8007 : 8008;
                // The item's team, counted as the items were numbered.
                const std::vector<int32_t> entrants = competitionEntrants(c);
                const int k = (item - 10) / 2 - 1;
                if (k >= 0 && k < static_cast<int>(entrants.size()))
                    g_competitionStatsTeam = entrants[static_cast<size_t>(k)];
                runCompetitionStatsQuery();
            }
            // Closing and the new layout happen after any pick, even one that changed nothing.
            closeList(g_competitionPlayerStatList);
            layoutCompetitionView();
        }
        for (int i = 0; i < kCompetitionRowSpots; ++i) {
            // A spot past the rows is ignored; with a scroll offset r can still pass the end,
            // which ends the loop.
            if (!isClicked(g_competitionRowSpots[i]) || i >= static_cast<int>(g_competitionPlayerRows.size()))
                continue;
            g_competitionRowSpots[i]->mi_state = GUI_NORMAL;
            const int r = scrollValue() + i;
            if (r >= static_cast<int>(g_competitionPlayerRows.size()))
                break;
            g_selectedPlayer = g_competitionPlayerRows[static_cast<size_t>(r)].mi_player;
            switchTo(kProfileScreen);
            return;
        }
    }

    // Team statistics: the wheel and the statistic chosen.
    if (view == kCompViewTeamStats) {
        // Scrolls here only when the wheel was not already taken this frame.
        if (!wheelTaken && scrollByWheel(*g_competitionScrollBar))
            redraw();
        if (picked(g_competitionTeamStatList)) {
            const int n = g_competitionTeamStatList->getSelectedId();
            // Only ids 1..6 that differ from the current code query again.
            if (n >= 1 && n <= 6 && g_competitionTeamStat != 9000 + n) {
                g_competitionTeamStat = 9000 + n;
                runCompetitionStatsQuery();
            }
            closeList(g_competitionTeamStatList);
            redraw();
        }
    }

    // Series kind.
    const bool kindView = view == kCompViewFixtures ||
                          (id == 501 && (view == kCompViewFutureSeries || view == kCompViewSeries));
    if (kindView && picked(g_competitionSeriesKindList)) {
        g_competitionSeriesKind = g_competitionSeriesKindList->getSelectedId() == 2 ? 2 : 1;
        // The layout runs before closing; the fixtures and series views also redraw after it.
        layoutCompetitionView();
        closeList(g_competitionSeriesKindList);
        if (view == kCompViewFixtures || view == kCompViewSeries)
            redraw();
    }
}

CScreenRecord competitionScreenRecord()
{
    // Ties the entry, exit, overlay, update and draw functions and the widget block to
    // kCompetitionScreen for the registry.
    CScreenRecord record;
    record.mi_id = kCompetitionScreen;
    record.mi_kind = 2;
    record.mp_enter = competitionScreen_enter;
    record.mp_leave = competitionScreen_leave;
    record.mp_overlay = competitionScreen_overlay;
    record.mp_update = competitionScreen_update;
    record.mp_postUpdate = competitionScreen_postUpdate;
    record.mp_draw = competitionScreen_draw;
    record.mp_widgets = &g_competitionWidgets;
    return record;
}
