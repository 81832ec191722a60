#pragma once

#include "interface/input/KeyboardInputController.h"

#include <QObject>
#include <optional>

class QKeyEvent;

namespace brannoch {

/// Hands the window's key presses to the shortcuts: Return or Enter confirms, Escape cancels, the right arrow or
/// Page Down goes to the next page and the left arrow or Page Up to the previous one, and Space is Space. While a
/// text field is being edited only confirm and cancel count: the arrows and Space belong to the field.
class KeyboardKeys : public QObject {
    Q_OBJECT

public:
    /// Watches the application's windows from now on; only the first call does something.
    static void Install();
    static std::optional<KeyboardInputController::Key> KeyOf(int qtKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace brannoch
