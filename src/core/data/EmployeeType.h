#pragma once

#include <cstdint>

namespace brannoch {

/// What a member of staff is hired for; stored as its number.
enum class EmployeeType : std::int32_t { Universal = 0, Designer = 1, Programmer = 2 };

} // namespace brannoch
