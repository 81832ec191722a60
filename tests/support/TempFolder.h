#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace brannoch::testing {

/// A fresh folder below the system's temporary folder, deleted with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder()
    {
        std::random_device entropy;
        _path = std::filesystem::temp_directory_path() / ("brannoch-test-" + std::to_string(entropy()));
        std::filesystem::create_directories(_path);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

} // namespace brannoch::testing
