// The default players of the world: "players.cd9" with its binary twin
// db240782.dbj, the player extras "pl_extra.csv" (the captaincies of the
// full sides and of the clubs) and the injury kinds db291299.dbj.
//
// Every full side's country has kClubsPerFullSide clubs of 18 to 22 players
// of its nationality; in every club a handful of players are of
// international class, so each full side can choose from more than forty
// players of its own. Every other country has a squad's worth of its own
// players without a club. Skills are on the game's 0..100 scales and within
// the ranges the player generator draws from: a player's level is at most
// 1.03 of his country's quality (a full side's best players stand in the
// sixties and seventies, its county cricketers in the forties to sixties, the
// other countries' players in the twenties to forties), every skill within
// two of its base, aggression 27 to 56, and specialist bowlers bat as the
// generator's tail does. Everything is drawn from a fixed seed.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/byte_io.h"
#include "data/player_tables.h"
#include "data/table_file.h"
#include "maker.h"
#include "name_families.h"
#include "people/player.h"
#include "world_plan.h"

namespace {

// The year the default world is set in: a new game starts in April 2012.
constexpr int kWorldYear = 2012;
constexpr int kOtherCountryPlayers = 20;

// Aggression as the player generator draws it (27 to 56), from 35: the
// players reader redraws anything lower, and the binary twin must hold what
// the reader makes of the text.
constexpr int kAggressionLow = 35;
constexpr int kAggressionHigh = 56;
constexpr int kBaseAggressionLow = 25;
constexpr int kBaseAggressionHigh = 54;

enum class Role { Opener, Batsman, SeamAllRounder, SpinAllRounder, Keeper, Seamer, FingerSpinner, WristSpinner };

bool isAllRounder(Role r)
{
    return r == Role::SeamAllRounder || r == Role::SpinAllRounder;
}
bool isSpinner(Role r)
{
    return r == Role::FingerSpinner || r == Role::WristSpinner;
}
bool isBowler(Role r)
{
    return r == Role::Seamer || isSpinner(r);
}

// Skills stay within 6..99: the loader redraws lower batting and bowling
// skills at random.
int skill(int v)
{
    return std::clamp(v, 6, 99);
}

// ---------------------------------------------------------------------------
// Career statistics

enum Format { kLong = 0, kOneDay = 1, kShort = 2 };

// A career block from the player's skills and the matches he has played.
void fillCareer(CHistoryRecord& b, Rng& rng, int matches, Format format, const CPlayer& p, Role role)
{
    if (matches <= 0)
        return;
    const double bat = (p.mi_frontFoot + p.mi_backFoot + p.mi_offside + p.mi_onside) / 4.0;
    const double bowl = p.mi_bowlSkill;
    const bool keeper = p.mi_keeper == 1;
    b.mi_matches = matches;

    // Batting.
    double inningsPerMatch = format == kLong ? 1.7 : 0.9;
    if (isBowler(role))
        inningsPerMatch *= format == kLong ? 0.8 : 0.45;
    // Never more innings than matches in a one-innings format.
    b.mi_innings = std::max(0, static_cast<int>(matches * inningsPerMatch + rng.next(3)));
    if (format != kLong)
        b.mi_innings = std::min(b.mi_innings, matches);
    else
        b.mi_innings = std::min(b.mi_innings, 2 * matches);
    const double notOutShare = isBowler(role) ? 0.3 : isAllRounder(role) || keeper ? 0.14 : 0.08;
    b.mi_notOuts = std::min(b.mi_innings, static_cast<int>(b.mi_innings * notOutShare + rng.next(2)));
    const double averageShare[3] = {0.55, 0.5, 0.38};
    double average = bat * averageShare[format] * (85 + rng.next(31)) / 100.0;
    const int outs = b.mi_innings - b.mi_notOuts;
    b.mi_runs = static_cast<int>(average * std::max(outs, 0) + rng.next(10) * (b.mi_notOuts > 0 ? 1 : 0));
    if (b.mi_innings > 0) {
        const double highShare[3] = {3.4, 2.6, 2.2};
        b.mi_highScore = std::min(b.mi_runs, static_cast<int>(average * highShare[format]) + rng.next(25));
        b.mb_highScoreNotOut = rng.chance(20) ? 1 : 0;
    }
    const double runsPerFifty[3] = {330.0, 330.0, 260.0};
    if (b.mi_highScore >= 100)
        b.mi_hundreds = std::max(1, static_cast<int>(b.mi_runs * (average / 45.0) / 1800.0));
    if (b.mi_highScore >= 50)
        b.mi_fifties = std::max(1, static_cast<int>(b.mi_runs / runsPerFifty[format]) - b.mi_hundreds);
    const double fourShare[3] = {0.12, 0.09, 0.1};
    const double sixShare[3] = {0.006, 0.015, 0.045};
    b.mi_fours = static_cast<int>(b.mi_runs * fourShare[format]);
    b.mi_sixes = static_cast<int>(b.mi_runs * sixShare[format] * (p.mi_aggression / 60.0));

    // Fielding.
    const double catchShare[3] = {0.45, 0.35, 0.3};
    b.mi_catches = static_cast<int>(matches * catchShare[format] * (keeper ? 4.5 : 1.0));
    if (keeper)
        b.mi_stumpings = static_cast<int>(matches * (format == kLong ? 0.3 : 0.35));

    // Bowling.
    double ballsPerMatch = 0.0;
    if (isBowler(role))
        ballsPerMatch = format == kLong ? 165 : format == kOneDay ? 54 : 21;
    else if (isAllRounder(role))
        ballsPerMatch = format == kLong ? 90 : format == kOneDay ? 36 : 14;
    else if (!keeper && bowl >= 15)
        ballsPerMatch = format == kLong ? 8 : 2;
    b.mi_ballsBowled = static_cast<int>(matches * ballsPerMatch * (80 + rng.next(41)) / 100.0);
    if (b.mi_ballsBowled <= 0)
        return;
    const double economy[3] = {std::clamp(3.6 - (bowl - 50) / 60.0, 2.4, 5.5),
                               std::clamp(5.4 - (bowl - 50) / 40.0, 3.8, 7.5),
                               std::clamp(8.2 - (bowl - 50) / 25.0, 6.0, 10.5)};
    const double strikeRate[3] = {std::max(40.0, 75 - (bowl - 50) * 0.6), std::max(28.0, 48 - (bowl - 50) * 0.35),
                                  std::max(14.0, 24 - (bowl - 50) * 0.18)};
    b.mi_runsConceded = static_cast<int>(b.mi_ballsBowled * economy[format] / 6.0);
    b.mi_wickets = static_cast<int>(b.mi_ballsBowled / strikeRate[format]);
    const double maidenShare[3] = {0.22, 0.06, 0.012};
    b.mi_maidens = static_cast<int>(b.mi_ballsBowled / 6 * maidenShare[format]);
    if (b.mi_wickets > 0) {
        const int bestCap[3] = {9, 7, 6};
        const int runsPerWicket[3] = {11, 9, 6};
        b.mi_bestWickets = std::min({b.mi_wickets, bestCap[format], 1 + rng.range(1, 2 + static_cast<int>(bowl) / 20)});
        b.mi_bestRuns = b.mi_bestWickets * runsPerWicket[format] + rng.next(21);
        if (format == kLong) {
            b.mi_bestMatchWickets = std::min(b.mi_wickets, b.mi_bestWickets + rng.next(5));
            b.mi_bestMatchRuns = b.mi_bestRuns + rng.range(20, 70);
        }
        const int perFour[3] = {12, 15, 20};
        const int perFive[3] = {22, 40, 120};
        b.mi_fourWickets = b.mi_wickets / perFour[format];
        b.mi_fiveWickets = b.mi_wickets / perFive[format];
        if (b.mi_bestWickets >= 4)
            b.mi_fourWickets = std::max(b.mi_fourWickets, 1);
        if (b.mi_bestWickets >= 5)
            b.mi_fiveWickets = std::max(b.mi_fiveWickets, 1);
        if (format == kLong)
            b.mi_tenWicketMatches = b.mi_bestMatchWickets >= 10 ? std::max(1, b.mi_wickets / 120) : 0;
    }
}

// ---------------------------------------------------------------------------
// Players

struct Maker {
    Rng rng{20120401ULL};
    std::vector<CPlayer> players;
    std::vector<int> levels; // the level each player was made at, by index
    std::vector<Role> roles;
    std::set<std::tuple<std::string, int, int, int>> surnamesAndBirths;

    std::map<int, std::vector<int>> surnameUses; // by country, per name of its list

    const std::string& pick(const std::vector<std::string>& list)
    {
        return list[static_cast<size_t>(rng.next(static_cast<int>(list.size())))];
    }

    // A surname of the country's list of the first name's family: from the
    // drawn one on, the first of those its players carry least often, so
    // that a side repeats a surname only once every name of its family is
    // taken. One draw, as for any name.
    const std::string& pickSurname(int country, int family)
    {
        const std::vector<std::string>& list = plannedSurnames(country);
        const std::vector<int>& families = plannedSurnameFamilies(country);
        std::vector<int>& uses = surnameUses[country];
        uses.resize(list.size(), 0);
        const size_t drawn = static_cast<size_t>(rng.next(static_cast<int>(list.size())));
        auto fits = [&](size_t k) { return families[k] == family; };
        bool any = false;
        int fewest = 0;
        for (size_t k = 0; k < list.size(); ++k) {
            if (fits(k) && (!any || uses[k] < fewest)) {
                fewest = uses[k];
                any = true;
            }
        }
        if (!any)
            return list[drawn];
        size_t k = drawn;
        while (!fits(k) || uses[k] != fewest)
            k = (k + 1) % list.size();
        ++uses[k];
        return list[k];
    }

    // By country and class (1 international, 0 the rest), per name of its
    // list.
    std::map<std::pair<int, int>, std::vector<int>> firstNameUses;

    // A first name of the country's list: from the drawn one on, the first
    // of those its players of the class carry least often, so that the
    // names go round before one comes back and a national squad seldom
    // holds one name twice. One draw, as for any name.
    // A distinctive name (isDistinctiveFirstName) is given once in the
    // world: once any player carries it, it is passed over.
    size_t pickFirstName(int country, int nameClass)
    {
        const std::vector<std::string>& list = plannedFirstNames(country);
        std::vector<int>& uses = firstNameUses[{country, nameClass}];
        uses.resize(list.size(), 0);
        size_t k = static_cast<size_t>(rng.next(static_cast<int>(list.size())));
        auto open = [&](size_t i) { return distinctiveGiven.count(list[i]) == 0; };
        int fewest = -1;
        for (size_t i = 0; i < list.size(); ++i) {
            if (open(i) && (fewest < 0 || uses[i] < fewest))
                fewest = uses[i];
        }
        if (fewest < 0)
            return k; // every name of the list is a distinctive one given already
        while (!open(k) || uses[k] != fewest)
            k = (k + 1) % list.size();
        ++uses[k];
        if (isDistinctiveFirstName(list[k]))
            distinctiveGiven.insert(list[k]);
        return k;
    }
    std::set<std::string> distinctiveGiven;

    void nameAndBirth(CPlayer& p, int country, int age, int nameClass)
    {
        const std::vector<std::string>& firstNames = plannedFirstNames(country);
        const size_t first = pickFirstName(country, nameClass);
        copyFieldText(p.ms_firstName, firstNames[first].c_str());
        const int family = plannedFirstNameFamilies(country)[first];
        char initials[4] = {p.ms_firstName[0], 0, 0, 0};
        if (rng.chance(65))
            initials[1] = pick(firstNames)[0];
        copyFieldText(p.ms_initials, initials);
        // Surname and birth date together name a player in the extras table:
        // no two players share both.
        for (;;) {
            copyFieldText(p.ms_surname, pickSurname(country, family).c_str());
            p.mi_birthDay = rng.range(1, 28);
            p.mi_birthMonth = rng.range(1, 12);
            // Born so as to be `age` on 1 April of the world's year.
            p.mi_birthYear = kWorldYear - age - (p.mi_birthMonth > 4 ? 1 : 0);
            if (surnamesAndBirths.emplace(p.ms_surname, p.mi_birthDay, p.mi_birthMonth, p.mi_birthYear).second)
                break;
        }
        copyFieldText(p.ms_altSurname, "-");
    }

    // A skill drawn around its base as the player generator varies one:
    // within two either side.
    int vary(int base) { return skill(base + rng.range(-2, 2)); }

    void battingSkills(CPlayer& p, int base)
    {
        p.mi_baseBatting = skill(base);
        for (int* v : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offside, &p.mi_onside, &p.mi_vsPace, &p.mi_vsSpin})
            *v = vary(p.mi_baseBatting);
    }

    // A player who does not bowl: no base bowling, and the token skills the
    // generator gives him (a varied skill of 4 or less is redrawn as 5 to
    // 12), from 6 so that the reader keeps them as they are.
    void noBowling(CPlayer& p)
    {
        p.mi_baseBowling = 0;
        for (int* v : {&p.mi_bowlSkill, &p.mi_consistency, &p.mi_variation, &p.mi_movement})
            *v = rng.range(6, 12);
    }

    // The batting of a specialist bowler made at a level: the bands the
    // player generator draws from, by level.
    int tailBatting(int level, bool spin)
    {
        if (spin) {
            if (level > 70)
                return rng.range(9, 20);
            if (level > 50)
                return rng.range(6, 24);
            if (level > 30)
                return rng.range(6, 17);
            return rng.range(6, 10);
        }
        if (level > 70)
            return rng.range(8, 17);
        if (level > 50)
            return rng.range(6, 21);
        if (level > 30)
            return rng.range(6, 14);
        return rng.range(6, 7);
    }

    void bowlingSkills(CPlayer& p, int base, bool /*spin*/)
    {
        p.mi_baseBowling = skill(base);
        for (int* v : {&p.mi_bowlSkill, &p.mi_consistency, &p.mi_variation, &p.mi_movement})
            *v = vary(p.mi_baseBowling);
    }

    // One player of a country, for a club (0 none), made at a level on the
    // 0..100 scale; his first name goes round those of his class. A hitter
    // (a batsman) bats with the aggression of a twenty-over specialist,
    // just above the 50 that twenty-over selection asks of a batsman.
    int make(int country, int club, Role role, int level, int age, int nameClass = 0, bool hitter = false)
    {
        CPlayer p;
        nameAndBirth(p, country, age, nameClass);
        p.mi_nationality = country;
        p.mi_secondNationality = 0;
        p.mi_nhTeam = club;
        p.mi_shTeam = 0;
        p.mi_leadership = std::clamp(rng.range(10, 60) + (age - 20) * 2, 5, 95);
        p.mi_injuryProneness = rng.range(5, 60) + (isBowler(role) && !isSpinner(role) ? 10 : 0);
        p.mi_battingHand = rng.chance(28) ? 1 : 0;
        p.mi_bowlingArm = rng.chance(23) ? 1 : 0;

        const int young = age <= 23 ? rng.range(5, 14) : age <= 27 ? rng.range(0, 5) : 0;
        int aggression = kAggressionLow;
        switch (role) {
        case Role::Opener:
        case Role::Batsman:
            battingSkills(p, level + rng.range(-3, 3));
            // A useful part-timer at most: his bowling stays well below
            // his batting.
            bowlingSkills(p, std::min(rng.range(20, 40), p.mi_baseBatting * 3 / 5), false);
            // Most batsmen bowl a little, off spin, leg spin or medium pace,
            // with the bowling type of that style; the rest do not bowl.
            {
                const int style = rng.next(100);
                if (style < 25) {
                    p.mi_bowlingType = style < 5 ? 6 : 5;
                    bowlingSkills(p, std::min(rng.range(30, 50), p.mi_baseBatting * 3 / 5), true);
                } else if (style < 60) {
                    p.mi_bowlingType = 4;
                } else {
                    p.mi_bowlingType = 0;
                    noBowling(p);
                }
            }
            aggression = hitter ? rng.range(51, 52) : rng.range(38, 56);
            p.mi_fcPosition = role == Role::Opener ? rng.range(1, 2) : rng.range(3, 6);
            break;
        case Role::Keeper:
            battingSkills(p, level - rng.range(6, 16));
            // Keepers do not bowl.
            p.mi_bowlingType = 0;
            noBowling(p);
            aggression = rng.range(35, 56);
            p.mi_fcPosition = rng.range(5, 7);
            break;
        case Role::SeamAllRounder:
        case Role::SpinAllRounder: {
            const bool spin = role == Role::SpinAllRounder;
            // Both halves of his game near his level, as the generator
            // draws them.
            battingSkills(p, level + rng.range(-6, 5));
            bowlingSkills(p, level + rng.range(-6, 5), spin);
            p.mi_bowlingType = spin ? (rng.chance(20) ? 6 : 5) : rng.range(2, 4);
            aggression = rng.range(38, 56);
            p.mi_fcPosition = rng.range(5, 8);
            break;
        }
        case Role::Seamer:
            bowlingSkills(p, level + rng.range(-3, 3), false);
            battingSkills(p, tailBatting(level, false));
            if (level >= 75)
                p.mi_bowlingType = rng.chance(55) ? 1 : 2;
            else if (level >= 60)
                p.mi_bowlingType = rng.range(1, 3);
            else
                p.mi_bowlingType = rng.range(2, 4);
            aggression = rng.range(35, 45);
            p.mi_fcPosition = rng.range(9, 11);
            break;
        case Role::FingerSpinner:
        case Role::WristSpinner:
            bowlingSkills(p, level + rng.range(-3, 3), true);
            battingSkills(p, tailBatting(level, true));
            p.mi_bowlingType = role == Role::FingerSpinner ? 5 : 6;
            if (role == Role::WristSpinner && p.mi_bowlingArm == 1 && !rng.chance(40))
                p.mi_bowlingArm = 0;
            aggression = rng.range(35, 45);
            p.mi_fcPosition = rng.range(8, 10);
            break;
        }
        p.mi_aggression = std::clamp(aggression, kAggressionLow, kAggressionHigh);
        p.mi_baseAggression = std::clamp(aggression + rng.range(-3, 3), kBaseAggressionLow, kBaseAggressionHigh);
        p.mi_loPosition = std::clamp(p.mi_fcPosition + (role == Role::SeamAllRounder || role == Role::SpinAllRounder
                                                            ? -rng.range(0, 2)
                                                            : 0),
                                     1, 11);
        // The floors the generator keeps specialist bowlers above.
        if (role == Role::Seamer && p.mi_baseBowling < 15)
            bowlingSkills(p, rng.range(15, 19), false);
        if (isSpinner(role) && p.mi_baseBowling <= 24)
            bowlingSkills(p, rng.range(24, 25), true);
        p.mi_battingPotential = skill(p.mi_baseBatting + young);
        p.mi_bowlingPotential = p.mi_baseBowling > 0 ? skill(p.mi_baseBowling + young) : 0;

        // Fielding.
        // Fielding between half his level and his level, with the
        // generator's floors: a professional fields near his level, so the
        // draw keeps to the upper part of that range.
        int fielding = level - 1 - rng.next(std::max(1, level / 5));
        if (level > 65 && fielding < 35)
            fielding = rng.range(35, 39);
        else if (level > 40 && level <= 65 && fielding < 25)
            fielding = rng.range(30, 53);
        else if (level <= 40 && fielding < 20)
            fielding = rng.range(30, 44);
        p.mi_baseFielding = fielding;
        for (int* v : {&p.mi_throwing, &p.mi_speed, &p.mi_catchingNear, &p.mi_catchingFar})
            *v = vary(fielding);
        if (role == Role::Keeper) {
            p.mi_keeper = 1;
            p.mi_fieldingPreference = 0;
            p.mi_keepingCatching = skill(level + rng.range(-3, 2));
            p.mi_keepingMovement = skill(level + rng.range(-3, 2));
        } else {
            p.mi_keeper = rng.chance(4) ? 2 : 0;
            p.mi_fieldingPreference = rng.range(1, 3);
            p.mi_keepingCatching = rng.range(1, 10);
            p.mi_keepingMovement = rng.range(1, 10);
        }

        // Domestic careers from the age of nineteen or so.
        const int seasons = std::max(0, age - 19);
        fillCareer(p.mc_stats[0], rng, seasons * rng.range(3, 8), kLong, p, role);
        fillCareer(p.mc_stats[1], rng, seasons * rng.range(4, 10), kOneDay, p, role);
        fillCareer(p.mc_stats[2], rng, std::max(0, age - 20) * rng.range(5, 11), kShort, p, role);

        p.mi_id = static_cast<int>(players.size());
        players.push_back(p);
        levels.push_back(level);
        roles.push_back(role);
        return p.mi_id;
    }

    // International careers of a player of international class. A full
    // member's player has played no more of a format's matches than his
    // side played since his first season (the history the head-to-head
    // table holds).
    void addInternationalCareer(int index, bool testSide)
    {
        CPlayer& p = players[static_cast<size_t>(index)];
        const Role role = roles[static_cast<size_t>(index)];
        const int age = kWorldYear - p.mi_birthYear;
        const int years = std::max(0, age - 22);
        auto capped = [&](int drawn, int format) {
            if (!testSide)
                return drawn;
            const int sideMatches = plannedMatchesSince(p.mi_nationality, format, kWorldYear - years);
            return std::min(drawn, sideMatches * rng.range(70, 100) / 100);
        };
        if (testSide)
            fillCareer(p.mc_stats[3], rng, capped(years * rng.range(1, 7), 0), kLong, p, role);
        fillCareer(p.mc_stats[4], rng, capped(years * rng.range(testSide ? 3 : 1, testSide ? 12 : 5), 1), kOneDay, p,
                   role);
        fillCareer(p.mc_stats[5], rng, capped(years * rng.range(1, testSide ? 7 : 5), 2), kShort, p, role);
    }
};

// The roles of a club squad of n players (18 to 22) and of another
// country's squad.
std::vector<Role> squadRoles(int n)
{
    std::vector<Role> roles = {Role::Opener,         Role::Opener,         Role::Batsman,       Role::Batsman,
                               Role::Batsman,        Role::Batsman,        Role::SeamAllRounder, Role::SeamAllRounder,
                               Role::SpinAllRounder, Role::Keeper,         Role::Keeper,        Role::Seamer,
                               Role::Seamer,         Role::Seamer,         Role::Seamer,        Role::Seamer,
                               Role::FingerSpinner,  Role::WristSpinner};
    const Role extra[] = {Role::Opener, Role::Seamer, Role::Batsman, Role::FingerSpinner};
    for (int i = 0; static_cast<int>(roles.size()) < n; ++i)
        roles.push_back(extra[i % 4]);
    return roles;
}

// Of international class in a club: the first opener, the first two
// batsmen, the first all-rounder, the first keeper, the first two seamers
// and one specialist spinner, the first of the kind the club favours (finger
// spin or wrist spin, in turn from club to club) when it has one.
bool isStarSlot(const std::vector<Role>& roles, size_t slot, Role favouredSpin)
{
    if (isSpinner(roles[slot])) {
        const bool hasFavoured = std::find(roles.begin(), roles.end(), favouredSpin) != roles.end();
        const Role star = hasFavoured ? favouredSpin : roles[slot];
        for (size_t i = 0; i < slot; ++i)
            if (roles[i] == star || (!hasFavoured && isSpinner(roles[i])))
                return false;
        return roles[slot] == star;
    }
    int same = 0;
    for (size_t i = 0; i < slot; ++i) {
        const Role r = roles[i];
        if (r == roles[slot] || (isAllRounder(r) && isAllRounder(roles[slot])))
            ++same;
    }
    switch (roles[slot]) {
    case Role::Batsman:
    case Role::Seamer:
        return same < 2;
    default:
        return same < 1;
    }
}

// The hitters among a club's players of international class: its first
// opener and its first batsman. Every club gives its country the same
// number of them, so that no full side's twenty-over squad is left with its
// best batsmen too sedate to be picked.
bool isHitterSlot(const std::vector<Role>& roles, size_t slot)
{
    const Role role = roles[slot];
    if (role != Role::Opener && role != Role::Batsman)
        return false;
    for (size_t i = 0; i < slot; ++i) {
        if (roles[i] == role)
            return false;
    }
    return true;
}

// The candidates for a captaincy: batsmen, all-rounders and keepers of at
// least 26, the best first.
int bestLeader(const Maker& maker, const std::vector<int>& candidates)
{
    int best = -1;
    for (int i : candidates) {
        const CPlayer& p = maker.players[static_cast<size_t>(i)];
        const Role role = maker.roles[static_cast<size_t>(i)];
        if (isBowler(role) || kWorldYear - p.mi_birthYear < 26)
            continue;
        if (best < 0 || maker.levels[static_cast<size_t>(i)] > maker.levels[static_cast<size_t>(best)])
            best = i;
    }
    if (best < 0 && !candidates.empty())
        best = candidates.front();
    return best;
}

// A player's level as a share (in per cent) of his country's quality: the
// generator makes a side's players at 0.85 to 1.03 of it, so no player
// stands above 1.03 of his country's quality.
int levelOf(int quality, int percent)
{
    return quality * std::min(percent, 103) / 100;
}

// The edge of the country's character (points per hundred of its quality)
// that a role draws on: batsmen and keepers its batting, seamers and seam
// all-rounders its pace, spinners and spin all-rounders its spin.
int edgeOf(const PlannedCountry& country, Role role)
{
    switch (role) {
    case Role::Opener:
    case Role::Batsman:
    case Role::Keeper: return country.batEdge;
    case Role::Seamer:
    case Role::SeamAllRounder: return country.paceEdge;
    default: return country.spinEdge;
    }
}

// ---------------------------------------------------------------------------
// Files

void appendBlockColumns(std::string& line, const CHistoryRecord& b)
{
    const int values[kStatsBlockTextColumns] = {
        b.mi_matches,       b.mi_innings,    b.mi_notOuts,       b.mi_runs,           b.mi_highScore,
        b.mb_highScoreNotOut, b.mi_hundreds, b.mi_fifties,       b.mi_fours,          b.mi_sixes,
        b.mi_catches,       b.mi_stumpings,  b.mi_ballsBowled,   b.mi_maidens,        b.mi_runsConceded,
        b.mi_wickets,       b.mi_bestWickets, b.mi_bestRuns,     b.mi_bestMatchWickets, b.mi_bestMatchRuns,
        b.mi_fourWickets,   b.mi_fiveWickets, b.mi_tenWicketMatches};
    for (int v : values)
        line += "," + std::to_string(v);
}

// One line of "players.cd9": the 201 columns of a player.
std::string playerLine(const CPlayer& p)
{
    std::string line = p.ms_firstName;
    line += ",";
    line += p.ms_initials;
    line += ",";
    line += p.ms_surname;
    auto add = [&](int v) { line += "," + std::to_string(v); };
    for (int v : {p.mi_birthDay, p.mi_birthMonth, p.mi_birthYear, p.mi_nationality, p.mi_nhTeam, p.mi_shTeam,
                  p.mi_leadership, p.mi_auxE, p.mb_homeQualifiedAbroad ? -5 : p.mi_secondNationality,
                  p.mi_injuryProneness, p.mi_baseBatting, p.mi_baseAggression, p.mi_baseBowling, p.mi_baseFielding,
                  p.mi_battingPotential, p.mi_battingHand, p.mi_fcPosition, p.mi_loPosition, p.mi_frontFoot,
                  p.mi_backFoot, p.mi_offside, p.mi_onside, p.mi_vsPace, p.mi_vsSpin, p.mi_aggression,
                  p.mi_bowlingPotential, p.mi_bowlingArm, p.mi_bowlingType, p.mi_bowlSkill, p.mi_consistency,
                  p.mi_variation, p.mi_movement, p.mi_fieldingPreference, p.mi_throwing, p.mi_speed,
                  p.mi_catchingNear, p.mi_catchingFar, p.mi_keeper, p.mi_keepingCatching, p.mi_keepingMovement})
        add(v);
    for (int block = 0; block < 6; ++block)
        appendBlockColumns(line, p.mc_stats[block]);
    add(p.mb_retiredTest);
    add(p.mb_retiredOdi);
    add(0);       // not used by the game
    line += ","; // a text not used by the game
    for (int v : {p.mi_auxA, p.mi_islTeam, p.mi_islSeasons, p.mi_islWage, p.mi_auxB, p.mi_auxC})
        add(v);
    line += ",";
    line += p.ms_altSurname;
    for (int v : {p.mi_bblTeam, p.mi_bblSeasons, p.mi_bblWage, p.mi_auxG, p.mi_auxH, static_cast<int>(p.mb_retiredT20i),
                  static_cast<int>(p.mb_noFirstClass), static_cast<int>(p.mb_noOneDay), static_cast<int>(p.mb_noT20)})
        add(v);
    return line;
}

bool writeText(const std::string& path, const std::string& text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    if (writeWholeFile(path, bytes))
        return true;
    fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

void writePlayers(const MakerContext& ctx, const std::vector<CPlayer>& players)
{
    std::string text;
    ByteWriter binary;
    binary.i32(static_cast<int32_t>(players.size()));
    for (const CPlayer& p : players) {
        text += playerLine(p);
        text += "\n";
        writePlayerBinaryRecord(binary, p);
    }
    writeText(ctx.dbDir + "/players.cd9", text);
    writeWholeFile(ctx.dbDir + "/db240782.dbj", binary.bytes());
}

struct Captaincy {
    int player;
    int side;
};

void writeExtras(const MakerContext& ctx, const std::vector<CPlayer>& players, const std::vector<Captaincy>& captains)
{
    std::string text;
    for (const Captaincy& c : captains) {
        const CPlayer& p = players[static_cast<size_t>(c.player)];
        for (int kind = 1; kind <= 3; ++kind) {
            char line[160];
            snprintf(line, sizeof line, "%s,%s,%d,%d,%d,%d,%d,%d\n", p.ms_firstName, p.ms_surname, p.mi_birthDay,
                     p.mi_birthMonth, p.mi_birthYear, kExtraCaptaincy, c.side, kind);
            text += line;
        }
    }
    writeText(ctx.dbDir + "/pl_extra.csv", text);
}

// The injury kinds, each id its position in the table.
void writeInjuries(const MakerContext& ctx)
{
    struct Kind {
        const char* name;
        int days;
    };
    static const Kind kinds[] = {
        {"Hamstring strain", 21},      {"Side strain", 35},           {"Groin strain", 18},
        {"Sprained ankle", 14},        {"Broken finger", 28},         {"Dislocated finger", 12},
        {"Back spasm", 7},             {"Stress fracture (back)", 120}, {"Torn calf muscle", 30},
        {"Knee ligament damage", 90},  {"Shoulder impingement", 25},  {"Bruised heel", 6},
        {"Tennis elbow", 20},          {"Concussion", 8},             {"Fractured thumb", 35},
        {"Split webbing", 10},         {"Rib injury", 21},            {"Quad strain", 16},
        {"Achilles tendinitis", 40},   {"Torn knee cartilage", 75},   {"Stomach bug", 3},
        {"Migraine", 2},               {"Chest infection", 6},        {"Broken toe", 25},
        {"Stiff neck", 4},             {"Wrist sprain", 14},          {"Fractured cheekbone", 42},
        {"Shin splints", 21},          {"Hip flexor strain", 18},     {"Dislocated shoulder", 100},
        {"Torn hamstring", 60},        {"Broken arm", 70},            {"Twisted knee", 9},
        {"Bruised hand", 5},           {"Lower back strain", 24},     {"Abdominal tear", 45},
    };
    ByteWriter out;
    out.i32(static_cast<int32_t>(std::size(kinds)));
    int id = 0;
    for (const Kind& kind : kinds) {
        CInjury injury;
        injury.mi_id = id++;
        copyFieldText(injury.ms_name, kind.name);
        injury.mi_days = kind.days;
        writeInjuryRecord(out, injury);
    }
    writeWholeFile(ctx.dbDir + "/db291299.dbj", out.bytes());
}

} // namespace

void makePlayers(const MakerContext& ctx)
{
    Maker maker;
    std::vector<Captaincy> captains;

    for (const PlannedCountry& country : kPlannedCountryTable) {
        const int quality = static_cast<int>(country.quality);
        std::vector<int> internationals;
        if (country.clubCount > 0) {
            for (int k = 0; k < country.clubCount; ++k) {
                const int club = country.firstClub + k;
                const std::vector<Role> roles = squadRoles(18 + maker.rng.next(5));
                const Role favouredSpin = k % 2 == 0 ? Role::FingerSpinner : Role::WristSpinner;
                std::vector<int> squad;
                for (size_t slot = 0; slot < roles.size(); ++slot) {
                    const bool star = isStarSlot(roles, slot, favouredSpin);
                    const int edge = edgeOf(country, roles[slot]);
                    const int level = star ? levelOf(quality, maker.rng.range(80, 100) + edge)
                                           : quality - maker.rng.range(8, 28) + quality * edge / 100;
                    int age = star ? maker.rng.range(22, 34) : maker.rng.range(20, 35);
                    if (!star && slot + 2 >= roles.size())
                        age = maker.rng.range(17, 19); // the club's youngsters
                    const int player =
                        maker.make(country.id, club, roles[slot], level, age, star ? 1 : 0, star && isHitterSlot(roles, slot));
                    squad.push_back(player);
                    if (star)
                        internationals.push_back(player);
                }
                const int captain = bestLeader(maker, squad);
                maker.players[static_cast<size_t>(captain)].mi_leadership = maker.rng.range(60, 85);
                captains.push_back({captain, club});
            }
        } else {
            const std::vector<Role> roles = squadRoles(kOtherCountryPlayers);
            for (size_t slot = 0; slot < roles.size(); ++slot) {
                const int level = levelOf(quality, maker.rng.range(80, 99) + (slot < 4 ? 4 : 0));
                internationals.push_back(maker.make(country.id, 0, roles[slot], level, maker.rng.range(18, 35)));
            }
        }
        for (int player : internationals)
            maker.addInternationalCareer(player, country.clubCount > 0);
        const int captain = bestLeader(maker, internationals);
        maker.players[static_cast<size_t>(captain)].mi_leadership = maker.rng.range(75, 92);
        captains.push_back({captain, country.id});
    }

    writePlayers(ctx, maker.players);
    writeExtras(ctx, maker.players, captains);
    writeInjuries(ctx);
}
