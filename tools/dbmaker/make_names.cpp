// The name lists under misc/names/: "<country>_fnames.csv" and
// "<country>_snames.csv" for every planned country, and the England lists
// that stand in for a country without lists of its own. Each country's names
// come from the families of sounds of its cricketing region, in the shares
// of name_families.cpp; every surname is invented from a family's syllables
// or taken from its whole surnames, and none is a well-known cricketer's.

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "maker.h"
#include "name_families.h"
#include "platform/platform.h"
#include "world_plan.h"

namespace {

// Enough surnames that a full side's players (about 120) need not share
// one, and that the players the game makes later rarely do.
constexpr size_t kFirstNamesPerCountry = 60;
constexpr size_t kSurnamesPerCountry = 240;
// Longer surnames do not fit the squad tables' name columns.
constexpr size_t kLongestName = 14;

void shuffle(std::vector<std::string>& names, unsigned long long seed)
{
    Rng shuffler(seed * 2654435761ULL + 12345ULL);
    for (size_t i = names.size(); i > 1; --i)
        std::swap(names[i - 1], names[static_cast<size_t>(shuffler.next(static_cast<int>(i)))]);
}

// Every start joined with every end (or the family's whole surnames), none
// too long and none a famous cricketer's, shuffled by the seed.
std::vector<std::string> inventSurnames(const NameFamily& family, unsigned long long seed)
{
    std::vector<std::string> all;
    if (const std::vector<const char*>* whole = wholeSurnamesOf(family)) {
        for (const char* name : *whole)
            if (!isFamousCricketersSurname(name))
                all.push_back(name);
        shuffle(all, seed);
        return all;
    }
    for (const char* start : family.surnameStarts) {
        for (const char* end : family.surnameEnds) {
            std::string name = std::string(start) + end;
            if (name.size() <= kLongestName && joinsWell(family, start, end) && !isFamousCricketersSurname(name))
                all.push_back(name);
        }
    }
    shuffle(all, seed);
    return all;
}

// A country's names and, for each, the index in nameFamilies() of the
// family it comes from.
struct NameList {
    std::vector<std::string> names;
    std::vector<int> families;
};

size_t familyIndex(const NameFamily* family)
{
    return static_cast<size_t>(family - nameFamilies().data());
}

// Up to `count` distinct names, each family giving its share, the whole
// shuffled again so that the families mix.
NameList mixNames(const std::vector<FamilyShare>& shares, size_t count, unsigned long long seed, bool surnames)
{
    std::vector<std::string> names;
    std::map<std::string, int> familyOf;
    for (size_t k = 0; k < shares.size(); ++k) {
        const NameFamily* family = findNameFamily(shares[k].family);
        if (!family)
            continue;
        std::vector<std::string> pool;
        if (surnames) {
            pool = inventSurnames(*family, seed + k * 7919);
        } else {
            pool.assign(family->firstNames.begin(), family->firstNames.end());
            shuffle(pool, seed + k * 7919);
        }
        const size_t wanted = (count * static_cast<size_t>(shares[k].percent) + 99) / 100;
        size_t taken = 0;
        for (const std::string& name : pool) {
            if (taken == wanted)
                break;
            if (familyOf.emplace(name, static_cast<int>(familyIndex(family))).second) {
                names.push_back(name);
                ++taken;
            }
        }
    }
    shuffle(names, seed + 1);
    if (names.size() > count)
        names.resize(count);
    NameList list;
    list.names = names;
    for (const std::string& name : names)
        list.families.push_back(familyOf[name]);
    return list;
}

struct NameLists {
    NameList firstNames;
    NameList surnames;
};

// The lists of a planned country; country 0 gives the England lists.
const NameLists& listsOf(int country)
{
    static std::map<int, NameLists> made;
    auto found = made.find(country);
    if (found != made.end())
        return found->second;
    const PlannedCountry* planned = findPlannedCountry(country);
    const std::vector<FamilyShare> shares = familySharesOf(planned ? planned->name : "England");
    const unsigned long long seed = planned ? static_cast<unsigned long long>(country) * 131ULL : 977ULL;
    NameLists lists;
    lists.firstNames = mixNames(shares, kFirstNamesPerCountry, seed, false);
    lists.surnames = mixNames(shares, kSurnamesPerCountry, seed + 7, true);
    return made.emplace(country, lists).first->second;
}

void writeList(const std::string& path, const std::vector<std::string>& names)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) {
        fprintf(stderr, "cannot write %s\n", path.c_str());
        return;
    }
    fprintf(f, "%zu\n", names.size());
    for (const std::string& name : names)
        fprintf(f, "%s\n", name.c_str());
    fclose(f);
}

void writeCountryLists(const std::string& folder, const std::string& name, const NameLists& lists)
{
    writeList(folder + "/" + name + "_fnames.csv", lists.firstNames.names);
    writeList(folder + "/" + name + "_snames.csv", lists.surnames.names);
}

} // namespace

const std::vector<std::string>& plannedFirstNames(int country)
{
    return listsOf(country).firstNames.names;
}

const std::vector<std::string>& plannedSurnames(int country)
{
    return listsOf(country).surnames.names;
}

const std::vector<int>& plannedFirstNameFamilies(int country)
{
    return listsOf(country).firstNames.families;
}

const std::vector<int>& plannedSurnameFamilies(int country)
{
    return listsOf(country).surnames.families;
}

void makeNames(const MakerContext& ctx)
{
    const std::string folder = ctx.gameDir + "/misc/names";
    makeDirectory((ctx.gameDir + "/misc").c_str());
    makeDirectory(folder.c_str());
    bool englandPlanned = false;
    for (const PlannedCountry& country : kPlannedCountryTable) {
        writeCountryLists(folder, country.name, listsOf(country.id));
        englandPlanned = englandPlanned || std::string(country.name) == "England";
    }
    // The England lists stand in for a country without lists of its own.
    if (!englandPlanned)
        writeCountryLists(folder, "England", listsOf(0));
}
