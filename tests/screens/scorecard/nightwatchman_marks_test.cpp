// The captain's and keeper's marks of a multi-day innings into which the
// engine sent a nightwatchman late on two days, on the scorecard's batting
// card and the match screen's innings card.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "match/innings_fixture.h"
#include "match/match_texts.h"
#include "match/match_types.h"
#include "screens/scorecard/batting_marks_check.h"

namespace {

class NightwatchmanMarks : public InningsFixture {
protected:
    void SetUp() override
    {
        InningsFixture::SetUp();
        m_saved = {g_scorecardPage, g_scorecardView, g_scorePanelView, g_viewedInnings, g_watchedMatch};
    }

    void TearDown() override
    {
        // The fixture's match leaves the day's matches, also after a failure.
        db_matches.erase(std::remove(db_matches.begin(), db_matches.end(), match.get()), db_matches.end());
        g_scorecardMatch = nullptr;
        g_scorecardDrawList.clear();
        g_matchDrawLists.clear();
        g_scorecardPage = m_saved[0];
        g_scorecardView = m_saved[1];
        g_scorePanelView = m_saved[2];
        g_viewedInnings = m_saved[3];
        g_watchedMatch = m_saved[4];
        InningsFixture::TearDown();
    }

    // A wicket the computer's side loses with `oversLeft` overs left in the
    // day; a new day begins before it when `newDay`.
    void wicketLate(int32_t oversLeft, bool newDay)
    {
        if (newDay)
            match->mb_nightwatchmanUsed = 0;
        match->mi_oversLeftToday = oversLeft;
        wicket(kOutcomeBowled);
    }

    std::vector<int> m_saved;
};

// Lines 6 and 7 are the captain and the keeper, one way round and then the
// other. A wicket late on the first day (one down) sends line 7 in as
// nightwatchman at position 2, lines 2 to 6 one place down (line 6 to
// position 7); late on the second day, four down, line 6 is the eighth
// batsman and goes in at position 5. The two cards mark the captain and the
// keeper wherever they now bat, never the batsman who stands at the
// captain's or the keeper's first place.
TEST_F(NightwatchmanMarks, TheMarksFollowTheCaptainAndKeeperDownAndUpTheOrder)
{
    SpriteTable sprites(kSpriteListSize);
    struct Stage {
        const char* what;
        int32_t oversLeft;
        bool newDay;
        int32_t order[11];
        int32_t line7At;
        int32_t line6At;
    };
    const Stage stages[] = {
        {"day one, one down", 3, false, {0, 1, 7, 2, 3, 4, 5, 6, 8, 9, 10}, 2, 7},
        {"day one, two down", 3, false, {0, 1, 7, 2, 3, 4, 5, 6, 8, 9, 10}, 2, 7},
        {"day two, three down, early", 40, true, {0, 1, 7, 2, 3, 4, 5, 6, 8, 9, 10}, 2, 7},
        {"day two, four down", 3, false, {0, 1, 7, 2, 3, 6, 4, 5, 8, 9, 10}, 2, 5},
    };
    for (const bool keeperFirst : {true, false}) {
        SCOPED_TRACE(keeperFirst ? "the keeper goes in first" : "the captain goes in first");
        resetMatch();
        CMatch& m = *match;
        m.mi_type = kMatchFirstClass;
        m.mi_length = 4;
        m.mc_side1.mi_captainSlot[0] = keeperFirst ? 6 : 7;
        m.mc_side1.mi_keeperSlot[0] = keeperFirst ? 7 : 6;
        const int32_t captain = m.mc_side1.mc_players[m.mc_side1.mi_captainSlot[0]].mi_player;
        const int32_t keeper = m.mc_side1.mc_players[m.mc_side1.mi_keeperSlot[0]].mi_player;
        db_players[static_cast<size_t>(keeper)].mi_keeper = 1;
        ASSERT_NE(getPlayerRoleIcon(keeper), getMatchPlayerRoleIcon(keeper));
        db_matches.push_back(match.get());
        g_watchedMatch = static_cast<int>(db_matches.size()) - 1;
        for (const Stage& stage : stages) {
            SCOPED_TRACE(stage.what);
            wicketLate(stage.oversLeft, stage.newDay);
            const CInnings& innings = current();
            for (int32_t k = 0; k < 11; ++k)
                ASSERT_EQ(stage.order[k], innings.mi_battingOrder[k]) << "position " << k;
            const CBattingMarks marks = battingMarks(m, 0);
            EXPECT_EQ(keeperFirst ? stage.line6At : stage.line7At, marks.mi_captain);
            EXPECT_EQ(keeperFirst ? stage.line7At : stage.line6At, marks.mi_keeper);

            expectFirstInningsMarks(m, sprites, captain, keeper);
        }
        db_matches.pop_back();
    }
}

}  // namespace
