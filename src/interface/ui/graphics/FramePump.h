#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// Redraws the texture sources it is given at most `rate` times a second while it runs, on the frame clock, and
/// counts the seconds it has run: the moving ground and the glass's blur are drawn anew so, with no script at
/// every frame. Whatever keeps the frames coming (an animation) is the page's.
class FramePump : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    /// Draws a second; a rate equal to the frame rate draws at every frame.
    Q_PROPERTY(int rate READ rate WRITE setRate NOTIFY rateChanged)
    /// The items whose `scheduleUpdate` each draw calls, in order.
    Q_PROPERTY(QVariantList targets READ targets WRITE setTargets NOTIFY targetsChanged)
    /// The seconds run so far, as of the last draw.
    Q_PROPERTY(double time READ time NOTIFY drawn)
    /// How often it has drawn.
    Q_PROPERTY(int draws READ draws NOTIFY drawn)

public:
    explicit FramePump(QObject* parent = nullptr);
    ~FramePump() override;

    bool running() const { return _running; }
    void setRunning(bool running);
    int rate() const { return _rate; }
    void setRate(int rate);
    QVariantList targets() const;
    void setTargets(const QVariantList& targets);
    double time() const { return _shownTime; }
    int draws() const { return _draws; }

    /// Draws now, whether it runs or not (a resize, a new shader).
    Q_INVOKABLE void draw();

Q_SIGNALS:
    void runningChanged();
    void rateChanged();
    void targetsChanged();
    void drawn();

private:
    void Frame(double seconds);

    bool _running = false;
    int _rate = 30;
    std::vector<QPointer<QObject>> _targets;
    double _time = 0;
    double _shownTime = 0;
    double _drawnAt = 0;
    int _draws = 0;
    sigc::connection _frames;
};

} // namespace brannoch
