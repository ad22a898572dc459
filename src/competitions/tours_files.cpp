#include "competitions/tours_files.h"

bool readTourEventsCsv()
{
    return true;
}

bool readTourEventsBinary()
{
    return true;
}

bool readToursBinary()
{
    return true;
}
