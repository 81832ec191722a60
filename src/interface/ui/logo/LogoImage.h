#pragma once

#include "interface/logo/CustomImageController.h"
#include "interface/logo/CustomImageSprite.h"
#include "interface/logo/CustomImageText.h"

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <variant>
#include <vector>

class QPainter;

namespace brannoch {

/// A game's logo on any screen: the history, the creation screen, the news cards. Give it a fixed size and the
/// logo JSON; the logo's width fills the item's width. It draws only when the logo or its size changes and only
/// while it shows, and a logo that cannot be read draws nothing.
class LogoImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString logo READ logo WRITE ShowImage NOTIFY logoChanged)
    Q_PROPERTY(bool drawn READ drawn NOTIFY logoChanged)

public:
    explicit LogoImage(QQuickItem* parent = nullptr);

    QString logo() const { return _text; }
    /// Whether the logo could be read and is drawn.
    bool drawn() const { return _logo.has_value(); }

    Q_INVOKABLE void ShowImage(const QString& logoJson);
    /// One picture as a logo, `proportion` of the width, centred on an invisible background.
    Q_INVOKABLE void ShowSprite(const QString& key, qreal proportion = 0.75);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void logoChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    /// A layer as read: a picture, words, or an entry of another kind that draws nothing but keeps its place.
    using Layer = std::variant<std::monostate, CustomImageSprite, CustomImageText>;

    QString _text;
    std::optional<CustomImageController::SaveData> _logo;
    std::vector<Layer> _layers;
};

} // namespace brannoch
