#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// Localised texts for QML. `revision` changes with the language, so bindings that read it refresh.
class TextsBridge : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    explicit TextsBridge(QObject* parent = nullptr);
    ~TextsBridge() override;

    int revision() const { return _revision; }

    Q_INVOKABLE QString get(const QString& key) const;
    Q_INVOKABLE QString cap(const QString& key) const;
    Q_INVOKABLE QString upper(const QString& key) const;
    /// The text of `key` with "{0}", "{1}", ... filled from `arguments`, which show literally.
    Q_INVOKABLE QString format(const QString& key, const QVariantList& arguments) const;

Q_SIGNALS:
    void revisionChanged();

private:
    int _revision = 0;
    sigc::connection _changed;
};

} // namespace brannoch
