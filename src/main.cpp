// Kestrove: start-up and shutdown.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>

#include "app/application.h"
#include "app/options.h"
#include "career/cricket.h"
#include "platform/log.h"
#include "platform/random.h"

int main(int, char**)
{
    seedRandom(static_cast<unsigned>(time(nullptr)));
    logMessage("Kestrove starting");

    g_cricket = new (std::nothrow) CCricket;
    if (!g_cricket)
        return 1;
    g_window = new (std::nothrow) CWindow;
    if (!g_window) {
        delete g_cricket;
        g_cricket = nullptr;
        return 1;
    }
    g_application = new (std::nothrow) CApplication;

    // Video set-up: the window opens full screen unless the options say
    // otherwise, and this platform always knows its window.
    g_window->mb_windowed = 0;
    g_window->mb_hasWindowHandle = 1;
    setUpDocumentFolders();

    if (!g_application) {
        delete g_cricket;
        g_cricket = nullptr;
        delete g_window;
        g_window = nullptr;
        return 1;
    }
    snprintf(g_application->ms_skinName, sizeof g_application->ms_skinName, "%.*s",
             kOptionsSkinNameChars, g_optionsSkinName);

    // Shutdown.
    restoreAccessibilityKeys();
    writeOptionsFile();
    delete g_application;
    g_application = nullptr;
    delete g_cricket;
    g_cricket = nullptr;
    delete g_window;
    g_window = nullptr;

    logMessage("Kestrove exiting");
    return 0;
}
