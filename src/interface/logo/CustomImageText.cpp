/*
 * Reads and writes a text layer's record and derives what is drawn from it, replacing out-of-range
 * values only in the result, so the stored ones survive the next Get.
 */
#include "interface/logo/CustomImageText.h"

#include "core/saves/RecordJson.h"
#include "core/text/FontsController.h"

namespace brannoch {

void CustomImageText::Set(const std::string& json)
{
    data = RecordJson::FromText<SaveData>(json);
}

std::string CustomImageText::Get() const
{
    return RecordJson::ToText(data);
}

int CustomImageText::FontIndex() const
{
    if (data.font < 0 || data.font >= FontsController::GetFontsNumber())
        return FontsController::DefaultFontIndex();
    return data.font;
}

bool CustomImageText::Bold() const
{
    // Both flags need a list of two, so a lone true entry draws neither bold nor italic.
    return data.style.size() >= 2 && data.style[0];
}

bool CustomImageText::Italic() const
{
    return data.style.size() >= 2 && data.style[1];
}

CustomImageText::Alignment CustomImageText::DrawnAlignment() const
{
    switch (data.alignment) {
    case 1:
        return Alignment::Left;
    case 2:
        return Alignment::Right;
    default:
        return Alignment::Centre;
    }
}

} // namespace brannoch
