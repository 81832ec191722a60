#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace brannoch {

/// The device's own ways of handing a file to the player and of taking one from them: the export sheet, which takes
/// a finished file and tells whether the player completed the export, and the file picker for one file of a type.
/// On a desktop both are file dialogs. Without any installed, nothing can be exported and nothing is picked.
class FileSheets {
public:
    using Exported = std::function<void(bool completed)>;
    using Picked = std::function<void(std::optional<std::filesystem::path> path)>;

    virtual ~FileSheets() = default;

    /// Whether the device offers the export sheet.
    virtual bool CanExport() const = 0;
    /// Offers the file at `file` to the player; `done` runs later on the main thread, once.
    virtual void ExportFile(const std::filesystem::path& file, Exported done) = 0;
    /// Asks for one file whose name ends in `.extension`; `picked` later receives its path, or nothing when the
    /// player cancelled.
    virtual void PickFile(const std::string& extension, Picked picked) = 0;

    /// The sheets in use, or nullptr when none is installed.
    static FileSheets* Current();
    /// Installs sheets (nullptr removes them); `Withdraw` removes `sheets` only when they are still the current ones.
    static void Install(FileSheets* sheets);
    static void Withdraw(FileSheets* sheets);
};

} // namespace brannoch
