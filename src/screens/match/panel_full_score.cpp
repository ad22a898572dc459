// The full score panel of the match screen: its frame, the header score line,
// the score panel area (card, scoreboard or pitch), the information area and
// the result line.

#include "app/score_format.h"
#include "match/match_types.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"

using namespace panels;

namespace {

// The four innings slots are 0 to 3; g_viewedInnings is checked with this before it indexes
// mc_innings.
bool validInnings(int innings)
{
    return innings >= 0 && innings <= 3;
}

// "Lunch at 12:30", "Lunch at 13:00", "Lunch at 13:5": the minute is not
// padded, only a zero minute gets ":00".
void addIntervalLine(const char* word, const CDate& time)
{
    if (time.mi_minute > 0)
        list().addText(700, 325, kLeft, kWhite, 7, "%s %d:%d", word, time.mi_hour, time.mi_minute);
    else
        list().addText(700, 325, kLeft, kWhite, 7, "%s %d:00", word, time.mi_hour);
}

void drawMultiDaySituation(const CMatch& m)
{
    const CInnings& current = m.currentInnings();
    list().addText(700, 285, kLeft, kWhite, 4, "Run Rate");
    // The run rate is that of the viewed innings, falling back to slot 0 when g_viewedInnings is
    // out of range, while the partnership below always comes from the current innings.
    const int viewed = validInnings(g_viewedInnings) ? g_viewedInnings : 0;
    list().addText(780, 285, kLeft, kWhite, 4, "%2.2f", m.mc_innings[viewed].getRunRate());
    list().addText(855, 285, kLeft, kWhite, 4, "Partnership:");
    // The partnership index equals the wickets fallen: with 3 down, mc_partnerships[3] is the pair
    // at the crease. A count outside 0 to 10 draws the label without a figure.
    const int32_t w = current.countWicketsFallen();
    if (w >= 0 && w <= 10)
        list().addText(1005, 285, kRight, kWhite, 4, "%d", current.mc_partnerships[w].getRuns());

    // Set only where a session name and its interval line are drawn; it alone decides whether the
    // minimum overs line appears, so close of play, a finished match or an unknown session show
    // none.
    bool sessionLine = false;
    if (m.mi_state == kStateMatchOver) {
        // No session lines once the match is over.
    } else if (m.mi_state == kStateCloseOfPlay) {
        list().addText(700, 305, kLeft, kWhite, 4, "Close of Play");
    } else {
        const CPlayingConditions& pc = m.mc_playingConditions;
        switch (m.mi_session) {
        case 0:
            // The morning line compares hours only: lunch at 12:30 with the clock at 12:10 has
            // equal hours, so nothing is drawn and sessionLine stays false.
            if (m.mc_clock.mi_hour < pc.mc_lunch.mi_hour) {
                list().addText(700, 305, kLeft, kWhite, 4, "Morning Session");
                addIntervalLine("Lunch at", pc.mc_lunch);
                sessionLine = true;
            }
            break;
        case 1:
            list().addText(700, 305, kLeft, kWhite, 4, "Afternoon Session");
            addIntervalLine("Tea at", pc.mc_tea);
            sessionLine = true;
            break;
        case 2:
            list().addText(700, 305, kLeft, kWhite, 4, "Evening Session");
            addIntervalLine("Sched Close", pc.mc_closeOfPlay);
            sessionLine = true;
            break;
        default:
            break;
        }
    }
    if (sessionLine) {
        list().addText(855, 325, kLeft, kWhite, 7, "Min Overs To Go:");
        // A negative overs count shows as 0.
        if (m.mi_oversLeftToday < 0)
            list().addText(1005, 325, kRight, kWhite, 7, "0");
        else
            list().addText(1005, 325, kRight, kWhite, 7, "%d", m.mi_oversLeftToday);
    }
    // mi_matchDay counts from zero, so day 0 of a 5 day match reads "Day 1 of 5".
    list().addText(855, 305, kLeft, kWhite, 4, "Day %d of %d", m.mi_matchDay + 1, m.mi_length);
}

void drawLimitedOversSituation(const CMatch& m)
{
    const CInnings& current = m.currentInnings();
    // In limited overs slot 1 is the second innings; only it shows the required rate, with its own
    // rate moved left to make room.
    if (m.mi_curInnings == 1) {
        list().addText(700, 295, kLeft, kWhite, 6, "Run Rate");
        list().addText(780, 295, kLeft, kWhite, 4, "%2.2f", current.getRunRate());
        // A chase that is over, however it ended, requires no rate.
        float required = 0.0f;
        // shownRequiredRate both fills required and decides whether the label and value are drawn.
        if (shownRequiredRate(m, required)) {
            list().addText(860, 295, kLeft, kWhite, 6, "RR Req:");
            list().addText(940, 295, kLeft, kWhite, 4, "%2.2f", required);
        }
    } else {
        list().addText(700, 295, kLeft, kWhite, 4, "Run Rate");
        list().addText(830, 295, kLeft, kWhite, 4, "%2.2f", current.getRunRate());
    }
    list().addText(700, 320, kLeft, kWhite, 4, "Partnership");
    const int32_t w = current.countWicketsFallen();
    if (w >= 0 && w <= 10) {
        const CPartnership& p = current.mc_partnerships[w];
        // The partnership's balls are both batsmen's together, so 24 and 18 read "from 42", and
        // the rate is taken over those 42 balls.
        const int32_t balls = p.mi_ballsA + p.mi_ballsB;
        list().addText(830, 320, kLeft, kWhite, 4, "%d from %d (at %2.2f)", p.getRuns(), balls,
                       runRateOf(p.getRuns(), balls));
    }
}

}  // namespace

void drawScoreHeader()
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    // The first innings' batting side is named on the left, whichever of mi_team1 and mi_team2 it
    // is, so the two columns follow batting order rather than the match's team order.
    const bool firstIsSide1 = m->mc_innings[0].mi_battingTeam == m->mi_team1;
    const int32_t first = firstIsSide1 ? m->mi_team1 : m->mi_team2;
    const int32_t second = firstIsSide1 ? m->mi_team2 : m->mi_team1;
    list().addText(238, 89, kCentre, kWhite, 5, "%s", m->getSideShortName(first));
    list().addText(482, 89, kCentre, kWhite, 5, "%s", m->getSideShortName(second));

    const bool multiDay = isMultiDayType(m->mi_type);
    // In multi-day matches slots 0 and 2 sit under the left name (x 238) and slots 1 and 3 under
    // the right one (x 482); in other types slots 0 and 1 stand at 358 and 602.
    static const int kMultiDayX[4] = {316, 560, 400, 644};
    static const int kOtherX[4] = {358, 602, 400, 644};
    for (int slot = 0; slot < 4; ++slot) {
        const CInnings& innings = m->mc_innings[slot];
        if (!innings.mb_started)
            continue;
        // A declaration is marked on slots 2 and 3 in any match type, but on slots 0 and 1 only in
        // multi-day matches.
        const bool declared = innings.mi_closure == kInningsDeclared && (slot >= 2 || multiDay);
        // The innings in play is drawn yellow, every other started innings white; unstarted slots
        // draw nothing.
        const int colour = slot == m->mi_curInnings ? kYellow : kWhite;
        list().addText(multiDay ? kMultiDayX[slot] : kOtherX[slot], 89, kCentre, colour, 4, "%s",
                       scoreText(innings.getTotal(), innings.countWicketsFallen(), declared, australianScoreFormat(),
                                 false)
                           .c_str());
    }
}

void drawSituationBox()
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    if (isMultiDayType(m->mi_type))
        drawMultiDaySituation(*m);
    else
        drawLimitedOversSituation(*m);
}

void drawFullScorePanel()
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    // The information area's backing is laid here for every view but the recent overs and recent
    // balls, and drawRecentBalls lays its own panels.
    if (matchview_currentview != INFOVIEW_RECENT_OVERS && matchview_currentview != INFOVIEW_RECENT_BALLS)
        darkPanel(203, 452, 1019, 715);

    // The header line is drawn whichever score panel view is chosen.
    drawScoreHeader();

    if (g_scorePanelView == SCOREPANEL_SCOREBOARD) {
        drawScoreboardBlock();
    } else if (g_scorePanelView == SCOREPANEL_PITCH) {
        drawPitchDescription();
    } else if (g_scorePanelView == SCOREPANEL_CARD) {
        // The card view adds its backing panels before the situation box, condition strip and
        // innings card add their text.
        darkPanel(203, 135, 685, 194);
        darkPanel(203, 135, 685, 136);
        darkPanel(203, 415, 685, 448);
        darkPanel(688, 135, 1019, 277);
        darkPanel(688, 280, 1019, 448);
        drawSituationBox();
        drawConditionStrip();
        // The card needs a valid viewed innings that has started; otherwise its area keeps only
        // the panels.
        if (validInnings(g_viewedInnings) && m->mc_innings[g_viewedInnings].mb_started)
            drawPanelInningsCard();
    }

    // Views not listed, the graphs among them, add nothing here; drawMatchGraphs paints those.
    switch (matchview_currentview) {
    case INFOVIEW_RECENT_OVERS: drawRecentOvers(); break;
    case INFOVIEW_CONDITIONS: drawConditionsBox(); break;
    case INFOVIEW_RECENT_BALLS: drawRecentBalls(); break;
    case INFOVIEW_PARTNERSHIP: drawCurrentPartnership(); break;
    case INFOVIEW_OTHER_SCORES: drawOtherScores(); break;
    case INFOVIEW_FALL_OF_WICKETS: drawPartnershipTable(); break;
    default: break;
    }

    // The result line is added under every combination of views.
    list().addText(395, 738, kLeft, kWhite, 1, "%s", m->getResultText());
}
