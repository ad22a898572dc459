#pragma once
// Player names fitted to a list cell: the surname stays whole, the first
// name gives way first.

#include <string>

class CPlayer;

struct FittedName {
    std::string text;
    int font = 1;
};

// The player's name as wide as the cell allows, measured in the draw-list
// font: his usual name (first name or initials, then surname; with
// `firstName` always his first name and surname); his initials
// and surname; the first letter of his first name and his surname; his
// surname alone; the same again in the smaller font. Only a surname wider
// than the cell even in the smaller font is cut (its end marked "...").
FittedName fitPlayerName(const CPlayer& p, int font, int smallFont, int width, bool firstName = false);
