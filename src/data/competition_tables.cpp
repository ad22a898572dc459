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

void writePlayingConditions(ByteWriter& w, const CPlayingConditions& c)
{
    w.i32(c.mi_competition);
    w.i32(c.mi_second);
    writeDate(w, c.mc_startOfPlay);
    writeDate(w, c.mc_lunch);
    writeDate(w, c.mc_endOfLunch);
    writeDate(w, c.mc_tea);
    writeDate(w, c.mc_endOfTea);
    writeDate(w, c.mc_closeOfPlay);
    w.i32(c.mi_maxBowlerOvers);
    w.i32(c.mi_oversInDay);
    w.i32(c.mi_oversDeductedAtChange);
    w.i32(c.mi_further);
    w.i32(c.mi_newBallOvers);
}

void readPlayingConditions(ByteReader& r, CPlayingConditions& c)
{
    c.mi_competition = r.i32();
    c.mi_second = r.i32();
    c.mc_startOfPlay = readDate(r);
    c.mc_lunch = readDate(r);
    c.mc_endOfLunch = readDate(r);
    c.mc_tea = readDate(r);
    c.mc_endOfTea = readDate(r);
    c.mc_closeOfPlay = readDate(r);
    c.mi_maxBowlerOvers = r.i32();
    c.mi_oversInDay = r.i32();
    c.mi_oversDeductedAtChange = r.i32();
    c.mi_further = r.i32();
    c.mi_newBallOvers = r.i32();
}
