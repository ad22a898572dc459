#pragma once
// The families of name sounds the default world's people are named from, and
// which families each country of the world plan draws on. A family holds
// given names whole and invents surnames by joining one of its surname
// starts to one of its ends, or (where joins do not read as names) holds its
// surnames whole too; surnames that are those of well-known
// cricketers are left out, so that no player of the default world carries a
// famous name. The maker writes the name lists from these tables; the tests
// check the lists it wrote against them.

#include <string>
#include <vector>

struct NameFamily {
    const char* key; // "english", "indian", ...
    std::vector<const char*> firstNames;
    std::vector<const char*> surnameStarts;
    std::vector<const char*> surnameEnds;
    // Whether a start ending in a consonant may meet an end beginning with
    // one (English "Ash-ford"); families whose names run consonant-vowel
    // allow only r, n or l before another consonant ("Kul-kar"), and no two
    // vowels meeting.
    bool clusters;
};

// One family's share (in per cent) of a country's names.
struct FamilyShare {
    const char* family;
    int percent;
};

// Every family, in a fixed order.
const std::vector<NameFamily>& nameFamilies();
// The family of a key; nullptr when there is none.
const NameFamily* findNameFamily(const std::string& key);
// The families a country of the world plan draws its names from (by its
// name); the English family alone for any other country.
std::vector<FamilyShare> familySharesOf(const std::string& country);
// True when a given name is so rare that the default world gives it to one
// player at most.
bool isDistinctiveFirstName(const std::string& name);
// True when the surname (any case) is that of a well-known cricketer.
bool isFamousCricketersSurname(const std::string& surname);
// True when a start and an end join into a surname that sounds of the
// family (no awkward cluster where they meet).
bool joinsWell(const NameFamily& family, const std::string& start, const std::string& end);
// The whole surnames of a family whose starts and ends do not join into
// names that read as such (all but the English, Sinhalese and Pacific
// families): its surnames are these instead; null for a family that
// joins its own.
const std::vector<const char*>* wholeSurnamesOf(const NameFamily& family);
// True when the family makes the surname: one of its whole surnames, or its
// starts and ends joined where they join well.
bool familyMakesSurname(const NameFamily& family, const std::string& surname);
