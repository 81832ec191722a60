#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

struct AnalysisFinding;

/// The results of a finished game analysis: the game's title and the three pairings the studio has just learnt,
/// each with its compatibility or importance. It asks to come in shortly after the analysis ends and goes when the
/// player closes it or the staff takes up new work.
class AnalysisResultsScreen : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// One map per pairing: "label", "value", "importance" (true when the value is an aspect's importance).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    /// The results come in this long after the analysis has ended.
    static constexpr float ShowDelaySeconds = 2.0F;

    explicit AnalysisResultsScreen(QObject* parent = nullptr);
    ~AnalysisResultsScreen() override;

    void classBegin() override { }
    void componentComplete() override;

    QString title() const { return _title; }
    QVariantList rows() const { return _rows; }

    /// The panel has come in front.
    Q_INVOKABLE void shown();
    /// The player closes the panel.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();
    /// The panel is to come in.
    void showRequested();
    /// The panel is to go.
    void closeRequested();

private:
    void Finished(const std::string& title, const std::vector<AnalysisFinding>& findings);

    QString _title;
    QVariantList _rows;
    sigc::connection _finished;
    sigc::connection _closed;
};

} // namespace brannoch
