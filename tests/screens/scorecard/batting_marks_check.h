#pragma once
// The captain's and keeper's marks of a match's first innings on the two
// cards that show them: the scorecard's batting card and the match screen's
// innings card (the match is the watched one).

#include <gtest/gtest.h>

#include <string>

#include "data/helpers.h"
#include "gui/draw_list_probe.h"
#include "gui/sprite_table.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "screens/match/match_panels.h"
#include "screens/scorecard/scorecard_screen.h"

inline bool endsWithStar(const std::string& text)
{
    return text.size() >= 2 && text.compare(text.size() - 2, 2, " *") == 0;
}

// Draws both cards of innings slot 0 and checks every batting place: the
// keeper's own picture on the keeper's row and the match picture on every
// other, the captain's star after the captain's name alone.
inline void expectFirstInningsMarks(CMatch& m, const SpriteTable& sprites, int32_t captain, int32_t keeper)
{
    g_scorecardMatch = &m;
    g_scorecardPage = 11;
    g_scorecardView = 111;
    scorecardScreen_draw();
    g_scorePanelView = SCOREPANEL_CARD;
    g_viewedInnings = 0;
    g_matchDrawLists.clear();
    drawPanelInningsCard();
    const CInnings& innings = m.mc_innings[0];
    for (int32_t row = 0; row < 11; ++row) {
        SCOPED_TRACE(testing::Message() << "batting place " << row);
        const int32_t player = innings.mc_batting[innings.mi_battingOrder[row]].mi_player;
        const int icon = player == keeper ? getPlayerRoleIcon(player) : getMatchPlayerRoleIcon(player);
        EXPECT_EQ(icon, sprites.at(g_scorecardDrawList, 170, 182 + 20 * row)) << "scorecard";
        EXPECT_EQ(icon, sprites.at(g_matchDrawLists, 210, 196 + 20 * row)) << "card";
        const std::string scorecardName = textAtOr(g_scorecardDrawList, 190, 180 + 20 * row);
        const std::string cardName = textAtOr(g_matchDrawLists, 230, 196 + 20 * row);
        EXPECT_EQ(player == captain, endsWithStar(scorecardName)) << "scorecard: " << scorecardName;
        EXPECT_EQ(player == captain, endsWithStar(cardName)) << "card: " << cardName;
    }
}
