// The club screen's captaincy menu on the team sheet, chosen for one of the
// two opening bowlers: naming him to the other opening spot exchanges the
// two, from either side, and the sheet's markers follow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application.h"
#include "app/navigation_globals.h"
#include "career/day_simulation.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/window.h"
#include "people/staff.h"
#include "people/team.h"
#include "screens/club/club_screen.h"
#include "screens/club/club_screen_fixture.h"
#include "stats/stats_world.h"

namespace {

class OpeningBowlersMenu : public ClubScreen {
protected:
    void SetUp() override
    {
        ClubScreen::SetUp();
        m_savedWindow = g_window;
        g_window = &m_window;
    }
    void TearDown() override
    {
        teamScreen_leave();
        g_hoverXiSlot = -1;
        g_window = m_savedWindow;
        ClubScreen::TearDown();
    }
    std::vector<int32_t> roles() { return std::vector<int32_t>(club().mi_roleSlots[2], club().mi_roleSlots[2] + 4); }

    // Right-click the sheet's slot and take the menu's item (0 Captain,
    // 1 Wicket Keeper, 2 Opening Bowler 1, 3 Opening Bowler 2, 4 Cancel).
    void chooseFor(int slot, int item)
    {
        CMenu* menu = g_clubControls.captainMenu;
        ASSERT_NE(nullptr, menu);
        m_window.mi_mouseX = 800;
        m_window.mi_mouseY = 227 + 25 * slot + 10;
        m_window.mb_rightButton = 1;
        teamScreen_update();
        m_window.mb_rightButton = 0;
        ASSERT_EQ(slot, g_hoverXiSlot);
        ASSERT_EQ(MENU_OPEN, menu->mi_mode);
        ASSERT_EQ(0, menu->mv_items[static_cast<size_t>(item)].mb_greyed) << "an opening bowler may take either spot";
        menu->mi_highlighted = item;
        menu->mi_mode = MENU_CHOSEN;
        teamScreen_update();
        ASSERT_EQ(MENU_CLOSED, menu->mi_mode);
    }

    // The role marker the sheet draws on a slot's row ("" for none).
    static std::string markerOf(int slot)
    {
        for (const CDrawTextItem& t : g_teamScreenDrawList.texts())
            if (t.x == 1003 && t.y == 227 + 25 * slot + 3)
                return t.text;
        return "";
    }

    CWindow m_window;
    CWindow* m_savedWindow = nullptr;
};

TEST_F(OpeningBowlersMenu, NamingAnOpeningBowlerToTheOtherSpotExchangesTheTwo)
{
    teamScreen_enter();
    ASSERT_EQ(1, g_userControlsShownSide);
    struct Step {
        int slot;
        int item;
        int32_t bowler1, bowler2;
    };
    const Step steps[] = {
        {9, 3, 10, 9},   // the first opening bowler made the second
        {9, 2, 9, 10},   // and back: he was the second, now the first
        {10, 2, 10, 9},  // the second made the first
        {10, 3, 9, 10},
        {5, 3, 9, 5},    // a third player simply takes the spot
        {5, 2, 5, 9},    // and then the other one: the two exchange again
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "slot " << s.slot << ", item " << s.item);
        chooseFor(s.slot, s.item);
        EXPECT_EQ((std::vector<int32_t>{1, 0, s.bowler1, s.bowler2}), roles());
        teamScreen_draw();
        EXPECT_EQ("B1", markerOf(s.bowler1));
        EXPECT_EQ("B2", markerOf(s.bowler2));
    }
}

} // namespace
