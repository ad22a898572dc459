// The starting international team rankings of the default world
// (db070504.dbj Tests, db200903.dbj one-day internationals, db310710.dbj
// twenty-over internationals): a row for every full side of the world plan,
// its rating following the strength of its player stock so that the
// stronger sides stand higher, with a different count of rated matches per
// side and table.

#include <cmath>

#include <algorithm>
#include <vector>

#include "data/byte_io.h"
#include "data/ranking_tables.h"
#include "maker.h"
#include "world_plan.h"

namespace {

// A table: rating = base + perQuality x (quality - 70), truncated to a whole
// rating so that points / matches gives it back exactly.
void writeRankings(const MakerContext& ctx, const char* fileName, float base, float perQuality, int shift)
{
    // The rows strongest first, as a ranking table reads.
    std::vector<int> order;
    for (int side = 1; side <= kPlannedFullSides; ++side)
        order.push_back(side);
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        return kPlannedCountryTable[a - 1].quality > kPlannedCountryTable[b - 1].quality;
    });
    ByteWriter out;
    out.i32(kPlannedFullSides);
    for (int side : order) {
        const PlannedCountry& country = kPlannedCountryTable[side - 1];
        const int matches = 18 + (side * 7 + shift) % 13;
        const int rating = static_cast<int>(std::lround(base + perQuality * (country.quality - 70.0f)));
        writeRankingRecord(out, country.id, matches, matches * rating);
    }
    writeWholeFile(ctx.dbDir + "/" + fileName, out.bytes());
}

} // namespace

void makeRankings(const MakerContext& ctx)
{
    writeRankings(ctx, "db070504.dbj", 100.0f, 4.0f, 2);
    writeRankings(ctx, "db200903.dbj", 105.0f, 3.5f, 5);
    writeRankings(ctx, "db310710.dbj", 110.0f, 3.0f, 9);
}
