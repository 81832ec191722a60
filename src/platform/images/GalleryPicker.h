#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace brannoch {

/// The device's way of choosing one of the player's picture files: the file dialog on a desktop.
class GalleryPicker {
public:
    using Picked = std::function<void(std::optional<std::filesystem::path>)>;

    virtual ~GalleryPicker() = default;

    /// True while a choice is open.
    virtual bool IsBusy() const = 0;
    /// Asks the player for one file of the type filter ("image/*") under the title; `picked` later receives its
    /// path, or nothing when the player cancelled.
    virtual void PickFile(const std::string& title, const std::string& typeFilter, Picked picked) = 0;

    /// The picker in use, or nullptr when the scene has none.
    static GalleryPicker* Current();
    /// Installs a picker (nullptr removes it); `Withdraw` removes `picker` only when it is still the current one.
    static void Install(GalleryPicker* picker);
    static void Withdraw(GalleryPicker* picker);
};

} // namespace brannoch
