/*
 * Imitates loading and playing music without files or sound. Load hands out a Pending that counts
 * polls and then makes a Track from `lengths`, or throws; SetTrack installs it and Play starts it.
 * Playback state is two flags, and `position` does not move by itself, so a test decides how near
 * the end a track is.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicSource.h"

#include <map>
#include <string>
#include <vector>

namespace brannoch::testing {

/// A music source on plain fields: each file named in `lengths` loads as a track of that many seconds after
/// `loadFrames` polls, any other fails; the test moves the play position itself.
class FakeMusicSource final : public MusicSource {
public:
    struct Track final : MusicTrack {
        std::string name;
        double seconds;
    };

    std::map<std::string, double> lengths; // file name -> seconds
    int loadFrames = 0;
    std::vector<std::string> loads; // file names asked for, in order
    std::shared_ptr<const Track> track;
    bool playing = false;
    bool paused = false;
    double position = 0;
    float volume = 1;
    int resumes = 0;

    std::string Current() const { return track ? track->name : std::string(); }

    std::unique_ptr<MusicLoad> Load(const std::filesystem::path& path) override
    {
        // The request is recorded even if it fails later. The Pending copies `loadFrames` now, so
        // changing the field affects later loads, but `lengths` is looked up when the track is
        // taken.
        loads.push_back(path.filename().string());
        return std::make_unique<Pending>(*this, path.filename().string(), loadFrames);
    }
    void SetTrack(std::shared_ptr<MusicTrack> t) override
    {
        // A new track arrives stopped and at position 0, so it is silent until Play. A null
        // pointer or a track of another type leaves no track, and then Length is 0.
        Stop();
        track = std::dynamic_pointer_cast<const Track>(t);
        position = 0;
    }
    void Play() override
    {
        // Without a track this leaves the source not playing. The position stays where it was.
        playing = track != nullptr;
        paused = false;
    }
    void Pause() override { paused = true; }
    void Resume() override
    {
        // Lifts a pause but does not start a stopped source: after Stop, IsPlaying stays false
        // until Play.
        paused = false;
        ++resumes;
    }
    void Stop() override
    {
        playing = false;
        paused = false;
    }
    bool IsPlaying() const override { return playing && !paused; }
    double Position() const override { return position; }
    double Length() const override { return track ? track->seconds : 0; }
    float Volume() const override { return volume; }
    void SetVolume(float v) override { volume = v; }

private:
    // Refers back to the source, which therefore has to outlive the load.
    class Pending final : public MusicLoad {
    public:
        Pending(FakeMusicSource& source, std::string name, int frames)
            : _source(source)
            , _name(std::move(name))
            , _frames(frames)
        { }
        // The old value is compared before the countdown: 0 is ready on the first poll, 2 on the
        // third. Once ready, it stays ready on further polls.
        bool Ready() override { return _frames-- <= 0; }
        std::shared_ptr<MusicTrack> Take() override
        {
            const auto found = _source.lengths.find(_name);
            if (found == _source.lengths.end())
                throw AudioError("not a track");
            auto made = std::make_shared<Track>();
            made->name = _name;
            made->seconds = found->second;
            return made;
        }

    private:
        FakeMusicSource& _source;
        std::string _name;
        int _frames;
    };
};

} // namespace brannoch::testing
