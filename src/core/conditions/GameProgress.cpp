/*
 * Holds one program-wide pointer to the progress that conditions ask; Connect must come before
 * Current, which otherwise throws.
 */
#include "core/conditions/GameProgress.h"

#include <stdexcept>

namespace brannoch {

namespace {
const GameProgress* connected = nullptr;
}

const GameProgress& GameProgress::Current()
{
    if (!connected)
        throw std::logic_error("No game progress is connected to answer the unlock conditions");
    return *connected;
}

bool GameProgress::Connected()
{
    return connected != nullptr;
}

void GameProgress::Connect(const GameProgress* progress)
{
    // Takes no ownership: the object must stay alive while connected, and passing null disconnects
    // it.
    connected = progress;
}

} // namespace brannoch
