// The match screen's panel controls (see match_panel_controls.h).

#include "screens/match/match_panel_controls.h"

#include "app/application.h"
#include "data/tables.h"
#include "gui/buttons.h"
#include "gui/lists.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_types.h"
#include "platform/log.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen.h"

namespace {

void showBar(bool shown)
{
    if (!g_infoPanelScrollBar)
        return;
    if (shown)
        g_infoPanelScrollBar->show();
    else
        g_infoPanelScrollBar->hide();
}

void chooseInfoView(int32_t itemId, bool& redraw)
{
    CInfoViewChoice choice;
    if (!infoViewOfItem(itemId, choice))
        return;
    matchview_currentview = choice.mi_view;
    showBar(choice.mb_scrollBar);
    if (choice.mb_restartGraphs)
        g_graphGrowthTicks = 0;
    if (choice.mi_view == INFOVIEW_OTHER_SCORES && g_infoPanelScrollBar) {
        const int count = static_cast<int>(db_matches.size());
        g_infoPanelScrollBar->setMaximum(count - 2 > 0 ? count - 2 : 0);
        g_infoPanelScrollBar->setValue(0);
        if (count <= 2)
            g_infoPanelScrollBar->disable();
        else
            g_infoPanelScrollBar->enable();
    }
    redraw = true;
}

void setViewCaption(bool scoreboard)
{
    if (!g_viewModeButton)
        return;
    if (scoreboard) {
        g_viewModeButton->setCaption("View Detailed Card");
        g_viewModeButton->setHint("View batting/bowling cards");
    } else {
        g_viewModeButton->setCaption("View Scoreboard");
        g_viewModeButton->setHint("View an overview of the match");
    }
}

}  // namespace

bool infoViewOfItem(int32_t itemId, CInfoViewChoice& choice)
{
    choice = CInfoViewChoice{};
    switch (itemId) {
    case 1: choice.mi_view = INFOVIEW_RECENT_OVERS; choice.mb_scrollBar = true; return true;
    case 2: choice.mi_view = INFOVIEW_RECENT_BALLS; choice.mb_scrollBar = true; return true;
    case 3: choice.mi_view = INFOVIEW_CONDITIONS; return true;
    case 4: choice.mi_view = INFOVIEW_PARTNERSHIP; return true;
    case 5: choice.mi_view = INFOVIEW_OTHER_SCORES; choice.mb_scrollBar = true; return true;
    case 31: choice.mi_view = INFOVIEW_MANHATTAN; choice.mb_restartGraphs = true; return true;
    case 32: choice.mi_view = INFOVIEW_WORM; choice.mb_restartGraphs = true; return true;
    case 33: choice.mi_view = INFOVIEW_CUMULATIVE; choice.mb_restartGraphs = true; return true;
    case 34: choice.mi_view = INFOVIEW_FALL_OF_WICKETS; choice.mb_restartGraphs = true; return true;
    default: return false;
    }
}

bool overGridCellAt(int x, int y, int& column, int& row)
{
    column = row = -1;
    if (x <= 450 || x >= 890 || y <= 510 || y >= 700)
        return false;
    column = (x - 450) / 40;
    row = (y - 510) / 40;
    if (column > 9 || row > 3) {
        column = row = -1;
        return false;
    }
    return true;
}

int recentBallsRowAt(int x, int y)
{
    if (x <= 203 || x >= 980 || y <= 510 || y >= 700)
        return -1;
    const int row = (y - 510) / 40;
    return row <= 3 ? row : -1;
}

bool isReplayableIndex(const CMatch& match, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < match.mvo_ballRecords.size();
}

bool stepBowlerPlan(CMatch& match, int batsman, int direction)
{
    const CInnings& innings = match.currentInnings();
    const int32_t position = batsman == 1 ? match.mi_batsmanA : match.mi_batsmanB;
    if ((batsman != 1 && batsman != 2) || !isSlot(position) || !isSlot(match.mi_bowler))
        return false;
    CMatchSide& fielding = innings.mi_fieldingTeam == match.mi_team1 ? match.mc_side1 : match.mc_side2;
    CMatchPlayer& bowler = fielding.mc_players[match.mi_bowler];
    if (direction > 0)
        bowler.nextBowlPlan(position);
    else
        bowler.prevBowlPlan(position);
    return true;
}

bool handlePanelControls(bool upPressed, bool downPressed)
{
    CMatch* m = watchedMatch();
    if (!m)
        return false;
    bool redraw = false;

    if (takeClick(g_bowlingRowsScrollBar))
        redraw = true;
    if (g_infoPanelScrollBar) {
        if (takeClick(g_infoPanelScrollBar))
            redraw = true;
        if (!g_infoPanelScrollBar->mb_disabled) {
            int step = 0;
            if (g_window && g_window->mi_wheel != 0)
                step += g_window->mi_wheel > 0 ? -1 : 1;
            if (downPressed)
                step += 1;
            if (upPressed)
                step -= 1;
            if (step != 0) {
                const int value = g_infoPanelScrollBar->mi_value + step;
                if (value >= g_infoPanelScrollBar->mi_minimum && value <= g_infoPanelScrollBar->mi_maximum)
                    g_infoPanelScrollBar->setValue(value);
                redraw = true;
            }
        }
    }
    if (g_infoPanelList && g_infoPanelList->mi_mode == DROPDOWN_PICKED) {
        chooseInfoView(g_infoPanelList->getSelectedId(), redraw);
        g_infoPanelList->close();
    }
    if (g_infoPanelList && g_infoPanelList->mi_mode == DROPDOWN_CLOSED && g_window &&
        matchview_currentview == INFOVIEW_RECENT_OVERS) {
        int column = -1, row = -1;
        overGridCellAt(g_window->mi_mouseX, g_window->mi_mouseY, column, row);
        if (column != g_overGridCell[0] || row != g_overGridCell[1]) {
            g_overGridCell[0] = column;
            g_overGridCell[1] = row;
            matchScreen_draw();
            g_window->mb_redraw = 1;
        }
    }

    // Aggression and plans.
    for (int pair = 0; pair < 4; ++pair) {
        for (int side = 0; side < 2; ++side) {
            if (!takeClick(g_aggressionButtons[2 * pair + side]))
                continue;
            const int direction = side == 1 ? 1 : -1;
            if (g_userRole == USER_BATTING) {
                const int batsman = pair < 2 ? 1 : 2;
                const int bowler = pair % 2 == 0 ? 1 : 2;
                const CTickBox* lock = g_lockAggressionBoxes[batsman - 1];
                changeBattingAggression(*m, batsman, bowler, direction, lock && lock->mb_checked);
            } else if (pair < 2) {
                stepBowlerPlan(*m, pair + 1, direction);
                computePlanAllowed();
            }
            redraw = true;
        }
    }

    for (int k = 0; k < 4; ++k)
        if (takeClick(g_bowlPlanSpots[k]))
            openBowlPlanEditorFromSpot(k);

    // Innings spots, the view button and "Conditions".
    for (int k = 0; k < 4; ++k) {
        if (!takeClick(g_inningsSpots[k]))
            continue;
        g_viewedInnings = k;
        g_scorePanelView = SCOREPANEL_CARD;
        setViewCaption(false);
        layoutScoreRowSpots();
        redraw = true;
    }
    if (takeClick(g_viewModeButton)) {
        const bool toScoreboard = g_scorePanelView != SCOREPANEL_SCOREBOARD;
        g_scorePanelView = toScoreboard ? SCOREPANEL_SCOREBOARD : SCOREPANEL_CARD;
        setViewCaption(toScoreboard);
        g_viewedInnings = m->mi_curInnings;
        layoutScoreRowSpots();
        redraw = true;
    }
    if (takeClick(g_conditionsButton)) {
        g_viewedInnings = m->mi_curInnings;
        g_scorePanelView = SCOREPANEL_PITCH;
        layoutScoreRowSpots();
        redraw = true;
    }

    if (redraw) {
        matchScreen_draw();
        if (g_window)
            g_window->mb_redraw = 1;
    }
    return false;
}
