#pragma once

#include "development/ui/history/HistoryViewRows.h"
#include "interface/desktop/ui/ToolPageScreen.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The engines history: the studio's own engines one at a time, newest first. It is no app; it plays the apps'
/// opening and closing transitions on `root` (the foreground) and `content` (the page), which hold the clock
/// while it is open. A change of engine fades the info area out and in (`faded`), unless it comes with the opening.
class EnginesHistoryScreen : public brannoch::ToolPageScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int selected READ selected NOTIFY changed)
    Q_PROPERTY(bool faded READ faded NOTIFY changed)
    Q_PROPERTY(QVariantMap info READ info NOTIFY changed)

public:
    explicit EnginesHistoryScreen(QObject* parent = nullptr);
    ~EnginesHistoryScreen() override;

    bool available() const;
    int count() const;
    int selected() const;
    bool faded() const { return _fade.Faded(); }
    QVariantMap info() const { return _info; }

    /// Opens on the newest engine; false when there is none.
    Q_INVOKABLE bool open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void select(int id);
    Q_INVOKABLE void previous();
    Q_INVOKABLE void next();

Q_SIGNALS:
    void changed();

private:
    void Show();

    sigc::connection _menuChanged;
    HistoryViewRows::Fade _fade;
    QVariantMap _info;
};

} // namespace brannoch
