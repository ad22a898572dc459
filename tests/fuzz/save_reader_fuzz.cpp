// libFuzzer target: the save reader and the save-header reader over any
// bytes. Each input is read as a career save and as a custom-series save;
// a failed load must leave the world empty.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "career/cricket.h"
#include "data/tables.h"
#include "save/save_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static CCricket game;
    g_cricket = &game;
    game = CCricket();
    readSaveHeaderBytes(data, size);
    std::vector<uint8_t> bytes(data, data + size);
    for (bool customSeries : {false, true}) {
        resetGameState();
        if (!readSaveImage(bytes, customSeries) && size >= kSaveMagicSize && (!db_players.empty() || !db_matches.empty()))
            abort();
    }
    resetGameState();
    return 0;
}
