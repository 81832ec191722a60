#pragma once

#include "menu/LoadingBar.h"
#include "menu/MenuPage.h"
#include "menu/community/AnnouncementPanel.h"
#include "menu/community/AnnouncementSelectionPrefab.h"
#include "menu/community/FaqPanel.h"
#include "menu/community/FirestoreController.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <sigc++/signal.h>
#include <vector>

namespace brannoch {

/// The community page of the main menu: the studio's announcements, the changelog of update logs and answers to
/// frequent questions, on three tabs. Each list is loaded when first shown and kept for the menu scene; a failed
/// load offers a refresh button. The player's read and like marks live in the settings, so the menu can mark what is
/// new: a mark on the menu's button, one on each of the first two tabs and a dot on each unread row. One per menu
/// scene.
class CommunityHub {
public:
    enum Section { AnnouncementsSection = 0, ChangelogSection = 1, QuestionsSection = 2 };
    static constexpr float FadeTime = 0.25f;

    CommunityHub();
    ~CommunityHub();
    CommunityHub(const CommunityHub&) = delete;
    CommunityHub& operator=(const CommunityHub&) = delete;

    /// The menu scene started: the index is requested, even while the page is closed.
    void Start();
    void Open();
    void Close();
    void RefreshButtonPressed();
    /// The tab bar moved to `section`.
    void SelectSection(int section);

    void SelectAnnouncement(int index);
    void SelectUpdateLog(int index);
    void CheckPing(const FirestoreIndexFile& index);
    void UpdateTopPanelPings();

    int CurrentSection() const { return _section; }
    /// Opened and not closed since, also while its fade runs.
    bool PageOpen() const { return _open; }
    const std::optional<FirestoreIndexFile>& Index() const { return _index; }
    /// The cached list of a section (announcements or changelog), none until loaded.
    const std::optional<std::vector<FirestoreAnnouncement>>& Items(int section) const;
    bool Loading(int section) const { return _loading.at(static_cast<std::size_t>(section)); }
    bool QuestionsLoaded() const { return _questionsLoaded; }
    /// Whether the section's list is loaded and holds no item: its notice says so.
    bool EmptyNotice(int section) const;

    std::deque<AnnouncementSelectionPrefab>& Rows(int section);
    const std::deque<AnnouncementSelectionPrefab>& Rows(int section) const
    {
        return section == ChangelogSection ? _changelogRows : _announcementRows;
    }
    AnnouncementPanel& Reader(int section)
    {
        return section == ChangelogSection ? _changelogPanel : _announcementPanel;
    }
    const AnnouncementPanel& Reader(int section) const
    {
        return section == ChangelogSection ? _changelogPanel : _announcementPanel;
    }
    FaqPanel& Questions() { return _faq; }
    const FaqPanel& Questions() const { return _faq; }

    MenuPage& Page() { return _page; }
    const LoadingBar& Spinner() const { return _spinner; }
    LoadingBar& Spinner() { return _spinner; }
    const MenuPage& RefreshButton() const { return _refreshButton; }
    /// The "new" mark on the menu's button.
    const MenuPage& NewPing() const { return _newPing; }
    const MenuPage& AnnouncementsTabPing() const { return _announcementsPing; }
    const MenuPage& ChangelogTabPing() const { return _changelogPing; }
    const MenuPage& View(int section) const;
    /// Every faded part of the page, for a screen to follow.
    std::vector<MenuPage*> Fades();

    /// Told when rows were built, a list arrived, or a notice changed.
    sigc::signal<void()> onChanged;

private:
    void TryLoadIndexFile();
    void TryLoadList(int section);
    void TryLoadFaq();
    void ListLoaded(int section, std::vector<FirestoreAnnouncement> items);
    void ListFailed(int section);
    void BuildRows(int section);
    void ShowItem(int section, int index);
    void PictureLoaded(int section, const std::string& key, PreviewPicture picture);
    bool AllRead(bool isChangelog) const;
    MenuPage& ViewOf(int section);

    MenuPage _page;
    bool _open = false;
    int _section = AnnouncementsSection;
    int _shownSection = AnnouncementsSection;
    std::optional<FirestoreIndexFile> _index;
    bool _indexLoading = false;
    std::optional<std::vector<FirestoreAnnouncement>> _announcements;
    std::optional<std::vector<FirestoreAnnouncement>> _changelog;
    bool _questionsLoaded = false;
    std::array<bool, 3> _loading {};
    std::array<bool, 2> _built {};
    std::deque<AnnouncementSelectionPrefab> _announcementRows;
    std::deque<AnnouncementSelectionPrefab> _changelogRows;
    AnnouncementPanel _announcementPanel { false };
    AnnouncementPanel _changelogPanel { true };
    FaqPanel _faq;
    LoadingBar _spinner;
    MenuPage _refreshButton;
    MenuPage _newPing;
    MenuPage _announcementsPing;
    MenuPage _changelogPing;
    MenuPage _announcementsView;
    MenuPage _changelogView;
    std::map<std::string, PreviewPicture> _announcementPictures;
    std::map<std::string, PreviewPicture> _changelogPictures;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
