/*
 * Holds the data and state of one list row and fetches its preview picture. Initialize copies what
 * it needs from the record, then either starts the download or settles on the default preview. The
 * reply updates the row, passes the picture on under the item's key and reports the change. The
 * reply captures the row's address, so a row must not move while a request is pending.
 */
#include "menu/community/AnnouncementSelectionPrefab.h"

#include "menu/community/AnnouncementPanel.h"
#include "menu/community/CommunityTexts.h"
#include "platform/log/Log.h"
#include "platform/web/WebClient.h"

namespace brannoch {

// Pending replies hold a weak pointer to _alive, which expires when the member is released after
// this body.
AnnouncementSelectionPrefab::~AnnouncementSelectionPrefab()
{
    *_alive = false;
}

void AnnouncementSelectionPrefab::Initialize(
    const FirestoreAnnouncement& record, std::function<void()> onClick, PictureLoaded onPictureLoaded, bool isChangelog)
{
    _key = record.key;
    _previewAddress = record.previewImageLink;
    _onPictureLoaded = std::move(onPictureLoaded);
    _title = CommunityTexts::InLanguage(record.titles);
    _date = record.date;
    _onClick = std::move(onClick);
    _unread = !AnnouncementPanel::IsRead(isChangelog, _key);
    // Only a web address is fetched: a database text must not reach a local file or another scheme.
    if (IsWebAddress(_previewAddress)) {
        DownloadPicture();
    } else {
        _preview = Preview::Default;
        if (!_previewAddress.empty())
            Log::Warning("Not fetching a preview picture that is not a web address: " + _key);
    }
    Changed();
}

// Both callers check the address with IsWebAddress first; this method does not.
void AnnouncementSelectionPrefab::DownloadPicture()
{
    _preview = Preview::Loading;
    WebRequest request;
    request.url = _previewAddress;
    std::weak_ptr<bool> alive = _alive;
    WebClient::Current().Send(std::move(request), [this, alive](WebResponse response) {
        if (alive.expired())
            return;
        // A successful reply with an empty body counts as a failure, so the row returns to the
        // default preview and Reactivate may try again.
        if (response.ok && !response.body.empty()) {
            _picture = std::make_shared<const std::string>(std::move(response.body));
            _preview = Preview::Picture;
            if (_onPictureLoaded)
                _onPictureLoaded(_key, _picture);
        } else {
            _preview = Preview::Default;
        }
        Changed();
    });
}

void AnnouncementSelectionPrefab::Reactivate()
{
    // A row that is loading or has its picture is skipped, so no second request is started for it.
    if (_preview == Preview::Default && IsWebAddress(_previewAddress))
        DownloadPicture();
}

void AnnouncementSelectionPrefab::OnClick()
{
    // The callback runs first, so the owner can deselect the previous row before this one is
    // marked selected.
    if (_onClick)
        _onClick();
    _selected = true;
    _unread = false;
    Changed();
}

void AnnouncementSelectionPrefab::Deselect()
{
    _selected = false;
    Changed();
}

void AnnouncementSelectionPrefab::Changed() const
{
    if (onChanged)
        onChanged();
}

} // namespace brannoch
