#pragma once

#include <string>
#include <string_view>

namespace brannoch {

/// The standard base64 alphabet with padding and no line breaks, the form in which enciphered files are stored.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    /// Skips white space between the characters; throws CipherError for anything else that is not base64.
    static std::string Decode(std::string_view text);
};

} // namespace brannoch
