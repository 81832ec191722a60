#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The quarterly income report of the companies the player owns: one row per company with what it earned and the
/// research points it yielded, most money first, the total, and the button that collects it all. It waits its turn
/// among the full-screen screens and holds the clock while it shows.
class CompaniesRevenueScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString total READ total NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit CompaniesRevenueScreen(QObject* parent = nullptr);
    ~CompaniesRevenueScreen() override;

    QString title() const { return _title; }
    QString total() const { return _total; }
    QVariantList rows() const { return _rows; }

    /// The report came to the front: fills it from what the owned companies accrued.
    Q_INVOKABLE void opened();
    /// Pays out the accruals and closes the report.
    Q_INVOKABLE void collect();

Q_SIGNALS:
    void changed();
    /// The report is to be queued among the full-screen screens.
    void showRequested();
    /// The collection is paid; the report is to close.
    void collected();

private:
    QString _title;
    QString _total;
    QVariantList _rows;
    sigc::connection _show;
};

} // namespace brannoch
