#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// Localised texts, numbers and rich text for QML. `revision` changes with the language and the number separator,
/// so bindings that read it refresh.
class TextsBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(QStringList fontFamilies READ fontFamilies CONSTANT)

public:
    explicit TextsBridge(QObject* parent = nullptr);
    ~TextsBridge() override;

    int revision() const { return _revision; }
    /// The fonts the player can choose for names and logos, in their stored order.
    QStringList fontFamilies() const;

    Q_INVOKABLE QString get(const QString& key) const;
    Q_INVOKABLE QString cap(const QString& key) const;
    Q_INVOKABLE QString upper(const QString& key) const;
    /// The text of `key` with "{0}", "{1}", ... filled from `arguments`, which show literally.
    Q_INVOKABLE QString format(const QString& key, const QVariantList& arguments) const;

    /// The markup of `key` (capitalised when `cap`) with its arguments made safe, for a `RichLabel`.
    Q_INVOKABLE QString formatRich(const QString& key, const QVariantList& arguments, bool cap) const;
    /// A name or other outside text made safe to join into markup.
    Q_INVOKABLE QString escape(const QString& plain) const;
    /// Markup as Qt's styled text for a label of `color` and `pixelSize`; `revealed` >= 0 shows only that many
    /// characters and keeps the rest in place, invisible.
    Q_INVOKABLE QString styled(const QString& markup, const QColor& color, int pixelSize, int revealed) const;
    static QString Styled(const QString& markup, const QColor& color, int pixelSize, int revealed);

    /// A whole number with thousands separators.
    Q_INVOKABLE QString number(qint64 value) const;
    /// A whole number in three significant digits with its magnitude ("12.3k").
    Q_INVOKABLE QString shortNumber(qint64 value) const;

Q_SIGNALS:
    void revisionChanged();

private:
    void Refresh();

    int _revision = 0;
    sigc::connection _changed;
    sigc::connection _settings;
};

} // namespace brannoch
