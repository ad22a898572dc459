#pragma once
// The scratch database folder of a fuzz target: made once per process under
// the temporary folder, set as BASE and MIRROR, the readers choosing BASE.
// Each input is written into it under a table's name and read back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/table_file.h"
#include "platform/log.h"
#include "platform/random.h"

inline const std::string& fuzzFolder()
{
    static const std::string folder = [] {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrove_fuzz_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        if (!mkdtemp(buffer.data()))
            abort();
        return std::string(buffer.data());
    }();
    return folder;
}

// Points BASE and MIRROR at the scratch folder, gives the readers a game
// state, seeds the random draws and writes the bytes under the name.
inline void prepareFuzzTable(const char* name, const uint8_t* data, size_t size)
{
    static CCricket game;
    g_cricket = &game;
    copyFieldText(g_basePath, fuzzFolder().c_str());
    copyFieldText(g_mirrorPath, fuzzFolder().c_str());
    g_useMirror = 0;
    seedRandom(1);
    writeWholeFile(fuzzFolder() + "/" + name, std::vector<uint8_t>(data, data + size));
}
