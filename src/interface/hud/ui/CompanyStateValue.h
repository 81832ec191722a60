/*
 * Offers one chosen figure to QML as formatted text, with the figure, the formatting and the
 * pattern as writable properties. Changing one of them replaces the held label, and bindings hear
 * of it through settingsChanged, while a new text is announced separately through textChanged.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

class CompanyStateText;

/// The studio's balance, fans or research points as a text that follows every change, for a label anywhere.
class CompanyStateValue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY settingsChanged)
    Q_PROPERTY(int formattingType READ formattingType WRITE setFormattingType NOTIFY settingsChanged)
    Q_PROPERTY(QString formatString READ formatString WRITE setFormatString NOTIFY settingsChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    // Rebind casts the number straight to CompanyStateText::Type, so the values must match there.
    // They must also stay contiguous, as setType accepts whatever lies between Balance and Fans.
    enum Type { Balance = 0, ResearchPoints = 1, Fans = 2 };
    Q_ENUM(Type)
    enum FormattingType { Basic = 0, NoFormatting = 1 };
    Q_ENUM(FormattingType)

    explicit CompanyStateValue(QObject* parent = nullptr);
    // Defined in the source file, where CompanyStateText is complete; the unique_ptr could not
    // delete the forward-declared type from here.
    ~CompanyStateValue() override;

    int type() const { return _type; }
    void setType(int type);
    int formattingType() const { return _formattingType; }
    void setFormattingType(int formattingType);
    QString formatString() const { return _formatString; }
    void setFormatString(const QString& formatString);
    QString text() const { return _text; }

Q_SIGNALS:
    void settingsChanged();
    void textChanged();

private:
    void Rebind();

    int _type = Balance;
    int _formattingType = Basic;
    QString _formatString = QStringLiteral("{0}");
    QString _text;
    std::unique_ptr<CompanyStateText> _label;
};

} // namespace brannoch
