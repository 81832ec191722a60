/*
 * Keeps a label's text in step with its markup, colour, size and reveal count. Each setter ignores
 * an equal value, stores a new one, signals it and calls Restyle if what is shown may have
 * changed. Restyle waits for componentComplete, so the initial bindings lead to one styling
 * instead of one each.
 */
#include "RichLabelStyling.h"

#include "core/text/RichText.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/TextsBridge.h"

namespace brannoch {

RichLabelStyling::RichLabelStyling(QObject* parent)
    : QObject(parent)
{ }

void RichLabelStyling::setLabel(QObject* label)
{
    if (_label == label)
        return;
    _label = label;
    // The remembered text belongs to the label before; clearing it lets Restyle write the same
    // text to the new label.
    _written.clear();
    Restyle();
    Q_EMIT labelChanged();
}

void RichLabelStyling::setMarkup(const QString& markup)
{
    if (_markup == markup)
        return;
    _markup = markup;
    Q_EMIT markupChanged();
    // While the label is keyed the new markup is only stored, since source does not change.
    if (!_keyed) {
        Q_EMIT sourceChanged();
        Restyle();
    }
}

void RichLabelStyling::setKeyed(bool keyed)
{
    if (_keyed == keyed)
        return;
    _keyed = keyed;
    Q_EMIT sourceChanged();
    Restyle();
}

void RichLabelStyling::setKeyMarkup(const QString& markup)
{
    if (_keyMarkup == markup)
        return;
    _keyMarkup = markup;
    if (_keyed) {
        Q_EMIT sourceChanged();
        Restyle();
    }
}

void RichLabelStyling::setColor(const QColor& color)
{
    if (_color == color)
        return;
    _color = color;
    Q_EMIT styleChanged();
    Restyle();
}

void RichLabelStyling::setPixelSize(int size)
{
    if (_pixelSize == size)
        return;
    _pixelSize = size;
    Q_EMIT styleChanged();
    Restyle();
}

void RichLabelStyling::setRevealed(int revealed)
{
    if (_revealed == revealed)
        return;
    _revealed = revealed;
    Q_EMIT styleChanged();
    Restyle();
}

int RichLabelStyling::visibleLength() const
{
    int length = 0;
    Guarded("Counting a label's characters", [&] { length = RichText::VisibleLength(source().toStdString()); });
    return length;
}

void RichLabelStyling::componentComplete()
{
    _complete = true;
    Restyle();
}

void RichLabelStyling::Restyle()
{
    if (!_complete || _label.isNull())
        return;
    QString text = TextsBridge::Styled(source(), _color, _pixelSize, _revealed);
    // Compares with what was last written here, not with the label's present text, and so spares
    // the label a needless update.
    if (text == _written)
        return;
    _written = std::move(text);
    _label->setProperty("text", _written);
}

} // namespace brannoch
