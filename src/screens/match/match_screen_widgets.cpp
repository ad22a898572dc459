// The match screen's widgets and dialogs as enter makes them: the question,
// message and watch options dialogs and the screen's other dialogs, the play
// controls, panel spots and lists, their order in the widget block, and the
// scoreboard rows' pop-up menu.

#include "screens/match/match_screen.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/field_editor_dialog.h"
#include "screens/match/match_autoplay_dialog.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_panel_controls.h"
#include "screens/match/player_dialog.h"
#include "screens/match/player_selection_dialog.h"
#include "screens/match/match_screen_parts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <SDL/SDL_ttf.h>

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/main_loop.h"
#include "app/match_view.h"
#include "app/options.h"
#include "app/score_format.h"
#include "app/screen_registry.h"
#include "app/sounds.h"
#include "app/startup.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "gui/widget.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/match/match_panels.h"
#include "screens/scorecard/scorecard_screen.h"

using namespace matchscreen;

namespace {

// The row menu's width as made, and the margin its items are set in.
constexpr int kRowMenuWidth = 130;
// Room left on each side of the widest item when fillRowContextMenu widens the menu.
constexpr int kRowMenuMargin = 3;

// Passes g_created to makeWidget with each widget, so every widget this file makes goes on the
// list the screen keeps of what enter created.
template <typename T> T* make(int x, int y, int w, int h, const char* caption = nullptr, const char* hint = nullptr)
{
    return makeWidget<T>(g_created, x, y, w, h, caption, hint);
}

CButton* button(int x, int y, int w, int h, const char* caption, const char* hint = nullptr, int style = 0)
{
    CButton* b = make<CButton>(x, y, w, h, caption, hint);
    b->mi_style = style;
    return b;
}

// Dialogs start hidden and fixed, and top makes them modal; every call in this file passes true.
CDialog* dialog(const char* caption, int x, int y, int w, int h, bool top)
{
    CDialog* d = make<CDialog>(x, y, w, h, caption);
    d->mb_fixed = 1;
    d->mb_modal = top ? 1 : 0;
    d->mb_visible = 0;
    return d;
}

} // namespace

namespace matchscreen {

void createDialogs(const CMatch& m)
{
    // On top of the screen's widgets: the lower panel's drop-down lies across
    // its "Select All" row.
    g_watchOptionsDialog = dialog("Options", 372, 140, 280, 495 + kWatchOptionsDrop, true);
    // The boxes carry no caption: the content callback draws the twelve
    // beside them; the three display settings sit below the buttons' row.
    g_watchOptionsDialog->mf_drawContent = drawWatchOptionsDialog;
    // Twelve boxes, one per row from watchOptionRowY, each 100 by 20 at x 25. Box k pairs with
    // caption k and, for k below 9, with watch flag k.
    for (int k = 0; k < 12; ++k) {
        g_watchOptionBoxes[k] = make<CTickBox>(25, watchOptionRowY(k), 100, 20);
        g_watchOptionsDialog->addChild(g_watchOptionBoxes[k]);
    }
    // Both stand at y 295, in the gap between the last watch row at 265 and the score format row
    // at 335; Done at 430 falls below the last row at 395.
    CButton* all = button(13, 290 + kWatchOptionsDrop, 120, 23, "Select All", "View all highlights");
    CButton* none = button(148, 290 + kWatchOptionsDrop, 120, 23, "Select None", "View no highlights");
    CButton* done = button(90, 425 + kWatchOptionsDrop, 100, 23, "Done", "Return to match");
    // Ids 1 to 3 tell the three buttons apart; no other child of this dialog gets one.
    all->mi_id = 1;
    none->mi_id = 2;
    done->mi_id = 3;
    g_watchOptionsDialog->addChild(all);
    g_watchOptionsDialog->addChild(none);
    g_watchOptionsDialog->addChild(done);

    // The follow-on and declare dialogs share one rectangle and one button layout; only their
    // captions and hints differ.
    g_followOnDialog = dialog("Enforce the follow on?", 300, 480, 540, 160, true);
    g_followOnDialog->addChild(button(120, 90, 100, 23, "Yes", "Enforce the batting team to bat again immediately"));
    g_followOnDialog->addChild(button(320, 90, 100, 23, "No", "Do not force them to bat again immediately"));
    g_declareDialog = dialog("Are you sure you want to declare?", 300, 480, 540, 160, true);
    g_declareDialog->addChild(button(120, 90, 100, 23, "Yes", "Declare the innings closed"));
    g_declareDialog->addChild(button(320, 90, 100, 23, "No", "Do not declare, return to the action"));

    // The rectangle and button places here are starting values. setMatchMessageButtons sets the
    // dialog's rectangle and moves the buttons for each kind of message, and
    // drawMatchMessageDialog replaces the caption with the message's title.
    g_messageDialog = dialog("Kestrove", 291, 400, 640, 240, true);
    g_messageDialog->mf_drawContent = drawMatchMessageDialog;
    g_viewHighlightsButton = button(485, 100, 140, 23, "View Highlights");
    g_viewWicketButton = button(485, 140, 140, 23, "View Wicket");
    g_messageContinueButton = button(485, 180, 140, 23, "Continue");
    g_messageDialog->addChild(g_viewHighlightsButton);
    g_messageDialog->addChild(g_viewWicketButton);
    g_messageDialog->addChild(g_messageContinueButton);

    // The other dialogs are made by their own creators, each given g_created so they are recorded
    // with these.
    createPlayerSelectDialog(m, g_created);
    createAutoplayDialog(g_created);
    createPlayerDialog(g_created);
    createFieldEditorDialog(g_created);
    createBowlPlanEditorDialog(g_created);
    createAnimationDialog(g_created);
    // Replays asked for from the panels play on the animation dialog.
    g_startDeliveryAnimation = [] { startBallAnimation(1); };
    (void)m;
}

void createScreenWidgets(const CMatch& m)
{
    // Only a custom series changes anything here: the leave button's caption and hint then point
    // to the series screen.
    const bool series = g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries;
    // The main button and the next-stage button overlap near the bottom right; the next-stage one
    // starts disabled and hidden.
    g_mainButton = button(873, 723, 170, 45, "Start Sim", "Continue the simulation", 15);
    g_nextStageButton = button(895, 730, 127, 27, "Continue", "Move on to the next stage of the game", 4);
    g_nextStageButton->disable();
    g_nextStageButton->hide();
    g_optionsButton = button(138, 737, 120, 23, "Options");
    g_leaveMatchButton = series ? button(10, 737, 118, 23, "Series Screen", "Return to the series screen")
                                : button(10, 737, 118, 23, "Main Screen", "Return to the main screen");
    g_autoplayButton = button(266, 737, 118, 23, "Autoplay", "Fast forward without watching game");
    g_powerplayButton = nullptr;
    // The powerplay button exists only for an ODI and shares x 15, y 640 with the new-ball button,
    // which starts hidden; in other matches it stays nullptr.
    if (m.mi_type == kMatchOdi) {
        g_powerplayButton = button(15, 640, 150, 23, "Take Power Play", "Take one of the two optional powerplays");
        g_powerplayButton->disable();
    }
    g_newBallButton = button(15, 640, 150, 23, "Take new ball", "Accept the offer of a brand new ball");
    g_newBallButton->hide();
    g_declareButton = nullptr;
    // Declare exists only in multi-day matches, at the same place as Change Bowler; both start
    // disabled.
    if (isMultiDayType(m.mi_type)) {
        g_declareButton = button(15, 610, 150, 23, "Declare", "End this innings prematurely");
        g_declareButton->disable();
    }
    g_changeBowlerButton = button(15, 610, 150, 23, "Change Bowler", "Make a bowling change");
    g_changeBowlerButton->disable();
    g_viewModeButton = button(780, 87, 180, 23, " ");
    g_conditionsButton = button(900, 85, 82, 23, "Conditions", "View pitch conditions");
    g_conditionsButton->hide();
    const bool multiDay = isMultiDayType(m.mi_type);
    // Multi-day matches get four 82-wide spots at 275, 519, 359 and 603, so innings 1 and 3 sit
    // side by side from 275, and 2 and 4 from 519. Other matches get two 166-wide spots at 275 and
    // 519. The spots for innings 3 and 4 start hidden either way.
    const int spotX[4] = {275, 519, 359, 603};
    for (int k = 0; k < 4; ++k) {
        // The caption holds one digit and its terminator, and the hint at most "View innings 4",
        // so both fit their buffers.
        char caption[4], hint[24];
        std::snprintf(caption, sizeof caption, "%d", k + 1);
        std::snprintf(hint, sizeof hint, "View innings %d", k + 1);
        if (multiDay)
            g_inningsSpots[k] = make<CHighlightedSpot>(spotX[k], 85, 82, 25, caption, hint);
        else
            g_inningsSpots[k] = make<CHighlightedSpot>(k == 0 ? 275 : 519, 85, 166, 25, caption, hint);
        if (k >= 2)
            g_inningsSpots[k]->hide();
    }
    // The play mode slider runs over nine positions, 0 to 8.
    g_playModeSlider = make<CScrollBar>(10, 680, 170, 18);
    g_playModeSlider->mi_minimum = 0;
    g_playModeSlider->mi_maximum = 8;
    // Item ids are not in list order: 1 to 4, then 34, then the charts 31 to 33 only for matches
    // that are not multi-day, and Other Scores as 5 only when db_matches holds more than one
    // match.
    g_infoPanelList = make<CDropDownListBox>(461, 460, 300, 30, "Recent Overs");
    g_infoPanelList->addItem("Recent Overs", 1);
    g_infoPanelList->addItem("Recent Balls", 2);
    g_infoPanelList->addItem("Playing Conditions", 3);
    g_infoPanelList->addItem("Current Partnership", 4);
    g_infoPanelList->addItem("Partnerships / Fall of Wickets", 34);
    if (!multiDay) {
        g_infoPanelList->addItem("Runs Each Over Manhattan Chart", 31);
        g_infoPanelList->addItem("Run Rate Worm", 32);
        g_infoPanelList->addItem("Cumulative Score Chart", 33);
    }
    if (db_matches.size() > 1)
        g_infoPanelList->addItem("Other Scores", 5);
    // Runs once every item for this match has been added.
    selectShownInfoView();
    g_infoPanelScrollBar = make<CScrollBar>(985, 460, 18, 225);
    g_infoPanelScrollBar->mb_horizontal = 0;
    g_bowlingRowsScrollBar = make<CScrollBar>(993, 170, 18, 100);
    g_bowlingRowsScrollBar->mb_horizontal = 0;
    // Eleven batting rows 20 pixels apart from y 195, the last at 395; five bowling rows 25 apart
    // from 165, the last at 265.
    for (int i = 0; i < 11; ++i)
        g_battingRowSpots[i] = make<CHighlightedSpot>(205, 195 + 20 * i, 478, 19);
    for (int j = 0; j < 5; ++j)
        g_bowlingRowSpots[j] = make<CHighlightedSpot>(689, 165 + 25 * j, 300, 24);
    g_panelNameSpots[0] = make<CHighlightedSpot>(5, 127, 175, 22);
    g_panelNameSpots[1] = make<CHighlightedSpot>(5, 331, 175, 22);
    // Each of the four rows puts the plan spot at x 45 to 145 between its decrease button at 10
    // and its increase button at 150. Index 2k is the decrease and 2k+1 the increase for row k.
    const int rows[4] = {208, 248, 412, 452};
    for (int k = 0; k < 4; ++k) {
        g_bowlPlanSpots[k] = make<CHighlightedSpot>(45, rows[k], 100, 20);
        g_aggressionButtons[2 * k] = button(10, rows[k], 30, 23, "<", "Decrease aggression");
        g_aggressionButtons[2 * k + 1] = button(150, rows[k], 30, 23, ">", "Increase aggression");
    }
    // One lock box and one Info button per panel, at y 273 and 477; the lock boxes start ticked.
    for (int k = 0; k < 2; ++k) {
        g_lockAggressionBoxes[k] = make<CTickBox>(70, k == 0 ? 273 : 477, 20, 23);
        g_lockAggressionBoxes[k]->mb_checked = 1;
        g_batsmanInfoButtons[k] = button(100, k == 0 ? 273 : 477, 60, 23, "Info");
    }
    // Made at its minimum width and hidden; fillRowContextMenu fills it and widens it to fit.
    g_rowMenu = make<CMenu>(0, 0, kRowMenuWidth, 10);
    g_rowMenu->mb_visible = 0;
}

void addWidgets()
{
    // Clears the block first, so calling this again rebuilds the list rather than adding widgets
    // twice.
    CWidgetBlock& b = g_matchWidgets;
    b.mvp_widgets.clear();
    b.add(g_watchOptionsDialog);
    b.add(g_autoplayDialog);
    b.add(g_followOnDialog);
    b.add(g_declareDialog);
    b.add(g_messageDialog);
    b.add(g_rowMenu);
    b.add(g_playerSelectDialog);
    // Interleaves the rows: batting 0, bowling 0, and so on up to batting 4, bowling 4, then
    // batting 5 to 10 alone.
    for (int i = 0; i < 11; ++i) {
        b.add(g_battingRowSpots[i]);
        if (i < 5)
            b.add(g_bowlingRowSpots[i]);
    }
    b.add(g_fieldEditorDialog);
    b.add(g_bowlingRowsScrollBar);
    b.add(g_playerDialogBox);
    b.add(g_bowlPlanEditorDialog);
    b.add(g_infoPanelList);
    b.add(g_panelNameSpots[0]);
    b.add(g_panelNameSpots[1]);
    b.add(g_infoPanelScrollBar);
    // For each row the increase button goes in before its decrease button.
    for (int k = 0; k < 4; ++k) {
        b.add(g_aggressionButtons[2 * k + 1]);
        b.add(g_aggressionButtons[2 * k]);
    }
    b.add(g_lockAggressionBoxes[0]);
    b.add(g_lockAggressionBoxes[1]);
    b.add(g_batsmanInfoButtons[0]);
    b.add(g_batsmanInfoButtons[1]);
    for (CHighlightedSpot* s : g_bowlPlanSpots)
        b.add(s);
    b.add(g_mainButton);
    // Declare and powerplay may be nullptr for this match type, so only they are checked. The
    // dialog loop below dereferences all nine dialogs, so every one must already exist.
    if (g_declareButton)
        b.add(g_declareButton);
    if (g_powerplayButton)
        b.add(g_powerplayButton);
    b.add(g_newBallButton);
    b.add(g_playModeSlider);
    b.add(g_leaveMatchButton);
    b.add(g_inningsSpots[0]);
    b.add(g_inningsSpots[1]);
    b.add(g_viewModeButton);
    b.add(g_conditionsButton);
    b.add(g_changeBowlerButton);
    b.add(g_inningsSpots[2]);
    b.add(g_inningsSpots[3]);
    b.add(g_nextStageButton);
    b.add(g_autoplayButton);
    b.add(g_optionsButton);
    // The dialogs' children draw with the block's skin.
    for (CDialog* d : {g_watchOptionsDialog, g_followOnDialog, g_declareDialog, g_messageDialog, g_playerSelectDialog,
                       g_autoplayDialog, g_playerDialogBox, g_fieldEditorDialog, g_bowlPlanEditorDialog})
        for (CGUIObject* child : d->mvp_children)
            child->mp_block = &b;
    // The animation dialog's widgets go into the block last.
    addAnimationDialog(b);
}

} // namespace matchscreen

// ---------------------------------------------------------------------------
// The row menu

void fillRowContextMenu(int kind, int slot)
{
    const CMatch* m = watchedMatch();
    if (!g_rowMenu || !m)
        return;
    // The viewed innings is clamped to 0 to 3 before indexing mc_innings, so -1 reads innings 0.
    const int innings = std::clamp(g_viewedInnings, 0, 3);
    // The context is recorded even when the slot is rejected below, and the old items are cleared
    // in every case, so a bad slot leaves an empty menu.
    g_rowMenuContext[0] = kind;
    g_rowMenuContext[1] = slot;
    g_rowMenuContext[2] = g_watchedMatch;
    g_rowMenuContext[3] = innings;
    g_rowMenu->mv_items.clear();
    if (!isSlot(slot))
        return;
    const CInnings& in = m->mc_innings[innings];
    // Kind 1 is a batting row, 2 a bowling row and 3 batting statistics; any other kind gets no
    // items. Ids 1 and 2 are actions, -1000 marks headings and -1001 plain statistics lines.
    if (kind == 1) {
        // View dismissal is offered only when the batter's dismissal value is above zero.
        if (in.mc_batting[slot].mi_dismissal > 0)
            g_rowMenu->addItem("View dismissal", 1);
        g_rowMenu->addItem("View innings highlights", 2);
    } else if (kind == 2) {
        if (in.mc_bowling[slot].mi_wickets != 0)
            g_rowMenu->addItem("View wickets", 1);
    } else if (kind == 3) {
        const CBattingRecord& line = in.mc_batting[slot];
        char text[64];
        g_rowMenu->addItem("Innings", -1000);
        std::snprintf(text, sizeof text, "Runs: %d", line.getRuns());
        g_rowMenu->addItem(text, -1001);
        std::snprintf(text, sizeof text, "Balls: %d", line.getBallsFaced());
        g_rowMenu->addItem(text, -1001);
        std::snprintf(text, sizeof text, "Dots: %d", line.mi_dots);
        g_rowMenu->addItem(text, -1001);
        // strokes[0] to [2] count ones, twos and threes, [3] fours and [5] sixes, as the labels
        // show.
        std::snprintf(text, sizeof text, "1s: %d / 2s: %d / 3s: %d", line.mi_strokes[0], line.mi_strokes[1],
                      line.mi_strokes[2]);
        g_rowMenu->addItem(text, -1001);
        std::snprintf(text, sizeof text, "4s: %d / 6s: %d", line.mi_strokes[3], line.mi_strokes[5]);
        g_rowMenu->addItem(text, -1001);
        const int balls = line.getBallsFaced();
        // Strike rate is runs per 100 balls: 45 runs off 60 balls gives 75.0, and no balls or no
        // runs gives 0.0.
        const double rate = balls > 0 && line.getRuns() > 0 ? 100.0 * line.getRuns() / balls : 0.0;
        // Minutes are whole minutes from mi_seconds, truncated: 150 seconds shows 2.
        std::snprintf(text, sizeof text, "Mins: %d / SR: %2.1f", line.mi_seconds / 60, rate);
        g_rowMenu->addItem(text, -1001);
        g_rowMenu->addItem("Actions", -1000);
        g_rowMenu->addItem("View innings highlights", 2);
    }
    // As wide as its widest item with the margin the menu sets it in, never
    // narrower than it was made.
    int widest = 0;
    for (const CListItem& item : g_rowMenu->mv_items) {
        int w = 0;
        int h = 0;
        // An item is measured only when g_font12 exists and sizing succeeds; otherwise widest
        // stays as it was, and with no measurable item the menu keeps its 130.
        if (g_font12 && TTF_SizeText(g_font12, item.ms_text, &w, &h) == 0)
            widest = std::max(widest, w);
    }
    // A widest item of 150 gives 156; one of 100 gives 130, the minimum.
    g_rowMenu->mi_w = std::max(kRowMenuWidth, widest + 2 * kRowMenuMargin);
}

