// Results and match-state texts: the one-line text of a match in play or
// finished, the first-innings totals the league tables use, the bonus points
// of the competitions that award them, and the news of a finished match.

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "world/cricket.h"
#include "match/match_types.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "platform/log.h"

namespace {

// The size includes the terminator; longer texts are cut by the printf calls.
constexpr int kResultTextSize = 256;

// News kinds of a finished match.
enum : int32_t {
    // mi_kind and mi_bodyKind of the news item take one of these values.
    kNewsMatchResult = 20022,
    kNewsChaseTopScorer = 2020,
    kNewsDefenceBestBowler = 2021,
};

// The one text buffer shared by every call for every match.
char g_resultText[kResultTextSize];

// Declares the function printf-style for the compiler: argument 1 is the format, and the arguments
// from 2 on are checked against it.
void setResult(const char* format, ...) __attribute__((format(printf, 1, 2)));
void setResult(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(g_resultText, sizeof g_resultText, format, args);
    va_end(args);
}

// Wraps the current text in a format with one %s. The text is formatted
// through a copy: the buffer is never both source and destination.
void wrapResult(const char* format)
{
    char previous[kResultTextSize];
    memcpy(previous, g_resultText, sizeof previous);
    // Example: "Match tied" with "%s (D/L Method)" becomes "Match tied (D/L Method)".
    snprintf(g_resultText, sizeof g_resultText, format, previous);
}

// "%s lead by %d run(s)" with the singular for a lead of one.
void setLead(const char* name, int32_t lead)
{
    if (lead == 1)
        setResult("%s lead by %d run", name, lead);
    else
        setResult("%s lead by %d runs", name, lead);
}

// setLead's counterpart for the side behind.
void setTrail(const char* name, int32_t deficit)
{
    if (deficit == 1)
        setResult("%s trail by %d run", name, deficit);
    else
        setResult("%s trail by %d runs", name, deficit);
}

// The points system of the match's competition; none when no competition is
// known at all.
int32_t pointsSystemOf(int32_t competition)
{
    // An empty table gives 0, which matches neither bonus system (5 or 1) in updateBonusPoints.
    if (db_competitions.empty())
        return 0;
    return getCompetition(getCompetitionIndex(competition)).mi_pointsSystem;
}

// Whole-number runs per over of a first innings for the series bonus: a side
// all out counts its runs over 50 overs.
int32_t wholeRunRate(const CInnings& innings)
{
    // Integer division truncates, and a part over is ignored. Example: 245 runs in 40 overs, not
    // all out, gives 6; all out for 245 gives 245 / 50 = 4. No runs or no full over gives 0, and
    // updateBonusPoints then awards no point.
    const int32_t total = innings.getTotal();
    const int32_t overs = innings.mi_legalBalls / 6;
    if (total < 1 || overs < 1)
        return 0;
    if (innings.countWicketsFallen() == 10)
        return total / 50;
    return total / overs;
}

} // namespace

// ---------------------------------------------------------------------------
// Result and state text

const char* CMatch::getResultText() const
{
    // A case below that writes no text leaves "-", for example a no result after the second
    // innings started.
    setResult("-");

    // Returns a literal, not the buffer, so the rain note is never added to it.
    if (mi_curInnings == 0 && mc_innings[0].mi_legalBalls == 0)
        return "Match not started";

    const bool over = mi_state == kStateMatchOver;
    // T(k) and X(k): the total and the batting side's name of innings slot k.
    auto T = [this](int k) { return mc_innings[k].getTotal(); };
    auto X = [this](int k) { return getSideName(mc_innings[k].mi_battingTeam); };

    // kResultInnings is not counted as a win here.
    if (isLimitedOversType(mi_type) && over) {
        const char* winner = getSideName(mi_winner);
        const int32_t margin = mi_margin;
        const bool won = mi_result == kResultBattingLastWon || mi_result == kResultFieldingLastWon ||
                         mi_result == kResultDlBattingLastWon || mi_result == kResultDlFieldingLastWon;
        // A negative margin is a tie-break. kMarginFirstInningsTotal and kMarginFirstInningsRate
        // are not listed in this branch and give the plain "%s won".
        if (won && margin < 0) {
            if (margin == kMarginRunRate)
                setResult("%s won by better run rate", winner);
            else if (margin == kMarginWicketsDown)
                setResult("%s won on fewer wickets down", winner);
            else if (margin == kMarginCoinToss)
                setResult("%s won on coin toss", winner);
            else
                setResult("%s won", winner);
        } else if (mi_result == kResultBattingLastWon || mi_result == kResultDlBattingLastWon) {
            if (margin == 1)
                setResult("%s won by 1 wicket", winner);
            else
                setResult("%s won by %d wickets", winner, margin);
        } else if (mi_result == kResultFieldingLastWon || mi_result == kResultDlFieldingLastWon) {
            if (margin == 1)
                setResult("%s won by 1 run", winner);
            else
                setResult("%s won by %d runs", winner, margin);
        } else if (mi_result == kResultTie) {
            setResult("Match tied");
        } else if (mi_result == kResultDraw) {
            setResult("Match drawn");
        } else if (mi_result == kResultNoResult) {
            // Once the second innings has started, a no result keeps "-".
            if (!mc_innings[1].mb_started)
                setResult("No result, match abandoned");
        }
        // The note is added to whatever text was set, "-" included. Example: "X won by 5 wickets
        // (D/L Method)".
        if (mb_dlApplied)
            wrapResult("%s (D/L Method)");
    } else if (isLimitedOversType(mi_type)) {
        const int32_t c = mi_curInnings;
        if (c == 0) {
            // Nobody leads before the other side has batted: the first
            // innings states its runs so far.
            if (T(0) == 1)
                setResult("%s have scored 1 run", X(0));
            else
                setResult("%s have scored %d runs", X(0), T(0));
        } else if (c >= 1 && c <= 3) {
            // The chase.
            const CInnings& chase = mc_innings[c];
            // The side named is always that of innings slot 1, whichever chase slot c is.
            const int32_t ballsLeft = chase.ballsLeft();
            // Example: target 180 with 150 scored and 20 balls left gives "require another 30 runs
            // to win from 20 balls". Above 80 runs the balls are left out, as in "require another
            // 95 runs to win".
            const int32_t needed = chase.mi_target - T(c);
            if (needed == 1) {
                if (ballsLeft == 1)
                    setResult("%s require another 1 run to win from %d ball", X(1), ballsLeft);
                else
                    setResult("%s require another 1 run to win from %d balls", X(1), ballsLeft);
            } else if (needed <= 80) {
                if (ballsLeft == 1)
                    setResult("%s require another %d runs to win from %d ball", X(1), needed, ballsLeft);
                else
                    setResult("%s require another %d runs to win from %d balls", X(1), needed, ballsLeft);
            } else {
                setResult("%s require another %d runs to win", X(1), needed);
            }
        }
    } else if (isMultiDayType(mi_type) && over) {
        const char* winner = getSideName(mi_winner);
        const int32_t margin = mi_margin;
        // Only codes 1 and 2 can carry a tie-break here, not the rain-reduced codes.
        if ((mi_result == kResultBattingLastWon || mi_result == kResultFieldingLastWon) && margin < 0) {
            if (margin == kMarginRunRate)
                setResult("%s won by better run rate", winner);
            else if (margin == kMarginWicketsDown)
                setResult("%s won on fewer wickets down", winner);
            else if (margin == kMarginFirstInningsTotal)
                setResult("%s won by first innings total", winner);
            else if (margin == kMarginFirstInningsRate)
                setResult("%s won by first innings run rate", winner);
            else if (margin == kMarginCoinToss)
                setResult("%s won on coin toss", winner);
            else
                setResult("%s won", winner);
        } else if (mi_result == kResultBattingLastWon) {
            if (margin == 1)
                setResult("%s won by %d wicket", winner, margin);
            else
                setResult("%s won by %d wickets", winner, margin);
        } else if (mi_result == kResultFieldingLastWon) {
            if (margin == 1)
                setResult("%s won by %d run", winner, margin);
            else
                setResult("%s won by %d runs", winner, margin);
        } else if (mi_result == kResultTie) {
            setResult("Match tied");
        } else if (mi_result == kResultDraw) {
            setResult("Match drawn");
        } else if (mi_result == kResultInnings) {
            // Example: a margin of 57 reads "won by an innings and 57 runs".
            if (margin == 1)
                setResult("%s won by an innings and 1 run", winner);
            else
                setResult("%s won by an innings and %d runs", winner, margin);
        }
    } else if (isMultiDayType(mi_type)) {
        const bool followOn = mi_followOn == kFollowOnEnforced;
        switch (mi_curInnings) {
        case 0:
            if (T(0) == 0)
                setResult("Scores are level");
            else
                setLead(X(0), T(0));
            break;
        case 1:
            // Example: 300 against 250 gives "X(0) lead by 50 runs".
            if (T(0) > T(1))
                setLead(X(0), T(0) - T(1));
            else if (T(0) == T(1))
                setResult("Scores are level");
            else
                setLead(X(1), T(1) - T(0));
            break;
        case 2:
            if (!followOn) {
                // The third innings.
                const int32_t first = T(0) + T(2);
                // Example: 300 + 120 = 420 against 350 gives "X(2) lead by 70 runs".
                if (first > T(1))
                    setLead(X(2), first - T(1));
                else if (first == T(1))
                    setResult("Scores are level");
                else
                    setLead(X(1), T(1) - first);
            } else {
                // The fourth innings, after the follow-on.
                const int32_t chasing = T(0) + T(2);
                const int32_t target = T(1) + T(3);
                // The +1 is needed because equal scores only tie. Example: a target of 400 against
                // 380 needs 21. When the chasing side is ahead, no text is written and "-" stays.
                if (chasing == target)
                    setResult("Scores are level");
                else if (target > chasing)
                    setResult("%s need %d more runs to win", X(2), target - chasing + 1);
            }
            break;
        case 3:
            if (followOn) {
                // The third innings: the side following on.
                const int32_t following = T(1) + T(3);
                // Example: 150 + 100 = 250 against 400 gives "X(1) trail by 150 runs".
                if (following < T(0))
                    setTrail(X(1), T(0) - following);
                else if (following == T(0))
                    setResult("Scores are level");
                else
                    setLead(X(1), following - T(0));
            } else {
                // The fourth innings.
                const int32_t chasing = T(1) + T(3);
                const int32_t target = T(0) + T(2);
                if (chasing == target)
                    setResult("Scores are level");
                else if (target > chasing)
                    setResult("%s need %d more runs to win", X(3), target - chasing + 1);
            }
            break;
        default:
            break;
        }
    }

    // Added only while in play, after any text, "-" included. Example: "A lead by 20 runs. Rain
    // stopped play".
    if (!over && mc_conditions.mf_rain > 0.0f)
        wrapResult("%s. Rain stopped play");
    // Every call writes the same shared buffer, so a caller must copy the text before calling
    // again.
    return g_resultText;
}

// ---------------------------------------------------------------------------
// First-innings totals

void CMatch::computeInningsTotals()
{
    // Runs and balls of one first innings; a side all out counts its full
    // allowance of balls.
    auto figures = [](const CInnings& innings, int32_t& runs, int32_t& balls) {
        runs = innings.getTotal();
        int32_t out = 0;
        for (const CBattingRecord& line : innings.mc_batting)
            if (line.mi_dismissal > 0)
                ++out;
        // Example: a 50-over side all out for 210 in 41.2 overs counts 300 balls.
        balls = out == 10 ? innings.mi_overs * 6 : innings.mi_legalBalls;
    };
    // Slots 0 and 1 are taken as the two sides' first innings. mi_sideTotals holds team 1's runs
    // and balls in [0] and [1], and team 2's in [2] and [3].
    const bool team1First = mc_innings[0].mi_battingTeam == mi_team1;
    const CInnings& team1Innings = mc_innings[team1First ? 0 : 1];
    const CInnings& team2Innings = mc_innings[team1First ? 1 : 0];
    figures(team1Innings, mi_sideTotals[0], mi_sideTotals[1]);
    figures(team2Innings, mi_sideTotals[2], mi_sideTotals[3]);
}

// ---------------------------------------------------------------------------
// Bonus points

void CMatch::updateBonusPoints()
{
    const int32_t system = pointsSystemOf(mi_competition);
    const int32_t c = mi_curInnings;

    // Only the two points systems with bonus points award any: the others
    // need no total or wickets (asked for after every ball).
    if ((c == 0 || c == 1) && (system == 5 || system == 1)) {
        const CInnings& innings = mc_innings[c];
        // Only complete overs count toward the caps of 100 and 110. Past the cap nothing is
        // awarded, so the points keep the values they had at the cap.
        const int32_t overs = innings.mi_legalBalls / 6;
        const int32_t total = innings.getTotal();
        const int32_t wickets = innings.countWicketsFallen();
        bool awarded = false;
        int32_t batting = 0;
        int32_t bowling = 0;

        if (system == 5 && overs <= 100) {
            // Kept in hundredths of a point.
            batting = total >= 150 ? 2 * total - 200 : 0;
            if (wickets >= 9)
                bowling = 4;
            else if (wickets >= 7)
                bowling = 3;
            else if (wickets >= 5)
                bowling = 2;
            else if (wickets >= 3)
                bowling = 1;
            awarded = true;
        } else if (system == 1 && overs <= 110) {
            if (total >= 400)
                batting = 5;
            else if (total >= 350)
                batting = 4;
            else if (total >= 300)
                batting = 3;
            else if (total >= 250)
                batting = 2;
            else if (total >= 200)
                batting = 1;
            // Example: 320 runs for 7 wickets gives 3 batting and 2 bowling points.
            if (wickets >= 9)
                bowling = 3;
            else if (wickets >= 6)
                bowling = 2;
            else if (wickets >= 3)
                bowling = 1;
            awarded = true;
        }

        if (awarded) {
            // Batting points go in slots [0] and [1], bowling points in [2] and [3], team 1 first.
            // A side that is neither team writes nothing.
            if (innings.mi_battingTeam == mi_team1)
                mi_bonusPoints[0] = batting;
            else if (innings.mi_battingTeam == mi_team2)
                mi_bonusPoints[1] = batting;
            if (innings.mi_fieldingTeam == mi_team1)
                mi_bonusPoints[2] = bowling;
            else if (innings.mi_fieldingTeam == mi_team2)
                mi_bonusPoints[3] = bowling;
        }
    }

    // A one-day international of a series won with a run rate more than a
    // quarter above the loser's earns the winner a point.
    if (mi_competition >= 600 && mi_type == kMatchOdi && mi_state == kStateMatchOver) {
        const int32_t rate0 = wholeRunRate(mc_innings[0]);
        const int32_t rate1 = wholeRunRate(mc_innings[1]);
        // Both rates must be positive, which keeps the quotient from dividing by zero.
        if (rate0 > 0 && rate1 > 0) {
            const bool team1First = mc_innings[0].mi_battingTeam == mi_team1;
            const bool team2First = mc_innings[0].mi_battingTeam == mi_team2;
            if (mi_winner == mi_team1) {
                // The winner's rate is divided by the loser's. Example: 6 / 4 = 1.5 earns the
                // point; 5 / 4 = 1.25 does not, since it is not above 1.25.
                const float quotient = team1First ? static_cast<float>(rate0) / static_cast<float>(rate1)
                                                  : static_cast<float>(rate1) / static_cast<float>(rate0);
                if (quotient > 1.25f)
                    mi_bonusPoints[0] = 1;
            } else if (mi_winner == mi_team2) {
                const float quotient = team2First ? static_cast<float>(rate0) / static_cast<float>(rate1)
                                                  : static_cast<float>(rate1) / static_cast<float>(rate0);
                if (quotient > 1.25f)
                    mi_bonusPoints[1] = 1;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Result news

void postMatchResultNews(int32_t matchIndex)
{
    // A bad index or an empty entry is logged and posts nothing.
    if (matchIndex < 0 || static_cast<size_t>(matchIndex) >= db_matches.size() ||
        !db_matches[static_cast<size_t>(matchIndex)]) {
        logMessage("Error: no match %d for the result news", matchIndex);
        return;
    }
    CMatch& m = *db_matches[static_cast<size_t>(matchIndex)];
    if (m.mi_state != kStateMatchOver)
        return;

    CNewsItem item;
    item.initUndated();

    int32_t kind = kNewsMatchResult;
    int32_t star = -1;
    // Only matches that are not multi-day can name a player; multi-day matches keep the plain
    // result kind.
    if (!isMultiDayType(m.mi_type)) {
        const CInnings& chase = m.mc_innings[1];
        // Equal totals go to the chase branch.
        if (m.mc_innings[0].getTotal() > chase.getTotal()) {
            // The defence held: the best bowler of the second innings.
            int32_t best = -1;
            for (int32_t line = 0; line < 11; ++line) {
                const int32_t wickets = chase.mc_bowling[line].mi_wickets;
                // The strict comparison keeps the earliest line among equal wicket counts.
                if (wickets > 0 && (best < 0 || wickets > chase.mc_bowling[best].mi_wickets))
                    best = line;
            }
            // Three or more wickets are needed: number1 holds the runs conceded and number2 the
            // wickets.
            if (best >= 0 && chase.mc_bowling[best].mi_wickets >= 3) {
                const CBowlingRecord& bowler = chase.mc_bowling[best];
                kind = kNewsDefenceBestBowler;
                star = bowler.mi_player;
                item.mi_player1 = star;
                item.mi_number1 = bowler.mi_runs;
                item.mi_number2 = bowler.mi_wickets;
                item.mb_flag = 1;
            }
        } else {
            // The chase: its top scorer.
            int32_t best = -1;
            for (int32_t line = 0; line < 11; ++line) {
                const int32_t runs = chase.mc_batting[line].getRuns();
                if (runs > 0 && (best < 0 || runs > chase.mc_batting[best].getRuns()))
                    best = line;
            }
            // 41 or more runs are needed. The flag is 1 when the batsman was out and 0 when not
            // out.
            if (best >= 0 && chase.mc_batting[best].getRuns() >= 41) {
                const CBattingRecord& batsman = chase.mc_batting[best];
                kind = kNewsChaseTopScorer;
                star = checkPlayerIndex(batsman.mi_player);
                item.mi_player1 = star;
                item.mi_number1 = batsman.getRuns();
                item.mb_flag = batsman.mi_dismissal != kHowOutNotOut ? 1 : 0;
            }
        }
    }
    item.mi_kind = kind;
    item.mi_bodyKind = kind;

    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
    // Without the game state the date stays 0/0/0.
    if (g_cricket) {
        day = g_cricket->mo_date.mi_day;
        month = g_cricket->mo_date.mi_month;
        year = g_cricket->mo_date.mi_year;
    }
    item.mi_day = day;
    item.mi_month = month;
    item.mi_year = year;

    // With a winner the winner comes first; otherwise the fielding side comes first, then the
    // batting side.
    if (m.mi_winner > 0) {
        item.mi_side1 = m.mi_winner;
        item.mi_side2 = m.mi_winner == m.mi_team1 ? m.mi_team2 : m.mi_team1;
    } else {
        item.mi_side1 = m.mi_fieldingTeam;
        item.mi_side2 = m.mi_battingTeam;
    }
    item.mi_competition = m.mi_competition;
    item.mi_match = m.mi_id;

    m.mc_innings[0].findTopPerformers();
    m.mc_innings[1].findTopPerformers();

    item.addEntry(NEWS_ENTRY_MATCH, m.mi_id);
    item.addEntry(NEWS_ENTRY_EVENT, m.mi_competition);
    if (kind == kNewsChaseTopScorer || kind == kNewsDefenceBestBowler)
        item.addEntry(NEWS_ENTRY_PLAYER, star);

    // For a draw, tie or no result the item is built but never posted.
    if (m.mi_result == kResultDraw || m.mi_result == kResultTie || m.mi_result == kResultNoResult)
        return;
    postNewsToCoaches(item, {});
    // Straight into the user's messages of the day.
    if (!g_cricket)
        return;
    CCoach* coach = userCoach();
    // A missing user coach is logged and the day's messages are not rebuilt.
    if (!coach) {
        logMessage("Error: no user coach %d for the result news", g_cricket->mi_userCoach);
        return;
    }
    coach->buildDayMessage(day, month, year);
}
