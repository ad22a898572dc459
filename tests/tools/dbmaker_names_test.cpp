// The default world as a cricket follower reads it: each country's people
// named in the sounds of its cricketing region, a side's surnames rarely
// shared, and no famous cricketer among them.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/player_tables.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "../../tools/dbmaker/name_families.h"
#include "maker_players_fixture.h"
#include "platform/log.h"

namespace {

// The name list the game reads for a country: its names after the count.
std::vector<std::string> readNameList(const std::string& path)
{
    std::vector<std::string> names;
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line))
        return names;
    while (std::getline(in, line))
        names.push_back(line);
    return names;
}

bool inFirstNames(const NameFamily& family, const std::string& name)
{
    for (const char* first : family.firstNames) {
        if (name == first)
            return true;
    }
    return false;
}

// The families of sounds a country's names belong to, by its region.
struct RegionCase {
    const char* country;
    std::vector<const char*> families;
};

const std::vector<RegionCase> kRegionCases = {
    {"England", {"english", "scottish", "irish"}},
    {"Australia", {"english", "scottish", "irish"}},
    {"New Zealand", {"english", "scottish", "irish", "maori", "pacific", "indian"}},
    {"South Africa", {"afrikaans", "english"}},
    {"India", {"indian"}},
    {"Pakistan", {"pakistani"}},
    {"Sri Lanka", {"sinhalese"}},
    {"Bangladesh", {"bengali"}},
    {"West Indies", {"caribbean", "indocaribbean"}},
    {"Zimbabwe", {"shona", "ndebele", "english"}},
    {"Afghanistan", {"afghan"}},
    {"Netherlands", {"dutch", "english", "afrikaans", "pakistani"}},
    {"Papua New Guinea", {"melanesian"}},
    {"Nepal", {"nepali"}},
    {"Nigeria", {"westafrican"}},
    {"Kenya", {"eastafrican", "indian"}},
    {"Malaysia", {"malay", "indian"}},
    {"Denmark", {"nordic", "pakistani"}},
    {"Germany", {"german", "pakistani", "afghan"}},
    {"Italy", {"italian", "sinhalese", "indian"}},
    {"Argentina", {"spanish", "english"}},
    {"Hong Kong", {"pakistani", "english", "cantonese"}},
};

class MakerNamesTest : public MakerPlayersFixture {};

TEST_F(MakerNamesTest, EachCountrysNamesComeFromItsRegionsFamilies)
{
    for (const RegionCase& c : kRegionCases) {
        SCOPED_TRACE(c.country);
        std::vector<const NameFamily*> families;
        for (const char* key : c.families) {
            families.push_back(findNameFamily(key));
            ASSERT_NE(nullptr, families.back()) << key;
        }
        const std::string folder = std::string("misc/names/") + c.country;
        const std::vector<std::string> surnames = readNameList(folder + "_snames.csv");
        const std::vector<std::string> firstNames = readNameList(folder + "_fnames.csv");
        // More than fifteen, or the game reads the England lists instead.
        ASSERT_GT(surnames.size(), 15u);
        ASSERT_GT(firstNames.size(), 15u);
        std::map<const NameFamily*, int> byFamily;
        for (const std::string& surname : surnames) {
            bool made = false;
            for (const NameFamily* family : families) {
                if (!made && familyMakesSurname(*family, surname)) {
                    made = true;
                    ++byFamily[family];
                }
            }
            EXPECT_TRUE(made) << surname;
            EXPECT_FALSE(isFamousCricketersSurname(surname)) << surname;
        }
        // Every family of the region names some of its people.
        for (const NameFamily* family : families)
            EXPECT_GT(byFamily[family], 0) << family->key;
        for (const std::string& first : firstNames) {
            bool listed = false;
            for (const NameFamily* family : families)
                listed = listed || inFirstNames(*family, first);
            EXPECT_TRUE(listed) << first;
        }
    }
}

// Every squad a full side can name comes from its players: none of them
// shares a surname with more than one other, and each player's first name
// and surname sound of one family.
TEST_F(MakerNamesTest, FullSidesRarelyShareASurnameAndNamesMatch)
{
    ASSERT_TRUE(Read_Players());
    std::map<int, std::map<std::string, int>> surnamesBySide;
    for (const CPlayer& p : db_players) {
        if (p.mi_nationality < 1 || p.mi_nationality > 10)
            continue;
        ++surnamesBySide[p.mi_nationality][p.ms_surname];
        bool oneFamily = false;
        for (const NameFamily& family : nameFamilies())
            oneFamily = oneFamily || (inFirstNames(family, p.ms_firstName) && familyMakesSurname(family, p.ms_surname));
        EXPECT_TRUE(oneFamily) << p.ms_firstName << " " << p.ms_surname;
    }
    ASSERT_EQ(10u, surnamesBySide.size());
    for (const auto& [side, counts] : surnamesBySide) {
        for (const auto& [surname, count] : counts)
            EXPECT_LE(count, 2) << "side " << side << ": " << surname;
    }
}

} // namespace
