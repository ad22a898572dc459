/*
 * The list widgets: a scroll bar, a list box whose first row follows an embedded scroll bar, a
 * drop-down list and a pop-up menu, all holding CListItem rows. Each handleMouse sets mb_dirty
 * when something visible changes and returns GUI_CLICK_TAKEN only when it uses a click. The
 * drop-down and the menu open as modal and grow their height to hold their rows. When the rows
 * would pass a bottom limit they switch to scrolling, showing mi_rowsShown rows from mi_firstShown
 * between an up arrow row and a down arrow row. mb_pickLatch makes a held left button act once:
 * the press that acts sets it, and a call that sees the button up clears it.
 */
#include "gui/lists.h"

#include <algorithm>
#include <cstdio>

#include "gui/draw.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "gui/window.h"

namespace {
// Clamps the image's top-left into 0..1023 by 0..767, so an off-screen position draws at the
// screen edge. Does nothing when there is no skin.
void blitClamped(CSkinSet* skin, int image, int x, int y)
{
    if (!skin)
        return;
    x = std::clamp(x, 0, 1023);
    y = std::clamp(y, 0, 767);
    skin->mao_images[image].blit(x, y);
}

// Marks the widget dirty only when its state actually changes.
void setState(CGUIObject* widget, int state)
{
    if (widget->mi_state != state)
        widget->mb_dirty = 1;
    widget->mi_state = state;
}

// Returns the window clock times 100, rounded, or 0 with no window. Its parity paces the
// drop-down's arrow auto-scroll.
int clockTick()
{
    return g_window ? static_cast<int>(g_window->mf_clock * 100.0f + 0.5f) : 0;
}

// Separator rows are 2 pixels tall and all other rows 20. listBottom and rowAt sum these heights.
int rowHeight(const CListItem& item)
{
    return item.mi_id == ITEM_SEPARATOR ? 2 : 20;
}
}

// Copies the text into the fixed buffer, cut to fit. Null becomes an empty string.
void CListItem::setText(const char* text)
{
    snprintf(ms_text, sizeof ms_text, "%s", text ? text : "");
}

// ---------------------------------------------------------------- scroll bar

void CScrollBar::clamp()
{
    // std::max guards against a maximum below the minimum, which would give std::clamp an invalid
    // range.
    mi_value = std::clamp(mi_value, mi_minimum, std::max(mi_minimum, mi_maximum));
}

// Takes only a value above the minimum. A negative value at or below the minimum sets the maximum
// to 0, and any other value leaves it unchanged. Example: with minimum 0, setMaximum(0) changes
// nothing.
void CScrollBar::setMaximum(int value)
{
    if (value > mi_minimum)
        mi_maximum = value;
    else if (value < 0)
        mi_maximum = 0;
}

// Ignores out-of-range values instead of clamping them, so a step past either end leaves the bar
// where it is.
void CScrollBar::setValue(int value)
{
    if (value >= mi_minimum && value <= mi_maximum)
        mi_value = value;
}

// Gives one step per wheel event whatever its size. A wheel value below zero gives +1, which
// raises the value; above zero gives -1.
int wheelStep()
{
    if (g_window == nullptr || g_window->mi_wheel == 0)
        return 0;
    return g_window->mi_wheel < 0 ? 1 : -1;
}

// Returns true whenever the bar is enabled and the wheel moved, even when setValue ignored the
// step at an end.
bool scrollByWheel(CScrollBar& bar)
{
    const int step = wheelStep();
    if (bar.mb_disabled || step == 0)
        return false;
    bar.setValue(bar.mi_value + step);
    return true;
}

// Skips bars with coordinates beyond 1024 by 768. The thumb moves one unit of track per value.
// Example: a vertical bar 332 tall over 0..99 has a 300-pixel track and unit 3, so value 10 places
// the thumb 30 pixels below the top arrow, drawn every 2 pixels over at least 3.
void CScrollBar::draw()
{
    if (!mb_visible || mi_x > 1024 || mi_w > 1024 || mi_y > 768 || mi_h > 768)
        return;
    CSkinSet* s = skin();
    int range = mi_maximum - mi_minimum + 1;
    // A maximum one below the minimum gives range 0; 1 stands in so the division below never
    // divides by zero.
    if (range == 0)
        range = 1;
    if (mb_horizontal) {
        fillRect(mi_x + 16, mi_y, mi_x + mi_w - 16, mi_y + mi_h, mb_disabled ? 9 : 3);
        if (!mb_disabled) {
            // The horizontal thumb is drawn one pixel column at a time and is at least 3 columns
            // wide.
            float unit = static_cast<float>(mi_w - 34) / static_cast<float>(range);
            int length = static_cast<int>(std::max(unit, 3.0f));
            int offset = static_cast<int>(unit * static_cast<float>(mi_value - mi_minimum));
            for (int i = 0; i < length; ++i)
                blitClamped(s, kSkinScrollHorizontalMid, mi_x + 16 + offset + i, mi_y);
        }
        blitClamped(s, kSkinScrollLeftButton, mi_x, mi_y);
        blitClamped(s, kSkinScrollRightButton, mi_x + mi_w - 16, mi_y);
    } else {
        blitClamped(s, kSkinScrollTopButton, mi_x, mi_y);
        blitClamped(s, kSkinScrollBottomButton, mi_x, mi_y + mi_h - 16);
        fillRect(mi_x, mi_y + 16, mi_x + mi_w, mi_y + mi_h - 16, mb_disabled ? 9 : 3);
        if (!mb_disabled) {
            float unit = static_cast<float>(mi_h - 32) / static_cast<float>(range);
            int length = std::max(static_cast<int>(unit), 3);
            int offset = static_cast<int>(unit * static_cast<float>(mi_value - mi_minimum));
            for (int i = 0; i < length; i += 2)
                blitClamped(s, kSkinScrollScroller, mi_x, mi_y + 16 + offset + i);
        }
    }
}

// With no button held, the bar returns to normal and its repeat state resets. mi_repeat goes from
// 0 to 1 on the first arrow press and becomes 2 once the press has lasted REPEAT_DELAY_TICKS past
// ml_hoverStart. While it is 1, a held left button does nothing further. An arrow therefore steps
// once, then steps on every call after the delay.
int CScrollBar::handleMouse(int x, int y, int left, int right)
{
    if (mb_disabled || !mb_visible)
        return 0;
    if (!left && !right) {
        setState(this, GUI_NORMAL);
        mi_repeat = 0;
        return 0;
    }
    int64_t now = widgetClock();
    if (mi_repeat == 1 && now > ml_hoverStart + REPEAT_DELAY_TICKS)
        mi_repeat = 2;
    // For a horizontal bar onBar tests only y, and the arrow tests cover x. For a vertical bar it
    // tests the whole box, edges excluded.
    bool onBar = mb_horizontal ? (y > mi_y && y < mi_y + mi_h)
                               : (x > mi_x && x < mi_x + mi_w && y > mi_y && y < mi_y + mi_h);
    bool firstArrow = mb_horizontal ? x - mi_x < 20 : y - mi_y < 17;
    bool secondArrow = mb_horizontal ? (x > mi_x + mi_w - 20 && x <= mi_x + mi_w) : y > mi_y + mi_h - 17;
    // The right button pages by 5 on the arrows, and does so on every call while it is held.
    if (right) {
        if (!onBar)
            return 0;
        mb_dirty = 1;
        mi_state = GUI_CLICKED;
        ml_hoverStart = now;
        if (firstArrow)
            mi_value -= 5;
        else if (secondArrow)
            mi_value += 5;
        if (mi_repeat == 0)
            mi_repeat = 1;
        clamp();
        return 0;
    }
    if (mi_repeat == 1)
        return 0;
    ml_hoverStart = 1;
    if (!onBar)
        return 0;
    mb_dirty = 1;
    mi_state = GUI_CLICKED;
    ml_hoverStart = now;
    if (firstArrow) {
        mi_value -= 1;
        if (mi_repeat == 0)
            mi_repeat = 1;
    } else if (secondArrow) {
        mi_value += 1;
        if (mi_repeat == 0)
            mi_repeat = 1;
    } else if (mb_horizontal) {
        // A click on the track jumps straight to the value under the point. Example: a horizontal
        // bar 240 wide with maximum 99 has (240-40)/100 = 2 pixels per value, so a click 50 pixels
        // in gives 25 before clamping.
        mi_value = static_cast<int>((x - mi_x) / ((mi_w - 40) / (mi_maximum + 1.0)));
    } else {
        mi_value = static_cast<int>((y - mi_y) / ((mi_h - 34) / (mi_maximum + 1.0)));
    }
    // Every path that changes the value ends here, because neither the arrow steps nor the track
    // position are range-checked.
    clamp();
    return 0;
}

// ------------------------------------------------------------------ list box

CListBox::CListBox()
{
    // The embedded bar is vertical, with maximum 100 until the owner sets another.
    m_scrollBar.mb_horizontal = 0;
    m_scrollBar.mi_maximum = 100;
}

// Places a 250 by 300 box at y 230 with its bar in the rightmost 17 pixels inside the border, sets
// 15 rows per page, and sets the bar to 0.
void CListBox::setStandardGeometry(int x)
{
    setRect(x, 230, 250, 300);
    m_scrollBar.setRect(x + 232, 231, 17, 298);
    mi_rowsPerPage = 15;
    m_scrollBar.setValue(0);
}

// Returns "-" when nothing valid is selected or the row pointer is null. Otherwise it returns a
// pointer into the item's own buffer.
const char* CListBox::getSelectedText() const
{
    if (mvp_items.empty())
        return "-";
    if (mi_selected < 0 || mi_selected >= static_cast<int>(mvp_items.size()) || !mvp_items[static_cast<size_t>(mi_selected)])
        return "-";
    return mvp_items[static_cast<size_t>(mi_selected)]->ms_text;
}

void CListBox::draw()
{
    if (!mb_visible)
        return;
    fillRect(mi_x, mi_y, mi_x + mi_w, mi_y + mi_h, 14);
    fillRect(mi_x + 1, mi_y + 1, mi_x + mi_w - 1, mi_y + mi_h - 1, 9);
    // Rows are 20 pixels tall. The loop stops at the last item or at a row whose bottom would
    // reach the box's bottom edge. Example: height 300 shows rows while (i+1)*20 < 300, which is
    // 14 rows.
    for (int i = 0; mi_firstRow + i >= 0 && mi_firstRow + i < static_cast<int>(mvp_items.size()) && (i + 1) * 20 < mi_h;
         ++i) {
        const CListItem* item = mvp_items[static_cast<size_t>(mi_firstRow + i)];
        if (mi_firstRow + i == mi_selected)
            fillRect(mi_x + 3, mi_y + 5 + 20 * i, mi_x + mi_w - 10, mi_y + 24 + 20 * i, 16);
        if (item)
            drawWrappedText(g_window, mi_x + 5, mi_y + 5 + 20 * i, mi_x + mi_w - 1, 1, item->mi_textColour, g_font12,
                            "%s", item->ms_text);
    }
    m_scrollBar.draw();
}

int CListBox::handleMouse(int x, int y, int left, int right)
{
    if (mb_disabled)
        return 0;
    // The embedded bar gets the box's mp_block and every mouse event first, and the first row
    // shown always follows the bar's value.
    m_scrollBar.mp_block = mp_block;
    m_scrollBar.handleMouse(x, y, left, right);
    mi_firstRow = m_scrollBar.mi_value;
    if (left) {
        setState(this, GUI_CLICKED);
        ml_hoverStart = 1;
        int rx = x - mi_x;
        int ry = y - mi_y;
        // Clicks in the rightmost 30 pixels do not select. A click below the last item selects the
        // last item, which with no items is -1.
        if (rx >= 0 && rx < mi_w - 30 && ry >= 0 && ry < mi_h) {
            int count = static_cast<int>(mvp_items.size());
            int selected = mi_firstRow + ry / 20;
            if (selected >= count || selected < 0)
                selected = count - 1;
            if (selected != mi_selected)
                mb_dirty = 1;
            mi_selected = selected;
        }
    } else {
        setState(this, GUI_NORMAL);
    }
    return 0;
}

// ----------------------------------------------------------------- drop-down

void CDropDownListBox::addItem(const char* text, int id)
{
    // Appends a copy of a new item. selectById takes the first item with a given id.
    CListItem item;
    item.setText(text);
    item.mi_id = id;
    mv_items.push_back(item);
    mb_dirty = 1;
}

// Also returns 0 when nothing valid is selected.
int CDropDownListBox::getSelectedId() const
{
    if (mi_selected < 0 || mi_selected >= static_cast<int>(mv_items.size()))
        return 0;
    return mv_items[static_cast<size_t>(mi_selected)].mi_id;
}

// Copies the matching item's text to the caption. An unknown id leaves both the selection and the
// caption as they were.
void CDropDownListBox::selectById(int id)
{
    for (size_t i = 0; i < mv_items.size(); ++i) {
        if (mv_items[i].mi_id == id) {
            mi_selected = static_cast<int>(i);
            setCaption(mv_items[i].ms_text);
            return;
        }
    }
}

void CDropDownListBox::clearItems()
{
    mv_items.clear();
    mb_dirty = 1;
}

// Remembers the selection for resetState and grows the height to hold every row. Scrolling turns
// on when the rows would pass the nearer of mi_y + mi_dropLimit and kDropDownBottomLimit; then 40
// pixels go to the arrow rows. Example: mi_y 100, closed height 20, limit 400 and 30 rows: 720 >
// 400, so (400-100-20-40)/20 = 12 rows are shown.
void CDropDownListBox::open()
{
    int rows = static_cast<int>(mv_items.size());
    mi_savedSelection = mi_selected;
    mi_mode = DROPDOWN_OPEN;
    mi_h = mi_closedHeight + 20 * rows;
    mi_captionX = mi_x + mi_w / 2;
    mi_captionY = mi_y + mi_h / 2 - 8;
    mi_firstShown = 0;
    int limit = std::min(mi_y + mi_dropLimit, kDropDownBottomLimit);
    if (mi_y + mi_closedHeight + 20 * rows > limit) {
        mb_scrolling = 1;
        mi_rowsShown = std::clamp((limit - mi_y - mi_closedHeight - 40) / 20, 0, rows);
    } else {
        mb_scrolling = 0;
        mi_rowsShown = rows;
    }
    mb_modal = 1;
    mb_dirty = 1;
}

// Shrinks back to the closed height and refreshes the caption from the selection through its id. A
// selection that is -1 or out of range looks up id 0.
void CDropDownListBox::close()
{
    mi_mode = DROPDOWN_CLOSED;
    selectById(getSelectedId());
    mi_h = mi_closedHeight;
    mi_captionX = mi_x + mi_w / 2;
    mi_captionY = mi_y + mi_h / 2 - 8;
    mb_modal = 0;
    mb_dirty = 1;
}

// When open, the bottom adds the arrow rows if scrolling, plus the heights of the rows shown, so a
// separator counts 2 pixels. When closed, only the header counts.
int CDropDownListBox::listBottom() const
{
    if (mi_mode == DROPDOWN_CLOSED)
        return mi_y + mi_closedHeight;
    int bottom = mi_y + mi_closedHeight;
    if (mb_scrolling)
        bottom += 40;
    for (int i = 0; i < mi_rowsShown && mi_firstShown + i < static_cast<int>(mv_items.size()); ++i)
        bottom += rowHeight(mv_items[static_cast<size_t>(mi_firstShown + i)]);
    return bottom;
}

// A left press while the list is open or picking closes it and restores the selection saved by
// open. A list already in DROPDOWN_PICKED is left as it is.
void CDropDownListBox::resetState(int left, int)
{
    if (left && (mi_mode == DROPDOWN_OPEN || mi_mode == DROPDOWN_PICKING)) {
        close();
        mi_selected = mi_savedSelection;
        selectById(getSelectedId());
    }
}

int CDropDownListBox::handleMouse(int x, int y, int left, int)
{
    if (!mb_visible || mb_disabled)
        return 0;
    int rows = static_cast<int>(mv_items.size());
    if (!left)
        mb_pickLatch = 0;
    // While scrolling, the wheel moves the first row shown anywhere on screen: by 1, or by 6 while
    // window key 29 is down. It is kept within 0..rows-rowsShown, and a wheel value above zero
    // moves it forward.
    if (mb_scrolling && g_window && g_window->mi_wheel != 0) {
        int step = g_window->mab_keys[29] ? 6 : 1;
        int first = std::clamp(mi_firstShown + (g_window->mi_wheel > 0 ? step : -step), 0,
                               std::max(0, rows - mi_rowsShown));
        if (first != mi_firstShown)
            mb_dirty = 1;
        mi_firstShown = first;
    }
    // fresh is true only on the first call of a left press, because later calls with the button
    // still down see mb_pickLatch set.
    bool fresh = left && !mb_pickLatch;
    if (x >= mi_x && x < mi_x + mi_w) {
        int before = mi_selected;
        // A fresh press on the header toggles between open and closed.
        if (y >= mi_y && y < mi_y + mi_closedHeight) {
            if (fresh) {
                mb_pickLatch = 1;
                if (mi_mode == DROPDOWN_CLOSED) {
                    ml_hoverStart = 1;
                    open();
                } else {
                    close();
                }
            }
        } else if (mi_mode != DROPDOWN_CLOSED && y >= mi_y &&
                   y < mi_y + mi_closedHeight + 20 * rows + (mb_scrolling ? 40 : 0)) {
            // ry counts from the top of the area below the header.
            int ry = y - mi_y - mi_closedHeight;
            int64_t now = widgetClock();
            // Without scrolling, the row under the point becomes mi_selected. A fresh press
            // switches to picking, and the release that clears the latch completes the pick below.
            if (!mb_scrolling) {
                if (fresh) {
                    mi_mode = DROPDOWN_PICKING;
                    mb_pickLatch = 1;
                }
                mi_selected = ry / 20;
            } else if (ry <= 19) {
                mi_selected = -1;
                if (fresh) {
                    mi_firstShown = std::max(0, mi_firstShown - 1);
                    ml_hoverStart = now;
                    mb_pickLatch = 1;
                    mi_arrowMode = 2;
                } else if (left && mi_arrowMode == 2 && now - ml_hoverStart > REPEAT_DELAY_TICKS) {
                    if (clockTick() % 2 == 0)
                        mi_firstShown = std::max(0, mi_firstShown - 1);
                } else {
                    mi_arrowMode = 1;
                }
                mb_dirty = 1;
            } else if (ry - 20 * mi_rowsShown >= 21 && ry - 20 * mi_rowsShown <= 39) {
                mi_selected = -1;
                int last = std::max(0, rows - mi_rowsShown);
                if (fresh) {
                    mi_firstShown = std::min(last, mi_firstShown + 1);
                    ml_hoverStart = now;
                    mb_pickLatch = 1;
                    mi_arrowMode = 4;
                } else if (left && mi_arrowMode == 4 && now - ml_hoverStart > REPEAT_DELAY_TICKS) {
                    if (clockTick() % 2 == 0)
                        mi_firstShown = std::min(last, mi_firstShown + 1);
                } else {
                    mi_arrowMode = 3;
                }
                mb_dirty = 1;
            } else {
                mi_arrowMode = 0;
                if (fresh) {
                    mi_mode = DROPDOWN_PICKING;
                    mb_pickLatch = 1;
                }
                // Below the 20-pixel up arrow row, each 20 pixels is one row from mi_firstShown.
                // Example: first shown 5 and ry 65 selects 5 + 45/20 = 7.
                mi_selected = mi_firstShown + (ry - 20) / 20;
            }
        }
        if (mi_selected != before)
            mb_dirty = 1;
        if (mi_selected > rows)
            mi_selected = 0;
    }
    // Picking with the latch cleared by a release completes the pick. The list becomes
    // DROPDOWN_PICKED and the call returns GUI_CLICK_TAKEN.
    if (mi_mode == DROPDOWN_PICKING && !mb_pickLatch) {
        mi_mode = DROPDOWN_PICKED;
        mb_dirty = 1;
        return GUI_CLICK_TAKEN;
    }
    return 0;
}

// Draws the header from skin pieces. When open, it also draws the up arrow row, the rows from
// mi_firstShown in colours alternating by index with the selection highlighted, and the down arrow
// row. A panel marks the arrow row given by mi_arrowMode. A separator uses one shown slot but only
// 2 pixels, and an icon shifts its row's text 32 pixels right.
void CDropDownListBox::draw()
{
    if (!mb_visible)
        return;
    CSkinSet* s = skin();
    blitClamped(s, kSkinDropDownLeft, mi_x, mi_y);
    // The middle piece is blitted once per pixel column, over mi_w - 23 columns.
    for (int i = 0; i < mi_w - 23; ++i)
        blitClamped(s, kSkinDropDownMiddle, mi_x + 5 + i, mi_y);
    blitClamped(s, kSkinDropDownRight, mi_x + mi_w - 18, mi_y);
    drawTextAt(g_font12, ALIGN_LEFT, g_window, mi_x + 7, mi_y + 5, mb_disabled ? 9 : 10, "%s", ms_caption);
    if (mi_mode == DROPDOWN_CLOSED)
        return;
    int top = mi_y + mi_closedHeight;
    if (mb_scrolling) {
        fillRect(mi_x, top, mi_x + mi_w, top + 21, 6);
        if (mi_arrowMode == 1 || mi_arrowMode == 2)
            drawPanel(mi_x, top, mi_x + mi_w, top + 21);
        drawTextAt(g_font12, ALIGN_CENTRE, g_window, mi_x + mi_w / 2, top + 3, 2, "^");
        top += 20;
    }
    int shown = mb_scrolling ? mi_rowsShown : static_cast<int>(mv_items.size());
    for (int i = 0; i < shown && mi_firstShown + i < static_cast<int>(mv_items.size()); ++i) {
        int index = mi_firstShown + i;
        const CListItem& item = mv_items[static_cast<size_t>(index)];
        if (item.mi_id == ITEM_SEPARATOR) {
            top += 2;
            continue;
        }
        bool selected = index == mi_selected;
        fillRect(mi_x + 1, top, mi_x + mi_w - 1, top + 20, 5);
        fillRect(mi_x + 2, top, mi_x + mi_w - 2, top + 20, selected ? 16 : (index % 2 ? 25 : 26));
        int textX = mi_x + 6;
        if (item.mb_hasIcon && item.mp_icon) {
            item.mp_icon->blit(mi_x + 1, top + 1);
            textX += 32;
        }
        drawTextAt(g_font12, ALIGN_LEFT, g_window, textX, top + 1, 2, "%s", item.ms_text);
        top += 20;
    }
    if (mb_scrolling) {
        fillRect(mi_x, top, mi_x + mi_w, top + 20, 9);
        if (mi_arrowMode == 3 || mi_arrowMode == 4)
            drawPanel(mi_x, top, mi_x + mi_w, top + 20);
        drawTextAt(g_font12, ALIGN_CENTRE, g_window, mi_x + mi_w / 2, top + 3, 2, "v");
    }
}

// ---------------------------------------------------------------------- menu

CMenu::CMenu()
{
    // A new menu is hidden until open places and shows it.
    setRect(1, 1, 200, 20);
    mb_visible = 0;
}

void CMenu::addItem(const char* text, int id)
{
    addItemWithValue(text, nullptr, id);
}

// An icon is drawn at the left of its row and moves the text right by mi_textIndent, or by the
// icon's width plus 5.
void CMenu::addItemWithValue(const char* text, CSprite* icon, int id)
{
    CListItem item;
    item.setText(text);
    item.mi_id = id;
    if (icon) {
        item.mp_icon = icon;
        item.mb_hasIcon = 1;
    }
    mv_items.push_back(item);
    mb_dirty = 1;
}

// Returns 0 when no row is highlighted.
int CMenu::getHighlightedId() const
{
    if (mi_highlighted < 0 || mi_highlighted >= static_cast<int>(mv_items.size()))
        return 0;
    return mv_items[static_cast<size_t>(mi_highlighted)].mi_id;
}

// Opens at x,y at the rows' full height when they end above y 736. Otherwise it stops at y 735 and
// scrolls, keeping two 20-pixel arrow rows. Example: y 600 with 10 rows: 800 ≥ 736, so the height
// is 135 and (695-600)/20 = 4 rows are shown.
void CMenu::open(int x, int y)
{
    int rows = static_cast<int>(mv_items.size());
    mi_homeX = x;
    mi_homeY = y;
    mi_x = x;
    mi_y = y;
    mi_h = 20 * rows;
    mb_visible = 1;
    mi_mode = MENU_OPEN;
    mi_highlighted = -1;
    mb_modal = 1;
    mb_dirty = 1;
    if (y + 20 * rows < 736) {
        mb_scrolling = 0;
        mi_rowsShown = rows;
    } else {
        mi_h = 735 - y;
        mb_scrolling = 1;
        mi_rowsShown = std::clamp((695 - y) / 20, 0, rows);
    }
    mi_listHeight = mi_h;
    mi_firstShown = 0;
}

// Returns to the open position, collapses to 2 pixels and hides. Setting the mode overwrites any
// MENU_CHOSEN result.
void CMenu::close()
{
    mi_x = mi_homeX;
    mi_y = mi_homeY;
    mi_h = 2;
    mi_captionX = mi_x + mi_w / 2;
    mi_captionY = mi_y - 7;
    mi_mode = MENU_CLOSED;
    mb_modal = 0;
    mb_visible = 0;
    mb_dirty = 1;
}

// Any left press that reaches resetState closes the menu.
void CMenu::resetState(int left, int)
{
    if (left)
        close();
}

// Walks the rows shown, summing their heights. Returns the item index under y, or -1 for a
// separator, the arrow row or empty space. Example: without scrolling, with rows item (20),
// separator (2), item (20): ry 21 gives -1 and ry 30 gives 2.
int CMenu::rowAt(int y) const
{
    int ry = y - mi_y;
    int top = mb_scrolling ? 20 : 0;
    int first = mb_scrolling ? mi_firstShown : 0;
    int shown = mb_scrolling ? mi_rowsShown : static_cast<int>(mv_items.size());
    for (int i = 0; i < shown && first + i < static_cast<int>(mv_items.size()); ++i) {
        const CListItem& item = mv_items[static_cast<size_t>(first + i)];
        int height = rowHeight(item);
        if (ry >= top && ry < top + height)
            return item.mi_id == ITEM_SEPARATOR ? -1 : first + i;
        top += height;
    }
    return -1;
}

// Ignores points outside the box, edges excluded. While scrolling, the top 20 pixels and the 20
// pixels below the rows act as arrows that scroll one row per fresh press, and the call ends
// there.
int CMenu::handleMouse(int x, int y, int left, int)
{
    if (!mb_visible)
        return 0;
    if (!left)
        mb_pickLatch = 0;
    if (!(x > mi_x && x < mi_x + mi_w && y > mi_y && y < mi_y + mi_h))
        return 0;
    bool fresh = left && !mb_pickLatch;
    int rows = static_cast<int>(mv_items.size());
    if (mb_scrolling) {
        int ry = y - mi_y;
        // The arrow rows lie above and below the rows shown.
        int belowRows = ry - 20 - 20 * mi_rowsShown;
        if (ry < 20) {
            mi_highlighted = -1;
            if (fresh) {
                mi_firstShown = std::max(0, mi_firstShown - 1);
                mb_pickLatch = 1;
                mi_arrowMode = 2;
                mb_dirty = 1;
            } else {
                mi_arrowMode = 1;
            }
            return 0;
        }
        if (belowRows >= 0 && belowRows < 20) {
            mi_highlighted = -1;
            if (fresh) {
                mi_firstShown = std::min(std::max(0, rows - mi_rowsShown), mi_firstShown + 1);
                mb_pickLatch = 1;
                mi_arrowMode = 4;
                mb_dirty = 1;
            } else {
                mi_arrowMode = 3;
            }
            return 0;
        }
        mi_arrowMode = 0;
    }
    int row = rowAt(y);
    // A greyed row cannot be highlighted or chosen, but a left press on it still returns
    // GUI_CLICK_TAKEN.
    bool greyed = row >= 0 && mv_items[static_cast<size_t>(row)].mb_greyed;
    int highlighted = greyed ? -1 : row;
    if (highlighted != mi_highlighted)
        mb_dirty = 1;
    mi_highlighted = highlighted;
    // A left press on an enabled row, fresh or not, sets MENU_CHOSEN and drops modality.
    // mi_highlighted keeps that row for getHighlightedId.
    if (left && row >= 0) {
        if (!greyed) {
            mb_dirty = 1;
            ml_hoverStart = 1;
            mi_mode = MENU_CHOSEN;
            mb_modal = 0;
        }
        return GUI_CLICK_TAKEN;
    }
    // Hovering an enabled row sets MENU_ROW_HOVER; nothing here resets it when the point leaves
    // the rows.
    if (row >= 0 && !greyed)
        setState(this, MENU_ROW_HOVER);
    return 0;
}

// Headers and subheaders take fixed backgrounds and no highlight. Other rows take mi_rowColour,
// get a tinted panel when highlighted, use grey text when greyed, and show ">>>" when their id is
// negative.
void CMenu::drawOpen()
{
    int top = mi_y;
    if (mb_scrolling) {
        fillRect(mi_x, top, mi_x + mi_w, top + 20, 9);
        if (mi_arrowMode == 1 || mi_arrowMode == 2)
            drawPanel(mi_x, top, mi_x + mi_w, top + 20);
        drawTextAt(g_font12, ALIGN_CENTRE, g_window, mi_x + mi_w / 2, top + 4, 7, "^");
        top += 20;
    }
    int first = mb_scrolling ? mi_firstShown : 0;
    int shown = mb_scrolling ? mi_rowsShown : static_cast<int>(mv_items.size());
    for (int i = 0; i < shown && first + i < static_cast<int>(mv_items.size()); ++i) {
        int index = first + i;
        const CListItem& item = mv_items[static_cast<size_t>(index)];
        if (item.mi_id == ITEM_SEPARATOR) {
            top += 2;
            continue;
        }
        int background = item.mi_rowColour;
        int text = 2;
        if (item.mi_id == ITEM_HEADER) {
            background = 16;
            text = 7;
        } else if (item.mi_id == ITEM_SUBHEADER) {
            background = 15;
        }
        fillRect(mi_x, top, mi_x + mi_w, top + 20, background);
        int indent = 0;
        if (item.mb_hasIcon && item.mp_icon) {
            item.mp_icon->blit(mi_x + 2, top);
            indent = mi_textIndent > 0 ? mi_textIndent : item.mp_icon->mi_width + 5;
        }
        if (item.mi_id != ITEM_HEADER && item.mi_id != ITEM_SUBHEADER) {
            if (index == mi_highlighted)
                drawTintedPanel(mi_x, top, mi_x + mi_w, top + 20, 2);
            text = item.mb_greyed ? 9 : (index == mi_highlighted ? 7 : 2);
            if (item.mi_id < 0)
                drawTextAt(g_font12, ALIGN_LEFT, g_window, mi_x + mi_w - 30, top + 2, item.mb_greyed ? 8 : 7, ">>>");
        }
        drawTextAt(g_font12, ALIGN_LEFT, g_window, mi_x + indent + 3, top + 2, text, "%s", item.ms_text);
        top += 20;
    }
    if (mb_scrolling) {
        fillRect(mi_x, top, mi_x + mi_w, top + 20, 16);
        if (mi_arrowMode == 3 || mi_arrowMode == 4)
            drawPanel(mi_x, top, mi_x + mi_w, top + 20);
        drawTextAt(g_font12, ALIGN_CENTRE, g_window, mi_x + mi_w / 2, top + 4, 7, "v");
    }
}

// Draws only while open. A linked menu other than this one is drawn first, with its open look
// whatever its mode, so this menu paints on top.
void CMenu::draw()
{
    if (mi_mode != MENU_OPEN)
        return;
    if (mp_linkedMenu && mp_linkedMenu != this)
        mp_linkedMenu->drawOpen();
    drawOpen();
}

// Orders items by id. stable_sort keeps items with equal ids in insertion order, and the selection
// index is not adjusted.
void sortCountryList(CDropDownListBox& list)
{
    std::stable_sort(list.mv_items.begin(), list.mv_items.end(),
                     [](const CListItem& a, const CListItem& b) { return a.mi_id < b.mi_id; });
    list.mb_dirty = 1;
}
