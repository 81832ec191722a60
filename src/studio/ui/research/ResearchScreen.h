#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

class ResearchSelection;

/// The research app: the technologies of one category that can be researched (a levelled one at its next level),
/// four locked themes, the technologies still to come with how far the studio is toward them, and what is done.
/// The player picks several, watches what money and points are left, and confirms: everything is paid and granted
/// at once, and the staff researches for the summed days.
class ResearchScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool available READ available NOTIFY changed)
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed)
    Q_PROPERTY(int category READ category WRITE setCategory NOTIFY changed)
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(QString moneyLeft READ moneyLeft NOTIFY changed)
    Q_PROPERTY(QString pointsLeft READ pointsLeft NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(QString comingText READ comingText NOTIFY changed)

public:
    explicit ResearchScreen(QObject* parent = nullptr);
    ~ResearchScreen() override;

    bool available() const;
    QVariantList categories() const { return _categories; }
    int category() const { return _category; }
    void setCategory(int category);
    QVariantList tiles() const { return _tiles; }
    QString moneyLeft() const { return _moneyLeft; }
    QString pointsLeft() const { return _pointsLeft; }
    bool hasSelection() const;
    QString comingText() const { return _comingText; }

    /// The app opens: the daily reveal runs, the selection starts empty.
    Q_INVOKABLE void open();
    /// A tile was clicked; false when the choice was refused.
    Q_INVOKABLE bool click(int index);
    /// False when there was nothing to confirm; true when the app should close.
    Q_INVOKABLE bool confirm();
    /// True when the app should close (there was nothing selected).
    Q_INVOKABLE bool cancel();

Q_SIGNALS:
    void changed();

private:
    void Rebuild();

    std::unique_ptr<ResearchSelection> _selection;
    /// The first own engine is to be researched: the app shows it alone.
    bool _ownEngineFocus = false;
    QVariantList _categories;
    int _category = 0;
    QVariantList _tiles;
    QString _moneyLeft;
    QString _pointsLeft;
    QString _comingText;
};

} // namespace brannoch
