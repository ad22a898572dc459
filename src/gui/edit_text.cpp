/*
 * A one-line text entry widget. A left click inside it starts editing with the caret at the end.
 * While editing, key calls insert, delete or move the caret within the caption, and Return or
 * resetState with the left button set ends editing. Every edit goes through measureCaret, which
 * clamps the caret into the caption and caches the pixel widths of the caption and of the text
 * before the caret in g_font12; draw reads only those cached values. Flags in mab_keyHeld make a
 * key act once per press, and handleKeys clears a flag only when the window's key state shows that
 * key up.
 */
#include "gui/edit_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <SDL/SDL_ttf.h>

#include "gui/draw.h"
#include "gui/window.h"

namespace {
// One row of the typing table: a key code, the character it types unshifted, and the character it
// types with shift down.
struct TypingKey {
    int key;
    char plain;
    char shifted;
};

// typedCharacter searches this table in order, and handleKeys walks it to release held flags. A
// key that is not listed types nothing.
const TypingKey kTypingKeys[] = {
    {2, '1', '!'},   {3, '2', '"'},   {4, '3', '\xA3'}, {5, '4', '$'},   {6, '5', '%'},   {7, '6', '^'},
    {8, '7', '&'},   {9, '8', '*'},   {10, '9', '('},   {11, '0', ')'},  {12, '-', '-'},  {16, 'q', 'Q'},
    {17, 'w', 'W'},  {18, 'e', 'E'},  {19, 'r', 'R'},   {20, 't', 'T'},  {21, 'y', 'Y'},  {22, 'u', 'U'},
    {23, 'i', 'I'},  {24, 'o', 'O'},  {25, 'p', 'P'},   {26, '[', '{'},  {27, ']', '}'},  {30, 'a', 'A'},
    {31, 's', 'S'},  {32, 'd', 'D'},  {33, 'f', 'F'},   {34, 'g', 'G'},  {35, 'h', 'H'},  {36, 'j', 'J'},
    {37, 'k', 'K'},  {38, 'l', 'L'},  {39, ';', ':'},   {40, '\'', '@'}, {43, '\\', '|'}, {44, 'z', 'Z'},
    {45, 'x', 'X'},  {46, 'c', 'C'},  {47, 'v', 'V'},   {48, 'b', 'B'},  {49, 'n', 'N'},  {50, 'm', 'M'},
    {51, ',', '<'},  {52, '.', '>'},  {53, '/', '?'},   {55, '*', '*'},  {71, '7', '7'},  {72, '8', '8'},
    {73, '9', '9'},  {74, '-', '-'},  {75, '4', '4'},   {76, '5', '5'},  {77, '6', '6'},  {78, '+', '+'},
    {79, '1', '1'},  {80, '2', '2'},  {81, '3', '3'},   {82, '0', '0'},  {83, '.', '.'},  {141, '=', '='},
    {181, '/', '/'},
};

// Key codes that handleKeys treats specially. Space is handled on its own because the table has no
// space entry.
constexpr int kReturn = 28;
constexpr int kBackspace = 14;
constexpr int kSpace = 57;
constexpr int kHome = 199;
constexpr int kEnd = 207;
constexpr int kLeft = 203;
constexpr int kRight = 205;
constexpr int kUp = 200;
constexpr int kDown = 208;

// Returns the pixel width of the first length characters of text in g_font12. The prefix is copied
// into a kCaptionSize buffer so that TTF_SizeText sees a terminated string; a longer prefix is
// measured cut to that buffer. Returns 0 while the font is not open.
int widthOf(const char* text, size_t length)
{
    if (!g_font12)
        return 0;
    char part[kCaptionSize];
    snprintf(part, sizeof part, "%.*s", static_cast<int>(length), text);
    int w = 0;
    int h = 0;
    TTF_SizeText(g_font12, part, &w, &h);
    return w;
}

// False for codes outside 0..255 or when there is no window, which keeps the mab_keys index in
// range.
bool keyDown(int key)
{
    return g_window && key >= 0 && key < 256 && g_window->mab_keys[key];
}
}

// The first matching row wins. Any shift value other than SHIFT_DOWN gives the plain character.
char typedCharacter(int key, int shift)
{
    for (const TypingKey& typing : kTypingKeys)
        if (typing.key == key)
            return shift == SHIFT_DOWN ? typing.shifted : typing.plain;
    return 0;
}

// Must run after every change to the caption or the caret, because draw uses only the cached
// widths. Example: caption "abc" with caret 5 clamps the caret to 3, so mi_caretX becomes the
// width of all of "abc".
void CEditText::measureCaret()
{
    size_t length = strlen(ms_caption);
    if (mi_caret < 0)
        mi_caret = 0;
    if (mi_caret > static_cast<int>(length))
        mi_caret = static_cast<int>(length);
    mi_captionLength = static_cast<int32_t>(length);
    mi_captionWidth = widthOf(ms_caption, length);
    mi_caretX = widthOf(ms_caption, static_cast<size_t>(mi_caret));
}

// Reacts only when the point is inside an enabled, visible box, and always returns 0. A left press
// on an idle box starts editing with the caret after the last character. A left press while
// already editing leaves the caret where it is. Moving the mouse without a button sets hover.
int CEditText::handleMouse(int x, int y, int left, int)
{
    if (mb_disabled || !mb_visible || !contains(x, y))
        return 0;
    if (left) {
        if (!mb_editing) {
            mb_dirty = 1;
            ml_hoverStart = 1;
            mb_editing = 1;
            mi_caret = static_cast<int>(strlen(ms_caption));
            measureCaret();
        }
        return 0;
    }
    // Asks for a redraw only when the state changes into hover, not on every mouse move.
    if (mi_state != GUI_HOVER)
        mb_dirty = 1;
    mi_state = GUI_HOVER;
    return 0;
}

// With the left button set, editing ends. In every case the state falls back to normal, which
// clears hover.
void CEditText::resetState(int left, int)
{
    if (left && mb_editing) {
        mb_editing = 0;
        mb_dirty = 1;
    }
    mi_state = GUI_NORMAL;
}

// Return ends editing. Any other key first clears the held flag of each table key and editing key
// that the window no longer shows pressed. A key therefore inserts or moves the caret once per
// press, and again only after release. Home and End set no held flag and act on every call.
void CEditText::handleKeys(int key, int shift)
{
    if (!mb_editing || !mb_visible || mb_disabled)
        return;
    if (key == kReturn) {
        mb_editing = 0;
        mb_dirty = 1;
        return;
    }
    for (const TypingKey& typing : kTypingKeys)
        if (!keyDown(typing.key))
            mab_keyHeld[typing.key] = 0;
    for (int other : {kReturn, kBackspace, kSpace, kLeft, kRight, kUp, kDown})
        if (!keyDown(other))
            mab_keyHeld[other] = 0;
    // A code past 255 would index mab_keyHeld out of range.
    if (key < 0 || key >= 256)
        return;
    size_t length = strlen(ms_caption);
    // The caption holds the text: at most its room, whatever mi_maxLength.
    bool room = static_cast<int>(length) <= mi_maxLength && length < sizeof ms_caption - 1;
    // Space maps directly. Other keys go through the table, where 0 means the key types nothing.
    char typed = key == kSpace ? ' ' : typedCharacter(key, shift);
    if (typed && room) {
        if (!mab_keyHeld[key]) {
            int caret = std::min(mi_caret, static_cast<int>(length));
            // Shifts the tail, terminator included (hence +1), one place right to open a gap at
            // the caret. Example: "ac" with caret 1, typing 'b' moves "c\0" to index 2 and writes
            // 'b' at index 1, giving "abc" with caret 2.
            memmove(ms_caption + caret + 1, ms_caption + caret, length - static_cast<size_t>(caret) + 1);
            ms_caption[caret] = typed;
            mi_caret = caret + 1;
            measureCaret();
            mab_keyHeld[key] = 1;
            mb_dirty = 1;
        }
        return;
    }
    // Up and Down change no text. They only set a held flag and ask for a redraw, and only while
    // the caption has room.
    if ((key == kUp || key == kDown) && room) {
        mab_keyHeld[key] = 1;
        mb_dirty = 1;
        return;
    }
    switch (key) {
    case kHome:
        mi_caret = 0;
        measureCaret();
        mb_dirty = 1;
        break;
    case kEnd:
        mi_caret = static_cast<int>(length);
        measureCaret();
        mb_dirty = 1;
        break;
    case kLeft:
    case kRight:
        // The held flag makes each press move the caret one place, and the caret stays within
        // 0..length.
        if (!mab_keyHeld[key]) {
            mab_keyHeld[key] = 1;
            if (key == kLeft && mi_caret > 0)
                --mi_caret;
            else if (key == kRight && mi_caret < static_cast<int>(length))
                ++mi_caret;
            measureCaret();
            mb_dirty = 1;
        }
        break;
    case kBackspace:
        if (mab_keyHeld[key])
            break;
        // A nonzero mi_repeat makes this call only count it down. Each deletion sets it to 1, so
        // the next Backspace call that is not held is used up by that count.
        if (mi_repeat != 0) {
            --mi_repeat;
            break;
        }
        if (length == 0 || mi_caret <= 0)
            break;
        // With the caret at the end, moving the terminator back one place removes the last
        // character. Otherwise the tail, terminator included, moves one place left over the
        // character before the caret. Example: "abcd" with caret 2 moves "cd\0" to index 1, giving
        // "acd" with caret 1.
        if (mi_caret >= static_cast<int>(length)) {
            ms_caption[length - 1] = '\0';
        } else {
            memmove(ms_caption + mi_caret - 1, ms_caption + mi_caret, length - static_cast<size_t>(mi_caret) + 1);
        }
        --mi_caret;
        measureCaret();
        mab_keyHeld[key] = 1;
        mi_repeat = 1;
        mb_dirty = 1;
        break;
    default:
        break;
    }
}

// Paints the inner fill, a hover frame only when hovered and not editing, and the 2-pixel caret
// bar at mi_caretX plus 5 (the same offset as left-aligned text). It then paints the caption,
// centred when mi_align is 3, and the tool tip.
void CEditText::draw()
{
    if (!mb_visible)
        return;
    fillRect(mi_x + 2, mi_y + 2, mi_x + mi_w - 2, mi_y + mi_h - 2, 9);
    bool hovered = mi_state == GUI_HOVER && !mb_editing;
    if (hovered) {
        fillRect(mi_x, mi_y, mi_x + mi_w, mi_y + mi_h, 14);
        fillRect(mi_x + 2, mi_y + 2, mi_x + mi_w - 2, mi_y + mi_h - 2, 2);
    } else {
        fillRect(mi_x, mi_y, mi_x + mi_w, mi_y + mi_h, 2);
    }
    if (mb_editing)
        fillRect(mi_x + mi_caretX + 5, mi_y + 2, mi_x + mi_caretX + 7, mi_y + 18, 14);
    int colour = hovered ? mi_hoverColour : mi_textColour;
    if (mi_align == 3)
        drawTextAt(g_font12, ALIGN_CENTRE, g_window, mi_x + mi_w / 2 - 8, mi_y, colour, "%s", ms_caption);
    else
        drawTextAt(g_font12, ALIGN_LEFT, g_window, mi_x + 5, mi_y + mi_h / 2 - 8, colour, "%s", ms_caption);
    drawToolTip();
}
