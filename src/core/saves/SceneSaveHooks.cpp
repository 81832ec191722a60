/*
 * Holds and releases the scene's saving by two flags, and owns the connections its writers make.
 * Begin sets the hold, Loaded lifts it only inside a scene, and End or Detach cuts the
 * connections. End leaves writing allowed and keeps a gathered summary; Detach turns the hold on
 * and drops that summary.
 */
#include "core/saves/SceneSaveHooks.h"

namespace brannoch {

SceneSaveHooks::~SceneSaveHooks()
{
    DisconnectWriters();
}

void SceneSaveHooks::Begin()
{
    _inScene = true;
    _writesHeld = true;
}

void SceneSaveHooks::Loaded()
{
    if (_inScene)
        _writesHeld = false;
}

void SceneSaveHooks::End()
{
    DisconnectWriters();
    _summarySource = nullptr;
    _inScene = false;
    _writesHeld = false;
}

void SceneSaveHooks::Detach()
{
    DisconnectWriters();
    _summarySource = nullptr;
    _summaryToWrite.reset();
    _writesHeld = true;
}

void SceneSaveHooks::AddWriter(sigc::signal<void()>& saving, std::function<void()> writer)
{
    _writers.push_back(saving.connect(std::move(writer)));
}

void SceneSaveHooks::SetSummarySource(SummarySource source)
{
    _summarySource = std::move(source);
}

void SceneSaveHooks::DisconnectWriters()
{
    for (sigc::connection& writer : _writers)
        writer.disconnect();
    _writers.clear();
}

} // namespace brannoch
