#pragma once
// Seasons: every season id with its display name, in db_seasons. An even id
// is the half beginning 1 April and is named by its year ("2012"); an odd id
// is the half beginning 1 October and is named by both years ("2012/13").

#include <cstddef>
#include <cstdint>

class ByteReader;
class ByteWriter;

struct CSeason {
    int32_t mi_id = 0;
    char ms_name[12] = {};  // zero-terminated
};

// Bytes of a season's image in a save: the id and the 12-byte name.
constexpr size_t kSeasonImageSize = 16;
void writeSeason(ByteWriter& out, const CSeason& season);
void readSeason(ByteReader& in, CSeason& season);

// The first and last season ids of the default seasons.
constexpr int32_t kFirstDefaultSeason = 100;
constexpr int32_t kLastDefaultSeason = 599;

// The default name of a season id: "%d" of its year for an even id,
// "%d/%d" of its year and the next year's last two digits for an odd id
// (the first id, 100, is the year 1875). Written into name, cut to fit.
void defaultSeasonName(int32_t id, char* name, size_t size);
// The id of the default season of a year's April half, or of its October
// half.
constexpr int32_t defaultSeasonId(int year, bool octoberHalf)
{
    return kFirstDefaultSeason + 2 * (year - 1875) + (octoberHalf ? 1 : 0);
}

// Empties db_seasons and fills it with the ids 100 to 599 (100 is "1875",
// 101 "1875/76", 374 "2012", 375 "2012/13"). Always true.
bool makeDefaultSeasons();

// Reads "seasons.csv" from the folder g_useMirror chooses, appending to
// db_seasons: per line the id, then the name up to the end of the line (cut
// to 11 characters); an id of 0 or less ends the table. False only when the
// file does not open.
bool Read_Seasons();
