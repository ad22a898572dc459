// libFuzzer target: the save reader and the save-header reader over any
// bytes. An input that starts with a save's magic is read whole, as a
// career save and as a custom-series save. Any other input is one section
// of a save: its first byte picks the section (as the writer lays them
// out, counted from the head), the rest replaces that section in the save
// of a small world made here, and the spliced file is read as a career
// save (see fuzz_inputs.cpp). The seeds are sections of a real career's
// save (section_NN, see tests/save/save_career_test.cpp) and of the save of
// a world the engine played in, with the small world's sides, players and
// ground (played_NN: a match stopped inside an innings, a finished match,
// a club, players, staff, sides and the records stores among them; see
// tests/save/played_world.h), and two items of each spare list (spare_NN).
// A failed load must leave the world empty; a load that passes must pass
// the world checks.

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "competitions/fixture.h"
#include "data/byte_io.h"
#include "data/seasons.h"
#include "data/tables.h"
#include "fuzz_folder.h"
#include "fuzz_inputs.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/player.h"
#include "people/staff.h"
#include "save/save_checks.h"
#include "save/save_game.h"

namespace {

CCricket& fuzzGame()
{
    static CCricket game;
    g_cricket = &game;
    return game;
}

const FuzzSaveBase& baseSave()
{
    static const FuzzSaveBase base = [] {
        g_playerHistoryFolder = fuzzFolder();
        fuzzGame();
        return buildFuzzSaveBase();
    }();
    return base;
}

bool worldIsEmpty() { return db_players.empty() && db_matches.empty() && db_coaches.empty(); }

// With KESTROVE_FUZZ_REPORT set, each read says on stderr how far it got:
// replayed over a corpus (-runs=0), the lines tell the sections reached.
bool reportReads()
{
    static const bool report = getenv("KESTROVE_FUZZ_REPORT") != nullptr;
    return report;
}

void readOne(const std::vector<uint8_t>& bytes, bool customSeries, size_t section)
{
    resetGameState();
    const bool read = readSaveImage(bytes, customSeries);
    if (reportReads()) {
        fprintf(stderr, "save_reader %s section %zu: %s\n", customSeries ? "custom" : "career", section,
                read ? "loaded whole" : g_saveLoadError.c_str());
    }
    if (read) {
        // The load's twenty-over rewrite makes every fixture below
        // competition 500 one of the tournament (508) between sides drawn
        // from 1 to 10, which the small world does not hold (nor the
        // tournament); a fixture of 508 read from the file is refused
        // before it, without the tournament. Those fixtures are left out of
        // the check of the loaded world.
        std::erase_if(db_fixtures, [](const CFixture& f) { return f.mi_compo == 508; });
        if (!checkLoadedWorld().empty())
            abort();
    } else if (bytes.size() >= kSaveMagicSize && !worldIsEmpty()) {
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzSaveBase& base = baseSave();
    fuzzGame() = CCricket();
    readSaveHeaderBytes(data, size);
    const bool whole = size >= 6 && (memcmp(data, kCareerSaveMagic, 6) == 0 || memcmp(data, kCustomSeriesMagic, 6) == 0);
    if (whole || size == 0) {
        std::vector<uint8_t> bytes(data, data + size);
        for (bool customSeries : {false, true})
            readOne(bytes, customSeries, 0);
    } else {
        readOne(spliceFuzzSaveSection(base, data, size), false, fuzzSaveSection(base, data, size));
    }
    resetGameState();
    resetForLoad();
    return 0;
}
