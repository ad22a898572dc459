/*
 * Checks every count and figure of a loaded match against the bounds in match_bounds.h: innings by
 * innings first, then the day counters, the sessions and the side totals. Each test goes through
 * the reader's valueFits, which takes the name to refuse under. The && chains and early returns
 * stop at the first failure, so its name is the one reported.
 */
#include "save/match_bounds.h"

#include <initializer_list>

#include "data/byte_io.h"
#include "match/match.h"

namespace {

// Each value within low..high, or the reader refused under the name.
template <class Values>
bool within(ByteReader& in, const Values& values, int32_t low, int32_t high, const char* name)
{
    // Takes a braced list or any array or container whose values convert to int32; an empty one
    // passes.
    for (int32_t value : values) {
        if (!in.valueFits(value >= low && value <= high, name))
            return false;
    }
    return true;
}

// This overload lets callers pass {a, b} directly, which template deduction alone cannot accept.
bool within(ByteReader& in, std::initializer_list<int32_t> values, int32_t low, int32_t high, const char* name)
{
    return within<std::initializer_list<int32_t>>(in, values, low, high, name);
}

bool bowlingFits(ByteReader& in, const CBowlingRecord& b)
{
    // Each group shares one bound and one refusal name; dismissal tallies are refused under the
    // same name as the wicket counts. Runs reach 120000: ten a delivery over 2 x 6000 deliveries.
    return within(in, {b.mi_balls, b.mi_wides, b.mi_noBalls, b.mi_dots, b.mi_spellBalls, b.mi_ballsToday}, 0,
                     kMostMatchBalls, "bowling balls") &&
           within(in, {b.mi_maidens, b.mi_spellMaidens}, 0, kMostMatchOvers, "bowling maidens") &&
           within(in, {b.mi_wickets, b.mi_spellWickets, b.mi_wicketsToday, b.mi_catchesToday}, 0,
                     kMostMatchWickets, "bowling wickets") &&
           within(in, b.mi_dismissalTallies, 0, kMostMatchWickets, "bowling wickets") &&
           within(in, {b.mi_runs, b.mi_spellRuns, b.mi_overRunsConceded, b.mi_runsToday, b.mi_spellExtras}, 0,
                     kMostMatchRuns, "bowling runs");
}

bool battingFits(ByteReader& in, const CBattingRecord& b)
{
    // Stroke counts are bounded as balls (6000), and wagon-wheel entries as runs (120000).
    return within(in, {b.mi_dots, b.mi_ballsToday}, 0, kMostMatchBalls, "batting balls") &&
           within(in, b.mi_strokes, 0, kMostMatchBalls, "batting balls") &&
           within(in, b.mi_wagonWheel, 0, kMostMatchRuns, "batting runs") &&
           within(in, {b.mi_runsToday, b.mi_nextAnnounce, b.mi_nextMilestone}, 0, kMostMatchRuns,
                     "batting runs") &&
           within(in, {b.mi_seconds}, 0, kMostMatchSeconds, "batting seconds");
}

// A partnership, and the fall of the wicket that ended it: the total then,
// the wicket's number and the over and ball it fell in.
bool partnershipFits(ByteReader& in, const CPartnership& p)
{
    // The ball of the fall is held to 0..5, six values, while its over may reach 1000.
    return within(in, {p.mi_runsA, p.mi_runsB, p.mi_extras, p.mi_lastMilestone, p.mi_milestoneShown}, 0,
                     kMostMatchRuns, "partnership runs") &&
           within(in, {p.mi_ballsA, p.mi_ballsB}, 0, kMostMatchBalls, "partnership balls") &&
           within(in, {p.mi_seconds}, 0, kMostMatchSeconds, "partnership seconds") &&
           within(in, {p.mi_totalAtFall}, 0, kMostMatchRuns, "fall of wicket") &&
           within(in, {p.mi_wicket}, 0, kMostMatchWickets, "fall of wicket") &&
           within(in, {p.mi_overs}, 0, kMostMatchOvers, "fall of wicket") &&
           within(in, {p.mi_balls}, 0, 5, "fall of wicket");
}

bool inningsFits(ByteReader& in, const CInnings& innings)
{
    // Each of the 11 slots holds a bowling line, a batting line and a partnership, checked
    // together in slot order.
    for (int k = 0; k < 11; ++k) {
        if (!bowlingFits(in, innings.mc_bowling[k]) || !battingFits(in, innings.mc_batting[k]) ||
            !partnershipFits(in, innings.mc_partnerships[k]))
            return false;
    }
    // The list of over records is bounded by its count before its items are walked, so at most
    // 1000 tallies are checked.
    if (!within(in, {innings.mi_overs}, 0, kMostMatchOvers, "innings overs") ||
        !within(in, {innings.mi_legalBalls}, 0, kMostMatchBalls, "innings balls") ||
        !within(in, {innings.mi_target}, 0, kMostMatchRuns, "target") ||
        !within(in, innings.mi_extras, 0, kMostMatchRuns, "extras") ||
        !within(in, {innings.mi_overRuns}, 0, kMostMatchRuns, "over runs") ||
        !within(in, {innings.mi_overWickets}, 0, kMostMatchWickets, "over wickets") ||
        !in.valueFits(innings.mvo_overRecords.size() <= static_cast<size_t>(kMostMatchOvers), "overs count"))
        return false;
    for (const COverTally& over : innings.mvo_overRecords) {
        if (!within(in, {over.mi_runs}, 0, kMostMatchRuns, "over runs") ||
            !within(in, {over.mi_wickets}, 0, kMostMatchWickets, "over wickets"))
            return false;
    }
    // At most three powerplays are counted. Every entry of the over, ball (0..5) and start arrays
    // is checked, whatever the count.
    return within(in, innings.mi_powerplayOver, 0, kMostMatchOvers, "powerplays") &&
           within(in, innings.mi_powerplayBall, 0, 5, "powerplays") &&
           within(in, innings.mi_powerplayStart, 0, kMostMatchBalls, "powerplays") &&
           within(in, {innings.mi_powerplayCount}, 0, 3, "powerplays");
}

} // namespace

bool matchFiguresFit(ByteReader& in, const CMatch& m)
{
    // The innings come first, so a fault inside an innings is reported before the day counters.
    for (const CInnings& innings : m.mc_innings) {
        if (!inningsFits(in, innings))
            return false;
    }
    // The day's counters: the day of the match (one a session at most), the
    // interval and the overs left in the day; each session's runs, wickets
    // (of up to four innings), playing time and deliveries.
    if (!within(in, {m.mi_matchDay}, 0, 15, "day counters") ||
        !within(in, {m.mi_session}, 0, 2, "day counters") ||
        !within(in, {m.mi_oversLeftToday}, -kMostMatchOvers, kMostMatchOvers, "day counters"))
        return false;
    // Session wickets reach 40, ten for each of four innings; session balls reach 12000, which
    // takes in wides and no-balls.
    for (const CSessionRecord& session : m.mc_sessions) {
        if (!within(in, {session.mi_runs}, 0, kMostMatchRuns, "session runs") ||
            !within(in, {session.mi_wickets}, 0, 4 * kMostMatchWickets, "session wickets") ||
            !within(in, {session.mi_seconds}, 0, kMostMatchSeconds, "session seconds") ||
            !within(in, {session.mi_balls}, 0, kMostMatchDeliveries, "session balls"))
            return false;
    }
    // The first-innings runs and balls of each side.
    return within(in, m.mi_sideTotals, 0, kMostMatchRuns, "side totals");
}
