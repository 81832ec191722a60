#include "NewsReaderScreen.h"

#include "chronicle/news/News.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"

namespace brannoch {

namespace {
/// What an item without an icon of its own shows.
constexpr const char* DefaultIcon = "icon.news";
} // namespace

NewsReaderScreen::NewsReaderScreen(QObject* parent)
    : QObject(parent)
{
    if (News::Exists())
        _open = News::Instance().onOpenNew.connect([this](std::int32_t id) { Open(id); });
}

NewsReaderScreen::~NewsReaderScreen()
{
    _open.disconnect();
}

void NewsReaderScreen::Open(int id)
{
    const bool read = Guarded("news item", [this, id] {
        const New& item = News::GetNew(id);
        _title = Q(News::GetNewTitleString(item));
        _text = Q(News::GetNewText(item));
        _date = Q(item.date);
        const bool ownIcon = !item.icon.empty() && RuntimeSpritesController::LoadSprite(item.icon) != nullptr;
        _icon = ownIcon ? Q(item.icon) : QString::fromLatin1(DefaultIcon);
        _id = id;
    });
    if (!read)
        return;
    Q_EMIT changed();
    Q_EMIT showRequested();
}

} // namespace brannoch
