// A list's names in one form, measured in our font: the form every row
// fits, and a row too wide even in the last form cut in its name alone.
#include <gtest/gtest.h>

#include <string>

#include "gui/draw_list.h"
#include "gui/shell_fixture.h"
#include "screens/fitted_names.h"

namespace {

using NamedRows = ShellTest;

const NamedRow kMavhunga{"", {"Tawanda Mavhunga", "TJ Mavhunga", "Mavhunga"}, "", 0};
const NamedRow kRedcroft{"", {"Simon Redcroft", "SG Redcroft", "Redcroft"}, "", 0};
// A name kept with initials: it has no first-name form.
const NamedRow kFarnmore{"", {"", "JD Farnmore", "Farnmore"}, "", 0};
const NamedRow kMashonganyika{"", {"Tafadzwanashe Mashonganyika", "TM Mashonganyika", "Mashonganyika"}, "", 0};

NamedRow within(NamedRow row, int width, const char* before = "", const char* after = "")
{
    row.width = width;
    row.before = before;
    row.after = after;
    return row;
}

// The first form, widest first, that every row gives and fits; a row that
// cannot give a form rules it out, and with none that fits the surname is
// taken.
TEST_F(NamedRows, TheFormIsTheWidestEveryRowFits)
{
    const int room = drawListTextWidth(1, "Tawanda Mavhunga");
    ASSERT_GT(room, 0) << "the fonts are open";
    EXPECT_EQ(NameForm::FirstName, fittingNameForm(1, {within(kMavhunga, room), within(kRedcroft, room)}));
    EXPECT_EQ(NameForm::Initials, fittingNameForm(1, {within(kMavhunga, room - 1), within(kRedcroft, room)}));
    EXPECT_EQ(NameForm::Initials, fittingNameForm(1, {within(kFarnmore, room), within(kRedcroft, room)}));
    EXPECT_EQ(NameForm::Surname, fittingNameForm(1, {within(kMavhunga, drawListTextWidth(1, "TJ Mavhunga") - 1)}));
    EXPECT_EQ(NameForm::Surname, fittingNameForm(1, {within(kMavhunga, 20)}));
    EXPECT_EQ(NameForm::Surname, fittingNameForm(1, {within(kMavhunga, room)}, NameForm::Surname));
    EXPECT_EQ(NameForm::Initials, fittingNameForm(1, {within(kMavhunga, room)}, NameForm::Initials));
}

// What stands before and after the name stays whole; the name is cut with
// "..." so that the line keeps to its width.
TEST_F(NamedRows, ALineTooWideIsCutInItsName)
{
    const NamedRow plan = within(kMashonganyika, drawListTextWidth(6, "Bowl plan to Mashong..."), "Bowl plan to ");
    EXPECT_EQ("Bowl plan to Mashong...", namedRowText(6, plan, NameForm::Surname));
    const NamedRow marked = within(kMashonganyika, drawListTextWidth(1, "Mashon... (B1)"), "", " (B1)");
    EXPECT_EQ("Mashon... (B1)", namedRowText(1, marked, NameForm::Surname));
    EXPECT_EQ("TM Mas... (B1)", namedRowText(1, marked, NameForm::Initials));
    // A line that fits, to the pixel, is left whole; a form the row cannot
    // give falls back to the surname.
    EXPECT_EQ("Simon Redcroft", namedRowText(1, within(kRedcroft, drawListTextWidth(1, "Simon Redcroft")),
                                             NameForm::FirstName));
    EXPECT_EQ("TM Mashonganyika (B1)", namedRowText(1, within(kMashonganyika, 400, "", " (B1)"), NameForm::Initials));
    EXPECT_EQ("Farnmore", namedRowText(1, within(kFarnmore, 400), NameForm::FirstName));
}

}  // namespace
