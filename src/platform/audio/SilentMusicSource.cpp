/*
 * Answers each load at once with an empty track and ignores the path, so even a missing file loads
 * without error.
 */
#include "platform/audio/SilentMusicSource.h"

namespace brannoch {

namespace {
class ArrivedLoad final : public MusicLoad {
public:
    bool Ready() override { return true; }
    std::shared_ptr<MusicTrack> Take() override { return std::make_shared<MusicTrack>(); }
};
} // namespace

std::unique_ptr<MusicLoad> SilentMusicSource::Load(const std::filesystem::path&)
{
    return std::make_unique<ArrivedLoad>();
}

} // namespace brannoch
