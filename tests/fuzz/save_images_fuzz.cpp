// Fuzzes the readers of the records a saved game carries, each over the
// bytes of one image: the first byte picks the record (see fuzz_inputs.cpp).

#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readFuzzSaveImage(data, size);
    return 0;
}
