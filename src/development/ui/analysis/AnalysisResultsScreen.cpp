/*
 * Carries the analysis controller's events to the QML panel. When an analysis finishes, the title
 * and rows are replaced, changed is emitted, and showRequested follows after a delay. The panel
 * reports back through shown and close, and the controller's ResultsClosed signal makes it go.
 */
#include "AnalysisResultsScreen.h"

#include "development/analysis/AnalysisController.h"
#include "interface/ui/ScreenGuard.h"
#include "platform/time/Tweener.h"

#include <QVariantMap>

namespace brannoch {

AnalysisResultsScreen::AnalysisResultsScreen(QObject* parent)
    : QObject(parent)
{ }

AnalysisResultsScreen::~AnalysisResultsScreen()
{
    // The delayed call and both connections capture this, so they must end before the object does.
    Tweener::Instance().Kill(this);
    _finished.disconnect();
    _closed.disconnect();
}

void AnalysisResultsScreen::componentComplete()
{
    Guarded("AnalysisResultsScreen", [this] {
        // Without a controller nothing is connected, and the screen keeps its empty title and
        // rows.
        if (!AnalysisController::Exists())
            return;
        AnalysisController& analysis = AnalysisController::Instance();
        _finished = analysis.AnalysisFinished().connect(
            [this](
                const std::string& title, const std::vector<AnalysisFinding>& findings) { Finished(title, findings); });
        _closed = analysis.ResultsClosed().connect([this] { Q_EMIT closeRequested(); });
    });
}

void AnalysisResultsScreen::Finished(const std::string& title, const std::vector<AnalysisFinding>& findings)
{
    _title = QString::fromStdString(title);
    _rows.clear();
    for (const AnalysisFinding& finding : findings) {
        _rows.push_back(QVariantMap { { "label", QString::fromStdString(finding.label) },
            { "value", finding.compatibility }, { "importance", finding.isImportance } });
    }
    Q_EMIT changed();
    Tweener::Instance().Delay(this, ShowDelaySeconds, [this] { Q_EMIT showRequested(); });
}

void AnalysisResultsScreen::shown()
{
    Guarded("AnalysisResultsScreen.shown", [] {
        if (AnalysisController::Exists())
            AnalysisController::Instance().MarkResultsShown();
    });
}

void AnalysisResultsScreen::close()
{
    // With results on show, closing goes through the controller, and closeRequested is left to the
    // ResultsClosed connection.
    Guarded("AnalysisResultsScreen.close", [this] {
        // A panel that came in before the rules heard of it still goes.
        if (!AnalysisController::Exists() || !AnalysisController::Instance().ResultsShown()) {
            Q_EMIT closeRequested();
            return;
        }
        AnalysisController::CloseAnalysisResults();
    });
}

} // namespace brannoch
