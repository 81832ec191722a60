#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The game project's card in the HUD's column: what the card shows now, and the moves to the next state that
/// the card's page plays (a rebuild sets everything at once).
class DevelopmentPanelScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString status READ status NOTIFY textsChanged)
    Q_PROPERTY(QString hypeText READ hypeText NOTIFY textsChanged)
    Q_PROPERTY(bool finishing READ finishing NOTIFY stateChanged)
    Q_PROPERTY(bool done READ done NOTIFY stateChanged)
    Q_PROPERTY(bool paused READ paused NOTIFY textsChanged)
    Q_PROPERTY(QVariantList bars READ bars NOTIFY stateChanged)
    Q_PROPERTY(int barSlots READ barSlots NOTIFY stateChanged)
    Q_PROPERTY(bool aspectsShown READ aspectsShown NOTIFY stateChanged)
    Q_PROPERTY(bool aspectsExpanded READ aspectsExpanded NOTIFY stateChanged)
    Q_PROPERTY(QVariantList aspects READ aspects NOTIFY stateChanged)
    Q_PROPERTY(bool hypeShown READ hypeShown NOTIFY stateChanged)
    Q_PROPERTY(qreal hype READ hype NOTIFY stateChanged)

public:
    explicit DevelopmentPanelScreen(QObject* parent = nullptr);
    ~DevelopmentPanelScreen() override;

    bool shown() const;
    QString title() const;
    QString status() const;
    QString hypeText() const;
    bool finishing() const;
    bool done() const;
    bool paused() const;
    QVariantList bars() const;
    int barSlots() const;
    bool aspectsShown() const;
    bool aspectsExpanded() const;
    QVariantList aspects() const;
    bool hypeShown() const;
    qreal hype() const;

    Q_INVOKABLE void release();
    Q_INVOKABLE void expandAspects();
    Q_INVOKABLE void shrinkAspects();

Q_SIGNALS:
    void stateChanged();
    void textsChanged();
    /// The card moves to the state above; `animated` false when it is set at once.
    void moved(bool animated);
    void popIn();
    void shrinkAway();
    void aspectsPanel(bool expanded);
    void hypePanel(bool shown);

private:
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
