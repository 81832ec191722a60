#pragma once

#include <stdexcept>

namespace brannoch {

/// A stored record that cannot be read or written as it stands: not JSON, a value of the wrong kind or out of range,
/// a map whose two lists differ in length or repeat a key. It fails the whole record; nothing is repaired silently.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brannoch
