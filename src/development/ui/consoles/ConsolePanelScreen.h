#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <sigc++/connection.h>
#include <vector>

namespace brannoch {

/// The console project's card in the HUD's column: what it shows now, and the moves its page plays.
class ConsolePanelScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString status READ status NOTIFY textsChanged)
    Q_PROPERTY(QString hypeText READ hypeText NOTIFY textsChanged)
    Q_PROPERTY(qreal progress READ progress NOTIFY stateChanged)
    Q_PROPERTY(bool aspectsExpanded READ aspectsExpanded NOTIFY stateChanged)
    Q_PROPERTY(QVariantList aspects READ aspects NOTIFY stateChanged)
    Q_PROPERTY(bool hypeShown READ hypeShown NOTIFY stateChanged)
    Q_PROPERTY(qreal hype READ hype NOTIFY stateChanged)

public:
    explicit ConsolePanelScreen(QObject* parent = nullptr);
    ~ConsolePanelScreen() override;

    bool shown() const;
    bool ready() const;
    QString title() const;
    QString status() const;
    QString hypeText() const;
    qreal progress() const;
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
    void moved(bool animated);
    void popIn();
    void shrinkAway();
    /// The bar and the status fade out and the release button fades in.
    void becameReady();
    void aspectsPanel(bool expanded);
    void hypePanel(bool shown);

private:
    std::vector<sigc::connection> _links;
};

} // namespace brannoch
