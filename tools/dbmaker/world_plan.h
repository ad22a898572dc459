#pragma once
// The plan of the default world that the database makers share: the
// international sides with their ids, names and strength, and the id ranges
// of the domestic clubs. The players, names, clubs and countries makers all
// build from this one table so that the ids they write agree.
//
// - Ids 1 to 10 are the ten full sides; ids 11 to 37 the other countries
//   that play international cricket. Every one of them has players of its
//   nationality in "players.cd9" (the full sides many more).
// - Clubs of the full sides' countries take ids from 1001 up, a block of
//   kClubsPerFullSide consecutive ids per country in country order. They are
//   northern-season clubs (club class 1): their players hold the club id as
//   their northern-season club. The full sides are planned in region group
//   4, the group whose clubs the game gives northern-season players too.
// - The other countries have no clubs; their players start without a club.

#include <cstddef>

struct PlannedCountry {
    int id;
    const char* name;      // at most 19 characters, usable as a file name
    const char* shortName; // at most 5 characters
    int regionGroup;
    float quality;         // strength of the country's player stock
    int firstClub;         // id of its first club; 0 when it has none
    int clubCount;
    // The country's character: points per hundred of the quality added to
    // (or taken from) the levels its batsmen and keepers, its seamers and
    // seam all-rounders, and its spinners and spin all-rounders are made
    // at (a player's level stays within 1.03 of the quality).
    int batEdge = 0;
    int paceEdge = 0;
    int spinEdge = 0;
};

constexpr int kPlannedFullSides = 10;
constexpr int kPlannedCountries = 37;
constexpr int kFirstPlannedClubId = 1001;
constexpr int kClubsPerFullSide = 6;
constexpr int kPlannedClubCount = kPlannedFullSides * kClubsPerFullSide;
constexpr int kPlannedClubClass = 1;
constexpr int kFullSideRegionGroup = 4;

constexpr int plannedFirstClubOf(int fullSide)
{
    return kFirstPlannedClubId + (fullSide - 1) * kClubsPerFullSide;
}

inline constexpr PlannedCountry kPlannedCountryTable[kPlannedCountries] = {
    // The full members lie close together, so that any of them can win a
    // twenty-over title: England and Australia a little ahead, Bangladesh
    // and Zimbabwe a little behind. Their characters as a follower knows
    // them: the pace of Australia, South Africa and Pakistan, the spin of
    // India, Sri Lanka and Bangladesh, India's batting and the West Indies'
    // hitters.
    {1, "England", "ENG", kFullSideRegionGroup, 69.0f, plannedFirstClubOf(1), kClubsPerFullSide, -3, 1, -3},
    {2, "Australia", "AUS", kFullSideRegionGroup, 72.0f, plannedFirstClubOf(2), kClubsPerFullSide, -3, 2, -3},
    {3, "South Africa", "SA", kFullSideRegionGroup, 71.0f, plannedFirstClubOf(3), kClubsPerFullSide, -4, 2, -4},
    {4, "India", "IND", kFullSideRegionGroup, 71.0f, plannedFirstClubOf(4), kClubsPerFullSide, -2, -4, 2},
    {5, "Sri Lanka", "SL", kFullSideRegionGroup, 70.0f, plannedFirstClubOf(5), kClubsPerFullSide, -4, -3, 4},
    {6, "Pakistan", "PAK", kFullSideRegionGroup, 69.0f, plannedFirstClubOf(6), kClubsPerFullSide, -8, 4, 1},
    {7, "New Zealand", "NZ", kFullSideRegionGroup, 69.0f, plannedFirstClubOf(7), kClubsPerFullSide, -5, 1, -2},
    {8, "West Indies", "WI", kFullSideRegionGroup, 69.0f, plannedFirstClubOf(8), kClubsPerFullSide, -2, 1, -3},
    {9, "Bangladesh", "BAN", kFullSideRegionGroup, 67.0f, plannedFirstClubOf(9), kClubsPerFullSide, -5, -4, 3},
    {10, "Zimbabwe", "ZIM", kFullSideRegionGroup, 65.0f, plannedFirstClubOf(10), kClubsPerFullSide, -4, -2, -2},
    {11, "Ireland", "IRE", 1, 52.0f, 0, 0, 0, 0, 0},
    {12, "Afghanistan", "AFG", 2, 51.0f, 0, 0, 0, 0, 0},
    {13, "Scotland", "SCO", 3, 50.0f, 0, 0, 0, 0, 0},
    {14, "Netherlands", "NED", 1, 49.0f, 0, 0, 0, 0, 0},
    {15, "Kenya", "KEN", 2, 48.0f, 0, 0, 0, 0, 0},
    {16, "Canada", "CAN", 3, 47.0f, 0, 0, 0, 0, 0},
    {17, "Namibia", "NAM", 1, 46.0f, 0, 0, 0, 0, 0},
    {18, "UAE", "UAE", 2, 45.0f, 0, 0, 0, 0, 0},
    {19, "Nepal", "NEP", 3, 44.0f, 0, 0, 0, 0, 0},
    {20, "Hong Kong", "HK", 5, 43.0f, 0, 0, 0, 0, 0},
    {21, "Oman", "OMA", 1, 42.0f, 0, 0, 0, 0, 0},
    {22, "Papua New Guinea", "PNG", 2, 42.0f, 0, 0, 0, 0, 0},
    {23, "USA", "USA", 3, 41.0f, 0, 0, 0, 0, 0},
    {24, "Bermuda", "BER", 5, 40.0f, 0, 0, 0, 0, 0},
    {25, "Denmark", "DEN", 1, 40.0f, 0, 0, 0, 0, 0},
    {26, "Uganda", "UGA", 2, 39.0f, 0, 0, 0, 0, 0},
    {27, "Singapore", "SIN", 3, 38.0f, 0, 0, 0, 0, 0},
    {28, "Malaysia", "MAL", 5, 38.0f, 0, 0, 0, 0, 0},
    {29, "Italy", "ITA", 1, 37.0f, 0, 0, 0, 0, 0},
    {30, "Jersey", "JER", 2, 36.0f, 0, 0, 0, 0, 0},
    {31, "Guernsey", "GUE", 3, 36.0f, 0, 0, 0, 0, 0},
    {32, "Germany", "GER", 5, 35.0f, 0, 0, 0, 0, 0},
    {33, "Fiji", "FIJ", 1, 34.0f, 0, 0, 0, 0, 0},
    {34, "Argentina", "ARG", 2, 34.0f, 0, 0, 0, 0, 0},
    {35, "Nigeria", "NGR", 3, 33.0f, 0, 0, 0, 0, 0},
    {36, "Tanzania", "TAN", 5, 32.0f, 0, 0, 0, 0, 0},
    {37, "Vanuatu", "VAN", 1, 31.0f, 0, 0, 0, 0, 0},
};

// The planned country of an id; nullptr when the plan has none.
inline const PlannedCountry* findPlannedCountry(int id)
{
    for (const PlannedCountry& country : kPlannedCountryTable) {
        if (country.id == id)
            return &country;
    }
    return nullptr;
}

// The planned full side whose clubs include the club id; 0 when none.
inline int plannedCountryOfClub(int clubId)
{
    for (const PlannedCountry& country : kPlannedCountryTable) {
        if (country.clubCount > 0 && clubId >= country.firstClub && clubId < country.firstClub + country.clubCount)
            return country.id;
    }
    return 0;
}
