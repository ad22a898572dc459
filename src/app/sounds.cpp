/*
 * Maps event codes to sound slots and manages the application's list of sound handles on the
 * window's audio device. loadSounds fills the list in the table's order and pushes a null for each
 * file that fails, so a table index is also a list index. playSoundForEvent relies on that to find
 * a code's sound, and stopAllSounds and releaseSounds walk the same list. Releasing drops each
 * reference and empties the list, so the sounds must be loaded again before any can play.
 */
#include "app/sounds.h"

#include "app/application.h"
#include "world/cricket.h"
#include "platform/log.h"
#include "platform/sdl/audio.h"

// Each entry plays for up to two event codes; a second code of 0 matches nothing, because
// soundIndexForEvent rejects codes of 0 or below, and a code listed twice would play only its
// first entry.
const CSoundFile kSoundFiles[kSoundCount] = {
    {"audio/sn_001.wav", false, {121, 0}}, {"audio/sn_003.wav", false, {122, 0}},
    {"audio/sn_004.wav", false, {123, 0}}, {"audio/sn_005.wav", false, {124, 0}},
    {"audio/sn_006.wav", false, {125, 0}}, {"audio/sn_030.wav", false, {126, 0}},
    {"audio/sn_031.wav", false, {127, 0}}, {"audio/sn_032.wav", false, {128, 0}},
    {"audio/sn_033.wav", false, {129, 0}}, {"audio/sn_020.wav", false, {141, 0}},
    {"audio/sn_021.wav", false, {142, 0}}, {"audio/sn_022.wav", false, {143, 0}},
    {"audio/sn_025.wav", false, {144, 0}}, {"audio/sn_026.wav", false, {145, 0}},
    {"audio/sn_027.wav", false, {146, 0}}, {"audio/sn_028.wav", false, {147, 0}},
    {"audio/sn_010.wav", false, {103, 0}}, {"audio/sn_029.wav", false, {105, 0}},
    {"audio/sn_060.wav", false, {148, 0}}, {"audio/sn_061.wav", false, {149, 0}},
    {"audio/sn_070.wav", false, {150, 0}}, {"audio/sn_072.wav", false, {151, 0}},
    {"audio/sn_040.wav", false, {152, 0}}, {"audio/sn_050.wav", false, {153, 0}},
    {"audio/sn_099.wav", true, {154, 0}},  {"audio/sn_097.wav", true, {155, 0}},
    {"audio/sn_098.wav", true, {156, 0}},  {"audio/sn_096.wav", false, {157, 0}},
    {"audio/sn_080.wav", true, {158, 0}},  {"audio/sn_071.wav", true, {159, 0}},
    {"audio/sn_082.wav", true, {160, 162}}, {"audio/sn_081.wav", true, {161, 0}},
};

int soundIndexForEvent(int code)
{
    if (code <= 0)
        return -1;
    for (int i = 0; i < kSoundCount; ++i)
        if (kSoundFiles[i].mai_codes[0] == code || kSoundFiles[i].mai_codes[1] == code)
            return i;
    return -1;
}

bool loadSound(CApplication* application, const char* fileName, bool repeat)
{
    if (!application || !g_window)
        return false;
    // The local reference to the source is dropped right after the open attempt, on both paths,
    // including when the sound could not be opened.
    AdrSampleSource* source = AdrOpenSampleSource(fileName);
    AdrSound* sound = AdrOpenSound(g_window->mp_audioDevice, source, false);
    if (source)
        source->unref();
    if (!sound)
        return false;
    sound->setRepeat(repeat);
    application->mvo_sounds.push_back(sound);
    return true;
}

int loadSounds(CApplication* application)
{
    if (!application || !g_window)
        return 0;
    if (!g_window->mp_audioDevice) {
        logMessage("No audio device: the match sounds are silent");
        return 0;
    }
    int loaded = 0;
    for (const CSoundFile& file : kSoundFiles) {
        if (loadSound(application, file.ms_file, file.mb_repeat)) {
            ++loaded;
        } else {
            logMessage("Sound %s could not be opened: it stays silent", file.ms_file);
            application->mvo_sounds.push_back(nullptr);
        }
    }
    return loaded;
}

void playSoundForEvent(int code)
{
    if (!g_window || !g_application || g_window->mb_soundOff != 0)
        return;
    if (!g_cricket || g_cricket->mb_matchSounds != 1)
        return;
    int index = soundIndexForEvent(code);
    // The bounds check covers an empty list, as when loadSounds found no audio device and appended
    // nothing; a null slot left by a failed file is skipped below.
    if (index < 0 || static_cast<size_t>(index) >= g_application->mvo_sounds.size())
        return;
    if (AdrSound* sound = g_application->mvo_sounds[static_cast<size_t>(index)])
        sound->play();
}

void stopAllSounds()
{
    if (!g_window || !g_application || g_window->mb_soundOff == 1)
        return;
    for (AdrSound* sound : g_application->mvo_sounds)
        if (sound && sound->isPlaying())
            sound->stop();
}

void releaseSoundRef(AdrSound*& holder)
{
    if (holder)
        holder->unref();
    holder = nullptr;
}

void releaseAudioDevice(AdrDevice*& holder)
{
    if (holder)
        holder->unref();
    holder = nullptr;
}

void releaseSounds(CApplication* application)
{
    if (!application)
        return;
    for (AdrSound*& sound : application->mvo_sounds)
        releaseSoundRef(sound);
    application->mvo_sounds.clear();
}
