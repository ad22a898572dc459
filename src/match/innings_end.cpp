// After every ball: has the innings ended (all out, overs used up, target
// reached, a declaration), has the match ended and with which result, and
// is the follow-on enforced.

#include "competitions/competition.h"
#include "match/match_types.h"
#include "data/tables.h"
#include "match/match.h"
#include "platform/random.h"

namespace {


// Decides after each ball whether the current innings or the match has ended, and records the
// state and result either in the match itself or in its pending result slots. evaluateInningsEnd
// picks the limited-overs or the multi-day rules by match type, and both write through Outcome, so
// a trial pass and a committing pass share one body of logic. applyDeclarationRules lets a
// computer-run batting side close its innings when its total or lead passes thresholds that are
// set by day, match length, session and a random draw, unless a batsman is near a milestone or the
// side is near a bonus point. afterBall runs the evaluation, calls commitAfterBall only when
// committing, and reports whether the pending state shows a break or the end of the match.
// recordInningsSnapshot appends an end-of-over summary to the innings.
bool sideRunByUser(const CMatch& m, int32_t side)
{
    if (side == m.mi_team1)
        return m.mb_userSide1 != 0;
    if (side == m.mi_team2)
        return m.mb_userSide2 != 0;
    return false;
}

// The points system of the match's competition; 0 when the table is empty.
int32_t pointsSystem(const CMatch& m)
{
    // An empty competition table returns 0 before any lookup, so no competition index is resolved
    // against an empty table.
    if (db_competitions.empty())
        return 0;
    return getCompetition(getCompetitionIndex(m.mi_competition)).mi_pointsSystem;
}

// Writes the outcome: the real state and result when committing, else the
// pending copies.
struct Outcome {
    CMatch& m;
    // True writes mi_state, mi_winner, mi_loser, mi_result and mi_margin. False writes
    // mi_pendingResult instead, with slots 0..4 holding winner, loser, code, margin and state.
    bool commit;

    // Sets only the state; any winner, loser, code or margin written earlier stays as it was.
    void state(int32_t s)
    {
        if (commit)
            m.mi_state = s;
        else
            m.mi_pendingResult[4] = s;
    }

    void result(int32_t s, int32_t winner, int32_t loser, int32_t code, int32_t margin)
    {
        if (commit) {
            m.mi_state = s;
            m.mi_winner = winner;
            m.mi_loser = loser;
            m.mi_result = code;
            m.mi_margin = margin;
        } else {
            m.mi_pendingResult[4] = s;
            m.mi_pendingResult[0] = winner;
            m.mi_pendingResult[1] = loser;
            m.mi_pendingResult[2] = code;
            m.mi_pendingResult[3] = margin;
        }
    }
};

// The first innings ends at ten wickets or when whole overs (legal balls / 6) reach mi_overs; for
// example, 50 overs ends at 300 legal balls. Only the chase, slot 1, can end the match. A
// Duckworth-Lewis flag switches only the result code, not the margin.
void evaluateLimitedOvers(CMatch& m, Outcome& out)
{
    const CInnings* in = m.mc_innings;
    if (m.mi_curInnings == 0) {
        const CInnings& first = in[0];
        if (first.countWicketsFallen() >= 10 || first.mi_legalBalls / 6 >= first.mi_overs)
            out.state(kStateInningsBreak);
        return;
    }
    // Slots other than 0 and 1 are never judged by the limited-overs rules.
    if (m.mi_curInnings != 1)
        return;

    const CInnings& chase = in[1];
    const int32_t target = chase.mi_target;
    const int32_t total = chase.getTotal();
    const int32_t wickets = chase.countWicketsFallen();
    const int32_t batting = chase.mi_battingTeam;
    const int32_t fielding = chase.mi_fieldingTeam;
    const bool dl = m.mb_dlApplied != 0;
    const int32_t battingWon = dl ? kResultDlBattingLastWon : kResultBattingLastWon;
    const int32_t fieldingWon = dl ? kResultDlFieldingLastWon : kResultFieldingLastWon;

    if (total >= target) {
        // The margin is wickets in hand: 7 down gives 10 - 7 = 3.
        out.result(kStateMatchOver, batting, fielding, battingWon, 10 - wickets);
        return;
    }
    const bool oversUsed = chase.mi_legalBalls / 6 >= chase.mi_overs;
    // Still batting with overs to spare: nothing changes.
    if (wickets < 10 && !oversUsed)
        return;

    // No end-of-over step follows the last over of the match, so its
    // snapshot is taken here, once, by the committing evaluation.
    if (oversUsed && out.commit)
        m.recordInningsSnapshot();
    out.state(kStateMatchOver);

    // target - 1 counts as level scores. With a target of 251, a total of 240 loses by 251 - 240 -
    // 1 = 10 runs, while 250 falls through to the tie rules below.
    if (total <= target - 2) {
        out.result(kStateMatchOver, fielding, batting, fieldingWon, target - total - 1);
        return;
    }
    // Level scores.
    if (!m.mb_resultRequired) {
        out.result(kStateMatchOver, 0, 0, kResultTie, 0);
        return;
    }
    // Level scores with a result required are broken by the higher run rate, then by fewer wickets
    // lost, then by randomDraw(2) as a coin toss.
    const float firstRate = in[0].getRunRate();
    const float chaseRate = chase.getRunRate();
    const int32_t firstWickets = in[0].countWicketsFallen();
    if (firstRate < chaseRate)
        out.result(kStateMatchOver, batting, fielding, battingWon, kMarginRunRate);
    else if (firstRate > chaseRate)
        out.result(kStateMatchOver, fielding, batting, fieldingWon, kMarginRunRate);
    else if (wickets < firstWickets)
        out.result(kStateMatchOver, batting, fielding, battingWon, kMarginWicketsDown);
    else if (firstWickets < wickets)
        out.result(kStateMatchOver, fielding, batting, fieldingWon, kMarginWicketsDown);
    else if (randomDraw(2) == 0)
        out.result(kStateMatchOver, batting, fielding, battingWon, kMarginCoinToss);
    else
        out.result(kStateMatchOver, fielding, batting, fieldingWon, kMarginCoinToss);
}

// Uses innings slots 0..3. With the follow-on enforced, slot 3 holds the third innings played and
// slot 2 the last. So t0 + t2 is always the aggregate of the side that batted first, and t1 + t3
// that of the other side. Apart from the chase check at the end, a result here needs the current
// innings to be all out.
void evaluateMultiDay(CMatch& m, Outcome& out)
{
    const int32_t c = m.mi_curInnings;
    if (c < 0 || c > 3)
        return;
    CInnings* in = m.mc_innings;
    const int32_t t0 = in[0].getTotal();
    const int32_t t1 = in[1].getTotal();
    const int32_t t2 = in[2].getTotal();
    const int32_t t3 = in[3].getTotal();
    const bool followOn = m.mi_followOn == kFollowOnEnforced;

    if (in[c].countWicketsFallen() >= 10) {
        // The all-out closure is stored only by the committing pass; a trial pass leaves the
        // innings untouched.
        if (out.commit)
            in[c].mi_closure = kInningsAllOut;
        if (c == 0) {
            out.state(kStateInningsBreak);
        } else if (c == 1) {
            out.state(kStateInningsBreak);
            // The follow-on needs a deficit larger than mi_followOnMargin: with t0 = 400 and a
            // margin of 200, a total of 199 qualifies but 200 does not. A user-run batting side
            // has it enforced on it. A user-run fielding side gets mb_followOnDecision to choose.
            // Between computer sides it is always enforced.
            if (out.commit && t1 < t0 - m.mi_followOnMargin) {
                if (sideRunByUser(m, in[1].mi_battingTeam)) {
                    m.mi_followOn = kFollowOnEnforced;
                    m.mb_followOnEnforced = 1;
                } else if (sideRunByUser(m, in[1].mi_fieldingTeam)) {
                    m.mb_followOnDecision = 1;
                } else {
                    m.mi_followOn = kFollowOnEnforced;
                }
            }
        } else if (c == 2 && followOn) {
            // The last innings after the follow-on.
            const int32_t a = t0 + t2;
            const int32_t b = t1 + t3;
            // The side that batted first bats last here, so it wins by runs when short (b - a) and
            // by wickets in hand when ahead.
            if (a < b)
                out.result(kStateMatchOver, in[2].mi_fieldingTeam, in[2].mi_battingTeam, kResultFieldingLastWon, b - a);
            else if (a == b)
                out.result(kStateMatchOver, -1, -1, kResultTie, 0);
            else
                out.result(kStateMatchOver, in[2].mi_battingTeam, in[2].mi_fieldingTeam, kResultBattingLastWon,
                           10 - in[2].countWicketsFallen());
        } else if (c == 2) {
            // The side that batted first is all out still behind t1, which is a defeat by an
            // innings: t0 = 150, t1 = 400, t2 = 200 loses by 50.
            if (t0 + t2 < t1)
                out.result(kStateMatchOver, in[2].mi_fieldingTeam, in[2].mi_battingTeam, kResultInnings, t1 - t0 - t2);
            else
                out.state(kStateInningsBreak);
        } else if (followOn) {
            // Slot 3 after the follow-on is the third innings.
            if (t0 > t1 + t3)
                out.result(kStateMatchOver, in[3].mi_fieldingTeam, in[3].mi_battingTeam, kResultInnings, t0 - t1 - t3);
            else
                out.state(kStateInningsBreak);
        } else {
            // The last innings.
            const int32_t a = t0 + t2;
            const int32_t b = t1 + t3;
            // Level aggregates with a result required go to the higher first-innings total, then
            // to the higher first-innings run rate. Equal rates go to slot 1's side. The code then
            // says whether that winner batted last.
            if (b == a && m.mb_resultRequired) {
                int32_t winner;
                int32_t loser;
                int32_t margin = kMarginFirstInningsTotal;
                if (t0 > t1) {
                    winner = in[0].mi_battingTeam;
                    loser = in[0].mi_fieldingTeam;
                } else if (t1 > t0) {
                    winner = in[1].mi_battingTeam;
                    loser = in[1].mi_fieldingTeam;
                } else {
                    margin = kMarginFirstInningsRate;
                    if (in[1].getRunRate() < in[0].getRunRate()) {
                        winner = in[0].mi_battingTeam;
                        loser = in[0].mi_fieldingTeam;
                    } else {
                        winner = in[1].mi_battingTeam;
                        loser = in[1].mi_fieldingTeam;
                    }
                }
                const int32_t code =
                    winner == in[3].mi_battingTeam ? kResultBattingLastWon : kResultFieldingLastWon;
                out.result(kStateMatchOver, winner, loser, code, margin);
            } else if (b == a) {
                // A multi-day tie stores -1 for winner and loser, while a limited-overs tie stores
                // 0.
                out.result(kStateMatchOver, -1, -1, kResultTie, 0);
            } else if (b < a) {
                // The chase fell short, so the side that batted first wins by a - b runs; a chase
                // that got past a is settled by the check below.
                out.result(kStateMatchOver, in[3].mi_fieldingTeam, in[3].mi_battingTeam, kResultFieldingLastWon, a - b);
            }
        }
    }

    // The chase, whatever the wickets.
    if (c == 3 && !followOn && t1 + t3 > t0 + t2)
        out.result(kStateMatchOver, in[3].mi_battingTeam, in[3].mi_fieldingTeam, kResultBattingLastWon,
                   10 - in[3].countWicketsFallen());
    else if (c == 2 && followOn && t0 + t2 > t1 + t3)
        out.result(kStateMatchOver, in[2].mi_battingTeam, in[2].mi_fieldingTeam, kResultBattingLastWon,
                   10 - in[2].countWicketsFallen());
}

// The runs of the batsman at a batting position; 0 for a position outside
// 0..10.
int32_t runsAtPosition(const CInnings& innings, int32_t position)
{
    if (!isSlot(position))
        return 0;
    int32_t line = innings.mi_battingOrder[position];
    // The batting order can hold a value that is not a card line; that also counts as 0 runs.
    if (!isSlot(line))
        return 0;
    return innings.mc_batting[line].getRuns();
}

bool nearPersonalMilestone(int32_t runs)
{
    // True for 90..99, 190..199 and 290..299, so a declaration waits for the next hundred.
    return (runs >= 90 && runs <= 99) || (runs >= 190 && runs <= 199) || (runs >= 290 && runs <= 299);
}

// The first innings of the batting side: declare when the total is big
// enough for the day and the session.
bool firstInningsWantsDeclaration(const CMatch& m)
{
    const int32_t d = m.mi_matchDay;
    const int32_t length = m.mi_length;
    const int32_t session = m.mi_session;
    const int32_t oversLeft = m.mi_oversLeftToday;
    // Never on the first day (day 0). From day 1 each threshold adds its own separate random draw,
    // so repeated checks in one state can give different answers.
    if (d == 0)
        return false;
    const int32_t t0 = m.mc_innings[0].getTotal();
    bool wish = false;
    if (d == 1) {
        if (t0 > 752 + randomDraw(40))
            wish = true;
        // Short matches (three days or fewer) declare on day 1 after the first session once the
        // total passes about 350.
        if (length <= 3 && session >= 1 && t0 > 350 + randomDraw(25))
            wish = true;
        if (length > 3 && session >= 2) {
            if (length == 4 && oversLeft > 5 && t0 > 520 + randomDraw(80))
                wish = true;
            if (length >= 5) {
                if (t0 > 650 + randomDraw(20))
                    wish = true;
                if (oversLeft > 5 && oversLeft < 15 && t0 > 530 + randomDraw(150))
                    wish = true;
                if (t0 > 650 + randomDraw(20))
                    wish = true;
            }
        }
    }
    // From day 2 on, a total of about 455 or more is enough whatever the session; the day-1 wishes
    // apply only on day 1.
    return (d >= 2 && t0 > 455 + randomDraw(50)) || wish;
}

// The second innings of the match: declare on a big enough lead.
bool secondInningsWantsDeclaration(const CMatch& m, int32_t t0, int32_t t1)
{
    const int32_t d = m.mi_matchDay;
    const int32_t length = m.mi_length;
    const int32_t lead = t1 - t0;
    // A side still behind never declares in the second innings.
    if (lead < 0)
        return false;
    bool wish = false;
    // Days 0 and 1 need a huge total, or a big one after a cheap first innings (t0 under 150).
    if (d < 2) {
        if (t0 < 150 && t1 > 380 + randomDraw(100))
            wish = true;
        return t1 > 700 + randomDraw(50) || wish;
    }
    // Day 2 of a three-day match weighs the lead rather than the total, and accepts a smaller lead
    // in the last session while more than 20 overs remain that day.
    if (d == 2 && length == 3) {
        if (m.mi_session > 0 && lead > 100 + randomDraw(30))
            wish = true;
        if (m.mi_session == 2 && m.mi_oversLeftToday > 20)
            return lead > 75 + randomDraw(30) || wish;
        return wish;
    }
    if (d == 2 && length == 4)
        return lead > 230 + randomDraw(100);
    if (d == 2) {
        if (lead > 150 && t1 > 600)
            wish = true;
        if (lead > 100 && t1 > 600 + randomDraw(80))
            wish = true;
        return t1 > 700 + randomDraw(50) || wish;
    }
    // Day 3 on: any lead over 100, or over 50 with 650 scored, or a total over 650 plus a draw.
    if (lead > 50 && t1 > 650)
        wish = true;
    if (lead > 100)
        wish = true;
    return t1 > 650 + randomDraw(10) || wish;
}

// The third innings of the match: declare when the lead is out of reach
// in the overs that remain.
bool thirdInningsWantsDeclaration(const CMatch& m, int32_t total, int32_t lead)
{
    const int32_t d = m.mi_matchDay;
    // Worked out before the early return, but it needs a lead over 550, so it cannot override the
    // day-0/1 refusal of leads under 500.
    bool wish = total > 50 && lead > 550 + randomDraw(50);
    if (d < 2 && lead < 500)
        return false;
    // Overs left in the match: whole days after today times overs per day, plus today's remaining
    // overs.
    const int32_t remaining =
        (m.mi_length - d - 1) * m.mc_playingConditions.mi_oversInDay + m.mi_oversLeftToday;
    // The needed lead scales with overs left, then is clamped to 180..556. For example: 120 overs
    // needs 480, 100 needs 500, 140 needs 560 and is clamped to 556, 20 needs 120 and is raised to
    // 180. Values of 110, and of 150 or more, keep 500.
    int32_t needed = 500;
    if (remaining >= 111 && remaining <= 149)
        needed = 4 * remaining;
    if (remaining >= 31 && remaining <= 109)
        needed = 5 * remaining;
    if (remaining <= 30)
        needed = 6 * remaining;
    if (remaining < 8)
        needed = 11 * remaining;
    if (needed < 180)
        needed = 180;
    if (needed > 556)
        needed = 556;
    return lead > needed || wish;
}

} // namespace

bool CMatch::isBonusPointCompetition() const { return pointsSystem(*this) == 1; }

bool CMatch::isNearBonusPoint() const
{
    // Only a points system of 1 has bonus points, and only the first two innings, up to their
    // 130th over, are checked.
    if (pointsSystem(*this) != 1)
        return false;
    if (mi_curInnings != 0 && mi_curInnings != 1)
        return false;
    const CInnings& innings = mc_innings[mi_curInnings];
    if (innings.mi_legalBalls / 6 > 130)
        return false;
    const int32_t total = innings.getTotal();
    // Totals 190..198, 240..248, 290..298, 340..348 and 390..398 count as near; starts step by 50
    // from 190 to 390.
    for (int32_t start = 190; start <= 390; start += 50)
        if (total >= start && total <= start + 8)
            return true;
    return false;
}

void CMatch::evaluateInningsEnd(bool commit)
{
    Outcome out{*this, commit};
    // isLimitedOversType decides the rule set; each evaluator ignores innings slots it does not
    // handle.
    if (isLimitedOversType(mi_type))
        evaluateLimitedOvers(*this, out);
    else
        evaluateMultiDay(*this, out);
}

void CMatch::applyDeclarationRules()
{
    // Only a computer-run batting side declares, and only while its innings is live; after a break
    // or the match end nothing changes.
    if (!isBattingSideRunByComputer() || mi_state == kStateInningsBreak || mi_state == kStateMatchOver)
        return;
    const int32_t c = mi_curInnings;
    if (c < 0 || c > 3)
        return;
    const bool followOn = mi_followOn == kFollowOnEnforced;
    CInnings& innings = mc_innings[c];

    // The totals are counted only where a declaration is weighed (this runs
    // after every ball).
    bool declare = false;
    if (c == 0) {
        declare = firstInningsWantsDeclaration(*this);
    } else if (c == 1 || (c == 3 && followOn) || (c == 2 && !followOn)) {
        const int32_t t0 = mc_innings[0].getTotal();
        const int32_t t1 = mc_innings[1].getTotal();
        if (c == 1) {
            declare = secondInningsWantsDeclaration(*this, t0, t1);
        } else if (c == 3) {
            const int32_t t3 = mc_innings[3].getTotal();
            // The lead of the side batting in slot 3 is t1 + t3 - t0, as it also batted in slot 1.
            declare = thirdInningsWantsDeclaration(*this, t3, t1 - t0 + t3);
        } else {
            const int32_t t2 = mc_innings[2].getTotal();
            // The side that batted first leads by t0 + t2 - t1.
            declare = thirdInningsWantsDeclaration(*this, t2, t2 - t1 + t0);
        }
    }
    // The last innings never declares.

    if (declare) {
        // Not with a batsman in the nineties (or the next hundreds), nor just
        // short of a bonus point.
        if (nearPersonalMilestone(runsAtPosition(innings, mi_batsmanA)) ||
            nearPersonalMilestone(runsAtPosition(innings, mi_batsmanB)))
            declare = false;
        else if (isBonusPointCompetition() && isNearBonusPoint())
            declare = false;
    }
    if (declare)
        innings.mi_closure = kInningsDeclared;

    // Acts on any declared closure, whether it was set just now or before this call, and turns it
    // into an innings break.
    if (innings.mi_closure == kInningsDeclared) {
        mi_state = kStateInningsBreak;
        // mb_declared is raised only when at least one side is user-run.
        if (mb_userSide1 || mb_userSide2)
            mb_declared = 1;
    }
}

bool CMatch::afterBall(bool commit)
{
    // The evaluation must run before commitAfterBall, which works from the state it leaves.
    evaluateInningsEnd(commit);
    // The end of the over, declarations, the next innings and the halts
    // (match/ball_step.cpp).
    if (commit)
        commitAfterBall();
    // The answer is read from the pending state slot, whichever pass wrote it.
    return mi_pendingResult[4] == kStateInningsBreak || mi_pendingResult[4] == kStateMatchOver;
}

void CMatch::recordInningsSnapshot()
{
    // Any of the two batsmen or the bowler outside the slot range means no snapshot is taken.
    if (!isSlot(mi_batsmanA) || !isSlot(mi_batsmanB) || !isSlot(mi_bowler))
        return;
    // The innings index is clamped to 0..3 so the card lookup stays in bounds.
    const int32_t slot = mi_curInnings < 0 ? 0 : (mi_curInnings > 3 ? 3 : mi_curInnings);
    CInnings& innings = mc_innings[slot];
    auto lineAt = [&innings](int32_t position) -> const CBattingRecord& {
        int32_t line = innings.mi_battingOrder[position];
        return innings.mc_batting[isSlot(line) ? line : 0];
    };
    const CBattingRecord& a = lineAt(mi_batsmanA);
    const CBattingRecord& b = lineAt(mi_batsmanB);
    const CBowlingRecord& bowler = innings.mc_bowling[mi_bowler];

    CInningsSummary record;
    int32_t* f = record.mi_fields;
    // Kind 3 marks this record as an over snapshot in the summary list.
    f[kSumKind] = 3;
    // The over just finished, counted from 0: after 60 legal balls this stores 9.
    f[kSnapOver] = innings.mi_legalBalls / 6 - 1;
    f[kSnapTotal] = innings.getTotal();
    f[kSnapBowler] = checkPlayerIndex(bowler.mi_player);
    f[kSnapBatsmanA] = checkPlayerIndex(a.mi_player);
    f[kSnapWickets] = innings.countWicketsFallen();
    f[kSnapOverRuns] = innings.mi_overRuns;
    // mi_strokes[k] counts strokes worth k + 1 runs, so index 3 is fours and index 5 is sixes.
    f[kSnapFoursA] = a.mi_strokes[3];
    f[kSnapRunsA] = a.getRuns();
    f[kSnapBallsA] = a.getBallsFaced();
    f[kSnapFoursB] = b.mi_strokes[3];
    f[kSnapBallsB] = b.getBallsFaced();
    f[kSnapRunsB] = b.getRuns();
    f[kSnapBattingTeam] = innings.mi_battingTeam;
    f[kSnapFieldingTeam] = innings.mi_fieldingTeam;
    f[kSnapBowlerOvers] = bowler.mi_balls / 6;
    f[kSnapBowlerMaidens] = bowler.mi_maidens;
    f[kSnapBowlerRuns] = bowler.mi_runs;
    f[kSnapBatsmanB] = checkPlayerIndex(b.mi_player);
    f[kSnapSixesA] = a.mi_strokes[5];
    f[kSnapSixesB] = b.mi_strokes[5];
    f[kSnapBowlerWickets] = bowler.mi_wickets;
    innings.mvo_summaries.push_back(record);
}
