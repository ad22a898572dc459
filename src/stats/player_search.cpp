/*
 * Runs the player, club, country and competition searches. Both player searches share passes,
 * which applies a criteria record's filters one after another, and the two differ only in the
 * parameters they hand it. searchByName reads the global criteria for players, and matches clubs,
 * countries and competitions by a case-ignored substring of the given text. searchPlayers fills
 * the result vector that its own record points to. Case is ignored by lowering both sides with
 * lowered before comparing.
 */
#include "stats/player_search.h"

#include <cctype>

#include "world/cricket.h"
#include "data/tables.h"

std::vector<CSearchResult> g_searchResults;

namespace {

// Only the first two flag allowances and panel flag 1 are set here; everything else keeps the
// record's defaults.
CCoachSettings startCriteria()
{
    CCoachSettings criteria;
    criteria.mb_allowFlag1 = 0;
    criteria.mb_allowFlag2 = 0;
    criteria.mb_panelFlags[1] = 0;
    return criteria;
}

std::string lowered(const char* text)
{
    std::string s(text);
    // Each char is cast to unsigned char before std::tolower, which is undefined for negative
    // values other than EOF.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The age groups of the criteria record.
enum : int32_t {
    kAgeAll = 0,
    kAgeUnder19 = 1,
    kAgeUnder27 = 2,
    kAgeOver34 = 3,
};

// The batting bands Opener, Top Order, Middle Order, Late Order and Tail
// Ender; a position of 6 lies in two of them.
constexpr int32_t kBandFirst[5] = {1, 3, 6, 8, 10};
// Position 6 falls in both Top Order and Middle Order, so turning off either band excludes a
// player in that position.
constexpr int32_t kBandLast[5] = {2, 6, 7, 9, 11};

// The player test of both searches; the two differ in the oldest age of the
// under-27 group and in the name search's refusal of an empty surname.
bool passes(const CPlayer& p, const CCoachSettings& c, const std::string& name, int32_t under27Oldest,
            bool needSurname)
{
    if (p.isInactive() || p.mb_excluded)
        return false;
    // Once a nationality is asked for, players whose nationality is below 1 fail as well.
    if (c.mi_nationality > 0 && (p.mi_nationality < 1 || p.mi_nationality != c.mi_nationality))
        return false;
    if (needSurname && p.ms_surname[0] == '\0')
        return false;
    // The surname filter is a substring test on lowered text; an empty filter accepts every
    // surname.
    if (!name.empty() && lowered(p.ms_surname).find(name) == std::string::npos)
        return false;
    // Age groups apply only while a g_cricket object exists; without one, every age passes.
    if (c.mi_ageGroup != kAgeAll && g_cricket != nullptr) {
        if (c.mi_ageGroup == kAgeUnder19 && !p.isUnder19Eligible())
            return false;
        // The oldest age allowed is 26 in the name search and 27 in the criteria search, so a
        // 27-year-old passes only the latter.
        if (c.mi_ageGroup == kAgeUnder27 && p.getAge() > under27Oldest)
            return false;
        // The over-34 group accepts 34 and older.
        if (c.mi_ageGroup == kAgeOver34 && p.getAge() < 34)
            return false;
    }
    const uint8_t flags[6] = {p.mb_retiredTest, p.mb_retiredOdi, p.mb_retiredT20i,
                              p.mb_noFirstClass, p.mb_noOneDay, p.mb_noT20};
    const uint8_t allowed[6] = {c.mb_allowFlag1, c.mb_allowFlag2, c.mb_allowFlag3,
                                c.mb_allowFlag4, c.mb_allowFlag5, c.mb_allowFlag6};
    // Each of the six flags that a player has set needs its matching allowance, and a cleared flag
    // is never checked.
    for (int k = 0; k < 6; ++k)
        if (flags[k] && !allowed[k])
            return false;
    for (int band = 0; band < 5; ++band)
        if (!c.mb_allowPosition[band] && p.mi_fcPosition >= kBandFirst[band] && p.mi_fcPosition <= kBandLast[band])
            return false;
    // Bowling types 1 to 6 index the allowances from 0; type 0 is judged as a non-bowler below,
    // and other values are not tested.
    if (p.mi_bowlingType >= 1 && p.mi_bowlingType <= 6 && !c.mb_allowBowling[p.mi_bowlingType - 1])
        return false;
    const bool keeper = p.mi_keeper == 1 || p.mi_keeper == 2;
    // A keeper who does not bowl is not treated as a non-bowler; he is judged by the keeper
    // allowance instead.
    if (p.mi_bowlingType == 0 && !keeper && !c.mb_allowNonBowlers)
        return false;
    if (keeper && !c.mb_allowKeepers)
        return false;
    if (p.mb_injured && !c.mb_allowInjured)
        return false;
    return true;
}

// kSearchAll matches every kind.
bool wants(int32_t asked, int32_t kind)
{
    return asked == kSearchAll || asked == kind;
}

} // namespace

// Initialized once at static start-up from startCriteria.
CCoachSettings g_searchCriteria = startCriteria();

void searchByName(int32_t kind, std::string text)
{
    g_searchResults.clear();
    // The lowered text is used only for clubs, countries and competitions; players are matched
    // against the criteria's own name.
    const std::string wanted = lowered(text.c_str());
    if (wants(kind, kSearchPlayer)) {
        const std::string name = lowered(g_searchCriteria.ms_name.c_str());
        // The scan stops at whichever is smaller, the table size or g_playerCount, and the table
        // index is stored as the result id.
        for (size_t i = 0; i < db_players.size() && static_cast<int32_t>(i) < g_playerCount; ++i)
            if (passes(db_players[i], g_searchCriteria, name, 26, true))
                g_searchResults.push_back({kSearchPlayer, static_cast<int32_t>(i)});
    }
    if (wants(kind, kSearchClub))
        for (const CTeam& team : db_teams)
            if (lowered(team.ms_name).find(wanted) != std::string::npos)
                g_searchResults.push_back({kSearchClub, team.mi_id});
    if (wants(kind, kSearchCountry))
        for (const CCountry& country : db_countries)
            if (lowered(country.ms_name).find(wanted) != std::string::npos)
                g_searchResults.push_back({kSearchCountry, country.mi_id});
    if (wants(kind, kSearchCompetition))
        for (const CCompetition& competition : db_competitions)
            if (lowered(competition.ms_name).find(wanted) != std::string::npos)
                g_searchResults.push_back({kSearchCompetition, competition.mi_id});
}

void searchPlayers(CCoachSettings criteria)
{
    // A record without a result vector returns before anything is cleared.
    if (criteria.mp_results == nullptr)
        return;
    std::vector<CSearchResult>& results = *criteria.mp_results;
    results.clear();
    const std::string name = lowered(criteria.ms_name.c_str());
    for (size_t i = 0; i < db_players.size() && static_cast<int32_t>(i) < g_playerCount; ++i)
        if (passes(db_players[i], criteria, name, 27, false))
            results.push_back({kSearchPlayer, static_cast<int32_t>(i)});
}
