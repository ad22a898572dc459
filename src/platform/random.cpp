#include "platform/random.h"

#include <cstdint>
#include <cstdlib>

namespace {

// The C library's rand() sequence, worked out here without the library's
// lock: an additive feedback generator over 31 words, r[i] = r[i-3] +
// r[i-31] (mod 2^32), yielding r[i] >> 1. A seed fills the first 31 words
// with the minimal standard generator (16807 x mod 2^31-1) and the first 310
// results are thrown away.
struct RandState {
    uint32_t words[31];
    int front = 3;   // the index of r[i-3]
    int rear = 0;    // the index of r[i-31]

    void seed(unsigned int s)
    {
        // A seed of 0 is taken as 1, as the library takes it.
        int32_t word = s == 0 ? 1 : static_cast<int32_t>(s);
        words[0] = static_cast<uint32_t>(word);
        for (int i = 1; i < 31; ++i) {
            // 16807 * word % 2147483647 without overflow (Schrage's method).
            const int32_t hi = word / 127773;
            const int32_t lo = word % 127773;
            word = 16807 * lo - 2836 * hi;
            if (word < 0)
                word += 2147483647;
            words[i] = static_cast<uint32_t>(word);
        }
        front = 3;
        rear = 0;
        for (int i = 0; i < 310; ++i)
            next();
    }

    int next()
    {
        const uint32_t value = words[front] + words[rear];
        words[front] = value;
        if (++front == 31)
            front = 0;
        if (++rear == 31)
            rear = 0;
        return static_cast<int>(value >> 1);
    }
};

// Unseeded, the library behaves as if seeded with 1.
RandState makeDefaultState()
{
    RandState state;
    state.seed(1);
    return state;
}

RandState g_rand = makeDefaultState();

} // namespace

int randomDraw(int outcomes)
{
    if (outcomes <= 0)
        return 0;
    return g_rand.next() % outcomes;
}

void seedRandom(unsigned int seed)
{
    srand(seed);
    g_rand.seed(seed);
}

double randomFraction()
{
    // The generator yields 0..2^31-1.
    return (static_cast<double>(g_rand.next()) + 1.0) / 2147483648.0;
}

bool CChanceRun::chance(double p)
{
    if (!(p > 0.0))
        return false;
    if (!m_drawn) {
        m_threshold = randomFraction();
        m_drawn = true;
    }
    // A frame comes up when the chance that none so far has falls below the
    // drawn fraction: the frame j is picked with the chance that frames
    // before it missed, times its own.
    m_misses *= p < 1.0 ? 1.0 - p : 0.0;
    return m_misses < m_threshold;
}
