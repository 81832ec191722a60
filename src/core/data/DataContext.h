#pragma once

#include <filesystem>
#include <optional>

namespace brannoch {

/// What loading the game data asks of the moment it runs in: whether the game scene is on, and the loaded slot. The
/// default one asks the scene changer and the save service; tests and tools connect their own.
class DataContext {
public:
    virtual ~DataContext() = default;

    virtual bool InGameScene() const = 0;
    /// Whether the loaded slot was created with the player's custom data, so that it reads its own copies.
    virtual bool SlotUsesCustomData() const = 0;
    /// The loaded slot's folder, with its trailing separator; none while no slot is loaded.
    virtual std::optional<std::filesystem::path> SlotFolder() const = 0;

    /// The connected context, or the default one described above.
    static const DataContext& Current();
    /// Connects a context (nullptr restores the default). The caller keeps it alive while connected.
    static void Connect(const DataContext* context);
};

} // namespace brannoch
