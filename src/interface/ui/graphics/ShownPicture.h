#pragma once

#include <QQuickItem>

class QQuickPaintedItem;

namespace brannoch {

/// Keeps a painted item's picture only while the item shows. A painted item holds its whole picture twice (the
/// image it paints into and the texture drawn from it), even while a closed app or panel hides it; a hidden item's
/// picture shrinks to a pixel and is painted again at its full size once the item shows.
class ShownPicture {
public:
    /// Call from the item's `itemChange`.
    static void Follow(QQuickPaintedItem& item, QQuickItem::ItemChange change);
};

} // namespace brannoch
