// Fuzzes the records store: its text file and its save image (see
// fuzz_inputs.cpp).

#include "fuzz_folder.h"
#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readFuzzRecordsStore(fuzzFolder(), data, size);
    return 0;
}
