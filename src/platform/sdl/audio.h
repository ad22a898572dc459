#pragma once
// A small audio layer over SDL_mixer: one output device, sample sources read
// whole from files, and sounds decoded into memory that play, stop, repeat
// and report whether they are playing. Handles are reference-counted: the
// opener holds one reference and drops it with unref().

#include <cstdint>
#include <vector>

struct Mix_Chunk;

class AdrRefCounted {
public:
    void ref() { ++mi_refs; }
    // Drops one reference; the object deletes itself with the last one.
    void unref()
    {
        if (--mi_refs <= 0)
            delete this;
    }
    int refCount() const { return mi_refs; }

protected:
    virtual ~AdrRefCounted() = default;

private:
    int mi_refs = 1;
};

// The output device: SDL_mixer opened on the default driver.
class AdrDevice : public AdrRefCounted {
public:
    AdrDevice() = default;

protected:
    ~AdrDevice() override;
    friend AdrDevice* AdrOpenDevice();
    bool mb_ownsMixer = false;
};

// A sound file's bytes, read whole.
class AdrSampleSource : public AdrRefCounted {
public:
    std::vector<uint8_t> mv_bytes;
};

class AdrSound : public AdrRefCounted {
public:
    // Plays from the start, or carries on when it is playing already.
    void play();
    void stop();
    bool isPlaying() const;
    void setRepeat(bool repeat) { mb_repeat = repeat; }
    bool getRepeat() const { return mb_repeat; }
    // Times play() started the sound (for tests and the log).
    int mi_plays = 0;

protected:
    ~AdrSound() override;
    friend AdrSound* AdrOpenSound(AdrDevice*, AdrSampleSource*, bool);
    Mix_Chunk* mp_chunk = nullptr;
    int mi_channel = -1;
    bool mb_repeat = false;
};

// The default device, or null when no audio output can be opened.
AdrDevice* AdrOpenDevice();
// The file's bytes, or null when it cannot be read.
AdrSampleSource* AdrOpenSampleSource(const char* fileName);
// A sound decoded from the source on the device (streaming is not offered:
// the whole sound is decoded), or null without a device or with a source that
// does not decode.
AdrSound* AdrOpenSound(AdrDevice* device, AdrSampleSource* source, bool streaming);
