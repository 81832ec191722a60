#pragma once

#include "menu/MenuPage.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The fade state of one page of the main menu, for the page's QML to bind to.
class MenuPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal opacity READ opacity NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool interactive READ interactive NOTIFY changed)

public:
    explicit MenuPanel(QObject* parent = nullptr);
    ~MenuPanel() override;

    qreal opacity() const { return _page.Alpha(); }
    bool active() const { return _page.Active(); }
    bool interactive() const { return _page.Interactive(); }
    MenuPage& Page() { return _page; }

Q_SIGNALS:
    void changed();

private:
    MenuPage _page;
    sigc::connection _connection;
};

} // namespace brannoch
