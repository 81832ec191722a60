/*
 * Turns a console into a list of layer maps and hands that list to a picture item placed inside an
 * area of a page. The calls meant for pages look the console up by id and then go through the
 * static functions, which build the layers and either reuse the area's one picture or clear the
 * area and create a new one. The picture belongs to the area, so the controller itself keeps no
 * state between calls, and redrawing is just setting the `layers` property again.
 */
#include "ConsoleDesignPreviewController.h"

#include "core/company/CompanyDataController.h"
#include "development/consoles/ConsoleCreationController.h"
#include "development/consoles/ConsolePicture.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/log/Log.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariantMap>

namespace brannoch {

namespace {
const char* const PreviewUrl = "qrc:/qt/qml/Brannoch/Development/ui/consoles/ConsoleDesignPreview.qml";
const char* const PreviewMarker = "consoleDesignPreview";

// The marker property tells a picture from other content; an item without it gives an invalid
// QVariant, which converts to false.
bool IsPreview(const QQuickItem* item)
{
    return item != nullptr && item->property(PreviewMarker).toBool();
}

// Every negative id stands for the console project, and the result is null when there is none. The
// pointer refers to the company data's own object, so callers use it at once and don't keep it.
const PlayerConsole* ConsoleById(int consoleId)
{
    if (consoleId < 0) {
        if (!CompanyDataController::HasConsoleProject())
            return nullptr;
        return &CompanyDataController::GetConsoleProjectInfo().console;
    }
    return &CompanyDataController::GetConsole(consoleId);
}
} // namespace

ConsoleDesignPreviewController::ConsoleDesignPreviewController(QObject* parent)
    : QObject(parent)
{ }

QVariantList ConsoleDesignPreviewController::Layers(const ConsolePicture& picture)
{
    QVariantList layers;
    for (const ConsolePicture::Layer& layer : picture.layers) {
        layers.push_back(QVariantMap { { "shown", layer.shown }, { "sprite", QString::fromStdString(layer.spriteKey) },
            { "tint", ToQColor(layer.tint) } });
    }
    return layers;
}

QVariantList ConsoleDesignPreviewController::Layers(const PlayerConsole& console)
{
    QVariantList layers;
    // The list lives outside the guarded block, so when the picture can't be worked out the caller
    // still gets a valid, empty list.
    Guarded("Drawing a console", [&] { layers = Layers(ConsoleCreationController::PictureOf(console)); });
    return layers;
}

QQuickItem* ConsoleDesignPreviewController::SetConsoleDesign(QQuickItem* area, const PlayerConsole& console)
{
    if (area == nullptr)
        return nullptr;
    QQuickItem* preview = nullptr;
    // childItems returns a list of its own, so taking children off the area in the loop below
    // doesn't disturb the iteration.
    const QList<QQuickItem*> children = area->childItems();
    // Reuse needs exactly one child that is a picture. A picture beside another item fails this
    // test, and then both are replaced.
    if (children.size() == 1 && IsPreview(children.front())) {
        preview = children.front();
    } else {
        QQmlEngine* engine = qmlEngine(area);
        if (engine == nullptr) {
            Log::Error("A console picture needs an area that belongs to a page");
            return nullptr;
        }
        // Removing the visual parent takes a child off the area immediately, while deleteLater
        // puts off its destruction until the event loop runs.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            (*child)->setParentItem(nullptr);
            (*child)->deleteLater();
        }
        QQmlComponent component(engine, QUrl(QString::fromLatin1(PreviewUrl)));
        QObject* made = component.create(qmlContext(area));
        preview = qobject_cast<QQuickItem*>(made);
        if (preview == nullptr) {
            Log::Error("The console picture could not be made: " + component.errorString().toStdString());
            // `made` can be an object that isn't an item, which nobody else would free; when
            // creation gave null, the delete does nothing.
            delete made;
            return nullptr;
        }
        QQmlEngine::setObjectOwnership(preview, QQmlEngine::JavaScriptOwnership);
        // The two parents do different jobs: the QObject parent keeps the picture from being
        // garbage collected and deletes it with the area, the parent item makes it appear there.
        preview->setParent(area);
        preview->setParentItem(area);
        preview->setVisible(true);
        preview->setOpacity(1);
        preview->setScale(1);
        preview->setSize(area->size());
        preview->setPosition(QPointF(0, 0));
        // `preview` is the context object, so the connection ends with the picture and a replaced
        // one is never resized after its destruction.
        QObject::connect(area, &QQuickItem::widthChanged, preview, [area, preview] { preview->setSize(area->size()); });
        QObject::connect(
            area, &QQuickItem::heightChanged, preview, [area, preview] { preview->setSize(area->size()); });
    }
    // Runs for a kept picture as well as a new one; an empty list also gets set, so the previous
    // console's layers don't linger.
    preview->setProperty("layers", Layers(console));
    return preview;
}

void ConsoleDesignPreviewController::setConsoleDesign(QQuickItem* area, int consoleId)
{
    Guarded("Showing a console's picture", [area, consoleId] {
        if (const PlayerConsole* console = ConsoleById(consoleId))
            SetConsoleDesign(area, *console);
    });
}

QVariantList ConsoleDesignPreviewController::consoleLayers(int consoleId) const
{
    QVariantList layers;
    Guarded("Listing a console's picture", [&] {
        if (const PlayerConsole* console = ConsoleById(consoleId))
            layers = Layers(*console);
    });
    return layers;
}

} // namespace brannoch
