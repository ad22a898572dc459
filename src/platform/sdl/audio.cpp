/*
 * Opens SDL_mixer as the single output device, reads sample files whole into memory, and decodes
 * those bytes into mixer chunks that each sound plays on a channel the mixer picks. A sound
 * remembers its channel, so play, stop and isPlaying first test that this channel still plays the
 * sound's own chunk.
 */
#include "platform/sdl/audio.h"

#include <cstdio>

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>

namespace {
// Sounds mix on this many channels at once.
constexpr int kMixChannels = 32;
}

AdrDevice::~AdrDevice()
{
    // Only a device made by AdrOpenDevice owns the mixer; a default-constructed one closes
    // nothing.
    if (mb_ownsMixer) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
}

AdrDevice* AdrOpenDevice()
{
    // The audio subsystem is started only when SDL has not started it already.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
        return nullptr;
    Mix_AllocateChannels(kMixChannels);
    AdrDevice* device = new AdrDevice;
    device->mb_ownsMixer = true;
    return device;
}

AdrSampleSource* AdrOpenSampleSource(const char* fileName)
{
    if (!fileName)
        return nullptr;
    FILE* file = fopen(fileName, "rb");
    if (!file)
        return nullptr;
    AdrSampleSource* source = new AdrSampleSource;
    uint8_t buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
        source->mv_bytes.insert(source->mv_bytes.end(), buffer, buffer + got);
    fclose(file);
    if (source->mv_bytes.empty()) {
        source->unref();
        return nullptr;
    }
    return source;
}

AdrSound* AdrOpenSound(AdrDevice* device, AdrSampleSource* source, bool)
{
    if (!device || !source || source->mv_bytes.empty())
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(source->mv_bytes.data(), static_cast<int>(source->mv_bytes.size()));
    if (!rw)
        return nullptr;
    // The second argument hands the read stream to SDL_mixer to close after loading.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk)
        return nullptr;
    AdrSound* sound = new AdrSound;
    sound->mp_chunk = chunk;
    return sound;
}

AdrSound::~AdrSound()
{
    stop();
    if (mp_chunk)
        Mix_FreeChunk(mp_chunk);
}

bool AdrSound::isPlaying() const
{
    // Since play(), the channel may have finished or been given another chunk, so both are
    // checked.
    return mi_channel >= 0 && Mix_Playing(mi_channel) && Mix_GetChunk(mi_channel) == mp_chunk;
}

void AdrSound::play()
{
    if (!mp_chunk || isPlaying())
        return;
    // A repeat count of -1 loops until halted; 0 plays once.
    mi_channel = Mix_PlayChannel(-1, mp_chunk, mb_repeat ? -1 : 0);
    ++mi_plays;
}

void AdrSound::stop()
{
    if (isPlaying())
        Mix_HaltChannel(mi_channel);
    mi_channel = -1;
}
