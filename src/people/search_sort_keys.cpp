/*
 * Builds the "Sort by" rows for each data view of the player search and orders player ids by a
 * chosen row. A row with a Shared key is compared by comparePlayers with the CPlayerSortKey built
 * from an attribute or a statistic. Every other key is compared in compareSearchPlayers from the
 * player's club, nationality, birth date and contract fields. sortSearchIds sorts with that
 * comparison, and contractSortKey picks the contract key for a club class.
 */
#include "people/search_sort_keys.h"

#include <algorithm>

#include "data/tables.h"
#include "people/player.h"

namespace {

// Fills every field except mo_shared, which keeps its default. The helpers below set it only for
// Shared rows.
CSearchSortRow row(int32_t item, const char* text, int32_t code, SearchSortKey key, const char* caption)
{
    CSearchSortRow r;
    r.mi_item = item;
    r.ms_text = text;
    r.mi_code = code;
    r.me_key = key;
    r.ms_caption = caption;
    return r;
}

// A Shared row is never handled by compareSearchPlayers' own switch; it goes straight to
// comparePlayers.
CSearchSortRow shared(int32_t item, const char* text, int32_t code, CPlayerSortKey key, const char* caption)
{
    CSearchSortRow r = row(item, text, code, SearchSortKey::Shared, caption);
    r.mo_shared = key;
    return r;
}

CSearchSortRow attribute(int32_t item, const char* text, int32_t code, SortAttribute a, const char* caption)
{
    return shared(item, text, code, CPlayerSortKey::ofAttribute(a), caption);
}

// Statistic rows use their text as the caption as well.
CSearchSortRow statistic(int32_t item, const char* text, int32_t code, int32_t block, SortStatistic s)
{
    return shared(item, text, code, CPlayerSortKey::ofStatistic(block, s), text);
}

const CPlayer& at(int32_t id)
{
    return getPlayer(id);
}

int32_t clubValue(int32_t club)
{
    // A club id of 0 or less becomes 9999, so in ascending order players without that club follow
    // those with club ids below 9999.
    return club <= 0 ? 9999 : club;
}

// Seasons left of a contract: none left counts as 0 with a club and as 10,
// after every real contract, without one.
int32_t yearsValue(int32_t years, int32_t club)
{
    // Example: no seasons left with club 12 gives 0; with no club it gives 10; three seasons left
    // gives 3 whatever the club.
    if (years == 0)
        return club > 0 ? 0 : 10;
    return years;
}

} // namespace

std::vector<CSearchSortRow> searchSortRows(int32_t dataView)
{
    std::vector<CSearchSortRow> rows;
    // Every view, the statistics views included, starts with this row.
    const CSearchSortRow name = attribute(1, "Name", kSearchSortName, SortAttribute::Name, "Name");
    switch (dataView) {
    case kSearchDataBasic:
        // Item numbers are not in list order here: "Ind T20 Team" and "Aus T20 Team" carry items 8
        // and 9 but stand third and fourth. Callers should take the vector order for the list and
        // mi_item for the item.
        rows = {name,
                row(2, "NH Team", 9502, SearchSortKey::Club1, "NH Team"),
                row(3, "SH Team", 9503, SearchSortKey::Club2, "SH Team"),
                row(8, "Ind T20 Team", 9504, SearchSortKey::Club3, "Ind T20 Team"),
                row(9, "Aus T20 Team", 95041, SearchSortKey::Club4, "Aus T20 Team"),
                row(4, "Country", 9505, SearchSortKey::Nationality, "Country"),
                row(5, "DOB", 9506, SearchSortKey::DateOfBirth, "DOB"),
                attribute(6, "Bat Pos", 9507, SortAttribute::FirstClassPosition, "Bat Pos"),
                attribute(7, "Bowl Class", 9508, SortAttribute::BowlingType, "Bowl Classification")};
        return rows;
    case kSearchDataContract:
        rows = {name,
                row(2, "NH End Date", 9523, SearchSortKey::YearsLeft1, "NH End Date"),
                row(3, "SH End Date", 9524, SearchSortKey::YearsLeft2, "SH End Date"),
                row(4, "NH Salary", 9526, SearchSortKey::Salary1, "NH Salary"),
                row(5, "SH Salary", 9527, SearchSortKey::Salary2, "SH Salary")};
        return rows;
    case kSearchDataBatSkills:
        // "Av Rating" carries item 12 although it is listed second.
        rows = {name,
                attribute(12, "Av Rating", 9509, SortAttribute::BattingSkillTotal, "Av Skill"),
                attribute(2, "Front Foot", 9510, SortAttribute::FrontFoot, "Front Foot"),
                attribute(3, "Back Foot", 9511, SortAttribute::BackFoot, "Back Foot"),
                attribute(4, "Off Side", 9512, SortAttribute::OffSide, "Off Side"),
                attribute(5, "On Side", 9513, SortAttribute::OnSide, "On Side"),
                attribute(6, "vs Pace", 9514, SortAttribute::VersusPace, "vs Pace"),
                attribute(7, "vs Spin", 9515, SortAttribute::VersusSpin, "vs Spin"),
                attribute(8, "Scoring Speed", 9516, SortAttribute::ScoringSpeed, "Scoring Speed")};
        return rows;
    case kSearchDataBowlSkills:
        rows = {name,
                attribute(2, "Rating", 9517, SortAttribute::BowlingSkillTotal, "Rating"),
                attribute(3, "Class", 9518, SortAttribute::BowlingType, "Class"),
                attribute(4, "Skill", 9519, SortAttribute::BowlingSkill, "Skill"),
                attribute(5, "Consistency", 9520, SortAttribute::BowlingConsistency, "Consistency"),
                attribute(6, "Variation", 9521, SortAttribute::BowlingVariation, "Variation"),
                attribute(7, "Movement", 9522, SortAttribute::BowlingMovement, "Movement")};
        return rows;
    // Any other code falls through to the statistics range test.
    default: break;
    }
    // A code that is neither a fixed view nor in 8105..8128 gives the empty vector.
    if (dataView < kSearchDataFirstStats || dataView > kSearchDataLastStats)
        return rows;
    // The statistics views come in pairs, batting then bowling, one pair per block. Example: 8105
    // is block 0 batting, 8106 block 0 bowling, 8110 block 2 batting, and 8128 block 11 bowling.
    const int32_t block = (dataView - kSearchDataFirstStats) / 2;
    const bool batting = (dataView - kSearchDataFirstStats) % 2 == 0;
    rows.push_back(name);
    rows.push_back(statistic(2, "Matches", 9532, block, SortStatistic::Matches));
    if (batting) {
        rows.push_back(statistic(3, "Innings", 9533, block, SortStatistic::Innings));
        rows.push_back(statistic(4, "Not Outs", 9534, block, SortStatistic::NotOuts));
        rows.push_back(statistic(5, "Runs", 9535, block, SortStatistic::Runs));
        rows.push_back(statistic(6, "Average", 9536, block, SortStatistic::BattingAverage));
        rows.push_back(statistic(7, "Highest Score", 9537, block, SortStatistic::HighestScore));
        rows.push_back(statistic(8, "100's", 9538, block, SortStatistic::Hundreds));
        rows.push_back(statistic(9, "50's", 9539, block, SortStatistic::Fifties));
        rows.push_back(statistic(10, "Catches", 9540, block, SortStatistic::Catches));
        rows.push_back(statistic(11, "Stumpings", 9541, block, SortStatistic::Stumpings));
        return rows;
    }
    // Blocks 0, 3, 6 and 9 get the "5wi"/"10wm" captions and all other blocks "4wm"/"5wm". Only
    // the caption text changes; the codes and keys of the two rows stay the same.
    const bool longForm = block % 3 == 0;
    rows.push_back(statistic(3, "Balls", 9542, block, SortStatistic::BallsBowled));
    rows.push_back(statistic(4, "Runs Conceded", 9543, block, SortStatistic::RunsConceded));
    rows.push_back(statistic(5, "Wickets", 9544, block, SortStatistic::Wickets));
    rows.push_back(statistic(6, "Average", 9545, block, SortStatistic::BowlingAverage));
    rows.push_back(statistic(7, "Best Bowling (Innings)", 9546, block, SortStatistic::BestInningsBowling));
    rows.push_back(statistic(8, "Best Bowling (Match)", 9547, block, SortStatistic::BestMatchBowling));
    rows.push_back(statistic(9, longForm ? "5wi" : "4wm", 9548, block, SortStatistic::FiveWicketInnings));
    rows.push_back(statistic(10, longForm ? "10wm" : "5wm", 9549, block, SortStatistic::TenWicketMatches));
    return rows;
}

bool compareSearchPlayers(const CSearchSortRow& row, int32_t a, int32_t b)
{
    if (row.me_key == SearchSortKey::Shared)
        return comparePlayers(row.mo_shared, a, b);
    // Players are fetched through getPlayer here, while the Shared keys are left to
    // comparePlayers.
    const CPlayer& x = at(a);
    const CPlayer& y = at(b);
    switch (row.me_key) {
    case SearchSortKey::Club1: return clubValue(x.mi_nhTeam) < clubValue(y.mi_nhTeam);
    case SearchSortKey::Club2: return clubValue(x.mi_shTeam) < clubValue(y.mi_shTeam);
    case SearchSortKey::Club3: return clubValue(x.mi_islTeam) < clubValue(y.mi_islTeam);
    case SearchSortKey::Club4: return clubValue(x.mi_bblTeam) < clubValue(y.mi_bblTeam);
    case SearchSortKey::Nationality: {
        // Nationality 0 counts as 99, so unset nationalities sort after codes 1..98.
        const int32_t nx = x.mi_nationality == 0 ? 99 : x.mi_nationality;
        const int32_t ny = y.mi_nationality == 0 ? 99 : y.mi_nationality;
        return nx < ny;
    }
    case SearchSortKey::DateOfBirth:
        // A later birth date compares first, so the youngest come first; ties fall through to
        // month and then day.
        if (x.mi_birthYear != y.mi_birthYear)
            return x.mi_birthYear > y.mi_birthYear;
        if (x.mi_birthMonth != y.mi_birthMonth)
            return x.mi_birthMonth > y.mi_birthMonth;
        return x.mi_birthDay > y.mi_birthDay;
    case SearchSortKey::YearsLeft1:
        // Seasons left pass through yearsValue, so a clubless player with nothing left (10)
        // follows every contract of up to ten seasons.
        return yearsValue(x.mc_nhContract.mi_years, x.mi_nhTeam) < yearsValue(y.mc_nhContract.mi_years, y.mi_nhTeam);
    case SearchSortKey::YearsLeft2:
        return yearsValue(x.mc_shContract.mi_years, x.mi_shTeam) < yearsValue(y.mc_shContract.mi_years, y.mi_shTeam);
    case SearchSortKey::YearsLeft3:
        return yearsValue(x.mi_islSeasons, x.mi_islTeam) < yearsValue(y.mi_islSeasons, y.mi_islTeam);
    case SearchSortKey::YearsLeft4:
        return yearsValue(x.mi_bblSeasons, x.mi_bblTeam) < yearsValue(y.mi_bblSeasons, y.mi_bblTeam);
    // Higher salary first.
    case SearchSortKey::Salary1: return x.mc_nhContract.mi_salary > y.mc_nhContract.mi_salary;
    case SearchSortKey::Salary2: return x.mc_shContract.mi_salary > y.mc_shContract.mi_salary;
    case SearchSortKey::Salary3: return x.mi_islWage > y.mi_islWage;
    case SearchSortKey::Salary4: return x.mi_bblWage > y.mi_bblWage;
    // Shared was handled above; any other value makes every pair equivalent, leaving the order to
    // std::sort.
    default: return false;
    }
}

void sortSearchIds(std::vector<int32_t>& ids, const CSearchSortRow& row)
{
    // std::sort gives no order among players whose keys tie, so the same ids may come out in
    // different orders for equal keys.
    std::sort(ids.begin(), ids.end(), [&row](int32_t a, int32_t b) { return compareSearchPlayers(row, a, b); });
}

bool contractSortKey(int32_t clubClass, bool salary, SearchSortKey& key)
{
    static const SearchSortKey years[4] = {SearchSortKey::YearsLeft1, SearchSortKey::YearsLeft2,
                                           SearchSortKey::YearsLeft3, SearchSortKey::YearsLeft4};
    static const SearchSortKey salaries[4] = {SearchSortKey::Salary1, SearchSortKey::Salary2, SearchSortKey::Salary3,
                                              SearchSortKey::Salary4};
    // A class outside 1..4 leaves key unchanged.
    if (clubClass < 1 || clubClass > 4)
        return false;
    // The enum does not list the keys in class order (YearsLeft3 follows Salary2), hence the
    // lookup tables. Example: class 3 with salary true gives Salary3.
    key = (salary ? salaries : years)[clubClass - 1];
    return true;
}
