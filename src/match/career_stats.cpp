// The players' side of a finished match: match points and the man of the
// match, morale, batting and bowling form, and the statistics blocks.

#include <algorithm>

#include "world/cricket.h"
#include "match/match_types.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/morale.h"
#include "people/player.h"

namespace {

// The upper bound that scaleMorale keeps morale under.
constexpr float kMaxMorale = 99.9f;

// The statistics blocks a match type counts in: career blocks first (none
// in a custom series), then season blocks.
struct BlockList {
    int32_t mi_blocks[4] = {};
    int32_t mi_count = 0;
};

// Example: a Test outside a custom series gives the blocks 3, 0, 9, 6 (count 4), a first-class
// match gives 0, 6, and a Test in a custom series gives 9, 6. An unknown type returns an empty
// list, which makes updateCareerStats skip addInningsStatistics.
BlockList blocksOfMatchType(int32_t type)
{
    // Career block of the type and of the wider format it belongs to; the
    // season block of each is the career block + 6.
    int32_t own = -1;
    int32_t wider = -1;
    switch (type) {
    case kMatchTest: own = 3; wider = 0; break;
    case kMatchFirstClass: own = 0; break;
    case kMatchOdi: own = 4; wider = 1; break;
    case kMatchOneDay: own = 1; break;
    case kMatchT20i: own = 5; wider = 2; break;
    case kMatchTwenty: own = 2; break;
    default: break;
    }
    BlockList list;
    if (own < 0)
        return list;
    // With no g_cricket the career blocks are still counted.
    const bool careerToo = g_cricket == nullptr || g_cricket->mi_gameMode != kGameModeCustomSeries;
    if (careerToo) {
        list.mi_blocks[list.mi_count++] = own;
        if (wider >= 0)
            list.mi_blocks[list.mi_count++] = wider;
    }
    list.mi_blocks[list.mi_count++] = own + 6;
    if (wider >= 0)
        list.mi_blocks[list.mi_count++] = wider + 6;
    return list;
}

// Morale times a factor, kept within 0 .. 99.9 (a drawn result's nudge).
void scaleMorale(CPlayer& player, float factor)
{
    player.mf_morale = std::clamp(player.mf_morale * factor, 0.0f, kMaxMorale);
}

// One match moves a form by at most 8 either way; the form itself stays within -20 .. 20
// (limitForm).
float limitChange(float change)
{
    return std::clamp(change, -8.0f, 8.0f);
}

float limitForm(float form)
{
    return std::clamp(form, -20.0f, 20.0f);
}

// The change comes from runs bands, with mi_backFoot as the skill. For example, 130 runs gives 30
// / 13 + 7 = 9.3, which is limited to 8, and 50 runs gives 13 / 23 + 2 = 2.57. At 21..37 runs no
// change is added: the form is moved toward 0 by a fixed step instead.
void updateBattingForm(CPlayer& player, const CBattingRecord& line)
{
    const int32_t runs = line.getRuns();
    const int32_t balls = line.getBallsFaced();
    float& form = player.mf_battingForm;
    // This early return skips limitForm. The fixed 0.3 step can cross zero, so a form of 0.1
    // becomes -0.2.
    if (balls == 0) {
        // Not in at all: the form drifts back toward nothing.
        if (form < 0.0f)
            form += 0.3f;
        else if (form > 0.0f)
            form -= 0.3f;
        return;
    }
    const int32_t skill = player.mi_backFoot;
    float change = 0.0f;
    if (runs >= 100) {
        change = static_cast<float>(runs - 100) / 13.0f + 7.0f;
    } else if (runs >= 38) {
        change = static_cast<float>(runs - 37) / 23.0f + 2.0f;
    } else if (runs >= 21) {
        // With skill 64 or more a positive form falls by 1.2, so 0.5 becomes -0.7 before the final
        // limit.
        if (skill >= 64) {
            if (form < 0.0f)
                form += 1.0f;
            else if (form > 0.0f)
                form -= 1.2f;
        } else {
            if (form < 0.0f)
                form += 1.5f;
            else if (form > 0.0f)
                form -= 0.3f;
        }
    } else if (runs >= 5) {
        // A higher skill means a larger fall for a low score: 4 runs costs 2.5 at skill 40 and 5.0
        // at skill 85.
        change = skill < 50 ? -0.5f : skill < 60 ? -1.0f : skill < 70 ? -1.7f : skill < 80 ? -2.3f : -2.8f;
    } else {
        change = skill < 50 ? -2.5f : skill < 60 ? -3.0f : skill < 70 ? -3.5f : skill < 80 ? -4.0f : -5.0f;
    }
    form = limitForm(form + limitChange(change));
}

// Example: 7 wickets gives 8.5, which is limited to 8, and 4 wickets gives 4.0. With no wicket, 80
// runs conceded costs 3.75. With no wicket, at most 35 runs and more than 12 balls, the cost is
// 1.2.
void updateBowlingForm(CPlayer& player, const CBowlingRecord& line)
{
    const int32_t wickets = line.mi_wickets;
    float change;
    if (wickets >= 6)
        change = static_cast<float>(wickets) + 1.5f;
    else if (wickets >= 3)
        change = static_cast<float>(wickets) * 0.5f + 2.0f;
    else if (wickets == 2)
        change = 2.0f;
    else if (wickets == 1)
        change = 0.5f;
    else if (line.mi_runs > 75)
        change = -3.75f;
    else if (line.mi_runs > 35)
        change = -2.5f;
    else if (line.mi_balls > 12)
        change = -1.2f;
    else
        change = 0.0f;
    player.mf_bowlingForm = limitForm(player.mf_bowlingForm + limitChange(change));
}

// Enters the side in a block's list of sides played for: the first free
// place or the side's own, else the last place is overwritten.
void enterSide(CHistoryRecord& block, int32_t side)
{
    // Only the first two places are searched for a free place or the side. The third is
    // overwritten even when it already holds this side.
    for (int place = 0; place < 2; ++place) {
        if (block.mi_teams[place] == -1 || block.mi_teams[place] == side) {
            block.mi_teams[place] = side;
            return;
        }
    }
    block.mi_teams[2] = side;
}

// Each player on the sheet gains one match in every listed block. International types always
// update the last-match date; club types update it only for players eligible for the club's
// country.
void countMatch(const CMatch& match, const CMatchSide& sheet, int32_t side, const BlockList& blocks)
{
    const int32_t type = filedMatchType(match);
    for (const CMatchPlayer& entry : sheet.mc_players) {
        CPlayer& player = db_players[static_cast<size_t>(checkPlayerNumber(entry.mi_player))];
        for (int i = 0; i < blocks.mi_count; ++i) {
            CHistoryRecord& block = player.mc_stats[blocks.mi_blocks[i]];
            block.mi_matches += 1;
            enterSide(block, side);
        }
        bool dated = false;
        if (type == kMatchTest || type == kMatchOdi || type == kMatchT20i) {
            dated = true;
        } else if (type == kMatchFirstClass || type == kMatchOneDay || type == kMatchTwenty) {
            // A club match dates only the players who may play for the club's
            // country.
            dated = teamExists(side) && player.isEligibleFor(db_teams[static_cast<size_t>(getTeamIndex(side))].mi_country);
        }
        // The date is left unchanged when there is no g_cricket.
        if (dated && g_cricket != nullptr)
            player.mc_lastMatchDate = g_cricket->mo_date;
    }
}

// The wickets and runs of a player's bowling line in an innings; 0 and 0
// when he has no line there.
void firstInningsFigures(const CInnings& innings, int32_t player, int32_t& wickets, int32_t& runs)
{
    // The first bowling line of that player wins. A player with no line keeps 0 for 0.
    wickets = 0;
    runs = 0;
    for (const CBowlingRecord& line : innings.mc_bowling) {
        if (line.mi_player == player) {
            wickets = line.mi_wickets;
            runs = line.mi_runs;
            return;
        }
    }
}

// Batting line m and bowling line m are separate players. Catches and stumpings are credited by
// matching each dismissal's mi_fielder with the player of the bowling line, so they reach only
// players who hold a bowling line in this innings.
void addInningsStatistics(const CMatch& match, int32_t slot, const BlockList& blocks)
{
    const CInnings& innings = match.mc_innings[slot];
    // Only slots 2 and 3 of a Test or first-class match count as second innings. They are paired
    // with the innings two slots earlier.
    const bool secondInnings = slot >= 2 && (match.mi_type == kMatchTest || match.mi_type == kMatchFirstClass);
    for (int m = 0; m < 11; ++m) {
        const CBattingRecord& bat = innings.mc_batting[m];
        CPlayer& batsman = db_players[static_cast<size_t>(checkPlayerIndex(bat.mi_player))];
        for (int i = 0; i < blocks.mi_count; ++i)
            batsman.mc_stats[blocks.mi_blocks[i]].addInnings(bat.mi_dismissal, bat.getRuns(), bat.getBallsFaced(),
                                                             bat.mi_strokes[3], bat.mi_strokes[5]);

        const CBowlingRecord& bowl = innings.mc_bowling[m];
        int32_t catches = 0;
        int32_t stumpings = 0;
        for (const CBattingRecord& line : innings.mc_batting) {
            if (line.mi_fielder != bowl.mi_player)
                continue;
            if (line.mi_dismissal == kHowOutCaught)
                ++catches;
            else if (line.mi_dismissal == kHowOutStumped)
                ++stumpings;
        }
        int32_t firstWickets = 0;
        int32_t firstRuns = 0;
        if (secondInnings)
            firstInningsFigures(match.mc_innings[slot - 2], bowl.mi_player, firstWickets, firstRuns);
        CPlayer& bowler = db_players[static_cast<size_t>(checkPlayerIndex(bowl.mi_player))];
        for (int i = 0; i < blocks.mi_count; ++i) {
            CHistoryRecord& block = bowler.mc_stats[blocks.mi_blocks[i]];
            if (bowl.mi_balls > 0) {
                block.addBowling(bowl.mi_balls, bowl.mi_wickets, bowl.mi_maidens, bowl.mi_runs, catches, stumpings,
                                 firstWickets, firstRuns, secondInnings);
            } else {
                // Did not bowl: figures of none for none still count as his
                // best innings when he has nothing better.
                if ((block.mi_bestWickets == 0 && block.mi_bestRuns > 0) || block.mi_bestWickets < 0) {
                    block.mi_bestWickets = 0;
                    block.mi_bestRuns = 0;
                }
                block.mi_catches += catches;
                block.mi_stumpings += stumpings;
            }
        }
    }
}

} // namespace

// Example: 60 runs of an innings of 200 is a 30% share, so the factor is 1.8 and the points are
// 108. Not out raises this to 135, and a win adds 75, giving 210. A total of 0 is treated as 1 to
// avoid dividing by zero.
int32_t battingMatchPoints(int32_t runs, int32_t inningsTotal, bool notOut, bool won)
{
    const float total = static_cast<float>(inningsTotal == 0 ? 1 : inningsTotal);
    const float share = static_cast<float>(runs) * 100.0f / total;
    float factor;
    if (share < 5.0f)
        factor = 0.5f;
    else if (share < 9.0f)
        factor = 0.7f;
    else if (share < 12.0f)
        factor = 0.9f;
    else if (share < 20.0f)
        factor = 1.1f;
    else if (share < 30.0f)
        factor = 1.4f;
    else if (share < 45.0f)
        factor = 1.8f;
    else if (share < 55.0f)
        factor = 2.1f;
    else
        factor = 2.5f;
    float points = static_cast<float>(runs) * factor;
    if (notOut)
        points *= 1.25f;
    if (won)
        points += 75.0f;
    return static_cast<int32_t>(points);
}

// Example: 3 wickets for 45 runs gives 150 - 15 = 135, and 210 with a win. With no wickets the
// runs are not subtracted: the points are 0, or 75 for a win.
int32_t bowlingMatchPoints(int32_t wickets, int32_t runs, bool won)
{
    float points = 50.0f * static_cast<float>(wickets);
    if (wickets > 0)
        points -= static_cast<float>(runs) / static_cast<float>(wickets);
    if (points < 0.0f)
        points = 0.0f;
    if (won)
        points += 75.0f;
    return static_cast<int32_t>(points);
}

void computeMatchPoints(const CMatch& match, CMatchPoints& points)
{
    // Reset first, so an innings that has not started leaves 0 points in all its lines.
    points = CMatchPoints();
    for (int slot = 0; slot < 4; ++slot) {
        const CInnings& innings = match.mc_innings[slot];
        if (!innings.mb_started)
            continue;
        const int32_t total = innings.getTotal();
        for (int k = 0; k < 11; ++k) {
            const CBattingRecord& bat = innings.mc_batting[k];
            // The batting bonus goes to the winning batting side and the bowling bonus to the
            // winning fielding side.
            points.mi_batting[slot][k] = battingMatchPoints(bat.getRuns(), total, bat.mi_dismissal == kHowOutNotOut,
                                                            innings.mi_battingTeam == match.mi_winner);
            const CBowlingRecord& bowl = innings.mc_bowling[k];
            points.mi_bowling[slot][k] =
                bowlingMatchPoints(bowl.mi_wickets, bowl.mi_runs, innings.mi_fieldingTeam == match.mi_winner);
        }
    }
}

// The steps run in order: match points, morale by result, form, matches counted and dated, innings
// statistics, then the man of the match. The points are taken before the later steps, which read
// them only for the man of the match.
void updateCareerStats(CMatch& match)
{
    // Match points of every line.
    CMatchPoints points;
    computeMatchPoints(match, points);

    // Morale by the result.
    for (int k = 0; k < 11; ++k) {
        // Slot k of each sheet is handled together.
        CPlayer& second = db_players[static_cast<size_t>(checkPlayerNumber(match.mc_side2.mc_players[k].mi_player))];
        CPlayer& first = db_players[static_cast<size_t>(checkPlayerNumber(match.mc_side1.mc_players[k].mi_player))];
        if (match.mi_winner == match.mi_team2) {
            second.adjustMorale(8, kMoraleAdd, 1.15f);
            first.adjustMorale(12, kMoraleAdd, 0.89f);
        } else if (match.mi_winner == match.mi_team1) {
            first.adjustMorale(8, kMoraleAdd, 1.15f);
            second.adjustMorale(12, kMoraleAdd, 0.89f);
        } else {
            // A result with no winner pulls morale above 65 down by 3% and lifts morale below 45
            // by 3%.
            for (CPlayer* player : {&first, &second}) {
                if (player->mf_morale > 65.0f)
                    scaleMorale(*player, 0.97f);
                else if (player->mf_morale < 45.0f)
                    scaleMorale(*player, 1.03f);
            }
        }
    }

    // Batting and bowling form.
    const int32_t slots = isMultiDayType(match.mi_type) ? 4 : 2;
    // Multi-day types update form over four innings and the others over two.
    for (int slot = 0; slot < slots; ++slot) {
        const CInnings& innings = match.mc_innings[slot];
        if (!innings.mb_started)
            continue;
        for (int k = 0; k < 11; ++k) {
            const CBattingRecord& bat = innings.mc_batting[k];
            updateBattingForm(db_players[static_cast<size_t>(checkPlayerIndex(bat.mi_player))], bat);
            const CBowlingRecord& bowl = innings.mc_bowling[k];
            // The bowling player is range-checked before indexing, and a line with no balls bowled
            // leaves the bowling form as it is.
            if (bowl.mi_player >= 0 && bowl.mi_player < g_playerCount &&
                static_cast<size_t>(bowl.mi_player) < db_players.size() && bowl.mi_balls > 0)
                updateBowlingForm(db_players[static_cast<size_t>(bowl.mi_player)], bowl);
        }
    }

    // The match counted, the sides played for and the last match's date.
    const BlockList blocks = blocksOfMatchType(filedMatchType(match));
    countMatch(match, match.mc_side1, match.mi_team1, blocks);
    countMatch(match, match.mc_side2, match.mi_team2, blocks);

    // Every innings into the blocks (first-class and Test second innings
    // combine with the first into the match figures).
    const int32_t statSlots = (match.mi_type == kMatchTest || match.mi_type == kMatchFirstClass) ? 4 : 2;
    // Also skipped when the match type maps to no block.
    if (blocks.mi_count > 0) {
        for (int slot = 0; slot < statSlots; ++slot) {
            if (match.mc_innings[slot].mb_started)
                addInningsStatistics(match, slot, blocks);
        }
    }

    // The man of the match: the first line with the most points.
    int32_t best = -1;
    int32_t man = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const CInnings& innings = match.mc_innings[slot];
        if (!innings.mb_started)
            continue;
        for (int m = 0; m < 11; ++m) {
            if (points.mi_batting[slot][m] > best) {
                best = points.mi_batting[slot][m];
                man = checkPlayerIndex(innings.mc_batting[m].mi_player);
            }
            if (points.mi_bowling[slot][m] > best) {
                best = points.mi_bowling[slot][m];
                // The bowling line's player is taken as it stands, while batting lines go through
                // checkPlayerIndex.
                man = innings.mc_bowling[m].mi_player;
            }
        }
    }
    match.mi_manOfTheMatch = man;
    match.mb_manOfTheMatchSet = 1;
}
