/*
 * Edits the rival companies as rows over the editor's table, together with a revenue panel for one
 * of them. QML row numbers index the table's shown entries, and edits write straight into those
 * records. _revenueRow ties the panel to its company: the panel's getters read it at each call, so
 * it has to be set before revenuesChanged or annualRevenueChanged goes out. Saving and closing
 * both shut the panel before the page.
 */
#include "tools/ui/data/CompaniesEditorScreen.h"

#include "core/text/LanguageController.h"
#include "core/text/StringUtility.h"
#include "interface/ui/ScreenGuard.h"
#include "tools/InvariantNumber.h"
#include "tools/ui/data/FeatureRowValues.h"

namespace brannoch {

namespace {
// Positions in the field name list given to the base; the two must stay in the same order.
// LogoImage has no case of its own and falls to the default.
enum Field { Title, Key, Logo, Country, EstablishmentDate, CompanyPrice, Fans, LogoImage };
} // namespace

CompaniesEditorScreen::CompaniesEditorScreen(QObject* parent)
    : EditorPageScreen(
        { "title", "key", "logo", "country", "establishmentDate", "companyPrice", "fans", "logoImage" },
        [this](int row, int field) -> QVariant {
            const Company& company = _editor.Table().Shown(static_cast<std::size_t>(row)).company;
            switch (field) {
            case Title:
                return QString::fromStdString(company.title);
            case Key:
                return QString::fromStdString(company.key);
            case Logo:
                return QString::fromStdString(company.logo);
            case Country:
                return QString::fromStdString(company.country);
            case EstablishmentDate:
                return QString::fromStdString(company.establishmentDate);
            case CompanyPrice:
                // Sent as text, because a QML number is a double and would round very large
                // amounts.
                return QString::number(company.companyPrice);
            case Fans:
                return QString::number(company.fans);
            default:
                return SpriteSource(company.logo);
            }
        },
        parent)
{ }

QStringList CompaniesEditorScreen::revenues() const
{
    QStringList list;
    // Without an open row the list is empty; -1 cast to std::size_t would become a huge index.
    if (_revenueRow < 0)
        return list;
    for (const std::int64_t value : _editor.Table().Shown(static_cast<std::size_t>(_revenueRow)).company.revenue)
        list.append(QString::number(value));
    return list;
}

bool CompaniesEditorScreen::chart() const
{
    // The row test comes first, so the table is not asked for row -1.
    return _revenueRow >= 0 && _editor.Table().Shown(static_cast<std::size_t>(_revenueRow)).chart;
}

QString CompaniesEditorScreen::annualRevenue() const
{
    if (_revenueRow < 0)
        return {};
    const std::int64_t sum = _editor.AnnualRevenue(static_cast<std::size_t>(_revenueRow));
    return QString::fromStdString(LanguageController::Localize("editor_annual_revenue", true) + ": "
        + StringUtility::ToFormattedString(sum) + "$");
}

void CompaniesEditorScreen::openEditor()
{
    Guarded("Opening the companies", [this] {
        if (!_editor.Open())
            return;
        // A panel left open would point at a row of the earlier table, so it is dropped before the
        // rows are reset.
        _revenueRow = -1;
        _rows->Reset(static_cast<int>(_editor.Table().ShownCount()));
        SetOpen(true);
        Q_EMIT revenuesChanged();
    });
}

void CompaniesEditorScreen::addCompany()
{
    Guarded("Adding a company", [this] {
        _editor.AddCompany();
        // Told after the record exists, since the model reads the new row back through the lambda.
        _rows->Appended();
    });
}

void CompaniesEditorScreen::remove(int row)
{
    Guarded("Removing a company", [&] {
        _editor.Table().Remove(static_cast<std::size_t>(row));
        _rows->Removed(row);
    });
}

void CompaniesEditorScreen::setField(int row, const QString& field, const QString& text)
{
    Guarded("Editing a company", [&] {
        Company& company = _editor.Table().Shown(static_cast<std::size_t>(row)).company;
        std::string typed = text.toStdString();
        // The numbers keep the text as typed on screen; the record holds what it reads as (0 for no number).
        if (field == QLatin1String("companyPrice")) {
            // Returning here skips Changed(), which would make the view read the number back and
            // turn a cleared input into "0" under the cursor.
            company.companyPrice = InvariantNumber::ParseWhole(typed).value_or(0);
            return;
        }
        if (field == QLatin1String("fans")) {
            company.fans = InvariantNumber::ParseWhole(typed).value_or(0);
            return;
        }
        if (field == QLatin1String("title"))
            company.title = std::move(typed);
        else if (field == QLatin1String("key"))
            company.key = std::move(typed);
        else if (field == QLatin1String("logo"))
            company.logo = std::move(typed);
        else if (field == QLatin1String("country"))
            company.country = std::move(typed);
        else if (field == QLatin1String("establishmentDate"))
            company.establishmentDate = std::move(typed);
        else
            return;
        // Reached for the text fields only; an unknown field name returns above. The whole row is
        // refreshed because "logoImage" follows from the logo text.
        _rows->Changed(row);
    });
}

void CompaniesEditorScreen::openRevenues(int row)
{
    Guarded("Opening a company's revenues", [&] {
        // Comes before _revenueRow is set, so if it throws, the panel stays on the row it had.
        _editor.OpenRevenues(static_cast<std::size_t>(row));
        _revenueRow = row;
        Q_EMIT revenuesChanged();
        Q_EMIT annualRevenueChanged();
    });
}

void CompaniesEditorScreen::setRevenue(int month, const QString& text)
{
    // Negative numbers are stopped here because the casts below would turn them into huge indexes.
    if (_revenueRow < 0 || month < 0)
        return;
    Guarded("Editing a company's revenue", [&] {
        _editor.SetRevenue(static_cast<std::size_t>(_revenueRow), static_cast<std::size_t>(month),
            InvariantNumber::ParseWhole(text.toStdString()).value_or(0));
        // With the chart on, one edit can move other months, so the whole list is read again. With
        // it off only the sum is refreshed, and the input being typed is left alone.
        if (_editor.Table().Shown(static_cast<std::size_t>(_revenueRow)).chart)
            Q_EMIT revenuesChanged();
        Q_EMIT annualRevenueChanged();
    });
}

void CompaniesEditorScreen::setChart(bool on)
{
    if (_revenueRow < 0)
        return;
    Guarded("Drawing a company's revenues", [&] {
        _editor.SetChart(static_cast<std::size_t>(_revenueRow), on);
        Q_EMIT revenuesChanged();
        Q_EMIT annualRevenueChanged();
    });
}

void CompaniesEditorScreen::closeRevenues()
{
    // Set before the signals: the getters they trigger then return an empty list, false and an
    // empty text without touching the table.
    _revenueRow = -1;
    Q_EMIT revenuesChanged();
    Q_EMIT annualRevenueChanged();
}

void CompaniesEditorScreen::save()
{
    Guarded("Saving the companies", [this] {
        // On failure the page and the revenue panel stay open with their edits.
        if (!_editor.Save())
            return;
        closeRevenues();
        SetOpen(false);
    });
}

void CompaniesEditorScreen::close()
{
    _editor.Close();
    closeRevenues();
    SetOpen(false);
}

} // namespace brannoch
