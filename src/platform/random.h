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

// A fraction in (0, 1] from the same generator: one value of the sequence.
double randomFraction();

// One draw standing for a chance taken afresh in each of a run of frames,
// for a loop that passes frames together instead of one by one. The first
// call to chance with a chance above 0 draws once; chance is then true at
// the first frame whose own chance would have come up: the frame it picks
// has the distribution the frame-by-frame draws give it (a steady chance p
// gives the geometric wait). Begin a new run after a frame it picked, or
// after frames looked at apart from it.
class CChanceRun {
public:
    // This frame's chance, 0..1; frames are taken in order.
    bool chance(double p);

private:
    bool m_drawn = false;
    double m_threshold = 0.0;   // the drawn fraction
    double m_misses = 1.0;      // the chance that no frame so far came up
};
