// libFuzzer target: the reader of the views file kept beside a save, over
// any bytes. The matches it reads into are made from the input's own head:
// as many matches of the day as the file says (a few at most), the first
// with the first id stored, and from none to a few finished matches; the
// identity looked for is the one the file carries, so that the reader gets
// past its checks into the records. The reader restores all or nothing: a
// refused file must leave every match without records. The seeds are views
// files of a match in play in a real career, cut to a few of its records
// (see tests/save/save_game_test.cpp).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "data/byte_io.h"
#include "data/tables.h"
#include "match/match.h"
#include "save/match_views.h"

namespace {

constexpr int32_t kMostMatches = 4;

int32_t wordAt(const uint8_t* data, size_t size, size_t offset)
{
    if (offset > size || size - offset < 4)
        return 0;
    ByteReader in(data + offset, 4);
    return in.i32();
}

void freeMatches()
{
    for (std::vector<CMatch*>* table : {&db_matches, &db_archivedMatches}) {
        for (CMatch* match : *table)
            delete match;
        table->clear();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The head: mark (8 bytes), identity (8), the count of the matches of
    // the day, then the first match's id.
    const uint64_t identity = static_cast<uint32_t>(wordAt(data, size, 8)) |
                              static_cast<uint64_t>(static_cast<uint32_t>(wordAt(data, size, 12))) << 32;
    const int32_t live = wordAt(data, size, 16);
    const int32_t firstId = wordAt(data, size, 20);
    const int32_t liveCount = live >= 0 && live <= kMostMatches ? live : 1;
    const std::vector<uint8_t> bytes(data, data + size);
    // The count of the finished matches lies after the day's records: each
    // count is tried until one is read.
    for (int32_t finished = 0; finished <= kMostMatches; ++finished) {
        for (int32_t k = 0; k < liveCount; ++k) {
            CMatch* match = new CMatch;
            match->mi_id = static_cast<int32_t>(static_cast<uint32_t>(firstId) + static_cast<uint32_t>(k));
            db_matches.push_back(match);
        }
        for (int32_t k = 0; k < finished; ++k) {
            CMatch* match = new CMatch;
            match->mi_id = static_cast<int32_t>(static_cast<uint32_t>(firstId) - 1u - static_cast<uint32_t>(k));
            db_archivedMatches.push_back(match);
        }
        const bool read = readMatchViewsImage(bytes, identity);
        for (const std::vector<CMatch*>* table : {&db_matches, &db_archivedMatches}) {
            for (const CMatch* match : *table) {
                if (!read && !match->mvo_ballRecords.empty())
                    abort();
            }
        }
        // Written again, what was read reads back.
        if (read && !readMatchViewsImage(buildMatchViewsImage(identity), identity))
            abort();
        freeMatches();
        if (read)
            break;
    }
    return 0;
}
