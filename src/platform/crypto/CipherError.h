#pragma once

#include <stdexcept>

namespace brannoch {

/// A text that does not decipher: not base64, too short for its vector, or with padding that does not check out.
/// Never retried, and its message never quotes the key or the text.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brannoch
