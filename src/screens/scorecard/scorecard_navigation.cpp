// The scorecard screen's widgets and lifecycle: the page tabs, the title,
// "Save As Web Page", the ground and competition links, the view list, the
// scroll bar and the invisible row spots placed over the rows of each page;
// the update that turns their clicks into page changes, and the refresh that
// lays the page out and redraws it.

#include <algorithm>
#include <cstdio>

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "data/tables.h"
#include "gui/buttons.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "match/match.h"
#include "platform/log.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/player_rankings.h"
#include "match/match_types.h"

// Builds and runs the scorecard screen's widgets: enter creates every widget with new, files them
// in g_scorecardWidgets and computes each innings' top performers, and leave or the next enter
// deletes them again. The update reads clicks from the tabs, links, view list and row spots and
// turns them into changes of g_scorecardPage, g_scorecardView, g_scorecardInnings and
// g_scorecardLine. refreshScorecardPage then hides every row spot, shows the ones the current page
// and view need, sets the title and scroll range, and redraws. The scorecard screen, the shared
// page globals and scorecardScreen_draw are the only state the steps share, so every page change
// must end in refreshScorecardPage.
CWidgetBlock g_scorecardWidgets;
CHeader* g_scorecardTitle = nullptr;
CButton* g_scorecardSaveButton = nullptr;
// Enter captions them Summary, Innings 1 to 4, Cumulative and Match Notes; layoutTabs then
// recaptions tabs 1 to 4 for the match, and selectScorecardTab maps each index to a page.
CButton* g_scorecardPageTabs[kScorecardTabCount] = {};
CHighlightedSpot* g_scorecardGroundSpot = nullptr;
CHighlightedSpot* g_scorecardCompetitionSpot = nullptr;
CDropDownListBox* g_scorecardViewList = nullptr;
CScrollBar* g_scorecardScrollBar = nullptr;
// Index scheme on the summary: 0 to 3 are the innings headings, batsmen use 4, 7, 16 and 19 and
// bowlers 10, 13, 22 and 25, three each, one block per innings slot. On an innings card 0 to 10
// are batting rows and 11 upward bowling rows; on pages 21 and 22 spot 0 opens the player profile
// and spot 1 returns to the innings card.
CHighlightedSpot* g_scorecardRowSpots[kScorecardRowSpots] = {};
// Loaded by loadPitchSprite, freed on leave and on release, reloaded on the second release
// callback.
CSprite g_scorecardPitchSprite;

namespace {

constexpr const char* kPitchSmallFile = "graphics/pics/pitch_small.bmp";
// Index into the window's key table, checked when a summary heading is clicked.
constexpr int kLeftShiftKey = 42;
// Screens the scorecard links to, built elsewhere and reached by id.
constexpr int kCompetitionScreenId = 110;
constexpr int kCountryScreenId = 123;
constexpr int kSeriesScreenId = 127;
constexpr int kGroundScreenId = 132;

// A missing g_cricket counts as not a custom series.
bool customSeries()
{
    return g_cricket != nullptr && g_cricket->mi_gameMode == kGameModeCustomSeries;
}

// 0 when there is no g_cricket, so mode checks such as gameMode() == 1 then fail.
int gameMode()
{
    return g_cricket != nullptr ? g_cricket->mi_gameMode : 0;
}

// Without an application the switch is skipped and the caller carries on as if it had happened.
void switchTo(int id)
{
    if (g_application != nullptr)
        setScreen(g_application, id);
}

// Sets the widget's rectangle and the point its caption is drawn at.
void place(CGUIObject* w, int x, int y, int width, int height, int captionX, int captionY)
{
    w->setRect(x, y, width, height);
    w->mi_captionX = captionX;
    w->mi_captionY = captionY;
}

// Spots exist only between enter and leave, so a call outside that span does nothing; a shown spot
// is also enabled, because refreshScorecardPage hides and disables them all first.
void showSpot(int i, int x, int y, int width, int height, int captionX, int captionY)
{
    CHighlightedSpot* spot = g_scorecardRowSpots[i];
    if (spot == nullptr)
        return;
    place(spot, x, y, width, height, captionX, captionY);
    spot->show();
    spot->enable();
}

// Maximum of the scroll bar, 0 when the value is not positive; true when
// there is something to scroll.
bool setScrollRange(int maximum)
{
    // Example: 40 over summaries with 12 visible give maximum 28 and true; 10 summaries give -2,
    // stored as 0, and false, so the caller disables the bar. The value is always put back to the
    // top.
    CScrollBar* bar = g_scorecardScrollBar;
    if (bar == nullptr)
        return maximum > 0;
    bar->mi_maximum = std::max(0, maximum);
    bar->mi_value = 0;
    return maximum > 0;
}

void showScrollBar(int x, int y, int width, int height, int captionX, int captionY)
{
    if (g_scorecardScrollBar == nullptr)
        return;
    place(g_scorecardScrollBar, x, y, width, height, captionX, captionY);
    g_scorecardScrollBar->show();
}

void enableScrollBar(bool on)
{
    if (g_scorecardScrollBar == nullptr)
        return;
    if (on)
        g_scorecardScrollBar->enable();
    else
        g_scorecardScrollBar->disable();
}

void hideViewList()
{
    if (g_scorecardViewList == nullptr)
        return;
    g_scorecardViewList->disable();
    g_scorecardViewList->hide();
}

void setTitle(const std::string& text)
{
    if (g_scorecardTitle != nullptr)
        g_scorecardTitle->setCaption(text.c_str());
}

// The innings slot shown in a summary row (the follow-on swaps the last
// two).
int slotOfRow(const CMatch& m, int row)
{
    // With the follow-on enforced, row 2 shows slot 3 and row 3 shows slot 2; rows 0 and 1 are
    // unchanged.
    if (m.mi_followOn == kFollowOnEnforced && row >= 2)
        return row == 2 ? 3 : 2;
    return row;
}

// The swap is its own inverse, so the same mapping turns a slot back into its row.
int rowOfSlot(const CMatch& m, int slot)
{
    return slotOfRow(m, slot);
}

// The spots of the summary: two innings headings and their top performers
// in a limited-overs match, four rows in a multi-day one.
void placeSummarySpots(const CMatch& m)
{
    // First spot index of each slot's three batsmen and three bowlers; together with the four
    // headings they cover indices 0 to 27.
    static const int kBatsmenSpot[4] = {4, 7, 16, 19};
    static const int kBowlersSpot[4] = {10, 13, 22, 25};
    const bool multiDay = isMultiDayType(m.mi_type);
    // Unstarted innings get no spots at all, so clicks on their empty rows find nothing shown.
    for (int slot = 0; slot < (multiDay ? 4 : 2); ++slot) {
        const CInnings& in = m.mc_innings[slot];
        if (in.mb_started == 0)
            continue;
        // Multi-day headings sit at y = 157 + 120 × row, e.g. row 2 at 397; limited-overs headings
        // at 175 + 230 × slot, e.g. slot 1 at 405. The performer rows start 53 (multi-day) or 65
        // pixels below the heading.
        const int row = multiDay ? rowOfSlot(m, slot) : slot;
        if (multiDay)
            showSpot(row, 167, 157 + 120 * row, 852, 49, 593, 173 + 120 * row);
        else
            showSpot(slot, 167, 175 + 230 * slot, 852, 49, 593, 191 + 230 * slot);
        for (int k = 0; k < 3; ++k) {
            const int y = multiDay ? 210 + 120 * row + 20 * k : 240 + 230 * slot + 30 * k;
            const int h = multiDay ? 19 : 29;
            const int cy = multiDay ? y + 1 : y + 6;
            // A negative performer entry means no player in that place, and its spot stays hidden.
            if (in.mi_topBatsmen[k] >= 0)
                showSpot(kBatsmenSpot[slot] + k, 175, y, 330, h, 340, cy);
            if (in.mi_topBowlers[k] >= 0)
                showSpot(kBowlersSpot[slot] + k, 662, y, 330, h, 827, cy);
        }
    }
}

std::string summaryTitle()
{
    // A custom series uses a fixed title instead of the page title.
    if (customSeries())
        return "International Series Match";
    return scorecardPageTitle();
}

// Puts the view back to the batting card (view 111); the list ids are not the list order, so ids
// map to views only through the table in the update.
void resetViewListForInnings()
{
    g_scorecardView = 111;
    CDropDownListBox* list = g_scorecardViewList;
    if (list == nullptr)
        return;
    place(list, 700, 123, 104, 25, 752, 127);
    list->mi_closedHeight = 25;
    list->show();
    list->enable();
    list->clearItems();
    list->mi_selected = 0;
    list->setCaption("Batting Card");
    list->addItem("Batting Card", 0);
    list->addItem("Bowling Card", 2);
    list->addItem("Partnerships", 1);
    list->addItem("Over by Over", 4);
}

void openInningsCard(int slot)
{
    // Innings slots 0 to 3 become pages 11 to 14.
    g_scorecardPage = 11 + slot;
    resetViewListForInnings();
    refreshScorecardPage();
}

void openBatsman(int slot, int position)
{
    // Page 21 is the batsman page; layoutScorecardSubTabs also gives it the ball-by-ball and
    // spider list and sets view 200.
    g_scorecardInnings = slot;
    g_scorecardLine = position;
    layoutScorecardSubTabs(21);
    refreshScorecardPage();
}

void openBowler(int slot, int line)
{
    g_scorecardInnings = slot;
    g_scorecardLine = line;
    // Page 22 is the bowler page, which has no view list.
    g_scorecardPage = 22;
    hideViewList();
    refreshScorecardPage();
}

void openProfile(int32_t player)
{
    // A negative player means none, and the click is ignored.
    if (player < 0)
        return;
    // In a custom series the profile screen is told to come back here.
    if (gameMode() == kGameModeCustomSeries)
        g_profileReturnScreen = kScorecardScreen;
    g_selectedPlayer = player;
    switchTo(kProfileScreen);
}

// The batting position of a batting line, the line itself when no
// position names it.
int positionOfLine(const CInnings& in, int32_t line)
{
    for (int p = 0; p < 11; ++p)
        if (in.mi_battingOrder[p] == line)
            return p;
    return line;
}

// The k-th bowling line with a ball, in the order of first use; -1 none.
int bowlerOfRow(const CInnings& in, int k)
{
    for (int i = 0; i < 11; ++i) {
        const int32_t line = in.mi_bowlersUsed[i];
        // Skips empty entries, lines outside 0 to 10 and bowlers who have bowled no ball.
        if (line < 0 || line > 10 || in.mc_bowling[line].mi_balls <= 0)
            continue;
        // Post-decrement: k counts down once for each qualifying line, so k = 1 returns the second
        // bowler who has bowled.
        if (k-- == 0)
            return line;
    }
    return -1;
}

// True when a click on the summary was handled (the update ends).
bool summaryClicks(const CMatch& m)
{
    // Each of the first four spots is read, but the first one clicked ends the loop.
    const bool multiDay = isMultiDayType(m.mi_type);
    for (int i = 0; i < 4; ++i) {
        if (!takeClick(g_scorecardRowSpots[i]))
            continue;
        const int slot = multiDay ? slotOfRow(m, i) : i;
        // A click on an unstarted innings is still taken as handled, so nothing after it runs in
        // this update.
        if (m.mc_innings[slot].mb_started == 0)
            return true;
        // Holding the left shift key opens the batting side's team or country screen instead of
        // its innings card.
        if (g_window != nullptr && g_window->mab_keys[kLeftShiftKey])
            openTeamFromScorecard(m.mc_innings[slot].mi_battingTeam);
        else
            openInningsCard(slot);
        return true;
    }
    static const int kBatsmenSpot[4] = {4, 7, 16, 19};
    static const int kBowlersSpot[4] = {10, 13, 22, 25};
    // Every slot's spots are read, including hidden ones; a click only acts when that place has a
    // performer.
    for (int slot = 0; slot < 4; ++slot) {
        const CInnings& in = m.mc_innings[slot];
        for (int k = 0; k < 3; ++k) {
            // The click is taken before the performer check; the top batsman's line is turned into
            // a batting position because openBatsman expects one.
            if (takeClick(g_scorecardRowSpots[kBatsmenSpot[slot] + k]) && in.mi_topBatsmen[k] >= 0) {
                openBatsman(slot, positionOfLine(in, in.mi_topBatsmen[k]));
                return true;
            }
            if (takeClick(g_scorecardRowSpots[kBowlersSpot[slot] + k]) && in.mi_topBowlers[k] >= 0) {
                openBowler(slot, in.mi_topBowlers[k]);
                return true;
            }
        }
    }
    return false;
}

void redraw()
{
    // The draw reads g_scorecardScroll, so the bar's value is copied in first.
    if (g_scorecardScrollBar != nullptr)
        g_scorecardScroll = g_scorecardScrollBar->mi_value;
    scorecardScreen_draw();
    if (g_window != nullptr)
        g_window->mb_redraw = 1;
}

// A fresh choice in the view list: its id, -1 when none.
int viewListChoice()
{
    CDropDownListBox* list = g_scorecardViewList;
    // Only a list whose mode is DROPDOWN_PICKED reports a choice.
    if (list == nullptr || list->mi_mode != DROPDOWN_PICKED)
        return -1;
    return list->getSelectedId();
}

void closeViewList(const char* caption)
{
    CDropDownListBox* list = g_scorecardViewList;
    // Uses the list without a null check, so callers call it only while the list exists.
    list->close();
    list->setCaption(caption);
}

void scorecardScreen_update()
{
    CScrollBar* bar = g_scorecardScrollBar;
    // Nothing is handled before enter has made the scroll bar or without a match to show.
    if (bar == nullptr || g_scorecardMatch == nullptr)
        return;
    const CMatch& m = *g_scorecardMatch;

    // A clicked bar redraws at once; a wheel step redraws only when it moved the value.
    if (bar->mi_state == GUI_CLICKED)
        redraw();
    const int shownFirst = bar->mi_value;
    if (bar->mb_visible != 0 && scrollByWheel(*bar) && bar->mi_value != shownFirst)
        redraw();

    // The ground, competition and save controls are checked before any page-specific clicks; the
    // first two end the update.
    if (takeClick(g_scorecardGroundSpot)) {
        g_selectedGround = m.mi_ground;
        switchTo(kGroundScreenId);
        return;
    }
    if (takeClick(g_scorecardCompetitionSpot)) {
        // The competition spot is only enabled in mode 1, and the click is dropped in any other
        // mode.
        if (gameMode() != 1)
            return;
        const int32_t c = m.mi_competition;
        // Example: competition 120 or 550 opens the competition screen, 650 the series screen; 493
        // to 504 and 599 open nothing.
        if (c < 493 || (c >= 505 && c <= 598)) {
            g_selectedCompetition = c;
            switchTo(kCompetitionScreenId);
        } else if (c >= 600) {
            g_selectedSeries = c;
            switchTo(kSeriesScreenId);
        }
        return;
    }
    if (takeClick(g_scorecardSaveButton))
        saveScorecardAsWebPage();

    // The page is read once here; the branches below change it only just before they return.
    const int page = g_scorecardPage;
    if (page == 10 && summaryClicks(m))
        return;
    if (page >= 11 && page <= 14) {
        const CInnings& in = m.mc_innings[page - 11];
        for (int i = 0; i < kScorecardRowSpots; ++i) {
            if (!takeClick(g_scorecardRowSpots[i]))
                continue;
            // In the batting view a row index is the batting position; in the bowling view rows
            // from 11 are bowlers in their order of first use.
            if (g_scorecardView == 111) {
                openBatsman(page - 11, i);
                return;
            }
            if (g_scorecardView == 113 && i >= 11) {
                const int line = bowlerOfRow(in, i - 11);
                if (line >= 0) {
                    openBowler(page - 11, line);
                    return;
                }
            }
        }
    }
    if (page == 21) {
        const int choice = viewListChoice();
        // Ids 200 and 201 are the ball-by-ball and spider views; any other choice just closes the
        // list unchanged.
        if (choice == 200 || choice == 201) {
            g_scorecardView = choice;
            refreshScorecardPage();
            // The list is closed and recaptioned after the refresh, then the page is drawn again
            // to show the new caption.
            closeViewList(choice == 200 ? "Ball by Ball" : "Spider");
            redraw();
        } else if (choice >= 0) {
            g_scorecardViewList->close();
        }
    }
    if (page == 21 || page == 22) {
        if (takeClick(g_scorecardRowSpots[0])) {
            // Spot 0 is the player name, opening the batsman's or bowler's profile.
            openProfile(page == 21 ? scorecardBatsmanPlayer() : scorecardBowlerPlayer());
            return;
        }
        if (takeClick(g_scorecardRowSpots[1])) {
            // Spot 1 goes back to the card of the innings the player appeared in.
            openInningsCard(g_scorecardInnings);
            return;
        }
    }
    if (g_scorecardPage >= 11 && g_scorecardPage <= 14) {
        const int choice = viewListChoice();
        if (choice >= 0) {
            static const struct {
                int id;
                int view;
                const char* caption;
            } kViews[4] = {{0, 111, "Batting Card"}, {1, 112, "Partnerships"}, {2, 113, "Bowling Card"},
                           {4, 116, "Over by Over"}};
            const char* caption = nullptr;
            // Ids 0, 1, 2 and 4 map to views 111, 112, 113 and 116; an unmatched id refreshes with
            // the view unchanged and leaves the caption as it was.
            for (const auto& v : kViews)
                if (v.id == choice) {
                    g_scorecardView = v.view;
                    caption = v.caption;
                }
            refreshScorecardPage();
            g_scorecardViewList->close();
            if (caption != nullptr)
                g_scorecardViewList->setCaption(caption);
            redraw();
        }
    }
    // Tabs come last, so a click handled above wins over a tab in the same update.
    for (int tab = 0; tab < kScorecardTabCount; ++tab)
        if (takeClick(g_scorecardPageTabs[tab])) {
            selectScorecardTab(tab);
            return;
        }
}

void scorecardScreen_postUpdate() {}

// Tab captions and places by match type.
void layoutTabs(const CMatch& m)
{
    CButton** tabs = g_scorecardPageTabs;
    // Limited-overs matches have two innings: tabs 1 and 2 become the sides, 153 pixels wide from
    // x 286, and tabs 3 to 5 move up to follow them.
    if (!isMultiDayType(m.mi_type)) {
        for (int s = 0; s < 2; ++s) {
            place(tabs[1 + s], 286 + 153 * s, 81, 153, 33, 362 + 153 * s, 89);
            // The side's full name, its short name when that does not fit
            // the tab.
            const int32_t side = m.mc_innings[s].mi_battingTeam;
            tabs[1 + s]->setCaption(m.getSideName(side));
            // 12 pixels are kept as margin, so captions wider than 141 pixels fall back to the
            // short name.
            if (tabs[1 + s]->mi_captionWidth > 153 - 12)
                tabs[1 + s]->setCaption(m.getSideShortName(side));
        }
        place(tabs[3], 592, 81, 103, 33, 643, 89);
        tabs[3]->setCaption("Over by Over");
        place(tabs[4], 695, 81, 103, 33, 746, 89);
        tabs[4]->setCaption("Run Rate");
        place(tabs[5], 798, 81, 103, 33, 849, 89);
        return;
    }
    for (int s = 0; s < 4; ++s) {
        const CInnings& in = m.mc_innings[s];
        char caption[64];
        // Slots 0 and 1 are the first innings, 2 and 3 the second; tabs of innings with no legal
        // ball are disabled.
        std::snprintf(caption, sizeof caption, s < 2 ? "%s 1st Inn" : "%s 2nd Inn",
                      m.getSideShortName(in.mi_battingTeam));
        tabs[1 + s]->setCaption(caption);
        if (in.mi_legalBalls <= 0)
            tabs[1 + s]->disable();
    }
}

// "Scorecard of match <id>:" and the score of every started innings.
void logScores(const CMatch& m)
{
    std::string line;
    for (const CInnings& in : m.mc_innings) {
        if (in.mb_started == 0)
            continue;
        char score[96];
        // The comma goes only before the second and later scores, giving for example "Scorecard of
        // match 7: A 250/8, B 251/3".
        std::snprintf(score, sizeof score, "%s %s %d/%d", line.empty() ? "" : ",",
                      m.getSideShortName(in.mi_battingTeam), in.getTotal(), in.countWicketsFallen());
        line += score;
    }
    logMessage("Scorecard of match %d:%s", m.mi_id, line.c_str());
}

// Pictures are converted to the screen's format: none without a screen.
void loadPitchSprite()
{
    // The old surface is freed first, so a reload after release holds just one picture.
    g_scorecardPitchSprite.freeSurface();
    g_scorecardPitchSprite.mb_reportErrors = 0;
    if (g_window != nullptr && g_window->mp_screen != nullptr)
        g_scorecardPitchSprite.load(kPitchSmallFile);
}

template <typename T>
T* make(int x, int y, int w, int h, int captionX, int captionY, const char* caption)
{
    // The caller owns the widget; deleteWidgets deletes it.
    T* widget = new T;
    place(widget, x, y, w, h, captionX, captionY);
    if (caption != nullptr)
        widget->setCaption(caption);
    return widget;
}

void deleteWidgets()
{
    // The block is emptied before the deletes, so it never holds a deleted widget.
    g_scorecardWidgets.mvp_widgets.clear();
    for (CHighlightedSpot*& spot : g_scorecardRowSpots) {
        delete spot;
        spot = nullptr;
    }
    for (CButton*& tab : g_scorecardPageTabs) {
        delete tab;
        tab = nullptr;
    }
    delete g_scorecardTitle;
    g_scorecardTitle = nullptr;
    delete g_scorecardSaveButton;
    g_scorecardSaveButton = nullptr;
    delete g_scorecardGroundSpot;
    g_scorecardGroundSpot = nullptr;
    delete g_scorecardCompetitionSpot;
    g_scorecardCompetitionSpot = nullptr;
    delete g_scorecardViewList;
    g_scorecardViewList = nullptr;
    delete g_scorecardScrollBar;
    g_scorecardScrollBar = nullptr;
}

void scorecardScreen_enter()
{
    if (g_application != nullptr) {
        // History recording is turned off and the date shown while the scorecard is up.
        g_application->mb_recordHistory = 0;
        g_application->mb_showDate = 1;
    }
    // Deleting first lets enter run again without keeping the previous set of widgets.
    deleteWidgets();
    // The title starts at the left, clear of the view list.
    g_scorecardTitle = make<CHeader>(160, 125, 864, 25, 592, 129, "Summary");
    g_scorecardTitle->mi_style = 0;
    g_scorecardSaveButton = make<CButton>(870, 125, 143, 23, 941, 128, "Save As Web Page");
    static const struct {
        int x, w, cx;
        const char* caption;
    } kTabs[kScorecardTabCount] = {{160, 126, 223, "Summary"},   {286, 123, 347, "Innings 1"},
                                   {409, 123, 470, "Innings 2"}, {532, 123, 593, "Innings 3"},
                                   {655, 123, 716, "Innings 4"}, {778, 123, 839, "Cumulative"},
                                   {901, 123, 962, "Match Notes"}};
    for (int t = 0; t < kScorecardTabCount; ++t) {
        g_scorecardPageTabs[t] = make<CButton>(kTabs[t].x, 81, kTabs[t].w, 33, kTabs[t].cx, 89, kTabs[t].caption);
        g_scorecardPageTabs[t]->mi_style = kButtonNavSmall;
    }
    g_scorecardGroundSpot = make<CHighlightedSpot>(800, 53, 218, 23, 909, 56, nullptr);
    g_scorecardGroundSpot->setHint("View ground information");
    g_scorecardCompetitionSpot = make<CHighlightedSpot>(340, 53, 344, 23, 512, 56, nullptr);
    g_scorecardCompetitionSpot->setHint("View competition screen");
    g_scorecardViewList = make<CDropDownListBox>(700, 123, 104, 25, 752, 127, "Batting Card");
    // Each entry starts with the batting card view.
    resetViewListForInnings();

    // Row spots are filed first, then the title, save button, tabs, view list, scroll bar and the
    // two links.
    g_scorecardWidgets.mvp_widgets.clear();
    loadPitchSprite();
    for (int i = 0; i < kScorecardRowSpots; ++i) {
        CHighlightedSpot* spot = make<CHighlightedSpot>(10, 10, 20, 20, 20, 12, nullptr);
        // Only the four summary headings react to the shift key, so only they get the hint.
        if (i < 4)
            spot->setHint("Hold LEFT SHIFT and click to view team screen");
        spot->hide();
        spot->disable();
        g_scorecardRowSpots[i] = spot;
        g_scorecardWidgets.add(spot);
    }
    g_scorecardScrollBar = make<CScrollBar>(1000, 152, 18, 550, 1009, 419, nullptr);
    g_scorecardScrollBar->mb_horizontal = 0;
    g_scorecardScrollBar->mi_minimum = 0;
    // Statistical notes show 28 events at a time; fewer events give maximum 0.
    g_scorecardScrollBar->mi_maximum =
        g_scorecardMatch != nullptr ? std::max(0, static_cast<int>(g_scorecardMatch->mvo_events.size()) - 28) : 0;
    g_scorecardScrollBar->mi_value = 0;
    g_scorecardScrollBar->mi_state = GUI_NORMAL;
    g_scorecardScrollBar->hide();

    g_scorecardWidgets.add(g_scorecardTitle);
    g_scorecardWidgets.add(g_scorecardSaveButton);
    for (CButton* tab : g_scorecardPageTabs)
        g_scorecardWidgets.add(tab);
    g_scorecardWidgets.add(g_scorecardViewList);
    g_scorecardWidgets.add(g_scorecardScrollBar);
    g_scorecardWidgets.add(g_scorecardGroundSpot);
    g_scorecardWidgets.add(g_scorecardCompetitionSpot);

    // Top performers must be found before refreshScorecardPage, because the summary spots and
    // their clicks read them.
    if (g_scorecardMatch != nullptr) {
        logScores(*g_scorecardMatch);
        layoutTabs(*g_scorecardMatch);
        for (CInnings& in : g_scorecardMatch->mc_innings)
            in.findTopPerformers();
    }
    g_scorecardScroll = 0;
    refreshScorecardPage();
    if (customSeries())
        hideNavigationBarExceptContinue();
}

void scorecardScreen_overlay()
{
    if (g_application != nullptr)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_scorecardDrawList.render();
    g_scorecardWidgets.draw();
    // The "View:" label sits left of the view list, which only the batsman page shows with this
    // label.
    if (g_scorecardPage == 21 && g_window != nullptr && g_application != nullptr)
        drawText(650, 127, g_window, ALIGN_LEFT, 7, g_application->map_fonts[0], "View:");
}

void scorecardScreen_leave()
{
    deleteWidgets();
    g_scorecardPitchSprite.freeSurface();
}

// Frees only the picture; the widgets stay.
void scorecardScreen_release()
{
    g_scorecardPitchSprite.freeSurface();
}

// Reloads the picture freed by the release callback.
void scorecardScreen_release2()
{
    loadPitchSprite();
}

} // namespace

void openTeamFromScorecard(int32_t side)
{
    // Values from 1000 upward are teams, lower ones countries; the country screen opens on page
    // 5504.
    if (side >= 1000) {
        g_selectedTeam = side;
        switchTo(kTeamScreen);
    } else {
        g_selectedCountry = side;
        g_countryScreenPage = 5504;
        switchTo(kCountryScreenId);
    }
}

// Sets the page and its view list but does not refresh; callers call refreshScorecardPage next.
// Pages other than 11 to 14, 21 and 22 keep the list as it was.
void layoutScorecardSubTabs(int page)
{
    g_scorecardPage = page;
    if (page == 21) {
        g_scorecardView = 200;
        CDropDownListBox* list = g_scorecardViewList;
        if (list == nullptr)
            return;
        // The batsman page uses a smaller list than the innings cards.
        place(list, 700, 123, 100, 20, 750, 125);
        list->mi_closedHeight = 20;
        list->show();
        list->enable();
        list->clearItems();
        list->mi_selected = 0;
        list->setCaption("Ball by Ball");
        list->addItem("Ball by Ball", 200);
        list->addItem("Spider", 201);
    } else if (page == 22) {
        hideViewList();
    } else if (page >= 11 && page <= 14) {
        resetViewListForInnings();
    }
}

void selectScorecardTab(int tab)
{
    // No match counts as limited overs.
    const bool multiDay = g_scorecardMatch != nullptr && isMultiDayType(g_scorecardMatch->mi_type);
    switch (tab) {
    case 0: g_scorecardPage = 10; break;
    case 1: layoutScorecardSubTabs(11); break;
    case 2: layoutScorecardSubTabs(12); break;
    // In a limited-overs match tabs 3 and 4 are the over-by-over and run-rate pages, 23 and 24,
    // not innings cards.
    case 3:
        if (multiDay)
            layoutScorecardSubTabs(13);
        else
            g_scorecardPage = 23;
        break;
    case 4:
        if (multiDay)
            layoutScorecardSubTabs(14);
        else
            g_scorecardPage = 24;
        break;
    case 5: g_scorecardPage = 25; break;
    case 6: g_scorecardPage = 15; break;
    // An unknown tab changes nothing and skips the refresh.
    default: return;
    }
    refreshScorecardPage();
}

void refreshScorecardPage()
{
    // Everything page-specific is hidden and the scroll position reset, so each branch below shows
    // only what its page needs.
    for (CHighlightedSpot* spot : g_scorecardRowSpots)
        if (spot != nullptr) {
            spot->hide();
            spot->disable();
        }
    if (g_scorecardScrollBar != nullptr) {
        g_scorecardScrollBar->hide();
        g_scorecardScrollBar->setValue(0);
    }
    g_scorecardScroll = 0;
    const CMatch* m = g_scorecardMatch;
    const int page = g_scorecardPage;
    if (m != nullptr && page == 10) {
        hideViewList();
        placeSummarySpots(*m);
        setTitle(summaryTitle());
    } else if (m != nullptr && page >= 11 && page <= 14) {
        if (g_scorecardViewList != nullptr) {
            g_scorecardViewList->enable();
            g_scorecardViewList->show();
        }
        const CInnings& in = m->mc_innings[page - 11];
        // Over by over shows 12 summaries at a time; the bar is disabled when they all fit.
        if (g_scorecardView == 116) {
            showScrollBar(985, 210, 18, 478, 994, 441);
            enableScrollBar(setScrollRange(static_cast<int>(in.mvo_summaries.size()) - 12));
        } else if (g_scorecardView == 111) {
            // Eleven batting rows at y = 178 + 20 × i, e.g. row 10 at 378, only once the innings
            // has started.
            if (in.mb_started != 0)
                for (int i = 0; i < 11; ++i)
                    showSpot(i, 167, 178 + 20 * i, 852, 19, 593, 179 + 20 * i);
        } else if (g_scorecardView == 113) {
            int k = 0;
            // One row per bowler who has bowled, stopping at the first index with none and at the
            // last spot there is.
            for (int i = 0; i < 11 && 11 + k < kScorecardRowSpots; ++i) {
                if (bowlerOfRow(in, k) < 0)
                    break;
                showSpot(11 + k, 207, 198 + 20 * k, 762, 19, 588, 199 + 20 * k);
                ++k;
            }
        }
        setTitle(scorecardPageTitle());
    } else if (m != nullptr && page == 15) {
        hideViewList();
        setTitle("Statistical Notes");
        showScrollBar(1000, 152, 18, 550, 1009, 419);
        // The bar is enabled even at maximum 0, but hidden when all events fit in the 28 rows.
        const int records = static_cast<int>(m->mvo_events.size());
        setScrollRange(records - 28);
        enableScrollBar(true);
        if (records <= 28 && g_scorecardScrollBar != nullptr)
            g_scorecardScrollBar->hide();
    } else if (m != nullptr && page >= 23 && page <= 25) {
        hideViewList();
        setTitle(scorecardPageTitle());
    } else if (m != nullptr && (page == 21 || page == 22)) {
        if (page == 21 && g_scorecardViewList != nullptr) {
            g_scorecardViewList->enable();
            g_scorecardViewList->show();
        }
        showSpot(0, 411, 163, 400, 35, 611, 172);
        showSpot(1, 835, 207, 175, 20, 922, 209);
        setTitle(scorecardPageTitle());
        const bool bowling = page == 22;
        const int32_t player = bowling ? scorecardBowlerPlayer() : scorecardBatsmanPlayer();
        const int deliveries = scorecardDeliveriesOf(player, bowling);
        // Nine deliveries fit on the batsman page and eight on the bowler page; the batsman page
        // scrolls only in the ball-by-ball view.
        const int shown = bowling ? 8 : 9;
        if (bowling || g_scorecardView == 200) {
            showScrollBar(985, 288, 18, 358, 994, 459);
            enableScrollBar(setScrollRange(deliveries - shown));
        }
    }
    if (g_scorecardCompetitionSpot != nullptr) {
        // Matches the update, which acts on competition clicks only in mode 1.
        if (gameMode() == 1)
            g_scorecardCompetitionSpot->enable();
        else
            g_scorecardCompetitionSpot->disable();
    }
    logMessage("Scorecard page %d, view %d", page, g_scorecardView);
    // Draws at once and flags the window for a redraw.
    scorecardScreen_draw();
    if (g_window != nullptr)
        g_window->mb_redraw = 1;
}

CScreenRecord scorecardScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kScorecardScreen;
    // The widget block's skin is set only when an application exists.
    record.mi_kind = 2;
    record.mp_enter = scorecardScreen_enter;
    record.mp_update = scorecardScreen_update;
    record.mp_postUpdate = scorecardScreen_postUpdate;
    record.mp_overlay = scorecardScreen_overlay;
    record.mp_draw = scorecardScreen_draw;
    record.mp_leave = scorecardScreen_leave;
    record.mp_release = scorecardScreen_release;
    record.mp_release2 = scorecardScreen_release2;
    record.mp_widgets = &g_scorecardWidgets;
    if (g_application != nullptr)
        g_scorecardWidgets.mp_skin = &g_application->mo_skin;
    return record;
}
