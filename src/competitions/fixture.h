#pragma once
// Placeholder record: completed by the code that owns it.

#include <cstdint>

struct CFixture {
    int32_t mi_number = 0; // fixture number, the fixture's id
};
