#pragma once

#include "core/services/CrashlyticsTools.h"
#include "platform/log/Log.h"

#include <array>
#include <cstdint>
#include <exception>
#include <string>

namespace brannoch {

/// The four critics' reviews of one release, each written by `write(stars)`. The rating stands whatever a critic's
/// pen does: a review that throws is logged and written again, until more than `errorsAllowed` errors have been
/// met over the four, after which a failing review stays blank. `what` names the review in the log.
template <typename Write>
std::array<std::string, 4> WriteReviews(
    const std::array<std::int32_t, 4>& starsArray, const char* what, int errorsAllowed, Write&& write)
{
    std::array<std::string, 4> reviews;
    int errors = 0;
    for (std::size_t i = 0; i < starsArray.size(); ++i) {
        for (;;) {
            try {
                reviews[i] = write(starsArray[i]);
                break;
            } catch (const std::exception& error) {
                const std::string message = std::string(what) + " could not be written: " + error.what();
                Log::Error(message);
                CrashlyticsTools::LogException(message);
                if (++errors > errorsAllowed)
                    break;
            }
        }
    }
    return reviews;
}

} // namespace brannoch
