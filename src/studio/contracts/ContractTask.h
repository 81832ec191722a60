#pragma once

#include <cstdint>
#include <string>

namespace brannoch {

/// A contract the finances app offers: points of technology and design to deliver within some days, paid on
/// success only.
struct ContractTask {
    enum class Size { Small, Medium, Big };

    std::string key;
    Size size = Size::Small;
    /// Text key of its name.
    std::string title;
    std::int32_t technology = 0;
    std::int32_t design = 0;
    std::int32_t days = 0;
    std::int64_t reward = 0;
};

} // namespace brannoch
