#pragma once

#include "market/companiesapp/CompanyPurchase.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// The purchase panel on a rival's card: the balance, what the company would yield, the chance of acceptance the
/// player sets on the slider and the offer it costs, and the one offer the panel allows.
class CompanyBuyPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed)
    Q_PROPERTY(QString monthlyIncomeText READ monthlyIncomeText NOTIFY changed)
    Q_PROPERTY(QString successChanceText READ successChanceText NOTIFY changed)
    Q_PROPERTY(QString offerText READ offerText NOTIFY changed)
    /// The balance cannot pay the offer.
    Q_PROPERTY(bool offerRed READ offerRed NOTIFY changed)
    Q_PROPERTY(qreal chance READ chance NOTIFY changed)
    /// 0 no offer made, 1 accepted, 2 refused.
    Q_PROPERTY(int result READ result NOTIFY changed)
    /// The balance's format and number, for the count after a purchase.
    Q_PROPERTY(QString balanceFormat READ balanceFormat CONSTANT)
    Q_PROPERTY(double balance READ balance NOTIFY changed)

public:
    explicit CompanyBuyPanel(QObject* parent = nullptr);
    ~CompanyBuyPanel() override;

    QString balanceText() const;
    QString monthlyIncomeText() const { return _monthlyIncomeText; }
    QString successChanceText() const;
    QString offerText() const;
    bool offerRed() const;
    qreal chance() const;
    int result() const { return _result; }
    QString balanceFormat() const;
    double balance() const;

    Q_INVOKABLE void initCompanyBuyPanel(const QString& companyKey);
    Q_INVOKABLE void offerSliderChanged(qreal value);
    /// 0 accepted, 1 refused, 2 the balance is short (the balance pulses), 3 nothing happened.
    Q_INVOKABLE int offerButtonClicked();

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<CompanyPurchase> _purchase;
    QString _monthlyIncomeText;
    int _result = 0;
};

} // namespace brannoch
