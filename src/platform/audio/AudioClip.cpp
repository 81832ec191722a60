/*
 * Turns WAV bytes into a clip of float samples through SDL. FromWav loads the file, converts the
 * samples with an audio stream that keeps rate and channels, and hands them to the constructor.
 * The constructor does the last checks for both ways of making a clip.
 */
#include "platform/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <string>

namespace brannoch {

AudioClip::AudioClip(int rate, int channels, std::vector<float> samples)
    : _rate(rate)
    , _channels(channels)
    , _samples(std::move(samples))
{
    // Checked before the division below and those in Frames and Seconds.
    if (rate <= 0 || channels <= 0 || channels > 8)
        throw AudioError("A sound needs a positive rate and one to eight channels");
    // Drops an incomplete last frame: 7 stereo samples become 6, which is 3 frames.
    _samples.resize(_samples.size() - _samples.size() % static_cast<std::size_t>(channels));
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string_view bytes)
{
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
        throw AudioError("Not a WAV file");
    SDL_AudioSpec wave {};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has SDL close the source itself, also when loading fails.
    if (!source || !SDL_LoadWAV_RW(source, 1, &wave, &buffer, &length))
        throw AudioError(std::string("Not a WAV file: ") + SDL_GetError());
    if (wave.freq <= 0 || wave.channels == 0 || wave.channels > 8) {
        // SDL allocated the buffer, so each way out from here has to free it.
        SDL_FreeWAV(buffer);
        throw AudioError("A WAV file with an unusable rate or channel count");
    }

    // Into floats at the same rate and channels, so every later step works on one format.
    SDL_AudioStream* stream
        = SDL_NewAudioStream(wave.format, wave.channels, wave.freq, AUDIO_F32SYS, wave.channels, wave.freq);
    const bool converted = stream && SDL_AudioStreamPut(stream, buffer, static_cast<int>(length)) == 0
        && SDL_AudioStreamFlush(stream) == 0;
    SDL_FreeWAV(buffer);
    std::vector<float> samples;
    if (converted) {
        samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int got = SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
        // Cuts to what really arrived; an error gives an empty clip.
        samples.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0);
    }
    if (stream)
        SDL_FreeAudioStream(stream);
    if (!converted)
        throw AudioError(std::string("Cannot convert a WAV file: ") + SDL_GetError());
    return std::make_shared<const AudioClip>(wave.freq, wave.channels, std::move(samples));
}

} // namespace brannoch
