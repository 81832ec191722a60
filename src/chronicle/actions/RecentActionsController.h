#pragma once

#include "core/utility/SoleInstance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sigc++/connection.h>
#include <sigc++/signal.h>

namespace brannoch {

/// The player's five newest notable deeds (a game or console released, researches bought, an engine started, an
/// office bought, a rival bought, a catastrophe or crisis, a loan taken, a contract finished), kept with the save so
/// that a player who comes back is reminded of them: when the game starts with five of them, the assistant greets
/// the player with the list. One lives in the game scene; its static operations reach it.
class RecentActionsController : public SoleInstance<RecentActionsController, "recent actions"> {
public:
    /// Stored as its number.
    enum class ActionType : std::int32_t {
        GameRelease = 0,
        ConsoleRelease = 1,
        Researches = 2,
        EngineCreation = 3,
        OfficeUpgrade = 4,
        CompanyBought = 5,
        RandomEvent = 6,
        DebtReceived = 7,
        TaskCompleted = 8,
    };

    struct Action {
        ActionType type = ActionType::GameRelease;
        std::string date;
        std::vector<std::string> parameters;

        bool operator==(const Action&) const = default;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("type", self.type);
            field("date", self.date);
            field("parameters", self.parameters);
        }
    };

    /// The stored record, the per-save text "recent_actions".
    struct SaveData {
        /// Newest first.
        std::vector<Action> actions;

        template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
        {
            field("actions", self.actions);
        }
    };

    static constexpr const char* SaveKey = "recent_actions";
    static constexpr const char* ShowSettingKey = "show_recent_actions";
    static constexpr std::size_t MaxActions = 5;
    /// Real seconds between the scene's start and the greeting.
    static constexpr float ShowDelay = 1;

    RecentActionsController();
    ~RecentActionsController();

    /// Records a deed dated today; purchases of rivals on one day share an entry of up to three.
    static void ReportAction(ActionType type, std::vector<std::string> parameters);
    /// The type named as in the enumeration ("DebtReceived"), or none.
    static std::optional<ActionType> ParseType(std::string_view name);
    /// The line the greeting shows for a deed.
    static std::string GetActionText(ActionType type, const std::vector<std::string>& parameters);
    static const char* GetActionIcon(ActionType type);

    /// The scene's start: reads the stored deeds, registers the writer and, when the setting allows and five are
    /// stored, shows the greeting. Throws RecordError with nothing changed.
    void Start();
    /// Asks for the greeting 1 s from now (`onShow`).
    void ShowRecentActions();
    void CloseButtonClick();
    void DontShowAgainButtonClick();
    /// Raised when the greeting is to be queued among the overlays.
    sigc::signal<void()> onShow;

    const std::vector<Action>& Actions() const { return _data.actions; }
    void Save() const;

private:
    SaveData _data;
    sigc::connection _writer;
};

} // namespace brannoch
