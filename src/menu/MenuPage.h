#pragma once

#include <memory>
#include <sigc++/signal.h>

namespace brannoch {

/// A full-screen page of the main menu (settings, saves, the community hub) as its frame fades it: how opaque it is,
/// whether it is shown at all, and whether it takes input. A closing page takes none from the start of its fade, so
/// a second click on its close or confirm cannot act twice.
class MenuPage {
public:
    MenuPage() = default;
    ~MenuPage();
    MenuPage(const MenuPage&) = delete;
    MenuPage& operator=(const MenuPage&) = delete;

    float Alpha() const { return _alpha; }
    bool Active() const { return _active; }
    bool Interactive() const { return _active && !_closing; }

    /// Activates the page (transparent when it was hidden) and fades it to opaque after `delay`.
    void Open(float time, float delay = 0);
    /// Fades the page out and deactivates it at the end; input stops at once.
    void Close(float time, float delay = 0);
    /// Shows the page fully opaque, or hides it, at once, stopping its fades.
    void Snap(bool shown);
    /// Expires when the page goes: for whoever keeps a page in mind beyond a call.
    std::weak_ptr<const bool> Lifetime() const { return _lifetime; }

    sigc::signal<void()> onChanged;

private:
    float _alpha = 0;
    bool _active = false;
    bool _closing = false;
    std::shared_ptr<const bool> _lifetime = std::make_shared<const bool>(true);
};

} // namespace brannoch
