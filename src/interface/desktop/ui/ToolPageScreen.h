#pragma once

#include "interface/desktop/ToolTransition.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace brannoch {

/// A full-screen page of the desktop that is no app (the console designer, the engines and consoles histories)
/// and plays the apps' opening and closing transitions itself on `root` (the foreground) and `content` (the part
/// that fades in). While it shows it holds the clock; a page that goes while open gives its pause layer back.
class ToolPageScreen : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QQuickItem* root READ root WRITE setRoot NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY partsChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    ~ToolPageScreen() override;

    QQuickItem* root() const { return _root; }
    void setRoot(QQuickItem* root);
    QQuickItem* content() const { return _content; }
    void setContent(QQuickItem* content);
    bool shown() const;

Q_SIGNALS:
    void partsChanged();
    void shownChanged();

protected:
    /// `leaving` names the close for the log should it fail as the page goes.
    ToolPageScreen(const char* leaving, QObject* parent);

    /// The apps' opening and closing transitions; a second open or close while one runs changes nothing. The
    /// page raises `shownChanged` itself once the rest of what it shows is ready.
    void OpenPage();
    void ClosePage();

private:
    const char* _leaving;
    QPointer<QQuickItem> _root;
    QPointer<QQuickItem> _content;
    std::unique_ptr<ToolTransition> _transition;
};

} // namespace brannoch
