#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include "app/application.h"
#include "app/sounds.h"
#include "world/cricket.h"
#include "platform/sdl/audio.h"

namespace {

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

TEST_F(SoundsTest, EveryMappedEventCodePlaysItsOwnSound)
{
    m_window.mp_audioDevice = AdrOpenDevice();
    ASSERT_NE(m_window.mp_audioDevice, nullptr) << "the dummy audio driver opens";
    ASSERT_EQ(loadSounds(&m_application), kSoundCount);
    ASSERT_EQ(m_application.mvo_sounds.size(), static_cast<size_t>(kSoundCount));
    for (int code = 101; code <= 199; ++code) {
        int index = soundIndexForEvent(code);
        std::vector<int> before;
        for (AdrSound* sound : m_application.mvo_sounds)
            before.push_back(sound->mi_plays);
        playSoundForEvent(code);
        for (int i = 0; i < kSoundCount; ++i) {
            int plays = m_application.mvo_sounds[static_cast<size_t>(i)]->mi_plays - before[static_cast<size_t>(i)];
            EXPECT_EQ(plays, i == index ? 1 : 0) << "code " << code << " sound " << i;
        }
        stopAllSounds();
    }
    EXPECT_EQ(soundIndexForEvent(160), 30);
    EXPECT_EQ(soundIndexForEvent(162), 30);
    for (int code : {101, 170, 171})
        EXPECT_EQ(soundIndexForEvent(code), -1);
    // The looping ones repeat until stopped.
    AdrSound* roar = m_application.mvo_sounds[25];
    EXPECT_TRUE(roar->getRepeat());
    EXPECT_FALSE(m_application.mvo_sounds[0]->getRepeat());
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
    m_cricket.mb_matchSounds = 0;
    playSoundForEvent(121);
    m_cricket.mb_matchSounds = 1;
    m_window.mb_soundOff = 1;
    playSoundForEvent(121);
    EXPECT_EQ(m_application.mvo_sounds[0]->mi_plays, 0);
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
    m_window.mp_audioDevice = AdrOpenDevice();
    ASSERT_NE(m_window.mp_audioDevice, nullptr);
    EXPECT_FALSE(loadSound(&m_application, "audio/no_such_sound.wav", false));
    EXPECT_TRUE(m_application.mvo_sounds.empty());
    AdrSampleSource* source = AdrOpenSampleSource("audio/sn_040.wav");
    ASSERT_NE(source, nullptr);
    AdrSound* sound = AdrOpenSound(m_window.mp_audioDevice, source, false);
    source->unref();
    ASSERT_NE(sound, nullptr);
    sound->ref();
    EXPECT_EQ(sound->refCount(), 2);
    AdrSound* holder = sound;
    releaseSoundRef(holder);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(sound->refCount(), 1);
    sound->unref();
}

} // namespace
