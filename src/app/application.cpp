/*
 * Holds g_application, null at start, and returns it as toolkit context.
 */
#include "app/application.h"

CApplication* g_application = nullptr;

CApplication::CApplication() = default;

CApplication::~CApplication() = default;

CToolkitContext* toolkitContext()
{
    return g_application;
}
