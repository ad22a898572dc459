// The coach's plans set aside for the powerplay on the match screen, on
// SDL's dummy driver: the restrictions message that names them, kept inside
// its dialog, and the bowling panel at the first ball of over 7, where the
// coach's own plan is named again. And the bowler dialog opened by "Change
// Bowler" when the bowler due has bowled his overs.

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
#include "platform/random.h"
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
        named = named || row.text.rfind("Rope Trick (your own plan):", 0) == 0;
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

// The coach fields and changes no bowler until the one due at his end has
// bowled his overs. "Change Bowler" then opens the bowler dialog with the
// best bowler of the side's order who may bowl the over marked (bowling
// skill and form; not the keeper, the bowler of the last over, one with no
// overs left or a player who does not bowl), not the bowler due nor the
// first row; Confirm puts the
// marked bowler on.
TEST_F(PlansSetAsideScreenTest, TheBowlerDialogMarksABowlerWhoMayBowlWhenTheOneDueHasBowledOut)
{
    // The same match whatever ran before: with another, a wicket on the
    // over's last ball may leave its message over the button.
    seedRandom(1);
    g_playMode = PLAYMODE_MANUAL_BALL;
    addMatch(0);
    CMatch& m = enterMatch(2);   // the coach's side fields
    ASSERT_EQ(USER_FIELDING, g_userRole);
    const int32_t most = m.mc_playingConditions.mi_maxBowlerOvers;
    ASSERT_GT(most, 0);
    auto dueBowledOut = [&]() {
        const CInnings& innings = m.currentInnings();
        return innings.mi_legalBalls % 6 == 0 && innings.mc_bowling[m.mi_bowler].mi_balls / 6 >= most;
    };
    for (int guard = 0; guard < 400 && m.mi_curInnings == 0 && !dueBowledOut(); ++guard) {
        if (!answerEverything())
            click(g_mainButton);
    }
    ASSERT_TRUE(dueBowledOut());
    const int32_t due = m.mi_bowler;
    const int32_t last = due == m.mi_endBowler1 ? m.mi_endBowler2 : m.mi_endBowler1;
    const CMatchSide& side = m.fieldingSheet();
    int32_t expected = -1;
    float best = 0.0f;
    for (int32_t slot = 0; slot < 11; ++slot) {
        const CPlayer& player = getPlayer(checkPlayerNumber(side.mc_players[slot].mi_player));
        const float rating = static_cast<float>(player.mi_bowlSkill) + player.mf_bowlingForm;
        if (slot == side.mi_keeperSlot[0] || slot == last ||
            m.currentInnings().mc_bowling[slot].mi_balls / 6 >= most || player.mi_bowlingType < 1 ||
            player.mi_bowlingType > 6)
            continue;
        if (expected < 0 || rating > best) {
            expected = slot;
            best = rating;
        }
    }
    ASSERT_GT(expected, 0);

    ASSERT_FALSE(g_changeBowlerButton->mb_disabled);
    click(g_changeBowlerButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    for (int32_t row = 0; row < 11; ++row)
        EXPECT_EQ(row == expected ? 1 : 0, g_playerSelectBoxes[row]->mb_checked) << "row " << row;
    if (std::getenv("KESTROVE_SHOT_DIR"))
        paintScreen("bowled_out_prompt");
    click(g_playerSelectConfirmButton);
    EXPECT_FALSE(g_playerSelectDialog->mb_visible);
    EXPECT_EQ(expected, m.mi_bowler);
}

}  // namespace
