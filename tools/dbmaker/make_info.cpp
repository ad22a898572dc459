#include <cstdio>
#include <string>

#include "maker.h"

// "info.dbj": four text lines and three 0/1 flag lines; "db040511.dbj" marks
// the folder as a database and is never read.
void makeInfo(const MakerContext& ctx)
{
    FILE* f = fopen((ctx.dbDir + "/info.dbj").c_str(), "wb");
    if (f) {
        fputs("World Twenty20 Tour\n", f);
        fputs("The default Kestrove world: fictional players, clubs and national sides.\n", f);
        fputs("Kestrove\n", f);
        fputs("2012\n", f);
        fputs("1\n0\n0\n", f);
        fclose(f);
    }
    FILE* marker = fopen((ctx.dbDir + "/db040511.dbj").c_str(), "wb");
    if (marker) {
        fputs("Kestrove database\n", marker);
        fclose(marker);
    }
}
