#include "platform/audio/MusicSource.h"

#include <algorithm>
#include <cctype>

namespace brannoch {

bool MusicSource::IsMpeg(const std::filesystem::path& path)
{
    // Players' files come from every kind of tool; ".MP3" is as much an MPEG file as ".mp3".
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".mp3";
}

} // namespace brannoch
