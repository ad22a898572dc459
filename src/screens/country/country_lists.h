#pragma once
// The country screen's player lists without the screen: the eligible
// players' pool by the filter settings, the squad list, the sort columns of
// every view, the squad menu of a player and the statistics the lists show.

#include <cstdint>
#include <string>
#include <vector>

#include "people/staff.h"

struct CCountry;

// List views.
enum : int32_t {
    COUNTRY_VIEW_BASIC = 5001,
    COUNTRY_VIEW_AVAILABILITY = 5063,
    COUNTRY_VIEW_BATTING = 5064,
    COUNTRY_VIEW_BOWLING = 5065,
    COUNTRY_VIEW_CAREER = 5095,
    COUNTRY_VIEW_SEASON = 5096,
};

// Statistics view families.
enum : int32_t {
    STATS_CAREER_BATTING = 0,
    STATS_CAREER_BOWLING = 1,
    STATS_SEASON_BATTING = 2,
    STATS_SEASON_BOWLING = 3,
};
// The view code of a family in a statistics format (1 First Class, 2 Limited
// Overs, 3 T20, 4 Tests, 5 ODIs, 6 Int T20); 0 outside those.
int32_t statisticsViewCode(int32_t family, int32_t format);
// The family of a statistics view code (5005..5028), -1 for another view.
int32_t statisticsViewFamily(int32_t view);
// The statistics block a view reads: its own for 5005..5028, the career
// (format - 1) or season (format + 5) block of the format for 5095 and 5096;
// -1 otherwise.
int32_t statisticsBlockOfView(int32_t view, int32_t format);

// The pool's rules for the side (id) and its squad type written into the
// settings: nationality the family's senior side, the U19 age rule for a U19
// side, and the retirement flags of the squad's format.
void applyCountryPoolRules(CCoachSettings& settings, int32_t sideId, int32_t squadType);

// The filter dialog's tick boxes 1..14 as the settings' flags: Openers,
// Specialists, All rounders, Late order, Tail enders, Fast, Fast Medium,
// Medium Fast, Medium, Off Spin, Leg Spin, None, Allow injuries, Wicket
// Keepers. Null outside 1..14.
uint8_t* countryFilterFlag(CCoachSettings& settings, int32_t tick);

// The players who pass the settings, in table order; each gets the bowling
// average of his first statistics block recomputed.
std::vector<int32_t> findCountryPoolPlayers(const CCoachSettings& settings);

// The squad list of the squad type (Test for 0 and 2, T20 for 6, one-day
// otherwise), in squad order.
std::vector<int32_t> countrySquadList(const CCountry& side, int32_t squadType);

// Sorts the list by name and then by the column of the view and key; returns
// the caption the sort chooser then shows, or null for a pair that has none.
const char* sortCountryPlayerList(std::vector<int32_t>& list, int32_t view, int32_t key, int32_t statsFormat);

// One item of the squad menu.
struct CSquadMenuItem {
    std::string text;
    int32_t id = 0;
    uint8_t greyed = 0;
};
// Item ids of the squad menu.
enum : int32_t {
    SQUAD_MENU_ADD = 0,
    SQUAD_MENU_REMOVE = 1,
    SQUAD_MENU_DONE = 2,
    SQUAD_MENU_NOTICE = 9999,
};
// The squad menu for the player on the side shown (index in db_countries),
// given the indices of the family's full, 'A' and U19 sides (-1 absent).
std::vector<CSquadMenuItem> buildSquadMenuItems(int32_t shownIndex, const int32_t family[3], int32_t player);
