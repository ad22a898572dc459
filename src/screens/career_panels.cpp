/*
 * Drawing helpers shared by the career screens, each reading global game state directly: g_cricket
 * for the game mode, step and date, db_matches for today's matches, the navigation bar's scroll
 * position, and g_application's panel sprites. None keeps state of its own, so they can be called
 * in any order.
 */
#include "screens/career_panels.h"

#include "app/application.h"
#include "app/navigation_bar.h"
#include "world/cricket.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "match/match_day_globals.h"

void drawTodaysMatchLines(CDrawList& list)
{
    if (g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries)
        return;
    // The three rows show matches first to first + 2; an index outside db_matches or a null match
    // leaves that row blank. For example, first 4 with five matches draws only row 0, at y 440.
    const int first = g_navigationBar.listScrollBar.mi_value;
    for (int r = 0; r < 3; ++r) {
        const int index = first + r;
        if (index < 0 || index >= static_cast<int>(db_matches.size()))
            continue;
        const CMatch* m = db_matches[static_cast<size_t>(index)];
        if (!m)
            continue;
        const int y = 440 + 20 * r;
        list.addTextBoxWrapped(10, y, 160, y + 19, ALIGN_LEFT, 7, 6, "%s v %s", m->getSideShortName(m->mi_team1),
                               m->getSideShortName(m->mi_team2));
    }
}

void addScreenFrame(CDrawList& list, int navBarX, int sideBar)
{
    if (!g_application)
        return;
    // An out-of-range slot or an empty sprite gives null, so a missing picture never indexes past
    // the array.
    const auto picture = [](int slot) -> CSprite* {
        if (slot < 0 || slot >= kPanelSpriteCount)
            return nullptr;
        CSprite& sprite = g_application->mao_panelSprites[slot];
        return sprite.empty() ? nullptr : &sprite;
    };
    list.addRearSprite(picture(kFrameHeader), 0, 0);
    list.addRearSprite(picture(sideBar), 0, 81);
    list.addRearSprite(picture(kFrameNavigationBar), navBarX, 81);
    list.addRearSprite(picture(kFrameFooter), 0, 723);
}

const char* pageClockText()
{
    if (!g_cricket)
        return "";
    // The watched match's clock is used only when g_watchedMatch indexes a non-null match;
    // otherwise it falls through to the game's own time.
    if (g_cricket->mi_gameMode != kGameModeCustomSeries) {
        if (g_cricket->mi_nextStep == 10)
            return "22:45";
        if (g_cricket->mi_nextStep == 7 && g_watchedMatch >= 0 &&
            g_watchedMatch < static_cast<int>(db_matches.size()) && db_matches[static_cast<size_t>(g_watchedMatch)])
            return db_matches[static_cast<size_t>(g_watchedMatch)]->mc_clock.timeText();
    }
    return g_cricket->mo_date.timeText();
}
