/*
 * Clears the six times of day of a CPlayingConditions, and moves the record to and from bytes
 * through one field list that the writer and the reader share, so both keep the same order.
 */
#include "data/competition_tables.h"

#include "data/byte_io.h"

void CPlayingConditions::clear()
{
    mc_startOfPlay = CDate();
    mc_lunch = CDate();
    mc_endOfLunch = CDate();
    mc_tea = CDate();
    mc_endOfTea = CDate();
    mc_closeOfPlay = CDate();
}

namespace {

// One list serves both directions: 4 + 4 + 6 × 36 + 5 × 4 = 244 bytes, matching
// kPlayingConditionsImageSize.
template <class Io, class R> void playingConditionsFields(Io& io, R& c)
{
    io.field(c.mi_competition);
    io.field(c.mi_second);
    dateField(io, c.mc_startOfPlay);
    dateField(io, c.mc_lunch);
    dateField(io, c.mc_endOfLunch);
    dateField(io, c.mc_tea);
    dateField(io, c.mc_endOfTea);
    dateField(io, c.mc_closeOfPlay);
    io.field(c.mi_maxBowlerOvers);
    io.field(c.mi_oversInDay);
    io.field(c.mi_oversDeductedAtChange);
    io.field(c.mi_further);
    io.field(c.mi_newBallOvers);
}

} // namespace

void writePlayingConditions(ByteWriter& w, const CPlayingConditions& c)
{
    playingConditionsFields(w, c);
}

void readPlayingConditions(ByteReader& r, CPlayingConditions& c)
{
    playingConditionsFields(r, c);
}
