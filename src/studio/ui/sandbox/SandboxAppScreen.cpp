/*
 * Carries values between the sandbox page and the game: open() copies the live values into the
 * fields the page reads, and confirm() converts what the page hands back and applies it. Speeds
 * travel as slider positions from 0 to 1, which Multiplier() and Position() map to and from the
 * game's multipliers. What the player types stays outside this class until confirm() receives it.
 */
#include "SandboxAppScreen.h"

#include "interface/ui/ScreenGuard.h"
#include "studio/sandbox/Sandbox.h"
#include "studio/sandbox/SandboxOwners.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace brannoch {

namespace {
// A typed number as a whole number: fractions dropped, and beyond the 64-bit range held at its ends.
std::int64_t Whole(double value)
{
    // Clamping leaves NaN as it is, and casting NaN to an integer is undefined, so it becomes 0
    // first.
    if (std::isnan(value))
        return 0;
    constexpr double limit = 9.2e18; // inside the 64-bit range, beyond anything a player types
    return static_cast<std::int64_t>(std::clamp(std::trunc(value), -limit, limit));
}
} // namespace

SandboxAppScreen::SandboxAppScreen(QObject* parent)
    : QObject(parent)
{ }

bool SandboxAppScreen::unlocked() const
{
    // Stays false if the guarded call ends before the assignment.
    bool unlocked = false;
    Guarded("Asking for the sandbox", [&unlocked] { unlocked = Sandbox::IsUnlocked(); });
    return unlocked;
}

float SandboxAppScreen::Multiplier(qreal position)
{
    const double p = std::clamp(static_cast<double>(position), 0.0, 1.0);
    return static_cast<float>(Sandbox::SliderMin + p * (Sandbox::SliderMax - Sandbox::SliderMin));
}

qreal SandboxAppScreen::Position(float multiplier)
{
    // Inverse of Multiplier(): a multiplier halfway between the ends gives 0.5, and one outside
    // the slider's range sits at the nearer end.
    return std::clamp((multiplier - Sandbox::SliderMin) / (Sandbox::SliderMax - Sandbox::SliderMin), 0.0f, 1.0f);
}

void SandboxAppScreen::open()
{
    Guarded("Opening the sandbox", [this] {
        const Sandbox::Values values = Sandbox::Current(SandboxOwners::Current());
        _balance = static_cast<double>(values.balance);
        _researchPoints = static_cast<double>(values.researchPoints);
        _fans = static_cast<double>(values.fans);
        _timeSpeed = Position(values.timeSpeed);
        _developmentSpeed = Position(values.developmentSpeed);
        Q_EMIT changed();
    });
}

QString SandboxAppScreen::sliderText(qreal position) const
{
    return QString::fromStdString(Sandbox::SliderText(Multiplier(position)));
}

void SandboxAppScreen::confirm(
    double balance, double researchPoints, double fans, qreal timeSpeed, qreal developmentSpeed)
{
    Guarded("Applying the sandbox", [=] {
        SandboxOwners& owners = SandboxOwners::Current();
        // Starting from the live values keeps whatever is not overwritten below.
        Sandbox::Values values = Sandbox::Current(owners);
        values.balance = Whole(balance);
        values.researchPoints = Whole(researchPoints);
        values.fans = Whole(fans);
        values.timeSpeed = Multiplier(timeSpeed);
        values.developmentSpeed = Multiplier(developmentSpeed);
        Sandbox::ConfirmChanges(values, owners);
    });
}

void SandboxAppScreen::researchAll()
{
    Guarded("Researching everything", [] { SandboxOwners::Current().ResearchAllTechnologies(); });
}

void SandboxAppScreen::unlockAll()
{
    Guarded("Unlocking everything", [] { SandboxOwners::Current().UnlockAllTechnologies(); });
}

} // namespace brannoch
