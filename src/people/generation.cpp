/*
 * Reads the per-country first-name and surname lists into shared pools and makes new players.
 * readNameListsFrom gives each senior country, in table order, a run of names in each pool,
 * recorded by a start and a count. createRandomPlayer fills a CPlayer from a side and a quality
 * figure: nationality, names and birth date first, then makeSkills derives potentials and skills
 * from a quality figure that shrinks step by step. The record is then appended or written over an
 * old one, and tied to its club's squad and contract. generatePlayers makes a batch for one side,
 * and regeneratePlayer replaces an existing player with a fresh young one or appends one beside
 * him.
 */
#include "people/generation.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/club_management.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace {

// ---------------------------------------------------------------------------
// Name lists

constexpr const char* kStandInCountry = "England";
// A line of a name list keeps at most this many characters.
constexpr size_t kNameLineLimit = 254;

// Reads a name list: the first line holds the number of names, then one
// name a line. At most that many names are kept, bounded by the lines the
// file holds; empty lines are skipped. False when the file does not open.
bool readNameFile(const std::string& path, std::vector<std::string>& names)
{
    // Cleared first, so a failed read leaves the vector empty rather than holding the previous
    // country's names.
    names.clear();
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes))
        return false;
    size_t pos = 0;
    // Yields the next line without its newline or a trailing carriage return, cut to
    // kNameLineLimit characters. It returns false once pos passes the end, so a file ending in a
    // newline yields no extra empty line.
    auto nextLine = [&](std::string& line) {
        if (pos >= bytes.size())
            return false;
        size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\n')
            ++end;
        size_t length = end - pos;
        if (length > 0 && bytes[pos + length - 1] == '\r')
            --length;
        if (length > kNameLineLimit)
            length = kNameLineLimit;
        line.assign(reinterpret_cast<const char*>(bytes.data() + pos), length);
        pos = end + 1;
        return true;
    };
    std::string line;
    // A file that opens but is empty holds no count: the result is true with no names.
    if (!nextLine(line))
        return true;
    // A count that is not a number reads as 0 and keeps no names; a count larger than the file's
    // lines keeps only what the lines hold.
    const long declared = atol(line.c_str());
    // Blank lines do not count toward the declared number, so with a count of 3 and the lines A,
    // blank, B, C, all three names are kept.
    while (static_cast<long>(names.size()) < declared && nextLine(line)) {
        if (!line.empty())
            names.push_back(line);
    }
    return true;
}

std::string nameListPath(const char* folder, const std::string& country, const char* suffix)
{
    return std::string(folder) + "/" + country + suffix;
}

// The names of one country's list of the given kind ("_fnames.csv" or
// "_snames.csv"): its own list when its name can name a file, the file opens
// and it holds more than the minimum of names; otherwise the England list,
// whatever its size.
void readCountryNames(const char* folder, const char* countryName, const char* suffix,
                      std::vector<std::string>& names)
{
    const std::string name(countryName);
    if (!name.empty() && sanitiseFileName(name.c_str()) == name) {
        // A list with kMinimumNameListSize names or fewer counts as too short, and the England
        // list then replaces its names.
        if (readNameFile(nameListPath(folder, name, suffix), names) &&
            static_cast<int>(names.size()) > kMinimumNameListSize)
            return;
    } else {
        logMessage("Country name \"%s\" cannot name a name list: using the %s list", countryName, kStandInCountry);
    }
    if (!readNameFile(nameListPath(folder, kStandInCountry, suffix), names))
        logMessage("Error reading name list %s", nameListPath(folder, kStandInCountry, suffix).c_str());
}

void readPools(const char* folder, const char* suffix, std::vector<std::string>& pool, std::vector<int>& starts,
               std::vector<int>& counts)
{
    int start = 0;
    std::vector<std::string> names;
    // Only senior sides get an entry, in the countries table's order, so starts and counts are
    // indexed by senior country and not by table row.
    for (const CCountry& country : db_countries) {
        if (country.mi_kind != COUNTRY_KIND_SENIOR)
            continue;
        readCountryNames(folder, country.ms_name, suffix, names);
        pool.insert(pool.end(), names.begin(), names.end());
        starts.push_back(start);
        counts.push_back(static_cast<int>(names.size()));
        // Starts are running offsets into the pool: lists of 40 and 55 names give starts 0 and 40.
        start += static_cast<int>(names.size());
    }
}

// ---------------------------------------------------------------------------
// Generation

constexpr int32_t kFirstClubId = 1000;
constexpr int32_t kNorthernRegionGroup = 4;
// Players made for a side without a name list take the names of this
// country.
constexpr int32_t kStandInNameCountry = 2;
// Youth intakes are recorded from the second season of a game on.
constexpr int32_t kFirstGameSeason = 374;
// The highest quality figure the generator works with.
constexpr double kHighestQuality = 1000.0;
// Before this season the sides made by generatePlayers are weakened.
constexpr int32_t kFullStrengthSeason = 380;

// Side ids from 1000 up are clubs; lower ids are international sides.
bool isClub(int32_t sideId)
{
    return sideId >= kFirstClubId;
}

// The full side of an international side: the senior side of an 'A' or U19
// side.
int32_t fullSideOf(int32_t sideId)
{
    // Ids 200 to 299, which generatePlayers treats as youth sides, and ids 100 to 199 map down by
    // their hundred: 215 and 115 both give 15.
    if (sideId >= 200 && sideId < 300)
        return sideId - 200;
    if (sideId >= 100 && sideId < 200)
        return sideId - 100;
    return sideId;
}

bool isU19Club(int32_t clubId)
{
    // Only a known club can count as U19; an unknown id reads as not U19.
    return teamExists(clubId) && db_teams[getTeamIndex(clubId)].mi_kind == TEAM_KIND_U19;
}

float countryQuality(int32_t countryId)
{
    // An unknown country gives 0, which generatePlayers turns into its default of 17.
    if (!countryExists(countryId))
        return 0.0f;
    return db_countries[getCountryIndex(countryId)].mf_quality;
}

// Toward zero; a value beyond the int32 range is held at its bound, and no
// number counts as 0.
int32_t truncated(double v)
{
    // NaN is the only value that is unequal to itself.
    if (v != v)
        return 0;
    if (v <= -2147483648.0)
        return INT32_MIN;
    if (v >= 2147483647.0)
        return INT32_MAX;
    return static_cast<int32_t>(v);
}

// A draw bounded by a part of x: the bound is truncated.
int32_t drawBelow(double bound)
{
    // Example: a bound of 27.8 draws randomDraw(27).
    return randomDraw(truncated(bound));
}

// Growth and shrink factors by age.
void ageFactors(int32_t age, double& grow, double& shrink)
{
    // Younger players get a larger growth factor, which lifts a potential above the quality
    // figure, and a smaller shrink on the figure used for later skills; from 30 both factors are
    // 1.
    if (age < 21) {
        grow = 1.1;
        shrink = 0.85;
    } else if (age <= 24) {
        grow = 1.06;
        shrink = 0.9;
    } else if (age <= 29) {
        grow = 1.05;
        shrink = 0.95;
    } else {
        grow = 1.0;
        shrink = 1.0;
    }
}

} // namespace

// The fielding floor with the current quality.
int32_t applyFieldingFloor(int32_t f, double x)
{
    // The floor rises with quality: with x at 50, a fielding figure of 20 is replaced by 30 plus a
    // draw below 24, while with x at 30 only figures below 20 are lifted.
    if (x > 65.0) {
        if (f < 35)
            f = randomDraw(5) + 35;
    } else if (x > 40.0) {
        if (f < 25)
            f = randomDraw(24) + 30;
    } else if (f < 20) {
        f = randomDraw(15) + 30;
    }
    return f;
}

// Higher potentials favour lower type numbers: above 85, half the first draws give type 1, while
// at 50 or below type 4 is the usual result.
int32_t seamerBowlingType(int32_t potential)
{
    if (potential > 85) {
        if (randomDraw(6) < 3)
            return 1;
        if (randomDraw(2) == 1)
            return 2;
        return randomDraw(2) == 1 ? 4 : 3;
    }
    if (potential > 70) {
        if (randomDraw(7) < 3)
            return 2;
        if (randomDraw(3) == 1)
            return 1;
        return randomDraw(2) == 1 ? 4 : 3;
    }
    if (potential > 50) {
        if (randomDraw(3) == 1)
            return 3;
        if (randomDraw(10) == 1)
            return randomDraw(5) == 2 ? 2 : 1;
        return 4;
    }
    if (randomDraw(4) == 1)
        return 3;
    if (randomDraw(17) == 1)
        return randomDraw(7) == 2 ? 2 : 1;
    return 4;
}

namespace {

// A youth intake of a club, recorded from the second season of a game on.
void recordYouthIntake(int32_t clubId, int32_t player)
{
    CTransfer transfer;
    transfer.mo_date = g_cricket->mo_date;
    transfer.mi_from = -2;
    transfer.mi_to = clubId;
    transfer.mi_player = player;
    db_transfers.push_back(transfer);
}

// A new player written over an old record keeps these of the old one: his
// fielding preference, catch rating, forms, last match date, away kind,
// statistics (the caller clears them) and the contracts of clubs he no
// longer has.
void keepOldPlayerFields(CPlayer& p, const CPlayer& old)
{
    // A player written over an old record starts outside any current match.
    p.mi_currentMatch = -1;
    p.mi_fieldingPreference = old.mi_fieldingPreference;
    p.mi_catchRating = old.mi_catchRating;
    p.mf_battingForm = old.mf_battingForm;
    p.mf_bowlingForm = old.mf_bowlingForm;
    p.mc_lastMatchDate = old.mc_lastMatchDate;
    p.mi_awayKind = old.mi_awayKind;
    // Statistics are copied whole here; regeneratePlayer clears their totals afterwards.
    for (int block = 0; block < 12; ++block)
        p.mc_stats[block] = old.mc_stats[block];
    // The old contract is inherited only in a hemisphere where the new player has no club; the
    // club's contract is set afresh by createRandomPlayer.
    if (p.mi_nhTeam <= 0)
        p.mc_nhContract = old.mc_nhContract;
    if (p.mi_shTeam <= 0)
        p.mc_shContract = old.mc_shContract;
}

// Skills and attributes of a new player by role; x is the quality figure,
// shrunk as the potentials grow.
void makeSkills(CPlayer& p, int32_t ageClass, int32_t kind, double x)
{
    double grow;
    double shrink;
    // getAge is called on the new player, whose birth date createRandomPlayer sets before this
    // runs.
    ageFactors(p.getAge(), grow, shrink);

    int32_t b = 0;
    int32_t w = 0;
    int32_t f = 0;
    // For the young age class, batting potential is rebased at 10% above current batting, and x
    // shrinks by a further fifth for the skills that follow; spinners and seamers skip this step.
    auto youngStep = [&] {
        if (ageClass == kAgeClassYoung) {
            p.mi_battingPotential = truncated(b * 1.1);
            x *= 0.8;
        }
    };
    auto otherKeepingSkills = [&] {
        p.mi_keepingCatching = randomDraw(10) + 1;
        p.mi_keepingMovement = randomDraw(10) + 1;
    };

    switch (kind) {
    case kRoleKeeper:
        // A keeper's batting is half of x plus a draw below half of x: with x at 60, that is 30
        // plus a draw below 30.
        b = truncated(drawBelow(x / 2) + x / 2);
        p.mi_battingPotential = truncated(b * grow);
        x *= shrink;
        youngStep();
        w = 0;
        f = truncated(randomDraw(6) + x - 3);
        p.mi_fcPosition = randomDraw(4) + 3;
        p.mi_keeper = 1;
        p.mi_keepingCatching = truncated(randomDraw(6) + x - 3);
        p.mi_keepingMovement = truncated(randomDraw(6) + x - 3);
        break;
    case kRoleOpener:
    case kRoleBatsman:
        // Example: at age 22, grow is 1.06 and shrink is 0.9, so an x of 60 sets potential 63,
        // then x becomes 54 and b is 52 or 53.
        p.mi_battingPotential = truncated(x * grow);
        x *= shrink;
        b = truncated(randomDraw(2) + x - 2);
        youngStep();
        w = 0;
        // Fielding is drawn from the shrunk x and stays around or below it before the floor is
        // applied.
        f = applyFieldingFloor(truncated(drawBelow(x / 2) + x / 2), x);
        p.mi_catchRating = randomDraw(5) + f + 5;
        // Openers take positions 1 or 2, and other batsmen positions 3 to 6.
        p.mi_fcPosition = kind == kRoleOpener ? randomDraw(2) + 1 : randomDraw(4) + 3;
        otherKeepingSkills();
        break;
    case kRoleAllRounder:
        p.mi_battingPotential = truncated(x * grow);
        x *= shrink;
        // Batting and bowling both sit within 6 of the once-shrunk x, and bowling potential grows
        // from that smaller x, not from the original one.
        b = truncated(randomDraw(12) + x - 6);
        w = truncated(randomDraw(12) + x - 6);
        p.mi_bowlingPotential = truncated(x * grow);
        x *= shrink;
        youngStep();
        // Fielding uses the twice-shrunk x and a wider draw (x/1.7) than the other roles.
        f = applyFieldingFloor(truncated(drawBelow(x / 1.7) + x / 2), x);
        p.mi_catchRating = randomDraw(5) + f + 10;
        p.mi_fcPosition = randomDraw(3) + 6;
        otherKeepingSkills();
        break;
    case kRoleSpinner:
    case kRoleSeamer: {
        const bool spinner = kind == kRoleSpinner;
        p.mi_bowlingPotential = truncated(x * grow);
        x *= shrink;
        w = truncated(randomDraw(2) + x - 2);
        if (spinner) {
            // Bowlers' batting comes from quality bands rather than from x directly, and spinners
            // get slightly higher bands than seamers.
            if (x > 70)
                b = randomDraw(12) + 9;
            else if (x > 50)
                b = randomDraw(19) + 6;
            else if (x > 30)
                b = randomDraw(12) + 6;
            else
                b = randomDraw(7) + 4;
        } else {
            if (x > 70)
                b = randomDraw(10) + 8;
            else if (x > 50)
                b = randomDraw(17) + 5;
            else if (x > 30)
                b = randomDraw(10) + 5;
            else
                b = randomDraw(5) + 3;
        }
        // Batting potential grows from the banded figure, and x shrinks a second time before
        // fielding.
        p.mi_battingPotential = truncated(b * grow);
        x *= shrink;
        f = applyFieldingFloor(truncated(drawBelow(x / 2) + x / 2), x);
        p.mi_fcPosition = spinner ? randomDraw(3) + 8 : randomDraw(3) + 9;
        otherKeepingSkills();
        // A spinner's bowling at or below 24 is lifted to 24 or 25, and a seamer's below 15 is
        // lifted to 15 through 19.
        if (spinner && w <= 24)
            w = randomDraw(2) + 24;
        if (!spinner && w < 15)
            w = randomDraw(5) + 15;
        break;
    }
    default:
        break;
    }

    // Bowling type by role.
    switch (kind) {
    case kRoleKeeper:
    case kRoleOpener:
    case kRoleBatsman:
        p.mi_bowlingType = 0;
        break;
    case kRoleAllRounder:
        p.mi_bowlingType = randomDraw(6) + 2;
        break;
    case kRoleSpinner:
        // Spinners take type 5 or 6.
        p.mi_bowlingType = randomDraw(2) + 5;
        break;
    case kRoleSeamer:
        p.mi_bowlingType = seamerBowlingType(p.mi_bowlingPotential);
        break;
    default:
        break;
    }

    p.mi_loPosition = p.mi_fcPosition;
    // A type outside 0 to 6 is reset to 0, and type 0 means no bowling: the base bowling figure is
    // zeroed.
    if (p.mi_bowlingType < 0 || p.mi_bowlingType > 6)
        p.mi_bowlingType = 0;
    if (p.mi_bowlingType == 0)
        w = 0;
    p.mi_baseBatting = b;
    p.mi_baseBowling = w;
    p.mi_baseFielding = f;

    // Each detailed skill varies by up to 2 around its base; a base of 0, as non-bowlers have for
    // bowling, gives skills of 5 to 12 through varySkill's floor.
    for (int32_t* skill : {&p.mi_frontFoot, &p.mi_backFoot, &p.mi_offside, &p.mi_onside, &p.mi_vsPace, &p.mi_vsSpin})
        *skill = varySkill(b);
    p.mi_aggression = randomDraw(30) + 27;
    for (int32_t* skill : {&p.mi_bowlSkill, &p.mi_consistency, &p.mi_variation, &p.mi_movement})
        *skill = varySkill(w);
    for (int32_t* skill : {&p.mi_throwing, &p.mi_speed, &p.mi_catchingNear, &p.mi_catchingFar})
        *skill = varySkill(f);
    p.mi_islTeam = 0;
    p.mi_bblTeam = 0;
}

// Copies a name of the country's list into the member, or one of the
// stand-in country's when the country has none.
template <size_t N>
void drawName(char (&member)[N], const char* (*draw)(int), int32_t country)
{
    const char* name = draw(country);
    if (strcmp(name, "-") == 0)
        name = draw(kStandInNameCountry);
    copyFieldText(member, name);
}

} // namespace

// ---------------------------------------------------------------------------
// Name lists

void Read_NameLists()
{
    readNameListsFrom(kNameListFolder);
}

void readNameListsFrom(const char* folder)
{
    // All six tables are cleared first because readPools only appends; without this, a second call
    // would duplicate every list.
    g_firstNamePool.clear();
    g_surnamePool.clear();
    g_firstNameStart.clear();
    g_firstNameCount.clear();
    g_surnameStart.clear();
    g_surnameCount.clear();
    readPools(folder, "_fnames.csv", g_firstNamePool, g_firstNameStart, g_firstNameCount);
    // Surnames are read in their own pass, so a country's surname start and count need not match
    // its first-name ones.
    readPools(folder, "_snames.csv", g_surnamePool, g_surnameStart, g_surnameCount);
}

void randomisePlayerNames()
{
    for (CPlayer& p : db_players) {
        copyFieldText(p.ms_firstName, getRandomFirstName(p.mi_nationality));
        copyFieldText(p.ms_surname, getRandomSurname(p.mi_nationality));
        // The initials are rebuilt from the new first name alone, which drops any middle initials.
        const char initials[2] = {p.ms_firstName[0], 0};
        copyFieldText(p.ms_initials, initials);
    }
}

// ---------------------------------------------------------------------------
// Generation

int32_t varySkill(int32_t base)
{
    // Example: a base of 30 gives 28 to 32.
    const bool up = randomDraw(2) == 1;
    const int32_t step = randomDraw(3);
    int32_t skill = up ? base + step : base - step;
    // Any result of 4 or less, including a negative one from a small base, is replaced by 5 to 12.
    if (skill <= 4)
        skill = randomDraw(8) + 5;
    return skill;
}

int32_t createRandomPlayer(int32_t sideId, int32_t ageClass, int32_t kind, float quality, int32_t target,
                           int32_t filler)
{
    // Returns -1 without game state, because the current date drives the birth year and the youth
    // intake records.
    if (!g_cricket) {
        logMessage("createRandomPlayer: no game state");
        return -1;
    }
    // Below 5 counts as 5; a quality far beyond the skill scale (a damaged
    // countries table) is held where no skill can overflow.
    double x = quality >= 5.0f ? quality : 5.0;
    if (x > kHighestQuality)
        x = kHighestQuality;
    CPlayer p;

    // Nationality.
    const bool forClub = isClub(sideId);
    // An unknown club id still gets a player, of nationality 0, but no club, squad place, intake
    // record or contract.
    const bool clubKnown = forClub && teamExists(sideId);
    int32_t nationality;
    if (forClub) {
        if (!clubKnown)
            logMessage("createRandomPlayer: no club %d", sideId);
        nationality = clubKnown ? db_teams[getTeamIndex(sideId)].mi_country : 0;
    } else {
        // International sides give the senior country's id, so a player made for side 215 is of
        // country 15.
        nationality = fullSideOf(sideId);
    }
    p.mi_nationality = nationality;
    p.mi_secondNationality = -1;

    // Names.
    drawName(p.ms_firstName, getRandomFirstName, nationality);
    char initials[4] = {p.ms_firstName[0], 0, 0, 0};
    if (randomDraw(8) != 3) {
        initials[1] = getRandomFirstName(kStandInNameCountry)[0];
        if (randomDraw(24) == 11)
            initials[2] = getRandomFirstName(kStandInNameCountry)[0];
    }
    copyFieldText(p.ms_initials, initials);
    drawName(p.ms_surname, getRandomSurname, nationality);

    // Birth date.
    const int32_t year = g_cricket->mo_date.mi_year;
    p.mi_birthDay = randomDraw(30) + 1;
    p.mi_birthMonth = randomDraw(12) + 1;
    // Young players are 20 or 21 by year, youth players 17 or 18, and others 21 to 36.
    if (ageClass == kAgeClassYoung)
        p.mi_birthYear = year - 21 + randomDraw(2);
    else if (ageClass == kAgeClassYouth)
        p.mi_birthYear = year - 18 + randomDraw(2);
    else
        p.mi_birthYear = year - 36 + randomDraw(16);
    // Days run from 1 to 30, so only February needs a smaller range; the 31st is never drawn.
    if (p.mi_birthMonth == 2 && p.mi_birthDay > 28)
        p.mi_birthDay = randomDraw(28) + 1;

    // Attributes.
    p.mi_bowlingType = randomDraw(7);
    p.mi_battingHand = randomDraw(100) < 28 ? 1 : 0;
    p.mi_bowlingArm = randomDraw(100) < 23 ? 1 : 0;
    p.mf_fitness = 100.0f;
    p.mf_morale = static_cast<float>(randomDraw(50) + 30);
    p.mi_baseAggression = randomDraw(30) + 25;
    p.mi_catchRating = -2;
    p.mi_bowlingPotential = -2;
    p.mb_injured = 0;
    p.mi_injuryId = 0;
    p.mi_injuryDays = 0;
    p.mb_away = 0;
    p.mi_awayKind = 0;
    p.mb_generated = 1;

    makeSkills(p, ageClass, kind, x);

    // A target past the table's end is logged and turned into an append.
    if (target >= 0 && static_cast<size_t>(target) >= db_players.size()) {
        logMessage("createRandomPlayer: no player %d to write over, appending", target);
        target = -1;
    }
    // A filler is always appended, even with a target, so it never writes over an existing player.
    const bool append = target < 0 || filler != 0;
    // The index is fixed before the record exists, so the squad slot and the youth intake can name
    // it first.
    const int32_t index = append ? static_cast<int32_t>(db_players.size()) : target;

    // His club.
    if (clubKnown) {
        CTeam& club = db_teams[getTeamIndex(sideId)];
        const bool northern =
            countryExists(club.mi_country) &&
            db_countries[getCountryIndex(club.mi_country)].mi_regionGroup == kNorthernRegionGroup;
        // The club country's region group picks the slot: kNorthernRegionGroup gives the nh team,
        // and any other group or an unknown country gives the sh team.
        if (northern)
            p.mi_nhTeam = sideId;
        else
            p.mi_shTeam = sideId;
        // Fillers are never recorded as intakes, and neither are players made before the season
        // after kFirstGameSeason.
        if (g_cricket->mo_date.mi_season > kFirstGameSeason && filler == 0)
            recordYouthIntake(sideId, index);
        // The player takes the first empty (-1) squad slot; with a full squad he stays out of it
        // but still gets the club and the contract.
        for (int32_t& slot : club.mi_squad) {
            if (slot == -1) {
                slot = index;
                break;
            }
        }
    }

    p.mi_roleOverride = kind;
    p.mi_filler = filler != 0 ? 1 : 0;

    if (append) {
        p.mi_id = index;
        db_players.push_back(p);
        // g_playerCount follows the table size after each append.
        g_playerCount = static_cast<int32_t>(db_players.size());
    } else {
        // Writing over keeps some of the old player's fields, then replaces the whole record, id
        // included.
        keepOldPlayerFields(p, db_players[static_cast<size_t>(index)]);
        p.mi_id = index;
        db_players[static_cast<size_t>(index)] = p;
    }
    // His contract with the club he was made for, set afresh.
    if (clubKnown) {
        CPlayer& placed = db_players[static_cast<size_t>(index)];
        (sideId == placed.mi_nhTeam ? placed.mc_nhContract : placed.mc_shContract) = CPlayerContract();
        setClubContract(index, sideId);
    }
    return index;
}

void generatePlayers(int32_t count, int32_t sideId, int32_t filler)
{
    // Multipliers on country quality for the first five players: with q at 40 they give 41.2,
    // 38.4, 37.2, 38.0 and 34.0.
    static const float kFactors[5] = {1.03f, 0.96f, 0.93f, 0.95f, 0.85f};
    const bool forClub = isClub(sideId);
    int32_t country = sideId;
    if (forClub)
        country = teamExists(sideId) ? db_teams[getTeamIndex(sideId)].mi_country : 0;
    float q = countryQuality(country);
    // A country of unknown or zero quality, including that of an unknown club, uses 17.
    if (q == 0.0f)
        q = 17.0f;
    int32_t ageClass;
    // Club players take the youth or young class by the club's kind; international sides 200 to
    // 299 give youth, and other sides give young.
    if (forClub)
        ageClass = isU19Club(sideId) ? kAgeClassYouth : kAgeClassYoung;
    else
        ageClass = sideId >= 200 && sideId < 300 ? kAgeClassYouth : kAgeClassYoung;

    static const int32_t kRoles[6] = {kRoleOpener, kRoleBatsman, kRoleAllRounder, kRoleKeeper, kRoleSpinner,
                                      kRoleSeamer};
    float value = q;
    for (int32_t k = 0; k < count; ++k) {
        if (k < 5)
            value = q * kFactors[k];
        if (g_cricket && g_cricket->mo_date.mi_season < kFullStrengthSeason)
            value *= 0.45f;
        // Each of the six roles is equally likely.
        const int32_t role = kRoles[randomDraw(6)];
        createRandomPlayer(sideId, ageClass, role, value, -1, filler);
    }
}

void regeneratePlayer(int32_t player, int32_t useSide, int32_t sideId)
{
    if (player < 0 || static_cast<size_t>(player) >= db_players.size()) {
        logMessage("regeneratePlayer: no player %d", player);
        return;
    }
    if (!g_cricket) {
        logMessage("regeneratePlayer: no game state");
        return;
    }
    // Thirteen outcomes weight the roles: opener 2, batsman 3, all-rounder 2, keeper 1, spinner 2
    // and seamer 3.
    const int32_t draw = randomDraw(13);
    int32_t role;
    if (draw <= 1)
        role = kRoleOpener;
    else if (draw <= 4)
        role = kRoleBatsman;
    else if (draw <= 6)
        role = kRoleAllRounder;
    else if (draw == 7)
        role = kRoleKeeper;
    else if (draw <= 9)
        role = kRoleSpinner;
    else
        role = kRoleSeamer;

    const int32_t nationality = db_players[static_cast<size_t>(player)].mi_nationality;
    // Quality is the country's figure minus 15 plus a draw below 30, floored at 20, so a country
    // of 40 gives 25 to 54.
    float quality = static_cast<float>(randomDraw(30)) + (countryQuality(nationality) - 15.0f);
    if (quality < 20.0f)
        quality = 20.0f;

    // With the append setting on and no side requested, a new young player is made for the
    // nationality's side and the old record is left as it is.
    if (g_cricket->mb_regenerationAppends && useSide == 0) {
        createRandomPlayer(nationality, kAgeClassYoung, role, quality, -1, 0);
        return;
    }
    // Otherwise the new player is written over the old one, for the given side or for his
    // nationality's side.
    const int32_t side = useSide == 1 ? sideId : nationality;
    createRandomPlayer(side, kAgeClassYoung, role, quality, player, 0);
    CPlayer& p = db_players[static_cast<size_t>(player)];
    p.mb_generated = 1;
    // The statistics that keepOldPlayerFields carried over lose their totals, so the new player
    // starts with a clean record.
    for (CHistoryRecord& block : p.mc_stats)
        block.clearTotals();
}
