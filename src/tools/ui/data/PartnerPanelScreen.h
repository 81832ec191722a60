#pragma once

#include "tools/data/PartnerPanel.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The compatibility panel of a feature row for QML, shared by the game features and key features pages: one row
/// per partner with whether the pair is kept and its value over the colour of its band, and a confirm.
class PartnerPanelScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its editor page")
    Q_PROPERTY(bool open READ open NOTIFY changed)
    /// The feature's title and "compatibility".
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// Maps of "key", "title", "icon", "value" and "included".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    PartnerPanelScreen(PartnerPanelOwner& owner, QObject* parent);

    bool open() const;
    QString title() const;
    QVariantList rows() const;
    /// Says that the owner opened, closed or replaced its panel.
    void Refresh() { Q_EMIT changed(); }

    /// The band colour of a value as typed.
    Q_INVOKABLE QColor bandColour(const QString& text) const;
    Q_INVOKABLE void openFor(int row);
    Q_INVOKABLE void setValue(int partner, const QString& text);
    Q_INVOKABLE void setIncluded(int partner, bool included);
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void changed();

private:
    PartnerPanelOwner& _owner;
};

} // namespace brannoch
