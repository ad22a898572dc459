// The field for a delivery: the batsmen, the umpires and the wicket-keeper at
// their places in the ground view, the nine positions of the current field
// setup laid out (mirrored for a left-handed striker), and at the start of
// each over the choice of which fielder stands where.

#include "data/places.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "people/player.h"

namespace {

// Groups of fielding positions by their class value.
enum PositionGroup { kGroupA, kGroupB, kGroupC };

PositionGroup positionGroup(int32_t position)
{
    if (position < 0 || static_cast<size_t>(position) >= db_fieldingPositions.size())
        return kGroupB;
    const int32_t c = db_fieldingPositions[static_cast<size_t>(position)].mi_value;
    if (c < 0)
        return kGroupC;
    if (c < 4)
        return kGroupA;
    return kGroupB;
}

// A fielder's claim on a position: a base by his preferred position and the
// position's group, plus the one fielding skill that matters there.
struct FieldingPreferenceRow {
    int32_t base[3]; // groups A, B, C
    int attribute;   // 0 throwing, 1 catching near, 2 catching far
};

constexpr FieldingPreferenceRow kNoPreference = {{500, 100, 100}, 0};
constexpr FieldingPreferenceRow kSlipsOrBoundary = {{250, 500, 25}, 1};
constexpr FieldingPreferenceRow kMidOrCovers = {{250, 25, 500}, 2};

// Score of the pick of a player for a position held by one of the current
// bowlers who is resting from this ball.
constexpr int32_t kRestingBowlerScore = 750;
constexpr int32_t kUsedPlayerScore = -500;
constexpr int32_t kRestingBowlerPosition = 4;

int32_t fieldingScore(int32_t rawPlayer, PositionGroup group)
{
    const bool valid = rawPlayer >= 0 && rawPlayer < g_playerCount;
    const CPlayer& player = getPlayer(checkPlayerNumber(rawPlayer));
    const FieldingPreferenceRow* row = &kNoPreference;
    // 0 prefers nothing, 1 slips, 3 boundary; 2 (mid/covers) and any other
    // value count alike.
    if (valid && player.mi_fieldingPreference != 0) {
        const int32_t preference = player.mi_fieldingPreference;
        row = (preference == 1 || preference == 3) ? &kSlipsOrBoundary : &kMidOrCovers;
    }
    int32_t attribute = player.mi_throwing;
    if (row->attribute == 1)
        attribute = player.mi_catchingNear;
    else if (row->attribute == 2)
        attribute = player.mi_catchingFar;
    return row->base[group] + attribute;
}

void placeFigure(int figure, float x, float y)
{
    g_groundFigures[figure].mf_x = x;
    g_groundFigures[figure].mf_y = y;
}

} // namespace

void CMatch::placeFieldersForDelivery()
{
    const CDeliveryState& d = mc_delivery;
    g_viewBallRuns = 0;

    const bool leftHanded = getPlayer(checkPlayerNumber(d.mi_strikerPlayer)).mi_battingHand == 1;
    const CFieldSetup* setup = nullptr;
    if (g_curFieldSetups && mi_fieldSetup >= 0 && static_cast<size_t>(mi_fieldSetup) < g_curFieldSetups->size())
        setup = &(*g_curFieldSetups)[static_cast<size_t>(mi_fieldSetup)];

    // The figures that do not field.
    placeFigure(kFigureStriker, leftHanded ? 391.0f : 394.0f, 251.0f);
    placeFigure(kFigureNonStriker, mb_otherSide ? 393.0f : 400.0f, 309.0f);
    placeFigure(kFigureBowlerUmpire, 395.0f, 330.0f);
    placeFigure(kFigureSquareLegUmpire, leftHanded ? 270.0f : 520.0f, 265.0f);
    placeFigure(kFigureBall, -1.0f, -1.0f);
    placeFigure(kFigureBowler, -1.0f, -1.0f);

    // The nine positions of the field setup.
    for (int k = 0; k < 9; ++k) {
        CGroundFigure& figure = g_groundFigures[kFigureFirstFielder + k];
        CFieldPlacement& placement = g_fieldPlacements[2 + k];
        const int32_t position = setup ? setup->mi_positions[k] : 0;
        const float x = static_cast<float>(fieldSetupPositionX(leftHanded, mi_fieldSetup, k));
        const float y = static_cast<float>(fieldSetupPositionY(mi_fieldSetup, k));
        figure.mi_place = position;
        figure.mf_x = x;
        figure.mf_y = y;
        placement.mi_position = position;
        placement.mf_x = x;
        placement.mf_y = y;
    }

    // The bowler at the stumps and the keeper behind them.
    g_groundFigures[kFigureBowler].mi_place = -1;
    g_fieldPlacements[0].mi_position = -1;
    g_fieldPlacements[0].mf_x = -1.0f;
    g_fieldPlacements[0].mf_y = -1.0f;
    const float keeperY = (setup && setup->mb_keeperUp) ? 245.0f : 208.0f;
    g_groundFigures[kFigureKeeper].mi_place = -2;
    placeFigure(kFigureKeeper, 392.0f, keeperY);
    g_fieldPlacements[1].mi_position = -2;
    g_fieldPlacements[1].mf_x = 392.0f;
    g_fieldPlacements[1].mf_y = keeperY;

    // The players of the bowler and the keeper.
    const int32_t inningsIndex = (mi_curInnings >= 0 && mi_curInnings <= 3) ? mi_curInnings : 0;
    const CInnings& innings = mc_innings[inningsIndex];
    const CMatchSide& side = mi_battingTeam == mi_team1 ? mc_side2 : mc_side1;
    bool used[11] = {};
    int32_t keeperSlot = side.getInningsSlotB(mi_curInnings);
    if (keeperSlot < 0 || keeperSlot > 10)
        keeperSlot = 0;
    const int32_t keeper = checkPlayerNumber(side.mc_players[keeperSlot].mi_player);
    used[keeperSlot] = true;
    g_groundFigures[kFigureKeeper].mi_player = keeper;
    g_fieldPlacements[1].mi_player = keeper;
    const bool bowlerValid = mi_bowler >= 0 && mi_bowler <= 10;
    const int32_t bowler = bowlerValid ? checkPlayerNumber(side.mc_players[mi_bowler].mi_player) : 0;
    if (bowlerValid)
        used[mi_bowler] = true;
    g_groundFigures[kFigureBowler].mi_player = bowler;
    g_fieldPlacements[0].mi_player = bowler;

    // The fielders stay at their slots through an over; at its start they
    // are chosen afresh.
    mb_reassignFielders = innings.mi_legalBalls % 6 == 0 ? 1 : 0;
    if (!mb_reassignFielders) {
        for (int k = 0; k < 9; ++k) {
            const int32_t player = mi_cachedFielders[k];
            if (player < 0 || player > 10000 || player >= g_playerCount)
                continue;
            g_groundFigures[kFigureFirstFielder + k].mi_player = player;
            g_fieldPlacements[2 + k].mi_player = player;
        }
        return;
    }
    // A player's claim depends only on him and the position's group: each
    // is worked out once, when first asked for.
    int32_t claims[11][3];
    bool claimed[11][3] = {};
    for (int k = 0; k < 9; ++k) {
        const int32_t position = g_fieldPlacements[2 + k].mi_position;
        const PositionGroup group = positionGroup(position);
        int best = 0;
        int32_t bestScore = 0;
        for (int j = 0; j < 11; ++j) {
            int32_t score = kUsedPlayerScore;
            if (!used[j]) {
                if (position == kRestingBowlerPosition && (j == mi_endBowler1 || j == mi_endBowler2) &&
                    j != mi_bowler)
                    score = kRestingBowlerScore;
                else {
                    if (!claimed[j][group]) {
                        claims[j][group] = fieldingScore(side.mc_players[j].mi_player, group);
                        claimed[j][group] = true;
                    }
                    score = claims[j][group];
                }
            }
            if (j == 0 || score > bestScore) {
                best = j;
                bestScore = score;
            }
        }
        used[best] = true;
        const int32_t player = checkPlayerNumber(side.mc_players[best].mi_player);
        g_groundFigures[kFigureFirstFielder + k].mi_player = player;
        g_fieldPlacements[2 + k].mi_player = player;
        mi_cachedFielders[k] = player;
    }
}
