/*
 * Implements mouse handling and drawing for skinned push buttons, tick/radio boxes, highlight
 * hot-spots and section headers. handleMouse is called per mouse event with the pointer position
 * and button flags. It moves each widget through normal, hover, pressed and clicked states in
 * mi_state, tracks a held press in mi_press, and sets mb_dirty when a redraw is due. Buttons and
 * tick boxes share pressAndRelease, so a click needs a press and a release both inside the widget.
 * draw then picks skin images and caption colours from the style, state and disabled flag.
 * ml_hoverStart set to 1 marks a widget that has just been clicked, and inToolTipWindow treats
 * that value as no hover.
 */
#include "gui/buttons.h"

#include "gui/draw.h"
#include "gui/skin.h"
#include "gui/window.h"

namespace {
void setState(CGUIObject* widget, int state)
{
    // Dirty is set only on a real change, so repeated moves over an unchanged widget cause no
    // redraw.
    if (widget->mi_state != state)
        widget->mb_dirty = 1;
    widget->mi_state = state;
}

// Mouse handling shared by buttons and tick boxes; true on the click.
bool pressAndRelease(CGUIObject* widget, int x, int y, int left)
{
    bool inside = widget->contains(x, y);
    // Leaving the widget drops any held press, so pressing inside, dragging out and releasing is
    // not a click.
    if (!inside) {
        setState(widget, GUI_NORMAL);
        widget->mi_press = PRESS_NONE;
    }
    if (widget->mb_disabled || !widget->mb_visible || !inside)
        return false;
    // A nonzero left flag means the button is down; only a later call with left 0 while still
    // inside and held reports the click.
    if (left) {
        setState(widget, GUI_PRESSED);
        widget->mi_press = PRESS_HELD;
        return false;
    }
    if (widget->mi_press == PRESS_HELD) {
        widget->mi_state = GUI_CLICKED;
        widget->mb_dirty = 1;
        // Setting 1 makes inToolTipWindow return false until the hover start is set again.
        widget->ml_hoverStart = 1;
        widget->mi_press = PRESS_NONE;
        return true;
    }
    return false;
}

bool inToolTipWindow(const CGUIObject* widget)
{
    if (widget->ml_hoverStart == 1)
        return false;
    // For example, a clock of 1000 and a hover start of 900 give 100 ticks, which must lie
    // strictly between the two tooltip constants.
    int64_t hovered = widgetClock() - widget->ml_hoverStart;
    return hovered > HOVER_TOOLTIP_TICKS && hovered < HOVER_TOOLTIP_WINDOW_TICKS;
}

void blitImage(CSkinSet* skin, int image, int x, int y)
{
    if (skin)
        skin->mao_images[image].blit(x, y);
}
}

void drawThreePieces(CSkinSet* skin, int left, int middle, int right, int x, int y, int w)
{
    blitImage(skin, left, x, y);
    // Middle tiles are placed every 5 px from x+10 while 5k < w-20. For w = 40 they land at x+10,
    // 15, 20 and 25, and the right cap at x+30.
    for (int k = 0; 5 * k < w - 20; ++k)
        blitImage(skin, middle, x + 10 + 5 * k, y);
    blitImage(skin, right, x + w - 10, y);
}

int CButton::handleMouse(int x, int y, int left, int)
{
    int before = mi_state;
    // The return value is always 0; a click is left as GUI_CLICKED in mi_state.
    if (pressAndRelease(this, x, y, left))
        return 0;
    if (mb_disabled || !mb_visible || !contains(x, y) || left)
        return 0;
    mi_state = GUI_HOVER;
    // Besides entering hover, every move inside the tooltip window also requests a redraw.
    if (before != GUI_HOVER || inToolTipWindow(this))
        mb_dirty = 1;
    return 0;
}

void CButton::resetState(int, int)
{
    mi_press = PRESS_NONE;
    setState(this, GUI_NORMAL);
}

void CButton::draw()
{
    if (!mb_visible)
        return;
    CSkinSet* s = skin();
    int state = mi_state;
    // A clicked button draws nothing in this pass.
    if (state == GUI_CLICKED)
        return;
    switch (mi_style) {
    case kButtonGeneral:
    case kButtonNavLarge:
    case kButtonNavSmall: {
        bool nav = mi_style != kButtonGeneral;
        // Each state picks a left-cap image, and drawThreePieces takes the middle and right as
        // base+1 and base+2. This relies on each set's three images being consecutive in the
        // skin's numbering.
        int base = nav ? (state == GUI_HOVER ? kSkinNavOverLeft : state == GUI_PRESSED ? kSkinNavClickedLeft : kSkinNavLeft)
                       : (state == GUI_HOVER   ? kSkinGeneralOverLeft
                          : state == GUI_PRESSED ? kSkinGeneralClickedLeft
                                                 : kSkinGeneralLeft);
        drawThreePieces(s, base, base + 1, base + 2, mi_x, mi_y, mi_w);
        TTF_Font* font = mi_style == kButtonGeneral ? g_font12 : mi_style == kButtonNavLarge ? g_font18 : g_font14;
        int dy = mi_style == kButtonGeneral ? 0 : -2;
        // The pressed caption shifts 2 px right, and for general buttons 2 px down as well, while
        // other styles drop their -2 lift.
        if (state == GUI_PRESSED) {
            int colour = mi_style == kButtonNavSmall ? 7 : 2;
            int y = mi_style == kButtonGeneral ? mi_captionY + 2 : mi_captionY;
            drawTextAt(font, ALIGN_CENTRE, g_window, mi_captionX + 2, y, colour, "%s", ms_caption);
        } else {
            int colour = 2;
            if (mb_disabled)
                colour = mi_style == kButtonNavLarge ? 9 : 5;
            else if (state == GUI_HOVER)
                colour = 7;
            drawTextAt(font, ALIGN_CENTRE, g_window, mi_captionX, mi_captionY + dy, colour, "%s", ms_caption);
        }
        break;
    }
    case kButtonContinue: {
        int image = mb_disabled ? kSkinContDisabled
                    : state == GUI_HOVER ? kSkinContOver
                    : state == GUI_PRESSED ? kSkinContClicked
                                           : kSkinContNormal;
        blitImage(s, image, mi_x, mi_y);
        break;
    }
    case kButtonBowling: {
        int image = mb_disabled ? kSkinBowlDisabled
                    : state == GUI_HOVER ? kSkinBowlOver
                    : state == GUI_PRESSED ? kSkinBowlDown
                                           : kSkinBowlNormal;
        blitImage(s, image, mi_x, mi_y);
        break;
    }
    case kButtonNews:
    case kButtonTeam:
    case kButtonSave:
    case kButtonOptions:
    case kButtonSearch:
    case kButtonWorld:
    case kButtonComps: {
        int normal = kSkinNewsNormal;
        int over = kSkinNewsOver;
        switch (mi_style) {
        case kButtonTeam: normal = kSkinTeamNormal; over = kSkinTeamOver; break;
        case kButtonSave: normal = kSkinSaveNormal; over = kSkinSaveOver; break;
        case kButtonOptions: normal = kSkinOptionsNormal; over = kSkinOptionsOver; break;
        case kButtonSearch: normal = kSkinSearchNormal; over = kSkinSearchOver; break;
        case kButtonWorld: normal = kSkinWorldNormal; over = kSkinWorldOver; break;
        case kButtonComps: normal = kSkinCompsNormal; over = kSkinCompsOver; break;
        default: break;
        }
        // Any state other than normal, including pressed, uses the over image.
        blitImage(s, state == GUI_NORMAL ? normal : over, mi_x, mi_y);
        int colour = state == GUI_PRESSED ? 7 : (state == GUI_NORMAL && mb_disabled ? 9 : 2);
        drawTextAt(g_font12, ALIGN_LEFT, g_window, mi_x + kSideBarCaptionX, mi_y + mi_h / 2 - 8, colour, "%s",
                   ms_caption);
        break;
    }
    default:
        break;
    }
}

int CTickBox::handleMouse(int x, int y, int left, int)
{
    int before = mi_state;
    if (pressAndRelease(this, x, y, left)) {
        // A radio box is only ever set here: clicking a checked radio leaves it checked, while a
        // tick box toggles.
        if (mb_radio)
            mb_checked = 1;
        else
            mb_checked = mb_checked ? 0 : 1;
        mb_dirty = 1;
        return 0;
    }
    if (mb_disabled || !mb_visible || !contains(x, y) || left)
        return 0;
    mi_state = GUI_HOVER;
    if (before != GUI_HOVER)
        mb_dirty = 1;
    return 0;
}

void CTickBox::draw()
{
    // A clicked box is skipped unless it is disabled.
    if (!mb_visible || (mi_state == GUI_CLICKED && !mb_disabled))
        return;
    bool over = mi_state == GUI_HOVER || mi_state == GUI_PRESSED;
    int image;
    // Radio images are chosen only when the box is checked; an unchecked radio uses the plain
    // tick-box images.
    if (mb_checked && mb_radio)
        image = mb_disabled ? kSkinRadioCheckedDisabled : over ? kSkinRadioCheckedOver : kSkinRadioChecked;
    else if (mb_checked)
        image = mb_disabled ? kSkinTickboxCheckedDisabled : over ? kSkinTickboxCheckedOver : kSkinTickboxChecked;
    else
        image = mb_disabled ? kSkinTickboxDisabled : over ? kSkinTickboxOver : kSkinTickbox;
    blitImage(skin(), image, mi_x, mi_y);
}

void CHighlightedSpot::setRect(int x, int y, int w, int h)
{
    CGUIObject::setRect(x, y, w, h);
}

int CHighlightedSpot::handleMouse(int x, int y, int left, int right)
{
    bool inside = contains(x, y);
    if (!inside) {
        setState(this, GUI_NORMAL);
        mi_press = PRESS_NONE;
    }
    if (mb_disabled || !mb_visible || !inside)
        return 0;
    // Either button starts a press, and the press remembers which button was used so the release
    // can report it.
    if (left || right) {
        ml_hoverStart = 1;
        setState(this, GUI_PRESSED);
        mi_press = left ? PRESS_HELD_LEFT : PRESS_HELD_RIGHT;
        return 0;
    }
    if (mi_press == PRESS_HELD_LEFT || mi_press == PRESS_HELD_RIGHT) {
        // The release reports GUI_CLICKED for the left button and GUI_RIGHT_CLICKED for the right
        // one.
        int state = mi_press == PRESS_HELD_LEFT ? GUI_CLICKED : GUI_RIGHT_CLICKED;
        if (mi_state != GUI_CLICKED && mi_state != GUI_RIGHT_CLICKED)
            mb_dirty = 1;
        mi_state = state;
        mi_press = PRESS_NONE;
        return 0;
    }
    int before = mi_state;
    mi_state = GUI_HOVER;
    if (before != GUI_HOVER || inToolTipWindow(this))
        mb_dirty = 1;
    return 0;
}

void CHighlightedSpot::resetState(int, int)
{
    mi_press = PRESS_NONE;
    setState(this, GUI_NORMAL);
}

void CHighlightedSpot::draw()
{
    if (!mb_visible || mb_disabled)
        return;
    // Only hover, pressed and clicked are tinted; normal and right-clicked draw nothing.
    if (mi_state == GUI_HOVER || mi_state == GUI_PRESSED || mi_state == GUI_CLICKED)
        drawTintedPanel(mi_x, mi_y, mi_x + mi_w, mi_y + mi_h, 5);
}

void CHeader::draw()
{
    if (!mb_visible)
        return;
    CSkinSet* s = skin();
    // Styles other than 0 and 1 draw nothing.
    if (mi_style != 0 && mi_style != 1)
        return;
    bool major = mi_style == 1;
    int left = major ? kSkinMajorLeft : kSkinMinorLeft;
    blitImage(s, left, mi_x, mi_y);
    // The tiles here use a 5 px cap. For mi_w = 30, middles sit at x+5, 10, 15 and 20, and the
    // right cap sits at x+25.
    for (int k = 0; 5 * k < mi_w - 10; ++k)
        blitImage(s, left + 1, mi_x + 5 + 5 * k, mi_y);
    blitImage(s, left + 2, mi_x + mi_w - 5, mi_y);
    // A major header centres its caption on the bar; a minor one indents it 13 px and lowers it 3
    // px.
    if (major)
        drawTextAt(g_font18, ALIGN_CENTRE, g_window, mi_x + mi_w / 2, mi_y, 7, "%s", ms_caption);
    else
        drawTextAt(g_font18, ALIGN_LEFT, g_window, mi_x + 13, mi_y + 3, 2, "%s", ms_caption);
}
