#pragma once
// The message line of the match-view animation: the text drawn over the
// ground view and its show flag. Plain values with no SDL behind them, so the
// match engine can set the line without linking the shell.

#include <cstdint>
#include <string>

inline std::string g_hudMessage;
inline uint8_t g_hudMessageShown = 0;

// Sets the message line to the text and shows it.
inline void setMatchHudMessage(const char* text)
{
    g_hudMessage = text ? text : "";
    g_hudMessageShown = 1;
}
