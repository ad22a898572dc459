/*
 * Formats a message, writes it and a line break to the debugger output, and, while a capture is
 * on, appends the line and '\n' to a buffer that startLogCapture empties.
 */
#include "platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/platform.h"

namespace {
bool g_capturing = false;
std::string g_captured;
}

void logMessage(const char* format, ...)
{
    char formatted[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(formatted, sizeof formatted, format, args);
    va_end(args);

    char line[2048];
    // Cuts the text at 2047 characters, so it fits line with its terminator.
    snprintf(line, sizeof line, "%.2047s", formatted);
    outputDebugString(line);
    outputDebugString("\n");
    if (g_capturing) {
        g_captured += line;
        g_captured += '\n';
    }
}

void startLogCapture()
{
    g_capturing = true;
    g_captured.clear();
}

void stopLogCapture()
{
    g_capturing = false;
}

const char* capturedLog()
{
    return g_captured.c_str();
}

bool logContains(const char* text)
{
    return g_captured.find(text) != std::string::npos;
}
