/*
 * Builds a player's name in one of three forms (first name, initials or surname alone), either
 * from the separate fixed-width name fields of a CPlayer or from one stored text. The stored text
 * is split into blank-separated words and its surname found from the end. The given words before
 * the surname are then kept whole or reduced to their first letters.
 */
#include "people/player_names.h"

#include <cstring>
#include <vector>

#include "people/player.h"

namespace {

// A fixed-width field's text, without the blanks around it.
std::string trimmed(const char* text, size_t size)
{
    // strnlen stops at size, so an unterminated field is still read within its bounds.
    std::string s(text, strnlen(text, size));
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    // Example: "  Ali " gives first 2 and last 4, so substr(2, 3) is "Ali".
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string joined(const std::string& given, const std::string& surname)
{
    // An empty given name yields the surname alone, with no leading blank.
    return given.empty() ? surname : given + " " + surname;
}

bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}

// Only a word of one to five capitals counts, such as "JM".
bool isInitials(const std::string& word)
{
    if (word.empty() || word.size() > 5)
        return false;
    for (const char c : word)
        if (!isUpper(c))
            return false;
    return true;
}

std::vector<std::string> wordsOf(const std::string& text)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = text.find_first_not_of(' ', at);
        if (start == std::string::npos)
            break;
        const size_t end = text.find(' ', start);
        words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        at = end == std::string::npos ? text.size() : end;
    }
    return words;
}

std::string joinedWords(const std::vector<std::string>& words, size_t from, size_t to)
{
    std::string text;
    for (size_t k = from; k < to; ++k)
        text += (text.empty() ? "" : " ") + words[k];
    return text;
}

}  // namespace

std::string playerNameIn(const CPlayer& player, NameForm form)
{
    const std::string surname = trimmed(player.ms_surname, sizeof player.ms_surname);
    switch (form) {
    case NameForm::FirstName: return joined(trimmed(player.ms_firstName, sizeof player.ms_firstName), surname);
    case NameForm::Initials: return joined(trimmed(player.ms_initials, sizeof player.ms_initials), surname);
    case NameForm::Surname: break;
    }
    return surname;
}

std::string storedNameIn(const char* text, size_t size, NameForm form)
{
    const std::vector<std::string> words = wordsOf(std::string(text, strnlen(text, size)));
    if (words.empty())
        return std::string();
    size_t surnameStart = words.size() - 1;
    // Lowercase-led words before the last one join the surname, but word 0 always stays given.
    // Example: "Ravi van der Merwe" moves from 3 to 1, giving the surname "van der Merwe". A
    // single word gives surnameStart 0 and an empty given part.
    while (surnameStart > 1 && isLower(words[surnameStart - 1][0]))
        --surnameStart;
    const std::string surname = joinedWords(words, surnameStart, words.size());
    const std::string given = joinedWords(words, 0, surnameStart);
    const bool initials = surnameStart == 1 && isInitials(words[0]);
    switch (form) {
    // A stored name holding only initials has no first name, so this form is empty.
    case NameForm::FirstName: return initials ? std::string() : joined(given, surname);
    case NameForm::Initials: {
        if (initials)
            return joined(given, surname);
        std::string letters;
        for (size_t k = 0; k < surnameStart; ++k)
            letters += isLower(words[k][0]) ? static_cast<char>(words[k][0] - 'a' + 'A') : words[k][0];
        return joined(letters, surname);
    }
    case NameForm::Surname: break;
    }
    return surname;
}
