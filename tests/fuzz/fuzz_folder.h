#pragma once
// The scratch folder of a fuzz target: made once per process under the
// temporary folder. The table readers' targets write each input into it
// under a table's name and read it back (see fuzz_inputs.h).

#include <cstdlib>
#include <string>
#include <vector>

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
