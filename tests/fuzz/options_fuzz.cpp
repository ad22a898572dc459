// Fuzzes the options file: the input is "options/config12.ini" of the
// working folder (no documents folder without a window), read by the
// start-up folder set-up (see options_input.cpp).

#include "fuzz_folder.h"
#include "fuzz_inputs.h"

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inFolder = chdir(fuzzFolder().c_str()) == 0;
    if (!inFolder)
        abort();
    readFuzzOptions(data, size);
    return 0;
}
