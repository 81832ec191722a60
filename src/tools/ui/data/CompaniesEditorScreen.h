#pragma once

#include "tools/data/CompaniesEditor.h"
#include "tools/ui/data/EditorPageScreen.h"

#include <QStringList>

namespace brannoch {

/// The companies page: one row per rival company with its texts, value, fans and logo, and a panel of its twelve
/// monthly revenues that can be drawn as a straight line from the first month to the last.
class CompaniesEditorScreen : public brannoch::EditorPageScreen {
    Q_OBJECT
    QML_ELEMENT
    /// The row whose revenues are open, or -1.
    Q_PROPERTY(int revenueRow READ revenueRow NOTIFY revenuesChanged)
    /// The months of the revenue panel, always twelve.
    Q_PROPERTY(int months READ months CONSTANT)
    /// The open row's revenues; refreshed when the panel opens or the chart redraws them, not while one is typed.
    Q_PROPERTY(QStringList revenues READ revenues NOTIFY revenuesChanged)
    Q_PROPERTY(bool chart READ chart NOTIFY revenuesChanged)
    Q_PROPERTY(QString annualRevenue READ annualRevenue NOTIFY annualRevenueChanged)

public:
    explicit CompaniesEditorScreen(QObject* parent = nullptr);

    int revenueRow() const { return _revenueRow; }
    int months() const { return static_cast<int>(CompaniesEditor::Months); }
    QStringList revenues() const;
    bool chart() const;
    QString annualRevenue() const;

    Q_INVOKABLE void openEditor();
    Q_INVOKABLE void addCompany();
    Q_INVOKABLE void remove(int row);
    /// "title", "key", "logo", "country", "establishmentDate", "companyPrice" or "fans", as typed.
    Q_INVOKABLE void setField(int row, const QString& field, const QString& text);
    Q_INVOKABLE void openRevenues(int row);
    Q_INVOKABLE void setRevenue(int month, const QString& text);
    Q_INVOKABLE void setChart(bool on);
    Q_INVOKABLE void closeRevenues();
    Q_INVOKABLE void save();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void revenuesChanged();
    void annualRevenueChanged();

private:
    CompaniesEditor _editor;
    int _revenueRow = -1;
};

} // namespace brannoch
