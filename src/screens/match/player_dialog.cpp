// The player dialog's frame: its subject and tabs, opening, the tab switch,
// the header of its content and its input (see player_dialog.h). The pages
// are in player_dialog_pages.cpp.

#include "screens/match/player_dialog.h"

#include "data/helpers.h"
#include "data/tables.h"
#include "gui/dialog.h"
#include "gui/draw_list.h"
#include "gui/sprite.h"
#include "match/bowl_plan.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "match/plan_editing.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/match_panel_state.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen.h"
#include "screens/match/panel_common.h"

// The dialog's subject. The kind picks batsman or bowler pages, innings and slot pick the batting
// or bowling line, and the tab is one-based (1 Tactics to 4 Statistics and Skills).
int32_t g_playerDialogKind = 0;
int32_t g_playerDialogInnings = 0;
int32_t g_playerDialogSlot = 0;
int32_t g_playerDialogTab = 1;
// Filled by fillPitchMapBalls for the pages to draw.
std::vector<CPitchMapBall> g_pitchMapBalls;

// Widgets made by createPlayerDialog and dropped by forgetPlayerDialog. openPlayerDialog,
// drawPlayerDialog and handlePlayerDialog return early while g_playerDialogBox is null.
CDialog* g_playerDialogBox = nullptr;
CButton* g_playerDialogClose = nullptr;
CButton* g_playerDialogTabs[4] = {};
CScrollBar* g_planScrollBar1 = nullptr;
CScrollBar* g_planScrollBar2 = nullptr;
CButton* g_planPrevButton1 = nullptr;
CButton* g_planNextButton1 = nullptr;
CButton* g_planPrevButton2 = nullptr;
CButton* g_planNextButton2 = nullptr;
CButton* g_planEditButton1 = nullptr;
CButton* g_planEditButton2 = nullptr;
CDropDownListBox* g_playerStatsList = nullptr;

namespace {

using namespace panels;

constexpr int kHeaderFont = 8;  // the 28-point font
constexpr int kSmallFont = 1;
constexpr int kBowlerIcon = 34;
constexpr int kBatsmanIcon = 35;

// Passes created to makeWidget along with the rectangle, caption and hint.
template <typename T>
T* make(std::vector<CGUIObject*>& created, int x, int y, int w, int h, const char* caption = nullptr,
        const char* hint = nullptr)
{
    return makeWidget<T>(created, x, y, w, h, caption, hint);
}

bool isBowlerKind(int32_t kind)
{
    // Kinds from PLAYERDIALOG_BOWLER1 to PLAYERDIALOG_OTHER_BOWLER are bowlers; isBatsmanKind
    // checks its own range the same way.
    return kind >= PLAYERDIALOG_BOWLER1 && kind <= PLAYERDIALOG_OTHER_BOWLER;
}

bool isBatsmanKind(int32_t kind)
{
    return kind >= PLAYERDIALOG_BATSMAN1 && kind <= PLAYERDIALOG_OTHER_BATSMAN;
}

int32_t dialogInnings()
{
    // Clamped to 0..3 so it always indexes one of the match's four innings.
    return g_playerDialogInnings < 0 ? 0 : g_playerDialogInnings > 3 ? 3 : g_playerDialogInnings;
}

int32_t dialogSlot()
{
    // A slot that fails isSlot falls back to 0 so it never indexes out of range.
    return isSlot(g_playerDialogSlot) ? g_playerDialogSlot : 0;
}

// The scroll bar's value back to 0 when its range holds 0.
void resetBar(CScrollBar* bar)
{
    // The value is set only when 0 is in the range, so a bar whose range lies above 0 keeps its
    // value.
    if (bar && bar->mi_minimum <= 0 && bar->mi_maximum >= 0)
        bar->setValue(0);
}

void placeTab(int k, int x, int w)
{
    CButton* tab = g_playerDialogTabs[k];
    if (!tab)
        return;
    // The caption is centred at x + w/2 on row 23. openPlayerDialog uses this to split the width
    // between two tabs or give one tab all of it.
    tab->setRect(x, 15, w, 33);
    tab->mi_captionX = x + w / 2;
    tab->mi_captionY = 23;
}

void setPlanControls(bool shown)
{
    // All eight plan widgets are shown or hidden together, but only the six buttons are enabled or
    // disabled; the scroll bars are not.
    for (CGUIObject* w : {static_cast<CGUIObject*>(g_planScrollBar1), static_cast<CGUIObject*>(g_planScrollBar2),
                          static_cast<CGUIObject*>(g_planPrevButton1), static_cast<CGUIObject*>(g_planNextButton1),
                          static_cast<CGUIObject*>(g_planPrevButton2), static_cast<CGUIObject*>(g_planNextButton2),
                          static_cast<CGUIObject*>(g_planEditButton1), static_cast<CGUIObject*>(g_planEditButton2)})
        showWidget(w, shown);
    // Plans are chosen for balls still to come: not at an innings break, at
    // close of play or once the match is over.
    const CMatch* m = watchedMatch();
    const bool inPlay = m && m->mi_state != kStateInningsBreak && m->mi_state != kStateMatchOver &&
                        m->mi_state != kStateCloseOfPlay;
    for (CButton* b : {g_planPrevButton1, g_planNextButton1, g_planPrevButton2, g_planNextButton2, g_planEditButton1,
                       g_planEditButton2})
        enableWidget(b, shown && inPlay);
}

// The team-sheet entry of the dialog's bowler in the side fielding now.
CMatchPlayer& tacticsEntry(CMatch& m)
{
    // Taken from the fielding side's sheet, indexed by dialogSlot.
    return m.fieldingSheet().mc_players[dialogSlot()];
}

void stepPlan(CMatch& m, int32_t position, int direction)
{
    // An invalid batting position changes nothing. Otherwise the bowler's entry steps the plan it
    // holds for that position.
    if (!isSlot(position))
        return;
    CMatchPlayer& entry = tacticsEntry(m);
    if (direction < 0)
        entry.prevBowlPlan(position);
    else
        entry.nextBowlPlan(position);
}

}  // namespace

int32_t planClassOfBowlingType(int32_t type)
{
    // The dialog and the editor offer no plan to a type outside 0..7.
    if (type < 0 || type > 7)
        return -1;
    return bowlerClassOfType(type);
}

CDialog* createPlayerDialog(std::vector<CGUIObject*>& created)
{
    // The dialog is fixed, modal and hidden until openPlayerDialog shows it, and it draws its
    // content through drawPlayerDialog.
    CDialog* d = make<CDialog>(created, 180, 43, 816, 683, " ");
    d->mb_fixed = 1;
    d->mb_modal = 1;
    d->mb_visible = 0;
    d->mf_drawContent = drawPlayerDialog;
    g_playerDialogBox = d;
    const char* const captions[4] = {"Tactics", "Innings Statistics", "This Innings: Ball by Ball",
                                     "Statistics and Skills"};
    for (int k = 0; k < 4; ++k) {
        // Tabs are 200 wide at a 201-pixel step; openPlayerDialog later moves and resizes them.
        g_playerDialogTabs[k] = make<CButton>(created, 8 + 201 * k, 20, 200, 33, captions[k], captions[k]);
        g_playerDialogTabs[k]->mi_style = 2;
        d->addChild(g_playerDialogTabs[k]);
    }
    g_planEditButton1 = make<CButton>(created, 300, 130, 60, 23, "Edit", "Edit this bowling plan");
    g_planPrevButton1 = make<CButton>(created, 400, 130, 30, 23, "<", "Previous bowling plan");
    g_planNextButton1 = make<CButton>(created, 700, 130, 30, 23, ">", "Next bowling plan");
    g_planEditButton2 = make<CButton>(created, 300, 371, 60, 23, "Edit", "Edit this bowling plan");
    g_planPrevButton2 = make<CButton>(created, 400, 371, 30, 23, "<", "Previous bowling plan");
    g_planNextButton2 = make<CButton>(created, 700, 371, 30, 23, ">", "Next bowling plan");
    g_planScrollBar1 = make<CScrollBar>(created, 7, 351, 760, 18);
    g_planScrollBar2 = make<CScrollBar>(created, 7, 592, 760, 18);
    // The range stays 0..0 until a page sets one, so resetBar can return these bars to 0.
    for (CScrollBar* bar : {g_planScrollBar1, g_planScrollBar2}) {
        bar->mb_horizontal = 1;
        bar->mi_minimum = 0;
        bar->mi_maximum = 0;
    }
    g_playerStatsList = make<CDropDownListBox>(created, 236, 483, 220, 30, "First Class - Career", "Choose stats to view");
    const char* const statsItems[8] = {"First Class - Career", "First Class - Season", "List A - Career",
                                       "List A - Season",      "Test Match - Career",  "Test Match - Season",
                                       "ODI - Career",         "ODI - Season"};
    // Each id pairs with the item at the same index in statsItems.
    const int statsIds[8] = {8001, 8005, 8002, 8006, 8003, 8007, 8004, 8008};
    for (int k = 0; k < 8; ++k)
        g_playerStatsList->addItem(statsItems[k], statsIds[k]);
    // Hidden until a non-fielding open shows it.
    g_playerStatsList->hide();
    g_playerDialogClose = make<CButton>(created, 670, 612, 127, 27, "Close", "Return to match");
    g_playerDialogClose->mi_style = 4;
    for (CGUIObject* w : {static_cast<CGUIObject*>(g_planEditButton1), static_cast<CGUIObject*>(g_planPrevButton1),
                          static_cast<CGUIObject*>(g_planNextButton1), static_cast<CGUIObject*>(g_planEditButton2),
                          static_cast<CGUIObject*>(g_planPrevButton2), static_cast<CGUIObject*>(g_planNextButton2),
                          static_cast<CGUIObject*>(g_planScrollBar1), static_cast<CGUIObject*>(g_planScrollBar2),
                          static_cast<CGUIObject*>(g_playerStatsList), static_cast<CGUIObject*>(g_playerDialogClose)})
        d->addChild(w);
    return d;
}

// Only drops the pointers; the functions that test them then stop touching the widgets.
void forgetPlayerDialog()
{
    g_playerDialogBox = nullptr;
    g_playerDialogClose = nullptr;
    for (CButton*& tab : g_playerDialogTabs)
        tab = nullptr;
    g_planScrollBar1 = g_planScrollBar2 = nullptr;
    g_planPrevButton1 = g_planNextButton1 = g_planPrevButton2 = g_planNextButton2 = nullptr;
    g_planEditButton1 = g_planEditButton2 = nullptr;
    g_playerStatsList = nullptr;
}

void fillPitchMapBalls(const CMatch& match, int32_t player, int32_t innings)
{
    // The match lists the balls of the innings the screen has selected.
    const int saved = g_selectedInnings;
    g_selectedInnings = innings;
    match.listMatchRecords(g_pitchMapBalls, player);
    g_selectedInnings = saved;
    logMessage("Pitch map of player %d in innings %d: %zu balls", player, innings + 1, g_pitchMapBalls.size());
}

void openPlayerDialog(int32_t kind)
{
    if (!g_playerDialogBox)
        return;
    // Play is halted before the dialog shows.
    haltPlay();
    g_playerDialogBox->show();
    logMessage("Player dialog opened: kind %d innings %d line %d", g_playerDialogKind, g_playerDialogInnings,
               g_playerDialogSlot);
    // The kind argument picks the tab layout, while g_playerDialogKind picks the content. For
    // fielding with the change-bowler button visible, Tactics and Statistics and Skills share the
    // width and Tactics opens. Without that button only Statistics and Skills shows, full width.
    // Other views show Innings Statistics and Statistics and Skills and open on the former.
    // Captions are set on every open because the fielding layout renames the second and third
    // tabs.
    if (kind == USER_FIELDING) {
        showWidget(g_playerStatsList, false);
        if (g_planScrollBar1) {
            g_planScrollBar1->setRect(7, 351, 760, 18);
            g_planScrollBar1->mb_horizontal = 1;
            resetBar(g_planScrollBar1);
        }
        setPlanControls(true);
        if (g_changeBowlerButton && g_changeBowlerButton->mb_visible) {
            showWidget(g_playerDialogTabs[0], true);
            showWidget(g_playerDialogTabs[1], false);
            showWidget(g_playerDialogTabs[2], false);
            placeTab(0, 8, 400);
            placeTab(3, 409, 400);
            g_playerDialogTab = 1;
        } else {
            showWidget(g_playerDialogTabs[0], false);
            showWidget(g_playerDialogTabs[1], false);
            showWidget(g_playerDialogTabs[2], false);
            placeTab(3, 8, 800);
            g_playerDialogTab = 4;
        }
        showWidget(g_playerDialogTabs[3], true);
        g_playerDialogTabs[1]->setCaption("Performance Statistics");
        g_playerDialogTabs[2]->setCaption("Over by Over Analysis");
        g_playerDialogTabs[3]->setCaption("Statistics and Skills");
    } else {
        setPlanControls(false);
        showWidget(g_playerDialogTabs[2], false);
        showWidget(g_playerStatsList, true);
        showWidget(g_playerDialogTabs[0], false);
        placeTab(1, 8, 400);
        placeTab(3, 409, 400);
        showWidget(g_playerDialogTabs[1], true);
        showWidget(g_playerDialogTabs[3], true);
        g_playerDialogTabs[0]->setCaption("Tactics");
        g_playerDialogTabs[1]->setCaption("Innings Statistics");
        g_playerDialogTabs[2]->setCaption("This Innings: Ball by Ball");
        g_playerDialogTabs[3]->setCaption("Statistics and Skills");
        g_playerDialogTab = 2;
    }
    showPlayerDialogTab(g_playerDialogTab);
}

void showPlayerDialogTab(int32_t tab)
{
    // Bowler dialogs show the plan controls on the Tactics tab only.
    if (isBowlerKind(g_playerDialogKind)) {
        setPlanControls(tab == 1);
        return;
    }
    // The third tab reuses plan scroll bar 1 as a vertical bar down the right edge, reset to 0;
    // tabs 1, 2 and 4 hide it. The stats list is hidden on tabs 1 to 3 and left as it is on tab 4.
    if (tab == 1 || tab == 2) {
        showWidget(g_planScrollBar1, false);
        showWidget(g_playerStatsList, false);
    } else if (tab == 3) {
        showWidget(g_playerStatsList, false);
        if (g_planScrollBar1) {
            g_planScrollBar1->setRect(780, 110, 18, 440);
            g_planScrollBar1->mb_horizontal = 0;
            resetBar(g_planScrollBar1);
            g_planScrollBar1->show();
        }
    } else if (tab == 4) {
        showWidget(g_planScrollBar1, false);
    }
}

void buildPlayerDialogContent(CDrawList& list, const CMatch& match)
{
    const CInnings& innings = match.mc_innings[dialogInnings()];
    // The header comes from the bowling or batting line of the chosen innings. Only tabs 1 and 4
    // for a bowler, or 2 and 4 for a batsman, add a page; other tabs show the header alone.
    if (isBowlerKind(g_playerDialogKind)) {
        const CPlayer& p = playerOf(innings.mc_bowling[dialogSlot()].mi_player);
        list.addText(588, 48, kCentre, kWhite, kHeaderFont, "%s %s", p.ms_firstName, p.ms_surname);
        list.addSprite(spriteAt(kBowlerIcon), 195, 58);
        list.addSprite(spriteAt(kBowlerIcon), 965, 58);
        list.addText(880, 58, kCentre, kWhite, kSmallFont, "%s", p.getBowlingTypeText());
        if (g_playerDialogTab == 1)
            buildTacticsPage(list, match);
        else if (g_playerDialogTab == 4)
            buildStatsAndSkillsPage(list, match, false);
    } else if (isBatsmanKind(g_playerDialogKind)) {
        const CBattingRecord& line = innings.mc_batting[dialogSlot()];
        const CPlayer& p = playerOf(checkPlayerIndex(line.mi_player));
        list.addText(588, 48, kCentre, kWhite, kHeaderFont, "%s %s", p.ms_firstName, p.ms_surname);
        list.addSprite(spriteAt(kBatsmanIcon), 195, 58);
        list.addSprite(spriteAt(kBatsmanIcon), 965, 58);
        list.addText(880, 48, kRight, kWhite, kHeaderFont, "%d", line.getRuns());
        list.addText(900, 48, kLeft, kGrey, kHeaderFont, "(%d)", line.getBallsFaced());
        if (g_playerDialogTab == 2)
            buildInningsStatsPage(list, match);
        else if (g_playerDialogTab == 4)
            buildStatsAndSkillsPage(list, match, true);
    }
}

void drawPlayerDialog()
{
    const CMatch* match = watchedMatch();
    if (!match || !g_playerDialogBox)
        return;
    // One list is kept and cleared on each draw, so the content is rebuilt from the match state
    // every time.
    static CDrawList content;
    content.clear();
    buildPlayerDialogContent(content, *match);
    content.render();
}

void handPlanToEditor(CMatch& m, int32_t innings, int32_t slot, int32_t batsmanRow, int32_t position,
                      bool fromDialog)
{
    (void)m;
    (void)position;
    // Without the editor on this screen nothing else happens and the dialog stays as it is.
    if (!g_bowlPlanEditorDialog) {
        logMessage("Bowl plan editor: not on this screen");
        return;
    }
    if (fromDialog && g_playerDialogBox)
        g_playerDialogBox->reset();
    // The editor reopens this dialog on the bowler when it closes.
    g_playerDialogInnings = innings;
    g_playerDialogSlot = slot;
    // The reopen hook is cleared first so an edit not started from the dialog does not reopen it.
    g_reopenPlayerDialog = nullptr;
    if (fromDialog)
        g_reopenPlayerDialog = [] { openPlayerDialog(USER_FIELDING); };
    openBowlPlanEditor(slot, batsmanRow, fromDialog);
}

void handlePlayerDialog()
{
    CMatch* m = watchedMatch();
    if (!m || !g_playerDialogBox)
        return;
    // Every tab clicked this frame is handled in order, and the last one wins.
    for (int k = 0; k < 4; ++k) {
        if (!takeClick(g_playerDialogTabs[k]))
            continue;
        g_playerDialogTab = k + 1;
        showPlayerDialogTab(g_playerDialogTab);
    }
    // One click steps a plan once.
    if (takeClick(g_planPrevButton1))
        stepPlan(*m, m->mi_batsmanA, -1);
    if (takeClick(g_planNextButton1))
        stepPlan(*m, m->mi_batsmanA, +1);
    if (takeClick(g_planPrevButton2))
        stepPlan(*m, m->mi_batsmanB, -1);
    if (takeClick(g_planNextButton2))
        stepPlan(*m, m->mi_batsmanB, +1);
    // Returns at once so the close button is not read in the same frame as the hand-over to the
    // editor.
    if (takeClick(g_planEditButton1)) {
        handPlanToEditor(*m, g_playerDialogInnings, g_playerDialogSlot, 0, m->mi_batsmanA, true);
        return;
    }
    if (takeClick(g_planEditButton2)) {
        handPlanToEditor(*m, g_playerDialogInnings, g_playerDialogSlot, 1, m->mi_batsmanB, true);
        return;
    }
    if (takeClick(g_playerDialogClose)) {
        logMessage("Player dialog closed");
        // Closing resets the dialog and lays out the panels again for the user's role. It then
        // brings back the main button, the play-mode slider and the panel widgets, and redraws the
        // screen.
        g_playerDialogBox->reset();
        if (g_userRole == USER_BATTING)
            layoutBattingViewPanels();
        else
            layoutFieldingViewPanels();
        showWidget(g_mainButton, true);
        showWidget(g_playModeSlider, true);
        showMatchPanelWidgets();
        matchScreen_draw();
    }
}
