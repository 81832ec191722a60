#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch::fuzz {

/// The parts of one fuzz input: the bytes between lines that read "=====", so that a seed holds several files.
inline std::vector<std::string> SplitParts(const std::uint8_t* data, std::size_t size, std::size_t most)
{
    constexpr std::string_view Separator = "\n=====\n";
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (parts.size() + 1 < most) {
        const std::size_t end = input.find(Separator, begin);
        if (end == std::string_view::npos)
            break;
        parts.emplace_back(input.substr(begin, end - begin));
        begin = end + Separator.size();
    }
    parts.emplace_back(input.substr(begin));
    parts.resize(most);
    return parts;
}

} // namespace brannoch::fuzz
