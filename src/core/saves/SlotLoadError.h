#pragma once

#include <stdexcept>

namespace brannoch {

/// A slot that cannot be loaded: which file of which slot, and why (missing, not deciphered, not JSON, a field of
/// the wrong kind). Nothing of the slot was taken into memory.
class SlotLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brannoch
