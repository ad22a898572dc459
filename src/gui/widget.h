#pragma once
// The widget toolkit's base: CGUIObject, the states every widget shares, tool
// tips, and the widget block that routes a screen's mouse and keys.

#include <cstdint>
#include <vector>

class CSkinSet;
class CWidgetBlock;

// Visual states.
constexpr int GUI_NORMAL = 11;
constexpr int GUI_HOVER = 12;
constexpr int GUI_PRESSED = 13;
constexpr int GUI_CLICKED = 14;
constexpr int GUI_RIGHT_CLICKED = 15;
// handleMouse's result when a widget took the click.
constexpr int GUI_CLICK_TAKEN = 801;
// Press tracker values.
constexpr int PRESS_NONE = 21;
constexpr int PRESS_HELD = 22;
constexpr int PRESS_HELD_LEFT = 23;
constexpr int PRESS_HELD_RIGHT = 24;
// Shift argument of handleKeys.
constexpr int SHIFT_UP = 100;
constexpr int SHIFT_DOWN = 101;
constexpr int NO_KEY = -1;

// Times in units of the window clock: 0.3 s and 0.1 s at the 10 MHz rate.
constexpr int64_t HOVER_TOOLTIP_TICKS = 3000000;
constexpr int64_t HOVER_TOOLTIP_WINDOW_TICKS = 3050000;
constexpr int64_t REPEAT_DELAY_TICKS = 1000000;

// The window clock in its counter units, as widgets measure hover and repeat
// times.
int64_t widgetClock();

constexpr int kCaptionSize = 128;
constexpr int kHintSize = 256;

class CGUIObject {
public:
    CGUIObject();
    virtual ~CGUIObject() = default;

    virtual void draw() {}
    virtual void hide();
    virtual void show();
    virtual void disable();
    virtual void enable();
    virtual int handleMouse(int x, int y, int left, int right);
    virtual void handleKeys(int key, int shift);
    virtual void resetState(int left, int right);
    virtual bool takeDirty();

    int measureCaption();
    int measureHint();
    // Copies the text (cut to 127 characters) and measures it.
    void setCaption(const char* text);
    void setHint(const char* text);
    void drawToolTip();
    bool contains(int x, int y) const;
    void setRect(int x, int y, int w, int h);
    CSkinSet* skin() const;

    int32_t mi_id = -1;
    int32_t mi_x = 0;
    int32_t mi_y = 0;
    int32_t mi_w = 0;
    int32_t mi_h = 0;
    int32_t mi_captionX = 0;
    int32_t mi_captionY = 0;
    uint8_t mb_dirty = 1;
    int32_t mi_state = GUI_NORMAL;
    uint8_t mb_visible = 1;
    uint8_t mb_disabled = 0;
    uint8_t mab_keyHeld[256] = {};
    int32_t mi_repeat = 0;
    int32_t mi_press = PRESS_NONE;
    int32_t mi_style = 0;
    uint8_t mb_modal = 0;
    int32_t mi_captionWidth = 0;
    int32_t mi_hintWidth = 0;
    CWidgetBlock* mp_block = nullptr;
    char ms_caption[kCaptionSize] = " ";
    int32_t mi_captionLength = 1;
    char ms_hint[kHintSize] = " ";
    int64_t ml_hoverStart = 1;
};

class CWidgetBlock {
public:
    // The widgets in drawing order; not owned.
    std::vector<CGUIObject*> mvp_widgets;
    uint8_t mb_isNavigationPanel = 0;
    uint8_t mb_redraw = 0;
    CWidgetBlock* mp_navigationPanel = nullptr;
    CSkinSet* mp_skin = nullptr;
    char ms_fileName[260] = "temp.txt";

    // Appends the widget and makes this its block.
    void add(CGUIObject* widget);
    // Removes the widget (not deleting it).
    void remove(CGUIObject* widget);
    void draw();
    void handleMouse(int x, int y, int left, int right);
    void takeDirty();
    // The first visible, enabled, modal widget, or null.
    CGUIObject* modalWidget() const;
};

// The key codes the block passes to its widgets, in the order in which the
// first held one wins.
extern const int kBlockKeyOrder[];
extern const int kBlockKeyCount;
// shift as handleKeys takes it, from the window's key table.
int currentShift();

// True once for a widget in the clicked state, which is put back to normal;
// false for a null widget or any other state.
bool takeClick(CGUIObject* widget);
inline bool takeClick(CGUIObject& widget)
{
    return takeClick(&widget);
}

// Whether a widget is in the clicked state, which is left as it is (the
// caller puts it back); false for a null widget.
inline bool isClicked(const CGUIObject* widget)
{
    return widget && widget->mi_state == GUI_CLICKED;
}

inline bool isClicked(const CGUIObject& widget)
{
    return isClicked(&widget);
}

// Shows or hides, enables or disables a widget that may not have been made
// (a null widget is left alone).
inline void showWidget(CGUIObject* widget, bool shown)
{
    if (!widget)
        return;
    if (shown)
        widget->show();
    else
        widget->hide();
}

inline void enableWidget(CGUIObject* widget, bool enabled)
{
    if (!widget)
        return;
    if (enabled)
        widget->enable();
    else
        widget->disable();
}

// A new widget of kind T at a place, with its caption and hint when given,
// added to `created` (whose owner deletes it).
template <typename T>
T* makeWidget(std::vector<CGUIObject*>& created, int x, int y, int w, int h, const char* caption = nullptr,
              const char* hint = nullptr)
{
    T* widget = new T;
    widget->setRect(x, y, w, h);
    if (caption)
        widget->setCaption(caption);
    if (hint)
        widget->setHint(hint);
    created.push_back(widget);
    return widget;
}
