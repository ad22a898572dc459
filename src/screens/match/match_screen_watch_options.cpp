// The match screen's watch options dialog: which balls to watch and the
// three display settings, their rows, opening, applying, and the Select All
// and Select None buttons.

#include "screens/match/match_screen.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/field_editor_dialog.h"
#include "screens/match/match_autoplay_dialog.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_panel_controls.h"
#include "screens/match/player_dialog.h"
#include "screens/match/player_selection_dialog.h"
#include "screens/match/match_screen_parts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <SDL/SDL_ttf.h>

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/main_loop.h"
#include "app/match_view.h"
#include "app/options.h"
#include "app/score_format.h"
#include "app/screen_registry.h"
#include "app/sounds.h"
#include "app/startup.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/match/match_panels.h"
#include "screens/scorecard/scorecard_screen.h"

using namespace matchscreen;

namespace {

// Captions of the twelve rows in row order: the first nine go with the flags watchFlag returns for
// the same index, and 9 to 11 with the score format, sound and window settings.
const char* const kWatchOptionCaptions[12] = {
    "Watch everything", "Watch dot balls?", "Watch singles?", "Watch 2's, 3's and 5's?", "Watch fours?",
    "Watch sixes?", "Watch chances/appeals?", "Watch wickets?", "Watch celebrations?", "Australian Score Format?",
    "Play Match Sounds?", "Windowed mode?",
};

// Maps row k to its flag in g_matchOptions. Only 0 to 8 have one and any other k gives nullptr, so
// callers loop k below 9 before dereferencing.
uint8_t* watchFlag(int k)
{
    uint8_t* flags[9] = {&g_matchOptions.mb_watchAll, &g_matchOptions.mb_watchDots,
                         &g_matchOptions.mb_watchSingles, &g_matchOptions.mb_watchTwosThreesFives,
                         &g_matchOptions.mb_watchFours, &g_matchOptions.mb_watchSixes,
                         &g_matchOptions.mb_watchChances, &g_matchOptions.mb_watchWickets,
                         &g_matchOptions.mb_watchCelebrations};
    return k >= 0 && k < 9 ? flags[k] : nullptr;
}

} // namespace

namespace matchscreen {

int watchOptionRowY(int k)
{
    // Nine watch rows 30 pixels apart from 20, then the three settings from 330. k 0 gives 25, k 8
    // gives 265, k 9 gives 335 and k 11 gives 395, leaving the gap at 295 where Select All and
    // Select None stand.
    return kWatchOptionsDrop + (k < 9 ? 20 + 30 * k : 330 + 30 * (k - 9));
}

void drawWatchOptionsDialog()
{
    if (!g_watchOptionsDialog || !g_application || !g_window)
        return;
    // All twelve captions use font slot 0 and colour 7, 65 pixels in from the dialog's left edge
    // and 26 below their row's y.
    TTF_Font* font = g_application->map_fonts[0];
    for (int k = 0; k < 12; ++k)
        drawTextAt(font, ALIGN_LEFT, g_window, g_watchOptionsDialog->mi_x + 65,
                   g_watchOptionsDialog->mi_y + watchOptionRowY(k) + 26, 7, "%s", kWatchOptionCaptions[k]);
}

} // namespace matchscreen

void openWatchOptions()
{
    if (!g_watchOptionsDialog)
        return;
    // Loads the boxes from the live settings each time the dialog opens, so ticks not applied on
    // an earlier visit are lost; a missing application, game or window leaves its box unticked.
    for (int k = 0; k < 9; ++k)
        g_watchOptionBoxes[k]->mb_checked = *watchFlag(k);
    g_watchOptionBoxes[9]->mb_checked = g_application ? g_application->mb_australianScoreFormat : 0;
    g_watchOptionBoxes[10]->mb_checked = g_cricket ? g_cricket->mb_matchSounds : 0;
    g_watchOptionBoxes[11]->mb_checked = g_window ? g_window->mb_windowed : 0;
    // Opening also clears the pause-at-over-end request, hides the player selection dialog and
    // halts play before the dialog is shown.
    g_pauseAtOverEnd = 0;
    if (g_playerSelectDialog)
        g_playerSelectDialog->hide();
    g_playState = PLAYSTATE_HALTED;
    g_watchOptionsDialog->show();
}

void applyWatchOptions()
{
    if (!g_watchOptionsDialog)
        return;
    // Writes every box back as 0 or 1: the watch flags first, then the score format and sounds
    // when their owners exist.
    for (int k = 0; k < 9; ++k)
        *watchFlag(k) = g_watchOptionBoxes[k]->mb_checked ? 1 : 0;
    if (g_application)
        g_application->mb_australianScoreFormat = g_watchOptionBoxes[9]->mb_checked ? 1 : 0;
    if (g_cricket)
        g_cricket->mb_matchSounds = g_watchOptionBoxes[10]->mb_checked ? 1 : 0;
    g_watchOptionsDialog->reset();
    // toggleFullScreen flips the mode, so it is called only when the ticked state differs from the
    // window's current one; ticking windowed while already windowed does nothing.
    const bool windowed = g_watchOptionBoxes[11]->mb_checked != 0;
    if (g_window && windowed != (g_window->mb_windowed != 0))
        toggleFullScreen();
}

int tickAllWatchOptions()
{
    // Ticks only the nine watch boxes and leaves the three display settings as they are. Returns 1
    // every time.
    for (int k = 0; k < 9; ++k)
        if (g_watchOptionBoxes[k])
            g_watchOptionBoxes[k]->mb_checked = 1;
    return 1;
}

int untickAllWatchOptions()
{
    // Unticks the nine watch boxes only, like its twin, and always returns 0.
    for (int k = 0; k < 9; ++k)
        if (g_watchOptionBoxes[k])
            g_watchOptionBoxes[k]->mb_checked = 0;
    return 0;
}
