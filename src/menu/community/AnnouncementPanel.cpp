/*
 * Shows one item of a kind fixed at construction and records what the player did with it.
 * ShowAnnouncement sets the item that the other methods read, so before it runs the texts are
 * empty and the like and link clicks do nothing. Read and like marks are saved as boolean settings
 * under a prefix per kind, while the counts are raised in the caller's record and reported through
 * FirestoreController. A picture comes either with the item or later through SetPreviewSprite.
 */
#include "menu/community/AnnouncementPanel.h"

#include "core/saves/SavesController.h"
#include "menu/community/CommunityTexts.h"
#include "menu/community/FirestoreController.h"
#include "platform/web/SystemBrowser.h"
#include "platform/web/WebClient.h"

namespace brannoch {

namespace {
constexpr float FadeTime = 0.25f;
}

AnnouncementPanel::AnnouncementPanel(bool isChangelog)
    : _isChangelog(isChangelog)
{ }

bool AnnouncementPanel::IsRead(bool isChangelog, const std::string& key)
{
    // The setting's name is prefix plus key, so key "a1" gives "announcement_read.a1" or
    // "update_log_read.a1", and equal keys of the two kinds do not clash. An item with no stored
    // setting counts as unread.
    return SavesController::GetBoolSetting((isChangelog ? UpdateLogReadPrefix : AnnouncementReadPrefix) + key, false);
}

bool AnnouncementPanel::IsLiked(bool isChangelog, const std::string& key)
{
    return SavesController::GetBoolSetting((isChangelog ? UpdateLogLikedPrefix : AnnouncementLikedPrefix) + key, false);
}

void AnnouncementPanel::ShowAnnouncement(FirestoreAnnouncement& record, PreviewPicture picture)
{
    // Only the address is kept, so the record must stay in place for as long as this panel shows
    // it.
    _shown = &record;
    _currentKey = record.key;
    if (!IsRead(_isChangelog, record.key)) {
        SavesController::SetBoolSetting(
            (_isChangelog ? UpdateLogReadPrefix : AnnouncementReadPrefix) + record.key, true);
        ++record.views;
        if (_isChangelog)
            FirestoreController::SetChangelogRead(record.key);
        else
            FirestoreController::SetAnnouncementRead(record.key);
    }
    // Liked() reads _shown and _currentKey, so both must already hold the new item. Snapping keeps
    // the last item's heart from fading over this one.
    _likedFade.Snap(Liked());
    _previewShown = IsWebAddress(record.previewImageLink);
    if (!_previewShown) {
        _picture.reset();
        _pictureFade.Snap(false);
        _spinner.Close(0);
    } else if (!picture) {
        // A picture is expected but not here yet: the previous item's picture is dropped and the
        // spinner runs until SetPreviewSprite.
        _picture.reset();
        _pictureFade.Snap(false);
        _spinner.Show(FadeTime);
    } else {
        _picture = std::move(picture);
        _pictureFade.Snap(true);
        _spinner.Close(0);
    }
    onChanged.emit();
}

void AnnouncementPanel::SetPreviewSprite(PreviewPicture picture)
{
    _picture = std::move(picture);
    _pictureFade.Snap(false);
    _pictureFade.Open(FadeTime);
    _spinner.Close(FadeTime);
    onChanged.emit();
}

void AnnouncementPanel::LikeButtonClick()
{
    // The saved setting blocks a second like, even in a later session.
    if (!_shown || IsLiked(_isChangelog, _currentKey))
        return;
    ++_shown->likes;
    SavesController::SetBoolSetting(
        (_isChangelog ? UpdateLogLikedPrefix : AnnouncementLikedPrefix) + _currentKey, true);
    _likedFade.Open(FadeTime);
    if (_isChangelog)
        FirestoreController::LikeChangelog(_currentKey);
    else
        FirestoreController::LikeAnnouncement(_currentKey);
    onChanged.emit();
}

void AnnouncementPanel::LinkClick()
{
    // LinkShown() has checked both the item and its optional link, so the dereference needs no
    // check of its own.
    if (LinkShown())
        SystemBrowser::Open(*_shown->link);
}

std::string AnnouncementPanel::Title() const
{
    return _shown ? CommunityTexts::InLanguage(_shown->titles) : std::string();
}

std::string AnnouncementPanel::Text() const
{
    return _shown ? CommunityTexts::Body(_shown->texts) : std::string();
}

std::string AnnouncementPanel::DateAndAuthor() const
{
    return _shown ? _shown->date + " by " + _shown->author : std::string();
}

bool AnnouncementPanel::Liked() const
{
    return _shown && IsLiked(_isChangelog, _currentKey);
}

bool AnnouncementPanel::LinkShown() const
{
    return _shown && _shown->link && IsOpenableLink(*_shown->link);
}

std::string AnnouncementPanel::LinkText() const
{
    return _shown ? CommunityTexts::InLanguage(_shown->linkTitles) : std::string();
}

} // namespace brannoch
