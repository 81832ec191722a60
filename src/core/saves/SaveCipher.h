#pragma once

#include <string>
#include <string_view>

namespace brannoch {

/// The cipher of every save file, under the key the configuration holds.
class SaveCipher {
public:
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view text);
};

} // namespace brannoch
