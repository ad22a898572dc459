// The live match screen: its widgets and dialogs, the draw list with its
// header, the view refresh and panel layouts, the message and player
// selection dialogs, and the input of one logic tick.

#include "screens/match/match_screen.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/field_editor_dialog.h"
#include "screens/match/match_autoplay_dialog.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_panel_controls.h"
#include "screens/match/player_dialog.h"
#include "screens/match/player_selection_dialog.h"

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
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/match/match_panels.h"
#include "screens/scorecard/scorecard_screen.h"

CWidgetBlock g_matchWidgets;
CSprite* g_matchPictures[kMatchPictureCount] = {};
const char* const kMatchPictureFiles[kMatchPictureCount] = {
    "graphics//pics//pitch_small2.bmp",
    "graphics//pics//pitch2.bmp",
    "graphics//pics//pitchmap.bmp",
    "graphics//pics//pitchrestrict2.bmp",
};
uint8_t g_matchStartDone = 0;

CButton* g_mainButton = nullptr;
CButton* g_nextStageButton = nullptr;
CButton* g_leaveMatchButton = nullptr;
CButton* g_changeBowlerButton = nullptr;
CButton* g_newBallButton = nullptr;
CButton* g_declareButton = nullptr;
CButton* g_powerplayButton = nullptr;
CButton* g_autoplayButton = nullptr;
CButton* g_optionsButton = nullptr;
CButton* g_viewModeButton = nullptr;
CButton* g_conditionsButton = nullptr;
CScrollBar* g_playModeSlider = nullptr;
CDialog* g_messageDialog = nullptr;
CDialog* g_followOnDialog = nullptr;
CDialog* g_declareDialog = nullptr;
CDialog* g_watchOptionsDialog = nullptr;
CButton* g_messageContinueButton = nullptr;
CButton* g_viewHighlightsButton = nullptr;
CButton* g_viewWicketButton = nullptr;
CTickBox* g_watchOptionBoxes[12] = {};
CHighlightedSpot* g_inningsSpots[4] = {};
CHighlightedSpot* g_battingRowSpots[11] = {};
CHighlightedSpot* g_panelNameSpots[2] = {};
CHighlightedSpot* g_bowlPlanSpots[4] = {};
CButton* g_aggressionButtons[8] = {};
CTickBox* g_lockAggressionBoxes[2] = {};
CButton* g_batsmanInfoButtons[2] = {};
CDropDownListBox* g_infoPanelList = nullptr;
CMenu* g_rowMenu = nullptr;
int32_t g_rowMenuContext[4] = {};

int32_t g_panelPortraitIds[3] = {-1, -1, -1};

namespace {

// Key scan codes and the latches of the keys that act once per press.
constexpr int kSeriesScreenId = 127;
constexpr int kCountryScreenId = 123;
constexpr int kKeyEscape = 1;
constexpr int kKeyQ = 16;
constexpr int kKeyP = 25;
constexpr int kKeyEnter = 28;
constexpr int kKeySpace = 57;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;
enum Latch { kLatchEscape, kLatchSpace, kLatchP, kLatchRight, kLatchEnter, kLatchQ, kLatchUp, kLatchDown, kLatchCount };
uint8_t g_matchKeyLatches[kLatchCount] = {1, 1, 1, 1, 1, 1, 1, 1};
uint8_t g_arrowLeftDone = 0;
uint8_t g_arrowRightDone = 0;
// The play pace selector took the click now held (see handleScreenWidgets).
uint8_t g_paceClickTaken = 0;
bool g_redrawRequested = false;

// A classic match's leave button asked whether to leave.
bool g_leaveQuestionOpen = false;

// Everything enter created, deleted by leave.
std::vector<CGUIObject*> g_created;

const char* const kWatchOptionCaptions[12] = {
    "Watch everything", "Watch dot balls?", "Watch singles?", "Watch 2's, 3's and 5's?", "Watch fours?",
    "Watch sixes?", "Watch chances/appeals?", "Watch wickets?", "Watch celebrations?", "Australian Score Format?",
    "Play Match Sounds?", "Windowed mode?",
};

uint8_t* watchFlag(int k)
{
    uint8_t* flags[9] = {&g_matchOptions.mb_watchAll, &g_matchOptions.mb_watchDots,
                         &g_matchOptions.mb_watchSingles, &g_matchOptions.mb_watchTwosThreesFives,
                         &g_matchOptions.mb_watchFours, &g_matchOptions.mb_watchSixes,
                         &g_matchOptions.mb_watchChances, &g_matchOptions.mb_watchWickets,
                         &g_matchOptions.mb_watchCelebrations};
    return k >= 0 && k < 9 ? flags[k] : nullptr;
}

// The watch options' rows and buttons stand this much lower than a first row
// touching the title bar's bottom edge would, so that the bar does not cut it.
constexpr int kWatchOptionsDrop = 5;

// The y of watch option row k (0..11) in the dialog; its caption is drawn
// 26 pixels lower.
int watchOptionRowY(int k)
{
    return kWatchOptionsDrop + (k < 9 ? 20 + 30 * k : 330 + 30 * (k - 9));
}

void drawWatchOptionsDialog()
{
    if (!g_watchOptionsDialog || !g_application || !g_window)
        return;
    TTF_Font* font = g_application->map_fonts[0];
    for (int k = 0; k < 12; ++k)
        drawTextAt(font, ALIGN_LEFT, g_window, g_watchOptionsDialog->mi_x + 65,
                   g_watchOptionsDialog->mi_y + watchOptionRowY(k) + 26, 7, "%s", kWatchOptionCaptions[k]);
}

template <typename T> T* make(int x, int y, int w, int h, const char* caption = nullptr, const char* hint = nullptr)
{
    T* widget = new T;
    widget->setRect(x, y, w, h);
    if (caption)
        widget->setCaption(caption);
    if (hint)
        widget->setHint(hint);
    g_created.push_back(widget);
    return widget;
}

CButton* button(int x, int y, int w, int h, const char* caption, const char* hint = nullptr, int style = 0)
{
    CButton* b = make<CButton>(x, y, w, h, caption, hint);
    b->mi_style = style;
    return b;
}

CDialog* dialog(const char* caption, int x, int y, int w, int h, bool top)
{
    CDialog* d = make<CDialog>(x, y, w, h, caption);
    d->mb_fixed = 1;
    d->mb_modal = top ? 1 : 0;
    d->mb_visible = 0;
    return d;
}

bool visible(const CGUIObject* w)
{
    return w && w->mb_visible;
}

bool keyHeld(int code)
{
    return g_window && g_window->mab_keys[code] != 0;
}

// A key held with its latch armed: disarms the latch and acts.
bool keyPressed(int code, Latch latch)
{
    if (!keyHeld(code) || !g_matchKeyLatches[latch])
        return false;
    g_matchKeyLatches[latch] = 0;
    return true;
}

bool rightPressed()
{
    if (!g_window || !g_window->mb_rightButton || !g_matchKeyLatches[kLatchRight])
        return false;
    g_matchKeyLatches[kLatchRight] = 0;
    return true;
}

void switchScreen(int id)
{
    if (g_application)
        setScreen(g_application, id);
}

bool isRegistered(int id)
{
    if (!g_application)
        return false;
    for (const CScreenRecord& r : g_application->mvo_screens)
        if (r.mi_id == id)
            return true;
    return false;
}

// The screen itself, or the news screen when that one is not there.
void switchScreenOrNews(int id)
{
    if (isRegistered(id))
        switchScreen(id);
    else if (isRegistered(kNewsScreen))
        switchScreen(kNewsScreen);
    else
        logMessage("Match screen: neither screen %d nor the news screen is there to go to", id);
}

bool anyDialogOpen()
{
    for (CGUIObject* d : {static_cast<CGUIObject*>(g_watchOptionsDialog), static_cast<CGUIObject*>(g_playerSelectDialog),
                          static_cast<CGUIObject*>(g_messageDialog), static_cast<CGUIObject*>(g_followOnDialog),
                          static_cast<CGUIObject*>(g_declareDialog), static_cast<CGUIObject*>(g_autoplayDialog),
                          static_cast<CGUIObject*>(g_playerDialogBox), static_cast<CGUIObject*>(g_fieldEditorDialog),
                          static_cast<CGUIObject*>(g_bowlPlanEditorDialog)})
        if (visible(d))
            return true;
    return false;
}

// The screen's side of the match day.
class ScreenSeam : public MatchScreenSeam {
public:
    int32_t playMode() const override { return g_playMode; }
    void setMainCaption(const char* caption) override
    {
        if (g_mainButton)
            g_mainButton->setCaption(caption);
    }
    void mainButtonToNormal() override
    {
        if (g_mainButton)
            g_mainButton->mi_state = GUI_NORMAL;
    }
    void showMessageDialog(int32_t kind) override
    {
        setMatchMessageButtons(kind);
        if (g_messageDialog)
            g_messageDialog->show();
    }
    void hideMessageDialog() override
    {
        if (g_messageDialog)
            g_messageDialog->reset();
    }
    void openPlayerChoice(const CPlayerChoice& choice) override
    {
        openPlayerSelectDialog(choice);
        g_redrawRequested = true;
    }
    void refreshView() override { setMatchViewMode(); }
    bool animationVisible() const override { return animationDialogVisible(); }
    void stepAnimation() override { stepBallAnimation(1); }
    void redraw() override { matchScreen_draw(); }
    void showNextStage() override
    {
        const CMatch* m = watchedMatch();
        for (CButton* b : {g_mainButton, g_declareButton, g_changeBowlerButton, g_powerplayButton})
            if (b)
                b->mi_state = GUI_NORMAL;
        enableWidget(g_powerplayButton, false);
        if (m && m->mi_state == kStateInningsBreak)
            showWidget(g_newBallButton, false);
        for (CButton* b : g_aggressionButtons)
            enableWidget(b, false);
        enableWidget(g_mainButton, false);
        showWidget(g_mainButton, false);
        enableWidget(g_leaveMatchButton, false);
        showWidget(g_leaveMatchButton, false);
        showWidget(g_nextStageButton, true);
        enableWidget(g_nextStageButton, true);
        enableWidget(g_changeBowlerButton, false);
        enableWidget(g_declareButton, false);
    }
    void hideNextStage() override
    {
        enableWidget(g_nextStageButton, false);
        showWidget(g_nextStageButton, false);
        enableWidget(g_leaveMatchButton, true);
        showWidget(g_leaveMatchButton, true);
    }
    void setChangeBowlerEnabled(bool enabled) override { enableWidget(g_changeBowlerButton, enabled); }
    bool newBallButtonVisible() const override { return visible(g_newBallButton); }
    void showNewBallButton() override { showWidget(g_newBallButton, true); }
    void showFollowOnDialog() override
    {
        if (g_followOnDialog)
            g_followOnDialog->show();
    }
    bool followOnDialogVisible() const override { return visible(g_followOnDialog); }
    void setBusy(bool busy) override
    {
        if (g_application)
            g_application->mb_busy = busy ? 1 : 0;
        if (busy && g_application && g_window) {
            g_window->mb_redraw = 1;
            renderFrame(g_application);
        }
    }
    void openScorecard(int32_t matchId) override { openScorecardByMatchId(matchId); }
    void setScreen(int32_t screen) override { switchScreen(screen); }
    void showProgress(const char* text, int32_t percent) override
    {
        if (text)
            ::showProgress(text, static_cast<float>(percent));
        else
            g_progressVisible = 0;
    }
};

ScreenSeam g_screenSeam;

// ---------------------------------------------------------------------------
// Enter and leave

void createDialogs(const CMatch& m)
{
    // On top of the screen's widgets: the lower panel's drop-down lies across
    // its "Select All" row.
    g_watchOptionsDialog = dialog("Options", 372, 140, 280, 495 + kWatchOptionsDrop, true);
    // The boxes carry no caption: the content callback draws the twelve
    // beside them; the three display settings sit below the buttons' row.
    g_watchOptionsDialog->mf_drawContent = drawWatchOptionsDialog;
    for (int k = 0; k < 12; ++k) {
        g_watchOptionBoxes[k] = make<CTickBox>(25, watchOptionRowY(k), 100, 20);
        g_watchOptionsDialog->addChild(g_watchOptionBoxes[k]);
    }
    CButton* all = button(13, 290 + kWatchOptionsDrop, 120, 23, "Select All", "View all highlights");
    CButton* none = button(148, 290 + kWatchOptionsDrop, 120, 23, "Select None", "View no highlights");
    CButton* done = button(90, 425 + kWatchOptionsDrop, 100, 23, "Done", "Return to match");
    all->mi_id = 1;
    none->mi_id = 2;
    done->mi_id = 3;
    g_watchOptionsDialog->addChild(all);
    g_watchOptionsDialog->addChild(none);
    g_watchOptionsDialog->addChild(done);

    g_followOnDialog = dialog("Enforce the follow on?", 300, 480, 540, 160, true);
    g_followOnDialog->addChild(button(120, 90, 100, 23, "Yes", "Enforce the batting team to bat again immediately"));
    g_followOnDialog->addChild(button(320, 90, 100, 23, "No", "Do not force them to bat again immediately"));
    g_declareDialog = dialog("Are you sure you want to declare?", 300, 480, 540, 160, true);
    g_declareDialog->addChild(button(120, 90, 100, 23, "Yes", "Declare the innings closed"));
    g_declareDialog->addChild(button(320, 90, 100, 23, "No", "Do not declare, return to the action"));

    g_messageDialog = dialog("Kestrove", 291, 400, 640, 240, true);
    g_messageDialog->mf_drawContent = drawMatchMessageDialog;
    g_viewHighlightsButton = button(485, 100, 140, 23, "View Highlights");
    g_viewWicketButton = button(485, 140, 140, 23, "View Wicket");
    g_messageContinueButton = button(485, 180, 140, 23, "Continue");
    g_messageDialog->addChild(g_viewHighlightsButton);
    g_messageDialog->addChild(g_viewWicketButton);
    g_messageDialog->addChild(g_messageContinueButton);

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
    const bool series = g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries;
    g_mainButton = button(873, 723, 170, 45, "Start Sim", "Continue the simulation", 15);
    g_nextStageButton = button(895, 730, 127, 27, "Continue", "Move on to the next stage of the game", 4);
    g_nextStageButton->disable();
    g_nextStageButton->hide();
    g_optionsButton = button(138, 737, 120, 23, "Options");
    g_leaveMatchButton = series ? button(10, 737, 118, 23, "Series Screen", "Return to the series screen")
                                : button(10, 737, 118, 23, "Main Screen", "Return to the main screen");
    g_autoplayButton = button(266, 737, 118, 23, "Autoplay", "Fast forward without watching game");
    g_powerplayButton = nullptr;
    if (m.mi_type == kMatchOdi) {
        g_powerplayButton = button(15, 640, 150, 23, "Take Power Play", "Take one of the two optional powerplays");
        g_powerplayButton->disable();
    }
    g_newBallButton = button(15, 640, 150, 23, "Take new ball", "Accept the offer of a brand new ball");
    g_newBallButton->hide();
    g_declareButton = nullptr;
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
    const int spotX[4] = {275, 519, 359, 603};
    for (int k = 0; k < 4; ++k) {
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
    g_playModeSlider = make<CScrollBar>(10, 680, 170, 18);
    g_playModeSlider->mi_minimum = 0;
    g_playModeSlider->mi_maximum = 8;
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
    g_infoPanelScrollBar = make<CScrollBar>(985, 460, 18, 225);
    g_infoPanelScrollBar->mb_horizontal = 0;
    g_bowlingRowsScrollBar = make<CScrollBar>(993, 170, 18, 100);
    g_bowlingRowsScrollBar->mb_horizontal = 0;
    for (int i = 0; i < 11; ++i)
        g_battingRowSpots[i] = make<CHighlightedSpot>(205, 195 + 20 * i, 478, 19);
    for (int j = 0; j < 5; ++j)
        g_bowlingRowSpots[j] = make<CHighlightedSpot>(689, 165 + 25 * j, 300, 24);
    g_panelNameSpots[0] = make<CHighlightedSpot>(5, 127, 175, 22);
    g_panelNameSpots[1] = make<CHighlightedSpot>(5, 331, 175, 22);
    const int rows[4] = {208, 248, 412, 452};
    for (int k = 0; k < 4; ++k) {
        g_bowlPlanSpots[k] = make<CHighlightedSpot>(45, rows[k], 100, 20);
        g_aggressionButtons[2 * k] = button(10, rows[k], 30, 23, "<", "Decrease aggression");
        g_aggressionButtons[2 * k + 1] = button(150, rows[k], 30, 23, ">", "Increase aggression");
    }
    for (int k = 0; k < 2; ++k) {
        g_lockAggressionBoxes[k] = make<CTickBox>(70, k == 0 ? 273 : 477, 20, 23);
        g_lockAggressionBoxes[k]->mb_checked = 1;
        g_batsmanInfoButtons[k] = button(100, k == 0 ? 273 : 477, 60, 23, "Info");
    }
    g_rowMenu = make<CMenu>(0, 0, 130, 10);
    g_rowMenu->mb_visible = 0;
}

void addWidgets()
{
    CWidgetBlock& b = g_matchWidgets;
    b.mvp_widgets.clear();
    b.add(g_watchOptionsDialog);
    b.add(g_autoplayDialog);
    b.add(g_followOnDialog);
    b.add(g_declareDialog);
    b.add(g_messageDialog);
    b.add(g_rowMenu);
    b.add(g_playerSelectDialog);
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
    addAnimationDialog(b);
}

// ---------------------------------------------------------------------------
// Input

void stepPlayMode(int value)
{
    value = std::clamp(value, 0, 8);
    if (g_playModeSlider)
        g_playModeSlider->setValue(value);
    g_playMode = PLAYMODE_MANUAL_BALL + value;
    haltPlay();
    g_redrawRequested = true;
}

void handleWatchOptionsDialog()
{
    for (CGUIObject* child : g_watchOptionsDialog->mvp_children) {
        if (!takeClick(child))
            continue;
        if (child->mi_id == 3)
            applyWatchOptions();
        else if (child->mi_id == 1)
            tickAllWatchOptions();
        else if (child->mi_id == 2)
            untickAllWatchOptions();
    }
}

// The keys the player selection dialog reads: Up, Down, Return.
bool selectKeyPressed(int key)
{
    if (key == 0)
        return keyPressed(kKeyUp, kLatchUp);
    if (key == 1)
        return keyPressed(kKeyDown, kLatchDown);
    return keyPressed(kKeyEnter, kLatchEnter);
}

void handleQuestionDialogs()
{
    CMatch* m = watchedMatch();
    if (!m)
        return;
    if (visible(g_followOnDialog)) {
        CGUIObject* yes = g_followOnDialog->mvp_children[0];
        CGUIObject* no = g_followOnDialog->mvp_children[1];
        const bool enter = keyPressed(kKeyEnter, kLatchEnter);
        if (enter || takeClick(yes)) {
            takeClick(no);
            g_followOnDialog->reset();
            m->mi_playState = kStatePlay;
            m->mi_followOn = 401;
            m->startNextInnings();
        } else if (takeClick(no)) {
            g_followOnDialog->reset();
            m->mi_playState = kStatePlay;
            m->startNextInnings();
        }
    } else if (visible(g_declareDialog)) {
        if (takeClick(g_declareDialog->mvp_children[0])) {
            g_declareDialog->reset();
            if (m->declareInnings()) {
                enableWidget(g_mainButton, false);
                showWidget(g_mainButton, false);
                enableWidget(g_declareButton, false);
                enableWidget(g_changeBowlerButton, false);
                enableWidget(g_leaveMatchButton, false);
                showWidget(g_leaveMatchButton, false);
                showWidget(g_nextStageButton, true);
                enableWidget(g_nextStageButton, true);
                postMatchMessage(0, kMessageDeclared, 0);
            }
        } else if (takeClick(g_declareDialog->mvp_children[1])) {
            g_declareDialog->reset();
        }
    }
}

// The screen's own widgets; true when the tick ends here.
bool handleScreenWidgets()
{
    CMatch* m = watchedMatch();
    if (!m)
        return true;
    if (takeClick(g_autoplayButton)) {
        haltPlay();
        openAutoplayDialog();
    }
    if (takeClick(g_changeBowlerButton)) {
        promptNewBowler();
        g_redrawRequested = true;
    }
    if (takeClick(g_optionsButton)) {
        haltPlay();
        openWatchOptions();
    }
    {
        const bool barLive = g_infoPanelScrollBar && !g_infoPanelScrollBar->mb_disabled;
        const bool up = barLive && keyPressed(kKeyUp, kLatchUp);
        const bool down = barLive && keyPressed(kKeyDown, kLatchDown);
        if (handlePanelControls(up, down))
            return true;
    }
    if (takeClick(g_leaveMatchButton)) {
        haltPlay();
        const int32_t mode = g_cricket ? g_cricket->mi_gameMode : 0;
        if (mode == kGameModeClassicMatch) {
            // A classic match asks first, then goes back to the title screen.
            g_popupAnswer = 0;
            postPopupMessage("Leave this match and return to the title screen?", POPUP_YES_NO);
            g_leaveQuestionOpen = true;
        } else if (mode == kGameModeCustomSeries) {
            switchScreenOrNews(kSeriesScreenId);
        } else {
            if (g_application) {
                g_application->mvi_backHistory.clear();
                g_application->mvi_forwardHistory.clear();
            }
            // The user's own side: a club on its squad tab, an international
            // side on its team selection page.
            const int32_t side = g_cricket ? g_cricket->mi_userTeam : 0;
            if (side >= 1000) {
                g_selectedTeam = side;
                g_teamScreenTab = 5041;
            } else {
                g_selectedCountry = side;
                g_countryScreenPage = 5504;
            }
            switchScreenOrNews(side >= 1000 ? kTeamScreen : kCountryScreenId);
        }
        return true;
    }
    // One click is one step: the selector's arrows repeat while the button
    // is held, and a click can last several ticks; only the press counts,
    // the repeats are put back.
    if (g_playModeSlider && g_playModeSlider->mi_state == GUI_CLICKED) {
        g_playModeSlider->mi_state = GUI_NORMAL;
        if (g_paceClickTaken) {
            g_playModeSlider->setValue(g_playMode - PLAYMODE_MANUAL_BALL);
        } else {
            g_paceClickTaken = 1;
            stepPlayMode(g_playModeSlider->mi_value);
            logMessage("Play pace: %s", playModeCaption(g_playMode));
        }
    }
    if (takeClick(g_nextStageButton)) {
        const int32_t state = continueToNextStage();
        if (state == kStateInningsBreak) {
            logMessage("Match screen: the next innings begins");
            loadPanelPortraits();
            enableWidget(g_nextStageButton, false);
            showWidget(g_nextStageButton, false);
            showWidget(g_mainButton, true);
            enableWidget(g_mainButton, true);
            enableWidget(g_leaveMatchButton, true);
            showWidget(g_leaveMatchButton, true);
            showWidget(g_autoplayButton, true);
            showWidget(g_newBallButton, false);
            setMatchViewMode();
            g_redrawRequested = true;
        }
        if (state == kStateMatchOver || state == kStateCloseOfPlay)
            return true;
    }
    const bool space = keyPressed(kKeySpace, kLatchSpace);
    if (g_mainButton && !g_mainButton->mb_disabled && (g_mainButton->mi_state == GUI_CLICKED || space)) {
        g_mainButton->mi_state = GUI_NORMAL;
        const bool starting = g_playState != PLAYSTATE_RUNNING;
        togglePlayPause();
        startAnimationForNewBall();
        const CInnings& innings = m->currentInnings();
        logMessage("Main button: innings %d, %d.%d overs, %d/%d", m->mi_curInnings + 1, innings.mi_legalBalls / 6,
                   innings.mi_legalBalls % 6, innings.getTotal(), innings.countWicketsFallen());
        // The recent overs and balls scroll back to their top.
        if (starting && g_infoPanelScrollBar &&
            (matchview_currentview == INFOVIEW_RECENT_OVERS || matchview_currentview == INFOVIEW_RECENT_BALLS) &&
            g_infoPanelScrollBar->mi_minimum < 1 && g_infoPanelScrollBar->mi_maximum >= 0)
            g_infoPanelScrollBar->setValue(0);
    }
    if (takeClick(g_declareButton)) {
        haltPlay();
        g_declareDialog->show();
    }
    if (takeClick(g_powerplayButton)) {
        haltPlay();
        CInnings& innings = m->currentInnings();
        if (!innings.inPowerplay()) {
            if (m->isRunByUser(innings.mi_fieldingTeam))
                innings.takePowerplay(1);
            if (m->isRunByUser(innings.mi_battingTeam))
                innings.takePowerplay(2);
            g_powerplayButton->disable();
            g_redrawRequested = true;
        }
    }
    if (takeClick(g_newBallButton)) {
        haltPlay();
        m->mb_newBallAvailable = 0;
        m->mf_ballCondition = 100.0f;
        m->mi_ballAge = 0;
        m->mb_newBallTaken = 1;
        g_newBallButton->hide();
        g_redrawRequested = true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Callbacks

void matchScreen_enter()
{
    installMatchScreenSeam(&g_screenSeam);
    hideNavigationBar();
    if (g_application)
        g_application->mb_recordHistory = 0;
    if (matchview_currentview == -1)
        matchview_currentview = INFOVIEW_RECENT_OVERS;
    CMatch* m = watchedMatch();
    if (!m) {
        logMessage("Match screen: no match at index %d", g_watchedMatch);
        return;
    }
    selectFormatTables(m->mi_type);
    for (int k = 0; k < kMatchPictureCount; ++k) {
        g_matchPictures[k] = new CSprite;
        g_matchPictures[k]->load(kMatchPictureFiles[k]);
    }
    g_smallPitchPicture = g_matchPictures[kPictureSmallPitch];
    g_created.clear();
    createDialogs(*m);
    createScreenWidgets(*m);
    addWidgets();

    g_playModeSlider->setValue(4);
    if (g_playMode >= PLAYMODE_MANUAL_BALL && g_playMode <= PLAYMODE_AUTO_MANIC)
        g_playModeSlider->setValue(g_playMode - PLAYMODE_MANUAL_BALL);
    g_playState = PLAYSTATE_HALTED;
    g_pauseAtOverEnd = 0;
    relabelMainButton();

    if (g_cricket)
        g_cricket->mb_autoSimulating = 0;
    g_viewedInnings = m->mi_curInnings;
    setMatchViewMode();

    const int32_t session = std::clamp(m->mi_sessionNo, 0, 15);
    // A fresh match gets its set-up step here, every match of the run (the
    // step clears at the end of each match day), so that the first press of
    // the main button bowls.
    if (m->mc_sessions[session].mi_balls > 0 || m->mi_session != 0) {
        g_matchStartDone = 1;
    } else if (!g_matchStartDone || !g_sessionStartSeen) {
        g_matchStartDone = 1;
        bowlNextBall();
    }
    layoutScoreRowSpots();
    if (g_userRole == USER_BATTING)
        layoutBattingViewPanels();
    else
        layoutFieldingViewPanels();
    showWidget(g_mainButton, true);
    showWidget(g_playModeSlider, true);
    // A day resumed at its stop shows "Continue" again.
    if (m->mi_state == kStateInningsBreak || m->mi_state == kStateMatchOver || m->mi_state == kStateCloseOfPlay)
        matchScreenSeam().showNextStage();
    if (!g_matchMessages.empty())
        matchScreenSeam().showMessageDialog(g_matchMessages.back().mi_kind);
    loadPanelPortraits();
    matchScreen_draw();
}

void matchScreen_leave()
{
    g_matchWidgets.mvp_widgets.clear();
    g_smallPitchPicture = nullptr;
    for (CSprite*& picture : g_matchPictures) {
        deleteSpriteHolder(picture);
        picture = nullptr;
    }
    g_smallPitchPicture = nullptr;
    freePanelPortraits();
    for (CGUIObject* widget : g_created)
        delete widget;
    g_created.clear();
    forgetAutoplayDialog();
    forgetPlayerDialog();
    forgetFieldEditorDialog();
    forgetBowlPlanEditorDialog();
    forgetAnimationDialog();
    g_mainButton = g_nextStageButton = g_leaveMatchButton = g_changeBowlerButton = g_newBallButton = nullptr;
    g_declareButton = g_powerplayButton = g_autoplayButton = g_optionsButton = g_viewModeButton = nullptr;
    g_conditionsButton = nullptr;
    g_messageContinueButton = g_viewHighlightsButton = g_viewWicketButton = nullptr;
    forgetPlayerSelectDialog();
    g_leaveQuestionOpen = false;
    g_playModeSlider = g_infoPanelScrollBar = g_bowlingRowsScrollBar = nullptr;
    g_messageDialog = g_followOnDialog = g_declareDialog = g_watchOptionsDialog = nullptr;
    g_infoPanelList = nullptr;
    g_rowMenu = nullptr;
    std::fill(std::begin(g_watchOptionBoxes), std::end(g_watchOptionBoxes), nullptr);
    std::fill(std::begin(g_inningsSpots), std::end(g_inningsSpots), nullptr);
    std::fill(std::begin(g_battingRowSpots), std::end(g_battingRowSpots), nullptr);
    std::fill(std::begin(g_bowlingRowSpots), std::end(g_bowlingRowSpots), nullptr);
    std::fill(std::begin(g_panelNameSpots), std::end(g_panelNameSpots), nullptr);
    std::fill(std::begin(g_bowlPlanSpots), std::end(g_bowlPlanSpots), nullptr);
    std::fill(std::begin(g_aggressionButtons), std::end(g_aggressionButtons), nullptr);
    std::fill(std::begin(g_lockAggressionBoxes), std::end(g_lockAggressionBoxes), nullptr);
    std::fill(std::begin(g_batsmanInfoButtons), std::end(g_batsmanInfoButtons), nullptr);
    installMatchScreenSeam(nullptr);
    showNavigationBar();
}

void matchScreen_overlay()
{
    if (drawAnimationOverlay())
        return;
    g_matchDrawLists.render();
    drawMatchGraphs();
    // The message dialog's title follows the message it shows.
    if (visible(g_messageDialog))
        if (const CMatch* m = watchedMatch())
            g_messageDialog->setCaption(matchMessageText(*m, australianScoreFormat()).ms_title.c_str());
    g_matchWidgets.draw();
    drawFieldEditorDragMarker();
    if (g_application && g_playMode >= PLAYMODE_MANUAL_BALL && g_playMode <= PLAYMODE_AUTO_MANIC)
        // Under the play-mode slider (10, 680, 170 x 18), clear of its knob.
        drawTextAt(g_application->map_fonts[6], ALIGN_CENTRE, g_window, 97, 701,
                   g_playMode <= PLAYMODE_MANUAL_OVER ? 7 : 18, "%s", playModeCaption(g_playMode));
}

void matchScreen_postUpdate()
{
    if (matchDayClockTick())
        startAnimationForNewBall();
}

void matchScreen_update()
{
    if (!g_window)
        return;
    const int keys[kLatchCount] = {kKeyEscape, kKeySpace, kKeyP, -1, kKeyEnter, kKeyQ, kKeyUp, kKeyDown};
    for (int k = 0; k < kLatchCount; ++k) {
        const bool held = k == kLatchRight ? g_window->mb_rightButton != 0 : keyHeld(keys[k]);
        if (!held)
            g_matchKeyLatches[k] = 1;
    }
    if (!keyHeld(kKeyLeft))
        g_arrowLeftDone = 0;
    if (!keyHeld(kKeyRight))
        g_arrowRightDone = 0;
    if (!g_window->mb_leftButton && !g_window->mb_rightButton)
        g_paceClickTaken = 0;
    g_redrawRequested = false;

    if (keyPressed(kKeyEscape, kLatchEscape))
        return;
    if (g_leaveQuestionOpen) {
        if (popupOpen())
            return;
        g_leaveQuestionOpen = false;
        const bool leave = g_popupAnswer == POPUP_ANSWER_YES;
        g_popupAnswer = 0;
        if (leave) {
            switchScreen(kTitleScreen);
            return;
        }
    }
    if (keyHeld(kKeyQ) && g_matchKeyLatches[kLatchQ] && g_playState != PLAYSTATE_HALTED && g_playMode > PLAYMODE_MANUAL_OVER) {
        g_pauseAtOverEnd = 1;
        g_matchKeyLatches[kLatchQ] = 0;
        g_redrawRequested = true;
    }
    if (animationDialogVisible()) {
        const bool p = keyPressed(kKeyP, kLatchP);
        bool skip = keyPressed(kKeySpace, kLatchSpace);
        if (rightPressed()) {
            g_matchKeyLatches[kLatchSpace] = 0;
            skip = true;
        }
        handleAnimationInput(p, skip);
        return;
    }

    if (visible(g_bowlPlanEditorDialog)) {
        handleBowlPlanEditor();
    } else if (visible(g_playerDialogBox)) {
        handlePlayerDialog();
    } else if (visible(g_watchOptionsDialog)) {
        handleWatchOptionsDialog();
    } else if (visible(g_fieldEditorDialog)) {
        handleFieldEditor();
    } else if (visible(g_playerSelectDialog)) {
        CSelectKeys keys;
        keys.pressed = selectKeyPressed;
        handlePlayerSelectDialog(keys);
    } else if (visible(g_messageDialog)) {
        handleMatchMessageDialog();
    } else if (visible(g_followOnDialog) || visible(g_declareDialog)) {
        handleQuestionDialogs();
    } else if (visible(g_autoplayDialog)) {
        if (runAutoplay())
            g_redrawRequested = true;
    } else if (handleScreenWidgets()) {
        return;
    }

    rightPressed();
    if (!anyDialogOpen() && g_playModeSlider) {
        if (keyHeld(kKeyLeft) && !g_arrowLeftDone) {
            g_arrowLeftDone = 1;
            stepPlayMode(g_playModeSlider->mi_value - 1);
        }
        if (keyHeld(kKeyRight) && !g_arrowRightDone) {
            g_arrowRightDone = 1;
            stepPlayMode(g_playModeSlider->mi_value + 1);
        }
    }
    if (g_redrawRequested) {
        matchScreen_draw();
        g_window->mb_redraw = 1;
    }
}

void matchScreen_release()
{
    g_smallPitchPicture = nullptr;
    for (CSprite*& picture : g_matchPictures) {
        deleteSpriteHolder(picture);
        picture = nullptr;
    }
    g_smallPitchPicture = nullptr;
    freePanelPortraits();
}

void matchScreen_release2()
{
    for (int k = 0; k < kMatchPictureCount; ++k) {
        deleteSpriteHolder(g_matchPictures[k]);
        g_matchPictures[k] = new CSprite;
        g_matchPictures[k]->load(kMatchPictureFiles[k]);
    }
    g_smallPitchPicture = g_matchPictures[kPictureSmallPitch];
    loadPanelPortraits();
    initMatchViewTables();
}

CScreenRecord matchScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    g_matchWidgets.mp_skin = skin;
    g_matchWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = kMatchScreen;
    record.mi_kind = 2;
    record.mp_overlay = matchScreen_overlay;
    record.mp_update = matchScreen_update;
    record.mp_postUpdate = matchScreen_postUpdate;
    record.mp_enter = matchScreen_enter;
    record.mp_leave = matchScreen_leave;
    record.mp_draw = matchScreen_draw;
    record.mp_release = matchScreen_release;
    record.mp_release2 = matchScreen_release2;
    record.mp_widgets = &g_matchWidgets;
    return record;
}

// ---------------------------------------------------------------------------
// The row menu

void fillRowContextMenu(int kind, int slot)
{
    const CMatch* m = watchedMatch();
    if (!g_rowMenu || !m)
        return;
    const int innings = std::clamp(g_viewedInnings, 0, 3);
    g_rowMenuContext[0] = kind;
    g_rowMenuContext[1] = slot;
    g_rowMenuContext[2] = g_watchedMatch;
    g_rowMenuContext[3] = innings;
    g_rowMenu->mv_items.clear();
    if (!isSlot(slot))
        return;
    const CInnings& in = m->mc_innings[innings];
    if (kind == 1) {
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
        std::snprintf(text, sizeof text, "1s: %d / 2s: %d / 3s: %d", line.mi_strokes[0], line.mi_strokes[1],
                      line.mi_strokes[2]);
        g_rowMenu->addItem(text, -1001);
        std::snprintf(text, sizeof text, "4s: %d / 6s: %d", line.mi_strokes[3], line.mi_strokes[5]);
        g_rowMenu->addItem(text, -1001);
        const int balls = line.getBallsFaced();
        const double rate = balls > 0 && line.getRuns() > 0 ? 100.0 * line.getRuns() / balls : 0.0;
        std::snprintf(text, sizeof text, "Mins: %d / SR: %2.1f", line.mi_seconds / 60, rate);
        g_rowMenu->addItem(text, -1001);
        g_rowMenu->addItem("Actions", -1000);
        g_rowMenu->addItem("View innings highlights", 2);
    }
}

// ---------------------------------------------------------------------------
// The message dialog

void setMatchMessageButtons(int32_t kind)
{
    if (!g_messageDialog)
        return;
    auto place = [](CButton* b, int x, int y, int w, int h, int style) {
        b->setRect(x, y, w, h);
        b->mi_style = style;
    };
    if (kind == kMessageFieldRestrictions) {
        g_messageDialog->setRect(300, 220, 540, 430);
        g_messageDialog->setCaption("Fielding Restrictions");
        place(g_messageContinueButton, 190, 360, 160, 20, 0);
        g_viewHighlightsButton->hide();
        g_viewWicketButton->hide();
        return;
    }
    // A batting message stands 22 pixels taller, its top that much higher:
    // the career notes under its rule get four lines of room above the
    // dialog's bottom band.
    if (kind == kMessageWicket || kind == kMessageMilestone)
        g_messageDialog->setRect(209, 430, 812, 292);
    else
        g_messageDialog->setRect(209, 452, 812, 270);
    switch (kind) {
    case kMessageWicket:
        place(g_messageContinueButton, 675, 205, 127, 27, 4);
        place(g_viewHighlightsButton, 675, 140, 127, 23, 0);
        place(g_viewWicketButton, 675, 172, 127, 23, 0);
        g_viewHighlightsButton->setCaption("View Highlights");
        g_viewWicketButton->setCaption("View Wicket");
        g_viewHighlightsButton->show();
        g_viewWicketButton->show();
        break;
    case kMessagePartnership:
    case kMessageMilestone:
    case kMessageCloseOfPlay:
    case kMessageLunch:
    case kMessageTea:
        place(g_messageContinueButton, 675, 205, 127, 27, 4);
        place(g_viewHighlightsButton, 675, 172, 127, 23, 0);
        g_viewHighlightsButton->setCaption("View Highlights");
        g_viewHighlightsButton->show();
        g_viewWicketButton->hide();
        break;
    case kMessageBowlingChange:
    case kMessageDeclared:
    case kMessageNewBallTaken:
    case kMessageNewBallAvailable:
    case kMessageRainOff:
    case kMessageRainInspection:
    case kMessageRainBackOn:
    case kMessageLightOff:
    case kMessageLightInspection:
    case kMessageLightBackOn:
    case kMessageMatchCompleted:
        place(g_messageContinueButton, 675, 205, 127, 27, 4);
        g_viewHighlightsButton->hide();
        g_viewWicketButton->hide();
        g_messageDialog->setCaption("-");
        break;
    default:
        place(g_messageContinueButton, 250, 180, 160, 20, 0);
        g_viewHighlightsButton->show();
        g_viewWicketButton->hide();
        break;
    }
}

namespace {

int messageFontSlot(int32_t font)
{
    return font == 2 ? 4 : font == 8 ? 8 : 0;
}

// The wrapped lines of a message set from their places down in one font;
// false when a font is missing. `closed` sets each right under the one
// before, from the first one's place.
bool setWrappedLines(const std::vector<const CMessageLine*>& lines, int slot, bool closed,
                     std::vector<MatchMessageRow>& rows, int& bottom)
{
    TTF_Font* font = g_application ? g_application->map_fonts[slot] : nullptr;
    if (!font)
        return false;
    int spaceWidth = 0;
    int spaceHeight = 0;
    TTF_SizeText(font, " ", &spaceWidth, &spaceHeight);
    const int skip = TTF_FontLineSkip(font);
    const auto measure = [font](const std::string& word) {
        int w = 0;
        int h = 0;
        TTF_SizeText(font, word.c_str(), &w, &h);
        return w;
    };
    bottom = lines.empty() ? 0 : lines.front()->mi_y;
    for (const CMessageLine* line : lines) {
        int y = closed ? bottom : std::max(bottom, static_cast<int>(line->mi_y));
        for (const std::string& part :
             wrapTextLines(line->ms_text.c_str(), line->mi_right - line->mi_x, 1, spaceWidth, measure)) {
            rows.push_back({line->mi_x, y, ALIGN_LEFT, line->mi_colour, slot, part});
            y += skip;
        }
        bottom = y;
    }
    return true;
}

} // namespace

std::vector<MatchMessageRow> layoutMatchMessage(const CMessageText& text, int height)
{
    std::vector<MatchMessageRow> rows;
    std::vector<const CMessageLine*> wrapped;
    for (const CMessageLine& line : text.mvo_lines) {
        if (line.mi_right > 0)
            wrapped.push_back(&line);
        else
            rows.push_back({line.mi_x, line.mi_y, line.mi_alignment, line.mi_colour, messageFontSlot(line.mi_font),
                            line.ms_text});
    }
    if (wrapped.empty())
        return rows;
    // The message's own font, then the 14- and 11-point ones.
    const int slots[3] = {messageFontSlot(wrapped.front()->mi_font), 6, 5};
    std::vector<MatchMessageRow> set;
    for (const int slot : slots)
        for (const bool closed : {false, true}) {
            set.clear();
            int bottom = 0;
            if (setWrappedLines(wrapped, slot, closed, set, bottom) && bottom <= height) {
                rows.insert(rows.end(), set.begin(), set.end());
                return rows;
            }
        }
    // Even the smallest font runs past the bottom: the rows that fit.
    for (const MatchMessageRow& row : set) {
        TTF_Font* font = g_application->map_fonts[row.fontSlot];
        if (row.y + TTF_FontLineSkip(font) <= height)
            rows.push_back(row);
    }
    return rows;
}

void drawMatchMessageDialog()
{
    const CMatch* m = watchedMatch();
    if (!m || !g_messageDialog || !g_application)
        return;
    const CMessageText text = matchMessageText(*m, australianScoreFormat());
    g_messageDialog->setCaption(text.ms_title.c_str());
    // The title bar was drawn before the content: paint it again.
    const int x = g_messageDialog->mi_x;
    const int y = g_messageDialog->mi_y + g_messageDialog->mi_titleHeight;
    for (const CMessageLine& r : text.mvo_rules)
        drawLine(x + r.mi_x, y + r.mi_y, x + r.mi_right, y + r.mi_font, 2);
    if (text.mi_picture == -3)
        drawPlanFieldDiagram(text.mi_field, x + text.mi_pictureX, y + text.mi_pictureY);
    else if (text.mi_picture == -2 && g_matchPictures[kPictureRestrictions])
        g_matchPictures[kPictureRestrictions]->blit(x + text.mi_pictureX, y + text.mi_pictureY);
    else if (text.mi_picture >= 0)
        if (CSprite* s = spriteAt(text.mi_picture))
            s->blit(x + text.mi_pictureX, y + text.mi_pictureY);
    // The content ends where the dialog's bottom band begins.
    for (const MatchMessageRow& row :
         layoutMatchMessage(text, g_messageDialog->mi_h - g_messageDialog->mi_titleHeight - kDialogBottomBand))
        drawTextAt(g_application->map_fonts[row.fontSlot], row.alignment, g_window, x + row.x, y + row.y, row.colour,
                   "%s", row.text.c_str());
}

void handleMatchMessageDialog()
{
    if (takeClick(g_viewHighlightsButton)) {
        playMessageHighlights(false);
        return;
    }
    if (takeClick(g_viewWicketButton)) {
        playMessageHighlights(true);
        return;
    }
    const bool dismiss = takeClick(g_messageContinueButton) || keyPressed(kKeyEnter, kLatchEnter) || rightPressed();
    if (!dismiss)
        return;
    dismissMatchMessage();
    if (g_messageContinueButton)
        g_messageContinueButton->mi_state = GUI_NORMAL;
    matchScreen_draw();
}

// ---------------------------------------------------------------------------
// The watch options

void openWatchOptions()
{
    if (!g_watchOptionsDialog)
        return;
    for (int k = 0; k < 9; ++k)
        g_watchOptionBoxes[k]->mb_checked = *watchFlag(k);
    g_watchOptionBoxes[9]->mb_checked = g_application ? g_application->mb_australianScoreFormat : 0;
    g_watchOptionBoxes[10]->mb_checked = g_cricket ? g_cricket->mb_matchSounds : 0;
    g_watchOptionBoxes[11]->mb_checked = g_window ? g_window->mb_windowed : 0;
    g_pauseAtOverEnd = 0;
    if (g_playerSelectDialog)
        g_playerSelectDialog->hide();
    g_playState = PLAYSTATE_HALTED;
    g_watchOptionsDialog->show();
}

void applyWatchOptions()
{
    if (!g_watchOptionsDialog)
        return;
    for (int k = 0; k < 9; ++k)
        *watchFlag(k) = g_watchOptionBoxes[k]->mb_checked ? 1 : 0;
    if (g_application)
        g_application->mb_australianScoreFormat = g_watchOptionBoxes[9]->mb_checked ? 1 : 0;
    if (g_cricket)
        g_cricket->mb_matchSounds = g_watchOptionBoxes[10]->mb_checked ? 1 : 0;
    g_watchOptionsDialog->reset();
    const bool windowed = g_watchOptionBoxes[11]->mb_checked != 0;
    if (g_window && windowed != (g_window->mb_windowed != 0))
        toggleFullScreen();
}

int tickAllWatchOptions()
{
    for (int k = 0; k < 9; ++k)
        if (g_watchOptionBoxes[k])
            g_watchOptionBoxes[k]->mb_checked = 1;
    return 1;
}

int untickAllWatchOptions()
{
    for (int k = 0; k < 9; ++k)
        if (g_watchOptionBoxes[k])
            g_watchOptionBoxes[k]->mb_checked = 0;
    return 0;
}
