#include "people/playing_xi.h"

// Until the selection rules are in, no eleven can be chosen.
int32_t* selectPlayingXi(int32_t* out, int32_t /*sideId*/, int32_t /*format*/, int32_t /*groundId*/,
                         int32_t /*maxOverseas*/)
{
    for (int i = 0; i < 15; ++i)
        out[i] = -1;
    return out;
}
