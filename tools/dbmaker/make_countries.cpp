// The default international sides: "countries.dcc" (a binary table) with
// every country of the world plan, and "intrecs.csv", the head-to-head table,
// empty: its rows are made as international matches are played.

#include <cstdio>
#include <memory>
#include <string>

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

} // namespace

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

    FILE* f = fopen((ctx.dbDir + "/intrecs.csv").c_str(), "wb");
    if (f)
        fclose(f);
}
