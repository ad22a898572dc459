// libFuzzer target: the reader of the views file kept beside a save, over
// any bytes. The matches it reads into are made from the input's own head:
// as many matches of the day as the file says (a few at most), the first
// with the first id stored, and from none to a few finished matches; the
// identity looked for is the one the file carries, so that the reader gets
// past its checks into the records. The reader restores all or nothing: a
// refused file must leave every match without records (see
// fuzz_inputs.cpp). The seeds are views files of a match in play in a real
// career, cut to a few of its records (see tests/save/save_game_test.cpp).

#include "fuzz_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readFuzzMatchViews(data, size);
    return 0;
}
