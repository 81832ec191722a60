#pragma once

#include "core/balance/BalanceValuesController.h"
#include "core/data/DataLoader.h"
#include "core/saves/FaultyFileSystem.h"
#include "platform/log/Log.h"
#include "support/OwnDataFolder.h"
#include "tools/data/GameDataEditingController.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace brannoch::testing {

/// A data folder of the test's own with the shell of the data editor, the disk behind a file system that a test can
/// make fail, and the log kept.
class DataEditorFixture : public ::testing::Test {
protected:
    DataEditorFixture()
    {
        FileSystem::Install(&files);
        BalanceValuesController::Reset();
        previousSink = Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }
    ~DataEditorFixture() override
    {
        Log::SetSink(previousSink);
        FileSystem::Install(nullptr);
        BalanceValuesController::Reset();
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string Custom(const std::string& key) { return Read(DataLoader::CustomPath(key)); }
    static std::string BuiltIn(const std::string& key) { return Read(DataLoader::BuiltInPath(key)); }

    /// Makes every file step from now on fail.
    void FailFromNow() { files.failFrom = files.steps; }

    OwnDataFolder data;
    FaultyFileSystem files;
    GameDataEditingController shell;
    std::vector<std::string> log;
    Log::Sink previousSink;
};

} // namespace brannoch::testing
