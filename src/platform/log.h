#pragma once
// Diagnostics: one printf-style line per call on the debugger output
// (standard error on this platform), cut at 2048 characters.

#if defined(__GNUC__)
#define KESTROVE_PRINTF(a, b) __attribute__((format(printf, a, b)))
#else
#define KESTROVE_PRINTF(a, b)
#endif

void logMessage(const char* format, ...) KESTROVE_PRINTF(1, 2);

// Tests capture the lines written by logMessage. While capturing, each line is
// appended to the capture (without its line break) as well as written out.
void startLogCapture();
void stopLogCapture();
// Lines logged since the capture started, each ending with '\n'.
const char* capturedLog();
// True when a captured line contains the text.
bool logContains(const char* text);
