// The default staff and seasons: "staff.csv" and "seasons.csv".
//
// Staff members come from the world plan: every full side has its national
// coach, a coach for each of its clubs and three members free for the job
// market; every other country has its national coach. Each member is of the
// country's nationality and takes his names from its name lists. Birth dates
// and ratings follow from the country and the member's place, so the tables
// are the same on every run.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "data/seasons.h"
#include "data/tables.h"
#include "maker.h"
#include "name_families.h"
#include "world_plan.h"

namespace {

constexpr int kFreeStaffPerFullSide = 3;

struct StaffRow {
    std::string first;
    std::string surname;
    int day = 1;
    int month = 1;
    int year = 1960;
    int nationality = 0;
    int employed = 0;
    int club = -1;
    int country = -1;
    int reputation = 0;
    int skill = 0;
};

// Names of the k-th member of a country: a first name and a surname of its
// lists, moved on along the surnames until the full name is new.
void nameRow(StaffRow& row, int country, int k, std::set<std::string>& used)
{
    const std::vector<std::string>& firsts = plannedFirstNames(country);
    const std::vector<std::string>& surnames = plannedSurnames(country);
    // The rare names that the world gives one player at most are left to
    // the players.
    size_t f = firsts.empty() ? 0 : static_cast<size_t>(k * 7 + 3) % firsts.size();
    for (size_t step = 0; step < firsts.size() && isDistinctiveFirstName(firsts[f]); ++step)
        f = (f + 1) % firsts.size();
    row.first = firsts.empty() ? "Alden" : firsts[f];
    // A surname of the first name's family where the lists have one.
    const int family = firsts.empty() ? -1 : plannedFirstNameFamilies(country)[f];
    const std::vector<int>& families = plannedSurnameFamilies(country);
    const bool familyListed = std::find(families.begin(), families.end(), family) != families.end();
    for (size_t step = 0; step < surnames.size() + 1; ++step) {
        const size_t s = static_cast<size_t>(k * 11 + 5 + step) % std::max<size_t>(surnames.size(), 1);
        if (familyListed && step < surnames.size() && families[s] != family)
            continue;
        row.surname = surnames.empty() ? "Ashwell" + std::to_string(k) : surnames[s];
        if (used.insert(row.first + " " + row.surname).second)
            return;
    }
}

// Birth date and ratings of the k-th member of a country; a national coach
// of a stronger side is the better known.
void fillRow(StaffRow& row, const PlannedCountry& country, int k)
{
    const int c = country.id;
    row.nationality = c;
    row.day = 1 + (c * 5 + k * 11) % 28;
    row.month = 1 + (c * 3 + k * 7) % 12;
    row.year = 1950 + (c * 7 + k * 5) % 25;
    const int strength = static_cast<int>(country.quality);
    row.reputation = 20 + (strength * 3 + c * 13 + k * 17) % 60;
    row.skill = 25 + (strength * 5 + c * 11 + k * 23) % 60;
}

std::vector<StaffRow> plannedStaff()
{
    std::vector<StaffRow> rows;
    std::set<std::string> used;
    for (const PlannedCountry& country : kPlannedCountryTable) {
        const bool fullSide = country.id <= kPlannedFullSides;
        const int members = 1 + (fullSide ? country.clubCount + kFreeStaffPerFullSide : 0);
        for (int k = 0; k < members; ++k) {
            StaffRow row;
            nameRow(row, country.id, k, used);
            fillRow(row, country, k);
            if (k == 0) {
                row.employed = 1;
                row.country = country.id;
                row.reputation = static_cast<int>(country.quality) + 10 - country.id % 7;
                row.skill = static_cast<int>(country.quality) + 5 - country.id % 5;
            } else if (k <= country.clubCount) {
                row.employed = 1;
                row.club = country.firstClub + k - 1;
            }
            rows.push_back(row);
        }
    }
    return rows;
}

void writeStaffCsv(const MakerContext& ctx)
{
    FILE* f = fopen((ctx.dbDir + "/staff.csv").c_str(), "wb");
    if (!f)
        return;
    // first name, surname, birth day, month, year, nationality, a kept value,
    // employed, club, employed, country, reputation, skill
    for (const StaffRow& row : plannedStaff()) {
        fprintf(f, "%s,%s,%d,%d,%d,%d,0,%d,%d,%d,%d,%d,%d\n", row.first.c_str(), row.surname.c_str(), row.day,
                row.month, row.year, row.nationality, row.employed, row.club, row.employed, row.country,
                row.reputation, row.skill);
    }
    fclose(f);
}

void writeSeasonsCsv(const MakerContext& ctx)
{
    FILE* f = fopen((ctx.dbDir + "/seasons.csv").c_str(), "wb");
    if (!f)
        return;
    makeDefaultSeasons();
    for (const CSeason& season : db_seasons)
        fprintf(f, "%d,%s\n", season.mi_id, season.ms_name);
    db_seasons.clear();
    fclose(f);
}

} // namespace

void makeStaff(const MakerContext& ctx)
{
    writeStaffCsv(ctx);
    writeSeasonsCsv(ctx);
}
