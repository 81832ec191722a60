/*
 * Asks the player, for one console at a time, whether to end its sales or pay for more copies, and
 * holds the clock while the question is open. Show queues titles and OpenNext takes the first that
 * still exists. Stopping or confirming ends in Close, which releases the clock and opens the next
 * question, whereas cancelling only returns to the first page. The slider works out the copies and
 * texts that the confirmation later relies on, and listeners learn of new state through the shared
 * signal.
 */
#include "interface/hud/ConsoleSoldOutDialog.h"

#include "core/company/CompanyDataController.h"
#include "core/company/PlayerConsole.h"
#include "core/finances/FinancesController.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "core/text/StringUtility.h"
#include "core/time/TimeController.h"
#include "interface/animation/Animations.h"
#include "interface/hud/HudServices.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brannoch {

namespace {
std::int64_t Truncate(float value)
{
    // Converting a NaN, an infinity or a float too large for the integer type is undefined, so
    // these are refused before the cast.
    if (!std::isfinite(value) || std::abs(value) > 1e9f)
        throw std::out_of_range("A slider value out of range");
    return static_cast<std::int64_t>(std::trunc(value));
}

std::int64_t CheckedProduct(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    // The builtin returns true when the product does not fit, where a plain signed multiplication
    // would be undefined.
    if (__builtin_mul_overflow(a, b, &product))
        throw std::overflow_error("A sum too large to count");
    return product;
}
} // namespace

ConsoleSoldOutDialog::ConsoleSoldOutDialog(HudServices& services, Animations& animations, sigc::signal<void()>& changed)
    : _services(services)
    , _animations(animations)
    , _changed(changed)
{ }

ConsoleSoldOutDialog::~ConsoleSoldOutDialog()
{
    // The clock of this scene must not stay paused by a dialog that is gone.
    if (_shown)
        TimeController::Panel(false);
}

std::int64_t ConsoleSoldOutDialog::CopiesFor(std::int64_t balance, float sliderValue, std::int32_t productionCost)
{
    // A cost of zero would divide by zero below.
    if (productionCost == 0)
        return 0;
    // The slider is a percentage of the balance, and the result is cut to whole thousands. With a
    // balance of 10000000, a slider of 50 and a cost of 200, the steps give 500000000, 2500000, 25
    // and then 25000 copies, which cost 5000000. Dividing by 100000 before multiplying by 1000
    // does the cutting.
    const std::int64_t copies = CheckedProduct(balance, Truncate(sliderValue)) / productionCost / 100000 * 1000;
    // A company in debt buys nothing, and a negative count must not reach the books.
    return copies < 0 ? 0 : copies;
}

void ConsoleSoldOutDialog::Show(const PlayerConsole& console)
{
    // A console already being asked about or already waiting is not queued twice; its title is its
    // identity here.
    if ((_shown && _console == console.title)
        || std::find(_waitingConsoles.begin(), _waitingConsoles.end(), console.title) != _waitingConsoles.end())
        return;
    _waitingConsoles.push_back(console.title);
    if (!_shown)
        OpenNext();
}

void ConsoleSoldOutDialog::OpenNext()
{
    while (!_waitingConsoles.empty()) {
        const std::string title = _waitingConsoles.front();
        _waitingConsoles.pop_front();
        // Only the title is queued, so the console is looked up afresh. One that has gone in the
        // meantime is skipped and the loop tries the next.
        const PlayerConsole* console
            = CompanyDataController::Exists() ? CompanyDataController::GetConsole(title) : nullptr;
        if (!console)
            continue;
        _console = title;
        // Copied so that the slider can work without holding a pointer to the console.
        _productionCost = console->productionCost;
        _additionalCopies = 0;
        _shown = true;
        _productionShown = false;
        _text = LanguageController::GetCapString("all_copies_sold");
        // The dialog's text is markup; the console's name shows as the player typed it.
        if (const std::size_t at = _text.find("{0}"); at != std::string::npos)
            _text.replace(at, 3, RichText::Escape(title));
        if (_elements.panel)
            _elements.panel->SetActive(true);
        // The previous question may have ended on the production page, so the first page is put
        // back in full.
        if (AnimatedElement* main = _elements.mainCg.get()) {
            main->SetActive(true);
            main->SetAlpha(1);
        }
        if (_elements.productionCg)
            _elements.productionCg->SetActive(false);
        // Paired with the release in Close, or in the destructor if the dialog goes while open.
        TimeController::Panel(true);
        _changed.emit();
        return;
    }
}

void ConsoleSoldOutDialog::Close()
{
    if (!_shown)
        return;
    // Cleared before the signal goes out, so a listener that calls Close again has no effect.
    _shown = false;
    _productionShown = false;
    if (_elements.panel)
        _animations.CloseCG(*_elements.panel.get());
    TimeController::Panel(false);
    _changed.emit();
    // The next console that sold out meanwhile asks its own question.
    OpenNext();
}

void ConsoleSoldOutDialog::StopSalesClick()
{
    if (!_shown)
        return;
    // Must come before Close, which may open the next question and replace _console.
    _services.StopConsoleSales(_console);
    Close();
}

void ConsoleSoldOutDialog::ProduceMoreClick()
{
    if (!_shown)
        return;
    _productionShown = true;
    AnimatedElement* main = _elements.mainCg.get();
    AnimatedElement* production = _elements.productionCg.get();
    if (main && production)
        _animations.SwitchCGs(*main, *production, 0.25f, 0.1f);
    // Starts the slider at half the balance. This also fills the texts and raises the signal, so
    // no separate emit is needed.
    SliderValueChanged(50);
}

void ConsoleSoldOutDialog::SliderValueChanged(float value)
{
    if (!_shown)
        return;
    _sliderValue = value;
    // Read anew at each move, so the offer follows the money there is now.
    const std::int64_t balance = FinancesController::Balance();
    _additionalCopies = CopiesFor(balance, value, _productionCost);
    // Priced from the rounded copies and not from the slider's share, so the sum shown matches
    // what is bought.
    const std::int64_t cost = CheckedProduct(_additionalCopies, _productionCost);
    _sliderText = StringUtility::ToFormattedString(_additionalCopies, false) + " "
        + LanguageController::GetString("copies") + " / -" + StringUtility::ToFormattedString(cost, true) + "$";
    _balanceText = "<alpha=#AA>" + StringUtility::ToFormattedString(balance, true) + "$ -> <alpha=#FF> "
        + StringUtility::ToFormattedString(balance - cost, true) + "$ ";
    _changed.emit();
}

void ConsoleSoldOutDialog::CancelProduction()
{
    if (!_shown)
        return;
    // Only the page changes: the dialog stays open and the clock stays held.
    _productionShown = false;
    AnimatedElement* main = _elements.mainCg.get();
    AnimatedElement* production = _elements.productionCg.get();
    if (main && production)
        _animations.SwitchCGs(*production, *main, 0.25f, 0.1f);
    _changed.emit();
}

void ConsoleSoldOutDialog::ConfirmProduction()
{
    if (!_shown)
        return;
    // Uses the count from the last slider move, so the player pays for what the text showed.
    const std::int64_t copies = _additionalCopies;
    const std::int64_t cost = CheckedProduct(copies, _productionCost);
    // The console's books change only when the money was really taken.
    if (FinancesController::RemoveMoney(cost, FinancesController::ExpenseType::ConsolesManufacturing)) {
        if (PlayerConsole* console = CompanyDataController::GetConsoleForUpdate(_console)) {
            console->copiesProduced += copies;
            // The same cost lowers the profit and raises the expenses, which keeps the two figures
            // consistent.
            console->profit -= cost;
            console->expenses += cost;
        }
    }
    // Comes last, because opening the next question overwrites the title, cost and copies used
    // above.
    Close();
}

} // namespace brannoch
