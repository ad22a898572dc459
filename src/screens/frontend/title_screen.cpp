/*
 * Runs the title screen through the callbacks its screen record registers. Enter rebuilds the
 * widgets in a fresh heap block that g_title points at, and leave clears and deletes it. Update
 * acts on clicks only once a frame has passed with no mouse button held. New game loads the first
 * database behind a progress message and, if that load succeeds, opens the set-up screen. Load
 * Game fills a modal dialog with the saves. A picked career save goes through loadCareerSave,
 * which reloads the database before reading the save and then opens the news. Overlay paints the
 * background, picture, draw list and widgets in that order.
 */
#include "screens/frontend/title_screen.h"

#include <cstdio>
#include <string>

#include "app/main_loop.h"
#include "app/navigation_bar.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "data/loader.h"
#include "gui/draw.h"
#include "gui/picture_files.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "platform/log.h"
#include "save/save_game.h"
#include "screens/frontend/database_discovery.h"
#include "screens/news/news_screen.h"

CSprite g_titlePicture;
CDrawList g_titleDrawList;
CWidgetBlock g_titleWidgets;
CTitleWidgets* g_title = nullptr;
uint8_t g_titleInputGuard = 0;

namespace {

// The custom-series screen, which this edition does not have.
constexpr int kCustomSeriesScreen = 119;

// Sets a title button's rectangle, caption and general style. A null hint leaves the button's hint
// as it was, which the dialog buttons rely on.
void makeButton(CButton& button, const char* caption, const char* hint, int x, int y, int w, int h)
{
    button.setRect(x, y, w, h);
    button.setCaption(caption);
    if (hint)
        button.setHint(hint);
    button.mi_style = kButtonGeneral;
}

// Flags the window for a repaint. It does nothing when no window exists yet.
void redraw()
{
    if (g_window)
        g_window->mb_redraw = 1;
}

// Forces one frame out at once, so a message set just before a blocking load is on screen while
// the load runs.
void renderOneFrame()
{
    redraw();
    renderFrame(g_application);
}

// Adapts showProgress to the step callback that loadSelectedDatabase takes.
void showLoadStep(const char* text, float percent)
{
    showProgress(text, percent);
}

// The message of a database that did not load, with the table that
// stopped it where one did.
std::string databaseFailureText(const char* consequence)
{
    // When the loader gives no stop reason, the parentheses are left out. The text is then the
    // fixed sentence joined to the consequence by a comma.
    const std::string& reason = databaseLoadStopReason();
    std::string text = "The game database could not be loaded";
    if (!reason.empty())
        text += " (" + reason + ")";
    return text + ", " + consequence;
}

// Database 0 is always the one loaded here, whatever the database panel lists.
void startNewGame()
{
    g_selectedDatabase = 0;
    if (g_cricket)
        g_cricket->mo_date.mi_day = -50;
    // The progress text and flag are set, and a frame is rendered, before the load starts, so the
    // message is visible during it.
    snprintf(g_progressText, sizeof g_progressText, "%s", "Loading database...");
    g_progressVisible = 1;
    renderOneFrame();
    const bool loaded = loadSelectedDatabase(showLoadStep);
    // The progress display is dropped and the title redrawn whether the load worked or not.
    g_progressVisible = 0;
    if (g_title)
        g_title->mo_databasePanel.reset();
    titleScreen_draw();
    renderOneFrame();
    if (!loaded) {
        // The tables are empty again: the set-up never opens over them.
        const std::string text =
            databaseFailureText("so a new game cannot start. Please reinstall the game's database.");
        logMessage("New game refused: %s", text.c_str());
        postPopupMessage(text.c_str(), POPUP_OK);
        return;
    }
    // On success, the new career's mode is set before the records menu is filled and the set-up
    // screen is entered.
    if (g_cricket) {
        g_cricket->mb_noSackings = 1;
        g_cricket->mi_gameMode = kGameModeTournamentCareer;
    }
    fillRecordsMenu();
    setScreen(g_application, kNewGameScreen);
    renderOneFrame();
}

// The text a save's entry shows in the list.
std::string entryText(int index)
{
    // The list numbers saves from 1, so index 0 is shown as entry 1.
    const std::string& name = g_saveFileNames[static_cast<size_t>(index)];
    return saveListEntryText(index + 1, name, readSaveHeader(name));
}

void loadPickedSave()
{
    // The picked index is checked against the current file list, because the list is refilled each
    // time the dialog opens.
    if (g_selectedSave < 0 || static_cast<size_t>(g_selectedSave) >= g_saveFileNames.size())
        return;
    const std::string name = g_saveFileNames[static_cast<size_t>(g_selectedSave)];
    const CSaveHeader header = readSaveHeader(name);
    // A file without the expected header magic is only logged. No pop-up is shown, and the dialog
    // stays open.
    if (!header.mb_knownMagic) {
        logMessage("Load Game: %s is not a save of this version", name.c_str());
        return;
    }
    // Kind 2 saves are read into a reset game with the second argument true, and do not go through
    // the database reload. Every other kind is treated as a career save.
    if (header.mi_kind == 2) {
        resetGameState();
        if (readSaveGame(name, true)) {
            setScreen(g_application, kCustomSeriesScreen);
        } else {
            std::string text = "The saved game could not be loaded: " + g_saveLoadError;
            postPopupMessage(text.c_str(), POPUP_OK);
        }
        return;
    }
    loadCareerSave(name);
}

} // namespace

// The order matters: the database is loaded first, then the save is read over it. If reading
// fails, resetDatabase leaves no half-loaded career behind.
bool loadCareerSave(const std::string& fileName)
{
    // A save holds the career, not the database's own tables (commentary,
    // match tables): the database is loaded first, from a full reset.
    if (!loadSelectedDatabase(showLoadStep)) {
        postPopupMessage(databaseFailureText("so the saved game cannot be opened.").c_str(), POPUP_OK);
        return false;
    }
    if (!readSaveGame(fileName, false)) {
        // The load left the game reset.
        logMessage("Load Game: %s failed: %s", fileName.c_str(), g_saveLoadError.c_str());
        std::string text = "The saved game could not be loaded (" + g_saveLoadError + "). The game has been reset.";
        postPopupMessage(text.c_str(), POPUP_OK);
        resetDatabase();
        return false;
    }
    logMessage("Loaded saved game %s", fileName.c_str());
    // After a good load, the records menu is refilled and only the bar's Continue is kept. The
    // back and forward histories are emptied, so navigation starts fresh from the news screen.
    fillRecordsMenu();
    hideNavigationBarExceptContinue();
    showNavigationBar();
    if (g_application) {
        g_application->mvi_backHistory.clear();
        g_application->mvi_forwardHistory.clear();
    }
    // The news opens on the oldest unread message as ever, and leaves the
    // read flags as they were saved.
    g_newsJumpToUnread = 1;
    g_newsJumpReads = 0;
    setScreen(g_application, kNewsScreen);
    return true;
}

void titleScreen_draw()
{
    // The list is cleared first, so repeated calls never stack copies of the two texts.
    g_titleDrawList.clear();
    g_titleDrawList.addText(999, 25, ALIGN_RIGHT, 2, 1, "v1.0.0");
    g_titleDrawList.addText(512, 742, ALIGN_CENTRE, 2, 6, "Kestrove - a cricket coaching game");
    redraw();
}

void showTitleButtons()
{
    if (!g_title)
        return;
    g_title->mo_new.hide();
    g_title->mo_load.hide();
    g_title->mo_exit.setHint("Exit Kestrove");
    g_title->mo_new.show();
    g_title->mo_load.show();
    g_title->mo_exit.show();
    titleScreen_draw();
}

void drawLoadGameDialog()
{
    // Needs the widgets, the window and the fonts. Before enter, or after leave, it draws nothing.
    if (!g_title || !g_window || !g_application)
        return;
    const CDialog& dialog = g_title->mo_loadDialog;
    TTF_Font* font = g_application->map_fonts[6];
    const int x = dialog.mi_x;
    const int y = dialog.mi_y;
    drawText(x + 20, y + 40, g_window, ALIGN_LEFT, 2, font, "Select a saved game to continue playing");
    // The count sentence switches to the singular form for exactly one save, e.g. 1 gives "1 game
    // found...", while 0 or 3 use "games".
    const int found = static_cast<int>(g_saveFileNames.size());
    drawText(x + 420, y + 40, g_window, ALIGN_LEFT, 2, font, found == 1 ? "%d game found..." : "%d games found...",
             found);
    // The folder named from the documents folder, as the "Saved to:"
    // messages name their files: never the whole path of his home folder.
    drawWrappedText(g_window, x + 20, y + 240, x + dialog.mi_w - 12, 1, 2, g_application->map_fonts[5],
                    "Please note: saved games are kept in the folder %s. You can delete the ones you don't "
                    "need at any time.",
                    documentsRelativePath(g_saveFolder).c_str());
}

void titleScreen_enter()
{
    if (g_application) {
        g_application->mb_recordHistory = 0;
        g_application->mb_showDate = 0;
    }
    // The picture is freed before reloading, so re-entering the screen does not hold two copies.
    g_titlePicture.freeSurface();
    g_titlePicture.load(kTitlePictureFile);

    // Any widgets from an earlier entry are deleted before the new block is made.
    delete g_title;
    g_title = new CTitleWidgets;
    CTitleWidgets& w = *g_title;
    makeButton(w.mo_new, "New", "New game", 372, 600, 300, 23);
    makeButton(w.mo_load, "Load Game", "Load an old game", 372, 650, 300, 23);
    makeButton(w.mo_exit, "Exit", "Exit Kestrove", 372, 700, 300, 23);

    CDialog& load = w.mo_loadDialog;
    // The widget block is cleared before the new pointers are added, because the old ones pointed
    // into the struct just deleted.
    g_titleWidgets.mvp_widgets.clear();
    g_titleWidgets.add(&w.mo_new);
    g_titleWidgets.add(&w.mo_load);
    g_titleWidgets.add(&w.mo_exit);
    g_titleWidgets.add(&load);
    load.setRect(212, 234, 600, 300);
    load.setCaption("Load Game");
    load.mf_drawContent = drawLoadGameDialog;
    w.mo_saveList.setRect(20, 45, 560, 30);
    makeButton(w.mo_loadOk, "Load", nullptr, 20, 175, 150, 23);
    makeButton(w.mo_loadCancel, "Cancel", nullptr, 430, 175, 150, 23);
    load.addChild(&w.mo_saveList);
    load.addChild(&w.mo_loadOk);
    load.addChild(&w.mo_loadCancel);
    // Both dialogs start hidden and modal. Only the load dialog is ever shown, from Load Game in
    // update.
    load.mb_visible = 0;
    load.mb_modal = 1;

    CDialog& panel = w.mo_databasePanel;
    panel.setRect(22, 570, 980, 122);
    panel.setCaption("Select Database to Load");
    w.mo_databaseList.setRect(20, 20, 560, 30);
    makeButton(w.mo_databaseLoad, "Load", nullptr, 600, 20, 150, 23);
    makeButton(w.mo_databaseCancel, "Cancel", nullptr, 780, 20, 150, 23);
    panel.addChild(&w.mo_databaseList);
    panel.addChild(&w.mo_databaseLoad);
    panel.addChild(&w.mo_databaseCancel);
    panel.mb_modal = 1;
    panel.mb_visible = 0;

    fillSavedGameList(&w.mo_saveList);
    // With no saves found, Load Game is disabled. With no database paths, the database panel is
    // disabled.
    if (g_saveFileNames.empty())
        w.mo_load.disable();
    Find_DatabasesAvailable(&w.mo_databaseList);
    if (g_databasePaths.empty())
        panel.disable();
    showTitleButtons();
}

void titleScreen_update()
{
    if (!g_title || !g_window)
        return;
    // Until a frame arrives with both buttons up, update returns early. A press still held when
    // the title opens therefore cannot land on a widget.
    if (!g_titleInputGuard) {
        if (g_window->mb_leftButton || g_window->mb_rightButton)
            return;
        g_titleInputGuard = 1;
    }
    CTitleWidgets& w = *g_title;
    // New game and Exit return at once, because both may switch screens, after which the widgets
    // are no longer this screen's.
    if (takeClick(w.mo_new)) {
        // Leaves this screen when the database loads: nothing more here.
        startNewGame();
        return;
    }
    if (takeClick(w.mo_load)) {
        // The save list is refilled and Cancel's state reset on each opening, so the dialog
        // reflects the folder as it is now.
        fillSavedGameList(&w.mo_saveList);
        w.mo_loadCancel.mi_state = GUI_NORMAL;
        w.mo_loadDialog.show();
        redraw();
    }
    if (takeClick(w.mo_exit)) {
        setScreen(g_application, kExitScreen);
        return;
    }
    if (w.mo_loadDialog.mb_visible) {
        CDropDownListBox& list = w.mo_saveList;
        // A picked entry that is out of range is ignored for the selection, but the list is still
        // closed.
        if (list.mi_mode == DROPDOWN_PICKED) {
            const int picked = list.getSelectedId();
            if (picked >= 0 && static_cast<size_t>(picked) < g_saveFileNames.size()) {
                g_selectedSave = picked;
                list.setCaption(entryText(picked).c_str());
            }
            list.close();
            redraw();
        }
        if (takeClick(w.mo_loadOk)) {
            loadPickedSave();
            return;
        }
        if (takeClick(w.mo_loadCancel)) {
            w.mo_loadDialog.reset();
            redraw();
        }
    }
}

void titleScreen_postUpdate()
{
    if (!g_title)
        return;
    CDropDownListBox& list = g_title->mo_saveList;
    if (list.mi_mode != DROPDOWN_OPEN)
        return;
    const size_t entries = list.mv_items.size();
    // An open save list with at most two entries shows them all without scrolling. With more, it
    // shows one row and scrolls, e.g. 5 saves give 1 row shown.
    if (entries <= 2) {
        list.mb_scrolling = 0;
        list.mi_rowsShown = static_cast<int32_t>(entries);
    } else {
        list.mb_scrolling = 1;
        list.mi_rowsShown = 1;
    }
}

void titleScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_titlePicture.blit(0, 0);
    g_titleDrawList.render();
    SDL_Surface* screen = g_window ? g_window->mp_screen : nullptr;
    // The three separator lines above the panel are drawn only when the window is at least 1024
    // wide. Each line is drawn only if it lies within the window's height.
    if (screen && g_window->mi_width > 1023) {
        for (int y = 550; y <= 552; ++y)
            if (g_window->mi_height > y)
                drawLine(0, y, 1023, y, 2);
    }
    drawPanel(0, 550, 1023, 767);
    // Widgets are drawn last, so they sit over the panel and the picture.
    g_titleWidgets.draw();
}

void titleScreen_leave()
{
    // The block is emptied before the struct is deleted, so it holds no pointers into freed
    // widgets. g_title is then set to null, which every callback checks.
    g_titleWidgets.mvp_widgets.clear();
    delete g_title;
    g_title = nullptr;
}

namespace {
void titleScreen_release()
{
    g_titlePicture.freeSurface();
}
}

CScreenRecord titleScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    // The skin and navigation panel are stored on the widget block when the record is built,
    // before the screen is ever entered.
    g_titleWidgets.mp_skin = skin;
    g_titleWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = kTitleScreen;
    record.mi_kind = 1;
    record.mp_enter = titleScreen_enter;
    record.mp_update = titleScreen_update;
    record.mp_postUpdate = titleScreen_postUpdate;
    record.mp_overlay = titleScreen_overlay;
    record.mp_draw = titleScreen_draw;
    record.mp_leave = titleScreen_leave;
    // Both release slots free only the title picture. The widgets are owned by enter and leave.
    record.mp_release = titleScreen_release;
    record.mp_release2 = titleScreen_release;
    record.mp_widgets = &g_titleWidgets;
    return record;
}
