// The club screen's draw list: the frame common to every tab, the team
// sheet, the next-fixture panel, fixtures and calendar, finances, players in
// and out and the general information.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "app/navigation_globals.h"
#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/conditions.h"
#include "competitions/custom_series.h"
#include "competitions/fixture.h"
#include "competitions/match_row_texts.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "screens/club/club_screen.h"
#include "screens/records/records_screen.h"
#include "screens/team/player_table.h"
#include "screens/career_panels.h"
#include "screens/fitted_names.h"

namespace {

// Colour codes passed as the colour argument of addText and addRect throughout this file.
constexpr int kWhite = 2;
constexpr int kYellow4 = 4;
constexpr int kLightGrey = 6;
constexpr int kYellow = 7;
constexpr int kGrey = 9;
constexpr int kPale = 10;
constexpr int kDarkGreen = 13;
constexpr int kRed = 14;
constexpr int kDarkRed = 22;

// Every panel here draws into the one team-screen list, which teamScreen_draw clears before the
// tabs add to it, so the panels below only ever append.
CDrawList& dl()
{
    return g_teamScreenDrawList;
}

// The team the screen shows, or null when g_shownTeamIndex is negative or past the end of
// db_teams; each caller stops drawing its panel on null.
const CTeam* shownTeam()
{
    if (g_shownTeamIndex < 0 || static_cast<size_t>(g_shownTeamIndex) >= db_teams.size())
        return nullptr;
    return &db_teams[static_cast<size_t>(g_shownTeamIndex)];
}

// Bounds-checked lookup of a player by index into db_players: a negative index such as -1 for an
// empty slot, or one past the end, gives null.
const CPlayer* playerAt(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= db_players.size())
        return nullptr;
    return &db_players[static_cast<size_t>(index)];
}

// Maps a ground id to its db_grounds entry through getGroundIndex; a negative id, or an index the
// lookup cannot place in the table, gives null.
const CGround* groundOf(int32_t id)
{
    const int32_t index = getGroundIndex(id);
    if (id < 0 || index < 0 || static_cast<size_t>(index) >= db_grounds.size())
        return nullptr;
    return &db_grounds[static_cast<size_t>(index)];
}

// Linear search of the weather regions for the ground's region id; the first match wins, and null
// means the ground names no listed region.
const CWeatherRegion* regionOf(const CGround& ground)
{
    for (const CWeatherRegion& region : db_weatherRegions)
        if (region.mi_id == ground.mi_weatherRegion)
            return &region;
    return nullptr;
}

// True only when the player is marked away (mb_away exactly 1) for this away kind; a player away
// for another kind gives false.
bool isAwayWith(const CPlayer& p, int32_t kind)
{
    return p.mb_away == 1 && p.mi_awayKind == kind;
}

// Thresholds for the fitness figure beside each XI slot: 75 and up is white, 40 to under 75 dark
// red, below 40 red; e.g. 60.5 is drawn dark red.
int fitnessColour(float fitness)
{
    if (fitness >= 75.0f)
        return kWhite;
    if (fitness >= 40.0f)
        return kDarkRed;
    return kRed;
}

} // namespace

// Draws the XI panel of the selection tab in two passes: the first adds each slot's box, fitness
// figure and availability fill, and the second adds marks, status picture, fitted name and icons
// after them. When the XI format is out of range, only the frames, the Squad heading and no format
// title are drawn.
void drawTeamSheet()
{
    const CTeam* team = shownTeam();
    if (!team)
        return;
    CDrawList& list = dl();
    list.addRect(1, 750, 133, 1019, 523, 0, 0);
    list.addRect(1, 750, 525, 1019, 715, 0, 0);
    list.addText(490, 198, ALIGN_CENTRE, kWhite, 8, "Squad");
    // Titles are indexed by format, so the title and both slot loops run only for a format in [0,
    // kFormats).
    const int32_t f = team->mi_xiFormat;
    static const char* const titles[] = {"FC Team", "One Day Team", "T20 Team"};
    if (f >= 0 && f < kFormats)
        list.addText(904, 173, ALIGN_CENTRE, kWhite, 8, "%s", titles[f]);
    if (f < 0 || f >= kFormats)
        return;
    const int32_t* xi = team->mi_xi[f];
    const int32_t* roles = team->mi_roleSlots[f];
    // Slot s occupies a row 23 pixels high, each row 25 pixels below the last; e.g. slot 2 spans y
    // 277 to 300.
    for (int s = 0; s < kXiSlots; ++s) {
        const int y1 = 227 + 25 * s;
        const int y2 = 250 + 25 * s;
        list.addRect(1, 947, y1, 1008, y2, 0, 0);
        const CPlayer* p = playerAt(xi[s]);
        // When the user does not control the shown side, every slot gets a plain dark-green fill
        // and no fitness figure; the second loop still writes the names.
        if (!g_userControlsShownSide) {
            list.addRect(0, 760, y1, 986, y2, kDarkGreen, 0);
            continue;
        }
        // An empty or out-of-range slot gets only outline boxes, with no fitness figure and no
        // fill.
        if (!p) {
            list.addRect(1, 760, y1, 986, y2, 0, 0);
            list.addRect(1, 760, y1, 986, y2, 0, 0);
            continue;
        }
        // The fill is dark red when the player is injured, away for kind 1, away for kind 500
        // unless the team is class 3, away for kind 501 unless the team is class 4, or rested by
        // his country.
        const bool unavailable = p->mb_injured == 1 || isAwayWith(*p, 1) ||
                                 (isAwayWith(*p, 500) && team->mi_class != 3) ||
                                 (isAwayWith(*p, 501) && team->mi_class != 4) || p->mb_restedByCountry == 1;
        // Injured players show INJ in place of the fitness number; otherwise fitness is truncated
        // to an int and coloured by fitnessColour.
        if (p->mb_injured == 1)
            list.addText(771, y1 + 5, ALIGN_CENTRE, kYellow, 6, "INJ");
        else
            list.addText(771, y1 + 5, ALIGN_CENTRE, fitnessColour(p->mf_fitness), 6, "%d",
                         static_cast<int>(p->mf_fitness));
        list.addRect(0, 760, y1, 986, y2, unavailable ? kDarkRed : kDarkGreen, 0);
    }
    // Second pass over the slots; empty slots are skipped because the first pass already drew
    // their boxes.
    for (int s = 0; s < kXiSlots; ++s) {
        const int y1 = 227 + 25 * s;
        const CPlayer* p = playerAt(xi[s]);
        if (!p)
            continue;
        const int32_t id = xi[s];
        // The name ends a space short of the first mark or picture after it.
        int nameEnd = 1008;
        // Each mark is right-aligned at x, so its left edge is x minus its text width; nameEnd
        // shrinks to three pixels before the leftmost mark placed. A captain who is also keeper
        // therefore pulls the name end back to before the C at 983.
        const auto mark = [&](int x, const char* text) {
            list.addText(x, y1 + 3, ALIGN_RIGHT, kYellow, 6, "%s", text);
            nameEnd = std::min(nameEnd, x - drawListTextWidth(6, text) - 3);
        };
        // The captain's C sits left of the role mark. Only one of W, B1 and B2 is shown because
        // the checks are chained, with keeper taken first.
        if (roles[1] == id)
            mark(983, "C");
        if (roles[0] == id)
            mark(1003, "W");
        else if (roles[2] == id)
            mark(1003, "B1");
        else if (roles[3] == id)
            mark(1003, "B2");
        // Greying the name uses a different test from the fill: kind 500 counts only when the team
        // id lies outside 4000 to 4999, kind 501 is not considered here, and rested players are
        // added by the test below.
        const bool lineUnavailable = p->mb_injured == 1 || isAwayWith(*p, 1) ||
                                     (isAwayWith(*p, 500) && !(team->mi_id >= 4000 && team->mi_id <= 4999));
        int colour = kWhite;
        bool firstName = false;
        int picture = -1;
        // Greyed names take one status picture in the order injured, away kind 1, away kind 500,
        // rested; the kind-500 case also passes firstName true to fitPlayerName.
        if (p->mb_restedByCountry == 1 || lineUnavailable) {
            colour = kLightGrey;
            if (p->mb_injured == 1) {
                picture = 157;
            } else if (isAwayWith(*p, 1)) {
                picture = 154;
            } else if (isAwayWith(*p, 500)) {
                firstName = true;
                picture = 9;
            } else if (p->mb_restedByCountry == 1) {
                picture = 102;
            }
        } else {
            // Available players get a picture only when not eligible for the team's country, and
            // their name is grey when inactive.
            if (!p->isEligibleFor(team->mi_country))
                picture = 156;
            colour = p->isInactive() ? kGrey : kWhite;
        }
        // A status picture sits at x 955, so the name must stop by 952 even when no mark was
        // placed.
        if (picture >= 0) {
            list.addSprite(spriteAt(picture), 955, y1 + 5);
            nameEnd = std::min(nameEnd, 952);
        }
        // The name is fitted to the width from its left edge at 829 to nameEnd; e.g. with no mark
        // and no picture that width is 1008 - 829 = 179 pixels.
        const FittedName name = fitPlayerName(*p, 1, 6, nameEnd - 829, firstName);
        list.addText(829, y1 + 2, ALIGN_LEFT, colour, name.font, "%s", name.text.c_str());
        list.addSprite(spriteAt(getPlayerFormIconByRole(id)), 785, y1 + 3);
        list.addSprite(spriteAt(getPlayerRoleIcon(id)), 809, y1 + 5);
    }
}

// Draws up to 25 fixture rows from g_fixtureRows, starting at the list scroll bar's value (0 when
// the bar is absent), each row 20 pixels below the last under the column heads.
void drawClubFixtureList()
{
    CDrawList& list = dl();
    list.addRect(0, 168, 168, 980, 170, kWhite, 0);
    static const struct {
        int x;
        const char* text;
    } heads[] = {{175, "Date"}, {315, "Opposition"}, {505, "Venue"}, {625, "Comp"}, {685, "Result"}};
    for (const auto& h : heads)
        list.addText(h.x, 150, ALIGN_LEFT, kYellow4, 4, "%s", h.text);
    const int32_t scroll = g_clubControls.listScroll ? g_clubControls.listScroll->mi_value : 0;
    for (int k = 0; k < 25; ++k) {
        const size_t r = static_cast<size_t>(scroll + k);
        // Stops at the end of the rows, so a scroll near the end leaves blank space below.
        if (r >= g_fixtureRows.size())
            break;
        const CStatsRow& row = g_fixtureRows[r];
        const int y = 170 + 20 * k;
        const int cells[5][2] = {{168, 306}, {308, 496}, {498, 616}, {618, 676}, {678, 980}};
        for (const auto& cell : cells)
            list.addRect(1, cell[0], y - 2, cell[1], y + 17, 0, 0);
        // The opposition column names the away side when the selected team is at home and the home
        // side otherwise.
        const bool home = row.mi_home == g_selectedTeam;
        // Rows carrying a match id are light grey; rows without one are yellow when the selected
        // team is at home and white when away.
        const int colour = row.mi_matchId >= 0 ? kLightGrey : (home ? kYellow : kWhite);
        list.addText(175, y, ALIGN_LEFT, colour, 1, "%s", matchRowDateText(row));
        // Each text kept to its cell: words that would run into the next
        // column are left off.
        list.addTextBox(315, y, 496, y + 17, ALIGN_LEFT, colour, 1, "%s",
                        home ? matchRowAwayName(row) : matchRowHomeName(row));
        list.addTextBox(505, y, 616, y + 17, ALIGN_LEFT, colour, 1, "%s", matchRowGroundText(row));
        list.addTextBox(625, y, 676, y + 17, ALIGN_LEFT, colour, 1, "%s",
                        matchRowTitleText(0, row.mi_fixture, row.mi_competition));
        // The result column is worded from the selected team's side through matchRowResultReason.
        list.addTextBox(685, y, 980, y + 17, ALIGN_LEFT, colour, 1, "%s", matchRowResultReason(row, g_selectedTeam));
    }
}

// Draws the calendar tab: the day tallies along the foot, then up to 25 day rows from
// g_calendarRows at the scroll position. With no friendly being arranged, match days go through
// drawCalendarMatchDay and other days show just the date. While a friendly kind is chosen, match
// days show a plain fixture line and free days say whether a friendly of that length fits.
void drawClubCalendar()
{
    CDrawList& list = dl();
    list.addRect(0, 168, 168, 980, 170, kWhite, 0);
    static const struct {
        int x;
        const char* text;
    } heads[] = {{175, "Date"}, {275, "Ground"}, {452, "Comp"}, {504, "Opposition"}, {713, "Result"}};
    for (const auto& h : heads)
        list.addText(h.x, 150, ALIGN_LEFT, kYellow4, 4, "%s", h.text);
    // The three tallies are set by refreshFixtureRows when it loads a different season.
    list.addText(230, 670, ALIGN_LEFT, kYellow4, 4, "Rest Days: %d", g_calendarRestDays);
    list.addText(440, 670, ALIGN_LEFT, kYellow4, 4, "One Day: %d", g_calendarOneDayDays);
    list.addText(650, 670, ALIGN_LEFT, kYellow4, 4, "Multiday: %d", g_calendarMultidayDays);
    const int32_t scroll = g_clubControls.listScroll ? g_clubControls.listScroll->mi_value : 0;
    const int32_t today = currentSeasonDay();
    for (int k = 0; k < 25; ++k) {
        const int32_t i = scroll + k;
        if (i < 0 || static_cast<size_t>(i) >= g_calendarRows.size())
            break;
        const CCalendarRow& day = g_calendarRows[static_cast<size_t>(i)];
        const int y = 170 + 20 * k;
        const int cells[5][2] = {{168, 268}, {270, 445}, {447, 497}, {499, 706}, {708, 980}};
        for (const auto& cell : cells)
            list.addRect(1, cell[0], y - 2, cell[1], y + 17, 0, 0);
        // A bare row carrying only the day's date and no match id, so matchRowDateText can format
        // days without fixtures.
        CStatsRow dateRow;
        dateRow.mo_start = day.mo_date;
        dateRow.mi_matchId = -1;
        // A match day points at a fixture row; an index outside g_fixtureRows leaves the whole
        // line blank, date included.
        const bool validRow = day.mi_row >= 0 && static_cast<size_t>(day.mi_row) < g_fixtureRows.size();
        if (g_friendlyKind == kNoFriendly) {
            if (!day.mb_match) {
                list.addText(175, y, ALIGN_LEFT, kLightGrey, 1, "%s", matchRowDateText(dateRow));
                continue;
            }
            if (!validRow)
                continue;
            drawCalendarMatchDay(list, day, g_fixtureRows[static_cast<size_t>(day.mi_row)], g_selectedTeam, y, 504);
            continue;
        }
        if (day.mb_match) {
            if (!validRow)
                continue;
            const CStatsRow& m = g_fixtureRows[static_cast<size_t>(day.mi_row)];
            list.addText(175, y, ALIGN_LEFT, kWhite, 1, "%s", matchRowDateText(dateRow));
            list.addText(275, y, ALIGN_LEFT, kWhite, 1, "%s", matchRowGroundText(m));
            list.addText(452, y, ALIGN_LEFT, kWhite, 1, "%s", matchRowTitleText(0, m.mi_fixture, m.mi_competition));
            // The home name is formatted into a 128-byte buffer first, truncated by snprintf if
            // longer, and the away name follows it in the same text.
            char versus[128];
            snprintf(versus, sizeof versus, "%s v ", matchRowHomeName(m));
            list.addText(504, y, ALIGN_LEFT, kWhite, 1, "%s%s", versus, matchRowAwayName(m));
            continue;
        }
        // A friendly of n days starting at row i needs rows i+1 to i+n-1 free of matches, and rows
        // past the calendar's end count as free; e.g. a 4-day friendly (kind 300003) at row 10
        // checks rows 11, 12 and 13.
        const int32_t length = friendlyDays(g_friendlyKind);
        bool clear = true;
        for (int32_t d = i + 1; d < i + length; ++d)
            if (static_cast<size_t>(d) < g_calendarRows.size() && g_calendarRows[static_cast<size_t>(d)].mb_match)
                clear = false;
        const char* phrase;
        int colour;
        // The row index is compared with currentSeasonDay() before the overlap check, so a row
        // fewer than three past today is refused either way; e.g. with today 40, row 42 is too
        // soon and row 43 is judged by the overlap.
        if (i < today + 3) {
            phrase = "Too soon to arrange";
            colour = kLightGrey;
        } else if (clear) {
            phrase = "Available date";
            colour = kYellow;
        } else {
            phrase = "Would overlap next game";
            colour = kLightGrey;
        }
        list.addText(175, y, ALIGN_LEFT, colour, 1, "%s", matchRowDateText(dateRow));
        list.addText(504, y, ALIGN_LEFT, colour, 1, "%s", phrase);
    }
}

// Draws the finance tab for the club's first XI at g_clubFirstXiIndex, whichever side is shown;
// nothing is drawn when that index is outside db_teams.
void drawClubFinances()
{
    if (g_clubFirstXiIndex < 0 || static_cast<size_t>(g_clubFirstXiIndex) >= db_teams.size())
        return;
    const CTeam& club = db_teams[static_cast<size_t>(g_clubFirstXiIndex)];
    CDrawList& list = dl();
    // Month index 0 to 11 from the game date, clamped so any stored month indexes the twelve-entry
    // tables; without g_cricket January is shown.
    const int month = g_cricket ? std::clamp(g_cricket->mo_date.mi_month, 1, 12) - 1 : 0;
    // Year totals for gate receipts and handouts sum all twelve monthly entries; wages and
    // penalties use the team's own year getters.
    auto sum = [](const float (&table)[12]) {
        float total = 0.0f;
        for (float v : table)
            total += v;
        return total;
    };
    list.addRect(1, 168, 178, 968, 380, 0, 0);
    list.addRect(1, 168, 398, 968, 480, 0, 0);
    list.addRect(1, 168, 498, 968, 580, 0, 0);
    list.addText(530, 180, ALIGN_LEFT, kYellow, 4, "This Month");
    list.addText(730, 180, ALIGN_LEFT, kYellow, 4, "Year Total");
    list.addText(230, 200, ALIGN_LEFT, kYellow, 4, "Income");
    list.addText(230, 240, ALIGN_LEFT, kWhite, 4, "Gate receipts");
    // The byte 0xA3 is the pound sign in Latin-1, and %2.0f prints whole pounds with no decimals.
    list.addText(530, 240, ALIGN_LEFT, kWhite, 1, "\xA3%2.0f", club.mf_gateReceipts[month]);
    list.addText(730, 240, ALIGN_LEFT, kWhite, 1, "\xA3%2.0f", sum(club.mf_gateReceipts));
    list.addText(230, 260, ALIGN_LEFT, kWhite, 4, "National Association Handout");
    list.addText(530, 260, ALIGN_LEFT, kWhite, 1, "\xA3%2.0f", club.mf_handouts[month]);
    list.addText(730, 260, ALIGN_LEFT, kWhite, 1, "\xA3%2.0f", sum(club.mf_handouts));
    list.addText(230, 400, ALIGN_LEFT, kYellow, 4, "Expenditure");
    list.addText(230, 440, ALIGN_LEFT, kWhite, 4, "Player wages");
    list.addText(530, 440, ALIGN_LEFT, kYellow4, 1, "\xA3%2.0f", club.mf_wages[month]);
    list.addText(730, 440, ALIGN_LEFT, kYellow4, 1, "\xA3%2.0f", club.getYearWages());
    list.addText(230, 460, ALIGN_LEFT, kWhite, 4, "Home board penalties");
    list.addText(530, 460, ALIGN_LEFT, kYellow4, 1, "\xA3%2.0f", club.mf_penalties[month]);
    list.addText(730, 460, ALIGN_LEFT, kYellow4, 1, "\xA3%2.0f", club.getYearPenalties());
    list.addText(230, 500, ALIGN_LEFT, kYellow, 4, "Balance");
    // A balance of zero or below is drawn in the warning colour.
    list.addText(530, 500, ALIGN_LEFT, club.mf_balance > 0.0f ? kWhite : kYellow4, 1, "\xA3%2.0f", club.mf_balance);
    list.addText(230, 530, ALIGN_LEFT, kWhite, 4, "Salary Budget");
    list.addText(530, 530, ALIGN_LEFT, kWhite, 1, "\xA3%d", club.mi_salaryBudget);
    list.addText(230, 560, ALIGN_LEFT, kWhite, 4, "Current Salary Total");
    // A salary total equal to the budget is also drawn in the warning colour.
    list.addText(530, 560, ALIGN_LEFT, g_salaryTotal < club.mi_salaryBudget ? kWhite : kYellow4, 1, "\xA3%d",
                 g_salaryTotal);
    // Nothing is written when exactly on budget; a negative remainder is shown as a positive
    // overspend, e.g. -1500 reads as 1500 over.
    if (g_salaryBudgetLeft < 0)
        list.addText(730, 560, ALIGN_LEFT, kYellow4, 4, "\xA3%d over salary budget", -g_salaryBudgetLeft);
    else if (g_salaryBudgetLeft > 0)
        list.addText(730, 560, ALIGN_LEFT, kWhite, 4, "\xA3%d under salary budget", g_salaryBudgetLeft);
}

// Draws the In and Out transfer lists with one lambda. Each list is a 220-pixel box of at most ten
// rows taken from its own index list and scroll bar.
void drawClubTransfers()
{
    CDrawList& list = dl();
    auto section = [&list](const char* title, int top, const char* dateHead, const char* placeHead,
                           const std::vector<int32_t>& entries, const CScrollBar* bar, bool incoming) {
        list.addText(230, top - 40, ALIGN_LEFT, kYellow4, 4, "%s", title);
        list.addRect(0, 210, top - 22, 980, top - 20, kWhite, 0);
        list.addRect(1, 210, top - 20, 980, top + 200, 0, 0);
        list.addText(230, top - 20, ALIGN_LEFT, kYellow4, 4, "%s", dateHead);
        list.addText(350, top - 20, ALIGN_LEFT, kYellow4, 4, "Player");
        list.addText(600, top - 20, ALIGN_LEFT, kYellow4, 4, "%s", placeHead);
        const int32_t scroll = bar ? bar->mi_value : 0;
        // At most ten rows are drawn, starting at the scroll bar value; a scroll near the end
        // stops early, so fewer than ten can show.
        const size_t shown = std::min<size_t>(entries.size(), 10);
        for (size_t k = 0; k < shown; ++k) {
            const size_t at = static_cast<size_t>(scroll) + k;
            if (at >= entries.size())
                break;
            const int32_t index = entries[at];
            // Indices outside db_transfers are skipped, but they still use up their row position,
            // leaving a gap.
            if (index < 0 || static_cast<size_t>(index) >= db_transfers.size())
                continue;
            const CTransfer& t = db_transfers[static_cast<size_t>(index)];
            const int y = top + 20 * static_cast<int>(k);
            list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", t.mo_date.toText());
            list.addText(350, y, ALIGN_LEFT, kWhite, 1, "%s", t.getPlayerName());
            // Incoming rows say where the player came from and outgoing rows where he went. Zero
            // and the listed negative values get fixed words; any other value is shown as a side
            // name.
            const int32_t place = incoming ? t.mi_from : t.mi_to;
            const char* text = nullptr;
            if (incoming) {
                switch (place) {
                case 0: text = "None"; break;
                case -2: text = "Youth"; break;
                case -3: text = "Chairman purchased (None)"; break;
                case -4: text = "Player Auction"; break;
                default: break;
                }
            } else {
                switch (place) {
                case 0: text = "Released"; break;
                case -1: text = "Retired"; break;
                case -2: text = "Contract Ended"; break;
                default: break;
                }
            }
            // A value with no fixed word, including -1 on the incoming list, falls through to
            // sideNameOf.
            list.addText(600, y, ALIGN_LEFT, kWhite, 1, "%s", text ? text : sideNameOf(place));
        }
    };
    section("In", 200, "Date Joined", "Signed From", g_transfersIn, g_clubControls.transfersInScroll, true);
    section("Out", 440, "Date Left", "Destination", g_transfersOut, g_clubControls.transfersOutScroll, false);
}

// Draws the information tab: name, coach, captains, ground and region, the pitch-tailoring labels
// for a user-controlled side, and a forecast of up to 16 days from the region's daily values.
void drawClubInformation()
{
    const CTeam* team = shownTeam();
    if (!team)
        return;
    CDrawList& list = dl();
    list.addText(230, 160, ALIGN_LEFT, kYellow4, 4, "Non playing information");
    list.addRect(0, 210, 178, 1000, 180, kWhite, 0);
    list.addRect(1, 210, 188, 1000, 322, 0, 0);
    list.addText(230, 200, ALIGN_LEFT, kPale, 4, "Name");
    list.addText(300, 200, ALIGN_LEFT, kWhite, 1, "%s", team->ms_name);
    list.addText(230, 220, ALIGN_LEFT, kPale, 4, "Coach");
    const CStaff* coach = nullptr;
    // Coach ids below 1 mean no coach; when several staff entries carry the id, the loop keeps the
    // last one.
    if (team->mi_coach >= 1)
        for (const CStaff& s : db_staff)
            if (s.mi_id == team->mi_coach)
                coach = &s;
    if (coach)
        list.addText(300, 220, ALIGN_LEFT, kWhite, 1, "%s %s", coach->ms_firstName, coach->ms_surname);
    else
        list.addText(300, 220, ALIGN_LEFT, kWhite, 1, "None");
    list.addText(230, 240, ALIGN_LEFT, kPale, 4, "Captain");
    const int32_t* caps = team->mi_captains;
    const CPlayer* fc = playerAt(caps[0]);
    const CPlayer* od = playerAt(caps[1]);
    const CPlayer* t20 = playerAt(caps[2]);
    // No captain is appointed when all three formats hold -1. One player holding all three, if
    // found, is named once, and three found players are listed per format. Any other mix, such as
    // one format vacant, leaves the line blank.
    if (caps[0] == -1 && caps[1] == -1 && caps[2] == -1) {
        list.addText(300, 240, ALIGN_LEFT, kWhite, 4, "No club captain has been appointed");
    } else if (fc && caps[0] == caps[1] && caps[1] == caps[2]) {
        list.addText(300, 240, ALIGN_LEFT, kWhite, 4, "%s", fc->getShortFullName());
    } else if (fc && od && t20) {
        // The first two names are copied into their own 64-byte buffers, truncated if longer,
        // before the third is fetched in the call.
        char a[64], b[64];
        snprintf(a, sizeof a, "%s", fc->getShortFullName());
        snprintf(b, sizeof b, "%s", od->getShortFullName());
        list.addText(300, 240, ALIGN_LEFT, kWhite, 4, "FC: %s, OD: %s, T20: %s", a, b, t20->getShortFullName());
    }
    const CGround* ground = groundOf(team->mi_homeGround);
    list.addText(230, 260, ALIGN_LEFT, kPale, 4, "Ground");
    list.addText(230, 300, ALIGN_LEFT, kPale, 4, "Region");
    // The region is looked up only for a known ground, so a missing ground leaves both the ground
    // and region lines empty.
    const CWeatherRegion* region = ground ? regionOf(*ground) : nullptr;
    if (ground) {
        list.addText(300, 260, ALIGN_LEFT, kWhite, 1, "%s", ground->ms_displayName);
        list.addText(300, 280, ALIGN_LEFT, kWhite, 1, "%s", ground->ms_town);
    }
    if (region)
        list.addText(300, 300, ALIGN_LEFT, kWhite, 1, "%s", region->ms_name);
    if (g_userControlsShownSide) {
        list.addText(700, 200, ALIGN_LEFT, kWhite, 1, "Tailor Pitch");
        list.addText(600, 220, ALIGN_LEFT, kWhite, 1, "Turn");
        list.addText(600, 240, ALIGN_LEFT, kWhite, 1, "Bounce");
        list.addText(600, 260, ALIGN_LEFT, kWhite, 1, "Change Rate");
    }
    list.addRect(0, 210, 358, 1000, 360, kWhite, 0);
    // The forecast needs both the ground, for its icon and weather type, and the region, for the
    // daily values.
    if (!region || !ground)
        return;
    list.addText(230, 338, ALIGN_LEFT, kYellow4, 4, "%d day weather forecast for %s",
                 static_cast<int>(region->mvf_daily.size()), region->ms_name);
    // The first forecast line is the game date and each later line is one day on; without
    // g_cricket the dates start from a default-constructed date.
    CDate date = g_cricket ? g_cricket->mo_date : CDate();
    static const char* const words[] = {"Raining",
                                        "Very cloudy. Big help for pace bowlers.",
                                        "Cloudy. Some help for fast bowlers.",
                                        "Overcast. Will suit seamers",
                                        "A sunny day. Good for batting",
                                        "A very hot day. Excellent for batting",
                                        "Tropical conditions. Ideal for batting"};
    // At most 16 days are drawn, 45 pixels apart, even when the region holds more values; the
    // heading still states the full count.
    for (size_t k = 0; k < region->mvf_daily.size() && k < 16; ++k) {
        const int y = 390 + 45 * static_cast<int>(k);
        list.addRect(1, 210, y - 5, 1000, y + 25, 0, 0);
        char day[32];
        // Day and month are clamped so formatGameDate always gets a day of at least 1 and a month
        // from 1 to 12.
        formatGameDate(day, sizeof day, std::max(date.mi_day, 1), std::clamp(date.mi_month, 1, 12), date.mi_year);
        list.addText(230, y, ALIGN_LEFT, kYellow, 4, "%s", day);
        const float value = region->mvf_daily[k];
        list.addSprite(spriteAt(weatherIcon(*ground, value, true)), 400, y);
        const int type = weatherType(*ground, value);
        // weatherType results outside 0 to 6 print a single space in place of a description.
        list.addText(500, y, ALIGN_LEFT, kWhite, 1, "%s", type >= 0 && type <= 6 ? words[type] : " ");
        date.advanceDay();
    }
}

// Builds the whole club screen into the shared draw list: it clears the list and adds the frame
// and optional date and clock. It then adds either the chosen tab's panel, or, on the team
// selection tab, the key, squad table, XI sheet and next-fixture panel. Finally it flags the
// window for redraw; with no shown team it does so right after the frame and date.
void teamScreen_draw()
{
    CDrawList& list = dl();
    list.clear();
    addScreenFrame(list);
    const CTeam* team = shownTeam();
    if (g_application && g_application->mb_showDate && g_cricket) {
        list.addText(13, 14, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.toText());
        list.addText(13, 34, ALIGN_LEFT, kWhite, 1, "%s", pageClockText());
    }
    if (!team) {
        if (g_window)
            g_window->mb_redraw = 1;
        return;
    }
    const CCoach* coach = userCoach();
    if (g_userControlsShownSide && coach)
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 1, "%s %s", coach->ms_firstName, coach->ms_surname);
    list.addText(512, 15, ALIGN_CENTRE, kWhite, 2, "%s", team->ms_name);
    list.addSprite(spriteAt(getTeamLogoSprite(team->mi_country, 0)), 932, 37);
    if (g_teamScreenTab != kClubTabTeamSelection) {
        list.addRect(1, 162, 150, 1019, 715, 0, 0);
        switch (g_teamScreenTab) {
        case kClubTabFixtures: drawClubFixtureList(); break;
        case kClubTabSchedule: drawClubCalendar(); break;
        case kClubTabFinances: drawClubFinances(); break;
        case kClubTabTransfers: drawClubTransfers(); break;
        case kClubTabInformation: drawClubInformation(); break;
        case kClubTabRecords: {
            // The club's store of the chosen format and span, in the
            // records screen's table.
            CTeam& club = db_teams[static_cast<size_t>(g_shownTeamIndex)];
            g_recordsKind = g_clubRecordsKind;
            // The store index is clamped into the team's record stores, so any stored choice picks
            // an existing store.
            g_shownRecordsBasin = &club.mo_records[std::clamp(g_clubRecordsStore, 0, kSideRecordStores - 1)];
            drawRecordsTable(list, false);
            break;
        }
        default: break;
        }
    } else {
        drawTeamSheetHint(list);
        list.addText(240, 635, ALIGN_LEFT, kWhite, 4, "Key");
        static const struct {
            int sprite, x, y;
            const char* label;
        } keys[] = {{153, 240, 655, "Centrally Contracted"}, {154, 240, 675, "On International Duty"},
                    {155, 240, 695, "Contract Running out"}, {156, 460, 655, "Overseas player"},
                    {157, 460, 675, "Injured"},              {158, 460, 695, "Transferred"}};
        for (const auto& key : keys) {
            list.addSprite(spriteAt(key.sprite), key.x, key.y);
            list.addText(key.x + 20, key.y, ALIGN_LEFT, kWhite, 4, "%s", key.label);
        }
        list.addRect(1, 167, 133, 748, 715, 0, 0);
        // An empty squad replaces the table with a message; the XI sheet and next-fixture panel
        // are drawn either way.
        if (g_squadRows.empty())
            list.addText(458, 350, ALIGN_CENTRE, kWhite, 1, "No players available to select");
        else
            {
                drawPlayerTableHeader(g_squadView, list);
                CPlayerTableView table;
                table.view = g_squadView;
                table.block = squadViewBlock(g_squadView);
                // The table starts at the same list scroll bar the fixture and calendar tabs use.
                table.firstEntry = g_clubControls.listScroll ? g_clubControls.listScroll->mi_value : 0;
                table.team = team;
                table.recent = &g_recentRows;
                drawPlayerTableRows(list, g_squadRows, table);
            }
        drawTeamSheet();
        const int32_t f = team->mi_xiFormat;
        // The panel shows the next fixture of the XI's format: first class for 0, one day for 1,
        // T20 for 2; any other format draws no panel.
        if (f >= 0 && f <= 2) {
            const int32_t next = f == 0 ? g_nextFixtureFirstClass : f == 1 ? g_nextFixtureOneDay : g_nextFixtureT20;
            drawNextFixturePanel(-1, list, g_selectedTeam, next, -1, -1,
                                 CXiQualification{g_nextFixtureCompetition, g_xiIneligibleCount});
        }
    }
    if (g_window)
        g_window->mb_redraw = 1;
}
