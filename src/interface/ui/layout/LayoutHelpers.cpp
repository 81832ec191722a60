/*
 * Offers layout rules from plain C++ classes to QML: each method converts the Qt values, calls the
 * rule and converts the result back, keeping no state. Where the rule runs in Guarded, the result
 * is set beforehand, so one row or the unmoved corner stands if the rule does not finish.
 */
#include "LayoutHelpers.h"

#include "interface/layout/DynamicRowCountSetter.h"
#include "interface/layout/UIUtils.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

LayoutHelpers::LayoutHelpers(QObject* parent)
    : QObject(parent)
{ }

QColor LayoutHelpers::compatibilityColor(int compatibility) const
{
    const Color colour = UIUtils::GetCompatibilityColor(compatibility);
    return ToQColor(colour);
}

int LayoutHelpers::gridRows(qreal height, qreal paddingTop, qreal paddingBottom, qreal cellHeight, qreal spacing) const
{
    int rows = 1;
    Guarded("LayoutHelpers.gridRows", [&] {
        rows = DynamicRowCountSetter::Rows(static_cast<float>(height), static_cast<float>(paddingTop),
            static_cast<float>(paddingBottom), static_cast<float>(cellHeight), static_cast<float>(spacing));
    });
    return rows;
}

QPointF LayoutHelpers::clampToSafeArea(const QRectF& rect, const QSizeF& canvas) const
{
    QPointF result = rect.topLeft();
    Guarded("LayoutHelpers.clampToSafeArea", [&] {
        const auto w = static_cast<float>(canvas.width());
        const auto h = static_cast<float>(canvas.height());
        // The rule works on a centre-anchored position with y upward.
        const UIUtils::Vector2 size { static_cast<float>(rect.width()), static_cast<float>(rect.height()) };
        // On a canvas of 1000 by 500, a rectangle of 200 by 100 at (900, 400) has its centre at
        // (1000, 450), which becomes (500, -200). If the rule answers (400, -200), the way back
        // gives (800, 400), with the right edge at 1000.
        const UIUtils::Vector2 centred { static_cast<float>(rect.center().x()) - w / 2,
            h / 2 - static_cast<float>(rect.center().y()) };
        const UIUtils::Vector2 moved
            = UIUtils::ClampRectToSafeArea(centred, size, { 0, 0, w, h }, w, h, UIUtils::Vector2 { w, h });
        result = QPointF(moved.x + w / 2 - size.x / 2, h / 2 - moved.y - size.y / 2);
    });
    return result;
}

} // namespace brannoch
