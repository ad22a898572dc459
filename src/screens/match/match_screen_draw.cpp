// The match screen's draw list, header and condition pictures, and the
// refresh of its controls: the view after every ball, the scoreboard rows,
// the player panel layouts of the user's batting or fielding side and their
// player pictures.

#include <algorithm>
#include <string>

#include "app/application.h"
#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/conditions.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_types.h"
#include "people/country.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen.h"
#include "screens/match/delivery_animation.h"
#include "screens/career_panels.h"

namespace {

// Queues a sprite on the rear draw list at (x, y). A null or empty sprite is logged and skipped,
// so a missing skin image leaves that layer out instead of queuing a bad entry.
void addRear(CSprite* sprite, int x, int y)
{
    if (!sprite || sprite->empty()) {
        logMessage("ERROR: Attempted to add null sprite to rear sprite draw list");
        return;
    }
    g_matchDrawLists.addRearSprite(sprite, x, y);
}

// Looks the picture index up with spriteAt and queues the result on the front draw list, with the
// same null-or-empty guard as addRear.
void addFront(int picture, int x, int y)
{
    CSprite* sprite = spriteAt(picture);
    if (!sprite || sprite->empty()) {
        logMessage("ERROR: Attempted to add null sprite to draw list");
        return;
    }
    g_matchDrawLists.addSprite(sprite, x, y);
}

int32_t gameMode()
{
    // Gives 0 when g_cricket is null instead of dereferencing it. subtitle and drawMatchHeader
    // then compare that 0 with the game mode constants.
    return g_cricket ? g_cricket->mi_gameMode : 0;
}

// Draws at most one status line for m.mi_weather. Code 5001 takes the powerplay path: a line at
// the left, drawn only in an ODI innings that is in a powerplay. Codes 5002 to 5005 give a
// right-aligned interruption text. Any other code draws nothing.
void interruptionLine(const CMatch& m)
{
    const CInnings& innings = m.currentInnings();
    const int32_t h = m.mc_inspection.mi_hour;
    const int32_t mi = m.mc_inspection.mi_minute;
    if (m.mi_weather == 5001) {
        if (m.mi_type != kMatchOdi || !innings.inPowerplay())
            return;
        // Prints the end as over mi_powerplayOver[k] + overs, ball mi_powerplayBall[k]. For
        // example, over 20, ball 3 and 5 overs give "until 25.3 ov".
        auto line = [&](const char* text, int k, int overs) {
            g_matchDrawLists.addText(10, 90, ALIGN_LEFT, 2, 6, text, innings.mi_powerplayOver[k] + overs,
                                     innings.mi_powerplayBall[k]);
        };
        // Count 1 is the first powerplay, 10 overs from entry 0. With count 2, the fielding text
        // is used only when entry 1 is taken and entry 2 is not. Any other count compares start
        // overs: if entry 1 started no later than entry 2, the batting text for entry 2 is shown,
        // otherwise the fielding text for entry 1.
        if (innings.mi_powerplayCount == 1)
            line("POWERPLAY 1 (until %d.%d ov)", 0, 10);
        else if (innings.mi_powerplayCount == 2 && innings.mb_powerplayTaken[1] && !innings.mb_powerplayTaken[2])
            line("FIELDING POWERPLAY (until %d.%d ov)", 1, 5);
        else if (innings.mi_powerplayCount == 2)
            line("BATTING POWERPLAY (until %d.%d ov)", 2, 5);
        else if (innings.mi_powerplayStart[1] <= innings.mi_powerplayStart[2])
            line("BATTING POWERPLAY (until %d.%d ov)", 2, 5);
        else
            line("FIELDING POWERPLAY (until %d.%d ov)", 1, 5);
        return;
    }
    // At close of play or match over, the texts that take a time are swapped for plain ones and no
    // time is printed.
    const bool stopped = m.mi_state == kStateCloseOfPlay || m.mi_state == kStateMatchOver;
    const char* text = nullptr;
    bool timed = true;
    switch (m.mi_weather) {
    // timed follows !stopped, so the hour and minute are passed only with the formats that contain
    // "%d:%d". Case 5004 always shows its time.
    case 5002: text = stopped ? "Off for bad light." : "Off for bad light, next inspection at %d:%d"; timed = !stopped; break;
    case 5003: text = stopped ? "Rain stopped play" : "Rain stopped play, next inspection at %d:%d"; timed = !stopped; break;
    case 5004: text = "Off for bad light, play due to resume at %d:%d"; break;
    case 5005: text = stopped ? "Rain stopped play" : "Rain stopped play, play due to resume at %d:%d"; timed = !stopped; break;
    default: break;
    }
    if (!text)
        return;
    // Untimed texts go through "%s", so they print exactly as written.
    if (timed)
        g_matchDrawLists.addText(1014, 50, ALIGN_RIGHT, 2, 6, text, h, mi);
    else
        g_matchDrawLists.addText(1014, 50, ALIGN_RIGHT, 2, 6, "%s", text);
}

// Draws the centred line under the team names. Custom series mode shows the series title and
// ground, or nothing when the title is empty. Classic mode shows a fixed caption. Otherwise the
// competition id picks the line: up to 499 or from 600 gives the match title, 502 to 504 a tour
// match, and 505 to 549 the competition name. Ids 500, 501 and 550 to 599 draw nothing.
void subtitle(const CMatch& m)
{
    // With an empty grounds table the name is "", so the "%s" formats below still get a valid
    // string.
    const char* ground = db_grounds.empty() ? "" : getGround(getGroundIndex(m.mi_ground)).ms_name;
    const int32_t mode = gameMode();
    if (mode == kGameModeCustomSeries) {
        const std::string title = customSeriesMatchTitle();
        if (!title.empty())
            g_matchDrawLists.addText(512, 53, ALIGN_CENTRE, 2, 1, "%s, %s", title.c_str(), ground);
        return;
    }
    if (mode == kGameModeClassicMatch) {
        g_matchDrawLists.addText(512, 53, ALIGN_CENTRE, 2, 6, "Custom League");
        return;
    }
    const int32_t c = m.mi_competition;
    if (c <= 499) {
        g_matchDrawLists.addText(512, 53, ALIGN_CENTRE, 2, 6, "%s, %s", m.getTitle(), ground);
    } else if (c >= 502 && c <= 504) {
        g_matchDrawLists.addText(512, 53, ALIGN_CENTRE, 2, 6, "Tour Match, %s", ground);
    } else if (c >= 505 && c <= 549) {
        const char* name = competitionExists(c) ? getCompetition(getCompetitionIndex(c)).ms_name : "";
        g_matchDrawLists.addText(512, 53, ALIGN_CENTRE, 2, 6, "%s, %s", name, ground);
    } else if (c >= 600) {
        g_matchDrawLists.addText(512, 53, ALIGN_CENTRE, 2, 6, "%s, %s", m.getTitle(), ground);
    }
}

// The player of a batting position or a bowling line of the current innings.
int32_t batsmanPlayer(const CMatch& m, int32_t position)
{
    const CInnings& innings = m.currentInnings();
    // Both the position and the batting order entry at that position must pass isSlot before the
    // batting record is indexed. Otherwise the result is checkPlayerIndex(-1).
    if (!isSlot(position) || !isSlot(innings.mi_battingOrder[position]))
        return checkPlayerIndex(-1);
    return checkPlayerIndex(innings.mc_batting[innings.mi_battingOrder[position]].mi_player);
}

int32_t bowlerPlayer(const CMatch& m, int32_t slot)
{
    if (!isSlot(slot))
        return checkPlayerIndex(-1);
    return checkPlayerIndex(m.currentInnings().mc_bowling[slot].mi_player);
}

// Fills three player ids for the panel pictures. A batting user gets both batsmen and the current
// bowler. A fielding user gets the two end bowlers, and slot 2 gets -1, so it holds no picture.
void portraitPlayers(const CMatch& m, int32_t players[3])
{
    if (g_userRole == USER_BATTING) {
        players[0] = batsmanPlayer(m, m.mi_batsmanA);
        players[1] = batsmanPlayer(m, m.mi_batsmanB);
        players[2] = bowlerPlayer(m, m.mi_bowler);
    } else {
        players[0] = bowlerPlayer(m, m.mi_endBowler1);
        players[1] = bowlerPlayer(m, m.mi_endBowler2);
        players[2] = -1;
    }
}

// Frees the old holder and records the id before anything is built. A picture (58 by 58) is made
// only for ids of 0 or more. A -1 slot stays empty but remembered, so setPanelPortraits does not
// rebuild it on every refresh.
void setPortrait(int k, int32_t player)
{
    deleteSpriteHolder(g_panelPortraits[k]);
    g_panelPortraits[k] = nullptr;
    g_panelPortraitIds[k] = player;
    if (player >= 0)
        g_panelPortraits[k] = createPlayerPictureSprite(player, 58, 58);
}

} // namespace

// Rebuilds the draw lists from scratch. Clearing comes first, so with no watched match or
// application the screen is left empty. Drawing order: background, frame, header, interruption
// line, team names, subtitle, pause notice, score panel, logos, then the batting or bowling panel
// for g_userRole. The last step sets the window's redraw flag.
void matchScreen_draw()
{
    g_matchDrawLists.clear();
    const CMatch* watched = watchedMatch();
    if (!watched || !g_application)
        return;
    const CMatch& m = *watched;
    CApplication& app = *g_application;
    addRear(&app.mo_skin.image(kSkinBackground), 0, 0);
    addScreenFrame(g_matchDrawLists, 165, g_userRole == USER_BATTING ? kFrameSideBarBatting : kFrameSideBarBowling);

    selectFormatTables(m.mi_type);
    drawMatchHeader();
    interruptionLine(m);
    g_matchDrawLists.addText(512, 15, ALIGN_CENTRE, 7, 2, "%s vs %s", m.getSideName(m.mi_team1),
                             m.getSideName(m.mi_team2));
    subtitle(m);
    if (g_pauseAtOverEnd == 1)
        // Its 18 pixels of text end above "Change Bowler" (and "Declare"),
        // whose top is at 610.
        g_matchDrawLists.addText(100, 591, ALIGN_CENTRE, 7, 3, "Pausing at end of over");
    drawFullScorePanel();
    // Logos appear only when both team ids are below 1000. The leave handler in the input code
    // sends ids of 1000 or more to the team screen instead. seniorSide picks the side whose logo
    // is fetched.
    if (m.mi_team1 < 1000 && m.mi_team2 < 1000) {
        addFront(getTeamLogoSprite(seniorSide(m.mi_team1), 1), 910, 8);
        g_matchDrawLists.addText(960, 11, ALIGN_CENTRE, 2, 6, "v");
        addFront(getTeamLogoSprite(seniorSide(m.mi_team2), 1), 970, 8);
    }
    if (g_userRole == USER_BATTING)
        drawBattingPanel();
    else
        drawBowlingPanel();
    if (g_window)
        g_window->mb_redraw = 1;
}

// Draws the date, the clock and the match length line at the top left. The date is skipped in
// custom series mode and whenever formatGameDate fails. The month is clamped to 1..12 before it is
// formatted into the 16-byte buffer.
void drawMatchHeader()
{
    const CMatch* watched = watchedMatch();
    if (!watched)
        return;
    const CMatch& m = *watched;
    char date[16];
    if (gameMode() != kGameModeCustomSeries &&
        formatGameDate(date, sizeof date, m.mc_clock.mi_day, std::clamp(m.mc_clock.mi_month, 1, 12),
                       m.mc_clock.mi_year))
        g_matchDrawLists.addText(13, 14, ALIGN_LEFT, 2, 1, "%s", date);
    g_matchDrawLists.addText(13, 34, ALIGN_LEFT, 2, 1, "%02d:%02d", m.mc_clock.mi_hour, m.mc_clock.mi_minute);
    const CInnings& innings = m.currentInnings();
    // mi_matchDay counts from 0, so day 2 of a 5-day match prints "Day 3 of 5". In a limited-overs
    // match, an innings that keeps the full length (50 of 50) prints "50 Over Match". A shortened
    // one prints its own maximum, e.g. "46 Overs Maximum".
    if (isMultiDayType(m.mi_type))
        g_matchDrawLists.addText(13, 51, ALIGN_LEFT, 2, 1, "Day %d of %d", m.mi_matchDay + 1, m.mi_length);
    else if (innings.mi_overs == m.mi_length)
        g_matchDrawLists.addText(13, 51, ALIGN_LEFT, 2, 6, "%d Over Match", m.mi_length);
    else
        g_matchDrawLists.addText(13, 51, ALIGN_LEFT, 2, 6, "%d Overs Maximum", innings.mi_overs);
}

// ---------------------------------------------------------------------------
// The view refresh

void logCoachRole()
{
    // Logs only when the user controls at least one side of the watched match.
    const CMatch* m = watchedMatch();
    if (m && (m->mb_userSide1 || m->mb_userSide2))
        logMessage("Match screen: the coach's side %s", g_userRole == USER_FIELDING ? "fields" : "bats");
}

// Updates the controls after a ball or a stage change. The view button's caption offers the other
// score view. g_userRole is set from whether the user owns the current innings' fielding side,
// before the panel layout. setPanelPortraits and hidePanelWidgets read g_userRole, so they must
// run after it is set.
void setMatchViewMode()
{
    CMatch* watched = watchedMatch();
    if (!watched)
        return;
    CMatch& m = *watched;
    if (g_viewModeButton) {
        if (g_scorePanelView == SCOREPANEL_SCOREBOARD) {
            g_viewModeButton->setCaption("View Detailed Card");
            g_viewModeButton->setHint("View batting/bowling cards");
        } else {
            g_viewModeButton->setCaption("View Scoreboard");
            g_viewModeButton->setHint("View an overview of the match");
        }
    }
    const int32_t fielding = m.currentInnings().mi_fieldingTeam;
    // A fielding team equal to mi_team1 uses side 1's user flag. Any other id uses side 2's.
    const bool userFields = fielding == m.mi_team1 ? m.mb_userSide1 != 0 : m.mb_userSide2 != 0;
    if (userFields) {
        g_userRole = USER_FIELDING;
        layoutFieldingViewPanels();
    } else {
        g_userRole = USER_BATTING;
        layoutBattingViewPanels();
    }
    // All four innings spots are disabled first, then enabled for the innings reached. Spots 0 and
    // 1 follow mi_curInnings (index 1 enables both). Spots 2 and 3 follow their innings' started
    // flags.
    for (int k = 0; k < 4; ++k)
        enableWidget(g_inningsSpots[k], false);
    enableWidget(g_inningsSpots[0], m.mi_curInnings >= 0);
    enableWidget(g_inningsSpots[1], m.mi_curInnings >= 1);
    enableWidget(g_inningsSpots[2], m.mc_innings[2].mb_started != 0);
    enableWidget(g_inningsSpots[3], m.mc_innings[3].mb_started != 0);
    layoutScoreRowSpots();
    setPanelPortraits();
    // Keeps the main button out of view while the next stage button is showing.
    if (g_nextStageButton && g_nextStageButton->mb_visible)
        showWidget(g_mainButton, false);
    // While the delivery animation dialog is up, the scoreboard and panel widgets stay hidden
    // under it.
    if (animationDialogVisible()) {
        hideScoreboardWidgets();
        hidePanelWidgets();
    }
}

// Stores one flag per bowler and batsman pair, at index 2 * bowler + batsman. End bowler 1 uses
// indexes 0 and 1, end bowler 2 uses 2 and 3, with batsman A first.
void computePlanAllowed()
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    g_planAllowed[0] = m->canUseBowlPlan(m->mi_endBowler1, m->mi_batsmanA) ? 1 : 0;
    g_planAllowed[1] = m->canUseBowlPlan(m->mi_endBowler1, m->mi_batsmanB) ? 1 : 0;
    g_planAllowed[2] = m->canUseBowlPlan(m->mi_endBowler2, m->mi_batsmanA) ? 1 : 0;
    g_planAllowed[3] = m->canUseBowlPlan(m->mi_endBowler2, m->mi_batsmanB) ? 1 : 0;
}

// Places the clickable row spots for the current score view. The card view gets 11 batting rows,
// 20 pixels apart from y 195, and 5 bowling rows, 25 apart from y 165. The scoreboard gets three
// batting rows only. Any other view changes nothing. Returns early until the spots exist; only the
// first batting spot is checked.
void layoutScoreRowSpots()
{
    const CMatch* m = watchedMatch();
    if (!m || !g_battingRowSpots[0])
        return;
    if (g_scorePanelView == SCOREPANEL_CARD) {
        for (int i = 0; i < 11; ++i) {
            g_battingRowSpots[i]->setRect(205, 195 + 20 * i, 478, 19);
            g_battingRowSpots[i]->enable();
        }
        for (int k = 0; k < 5; ++k) {
            g_bowlingRowSpots[k]->setRect(689, 165 + 25 * k, 300, 24);
            g_bowlingRowSpots[k]->enable();
        }
        // g_viewedInnings is clamped to 0..3. n counts the bowlers in that innings who have bowled
        // at least one ball.
        const int innings = std::clamp(g_viewedInnings, 0, 3);
        int n = 0;
        for (const CBowlingRecord& line : m->mc_innings[innings].mc_bowling)
            n += line.mi_balls > 0 ? 1 : 0;
        CScrollBar* bar = g_bowlingRowsScrollBar;
        // Four bowlers or fewer all fit on screen. If the range holds 0, the value goes back to 0,
        // and a negative minimum gets maximum 0. Then the bar is hidden.
        if (n <= 4) {
            if (bar->mi_minimum <= 0) {
                if (bar->mi_maximum >= 0)
                    bar->setValue(0);
                if (bar->mi_minimum < 0)
                    bar->setMaximum(0);
            }
            bar->hide();
        } else {
            bar->show();
            if (bar->mi_maximum != n - 4) {
                if (bar->mi_minimum <= 0 && bar->mi_maximum >= 0)
                    bar->setValue(0);
                bar->setMaximum(n - 4);
            }
        }
        // Spot 4 never takes clicks in this view. Spots from n up to 3 are disabled as well, so
        // with n = 2, spots 2 and 3 go dead.
        g_bowlingRowSpots[4]->disable();
        for (int k = n; k < 4; ++k)
            g_bowlingRowSpots[k]->disable();
    } else if (g_scorePanelView == SCOREPANEL_SCOREBOARD) {
        for (CHighlightedSpot* s : g_battingRowSpots)
            s->disable();
        for (CHighlightedSpot* s : g_bowlingRowSpots)
            s->disable();
        g_bowlingRowsScrollBar->hide();
        const int ys[3] = {205, 235, 282};
        for (int i = 0; i < 3; ++i) {
            g_battingRowSpots[i]->setRect(371, ys[i], 409, 29);
            g_battingRowSpots[i]->enable();
        }
    }
}

// Hides the innings spots, buttons, info list and row spots. showMatchPanelWidgets shows most of
// these again, but not g_conditionsButton.
void hideScoreboardWidgets()
{
    for (CHighlightedSpot* s : g_inningsSpots)
        showWidget(s, false);
    showWidget(g_viewModeButton, false);
    showWidget(g_conditionsButton, false);
    showWidget(g_infoPanelList, false);
    showWidget(g_infoPanelScrollBar, false);
    for (CHighlightedSpot* s : g_battingRowSpots)
        showWidget(s, false);
    for (CHighlightedSpot* s : g_bowlingRowSpots)
        showWidget(s, false);
}

// Which widgets are hidden depends on g_userRole. A batting user loses the lock boxes and the
// declare button, a fielding user the change bowler button. Both lose the name, plan and
// aggression spots, the main button and the pace slider.
void hidePanelWidgets()
{
    if (g_userRole == USER_BATTING) {
        showWidget(g_lockAggressionBoxes[0], false);
        showWidget(g_lockAggressionBoxes[1], false);
        showWidget(g_declareButton, false);
    } else {
        showWidget(g_changeBowlerButton, false);
    }
    for (CHighlightedSpot* s : g_panelNameSpots)
        showWidget(s, false);
    for (CHighlightedSpot* s : g_bowlPlanSpots)
        showWidget(s, false);
    for (CButton* b : g_aggressionButtons)
        showWidget(b, false);
    showWidget(g_mainButton, false);
    showWidget(g_playModeSlider, false);
}

// Innings spots 2 and 3 are shown only for multi-day match types. layoutScoreRowSpots runs last,
// so any rows the current view does not use are disabled again after all were shown.
void showMatchPanelWidgets()
{
    const CMatch* m = watchedMatch();
    showWidget(g_infoPanelList, true);
    showWidget(g_infoPanelScrollBar, true);
    showWidget(g_inningsSpots[0], true);
    showWidget(g_inningsSpots[1], true);
    showWidget(g_viewModeButton, true);
    if (m && isMultiDayType(m->mi_type)) {
        showWidget(g_inningsSpots[2], true);
        showWidget(g_inningsSpots[3], true);
    }
    for (CHighlightedSpot* s : g_battingRowSpots)
        showWidget(s, true);
    for (CHighlightedSpot* s : g_bowlingRowSpots)
        showWidget(s, true);
    layoutScoreRowSpots();
}

// ---------------------------------------------------------------------------
// Player panel layouts

void layoutBattingViewPanels()
{
    const CMatch* watched = watchedMatch();
    if (!watched || !g_aggressionButtons[0])
        return;
    const CMatch& m = *watched;
    const int rows[4] = {208, 248, 412, 452};
    for (int k = 0; k < 4; ++k) {
        g_aggressionButtons[2 * k]->setRect(10, rows[k], 30, 20);
        g_aggressionButtons[2 * k + 1]->setRect(150, rows[k], 30, 20);
    }
    for (CButton* b : g_aggressionButtons) {
        b->show();
        b->enable();
    }
    g_panelNameSpots[0]->setRect(5, 109, 175, 21);
    g_panelNameSpots[1]->setRect(5, 313, 175, 21);
    g_panelNameSpots[0]->show();
    g_panelNameSpots[1]->show();
    for (CHighlightedSpot* s : g_bowlPlanSpots)
        s->hide();
    const CInnings& innings = m.currentInnings();
    // The powerplay button is hidden and disabled first, then shown only in an ODI. It is enabled
    // while powerplay entry 2 is untaken and no powerplay is running.
    if (g_powerplayButton) {
        g_powerplayButton->hide();
        g_powerplayButton->disable();
        if (m.mi_type == kMatchOdi) {
            g_powerplayButton->show();
            enableWidget(g_powerplayButton, !innings.mb_powerplayTaken[2] && !innings.inPowerplay());
        }
    }
    // Each lock box shows its batsman's lock as the coach left it.
    for (int k = 0; k < 2; ++k) {
        // battingAggressionLocked takes batsman numbers from 1, hence k + 1.
        g_lockAggressionBoxes[k]->mb_checked = battingAggressionLocked(m, k + 1) ? 1 : 0;
        g_lockAggressionBoxes[k]->show();
        g_batsmanInfoButtons[k]->show();
    }
    g_changeBowlerButton->disable();
    g_changeBowlerButton->hide();
    if (g_declareButton) {
        g_declareButton->show();
        g_declareButton->enable();
        // Declaring is disabled outside multi-day types. Innings index 1 needs t1 >= t0 -
        // mi_followOnMargin, so t0 = 400 with a margin of 200 needs 200 or more. Index 2 needs no
        // follow-on order and t0 + t2 >= t1, e.g. 300 + 60 against 350 is allowed. Index 3 needs
        // the follow-on order and the same sum. Index 0 is always allowed.
        if (!isMultiDayType(m.mi_type)) {
            g_declareButton->disable();
        } else {
            const int32_t t0 = m.mc_innings[0].getTotal(), t1 = m.mc_innings[1].getTotal();
            const int32_t t2 = m.mc_innings[2].getTotal();
            bool enabled = true;
            switch (m.mi_curInnings) {
            case 1: enabled = t1 >= t0 - m.mi_followOnMargin; break;
            case 2: enabled = !m.mb_followOnOrder && t0 + t2 >= t1; break;
            case 3: enabled = m.mb_followOnOrder && t0 + t2 >= t1; break;
            default: break;
            }
            enableWidget(g_declareButton, enabled);
        }
    }
}

// Lays out the panel for a fielding user. Change bowler is enabled only once overHasEnded holds.
// At an innings break, match over or close of play, it and the main button are disabled. Shows
// plan spots 0 and 1, one name spot and aggression buttons 0 to 3 on two rows. Hides the
// batting-only controls, then refreshes g_planAllowed.
void layoutFieldingViewPanels()
{
    const CMatch* watched = watchedMatch();
    if (!watched || !g_aggressionButtons[0])
        return;
    const CMatch& m = *watched;
    const CInnings& innings = m.currentInnings();
    g_changeBowlerButton->show();
    g_changeBowlerButton->disable();
    if (overHasEnded(m))
        g_changeBowlerButton->enable();
    if (m.mi_state == kStateInningsBreak || m.mi_state == kStateMatchOver || m.mi_state == kStateCloseOfPlay) {
        g_changeBowlerButton->disable();
        g_mainButton->disable();
    }
    g_bowlPlanSpots[0]->setRect(45, 311, 100, 20);
    g_bowlPlanSpots[1]->setRect(45, 351, 100, 20);
    g_bowlPlanSpots[0]->show();
    g_bowlPlanSpots[1]->show();
    // In an ODI the button is enabled while powerplay entry 1 is untaken and none is running.
    if (g_powerplayButton && m.mi_type == kMatchOdi) {
        g_powerplayButton->show();
        enableWidget(g_powerplayButton, !innings.mb_powerplayTaken[1] && !innings.inPowerplay());
    }
    // The new ball button is shown only when mb_newBallAvailable is exactly 1.
    showWidget(g_newBallButton, m.mb_newBallAvailable == 1);
    g_panelNameSpots[0]->setRect(70, 128, 105, 45);
    g_panelNameSpots[0]->show();
    const int rows[2] = {308, 348};
    for (int k = 0; k < 2; ++k) {
        g_aggressionButtons[2 * k]->setRect(10, rows[k], 30, 23);
        g_aggressionButtons[2 * k + 1]->setRect(150, rows[k], 30, 23);
    }
    for (int k = 0; k < 4; ++k) {
        g_aggressionButtons[k]->show();
        g_aggressionButtons[k]->enable();
    }
    if (g_declareButton) {
        g_declareButton->disable();
        g_declareButton->hide();
    }
    g_bowlPlanSpots[2]->hide();
    g_bowlPlanSpots[3]->hide();
    for (int k = 0; k < 2; ++k) {
        g_lockAggressionBoxes[k]->hide();
        g_batsmanInfoButtons[k]->hide();
    }
    for (int k = 4; k < 8; ++k)
        g_aggressionButtons[k]->hide();
    g_panelNameSpots[1]->hide();
    computePlanAllowed();
}

// ---------------------------------------------------------------------------
// Player pictures

void freePanelPortraits()
{
    for (int k = 0; k < 3; ++k) {
        deleteSpriteHolder(g_panelPortraits[k]);
        g_panelPortraits[k] = nullptr;
        g_panelPortraitIds[k] = -1;
    }
}

// Frees first, so when there is no match or no player data, all three slots end up empty rather
// than stale.
void loadPanelPortraits()
{
    freePanelPortraits();
    const CMatch* m = watchedMatch();
    if (!m || db_players.empty())
        return;
    int32_t players[3];
    portraitPlayers(*m, players);
    for (int k = 0; k < 3; ++k)
        setPortrait(k, players[k]);
}

// Rebuilds only the slots whose player changed since the last call. After a wicket, only the new
// batsman's picture is made. Unlike loadPanelPortraits, an early return keeps the old pictures.
void setPanelPortraits()
{
    const CMatch* m = watchedMatch();
    if (!m || db_players.empty())
        return;
    int32_t players[3];
    portraitPlayers(*m, players);
    for (int k = 0; k < 3; ++k)
        if (players[k] != g_panelPortraitIds[k])
            setPortrait(k, players[k]);
}
