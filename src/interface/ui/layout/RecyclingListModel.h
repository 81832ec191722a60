#pragma once

#include "interface/layout/RecyclableScrollRect.h"

#include <QAbstractListModel>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// The pool of a recycling list for QML: one row per pooled item, with the data index it shows and where it
/// stands. Scrolling changes only the rows of items that left or came into view, so the delegates stay and are
/// refilled rather than made anew.
class RecyclingListModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int totalItems READ totalItems WRITE setTotalItems NOTIFY totalItemsChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY gridChanged)
    Q_PROPERTY(int rowsVisible READ rowsVisible WRITE setRowsVisible NOTIFY gridChanged)
    Q_PROPERTY(qreal cellWidth READ cellWidth WRITE setCellWidth NOTIFY cellSizeChanged)
    Q_PROPERTY(qreal cellHeight READ cellHeight WRITE setCellHeight NOTIFY cellSizeChanged)
    Q_PROPERTY(qreal spacingX READ spacingX WRITE setSpacingX NOTIFY spacingChanged)
    Q_PROPERTY(qreal spacingY READ spacingY WRITE setSpacingY NOTIFY spacingChanged)
    Q_PROPERTY(qreal scrollY READ scrollY WRITE setScrollY NOTIFY scrollChanged)
    Q_PROPERTY(qreal viewportHeight READ viewportHeight WRITE setViewportHeight NOTIFY scrollChanged)
    Q_PROPERTY(qreal contentHeight READ contentHeight NOTIFY contentHeightChanged)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY shownChanged)

public:
    enum Role { DataIndexRole = Qt::UserRole + 1, ItemXRole, ItemYRole, ShownRole };

    explicit RecyclingListModel(QObject* parent = nullptr);
    ~RecyclingListModel() override;

    int totalItems() const { return _totalItems; }
    void setTotalItems(int count);
    int columns() const { return _settings.columns; }
    void setColumns(int columns);
    int rowsVisible() const { return _settings.rowsVisible; }
    void setRowsVisible(int rows);
    qreal cellWidth() const { return _settings.cellSize.x; }
    void setCellWidth(qreal width);
    qreal cellHeight() const { return _settings.cellSize.y; }
    void setCellHeight(qreal height);
    qreal spacingX() const { return _settings.spacing.x; }
    void setSpacingX(qreal spacing);
    qreal spacingY() const { return _settings.spacing.y; }
    void setSpacingY(qreal spacing);
    qreal scrollY() const { return _scrollY; }
    void setScrollY(qreal y);
    qreal viewportHeight() const { return _viewportHeight; }
    void setViewportHeight(qreal height);
    qreal contentHeight() const;
    int activeCount() const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override { }
    void componentComplete() override;

    /// Sets the list up again for the current count, as its owner does when the count changes.
    Q_INVOKABLE void initialize();

Q_SIGNALS:
    void totalItemsChanged();
    void gridChanged();
    void cellSizeChanged();
    void spacingChanged();
    void scrollChanged();
    void contentHeightChanged();
    void shownChanged();

private:
    template <typename T, typename V> void ChangeSetting(T& field, V value, void (RecyclingListModel::*changed)());
    void Follow();

    RecyclableScrollRect::Settings _settings;
    std::unique_ptr<RecyclableScrollRect> _list;
    int _totalItems = 0;
    qreal _scrollY = 0;
    qreal _viewportHeight = 0;
    int _rows = 0; // rows the views know of
    bool _complete = false; // set up once every setting is in
};

} // namespace brannoch
