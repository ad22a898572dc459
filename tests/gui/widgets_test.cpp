#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <SDL/SDL_ttf.h>

#include "gui/buttons.h"
#include "gui/dialog.h"
#include "gui/edit_text.h"
#include "gui/hot_linked_text.h"
#include "gui/lists.h"
#include "gui/popup.h"
#include "gui/shell_fixture.h"
#include "gui/skin.h"
#include "screens/club/club_screen.h"
#include "screens/coach/coach_screen.h"
#include "screens/coach/job_market_screen.h"
#include "screens/competition/competition_screen.h"
#include "screens/country/country_screen.h"
#include "screens/custom/custom_game_screen.h"
#include "screens/frontend/exit_screen.h"
#include "screens/frontend/new_game_screen.h"
#include "screens/frontend/title_screen.h"
#include "screens/match/match_screen.h"
#include "screens/match/pre_match_screen.h"
#include "screens/news/news_screen.h"
#include "screens/player/profile_screen.h"
#include "screens/rankings/rankings_screen.h"
#include "screens/records/records_screen.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/search/search_screen.h"
#include "screens/today/auto_sim_screen.h"
#include "screens/today/todays_fixtures_screen.h"
#include "screens/today/todays_scoreboard_screen.h"
#include "screens/tours/itinerary_screen.h"
#include "screens/tours/series_screen.h"
#include "screens/screen_objects.h"

namespace {

class WidgetTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        m_block.mp_skin = &m_skin;
    }

    void TearDown() override
    {
        deletePopupDialog();
        g_popupMessages.clear();
        ShellTest::TearDown();
    }

    // One logic tick of the block with the mouse at x, y.
    void tick(int x, int y, int left, int right = 0)
    {
        m_window->mi_mouseX = x;
        m_window->mi_mouseY = y;
        m_window->mb_leftButton = static_cast<uint8_t>(left);
        m_window->mb_rightButton = static_cast<uint8_t>(right);
        m_block.handleMouse(x, y, left, right);
        m_window->mf_clock += 0.01f;
    }

    void click(int x, int y)
    {
        tick(x, y, 1);
        tick(x, y, 0);
    }

    // A key held down for `heldTicks` ticks (with Shift if asked), then one
    // tick with it up, the mouse at x, y.
    void pressKey(int key, int heldTicks, int x, int y, bool shift = false)
    {
        m_window->mab_keys[42] = shift ? 1 : 0;
        m_window->mab_keys[key] = 1;
        for (int i = 0; i < heldTicks; ++i)
            tick(x, y, 0);
        m_window->mab_keys[key] = 0;
        m_window->mab_keys[42] = 0;
        tick(x, y, 0);
    }

    // A 200-wide list at (100, y) in this block with twenty rows, "Item 0"
    // to "Item 19" (ids 1 to 20), more than fit on the screen below it.
    void fillTwentyRows(CDropDownListBox& list, int y)
    {
        list.setRect(100, y, 200, 25);
        list.mp_block = &m_block;
        for (int i = 0; i < 20; ++i)
            list.addItem(("Item " + std::to_string(i)).c_str(), i + 1);
    }

    CSkinSet m_skin;
    CWidgetBlock m_block;
};

TEST_F(WidgetTest, ButtonClicksOnReleaseOverItAfterAPress)
{
    CButton button;
    button.setRect(100, 100, 80, 20);
    m_block.add(&button);
    tick(140, 110, 0);
    EXPECT_EQ(button.mi_state, GUI_HOVER);
    tick(140, 110, 1);
    EXPECT_EQ(button.mi_state, GUI_PRESSED);
    tick(140, 110, 0);
    EXPECT_EQ(button.mi_state, GUI_CLICKED);
    button.mi_state = GUI_NORMAL;

    // Pressed outside and dragged in: a click.
    tick(50, 50, 1);
    tick(140, 110, 1);
    tick(140, 110, 0);
    EXPECT_EQ(button.mi_state, GUI_CLICKED);
    button.mi_state = GUI_NORMAL;

    // Pressed inside and dragged out: none.
    tick(140, 110, 1);
    tick(300, 300, 1);
    tick(300, 300, 0);
    tick(140, 110, 0);
    EXPECT_EQ(button.mi_state, GUI_HOVER);

    // The edges are inside.
    tick(180, 120, 0);
    EXPECT_EQ(button.mi_state, GUI_HOVER);
    tick(181, 120, 0);
    EXPECT_EQ(button.mi_state, GUI_NORMAL);

    // A disabled button ignores the mouse.
    button.disable();
    tick(140, 110, 1);
    tick(140, 110, 0);
    EXPECT_EQ(button.mi_state, GUI_NORMAL);
}

TEST_F(WidgetTest, TickBoxesAndHotSpots)
{
    CTickBox check;
    check.setRect(10, 10, 16, 16);
    CTickBox radio;
    radio.setRect(50, 10, 16, 16);
    radio.mb_radio = 1;
    radio.mb_checked = 1;
    CHighlightedSpot spot;
    spot.setRect(100, 100, 50, 20);
    m_block.add(&check);
    m_block.add(&radio);
    m_block.add(&spot);
    click(15, 15);
    EXPECT_EQ(check.mb_checked, 1);
    click(15, 15);
    EXPECT_EQ(check.mb_checked, 0);
    click(55, 15);
    EXPECT_EQ(radio.mb_checked, 1);

    tick(120, 110, 0, 1);
    tick(120, 110, 0, 0);
    EXPECT_EQ(spot.mi_state, GUI_RIGHT_CLICKED);
    spot.mi_state = GUI_NORMAL;
    tick(120, 110, 1, 1);
    tick(120, 110, 0, 0);
    EXPECT_EQ(spot.mi_state, GUI_CLICKED);
    EXPECT_EQ(spot.mi_captionY, 100 + 10 - 8);
}

// Coming over a widget repaints it; hovering on repaints a button or a hot
// spot only in the short span when its tip appears, a tick box never.
TEST_F(WidgetTest, HoverAsksForARedrawOnArrivalAndWhenTheTipIsDue)
{
    CButton button;
    button.setRect(100, 100, 80, 20);
    CHighlightedSpot spot;
    spot.setRect(100, 100, 80, 20);
    CTickBox box;
    box.setRect(100, 100, 80, 20);
    struct Case {
        const char* name;
        CGUIObject* widget;
        bool repaintsForTheTip;
    };
    for (const Case& c : {Case{"button", &button, true}, Case{"spot", &spot, true}, Case{"tick box", &box, false}}) {
        SCOPED_TRACE(c.name);
        CWidgetBlock block;
        block.mp_skin = &m_skin;
        block.add(c.widget);
        auto hoverTick = [&](int x, int y) {
            block.handleMouse(x, y, 0, 0);
            m_window->mf_clock += 0.01f;
            return c.widget->takeDirty();
        };
        hoverTick(10, 10);
        EXPECT_TRUE(hoverTick(140, 110)) << "arrival";
        EXPECT_EQ(c.widget->mi_state, GUI_HOVER);
        EXPECT_FALSE(hoverTick(140, 110)) << "resting";
        for (int64_t hovered : {3000000, 3000001, 3049999, 3050000, 3200000}) {
            c.widget->ml_hoverStart = widgetClock() - hovered;
            const bool inSpan = hovered > 3000000 && hovered < 3050000;
            EXPECT_EQ(hoverTick(140, 110), inSpan && c.repaintsForTheTip) << hovered;
        }
        EXPECT_TRUE(hoverTick(10, 10)) << "leaving";
        EXPECT_EQ(c.widget->mi_state, GUI_NORMAL);
        block.remove(c.widget);
    }
}

class KeyRecorder : public CGUIObject {
public:
    void handleKeys(int key, int) override { keys.push_back(key); }
    int handleMouse(int, int, int left, int) override { return left ? GUI_CLICK_TAKEN : 0; }
    std::vector<int> keys;
};

TEST_F(WidgetTest, BlockPassesTheFirstHeldKeyThenNoKey)
{
    KeyRecorder recorder;
    recorder.setRect(0, 0, 10, 10);
    m_block.add(&recorder);
    m_window->mab_keys[48] = 1;  // B
    m_window->mab_keys[30] = 1;  // A
    tick(500, 500, 0);
    EXPECT_EQ(recorder.keys, (std::vector<int>{30, NO_KEY}));
    m_window->mab_keys[48] = m_window->mab_keys[30] = 0;
    recorder.keys.clear();
    tick(500, 500, 0);
    EXPECT_EQ(recorder.keys, (std::vector<int>{NO_KEY}));
}

// Every key of the order: with it and all the keys after it held, it is the
// one passed; Shift (either) is told beside it.
TEST_F(WidgetTest, TheFirstHeldKeyFollowsTheWholeKeyOrder)
{
    const std::vector<int> order = {
        28,                                                                         // Return
        30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, // A to S
        20, 22, 47, 17, 45, 21, 44,                                                 // T to Z
        2,  3,  4,  5,  6,  7,  8,  9,  10, 11,                                     // 1 to 9, 0
        57, 211, 14, 39, 40, 43, 51, 52, 53, 78, 12, 74, 55, 181,
        82, 79, 80, 81, 75, 76, 77, 71, 72, 73, 83, // keypad 0 to 9, full stop
        199, 207, 203, 205, 200, 208, 141, 26, 27,
    };
    struct ShiftRecorder : public CGUIObject {
        void handleKeys(int key, int shift) override { calls.push_back({key, shift}); }
        std::vector<std::pair<int, int>> calls;
    } recorder;
    recorder.setRect(0, 0, 10, 10);
    m_block.add(&recorder);
    for (size_t i = order.size(); i-- > 0;) {
        m_window->mab_keys[order[i]] = 1;
        recorder.calls.clear();
        tick(500, 500, 0);
        EXPECT_EQ(recorder.calls, (std::vector<std::pair<int, int>>{{order[i], 100}, {NO_KEY, 100}})) << i;
    }
    for (int shiftKey : {42, 54}) {
        m_window->mab_keys[shiftKey] = 1;
        recorder.calls.clear();
        tick(500, 500, 0);
        EXPECT_EQ(recorder.calls, (std::vector<std::pair<int, int>>{{28, 101}, {NO_KEY, 101}})) << shiftKey;
        m_window->mab_keys[shiftKey] = 0;
    }
    for (int key : order)
        m_window->mab_keys[key] = 0;
    m_block.remove(&recorder);
}

TEST_F(WidgetTest, ATakenClickBlocksEveryWidgetUntilReleased)
{
    KeyRecorder taker;
    taker.setRect(0, 0, 100, 100);
    CButton behind;
    behind.setRect(0, 0, 100, 100);
    m_block.add(&taker);
    m_block.add(&behind);
    tick(50, 50, 1);
    EXPECT_EQ(m_window->mb_clickTaken, 1);
    EXPECT_EQ(behind.mi_state, GUI_NORMAL);
    tick(50, 50, 1);
    EXPECT_EQ(behind.mi_state, GUI_NORMAL);
    tick(50, 50, 0);
    EXPECT_EQ(m_window->mb_clickTaken, 0);
}

// While the navigation bar holds a modal widget (a menu or a pop-up open), a
// screen's block takes no input: a click on the screen behind it presses
// nothing. The bar's own block still handles its input, and once the modal
// widget closes the screen's buttons answer again.
TEST_F(WidgetTest, AModalWidgetOnTheNavigationBarHoldsTheScreenBehindIt)
{
    CWidgetBlock bar;
    bar.mp_skin = &m_skin;
    bar.mb_isNavigationPanel = 1;
    CDialog menu;
    menu.setRect(600, 50, 200, 100);
    CButton item;
    item.setRect(0, 0, 60, 20);
    bar.add(&menu);
    menu.addChild(&item);
    m_block.mp_navigationPanel = &bar;
    CButton screenButton;
    screenButton.setRect(100, 100, 80, 20);
    m_block.add(&screenButton);

    menu.mb_modal = 1;
    ASSERT_EQ(bar.modalWidget(), &menu);
    click(140, 110);
    EXPECT_EQ(screenButton.mi_state, GUI_NORMAL);
    // The bar's own block still answers while its widget is modal.
    bar.handleMouse(630, 50 + menu.mi_titleHeight + 5, 1, 0);
    bar.handleMouse(630, 50 + menu.mi_titleHeight + 5, 0, 0);
    EXPECT_EQ(item.mi_state, GUI_CLICKED);

    menu.mb_modal = 0;
    click(140, 110);
    EXPECT_EQ(screenButton.mi_state, GUI_CLICKED);
    m_block.remove(&screenButton);
    m_block.mp_navigationPanel = nullptr;
    menu.mvp_children.clear();
    bar.remove(&menu);
}

TEST_F(WidgetTest, ModalWidgetTakesAllInputAndADialogPlacesItsChildren)
{
    CButton outside;
    outside.setRect(0, 0, 50, 50);
    CDialog dialog;
    dialog.setRect(200, 200, 300, 200);
    dialog.mb_modal = 1;
    CButton child;
    child.setRect(0, 0, 60, 20);
    m_block.add(&outside);
    m_block.add(&dialog);
    dialog.addChild(&child);
    EXPECT_EQ(m_block.modalWidget(), &dialog);
    click(10, 10);
    EXPECT_EQ(outside.mi_state, GUI_NORMAL);
    // A child at (0, 0) sits at the dialog's corner below the title bar.
    tick(230, 235, 1);
    tick(230, 235, 0);
    EXPECT_EQ(child.mi_state, GUI_CLICKED);
    child.mi_state = GUI_NORMAL;
    // A dialog built again over the same widgets holds each child once, and
    // one click still clicks it.
    dialog.addChild(&child);
    EXPECT_EQ(1u, dialog.mvp_children.size());
    tick(230, 235, 1);
    tick(230, 235, 0);
    EXPECT_EQ(child.mi_state, GUI_CLICKED);
    child.mi_state = GUI_NORMAL;
    // Dragging by the title bar moves the dialog; the close area does not.
    tick(250, 210, 1);
    tick(260, 230, 1);
    tick(260, 230, 0);
    EXPECT_EQ(dialog.mi_x, 210);
    EXPECT_EQ(dialog.mi_y, 220);
    tick(dialog.mi_x + dialog.mi_w - 10, dialog.mi_y + 5, 1);
    tick(dialog.mi_x + dialog.mi_w - 50, dialog.mi_y + 50, 1);
    tick(0, 0, 0);
    EXPECT_EQ(dialog.mi_x, 210);
    // Home, End and the arrow keys reach a child edit text as no key.
    CEditText field;
    field.setRect(0, 30, 100, 20);
    dialog.addChild(&field);
    field.mb_editing = 1;
    field.setCaption("ab");
    field.mi_caret = 2;
    m_window->mab_keys[199] = 1;
    dialog.handleKeys(199, SHIFT_UP);
    EXPECT_EQ(field.mi_caret, 2);
    m_window->mab_keys[199] = 0;
}

TEST_F(WidgetTest, MenuOfFortyRowsAtY100ShowsTwentyNineWithArrowRows)
{
    CMenu menu;
    for (int i = 0; i < 40; ++i)
        menu.addItem(("Row " + std::to_string(i)).c_str(), i + 1);
    menu.open(300, 100);
    EXPECT_EQ(menu.mb_scrolling, 1);
    EXPECT_EQ(menu.mi_rowsShown, 29);
    EXPECT_EQ(menu.mi_h, 635);
    EXPECT_EQ(menu.mb_modal, 1);

    CMenu shortMenu;
    for (int i = 0; i < 5; ++i)
        shortMenu.addItem("Row", i + 1);
    shortMenu.open(300, 100);
    EXPECT_EQ(shortMenu.mb_scrolling, 0);
    EXPECT_EQ(shortMenu.mi_rowsShown, 5);
}

TEST_F(WidgetTest, MenuChoosesOnThePressAndAGreyedRowTakesThePressButChoosesNothing)
{
    CMenu menu;
    menu.addItem("Open", 7);
    menu.addItem("Greyed", 8);
    menu.mv_items[1].mb_greyed = 1;
    menu.addItem("Last", 9);
    CButton behind;
    behind.setRect(300, 100, 200, 60);
    m_block.add(&behind);
    m_block.add(&menu);
    menu.open(300, 100);
    tick(350, 130, 0);
    EXPECT_EQ(menu.mi_highlighted, -1);
    tick(350, 130, 1);
    EXPECT_EQ(menu.mi_mode, MENU_OPEN);
    EXPECT_EQ(m_window->mb_clickTaken, 1);
    EXPECT_EQ(behind.mi_state, GUI_NORMAL);
    tick(350, 130, 0);
    tick(350, 110, 0);
    EXPECT_EQ(menu.mi_highlighted, 0);
    EXPECT_EQ(menu.mi_state, MENU_ROW_HOVER);
    tick(350, 110, 1);
    EXPECT_EQ(menu.mi_mode, MENU_CHOSEN);
    EXPECT_EQ(menu.getHighlightedId(), 7);
    menu.close();
    EXPECT_EQ(menu.mb_visible, 0);
    EXPECT_EQ(menu.mi_h, 2);
}

// A separator is a 2-pixel gap between rows: the mouse over it highlights
// nothing and a press on it chooses nothing; the row below it still chooses.
TEST_F(WidgetTest, AMenuSeparatorNeitherHighlightsNorChooses)
{
    CMenu menu;
    menu.addItem("Open", 7);
    menu.addItem("", ITEM_SEPARATOR);
    menu.addItem("Last", 9);
    m_block.add(&menu);
    menu.open(300, 100);
    // Rows: "Open" 100-119, the gap 120-121, "Last" 122-141.
    tick(350, 121, 0);
    EXPECT_EQ(menu.mi_highlighted, -1);
    tick(350, 121, 1);
    EXPECT_EQ(menu.mi_mode, MENU_OPEN);
    tick(350, 121, 0);
    tick(350, 130, 0);
    EXPECT_EQ(menu.mi_highlighted, 2);
    tick(350, 130, 1);
    EXPECT_EQ(menu.mi_mode, MENU_CHOSEN);
    EXPECT_EQ(menu.getHighlightedId(), 9);
    menu.close();
}

TEST_F(WidgetTest, OpenDropDownNeverReachesBelow735)
{
    for (int y : {100, 500, 650, 670}) {
        SCOPED_TRACE(y);
        CDropDownListBox list;
        list.setRect(100, y, 200, 25);
        for (int i = 0; i < 40; ++i)
            list.addItem(("Item " + std::to_string(i)).c_str(), i + 10);
        list.open();
        EXPECT_EQ(list.mb_scrolling, 1);
        EXPECT_LE(list.listBottom(), kDropDownBottomLimit);
        list.close();
        EXPECT_EQ(list.mi_h, 25);
    }
}

TEST_F(WidgetTest, DropDownPicksOnReleaseAndCancelsOnAClickOutside)
{
    CDropDownListBox list;
    list.setRect(100, 100, 200, 25);
    list.addItem("First", 10);
    list.addItem("Second", 20);
    list.addItem("Third", 30);
    list.selectById(10);
    EXPECT_STREQ(list.ms_caption, "First");
    m_block.add(&list);
    click(150, 110);
    EXPECT_EQ(list.mi_mode, DROPDOWN_OPEN);
    tick(150, 125 + 25, 1);  // the second row
    EXPECT_EQ(list.mi_mode, DROPDOWN_PICKING);
    tick(150, 125 + 25, 0);
    EXPECT_EQ(list.mi_mode, DROPDOWN_PICKED);
    EXPECT_EQ(list.getSelectedId(), 20);
    list.close();
    EXPECT_STREQ(list.ms_caption, "Second");

    click(150, 110);
    tick(150, 125 + 45, 0);
    tick(600, 600, 1);
    EXPECT_EQ(list.mi_mode, DROPDOWN_CLOSED);
    EXPECT_EQ(list.getSelectedId(), 20);

    CDropDownListBox countries;
    // By id, not by name: the names' own order differs.
    countries.addItem("Austria", 3);
    countries.addItem("Chile", 1);
    countries.addItem("Benin", 2);
    sortCountryList(countries);
    EXPECT_STREQ(countries.mv_items[0].ms_text, "Chile");
    EXPECT_STREQ(countries.mv_items[1].ms_text, "Benin");
    EXPECT_STREQ(countries.mv_items[2].ms_text, "Austria");

    CDropDownListBox empty;
    EXPECT_EQ(empty.getSelectedId(), 0);
    empty.setCaption("kept");
    empty.selectById(5);
    EXPECT_STREQ(empty.ms_caption, "kept");
}

// A drop-down left by a click outside it keeps the item it had when it
// opened, whatever row the mouse went over or pressed on meanwhile.
TEST_F(WidgetTest, AClickOutsideAnOpenDropDownKeepsTheItemItOpenedWith)
{
    CDropDownListBox list;
    list.setRect(100, 100, 200, 25);
    list.addItem("First", 10);
    list.addItem("Second", 20);
    list.addItem("Third", 30);
    list.selectById(20);
    m_block.add(&list);
    const int thirdRowY = 100 + 25 + 2 * 20 + 5;
    for (bool pressedOnTheRow : {false, true}) {
        SCOPED_TRACE(pressedOnTheRow);
        tick(0, 0, 0);
        click(150, 110);
        ASSERT_EQ(list.mi_mode, DROPDOWN_OPEN);
        tick(150, thirdRowY, pressedOnTheRow ? 1 : 0);
        ASSERT_EQ(list.getSelectedId(), 30);
        EXPECT_EQ(list.mi_mode, pressedOnTheRow ? DROPDOWN_PICKING : DROPDOWN_OPEN);
        tick(600, 600, 1);
        EXPECT_EQ(list.mi_mode, DROPDOWN_CLOSED);
        EXPECT_EQ(list.getSelectedId(), 20);
        EXPECT_STREQ(list.ms_caption, "Second");
    }
    tick(0, 0, 0);
}

TEST_F(WidgetTest, ListBoxScrollsToItsEndsAndNoFurther)
{
    CListBox list;
    list.setStandardGeometry(100);
    EXPECT_EQ(list.mi_x, 100);
    EXPECT_EQ(list.mi_y, 230);
    EXPECT_EQ(list.mi_w, 250);
    EXPECT_EQ(list.mi_h, 300);
    EXPECT_EQ(list.m_scrollBar.mi_x, 100 + 232);
    EXPECT_EQ(list.m_scrollBar.mi_y, 231);
    EXPECT_EQ(list.m_scrollBar.mi_w, 17);
    EXPECT_EQ(list.m_scrollBar.mi_h, 298);
    EXPECT_EQ(list.mi_rowsPerPage, 15);
    std::vector<CListItem> rows(30);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].setText(("Row " + std::to_string(i)).c_str());
        list.mvp_items.push_back(&rows[i]);
    }
    list.m_scrollBar.setMaximum(30 - 14);
    m_block.add(&list);
    const int barX = 100 + 232 + 8;
    for (int i = 0; i < 40; ++i)
        click(barX, 231 + 298 - 5);
    EXPECT_EQ(list.m_scrollBar.mi_value, 16);
    EXPECT_EQ(list.mi_firstRow, 16);
    for (int i = 0; i < 40; ++i)
        click(barX, 231 + 5);
    EXPECT_EQ(list.m_scrollBar.mi_value, 0);
    EXPECT_EQ(list.mi_firstRow, 0);

    // Below the last row of a short list: the last row.
    list.mvp_items.resize(3);
    list.m_scrollBar.mi_value = 0;
    tick(150, 230 + 200, 1);
    EXPECT_EQ(list.mi_selected, 2);
    EXPECT_EQ(list.mi_state, GUI_CLICKED);
    tick(150, 230 + 200, 0);
    list.mvp_items.clear();
    tick(150, 240, 1);
    EXPECT_EQ(list.mi_selected, -1);
    EXPECT_STREQ(list.getSelectedText(), "-");
    tick(150, 240, 0);
}

// An arrow held with the left button steps once, waits 1,000,000 clock
// units (ten ticks), then steps once a tick until released.
TEST_F(WidgetTest, AHeldArrowStepsOnceThenRepeatsAfterItsDelay)
{
    CScrollBar bar;
    bar.mb_horizontal = 0;
    bar.setRect(100, 100, 17, 200);
    bar.mi_minimum = 0;
    bar.mi_maximum = 50;
    bar.mi_value = 10;
    m_block.add(&bar);
    const int x = 108, y = 295;  // the lower arrow
    tick(x, y, 1);
    EXPECT_EQ(11, bar.mi_value);
    for (int k = 2; k <= 10; ++k)
        tick(x, y, 1);
    EXPECT_EQ(11, bar.mi_value) << "stepped again within the delay";
    for (int k = 11; k <= 20; ++k)
        tick(x, y, 1);
    EXPECT_GE(bar.mi_value, 20);
    EXPECT_LE(bar.mi_value, 21);
    const int repeated = bar.mi_value;
    tick(x, y, 1);
    EXPECT_EQ(repeated + 1, bar.mi_value);
    tick(x, y, 0);
    tick(x, y, 0);
    EXPECT_EQ(repeated + 1, bar.mi_value);
}

// A widget's tip shows once the mouse has rested on it for more than
// 3,000,000 clock units (thirty ticks), timed from when the mouse came over
// it.
TEST_F(WidgetTest, ATipShowsOnceTheMouseHasRestedOnItsWidget)
{
    CButton button;
    button.setRect(400, 300, 120, 30);
    button.setHint("Allow time to pass");
    m_block.add(&button);
    auto drawnPixels = [&]() {
        clearScreen();
        m_block.draw();
        return litPixels(0, 0, 1024, 768);
    };
    tick(0, 0, 0);
    const int bare = drawnPixels();
    for (int k = 1; k <= 25; ++k)
        tick(460, 315, 0);
    EXPECT_EQ(bare, drawnPixels()) << "a tip before the delay";
    for (int k = 26; k <= 35; ++k)
        tick(460, 315, 0);
    EXPECT_GT(drawnPixels(), bare + 100) << "no tip after the delay";
    tick(0, 0, 0);
    EXPECT_EQ(bare, drawnPixels());
}

// The tip's delay must be passed, not just reached: none at 3,000,000 units
// of rest, one a unit later; none for a widget whose hover time is unset.
TEST_F(WidgetTest, ATipWaitsForMoreThanItsDelay)
{
    CButton button;
    button.setRect(400, 300, 120, 30);
    button.setHint("Allow time to pass");
    m_block.add(&button);
    m_window->mf_clock = 50.0f;
    clearScreen();
    button.ml_hoverStart = 1;
    m_block.draw();
    const int bare = litPixels(0, 0, 1024, 768);
    const struct {
        int64_t rested;
        bool tip;
    } cases[] = {{0, false}, {2999999, false}, {3000000, false}, {3000001, true}, {4000000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rested);
        button.ml_hoverStart = widgetClock() - c.rested;
        clearScreen();
        m_block.draw();
        EXPECT_EQ(c.tip, litPixels(0, 0, 1024, 768) > bare + 100);
    }
    m_block.remove(&button);
}

// A list box names its selected row, the first and the last included, and
// "-" when nothing (or nothing there) is selected.
TEST_F(WidgetTest, AListBoxNamesItsSelectedRow)
{
    CListBox list;
    list.setStandardGeometry(100);
    std::vector<CListItem> rows(3);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].setText(("Row " + std::to_string(i)).c_str());
        list.mvp_items.push_back(&rows[i]);
    }
    const struct {
        int selected;
        const char* text;
    } cases[] = {{-1, "-"}, {0, "Row 0"}, {1, "Row 1"}, {2, "Row 2"}, {3, "-"}};
    for (const auto& c : cases) {
        list.mi_selected = c.selected;
        EXPECT_STREQ(c.text, list.getSelectedText()) << c.selected;
    }
    list.mvp_items[0] = nullptr;
    list.mi_selected = 0;
    EXPECT_STREQ("-", list.getSelectedText());
}

TEST(ScrollBar, ValuesStayInRange)
{
    CScrollBar bar;
    bar.setValue(11);
    EXPECT_EQ(bar.mi_value, 0);
    bar.setValue(10);
    EXPECT_EQ(bar.mi_value, 10);
    bar.setMaximum(0);
    EXPECT_EQ(bar.mi_maximum, 10);
    bar.setMaximum(-5);
    EXPECT_EQ(bar.mi_maximum, 0);
}

// Where a press lands on a bar: the arrows step it (the right button by
// five), the track sets the value from the position, and a press off the
// bar's band changes nothing. The value never leaves its range.
TEST_F(WidgetTest, APressOnABarStepsOrSetsItsValueByWhereItLands)
{
    struct Case {
        bool horizontal;
        int x, y, left, right;
        int start, value;
    };
    // Both bars at 100, 100, 200 long and 17 wide, range 0..50.
    const Case cases[] = {
        // Horizontal: the left arrow is x - 100 < 20, the right arrow 280 < x <= 300.
        {true, 119, 108, 1, 0, 20, 19},
        {true, 120, 108, 1, 0, 20, 6},  // 20 / (160 / 51)
        {true, 200, 108, 1, 0, 20, 31}, // 100 / (160 / 51)
        {true, 280, 108, 1, 0, 20, 50}, // the track, beyond the range
        {true, 281, 108, 1, 0, 20, 21},
        {true, 300, 108, 1, 0, 20, 21},
        {true, 119, 101, 1, 0, 20, 19},
        {true, 119, 116, 1, 0, 20, 19},
        {true, 119, 100, 1, 0, 20, 20}, // off the band
        {true, 119, 117, 1, 0, 20, 20},
        {true, 119, 108, 0, 1, 20, 15},
        {true, 281, 108, 0, 1, 20, 25},
        {true, 200, 108, 0, 1, 20, 20},
        {true, 119, 108, 0, 1, 3, 0},
        {true, 281, 108, 0, 1, 48, 50},
        {true, 119, 108, 1, 0, 0, 0},
        {true, 281, 108, 1, 0, 50, 50},
        {true, 119, 108, 1, 1, 20, 15}, // both buttons: the right one's step
        // Vertical: the top arrow is y - 100 < 17, the bottom one y > 283.
        {false, 108, 116, 1, 0, 20, 19},
        {false, 108, 117, 1, 0, 20, 5},  // 17 / (166 / 51)
        {false, 108, 200, 1, 0, 20, 30}, // 100 / (166 / 51)
        {false, 108, 283, 1, 0, 20, 50},
        {false, 108, 284, 1, 0, 20, 21},
        {false, 108, 299, 1, 0, 20, 21},
        {false, 108, 300, 1, 0, 20, 20}, // the edges are off the bar
        {false, 108, 100, 1, 0, 20, 20},
        {false, 100, 200, 1, 0, 20, 20},
        {false, 117, 200, 1, 0, 20, 20},
        {false, 101, 116, 1, 0, 20, 19},
        {false, 116, 284, 1, 0, 20, 21},
        {false, 108, 116, 0, 1, 20, 15},
        {false, 108, 284, 0, 1, 20, 25},
        {false, 108, 200, 0, 1, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.horizontal ? "horizontal " : "vertical ") << c.x << "," << c.y << " left "
                                        << c.left << " right " << c.right << " from " << c.start);
        CScrollBar bar;
        bar.mb_horizontal = c.horizontal ? 1 : 0;
        if (c.horizontal)
            bar.setRect(100, 100, 200, 17);
        else
            bar.setRect(100, 100, 17, 200);
        bar.mi_maximum = 50;
        bar.mi_value = c.start;
        bar.mp_block = &m_block;
        bar.handleMouse(c.x, c.y, c.left, c.right);
        EXPECT_EQ(bar.mi_value, c.value);
        const bool onBar = c.horizontal ? c.y > 100 && c.y < 117 : c.x > 100 && c.x < 117 && c.y > 100 && c.y < 300;
        EXPECT_EQ(bar.mi_state, onBar ? GUI_CLICKED : GUI_NORMAL);
        bar.handleMouse(c.x, c.y, 0, 0);
        EXPECT_EQ(bar.mi_state, GUI_NORMAL);
        EXPECT_EQ(bar.mi_repeat, 0);
    }
}

// One notch of the wheel moves a bar one step, towards the user down the
// list; never past its ends, never while the bar is disabled.
TEST_F(WidgetTest, TheWheelMovesAnEnabledBarOneStepWithinItsRange)
{
    CScrollBar bar;
    bar.mi_minimum = 2;
    bar.mi_maximum = 4;
    bar.mi_value = 3;
    const struct {
        int wheel, before;
        bool disabled, turned;
        int after;
    } cases[] = {
        {-1, 3, false, true, 4}, {1, 3, false, true, 2}, {-1, 4, false, true, 4},
        {1, 2, false, true, 2},  {0, 3, false, false, 3}, {-1, 3, true, false, 3},
    };
    for (const auto& c : cases) {
        m_window->mi_wheel = c.wheel;
        bar.mi_value = c.before;
        bar.mb_disabled = c.disabled ? 1 : 0;
        EXPECT_EQ(c.wheel == 0 ? 0 : (c.wheel < 0 ? 1 : -1), wheelStep()) << "wheel " << c.wheel;
        EXPECT_EQ(c.turned, scrollByWheel(bar)) << "wheel " << c.wheel << " from " << c.before;
        EXPECT_EQ(c.after, bar.mi_value) << "wheel " << c.wheel << " from " << c.before;
    }
    m_window->mi_wheel = 0;
}

// The character each typing key types, plain and with Shift, by runs of
// consecutive key codes; other keys type nothing.
TEST(EditTextKeys, EachTypingKeyTypesItsCharacter)
{
    struct Run {
        int firstKey;
        const char* plain;
        const char* shifted;
    };
    const Run runs[] = {
        {2, "1234567890-", "!\"\xA3$%^&*()-"},
        {16, "qwertyuiop[]", "QWERTYUIOP{}"},
        {30, "asdfghjkl;'", "ASDFGHJKL:@"},
        {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
        {55, "*", "*"},
        {71, "789-456+1230.", "789-456+1230."},
        {141, "=", "="},
        {181, "/", "/"},
    };
    for (const Run& run : runs) {
        for (size_t k = 0; run.plain[k]; ++k) {
            const int key = run.firstKey + static_cast<int>(k);
            SCOPED_TRACE(key);
            EXPECT_EQ(run.plain[k], typedCharacter(key, 0));
            EXPECT_EQ(run.shifted[k], typedCharacter(key, SHIFT_DOWN));
        }
    }
    for (int key : {1, 13, 41, 54, 56, 70, 84, 200})
        EXPECT_EQ(0, typedCharacter(key, SHIFT_DOWN)) << key;
}

TEST_F(WidgetTest, EditTextTyping)
{
    CEditText field;
    field.setRect(100, 100, 200, 20);
    field.setCaption("");
    m_block.add(&field);
    click(150, 110);
    ASSERT_EQ(field.mb_editing, 1);
    // Held for two ticks: types once.
    auto press = [&](int key, bool shift) { pressKey(key, 2, 150, 110, shift); };
    press(4, true);    // Shift+3
    press(40, true);   // Shift+'
    press(30, false);  // a
    press(30, true);   // A
    EXPECT_STREQ(field.ms_caption, "\xA3@aA");

    // Backspace with the caret at 0 removes nothing.
    field.mi_caret = 0;
    press(14, false);
    EXPECT_STREQ(field.ms_caption, "\xA3@aA");
    // Backspace at the end removes the last character.
    field.mi_caret = 4;
    press(14, false);
    EXPECT_STREQ(field.ms_caption, "\xA3@a");
    EXPECT_EQ(field.mi_caret, 3);

    // The text stops at the caption's room.
    for (int i = 0; i < 200; ++i)
        press(30, false);
    EXPECT_EQ(strlen(field.ms_caption), static_cast<size_t>(kCaptionSize - 1));

    // Return ends editing.
    press(28, false);
    EXPECT_EQ(field.mb_editing, 0);
}

TEST_F(WidgetTest, EditTextBackspaceHoldOffAndRemovalInsideTheText)
{
    CEditText field;
    field.setRect(100, 100, 200, 20);
    field.setCaption("abcdef");
    m_block.add(&field);
    click(150, 110);
    ASSERT_EQ(field.mb_editing, 1);
    const int kBackspace = 14;
    // Ticks with Backspace down, then one with it up.
    auto hold = [&](int ticks) { pressKey(kBackspace, ticks, 150, 110); };
    // A removal, however long the key is held.
    hold(3);
    EXPECT_STREQ(field.ms_caption, "abcde");
    // The next press is held off on its first tick...
    hold(1);
    EXPECT_STREQ(field.ms_caption, "abcde");
    // ...after which a press removes at once.
    hold(1);
    EXPECT_STREQ(field.ms_caption, "abcd");
    // After a removal, a press held for two ticks removes on its second.
    hold(2);
    EXPECT_STREQ(field.ms_caption, "abc");
    EXPECT_EQ(field.mi_caret, 3);

    // With the caret inside the text, the character before it goes.
    field.mi_caret = 2;
    hold(2);
    EXPECT_STREQ(field.ms_caption, "ac");
    EXPECT_EQ(field.mi_caret, 1);
    // An empty text: nothing to remove, nothing held off.
    field.setCaption("");
    field.mi_caret = 0;
    field.mi_repeat = 0;
    hold(2);
    EXPECT_STREQ(field.ms_caption, "");
    EXPECT_EQ(field.mi_repeat, 0);
}

TEST_F(WidgetTest, EditTextEditingPassesFromOneFieldToTheOther)
{
    CEditText first;
    first.setRect(100, 100, 200, 20);
    first.setCaption("ab");
    CEditText second;
    second.setRect(100, 200, 200, 20);
    second.setCaption("xy");
    m_block.add(&first);
    m_block.add(&second);
    auto type = [&](int key, int x, int y) { pressKey(key, 1, x, y); };
    click(150, 110);
    EXPECT_EQ(first.mb_editing, 1);
    EXPECT_EQ(second.mb_editing, 0);
    type(46, 150, 110);  // c
    EXPECT_STREQ(first.ms_caption, "abc");

    // A click on the second field ends the first one's editing; the keys go
    // to the second only, at the end of its text.
    click(150, 210);
    EXPECT_EQ(first.mb_editing, 0);
    EXPECT_EQ(second.mb_editing, 1);
    EXPECT_EQ(second.mi_caret, 2);
    type(44, 150, 210);  // z
    EXPECT_STREQ(first.ms_caption, "abc");
    EXPECT_STREQ(second.ms_caption, "xyz");

    // A click outside both leaves neither editing.
    click(600, 500);
    EXPECT_EQ(first.mb_editing, 0);
    EXPECT_EQ(second.mb_editing, 0);
    type(30, 600, 500);
    EXPECT_STREQ(first.ms_caption, "abc");
    EXPECT_STREQ(second.ms_caption, "xyz");
}

// The file dialog's body is filled in grey from 5 in and 45 down to 4 short
// of its right edge and 22 above its bottom.
TEST_F(WidgetTest, FileDialogBodyFillsItsFrame)
{
    CFileDialogObject dialog;
    dialog.setRect(100, 100, 800, 400);
    dialog.mb_visible = 1;
    dialog.mb_showList = 0;
    dialog.mb_showEditText = 0;
    dialog.m_okButton.setRect(0, 760, 1, 1);
    dialog.m_cancelButton.setRect(0, 760, 1, 1);
    dialog.draw();
    const struct {
        int x, y;
        bool filled;
    } points[] = {{105, 145, true}, {104, 145, false}, {105, 144, false}, {895, 477, true},
                  {896, 300, false}, {300, 478, false}, {500, 300, true}};
    for (const auto& p : points)
        EXPECT_EQ(p.filled, !isBlack(p.x, p.y)) << p.x << "," << p.y;
}

// OK runs the dialog's action and closes it; Cancel only closes it.
int g_fileDialogConfirms = 0;

TEST_F(WidgetTest, FileDialogOkRunsItsActionAndCancelOnlyCloses)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        CFileDialogObject dialog;
        dialog.setRect(100, 100, 800, 400);
        dialog.mb_visible = 1;
        dialog.mb_showList = 0;
        dialog.mb_showEditText = 0;
        dialog.m_okButton.setRect(200, 200, 100, 20);
        dialog.m_cancelButton.setRect(400, 200, 100, 20);
        dialog.mf_onConfirm = [] { ++g_fileDialogConfirms; };
        g_fileDialogConfirms = 0;
        const int x = ok ? 250 : 450;
        dialog.handleMouse(x, 210, 1, 0);
        EXPECT_EQ(1, dialog.mb_visible);
        dialog.handleMouse(x, 210, 0, 0);
        EXPECT_EQ(ok ? 1 : 0, g_fileDialogConfirms);
        EXPECT_EQ(0, dialog.mb_visible);
    }
}

// A centred edit text puts its caption about 8 pixels left of the box's
// middle, inside the box.
TEST_F(WidgetTest, ACentredEditTextCentresItsCaptionInTheBox)
{
    CEditText field;
    field.setRect(300, 300, 200, 20);
    field.mi_align = 3;
    field.setCaption("WWWW");
    field.draw();
    long sum = 0;
    int dark = 0;
    for (int y = 300; y < 320; ++y)
        for (int x = 300; x < 500; ++x) {
            const SDL_Color c = pixel(x, y);
            if (c.r < 128 && c.g < 128 && c.b < 128) {
                sum += x;
                ++dark;
            }
        }
    ASSERT_GT(dark, 20) << "no caption in the box";
    EXPECT_NEAR(300 + 200 / 2 - 8, static_cast<double>(sum) / dark, 3.0);
}

// While the mouse is over a scrolling menu's top arrow row, the row is
// darkened.
TEST_F(WidgetTest, AHoveredArrowRowOfAScrollingMenuIsDarkened)
{
    CMenu menu;
    for (int i = 0; i < 40; ++i)
        menu.addItem(("Row " + std::to_string(i)).c_str(), i + 1);
    menu.open(300, 100);
    ASSERT_EQ(1, menu.mb_scrolling);
    menu.draw();
    const SDL_Color plain = pixel(305, 110);
    clearScreen();
    menu.handleMouse(310, 105, 0, 0);
    ASSERT_EQ(1, menu.mi_arrowMode);
    menu.draw();
    const SDL_Color hovered = pixel(305, 110);
    EXPECT_LT(hovered.r + 20, plain.r);
    menu.close();
}

// Buttons draw the pieces of their style: a general button the general
// pieces, a navigation button the navigation pieces.
TEST_F(WidgetTest, EachButtonStyleDrawsItsOwnPieces)
{
    ASSERT_EQ(0, loadSkin(&m_skin, "std"));
    struct Case {
        int style;
        int leftPiece;
    } const cases[] = {{kButtonGeneral, kSkinGeneralLeft}, {kButtonNavLarge, kSkinNavLeft}, {kButtonNavSmall, kSkinNavLeft}};
    auto region = [this](int height) {
        std::vector<int> colours;
        for (int y = 100; y < 100 + height; ++y)
            for (int x = 100; x < 110; ++x) {
                const SDL_Color c = pixel(x, y);
                colours.push_back(c.r << 16 | c.g << 8 | c.b);
            }
        return colours;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        const CSprite& piece = m_skin.image(static_cast<SkinImage>(c.leftPiece));
        ASSERT_FALSE(piece.empty());
        clearScreen();
        piece.blit(100, 100);
        const std::vector<int> expected = region(piece.mi_height);
        CButton button;
        button.setRect(100, 100, 146, piece.mi_height);
        button.mi_style = c.style;
        button.mp_block = &m_block;
        clearScreen();
        button.draw();
        EXPECT_EQ(expected, region(piece.mi_height));
    }
    freeSkin(&m_skin);
}

// A horizontal bar's thumb stands at the track's start for the least value
// and next to the right arrow for the greatest.
TEST_F(WidgetTest, AHorizontalThumbFollowsTheValue)
{
    ASSERT_EQ(0, loadSkin(&m_skin, "std"));
    CScrollBar bar;
    bar.mb_horizontal = 1;
    bar.setRect(100, 300, 300, 16);
    bar.mp_block = &m_block;
    bar.mi_minimum = 0;
    bar.mi_maximum = 9;
    // unit = (300 - 34) / 10 = 26.6: a thumb 26 pixels long, 239 in at 9.
    const struct {
        int value, thumbFrom, trackAt;
    } cases[] = {{0, 116, 250}, {9, 116 + 239, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        bar.mi_value = c.value;
        clearScreen();
        bar.draw();
        const SDL_Color track = pixel(c.trackAt, 308);
        auto differs = [&](int x) {
            const SDL_Color p = pixel(x, 308);
            return p.r != track.r || p.g != track.g || p.b != track.b;
        };
        EXPECT_TRUE(differs(c.thumbFrom + 13)) << "no thumb in the middle of its place";
        EXPECT_FALSE(differs(c.value == 0 ? 340 : 130)) << "the track is not one colour";
        if (c.value == 9) {
            EXPECT_FALSE(differs(c.thumbFrom - 3)) << "the thumb reaches left of its place";
        }
    }
    freeSkin(&m_skin);
}

TEST_F(WidgetTest, FileDialogListsAFolderInNameOrder)
{
    char pattern[] = "/tmp/kestrove_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::filesystem::path folder(pattern);
    for (const char* name : {"b.htm", "a.htm", "C.htm"})
        std::ofstream(folder / name) << "x";
    std::filesystem::create_directory(folder / "pages");
    CFileDialogObject dialog;
    dialog.m_list.setStandardGeometry(100);
    std::vector<CListItem> rows;
    listFolder(folder.c_str(), "*", rows, dialog.m_list);
    ASSERT_EQ(dialog.m_list.mvp_items.size(), 4u);
    EXPECT_STREQ(dialog.m_list.mvp_items[0]->ms_text, "C.htm");
    EXPECT_STREQ(dialog.m_list.mvp_items[1]->ms_text, "a.htm");
    EXPECT_STREQ(dialog.m_list.mvp_items[2]->ms_text, "b.htm");
    EXPECT_STREQ(dialog.m_list.mvp_items[3]->ms_text, "pages");
    EXPECT_EQ(dialog.m_list.mvp_items[3]->mi_tag, 1);

    // A file row names the file; a folder row leaves the name alone.
    dialog.mb_visible = 1;
    dialog.m_nameField.setCaption("page.htm");
    dialog.handleMouse(150, 230 + 25, 1, 0);
    EXPECT_STREQ(dialog.m_nameField.ms_caption, "a.htm");
    dialog.handleMouse(150, 230 + 65, 1, 0);
    EXPECT_STREQ(dialog.m_nameField.ms_caption, "a.htm");
    EXPECT_EQ(0, dialog.m_list.m_scrollBar.mi_maximum);

    // More names than the list shows: scrolled to its end, the list's last
    // row shows the last name, and it scrolls no further.
    for (int k = 0; k < 16; ++k)
        std::ofstream(folder / ("n" + std::to_string(10 + k) + ".htm")) << "x";
    listFolder(folder.c_str(), "*", rows, dialog.m_list);
    ASSERT_EQ(20u, dialog.m_list.mvp_items.size());
    const int shown = (dialog.m_list.mi_h - 1) / 20;
    EXPECT_EQ(20 - shown, dialog.m_list.m_scrollBar.mi_maximum);
    std::filesystem::remove_all(folder);
}

TEST_F(WidgetTest, PopUpQueueShowsPostsInOrderWithTheirAnswers)
{
    CWidgetBlock panel;
    panel.mp_skin = &m_skin;
    panel.mb_isNavigationPanel = 1;
    createPopupDialog(&panel);
    postPopupMessage("First", POPUP_OK);
    postPopupMessage("Second", POPUP_YES_NO);
    postPopupMessage("Third", POPUP_YES_NO);
    struct Step {
        const char* text;
        int button;
        int answer;
    };
    const Step steps[] = {{"First", 0, 301}, {"Second", 3, 304}, {"Third", 4, 305}};
    for (const Step& step : steps) {
        showNextPopup();
        ASSERT_TRUE(popupOpen());
        EXPECT_STREQ(g_popupText, step.text);
        // Posting while one is on show changes nothing on show.
        showNextPopup();
        EXPECT_STREQ(g_popupText, step.text);
        EXPECT_EQ(g_popupButtons[step.button]->mb_visible, 1);
        g_popupButtons[step.button]->mi_state = GUI_CLICKED;
        handlePopupButtons();
        EXPECT_EQ(g_popupAnswer, step.answer);
        EXPECT_FALSE(popupOpen());
    }
    showNextPopup();
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(g_popupAnswer, 305);
    EXPECT_TRUE(g_popupMessages.empty());
    deletePopupDialog();
    EXPECT_TRUE(panel.mvp_widgets.empty());
}

TEST_F(WidgetTest, PopUpQueueIsBounded)
{
    startLogCapture();
    for (size_t i = 0; i < kPopupQueueLimit + 3; ++i)
        postPopupMessage(("Message " + std::to_string(i)).c_str(), POPUP_OK);
    stopLogCapture();
    EXPECT_EQ(g_popupMessages.size(), kPopupQueueLimit);
    EXPECT_STREQ(g_popupMessages[0].ms_text, "Message 3");
    EXPECT_TRUE(logContains("Pop-up queue full"));
}

// A full queue drops the oldest message waiting, never the one on show:
// the question on show keeps its place and its answer, and the next shown is
// the oldest message kept.
TEST_F(WidgetTest, AFullPopUpQueueKeepsTheMessageOnShow)
{
    CWidgetBlock panel;
    panel.mp_skin = &m_skin;
    panel.mb_isNavigationPanel = 1;
    createPopupDialog(&panel);
    postPopupMessage("On show", POPUP_YES_NO);
    showNextPopup();
    ASSERT_TRUE(popupOpen());
    startLogCapture();
    for (size_t i = 0; i < kPopupQueueLimit + 1; ++i)
        postPopupMessage(("Waiting " + std::to_string(i)).c_str(), POPUP_OK);
    stopLogCapture();
    ASSERT_EQ(g_popupMessages.size(), kPopupQueueLimit);
    EXPECT_STREQ(g_popupMessages[0].ms_text, "On show");
    EXPECT_STREQ(g_popupMessages[1].ms_text, "Waiting 2");
    EXPECT_EQ(g_popupIndex, 0);
    EXPECT_STREQ(g_popupText, "On show");

    g_popupButtons[3]->mi_state = GUI_CLICKED;
    handlePopupButtons();
    EXPECT_EQ(g_popupAnswer, POPUP_ANSWER_YES);
    ASSERT_EQ(g_popupMessages.size(), kPopupQueueLimit - 1);
    EXPECT_STREQ(g_popupMessages[0].ms_text, "Waiting 2");
    showNextPopup();
    EXPECT_STREQ(g_popupText, "Waiting 2");
    dismissPopup();
    g_popupMessages.clear();
    g_popupAnswer = 0;
    deletePopupDialog();
}

ExpandedTag expandTag(const std::string& word)
{
    if (word == "<p12>")
        return {"Ferris", 1, 12};
    return {"plain", -1, -1};
}

int g_clickedType = 0;
int g_clickedValue = 0;
void linkClicked(int type, int value)
{
    g_clickedType = type;
    g_clickedValue = value;
}

TEST_F(WidgetTest, HotLinkedTextLaysOutItsPiecesAndReportsTheLinkUnderTheMouse)
{
    CHotLinkedTextRectangle text;
    text.setRect(100, 100, 600, 200);
    text.mf_expandTag = expandTag;
    text.mf_onLinkClick = linkClicked;
    text.layoutTextLines("Signed <p12> today|Next <x>");
    ASSERT_EQ(text.mv_pieces.size(), 5u);
    EXPECT_EQ(text.mv_pieces[0].ms_word, "Signed");
    EXPECT_EQ(text.mv_pieces[0].mi_x, 100);
    EXPECT_EQ(text.mv_pieces[1].ms_word, "Ferris");
    EXPECT_EQ(text.mv_pieces[1].mi_x, 100 + text.mv_pieces[0].mi_w + 4);
    EXPECT_EQ(text.mv_pieces[1].mi_link, 0);
    EXPECT_EQ(text.mv_pieces[2].ms_word, "today");
    // After the bar: the next line, 4 pixels in.
    EXPECT_EQ(text.mv_pieces[3].mi_x, 104);
    EXPECT_GT(text.mv_pieces[3].mi_y, 100);
    // A tag without a link shows as plain text; the last letter is kept.
    EXPECT_EQ(text.mv_pieces[4].ms_word, "plain");
    EXPECT_EQ(text.mv_pieces[4].mi_link, -1);
    ASSERT_EQ(text.mv_links.size(), 1u);
    EXPECT_EQ(text.mv_links[0].mi_piece, 1);

    const CTextPiece& link = text.mv_pieces[1];
    m_block.add(&text);
    tick(link.mi_x + 2, link.mi_y + 2, 0);
    EXPECT_EQ(text.mv_links[0].mi_hover, 2);
    tick(link.mi_x + 2, link.mi_y + 2, 1);
    EXPECT_EQ(g_clickedType, 1);
    EXPECT_EQ(g_clickedValue, 12);
    EXPECT_EQ(m_window->mb_clickTaken, 1);
    tick(0, 0, 0);
    EXPECT_EQ(text.mv_links[0].mi_hover, 0);

    text.layoutTextLines("");
    EXPECT_TRUE(text.mv_pieces.empty());
    text.layoutTextLines("last word");
    ASSERT_EQ(text.mv_pieces.size(), 2u);
    EXPECT_EQ(text.mv_pieces[1].ms_word, "word");
}

TEST_F(WidgetTest, BlockWithoutASkinDrawsNothingAndTipsStayOnScreen)
{
    CWidgetBlock bare;
    CHighlightedSpot spot;
    spot.setRect(0, 0, 100, 100);
    spot.mi_state = GUI_HOVER;
    bare.add(&spot);
    bare.draw();
    EXPECT_EQ(litPixels(0, 0, 200, 200), 0);

    CButton right;
    right.setRect(1000, 300, 20, 20);
    right.setHint("A long hint near the edge");
    right.drawToolTip();
    EXPECT_EQ(litPixels(1017, 280, 1024, 330), 0);
    EXPECT_GT(litPixels(900, 280, 1017, 330), 0);
    EXPECT_EQ(litPixels(1000, 300, 1017, 320), 0) << "the tip covers its widget";
}

// A hovered button's tip stands clear of the button, above it, or below it
// where the screen leaves no room above.
TEST_F(WidgetTest, ATipLeavesItsButtonUncovered)
{
    struct Case {
        int x, y, w, h;
    };
    for (const Case& c : {Case{888, 731, 127, 27}, Case{1, 90, 146, 34}, Case{400, 5, 120, 30}}) {
        clearScreen();
        CButton button;
        button.setRect(c.x, c.y, c.w, c.h);
        button.setHint("Allow time to pass");
        button.drawToolTip();
        EXPECT_EQ(0, litPixels(c.x, c.y, c.x + c.w, c.y + c.h)) << c.x << "," << c.y;
        EXPECT_GT(litPixels(0, 0, 1024, 768), 100) << c.x << "," << c.y;
    }
}

TEST(ScreenObjects, ResetEmptiesEveryBlockAndDrawList)
{
    CButton button;
    g_titleWidgets.add(&button);
    g_titleDrawList.addText(0, 0, 1, 2, 1, "x");
    CSkinSet skin;
    CWidgetBlock panel;
    g_titleWidgets.mp_skin = &skin;
    g_titleWidgets.mp_navigationPanel = &panel;
    resetScreenObjects();
    EXPECT_TRUE(g_titleWidgets.mvp_widgets.empty());
    EXPECT_EQ(nullptr, g_titleWidgets.mp_skin);
    EXPECT_EQ(nullptr, g_titleWidgets.mp_navigationPanel);
    EXPECT_TRUE(g_titleDrawList.texts().empty());
    EXPECT_STREQ(g_titleWidgets.ms_fileName, "temp.txt");
}

// Every screen's block, those kept between visits too, lets go of the
// application that registered it: a later test's mouse must not walk into a
// navigation panel that went with the application before.
TEST(ScreenObjects, ResetUnlinksEveryScreensBlock)
{
    const std::vector<std::pair<const char*, CWidgetBlock*>> blocks = {
        {"title", &g_titleWidgets},           {"news", &g_newsWidgets},
        {"today's fixtures", &g_todaysFixturesWidgets}, {"today's scoreboard", &g_todaysScoreboardWidgets},
        {"auto sim", &g_autoSimWidgets},      {"coach", &g_coachWidgets},
        {"job market", &g_jobMarketWidgets},  {"competition", &g_competitionWidgets},
        {"records", &g_recordsWidgets},       {"rankings", &g_rankingsWidgets},
        {"club", &g_teamScreenWidgets},       {"new game", &g_newGameWidgets},
        {"exit", &g_exitWidgets},             {"search", &g_searchBlock},
        {"scorecard", &g_scorecardWidgets},   {"custom game", &g_customGameWidgets},
        {"custom league", &g_customLeagueWidgets}, {"match", &g_matchWidgets},
        {"pre-match", &preMatchWidgets},      {"profile", &g_profileBlock},
        {"country", &g_countryWidgets},       {"series", &g_seriesWidgets},
        {"itinerary", &g_itineraryWidgets},
    };
    CSkinSet skin;
    CWidgetBlock panel;
    std::vector<std::pair<CSkinSet*, CWidgetBlock*>> before;
    for (const auto& [name, block] : blocks) {
        before.emplace_back(block->mp_skin, block->mp_navigationPanel);
        block->mp_skin = &skin;
        block->mp_navigationPanel = &panel;
    }
    resetScreenObjects();
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(nullptr, blocks[i].second->mp_skin) << blocks[i].first;
        EXPECT_EQ(nullptr, blocks[i].second->mp_navigationPanel) << blocks[i].first;
        blocks[i].second->mp_skin = before[i].first;
        blocks[i].second->mp_navigationPanel = before[i].second;
    }
}

}

namespace {

// The rightmost column of a picture that is not its colour key; -1 when the
// picture holds none.
int rightmostInk(SDL_Surface* s)
{
    const bool keyed = (s->flags & SDL_SRCCOLORKEY) != 0;
    int right = -1;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
            Uint32 v = 0;
            std::memcpy(&v, p, s->format->BytesPerPixel);
            if (!keyed || v != s->format->colorkey)
                right = std::max(right, x);
        }
    SDL_UnlockSurface(s);
    return right;
}

// The leftmost inked column of a text rendered in a font; -1 when none.
int leftmostInk(TTF_Font* font, const char* text)
{
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderText_Solid(font, text, white);
    if (s == nullptr)
        return -1;
    int left = -1;
    SDL_LockSurface(s);
    for (int x = 0; x < s->w && left < 0; ++x)
        for (int y = 0; y < s->h; ++y)
            if (static_cast<const Uint8*>(s->pixels)[y * s->pitch + x] != 0) {
                left = x;
                break;
            }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return left;
}

}  // namespace

// The side bar's captions start clear of the round icons (the standard
// skin's pictures, drawn at the button's left edge), measured in our font
// for the bar's fixed captions and for any name's first capital; and no
// nearer place would do. The fixed captions still end inside the button.
TEST_F(WidgetTest, SideBarCaptionsStandClearOfTheirIcons)
{
    ASSERT_EQ(0, loadSkin(&m_skin, "std"));
    int iconRight = -1;
    for (SkinImage icon : {kSkinNewsNormal, kSkinNewsOver, kSkinTeamNormal, kSkinTeamOver, kSkinSaveNormal,
                           kSkinSaveOver, kSkinOptionsNormal, kSkinOptionsOver, kSkinSearchNormal, kSkinSearchOver,
                           kSkinWorldNormal, kSkinWorldOver, kSkinCompsNormal, kSkinCompsOver}) {
        ASSERT_FALSE(m_skin.image(icon).empty()) << icon;
        iconRight = std::max(iconRight, rightmostInk(m_skin.image(icon).mp_surface));
    }
    ASSERT_GT(iconRight, 0);
    ASSERT_NE(nullptr, g_font12);
    std::vector<std::string> captions = {"News", "Squad", "Domestic", "International", "Search", "Options",
                                         "Save & Exit", "Jobs", "All Time Records", "World Rankings"};
    for (char c = 'A'; c <= 'Z'; ++c)
        captions.push_back(std::string(1, c) + "a");
    int nearest = 1 << 20;
    for (const std::string& caption : captions) {
        const int ink = leftmostInk(g_font12, caption.c_str());
        ASSERT_GE(ink, 0) << caption;
        EXPECT_GT(kSideBarCaptionX + ink, iconRight) << "\"" << caption << "\" starts on its icon";
        nearest = std::min(nearest, kSideBarCaptionX + ink);
        int w = 0, h = 0;
        ASSERT_EQ(0, TTF_SizeText(g_font12, caption.c_str(), &w, &h));
        if (caption.size() > 2) {
            EXPECT_LE(kSideBarCaptionX + w, 146) << "\"" << caption << "\" leaves its button";
        }
    }
    EXPECT_EQ(iconRight + 1, nearest) << "the captions could stand nearer their icons";
    freeSkin(&m_skin);
}

// A block asks for a repaint only when one of its widgets changed since the
// last look, and each change is taken once.
TEST_F(WidgetTest, ABlockRepaintsOnlyForAChangedWidget)
{
    CButton first;
    CButton second;
    first.setRect(10, 10, 80, 20);
    second.setRect(10, 40, 80, 20);
    CWidgetBlock block;
    block.add(&first);
    block.add(&second);
    block.takeDirty();
    block.mb_redraw = 0;
    block.takeDirty();
    EXPECT_EQ(block.mb_redraw, 0) << "nothing changed";
    second.mb_dirty = 1;
    block.takeDirty();
    EXPECT_EQ(block.mb_redraw, 1) << "the second widget changed";
    block.mb_redraw = 0;
    block.takeDirty();
    EXPECT_EQ(block.mb_redraw, 0) << "the change was taken";
}

namespace {

// The screen's pixel value at x, y, to compare with a colour code's.
uint32_t screenValue(const CWindow* window, int x, int y)
{
    const SDL_Surface* s = window->mp_screen;
    return static_cast<const Uint16*>(s->pixels)[y * s->pitch / 2 + x];
}

// The screen's pixels in a rectangle, to compare two drawings.
std::vector<uint16_t> screenPixels(const CWindow* window, int x1, int y1, int x2, int y2)
{
    std::vector<uint16_t> out;
    const SDL_Surface* s = window->mp_screen;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x)
            out.push_back(static_cast<const Uint16*>(s->pixels)[y * s->pitch / 2 + x]);
    return out;
}

} // namespace

// An open list that scrolls: an arrow row is shaded while the mouse is on it
// or holds it, the rows are striped and the chosen row stands out.
TEST_F(WidgetTest, AScrollingDropDownShadesItsArrowRowsAndStripesItsRows)
{
    CDropDownListBox list;
    list.setRect(100, 100, 200, 25);
    list.mp_block = &m_block;
    for (int i = 0; i < 40; ++i)
        list.addItem(("Item " + std::to_string(i)).c_str(), i + 10);
    list.selectById(12);
    list.open();
    ASSERT_EQ(1, list.mb_scrolling);
    ASSERT_EQ(0, list.mi_firstShown);
    ASSERT_GT(list.mi_rowsShown, 4);
    const int up = list.mi_y + list.mi_closedHeight;
    const int firstRow = up + 20;
    const int down = firstRow + 20 * list.mi_rowsShown;
    clearScreen();
    list.draw();
    for (int index = 0; index < 4; ++index) {
        const int code = index == 2 ? 16 : (index % 2 ? 25 : 26);
        const int y = firstRow + 20 * index;
        EXPECT_EQ(mapColour(code), screenValue(m_window, list.mi_x + 2, y + 10)) << index;
        EXPECT_EQ(mapColour(code), screenValue(m_window, list.mi_x + list.mi_w - 3, y + 19)) << index;
        EXPECT_TRUE(isBlack(list.mi_x + list.mi_w - 2, y + 10)) << index;
    }
    // The up arrow in white (lighter than its grey row) at the middle.
    int whites = 0;
    for (int y = up; y < up + 20; ++y)
        for (int x = list.mi_x; x < list.mi_x + list.mi_w; ++x)
            if (pixel(x, y).r > 215 && pixel(x, y).g > 215) {
                ++whites;
                EXPECT_LE(std::abs(x - (list.mi_x + list.mi_w / 2)), 8) << x;
            }
    EXPECT_GT(whites, 0);
    // Modes 1 and 2 hover or hold the up arrow, 3 and 4 the down arrow.
    for (int mode = 0; mode <= 4; ++mode) {
        SCOPED_TRACE(mode);
        list.mi_arrowMode = mode;
        clearScreen();
        list.draw();
        EXPECT_EQ(mode == 1 || mode == 2, screenValue(m_window, list.mi_x + 5, up + 10) != mapColour(6));
        EXPECT_EQ(mode == 3 || mode == 4, screenValue(m_window, list.mi_x + 5, down + 10) != mapColour(9));
    }
    list.close();
}

// A scrolling menu's down arrow stands inside its own row, below the last
// row shown.
TEST_F(WidgetTest, AScrollingMenuDrawsItsDownArrowInsideItsRow)
{
    CMenu menu;
    for (int i = 0; i < 40; ++i)
        menu.addItem(("Row " + std::to_string(i)).c_str(), i + 1);
    menu.open(300, 100);
    ASSERT_EQ(1, menu.mb_scrolling);
    const int down = menu.mi_y + 20 + 20 * menu.mi_rowsShown;
    clearScreen();
    menu.draw();
    // The arrow's yellow, blended into the blue row.
    auto yellowish = [this](int x, int y) {
        const SDL_Color c = pixel(x, y);
        return c.r > 100 && c.g > 100 && c.b < 100;
    };
    int first = -1;
    int last = -1;
    for (int y = down - 20; y < down + 20; ++y)
        for (int x = menu.mi_x + menu.mi_w / 2 - 10; x < menu.mi_x + menu.mi_w / 2 + 10; ++x)
            if (yellowish(x, y)) {
                first = first < 0 ? y : first;
                last = y;
            }
    ASSERT_GE(first, 0);
    EXPECT_GE(first, down + 5);
    EXPECT_LT(last, down + 20);
    menu.close();
}

// The tip: a black frame one pixel wide round a dark blue box.
TEST_F(WidgetTest, ATipIsADarkBoxInABlackFrame)
{
    CButton button;
    button.setRect(400, 300, 120, 30);
    button.setHint("Allow time to pass");
    clearScreen(200, 200, 200);
    button.drawToolTip();
    const int left = 400 - 11;
    const int top = 300 - 23;
    const int right = left + button.mi_hintWidth + 12;   // one past the frame
    const uint32_t grey = screenValue(m_window, 10, 10);
    EXPECT_EQ(grey, screenValue(m_window, left - 1, top + 10));
    EXPECT_EQ(grey, screenValue(m_window, left + 5, top - 1));
    EXPECT_EQ(grey, screenValue(m_window, right, top + 10));
    EXPECT_EQ(grey, screenValue(m_window, left + 5, top + 22));
    for (const auto& [x, y] : {std::pair{left, top + 10}, std::pair{left + 3, top}, std::pair{right - 1, top + 10},
                               std::pair{left + 3, top + 21}})
        EXPECT_TRUE(isBlack(x, y)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{left + 1, top + 1}, std::pair{right - 2, top + 20}, std::pair{left + 1, top + 20},
                               std::pair{right - 2, top + 1}})
        EXPECT_EQ(mapColour(16), screenValue(m_window, x, y)) << x << "," << y;
}

// A horizontal bar's track between its arrows: grey when the bar is off,
// blue when it is on.
TEST_F(WidgetTest, AHorizontalTrackShowsWhetherTheBarIsOn)
{
    CScrollBar bar;
    bar.mb_horizontal = 1;
    bar.setRect(100, 300, 300, 16);
    bar.mp_block = &m_block;
    bar.mi_minimum = 0;
    bar.mi_maximum = 9;
    bar.mi_value = 9;
    for (int disabled : {1, 0}) {
        SCOPED_TRACE(disabled);
        bar.mb_disabled = static_cast<uint8_t>(disabled);
        clearScreen();
        bar.draw();
        const uint32_t track = mapColour(disabled ? 9 : 3);
        EXPECT_EQ(track, screenValue(m_window, 116, 300));
        EXPECT_EQ(track, screenValue(m_window, 116, 315));
        EXPECT_EQ(track, screenValue(m_window, 200, 308));
        EXPECT_EQ(track, screenValue(m_window, 383, 308));
        EXPECT_TRUE(isBlack(115, 308));
        EXPECT_TRUE(isBlack(384, 308));
        EXPECT_TRUE(isBlack(116, 316));
    }
}

// A list box: a red box with a grey inside, one 20-pixel row of text per
// item from the first row shown while a whole row still fits above the
// bottom edge, each in its item's colour, and the selected row on a dark blue
// bar from 3 pixels in to 10 short of the right edge.
TEST_F(WidgetTest, AListBoxDrawsItsFrameItsRowsAndItsSelection)
{
    CListBox list;
    list.setRect(100, 100, 250, 140);
    list.m_scrollBar.mb_visible = 0;
    std::vector<CListItem> rows(10);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].setText(("Row number " + std::to_string(i)).c_str());
        list.mvp_items.push_back(&rows[i]);
    }
    rows[3].mi_textColour = 7;   // yellow
    list.mi_firstRow = 1;
    list.mi_selected = 2;
    clearScreen();
    list.draw();
    const uint32_t red = mapColour(14);
    const uint32_t grey = mapColour(9);
    const uint32_t blue = mapColour(16);
    for (const auto& [x, y] : {std::pair{100, 100}, std::pair{349, 100}, std::pair{100, 239}, std::pair{349, 239},
                               std::pair{220, 100}, std::pair{220, 239}, std::pair{100, 170}, std::pair{349, 170}})
        EXPECT_EQ(red, screenValue(m_window, x, y)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{350, 100}, std::pair{100, 240}, std::pair{99, 100}, std::pair{100, 99}})
        EXPECT_TRUE(isBlack(x, y)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{101, 101}, std::pair{348, 238}, std::pair{101, 238}, std::pair{348, 101}})
        EXPECT_EQ(grey, screenValue(m_window, x, y)) << x << "," << y;
    // The selected item (2) is the second row shown: y 125 to 143.
    for (const auto& [x, y] : {std::pair{103, 125}, std::pair{339, 125}, std::pair{103, 143}, std::pair{339, 143}})
        EXPECT_EQ(blue, screenValue(m_window, x, y)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{102, 125}, std::pair{340, 125}, std::pair{103, 124}, std::pair{103, 144},
                               std::pair{339, 144}, std::pair{340, 143}})
        EXPECT_EQ(grey, screenValue(m_window, x, y)) << x << "," << y;
    // Text in rows 0 to 5 only: a seventh row would reach the bottom edge.
    auto inked = [&](int row) {
        int n = 0;
        for (int y = 105 + 20 * row; y < std::min(105 + 20 * row + 16, 239); ++y)
            for (int x = 105; x < 330; ++x) {
                const uint32_t v = screenValue(m_window, x, y);
                n += v != grey && v != blue ? 1 : 0;
            }
        return n;
    };
    for (int row = 0; row < 6; ++row)
        EXPECT_GT(inked(row), 20) << row;
    EXPECT_EQ(0, inked(6));
    // The yellow item's row (the third shown) and no other.
    auto yellow = [&](int row) {
        int n = 0;
        for (int y = 105 + 20 * row; y < 105 + 20 * row + 16; ++y)
            for (int x = 105; x < 330; ++x) {
                const SDL_Color c = pixel(x, y);
                n += c.r > 200 && c.g > 200 && c.b < 60 ? 1 : 0;
            }
        return n;
    };
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(row == 2, yellow(row) > 0) << row;
    // The text starts 5 pixels in.
    int leftmost = 1024;
    for (int y = 105; y < 120; ++y)
        for (int x = 101; x < 200; ++x)
            if (screenValue(m_window, x, y) != grey) {
                leftmost = std::min(leftmost, x);
                break;
            }
    EXPECT_GE(leftmost, 105);
    EXPECT_LE(leftmost, 108);
    // The whole box matches one drawn by hand: each row's text wrapped from
    // 5 pixels in and 5 below the row's top to the box's right edge.
    const std::vector<uint16_t> drawn = screenPixels(m_window, 80, 80, 380, 260);
    clearScreen();
    fillRect(100, 100, 350, 240, 14);
    fillRect(101, 101, 349, 239, 9);
    fillRect(103, 125, 340, 144, 16);
    for (int i = 0; i < 6; ++i)
        drawWrappedText(m_window, 105, 105 + 20 * i, 349, 1, rows[static_cast<size_t>(1 + i)].mi_textColour, g_font12,
                        "%s", rows[static_cast<size_t>(1 + i)].ms_text);
    EXPECT_TRUE(drawn == screenPixels(m_window, 80, 80, 380, 260));
}

// A press selects the row under it, counted from the first row shown, in
// the list's width less the 30 pixels of its bar; past the last row it
// selects the last; outside, nothing changes.
TEST_F(WidgetTest, AListBoxPressSelectsTheRowUnderIt)
{
    CListBox list;
    list.setStandardGeometry(100);   // at (100, 230), 250 x 300
    list.mp_block = &m_block;
    std::vector<CListItem> rows(30);
    for (CListItem& row : rows)
        list.mvp_items.push_back(&row);
    list.m_scrollBar.setMaximum(16);
    struct Case {
        int first, rx, ry, selected;
    };
    const Case cases[] = {
        {0, 0, 0, 0},     {0, 219, 19, 0},  {0, 5, 20, 1},    {0, 5, 299, 14},  {3, 5, 0, 3},
        {3, 5, 59, 5},    {16, 5, 299, 29}, {0, 220, 40, 7},  {0, -1, 40, 7},   {0, 5, -1, 7},
        {0, 5, 300, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << c.first << " at " << c.rx << "," << c.ry);
        list.m_scrollBar.mi_value = c.first;
        list.mi_selected = 7;
        list.handleMouse(100 + c.rx, 230 + c.ry, 1, 0);
        EXPECT_EQ(c.first, list.mi_firstRow);
        EXPECT_EQ(c.selected, list.mi_selected);
        list.handleMouse(100 + c.rx, 230 + c.ry, 0, 0);
    }
    // Past the end of a short list: its last row.
    list.mvp_items.resize(4);
    list.m_scrollBar.mi_value = 0;
    list.handleMouse(150, 230 + 100, 1, 0);
    EXPECT_EQ(3, list.mi_selected);
    list.handleMouse(150, 230 + 100, 0, 0);
    // A disabled list takes nothing.
    list.mb_disabled = 1;
    list.handleMouse(150, 230, 1, 0);
    EXPECT_EQ(3, list.mi_selected);
    EXPECT_NE(GUI_CLICKED, list.mi_state);
}

// A vertical bar's track between its arrow places, blue when on and grey
// when off; a bar larger than the screen in any direction draws nothing.
TEST_F(WidgetTest, AVerticalTrackAndBarsTooLargeToDraw)
{
    CScrollBar bar;
    bar.mb_horizontal = 0;
    bar.setRect(300, 100, 17, 200);
    bar.mp_block = &m_block;
    for (int disabled : {0, 1}) {
        SCOPED_TRACE(disabled);
        bar.mb_disabled = static_cast<uint8_t>(disabled);
        clearScreen();
        bar.draw();
        const uint32_t track = mapColour(disabled ? 9 : 3);
        for (const auto& [x, y] : {std::pair{300, 116}, std::pair{316, 116}, std::pair{300, 283}, std::pair{316, 283}})
            EXPECT_EQ(track, screenValue(m_window, x, y)) << x << "," << y;
        for (const auto& [x, y] : {std::pair{300, 115}, std::pair{300, 284}, std::pair{317, 200}, std::pair{299, 200}})
            EXPECT_TRUE(isBlack(x, y)) << x << "," << y;
    }
    bar.mb_disabled = 0;
    struct Case {
        int horizontal, x, y, w, h;
        bool drawn;
    };
    const Case cases[] = {
        {1, 0, 300, 1024, 16, true},  {1, 0, 300, 1025, 16, false}, {0, 500, 0, 17, 768, true},
        {0, 500, 0, 17, 769, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        bar.mb_horizontal = static_cast<uint8_t>(c.horizontal);
        bar.setRect(c.x, c.y, c.w, c.h);
        clearScreen();
        bar.draw();
        EXPECT_EQ(c.drawn, litPixels(0, 0, 1024, 768) > 0);
    }
}

// Where a drop-down's open list ends: below the box, row by row, unless it
// would pass the list's own limit or y 735; then it scrolls, with the rows
// that fit between its two arrow rows.
TEST_F(WidgetTest, ADropDownOpensWholeOrScrollsByItsLimit)
{
    struct Case {
        int y, dropLimit, rows;
        bool scrolling;
        int shown;
    };
    const Case cases[] = {
        {100, 755, 10, false, 10}, {110, 755, 30, false, 30}, {111, 755, 30, true, 27},
        {100, 200, 8, false, 8},   {100, 200, 9, true, 6},    {700, 755, 2, true, 0},
        {600, 125, 5, false, 5},   {600, 124, 5, true, 2},    {110, 755, 31, true, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << ", limit " << c.dropLimit << ", " << c.rows << " rows");
        CDropDownListBox list;
        list.setRect(100, c.y, 200, 25);
        list.mi_dropLimit = c.dropLimit;
        for (int i = 0; i < c.rows; ++i)
            list.addItem(("Item " + std::to_string(i)).c_str(), i + 1);
        list.mi_selected = 1;
        list.open();
        EXPECT_EQ(DROPDOWN_OPEN, list.mi_mode);
        EXPECT_EQ(1, list.mi_savedSelection);
        EXPECT_EQ(c.scrolling, list.mb_scrolling == 1);
        EXPECT_EQ(c.shown, list.mi_rowsShown);
        EXPECT_EQ(25 + 20 * c.rows, list.mi_h);
        EXPECT_EQ(0, list.mi_firstShown);
        EXPECT_EQ(1, list.mb_modal);
        EXPECT_EQ(100 + 100, list.mi_captionX);
        EXPECT_EQ(c.y + list.mi_h / 2 - 8, list.mi_captionY);
        list.close();
        EXPECT_EQ(DROPDOWN_CLOSED, list.mi_mode);
        EXPECT_EQ(25, list.mi_h);
        EXPECT_EQ(100 + 100, list.mi_captionX);
        EXPECT_EQ(c.y + 25 / 2 - 8, list.mi_captionY);
        EXPECT_EQ(0, list.mb_modal);
        EXPECT_STREQ("Item 1", list.ms_caption);
    }
}

// A menu opened at y shows every row when they end above y 736; else it is
// 735 - y high and shows (695 - y) / 20 rows between arrow rows. Closed, it
// goes back to where it was opened, hidden and 2 pixels high.
TEST_F(WidgetTest, AMenuOpensWholeOrScrollsAboveY736)
{
    struct Case {
        int y, rows;
        bool scrolling;
        int height, shown;
    };
    const Case cases[] = {
        {535, 10, false, 200, 10}, {536, 10, true, 199, 7}, {100, 30, false, 600, 30}, {135, 30, false, 600, 30},
        {136, 30, true, 599, 27},  {700, 3, true, 35, 0},   {720, 3, true, 15, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << ", " << c.rows << " rows");
        CMenu menu;
        for (int i = 0; i < c.rows; ++i)
            menu.addItem(("Row " + std::to_string(i)).c_str(), i + 1);
        menu.open(250, c.y);
        EXPECT_EQ(MENU_OPEN, menu.mi_mode);
        EXPECT_EQ(1, menu.mb_visible);
        EXPECT_EQ(1, menu.mb_modal);
        EXPECT_EQ(-1, menu.mi_highlighted);
        EXPECT_EQ(250, menu.mi_x);
        EXPECT_EQ(c.y, menu.mi_y);
        EXPECT_EQ(c.scrolling, menu.mb_scrolling == 1);
        EXPECT_EQ(c.height, menu.mi_h);
        EXPECT_EQ(c.shown, menu.mi_rowsShown);
        menu.mi_x = 400;
        menu.mi_y = 50;
        menu.close();
        EXPECT_EQ(MENU_CLOSED, menu.mi_mode);
        EXPECT_EQ(250, menu.mi_x);
        EXPECT_EQ(c.y, menu.mi_y);
        EXPECT_EQ(2, menu.mi_h);
        EXPECT_EQ(250 + 100, menu.mi_captionX);
        EXPECT_EQ(c.y - 7, menu.mi_captionY);
        EXPECT_EQ(0, menu.mb_visible);
        EXPECT_EQ(0, menu.mb_modal);
    }
}

// A menu's rows: a heading on dark blue, a sub-heading on blue, other rows
// on their own colour, a separator as a 2-pixel gap; a row that leads to a
// further menu shows ">>>" near its right end, yellow, or grey when greyed.
TEST_F(WidgetTest, AMenuDrawsEachKindOfRow)
{
    CMenu menu;
    menu.addItem("Heading", ITEM_HEADER);
    menu.addItem("Sub-heading", ITEM_SUBHEADER);
    menu.addItem("Plain", 5);
    menu.addItem("", ITEM_SEPARATOR);
    menu.addItem("Red row", 6);
    menu.mv_items.back().mi_rowColour = 14;
    menu.addItem("More", -5);
    menu.addItem("Greyed more", -6);
    menu.mv_items.back().mb_greyed = 1;
    menu.open(300, 100);
    ASSERT_EQ(0, menu.mb_scrolling);
    clearScreen();
    menu.draw();
    // Row tops: 100, 120, 140, then the gap, 162, 182, 202.
    struct Row {
        int top, colour;
        bool arrows;
    };
    const Row rows[] = {{100, 16, false}, {120, 15, false}, {140, 25, false},
                        {162, 14, false}, {182, 25, true},  {202, 25, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.top);
        for (const auto& [x, y] : {std::pair{300, row.top}, std::pair{499, row.top}, std::pair{300, row.top + 19},
                                   std::pair{499, row.top + 19}})
            EXPECT_EQ(mapColour(row.colour), screenValue(m_window, x, y)) << x << "," << y;
        int marked = 0;
        for (int y = row.top + 2; y < row.top + 18; ++y)
            for (int x = 470; x < 500; ++x)
                marked += screenValue(m_window, x, y) != mapColour(row.colour) ? 1 : 0;
        EXPECT_EQ(row.arrows, marked > 0);
    }
    EXPECT_TRUE(isBlack(350, 160));
    EXPECT_TRUE(isBlack(350, 161));
    EXPECT_TRUE(isBlack(350, 222));
    // The greyed row's arrows are not the yellow of the other's.
    auto yellow = [&](int top) {
        int n = 0;
        for (int y = top + 2; y < top + 18; ++y)
            for (int x = 470; x < 500; ++x) {
                const SDL_Color c = pixel(x, y);
                n += c.r > 200 && c.g > 200 && c.b < 60 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(yellow(182), 0);
    EXPECT_EQ(0, yellow(202));
    // Text starts 3 pixels in.
    int leftmost = 1024;
    for (int y = 142; y < 158; ++y)
        for (int x = 300; x < 400; ++x)
            if (screenValue(m_window, x, y) != mapColour(25)) {
                leftmost = std::min(leftmost, x);
                break;
            }
    EXPECT_GE(leftmost, 303);
    EXPECT_LE(leftmost, 306);
    menu.close();
}

// The row under the mouse: a translucent highlight across the whole row and
// yellow text; a greyed row is never highlighted and its text is grey.
TEST_F(WidgetTest, AMenuHighlightsTheRowUnderTheMouseAndGreysItsGreyedRows)
{
    CMenu menu;
    menu.addItem("Plain row", 5);
    menu.addItem("Hovered row", 6);
    menu.addItem("Greyed row", 7);
    menu.mv_items.back().mb_greyed = 1;
    menu.open(300, 100);
    menu.handleMouse(350, 130, 0, 0);
    ASSERT_EQ(1, menu.mi_highlighted);
    EXPECT_EQ(MENU_ROW_HOVER, menu.mi_state);
    clearScreen();
    menu.draw();
    const uint32_t plain = mapColour(25);
    auto count = [&](int top, auto test) {
        int n = 0;
        for (int y = top; y < top + 20; ++y)
            for (int x = 300; x < 500; ++x)
                n += test(pixel(x, y), screenValue(m_window, x, y)) ? 1 : 0;
        return n;
    };
    auto yellow = [](SDL_Color c, uint32_t) { return c.r > 200 && c.g > 200 && c.b < 60; };
    auto white = [](SDL_Color c, uint32_t) { return c.r > 200 && c.g > 200 && c.b > 200; };
    // The highlight covers the row's corners and none of its neighbours'.
    for (const auto& [x, y] : {std::pair{300, 120}, std::pair{498, 120}, std::pair{300, 139}, std::pair{498, 139}})
        EXPECT_NE(plain, screenValue(m_window, x, y)) << x << "," << y;
    for (const auto& [x, y] : {std::pair{300, 119}, std::pair{498, 119}, std::pair{300, 140}, std::pair{498, 140}})
        EXPECT_EQ(plain, screenValue(m_window, x, y)) << x << "," << y;
    EXPECT_GT(count(120, yellow), 0);
    EXPECT_EQ(0, count(100, yellow));
    EXPECT_GT(count(100, white), 0);
    EXPECT_EQ(0, count(140, white));
    EXPECT_EQ(0, count(140, yellow));
    EXPECT_GT(count(140, [plain](SDL_Color, uint32_t v) { return v != plain; }), 0);

    // On the greyed row nothing is highlighted.
    menu.handleMouse(350, 150, 0, 0);
    EXPECT_EQ(-1, menu.mi_highlighted);
    clearScreen();
    menu.draw();
    EXPECT_EQ(plain, screenValue(m_window, 300, 120));
    EXPECT_EQ(plain, screenValue(m_window, 300, 140));
    EXPECT_GT(count(120, white), 0);
    menu.close();
}

// A vertical bar's thumb: (height - 32) / the number of values long, moved
// that far per value above the minimum, between the arrows at both ends.
TEST_F(WidgetTest, AVerticalThumbFollowsTheValueFromItsMinimum)
{
    ASSERT_EQ(0, loadSkin(&m_skin, "std"));
    CScrollBar bar;
    bar.mb_horizontal = 0;
    bar.setRect(300, 100, 17, 200);
    bar.mp_block = &m_block;
    bar.mi_minimum = 2;
    bar.mi_maximum = 11;
    // unit = (200 - 32) / 10 = 16.8: a thumb of 16 steps, 151 down at 11.
    const struct {
        int value, thumbFrom, trackAt;
    } cases[] = {{2, 116, 250}, {11, 116 + 151, 180}, {6, 116 + 67, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        bar.mi_value = c.value;
        clearScreen();
        bar.draw();
        const SDL_Color track = pixel(308, c.trackAt);
        auto differs = [&](int y) {
            const SDL_Color p = pixel(308, y);
            return p.r != track.r || p.g != track.g || p.b != track.b;
        };
        // The scroller picture (16 pixels high) is drawn every second pixel
        // of the thumb's length: 30 pixels in all.
        EXPECT_TRUE(differs(c.thumbFrom)) << "no thumb at the top of its place";
        EXPECT_TRUE(differs(c.thumbFrom + 29)) << "no thumb at the bottom of its place";
        if (c.thumbFrom - 1 > 115) {
            EXPECT_FALSE(differs(c.thumbFrom - 1)) << "the thumb reaches above its place";
        }
        if (c.thumbFrom + 30 < 284) {
            EXPECT_FALSE(differs(c.thumbFrom + 30)) << "the thumb reaches below its place";
        }
        // The arrows: at the top and at the bottom 16 pixels.
        EXPECT_TRUE(differs(100));
        EXPECT_TRUE(differs(115));
        EXPECT_TRUE(differs(284));
        EXPECT_FALSE(isBlack(308, 299));
        EXPECT_TRUE(isBlack(308, 300));
    }
    freeSkin(&m_skin);
}

// An open drop-down that fits: below the box each row is 20 pixels on a
// one-pixel black frame, striped by its index (26 even, 25 odd), the
// selected row dark blue; a separator is a 2-pixel gap. Closed, only the
// caption shows, light grey, or grey when the list is disabled.
TEST_F(WidgetTest, AnOpenDropDownStripesItsRowsAndLeavesGapsForSeparators)
{
    CDropDownListBox list;
    list.setRect(100, 100, 200, 25);
    list.addItem("Zero", 1);
    list.addItem("One", 2);
    list.addItem("", ITEM_SEPARATOR);
    list.addItem("Three", 4);
    list.selectById(2);
    const uint32_t background = [&] {
        clearScreen(200, 0, 200);
        return screenValue(m_window, 0, 0);
    }();
    list.draw();
    EXPECT_EQ(0, [&] {
        int n = 0;
        for (int y = 125; y < 200; ++y)
            for (int x = 90; x < 310; ++x)
                n += screenValue(m_window, x, y) != background ? 1 : 0;
        return n;
    }()) << "a closed list shows no rows";
    auto caption = [&] {
        std::vector<uint32_t> out;
        for (int y = 100; y < 125; ++y)
            for (int x = 100; x < 300; ++x)
                out.push_back(screenValue(m_window, x, y));
        return out;
    };
    const std::vector<uint32_t> enabled = caption();
    int leftmost = 1024;
    for (int y = 100; y < 125; ++y)
        for (int x = 100; x < 300; ++x)
            if (screenValue(m_window, x, y) != background) {
                leftmost = std::min(leftmost, x);
                break;
            }
    EXPECT_GE(leftmost, 107);
    EXPECT_LE(leftmost, 110);
    list.mb_disabled = 1;
    clearScreen(200, 0, 200);
    list.draw();
    EXPECT_NE(enabled, caption()) << "the disabled caption is drawn in the same colour";
    list.mb_disabled = 0;

    list.open();
    ASSERT_EQ(0, list.mb_scrolling);
    clearScreen(200, 0, 200);
    list.draw();
    struct Row {
        int top, colour;
    };
    for (const Row& row : {Row{125, 26}, Row{145, 16}, Row{167, 25}}) {
        SCOPED_TRACE(row.top);
        for (int y : {row.top, row.top + 19}) {
            EXPECT_EQ(background, screenValue(m_window, 100, y));
            EXPECT_TRUE(isBlack(101, y));
            EXPECT_EQ(mapColour(row.colour), screenValue(m_window, 102, y));
            EXPECT_EQ(mapColour(row.colour), screenValue(m_window, 297, y));
            EXPECT_TRUE(isBlack(298, y));
            EXPECT_EQ(background, screenValue(m_window, 299, y));
        }
    }
    for (int y : {165, 166, 187})
        EXPECT_EQ(background, screenValue(m_window, 150, y)) << y;
    list.close();
}


// Each button look in each state draws the pictures and the caption of its
// row of the look table: the button's drawing matches one made of those
// pieces by hand.
TEST_F(WidgetTest, EveryButtonLookDrawsItsPicturesAndCaptionInEachState)
{
    ASSERT_EQ(0, loadSkin(&m_skin, "std"));
    constexpr int x = 200, y = 300, w = 146, h = 34, cx = 273, cy = 305;
    enum Kind { ThreePieces, Single, SideBar };
    struct Case {
        int style, state;
        bool disabled;
        Kind kind;
        int picture;   // the left piece, or the one picture; -1 none
        TTF_Font** font;
        int align, tx, ty, colour;   // caption; colour -1: none
    };
    const int sideX = x + 39, sideY = y + h / 2 - 8;   // the side bar's caption, clear of its icon
    const Case cases[] = {
        {kButtonGeneral, GUI_NORMAL, false, ThreePieces, kSkinGeneralLeft, &g_font12, ALIGN_CENTRE, cx, cy, 2},
        {kButtonGeneral, GUI_NORMAL, true, ThreePieces, kSkinGeneralLeft, &g_font12, ALIGN_CENTRE, cx, cy, 5},
        {kButtonGeneral, GUI_HOVER, false, ThreePieces, kSkinGeneralOverLeft, &g_font12, ALIGN_CENTRE, cx, cy, 7},
        {kButtonGeneral, GUI_PRESSED, false, ThreePieces, kSkinGeneralClickedLeft, &g_font12, ALIGN_CENTRE, cx + 2,
         cy + 2, 2},
        {kButtonNavLarge, GUI_NORMAL, false, ThreePieces, kSkinNavLeft, &g_font18, ALIGN_CENTRE, cx, cy - 2, 2},
        {kButtonNavLarge, GUI_NORMAL, true, ThreePieces, kSkinNavLeft, &g_font18, ALIGN_CENTRE, cx, cy - 2, 9},
        {kButtonNavLarge, GUI_HOVER, false, ThreePieces, kSkinNavOverLeft, &g_font18, ALIGN_CENTRE, cx, cy - 2, 7},
        {kButtonNavLarge, GUI_PRESSED, false, ThreePieces, kSkinNavClickedLeft, &g_font18, ALIGN_CENTRE, cx + 2, cy,
         2},
        {kButtonNavSmall, GUI_NORMAL, false, ThreePieces, kSkinNavLeft, &g_font14, ALIGN_CENTRE, cx, cy - 2, 2},
        {kButtonNavSmall, GUI_NORMAL, true, ThreePieces, kSkinNavLeft, &g_font14, ALIGN_CENTRE, cx, cy - 2, 5},
        {kButtonNavSmall, GUI_HOVER, false, ThreePieces, kSkinNavOverLeft, &g_font14, ALIGN_CENTRE, cx, cy - 2, 7},
        {kButtonNavSmall, GUI_PRESSED, false, ThreePieces, kSkinNavClickedLeft, &g_font14, ALIGN_CENTRE, cx + 2, cy,
         7},
        {kButtonContinue, GUI_NORMAL, false, Single, kSkinContNormal, nullptr, 0, 0, 0, -1},
        {kButtonContinue, GUI_HOVER, false, Single, kSkinContOver, nullptr, 0, 0, 0, -1},
        {kButtonContinue, GUI_PRESSED, false, Single, kSkinContClicked, nullptr, 0, 0, 0, -1},
        {kButtonContinue, GUI_NORMAL, true, Single, kSkinContDisabled, nullptr, 0, 0, 0, -1},
        {kButtonContinue, GUI_HOVER, true, Single, kSkinContDisabled, nullptr, 0, 0, 0, -1},
        {kButtonBowling, GUI_NORMAL, false, Single, kSkinBowlNormal, nullptr, 0, 0, 0, -1},
        {kButtonBowling, GUI_HOVER, false, Single, kSkinBowlOver, nullptr, 0, 0, 0, -1},
        {kButtonBowling, GUI_PRESSED, false, Single, kSkinBowlDown, nullptr, 0, 0, 0, -1},
        {kButtonBowling, GUI_PRESSED, true, Single, kSkinBowlDisabled, nullptr, 0, 0, 0, -1},
        {kButtonNews, GUI_NORMAL, false, SideBar, kSkinNewsNormal, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonNews, GUI_NORMAL, true, SideBar, kSkinNewsNormal, &g_font12, ALIGN_LEFT, sideX, sideY, 9},
        {kButtonNews, GUI_HOVER, false, SideBar, kSkinNewsOver, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonNews, GUI_PRESSED, false, SideBar, kSkinNewsOver, &g_font12, ALIGN_LEFT, sideX, sideY, 7},
        {kButtonTeam, GUI_NORMAL, false, SideBar, kSkinTeamNormal, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonTeam, GUI_HOVER, false, SideBar, kSkinTeamOver, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonSave, GUI_NORMAL, false, SideBar, kSkinSaveNormal, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonSave, GUI_PRESSED, false, SideBar, kSkinSaveOver, &g_font12, ALIGN_LEFT, sideX, sideY, 7},
        {kButtonOptions, GUI_NORMAL, false, SideBar, kSkinOptionsNormal, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonOptions, GUI_HOVER, false, SideBar, kSkinOptionsOver, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonSearch, GUI_NORMAL, false, SideBar, kSkinSearchNormal, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonSearch, GUI_HOVER, false, SideBar, kSkinSearchOver, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonWorld, GUI_NORMAL, false, SideBar, kSkinWorldNormal, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonWorld, GUI_HOVER, false, SideBar, kSkinWorldOver, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonComps, GUI_NORMAL, false, SideBar, kSkinCompsNormal, &g_font12, ALIGN_LEFT, sideX, sideY, 2},
        {kButtonComps, GUI_PRESSED, false, SideBar, kSkinCompsOver, &g_font12, ALIGN_LEFT, sideX, sideY, 7},
        // A released button (state 14) draws nothing at all.
        {kButtonGeneral, GUI_CLICKED, false, Single, -1, nullptr, 0, 0, 0, -1},
        {kButtonNews, GUI_CLICKED, false, Single, -1, nullptr, 0, 0, 0, -1},
        {kButtonContinue, GUI_CLICKED, false, Single, -1, nullptr, 0, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.style << ", state " << c.state
                                        << (c.disabled ? ", disabled" : ""));
        clearScreen();
        if (c.kind == ThreePieces) {
            m_skin.mao_images[c.picture].blit(x, y);
            for (int k = 0; 5 * k < w - 20; ++k)
                m_skin.mao_images[c.picture + 1].blit(x + 10 + 5 * k, y);
            m_skin.mao_images[c.picture + 2].blit(x + w - 10, y);
        } else if (c.picture >= 0) {
            m_skin.mao_images[c.picture].blit(x, y);
        }
        if (c.colour >= 0)
            drawTextAt(*c.font, c.align, m_window, c.tx, c.ty, c.colour, "%s", "Play On");
        const std::vector<uint16_t> expected = screenPixels(m_window, 0, y - 40, 1024, y + 80);
        EXPECT_EQ(c.picture >= 0, std::count(expected.begin(), expected.end(), 0) < static_cast<long>(expected.size()))
            << "the picture is missing from the skin";
        CButton button;
        button.setRect(x, y, w, h);
        button.setCaption("Play On");
        button.mi_captionX = cx;
        button.mi_captionY = cy;
        button.mi_style = c.style;
        button.mp_block = &m_block;
        button.mb_disabled = c.disabled ? 1 : 0;
        button.mi_state = c.state;
        clearScreen();
        button.draw();
        EXPECT_TRUE(expected == screenPixels(m_window, 0, y - 40, 1024, y + 80));
    }
    freeSkin(&m_skin);
}

// A tick box's picture by its kind, its tick and its state; a header's
// pieces and caption by its style.
TEST_F(WidgetTest, TickBoxPicturesAndHeaderLooks)
{
    ASSERT_EQ(0, loadSkin(&m_skin, "std"));
    const struct {
        bool radio, checked, disabled;
        int state, picture;   // -1: nothing
    } ticks[] = {
        {false, false, false, GUI_NORMAL, kSkinTickbox},
        {false, false, false, GUI_HOVER, kSkinTickboxOver},
        {false, false, false, GUI_PRESSED, kSkinTickboxOver},
        {false, false, true, GUI_HOVER, kSkinTickboxDisabled},
        {false, true, false, GUI_NORMAL, kSkinTickboxChecked},
        {false, true, false, GUI_PRESSED, kSkinTickboxCheckedOver},
        {false, true, true, GUI_NORMAL, kSkinTickboxCheckedDisabled},
        {true, false, false, GUI_NORMAL, kSkinTickbox},
        {true, false, false, GUI_HOVER, kSkinTickboxOver},
        {true, false, true, GUI_NORMAL, kSkinTickboxDisabled},
        {true, true, false, GUI_NORMAL, kSkinRadioChecked},
        {true, true, false, GUI_HOVER, kSkinRadioCheckedOver},
        {true, true, true, GUI_PRESSED, kSkinRadioCheckedDisabled},
        {false, true, false, GUI_CLICKED, -1},
        {true, true, true, GUI_CLICKED, kSkinRadioCheckedDisabled},
    };
    for (const auto& c : ticks) {
        SCOPED_TRACE(testing::Message() << (c.radio ? "radio" : "check") << " " << c.checked << " " << c.disabled
                                        << " state " << c.state);
        clearScreen();
        if (c.picture >= 0)
            m_skin.mao_images[c.picture].blit(400, 200);
        const std::vector<uint16_t> expected = screenPixels(m_window, 350, 150, 500, 300);
        EXPECT_EQ(c.picture >= 0, std::count(expected.begin(), expected.end(), 0) < static_cast<long>(expected.size()))
            << "the picture is missing from the skin";
        CTickBox tick;
        tick.setRect(400, 200, 30, 30);
        tick.mp_block = &m_block;
        tick.mb_radio = c.radio ? 1 : 0;
        tick.mb_checked = c.checked ? 1 : 0;
        tick.mb_disabled = c.disabled ? 1 : 0;
        tick.mi_state = c.state;
        clearScreen();
        tick.draw();
        EXPECT_TRUE(expected == screenPixels(m_window, 350, 150, 500, 300));
    }
    for (int style : {0, 1, 2}) {
        SCOPED_TRACE(style);
        clearScreen();
        const int left = style == 1 ? kSkinMajorLeft : kSkinMinorLeft;
        if (style != 2) {
            m_skin.mao_images[left].blit(100, 400);
            for (int k = 0; 5 * k < 300 - 10; ++k)
                m_skin.mao_images[left + 1].blit(100 + 5 + 5 * k, 400);
            m_skin.mao_images[left + 2].blit(100 + 300 - 5, 400);
            if (style == 1)
                drawTextAt(g_font18, ALIGN_CENTRE, m_window, 250, 400, 7, "%s", "Averages");
            else
                drawTextAt(g_font18, ALIGN_LEFT, m_window, 113, 403, 2, "%s", "Averages");
        }
        const std::vector<uint16_t> expected = screenPixels(m_window, 50, 370, 450, 460);
        CHeader header;
        header.setRect(100, 400, 300, 30);
        header.setCaption("Averages");
        header.mi_style = style;
        header.mp_block = &m_block;
        clearScreen();
        header.draw();
        EXPECT_TRUE(expected == screenPixels(m_window, 50, 370, 450, 460));
    }
    freeSkin(&m_skin);
}

// An edit text: a white box on a grey inside, with a 2-pixel red frame while
// the mouse is over it and it is not being edited; while edited, a red caret
// 2 pixels wide right of the text before it. The text is black, red while
// hovered, left-aligned 5 pixels in or centred 8 pixels left of the middle.
TEST_F(WidgetTest, AnEditTextDrawsItsBoxCaretAndTextInEachState)
{
    CEditText field;
    field.setRect(100, 100, 200, 20);
    field.setCaption("Ada");
    field.mp_block = &m_block;
    m_block.add(&field);
    struct Case {
        const char* what;
        bool hovered, editing;
        int caret, align;
    };
    const Case cases[] = {
        {"idle", false, false, 0, 1},      {"hovered", true, false, 0, 1}, {"edited, caret at the end", true, true, 3, 1},
        {"edited, caret at 1", false, true, 1, 1}, {"centred", false, false, 0, 3}, {"centred and hovered", true, false, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field.mi_align = c.align;
        field.mb_editing = 0;
        field.mi_state = GUI_NORMAL;
        if (c.editing) {
            tick(150, 110, 1);   // a press inside starts the editing, caret at the end
            tick(150, 110, 0);
            ASSERT_EQ(1, field.mb_editing);
            ASSERT_EQ(3, field.mi_caret);
            for (int i = c.caret; i < 3; ++i)
                pressKey(203, 1, 150, 110);   // Left
            ASSERT_EQ(c.caret, field.mi_caret);
        }
        if (c.hovered)
            tick(150, 110, 0);
        else
            field.mi_state = GUI_NORMAL;
        ASSERT_EQ(c.hovered, field.mi_state == GUI_HOVER);

        clearScreen();
        const bool frame = c.hovered && !c.editing;
        fillRect(102, 102, 298, 118, 9);
        if (frame) {
            fillRect(100, 100, 300, 120, 14);
            fillRect(102, 102, 298, 118, 2);
        } else {
            fillRect(100, 100, 300, 120, 2);
        }
        if (c.editing) {
            int caretX = 0, h = 0;
            TTF_SizeText(g_font12, std::string("Ada").substr(0, static_cast<size_t>(c.caret)).c_str(), &caretX, &h);
            if (c.caret == 0)
                caretX = 0;
            fillRect(100 + caretX + 5, 102, 100 + caretX + 7, 118, 14);
        }
        if (c.align == 3)
            drawTextAt(g_font12, ALIGN_CENTRE, m_window, 100 + 100 - 8, 100, frame ? 14 : 5, "%s", "Ada");
        else
            drawTextAt(g_font12, ALIGN_LEFT, m_window, 105, 100 + 10 - 8, frame ? 14 : 5, "%s", "Ada");
        const std::vector<uint16_t> expected = screenPixels(m_window, 60, 80, 340, 140);
        clearScreen();
        field.draw();
        EXPECT_TRUE(expected == screenPixels(m_window, 60, 80, 340, 140));
        if (c.editing)
            pressKey(28, 1, 150, 110);   // Return ends the editing
    }
}

// The caret keys: Home and End go to the ends; Left and Right move one
// place per press and stop at the ends; a character is typed only while the
// text has at most its maximum length.
TEST_F(WidgetTest, EditTextCaretKeysAndTheMaximumLength)
{
    CEditText field;
    field.setRect(100, 100, 200, 20);
    field.setCaption("abcd");
    m_block.add(&field);
    click(150, 110);
    ASSERT_EQ(1, field.mb_editing);
    ASSERT_EQ(4, field.mi_caret);
    const int kHome = 199, kEnd = 207, kLeft = 203, kRight = 205, kUp = 200, kDown = 208;
    const struct {
        int key, held, caret;
    } steps[] = {
        {kLeft, 1, 3}, {kLeft, 3, 2}, {kRight, 1, 3}, {kRight, 1, 4}, {kRight, 1, 4}, {kHome, 1, 0},
        {kLeft, 1, 0}, {kRight, 4, 1}, {kEnd, 1, 4},  {kUp, 1, 4},    {kDown, 1, 4},
    };
    int n = 0;
    for (const auto& s : steps) {
        pressKey(s.key, s.held, 150, 110);
        EXPECT_EQ(s.caret, field.mi_caret) << "step " << n;
        EXPECT_STREQ("abcd", field.ms_caption) << "step " << n;
        int width = 0, h = 0;
        TTF_SizeText(g_font12, std::string("abcd").substr(0, static_cast<size_t>(s.caret)).c_str(), &width, &h);
        EXPECT_EQ(s.caret == 0 ? 0 : width, field.mi_caretX) << "step " << n;
        ++n;
    }
    // Typed at the caret, inside the text.
    pressKey(kHome, 1, 150, 110);
    pressKey(kRight, 1, 150, 110);
    field.mi_maxLength = 5;
    pressKey(45, 1, 150, 110);   // x
    EXPECT_STREQ("axbcd", field.ms_caption);
    EXPECT_EQ(2, field.mi_caret);
    pressKey(57, 1, 150, 110);   // space
    EXPECT_STREQ("ax bcd", field.ms_caption);
    // Six characters: one more than the maximum, so nothing more is typed.
    pressKey(45, 1, 150, 110);
    pressKey(57, 1, 150, 110);
    EXPECT_STREQ("ax bcd", field.ms_caption);
    EXPECT_EQ(3, field.mi_caret);
    // Backspace still works past the maximum.
    pressKey(14, 1, 150, 110);
    EXPECT_STREQ("axbcd", field.ms_caption);
    pressKey(28, 1, 150, 110);
    EXPECT_EQ(0, field.mb_editing);
    // Not editing: keys do nothing.
    pressKey(45, 1, 150, 110);
    pressKey(kHome, 1, 150, 110);
    EXPECT_STREQ("axbcd", field.ms_caption);
    EXPECT_EQ(2, field.mi_caret);
}

// A hot spot darkens its whole rectangle while the mouse is over it, held
// or just released on it; never when idle, right-clicked, disabled or hidden.
TEST_F(WidgetTest, AHotSpotDarkensOnlyWhileTheMouseIsOnIt)
{
    const struct {
        int state;
        bool disabled, hidden, dark;
    } cases[] = {
        {GUI_NORMAL, false, false, false}, {GUI_HOVER, false, false, true},    {GUI_PRESSED, false, false, true},
        {GUI_CLICKED, false, false, true}, {GUI_RIGHT_CLICKED, false, false, false},
        {GUI_HOVER, true, false, false},   {GUI_HOVER, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.disabled << " " << c.hidden);
        clearScreen(120, 160, 200);
        if (c.dark)
            drawTintedPanel(300, 200, 300 + 115, 200 + 19, 5);
        const std::vector<uint16_t> expected = screenPixels(m_window, 250, 150, 500, 260);
        CHighlightedSpot spot;
        spot.setRect(300, 200, 115, 19);
        spot.mp_block = &m_block;
        spot.mi_state = c.state;
        spot.mb_disabled = c.disabled ? 1 : 0;
        spot.mb_visible = c.hidden ? 0 : 1;
        clearScreen(120, 160, 200);
        spot.draw();
        EXPECT_TRUE(expected == screenPixels(m_window, 250, 150, 500, 260));
        if (c.dark) {
            EXPECT_NE(screenValue(m_window, 300, 200), screenValue(m_window, 299, 200));
        }
    }
}

namespace {
int g_contentDrawn = 0;
void countContent()
{
    ++g_contentDrawn;
    fillRect(400, 300, 410, 310, 7);
}
} // namespace

// A dialog's look: the grey body and the bottom frame, the top frame and the
// title, each only when asked for; then its content; then its children,
// moved into the body below the title bar, their anchors centred. Afterwards
// the children stand where they were, anchors centred. The screen matches
// one drawn of those pieces by hand.
TEST_F(WidgetTest, ADialogDrawsItsFrameTitleContentAndChildrenInTheBody)
{
    ASSERT_EQ(0, loadSkin(&m_skin, "std"));
    auto pieces = [&](int left, int middle, int right, int x, int y, int w) {
        m_skin.mao_images[left].blit(x, y);
        int k = 0;
        for (; 5 * k < w - 41; ++k)
            m_skin.mao_images[middle].blit(x + 23 + 5 * k, y);
        m_skin.mao_images[right].blit(x + 23 + 5 * k, y);
    };
    for (const auto& [frame, title] : {std::pair{true, true}, std::pair{false, true}, std::pair{true, false},
                                       std::pair{false, false}}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame << ", title " << title);
        constexpr int x = 200, y = 150, w = 403, h = 260;
        clearScreen();
        if (frame) {
            fillRect(x + 5, y + 45, x + w - 4, y + h - 22, 24);
            pieces(kSkinDialogBottomLeft, kSkinDialogBottomMiddle, kSkinDialogBottomRight, x, y + h - 22, w);
        }
        if (title) {
            pieces(kSkinDialogTopLeft, kSkinDialogTopMiddle, kSkinDialogTopRight, x, y, w);
            drawTextAt(g_font18, ALIGN_LEFT, m_window, x + 12, y + 10, 2, "%s", "Bowling plan");
        }
        fillRect(400, 300, 410, 310, 7);
        CButton expectedChild;
        expectedChild.setRect(x + 40, y + 25 + 60, 140, 20);
        expectedChild.setCaption("Done");
        expectedChild.mi_captionX = x + 40 + 70;
        expectedChild.mi_captionY = y + 25 + 60 + 10 - 8;
        expectedChild.mp_block = &m_block;
        expectedChild.draw();
        const std::vector<uint16_t> expected = screenPixels(m_window, 150, 100, 660, 450);

        CDialog dialog;
        dialog.setRect(x, y, w, h);
        dialog.setCaption("Bowling plan");
        dialog.mp_block = &m_block;
        dialog.mb_drawFrame = frame ? 1 : 0;
        dialog.mb_drawTitle = title ? 1 : 0;
        dialog.mf_drawContent = countContent;
        CButton child;
        child.setRect(40, 60, 140, 20);
        child.setCaption("Done");
        dialog.addChild(&child);
        EXPECT_EQ(&m_block, child.mp_block);
        dialog.show();
        g_contentDrawn = 0;
        clearScreen();
        dialog.draw();
        EXPECT_EQ(1, g_contentDrawn);
        EXPECT_TRUE(expected == screenPixels(m_window, 150, 100, 660, 450));
        EXPECT_EQ(40, child.mi_x);
        EXPECT_EQ(60, child.mi_y);
        EXPECT_EQ(40 + 70, child.mi_captionX);
        EXPECT_EQ(60 + 10 - 8, child.mi_captionY);
        // Hidden, it draws nothing.
        dialog.reset();
        clearScreen();
        dialog.draw();
        EXPECT_EQ(0, litPixels(0, 0, 1024, 768));
        EXPECT_EQ(1, g_contentDrawn);
    }
    freeSkin(&m_skin);
}

// Show and reset put every child back to its resting state; reset hides the
// dialog and ends a drag. A dialog asks for a repaint when it or (while shown)
// any child does, and asks every child. Keys reach every child, typing keys
// and Space, Return, Backspace and Delete as they are, others as no key.
TEST_F(WidgetTest, ADialogShowsResetsRepaintsAndPassesKeysToEveryChild)
{
    CDialog dialog;
    dialog.setRect(100, 100, 300, 200);
    dialog.mp_block = &m_block;
    CButton first, second;
    first.setRect(10, 10, 50, 20);
    second.setRect(10, 40, 50, 20);
    dialog.addChild(&first);
    dialog.addChild(&second);
    for (CButton* child : {&first, &second}) {
        child->mi_state = GUI_PRESSED;
        child->mb_dirty = 0;
    }
    dialog.show();
    EXPECT_EQ(1, dialog.mb_visible);
    for (CButton* child : {&first, &second}) {
        EXPECT_EQ(GUI_NORMAL, child->mi_state);
        EXPECT_EQ(1, child->mb_dirty);
    }
    EXPECT_TRUE(dialog.takeDirty());   // its own request
    EXPECT_TRUE(dialog.takeDirty());   // the children's, all of them taken
    EXPECT_EQ(0, first.mb_dirty);
    EXPECT_EQ(0, second.mb_dirty);
    EXPECT_FALSE(dialog.takeDirty());
    second.mb_dirty = 1;
    EXPECT_TRUE(dialog.takeDirty());
    EXPECT_FALSE(dialog.takeDirty());

    dialog.mi_dragMode = 2;
    dialog.mi_state = GUI_HOVER;
    first.mi_state = GUI_HOVER;
    dialog.reset();
    EXPECT_EQ(0, dialog.mb_visible);
    EXPECT_EQ(1, dialog.mi_dragMode);
    EXPECT_EQ(GUI_NORMAL, dialog.mi_state);
    EXPECT_EQ(GUI_NORMAL, first.mi_state);
    EXPECT_TRUE(dialog.takeDirty());
    // Hidden, its children are not asked.
    first.mb_dirty = 1;
    EXPECT_FALSE(dialog.takeDirty());
    EXPECT_EQ(1, first.mb_dirty);

    dialog.show();
    CEditText a, b;
    a.setRect(0, 80, 100, 20);
    b.setRect(0, 110, 100, 20);
    dialog.addChild(&a);
    dialog.addChild(&b);
    const struct {
        int key;
        const char* after;
    } keys[] = {{30, "xa"}, {57, "xa "}, {14, "xa"}, {211, "xa"}, {199, "xa"}, {203, "xa"}, {59, "xa"}, {28, "xa"}};
    for (CEditText* field : {&a, &b}) {
        field->setCaption("x");
        field->mb_editing = 1;
        field->mi_caret = 1;
    }
    for (const auto& k : keys) {
        SCOPED_TRACE(k.key);
        m_window->mab_keys[k.key] = 1;
        dialog.handleKeys(k.key, SHIFT_UP);
        m_window->mab_keys[k.key] = 0;
        dialog.handleKeys(NO_KEY, SHIFT_UP);
        EXPECT_STREQ(k.after, a.ms_caption);
        EXPECT_STREQ(k.after, b.ms_caption);
    }
    EXPECT_EQ(0, a.mb_editing) << "Return reached the field";
    EXPECT_EQ(0, b.mb_editing);
}

// The pop-up box: 440 x 150 at (292, 324), titled with the game's name and
// modal; each kind shows its own buttons (OK alone in the middle; OK and
// Cancel, or Yes and No, side by side), each button gives its own answer,
// and the text is wrapped inside the box below its title.
TEST_F(WidgetTest, EachPopUpKindShowsItsButtonsAndGivesTheirAnswers)
{
    CWidgetBlock panel;
    panel.mp_skin = &m_skin;
    panel.mb_isNavigationPanel = 1;
    createPopupDialog(&panel);
    ASSERT_NE(nullptr, g_popupDialog);
    EXPECT_EQ(292, g_popupDialog->mi_x);
    EXPECT_EQ(324, g_popupDialog->mi_y);
    EXPECT_EQ(440, g_popupDialog->mi_w);
    EXPECT_EQ(150, g_popupDialog->mi_h);
    EXPECT_STREQ("Kestrove", g_popupDialog->ms_caption);
    EXPECT_EQ(1, g_popupDialog->mb_modal);
    EXPECT_EQ(0, g_popupDialog->mb_visible);
    const struct {
        const char* caption;
        int x, answer;
    } buttons[] = {{"OK", 150, 301}, {"OK", 60, 302}, {"Cancel", 240, 303}, {"Yes", 60, 304}, {"No", 240, 305}};
    for (int b = 0; b < 5; ++b) {
        SCOPED_TRACE(b);
        EXPECT_STREQ(buttons[b].caption, g_popupButtons[b]->ms_caption);
        EXPECT_EQ(buttons[b].x, g_popupButtons[b]->mi_x);
        EXPECT_EQ(80, g_popupButtons[b]->mi_y);
        EXPECT_EQ(110, g_popupButtons[b]->mi_w);
        EXPECT_EQ(23, g_popupButtons[b]->mi_h);
    }
    const struct {
        int kind;
        std::vector<int> shown;
    } kinds[] = {{POPUP_OK, {0}}, {POPUP_OK_CANCEL, {1, 2}}, {POPUP_YES_NO, {3, 4}}};
    const int savedAnswer = g_popupAnswer;
    for (const auto& k : kinds) {
        for (int pressed : k.shown) {
            SCOPED_TRACE(testing::Message() << "kind " << k.kind << ", button " << pressed);
            postPopupMessage("A question of some length that needs more than one line of the box to be shown whole",
                             k.kind);
            showNextPopup();
            ASSERT_TRUE(popupOpen());
            EXPECT_EQ(k.kind, g_popupKind);
            for (int b = 0; b < 5; ++b)
                EXPECT_EQ(std::count(k.shown.begin(), k.shown.end(), b) == 1, g_popupButtons[b]->mb_visible == 1) << b;
            // The text: wrapped from 10 pixels in and 45 below the top to 10
            // pixels short of the right edge.
            clearScreen();
            drawWrappedText(m_window, 302, 369, 722, 1, 2, m_application->map_fonts[0], "%s", g_popupText);
            const std::vector<uint16_t> expected = screenPixels(m_window, 250, 300, 780, 500);
            clearScreen();
            drawPopupText();
            EXPECT_TRUE(expected == screenPixels(m_window, 250, 300, 780, 500));
            g_popupAnswer = 0;
            g_popupButtons[pressed]->mi_state = GUI_CLICKED;
            handlePopupButtons();
            EXPECT_EQ(buttons[pressed].answer, g_popupAnswer);
            EXPECT_FALSE(popupOpen());
            EXPECT_TRUE(g_popupMessages.empty());
            for (int b = 0; b < 5; ++b)
                EXPECT_EQ(GUI_NORMAL, g_popupButtons[b]->mi_state) << b;
        }
    }
    // A message of no known kind opens no box, and none after it opens.
    postPopupMessage("Odd", 999);
    postPopupMessage("Next", POPUP_OK);
    showNextPopup();
    EXPECT_FALSE(popupOpen());
    g_popupMessages.clear();
    g_popupAnswer = savedAnswer;
    deletePopupDialog();
}

// A text of more lines than the box holds above its buttons (the word on a
// damaged database runs to five) is set whole: the buttons move down under
// its last line, the least that fits, and the box grows with them; the next
// short text has the usual box, buttons at 80, again.
TEST_F(WidgetTest, ALongPopUpTextIsSetWholeAboveItsButtons)
{
    CWidgetBlock panel;
    panel.mp_skin = &m_skin;
    panel.mb_isNavigationPanel = 1;
    createPopupDialog(&panel);
    const int lineSkip = TTF_FontLineSkip(m_application->map_fonts[0]);
    // The rows of the screen, in the box's band, on which the text set a
    // pixel.
    auto litRows = [this] {
        std::vector<int> rows;
        for (int y = 0; y < 768; ++y)
            for (int x = g_popupDialog->mi_x; x < g_popupDialog->mi_x + g_popupDialog->mi_w; ++x) {
                const SDL_Color c = pixel(x, y);
                if (c.r || c.g || c.b) {
                    rows.push_back(y);
                    break;
                }
            }
        return rows;
    };
    const struct {
        const char* text;
        int kind;
        std::vector<int> shown;
    } cases[] = {
        {"The game database could not be loaded (db010105.dbj is damaged: it holds 7 whole records, fewer than its "
         "record count), so a new game cannot start. Please reinstall the game's database.",
         POPUP_OK, {0}},
        {"Illegal team selection. Please select 11 fit players, then assign a captain, wicket keeper and two "
         "opening bowlers, or the match cannot start today in the tournament's first round of the group stage",
         POPUP_YES_NO, {3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        postPopupMessage(c.text, c.kind);
        showNextPopup();
        ASSERT_TRUE(popupOpen());
        clearScreen();
        drawPopupText();
        const std::vector<int> rows = litRows();
        ASSERT_FALSE(rows.empty());
        for (int b : c.shown) {
            const CButton& button = *g_popupButtons[b];
            const int top = g_popupDialog->mi_y + g_popupDialog->mi_titleHeight + button.mi_y;
            EXPECT_GT(button.mi_y, 80) << "the usual place lies on the text";
            EXPECT_LT(rows.back(), top) << "text on the button " << b;
            EXPECT_GE(rows.back(), top - lineSkip) << "the button stands a line or more below the text";
            EXPECT_LE(top + button.mi_h, g_popupDialog->mi_y + g_popupDialog->mi_h - kDialogBottomBand)
                << "the button outside the box";
        }
        g_popupButtons[c.shown[0]]->mi_state = GUI_CLICKED;
        handlePopupButtons();
        ASSERT_FALSE(popupOpen());
    }
    postPopupMessage("Game saved", POPUP_OK);
    showNextPopup();
    EXPECT_EQ(150, g_popupDialog->mi_h);
    for (int b = 0; b < 5; ++b)
        EXPECT_EQ(80, g_popupButtons[b]->mi_y) << b;
    g_popupMessages.clear();
    deletePopupDialog();
}

// Where a tip stands: 11 pixels left of its widget and 23 above it, kept 5
// pixels in from the left edge and 20 clear of the right one, and below the
// widget when there is no room above; a hint of fewer than three letters, or
// a hidden or disabled widget, shows none.
TEST_F(WidgetTest, ATipStandsAboveItsWidgetAndKeepsOnTheScreen)
{
    CButton probe;
    probe.setHint("Allow time to pass");
    const int w = probe.mi_hintWidth;
    ASSERT_GT(w, 20);
    const struct {
        int x, y, h, left, top;
    } cases[] = {
        {400, 300, 30, 389, 277}, {16, 300, 30, 5, 277},        {15, 300, 30, 5, 277},   {3, 300, 30, 5, 277},
        {1015 - w, 300, 30, 1004 - w, 277}, {1016 - w, 300, 30, 1004 - w, 277}, {1017 - w, 300, 30, 1004 - w, 277},
        {400, 23, 30, 389, 0},    {400, 22, 30, 389, 53},       {400, 0, 20, 389, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        clearScreen(200, 200, 200);
        fillRect(c.left, c.top, c.left + w + 12, c.top + 22, 5);
        fillRect(c.left + 1, c.top + 1, c.left + w + 11, c.top + 21, 16);
        drawTextAt(g_font14, ALIGN_LEFT, m_window, c.left + 6, c.top + 3, 2, "%s", "Allow time to pass");
        const std::vector<uint16_t> expected = screenPixels(m_window, 0, 0, 1024, 400);
        CButton button;
        button.setRect(c.x, c.y, 120, c.h);
        button.setHint("Allow time to pass");
        clearScreen(200, 200, 200);
        button.drawToolTip();
        EXPECT_TRUE(expected == screenPixels(m_window, 0, 0, 1024, 400));
    }
    CButton button;
    button.setRect(400, 300, 120, 30);
    for (const char* hint : {"", "Go", "Run"}) {
        button.setHint(hint);
        clearScreen();
        button.drawToolTip();
        EXPECT_EQ(std::string(hint).size() >= 3, litPixels(0, 0, 1024, 768) > 0) << hint;
    }
    button.disable();
    clearScreen();
    button.drawToolTip();
    EXPECT_EQ(0, litPixels(0, 0, 1024, 768));
    button.enable();
    button.hide();
    button.drawToolTip();
    EXPECT_EQ(0, litPixels(0, 0, 1024, 768));
}

// The layout's measures: each line a capital Q's height plus 2 lower, a
// word that would pass the right edge starting the next line 4 pixels in,
// words 4 pixels apart; font code 0 is the 18-point font, 1 the 10-point
// one, any other draws nothing. Drawn, a link under the mouse stands on a
// highlight 2 pixels round its word; other words are white.
TEST_F(WidgetTest, HotLinkedTextWrapsAtItsRightEdgeAndHighlightsTheLinkUnderTheMouse)
{
    for (int font : {0, 1}) {
        SCOPED_TRACE(font);
        TTF_Font* ttf = font == 0 ? g_font18 : g_font10;
        auto width = [&](const char* word) {
            int w = 0, h = 0;
            TTF_SizeText(ttf, word, &w, &h);
            return w;
        };
        int qw = 0, qh = 0;
        TTF_SizeText(ttf, "Q", &qw, &qh);
        const int line = qh + 2;
        CHotLinkedTextRectangle text;
        // Room for "Signed" and "Ferris" but not "today" after them.
        const int room = width("Signed") + 4 + width("Ferris") + 4 + width("today") - 1;
        text.setRect(100, 100, room, 200);
        text.mi_font = font;
        text.mf_expandTag = expandTag;
        text.layoutTextLines("Signed <p12> today");
        ASSERT_EQ(3u, text.mv_pieces.size());
        const CTextPiece& signed_ = text.mv_pieces[0];
        const CTextPiece& link = text.mv_pieces[1];
        const CTextPiece& today = text.mv_pieces[2];
        EXPECT_EQ(100, signed_.mi_x);
        EXPECT_EQ(100, signed_.mi_y);
        EXPECT_EQ(width("Signed"), signed_.mi_w);
        EXPECT_EQ(line, signed_.mi_h);
        EXPECT_EQ(100 + width("Signed") + 4, link.mi_x);
        EXPECT_EQ(100, link.mi_y);
        EXPECT_EQ(104, today.mi_x);
        EXPECT_EQ(100 + line, today.mi_y);
        // One pixel more and "today" fits on the first line.
        text.setRect(100, 100, room + 1, 200);
        text.layoutTextLines("Signed <p12> today");
        EXPECT_EQ(100, text.mv_pieces[2].mi_y);
        text.setRect(100, 100, room, 200);
        text.layoutTextLines("Signed <p12> today");

        for (int hover : {0, 2, 1}) {
            SCOPED_TRACE(hover);
            text.mv_links[0].mi_hover = hover;
            clearScreen();
            for (const CTextPiece* piece : {&signed_, &link, &today}) {
                if (piece == &link && hover == 2)
                    drawTintedPanel(link.mi_x - 2, link.mi_y - 2, link.mi_x + link.mi_w + 2, link.mi_y + link.mi_h + 2, 2);
                drawTextAt(ttf, ALIGN_LEFT, m_window, piece->mi_x, piece->mi_y, piece == &link && hover == 1 ? 16 : 2,
                           "%s", piece->ms_word.c_str());
            }
            const std::vector<uint16_t> expected = screenPixels(m_window, 60, 60, 700, 260);
            clearScreen();
            text.draw();
            EXPECT_TRUE(expected == screenPixels(m_window, 60, 60, 700, 260));
        }
    }
    CHotLinkedTextRectangle none;
    none.setRect(100, 100, 400, 100);
    none.mi_font = 2;
    none.layoutTextLines("Nothing shows");
    clearScreen();
    none.draw();
    EXPECT_EQ(0, litPixels(0, 0, 1024, 768));
}

// The wheel scrolls an open list that scrolls: a row a notch (six with the
// left Ctrl key), never past its ends; without a notch, or on a list that
// fits, nothing moves.
TEST_F(WidgetTest, TheWheelScrollsAScrollingDropDownOnly)
{
    CDropDownListBox list;
    fillTwentyRows(list, 600);
    list.open();
    ASSERT_EQ(1, list.mb_scrolling);
    const int last = 20 - list.mi_rowsShown;
    ASSERT_GT(last, 7);
    const struct {
        int from, wheel;
        bool ctrl;
        int to;
    } cases[] = {
        {3, 0, false, 3},     {3, 1, false, 4},      {3, -1, false, 2},    {0, -1, false, 0},  {last, 1, false, last},
        {3, 1, true, 9},      {3, -1, true, 0},      {last - 2, 1, true, last}, {7, -1, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " wheel " << c.wheel << (c.ctrl ? " with Ctrl" : ""));
        list.mi_firstShown = c.from;
        m_window->mi_wheel = c.wheel;
        m_window->mab_keys[29] = c.ctrl ? 1 : 0;
        list.handleMouse(500, 100, 0, 0);
        EXPECT_EQ(c.to, list.mi_firstShown);
    }
    // A list that fits does not scroll.
    CDropDownListBox fits;
    fits.setRect(100, 100, 200, 25);
    fits.addItem("One", 1);
    fits.addItem("Two", 2);
    fits.open();
    ASSERT_EQ(0, fits.mb_scrolling);
    for (int wheel : {1, -1, 0}) {
        m_window->mi_wheel = wheel;
        fits.handleMouse(500, 100, 0, 0);
        EXPECT_EQ(0, fits.mi_firstShown) << wheel;
    }
    m_window->mi_wheel = 0;
    m_window->mab_keys[29] = 0;
    list.close();
    fits.close();
}

// A link is under the mouse inside its word's box, edges included, and not
// one pixel outside it on any side.
TEST_F(WidgetTest, ALinkIsUnderTheMouseOnlyInsideItsWordsBox)
{
    CHotLinkedTextRectangle text;
    text.setRect(100, 100, 600, 200);
    text.mf_expandTag = expandTag;
    text.mf_onLinkClick = linkClicked;
    text.layoutTextLines("Signed <p12> today");
    ASSERT_EQ(1u, text.mv_links.size());
    const CTextPiece link = text.mv_pieces[1];
    const int x1 = link.mi_x, y1 = link.mi_y, x2 = link.mi_x + link.mi_w, y2 = link.mi_y + link.mi_h;
    const struct {
        int x, y;
        bool inside;
    } points[] = {
        {x1, y1, true},     {x2, y2, true},     {x1, y2, true},     {x2, y1, true},     {(x1 + x2) / 2, y1 + 3, true},
        {x1 - 1, y1 + 3, false}, {x2 + 1, y1 + 3, false}, {x1 + 3, y1 - 1, false}, {x1 + 3, y2 + 1, false},
        {x1 - 1, y1 - 1, false}, {x2 + 1, y2 + 1, false},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        g_clickedType = 0;
        text.mv_links[0].mi_hover = 0;
        EXPECT_EQ(0, text.handleMouse(p.x, p.y, 0, 0));
        EXPECT_EQ(p.inside ? 2 : 0, text.mv_links[0].mi_hover);
        EXPECT_EQ(p.inside ? GUI_CLICK_TAKEN : 0, text.handleMouse(p.x, p.y, 1, 0));
        EXPECT_EQ(p.inside ? 1 : 0, g_clickedType);
    }
    text.mv_links[0].mi_hover = 2;
    text.resetState(0, 0);
    EXPECT_EQ(0, text.mv_links[0].mi_hover);
}

// A click on a button or a tick box starts its hover time again: the tip
// that showed goes, and comes back only after the mouse has rested the whole
// delay once more. (An edit text draws its tip itself whenever it has one.)
TEST_F(WidgetTest, AClickStartsTheTipsDelayAgain)
{
    CButton button;
    CTickBox tick;
    CGUIObject* const widgets[] = {&button, &tick};
    for (CGUIObject* widget : widgets) {
        SCOPED_TRACE(widget == &button ? "button" : "tick box");
        CWidgetBlock block;
        block.mp_skin = &m_skin;
        widget->setRect(400, 300, 120, 30);
        widget->setHint("Allow time to pass");
        widget->mi_state = GUI_NORMAL;
        block.add(widget);
        auto rest = [&](int ticks, int left = 0) {
            for (int k = 0; k < ticks; ++k) {
                m_window->mi_mouseX = 460;
                m_window->mi_mouseY = 315;
                m_window->mb_leftButton = static_cast<uint8_t>(left);
                block.handleMouse(460, 315, left, 0);
                m_window->mf_clock += 0.01f;
            }
        };
        auto tipShown = [&] {
            clearScreen();
            block.draw();
            // The tip stands above the widget.
            return litPixels(380, 270, 700, 299) > 100;
        };
        rest(40);
        ASSERT_TRUE(tipShown());
        rest(1, 1);
        rest(1);
        EXPECT_FALSE(tipShown()) << "the tip stayed after the press";
        rest(20);
        EXPECT_FALSE(tipShown()) << "the tip came back before its delay";
        rest(20);
        EXPECT_TRUE(tipShown()) << "no tip after the delay";
        block.remove(widget);
    }
}

// The file dialog: a grey body, the bottom and top frames, the title in the
// 12-point font, then the list and the name field when they are shown and
// both buttons. The screen matches one drawn of those pieces by hand.
TEST_F(WidgetTest, TheFileDialogDrawsItsFramesTitleAndShownParts)
{
    ASSERT_EQ(0, loadSkin(&m_skin, "std"));
    auto pieces = [&](int left, int middle, int right, int x, int y, int w) {
        m_skin.mao_images[left].blit(x, y);
        int k = 0;
        for (; 5 * k < w - 41; ++k)
            m_skin.mao_images[middle].blit(x + 23 + 5 * k, y);
        m_skin.mao_images[right].blit(x + 23 + 5 * k, y);
    };
    std::vector<CListItem> rows(3);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].setText(("page" + std::to_string(i) + ".html").c_str());
    for (const auto& [list, field] : {std::pair{true, true}, std::pair{false, true}, std::pair{true, false}}) {
        SCOPED_TRACE(testing::Message() << "list " << list << ", field " << field);
        CFileDialogObject dialog;
        dialog.setRect(100, 100, 800, 400);
        dialog.setCaption("Save the page as");
        dialog.mp_block = &m_block;
        dialog.mb_visible = 1;
        dialog.mb_showList = list ? 1 : 0;
        dialog.mb_showEditText = field ? 1 : 0;
        for (CGUIObject* part : std::initializer_list<CGUIObject*>{&dialog.m_okButton, &dialog.m_cancelButton,
                                                                   &dialog.m_list, &dialog.m_nameField})
            part->mp_block = &m_block;
        dialog.m_okButton.setRect(300, 440, 140, 20);
        dialog.m_okButton.setCaption("OK");
        dialog.m_cancelButton.setRect(560, 440, 140, 20);
        dialog.m_cancelButton.setCaption("Cancel");
        dialog.m_list.setStandardGeometry(150);
        dialog.m_list.m_scrollBar.mp_block = &m_block;
        for (CListItem& row : rows)
            dialog.m_list.mvp_items.push_back(&row);
        dialog.m_nameField.setRect(450, 250, 300, 20);
        dialog.m_nameField.setCaption("page1.html");

        clearScreen();
        fillRect(105, 145, 896, 478, 9);
        pieces(kSkinDialogBottomLeft, kSkinDialogBottomMiddle, kSkinDialogBottomRight, 100, 478, 800);
        pieces(kSkinDialogTopLeft, kSkinDialogTopMiddle, kSkinDialogTopRight, 100, 100, 800);
        drawTextAt(g_font12, ALIGN_LEFT, m_window, 112, 110, 2, "%s", "Save the page as");
        if (list)
            dialog.m_list.draw();
        dialog.m_okButton.draw();
        dialog.m_cancelButton.draw();
        if (field)
            dialog.m_nameField.draw();
        const std::vector<uint16_t> expected = screenPixels(m_window, 50, 50, 950, 560);
        clearScreen();
        dialog.draw();
        EXPECT_TRUE(expected == screenPixels(m_window, 50, 50, 950, 560));
    }
    freeSkin(&m_skin);
}

// On an open list that scrolls, the mouse over the top arrow row sets arrow
// mode 1 and a press there 2, moving the list up a row; over the bottom
// arrow row 3, and a press 4, moving it down a row; neither past its ends.
// On an arrow row no row is selected; over a row the mode is 0 and the row
// under the mouse is selected.
TEST_F(WidgetTest, ADropDownsArrowRowsScrollItAndShowTheirMode)
{
    CDropDownListBox list;
    fillTwentyRows(list, 500);
    list.open();
    ASSERT_EQ(1, list.mb_scrolling);
    ASSERT_EQ(8, list.mi_rowsShown);   // (735 - 500 - 25 - 40) / 20
    const int last = 20 - 8;
    // Rows below the box (y 525): the top arrow 0..19, rows 20..179, the
    // bottom arrow 181..199.
    const struct {
        int ry;
        bool press;
        int from, arrowMode, to, selected;
    } cases[] = {
        {0, false, 3, 1, 3, -1},     {19, false, 3, 1, 3, -1},   {0, true, 3, 2, 2, -1},      {10, true, 0, 2, 0, -1},
        {181, false, 3, 3, 3, -1},   {199, false, 3, 3, 3, -1},  {190, true, 3, 4, 4, -1},    {190, true, last, 4, last, -1},
        {20, false, 3, 0, 3, 3},     {59, false, 3, 0, 3, 4},    {179, false, 5, 0, 5, 12},
        {40, false, 3, 0, 3, 4},     {160, false, 5, 0, 5, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ry " << c.ry << (c.press ? " pressed" : "") << " from " << c.from);
        list.mi_mode = DROPDOWN_OPEN;
        list.mi_firstShown = c.from;
        list.mi_arrowMode = 0;
        list.mi_selected = 7;
        list.handleMouse(150, 525 + c.ry, 0, 0);   // the button up first: a fresh press follows
        if (c.press)
            list.handleMouse(150, 525 + c.ry, 1, 0);
        EXPECT_EQ(c.arrowMode, list.mi_arrowMode);
        EXPECT_EQ(c.to, list.mi_firstShown);
        EXPECT_EQ(c.selected, list.mi_selected);
        list.handleMouse(150, 525 + c.ry, 0, 0);
    }
    list.close();
}

// A press held on an arrow row: once more than 1,000,000 clock units have
// passed since the press, the list moves one more row on every tick whose
// window clock reading (hundredths) is even, and on no odd tick; until then
// the arrow shows hovered and the list stays.
TEST_F(WidgetTest, AHeldDropDownArrowRepeatsOnEvenTicksAfterItsDelay)
{
    CDropDownListBox list;
    fillTwentyRows(list, 500);
    list.open();
    ASSERT_EQ(1, list.mb_scrolling);
    const struct {
        const char* arrow;
        int ry, mode, step;
    } arrows[] = {{"top", 10, 2, -1}, {"bottom", 190, 4, 1}};
    const struct {
        int tick;
        int64_t held;
        bool moves;
    } cases[] = {{100, 1000001, true}, {101, 1000001, false}, {102, 1000001, true}, {103, 1000001, false},
                 {104, 1000001, true}, {105, 1000001, false}, {106, 5000000, true}, {109, 5000000, false},
                 {100, 1000000, false}, {104, 999999, false}};
    for (const auto& a : arrows) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << a.arrow << " tick " << c.tick << " held " << c.held);
            list.mi_mode = DROPDOWN_OPEN;
            list.mi_firstShown = 5;
            list.handleMouse(150, 525 + a.ry, 0, 0);
            list.handleMouse(150, 525 + a.ry, 1, 0);   // the press: one row at once
            ASSERT_EQ(5 + a.step, list.mi_firstShown);
            ASSERT_EQ(a.mode, list.mi_arrowMode);
            m_window->mf_clock = static_cast<float>(c.tick) / 100.0f;
            list.ml_hoverStart = widgetClock() - c.held;
            list.handleMouse(150, 525 + a.ry, 1, 0);   // still held
            EXPECT_EQ(5 + a.step * (c.moves ? 2 : 1), list.mi_firstShown);
            // Before its delay the held press shows as a hover.
            EXPECT_EQ(c.held > 1000000 ? a.mode : a.mode - 1, list.mi_arrowMode);
            list.handleMouse(150, 525 + a.ry, 0, 0);
        }
    }
    m_window->mf_clock = 0.0f;
    list.close();
}

// A scrolling list's rows start right below its 20-pixel top arrow row, 20
// pixels each, and the bottom arrow row right below the last row shown.
TEST_F(WidgetTest, AScrollingDropDownsRowsStartBelowItsTopArrowRow)
{
    CDropDownListBox list;
    fillTwentyRows(list, 500);
    list.selectById(1);
    list.open();
    ASSERT_EQ(1, list.mb_scrolling);
    clearScreen();
    list.draw();
    const int first = 525 + 20;
    EXPECT_EQ(mapColour(6), screenValue(m_window, 102, first - 1));
    EXPECT_EQ(mapColour(16), screenValue(m_window, 102, first));        // row 0, selected
    EXPECT_EQ(mapColour(16), screenValue(m_window, 102, first + 19));
    EXPECT_EQ(mapColour(25), screenValue(m_window, 102, first + 20));   // row 1, odd
    const int bottom = first + 20 * list.mi_rowsShown;
    EXPECT_EQ(mapColour(list.mi_rowsShown % 2 ? 26 : 25), screenValue(m_window, 102, bottom - 1));
    EXPECT_EQ(mapColour(9), screenValue(m_window, 102, bottom));
    EXPECT_EQ(mapColour(9), screenValue(m_window, 102, bottom + 19));
    EXPECT_TRUE(isBlack(102, bottom + 20));
    list.close();
}

// On a scrolling menu the top arrow row is hovered (mode 1) or pressed
// (mode 2, the menu up a row), the bottom one hovered (3) or pressed (4,
// down a row), never past the ends; a row between them is mode 0.
TEST_F(WidgetTest, AMenusArrowRowsScrollItAndShowTheirMode)
{
    CMenu menu;
    for (int i = 0; i < 40; ++i)
        menu.addItem(("Row " + std::to_string(i)).c_str(), i + 1);
    menu.open(300, 100);
    ASSERT_EQ(1, menu.mb_scrolling);
    const int shown = menu.mi_rowsShown;
    const int last = 40 - shown;
    const int bottom = 100 + 20 + 20 * shown;
    const struct {
        int y;
        bool press;
        int from, arrowMode, to;
    } cases[] = {
        {105, false, 3, 1, 3},        {105, true, 3, 2, 2},         {105, true, 0, 2, 0},
        {bottom + 5, false, 3, 3, 3}, {bottom + 5, true, 3, 4, 4},  {bottom + 5, true, last, 4, last},
        {130, false, 3, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << (c.press ? " pressed" : "") << " from " << c.from);
        menu.mi_mode = MENU_OPEN;
        menu.mi_firstShown = c.from;
        menu.mi_arrowMode = 0;
        menu.handleMouse(350, c.y, 0, 0);
        if (c.press)
            menu.handleMouse(350, c.y, 1, 0);
        EXPECT_EQ(c.arrowMode, menu.mi_arrowMode);
        EXPECT_EQ(c.to, menu.mi_firstShown);
        menu.handleMouse(350, c.y, 0, 0);
    }
    menu.close();
}

// Each step of a hot spot's press asks for a repaint: the press, the
// release (a left or a right click), and the mouse leaving afterwards.
TEST_F(WidgetTest, AHotSpotAsksForARepaintAtEachStepOfAClick)
{
    CHighlightedSpot spot;
    spot.setRect(100, 100, 50, 20);
    for (int right : {0, 1}) {
        SCOPED_TRACE(right);
        spot.resetState(0, 0);
        spot.takeDirty();
        spot.handleMouse(120, 110, right ? 0 : 1, right);
        EXPECT_EQ(GUI_PRESSED, spot.mi_state);
        EXPECT_TRUE(spot.takeDirty());
        spot.handleMouse(120, 110, 0, 0);
        EXPECT_EQ(right ? GUI_RIGHT_CLICKED : GUI_CLICKED, spot.mi_state);
        EXPECT_TRUE(spot.takeDirty());
        spot.handleMouse(300, 300, 0, 0);
        EXPECT_EQ(GUI_NORMAL, spot.mi_state);
        EXPECT_TRUE(spot.takeDirty());
    }
}

// A row's text wraps at the box's right edge less one pixel: a text exactly
// as wide as the band stays on its line, one a pixel wider goes on below.
TEST_F(WidgetTest, AListBoxRowWrapsAtTheBoxsRightEdge)
{
    int first = 0, space = 0, second = 0, h = 0;
    TTF_SizeText(g_font12, "Harbour", &first, &h);
    TTF_SizeText(g_font12, " ", &space, &h);
    TTF_SizeText(g_font12, "Town", &second, &h);
    const int text = first + space + second;
    for (int extra : {0, 1}) {
        SCOPED_TRACE(extra);
        CListItem row;
        row.setText("Harbour Town");
        CListBox list;
        // The band runs from 5 pixels in to 1 short of the right edge.
        const int w = text + 6 - extra;
        list.setRect(100, 100, w, 100);
        list.m_scrollBar.mb_visible = 0;
        list.mvp_items.push_back(&row);
        list.mi_selected = -1;
        clearScreen();
        fillRect(100, 100, 100 + w, 200, 14);
        fillRect(101, 101, 100 + w - 1, 199, 9);
        drawWrappedText(m_window, 105, 105, 100 + w - 1, 1, 2, g_font12, "%s", "Harbour Town");
        const std::vector<uint16_t> expected = screenPixels(m_window, 80, 80, 400, 220);
        // The second word on the first line, or below it.
        int lower = 0;
        for (int y = 105 + TTF_FontLineSkip(g_font12); y < 105 + 2 * TTF_FontLineSkip(g_font12); ++y)
            for (int x = 105; x < 100 + w - 1; ++x)
                lower += screenValue(m_window, x, y) != mapColour(9) ? 1 : 0;
        EXPECT_EQ(extra == 1, lower > 0);
        clearScreen();
        list.draw();
        EXPECT_TRUE(expected == screenPixels(m_window, 80, 80, 400, 220));
    }
}
