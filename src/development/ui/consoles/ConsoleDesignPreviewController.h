#pragma once

#include <QObject>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

struct ConsolePicture;
struct PlayerConsole;

/// Puts a console's picture into any screen: a release screen, the history, a platform tile. The picture is a
/// `ConsoleDesignPreview` whose six layers come from the console's looks and colours; an area that already holds
/// exactly one picture keeps it and only redraws it.
class ConsoleDesignPreviewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ConsoleDesignPreviewController(QObject* parent = nullptr);

    /// The layers as the picture's `layers` property takes them: maps of `shown`, `sprite` and `tint`.
    static QVariantList Layers(const ConsolePicture& picture);
    /// A console's layers from the scene's console looks; empty when its looks are unknown (the error is logged).
    static QVariantList Layers(const PlayerConsole& console);
    /// Draws `console` inside `area` and returns the picture; null when it could not be made.
    static QQuickItem* SetConsoleDesign(QQuickItem* area, const PlayerConsole& console);

    /// For pages: a released console by its id, or with -1 the console being built.
    Q_INVOKABLE void setConsoleDesign(QQuickItem* area, int consoleId);
    Q_INVOKABLE QVariantList consoleLayers(int consoleId) const;
};

} // namespace brannoch
