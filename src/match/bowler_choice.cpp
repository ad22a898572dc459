// The computer captain's bowling decision at the end of each over: keep the
// bowler due at this end, or score every player of the fielding side for the
// situation and bring on the best one who is not already bowling.

#include "data/tables.h"
#include "match/match_types.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

// Whole overs of a bowling line.
int32_t lineOvers(const CBowlingRecord& line) { return line.mi_balls / 6; }

// Runs per whole over of a line with at least one over, the fraction dropped.
int32_t lineEconomy(const CBowlingRecord& line)
{
    const int32_t overs = lineOvers(line);
    return overs > 0 ? line.mi_runs / overs : 0;
}

} // namespace

// The factor of the age of the ball for a bowling type, multi-day matches.
float ballAgeFactor(int32_t age, int32_t type)
{
    if (type == 0 || type == 7)
        return 0.1f;
    if (type < 1 || type > 6)
        return 1.0f;
    static const float table[6][6] = {
        {1.05f, 1.03f, 1.01f, 0.7f, 0.55f, 0.55f},     // 0..4 overs old
        {1.01f, 1.015f, 1.023f, 0.96f, 0.95f, 0.95f},  // 5..19
        {0.89f, 0.86f, 0.83f, 0.7f, 1.1f, 1.1f},       // 20..39
        {0.98f, 1.005f, 1.01f, 1.03f, 1.2f, 1.2f},     // 40..55
        {0.9f, 0.9f, 0.9f, 0.95f, 1.25f, 1.25f},       // 56..79
        {1.4f, 1.2f, 1.0f, 0.95f, 0.5f, 0.5f},         // 80 and more
    };
    int row = 5;
    if (age <= 4)
        row = 0;
    else if (age <= 19)
        row = 1;
    else if (age <= 39)
        row = 2;
    else if (age <= 55)
        row = 3;
    else if (age <= 79)
        row = 4;
    return table[row][type - 1];
}

// True when the bowler's stamina says he needs a rest. The draws are made
// only as far as the bands are reached.
bool isTired(float s)
{
    if (s < 30.0f)
        return true;
    if (s < 45.0f && randomDraw(10) < 9)
        return true;
    if (s < 55.0f && randomDraw(10) < 7)
        return true;
    if (s < 65.0f && randomDraw(12) < 8)
        return true;
    if (s < 80.0f && randomDraw(12) < 8)
        return true;
    return false;
}

// True when the spell has gone for too many runs (runs per ball, whole).
bool isExpensive(const CBowlingRecord& line)
{
    const int32_t sb = line.mi_spellBalls;
    if (sb <= 5)
        return false;
    const int32_t r = line.mi_spellRuns / sb;
    if (r > 2.5)
        return true;
    if (r > 2.0 && randomDraw(12) < 9)
        return true;
    if (r > 1.5 && randomDraw(12) < 7 && sb >= 12)
        return true;
    if (r > 1.2 && randomDraw(22) < 6 && sb >= 12)
        return true;
    return false;
}

// True when the spell has gone on long enough to rest the bowler anyway.
bool isLongSpell(int32_t type, int32_t sb)
{
    if (isOneDayType(type))
        return (sb > 30 && randomDraw(20) < 18) || (sb > 18 && randomDraw(43) < 20);
    if (isTwentyOverType(type))
        return sb >= 12;
    if (isMultiDayType(type))
        return (sb > 42 && randomDraw(20) < 16) || (sb > 24 && randomDraw(33) < 7);
    return false;
}

namespace {

// Adds a bowling line to the innings' order of bowlers after the last used
// place, unless it is there already or the order is full.
void addToBowlersUsed(CInnings& innings, int32_t line)
{
    if (!isSlot(line))
        return;
    int32_t next = 0;
    for (int32_t k = 0; k < 11; ++k) {
        if (innings.mi_bowlersUsed[k] == line)
            return;
        if (innings.mi_bowlersUsed[k] != -1)
            next = k + 1;
    }
    if (next < 11)
        innings.mi_bowlersUsed[next] = line;
}

} // namespace

void CMatch::chooseBowler()
{
    if (mi_curInnings < 0 || mi_curInnings > 3) {
        logMessage("Error - no bowler chosen for innings %d", mi_curInnings);
        return;
    }
    CInnings& innings = mc_innings[mi_curInnings];
    CMatchSide& side = (innings.mi_fieldingTeam == mi_team1) ? mc_side1 : mc_side2;

    // The first ball of the innings goes to the opening bowlers.
    if (innings.mi_legalBalls == 0) {
        mi_endBowler1 = side.mi_openingBowler1;
        mi_endBowler2 = side.mi_openingBowler2;
        if (!isSlot(mi_endBowler1)) {
            logMessage("Error - Illegal bowler, setting to defaults");
            mi_endBowler1 = 9;
        }
        if (!isSlot(mi_endBowler2)) {
            logMessage("Error - Illegal bowler, setting to defaults");
            mi_endBowler2 = 10;
        }
        return;
    }

    float scores[11] = {};
    const int32_t keeper = side.getInningsSlotB(mi_curInnings);
    scores[keeper] = -5.0f;
    int32_t players[11];
    for (int32_t k = 0; k < 11; ++k)
        players[k] = checkPlayerNumber(side.mc_players[k].mi_player);

    const int32_t bowler = mi_bowler;
    const int32_t b = isSlot(bowler) ? bowler : 0;
    const CBowlingRecord& bLine = innings.mc_bowling[b];
    const int32_t maxOvers = mc_playingConditions.mi_maxBowlerOvers;
    const float progress = getProgressPercent();

    bool change = false;
    if (isMultiDayType(mi_type)) {
        if (mi_sessionNo > 0 && mi_sessionNo <= 15 && mc_sessions[mi_sessionNo].mi_balls < 10)
            change = true;
    } else if (lineOvers(bLine) >= maxOvers) {
        change = true;
    }
    if (mi_ballAge == 0 || mi_ballAge == 1)
        change = true;
    if ((isMultiDayType(mi_type) || progress < 80.0f) && isTired(side.mc_players[b].mf_stamina))
        change = true;
    if (isExpensive(bLine))
        change = true;
    const bool longSpell = isLongSpell(mi_type, bLine.mi_spellBalls);

    if ((change || longSpell) && innings.mi_legalBalls / 6 >= 3) {
        // Base score: the bowling rating, the keeper left at -5.
        for (int32_t k = 0; k < 11; ++k) {
            if (scores[k] != -5.0f)
                scores[k] = static_cast<float>(CPlayer::getBowlingRating(players[k]));
        }

        for (int32_t k = 0; k < 11; ++k) {
            const CBowlingRecord& line = innings.mc_bowling[k];
            const int32_t overs = lineOvers(line);
            const int32_t e = lineEconomy(line);
            float& s = scores[k];

            // Economy.
            if (isMultiDayType(mi_type)) {
                if (overs > 6) {
                    if (e > 7)
                        s *= 0.4f;
                    else if (e > 5)
                        s *= 0.7f;
                    else if (e > 4.5)
                        s *= 0.8f;
                    else if (e < 3)
                        s *= 1.05f;
                }
            } else {
                if (overs > 3 && progress < 75.0f) {
                    if (e > 9)
                        s *= 0.35f;
                    else if (e > 6)
                        s *= 0.45f;
                    else if (e > 5)
                        s *= 0.6f;
                    else if (e > 4.5)
                        s *= 0.8f;
                    else if (e < 3)
                        s *= 1.1f;
                }
                if (overs > 6) {
                    if (e > 10)
                        s *= 0.15f;
                    else if (e > 8)
                        s *= 0.3f;
                }
            }

            // Workload.
            if (overs > 15)
                s *= 0.95f;
            if (overs > 20)
                s *= 0.9f;
            if (overs > 25)
                s *= 0.85f;
            if (isOneDayType(mi_type) && progress < 50.0f) {
                if (overs > 4)
                    s *= 0.65f;
                if (overs > 5)
                    s *= 0.55f;
                if (overs > 6)
                    s *= 0.45f;
            }
            if (isTwentyOverType(mi_type) && progress < 60.0f && overs > 2)
                s *= 0.65f;

            // Pitch: spinners thrive on a low bounce.
            const int32_t type = getPlayer(players[k]).mi_bowlingType;
            if (type == 5 || type == 6) {
                const float bounce = mc_conditions.mf_bounce;
                if (bounce < 1.0f)
                    s *= 1.5f;
                else if (bounce < 3.0f)
                    s *= 1.35f;
                else if (bounce >= 7.5f)
                    s *= 0.65f;
            }

            // Stamina and the age of the ball, multi-day matches.
            if (isMultiDayType(mi_type)) {
                const float st = side.mc_players[k].mf_stamina;
                if (st > -1.0f && st < 30.0f)
                    s *= 0.1f;
                if (st > 29.0f && st < 55.0f)
                    s *= 0.25f;
                if (st > 54.0f && st < 65.0f)
                    s *= 0.6f;
                if (st > 64.0f && st < 85.0f)
                    s *= 0.8f;
                s *= ballAgeFactor(mi_ballAge, type);
            }
        }
        if (isMultiDayType(mi_type) && mi_ballAge >= 88) {
            if (isSlot(side.mi_openingBowler1))
                scores[side.mi_openingBowler1] *= 5.0f;
            if (isSlot(side.mi_openingBowler2))
                scores[side.mi_openingBowler2] *= 5.0f;
        }

        // Over limit.
        if (!isMultiDayType(mi_type)) {
            for (int32_t k = 0; k < 11; ++k) {
                if (lineOvers(innings.mc_bowling[k]) >= maxOvers)
                    scores[k] = -10.0f;
            }
        }

        // The best score wins; a later slot wins a tie. Neither the bowler
        // coming off nor the one at the other end can take the over.
        auto inOperation = [this](int32_t k) { return k == mi_endBowler1 || k == mi_endBowler2; };
        int32_t candidate = 0;
        if (inOperation(0))
            candidate = 1;
        if (candidate == 1 && inOperation(1))
            candidate = 2;
        for (int32_t k = 0; k < 11; ++k) {
            if (scores[k] >= scores[candidate] && k != bowler && !inOperation(k))
                candidate = k;
        }

        if (bowler == mi_endBowler1 || bowler == mi_endBowler2) {
            if (bowler == mi_endBowler1) {
                mi_endBowler1 = candidate;
                mi_changedEnd = 1;
            } else {
                mi_endBowler2 = candidate;
                mi_changedEnd = 2;
            }
            mi_bowler = candidate;
            CBowlingRecord& fresh = innings.mc_bowling[candidate];
            fresh.mi_spellBalls = 0;
            fresh.mi_spellWickets = 0;
            fresh.mi_spellRuns = 0;
            fresh.mi_overRunsConceded = 0;
            fresh.mi_spellMaidens = 0;
        }

        if (mi_bowler != bowler && (mb_userSide1 || mb_userSide2) && g_steppedMatch == g_watchedMatch) {
            mb_bowlingChangeEvent = 1;
            g_bowlerOffPlayer = players[b];
            g_bowlerOnPlayer = players[mi_bowler];
        }
    }

    addToBowlersUsed(innings, mi_bowler);
}
