// The scorecard's batting card on an innings the match day really played,
// with the batsmen the user sent in out of the team sheet's order.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "gui/draw.h"
#include "gui/draw_list_probe.h"
#include "match/match_day_fixture.h"
#include "people/player.h"
#include "screens/scorecard/batting_marks_check.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/html_match.h"
#include "stats/html_page.h"

namespace {

const CDrawTextItem* textAt(int x, int y)
{
    return textAt(g_scorecardDrawList, x, y);
}

class ScorecardPlayedInnings : public MatchDayFixture {
protected:
    void SetUp() override
    {
        MatchDayFixture::SetUp();
        m_savedPage = {g_scorecardPage, g_scorecardView, g_scorecardInnings, g_scorecardLine, g_scorePanelView,
                       g_viewedInnings};
    }

    void TearDown() override
    {
        g_scorecardMatch = nullptr;
        g_scorecardDrawList.clear();
        g_scorecardPage = m_savedPage[0];
        g_scorecardView = m_savedPage[1];
        g_scorecardInnings = m_savedPage[2];
        g_scorecardLine = m_savedPage[3];
        g_scorePanelView = m_savedPage[4];
        g_viewedInnings = m_savedPage[5];
        g_matchDrawLists.clear();
        MatchDayFixture::TearDown();
    }

    std::array<int, 6> m_savedPage = {};

    // Plays the watched match in the fastest mode until `done` holds or the
    // first innings ends, dismissing every message; each time the user is
    // asked for the next batsman he sends in the last one yet to bat (not
    // the one offered), and his player joins `cameIn`.
    template <class Done>
    void playFirstInnings(CMatch& m, std::vector<int32_t>& cameIn, Done done)
    {
        playFirstInnings(m, cameIn, done, [](const CPlayerChoice& choice) {
            int32_t row = -1;
            for (int32_t r = 10; r >= 0 && row < 0; --r)
                if (choice.mb_enabled[r])
                    row = r;
            return row;
        });
    }
    // The same with the user's `choose` (the choice offered, to the row he
    // sends in).
    template <class Done, class Choose>
    void playFirstInnings(CMatch& m, std::vector<int32_t>& cameIn, Done done, Choose choose)
    {
        MatchScreenSeam& seam = matchScreenSeam();
        seam.m_playMode = PLAYMODE_AUTO_MANIC;
        CInnings& innings = m.mc_innings[0];
        for (int step = 0; step < 3000 && m.mi_curInnings == 0 && !done(); ++step) {
            togglePlayPause();
            for (int tick = 0; tick < 400 && g_playState == PLAYSTATE_RUNNING && !done(); ++tick)
                matchDayClockTick();
            for (int guard = 0; guard < 50 && !g_matchMessages.empty(); ++guard) {
                const size_t choices = seam.m_choicesOpened.size();
                dismissMatchMessage();
                if (seam.m_choicesOpened.size() == choices || seam.m_choice.mi_mode != SELECT_NEXT_BATSMAN)
                    continue;
                const int32_t row = choose(seam.m_choice);
                ASSERT_GE(row, 0);
                const int32_t player = innings.mc_batting[innings.mi_battingOrder[row]].mi_player;
                ASSERT_TRUE(confirmNextBatsman(m, row));
                cameIn.push_back(player);
            }
        }
    }
};

// Each row of the batting card is the batsman who came in at that place,
// with his own dismissal and figures, however far down the sheet he was.
TEST_F(ScorecardPlayedInnings, BattingCardRowsFollowTheOrderTheBatsmenCameIn)
{
    addMatch(0, 1);
    CMatch& m = readyUserMatch(1);   // the user bats
    CInnings& innings = m.mc_innings[0];
    ASSERT_TRUE(m.isRunByUser(innings.mi_battingTeam));
    std::vector<int32_t> cameIn = {innings.mc_batting[innings.mi_battingOrder[0]].mi_player,
                                   innings.mc_batting[innings.mi_battingOrder[1]].mi_player};
    const int32_t sheetThird = innings.mc_batting[2].mi_player;
    ASSERT_NO_FATAL_FAILURE(playFirstInnings(m, cameIn, [&] { return cameIn.size() >= 4; }));
    ASSERT_GE(cameIn.size(), 4u) << "two wickets in the first innings";
    ASSERT_NE(sheetThird, cameIn[2]) << "the user sent in a batsman from the foot of the sheet";

    g_scorecardMatch = &m;
    g_scorecardPage = 11;
    g_scorecardView = 111;
    scorecardScreen_draw();
    for (size_t k = 0; k < 11; ++k) {
        SCOPED_TRACE(testing::Message() << "row " << k);
        const int y = 180 + 20 * static_cast<int>(k);
        const CDrawTextItem* name = textAt(190, y);
        ASSERT_NE(nullptr, name);
        if (k < cameIn.size()) {
            const CBattingRecord* line = nullptr;
            for (const CBattingRecord& l : innings.mc_batting)
                if (l.mi_player == cameIn[k])
                    line = &l;
            ASSERT_NE(nullptr, line);
            EXPECT_EQ(0u, name->text.rfind(getPlayer(cameIn[k]).getShortFullName(), 0)) << name->text;
            EXPECT_EQ(line->mi_dismissal == kHowOutNotOut ? 21 : 2, name->colour);
            if (line->mi_dismissal == kHowOutNotOut) {
                ASSERT_NE(nullptr, textAt(530, y));
                EXPECT_EQ("Not Out", textAt(530, y)->text);
            } else {
                EXPECT_TRUE(textAt(600, y) != nullptr || textAt(435, y) != nullptr) << "his dismissal";
            }
            ASSERT_NE(nullptr, textAt(780, y));
            EXPECT_EQ(std::to_string(line->getRuns()), textAt(780, y)->text);
            ASSERT_NE(nullptr, textAt(830, y));
            EXPECT_EQ(std::to_string(line->getBallsFaced()), textAt(830, y)->text);
        } else {
            // Yet to bat: grey, no figures.
            EXPECT_EQ(10, name->colour) << name->text;
            EXPECT_EQ(nullptr, textAt(780, y));
        }
    }

    // The page of the batsman at each batting place is that batsman's.
    g_scorecardInnings = 0;
    g_scorecardPage = 21;
    g_scorecardView = 200;
    for (size_t k = 0; k < cameIn.size(); ++k) {
        g_scorecardLine = static_cast<int>(k);
        scorecardScreen_draw();
        const CDrawTextItem* name = textAt(611, 160);
        ASSERT_NE(nullptr, name) << "batting place " << k;
        EXPECT_EQ(getPlayer(cameIn[k]).getFullName(), name->text) << "batting place " << k;
    }
}

// The captain's star and the keeper's picture of an innings the user batted,
// sending the keeper in out of turn, then the batsman the keeper put back
// (the captain going back in his place), then the captain: seen once the
// chase is under way, the scorecard's card and the match screen's card mark
// the rows of those two players and no other.
TEST_F(ScorecardPlayedInnings, TheCaptainsAndKeepersMarksStayWithThemWhenTheOrderChanges)
{
    SpriteTable sprites(kSpriteListSize);
    addMatch(0, 1);
    CMatch& m = readyUserMatch(1);   // the user bats
    CInnings& innings = m.mc_innings[0];
    const CMatchSide& side = m.sheetOf(innings.mi_battingTeam);
    const int32_t keeper = side.mc_players[side.getInningsSlotB(0)].mi_player;
    const int32_t captain = side.mc_players[side.getInningsSlotA(0)].mi_player;
    ASSERT_NE(keeper, captain);
    ASSERT_NE(getPlayerRoleIcon(keeper), getMatchPlayerRoleIcon(keeper)) << "the keeper's picture tells him apart";
    const auto playerAt = [&innings](int32_t row) { return innings.mc_batting[innings.mi_battingOrder[row]].mi_player; };

    // The user's choices: the keeper, the batsman he put back, the captain;
    // then the batsman offered.
    std::vector<int32_t> wanted = {keeper};
    const auto choose = [&](const CPlayerChoice& choice) {
        int32_t next = -1;
        for (int32_t r = 0; r <= 10 && next < 0; ++r)
            if (choice.mb_enabled[r])
                next = r;
        if (wanted.empty())
            return next;
        const int32_t player = wanted.front();
        wanted.erase(wanted.begin());
        for (int32_t r = next; r >= 0 && r <= 10; ++r)
            if (choice.mb_enabled[r] && playerAt(r) == player) {
                if (player == keeper)
                    wanted = {playerAt(next), captain};
                return r;
            }
        return next;
    };
    std::vector<int32_t> cameIn = {playerAt(0), playerAt(1)};
    ASSERT_NO_FATAL_FAILURE(playFirstInnings(m, cameIn, [] { return false; }, choose));
    ASSERT_EQ(1, m.mi_curInnings) << "the chase is under way";
    ASSERT_GE(cameIn.size(), 5u);
    ASSERT_EQ(keeper, cameIn[2]);
    ASSERT_EQ(captain, cameIn[4]);

    expectFirstInningsMarks(m, sprites, captain, keeper);

    // The web page's player information marks the same two players (an
    // opening bowler's note may follow the mark).
    std::ostringstream page;
    writeHtmlPlayerInfo(page, m, 0);
    const std::string text = page.str();
    for (const int32_t player : cameIn) {
        const std::string name = htmlEscape(getPlayer(player).getFullName());
        const size_t at = text.find("<tr><td>" + name);
        ASSERT_NE(std::string::npos, at) << name;
        const size_t from = at + 8;
        std::string cell = text.substr(from, text.find("</td>", from) - from);
        if (cell.size() > 4 && cell.compare(cell.size() - 4, 4, " OB1") == 0)
            cell.resize(cell.size() - 4);
        if (cell.size() > 4 && cell.compare(cell.size() - 4, 4, " OB2") == 0)
            cell.resize(cell.size() - 4);
        EXPECT_EQ(name + (player == captain ? " *" : player == keeper ? "+" : ""), cell);
    }
}

} // namespace
