#pragma once

#include "platform/log/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace brannoch {

/// The one guard between the rules and Qt: a screen operation runs inside it, so no exception crosses into Qt's
/// signal and property code. A failed operation is logged and does nothing further.
template <typename Operation> bool Guarded(const char* where, Operation&& operation) noexcept
{
    try {
        std::forward<Operation>(operation)();
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string(where) + ": " + error.what());
    } catch (...) {
        Log::Error(std::string(where) + ": unknown error");
    }
    return false;
}

} // namespace brannoch
