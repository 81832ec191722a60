#pragma once

#include "menu/LoadingBar.h"
#include "menu/MenuPage.h"
#include "menu/info/ThankPrefab.h"

#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <sigc++/signal.h>
#include <string>
#include <vector>

namespace brannoch {

/// The information page of the main menu: the studio's links, the thanks list, the store pages of the studio's
/// other games, and the bug report form, which zips the selected slot and mails it to the studio with the player's
/// description and a copy of the settings. A link without a configured address has no button. One per menu scene.
class InfoPanel {
public:
    struct Thank {
        std::string name;
        /// Text keys of the contributions, separated by ", ".
        std::string forStr;
        bool hasLink = false;
        std::string link;
    };
    /// The things of the form that pulse red to refuse or to report a failure.
    enum class Pulse { Placeholder, Description, SendIcon, ZipIcon };

    static constexpr int MinimumDescription = 10;
    static constexpr const char* Subject = "Brannoch bug report";
    static constexpr float FadeTime = 0.25f;
    static constexpr float SwitchDelay = 0.1f;

    /// The keys of the links, in the order of the page's buttons.
    static const std::vector<std::string>& LinkKeys();
    /// The links with a configured address that the game may open, by key.
    static std::map<std::string, std::string> Links();
    /// Opens the key's address in the system browser. A key without one opens only when the key is itself a web or
    /// mail address; anything else is logged and left.
    static void OpenLink(const std::string& key);
    static bool HasLink(const std::string& key);

    /// The store pages of the studio's two other games, for the running platform; a game without one has no
    /// button.
    static void OpenTorvane2Page();
    static void OpenSellwickPage();
    static bool HasTorvane2Page();
    static bool HasSellwickPage();

    explicit InfoPanel(std::vector<Thank> thanks = DefaultThanks());
    ~InfoPanel();
    InfoPanel(const InfoPanel&) = delete;
    InfoPanel& operator=(const InfoPanel&) = delete;

    static std::vector<Thank> DefaultThanks();

    /// The menu scene started: the bug report needs a selected slot now.
    void Start();
    void Open();
    /// From the thanks or the form back to the links; from the links the page closes.
    void Close();
    void OpenThanksPanel();
    void OpenBugReport();
    void SendBugReportClick();

    void SetDescription(std::string text) { _description = std::move(text); }
    void SetContact(std::string text) { _contact = std::move(text); }
    const std::string& Description() const { return _description; }
    const std::string& Contact() const { return _contact; }

    bool BugReportUsable() const { return _bugReportUsable; }
    bool SendUsable() const { return _sendUsable; }
    bool Sending() const { return _sending; }
    const std::deque<ThankPrefab>& ThankRows() const { return _thankRows; }

    MenuPage& Page() { return _page; }
    const MenuPage& MainView() const { return _mainView; }
    const MenuPage& ThanksView() const { return _thanksView; }
    const MenuPage& BugReportView() const { return _bugReportView; }
    const MenuPage& SendIcon() const { return _sendIcon; }
    const MenuPage& ZipIcon() const { return _zipIcon; }
    const MenuPage& Ring() const { return _ring; }
    float RingFill() const { return _ringFill; }
    /// Every faded part of the page, for a screen to follow.
    std::vector<MenuPage*> Fades()
    {
        return { &_page, &_mainView, &_thanksView, &_bugReportView, &_sendIcon, &_zipIcon, &_ring };
    }
    LoadingBar& RingSpin() { return _ringSpin; }
    const LoadingBar& RingSpin() const { return _ringSpin; }

    /// The slot archive and the settings copy that a report attaches.
    static std::filesystem::path ArchivePath(int saveId);
    static std::filesystem::path SettingsCopyPath();

    sigc::signal<void()> onChanged;
    sigc::signal<void(Pulse)> onPulse;

private:
    void SwitchTo(MenuPage& from, MenuPage& to);
    void Zipped();
    void ZipFailed();
    void Mail();
    void Sent();
    void NotSent();
    void TweenFill(float to);
    void StopSpin();
    void Refuse(Pulse pulse);
    std::function<bool()> Alive() const;

    std::vector<Thank> _thanks;
    std::deque<ThankPrefab> _thankRows;
    MenuPage _page;
    bool _open = false;
    MenuPage _mainView;
    MenuPage _thanksView;
    MenuPage _bugReportView;
    MenuPage _sendIcon;
    MenuPage _zipIcon;
    MenuPage _ring;
    LoadingBar _ringSpin;
    float _ringFill = 0;
    std::string _description;
    std::string _contact;
    bool _bugReportUsable = false;
    bool _sendUsable = true;
    bool _sending = false;
    bool _transferLocked = false;
    int _reportSlot = -1;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace brannoch
