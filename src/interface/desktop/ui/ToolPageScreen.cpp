/*
 * Binds a page's root and content items to the transition object that the apps' opening and
 * closing animations run on. The setters fill in its two canvases, OpenPage and ClosePage hand it
 * to AppsManager, and the destructor closes a page that is still shown.
 */
#include "ToolPageScreen.h"

#include "interface/animation/Animations.h"
#include "interface/desktop/AppsManager.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/animation/QuickElement.h"
#include "platform/time/Tweener.h"

namespace brannoch {

ToolPageScreen::ToolPageScreen(const char* leaving, QObject* parent)
    : QObject(parent)
    , _leaving(leaving)
    , _transition(std::make_unique<ToolTransition>(Animations::Instance()))
{ }

ToolPageScreen::~ToolPageScreen()
{
    if (_transition->Shown())
        Guarded(_leaving, [this] { AppsManager::PlayCloseAppAnim(*_transition); });
    // Tweens keyed to the transition must go before the member is freed, including any the close
    // above has just started.
    Tweener::Instance().Kill(_transition.get());
}

void ToolPageScreen::setRoot(QQuickItem* root)
{
    _root = root;
    _transition->fgCanvas = root ? QuickElement::For(root) : nullptr;
    Q_EMIT partsChanged();
}

void ToolPageScreen::setContent(QQuickItem* content)
{
    _content = content;
    _transition->bgCanvas = content ? QuickElement::For(content) : nullptr;
    Q_EMIT partsChanged();
}

bool ToolPageScreen::shown() const
{
    return _transition->Shown();
}

void ToolPageScreen::OpenPage()
{
    AppsManager::PlayOpenAppAnim(*_transition);
}

void ToolPageScreen::ClosePage()
{
    AppsManager::PlayCloseAppAnim(*_transition);
}

} // namespace brannoch
