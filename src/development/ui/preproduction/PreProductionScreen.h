#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>

namespace brannoch {

/// The pre-production screen: two offers of key concepts, the sliders that share the effort among the four
/// aspects, and for larger games the page where staff members take charge of an aspect each.
class PreProductionScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// 0 key concepts, 1 aspect sliders, 2 responsible employees.
    Q_PROPERTY(int page READ page NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    /// Maps: "title", "icon", "selected".
    Q_PROPERTY(QVariantList leftTiles READ leftTiles NOTIFY changed)
    Q_PROPERTY(QVariantList rightTiles READ rightTiles NOTIFY changed)
    Q_PROPERTY(bool featuresChosen READ featuresChosen NOTIFY changed)
    /// Below 0 while the chosen pair is unknown or incomplete.
    Q_PROPERTY(int pairValue READ pairValue NOTIFY changed)
    /// Maps per aspect: "title", "icon", "share", "text", "slider" (0 to 1), "importance" (below 0 when unknown).
    Q_PROPERTY(QVariantList aspects READ aspects NOTIFY changed)
    Q_PROPERTY(QVariantList shares READ shares NOTIFY changed)
    Q_PROPERTY(QString continueText READ continueText NOTIFY changed)
    Q_PROPERTY(bool continueEnabled READ continueEnabled NOTIFY changed)
    /// Staff cards, maps: "index", "name", "portrait", "technology", "design", "energy", "energyText",
    /// "energyColor", "overloaded", "selected".
    Q_PROPERTY(QVariantList staff READ staff NOTIFY changed)
    /// Aspect areas, maps: "title", "icon", "filled", "picked", and the card's fields when filled.
    Q_PROPERTY(QVariantList areas READ areas NOTIFY changed)

public:
    explicit PreProductionScreen(QObject* parent = nullptr);
    ~PreProductionScreen() override;

    int page() const { return _page; }
    QString title() const { return _title; }
    QVariantList leftTiles() const { return _leftTiles; }
    QVariantList rightTiles() const { return _rightTiles; }
    bool featuresChosen() const { return _featuresChosen; }
    int pairValue() const { return _pairValue; }
    QVariantList aspects() const { return _aspects; }
    QVariantList shares() const { return _shares; }
    QString continueText() const { return _continueText; }
    bool continueEnabled() const { return _continueEnabled; }
    QVariantList staff() const { return _staff; }
    QVariantList areas() const { return _areas; }

    Q_INVOKABLE void tileClicked(bool left, int id);
    /// False when refused.
    Q_INVOKABLE bool confirmFeatures();
    /// `value` from 0 to 1.
    Q_INVOKABLE void sliderMoved(int aspect, qreal value);
    /// False when refused.
    Q_INVOKABLE bool confirmAspects();
    Q_INVOKABLE void staffClicked(int employee);
    Q_INVOKABLE void areaClicked(int area);

Q_SIGNALS:
    void changed();
    /// A new offer is dealt: the screen queues itself.
    void showRequested();

private:
    void Refresh();

    int _page = 0;
    QString _title;
    QVariantList _leftTiles;
    QVariantList _rightTiles;
    bool _featuresChosen = false;
    int _pairValue = -1;
    QVariantList _aspects;
    QVariantList _shares;
    QString _continueText;
    bool _continueEnabled = false;
    QVariantList _staff;
    QVariantList _areas;
    sigc::connection _started;
};

} // namespace brannoch
