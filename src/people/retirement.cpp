/*
 * Decides once a year which players retire. getBaseRetirementChance gives a per-cent chance from a
 * table indexed by age band and bowling type. considerRetirement corrects that chance, draws
 * against it, sets mb_retired, and restores the earlier flag when the player is below his earliest
 * retirement age. processRetirements applies considerRetirement to each player in db_players who
 * is not excluded. A retirement posts news when the player has a club for which
 * isTeamControlledByCoach holds, or has enough matches in certain statistics blocks, unless his
 * club id is in the quiet spring range.
 */
#include "people/retirement.h"

#include "world/cricket.h"
#include "world/news.h"
#include "data/tables.h"
#include "people/player.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"

// Example: age 36 with type 2 is row 1, column 1, giving 8; age 33 at position 5 gives 0; age 38
// with type 0 uses the last column, giving 20.
int32_t getBaseRetirementChance(int32_t age, int32_t bowlingType, int32_t fcPosition)
{
    // Rows: 33..34, 35..36, 37..39, 40 and older; columns: types 1, 2, 3, other.
    static const int32_t kChance[4][4] = {
        {8, 4, 3, 2},
        {17, 8, 5, 3},
        {55, 40, 30, 20},
        {70, 70, 70, 70},
    };
    if (age <= 32)
        return 0;
    int32_t row;
    if (age <= 34)
        row = 0;
    else if (age <= 36)
        row = 1;
    else if (age <= 39)
        row = 2;
    else
        row = 3;
    // A top-order batsman of 33 or 34 carries on.
    if (row == 0 && fcPosition <= 7)
        return 0;
    // Types 0, 4 and anything above 3 share the last column.
    const int32_t column = bowlingType >= 1 && bowlingType <= 3 ? bowlingType - 1 : 3;
    return kChance[row][column];
}

namespace {

bool isNotableRetirement(const CPlayer& p)
{
    // This check comes first, so a club id in the quiet range silences the news even when one of
    // his clubs is coach-controlled.
    if (p.mi_islTeam >= kQuietSpringClubFirst && p.mi_islTeam <= kQuietSpringClubLast)
        return false;
    // A club id of 0 or less means no club in that slot and is skipped.
    for (int32_t club : {p.mi_nhTeam, p.mi_shTeam, p.mi_islTeam})
        if (club > 0 && isTeamControlledByCoach(club, 0))
            return true;
    return p.mc_stats[3].mi_matches >= 60 || p.mc_stats[4].mi_matches >= 160 || p.mc_stats[5].mi_matches >= 160;
}

void postRetirementNews(const CPlayer& p)
{
    CNewsItem item;
    item.mi_kind = 5006;
    item.mi_bodyKind = 5006;
    item.mi_player1 = p.mi_id;
    item.addEntry(NEWS_ENTRY_PLAYER, p.mi_id);
    if (p.mi_nhTeam > 0)
        item.addEntry(NEWS_ENTRY_CLUB, p.mi_nhTeam);
    if (p.mi_shTeam > 0)
        item.addEntry(NEWS_ENTRY_CLUB, p.mi_shTeam);
    CDate date;
    if (g_cricket)
        date = g_cricket->mo_date;
    // The item is dated the drawn number of days after the game date. Without a game state, a
    // default CDate is advanced instead.
    const int32_t ahead = randomDraw(100);
    for (int32_t k = 0; k < ahead; ++k)
        date.advanceDay();
    item.mi_day = date.mi_day;
    item.mi_month = date.mi_month;
    item.mi_year = date.mi_year;
    postNewsToCoaches(item, {});
}

} // namespace

void considerRetirement(CPlayer& p)
{
    const int32_t age = p.getAge();
    int32_t chance = getBaseRetirementChance(age, p.mi_bowlingType, p.mi_fcPosition);
    // The order matters. The two subtractions can drive the chance below zero, which no draw
    // beats. A club in mi_islTeam then zeroes it, and age over 40 forces 100 last. Example: a
    // 41-year-old with an mi_islTeam club still ends at 100.
    if (p.mi_bowlingType > 5)
        chance -= 15;
    if (age >= 31 && static_cast<float>(p.mi_bowlSkill) < p.getMeanBattingSkill())
        chance -= 15;
    if (p.mi_islTeam > 0)
        chance = 0;
    if (age > 40)
        chance = 100;

    // A draw below the chance is needed: at chance 8, draws 0..7 retire him.
    if (!(randomDraw(100) < chance && age > 32))
        return;
    // -999 marks no floor. Example: a floor of 38 at age 36 puts the earlier flag back and posts
    // no news.
    const uint8_t before = p.mb_retired;
    p.mb_retired = 1;
    // His earliest retirement age, when he has one, overrules the draw.
    const CPlayerExtra floor = p.getRetirementAgeFloor();
    if (floor.mi_value != -999 && age < floor.mi_value) {
        p.mb_retired = before;
        return;
    }
    if (isNotableRetirement(p))
        postRetirementNews(p);
}

void processRetirements()
{
    // Without a game state, the pass is logged and skipped; no player is touched.
    if (!g_cricket) {
        logMessage("processRetirements: no game state");
        return;
    }
    if (g_cricket->mb_noRetirements)
        return;
    for (CPlayer& p : db_players)
        if (!p.mb_excluded)
            considerRetirement(p);
}
