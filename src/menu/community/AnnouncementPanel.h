#pragma once

#include "menu/LoadingBar.h"
#include "menu/MenuPage.h"
#include "menu/community/FirestoreAnnouncement.h"
#include "menu/community/PreviewPicture.h"

#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The reader of the community hub: one announcement or update log with its picture, texts, views and likes, its
/// like button and its link. The first showing of an item marks it read and counts a view; a like counts once per
/// installation.
class AnnouncementPanel {
public:
    static constexpr const char* AnnouncementReadPrefix = "announcement_read.";
    static constexpr const char* UpdateLogReadPrefix = "update_log_read.";
    static constexpr const char* AnnouncementLikedPrefix = "announcement_liked.";
    static constexpr const char* UpdateLogLikedPrefix = "update_log_liked.";

    explicit AnnouncementPanel(bool isChangelog);

    /// Whether an item of this kind was shown in a reader, or liked.
    static bool IsRead(bool isChangelog, const std::string& key);
    static bool IsLiked(bool isChangelog, const std::string& key);

    /// Shows `record` (which stays the hub's; its counts follow the player's view and like) with its picture, none
    /// while it is not downloaded.
    void ShowAnnouncement(FirestoreAnnouncement& record, PreviewPicture picture);
    void SetPreviewSprite(PreviewPicture picture);
    void LikeButtonClick();
    /// Opens the item's link, only a web or mail address.
    void LinkClick();

    bool IsChangelog() const { return _isChangelog; }
    const std::string& CurrentKey() const { return _currentKey; }
    const FirestoreAnnouncement* Shown() const { return _shown; }
    std::string Title() const;
    std::string Text() const;
    std::string DateAndAuthor() const;
    bool Liked() const;
    /// The link button shows only for a link the game may open.
    bool LinkShown() const;
    std::string LinkText() const;
    bool PreviewShown() const { return _previewShown; }
    const PreviewPicture& Picture() const { return _picture; }
    const MenuPage& PictureFade() const { return _pictureFade; }
    const MenuPage& LikedFade() const { return _likedFade; }
    /// The picture's and the heart's fades, for a screen to follow.
    std::vector<MenuPage*> Fades() { return { &_pictureFade, &_likedFade }; }
    const LoadingBar& Spinner() const { return _spinner; }
    LoadingBar& Spinner() { return _spinner; }

    sigc::signal<void()> onChanged;

private:
    bool _isChangelog;
    FirestoreAnnouncement* _shown = nullptr;
    std::string _currentKey;
    bool _previewShown = false;
    PreviewPicture _picture;
    MenuPage _pictureFade;
    MenuPage _likedFade;
    LoadingBar _spinner;
};

} // namespace brannoch
