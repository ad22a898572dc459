// The match screen names the players of each of its lists in one form,
// driven as the coach drives it: the batting panel and the scoreboard while
// his side bats, the new-bowler prompt with the reason it gives for a bowler
// it does not offer, and the fielding panel's plan headings. The two sides
// are named for the purpose: players of the nationalities the record's own
// name operations give first names (5 and 10) beside others (1), each with
// initials that are not just his first name's letter, so that a list that
// mixed the forms would read differently; and one long name that leaves a
// list no room for first names, or a board no room for its large surnames.
// The pictures are kept in $KESTROVE_SHOT_DIR when that is set.

#include <cstdio>
#include <map>
#include <string>

#include "gui/draw_list.h"
#include "gui/draw_list_probe.h"
#include "platform/random.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/player_selection_dialog.h"

namespace {

struct Name {
    const char* first;
    const char* initials;
    const char* surname;
    int32_t nationality;
};

// Side 1's eleven fit every list of theirs with their first names, and the
// board with their surnames in the large font; side 2's also fit the plan
// headings with their initials.
const Name kSide1[11] = {
    {"Tawanda", "TJ", "Moyana", 10},   {"Richard", "RB", "Linford", 1}, {"Asela", "AC", "Perawela", 5},
    {"Peter", "PJ", "Haleby", 1},      {"Brighton", "BW", "Vutora", 10}, {"Simon", "SG", "Redcroft", 1},
    {"Kasun", "KD", "Silvara", 5},     {"Thomas", "TA", "Wardle", 1},   {"Farai", "FC", "Chigoni", 10},
    {"James", "JM", "Colbeck", 1},     {"Nalin", "NP", "Kulawansa", 5},
};
const Name kSide2[11] = {
    {"Tinashe", "TP", "Moyo", 10},  {"Henry", "HM", "Braden", 1},  {"Lahiru", "LD", "Tiran", 5},
    {"Oliver", "OC", "Jordel", 1},  {"Tendai", "TU", "Utsiro", 10}, {"Robert", "RS", "Bopley", 1},
    {"Dimuth", "DM", "Karuna", 5},  {"Samuel", "SL", "Yarrow", 1},  {"Kudzai", "KW", "Mawere", 10},
    {"Edward", "EJ", "Elmore", 1},  {"Chamara", "CK", "Kalana", 5},
};
// Too wide for the panel's first names (165 pixels) and for the board's
// large font; his initials fit.
const Name kLong = {"Tafadzwanashe", "TM", "Mashonganyika", 10};
// The prompts' room to the pixel: 205 wide with his first name, and 206
// (the bowlers' room, to a space short of x 270); 225 and 226 (the
// batsmen's, to a space short of x 290).
const Name kBowlerFits = {"Tafadzwanashe", "TP", "Pasipamire", 10};
const Name kBowlerOver = {"Tanatswanashe", "TC", "Chikwanha", 10};
const Name kBatsmanFits = {"Luke Munyaradzi", "LM", "Hatherwood", 1};
const Name kBatsmanOver = {"Anotidaishe Bongani", "AB", "Linworth", 10};
// The panel's room to the pixel: 165 wide with his first name, and 166.
const Name kJustFits = {"Tinotenda", "TT", "Chikwanha", 10};
const Name kJustOver = {"Tinotendai", "TG", "Mangongo", 10};
// A surname 172 wide in the large font: it fits the board's first row (216)
// and no other (166).
const Name kWideSurname = {"Tafadzwa", "TC", "Chinhamora", 10};

void setName(CPlayer& p, const Name& name)
{
    std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "%s", name.first);
    std::snprintf(p.ms_initials, sizeof p.ms_initials, "%s", name.initials);
    std::snprintf(p.ms_surname, sizeof p.ms_surname, "%s", name.surname);
    p.mi_nationality = name.nationality;
}

enum class Form { FirstName, Initials, Surname };

std::string named(const Name& name, Form form)
{
    switch (form) {
    case Form::FirstName: return std::string(name.first) + " " + name.surname;
    case Form::Initials: return std::string(name.initials) + " " + name.surname;
    case Form::Surname: break;
    }
    return name.surname;
}

class MatchNameForms : public MatchScreenFixture {
protected:
    void SetUp() override
    {
        MatchScreenFixture::SetUp();
        m_savedScorePanel = g_scorePanelView;
        g_scorePanelView = SCOREPANEL_SCOREBOARD;
    }

    void TearDown() override
    {
        MatchScreenFixture::TearDown();
        g_scorePanelView = m_savedScorePanel;
    }

    // The two team sheets' players named from the tables, side by side.
    void nameTheSides(const CMatch& m)
    {
        for (int k = 0; k < 11; ++k) {
            rename(m.mc_side1.mc_players[k].mi_player, kSide1[k]);
            rename(m.mc_side2.mc_players[k].mi_player, kSide2[k]);
        }
    }

    void rename(int32_t player, const Name& name)
    {
        ASSERT_TRUE(player >= 0 && static_cast<size_t>(player) < db_players.size()) << player;
        setName(db_players[static_cast<size_t>(player)], name);
        m_names[player] = name;
    }

    const Name& nameOf(int32_t player) const { return m_names.at(player); }

    static int32_t batsmanAt(const CMatch& m, int32_t position)
    {
        const CInnings& innings = m.currentInnings();
        return innings.mc_batting[innings.mi_battingOrder[position]].mi_player;
    }

    static int32_t bowlerOfTheOver(const CMatch& m)
    {
        return m.currentInnings().mc_bowling[m.mi_bowler].mi_player;
    }

    // The batting panel's three names: batsman 1, batsman 2 and the bowler
    // of the over, each within the 165 pixels from x 10.
    void expectBattingPanel(const CMatch& m, Form form)
    {
        const struct {
            int y;
            int32_t player;
        } rows[] = {{109, batsmanAt(m, m.mi_batsmanA)}, {313, batsmanAt(m, m.mi_batsmanB)}, {527, bowlerOfTheOver(m)}};
        for (const auto& row : rows) {
            const CDrawTextItem* shown = textAt(g_matchDrawLists, 10, row.y);
            ASSERT_NE(nullptr, shown) << row.y;
            EXPECT_EQ(named(nameOf(row.player), form), shown->text) << row.y;
            EXPECT_LE(drawListTextWidth(1, shown->text), 165) << shown->text;
        }
    }

    // The board's three names: the surnames in the large font, 2 pixels
    // over each row's top (205, 235 and 282), or a form in the small font
    // 10 pixels under it.
    void expectBoard(const CMatch& m, Form form, int font)
    {
        const struct {
            int top;
            int32_t player;
        } rows[] = {{205, batsmanAt(m, m.mi_batsmanA)}, {235, batsmanAt(m, m.mi_batsmanB)}, {282, bowlerOfTheOver(m)}};
        for (const auto& row : rows) {
            const CDrawTextItem* shown = textAt(g_matchDrawLists, 402, font == 8 ? row.top - 2 : row.top + 10);
            ASSERT_NE(nullptr, shown) << row.top;
            EXPECT_EQ(named(nameOf(row.player), form), shown->text) << row.top;
            EXPECT_EQ(font, shown->font) << shown->text;
            EXPECT_LE(drawListTextWidth(font, shown->text), shown->right - 402) << shown->text;
        }
    }

    // The new-bowler prompt's rows (the bowlers at the ends with their
    // marks) and the reason it gives for row `refused`.
    void expectPrompt(const CMatch& m, Form form, int32_t refused)
    {
        CDrawList content;
        const int x = g_playerSelectDialog->mi_x, y = g_playerSelectDialog->mi_y;
        buildPlayerSelectContent(content, m, x, y);
        const CMatchSide& fielding = m.sheetOf(m.currentInnings().mi_fieldingTeam);
        const int32_t keeper = fielding.getInningsSlotB(m.mi_curInnings);
        for (int32_t r = 0; r < 11; ++r) {
            const std::string mark = r == keeper           ? ""
                                     : r == m.mi_endBowler1 ? " (B1)"
                                     : r == m.mi_endBowler2 ? " (B2)"
                                                            : "";
            const CDrawTextItem* shown = textAt(content, x + 60, y + 92 + 25 * r);
            ASSERT_NE(nullptr, shown) << r;
            EXPECT_EQ(named(nameOf(fielding.mc_players[r].mi_player), form) + mark, shown->text) << r;
            EXPECT_LE(drawListTextWidth(1, shown->text), 270 - 60 - drawListTextWidth(1, " ")) << shown->text;
        }
        const std::string why = named(nameOf(fielding.mc_players[refused].mi_player), form) + " bowled the last over";
        EXPECT_TRUE(hasText(content, why.c_str())) << why;
    }

    // The next-batsman prompt's rows, each batting place's batsman.
    void expectBatsmanPrompt(const CMatch& m, Form form)
    {
        CDrawList content;
        const int x = g_playerSelectDialog->mi_x, y = g_playerSelectDialog->mi_y;
        buildPlayerSelectContent(content, m, x, y);
        for (int32_t r = 0; r < 11; ++r) {
            const CDrawTextItem* shown = textAt(content, x + 60, y + 92 + 25 * r);
            ASSERT_NE(nullptr, shown) << r;
            EXPECT_EQ(named(nameOf(batsmanAt(m, r)), form), shown->text) << r;
            EXPECT_LE(drawListTextWidth(1, shown->text), 290 - 60 - drawListTextWidth(1, " ")) << shown->text;
        }
    }

    // A press on the prompt's row of a bowler it does not offer.
    void pressRow(int32_t r)
    {
        int x = 0, y = 0;
        centre(g_playerSelectBoxes[r], g_playerSelectDialog, x, y);
        mouseClick(x, y);
    }

    std::map<int32_t, Name> m_names;
    int32_t m_savedScorePanel = 0;
};

// While the coach's side bats, ball by ball: the panel names both batsmen
// and the bowler by first name and surname, the board by surname in its
// large font, the prompt for the next batsman every batsman by first name. A batsman whose first name leaves no room puts the whole
// panel on initials, and a surname too wide for its row in the large font
// the whole board on initials in the small one.
TEST_F(MatchNameForms, TheBattingPanelAndTheScoreboardNameEveryRowAlike)
{
    seedRandom(3);
    addMatch(0);
    ASSERT_NO_FATAL_FAILURE(nameTheSides(*db_matches[0]));
    g_playMode = PLAYMODE_MANUAL_BALL;
    CMatch& m = enterMatch(1);   // the coach's side bats
    ASSERT_EQ(USER_BATTING, g_userRole);
    // Ball by ball to the first wicket, whose prompt names the batsmen in
    // one form too: their first names, until one of them has no room.
    int drawn = 0;
    bool prompted = false;
    const auto atThePrompt = [&] {
        if (prompted || g_playerSelectMode != SELECT_NEXT_BATSMAN)
            return;
        prompted = true;
        expectBatsmanPrompt(m, Form::FirstName);
        paintScreen("names_next_batsman");
        int32_t place = 10;
        while (place > 0 && m.currentInnings().mc_batting[m.currentInnings().mi_battingOrder[place]].mi_dismissal !=
                                kHowOutDidNotBat)
            --place;
        const int32_t waiting = batsmanAt(m, place);
        const Name kept = nameOf(waiting);
        rename(waiting, kBatsmanFits);
        expectBatsmanPrompt(m, Form::FirstName);
        rename(waiting, kBatsmanOver);
        expectBatsmanPrompt(m, Form::Initials);
        rename(waiting, kept);
    };
    for (int guard = 0; guard < 300 && m.mi_curInnings == 0 && !prompted; ++guard) {
        click(g_mainButton);
        answerEverything({}, atThePrompt);
        if (m.mi_curInnings != 0 || !isSlot(m.mi_bowler) || g_playerSelectDialog->mb_visible)
            continue;
        SCOPED_TRACE("ball " + std::to_string(m.currentInnings().mi_legalBalls));
        ASSERT_NO_FATAL_FAILURE(expectBattingPanel(m, Form::FirstName));
        ASSERT_NO_FATAL_FAILURE(expectBoard(m, Form::Surname, 8));
        ++drawn;
    }
    ASSERT_TRUE(prompted) << "no wicket in the first innings";
    ASSERT_EQ(0, m.mi_curInnings);
    ASSERT_GE(drawn, 6);
    paintScreen("names_batting_first_names");

    const int32_t first = batsmanAt(m, m.mi_batsmanA);
    ASSERT_NO_FATAL_FAILURE(rename(first, kJustFits));
    matchScreen_draw();
    expectBattingPanel(m, Form::FirstName);
    expectBoard(m, Form::Surname, 8);

    ASSERT_NO_FATAL_FAILURE(rename(first, kJustOver));
    matchScreen_draw();
    expectBattingPanel(m, Form::Initials);
    expectBoard(m, Form::Surname, 8);

    ASSERT_NO_FATAL_FAILURE(rename(first, kWideSurname));
    matchScreen_draw();
    expectBoard(m, Form::Surname, 8);

    ASSERT_NO_FATAL_FAILURE(rename(first, kLong));
    matchScreen_draw();
    expectBattingPanel(m, Form::Initials);
    expectBoard(m, Form::Initials, 1);
    paintScreen("names_batting_initials");

    // The board's narrower rows: the long surname at the bowler's.
    ASSERT_NO_FATAL_FAILURE(rename(first, kSide1[0]));
    ASSERT_NO_FATAL_FAILURE(rename(bowlerOfTheOver(m), kWideSurname));
    matchScreen_draw();
    expectBoard(m, Form::Initials, 1);
}

// While the coach's side fields: after the first over "Change Bowler" opens
// the prompt and the bowler of that over, pressed, is refused. Every row
// and the reason name their players by first name and surname; with a
// fielder whose first name leaves no room, by initials, the reason as the
// rows. The bowler picked, the plan headings name both batsmen by initials
// and surname, or both by surname when one of them is too wide for that.
TEST_F(MatchNameForms, ThePromptItsReasonAndThePlanHeadingsNameEveryRowAlike)
{
    addMatch(0);
    ASSERT_NO_FATAL_FAILURE(nameTheSides(*db_matches[0]));
    CMatch& m = fieldTheFirstOver();
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    int32_t last = -1;
    for (int32_t r = 0; r < 11; ++r)
        if (m.currentInnings().mc_bowling[r].mi_balls > 0)
            last = last < 0 ? r : 11;
    ASSERT_TRUE(isSlot(last));
    ASSERT_TRUE(g_playerSelectBoxes[last]->mb_disabled);
    pressRow(last);
    ASSERT_TRUE(g_playerSelectDialog->mb_visible);
    ASSERT_NO_FATAL_FAILURE(expectPrompt(m, Form::FirstName, last));
    paintScreen("names_prompt_first_names");

    // A fielder, neither at an end nor the keeper, whose first name just
    // fits, then one whose first name is a pixel too wide: the prompt goes
    // over to initials, and so does its reason.
    const CMatchSide& fielding = m.sheetOf(m.currentInnings().mi_fieldingTeam);
    const int32_t keeper = fielding.getInningsSlotB(m.mi_curInnings);
    int32_t plain = 0;
    while (plain == keeper || plain == m.mi_endBowler1 || plain == m.mi_endBowler2)
        ++plain;
    ASSERT_NO_FATAL_FAILURE(rename(fielding.mc_players[plain].mi_player, kBowlerFits));
    pressRow(last);
    ASSERT_NO_FATAL_FAILURE(expectPrompt(m, Form::FirstName, last));
    ASSERT_NO_FATAL_FAILURE(rename(fielding.mc_players[plain].mi_player, kBowlerOver));
    pressRow(last);
    ASSERT_NO_FATAL_FAILURE(expectPrompt(m, Form::Initials, last));
    paintScreen("names_prompt_initials");

    // The bowler due confirmed; the fielding panel's plan headings.
    click(g_playerSelectConfirmButton);
    ASSERT_FALSE(g_playerSelectDialog->mb_visible);
    ASSERT_EQ(USER_FIELDING, g_userRole);
    const int32_t batsmen[2] = {batsmanAt(m, m.mi_batsmanA), batsmanAt(m, m.mi_batsmanB)};
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ("Bowl plan to " + named(nameOf(batsmen[k]), Form::Initials),
                  textAtOr(g_matchDrawLists, 10, 291 + 40 * k));
    paintScreen("names_plan_headings_initials");

    ASSERT_NO_FATAL_FAILURE(rename(batsmen[0], kLong));
    matchScreen_draw();
    EXPECT_EQ("Bowl plan to Mashong...", textAtOr(g_matchDrawLists, 10, 291));
    EXPECT_EQ("Bowl plan to " + named(nameOf(batsmen[1]), Form::Surname), textAtOr(g_matchDrawLists, 10, 331));
    paintScreen("names_plan_headings_surnames");
}

}  // namespace
