#pragma once
// The class of a competition format: 1 the multi-day formats (1, 3, 5), 2 the
// one-day formats (2, 4, 6), 3 the twenty-over formats (7, 8, 9); 0 for any
// other value.

#include <cstdint>

inline int formatClass(int32_t format)
{
    switch (format) {
    case 1:
    case 3:
    case 5: return 1;
    case 2:
    case 4:
    case 6: return 2;
    case 7:
    case 8:
    case 9: return 3;
    default: return 0;
    }
}
