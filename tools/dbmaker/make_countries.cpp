// The default international sides: "countries.dcc" (a binary table) with
// every country of the world plan, and "intrecs.csv", the head-to-head table
// of the full members: the matches they played against each other before
// the world begins, the history their players' international careers and
// the records files are drawn from.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/countries_table.h"
#include "maker.h"
#include "people/country.h"
#include "world_plan.h"

namespace {

// One-day international status: the full sides and the six leading other
// countries play one-day internationals; the rest do not (5).
int odiStatusOf(int id)
{
    if (id <= kPlannedFullSides)
        return 1;
    if (id <= 16)
        return 2;
    return 5;
}

// The first season of each full member in each format (Test, one-day,
// twenty-over), by side id.
const int kFirstSeasons[kPlannedFullSides][3] = {
    {1877, 1971, 2005}, {1877, 1971, 2005}, {1889, 1991, 2005}, {1932, 1974, 2006}, {1982, 1975, 2006},
    {1952, 1973, 2006}, {1930, 1973, 2005}, {1928, 1973, 2006}, {2000, 1986, 2006}, {1992, 1983, 2006},
};
// The last season before the world begins.
constexpr int kLastPastSeason = 2011;
// Matches a pair of full members plays in a season, in tenths, by format.
const int kTenthsPerSeason[3] = {9, 22, 9};

bool isFullMember(int side)
{
    return side >= 1 && side <= kPlannedFullSides;
}

// The seasons two full members have both played a format in.
int sharedSeasons(int a, int b, int format)
{
    const int first = std::max(kFirstSeasons[a - 1][format], kFirstSeasons[b - 1][format]);
    return std::max(0, kLastPastSeason - first + 1);
}

// The draws of a pair in a format, the same whichever side is named first.
Rng pairDraws(int a, int b, int format)
{
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    return Rng(static_cast<unsigned long long>((low * 37 + high) * 3 + format) * 2654435761ULL + 97ULL);
}

// One head-to-head row as "intrecs.csv" holds it.
struct HeadToHead {
    int won = 0;
    int lost = 0;
    int tied = 0;
    int drawn = 0;
    int noResult = 0;
    int highest = 0;
    int lowest = -1;
};

// The results of side a against side b, drawn once for the pair: the
// stronger side wins more often; Tests are drawn a third of the time, a
// limited-overs match now and then tied or washed out.
HeadToHead resultsOf(int a, int b, int format)
{
    HeadToHead row;
    const int played = plannedMatchesBetween(a, b, format);
    if (played <= 0)
        return row;
    Rng draws = pairDraws(a, b, format);
    draws.next(81); // the draw of the number played
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    const float edge = findPlannedCountry(low)->quality - findPlannedCountry(high)->quality;
    const int lowWinsPercent = std::clamp(50 + static_cast<int>(edge * 3.0f) + draws.range(-8, 8), 20, 80);
    int drawn = 0;
    int tied = 0;
    int noResult = 0;
    if (format == 0) {
        drawn = played * draws.range(25, 35) / 100;
    } else {
        tied = played >= 30 && draws.chance(40) ? 1 : 0;
        noResult = played * draws.range(2, 5) / 100;
    }
    const int decided = played - drawn - tied - noResult;
    const int lowWins = (decided * lowWinsPercent + 50) / 100;
    row.won = a == low ? lowWins : decided - lowWins;
    row.lost = decided - row.won;
    row.tied = tied;
    row.drawn = drawn;
    row.noResult = noResult;
    return row;
}

// The highest and the lowest completed total of side a batting against
// side b: below the records files' ten highest and above their ten lowest,
// unless a row of those lists is a's against b, when it is the record.
void totalsOf(HeadToHead& row, int a, int b, int format)
{
    if (plannedMatchesBetween(a, b, format) <= 0)
        return;
    const std::vector<SeededTotal> highest = seededTeamTotals(format, true);
    const std::vector<SeededTotal> lowest = seededTeamTotals(format, false);
    int tenthHighest = highest.empty() ? 1000 : highest.front().runs;
    for (const SeededTotal& t : highest)
        tenthHighest = std::min(tenthHighest, t.runs);
    int tenthLowest = 0;
    for (const SeededTotal& t : lowest)
        tenthLowest = std::max(tenthLowest, t.runs);
    static const int kHighFloor[3] = {420, 250, 150};
    static const int kLowCeiling[3] = {160, 180, 130};
    Rng draws(static_cast<unsigned long long>((a * 37 + b) * 3 + format) * 40503ULL + 11ULL);
    row.highest = draws.range(kHighFloor[format], std::max(kHighFloor[format], tenthHighest - 1));
    row.lowest = draws.range(std::min(tenthLowest + 1, kLowCeiling[format]), kLowCeiling[format]);
    int recordHigh = 0;
    for (const SeededTotal& t : highest)
        if (t.side == a && t.opponent == b)
            recordHigh = std::max(recordHigh, t.runs);
    if (recordHigh > 0)
        row.highest = recordHigh;
    int recordLow = 0;
    for (const SeededTotal& t : lowest)
        if (t.side == a && t.opponent == b && (recordLow == 0 || t.runs < recordLow))
            recordLow = t.runs;
    if (recordLow > 0)
        row.lowest = recordLow;
}

void writeHeadToHead(const MakerContext& ctx)
{
    FILE* f = fopen((ctx.dbDir + "/intrecs.csv").c_str(), "wb");
    if (!f) {
        fprintf(stderr, "cannot write %s/intrecs.csv\n", ctx.dbDir.c_str());
        return;
    }
    for (int format = 0; format < 3; ++format) {
        for (int a = 1; a <= kPlannedFullSides; ++a) {
            for (int b = 1; b <= kPlannedFullSides; ++b) {
                if (a == b || plannedMatchesBetween(a, b, format) <= 0)
                    continue;
                HeadToHead row = resultsOf(a, b, format);
                totalsOf(row, a, b, format);
                // format, two further values, side, opponent, two further
                // ids, won, lost, tied, drawn, no result, highest, lowest.
                fprintf(f, "%d,0,0,%d,%d,-1,-1,%d,%d,%d,%d,%d,%d,%d\n", format, a, b, row.won, row.lost, row.tied,
                        row.drawn, row.noResult, row.highest, row.lowest);
            }
        }
    }
    fclose(f);
}

} // namespace

int plannedMatchesBetween(int side, int opponent, int format)
{
    if (!isFullMember(side) || !isFullMember(opponent) || side == opponent || format < 0 || format > 2)
        return 0;
    const int seasons = sharedSeasons(side, opponent, format);
    if (seasons <= 0)
        return 0;
    Rng draws = pairDraws(side, opponent, format);
    const int percent = draws.range(60, 140);
    return std::max(1, seasons * kTenthsPerSeason[format] * percent / 1000);
}

int plannedMatchesSince(int side, int format, int year)
{
    if (!isFullMember(side) || format < 0 || format > 2)
        return 0;
    int matches = 0;
    for (int opponent = 1; opponent <= kPlannedFullSides; ++opponent) {
        const int seasons = sharedSeasons(side, opponent, format);
        if (opponent == side || seasons <= 0)
            continue;
        // The pair's matches spread evenly over the seasons they shared.
        const int first = kLastPastSeason - seasons + 1;
        const int since = std::clamp(kLastPastSeason - std::max(year, first) + 1, 0, seasons);
        matches += plannedMatchesBetween(side, opponent, format) * since / seasons;
    }
    return matches;
}

void makeCountries(const MakerContext& ctx)
{
    ByteWriter out;
    out.i32(kPlannedCountries);
    for (const PlannedCountry& planned : kPlannedCountryTable) {
        auto country = std::make_unique<CCountry>();
        const bool full = planned.id <= kPlannedFullSides;
        country->mi_id = planned.id;
        snprintf(country->ms_name, sizeof(country->ms_name), "%s", planned.name);
        snprintf(country->ms_shortName, sizeof(country->ms_shortName), "%s", planned.shortName);
        snprintf(country->ms_altName, sizeof(country->ms_altName), "%s", planned.name);
        snprintf(country->ms_competitionName, sizeof(country->ms_competitionName), "%s", planned.name);
        snprintf(country->ms_altShortName, sizeof(country->ms_altShortName), "%s", planned.shortName);
        country->mi_regionGroup = planned.regionGroup;
        country->mi_testStatus = full ? 1 : 0;
        country->mf_quality = planned.quality;
        country->mi_odiStatus = odiStatusOf(planned.id);
        country->mb_regionEligibility = 0;
        country->mb_acceptsHomeQualified = 0;
        country->mb_usesCentralContracts = full ? 1 : 0;
        country->mi_contractLimit = full ? 20 : 0;
        writeCountryRecord(out, *country);
    }
    writeWholeFile(ctx.dbDir + "/countries.dcc", out.bytes());
    writeHeadToHead(ctx);
}
