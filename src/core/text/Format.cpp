/*
 * Replaces "{0}", "{1}" and so on with the arguments in one pass, so braces inside an argument are
 * not expanded again.
 */
#include "core/text/Format.h"

namespace brannoch {

std::string FormatText(std::string_view format, const std::vector<std::string>& arguments)
{
    std::string result;
    result.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            bool digits = false;
            // Reads at most three digits, so `index` cannot overflow.
            while (j < format.size() && format[j] >= '0' && format[j] <= '9' && j - i <= 3) {
                index = index * 10 + static_cast<std::size_t>(format[j] - '0');
                digits = true;
                ++j;
            }
            if (digits && j < format.size() && format[j] == '}' && index < arguments.size()) {
                result += arguments[index];
                i = j + 1;
                continue;
            }
        }
        // Anything that is no valid placeholder stays as written: with one argument, "{1}" and
        // "{x}" come out unchanged.
        result += c;
        ++i;
    }
    return result;
}

} // namespace brannoch
