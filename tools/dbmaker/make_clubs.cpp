// The default clubs: "teams.cd9". Every full side of the world plan has its
// block of northern-season clubs, each at one of its country's grounds; three
// further clubs (1315 to 1317) are the weak opposition that friendlies
// arranged on the club screen are played against. They belong to three of
// the other countries, play in the southern season like those countries'
// players and are not offered to coach; the career build fills their squads
// with new players.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "maker.h"
#include "world_plan.h"

namespace {

// The regions the clubs of each full side are named after, in club order,
// in the sounds of the country's own places.
const char* const kClubRegions[kPlannedFullSides][kClubsPerFullSide] = {
    {"Westmarch", "Highcombe", "Arlen Vale", "Thornbury", "Eastwold", "Corringham"},
    {"Northreach", "Wollundra", "Stavely", "Kurrabin Plains", "Marrowdale", "Yarrameen"},
    {"Kroonvlei", "Oakhurst", "Bloemrand", "Swartkop Valley", "Harbourside", "Vredeberg"},
    {"Harikot", "Shivgarh", "Chandabad", "Jaiwada", "Narpuram", "Govganj"},
    {"Ratnawela", "Kalugoda", "Mahatota", "Nugapura", "Dambuwatte", "Kegalpitiya"},
    {"Nawabkot", "Qadirwala", "Sultanabad", "Fatehgarh", "Shamspur", "Jalalnagar"},
    {"Waikura", "Orchard Bay", "Rotoroa", "Takarangi", "Stonemoor", "Matawera"},
    {"Kestrel Point", "Belvale", "Montbay", "Coral Point", "Palmfield", "Castleton Bay"},
    {"Shantiganj", "Sonabari", "Rupnagar", "Gopihat", "Lalkandi", "Kishorepur"},
    {"Gwerenje", "Maratema", "Shurondo", "Zvipinga", "Kanzou", "Rushava"},
};

// The style of a club's name, by its place in the country's block; the
// first club of a block takes its country's word for a first-class side.
const char* const kClubStyles[kClubsPerFullSide] = {
    "%s County", "%s Cricket Club", "%s Royals", "%s Strikers", "%s Rangers", "%s Wanderers",
};
const char* const kFirstClubStyles[kPlannedFullSides] = {
    "%s County", "%s Districts", "%s Province", "%s Zone", "%s Sports Club",
    "%s Region", "%s Districts", "%s Islanders", "%s Division", "%s Province",
};

// The weak-opposition clubs: id, name, short name, country.
struct WeakClub {
    int id;
    const char* name;
    const char* shortName;
    int country;
};
const WeakClub kWeakClubs[] = {
    {1315, "Ireland Invitation XI", "IIXI", 11},
    {1316, "Afghanistan Dev XI", "ADXI", 12},
    {1317, "Scotland Select XI", "SSXI", 13},
};

struct ClubRow {
    int clubClass;
    std::string name;
    std::string shortName;
    int id;
    int country;
    int homeGround;
    int tier;
    int hidden; // 0: offered to coach
    int secondXiGround;
};

// A short name of at most five capitals not used before: the first letters of
// the region's words, then its first consonants, then a serial.
std::string makeShortName(const std::string& region, std::set<std::string>& used)
{
    std::string letters;
    for (char c : region) {
        if (c >= 'A' && c <= 'Z')
            letters += c;
    }
    std::string candidates[3];
    candidates[0] = region.substr(0, 3);
    candidates[1] = letters.size() > 1 ? letters : region.substr(0, 1) + region.substr(2, 2);
    candidates[2] = region.substr(0, 2) + region.substr(region.size() - 1);
    for (std::string candidate : candidates) {
        for (char& c : candidate) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        if (candidate.find(' ') == std::string::npos && used.insert(candidate).second)
            return candidate;
    }
    for (int serial = 1;; ++serial) {
        std::string candidate = region.substr(0, 2) + std::to_string(serial);
        for (char& c : candidate) {
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        if (used.insert(candidate).second)
            return candidate;
    }
}

int clampTier(int tier)
{
    return tier < 5 ? 5 : (tier > 20 ? 20 : tier);
}

std::vector<ClubRow> buildClubs()
{
    std::vector<ClubRow> rows;
    std::set<std::string> shortNames;
    for (const PlannedCountry& country : kPlannedCountryTable) {
        if (country.clubCount <= 0 || country.id < 1 || country.id > kPlannedFullSides)
            continue;
        const std::vector<int> grounds = defaultGroundIdsOfCountry(country.id);
        for (int k = 0; k < country.clubCount && k < kClubsPerFullSide; ++k) {
            const std::string region = kClubRegions[country.id - 1][k];
            char name[64];
            snprintf(name, sizeof(name), k == 0 ? kFirstClubStyles[country.id - 1] : kClubStyles[k], region.c_str());
            ClubRow row;
            row.clubClass = kPlannedClubClass;
            row.name = name;
            row.shortName = makeShortName(region, shortNames);
            row.id = country.firstClub + k;
            row.country = country.id;
            const size_t n = grounds.size();
            row.homeGround = n > 0 ? grounds[static_cast<size_t>(k) % n] : -1;
            row.secondXiGround = n > 0 ? grounds[static_cast<size_t>(k + 2) % n] : -1;
            // Stronger countries and the first clubs of a block are richer.
            row.tier = clampTier(18 - (country.id - 1) / 2 - k);
            row.hidden = 0;
            rows.push_back(row);
        }
    }
    for (const WeakClub& weak : kWeakClubs) {
        const std::vector<int> grounds = defaultGroundIdsOfCountry(weak.country);
        const PlannedCountry* planned = findPlannedCountry(weak.country);
        ClubRow row;
        // Clubs of countries outside the northern region group play in the
        // southern season, where their players are counted.
        row.clubClass = planned && planned->regionGroup == kFullSideRegionGroup ? 1 : 2;
        row.name = weak.name;
        row.shortName = weak.shortName;
        shortNames.insert(row.shortName);
        row.id = weak.id;
        row.country = weak.country;
        row.homeGround = grounds.empty() ? -1 : grounds.front();
        row.secondXiGround = grounds.size() > 1 ? grounds[1] : row.homeGround;
        row.tier = 5;
        row.hidden = 1;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

void makeClubs(const MakerContext& ctx)
{
    FILE* f = fopen((ctx.dbDir + "/teams.cd9").c_str(), "wb");
    if (!f)
        return;
    for (const ClubRow& c : buildClubs()) {
        // class, name, short name, id, country, coach (none), home ground,
        // tier, hidden mark, two unused fields, 2nd XI ground, kind, parent.
        fprintf(f, "%d,%s,%s,%d,%d,0,%d,%d,%d,0,0,%d,-1,-1\n", c.clubClass, c.name.c_str(), c.shortName.c_str(), c.id,
                c.country, c.homeGround, c.tier, c.hidden, c.secondXiGround);
    }
    fclose(f);
}
