// Fuzzes the text table readers: the first byte picks the table, the rest
// is the file (see fuzz_inputs.cpp).

#include "fuzz_folder.h"
#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readFuzzTextTable(fuzzFolder(), data, size);
    return 0;
}
