// Fuzzes the options file: the input is "options/config12.ini" of the
// working folder (no documents folder without a window), read by the
// start-up folder set-up.

#include "fuzz_folder.h"

#include <unistd.h>

#include "app/options.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inFolder = chdir(fuzzFolder().c_str()) == 0;
    if (!inFolder)
        abort();
    makeDirectory("options");
    writeWholeFile("options/config12.ini", std::vector<uint8_t>(data, data + size));
    setUpDocumentFolders();
    return 0;
}
