/*
 * Drives the three tabs from loading to reading. The index of keys decides the marks for new
 * content, while the full lists are loaded separately, cached and turned into rows. A row's click
 * leads through ShowItem to the section's reader, which saves the read mark, and the marks are
 * then worked out again. The spinner and the refresh button are shared by all tabs, so a reply
 * touches them only when its own tab is current. Replies may come after the hub is gone and
 * therefore test a weak pointer first.
 */
#include "menu/community/CommunityHub.h"

#include "interface/audio/AudioController.h"
#include "menu/MainMenuAnimator.h"

#include <stdexcept>

namespace brannoch {

namespace {
// The bubbling sound of new content: 0.3 s of plays every 0.2 s, rising in pitch.
constexpr float BubbleLength = 0.3f;
constexpr float BubbleEvery = 0.2f;
constexpr float BubbleStartPitch = 2;
constexpr float BubbleEndPitch = 5;
constexpr float BubbleVolume = 0.6f;

bool IsList(int section)
{
    return section == CommunityHub::AnnouncementsSection || section == CommunityHub::ChangelogSection;
}
} // namespace

CommunityHub::CommunityHub() = default;

// Releasing _alive after this body makes the weak pointers in pending replies expire, so they
// return before using the hub.
CommunityHub::~CommunityHub()
{
    *_alive = false;
}

const std::optional<std::vector<FirestoreAnnouncement>>& CommunityHub::Items(int section) const
{
    // The questions have their own type and live in FaqPanel. Callers test IsList first or pass a
    // list section.
    if (!IsList(section))
        throw std::out_of_range("The questions are no list of items");
    return section == ChangelogSection ? _changelog : _announcements;
}

bool CommunityHub::EmptyNotice(int section) const
{
    const auto& items = Items(section);
    // A list that is not loaded has no value and gives no notice; only a loaded list without items
    // does.
    return items && items->empty();
}

std::deque<AnnouncementSelectionPrefab>& CommunityHub::Rows(int section)
{
    return section == ChangelogSection ? _changelogRows : _announcementRows;
}

const MenuPage& CommunityHub::View(int section) const
{
    // ViewOf only picks a member and changes nothing, so the cast lets both versions share one
    // switch.
    return const_cast<CommunityHub*>(this)->ViewOf(section);
}

std::vector<MenuPage*> CommunityHub::Fades()
{
    return { &_page, &_refreshButton, &_newPing, &_announcementsPing, &_changelogPing, &_announcementsView,
        &_changelogView, &_faq.Fade() };
}

MenuPage& CommunityHub::ViewOf(int section)
{
    switch (section) {
    case AnnouncementsSection:
        return _announcementsView;
    case ChangelogSection:
        return _changelogView;
    default:
        return _faq.Fade();
    }
}

void CommunityHub::Start()
{
    TryLoadIndexFile();
}

void CommunityHub::TryLoadIndexFile()
{
    // One request at a time, and none after a success. A failed load leaves both conditions false,
    // so the refresh button can ask again.
    if (_index || _indexLoading)
        return;
    _announcementsView.Snap(false);
    _changelogView.Snap(false);
    _announcementsPing.Snap(false);
    _changelogPing.Snap(false);
    _spinner.ShowInstantly();
    _refreshButton.Snap(false);
    _newPing.Snap(false);
    _indexLoading = true;
    std::weak_ptr<bool> alive = _alive;
    FirestoreController::LoadIndexFile(
        [this, alive](FirestoreIndexFile index) {
            if (alive.expired())
                return;
            _indexLoading = false;
            _index = std::move(index);
            // Opening the page before the index came may already have started the list.
            if (PageOpen() && !_announcements && !_loading[AnnouncementsSection])
                TryLoadList(AnnouncementsSection);
            else if (!_loading[static_cast<std::size_t>(_section)])
                _spinner.Close(FadeTime);
            // The stored index must be set before the next two calls: UpdateTopPanelPings returns
            // at once without it.
            CheckPing(*_index);
            UpdateTopPanelPings();
            onChanged.emit();
        },
        [this, alive] {
            if (alive.expired())
                return;
            _indexLoading = false;
            _spinner.Close(FadeTime);
            _refreshButton.Open(FadeTime, FadeTime);
            onChanged.emit();
        });
}

void CommunityHub::CheckPing(const FirestoreIndexFile& index)
{
    const auto unread = [](bool isChangelog, const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            if (!AnnouncementPanel::IsRead(isChangelog, key))
                return true;
        }
        return false;
    };
    // The search stops at the first unread key, so the sound is started once however many items
    // are new.
    if (unread(false, index.announcements) || unread(true, index.updateLogs)) {
        _newPing.Open(FadeTime);
        AudioController::SoundTransition(
            "bubble", BubbleLength, BubbleEvery, BubbleStartPitch, BubbleEndPitch, BubbleVolume, BubbleVolume, 0, true);
    }
}

bool CommunityHub::AllRead(bool isChangelog) const
{
    // Reads the index without a check, so callers must make sure that it is loaded.
    const auto& keys = isChangelog ? _index->updateLogs : _index->announcements;
    for (const std::string& key : keys) {
        if (!AnnouncementPanel::IsRead(isChangelog, key))
            return false;
    }
    return true;
}

void CommunityHub::UpdateTopPanelPings()
{
    if (!_index)
        return;
    // Kept for the end of the method, because the menu's mark goes only when both lists are read.
    // With one unread announcement and one unread update log, reading the announcement closes its
    // tab's mark alone; reading the update log then closes the other tab's mark and the menu's.
    const bool announcementsRead = AllRead(false);
    if (announcementsRead)
        _announcementsPing.Close(FadeTime);
    else
        _announcementsPing.Snap(true);
    if (!AllRead(true)) {
        _changelogPing.Snap(true);
        return;
    }
    _changelogPing.Close(FadeTime);
    if (announcementsRead)
        _newPing.Close(FadeTime);
}

void CommunityHub::TryLoadList(int section)
{
    // Set before the request, so that a reply arriving during the call clears the flag and not the
    // other way round.
    _loading[static_cast<std::size_t>(section)] = true;
    if (_section == section)
        _spinner.Show(FadeTime);
    // The section is captured by value because the player may have changed tabs when the reply
    // comes.
    std::weak_ptr<bool> alive = _alive;
    auto success = [this, alive, section](std::vector<FirestoreAnnouncement> items) {
        if (!alive.expired())
            ListLoaded(section, std::move(items));
    };
    auto failure = [this, alive, section] {
        if (!alive.expired())
            ListFailed(section);
    };
    if (section == ChangelogSection)
        FirestoreController::LoadChangelog(std::move(success), std::move(failure));
    else
        FirestoreController::LoadAnnouncements(std::move(success), std::move(failure));
}

void CommunityHub::ListLoaded(int section, std::vector<FirestoreAnnouncement> items)
{
    auto& cache = section == ChangelogSection ? _changelog : _announcements;
    // A list the rows are built on stays: the rows and the reader point into it.
    if (!cache)
        cache = std::move(items);
    _loading[static_cast<std::size_t>(section)] = false;
    // The player is on another tab: the list stays cached and SelectSection builds its rows later.
    // The spinner now serves the other tab and is left alone.
    if (_section != section) {
        onChanged.emit();
        return;
    }
    _spinner.Close(FadeTime);
    _refreshButton.Snap(false);
    if (!cache->empty()) {
        MenuPage& view = ViewOf(section);
        if (!view.Active())
            view.Open(FadeTime);
        BuildRows(section);
        // With the page closed there is nobody to see the fade that BuildRows started, so the view
        // is set to its shown state at once.
        if (!PageOpen())
            view.Snap(true);
    }
    onChanged.emit();
}

void CommunityHub::ListFailed(int section)
{
    _loading[static_cast<std::size_t>(section)] = false;
    if (_section == section) {
        _spinner.Close(FadeTime);
        _refreshButton.Open(FadeTime, FadeTime);
    }
    onChanged.emit();
}

void CommunityHub::TryLoadFaq()
{
    _loading[QuestionsSection] = true;
    if (_section == QuestionsSection)
        _spinner.Show(FadeTime);
    std::weak_ptr<bool> alive = _alive;
    FirestoreController::LoadFaqs(
        [this, alive](std::vector<FirestoreFrequentlyAskedQuestion> questions) {
            if (alive.expired())
                return;
            _loading[QuestionsSection] = false;
            // Answers that come after the player left the tab are dropped; the tab loads again when shown.
            if (_section != QuestionsSection) {
                onChanged.emit();
                return;
            }
            _spinner.Close(FadeTime);
            _refreshButton.Snap(false);
            // Init copies the texts into rows, so the questions need not outlive this reply.
            _faq.Init(questions);
            _questionsLoaded = true;
            if (!questions.empty())
                _faq.Fade().Open(FadeTime);
            onChanged.emit();
        },
        [this, alive] {
            // ListFailed also suits the questions, as it touches only the loading flag, which
            // exists for all three sections, and the shared controls.
            if (!alive.expired())
                ListFailed(QuestionsSection);
        });
}

void CommunityHub::BuildRows(int section)
{
    // Items throws for the questions and _built has just two entries, so only list sections may be
    // passed. Rows are built once per section; an empty list leaves the flag unset.
    const auto& items = Items(section);
    if (_built[static_cast<std::size_t>(section)] || !items || items->empty())
        return;
    _built[static_cast<std::size_t>(section)] = true;
    auto& rows = Rows(section);
    for (std::size_t i = 0; i < items->size(); ++i) {
        // A deque keeps its elements in place as it grows. The rows need that, as they cannot be
        // copied and their pending downloads hold their address.
        AnnouncementSelectionPrefab& row = rows.emplace_back();
        const int index = static_cast<int>(i);
        row.Initialize((*items)[i], [this, section, index] { ShowItem(section, index); },
            [this, section](
                const std::string& key, PreviewPicture picture) { PictureLoaded(section, key, std::move(picture)); },
            section == ChangelogSection);
    }
    // Clicking the first row fills the reader through ShowItem, which also marks that item read.
    // It comes after the loop so that the rows are complete when ShowItem searches them.
    rows.front().OnClick();
    if (_section == section) {
        MenuPage& view = ViewOf(section);
        view.Snap(false);
        view.Open(FadeTime);
    }
    onChanged.emit();
}

void CommunityHub::SelectAnnouncement(int index)
{
    ShowItem(AnnouncementsSection, index);
}

void CommunityHub::SelectUpdateLog(int index)
{
    ShowItem(ChangelogSection, index);
}

void CommunityHub::ShowItem(int section, int index)
{
    // Taken directly and not through Items(), because the reader raises the views and likes in the
    // cached record and needs it non-const.
    auto& items = section == ChangelogSection ? _changelog : _announcements;
    if (!items || index < 0 || index >= static_cast<int>(items->size()))
        return;
    AnnouncementPanel& reader = Reader(section);
    FirestoreAnnouncement& record = (*items)[static_cast<std::size_t>(index)];
    // The cached list is not replaced once set, so the address identifies the item. Clicking the
    // shown row again ends here.
    if (reader.Shown() == &record)
        return;
    auto& rows = Rows(section);
    // The reader still holds the previous key at this point; after ShowAnnouncement the old row
    // could not be found. The clicked row selects itself once this method returns.
    if (reader.Shown()) {
        for (AnnouncementSelectionPrefab& row : rows) {
            if (row.Key() == reader.CurrentKey()) {
                row.Deselect();
                break;
            }
        }
    }
    const auto& pictures = section == ChangelogSection ? _changelogPictures : _announcementPictures;
    const auto picture = pictures.find(record.key);
    // Without a stored picture the reader gets null, and PictureLoaded delivers it when the
    // download ends.
    reader.ShowAnnouncement(record, picture == pictures.end() ? nullptr : picture->second);
    UpdateTopPanelPings();
}

void CommunityHub::PictureLoaded(int section, const std::string& key, PreviewPicture picture)
{
    auto& pictures = section == ChangelogSection ? _changelogPictures : _announcementPictures;
    // Stored even when another item is on view, so that ShowItem finds it later.
    pictures[key] = picture;
    AnnouncementPanel& reader = Reader(section);
    if (reader.Shown() && reader.CurrentKey() == key)
        reader.SetPreviewSprite(std::move(picture));
}

void CommunityHub::SelectSection(int section)
{
    if (section < AnnouncementsSection || section > QuestionsSection || section == _shownSection)
        return;
    // Must come before _shownSection changes, or the new tab's view would be closed instead of the
    // old one's.
    ViewOf(_shownSection).Close(FadeTime);
    _shownSection = section;
    _section = section;
    _refreshButton.Close(FadeTime);
    // A loaded but empty list counts as content, so it is not requested again; its view just stays
    // closed.
    const bool hasContent = IsList(section) ? Items(section).has_value() : _questionsLoaded;
    const bool loading = _loading[static_cast<std::size_t>(section)];
    if (hasContent && !loading) {
        if (!IsList(section) || !Items(section)->empty())
            ViewOf(section).Open(FadeTime);
        if (IsList(section)) {
            // Read before BuildRows sets it. Rows built just now have already asked for their
            // pictures, so only older rows are reactivated.
            const bool built = _built[static_cast<std::size_t>(section)];
            BuildRows(section);
            if (built) {
                for (AnnouncementSelectionPrefab& row : Rows(section))
                    row.Reactivate();
            }
        }
        _spinner.Close(FadeTime);
    } else if (!hasContent && !loading) {
        if (IsList(section))
            TryLoadList(section);
        else
            TryLoadFaq();
    } else {
        _spinner.Show(FadeTime);
    }
    onChanged.emit();
}

void CommunityHub::Open()
{
    // Only the two lists are requested here; the questions load from SelectSection or the refresh
    // button.
    if (IsList(_section) && !Items(_section) && !_loading[static_cast<std::size_t>(_section)])
        TryLoadList(_section);
    _open = true;
    MainMenuAnimator::Instance().ShowPanel(_page);
    if (IsList(_section) && Items(_section))
        BuildRows(_section);
    onChanged.emit();
}

void CommunityHub::Close()
{
    _open = false;
    MainMenuAnimator::Instance().ClosePanel(_page);
    onChanged.emit();
}

void CommunityHub::RefreshButtonPressed()
{
    _refreshButton.Close(FadeTime);
    // The index is what failed, so it is retried first. Its success handler starts the
    // announcements if the page is open and they are neither loaded nor loading.
    if (!_index) {
        TryLoadIndexFile();
        return;
    }
    if (IsList(_section)) {
        if (!Items(_section) && !_loading[static_cast<std::size_t>(_section)])
            TryLoadList(_section);
    } else if (!_questionsLoaded && !_loading[QuestionsSection]) {
        TryLoadFaq();
    }
}

} // namespace brannoch
