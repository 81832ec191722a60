#include "interface/logo/CustomImageController.h"

#include "core/saves/RecordJson.h"
#include "interface/logo/CustomImageSprite.h"
#include "interface/logo/CustomImageText.h"
#include "platform/log/Log.h"

#include <cmath>
#include <functional>

namespace brannoch {

namespace {
bool IsThemeKey(const std::string& key)
{
    return key.starts_with(CustomImageController::ThemeSpritePrefix);
}

/// Reads the logo for a rewrite; nothing, logged, when it is no logo.
std::optional<CustomImageController::SaveData> ReadForRewrite(const std::string& logoJson, const char* rewrite)
{
    try {
        return RecordJson::FromText<CustomImageController::SaveData>(logoJson);
    } catch (const RecordError& error) {
        Log::Error(std::string(rewrite) + ": the logo is left as it is: " + error.what());
        return std::nullopt;
    }
}

/// Rewrites the text of every text layer through `change`, which returns whether it changed the text.
std::string RewriteTexts(
    const std::string& logoJson, const char* rewrite, const std::function<bool(std::string& text)>& change)
{
    try {
        const RecordJson::Json json = RecordJson::Parse(logoJson);
        const auto layers = json.is_object() ? json.find("imageObjects") : json.end();
        if (!json.is_object() || layers == json.end() || !layers->is_array())
            return logoJson;
        CustomImageController::SaveData logo = RecordJson::FromText<CustomImageController::SaveData>(logoJson);
        for (KeyValuePairStringString& pair : logo.imageObjects) {
            if (pair.key != CustomImageController::TextLayer || pair.value.empty())
                continue;
            CustomImageText layer;
            layer.Set(pair.value);
            if (change(layer.data.text))
                pair.value = layer.Get();
        }
        return CustomImageController::Write(logo);
    } catch (const RecordError& error) {
        Log::Error(std::string(rewrite) + ": the logo is left as it is: " + error.what());
        return logoJson;
    }
}
} // namespace

std::optional<CustomImageController::SaveData> CustomImageController::Read(const std::string& logoJson)
{
    try {
        SaveData logo = RecordJson::FromText<SaveData>(logoJson);
        if (logo.resolution.x <= 0 || logo.resolution.y <= 0) {
            Log::Error("Logo not drawn: its canvas is " + std::to_string(logo.resolution.x) + " x "
                + std::to_string(logo.resolution.y));
            return std::nullopt;
        }
        return logo;
    } catch (const RecordError& error) {
        Log::Error(std::string("Logo not drawn: ") + error.what());
        return std::nullopt;
    }
}

std::string CustomImageController::Write(const SaveData& logo)
{
    return RecordJson::ToText(logo);
}

std::string CustomImageController::GetDefaultGameLogo(const std::string& theme)
{
    CustomImageSprite picture;
    picture.data.scale = { 500, 500 };
    picture.data.spriteKey = ThemeSpritePrefix + theme;
    SaveData logo;
    logo.imageObjects.push_back({ ImageLayer, picture.Get() });
    return Write(logo);
}

std::string CustomImageController::SpriteLogo(const std::string& key, float proportion)
{
    const int side = static_cast<int>(std::trunc(proportion * 1000.0f));
    CustomImageSprite picture;
    picture.data.scale = { side, side };
    picture.data.spriteKey = key;
    SaveData logo;
    logo.imageObjects.push_back({ ImageLayer, picture.Get() });
    return Write(logo);
}

std::string CustomImageController::ApplyThemeToLogoData(const std::string& logoJson, const std::string& currentTheme)
{
    if (logoJson.empty() || currentTheme.empty())
        return logoJson;
    std::optional<SaveData> logo = ReadForRewrite(logoJson, "ApplyThemeToLogoData");
    if (!logo)
        return logoJson;
    const std::string themeKey = ThemeSpritePrefix + currentTheme;
    if (IsThemeKey(logo->backgroundSpriteKey))
        logo->backgroundSpriteKey = themeKey;
    try {
        for (KeyValuePairStringString& pair : logo->imageObjects) {
            if (pair.key != ImageLayer || pair.value.empty())
                continue;
            CustomImageSprite layer;
            layer.Set(pair.value);
            if (IsThemeKey(layer.data.spriteKey)) {
                layer.SetSprite(themeKey);
                pair.value = layer.Get();
            }
        }
    } catch (const RecordError& error) {
        Log::Error(std::string("ApplyThemeToLogoData: the logo is left as it is: ") + error.what());
        return logoJson;
    }
    return Write(*logo);
}

std::string CustomImageController::ReplaceGameTitleWithPlaceholder(
    const std::string& logoJson, const std::string& gameTitle)
{
    if (logoJson.empty() || gameTitle.empty())
        return logoJson;
    return RewriteTexts(logoJson, "ReplaceGameTitleWithPlaceholder", [&](std::string& text) {
        if (text != gameTitle)
            return false;
        text = GameTitlePlaceholder;
        return true;
    });
}

std::string CustomImageController::ApplyGameTitlePlaceholderToLogoData(
    const std::string& logoJson, const std::string& newGameTitle)
{
    if (logoJson.empty() || newGameTitle.empty())
        return logoJson;
    return RewriteTexts(logoJson, "ApplyGameTitlePlaceholderToLogoData", [&](std::string& text) {
        if (text != GameTitlePlaceholder)
            return false;
        text = newGameTitle;
        return true;
    });
}

} // namespace brannoch
