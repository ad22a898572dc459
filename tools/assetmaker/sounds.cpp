// The match view's sounds, synthesised: a bat's knock, pads and gloves, the
// stumps, a bell, the umpire's call, and the crowd's murmur, roar and
// applause. 16-bit mono WAVs at 22050 Hz; the looping ones are seamless (their
// tails are cross-faded into their heads).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "designs.h"

namespace {
constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A small deterministic generator: the same sounds on every build.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 1u) {}
    double next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state / 4294967295.0) * 2.0 - 1.0;
    }
};

// A two-pole band-pass filter (constant peak gain).
struct BandPass {
    double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(double centre, double q)
    {
        double w = 2 * kPi * centre / kRate;
        double alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double step(double x)
    {
        double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

int count(double seconds)
{
    return static_cast<int>(seconds * kRate);
}

// A struck body: a click of noise and damped partials.
void addKnock(Samples& out, double at, double freq, double decay, double level, uint32_t seed)
{
    Noise noise(seed);
    int start = count(at);
    int length = count(decay * 6);
    for (int i = 0; i < length && start + i < static_cast<int>(out.size()); ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::exp(-t / decay);
        double tone = std::sin(2 * kPi * freq * t) + 0.5 * std::sin(2 * kPi * freq * 2.31 * t) * std::exp(-t / (decay * 0.5));
        double click = t < 0.004 ? noise.next() * (1 - t / 0.004) : 0.0;
        out[static_cast<size_t>(start + i)] += level * (0.7 * tone * env + 0.8 * click);
    }
}

Samples knock(double freq, double decay, uint32_t seed)
{
    Samples out(static_cast<size_t>(count(0.35)), 0.0);
    addKnock(out, 0.0, freq, decay, 0.9, seed);
    return out;
}

Samples footsteps()
{
    Samples out(static_cast<size_t>(count(1.2)), 0.0);
    double at = 0.0;
    double gap = 0.3;
    for (int step = 0; step < 5; ++step) {
        addKnock(out, at, 110 + 10 * step, 0.03, 0.6, 40u + static_cast<uint32_t>(step));
        at += gap;
        gap *= 0.8;
    }
    return out;
}

Samples stumps(uint32_t seed)
{
    Samples out(static_cast<size_t>(count(0.6)), 0.0);
    addKnock(out, 0.0, 1200, 0.03, 0.9, seed);
    addKnock(out, 0.05, 700, 0.04, 0.6, seed + 1);
    addKnock(out, 0.12, 650, 0.03, 0.4, seed + 2);
    addKnock(out, 0.2, 720, 0.02, 0.25, seed + 3);
    return out;
}

Samples bell()
{
    Samples out(static_cast<size_t>(count(2.0)), 0.0);
    const double partials[4][3] = {{1.0, 1.0, 1.2}, {2.76, 0.5, 0.6}, {5.4, 0.25, 0.3}, {0.5, 0.3, 1.5}};
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = 0;
        for (const auto& p : partials)
            v += p[1] * std::sin(2 * kPi * 880 * p[0] * t) * std::exp(-t / p[2]);
        out[i] = 0.35 * v;
    }
    return out;
}

// The umpire's call: a whistle-like rising tone, once or twice.
Samples call(int notes)
{
    Samples out(static_cast<size_t>(count(0.45 * notes + 0.1)), 0.0);
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        int note = static_cast<int>(t / 0.45);
        double local = t - note * 0.45;
        if (note >= notes || local > 0.38)
            continue;
        double freq = 1700 + 500 * (local / 0.38) + 25 * std::sin(2 * kPi * 6 * t) + (note ? 200 : 0);
        phase += 2 * kPi * freq / kRate;
        double env = std::min(1.0, local / 0.02) * std::min(1.0, (0.38 - local) / 0.05);
        out[i] = 0.5 * env * std::sin(phase);
    }
    return out;
}

// The crowd: noise through voice-like bands, louder and brighter as it
// gets excited.
Samples crowd(double seconds, double excitement, uint32_t seed)
{
    Samples out(static_cast<size_t>(count(seconds)), 0.0);
    Noise noise(seed);
    BandPass low(350 + 150 * excitement, 1.2);
    BandPass mid(900 + 400 * excitement, 1.5);
    BandPass high(2500, 2.0);
    double drift = 0;
    for (double& v : out) {
        double n = noise.next();
        drift += (noise.next() * 0.002 - drift * 0.0005);
        double level = 1.0 + drift * 20;
        v = level * (0.9 * low.step(n) + 0.6 * mid.step(n) + 0.25 * excitement * high.step(n));
    }
    return out;
}

// Applause: many short hand claps, each a filtered noise burst; the claps
// wrap around the end so the loop is seamless.
Samples applause(double seconds, int clapsPerSecond, uint32_t seed)
{
    Samples out(static_cast<size_t>(count(seconds)), 0.0);
    Noise noise(seed);
    int total = static_cast<int>(seconds * clapsPerSecond);
    int size = static_cast<int>(out.size());
    for (int c = 0; c < total; ++c) {
        int start = static_cast<int>((noise.next() * 0.5 + 0.5) * size);
        double centre = 1200 + 900 * (noise.next() * 0.5 + 0.5);
        double level = 0.25 + 0.2 * (noise.next() * 0.5 + 0.5);
        BandPass band(centre, 1.0);
        int length = count(0.03);
        for (int i = 0; i < length; ++i) {
            double t = static_cast<double>(i) / kRate;
            out[static_cast<size_t>((start + i) % size)] += level * band.step(noise.next()) * 4 * std::exp(-t / 0.006);
        }
    }
    return out;
}

Samples mix(const Samples& a, const Samples& b, double bLevel)
{
    Samples out = a;
    for (size_t i = 0; i < out.size() && i < b.size(); ++i)
        out[i] += bLevel * b[i];
    return out;
}

// A swell of the crowd that rises and falls: an "ooh" or a cheer.
Samples swell(double seconds, double excitement, uint32_t seed)
{
    Samples out = crowd(seconds, excitement, seed);
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / static_cast<double>(out.size());
        out[i] *= std::sin(kPi * t) * (1.2 + excitement);
    }
    return out;
}

// A loop made seamless: the sound is generated fade samples longer, and that
// tail is cross-faded into the head, so the last sample runs on into the
// first.
Samples seamless(const Samples& longer, size_t fade)
{
    size_t length = longer.size() - fade;
    Samples out(longer.begin(), longer.begin() + static_cast<long>(length));
    for (size_t i = 0; i < fade; ++i) {
        double w = static_cast<double>(i) / static_cast<double>(fade);
        out[i] = longer[i] * std::sqrt(w) + longer[length + i] * std::sqrt(1 - w);
    }
    return out;
}

Samples crowdLoop(double excitement, uint32_t seed)
{
    size_t fade = static_cast<size_t>(count(0.3));
    Samples longer = crowd(3.0 + 0.3, excitement, seed);
    return seamless(longer, fade);
}

void normalise(Samples& samples, double peak)
{
    double most = 0;
    for (double v : samples)
        most = std::max(most, std::fabs(v));
    if (most <= 0)
        return;
    for (double& v : samples)
        v *= peak / most;
}

bool writeWav(const std::string& path, Samples samples)
{
    normalise(samples, 0.8);
    FILE* file = fopen(path.c_str(), "wb");
    if (!file)
        return false;
    auto u32 = [&](uint32_t v) {
        uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                        static_cast<uint8_t>(v >> 24)};
        fwrite(b, 1, 4, file);
    };
    auto u16 = [&](uint16_t v) {
        uint8_t b[2] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)};
        fwrite(b, 1, 2, file);
    };
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    fwrite("RIFF", 1, 4, file);
    u32(36 + dataBytes);
    fwrite("WAVEfmt ", 1, 8, file);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    fwrite("data", 1, 4, file);
    u32(dataBytes);
    for (double v : samples) {
        double clamped = std::max(-1.0, std::min(1.0, v));
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767))));
    }
    return fclose(file) == 0;
}
}

bool makeSounds(const std::string& game)
{
    struct Design {
        const char* name;
        Samples samples;
    };
    const size_t fade = static_cast<size_t>(count(0.3));
    Design designs[] = {
        // The bat on the ball, five strokes.
        {"sn_001", knock(950, 0.025, 1)},
        {"sn_003", knock(1100, 0.02, 2)},
        {"sn_004", knock(850, 0.03, 3)},
        {"sn_005", knock(1250, 0.018, 4)},
        {"sn_006", knock(1000, 0.035, 5)},
        // Edges and pads.
        {"sn_030", knock(1600, 0.012, 6)},
        {"sn_031", knock(1450, 0.015, 7)},
        {"sn_032", knock(240, 0.04, 8)},
        {"sn_033", knock(200, 0.05, 9)},
        // The ball into hands and gloves.
        {"sn_020", knock(320, 0.02, 10)},
        {"sn_021", knock(280, 0.025, 11)},
        {"sn_022", knock(360, 0.02, 12)},
        // The stumps broken.
        {"sn_025", stumps(13)},
        {"sn_026", stumps(17)},
        {"sn_027", stumps(21)},
        {"sn_028", stumps(25)},
        // The bowler's run-up, and the ball pitching.
        {"sn_010", footsteps()},
        {"sn_029", knock(420, 0.02, 29)},
        // The umpire's call.
        {"sn_060", call(1)},
        {"sn_061", call(2)},
        // The crowd's "ooh" and a short cheer.
        {"sn_070", swell(1.4, 0.4, 70)},
        {"sn_072", swell(1.8, 0.7, 72)},
        {"sn_040", bell()},
        {"sn_050", mix(knock(300, 0.03, 50), knock(1400, 0.01, 51), 0.5)},
        // Loops: murmur, roar, applause.
        {"sn_099", crowdLoop(0.1, 99)},
        {"sn_097", crowdLoop(1.0, 97)},
        {"sn_098", applause(3.0, 60, 98)},
        {"sn_096", swell(2.0, 1.0, 96)},
        {"sn_080", crowdLoop(0.5, 80)},
        {"sn_071", seamless(mix(crowd(3.3, 0.3, 71), crowd(3.3, 0.8, 171), 0.5), fade)},
        {"sn_082", applause(3.0, 120, 82)},
        {"sn_081", applause(3.0, 35, 81)},
    };
    bool ok = true;
    for (const Design& design : designs) {
        std::string path = game + "/audio/" + design.name + ".wav";
        if (!writeWav(path, design.samples)) {
            fprintf(stderr, "assetmaker: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}
