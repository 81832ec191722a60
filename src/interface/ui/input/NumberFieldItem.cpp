/*
 * Formats a text field as the player types. An edit arrives in textChanged, goes through the
 * formatter, is written back by Show, and a delayed step then places the caret. A number set from
 * QML takes the path setNumber, setValue, Show. The _rewriting flag keeps the item's own writes
 * from being taken for typing.
 */
#include "interface/ui/input/NumberFieldItem.h"

#include "interface/ui/ScreenGuard.h"
#include "platform/time/Tweener.h"

#include <QVariant>
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace brannoch {

namespace {

// The caret moves a moment after the text was rewritten, when the field has finished its own update.
constexpr float CaretDelay = 0.01f;

} // namespace

NumberFieldItem::NumberFieldItem(QObject* parent)
    : QObject(parent)
{ }

NumberFieldItem::~NumberFieldItem()
{
    // The delayed caret step is registered under this, so it is cancelled here.
    Tweener::Instance().Kill(this);
}

void NumberFieldItem::componentComplete()
{
    Bind();
}

void NumberFieldItem::setField(QQuickItem* field)
{
    if (field == _field)
        return;
    _field = field;
    Bind();
    Q_EMIT fieldChanged();
}

void NumberFieldItem::Bind()
{
    // Called from three places; remembering the bound field keeps repeated calls from connecting
    // the signals twice.
    if (_bound == _field)
        return;
    if (_bound)
        disconnect(_bound, nullptr, this, nullptr);
    _bound = _field;
    if (!_field)
        return;
    connect(_field, SIGNAL(textChanged()), this, SLOT(textChanged()));
    connect(_field, SIGNAL(editingFinished()), this, SLOT(editingFinished()));
}

void NumberFieldItem::Show(const QString& text)
{
    if (!_field || _field->property("text").toString() == text)
        return;
    // Setting the property raises the field's textChanged at once, which would feed the formatted
    // text back in as a new edit.
    _rewriting = true;
    _field->setProperty("text", text);
    _rewriting = false;
}

void NumberFieldItem::setValue(qint64 value)
{
    Bind();
    const qint64 before = _number.Value();
    Guarded("NumberFormatter.value", [&] { Show(QString::fromStdString(_number.SetValue(value))); });
    if (before != _number.Value())
        Q_EMIT valueChanged();
}

void NumberFieldItem::setNumber(double number)
{
    Guarded("NumberFormatter.value", [&] {
        // 2^63 is exactly representable; every double below it and at least -2^63 fits.
        constexpr double limit = 9223372036854775808.0;
        // The range test is negated so that NaN, which fails every comparison, is refused as well.
        // 2^63 is refused because the cast would overflow, and 2.5 because trunc gives 2.
        if (!(number >= -limit && number < limit) || std::trunc(number) != number)
            throw std::out_of_range("not a whole 64-bit number: " + std::to_string(number));
        setValue(static_cast<qint64>(number));
    });
}

void NumberFieldItem::editingFinished()
{
    Guarded("NumberFormatter.editingFinished", [this] { Show(QString::fromStdString(_number.EndEdit())); });
}

void NumberFieldItem::textChanged()
{
    if (_rewriting || !_field)
        return;
    const qint64 before = _number.Value();
    Guarded("NumberFormatter.textChanged", [this] {
        const int cursor = _field->property("cursorPosition").toInt();
        const int start = _field->property("selectionStart").toInt();
        const int end = _field->property("selectionEnd").toInt();
        // With nothing selected the anchor is the caret.
        const bool selection = !_field->property("selectedText").toString().isEmpty();
        // The anchor is the end of the selection away from the caret: for a selection from 2 to 5,
        // a caret at 2 gives 5 and a caret at 5 gives 2.
        const int anchor = !selection ? cursor : cursor == start ? end : start;
        const FormattedNumberInputField::Edit edit
            = _number.TextChanged(_field->property("text").toString().toStdString(), { cursor, anchor, cursor });
        if (!edit.caret)
            return;
        Show(QString::fromStdString(edit.text));
        const FormattedNumberInputField::Caret caret = *edit.caret;
        Tweener::Instance().Delay(
            this, CaretDelay,
            [this, caret] {
                if (!_field)
                    return;
                // The text may have changed during the delay, so the length is read again: a caret
                // at 7 in a text of 5 characters goes to 5.
                const int length = _field->property("text").toString().size();
                const auto clamp = [length](int p) { return std::clamp(p, 0, length); };
                // Equal positions select nothing and just place the caret.
                QMetaObject::invokeMethod(
                    _field, "select", Q_ARG(int, clamp(caret.anchor)), Q_ARG(int, clamp(caret.focus)));
            },
            [alive = std::weak_ptr<const char>(_alive)] { return !alive.expired(); });
    });
    // Checked outside the guarded part, so a new number is announced even when the edit returned
    // early without a caret.
    if (before != _number.Value())
        Q_EMIT valueChanged();
}

} // namespace brannoch
