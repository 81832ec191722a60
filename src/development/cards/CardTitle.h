#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

/// The title line of a development card: the name of what is being made and how far its stage has come. The name
/// is only ever an argument of the format, so braces or percent signs in a name the player typed show as typed.
class CardTitle {
public:
    static std::string WithPercent(const std::string& title, std::int32_t percent);
    /// The first day of a new stage shows its progress as it stands, fraction and all.
    static std::string WithPercent(const std::string& title, float percent);
};

} // namespace brannoch
