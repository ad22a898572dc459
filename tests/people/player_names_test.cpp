// A player's name in each of the forms a list names its rows in, from his
// record and from a name kept as text; the nationality plays no part.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "people/player.h"
#include "people/player_names.h"

namespace {

TEST(PlayerNames, EachFormOfARecordWhateverTheNationality)
{
    const struct {
        const char* first;
        const char* initials;
        const char* surname;
        int32_t nationality;
        const char* forms[3];
    } cases[] = {
        {"Tawanda", "TJ", "Mavhunga", 10, {"Tawanda Mavhunga", "TJ Mavhunga", "Mavhunga"}},
        {"Simon", "SG", "Redcroft", 1, {"Simon Redcroft", "SG Redcroft", "Redcroft"}},
        // The loader leaves a blank first name where it moved the first
        // name into an empty surname: the surname alone stands for it.
        {" ", "K", "Kalasuriya", 5, {"Kalasuriya", "K Kalasuriya", "Kalasuriya"}},
        {"", "", "Ng", 1, {"Ng", "Ng", "Ng"}},
        {"Chi Wing", "CL", "Ma", 37, {"Chi Wing Ma", "CL Ma", "Ma"}},
    };
    for (const auto& c : cases) {
        CPlayer p;
        std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "%s", c.first);
        std::snprintf(p.ms_initials, sizeof p.ms_initials, "%s", c.initials);
        std::snprintf(p.ms_surname, sizeof p.ms_surname, "%s", c.surname);
        p.mi_nationality = c.nationality;
        EXPECT_EQ(c.forms[0], playerNameIn(p, NameForm::FirstName)) << c.surname;
        EXPECT_EQ(c.forms[1], playerNameIn(p, NameForm::Initials)) << c.surname;
        EXPECT_EQ(c.forms[2], playerNameIn(p, NameForm::Surname)) << c.surname;
    }
}

// Fields filled to their last byte (no terminator) are read within their
// widths.
TEST(PlayerNames, FullFieldsAreReadWithinTheirWidths)
{
    CPlayer p;
    std::memset(p.ms_firstName, 'A', sizeof p.ms_firstName);
    std::memset(p.ms_initials, 'B', sizeof p.ms_initials);
    std::memset(p.ms_surname, 'c', sizeof p.ms_surname);
    const std::string first(sizeof p.ms_firstName, 'A');
    const std::string initials(sizeof p.ms_initials, 'B');
    const std::string surname(sizeof p.ms_surname, 'c');
    EXPECT_EQ(first + " " + surname, playerNameIn(p, NameForm::FirstName));
    EXPECT_EQ(initials + " " + surname, playerNameIn(p, NameForm::Initials));
    EXPECT_EQ(surname, playerNameIn(p, NameForm::Surname));
}

// Names kept as text (a records entry's): each form, where the text gives
// it; a text of initials gives no first name.
TEST(PlayerNames, EachFormOfANameKeptAsText)
{
    const struct {
        const char* kept;
        const char* forms[3];
    } cases[] = {
        {"Dumisani Msipa", {"Dumisani Msipa", "D Msipa", "Msipa"}},
        {"JD Farnmore", {"", "JD Farnmore", "Farnmore"}},
        {"T Junejo", {"", "T Junejo", "Junejo"}},
        {"Kalasuriya", {"Kalasuriya", "Kalasuriya", "Kalasuriya"}},
        {"Chi Wing Ma", {"Chi Wing Ma", "CW Ma", "Ma"}},
        // Lower-case words before the last belong to the surname.
        {"Dinesh de Silva", {"Dinesh de Silva", "D de Silva", "de Silva"}},
        {"JP van der Merwe", {"", "JP van der Merwe", "van der Merwe"}},
        {"AZ Zondo", {"", "AZ Zondo", "Zondo"}},
        // A lower-case first name still gives a capital initial.
        {"asela Perera", {"asela Perera", "A Perera", "Perera"}},
        {"zaid Khan", {"zaid Khan", "Z Khan", "Khan"}},
        {"ABCDE Smith", {"", "ABCDE Smith", "Smith"}},
        // Six capitals are no initials.
        {"ABCDEF Smith", {"ABCDEF Smith", "A Smith", "Smith"}},
        {"  Asela   Perera ", {"Asela Perera", "A Perera", "Perera"}},
        {"", {"", "", ""}},
        {"Error", {"Error", "Error", "Error"}},
    };
    for (const auto& c : cases) {
        char field[20] = {};
        std::snprintf(field, sizeof field, "%s", c.kept);
        EXPECT_EQ(c.forms[0], storedNameIn(field, sizeof field, NameForm::FirstName)) << c.kept;
        EXPECT_EQ(c.forms[1], storedNameIn(field, sizeof field, NameForm::Initials)) << c.kept;
        EXPECT_EQ(c.forms[2], storedNameIn(field, sizeof field, NameForm::Surname)) << c.kept;
    }
    // A field without a terminator is read within its width.
    char full[20];
    std::memcpy(full, "Dumisani Msipaxxxxxx", sizeof full);
    EXPECT_EQ("D Msipaxxxxxx", storedNameIn(full, sizeof full, NameForm::Initials));
}

}  // namespace
