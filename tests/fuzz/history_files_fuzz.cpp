// Fuzzes the player history files: the first two bytes say how much of the
// rest is the index file, the remainder is the data file; the history of a
// few players is then read.

#include "fuzz_folder.h"

#include "people/history_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    size_t indexBytes = static_cast<size_t>(data[0] | (data[1] << 8));
    data += 2;
    size -= 2;
    if (indexBytes > size)
        indexBytes = size;
    g_playerHistoryFolder = fuzzFolder();
    prepareFuzzTable("playerhistories_index.hist", data, indexBytes);
    prepareFuzzTable("playerhistories_data.hist", data + indexBytes, size - indexBytes);
    for (int32_t player : {0, 1, 2, 7, 1000, -1})
        Read_PlayerHistory(player);
    return 0;
}
