/*
 * Picks the fullest form of a player's name that fits a cell width. Four forms, from the usual
 * name down to the surname alone, are tried first in the normal font and then in the small one.
 * Only when none fits is the surname cut to width in the small font.
 */
#include "screens/fitted_names.h"

#include <cstdio>

#include "gui/draw_list.h"
#include "people/player.h"

namespace {

std::string joined(const char* first, const char* surname)
{
    char text[64];
    // A null or empty first part gives the surname alone; the 64-byte buffer cuts longer text.
    if (first == nullptr || first[0] == 0)
        std::snprintf(text, sizeof text, "%s", surname);
    else
        std::snprintf(text, sizeof text, "%s %s", first, surname);
    return text;
}

} // namespace

FittedName fitPlayerName(const CPlayer& p, int font, int smallFont, int width, bool firstName)
{
    const char usual[2] = {p.ms_firstName[0], 0};
    const std::string forms[4] = {
        joined(firstName || p.isNamedFirstNameFirst() ? p.ms_firstName : p.ms_initials, p.ms_surname),
        joined(p.ms_initials, p.ms_surname),
        joined(usual, p.ms_surname),
        joined(nullptr, p.ms_surname),
    };
    for (const int f : {font, smallFont})
        for (const std::string& form : forms)
            if (drawListTextWidth(f, form) <= width)
                return {form, f};
    return {fitDrawListText(smallFont, forms[3], width), smallFont};
}
