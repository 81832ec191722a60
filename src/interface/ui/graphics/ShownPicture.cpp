#include "interface/ui/graphics/ShownPicture.h"

#include <QQuickPaintedItem>

namespace brannoch {

void ShownPicture::Follow(QQuickPaintedItem& item, QQuickItem::ItemChange change)
{
    if (change != QQuickItem::ItemVisibleHasChanged)
        return;
    // An empty texture size paints at the item's own size.
    item.setTextureSize(item.isVisible() ? QSize() : QSize(1, 1));
    item.update();
}

} // namespace brannoch
