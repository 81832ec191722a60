#pragma once

#include "platform/files/FileSheets.h"

#include <filesystem>
#include <optional>
#include <string>

namespace brannoch::testing {

/// The device's export sheet and file picker in the test's hands, installed while it lives: the export completes
/// or is cancelled as the test chose, and the picker answers with the test's file or nothing.
class FakeFileSheets final : public FileSheets {
public:
    FakeFileSheets() { FileSheets::Install(this); }
    ~FakeFileSheets() override { FileSheets::Withdraw(this); }

    bool canExport = true;
    bool completeExport = true;
    std::optional<std::filesystem::path> pick;
    std::optional<std::filesystem::path> exported;
    std::string pickedExtension;

    bool CanExport() const override { return canExport; }
    void ExportFile(const std::filesystem::path& file, Exported done) override
    {
        exported = file;
        done(completeExport);
    }
    void PickFile(const std::string& extension, Picked picked) override
    {
        pickedExtension = extension;
        picked(pick);
    }
};

} // namespace brannoch::testing
