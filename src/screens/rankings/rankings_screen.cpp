/*
 * Runs the world rankings screen. Enter builds the widgets and resets to Test batting, update
 * turns clicks into state changes, draw fills g_rankingsDrawList from the chosen ranking table,
 * and overlay paints background, list and widgets. drawRankingsTitle must run whenever the
 * discipline or format changes: it recomputes g_rankingsOrder, enables only the row spots that
 * have entries and resets the scroll bar to the top. Row k on screen shows order position scroll
 * value plus k. Leave deletes every widget and nulls its pointer, and the null checks elsewhere
 * rely on that.
 */
#include "screens/rankings/rankings_screen.h"

#include <algorithm>

#include "app/screen_registry.h"
#include "world/cricket.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/sprite.h"
#include "people/country.h"
#include "people/player.h"
#include "screens/rankings/rankings_rows.h"
#include "stats/player_rankings.h"
#include "screens/career_panels.h"

// Both are reset by rankingsScreen_enter; update changes them only through the two buttons and the
// format chooser.
int32_t g_rankingsDiscipline = kRankingsBatting;
int32_t g_rankingsFormat = 1;
CDrawList g_rankingsDrawList;
CWidgetBlock g_rankingsWidgets;
std::vector<int> g_rankingsOrder;

CButton* g_rankingsBattingButton = nullptr;
CButton* g_rankingsBowlingButton = nullptr;
CDropDownListBox* g_rankingsFormatChooser = nullptr;
// Filled in enter and nulled in leave; a null slot is skipped when rows are enabled or disabled.
CHighlightedSpot* g_rankingsRowSpots[kRankingsRowSpots] = {};
CScrollBar* g_rankingsScrollBar = nullptr;
CHeader* g_rankingsTitle = nullptr;

namespace {

constexpr int kWhite = 2;
constexpr int kYellow = 7;
constexpr int kRiseMarker = 54;
constexpr int kFallMarker = 55;

// Order position of the top row; 0 while no scroll bar exists, so a draw before enter starts at
// the first entry.
int scrollValue()
{
    return g_rankingsScrollBar != nullptr ? g_rankingsScrollBar->mi_value : 0;
}

// Rebuilds the draw list at once and flags the window so the new list gets painted.
void redraw()
{
    rankingsScreen_draw();
    if (g_window != nullptr)
        g_window->mb_redraw = 1;
}

} // namespace

std::vector<CPlayerRanking>* rankingsTable(int32_t format)
{
    switch (format) {
    case 1: return &g_playerRankings.db_testPlayerRankings;
    case 2: return &g_playerRankings.db_odiPlayerRankings;
    case 3: return &g_playerRankings.db_t20PlayerRankings;
    default: return nullptr;
    }
}

void drawRankingsTitle()
{
    const std::vector<CPlayerRanking>* table = rankingsTable(g_rankingsFormat);
    const bool batting = g_rankingsDiscipline == kRankingsBatting;
    const int length = table != nullptr ? static_cast<int>(table->size()) : 0;
    // The as-of date array has three slots: formats 1 to 3 map to 0 to 2, and any other value is
    // clamped into range, e.g. 5 gives slot 2.
    const int slot = std::clamp(g_rankingsFormat - 1, 0, 2);
    if (g_rankingsTitle != nullptr)
        g_rankingsTitle->setCaption(
            rankingsTitleText(g_rankingsFormat, batting, length > 0, g_playerRankings.mo_asOf[slot]).c_str());
    // The order shown is a sorted copy: the ranking tables keep theirs.
    g_rankingsOrder = table != nullptr ? rankingsDisplayOrder(*table, batting) : std::vector<int>();
    // Only as many spots as there are entries are clickable: with 7 entries, spots 0 to 6 are
    // enabled and 7 to 19 disabled.
    for (int k = 0; k < kRankingsRowSpots; ++k) {
        CHighlightedSpot* spot = g_rankingsRowSpots[k];
        if (spot == nullptr)
            continue;
        if (k < length)
            spot->enable();
        else
            spot->disable();
    }
    if (CScrollBar* bar = g_rankingsScrollBar) {
        // A new table or discipline always starts at the top.
        bar->mi_value = 0;
        // The maximum is the first order position of the last full page: 57 entries give 57 - 20 =
        // 37, so the last view shows ranks 38 to 57; 20 or fewer entries leave the bar disabled.
        const int n = length - kRankingsRowSpots;
        if (n > 0) {
            bar->enable();
            bar->mi_maximum = n;
        } else {
            bar->disable();
            bar->mi_maximum = 0;
        }
    }
}

void drawRankingsRows(const std::vector<CPlayerRanking>& table, bool batting, int first)
{
    CDrawList& l = g_rankingsDrawList;
    const int length = static_cast<int>(table.size());
    const int m = std::min(kRankingsRowSpots, length);
    // An empty table draws one band with the notice and then no rows, since m is 0.
    if (length == 0) {
        l.addRect(1, 215, 180, 980, 199, 0, 0);
        l.addText(310, 180, 1, kWhite, 1, "Not enough matches played yet to generate rankings.");
    }
    for (int k = 0; k < m; ++k) {
        // i is the position in the shown order, so the rank printed is i + 1 whatever table entry
        // it maps to.
        const int i = first + k;
        if (i < 0 || i >= length)
            continue;
        // If the order is shorter than the table, the table position is used as is.
        const int index = i < static_cast<int>(g_rankingsOrder.size()) ? g_rankingsOrder[static_cast<size_t>(i)] : i;
        if (index < 0 || index >= length)
            continue;
        const CPlayerRanking& entry = table[static_cast<size_t>(index)];
        const int y = 180 + 20 * k;
        l.addRect(1, 215, y, 980, y + 19, 0, 0);
        // The rank in the rows' own font, ending at the flag: the heading
        // font is taller than a row and ran over the rows below.
        l.addText(240, y, ALIGN_RIGHT, kWhite, 1, "%d", i + 1);
        // An entry whose player is not a known record still gets its band, rank, flag and figures,
        // but no name, and "No Team" because its nationality stays -1.
        const bool known = isPlayerRecord(entry.mi_player);
        const CPlayer* player = known ? &db_players[static_cast<size_t>(entry.mi_player)] : nullptr;
        const int32_t nationality = player != nullptr ? player->mi_nationality : -1;
        l.addSprite(spriteAt(getTeamLogoSprite(nationality, 1)), 255, y);
        if (player != nullptr)
            l.addText(310, y, 1, kWhite, 1, "%s %s", player->ms_initials, player->ms_surname);
        if (nationality == -1 || db_countries.empty())
            l.addText(490, y, 1, kWhite, 1, "No Team");
        else
            l.addText(490, y, 1, kYellow, 1, "%s", getCountry(getCountryIndex(nationality)).ms_name);
        // The current rating of the chosen discipline, then the best rating in the next column.
        l.addText(600, y, 1, kYellow, 1, "%2.1f", static_cast<double>(batting ? entry.mf_batting : entry.mf_bowling));
        l.addText(655, y, 1, kYellow, 1, "%2.1f",
                  static_cast<double>(batting ? entry.mf_bestBatting : entry.mf_bestBowling));
        // A negative movement is a rise. A player who went from 5th to 3rd gets d = -2, and the
        // row shows the rise marker with 2. No movement draws nothing.
        const int d = rankingMovement(entry, batting);
        if (d < 0) {
            l.addSprite(spriteAt(kRiseMarker), 860, y);
            l.addText(890, y, 1, kYellow, 1, "%d", -d);
        } else if (d > 0) {
            l.addSprite(spriteAt(kFallMarker), 860, y);
            l.addText(890, y, 1, kYellow, 1, "%d", d);
        }
    }
}

void rankingsScreen_draw()
{
    CDrawList& l = g_rankingsDrawList;
    // The list is rebuilt from scratch on every call: frame, panel band, date and clock when dates
    // are shown, then the heading and rows.
    l.clear();
    addScreenFrame(l);
    l.addRect(1, 167, 130, 1019, 715, 0, 0);
    if (g_application != nullptr && g_application->mb_showDate && g_cricket != nullptr) {
        l.addText(13, 14, 1, kWhite, 1, "%s", g_cricket->mo_date.toText());
        l.addText(13, 34, 1, kWhite, 1, "%s", pageClockText());
    }
    const bool batting = g_rankingsDiscipline == kRankingsBatting;
    l.addText(512, 15, 3, kWhite, 2, "%s", batting ? "World Batting Rankings" : "World Bowling Rankings");
    const std::vector<CPlayerRanking>* table = rankingsTable(g_rankingsFormat);
    // A day simulated while the screen is shown may have changed the table:
    // the order shown is taken again.
    if (table != nullptr && g_rankingsOrder.size() != table->size())
        g_rankingsOrder = rankingsDisplayOrder(*table, batting);
    // Rows start at the scroll bar's value; a discipline other than batting or bowling draws no
    // rows.
    if (table != nullptr && (g_rankingsDiscipline == kRankingsBatting || g_rankingsDiscipline == kRankingsBowling))
        drawRankingsRows(*table, batting, scrollValue());
}

void rankingsScreen_enter()
{
    // The block is emptied first so widgets from an earlier visit are not listed twice.
    g_rankingsWidgets.mvp_widgets.clear();
    if (g_application != nullptr) {
        g_rankingsWidgets.mp_skin = &g_application->mo_skin;
        g_rankingsWidgets.mp_navigationPanel = &g_application->mo_navigationPanel;
    }
    g_rankingsBattingButton = new CButton;
    g_rankingsBattingButton->setRect(207, 81, 400, 33);
    g_rankingsBattingButton->setCaption("Batting");
    g_rankingsBattingButton->mi_style = 2;
    g_rankingsBowlingButton = new CButton;
    g_rankingsBowlingButton->setRect(608, 81, 400, 33);
    g_rankingsBowlingButton->setCaption("Bowling");
    g_rankingsBowlingButton->mi_style = 2;
    g_rankingsFormatChooser = new CDropDownListBox;
    g_rankingsFormatChooser->setRect(820, 123, 150, 20);
    g_rankingsFormatChooser->mi_closedHeight = 20;
    // The filter list global points at this chooser while the three format items are added; leave
    // sets it back to null.
    g_rankingsFilterList = g_rankingsFormatChooser;
    addRankingsFilterItem("Tests", 1);
    addRankingsFilterItem("ODIs", 2);
    addRankingsFilterItem("T20s", 3);
    // Selecting id 1 with the caption "Tests" keeps the chooser in step with g_rankingsFormat = 1
    // set below.
    g_rankingsFormatChooser->selectById(1);
    g_rankingsFormatChooser->setCaption("Tests");
    for (int k = 0; k < kRankingsRowSpots; ++k) {
        g_rankingsRowSpots[k] = new CHighlightedSpot;
        // Spot k covers the row drawn at y = 180 + 20k, the step drawRankingsRows uses, so spot 3
        // sits at y = 240.
        g_rankingsRowSpots[k]->setRect(215, 180 + 20 * k, 775, 19);
    }
    g_rankingsScrollBar = new CScrollBar;
    g_rankingsScrollBar->mb_horizontal = 0;
    g_rankingsScrollBar->setRect(985, 180, 20, 400);
    g_rankingsTitle = new CHeader;
    g_rankingsTitle->setRect(160, 125, 864, 25);
    g_rankingsTitle->setCaption("Details");

    g_rankingsWidgets.add(g_rankingsTitle);
    g_rankingsWidgets.add(g_rankingsBattingButton);
    g_rankingsWidgets.add(g_rankingsBowlingButton);
    for (CHighlightedSpot* spot : g_rankingsRowSpots)
        g_rankingsWidgets.add(spot);
    g_rankingsWidgets.add(g_rankingsScrollBar);
    g_rankingsWidgets.add(g_rankingsFormatChooser);

    // Each visit starts on Test batting. drawRankingsTitle must run before the first draw so the
    // order, spots and scroll range fit that table.
    g_rankingsDiscipline = kRankingsBatting;
    g_rankingsFormat = 1;
    drawRankingsTitle();
    if (g_application != nullptr)
        g_application->mb_showDate = 1;
    rankingsScreen_draw();
}

void rankingsScreen_leave()
{
    // The block is emptied before the widgets are deleted so it never holds freed pointers.
    g_rankingsWidgets.mvp_widgets.clear();
    g_rankingsFilterList = nullptr;
    delete g_rankingsBattingButton;
    g_rankingsBattingButton = nullptr;
    delete g_rankingsBowlingButton;
    g_rankingsBowlingButton = nullptr;
    delete g_rankingsFormatChooser;
    g_rankingsFormatChooser = nullptr;
    for (CHighlightedSpot*& spot : g_rankingsRowSpots) {
        delete spot;
        spot = nullptr;
    }
    delete g_rankingsScrollBar;
    g_rankingsScrollBar = nullptr;
    delete g_rankingsTitle;
    g_rankingsTitle = nullptr;
    g_rankingsDrawList.clear();
}

void rankingsScreen_update()
{
    // A null scroll bar means the widgets are not built, and nothing is handled.
    if (g_rankingsScrollBar == nullptr)
        return;
    CScrollBar* bar = g_rankingsScrollBar;
    // Bar clicks and wheel scrolling only move the first shown row, so they only redraw;
    // drawRankingsTitle would reset the value to 0.
    if (isClicked(bar))
        redraw();
    if (scrollByWheel(*bar))
        redraw();
    // A discipline change goes through drawRankingsTitle to re-sort by the other rating and jump
    // back to the top.
    if (takeClick(g_rankingsBattingButton)) {
        g_rankingsDiscipline = kRankingsBatting;
        drawRankingsTitle();
        redraw();
    } else if (takeClick(g_rankingsBowlingButton)) {
        g_rankingsDiscipline = kRankingsBowling;
        drawRankingsTitle();
        redraw();
    }
    // An id outside 1 to 3 keeps the old format, but the title, order and scroll are still
    // refreshed and the list is closed.
    if (g_rankingsFormatChooser->mi_mode == DROPDOWN_PICKED) {
        const int id = g_rankingsFormatChooser->getSelectedId();
        if (id >= 1 && id <= 3)
            g_rankingsFormat = id;
        drawRankingsTitle();
        g_rankingsFormatChooser->close();
        redraw();
    }
    const std::vector<CPlayerRanking>* table = rankingsTable(g_rankingsFormat);
    for (int k = 0; k < kRankingsRowSpots; ++k) {
        if (!isClicked(g_rankingsRowSpots[k]))
            continue;
        g_rankingsRowSpots[k]->mi_state = GUI_NORMAL;
        // The clicked spot maps through the scroll value and g_rankingsOrder to a table entry;
        // e.g. scroll 37 and spot 2 give order position 39.
        const int i = bar->mi_value + k;
        if (table == nullptr || i >= static_cast<int>(g_rankingsOrder.size()))
            continue;
        const int index = g_rankingsOrder[static_cast<size_t>(i)];
        if (index < 0 || index >= static_cast<int>(table->size()))
            continue;
        const CPlayerRanking& entry = (*table)[static_cast<size_t>(index)];
        // An entry without a player opens nothing.
        if (entry.mi_player == -1)
            continue;
        g_selectedPlayer = entry.mi_player;
        if (g_application != nullptr)
            setScreen(g_application, kProfileScreen);
        // Returns at once after switching, so no later spot is handled.
        return;
    }
}

void rankingsScreen_overlay()
{
    if (g_application == nullptr)
        return;
    // Painted in order: background, the draw list, the widgets, then the format label straight
    // onto the window.
    g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_rankingsDrawList.render();
    g_rankingsWidgets.draw();
    const int slot = drawListFontSlot(1);
    if (slot >= 0 && g_window != nullptr)
        drawText(705, 126, g_window, 1, kWhite, g_application->map_fonts[slot], "Choose Format:");
}

CScreenRecord rankingsScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kRankingsScreen;
    record.mi_kind = 2;
    record.mp_enter = rankingsScreen_enter;
    record.mp_leave = rankingsScreen_leave;
    record.mp_update = rankingsScreen_update;
    // No post-update work; all redraws happen in update.
    record.mp_postUpdate = emptyScreenCallback;
    record.mp_draw = rankingsScreen_draw;
    record.mp_overlay = rankingsScreen_overlay;
    record.mp_widgets = &g_rankingsWidgets;
    return record;
}
