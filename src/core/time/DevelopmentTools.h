#pragma once

#include "core/time/CompanyAccounts.h"
#include "core/utility/SoleInstance.h"

#include <sigc++/signal.h>
#include <string>
#include <string_view>

namespace brannoch {

/// The developers' panel for trying the game out: it sets the clock's time-scale multiplier and overwrites the
/// balance, the fans and the research points. Nothing in the game opens it by itself; its opener is one of the
/// developer objects. One per game scene; without accounts it sets only the multiplier.
class DevelopmentTools : public SoleInstance<DevelopmentTools, "developer tools"> {
public:
    /// The slider's range. Its lowest value keeps the multiplier above 0 also after rounding.
    static constexpr float MinTimeScale = 0.1f;
    static constexpr float MaxTimeScale = 10.0f;

    /// What the panel shows when it opens: the multiplier and the three values as plain whole numbers.
    struct Values {
        float timeScale = 1;
        std::string balance;
        std::string fans;
        std::string researchPoints;
    };

    /// `accounts` may be null and must outlive the tools.
    explicit DevelopmentTools(CompanyAccounts* accounts = nullptr);
    ~DevelopmentTools();

    bool HasAccounts() const { return _accounts != nullptr; }
    bool IsOpen() const { return _open; }

    /// Opens the panel with the current values.
    void Open();
    const Values& Shown() const { return _shown; }
    /// Applies the multiplier and each field that reads as a number, then closes. A field that does not read as a
    /// number, or whose change would not fit, is left alone; the others still apply.
    void Confirm(float slider, std::string_view balance, std::string_view fans, std::string_view researchPoints);
    void Cancel();

    /// The slider's value as the multiplier: rounded to one decimal (a half to the even decimal), kept in range.
    static float RoundedTimeScale(float slider);
    /// "Time scale multiplier: x" for a slider value.
    static std::string TimeScaleLabel(float slider);

    /// Raised when the panel opens or closes.
    sigc::signal<void()> onOpenChanged;

private:
    void SetOpen(bool open);

    CompanyAccounts* _accounts;
    Values _shown;
    bool _open = false;
};

} // namespace brannoch
