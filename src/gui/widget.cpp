/*
 * Base behaviour of the widgets and of the block that holds them. A CGUIObject keeps its
 * rectangle, caption and hint with their measured widths, a state, and a dirty flag that visible
 * changes set and takeDirty reads and clears. CWidgetBlock::handleMouse feeds keys and the pointer
 * to its widgets on each pass, records hover start times and lets one widget take a click. draw
 * paints the widgets with a modal one last and a tooltip on top, and takeDirty turns any widget's
 * dirty flag into the block's redraw flag. takeClick lets a screen act on a click once.
 */
#include "gui/widget.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <SDL/SDL_ttf.h>

#include "gui/draw.h"
#include "gui/window.h"

// The keys handleMouse checks, in this order; only the first one held is passed to the widgets on
// a pass.
const int kBlockKeyOrder[] = {
    28,  30,  48,  46,  32,  18,  33,  34,  35,  23,  36,  37,  38,  50,  49,  24,  25,  16,  19,  31,
    20,  22,  47,  17,  45,  21,  44,  2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  57,  211, 14,
    39,  40,  43,  51,  52,  53,  78,  12,  74,  55,  181, 82,  79,  80,  81,  75,  76,  77,  71,  72,
    73,  83,  199, 207, 203, 205, 200, 208, 141, 26,  27,
};
const int kBlockKeyCount = sizeof kBlockKeyOrder / sizeof kBlockKeyOrder[0];

int64_t widgetClock()
{
    // The window clock counts 0.01 per tick; in counter units at 10 MHz
    // that is 100,000 a tick.
    return g_window ? static_cast<int64_t>(static_cast<double>(g_window->mf_clock) * 10000000.0) : 0;
}

int currentShift()
{
    // Either of two key slots held counts as shift down.
    if (g_window && (g_window->mab_keys[42] || g_window->mab_keys[54]))
        return SHIFT_DOWN;
    return SHIFT_UP;
}

namespace {
int textWidth(TTF_Font* font, const char* text)
{
    int w = 0;
    int h = 0;
    // No font, no text or a failed measurement counts as width 0.
    if (font && text && TTF_SizeText(font, text, &w, &h) == 0)
        return w;
    return 0;
}
}

CGUIObject::CGUIObject()
{
    measureCaption();
    measureHint();
}

void CGUIObject::hide()
{
    mb_visible = 0;
    mb_dirty = 1;
}

void CGUIObject::show()
{
    mb_visible = 1;
    mb_dirty = 1;
}

void CGUIObject::disable()
{
    mb_disabled = 1;
    // State goes back to normal, so a disabled widget does not keep a hover or clicked state.
    mi_state = GUI_NORMAL;
    mb_dirty = 1;
}

void CGUIObject::enable()
{
    mb_disabled = 0;
    mb_dirty = 1;
}

int CGUIObject::handleMouse(int, int, int, int)
{
    return 0;
}

void CGUIObject::handleKeys(int, int) {}

void CGUIObject::resetState(int, int)
{
    // Dirty only when the state actually changes, so an idle widget causes no redraw.
    if (mi_state != GUI_NORMAL)
        mb_dirty = 1;
    mi_state = GUI_NORMAL;
}

bool CGUIObject::takeDirty()
{
    bool dirty = mb_dirty != 0;
    mb_dirty = 0;
    return dirty;
}

int CGUIObject::measureCaption()
{
    mi_captionLength = static_cast<int32_t>(strlen(ms_caption));
    // Captions of 100 or more characters are not measured and count as 20 wide. Captions are
    // measured in g_font12 and hints below in g_font14.
    mi_captionWidth = mi_captionLength < 100 ? textWidth(g_font12, ms_caption) : 20;
    mb_dirty = 1;
    return mi_captionWidth;
}

int CGUIObject::measureHint()
{
    mi_hintWidth = strlen(ms_hint) < 100 ? textWidth(g_font14, ms_hint) : 20;
    return mi_hintWidth;
}

void CGUIObject::setCaption(const char* text)
{
    snprintf(ms_caption, sizeof ms_caption, "%s", text ? text : "");
    measureCaption();
}

void CGUIObject::setHint(const char* text)
{
    snprintf(ms_hint, sizeof ms_hint, "%s", text ? text : "");
    measureHint();
}

bool CGUIObject::contains(int x, int y) const
{
    // Edges are inclusive: x 10 with width 100 accepts 10 to 110.
    return !(x < mi_x || y < mi_y || x > mi_x + mi_w || y > mi_y + mi_h);
}

void CGUIObject::setRect(int x, int y, int w, int h)
{
    mi_x = x;
    mi_y = y;
    mi_w = w;
    mi_h = h;
    // The caption anchor is the centre raised by 8: a rectangle at 0, 0 of 100 by 40 puts it at
    // 50, 12.
    mi_captionX = x + w / 2;
    mi_captionY = y + h / 2 - 8;
    mb_dirty = 1;
}

CSkinSet* CGUIObject::skin() const
{
    return mp_block ? mp_block->mp_skin : nullptr;
}

void CGUIObject::drawToolTip()
{
    // Hints under 3 characters show no tip.
    if (!mb_visible || mb_disabled || strlen(ms_hint) < 3)
        return;
    int left = mi_x - 11;
    // Keeps the tip on a 1024-wide screen. A 200-wide hint on a widget at x 900 would start at 889
    // and end past 1024, so it starts at 804 instead.
    if (left + mi_hintWidth + 20 > 1024)
        left = 1004 - mi_hintWidth;
    else if (left < 5)
        left = 5;
    // The tip stands just above the widget, clear of its caption; below it
    // when there is no room above.
    int top = mi_y - 23;
    if (top < 0)
        top = mi_y + mi_h + 1;
    fillRect(left, top, left + mi_hintWidth + 12, top + 22, 5);
    fillRect(left + 1, top + 1, left + mi_hintWidth + 11, top + 21, 16);
    drawTextAt(g_font14, ALIGN_LEFT, g_window, left + 6, top + 3, 2, "%s", ms_hint);
}

void CWidgetBlock::add(CGUIObject* widget)
{
    if (!widget)
        return;
    // This back pointer is what skin() reads.
    widget->mp_block = this;
    mvp_widgets.push_back(widget);
}

void CWidgetBlock::remove(CGUIObject* widget)
{
    // Every copy of the pointer is removed; mp_block is left as it was.
    mvp_widgets.erase(std::remove(mvp_widgets.begin(), mvp_widgets.end(), widget), mvp_widgets.end());
}

CGUIObject* CWidgetBlock::modalWidget() const
{
    // The first visible, enabled modal widget in list order.
    for (CGUIObject* widget : mvp_widgets)
        if (widget->mb_visible && !widget->mb_disabled && widget->mb_modal)
            return widget;
    return nullptr;
}

void CWidgetBlock::draw()
{
    // Without a skin nothing is drawn.
    if (!mp_skin)
        return;
    CGUIObject* modal = nullptr;
    CGUIObject* tip = nullptr;
    int64_t now = widgetClock();
    for (CGUIObject* widget : mvp_widgets) {
        if (widget->mb_visible && !widget->mb_disabled && widget->mb_modal) {
            modal = widget;
            break;
        }
        // An ml_hoverStart of 1 means the pointer is not over the widget. The last widget hovered
        // for longer than HOVER_TOOLTIP_TICKS gets the tip. The search stops at the modal widget,
        // so only widgets before it can show a tip.
        if (widget->mb_visible && widget->ml_hoverStart != 1 && now - widget->ml_hoverStart > HOVER_TOOLTIP_TICKS)
            tip = widget;
    }
    for (CGUIObject* widget : mvp_widgets)
        if (widget != modal)
            widget->draw();
    // Drawn after every other widget, so it stays on top.
    if (modal)
        modal->draw();
    if (tip)
        tip->drawToolTip();
}

void CWidgetBlock::handleMouse(int x, int y, int left, int right)
{
    // A modal widget on the navigation panel blocks input to every other block.
    if (!mb_isNavigationPanel && mp_navigationPanel && mp_navigationPanel->modalWidget())
        return;
    CGUIObject* modal = modalWidget();
    if (!g_window)
        return;
    // A click stays taken until the left button is released, so one press is handled by one widget
    // only.
    if (left == 0)
        g_window->mb_clickTaken = 0;
    if (g_window->mb_clickTaken)
        return;
    int shift = currentShift();
    int key = NO_KEY;
    for (int i = 0; i < kBlockKeyCount; ++i)
        if (g_window->mab_keys[kBlockKeyOrder[i]]) {
            key = kBlockKeyOrder[i];
            break;
        }
    // A widget's handling may change the list (a screen's callback never runs
    // here), but walk a copy all the same.
    std::vector<CGUIObject*> widgets = mvp_widgets;
    for (CGUIObject* widget : widgets) {
        if (g_window->mb_clickTaken)
            break;
        if (modal && widget != modal)
            continue;
        if (!widget->mb_visible || widget->mb_disabled)
            continue;
        // Keys go to every visible, enabled widget wherever the pointer is, and a NO_KEY call
        // follows each time.
        if (key != NO_KEY)
            widget->handleKeys(key, shift);
        widget->handleKeys(NO_KEY, shift);
        if (!widget->contains(x, y)) {
            // Leaving the widget clears its hover time and its state.
            widget->ml_hoverStart = 1;
            widget->resetState(g_window->mb_leftButton, g_window->mb_rightButton);
            continue;
        }
        // The first pass inside the widget starts the hover time used for the tooltip.
        if (widget->ml_hoverStart == 1)
            widget->ml_hoverStart = widgetClock();
        if (widget->handleMouse(x, y, left, right) == GUI_CLICK_TAKEN) {
            // Later widgets see no left press, and the loop stops at the next widget.
            left = 0;
            g_window->mb_clickTaken = 1;
        }
    }
}

void CWidgetBlock::takeDirty()
{
    bool any = false;
    for (CGUIObject* widget : mvp_widgets)
        any = widget->takeDirty() || any;
    if (any)
        mb_redraw = 1;
}

bool takeClick(CGUIObject* widget)
{
    // Reading a click sets the state back to normal, so the click is acted on once.
    if (!widget || widget->mi_state != GUI_CLICKED)
        return false;
    widget->mi_state = GUI_NORMAL;
    return true;
}
