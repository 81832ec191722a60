/*
 * Copies built-in tables into the custom folder and runs the sending of chosen copies as a small
 * state machine. Filling in and resetting share one loop and differ in the overwrite flag.
 * SendData goes from Idle to Sending, ShowResult to Sent or NotSent, and a delayed call back to
 * Idle, with a signal after each change. A pointer to the live controller lets the static
 * OpenSaveErrorPanel reach it.
 */
#include "tools/data/GameDataEditingController.h"

#include "core/data/DataLoader.h"
#include "core/services/MailingUtility.h"
#include "core/utility/FileUtility.h"
#include "platform/files/FileSystem.h"
#include "platform/files/Paths.h"
#include "platform/log/Log.h"
#include "platform/time/Tweener.h"

#include <stdexcept>

namespace brannoch {

namespace {
GameDataEditingController* instance = nullptr;

/// Copies the built-in table of `key` over its custom file, or only where there is none.
void WriteBuiltIn(const std::string& key, bool overwrite)
{
    FileSystem& files = FileSystem::Current();
    const auto target = DataLoader::CustomPath(key);
    FileUtility::RetryIO([&] {
        files.CreateDirectories(target.parent_path());
        // Leaves only the lambda, with the player's existing file as it was.
        if (!overwrite && files.Exists(target))
            return;
        // The built-in table is read in full before the replacement begins, so a failed read
        // leaves the target untouched.
        files.ReplaceFile(target, files.ReadFile(DataLoader::BuiltInPath(key)));
    });
}

bool WriteEveryBuiltIn(bool overwrite, const char* what)
{
    for (const std::string_view key : GameDataEditingController::DataFileNames) {
        try {
            WriteBuiltIn(std::string(key), overwrite);
        } catch (const IoError& error) {
            Log::Error(std::string(what) + " stopped at \"" + std::string(key) + "\": " + error.what());
            return false;
        }
    }
    return true;
}
} // namespace

GameDataEditingController::GameDataEditingController()
{
    // Throwing here means the destructor of the second object never runs, so the pointer to the
    // first one stays valid.
    if (instance)
        throw std::logic_error("A data editor exists already");
    instance = this;
}

GameDataEditingController::~GameDataEditingController()
{
    *_alive = false;
    if (instance == this)
        instance = nullptr;
}

bool GameDataEditingController::LoadSavedData()
{
    return WriteEveryBuiltIn(false, "Filling in the custom data files");
}

bool GameDataEditingController::ResetLocalDataToDefault()
{
    return WriteEveryBuiltIn(true, "Resetting the custom data files");
}

void GameDataEditingController::SendData(
    const std::vector<bool>& chosen, const std::string& contact, const std::string& notes)
{
    // A new send is refused while one is under way and also while its result still shows.
    if (_sendState != SendState::Idle)
        return;
    _sendState = SendState::Sending;
    onSendStateChanged.emit();

    const std::string body = "Contact info: " + contact + "\n\nNotes: " + notes;
    std::vector<std::filesystem::path> attachments;
    try {
        FileSystem& files = FileSystem::Current();
        FileUtility::RetryIO([&] { files.CreateDirectories(Paths::DataFolder() / "GameData"); });
        // Both bounds are needed: a shorter list leaves the remaining keys unchosen, and surplus
        // flags are ignored.
        for (std::size_t index = 0; index < DataFileNames.size() && index < chosen.size(); ++index) {
            if (!chosen[index])
                continue;
            const auto path = DataLoader::CustomPath(std::string(DataFileNames[index]));
            // The mail would fail on a file that is not there: the send is refused before anything goes out.
            if (!files.Exists(path)) {
                // The state is already Sending, so an early exit must go through ShowResult, or
                // the button would never become ready again.
                ShowResult(false);
                return;
            }
            attachments.push_back(path);
        }
    } catch (const IoError& error) {
        Log::Error(std::string("The data files cannot be sent: ") + error.what());
        ShowResult(false);
        return;
    }
    // The mail callbacks may run after the controller is gone. The weak pointer expires with it,
    // so each callback tests that before it touches this.
    const std::weak_ptr<bool> alive = _alive;
    MailingUtility::SendEmail(
        "Brannoch: Game Data", body, std::move(attachments),
        [this, alive] {
            if (!alive.expired())
                ShowResult(true);
        },
        [this, alive] {
            if (!alive.expired())
                ShowResult(false);
        });
}

void GameDataEditingController::ShowResult(bool sent)
{
    _sendState = sent ? SendState::Sent : SendState::NotSent;
    onSendStateChanged.emit();
    // The delay can outlast the controller as well, so a check on its life is passed along with
    // the callback.
    const std::weak_ptr<bool> alive = _alive;
    Tweener::Instance().Delay(
        this, ResultSeconds,
        [this] {
            _sendState = SendState::Idle;
            onSendStateChanged.emit();
        },
        [alive] { return !alive.expired(); });
}

std::string GameDataEditingController::SendCaption() const
{
    switch (_sendState) {
    case SendState::Sending:
        return "Sending data";
    case SendState::Sent:
        return "Data sent successfully";
    case SendState::NotSent:
        return "Data not sent";
    case SendState::Idle:
        break;
    }
    return "Send data";
}

void GameDataEditingController::OpenSaveErrorPanel()
{
    // Without a live controller the request is dropped silently.
    if (instance)
        instance->onSaveError.emit();
}

} // namespace brannoch
