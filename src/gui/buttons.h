#pragma once
// Push buttons, tick boxes, hot spots and headers.

#include "gui/widget.h"

// Button styles.
enum ButtonStyle {
    kButtonGeneral = 0,
    kButtonNavLarge = 1,
    kButtonNavSmall = 2,
    kButtonContinue = 4,
    kButtonNews = 7,
    kButtonTeam = 8,
    kButtonSave = 10,
    kButtonOptions = 11,
    kButtonSearch = 12,
    kButtonWorld = 13,
    kButtonComps = 14,
    kButtonBowling = 15,
};

// The caption of a side-bar button (the news to the competitions styles)
// starts this far right of the button's left edge, clear of its round icon.
constexpr int kSideBarCaptionX = 39;

class CButton : public CGUIObject {
public:
    void draw() override;
    int handleMouse(int x, int y, int left, int right) override;
    void resetState(int left, int right) override;
};

class CTickBox : public CGUIObject {
public:
    void draw() override;
    int handleMouse(int x, int y, int left, int right) override;

    uint8_t mb_checked = 0;
    uint8_t mb_radio = 0;
};

class CHighlightedSpot : public CGUIObject {
public:
    void draw() override;
    int handleMouse(int x, int y, int left, int right) override;
    void resetState(int left, int right) override;
    void setRect(int x, int y, int w, int h);
};

class CHeader : public CGUIObject {
public:
    void draw() override;
};

// The three-piece look: left at x, middles every 5 pixels from x + 10 while
// 5k < w - 20, right at x + w - 10.
void drawThreePieces(CSkinSet* skin, int left, int middle, int right, int x, int y, int w);
