#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brannoch {

/// What a component's errors call it: the words after "There is already", so "a games history", "an engines
/// history", or a plural without article, "recent actions".
template <std::size_t Size> struct SoleName {
    constexpr SoleName(const char (&words)[Size]) { std::copy_n(words, Size, text); }
    constexpr std::string_view View() const { return { text, Size - 1 }; }

    char text[Size];
};

/// What making a component while another one lives does.
enum class SecondInstance {
    /// Throws std::logic_error: the scene has exactly one.
    Refused,
    /// The new one becomes the instance. The old one lives on unreached, and its end clears nothing; when the new one
    /// goes first, there is none until the next is made.
    TakesOver,
};

/// The one live component of its kind, which the class's static operations reach: a component `T` derives from
/// `SoleInstance<T, "a games history">`. It is the instance from the start of its construction to the end of its
/// destruction. A copy would be a second one, so it cannot be copied or moved.
template <typename T, SoleName Name, SecondInstance Second = SecondInstance::Refused> class SoleInstance {
public:
    /// The live component; throws std::logic_error when there is none.
    static T& Instance()
    {
        if (s_instance == nullptr)
            Refuse(false);
        return static_cast<T&>(*s_instance);
    }

    static bool Exists() { return s_instance != nullptr; }

    SoleInstance(const SoleInstance&) = delete;
    SoleInstance& operator=(const SoleInstance&) = delete;

protected:
    SoleInstance()
    {
        if constexpr (Second == SecondInstance::Refused) {
            if (s_instance != nullptr)
                Refuse(true);
        }
        s_instance = this;
    }

    ~SoleInstance()
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

private:
    /// "There is no games history", "There are already recent actions".
    [[noreturn]] static void Refuse(bool already)
    {
        const std::string_view words = Name.View();
        const bool singular = words.starts_with("a ") || words.starts_with("an ");
        std::string message = singular ? "There is " : "There are ";
        if (already) {
            message += "already ";
            message += words;
        } else {
            message += "no ";
            message += singular ? words.substr(words.find(' ') + 1) : words;
        }
        throw std::logic_error(message);
    }

    // The base, not T: the instance is set before T's part of it is made.
    static inline SoleInstance* s_instance = nullptr;
};

} // namespace brannoch
