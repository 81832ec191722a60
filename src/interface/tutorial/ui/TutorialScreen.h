#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

class AnimationTarget;

/// The tutorial's layer over the game scene: it makes the canvas when the tutorial first needs it, hands the
/// canvas's cards to the tutorial, forwards the cards' buttons, and finds the controls the cards point at. The
/// controls belong to other screens; the cards know them by their names in the scene.
class TutorialScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool canvasWanted READ canvasWanted NOTIFY canvasWantedChanged)
    /// Counts up while a card is on screen, so that bindings that follow a control move with it.
    Q_PROPERTY(int tick READ tick NOTIFY tickChanged)

public:
    explicit TutorialScreen(QObject* parent = nullptr);
    ~TutorialScreen() override;

    bool available() const { return _available; }
    bool canvasWanted() const { return _canvasWanted; }
    int tick() const { return _tick; }

    /// Hands the tutorial the canvas's cards: lists of {group, text, key} for the twenty pages, the staff pages
    /// and the tips, and the layer of the timeline demonstration's copies.
    Q_INVOKABLE void attach(QQuickItem* canvas, const QVariantList& pages, const QVariantList& staff,
        const QVariantList& tips, QQuickItem* copies);
    /// Where the named control stands on the canvas; empty when it is not on screen.
    Q_INVOKABLE QRectF locate(const QString& name);

    // The cards' buttons.
    Q_INVOKABLE void next();
    Q_INVOKABLE void skip();
    Q_INVOKABLE void closePage();
    Q_INVOKABLE void startGame();
    Q_INVOKABLE void themeSelection();
    Q_INVOKABLE void genreSelection();
    Q_INVOKABLE void staffNext();
    Q_INVOKABLE void staffClose();
    Q_INVOKABLE void staffSearch();
    Q_INVOKABLE void closeTip(const QString& key);

Q_SIGNALS:
    void canvasWantedChanged();
    void tickChanged();
    /// The main sequence has ended: skipped or completed.
    void finished(bool skipped);

private:
    QQuickItem* Find(const QString& name);
    void InvokeOn(const QString& name, const char* method, const QVariant& argument);

    bool _available = false;
    bool _canvasWanted = false;
    bool _attached = false;
    int _tick = 0;
    QPointer<QQuickItem> _canvas;
    QPointer<QQuickItem> _copies;
    QHash<QString, QPointer<QQuickItem>> _found;
    QHash<QString, double> _lastSearch;
    double _clock = 0;
    std::unique_ptr<AnimationTarget> _timers;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
