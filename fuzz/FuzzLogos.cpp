// Logos come from editable tables and imported saves: reading, colouring and rewriting any text never fails the
// screen that shows it.
#include "core/saves/RecordError.h"
#include "interface/logo/CustomImageController.h"
#include "interface/logo/CustomImageObjectEditor.h"
#include "interface/logo/LogoColouring.h"
#include "platform/log/Log.h"

#include <cstdint>
#include <string>

using namespace brannoch;

namespace {
// Samples six points, both ends and the middle across by both ends down, and drops the results: a
// crash or an escaping exception is what counts.
void Colour(const std::vector<Color>& colours, int angle)
{
    for (const float x : { 0.0f, 0.5f, 1.0f })
        for (const float y : { 0.0f, 1.0f })
            LogoColouring::ColourAt(colours, angle, x, y);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Log::SetSink([](Log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Text that gives no logo skips this block but still reaches the three calls at the end.
    if (const auto logo = CustomImageController::Read(text)) {
        Colour(logo->backgroundColors, logo->backgroundGradientAngle);
        for (const auto& layer : logo->imageObjects) {
            CustomImageObjectEditor editor(layer.key == CustomImageController::ImageLayer);
            try {
                editor.Set(layer.value);
            } catch (const RecordError&) {
                // A RecordError is an accepted refusal of one layer's value, so the next layer
                // still gets its turn; another exception type would end the run as a failure.
                continue;
            }
            Colour(editor.Colors(), editor.GradientAngle());
            editor.Get();
        }
        // Writes the logo as it was read, since the editors' results are not put back into it.
        CustomImageController::Write(*logo);
    }
    // These take the raw text, so they also meet input that Read turned down.
    CustomImageController::ApplyThemeToLogoData(text, "fantasy");
    CustomImageController::ReplaceGameTitleWithPlaceholder(text, "Moth Quest");
    CustomImageController::ApplyGameTitlePlaceholderToLogoData(text, "Moth Quest II");
    return 0;
}
