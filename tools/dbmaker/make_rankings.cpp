// The starting international team rankings of the default world
// (db070504.dbj Tests, db200903.dbj one-day internationals, db310710.dbj
// twenty-over internationals): a row for every full side of the world plan,
// its rating following the strength of its player stock so that the
// stronger sides stand higher, with a different count of rated matches per
// side and table.

#include <cmath>

#include "data/byte_io.h"
#include "data/ranking_tables.h"
#include "maker.h"
#include "world_plan.h"

namespace {

// The standing of the full members in the rankings at the start, on the
// quality scale, by side id: the pecking order of the years before the world
// begins, which the plan's order follows (the sides' strengths now lie
// closer together than their past standing).
const float kPastStanding[kPlannedFullSides] = {78, 76, 75, 73, 72, 70, 69, 67, 65, 63};

// A table: rating = base + perQuality x (standing - 70), truncated to a whole
// rating so that points / matches gives it back exactly.
void writeRankings(const MakerContext& ctx, const char* fileName, float base, float perQuality, int shift)
{
    ByteWriter out;
    out.i32(kPlannedFullSides);
    for (int side = 1; side <= kPlannedFullSides; ++side) {
        const PlannedCountry& country = kPlannedCountryTable[side - 1];
        const int matches = 18 + (side * 7 + shift) % 13;
        const int rating = static_cast<int>(std::lround(base + perQuality * (kPastStanding[side - 1] - 70.0f)));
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
