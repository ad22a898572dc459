#pragma once
// Player names fitted to a list cell: the surname stays whole, the first
// name gives way first.

#include <string>
#include <vector>

#include "people/player_names.h"

struct CPlayer;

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

// One row of a list that names all its rows in one form: the name in each
// form (empty where the row cannot give that form), what stands before and
// after it on the line, and the width the whole line has.
struct NamedRow {
    std::string before;
    std::string names[kNameForms];
    std::string after;
    int width = 0;

    // The line with the name in a form.
    std::string line(NameForm form) const { return before + names[static_cast<int>(form)] + after; }
};

// A player's row; `before` and `after` stand on the line with his name.
NamedRow namedRow(const CPlayer& player, int width, const std::string& before = std::string(),
                  const std::string& after = std::string());
// The row of a name kept as text (storedNameIn).
NamedRow storedNamedRow(const char* text, size_t size, int width);

// True when every row gives the form and its text fits its width in the
// draw-list font.
bool namedRowsFit(int font, const std::vector<NamedRow>& rows, NameForm form);
// The form a list names every row in, measured in the draw-list font: the
// first from `widest` on (first name, initials, surname) that every row
// gives and fits; the surname when none does, a row too wide even so being
// cut (namedRowText).
NameForm fittingNameForm(int font, const std::vector<NamedRow>& rows, NameForm widest = NameForm::FirstName);
// A row's line in a form, its name cut with "..." where the line is too
// wide (what stands before and after the name stays whole); the surname
// stands in a row that cannot give the form.
std::string namedRowText(int font, const NamedRow& row, NameForm form);
