/*
 * Maps each list view and sort key to a sort column and the statistics block it reads, and sorts
 * player id lists by that column. It also builds the eligible pool and the squad lists, and builds
 * the squad menu of a player. findStatsView scans the shared kStatsViews table, and the three
 * statistics functions and lookUpColumn all use it. lookUpColumn hands sortCountryPlayerList a
 * column and a block, and the sort turns them into a CPlayerSortKey. For the pool,
 * applyCountryPoolRules and countryFilterFlag write into a CCoachSettings, and
 * findCountryPoolPlayers then runs the search on a copy of it.
 */
#include "screens/country/country_lists.h"

#include <algorithm>
#include <cstdio>

#include "data/tables.h"
#include "people/country.h"
#include "people/family_squads.h"
#include "people/national_selection.h"
#include "people/player.h"
#include "people/player_sort_keys.h"
#include "stats/player_search.h"

namespace {

// View codes by family (rows) and statistics format 1..6 (columns).
constexpr int32_t kStatsViews[4][6] = {
    {5005, 5007, 5021, 5009, 5011, 5023}, // career batting and fielding
    {5006, 5008, 5022, 5010, 5012, 5024}, // career bowling
    {5013, 5015, 5025, 5017, 5019, 5027}, // season batting and fielding
    {5014, 5016, 5026, 5018, 5020, 5028}, // season bowling
};

// Linear search of the 24 codes: the row gives the family and the column plus one gives the
// format, so 5021 (row 0, column 2) gives family 0 and format 3. On a miss both outputs stay as
// the caller set them.
bool findStatsView(int32_t view, int32_t& family, int32_t& format)
{
    for (int f = 0; f < 4; ++f)
        for (int k = 0; k < 6; ++k)
            if (kStatsViews[f][k] == view) {
                family = f;
                format = k + 1;
                return true;
            }
    return false;
}

using A = SortAttribute;
using S = SortStatistic;

// One sortable or captioning column of a view; key is the number the sort chooser passes in, and
// caption is what sortCountryPlayerList returns for it.
struct SortColumn {
    int32_t key;
    const char* caption;
    SortAttribute attribute;          // None: the statistic below of the view's block
    // Read only when attribute is None, so attribute columns keep this default unused.
    SortStatistic statistic = S::Matches;
    bool sorts = true;                // false for a column that only captions
};

// The first entry also serves as the name column of any view lookUpColumn does not know.
const SortColumn kBasicColumns[] = {
    {1, "Name", A::Name},
    {2, "Bat Form", A::BattingForm},
    {3, "Bat Rating", A::BattingSkillTotal},
    {4, "Bat Position", A::FirstClassPosition},
    {5, "Bat Hand", A::BattingHand},
    {6, "Bowl Form", A::BowlingForm},
    {7, "Bowl Class", A::BowlingType},
    {8, "Bowl Rating", A::BowlingSkillTotal},
};
// Key 2 has no sort of its own, so choosing it returns its caption but leaves the list in name
// order.
const SortColumn kAvailabilityColumns[] = {
    {1, "Name", A::Name},
    {2, "International Duty", A::None, S::Matches, false},
    {3, "Condition", A::FitnessDescending},
    {4, "Morale", A::Morale},
};
// Keys jump from 8 to 12, so keys 9 to 11 find no column and lookUpColumn returns false for them.
const SortColumn kBattingSkillColumns[] = {
    {1, "Name", A::Name},          {2, "Front Foot", A::FrontFoot}, {3, "Back Foot", A::BackFoot},
    {4, "Off Side", A::OffSide},   {5, "On Side", A::OnSide},       {6, "vs Pace", A::VersusPace},
    {7, "vs Spin", A::VersusSpin}, {8, "Scoring Speed", A::ScoringSpeed},
    {12, "Rating", A::BattingSkillTotal},
};
const SortColumn kBowlingSkillColumns[] = {
    {1, "Name", A::Name},
    {2, "Rating", A::BowlingSkillTotal},
    {3, "Class", A::BowlingType},
    {4, "Skill", A::BowlingSkill},
    {5, "Consistency", A::BowlingConsistency},
    {6, "Variation", A::BowlingVariation},
    {7, "Movement", A::BowlingMovement},
};
// Apart from the name, each column reads its statistic from the block that the chosen statistics
// format selects (career or season, by view).
const SortColumn kOverviewColumns[] = {
    {1, "Name", A::Name},
    {2, "Matches", A::None, S::Matches},
    {3, "Runs", A::None, S::Runs},
    {4, "Bat Average", A::None, S::BattingAverage},
    {5, "Wickets", A::None, S::Wickets},
    {6, "Bowl Average", A::None, S::BowlingAverage},
};
// Keys 1 to 11 of the odd-coded statistics views; every batting row of kStatsViews holds odd
// codes, so the parity fallback below lines up with them.
const SortColumn kStatsBattingColumns[] = {
    {1, "Name", A::Name},
    {2, "Matches", A::None, S::Matches},
    {3, "Innings", A::None, S::Innings},
    {4, "Not Outs", A::None, S::NotOuts},
    {5, "Runs", A::None, S::Runs},
    {6, "Average", A::None, S::BattingAverage},
    {7, "Highest Score", A::None, S::HighestScore},
    {8, "100's", A::None, S::Hundreds},
    {9, "50's", A::None, S::Fifties},
    {10, "Catches", A::None, S::Catches},
    {11, "Stumpings", A::None, S::Stumpings},
};
// Keys 1 to 10 of the even-coded statistics views, the bowling rows of kStatsViews.
const SortColumn kStatsBowlingColumns[] = {
    {1, "Name", A::Name},
    {2, "Matches", A::None, S::Matches},
    {3, "Balls", A::None, S::BallsBowled},
    {4, "Runs Conceded", A::None, S::RunsConceded},
    {5, "Wickets", A::None, S::Wickets},
    {6, "Average", A::None, S::BowlingAverage},
    {7, "Best Bowling (Innings)", A::None, S::BestInningsBowling},
    {8, "Best Bowling (Match)", A::None, S::BestMatchBowling},
    {9, "4 wicket innings/5wi", A::None, S::FiveWicketInnings},
    {10, "5wm/10wm", A::None, S::TenWicketMatches},
};

// Returns the first entry with the key, or null; the pointer points into a static table and stays
// valid.
template <size_t N>
const SortColumn* findColumn(const SortColumn (&columns)[N], int32_t key)
{
    for (const SortColumn& c : columns)
        if (c.key == key)
            return &c;
    return nullptr;
}

// The column of a view and key, with the statistics block it reads; the
// column is marked as not sorting where it only captions.
bool lookUpColumn(int32_t view, int32_t key, int32_t statsFormat, SortColumn& column, int32_t& block)
{
    const SortColumn* found = nullptr;
    // Skill and basic views read no statistics, so block 0 stands for them.
    block = 0;
    int32_t family = -1, format = 0;
    switch (view) {
    case COUNTRY_VIEW_BASIC: found = findColumn(kBasicColumns, key); break;
    case COUNTRY_VIEW_AVAILABILITY: found = findColumn(kAvailabilityColumns, key); break;
    case COUNTRY_VIEW_BATTING: found = findColumn(kBattingSkillColumns, key); break;
    case COUNTRY_VIEW_BOWLING: found = findColumn(kBowlingSkillColumns, key); break;
    case COUNTRY_VIEW_CAREER:
    case COUNTRY_VIEW_SEASON:
        found = findColumn(kOverviewColumns, key);
        if (found == nullptr)
            return false;
        column = *found;
        // Statistic columns sort only with a format of 1 to 6: view 5095, key 3 and format 4 give
        // Runs from block 3, while format 0 gives block -1 and only a caption.
        if (key >= 2 && (statsFormat < 1 || statsFormat > 6))
            column.sorts = false;
        block = statisticsBlockOfView(view, statsFormat);
        return true;
    default:
        // The block of a statistics view comes from its own code and ignores statsFormat, e.g.
        // 5022 is family 2, format 3, block 8.
        if (findStatsView(view, family, format)) {
            found = (family == STATS_CAREER_BATTING || family == STATS_SEASON_BATTING)
                        ? findColumn(kStatsBattingColumns, key)
                        : findColumn(kStatsBowlingColumns, key);
            block = statisticsBlockOfView(view, statsFormat);
            break;
        }
        // Any other view: its name column, and the captions of the statistics
        // views of its parity.
        if (key == 1) {
            found = &kBasicColumns[0];
            break;
        }
        // Odd views borrow batting captions for keys 2 to 11 and even views borrow bowling
        // captions for keys 2 to 10; these columns never sort.
        if (view % 2 != 0 && key >= 2 && key <= 11)
            found = findColumn(kStatsBattingColumns, key);
        else if (view % 2 == 0 && key >= 2 && key <= 10)
            found = findColumn(kStatsBowlingColumns, key);
        if (found == nullptr)
            return false;
        column = *found;
        column.sorts = false;
        return true;
    }
    if (found == nullptr)
        return false;
    column = *found;
    return true;
}

// Null for a negative index or one past the end of db_countries.
const CCountry* countryAtIndex(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= db_countries.size())
        return nullptr;
    return &db_countries[static_cast<size_t>(index)];
}

// Indexed by the format of a family squad record: 0 test, 1 ODI, 2 T20.
const char* kFormatWords[3] = {"test", "ODI", "T20"};

} // namespace

// Inverse of findStatsView, e.g. family 3 and format 6 give 5028; any argument outside the table
// gives 0.
int32_t statisticsViewCode(int32_t family, int32_t format)
{
    if (family < 0 || family > 3 || format < 1 || format > 6)
        return 0;
    return kStatsViews[family][format - 1];
}

int32_t statisticsViewFamily(int32_t view)
{
    int32_t family = -1, format = 0;
    return findStatsView(view, family, format) ? family : -1;
}

// Career families give blocks 0 to 5 and season families give blocks 6 to 11. For example, 5016
// (family 3, format 2) gives block 7, and view 5096 with format 4 gives block 9.
int32_t statisticsBlockOfView(int32_t view, int32_t format)
{
    int32_t family = -1, viewFormat = 0;
    if (findStatsView(view, family, viewFormat)) {
        const bool season = family == STATS_SEASON_BATTING || family == STATS_SEASON_BOWLING;
        return season ? viewFormat + 5 : viewFormat - 1;
    }
    if ((view == COUNTRY_VIEW_CAREER || view == COUNTRY_VIEW_SEASON) && format >= 1 && format <= 6)
        return view == COUNTRY_VIEW_CAREER ? format - 1 : format + 5;
    return -1;
}

// Ids of 100 to 199 are 'A' sides and ids from 200 up are U19 sides, and subtracting the offset
// gives the senior side: 245 gives nationality 45 with age group 1.
void applyCountryPoolRules(CCoachSettings& settings, int32_t sideId, int32_t squadType)
{
    int32_t senior = sideId;
    if (sideId >= 200)
        senior = sideId - 200;
    else if (sideId >= 100)
        senior = sideId - 100;
    settings.mi_nationality = senior;
    settings.mi_ageGroup = sideId >= 200 ? 1 : 0;
    // Squad types 0 and 2 clear the first flag, 1 and 3 clear the second, and 6 clears the third;
    // types 4 and 5 leave all three set.
    settings.mb_allowFlag1 = (squadType == 0 || squadType == 2) ? 0 : 1;
    settings.mb_allowFlag2 = (squadType == 1 || squadType == 3) ? 0 : 1;
    settings.mb_allowFlag3 = squadType == 6 ? 0 : 1;
}

// Tick 8, for example, maps to mb_allowBowling[2]. Callers must check for null, which comes back
// for tick 0 or 15 and up.
uint8_t* countryFilterFlag(CCoachSettings& settings, int32_t tick)
{
    if (tick >= 1 && tick <= 5)
        return &settings.mb_allowPosition[tick - 1];
    if (tick >= 6 && tick <= 11)
        return &settings.mb_allowBowling[tick - 6];
    switch (tick) {
    case 12: return &settings.mb_allowNonBowlers;
    case 13: return &settings.mb_allowInjured;
    case 14: return &settings.mb_allowKeepers;
    default: return nullptr;
    }
}

std::vector<int32_t> findCountryPoolPlayers(const CCoachSettings& settings)
{
    std::vector<CSearchResult> results;
    // The search writes into the copy's result pointer, so the caller's settings keep their own
    // mp_results; the local vector outlives the only call that uses it.
    CCoachSettings copy = settings;
    copy.mp_results = &results;
    searchPlayers(copy);
    std::vector<int32_t> pool;
    pool.reserve(results.size());
    for (const CSearchResult& r : results) {
        // Ids are kept in search order even when invalid; only valid ones get their first-block
        // bowling average recomputed.
        pool.push_back(r.mi_id);
        if (isValidPlayer(r.mi_id))
            db_players[static_cast<size_t>(r.mi_id)].mc_stats[0].calcBowlingAverage();
    }
    return pool;
}

std::vector<int32_t> countrySquadList(const CCountry& side, int32_t squadType)
{
    // Returns a copy, so changing the result leaves the side's squad untouched.
    return side.mi_squads[squadListOfType(squadType)];
}

const char* sortCountryPlayerList(std::vector<int32_t>& list, int32_t view, int32_t key, int32_t statsFormat)
{
    // Entries outside the player table (a squad of a damaged save) stay
    // after every player, in index order.
    std::vector<int32_t> outside;
    std::vector<int32_t> players;
    players.reserve(list.size());
    // Ids that fall outside db_players are split off before sorting, since the sort keys read
    // player records.
    for (int32_t id : list)
        (id >= 0 && static_cast<size_t>(id) < db_players.size() ? players : outside).push_back(id);
    std::sort(outside.begin(), outside.end());
    // Name order is the base order that the column sort starts from, and the only order for name
    // columns and for pairs that have no column.
    sortPlayers(players, CPlayerSortKey::ofAttribute(SortAttribute::Name));
    SortColumn column{};
    int32_t block = 0;
    const bool found = lookUpColumn(view, key, statsFormat, column, block);
    // The second sort is skipped for the name column, for caption-only columns and when the pair
    // is unknown; a block of -1 is read as block 0.
    if (found && column.sorts && column.attribute != SortAttribute::Name)
        sortPlayers(players, column.attribute == SortAttribute::None
                                 ? CPlayerSortKey::ofStatistic(std::max(block, 0), column.statistic)
                                 : CPlayerSortKey::ofAttribute(column.attribute));
    list = std::move(players);
    list.insert(list.end(), outside.begin(), outside.end());
    // Even when this returns null, the list has still been put in name order, with the outside ids
    // at the end.
    return found ? column.caption : nullptr;
}

std::vector<CSquadMenuItem> buildSquadMenuItems(int32_t shownIndex, const int32_t family[3], int32_t player)
{
    std::vector<CSquadMenuItem> items;
    const CCountry* shown = countryAtIndex(shownIndex);
    // An index outside db_countries gives an empty menu.
    if (shown == nullptr)
        return items;

    // The other sides of the family that hold the player in a squad.
    const CFamilySquadRecord record = findFamilySquadRecord(shownIndex, family, player);
    const int32_t recordSide = record.mi_side, recordFormat = record.mi_format;
    const bool recordConfirmed = record.mb_confirmed;

    const int32_t type = shown->mi_squadType;
    const char* level = shown->mi_kind == COUNTRY_KIND_U19 ? "U19" : shown->mi_kind == COUNTRY_KIND_A ? "'A' team" : "full";
    // The squad type sets the format word: 6 gives T20, 0 and 2 give test, and every other type
    // gives ODI.
    const char* format = type == 6 ? "T20" : (type == 0 || type == 2) ? "test" : "ODI";
    char text[128];
    // Add and Remove are left out only when the player is confirmed away with another side of the
    // family. A record that is not confirmed still offers them, and adds a note below.
    if (!(recordSide >= 0 && recordConfirmed)) {
        std::snprintf(text, sizeof text, "Add to %s %s squad", level, format);
        items.push_back({text, SQUAD_MENU_ADD, 0});
        std::snprintf(text, sizeof text, "Remove from %s %s squad", level, format);
        items.push_back({text, SQUAD_MENU_REMOVE, 0});
    }
    if (recordSide >= 0) {
        const char* name = db_countries[static_cast<size_t>(recordSide)].ms_name;
        if (!recordConfirmed)
            std::snprintf(text, sizeof text, "Note: Already in %s %s squad", name, kFormatWords[recordFormat]);
        else
            std::snprintf(text, sizeof text, "Ineligible: Away with %s %s squad", name, kFormatWords[recordFormat]);
        items.push_back({text, SQUAD_MENU_NOTICE, 0});
    }
    // Done is always the last item, whichever items come before it.
    items.push_back({"Done", SQUAD_MENU_DONE, 0});

    const std::vector<int32_t>& squad = shown->mi_squads[squadListOfType(type)];
    bool inSquad = false;
    for (int32_t p : squad)
        inSquad = inSquad || p == player;
    // Exactly one of Add and Remove is greyed: Add when the player is already in the shown side's
    // squad for its type, Remove when he is not.
    for (CSquadMenuItem& item : items) {
        if (item.id == SQUAD_MENU_ADD)
            item.greyed = inSquad ? 1 : 0;
        else if (item.id == SQUAD_MENU_REMOVE)
            item.greyed = inSquad ? 0 : 1;
    }
    return items;
}
