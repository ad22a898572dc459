#pragma once
// What a loaded career must hold together before the game plays on it: the
// records a save refers to are present (a match's sides and players, a
// fixture's sides, competition and ground, a tour's series, a side's or
// club's coach and squad), and the values the game indexes tables with lie
// in their ranges. The save reader refuses a world that fails; the tests
// of damaged saves run the same checks on every world that loads.

#include <string>

// "" when the world in the tables passes; otherwise "section: field" of the
// first fault found.
std::string checkLoadedWorld();
