// The name lists under misc/names/: "<country>_fnames.csv" and
// "<country>_snames.csv" for every planned country, and the England lists
// that stand in for a country without lists of its own. Every name is
// invented from syllables; each country draws its lists from one of six
// families of sounds, shuffled by its own id so that neighbours differ.

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "maker.h"
#include "platform/platform.h"
#include "world_plan.h"

namespace {

struct NameFamily {
    std::vector<const char*> firstStarts;
    std::vector<const char*> firstEnds;
    std::vector<const char*> surnameStarts;
    std::vector<const char*> surnameEnds;
};

const std::vector<NameFamily>& families()
{
    static const std::vector<NameFamily> list = {
        {{"Al", "Bar", "Cal", "Dar", "Ed", "Fen", "Gar", "Hal", "Jas", "Kel", "Lor", "Mar", "Nor", "Os", "Per",
          "Ros", "Sel", "Tor", "Wil", "Ash"},
         {"den", "ric", "wyn", "ton", "by", "ley", "vin", "mond", "ert", "ian"},
         {"Ash", "Brack", "Cold", "Dun", "Elm", "Fair", "Grey", "Hather", "Kings", "Lang", "Mor", "North", "Oak",
          "Pem", "Red", "Stan", "Thorn", "Wen", "Whit", "Yar"},
         {"well", "ford", "by", "combe", "ridge", "ham", "ley", "wick", "more", "stone", "field", "worth"}},
        {{"Bryn", "Cai", "Dew", "Emr", "Gwil", "Ior", "Llew", "Ow", "Rhys", "Tal", "Ter", "Mael", "Cor", "Dyl"},
         {"an", "en", "ys", "ri", "wen", "yn", "ion", "ath", "odd", "ric"},
         {"Pen", "Tre", "Llan", "Car", "Mor", "Aber", "Glyn", "Cad", "Mael", "Rhos", "Tal", "Gwen"},
         {"wyn", "dre", "ogan", "ith", "ellan", "aron", "owen", "warth", "ion", "erys", "ydd"}},
        {{"Jan", "Piet", "Kor", "Wout", "Ruud", "Stef", "Dolf", "Henk", "Bram", "Gert", "Thijs", "Joost", "Daan",
          "Wim"},
         {"", "ie", "us", "jan", "ert", "iaan"},
         {"Brink", "Groen", "Hoog", "Kloos", "Mees", "Rijn", "Stoel", "Veld", "Wijk", "Zand", "Bosch", "Dekk", "Hout"},
         {"man", "huis", "stra", "ink", "ers", "hof", "veld", "berg", "kamp", "ma"}},
        {{"Ara", "Vik", "Sur", "Dev", "Anu", "Kir", "Nav", "Sah", "Har", "Ish", "Pra", "Roh", "Tar", "Yash"},
         {"esh", "an", "ith", "endra", "ul", "av", "it", "ant", "deep", "vin"},
         {"Bhal", "Cher", "Dhan", "Gop", "Kul", "Mahi", "Nar", "Pat", "Sen", "Vard", "Raj", "Chand", "Kes"},
         {"kar", "ia", "ani", "wal", "ath", "ekar", "ra", "oor", "ula", "esan"}},
        {{"Tev", "Mak", "Ros", "Del", "Jer", "Lan", "Shan", "Dar", "Kem", "Mar", "Tyr", "Cor", "Dwa", "Ker"},
         {"on", "ell", "and", "ique", "ius", "el", "ry", "ston", "ard", "eem"},
         {"Bras", "Chal", "Dore", "Gren", "Hol", "Jos", "Lac", "Mont", "Rich", "Sam", "Thom", "Wal", "Bel"},
         {"well", "ette", "ier", "ford", "ence", "ouse", "and", "ton", "ville", "ais"}},
        {{"Ar", "Bjor", "Ei", "Gun", "Hal", "Ing", "Lei", "Ras", "Sig", "Tor", "Ulf", "Var", "Kje", "Ste"},
         {"vid", "ne", "nar", "var", "mund", "stein", "rik", "ulf", "olf", "ar"},
         {"Berg", "Dahl", "Fjell", "Holm", "Lind", "Nord", "Sand", "Strom", "Vik", "Ek", "Hag", "Lund"},
         {"gren", "qvist", "stad", "by", "heim", "berg", "vall", "strand", "lund", "dal"}},
    };
    return list;
}

// The England lists: the first family, longer lists.
constexpr int kStandInList = 0;
constexpr size_t kFirstNamesPerCountry = 60;
constexpr size_t kSurnamesPerCountry = 100;
constexpr size_t kStandInFirstNames = 80;
constexpr size_t kStandInSurnames = 140;
constexpr size_t kLongestName = 14;

// A small deterministic generator for the shuffles.
struct Shuffler {
    unsigned long long state;
    explicit Shuffler(unsigned long long seed) : state(seed * 2654435761ULL + 12345ULL) {}
    unsigned next(unsigned bound)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<unsigned>((state >> 33) % bound);
    }
};

// Every start joined with every end, shuffled by the seed, the first `count`
// distinct names of at most kLongestName characters.
std::vector<std::string> inventNames(const std::vector<const char*>& starts, const std::vector<const char*>& ends,
                                     unsigned long long seed, size_t count)
{
    std::vector<std::string> all;
    for (const char* start : starts) {
        for (const char* end : ends) {
            std::string name = std::string(start) + end;
            if (name.size() <= kLongestName)
                all.push_back(name);
        }
    }
    Shuffler shuffle(seed);
    for (size_t i = all.size(); i > 1; --i)
        std::swap(all[i - 1], all[shuffle.next(static_cast<unsigned>(i))]);
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const std::string& name : all) {
        if (names.size() == count)
            break;
        if (seen.insert(name).second)
            names.push_back(name);
    }
    return names;
}

struct NameLists {
    std::vector<std::string> firstNames;
    std::vector<std::string> surnames;
};

// The lists of a planned country; country 0 gives the England lists.
const NameLists& listsOf(int country)
{
    static std::map<int, NameLists> made;
    auto found = made.find(country);
    if (found != made.end())
        return found->second;
    const bool standIn = findPlannedCountry(country) == nullptr;
    const int familyIndex = standIn ? kStandInList : (country - 1) % static_cast<int>(families().size());
    const NameFamily& family = families()[static_cast<size_t>(familyIndex)];
    const unsigned long long seed = standIn ? 977ULL : static_cast<unsigned long long>(country) * 131ULL;
    NameLists lists;
    lists.firstNames = inventNames(family.firstStarts, family.firstEnds, seed,
                                   standIn ? kStandInFirstNames : kFirstNamesPerCountry);
    lists.surnames = inventNames(family.surnameStarts, family.surnameEnds, seed + 7,
                                 standIn ? kStandInSurnames : kSurnamesPerCountry);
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
    writeList(folder + "/" + name + "_fnames.csv", lists.firstNames);
    writeList(folder + "/" + name + "_snames.csv", lists.surnames);
}

} // namespace

const std::vector<std::string>& plannedFirstNames(int country)
{
    return listsOf(country).firstNames;
}

const std::vector<std::string>& plannedSurnames(int country)
{
    return listsOf(country).surnames;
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
