/*
 * Lays out the visible children of a row around its middle, with one scale for them all. A change
 * of padding, spacing, row size or child calls polish(), and Qt then runs updatePolish once before
 * the next frame, however many changes came together. updatePolish hands the child widths to
 * CustomHorizontalLayout::Arrange and places the children from the centres and the scale it
 * returns.
 */
#include "FittedRow.h"

#include "interface/layout/CustomHorizontalLayout.h"
#include "interface/ui/ScreenGuard.h"

#include <vector>

namespace brannoch {

FittedRow::FittedRow(QQuickItem* parent)
    : QQuickItem(parent)
{ }

void FittedRow::setPaddingLeft(qreal padding)
{
    if (padding == _paddingLeft)
        return;
    _paddingLeft = padding;
    Q_EMIT layoutChanged();
    polish();
}

void FittedRow::setPaddingRight(qreal padding)
{
    if (padding == _paddingRight)
        return;
    _paddingRight = padding;
    Q_EMIT layoutChanged();
    polish();
}

void FittedRow::setSpacing(qreal spacing)
{
    if (spacing == _spacing)
        return;
    _spacing = spacing;
    Q_EMIT layoutChanged();
    polish();
}

void FittedRow::Watch(QQuickItem* child)
{
    // UniqueConnection keeps a second Watch of the same child from connecting twice. Position and
    // scale are not watched, so the writes of updatePolish do not start another pass.
    connect(child, &QQuickItem::widthChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    connect(child, &QQuickItem::visibleChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
}

void FittedRow::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemChildAddedChange) {
        Watch(value.item);
        polish();
    } else if (change == ItemChildRemovedChange) {
        // Cuts the links made in Watch, so a child that now lives elsewhere no longer stirs this
        // row.
        disconnect(value.item, nullptr, this, nullptr);
        polish();
    } else if (change == ItemVisibleHasChanged) {
        polish();
    }
    QQuickItem::itemChange(change, value);
}

void FittedRow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Children are placed relative to the row, so a mere move of the row needs no new pass.
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void FittedRow::updateLayout()
{
    // Runs the pass at once; a polish already asked for still runs later.
    updatePolish();
}

void FittedRow::updatePolish()
{
    // A hidden row's children all read as hidden: it lays out when it shows again.
    if (!isVisible())
        return;
    Guarded("FittedRow", [this] {
        std::vector<QQuickItem*> shown;
        std::vector<float> widths;
        for (QQuickItem* child : childItems()) {
            if (!child->isVisible())
                continue;
            shown.push_back(child);
            widths.push_back(static_cast<float>(child->width()));
        }
        const auto arrangement = CustomHorizontalLayout::Arrange(widths, static_cast<float>(_spacing),
            static_cast<float>(width()), static_cast<float>(_paddingLeft), static_cast<float>(_paddingRight));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QQuickItem* child = shown[i];
            child->setTransformOrigin(QQuickItem::Center);
            child->setScale(arrangement.scale);
            // Centres count from the row's middle, and scaling about its own centre leaves a
            // child's middle in place, so the unscaled width is right here. In a row 200 wide, a
            // centre of -50 and a child 40 wide give x = 100 - 50 - 20 = 30; at scale 0.5 the
            // child covers 40 to 60.
            child->setX(width() / 2 + arrangement.centres[i] - child->width() / 2);
            child->setY((height() - child->height()) / 2);
        }
        // Only a new scale is signalled, so arranged does not tell of each layout pass.
        if (arrangement.scale != _childScale) {
            _childScale = arrangement.scale;
            Q_EMIT arranged();
        }
    });
}

} // namespace brannoch
