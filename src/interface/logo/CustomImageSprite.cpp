/*
 * Converts a picture layer's record from and to JSON text; a failed read leaves data unchanged.
 */
#include "interface/logo/CustomImageSprite.h"

#include "core/saves/RecordJson.h"

namespace brannoch {

void CustomImageSprite::Set(const std::string& json)
{
    data = RecordJson::FromText<SaveData>(json);
}

std::string CustomImageSprite::Get() const
{
    return RecordJson::ToText(data);
}

} // namespace brannoch
