// Kestrove: start-up and shutdown.
#include <cstdlib>
#include <ctime>

#include "platform/log.h"
#include "platform/random.h"

int main(int, char**)
{
    seedRandom(static_cast<unsigned>(time(nullptr)));
    logMessage("Kestrove starting");
    logMessage("Kestrove exiting");
    return EXIT_SUCCESS;
}
