#include "screens/career_panels.h"

#include "app/application.h"
#include "app/navigation_bar.h"
#include "world/cricket.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "match/match.h"

void drawTodaysMatchLines(CDrawList& list)
{
    if (g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries)
        return;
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

void drawStandardBackground()
{
    if (!g_application)
        return;
    drawPanel(167, 150, 1019, 715);
    // Header, side bar, tab strip, footer.
    g_application->mao_panelSprites[1].blit(0, 0);
    g_application->mao_panelSprites[2].blit(0, 81);
    g_application->mao_panelSprites[5].blit(165, 81);
    g_application->mao_panelSprites[6].blit(0, 723);
    if (g_application->mb_showDate && g_cricket) {
        TTF_Font* font = g_application->map_fonts[0];
        drawTextAt(font, ALIGN_LEFT, g_window, 13, 14, 2, "%s", g_cricket->mo_date.toText());
        drawTextAt(font, ALIGN_LEFT, g_window, 13, 34, 2, "%s", g_cricket->mo_date.timeText());
    }
}
