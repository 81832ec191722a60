#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The finances app: the three bank loans or the running one, the three contract offers or the running task, and
/// the two rewarded adverts. Every list entry is a map the page lays out: "text" and "enabled".
class FinancesAppScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    Q_PROPERTY(QString header READ header NOTIFY changed)
    Q_PROPERTY(QVariantList loans READ loans NOTIFY changed)
    Q_PROPERTY(bool hasDebt READ hasDebt NOTIFY changed)
    Q_PROPERTY(QString debtTitle READ debtTitle NOTIFY changed)
    Q_PROPERTY(qreal debtProgress READ debtProgress NOTIFY changed)
    Q_PROPERTY(QString debtLeft READ debtLeft NOTIFY changed)
    Q_PROPERTY(QString debtDuration READ debtDuration NOTIFY changed)
    Q_PROPERTY(bool canPayNow READ canPayNow NOTIFY changed)
    Q_PROPERTY(QVariantList tasks READ tasks NOTIFY changed)
    Q_PROPERTY(bool hasTask READ hasTask NOTIFY changed)
    Q_PROPERTY(QString taskTitle READ taskTitle NOTIFY changed)
    Q_PROPERTY(qreal taskTechnology READ taskTechnology NOTIFY changed)
    Q_PROPERTY(QString taskTechnologyText READ taskTechnologyText NOTIFY changed)
    Q_PROPERTY(qreal taskDesign READ taskDesign NOTIFY changed)
    Q_PROPERTY(QString taskDesignText READ taskDesignText NOTIFY changed)
    Q_PROPERTY(qreal taskTime READ taskTime NOTIFY changed)
    Q_PROPERTY(QString taskTimeText READ taskTimeText NOTIFY changed)
    Q_PROPERTY(QString taskReward READ taskReward NOTIFY changed)
    Q_PROPERTY(QString researchAdvertText READ researchAdvertText CONSTANT)
    Q_PROPERTY(QString moneyAdvertText READ moneyAdvertText CONSTANT)

public:
    explicit FinancesAppScreen(QObject* parent = nullptr);
    ~FinancesAppScreen() override;

    bool unlocked() const { return _unlocked; }
    QString header() const { return _header; }
    QVariantList loans() const { return _loans; }
    bool hasDebt() const { return _hasDebt; }
    QString debtTitle() const { return _debtTitle; }
    qreal debtProgress() const { return _debtProgress; }
    QString debtLeft() const { return _debtLeft; }
    QString debtDuration() const { return _debtDuration; }
    bool canPayNow() const { return _canPayNow; }
    QVariantList tasks() const { return _tasks; }
    bool hasTask() const { return _hasTask; }
    QString taskTitle() const { return _taskTitle; }
    qreal taskTechnology() const { return _taskTechnology; }
    QString taskTechnologyText() const { return _taskTechnologyText; }
    qreal taskDesign() const { return _taskDesign; }
    QString taskDesignText() const { return _taskDesignText; }
    qreal taskTime() const { return _taskTime; }
    QString taskTimeText() const { return _taskTimeText; }
    QString taskReward() const { return _taskReward; }
    QString researchAdvertText() const;
    QString moneyAdvertText() const;

    /// The app opens: the sums are set from the company's value now, and the offers follow the days until it closes.
    Q_INVOKABLE void open();
    /// The app has closed: until it opens again, the days refresh only whether it is unlocked.
    Q_INVOKABLE void close();
    Q_INVOKABLE void takeDebt(int tier);
    /// False when the balance could not cover it (the page then gives the error feedback).
    Q_INVOKABLE bool payNow();
    Q_INVOKABLE void takeTask(int index);
    Q_INVOKABLE void removeTask();
    /// Shows the research points advert; its reward plays the success feedback and refreshes the header.
    Q_INVOKABLE void getResearchPointsForAds();
    Q_INVOKABLE void getMoneyForAds();

Q_SIGNALS:
    void changed();

private:
    void Rewarded();
    void Refresh();
    void RefreshLoans();
    void RefreshTasks();

    int _multiplier = 1;
    bool _open = false;
    bool _unlocked = false;
    QString _header;
    QVariantList _loans;
    bool _hasDebt = false;
    QString _debtTitle;
    qreal _debtProgress = 0;
    QString _debtLeft;
    QString _debtDuration;
    bool _canPayNow = false;
    QVariantList _tasks;
    bool _hasTask = false;
    QString _taskTitle;
    qreal _taskTechnology = 0;
    QString _taskTechnologyText;
    qreal _taskDesign = 0;
    QString _taskDesignText;
    qreal _taskTime = 0;
    QString _taskTimeText;
    QString _taskReward;
    std::vector<sigc::connection> _connections;
};

} // namespace brannoch
