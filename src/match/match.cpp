/*
 * Holds the core match records and their upkeep. It checks player indices, does clock arithmetic
 * on CDate, and chooses bowling plans per position, where an own-plan override is packed into two
 * spare player words. It also keeps batting, bowling and innings tallies, counts live matches and
 * looks up events and overs. The byte images for saves are here too. Each record's fields are
 * listed once in a template that both ByteWriter and ByteReader drive, so a record's write and
 * read order cannot drift apart. writeInnings/readInnings and writeMatch/readMatch walk their
 * fixed order by hand, so each read must mirror its write, including live-only fields and padding.
 * Lists are stored with their count first, and a reader rejects counts the remaining bytes cannot
 * hold.
 */
#include "match/match.h"

#include <atomic>

#include "data/byte_io.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/match_types.h"
#include "platform/log.h"

namespace {

// The plan count of a bowler class in the current format's tables; 0 for a
// class outside 0..2.
int32_t classPlanCount(int32_t bowlerClass)
{
    if (bowlerClass < 0 || bowlerClass > 2)
        return 0;
    return g_curBowlPlanCounts[bowlerClass];
}

} // namespace

// ---------------------------------------------------------------------------
// Player numbers

int32_t checkPlayerIndex(int32_t player)
{
    // An index outside 0..g_playerCount-1 is logged and replaced by 0, so callers index the player
    // tables with 0 instead.
    if (player >= 0 && player < g_playerCount)
        return player;
    logMessage("Error with mi_player %d", player);
    return 0;
}

// Same check as checkPlayerIndex; only the log text differs.
int32_t checkPlayerNumber(int32_t player)
{
    if (player >= 0 && player < g_playerCount)
        return player;
    logMessage("Error: illegal player number %d", player);
    return 0;
}

// ---------------------------------------------------------------------------
// Match clock

void CDate::addSeconds(int32_t n)
{
    // Non-positive n is ignored. Carries go through 64-bit values so a large n cannot overflow.
    // For example, 23:59:30 plus 45 s gives a carry of 1 minute, then 1 hour, and ends at 00:00:15
    // with one advanceDay.
    if (n <= 0)
        return;
    int64_t seconds = static_cast<int64_t>(mi_second) + n;
    int64_t minutes = mi_minute + seconds / 60;
    mi_second = static_cast<int32_t>(seconds % 60);
    int64_t hours = mi_hour + minutes / 60;
    mi_minute = static_cast<int32_t>(minutes % 60);
    int64_t days = hours / 24;
    mi_hour = static_cast<int32_t>(hours % 24);
    for (int64_t d = 0; d < days; ++d)
        advanceDay();
}

void CDate::subtractMinutes(int32_t n)
{
    if (n <= 0)
        return;
    // Example: 00:10 minus 30 minutes gives minute -20, so it becomes 40 and borrows an hour. Hour
    // 0 - 1 = -1 becomes 23 and borrows a day, so the result is 23:40 one day earlier.
    mi_minute -= n % 60;
    int32_t hours = n / 60;
    if (mi_minute < 0) {
        mi_minute += 60;
        ++hours;
    }
    mi_hour -= hours % 24;
    int32_t days = hours / 24;
    if (mi_hour < 0) {
        mi_hour += 24;
        ++days;
    }
    for (int32_t d = 0; d < days; ++d)
        stepDateBack(*this);
}

// Steps back one calendar day, moving to the last day of the previous month (via daysInMonth) and
// across the year when needed. The season day is never taken below 0.
void stepDateBack(CDate& date)
{
    date.mi_day -= 1;
    if (date.mi_day < 1) {
        date.mi_month -= 1;
        if (date.mi_month < 1) {
            date.mi_month = 12;
            date.mi_year -= 1;
        }
        date.mi_day = daysInMonth(date.mi_month);
    }
    if (date.mi_seasonDay > 0)
        date.mi_seasonDay -= 1;
}

// ---------------------------------------------------------------------------
// Team sheets

namespace {

uint64_t ownPlanWord(const CMatchPlayer& p)
{
    // mi_unused[1] supplies the low 32 bits and mi_unused[2] the high 32 bits of the packed
    // own-plan word.
    return static_cast<uint64_t>(static_cast<uint32_t>(p.mi_unused[1])) |
           static_cast<uint64_t>(static_cast<uint32_t>(p.mi_unused[2])) << 32;
}

uint64_t ownPlanPlace(int32_t position)
{
    // The place value of a position is kOwnPlanBase raised to that position, so each position owns
    // one digit in that base.
    uint64_t place = 1;
    for (int32_t k = 0; k < position; ++k)
        place *= CMatchPlayer::kOwnPlanBase;
    return place;
}

} // namespace

int32_t CMatchPlayer::ownBowlPlan(int32_t position) const
{
    if (!isSlot(position))
        return -1;
    // Digits store plan + 1, so an empty digit (0) reads back as -1, meaning no own plan.
    const uint64_t digit = ownPlanWord(*this) / ownPlanPlace(position) % kOwnPlanBase;
    return static_cast<int32_t>(digit) - 1;
}

bool CMatchPlayer::keepOwnBowlPlan(int32_t position, int32_t plan)
{
    // Plans run from -1 to kOwnPlanBase - 2 so that plan + 1 fits in a single digit.
    if (!isSlot(position) || plan < -1 || plan > static_cast<int32_t>(kOwnPlanBase) - 2)
        return false;
    const uint64_t place = ownPlanPlace(position);
    uint64_t word = ownPlanWord(*this);
    // Removes the position's old digit before adding the new one, so every other position's digit
    // is kept.
    word -= word / place % kOwnPlanBase * place;
    word += static_cast<uint64_t>(plan + 1) * place;
    mi_unused[1] = static_cast<int32_t>(static_cast<uint32_t>(word & 0xffffffffu));
    mi_unused[2] = static_cast<int32_t>(static_cast<uint32_t>(word >> 32));
    return true;
}

void CMatchPlayer::forgetOwnBowlPlans()
{
    mi_unused[1] = 0;
    mi_unused[2] = 0;
}

void CMatchPlayer::prevBowlPlan(int32_t position)
{
    if (!isSlot(position))
        return;
    // A manual step drops the position's own plan, then moves the class-table plan down, never
    // below 0.
    keepOwnBowlPlan(position, -1);
    if (mi_bowlPlans[position] > 0)
        mi_bowlPlans[position] -= 1;
    else
        mi_bowlPlans[position] = 0;
}

void CMatchPlayer::nextBowlPlan(int32_t position)
{
    if (!isSlot(position))
        return;
    keepOwnBowlPlan(position, -1);
    // Capped at the class's last plan. A class with no plans gives last = -1, and the plan then
    // settles at 0.
    int32_t last = classPlanCount(mi_bowlerClass) - 1;
    int32_t plan = mi_bowlPlans[position] + 1;
    if (plan > last)
        plan = last;
    if (plan < 0)
        plan = 0;
    mi_bowlPlans[position] = plan;
}

void CMatchPlayer::setAllBowlPlans(int32_t position)
{
    if (!isSlot(position))
        return;
    int32_t plan = mi_bowlPlans[position];
    // Copies this position's plan to every position and clears all own plans, since they would
    // otherwise override the copy.
    for (int32_t& p : mi_bowlPlans)
        p = plan;
    forgetOwnBowlPlans();
}

int32_t CMatchPlayer::startingBowlPlan() const
{
    const int32_t count = classPlanCount(mi_bowlerClass);
    // The middle plan: a count of 5 gives 2, and a count of 0 or 1 gives 0.
    return count > 1 ? count / 2 : 0;
}

void CMatchPlayer::resetBowlPlans()
{
    const int32_t middle = startingBowlPlan();
    for (int32_t& p : mi_bowlPlans)
        p = middle;
    forgetOwnBowlPlans();
}

int32_t CMatchSide::getInningsSlotB(int32_t innings) const
{
    if (innings < 0 || innings > 3)
        return 0;
    // Reads mi_keeperSlot for the innings; an innings outside 0..3 or a value that is not a slot
    // gives 0.
    int32_t slot = mi_keeperSlot[innings];
    return isSlot(slot) ? slot : 0;
}

// ---------------------------------------------------------------------------
// Lines

int32_t CBattingRecord::getRuns() const
{
    int32_t runs = 0;
    for (int k = 0; k < 6; ++k)
        runs += (k + 1) * mi_strokes[k];
    return runs;
}

int32_t CBattingRecord::getBallsFaced() const
{
    // Balls faced are dots plus every scoring stroke.
    int32_t balls = mi_dots;
    for (int32_t count : mi_strokes)
        balls += count;
    return balls;
}

void CBattingRecord::addWagonWheelRuns(int32_t runs, float angle)
{
    int sector;
    // The angle picks one of six sectors: 90 goes to sector 1 and 270 to sector 2. An angle
    // outside 0..360 adds nothing.
    if (angle > 270.0f && angle <= 360.0f)
        sector = 0;
    else if (angle >= 0.0f && angle <= 90.0f)
        sector = 1;
    else if (angle > 225.0f && angle <= 270.0f)
        sector = 2;
    else if (angle > 90.0f && angle <= 135.0f)
        sector = 3;
    else if (angle > 180.0f && angle <= 225.0f)
        sector = 4;
    else if (angle > 135.0f && angle <= 180.0f)
        sector = 5;
    else
        return;
    mi_wagonWheel[sector] += runs;
}

float CSessionRecord::getRunsPerOver() const
{
    // -1 marks a session with no balls, so callers can tell it apart from a real rate of 0.
    if (mi_balls == 0)
        return -1.0f;
    return static_cast<float>(mi_runs) / static_cast<float>(mi_balls) * 6.0f;
}

// ---------------------------------------------------------------------------
// Innings

int32_t CInnings::getTotal() const
{
    // The strokes of each worth are counted over the whole card first and
    // weighted once: the same runs as adding up every batsman's, in fewer
    // steps (the total is asked for several times a ball).
    int32_t strokes[6] = {};
    for (const CBattingRecord& line : mc_batting)
        for (int k = 0; k < 6; ++k)
            strokes[k] += line.mi_strokes[k];
    int32_t total = 0;
    for (int k = 0; k < 6; ++k)
        total += (k + 1) * strokes[k];
    // Extras are added after the batting runs, so the total is both together.
    for (int32_t extra : mi_extras)
        total += extra;
    return total;
}

int32_t CInnings::countWicketsFallen() const
{
    int32_t wickets = 0;
    for (const CBattingRecord& line : mc_batting)
        if (line.mi_dismissal > 0)
            ++wickets;
    return wickets;
}

CPartnership& CInnings::currentPartnership()
{
    const int32_t wickets = countWicketsFallen();
    // The partnership index is the wickets fallen, clamped to 0..10 so it stays inside the eleven
    // partnerships.
    return mc_partnerships[wickets < 0 ? 0 : wickets > 10 ? 10 : wickets];
}

float CInnings::getRunRate() const
{
    // Returns 0 before the first legal ball, so no division by zero is done.
    if (mi_legalBalls == 0)
        return 0.0f;
    return static_cast<float>(getTotal()) / static_cast<float>(mi_legalBalls) * 6.0f;
}

void CInnings::addPartnershipRuns(CPartnership& partnership, int32_t player, int32_t runs)
{
    // A ball to batsman A or B adds runs and a ball to that batsman; runs for any other player go
    // to extras and add no ball.
    if (player == partnership.mi_batsmanA) {
        partnership.mi_runsA += runs;
        partnership.mi_ballsA += 1;
    } else if (player == partnership.mi_batsmanB) {
        partnership.mi_runsB += runs;
        partnership.mi_ballsB += 1;
    } else {
        partnership.mi_extras += runs;
    }
    int32_t total = partnership.getRuns();
    // Milestone flags are set at each multiple of 50 reached and are never cleared here.
    for (int k = 0; k < kPartnershipMilestones; ++k)
        if (total >= 50 * (k + 1))
            partnership.mb_milestones[k] = 1;
}

bool CInnings::inPowerplay() const
{
    for (int kind = 0; kind < 3; ++kind) {
        if (!mb_powerplayTaken[kind])
            continue;
        // Kind 0 lasts 60 legal balls (10 overs) and the others 30 (5 overs); the window covers
        // start up to but not including start + length.
        int32_t length = kind == 0 ? 60 : 30;
        if (mi_legalBalls >= mi_powerplayStart[kind] && mi_legalBalls < mi_powerplayStart[kind] + length)
            return true;
    }
    return false;
}

void CInnings::takePowerplay(int32_t kind)
{
    // Each kind can be taken only once; a second call, or a kind outside 0..2, does nothing.
    if (kind < 0 || kind > 2 || mb_powerplayTaken[kind])
        return;
    mb_powerplayTaken[kind] = 1;
    mi_powerplayOver[kind] = mi_legalBalls / 6;
    mi_powerplayBall[kind] = mi_legalBalls % 6;
    mi_powerplayStart[kind] = mi_legalBalls;
    mi_powerplayCount += 1;
    // An event is recorded only when the innings knows its match; readMatch sets that pointer
    // after loading.
    if (mp_match)
        mp_match->recordEvent(kEventPowerplay, kind, mi_powerplayOver[kind], mi_powerplayBall[kind]);
}

// ---------------------------------------------------------------------------
// Match

namespace {
// Atomic, so counting stays consistent when matches are created or destroyed on different threads.
std::atomic<int32_t> g_liveMatches{0};
} // namespace

CMatch::CLiveCount::CLiveCount() { ++g_liveMatches; }
// A copy counts as a new live object, so each destructor's decrement is balanced by an increment.
CMatch::CLiveCount::CLiveCount(const CLiveCount&) { ++g_liveMatches; }
CMatch::CLiveCount::~CLiveCount() { --g_liveMatches; }

int32_t CMatch::liveCount() { return g_liveMatches; }

CMatch::CMatch()
{
    mc_playingConditions.clear();
}

void CMatch::recordEvent(int32_t kind, int32_t v1, int32_t v2, int32_t v3, int32_t v4, int32_t v5,
                         int32_t v6, int32_t v7, int32_t v8, int32_t v9, int32_t v10)
{
    CMatchEvent event;
    event.mi_kind = kind;
    const int32_t values[10] = {v1, v2, v3, v4, v5, v6, v7, v8, v9, v10};
    // Values are stored in order v1..v10 as mi_values[0..9].
    for (int k = 0; k < 10; ++k)
        event.mi_values[k] = values[k];
    mvo_events.push_back(event);
}

const CMatchEvent* CMatch::getEventRecord(int32_t i) const
{
    // Out of range gives nullptr. The pointer stays valid only until mvo_events grows, because
    // push_back may reallocate.
    if (i < 0 || static_cast<size_t>(i) >= mvo_events.size())
        return nullptr;
    return &mvo_events[i];
}

const COverTally* CMatch::getOverRecord(int32_t innings, int32_t i) const
{
    if (innings < 0 || innings > 3)
        return nullptr;
    const std::vector<COverTally>& overs = mc_innings[innings].mvo_overRecords;
    if (i < 0 || static_cast<size_t>(i) >= overs.size())
        return nullptr;
    return &overs[i];
}

float CMatch::getRequiredRunRate() const
{
    // Multi-day matches and a chase with no balls left return 0. Otherwise, for example, 251 to
    // get with 200 scored and 60 balls left gives 51 / 60 * 6 = 5.1 an over.
    if (isMultiDayType(mi_type))
        return 0.0f;
    const CInnings& second = mc_innings[1];
    const int32_t ballsLeft = second.ballsLeft();
    if (ballsLeft <= 0)
        return 0.0f;
    return static_cast<float>(second.mi_target - second.getTotal()) / static_cast<float>(ballsLeft) * 6.0f;
}

bool CMatch::fieldHasPosition(int32_t position) const
{
    // With no field-setup table, or a setup index outside it, there is no position.
    if (!g_curFieldSetups || mi_fieldSetup < 0 || static_cast<size_t>(mi_fieldSetup) >= g_curFieldSetups->size())
        return false;
    return ::fieldHasPosition((*g_curFieldSetups)[mi_fieldSetup], position);
}

int32_t CMatch::countCloseFielders() const
{
    if (!g_curFieldSetups || mi_fieldSetup < 0 || static_cast<size_t>(mi_fieldSetup) >= g_curFieldSetups->size())
        return 0;
    return ::countCloseFielders((*g_curFieldSetups)[mi_fieldSetup]);
}

// ---------------------------------------------------------------------------
// Byte images

namespace {

// One field list per record: called with a ByteWriter and a const record to
// write it, or with a ByteReader and a record to fill.
template <class Io, class R> void matchPlayerFields(Io& io, R& p)
{
    io.field(p.mi_player);
    io.field(p.mi_bowlerClass);
    io.field(p.mf_stamina);
    io.field(p.mf_morale);
    io.field(p.mi_deliveryValue1);
    io.field(p.mi_deliveryValue2);
    io.field(p.mf_startFitness);
    io.field(p.mf_fatigue);
    // mi_unused carries the packed own bowling plans, so they persist in saves.
    io.field(p.mi_unused);
    io.field(p.mf_opponentValue);
    io.field(p.mf_settled);
    io.field(p.mi_opponentValue);
    io.field(p.mi_bowlPlans);
    io.field(p.mi_opponentCount);
}

template <class Io, class R> void matchSideFields(Io& io, R& s)
{
    for (auto& p : s.mc_players)
        matchPlayerFields(io, p);
    io.field(s.mi_captainSlot);
    io.field(s.mi_keeperSlot);
    io.field(s.mi_openingBowler1);
    io.field(s.mi_openingBowler2);
}

template <class Io, class R> void battingRecordFields(Io& io, R& b)
{
    io.field(b.mi_player);
    io.field(b.mi_dismissal);
    io.field(b.mi_bowlerLine);
    io.field(b.mi_fielder);
    io.field(b.mi_seconds);
    io.field(b.mi_dots);
    io.field(b.mi_strokes);
    io.field(b.mi_wagonWheel);
    io.field(b.mi_nextAnnounce);
    io.field(b.mi_spare1);
    io.field(b.mi_nextMilestone);
    io.field(b.mi_runsToday);
    io.field(b.mi_ballsToday);
    io.field(b.mf_dayValue);
    io.field(b.mi_spare2);
}

template <class Io, class R> void bowlingRecordFields(Io& io, R& b)
{
    io.field(b.mi_player);
    io.field(b.mi_balls);
    io.field(b.mi_maidens);
    io.field(b.mi_wickets);
    io.field(b.mi_runs);
    io.field(b.mi_wides);
    io.field(b.mi_noBalls);
    io.field(b.mi_dots);
    io.field(b.mi_dismissalTallies);
    io.field(b.mi_spellBalls);
    io.field(b.mi_spellWickets);
    io.field(b.mi_spellRuns);
    io.field(b.mi_overRunsConceded);
    io.field(b.mi_spellMaidens);
    io.field(b.mi_ballsToday);
    io.field(b.mi_wicketsToday);
    io.field(b.mi_runsToday);
    io.field(b.mi_catchesToday);
    io.field(b.mf_dayValue);
    io.field(b.mi_spellExtras);
}

// The partnership's fields without the padding byte that ends its image.
template <class Io, class R> void partnershipFields(Io& io, R& p)
{
    io.field(p.mi_state);
    io.field(p.mi_batsmanA);
    io.field(p.mi_batsmanB);
    io.field(p.mi_runsA);
    io.field(p.mi_runsB);
    io.field(p.mi_ballsA);
    io.field(p.mi_ballsB);
    io.field(p.mi_seconds);
    io.field(p.mi_extras);
    io.field(p.mi_totalAtFall);
    io.field(p.mi_wicket);
    io.field(p.mi_dismissed);
    io.field(p.mi_overs);
    io.field(p.mi_balls);
    io.field(p.mi_lastMilestone);
    io.field(p.mi_milestoneShown);
    io.field(p.mb_milestones);
}

template <class Io, class R> void stoppageFields(Io& io, R& s)
{
    io.field(s.mi_kind);
    io.field(s.mi_innings);
    io.field(s.mi_hour);
    io.field(s.mi_minute);
    io.field(s.mi_spare1);
    io.field(s.mi_spare2);
    io.field(s.mf_resourceAtStop);
    io.field(s.mf_resourceAtRestart);
}

template <class Io, class R> void sessionRecordFields(Io& io, R& s)
{
    io.field(s.mi_day);
    io.field(s.mi_sessionNumber);
    io.field(s.mi_runs);
    io.field(s.mi_wickets);
    io.field(s.mi_seconds);
    io.field(s.mi_balls);
    io.field(s.mf_turn);
    io.field(s.mf_bounce);
    io.field(s.mf_pace);
    io.field(s.mi_weatherType);
    io.field(s.mf_rain);
}

template <class Io, class R> void matchEventFields(Io& io, R& e)
{
    io.field(e.mi_kind);
    io.field(e.mi_values);
}

// The conditions' fields without the empty last word of their image.
template <class Io, class R> void matchConditionsFields(Io& io, R& c)
{
    io.field(c.mi_weatherType);
    io.field(c.mf_climate);
    io.field(c.mf_regionValue);
    io.field(c.mf_rain);
    io.field(c.mf_turn);
    io.field(c.mf_bounce);
    io.field(c.mf_pace);
    io.field(c.mf_startBounce);
    io.field(c.mf_startTurn);
}

template <class Io, class R> void overTallyFields(Io& io, R& t)
{
    io.field(t.mi_runs);
    io.field(t.mi_wickets);
    io.field(t.mi_bowler);
    io.field(t.mf_bounce);
    io.field(t.mf_turn);
    io.field(t.mi_weatherType);
}

} // namespace

void writeMatchPlayer(ByteWriter& w, const CMatchPlayer& p) { matchPlayerFields(w, p); }
void readMatchPlayer(ByteReader& r, CMatchPlayer& p) { matchPlayerFields(r, p); }

void writeMatchSide(ByteWriter& w, const CMatchSide& s) { matchSideFields(w, s); }
void readMatchSide(ByteReader& r, CMatchSide& s) { matchSideFields(r, s); }

void writeBattingRecord(ByteWriter& w, const CBattingRecord& b) { battingRecordFields(w, b); }
void readBattingRecord(ByteReader& r, CBattingRecord& b) { battingRecordFields(r, b); }

void writeBowlingRecord(ByteWriter& w, const CBowlingRecord& b) { bowlingRecordFields(w, b); }
void readBowlingRecord(ByteReader& r, CBowlingRecord& b) { bowlingRecordFields(r, b); }

void writePartnership(ByteWriter& w, const CPartnership& p)
{
    partnershipFields(w, p);
    w.zeros(1); // padding to the record's 4-byte size
}

void readPartnership(ByteReader& r, CPartnership& p)
{
    partnershipFields(r, p);
    r.skip(1);
}

void writeStoppage(ByteWriter& w, const CStoppage& s) { stoppageFields(w, s); }
void readStoppage(ByteReader& r, CStoppage& s) { stoppageFields(r, s); }

void writeSessionRecord(ByteWriter& w, const CSessionRecord& s) { sessionRecordFields(w, s); }
void readSessionRecord(ByteReader& r, CSessionRecord& s) { sessionRecordFields(r, s); }

void writeMatchEvent(ByteWriter& w, const CMatchEvent& e) { matchEventFields(w, e); }
void readMatchEvent(ByteReader& r, CMatchEvent& e) { matchEventFields(r, e); }

void writeMatchConditions(ByteWriter& w, const CMatchConditions& c)
{
    matchConditionsFields(w, c);
    w.zeros(4); // the block's last word carries nothing
}

void readMatchConditions(ByteReader& r, CMatchConditions& c)
{
    matchConditionsFields(r, c);
    r.skip(4);
}

void writeOverTally(ByteWriter& w, const COverTally& t) { overTallyFields(w, t); }
void readOverTally(ByteReader& r, COverTally& t) { overTallyFields(r, t); }

void writeInningsSummary(ByteWriter& w, const CInningsSummary& s) { w.field(s.mi_fields); }
void readInningsSummary(ByteReader& r, CInningsSummary& s) { r.field(s.mi_fields); }

namespace {

// A list stored as its count and its items; the reader refuses a count the
// remaining bytes cannot hold.
template <typename T, typename WriteItem>
void writeList(ByteWriter& w, const std::vector<T>& list, WriteItem writeItem,
               CCodeSite where = CCodeSite::current())
{
    // The count is written first; where identifies the caller's code site for the writer's count
    // handling.
    w.count(list.size(), where);
    for (const T& item : list)
        writeItem(w, item);
}

template <typename T, typename ReadItem>
bool readList(ByteReader& r, std::vector<T>& list, size_t itemSize, ReadItem readItem, const char* countName)
{
    list.clear();
    int32_t count = r.i32();
    // The count is checked against the remaining bytes before any allocation, so a corrupt count
    // fails instead of resizing huge.
    if (!r.countFits(count, itemSize, countName))
        return false;
    list.resize(static_cast<size_t>(count));
    for (T& item : list)
        readItem(r, item);
    // Reports the reader's state after the items, so a read that ran short also fails.
    return r.ok();
}

} // namespace

// An innings in a save: the sides and overs, the eleven lines with their
// batting order, partnership and place in the bowlers' order, the finished
// overs and the current one, extras and balls, the closure, the top
// performers, the powerplays and the summary list.
void writeInnings(ByteWriter& w, const CInnings& in)
{
    w.i32(in.mi_overs);
    w.i32(in.mi_target);
    w.f32(in.mf_resourceAtStart);
    w.f32(in.mf_spare);
    w.i32(in.mi_battingTeam);
    w.i32(in.mi_fieldingTeam);
    // Each of the eleven entries is interleaved: batting-order value, bowling line, batting line,
    // partnership, bowlers-used value. readInnings must read in the same order.
    for (int k = 0; k < 11; ++k) {
        w.i32(in.mi_battingOrder[k]);
        writeBowlingRecord(w, in.mc_bowling[k]);
        writeBattingRecord(w, in.mc_batting[k]);
        writePartnership(w, in.mc_partnerships[k]);
        w.i32(in.mi_bowlersUsed[k]);
    }
    writeList(w, in.mvo_overRecords, writeOverTally);
    w.i32(in.mi_overRuns);
    w.i32(in.mi_overWickets);
    w.i32(in.mi_seqNo);
    w.f32(in.mf_overBounce);
    w.f32(in.mf_overTurn);
    w.i32(in.mi_overWeatherType);
    for (int32_t v : in.mi_extras)
        w.i32(v);
    w.i32(in.mi_legalBalls);
    w.u8(in.mb_started);
    w.i32(in.mi_closure);
    for (int k = 0; k < 3; ++k) {
        w.i32(in.mi_topBatsmen[k]);
        w.i32(in.mi_topBowlers[k]);
    }
    for (int k = 0; k < 3; ++k) {
        w.u8(in.mb_powerplayTaken[k]);
        w.i32(in.mi_powerplayOver[k]);
        w.i32(in.mi_powerplayBall[k]);
        w.i32(in.mi_powerplayStart[k]);
    }
    w.i32(in.mi_powerplayCount);
    writeList(w, in.mvo_summaries, writeInningsSummary);
}

bool readInnings(ByteReader& r, CInnings& in)
{
    // mp_match is not in the image; readMatch sets it afterwards.
    in.mi_overs = r.i32();
    in.mi_target = r.i32();
    in.mf_resourceAtStart = r.f32();
    in.mf_spare = r.f32();
    in.mi_battingTeam = r.i32();
    in.mi_fieldingTeam = r.i32();
    for (int k = 0; k < 11; ++k) {
        in.mi_battingOrder[k] = r.i32();
        readBowlingRecord(r, in.mc_bowling[k]);
        readBattingRecord(r, in.mc_batting[k]);
        readPartnership(r, in.mc_partnerships[k]);
        in.mi_bowlersUsed[k] = r.i32();
    }
    // A rejected over list stops the read at once, leaving the rest of the innings unread.
    if (!readList(r, in.mvo_overRecords, kOverTallyImageSize, readOverTally, "overs count"))
        return false;
    in.mi_overRuns = r.i32();
    in.mi_overWickets = r.i32();
    in.mi_seqNo = r.i32();
    in.mf_overBounce = r.f32();
    in.mf_overTurn = r.f32();
    in.mi_overWeatherType = r.i32();
    for (int32_t& v : in.mi_extras)
        v = r.i32();
    in.mi_legalBalls = r.i32();
    in.mb_started = r.u8();
    in.mi_closure = r.i32();
    for (int k = 0; k < 3; ++k) {
        in.mi_topBatsmen[k] = r.i32();
        in.mi_topBowlers[k] = r.i32();
    }
    for (int k = 0; k < 3; ++k) {
        in.mb_powerplayTaken[k] = r.u8();
        in.mi_powerplayOver[k] = r.i32();
        in.mi_powerplayBall[k] = r.i32();
        in.mi_powerplayStart[k] = r.i32();
    }
    in.mi_powerplayCount = r.i32();
    return readList(r, in.mvo_summaries, kInningsSummaryImageSize, readInningsSummary, "innings summaries count");
}

// A match in a save, in the save's fixed order. The values of a match that
// the save carries are these; everything else (the attention flags, the
// pending result, the bowling preference, the ball records, the day-start
// flag, which the save reader derives) keeps the constructor's value. Of the
// delivery block the save carries the struck ball (direction, distance, power,
// height, speed), the chase flag, the runs completed, striker, bowler, over
// and ball, the pitch and arrival frames, the phase, the extras flags, length
// and movement, the bowler's skill, type, movement and effort, intent, shot,
// outcome and the leave flag. A live match (one of the day) also carries the
// viewed and fielder-reassignment flags, the commentary flag and the nine
// cached fielders.
void writeMatch(ByteWriter& w, const CMatch& m, bool live)
{
    const CDeliveryState& d = m.mc_delivery;
    w.i32(m.mi_fixture);
    // The live flag must match on reading, or every later field is read from the wrong offset.
    if (live) {
        w.u8(m.mb_viewed);
        w.u8(m.mb_reassignFielders);
        w.u8(m.mb_resultRequired);
    }
    w.u8(m.mb_intervalDue);
    w.f32(d.mf_shotDirection);
    w.f32(d.mf_ballDistance);
    w.f32(d.mf_shotPower);
    w.f32(d.mf_shotHeight);
    w.f32(d.mf_ballSpeed);
    w.u8(d.mb_chaseStarted);
    w.i32(d.mi_runsCompleted);
    w.i32(d.mi_strikerPlayer);
    w.i32(d.mi_bowlerPlayer);
    w.i32(d.mi_overNumber);
    w.i32(d.mi_ballInOver);
    w.u8(m.mb_end);
    w.i32(m.mi_pendingSeconds);
    w.i32(m.mi_weather);
    writeDate(w, m.mc_inspection);
    w.i32(m.mi_dismissedPos);
    w.i32(d.mi_pitchFrame);
    w.i32(d.mi_arrivalFrame);
    w.i32(m.mi_id);
    w.i32(m.mi_type);
    w.i32(m.mi_team1);
    w.i32(m.mi_team2);
    w.i32(m.mi_sidesKind);
    w.u8(m.mb_userSide1);
    w.u8(m.mb_userSide2);
    w.u8(m.mb_stepped);
    w.i32(m.mi_round);
    w.i32(m.mi_competition);
    w.i32(m.mi_ground);
    w.i32(m.mi_tossWinner);
    w.i32(m.mi_tossDecision);
    w.i32(m.mi_battingTeam);
    w.i32(m.mi_fieldingTeam);
    writeMatchConditions(w, m.mc_conditions);
    writePlayingConditions(w, m.mc_playingConditions);
    w.f32(m.mf_ballCondition);
    w.i32(m.mi_ballAge);
    // A second ball pair the match does not keep: its word carries the type
    // the match was set up as (0 in files written before it did).
    w.f32(100.0f);
    w.i32(m.mi_setUpType);
    writeDate(w, m.mc_startDate);
    writeDate(w, m.mc_endDate);
    w.i32(m.mi_matchDay);
    w.i32(m.mi_session);
    w.i32(m.mi_oversLeftToday);
    writeDate(w, m.mc_clock);
    w.i32(m.mi_sessionNo);
    w.i32(m.mi_syncCountdown);
    w.i32(m.mi_ballSeconds);
    w.i32(m.mi_startKey);
    w.i32(m.mi_bowlerRefresh);
    w.i32(m.mi_length);
    w.i32(m.mi_state);
    w.i32(m.mi_playState);
    w.u8(m.mb_dlApplied);
    w.i32(m.mi_minOvers);
    writeMatchSide(w, m.mc_side1);
    writeMatchSide(w, m.mc_side2);
    w.i32(m.mi_curInnings);
    w.i32(m.mi_bowler);
    w.i32(m.mi_striker);
    w.i32(m.mi_batsmanA);
    w.i32(m.mi_batsmanB);
    w.i32(m.mi_endBowler1);
    w.i32(m.mi_endBowler2);
    w.i32(m.mi_lostMinutes);
    w.i32(d.mi_deliveryPhase);
    w.u8(d.mb_noBall);
    w.u8(d.mb_wide);
    w.i32(d.mi_length);
    w.i32(d.mi_movement);
    w.i32(m.mi_oversLostAtStop);
    w.i32(m.mi_fieldSetup);
    writeList(w, m.mvo_stoppages, writeStoppage);
    for (const CInnings& in : m.mc_innings)
        writeInnings(w, in);
    for (const CSessionRecord& s : m.mc_sessions)
        writeSessionRecord(w, s);
    for (int32_t v : m.mi_bonusPoints)
        w.i32(v);
    for (int32_t v : m.mi_sideTotals)
        w.i32(v);
    w.i32(m.mi_winner);
    w.i32(m.mi_loser);
    w.i32(m.mi_result);
    w.i32(m.mi_margin);
    w.i32(m.mi_manOfTheMatch);
    w.u8(m.mb_manOfTheMatchSet);
    w.f32(d.mf_bowlerSkill);
    w.i32(d.mi_bowlerType);
    w.f32(d.mf_bowlerMovement);
    w.i32(d.mi_ballEffort);
    w.i32(d.mi_intent);
    w.i32(d.mi_shotCode);
    w.i32(d.mi_playOutcome);
    w.u8(d.mb_leaveable);
    w.i32(m.mi_followOnMargin);
    w.i32(m.mi_followOn);
    w.u8(m.mb_followOnOrder);
    if (live) {
        w.u8(m.mb_commentary);
        for (int32_t v : m.mi_cachedFielders)
            w.i32(v);
    }
    writeList(w, m.mvo_events, writeMatchEvent);
}

bool readMatch(ByteReader& r, CMatch& m, bool live)
{
    CDeliveryState& d = m.mc_delivery;
    m.mi_fixture = r.i32();
    if (live) {
        m.mb_viewed = r.u8();
        m.mb_reassignFielders = r.u8();
        m.mb_resultRequired = r.u8();
    }
    m.mb_intervalDue = r.u8();
    d.mf_shotDirection = r.f32();
    d.mf_ballDistance = r.f32();
    d.mf_shotPower = r.f32();
    d.mf_shotHeight = r.f32();
    d.mf_ballSpeed = r.f32();
    d.mb_chaseStarted = r.u8();
    d.mi_runsCompleted = r.i32();
    d.mi_strikerPlayer = r.i32();
    d.mi_bowlerPlayer = r.i32();
    d.mi_overNumber = r.i32();
    d.mi_ballInOver = r.i32();
    m.mb_end = r.u8();
    m.mi_pendingSeconds = r.i32();
    m.mi_weather = r.i32();
    m.mc_inspection = readDate(r);
    m.mi_dismissedPos = r.i32();
    d.mi_pitchFrame = r.i32();
    d.mi_arrivalFrame = r.i32();
    m.mi_id = r.i32();
    m.mi_type = r.i32();
    m.mi_team1 = r.i32();
    m.mi_team2 = r.i32();
    m.mi_sidesKind = r.i32();
    m.mb_userSide1 = r.u8();
    m.mb_userSide2 = r.u8();
    m.mb_stepped = r.u8();
    m.mi_round = r.i32();
    m.mi_competition = r.i32();
    m.mi_ground = r.i32();
    m.mi_tossWinner = r.i32();
    m.mi_tossDecision = r.i32();
    m.mi_battingTeam = r.i32();
    m.mi_fieldingTeam = r.i32();
    readMatchConditions(r, m.mc_conditions);
    readPlayingConditions(r, m.mc_playingConditions);
    m.mf_ballCondition = r.f32();
    m.mi_ballAge = r.i32();
    // Skips the constant ball-condition float written by writeMatch.
    r.skip(4);
    const int32_t setUpType = r.i32();
    // A set-up type outside kMatchTest..kMatchYouthTwenty, including the 0 of older files, is
    // stored as 0.
    m.mi_setUpType = setUpType >= kMatchTest && setUpType <= kMatchYouthTwenty ? setUpType : 0;
    m.mc_startDate = readDate(r);
    m.mc_endDate = readDate(r);
    m.mi_matchDay = r.i32();
    m.mi_session = r.i32();
    m.mi_oversLeftToday = r.i32();
    m.mc_clock = readDate(r);
    m.mi_sessionNo = r.i32();
    m.mi_syncCountdown = r.i32();
    m.mi_ballSeconds = r.i32();
    m.mi_startKey = r.i32();
    m.mi_bowlerRefresh = r.i32();
    m.mi_length = r.i32();
    m.mi_state = r.i32();
    m.mi_playState = r.i32();
    m.mb_dlApplied = r.u8();
    m.mi_minOvers = r.i32();
    readMatchSide(r, m.mc_side1);
    readMatchSide(r, m.mc_side2);
    m.mi_curInnings = r.i32();
    m.mi_bowler = r.i32();
    m.mi_striker = r.i32();
    m.mi_batsmanA = r.i32();
    m.mi_batsmanB = r.i32();
    m.mi_endBowler1 = r.i32();
    m.mi_endBowler2 = r.i32();
    m.mi_lostMinutes = r.i32();
    d.mi_deliveryPhase = r.i32();
    d.mb_noBall = r.u8();
    d.mb_wide = r.u8();
    d.mi_length = r.i32();
    d.mi_movement = r.i32();
    m.mi_oversLostAtStop = r.i32();
    m.mi_fieldSetup = r.i32();
    // A failed list aborts the whole read; fields after it keep whatever they held before.
    if (!readList(r, m.mvo_stoppages, kStoppageImageSize, readStoppage, "stoppages count"))
        return false;
    for (CInnings& in : m.mc_innings) {
        if (!readInnings(r, in))
            return false;
        // Points each innings back at this match, so takePowerplay can record events.
        in.mp_match = &m;
    }
    for (CSessionRecord& s : m.mc_sessions)
        readSessionRecord(r, s);
    for (int32_t& v : m.mi_bonusPoints)
        v = r.i32();
    for (int32_t& v : m.mi_sideTotals)
        v = r.i32();
    m.mi_winner = r.i32();
    m.mi_loser = r.i32();
    m.mi_result = r.i32();
    m.mi_margin = r.i32();
    m.mi_manOfTheMatch = r.i32();
    m.mb_manOfTheMatchSet = r.u8();
    d.mf_bowlerSkill = r.f32();
    d.mi_bowlerType = r.i32();
    d.mf_bowlerMovement = r.f32();
    d.mi_ballEffort = r.i32();
    d.mi_intent = r.i32();
    d.mi_shotCode = r.i32();
    d.mi_playOutcome = r.i32();
    d.mb_leaveable = r.u8();
    m.mi_followOnMargin = r.i32();
    m.mi_followOn = r.i32();
    m.mb_followOnOrder = r.u8();
    if (live) {
        m.mb_commentary = r.u8();
        for (int32_t& v : m.mi_cachedFielders)
            v = r.i32();
    }
    // The event list is last, so its success is the result of the whole read.
    return readList(r, m.mvo_events, kMatchEventImageSize, readMatchEvent, "events count");
}
