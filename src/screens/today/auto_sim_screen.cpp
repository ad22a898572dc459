/*
 * Runs the auto-simulation screen, which simulates one day per frame until something stops it.
 * autoSimScreen_postUpdate drives each frame. It sets the progress percent from the season day and
 * ends the run when the season differs from g_autoSimSeason, the season day is 0 or less, or a
 * coach-handled fixture falls today. Otherwise it redraws, simulates a day through g_shellServices
 * and honours a stop request. autoSimScreen_draw rebuilds g_autoSimDrawList, and the overlay
 * renders it over the skin background. The screen record wires these functions to the screen
 * registry.
 */
#include "screens/today/auto_sim_screen.h"

#include <cstdio>
#include <string>

#include "app/main_loop.h"
#include "app/navigation_bar.h"
#include "app/screen_registry.h"
#include "app/shell_services.h"
#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "career/news_tags.h"
#include "competitions/fixture.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "screens/today/career_page.h"
#include "screens/career_panels.h"

float g_autoSimPercent = 0.0f;
CDrawList g_autoSimDrawList;
CWidgetBlock g_autoSimWidgets;

namespace {

constexpr int kWhite = 2;
constexpr int kSpaceKey = 57;
constexpr int kHeadlinesShown = 12;


bool spaceHeld()
{
    // Key 57 is the space bar. With no window, the key reads as not held.
    return g_window && g_window->mab_keys[kSpaceKey] != 0;
}

// A fixture of today whose side's career coach picks that kind of match
// himself; sides below 1 never count.
bool userFixtureToday()
{
    for (const CFixture& f : g_todaysFixtures) {
        if (f.mi_homeTeam < 1 || f.mi_awayTeam < 1)
            continue;
        const int type = fixtureMatchType(f);
        if (isDutyHandledByCoach(f.mi_homeTeam, type) || isDutyHandledByCoach(f.mi_awayTeam, type))
            return true;
    }
    return false;
}

void logEnd()
{
    if (g_cricket)
        logMessage("Auto-simulation left on %s at %.0f percent", g_cricket->mo_date.toText(), g_autoSimPercent);
}

void endAutoSimulation()
{
    restoreNavigationPanel();
    if (g_cricket)
        g_cricket->mb_autoSimulating = 0;
    if (g_application)
        setScreen(g_application, kNewsScreen);
}

} // namespace

const char* formatAutoSimDate(int32_t day, int32_t month, int32_t year)
{
    // The text sits in one static buffer, so each call overwrites the last. Callers use the
    // pointer at once.
    static char text[32];
    formatGameDate(text, sizeof text, day, month, year);
    return text;
}

float autoSimPercentForDay(int32_t seasonDay)
{
    // For example, season day 90 gives 90 / 181 * 100, about 49.7 percent. Days past 181 are
    // capped at 100.
    const float percent = static_cast<float>(seasonDay) / 181.0f * 100.0f;
    return percent > 100.0f ? 100.0f : percent;
}

void autoSimScreen_enter()
{
    if (g_application) {
        // Clearing both histories leaves no back or forward step from this screen.
        g_application->mvi_backHistory.clear();
        g_application->mvi_forwardHistory.clear();
        g_application->mb_showDate = 1;
    }
    g_autoSimWidgets.mvp_widgets.clear();
    disableNavigationPanel();
    if (g_cricket)
        logMessage("Auto-simulation from %s", g_cricket->mo_date.toText());
    autoSimScreen_draw();
}

void autoSimScreen_draw()
{
    CDrawList& list = g_autoSimDrawList;
    list.clear();
    addScreenFrame(list, 160);
    list.addText(512, 15, ALIGN_CENTRE, kWhite, 2, "Auto simulating");
    list.addText(611, 185, ALIGN_CENTRE, kWhite, 9, "News Headlines");
    if (const CCoach* coach = userCoach()) {
        const std::vector<CCoachMessage>& messages = coach->mc_messages;
        const size_t count = messages.size();
        // Only the last 12 messages are shown. For example, with 20 messages, indices 8..19 are
        // drawn at y 230 to 505, 25 apart.
        const size_t first = count > kHeadlinesShown ? count - kHeadlinesShown : 0;
        int y = 230;
        for (size_t i = first; i < count; ++i, y += 25) {
            const CCoachMessage& message = messages[i];
            list.addRect(0, 182, y - 2, 1009, y + 22, 5, 0);
            list.addText(185, y, ALIGN_LEFT, kWhite, 1, "%s",
                         formatAutoSimDate(message.mi_day, message.mi_month, message.mi_year));
            // The inbox's one-line headline, kept within its band.
            list.addTextBox(290, y, 1005, y + 22, ALIGN_LEFT, kWhite, 1, "%s",
                            fitDrawListText(1, message.headlineText(), 1005 - 290).c_str());
        }
    }
    list.addText(611, 660, ALIGN_CENTRE, kWhite, 9, "%3.0f percent complete...", g_autoSimPercent);
    // The bar fill is 7.96 pixels per percent plus a 30-pixel stub. At 0 percent it spans
    // 183..213, and at 100 percent it ends at 213 + 796 = 1009, the track's right edge.
    const int t = static_cast<int>(7.96f * g_autoSimPercent);
    list.addRect(0, 183, 685, 1009, 690, 9, 0);
    list.addRect(0, 183, 685, 213 + t, 690, 7, 0);
    list.addTextBoxWrapped(235, 598, 965, 638, ALIGN_CENTRE, kWhite, 1, "%s",
                           "Hint: Hold down the SPACE BAR to return to the main menu (keep it held down). If the "
                           "game appears to have frozen then it is likely that you have a news item that needs "
                           "responding to on the main menu.");
}

void autoSimScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    drawTintedPanel(167, 170, 1019, 700, 5);
    g_autoSimDrawList.render();
    if (g_application && g_application->mb_showDate && g_cricket && g_window) {
        TTF_Font* font = g_application->map_fonts[1];
        drawText(13, 14, g_window, ALIGN_LEFT, kWhite, font, "%s", g_cricket->mo_date.toText());
        drawText(13, 34, g_window, ALIGN_LEFT, kWhite, font, "%s", pageClockText());
    }
    g_autoSimWidgets.draw();
}

void autoSimScreen_update()
{
    // A pending stop request ends the simulation here, but the flag is not cleared.
    // autoSimScreen_postUpdate clears it.
    if (!g_autoSimStopRequested)
        return;
    restoreNavigationPanel();
    if (g_cricket)
        g_cricket->mb_autoSimulating = 0;
    if (g_application)
        setScreen(g_application, kNewsScreen);
}

void autoSimScreen_postUpdate()
{
    if (!g_cricket)
        return;
    CCricket& game = *g_cricket;
    g_autoSimPercent = autoSimPercentForDay(game.mo_date.mi_seasonDay);
    // These end checks come before the popup check, so the run ends even while a popup is open.
    if (game.mo_date.mi_season != g_autoSimSeason || game.mo_date.mi_seasonDay <= 0 || userFixtureToday()) {
        endAutoSimulation();
        return;
    }
    // While a popup is open, no day is simulated and mb_autoSimulating is left as it was.
    if (popupOpen())
        return;
    game.mb_autoSimulating = 1;
    if (g_application && !g_application->mb_paused) {
        // The space bar is sampled here only when the application is not paused. It is sampled
        // again below so that a paused frame still registers it.
        if (spaceHeld())
            g_autoSimStopRequested = 1;
        autoSimScreen_draw();
        if (g_window)
            g_window->mb_redraw = 1;
        renderFrame(g_application);
    }
    if (spaceHeld())
        g_autoSimStopRequested = 1;
    if (g_shellServices.simulateDay)
        g_shellServices.simulateDay();
    // The flag is cleared before ending so that the next run starts without a pending stop. A stop
    // seen this frame ends the run only after that day's simulation.
    if (g_autoSimStopRequested) {
        g_autoSimStopRequested = 0;
        endAutoSimulation();
    }
}

void autoSimScreen_leave()
{
    g_autoSimWidgets.mvp_widgets.clear();
    restoreNavigationPanel();
    logEnd();
}

CScreenRecord autoSimScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kAutoSimScreen;
    record.mi_kind = 2;
    record.mp_enter = autoSimScreen_enter;
    record.mp_overlay = autoSimScreen_overlay;
    record.mp_update = autoSimScreen_update;
    record.mp_postUpdate = autoSimScreen_postUpdate;
    record.mp_draw = autoSimScreen_draw;
    record.mp_leave = autoSimScreen_leave;
    record.mp_widgets = &g_autoSimWidgets;
    // The widget block is linked to the skin and navigation panel only if the application exists
    // when the record is built.
    if (g_application) {
        g_autoSimWidgets.mp_skin = &g_application->mo_skin;
        g_autoSimWidgets.mp_navigationPanel = &g_application->mo_navigationPanel;
    }
    return record;
}
