#pragma once
// The career services the navigation bar's global actions call. Each entry
// has a default that works without the screen or simulation step behind it
// (logging what it could not do); the pieces that provide a service install
// it here, and tests install recording stand-ins.

#include <cstdint>

struct CShellServices {
    // One day of the career.
    void (*simulateDay)();
    // Starts the auto-simulation (sets the game state's flag when it runs).
    void (*startAutoSimulation)();
    // True when the news screen lets time pass: no message of the user's
    // coach unread or awaiting an answer.
    bool (*isNewsInboxHandled)();
    // The custom series: the user's eleven is legal, and the match start.
    bool (*isTeamSelectionLegal)();
    void (*startCustomSeriesMatch)();
    // Opens the scorecard of the match with the id.
    void (*openScorecardByMatchId)(int32_t matchId);
    // The player search: the quick search's text, then the full view; and
    // the plain search screen.
    void (*runQuickSearch)(const char* text);
    void (*openSearch)();
};

extern CShellServices g_shellServices;
// Puts every default back.
void resetShellServices();
