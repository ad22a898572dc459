#pragma once
// The forms a player's name is shown in. A list names all its rows in one
// form, chosen by the room it has, so that no row reads "Tawanda Mavhunga"
// over another's "TP Kanengoni": the forms of the record's own name
// operations follow the player's nationality, these do not.

#include <cstddef>
#include <string>

struct CPlayer;

enum class NameForm {
    FirstName = 0,  // "Tawanda Mavhunga"
    Initials = 1,   // "TJ Mavhunga"
    Surname = 2,    // "Mavhunga"
};
constexpr int kNameForms = 3;

// The player's name in a form. A player without a first name (empty or
// blank, as the loader leaves some) or without initials is named by his
// surname alone in the form that would need them.
std::string playerNameIn(const CPlayer& player, NameForm form);

// A name kept as text, as a records entry keeps it once its player is no
// longer looked up: "first name surname", "initials surname" or a surname
// alone. Its surname is its last word, with the lower-case words before it
// ("de Silva"); the words before those are its first name, or its initials
// when they are one word of at most five capitals. In the initials form a
// first name gives its words' first letters; a text of initials has no
// first-name form (the result is empty).
std::string storedNameIn(const char* text, size_t size, NameForm form);
