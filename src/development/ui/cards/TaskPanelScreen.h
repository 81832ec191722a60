#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The running contract's card in the HUD's column: its name, the points still wanted, the days left and the
/// outcome.
class TaskPanelScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(int daysLeft READ daysLeft NOTIFY stateChanged)
    Q_PROPERTY(qreal timeLeft READ timeLeft NOTIFY stateChanged)
    Q_PROPERTY(bool succeeded READ succeeded NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
    Q_PROPERTY(QString successText READ successText NOTIFY stateChanged)

public:
    explicit TaskPanelScreen(QObject* parent = nullptr);
    ~TaskPanelScreen() override;

    bool shown() const;
    QString title() const;
    int daysLeft() const;
    qreal timeLeft() const;
    bool succeeded() const;
    bool failed() const;
    QString successText() const;

    /// How much of the design (or technology) is done while `remaining` is still wanted.
    Q_INVOKABLE qreal fill(int remaining, bool design) const;

Q_SIGNALS:
    void stateChanged();
    void textsChanged();
    /// The card moves to the state above; `animated` false when it is set at once.
    void moved(bool animated);
    void popIn();
    void shrinkAway();

private:
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
