#pragma once
// One-line text entry. Its text is the caption, so it holds at most 127
// characters: typing past that does nothing.

#include "gui/widget.h"

class CEditText : public CGUIObject {
public:
    void draw() override;
    int handleMouse(int x, int y, int left, int right) override;
    void handleKeys(int key, int shift) override;
    void resetState(int left, int right) override;
    void measureCaret();

    int32_t mi_textColour = 5;
    int32_t mi_hoverColour = 14;
    int32_t mi_align = 1;
    int32_t mi_maxLength = 254;
    int32_t mi_caret = 0;
    int32_t mi_caretX = 0;
    uint8_t mb_editing = 0;
};

// The character a typing key types, plain or shifted; 0 for a key that types
// nothing.
char typedCharacter(int key, int shift);
