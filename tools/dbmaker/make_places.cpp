// The default places and fielding shapes: "grounds.csv", the weather regions
// (db020803.dbj), the fielding positions (db080106.dbj), the field setups
// (db250601.dbj) and "bowlplans.csv".
//
// Every ground-view coordinate is for a right-handed striker facing towards
// growing y from the stumps at (392, 248): the off side is towards smaller x,
// the leg side towards larger x; the ground's centre is (394, 280) and the
// playing area the disc of radius 262 around it.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/places.h"
#include "maker.h"
#include "name_families.h"
#include "world_plan.h"
#include "match/bowl_plan.h"

namespace {

// ---------------------------------------------------------------------------
// Countries and their grounds

// Every country of the world plan plays; the ten full sides (ids 1 to 10)
// get more grounds.
constexpr int kCountries = kPlannedCountries;
// Each country with an id up to kPlannedFullSides gets five grounds and every other country two
// (see groundCountOf). kTurnSpread, kBounceSpread and kShareByStanding are sized by the larger
// count and indexed by the ground's place k, so the two-ground countries only use their first two
// entries.
constexpr int kGroundsOfStrongSide = 5;
constexpr int kGroundsOfOtherSide = 2;

// Country ids are 1-based, so the caller must pass 1 to kCountries. Id 1 reads the first row of
// kPlannedCountryTable, and id 0 or one past the end would index outside the table.
const char* countryName(int country)
{
    return kPlannedCountryTable[country - 1].name;
}

// The weather regions of each country's grounds by climate, the first
// ground (the main one) first; a country with more grounds than listed
// cycles through its list. Regions are numbered as in kRegions below.
const std::vector<int> kCountryRegions[kCountries] = {
    {1},              // England
    {5, 4, 5, 4, 5},  // Australia: the southern cities, then the east coast
    {8, 9, 8, 9, 9},  // South Africa: the Highveld and the coasts
    {11, 12, 11, 14, 12}, // India: the northern plains, the coasts, Bengal
    {13},             // Sri Lanka
    {11, 12, 11, 12, 11}, // Pakistan: Punjab, Karachi's coast
    {6, 7, 6, 7, 6},  // New Zealand: North and South Islands
    {15},             // West Indies
    {14},             // Bangladesh
    {10},             // Zimbabwe
    {2},              // Ireland
    {17},             // Afghanistan
    {2},              // Scotland
    {3},              // Netherlands
    {19},             // Kenya
    {25},             // Canada
    {21},             // Namibia
    {16},             // UAE
    {18},             // Nepal
    {23},             // Hong Kong
    {16},             // Oman
    {24},             // Papua New Guinea
    {25},             // USA
    {28},             // Bermuda
    {3},              // Denmark
    {19},             // Uganda
    {22},             // Singapore
    {22},             // Malaysia
    {26},             // Italy
    {1},              // Jersey
    {1},              // Guernsey
    {3},              // Germany
    {24},             // Fiji
    {27},             // Argentina
    {20},             // Nigeria
    {19},             // Tanzania
    {24},             // Vanuatu
};

// Their pitches: the turn and bounce of the first ground; the others spread
// around them. A lower turn grips more (good for the spinners). A
// twenty-over match day draws its pitch from 2 below the ground's base to 1.1
// above and then takes 2 more off the turn, keeping it between 3.8 and 6: the
// bases of about 6.8 to 7.7 put most match days inside that range, so each
// ground keeps its character and few start at the 3.8 floor. Bounce runs from
// about 6 (low and slow, hard to score on) to about 7.7 (hard and true); one
// that keeps low on the day (bounce 6 or less) takes wickets far more often.
// Both are set so that the matches score as twenty-over cricket does
// (matchstats, and careersim for the October tournament). Nothing lies
// outside the range real pitches show.
const float kCountryPitch[16][2] = {
    {7.5f, 6.5f}, {7.7f, 7.5f}, {7.5f, 7.1f}, {6.9f, 6.2f}, {6.9f, 6.4f}, {7.1f, 6.5f}, {7.7f, 6.7f}, {7.3f, 7.1f},
    {6.8f, 6.1f}, {7.3f, 6.5f}, {7.7f, 7.1f}, {7.3f, 7.5f}, {7.5f, 7.1f}, {7.3f, 7.7f}, {7.1f, 7.3f}, {6.9f, 6.7f},
};

int regionOf(int country, int k)
{
    // Indexed by the 1-based country id, like every per-country table in this file. The caller
    // must keep the id in range.
    const std::vector<int>& regions = kCountryRegions[country - 1];
    // A country whose list is shorter than its number of grounds wraps round with the modulo.
    // England's {1} gives region 1 for every k. India's k = 3 reads the fourth entry, 14, and a k
    // of 5 would read the first entry again.
    return regions[static_cast<size_t>(k) % regions.size()];
}

float basePitch(int country, int which)
{
    // The first sixteen country ids have their own row in kCountryPitch, with 'which' 0 for the
    // turn and 1 for the bounce. Any higher id falls through to the shared characters below.
    if (country <= 16)
        return kCountryPitch[country - 1][which];
    // The other countries cycle through a few pitch characters, on the
    // full members' scale: a turn of 7.0 to 7.6 keeps most twenty-over match
    // days above the 3.8 floor (a base of 7.0 starts about a quarter of them
    // there), from a grip that helps the spinners to a true pitch.
    static const float kCharacters[6][2] = {
        {7.0f, 6.3f}, {7.4f, 6.6f}, {7.2f, 7.5f}, {7.1f, 6.9f}, {7.6f, 7.3f}, {7.3f, 6.1f},
    };
    // The modulo maps ids 17 onwards onto the six characters. Namibia (17) gets 17 % 6 = 5, that
    // is {7.3, 6.1}, and id 18 gets row 0, {7.0, 6.3]. Neighbouring ids therefore differ in
    // character.
    return kCharacters[country % 6][which];
}
const float kTurnSpread[kGroundsOfStrongSide] = {0.0f, 0.6f, -0.2f, 1.2f, 0.3f};
const float kBounceSpread[kGroundsOfStrongSide] = {0.0f, -0.5f, 0.7f, -0.4f, 1.0f};

// Town names in the sounds of each country's own places.
struct TownSounds {
    // A town name is one of the starts followed by one of the ends. buildGrounds picks both by
    // index arithmetic, so the order of the entries decides which towns come out.
    std::vector<const char*> starts;
    std::vector<const char*> ends;
};

// Also the fallback set: townSoundsOf uses it for any country id without its own case, and
// townSoundsOfFamily uses it when a family key is not found.
const TownSounds kBritishTowns = {
    {"Ash", "Bel", "Cor", "Dun", "Elm", "Fen", "Gar", "Hol", "Ister", "Kel", "Lor", "Mar", "Nor", "Oak", "Pen",
     "Quen", "Ros", "Sel", "Tor", "Ul", "Val", "Wen", "Yar", "Zel"},
    {"ford", "mouth", "bury", "haven", "wick", "stead", "port", "minster", "gate", "dale", "brook", "field", "ton"}};
const TownSounds kAustralianTowns = {
    {"Wool", "Bun", "Kurri", "Wagg", "Tam", "Bal", "Coo", "Goul", "Mur", "Dub", "Narra", "War", "Yarra", "Bell",
     "Ken", "Glen"},
    {"ong", "bury", "ville", "dale", "worth", "gong", "abri", "burn", "field", "aroo", "ton", "mere"}};
const TownSounds kNewZealandTowns = {
    {"Wai", "Roto", "Taka", "Kai", "Mata", "Ohi", "Para", "Tau", "Rua", "Whare"},
    {"nui", "roa", "kura", "rangi", "tahi", "kino", "wera", "tane"}};
const TownSounds kSouthAfricanTowns = {
    {"Bloem", "Kroon", "Riet", "Wolma", "Spring", "Vrede", "Hout", "Swart", "Rand", "Sand"},
    {"fontein", "dorp", "stad", "burg", "kraal", "berg", "vlei", "bosch"}};
const TownSounds kIndianTowns = {
    {"Ram", "Shiv", "Hari", "Chand", "Vijay", "Bhav", "Jai", "Udai", "Kris", "Raj", "Nar", "Gov"},
    {"pur", "abad", "nagar", "garh", "puram", "kot", "wada", "ganj"}};
const TownSounds kPakistaniTowns = {
    {"Nawab", "Qadir", "Sultan", "Mir", "Zafar", "Fateh", "Nur", "Daud", "Shams", "Aziz", "Jalal", "Karam"},
    {"abad", "pur", "kot", "wala", "garh", "nagar"}};
const TownSounds kSriLankanTowns = {
    {"Kalu", "Ratna", "Wel", "Ambala", "Maha", "Hali", "Kegal", "Pilima", "Dambu", "Nuga", "Kuru", "Bandara"},
    {"gama", "pitiya", "wela", "goda", "tota", "deniya", "pura", "watte"}};
const TownSounds kBengaliTowns = {
    {"Shanti", "Kishore", "Madhu", "Sona", "Nawab", "Rup", "Gopi", "Lal", "Chandra", "Mohan", "Bhairab", "Shiba"},
    {"ganj", "pur", "bari", "hat", "nagar", "kandi"}};
const TownSounds kCaribbeanTowns = {
    {"Bel", "Grand", "Mont", "Fair", "Castle", "Bridge", "Ross", "Kings", "Charles", "Sandy", "Coral", "Palm"},
    {"town", "ville", "bay", "field", "haven", "point", "vale"}};
const TownSounds kZimbabweanTowns = {
    {"Chi", "Ma", "Nya", "Mu", "Shu", "Zvi", "Gwe", "Mara", "Ka", "Ru"},
    {"ndera", "nzou", "tare", "rondo", "pinga", "tema", "shava", "renje"}};

// The towns of the smaller cricketing countries sound like their people's
// names.
TownSounds townSoundsOfFamily(const char* key)
{
    // A missing family is not an error. The caller gets the British sounds instead.
    const NameFamily* family = findNameFamily(key);
    if (!family)
        return kBritishTowns;
    // The family's surname starts and ends become the town starts and ends, copied into the
    // returned TownSounds by value.
    return {family->surnameStarts, family->surnameEnds};
}

// The k-th ground's town of a country: New Zealand and South Africa mix
// their own sounds with English ones.
TownSounds townSoundsOf(int country, int k)
{
    // The sets are chosen by country id. South Africa (3) and New Zealand (7) alternate on the
    // parity of k: the even grounds, including the main one at k = 0, take the local sounds, and
    // the odd grounds take the British ones.
    switch (country) {
    case 2: return kAustralianTowns;
    case 3: return k % 2 ? kBritishTowns : kSouthAfricanTowns;
    case 4: return kIndianTowns;
    case 5: return kSriLankanTowns;
    case 6: return kPakistaniTowns;
    case 7: return k % 2 ? kBritishTowns : kNewZealandTowns;
    case 8: return kCaribbeanTowns;
    case 9: return kBengaliTowns;
    case 10: return kZimbabweanTowns;
    case 12: return townSoundsOfFamily("afghan");
    case 14: return townSoundsOfFamily("dutch");
    case 15:
    case 26:
    case 36: return townSoundsOfFamily("eastafrican");
    case 17: return kSouthAfricanTowns; // Namibia
    case 18:
    case 21: return townSoundsOfFamily("arabic");
    case 19: return townSoundsOfFamily("nepali");
    case 22:
    case 37: return townSoundsOfFamily("melanesian");
    case 24: return kCaribbeanTowns; // Bermuda
    case 25: return townSoundsOfFamily("nordic");
    case 27:
    case 28: return townSoundsOfFamily("malay");
    case 29: return townSoundsOfFamily("italian");
    case 32: return townSoundsOfFamily("german");
    case 33: return townSoundsOfFamily("fijian");
    case 34: return townSoundsOfFamily("spanish");
    case 35: return townSoundsOfFamily("westafrican");
    default: return kBritishTowns;
    }
}

// A start and an end that make a town: no letter doubled where they meet.
bool townJoins(const std::string& start, const std::string& end)
{
    // A pair is rejected when either part is empty or when the start's last character equals the
    // end's first. The comparison is case-sensitive. "Tam" + "mere" from the Australian set is
    // rejected because of the doubled 'm'.
    if (start.empty() || end.empty() || start.back() == end.front())
        return false;
    // Lowercasing the start also rejects a pair whose end merely repeats the start in lower case,
    // which would otherwise read as the same syllable twice.
    std::string lower = start;
    for (char& c : lower)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return lower != end;
}

// Each entry holds exactly one %s, which receives the town name. buildGrounds picks the entry by
// the running ground serial modulo the entry count, so grounds that follow each other in build
// order get different kinds.
const char* const kGroundKinds[] = {
    "%s Oval", "%s Park", "%s Cricket Ground", "The %s Ground", "%s Stadium", "%s Recreation Ground",
};
// Both ends of a ground are picked from this list by the running serial, using two different
// formulas.
const char* const kEndNames[] = {
    "Pavilion End", "Hill End", "River End", "Railway End", "Cathedral End", "Members End",
    "Sea End", "Gasworks End", "Clock Tower End", "Northern End", "Southern End", "Scoreboard End",
    "Media Centre End", "Nursery End", "Harbour End", "Mountain End", "Old Mill End", "Park Lane End",
};

int groundCountOf(int country)
{
    // Countries with ids up to kPlannedFullSides get kGroundsOfStrongSide grounds and the rest
    // kGroundsOfOtherSide. defaultGroundIdsOfCountry and buildGrounds both rely on this to agree
    // on the ground count.
    return country <= kPlannedFullSides ? kGroundsOfStrongSide : kGroundsOfOtherSide;
}

int groundIdOf(int country, int k)
{
    // A ground's id is the country id times ten plus its 1-based place. India's third ground
    // (country 4, k = 2) is 43, and Ireland's two are 111 and 112. Ids stay unique because k stays
    // below ten.
    return country * 10 + k + 1;
}

// The crowd a country's main ground holds, by the size of its cricket
// following: the great stadiums of the subcontinent and Australia, the Test
// grounds of the other full members, and the club grounds with temporary
// stands where the game is small.
const int kMainGroundCapacity[kCountries] = {
    30000, 60000, 32000, 66000, 35000, 34000, 28000, 20000, 25000, 12000, // the full members
    11000, 14000, 7000,  6500,  9000,  5000,  6000,  25000, 16000, 5000,  // Ireland .. Hong Kong
    4500,  3500,  6000,  3000,  2500,  4000,  4500,  6000,  2000,  2500,  // Oman .. Jersey
    2000,  2000,  3000,  3000,  4000,  3500,  2000,                       // Guernsey .. Vanuatu
};

// The capacity of a country's k-th ground: the main ground holds the most,
// each ground of lower standing less, rounded to 500.
int groundCapacity(int country, int k)
{
    // Each ground's share of the main ground's crowd, in percent, by its place: the main ground
    // 100 and the fifth ground 40.
    static const int kShareByStanding[kGroundsOfStrongSide] = {100, 75, 60, 50, 40};
    // The clamp makes a k past the table's end take the last share, 40, instead of reading outside
    // it.
    const int share = kShareByStanding[std::clamp(k, 0, kGroundsOfStrongSide - 1)];
    // Integer arithmetic. India's fourth ground holds 66000 * 50 / 100 = 33000.
    const int capacity = kMainGroundCapacity[country - 1] * share / 100;
    // Adding 250 and then dividing and multiplying by 500 rounds to the nearest 500, with halves
    // rounded up. Canada's (16) second ground gives 5000 * 75 / 100 = 3750, then 4000 / 500 * 500
    // = 4000. No ground is given fewer than 1000.
    return std::max(1000, (capacity + 250) / 500 * 500);
}

// The range of a ground's base turn and bounce.
constexpr float kPitchLow = 3.8f;
// The two values bound every generated ground's base turn and bounce through clampPitch. The
// neutral grounds in buildGrounds are written directly and do not pass through it.
constexpr float kPitchHigh = 7.8f;

float clampPitch(float v)
{
    // Values outside [3.8, 7.8] are moved to the nearer bound. Anything inside is kept as it is.
    return std::clamp(v, kPitchLow, kPitchHigh);
}

// One row of grounds.csv. countryId is 0 for the neutral grounds, and country holds the text
// written to the CSV.
struct GroundRow {
    // Built by groundIdOf for the countries' grounds, and set literally to 183 or 187 for the two
    // neutral ones.
    int id;
    std::string name;
    std::string town;
    std::string country;
    std::string end1;
    std::string end2;
    // A region id from kRegions, the weather the ground takes its months from.
    int region;
    // size1 is the ground's capacity from groundCapacity, and size2 is the same plus about a tenth
    // (see buildGrounds).
    int size1;
    int size2;
    float turn;
    float bounce;
    // Falls by 10 for each place: 100 for the main ground, 90 for the second, down to 60 for a
    // fifth.
    int importance;
    int countryId;
};

std::vector<GroundRow> buildGrounds()
{
    // Filled country by country, each country's grounds in k order, with the two neutral grounds
    // appended last. defaultGroundNamesOfCountry relies on that order.
    std::vector<GroundRow> rows;
    // Every town name used so far, across all countries, so no two grounds anywhere share a town.
    std::set<std::string> towns;
    const size_t kinds = sizeof(kGroundKinds) / sizeof(kGroundKinds[0]);
    const size_t endNames = sizeof(kEndNames) / sizeof(kEndNames[0]);
    // Counts grounds across all countries and is never reset. It drives the ground kind and the
    // end names, so those depend on a ground's overall position, not on its place k within the
    // country.
    int serial = 0;
    for (int c = 1; c <= kCountries; ++c) {
        for (int k = 0; k < groundCountOf(c); ++k, ++serial) {
            // A town name not used before.
            std::string town;
            // Copied by value for each ground, because the choice depends on k as well as on the
            // country.
            const TownSounds sounds = townSoundsOf(c, k);
            const size_t starts = sounds.starts.size();
            const size_t ends = sounds.ends.size();
            // Steps through start/end pairs until one joins well and names a new town. With
            // England's first ground (c = 1, k = 0) the first step gives s = 5, "Fen", and e = 3,
            // "haven", so the result is "Fenhaven".
            for (size_t step = 0;; ++step) {
                // The start index moves by 7 each step and the end index by 1, both starting from
                // an offset that depends on country and place. Australia's main ground (c = 2, k =
                // 0) starts at "Narra" + "abri", which townJoins rejects for the doubled 'a'. Step
                // 1 gives s = 17 % 16 = 1, "Bun", and e = 7, "burn".
                size_t s = (static_cast<size_t>(c) * 5 + static_cast<size_t>(k) * 3 + step * 7) % starts;
                size_t e = (static_cast<size_t>(c) * 3 + static_cast<size_t>(k) * 7 + step) % ends;
                town = std::string(sounds.starts[s]) + sounds.ends[e];
                // For the first starts × ends steps only well-joined pairs are considered. After
                // that any pair is accepted as long as the town is new.
                if (step < starts * ends && !townJoins(sounds.starts[s], sounds.ends[e]))
                    continue;
                // insert reports false for a town already used by any earlier ground, and the loop
                // then moves on to the next step.
                if (towns.insert(town).second)
                    break;
            }
            // A formatted name longer than the buffer is cut short by snprintf and still ends in a
            // terminator.
            char name[80];
            // The ground kind follows the serial. England's first ground (serial 0) becomes
            // "Fenhaven Oval", and Australia's first (serial 5, after England's five) becomes
            // "Bunburn Recreation Ground".
            snprintf(name, sizeof(name), kGroundKinds[static_cast<size_t>(serial) % kinds], town.c_str());
            GroundRow row;
            row.id = groundIdOf(c, k);
            row.name = name;
            row.town = town;
            row.country = countryName(c);
            // End 1 walks the end names in serial order. End 2 takes five steps per serial plus
            // seven, so serial 0 gets "Pavilion End" and "Gasworks End", and serial 5 gets
            // "Members End" and "Harbour End".
            row.end1 = kEndNames[static_cast<size_t>(serial) % endNames];
            row.end2 = kEndNames[(static_cast<size_t>(serial) * 5 + 7) % endNames];
            if (row.end2 == row.end1)
                row.end2 = kEndNames[(static_cast<size_t>(serial) + 1) % endNames];
            row.region = regionOf(c, k);
            row.size1 = groundCapacity(c, k);
            // Integer division rounds the tenth down to a multiple of 500. A 30000 ground gets
            // 30000 / 10 = 3000, giving 33000, while a 4000 ground's 400 rounds down to 0, leaving
            // size2 equal to size1.
            row.size2 = row.size1 + row.size1 / 10 / 500 * 500;
            // The base for the country plus the spread for this place, kept in [3.8, 7.8]. India's
            // main ground keeps 6.9, and Australia's fourth is capped at 7.8.
            row.turn = clampPitch(basePitch(c, 0) + kTurnSpread[k]);
            row.bounce = clampPitch(basePitch(c, 1) + kBounceSpread[k]);
            row.importance = 100 - 10 * k;
            row.countryId = c;
            rows.push_back(row);
        }
    }
    // The two neutral grounds that fixtures fall back to: 183 when a fixture
    // between international sides names no ground, 187 when a country has none.
    rows.push_back({183, "Meridian International Oval", "Meridian", "Neutral", "North End", "South End", 16, 30000,
                    30000, 6.0f, 6.8f, 50, 0});
    // The neutral ids cannot clash with a country's ground: the country with id 18 gets only 181
    // and 182, and no id produces 187. Country id 0 keeps both grounds out of
    // defaultGroundNamesOfCountry.
    rows.push_back({187, "Crossways Neutral Ground", "Crossways", "Neutral", "Pavilion End", "Lake End", 1, 18000,
                    18000, 5.5f, 5.8f, 40, 0});
    return rows;
}

void writeGrounds(const MakerContext& ctx)
{
    // "wb" writes the '\n' endings untranslated. If the file cannot be opened, nothing is written
    // and no error is reported.
    FILE* f = fopen((ctx.dbDir + "/grounds.csv").c_str(), "wb");
    if (!f)
        return;
    // Builds the rows afresh for this call and writes them in build order: countries by id, each
    // country's grounds by place, then the neutral grounds.
    for (const GroundRow& g : buildGrounds()) {
        // id, value C, name, display name, (unused text), region, size 1,
        // size 2, end 1, end 2, town, country text, value D, turn, bounce,
        // four unused reals, an unused integer, importance, country id.
        fprintf(f, "%d,0,%s,%s,-,%d,%d,%d,%s,%s,%s,%s,-1,%.1f,%.1f,0.0,0.0,0.0,0.0,0,%d,%d\n", g.id,
                g.name.c_str(), g.name.c_str(), g.region, g.size1, g.size2, g.end1.c_str(), g.end2.c_str(),
                g.town.c_str(), g.country.c_str(), static_cast<double>(g.turn), static_cast<double>(g.bounce),
                g.importance, g.countryId);
    }
    // Closing flushes the buffered rows. The file is complete only after this call.
    fclose(f);
}

// ---------------------------------------------------------------------------
// Weather regions, one for each climate the world's cricket is played in.
// A month's value is its usual day (low cool and cloudy, high hot), read
// against the same thresholds everywhere: below 28 very cloudy, 35 cloudy,
// 50 overcast, 64 sunny, 80 very hot, above tropical. The day-to-day
// variation is small where the weather is settled; a week's forecast moves
// at most three times the variation from its start. The rain level of a
// month (the match flow's chance of rain rises with it) runs from 1, dry,
// to 4, the wet season.

struct RegionRow {
    // The id that kCountryRegions and GroundRow::region refer to. The table below lists the ids 1
    // to 28 in order.
    int id;
    const char* name;
    // Written as the region's variation: the size of day-to-day change around the month's usual
    // day.
    float variation;
    // Index 0 is January. Each value is read against kThresholds, so England's July of 58 falls
    // between 50 and 64.
    int months[12]; // January first
    // The rain level, 1 to 4, for the same months in the same order as months.
    int rain[12];
};

const RegionRow kRegions[] = {
    {1, "English Maritime", 8.0f, {22, 24, 30, 38, 46, 54, 58, 57, 50, 40, 30, 24},
     {4, 3, 3, 3, 2, 2, 2, 2, 3, 3, 4, 4}},
    {2, "Atlantic Isles", 14.0f, {20, 21, 26, 32, 40, 46, 50, 49, 42, 34, 26, 21},
     {4, 4, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4}},
    {3, "North Sea Lowlands", 14.0f, {18, 20, 28, 36, 46, 53, 57, 56, 47, 37, 27, 20},
     {3, 3, 3, 3, 2, 2, 3, 3, 3, 3, 3, 3}},
    {4, "Australian East Coast", 12.0f, {74, 73, 68, 60, 52, 46, 44, 48, 54, 60, 66, 71},
     {3, 3, 3, 2, 2, 2, 1, 1, 1, 2, 2, 3}},
    {5, "Southern Australia", 14.0f, {74, 75, 67, 56, 46, 40, 38, 41, 47, 54, 62, 69},
     {1, 1, 1, 2, 3, 3, 3, 3, 3, 2, 2, 1}},
    {6, "New Zealand North Island", 8.0f, {60, 62, 57, 50, 43, 37, 34, 38, 48, 48, 50, 52},
     {2, 2, 2, 3, 3, 4, 4, 4, 3, 3, 3, 2}},
    {7, "New Zealand South Island", 8.0f, {56, 57, 51, 44, 36, 30, 28, 32, 45, 45, 46, 50},
     {2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2}},
    {8, "South African Highveld", 10.0f, {62, 61, 58, 54, 50, 46, 46, 50, 56, 60, 61, 62},
     {4, 4, 3, 2, 1, 1, 1, 1, 1, 2, 3, 4}},
    {9, "Cape and Natal Coasts", 12.0f, {68, 69, 64, 56, 48, 43, 41, 43, 48, 53, 59, 64},
     {1, 1, 2, 2, 3, 4, 4, 3, 3, 2, 2, 1}},
    {10, "Zimbabwean Plateau", 8.0f, {60, 60, 58, 56, 52, 48, 48, 54, 62, 68, 64, 60},
     {4, 4, 3, 2, 1, 1, 1, 1, 1, 1, 3, 4}},
    {11, "Punjab and Ganges Plains", 8.0f, {36, 44, 58, 74, 84, 86, 72, 68, 68, 64, 60, 44},
     {2, 2, 1, 1, 1, 2, 4, 4, 3, 1, 1, 1}},
    {12, "Arabian Sea Coast", 8.0f, {64, 66, 70, 74, 76, 48, 40, 40, 50, 68, 68, 66},
     {1, 1, 1, 1, 1, 4, 4, 4, 3, 2, 1, 1}},
    {13, "Sri Lankan Lowlands", 10.0f, {70, 72, 74, 72, 60, 54, 56, 56, 56, 52, 54, 64},
     {2, 1, 2, 3, 4, 4, 3, 3, 3, 4, 4, 3}},
    {14, "Bengal Delta", 10.0f, {54, 62, 72, 78, 76, 50, 44, 44, 50, 62, 60, 54},
     {1, 1, 2, 3, 3, 4, 4, 4, 4, 3, 1, 1}},
    {15, "Caribbean Islands", 8.0f, {70, 70, 72, 74, 76, 74, 74, 74, 72, 70, 68, 68},
     {1, 1, 1, 1, 2, 3, 3, 3, 4, 4, 3, 2}},
    {16, "Gulf Desert", 6.0f, {58, 60, 66, 72, 78, 82, 84, 84, 80, 74, 66, 60},
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {17, "Afghan Uplands", 12.0f, {14, 18, 30, 44, 54, 64, 70, 68, 58, 44, 30, 18},
     {3, 3, 3, 3, 2, 1, 1, 1, 1, 1, 2, 3}},
    {18, "Himalayan Foothills", 10.0f, {36, 40, 50, 60, 66, 62, 56, 56, 56, 52, 44, 38},
     {1, 1, 2, 2, 3, 4, 4, 4, 4, 2, 1, 1}},
    {19, "East African Highlands", 10.0f, {62, 64, 62, 54, 50, 46, 44, 46, 52, 56, 56, 58},
     {2, 1, 3, 4, 4, 2, 1, 1, 1, 2, 3, 3}},
    {20, "West African Coast", 8.0f, {66, 70, 70, 68, 64, 56, 52, 52, 56, 60, 64, 66},
     {1, 1, 2, 3, 3, 4, 4, 3, 4, 3, 2, 1}},
    {21, "Namib and Kalahari", 10.0f, {72, 70, 66, 60, 52, 46, 46, 52, 60, 66, 70, 72},
     {2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
    {22, "Equatorial Straits", 8.0f, {66, 68, 70, 70, 70, 70, 68, 68, 68, 66, 64, 64},
     {3, 3, 3, 3, 3, 2, 2, 2, 3, 3, 4, 4}},
    {23, "South China Coast", 10.0f, {40, 40, 46, 54, 62, 68, 70, 70, 68, 62, 54, 46},
     {1, 1, 2, 2, 3, 4, 4, 4, 3, 2, 1, 1}},
    {24, "Melanesian Islands", 8.0f, {70, 70, 70, 68, 66, 62, 60, 60, 62, 64, 66, 68},
     {4, 4, 4, 3, 2, 2, 1, 1, 1, 2, 3, 3}},
    {25, "Great Lakes and Atlantic Seaboard", 14.0f, {8, 10, 22, 36, 50, 62, 68, 66, 56, 42, 28, 14},
     {3, 3, 3, 3, 3, 2, 2, 2, 2, 3, 3, 3}},
    {26, "Mediterranean Coast", 12.0f, {34, 36, 42, 48, 56, 66, 72, 72, 64, 54, 44, 36},
     {3, 3, 3, 2, 2, 1, 1, 1, 2, 3, 3, 3}},
    {27, "River Plate", 12.0f, {70, 68, 62, 54, 46, 40, 38, 42, 46, 52, 60, 66},
     {2, 2, 3, 3, 2, 2, 2, 2, 2, 3, 3, 2}},
    {28, "Bermudan Atlantic", 10.0f, {46, 45, 47, 52, 60, 68, 74, 76, 72, 64, 56, 50},
     {3, 3, 3, 2, 2, 2, 2, 2, 3, 3, 3, 3}},
};

// The same reading everywhere.
const int kThresholds[5] = {28, 35, 50, 64, 80};

void writeWeatherRegions(const MakerContext& ctx)
{
    std::vector<CWeatherRegion> regions;
    // One record per kRegions row, in table order, so records appear in id order.
    for (const RegionRow& row : kRegions) {
        CWeatherRegion r;
        r.mi_id = row.id;
        // Copied with snprintf, so a name longer than ms_name is cut short but stays terminated.
        snprintf(r.ms_name, sizeof(r.ms_name), "%s", row.name);
        r.mf_variation = row.variation;
        // Every region gets the same five thresholds from kThresholds.
        for (int i = 0; i < 5; ++i)
            r.mi_thresholds[i] = kThresholds[i];
        for (int m = 0; m < 12; ++m)
            r.mvo_monthly.push_back(CMonthlyClimate{row.rain[m], static_cast<float>(row.months[m])});
        regions.push_back(r);
    }
    ByteWriter out;
    // The file starts with the 32-bit record count, followed by the records written by
    // writeWeatherRegionRecord.
    out.i32(static_cast<int32_t>(regions.size()));
    for (const CWeatherRegion& r : regions)
        writeWeatherRegionRecord(out, r);
    // All the bytes are gathered in memory first and written to the file in one call.
    writeWholeFile(ctx.dbDir + "/db020803.dbj", out.bytes());
}

// ---------------------------------------------------------------------------
// Fielding positions. Deep positions stand 236 from the ground's centre;
// the ring and close positions are inside the fielding circle (restriction
// flag 1). Class values: 4 and above slips and boundary, below 0 mid and
// cover positions, 0 to 3 the rest.

struct PositionRow {
    // A fielding position's name, its place in the ground-view coordinates of the file header,
    // whether it lies inside the fielding circle (1) and its class value.
    const char* name;
    int x;
    int y;
    int restricted;
    int value;
};

// A position's index in this table is the number that field setups list. Deep places lie about 236
// from (394, 280): Third Man's (259, 87) is sqrt(135² + 193²) ≈ 235.5 away.
const PositionRow kPositions[] = {
    {"Third Man", 259, 87, 0, 4},                 // 0
    {"Deep Point", 158, 272, 0, 4},               // 1
    {"Deep Cover", 180, 380, 0, 4},               // 2
    {"Long Off", 313, 502, 0, 4},                 // 3
    {"Fine Leg", 529, 87, 0, 4},                  // 4: the other bowler's place between overs
    {"Long On", 475, 502, 0, 4},                  // 5
    {"Deep Square Leg", 630, 280, 0, 4},          // 6
    {"Deep Mid Wicket", 598, 398, 0, 4},          // 7
    {"Deep Extra Cover", 236, 455, 0, 4},         // 8
    {"Deep Backward Point", 186, 169, 0, 4},      // 9
    {"Deep Backward Square Leg", 602, 169, 0, 4}, // 10
    {"Cow Corner", 546, 461, 0, 4},               // 11
    {"Leg Gully", 419, 218, 1, 6},                // 12
    {"Short Fine Leg", 424, 197, 1, 1},           // 13
    {"Square Leg", 467, 248, 1, 0},               // 14
    {"Mid Wicket", 459, 295, 1, -2},              // 15
    {"Mid On", 424, 337, 1, -2},                  // 16
    {"Mid Off", 360, 337, 1, -2},                 // 17
    {"Extra Cover", 333, 313, 1, -2},             // 18
    {"Cover", 317, 275, 1, -2},                   // 19
    {"Point", 322, 242, 1, -1},                   // 20
    {"Short Third Man", 358, 199, 1, 1},          // 21
    {"Gully", 355, 222, 1, 6},                    // 22
    {"First Slip", 373, 210, 1, 8},               // 23
    {"Second Slip", 355, 214, 1, 8},              // 24
    {"Third Slip", 338, 219, 1, 8},               // 25
    {"Silly Point", 372, 250, 1, 2},              // 26
    {"Silly Mid Off", 379, 266, 1, 2},            // 27
    {"Short Leg", 410, 250, 1, 2},                // 28
    {"Leg Slip", 408, 214, 1, 6},                 // 29
    {"Backward Square Leg", 447, 219, 1, 0},      // 30
    {"Silly Mid On", 405, 266, 1, 2},             // 31
    {"Short Extra Cover", 360, 275, 1, -1},       // 32
    {"Short Mid Wicket", 426, 272, 1, -1},        // 33
    {"Forward Short Leg", 408, 256, 1, 2},        // 34
    {"Backward Short Leg", 408, 239, 1, 2},       // 35
    {"Fourth Slip", 322, 225, 1, 8},              // 36
    {"Long Leg", 443, 49, 0, 4},                  // 37
    {"Straight Hit", 394, 516, 0, 4},             // 38
    {"Fine Third Man", 333, 52, 0, 4},            // 39
};

// The positions behind square on the leg side (a field may hold two of them).
bool isLegBehindSquare(int index)
{
    // A linear search of a fixed list. Each listed index has x above the stumps' 392 and y below
    // their 248, so it is on the leg side and behind the wicket. Short Leg (28, at y 250) is not
    // listed.
    for (int k : {4, 10, 12, 13, 29, 30, 35, 37})
        if (k == index)
            return true;
    // Any index outside the list, including one out of the table's range, counts as not behind
    // square.
    return false;
}

void writeFieldingPositions(const MakerContext& ctx)
{
    ByteWriter out;
    // The record count comes from the table's size, so adding a row to kPositions also updates the
    // count.
    out.i32(static_cast<int32_t>(sizeof(kPositions) / sizeof(kPositions[0])));
    for (const PositionRow& row : kPositions) {
        // The position is built field by field from the row, including the derived flag below.
        CFieldingPosition p;
        snprintf(p.ms_name, sizeof(p.ms_name), "%s", row.name);
        p.mi_x = row.x;
        p.mi_y = row.y;
        p.mb_restricted = static_cast<uint8_t>(row.restricted);
        // Taking the row's address minus the table's start gives its index. This works because the
        // loop walks kPositions by reference in table order.
        p.mb_legBehindSquare = isLegBehindSquare(static_cast<int>(&row - kPositions)) ? 1 : 0;
        p.mi_value = row.value;
        writeFieldingPositionRecord(out, p);
    }
    // The position file begins with its 32-bit count, like the region file, and is written in one
    // call.
    writeWholeFile(ctx.dbDir + "/db080106.dbj", out.bytes());
}

// ---------------------------------------------------------------------------
// Field setups, per format group from attacking to defensive. A setup's
// position in its group is what a bowling-plan delivery names.

struct SetupRow {
    // A named field with a one-line description, whether the keeper stands up to the stumps (1) or
    // back (0), and the nine fielders' kPositions indices.
    const char* name;
    const char* description;
    int keeperUp;
    // Nine indices for the nine fielders other than the bowler and the keeper. Twenty-over setup 0
    // has four inside the circle (20, 19, 17, 16) and five out (4, 2, 3, 5, 7).
    int positions[9];
};

// Group 0. kFieldOfKind's first row turns a bowling plan's field kind into an index in this table,
// so reordering rows changes which field each plan uses.
const SetupRow kMultiDaySetups[] = {
    {"Four Slips and a Gully", "Everything behind the bat for the new ball.", 0, {23, 24, 25, 36, 22, 20, 17, 16, 4}},
    {"Three Slips and a Gully", "The classic new-ball cordon with a point and the straight fielders.", 0,
     {23, 24, 25, 22, 20, 19, 17, 16, 4}},
    {"Two Slips and a Short Leg", "Slips for the edge and a bat-pad catcher for the ball that jags back.", 0,
     {23, 24, 22, 28, 20, 19, 17, 16, 4}},
    {"Bouncer Barrage", "Leg-side catchers and a man out for the hook.", 0, {23, 24, 29, 35, 28, 14, 6, 4, 20}},
    {"Old Ball Holding", "One slip and a full ring to dry up the runs.", 0, {23, 20, 19, 18, 17, 16, 15, 14, 4}},
    {"Defensive Test Field", "One slip and the boundary guarded on both sides.", 0,
     {23, 20, 19, 17, 16, 15, 4, 0, 2}},
    {"Swing Keeper Up", "Keeper up to the stumps to keep the batsman in his crease.", 1,
     {23, 24, 22, 20, 19, 17, 16, 15, 4}},
    {"Run Saving", "No slip; singles given and the boundaries guarded all round.", 0, {20, 17, 16, 14, 0, 4, 7, 2, 3}},
    {"Spin Close Catchers", "Men round the bat for the turning ball.", 1, {23, 26, 28, 31, 34, 27, 17, 16, 7}},
    {"Spin Slip and Bat-Pad", "A slip, short leg and silly point with the ring behind.", 1,
     {23, 28, 26, 20, 19, 17, 16, 15, 5}},
    {"Spin Standard", "Slip and short leg with a man out at long on.", 1, {23, 28, 20, 19, 17, 16, 15, 14, 5}},
    {"Spin Defensive", "No catchers; long off, long on and both sweepers back.", 1,
     {20, 17, 16, 14, 3, 5, 7, 2, 6}},
    {"Leg Spin Attack", "Slip, leg gully and short legs for the wrist spinner.", 1, {23, 12, 35, 28, 20, 19, 17, 16, 7}},
};

// Group 1, indexed through kFieldOfKind's second row in the same way.
const SetupRow kOneDaySetups[] = {
    {"New Ball Attack", "Three slips and a gully inside the powerplay.", 0, {23, 24, 25, 22, 20, 17, 16, 15, 4}},
    {"New Ball Standard", "Two slips and a gully with the ring in.", 0, {23, 24, 22, 20, 19, 17, 16, 15, 4}},
    {"Powerplay Containing", "One slip; third man and fine leg the only men out.", 0,
     {23, 20, 19, 17, 16, 15, 14, 4, 0}},
    {"Middle Overs Attack", "A slip and a gully kept in for the new batsman.", 0, {23, 22, 20, 19, 17, 16, 15, 4, 7}},
    {"Middle Overs Ring", "Six in the ring to stop the singles.", 0, {20, 19, 17, 16, 15, 14, 4, 0, 7}},
    {"Middle Overs Deep", "Five in the ring and the sweepers out.", 0, {20, 19, 17, 16, 15, 4, 0, 2, 7}},
    {"Keeper Up Medium Pace", "Keeper up and one slip for the medium pacer.", 1, {23, 20, 19, 17, 16, 15, 14, 4, 0}},
    {"Death Overs", "Boundary riders everywhere but the straight ring.", 0, {20, 17, 16, 1, 2, 3, 5, 7, 4}},
    {"Slog Protection", "Every boundary covered for the last overs.", 0, {21, 13, 1, 2, 3, 5, 7, 6, 4}},
    {"Spin Attack", "Slip, short leg and silly point for the spinner.", 1, {23, 28, 26, 20, 19, 17, 16, 15, 5}},
    {"Spin Standard", "A slip and the ring with two men out.", 1, {23, 20, 19, 17, 16, 15, 14, 7, 2}},
    {"Spin Ring Field", "Nine in the ring to strangle the scoring.", 1, {20, 19, 18, 17, 16, 15, 14, 13, 21}},
    {"Spin Defensive", "Long off, long on and the sweepers back.", 1, {20, 19, 16, 15, 3, 5, 7, 2, 6}},
};

// The twenty-over fields. The powerplay fields keep at most two men outside
// the ring; the fields for the rest of the innings put five men out (a plan
// counts as one for the first six overs as soon as one of its fields has
// five men in the ring: seven with the bowler and the keeper), and only the
// attacking ones bring catchers in. Setup 0, where a bowler's field falls
// back to, is the general field of the middle overs.
const SetupRow kT20Setups[] = {
    {"Standard Field", "Point, cover, mid off and mid on up; fine leg, deep cover, long off, long on and deep "
     "mid wicket back.", 0,
     {20, 19, 17, 16, 4, 2, 3, 5, 7}},                                                                     // 0
    {"Powerplay Standard", "A slip and the ring in, deep cover and deep mid wicket back.", 0,
     {23, 20, 19, 17, 16, 15, 14, 2, 7}},                                                                   // 1
    {"Powerplay Attack", "Two slips and a gully while the ball swings.", 0, {23, 24, 22, 20, 19, 17, 16, 0, 4}}, // 2
    {"Powerplay Ring", "No slip: the ring in to cut off the singles, two men back.", 0,
     {21, 20, 19, 17, 16, 15, 14, 0, 4}},                                                                   // 3
    {"Powerplay Keeper Up", "Keeper up for the medium pacer, the ring in.", 1,
     {23, 20, 19, 17, 16, 15, 14, 0, 4}},                                                                   // 4
    {"Spin Powerplay", "The ring in with long on and deep mid wicket back.", 1,
     {21, 20, 19, 17, 16, 15, 14, 5, 7}},                                                                   // 5
    {"Middle Overs Balanced", "Four in the ring, the sweepers, third man and fine leg back.", 0,
     {20, 18, 17, 15, 4, 0, 6, 7, 2}},                                                                     // 6
    {"Middle Overs Saving One", "Four in the ring and five on the rope.", 0,
     {20, 19, 16, 15, 0, 4, 3, 6, 8}},                                                                      // 7
    {"Protect the Boundary", "Long off, long on and both sweepers back.", 0,
     {20, 17, 16, 14, 3, 5, 7, 4, 2}},                                                                      // 8
    {"Death Overs", "Mid off and mid on up, the boundary guarded all round.", 0,
     {17, 16, 19, 13, 3, 5, 7, 6, 1}},                                                                      // 9
    {"Yorker Field", "Third man, fine leg and the straight boundaries back.", 0,
     {20, 19, 16, 15, 0, 4, 3, 5, 7}},                                                                      // 10
    {"Short Ball Field", "Men back on the leg side for the bouncer.", 0, {20, 17, 16, 19, 4, 10, 6, 7, 0}},  // 11
    {"Middle Overs Attack", "A slip in for the new batsman and the boundary still guarded.", 0,
     {23, 20, 17, 16, 0, 4, 3, 5, 7}},                                                                    // 12
    {"Spin Standard", "Keeper up, four in the ring; long on, deep mid wicket, deep cover, fine leg and deep "
     "square leg back.", 1, {20, 19, 17, 15, 5, 7, 2, 4, 6}},                                                                     // 13
    {"Spin Containing", "Four in the ring; long off, long on and both sweepers back.", 1,
     {20, 17, 16, 15, 3, 5, 7, 6, 1}},                                                                      // 14
    {"Spin Attack", "A slip and a short leg for the spinner, five men back.", 1,
     {23, 28, 20, 17, 5, 7, 4, 3, 6}},                                                                    // 15
    {"Spin Powerplay Attack", "Slip and short leg in the powerplay, long on and deep mid wicket back.", 1,
     {23, 28, 20, 19, 17, 16, 15, 5, 7}},                                                                   // 16
};

// A plain view of one setup table, as a pointer to its first row and its row count, so the writer
// can loop over all three groups alike.
struct SetupGroup {
    const SetupRow* rows;
    size_t count;
};

// The group's index here is the format number written into each setup and into each bowling plan:
// 0 multi-day, 1 one-day, 2 twenty-over.
const SetupGroup kSetupGroups[3] = {
    {kMultiDaySetups, sizeof(kMultiDaySetups) / sizeof(kMultiDaySetups[0])},
    {kOneDaySetups, sizeof(kOneDaySetups) / sizeof(kOneDaySetups[0])},
    {kT20Setups, sizeof(kT20Setups) / sizeof(kT20Setups[0])},
};

void writeFieldSetups(const MakerContext& ctx)
{
    ByteWriter out;
    // The total across all three groups goes first: 13 + 13 + 17 = 43 with the tables as they
    // stand.
    int32_t count = 0;
    for (const SetupGroup& group : kSetupGroups)
        count += static_cast<int32_t>(group.count);
    out.i32(count);
    // Groups are written in order 0, 1, 2 and rows in table order. No per-group index is stored,
    // so a reader can recover a setup's group position only from this order.
    for (int g = 0; g < 3; ++g) {
        for (size_t i = 0; i < kSetupGroups[g].count; ++i) {
            const SetupRow& row = kSetupGroups[g].rows[i];
            CFieldSetup s;
            // Tags the record with its group number, which is what separates the groups in the
            // file.
            s.mi_format = g;
            snprintf(s.ms_name, sizeof(s.ms_name), "%s", row.name);
            snprintf(s.ms_description, sizeof(s.ms_description), "%s", row.description);
            // keeperUp is narrowed to a byte, so only 0 and 1 carry meaning.
            s.mb_keeperUp = static_cast<uint8_t>(row.keeperUp);
            // All nine position indices are copied as they stand. Nothing here checks them against
            // kPositions.
            for (int k = 0; k < 9; ++k)
                s.mi_positions[k] = row.positions[k];
            writeFieldSetupRecord(out, s);
        }
    }
    // Count, then the 43 records, written to the file in one call.
    writeWholeFile(ctx.dbDir + "/db250601.dbj", out.bytes());
}

// ---------------------------------------------------------------------------
// Bowling plans. A plan names the kind of field each delivery wants; each
// format group maps the kinds onto its own setups.

enum FieldKind {
    // Kinds of field a multi-day or one-day plan asks for. kFieldKinds is the count and sizes
    // kFieldOfKind. Each kind maps to a different setup per group: kSingles gives multi-day setup
    // 4 ("Old Ball Holding") and one-day setup 2 ("Powerplay Containing").
    kAttack, kStandard, kSingles, kKeeperUp, kBalanced, kDeep, kDeath, kYorker, kShort,
    kSpinAttack, kSpinRing, kSpinStandard, kSpinContain, kSpinDefensive, kSpinDeep, kFieldKinds
};

// Setup positions by format group (multi-day, one-day) and kind; the
// twenty-over plans name their setups directly (below).
const int kFieldOfKind[2][kFieldKinds] = {
    {0, 1, 4, 6, 2, 5, 7, 7, 3, 8, 9, 10, 11, 11, 11},
    {0, 1, 2, 6, 4, 5, 7, 8, 5, 9, 11, 10, 11, 12, 12},
};

struct PlanBall {
    // The kind of field wanted, the side (the plan described as bowled round the wicket uses 1 on
    // every ball), and the length and movement codes from the bowling-plan header, plus the
    // effort, intensity.
    FieldKind field;
    int side;
    int length;
    int movement;
    int intensity;
};

struct PlanRow {
    // A plan's name, its description and its balls. Every plan in these tables lists six balls,
    // and the ball count is written to the file ahead of them.
    const char* name;
    const char* description;
    std::vector<PlanBall> balls;
};

const std::vector<PlanRow>& pacePlans()
{
    // A function-local static, built on the first call and kept for the rest of the run, so the
    // returned reference stays valid. The position of a plan in this list becomes the last part of
    // its id in writeBowlPlans.
    static const std::vector<PlanRow> plans = {
        {"Line and Length", "Stump to stump on a good length and wait for the mistake.",
         {{kStandard, 0, kLengthGood, kMoveStraight, 3}, {kStandard, 0, kLengthGood, kMoveOutSwing, 3},
          {kStandard, 0, kLengthShortOutsideOff, kMoveStraight, 2}, {kStandard, 0, kLengthGood, kMoveInSwing, 3},
          {kStandard, 0, kLengthGood, kMoveOffCutter, 3}, {kStandard, 0, kLengthYorker, kMoveStraight, 4}}},
        {"Tight Ring", "Nothing to hit: full and straight into a ring of fielders.",
         {{kSingles, 0, kLengthGood, kMoveStraight, 2}, {kSingles, 0, kLengthGood, kMoveStraight, 2},
          {kSingles, 0, kLengthGood, kMoveSlower, 2}, {kSingles, 0, kLengthGood, kMoveStraight, 2},
          {kSingles, 0, kLengthYorker, kMoveStraight, 3}, {kSingles, 0, kLengthGood, kMoveLegCutter, 2}}},
        {"Keeper Up Cutters", "Cutters into the pitch with the keeper standing up.",
         {{kKeeperUp, 0, kLengthGood, kMoveOffCutter, 4}, {kKeeperUp, 0, kLengthGood, kMoveLegCutter, 4},
          {kKeeperUp, 0, kLengthGood, kMoveSlower, 3}, {kKeeperUp, 0, kLengthGood, kMoveStraight, 4},
          {kKeeperUp, 0, kLengthGood, kMoveOffCutter, 4}, {kKeeperUp, 0, kLengthShortOutsideOff, kMoveLegCutter, 4}}},
        {"Round the Wicket Angle", "Change the angle from round the wicket and cramp the batsman.",
         {{kStandard, 1, kLengthGood, kMoveStraight, 4}, {kStandard, 1, kLengthGood, kMoveInSwing, 4},
          {kStandard, 1, kLengthGood, kMoveOutSwing, 4}, {kStandard, 1, kLengthYorker, kMoveStraight, 5},
          {kStandard, 1, kLengthGood, kMoveOffCutter, 4}, {kStandard, 1, kLengthShortOutsideOff, kMoveStraight, 4}}},
        {"Swing Up Front", "Pitch it up and swing it while the ball is new.",
         {{kAttack, 0, kLengthGood, kMoveOutSwing, 5}, {kAttack, 0, kLengthGood, kMoveOutSwing, 5},
          {kAttack, 0, kLengthGood, kMoveInSwing, 6}, {kAttack, 0, kLengthGood, kMoveOutSwing, 5},
          {kAttack, 0, kLengthYorker, kMoveInSwing, 6}, {kAttack, 0, kLengthShortOutsideOff, kMoveOutSwing, 5}}},
        {"Middle Overs Mix", "Vary pace and length with the sweepers out.",
         {{kBalanced, 0, kLengthGood, kMoveStraight, 5}, {kBalanced, 0, kLengthGood, kMoveSlower, 4},
          {kBalanced, 0, kLengthShortOutsideOff, kMoveOffCutter, 5}, {kBalanced, 0, kLengthBouncer, kMoveStraight, 6},
          {kBalanced, 0, kLengthGood, kMoveLegCutter, 5}, {kBalanced, 0, kLengthYorker, kMoveStraight, 6}}},
        {"Protect the Rope", "Hard lengths outside off to a field set deep.",
         {{kDeep, 0, kLengthShortOutsideOff, kMoveStraight, 6}, {kDeep, 0, kLengthGood, kMoveSlower, 6},
          {kDeep, 0, kLengthShortOutsideOff, kMoveLegCutter, 6}, {kDeep, 0, kLengthGood, kMoveStraight, 6},
          {kDeep, 0, kLengthYorker, kMoveStraight, 7}, {kDeep, 0, kLengthShortOutsideOff, kMoveOffCutter, 6}}},
        {"Death Yorkers", "Yorkers and slower balls for the final overs.",
         {{kYorker, 0, kLengthYorker, kMoveStraight, 8}, {kYorker, 0, kLengthYorker, kMoveStraight, 8},
          {kYorker, 0, kLengthGood, kMoveSlower, 7}, {kDeath, 0, kLengthYorker, kMoveInSwing, 8},
          {kDeath, 0, kLengthBouncer, kMoveStraight, 8}, {kYorker, 0, kLengthYorker, kMoveStraight, 8}}},
        {"Bouncer Barrage", "Test the batsman with the short ball.",
         {{kShort, 0, kLengthBouncer, kMoveStraight, 9}, {kShort, 0, kLengthBouncer, kMoveStraight, 9},
          {kShort, 0, kLengthGood, kMoveStraight, 8}, {kShort, 1, kLengthBouncer, kMoveStraight, 9},
          {kShort, 0, kLengthYorker, kMoveStraight, 9}, {kShort, 0, kLengthBouncer, kMoveStraight, 9}}},
        {"All Out Attack", "Everything at the batsman: swing, bouncers and yorkers.",
         {{kAttack, 0, kLengthBouncer, kMoveStraight, 10}, {kAttack, 0, kLengthYorker, kMoveInSwing, 10},
          {kAttack, 0, kLengthGood, kMoveOutSwing, 10}, {kAttack, 0, kLengthBouncer, kMoveStraight, 10},
          {kAttack, 0, kLengthYorker, kMoveStraight, 10}, {kAttack, 0, kLengthGood, kMoveOutSwing, 10}}},
    };
    // One-day and multi-day both use these same plans, each mapping the field kinds onto its own
    // setups.
    return plans;
}

const std::vector<PlanRow>& fingerSpinPlans()
{
    // Finger-spin plans ask only for the spin kinds of field, which kFieldOfKind maps onto each
    // group's spin setups.
    static const std::vector<PlanRow> plans = {
        {"Ring Field Darts", "Quick and flat into a full ring.",
         {{kSpinRing, 0, kLengthGood, kMoveStraightOne, 2}, {kSpinRing, 0, kLengthGood, kMoveOffBreak, 2},
          {kSpinRing, 0, kLengthGood, kMoveStraightOne, 2}, {kSpinRing, 0, kLengthYorker, kMoveStraightOne, 3},
          {kSpinRing, 0, kLengthGood, kMoveOffBreak, 2}, {kSpinRing, 0, kLengthGood, kMoveSlower, 2}}},
        {"Stump to Stump", "Attack the stumps and let the pitch do the work.",
         {{kSpinStandard, 0, kLengthGood, kMoveOffBreak, 3}, {kSpinStandard, 0, kLengthGood, kMoveOffBreak, 3},
          {kSpinStandard, 0, kLengthGood, kMoveStraightOne, 3}, {kSpinStandard, 0, kLengthGood, kMoveOffBreak, 3},
          {kSpinStandard, 0, kLengthShortOutsideOff, kMoveOffBreak, 3}, {kSpinStandard, 0, kLengthGood, kMoveSlower, 3}}},
        {"Flight and Turn", "Toss it up outside off with catchers round the bat.",
         {{kSpinAttack, 0, kLengthGood, kMoveOffBreak, 4}, {kSpinAttack, 0, kLengthGood, kMoveOffBreak, 4},
          {kSpinAttack, 0, kLengthGood, kMoveSlower, 4}, {kSpinAttack, 0, kLengthGood, kMoveOffBreak, 5},
          {kSpinAttack, 0, kLengthGood, kMoveStraightOne, 4}, {kSpinAttack, 0, kLengthGood, kMoveOffBreak, 4}}},
        {"Arm Ball Trap", "Off breaks to set up the one that goes straight on.",
         {{kSpinStandard, 0, kLengthGood, kMoveOffBreak, 5}, {kSpinStandard, 0, kLengthGood, kMoveOffBreak, 5},
          {kSpinStandard, 0, kLengthGood, kMoveStraightOne, 6}, {kSpinStandard, 1, kLengthGood, kMoveOffBreak, 5},
          {kSpinStandard, 0, kLengthGood, kMoveSpeciality, 6}, {kSpinStandard, 0, kLengthGood, kMoveOffBreak, 5}}},
        {"Tempt the Big Shot", "Flight it into the wind with men out for the catch.",
         {{kSpinContain, 0, kLengthGood, kMoveOffBreak, 6}, {kSpinContain, 0, kLengthGood, kMoveSlower, 6},
          {kSpinDeep, 0, kLengthGood, kMoveOffBreak, 7}, {kSpinContain, 0, kLengthGood, kMoveSpeciality, 6},
          {kSpinDeep, 0, kLengthGood, kMoveOffBreak, 7}, {kSpinContain, 0, kLengthGood, kMoveStraightOne, 6}}},
        {"Quick and Flat", "Fire it in at the pads with the field back.",
         {{kSpinDefensive, 0, kLengthGood, kMoveStraightOne, 7}, {kSpinDefensive, 0, kLengthYorker, kMoveStraightOne, 8},
          {kSpinDefensive, 0, kLengthGood, kMoveOffBreak, 7}, {kSpinDefensive, 1, kLengthGood, kMoveStraightOne, 7},
          {kSpinDefensive, 0, kLengthYorker, kMoveStraightOne, 8}, {kSpinDefensive, 0, kLengthGood, kMoveSpeciality, 7}}},
    };
    // Each of these plans is written once for the multi-day group and once for the one-day group,
    // under class 1.
    return plans;
}

const std::vector<PlanRow>& wristSpinPlans()
{
    // Wrist-spin plans, written under class 2. Their movements mix leg breaks with the wrong'un
    // and the speciality ball.
    static const std::vector<PlanRow> plans = {
        {"Tight Leg Stump", "Leg breaks at leg stump into a full ring.",
         {{kSpinRing, 0, kLengthGood, kMoveLegBreak, 3}, {kSpinRing, 0, kLengthGood, kMoveStraightOne, 3},
          {kSpinRing, 0, kLengthGood, kMoveLegBreak, 3}, {kSpinRing, 0, kLengthGood, kMoveLegBreak, 3},
          {kSpinRing, 0, kLengthYorker, kMoveStraightOne, 4}, {kSpinRing, 0, kLengthGood, kMoveLegBreak, 3}}},
        {"Googly Surprise", "Leg breaks to set up the wrong'un.",
         {{kSpinStandard, 0, kLengthGood, kMoveLegBreak, 4}, {kSpinStandard, 0, kLengthGood, kMoveLegBreak, 4},
          {kSpinStandard, 0, kLengthGood, kMoveWrongun, 5}, {kSpinStandard, 0, kLengthGood, kMoveLegBreak, 4},
          {kSpinStandard, 0, kLengthGood, kMoveLegBreak, 4}, {kSpinStandard, 0, kLengthGood, kMoveWrongun, 5}}},
        {"Big Leg Breaks", "Give it a rip with catchers round the bat.",
         {{kSpinAttack, 0, kLengthGood, kMoveLegBreak, 5}, {kSpinAttack, 0, kLengthGood, kMoveLegBreak, 5},
          {kSpinAttack, 0, kLengthShortOutsideOff, kMoveLegBreak, 5}, {kSpinAttack, 0, kLengthGood, kMoveLegBreak, 6},
          {kSpinAttack, 0, kLengthGood, kMoveWrongun, 5}, {kSpinAttack, 0, kLengthGood, kMoveLegBreak, 5}}},
        {"Round the Wicket Rough", "From round the wicket into the rough outside leg.",
         {{kSpinStandard, 1, kLengthGood, kMoveLegBreak, 5}, {kSpinStandard, 1, kLengthGood, kMoveLegBreak, 5},
          {kSpinStandard, 1, kLengthGood, kMoveWrongun, 6}, {kSpinStandard, 1, kLengthGood, kMoveLegBreak, 5},
          {kSpinStandard, 1, kLengthGood, kMoveStraightOne, 5}, {kSpinStandard, 1, kLengthGood, kMoveLegBreak, 5}}},
        {"Flipper and Slider", "Skid it through with the flipper and the slider.",
         {{kSpinContain, 0, kLengthGood, kMoveSpeciality, 6}, {kSpinContain, 0, kLengthGood, kMoveLegBreak, 6},
          {kSpinContain, 0, kLengthGood, kMoveStraightOne, 6}, {kSpinContain, 0, kLengthShortOutsideOff, kMoveSpeciality, 7},
          {kSpinContain, 0, kLengthGood, kMoveLegBreak, 6}, {kSpinContain, 0, kLengthGood, kMoveWrongun, 6}}},
        {"Buy a Wicket", "Flight it high and let the batsman come at you.",
         {{kSpinDeep, 0, kLengthGood, kMoveLegBreak, 7}, {kSpinDeep, 0, kLengthGood, kMoveWrongun, 7},
          {kSpinDefensive, 0, kLengthGood, kMoveLegBreak, 7}, {kSpinDeep, 0, kLengthGood, kMoveLegBreak, 8},
          {kSpinDefensive, 0, kLengthGood, kMoveSpeciality, 7}, {kSpinDeep, 0, kLengthGood, kMoveWrongun, 7}}},
    };
    // Like the other plan lists, a static built on first use and returned by reference.
    return plans;
}

// ---------------------------------------------------------------------------
// The twenty-over plans, as a coach sets them: the plans for the first six
// overs keep at most two men out, the plans for the rest of the innings
// five, and the attacking fields come with the hardest efforts. Fields are twenty-over setup indices.

struct T20Ball {
    // Unlike PlanBall, the field here is already an index into kT20Setups (0 to 16) and is written
    // without any mapping.
    int field;
    int side;
    int length;
    int movement;
    int intensity;
};

struct T20Plan {
    // Same layout as PlanRow, but with balls that name their twenty-over setups directly.
    const char* name;
    const char* description;
    std::vector<T20Ball> balls;
};

const std::vector<T20Plan>& t20PacePlans()
{
    // Powerplay plans use setups 1 to 5 and the later plans use setups 0 and 6 to 12. "Death
    // Yorkers" mixes setups 10 and 9 within the same over.
    static const std::vector<T20Plan> plans = {
        {"Stock Length", "Hard length at the top of off to the standard field.",
         {{0, 0, kLengthGood, kMoveStraight, 3}, {0, 0, kLengthGood, kMoveOffCutter, 3},
          {0, 0, kLengthShortOutsideOff, kMoveStraight, 3}, {0, 0, kLengthGood, kMoveSlower, 3},
          {0, 0, kLengthGood, kMoveStraight, 3}, {0, 0, kLengthYorker, kMoveStraight, 4}}},
        {"New Ball Line", "Pitch it up and swing it with a slip in the powerplay.",
         {{1, 0, kLengthGood, kMoveOutSwing, 4}, {1, 0, kLengthGood, kMoveStraight, 3},
          {1, 0, kLengthGood, kMoveInSwing, 4}, {1, 0, kLengthShortOutsideOff, kMoveStraight, 3},
          {1, 0, kLengthGood, kMoveOutSwing, 4}, {1, 0, kLengthYorker, kMoveStraight, 4}}},
        {"Middle Overs Mix", "Vary pace and length with the sweepers out.",
         {{6, 0, kLengthGood, kMoveStraight, 4}, {6, 0, kLengthGood, kMoveSlower, 3},
          {6, 0, kLengthShortOutsideOff, kMoveOffCutter, 4}, {6, 0, kLengthGood, kMoveLegCutter, 4},
          {6, 0, kLengthBouncer, kMoveStraight, 5}, {6, 0, kLengthYorker, kMoveStraight, 5}}},
        {"Powerplay Cramp", "No slip: straight and full into the ring.",
         {{3, 0, kLengthGood, kMoveStraight, 4}, {3, 0, kLengthYorker, kMoveStraight, 5},
          {3, 0, kLengthGood, kMoveSlower, 4}, {3, 1, kLengthGood, kMoveStraight, 5},
          {3, 0, kLengthShortOutsideOff, kMoveOffCutter, 4}, {3, 0, kLengthGood, kMoveInSwing, 5}}},
        {"Into the Pitch", "Cutters and slower balls to five men on the rope.",
         {{7, 0, kLengthGood, kMoveOffCutter, 4}, {7, 0, kLengthGood, kMoveSlower, 4},
          {7, 0, kLengthShortOutsideOff, kMoveLegCutter, 5}, {7, 0, kLengthGood, kMoveStraight, 4},
          {7, 0, kLengthGood, kMoveOffCutter, 4}, {7, 1, kLengthYorker, kMoveStraight, 5}}},
        {"Keeper Up Cutters", "Cutters with the keeper up in the powerplay.",
         {{4, 0, kLengthGood, kMoveOffCutter, 5}, {4, 0, kLengthGood, kMoveLegCutter, 5},
          {4, 0, kLengthGood, kMoveSlower, 4}, {4, 0, kLengthGood, kMoveStraight, 5},
          {4, 0, kLengthGood, kMoveOffCutter, 5}, {4, 0, kLengthShortOutsideOff, kMoveLegCutter, 5}}},
        {"Protect the Rope", "Wide yorkers and hard lengths to a deep field.",
         {{8, 0, kLengthShortOutsideOff, kMoveStraight, 5}, {8, 0, kLengthGood, kMoveSlower, 5},
          {8, 0, kLengthYorker, kMoveStraight, 6}, {8, 0, kLengthGood, kMoveStraight, 5},
          {8, 1, kLengthYorker, kMoveStraight, 6}, {8, 0, kLengthShortOutsideOff, kMoveOffCutter, 5}}},
        {"Death Yorkers", "Yorkers and slower balls for the final overs.",
         {{10, 0, kLengthYorker, kMoveStraight, 7}, {10, 0, kLengthYorker, kMoveStraight, 7},
          {9, 0, kLengthGood, kMoveSlower, 6}, {10, 0, kLengthYorker, kMoveInSwing, 7},
          {9, 0, kLengthBouncer, kMoveStraight, 7}, {10, 0, kLengthYorker, kMoveStraight, 7}}},
        {"Swing and Slips", "Two slips and a gully for the swinging new ball.",
         {{2, 0, kLengthGood, kMoveOutSwing, 7}, {2, 0, kLengthGood, kMoveOutSwing, 7},
          {2, 0, kLengthGood, kMoveInSwing, 8}, {2, 0, kLengthGood, kMoveOutSwing, 7},
          {2, 0, kLengthYorker, kMoveInSwing, 8}, {2, 0, kLengthShortOutsideOff, kMoveOutSwing, 7}}},
        {"Bouncer Plan", "Short and quick with the men back on the leg side.",
         {{11, 0, kLengthBouncer, kMoveStraight, 8}, {11, 0, kLengthBouncer, kMoveStraight, 8},
          {11, 0, kLengthGood, kMoveStraight, 7}, {11, 1, kLengthBouncer, kMoveStraight, 8},
          {11, 0, kLengthYorker, kMoveStraight, 8}, {11, 0, kLengthBouncer, kMoveStraight, 8}}},
        {"Attack the Stumps", "A slip in and everything at the stumps.",
         {{12, 0, kLengthGood, kMoveInSwing, 8}, {12, 0, kLengthYorker, kMoveStraight, 9},
          {12, 0, kLengthGood, kMoveOutSwing, 8}, {12, 0, kLengthBouncer, kMoveStraight, 9},
          {12, 0, kLengthYorker, kMoveInSwing, 9}, {12, 0, kLengthGood, kMoveOffCutter, 8}}},
    };
    // Returned by reference to the static list, which keeps its order between calls.
    return plans;
}

const std::vector<T20Plan>& t20FingerSpinPlans()
{
    // Spin plans for the twenty-over group: setup 5 for the powerplay darts, setup 16 for
    // powerplay attack, and setups 13 to 15 afterwards.
    static const std::vector<T20Plan> plans = {
        {"Stock Off Breaks", "Stump to stump with four men back.",
         {{13, 0, kLengthGood, kMoveOffBreak, 3}, {13, 0, kLengthGood, kMoveStraightOne, 3},
          {13, 0, kLengthGood, kMoveOffBreak, 3}, {13, 0, kLengthGood, kMoveSlower, 3},
          {13, 0, kLengthGood, kMoveOffBreak, 3}, {13, 0, kLengthYorker, kMoveStraightOne, 4}}},
        {"Powerplay Darts", "Quick and flat into the ring in the first six overs.",
         {{5, 0, kLengthGood, kMoveStraightOne, 4}, {5, 0, kLengthGood, kMoveOffBreak, 3},
          {5, 0, kLengthGood, kMoveStraightOne, 4}, {5, 0, kLengthYorker, kMoveStraightOne, 4},
          {5, 0, kLengthGood, kMoveOffBreak, 3}, {5, 0, kLengthGood, kMoveSlower, 4}}},
        {"Into the Pads", "Flat at the pads, five men back.",
         {{14, 0, kLengthGood, kMoveStraightOne, 4}, {14, 0, kLengthGood, kMoveOffBreak, 4},
          {14, 1, kLengthGood, kMoveOffBreak, 4}, {14, 0, kLengthYorker, kMoveStraightOne, 5},
          {14, 0, kLengthGood, kMoveSlower, 4}, {14, 0, kLengthGood, kMoveOffBreak, 4}}},
        {"Tempt the Big Shot", "Flight it into the wind with the boundary guarded.",
         {{14, 0, kLengthGood, kMoveOffBreak, 6}, {14, 0, kLengthGood, kMoveSlower, 6},
          {14, 0, kLengthGood, kMoveOffBreak, 6}, {14, 0, kLengthGood, kMoveSpeciality, 6},
          {14, 0, kLengthGood, kMoveOffBreak, 6}, {14, 0, kLengthGood, kMoveStraightOne, 6}}},
        {"Powerplay Flight", "A slip and short leg for the new batsman in the powerplay.",
         {{16, 0, kLengthGood, kMoveOffBreak, 7}, {16, 0, kLengthGood, kMoveOffBreak, 7},
          {16, 0, kLengthGood, kMoveStraightOne, 7}, {16, 0, kLengthGood, kMoveOffBreak, 7},
          {16, 0, kLengthGood, kMoveSpeciality, 7}, {16, 0, kLengthGood, kMoveOffBreak, 7}}},
        {"Flight and Turn", "Toss it up with a slip and short leg.",
         {{15, 0, kLengthGood, kMoveOffBreak, 7}, {15, 0, kLengthGood, kMoveOffBreak, 8},
          {15, 0, kLengthGood, kMoveSlower, 7}, {15, 0, kLengthGood, kMoveOffBreak, 8},
          {15, 0, kLengthGood, kMoveStraightOne, 7}, {15, 0, kLengthGood, kMoveOffBreak, 8}}},
    };
    // Written under class 1 of group 2 in writeBowlPlans.
    return plans;
}

const std::vector<T20Plan>& t20WristSpinPlans()
{
    // The same field scheme as the finger-spin plans, with leg breaks and the wrong'un as the
    // movements.
    static const std::vector<T20Plan> plans = {
        {"Stock Leg Breaks", "Leg breaks at the stumps with four men back.",
         {{13, 0, kLengthGood, kMoveLegBreak, 3}, {13, 0, kLengthGood, kMoveLegBreak, 3},
          {13, 0, kLengthGood, kMoveStraightOne, 3}, {13, 0, kLengthGood, kMoveLegBreak, 3},
          {13, 0, kLengthGood, kMoveWrongun, 4}, {13, 0, kLengthGood, kMoveLegBreak, 3}}},
        {"Powerplay Leg Stump", "Quick leg breaks at leg stump into the ring.",
         {{5, 0, kLengthGood, kMoveLegBreak, 4}, {5, 0, kLengthGood, kMoveStraightOne, 4},
          {5, 0, kLengthGood, kMoveLegBreak, 3}, {5, 0, kLengthYorker, kMoveStraightOne, 4},
          {5, 0, kLengthGood, kMoveLegBreak, 3}, {5, 0, kLengthGood, kMoveWrongun, 4}}},
        {"Googly Surprise", "Leg breaks to set up the wrong'un, five men back.",
         {{14, 0, kLengthGood, kMoveLegBreak, 4}, {14, 0, kLengthGood, kMoveLegBreak, 4},
          {14, 0, kLengthGood, kMoveWrongun, 5}, {14, 0, kLengthGood, kMoveLegBreak, 4},
          {14, 1, kLengthGood, kMoveLegBreak, 4}, {14, 0, kLengthGood, kMoveWrongun, 5}}},
        {"Flipper and Slider", "Skid it through to a deep field.",
         {{14, 0, kLengthGood, kMoveSpeciality, 6}, {14, 0, kLengthGood, kMoveLegBreak, 6},
          {14, 0, kLengthGood, kMoveStraightOne, 6}, {14, 0, kLengthShortOutsideOff, kMoveSpeciality, 6},
          {14, 0, kLengthGood, kMoveLegBreak, 6}, {14, 0, kLengthGood, kMoveWrongun, 6}}},
        {"Powerplay Spin Attack", "A slip and short leg for the leg spinner in the powerplay.",
         {{16, 0, kLengthGood, kMoveLegBreak, 7}, {16, 0, kLengthGood, kMoveWrongun, 7},
          {16, 0, kLengthGood, kMoveLegBreak, 7}, {16, 0, kLengthGood, kMoveLegBreak, 7},
          {16, 0, kLengthGood, kMoveStraightOne, 7}, {16, 0, kLengthGood, kMoveLegBreak, 7}}},
        {"Big Leg Breaks", "Give it a rip with catchers round the bat.",
         {{15, 0, kLengthGood, kMoveLegBreak, 7}, {15, 0, kLengthGood, kMoveLegBreak, 8},
          {15, 0, kLengthShortOutsideOff, kMoveLegBreak, 7}, {15, 0, kLengthGood, kMoveWrongun, 8},
          {15, 0, kLengthGood, kMoveLegBreak, 7}, {15, 0, kLengthGood, kMoveLegBreak, 8}}},
    };
    // Written under class 2 of group 2 in writeBowlPlans.
    return plans;
}

std::string deliveryComment(int length, int movement, int side)
{
    // A readable label for a twenty-over ball: the length, movement and side labels from the
    // bowling-plan header, joined by single spaces.
    return std::string(bowlPlanLengthLabel(length)) + " " + bowlPlanMovementLabel(movement) + " " +
           bowlPlanSideLabel(side);
}

std::string deliveryComment(const PlanBall& ball)
{
    // The same label built from a multi-day or one-day ball's fields.
    return std::string(bowlPlanLengthLabel(ball.length)) + " " + bowlPlanMovementLabel(ball.movement) + " " +
           bowlPlanSideLabel(ball.side);
}

void writeBowlPlans(const MakerContext& ctx)
{
    // Opened for binary writing. If the open fails, the function returns without writing anything,
    // as writeGrounds does.
    FILE* f = fopen((ctx.dbDir + "/bowlplans.csv").c_str(), "wb");
    if (!f)
        return;
    // Indexed by class: 0 pace, 1 finger spin, 2 wrist spin. The class number feeds both the plan
    // id and the class flags.
    const std::vector<PlanRow>* const byClass[3] = {&pacePlans(), &fingerSpinPlans(), &wristSpinPlans()};
    // Groups 0 and 1 write the same plan lists. Only the setup each ball's field kind maps to
    // differs.
    for (int group = 0; group < 2; ++group) {
        for (int cls = 0; cls < 3; ++cls) {
            int k = 0;
            for (const PlanRow& plan : *byClass[cls]) {
                // The id is 1000, plus 100 per group, plus 20 per class, plus the plan's place in
                // its list. The third one-day wrist-spin plan is 1000 + 100 + 40 + 2 = 1142. Ids
                // stay distinct while no class has more than 20 plans; the largest list here has
                // 11.
                int id = 1000 + group * 100 + cls * 20 + k++;
                // Each plan is written as a header line (group, id, name, description), a line
                // with the ball count, one line per ball, and a line of class flags.
                fprintf(f, "%d,%d,%s,%s\n", group, id, plan.name, plan.description);
                fprintf(f, "%d\n", static_cast<int>(plan.balls.size()));
                for (const PlanBall& ball : plan.balls) {
                    // The field kind becomes a setup index for this group. "Tight Ring" names
                    // kSingles, so it writes setup 4 in multi-day and setup 2 in one-day. The
                    // fixed 0 after the movement fills a column that this writer always leaves at
                    // zero.
                    fprintf(f, "%d,%d,%d,%d,0,%d,%s\n", kFieldOfKind[group][ball.field], ball.side, ball.length,
                            ball.movement, ball.intensity, deliveryComment(ball).c_str());
                }
                // Exactly one of the three flags is 1: pace, finger spin or wrist spin, in that
                // order.
                fprintf(f, "%d,%d,%d\n", cls == 0 ? 1 : 0, cls == 1 ? 1 : 0, cls == 2 ? 1 : 0);
            }
        }
    }
    // Group 2 comes last in the file and uses its own lists, in the same class order.
    const std::vector<T20Plan>* const t20ByClass[3] = {&t20PacePlans(), &t20FingerSpinPlans(), &t20WristSpinPlans()};
    const int group = 2;
    for (int cls = 0; cls < 3; ++cls) {
        int k = 0;
        for (const T20Plan& plan : *t20ByClass[cls]) {
            // The same id scheme as above: the twenty-over ids run from 1200 for the first pace
            // plan and 1240 for the first wrist-spin plan.
            int id = 1000 + group * 100 + cls * 20 + k++;
            fprintf(f, "%d,%d,%s,%s\n", group, id, plan.name, plan.description);
            fprintf(f, "%d\n", static_cast<int>(plan.balls.size()));
            for (const T20Ball& ball : plan.balls) {
                // Each ball's setup index is written unchanged, since twenty-over balls already
                // name their kT20Setups row.
                fprintf(f, "%d,%d,%d,%d,0,%d,%s\n", ball.field, ball.side, ball.length, ball.movement, ball.intensity,
                        deliveryComment(ball.length, ball.movement, ball.side).c_str());
            }
            fprintf(f, "%d,%d,%d\n", cls == 0 ? 1 : 0, cls == 1 ? 1 : 0, cls == 2 ? 1 : 0);
        }
    }
    // Closing flushes the buffered plan lines. The file is complete only after this call.
    fclose(f);
}

} // namespace

std::vector<int> defaultGroundIdsOfCountry(int country)
{
    // The same ids buildGrounds gives the country's grounds, worked out from groundIdOf without
    // building any rows. Country 2 gives 21 to 25.
    std::vector<int> ids;
    // A country id outside 1 to kCountries gets an empty list instead of an error. This covers 0,
    // the neutral grounds' country id.
    if (country < 1 || country > kCountries)
        return ids;
    for (int k = 0; k < groundCountOf(country); ++k)
        ids.push_back(groundIdOf(country, k));
    return ids;
}

std::vector<std::string> defaultGroundNamesOfCountry(int country)
{
    // Names come from the same buildGrounds rows that writeGrounds writes, so they match the CSV.
    std::vector<std::string> names;
    // Out-of-range ids, including 0, return an empty list before the grounds are built.
    if (country < 1 || country > kCountries)
        return names;
    // Built once, on the first call that passes the range check, and reused afterwards. The
    // country filter below keeps the neutral grounds out, since their countryId is 0.
    static const std::vector<GroundRow> grounds = buildGrounds();
    for (const GroundRow& row : grounds)
        if (row.countryId == country)
            names.push_back(row.name);
    // The names come out in place order, the main ground first, because buildGrounds appends each
    // country's grounds by k.
    return names;
}

void makePlaces(const MakerContext& ctx)
{
    // Writes the five default files under ctx.dbDir one after another. No writer reads another's
    // output: the ground regions and the setup indices used by the plans are numbered in this
    // file's own tables.
    writeGrounds(ctx);
    writeWeatherRegions(ctx);
    writeFieldingPositions(ctx);
    writeFieldSetups(ctx);
    // The bowling plans refer to field setups only by their group and position. Reordering
    // kMultiDaySetups, kOneDaySetups or kT20Setups therefore changes the fields these plans use.
    writeBowlPlans(ctx);
}
