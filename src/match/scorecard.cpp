// The scorecard of one ball: the striker's and the bowler's lines, the
// partnership, the wagon wheel, the session and the current over, the fall
// of a wicket and the next batsman. Extras are scored elsewhere.

#include "data/tables.h"
#include "match/match_types.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/view_events.h"
#include "match/match.h"
#include "platform/log.h"

namespace {

// The view event queued for a four or a six off the bat, and only when commentary is on.
constexpr int32_t kBoundaryViewEvent = 155;
// Written into the event-code field of the summary record that each dismissal adds when commentary
// is on.
constexpr int32_t kDismissalEventCode = 11;
// Upper bound on mi_sessionNo: a session number outside 0 to 15 makes currentSession return null,
// and then neither runs nor wickets go into a session record.
constexpr int32_t kSessionCount = 16;

// Bowling-line dismissal tallies: two groups of four (bowled, lbw, caught,
// other), the first for batting positions 1 to 7, the second for 8 to 11.
enum : int32_t {
    kTallyBowled = 0,
    kTallyLbw = 1,
    kTallyCaught = 2,
    kTallyOther = 3,
    // This value is added to the kind of dismissal to pick one of eight tallies. A catch taken off
    // batting position 8 (zero-based, so the ninth batsman) lands in tally 2 + 4 = 6.
    kTallyTailGroup = 4,
};

// Any value that isSlot rejects becomes 0, so an odd index reads and writes the first line rather
// than going outside the array.
int32_t slotOrZero(int32_t value) { return isSlot(value) ? value : 0; }

// Clamps the innings number to the four innings slots: a negative number gives 0 and 5 gives 3.
int32_t currentSlot(const CMatch& m)
{
    if (m.mi_curInnings < 0)
        return 0;
    return m.mi_curInnings > 3 ? 3 : m.mi_curInnings;
}

// The batting line at a batting position.
CBattingRecord& lineAt(CInnings& innings, int32_t position)
{
    // This is a two-step lookup. The batting position picks an entry in mi_battingOrder, and that
    // entry picks the batting record. After a nightwatchman reorder, position 4 can therefore map
    // to record 7.
    return innings.mc_batting[slotOrZero(innings.mi_battingOrder[slotOrZero(position)])];
}

CBowlingRecord& bowlerLine(CMatch& m) { return m.currentInnings().mc_bowling[slotOrZero(m.mi_bowler)]; }

CSessionRecord* currentSession(CMatch& m)
{
    // Callers test for null and then skip their session counts.
    if (m.mi_sessionNo < 0 || m.mi_sessionNo >= kSessionCount)
        return nullptr;
    return &m.mc_sessions[m.mi_sessionNo];
}

// The striker becomes the other batsman at the crease.
void changeStrike(CMatch& m)
{
    // If the striker is batsman A, strike goes to B. In every other case it goes to A, including a
    // striker that matches neither batsman.
    int32_t other = m.mi_striker == m.mi_batsmanA ? m.mi_batsmanB : m.mi_batsmanA;
    m.mi_striker = slotOrZero(other);
}

// One ball worth r runs off the bat (0 to 6).
void scoreRuns(CMatch& m, int32_t runs)
{
    // Precondition: runs must be 0 to 6. For runs of 1 to 6, the stroke counter is mi_strokes[runs
    // - 1], so a seven would index past the six counters.
    CInnings& innings = m.currentInnings();
    CBattingRecord& striker = lineAt(innings, m.mi_striker);
    const int32_t seconds = m.mi_ballSeconds;

    // A scoring shot goes into a per-value counter. Index 3 counts fours and index 5 counts sixes,
    // and the dismissal summary reads them that way.
    if (runs == 0) {
        striker.mi_dots += 1;
    } else {
        striker.mi_strokes[runs - 1] += 1;
        striker.mi_runsToday += runs;
    }
    // Every ball counts as faced, whether or not it scored.
    striker.mi_ballsToday += 1;
    // Wagon-wheel runs are placed along the shot direction of the delivery.
    if (runs > 0)
        striker.addWagonWheelRuns(runs, m.mc_delivery.mf_shotDirection);

    CPartnership& partnership = innings.currentPartnership();
    // The partnership is credited in the striker's name even when the ball scores nothing.
    innings.addPartnershipRuns(partnership, checkPlayerIndex(striker.mi_player), runs);
    // The ball's duration is added to both batsmen at the crease and to their partnership, not
    // only to the striker.
    lineAt(innings, m.mi_batsmanA).mi_seconds += seconds;
    lineAt(innings, m.mi_batsmanB).mi_seconds += seconds;
    partnership.mi_seconds += seconds;

    CBowlingRecord& bowler = bowlerLine(m);
    // All runs off the bat go against the bowler's total, spell, over and day.
    bowler.mi_ballsToday += 1;
    if (runs == 0) {
        bowler.mi_dots += 1;
    } else {
        bowler.mi_runs += runs;
        bowler.mi_spellRuns += runs;
        bowler.mi_overRunsConceded += runs;
        bowler.mi_runsToday += runs;
    }

    // The session counts the ball, its seconds and its runs.
    if (CSessionRecord* session = currentSession(m)) {
        session->mi_balls += 1;
        session->mi_seconds += seconds;
        if (runs > 0)
            session->mi_runs += runs;
    }

    if (runs > 0)
        innings.mi_overRuns += runs;

    if (m.mb_commentary) {
        // Only fours and sixes raise the boundary event; a five does not.
        if (runs == 4 || runs == 6)
            addMatchViewEvent(kBoundaryViewEvent, -1, -1, -1, -1, g_boundaryFrame - 20, g_boundaryFrame - 20, 0);
        // Set for every ball, dots included.
        g_viewBallRuns = runs;
    }

    // Odd runs (1, 3, 5) swap the strike and even runs keep it. The change of ends at an over is
    // not handled here.
    if (runs % 2 == 1)
        changeStrike(m);
}

// A nightwatchman late in the day: the eighth batsman moves up to come in
// next, the batsmen in between move one place down, and the captain's and
// keeper's slots (batting positions) follow them. w is the wickets fallen
// with this one.
void sendNightwatchman(CMatch& m, CInnings& innings, int32_t wickets)
{
    // Zero-based, so this is the eighth batsman.
    constexpr int32_t kNightwatchmanPosition = 7;
    // Setting this flag stops scoreWicket from sending a second nightwatchman in the same match.
    m.mb_nightwatchmanUsed = 1;
    const int32_t slot = currentSlot(m);
    // Read before the shift below overwrites this entry.
    const int32_t nightwatchman = innings.mi_battingOrder[kNightwatchmanPosition];
    CMatchSide& side = m.battingSheet();

    int32_t captain = side.getInningsSlotA(slot);
    int32_t keeper = side.getInningsSlotB(slot);
    bool captainMoved = false;
    bool keeperMoved = false;
    // If the captain or keeper is the nightwatchman himself, he moves straight to the position
    // being filled. The flag then stops the loop from moving him a second time.
    if (captain == kNightwatchmanPosition) {
        side.setInningsSlotA(wickets + 1, slot);
        captainMoved = true;
    }
    if (keeper == kNightwatchmanPosition) {
        side.setInningsSlotB(wickets + 1, slot);
        keeperMoved = true;
    }

    // The loop runs downwards so that each entry is copied before it is overwritten. With 3
    // wickets down, positions 6, 5 and 4 move to 7, 6 and 5, a captain at 5 moves to 6, and
    // position 4 gets the nightwatchman.
    for (int32_t k = 6; k >= wickets + 1; --k) {
        innings.mi_battingOrder[k + 1] = innings.mi_battingOrder[k];
        if (!captainMoved && captain == k)
            side.setInningsSlotA(k + 1, slot);
        if (!keeperMoved && keeper == k)
            side.setInningsSlotB(k + 1, slot);
    }
    innings.mi_battingOrder[wickets + 1] = nightwatchman;
}

} // namespace

// ---------------------------------------------------------------------------
// Captain and keeper slots

int32_t CMatchSide::getInningsSlotA(int32_t innings) const
{
    // An innings outside 0 to 3 reads as slot 0.
    if (innings < 0 || innings > 3)
        return 0;
    return slotOrZero(mi_captainSlot[innings]);
}

int32_t CMatchSide::setInningsSlotA(int32_t value, int32_t innings)
{
    // An invalid slot or innings leaves the stored slot unchanged, but the value passed in is
    // still returned.
    if (isSlot(value) && innings >= 0 && innings <= 3)
        mi_captainSlot[innings] = value;
    return value;
}

int32_t CMatchSide::setInningsSlotB(int32_t value, int32_t innings)
{
    if (isSlot(value) && innings >= 0 && innings <= 3)
        mi_keeperSlot[innings] = value;
    return value;
}

// ---------------------------------------------------------------------------
// Runs off the bat

void CMatch::scoreDotBall() { scoreRuns(*this, 0); }
// Each wrapper fixes the run count that scoreRuns receives.
void CMatch::scoreOne() { scoreRuns(*this, 1); }
void CMatch::scoreTwo() { scoreRuns(*this, 2); }
void CMatch::scoreThree() { scoreRuns(*this, 3); }
void CMatch::scoreFour() { scoreRuns(*this, 4); }
void CMatch::scoreFive() { scoreRuns(*this, 5); }
void CMatch::scoreSix() { scoreRuns(*this, 6); }

// ---------------------------------------------------------------------------
// Dismissals

void CMatch::scoreWicket(int32_t code)
{
    // Only these six outcomes are scored. Any other code is logged and the ball is left
    // unrecorded.
    if (code != kOutcomeBowled && code != kOutcomeLbw && code != kOutcomeStumped && code != kOutcomeCaught &&
        code != kOutcomeStrikerRunOut && code != kOutcomeNonStrikerRunOut) {
        logMessage("Error: unknown dismissal code %d", code);
        return;
    }

    CInnings& innings = currentInnings();
    const int32_t slot = currentSlot(*this);
    const int32_t seconds = mi_ballSeconds;
    // Read before this dismissal is written, so it indexes the partnership that has just ended.
    // The count is read again after the dismissal to choose the next batsman.
    const int32_t wicketsBefore = innings.countWicketsFallen();
    // Taken before the batsmen change, because it decides which end's batsman is replaced.
    const bool strikerWasA = mi_striker == mi_batsmanA;

    const int32_t strikerPos = slotOrZero(mi_striker);
    const int32_t otherPos = slotOrZero(strikerWasA ? mi_batsmanB : mi_batsmanA);
    // Only a non-striker run out dismisses the batsman at the other end. Every other outcome
    // dismisses the striker.
    const int32_t dismissedPos = code == kOutcomeNonStrikerRunOut ? otherPos : strikerPos;
    mi_dismissedPos = dismissedPos;

    CBattingRecord& striker = lineAt(innings, strikerPos);
    CBattingRecord& dismissed = lineAt(innings, dismissedPos);
    CBowlingRecord& bowler = bowlerLine(*this);

    // The ball counts as a dot faced by the striker and bowled by the bowler, even when the
    // non-striker is the one run out.
    bowler.mi_dots += 1;
    bowler.mi_ballsToday += 1;
    innings.mi_overWickets += 1;
    striker.mi_dots += 1;
    striker.mi_ballsToday += 1;

    // Clamped to the eleventh partnership entry.
    CPartnership& partnership = innings.mc_partnerships[wicketsBefore > 10 ? 10 : wicketsBefore];
    innings.addPartnershipRuns(partnership, checkPlayerIndex(striker.mi_player), 0);
    lineAt(innings, mi_batsmanA).mi_seconds += seconds;
    lineAt(innings, mi_batsmanB).mi_seconds += seconds;
    partnership.mi_seconds += seconds;

    // The partnership's record becomes the fall of the wicket.
    partnership.mi_totalAtFall = innings.getTotal();
    partnership.mi_wicket = wicketsBefore + 1;
    partnership.mi_dismissed = checkPlayerIndex(dismissed.mi_player);
    // The fall is stamped in overs and balls. For example, 45 legal balls give 7 overs and 3
    // balls.
    partnership.mi_overs = innings.mi_legalBalls / 6;
    partnership.mi_balls = innings.mi_legalBalls % 6;
    partnership.mi_state = kPartnershipEnded;

    const int32_t group = dismissedPos >= 7 ? kTallyTailGroup : 0;
    // Bowled, lbw, stumped and caught go to the bowler's wickets; the two run outs do not.
    bool credited = true;
    // Stumpings and run outs stay in the Other tally.
    int32_t tally = kTallyOther;
    switch (code) {
    case kOutcomeBowled:
        dismissed.mi_dismissal = kHowOutBowled;
        tally = kTallyBowled;
        break;
    case kOutcomeLbw:
        dismissed.mi_dismissal = kHowOutLbw;
        tally = kTallyLbw;
        break;
    case kOutcomeStumped: {
        const CMatchSide& fielders = fieldingSheet();
        dismissed.mi_dismissal = kHowOutStumped;
        // The stumper is the player in the fielding side's keeper slot for this innings.
        dismissed.mi_fielder = checkPlayerNumber(fielders.mc_players[fielders.getInningsSlotB(slot)].mi_player);
        break;
    }
    case kOutcomeCaught:
        dismissed.mi_dismissal = kHowOutCaught;
        dismissed.mi_fielder = g_dismissalFielder;
        tally = kTallyCaught;
        // The bowling lines hold the whole fielding eleven, so any fielder's catch is counted
        // here. Only the first line holding that player is credited.
        for (CBowlingRecord& line : innings.mc_bowling) {
            if (line.mi_player == g_dismissalFielder) {
                line.mi_catchesToday += 1;
                break;
            }
        }
        break;
    case kOutcomeStrikerRunOut:
        dismissed.mi_dismissal = kHowOutRunOut;
        // A striker run out records fielder 0; a non-striker run out takes the fielder from
        // g_dismissalFielder.
        dismissed.mi_fielder = 0;
        credited = false;
        break;
    default: // the non-striker run out
        dismissed.mi_dismissal = kHowOutRunOut;
        dismissed.mi_fielder = g_dismissalFielder;
        credited = false;
        break;
    }
    if (credited) {
        // The bowler is linked to the dismissed line only for credited dismissals.
        dismissed.mi_bowlerLine = slotOrZero(mi_bowler);
        bowler.mi_wickets += 1;
        bowler.mi_spellWickets += 1;
        bowler.mi_wicketsToday += 1;
    }
    // Every dismissal adds to one tally, including run outs.
    bowler.mi_dismissalTallies[tally + group] += 1;

    // The next batsman comes in on strike.
    const int32_t wickets = innings.countWicketsFallen();
    // The next batsman is brought in only for a computer-run batting side that has fewer than ten
    // down. Otherwise the batsmen and striker stay as they are.
    if (wickets < 10 && isBattingSideRunByComputer()) {
        // Conditions for a nightwatchman: a multi-day match, fewer than five overs left today, at
        // most four down, and no nightwatchman yet in this match.
        if (isMultiDayType(mi_type) && mi_oversLeftToday < 5 && wickets <= 4 && !mb_nightwatchmanUsed)
            sendNightwatchman(*this, innings, wickets);
        // After w wickets, position w + 1 comes in. With 3 down, that is zero-based position 4,
        // the fifth batsman.
        int32_t next = wickets + 1;
        if (next > 10)
            next = 0;
        // The dismissed batsman's end is the one refilled. If the striker was A and the
        // non-striker was run out, B is replaced.
        const bool replacesA = code == kOutcomeNonStrikerRunOut ? !strikerWasA : strikerWasA;
        if (replacesA)
            mi_batsmanA = next;
        else
            mi_batsmanB = next;
        lineAt(innings, next).mi_dismissal = kHowOutNotOut;
        // The newcomer takes strike even when it was the non-striker who was run out.
        mi_striker = next;

        // The partnership index equals the wickets fallen: 3 down opens mc_partnerships[3]. Index
        // 0 is the opening stand.
        CPartnership& fresh = innings.mc_partnerships[wickets];
        fresh.mi_batsmanA = checkPlayerIndex(lineAt(innings, mi_batsmanA).mi_player);
        fresh.mi_batsmanB = checkPlayerIndex(lineAt(innings, mi_batsmanB).mi_player);
        fresh.mi_state = kPartnershipInProgress;
    }

    if (mb_commentary) {
        CInningsSummary record;
        record.mi_fields[kSumKind] = 2;
        record.mi_fields[kSumOver] = innings.mi_legalBalls / 6;
        record.mi_fields[kSumBowler] = mc_delivery.mi_bowlerPlayer;
        record.mi_fields[kSumBatsman] = checkPlayerIndex(dismissed.mi_player);
        record.mi_fields[kSumRuns] = dismissed.getRuns();
        record.mi_fields[kSumEventCode] = kDismissalEventCode;
        // Balls faced are the dots plus every scoring stroke. For example, 10 dots and strokes {5,
        // 2, 0, 3, 0, 1} give 21 balls.
        int32_t balls = dismissed.mi_dots;
        for (int32_t strokes : dismissed.mi_strokes)
            balls += strokes;
        record.mi_fields[kSumWicketBalls] = balls;
        record.mi_fields[kSumWicketMinutes] = dismissed.mi_seconds / 60;
        record.mi_fields[kSumWicketFours] = dismissed.mi_strokes[3];
        record.mi_fields[kSumWicketSixes] = dismissed.mi_strokes[5];
        record.mi_fields[kSumWicketHowOut] = dismissed.mi_dismissal;
        record.mi_fields[kSumWicketFielder] = dismissed.mi_fielder;
        innings.mvo_summaries.push_back(record);
        mc_delivery.mi_recordsAfterBall += 1;
    }

    // The session counts the ball and the wicket; a dismissal ball adds no runs.
    if (CSessionRecord* session = currentSession(*this)) {
        session->mi_balls += 1;
        session->mi_wickets += 1;
        session->mi_seconds += seconds;
    }

    // When a user side plays, every wicket halts play and sets the wicket flag.
    if (mb_userSide1 || mb_userSide2) {
        mb_wicketFell = 1;
        mi_playState = kStateHalted;
    }
}
