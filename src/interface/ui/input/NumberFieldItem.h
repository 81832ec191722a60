#pragma once

#include "interface/input/FormattedNumberInputField.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// Keeps a text field (`field`, a TextInput) showing a whole number with its thousands separators while the player
/// types. `value` is the number; a text that is not one counts as 0 and stays as typed.
class NumberFieldItem : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_NAMED_ELEMENT(NumberFormatter)
    Q_PROPERTY(QQuickItem* field READ field WRITE setField NOTIFY fieldChanged)
    // A script number: exact up to 2^53, far beyond any sum of the game.
    Q_PROPERTY(double value READ number WRITE setNumber NOTIFY valueChanged)

public:
    explicit NumberFieldItem(QObject* parent = nullptr);
    ~NumberFieldItem() override;

    QQuickItem* field() const { return _field; }
    void setField(QQuickItem* field);
    qint64 value() const { return _number.Value(); }
    void setValue(qint64 value);
    double number() const { return static_cast<double>(_number.Value()); }
    /// Throws for a number that is not whole or does not fit, which the guard reports.
    void setNumber(double number);

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void fieldChanged();
    void valueChanged();

private Q_SLOTS:
    void textChanged();
    void editingFinished();

private:
    void Bind();
    void Show(const QString& text);

    QPointer<QQuickItem> _field;
    QPointer<QQuickItem> _bound;
    FormattedNumberInputField _number;
    bool _rewriting = false;
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

} // namespace brannoch
