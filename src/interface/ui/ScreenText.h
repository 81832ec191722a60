#pragma once

#include "core/text/LanguageController.h"

#include <QString>
#include <string>

namespace brannoch {

/// The two small conversions every screen class makes when it hands the rules' texts to its QML.

/// A text of the rules as the interface's string.
inline QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

/// The localised text of `key` with a capital first letter.
inline std::string Cap(const std::string& key)
{
    return LanguageController::GetCapString(key);
}

} // namespace brannoch
