#pragma once

#include <array>
#include <memory>
#include <sigc++/signal.h>
#include <string>
#include <string_view>
#include <vector>

namespace brannoch {

/// The data editor's shell: it keeps the player's copies of the game's tables in the custom data folder, fills in
/// the copies that are missing from the built-in tables, puts them all back to the built-in ones, and mails chosen
/// copies to the support address. One lives while the data editor scene does; editors reach it to report a file
/// they could not write.
class GameDataEditingController {
public:
    /// The tables the editors open, in the order of the send-data choices and of the attachments.
    static constexpr std::array<std::string_view, 9> DataFileNames { "balance_values", "companies",
        "feature_compatibility", "game_features", "game_releases", "key_features", "platforms", "research_technologies",
        "themes" };

    /// The send button's states.
    enum class SendState { Idle, Sending, Sent, NotSent };
    /// How long a send's result shows before the button is ready again, in seconds.
    static constexpr float ResultSeconds = 3;

    GameDataEditingController();
    ~GameDataEditingController();
    GameDataEditingController(const GameDataEditingController&) = delete;
    GameDataEditingController& operator=(const GameDataEditingController&) = delete;

    /// Writes the built-in table of every key whose custom file is missing; a custom file that exists is never
    /// touched. False (logged) when a file step failed: the keys before it stay written.
    bool LoadSavedData();
    /// Overwrites the custom file of every key with its built-in table. False (logged) when a step failed.
    bool ResetLocalDataToDefault();

    /// Mails the custom files of the chosen keys (one flag per key of `DataFileNames`) with the contact details and
    /// notes as typed. A chosen file that is missing fails the send at once, before anything is mailed.
    void SendData(const std::vector<bool>& chosen, const std::string& contact, const std::string& notes);
    SendState GetSendState() const { return _sendState; }
    /// The caption of the send button in its current state.
    std::string SendCaption() const;

    /// Called by an editor whose custom file could not be written: the shell shows its save-error panel.
    static void OpenSaveErrorPanel();

    /// Raised when the send state changed and when an editor asks for the save-error panel.
    sigc::signal<void()> onSendStateChanged;
    sigc::signal<void()> onSaveError;

private:
    void ShowResult(bool sent);

    SendState _sendState = SendState::Idle;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
