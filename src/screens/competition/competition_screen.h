#pragma once
// The competition screen (id 110): one competition, tournament or
// international ranking table season by season: standings or the knockout
// draw, fixtures and results, player and team statistics, history and
// rules, and for the ranking tables the rankings with the current, past and
// future series. Callers store the id in g_selectedCompetition (the
// navigation globals) and switch to 110.

#include <cstdint>
#include <vector>

#include "app/application.h"
#include "competitions/competition.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/lists.h"
#include "stats/stats_query.h"

// View codes.
enum : int32_t {
    kCompViewStandings = 5001,
    kCompViewFixtures = 5002,
    kCompViewPlayerStats = 5004,
    kCompViewTeamStats = 5005,
    kCompViewHistory = 5006,
    kCompViewRules = 5007,
    kCompViewFutureSeries = 5008,
    kCompViewSeries = 5009,
};

// Screen state; it outlives the screen (no save stores it).
extern int32_t g_competitionView;
extern int32_t g_competitionSeason;        // season of the future-tours list
extern int32_t g_competitionMatchSeason;   // season of the fixture and result list
extern int32_t g_competitionPlayerStat;    // 8001 .. 8010
extern int32_t g_competitionTeamStat;      // 9001 .. 9006
extern int32_t g_competitionStatsTeam;     // team filter of the aggregates, -1 none
extern int32_t g_competitionSeriesKind;    // 1 standard, 2 triangular (ODI table)
extern int32_t g_competitionStage;         // 1 league or first groups, 3 overall table, 4 knockout, 8 second groups
extern int32_t g_competitionGroup;
extern int32_t g_competitionTableScroll;
extern int32_t g_lastCompetitionShown;
extern bool g_nextSeasonHas505;
extern bool g_nextSeasonHas507;
extern bool g_nextSeasonHas508;

// The lists the views show.
extern std::vector<CStatsRow> g_competitionMatchRows;
extern std::vector<int32_t> g_competitionSeriesIds;
extern std::vector<int32_t> g_competitionFutureTours;
extern std::vector<int32_t> g_competitionTriSeriesIds;
extern std::vector<CPlayerStatsRow> g_competitionPlayerRows;   // player statistics, at most 20
extern std::vector<CTeamTotalRow> g_competitionTeamTotals;     // team totals, at most 20
// The standings as the streak statistics order them (a copy).
extern std::vector<CStandingsRow> g_competitionStreakRows;
extern CStatsQuery g_competitionStatsQuery;
extern CMatchQuery g_competitionMatchQuery;

extern CDrawList g_competitionDrawList;
extern CWidgetBlock g_competitionWidgets;

// The widgets, created by the enter callback and deleted by the leave one.
extern CHeader* g_competitionTitle;
extern CButton* g_competitionStandingsButton;
extern CButton* g_competitionFixturesButton;
extern CButton* g_competitionResultsButton;
extern CButton* g_competitionPlayerStatsButton;
extern CButton* g_competitionTeamStatsButton;
extern CButton* g_competitionHistoryButton;
extern CButton* g_competitionRulesButton;
extern CButton* g_competitionPreviousSeasonButton;
extern CButton* g_competitionNextSeasonButton;
extern CButton* g_competitionCurrentSeasonButton;
constexpr int kCompetitionRowSpots = 25;
extern CHighlightedSpot* g_competitionRowSpots[kCompetitionRowSpots];
extern CDropDownListBox* g_competitionPlayerStatList;
extern CDropDownListBox* g_competitionTeamStatList;
extern CDropDownListBox* g_competitionSeriesKindList;
extern CDropDownListBox* g_competitionStageList;
extern CScrollBar* g_competitionScrollBar;
extern CButton* g_competitionSaveButton;

// The competition and tournament records shown (index 0 for an unknown id).
CCompetition* shownCompetition();
struct CTournament;
CTournament* shownTournament();

// Lists.
void runCompetitionStatsQuery();
void buildCompetitionMatchLists();

// Callbacks.
void competitionScreen_enter();
void competitionScreen_leave();
void competitionScreen_overlay();
void competitionScreen_update();
void competitionScreen_postUpdate();
void competitionScreen_draw();
void layoutCompetitionView();

// Parts of the drawing.
void drawTournamentView();
void drawRankingTableViews();

// The web page of the shown competition in the folder, named with the stamp;
// true when the page was written.
bool saveCompetitionWebPage(const char* folder, const char* stamp, char* path, size_t pathSize);

CScreenRecord competitionScreenRecord();
