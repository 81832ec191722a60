#pragma once

#include <functional>
#include <string>

namespace brannoch {

/// Hands a link to the system: a web page to the browser, a "mailto:" address to the mail program. Anything else
/// (a local file, a program, an unknown scheme) is refused and logged, never opened.
class SystemBrowser {
public:
    using Opener = std::function<void(const std::string& address)>;

    /// True when the address was handed over.
    static bool Open(const std::string& address);
    /// The program installs the system's opener; tests install their own. Without one, nothing is opened.
    static void Install(Opener opener);
};

} // namespace brannoch
