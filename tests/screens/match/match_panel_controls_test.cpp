// The match screen's panel controls on SDL's dummy driver: the aggression
// buttons with their clamp and lock box, the fielding user's plan buttons,
// the information selector, the innings spots, the view button and the hit
// areas of the information panel.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <SDL/SDL_ttf.h>

#include "data/helpers.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "gui/draw_list_probe.h"
#include "match/bowl_plan.h"
#include "screens/match/match_autoplay_dialog.h"
#include "screens/match/match_panels.h"
#include "gui/lists.h"
#include "match/display.h"
#include "match/match_autoplay.h"
#include "platform/random.h"
#include "screens/match/match_panel_controls.h"
#include "screens/match/match_panel_state.h"
#include "screens/match/player_dialog.h"
#include "screens/match/player_selection_dialog.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/scorecard/scorecard_screen.h"

namespace {

using PanelControlsTest = MatchScreenFixture;

CMatchPlayer& crease(CMatch& m, bool batting, int32_t position)
{
    const CInnings& innings = m.currentInnings();
    const int32_t team = batting ? innings.mi_battingTeam : innings.mi_fieldingTeam;
    CMatchSide& side = team == m.mi_team1 ? m.mc_side1 : m.mc_side2;
    return side.mc_players[batting ? innings.mi_battingOrder[position] : position];
}

TEST_F(PanelControlsTest, AggressionClampsAtTheTopAndTheLockCopiesToEveryBowler)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    ASSERT_EQ(USER_BATTING, g_userRole);
    CMatchPlayer& batsman = crease(m, true, m.mi_batsmanA);
    const int32_t b1 = m.mi_endBowler1;
    const int32_t b2 = m.mi_endBowler2;
    ASSERT_TRUE(isSlot(b1));

    // Unlocked: only the value against bowler 1 moves, held at 100.
    setBattingAggressionLocked(m, 1, false);
    batsman.mf_opponentValue[b1] = 95.0f;
    batsman.mf_opponentValue[(b1 + 1) % 11] = 40.0f;
    click(g_aggressionButtons[1]);  // pair 1 ">"
    EXPECT_FLOAT_EQ(100.0f, batsman.mf_opponentValue[b1]);
    click(g_aggressionButtons[1]);
    EXPECT_FLOAT_EQ(100.0f, batsman.mf_opponentValue[b1]);
    EXPECT_FLOAT_EQ(40.0f, batsman.mf_opponentValue[(b1 + 1) % 11]);

    // Locked: the changed value goes to all eleven.
    setBattingAggressionLocked(m, 1, true);
    click(g_aggressionButtons[0]);  // pair 1 "<"
    for (float v : batsman.mf_opponentValue)
        EXPECT_FLOAT_EQ(90.0f, v);
    // Pair 2 is batsman 1 against bowler 2, held at 0 going down.
    if (isSlot(b2)) {
        setBattingAggressionLocked(m, 1, false);
        batsman.mf_opponentValue[b2] = 5.0f;
        click(g_aggressionButtons[2]);
        EXPECT_FLOAT_EQ(0.0f, batsman.mf_opponentValue[b2]);
    }

    // Pairs 3 and 4 are batsman 2's, against bowler 1 and bowler 2.
    CMatchPlayer& other = crease(m, true, m.mi_batsmanB);
    setBattingAggressionLocked(m, 1, false);
    setBattingAggressionLocked(m, 2, false);
    std::fill(std::begin(batsman.mf_opponentValue), std::end(batsman.mf_opponentValue), 50.0f);
    std::fill(std::begin(other.mf_opponentValue), std::end(other.mf_opponentValue), 50.0f);
    click(g_aggressionButtons[5]);  // pair 3 ">"
    EXPECT_FLOAT_EQ(60.0f, other.mf_opponentValue[b1]);
    if (isSlot(b2)) {
        click(g_aggressionButtons[6]);  // pair 4 "<"
        EXPECT_FLOAT_EQ(40.0f, other.mf_opponentValue[b2]);
    }
    for (float v : batsman.mf_opponentValue)
        EXPECT_FLOAT_EQ(50.0f, v) << "batsman 1 is left alone";
}

// The fielding user's "<" and ">" step the bowler's own plan against each
// batsman, one plan at a time, held at the first and the last of his class;
// the batting side's player in the bowler's slot keeps his plans, and the
// lower pairs of buttons step nothing.
TEST_F(PanelControlsTest, TheFieldingUserStepsTheBowlersPlans)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    ASSERT_EQ(USER_FIELDING, g_userRole);
    ASSERT_TRUE(isSlot(m.mi_bowler));
    CMatchPlayer& bowler = crease(m, false, m.mi_bowler);
    const CInnings& innings = m.currentInnings();
    const CMatchPlayer& namesake =
        (innings.mi_battingTeam == m.mi_team1 ? m.mc_side1 : m.mc_side2).mc_players[m.mi_bowler];
    const std::vector<int32_t> namesakePlans(std::begin(namesake.mi_bowlPlans), std::end(namesake.mi_bowlPlans));
    const int32_t last = g_curBowlPlanCounts[std::clamp(bowler.mi_bowlerClass, 0, 2)] - 1;
    ASSERT_GE(last, 2);
    const int32_t a = m.mi_batsmanA;
    const int32_t b = m.mi_batsmanB;
    ASSERT_NE(a, b);
    bowler.mi_bowlPlans[a] = 0;
    bowler.mi_bowlPlans[b] = 0;
    const struct {
        int button;
        int32_t planA, planB;
    } clicks[] = {
        {0, 0, 0},  // "<" at the first plan stays there
        {1, 1, 0}, {1, 2, 0}, {0, 1, 0},
        {3, 1, 1}, {3, 1, 2}, {2, 1, 1},
        {4, 1, 1}, {5, 1, 1}, {6, 1, 1}, {7, 1, 1},
    };
    for (const auto& c : clicks) {
        click(g_aggressionButtons[c.button]);
        EXPECT_EQ(c.planA, bowler.mi_bowlPlans[a]) << c.button;
        EXPECT_EQ(c.planB, bowler.mi_bowlPlans[b]) << c.button;
    }
    for (int k = 0; k < last + 5; ++k)
        EXPECT_TRUE(stepBowlerPlan(m, 1, +1));
    EXPECT_EQ(last, bowler.mi_bowlPlans[a]);
    EXPECT_EQ(1, bowler.mi_bowlPlans[b]);
    EXPECT_TRUE(stepBowlerPlan(m, 1, -1));
    EXPECT_EQ(last - 1, bowler.mi_bowlPlans[a]);
    EXPECT_FALSE(stepBowlerPlan(m, 3, +1));
    EXPECT_FALSE(stepBowlerPlan(m, 0, +1));
    // Nobody to step for: no bowler, or no batsman at that end.
    const int32_t bowlerSlot = m.mi_bowler;
    m.mi_bowler = -1;
    EXPECT_FALSE(stepBowlerPlan(m, 1, +1));
    m.mi_bowler = bowlerSlot;
    m.mi_batsmanA = -1;
    EXPECT_FALSE(stepBowlerPlan(m, 1, +1));
    m.mi_batsmanA = a;
    EXPECT_EQ(last - 1, bowler.mi_bowlPlans[a]);
    EXPECT_EQ(namesakePlans, std::vector<int32_t>(std::begin(namesake.mi_bowlPlans), std::end(namesake.mi_bowlPlans)));
}

// The first field of the format's tables that keeps to the powerplay
// restrictions (nine or more fielders inside the ring) and the first that
// breaks them (fewer than seven); -1 where there is none.
void restrictionFields(int32_t& keeps, int32_t& breaks)
{
    for (const CFieldSetup& field : *g_curFieldSetups) {
        const int count = countRestrictedFielders(field);
        if (keeps < 0 && count >= 9)
            keeps = field.mi_id;
        if (breaks < 0 && count < 7)
            breaks = field.mi_id;
    }
}

// A plan of the coach's own is named in yellow on the bowling panel, but in
// red when the field of any of its balls breaks the powerplay, though
// another keeps to it: ">" steps the bowler onto each.
TEST_F(PanelControlsTest, AnOwnPlanThatBreaksTheRestrictionsIsNamedInRed)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    ASSERT_EQ(USER_FIELDING, g_userRole);
    ASSERT_TRUE(isSlot(m.mi_bowler));
    ASSERT_LT(m.getProgressPercent(), 30.0f);
    selectFormatTables(m.mi_type);
    int32_t keeps = -1, breaks = -1;
    restrictionFields(keeps, breaks);
    ASSERT_GE(keeps, 0);
    ASSERT_GE(breaks, 0);
    CMatchPlayer& bowler = crease(m, false, m.mi_bowler);
    const int planClass = std::clamp(bowler.mi_bowlerClass, 0, 2);
    std::vector<CBowlPlan>& table = *g_curBowlPlans[planClass];
    CBowlPlan ring = table[0];
    snprintf(ring.ms_name, sizeof ring.ms_name, "%s", "Own Ring");
    ring.mb_userPlan = 1;
    ring.mb_firstPowerplayOk = ring.mb_laterPowerplayOk = 1;
    ring.mvo_balls.resize(2, ring.mvo_balls.front());
    ring.mvo_balls[0].mi_fieldSetup = ring.mvo_balls[1].mi_fieldSetup = keeps;
    CBowlPlan rope = ring;
    snprintf(rope.ms_name, sizeof rope.ms_name, "%s", "Own Ring then Rope");
    rope.mvo_balls[1].mi_fieldSetup = breaks;
    // They stand in for the last two plans of the table.
    const int32_t last = static_cast<int32_t>(table.size()) - 1;
    ASSERT_EQ(last + 1, g_curBowlPlanCounts[planClass]);
    const CBowlPlan keptRing = table[static_cast<size_t>(last - 1)];
    const CBowlPlan keptRope = table[static_cast<size_t>(last)];
    table[static_cast<size_t>(last - 1)] = ring;
    table[static_cast<size_t>(last)] = rope;
    bowler.mi_bowlPlans[m.mi_batsmanA] = last - 2;
    auto nameOnPanel = [&]() {
        g_matchDrawLists.clear();
        drawBowlingPanel();
        return textAt(g_matchDrawLists, 95, 311);
    };
    click(g_aggressionButtons[1]);  // ">" against batsman 1
    ASSERT_EQ(last - 1, bowler.mi_bowlPlans[m.mi_batsmanA]);
    const CDrawTextItem* shown = nameOnPanel();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("Own Ring", shown->text);
    EXPECT_EQ(7, shown->colour);
    click(g_aggressionButtons[1]);
    ASSERT_EQ(last, bowler.mi_bowlPlans[m.mi_batsmanA]);
    // Too wide for its spot, its name is cut to it on one line, in red.
    shown = nameOnPanel();
    ASSERT_NE(nullptr, shown);
    EXPECT_EQ("Own Ring then...", shown->text);
    EXPECT_EQ(14, shown->colour);
    EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 95, 305));
    EXPECT_EQ(nullptr, textAt(g_matchDrawLists, 95, 318));
    if (std::getenv("KESTROVE_SHOT_DIR"))
        paintScreen("own_plan_red");
    bowler.mi_bowlPlans[m.mi_batsmanA] = 0;
    table[static_cast<size_t>(last - 1)] = keptRing;
    table[static_cast<size_t>(last)] = keptRope;
}

// Each end's bowler is checked against each batsman with his own plan: in
// turn one of the four pairs (bowler 1 or 2 against batsman A or B) has a
// plan that breaks the powerplay, the other three one that keeps to it; the
// panel names that pair's plan in red when its bowler is on, the others in
// yellow.
TEST_F(PanelControlsTest, ThePlanOfEachBowlerAgainstEachBatsmanIsCheckedOnItsOwn)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    ASSERT_EQ(USER_FIELDING, g_userRole);
    ASSERT_LT(m.getProgressPercent(), 30.0f);
    const int32_t ends[2] = {m.mi_endBowler1, m.mi_endBowler2};
    const int32_t batsmen[2] = {m.mi_batsmanA, m.mi_batsmanB};
    ASSERT_TRUE(isSlot(ends[0]) && isSlot(ends[1]));
    ASSERT_NE(ends[0], ends[1]);
    ASSERT_NE(batsmen[0], batsmen[1]);
    selectFormatTables(m.mi_type);
    int32_t keeps = -1, breaks = -1;
    restrictionFields(keeps, breaks);
    ASSERT_GE(keeps, 0);
    ASSERT_GE(breaks, 0);

    // Plans 0 and 1 of each end bowler's class become "Ring", on a field
    // that keeps to the restrictions, and "Rope", on one that breaks them;
    // the tables are put back at the end.
    struct TablesGuard {
        std::vector<std::pair<std::vector<CBowlPlan>*, std::vector<CBowlPlan>>> kept;
        ~TablesGuard()
        {
            for (auto& [table, plans] : kept)
                *table = plans;
        }
    } guard;
    for (int32_t slot : ends) {
        const CPlayer& player = db_players[static_cast<size_t>(crease(m, false, slot).mi_player)];
        std::vector<CBowlPlan>* table = g_curBowlPlans[bowlerClassOfType(player.mi_bowlingType)];
        ASSERT_NE(nullptr, table);
        ASSERT_GE(table->size(), 2u);
        if (std::any_of(guard.kept.begin(), guard.kept.end(), [&](const auto& k) { return k.first == table; }))
            continue;
        guard.kept.emplace_back(table, *table);
        CBowlPlan ring = (*table)[0];
        snprintf(ring.ms_name, sizeof ring.ms_name, "%s", "Ring");
        ring.mb_userPlan = 1;
        ring.mb_firstPowerplayOk = ring.mb_laterPowerplayOk = 1;
        ring.mvo_balls.resize(2, ring.mvo_balls.front());
        ring.mvo_balls[0].mi_fieldSetup = ring.mvo_balls[1].mi_fieldSetup = keeps;
        CBowlPlan rope = ring;
        snprintf(rope.ms_name, sizeof rope.ms_name, "%s", "Rope");
        rope.mvo_balls[0].mi_fieldSetup = rope.mvo_balls[1].mi_fieldSetup = breaks;
        (*table)[0] = ring;
        (*table)[1] = rope;
    }

    const int32_t bowlerOn = m.mi_bowler;
    for (int broken = 0; broken < 4; ++broken) {
        SCOPED_TRACE(testing::Message() << "bowler " << broken / 2 + 1 << " against batsman " << "AB"[broken % 2]);
        for (int pair = 0; pair < 4; ++pair)
            crease(m, false, ends[pair / 2]).mi_bowlPlans[batsmen[pair % 2]] = pair == broken ? 1 : 0;
        layoutFieldingViewPanels();
        for (int pair = 0; pair < 4; ++pair)
            EXPECT_EQ(pair == broken ? 0 : 1, static_cast<int>(g_planAllowed[pair])) << "pair " << pair;
        for (int end = 0; end < 2; ++end) {
            m.mi_bowler = ends[end];
            g_matchDrawLists.clear();
            drawBowlingPanel();
            for (int b = 0; b < 2; ++b) {
                const bool red = 2 * end + b == broken;
                const CDrawTextItem* shown = textAt(g_matchDrawLists, 95, 311 + 40 * b);
                ASSERT_NE(nullptr, shown) << "end " << end + 1 << ", batsman " << "AB"[b];
                EXPECT_EQ(red ? "Rope" : "Ring", shown->text) << "end " << end + 1 << ", batsman " << "AB"[b];
                EXPECT_EQ(red ? 14 : 7, shown->colour) << "end " << end + 1 << ", batsman " << "AB"[b];
            }
        }
        m.mi_bowler = bowlerOn;
    }
}

TEST_F(PanelControlsTest, SelectorSpotsAndTheViewButton)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    // "Other Scores" with one match leaves the bar disabled.
    g_infoPanelList->mv_items.push_back(g_infoPanelList->mv_items[0]);
    g_infoPanelList->mv_items.back().mi_id = 5;
    g_infoPanelList->selectById(5);
    g_infoPanelList->mi_mode = DROPDOWN_PICKED;
    matchScreen_update();
    EXPECT_EQ(INFOVIEW_OTHER_SCORES, matchview_currentview);
    EXPECT_TRUE(g_infoPanelScrollBar->mb_disabled);
    EXPECT_EQ(DROPDOWN_CLOSED, g_infoPanelList->mi_mode);

    g_infoPanelList->selectById(31);
    g_infoPanelList->mi_mode = DROPDOWN_PICKED;
    g_graphGrowthTicks = 30;
    matchScreen_update();
    EXPECT_EQ(INFOVIEW_MANHATTAN, matchview_currentview);
    EXPECT_EQ(0, g_graphGrowthTicks);
    EXPECT_FALSE(g_infoPanelScrollBar->mb_visible);

    g_scorePanelView = SCOREPANEL_SCOREBOARD;
    click(g_viewModeButton);
    EXPECT_EQ(SCOREPANEL_CARD, g_scorePanelView);
    EXPECT_STREQ("View Scoreboard", g_viewModeButton->ms_caption);
    click(g_viewModeButton);
    EXPECT_EQ(SCOREPANEL_SCOREBOARD, g_scorePanelView);
    EXPECT_STREQ("View Detailed Card", g_viewModeButton->ms_caption);
    EXPECT_EQ(m.mi_curInnings, g_viewedInnings);

    click(g_inningsSpots[0]);
    EXPECT_EQ(SCOREPANEL_CARD, g_scorePanelView);
    EXPECT_EQ(0, g_viewedInnings);
    click(g_conditionsButton);
    EXPECT_EQ(SCOREPANEL_PITCH, g_scorePanelView);
}

TEST_F(PanelControlsTest, ClicksOnTheRecentBallsAndOversReplayOnlyRealDeliveries)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    m.mvo_ballRecords.resize(2);
    clearBallAnimationQueue();
    g_window->mb_leftButton = 1;

    // A Recent Overs cell without a delivery does nothing.
    matchview_currentview = INFOVIEW_RECENT_OVERS;
    std::fill(std::begin(g_overGridEvents), std::end(g_overGridEvents), -1);
    g_window->mi_mouseX = 470;
    g_window->mi_mouseY = 520;
    handlePanelControls(false, false);
    EXPECT_TRUE(g_ballAnimationQueue.empty());
    // The hovered cell follows the mouse along a row and down a column.
    EXPECT_EQ(0, g_overGridCell[0]);
    EXPECT_EQ(0, g_overGridCell[1]);
    const struct {
        int x, y, column, row;
    } hovers[] = {{510, 520, 1, 0}, {510, 560, 1, 1}, {470, 560, 0, 1}, {900, 560, -1, -1}};
    for (const auto& h : hovers) {
        g_window->mi_mouseX = h.x;
        g_window->mi_mouseY = h.y;
        handlePanelControls(false, false);
        EXPECT_EQ(h.column, g_overGridCell[0]) << h.x << "," << h.y;
        EXPECT_EQ(h.row, g_overGridCell[1]) << h.x << "," << h.y;
    }

    // A Recent Balls row naming a delivery past the records does nothing;
    // one naming a record replays it alone, with play halted.
    matchview_currentview = INFOVIEW_RECENT_BALLS;
    g_overGridEvents[1] = 2;
    g_window->mi_mouseX = 300;
    g_window->mi_mouseY = 560;
    handlePanelControls(false, false);
    EXPECT_TRUE(g_ballAnimationQueue.empty());
    g_overGridEvents[1] = 1;
    g_playState = PLAYSTATE_RUNNING;
    handlePanelControls(false, false);
    ASSERT_EQ(1u, g_ballAnimationQueue.size());
    EXPECT_EQ(1, g_ballAnimationQueue.front().mi_ballRecord);
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    // The replayed record is marked as followed, as a bowled one is.
    EXPECT_EQ(0, m.mvo_ballRecords[0].mb_superseded);
    EXPECT_EQ(1, m.mvo_ballRecords[1].mb_superseded);
    g_window->mb_leftButton = 0;
    clearBallAnimationQueue();
}

TEST(PanelHitAreas, CellsRowsAndReplayIndices)
{
    // The bands beyond the tenth column (x 890) and below the fourth row
    // (y 670..699) hold no cell.
    const struct {
        int x, y, column, row, ballsRow;
    } cases[] = {
        {451, 511, 0, 0, 0},   {849, 669, 9, 3, 3}, {889, 669, -1, -1, 3}, {849, 699, -1, -1, -1}, {450, 600, -1, -1, 2}, {700, 510, -1, -1, -1},
        {890, 600, -1, -1, 2}, {204, 550, -1, -1, 1}, {980, 550, -1, -1, -1}, {530, 590, 2, 2, 2},
    };
    for (const auto& c : cases) {
        int column = 0, row = 0;
        EXPECT_EQ(c.column >= 0, overGridCellAt(c.x, c.y, column, row)) << c.x << "," << c.y;
        EXPECT_EQ(c.column, column) << c.x << "," << c.y;
        EXPECT_EQ(c.row, row) << c.x << "," << c.y;
        EXPECT_EQ(c.ballsRow, recentBallsRowAt(c.x, c.y)) << c.x << "," << c.y;
    }
    CMatch m;
    m.mvo_ballRecords.resize(3);
    EXPECT_TRUE(isReplayableIndex(m, 0));
    EXPECT_TRUE(isReplayableIndex(m, 2));
    EXPECT_FALSE(isReplayableIndex(m, 3));
    EXPECT_FALSE(isReplayableIndex(m, -1));
    CInfoViewChoice choice;
    EXPECT_FALSE(infoViewOfItem(6, choice));
    EXPECT_TRUE(infoViewOfItem(34, choice));
    EXPECT_EQ(INFOVIEW_FALL_OF_WICKETS, choice.mi_view);
}

// Every item of the information selector: its view, whether the panel's
// scroll bar shows, and the graphs starting to grow again.
TEST_F(PanelControlsTest, EverySelectorItemSetsItsViewAndScrollBar)
{
    addMatch(0);
    addMatch(1);
    addMatch(2);
    enterMatch(1);
    const struct {
        int id, view;
        bool bar, restart;
    } items[] = {
        {1, INFOVIEW_RECENT_OVERS, true, false},   {2, INFOVIEW_RECENT_BALLS, true, false},
        {3, INFOVIEW_CONDITIONS, false, false},    {4, INFOVIEW_PARTNERSHIP, false, false},
        {5, INFOVIEW_OTHER_SCORES, true, false},   {31, INFOVIEW_MANHATTAN, false, true},
        {32, INFOVIEW_WORM, false, true},          {33, INFOVIEW_CUMULATIVE, false, true},
        {34, INFOVIEW_FALL_OF_WICKETS, false, true},
    };
    // From a view of the other kind each time, so that every item has to
    // set the bar and the view itself.
    for (const auto& item : items)
        for (int from : {3, 1, item.id}) {
            g_infoPanelList->selectById(from);
            g_infoPanelList->mi_mode = DROPDOWN_PICKED;
            matchScreen_update();
            g_graphGrowthTicks = 30;
            g_infoPanelList->selectById(item.id);
            ASSERT_EQ(item.id, g_infoPanelList->getSelectedId());
            g_infoPanelList->mi_mode = DROPDOWN_PICKED;
            matchScreen_update();
            EXPECT_EQ(item.view, matchview_currentview) << item.id << " from " << from;
            EXPECT_EQ(item.bar, g_infoPanelScrollBar->mb_visible != 0) << item.id << " from " << from;
            EXPECT_EQ(item.restart ? 0 : 30, g_graphGrowthTicks) << item.id << " from " << from;
            EXPECT_EQ(DROPDOWN_CLOSED, g_infoPanelList->mi_mode);
        }
    // Three matches today: "Other Scores" scrolls by one.
    g_infoPanelList->selectById(5);
    g_infoPanelList->mi_mode = DROPDOWN_PICKED;
    matchScreen_update();
    EXPECT_FALSE(g_infoPanelScrollBar->mb_disabled);
    EXPECT_EQ(1, g_infoPanelScrollBar->mi_maximum);
    EXPECT_EQ(0, g_infoPanelScrollBar->mi_value);
}

// A click on the "Other Scores" list opens the scorecard of the match on the
// row, the upper row the first listed and the lower row the next; the same
// click in another view opens nothing.
TEST_F(PanelControlsTest, OtherScoresRowsOpenTheirScorecards)
{
    addMatch(0);
    addMatch(1);
    addMatch(2);
    enterMatch(1);
    CScreenRecord scorecard;
    scorecard.mi_id = kScorecardScreen;
    m_application->mvo_screens.push_back(scorecard);
    CMatch* const savedMatch = g_scorecardMatch;
    const int savedIndex = g_scorecardListIndex;
    const int savedKind = g_scorecardListKind;
    // The match screen stays entered: its leave is kept for the tear-down.
    const ScreenCallback leave = g_window->mp_leave;
    g_window->mp_leave = emptyScreenCallback;

    g_window->mb_leftButton = 1;
    g_window->mi_mouseX = 300;
    for (int view : {INFOVIEW_RECENT_OVERS, INFOVIEW_CONDITIONS, INFOVIEW_PARTNERSHIP}) {
        matchview_currentview = view;
        g_scorecardMatch = nullptr;
        g_window->mi_mouseY = 560;
        handlePanelControls(false, false);
        EXPECT_EQ(nullptr, g_scorecardMatch) << view;
        EXPECT_EQ(kMatchScreen, m_application->mi_screenId) << view;
    }
    matchview_currentview = INFOVIEW_OTHER_SCORES;
    g_firstOtherScore = 1;
    const struct {
        int y, index;
    } rows[] = {{520, 1}, {600, 1}, {601, 2}, {665, 2}};
    for (const auto& row : rows) {
        g_scorecardMatch = nullptr;
        g_window->mi_mouseY = row.y;
        EXPECT_TRUE(handlePanelControls(false, false)) << row.y;
        EXPECT_EQ(db_matches[static_cast<size_t>(row.index)], g_scorecardMatch) << row.y;
        EXPECT_EQ(0, g_scorecardListKind);
        EXPECT_EQ(kScorecardScreen, m_application->mi_screenId);
        m_application->mi_screenId = kMatchScreen;
        g_window->mp_leave = emptyScreenCallback;
    }
    // Past the last match of the day: nothing.
    g_firstOtherScore = 2;
    g_scorecardMatch = nullptr;
    g_window->mi_mouseY = 650;
    handlePanelControls(false, false);
    EXPECT_EQ(nullptr, g_scorecardMatch);
    g_window->mb_leftButton = 0;
    g_scorecardMatch = savedMatch;
    g_scorecardListIndex = savedIndex;
    g_scorecardListKind = savedKind;
    g_window->mp_leave = leave;
}

// A card row opens the player dialog; with X held it opens the row menu
// instead, and that ends the tick: an arrow key held in the same tick waits.
// A tick with nothing to do rebuilds nothing.
TEST_F(PanelControlsTest, CardRowsOpenTheDialogOrWithXTheMenuThatEndsTheTick)
{
    addMatch(0);
    enterMatch(1);
    g_scorePanelView = SCOREPANEL_CARD;
    layoutScoreRowSpots();
    ASSERT_FALSE(g_playerDialogBox->mb_visible);
    ASSERT_FALSE(g_rowMenu->mb_visible);

    // Nothing clicked: no redraw is asked for.
    matchScreen_update();
    g_matchDrawLists.clear();
    m_window->mb_redraw = 0;
    matchScreen_update();
    EXPECT_EQ(0, m_window->mb_redraw);
    EXPECT_TRUE(g_matchDrawLists.texts().empty());

    click(g_battingRowSpots[0]);
    EXPECT_TRUE(g_playerDialogBox->mb_visible);
    EXPECT_FALSE(g_rowMenu->mb_visible);
    EXPECT_EQ(1, m_window->mb_redraw);
    click(g_playerDialogClose);
    ASSERT_FALSE(g_playerDialogBox->mb_visible);

    // With the Right arrow held in the same tick the pace stays.
    const int32_t mode = g_playMode;
    g_window->mab_keys[45] = 1;
    g_window->mab_keys[205] = 1;
    click(g_battingRowSpots[0]);
    g_window->mab_keys[45] = 0;
    g_window->mab_keys[205] = 0;
    EXPECT_TRUE(g_rowMenu->mb_visible);
    EXPECT_FALSE(g_playerDialogBox->mb_visible);
    EXPECT_EQ(mode, g_playMode);
    g_rowMenu->close();
    matchScreen_update();
}

// The row menu, from a batsman's "Info" button and from a card row with X
// held, is as wide as its widest item measured in the menu's font: every
// item ends inside it with the margin it starts with.
TEST_F(PanelControlsTest, TheRowMenuHoldsItsWidestItem)
{
    addMatch(0);
    enterMatch(1);
    ASSERT_NE(nullptr, g_font12);
    const auto expectItemsInside = [](const char* from) {
        ASSERT_TRUE(g_rowMenu->mb_visible) << from;
        bool highlights = false;
        for (const CListItem& item : g_rowMenu->mv_items) {
            int w = 0, h = 0;
            ASSERT_EQ(0, TTF_SizeText(g_font12, item.ms_text, &w, &h));
            EXPECT_LE(3 + w, g_rowMenu->mi_w - 3) << from << ": \"" << item.ms_text << "\"";
            highlights = highlights || std::string(item.ms_text) == "View innings highlights";
        }
        EXPECT_TRUE(highlights) << from;
        g_rowMenu->close();
        matchScreen_update();
    };
    click(g_batsmanInfoButtons[0]);
    expectItemsInside("Info");
    g_scorePanelView = SCOREPANEL_CARD;
    layoutScoreRowSpots();
    g_window->mab_keys[45] = 1;
    click(g_battingRowSpots[0]);
    g_window->mab_keys[45] = 0;
    expectItemsInside("card row");
}

// The row menu of a batsman who is out: "View dismissal" plays the ball
// that got him out and nothing else; "View innings highlights" plays his
// innings, his scoring shots with it.
TEST_F(PanelControlsTest, TheRowMenuViewsTheDismissalOrTheWholeInnings)
{
    seedRandom(5);
    addMatch(0);
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);   // the user's side bats
    int32_t position = -1;
    for (int guard = 0; guard < 1500 && position < 0 && m.mi_curInnings == 0; ++guard) {
        clearMatchMessages();
        g_messageDialog->reset();
        if (g_playerSelectDialog->mb_visible) {
            g_playerSelectConfirmButton->mi_state = GUI_CLICKED;
            matchScreen_update();
            continue;
        }
        const CInnings& innings = m.currentInnings();
        CMatchSide& batting = innings.mi_battingTeam == m.mi_team1 ? m.mc_side1 : m.mc_side2;
        for (CMatchPlayer& p : batting.mc_players)
            std::fill(std::begin(p.mf_opponentValue), std::end(p.mf_opponentValue), 100.0f);
        click(g_mainButton);
        while (g_animationDialog->mb_visible)
            matchScreen_postUpdate();
        for (int32_t r = 0; r < 11 && position < 0; ++r) {
            const int32_t line = innings.mi_battingOrder[r];
            if (isSlot(line) && innings.mc_batting[line].mi_dismissal > 0 && innings.mc_batting[line].getRuns() >= 4)
                position = r;
        }
    }
    ASSERT_GE(position, 0) << "no batsman out after scoring a few";
    clearMatchMessages();
    g_messageDialog->reset();
    g_playerSelectDialog->reset();

    const auto choose = [&](int32_t id) {
        g_viewedInnings = 0;
        g_scorePanelView = SCOREPANEL_CARD;
        layoutScoreRowSpots();
        g_window->mab_keys[45] = 1;
        click(g_battingRowSpots[position]);
        g_window->mab_keys[45] = 0;
        EXPECT_TRUE(g_rowMenu->mb_visible);
        int chosen = -1;
        for (size_t i = 0; i < g_rowMenu->mv_items.size(); ++i)
            if (g_rowMenu->mv_items[i].mi_id == id)
                chosen = static_cast<int>(i);
        EXPECT_GE(chosen, 0) << id;
        g_rowMenu->mi_highlighted = chosen;
        g_rowMenu->mi_mode = MENU_CHOSEN;
        matchScreen_update();
        std::vector<CBallAnimationRef> queued(g_ballAnimationQueue.begin(), g_ballAnimationQueue.end());
        while (g_animationDialog->mb_visible)
            matchScreen_postUpdate();
        return queued;
    };
    const std::vector<CBallAnimationRef> dismissal = choose(1);
    ASSERT_EQ(1u, dismissal.size());
    ASSERT_GE(dismissal[0].mi_ballRecord, 0);
    ASSERT_LT(static_cast<size_t>(dismissal[0].mi_ballRecord), m.mvo_ballRecords.size());
    EXPECT_EQ(1, m.mvo_ballRecords[static_cast<size_t>(dismissal[0].mi_ballRecord)].mb_wicketMarker);
    const std::vector<CBallAnimationRef> innings = choose(2);
    EXPECT_GT(innings.size(), 1u);
    EXPECT_TRUE(std::any_of(innings.begin(), innings.end(), [&](const CBallAnimationRef& r) {
        return r.mi_ballRecord == dismissal[0].mi_ballRecord;
    }));
}

// In the chase, with the first innings' card on view, the row menu offers
// and plays that innings' lines: a batsman out there (and not in the chase)
// gets "View dismissal" with his own wicket, a bowler who took wickets there
// (and none in the chase) "View wickets" with his own.
TEST_F(PanelControlsTest, TheRowMenuOfAnEarlierInningsReadsThatInnings)
{
    const HudMessageGuard restore;
    struct StopPoint {
        int32_t saved = g_autoplayStopPoint;
        ~StopPoint() { g_autoplayStopPoint = saved; }
    } stopPoint;
    seedRandom(11);
    addMatch(0);
    db_coaches.emplace_back();
    db_coaches.back().mi_club = db_matches[0]->mi_team1;
    CMatch& m = enterMatch(1);
    click(g_autoplayButton);
    click(g_autoplayDialog->mvp_children[1]);   // to the end of the innings
    click(g_autoplayDialog->mvp_children[4]);   // "Yes"
    // On to the chase as the coach goes on.
    answerEverything();
    if (g_nextStageButton->mb_visible && !g_nextStageButton->mb_disabled)
        click(g_nextStageButton);
    answerEverything();
    ASSERT_EQ(1, m.mi_curInnings);
    ASSERT_NE(kStateMatchOver, m.mi_state);
    click(g_inningsSpots[0]);
    ASSERT_EQ(0, g_viewedInnings);
    ASSERT_EQ(SCOREPANEL_CARD, g_scorePanelView);
    const CInnings& first = m.mc_innings[0];
    const CInnings& chase = m.mc_innings[1];

    const auto choose = [&](CGUIObject* spot, int32_t id) {
        g_window->mab_keys[45] = 1;
        click(spot);
        g_window->mab_keys[45] = 0;
        EXPECT_TRUE(g_rowMenu->mb_visible);
        EXPECT_EQ(0, g_rowMenuContext[3]);
        int chosen = -1;
        for (size_t i = 0; i < g_rowMenu->mv_items.size(); ++i)
            if (g_rowMenu->mv_items[i].mi_id == id)
                chosen = static_cast<int>(i);
        EXPECT_GE(chosen, 0) << "item " << id << " not offered";
        std::vector<CBallAnimationRef> queued;
        if (chosen < 0) {
            g_rowMenu->close();
            return queued;
        }
        g_rowMenu->mi_highlighted = chosen;
        g_rowMenu->mi_mode = MENU_CHOSEN;
        matchScreen_update();
        queued.assign(g_ballAnimationQueue.begin(), g_ballAnimationQueue.end());
        return queued;
    };
    const auto finishAnimation = [] {
        while (g_animationDialog->mb_visible)
            matchScreen_postUpdate();
    };

    // A batsman out in the first innings whose line of the chase is not.
    int32_t position = -1;
    for (int32_t r = 0; r < 11 && position < 0; ++r) {
        const int32_t line = first.mi_battingOrder[r];
        if (isSlot(line) && first.mc_batting[line].mi_dismissal > 0 && chase.mc_batting[line].mi_dismissal <= 0)
            position = r;
    }
    ASSERT_GE(position, 0) << "no batsman out in the first innings only";
    const int32_t line = first.mi_battingOrder[position];
    const int32_t batsman = first.mc_batting[line].mi_player;
    const std::vector<CBallAnimationRef> dismissal = choose(g_battingRowSpots[position], 1);
    EXPECT_EQ(std::string(getPlayer(checkPlayerNumber(batsman)).ms_surname) + " wicket", g_hudMessage);
    ASSERT_EQ(1u, dismissal.size());
    const auto& record = m.mvo_ballRecords[static_cast<size_t>(dismissal[0].mi_ballRecord)];
    EXPECT_EQ(1, record.mb_wicketMarker);
    EXPECT_EQ(batsman, record.mi_striker);
    finishAnimation();

    // A bowler with wickets in the first innings and none in the chase.
    int row = -1;
    for (int r = 0; r < 5 && row < 0; ++r) {
        const int32_t b = g_bowlingRowLines[r];
        if (g_bowlingRowSpots[r]->mb_visible && isSlot(b) && first.mc_bowling[b].mi_wickets > 0 &&
            chase.mc_bowling[b].mi_wickets == 0)
            row = r;
    }
    ASSERT_GE(row, 0) << "no bowler with wickets in the first innings only";
    const int32_t bowler = first.mc_bowling[g_bowlingRowLines[row]].mi_player;
    const std::vector<CBallAnimationRef> wickets = choose(g_bowlingRowSpots[row], 1);
    EXPECT_EQ(std::string(getPlayer(checkPlayerNumber(bowler)).ms_surname) + "'s wickets", g_hudMessage);
    ASSERT_FALSE(wickets.empty());
    for (const CBallAnimationRef& ref : wickets)
        EXPECT_EQ(bowler, m.mvo_ballRecords[static_cast<size_t>(ref.mi_ballRecord)].mi_bowler);
    finishAnimation();
}

}  // namespace
