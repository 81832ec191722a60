#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The year-end screen on the first day of a year: the year's digits, of which only the changed ones flip, then the
/// assistant's summary of the closed year with the buttons to close the screen or to read that year's report. It
/// waits its turn among the full-screen screens and holds the clock while it shows; the report opens over it and,
/// closed, gives it back.
class EndYearScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Maps: "from", "to", "flips".
    Q_PROPERTY(QVariantList digits READ digits NOTIFY changed)
    Q_PROPERTY(QString resultsText READ resultsText NOTIFY changed)
    /// Whether the closed year's report can be read in the reports app.
    Q_PROPERTY(bool reportAvailable READ reportAvailable NOTIFY changed)

public:
    explicit EndYearScreen(QObject* parent = nullptr);
    ~EndYearScreen() override;

    QVariantList digits() const { return _digits; }
    QString resultsText() const { return _resultsText; }
    bool reportAvailable() const;

    Q_INVOKABLE void opened();
    Q_INVOKABLE void showYearResults();
    Q_INVOKABLE void openYearReport();
    Q_INVOKABLE void closed();

Q_SIGNALS:
    void changed();
    void showRequested();
    /// The report is open over the screen: its panels step aside.
    void reportOpened();
    /// The report has closed: its panels come back.
    void reportClosed();

private:
    QVariantList _digits;
    QString _resultsText;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
