/*
 * Writes the fuzz input as the options file, then runs the start-up folder set-up that reads it.
 */
#include "fuzz_inputs.h"

#include "app/options.h"
#include "data/byte_io.h"
#include "platform/platform.h"

void readFuzzOptions(const uint8_t* data, size_t size)
{
    // The file is written into this folder, so it is made first.
    makeDirectory("options");
    writeWholeFile("options/config12.ini", std::vector<uint8_t>(data, data + size));
    setUpDocumentFolders();
}
