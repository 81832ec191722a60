#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The styling of a rich label: its markup (or its key's) as Qt's styled text in the label's colour and size,
/// written to the label's `text` whenever one of them changes. The HUD counts its figures into labels at every
/// frame; styled here, a count runs no script.
class RichLabelStyling : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    /// The label whose `text` it writes.
    Q_PROPERTY(QObject* label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString markup READ markup WRITE setMarkup NOTIFY markupChanged)
    /// The label shows its key's markup (`keyMarkup`) rather than `markup`.
    Q_PROPERTY(bool keyed READ keyed WRITE setKeyed NOTIFY sourceChanged)
    Q_PROPERTY(QString keyMarkup READ keyMarkup WRITE setKeyMarkup NOTIFY sourceChanged)
    /// The markup shown: the key's or `markup`.
    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)
    /// How many characters of it show when all are revealed; worked out only when asked.
    Q_PROPERTY(int visibleLength READ visibleLength NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY styleChanged)
    Q_PROPERTY(int pixelSize READ pixelSize WRITE setPixelSize NOTIFY styleChanged)
    /// Shows only that many characters and keeps the rest in place, invisible; -1 shows all.
    Q_PROPERTY(int revealed READ revealed WRITE setRevealed NOTIFY styleChanged)

public:
    explicit RichLabelStyling(QObject* parent = nullptr);

    QObject* label() const { return _label; }
    void setLabel(QObject* label);
    QString markup() const { return _markup; }
    void setMarkup(const QString& markup);
    bool keyed() const { return _keyed; }
    void setKeyed(bool keyed);
    QString keyMarkup() const { return _keyMarkup; }
    void setKeyMarkup(const QString& markup);
    QString source() const { return _keyed ? _keyMarkup : _markup; }
    int visibleLength() const;
    QColor color() const { return _color; }
    void setColor(const QColor& color);
    int pixelSize() const { return _pixelSize; }
    void setPixelSize(int size);
    int revealed() const { return _revealed; }
    void setRevealed(int revealed);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void labelChanged();
    void markupChanged();
    void sourceChanged();
    void styleChanged();

private:
    void Restyle();

    QPointer<QObject> _label;
    QString _markup;
    bool _keyed = false;
    QString _keyMarkup;
    QColor _color;
    int _pixelSize = 0;
    int _revealed = -1;
    bool _complete = false;
    QString _written;
};

} // namespace brannoch
