#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// A row of children centred in the row, shrunk together when they would not fit between the paddings. It lays
/// out again when a child comes, goes, shows, hides or changes width, and does nothing while nothing changes.
class FittedRow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal paddingLeft READ paddingLeft WRITE setPaddingLeft NOTIFY layoutChanged)
    Q_PROPERTY(qreal paddingRight READ paddingRight WRITE setPaddingRight NOTIFY layoutChanged)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal childScale READ childScale NOTIFY arranged)

public:
    explicit FittedRow(QQuickItem* parent = nullptr);

    qreal paddingLeft() const { return _paddingLeft; }
    void setPaddingLeft(qreal padding);
    qreal paddingRight() const { return _paddingRight; }
    void setPaddingRight(qreal padding);
    qreal spacing() const { return _spacing; }
    void setSpacing(qreal spacing);
    qreal childScale() const { return _childScale; }

    /// Lays the children out now.
    Q_INVOKABLE void updateLayout();

Q_SIGNALS:
    void layoutChanged();
    void arranged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    void Watch(QQuickItem* child);

    qreal _paddingLeft = 0;
    qreal _paddingRight = 0;
    qreal _spacing = 0;
    qreal _childScale = 1;
};

} // namespace brannoch
