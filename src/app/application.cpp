#include "app/application.h"

CApplication* g_application = nullptr;
CWindow* g_window = nullptr;

CApplication::CApplication() = default;

CApplication::~CApplication() = default;

CWindow::CWindow() = default;

CWindow::~CWindow()
{
    mo_mousePointer.freeSurface();
    mo_mousePointerBusy.freeSurface();
}
