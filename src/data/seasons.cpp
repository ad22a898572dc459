/*
 * Builds, reads and images the season table db_seasons. makeDefaultSeasons fills ids 100 to 599
 * with names from defaultSeasonName. Read_Seasons appends the lines of seasons.csv through the
 * shared text-table reader, refusing short lines and negative ids.
 */
#include "data/seasons.h"

#include <cstdio>

#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/staff_tables.h"
#include "data/tables.h"
#include "platform/log.h"

void writeSeason(ByteWriter& out, const CSeason& season)
{
    out.i32(season.mi_id);
    writeCharField(out, season.ms_name, sizeof(season.ms_name));
}

void readSeason(ByteReader& in, CSeason& season)
{
    season.mi_id = in.i32();
    readCharField(in, season.ms_name, sizeof(season.ms_name));
}

void defaultSeasonName(int32_t id, char* name, size_t size)
{
    // Each year has two ids. For 375, (375 - 100) / 2 = 137 gives 2012, and the odd id adds 2013 %
    // 100 = 13, giving "2012/13".
    const int year = 1875 + (id - kFirstDefaultSeason) / 2;
    if (id % 2 == 0)
        snprintf(name, size, "%d", year);
    else
        snprintf(name, size, "%d/%d", year, (year + 1) % 100);
}

bool makeDefaultSeasons()
{
    db_seasons.clear();
    for (int32_t id = kFirstDefaultSeason; id <= kLastDefaultSeason; ++id) {
        CSeason season;
        season.mi_id = id;
        defaultSeasonName(id, season.ms_name, sizeof(season.ms_name));
        db_seasons.push_back(season);
    }
    return true;
}

bool Read_Seasons()
{
    if (!openTextTable(tablePath("seasons.csv"), "seasons.csv"))
        return false;
    while (textTableHasMore()) {
        // An empty line has no id: the table ends there.
        if (textTableAtLineEnd())
            break;
        CSeason season;
        season.mi_id = readIntField();
        // A refused line leaves db_seasons unchanged, so its log line names the index the next
        // kept season will take.
        const int32_t record = static_cast<int32_t>(db_seasons.size());
        // Text that is no number also reads as 0 and ends the table. A 0 alone on its line ends it
        // silently, while a 0 followed by more fields is logged.
        if (season.mi_id == 0) {
            if (!textLineEnded())
                logMessage("Season id 0 in %s ends the table", checkedTablePath().c_str());
            break;
        }
        readTextFieldInto(season.ms_name, '\n');
        if (textLineWasShort()) {
            logRecordRefused(record, "the line lacks fields");
            continue;
        }
        if (season.mi_id < 0 || season.mi_id >= kTableIdLimit) {
            logRecordRefused(record, "season id %d outside 1..%d", season.mi_id, kTableIdLimit - 1);
            continue;
        }
        if (!tableHasRoom(db_seasons.size()))
            break;
        db_seasons.push_back(season);
    }
    closeTextTable();
    return true;
}
