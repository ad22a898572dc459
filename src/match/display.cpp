/*
 * These are services the match screens call on the engine. Side names are copied into static
 * per-side buffers. Interval and milestone records are put into the current innings' summary list.
 * Ball summaries are mapped to icon indices. Nextscorestep walks those summaries to give a running
 * score. Fielder places become words. Resetmatchviewplayback rewinds a ball's view record. The
 * animation queue stores only a match id and a record index, and getQueuedBallRecord resolves them
 * only when the ball is played, so a queued entry never holds a pointer that could dangle.
 */
#include "match/display.h"

#include <cstdio>
#include <cstring>

#include "data/tables.h"
#include "match/match_hud.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "platform/log.h"

std::deque<CBallAnimationRef> g_ballAnimationQueue;
int32_t g_ballAnimationsPlayed = 0;

namespace {

// Room for the longest club name with its terminator.
constexpr size_t kSideNameSize = 64;
// Each side slot has its own buffer, so the names of both sides can be held at once.
char s_sideName[2][kSideNameSize];
char s_sideShortName[2][kSideNameSize];
char s_fielderPlace[64];

// Copies a name member into a buffer; a member that fills its whole field
// carries no terminator, so at most its width is read.
template <size_t N>
void copyName(char (&buffer)[kSideNameSize], const char (&member)[N])
{
    size_t length = strnlen(member, N);
    // A name longer than the buffer is cut to 63 characters so the terminator still fits; a
    // 70-character name copies 63.
    if (length >= kSideNameSize)
        length = kSideNameSize - 1;
    std::memcpy(buffer, member, length);
    buffer[length] = '\0';
}

// Which buffer serves a side id: 0 side 1, 1 side 2, -1 neither.
int sideSlot(const CMatch& match, int32_t side)
{
    // Team1 is tested first, so when both team fields hold the same id the side takes slot 0.
    if (side == match.mi_team1)
        return 0;
    if (side == match.mi_team2)
        return 1;
    return -1;
}

}  // namespace

const char* CMatch::getSideName(int32_t side) const
{
    int slot = sideSlot(*this, side);
    // An id that is neither side returns slot 1's buffer as it stands, holding whatever name was
    // last written there.
    if (slot < 0)
        return s_sideName[1];
    char (&buffer)[kSideNameSize] = s_sideName[slot];
    // The buffer is cleared first, so an empty team or country table yields an empty name rather
    // than the previous one.
    buffer[0] = '\0';
    // Ids of 1000 and up are looked up among the teams, and lower ids among the countries.
    if (side >= 1000) {
        if (!db_teams.empty())
            copyName(buffer, getTeam(getTeamIndex(side)).ms_name);
    } else if (!db_countries.empty()) {
        const CCountry& country = getCountry(getCountryIndex(side));
        if (mi_competition == 502 || mi_competition == 503 || mi_competition == 504)
            copyName(buffer, country.ms_competitionName);
        else
            copyName(buffer, country.ms_name);
    }
    return buffer;
}

const char* CMatch::getSideShortName(int32_t side) const
{
    int slot = sideSlot(*this, side);
    if (slot < 0)
        return s_sideShortName[1];
    char (&buffer)[kSideNameSize] = s_sideShortName[slot];
    // Snprintf cuts the short name to 63 characters and always writes the terminator.
    std::snprintf(buffer, kSideNameSize, "%s", sideShortName(side));
    return buffer;
}

void CMatch::logInningsEvent(int32_t event, int32_t code, int32_t value, int32_t extra)
{
    // Only interval and milestone events are recorded; any other event code is dropped without a
    // log.
    if (event != kIntervalEvent && event != kMilestoneEvent)
        return;
    // Only innings 0 to 3 are accepted; any other value is logged and nothing is written.
    if (mi_curInnings < 0 || mi_curInnings > 3) {
        logMessage("logInningsEvent: no innings %d in match %d", mi_curInnings, mi_id);
        return;
    }
    CInnings& innings = mc_innings[mi_curInnings];
    CInningsSummary record;
    int32_t* f = record.mi_fields;
    // Kind 2 marks a record that is not a delivery, and nextScoreStep skips it because it counts
    // only kind 1.
    f[kSumKind] = 2;
    f[kSumEventCode] = event;
    if (event == kIntervalEvent) {
        // Interval codes 1 to 3 are stored as they are; any other code stores the completed overs,
        // so 45 legal balls gives 7.
        f[kSumOver] = (code >= 1 && code <= 3) ? code : innings.mi_legalBalls / 6;
        // Ahead of the last record of the list.
        std::vector<CInningsSummary>& list = innings.mvo_summaries;
        // With an empty list the record becomes the only one, and with one record it goes in front
        // of that record.
        list.insert(list.empty() ? list.begin() : list.end() - 1, record);
        return;
    }
    f[kSumOver] = innings.mi_legalBalls / 6;
    // Code 1 puts the value in the batsman field; every other milestone code puts it in the bowler
    // field.
    if (code == 1)
        f[kSumBatsman] = value;
    else
        f[kSumBowler] = value;
    f[kSumRuns] = extra;
    f[kSumMilestoneKind] = code;
    innings.mvo_summaries.push_back(record);
}

namespace {

int32_t lengthIcon(int32_t length)
{
    // Lengths 8001 to 8004 map to icons 68 to 71, so 8003 gives 70; any other length gets no icon.
    if (length >= 8001 && length <= 8004)
        return 68 + (length - 8001);  // btlen_gl, btlen_sh, btlen_yo, btlen_bo
    return 0;
}

int32_t movementIcon(int32_t movement)
{
    // btmov_st, btmov_in, btmov_out, btmov_offcut, btmov_legcut, btmov_slow,
    // btmov_legb, btmov_offb, btmov_stra, btmov_wro, btmov_spe.
    static const int32_t kIcons[] = {72, 73, 74, 75, 76, 77, 134, 133, 135, 136, 137};
    // Movements 9001 to 9011 index the eleven-entry table, so 9007 gives 134.
    if (movement >= 9001 && movement <= 9011)
        return kIcons[movement - 9001];
    return 0;
}

int32_t shotIcon(int32_t shot, bool leftHanded)
{
    // By shot code 20100 .. 20112: right-handed, left-handed. 20110 has none.
    static const int32_t kIcons[][2] = {
        {170, 171},  // leave
        {161, 161},  // forward defence
        {162, 162},  // back defence
        {172, 172},  // straight drive
        {173, 174},  // cover drive
        {83, 166},   // leg glance
        {81, 163},   // cut
        {80, 168},   // pull
        {79, 165},   // hook
        {82, 169},   // sweep
        {0, 0},
        {84, 167},   // on drive
        {78, 164},   // drive
    };
    if (shot < 20100 || shot > 20112)
        return 0;
    // Rows follow the shot codes in order: 20105 is row 5, giving 83 right-handed and 166
    // left-handed, and 20110 hits the all-zero row.
    return kIcons[shot - 20100][leftHanded ? 1 : 0];
}

int32_t outcomeIcon(int32_t outcome, int32_t runs)
{
    // The listed outcome codes take precedence over the run count, so a no-ball with 4 runs shows
    // the no-ball icon.
    switch (outcome) {
    case 180: return 60;                    // runnb
    case 181: return 64;                    // runwide
    case 298: return 65;                    // runbye
    case 320:
    case 400: return 63;                    // runwct
    case 330: return 61;                    // runwlbw
    case 345: return 66;                    // runst
    case 490:
    case 491:
    case 492: return 67;                    // runruno
    default: break;
    }
    // Otherwise 1 to 6 runs give 37 to 42. A 0-run ball gets icon 36 only when its outcome code is
    // 0, and anything else, such as 7 runs, gets no icon.
    if (runs >= 1 && runs <= 6)
        return 36 + runs;                   // RUN1 .. RUN6
    if (outcome == 0)
        return 36;                          // RUN0
    return 0;
}

}  // namespace

int32_t getBallIconIndex(int32_t kind, const CInningsSummary& ball)
{
    const int32_t* f = ball.mi_fields;
    switch (kind) {
    case kBallIconLength:
        return lengthIcon(f[kSumLength]);
    case kBallIconMovement:
        return movementIcon(f[kSumMovement]);
    case kBallIconShot: {
        int32_t batsman = f[kSumBatsman];
        // A batsman index outside the player table counts as right-handed rather than being read;
        // any nonzero hand counts as left.
        bool left = batsman >= 0 && batsman < getPlayerCount() && db_players[batsman].mi_battingHand != 0;
        return shotIcon(f[kSumShot], left);
    }
    case kBallIconOutcome:
        return outcomeIcon(f[kSumOutcome], f[kSumRuns]);
    default:
        return 0;
    }
}

namespace {
// A bye's outcome: the readers of the records add its run, as the scorecard
// does; the engine bowls none at present.
constexpr int32_t kOutcomeBye = 298;
}  // namespace

bool nextScoreStep(const CInnings& innings, size_t& cursor, CScoreStep& score)
{
    const std::vector<CInningsSummary>& records = innings.mvo_summaries;
    // The cursor also moves past skipped records, so the next call resumes straight after the
    // delivery just returned.
    while (cursor < records.size()) {
        const int32_t* f = records[cursor++].mi_fields;
        if (f[kSumKind] != 1)
            continue;
        score.mi_runs += f[kSumRuns];
        const int32_t outcome = f[kSumOutcome];
        // A wide recorded with 2 runs adds 3 runs and no legal ball; a bye recorded with 1 run
        // adds 2 runs and one legal ball.
        if (outcome == kOutcomeNoBall || outcome == kOutcomeWide || outcome == kOutcomeBye)
            score.mi_runs += 1;
        if (outcome != kOutcomeNoBall && outcome != kOutcomeWide)
            score.mi_legalBalls += 1;
        return true;
    }
    return false;
}

const char* fielderPlaceText(int32_t place)
{
    // The two negative places return literals and leave the shared buffer untouched.
    if (place == -2)
        return "behind the wicket";
    if (place == -1)
        return "the stumps";
    // The buffer is emptied first, so a place outside the table yields an empty text rather than
    // the previous name.
    s_fielderPlace[0] = '\0';
    if (place < 0 || place >= getFieldingPositionCount()) {
        logMessage("fielderPlaceText: no fielding position %d", place);
        return s_fielderPlace;
    }
    // The position name can fill its whole field with no terminator, so strnlen bounds the read to
    // the field width.
    const char(&name)[sizeof(CFieldingPosition::ms_name)] = getFieldingPosition(place).ms_name;
    size_t length = strnlen(name, sizeof(name));
    if (length >= sizeof(s_fielderPlace))
        length = sizeof(s_fielderPlace) - 1;
    std::memcpy(s_fielderPlace, name, length);
    s_fielderPlace[length] = '\0';
    return s_fielderPlace;
}

void resetMatchViewPlayback(CMatchViewRecord& events)
{
    // A cursor of -1 places playback before the first event.
    events.mi_cursor = -1;
    bool found = false;
    int32_t last = 0;
    for (const CViewEvent& e : events.mvo_events) {
        // Events already started are left out, while every figure track counts.
        if (e.mb_started)
            continue;
        // Found replaces a starting value, so negative frames can still be the maximum; events
        // starting at 5 and 12 plus a track at 9 give 12.
        if (!found || e.mi_fromFrame > last)
            last = e.mi_fromFrame;
        found = true;
    }
    for (const CFigureTrack& t : events.mvo_tracks) {
        if (!found || t.mi_frame > last)
            last = t.mi_frame;
        found = true;
    }
    events.mi_lastFrame = last;
}

void clearBallAnimationQueue()
{
    g_ballAnimationsPlayed = 0;
    g_ballAnimationQueue.clear();
    setMatchHudMessage(" ");
}

void queueBallAnimation(const CMatch& match, int32_t ballRecord)
{
    // Push_front keeps the newest ball at the front, and only the id and index are stored.
    g_ballAnimationQueue.push_front(CBallAnimationRef{match.mi_id, ballRecord});
}

CMatchViewRecord* getQueuedBallRecord(const CBallAnimationRef& ref)
{
    CMatch* match = nullptr;
    // Answer 1 means the matches of the day and 2 the archive; any other answer means the match is
    // not found.
    switch (findMatchListOfId(ref.mi_matchId)) {
    case 1: match = db_matches[getMatchIndex(ref.mi_matchId)]; break;
    case 2: match = db_archivedMatches[getArchivedMatchIndex(ref.mi_matchId)]; break;
    default: return nullptr;
    }
    // The index is checked against the match's present ball records; the pointer returned points
    // into that vector, so any growth of the vector invalidates it.
    if (!match || ref.mi_ballRecord < 0 || static_cast<size_t>(ref.mi_ballRecord) >= match->mvo_ballRecords.size())
        return nullptr;
    return &match->mvo_ballRecords[ref.mi_ballRecord];
}
