#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "maker.h"
#include "data/seasons.h"
#include "people/player.h"
#include "world_plan.h"

// The nine initial records files. Each store starts with a history of past
// performances at its own level (a Test's best totals above a twenty-over
// match's), so that a new entry in a store is a notable figure rather than
// the first of its kind. Every file holds the fifteen sections, each a
// heading line followed by its rows. Tables a kind of match cannot fill (an
// innings win in a one-day game) keep empty rows (value -1, texts "-").
// The names, matches and seasons are invented from the world plan: past
// players of the ten full sides, their sides ('A' sides for the domestic
// stores) and the seasons before the game's first.
namespace {

// One store's history: the levels of every table, best first.
struct StoreLevels {
    int firstSeason;             // the first season of the kind of match
    bool longForm;               // innings wins, draws, match bowling
    bool domestic;               // 'A' sides play the matches
    int scores[2];               // best score, 20th best
    int partnerships[10];        // the record stand of each wicket
    int inningsWins[2];          // margins, best and 10th (long form only)
    int runsWins[2];
    int closestDraws[2];         // runs short, closest and 10th
    int highestTotals[2];
    int fourthInnings[2];
    int highestAggregates[2];
    int lowestTotals[2];         // lowest and 10th lowest
    int lowestAggregates[2];
    int fastestFifties[2];       // balls, fastest and 10th
    int fastestHundreds[2];
    int bowlingWickets[2];       // innings: best and 20th best wickets
    int bowlingRuns[2];          // runs of the best and of the 20th
    int matchWickets[2];         // match figures (long form only)
    int matchRuns[2];
};

const StoreLevels kFirstClass = {1890, true, true, {424, 302},
    {555, 576, 624, 577, 520, 487, 460, 433, 283, 307},
    {851, 505}, {685, 475}, {0, 4}, {951, 752}, {513, 408}, {1981, 1585}, {12, 32}, {105, 158},
    {11, 19}, {35, 48}, {10, 8}, {10, 55}, {19, 15}, {90, 103}};
const StoreLevels kTest = {1900, true, false, {380, 266},
    {415, 576, 624, 449, 405, 351, 347, 332, 195, 151},
    {579, 322}, {675, 425}, {0, 6}, {952, 729}, {418, 332}, {1981, 1602}, {26, 46}, {234, 291},
    {24, 32}, {56, 80}, {10, 8}, {53, 64}, {19, 14}, {90, 124}};
const StoreLevels kListA = {1965, false, true, {268, 176},
    {326, 331, 309, 285, 256, 226, 182, 203, 155, 107},
    {0, 0}, {346, 215}, {0, 0}, {496, 398}, {0, 0}, {872, 752}, {23, 50}, {101, 151},
    {16, 24}, {36, 53}, {8, 6}, {15, 22}, {0, 0}, {0, 0}};
const StoreLevels kOdi = {1975, false, false, {200, 163},
    {286, 331, 237, 275, 223, 218, 130, 138, 132, 106},
    {0, 0}, {290, 196}, {0, 0}, {443, 372}, {0, 0}, {872, 710}, {35, 58}, {73, 165},
    {16, 22}, {37, 58}, {8, 6}, {19, 23}, {0, 0}, {0, 0}};
const StoreLevels kTwenty = {2003, false, true, {158, 112},
    {207, 215, 184, 192, 164, 132, 98, 99, 80, 49},
    {0, 0}, {172, 104}, {0, 0}, {262, 222}, {0, 0}, {469, 423}, {39, 67}, {138, 170},
    {13, 20}, {30, 45}, {6, 4}, {5, 13}, {0, 0}, {0, 0}};
const StoreLevels kTwentyInternational = {2005, false, false, {123, 89},
    {170, 166, 152, 143, 119, 101, 91, 80, 66, 31},
    {0, 0}, {172, 92}, {0, 0}, {260, 211}, {0, 0}, {469, 417}, {67, 88}, {135, 178},
    {12, 21}, {45, 58}, {6, 4}, {8, 15}, {0, 0}, {0, 0}};

struct RecordsFile {
    const char* name;
    const StoreLevels* levels;
};

const RecordsFile kRecordsFiles[] = {
    {"fcrecs.csv", &kFirstClass},  {"terecs.csv", &kTest},          {"larecs.csv", &kListA},
    {"odrecs.csv", &kOdi},         {"t2recs.csv", &kTwenty},        {"tirecs.csv", &kTwentyInternational},
    {"cusser_te.csv", &kTest},     {"cusser_od.csv", &kOdi},        {"cusser_20.csv", &kTwentyInternational},
};

// The draws of a table of a store, seeded by the two.
Rng tableDraws(int store, int table)
{
    return Rng(static_cast<unsigned long long>(store * 101 + table) * 2654435761ULL + 7ULL);
}

// `rows` values from the best to the last of the range, each between its
// evenly spaced neighbours with a little play, in order (best first).
std::vector<int> spread(const int (&range)[2], int rows, Rng& draws)
{
    std::vector<int> values;
    for (int r = 0; r < rows; ++r) {
        int v = rows <= 1 ? range[0] : range[0] + (range[1] - range[0]) * r / (rows - 1);
        const int step = rows <= 1 ? 0 : std::abs(range[1] - range[0]) / (rows - 1);
        if (r > 0 && r + 1 < rows && step > 1)
            v += draws.next(step) - step / 2;
        values.push_back(v);
    }
    if (range[0] >= range[1])
        std::sort(values.begin(), values.end(), [](int a, int b) { return a > b; });
    else
        std::sort(values.begin(), values.end());
    return values;
}

// The invented past, drawn by position: every table and row picks its own
// sides, player, ground and season, so that neighbours differ.
class History {
public:
    History(const StoreLevels& levels, int store) : m_levels(levels), m_store(store) {}

    int side(int table, int row, int which) const
    {
        const int first = (table * 7 + row * 3 + m_store) % kPlannedFullSides;
        const int step = 1 + (table + row + which) % (kPlannedFullSides - 1);
        return 1 + (which == 0 ? first : (first + step) % kPlannedFullSides);
    }
    std::string sideName(int country) const
    {
        const PlannedCountry* planned = findPlannedCountry(country);
        std::string name = planned ? planned->name : "-";
        return m_levels.domestic ? name + " A" : name;
    }
    // A past player of the country in the form the game's record lists
    // give a player: his initials and surname, or his first name and
    // surname where the country is named that way; first name and surname
    // of one family of sounds, the whole within the name column.
    std::string player(int country, int table, int row) const
    {
        const std::vector<std::string>& first = plannedFirstNames(country);
        const std::vector<std::string>& last = plannedSurnames(country);
        const std::vector<int>& firstFamilies = plannedFirstNameFamilies(country);
        const std::vector<int>& lastFamilies = plannedSurnameFamilies(country);
        if (first.empty() || last.empty())
            return "-";
        const bool firstNameFirst = isFirstNameFirstCountry(country);
        const size_t k = static_cast<size_t>(table * 31 + row * 17 + m_store * 5);
        for (size_t tries = 0; tries < last.size(); ++tries) {
            const size_t f = (k + tries) % first.size();
            const size_t l = (k / 3 + row + tries * 7) % last.size();
            if (firstFamilies[f] != lastFamilies[l])
                continue;
            std::string given = first[f];
            if (!firstNameFirst) {
                given = first[f].substr(0, 1);
                if ((k + tries) % 3 != 0)
                    given += first[(k * 7 + tries + 3) % first.size()].substr(0, 1);
            }
            const std::string name = given + " " + last[l];
            if (name.size() <= 19)
                return name;
        }
        return last[k % last.size()].substr(0, 19);
    }
    // The season of a row: the rows of a table go round the seasons of the
    // kind of match in a step prime to their number, so that a run of rows
    // of one value falls in different seasons.
    int season(int table, int row) const
    {
        const int span = 2012 - m_levels.firstSeason;
        int step = 1;
        for (int candidate : {7, 5, 3, 11, 13, 17}) {
            if (span % candidate != 0 && candidate < span) {
                step = candidate;
                break;
            }
        }
        return m_levels.firstSeason + (table * 5 + m_store * 3 + row * step) % span;
    }
    // The name of a row's season as the game names seasons: England's
    // summer is the April half of its year, the other hosts play in the
    // October half, and the West Indies in either.
    std::string seasonName(int table, int row, int home) const
    {
        const bool octoberHalf = home == 8 ? (table + row) % 2 == 0 : home != 1;
        char name[12];
        defaultSeasonName(defaultSeasonId(season(table, row), octoberHalf), name, sizeof name);
        return name;
    }
    // The match between the side and another, at a ground of the home
    // side, and its season.
    std::string match(int table, int row, int home, int away) const
    {
        const std::vector<std::string> grounds = defaultGroundNamesOfCountry(home);
        const std::string ground =
            grounds.empty() ? "-" : grounds[static_cast<size_t>(table * 3 + row + m_store) % grounds.size()];
        return sideName(home) + " vs " + sideName(away) + "," + ground + "," + seasonName(table, row, home);
    }
    std::string playerRow(int table, int row, int value, int value2) const
    {
        const int home = side(table, row, 0);
        const int away = side(table, row, 1);
        return std::to_string(value) + "," + std::to_string(value2) + "," + player(home, table, row) + "," +
               match(table, row, home, away);
    }
    std::string teamRow(int table, int row, int value, const std::string& middle) const
    {
        const int home = side(table, row, 0);
        const int away = side(table, row, 1);
        std::string text = std::to_string(value) + ",";
        if (!middle.empty())
            text += middle + ",";
        return text + sideName(home) + "," + match(table, row, home, away);
    }
    std::string aggregateRow(int table, int row, int value, int wickets) const
    {
        const int home = side(table, row, 0);
        const int away = side(table, row, 1);
        return std::to_string(value) + "," + std::to_string(wickets) + "," + match(table, row, home, away);
    }

private:
    const StoreLevels& m_levels;
    int m_store;
};

// Twenty bowling figures, best first: most wickets, then fewest runs. The
// best haul is rare (one or two of them), each lesser number of wickets
// about twice as common as the one above it, and the runs vary within each.
void writeBowling(FILE* f, const History& h, int store, int table, const int (&wickets)[2], const int (&runs)[2])
{
    Rng draws = tableDraws(store, table);
    const int top = wickets[0];
    const int values = std::max(1, wickets[0] - wickets[1]);
    const int topCount = 1 + draws.next(2);
    std::vector<int> counts(static_cast<size_t>(values) + 1, 0);
    counts[0] = topCount;
    int weights = 0;
    for (int v = 1; v <= values; ++v)
        weights += 1 << (v - 1);
    int left = 20 - topCount;
    for (int v = 1; v <= values; ++v) {
        const int share = v == values ? left : (20 - topCount) * (1 << (v - 1)) / weights;
        counts[static_cast<size_t>(v)] = share;
        left -= share;
    }
    std::vector<std::pair<int, int>> figures;
    for (int v = 0; v <= values; ++v) {
        const int c = counts[static_cast<size_t>(v)];
        for (int k = 0; k < c; ++k) {
            const int base = runs[0] + (runs[1] - runs[0]) * (k + v) / (c + values);
            figures.push_back({top - v, base + draws.next(3)});
        }
    }
    std::sort(figures.begin(), figures.end(), [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (int r = 0; r < 20; ++r)
        fprintf(f, "%s\n", h.playerRow(table, r, figures[static_cast<size_t>(r)].first,
                                       figures[static_cast<size_t>(r)].second).c_str());
}

void writeStore(FILE* f, const StoreLevels& L, int store)
{
    const History h(L, store);
    // The values of a table, best first, from its own draws.
    auto values = [store](int table, const int (&range)[2], int rows) {
        Rng draws = tableDraws(store, table);
        return spread(range, rows, draws);
    };
    // Row r of a table of ten.
    auto tenth = [&values](int table, const int (&range)[2], int r) {
        return values(table, range, 10)[static_cast<size_t>(r)];
    };
    auto empty = [f](int rows, const char* row) {
        for (int r = 0; r < rows; ++r)
            fprintf(f, "%s\n", row);
    };

    fprintf(f, "Highest individual scores: runs,not out,player,match,ground,season\n");
    const std::vector<int> scores = values(1, L.scores, 20);
    for (int r = 0; r < 20; ++r)
        fprintf(f, "%s\n", h.playerRow(1, r, scores[static_cast<size_t>(r)], r % 3 == 1 ? 1 : 0).c_str());

    fprintf(f, "Highest partnership for each wicket: runs,unbroken,batsman,batsman,match,ground,season\n");
    for (int w = 0; w < 10; ++w) {
        const int home = h.side(2, w, 0);
        const int away = h.side(2, w, 1);
        fprintf(f, "%d,%d,%s,%s,%s\n", L.partnerships[w], w % 4 == 3 ? 1 : 0, h.player(home, 2, w).c_str(),
                h.player(home, 3, w + 5).c_str(), h.match(2, w, home, away).c_str());
    }

    fprintf(f, "Largest wins by an innings: margin,side,match,ground,season\n");
    if (L.longForm)
        for (int r = 0; r < 10; ++r)
            fprintf(f, "%s\n", h.teamRow(4, r, tenth(4, L.inningsWins, r), "").c_str());
    else
        empty(10, "-1,-,-,-,-");

    fprintf(f, "Largest wins by runs: margin,side,match,ground,season\n");
    for (int r = 0; r < 10; ++r)
        fprintf(f, "%s\n", h.teamRow(5, r, tenth(5, L.runsWins, r), "").c_str());

    // One-run wins head the list; the tenth is still close.
    fprintf(f, "Narrowest wins by runs: margin,side,match,ground,season\n");
    for (int r = 0; r < 10; ++r)
        fprintf(f, "%s\n", h.teamRow(6, r, r < 6 ? 1 : 2, "").c_str());

    fprintf(f, "Closest draws: runs short,side,match,ground,season\n");
    if (L.longForm)
        for (int r = 0; r < 10; ++r)
            fprintf(f, "%s\n", h.teamRow(7, r, tenth(7, L.closestDraws, r), "").c_str());
    else
        empty(10, "-1,-,-,-,-");

    fprintf(f, "Highest innings totals: runs,wickets,flag,side,match,ground,season\n");
    for (int r = 0; r < 10; ++r) {
        const int wickets = L.longForm ? 6 + r % 4 : 3 + r % 5;
        const std::string middle = std::to_string(wickets) + "," + (L.longForm && r % 2 == 0 ? "1" : "0");
        fprintf(f, "%s\n", h.teamRow(8, r, tenth(8, L.highestTotals, r), middle).c_str());
    }

    fprintf(f, "Highest fourth innings totals to win: runs,wickets,side,match,ground,season\n");
    if (L.longForm)
        for (int r = 0; r < 10; ++r)
            fprintf(f, "%s\n", h.teamRow(9, r, tenth(9, L.fourthInnings, r), std::to_string(4 + r % 5)).c_str());
    else
        empty(10, "-1,0,-,-,-,-");

    fprintf(f, "Highest match aggregates: runs,wickets,match,ground,season\n");
    for (int r = 0; r < 10; ++r)
        fprintf(f, "%s\n",
                h.aggregateRow(10, r, tenth(10, L.highestAggregates, r), L.longForm ? 34 + r % 6 : 9 + r % 6)
                    .c_str());

    fprintf(f, "Lowest completed innings totals: runs,side,match,ground,season\n");
    for (int r = 0; r < 10; ++r)
        fprintf(f, "%s\n", h.teamRow(11, r, tenth(11, L.lowestTotals, r), "").c_str());

    fprintf(f, "Lowest match aggregates: runs,wickets,match,ground,season\n");
    for (int r = 0; r < 10; ++r)
        fprintf(f, "%s\n",
                h.aggregateRow(12, r, tenth(12, L.lowestAggregates, r), L.longForm ? 20 + r % 5 : 11 + r % 3)
                    .c_str());

    fprintf(f, "Fastest fifties: balls,player,match,ground,season\n");
    for (int r = 0; r < 10; ++r) {
        const int home = h.side(13, r, 0);
        fprintf(f, "%d,%s,%s\n", tenth(13, L.fastestFifties, r), h.player(home, 13, r).c_str(),
                h.match(13, r, home, h.side(13, r, 1)).c_str());
    }

    fprintf(f, "Fastest hundreds: balls,player,match,ground,season\n");
    for (int r = 0; r < 10; ++r) {
        const int home = h.side(14, r, 0);
        fprintf(f, "%d,%s,%s\n", tenth(14, L.fastestHundreds, r), h.player(home, 14, r).c_str(),
                h.match(14, r, home, h.side(14, r, 1)).c_str());
    }

    fprintf(f, "Best bowling in an innings: wickets,runs,player,match,ground,season\n");
    writeBowling(f, h, store, 15, L.bowlingWickets, L.bowlingRuns);

    fprintf(f, "Best bowling in a match: wickets,runs,player,match,ground,season\n");
    if (L.longForm)
        writeBowling(f, h, store, 16, L.matchWickets, L.matchRuns);
    else
        empty(20, "-1,0,-,-,-,-");
}

// The store of the records files that holds an international format's
// records (0 Test, 1 one-day, 2 twenty-over); -1 for any other format.
int storeOfFormat(int format)
{
    switch (format) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 5;
    default: return -1;
    }
}

} // namespace

std::vector<SeededTotal> seededTeamTotals(int format, bool highest)
{
    std::vector<SeededTotal> totals;
    const int store = storeOfFormat(format);
    if (store < 0)
        return totals;
    const StoreLevels& L = *kRecordsFiles[store].levels;
    const History h(L, store);
    // As writeStore draws the tables of highest and lowest totals.
    const int table = highest ? 8 : 11;
    Rng draws = tableDraws(store, table);
    const std::vector<int> values = spread(highest ? L.highestTotals : L.lowestTotals, 10, draws);
    for (int r = 0; r < 10; ++r)
        totals.push_back({h.side(table, r, 0), h.side(table, r, 1), values[static_cast<size_t>(r)]});
    return totals;
}

void makeRecords(const MakerContext& ctx)
{
    int store = 0;
    for (const RecordsFile& file : kRecordsFiles) {
        std::string path = ctx.dbDir + "/" + file.name;
        FILE* f = fopen(path.c_str(), "wb");
        if (!f) {
            fprintf(stderr, "cannot write %s\n", path.c_str());
            continue;
        }
        writeStore(f, *file.levels, store++);
        fclose(f);
    }
}
