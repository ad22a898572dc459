/*
 * Holds the global window pointer and the do-nothing screen callback; destroying the window frees
 * both mouse pointer sprites' surfaces.
 */
#include "gui/window.h"

CWindow* g_window = nullptr;

void emptyScreenCallback() {}

CWindow::CWindow() = default;

CWindow::~CWindow()
{
    mo_mousePointer.freeSurface();
    mo_mousePointerBusy.freeSurface();
}
