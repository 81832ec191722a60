#pragma once

#include "menu/community/FirestoreAnnouncement.h"
#include "menu/community/PreviewPicture.h"

#include <functional>
#include <memory>
#include <string>

namespace brannoch {

/// One row of the hub's announcement or changelog list: the item's picture, title and date, and a dot while it is
/// unread. The picture is downloaded once, only from a web address; without one, or when the download fails, the row
/// shows the default preview.
class AnnouncementSelectionPrefab {
public:
    enum class Preview { Default, Loading, Picture };
    using PictureLoaded = std::function<void(const std::string& key, PreviewPicture picture)>;

    AnnouncementSelectionPrefab() = default;
    ~AnnouncementSelectionPrefab();
    AnnouncementSelectionPrefab(const AnnouncementSelectionPrefab&) = delete;
    AnnouncementSelectionPrefab& operator=(const AnnouncementSelectionPrefab&) = delete;

    void Initialize(const FirestoreAnnouncement& record, std::function<void()> onClick, PictureLoaded onPictureLoaded,
        bool isChangelog);
    /// Selects the item: the row lights up and its unread dot goes.
    void OnClick();
    void Deselect();
    /// The row shows again: a picture that is still missing is asked for once more.
    void Reactivate();

    const std::string& Key() const { return _key; }
    const std::string& Title() const { return _title; }
    const std::string& Date() const { return _date; }
    bool Selected() const { return _selected; }
    bool Unread() const { return _unread; }
    Preview PreviewState() const { return _preview; }
    const PreviewPicture& Picture() const { return _picture; }

    /// Told whenever the row's look changed.
    std::function<void()> onChanged;

private:
    void DownloadPicture();
    void Changed() const;

    std::string _key;
    std::string _title;
    std::string _date;
    std::string _previewAddress;
    bool _selected = false;
    bool _unread = false;
    Preview _preview = Preview::Default;
    PreviewPicture _picture;
    std::function<void()> _onClick;
    PictureLoaded _onPictureLoaded;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
