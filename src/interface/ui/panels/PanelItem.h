#pragma once

#include "interface/panels/UIPanel.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

class QuickElement;

/// The base of the kit's panels: it remembers whether it is shown and shows or hides itself with a fade, a scale
/// pop or both. From the start of its hide it takes no pointer or key input, and `showing` counts its showings so
/// that a confirm on it acts once per showing.
class PanelItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PanelBase)
    Q_PROPERTY(bool alphaAnimation READ alphaAnimation WRITE setAlphaAnimation NOTIFY switchesChanged)
    Q_PROPERTY(bool scaleAnimation READ scaleAnimation WRITE setScaleAnimation NOTIFY switchesChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    Q_PROPERTY(int showing READ showing NOTIFY shownChanged)

public:
    explicit PanelItem(QQuickItem* parent = nullptr);
    ~PanelItem() override;

    bool alphaAnimation() const { return _panel->alphaAnimation; }
    void setAlphaAnimation(bool on);
    bool scaleAnimation() const { return _panel->scaleAnimation; }
    void setScaleAnimation(bool on);
    bool shown() const;
    bool interactive() const { return _interactive; }
    void setInteractive(bool interactive);
    int showing() const;

    Q_INVOKABLE void show();
    Q_INVOKABLE void hide();
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void showInstantly();
    Q_INVOKABLE void hideInstantly();

Q_SIGNALS:
    void switchesChanged();
    void shownChanged();
    void interactiveChanged();

protected:
    void componentComplete() override;

private:
    QuickElement* _element;
    std::unique_ptr<UIPanel> _panel;
    bool _interactive = true;
};

} // namespace brannoch
