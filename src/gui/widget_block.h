#pragma once
// A screen's block of widgets. This holds what the shell needs of a block:
// its links to the skin and the navigation panel, its redraw byte and its
// file-name buffer; the widgets themselves come with the widget toolkit.

#include <cstdint>

class CSkinSet;

class CWidgetBlock {
public:
    CSkinSet* mp_skin = nullptr;
    CWidgetBlock* mp_navigationPanel = nullptr;
    // Set when a widget of the block needs the screen repainted.
    uint8_t mb_redraw = 0;
    char ms_fileName[260] = "temp.txt";

    // Collects the widgets' dirty flags into mb_redraw.
    void takeDirty() {}
    // Draws the block's widgets.
    void draw() {}
};
