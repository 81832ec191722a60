/*
 * Shows a CommunityHub to QML and passes QML's clicks back to it. The constructor turns the hub's
 * signals into five Qt signals and only then starts it. After a signal QML reads the bound
 * properties again, and the lists and reader maps are built anew from the hub's present state.
 * Rows carry a plain callback in place of a signal, so WatchRows attaches one to new rows when the
 * hub reports a change. The destructor undoes both kinds of link.
 */
#include "menu/ui/community/CommunityHubScreen.h"

#include "interface/ui/ScreenGuard.h"

#include <QByteArray>
#include <utility>

namespace brannoch {

namespace {
QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}
} // namespace

CommunityHubScreen::CommunityHubScreen(QObject* parent)
    : QObject(parent)
    , _hub(std::make_unique<CommunityHub>())
{
    // One handler serves the pages and the spinner, so a step of one fade makes QML read all the
    // fade properties again.
    const auto fades = [this] { Q_EMIT fadesChanged(); };
    for (MenuPage* page : _hub->Fades())
        _connections.push_back(page->onChanged.connect(fades));
    _connections.push_back(_hub->Spinner().onChanged.connect(fades));
    for (int section : { CommunityHub::AnnouncementsSection, CommunityHub::ChangelogSection }) {
        AnnouncementPanel& reader = _hub->Reader(section);
        const auto readers = [this] { Q_EMIT readersChanged(); };
        _connections.push_back(reader.onChanged.connect(readers));
        // A reader's own fades go to readersChanged, since the map built by Reader carries their
        // opacities.
        for (MenuPage* page : reader.Fades())
            _connections.push_back(page->onChanged.connect(readers));
        _connections.push_back(reader.Spinner().onChanged.connect(readers));
    }
    _connections.push_back(_hub->Questions().onChanged.connect([this] { Q_EMIT questionsChanged(); }));
    _connections.push_back(_hub->onChanged.connect([this] {
        // New rows are wired before the signals go out, so a handler that acts on one already has
        // its changes reported. The hub's signal does not say what changed, so all the content
        // signals follow.
        WatchRows();
        Q_EMIT contentChanged();
        Q_EMIT rowsChanged();
        Q_EMIT readersChanged();
        Q_EMIT questionsChanged();
    }));
    // Started last, with the links in place, so that changes made during the start are reported.
    Guarded("CommunityHubScreen", [this] { _hub->Start(); });
}

CommunityHubScreen::~CommunityHubScreen()
{
    // The hub is destroyed after this body; with the links cut, its own destruction cannot emit
    // through this screen.
    for (sigc::connection& connection : _connections)
        connection.disconnect();
    for (int section : { CommunityHub::AnnouncementsSection, CommunityHub::ChangelogSection }) {
        for (AnnouncementSelectionPrefab& row : _hub->Rows(section))
            row.onChanged = nullptr;
    }
}

void CommunityHubScreen::WatchRows()
{
    for (int section : { CommunityHub::AnnouncementsSection, CommunityHub::ChangelogSection }) {
        auto& rows = _hub->Rows(section);
        // Begins at the first row not yet wired: with 5 watched and 8 present, rows 5, 6 and 7 get
        // the callback and the count becomes 8. Rows below the count are taken to have theirs.
        for (std::size_t i = _watchedRows[section]; i < rows.size(); ++i)
            rows[i].onChanged = [this] {
                Q_EMIT rowsChanged();
                Q_EMIT readersChanged();
            };
        _watchedRows[section] = rows.size();
    }
}

bool CommunityHubScreen::announcementsEmpty() const
{
    return _hub->EmptyNotice(CommunityHub::AnnouncementsSection);
}

bool CommunityHubScreen::changelogEmpty() const
{
    return _hub->EmptyNotice(CommunityHub::ChangelogSection);
}

QString CommunityHubScreen::PictureSource(const PreviewPicture& picture) const
{
    if (!picture)
        return {};
    // The key is the picture's address in memory, so the base64 text is built on the first request
    // and later reads return the stored one.
    auto it = _pictures.find(picture.get());
    if (it == _pictures.end()) {
        // Borrows the picture's bytes without a copy, which is enough because toBase64 makes its
        // own result in the next statement.
        const QByteArray bytes = QByteArray::fromRawData(picture->data(), static_cast<qsizetype>(picture->size()));
        it = _pictures.insert(
            picture.get(), QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64()));
    }
    return it.value();
}

QVariantList CommunityHubScreen::Rows(int section) const
{
    QVariantList rows;
    for (const AnnouncementSelectionPrefab& row : _hub->Rows(section)) {
        using Preview = AnnouncementSelectionPrefab::Preview;
        // A picture is encoded only in the Picture state; in the others its address is an empty
        // string.
        rows.append(QVariantMap {
            { "key", Text(row.Key()) },
            { "title", Text(row.Title()) },
            { "date", Text(row.Date()) },
            { "selected", row.Selected() },
            { "unread", row.Unread() },
            { "loading", row.PreviewState() == Preview::Loading },
            { "picture", row.PreviewState() == Preview::Picture ? PictureSource(row.Picture()) : QString() },
        });
    }
    return rows;
}

QVariantMap CommunityHubScreen::Reader(int section) const
{
    const AnnouncementPanel& reader = _hub->Reader(section);
    // Null when the reader shows no announcement; views and likes then read 0. An inactive fade
    // also reads as 0, whatever its alpha.
    const FirestoreAnnouncement* shown = reader.Shown();
    return QVariantMap {
        { "shown", shown != nullptr },
        { "title", Text(reader.Title()) },
        { "text", Text(reader.Text()) },
        { "dateAndAuthor", Text(reader.DateAndAuthor()) },
        { "views", shown ? shown->views : 0 },
        { "likes", shown ? shown->likes : 0 },
        { "likedOpacity", reader.LikedFade().Active() ? reader.LikedFade().Alpha() : 0.0f },
        { "liked", reader.Liked() },
        { "linkShown", reader.LinkShown() },
        { "linkText", Text(reader.LinkText()) },
        { "previewShown", reader.PreviewShown() },
        { "picture", PictureSource(reader.Picture()) },
        { "pictureOpacity", reader.PictureFade().Active() ? reader.PictureFade().Alpha() : 0.0f },
        { "spinnerOpacity", reader.Spinner().Active() ? reader.Spinner().Alpha() : 0.0f },
        { "spinnerRotation", reader.Spinner().Rotation() },
    };
}

QVariantList CommunityHubScreen::questions() const
{
    QVariantList questions;
    // The unique_ptr gives a mutable hub even in a const method; as_const picks the const access,
    // as a getter only reads.
    const FaqPanel& faq = std::as_const(*_hub).Questions();
    for (const FaqPrefab& row : faq.Rows()) {
        questions.append(QVariantMap {
            { "question", Text(row.Question()) },
            { "answer", Text(row.Answer()) },
            { "expanded", row.Expanded() },
            { "iconAngle", row.IconAngle() },
        });
    }
    return questions;
}

void CommunityHubScreen::open()
{
    Guarded("CommunityHubScreen::open", [this] { _hub->Open(); });
}

void CommunityHubScreen::close()
{
    Guarded("CommunityHubScreen::close", [this] { _hub->Close(); });
}

void CommunityHubScreen::refresh()
{
    Guarded("CommunityHubScreen::refresh", [this] { _hub->RefreshButtonPressed(); });
}

void CommunityHubScreen::selectSection(int section)
{
    Guarded("CommunityHubScreen::selectSection", [&] { _hub->SelectSection(section); });
}

void CommunityHubScreen::selectItem(int section, int index)
{
    Guarded("CommunityHubScreen::selectItem", [&] {
        auto& rows = _hub->Rows(section);
        // QML's index may be stale or -1: with 3 rows, 0 to 2 are clicked, while -1 and 3 do
        // nothing. The sign is tested before the cast to an unsigned size.
        if (index >= 0 && index < static_cast<int>(rows.size()))
            rows[static_cast<std::size_t>(index)].OnClick();
    });
}

void CommunityHubScreen::like(int section)
{
    Guarded("CommunityHubScreen::like", [&] { _hub->Reader(section).LikeButtonClick(); });
}

void CommunityHubScreen::openLink(int section)
{
    Guarded("CommunityHubScreen::openLink", [&] { _hub->Reader(section).LinkClick(); });
}

void CommunityHubScreen::clickQuestion(int index)
{
    Guarded("CommunityHubScreen::clickQuestion", [&] { _hub->Questions().Click(index); });
}

} // namespace brannoch
