// What the match messages say, the toss of the pre-match screen and the
// head-to-head lines of two international sides.

#include "match/match_day.h"
#include "match/match_day_rules.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "competitions/custom_series.h"
#include "data/date.h"
#include "data/international.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/flow.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "match/match_types.h"
#include "people/player.h"
#include "stats/milestone_commentary.h"

namespace {

// Formats printf-style into a 1024-byte stack buffer; vsnprintf cuts longer output to fit, so a
// very long text comes back shortened rather than overflowing.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

// Null only while the player table is empty; otherwise the index is passed through
// checkPlayerIndex before the table is read.
const CPlayer* playerOf(int32_t player)
{
    if (db_players.empty())
        return nullptr;
    return &db_players[static_cast<size_t>(checkPlayerIndex(player))];
}

// An empty surname stands in when there is no player table, so the texts built from it still
// format.
std::string surnameOf(int32_t player)
{
    const CPlayer* p = playerOf(player);
    return p ? p->ms_surname : "";
}

// Appends one drawn line with its position, alignment, colour and font; a right edge of -1 leaves
// it unwrapped.
void add(CMessageText& text, int32_t x, int32_t y, int32_t alignment, int32_t colour, int32_t font,
         const std::string& line, int32_t right = -1)
{
    CMessageLine item;
    item.mi_x = x;
    item.mi_y = y;
    item.mi_alignment = alignment;
    item.mi_colour = colour;
    item.mi_font = font;
    item.mi_right = right;
    item.ms_text = line;
    text.mvo_lines.push_back(item);
}

// A rule reuses CMessageLine: x2 goes into mi_right and y2 into mi_font, the layout CMessageText
// documents for mvo_rules.
void rule(CMessageText& text, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    CMessageLine item;
    item.mi_x = x1;
    item.mi_y = y1;
    item.mi_right = x2;
    item.mi_font = y2;
    text.mvo_rules.push_back(item);
}

// Runs per hundred balls, e.g. 45 runs off 30 balls gives 150.0; zero when either count is zero or
// below, so a duck or an innings with no balls faced never divides.
float strikeRate(const CBattingRecord& line)
{
    const int32_t balls = line.getBallsFaced();
    const int32_t runs = line.getRuns();
    if (balls <= 0 || runs <= 0)
        return 0.0f;
    return static_cast<float>(runs) / static_cast<float>(balls) * 100.0f;
}

// The bowler's line falls back to slot 0 when mi_bowlerLine is not a slot. A catch by the bowler
// himself reads "c & b", run out names nobody, and an unlisted dismissal kind gives an empty text.
std::string dismissalText(const CInnings& innings, const CBattingRecord& line)
{
    const int32_t bowlerLine = isSlot(line.mi_bowlerLine) ? line.mi_bowlerLine : 0;
    const int32_t bowlerPlayer = innings.mc_bowling[bowlerLine].mi_player;
    const std::string bowler = surnameOf(bowlerPlayer);
    switch (line.mi_dismissal) {
    case kHowOutNotOut:
        return "not out";
    case kHowOutBowled:
        return format("b %s", bowler.c_str());
    case kHowOutCaught:
        if (line.mi_fielder == bowlerPlayer)
            return format("c & b %s", bowler.c_str());
        return format("c %s b %s", surnameOf(line.mi_fielder).c_str(), bowler.c_str());
    case kHowOutLbw:
        return format("lbw b %s", bowler.c_str());
    case kHowOutStumped:
        return format("st %s b %s", surnameOf(line.mi_fielder).c_str(), bowler.c_str());
    case kHowOutRunOut:
        return "run out";
    default:
        return "";
    }
}

// mi_value is a batting position, mapped through mi_battingOrder to the batting record (slot 0
// when the order holds no slot). The same block serves a wicket and a milestone; only a wicket
// gets the dismissal and the fall-of-wicket line. The two rules draw a corner: across at y 172
// from x 5 to 663, then down to y 260.
void battingBlock(CMessageText& text, const CMatch& m, const CMatchMessage& message, bool wicket, bool australian)
{
    if (message.mi_innings < 0 || message.mi_innings > 3 || !isSlot(message.mi_value))
        return;
    const CInnings& innings = m.mc_innings[message.mi_innings];
    const int32_t slot = innings.mi_battingOrder[message.mi_value];
    const CBattingRecord& line = innings.mc_batting[isSlot(slot) ? slot : 0];
    rule(text, 5, 172, 663, 172);
    rule(text, 663, 172, 663, 260);
    if (const CPlayer* p = playerOf(line.mi_player))
        add(text, 30, 45, 1, 2, 2, format("%s %s", p->ms_initials, p->ms_surname));
    add(text, 30, 85, 1, 7, 1, wicket ? dismissalText(innings, line) : "not out");
    // The career notes of the ball between the rules: the batsman's, then
    // the bowler's.
    std::vector<const char*> notes;
    // A note is shown only when its pending flag is set and its text is not empty.
    if (g_battingMilestonePending && g_battingMilestoneText[0])
        notes.push_back(g_battingMilestoneText);
    if (g_bowlingMilestonePending && g_bowlingMilestoneText[0])
        notes.push_back(g_bowlingMilestoneText);
    // Both notes stay inside the dialog: its content ends 245 below the
    // title bar, room for the second note to wrap onto a second line.
    const int32_t noteY[2][2] = {{195, 0}, {176, 209}};
    // The row of noteY is picked by the number of notes: a single note sits at y 195, two sit at
    // 176 and 209, and each wraps at x 660.
    for (size_t k = 0; k < notes.size(); ++k)
        add(text, 20, noteY[notes.size() - 1][k], 1, 10, 1, notes[k], 660);
    // The score is right-aligned at x 740 in the large font, across from the name.
    add(text, 740, 45, 2, 2, 2, format("%d", line.getRuns()));
    // Seconds at the crease shown as whole minutes, truncated: 179 seconds shows as 2.
    add(text, 20, 115, 1, 2, 1, format("Minutes: %d", line.mi_seconds / 60));
    add(text, 170, 115, 1, 2, 1, format("Balls Faced: %d", line.getBallsFaced()));
    add(text, 320, 115, 1, 2, 1, format("Fours: %d", line.mi_strokes[3]));
    add(text, 470, 115, 1, 2, 1, format("Sixes: %d", line.mi_strokes[5]));
    add(text, 620, 115, 1, 2, 1, format("Strike Rate: %2.1f", static_cast<double>(strikeRate(line))));
    if (!wicket)
        return;
    // With w wickets down, partnership w-1 is the one the latest wicket ended (3 down reads
    // mc_partnerships[2]); the index is capped at 10 and nothing is added when no wicket is
    // counted.
    const int32_t w = innings.countWicketsFallen();
    if (w >= 1 && w <= 11) {
        const CPartnership& p = innings.mc_partnerships[std::min(w - 1, 10)];
        add(text, 20, 145, 1, 2, 1, "FOW: " + runsWicketsText(p.mi_totalAtFall, p.mi_wicket, australian));
        add(text, 170, 145, 1, 2, 1, format("Last Partnership: %d", p.getRuns()));
    }
}

// The partnership the message names, in its innings, and the step it reached.
void partnershipBlock(CMessageText& text, const CMatch& m, const CMatchMessage& message)
{
    // Here mi_value is the partnership's index in the innings, not a batting position.
    if (message.mi_innings < 0 || message.mi_innings > 3 || !isSlot(message.mi_value))
        return;
    const CPartnership& p = m.mc_innings[message.mi_innings].mc_partnerships[message.mi_value];
    // The heading uses the step the message carried in mi_detail when it is positive, otherwise
    // the partnership's mi_milestoneShown.
    add(text, 340, 40, 3, 2, 8, format("%d Partnership", message.mi_detail > 0 ? message.mi_detail : p.mi_milestoneShown));
    add(text, 340, 75, 3, 2, 8,
        countText(p.getRuns(), "run", "runs") + " from " + countText(p.mi_ballsA + p.mi_ballsB, "ball", "balls"));
    const int32_t players[2] = {p.mi_batsmanA, p.mi_batsmanB};
    const int32_t runs[2] = {p.mi_runsA, p.mi_runsB};
    const int32_t balls[2] = {p.mi_ballsA, p.mi_ballsB};
    for (int k = 0; k < 2; ++k) {
        // Batsman A's column is centred at x 100 and batsman B's at x 580.
        const int32_t x = k == 0 ? 100 : 580;
        if (const CPlayer* player = playerOf(players[k]))
            add(text, x, 45, 3, 2, 8, player->getFullName());
        add(text, x, 95, 3, 2, 8, countText(runs[k], "run", "runs"));
        add(text, x, 145, 3, 2, 8, countText(balls[k], "ball", "balls"));
    }
}

// The session is mi_sessionNo - 1 in a table of 16; a number outside 1..16 adds no statistics.
void sessionStatistics(CMessageText& text, const CMatch& m)
{
    const int32_t k = m.mi_sessionNo - 1;
    if (k < 0 || k > 15)
        return;
    const CSessionRecord& s = m.mc_sessions[k];
    add(text, 20, 45, 1, 7, 1, "Session Statistics");
    // Balls are shown as overs and balls: 48 balls read "Overs: 8", 47 read "Overs: 7.5".
    if (s.mi_balls % 6 == 0)
        add(text, 20, 125, 1, 2, 1, format("Overs: %d", s.mi_balls / 6));
    else
        add(text, 20, 125, 1, 2, 1, format("Overs: %d.%d", s.mi_balls / 6, s.mi_balls % 6));
    add(text, 170, 125, 1, 2, 1, format("Runs: %d", s.mi_runs));
    add(text, 320, 125, 1, 2, 1, format("Wickets: %d", s.mi_wickets));
    const float rate = s.getRunsPerOver();
    // The run rate is left out when getRunsPerOver returns a negative value.
    if (rate >= 0.0f)
        add(text, 470, 125, 1, 2, 1, format("Run Rate: %2.2f", static_cast<double>(rate)));
}

} // namespace

// The index is checked against the queue before any use, so g_shownMessage is only overwritten by
// a message that exists. The day in the titles is mi_matchDay plus one.
CMessageText matchMessageText(const CMatch& m, bool australian)
{
    CMessageText text;
    if (g_matchMessages.empty() || g_currentMessage < 0 ||
        static_cast<size_t>(g_currentMessage) >= g_matchMessages.size()) {
        text.ms_title = "Error";
        return text;
    }
    const CMatchMessage& message = g_matchMessages[static_cast<size_t>(g_currentMessage)];
    g_shownMessage = message;
    const int32_t day = m.mi_matchDay + 1;
    switch (message.mi_kind) {
    case kMessageWicket:
        text.ms_title = "Fall of Wicket";
        battingBlock(text, m, message, true, australian);
        break;
    case kMessagePartnership:
        text.ms_title = "Partnership";
        partnershipBlock(text, m, message);
        break;
    case kMessageMilestone:
        text.ms_title = "Batting Achievement";
        battingBlock(text, m, message, false, australian);
        break;
    case kMessageBowlingChange: {
        text.ms_title = "Bowling Change Required";
        add(text, 270, 60, 3, 2, 1, "You are required to select a new bowler");
        const int32_t slot = isSlot(message.mi_innings) ? message.mi_innings : 0;
        const std::string name = surnameOf(m.currentInnings().mc_bowling[slot].mi_player);
        // Value 1 names the over limit and value 2 exhaustion; any other value shows only the
        // request sentence.
        if (message.mi_value == 1)
            add(text, 270, 95, 3, 7, 1,
                format("%s has bowled the maximum of %d overs", name.c_str(), m.mc_playingConditions.mi_maxBowlerOvers));
        else if (message.mi_value == 2)
            add(text, 270, 95, 3, 7, 1, format("%s is exhausted, and unable to continue bowling", name.c_str()));
        break;
    }
    case kMessageDeclared:
        text.ms_title = "Innings Declared";
        add(text, 270, 40, 3, 2, 1, "The innings has been declared");
        break;
    case kMessageFollowOn:
        text.ms_title = "Follow-On Enforced";
        add(text, 20, 40, 1, 2, 1, "The follow on has been enforced");
        break;
    case kMessageCloseOfPlay:
        text.ms_title = format("Day %d - Close of Play", day);
        break;
    case kMessageNewBallTaken:
        text.ms_title = "New ball has been taken";
        add(text, 20, 45, 1, 2, 1, "The fielding side has taken the new ball.");
        break;
    case kMessageNewBallAvailable:
        text.ms_title = "New ball now available";
        add(text, 20, 45, 1, 2, 1, "A new ball is now available.");
        break;
    case kMessageRainOff: {
        text.ms_title = "Rain Delay";
        add(text, 20, 45, 1, 7, 1, "The players have gone off for rain");
        const float rain = m.mc_conditions.mf_rain;
        // The picture follows the rain: up to 15 gives 111, below 60 gives 112, otherwise 113; a
        // rain of 40 picks 112.
        text.mi_picture = rain <= 15.0f ? 111 : rain < 60.0f ? 112 : 113;
        text.mi_pictureX = 360;
        text.mi_pictureY = 45;
        break;
    }
    case kMessageRainInspection:
        text.ms_title = "Rain Delay - Inspection";
        add(text, 20, 45, 1, 7, 1, "The umpires are inspecting the pitch");
        break;
    case kMessageRainBackOn:
        text.ms_title = "Rain Delay - Back On";
        add(text, 20, 45, 1, 7, 1, "The players are back on");
        // Multi-day matches report minutes off and overs lost from g_resumeValue1 and
        // g_resumeValue2. In limited overs the first innings shows the reduced overs only when
        // they differ from the match length, the second innings also gives the DL target, and
        // later innings add nothing.
        if (isMultiDayType(m.mi_type)) {
            add(text, 20, 65, 1, 7, 1, format("They were off the field for %d minutes", g_resumeValue1));
            add(text, 20, 85, 1, 7, 1,
                g_resumeValue2 < 1 ? std::string("No overs have been lost")
                                   : format("%d overs have been lost", g_resumeValue2));
        } else if (m.mi_curInnings == 0) {
            if (m.mc_innings[0].mi_overs != m.mi_length)
                add(text, 20, 65, 1, 7, 1, format("Match reduced to %d overs per side", g_resumeValue1));
        } else if (m.mi_curInnings == 1) {
            add(text, 20, 65, 1, 7, 1, format("Match reduced to %d overs per side", g_resumeValue1));
            add(text, 20, 85, 1, 7, 1, format("New DL target is %d to win", g_resumeValue2));
        }
        break;
    case kMessageLightOff:
        text.ms_title = "Bad Light - Off";
        add(text, 20, 45, 1, 7, 1, "The players have gone off bad light");
        break;
    case kMessageLightInspection:
        text.ms_title = "Bad Light - Inspection";
        add(text, 20, 45, 1, 7, 1, "The umpires are inspecting the light conditions");
        break;
    case kMessageLightBackOn:
        text.ms_title = "Bad Light - Back On";
        add(text, 20, 45, 1, 7, 1, "The players are back on");
        // Unlike rain, the bad-light texts read the match's own stop fields rather than the resume
        // globals.
        add(text, 20, 65, 1, 7, 1, format("They were off the field for %d minutes", m.mi_minutesLostAtStop));
        add(text, 20, 85, 1, 7, 1,
            m.mi_oversLostAtStop < 1 ? std::string("No overs have been lost")
                                     : format("%d overs have been lost", m.mi_oversLostAtStop));
        break;
    case kMessageFieldRestrictions: {
        text.ms_title = "Fielding Restrictions";
        // This branch breaks out before the picture is set, so the moved-plans note draws none.
        // Every moved plan is added at the same y, relying on the dialog to stack each line under
        // the one before.
        if (message.mi_value == kRestrictionsPlansMoved) {
            // The plans set aside, each on a line of its own under the
            // sentence (the dialog sets each under the one before), with the
            // bowlers who go back to it.
            add(text, 20, 45, 1, 2, 1,
                "These bowling plans break the fielding restrictions of the first overs. Until the restrictions "
                "end, each bowler named bowls the first plan of his list that keeps to them, then goes back to "
                "the plan named:",
                500);
            for (const std::string& line : m.mvs_movedPlans)
                add(text, 20, 45, 1, 7, 1, line, 500);
            break;
        }
        // The screen's restrictions picture is the default, replaced by the diagram of the failing
        // field when the bowler has a plan against the striker.
        text.mi_picture = -2;
        text.mi_pictureX = 75;
        text.mi_pictureY = 95;
        add(text, 20, 45, 1, 2, 1,
            "Current field setting does not comply with the rules for this match. Please choose a different "
            "bowling plan for this bowler.",
            500);
        // The field that fails: the next ball of the bowler's plan against
        // the striker, with the plan's name.
        if (const CBowlPlan* plan = nextPlanToStriker(m)) {
            text.mi_picture = -3;
            text.mi_field = plan->getBallField(nextPlanBallToStriker(m));
            // The precision limits the name to the size of its array, so a name that fills ms_name
            // without a terminator still prints.
            add(text, 75, 215, 1, 7, 1, format("Bowling plan: %.*s", static_cast<int>(sizeof plan->ms_name), plan->ms_name));
        }
        break;
    }
    case kMessageMatchCompleted:
        text.ms_title = "Match Completed";
        add(text, 20, 45, 1, 2, 1, m.getResultText(), 620);
        break;
    case kMessageHalfTime: {
        text.ms_title = "Half Time Break";
        add(text, 20, 45, 1, 2, 1, m.getResultText(), 620);
        // The required run rate follows the result text, with the DL note only when mb_dlApplied
        // is set.
        const double rate = static_cast<double>(m.getRequiredRunRate());
        add(text, 20, 75, 1, 2, 1,
            m.mb_dlApplied ? format("At %2.1f runs per over. Using DL target recalculation method", rate)
                           : format("At %2.1f runs per over", rate),
            620);
        break;
    }
    case kMessageLunch:
        text.ms_title = format("Day %d - Lunch", day);
        break;
    case kMessageTea:
        text.ms_title = format("Day %d - Tea", day);
        break;
    default:
        break;
    }
    // Lunch, tea and close of play carry only a title from the switch; their body is the
    // statistics of the session that just ended.
    if (message.mi_kind == kMessageCloseOfPlay || message.mi_kind == kMessageLunch || message.mi_kind == kMessageTea)
        sessionStatistics(text, m);
    return text;
}

// ---------------------------------------------------------------------------
// The toss and the head to head

void tossTheCoin(CMatch& m, int32_t& tossState, int32_t& tossDecision, bool& userWon)
{
    // doToss picks the winner; comparing it with mi_team1 decides which side's user flag says
    // whether the user won. When he lost, the decision comes from the match (1 bat, anything else
    // bowl); when he won, tossDecision is left for chooseTossDecision.
    m.doToss();
    if (m.mi_tossWinner == m.mi_team1) {
        tossState = TOSS_WON_SIDE1;
        userWon = m.mb_userSide1 != 0;
    } else {
        tossState = TOSS_WON_SIDE2;
        userWon = m.mb_userSide2 != 0;
    }
    if (!userWon)
        tossDecision = m.mi_tossDecision == 1 ? TOSS_DECISION_BAT : TOSS_DECISION_BOWL;
}

void chooseTossDecision(CMatch& m, int32_t decision, int32_t& tossDecision)
{
    // Any decision other than 1 is taken as bowling. The decision is stored before doToss runs
    // again, so that second call sees the user's choice.
    m.mi_tossDecision = decision == 1 ? 1 : 2;
    tossDecision = decision == 1 ? TOSS_DECISION_BAT : TOSS_DECISION_BOWL;
    m.doToss();
}

void recordFirstInningsStart(CMatch& m)
{
    // The innings is named in the start event only for multi-day matches; others record -1.
    const int32_t innings = isMultiDayType(m.mi_type) ? m.mi_curInnings : -1;
    m.recordEvent(kEventInningsStart, innings, m.mi_battingTeam);
    // An ODI's first innings takes powerplay 0 as it starts, before the opening plans are checked
    // against the restrictions.
    if (m.mi_type == kMatchOdi)
        m.mc_innings[0].takePowerplay(0);
    keepOpeningPlansToRestrictions(m);
}

std::string winPercentText(const CIntRecord& row)
{
    // No results are left out of the total: 5 won, 3 lost, 1 tied and 1 drawn give "50.00".
    const int32_t results = row.mi_won + row.mi_lost + row.mi_tied + row.mi_drawn;
    double percent = 0.0;
    if (row.mi_won >= 1 && results > 0)
        percent = 100.0 * row.mi_won / results;
    return format("%.2f", percent);
}

std::vector<std::string> headToHeadLines(int32_t type, const CIntRecord& a, const CIntRecord& b)
{
    std::vector<std::string> lines;
    // Only Test, ODI and T20I records have head-to-head lines; any other type returns none.
    if (type != kMatchTest && type != kMatchOdi && type != kMatchT20i)
        return lines;
    // Tests list won, drawn and lost; ODIs and T20Is list won, tied, lost and no result. Both end
    // with the win percentage.
    if (type == kMatchTest) {
        lines.push_back("Test Matches");
        lines.push_back(format("%d - WON - %d", a.mi_won, b.mi_won));
        lines.push_back(format("%d - DRAWN - %d", a.mi_drawn, b.mi_drawn));
        lines.push_back(format("%d - LOST - %d", a.mi_lost, b.mi_lost));
    } else {
        lines.push_back(type == kMatchOdi ? "ODI Matches" : "T20I Matches");
        lines.push_back(format("%d - WON - %d", a.mi_won, b.mi_won));
        lines.push_back(format("%d - TIED - %d", a.mi_tied, b.mi_tied));
        lines.push_back(format("%d - LOST - %d", a.mi_lost, b.mi_lost));
        lines.push_back(format("%d - NR - %d", a.mi_noResult, b.mi_noResult));
    }
    lines.push_back(format("%s - WinPer - %s", winPercentText(a).c_str(), winPercentText(b).c_str()));
    return lines;
}

std::string customSeriesMatchTitle()
{
    // Without a current custom match, either index out of the table, there is no title.
    if (g_customSeriesMatch < 0 || static_cast<size_t>(g_customSeriesMatch) >= db_customMatches.size())
        return "";
    const int32_t kind = db_customMatches[static_cast<size_t>(g_customSeriesMatch)].mi_format;
    // Only the formats 802, 803 and 807 have a word; any other format gives an empty title.
    const char* word = kind == 802 ? "Test" : kind == 803 ? "ODI" : kind == 807 ? "T20" : nullptr;
    if (!word)
        return "";
    const int32_t* score = g_customSeriesScore;
    // When the fifth score entry is below 2 the single-match titles are used; a format 803 match
    // falls to "Only ODI".
    if (score[4] < 2)
        return kind == 807 ? "Only T20 Match" : kind == 802 ? "Only Test" : "Only ODI";
    // The first four score entries are added up as the matches played, and the next one gets the
    // ordinal: with two played the title is getOrdinalText(3) before the format word, e.g. "3rd
    // T20".
    const int32_t played = score[0] + score[1] + score[2] + score[3];
    return format("%s %s", getOrdinalText(played + 1), word);
}
