// The country screen's draw callback: the frame, the player lists, the
// squad information, the team sheet and the other pages.
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "app/navigation_globals.h"
#include "world/cricket.h"
#include "competitions/custom_series.h"
#include "competitions/fixture.h"
#include "competitions/match_row_texts.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/sprite.h"
#include "match/match_day.h"
#include "people/country.h"
#include "people/national_selection.h"
#include "people/national_squads.h"
#include "people/player.h"
#include "screens/country/country_lists.h"
#include "screens/country/country_screen.h"
#include "screens/country/country_screen_parts.h"
#include "screens/records/records_screen.h"
#include "screens/team/player_table.h"
#include "screens/career_panels.h"
#include "screens/fitted_names.h"

namespace {

// Colour indices the draw list takes for text and fills; other colours are passed as plain numbers
// below.
constexpr int kWhite = 2;
constexpr int kYellow = 7;

// Every helper writes to the country screen's draw list, which countryScreen_draw clears at the
// start of each frame.
CDrawList& dl()
{
    return g_countryDrawList;
}

void panel(int x1, int y1, int x2, int y2)
{
    // Kind 1 draws the translucent panel that rowCells also uses, ignoring colour; filled passes
    // kind 0 with a colour.
    dl().addRect(1, x1, y1, x2, y2, 0, 0);
}

void filled(int x1, int y1, int x2, int y2, int colour)
{
    dl().addRect(0, x1, y1, x2, y2, colour, 0);
}

// The translucent cells of a list row at y, one per column span.
void rowCells(int y, std::initializer_list<std::pair<int, int>> spans)
{
    // Each cell runs from 2 pixels above y to 17 below it, so rows placed 20 pixels apart leave a
    // one-pixel gap between cells.
    for (const auto& [x1, x2] : spans)
        panel(x1, y - 2, x2, y + 17);
}

int scrollValue()
{
    // With no scroll bar, lists start from entry 0.
    return g_countryListScrollBar ? g_countryListScrollBar->mi_value : 0;
}

void drawCornerLine()
{
    // In a custom series the match title takes the place of the date and clock and nothing else is
    // drawn here; an empty title draws nothing.
    if (countryGameMode() == kGameModeCustomSeries) {
        // The series' current match: "Only Test", "3rd T20" and the like.
        const std::string title = customSeriesMatchTitle();
        if (!title.empty())
            dl().addText(512, 53, ALIGN_CENTRE, kWhite, 1, "%s", title.c_str());
        return;
    }
    // Date and clock appear only when the application asks for them and the cricket world exists.
    if (g_application && g_application->mb_showDate && g_cricket) {
        dl().addText(13, 14, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.toText());
        dl().addText(13, 34, ALIGN_LEFT, kWhite, 1, "%s", pageClockText());
    }
}

// The squad information of the coach's national family.
void drawSquadInformation(const CCountry& side)
{
    // Drawn only for the coach's own national family: the shown side's senior side must match the
    // user's post.
    if (seniorSide(side.mi_id) != countryUserPost())
        return;
    const int32_t mode = countryGameMode();
    // The custom series shows a fixed explanation of the pool instead of the squad counters.
    if (mode == kGameModeCustomSeries) {
        dl().addTextBoxWrapped(225, 630, 750, 670, ALIGN_LEFT, kWhite, 6, "%s",
                               "You are free to choose from all eligible players. To include a player from the "
                               "eligible players pool in your team you need to transfer them into the squad first");
        return;
    }
    if (mode != 1)
        return;
    // A next fixture in competitions 520 to 550 hides the panel; a fixture index outside
    // db_fixtures is ignored.
    if (mode == 1 && g_countryNextFixture >= 0 && static_cast<size_t>(g_countryNextFixture) < db_fixtures.size()) {
        const int32_t c = db_fixtures[static_cast<size_t>(g_countryNextFixture)].mi_compo;
        if (c >= 520 && c <= 550)
            return;
    }
    const int32_t type = g_countrySquadType;
    const char* typeText = nullptr;
    // The required size comes from the squad type's kind for every type, while typeText names only
    // types 0 to 6.
    const int required = squadTypeKind(type).size;
    int font = 1;
    // Type 2's longer "Tour test" uses font 6; every other name uses font 1.
    switch (type) {
    case 0: typeText = "Home test"; break;
    case 2: typeText = "Tour test"; font = 6; break;
    case 1:
    case 3:
    case 4:
    case 5: typeText = "ODI"; break;
    case 6: typeText = "T20"; break;
    default: break;
    }
    dl().addText(230, 610, ALIGN_LEFT, kWhite, 4, "Squad Changes:");
    dl().addText(230, 640, ALIGN_LEFT, kWhite, 4, "Squad Type:");
    dl().addText(470, 610, ALIGN_LEFT, kWhite, 4, "Required Size:");
    // An unknown type stops after the three labels, leaving their values blank.
    if (typeText == nullptr)
        return;
    dl().addText(370, 640, ALIGN_LEFT, kWhite, 1, "%s", typeText);
    // A confirmed flag for this squad type shows changes as not allowed.
    const bool confirmed = side.mb_squadConfirmed[squadFlagOfType(type)] != 0;
    dl().addText(370, 610, ALIGN_LEFT, kWhite, 1, confirmed ? "Not allowed" : "Allowed");
    // The add/remove hint shows only on the pool page, for types other than the home test, while
    // changes are allowed.
    if (type != 0 && !confirmed && g_countryScreenPage == kCountryPagePool)
        dl().addText(230, 670, ALIGN_LEFT, kWhite, 4, "Right click on player to add/remove from squad");
    const int n = static_cast<int>(side.mi_squads[squadListOfType(type)].size());
    dl().addText(620, 610, ALIGN_LEFT, kWhite, font, "%d (%d selected)", required, n);
    // A required size of 15 with 13 selected shows "2 players more to select"; equal counts show
    // neither line.
    if (n < required)
        dl().addText(550, 640, ALIGN_LEFT, kWhite, 1, "%d players more to select", required - n);
    else if (n > required)
        dl().addText(550, 640, ALIGN_LEFT, kWhite, 1, "%d players too many", n - required);
}

// The rows of the squad or eligible-players table from the first entry the
// list's scroll bar shows.
void drawCountryPlayerRows(const std::vector<int32_t>& rows)
{
    // The view hands the shared table drawer the scroll position as firstEntry, the page flags and
    // the three family side indices; mode 1 is set for this screen.
    CPlayerTableView table;
    table.mode = 1;
    table.view = g_countryView;
    // The statistics block depends on both the current view and the chosen statistics format.
    table.block = statisticsBlockOfView(g_countryView, g_statsFormat);
    table.firstEntry = g_countryListScrollBar ? g_countryListScrollBar->mi_value : 0;
    table.countryIndex = g_countryIndex;
    table.pool = g_countryScreenPage == kCountryPagePool;
    table.teamSelection = g_countryScreenPage == kCountryPageTeamSelection;
    table.family[0] = g_countryFullSideIndex;
    table.family[1] = g_countryASideIndex;
    table.family[2] = g_countryU19SideIndex;
    drawPlayerTableRows(dl(), rows, table);
}

void drawPlayerList()
{
    // Team selection lists the squad inside its own panel; every other page that reaches here
    // lists the eligible players.
    const int32_t page = g_countryScreenPage;
    if (page == kCountryPageTeamSelection)
        panel(167, 133, 748, 715);
    drawPlayerTableHeader(g_countryView, dl());
    if (page == kCountryPageTeamSelection) {
        if (!g_countrySquadPlayers.empty()) {
            drawCountryPlayerRows(g_countrySquadPlayers);
        } else {
            // An empty squad shows a message, and the how-to hints only when the shown side is the
            // user's.
            dl().addText(458, 350, ALIGN_CENTRE, kWhite, 1, "No players currently in squad");
            if (g_shownSideIsUsers) {
                dl().addText(458, 380, ALIGN_CENTRE, kWhite, 1, "Click 'Eligible players' to view your pool of players.");
                dl().addText(458, 410, ALIGN_CENTRE, kWhite, 1, "Right click on a player to add to the squad");
            }
        }
    } else if (!g_countryEligiblePlayers.empty()) {
        drawCountryPlayerRows(g_countryEligiblePlayers);
    }
}

void drawPoolSummary()
{
    // The squad-options hint appears only in tournament career mode.
    if (countryGameMode() == kGameModeTournamentCareer)
        dl().addText(220, 610, ALIGN_LEFT, kWhite, 4, "Right click on players for squad options");
    panel(167, 133, 748, 715);
    panel(750, 133, 1019, 715);
    dl().addText(490, 198, ALIGN_CENTRE, kWhite, 8, "Eligible Players");
    dl().addText(904, 178, ALIGN_CENTRE, kWhite, 1, "%d eligible players",
                 static_cast<int>(g_countryEligiblePlayers.size()));
    // Role classes 1, 10 and 12 count as batsmen, 4 as bowlers, 3 and 14 as allrounders, and 2, 21
    // and 24 as keepers. Any other class, and any invalid index, counts in none of them, so the
    // four counts can sum to less than the eligible total above.
    int batsmen = 0, bowlers = 0, allRounders = 0, keepers = 0;
    for (int32_t index : g_countryEligiblePlayers) {
        if (!isValidPlayer(index))
            continue;
        switch (db_players[static_cast<size_t>(index)].getRoleClass()) {
        case 1:
        case 10:
        case 12: ++batsmen; break;
        case 4: ++bowlers; break;
        case 3:
        case 14: ++allRounders; break;
        case 2:
        case 21:
        case 24: ++keepers; break;
        default: break;
        }
    }
    dl().addText(904, 218, ALIGN_CENTRE, kWhite, 1, "%d batsmen", batsmen);
    dl().addText(904, 258, ALIGN_CENTRE, kWhite, 1, "%d bowlers", bowlers);
    dl().addText(904, 298, ALIGN_CENTRE, kWhite, 1, "%d allrounders", allRounders);
    dl().addText(904, 338, ALIGN_CENTRE, kWhite, 1, "%d keepers", keepers);
}

void drawTeamSheet(const CCountry& side)
{
    const int32_t mode = countryGameMode();
    if (mode == 1)
        drawTeamSheetHint(dl());
    else if (mode == kGameModeCustomSeries)
        dl().addText(190, 740, ALIGN_LEFT, kYellow, 4, "Hint: Drag and drop players onto team sheet");
    else  // at x 30 and y 740 its end ran under the navigation bar's first button
        dl().addText(20, 730, ALIGN_LEFT, kYellow, 4, "Hint: Drag and drop players onto team sheet");
    // An mi_xiFormat outside 0 to kFormats - 1 falls back to 0, which keeps the mi_roleSlots and
    // mi_xi indexing in range.
    const int32_t f = side.mi_xiFormat >= 0 && side.mi_xiFormat < kFormats ? side.mi_xiFormat : 0;
    // Format 0 reads "Test Team" at Test status 1; format 1 reads "One Day Team" when ODI status
    // is above 4; any other format reads "T20 Team".
    const char* teamTitle = f == 0   ? (side.mi_testStatus == 1 ? "Test Team" : "First Class Team")
                            : f == 1 ? (side.mi_odiStatus > 4 ? "One Day Team" : "ODI Team")
                                     : "T20 Team";
    dl().addText(904, 178, ALIGN_CENTRE, kWhite, 8, "%s", teamTitle);
    panel(750, 133, 1019, 523);
    panel(750, 525, 1019, 715);
    const int32_t type = g_countrySquadType;
    // Squad types 0 and 2 are the long-format squads and type 6 the T20 squad; every other type is
    // limited overs, named by ODI status as for the team title.
    const char* squadTitle = (type == 0 || type == 2) ? (side.mi_testStatus == 1 ? "Test Squad" : "FC Squad")
                             : type == 6              ? "T20 Squad"
                             : side.mi_odiStatus > 4  ? "Limited Overs Squad"
                                                      : "ODI Squad";
    dl().addText(490, 198, ALIGN_CENTRE, kWhite, 8, "%s", squadTitle);
    const int32_t* roles = side.mi_roleSlots[f];
    for (int i = 0; i < kXiSlots; ++i) {
        // Each of the kXiSlots rows sits 25 pixels below the last, starting at 227.
        const int y = 25 * i;
        const int32_t p = side.mi_xi[f][i];
        // A negative or invalid index leaves the row without a fitness figure, marks or name.
        const CPlayer* player = p >= 0 && isValidPlayer(p) ? &db_players[static_cast<size_t>(p)] : nullptr;
        panel(947, 227 + y, 1008, 250 + y);
        if (player && player->mb_injured) {
            dl().addText(771, 232 + y, ALIGN_CENTRE, kYellow, 6, "INJ");
        } else if (player) {
            const float fit = player->mf_fitness;
            // Fitness of 80 shows in white, 50 in colour 22 and 30 in colour 14.
            const int colour = fit >= 75.0f ? kWhite : fit >= 40.0f ? 22 : 14;
            dl().addText(771, 232 + y, ALIGN_CENTRE, colour, 6, "%d", static_cast<int>(fit));
        }
        // On the user's side a filled slot is coloured 22 when injured and 13 otherwise; other
        // sides always use 13.
        if (g_shownSideIsUsers && player) {
            filled(760, 227 + y, 986, 250 + y, player->mb_injured ? 22 : 13);
        } else if (g_shownSideIsUsers) {
            panel(760, 227 + y, 986, 250 + y);
            panel(760, 227 + y, 986, 250 + y);
        } else {
            filled(760, 227 + y, 986, 250 + y, 13);
        }
        if (player) {
            // The name ends a space short of the first mark or picture after it.
            int nameEnd = 1008;
            // Each mark is right-aligned at x, so its left edge is x minus its width, and nameEnd
            // keeps the smallest left edge less 3. A "C" 8 pixels wide at 983 leaves the name
            // ending at 972.
            const auto mark = [&](int x, const char* text) {
                dl().addText(x, 231 + y, ALIGN_RIGHT, kYellow, 6, "%s", text);
                nameEnd = std::min(nameEnd, x - drawListTextWidth(6, text) - 3);
            };
            // The captain mark sits left of the keeper and bowler marks, which all share x 1003.
            if (roles[1] == p)
                mark(983, "C");
            if (roles[0] == p)
                mark(1003, "W");
            if (roles[2] == p)
                mark(1003, "B1");
            if (roles[3] == p)
                mark(1003, "B2");
            const int colour = player->mb_injured ? 6 : kWhite;
            // The injury picture at 955 caps the name's end at 952.
            if (player->mb_injured) {
                dl().addSprite(spriteAt(157), 955, 232 + y);
                nameEnd = std::min(nameEnd, 952);
            }
            // The width given is the space from the name's left edge at 829 to nameEnd.
            const FittedName name = fitPlayerName(*player, 1, 6, nameEnd - 829);
            dl().addText(829, 229 + y, ALIGN_LEFT, colour, name.font, "%s", name.text.c_str());
            dl().addSprite(spriteAt(getPlayerFormIconByRole(p)), 785, 230 + y);
            dl().addSprite(spriteAt(getPlayerRoleIcon(p)), 809, 232 + y);
        }
    }
    // The next fixture.
    if (mode == kGameModeCustomSeries || mode == kGameModeClassicMatch) {
        // Custom matches name no ground.
        const int32_t ground = -1;
        int32_t opponent = -1;
        if (customMatchCount() > 0) {
            const CCustomMatch& first = customMatchAt(0);
            // The opponent is whichever side of the first custom match is not the selected
            // country; with no custom matches it stays -1.
            opponent = first.mi_side1 == g_selectedCountry ? first.mi_side2 : first.mi_side1;
        }
        drawNextFixturePanel(ground, dl(), g_selectedCountry, g_countryNextFixture, opponent, -1);
    } else if (g_countryNextFixture >= 0) {
        // A scheduled fixture is drawn from its index, with no ground or opponent given.
        drawNextFixturePanel(-1, dl(), g_selectedCountry, g_countryNextFixture, -1, -1);
    } else if (const CStatsRow* underWay = countryMatchUnderWay()) {
        const CStatsRow& row = *underWay;
        // The box dates the match by its day of the season.
        drawNextFixturePanel(row.mi_ground, dl(), g_selectedCountry, -1,
                             row.mi_home == g_selectedCountry ? row.mi_away : row.mi_home, row.mo_start.mi_seasonDay);
    }
}

void drawRecordsPage(const CCountry& side)
{
    // Any records kind other than 9999 shows the side's own records store; 9999 shows the
    // head-to-head tables below.
    if (g_recordsKind != 9999) {
        // The side's own store of the chosen format and span.
        g_shownRecordsBasin = &countryShownSide()->mo_records[std::clamp(g_countryRecordsBasin, 0, kSideRecordStores - 1)];
        drawRecordsTable(dl(), false);
        return;
    }
    // Basins 2, 4 and 8 choose Test, ODI and T20I; any other basin draws nothing.
    const int32_t format = g_recordsBasin == 2 ? 0 : g_recordsBasin == 4 ? 1 : g_recordsBasin == 8 ? 2 : -1;
    if (format < 0)
        return;
    const char* titles[3] = {"Historical Record - Test Matches", "Historical Record - ODI Matches",
                             "Historical Record - T20I Matches"};
    dl().addText(270, 150, ALIGN_LEFT, kWhite, 1, "%s", titles[format]);
    CHeadToHead total;
    // Opponent -1 sums the side's records against all opponents for the Overall row.
    sumIntRecords(total, side.mi_id, format, -1);
    const bool test = format == 0;
    dl().addText(270, 180, ALIGN_LEFT, kWhite, 1, "Opposition");
    dl().addText(470, 180, ALIGN_RIGHT, kWhite, 1, "Mat");
    dl().addText(530, 180, ALIGN_RIGHT, kWhite, 1, "Won");
    dl().addText(590, 180, ALIGN_RIGHT, kWhite, 1, test ? "Draw" : "Tied");
    dl().addText(650, 180, ALIGN_RIGHT, kWhite, 1, "Lost");
    if (!test)
        dl().addText(710, 180, ALIGN_RIGHT, kWhite, 1, "NR");
    dl().addText(770, 180, ALIGN_RIGHT, kWhite, 1, "High");
    dl().addText(830, 180, ALIGN_RIGHT, kWhite, 1, "Low");
    dl().addText(930, 180, ALIGN_RIGHT, kWhite, 1, "Win%%");
    auto values = [&](const CHeadToHead& row, int y) {
        dl().addText(470, y, ALIGN_RIGHT, kWhite, 1, "%d",
                     row.mi_won + row.mi_lost + row.mi_tied + row.mi_drawn + row.mi_noResult);
        dl().addText(530, y, ALIGN_RIGHT, kWhite, 1, "%d", row.mi_won);
        dl().addText(590, y, ALIGN_RIGHT, kWhite, 1, "%d", test ? row.mi_drawn : row.mi_tied);
        dl().addText(650, y, ALIGN_RIGHT, kWhite, 1, "%d", row.mi_lost);
        if (!test)
            dl().addText(710, y, ALIGN_RIGHT, kWhite, 1, "%d", row.mi_noResult);
        dl().addText(770, y, ALIGN_RIGHT, kWhite, 1, "%d", row.mi_highestTotal);
        dl().addText(830, y, ALIGN_RIGHT, kWhite, 1, "%s", lowestTotalText(row));
        dl().addText(930, y, ALIGN_RIGHT, kWhite, 1, "%s", row.winPercentText().c_str());
    };
    panel(175, 212, 988, 251);
    dl().addSprite(spriteAt(getTeamLogoSprite(-1, 0)), 180, 215);
    dl().addText(270, 220, ALIGN_LEFT, kWhite, 1, "Overall");
    values(total, 220);
    const std::vector<CHeadToHead>& rows = g_countryHeadToHead[format];
    // A negative scroll value starts at row 0. Passes cap at 9, so with 20 rows and scroll 15,
    // rows 15 to 19 are drawn and the loop stops at the end of the list.
    size_t j = static_cast<size_t>(std::max(0, scrollValue()));
    const int passes = static_cast<int>(std::min<size_t>(rows.size(), 8)) + 1;
    for (int k = 0; k < passes; ++k, ++j) {
        if (j >= rows.size())
            break;
        const int y = 260 + 40 * k;
        const CHeadToHead& row = rows[j];
        panel(175, y - 8, 988, y + 31);
        dl().addSprite(spriteAt(getTeamLogoSprite(row.mi_opponent, 0)), 180, y - 5);
        // An opponent that no longer exists shows "-" for its name.
        const char* name = countryExists(row.mi_opponent) ? getCountry(getCountryIndex(row.mi_opponent)).ms_name : "-";
        dl().addText(270, y, ALIGN_LEFT, kWhite, 1, "%s", name);
        values(row, y);
    }
}

void drawInfoPage(const CCountry& side)
{
    dl().addText(230, 150, ALIGN_LEFT, kWhite, 1, "Country Grounds");
    int k = 0;
    // Every matching ground is listed in table order, 20 pixels apart, with no limit on the count.
    for (const CGround& g : db_grounds)
        if (g.mi_country == side.mi_id)
            dl().addText(230, 170 + 20 * k++, ALIGN_LEFT, kWhite, 1, "%s", g.ms_town);
    dl().addText(530, 150, ALIGN_LEFT, kWhite, 1, "Country Teams");
    k = 0;
    // Only teams of kind -1 are listed.
    for (const CTeam& t : db_teams)
        if (t.mi_country == side.mi_id && t.mi_kind == -1)
            dl().addText(530, 170 + 20 * k++, ALIGN_LEFT, kWhite, 1, "%s", t.ms_name);
}

void drawContractsPage(const CCountry& side)
{
    // The permission text and the orders hint appear only when the shown country is the user's
    // post.
    if (countryUserPost() == g_selectedCountry) {
        if (!side.mb_contractsLocked)
            dl().addTextBoxWrapped(230, 650, 1020, 680, ALIGN_LEFT, kWhite, 1, "%s",
                                   "Changes are currently permitted to the list of centrally contracted players. You "
                                   "can add/remove a player from the actions menu in their profile.");
        else
            dl().addTextBoxWrapped(230, 650, 1020, 720, ALIGN_LEFT, kWhite, 1, "%s",
                                   "Changes to list of centrally contracted players are not currently permitted. "
                                   "Changes are allowed once per year.");
        dl().addText(230, 195, ALIGN_LEFT, kYellow, 1, "Right click on centrally contracted players to give orders");
    }
    dl().addText(285, 244, ALIGN_LEFT, 4, 4, "Name");
    dl().addText(655, 244, ALIGN_LEFT, 4, 4, "Orders");
    filled(254, 262, 968, 264, kWhite);
    const std::vector<int32_t>& list = side.mi_centralContracts;
    // At most 12 rows are drawn, starting from the scroll position.
    const int n = std::min<int>(12, static_cast<int>(list.size()));
    const int32_t f = side.mi_xiFormat >= 0 && side.mi_xiFormat < kFormats ? side.mi_xiFormat : 0;
    for (int k = 0; k < n; ++k) {
        // Rows beyond the list are not drawn.
        const int index = scrollValue() + k;
        if (index < 0 || static_cast<size_t>(index) >= list.size())
            break;
        const int32_t p = list[static_cast<size_t>(index)];
        // An invalid index skips its row but keeps its place, because y still comes from k.
        if (!isValidPlayer(p))
            continue;
        const CPlayer& player = db_players[static_cast<size_t>(p)];
        const int y = 291 + 25 * k;
        // The first XI slot holding the player picks the picture 142 plus the slot index.
        for (int j = 0; j < kXiSlots; ++j) {
            if (side.mi_xi[f][j] == p) {
                panel(229, y - 23, 252, y);
                dl().addSprite(spriteAt(142 + j), 232, y - 21);
                break;
            }
        }
        panel(254, y - 23, 276, y);
        dl().addSprite(spriteAt(getPlayerRoleIcon(p)), 258, y - 21);
        panel(278, y - 23, 646, y);
        dl().addText(285, y - 21, ALIGN_LEFT, kWhite, 1, "%s %s", player.ms_firstName, player.ms_surname);
        panel(648, y - 23, 968, y);
        dl().addText(655, y - 21, ALIGN_LEFT, kWhite, 1, "%s",
                     player.mb_restedByCountry ? "You must rest" : "You are free to play domestic cricket");
    }
}

void drawDayByDayPage()
{
    filled(168, 168, 980, 170, kWhite);
    dl().addText(175, 150, ALIGN_LEFT, 4, 4, "Date");
    dl().addText(504, 150, ALIGN_LEFT, 4, 4, "Opposition");
    dl().addText(275, 150, ALIGN_LEFT, 4, 4, "Ground");
    dl().addText(452, 150, ALIGN_LEFT, 4, 4, "Comp");
    dl().addText(713, 150, ALIGN_LEFT, 4, 4, "Result");
    dl().addText(230, 670, ALIGN_LEFT, 4, 4, "Rest Days: %d", g_countryRestDays);
    dl().addText(440, 670, ALIGN_LEFT, 4, 4, "One Day: %d", g_countryOneDayDays);
    dl().addText(650, 670, ALIGN_LEFT, 4, 4, "Multiday: %d", g_countryMultiDayDays);
    // Up to 25 rows; entries past the list's end are skipped, not drawn.
    const int n = std::min<int>(25, static_cast<int>(g_countryDayList.size()));
    for (int k = 0; k < n; ++k) {
        const int e = scrollValue() + k;
        if (e < 0 || static_cast<size_t>(e) >= g_countryDayList.size())
            continue;
        const int y = 170 + 20 * k;
        rowCells(y, {{168, 268}, {270, 445}, {447, 537}, {539, 706}, {708, 980}});
        // The grid is drawn in every mode, but only list mode 300000 fills it.
        if (g_countryDayListMode != 300000)
            continue;
        const CCalendarRow& day = g_countryDayList[static_cast<size_t>(e)];
        // A day without a match shows only its date, through a row built with match id -1.
        if (day.mb_match != 1) {
            CStatsRow dateRow;
            dateRow.mo_start = day.mo_date;
            dateRow.mi_matchId = -1;
            dl().addText(175, y, ALIGN_LEFT, 6, 1, "%s", matchRowDateText(dateRow));
            continue;
        }
        // A match day whose row index falls outside g_countryDayMatches is left blank.
        if (day.mi_row < 0 || static_cast<size_t>(day.mi_row) >= g_countryDayMatches.size())
            continue;
        drawCalendarMatchDay(dl(), day, g_countryDayMatches[static_cast<size_t>(day.mi_row)], g_selectedCountry, y,
                             544);
    }
}

void drawFixtureListPage()
{
    dl().addText(175, 150, ALIGN_LEFT, 4, 4, "Date");
    dl().addText(290, 150, ALIGN_LEFT, 4, 4, "Opposition");
    dl().addText(465, 150, ALIGN_LEFT, 4, 4, "Venue");
    dl().addText(590, 150, ALIGN_LEFT, 4, 4, "Comp");
    dl().addText(680, 150, ALIGN_LEFT, 4, 4, "Result");
    const std::vector<CStatsRow>& rows = g_countrySeasonMatches;
    // At most 20 rows; an empty season shows a message instead.
    const int n = std::min<int>(20, static_cast<int>(rows.size()));
    if (n == 0) {
        dl().addText(230, 170, ALIGN_LEFT, kWhite, 1, "No fixtures are available for this season.");
        return;
    }
    for (int k = 0; k < n; ++k) {
        const int y = 170 + 20 * k;
        rowCells(y, {{168, 286}, {288, 456}, {458, 586}, {588, 676}, {678, 990}});
        const int index = scrollValue() + k;
        // The row's cells are already drawn, so the first row past the list shows empty cells
        // before the loop ends.
        if (index < 0 || static_cast<size_t>(index) >= rows.size())
            break;
        const CStatsRow& m = rows[static_cast<size_t>(index)];
        // Rows in state 4 show only their date.
        if (m.mi_state == 4) {
            dl().addText(175, y, ALIGN_LEFT, 6, 1, "%s", matchRowDateText(m));
            continue;
        }
        const bool home = m.mi_home == g_selectedCountry;
        // Rows with a match id are drawn in colour 6; otherwise home matches are white and away
        // matches yellow.
        const int colour = m.mi_matchId != -1 ? 6 : home ? kWhite : kYellow;
        dl().addText(175, y, ALIGN_LEFT, colour, 1, "%s", matchRowDateText(m));
        // Each text kept to its cell: words that would run into the next
        // column are left off.
        dl().addTextBox(295, y, 456, y + 17, ALIGN_LEFT, colour, 1, "%s",
                        home ? matchRowAwayName(m) : matchRowHomeName(m));
        dl().addTextBox(465, y, 586, y + 17, ALIGN_LEFT, colour, 1, "%s", matchRowGroundText(m));
        dl().addTextBox(590, y, 676, y + 17, ALIGN_LEFT, colour, 1, "%s",
                        matchRowTitleText(0, m.mi_fixture, m.mi_competition));
        dl().addTextBox(680, y, 990, y + 17, ALIGN_LEFT, colour, 1, "%s", matchRowResultReason(m, g_selectedCountry));
    }
}

} // namespace

void countryScreen_draw()
{
    // The list is cleared first, so a missing side leaves the frame empty.
    dl().clear();
    const CCountry* sidePtr = countryShownSide();
    if (sidePtr == nullptr)
        return;
    const CCountry& side = *sidePtr;
    const int32_t page = g_countryScreenPage;
    addScreenFrame(dl());
    // Team selection and the pool draw their own panels; every other page shares this one.
    if (page != kCountryPageTeamSelection && page != kCountryPagePool)
        panel(167, 150, 1019, 715);
    drawCornerLine();
    // The coach's name takes the line under the title, except in a custom series, where that line
    // holds the match title.
    if (countryGameMode() != kGameModeCustomSeries && isTeamControlledByCoach(g_selectedCountry, countryUserCoachIndex())) {
        if (const CCoach* coach = countryUserCoach())
            dl().addText(512, 53, ALIGN_CENTRE, kWhite, 1, "%s %s", coach->ms_firstName, coach->ms_surname);
    }
    dl().addText(512, 15, ALIGN_CENTRE, kWhite, 2, "%s", side.ms_name);
    dl().addSprite(spriteAt(getTeamLogoSprite(side.mi_id, 0)), 936, 22);
    if (page == kCountryPageTeamSelection || page == kCountryPagePool)
        drawPlayerList();
    drawSquadInformation(side);
    if (page == kCountryPagePool)
        drawPoolSummary();
    if (page == kCountryPageTeamSelection)
        drawTeamSheet(side);
    if (page == kCountryPageRecords)
        drawRecordsPage(side);
    // A custom series draws no info, contracts, day-by-day or fixture pages.
    if (countryGameMode() == kGameModeCustomSeries)
        return;
    if (page == kCountryPageInfo)
        drawInfoPage(side);
    if (page == kCountryPageContracts)
        drawContractsPage(side);
    if (page == kCountryPageDayByDay)
        drawDayByDayPage();
    if (page == kCountryPageFixtureList)
        drawFixtureListPage();
}
