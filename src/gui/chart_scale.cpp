/*
 * Tries steps 1, 2, 5, 10, 20, 50 upward until marks steps reach top, else 100000000.
 */
#include "gui/chart_scale.h"

#include <initializer_list>

int32_t chartScaleStep(int32_t top, int32_t marks)
{
    for (int32_t unit = 1; unit < 100000000; unit *= 10)
        for (int32_t k : {1, 2, 5})
            if (top <= k * unit * marks)
                return k * unit;
    return 100000000;
}
