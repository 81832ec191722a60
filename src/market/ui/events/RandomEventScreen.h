#pragma once

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

class RandomEventPanel;

/// The random event dialog as the scene draws it: the event's picture and colour, its typed text, its choices or its
/// close button, and the response to an accepted choice. The dialog's rules decide what shows and when; this hands
/// the scene's layers to them and passes the player's clicks on.
class RandomEventScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key NOTIFY opened)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString background READ background NOTIFY opened)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY opened)
    Q_PROPERTY(QStringList choices READ choices NOTIFY opened)
    Q_PROPERTY(bool choicesLocked READ choicesLocked NOTIFY stateChanged)
    Q_PROPERTY(bool closeShown READ closeShown NOTIFY stateChanged)
    Q_PROPERTY(bool responseShown READ responseShown NOTIFY textChanged)

public:
    explicit RandomEventScreen(QObject* parent = nullptr);
    ~RandomEventScreen() override;

    QString key() const;
    QString text() const;
    QString background() const;
    QColor backgroundColor() const;
    QStringList choices() const;
    bool choicesLocked() const;
    bool closeShown() const;
    bool responseShown() const;

    /// The scene's layers of the dialog: its ground, its front with the transition cover, what hides while the
    /// cover moves, and the cards that pop in.
    Q_INVOKABLE void attach(QQuickItem* background, QQuickItem* foreground, QQuickItem* transitionImage,
        QQuickItem* hiddenDuringTransition, const QVariantList& cards);
    /// Seconds from the opening until choice `index` starts to fade in.
    Q_INVOKABLE qreal choiceDelay(int index) const;
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void close();

Q_SIGNALS:
    /// The dialog came to the front with a new event: type its text, fade in its choices.
    void opened();
    void textChanged();
    void stateChanged();
    /// Choice `index` was refused: its label pulses.
    void refused(int index);
    /// An accepted choice's response is to be typed.
    void response();

private:
    RandomEventPanel* Panel() const;

    std::vector<sigc::connection> _links;
};

} // namespace brannoch
