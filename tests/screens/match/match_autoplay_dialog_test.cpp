// The match screen's autoplay dialog on SDL's dummy driver: the boxes offered
// when it opens, the radio group, "No", and "Yes" playing the watched match to
// the last ten overs with the user side given back.

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "gui/draw.h"
#include "gui/skin.h"
#include "match/match_autoplay.h"
#include "platform/random.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_autoplay_dialog.h"
#include "screens/match/match_panel_controls.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/screen_text_probe.h"

namespace {

CTickBox* box(int k)
{
    return static_cast<CTickBox*>(g_autoplayDialog->mvp_children[static_cast<size_t>(k)]);
}

class AutoplayDialogTest : public MatchScreenFixture {
protected:
    // A seeded match in which the user's side bats; his coach keeps the
    // side, so an autoplay hands it back.
    CMatch& userSideBats()
    {
        seedRandom(11);
        addMatch(0);
        db_coaches.emplace_back();
        db_coaches.back().mi_club = db_matches[0]->mi_team1;
        return enterMatch(1);
    }

    // The dialog opened, box k ticked and "Yes" pressed.
    void autoplayTo(int k)
    {
        click(g_autoplayButton);
        ASSERT_TRUE(box(k)->mb_visible) << "box " << k;
        click(box(k));
        click(g_autoplayDialog->mvp_children[4]);
    }
};

TEST_F(AutoplayDialogTest, OpensOnTheOfferedBoxesAndNoLeavesTheMatchAlone)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    ASSERT_NE(nullptr, g_autoplayDialog);
    g_autoplayStopPoint = AUTOPLAY_NEXT_WICKET;
    click(g_autoplayButton);
    ASSERT_TRUE(g_autoplayDialog->mb_visible);
    // No legal ball yet: next wicket is hidden, so the first box is ticked.
    EXPECT_FALSE(box(3)->mb_visible);
    EXPECT_TRUE(box(0)->mb_checked);
    EXPECT_EQ(AUTOPLAY_END_OF_MATCH, g_autoplayStopPoint);
    // A stop not offered has no label either: the fourth row is blank.
    const int x = g_autoplayDialog->mi_x;
    const int y = g_autoplayDialog->mi_y;
    clearScreen();
    drawAutoplayDialog();
    const int right = x + g_autoplayDialog->mi_w - 8;
    EXPECT_GT(litPixels(x + kAutoplayLabelX, y + 110, right, y + 128), 0);
    EXPECT_EQ(0, litPixels(x + kAutoplayLabelX, y + 200, right, y + 218));

    click(box(2));
    EXPECT_EQ(AUTOPLAY_LAST_TEN_OVERS, g_autoplayStopPoint);
    EXPECT_TRUE(box(2)->mb_checked);
    EXPECT_FALSE(box(0)->mb_checked);
    // The screen's own widgets take no input while the dialog is open.
    const int32_t balls = m.currentInnings().mi_legalBalls;
    click(g_mainButton);
    EXPECT_EQ(balls, m.currentInnings().mi_legalBalls);

    click(g_autoplayDialog->mvp_children[5]);  // "No"
    EXPECT_FALSE(g_autoplayDialog->mb_visible);
    EXPECT_EQ(balls, m.currentInnings().mi_legalBalls);
}

TEST_F(AutoplayDialogTest, YesPlaysToTheLastTenOvers)
{
    CMatch& m = userSideBats();
    autoplayTo(2);   // to the last ten overs
    EXPECT_FALSE(g_autoplayDialog->mb_visible);
    EXPECT_EQ(AUTOPLAY_END_OF_MATCH, g_autoplayStopPoint);
    EXPECT_EQ(1, m.mb_userSide1);
    if (m.mi_curInnings == 0 && m.currentInnings().countWicketsFallen() < 10) {
        EXPECT_EQ(60, m.currentInnings().mi_legalBalls);
    }
    EXPECT_TRUE(g_matchMessages.empty());
    EXPECT_TRUE(g_mainButton->mb_visible);
    EXPECT_FALSE(g_autoplayButton->mb_disabled);

    // To the end of the match: "Continue" is all that is left.
    autoplayTo(0);
    EXPECT_EQ(kStateMatchOver, m.mi_state);
    EXPECT_TRUE(g_nextStageButton->mb_visible);
    EXPECT_FALSE(g_mainButton->mb_visible);
    EXPECT_TRUE(g_autoplayButton->mb_disabled);
}

// The batsman at crease section 1 or 2 and his team-sheet entry.
CMatchPlayer& batsmanAt(CMatch& m, int section)
{
    const CInnings& innings = m.currentInnings();
    CMatchSide& batting = innings.mi_battingTeam == m.mi_team1 ? m.mc_side1 : m.mc_side2;
    return batting.mc_players[innings.mi_battingOrder[section == 1 ? m.mi_batsmanA : m.mi_batsmanB]];
}

// A press and a release of the left button on a lock box, each followed by
// a logic tick.
void clickLockBox(int k)
{
    const CTickBox* lock = g_lockAggressionBoxes[k];
    const int x = lock->mi_x + lock->mi_w / 2;
    const int y = lock->mi_y + lock->mi_h / 2;
    for (int left : {1, 0}) {
        g_matchWidgets.handleMouse(x, y, left, 0);
        matchScreen_update();
    }
}

// The computer bats through an autoplay, each batsman by the bowler. The
// "Lock agg" boxes come back as the coach left them, not read off the bars:
// the batsman he freed is still free, every other batsman locked, and each
// box acts as it shows.
TEST_F(AutoplayDialogTest, TheLockBoxesKeepTheCoachsLockThroughAnAutoplay)
{
    CMatch& m = userSideBats();
    ASSERT_EQ(1, g_lockAggressionBoxes[0]->mb_checked);
    clickLockBox(0);
    ASSERT_EQ(0, g_lockAggressionBoxes[0]->mb_checked);
    const int32_t freed = batsmanAt(m, 1).mi_player;
    autoplayTo(2);   // to the last ten overs
    ASSERT_EQ(0, m.mi_curInnings);
    ASSERT_EQ(USER_BATTING, g_userRole);
    int locked = -1;
    for (int k = 0; k < 2; ++k) {
        const bool isFreed = batsmanAt(m, k + 1).mi_player == freed;
        EXPECT_EQ(isFreed ? 0 : 1, g_lockAggressionBoxes[k]->mb_checked) << "batsman " << k + 1;
        if (!isFreed)
            locked = k;
    }
    // A locked batsman's ">" against bowler 1 moves him against every bowler.
    ASSERT_GE(locked, 0);
    click(g_aggressionButtons[locked == 0 ? 1 : 5]);
    const CMatchPlayer& batsman = batsmanAt(m, locked + 1);
    for (float each : batsman.mf_opponentValue)
        EXPECT_FLOAT_EQ(batsman.mf_opponentValue[m.mi_endBowler1], each);
}

// An autoplay to the next wicket leaves a new batsman beside one the coach
// had freed: each box shows its own batsman's lock, the new man locked as
// every batsman starts, the other still free.
TEST_F(AutoplayDialogTest, AfterAWicketEachLockBoxFollowsItsOwnBatsman)
{
    CMatch& m = userSideBats();
    autoplayTo(2);   // to the last ten overs
    ASSERT_EQ(0, m.mi_curInnings);
    const int32_t fallen = m.currentInnings().countWicketsFallen();
    ASSERT_LT(fallen, 9);
    for (int k = 0; k < 2; ++k)
        if (g_lockAggressionBoxes[k]->mb_checked)
            clickLockBox(k);
    ASSERT_EQ(0, g_lockAggressionBoxes[0]->mb_checked);
    ASSERT_EQ(0, g_lockAggressionBoxes[1]->mb_checked);
    const int32_t before[2] = {batsmanAt(m, 1).mi_player, batsmanAt(m, 2).mi_player};
    autoplayTo(3);   // to the next wicket
    ASSERT_EQ(0, m.mi_curInnings);
    ASSERT_EQ(fallen + 1, m.currentInnings().countWicketsFallen());
    int newcomers = 0;
    for (int k = 0; k < 2; ++k) {
        const int32_t player = batsmanAt(m, k + 1).mi_player;
        const bool stayed = player == before[0] || player == before[1];
        newcomers += stayed ? 0 : 1;
        EXPECT_EQ(stayed ? 0 : 1, g_lockAggressionBoxes[k]->mb_checked) << "batsman " << k + 1;
        EXPECT_EQ(stayed ? 0 : 1, battingAggressionLocked(m, k + 1) ? 1 : 0) << "batsman " << k + 1;
    }
    EXPECT_EQ(1, newcomers);
}

// Each "Lock agg" box against the bars of its batsman: ticked only over a
// batsman who plays every bowler alike (all eleven entries one value, so
// both bars shown read the same), as the box's own batsman holds it.
void expectLockBoxesAgreeWithTheBars(CMatch& m, const char* when)
{
    ASSERT_EQ(USER_BATTING, g_userRole) << when;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(testing::Message() << when << ", batsman " << k + 1);
        EXPECT_EQ(battingAggressionLocked(m, k + 1) ? 1 : 0, g_lockAggressionBoxes[k]->mb_checked);
        if (!g_lockAggressionBoxes[k]->mb_checked)
            continue;
        const CMatchPlayer& batsman = batsmanAt(m, k + 1);
        for (int32_t slot = 0; slot < 11; ++slot)
            EXPECT_FLOAT_EQ(batsman.mf_opponentValue[0], batsman.mf_opponentValue[slot]) << "against slot " << slot;
    }
}

struct LockPath {
    const char* name;
    int userSide;       // 1 home, 2 away
    int32_t decision;   // the user's side bats (1) or bowls (2) first
    int boxes[2];       // the autoplays, in turn (-1 none)
};

void PrintTo(const LockPath& path, std::ostream* os)
{
    *os << path.name;
}

class AutoplayLockTest : public AutoplayDialogTest, public ::testing::WithParamInterface<LockPath> {};

// The computer bats for the coach's side through every kind of autoplay,
// against each bowler on his own; afterwards, and after the match is saved
// and loaded, each ticked lock box stands over bars that all read alike.
TEST_P(AutoplayLockTest, TheLockBoxAndTheBarsAgreeAfterTheAutoplayAndALoad)
{
    const LockPath& path = GetParam();
    seedRandom(11);
    addMatch(0, path.userSide);
    db_coaches.emplace_back();
    db_coaches.back().mi_club = path.userSide == 1 ? db_matches[0]->mi_team1 : db_matches[0]->mi_team2;
    CMatch& entered = enterMatch(path.decision);
    if (path.boxes[0] == 3) {
        // "Next wicket" is offered once a ball is down.
        for (int k = 0; k < 20 && entered.currentInnings().mi_legalBalls == 0; ++k) {
            click(g_mainButton);
            answerEverything();
        }
    }
    for (int b : path.boxes)
        if (b >= 0)
            autoplayTo(b);
    expectLockBoxesAgreeWithTheBars(entered, "after the autoplay");

    // The match written as a save writes a match of the day and read back
    // in its place; the screen opens on it again.
    g_window->mp_leave();
    ByteWriter out;
    writeMatch(out, entered, true);
    auto loaded = std::make_unique<CMatch>();
    ByteReader in(out.bytes());
    ASSERT_TRUE(readMatch(in, *loaded, true));
    delete db_matches[0];
    db_matches[0] = loaded.release();
    setScreen(m_application, kMatchScreen);
    expectLockBoxesAgreeWithTheBars(*db_matches[0], "after a load");
}

INSTANTIATE_TEST_SUITE_P(
    EveryChoice, AutoplayLockTest,
    ::testing::Values(LockPath{"EndOfMatchChasing", 1, 2, {0, -1}},
                      LockPath{"EndOfMatchAwaySide", 2, 2, {0, -1}},
                      LockPath{"EndOfInningsThenThirtyToWin", 1, 2, {1, 2}},
                      LockPath{"LastTenOvers", 1, 1, {2, -1}},
                      LockPath{"NextWicket", 2, 1, {3, -1}},
                      LockPath{"LastTenOversThenNextWicket", 1, 1, {2, 3}}),
    [](const ::testing::TestParamInfo<LockPath>& info) { return std::string(info.param.name); });

// Played to the end of the first innings, "Continue" starts the second and
// the screen is drawn afresh in the same tick.
TEST_F(AutoplayDialogTest, TheNextInningsIsDrawnAtOnce)
{
    CMatch& m = userSideBats();
    autoplayTo(2);   // to the last ten overs
    // The rest of the innings ball by ball, as the coach plays it.
    for (int guard = 0; m.mi_state != kStateInningsBreak && m.mi_curInnings == 0 && guard < 400; ++guard) {
        clearMatchMessages();
        g_messageDialog->reset();
        if (g_playerSelectDialog->mb_visible)
            click(g_playerSelectConfirmButton);
        click(g_mainButton);
        while (animationDialogVisible())
            matchScreen_postUpdate();
    }
    ASSERT_EQ(kStateInningsBreak, m.mi_state);
    ASSERT_EQ(1, m.mi_curInnings);
    ASSERT_TRUE(g_nextStageButton->mb_visible);
    clearMatchMessages();
    g_messageDialog->reset();
    matchScreen_update();
    g_matchDrawLists.clear();
    m_window->mb_redraw = 0;
    click(g_nextStageButton);
    EXPECT_EQ(kStatePlay, m.mi_state);
    EXPECT_EQ(1, g_viewedInnings);
    EXPECT_FALSE(g_matchDrawLists.texts().empty());
    EXPECT_EQ(1, m_window->mb_redraw);

    // With the first innings viewed, the scoreboard's spots still open the
    // chase's own batsmen, each on his own row, and its bowlers.
    g_viewedInnings = 0;
    const CInnings& chase = m.currentInnings();
    ASSERT_NE(m.mi_batsmanA, m.mi_batsmanB);
    const int32_t crease[2] = {m.mi_batsmanA, m.mi_batsmanB};
    for (int32_t spot = 0; spot < 2; ++spot) {
        CPlayerDialogSubject subject;
        ASSERT_TRUE(battingSpotSubject(m, SCOREPANEL_SCOREBOARD, 0, USER_FIELDING, spot, subject)) << spot;
        EXPECT_EQ(501 + spot, subject.mi_kind) << spot;
        EXPECT_EQ(1, subject.mi_innings) << spot;
        EXPECT_EQ(chase.mi_battingOrder[crease[spot]], subject.mi_line) << spot;
    }
    CPlayerDialogSubject bowler;
    ASSERT_TRUE(bowlingSpotSubject(m, SCOREPANEL_SCOREBOARD, 0, m.mi_endBowler1, bowler));
    EXPECT_EQ(1, bowler.mi_innings);
    EXPECT_EQ(m.mi_endBowler1, bowler.mi_line);
    g_viewedInnings = 1;
}

// The labels of the offered stops beside their boxes, 30 pixels apart from
// 110 below the dialog's top, and each box choosing its own stop point.
TEST_F(AutoplayDialogTest, LabelsBesideTheBoxesAndTheStopPointOfEachBox)
{
    addMatch(0);
    CMatch& m = enterMatch(1);
    const int32_t savedStop = g_autoplayStopPoint;
    g_autoplayStopPoint = AUTOPLAY_END_OF_MATCH;
    click(g_autoplayButton);
    ASSERT_TRUE(g_autoplayDialog->mb_visible);
    const int x = g_autoplayDialog->mi_x;
    const int y = g_autoplayDialog->mi_y;
    clearScreen();
    drawAutoplayDialog();
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(box(k)->mb_visible) << k;
        EXPECT_TRUE(textDrawnAt(m_window->mp_screen, m_application->map_fonts[0], ALIGN_LEFT, x + kAutoplayLabelX,
                                y + 110 + 30 * k,
                                2, autoplayBoxLabel(m, k + 1)))
            << k;
    }
    const int32_t stops[3] = {AUTOPLAY_END_OF_MATCH, AUTOPLAY_END_OF_INNINGS, AUTOPLAY_LAST_TEN_OVERS};
    for (int k : {1, 0, 2, 1}) {
        click(box(k));
        EXPECT_EQ(stops[k], g_autoplayStopPoint) << k;
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(j == k, box(j)->mb_checked != 0) << k << "/" << j;
    }
    click(g_autoplayDialog->mvp_children[5]);  // "No"
    g_autoplayStopPoint = savedStop;
}

// The heading, word-wrapped from 18 right of the dialog's left edge and 50
// below its top up to 8 short of its right edge, stands line by line.
void expectHeading(SDL_Surface* screen, TTF_Font* font)
{
    const int x = g_autoplayDialog->mi_x;
    const int y = g_autoplayDialog->mi_y;
    int space = 0, height = 0;
    TTF_SizeText(font, " ", &space, &height);
    const auto measure = [font](const std::string& word) {
        int w = 0, h = 0;
        TTF_SizeText(font, word.c_str(), &w, &h);
        return w;
    };
    const std::vector<std::string> lines =
        wrapTextLines("Choose how far into the match you would like to autoplay", g_autoplayDialog->mi_w - 8 - 18, 1,
                      space, measure);
    ASSERT_FALSE(lines.empty());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(textDrawnAt(screen, font, ALIGN_LEFT, x + 18, y + 50 + static_cast<int>(i) * TTF_FontLineSkip(font),
                                2, lines[i]))
            << i;
}

// The tick pictures of the game's own skin: the radio picture's width and
// height.
SDL_Rect radioPicture()
{
    CSkinSet skin;
    EXPECT_EQ(0, loadSkin(&skin, "std"));
    SDL_Rect r = {0, 0, static_cast<Uint16>(skin.mao_images[kSkinRadioChecked].mi_width),
                  static_cast<Uint16>(skin.mao_images[kSkinRadioChecked].mi_height)};
    freeSkin(&skin);
    return r;
}

// The dialog as enter builds it: hidden, fixed and modal at its place on the
// screen, four radio boxes (the first ticked) one under another, then "Yes"
// and "No" with their hints side by side at the foot. Each box's tick picture
// stands level with its label's row and just left of the label.
TEST_F(AutoplayDialogTest, TheDialogAsBuilt)
{
    addMatch(0);
    enterMatch(1);
    ASSERT_NE(nullptr, g_autoplayDialog);
    const CDialog& d = *g_autoplayDialog;
    EXPECT_STREQ("Autoplay", d.ms_caption);
    EXPECT_FALSE(d.mb_visible);
    EXPECT_TRUE(d.mb_fixed);
    EXPECT_TRUE(d.mb_modal);
    EXPECT_EQ(25, d.mi_titleHeight);
    ASSERT_EQ(6u, d.mvp_children.size());
    const auto rectOf = [](const CGUIObject& w) { return std::vector<int>{w.mi_x, w.mi_y, w.mi_w, w.mi_h}; };
    EXPECT_EQ((std::vector<int>{372, 180, 280, 305}), rectOf(d));

    // Children stand relative to the dialog's left edge and its title bar's
    // foot.
    const struct {
        const char* what;
        std::vector<int> rect;
    } children[6] = {
        {"box 1", {65, 86, 100, 20}},  {"box 2", {65, 116, 100, 20}},  {"box 3", {65, 146, 100, 20}},
        {"box 4", {65, 176, 100, 20}}, {"Yes", {30, 215, 100, 23}}, {"No", {140, 215, 100, 23}},
    };
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(children[i].rect, rectOf(*d.mvp_children[i])) << children[i].what;

    const SDL_Rect picture = radioPicture();
    ASSERT_GT(picture.w, 0);
    for (int k = 0; k < 4; ++k) {
        const CTickBox* b = box(k);
        EXPECT_TRUE(b->mb_radio) << k;
        EXPECT_EQ(k == 0, b->mb_checked != 0) << k;
        EXPECT_TRUE(b->mb_visible) << k;
        EXPECT_FALSE(b->mb_disabled) << k;
        const int pictureTop = d.mi_y + d.mi_titleHeight + b->mi_y;
        EXPECT_NEAR(d.mi_y + 110 + 30 * k, pictureTop, 1) << k;
        const int pictureRight = b->mi_x + picture.w;
        EXPECT_GT(kAutoplayLabelX, pictureRight) << k;
        EXPECT_LE(kAutoplayLabelX, pictureRight + 12) << k;
    }
    const struct {
        const char* caption;
        const char* hint;
    } buttons[2] = {{"Yes", "Do autoplay"}, {"No", "Return to match without autoplay"}};
    for (int k = 0; k < 2; ++k) {
        const CGUIObject* b = d.mvp_children[static_cast<size_t>(4 + k)];
        EXPECT_STREQ(buttons[k].caption, b->ms_caption);
        EXPECT_STREQ(buttons[k].hint, b->ms_hint);
        EXPECT_FALSE(b->mb_disabled) << buttons[k].caption;
        EXPECT_TRUE(b->mb_visible) << buttons[k].caption;
    }
}

// In our font the heading's wrapped lines end above the first box, and every
// label any match can show stands inside the dialog, short of its right edge
// by the heading's margin, and above the buttons.
TEST_F(AutoplayDialogTest, TheHeadingAndEveryLabelFitTheDialog)
{
    addMatch(0);
    enterMatch(1);
    ASSERT_NE(nullptr, g_autoplayDialog);
    const CDialog& d = *g_autoplayDialog;
    TTF_Font* font = m_application->map_fonts[0];
    const auto width = [font](const std::string& text) {
        int w = 0, h = 0;
        TTF_SizeText(font, text.c_str(), &w, &h);
        return w;
    };
    int space = 0, height = 0;
    TTF_SizeText(font, " ", &space, &height);
    const int right = d.mi_w - 8;
    const int firstBoxTop = d.mi_titleHeight + box(0)->mi_y;
    const std::vector<std::string> lines =
        wrapTextLines("Choose how far into the match you would like to autoplay", right - 18, 1, space, width);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_LE(18 + width(line), right) << line;
    const int headingBottom = 50 + static_cast<int>(lines.size() - 1) * TTF_FontLineSkip(font) + height;
    EXPECT_LE(headingBottom, firstBoxTop) << lines.size() << " lines";

    const int buttonsTop = d.mi_titleHeight + d.mvp_children[4]->mi_y;
    const struct {
        int row;
        const char* label;
    } labels[] = {
        {0, "End of Match"},   {0, "End of Day"},    {1, "End of Innings"}, {2, "End of Session"},
        {2, "Last 10 overs"}, {2, "30 runs to win"}, {3, "Next wicket"},
    };
    for (const auto& c : labels) {
        EXPECT_LE(kAutoplayLabelX + width(c.label), right) << c.label;
        const int top = 110 + 30 * c.row;
        EXPECT_LE(top + height, c.row < 3 ? top + 30 : buttonsTop) << c.label;
    }
    // The buttons keep above the dialog's foot.
    for (size_t i = 4; i < 6; ++i)
        EXPECT_LE(d.mi_titleHeight + d.mvp_children[i]->mi_y + d.mvp_children[i]->mi_h, d.mi_h - kDialogBottomBand) << i;
}

// The boxes and "No" answer the mouse where they stand on the screen: a
// press and release on each box's tick picture ticks that box alone and
// chooses its stop, and one on "No" closes the dialog without play.
TEST_F(AutoplayDialogTest, TheMouseOnEachBoxAndOnNo)
{
    CMatch& added = addMatch(0);
    added.mi_type = kMatchTest;
    CMatch& m = enterMatch(1);
    const int32_t savedStop = g_autoplayStopPoint;
    g_autoplayStopPoint = AUTOPLAY_END_OF_MATCH;
    click(g_autoplayButton);
    ASSERT_TRUE(g_autoplayDialog->mb_visible);
    const auto mouseClick = [](int x, int y) {
        g_matchWidgets.handleMouse(x, y, 1, 0);
        matchScreen_update();
        g_matchWidgets.handleMouse(x, y, 0, 0);
        matchScreen_update();
    };
    // Box k's tick picture spans 437..453 across and 291 + 30k down 16.
    const int32_t stops[4] = {AUTOPLAY_END_OF_MATCH, AUTOPLAY_END_OF_INNINGS, AUTOPLAY_END_OF_SESSION,
                              AUTOPLAY_NEXT_WICKET};
    for (int k : {2, 1, 3, 0, 3}) {
        mouseClick(445, 299 + 30 * k);
        EXPECT_EQ(stops[k], g_autoplayStopPoint) << k;
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(j == k, box(j)->mb_checked != 0) << k << "/" << j;
        ASSERT_TRUE(g_autoplayDialog->mb_visible) << k;
    }
    // "No" spans 512..612 across and 420..443 down.
    mouseClick(562, 431);
    EXPECT_FALSE(g_autoplayDialog->mb_visible);
    EXPECT_EQ(AUTOPLAY_NEXT_WICKET, g_autoplayStopPoint);
    EXPECT_EQ(0, m.currentInnings().mi_legalBalls);
    g_autoplayStopPoint = savedStop;
}

// The boxes and labels offered through a twenty-over match: before the
// first ball no "Next wicket"; after it all four; in the second innings no
// "End of Innings" and the third box is "30 runs to win". A stored stop
// whose box is hidden falls back to the first box.
TEST_F(AutoplayDialogTest, TheBoxesOfferedThroughATwentyOverMatch)
{
    seedRandom(5);
    g_playMode = PLAYMODE_MANUAL_BALL;
    addMatch(0);
    // The user's coach keeps the side, so the autoplay hands it back.
    db_coaches.emplace_back();
    db_coaches.back().mi_club = db_matches[0]->mi_team1;
    CMatch& m = enterMatch(1);
    const int32_t savedStop = g_autoplayStopPoint;
    TTF_Font* font = m_application->map_fonts[0];
    auto expectOffered = [&](const char* when, const bool shown[4], const char* const labels[4]) {
        ASSERT_TRUE(g_autoplayDialog->mb_visible) << when;
        const int x = g_autoplayDialog->mi_x;
        const int y = g_autoplayDialog->mi_y;
        clearScreen();
        drawAutoplayDialog();
        expectHeading(m_window->mp_screen, font);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(shown[k], box(k)->mb_visible != 0) << when << " box " << k;
            EXPECT_EQ(shown[k], box(k)->mb_disabled == 0) << when << " box " << k;
            if (labels[k][0] != '\0') {
                EXPECT_TRUE(textDrawnAt(m_window->mp_screen, font, ALIGN_LEFT, x + kAutoplayLabelX, y + 110 + 30 * k, 2,
                                        labels[k]))
                    << when << " box " << k;
                EXPECT_EQ(labels[k], autoplayBoxLabel(m, k + 1));
            } else {
                EXPECT_EQ(0, litPixels(x + kAutoplayLabelX, y + 110 + 30 * k, x + g_autoplayDialog->mi_w - 8,
                                       y + 128 + 30 * k))
                    << when << " box " << k;
            }
        }
    };

    // Before the first ball: a stored "Next wicket" falls back to the first.
    g_autoplayStopPoint = AUTOPLAY_NEXT_WICKET;
    click(g_autoplayButton);
    {
        const bool shown[4] = {true, true, true, false};
        const char* const labels[4] = {"End of Match", "End of Innings", "Last 10 overs", ""};
        expectOffered("no ball yet", shown, labels);
    }
    EXPECT_EQ(AUTOPLAY_END_OF_MATCH, g_autoplayStopPoint);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(j == 0, box(j)->mb_checked != 0) << j;
    click(g_autoplayDialog->mvp_children[5]);  // "No"
    ASSERT_FALSE(g_autoplayDialog->mb_visible);

    // One ball later every box is offered, and a stored stop ticks its box.
    while (m.currentInnings().mi_legalBalls == 0 && m.mi_state == kStatePlay) {
        clearMatchMessages();
        g_messageDialog->reset();
        click(g_mainButton);
        while (animationDialogVisible())
            matchScreen_postUpdate();
    }
    ASSERT_EQ(0, m.mi_curInnings);
    g_autoplayStopPoint = AUTOPLAY_NEXT_WICKET;
    click(g_autoplayButton);
    {
        const bool shown[4] = {true, true, true, true};
        const char* const labels[4] = {"End of Match", "End of Innings", "Last 10 overs", "Next wicket"};
        expectOffered("after a ball", shown, labels);
    }
    EXPECT_EQ(AUTOPLAY_NEXT_WICKET, g_autoplayStopPoint);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(j == 3, box(j)->mb_checked != 0) << j;
    // The stop of each box, the third one in the first innings.
    const int32_t firstStops[4] = {AUTOPLAY_END_OF_MATCH, AUTOPLAY_END_OF_INNINGS, AUTOPLAY_LAST_TEN_OVERS,
                                   AUTOPLAY_NEXT_WICKET};
    for (int k : {2, 0, 3, 1}) {
        click(box(k));
        EXPECT_EQ(firstStops[k], g_autoplayStopPoint) << k;
    }
    // "Yes" on "End of Innings": the reply opens, and the next opening is on
    // the first box again.
    click(g_autoplayDialog->mvp_children[4]);
    ASSERT_EQ(1, m.mi_curInnings);
    EXPECT_EQ(AUTOPLAY_END_OF_MATCH, g_autoplayStopPoint);
    // The coach's side back in the field is told of the plans the
    // restrictions set aside.
    if (g_messageDialog->mb_visible) {
        EXPECT_EQ(kRestrictionsPlansMoved, currentMatchMessage().mi_value);
        click(g_messageContinueButton);
    }
    click(g_autoplayButton);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(j == 0, box(j)->mb_checked != 0) << j;
    // Open, a tick without a click rebuilds nothing; "No" closes it and asks
    // for no redraw either.
    g_matchDrawLists.clear();
    matchScreen_update();
    EXPECT_TRUE(g_autoplayDialog->mb_visible);
    EXPECT_TRUE(g_matchDrawLists.texts().empty());
    m_window->mb_redraw = 0;
    click(g_autoplayDialog->mvp_children[5]);
    EXPECT_FALSE(g_autoplayDialog->mb_visible);
    EXPECT_TRUE(g_matchDrawLists.texts().empty());
    clearMatchMessages();
    g_messageDialog->reset();
    if (g_nextStageButton->mb_visible)
        click(g_nextStageButton);
    ASSERT_EQ(0, m.currentInnings().mi_legalBalls);
    ASSERT_GE(m.mc_innings[0].getTotal(), 31) << "the reply must need more than 30";

    // Second innings: "End of Innings" is gone, the third box chases.
    g_autoplayStopPoint = AUTOPLAY_END_OF_INNINGS;
    click(g_autoplayButton);
    {
        const bool shown[4] = {true, false, true, false};
        const char* const labels[4] = {"End of Match", "", "30 runs to win", ""};
        expectOffered("second innings", shown, labels);
    }
    EXPECT_EQ(AUTOPLAY_END_OF_MATCH, g_autoplayStopPoint);
    click(box(2));
    EXPECT_EQ(AUTOPLAY_THIRTY_TO_WIN, g_autoplayStopPoint);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(j == 2, box(j)->mb_checked != 0) << j;
    click(g_autoplayDialog->mvp_children[5]);  // "No" keeps the choice...
    EXPECT_EQ(AUTOPLAY_THIRTY_TO_WIN, g_autoplayStopPoint);
    EXPECT_EQ(0, m.currentInnings().mi_legalBalls);
    // ...and a stored chase leaves the boxes as they were.
    click(g_autoplayButton);
    EXPECT_EQ(AUTOPLAY_THIRTY_TO_WIN, g_autoplayStopPoint);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(j == 2, box(j)->mb_checked != 0) << j;
    click(g_autoplayDialog->mvp_children[5]);
    g_autoplayStopPoint = savedStop;
}

// A multi-day match offers all four boxes from the first ball on, by day and
// by session.
TEST_F(AutoplayDialogTest, AMultiDayMatchOffersDayInningsSessionAndWicket)
{
    CMatch& added = addMatch(0);
    added.mi_type = kMatchTest;
    CMatch& m = enterMatch(1);
    const int32_t savedStop = g_autoplayStopPoint;
    g_autoplayStopPoint = AUTOPLAY_NEXT_WICKET;
    click(g_autoplayButton);
    ASSERT_TRUE(g_autoplayDialog->mb_visible);
    EXPECT_EQ(AUTOPLAY_NEXT_WICKET, g_autoplayStopPoint);
    TTF_Font* font = m_application->map_fonts[0];
    const int x = g_autoplayDialog->mi_x;
    const int y = g_autoplayDialog->mi_y;
    clearScreen();
    drawAutoplayDialog();
    expectHeading(m_window->mp_screen, font);
    const char* const labels[4] = {"End of Day", "End of Innings", "End of Session", "Next wicket"};
    const int32_t stops[4] = {AUTOPLAY_END_OF_MATCH, AUTOPLAY_END_OF_INNINGS, AUTOPLAY_END_OF_SESSION,
                              AUTOPLAY_NEXT_WICKET};
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(box(k)->mb_visible) << k;
        EXPECT_EQ(k == 3, box(k)->mb_checked != 0) << k;
        EXPECT_TRUE(textDrawnAt(m_window->mp_screen, font, ALIGN_LEFT, x + kAutoplayLabelX, y + 110 + 30 * k, 2, labels[k]))
            << k;
    }
    for (int k : {2, 1, 0, 3, 2}) {
        click(box(k));
        EXPECT_EQ(stops[k], g_autoplayStopPoint) << k;
    }
    click(g_autoplayDialog->mvp_children[5]);  // "No"
    EXPECT_FALSE(g_autoplayDialog->mb_visible);
    EXPECT_EQ(0, m.currentInnings().mi_legalBalls);
    g_autoplayStopPoint = savedStop;
}

}  // namespace
