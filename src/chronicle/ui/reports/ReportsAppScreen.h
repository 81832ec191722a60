#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The reports app: the statistics panels and the lists of closed years, game analyses and quarterly collections
/// from bought rivals, and one view for each of them: a year's books with its two monthly graphs (either of which
/// fills the app), an analysis's three pairs, a collection's companies. Opened from the year-end screen it starts on
/// the year just closed and, when that report closes, goes back to that screen.
class ReportsAppScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY availabilityChanged)
    /// 0 the main panel, 1 a year report, 2 an analysis, 3 a collection, 4 a year's graph full-screen.
    Q_PROPERTY(int view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool endOfYear READ endOfYear NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    /// Maps: "id", "label"; newest first.
    Q_PROPERTY(QVariantList yearButtons READ yearButtons NOTIFY listsChanged)
    Q_PROPERTY(QVariantList analysisButtons READ analysisButtons NOTIFY listsChanged)
    Q_PROPERTY(QVariantList collectionButtons READ collectionButtons NOTIFY listsChanged)
    Q_PROPERTY(QString incomeLines READ incomeLines NOTIFY reportChanged)
    Q_PROPERTY(QString incomeTotal READ incomeTotal NOTIFY reportChanged)
    Q_PROPERTY(QString expenseLines READ expenseLines NOTIFY reportChanged)
    Q_PROPERTY(QString expenseTotal READ expenseTotal NOTIFY reportChanged)
    Q_PROPERTY(QString profit READ profit NOTIFY reportChanged)
    Q_PROPERTY(QString balance READ balance NOTIFY reportChanged)
    Q_PROPERTY(QVariantList incomeMonths READ incomeMonths NOTIFY reportChanged)
    Q_PROPERTY(QVariantList expenseMonths READ expenseMonths NOTIFY reportChanged)
    Q_PROPERTY(bool fullGraphExpenses READ fullGraphExpenses NOTIFY viewChanged)
    Q_PROPERTY(QColor incomeColor READ incomeColor CONSTANT)
    Q_PROPERTY(QColor expensesColor READ expensesColor CONSTANT)
    /// Maps: "title1", "icon1", "title2", "icon2", "value", "importance" (true: `value` is an aspect's weight).
    Q_PROPERTY(QVariantList analysisRows READ analysisRows NOTIFY reportChanged)
    /// Maps: "logo", "title", "revenue".
    Q_PROPERTY(QVariantList collectionRows READ collectionRows NOTIFY reportChanged)
    Q_PROPERTY(QString collectionTotal READ collectionTotal NOTIFY reportChanged)

public:
    enum View { Main, Year, Analysis, Collection, FullGraph };
    Q_ENUM(View)

    explicit ReportsAppScreen(QObject* parent = nullptr);
    ~ReportsAppScreen() override;

    bool available() const;
    int view() const { return _view; }
    bool endOfYear() const { return _endOfYear; }
    QString title() const { return _title; }
    QVariantList yearButtons() const { return _yearButtons; }
    QVariantList analysisButtons() const { return _analysisButtons; }
    QVariantList collectionButtons() const { return _collectionButtons; }
    QString incomeLines() const { return _incomeLines; }
    QString incomeTotal() const { return _incomeTotal; }
    QString expenseLines() const { return _expenseLines; }
    QString expenseTotal() const { return _expenseTotal; }
    QString profit() const { return _profit; }
    QString balance() const { return _balance; }
    QVariantList incomeMonths() const { return _incomeMonths; }
    QVariantList expenseMonths() const { return _expenseMonths; }
    bool fullGraphExpenses() const { return _fullGraphExpenses; }
    QColor incomeColor() const;
    QColor expensesColor() const;
    QVariantList analysisRows() const { return _analysisRows; }
    QVariantList collectionRows() const { return _collectionRows; }
    QString collectionTotal() const { return _collectionTotal; }

    /// The app opened: the main panel, or in the end-of-year mode the closed year, and the three lists afresh.
    Q_INVOKABLE void open();
    Q_INVOKABLE void yearReportButtonClick(int id);
    Q_INVOKABLE void gameAnalysisReportButtonClick(int id);
    Q_INVOKABLE void companiesRevenueReportButtonClick(int id);
    /// One of the year's graphs fills the app: the expenses when `expenses`, else the income.
    Q_INVOKABLE void yearReportGraphFullScreenClick(bool expenses);
    Q_INVOKABLE void closeYearReportGraph();
    /// One step back; false when the app is to close (in the end-of-year mode the year-end screen comes back).
    Q_INVOKABLE bool closeButtonClick();
    /// The app has closed; a report read from the year-end screen hands back to it.
    Q_INVOKABLE void closed();

Q_SIGNALS:
    void availabilityChanged();
    void viewChanged();
    void listsChanged();
    void reportChanged();
    /// The panels are to refresh themselves: the app opened while it is available.
    void panelsRefreshRequested();

private:
    void SetView(View view);
    void ShowYearReport(int id);
    void UpdateLists();
    void ShowEndYearReport();

    int _view = Main;
    bool _endOfYear = false;
    bool _fullGraphExpenses = false;
    QString _title;
    QVariantList _yearButtons;
    QVariantList _analysisButtons;
    QVariantList _collectionButtons;
    QString _incomeLines;
    QString _incomeTotal;
    QString _expenseLines;
    QString _expenseTotal;
    QString _profit;
    QString _balance;
    QVariantList _incomeMonths;
    QVariantList _expenseMonths;
    QVariantList _analysisRows;
    QVariantList _collectionRows;
    QString _collectionTotal;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
