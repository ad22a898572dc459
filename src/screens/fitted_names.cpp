#include "screens/fitted_names.h"

#include <cstdio>

#include "gui/draw_list.h"
#include "people/player.h"

namespace {

std::string joined(const char* first, const char* surname)
{
    char text[64];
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

NamedRow namedRow(const CPlayer& player, int width, const std::string& before, const std::string& after)
{
    NamedRow row{before, {}, after, width};
    for (int f = 0; f < kNameForms; ++f)
        row.names[f] = playerNameIn(player, static_cast<NameForm>(f));
    return row;
}

NamedRow storedNamedRow(const char* text, size_t size, int width)
{
    NamedRow row{std::string(), {}, std::string(), width};
    for (int f = 0; f < kNameForms; ++f)
        row.names[f] = storedNameIn(text, size, static_cast<NameForm>(f));
    return row;
}

bool namedRowsFit(int font, const std::vector<NamedRow>& rows, NameForm form)
{
    for (const NamedRow& row : rows)
        if (row.names[static_cast<int>(form)].empty() || drawListTextWidth(font, row.line(form)) > row.width)
            return false;
    return true;
}

NameForm fittingNameForm(int font, const std::vector<NamedRow>& rows, NameForm widest)
{
    for (int f = static_cast<int>(widest); f < kNameForms; ++f)
        if (namedRowsFit(font, rows, static_cast<NameForm>(f)))
            return static_cast<NameForm>(f);
    return NameForm::Surname;
}

std::string namedRowText(int font, const NamedRow& row, NameForm form)
{
    if (row.names[static_cast<int>(form)].empty())
        form = NameForm::Surname;
    const std::string line = row.line(form);
    if (drawListTextWidth(font, line) <= row.width)
        return line;
    const int room = row.width - drawListTextWidth(font, row.before) - drawListTextWidth(font, row.after);
    return row.before + fitDrawListText(font, row.names[static_cast<int>(form)], room) + row.after;
}
