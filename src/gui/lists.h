#pragma once
// Scroll bars, list boxes, drop-down lists and menus, with the row record
// they share.

#include <vector>

#include "gui/widget.h"

class CSprite;

constexpr int ITEM_SEPARATOR = -9999;
constexpr int ITEM_HEADER = -1000;
constexpr int ITEM_SUBHEADER = -1001;

struct CListItem {
    char ms_text[256] = "";
    int32_t mi_id = 0;
    int32_t mi_textColour = 2;
    int32_t mi_tag = 0;
    int32_t mi_rowColour = 25;
    uint8_t mb_greyed = 0;
    CSprite* mp_icon = nullptr;
    uint8_t mb_hasIcon = 0;

    void setText(const char* text);
};

class CScrollBar : public CGUIObject {
public:
    void draw() override;
    int handleMouse(int x, int y, int left, int right) override;
    void setMaximum(int value);
    void setValue(int value);

    int32_t mi_minimum = 0;
    int32_t mi_maximum = 10;
    int32_t mi_value = 0;
    uint8_t mb_horizontal = 1;

private:
    void clamp();
};

// The step one notch of the mouse wheel asks of a list this pass: 1 (down
// the list) when turned towards the user, -1 when turned away, 0 when it
// did not turn.
int wheelStep();
// Moves an enabled bar one step by the wheel, kept within its range; returns
// whether the wheel turned it (the caller redraws).
bool scrollByWheel(CScrollBar& bar);

class CListBox : public CGUIObject {
public:
    CListBox();
    void draw() override;
    int handleMouse(int x, int y, int left, int right) override;
    void setStandardGeometry(int x);
    const char* getSelectedText() const;

    CScrollBar m_scrollBar;
    std::vector<CListItem*> mvp_items;
    int32_t mi_selected = 0;
    int32_t mi_firstRow = 0;
    int32_t mi_rowsPerPage = 15;
};

constexpr int DROPDOWN_CLOSED = 101;
constexpr int DROPDOWN_OPEN = 102;
constexpr int DROPDOWN_PICKING = 103;
constexpr int DROPDOWN_PICKED = 104;
// No open list reaches below this line.
constexpr int kDropDownBottomLimit = 735;

class CDropDownListBox : public CGUIObject {
public:
    void draw() override;
    int handleMouse(int x, int y, int left, int right) override;
    void resetState(int left, int right) override;
    void addItem(const char* text, int id);
    int getSelectedId() const;
    void selectById(int id);
    void clearItems();
    void open();
    void close();
    // The rows' total height below the closed box.
    int listBottom() const;

    std::vector<CListItem> mv_items;
    int32_t mi_closedHeight = 25;
    int32_t mi_dropLimit = 755;
    int32_t mi_mode = DROPDOWN_CLOSED;
    int32_t mi_selected = 0;
    int32_t mi_savedSelection = 0;
    uint8_t mb_pickLatch = 0;
    uint8_t mb_scrolling = 0;
    int32_t mi_firstShown = 0;
    int32_t mi_rowsShown = 0;
    int32_t mi_arrowMode = 0;
};

constexpr int MENU_CLOSED = 201;
constexpr int MENU_OPEN = 203;
constexpr int MENU_ROW_HOVER = 204;
constexpr int MENU_CHOSEN = 205;

class CMenu : public CGUIObject {
public:
    CMenu();
    void draw() override;
    int handleMouse(int x, int y, int left, int right) override;
    void resetState(int left, int right) override;
    void addItem(const char* text, int id);
    void addItemWithValue(const char* text, CSprite* icon, int id);
    int getHighlightedId() const;
    void open(int x, int y);
    void close();
    // The row under the point, -1 for none (arrow rows included).
    int rowAt(int y) const;

    std::vector<CListItem> mv_items;
    int32_t mi_listHeight = 0;
    int32_t mi_homeX = 1;
    int32_t mi_homeY = 1;
    CMenu* mp_linkedMenu = nullptr;
    int32_t mi_mode = MENU_CLOSED;
    int32_t mi_highlighted = -1;
    uint8_t mb_scrolling = 0;
    int32_t mi_firstShown = 0;
    int32_t mi_rowsShown = 0;
    int32_t mi_arrowMode = 0;
    int32_t mi_textIndent = 0;
    uint8_t mb_pickLatch = 0;

private:
    void drawOpen();
};

// Sorts the rows of a drop-down by ascending id (the country screen's list).
void sortCountryList(CDropDownListBox& list);

// The rankings screen's format filter, set while that screen is shown (null
// otherwise), and the row append that the screen fills it with.
extern CDropDownListBox* g_rankingsFilterList;
void addRankingsFilterItem(const char* text, int id);
