#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The question when every made copy of one of the player's consoles is sold: stop its sales, or make more for a
/// share of the balance. The game waits while it is open, but the rest of the screen stays free.
class ConsoleSoldOutScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool productionShown READ productionShown NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString copiesText READ copiesText NOTIFY changed)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(int sliderValue READ sliderValue NOTIFY changed)

public:
    explicit ConsoleSoldOutScreen(QObject* parent = nullptr);
    ~ConsoleSoldOutScreen() override;

    bool shown() const;
    bool productionShown() const;
    QString text() const;
    QString copiesText() const;
    QString balanceText() const;
    int sliderValue() const;

    Q_INVOKABLE void stopSales();
    Q_INVOKABLE void produceMore();
    Q_INVOKABLE void cancelProduction();
    Q_INVOKABLE void confirmProduction();
    Q_INVOKABLE void setSlider(int percent);

Q_SIGNALS:
    void changed();

private:
    sigc::connection _changed;
};

} // namespace brannoch
