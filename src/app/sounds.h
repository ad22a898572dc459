#pragma once
// The match view's sounds: 32 files loaded once at start-up into the
// application's numbered list and played by the event codes the animation's
// cue events carry. Without an audio device, or with a file missing, the
// game is silent (with a log line) rather than failing.

class CApplication;
class AdrDevice;
class AdrRefCounted;
class AdrSound;

constexpr int kSoundCount = 32;

struct CSoundFile {
    const char* ms_file;
    bool mb_repeat;
    // The event codes that play it (0 for none).
    int mai_codes[2];
};
extern const CSoundFile kSoundFiles[kSoundCount];

// The index in the sound list that the event code plays, -1 for none.
int soundIndexForEvent(int code);
// Opens the file on the window's device and appends it to the list. False
// when no sound was opened (nothing is appended).
bool loadSound(CApplication* application, const char* fileName, bool repeat);
// Loads the 32 sounds in index order; a sound that cannot be opened is
// logged and holds its place with a null. The number loaded.
int loadSounds(CApplication* application);
// Plays the code's sound when sound is on and the match-sounds option is set.
void playSoundForEvent(int code);
// Stops every sound of the list that is playing.
void stopAllSounds();
// Drops one reference and clears the holder.
void releaseSoundRef(AdrSound*& holder);
void releaseAudioDevice(AdrDevice*& holder);
// Drops every sound of the list.
void releaseSounds(CApplication* application);
