#include "interface/layout/UIUtils.h"

#include "interface/screen/CanvasScaleController.h"

#include <stdexcept>

namespace brannoch {

UIUtils::Vector2 UIUtils::ClampRectToSafeArea(
    Vector2 position, Vector2 size, const ScreenRect& safeArea, float screenWidth, float screenHeight, Vector2 canvas)
{
    if (!(screenWidth > 0 && screenHeight > 0))
        throw std::invalid_argument("A safe area needs a screen with a size");
    const float minX = safeArea.x / screenWidth * canvas.x + size.x / 2 - canvas.x / 2;
    const float maxX = (safeArea.x + safeArea.width) / screenWidth * canvas.x - size.x / 2 - canvas.x / 2;
    const float minY = safeArea.y / screenHeight * canvas.y + size.y / 2 - canvas.y / 2;
    const float maxY = (safeArea.y + safeArea.height) / screenHeight * canvas.y - size.y / 2 - canvas.y / 2;
    if (position.x < minX)
        position.x = minX;
    else if (position.x > maxX)
        position.x = maxX;
    if (position.y < minY)
        position.y = minY;
    else if (position.y > maxY)
        position.y = maxY;
    return position;
}

UIUtils::Vector2 UIUtils::ClampRectToSafeArea(Vector2 position, Vector2 size, const ScreenRect& safeArea,
    float screenWidth, float screenHeight, float scaleFactor)
{
    const auto canvas = CanvasScaleController::ReferenceResolution(scaleFactor);
    return ClampRectToSafeArea(position, size, safeArea, screenWidth, screenHeight, { canvas.width, canvas.height });
}

Color UIUtils::GetCompatibilityColor(int compatibility)
{
    if (compatibility <= 20)
        return { 1.0f, 0.2f, 0.0f, 1.0f };
    if (compatibility <= 40)
        return { 1.0f, 0.6f, 0.0f, 1.0f };
    if (compatibility <= 60)
        return { 1.0f, 0.9f, 0.0f, 1.0f };
    if (compatibility <= 80)
        return { 0.6f, 0.9f, 0.4f, 1.0f };
    return { 0.2f, 0.8f, 0.2f, 1.0f };
}

} // namespace brannoch
