// The match screen's field editor (see field_editor_dialog.h).

#include "screens/match/field_editor_dialog.h"

#include <cstdio>
#include <string>

#include "app/application.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/dialog.h"
#include "gui/draw.h"
#include "gui/sprite.h"
#include "match/field_editing.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/plan_editing.h"
#include "platform/log.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/match_panel_state.h"
#include "screens/match/match_screen.h"

// The dialog and its widgets are set by createFieldEditorDialog and cleared by
// forgetFieldEditorDialog. The `created` list holds the widgets for deletion; these pointers only
// refer to them.
CDialog* g_fieldEditorDialog = nullptr;
CTickBox* g_fieldNamesBox = nullptr;
CEditText* g_fieldEditorNameEdit = nullptr;
CButton* g_fieldEditorDoneButton = nullptr;
CButton* g_fieldEditorNewButton = nullptr;

CFieldSetup g_editedFieldSetup;
int g_fieldSelectedSlot = -1;
int g_fieldDragging = 0;
uint8_t g_fieldShowNames = 0;
uint8_t g_fieldModified = 0;
// Starts at 1, so the first press of the dump key dumps at once.
uint8_t g_fieldDumpKeyLatch = 1;
int32_t g_fieldMadeInPlanEditor = -1;

namespace {

// Index into the window's key table, read for the field dump.
constexpr int kKeyZ = 44;
// The ground picture's place in the dialog; positions are relative to it.
constexpr int kGroundX = 30;
constexpr int kGroundY = 60;
// Fonts: 34, 11 and 15 points.
constexpr int kFontTitle = 4;
constexpr int kFontSmall = 5;
constexpr int kFontLabel = 0;
// Sprite index handed to spriteAt for the marker of a free place.
constexpr int kEmptyPlacePicture = 141;
constexpr int kFielderSprite = 4;

// Makes a widget, records it in `created` and adds it to the dialog. g_fieldEditorDialog must
// already be set, which is why createFieldEditorDialog assigns it before its first child.
template <typename T>
T* child(std::vector<CGUIObject*>& created, int x, int y, int w, int h, const char* caption = nullptr,
         const char* hint = nullptr)
{
    T* widget = makeWidget<T>(created, x, y, w, h, caption, hint);
    g_fieldEditorDialog->addChild(widget);
    return widget;
}

TTF_Font* font(int slot)
{
    // Null when there is no application; the draw calls receive that null font as it is.
    return g_application ? g_application->map_fonts[slot] : nullptr;
}

// Searches the nine slots of the working copy for a fielding-position index. It returns the first
// slot holding it, or -1 when no fielder stands there.
int slotOfPosition(int32_t position)
{
    for (int slot = 0; slot < 9; ++slot)
        if (g_editedFieldSetup.mi_positions[slot] == position)
            return slot;
    return -1;
}

void requestRedraw()
{
    if (g_window)
        g_window->mb_redraw = 1;
}

// Redraws the match screen into its lists first, then asks the window to present it.
void rebuildLists()
{
    matchScreen_draw();
    requestRedraw();
}

// Makes g_curFieldSetups and the other format tables those of the watched match's type; nothing
// changes when no match is watched.
void selectWatchedTables()
{
    if (const CMatch* m = watchedMatch())
        selectFormatTables(m->mi_type);
}

// The mouse inside the ground area of the dialog (both bounds exclusive).
bool mouseInPitch(int mx, int my)
{
    const CDialog* d = g_fieldEditorDialog;
    // The right and bottom bounds are the dialog's own edges, not the picture's. With a dialog at
    // x 180 and width 816, mx must lie from 211 to 995.
    return mx > d->mi_x + kGroundX && my > d->mi_y + kGroundY && mx < d->mi_x + d->mi_w && my < d->mi_y + d->mi_h;
}

// Logs the name box text, a literal "Description" line, then the nine position indices followed by
// a -1 terminator.
void dumpField()
{
    logMessage("%s", g_fieldEditorNameEdit->ms_caption);
    logMessage("Description");
    const int32_t* p = g_editedFieldSetup.mi_positions;
    logMessage("%d,%d,%d,%d,%d,%d,%d,%d,%d,-1", p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
}

// Works in two modes. When not dragging, it selects the fielder under the mouse and starts a drag
// on a press. When dragging, it drops the fielder on release. lx and ly are relative to the ground
// picture's top left.
void handleMouse()
{
    const int mx = g_window->mi_mouseX;
    const int my = g_window->mi_mouseY;
    const bool inPitch = mouseInPitch(mx, my);
    const int lx = mx - g_fieldEditorDialog->mi_x - kGroundX;
    const int ly = my - g_fieldEditorDialog->mi_y - kGroundY;
    if (!g_fieldDragging) {
        if (!inPitch)
            return;
        const int slot = fieldSlotAt(g_editedFieldSetup, lx, ly);
        if (slot >= 0) {
            // Counting the held button as a change makes a press on the already selected fielder
            // redraw as well, so the empty places appear.
            const bool changed = slot != g_fieldSelectedSlot || g_window->mb_leftButton;
            g_fieldSelectedSlot = slot;
            if (g_window->mb_leftButton)
                g_fieldDragging = 1;
            if (changed)
                rebuildLists();
        } else if (g_fieldSelectedSlot != -1) {
            g_fieldSelectedSlot = -1;
            rebuildLists();
        }
        return;
    }
    // Every dragging tick redraws so the marker follows the mouse.
    requestRedraw();
    // A release outside the ground does not drop. The drag stays on until the mouse is back inside
    // with the button up, and the drop happens then.
    if (g_window->mb_leftButton || !inPitch)
        return;
    g_fieldDragging = 0;
    // The drop target is derived from the ground-relative mouse spot; dropFielder also receives
    // the modified flag.
    dropFielder(g_editedFieldSetup, g_fieldSelectedSlot, fieldDropPosition(lx, ly), g_fieldModified);
    rebuildLists();
}

void finishField()
{
    // The field setups must be those of the watched match's format; without any, Done does nothing
    // and the editor stays open.
    selectWatchedTables();
    if (!g_curFieldSetups)
        return;
    // Read before finishFieldEditing, which also takes the flag.
    const bool changed = g_fieldModified != 0;
    if (!finishFieldEditing(g_editedFieldSetup, g_fieldEditorNameEdit->ms_caption, g_fieldModified,
                            *g_curFieldSetups, g_editedBall.mi_fieldSetup)) {
        logMessage("Field editor: %d fielders behind square on the leg side, not accepted",
                   countLegBehindSquare(g_editedFieldSetup));
        return;
    }
    if (changed) {
        // A changed field is a change of the plan: "Done" in the plan editor
        // keeps it.
        g_bowlPlanModified = 1;
        g_fieldMadeInPlanEditor = g_editedBall.mi_fieldSetup;
    }
    logMessage("Field editor closed: the ball's field is \"%s\" (id %d)", g_editedFieldSetup.ms_name,
               g_editedBall.mi_fieldSetup);
    // Closes the dialog and clears the drag state so a later open starts with nothing selected.
    g_fieldEditorDialog->reset();
    g_fieldDragging = 0;
    g_fieldSelectedSlot = -1;
    returnToBowlPlanEditor();
    matchScreen_draw();
    requestRedraw();
}

// Makes a user field from the working copy. The ball's field id is passed in, and the new name is
// shown in the name box afterwards.
void createField()
{
    selectWatchedTables();
    if (!g_curFieldSetups)
        return;
    createNewUserField(g_editedFieldSetup, *g_curFieldSetups, g_editedBall.mi_fieldSetup);
    // Both flags are set, so the new field counts as a change of the field and of the plan.
    g_fieldModified = 1;
    g_bowlPlanModified = 1;
    g_fieldMadeInPlanEditor = g_editedBall.mi_fieldSetup;
    g_fieldEditorNameEdit->setCaption(g_editedFieldSetup.ms_name);
    showMarkUserFieldButton();
    requestRedraw();
}

}  // namespace

CDialog* createFieldEditorDialog(std::vector<CGUIObject*>& created)
{
    CDialog* d = new CDialog;
    // Low enough that the title stays off the match header, high enough that
    // the bottom buttons stay above the footer bar.
    d->setRect(180, kMatchEditorDialogY, 816, kMatchEditorDialogHeight);
    // A blank caption: the title is drawn by drawFieldEditorDialog.
    d->setCaption(" ");
    d->mb_fixed = 1;
    d->mb_modal = 1;
    d->mb_visible = 0;
    // Children count from below the title bar, as in every dialog.
    d->mb_closeArea = 0;
    d->mf_drawContent = drawFieldEditorDialog;
    created.push_back(d);
    g_fieldEditorDialog = d;
    g_fieldNamesBox = child<CTickBox>(created, 10, 10, 20, 20);
    // The bottom row, between the ground and the bottom frame: the name box
    // as high as the buttons beside it.
    g_fieldEditorNameEdit = child<CEditText>(created, 350, kMatchEditorBottomRowY, 180, 23);
    // Field names are limited to 25 characters in the name box.
    g_fieldEditorNameEdit->mi_maxLength = 25;
    g_fieldEditorDoneButton =
        child<CButton>(created, 600, kMatchEditorBottomRowY, 200, 23, "Done", "Select this field");
    g_fieldEditorNewButton = child<CButton>(created, 20, kMatchEditorBottomRowY, 200, 23, "Create New Field",
                                            "Create a new field based upon the current one");
    return d;
}

// Also clears the drag and selection so no stale slot outlives the widgets.
void forgetFieldEditorDialog()
{
    g_fieldEditorDialog = nullptr;
    g_fieldNamesBox = nullptr;
    g_fieldEditorNameEdit = nullptr;
    g_fieldEditorDoneButton = g_fieldEditorNewButton = nullptr;
    g_fieldDragging = 0;
    g_fieldSelectedSlot = -1;
}

// The working copy and the editor state are reset even when the dialog does not exist; only the
// showing depends on it.
void openFieldEditor(const CFieldSetup& setup, bool inPlace)
{
    g_editedFieldSetup = setup;
    if (!inPlace)
        g_editedFieldSetup.mb_userSetup = 0;
    g_fieldModified = 0;
    g_fieldSelectedSlot = -1;
    g_fieldDragging = 0;
    if (!g_fieldEditorDialog)
        return;
    g_fieldEditorNameEdit->setCaption(setup.ms_name);
    g_fieldEditorDialog->show();
    logMessage("Field editor opened on \"%s\"", setup.ms_name);
    requestRedraw();
}

void drawFieldEditorDialog()
{
    // Every pointer it reads is checked first, since the callback can run before the screen is set
    // up.
    if (!g_fieldEditorDialog || !g_application || !g_window)
        return;
    const int x = g_fieldEditorDialog->mi_x;
    const int y = g_fieldEditorDialog->mi_y;
    g_application->mao_panelSprites[8].blit(x + kGroundX, y + kGroundY);
    drawTextAt(font(kFontTitle), ALIGN_CENTRE, g_window, x + 408, y + 5, 2, "%s", "Field Editor");
    drawTextAt(font(kFontSmall), ALIGN_CENTRE, g_window, x + 408, y + 40, 2, "%s",
               "Only 2 players are allowed behind square on the legside");
    // Child rows count from below the title bar, while drawing counts from the dialog's top, hence
    // the added title height.
    const int bottomRow = y + g_fieldEditorDialog->mi_titleHeight + kMatchEditorBottomRowY;
    drawTextAt(font(kFontLabel), ALIGN_LEFT, g_window, x + 260, bottomRow, 7, "%s", "Field Name");
    // The names box's label, beside the box (which sits below the title bar).
    drawTextAt(font(kFontLabel), ALIGN_LEFT, g_window, x + 35, y + 36, 7, "%s", "Show Names");
    drawWrappedText(g_window, x + 90, y + 525, x + 180, 1, 7, font(kFontSmall), "%s",
                    "Click and drag fielders to move them into new positions");

    const CSprite* fielder = g_animSprites[kFielderSprite];
    // Every known fielding position is visited. Occupied ones get the fielder sprite, and the
    // selected one also gets a panel frame. Free ones show the free-place picture only while
    // dragging, as drop targets. Position coordinates are offset from the dialog's corner.
    for (size_t j = 0; j < db_fieldingPositions.size(); ++j) {
        const CFieldingPosition& p = db_fieldingPositions[j];
        const int px = x + p.mi_x;
        const int py = y + p.mi_y;
        if (g_fieldShowNames == 1)
            drawTextAt(font(kFontSmall), ALIGN_CENTRE, g_window, px + 22, py + 52, 7, "%s", p.ms_name);
        const int slot = slotOfPosition(static_cast<int32_t>(j));
        if (slot >= 0) {
            if (fielder)
                fielder->blit(px + 22, py + 52);
            if (slot == g_fieldSelectedSlot)
                drawPanel(px + 22, py + 52, px + 38, py + 68);
        } else if (g_fieldDragging == 1) {
            if (CSprite* empty = spriteAt(kEmptyPlacePicture))
                empty->blit(px + 22, py + 52);
        }
    }
    // The names box already labels every place, and a drag shows free places. Only otherwise are
    // the nine fielders labelled, the selected one in colour 7 and the rest in colour 2.
    if (g_fieldShowNames == 1 || g_fieldDragging == 1)
        return;
    for (int slot = 0; slot < 9; ++slot) {
        const CFieldingPosition* p = fieldingPositionOf(g_editedFieldSetup.mi_positions[slot]);
        if (p)
            drawTextAt(font(kFontSmall), ALIGN_CENTRE, g_window, x + p->mi_x + 22, y + p->mi_y + 70,
                       slot == g_fieldSelectedSlot ? 7 : 2, "%s", p->ms_name);
    }
}

void drawFieldEditorDragMarker()
{
    // Drawn only while a visible dialog has a fielder in drag.
    if (!g_fieldEditorDialog || !g_fieldEditorDialog->mb_visible || g_fieldDragging != 1 || g_fieldSelectedSlot == -1 ||
        !g_window)
        return;
    if (CSprite* empty = spriteAt(kEmptyPlacePicture))
        empty->blit(g_window->mi_mouseX - 8, g_window->mi_mouseY - 8);
}

// Order per tick: names box, dump key, mouse, then buttons. Done is tested first, so New is not
// also taken in the same tick.
void handleFieldEditor()
{
    if (!g_fieldEditorDialog || !g_window)
        return;
    if (takeClick(g_fieldNamesBox)) {
        g_fieldShowNames = g_fieldNamesBox->mb_checked ? 1 : 0;
        rebuildLists();
    }
    // The latch opens when the key is up and closes on the dump, so holding the key dumps once.
    if (!g_window->mab_keys[kKeyZ]) {
        g_fieldDumpKeyLatch = 1;
    } else if (g_fieldDumpKeyLatch) {
        g_fieldDumpKeyLatch = 0;
        dumpField();
    }
    handleMouse();
    if (takeClick(g_fieldEditorDoneButton))
        finishField();
    else if (takeClick(g_fieldEditorNewButton))
        createField();
}
