#include "journeys/Journey.h"

#include "core/random/GlobalRandom.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/time/TimeController.h"
#include "interface/graphics/GraphicsPerformanceController.h"
#include "interface/hud/UIController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace brannoch::testing {

namespace {

/// Names typed into every text field the clicker finds: too long, right to left, markup, placeholders, control
/// characters, emoji, paths and numbers that are none.
QStringList HostileNames()
{
    return {
        QString(4000, QChar('W')),
        QString::fromUtf8("شركة الألعاب הסטודיו"),
        QString::fromUtf8("\u202Eoidut\u202C Studio"),
        QStringLiteral("<b>Bold</b><img src=\"x\"><a href=\"x\">link</a>"),
        QStringLiteral("&amp; &lt;tag&gt; &#0;"),
        QStringLiteral("{} {0} {:>99999} %1 %2 %s %n %% {{name}}"),
        QString::fromUtf8("tab\there\nnew line\r\x01\x1b\x7f"),
        QString(QChar(0)) + QStringLiteral("after zero"),
        QString::fromUtf8("🎮👾🏆 🧑‍💻 🇩🇪"),
        QString::fromUtf8("Z̤͔ͧ̑̓ä͖̭̈̇lͮ̒ͫǫ̗͙"),
        QStringLiteral("   "),
        QStringLiteral("../../settings/config.json"),
        QStringLiteral("C:\\con\\nul"),
        QStringLiteral("'; DROP TABLE games; --"),
        QStringLiteral("-1"),
        QStringLiteral("1e309"),
        QStringLiteral("NaN"),
        QStringLiteral("99999999999999999999999"),
    };
}

/// Names whose buttons end the program or write outside the game's own folders.
bool Forbidden(const QString& name)
{
    // Removing the saves or all data ends the program too, with saving held so that nothing is written back.
    return name == "quitButton" || name == "settingsQuitButton" || name == "removeSaveDataButton"
        || name == "removeAllDataButton" || name == "wizardDisableCustomData" || name == "saveExportButton";
}

/// Names of the controls that lead out of a screen: the way on that a stuck clicker tries first.
bool LeadsOn(const QString& name)
{
    static const QStringList words { "close", "back", "cancel", "ok", "continue", "confirm", "skip", "done", "next",
        "finish", "leave", "dismiss", "accept", "later", "no" };
    const QString lower = name.toLower();
    return std::any_of(words.begin(), words.end(), [&](const QString& word) { return lower.contains(word); });
}

bool ReallyShown(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.001)
            return false;
    }
    return true;
}

void Walk(QQuickItem* item, const std::function<void(QQuickItem*)>& visit)
{
    visit(item);
    for (QQuickItem* child : item->childItems())
        Walk(child, visit);
}

/// The name a control goes by: its own, or that of the nearest named item it stands in.
QString NameOf(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (!i->objectName().isEmpty())
            return i->objectName();
    }
    return QString::fromLatin1(item->metaObject()->className());
}

bool InsideForbidden(const QQuickItem* item)
{
    for (const QQuickItem* i = item; i; i = i->parentItem()) {
        if (Forbidden(i->objectName()))
            return true;
    }
    return false;
}

bool IsTextField(const QQuickItem* item)
{
    return (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        && !item->property("readOnly").toBool();
}

/// What the clicker does, in its own words, for the report of a fault.
struct Step {
    int index = 0;
    QString what;
};

} // namespace

/// A player who clicks, double clicks, drags, scrolls, holds, presses keys and types hostile names anywhere on the
/// real window, chosen by a seeded generator. It founds a company, lets the clock run fast and goes wherever the
/// controls lead, preferring those it has not used yet. It fails on a QML warning (at the step that raised it),
/// on a screen where nothing it does changes anything, and on a desktop with every app, dialog and overlay closed
/// whose clock is paused or whose slot cannot be written.
///
/// The short seed runs with the suite; BRANNOCH_CLICKER_SEED and BRANNOCH_CLICKER_ACTIONS choose a long run by hand,
/// BRANNOCH_CLICKER_TRACE writes every action as it is taken, and with BRANNOCH_SCREENSHOTS each fault is photographed.
class ClickerJourney : public Journey {
protected:
    void SetUp() override
    {
        // Whatever file dialog the clicker opens starts in a home of its own.
        _home = std::make_unique<QTemporaryDir>();
        for (const char* variable : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME" }) {
            _environment.emplace_back(variable, qgetenv(variable));
            qputenv(variable, _home->path().toUtf8());
        }
        randomEvents = true;
        if (qEnvironmentVariableIsSet("BRANNOCH_CLICKER_SEED"))
            seed = static_cast<std::uint32_t>(qEnvironmentVariableIntValue("BRANNOCH_CLICKER_SEED"));
        if (qEnvironmentVariableIsSet("BRANNOCH_CLICKER_ACTIONS"))
            actions = qEnvironmentVariableIntValue("BRANNOCH_CLICKER_ACTIONS");
        _trace = qEnvironmentVariableIsSet("BRANNOCH_CLICKER_TRACE");
        _random.seed(seed);
        GlobalRandom::Seed(static_cast<std::int32_t>(seed));
        Journey::SetUp();
        // Keys reach the window's shortcuts only while it is the active window.
        Window()->requestActivate();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window()));
        // The smallest window and the low preset, as on a modest machine: the run is long enough as it is.
        Window()->resize(1280, 720);
        GraphicsPerformanceController::ApplyPreset(0);
        Advance(0.1);
    }

    void TearDown() override
    {
        Journey::TearDown();
        for (const auto& [variable, value] : _environment) {
            if (value.isNull())
                qunsetenv(variable);
            else
                qputenv(variable, value);
        }
    }

    /// Plays `actions` steps, checking after each.
    void Play()
    {
        QElapsedTimer wall;
        wall.start();
        FoundCompany();
        for (_step = 1; _step <= actions && !HasFatalFailure() && _faults < MaxFaults; ++_step) {
            const int day = InGame() ? TimeController::TotalDays() : -1;
            if (_step % RouteSteps == 0)
                TakeARoute();
            else
                Act();
            if (day >= 0 && InGame())
                _daysPlayed += std::max(0, TimeController::TotalDays() - day);
            CheckWarnings();
            CheckWayOn();
            CheckFreeWhenClosed();
            if (_step % Progress == 0)
                fprintf(stderr, "clicker seed %u: %d actions in %lld s, %d days played, %zu controls used\n", seed,
                    _step, wall.elapsed() / 1000, _daysPlayed, _used.size());
        }
        fprintf(stderr,
            "clicker seed %u: %d actions done, %d days played, %zu controls used, %d clear desktops checked\n", seed,
            _step - 1, _daysPlayed, _used.size(), _closedChecks);
    }

    std::uint32_t seed = 1;
    int actions = 200;

private:
    static constexpr int MaxFaults = 5;
    static constexpr int Progress = 100;
    /// Steps after which the clicker closes everything and opens an app on purpose, the least opened first.
    static constexpr int RouteSteps = 60;
    /// The clock's days pass this many times faster than a player's, so that a short run sees months go by.
    static constexpr float TimeScale = 8;
    /// Steps after which a screen whose controls all stay the same counts as stuck.
    static constexpr int StuckSteps = 60;

    int Below(int count) { return count <= 1 ? 0 : static_cast<int>(_random() % static_cast<std::uint32_t>(count)); }
    double Between(double low, double high) { return low + (high - low) * (_random() % 10000) / 10000.0; }

    void Note(const QString& what)
    {
        _recent.push_back({ _step, what });
        if (_trace)
            std::fprintf(stderr, "clicker %d: %s\n", _step, qPrintable(what));
        if (_recent.size() > 12)
            _recent.pop_front();
    }

    void Fault(const QString& what)
    {
        ++_faults;
        QString steps;
        for (const Step& step : _recent)
            steps += QStringLiteral("\n  %1: %2").arg(step.index).arg(step.what);
        ADD_FAILURE() << "seed " << seed << ", action " << _step << ": " << what.toStdString()
                      << "\nthe last actions:" << steps.toStdString();
        if (const QString folder = qEnvironmentVariable("BRANNOCH_SCREENSHOTS"); !folder.isEmpty())
            Screenshot(QStringLiteral("%1/clicker-%2-%3.png").arg(folder).arg(seed).arg(_step));
    }

    bool Loading() const { return ScenesController::Instance().GetOverlay().active; }
    bool InGame() const { return Find("gameScene") != nullptr && !Loading() && TimeController::Exists(); }

    /// The controls that take a click: shown, enabled, inside the window and none that ends the program.
    std::vector<QQuickItem*> Controls() const
    {
        std::vector<QQuickItem*> controls;
        const QRectF window(0, 0, Window()->width(), Window()->height());
        Walk(Window()->contentItem(), [&](QQuickItem* item) {
            if (!(item->acceptedMouseButtons() & Qt::LeftButton) || !item->isEnabled() || item->width() < 2
                || item->height() < 2)
                return;
            if (!window.contains(CentreOf(item)) || !ReallyShown(item) || InsideForbidden(item))
                return;
            controls.push_back(item);
        });
        return controls;
    }

    std::vector<QQuickItem*> TextFields() const
    {
        std::vector<QQuickItem*> fields;
        const QRectF window(0, 0, Window()->width(), Window()->height());
        Walk(Window()->contentItem(), [&](QQuickItem* item) {
            if (IsTextField(item) && item->isEnabled() && window.contains(CentreOf(item)) && ReallyShown(item)
                && !InsideForbidden(item))
                fields.push_back(item);
        });
        return fields;
    }

    /// A control, the less used the likelier.
    QQuickItem* PickControl(const std::vector<QQuickItem*>& controls)
    {
        if (controls.empty())
            return nullptr;
        std::vector<double> weights;
        for (QQuickItem* control : controls)
            weights.push_back(1.0 / (1.0 + _used[NameOf(control)]));
        double total = 0;
        for (const double weight : weights)
            total += weight;
        double at = Between(0, total);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            at -= weights[i];
            if (at <= 0)
                return controls[i];
        }
        return controls.back();
    }

    QPoint PointIn(QQuickItem* item)
    {
        const QPointF corner = item->mapToScene(QPointF(0, 0));
        const QPointF point(
            corner.x() + Between(0.2, 0.8) * item->width(), corner.y() + Between(0.2, 0.8) * item->height());
        return Inside(point.toPoint());
    }

    QPoint AnyPoint() { return QPoint(Below(Window()->width()), Below(Window()->height())); }
    QPoint Inside(QPoint point) const
    {
        return QPoint(
            std::clamp(point.x(), 0, Window()->width() - 1), std::clamp(point.y(), 0, Window()->height() - 1));
    }

    void Wait(double seconds) { Advance(seconds); }

    void ClickOn(QPoint at)
    {
        QTest::mouseMove(Window(), at);
        QTest::mouseClick(Window(), Qt::LeftButton, {}, at);
    }

    void TypeText(const QString& text)
    {
        QObject* focus = Window()->focusObject();
        if (!focus)
            return;
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(focus, &commit);
    }

    /// Into a field: a hostile name, or a control character, or the field's own text chosen whole and replaced.
    void TypeInto(QQuickItem* field)
    {
        ClickOn(CentreOf(field).toPoint());
        Advance(1.0 / 60);
        const QStringList names = HostileNames();
        const QString name = names[Below(static_cast<int>(names.size()))];
        if (Below(2) == 0)
            QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
        TypeText(name);
        Note(QStringLiteral("typed %1 characters (%2...) into %3")
                 .arg(name.size())
                 .arg(name.left(12).toHtmlEscaped())
                 .arg(NameOf(field)));
        if (Below(3) == 0)
            QTest::keyClick(Window(), Qt::Key_Return);
    }

    void PressKey()
    {
        static const std::vector<std::pair<Qt::Key, const char*>> keys { { Qt::Key_Escape, "Escape" },
            { Qt::Key_Return, "Return" }, { Qt::Key_Enter, "Enter" }, { Qt::Key_Space, "Space" },
            { Qt::Key_Tab, "Tab" }, { Qt::Key_Backspace, "Backspace" }, { Qt::Key_Delete, "Delete" },
            { Qt::Key_Left, "Left" }, { Qt::Key_Right, "Right" }, { Qt::Key_Up, "Up" }, { Qt::Key_Down, "Down" },
            { Qt::Key_PageUp, "PageUp" }, { Qt::Key_PageDown, "PageDown" }, { Qt::Key_Home, "Home" },
            { Qt::Key_End, "End" }, { Qt::Key_1, "1" }, { Qt::Key_2, "2" }, { Qt::Key_3, "3" }, { Qt::Key_F, "F" },
            { Qt::Key_Q, "Q" } };
        const auto& [key, label] = keys[Below(static_cast<int>(keys.size()))];
        const bool held = key == Qt::Key_Escape && Below(4) == 0;
        if (held) {
            QTest::keyPress(Window(), key);
            Advance(Between(0.5, 2.5));
            QTest::keyRelease(Window(), key);
        } else {
            QTest::keyClick(Window(), key);
        }
        Note(QStringLiteral("%1 key %2").arg(held ? "held" : "pressed").arg(label));
    }

    void Act()
    {
        const std::vector<QQuickItem*> controls = Controls();
        QQuickItem* control = PickControl(controls);
        const int roll = Below(100);
        if (control && roll < 48) {
            const QPoint at = PointIn(control);
            ++_used[NameOf(control)];
            Note(QStringLiteral("clicked %1 at %2,%3").arg(NameOf(control)).arg(at.x()).arg(at.y()));
            ClickOn(at);
        } else if (roll < 56) {
            const QPoint at = AnyPoint();
            Note(QStringLiteral("clicked the window at %1,%2").arg(at.x()).arg(at.y()));
            ClickOn(at);
        } else if (control && roll < 61) {
            const QPoint at = PointIn(control);
            Note(QStringLiteral("double clicked %1").arg(NameOf(control)));
            QTest::mouseMove(Window(), at);
            QTest::mouseDClick(Window(), Qt::LeftButton, {}, at);
        } else if (control && roll < 66) {
            const QPoint from = PointIn(control);
            const QPoint by = Inside(from + QPoint(Below(801) - 400, Below(601) - 300)) - from;
            Note(QStringLiteral("dragged %1 by %2,%3").arg(NameOf(control)).arg(by.x()).arg(by.y()));
            QTest::mousePress(Window(), Qt::LeftButton, {}, from);
            for (int i = 1; i <= 6; ++i) {
                QTest::mouseMove(Window(), from + by * i / 6);
                Advance(1.0 / 60);
            }
            QTest::mouseRelease(Window(), Qt::LeftButton, {}, from + by);
        } else if (roll < 71) {
            const QPoint at = control ? PointIn(control) : AnyPoint();
            const int delta = (Below(2) == 0 ? 120 : -120) * (1 + Below(3));
            Note(QStringLiteral("scrolled %1 at %2,%3").arg(delta).arg(at.x()).arg(at.y()));
            QWheelEvent wheel(at, Window()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(Window(), &wheel);
        } else if (roll < 81) {
            PressKey();
        } else if (roll < 89) {
            const std::vector<QQuickItem*> fields = TextFields();
            if (!fields.empty())
                TypeInto(fields[Below(static_cast<int>(fields.size()))]);
        } else if (control && roll < 92) {
            const QPoint at = PointIn(control);
            const double seconds = Between(0.3, 2.5);
            Note(QStringLiteral("held %1 for %2 s").arg(NameOf(control)).arg(seconds, 0, 'f', 1));
            QTest::mouseMove(Window(), at);
            QTest::mousePress(Window(), Qt::LeftButton, {}, at);
            Advance(seconds);
            QTest::mouseRelease(Window(), Qt::LeftButton, {}, at);
        } else if (roll < 95) {
            const double seconds = Between(0.5, 1.5);
            Note(QStringLiteral("waited %1 s").arg(seconds, 0, 'f', 1));
            Wait(seconds);
        }
        Advance(Between(0.05, 0.15));
        KeepPlaying();
    }

    /// The way a player goes somewhere on purpose: close whatever is open, back in the game when in the menu, then
    /// open an app through the launcher and one of its menu's entries when it has one.
    void TakeARoute()
    {
        Note("closed everything to open an app");
        for (int attempt = 0; attempt < 30 && !Closed(); ++attempt) {
            if (Loading()) {
                AdvanceUntil([&] { return !Loading(); }, 30);
                continue;
            }
            // A menu page over the play button takes the click: every third attempt closes instead.
            if (!Find("gameScene") && Find("playButton") && attempt % 3 != 2) {
                Click("playButton");
                AdvanceUntil([&] { return InGame() || Loading(); }, 2);
                continue;
            }
            const std::vector<QQuickItem*> controls = Controls();
            std::vector<QQuickItem*> onward;
            std::copy_if(controls.begin(), controls.end(), std::back_inserter(onward),
                [](QQuickItem* control) { return LeadsOn(NameOf(control)); });
            if (onward.empty() || attempt % 3 == 2)
                QTest::keyClick(Window(), Qt::Key_Escape);
            else
                ClickOn(PointIn(onward[Below(static_cast<int>(onward.size()))]));
            Advance(0.4);
        }
        if (!Closed())
            return;
        _wasClosed = false;
        CheckFreeWhenClosed();
        const auto launch = [&](const QString& prefix) {
            std::vector<QQuickItem*> buttons;
            for (QQuickItem* control : Controls()) {
                if (NameOf(control).startsWith(prefix))
                    buttons.push_back(control);
            }
            QQuickItem* button = PickControl(buttons);
            if (!button)
                return false;
            ++_used[NameOf(button)];
            Note(QStringLiteral("opened %1").arg(NameOf(button)));
            ClickOn(PointIn(button));
            Advance(0.6);
            return true;
        };
        if (!Find("launcherBar")) {
            ClickOn(QPoint(Window()->width() / 2, Window()->height() / 2));
            Advance(1.0);
        }
        if (launch(QStringLiteral("ringTap")) || launch(QStringLiteral("barTap")))
            launch(QStringLiteral("submenu"));
    }

    /// Back in the menu for a while, the player goes on playing; in the game, the clock runs fast whenever it can.
    void KeepPlaying()
    {
        if (Loading())
            AdvanceUntil([&] { return !Loading(); }, 30);
        if (Find("mainMenu") && !Find("gameScene")) {
            if (++_inMenu > 80 && Find("playButton")) {
                _inMenu = 0;
                Note("pressed play to go on playing");
                Click("playButton");
                Advance(0.5);
            }
            return;
        }
        _inMenu = 0;
        if (InGame() && TimeController::TimeScaleMultiplier() != TimeScale)
            TimeController::SetTimeScaleMultiplier(TimeScale);
        if (InGame() && TimeController::Instance().SelectedSpeed() != TimeController::SpeedFast && Below(8) == 0) {
            if (QQuickItem* fast = Find("speedFast"); fast && fast->isEnabled()) {
                Note("pressed the fast clock");
                ClickOn(CentreOf(fast).toPoint());
                Advance(1.0 / 60);
            }
        }
    }

    /// The wizard with a hostile name for the character and a usual one for the studio, or the other way round.
    void FoundCompany()
    {
        Click("playButton");
        ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardCharacterName") != nullptr; }, 2));
        const QStringList names = HostileNames();
        const bool hostileCharacter = Below(2) == 0;
        const auto enter = [&](const QString& page, const QString& field, const QString& next, bool hostile) {
            Advance(0.5);
            Click(field);
            TypeText(hostile ? names[Below(static_cast<int>(names.size()))] : QStringLiteral("Ada"));
            Advance(0.1);
            const auto writePlainName = [&] {
                QTest::keyClick(Window(), Qt::Key_A, Qt::ControlModifier);
                TypeText(QStringLiteral("Ada"));
                Advance(0.1);
            };
            // A name the wizard refuses (its button disabled, or the field pulsing on the press) is written again
            // as a plain one.
            if (QQuickItem* button = Find(next); button && !button->isEnabled())
                writePlainName();
            Click(next);
            if (!AdvanceUntil([&] { return Find(page) == nullptr; }, 2)) {
                Click(field);
                writePlainName();
                Click(next);
            }
        };
        enter("wizardCharacterPage", "wizardCharacterName", "wizardCharacterNext", hostileCharacter);
        ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardStudioName") != nullptr; }, 2));
        enter("wizardStudioPage", "wizardStudioName", "wizardStudioNext", !hostileCharacter);
        if (AdvanceUntil([&] { return Find("wizardModsPage") != nullptr; }, 0.5)) {
            Advance(0.5);
            Click("wizardStart");
        }
        ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 30)) << "the founded company's game did not come up";
        Advance(0.5);
    }

    void CheckWarnings()
    {
        while (_warnings < Complaints().size())
            Fault(QStringLiteral("a warning: %1").arg(Complaints()[static_cast<int>(_warnings++)]));
    }

    /// The visible controls by name: what a player sees change when something happens.
    QString Signature() const
    {
        QStringList names;
        for (QQuickItem* control : Controls())
            names.append(NameOf(control));
        names.sort();
        return names.join(',');
    }

    /// When nothing has changed for a while, the clicker looks for a way on: the keys and the controls that close
    /// or go on, then any control. A screen that none of them changes is a fault.
    void CheckWayOn()
    {
        const QString signature = Signature();
        if (signature != _signature) {
            _signature = signature;
            _sameSince = _step;
            return;
        }
        if (_step - _sameSince < StuckSteps)
            return;
        Note("looked for a way on");
        for (int attempt = 0; attempt < 40; ++attempt) {
            const std::vector<QQuickItem*> controls = Controls();
            std::vector<QQuickItem*> onward;
            std::copy_if(controls.begin(), controls.end(), std::back_inserter(onward),
                [](QQuickItem* control) { return LeadsOn(NameOf(control)); });
            if (attempt % 4 == 0) {
                QTest::keyClick(Window(), attempt % 8 == 0 ? Qt::Key_Escape : Qt::Key_Return);
            } else if (!onward.empty() && attempt % 2 == 1) {
                ClickOn(PointIn(onward[Below(static_cast<int>(onward.size()))]));
            } else if (!controls.empty()) {
                ClickOn(PointIn(controls[static_cast<std::size_t>(attempt) % controls.size()]));
            }
            Advance(0.5);
            if (Signature() != _signature) {
                _signature = Signature();
                _sameSince = _step;
                return;
            }
        }
        Fault(QStringLiteral("no way on from a screen showing: %1").arg(_signature.left(600)));
        _sameSince = _step;
    }

    /// The game scene with nothing over its desktop: no app, dialog, overlay or tutorial takes a click.
    bool Closed() const
    {
        if (!InGame())
            return false;
        for (const char* layer : { "appsLayer", "overlayLayer", "tutorialLayer" }) {
            QQuickItem* root = Find(layer);
            if (!root)
                continue;
            bool open = false;
            Walk(root, [&](QQuickItem* item) {
                open = open || (item != root && (item->acceptedMouseButtons() & Qt::LeftButton) && ReallyShown(item));
            });
            if (open)
                return false;
        }
        return Find("launcherRing") == nullptr;
    }

    /// With everything closed, the clock runs and the slot can be written. Checked once each time the desktop
    /// comes clear, after the closing screens had time to go.
    void CheckFreeWhenClosed()
    {
        if (!Closed()) {
            _wasClosed = false;
            return;
        }
        if (_wasClosed && _step % 25 != 0)
            return;
        Advance(0.5);
        if (!Closed())
            return;
        _wasClosed = true;
        ++_closedChecks;
        TimeController& clock = TimeController::Instance();
        // A pause taken for a screen that is still on its way in is no fault: it counts once the screen had time
        // to show and has not.
        if (clock.PanelLayers() != 0 || (UIController::Exists() && UIController::CheckScreenBlocked())) {
            Advance(2.0);
            if (!Closed())
                return;
        }
        if (clock.PanelLayers() != 0)
            Fault(QStringLiteral("the clock holds %1 pause layers with everything closed").arg(clock.PanelLayers()));
        if (UIController::Exists() && UIController::CheckScreenBlocked())
            Fault("the screen counts as blocked with everything closed");
        if (SavesController::SaveLocked() || SavesController::TransferLocked())
            Fault("saving is locked with everything closed");
        if (!SavesController::SaveGuarded("clicker"))
            Fault("the slot could not be written with everything closed");
        if (QQuickItem* fast = Find("speedFast"); fast && clock.SelectedSpeed() == TimeController::SpeedPause) {
            Note("pressed the fast clock on the clear desktop");
            ClickOn(CentreOf(fast).toPoint());
        }
        const int before = TimeController::TotalDays();
        Advance(0.5);
        if (Closed() && TimeController::TotalDays() == before)
            Fault(
                QStringLiteral("the clock stands still with everything closed at speed %1").arg(clock.SelectedSpeed()));
    }

    std::mt19937 _random;
    std::unique_ptr<QTemporaryDir> _home;
    std::vector<std::pair<const char*, QByteArray>> _environment;
    std::map<QString, int> _used;
    std::deque<Step> _recent;
    /// With BRANNOCH_CLICKER_TRACE every action is written to the error output as it is taken.
    bool _trace = false;
    QString _signature;
    qsizetype _warnings = 0;
    int _step = 0;
    int _sameSince = 0;
    int _faults = 0;
    int _inMenu = 0;
    bool _wasClosed = false;
    int _closedChecks = 0;
    int _daysPlayed = 0;
};

TEST_F(ClickerJourney, ARandomPlayerFindsAWayOnEverywhereAndLeavesTheClockAndSavingFree)
{
    Play();
}

} // namespace brannoch::testing
