// libFuzzer target: the save reader and the save-header reader over any
// bytes. An input that starts with a save's magic is read whole, as a
// career save and as a custom-series save. Any other input is one section
// of a save: its first byte picks the section (as the writer lays them
// out, counted from the head), the rest replaces that section in the save
// of a small world made here, and the spliced file is read as a career
// save. The seeds are the sections of a real career's save (see
// tests/save/save_career_test.cpp). A failed load must leave the world
// empty; a load that passes must pass the world checks.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/seasons.h"
#include "data/tables.h"
#include "fuzz_folder.h"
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

// The least world a career save can hold: one season, one side, one
// player and the user's coach, on the first day of the tournament.
void makeSmallWorld()
{
    CCricket& game = fuzzGame();
    game = CCricket();
    resetGameState();
    resetForLoad();
    CSeason season;
    season.mi_id = 375;
    copyFieldText(season.ms_name, "2012/13");
    db_seasons.push_back(season);
    game.mi_gameMode = kGameModeTournamentCareer;
    game.mo_date.mi_day = 1;
    game.mo_date.mi_month = 10;
    game.mo_date.mi_year = 2012;
    game.mo_date.mi_season = 375;
    game.mo_date.mi_hour = 8;
    game.mo_date.mi_minute = 45;
    CCountry side;
    side.mi_id = 1;
    copyFieldText(side.ms_name, "Side");
    db_countries.push_back(side);
    db_players.emplace_back();
    db_coaches.emplace_back();
    game.mi_userTeam = 1;
}

// The small world's save cut at the start of every section: the head, then
// one section from each list the save holds at its top level.
struct BaseSave {
    std::vector<uint8_t> bytes;
    std::vector<size_t> starts;
};

const BaseSave& baseSave()
{
    static const BaseSave base = [] {
        g_playerHistoryFolder = fuzzFolder();
        makeSmallWorld();
        BaseSave save;
        std::vector<CCountMark> marks;
        save.bytes = buildSaveImage(&marks);
        save.starts.push_back(0);
        for (const CCountMark& mark : marks) {
            if (strstr(mark.ms_file, "save/save_game.cpp"))
                save.starts.push_back(mark.mi_offset);
        }
        resetGameState();
        resetForLoad();
        return save;
    }();
    return base;
}

bool worldIsEmpty() { return db_players.empty() && db_matches.empty() && db_coaches.empty(); }

void readOne(const std::vector<uint8_t>& bytes, bool customSeries)
{
    resetGameState();
    if (readSaveImage(bytes, customSeries)) {
        if (!checkLoadedWorld().empty())
            abort();
    } else if (bytes.size() >= kSaveMagicSize && !worldIsEmpty()) {
        abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BaseSave& base = baseSave();
    fuzzGame() = CCricket();
    readSaveHeaderBytes(data, size);
    const bool whole = size >= 6 && (memcmp(data, kCareerSaveMagic, 6) == 0 || memcmp(data, kCustomSeriesMagic, 6) == 0);
    if (whole || size == 0) {
        std::vector<uint8_t> bytes(data, data + size);
        for (bool customSeries : {false, true})
            readOne(bytes, customSeries);
    } else {
        const size_t section = data[0] % base.starts.size();
        const size_t from = base.starts[section];
        const size_t to = section + 1 < base.starts.size() ? base.starts[section + 1] : base.bytes.size();
        std::vector<uint8_t> bytes(base.bytes.begin(), base.bytes.begin() + static_cast<long>(from));
        bytes.insert(bytes.end(), data + 1, data + size);
        bytes.insert(bytes.end(), base.bytes.begin() + static_cast<long>(to), base.bytes.end());
        readOne(bytes, false);
    }
    resetGameState();
    resetForLoad();
    return 0;
}
