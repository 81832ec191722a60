/*
 * Reads the console looks from JSON text, refuses a table with nothing to draw, and hands out
 * single designs by index. Load finds the file and passes its text to FromText, which parses it
 * and checks the three lists before a caller gets the table. The three lookups share one range
 * check, which names the list in its error.
 */
#include "development/consoles/ConsoleDesignTable.h"

#include "core/saves/RecordJson.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"

#include <stdexcept>
#include <string>

namespace brannoch {

namespace {
void Check(const std::vector<ConsoleDesign>& designs, const char* list)
{
    if (designs.empty())
        throw std::invalid_argument(std::string("The console designs need at least one entry in ") + list);
    for (const ConsoleDesign& design : designs)
        if (design.mainColorSpriteKey.empty())
            throw std::invalid_argument(std::string("A console design in ") + list + " has no main layer");
}

const ConsoleDesign& At(const std::vector<ConsoleDesign>& designs, std::int32_t id, const char* list)
{
    // The sign is tested first because a negative id cast to size_t becomes a huge number. With 3
    // designs, ids 0 to 2 pass, while -1 and 3 throw.
    if (id < 0 || static_cast<std::size_t>(id) >= designs.size())
        throw std::out_of_range("There is no console design " + std::to_string(id) + " in " + list);
    return designs[static_cast<std::size_t>(id)];
}
} // namespace

ConsoleDesignTable ConsoleDesignTable::Load()
{
    const auto path = Paths::Resources() / "GameData" / "Scene" / "console_designs.json";
    return FromText(FileUtility::RetryIO([&path] { return FileSystem::Current().ReadFile(path); }));
}

ConsoleDesignTable ConsoleDesignTable::FromText(std::string_view text)
{
    ConsoleDesignTable table = RecordJson::FromText<ConsoleDesignTable>(text);
    Check(table.consoleDesigns, "consoleDesigns");
    Check(table.portableConsoleDesigns, "portableConsoleDesigns");
    Check(table.gamepadDesigns, "gamepadDesigns");
    return table;
}

// The reference points into this table's own list, so it must not outlive the table.
const ConsoleDesign& ConsoleDesignTable::Home(std::int32_t id) const
{
    return At(consoleDesigns, id, "consoleDesigns");
}

const ConsoleDesign& ConsoleDesignTable::Portable(std::int32_t id) const
{
    return At(portableConsoleDesigns, id, "portableConsoleDesigns");
}

const ConsoleDesign& ConsoleDesignTable::Gamepad(std::int32_t id) const
{
    return At(gamepadDesigns, id, "gamepadDesigns");
}

} // namespace brannoch
