#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace brannoch {

/// The folder game service's own screens: the progress of every achievement it was told of, or the best score of
/// every leaderboard, in one plain list over the app that asked. It answers the service's requests to show them
/// while it lives.
class ServiceBoardsScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString icon READ icon NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed)

public:
    enum class Board { Achievements, Leaderboards };

    explicit ServiceBoardsScreen(QObject* parent = nullptr);
    ~ServiceBoardsScreen() override;

    bool shown() const { return _shown; }
    QString title() const;
    QString icon() const;
    QVariantList rows() const { return _rows; }
    QString emptyText() const;

    /// Shows a board with what the service's folder holds now.
    void Show(Board board);
    Q_INVOKABLE void close();

Q_SIGNALS:
    void changed();

private:
    bool _shown = false;
    Board _board = Board::Achievements;
    QVariantList _rows;
};

} // namespace brannoch
