// The player dialog on SDL's dummy driver: its tabs by subject, the plan
// buttons' limits, Close, the hand-over to the plan editor, and its three
// pages as draw lists (the tactics figures and plan rows, the innings
// statistics with the spider diagram and pitch map, and the statistics
// tables with their markers).

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "data/helpers.h"
#include "data/tables.h"
#include "app/startup.h"
#include "gui/draw_list.h"
#include "gui/draw_list_probe.h"
#include "gui/sprite.h"
#include "gui/lists.h"
#include "match/bowl_plan.h"
#include "match/match_autoplay.h"
#include "match/match_hud.h"
#include "match/plan_editing.h"
#include "people/player.h"
#include "screens/match/match_panel_controls.h"
#include "screens/match/match_panel_state.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/player_dialog.h"
#include "screens/match/player_selection_dialog.h"

namespace {

using PlayerDialogTest = MatchScreenFixture;

// The colour of the last filled square centred on (cx, cy).
int squareColour(const CDrawList& list, int cx, int cy)
{
    // Starts at -1, so a caller can tell that no square was drawn there. Each matching box
    // overwrites it, so where several squares share a centre the last drawn wins. The wicket ball
    // that gave a chance below is drawn as 2, then 5, then 19, and reads 19.
    int colour = -1;
    for (const CDrawRectItem& r : list.shapes())
        if (r.x1 == cx - 2 && r.y1 == cy - 2 && r.x2 == cx + 2 && r.y2 == cy + 2)
            colour = r.colour;
    return colour;
}

// Counts only items of kind kDrawLineKind. Filled squares, bars and panels live in the same shape
// list but are skipped, so on the innings page this is the number of spider lines.
int linesDrawn(const CDrawList& list)
{
    int n = 0;
    for (const CDrawRectItem& r : list.shapes())
        if (r.kind == kDrawLineKind)
            ++n;
    return n;
}

// Maps a batting position to its line in mc_batting through the batting order of the current
// innings only. Tests that look at an earlier innings index mc_innings and its order themselves.
int32_t lineOfPosition(const CMatch& m, int32_t position)
{
    return m.currentInnings().mi_battingOrder[position];
}

// The dialog's kind, innings and slot globals are set before the dialog opens, so it opens on this
// subject. Kinds up to 503 are batsmen and open for the batting user; every higher kind opens for
// the fielding user.
void openOn(int32_t kind, int32_t innings, int32_t line)
{
    g_playerDialogKind = kind;
    g_playerDialogInnings = innings;
    g_playerDialogSlot = line;
    openPlayerDialog(kind <= 503 ? USER_BATTING : USER_FIELDING);
}

TEST_F(PlayerDialogTest, TabsFollowTheSubjectAndTheChangeBowlerButton)
{
    addMatch(0);
    CMatch& m = enterMatch(2);  // the user fields
    // Play is set running so the test can see that opening the dialog halts it.
    g_playState = PLAYSTATE_RUNNING;

    // A bowler while "Change Bowler" shows: "Tactics" and "Statistics and
    // Skills", the first chosen, the plan controls shown.
    ASSERT_TRUE(g_changeBowlerButton->mb_visible);
    openOn(504, m.mi_curInnings, m.mi_endBowler1);
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    EXPECT_TRUE(g_playerDialogBox->mb_visible);
    // g_playerDialogTab counts from 1 while g_playerDialogTabs counts from 0, so tab n is
    // g_playerDialogTabs[n - 1]. Tab 4 is the statistics tab at index 3.
    EXPECT_EQ(1, g_playerDialogTab);
    EXPECT_TRUE(g_playerDialogTabs[0]->mb_visible);
    EXPECT_FALSE(g_playerDialogTabs[1]->mb_visible);
    EXPECT_TRUE(g_playerDialogTabs[3]->mb_visible);
    // Two tabs share the row here, so each takes half of the 800 pixels that a lone tab gets
    // further down.
    EXPECT_EQ(400, g_playerDialogTabs[3]->mi_w);
    EXPECT_TRUE(g_planEditButton1->mb_visible);
    // The second tab hides the plan controls.
    click(g_playerDialogTabs[3]);
    EXPECT_EQ(4, g_playerDialogTab);
    EXPECT_FALSE(g_planNextButton2->mb_visible);
    click(g_playerDialogClose);
    EXPECT_FALSE(g_playerDialogBox->mb_visible);
    // Closing the dialog does not resume play. The main button must still show the halted caption
    // and stay visible so the user can restart.
    EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    EXPECT_STREQ(mainButtonCaption(g_playMode, PLAYSTATE_HALTED), g_mainButton->ms_caption);
    EXPECT_TRUE(g_mainButton->mb_visible);

    // Without "Change Bowler": one full-width tab and no plan controls.
    g_changeBowlerButton->hide();
    // With "Change Bowler" hidden, kind 506 has no tactics page, and the dialog falls on the
    // statistics tab by itself.
    openOn(506, m.mi_curInnings, m.mi_endBowler1);
    EXPECT_EQ(4, g_playerDialogTab);
    EXPECT_FALSE(g_playerDialogTabs[0]->mb_visible);
    EXPECT_EQ(800, g_playerDialogTabs[3]->mi_w);
    EXPECT_STREQ("Statistics and Skills", g_playerDialogTabs[3]->ms_caption);
    EXPECT_FALSE(g_planPrevButton1->mb_visible);
    EXPECT_FALSE(g_planScrollBar1->mb_visible);
    click(g_playerDialogClose);

    // A batsman: "Innings Statistics" and "Statistics and Skills" side by
    // side, the first chosen, no stats list.
    openOn(503, m.mi_curInnings, lineOfPosition(m, 0));
    EXPECT_EQ(2, g_playerDialogTab);
    EXPECT_TRUE(g_playerDialogTabs[1]->mb_visible);
    EXPECT_STREQ("Innings Statistics", g_playerDialogTabs[1]->ms_caption);
    // The second tab starts at 409: the first tab's left edge of 8, plus its 400-pixel width, plus
    // one pixel.
    EXPECT_EQ(8, g_playerDialogTabs[1]->mi_x);
    EXPECT_EQ(409, g_playerDialogTabs[3]->mi_x);
    EXPECT_FALSE(g_playerDialogTabs[0]->mb_visible);
    EXPECT_FALSE(g_playerStatsList->mb_visible);
    EXPECT_FALSE(g_planEditButton1->mb_visible);
    // The screen's own widgets take no input while it is open.
    const int32_t balls = m.currentInnings().mi_legalBalls;
    click(g_mainButton);
    EXPECT_EQ(balls, m.currentInnings().mi_legalBalls);
}

// The open dialog covers the score panel: its scoreboard is not drawn until
// the dialog closes.
TEST_F(PlayerDialogTest, ScoreboardIsNotDrawnUnderTheOpenDialog)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    // The lists are cleared first so that only this draw's shapes are searched. The scoreboard
    // counts as drawn only if its exact panel rectangle, flagged as a panel, is present.
    auto scoreboardDrawn = [] {
        g_matchDrawLists.clear();
        drawScoreboardBlock();
        for (const CDrawRectItem& r : g_matchDrawLists.shapes())
            if (r.x1 == 203 && r.y1 == 123 && r.x2 == 1019 && r.y2 == 448 && r.isPanel == 1)
                return true;
        return false;
    };
    ASSERT_TRUE(scoreboardDrawn());
    openOn(504, m.mi_curInnings, m.mi_endBowler1);
    ASSERT_TRUE(g_playerDialogBox->mb_visible);
    // The same call that drew the panel before must leave it out while the dialog is visible.
    // After Close it must draw it again.
    EXPECT_FALSE(scoreboardDrawn());
    click(g_playerDialogClose);
    EXPECT_TRUE(scoreboardDrawn());
}

TEST_F(PlayerDialogTest, PlanButtonsStayWithinTheTableAndEditHandsThePlanOver)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    // The fielding sheet's player in the bowler's slot holds the plans. mi_bowlPlans is indexed by
    // the batsman's position (mi_batsmanA), not by a batting line.
    const int32_t slot = m.mi_endBowler1;
    CMatchPlayer& entry = m.fieldingSheet().mc_players[slot];
    openOn(504, m.mi_curInnings, slot);
    const int32_t position = m.mi_batsmanA;
    // Starting at plan 0 makes the first Prev click test the lower bound: the index must stay at
    // 0.
    entry.mi_bowlPlans[position] = 0;
    click(g_planPrevButton1);
    EXPECT_EQ(0, entry.mi_bowlPlans[position]);
    click(g_planNextButton1);
    const int32_t stepped = entry.mi_bowlPlans[position];
    // One Next click moves at most one plan. It may stay at 0 when the table holds a single plan,
    // so only an upper limit is checked.
    EXPECT_LE(stepped, 1);
    // Three hundred clicks are enough to reach the end of the plan table. One more click must then
    // leave the index where it is.
    for (int k = 0; k < 300; ++k)
        click(g_planNextButton1);
    const int32_t last = entry.mi_bowlPlans[position];
    click(g_planNextButton1);
    EXPECT_EQ(last, entry.mi_bowlPlans[position]);

    // "Edit" opens the screen's plan editor on the plan, the player dialog
    // closed; the editor returns to it.
    const int32_t planClass = planClassOfBowlingType(db_players[static_cast<size_t>(entry.mi_player)].mi_bowlingType);
    ASSERT_GE(planClass, 0);
    // This makes g_curBowlPlans point at the tables of the match's format before the plan at the
    // reached index is read. Without it, the name and ball count could be compared against another
    // format's table.
    selectFormatTables(m.mi_type);
    const CBowlPlan& plan = (*g_curBowlPlans[planClass])[static_cast<size_t>(last)];
    ASSERT_NE(nullptr, g_bowlPlanEditorDialog);
    click(g_planEditButton1);
    EXPECT_TRUE(g_bowlPlanEditorDialog->mb_visible);
    EXPECT_FALSE(g_playerDialogBox->mb_visible);
    EXPECT_STREQ(plan.ms_name, g_editedBowlPlan.ms_name);
    EXPECT_EQ(plan.mvo_balls.size(), g_editedBowlPlan.mvo_balls.size());
    // The hand-over flags tell the editor that it came from the player dialog and for which row: 0
    // is the top row's batsman. The reopen callback must be set so the editor can return to the
    // dialog.
    EXPECT_EQ(1, g_bowlPlanFromPlayerDialog);
    EXPECT_EQ(0, g_bowlPlanBatsman);
    EXPECT_NE(nullptr, g_reopenPlayerDialog);

    // The lower row's "Edit" hands over the plan against the other batsman.
    g_bowlPlanEditorDialog->reset();
    entry.mi_bowlPlans[m.mi_batsmanB] = 0;
    // Plan 0 must have a different name from the one edited before. Otherwise the check on the
    // lower row's hand-over could pass on the earlier plan.
    ASSERT_STRNE(plan.ms_name, (*g_curBowlPlans[planClass])[0].ms_name);
    openOn(504, m.mi_curInnings, slot);
    click(g_planEditButton2);
    EXPECT_TRUE(g_bowlPlanEditorDialog->mb_visible);
    EXPECT_EQ(1, g_bowlPlanBatsman);
    EXPECT_STREQ((*g_curBowlPlans[planClass])[0].ms_name, g_editedBowlPlan.ms_name);
}

// Each row's step buttons change the bowler's plan against the batsman of
// that row only: the top row the striker's partner A, the lower row B.
TEST_F(PlayerDialogTest, EachRowsStepButtonsChangeThePlanAgainstItsOwnBatsman)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    const int32_t slot = m.mi_endBowler1;
    CMatchPlayer& entry = m.fieldingSheet().mc_players[slot];
    openOn(504, m.mi_curInnings, slot);
    const int32_t a = m.mi_batsmanA;
    const int32_t b = m.mi_batsmanB;
    ASSERT_NE(a, b);
    // Each row lists a button, the batsman whose plan it must change, the batsman whose plan must
    // stay, and the expected step.
    const struct {
        CButton* button;
        int32_t changed;
        int32_t kept;
        int step;
    } rows[] = {{g_planNextButton1, a, b, +1}, {g_planPrevButton1, a, b, -1},
                {g_planNextButton2, b, a, +1}, {g_planPrevButton2, b, a, -1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.changed == a ? "row 1" : "row 2");
        // Both plans are reset to 1 before every click. A Prev click then has a plan below it, and
        // the results 0 and 2 differ from the untouched 1.
        entry.mi_bowlPlans[a] = 1;
        entry.mi_bowlPlans[b] = 1;
        click(row.button);
        EXPECT_EQ(1 + row.step, entry.mi_bowlPlans[row.changed]);
        EXPECT_EQ(1, entry.mi_bowlPlans[row.kept]);
    }
}

// Plans are for balls still to come: once the match is over (or at a
// break) the tactics tab's plan buttons are greyed.
TEST_F(PlayerDialogTest, PlanButtonsAreDisabledOnceNoBallIsLeftToPlan)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    const int32_t slot = m.mi_endBowler1;
    CButton* const buttons[6] = {g_planEditButton1, g_planPrevButton1, g_planNextButton1,
                                 g_planEditButton2, g_planPrevButton2, g_planNextButton2};
    openOn(504, m.mi_curInnings, slot);
    // Mid-innings, with balls still to bowl, all six plan buttons must start enabled, so the later
    // check is not trivially true.
    for (CButton* b : buttons)
        EXPECT_FALSE(b->mb_disabled);
    g_playerDialogBox->reset();

    // Nobody coaches the side, so the autoplay plays the match out.
    g_autoplayStopPoint = AUTOPLAY_END_OF_MATCH;
    ASSERT_TRUE(runAutoplayToStop());
    ASSERT_EQ(kStateMatchOver, m.mi_state);
    // Innings 0 is passed explicitly: once the match is over, the dialog is opened on the first
    // innings' bowling line in the same slot.
    openOn(504, 0, slot);
    for (CButton* b : buttons)
        EXPECT_TRUE(b->mb_disabled);
}

// A batsman of the first innings, opened from its card once the match has
// moved on: the header gives his name, runs and balls in that innings.
TEST_F(PlayerDialogTest, HeaderOfAnEarlierInningsBatsmanIsFromThatInnings)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    // The stop point is restored before the result is checked. A failed ASSERT returns at once and
    // would otherwise leave the global changed for later tests.
    const int32_t savedStop = g_autoplayStopPoint;
    g_autoplayStopPoint = AUTOPLAY_END_OF_MATCH;
    const bool played = runAutoplayToStop();
    g_autoplayStopPoint = savedStop;
    ASSERT_TRUE(played);
    // After the whole match has been played, the current innings is the second (index 1). The
    // subject below must still point at index 0.
    ASSERT_EQ(1, m.mi_curInnings);
    CPlayerDialogSubject subject;
    // The subject is built for card spot 0 of innings 0 while the match stands in innings 1. The
    // subject's innings must stay 0, so the header reads that innings' line.
    ASSERT_TRUE(battingSpotSubject(m, SCOREPANEL_CARD, 0, USER_BATTING, 0, subject));
    ASSERT_EQ(0, subject.mi_innings);
    openPlayerDialogOn(m, subject);
    const CInnings& first = m.mc_innings[0];
    const CBattingRecord& line = first.mc_batting[first.mi_battingOrder[0]];
    const CPlayer& p = db_players[static_cast<size_t>(line.mi_player)];
    CDrawList list;
    buildPlayerDialogContent(list, m);
    const CDrawTextItem* name = textAt(list, 588, 48);
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(std::string(p.ms_firstName) + " " + p.ms_surname, name->text);
    const CDrawTextItem* runs = textAt(list, 880, 48);
    ASSERT_NE(nullptr, runs);
    EXPECT_EQ(std::to_string(line.getRuns()), runs->text);
    const CDrawTextItem* balls = textAt(list, 900, 48);
    ASSERT_NE(nullptr, balls);
    EXPECT_EQ("(" + std::to_string(line.getBallsFaced()) + ")", balls->text);
    click(g_playerDialogClose);
}

// The header of either subject and every figure of the bowler's tactics
// page in its place, in a twenty-over match (dot balls, no spell maidens)
// and in a longer one.
TEST_F(PlayerDialogTest, HeaderAndTacticsFiguresInTheirPlaces)
{
    ASSERT_EQ(0, loadSprites(m_application));
    // The destructor frees the loaded sprites on every way out of the test, including a failed
    // ASSERT.
    struct Freed {
        CApplication* application;
        ~Freed() { freeApplicationResources(application); }
    } freed{m_application};
    addMatch(0);
    CMatch& m = enterMatch(2);
    const int32_t type = m.mi_type;
    const int32_t slot = m.mi_endBowler1;
    CBowlingRecord& line = m.currentInnings().mc_bowling[slot];
    // Worked figures: 27 balls are 4 overs and 3 balls, "Overs: 4.3". The spell's 13 balls are
    // "2.1". The other values are chosen to differ, so each one can only match its own cell.
    line.mi_balls = 27;
    line.mi_maidens = 1;
    line.mi_dots = 11;
    line.mi_runs = 23;
    line.mi_wickets = 2;
    line.mi_spellBalls = 13;
    line.mi_spellMaidens = 1;
    line.mi_spellRuns = 9;
    line.mi_spellWickets = 1;
    openOn(504, m.mi_curInnings, slot);
    ASSERT_EQ(1, g_playerDialogTab);
    const CPlayer& bowler = db_players[static_cast<size_t>(line.mi_player)];
    struct Text {
        int x, y, alignment, colour;
        std::string text;
    };
    // The same line is drawn once under the match's own twenty-over type and once as an ODI. The
    // column at 480 shows dot balls in the first case and maidens in the second.
    for (int32_t matchType : {type, static_cast<int32_t>(kMatchOdi)}) {
        m.mi_type = matchType;
        const bool twenty = isTwentyOverType(matchType);
        CDrawList list;
        buildPlayerDialogContent(list, m);
        std::vector<Text> texts = {
            {588, 48, ALIGN_CENTRE, 2, std::string(bowler.ms_firstName) + " " + bowler.ms_surname},
            {880, 58, ALIGN_CENTRE, 2, bowler.getBowlingTypeText()},
            {211, 138, ALIGN_LEFT, 4, "Innings Figures:"},
            {371, 138, ALIGN_LEFT, 2, "Overs: 4.3"},
            {480, 138, ALIGN_LEFT, 2, twenty ? "Dot Balls: 11" : "Maidens: 1"},
            {609, 138, ALIGN_LEFT, 2, "Runs: 23"},
            {808, 138, ALIGN_LEFT, 2, "Wickets: 2"},
            {211, 158, ALIGN_LEFT, 4, "This Spell Figures:"},
            {371, 158, ALIGN_LEFT, 2, "Overs: 2.1"},
            {609, 158, ALIGN_LEFT, 2, "Runs: 9"},
            {808, 158, ALIGN_LEFT, 2, "Wickets: 1"},
        };
        // Only the longer format has a spell maidens cell. In the twenty-over case that cell must
        // be absent, not empty.
        if (!twenty)
            texts.push_back({480, 158, ALIGN_LEFT, 2, "Maidens: 1"});
        else
            EXPECT_EQ(nullptr, textAt(list, 480, 158));
        for (const Text& t : texts) {
            const CDrawTextItem* item = textAt(list, t.x, t.y);
            ASSERT_NE(nullptr, item) << t.text << " at " << t.x << "," << t.y << ", type " << matchType;
            EXPECT_EQ(t.text, item->text) << t.x << "," << t.y << ", type " << matchType;
            EXPECT_EQ(t.alignment, item->alignment) << t.text;
            EXPECT_EQ(t.colour, item->colour) << t.text;
        }
        EXPECT_EQ(8, textAt(list, 588, 48)->font);
        int icons = 0;
        // The same sprite must appear exactly twice on the header row, once at each side.
        for (const CDrawSpriteItem& icon : list.frontSprites())
            if (icon.sprite == spriteAt(34) && icon.y == 58 && (icon.x == 195 || icon.x == 965))
                ++icons;
        EXPECT_EQ(2, icons) << "the bowler's icon at both ends";
    }
    m.mi_type = type;
    click(g_playerDialogClose);

    // A batsman: his runs and balls beside his name, his icon at both ends.
    const int32_t batting = lineOfPosition(m, m.mi_batsmanA);
    CBattingRecord& bat = m.currentInnings().mc_batting[batting];
    // With strokes zeroed, one-run shots in strokes[0] and fours in strokes[3] give runs of 3×1 +
    // 2×4 = 11. Adding 5 dots gives 5 + 3 + 2 = 10 balls faced.
    bat.mi_dots = 5;
    std::fill(std::begin(bat.mi_strokes), std::end(bat.mi_strokes), 0);
    bat.mi_strokes[0] = 3;
    bat.mi_strokes[3] = 2;
    openOn(503, m.mi_curInnings, batting);
    CDrawList list;
    buildPlayerDialogContent(list, m);
    const CPlayer& batsman = db_players[static_cast<size_t>(bat.mi_player)];
    const CDrawTextItem* name = textAt(list, 588, 48);
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(std::string(batsman.ms_firstName) + " " + batsman.ms_surname, name->text);
    EXPECT_EQ(ALIGN_CENTRE, name->alignment);
    EXPECT_EQ(2, name->colour);
    EXPECT_EQ(8, name->font);
    const CDrawTextItem* runs = textAt(list, 880, 48);
    ASSERT_NE(nullptr, runs);
    EXPECT_EQ("11", runs->text);
    EXPECT_EQ(ALIGN_RIGHT, runs->alignment);
    const CDrawTextItem* balls = textAt(list, 900, 48);
    ASSERT_NE(nullptr, balls);
    EXPECT_EQ("(10)", balls->text);
    EXPECT_EQ(ALIGN_LEFT, balls->alignment);
    EXPECT_EQ(6, balls->colour);
    int icons = 0;
    for (const CDrawSpriteItem& icon : list.frontSprites())
        if (icon.sprite == spriteAt(35) && icon.y == 58 && (icon.x == 195 || icon.x == 965))
            ++icons;
    EXPECT_EQ(2, icons) << "the batsman's icon at both ends";
    click(g_playerDialogClose);

    // Every batsman kind shows the batsman; a subject of no kind (the kind
    // before any dialog was opened, which the scoreboard's bowler spot can
    // pass on) is neither: nothing is drawn.
    const int32_t keptKind = g_playerDialogKind;
    // Kinds 501 to 503 are all batsmen and show his runs from the line set above. Kinds 0, 500 and
    // 507 must draw neither text nor sprites.
    for (const int32_t kind : {501, 502, 0, 500, 507}) {
        g_playerDialogKind = kind;
        CDrawList content;
        buildPlayerDialogContent(content, m);
        if (kind >= 501 && kind <= 503) {
            EXPECT_EQ("11", textAtOr(content, 880, 48)) << "kind " << kind;
            continue;
        }
        EXPECT_TRUE(content.texts().empty()) << "kind " << kind;
        EXPECT_TRUE(content.frontSprites().empty()) << "kind " << kind;
    }
    // The kind is restored so the later Close click acts on the dialog as it was opened.
    g_playerDialogKind = keptKind;
}

// Under the header each tab draws its own page and nothing else: a bowler's
// tactics on tab 1 and his statistics on tab 4, a batsman's innings on tab 2
// and his statistics on tab 4; the other tabs draw no page.
TEST_F(PlayerDialogTest, EachTabDrawsItsOwnPageUnderTheHeader)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    // The tab is restored when the test ends, however it ends, since the test writes the global
    // directly.
    struct KeepTab {
        int32_t tab = g_playerDialogTab;
        ~KeepTab() { g_playerDialogTab = tab; }
    } keepTab;
    using Page = void (*)(CDrawList&, const CMatch&);
    const Page none = nullptr;
    const Page tactics = buildTacticsPage;
    const Page innings = buildInningsStatsPage;
    // These lambdas capture nothing, so they convert to the plain function pointer type Page, like
    // the two builders above.
    const Page bowlerStats = [](CDrawList& l, const CMatch& match) { buildStatsAndSkillsPage(l, match, false); };
    const Page batsmanStats = [](CDrawList& l, const CMatch& match) { buildStatsAndSkillsPage(l, match, true); };
    // Header texts at y 48 and 58 are dropped, so only the page under the header is compared. Each
    // text is keyed by its position, so a text in the wrong place also fails.
    auto pageTexts = [](const CDrawList& list) {
        std::vector<std::string> texts;
        for (const CDrawTextItem& item : list.texts())
            if (item.y != 48 && item.y != 58)
                texts.push_back(std::to_string(item.x) + "," + std::to_string(item.y) + " " + item.text);
        return texts;
    };
    // The pages table is indexed by tab minus one. A null entry means that tab must draw nothing
    // below the header.
    const struct {
        int32_t kind, slot;
        Page pages[4];
    } subjects[] = {
        {504, m.mi_endBowler1, {tactics, none, none, bowlerStats}},
        {503, lineOfPosition(m, m.mi_batsmanA), {none, innings, none, batsmanStats}},
    };
    for (const auto& subject : subjects) {
        openOn(subject.kind, m.mi_curInnings, subject.slot);
        for (int tab = 1; tab <= 4; ++tab) {
            SCOPED_TRACE("kind " + std::to_string(subject.kind) + " tab " + std::to_string(tab));
            g_playerDialogTab = tab;
            CDrawList content;
            buildPlayerDialogContent(content, m);
            CDrawList page;
            if (const Page build = subject.pages[tab - 1])
                build(page, m);
            EXPECT_EQ(pageTexts(page), pageTexts(content));
            // This guards against a pass by two empty lists: a tab with a page must draw some
            // text, and a tab without one must draw none.
            EXPECT_EQ(subject.pages[tab - 1] != nullptr, !pageTexts(content).empty());
        }
        click(g_playerDialogClose);
    }
}

// The player dialog and its controls where the screen makes them, and the
// player-selection dialog with its eleven rows 25 pixels apart.
TEST_F(PlayerDialogTest, DialogControlsStandInTheirPlaces)
{
    addMatch(0);
    enterMatch(2);
    const struct {
        const CGUIObject* widget;
        const char* name;
        int x, y, w, h;
    } widgets[] = {
        {g_playerDialogBox, "player dialog", 180, 43, 816, 683},
        {g_playerDialogClose, "close", 670, 612, 127, 27},
        {g_planEditButton1, "edit 1", 300, 130, 60, 23},
        {g_planPrevButton1, "previous 1", 400, 130, 30, 23},
        {g_planNextButton1, "next 1", 700, 130, 30, 23},
        {g_planEditButton2, "edit 2", 300, 371, 60, 23},
        {g_planPrevButton2, "previous 2", 400, 371, 30, 23},
        {g_planNextButton2, "next 2", 700, 371, 30, 23},
        {g_planScrollBar1, "plan bar 1", 7, 351, 760, 18},
        {g_planScrollBar2, "plan bar 2", 7, 592, 760, 18},
        {g_playerStatsList, "statistics list", 236, 483, 220, 30},
        {g_playerSelectDialog, "selection dialog", 209, 117, 812, 605},
        {g_playerSelectDeclareButton, "selection declare", 600, 360, 100, 23},
        {g_playerSelectConfirmButton, "confirm", 630, 525, 170, 27},
    };
    // Each widget is checked for existence first, since a null one would make the position checks
    // crash rather than fail.
    for (const auto& w : widgets) {
        ASSERT_NE(nullptr, w.widget) << w.name;
        EXPECT_EQ(w.x, w.widget->mi_x) << w.name;
        EXPECT_EQ(w.y, w.widget->mi_y) << w.name;
        EXPECT_EQ(w.w, w.widget->mi_w) << w.name;
        EXPECT_EQ(w.h, w.widget->mi_h) << w.name;
    }
    // The eleven selection rows step down 25 pixels from 65, so the last box sits at 65 + 250 =
    // 315, each 24 pixels high with one pixel between rows.
    for (int i = 0; i < 11; ++i) {
        const CGUIObject* box = g_playerSelectBoxes[i];
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(15, box->mi_x) << i;
        EXPECT_EQ(65 + 25 * i, box->mi_y) << i;
        EXPECT_EQ(490, box->mi_w) << i;
        EXPECT_EQ(24, box->mi_h) << i;
    }
}

TEST_F(PlayerDialogTest, TacticsPageOfATwentyOverBowler)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    ASSERT_TRUE(isTwentyOverType(m.mi_type));
    const int32_t slot = m.mi_endBowler1;
    CBowlingRecord& line = m.currentInnings().mc_bowling[slot];
    // Four balls give "Overs: 0.4". Three dots and one run leave no wicket, so both rows must also
    // read "Wickets: 0".
    line.mi_balls = 4;
    line.mi_dots = 3;
    line.mi_runs = 1;
    line.mi_spellBalls = 4;
    line.mi_spellRuns = 1;
    openOn(504, m.mi_curInnings, slot);

    CDrawList list;
    buildPlayerDialogContent(list, m);
    EXPECT_EQ("Overs: 0.4", textAt(list, 371, 138)->text);
    EXPECT_EQ("Dot Balls: 3", textAt(list, 480, 138)->text);
    EXPECT_EQ("Runs: 1", textAt(list, 609, 158)->text);
    EXPECT_EQ(nullptr, textAt(list, 480, 158));
    // The innings row and the spell row, each figure in its column.
    EXPECT_EQ("Runs: 1", textAtOr(list, 609, 138));
    EXPECT_EQ("Wickets: 0", textAtOr(list, 808, 138));
    EXPECT_EQ("Overs: 0.4", textAtOr(list, 371, 158));
    EXPECT_EQ("Wickets: 0", textAtOr(list, 808, 158));
    ASSERT_NE(nullptr, textAt(list, 205, 200));
    EXPECT_EQ(0, textAt(list, 205, 200)->text.rfind("Bowling to ", 0));

    // Plans of six and of four balls: the first row's bar ranges over the
    // two extra balls, the second's is disabled.
    const int32_t planClass = planClassOfBowlingType(db_players[static_cast<size_t>(line.mi_player)].mi_bowlingType);
    ASSERT_GE(planClass, 0);
    std::vector<CBowlPlan>& table = *g_curBowlPlans[planClass];
    ASSERT_GE(table.size(), 2u);
    CBowlPlan six = table[0];
    // Copies of the first two plans are reshaped into a six-ball plan and a four-ball plan. If the
    // first plan has no balls, a made-up ball stands in, so the copy has six either way.
    six.mvo_balls.assign(6, six.mvo_balls.empty() ? CBowlPlanBall{0, 0, 8001, 9001, 0, 5} : six.mvo_balls[0]);
    CBowlPlan four = table[1];
    four.mvo_balls.assign(4, six.mvo_balls[0]);
    std::strcpy(four.ms_name, "Four balls");
    six.mvo_balls[0].mi_intensity = 3;
    // Both entries are kept and written back at the end, since the tables are shared by later
    // tests.
    const CBowlPlan keep0 = table[0], keep1 = table[1];
    table[0] = six;
    table[1] = four;
    CMatchPlayer& entry = m.fieldingSheet().mc_players[slot];
    entry.mi_bowlPlans[m.mi_batsmanA] = 0;
    entry.mi_bowlPlans[m.mi_batsmanB] = 1;
    CDrawList plans;
    buildTacticsPage(plans, m);
    EXPECT_FALSE(g_planScrollBar1->mb_disabled);
    // Four ball columns fit on a row, so a six-ball plan scrolls over 6 - 4 = 2 positions. The
    // four-ball plan on the second row fits whole, so its bar is disabled.
    EXPECT_EQ(2, g_planScrollBar1->mi_maximum);
    EXPECT_TRUE(g_planScrollBar2->mb_disabled);
    EXPECT_TRUE(hasText(plans, "Ball 1 of 6"));
    EXPECT_TRUE(hasText(plans, "Ball 4 of 6"));
    EXPECT_FALSE(hasText(plans, "Ball 5 of 6"));
    EXPECT_TRUE(hasText(plans, "Four balls"));
    // Under the first ball its intensity: ten segments left to right, green
    // up to its level of 3, red beyond.
    const CDrawTextItem* first = findText(plans, "Ball 1 of 6");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(213, first->x);
    // Ball captions are drawn 30 pixels below the row's base y, so subtracting 30 recovers that
    // base. Segment j then spans x 233 + 10j to 241 + 10j, and y base+165 to base+173.
    const int y = first->y - 30;
    for (int j = 0; j < 10; ++j) {
        int colour = -1;
        for (const CDrawRectItem& r : plans.shapes())
            if (r.kind != kDrawLineKind && r.x1 == 233 + 10 * j && r.y1 == y + 165 && r.x2 == 241 + 10 * j &&
                r.y2 == y + 173)
                colour = r.colour;
        // At an intensity of 3, segments 0 to 3 take colour 18 and segments 4 to 9 take colour 14.
        EXPECT_EQ(j <= 3 ? 18 : 14, colour) << "segment " << j;
    }
    // From the bar's end the last four balls are shown.
    g_planScrollBar1->setValue(2);
    CDrawList later;
    buildTacticsPage(later, m);
    EXPECT_TRUE(hasText(later, "Ball 6 of 6"));
    EXPECT_FALSE(hasText(later, "Ball 2 of 6"));

    // A bowler of the card shows no names but still his plans.
    g_playerDialogKind = 506;
    CDrawList card;
    buildTacticsPage(card, m);
    EXPECT_EQ(nullptr, textAt(card, 205, 200));
    EXPECT_TRUE(hasText(card, "Four balls"));
    table[0] = keep0;
    table[1] = keep1;
}

// The tactics page of the other end's bowler shows the plans of his own
// kind of bowling, not those of the bowler now on: a spinner's page while a
// seamer bowls names the spin plan he bowls to each batsman.
TEST_F(PlayerDialogTest, TacticsPageShowsThePlansOfItsOwnBowlersKind)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    // The bowler now on is the seamer at end 1. The page is opened on the spinner at the other
    // end, so the two plan classes differ.
    const int32_t on = m.mi_endBowler1, other = m.mi_endBowler2;
    ASSERT_NE(on, other);
    m.mi_bowler = on;
    CInnings& innings = m.currentInnings();
    CPlayer& seamer = db_players[static_cast<size_t>(innings.mc_bowling[on].mi_player)];
    CPlayer& spinner = db_players[static_cast<size_t>(innings.mc_bowling[other].mi_player)];
    const int32_t keptTypes[2] = {seamer.mi_bowlingType, spinner.mi_bowlingType};
    // Types 0 and 5 map to the pace and finger-spin tables, as the last test of this document lays
    // out. The original types are kept and put back at the end.
    seamer.mi_bowlingType = 0;
    spinner.mi_bowlingType = 5;
    const int32_t paceClass = planClassOfBowlingType(0), spinClass = planClassOfBowlingType(5);
    ASSERT_NE(paceClass, spinClass);
    std::vector<CBowlPlan>& pace = *g_curBowlPlans[paceClass];
    std::vector<CBowlPlan>& spin = *g_curBowlPlans[spinClass];
    ASSERT_GE(pace.size(), 1u);
    ASSERT_GE(spin.size(), 1u);
    const CBowlPlan keptPace = pace[0], keptSpin = spin[0];
    // Only the first plan of each table is renamed, and both batsmen's entries point at index 0.
    // The class that was read can then be seen from the name alone.
    std::strcpy(pace[0].ms_name, "Pace plan");
    std::strcpy(spin[0].ms_name, "Spin plan");
    CMatchPlayer& entry = m.fieldingSheet().mc_players[other];
    entry.mi_bowlPlans[m.mi_batsmanA] = 0;
    entry.mi_bowlPlans[m.mi_batsmanB] = 0;
    openOn(PLAYERDIALOG_BOWLER2, m.mi_curInnings, other);

    CDrawList page;
    buildTacticsPage(page, m);
    EXPECT_TRUE(hasText(page, "Spin plan"));
    EXPECT_FALSE(hasText(page, "Pace plan"));

    pace[0] = keptPace;
    spin[0] = keptSpin;
    seamer.mi_bowlingType = keptTypes[0];
    spinner.mi_bowlingType = keptTypes[1];
}

// The coach's side away and in the field: each plan row shows the plan its
// bowler follows against that row's batsman, from the away side's sheet (the
// home side's man in the same slot follows the other plans), and each bar
// ranges over its own plan's balls beyond four.
TEST_F(PlayerDialogTest, AwayBowlersPlanRowsEachFollowTheirOwnBatsman)
{
    addMatch(0, 2);
    CMatch& m = enterMatch(2);
    // addMatch(0, 2) puts the coached side away. In this innings it fields as team 2, so its plans
    // sit on the fielding sheet.
    ASSERT_EQ(m.mi_team2, m.currentInnings().mi_fieldingTeam);
    const int32_t slot = m.mi_endBowler1;
    const int32_t a = m.mi_batsmanA, b = m.mi_batsmanB;
    ASSERT_NE(a, b);
    openOn(504, m.mi_curInnings, slot);
    const int32_t player = m.currentInnings().mc_bowling[slot].mi_player;
    const int32_t planClass = planClassOfBowlingType(db_players[static_cast<size_t>(player)].mi_bowlingType);
    ASSERT_GE(planClass, 0);
    std::vector<CBowlPlan>& table = *g_curBowlPlans[planClass];
    ASSERT_GE(table.size(), 2u);
    // The destructor copies the table back on any exit, failed ASSERTs included, since the test
    // renames and resizes shared plans.
    struct KeepTable {
        std::vector<CBowlPlan>& table;
        const std::vector<CBowlPlan> kept = table;
        ~KeepTable() { table = kept; }
    } keepTable{table};
    const CBowlPlanBall ball{0, 0, 8001, 9001, 0, 5};
    std::strcpy(table[0].ms_name, "Six balls");
    table[0].mvo_balls.assign(6, ball);
    std::strcpy(table[1].ms_name, "Three balls");
    table[1].mvo_balls.assign(3, ball);

    CMatchPlayer& entry = m.fieldingSheet().mc_players[slot];
    // The batting sheet's player in the same slot gets the opposite plans. If the page read the
    // wrong sheet, both rows' names would swap and the checks would fail.
    CMatchPlayer& home = m.battingSheet().mc_players[slot];
    ASSERT_EQ(player, entry.mi_player);
    const struct {
        int32_t planA, planB;
        const char *nameA, *nameB, *firstA, *firstB;
    } cases[] = {{0, 1, "Six balls", "Three balls", "Ball 1 of 6", "Ball 1 of 3"},
                 {1, 0, "Three balls", "Six balls", "Ball 1 of 3", "Ball 1 of 6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nameA);
        entry.mi_bowlPlans[a] = c.planA;
        entry.mi_bowlPlans[b] = c.planB;
        home.mi_bowlPlans[a] = c.planB;
        home.mi_bowlPlans[b] = c.planA;
        CDrawList page;
        buildTacticsPage(page, m);
        // Row A's plan name sits 27 above its base y of 226, so at 199; its first caption sits 30
        // below, at 256. Row B's base is 467, giving 440 and 497.
        EXPECT_EQ(c.nameA, textAtOr(page, 713, 199));
        EXPECT_EQ(c.nameB, textAtOr(page, 713, 440));
        EXPECT_EQ(c.firstA, textAtOr(page, 213, 256));
        EXPECT_EQ(c.firstB, textAtOr(page, 213, 497));
        CScrollBar* const longBar = c.planA == 0 ? g_planScrollBar1 : g_planScrollBar2;
        CScrollBar* const shortBar = c.planA == 0 ? g_planScrollBar2 : g_planScrollBar1;
        EXPECT_FALSE(longBar->mb_disabled);
        // Whichever row holds the six-ball plan has a bar with a maximum of 2. The three-ball
        // plan's bar is disabled.
        EXPECT_EQ(2, longBar->mi_maximum);
        EXPECT_TRUE(shortBar->mb_disabled);
    }
}

TEST_F(PlayerDialogTest, InningsStatisticsSpiderDiagramAndPitchMap)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    CInnings& innings = m.currentInnings();
    // The batsman at position 5 has not yet batted, so every figure starts at zero.
    const int32_t lineIndex = lineOfPosition(m, 5);
    CBattingRecord& line = innings.mc_batting[lineIndex];
    openOn(503, m.mi_curInnings, lineIndex);

    // No ball faced: zeros, a strike rate of 0.0, no lines, empty sectors.
    g_pitchMapBalls.clear();
    CDrawList empty;
    buildPlayerDialogContent(empty, m);
    EXPECT_EQ("Runs: 0", textAt(empty, 245, 153)->text);
    EXPECT_EQ("Balls: 0", textAt(empty, 365, 153)->text);
    // With no ball faced, the strike rate is shown as 0.0, and the division by balls is not
    // reached. The sector text "0" at 490,360 is one of the six sector totals.
    EXPECT_EQ("SR: 0.0", textAt(empty, 845, 153)->text);
    EXPECT_EQ("0", textAt(empty, 490, 360)->text);
    EXPECT_EQ(0, linesDrawn(empty));
    EXPECT_EQ("Spider Diagram", textAtOr(empty, 388, 190)) << "centred over the ground picture";
    // The legend: each count's colour bar left of its label.
    const struct {
        const char* text;
        int x, y, colour;
    } legend[] = {{"0s", 260, 450, 5},  {"1s", 260, 466, 21}, {"2s", 260, 482, 18},
                  {"3s", 540, 450, 19}, {"4s", 540, 466, 14}, {"6s", 540, 482, 15}};
    for (const auto& l : legend) {
        EXPECT_EQ(l.text, textAtOr(empty, l.x, l.y));
        bool bar = false;
        for (const CDrawRectItem& r : empty.shapes())
            bar |= r.kind != kDrawLineKind && r.x1 == l.x - 35 && r.y1 == l.y + 8 && r.x2 == l.x - 5 &&
                   r.y2 == l.y + 10 && r.colour == l.colour;
        EXPECT_TRUE(bar) << l.text;
    }

    // The pitch map's key: each colour's square left of its words.
    const struct {
        int y, colour;
        const char* text;
    } key[] = {{250, 2, "Dot Ball"}, {280, 7, "1,2,3 or 5 runs"}, {310, 14, "4 runs"},
               {340, 8, "6 runs"},   {370, 5, "Wicket"},          {400, 19, "Chance"}};
    for (const auto& k : key) {
        // Key words sit at x 870, five pixels above their square's top. Each square spans 858 to
        // 864 across and six pixels down, in the key's colour.
        const CDrawTextItem* item = textAt(empty, 870, k.y - 5);
        ASSERT_NE(nullptr, item) << k.text;
        EXPECT_EQ(k.text, item->text);
        EXPECT_EQ(ALIGN_LEFT, item->alignment) << k.text;
        EXPECT_EQ(2, item->colour) << k.text;
        bool square = false;
        for (const CDrawRectItem& r : empty.shapes())
            square |= r.kind != kDrawLineKind && r.x1 == 858 && r.y1 == k.y && r.x2 == 864 && r.y2 == k.y + 6 &&
                      r.colour == k.colour;
        EXPECT_TRUE(square) << k.text;
    }

    // A five and a four off the bat: lines in white and red, the figures
    // follow the line.
    line.mi_strokes[3] = 1;
    line.mi_strokes[4] = 1;
    line.mi_dots = 2;
    line.mi_seconds = 610;
    const int32_t player = checkPlayerIndex(line.mi_player);
    // The spider ends at (193 + field23 / 2, 225 + field24 / 2). The five ends at 243,325 and the
    // four at 243,305, both starting from 389,351.
    for (int runs : {5, 4}) {
        CInningsSummary s;
        s.mi_fields[kSumKind] = 1;
        s.mi_fields[kSumBatsman] = player;
        s.mi_fields[kSumRuns] = runs;
        s.mi_fields[23] = 100;
        s.mi_fields[24] = 40 * runs;
        innings.mvo_summaries.push_back(s);
    }
    // Pitch map: a five, a four, and a wicket ball that gave a chance.
    CPitchMapBall five, four, out;
    five.mi_runs = 5;
    five.mf_x = 1.0f;
    five.mf_y = 2.0f;
    four.mi_runs = 4;
    four.mf_x = 3.0f;
    four.mf_y = 2.0f;
    out.mi_runs = 0;
    out.mf_x = 5.0f;
    out.mf_y = 2.0f;
    out.mb_chance = 1;
    out.mb_wicket = 1;
    g_pitchMapBalls = {five, four, out};
    CDrawList list;
    buildPlayerDialogContent(list, m);
    EXPECT_EQ("Runs: 9", textAt(list, 245, 153)->text);
    EXPECT_EQ("Balls: 4", textAt(list, 365, 153)->text);
    EXPECT_EQ("Mins: 10", textAt(list, 485, 153)->text);
    EXPECT_EQ("SR: 225.0", textAt(list, 845, 153)->text);
    EXPECT_EQ("9", textAt(list, 880, 48)->text);
    EXPECT_EQ("(4)", textAt(list, 900, 48)->text);
    std::vector<int> colours;
    for (const CDrawRectItem& r : list.shapes())
        if (r.kind == kDrawLineKind) {
            colours.push_back(r.colour);
            EXPECT_EQ(389, r.x1);
            EXPECT_EQ(351, r.y1);
            EXPECT_EQ(243, r.x2);
        }
    // The five falls outside the named counts, so its line is colour 2; the four's line is 14. The
    // lines come in the order the summaries were pushed.
    EXPECT_EQ((std::vector<int>{2, 14}), colours);
    EXPECT_EQ(7, squareColour(list, 658, 260));
    EXPECT_EQ(14, squareColour(list, 678, 260));
    // The wicket ball draws its 0-run square, then the wicket colour, then the chance colour. The
    // last of these, 19, is what squareColour reports.
    EXPECT_EQ(19, squareColour(list, 698, 260));

    // The statistics and skills tab of the batsman.
    click(g_playerDialogTabs[3]);
    CDrawList stats;
    buildPlayerDialogContent(stats, m);
    EXPECT_TRUE(hasText(stats, "Career Batting & Fielding"));
    EXPECT_TRUE(hasText(stats, "Batting Form"));
}

TEST_F(PlayerDialogTest, StatisticsTablesMarkersLabelsAndTheSeriesSeason)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    const int32_t lineIndex = lineOfPosition(m, 0);
    CPlayer& p = db_players[static_cast<size_t>(checkPlayerIndex(m.currentInnings().mc_batting[lineIndex].mi_player))];
    // A negative average must show as "-". Zero first-class innings must show as "0" in the Inn
    // column at 440.
    p.mc_stats[0].mf_battingAverage = -1.0f;
    p.mc_stats[0].mi_innings = 0;
    p.mc_stats[1].mi_highScore = 77;
    p.mc_stats[1].mb_highScoreNotOut = 1;
    std::snprintf(g_shortFormatName, sizeof g_shortFormatName, "%s", "T20");
    openOn(503, m.mi_curInnings, lineIndex);
    g_playerDialogTab = 4;

    CDrawList list;
    buildStatsAndSkillsPage(list, m, true);
    // Block 0's career row is at y 193. The columns run from x 390 in steps of 50, so 440 is
    // innings, 590 the high score and 640 the average.
    EXPECT_EQ("-", textAt(list, 640, 193)->text);       // no first-class average
    EXPECT_EQ("0", textAt(list, 440, 193)->text);
    EXPECT_EQ("77*", textAt(list, 590, 213)->text);     // not out high score
    EXPECT_EQ("Int T20", textAt(list, 240, 293)->text);  // last career row
    // The third career row takes its label from g_shortFormatName, which is set to "T20" above.
    EXPECT_EQ("T20", textAt(list, 240, 233)->text);
    EXPECT_EQ("Season Batting & Fielding", textAt(list, 240, 343)->text);
    EXPECT_EQ("First Class", textAt(list, 240, 393)->text);

    // A bowler's rows, and the custom series' season table of three rows.
    m_game.mi_gameMode = kGameModeCustomSeries;
    CDrawList bowler;
    g_playerDialogKind = 504;
    g_playerDialogSlot = m.mi_endBowler1;
    CPlayer& b = db_players[static_cast<size_t>(m.currentInnings().mc_bowling[m.mi_endBowler1].mi_player)];
    // The Test career block (3) is zeroed, with its average, strike rate and economy set to
    // 9999.16. The test expects "-" in those columns and for the best figures.
    CHistoryRecord none{};
    none.mf_bowlingAverage = 9999.16f;
    none.mf_bowlingStrikeRate = 9999.16f;
    none.md_economyRate = 9999.16;
    b.mc_stats[3] = none;
    // The season blocks differ, so each row shows its own format's figures.
    for (int block = 6; block < 12; ++block)
        b.mc_stats[block].mi_runsConceded = 100 * block;
    buildStatsAndSkillsPage(bowler, m, false);
    EXPECT_EQ("T20I", textAt(bowler, 240, 293)->text);
    EXPECT_EQ("International Series Mode Bowling", textAt(bowler, 240, 343)->text);
    EXPECT_EQ("Tests", textAt(bowler, 240, 393)->text);
    EXPECT_EQ("T20I", textAt(bowler, 240, 433)->text);
    EXPECT_EQ(nullptr, textAt(bowler, 240, 453));
    // Tests, ODI and T20I read the season's international blocks 9 to 11.
    for (int r = 0; r < 3; ++r) {
        const CDrawTextItem* runs = textAt(bowler, 460, 393 + 20 * r);
        ASSERT_NE(nullptr, runs) << r;
        EXPECT_EQ(std::to_string(100 * (9 + r)), runs->text) << r;
    }
    // The Test career row without a ball: "-" for every figure but the
    // counts, and 0.0 overs.
    EXPECT_EQ("0.0", textAt(bowler, 390, 253)->text);
    for (int x : {565, 630, 680, 850, 900})
        EXPECT_EQ("-", textAt(bowler, x, 253)->text) << x;
    EXPECT_TRUE(hasText(bowler, "Bowling Skills"));
}

// Every cell of both statistics tables, each in its column and row, for a
// batsman and for a bowler whose twelve blocks all differ; the skills with
// their values and bars.
TEST_F(PlayerDialogTest, StatisticsPageEveryCellOfEveryRow)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    const std::string shortFormat = g_shortFormatName;
    std::snprintf(g_shortFormatName, sizeof g_shortFormatName, "%s", "T20");
    struct Cell {
        int x, y, alignment, colour;
        std::string text;
    };
    auto expectCells = [](const CDrawList& list, const std::vector<Cell>& cells, const char* who) {
        for (const Cell& c : cells) {
            const CDrawTextItem* item = textAt(list, c.x, c.y);
            ASSERT_NE(nullptr, item) << who << ": " << c.text << " at " << c.x << "," << c.y;
            EXPECT_EQ(c.text, item->text) << who << " at " << c.x << "," << c.y;
            EXPECT_EQ(c.alignment, item->alignment) << who << ": " << c.text;
            EXPECT_EQ(c.colour, item->colour) << who << ": " << c.text << " at " << c.x << "," << c.y;
        }
    };
    // Career blocks 0 to 5 sit at y 193 to 293. Season blocks 6 to 11 sit at y 393 to 493, below
    // the season heading at 343.
    auto rowY = [](int block) { return block < 6 ? 193 + 20 * block : 393 + 20 * (block - 6); };

    const int32_t lineIndex = lineOfPosition(m, 0);
    CPlayer& p = db_players[static_cast<size_t>(checkPlayerIndex(m.currentInnings().mc_batting[lineIndex].mi_player))];
    std::vector<Cell> cells;
    const char* const battingHeads[12] = {"Mat", "Inn", "NO's", "Runs", "HS", "Ave", "100s", "50s", "4s", "6s", "Ca", "St"};
    for (int c = 0; c < 12; ++c) {
        cells.push_back({390 + 50 * c, 173, ALIGN_RIGHT, 4, battingHeads[c]});
        cells.push_back({390 + 50 * c, 373, ALIGN_RIGHT, 4, battingHeads[c]});
    }
    // Each field gets a value offset by the block number, so a cell drawn from the wrong block or
    // column shows a different number.
    for (int b = 0; b < 12; ++b) {
        CHistoryRecord& r = p.mc_stats[b];
        r.mi_matches = 10 + b;
        r.mi_innings = 20 + b;
        r.mi_notOuts = 30 + b;
        r.mi_runs = 400 + b;
        r.mi_highScore = 50 + b;
        // Odd blocks are not-out high scores and gain "*"; block 1 shows "51*". Block 3's average
        // of -1 shows as "-".
        r.mb_highScoreNotOut = b % 2;
        r.mf_battingAverage = b == 3 ? -1.0f : 12.25f + static_cast<float>(b);
        r.mi_hundreds = 60 + b;
        r.mi_fifties = 70 + b;
        r.mi_fours = 80 + b;
        r.mi_sixes = 90 + b;
        r.mi_catches = 110 + b;
        r.mi_stumpings = 120 + b;
        const int y = rowY(b);
        const int values[12] = {10 + b, 20 + b, 30 + b, 400 + b, 0, 0, 60 + b, 70 + b, 80 + b, 90 + b, 110 + b, 120 + b};
        for (int c = 0; c < 12; ++c) {
            std::string text = std::to_string(values[c]);
            if (c == 4)
                text = std::to_string(50 + b) + (b % 2 ? "*" : "");
            if (c == 5) {
                char average[16];
                std::snprintf(average, sizeof average, "%1.2f", 12.25 + b);
                text = b == 3 ? "-" : average;
            }
            // The average column (c == 5) is colour 7 and every other cell is colour 2. Cells are
            // right-aligned at 390 + 50c.
            cells.push_back({390 + 50 * c, y, ALIGN_RIGHT, c == 5 ? 7 : 2, text});
        }
    }
    const char* const battingLabels[12] = {"First Class", "List A", "T20", "Test Match", "ODI", "Int T20",
                                           "First Class", "List A", "T20", "Test Match", "ODI", "Int T20"};
    for (int b = 0; b < 12; ++b)
        cells.push_back({240, rowY(b), ALIGN_LEFT, 4, battingLabels[b]});
    cells.push_back({240, 143, ALIGN_LEFT, 2, "Career Batting & Fielding"});
    const int32_t skills[7] = {11, 22, 33, 44, 55, 66, 77};
    p.mi_frontFoot = skills[0];
    p.mi_backFoot = skills[1];
    p.mi_offside = skills[2];
    p.mi_onside = skills[3];
    p.mi_vsPace = skills[4];
    p.mi_vsSpin = skills[5];
    p.mi_aggression = skills[6];
    const char* const skillLabels[7] = {"Front foot", "Back foot", "Offside shots", "Onside shots",
                                        "Playing pace", "Playing spin", "Scoring speed"};
    for (int k = 0; k < 7; ++k) {
        cells.push_back({280, 523 + 20 * k, ALIGN_LEFT, 7, skillLabels[k]});
        cells.push_back({480, 523 + 20 * k, ALIGN_LEFT, 2, std::to_string(skills[k])});
    }
    cells.push_back({280, 668, ALIGN_LEFT, 7, "Batting Form"});
    openOn(503, m.mi_curInnings, lineIndex);
    CDrawList batsman;
    buildStatsAndSkillsPage(batsman, m, true);
    expectCells(batsman, cells, "batsman");
    for (int k = 0; k < 7; ++k) {
        const int y = 523 + 20 * k;
        EXPECT_NE(nullptr, filledRectAt(batsman, 560, y + 5, 6)) << k;
        const CDrawRectItem* bar = filledRectAt(batsman, 560, y + 7, 22);
        ASSERT_NE(nullptr, bar) << k;
        // Each skill bar runs 4 pixels per point from x 560: skill 77 ends at 868. It lies over a
        // background rect of colour 6 that starts two pixels higher.
        EXPECT_EQ(560 + 4 * skills[k], bar->x2) << k;
        EXPECT_EQ(y + 11, bar->y2) << k;
    }
    click(g_playerDialogClose);

    // A bowler.
    CPlayer& w = db_players[static_cast<size_t>(m.currentInnings().mc_bowling[m.mi_endBowler1].mi_player)];
    cells.clear();
    const char* const bowlingHeads[10] = {"Ov", "Ru", "Wi", "Ave", "BBI", "BBM", "4/5", "5/10", "SR", "Econ"};
    const int xs[10] = {390, 460, 510, 565, 630, 680, 740, 800, 850, 900};
    for (int c = 0; c < 10; ++c) {
        cells.push_back({xs[c], 173, ALIGN_RIGHT, 4, bowlingHeads[c]});
        cells.push_back({xs[c], 373, ALIGN_RIGHT, 4, bowlingHeads[c]});
    }
    for (int b = 0; b < 12; ++b) {
        CHistoryRecord& r = w.mc_stats[b];
        // Balls 61 + 7b give overs like 61 → "10.1" and 138 → "23.0" for block 11.
        r.mi_ballsBowled = 61 + 7 * b;
        r.mi_runsConceded = 200 + b;
        r.mi_wickets = 5 + b;
        r.mf_bowlingAverage = 20.5f + static_cast<float>(b);
        // Block 4 has zero best-innings wickets and block 5 zero best-match wickets. Their BBI and
        // BBM cells must read "-".
        r.mi_bestWickets = b == 4 ? 0 : 1 + b % 5;
        r.mi_bestRuns = 30 + b;
        r.mi_bestMatchWickets = b == 5 ? 0 : 2 + b % 5;
        r.mi_bestMatchRuns = 60 + b;
        r.mi_fiveWickets = 70 + b;
        r.mi_tenWicketMatches = 80 + b;
        r.mf_bowlingStrikeRate = 30.25f + static_cast<float>(b);
        r.md_economyRate = 4.5 + b;
        const int y = rowY(b);
        char text[10][24];
        std::snprintf(text[0], 24, "%d.%d", (61 + 7 * b) / 6, (61 + 7 * b) % 6);
        std::snprintf(text[1], 24, "%d", 200 + b);
        std::snprintf(text[2], 24, "%d", 5 + b);
        std::snprintf(text[3], 24, "%1.2f", 20.5 + b);
        std::snprintf(text[4], 24, b == 4 ? "-" : "%d-%d", 1 + b % 5, 30 + b);
        std::snprintf(text[5], 24, b == 5 ? "-" : "%d-%d", 2 + b % 5, 60 + b);
        std::snprintf(text[6], 24, "%d", 70 + b);
        std::snprintf(text[7], 24, "%d", 80 + b);
        std::snprintf(text[8], 24, "%1.2f", 30.25 + b);
        std::snprintf(text[9], 24, "%1.2f", 4.5 + b);
        for (int c = 0; c < 10; ++c)
            cells.push_back({xs[c], y, ALIGN_RIGHT, c == 3 ? 7 : 2, text[c]});
    }
    const char* const bowlingLabels[12] = {"First Class", "List A", "T20", "Test Match", "ODI", "T20I",
                                           "First Class", "List A", "T20", "Tests",      "ODI", "T20I"};
    for (int b = 0; b < 12; ++b)
        cells.push_back({240, rowY(b), ALIGN_LEFT, 4, bowlingLabels[b]});
    cells.push_back({240, 143, ALIGN_LEFT, 2, "Career Bowling"});
    cells.push_back({240, 343, ALIGN_LEFT, 2, "Season Bowling"});
    cells.push_back({240, 523, ALIGN_LEFT, 2, "Bowling Skills"});
    cells.push_back({240, 633, ALIGN_LEFT, 7, "Bowling Form"});
    w.mi_bowlSkill = 81;
    w.mi_consistency = 72;
    w.mi_variation = 63;
    w.mi_movement = 54;
    const std::pair<const char*, int> bowlingSkills[4] = {{"Skill", 81}, {"Consistency", 72}, {"Variation", 63}, {"Movement", 54}};
    for (int k = 0; k < 4; ++k) {
        cells.push_back({240, 553 + 20 * k, ALIGN_LEFT, 7, bowlingSkills[k].first});
        cells.push_back({480, 553 + 20 * k, ALIGN_LEFT, 2, std::to_string(bowlingSkills[k].second)});
    }
    openOn(504, m.mi_curInnings, m.mi_endBowler1);
    CDrawList bowler;
    buildStatsAndSkillsPage(bowler, m, false);
    expectCells(bowler, cells, "bowler");
    click(g_playerDialogClose);
    // The short format name is restored, since every test here shares it.
    std::snprintf(g_shortFormatName, sizeof g_shortFormatName, "%s", shortFormat.c_str());
}

TEST_F(PlayerDialogTest, PanelSpotsOpenTheDialogAndRepliesCheckTheirIndex)
{
    addMatch(0);
    CMatch& m = enterMatch(1);  // the user bats
    // The scoreboard's first row: batsman 1.
    g_scorePanelView = SCOREPANEL_SCOREBOARD;
    layoutScoreRowSpots();
    // Spot 0 of the scoreboard opens kind 501 on batsman A's batting line. The view-mode button
    // hides while the dialog is open and comes back on Close.
    click(g_battingRowSpots[0]);
    ASSERT_TRUE(g_playerDialogBox->mb_visible);
    EXPECT_EQ(501, g_playerDialogKind);
    EXPECT_EQ(lineOfPosition(m, m.mi_batsmanA), g_playerDialogSlot);
    EXPECT_FALSE(g_viewModeButton->mb_visible);
    click(g_playerDialogClose);
    EXPECT_TRUE(g_viewModeButton->mb_visible);

    // The card: a batsman below the crease is another batsman; with X held
    // the row menu opens instead.
    CPlayerDialogSubject subject;
    // Spot 6 is below the crease, so it gives kind 503. Batsman B's spot gives 502 for the batting
    // user but 503 for the fielding user. End 2's bowler gives 505, and spot 11 gives no subject.
    ASSERT_TRUE(battingSpotSubject(m, SCOREPANEL_CARD, m.mi_curInnings, USER_BATTING, 6, subject));
    EXPECT_EQ(503, subject.mi_kind);
    ASSERT_TRUE(battingSpotSubject(m, SCOREPANEL_CARD, m.mi_curInnings, USER_BATTING, m.mi_batsmanB, subject));
    EXPECT_EQ(502, subject.mi_kind);
    ASSERT_TRUE(battingSpotSubject(m, SCOREPANEL_CARD, m.mi_curInnings, USER_FIELDING, m.mi_batsmanB, subject));
    EXPECT_EQ(503, subject.mi_kind);
    ASSERT_TRUE(bowlingSpotSubject(m, SCOREPANEL_CARD, m.mi_curInnings, m.mi_endBowler2, subject));
    EXPECT_EQ(505, subject.mi_kind);
    EXPECT_FALSE(bowlingSpotSubject(m, SCOREPANEL_CARD, m.mi_curInnings, 11, subject));
    // An earlier innings viewed on the card: the dialog opens on that
    // innings' lines, its batsmen and bowlers plain ones.
    const int32_t current = m.mi_curInnings;
    // Moving the match on by one innings makes the viewed one earlier. Its batsmen and bowlers
    // then come back as the plain kinds 503 and 506, with that innings kept.
    m.mi_curInnings = current + 1;
    ASSERT_TRUE(battingSpotSubject(m, SCOREPANEL_CARD, current, USER_BATTING, m.mi_batsmanB, subject));
    EXPECT_EQ(current, subject.mi_innings);
    EXPECT_EQ(503, subject.mi_kind);
    ASSERT_TRUE(bowlingSpotSubject(m, SCOREPANEL_CARD, current, m.mi_endBowler2, subject));
    EXPECT_EQ(current, subject.mi_innings);
    EXPECT_EQ(506, subject.mi_kind);
    m.mi_curInnings = current;
    g_scorePanelView = SCOREPANEL_CARD;
    layoutScoreRowSpots();
    // The key is held only around the click and released straight after, so later input is not
    // affected.
    g_window->mab_keys[45] = 1;
    click(g_battingRowSpots[0]);
    g_window->mab_keys[45] = 0;
    EXPECT_FALSE(g_playerDialogBox->mb_visible);
    EXPECT_TRUE(g_rowMenu->mb_visible);
    g_rowMenu->close();

    // "Info" below batsman 1: the row menu of his innings; its highlights
    // item names his score, not out.
    click(g_batsmanInfoButtons[0]);
    ASSERT_TRUE(g_rowMenu->mb_visible);
    // Context 3 is what the Info button writes. The item with id 2 is then chosen as if by the
    // user, and matchScreen_update carries out the choice.
    EXPECT_EQ(3, g_rowMenuContext[0]);
    int chosen = -1;
    for (size_t i = 0; i < g_rowMenu->mv_items.size(); ++i)
        if (g_rowMenu->mv_items[i].mi_id == 2)
            chosen = static_cast<int>(i);
    ASSERT_GE(chosen, 0);
    g_rowMenu->mi_highlighted = chosen;
    g_rowMenu->mi_mode = MENU_CHOSEN;
    g_viewedInnings = m.mi_curInnings;
    matchScreen_update();
    EXPECT_FALSE(g_rowMenu->mb_visible);
    const CBattingRecord& first = m.currentInnings().mc_batting[lineOfPosition(m, m.mi_batsmanA)];
    char expected[64];
    // The HUD message reads surname, "'s", runs and "*" for the not-out batsman, e.g. "Smith's
    // 23*".
    std::snprintf(expected, sizeof expected, "%s's %d*",
                  db_players[static_cast<size_t>(checkPlayerIndex(first.mi_player))].ms_surname, first.getRuns());
    EXPECT_EQ(expected, g_hudMessage);

    // Replays take only indices inside the match's ball records.
    EXPECT_FALSE(replayDelivery(m, static_cast<int32_t>(m.mvo_ballRecords.size())));
    EXPECT_FALSE(replayDelivery(m, -1));
    if (!m.mvo_ballRecords.empty()) {
        g_playState = PLAYSTATE_RUNNING;
        EXPECT_TRUE(replayDelivery(m, 0));
        EXPECT_EQ(PLAYSTATE_HALTED, g_playState);
    }
}

TEST_F(PlayerDialogTest, PaintsTheDialogsOverTheMatchScreen)
{
    ASSERT_EQ(0, loadSprites(m_application));
    addMatch(0);
    CMatch& m = enterMatch(2);
    g_playMode = PLAYMODE_MANUAL_OVER;
    // Three manual overs are played. Each over resumes play, posts at most six updates, then
    // clears any messages and selection prompt and halts, so the screen has a part-played match to
    // paint.
    for (int k = 0; k < 3; ++k) {
        togglePlayPause();
        for (int ball = 0; ball < 6; ++ball) {
            if (g_playState != PLAYSTATE_RUNNING)
                break;
            matchScreen_postUpdate();
        }
        while (!g_matchMessages.empty())
            dismissMatchMessage();
        if (g_playerSelectDialog->mb_visible)
            g_playerSelectDialog->reset();
        haltPlay();
    }
    const char* keep = std::getenv("KESTROVE_SHOT_DIR");
    const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "pictures";
    fs::create_directories(pictures);
    // The window is cleared, marked for redraw and painted through its overlay, so the saved
    // picture holds the screen with the dialogs drawn over it.
    auto paint = [&](const char* name) {
        clearScreen();
        m_window->mb_redraw = 1;
        g_window->mp_overlay();
        const std::string file = (pictures / (std::string(name) + ".bmp")).string();
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
    };
    g_changeBowlerButton->show();
    openOn(504, m.mi_curInnings, m.mi_bowler);
    paint("player_dialog_tactics");
    // The box spans 180,43 to 996,726, the 816 × 683 of the dialog widget. More than 60000 lit
    // pixels means its contents were drawn.
    EXPECT_GT(litPixels(180, 43, 996, 726), 60000);
    click(g_playerDialogTabs[3]);
    paint("player_dialog_bowler_stats");
    click(g_playerDialogClose);
    g_playerDialogKind = 501;
    g_playerDialogInnings = m.mi_curInnings;
    g_playerDialogSlot = lineOfPosition(m, m.mi_batsmanA);
    // The pitch-map balls are filled for the batsman before the dialog opens, so his innings page
    // has balls to show.
    fillPitchMapBalls(m, m.currentInnings().mc_batting[g_playerDialogSlot].mi_player, m.mi_curInnings);
    openPlayerDialog(USER_BATTING);
    paint("player_dialog_innings");
    EXPECT_GT(litPixels(180, 43, 996, 726), 60000);
    click(g_playerDialogTabs[3]);
    paint("player_dialog_batsman_stats");
    click(g_playerDialogClose);
    promptNewBowler();
    paint("player_selection_bowler");
    g_playerSelectDialog->reset();
    freeApplicationResources(m_application);
}

// A plan's balls side by side, from the first ball asked for and held so the
// last four fit: each column's caption, pitch, ten-segment level bar and the
// pictures of its length and movement, by every code of the tables; a code
// outside them shows no picture.
TEST_F(PlayerDialogTest, PlanBallsColumnsOfEveryLengthAndMovement)
{
    // The sprite list must start empty. It is then filled with blank sprites owned here, and
    // pictureAt maps a drawn sprite back to its index.
    ASSERT_TRUE(m_application->mvp_sprites.empty());
    std::vector<std::unique_ptr<CSprite>> sprites;
    for (int k = 0; k < kSpriteListSize; ++k) {
        sprites.push_back(std::make_unique<CSprite>());
        m_application->mvp_sprites.push_back(sprites.back().get());
    }
    CSprite pitch;
    CSprite* const keptPitch = g_smallPitchPicture;
    // A local pitch picture replaces the shared one, so the rear sprite can be identified by its
    // address. The shared one is put back at the end.
    g_smallPitchPicture = &pitch;
    // Each code is paired with the sprite index it must show. A -1 marks a code outside the table,
    // for which no picture may be drawn.
    const std::vector<std::pair<int32_t, int>> lengths = {
        {8001, 68}, {8002, 69}, {8003, 70}, {8004, 71}, {8000, -1}, {8005, -1}};
    const std::vector<std::pair<int32_t, int>> movements = {
        {9001, 72},  {9002, 73},  {9003, 74},  {9004, 75},  {9005, 76}, {9006, 77}, {9007, 134},
        {9008, 133}, {9009, 135}, {9010, 136}, {9011, 137}, {9000, -1}, {9012, -1}};
    auto pictureAt = [&](const CDrawList& list, int x, int y) {
        for (const CDrawSpriteItem& item : list.frontSprites())
            if (item.x == x && item.y == y)
                for (int k = 0; k < kSpriteListSize; ++k)
                    if (sprites[static_cast<size_t>(k)].get() == item.sprite)
                        return k;
        return -1;
    };
    auto expectText = [](const CDrawList& list, int x, int y, int alignment, int colour, const std::string& text) {
        const CDrawTextItem* item = textAt(list, x, y);
        ASSERT_NE(nullptr, item) << text;
        EXPECT_EQ(text, item->text);
        EXPECT_EQ(alignment, item->alignment) << text;
        EXPECT_EQ(colour, item->colour) << text;
    };
    const int y = 226;
    // Thirteen movements in balls of four: every code lands in some column.
    for (size_t from = 0; from < movements.size(); from += 4) {
        CBowlPlan plan;
        std::strcpy(plan.ms_name, "Test plan");
        std::strcpy(plan.ms_description, "Balls to see");
        for (size_t k = from; k < from + 4 && k < movements.size(); ++k) {
            // Levels cycle 0 to 10 with k. Level 0 lights only segment 0, and level 10 lights all
            // ten.
            const int32_t level = static_cast<int32_t>(k % 11);
            plan.mvo_balls.push_back(
                {0, 0, lengths[k % lengths.size()].first, movements[k].first, 0, level});
        }
        const int n = static_cast<int>(plan.mvo_balls.size());
        CDrawList list;
        addBowlPlanBallsToList(list, plan, y, 0);
        expectText(list, 713, y - 27, 1, 2, "Test plan");
        expectText(list, 558, y, 3, 2, "Balls to see");
        for (int i = 0; i < 4; ++i) {
            // Columns stand 200 pixels apart from x 213. In each column the caption is at y+30,
            // the length picture at x0+130,y+65, the movement picture at x0+130,y+105 and the
            // pitch at x0,y+50.
            const int x0 = 213 + 200 * i;
            if (i >= n) {
                EXPECT_EQ(nullptr, textAt(list, x0, y + 30)) << "no column " << i;
                continue;
            }
            const size_t k = from + static_cast<size_t>(i);
            SCOPED_TRACE("movement " + std::to_string(movements[k].first));
            expectText(list, x0, y + 30, 1, 7, "Ball " + std::to_string(i + 1) + " of " + std::to_string(n));
            EXPECT_EQ(lengths[k % lengths.size()].second, pictureAt(list, x0 + 130, y + 65));
            EXPECT_EQ(movements[k].second, pictureAt(list, x0 + 130, y + 105));
            bool pitchShown = false;
            for (const CDrawSpriteItem& item : list.rearSprites())
                pitchShown |= item.sprite == &pitch && item.x == x0 && item.y == y + 50;
            EXPECT_TRUE(pitchShown);
            // The field's nine fielders as white dots on the pitch.
            if (g_curFieldSetups && !g_curFieldSetups->empty()) {
                // Fielders are checked only when field setups are loaded. Each fielder's dot is a
                // small box of colour 2 around his diagram point on the pitch.
                const int32_t setup = getFieldSetupIndex(0);
                for (int f = 0; f < 9; ++f) {
                    int dx = 0, dy = 0;
                    fieldDiagramPoint(fieldSetupPositionX(false, setup, f), fieldSetupPositionY(setup, f), dx, dy);
                    bool dot = false;
                    for (const CDrawRectItem& r : list.shapes())
                        dot |= r.x1 == x0 + dx - 1 && r.y1 == y + 50 + dy - 1 && r.x2 == x0 + dx + 2 &&
                               r.y2 == y + 50 + dy + 2 && r.colour == 2;
                    EXPECT_TRUE(dot) << "fielder " << f;
                }
            }
            const int level = static_cast<int>(k % 11);
            for (int j = 0; j < 10; ++j) {
                const CDrawRectItem* bar = filledRectAt(list, x0 + 20 + 10 * j, y + 165, j <= level ? 18 : 14);
                ASSERT_NE(nullptr, bar) << "segment " << j << " of level " << level;
                EXPECT_EQ(x0 + 28 + 10 * j, bar->x2);
                EXPECT_EQ(y + 173, bar->y2);
            }
        }
    }

    // Six balls asked from the fourth, the sixth and below zero: from the
    // third, the third and the first.
    CBowlPlan six;
    for (int b = 0; b < 6; ++b)
        six.mvo_balls.push_back({0, 0, 8001, 9001, 0, 5});
    // The first ball shown is the asked one held between the start and 6 - 4, counted from 1.
    // Asked 3 or 5 shows from ball 3, -2 from ball 1, and 1 from ball 2.
    for (const auto& [asked, first] : std::vector<std::pair<int, int>>{{3, 3}, {5, 3}, {-2, 1}, {1, 2}}) {
        CDrawList list;
        addBowlPlanBallsToList(list, six, y, asked);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ("Ball " + std::to_string(first + i) + " of 6", textAtOr(list, 213 + 200 * i, y + 30))
                << "asked " << asked;
        int columns = 0;
        for (const CDrawTextItem& item : list.texts())
            columns += item.text.rfind("Ball ", 0) == 0;
        EXPECT_EQ(4, columns) << "asked " << asked << ": four columns at most";
    }
    // The sprite list is cleared before the owning unique_ptrs go out of scope, so the application
    // holds no pointer to a freed sprite.
    g_smallPitchPicture = keptPitch;
    m_application->mvp_sprites.clear();
}

// The innings statistics page of every batsman of an innings the engine
// played: his figures, one spider line per ball he faced in the innings'
// records, coloured by its runs and ending where the ball went at half
// scale, his sector totals, and the pitch map of the balls the match
// listed for him, each square in the colour of its runs, then of a wicket,
// then of a chance; the page's four panels.
TEST_F(PlayerDialogTest, InningsStatisticsOfEveryBatsmanOfAPlayedInnings)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    g_autoplayStopPoint = AUTOPLAY_END_OF_MATCH;
    ASSERT_TRUE(runAutoplayToStop());
    ASSERT_EQ(kStateMatchOver, m.mi_state);
    const CInnings& innings = m.mc_innings[0];
    const std::vector<CPitchMapBall> keptMap = g_pitchMapBalls;
    // This mirrors the spider legend's colours: a count of 5 or any other value falls to colour 2.
    auto spiderColour = [](int32_t runs) {
        switch (runs) {
        case 0: return 5;
        case 1: return 21;
        case 2: return 18;
        case 3: return 19;
        case 4: return 14;
        case 6: return 15;
        default: return 2;
        }
    };
    // This mirrors the pitch map's key. A run count outside it draws no run square, only wicket or
    // chance squares.
    auto mapColour = [](int32_t runs) {
        switch (runs) {
        case 0: return 2;
        case 1: case 2: case 3: case 5: return 7;
        case 4: return 14;
        case 6: return 8;
        default: return -1;
        }
    };
    int batsmen = 0, mapped = 0;
    for (int32_t lineIndex = 0; lineIndex < 11; ++lineIndex) {
        const CBattingRecord& line = innings.mc_batting[lineIndex];
        // Lines with no ball faced are skipped, since their page has no rate to check.
        if (line.getBallsFaced() == 0)
            continue;
        SCOPED_TRACE("batting line " + std::to_string(lineIndex));
        ++batsmen;
        const int32_t player = checkPlayerIndex(line.mi_player);
        openOn(503, 0, lineIndex);
        // The map is filled for this player and innings 0, as the dialog would do before drawing
        // his page.
        fillPitchMapBalls(m, player, 0);
        CDrawList page;
        buildInningsStatsPage(page, m);

        const int panels[4][4] = {{190, 123, 986, 178}, {190, 180, 587, 666}, {590, 180, 986, 666},
                                  {190, 668, 986, 716}};
        for (const auto& p : panels) {
            int n = 0;
            for (const CDrawRectItem& r : page.shapes())
                n += r.isPanel == 1 && r.x1 == p[0] && r.y1 == p[1] && r.x2 == p[2] && r.y2 == p[3];
            EXPECT_EQ(1, n) << p[0] << "," << p[1];
        }
        const int32_t runs = line.getRuns();
        const int32_t balls = line.getBallsFaced();
        char rate[32];
        // The expected rate is formatted like the page's, e.g. 23 runs off 17 balls gives "SR:
        // 135.3".
        std::snprintf(rate, sizeof rate, "SR: %2.1f", 100.0 * runs / balls);
        const struct {
            int x;
            std::string text;
        } figures[] = {{245, "Runs: " + std::to_string(runs)},
                       {365, "Balls: " + std::to_string(balls)},
                       {485, "Mins: " + std::to_string(line.mi_seconds / 60)},
                       {605, "4s: " + std::to_string(line.mi_strokes[3])},
                       {725, "6s: " + std::to_string(line.mi_strokes[5])},
                       {845, rate}};
        for (const auto& f : figures) {
            const CDrawTextItem* item = textAt(page, f.x, 153);
            ASSERT_NE(nullptr, item) << f.text;
            EXPECT_EQ(f.text, item->text);
            EXPECT_EQ(ALIGN_LEFT, item->alignment) << f.text;
            EXPECT_EQ(2, item->colour) << f.text;
        }
        EXPECT_EQ("Basic Innings Data", textAtOr(page, 588, 133));
        EXPECT_EQ(7, textAt(page, 588, 133)->colour);

        // The spider: his balls of the innings, in order.
        std::vector<std::array<int, 3>> expected;
        for (const CInningsSummary& s : innings.mvo_summaries)
            if (s.kind() == 1 && s.mi_fields[kSumBatsman] == player)
                expected.push_back({static_cast<int>(193.0f + static_cast<float>(s.mi_fields[23]) * 0.5f),
                                    static_cast<int>(225.0f + static_cast<float>(s.mi_fields[24]) * 0.5f),
                                    spiderColour(s.mi_fields[kSumRuns])});
        std::vector<std::array<int, 3>> drawn;
        for (const CDrawRectItem& r : page.shapes())
            if (r.kind == kDrawLineKind) {
                EXPECT_EQ(389, r.x1);
                EXPECT_EQ(351, r.y1);
                drawn.push_back({r.x2, r.y2, r.colour});
            }
        EXPECT_EQ(expected, drawn);
        const int sectors[6][2] = {{320, 270}, {450, 270}, {280, 360}, {490, 360}, {320, 440}, {450, 440}};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(std::to_string(line.mi_wagonWheel[k]), textAtOr(page, sectors[k][0], sectors[k][1]))
                << "sector " << k;

        // The pitch map: the squares of each listed ball in their order.
        std::vector<std::array<int, 3>> squares;
        for (const CPitchMapBall& ball : g_pitchMapBalls) {
            EXPECT_EQ(player, ball.mi_batsman);
            const int cx = static_cast<int>(648.0f + 10.0f * ball.mf_x);
            const int cy = static_cast<int>(240.0f + 10.0f * ball.mf_y);
            // Balls whose centre falls outside the map's box, 592 to 984 across and 182 to 664
            // down, are not drawn and are not counted.
            if (cx < 592 || cx > 984 || cy < 182 || cy > 664)
                continue;
            // Up to three squares may share one centre, in the order runs, wicket, chance. The
            // drawn list must hold them in that same order.
            if (mapColour(ball.mi_runs) >= 0)
                squares.push_back({cx, cy, mapColour(ball.mi_runs)});
            if (ball.mb_wicket)
                squares.push_back({cx, cy, 5});
            if (ball.mb_chance)
                squares.push_back({cx, cy, 19});
            ++mapped;
        }
        std::vector<std::array<int, 3>> filledSquares;
        for (const CDrawRectItem& r : page.shapes())
            if (r.kind != kDrawLineKind && r.isPanel == 0 && r.x2 - r.x1 == 4 && r.y2 - r.y1 == 4) {
                filledSquares.push_back({r.x1 + 2, r.y1 + 2, r.colour});
            }
        EXPECT_EQ(squares, filledSquares);
    }
    // The shared pitch-map list is put back as it was before this test.
    g_pitchMapBalls = keptMap;
    EXPECT_GE(batsmen, 2);
    EXPECT_GT(mapped, 0) << "the pitch maps are empty";
}

// The plan table of each bowling type: pace for 0 to 4 and 7, finger spin
// for 5, wrist spin for 6, none for any other type.
TEST(PlayerDialogPlans, PlanClassOfEveryBowlingType)
{
    // Types -1, 8 and 100 all give -1, so the class is given only for the listed types and not for
    // any value past them.
    const std::pair<int32_t, int32_t> classes[] = {{-1, -1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                                   {5, 1},   {6, 2}, {7, 0}, {8, -1}, {100, -1}};
    for (const auto& [type, planClass] : classes)
        EXPECT_EQ(planClass, planClassOfBowlingType(type)) << "type " << type;
}

}  // namespace
