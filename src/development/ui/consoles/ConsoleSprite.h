#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// One layer of a console's picture: a white sprite of the console looks multiplied by a colour, so its shading
/// stays while it takes the colour the player chose. Drawn at the item's size when the size, the sprite or the
/// colour changes, and only while it shows.
class ConsoleSprite : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite READ sprite WRITE setSprite NOTIFY spriteChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)

public:
    explicit ConsoleSprite(QQuickItem* parent = nullptr);

    QString sprite() const { return _sprite; }
    void setSprite(const QString& sprite);
    QColor tint() const { return _tint; }
    void setTint(const QColor& tint);

    void paint(QPainter* painter) override;

    /// `image` (premultiplied) with every channel multiplied by `tint`'s.
    static QImage Tinted(const QImage& image, const QColor& tint);

Q_SIGNALS:
    void spriteChanged();
    void tintChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    QImage Render(const QSize& size) const;

    QString _sprite;
    QColor _tint = Qt::white;
};

} // namespace brannoch
