/*
 * Runs the new game set-up screen. Its first page takes a name and a choice of side from a
 * scrolling list of countries, or spectating; its second page holds the tournament options. Enter
 * allocates a CNewGameWidgets, fills g_newGameWidgets with pointers to its members and builds the
 * side list. Update polls those widgets each frame and redraws g_newGameDrawList when the page,
 * scroll or choice changes. Continue gathers the choices into a CareerSetup, builds the career
 * with progress shown per step, and switches to the news screen.
 */
#include "screens/frontend/new_game_screen.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/main_loop.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"
#include "career/career_build.h"
#include "world/cricket.h"
#include "data/helpers.h"
#include "data/loader.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/sprite.h"
#include "people/country.h"
#include "people/staff.h"
#include "platform/log.h"
#include "screens/career_panels.h"

// 1 for the side page and 2 for the options page; read by buildSetupTeamList, showSetupPage and
// draw.
int g_setupPage = 1;
// -1 while nothing is chosen, kSpectateOnly when spectating, otherwise an id taken from
// g_setupTeamList.
int g_setupTeam = -1;
int g_setupTeamFilter = -2;
std::vector<int> g_setupTeamList;
int g_setupTeamRows = 0;
// Created on enter and deleted on leave or on the next enter; the block holds pointers into it.
CNewGameWidgets* g_newGame = nullptr;
CDrawList g_newGameDrawList;
CWidgetBlock g_newGameWidgets;

namespace {

constexpr int kTabKey = 15;
// The tab key's latch: set while the key is held.
uint8_t s_tabHeld = 0;
// Set while the career is being built: the progress passes run the global
// handler, which must not run this screen's update again.
bool s_building = false;

void makeButton(CButton& button, const char* caption, const char* hint, int x, int y, int w, int h, int style)
{
    button.setRect(x, y, w, h);
    button.setCaption(caption);
    if (hint)
        button.setHint(hint);
    button.mi_style = style;
}

void redraw()
{
    if (g_window)
        g_window->mb_redraw = 1;
}

// A box's text, "" for the blank caption an empty widget holds.
std::string boxText(const CEditText& box)
{
    return std::string(box.ms_caption);
}

// The progress callback for buildNewCareer, which runs inside this screen's update. Each step runs
// a UI tick, sets the dimming and progress globals and renders a frame at once. Without both an
// application and a window it does nothing.
void showBuildStep(const char* text, float percent)
{
    if (!g_application || !g_window)
        return;
    globalUiTick(g_application);
    g_application->mb_dimScreen = 1;
    g_progressVisible = 1;
    g_progressForceRender = 1;
    snprintf(g_progressText, sizeof g_progressText, "%s", text ? text : "");
    g_progressFraction = percent;
    g_window->mb_redraw = 1;
    renderFrame(g_application);
}

// Ends editing on off and starts it on on, with the caret after the last character; both boxes are
// marked dirty.
void setFocus(CEditText& on, CEditText& off)
{
    off.mb_editing = 0;
    off.mb_dirty = 1;
    on.mb_editing = 1;
    on.mi_caret = static_cast<int>(strlen(on.ms_caption));
    on.measureCaret();
    on.mb_dirty = 1;
}

} // namespace

void buildSetupTeamList()
{
    g_setupTeamList.clear();
    const size_t count = db_countries.size();
    // The order is table positions 0 to 9, then positions 10, 15, 11, 14, 13, 36 and 12, then
    // every later senior country from position 16 on. Position 36 is skipped there because the
    // fixed group already added it, and any position past the table is left out.
    for (size_t position = 0; position < 10 && position < count; ++position)
        g_setupTeamList.push_back(db_countries[position].mi_id);
    for (size_t position : {10, 15, 11, 14, 13, 36, 12})
        if (position < count)
            g_setupTeamList.push_back(db_countries[position].mi_id);
    for (size_t position = 16; position < count; ++position)
        if (position != 36 && db_countries[position].mi_kind == COUNTRY_KIND_SENIOR)
            g_setupTeamList.push_back(db_countries[position].mi_id);

    const int entries = static_cast<int>(g_setupTeamList.size());
    g_setupTeamRows = std::min(entries, kSetupRows);
    if (g_newGame) {
        CNewGameWidgets& w = *g_newGame;
        for (int row = 0; row < kSetupRows; ++row) {
            if (row < entries && g_setupPage == 1)
                w.mo_rows[row].show();
            else
                w.mo_rows[row].hide();
        }
        // With more entries than rows, the bar scrolls from 0 to the excess, so kSetupRows + 7
        // entries give a maximum of 7. Otherwise it is set to 0 and disabled.
        if (entries > kSetupRows) {
            w.mo_scroll.enable();
            w.mo_scroll.mi_minimum = 0;
            w.mo_scroll.setMaximum(entries - kSetupRows);
        } else {
            w.mo_scroll.setValue(0);
            w.mo_scroll.disable();
        }
    }
    redraw();
}

void showSetupPage()
{
    if (!g_newGame)
        return;
    CNewGameWidgets& w = *g_newGame;
    const bool first = g_setupPage == 1;
    CGUIObject* firstPage[] = {&w.mo_firstName, &w.mo_surname, &w.mo_scroll, &w.mo_spectate};
    CGUIObject* secondPage[] = {&w.mo_defaultGroups, &w.mo_randomGroups, &w.mo_host};
    // Page 1 shows the name boxes, scroll bar, Spectate box and the rows that hold an entry; page
    // 2 shows the group choices and host list; each set is hidden on the other page.
    for (CGUIObject* widget : firstPage)
        first ? widget->show() : widget->hide();
    for (int row = 0; row < kSetupRows; ++row)
        first && row < g_setupTeamRows ? w.mo_rows[row].show() : w.mo_rows[row].hide();
    for (CGUIObject* widget : secondPage)
        first ? widget->hide() : widget->show();
    redraw();
}

void newGameScreen_draw()
{
    CDrawList& list = g_newGameDrawList;
    list.clear();
    addScreenFrame(list, 160);
    list.addText(512, 15, ALIGN_CENTRE, 2, 9, "Setup Game");
    if (g_setupPage == 1) {
        list.addRect(1, 167, 117, 1019, 220, 0, 0);
        list.addRect(1, 167, 222, 1019, 715, 0, 0);
        list.addText(257, 130, ALIGN_LEFT, 2, 6, "Enter Personal Details");
        list.addText(257, 166, ALIGN_LEFT, 2, 6, "First Name");
        list.addText(643, 166, ALIGN_LEFT, 2, 6, "Surname");
        list.addText(257, 233, ALIGN_LEFT, 2, 6, "Choose Team To Coach");
        const int scroll = g_newGame ? g_newGame->mo_scroll.mi_value : 0;
        // Every row box is outlined even when empty; text and logo go only on rows that have an
        // entry.
        for (int row = 0; row < kSetupRows; ++row) {
            const int y = 260 + 40 * row;
            list.addLine(220, y, 970, y, 9);
            list.addLine(220, y + 39, 970, y + 39, 9);
            list.addLine(220, y, 220, y + 39, 9);
            list.addLine(970, y, 970, y + 39, 9);
            if (row >= g_setupTeamRows)
                continue;
            // The entry is the scroll value plus the row, so a scroll of 3 puts list entry 3 in
            // row 0.
            const size_t entry = static_cast<size_t>(scroll + row);
            if (entry >= g_setupTeamList.size())
                continue;
            const int side = g_setupTeamList[entry];
            const int textY = 261 + 40 * row;
            // A logo is drawn only when spriteAt finds one; the chosen side's name is drawn with 7
            // instead of 2.
            if (CSprite* logo = spriteAt(getTeamLogoSprite(side, 0)))
                list.addSprite(logo, 267, textY);
            list.addText(387, textY + 8, ALIGN_LEFT, side == g_setupTeam ? 7 : 2, 6, "%s",
                         getTeamOrCountryName(side));
        }
        list.addText(540, 680, ALIGN_LEFT, 2, 6, "Spectate only");
    } else {
        list.addRect(1, 167, 117, 591, 715, 0, 0);
        list.addRect(1, 595, 117, 1019, 715, 0, 0);
        list.addText(210, 130, ALIGN_LEFT, 2, 6, "Tournament Options");
        list.addText(240, 156, ALIGN_LEFT, 2, 6, "Default Groups");
        list.addText(240, 181, ALIGN_LEFT, 2, 6, "Randomise Groups");
    }
    redraw();
}

void newGameScreen_enter()
{
    g_setupTeamList.clear();
    if (g_application)
        g_application->mb_recordHistory = 0;
    g_setupTeam = -1;
    s_tabHeld = 0;
    s_building = false;

    delete g_newGame;
    g_newGame = new CNewGameWidgets;
    CNewGameWidgets& w = *g_newGame;
    makeButton(w.mo_selectTeamTab, "Select Team", nullptr, 160, 81, 432, 33, kButtonNavSmall);
    makeButton(w.mo_optionsTab, "Game Options", nullptr, 592, 81, 432, 33, kButtonNavSmall);
    makeButton(w.mo_back, "Back", "Return to Main Menu", 15, 735, 110, 23, kButtonGeneral);
    makeButton(w.mo_continue, "Continue", "Begin game", 888, 731, 127, 27, kButtonContinue);
    // Continue stays disabled until a side is chosen or Spectate is checked.
    w.mo_continue.disable();
    w.mo_firstName.setRect(393, 161, 220, 20);
    w.mo_firstName.setCaption("");
    w.mo_firstName.mi_maxLength = 11;
    w.mo_surname.setRect(743, 161, 220, 20);
    w.mo_surname.setCaption("");
    w.mo_surname.mi_maxLength = 13;
    for (int row = 0; row < kSetupRows; ++row)
        w.mo_rows[row].setRect(220, 260 + 40 * row, 750, 39);
    w.mo_scroll.setRect(973, 260, 18, 400);
    w.mo_scroll.mb_horizontal = 0;
    w.mo_spectate.setRect(470, 680, 200, 20);
    w.mo_defaultGroups.setRect(210, 155, 200, 20);
    w.mo_defaultGroups.mb_radio = 1;
    // Default Groups starts checked; update keeps the two radio boxes exclusive.
    w.mo_defaultGroups.mb_checked = 1;
    w.mo_randomGroups.setRect(210, 180, 200, 20);
    w.mo_randomGroups.mb_radio = 1;
    w.mo_host.setRect(210, 210, 300, 20);
    w.mo_host.addItem("Real Life Host", 0);
    // The host list holds "Real Life Host" with id 0, then each existing country with an id from 1
    // to 16, in id order; id 0 starts selected.
    for (int32_t id = 1; id <= 16; ++id)
        if (countryExists(id))
            w.mo_host.addItem(db_countries[static_cast<size_t>(getCountryIndex(id))].ms_name, id);
    w.mo_host.selectById(0);

    // The block is refilled from empty, so it holds only this visit's widgets, added in draw
    // order.
    g_newGameWidgets.mvp_widgets.clear();
    CGUIObject* order[] = {&w.mo_selectTeamTab, &w.mo_optionsTab, &w.mo_back,      &w.mo_continue,
                           &w.mo_firstName,     &w.mo_surname,    &w.mo_scroll,    &w.mo_spectate,
                           &w.mo_defaultGroups, &w.mo_randomGroups};
    for (CGUIObject* widget : order)
        g_newGameWidgets.add(widget);
    for (CHighlightedSpot& row : w.mo_rows)
        g_newGameWidgets.add(&row);
    // Last, so that its open list is drawn over the rest.
    g_newGameWidgets.add(&w.mo_host);

    g_setupTeamFilter = -2;
    if (g_application) {
        g_application->mb_showDate = 0;
        g_application->mi_screenKind = 1;
    }
    // buildSetupTeamList reads g_setupPage, which can still be 2 from an earlier visit;
    // showSetupPage, called after page 1 is set, sets every visibility again.
    buildSetupTeamList();
    g_setupPage = 1;
    showSetupPage();
    newGameScreen_draw();
}

void runCareerBuild()
{
    if (!g_newGame || !g_cricket)
        return;
    CNewGameWidgets& w = *g_newGame;
    CareerSetup setup;
    // The setup takes the chosen side, both name texts, the group choice and the host id, for
    // example 0 for the real-life host.
    setup.mi_team = g_setupTeam;
    setup.ms_firstName = boxText(w.mo_firstName);
    setup.ms_surname = boxText(w.mo_surname);
    setup.mb_randomiseGroups = w.mo_randomGroups.mb_checked != 0;
    setup.mi_host = w.mo_host.getSelectedId();
    // Back is disabled before the build and is not enabled again here.
    w.mo_back.disable();

    s_building = true;
    buildNewCareer(setup, showBuildStep);
    s_building = false;
    if (g_application)
        g_application->mb_dimScreen = 0;
    g_progressVisible = 0;

    CApplication* application = g_application;
    if (!application)
        return;
    hideNavigationBarExceptContinue();
    showNavigationBar();
    application->mi_screenKind = 2;
    if (!isScreenRegistered(application, kNewsScreen)) {
        // The career runs on under the navigation bar; nothing here may
        // build a second one.
        logMessage("The news screen is not available: the career stays on the set-up screen");
        w.mo_continue.disable();
        redraw();
        return;
    }
    setScreen(application, kNewsScreen);
    // Entered afresh: the switch from "no screen" always enters.
    application->mi_screenId = 0;
    setScreen(application, kNewsScreen);
    // Both histories are emptied before updateHistoryButtons runs, so it sees them empty.
    application->mvi_backHistory.clear();
    application->mvi_forwardHistory.clear();
    updateHistoryButtons(application);
}

void newGameScreen_update()
{
    if (!g_newGame || !g_window || s_building)
        return;
    CNewGameWidgets& w = *g_newGame;

    // Scroll bar and wheel.
    if (takeClick(w.mo_scroll))
        newGameScreen_draw();
    // The wheel scrolls only on page 1; mi_wheel is zeroed so that the same turn is not applied
    // again.
    if (g_setupPage == 1 && scrollByWheel(w.mo_scroll)) {
        g_window->mi_wheel = 0;
        newGameScreen_draw();
    }
    // The host list.
    if (w.mo_host.mi_mode == DROPDOWN_PICKED) {
        w.mo_host.selectById(w.mo_host.getSelectedId());
        w.mo_host.close();
        redraw();
    }
    // Tab moves the text focus.
    if (g_window->mab_keys[kTabKey]) {
        if (!s_tabHeld) {
            s_tabHeld = 1;
            if (w.mo_firstName.mb_editing)
                setFocus(w.mo_surname, w.mo_firstName);
            else
                setFocus(w.mo_firstName, w.mo_surname);
        }
    } else {
        s_tabHeld = 0;
    }
    // The tabs.
    if (takeClick(w.mo_selectTeamTab)) {
        g_setupPage = 1;
        showSetupPage();
        newGameScreen_draw();
    }
    if (takeClick(w.mo_optionsTab)) {
        g_setupPage = 2;
        showSetupPage();
        newGameScreen_draw();
    }
    // Spectate only.
    if (takeClick(w.mo_spectate)) {
        // Checking Spectate sets kSpectateOnly and enables Continue; unchecking it sets the choice
        // back to -1 and disables Continue, even if a side was picked before.
        if (w.mo_spectate.mb_checked) {
            g_setupTeam = kSpectateOnly;
            w.mo_continue.enable();
        } else {
            g_setupTeam = -1;
            w.mo_continue.disable();
        }
        showSetupPage();
        newGameScreen_draw();
    }
    // The groups.
    if (takeClick(w.mo_defaultGroups)) {
        w.mo_defaultGroups.mb_checked = 1;
        w.mo_randomGroups.mb_checked = 0;
    }
    if (takeClick(w.mo_randomGroups)) {
        w.mo_randomGroups.mb_checked = 1;
        w.mo_defaultGroups.mb_checked = 0;
    }
    // Back.
    if (takeClick(w.mo_back)) {
        resetDatabase();
        setScreen(g_application, kTitleScreen);
        return;
    }
    // A side's row.
    for (int row = 0; row < g_setupTeamRows; ++row) {
        if (!takeClick(w.mo_rows[row]))
            continue;
        const size_t entry = static_cast<size_t>(w.mo_scroll.mi_value + row);
        if (entry < g_setupTeamList.size()) {
            g_setupTeam = g_setupTeamList[entry];
            w.mo_spectate.mb_checked = 0;
            showSetupPage();
            w.mo_continue.enable();
            newGameScreen_draw();
        }
    }
    // Continue.
    if (!w.mo_continue.mb_disabled && takeClick(w.mo_continue)) {
        runCareerBuild();
        return;
    }
}

void newGameScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_newGameDrawList.render();
    g_newGameWidgets.draw();
}

void newGameScreen_leave()
{
    // The block is emptied before the delete because all of its pointers point into g_newGame.
    g_newGameWidgets.mvp_widgets.clear();
    delete g_newGame;
    g_newGame = nullptr;
}

CScreenRecord newGameScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    g_newGameWidgets.mp_skin = skin;
    g_newGameWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = kNewGameScreen;
    record.mi_kind = 1;
    record.mp_enter = newGameScreen_enter;
    record.mp_update = newGameScreen_update;
    record.mp_draw = newGameScreen_draw;
    record.mp_overlay = newGameScreen_overlay;
    record.mp_leave = newGameScreen_leave;
    record.mp_widgets = &g_newGameWidgets;
    return record;
}
