#include "app/application.h"

CApplication* g_application = nullptr;
CWindow* g_window = nullptr;
