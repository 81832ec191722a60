#pragma once

#include "tools/data/CompatibilityEditor.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace brannoch {

/// A compatibility panel of the data editor for QML: one number input per genre or audience, each over its band
/// colour, and a confirm that stores them into the owner's map. The owner page opens it on one of its records.
class CompatibilityPanelScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its editor page")
    Q_PROPERTY(bool open READ open NOTIFY openChanged)
    Q_PROPERTY(QStringList keys READ keys CONSTANT)
    Q_PROPERTY(QStringList texts READ texts NOTIFY textsChanged)

public:
    CompatibilityPanelScreen(std::vector<std::string> keys, QObject* parent);

    /// Opens on the owner's own map; `confirmed` runs after the map holds the inputs.
    void Open(IntDictionary& values, std::function<void()> confirmed);

    bool open() const { return _editor.IsOpen(); }
    QStringList keys() const;
    QStringList texts() const;

    Q_INVOKABLE void setText(int index, const QString& text);
    /// The band colour of a typed text.
    Q_INVOKABLE QColor colourOf(const QString& text) const;
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void openChanged();
    void textsChanged();

private:
    CompatibilityEditor _editor;
    std::function<void()> _confirmed;
};

} // namespace brannoch
