#include "platform/random.h"

#include <cstdlib>

int randomDraw(int outcomes)
{
    if (outcomes <= 0)
        return 0;
    return rand() % outcomes;
}

void seedRandom(unsigned int seed)
{
    srand(seed);
}
