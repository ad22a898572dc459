/*
 * Implements a draggable dialog whose children are kept in coordinates relative to its body, below
 * the title bar, and a file dialog that owns its buttons, list and name field. CDialog converts
 * mouse positions to body coordinates before passing them on, and draws its children by shifting
 * them to screen positions and back. A press on the title bar moves mi_dragMode from 1 to 2, and
 * later mouse calls move the dialog until the button is released. CFileDialogObject passes
 * absolute coordinates to its widgets and acts on their clicked state after each mouse call;
 * listFolder fills its list.
 */
#include "gui/dialog.h"

#include <algorithm>

#include "gui/draw.h"
#include "gui/skin.h"
#include "gui/window.h"
#include "platform/platform.h"

namespace {
// Keys that give a character without shift, or one of four listed codes, reach the children; any
// other key is passed on as NO_KEY.
bool isDialogKey(int key)
{
    return typedCharacter(key, SHIFT_UP) != 0 || key == 57 || key == 28 || key == 14 || key == 211;
}

void blitImage(CSkinSet* skin, int image, int x, int y)
{
    if (skin)
        skin->mao_images[image].blit(x, y);
}

// The frame pieces: left at x, middles every 5 pixels from x + 23 while
// 5k < w - 41, right after the last middle.
void framePieces(CSkinSet* skin, int left, int middle, int right, int x, int y, int w)
{
    // With w 100 the test 5k < 59 gives 12 middles at x + 23 to x + 78 and the right piece at x +
    // 83.
    blitImage(skin, left, x, y);
    int k = 0;
    for (; 5 * k < w - 41; ++k)
        blitImage(skin, middle, x + 23 + 5 * k, y);
    blitImage(skin, right, x + 23 + 5 * k, y);
}
}

void CDialog::addChild(CGUIObject* child)
{
    if (!child)
        return;
    // The block pointer is copied even when the child is already listed.
    child->mp_block = mp_block;
    // A dialog built again over the same widgets keeps each child once.
    if (std::find(mvp_children.begin(), mvp_children.end(), child) == mvp_children.end())
        mvp_children.push_back(child);
}

void CDialog::show()
{
    // Every child is put back to normal and marked dirty so the whole dialog redraws on showing.
    for (CGUIObject* child : mvp_children) {
        child->mi_state = GUI_NORMAL;
        child->mb_dirty = 1;
    }
    mb_visible = 1;
    mb_dirty = 1;
}

void CDialog::reset()
{
    for (CGUIObject* child : mvp_children) {
        child->mi_state = GUI_NORMAL;
        child->mb_dirty = 1;
    }
    mi_state = GUI_NORMAL;
    mb_visible = 0;
    // Mode 1 ends any drag in progress, so a reopened dialog does not follow the pointer.
    mi_dragMode = 1;
    mb_dirty = 1;
}

void CDialog::resetState(int left, int right)
{
    // Children of a hidden dialog keep whatever state they had.
    if (!mb_visible)
        return;
    for (CGUIObject* child : mvp_children)
        child->resetState(left, right);
}

bool CDialog::takeDirty()
{
    // When the dialog's own flag is set it returns at once, leaving the children's flags set for a
    // later call.
    if (mb_dirty) {
        mb_dirty = 0;
        return true;
    }
    if (!mb_visible)
        return false;
    bool any = false;
    for (CGUIObject* child : mvp_children)
        any = child->takeDirty() || any;
    return any;
}

void CDialog::handleKeys(int key, int)
{
    // The shift state is read afresh rather than taken from the second argument.
    int shift = currentShift();
    int code = isDialogKey(key) ? key : NO_KEY;
    for (CGUIObject* child : mvp_children)
        child->handleKeys(code, shift);
}

int CDialog::handleMouse(int x, int y, int left, int right)
{
    // Cleared first so a hidden dialog, or one the pointer is outside, reports normal.
    mi_state = GUI_NORMAL;
    if (!mb_visible)
        return 0;
    // The drag is handled before the contains test, so releasing the button anywhere ends it and
    // the dialog keeps following the pointer while it is held.
    if (!left) {
        if (mi_dragMode == 2) {
            mi_dragMode = 1;
            mb_dirty = 1;
        }
    } else if (mi_dragMode == 2 && !mb_fixed) {
        // The grab offset keeps the pointer on the same spot of the title: grabbed at x 110 with
        // mi_x 100 gives mi_grabX 10, and a pointer at 250 then puts mi_x at 240.
        mi_x = x - mi_grabX;
        mi_y = y - mi_grabY;
        mb_dirty = 1;
    }
    if (!contains(x, y))
        return 0;
    // Title bar presses never reach the children; in the rightmost 30 pixels, when mb_closeArea is
    // set, they start no drag.
    if (y - mi_y < mi_titleHeight) {
        bool inCloseArea = mb_closeArea && x >= mi_x + mi_w - 30;
        if (inCloseArea) {
            mb_dirty = 1;
        } else if (left && mi_dragMode == 1) {
            mi_dragMode = 2;
            mi_grabX = x - mi_x;
            mi_grabY = y - mi_y;
            mb_dirty = 1;
        }
        return 0;
    }
    mi_state = left ? GUI_CLICKED : GUI_HOVER;
    // Body coordinates: with mi_x 100, mi_y 50 and a 25-pixel title, a pointer at 130, 90 becomes
    // 30, 15, matching the children's stored positions.
    int rx = x - mi_x;
    int ry = y - mi_y - mi_titleHeight;
    for (CGUIObject* child : mvp_children) {
        if (!child->contains(rx, ry)) {
            // ml_hoverStart 1 means the pointer is off the child; on entering it is set once to
            // widgetClock(), holding when the hover began.
            child->ml_hoverStart = 1;
            child->resetState(left, right);
            continue;
        }
        if (child->ml_hoverStart == 1)
            child->ml_hoverStart = widgetClock();
        child->handleMouse(rx, ry, left, right);
    }
    return 0;
}

void CDialog::draw()
{
    if (!mb_visible)
        return;
    CSkinSet* s = skin();
    if (mb_drawFrame) {
        fillRect(mi_x + 5, mi_y + 45, mi_x + mi_w - 4, mi_y + mi_h - kDialogBottomBand, 24);
        framePieces(s, kSkinDialogBottomLeft, kSkinDialogBottomMiddle, kSkinDialogBottomRight, mi_x,
                    mi_y + mi_h - kDialogBottomBand, mi_w);
    }
    if (mb_drawTitle) {
        framePieces(s, kSkinDialogTopLeft, kSkinDialogTopMiddle, kSkinDialogTopRight, mi_x, mi_y, mi_w);
        drawTextAt(g_font18, ALIGN_LEFT, g_window, mi_x + 12, mi_y + 10, 2, "%s", ms_caption);
    }
    if (mf_drawContent)
        mf_drawContent();
    int dx = mi_x;
    int dy = mi_y + mi_titleHeight;
    // Children move to screen positions just for drawing and back after, with the caption at the
    // horizontal centre, 8 pixels above the vertical centre. A child at 10, 20 sized 80 by 30 in a
    // dialog at 100, 50 draws at 110, 95 with its caption at 150, 102, then returns to 10, 20 with
    // caption 50, 27.
    for (CGUIObject* child : mvp_children) {
        child->mi_x += dx;
        child->mi_y += dy;
        child->mi_captionX = child->mi_x + child->mi_w / 2;
        child->mi_captionY = child->mi_y + child->mi_h / 2 - 8;
        child->draw();
        child->mi_x -= dx;
        child->mi_y -= dy;
        child->mi_captionX = child->mi_x + child->mi_w / 2;
        child->mi_captionY = child->mi_y + child->mi_h / 2 - 8;
    }
}

CFileDialogObject::CFileDialogObject()
{
    // An 800 by 400 modal dialog at the origin, hidden until shown.
    setRect(0, 0, 800, 400);
    mb_visible = 0;
    mb_modal = 1;
}

bool CFileDialogObject::takeDirty()
{
    // Unlike CDialog, this clears its own flag and every widget's flag whether or not the dialog
    // is visible.
    bool any = mb_dirty != 0;
    mb_dirty = 0;
    any = m_okButton.takeDirty() || any;
    any = m_cancelButton.takeDirty() || any;
    any = m_list.takeDirty() || any;
    any = m_nameField.takeDirty() || any;
    return any;
}

void CFileDialogObject::handleKeys(int key, int shift)
{
    // Key 1 hides the dialog and key 28 runs the confirm callback without hiding; every widget
    // still gets the key afterwards.
    if (key == 1) {
        hide();
    } else if (key == 28) {
        if (mf_onConfirm)
            mf_onConfirm();
    }
    m_okButton.handleKeys(key, shift);
    m_cancelButton.handleKeys(key, shift);
    m_list.handleKeys(key, shift);
    m_nameField.handleKeys(key, shift);
}

int CFileDialogObject::handleMouse(int x, int y, int left, int right)
{
    if (!mb_visible)
        return 0;
    // The widgets get the raw coordinates, so their positions are absolute, unlike CDialog's
    // children.
    m_okButton.handleMouse(x, y, left, right);
    m_cancelButton.handleMouse(x, y, left, right);
    if (mb_showList)
        m_list.handleMouse(x, y, left, right);
    if (mb_showEditText)
        m_nameField.handleMouse(x, y, left, right);
    // A click is read from the button's state and reset to normal so it acts once; the confirm
    // callback runs before hide.
    if (m_okButton.mi_state == GUI_CLICKED) {
        m_okButton.mi_state = GUI_NORMAL;
        if (mf_onConfirm)
            mf_onConfirm();
        hide();
    } else if (m_cancelButton.mi_state == GUI_CLICKED) {
        m_cancelButton.mi_state = GUI_NORMAL;
        hide();
    } else if (mb_showList) {
        // The selection is checked against the row count; only rows with tag 0, files as
        // listFolder marks them, copy their text into the name field.
        if (m_list.mi_state == GUI_CLICKED && !m_list.mvp_items.empty() && m_list.mi_selected >= 0 &&
            m_list.mi_selected < static_cast<int>(m_list.mvp_items.size())) {
            const CListItem* row = m_list.mvp_items[static_cast<size_t>(m_list.mi_selected)];
            if (row && row->mi_tag == 0)
                m_nameField.setCaption(row->ms_text);
        }
        scrollByWheel(m_list.m_scrollBar);
    }
    return 0;
}

void CFileDialogObject::draw()
{
    if (!mb_visible)
        return;
    CSkinSet* s = skin();
    // Drawn like CDialog's frame but with fill colour 9 and the 12-point title font.
    fillRect(mi_x + 5, mi_y + 45, mi_x + mi_w - 4, mi_y + mi_h - kDialogBottomBand, 9);
    framePieces(s, kSkinDialogBottomLeft, kSkinDialogBottomMiddle, kSkinDialogBottomRight, mi_x, mi_y + mi_h - kDialogBottomBand,
                mi_w);
    framePieces(s, kSkinDialogTopLeft, kSkinDialogTopMiddle, kSkinDialogTopRight, mi_x, mi_y, mi_w);
    drawTextAt(g_font12, ALIGN_LEFT, g_window, mi_x + 12, mi_y + 10, 2, "%s", ms_caption);
    if (mb_showList)
        m_list.draw();
    m_okButton.draw();
    m_cancelButton.draw();
    if (mb_showEditText)
        m_nameField.draw();
}

void listFolder(const char* folder, const char* pattern, std::vector<CListItem>& rows, CListBox& list)
{
    // Clearing rows leaves the list's old pointers dangling, so the list is emptied and rebuilt
    // below.
    rows.clear();
    for (const DirectoryEntry& entry : listDirectory(folder, pattern)) {
        CListItem row;
        row.setText(entry.name.c_str());
        row.mi_tag = entry.isDirectory ? 1 : 0;
        rows.push_back(row);
    }
    list.mvp_items.clear();
    // Pointers are taken only after every push_back, since growing the vector can move its
    // elements.
    for (CListItem& row : rows)
        list.mvp_items.push_back(&row);
    list.mi_selected = 0;
    // The scroll maximum is the rows beyond one page less one, at least 0: 30 rows with 11 rows a
    // page give 20.
    int hidden = static_cast<int>(rows.size()) - (list.mi_rowsPerPage - 1);
    list.m_scrollBar.mi_maximum = hidden > 0 ? hidden : 0;
    list.m_scrollBar.mi_value = 0;
    list.mi_firstRow = 0;
    list.mb_dirty = 1;
}
