// Kestrove: a cricket coaching game.
#include "app/startup.h"

int main(int argc, char** argv)
{
    return runProgram(argc, argv);
}
