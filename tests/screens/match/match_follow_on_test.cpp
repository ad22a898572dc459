// The follow-on question of a multi-day match on the match screen: "Yes"
// sends the side that batted second in again (its second innings is the
// fourth slot, played before the third), "No" starts the third slot with
// the side that batted first.

#include "screens/match/match_screen_fixture.h"

namespace {

using FollowOnDialogTest = MatchScreenFixture;

TEST_F(FollowOnDialogTest, YesSendsTheSideBehindInAgainAndNoBatsOnInOrder)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    m.mi_type = kMatchTest;
    ASSERT_NE(nullptr, g_followOnDialog);
    ASSERT_EQ(2u, g_followOnDialog->mvp_children.size());
    const struct {
        size_t button;
        int32_t innings;
        int32_t battingSlot;
        int32_t followOn;
        uint8_t order;
    } cases[] = {{0, 3, 1, 401, 1}, {1, 2, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button == 0 ? "yes" : "no");
        m.mi_curInnings = 1;
        m.mi_followOn = 0;
        m.mb_followOnOrder = 0;
        m.mi_battingTeam = m.mc_innings[1].mi_battingTeam;
        m.mi_fieldingTeam = m.mc_innings[1].mi_fieldingTeam;
        g_followOnDialog->show();
        click(g_followOnDialog->mvp_children[c.button]);
        EXPECT_FALSE(g_followOnDialog->mb_visible);
        EXPECT_EQ(c.innings, m.mi_curInnings);
        EXPECT_EQ(c.followOn, m.mi_followOn);
        EXPECT_EQ(c.order, m.mb_followOnOrder);
        EXPECT_EQ(m.mc_innings[c.battingSlot].mi_battingTeam, m.mi_battingTeam);
        EXPECT_EQ(m.mc_innings[c.battingSlot].mi_fieldingTeam, m.mi_fieldingTeam);
    }
    m.mi_type = kMatchTwenty;
    m.mi_curInnings = 0;
}

} // namespace
