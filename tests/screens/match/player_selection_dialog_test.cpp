// The player selection dialog on SDL's dummy driver: the views of the
// selector and the records they read, the bowler and batsman lists as draw
// lists, and the handler's rules (the preselected bowler, Up and Down over
// disabled rows, the view kept between openings, the batsman's swap).

#include <algorithm>
#include <string>
#include <vector>

#include "gui/draw.h"
#include "gui/draw_list.h"
#include "gui/draw_list_probe.h"
#include "data/helpers.h"
#include "gui/sprite.h"
#include "gui/lists.h"
#include "people/player.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/player_selection_dialog.h"

namespace {

using PlayerSelectionTest = MatchScreenFixture;

// The texts of a list drawn on one row (y) of the dialog.
std::vector<CDrawTextItem> rowTexts(const CDrawList& list, int y)
{
    // Only texts whose y equals the row exactly are kept, in the order texts() yields them, so
    // index 0 is the first such text in the list.
    std::vector<CDrawTextItem> row;
    for (const CDrawTextItem& t : list.texts())
        if (t.y == y)
            row.push_back(t);
    return row;
}

// Counts shapes whose top edge is y1 or one pixel below it, so an energy box and its fill, inset
// by one pixel, both count on the same row: a bowler's row gives 2 and the keeper's row, with no
// bar, gives 0.
int rectsOnRow(const CDrawList& list, int y1)
{
    int n = 0;
    for (const CDrawRectItem& r : list.shapes())
        if (r.y1 == y1 || r.y1 == y1 + 1)
            ++n;
    return n;
}

TEST(PlayerSelectViews, ItemsViewsCaptionsAndRecords)
{
    // Each case gives a selector item id, a match type and a game mode, with the view and caption
    // they should map to; item 3 shows the caption depending on the format, and item 5 shows the
    // game mode changing the caption.
    const struct {
        int32_t item, type, mode, view;
        const char* caption;
    } cases[] = {
        {1, kMatchTwenty, 0, VIEW_BOWLING_SKILLS, "Bowling Skills"},
        {2, kMatchTwenty, 0, VIEW_INNINGS_FIGURES, "Innings Figures"},
        {7, kMatchTest, 0, VIEW_SPELL_FIGURES, "Latest Spell Figures"},
        {3, kMatchFirstClass, 0, VIEW_SEASON_STATS, "First Class Seasonal Stats"},
        {3, kMatchTwenty, 0, VIEW_SEASON_STATS, "T20 Seasonal Stats"},
        {4, kMatchOneDay, 0, VIEW_CAREER_STATS, "List-A Career Stats"},
        {5, kMatchOdi, 0, VIEW_INTL_SEASON_STATS, "ODI Seasonal Stats"},
        {5, kMatchT20i, kGameModeCustomSeries, VIEW_INTL_SEASON_STATS, "Series Mode - T20I Stats"},
        {6, kMatchTest, 0, VIEW_INTL_CAREER_STATS, "Test Match Career Stats"},
    };
    for (const auto& c : cases) {
        int32_t view = 0;
        std::string caption;
        ASSERT_TRUE(playerSelectViewOfItem(c.item, c.type, c.mode, view, caption)) << c.item;
        EXPECT_EQ(c.view, view) << c.item;
        EXPECT_EQ(c.caption, caption) << c.item;
    }
    // Sentinel values: when item 8 is refused, the view and caption passed in must come back
    // untouched.
    int32_t view = 123;
    std::string caption = "kept";
    EXPECT_FALSE(playerSelectViewOfItem(8, kMatchTwenty, 0, view, caption));
    EXPECT_EQ(123, view);
    EXPECT_EQ("kept", caption);

    // Season, career, international season and career blocks by format.
    EXPECT_EQ(8, historyBlockOfView(VIEW_SEASON_STATS, kMatchTwenty));
    EXPECT_EQ(6, historyBlockOfView(VIEW_SEASON_STATS, kMatchTest));
    EXPECT_EQ(1, historyBlockOfView(VIEW_CAREER_STATS, kMatchOdi));
    EXPECT_EQ(11, historyBlockOfView(VIEW_INTL_SEASON_STATS, kMatchT20i));
    EXPECT_EQ(3, historyBlockOfView(VIEW_INTL_CAREER_STATS, kMatchYouthMultiDay));
    // Only the statistics views name a history block; the innings figures view gives -1.
    EXPECT_EQ(-1, historyBlockOfView(VIEW_INNINGS_FIGURES, kMatchTwenty));
    // These block numbers are indices into a player's mc_stats, as the later tests use them when
    // they set a player's records.
    EXPECT_EQ(5, battingAverageBlock(kMatchT20i));
    EXPECT_EQ(2, battingAverageBlock(kMatchYouthTwenty));
    EXPECT_EQ(1, battingAverageBlock(kMatchYouthOneDay));
}

TEST_F(PlayerSelectionTest, BowlerListFiguresLimitColourAndTheKeeperRow)
{
    addMatch(0);
    CMatch& m = enterMatch(2);  // the user fields
    // A limit of 4 overs, that is 24 legal balls, for each bowler in this innings.
    m.mc_playingConditions.mi_maxBowlerOvers = 4;
    CInnings& innings = m.currentInnings();
    // The fielding side's innings slot B is the keeper, who cannot bowl, so the two bowlers below
    // are picked to step around him.
    const int32_t keeper = m.sheetOf(innings.mi_fieldingTeam).getInningsSlotB(m.mi_curInnings);
    int32_t tired = 0, fresh = 0;
    // Moves past the keeper, so tired and fresh are two different rows and neither is his.
    while (tired == keeper)
        ++tired;
    fresh = tired + 1;
    while (fresh == keeper)
        ++fresh;
    // 24 balls is exactly the limit; 30 runs in 4 overs gives the 7.5 runs per over checked below.
    innings.mc_bowling[tired].mi_balls = 24;
    innings.mc_bowling[tired].mi_maidens = 1;
    innings.mc_bowling[tired].mi_runs = 30;
    innings.mc_bowling[tired].mi_wickets = 2;
    // No balls in the innings or the spell, so this bowler's row should have no figures.
    innings.mc_bowling[fresh].mi_balls = 0;
    innings.mc_bowling[fresh].mi_spellBalls = 0;
    // buildPlayerSelectContent reads the mode and the view from these globals, so the test sets
    // them without opening the dialog.
    g_playerSelectMode = SELECT_NEW_BOWLER;
    g_playerSelectView = VIEW_INNINGS_FIGURES;

    CDrawList list;
    buildPlayerSelectContent(list, m, 0, 0);
    EXPECT_TRUE(hasText(list, "4 overs per bowler maximum in this innings"));
    // With the list drawn at 0,0, rows stand 25 pixels apart from y 92, and the overs and the
    // runs-per-over columns stand at x 400 and x 560.
    const int tiredY = 92 + 25 * tired;
    ASSERT_NE(nullptr, textAt(list, 400, tiredY));
    EXPECT_EQ("4", textAt(list, 400, tiredY)->text);
    EXPECT_EQ("7.5", textAt(list, 560, tiredY)->text);
    EXPECT_EQ(6, textAt(list, 400, tiredY)->colour);  // at the limit: grey
    // No legal ball: no figures.
    EXPECT_EQ(nullptr, textAt(list, 400, 92 + 25 * fresh));
    // The name column is at x 60; a bowler under the limit is drawn in colour 2, unlike the grey
    // of the bowler at the limit.
    EXPECT_EQ(2, textAt(list, 60, 92 + 25 * fresh)->colour);
    // The keeper: his name, the note and no energy bar.
    const auto keeperRow = rowTexts(list, 92 + 25 * keeper);
    // The keeper's row holds exactly his name and then the note, so the note is the second entry.
    ASSERT_EQ(2u, keeperRow.size());
    EXPECT_EQ("Wicket Keeper cannot bowl", keeperRow[1].text);
    EXPECT_EQ(9, keeperRow[1].colour);
    // Energy boxes begin two pixels below the text row, at y 94.
    EXPECT_EQ(0, rectsOnRow(list, 94 + 25 * keeper));
    EXPECT_EQ(2, rectsOnRow(list, 94 + 25 * fresh));

    // A limit of 15 or more, or none, greys nobody.
    for (int32_t limit : {15, 0}) {
        m.mc_playingConditions.mi_maxBowlerOvers = limit;
        CDrawList again;
        buildPlayerSelectContent(again, m, 0, 0);
        // With no limit that applies, the tired bowler is drawn in the same colour as the fresh
        // one.
        EXPECT_EQ(2, textAt(again, 400, tiredY)->colour) << limit;
    }

    // The spell view shows nothing without spell balls; the keeper's note
    // stays in every view.
    g_playerSelectView = VIEW_SPELL_FIGURES;
    CDrawList spell;
    buildPlayerSelectContent(spell, m, 0, 0);
    EXPECT_EQ(nullptr, textAt(spell, 400, tiredY));
    EXPECT_TRUE(hasText(spell, "Wicket Keeper cannot bowl"));
    g_playerSelectView = VIEW_CAREER_STATS;
    CDrawList career;
    // For the twenty-over match that BowlerColumnsOfEveryView checks, mc_stats[2] is the block the
    // career view reads; with no balls bowled there, the fresh bowler's career row has no figures.
    CPlayer& p = db_players[static_cast<size_t>(innings.mc_bowling[fresh].mi_player)];
    p.mc_stats[2].mi_ballsBowled = 0;
    buildPlayerSelectContent(career, m, 0, 0);
    EXPECT_EQ(nullptr, textAt(career, 400, 92 + 25 * fresh));
    EXPECT_TRUE(hasText(career, "Wicket Keeper cannot bowl"));
    // The view is a global that lasts beyond this test, so it is put back to the innings figures
    // the other tests expect.
    g_playerSelectView = VIEW_INNINGS_FIGURES;
}

TEST_F(PlayerSelectionTest, BowlersPastTheLimitAreRefusedAndTheDueBowlerCarriesOn)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    // The change-bowler button opens the dialog with the bowler due at this end preselected.
    click(g_changeBowlerButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    const int32_t due = g_preselectedPlayerRow;
    ASSERT_TRUE(isSlot(due));
    m.mc_playingConditions.mi_maxBowlerOvers = 4;
    // The bowler due at this end past the limit would only bring the prompt
    // back at the next ball: he is refused like any other.
    m.currentInnings().mc_bowling[due].mi_balls = 24;
    // 24 balls at a limit of 4 overs: Confirm refuses him and the dialog stays open.
    click(g_playerSelectConfirmButton);
    EXPECT_TRUE(g_playerSelectDialog->mb_visible);
    // 18 balls, three overs, is under the limit, so the same bowler is now accepted and the dialog
    // closes.
    m.currentInnings().mc_bowling[due].mi_balls = 18;
    click(g_playerSelectConfirmButton);
    EXPECT_FALSE(g_playerSelectDialog->mb_visible);
    // Holds due if he stands at one of the two ends and -1 otherwise, so the check passes only
    // when he has been put on.
    EXPECT_EQ(due, m.mi_endBowler1 == due || m.mi_endBowler2 == due ? due : -1);

    // Another bowler at the limit is refused and the dialog stays open.
    click(g_changeBowlerButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    const int32_t keeper = m.sheetOf(m.currentInnings().mi_fieldingTeam).getInningsSlotB(m.mi_curInnings);
    int32_t other = 0;
    // Finds the first row that is neither the keeper nor either end's bowler.
    while (other == keeper || other == m.mi_endBowler1 || other == m.mi_endBowler2)
        ++other;
    m.currentInnings().mc_bowling[other].mi_balls = 24;
    click(g_playerSelectBoxes[other]);
    click(g_playerSelectConfirmButton);
    EXPECT_TRUE(g_playerSelectDialog->mb_visible);
    // The refusal leaves the hand-picked row selected, so the user sees which bowler was refused.
    EXPECT_EQ(other, g_selectedPlayerRow);
}

// When the bowler due at this end has bowled his overs the dialog selects
// one who may bowl, and Confirm puts him on; a bowler refused is named with
// the reason under the list, in the dialog's width.
TEST_F(PlayerSelectionTest, ABowlerWhoHasBowledHisOversIsNotPreselectedAndARefusalSaysWhy)
{
    addMatch(0);
    CMatch& m = enterMatch(2);  // the user fields
    CInnings& innings = m.currentInnings();
    m.mc_playingConditions.mi_maxBowlerOvers = 4;
    // mi_bowler is the bowler due at this end; giving him 24 balls at a limit of 4 puts him at his
    // limit before the dialog opens.
    const int32_t due = m.mi_bowler;
    ASSERT_TRUE(isSlot(due));
    innings.mc_bowling[due].mi_balls = 24;
    click(g_changeBowlerButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    // The dialog starts on another row; the checks below show that its box is the one ticked and
    // his is not.
    const int32_t picked = g_selectedPlayerRow;
    ASSERT_TRUE(isSlot(picked));
    EXPECT_NE(due, picked);
    EXPECT_EQ(1, g_playerSelectBoxes[picked]->mb_checked);
    EXPECT_EQ(0, g_playerSelectBoxes[due]->mb_checked);
    click(g_playerSelectConfirmButton);
    EXPECT_FALSE(g_playerSelectDialog->mb_visible);
    EXPECT_EQ(picked, m.mi_bowler);
    EXPECT_TRUE(picked == m.mi_endBowler1 || picked == m.mi_endBowler2);

    // A row past the limit picked by hand: refused, and the dialog says why.
    click(g_changeBowlerButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    // Picking the bowler at the limit by hand and confirming must leave the dialog open and
    // mi_bowler unchanged.
    click(g_playerSelectBoxes[due]);
    click(g_playerSelectConfirmButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    EXPECT_EQ(picked, m.mi_bowler);
    const CPlayer& p = db_players[static_cast<size_t>(innings.mc_bowling[due].mi_player)];
    // The reason names the player by his initials and surname and quotes the limit in overs.
    const std::string why = std::string(p.ms_initials) + " " + p.ms_surname + " has bowled his 4 overs";
    CDrawList list;
    // Drawn at the dialog's own position, so that the note's extent can be compared with the
    // dialog's edges.
    buildPlayerSelectContent(list, m, g_playerSelectDialog->mi_x, g_playerSelectDialog->mi_y);
    const CDrawTextItem* note = nullptr;
    for (const CDrawTextItem& t : list.texts())
        if (t.text == why)
            note = &t;
    ASSERT_NE(nullptr, note) << why;
    // The note is centred on its x, so half its measured width on each side must stay within the
    // dialog's left and right edges.
    const int width = drawListTextWidth(note->font, note->text);
    EXPECT_GE(note->x - width / 2, g_playerSelectDialog->mi_x);
    EXPECT_LE(note->x + width / 2, g_playerSelectDialog->mi_x + g_playerSelectDialog->mi_w);
    // Picking another row takes the note away.
    int32_t other = 0;
    // The new row must not be the refused bowler, either end's bowler or the keeper, so that
    // picking it is a plain change of selection.
    while (other == due || other == m.mi_endBowler1 || other == m.mi_endBowler2 ||
           other == m.sheetOf(innings.mi_fieldingTeam).getInningsSlotB(m.mi_curInnings))
        ++other;
    click(g_playerSelectBoxes[other]);
    CDrawList after;
    buildPlayerSelectContent(after, m, g_playerSelectDialog->mi_x, g_playerSelectDialog->mi_y);
    EXPECT_FALSE(hasText(after, why));
}

TEST_F(PlayerSelectionTest, AConfirmedBowlerHandsOverToTheBatsmanWaiting)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    // A wicket fell at the end of the over: the batsman's prompt waits for
    // the bowler's.
    CInnings& innings = m.currentInnings();
    // The striker is out bowled and the next-batsman prompt is marked as pending behind the
    // bowler's.
    innings.mc_batting[innings.mi_battingOrder[m.mi_striker]].mi_dismissal = kHowOutBowled;
    g_nextBatsmanPending = 1;
    click(g_changeBowlerButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    ASSERT_EQ(SELECT_NEW_BOWLER, g_playerSelectMode);
    const int32_t keeper = m.sheetOf(innings.mi_fieldingTeam).getInningsSlotB(m.mi_curInnings);

    // A bowler past his limit: the dialog stays on the bowler, the batsman
    // still waits.
    const int32_t due = g_preselectedPlayerRow;
    ASSERT_TRUE(isSlot(due));
    m.mc_playingConditions.mi_maxBowlerOvers = 4;
    innings.mc_bowling[due].mi_balls = 24;
    // The due bowler at his limit is refused: the mode stays on the bowler and the pending batsman
    // flag stays at 1.
    click(g_playerSelectConfirmButton);
    EXPECT_TRUE(g_playerSelectDialog->mb_visible);
    EXPECT_EQ(SELECT_NEW_BOWLER, g_playerSelectMode);
    EXPECT_EQ(1, g_nextBatsmanPending);

    // The bowler confirmed: the same dialog opens again on the batsman.
    int32_t other = 0;
    // Finds a bowler who may bowl: not the keeper and at neither end.
    while (other == keeper || other == m.mi_endBowler1 || other == m.mi_endBowler2)
        ++other;
    click(g_playerSelectBoxes[other]);
    // Confirming a bowler who may bowl reopens the same dialog in batsman mode, with the batsman's
    // caption, and clears the pending flag.
    click(g_playerSelectConfirmButton);
    EXPECT_TRUE(g_playerSelectDialog->mb_visible);
    EXPECT_EQ(SELECT_NEXT_BATSMAN, g_playerSelectMode);
    EXPECT_STREQ("Select Next Batsman", g_playerSelectDialog->ms_caption);
    EXPECT_EQ(0, g_nextBatsmanPending);
}

TEST_F(PlayerSelectionTest, UpAndDownSkipDisabledRowsAndWrap)
{
    addMatch(0);
    enterMatch(2);
    click(g_changeBowlerButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    // All boxes are cleared, and rows 1 and 10 are disabled, so the steps next to row 0 and the
    // wrap at both ends each meet a disabled row.
    for (int r = 0; r < 11; ++r) {
        g_playerSelectBoxes[r]->mb_checked = 0;
        g_playerSelectBoxes[r]->mb_disabled = r == 1 || r == 10 ? 1 : 0;
    }
    g_selectedPlayerRow = 0;
    g_playerSelectBoxes[0]->mb_checked = 1;
    // Indices into the window's key array for Up and Down.
    const int kUp = 200, kDown = 208;
    // Each press runs one update with the key released and one with it held, then releases it, so
    // repeated presses of the same key each start from a released key.
    auto press = [&](int key) {
        g_window->mab_keys[key] = 0;
        matchScreen_update();
        g_window->mab_keys[key] = 1;
        matchScreen_update();
        g_window->mab_keys[key] = 0;
    };
    // Down from 0 passes disabled row 1 and lands on 2, moving the tick from row 0 to row 2.
    press(kDown);  // row 1 is disabled
    EXPECT_EQ(2, g_selectedPlayerRow);
    EXPECT_TRUE(g_playerSelectBoxes[2]->mb_checked);
    EXPECT_FALSE(g_playerSelectBoxes[0]->mb_checked);
    // Up from 2 passes disabled row 1 and lands on 0.
    press(kUp);
    press(kUp);  // below 0: round to 10, disabled, so 9
    EXPECT_EQ(9, g_selectedPlayerRow);
    // Down from 9 reaches disabled row 10 and wraps to 0.
    press(kDown);  // 10 disabled: round to 0
    EXPECT_EQ(0, g_selectedPlayerRow);
    // From the last row down round to the first: the last row's tick goes.
    g_playerSelectBoxes[10]->mb_disabled = 0;
    press(kUp);
    ASSERT_EQ(10, g_selectedPlayerRow);
    EXPECT_TRUE(g_playerSelectBoxes[10]->mb_checked);
    press(kDown);
    EXPECT_EQ(0, g_selectedPlayerRow);
    EXPECT_FALSE(g_playerSelectBoxes[10]->mb_checked);
    EXPECT_TRUE(g_playerSelectBoxes[0]->mb_checked);
}

// Each row's role icon beside its name (one pixel below the text's top),
// in both lists; the keeper's is his general role icon.
TEST_F(PlayerSelectionTest, RoleIconsStandBesideEveryRow)
{
    // loadSprites returns 0 on success; the sprites are needed so that the role icons are real
    // sprites to compare.
    ASSERT_EQ(0, loadSprites(m_application));
    // The destructor frees the application's resources when the test leaves scope, including when
    // an ASSERT returns early.
    struct Freed {
        CApplication* application;
        ~Freed() { freeApplicationResources(application); }
    } freed{m_application};
    addMatch(0);
    CMatch& m = enterMatch(2);
    // The dialog's corner as the other tests draw it; all positions below are offsets from it.
    const int x = 209, y = 117;
    // Looks for a sprite drawn at exactly ix, iy, first among the front sprites and then among the
    // rear sprites.
    auto iconAt = [](const CDrawList& list, int ix, int iy) -> const CSprite* {
        for (const CDrawSpriteItem& item : list.frontSprites())
            if (item.x == ix && item.y == iy)
                return item.sprite;
        for (const CDrawSpriteItem& item : list.rearSprites())
            if (item.x == ix && item.y == iy)
                return item.sprite;
        return nullptr;
    };
    g_playerSelectMode = SELECT_NEW_BOWLER;
    CDrawList bowlers;
    buildPlayerSelectContent(bowlers, m, x, y);
    const CMatchSide& fielding = m.fieldingSheet();
    const int32_t keeper = fielding.getInningsSlotB(m.mi_curInnings);
    // Each icon stands at x 40 from the corner and one pixel below the row's text, at y 93; the
    // keeper's row uses getPlayerRoleIcon and every other row uses getMatchPlayerRoleIcon.
    for (int r = 0; r < 11; ++r) {
        const int32_t index = checkPlayerIndex(fielding.mc_players[r].mi_player);
        const int32_t icon = r == keeper ? getPlayerRoleIcon(index) : getMatchPlayerRoleIcon(index);
        EXPECT_EQ(spriteAt(icon), iconAt(bowlers, x + 40, y + 93 + 25 * r)) << "bowler row " << r;
    }
    // The batsmen's keeper is the batting side's own, named here at another
    // place than the fielding side's.
    const int32_t battingKeeper = (keeper + 3) % 11;
    m.battingSheet().setInningsSlotB(battingKeeper, m.mi_curInnings);
    g_playerSelectMode = SELECT_NEXT_BATSMAN;
    CDrawList batsmen;
    buildPlayerSelectContent(batsmen, m, x, y);
    const CInnings& innings = m.currentInnings();
    int rows = 0;
    for (int r = 0; r < 11; ++r) {
        const CBattingRecord& line = innings.mc_batting[innings.mi_battingOrder[r]];
        // Skips batting lines with no player; the count checked after the loop shows that none
        // were skipped.
        if (line.mi_player < 0)
            continue;
        ++rows;
        const int32_t index = checkPlayerIndex(line.mi_player);
        const int32_t icon = r == battingKeeper ? getPlayerRoleIcon(index) : getMatchPlayerRoleIcon(index);
        EXPECT_EQ(spriteAt(icon), iconAt(batsmen, x + 40, y + 93 + 25 * r)) << "batting row " << r;
    }
    EXPECT_EQ(11, rows);
}

TEST_F(PlayerSelectionTest, AViewChosenStaysForTheNextOpening)
{
    addMatch(0);
    enterMatch(2);
    click(g_changeBowlerButton);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    // Picking item 1 and setting the dropdown to picked stands for the user's choice; the update
    // applies it to the view and closes the dropdown.
    g_playerSelectViewList->selectById(1);
    g_playerSelectViewList->mi_mode = DROPDOWN_PICKED;
    matchScreen_update();
    EXPECT_EQ(VIEW_BOWLING_SKILLS, g_playerSelectView);
    EXPECT_STREQ("Bowling Skills", g_playerSelectViewList->ms_caption);
    EXPECT_EQ(DROPDOWN_CLOSED, g_playerSelectViewList->mi_mode);
    click(g_playerSelectConfirmButton);
    EXPECT_FALSE(g_playerSelectDialog->mb_visible);

    // A later match screen starts its selector on the view kept.
    g_window->mp_leave();
    g_window->mp_leave = emptyScreenCallback;
    enterMatch(2);
    EXPECT_EQ(VIEW_BOWLING_SKILLS, g_playerSelectView);
    EXPECT_EQ(1, g_playerSelectViewList->getSelectedId());
    // Puts the global view back for the tests that follow.
    g_playerSelectView = VIEW_INNINGS_FIGURES;
}

// Both lists drawn at the dialog's own corner, where every column stands off
// it; and the selector of an international twenty-over match.
TEST_F(PlayerSelectionTest, ListsStandInTheirColumnsAtTheDialogsCorner)
{
    CMatch& added = addMatch(0);
    // A T20I match, for the selector's international items and for the limited-overs batting
    // positions below.
    added.mi_type = kMatchT20i;
    CMatch& m = enterMatch(2);  // the user fields
    ASSERT_NE(nullptr, g_playerSelectViewList);
    // The selector's position and size, with its international items 5 and 6 found by their
    // captions; these are the seasonal and career items from the first test.
    EXPECT_EQ(515, g_playerSelectViewList->mi_x);
    EXPECT_EQ(15, g_playerSelectViewList->mi_y);
    EXPECT_EQ(230, g_playerSelectViewList->mi_w);
    EXPECT_EQ(30, g_playerSelectViewList->mi_h);
    int32_t seasonal = -1, career = -1;
    for (const CListItem& item : g_playerSelectViewList->mv_items) {
        if (std::string(item.ms_text) == "T20I - Seasonal Stats")
            seasonal = item.mi_id;
        if (std::string(item.ms_text) == "T20I - Career Stats")
            career = item.mi_id;
    }
    EXPECT_EQ(5, seasonal);
    EXPECT_EQ(6, career);

    const int x = 209, y = 117;
    CInnings& innings = m.currentInnings();
    ASSERT_TRUE(isSlot(m.mi_endBowler1));
    g_playerSelectMode = SELECT_NEW_BOWLER;
    g_playerSelectView = VIEW_INNINGS_FIGURES;
    CDrawList bowlers;
    buildPlayerSelectContent(bowlers, m, x, y);
    const struct {
        const char* text;
        int dx;
        int alignment;
    } heads[] = {{"Type", 270, ALIGN_LEFT},  {"Skill", 320, ALIGN_LEFT}, {"Energy", 650, ALIGN_LEFT},
                 {"O", 400, ALIGN_RIGHT},    {"M", 440, ALIGN_RIGHT},    {"R", 480, ALIGN_RIGHT},
                 {"W", 520, ALIGN_RIGHT},    {"Rpo", 560, ALIGN_RIGHT}};
    for (const auto& h : heads) {
        const CDrawTextItem* item = textAt(bowlers, x + h.dx, y + 65);
        ASSERT_NE(nullptr, item) << h.text;
        EXPECT_EQ(h.text, item->text);
        EXPECT_EQ(h.alignment, item->alignment) << h.text;
    }
    const CDrawTextItem* endOne = textAt(bowlers, x + 60, y + 92 + 25 * m.mi_endBowler1);
    ASSERT_NE(nullptr, endOne);
    // The last five characters of the name carry the end mark of the bowler who opened at end 1.
    EXPECT_EQ(" (B1)", endOne->text.substr(endOne->text.size() - 5));
    // The other end's opening bowler carries his own end's mark.
    ASSERT_TRUE(isSlot(m.mi_endBowler2));
    ASSERT_NE(m.mi_endBowler1, m.mi_endBowler2);
    const CDrawTextItem* endTwo = textAt(bowlers, x + 60, y + 92 + 25 * m.mi_endBowler2);
    ASSERT_NE(nullptr, endTwo);
    EXPECT_EQ(" (B2)", endTwo->text.substr(endTwo->text.size() - 5));

    // The batsmen: an opener stumped by another man than the bowler, a
    // left-hander and a right-hander to come, each with one position in the
    // multi-day game and another in the limited-overs game.
    CMatch& bat = m;
    // The first innings is used for the batting records; bat is the same match under another name.
    bat.mi_curInnings = 0;
    CInnings& in = bat.currentInnings();
    const int32_t opener = in.mi_battingOrder[0];
    in.mc_batting[opener].mi_dismissal = kHowOutStumped;
    in.mc_batting[opener].mi_bowlerLine = m.mi_endBowler1;
    // The bowling line after end 1's, wrapped to 11, is used as the stumping keeper; the check
    // further down makes sure his surname differs from the bowler's.
    const int32_t keeperLine = (m.mi_endBowler1 + 1) % 11;
    in.mc_batting[opener].mi_fielder = in.mc_bowling[keeperLine].mi_player;
    const int32_t second = in.mi_battingOrder[1];
    in.mc_batting[second].mi_dismissal = kHowOutLbw;
    in.mc_batting[second].mi_bowlerLine = m.mi_endBowler1;
    const int32_t third = in.mi_battingOrder[2];
    const int32_t fourth = in.mi_battingOrder[3];
    // Did not bat: these two are drawn as batsmen still to come, with their position and hand.
    in.mc_batting[third].mi_dismissal = kHowOutDidNotBat;
    in.mc_batting[fourth].mi_dismissal = kHowOutDidNotBat;
    CPlayer& left = db_players[static_cast<size_t>(in.mc_batting[third].mi_player)];
    CPlayer& right = db_players[static_cast<size_t>(in.mc_batting[fourth].mi_player)];
    // The two players' hands and positions are saved here and restored before any assertion, so
    // that an early ASSERT cannot leave them changed.
    const int32_t handLeft = left.mi_battingHand, handRight = right.mi_battingHand;
    const int32_t positions[4] = {left.mi_fcPosition, left.mi_loPosition, right.mi_fcPosition, right.mi_loPosition};
    // Hand 1 should show as "(Left)" and hand 0 as "(Right)", as the expected texts below show.
    left.mi_battingHand = 1;
    right.mi_battingHand = 0;
    left.mi_fcPosition = 1;    // Opener
    left.mi_loPosition = 10;   // Tail Ender
    right.mi_fcPosition = 5;   // Middle Order
    right.mi_loPosition = 3;   // Top Order
    g_playerSelectMode = SELECT_NEXT_BATSMAN;
    CDrawList batsmen;
    // This match is of a limited-overs type, so the rows should show the limited-overs positions.
    buildPlayerSelectContent(batsmen, bat, x, y);
    // The same rows in a multi-day match give the multi-day positions.
    const int32_t type = bat.mi_type;
    // As a Test match, the same rows should show the multi-day positions; the type is put back
    // straight after drawing.
    bat.mi_type = kMatchTest;
    CDrawList multiDay;
    buildPlayerSelectContent(multiDay, bat, x, y);
    bat.mi_type = type;
    left.mi_battingHand = handLeft;
    right.mi_battingHand = handRight;
    left.mi_fcPosition = positions[0];
    left.mi_loPosition = positions[1];
    right.mi_fcPosition = positions[2];
    right.mi_loPosition = positions[3];
    const std::string bowlerName = db_players[static_cast<size_t>(in.mc_bowling[m.mi_endBowler1].mi_player)].ms_surname;
    const std::string keeperName = db_players[static_cast<size_t>(in.mc_bowling[keeperLine].mi_player)].ms_surname;
    ASSERT_NE(bowlerName, keeperName);
    // The guard on the pointer turns a missing heading into a plain failed comparison instead of a
    // null dereference.
    EXPECT_EQ("Position", textAt(batsmen, x + 250, y + 60) ? textAt(batsmen, x + 250, y + 60)->text : "<none>");
    const CDrawTextItem* stumped = textAt(batsmen, x + 290, y + 92);
    ASSERT_NE(nullptr, stumped);
    // rfind at position 0 returns 0 only when the text starts with the prefix, so this checks the
    // start of the dismissal text.
    EXPECT_EQ(0u, stumped->text.rfind("st ", 0)) << stumped->text;
    const CDrawTextItem* lbw = textAt(batsmen, x + 290, y + 92 + 25);
    ASSERT_NE(nullptr, lbw);
    EXPECT_EQ(0u, lbw->text.rfind("lbw b ", 0)) << lbw->text;
    const CDrawTextItem* lefty = textAt(batsmen, x + 290, y + 92 + 50);
    const CDrawTextItem* righty = textAt(batsmen, x + 290, y + 92 + 75);
    ASSERT_NE(nullptr, lefty);
    ASSERT_NE(nullptr, righty);
    EXPECT_EQ("Tail Ender (Left)", lefty->text);
    EXPECT_EQ("Top Order (Right)", righty->text);
    EXPECT_EQ("st " + keeperName + " b " + bowlerName, stumped->text);
    EXPECT_EQ("lbw b " + bowlerName, lbw->text);
    EXPECT_EQ("Opener (Left)", textAt(multiDay, x + 290, y + 92 + 50) ? textAt(multiDay, x + 290, y + 92 + 50)->text : "");
    EXPECT_EQ("Middle Order (Right)",
              textAt(multiDay, x + 290, y + 92 + 75) ? textAt(multiDay, x + 290, y + 92 + 75)->text : "");
    (void)innings;
}

// The batting list's average heading for every match type, and the
// bowlers' energy boxes with their bars' colours on both sides of the two
// thresholds.
TEST_F(PlayerSelectionTest, AverageHeadingsByTypeAndEnergyBars)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    const int32_t type = m.mi_type;
    const int x = 209, y = 117;
    // The average heading for each match type; each youth type uses the heading of its senior
    // format.
    const std::pair<int32_t, const char*> headings[] = {
        {kMatchTest, "Test Ave"},          {kMatchOdi, "ODI Ave"},          {kMatchFirstClass, "FC Ave"},
        {kMatchOneDay, "List-A Ave"},      {kMatchYouthMultiDay, "FC Ave"}, {kMatchYouthOneDay, "List-A Ave"},
        {kMatchTwenty, "T20 Ave"},         {kMatchT20i, "T20I Ave"},        {kMatchYouthTwenty, "T20 Ave"},
    };
    g_playerSelectMode = SELECT_NEXT_BATSMAN;
    for (const auto& [matchType, heading] : headings) {
        m.mi_type = matchType;
        CDrawList list;
        buildPlayerSelectContent(list, m, x, y);
        // The average heading stands at x 650 on the batting heading row, y 60, right-aligned.
        const CDrawTextItem* item = textAt(list, x + 650, y + 60);
        ASSERT_NE(nullptr, item) << matchType;
        EXPECT_EQ(heading, item->text) << matchType;
        EXPECT_EQ(ALIGN_RIGHT, item->alignment);
    }
    // The match type is put back before the bowler list is drawn.
    m.mi_type = type;

    g_playerSelectMode = SELECT_NEW_BOWLER;
    CMatchSide& fielding = m.fieldingSheet();
    const int32_t keeper = fielding.getInningsSlotB(m.mi_curInnings);
    const struct {
        float energy;
        int colour;
    } bars[] = {{100.0f, 18}, {71.0f, 18}, {70.9f, 11}, {46.0f, 11}, {45.9f, 14}, {10.0f, 14}};
    int row = 0;
    for (const auto& bar : bars) {
        // Skips the keeper, whose row has no bar; the ASSERT makes sure the six cases fit in the
        // eleven rows.
        while (row == keeper)
            ++row;
        ASSERT_LT(row, 11);
        fielding.mc_players[row].mf_stamina = bar.energy;
        CDrawList list;
        buildPlayerSelectContent(list, m, x, y);
        // The fill's length is the whole part of the stamina: 70.9 gives 70, so the fill runs from
        // x 641 to x 639 + 70.
        const int energy = static_cast<int>(bar.energy);
        // A box of colour 5 stands from x 640 to x 740; a full 100 fills up to x 739, one pixel
        // inside its right edge.
        EXPECT_NE(nullptr, filledRectAt(list, x + 640, y + 94 + 25 * row, 5)) << row;
        const CDrawRectItem* fill = filledRectAt(list, x + 641, y + 95 + 25 * row, bar.colour);
        ASSERT_NE(nullptr, fill) << bar.energy;
        EXPECT_EQ(x + 639 + energy, fill->x2) << bar.energy;
        // The fill's bottom at y 108 stays one pixel inside the box's bottom at y 109.
        EXPECT_EQ(y + 108 + 25 * row, fill->y2) << bar.energy;
        const CDrawRectItem* box = filledRectAt(list, x + 640, y + 94 + 25 * row, 5);
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(x + 740, box->x2);
        EXPECT_EQ(y + 109 + 25 * row, box->y2);
        ++row;
    }
}

// The bowler list's columns in each view: the skills centred, the figures
// of the innings or the spell right-aligned, and the statistics of the
// block the view names, each under its heading.
TEST_F(PlayerSelectionTest, BowlerColumnsOfEveryView)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    ASSERT_TRUE(isTwentyOverType(m.mi_type));
    const int x = 209, y = 117;
    CMatchSide& fielding = m.fieldingSheet();
    const int32_t keeper = fielding.getInningsSlotB(m.mi_curInnings);
    // Uses row 0 unless the keeper stands there.
    const int32_t row = keeper == 0 ? 1 : 0;
    const int ty = y + 92 + 25 * row;
    CBowlingRecord& line = m.currentInnings().mc_bowling[row];
    // 14 balls are shown as 2.2 overs, and 21 runs over 14/6 overs is 9.0 runs per over; the
    // spell's 8 balls are 1.2 overs, and its 12 runs also give 9.0.
    line.mi_balls = 14;
    line.mi_maidens = 1;
    line.mi_runs = 21;
    line.mi_wickets = 2;
    line.mi_spellBalls = 8;
    line.mi_spellMaidens = 0;
    line.mi_spellRuns = 12;
    line.mi_spellWickets = 1;
    CPlayer& p = db_players[static_cast<size_t>(checkPlayerIndex(line.mi_player))];
    // A copy of the whole player, put back at the end of the test.
    const CPlayer saved = p;
    p.mi_bowlSkill = 61;
    p.mi_consistency = 52;
    p.mi_movement = 43;
    p.mi_variation = 34;
    // Each block gets 7 plus its index as its match count, so each view's Mat value shows which
    // block it read: 9 for career, 15 for season, 12 for international career and 18 for
    // international season.
    for (int32_t block : {2, 5, 8, 11}) {
        CHistoryRecord& h = p.mc_stats[block];
        h.mi_matches = 7 + block;
        h.mi_ballsBowled = 120;
        h.mi_runsConceded = 150;
        h.mi_wickets = 10;
    }
    // The table below gives each column's offset from the corner, its alignment, its heading and
    // the value for this bowler.
    struct Column {
        int dx, alignment;
        std::string head, value;
    };
    const struct {
        int32_t view;
        // Career average: 150 runs for 10 wickets is 15.0; the column at 560 with no heading is
        // 150 runs over 120 balls, that is 20 overs, giving 7.5.
        std::vector<Column> columns;
    } views[] = {
        {VIEW_BOWLING_SKILLS, {{400, 3, "Skill", "61"}, {450, 3, "Con", "52"}, {500, 3, "Mov", "43"}, {550, 3, "Var", "34"}}},
        {VIEW_INNINGS_FIGURES,
         {{320, 1, "Skill", "61"}, {400, 2, "O", "2.2"}, {440, 2, "M", "1"}, {480, 2, "R", "21"}, {520, 2, "W", "2"}, {560, 2, "Rpo", "9.0"}}},
        {VIEW_SPELL_FIGURES,
         {{400, 2, "O", "1.2"}, {440, 2, "M", "0"}, {480, 2, "R", "12"}, {520, 2, "W", "1"}, {560, 2, "Rpo", "9.0"}}},
        {VIEW_CAREER_STATS, {{320, 1, "Skill", "61"}, {400, 2, "Mat", "9"}, {450, 2, "Wks", "10"}, {500, 2, "Ave", "15.0"}, {560, 2, "", "7.5"}}},
        {VIEW_SEASON_STATS, {{400, 2, "Mat", "15"}, {450, 2, "Wks", "10"}}},
        {VIEW_INTL_CAREER_STATS, {{400, 2, "Mat", "12"}}},
        {VIEW_INTL_SEASON_STATS, {{400, 2, "Mat", "18"}}},
    };
    g_playerSelectMode = SELECT_NEW_BOWLER;
    const int32_t savedView = g_playerSelectView;
    for (const auto& v : views) {
        g_playerSelectView = v.view;
        CDrawList list;
        buildPlayerSelectContent(list, m, x, y);
        for (const Column& c : v.columns) {
            // A column with an empty heading has only its value checked.
            if (!c.head.empty()) {
                const CDrawTextItem* head = textAt(list, x + c.dx, y + 65);
                ASSERT_NE(nullptr, head) << v.view << ": " << c.head;
                EXPECT_EQ(c.head, head->text) << v.view;
                EXPECT_EQ(c.alignment, head->alignment) << v.view << ": " << c.head;
            }
            const CDrawTextItem* value = textAt(list, x + c.dx, ty);
            ASSERT_NE(nullptr, value) << v.view << " at " << c.dx;
            EXPECT_EQ(c.value, value->text) << v.view << " at " << c.dx;
            EXPECT_EQ(c.alignment, value->alignment) << v.view << " at " << c.dx;
        }
    }
    // A youth on trial keeps his skills to himself: "?" in each of the four
    // columns, centred where the numbers stand.
    p.mc_nhContract.mi_status = 6;
    g_playerSelectView = VIEW_BOWLING_SKILLS;
    CDrawList hidden;
    buildPlayerSelectContent(hidden, m, x, y);
    // The four skill columns stand 50 pixels apart from x 400.
    for (int k = 0; k < 4; ++k) {
        const CDrawTextItem* value = textAt(hidden, x + 400 + 50 * k, ty);
        ASSERT_NE(nullptr, value) << k;
        EXPECT_EQ("?", value->text) << k;
        EXPECT_EQ(3, value->alignment) << k;
    }
    g_playerSelectView = savedView;
    // Puts back both the global view and the player changed above.
    p = saved;
}

// A view kept from an earlier match opens the selector on its own item.
TEST_F(PlayerSelectionTest, TheKeptViewOpensOnItsItem)
{
    const int32_t savedView = g_playerSelectView;
    // Set before the match is entered, so the selector is built from this view; item 3 is the
    // seasonal-statistics item from the first test.
    g_playerSelectView = VIEW_SEASON_STATS;
    addMatch(0);
    enterMatch(2);
    EXPECT_EQ(3, g_playerSelectViewList->getSelectedId());
    EXPECT_EQ(VIEW_SEASON_STATS, g_playerSelectView);
    g_playerSelectView = savedView;
}

TEST_F(PlayerSelectionTest, ALowerBatsmanSwapsIntoTheNextPlaceAndTheKeeperFollows)
{
    addMatch(0);
    // The user's side bats this time.
    CMatch& m = enterMatch(1);  // the user bats
    CInnings& innings = m.currentInnings();
    CMatchSide& side = m.sheetOf(innings.mi_battingTeam);
    // The striker out; positions 2.. yet to bat.
    innings.mc_batting[innings.mi_battingOrder[m.mi_striker]].mi_dismissal = kHowOutBowled;
    // Position 2 is the next to bat; the swap is made with position 7.
    const int32_t next = 2;
    const int32_t chosen = 7;
    const int32_t a = innings.mi_battingOrder[next];
    const int32_t b = innings.mi_battingOrder[chosen];
    // The batsman at position 7 is made the batting side's slot B, so the test can check where
    // that slot points after the swap.
    side.setInningsSlotB(b, m.mi_curInnings);
    promptNextBatsman();
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    // The dialog preselects the next position to bat.
    EXPECT_EQ(next, g_selectedPlayerRow);

    CDrawList list;
    buildPlayerSelectContent(list, m, 0, 0);
    EXPECT_TRUE(hasText(list, "Position"));
    // The striker who is out is drawn in grey.
    EXPECT_EQ(6, textAt(list, 60, 92 + 25 * m.mi_striker)->colour);  // out: grey

    // Confirming the lower batsman swaps the two lines in the batting order; slot B then holds the
    // line now standing at position 7, and the chosen batsman is marked not out.
    click(g_playerSelectBoxes[chosen]);
    click(g_playerSelectConfirmButton);
    EXPECT_FALSE(g_playerSelectDialog->mb_visible);
    EXPECT_EQ(b, innings.mi_battingOrder[next]);
    EXPECT_EQ(a, innings.mi_battingOrder[chosen]);
    EXPECT_EQ(a, side.getInningsSlotB(m.mi_curInnings));
    EXPECT_EQ(kHowOutNotOut, innings.mc_batting[b].mi_dismissal);
}

// The batting list row by row: the out batsmen in light grey with every way
// out after their names, the ones at the crease in yellow with nothing
// beside, the ones to come in white with their place, hand and average
// ("-" without one).
TEST_F(PlayerSelectionTest, EveryWayOutAndTheBatsmenStillToCome)
{
    addMatch(0);
    CMatch& m = enterMatch(2);
    m.mi_curInnings = 0;
    CInnings& in = m.currentInnings();
    ASSERT_TRUE(isSlot(m.mi_endBowler1));
    // Two bowlers: the one at end 1, and the last line of the card.
    const int32_t bowlerLines[2] = {m.mi_endBowler1, 10};
    auto bowlerOf = [&](int r) {
        return std::string(
            db_players[static_cast<size_t>(in.mc_bowling[bowlerLines[r % 2]].mi_player)].ms_surname);
    };
    // One fielder, the line after end 1's wrapped to 10, serves for every dismissal that names a
    // fielder.
    const int32_t fielderPlayer = in.mc_bowling[(m.mi_endBowler1 + 1) % 10].mi_player;
    const std::string fielder = db_players[static_cast<size_t>(fielderPlayer)].ms_surname;
    // Six ways out, two batsmen at the crease and three still to come, in batting positions 0 to
    // 10.
    const int32_t ways[11] = {kHowOutBowled, kHowOutLbw,     kHowOutCaught,     kHowOutStumped,
                              kHowOutRunOut, kHowOutHitWicket, kHowOutNotOut,   kHowOutNotOut,
                              kHowOutDidNotBat, kHowOutDidNotBat, kHowOutDidNotBat};
    // Prefixes for the first six rows; hit wicket has none, since its row is expected to be blank
    // beside the name.
    const char* const lines[6] = {"b ", "lbw b ", "c ", "st ", "run out", nullptr};
    // The batting records are copied so they can be put back at the end, together with the
    // averages saved in the loop.
    std::vector<CBattingRecord> kept(in.mc_batting, in.mc_batting + 11);
    const int32_t block = battingAverageBlock(m.mi_type);
    std::vector<float> averages;
    for (int r = 0; r < 11; ++r) {
        CBattingRecord& line = in.mc_batting[in.mi_battingOrder[r]];
        line.mi_dismissal = ways[r];
        line.mi_bowlerLine = bowlerLines[r % 2];
        line.mi_fielder = fielderPlayer;
        CPlayer& p = db_players[static_cast<size_t>(line.mi_player)];
        averages.push_back(p.mc_stats[block].mf_battingAverage);
        // Row 8 gets a negative average, expected to show as "-", and row 9 gets 23.456, expected
        // to be rounded to "23.46".
        if (r == 8)
            p.mc_stats[block].mf_battingAverage = -1.0f;
        if (r == 9)
            p.mc_stats[block].mf_battingAverage = 23.456f;
    }
    // The first batsman's name in the first-name form, set in a box.
    CPlayer& first = db_players[static_cast<size_t>(in.mc_batting[in.mi_battingOrder[0]].mi_player)];
    const int32_t nationality = first.mi_nationality;
    // This nationality gives the first-name form; it is put back straight after the list is drawn.
    first.mi_nationality = 5;
    const int x = 209, y = 117;
    g_playerSelectMode = SELECT_NEXT_BATSMAN;
    CDrawList list;
    buildPlayerSelectContent(list, m, x, y);
    first.mi_nationality = nationality;
    const CDrawTextItem* boxed = textAt(list, x + 60, y + 92);
    ASSERT_NE(nullptr, boxed);
    EXPECT_EQ(std::string(first.ms_firstName) + " " + first.ms_surname, boxed->text);
    // The boxed name's box ends at x 285 from the corner and is one row high.
    EXPECT_EQ(x + 285, boxed->right);
    EXPECT_EQ(y + 92 + 25, boxed->bottom);
    for (int r = 0; r < 11; ++r) {
        const int ty = y + 92 + 25 * r;
        const CDrawTextItem* name = textAt(list, x + 60, ty);
        ASSERT_NE(nullptr, name) << r;
        // Positive values are dismissals and are drawn in colour 6; not out is drawn in 7; did not
        // bat is drawn in 2.
        const int colour = ways[r] > 0 ? 6 : ways[r] == kHowOutNotOut ? 7 : 2;
        EXPECT_EQ(colour, name->colour) << r;
        const CDrawTextItem* beside = textAt(list, x + 290, ty);
        // Batsmen who are not out, and the hit-wicket row, have no text beside their name and no
        // average.
        if (ways[r] == kHowOutNotOut || ways[r] == kHowOutHitWicket) {
            EXPECT_EQ(nullptr, beside) << r;
            EXPECT_EQ(nullptr, textAt(list, x + 650, ty)) << r;
            continue;
        }
        ASSERT_NE(nullptr, beside) << r;
        EXPECT_EQ(ALIGN_LEFT, beside->alignment) << r;
        EXPECT_EQ(1, beside->font) << r;
        if (ways[r] > 0) {
            std::string want = lines[r];
            // Bowled and lbw add only the bowler; caught and stumped add the fielder, " b " and
            // the bowler; run out adds nothing to its prefix.
            if (ways[r] == kHowOutBowled || ways[r] == kHowOutLbw)
                want += bowlerOf(r);
            else if (ways[r] != kHowOutRunOut)
                want += fielder + " b " + bowlerOf(r);
            EXPECT_EQ(want, beside->text) << r;
            EXPECT_EQ(6, beside->colour) << r;
            EXPECT_EQ(nullptr, textAt(list, x + 650, ty)) << r;
        } else {
            EXPECT_EQ(2, beside->colour) << r;
            const CDrawTextItem* average = textAt(list, x + 650, ty);
            ASSERT_NE(nullptr, average) << r;
            EXPECT_EQ(ALIGN_RIGHT, average->alignment) << r;
            if (r == 8) {
                EXPECT_EQ("-", average->text);
            }
            if (r == 9) {
                EXPECT_EQ("23.46", average->text);
            }
        }
    }
    // Puts back each player's average and then the batting records copied before the test changed
    // them.
    for (int r = 0; r < 11; ++r) {
        const int32_t slot = in.mi_battingOrder[r];
        db_players[static_cast<size_t>(in.mc_batting[slot].mi_player)].mc_stats[block].mf_battingAverage =
            averages[static_cast<size_t>(r)];
    }
    std::copy(kept.begin(), kept.end(), in.mc_batting);
}

}  // namespace
