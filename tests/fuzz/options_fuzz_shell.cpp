// The shell objects the options reader looks at; the fuzz target runs
// it without an application, as at the very start of the program.
#include "app/application.h"

CApplication* g_application = nullptr;
CWindow* g_window = nullptr;
