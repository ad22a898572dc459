/*
 * Provides lookup helpers. selectFormatTables maps a match type to one of three format groups and
 * points the shared field-setup pointer and the g_curBowlPlans pointers and counts at that group's
 * tables. The role and form icon functions turn a player's batting-minus-bowling rating gap,
 * keeper flag, bowling type and form values into sprite numbers. The rest covers logo lookup, two
 * float geometry helpers, a truncating comparator and a scan of the competitions for a club's
 * sides.
 */
#include "data/helpers.h"

#include <cmath>

#include "data/tables.h"
#include "match/delivery/match_view.h"

// Before any selectFormatTables call, these point at index 3, the tables that group 2
// (twenty-over) selects through group + 1.
std::vector<CBowlPlan>* g_curBowlPlans[3] = {
    &db_bowlPlans[3][0],
    &db_bowlPlans[3][1],
    &db_bowlPlans[3][2],
};
int32_t g_curBowlPlanCounts[3] = {};
// Filled elsewhere; read only by selectFormatTables as group * 3 + class.
int32_t g_bowlPlanCounts[9] = {};

int formatGroupOfMatchType(int matchType)
{
    switch (matchType) {
    case 1:
    case 3:
    case 5:
        return 0;
    case 2:
    case 4:
    case 6:
        return 1;
    default:
        return 2;
    }
}

int selectFormatTables(int matchType)
{
    static std::vector<CFieldSetup>* const kSetups[3] = {
        &db_fieldSetupsMultiDay, &db_fieldSetupsOneDay, &db_fieldSetupsT20};
    int group = formatGroupOfMatchType(matchType);
    g_curFieldSetups = kSetups[group];
    for (int c = 0; c < 3; ++c) {
        // The format tables follow the three all-format tables.
        g_curBowlPlans[c] = &db_bowlPlans[group + 1][c];
        // For example, a one-day type (group 1) with class 2 reads g_bowlPlanCounts[5] and
        // db_bowlPlans[2][2].
        g_curBowlPlanCounts[c] = g_bowlPlanCounts[group * 3 + c];
    }
    return g_curBowlPlanCounts[0];
}

int getTeamLogoSprite(int32_t sideId, int selector)
{
    // {set 1, set 2} for sides 1 to 46.
    static const int kLogos[46][2] = {
        {179, 43}, {180, 265}, {181, 45}, {182, 46}, {183, 47}, {184, 48}, {185, 49}, {186, 50},
        {187, 51}, {188, 52}, {189, 53}, {190, 195}, {11, 10}, {191, 196}, {192, 197}, {193, 198},
        {240, 16}, {194, 199}, {242, 241}, {243, 244}, {246, 245}, {18, 17}, {20, 19}, {22, 21},
        {24, 23}, {26, 25}, {28, 27}, {30, 29}, {32, 31}, {86, 33}, {221, 220}, {223, 222},
        {225, 224}, {227, 226}, {15, 14}, {229, 228}, {247, 230}, {249, 248}, {251, 250},
        {253, 252}, {254, 231}, {256, 255}, {258, 257}, {262, 261}, {260, 259}, {264, 263},
    };
    // Any selector other than 1, including 0, picks the second column.
    int which = selector == 1 ? 0 : 1;
    int32_t id = sideId;
    // 'A' and U19 ids fold onto the full side: 103 and 203 both read kLogos[2], and 215 reads
    // kLogos[14].
    if (id >= 200)
        id -= 200;
    else if (id >= 100)
        id -= 100;
    if (id >= 1 && id <= 46)
        return kLogos[id - 1][which];
    // Side -1 and any id left outside 1..46 after folding each get a fixed pair of sprites.
    if (id == -1)
        return which == 0 ? 269 : 268;
    return which == 0 ? 235 : 234;
}

namespace {

bool isOpeningPosition(int32_t position)
{
    return position == 1 || position == 2;
}

// The role icon after the keeper case, shared by both role operations.
int roleIconByRatings(const CPlayer& p, int32_t d)
{
    int32_t t = p.mi_bowlingType;
    bool opener = isOpeningPosition(p.mi_fcPosition);
    // d is batting minus bowling rating; a gap of 16 either way decides the icon before bowling
    // type is looked at.
    if (d >= 16)
        return opener ? 101 : 35;
    if (d <= -16)
        return opener ? 140 : (t >= 5 ? 233 : 34);
    if (t >= 1 && t <= 6) {
        if (opener)
            return 138;
        // A non-opener with bowling type 1..6 in position 9 or above gets 58, and from position 10
        // on gets 34.
        return p.mi_fcPosition <= 9 ? 58 : 34;
    }
    return 35;
}

// The batting rating at the weight given less the bowling rating.
int32_t ratingDifference(int32_t player, float aggressionWeight)
{
    return CPlayer::getBattingRating(player, aggressionWeight) - CPlayer::getBowlingRating(player);
}

} // namespace

int getPlayerRoleIcon(int32_t player)
{
    if (!isPlayerRecord(player))
        return 35;
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    if (p.mi_keeper == 1)
        return isOpeningPosition(p.mi_fcPosition) ? 139 : 59;
    // The plain batting rating, as the match icon reads it, whatever weight
    // the last selection left: a list's icon depends on the player alone.
    return roleIconByRatings(p, ratingDifference(player, 0.0f));
}

int getMatchPlayerRoleIcon(int32_t player)
{
    // This global is zeroed even when the player check then fails. Unlike getPlayerRoleIcon, there
    // is no keeper branch here.
    g_battingAggressionWeight = 0.0f;
    if (!isPlayerRecord(player))
        return 35;
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    return roleIconByRatings(p, ratingDifference(player, 0.0f));
}

int getBattingFormIcon(int32_t player)
{
    if (!isPlayerRecord(player))
        return 90;
    float f = db_players[static_cast<size_t>(player)].mf_battingForm;
    // Bands are half-open on the upper side: a form of exactly -3.0 is in the neutral band (90),
    // and 16.0 gives 87.
    if (f < -16.0f)
        return 93;
    if (f < -8.0f)
        return 92;
    if (f < -3.0f)
        return 91;
    if (f < 3.0f)
        return 90;
    if (f < 8.0f)
        return 89;
    if (f < 16.0f)
        return 88;
    return 87;
}

int getBowlingFormIcon(int32_t player)
{
    if (!isPlayerRecord(player))
        return 97;
    float f = db_players[static_cast<size_t>(player)].mf_bowlingForm;
    if (f < -16.0f)
        return 100;
    if (f < -8.0f)
        return 99;
    if (f < -3.0f)
        return 98;
    if (f < 3.0f)
        return 97;
    if (f < 8.0f)
        return 96;
    // The top bowling band starts at 15, not 16 as for batting: a bowling form of 15.5 gives 94.
    if (f < 15.0f)
        return 95;
    return 94;
}

int getPlayerFormIconByRole(int32_t player)
{
    if (!isPlayerRecord(player))
        return getBattingFormIcon(player);
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    if (p.mi_keeper == 1)
        return getBattingFormIcon(player);
    // Uses whatever weight is currently set, so the result can change after getMatchPlayerRoleIcon
    // zeroes it.
    int32_t d = ratingDifference(player, g_battingAggressionWeight);
    if (d >= 16)
        return getBattingFormIcon(player);
    if (d <= -16)
        return getBowlingFormIcon(player);
    if (p.mi_bowlingType >= 1 && p.mi_bowlingType <= 6)
        return getBowlingFormIcon(player);
    return getBattingFormIcon(player);
}

float squaredDistance(float x1, float y1, float x2, float y2)
{
    // Each square is truncated to a whole number before the sum.
    double dy = static_cast<double>(y1) - static_cast<double>(y2);
    double dx = static_cast<double>(x1) - static_cast<double>(x2);
    // Points (0.5, 0) and (0, 0) give 0, because 0.25 truncates to 0.
    return static_cast<float>(std::fabs(std::trunc(dy * dy)) + std::fabs(std::trunc(dx * dx)));
}

void normalizeAngle(float& angle)
{
    if (!std::isfinite(angle))
        return;
    // A huge angle is first brought near the range in one step; stepping by
    // 360 would never change it.
    if (std::fabs(angle) > 1.0e6f)
        angle = std::fmod(angle, 360.0f);
    while (angle > 180.0f)
        angle -= 360.0f;
    while (angle < -180.0f)
        angle += 360.0f;
}

int compareFloats(const float& a, const float& b)
{
    // With a = 1.9 and b = 1.0 the difference 0.9 truncates to 0, so they compare equal; a NaN
    // difference also gives 0.
    double d = std::trunc(static_cast<double>(a) - static_cast<double>(b));
    if (std::isnan(d))
        return 0;
    // Differences outside int range clamp to INT_MAX or INT_MIN instead of overflowing the cast.
    if (d > 2147483647.0)
        return 2147483647;
    if (d < -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(d);
}

bool isTeamInAnyCompetition(int32_t clubId, bool secondXi)
{
    for (const CCompetition& competition : db_competitions) {
        // Competition ids 500 and above never count, whatever their kind.
        if (competition.mi_id >= 500)
            continue;
        if ((competition.mi_kind == 2) != secondXi)
            continue;
        for (int32_t slot : competition.mai_teams) {
            // Slots of 0 or below are empty. The empty-table guard keeps getTeamIndex's result
            // from indexing db_teams when it holds no team.
            if (slot <= 0 || db_teams.empty())
                continue;
            const CTeam& team = db_teams[static_cast<size_t>(getTeamIndex(slot))];
            int32_t id = team.mi_id;
            // A 2nd XI or U19 team counts as its parent club, so clubId should be a senior club's
            // id.
            if (team.mi_kind == TEAM_KIND_SECOND_XI || team.mi_kind == TEAM_KIND_U19)
                id = team.mi_parent;
            if (id == clubId)
                return true;
        }
    }
    return false;
}

void initMatchViewEvents()
{
    g_matchViewEvents = CMatchViewRecord();
}

void destroyStringMember(std::string& text)
{
    // Swapping with a temporary releases the buffer's memory, which clear() alone would keep.
    std::string().swap(text);
}

void noOperation(int32_t value)
{
    (void)value;
}
