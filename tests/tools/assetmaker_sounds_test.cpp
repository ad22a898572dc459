#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/sounds.h"

namespace {

// The 16-bit mono samples of a WAV the asset maker wrote (its header is the
// plain 44-byte one).
std::vector<int16_t> readSamples(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples;
    if (bytes.size() < 44 || std::string(bytes.data(), 4) != "RIFF" || std::string(bytes.data() + 8, 4) != "WAVE")
        return samples;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (static_cast<uint8_t>(bytes[i + 1]) << 8)));
    return samples;
}

TEST(AssetMakerSounds, EverySoundIsThereAndTheLoopsJoinSmoothly)
{
    for (const CSoundFile& file : kSoundFiles) {
        SCOPED_TRACE(file.ms_file);
        std::vector<int16_t> samples = readSamples(file.ms_file);
        ASSERT_GT(samples.size(), 2000u);
        if (!file.mb_repeat)
            continue;
        // The join from the last sample to the first is no bigger a step than
        // the sound's own steps.
        double total = 0;
        int largest = 0;
        for (size_t i = 1; i < samples.size(); ++i) {
            int step = std::abs(samples[i] - samples[i - 1]);
            total += step;
            largest = std::max(largest, step);
        }
        int join = std::abs(samples.front() - samples.back());
        EXPECT_LE(join, largest);
        EXPECT_LE(join, 4 * total / static_cast<double>(samples.size() - 1));
    }
}

} // namespace
