#pragma once

#include "development/engines/EngineDevelopmentController.h"
#include "interface/desktop/ToolTransition.h"

#include <QObject>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The engine designer: a full-screen tool that the creation app's menu opens with the apps' transition. Its name
/// page offers three names; then the graphics technologies and the four qualities, then the prototyping and the
/// production features that need an engine's support, with the price and the days below. Every figure comes from
/// the designer's rules; the page only lays them out.
class EngineDesignerScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// 0 the name page, 1 graphics and quality, 2 the prototyping features, 3 the production features.
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool nameValid READ nameValid NOTIFY changed)
    Q_PROPERTY(QStringList suggestions READ suggestions NOTIFY changed)
    /// Maps with "id", "preview", "title", "subtitle", "isNew", "selected", for the technologies offered.
    Q_PROPERTY(QVariantList graphics READ graphics NOTIFY changed)
    /// Maps with "title", "level", "canDown", "canUp".
    Q_PROPERTY(QVariantList qualities READ qualities NOTIFY changed)
    /// Maps with "key", "title", "icon", "price", "days", "isNew", "selected".
    Q_PROPERTY(QVariantList features READ features NOTIFY changed)
    Q_PROPERTY(QString moneyText READ moneyText NOTIFY changed)
    /// The money label to count in: "{0}$ (Balance: 1,000,000$)", and the price it counts to.
    Q_PROPERTY(QString moneyFormat READ moneyFormat NOTIFY changed)
    Q_PROPERTY(double price READ price NOTIFY changed)
    Q_PROPERTY(QString daysFormat READ daysFormat NOTIFY changed)
    Q_PROPERTY(int days READ days NOTIFY changed)
    Q_PROPERTY(qreal moneyRatio READ moneyRatio NOTIFY changed)
    Q_PROPERTY(bool affordable READ affordable NOTIFY changed)
    Q_PROPERTY(QString daysText READ daysText NOTIFY changed)
    Q_PROPERTY(qreal daysRatio READ daysRatio NOTIFY changed)
    /// A graphics technology is chosen, so the next button leads on.
    Q_PROPERTY(bool nextReady READ nextReady NOTIFY changed)
    /// The next button finishes the engine from here.
    Q_PROPERTY(bool finishNext READ finishNext NOTIFY changed)

public:
    explicit EngineDesignerScreen(QObject* parent = nullptr);
    ~EngineDesignerScreen() override;

    int page() const { return static_cast<int>(_designer.CurrentPage()); }
    bool shown() const { return _shown; }
    QString name() const { return QString::fromStdString(_designer.Name()); }
    bool nameValid() const { return _nameValid; }
    QStringList suggestions() const { return _suggestions; }
    QVariantList graphics() const { return _graphics; }
    QVariantList qualities() const { return _qualities; }
    QVariantList features() const { return _features; }
    QString moneyText() const { return _moneyText; }
    QString moneyFormat() const { return _moneyFormat; }
    double price() const { return static_cast<double>(_designer.Price()); }
    QString daysFormat() const { return _daysFormat; }
    int days() const { return _designer.Days(); }
    qreal moneyRatio() const { return _moneyRatio; }
    bool affordable() const { return _affordable; }
    QString daysText() const { return _daysText; }
    qreal daysRatio() const { return _daysRatio; }
    bool nextReady() const { return !_designer.SelectedGraphicsTechnologies().empty(); }
    bool finishNext() const { return _finishNext; }

    /// The tool's layers: the ground that shows first, the content that follows, and the flash between them.
    Q_INVOKABLE void attach(QQuickItem* ground, QQuickItem* content, QQuickItem* flash);

    Q_INVOKABLE void setName(const QString& name);
    Q_INVOKABLE void chooseSuggestion(int id);
    /// Each returns false when refused, for the page to play the refusal.
    Q_INVOKABLE bool create();
    Q_INVOKABLE void toggleGraphics(int id);
    Q_INVOKABLE bool quality(int id, int step);
    Q_INVOKABLE void toggleFeature(int index);
    Q_INVOKABLE void selectAll();
    /// "refused", "moved", "finished" or "unaffordable".
    Q_INVOKABLE QString next();
    /// One page back; false on the name page.
    Q_INVOKABLE bool back();
    Q_INVOKABLE void close();

    EngineDevelopmentController& Rules() { return _designer; }

Q_SIGNALS:
    void changed();
    void shownChanged();
    /// The designer opened afresh on its name page.
    void opened();

private:
    void Open();
    void Refresh();

    EngineDevelopmentController _designer;
    ToolTransition _transition;
    sigc::connection _started;
    bool _nameValid = false;
    QStringList _suggestions;
    QVariantList _graphics;
    QVariantList _qualities;
    QVariantList _features;
    QString _moneyText;
    QString _moneyFormat;
    QString _daysFormat;
    qreal _moneyRatio = 0;
    bool _affordable = true;
    QString _daysText;
    qreal _daysRatio = 0;
    bool _finishNext = false;
    bool _shown = false;
};

} // namespace brannoch
