// Fuzzes the player history files: the first two bytes say how much of the
// rest is the index file, the remainder is the data file; the history of a
// few players is then read (see fuzz_inputs.cpp).

#include "fuzz_folder.h"
#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readFuzzHistoryFiles(fuzzFolder(), data, size);
    return 0;
}
