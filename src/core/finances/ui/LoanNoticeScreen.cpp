/*
 * Shows the loan notice while FinancesController says it is up, and passes its closing back. The
 * controller's onPanelsChanged drives Refresh, and close() leaves the fields here to it.
 */
#include "LoanNoticeScreen.h"

#include "core/finances/FinancesController.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

LoanNoticeScreen::LoanNoticeScreen(QObject* parent)
    : QObject(parent)
{
    if (!FinancesController::Exists())
        return;
    _panels = FinancesController::Instance().onPanelsChanged.connect([this] { Refresh(); });
    Refresh();
}

LoanNoticeScreen::~LoanNoticeScreen()
{
    // The connected handler captures `this`, so it goes with the screen.
    _panels.disconnect();
}

void LoanNoticeScreen::close()
{
    Guarded("Closing the loan notice", [] {
        if (FinancesController::Exists())
            FinancesController::Instance().CloseLoanPanel();
    });
}

void LoanNoticeScreen::Refresh()
{
    Guarded("Showing the loan notice", [this] {
        const FinancesController& finances = FinancesController::Instance();
        const bool shown = finances.LoanNoticeShown();
        // The text is taken as the notice opens, so it fades out unchanged.
        if (shown && !_shown)
            _text = QString::fromStdString(finances.LoanText());
        // onPanelsChanged also reports other panels, so an unchanged flag sends nothing to QML.
        if (shown == _shown)
            return;
        _shown = shown;
        Q_EMIT changed();
    });
}

} // namespace brannoch
