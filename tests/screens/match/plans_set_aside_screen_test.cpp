// The coach's plans set aside for the powerplay on the match screen, on
// SDL's dummy driver: the restrictions message that names them, kept inside
// its dialog, and the bowling panel at the first ball of over 7, where the
// coach's own plan is named again.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL/SDL_ttf.h>

#include "data/helpers.h"
#include "gui/dialog.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "gui/draw_list_probe.h"
#include "match/bowl_plan.h"
#include "match/field_editing.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/player_selection_dialog.h"

namespace {

using PlansSetAsideScreenTest = MatchScreenFixture;

// The middle plan of each class's table, the one every fielder starts a
// match on, made the coach's own: named as his, every ball's field a stock
// field with fewer than seven inside the circle. Put back at the end.
struct CoachsMiddlePlans {
    explicit CoachsMiddlePlans(int32_t matchType)
    {
        static const char* const kNames[3] = {"Rope Trick", "Slow Noose", "Wrong Un Ring"};
        selectFormatTables(matchType);
        for (const CFieldSetup& setup : *g_curFieldSetups)
            if (field < 0 && !setup.mb_userSetup && countRestrictedFielders(setup) < 7)
                field = setup.mi_id;
        for (int c = 0; c < 3 && field >= 0; ++c) {
            tables[c] = g_curBowlPlans[c];
            index[c] = g_curBowlPlanCounts[c] / 2;
            CBowlPlan& plan = (*tables[c])[static_cast<size_t>(index[c])];
            saved[c] = plan;
            for (CBowlPlanBall& ball : plan.mvo_balls)
                ball.mi_fieldSetup = field;
            plan.mb_firstPowerplayOk = plan.mb_laterPowerplayOk = 0;
            plan.mb_userPlan = 1;
            snprintf(plan.ms_name, sizeof plan.ms_name, "%s", kNames[c]);
        }
    }
    ~CoachsMiddlePlans()
    {
        for (int c = 0; c < 3; ++c)
            if (tables[c])
                (*tables[c])[static_cast<size_t>(index[c])] = saved[c];
    }
    int32_t field = -1;
    std::vector<CBowlPlan>* tables[3] = {};
    int32_t index[3] = {};
    CBowlPlan saved[3];
};

// The coach fields first on his own plans, which break the powerplay. The
// match screen opens on the restrictions message naming them (every row of
// it inside the dialog); through the powerplay the bowling panel names the
// plans that keep to it, and at the first ball of over 7 the coach's own
// again, in the yellow of an own plan that may be bowled.
TEST_F(PlansSetAsideScreenTest, TheNoteOnOpeningAndTheCoachsPlanOnThePanelAtOverSeven)
{
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& added = addMatch(0);
    const CoachsMiddlePlans own(added.mi_type);
    ASSERT_GE(own.field, 0);
    m_keepPlansNote = true;
    CMatch& m = enterMatch(2);   // the coach's side fields
    ASSERT_EQ(USER_FIELDING, g_userRole);

    ASSERT_TRUE(g_messageDialog->mb_visible) << "no message as the screen opened";
    ASSERT_EQ(kMessageFieldRestrictions, currentMatchMessage().mi_kind);
    ASSERT_EQ(kRestrictionsPlansMoved, currentMatchMessage().mi_value);
    const int body = g_messageDialog->mi_h - g_messageDialog->mi_titleHeight - kDialogBottomBand;
    const std::vector<MatchMessageRow> rows = layoutMatchMessage(matchMessageText(m), body);
    bool named = false;
    for (const MatchMessageRow& row : rows) {
        int w = 0, h = 0;
        TTF_SizeText(g_application->map_fonts[row.fontSlot], row.text.c_str(), &w, &h);
        EXPECT_LE(row.x + w, g_messageDialog->mi_w - 10) << row.text;
        EXPECT_LE(row.y + h, body) << row.text;
        named = named || row.text.rfind("Rope Trick:", 0) == 0;
    }
    EXPECT_TRUE(named) << "the coach's pace plan is not named";
    if (std::getenv("KESTROVE_SHOT_DIR"))
        paintScreen("plans_set_aside_note");
    click(g_messageContinueButton);
    EXPECT_FALSE(g_messageDialog->mb_visible);

    auto panelPlan = [&]() {
        g_matchDrawLists.clear();
        drawBowlingPanel();
        return textAt(g_matchDrawLists, 95, 311);
    };
    for (int guard = 0; guard < 3000 && m.mi_curInnings == 0 && m.currentInnings().mi_legalBalls < 36; ++guard) {
        const bool stopped = answerEverything([](const CMatchMessage& message) {
            EXPECT_NE(kMessageFieldRestrictions, message.mi_kind) << "told again or refused";
        });
        if (stopped)
            continue;
        if (m.currentInnings().mi_legalBalls == 30) {
            const CDrawTextItem* shown = panelPlan();
            ASSERT_NE(nullptr, shown);
            EXPECT_NE("Rope Trick", shown->text) << "the coach's plan is on in the sixth over";
        }
        click(g_mainButton);
    }
    ASSERT_EQ(0, m.mi_curInnings);
    ASSERT_EQ(36, m.currentInnings().mi_legalBalls);
    answerEverything();
    matchScreen_draw();
    // Bowler 1 against batsman A: his own plan, in yellow.
    const CMatchSide& side = m.sheetOf(m.currentInnings().mi_fieldingTeam);
    const CPlayer& bowler = getPlayer(checkPlayerNumber(side.mc_players[m.mi_endBowler1].mi_player));
    const int planClass = std::clamp(bowlerClassOfType(bowler.mi_bowlingType), 0, 2);
    const CDrawTextItem* shown = panelPlan();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ((*own.tables[planClass])[static_cast<size_t>(own.index[planClass])].ms_name, shown->text);
    EXPECT_EQ(7, shown->colour);
    if (std::getenv("KESTROVE_SHOT_DIR"))
        paintScreen("plans_back_over_7");
}

}  // namespace
