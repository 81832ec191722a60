#pragma once

#include "platform/files/FileSystem.h"

#include <chrono>
#include <functional>
#include <thread>
#include <type_traits>

namespace brannoch {

/// Runs one file step of the persistence code: a step that fails with an input or output error is tried again after
/// 100 ms, three runs in all; any other error, and the third failure, passes on unchanged. Blocks the calling thread
/// while it waits.
template <typename Step> auto RetryIO(Step&& step) -> std::invoke_result_t<Step&>
{
    constexpr int Tries = 3;
    for (int attempt = 1;; ++attempt) {
        try {
            return step();
        } catch (const IoError&) {
            if (attempt == Tries)
                throw;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

} // namespace brannoch
