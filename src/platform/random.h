#pragma once
// Every random draw of the game goes through here: the remainder of the C
// library's rand() by the number of outcomes. The sequence is the library's
// own for a given seed, worked out inline without the library's lock.

// A draw in 0..outcomes-1; 0 when outcomes is not positive.
int randomDraw(int outcomes);

// Seeds the game's generator and the C library's own, for code that calls
// rand() directly (the program seeds with the time, tests with a fixed
// value).
void seedRandom(unsigned int seed);
