/*
 * Checks the match-sound table. loadSounds opens every entry of kSoundFiles into mvo_sounds,
 * soundIndexForEvent maps an event code to an index, playSoundForEvent plays that sound, and
 * stopAllSounds stops them. Tests count plays through each sound's mi_plays. The fixture points
 * g_window, g_application and g_cricket at its members with the match-sounds option on. Each test
 * opens the audio device itself; TearDown releases the sounds before the device and then shuts
 * down SDL audio.
 */
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/sounds.h"
#include "world/cricket.h"
#include "platform/log.h"
#include "platform/sdl/audio.h"

namespace {

namespace fs = std::filesystem;

class SoundsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_window = &m_window;
        g_application = &m_application;
        g_cricket = &m_cricket;
        m_cricket.mb_matchSounds = 1;
    }

    void TearDown() override
    {
        releaseSounds(&m_application);
        releaseAudioDevice(m_window.mp_audioDevice);
        g_window = nullptr;
        g_application = nullptr;
        g_cricket = nullptr;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    CWindow m_window;
    CApplication m_application;
    CCricket m_cricket;
};

// The sound table as the game ships it: index, file, repeat flag and the
// event codes that play it.
struct SoundRow {
    int index;
    const char* file;
    bool repeat;
    std::vector<int> codes;
};
// Thirty-two rows, one per index. Only row 30 has two codes, 160 and 162.
const SoundRow kExpectedSounds[] = {
    {0, "audio/sn_001.wav", false, {121}},  {1, "audio/sn_003.wav", false, {122}},
    {2, "audio/sn_004.wav", false, {123}},  {3, "audio/sn_005.wav", false, {124}},
    {4, "audio/sn_006.wav", false, {125}},  {5, "audio/sn_030.wav", false, {126}},
    {6, "audio/sn_031.wav", false, {127}},  {7, "audio/sn_032.wav", false, {128}},
    {8, "audio/sn_033.wav", false, {129}},  {9, "audio/sn_020.wav", false, {141}},
    {10, "audio/sn_021.wav", false, {142}}, {11, "audio/sn_022.wav", false, {143}},
    {12, "audio/sn_025.wav", false, {144}}, {13, "audio/sn_026.wav", false, {145}},
    {14, "audio/sn_027.wav", false, {146}}, {15, "audio/sn_028.wav", false, {147}},
    {16, "audio/sn_010.wav", false, {103}}, {17, "audio/sn_029.wav", false, {105}},
    {18, "audio/sn_060.wav", false, {148}}, {19, "audio/sn_061.wav", false, {149}},
    {20, "audio/sn_070.wav", false, {150}}, {21, "audio/sn_072.wav", false, {151}},
    {22, "audio/sn_040.wav", false, {152}}, {23, "audio/sn_050.wav", false, {153}},
    {24, "audio/sn_099.wav", true, {154}},  {25, "audio/sn_097.wav", true, {155}},
    {26, "audio/sn_098.wav", true, {156}},  {27, "audio/sn_096.wav", false, {157}},
    {28, "audio/sn_080.wav", true, {158}},  {29, "audio/sn_071.wav", true, {159}},
    {30, "audio/sn_082.wav", true, {160, 162}}, {31, "audio/sn_081.wav", true, {161}},
};

// The index the table gives the code, -1 for none.
int expectedIndex(int code)
{
    // A linear scan of the table; a code matched by no row gives -1.
    for (const SoundRow& row : kExpectedSounds)
        for (int c : row.codes)
            if (c == code)
                return row.index;
    return -1;
}

// The plays of every sound of the list since `before`.
std::vector<int> playsSince(const CApplication& application, const std::vector<int>& before)
{
    // An empty slot counts as zero plays. before must have one entry per slot of mvo_sounds.
    std::vector<int> plays;
    for (size_t i = 0; i < application.mvo_sounds.size(); ++i)
        plays.push_back(application.mvo_sounds[i] ? application.mvo_sounds[i]->mi_plays - before[i] : 0);
    return plays;
}

std::vector<int> playCounts(const CApplication& application)
{
    return playsSince(application, std::vector<int>(application.mvo_sounds.size(), 0));
}

TEST_F(SoundsTest, EveryMappedEventCodePlaysItsOwnSound)
{
    m_window.mp_audioDevice = AdrOpenDevice();
    ASSERT_NE(m_window.mp_audioDevice, nullptr) << "the dummy audio driver opens";
    // loadSounds returns how many sounds it loaded, here all kSoundCount.
    ASSERT_EQ(loadSounds(&m_application), kSoundCount);
    ASSERT_EQ(m_application.mvo_sounds.size(), static_cast<size_t>(kSoundCount));
    for (const SoundRow& row : kExpectedSounds) {
        EXPECT_STREQ(row.file, kSoundFiles[row.index].ms_file) << "sound " << row.index;
        EXPECT_EQ(row.repeat, m_application.mvo_sounds[static_cast<size_t>(row.index)]->getRepeat())
            << "sound " << row.index;
    }
    // Every code from 101 to 199 is tried. Unmapped codes expect -1, and then no sound may count a
    // play.
    for (int code = 101; code <= 199; ++code) {
        const int index = expectedIndex(code);
        EXPECT_EQ(index, soundIndexForEvent(code)) << "code " << code;
        const std::vector<int> before = playCounts(m_application);
        playSoundForEvent(code);
        const std::vector<int> plays = playsSince(m_application, before);
        for (int i = 0; i < kSoundCount; ++i)
            EXPECT_EQ(plays[static_cast<size_t>(i)], i == index ? 1 : 0) << "code " << code << " sound " << i;
        // Stops the looping sounds before the next code is tried.
        stopAllSounds();
    }
    // Codes outside 101 to 199 map to nothing.
    for (int code : {0, -1, 100, 200})
        EXPECT_EQ(soundIndexForEvent(code), -1) << code;
    // The looping ones repeat until stopped.
    AdrSound* roar = m_application.mvo_sounds[25];
    playSoundForEvent(155);
    EXPECT_TRUE(roar->isPlaying());
    stopAllSounds();
    EXPECT_FALSE(roar->isPlaying());
}

TEST_F(SoundsTest, SoundsOptionOffOrSoundOffPlaysNothing)
{
    m_window.mp_audioDevice = AdrOpenDevice();
    ASSERT_NE(m_window.mp_audioDevice, nullptr);
    ASSERT_EQ(loadSounds(&m_application), kSoundCount);
    // Both gates are tried in turn: the cricket option off, then the window's sound-off on.
    // Neither call counts a play.
    m_cricket.mb_matchSounds = 0;
    playSoundForEvent(121);
    m_cricket.mb_matchSounds = 1;
    m_window.mb_soundOff = 1;
    playSoundForEvent(121);
    EXPECT_EQ(m_application.mvo_sounds[0]->mi_plays, 0);
}

// A looping sound started while the match-sounds option was on is stopped
// after the option has been turned off: the option gates playing, not
// stopping. Only the window's sound-off switch keeps stopAllSounds idle.
TEST_F(SoundsTest, StoppingDoesNotDependOnTheMatchSoundsOption)
{
    m_window.mp_audioDevice = AdrOpenDevice();
    ASSERT_NE(m_window.mp_audioDevice, nullptr);
    ASSERT_EQ(loadSounds(&m_application), kSoundCount);
    AdrSound* roar = m_application.mvo_sounds[25];
    AdrSound* crowd = m_application.mvo_sounds[30];
    const struct {
        uint8_t matchSounds;
        uint8_t soundOff;
        bool stopped;
    } cases[] = {{1, 0, true}, {0, 0, true}, {0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "option " << int(c.matchSounds) << ", sound off " << int(c.soundOff));
        m_cricket.mb_matchSounds = 1;
        m_window.mb_soundOff = 0;
        playSoundForEvent(155);
        playSoundForEvent(162);
        ASSERT_TRUE(roar->isPlaying());
        ASSERT_TRUE(crowd->isPlaying());
        m_cricket.mb_matchSounds = c.matchSounds;
        m_window.mb_soundOff = c.soundOff;
        stopAllSounds();
        EXPECT_EQ(!c.stopped, roar->isPlaying());
        EXPECT_EQ(!c.stopped, crowd->isPlaying());
        // Sound-off is cleared and the sounds are stopped again, so each case starts with nothing
        // playing.
        m_window.mb_soundOff = 0;
        stopAllSounds();
        ASSERT_FALSE(roar->isPlaying());
    }
}

TEST_F(SoundsTest, WithoutADeviceEverythingIsSilent)
{
    ASSERT_EQ(m_window.mp_audioDevice, nullptr);
    EXPECT_EQ(loadSounds(&m_application), 0);
    EXPECT_FALSE(loadSound(&m_application, "audio/sn_001.wav", false));
    playSoundForEvent(121);
    stopAllSounds();
    EXPECT_TRUE(m_application.mvo_sounds.empty());
}

TEST_F(SoundsTest, AMissingFileKeepsTheOthersInTheirPlaces)
{
    // A game folder whose audio folder lacks one file (index 22).
    char folder[] = "/tmp/kestrove_sounds_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const fs::path game = fs::current_path();
    fs::create_directory(fs::path(folder) / "audio");
    for (const SoundRow& row : kExpectedSounds)
        if (row.index != 22)
            fs::copy_file(game / row.file, fs::path(folder) / row.file);
    // The destructor restores the working directory and deletes the folder even when an ASSERT
    // returns early.
    struct Back {
        fs::path to;
        std::string remove;
        ~Back()
        {
            std::error_code ignored;
            fs::current_path(to, ignored);
            fs::remove_all(remove, ignored);
        }
    } back{game, folder};
    fs::current_path(folder);

    m_window.mp_audioDevice = AdrOpenDevice();
    ASSERT_NE(m_window.mp_audioDevice, nullptr);
    // A single sound that fails to open adds no slot.
    EXPECT_FALSE(loadSound(&m_application, "audio/sn_040.wav", false));
    EXPECT_TRUE(m_application.mvo_sounds.empty());

    startLogCapture();
    // The count drops by one, but the list keeps kSoundCount slots with a null at 22, so the other
    // sounds keep their indices.
    EXPECT_EQ(kSoundCount - 1, loadSounds(&m_application));
    EXPECT_TRUE(logContains("Sound audio/sn_040.wav could not be opened: it stays silent"));
    stopLogCapture();
    ASSERT_EQ(static_cast<size_t>(kSoundCount), m_application.mvo_sounds.size());
    for (int i = 0; i < kSoundCount; ++i)
        EXPECT_EQ(i == 22, m_application.mvo_sounds[static_cast<size_t>(i)] == nullptr) << "sound " << i;

    // The missing sound's code plays nothing; its neighbours play their own.
    for (int code : {151, 152, 153}) {
        const std::vector<int> before = playCounts(m_application);
        playSoundForEvent(code);
        const std::vector<int> plays = playsSince(m_application, before);
        for (int i = 0; i < kSoundCount; ++i)
            EXPECT_EQ(plays[static_cast<size_t>(i)], i == expectedIndex(code) && i != 22 ? 1 : 0)
                << "code " << code << " sound " << i;
    }
    stopAllSounds();
}

TEST_F(SoundsTest, ReleasingAReferenceClearsTheHolder)
{
    m_window.mp_audioDevice = AdrOpenDevice();
    ASSERT_NE(m_window.mp_audioDevice, nullptr);
    AdrSampleSource* source = AdrOpenSampleSource("audio/sn_040.wav");
    ASSERT_NE(source, nullptr);
    AdrSound* sound = AdrOpenSound(m_window.mp_audioDevice, source, false);
    source->unref();
    ASSERT_NE(sound, nullptr);
    // The extra reference brings the count to 2, so releaseSoundRef can be seen dropping one while
    // clearing the holder, and the last unref frees the sound.
    sound->ref();
    EXPECT_EQ(sound->refCount(), 2);
    AdrSound* holder = sound;
    releaseSoundRef(holder);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(sound->refCount(), 1);
    sound->unref();
}

} // namespace
