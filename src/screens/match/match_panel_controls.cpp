// The match screen's panel controls (see match_panel_controls.h).

#include "screens/match/match_panel_controls.h"

#include <algorithm>
#include <cstdio>

#include "app/application.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/buttons.h"
#include "gui/lists.h"
#include "match/bowl_plan.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_types.h"
#include "platform/log.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen.h"
#include "screens/match/panel_common.h"
#include "screens/match/player_dialog.h"
#include "screens/scorecard/scorecard_screen.h"
#include "gui/dialog.h"
#include "match/display.h"
#include "match/match_hud.h"
#include "match/match_types.h"

namespace {

// Key index for the row-menu modifier, read in xHeld.
constexpr int kKeyX = 45;
// Selectors passed to getHighlightsText for a batsman's or a bowler's highlights.
constexpr int32_t kHighlightsOfBatsman = 500;
constexpr int32_t kHighlightsOfBowler = 501;

bool xHeld()
{
    return g_window && g_window->mab_keys[kKeyX] != 0;
}

// The animation callback may be unset; then nothing starts.
void startAnimation()
{
    if (g_startDeliveryAnimation)
        g_startDeliveryAnimation();
}

// The row menu's chosen item, acted on by the row's kind.
void actOnRowMenu(CMatch& m)
{
    // The context holds the row kind at 0, the line at 1 and the innings at 3, clamped to 0..3.
    // Kinds 1 (card row) and 3 (batsman's Info) are batting rows, and kind 2 is a bowling row.
    const int32_t item = g_rowMenu->getHighlightedId();
    const int32_t kind = g_rowMenuContext[0];
    const int32_t line = g_rowMenuContext[1];
    const int32_t innings = std::clamp(g_rowMenuContext[3], 0, 3);
    if (!isSlot(line))
        return;
    const CInnings& in = m.mc_innings[innings];
    char text[96];
    // For a batting row, item 1 selects the wicket and item 2 the innings. The last argument to
    // getHighlightsText is 0 and 1 for them.
    if ((kind == 1 || kind == 3) && (item == 1 || item == 2)) {
        const CBattingRecord& batting = in.mc_batting[line];
        const CPlayer& p = panels::playerOf(checkPlayerIndex(batting.mi_player));
        m.getHighlightsText(kHighlightsOfBatsman, innings, line, item == 1 ? 0 : 1);
        // A dismissal below 1 counts as not out and gets an asterisk, as in "surname's 45*".
        if (item == 1)
            std::snprintf(text, sizeof text, "%s wicket", p.ms_surname);
        else if (batting.mi_dismissal < 1)
            std::snprintf(text, sizeof text, "%s's %d*", p.ms_surname, batting.getRuns());
        else
            std::snprintf(text, sizeof text, "%s's %d", p.ms_surname, batting.getRuns());
        setMatchHudMessage(text);
        startAnimation();
    } else if (kind == 2 && item == 1) {
        const CPlayer& p = panels::playerOf(in.mc_bowling[line].mi_player);
        m.getHighlightsText(kHighlightsOfBowler, innings, line, 1);
        std::snprintf(text, sizeof text, "%s's wickets", p.ms_surname);
        setMatchHudMessage(text);
        startAnimation();
    }
}

// The menu opens only when filling it gave it items.
void openRowMenu(int kind, int line, int x, int y)
{
    if (!g_rowMenu)
        return;
    fillRowContextMenu(kind, line);
    if (!g_rowMenu->mv_items.empty())
        g_rowMenu->open(x, y);
}

int mouseX()
{
    return g_window ? g_window->mi_mouseX : 0;
}

int mouseY()
{
    return g_window ? g_window->mi_mouseY : 0;
}

bool leftHeld()
{
    return g_window && g_window->mb_leftButton;
}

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
    // An unknown item id leaves the view unchanged and no redraw is asked for.
    if (!infoViewOfItem(itemId, choice))
        return;
    matchview_currentview = choice.mi_view;
    logMessage("Match screen: information view %d", choice.mi_view);
    showBar(choice.mb_scrollBar);
    if (choice.mb_restartGraphs)
        g_graphGrowthTicks = 0;
    // The Other Scores bar scrolls over pairs of matches. With 5 matches its maximum is 3. With 2
    // or fewer it is disabled at 0.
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
    // Reset first, so flags a case does not set stay false.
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

// Selects the list item of the current view. If no item offers it, the view falls back to Recent
// Overs (item 1).
void selectShownInfoView()
{
    if (!g_infoPanelList)
        return;
    for (const CListItem& item : g_infoPanelList->mv_items) {
        CInfoViewChoice choice;
        if (infoViewOfItem(item.mi_id, choice) && choice.mi_view == matchview_currentview) {
            g_infoPanelList->selectById(item.mi_id);
            return;
        }
    }
    logMessage("Information panel: view %d is not offered, Recent Overs shown", matchview_currentview);
    matchview_currentview = INFOVIEW_RECENT_OVERS;
    g_infoPanelList->selectById(1);
}

bool overGridCellAt(int x, int y, int& column, int& row)
{
    column = row = -1;
    // Outside the grid, column and row are both -1.
    if (x <= 450 || x >= 890 || y <= 510 || y >= 700)
        return false;
    // 40-pixel cells. x 535, y 600 gives column 2, row 2. The test below also rejects x 850..889
    // (column 10) and y 670..699 (row 4).
    column = (x - 450) / 40;
    row = (y - 510) / 40;
    if (column > 9 || row > 3) {
        column = row = -1;
        return false;
    }
    return true;
}

// Same 40-pixel rows as the over grid over a wider span. y 670..699 gives row 4, which is
// rejected.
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

// batsman 1 means batsman A and 2 means B. The position is read before the check but used only
// after it. The bowler comes from the fielding side, picked by team id.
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
    const CBowlPlan* plan = match.bowlPlanAgainst(match.mi_bowler, position);
    // The log shows the plan number 1-based against the plan count of the bowler's class, clamped
    // to 0..2.
    logMessage("Bowl plan of bowler %d against batsman %d: %d/%d \"%s\"", match.mi_bowler, batsman,
               bowler.mi_bowlPlans[position] + 1, g_curBowlPlanCounts[std::clamp(bowler.mi_bowlerClass, 0, 2)],
               plan ? plan->ms_name : "");
    return true;
}

bool replayDelivery(CMatch& match, int32_t index)
{
    if (!isReplayableIndex(match, index))
        return false;
    // Play halts first. The delivery is marked superseded and becomes the only queued animation.
    // The HUD message is blanked before the animation starts.
    haltPlay();
    match.mvo_ballRecords[static_cast<size_t>(index)].mb_superseded = 1;
    clearBallAnimationQueue();
    queueBallAnimation(match, index);
    setMatchHudMessage(" ");
    logMessage("Replay of delivery %d", index);
    startAnimation();
    return true;
}

bool battingSpotSubject(const CMatch& m, int32_t view, int32_t viewedInnings, int32_t userRole, int32_t spot,
                        CPlayerDialogSubject& subject)
{
    // On the scoreboard, spots 0 and 1 are batsmen A and B of the current innings (kinds 501,
    // 502). Spot 2 is the bowler: 504 or 505 by end, otherwise the previous dialog kind is kept.
    if (view == SCOREPANEL_SCOREBOARD) {
        const CInnings& innings = m.currentInnings();
        subject.mi_innings = m.mi_curInnings;
        if (spot == 0 || spot == 1) {
            subject.mi_kind = spot == 0 ? 501 : 502;
            subject.mi_line = panels::slotAtPosition(innings, spot == 0 ? m.mi_batsmanA : m.mi_batsmanB);
            return isSlot(subject.mi_line);
        }
        if (spot == 2) {
            subject.mi_kind = m.mi_bowler == m.mi_endBowler1 ? 504 : m.mi_bowler == m.mi_endBowler2 ? 505 : g_playerDialogKind;
            subject.mi_line = m.mi_bowler;
            return isSlot(subject.mi_line);
        }
        return false;
    }
    // On the card, the spot is a batting position mapped to a line of the viewed innings, kind
    // 503. In the current innings with the user batting, the two at the crease get 501 and 502.
    if (view != SCOREPANEL_CARD || !isSlot(spot) || viewedInnings < 0 || viewedInnings > 3)
        return false;
    const CInnings& innings = m.mc_innings[viewedInnings];
    subject.mi_innings = viewedInnings;
    subject.mi_line = panels::slotAtPosition(innings, spot);
    subject.mi_kind = 503;
    if (viewedInnings == m.mi_curInnings && userRole == USER_BATTING) {
        if (spot == m.mi_batsmanA)
            subject.mi_kind = 501;
        else if (spot == m.mi_batsmanB)
            subject.mi_kind = 502;
    }
    return isSlot(subject.mi_line);
}

bool bowlingSpotSubject(const CMatch& m, int32_t view, int32_t viewedInnings, int32_t line,
                        CPlayerDialogSubject& subject)
{
    // The line is already a bowling line. Kind 506 is used unless the viewed innings is the
    // current one and the line is an end bowler.
    if (!isSlot(line))
        return false;
    subject.mi_line = line;
    subject.mi_innings = view == SCOREPANEL_SCOREBOARD ? m.mi_curInnings : std::clamp(viewedInnings, 0, 3);
    subject.mi_kind = 506;
    if (viewedInnings == m.mi_curInnings) {
        if (line == m.mi_endBowler1)
            subject.mi_kind = 504;
        else if (line == m.mi_endBowler2)
            subject.mi_kind = 505;
    }
    return true;
}

void openPlayerDialogOn(const CMatch& m, const CPlayerDialogSubject& subject)
{
    g_playerDialogKind = subject.mi_kind;
    g_playerDialogInnings = subject.mi_innings;
    g_playerDialogSlot = subject.mi_line;
    // Kinds 501..503 are batsmen; only they fill the pitch map, from the batting line's player.
    const bool batsman = subject.mi_kind >= 501 && subject.mi_kind <= 503;
    if (batsman) {
        const CBattingRecord& line = m.mc_innings[std::clamp(subject.mi_innings, 0, 3)].mc_batting[subject.mi_line];
        g_pitchMapBalls.clear();
        fillPitchMapBalls(m, checkPlayerIndex(line.mi_player), subject.mi_innings);
    }
    hideScoreboardWidgets();
    openPlayerDialog(batsman ? USER_BATTING : USER_FIELDING);
}

// Returns true only when the tick ends early: a row-menu choice, a row menu opened or a scorecard
// opened. Otherwise it returns false and redraws here itself if anything changed.
bool handlePanelControls(bool upPressed, bool downPressed)
{
    CMatch* m = watchedMatch();
    if (!m)
        return false;
    bool redraw = false;

    // The row menu's choice ends the tick.
    if (g_rowMenu && g_rowMenu->mi_mode == MENU_CHOSEN) {
        actOnRowMenu(*m);
        g_rowMenu->close();
        g_rowMenu->mi_state = GUI_NORMAL;
        return true;
    }

    if (takeClick(g_bowlingRowsScrollBar))
        redraw = true;
    if (g_infoPanelScrollBar) {
        if (takeClick(g_infoPanelScrollBar))
            redraw = true;
        if (!g_infoPanelScrollBar->mb_disabled) {
            // Wheel and arrow keys add up. A value out of range is not set, but the redraw still
            // happens.
            int step = wheelStep();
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
        // A column of 0 or more implies a valid row. Cell index is column * 4 + row, so column 2,
        // row 3 is event 11; -1 marks an empty cell.
        if (leftHeld() && column >= 0 && g_overGridEvents[column * 4 + row] != -1)
            replayDelivery(*m, g_overGridEvents[column * 4 + row]);
        // Only a change of hovered cell redraws; leaving the grid stores -1, -1.
        if (column != g_overGridCell[0] || row != g_overGridCell[1]) {
            g_overGridCell[0] = column;
            g_overGridCell[1] = row;
            matchScreen_draw();
            g_window->mb_redraw = 1;
        }
    }
    if (g_infoPanelList && g_infoPanelList->mi_mode == DROPDOWN_CLOSED && leftHeld()) {
        if (matchview_currentview == INFOVIEW_RECENT_BALLS) {
            const int row = recentBallsRowAt(mouseX(), mouseY());
            if (row >= 0 && g_overGridEvents[row] >= 0)
                replayDelivery(*m, g_overGridEvents[row]);
        } else if (matchview_currentview == INFOVIEW_OTHER_SCORES && recentBallsRowAt(mouseX(), mouseY()) >= 0) {
            // Two matches are shown; a click below y 600 takes the second, g_firstOtherScore + 1.
            const int32_t index = g_firstOtherScore + (mouseY() > 600 ? 1 : 0);
            if (index >= 0 && static_cast<size_t>(index) < db_matches.size()) {
                openScorecardByIndex(index, 0);
                return true;
            }
        }
    }

    // The scoreboard's rows open the player dialog, or with X the row menu.
    for (int r = 0; r < 11; ++r) {
        if (!takeClick(g_battingRowSpots[r]))
            continue;
        if (g_scorePanelView == SCOREPANEL_CARD && xHeld()) {
            openRowMenu(1, panels::slotAtPosition(m->mc_innings[std::clamp(g_viewedInnings, 0, 3)], r), mouseX(),
                        mouseY());
            return true;
        }
        CPlayerDialogSubject subject;
        if (battingSpotSubject(*m, g_scorePanelView, g_viewedInnings, g_userRole, r, subject)) {
            openPlayerDialogOn(*m, subject);
            redraw = true;
        }
    }
    // The five bowling rows map to lines through g_bowlingRowLines.
    for (int r = 0; r < 5; ++r) {
        if (!takeClick(g_bowlingRowSpots[r]))
            continue;
        if (xHeld()) {
            openRowMenu(2, g_bowlingRowLines[r], mouseX(), mouseY());
            return true;
        }
        CPlayerDialogSubject subject;
        if (bowlingSpotSubject(*m, g_scorePanelView, g_viewedInnings, g_bowlingRowLines[r], subject)) {
            openPlayerDialogOn(*m, subject);
            redraw = true;
        }
    }

    // The lock boxes: a click has ticked or unticked the box; the batsman
    // keeps the lock as the box now shows it.
    for (int k = 0; k < 2; ++k) {
        if (!takeClick(g_lockAggressionBoxes[k]))
            continue;
        // Only a batting user changes the lock. The box is then set back to the match's state, so
        // a fielding user's click is undone.
        if (g_userRole == USER_BATTING)
            setBattingAggressionLocked(*m, k + 1, g_lockAggressionBoxes[k]->mb_checked != 0);
        g_lockAggressionBoxes[k]->mb_checked = battingAggressionLocked(*m, k + 1) ? 1 : 0;
        redraw = true;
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
                changeBattingAggression(*m, batsman, bowler, direction);
            } else if (pair < 2) {
                stepBowlerPlan(*m, pair + 1, direction);
                computePlanAllowed();
            }
            redraw = true;
        }
    }

    // The name spots of the two player panels.
    for (int k = 0; k < 2; ++k) {
        if (!takeClick(g_panelNameSpots[k]))
            continue;
        redraw = true;
        CPlayerDialogSubject subject;
        subject.mi_innings = m->mi_curInnings;
        // A fielding user's second name spot opens nothing.
        if (g_userRole == USER_BATTING) {
            subject.mi_kind = k == 0 ? 501 : 502;
            subject.mi_line = panels::slotAtPosition(m->currentInnings(), k == 0 ? m->mi_batsmanA : m->mi_batsmanB);
        } else if (k == 0) {
            subject.mi_kind = 504;
            subject.mi_line = m->mi_bowler;
        } else {
            continue;
        }
        if (isSlot(subject.mi_line))
            openPlayerDialogOn(*m, subject);
    }
    // "Info" below each batsman: the row menu of his innings.
    for (int k = 0; k < 2; ++k) {
        if (!takeClick(g_batsmanInfoButtons[k]))
            continue;
        const int32_t line = panels::slotAtPosition(m->currentInnings(), k == 0 ? m->mi_batsmanA : m->mi_batsmanB);
        // The menu opens just below the clicked button.
        openRowMenu(3, line, g_batsmanInfoButtons[k]->mi_x, g_batsmanInfoButtons[k]->mi_y + g_batsmanInfoButtons[k]->mi_h);
        redraw = true;
    }
    // The bowl-plan spots: each bowler's plan against each batsman, in the
    // plan editor.
    for (int k = 0; k < 4; ++k)
        if (takeClick(g_bowlPlanSpots[k]))
            openBowlPlanEditorFromSpot(k);

    // Innings spots, the view button and "Conditions"; each choice is logged.
    const auto viewChosen = [&redraw] {
        logMessage("Match screen: score panel view %d of innings %d", g_scorePanelView, g_viewedInnings);
        redraw = true;
    };
    // An innings spot always switches to the card of that innings.
    for (int k = 0; k < 4; ++k) {
        if (!takeClick(g_inningsSpots[k]))
            continue;
        g_viewedInnings = k;
        g_scorePanelView = SCOREPANEL_CARD;
        setViewCaption(false);
        layoutScoreRowSpots();
        viewChosen();
    }
    if (takeClick(g_viewModeButton)) {
        // Any view other than the scoreboard, the pitch view included, switches to the scoreboard.
        // Either way the viewed innings returns to the current one.
        const bool toScoreboard = g_scorePanelView != SCOREPANEL_SCOREBOARD;
        g_scorePanelView = toScoreboard ? SCOREPANEL_SCOREBOARD : SCOREPANEL_CARD;
        setViewCaption(toScoreboard);
        g_viewedInnings = m->mi_curInnings;
        layoutScoreRowSpots();
        viewChosen();
    }
    if (takeClick(g_conditionsButton)) {
        g_viewedInnings = m->mi_curInnings;
        g_scorePanelView = SCOREPANEL_PITCH;
        layoutScoreRowSpots();
        viewChosen();
    }

    // One redraw covers all changes made this tick.
    if (redraw) {
        matchScreen_draw();
        if (g_window)
            g_window->mb_redraw = 1;
    }
    return false;
}
