/*
 * Keeps one CompanyStateText built from the current settings and copies the text it reports into a
 * Qt property. A setter that accepts a new value stores it, replaces the label through Rebind and
 * then raises settingsChanged. The text takes its own path, from the label's callback to
 * textChanged.
 */
#include "CompanyStateValue.h"

#include "interface/hud/CompanyStateText.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

CompanyStateValue::CompanyStateValue(QObject* parent)
    : QObject(parent)
{
    Rebind();
}

CompanyStateValue::~CompanyStateValue() = default;

void CompanyStateValue::setType(int type)
{
    // A number outside the enum is dropped without a signal, so the cast in Rebind only meets
    // declared values: setType(3) leaves the old figure in place.
    if (type == _type || type < Balance || type > Fans)
        return;
    _type = type;
    Rebind();
    Q_EMIT settingsChanged();
}

void CompanyStateValue::setFormattingType(int formattingType)
{
    if (formattingType == _formattingType || formattingType < Basic || formattingType > NoFormatting)
        return;
    _formattingType = formattingType;
    Rebind();
    Q_EMIT settingsChanged();
}

void CompanyStateValue::setFormatString(const QString& formatString)
{
    if (formatString == _formatString)
        return;
    _formatString = formatString;
    Rebind();
    Q_EMIT settingsChanged();
}

void CompanyStateValue::Rebind()
{
    Guarded("Following a figure of the studio", [this] {
        _label.reset();
        _label = std::make_unique<CompanyStateText>(static_cast<CompanyStateText::Type>(_type),
            static_cast<CompanyStateText::FormattingType>(_formattingType), _formatString.toStdString(),
            [this](const std::string& text) {
                // Touches only the text and its signal, not the label, so it would also work if
                // called while the label is still being built.
                _text = QString::fromStdString(text);
                Q_EMIT textChanged();
            });
    });
}

} // namespace brannoch
