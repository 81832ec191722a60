#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The side process's card in the HUD's column: its icon, title with percent, bar and status.
class ProcessPanelScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString status READ status NOTIFY textsChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY stateChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY stateChanged)

public:
    explicit ProcessPanelScreen(QObject* parent = nullptr);
    ~ProcessPanelScreen() override;

    bool shown() const;
    QString title() const;
    QString status() const;
    QString icon() const;
    qreal progress() const;

Q_SIGNALS:
    void stateChanged();
    void textsChanged();
    /// The card moves to the state above; `animated` false when it is set at once.
    void moved(bool animated);
    void shrinkAway();

private:
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
