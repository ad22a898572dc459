#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "maker.h"

// "dl.dat": the Duckworth-Lewis resource table, one line per number of balls
// left from 300 down to 1. Each line holds the balls left, the complete overs
// left, the nine resources for 0 to 8 wickets lost and the balls left over the
// complete overs, every field but the last ended by a comma.
//
// The resources come from the standard-edition table in
// dl_standard_resources.csv: a header line, then one row per number of overs
// left with the resources for 0 to 9 wickets lost (percentages of a full
// fifty-over innings). Between two of its rows the resources change linearly
// with the balls left.
namespace {

constexpr int kBalls = 300;
constexpr int kColumns = 9; // wickets lost 0..8; the game has no column for nine
constexpr int kSourceColumns = 10;

struct SourceRow {
    int oversLeft;
    double resources[kSourceColumns];
};

// Reads the rows of the source table; false when it cannot be read or does
// not cover 0 to 50 overs.
bool readSourceTable(const std::string& path, std::vector<SourceRow>& rows)
{
    FILE* f = fopen(path.c_str(), "r");
    if (!f) {
        fprintf(stderr, "dbmaker: cannot open %s\n", path.c_str());
        return false;
    }
    char line[512];
    bool header = true;
    while (fgets(line, sizeof line, f)) {
        if (header) {
            header = false;
            continue;
        }
        if (line[0] == '\n' || line[0] == '\r' || line[0] == '\0')
            continue;
        SourceRow row{};
        char* cursor = line;
        char* end = nullptr;
        row.oversLeft = static_cast<int>(strtol(cursor, &end, 10));
        bool ok = end != cursor && *end == ',';
        for (int c = 0; ok && c < kSourceColumns; ++c) {
            cursor = end + 1;
            row.resources[c] = strtod(cursor, &end);
            ok = end != cursor && (c + 1 == kSourceColumns || *end == ',');
        }
        if (!ok) {
            fprintf(stderr, "dbmaker: bad row in %s: %s", path.c_str(), line);
            fclose(f);
            return false;
        }
        rows.push_back(row);
    }
    fclose(f);

    // Rows must run from 50 overs down to 0, each fewer overs than the last.
    if (rows.empty() || rows.front().oversLeft != kBalls / 6 || rows.back().oversLeft != 0) {
        fprintf(stderr, "dbmaker: %s does not run from 50 overs down to 0\n", path.c_str());
        return false;
    }
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].oversLeft >= rows[i - 1].oversLeft) {
            fprintf(stderr, "dbmaker: %s is not in order of overs left\n", path.c_str());
            return false;
        }
    }
    return true;
}

// The resource for a number of balls left and wickets lost, interpolated by
// balls between the two rows around it.
double resourceAt(const std::vector<SourceRow>& rows, int balls, int wickets)
{
    for (size_t i = 1; i < rows.size(); ++i) {
        const SourceRow& upper = rows[i - 1];
        const SourceRow& lower = rows[i];
        int upperBalls = upper.oversLeft * 6;
        int lowerBalls = lower.oversLeft * 6;
        if (balls <= upperBalls && balls >= lowerBalls) {
            double share = static_cast<double>(balls - lowerBalls) / (upperBalls - lowerBalls);
            return lower.resources[wickets] + (upper.resources[wickets] - lower.resources[wickets]) * share;
        }
    }
    return 0.0;
}

} // namespace

void makeDuckworthLewis(const MakerContext& ctx)
{
    std::vector<SourceRow> rows;
    if (!readSourceTable(ctx.sourceDir + "/dl_standard_resources.csv", rows))
        return;

    std::string path = ctx.dbDir + "/dl.dat";
    FILE* f = fopen(path.c_str(), "w");
    if (!f) {
        fprintf(stderr, "dbmaker: cannot write %s\n", path.c_str());
        return;
    }
    for (int balls = kBalls; balls >= 1; --balls) {
        fprintf(f, "%d,%d,", balls, balls / 6);
        for (int w = 0; w < kColumns; ++w)
            fprintf(f, "%.3f,", resourceAt(rows, balls, w));
        fprintf(f, "%d\n", balls % 6);
    }
    fclose(f);
}
