// The delivery: the bowler's values, the next ball of the plan he follows
// against this striker, the quality of the ball from skill, pitch, weather,
// ball age and condition, no balls and wides, the path and timeline of the
// ball in the ground view, the count of the ball in the innings, the run-up
// and extras commentary of the watched match, and whether the striker may
// leave the ball alone.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "competitions/conditions.h"
#include "match/match_types.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"
#include "match/delivery/view_events.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// View cues of the extras.
constexpr int32_t kCueNoBall = 103;
constexpr int32_t kCueNoBallCall = 244;
constexpr int32_t kCueWide = 105;
constexpr int32_t kCueWideCall = 246;

// No-ball chance of a pace bowler by bowling type 1..4: the base, the bases
// of the three skill bands above 90, 80..90 and 70..80, and the factors of
// the efforts 9, 8, 7, 2 and 1.
struct PaceNoBallRow {
    float base;
    float above90;
    float above80;
    float above70;
    float effort[5];
};
constexpr PaceNoBallRow kPaceNoBalls[4] = {
    {0.023f, 0.018f, 0.02f, 0.02f, {1.4f, 1.25f, 1.1f, 0.6f, 0.3f}},
    {0.02f, 0.014f, 0.0172f, 0.0185f, {1.5f, 1.3f, 1.15f, 0.7f, 0.4f}},
    {0.016f, 0.012f, 0.014f, 0.015f, {1.5f, 1.3f, 1.15f, 0.7f, 0.4f}},
    {0.017f, 0.012f, 0.0155f, 0.0165f, {1.65f, 1.35f, 1.2f, 0.6f, 0.3f}},
};
constexpr float kSpinNoBallEffort[5] = {1.5f, 1.2f, 1.1f, 0.8f, 0.6f};
constexpr int32_t kNoBallEfforts[5] = {9, 8, 7, 2, 1};

// The path of a delivery by bowling type 0..6: where the run-up starts and
// the frames of release, pitching and arrival at the striker.
struct DeliveryPathRow {
    float runUpX;
    float runUpY;
    int32_t release;
    int32_t pitch;
    int32_t arrival;
};
constexpr DeliveryPathRow kDeliveryPaths[7] = {
    {388.0f, 334.0f, 100, 140, 150}, {388.0f, 330.0f, 100, 140, 150}, {388.0f, 329.0f, 100, 143, 157},
    {388.0f, 327.0f, 100, 150, 164}, {388.0f, 325.0f, 100, 152, 169}, {382.0f, 322.0f, 89, 146, 164},
    {395.0f, 322.0f, 89, 146, 164},
};

// Frames from the ball reaching the striker to the keeper taking it, by
// bowling type 0..6, standing up to the stumps and standing back.
constexpr int32_t kKeeperFramesUp[7] = {14, 15, 15, 16, 18, 19, 20};
constexpr int32_t kKeeperFramesBack[7] = {62, 48, 50, 52, 56, 71, 72};

// Weather factors of pace types 1..4 under very cloudy, cloudy and overcast
// skies (the movement skill / 1000 is added), and the spinners' base.
constexpr float kCloudPace[3][4] = {
    {1.017f, 1.033f, 1.024f, 1.013f},
    {1.008f, 1.023f, 1.02f, 1.011f},
    {1.008f, 1.02f, 1.013f, 1.002f},
};
constexpr float kCloudSpin[3] = {0.35f, 0.65f, 0.67f};
// Every bowler under weather types 4, 5 and 6.
constexpr float kClearSkies[3] = {0.98f, 0.97f, 0.94f};

// The pitching point of a length: fixed x and y and the spread of each in
// tenths (rand() % n / 10), y spread downwards for the bouncer.
float randomTenths(int n)
{
    return static_cast<float>(randomDraw(n)) / 10.0f;
}

CInnings& inningsInPlay(CMatch& m)
{
    return m.mc_innings[(m.mi_curInnings >= 0 && m.mi_curInnings <= 3) ? m.mi_curInnings : 0];
}

CMatchSide& bowlingSideOf(CMatch& m)
{
    return m.mi_battingTeam == m.mi_team1 ? m.mc_side2 : m.mc_side1;
}

// The ground of the match, or null when there are no grounds at all.
const CGround* matchGround(const CMatch& m)
{
    if (db_grounds.empty())
        return nullptr;
    return &getGround(getGroundIndex(m.mi_ground));
}

// A player's surname as a terminated string.
std::string surnameOf(int32_t player)
{
    const CPlayer& p = getPlayer(checkPlayerIndex(player));
    return std::string(p.ms_surname, strnlen(p.ms_surname, sizeof p.ms_surname));
}

// The player index of the batsman at a batting position; 0 (logged) when the
// position or its line is not one of the eleven.
int32_t batsmanAt(const CInnings& innings, int32_t position)
{
    if (!isSlot(position) || !isSlot(innings.mi_battingOrder[position]))
        return 0;
    return checkPlayerIndex(innings.mc_batting[innings.mi_battingOrder[position]].mi_player);
}

bool keeperStandsUp(const CMatch& m)
{
    if (!g_curFieldSetups || m.mi_fieldSetup < 0 || static_cast<size_t>(m.mi_fieldSetup) >= g_curFieldSetups->size())
        return false;
    return (*g_curFieldSetups)[static_cast<size_t>(m.mi_fieldSetup)].mb_keeperUp != 0;
}

// The warning after a bowler's third, fourth and fifth to fourteenth extra of
// one kind in an innings; "" for any other count.
void extrasWarning(char* out, size_t size, int32_t count, bool wides)
{
    out[0] = '\0';
    if (count == 3)
        snprintf(out, size, wides ? "That's his 3rd wide of the innings, captain won't be happy"
                                  : "That's his 3rd of the innings, captain won't be happy");
    else if (count == 4)
        snprintf(out, size, wides ? "That's his 4th wide of the innings, he's got a problem there"
                                  : "That's his 4th of the innings, he's got a problem there");
    else if (count >= 5 && count <= 14)
        snprintf(out, size,
                 wides ? "That's his %dth wide so far this innings, not good at all"
                       : "That's his %dth so far this innings, not good at all",
                 count);
}

// The quality of the ball: the bowler's skill s adjusted for the pitch's
// bounce and turn, the age of the ball, the weather and his condition.
float deliveryQuality(const CMatch& m, const CDeliveryState& d, float s)
{
    const int32_t type = d.mi_bowlerType;
    const float mv = d.mf_bowlerMovement;
    float q = s;

    // Skill.
    if (s >= 80.0f)
        q *= 1.0f + s / 500.0f;
    else if (s >= 75.0f)
        q *= 1.0f + s / 1000.0f;
    if (s <= 30.0f)
        q *= s / 100.0f;
    else if (s <= 40.0f)
        q *= s / 100.0f + 0.2f;
    else if (s <= 50.0f)
        q *= s / 100.0f + 0.3f;
    else if (s <= 60.0f)
        q *= s / 100.0f + 0.4f;
    if (q < 1.0f)
        q = 1.0f;
    if (q > 100.0f)
        q = 100.0f;

    // Bounce of the pitch.
    const bool pace = type < 5;
    const float v = m.mc_conditions.mf_bounce;
    if (v < 3.0f) {
        q *= pace ? 1.1f + (1.5f - v) / 25.0f : 1.1f + (3.0f - v) / 30.0f;
    } else if (v < 5.0f) {
        q *= pace ? 1.0f + (1.5f - (v - 3.0f)) / 25.0f : 1.0f + (1.25f - (v - 3.0f)) / 25.0f;
    } else if (v < 7.5f) {
        q *= pace ? 1.2f - v / 14.0f : 1.01f - v / 13.0f;
    } else {
        const float g = v / 10.0f;
        if (type == 0 || type == 1)
            q *= 1.6f - g;
        else if (type == 2 || type == 3)
            q *= 1.5f - g;
        else if (type == 4)
            q *= 1.4f - g;
        else
            q *= 1.05f - g;
    }

    // Turn of the pitch, for the spinners who turn the ball.
    if (type == 5 || (type == 6 && d.mi_movement != kMoveStraight)) {
        const float t = m.mc_conditions.mf_turn;
        if (t < 3.0f) {
            if (s >= 80.0f)
                q *= 1.05f + (1.5f - t) / 25.0f;
            else if (s >= 70.0f)
                q *= 1.023f + (1.0f - t) / 25.0f;
            else
                q *= 1.015f + (1.0f - t) / 25.0f;
        } else if (t < 5.0f) {
            const float u = 1.5f - (t - 3.0f);
            if (s >= 80.0f)
                q *= 1.03f + u / 25.0f;
            else if (s >= 70.0f)
                q *= 1.016f + u / 25.0f;
            else
                q *= 1.006f + u / 25.0f;
        } else if (t < 7.5f) {
            q *= 1.0f - t / 12.5f;
        } else {
            q *= 1.035f - t / 10.0f;
        }
    }

    // Age of the ball.
    const int32_t a = m.mi_ballAge;
    const bool spinner = type == 5 || type == 6;
    if (a < 10) {
        if (type < 5)
            q *= 1.28f + mv / 1000.0f;
        else if (spinner)
            q *= 0.38f + s / 400.0f;
    } else if (a < 25) {
        if (type > 4)
            q *= 0.62f;
        else
            q *= 0.9f + mv / 1000.0f;
    } else if (!spinner) {
        if (a < 50)
            q *= 1.23f - static_cast<float>(a) / 100.0f;
        else
            q *= 0.73f - static_cast<float>(a) / 2000.0f;
    }

    // Weather.
    const int32_t w = m.mc_conditions.mi_weatherType;
    if (w >= 1 && w <= 3) {
        if (type >= 1 && type <= 4)
            q *= mv / 1000.0f + kCloudPace[w - 1][type - 1];
        else if (spinner)
            q *= mv / 1000.0f + kCloudSpin[w - 1];
    } else if (w >= 4 && w <= 6) {
        q *= kClearSkies[w - 4];
    }

    // The bowler's condition.
    const float e = d.mf_bowlerEnergy;
    if (e <= 92.0f)
        q *= e / 200.0f + 0.55f;
    q *= d.mf_bowlerForm / 200.0f + 0.95f;
    q *= d.mf_bowlerConfidence / 2000.0f + 0.975f;
    if (q < 1.0f)
        q = 1.0f;
    if (q > 100.0f)
        q = 100.0f;
    return q;
}

} // namespace

void CMatch::simulateDelivery()
{
    CDeliveryState& d = mc_delivery;
    CInnings& innings = inningsInPlay(*this);
    const bool bowlerValid = isSlot(mi_bowler);
    const bool strikerValid = isSlot(mi_striker);

    // The last ball's length, movement, shot and extras are cleared.
    d.mi_endFrame = -1;
    d.mi_length = kLengthGood;
    d.mi_movement = kMoveStraight;
    d.mf_bowledChance = 0.0f;
    d.mf_lbwChance = 0.0f;
    d.mi_shotCode = 0;
    d.mi_runsCompleted = 0;
    d.mf_shotDirection = 0.0f;
    d.mf_ballDistance = 0.0f;
    d.mf_shotPower = 0.0f;
    d.mb_noBall = 0;
    d.mb_wide = 0;
    d.mf_deliveryQuality = 0.0f;
    d.mb_leaveable = 0;
    d.mi_runUpFrame = 0;
    // The bowler's form, energy and confidence are not cleared here: they are
    // read with him below and hold for every ball until he is read again.

    // The bowler, read afresh every ball or at the start of each over.
    const int32_t bowler = bowlerValid ? checkPlayerIndex(innings.mc_bowling[mi_bowler].mi_player) : 0;
    const CPlayer& bowlerRecord = getPlayer(bowler);
    const bool overStart =
        mi_bowlerRefresh == 0 || (mi_bowlerRefresh == 1 && innings.mi_legalBalls % 6 == 0 && mi_overExtras == 0);
    const bool refresh = overStart || d.mi_bowlerType < 1;
    if (refresh) {
        d.mi_bowlerType = bowlerRecord.mi_bowlingType;
        d.mf_bowlerSkill = static_cast<float>(bowlerRecord.mi_bowlSkill);
        d.mf_bowlerMovement = static_cast<float>(bowlerRecord.mi_movement);
    }

    // The next ball of the plan he follows against this striker.
    if (bowlerValid && strikerValid && d.mi_bowlerType >= 0 && d.mi_bowlerType <= 7) {
        CMatchPlayer& entry = bowlingSideOf(*this).mc_players[mi_bowler];
        const std::vector<CBowlPlan>* table = g_curBowlPlans[bowlerClassOfType(d.mi_bowlerType)];
        const int32_t planIndex = entry.mi_bowlPlans[mi_striker];
        if (table && planIndex >= 0 && static_cast<size_t>(planIndex) < table->size()) {
            const CBowlPlan& plan = (*table)[static_cast<size_t>(planIndex)];
            int32_t& cursor = entry.mi_opponentCount[mi_striker];
            cursor = plan.ballAtCursor(cursor);
            if (CBowlPlan::countBalls(plan.mvo_balls) > 0) {
                d.mi_length = plan.getBallLength(cursor);
                d.mi_movement = plan.getBallMovement(cursor);
                d.mi_ballEffort = plan.getBallEffort(cursor);
                cursor += 1;
            }
        }
    }

    // His condition, read when he is and kept through the over.
    if (refresh && bowlerValid) {
        const CMatchPlayer& entry = bowlingSideOf(*this).mc_players[mi_bowler];
        d.mf_bowlerForm = bowlerRecord.mf_bowlingForm;
        d.mf_bowlerEnergy = entry.mf_stamina;
        d.mf_bowlerConfidence = entry.mf_morale;
    }

    // Quality of the ball; the weather type of the moment is worked out
    // afresh at the start of an over.
    float s = d.mf_bowlerSkill;
    if (s < 1.0f)
        s = 1.0f;
    if (s > 100.0f)
        s = 100.0f;
    d.mf_bowlerSkill = s;
    // The ground is looked up only where it is read: at the start of an over
    // and for the watched match's commentary.
    const CGround* ground = overStart || mb_viewed ? matchGround(*this) : nullptr;
    if (overStart && ground)
        mc_conditions.mi_weatherType = weatherType(*ground, mc_conditions.mf_climate);
    d.mf_deliveryQuality = deliveryQuality(*this, d, s);

    // The two batsmen at the crease.
    g_matchViewEvents.mi_batsman1 = batsmanAt(innings, mi_batsmanA);
    g_matchViewEvents.mi_batsman2 = batsmanAt(innings, mi_batsmanB);

    // No ball or wide, then the ball's path and timeline.
    decideExtras();
    setDeliveryPath();

    // The ball counts in the innings as a legal ball or an extra delivery.
    if (!d.mb_noBall && !d.mb_wide) {
        innings.mi_legalBalls += 1;
        if (bowlerValid) {
            innings.mc_bowling[mi_bowler].mi_balls += 1;
            innings.mc_bowling[mi_bowler].mi_spellBalls += 1;
        }
        mb_lastBallExtra = 0;
    } else {
        mi_overExtras += 1;
        mb_lastBallExtra = 1;
        innings.mi_extraDeliveries += 1;
    }

    // Commentary of the watched match.
    if (mb_viewed) {
        char text[kViewTextSize];
        const int32_t bowlerPlayer = d.mi_bowlerPlayer;
        if (d.mb_noBall) {
            const int32_t r = randomDraw(10) + 10 + d.mi_releaseFrame;
            addMatchViewEvent(kCueNoBall, -1, -1, -1, -1, r, r, 0);
            addMatchViewText("NO BALL!", r, r + 20, kTextCommentary);
            addMatchViewEvent(kCueNoBallCall, -1, -1, -1, -1, r, r + 80, 0);
            // This ball is his next one: the scorecard counts it afterwards.
            const int32_t count = bowlerValid ? innings.mc_bowling[mi_bowler].mi_noBalls + 1 : 0;
            extrasWarning(text, sizeof text, count, false);
            if (text[0] != '\0')
                addMatchViewText(text, r + 10, r + 30, kTextCommentary);
            setKeeperTake();
        }
        if (d.mb_wide) {
            const int32_t r = randomDraw(8) + 5 + d.mi_arrivalFrame;
            addMatchViewEvent(kCueWide, -1, -1, -1, -1, r, r, 0);
            addMatchViewEvent(kCueWideCall, -1, -1, -1, -1, r, r + 80, 0);
            addMatchViewText("WIDE!", r, r + 20, kTextCommentary);
            const int32_t count = bowlerValid ? innings.mc_bowling[mi_bowler].mi_wides + 1 : 0;
            extrasWarning(text, sizeof text, count, true);
            if (text[0] != '\0')
                addMatchViewText(text, r + 10, r + 30, kTextCommentary);
            g_keeperTakeFrame = d.mi_arrivalFrame + keeperTakeFrames();
            g_keeperTakeSet = 1;
        }
        const std::string bowlerName = surnameOf(bowlerPlayer);
        switch (randomDraw(3)) {
        case 0:
            snprintf(text, sizeof text, "%s runs in to bowl to %s", bowlerName.c_str(),
                     surnameOf(d.mi_strikerPlayer).c_str());
            break;
        case 1:
            snprintf(text, sizeof text, "%s on his way in", bowlerName.c_str());
            break;
        default:
            if (ground && ground->mb_namedEnds) {
                const char* end = mb_end ? ground->ms_endName2 : ground->ms_endName1;
                const size_t endSize = mb_end ? sizeof ground->ms_endName2 : sizeof ground->ms_endName1;
                snprintf(text, sizeof text, "%s runs in from the %.*s", bowlerName.c_str(),
                         static_cast<int>(strnlen(end, endSize)), end);
            } else {
                snprintf(text, sizeof text, "%s runs in", bowlerName.c_str());
            }
            break;
        }
        addMatchViewText(text, 0, 0, kTextCommentary);
    }

    // May the striker leave it alone?
    switch (d.mi_movement) {
    case kMoveOutSwing:
    case kMoveOffCutter:
        d.mb_leaveable = 1;
        break;
    case kMoveSlower:
    case kMoveLegBreak:
    case kMoveOffBreak:
        d.mb_leaveable = randomDraw(10) > 7 ? 1 : 0;
        break;
    default:
        d.mb_leaveable = 0;
        break;
    }
    if (!d.mb_leaveable) {
        if (d.mi_length == kLengthShortOutsideOff)
            d.mb_leaveable = randomDraw(20) > 13 ? 1 : 0;
        else if (d.mi_length == kLengthBouncer)
            d.mb_leaveable = 1;
        else if (d.mi_length == kLengthYorker)
            d.mb_leaveable = randomDraw(20) < 17 ? 1 : 0;
    }
}

void CMatch::decideExtras()
{
    CDeliveryState& d = mc_delivery;
    CInnings& innings = inningsInPlay(*this);
    const int32_t type = d.mi_bowlerType;
    const float s = d.mf_bowlerSkill;
    const int32_t effort = d.mi_ballEffort;
    const CBowlingRecord* line = isSlot(mi_bowler) ? &innings.mc_bowling[mi_bowler] : nullptr;
    const int32_t noBallsSoFar = line ? line->mi_noBalls : 0;
    const int32_t widesSoFar = line ? line->mi_wides : 0;

    // No ball.
    float noBall = 0.0106f;
    if (type == 0) {
        noBall = 0.03f;
    } else if (type >= 1 && type <= 4) {
        const PaceNoBallRow& row = kPaceNoBalls[type - 1];
        noBall = row.base;
        if (s > 90.0f)
            noBall = row.above90;
        else if (s > 80.0f)
            noBall = row.above80;
        else if (s > 70.0f)
            noBall = row.above70;
        for (int k = 0; k < 5; ++k) {
            if (effort == kNoBallEfforts[k])
                noBall *= row.effort[k];
        }
    } else if (type == 5 || type == 6) {
        noBall = 0.003f;
        if (s < 60.0f)
            noBall = 0.013f;
        if (s < 45.0f)
            noBall += 0.005f;
        if (s > 80.0f)
            noBall -= 0.001f;
        if (s > 90.0f)
            noBall -= 0.001f;
        for (int k = 0; k < 5; ++k) {
            if (effort == kNoBallEfforts[k])
                noBall *= kSpinNoBallEffort[k];
        }
    }
    if (noBallsSoFar == 2)
        noBall *= 1.27f;
    else if (noBallsSoFar == 3)
        noBall *= 1.45f;
    else if (noBallsSoFar > 3)
        noBall *= 1.65f;
    d.mf_noBallChance = noBall;
    d.mb_noBall = static_cast<float>(randomDraw(1001)) < noBall * 1000.0f ? 1 : 0;

    // Wide, by the twenty-over rules.
    float wide = 0.002f;
    if (type == 0)
        wide = 0.035f;
    else if (type >= 1 && type <= 4)
        wide = 0.016f;
    switch (effort) {
    case 0: wide *= 0.3f; break;
    case 1: wide *= 0.5f; break;
    case 2: wide *= 0.75f; break;
    case 9: wide *= 1.4f; break;
    case 10: wide *= 2.5f; break;
    default: break;
    }
    if (type == 1) {
        if (s < 60.0f)
            wide *= 1.25f;
    } else {
        if (s > 80.0f)
            wide *= 0.8f;
        if (s > 90.0f)
            wide *= 0.85f;
        if (s < 50.0f)
            wide *= 1.2f;
    }
    if (widesSoFar == 2)
        wide *= 1.27f;
    else if (widesSoFar == 3)
        wide *= 1.45f;
    else if (widesSoFar > 3)
        wide *= 1.6f;
    d.mf_wideChance = wide;
    d.mb_wide = static_cast<float>(randomDraw(1001)) < wide * 1000.0f ? 1 : 0;

    // At most four extras in an over.
    if (mi_overExtras >= 4) {
        d.mb_noBall = 0;
        d.mb_wide = 0;
    }
    // A side seven down without a run is given a no ball until it scores.
    if (innings.countWicketsFallen() > 6 && innings.getTotal() == 0)
        d.mb_noBall = 1;
    // Never both.
    if (d.mb_noBall && d.mb_wide)
        d.mb_wide = 0;
}

void CMatch::setDeliveryPath()
{
    CDeliveryState& d = mc_delivery;

    // Defaults.
    d.mf_releaseX = mb_otherSide ? 396.0f : 388.0f;
    d.mf_releaseY = 307.0f;
    d.mf_runUpX = 380.0f;
    d.mf_runUpY = 360.0f;
    d.mf_followThroughX = 381.0f;
    d.mf_followThroughY = 290.0f;
    g_ballLineX = 391.0f;
    g_ballLineY = 255.0f;

    // Run-up and timeline by bowling type.
    if (d.mi_bowlerType >= 0 && d.mi_bowlerType <= 6) {
        const DeliveryPathRow& row = kDeliveryPaths[d.mi_bowlerType];
        d.mf_runUpX = row.runUpX;
        d.mf_runUpY = row.runUpY;
        d.mi_releaseFrame = d.mi_runUpFrame + row.release;
        d.mi_pitchFrame = d.mi_runUpFrame + row.pitch;
        d.mi_arrivalFrame = d.mi_runUpFrame + row.arrival;
    }

    // The pitching point by length.
    switch (d.mi_length) {
    case kLengthGood:
        d.mf_pitchX = 389.0f + randomTenths(40);
        d.mf_pitchY = 259.0f + randomTenths(70);
        break;
    case kLengthShortOutsideOff:
        d.mf_pitchX = 389.0f + randomTenths(40);
        d.mf_pitchY = 264.0f + randomTenths(90);
        break;
    case kLengthYorker:
        d.mf_pitchX = 389.0f + randomTenths(40);
        d.mf_pitchY = 254.0f + randomTenths(20);
        d.mi_arrivalFrame = d.mi_pitchFrame;
        break;
    case kLengthBouncer:
        d.mf_pitchX = 390.0f + randomTenths(40);
        d.mf_pitchY = 284.0f - randomTenths(100);
        d.mi_pitchFrame = d.mi_releaseFrame + static_cast<int32_t>(0.3f * (d.mi_arrivalFrame - d.mi_releaseFrame));
        break;
    default:
        break;
    }

    // The line of the ball at the striker by movement.
    switch (d.mi_movement) {
    case kMoveStraight:
    case kMoveStraightOne:
    case kMoveWrongun: g_ballLineX = d.mf_releaseX; break;
    case kMoveInSwing:
    case kMoveLegCutter: g_ballLineX = 393.0f; break;
    case kMoveOutSwing:
    case kMoveOffCutter: g_ballLineX = 388.0f; break;
    case kMoveSlower: g_ballLineX = 391.0f; break;
    case kMoveLegBreak: g_ballLineX = 392.0f; break;
    case kMoveOffBreak:
    case kMoveSpeciality: g_ballLineX = 395.0f; break;
    default: break;
    }

    // From the other side of the stumps, the run-up and the line mirrored.
    if (mb_otherSide) {
        d.mf_runUpX = 786.0f - d.mf_runUpX;
        d.mf_followThroughX = 786.0f - d.mf_followThroughX;
        g_ballLineX = 786.0f - g_ballLineX;
    }

    // A wide passes the striker on the leg or the off side and goes on to
    // the keeper.
    if (d.mb_wide) {
        const int32_t n = static_cast<int32_t>(g_ballLineY - g_groundFigures[kFigureKeeper].mf_y);
        int32_t span = static_cast<int32_t>(d.mf_pitchY - g_ballLineY);
        if (span == 0)
            span = 1;
        float k = static_cast<float>(n) / static_cast<float>(span);
        if (k < 0.5f)
            k = 0.5f;
        if (k > 2.0f)
            k = 2.0f;
        switch (d.mi_movement) {
        case kMoveInSwing:
        case kMoveLegCutter:
        case kMoveOffBreak:
        case kMoveWrongun:
        case kMoveSpeciality:
            d.mf_pitchX = 398.0f + static_cast<float>(randomDraw(3));
            g_ballLineX = 403.0f + static_cast<float>(randomDraw(4));
            break;
        default:
            d.mf_pitchX = 385.0f + static_cast<float>(randomDraw(3));
            g_ballLineX = 378.0f + static_cast<float>(randomDraw(4));
            break;
        }
        g_keeperTakeX = static_cast<int32_t>(g_ballLineX + (g_ballLineX - d.mf_pitchX) * k);
        g_keeperTakeSet = 1;
    }

    // The view record and the figures of the ball and the bowler.
    g_matchViewEvents.mf_pitchX = d.mf_pitchX;
    g_matchViewEvents.mf_pitchY = d.mf_pitchY;
    for (int figure : {kFigureBall, kFigureBowler}) {
        g_groundFigures[figure].mf_x = d.mf_runUpX;
        g_groundFigures[figure].mf_y = d.mf_runUpY;
        g_groundFigures[figure].mf_lastX = -1.0f;
        g_groundFigures[figure].mf_lastY = -1.0f;
    }
    if (mb_viewed)
        recordFigureTracks(*this);
}

int32_t CMatch::keeperTakeFrames() const
{
    const int32_t type = mc_delivery.mi_bowlerType;
    if (type < 0 || type > 6)
        return 0;
    return keeperStandsUp(*this) ? kKeeperFramesUp[type] : kKeeperFramesBack[type];
}

void CMatch::setKeeperTake()
{
    CDeliveryState& d = mc_delivery;
    int32_t deviation = 0;
    switch (d.mi_movement) {
    case kMoveStraight:
    case kMoveSlower:
    case kMoveStraightOne:
    case kMoveWrongun: deviation = randomDraw(2) - 1; break;
    case kMoveInSwing: deviation = randomDraw(3) + 1; break;
    case kMoveOutSwing: deviation = -1 - randomDraw(2); break;
    case kMoveOffCutter:
    case kMoveLegBreak: deviation = -1 - randomDraw(3); break;
    case kMoveLegCutter: deviation = randomDraw(2) + 1; break;
    case kMoveOffBreak: deviation = randomDraw(3); break;
    case kMoveSpeciality: deviation = randomDraw(4) - 2; break;
    default: break;
    }
    g_keeperTakeSet = 1;
    g_keeperTakeFrame = d.mi_arrivalFrame + keeperTakeFrames();
    g_keeperTakeX = static_cast<int32_t>(g_ballLineX) + deviation;
    d.mi_endFrame = g_keeperTakeFrame + 115;
}
