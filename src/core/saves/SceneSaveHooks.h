#pragma once

#include "core/saves/SaveInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <sigc++/connection.h>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// What the game scene tells a save for the slot summary: the company's name, its money and the game date.
struct SaveSummaryFields {
    std::string companyName;
    std::int64_t balance = 0;
    std::string date;
};

/// The game scene's part in saving: whether a scene is up and still loading, the writers its components put on the
/// save event, the source of the slot summary and the summary a save gathered until it is written. The save service
/// keeps one and asks it before each write.
class SceneSaveHooks {
public:
    using SummarySource = std::function<SaveSummaryFields()>;

    SceneSaveHooks() = default;
    ~SceneSaveHooks();
    SceneSaveHooks(const SceneSaveHooks&) = delete;
    SceneSaveHooks& operator=(const SceneSaveHooks&) = delete;

    /// The scene started: until it is loaded, saves write only the settings.
    void Begin();
    void Loaded();
    /// The scene ended: its writers and its summary source go.
    void End();
    /// The game on screen is being replaced: nothing of it may be written again, nor its gathered summary.
    void Detach();

    void AddWriter(sigc::signal<void()>& saving, std::function<void()> writer);
    void SetSummarySource(SummarySource source);

    bool InScene() const { return _inScene; }
    bool WritesHeld() const { return _writesHeld; }
    bool HasSummarySource() const { return static_cast<bool>(_summarySource); }
    SaveSummaryFields Fields() const { return _summarySource(); }

    void KeepSummary(SaveInfo summary) { _summaryToWrite = std::move(summary); }
    /// The summary gathered by the last save in the scene, until it is written; null when there is none.
    const SaveInfo* SummaryToWrite() const { return _summaryToWrite ? &*_summaryToWrite : nullptr; }
    void ForgetSummary() { _summaryToWrite.reset(); }

private:
    void DisconnectWriters();

    bool _inScene = false;
    bool _writesHeld = false;
    std::vector<sigc::connection> _writers;
    SummarySource _summarySource;
    std::optional<SaveInfo> _summaryToWrite;
};

} // namespace brannoch
