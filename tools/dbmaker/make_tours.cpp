// The default international calendar: the tours table ("db170795.dbj"), the
// tour events ("db010105.dbj") and their text form ("tour_events.csv").
//
// - The world twenty-over tournament (slot 508) is visited every season from
//   374, its host going round the full sides, starting on day 1 of the half
//   (2 October in the October career); its itinerary holds the stage
//   changes the tournament's round dates (make_competitions.cpp) need: the
//   second stage the day after the last first-stage round (day 5), the
//   semi-finals the day after the last second-stage round (day 13), and the
//   tour's end the day after the final (day 20).
// - A handful of bilateral twenty-over tours between full sides, on the
//   general twenty-over slots (one, two and three matches).

#include <cstdio>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "maker.h"
#include "world_plan.h"

namespace {

constexpr int kFirstSeason = 374;
constexpr int kSeasons = 40;
constexpr int kWorldTwentySlot = 508;
// Day within the half of the tournament's first round: the whole tournament
// is played within the three weeks an October career lasts.
constexpr int kWorldTwentyStartDay = 1;

struct EventRow {
    const char* slotName;
    int slot;
    const char* typeName;
    int code;
    int day;
};

// Events of the stored slots; each slot's itinerary in day order.
const std::vector<EventRow>& plannedEvents()
{
    static const std::vector<EventRow> rows = {
        {"WORLD20", 508, "TOURNAMENT_WORLD20_SECONDSTAGE_DRAW", 40, 7},
        {"WORLD20", 508, "TOURNAMENT_WORLD20_SEMI_DRAW", 41, 15},
        {"WORLD20", 508, "TOUR_END", 6, 21},
        {"GEN_TOUR_1T20", 1107, "TOUR_PARTY_CHOSEN", 1, 0},
        {"GEN_TOUR_1T20", 1107, "T20_MATCH", 14, 4},
        {"GEN_TOUR_1T20", 1107, "TOUR_END", 6, 6},
        {"GEN_TOUR_2T20", 1105, "TOUR_PARTY_CHOSEN", 1, 0},
        {"GEN_TOUR_2T20", 1105, "T20_MATCH", 14, 3},
        {"GEN_TOUR_2T20", 1105, "T20_MATCH", 14, 6},
        {"GEN_TOUR_2T20", 1105, "TOUR_END", 6, 8},
        {"GEN_TOUR_3T20", 1108, "TOUR_PARTY_CHOSEN", 1, 0},
        {"GEN_TOUR_3T20", 1108, "T20_MATCH", 14, 3},
        {"GEN_TOUR_3T20", 1108, "T20_MATCH", 14, 6},
        {"GEN_TOUR_3T20", 1108, "T20_MATCH", 14, 9},
        {"GEN_TOUR_3T20", 1108, "TOUR_END", 6, 11},
    };
    return rows;
}

struct BilateralTour {
    int slot;
    int seasonOffset; // from kFirstSeason
    int startDay;
    int host;
    int visitor;
};

// Between full sides, away from the world tournament's days.
constexpr BilateralTour kBilateralTours[] = {
    {1108, 0, 20, 1, 2}, {1105, 0, 110, 3, 4}, {1107, 0, 130, 5, 6},
    {1108, 1, 20, 7, 8}, {1105, 1, 110, 9, 10}, {1108, 2, 20, 4, 1},
};

void writeTours(const MakerContext& ctx)
{
    ByteWriter records;
    int32_t count = 0;
    for (int k = 0; k < kSeasons; ++k) {
        // Slot, format (replaced by the reader for a tournament), season,
        // start day, host: a 20-byte record for format 4 and above.
        records.i32(kWorldTwentySlot);
        records.i32(kWorldTwentySlot);
        records.i32(kFirstSeason + k);
        records.i32(kWorldTwentyStartDay);
        records.i32(1 + k % kPlannedFullSides);
        ++count;
    }
    for (const BilateralTour& t : kBilateralTours) {
        records.i32(t.slot);
        records.i32(2);
        records.i32(kFirstSeason + t.seasonOffset);
        records.i32(t.startDay);
        records.i32(t.host);
        records.i32(t.visitor);
        ++count;
    }
    ByteWriter out;
    out.i32(count);
    out.raw(records.bytes().data(), records.size());
    writeWholeFile(ctx.dbDir + "/db170795.dbj", out.bytes());
}

void writeTourEvents(const MakerContext& ctx)
{
    ByteWriter out;
    out.i32(static_cast<int32_t>(plannedEvents().size()));
    for (const EventRow& e : plannedEvents()) {
        out.i32(e.slot);
        out.i32(e.code);
        out.i32(e.day);
        out.i32(-1);
        out.i32(-1);
    }
    writeWholeFile(ctx.dbDir + "/db010105.dbj", out.bytes());

    FILE* f = fopen((ctx.dbDir + "/tour_events.csv").c_str(), "wb");
    if (!f)
        return;
    for (const EventRow& e : plannedEvents())
        fprintf(f, "%s,%s,%d,-1,-1\n", e.slotName, e.typeName, e.day);
    fclose(f);
}

} // namespace

void makeTours(const MakerContext& ctx)
{
    writeTours(ctx);
    writeTourEvents(ctx);
}
