// Fuzzes the records store: its text file and its save image.

#include "fuzz_folder.h"

#include <memory>

#include "stats/records_basin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    auto store = std::make_unique<CRecordsBasin>();
    if (data[0] & 1) {
        prepareFuzzTable("t2recs.csv", data + 1, size - 1);
        store->readCsv("t2recs.csv");
    } else {
        ByteReader in(data + 1, size - 1);
        store->load(in);
    }
    return 0;
}
