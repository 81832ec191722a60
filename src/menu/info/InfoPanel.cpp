/*
 * Runs the information page: it switches between the links, the thanks list and the bug report
 * form, and opens configured addresses in the system browser. A report passes through a chain of
 * timed steps: checks, icon fades, locking and zipping the slot, unlocking it, then mailing the
 * archive with a copy of the settings. The sending flags block a second report until the chain has
 * ended in success or failure, and a separate flag records whether this panel holds the save lock.
 * Delayed and asynchronous callbacks test whether the panel still exists before they touch it.
 * Changes reach the screen through the two signals.
 */
#include "menu/info/InfoPanel.h"

#include "core/saves/SavesController.h"
#include "core/utility/FileUtility.h"
#include "interface/audio/Feedback.h"
#include "menu/MainMenuAnimator.h"
#include "platform/config/Config.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"
#include "platform/mail/MailClient.h"
#include "platform/services/GameService.h"
#include "platform/time/Tweener.h"
#include "platform/web/SystemBrowser.h"
#include "platform/web/WebClient.h"

#include <algorithm>
#include <cctype>
#include <fmt/format.h>

namespace brannoch {

namespace {
constexpr float ZipMinimumSeconds = 1;
constexpr float ZipFillStep = 0.02f;
constexpr float ZippedFill = 0.3f;
constexpr float RetryDelay = 1;

// Empty text counts as blank too. The cast matters because std::isspace is undefined for negative
// values, which bytes of non-ASCII text can be as plain char.
bool Blank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

/// Characters, not bytes: a description in any script counts what the player typed.
int CharacterCount(const std::string& text)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. "é" is the bytes C3 A9: C3
    // counts, A9 masked with C0 gives 80 and does not, so the result is 1. A combining mark is
    // counted separately.
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string PlatformName()
{
    switch (PlatformIdentity::Current()) {
    case PlatformIdentity::Kind::Android:
        return "Android";
    case PlatformIdentity::Kind::IPhone:
        return "iPhone";
    // Desktop leaves the switch, and the system the program was built for decides the name.
    case PlatformIdentity::Kind::Desktop:
        break;
    }
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

/// The configured store page of a game for the running platform; empty without one.
std::string StorePage(const std::string& game)
{
    // The suffix completes the configuration key, so "torvane2" on Android is looked up as
    // "torvane2_android".
    std::string suffix = "_desktop";
    if (PlatformIdentity::Current() == PlatformIdentity::Kind::Android)
        suffix = "_android";
    else if (PlatformIdentity::Current() == PlatformIdentity::Kind::IPhone)
        suffix = "_ios";
    const std::string key = game + suffix;
    const std::string address = Config::Get().Link(key);
    // An answer equal to the key itself means that no address is configured.
    return address != key && IsWebAddress(address) ? address : std::string();
}
} // namespace

const std::vector<std::string>& InfoPanel::LinkKeys()
{
    static const std::vector<std::string> keys { "telegram", "youtube", "discord", "twitter", "instagram", "website",
        "email", "privacy_policy", "steam" };
    return keys;
}

// Built anew on each call from the current configuration. The map is sorted by key, so code that
// needs the button order has to walk LinkKeys.
std::map<std::string, std::string> InfoPanel::Links()
{
    std::map<std::string, std::string> configured;
    for (const std::string& key : LinkKeys()) {
        const std::string address = Config::Get().Link(key);
        if (address != key && IsOpenableLink(address))
            configured[key] = address;
    }
    return configured;
}

bool InfoPanel::HasLink(const std::string& key)
{
    return Links().count(key) != 0;
}

void InfoPanel::OpenLink(const std::string& key)
{
    // The map must be kept in a local variable, because the iterator below points into it.
    const auto links = Links();
    if (const auto it = links.find(key); it != links.end()) {
        SystemBrowser::Open(it->second);
        return;
    }
    // Lets a caller pass a full address in place of a key.
    if (IsOpenableLink(key)) {
        SystemBrowser::Open(key);
        return;
    }
    Log::Warning("No address is configured for the link " + key);
}

void InfoPanel::OpenTorvane2Page()
{
    if (const std::string page = StorePage("torvane2"); !page.empty())
        SystemBrowser::Open(page);
}

void InfoPanel::OpenSellwickPage()
{
    if (const std::string page = StorePage("sellwick"); !page.empty())
        SystemBrowser::Open(page);
}

bool InfoPanel::HasTorvane2Page()
{
    return !StorePage("torvane2").empty();
}

bool InfoPanel::HasSellwickPage()
{
    return !StorePage("sellwick").empty();
}

std::vector<InfoPanel::Thank> InfoPanel::DefaultThanks()
{
    return {
        { "Mira Okonkwo-Lind", "thanks_testing, thanks_ideas", false, {} },
        { "Tobiah Varga", "thanks_translation", false, {} },
        { "The Night Shift Players", "thanks_testing", false, {} },
        { "Ilse Brandvold", "thanks_music", false, {} },
        { "Every player who sent a report", "thanks_reports", false, {} },
    };
}

InfoPanel::InfoPanel(std::vector<Thank> thanks)
    : _thanks(std::move(thanks))
{
    // The page starts on the links, and the form starts with its send icon showing.
    _mainView.Snap(true);
    _sendIcon.Snap(true);
}

InfoPanel::~InfoPanel()
{
    *_alive = false;
    // The fill tween runs under its own key, the address of _ringFill, so this call does not reach
    // it; its alive check covers it instead.
    Tweener::Instance().Kill(this);
    // A panel destroyed during zipping has to give the lock back here, since the zip callbacks
    // return early once the panel is gone. The saves controller may already have been destroyed,
    // hence the check.
    if (_transferLocked && SavesController::Exists())
        SavesController::UnlockSaveForTransfer();
}

// The function holds a weak pointer, so it does not keep the flag alive itself. It turns false as
// soon as the panel's _alive member is destroyed.
std::function<bool()> InfoPanel::Alive() const
{
    return [alive = std::weak_ptr<bool>(_alive)] { return !alive.expired(); };
}

// One fixed name per slot, such as Save3.zip for slot 3, so a new report reuses the path of the
// previous one.
std::filesystem::path InfoPanel::ArchivePath(int saveId)
{
    return FileUtility::SaveFolder() / ("Save" + std::to_string(saveId) + ".zip");
}

std::filesystem::path InfoPanel::SettingsCopyPath()
{
    return FileUtility::SaveFolder() / "settings_temp.json";
}

void InfoPanel::Start()
{
    // Slot ids start at 0; a negative id means that no slot is selected. Sent clears this flag, so
    // after a sent report the form cannot be opened again until Start has run.
    _bugReportUsable = SavesController::GetSaveId() >= 0;
    onChanged.emit();
}

void InfoPanel::Open()
{
    _open = true;
    MainMenuAnimator::Instance().ShowPanel(_page);
}

void InfoPanel::Close()
{
    // A sub-view leads back to the links, and the page closes from there on the next call. A
    // report already under way is not cancelled by either step.
    if (_thanksView.Active()) {
        SwitchTo(_thanksView, _mainView);
        return;
    }
    if (_bugReportView.Active()) {
        SwitchTo(_bugReportView, _mainView);
        return;
    }
    _open = false;
    MainMenuAnimator::Instance().ClosePanel(_page);
}

// The fades overlap: the old view is gone after 0.25 seconds, while the new one starts at 0.1 and
// is complete at 0.35.
void InfoPanel::SwitchTo(MenuPage& from, MenuPage& to)
{
    from.Close(FadeTime);
    to.Open(FadeTime, SwitchDelay);
    onChanged.emit();
}

void InfoPanel::OpenThanksPanel()
{
    SwitchTo(_mainView, _thanksView);
    // The rows are rebuilt at each opening; without clearing, the list would grow by a full copy
    // each time. The second signal is needed because SwitchTo emits before the rows exist.
    _thankRows.clear();
    for (const Thank& thank : _thanks)
        _thankRows.emplace_back().Init(thank.name, thank.forStr, thank.hasLink, thank.link);
    onChanged.emit();
}

void InfoPanel::OpenBugReport()
{
    if (!_bugReportUsable)
        return;
    SwitchTo(_mainView, _bugReportView);
    // The description starts empty at each opening, while the contact entered earlier stays.
    _description.clear();
    onChanged.emit();
}

// Leaves the sending flags untouched, so the player can correct the form and click again at once.
void InfoPanel::Refuse(Pulse pulse)
{
    onPulse.emit(pulse);
    Feedback::Error();
}

void InfoPanel::SendBugReportClick()
{
    if (!_sendUsable || _sending)
        return;
    // Must come before the count: ten spaces would satisfy the minimum of ten characters.
    if (Blank(_description)) {
        Refuse(Pulse::Placeholder);
        return;
    }
    if (CharacterCount(_description) < MinimumDescription) {
        Refuse(Pulse::Description);
        return;
    }
    // The slot is read again at the click and remembered, so that zipping and mailing use the same
    // slot even if the selection changes in between.
    _reportSlot = SavesController::GetSaveId();
    if (_reportSlot < 0) {
        Refuse(Pulse::SendIcon);
        return;
    }
    FileSystem& files = FileSystem::Current();
    try {
        if (files.Exists(ArchivePath(_reportSlot)))
            files.RemoveFile(ArchivePath(_reportSlot));
    } catch (const std::exception& error) {
        Log::Warning(std::string("Could not delete the old report archive: ") + error.what());
    }
    // Set before the first delay, so a second click during the fades is ignored.
    _sending = true;
    _sendUsable = false;
    _sendIcon.Close(FadeTime);
    // The send icon fades out first, the zip icon fades in from 0.25 seconds, and locking and
    // zipping start at 0.5 seconds.
    Tweener::Instance().Delay(
        this, FadeTime,
        [this] {
            _zipIcon.Snap(false);
            _zipIcon.Open(FadeTime);
            Tweener::Instance().Delay(
                this, FadeTime,
                [this] {
                    _ringFill = 0;
                    _ring.Snap(true);
                    // The slot must not change while it is packed: a save now would tear the archive.
                    SavesController::LockSaveForTransfer();
                    // Records that the lock is held by this panel. Zipped, ZipFailed and the
                    // destructor unlock under this flag, and the first two clear it, so one lock
                    // is not released twice.
                    _transferLocked = true;
                    // Zipping may end after the panel is destroyed, so each callback checks this
                    // weak pointer before using the captured this.
                    std::weak_ptr<bool> alive = _alive;
                    FileUtility::ZipFolderAsync(
                        SavesController::GetSaveDirectory(_reportSlot), ArchivePath(_reportSlot),
                        [this, alive](float fill) {
                            if (!alive.expired())
                                TweenFill(fill);
                        },
                        [this, alive] {
                            if (!alive.expired())
                                Zipped();
                        },
                        [this, alive](std::exception_ptr error) {
                            if (alive.expired())
                                return;
                            Log::Error("Zipping the save for the bug report failed: " + FileUtility::Describe(error));
                            ZipFailed();
                        },
                        ZipMinimumSeconds, ZipFillStep);
                    onChanged.emit();
                },
                Alive());
            onChanged.emit();
        },
        Alive());
    onChanged.emit();
}

void InfoPanel::TweenFill(float to)
{
    const float from = _ringFill;
    // A new progress value replaces the running tween; otherwise two tweens would write the fill
    // in turn. The separate key keeps the panel's pending delays from being killed along with it.
    Tweener::Instance().Kill(&_ringFill);
    Tweener::Options options;
    options.alive = Alive();
    Tweener::Instance().Run(
        &_ringFill, FadeTime,
        [this, from, to](float t) {
            // Starts from the fill shown at the moment of the call: going from 0.3 to 1, t = 0.5
            // gives 0.65.
            _ringFill = from + (to - from) * t;
            onChanged.emit();
        },
        std::move(options));
}

void InfoPanel::Zipped()
{
    // The archive is complete, so the slot is released before the mail step, however long that
    // takes.
    if (_transferLocked) {
        _transferLocked = false;
        SavesController::UnlockSaveForTransfer();
    }
    Log::Info("Save zipped successfully");
    _ringSpin.ShowInstantly();
    // The ring stops showing progress here: it goes to a fixed part of 0.3 and spins while the
    // mail is on its way.
    TweenFill(ZippedFill);
    _zipIcon.Close(FadeTime);
    Tweener::Instance().Delay(
        this, FadeTime,
        [this] {
            // Hidden at once first, so that the fade-in starts from nothing. Mailing begins once
            // the icon is complete, 0.5 seconds after zipping ended.
            _sendIcon.Snap(false);
            _sendIcon.Open(FadeTime);
            Tweener::Instance().Delay(
                this, FadeTime, [this] { Mail(); }, Alive());
            onChanged.emit();
        },
        Alive());
    onChanged.emit();
}

void InfoPanel::Mail()
{
    MailMessage message;
    message.subject = Subject;
    message.body = _description + "\n\nContact info: " + _contact + "\n\nPlatform: " + PlatformName()
        + "\n\nVersion: " + BRANNOCH_VERSION;
    try {
        FileSystem& files = FileSystem::Current();
        // Removes the copy left by an earlier report, so that the attachment holds the present
        // settings. If removing or copying throws, the report ends as not sent instead of going
        // out without them.
        if (files.Exists(SettingsCopyPath()))
            files.RemoveFile(SettingsCopyPath());
        files.CopyFile(SavesController::SettingsPath(), SettingsCopyPath());
    } catch (const std::exception& error) {
        Log::Error(std::string("Copying the settings for the bug report failed: ") + error.what());
        NotSent();
        return;
    }
    message.attachments = { ArchivePath(_reportSlot), SettingsCopyPath() };
    std::weak_ptr<bool> alive = _alive;
    // The answer can come after the panel is gone, so it is dropped then.
    MailClient::Current().Send(std::move(message), [this, alive](bool sent, const std::string& error) {
        if (alive.expired())
            return;
        if (sent) {
            Sent();
        } else {
            Log::Warning("The bug report was not sent: " + error);
            NotSent();
        }
    });
}

void InfoPanel::Sent()
{
    // The ring is filled first, and the delay of the same length lets that finish before the
    // result is shown.
    TweenFill(1);
    Tweener::Instance().Delay(
        this, FadeTime,
        [this] {
            StopSpin();
            Feedback::Success();
            _bugReportUsable = false;
            _sending = false;
            _sendUsable = true;
            _ring.Close(FadeTime);
            // Back to the links, only when the form is still up: a player who left the page while the mail was
            // on its way may be on another page of the menu by now.
            if (_bugReportView.Active())
                SwitchTo(_bugReportView, _mainView);
            onChanged.emit();
        },
        Alive());
}

// Ends a report that failed after zipping. The send icon is already showing again, so it pulses,
// and a new attempt is possible after one second. The description stays for that attempt.
void InfoPanel::NotSent()
{
    onPulse.emit(Pulse::SendIcon);
    Feedback::Error();
    _ring.Close(FadeTime);
    Tweener::Instance().Delay(
        this, RetryDelay,
        [this] {
            _sending = false;
            _sendUsable = true;
            StopSpin();
            onChanged.emit();
        },
        Alive());
    onChanged.emit();
}

void InfoPanel::ZipFailed()
{
    // Zipped does not run after a failure, so the lock has to be released here as well.
    if (_transferLocked) {
        _transferLocked = false;
        SavesController::UnlockSaveForTransfer();
    }
    onPulse.emit(Pulse::ZipIcon);
    Feedback::Error();
    _ring.Close(FadeTime);
    _zipIcon.Close(FadeTime, RetryDelay);
    // The zip icon stays for one second to show its pulse, then fades for 0.25. The send icon
    // follows at 1.25 seconds, and sending is possible again at 1.5. The spin needs no stopping,
    // as Zipped is what starts it.
    Tweener::Instance().Delay(
        this, RetryDelay + FadeTime,
        [this] {
            _sendIcon.Snap(false);
            _sendIcon.Open(FadeTime);
            Tweener::Instance().Delay(
                this, FadeTime,
                [this] {
                    _sending = false;
                    _sendUsable = true;
                    onChanged.emit();
                },
                Alive());
            onChanged.emit();
        },
        Alive());
    onChanged.emit();
}

void InfoPanel::StopSpin()
{
    // Closes without a fade; it ends the spin that Zipped started.
    _ringSpin.Close(0);
    onChanged.emit();
}

} // namespace brannoch
