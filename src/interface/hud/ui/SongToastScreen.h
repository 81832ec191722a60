#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>

namespace brannoch {

class CurrentSongPanel;

/// The song toast over play: it hands its two toasts to the panel that the music announces each track to, and
/// tells it which layout the HUD shows.
class SongToastScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// How far over the lower edge the standard toast rests while it is shown.
    Q_PROPERTY(qreal shownHeight READ shownHeight CONSTANT)

public:
    explicit SongToastScreen(QObject* parent = nullptr);
    ~SongToastScreen() override;

    /// "legacyRect" and "legacyText" (the standard toast and its label), "bottomCg" and "bottomText" (the bottom
    /// layout's toast and its label).
    Q_INVOKABLE void attach(const QVariantMap& items);
    qreal shownHeight() const;

private:
    void FollowLayout();

    std::unique_ptr<CurrentSongPanel> _panel;
    sigc::connection _layout;
};

} // namespace brannoch
