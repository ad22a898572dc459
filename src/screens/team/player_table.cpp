// The player table of the club and country screens: its column captions
// for a data view, its rows over the list's scroll position with the
// players' state, and the next-fixture box at the lower right.
#include "screens/team/player_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/navigation_globals.h"
#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/conditions.h"
#include "competitions/custom_series.h"
#include "competitions/fixture.h"
#include "competitions/match_row_texts.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "people/country.h"
#include "people/family_squads.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "screens/fitted_names.h"

namespace {

// Palette indices passed as the colour argument of the draw list's text and rectangle calls; the
// names are used as they stand, and only these ten indices are used in the table and panel code
// below.
constexpr int kWhite = 2;
constexpr int kYellow4 = 4;
constexpr int kLightGrey = 6;
constexpr int kYellow = 7;
constexpr int kGrey = 9;
constexpr int kPale = 10;
constexpr int kDarkGreen = 13;
constexpr int kRed = 14;
constexpr int kNavy = 16;
constexpr int kDarkRed = 22;

// Returns null only when there are no countries. Any index outside the table falls back to the
// first country: a negative index such as -1 becomes a huge size_t, fails the bound and picks
// entry 0.
const CCountry* shownCountry(int32_t index)
{
    if (db_countries.empty())
        return nullptr;
    return &db_countries[static_cast<size_t>(index) < db_countries.size() ? static_cast<size_t>(index) : 0];
}

// The squads of the shown side's family: named in another side's squad
// sets the colour navy, confirmed there red (the last squad that names him
// decides). True when any squad holds him.
bool markFamilySquads(int32_t player, int& colour, const CPlayerTableView& table)
{
    const CFamilySquadRecord record = findFamilySquadRecord(table.countryIndex, table.family, player);
    // A negative side means no squad of the family names the player, and the caller's colour is
    // left as it was.
    if (record.mi_side < 0)
        return false;
    colour = record.mb_confirmed ? kRed : kNavy;
    return true;
}

// Null for a negative id, for an id the ground lookup cannot place, or for an index past
// db_grounds. Callers then skip the pitch, weather and ground-name lines rather than reading a
// ground.
const CGround* groundOf(int32_t id)
{
    const int32_t index = getGroundIndex(id);
    if (id < 0 || index < 0 || static_cast<size_t>(index) >= db_grounds.size())
        return nullptr;
    return &db_grounds[static_cast<size_t>(index)];
}

// The pitch and weather pictures of the next-fixture panel stand side by
// side in three columns across the panel, each 48-pixel picture under its
// label, clear of the ground's name above and the buttons below.
constexpr int kConditionLabelY = 594;
constexpr int kConditionPictureY = 610;
// The centres are 84 pixels apart. Each picture is placed 24 pixels left of its centre, so a
// 48-pixel picture sits centred under its label.
constexpr int kConditionColumns[3] = {800, 884, 968}; // centres: bounce, turn, weather

// Column must be 0, 1 or 2, since it indexes the three-entry centre table; the label is drawn at y
// 594 and the picture 16 pixels below it.
void conditionColumn(CDrawList& list, int column, int sprite, const char* label)
{
    const int centre = kConditionColumns[column];
    list.addText(centre, kConditionLabelY, ALIGN_CENTRE, kWhite, 6, "%s", label);
    list.addSprite(spriteAt(sprite), centre - 24, kConditionPictureY);
}

// Callers pass the labels, so the same two pictures read "Pitch Condition"/"Spin Info" for a
// fixture played today and "Bounce"/"Spin" otherwise.
void pitchIcons(CDrawList& list, const CGround& ground, const char* first, const char* second)
{
    conditionColumn(list, 0, pitchBounceIcon(ground.mf_bounce), first);
    conditionColumn(list, 1, pitchTurnIcon(ground.mf_turn), second);
}

void weatherBox(CDrawList& list, const CGround& ground)
{
    // Today's chance of rain in the ground's region, an even chance when the
    // region is unknown.
    float today = 50.0f;
    // The region is used only when the looked-up region's id equals the ground's region id and it
    // has daily figures. A lookup that lands on another region, or an empty daily list, keeps the
    // 50 per cent default; entry 0 of the daily list is today's figure.
    if (!db_weatherRegions.empty()) {
        const CWeatherRegion& region = getWeatherRegion(getWeatherRegionIndex(ground.mi_weatherRegion));
        if (region.mi_id == ground.mi_weatherRegion && !region.mvf_daily.empty())
            today = region.mvf_daily[0];
    }
    conditionColumn(list, 2, weatherIcon(ground, today, false), "Weather");
}

// A status of 6 on either the first or the second contract counts; rows for such players show "?"
// instead of skill numbers in the batting and bowling skill views.
bool youthTrial(const CPlayer& p)
{
    return p.mc_nhContract.mi_status == 6 || p.mc_shContract.mi_status == 6;
}

// NaN, or any value within 0.01 of kNoFigure, counts as undefined. kNoFigure is what
// refreshPlayerStatistics stores when there are no wickets or no balls, and the tolerance also
// catches the economy rate after its cast from double to float.
bool undefinedFigure(float value)
{
    return std::isnan(value) || value >= kNoFigure - 0.01f;
}

// Draws nothing when block is negative; otherwise block indexes the player's mc_stats. The layout
// follows the header's branches: views 5095 and 5096 get the combined
// matches/runs/average/wickets/average row, odd views the batting row, and even views the bowling
// row.
void statisticsCells(CDrawList& list, const CPlayer& p, int32_t view, int32_t block, int y, int colour)
{
    if (block < 0)
        return;
    const CHistoryRecord& s = p.mc_stats[block];
    // One frame spans the whole statistics area, x 401 to 718, beside the name cell.
    list.addRect(1, 401, y - 2, 718, y + 21, 0, 0);
    if (view == 5095 || view == 5096) {
        list.addText(450, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_matches);
        list.addText(520, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_runs);
        // Both -1 and NaN show as "-"; any other value, even a negative one, is printed in yellow
        // with two decimals.
        if (s.mf_battingAverage == -1.0f || std::isnan(s.mf_battingAverage))
            list.addText(580, y, ALIGN_RIGHT, colour, 1, "-");
        else
            list.addText(580, y, ALIGN_RIGHT, kYellow, 1, "%1.2f", s.mf_battingAverage);
        list.addText(640, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_wickets);
        if (undefinedFigure(s.mf_bowlingAverage))
            list.addText(700, y, ALIGN_RIGHT, colour, 1, "-");
        else
            list.addText(700, y, ALIGN_RIGHT, kYellow, 1, "%1.2f", s.mf_bowlingAverage);
        return;
    }
    if (view % 2 == 1) {
        list.addText(435, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_matches);
        list.addText(485, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_runs);
        // The negated comparison catches both negative averages and NaN, because any comparison
        // with NaN is false.
        if (!(s.mf_battingAverage >= 0.0f))
            list.addText(540, y, ALIGN_RIGHT, colour, 1, "-");
        else
            list.addText(540, y, ALIGN_RIGHT, kYellow, 1, "%1.2f", s.mf_battingAverage);
        // With no balls faced the rate is -1 and prints "-". Otherwise it is runs per ball: 45
        // runs off 60 balls prints "0.75".
        const float strikeRate = s.mi_ballsFaced > 0 ? static_cast<float>(s.mi_runs) / s.mi_ballsFaced : -1.0f;
        if (strikeRate < 0.0f)
            list.addText(595, y, ALIGN_RIGHT, colour, 1, "-");
        else
            list.addText(595, y, ALIGN_RIGHT, kWhite, 1, "%1.2f", strikeRate);
        // A not-out best score gets an asterisk, so 102 not out prints "102*".
        list.addText(650, y, ALIGN_RIGHT, colour, 1, s.mb_highScoreNotOut ? "%d*" : "%d", s.mi_highScore);
        // Either count that is zero or less prints as a dash: 3 hundreds and no fifties give "3 /
        // -", and none of either gives "- / -".
        if (s.mi_hundreds > 0 && s.mi_fifties > 0)
            list.addText(712, y, ALIGN_RIGHT, colour, 1, "%d / %d", s.mi_hundreds, s.mi_fifties);
        else if (s.mi_hundreds <= 0 && s.mi_fifties > 0)
            list.addText(712, y, ALIGN_RIGHT, colour, 1, "- / %d", s.mi_fifties);
        else if (s.mi_hundreds > 0)
            list.addText(712, y, ALIGN_RIGHT, colour, 1, "%d / -", s.mi_hundreds);
        else
            list.addText(712, y, ALIGN_RIGHT, colour, 1, "- / -");
        return;
    }
    // Balls become overs and leftover balls, so 125 balls print "20.5".
    list.addText(460, y, ALIGN_RIGHT, colour, 1, "%d.%d", s.mi_ballsBowled / 6, s.mi_ballsBowled % 6);
    list.addText(505, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_wickets);
    if (undefinedFigure(s.mf_bowlingAverage))
        list.addText(560, y, ALIGN_RIGHT, colour, 1, "-");
    else
        list.addText(560, y, ALIGN_RIGHT, kYellow, 1, "%1.2f", s.mf_bowlingAverage);
    // Best bowling shows only once a wicket has been taken, as wickets then runs: five for 32
    // prints "5-32".
    if (s.mi_bestWickets > 0)
        list.addText(615, y, ALIGN_RIGHT, kWhite, 1, "%d-%d", s.mi_bestWickets, s.mi_bestRuns);
    else
        list.addText(615, y, ALIGN_RIGHT, colour, 1, "-");
    if (undefinedFigure(s.mf_bowlingStrikeRate))
        list.addText(672, y, ALIGN_RIGHT, colour, 1, "-");
    else
        list.addText(672, y, ALIGN_RIGHT, colour, 1, "%1.1f", s.mf_bowlingStrikeRate);
    // The economy rate is stored as a double and cast to float only for the undefined test; the
    // value itself is printed from the double.
    if (undefinedFigure(static_cast<float>(s.md_economyRate)))
        list.addText(712, y, ALIGN_RIGHT, colour, 1, "-");
    else
        list.addText(712, y, ALIGN_RIGHT, colour, 1, "%1.1f", s.md_economyRate);
}

// Row r is drawn at y = 245 + 25r, the same formula drawPlayerTableRows uses, so row 1 sits at y
// 270. The form icon goes at x 410, and each of this player's recent entries is centred in the
// next 48-pixel cell: x 465, 513, 561 and so on.
void recentCells(CDrawList& list, const std::vector<CRecentRow>& recent, int32_t player, bool batting, int r)
{
    const int y = 245 + 25 * r;
    list.addRect(1, 401, y - 2, 440, y + 21, 0, 0);
    list.addSprite(spriteAt(batting ? getBattingFormIcon(player) : getBowlingFormIcon(player)), 410, y);
    const int cells[6][2] = {{442, 488}, {490, 536}, {538, 584}, {586, 632}, {634, 680}, {682, 718}};
    for (const auto& cell : cells)
        list.addRect(1, cell[0], y - 2, cell[1], y + 21, 0, 0);
    int x = 465;
    // Entries for other players are skipped without moving x, so only this player's entries take
    // cells, in the order they appear in the list.
    for (const CRecentRow& row : recent) {
        if (row.mi_player != player)
            continue;
        // The entry is used only when its match is within the archive and not null, its slot is 0
        // to 10, and its innings is 0 to 3. Otherwise nothing is drawn, but x still advances, so
        // the later entries keep their cells.
        const bool valid = row.mi_match >= 0 && static_cast<size_t>(row.mi_match) < db_archivedMatches.size() &&
                           row.mi_slot >= 0 && row.mi_slot <= 10 && row.mi_innings >= 0 && row.mi_innings <= 3 &&
                           db_archivedMatches[static_cast<size_t>(row.mi_match)];
        if (valid) {
            const CInnings& innings = db_archivedMatches[static_cast<size_t>(row.mi_match)]->mc_innings[row.mi_innings];
            if (batting) {
                const CBattingRecord& line = innings.mc_batting[row.mi_slot];
                // A dismissal code of 0 means the batsman did not bat. A code of -1 marks a
                // not-out score with "*", and 50 or more runs turns the score yellow.
                if (line.mi_dismissal == 0) {
                    list.addText(x, y, ALIGN_CENTRE, kPale, 6, "DNB");
                } else {
                    const int32_t runs = line.getRuns();
                    list.addText(x, y, ALIGN_CENTRE, runs >= 50 ? kYellow : kWhite, 1,
                                 line.mi_dismissal == -1 ? "%d*" : "%d", runs);
                }
            } else {
                const CBowlingRecord& line = innings.mc_bowling[row.mi_slot];
                // A bowler with no balls shows "-". Three or more wickets turn the figure yellow,
                // written as wickets/runs, for example "3/27".
                if (line.mi_balls <= 0)
                    list.addText(x, y, ALIGN_CENTRE, kPale, 6, "-");
                else
                    list.addText(x, y, ALIGN_CENTRE, line.mi_wickets >= 3 ? kYellow : kWhite, 1, "%d/%d",
                                 line.mi_wickets, line.mi_runs);
            }
        }
        x += 48;
    }
}

} // namespace

// Draws the captions for whichever data view is chosen, on the y 245 row above the first table row
// at 270; the x positions line up with the cells drawn for the same view. Views 5095 and 5096 are
// tested before the 5005-5028 range, so they get the combined captions, and within that range odd
// views are batting and even views bowling, as in statisticsCells.
void drawPlayerTableHeader(int32_t view, CDrawList& list)
{
    list.addText(230, 162, ALIGN_LEFT, kYellow, 4, "Format:");
    list.addText(480, 162, ALIGN_LEFT, kYellow, 4, "Sort By:");
    list.addText(237, 245, ALIGN_LEFT, kYellow4, 4, "Name");
    auto head = [&list](int x, int alignment, const char* text, int y = 245) {
        list.addText(x, y, alignment, kYellow4, 4, "%s", text);
    };
    if (view == 5095 || view == 5096) {
        head(450, ALIGN_RIGHT, "Mat");
        // "Bat" and "Ball" sit one line higher, at y 227, as group captions over the run and
        // wicket column pairs below them.
        head(550, ALIGN_RIGHT, "Bat", 227);
        head(670, ALIGN_RIGHT, "Ball", 227);
        head(520, ALIGN_RIGHT, "Runs");
        head(580, ALIGN_RIGHT, "Ave");
        head(640, ALIGN_RIGHT, "Wks");
        head(700, ALIGN_RIGHT, "Ave");
    } else if (view == 5001) {
        list.addSprite(spriteAt(35), 402, 247);
        head(419, ALIGN_LEFT, "Form");
        head(460, ALIGN_LEFT, "L/R");
        head(487, ALIGN_LEFT, "Position");
        list.addSprite(spriteAt(34), 578, 247);
        head(602, ALIGN_LEFT, "Form");
        head(640, ALIGN_LEFT, "Class");
    } else if (view == 5062) {
        head(487, ALIGN_CENTRE, "Contract End Date");
        head(673, ALIGN_CENTRE, "Salary");
    } else if (view == 5063) {
        head(430, ALIGN_LEFT, "Condition");
        head(645, ALIGN_CENTRE, "Morale");
    } else if (view == 5064) {
        static const char* const heads[] = {"Front", "Back", "Off", "On", "Pace", "Spin", "Agg"};
        for (int i = 0; i < 7; ++i)
            head(435 + 40 * i, ALIGN_CENTRE, heads[i]);
    } else if (view == 5065) {
        head(420, ALIGN_CENTRE, "Arm");
        head(450, ALIGN_LEFT, "Type");
        head(555, ALIGN_CENTRE, "Skill");
        head(605, ALIGN_CENTRE, "Cons");
        head(655, ALIGN_CENTRE, "Vari");
        head(705, ALIGN_CENTRE, "Mov");
    } else if (view >= 5005 && view <= 5028 && view % 2 == 1) {
        static const struct {
            int x;
            const char* text;
        } heads[] = {{435, "Mat"}, {485, "Runs"}, {540, "Ave"}, {595, "SR"}, {645, "HS"}, {712, "100/50"}};
        for (const auto& h : heads)
            head(h.x, ALIGN_RIGHT, h.text);
    } else if (view >= 5005 && view <= 5028) {
        static const struct {
            int x;
            const char* text;
        } heads[] = {{460, "Overs"}, {510, "Wks"}, {570, "Ave"}, {630, "BBI"}, {690, "SR"}, {740, "Eco"}};
        for (const auto& h : heads)
            head(h.x, ALIGN_RIGHT, h.text);
    } else if (view == 208) {
        head(420, ALIGN_CENTRE, "Form");
        head(482, ALIGN_LEFT, "Last six innings");
    } else if (view == 209) {
        head(420, ALIGN_CENTRE, "Form");
        head(482, ALIGN_LEFT, "Last six bowling performances");
    }
}

// Recomputes the derived bowling figures, and the batting average through calcBattingAverage, for
// every stats block of each listed player. statisticsCells only reads these fields, so the table
// shows what the last refresh stored. Indices that are negative, not below g_playerCount or past
// db_players are skipped.
void refreshPlayerStatistics(const std::vector<int32_t>& players)
{
    for (int32_t index : players) {
        if (index < 0 || index >= g_playerCount || static_cast<size_t>(index) >= db_players.size())
            continue;
        for (CHistoryRecord& s : db_players[static_cast<size_t>(index)].mc_stats) {
            s.calcBattingAverage();
            // For example, 312 runs conceded for 12 wickets gives an average of 26.0. Over 264
            // balls, the strike rate is 22.0 and the economy is 312/264*6, about 7.09. With no
            // wickets or no balls the field becomes kNoFigure, which prints "-".
            s.mf_bowlingAverage = s.mi_wickets > 0
                                      ? static_cast<float>(s.mi_runsConceded) / static_cast<float>(s.mi_wickets)
                                      : kNoFigure;
            s.mf_bowlingStrikeRate = s.mi_wickets > 0
                                         ? static_cast<float>(s.mi_ballsBowled) / static_cast<float>(s.mi_wickets)
                                         : kNoFigure;
            s.md_economyRate = s.mi_ballsBowled > 0
                                   ? static_cast<double>(s.mi_runsConceded) / s.mi_ballsBowled * 6.0
                                   : static_cast<double>(kNoFigure);
        }
    }
}

// Draws up to 13 rows of player ids, starting at the list's scroll offset table.firstEntry. Mode 1
// is the country screen, which uses the side from countryIndex; any other mode uses the club in
// table.team. Each row gets a status colour, the common fitness, icon, marker and name cells, then
// the cells of the chosen data view.
void drawPlayerTableRows(CDrawList& list, const std::vector<int32_t>& rows, const CPlayerTableView& table)
{
    const int32_t mode = table.mode;
    const bool country = mode == 1;
    const CTeam* team = country ? nullptr : table.team;
    const CCountry* side = country ? shownCountry(table.countryIndex) : nullptr;
    const int32_t view = table.view;
    const int32_t block = table.block;
    const int32_t n = static_cast<int32_t>(rows.size());
    const int32_t s = table.firstEntry;
    int r = 0;
    // r counts only the rows actually drawn. Negative ids, ids past db_players and positions past
    // the end are skipped without taking a row, so the rows stay packed at y 270, 295 and so on.
    for (int32_t j = 0; j < n && r < 13; ++j) {
        const int32_t i = s + j;
        if (i >= n || rows[static_cast<size_t>(i)] < 0)
            continue;
        const int32_t id = rows[static_cast<size_t>(i)];
        if (static_cast<size_t>(id) >= db_players.size())
            continue;
        ++r;
        const CPlayer& p = db_players[static_cast<size_t>(id)];
        const int y = 245 + 25 * r;
        // Row status: who is selected (the club's eleven; the side's eleven
        // on Team Selection, its squad in the pool), then the colour.
        bool selected = false;
        const bool pool = side && table.pool;
        const int32_t* eleven = nullptr;
        // A club's eleven for its current format takes precedence. A side's eleven is used only on
        // Team Selection, and failing both, the pool's squad membership marks the row selected.
        if (team && team->mi_xiFormat >= 0 && team->mi_xiFormat < kFormats)
            eleven = team->mi_xi[team->mi_xiFormat];
        else if (side && table.teamSelection && side->mi_xiFormat >= 0 &&
                 side->mi_xiFormat < kFormats)
            eleven = side->mi_xi[side->mi_xiFormat];
        if (eleven)
            selected = std::find(eleven, eleven + kXiSlots, id) != eleven + kXiSlots;
        else if (pool)
            selected = side->isInCurrentSquad(id);
        int colour = kWhite;
        bool flagged = false;
        // In the pool, a selected player is white, or light grey when injured. An unselected
        // player gets the family-squad colour, if any squad names him.
        if (pool && selected)
            colour = p.mb_injured ? kLightGrey : kWhite;
        else if (pool)
            flagged = markFamilySquads(id, colour, table);
        // Unavailable: on the club screen also away on duty or rested by his
        // country; on the country screen only injury greys a row.
        if (p.mb_injured) {
            colour = kLightGrey;
        } else if (mode == 0 && p.mb_away && p.mi_awayKind == 1) {
            colour = kLightGrey;
        } else if (mode == 0 && p.mb_away && (p.mi_awayKind == 500 || p.mi_awayKind == 501)) {
            if (team && (team->mi_class == 1 || team->mi_class == 2))
                colour = kLightGrey;
        } else if (mode == 0 && p.mb_restedByCountry) {
            colour = kLightGrey;
        }
        // The name cell.
        if (colour == kLightGrey) {
            list.addRect(0, 173, y - 2, 399, y + 21, kDarkRed, 0);
        } else if (selected) {
            list.addRect(0, 173, y - 2, 399, y + 21, side && !pool ? kDarkGreen : kNavy, 0);
        } else if (flagged) {
            list.addRect(0, 173, y - 2, 399, y + 21, colour, 0);
            colour = kGrey;
        } else {
            list.addRect(1, 173, y - 2, 399, y + 21, 0, 0);
            list.addRect(1, 173, y - 2, 399, y + 21, 0, 0);
        }
        // Inactive players always get grey text, whatever colour the row was given above.
        if (p.isInactive())
            colour = kGrey;
        // Common cells.
        if (p.mb_injured)
            list.addText(184, y + 2, ALIGN_CENTRE, kYellow, 6, "INJ");
        else
            list.addText(184, y + 2, ALIGN_CENTRE, p.mf_fitness >= 75.0f ? kWhite : p.mf_fitness >= 40.0f ? kDarkRed : kRed,
                         6, "%d", static_cast<int>(p.mf_fitness));
        list.addSprite(spriteAt(getPlayerRoleIcon(id)), 224, y + 3);
        list.addSprite(spriteAt(getPlayerFormIconByRole(id)), 198, y + 1);
        // Injury wins over everything, then the away kinds, then eligibility before resting. For
        // away kinds 500 and 501, the kind maps to club class 3 or 4: a club of that class shows a
        // marker only for an ineligible player, and any other club shows sprite 9. The country
        // screen only ever shows the injury marker.
        int marker = -1;
        if (p.mb_injured) {
            marker = 157;
        } else if (p.mb_away) {
            if (mode == 0 && p.mi_awayKind == 1) {
                marker = 154;
            } else if (mode == 0 && (p.mi_awayKind == 500 || p.mi_awayKind == 501)) {
                const int32_t own = p.mi_awayKind == 500 ? 3 : 4;
                if (team && team->mi_class == own)
                    marker = !p.isEligibleFor(team->mi_country) ? 156 : -1;
                else
                    marker = 9;
            }
        } else if (mode == 0 && team) {
            if (!p.isEligibleFor(team->mi_country))
                marker = 156;
            else if (p.mb_restedByCountry)
                marker = 153;
        }
        if (marker >= 0)
            list.addSprite(spriteAt(marker), 379, y + 3);
        // The name keeps clear of the marker; a long one gives up its first
        // name before its surname.
        const FittedName name = fitPlayerName(p, 1, 6, (marker >= 0 ? 376 : 397) - 242);
        list.addText(242, y, ALIGN_LEFT, colour, name.font, "%s", name.text.c_str());

        // View cells.
        if ((view >= 5005 && view <= 5028) || view == 5095 || view == 5096) {
            statisticsCells(list, p, view, block, y, colour);
        } else if (view == 5001) {
            const int cells[5][2] = {{401, 452}, {454, 481}, {483, 598}, {600, 633}, {635, 718}};
            for (const auto& cell : cells)
                list.addRect(1, cell[0], y - 2, cell[1], y + 21, 0, 0);
            list.addSprite(spriteAt(getBattingFormIcon(id)), 419, y - 1);
            list.addText(460, y, ALIGN_LEFT, colour, 1, "%s", p.mi_battingHand == 0 ? "R" : p.mi_battingHand == 1 ? "L" : " ");
            list.addTextBox(487, y, 655, y + 16, ALIGN_LEFT, colour, 1, "%s", p.getFirstClassPositionText());
            list.addSprite(spriteAt(getBowlingFormIcon(id)), 605, y - 1);
            list.addTextBox(640, y, 887, y + 16, ALIGN_LEFT, colour, 1, "%s", p.getBowlingTypeText());
        } else if (view == 5062) {
            list.addRect(1, 401, y - 2, 574, y + 21, 0, 0);
            list.addRect(1, 576, y - 2, 718, y + 21, 0, 0);
            // Without a game running, a fixed year stands in. The first of the four team slots
            // that matches the selected team decides which contract is shown; a player in none of
            // them leaves both cells empty. For example, a three-year first contract ends in April
            // of year + 3.
            const int32_t year = g_cricket ? g_cricket->mo_date.mi_year : 2012;
            if (p.mi_nhTeam == g_selectedTeam) {
                list.addText(487, y, ALIGN_CENTRE, kWhite, 1, "Apr %d", year + p.mc_nhContract.mi_years);
                list.addText(693, y, ALIGN_RIGHT, kWhite, 1, "%d", p.mc_nhContract.mi_salary);
            } else if (p.mi_shTeam == g_selectedTeam) {
                list.addText(487, y, ALIGN_CENTRE, kWhite, 1, "Oct %d", year + p.mc_shContract.mi_years);
                list.addText(693, y, ALIGN_RIGHT, kWhite, 1, "%d", p.mc_shContract.mi_salary);
            } else if (p.mi_islTeam == g_selectedTeam) {
                list.addText(487, y, ALIGN_CENTRE, kWhite, 1, "%d seasons", p.mi_islSeasons);
                list.addText(693, y, ALIGN_RIGHT, kWhite, 1, "$%dk", p.mi_islWage);
            } else if (p.mi_bblTeam == g_selectedTeam) {
                list.addText(487, y, ALIGN_CENTRE, kWhite, 1, "%d seasons", p.mi_bblSeasons);
                list.addText(693, y, ALIGN_RIGHT, kWhite, 1, "$%dk", p.mi_bblWage);
            }
        } else if (view == 5063) {
            list.addRect(1, 401, y - 2, 718, y + 21, 0, 0);
            if (p.mb_injured)
                list.addText(430, y, ALIGN_LEFT, colour, 1, "Out for %s", p.getInjuryLengthText());
            else
                list.addText(430, y, ALIGN_LEFT, colour, 1, "%d per cent fit", static_cast<int>(p.mf_fitness));
            list.addText(645, y, ALIGN_CENTRE, colour, 1, "%s", p.getMoraleWord());
        } else if (view == 5064) {
            list.addRect(1, 401, y - 2, 718, y + 21, 0, 0);
            const int32_t skills[7] = {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside,
                                       p.mi_vsPace,    p.mi_vsSpin,   p.mi_aggression};
            for (int k = 0; k < 7; ++k) {
                // Players on a youth trial show "?" in all seven columns instead of their display
                // skill.
                if (youthTrial(p))
                    list.addText(435 + 40 * k, y, ALIGN_CENTRE, colour, 1, "?");
                else
                    list.addText(435 + 40 * k, y, ALIGN_CENTRE, colour, 1, "%d", skillForDisplay(skills[k]));
            }
        } else if (view == 5065) {
            list.addRect(1, 401, y - 2, 718, y + 21, 0, 0);
            list.addText(420, y, ALIGN_CENTRE, colour, 1, "%s", p.mi_bowlingArm != 0 ? "L" : "R");
            const int32_t skills[4] = {p.mi_bowlSkill, p.mi_consistency, p.mi_variation, p.mi_movement};
            if (youthTrial(p)) {
                list.addText(450, y, ALIGN_LEFT, colour, 1, "?");
                for (int k = 0; k < 4; ++k)
                    list.addText(555 + 50 * k, y, ALIGN_CENTRE, colour, 1, "?");
            } else {
                list.addText(450, y, ALIGN_LEFT, colour, 1, "%s", p.getBowlingTypeCode());
                for (int k = 0; k < 4; ++k)
                    list.addText(555 + 50 * k, y, ALIGN_CENTRE, colour, 1, "%d", skillForDisplay(skills[k]));
            }
        } else if ((view == 208 || view == 209) && table.recent) {
            recentCells(list, *table.recent, id, view == 208, r);
        }
    }
}

// Has two paths. A fixture index that is not -1 and lies within db_fixtures draws the panel from
// that fixture. Otherwise the caller's ground, opponent and day are used. In a custom series, any
// index other than -1 returns at once and draws nothing.
void drawNextFixturePanel(int32_t groundId, CDrawList& out, int32_t sideId, int32_t fixtureIndex, int32_t opponentId,
                          int32_t day, const CXiQualification& qualification)
{
    const bool custom = g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries;
    if (fixtureIndex != -1 && (custom || (fixtureIndex >= 0 && static_cast<size_t>(fixtureIndex) < db_fixtures.size()))) {
        if (custom) {
            // The series plays one match at a time, from its own fixture.
            return;
        }
        const CFixture& f = db_fixtures[static_cast<size_t>(fixtureIndex)];
        const CGround* ground = groundOf(f.mi_ground);
        // The pitch pictures are shown only when the fixture's day and month equal today's; the
        // weather picture is shown whenever the ground is known.
        if (ground && g_cricket && f.mo_date.mi_day == g_cricket->mo_date.mi_day &&
            f.mo_date.mi_month == g_cricket->mo_date.mi_month)
            pitchIcons(out, *ground, "Pitch Condition", "Spin Info");
        if (ground)
            weatherBox(out, *ground);
        // The qualification count is shown only for side ids of 1000 or more whose competition
        // exists and sets a limit of zero or more. For example, 3 unqualified players against a
        // limit of 2 print in yellow.
        if (sideId >= 1000 && competitionExists(qualification.competition)) {
            const int32_t limit = getCompetition(getCompetitionIndex(qualification.competition)).mi_overseasLimit;
            const int32_t count = qualification.ineligible;
            if (limit >= 0)
                out.addText(884, 507, ALIGN_CENTRE, count > limit ? kYellow : kWhite, 6, "NON QUALIFIED %d / MAX %d",
                            count, limit);
        }
        out.addText(884, 527, ALIGN_CENTRE, kYellow, 5, "Next Fixture %d/%d", f.mo_date.mi_day, f.mo_date.mi_month);
        // The opponent is whichever of the two teams is not this side. For opponent ids of 1000 or
        // more, the competition's short name is appended, but only when its id is below 490 and it
        // exists.
        const int32_t opponent = f.mi_homeTeam == sideId ? f.mi_awayTeam : f.mi_homeTeam;
        if (opponent < 1000) {
            out.addText(884, 552, ALIGN_CENTRE, kWhite, 1, "vs %s", sideNameOf(opponent));
        } else if (f.mi_compo < 490 && competitionExists(f.mi_compo)) {
            out.addText(884, 552, ALIGN_CENTRE, kWhite, 1, "vs %s (%s)", sideNameOf(opponent),
                        getCompetition(getCompetitionIndex(f.mi_compo)).ms_shortName);
        } else {
            out.addText(884, 552, ALIGN_CENTRE, kWhite, 1, "vs %s", sideNameOf(opponent));
        }
        if (ground)
            out.addText(884, 575, ALIGN_CENTRE, kWhite, 1, "%s", ground->ms_displayName);
        return;
    }
    // On this path a custom series shows match 1 of its count beside the ground's name. Otherwise
    // a day that is not -1 is turned into a date of the current season.
    const CGround* ground = groundOf(groundId);
    if (custom && opponentId != -1 && ground) {
        out.addText(884, 527, ALIGN_CENTRE, kYellow, 5, "%d/%d - %s", 1, customMatchCount(), ground->ms_displayName);
    } else if (day != -1 && g_cricket) {
        CDate date;
        makeSeasonDate(g_cricket->mo_date.mi_season, day, date);
        out.addText(884, 527, ALIGN_CENTRE, kYellow, 5, "Next Fixture %d/%d", date.mi_day, date.mi_month);
    }
    if (ground) {
        pitchIcons(out, *ground, "Bounce", "Spin");
        weatherBox(out, *ground);
        out.addText(884, 575, ALIGN_CENTRE, kWhite, 1, "%s", ground->ms_displayName);
    }
    // An opponent id of -1 means no fixture is left, and -2 means the opponent is not yet known.
    if (opponentId == -1)
        out.addText(884, 552, ALIGN_CENTRE, kWhite, 1, "No fixtures");
    else if (opponentId == -2)
        out.addText(884, 552, ALIGN_CENTRE, kWhite, 1, "vs TBC");
    else
        out.addText(884, 552, ALIGN_CENTRE, kWhite, 1, "vs %s", sideNameOf(opponentId));
}

// Nothing is drawn without a user coach or staff. Otherwise the played counts of every record
// group are summed for every staff entry with the coach's id: below 2 matches shows the drag hint,
// 2 or 3 the right-click hint, and 4 or more nothing.
void drawTeamSheetHint(CDrawList& list)
{
    const CCoach* coach = userCoach();
    if (!coach || db_staff.empty())
        return;
    const int32_t id = coach->mi_id;
    int32_t matches = 0;
    for (const CStaff& s : db_staff)
        if (s.mi_id == id)
            for (int g = 0; g < kCoachRecordGroups; ++g)
                matches += s.mc_career.mi_results[g][COACH_PLAYED];
    // Left of 20 so that the longer hint ends clear of the "<<<" button.
    if (matches < 2)
        list.addText(8, 730, ALIGN_LEFT, kYellow, 4, "Hint: Drag and drop players onto team sheet");
    else if (matches < 4)
        list.addText(8, 730, ALIGN_LEFT, kYellow, 4, "Hint: Right click on team for cap/bowl opts");
}
