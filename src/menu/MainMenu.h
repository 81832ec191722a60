#pragma once

#include <string>

namespace brannoch {

/// The text of the main menu's version label: "v" and the application version.
std::string VersionLabel();

} // namespace brannoch
