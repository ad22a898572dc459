/*
 * Shows one table from one records store, chosen by two globals: the basin code g_recordsBasin and
 * the record kind g_recordsKind. openRecordsScreen and openRecordsLink set both and switch
 * screens. Enter looks the store up again from the code, so setting only the codes is enough.
 * drawRecordsTable picks one of three layouts by kind: partnerships by wicket, team box tables or
 * player line tables. With recordsScreen false it draws only the table, with a "Date" column in
 * place of "Season".
 */
#include "screens/records/records_screen.h"

#include <algorithm>
#include <string>

#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "stats/records_basin.h"
#include "screens/career_panels.h"

// The store being drawn; set from the basin code by openRecordsScreen and recordsScreen_enter, and
// read by drawRecordsTable.
CRecordsBasin* g_shownRecordsBasin = nullptr;
CDrawList g_recordsDrawList;
CWidgetBlock g_recordsWidgets;
CHeader* g_recordsTitle = nullptr;

namespace {

constexpr int kWhite = 2;
constexpr int kHeading = 4;
constexpr int kGrey = 6;
constexpr int kYellow = 7;

void band(CDrawList& l, int x1, int y1, int x2, int y2)
{
    l.addRect(1, x1, y1, x2, y2, 0, 0);
}

void heading(CDrawList& l, int x, const char* text)
{
    l.addText(x, 150, 1, kHeading, 1, "%s", text);
}

// The cell's box ends at y, so the text sits in the 24 pixels above y; box tables use this, while
// line tables draw their text at y itself.
void cell(CDrawList& l, int x1, int y, int x2, const char* text)
{
    l.addTextBox(x1, y - 24, x2, y, 1, kWhite, 1, "%s", text);
}

// The ground column, and the ground of a record's match kept to it: a name
// too long is cut after its last whole word that fits, marked "...".
constexpr int kGroundLeft = 790;
constexpr int kGroundRight = 935;

std::string groundText(CMatchReference& match)
{
    // The fit width is 935 - 790 = 145 pixels in font 1.
    return fitDrawListTextAtWord(1, recordEntryGroundText(match), kGroundRight - kGroundLeft);
}

void groundCell(CDrawList& l, int y, CMatchReference& match)
{
    l.addTextBox(kGroundLeft, y, kGroundRight, y + 21, 1, kWhite, 1, "%s", groundText(match).c_str());
}

// The line an empty records table shows in place of its rows.
void noRecordsYet(CDrawList& l)
{
    l.addText(598, 200, 3, kWhite, 1, "No records yet");
}

// Kinds drawn as team tables by drawBoxTable; partnerships and the other kinds that have a heading
// use their own layouts.
bool isBoxKind(int32_t kind)
{
    switch (kind) {
    case kRecInningsWins:
    case kRecRunsWins:
    case kRecNarrowestWins:
    case kRecClosestDraws:
    case kRecHighestTotals:
    case kRecFourthInningsWins:
    case kRecLowestTotals:
    case kRecHighestAggregates:
    case kRecLowestAggregates: return true;
    default: return false;
    }
}

void drawBoxTable(CDrawList& l, CRecordsBasin& basin, int32_t kind, const char* dateHeading)
{
    int rows = 0;
    // A null table means the store has none for this kind, and nothing is drawn, not even the
    // headings.
    CTeamRecordEntry* table = basin.teamTable(kind, &rows);
    if (table == nullptr)
        return;
    const char* valueHeading = kind == kRecInningsWins     ? "Innings and"
                               : kind == kRecClosestDraws  ? "Runs To Win"
                               : kind == kRecRunsWins || kind == kRecNarrowestWins ? "Runs"
                               : kind == kRecLowestAggregates || kind == kRecHighestAggregates ? "Total Runs"
                                                                                                : "Total";
    // Aggregate kinds get no Team column.
    const bool withTeam = kind != kRecLowestAggregates && kind != kRecHighestAggregates;
    heading(l, 225, valueHeading);
    if (withTeam)
        heading(l, 310, "Team");
    heading(l, 490, "Match");
    heading(l, kGroundLeft, "Ground");
    heading(l, 940, dateHeading);
    int listed = 0;
    // At most ten rows. A skipped entry leaves its slot empty rather than moving the next one up,
    // because y comes from k.
    for (int k = 0; k < std::min(rows, 10); ++k) {
        CTeamRecordEntry& e = table[k];
        // A lowest total is shown when either value is positive; every other kind needs a positive
        // first value.
        const bool shown = kind == kRecLowestTotals ? (e.mi_value > 0 || e.mi_value2 > 0) : e.mi_value > 0;
        if (!shown)
            continue;
        ++listed;
        const int y = 194 + 25 * k;
        band(l, 182, y - 26, 1014, y - 3);
        char value[48];
        // For highest totals, a second value of 10 prints the runs alone; otherwise it prints
        // runs/second value, with " dec" when mb_flag is set, e.g. 350 and 7 with the flag give
        // "350/7 dec".
        if (kind == kRecHighestTotals) {
            if (e.mi_value2 == 10)
                std::snprintf(value, sizeof value, "%d", e.mi_value);
            else if (e.mb_flag)
                std::snprintf(value, sizeof value, "%d/%d dec", e.mi_value, e.mi_value2);
            else
                std::snprintf(value, sizeof value, "%d/%d", e.mi_value, e.mi_value2);
        } else if (kind == kRecFourthInningsWins && e.mi_value2 != 10) {
            // Fourth-innings wins print the second value too unless it is 10, e.g. "287/6".
            std::snprintf(value, sizeof value, "%d/%d", e.mi_value, e.mi_value2);
        } else {
            std::snprintf(value, sizeof value, "%d", e.mi_value);
        }
        cell(l, 225, y, 305, value);
        if (withTeam)
            cell(l, 310, y, 485, recordEntryTeamName(e));
        cell(l, 490, y, 785, recordEntryMatchText(e.mo_match));
        cell(l, kGroundLeft, y, kGroundRight, groundText(e.mo_match).c_str());
        cell(l, 940, y, 1019, recordEntryDateText(e.mo_match));
    }
    // listed counts only rows actually drawn, so a table whose entries are all empty shows "No
    // records yet".
    if (listed == 0)
        noRecordsYet(l);
}

void drawLineTable(CDrawList& l, CRecordsBasin& basin, int32_t kind, const char* dateHeading)
{
    int rows = 0;
    CPlayerRecordEntry* table = basin.playerTable(kind, &rows);
    if (table == nullptr)
        return;
    const bool bowling = kind == kRecBestInningsBowling || kind == kRecBestMatchBowling;
    // Fastest fifties and hundreds list ten rows, the other player tables twenty.
    const int limit = kind == kRecFastestFifties || kind == kRecFastestHundreds ? 10 : 20;
    const int matchX = kind == kRecHighestScores ? 500 : bowling ? 490 : 550;
    const char* valueHeading = kind == kRecHighestScores     ? "Score"
                               : kind == kRecFastestFifties  ? "Balls To 50"
                               : kind == kRecFastestHundreds ? "Balls To 100"
                                                             : "Figures";
    heading(l, 225, valueHeading);
    heading(l, 320, "Player");
    heading(l, matchX, "Match");
    heading(l, kGroundLeft, "Ground");
    heading(l, 940, dateHeading);
    int listed = 0;
    for (int k = 0; k < std::min(rows, limit); ++k) {
        CPlayerRecordEntry& e = table[k];
        // Entries without a positive value are skipped, leaving their row empty.
        if (e.mi_value <= 0)
            continue;
        ++listed;
        const int y = 170 + 25 * k;
        band(l, 182, y - 2, 1014, y + 21);
        // For highest scores a second value of 1 adds "*"; bowling kinds print value/value2, e.g.
        // "7/45"; the rest print the value alone.
        if (kind == kRecHighestScores)
            l.addText(225, y, 1, kWhite, 1, e.mi_value2 == 1 ? "%d*" : "%d", e.mi_value);
        else if (bowling)
            l.addText(225, y, 1, kWhite, 1, "%d/%d", e.mi_value, e.mi_value2);
        else
            l.addText(225, y, 1, kWhite, 1, "%d", e.mi_value);
        l.addText(320, y, 1, kWhite, 1, "%s", recordEntryPlayerName(e.ms_name, e.mi_player));
        l.addText(matchX, y, 1, kWhite, 1, "%s", recordEntryMatchText(e.mo_match));
        groundCell(l, y, e.mo_match);
        l.addText(940, y, 1, kWhite, 1, "%s", recordEntryDateText(e.mo_match));
    }
    if (listed == 0)
        noRecordsYet(l);
}

void drawPartnerships(CDrawList& l, CRecordsBasin& basin, const char* dateHeading)
{
    heading(l, 225, "Wicket");
    heading(l, 290, "Runs");
    heading(l, 350, "Batsmen and Match");
    heading(l, kGroundLeft, "Ground");
    heading(l, 940, dateHeading);
    static const char* const kOrdinals[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    // All ten wickets always get a band and their ordinal; the rest of a row is drawn only when
    // its runs are positive.
    for (int w = 0; w < 10; ++w) {
        CPartnershipRecordEntry& e = basin.mo_partnerships[w];
        // Each wicket takes 47 pixels: names, ground and date on y, and the match on a second line
        // at y + 22.
        const int y = 170 + 47 * w;
        band(l, 182, 168 + 47 * w, 1014, 213 + 47 * w);
        l.addText(225, y, 1, kYellow, 1, "%s", kOrdinals[w]);
        if (e.mi_runs <= 0)
            continue;
        // A partnership with mb_ended 0 gets "*".
        l.addText(290, y, 1, kWhite, 1, e.mb_ended == 0 ? "%d*" : "%d", e.mi_runs);
        l.addText(350, y, 1, kWhite, 1, "%s", recordEntryPlayerName(e.ms_name1, e.mi_player1));
        l.addText(520, y, 1, kGrey, 1, "and");
        l.addText(580, y, 1, kWhite, 1, "%s", recordEntryPlayerName(e.ms_name2, e.mi_player2));
        groundCell(l, y, e.mo_match);
        l.addText(940, y, 1, kWhite, 1, "%s", recordEntryDateText(e.mo_match));
        l.addText(350, y + 22, 1, kWhite, 1, "%s", recordEntryMatchText(e.mo_match));
    }
}

} // namespace

// Null for any kind without a heading; drawRecordsTable then draws no table for that kind.
const char* recordsKindHeading(int32_t kind)
{
    switch (kind) {
    case kRecPartnerships: return "Partnership Records";
    case kRecHighestScores: return "Highest Individual Score";
    case kRecFastestFifties: return "Fastest 50's (by balls faced)";
    case kRecFastestHundreds: return "Fastest 100's (by balls faced)";
    case kRecHighestTotals: return "Highest Innings Total";
    case kRecFourthInningsWins: return "Highest Fourth Innings Total To Win";
    case kRecLowestTotals: return "Lowest Completed Innings Total";
    case kRecLowestAggregates: return "Lowest Match Aggregate";
    case kRecHighestAggregates: return "Highest Match Aggregate";
    case kRecBestInningsBowling: return "Best Bowling Figures";
    case kRecBestMatchBowling: return "Best Bowling Figures (in a match)";
    case kRecInningsWins: return "Highest Winning Margin By An Innings";
    case kRecRunsWins: return "Highest Winning Margin By Runs";
    case kRecNarrowestWins: return "Smallest Winning Margin By Runs";
    case kRecClosestDraws: return "Closest Draw By Runs Remaining";
    default: return nullptr;
    }
}

// Codes 1, 2, 3, 7 and 8 have their own stores; 4, 0 and any other code fall to the ODI store.
CRecordsBasin* globalRecordsBasin(int32_t code)
{
    switch (code) {
    case 1: return &db_firstClassRecords;
    case 2: return &db_testRecords;
    case 3: return &db_listARecords;
    case 7: return &db_t20Records;
    case 8: return &db_t20iRecords;
    default: return &db_odiRecords;
    }
}

void decodeRecordsLink(int32_t value, int32_t* code, int32_t* kind)
{
    // The thousands give the basin code and the remainder the kind: 2015 gives code 2 and kind 15,
    // while 999 or 5003 give 0 and 0.
    const int32_t c = value / 1000;
    const bool known = value >= 1000 && (c == 1 || c == 2 || c == 3 || c == 4 || c == 7 || c == 8);
    *code = known ? c : 0;
    *kind = known ? value % 1000 : 0;
}

void openRecordsScreen(int32_t code, int32_t kind)
{
    // Both codes are stored before switching, so the records screen's enter finds them.
    g_recordsKind = kind;
    g_recordsBasin = code;
    g_shownRecordsBasin = globalRecordsBasin(code);
    if (g_application != nullptr)
        setScreen(g_application, kRecordsScreen);
}

void openRecordsLink(int32_t value)
{
    int32_t code = 0;
    int32_t kind = 0;
    decodeRecordsLink(value, &code, &kind);
    openRecordsScreen(code, kind);
}

void drawRecordsTable(CDrawList& list, bool recordsScreen)
{
    // The screen's own list is cleared even when drawing into another list, and the date and clock
    // always go to it; titles and the table go to list.
    g_recordsDrawList.clear();
    const int32_t kind = g_recordsKind;
    if (recordsScreen) {
        if (g_application != nullptr && g_application->mb_showDate && g_cricket != nullptr) {
            g_recordsDrawList.addText(13, 14, 1, kWhite, 1, "%s", g_cricket->mo_date.toText());
            g_recordsDrawList.addText(13, 34, 1, kWhite, 1, "%s", pageClockText());
        }
        if (const char* title = recordsKindHeading(kind))
            list.addText(512, 15, 3, kWhite, 2, "%s", title);  // centred: right-aligned at 512 ran off the page
        // Only codes 1 to 4 have a subtitle; codes 7 and 8 show none.
        const int32_t code = g_recordsBasin;
        const char* subtitle = code == 1   ? "First Class Records"
                               : code == 2 ? "Test Match Records"
                               : code == 3 ? "List-A Limited Overs Records"
                               : code == 4 ? "One Day International Records"
                                           : nullptr;
        if (subtitle != nullptr)
            list.addText(512, 53, 1, kWhite, 2, "%s", subtitle);
    }
    if (g_shownRecordsBasin == nullptr)
        return;
    CRecordsBasin& basin = *g_shownRecordsBasin;
    const char* dateHeading = recordsScreen ? "Season" : "Date";
    // Partnerships are checked first, then box kinds; any other kind with a heading becomes a
    // player line table.
    if (kind == kRecPartnerships)
        drawPartnerships(list, basin, dateHeading);
    else if (isBoxKind(kind))
        drawBoxTable(list, basin, kind, dateHeading);
    else if (recordsKindHeading(kind) != nullptr)
        drawLineTable(list, basin, kind, dateHeading);
}

void recordsScreen_draw()
{
    drawRecordsTable(g_recordsDrawList, true);
    addScreenFrame(g_recordsDrawList);
}

void recordsScreen_enter()
{
    // The navigation bar's records menus set only the codes: the store
    // follows the basin code.
    g_shownRecordsBasin = globalRecordsBasin(g_recordsBasin);
    g_recordsWidgets.mvp_widgets.clear();
    if (g_application != nullptr) {
        g_recordsWidgets.mp_skin = &g_application->mo_skin;
        g_recordsWidgets.mp_navigationPanel = &g_application->mo_navigationPanel;
    }
    g_recordsTitle = new CHeader;
    g_recordsTitle->setRect(160, 125, 864, 25);
    g_recordsTitle->setCaption("Records");
    // The caption follows the store's own mi_kind, not the code; the ODI caption covers any kind
    // not listed.
    const int32_t kind = g_shownRecordsBasin->mi_kind;
    g_recordsTitle->setCaption(kind == 1   ? "First Class Cricket Records"
                               : kind == 2 ? "Test Match Cricket Records"
                               : kind == 3 ? "List-A Limited Overs Cricket Records"
                               : kind == 7 ? "T20 Cricket Records"
                               : kind == 8 ? "T20I Cricket Records"
                                           : "One Day International Records");
    g_recordsWidgets.add(g_recordsTitle);
    if (g_application != nullptr)
        g_application->mb_showDate = 1;
    recordsScreen_draw();
}

void recordsScreen_overlay()
{
    if (g_application == nullptr)
        return;
    g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    // The panel is painted before the draw list, so the titles and rows appear on it.
    drawPanel(167, 150, 1019, 715);
    g_recordsDrawList.render();
    g_recordsWidgets.draw();
}

void recordsScreen_leave()
{
    // Emptied before the title is deleted, so the block holds no freed pointer.
    g_recordsWidgets.mvp_widgets.clear();
    delete g_recordsTitle;
    g_recordsTitle = nullptr;
    g_recordsDrawList.clear();
}

CScreenRecord recordsScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kRecordsScreen;
    record.mi_kind = 2;
    record.mp_enter = recordsScreen_enter;
    record.mp_draw = recordsScreen_draw;
    record.mp_overlay = recordsScreen_overlay;
    record.mp_leave = recordsScreen_leave;
    // The screen takes no input of its own: update and post-update do nothing.
    record.mp_update = emptyScreenCallback;
    record.mp_postUpdate = emptyScreenCallback;
    record.mp_widgets = &g_recordsWidgets;
    return record;
}
