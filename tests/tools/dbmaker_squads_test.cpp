// The default world's national twenty-over squads as the career names them:
// wrist spinners of international class beside the finger spinners, no first
// name more than twice in a squad, and surnames that read as names.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/default_world_fixture.h"
#include "data/tables.h"
#include "match_runner.h"
#include "people/country.h"
#include "people/squad_selection.h"
#include "../../tools/dbmaker/name_families.h"

namespace {

constexpr int kTwentyOver = 2;
constexpr int32_t kWristSpin = 6;
constexpr int32_t kInternationalClass = 60;

class MakerSquadsTest : public DefaultWorldTest {
protected:
    MakerSquadsTest() : DefaultWorldTest(1) {}
};

TEST_F(MakerSquadsTest, TwentyOverSquadsHoldWristSpinnersDistinctNamesAndRealSurnames)
{
    const std::vector<int32_t> sides = internationalFullSides();
    ASSERT_EQ(10u, sides.size());
    // The surname lists of the subcontinent's families, by nationality.
    const std::map<int32_t, const char*> wholeFamilies = {{4, "indian"}, {6, "pakistani"}, {9, "bengali"}};
    int withLegSpinner = 0;
    for (int32_t id : sides) {
        const CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(id))];
        SCOPED_TRACE(side.ms_name);
        std::map<std::string, int> firstNames;
        bool legSpinner = false;
        for (int32_t index : side.mi_squads[kTwentyOver]) {
            const CPlayer& p = db_players[static_cast<size_t>(index)];
            const std::string who = std::string(p.ms_firstName) + " " + p.ms_surname;
            ++firstNames[p.ms_firstName];
            legSpinner = legSpinner || (p.mi_bowlingType == kWristSpin && p.mi_bowlSkill >= kInternationalClass);
            for (const char* join : {"Aftat", "Tahood", "Sikdumder", "Bhuiyumder", "Chaudule"})
                EXPECT_STRNE(join, p.ms_surname) << who;
            const auto family = wholeFamilies.find(p.mi_nationality);
            if (family != wholeFamilies.end()) {
                const NameFamily* names = findNameFamily(family->second);
                ASSERT_NE(nullptr, names);
                ASSERT_NE(nullptr, wholeSurnamesOf(*names));
                EXPECT_TRUE(familyMakesSurname(*names, p.ms_surname)) << who;
            }
        }
        for (const auto& [name, count] : firstNames)
            EXPECT_LE(count, 2) << name;
        withLegSpinner += legSpinner ? 1 : 0;
    }
    EXPECT_GE(withLegSpinner, 3);
}

// The families whose syllables join into names that read as such ("Ashford",
// "Wijesinghe", "Tuilagi"); every other family names its people from whole
// surnames.
bool joinsReadAsNames(const NameFamily& family)
{
    for (const char* key : {"english", "sinhalese", "melanesian", "fijian"}) {
        if (std::string(key) == family.key)
            return true;
    }
    return false;
}

// Every squad of every country (its Test, one-day and twenty-over squads
// picked as the game picks them): each surname is one its nationality's name
// families make, a whole surname where the family's joins do not read as
// names, so no syllable join such as "Dooloran", "O'Mullogue", "Nauouw",
// "Walkose", "Chinndoro", "Adhikung", "Ogunnso", "Idim", "Zimmke", "Heruez"
// or "Pederbak" reaches a squad.
TEST_F(MakerSquadsTest, EverySquadsSurnamesAreMadeByTheirCountrysFamilies)
{
    int checked = 0;
    int whole = 0;
    std::map<std::string, int> joinedByFamily;
    for (CCountry& side : db_countries) {
        pickHomeTestSquad(side, false);
        pickOdiSquad(side, false);
        pickT20Squad(side, false);
        for (const std::vector<int32_t>& squad : side.mi_squads) {
            for (int32_t index : squad) {
                ASSERT_GE(index, 0);
                ASSERT_LT(static_cast<size_t>(index), db_players.size());
                const CPlayer& p = db_players[static_cast<size_t>(index)];
                const std::string who = std::string(side.ms_name) + ": " + p.ms_firstName + " " + p.ms_surname;
                const std::string nationality = getCountry(getCountryIndex(p.mi_nationality)).ms_name;
                bool made = false;
                for (const FamilyShare& share : familySharesOf(nationality)) {
                    const NameFamily* family = findNameFamily(share.family);
                    ASSERT_NE(nullptr, family) << share.family;
                    if (familyMakesSurname(*family, p.ms_surname)) {
                        made = true;
                        if (wholeSurnamesOf(*family) != nullptr)
                            ++whole;
                        else
                            ++joinedByFamily[family->key];
                        EXPECT_TRUE(wholeSurnamesOf(*family) != nullptr || joinsReadAsNames(*family))
                            << who << " (" << family->key << ")";
                        break;
                    }
                }
                EXPECT_TRUE(made) << who << " (" << nationality << ")";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 500);
    EXPECT_GT(whole, checked / 3);
    // The families that join still name the squads of England, Sri Lanka and
    // the Pacific.
    for (const char* key : {"english", "sinhalese", "melanesian", "fijian"})
        EXPECT_GT(joinedByFamily[key], 10) << key;
}

// The joins that read as no name, as the default world once made them: no
// player of any country carries one, and no country's surname list (read as
// the game reads it) holds one.
TEST_F(MakerSquadsTest, NoPlayerOrListCarriesAJoinThatReadsAsNoName)
{
    const std::set<std::string> joins = {
        "Adhikung", "Ogunnso",  "Idim",     "Zimmke",   "Heruez",   "Pederbak", "Tokhullah", "Tsip",
        "Al-Baleri", "Aftat",   "Tahood",   "Sikdumder", "Bhuiyumder", "Chaudule", "Dooloran", "Nauouw",
        "Walkose",  "Chinndoro", "Daldale", "Welwell",  "Woodwood", "Fordford", "Kaka",      "Nini",
        "Vakaka",   "Delalagi"};
    ASSERT_FALSE(db_players.empty());
    for (const CPlayer& p : db_players)
        EXPECT_EQ(0u, joins.count(p.ms_surname)) << p.ms_firstName << " " << p.ms_surname;
    int lists = 0;
    for (const CCountry& country : db_countries) {
        std::ifstream in(std::string("misc/names/") + country.ms_name + "_snames.csv");
        std::string line;
        if (!std::getline(in, line))
            continue;
        ++lists;
        while (std::getline(in, line))
            EXPECT_EQ(0u, joins.count(line)) << country.ms_name << ": " << line;
    }
    EXPECT_GT(lists, 30);
}

} // namespace
