#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The HUD over play: it hands the scene's figures, bubbles, pop-text labels and layout elements to the game
/// scene's HUD, and shows what the HUD holds (the notification's icon, the layout, the idle warning). Without a HUD
/// in the scene it shows nothing. Several may stand in a scene (the bottom bar hands over its own rings); each takes
/// back only what it handed over.
class QuickRing;

class HudScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available CONSTANT)
    Q_PROPERTY(bool bottomLayout READ bottomLayout NOTIFY layoutChanged)
    Q_PROPERTY(QString notificationIcon READ notificationIcon NOTIFY notificationChanged)
    Q_PROPERTY(bool notificationClickable READ notificationClickable NOTIFY notificationChanged)
    Q_PROPERTY(bool teamNotWorking READ teamNotWorking NOTIFY teamNotWorkingChanged)
    Q_PROPERTY(QColor expenseColor READ expenseColor WRITE setExpenseColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor incomeColor READ incomeColor WRITE setIncomeColor NOTIFY coloursChanged)

public:
    explicit HudScreen(QObject* parent = nullptr);
    ~HudScreen() override;

    bool available() const { return _available; }
    bool bottomLayout() const;
    QString notificationIcon() const;
    bool notificationClickable() const;
    bool teamNotWorking() const;
    QColor expenseColor() const { return _expenseColor; }
    void setExpenseColor(const QColor& color);
    QColor incomeColor() const { return _incomeColor; }
    void setIncomeColor(const QColor& color);

    /// Hands the HUD its elements by name (see the HUD's Elements); lists for "legacyLayoutObjects" and
    /// "bottomLayoutObjects".
    Q_INVOKABLE void attach(const QVariantMap& items);
    Q_INVOKABLE void clickNotification();
    /// Hands the HUD the rings of one layout: "panel", "searchHolder", "searchRing", "searchFill",
    /// "announcementHolder", "announcementRing", "announcementFill" and "spacer".
    Q_INVOKABLE void attachRings(bool bottomLayout, const QVariantMap& items);
    Q_INVOKABLE void clickEmployeesSearch();

Q_SIGNALS:
    void layoutChanged();
    void notificationChanged();
    void teamNotWorkingChanged();
    void coloursChanged();

private:
    void ApplyColours();

    bool _available = false;
    QColor _expenseColor { 255, 123, 123 };
    QColor _incomeColor { 126, 224, 176 };
    std::vector<sigc::connection> _connections;
    std::vector<std::unique_ptr<QuickRing>> _rings;
    // What this screen handed the HUD, and takes back when it goes.
    bool _attached = false;
    bool _attachedRings[2] = { false, false };
};

} // namespace brannoch
