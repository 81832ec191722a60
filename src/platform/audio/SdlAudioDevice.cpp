/*
 * Plays clips through SDL_mixer, with the device opened on a worker thread. StartOpening launches
 * the worker, and FinishOpening takes its result on the caller's thread and moves _state to Open
 * or Silent; Play and Update look for that result without waiting, while Reset and the destructor
 * wait for it. Play renders a clip into a buffer in the device's format and records it in
 * _playing, where it stays until it is stopped, found ended, or its channel is taken again. Chunks
 * are freed before the mixer closes.
 */
#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/PitchCurve.h"
#include "platform/log/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#if __has_include(<alsa/asoundlib.h>)
#include <alsa/asoundlib.h>
#define BRANNOCH_QUIET_ALSA 1
#endif
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <system_error>

namespace brannoch {

namespace {
constexpr int WantedRate = 48000;
constexpr int WantedChannels = 2;
constexpr int BufferFrames = 1024;
constexpr int FirstChannels = 32;
constexpr int MostChannels = 256;
constexpr int ResamplerTail = 1024; // output frames, more than the resampler holds back
// Used as the first and last type of a range when events are fetched or flushed.
constexpr Uint32 DeviceEvents[] = { SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED };

#ifdef BRANNOCH_QUIET_ALSA
// Without a sound card ALSA writes a screenful of its own complaints; the one line the game logs says enough.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) { }
#endif
} // namespace

SdlAudioDevice::SdlAudioDevice()
{
    // SDL's events would otherwise take over Ctrl+C and the termination signal from the game.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifdef BRANNOCH_QUIET_ALSA
    snd_lib_error_set_handler(QuietAlsa);
#endif
    StartOpening();
}

SdlAudioDevice::~SdlAudioDevice()
{
    // Waits for the worker, since its result says what has to be closed. The steps after it undo
    // the opening in reverse: chunks and music first, then the device, the decoders and SDL's
    // subsystems.
    FinishOpening(true);
    ReleaseAll();
    _music.Suspend();
    if (_state == State::Open)
        Mix_CloseAudio();
    if (_mixerInitialised)
        Mix_Quit();
    if (_subsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    // The last part of SDL in use also lets go of SDL's own state (its hints).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
}

void SdlAudioDevice::StartOpening()
{
    _state = State::Opening;
    // SDL counts the starts of a subsystem, so a reopening must not start it again: the destructor
    // quits it once. The flag is read here and copied into the worker, which touches no member of
    // the device.
    const bool initialise = !_subsystem;
    try {
        _opening = std::async(std::launch::async, [initialise] {
            Opened opened = Open(initialise);
            // SDL keeps state for each thread that called it; this thread is not SDL's own, so it frees that itself.
            SDL_TLSCleanup();
            return opened;
        });
    } catch (const std::system_error& error) {
        _state = State::Silent;
        Log::Warning(std::string("No sound device, the game runs silent: ") + error.what());
    }
}

SdlAudioDevice::Opened SdlAudioDevice::Open(bool initialise)
{
    Opened opened;
    if (initialise) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
            opened.error = SDL_GetError();
            return opened;
        }
        // Set before the device is tried, so that the subsystem is still quit at the end when the
        // device fails to open.
        opened.subsystem = true;
    }
    if (Mix_OpenAudioDevice(WantedRate, AUDIO_F32SYS, WantedChannels, BufferFrames, nullptr,
            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE)
        != 0) {
        opened.error = Mix_GetError();
        if (opened.error.empty())
            opened.error = "the device does not open";
        return opened;
    }
    Mix_AllocateChannels(FirstChannels);
    // A missing MP3 decoder is no failure of the opening: the device stays open and sound effects
    // play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        opened.mpegError = Mix_GetError();
        if (opened.mpegError.empty())
            opened.mpegError = "no MPEG decoder";
    }
    return opened;
}

void SdlAudioDevice::FinishOpening(bool wait)
{
    if (!_opening.valid())
        return;
    if (!wait && _opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Taking the result leaves _opening invalid, so later calls return at the top until the next
    // StartOpening.
    const Opened opened = _opening.get();
    _subsystem = _subsystem || opened.subsystem;
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    // The flags given at opening let the device choose another rate or channel count, so the real
    // values are asked for here. Play converts each clip to them.
    if (opened.error.empty() && Mix_QuerySpec(&rate, &format, &channels) != 0) {
        _state = State::Open;
        _rate = rate;
        _channels = channels;
        _format = format;
        Log::Info(fmt::format("Sound output: {} at {} Hz, {} channels", SDL_GetCurrentAudioDriver(), rate, channels));
        _mixerInitialised = true;
        if (!opened.mpegError.empty())
            Log::Warning("MP3 music will not play: " + opened.mpegError);
        // The callback given to _music reads _state, which therefore has to be Open before this
        // call.
        _music.Restore();
    } else {
        // The device did open but its format is unknown, so it is closed again; Silent must mean
        // that nothing is left to close.
        if (opened.error.empty())
            Mix_CloseAudio();
        _state = State::Silent;
        Log::Warning("No sound device, the game runs silent: " + (opened.error.empty() ? "no format" : opened.error));
    }
    // The devices that were there before the opening are no news.
    if (_subsystem)
        SDL_FlushEvents(DeviceEvents[0], DeviceEvents[1]);
}

bool SdlAudioDevice::WaitUntilOpen()
{
    FinishOpening(true);
    return _state == State::Open;
}

AudioDevice::Voice SdlAudioDevice::Play(const AudioClip& clip, float volume, float pitch)
{
    FinishOpening(false);
    const float speed = PitchCurve::Speed(pitch);
    // Written as !(volume > 0) so that a volume that is not a number is refused too.
    if (_state != State::Open || speed <= 0 || !(volume > 0) || clip.Frames() == 0)
        return 0;
    volume = std::min(volume, 1.0f);

    // Playing the clip as if it were recorded at a higher rate makes it both shorter and higher.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip.Rate() * static_cast<double>(speed))));
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), sourceRate,
        static_cast<SDL_AudioFormat>(_format), static_cast<Uint8>(_channels), _rate);
    if (!stream)
        return 0;
    // The resampler keeps back the last stretch of its input even when flushed, so silence follows the clip in;
    // the output is then cut back to the clip's own length.
    const auto padding = static_cast<std::size_t>(clip.Channels())
        * static_cast<std::size_t>(ResamplerTail * static_cast<double>(sourceRate) / _rate + 1);
    // At 48000 Hz output and a source rate of 66150, the padding is 1412 frames of silence.
    std::vector<float> scaled(clip.Samples().size() + padding, 0.0f);
    std::transform(clip.Samples().begin(), clip.Samples().end(), scaled.begin(), [&](float s) { return s * volume; });
    const std::size_t frameBytes = static_cast<std::size_t>(_channels) * SDL_AUDIO_BITSIZE(_format) / 8;
    // One second at 44100 Hz with speed 1.5 has a source rate of 66150 and gives 44100 * 48000 /
    // 66150 = 32000 frames at 48000 Hz, two thirds of a second.
    const auto frames = static_cast<std::size_t>(
        std::ceil(static_cast<double>(clip.Frames()) * _rate / static_cast<double>(sourceRate)));
    std::vector<std::uint8_t> pcm;
    if (SDL_AudioStreamPut(stream, scaled.data(), static_cast<int>(scaled.size() * sizeof(float))) == 0
        && SDL_AudioStreamFlush(stream) == 0) {
        pcm.resize(std::min(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)), frames * frameBytes));
        const int got = SDL_AudioStreamGet(stream, pcm.data(), static_cast<int>(pcm.size()));
        pcm.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    if (pcm.empty())
        return 0;

    // The chunk points into pcm without copying it, so the buffer has to outlive the chunk.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(pcm.data(), static_cast<Uint32>(pcm.size()));
    if (!chunk)
        return 0;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    // With every channel busy the number doubles, 32 to 64, 128 and then 256, with a new try after
    // each step. Past that the play is dropped.
    for (int count = Mix_AllocateChannels(-1); channel < 0 && count < MostChannels; count *= 2) {
        Mix_AllocateChannels(std::min(count * 2, MostChannels));
        channel = Mix_PlayChannel(-1, chunk, 0);
    }
    if (channel < 0) {
        Mix_FreeChunk(chunk);
        return 0;
    }
    // Whatever this channel played before has ended.
    std::erase_if(_playing, [&](const Playing& playing) {
        // An ended voice keeps its entry until the next Update, so its channel can be handed out
        // again before that. Removing the old entry leaves one per channel.
        if (playing.channel != channel)
            return false;
        Mix_FreeChunk(playing.chunk);
        return true;
    });
    const Voice voice = _nextVoice++;
    // Moving the vector keeps its storage where it is, so the chunk's pointer stays good here and
    // when _playing shifts its entries.
    _playing.push_back({ voice, channel, chunk, std::move(pcm) });
    return voice;
}

std::vector<SdlAudioDevice::Playing>::iterator SdlAudioDevice::Find(Voice voice)
{
    return std::find_if(
        _playing.begin(), _playing.end(), [&](const Playing& playing) { return playing.voice == voice; });
}

bool SdlAudioDevice::Sounding(const Playing& playing) const
{
    // SDL_mixer still names a channel's last chunk after it ended, so both tests are needed. A
    // paused channel counts as playing, which keeps paused voices alive through Update.
    return Mix_Playing(playing.channel) != 0 && Mix_GetChunk(playing.channel) == playing.chunk;
}

void SdlAudioDevice::Stop(Voice voice)
{
    const auto found = Find(voice);
    if (found == _playing.end())
        return;
    Mix_FreeChunk(found->chunk); // also halts its channel
    _playing.erase(found);
}

bool SdlAudioDevice::IsPlaying(Voice voice) const
{
    const auto found = std::find_if(
        _playing.begin(), _playing.end(), [&](const Playing& playing) { return playing.voice == voice; });
    return found != _playing.end() && Sounding(*found);
}

void SdlAudioDevice::PauseAll()
{
    if (_state == State::Open)
        Mix_Pause(-1);
}

void SdlAudioDevice::ResumeAll()
{
    if (_state == State::Open)
        Mix_Resume(-1);
}

void SdlAudioDevice::ReleaseAll()
{
    for (const Playing& playing : _playing)
        Mix_FreeChunk(playing.chunk);
    _playing.clear();
}

void SdlAudioDevice::Reset()
{
    // An opening under way is waited for, as its device must be closed before another is opened.
    // Voice numbers go on counting, so a voice from before the reset is simply not found.
    FinishOpening(true);
    ReleaseAll();
    _music.Suspend();
    if (_state == State::Open)
        Mix_CloseAudio();
    StartOpening();
}

void SdlAudioDevice::Update()
{
    FinishOpening(false);
    std::erase_if(_playing, [&](const Playing& playing) {
        if (Sounding(playing))
            return false;
        Mix_FreeChunk(playing.chunk);
        return true;
    });
    PollDeviceEvents();
}

void SdlAudioDevice::PollDeviceEvents()
{
    // While the worker runs it may still be starting SDL's event system, so the queue is left
    // alone.
    if (!_subsystem || _state == State::Opening)
        return;
    SDL_Event events[8];
    bool added = false;
    for (;;) {
        const int count = SDL_PeepEvents(events, 8, SDL_GETEVENT, DeviceEvents[0], DeviceEvents[1]);
        if (count <= 0)
            break;
        // Recording devices such as microphones are ignored.
        for (int i = 0; i < count; ++i)
            added = added || (events[i].type == SDL_AUDIODEVICEADDED && events[i].adevice.iscapture == 0);
    }
    // Emitted once the queue is empty, so several devices that appear together raise one signal.
    if (added)
        onDeviceChanged.emit();
}

} // namespace brannoch
