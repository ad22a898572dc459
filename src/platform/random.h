#pragma once
// Every random draw of the game goes through here: the remainder of the C
// library's rand() by the number of outcomes.

// A draw in 0..outcomes-1; 0 when outcomes is not positive.
int randomDraw(int outcomes);

// Seeds the C library's generator (the program seeds with the time, tests
// with a fixed value).
void seedRandom(unsigned int seed);
