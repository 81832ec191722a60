/*
 * Edits the rival companies as table rows and can redraw a year's revenues as a straight line.
 * Open fills the table from the player's file, the row methods change the companies there, and
 * Save collects the shown ones into a new file object. Revenue lists are brought to at least
 * twelve months before a month is indexed.
 */
#include "tools/data/CompaniesEditor.h"

#include "core/utility/Saturating.h"
#include "market/companies/CompaniesController.h"
#include "tools/data/EditorFile.h"
#include "tools/data/GameDataEditingController.h"
#include "tools/data/TextTrim.h"

#include <limits>

namespace brannoch {

namespace {
constexpr const char* Key = "companies";
constexpr std::int64_t NewCompanyPrice = 10000;
constexpr std::int64_t NewCompanyFans = 1000;
constexpr std::int64_t Rounding = 1000;
// Wide enough for any step of a line between two 64-bit ends.
__extension__ typedef __int128 Wide;
} // namespace

bool CompaniesEditor::Open()
{
    std::optional<CompaniesController::CompanyArray> file = EditorFile::Load<CompaniesController::CompanyArray>(Key);
    if (!file)
        return false;
    std::vector<Row> rows;
    rows.reserve(file->companies.size());
    for (Company& company : file->companies)
        rows.push_back(Row { std::move(company), false });
    _table.Assign(std::move(rows));
    _open = true;
    return true;
}

std::size_t CompaniesEditor::AddCompany()
{
    Company company;
    company.companyPrice = NewCompanyPrice;
    company.fans = NewCompanyFans;
    company.revenue.assign(Months, 0);
    _table.Add(Row { std::move(company), false });
    return _table.ShownCount() - 1;
}

void CompaniesEditor::OpenRevenues(std::size_t row)
{
    Row& shown = _table.Shown(row);
    // Only a short list is resized, so entries past the twelfth month are kept.
    if (shown.company.revenue.size() < Months)
        shown.company.revenue.resize(Months, 0);
    shown.chart = false;
}

void CompaniesEditor::SetRevenue(std::size_t row, std::size_t month, std::int64_t value)
{
    // The row is looked up first; a month of 12 or more is then ignored and nothing changes.
    Row& shown = _table.Shown(row);
    if (month >= Months)
        return;
    if (shown.company.revenue.size() < Months)
        shown.company.revenue.resize(Months, 0);
    shown.company.revenue[month] = value;
    // With the chart on, the redraw replaces a value typed for a middle month at once; only the
    // first and last months shape the line.
    if (shown.chart)
        DrawLine(shown.company);
}

void CompaniesEditor::SetChart(std::size_t row, bool on)
{
    Row& shown = _table.Shown(row);
    shown.chart = on;
    if (on) {
        if (shown.company.revenue.size() < Months)
            shown.company.revenue.resize(Months, 0);
        DrawLine(shown.company);
    }
}

// Needs at least twelve revenues. The two end months stay exactly as typed, and only months 1 to
// 10 are rewritten.
void CompaniesEditor::DrawLine(Company& company)
{
    // Each step drops the fraction toward zero.
    const Wide first = company.revenue.front();
    const Wide last = company.revenue[Months - 1];
    for (std::size_t month = 1; month + 1 < Months; ++month) {
        // Multiplying before dividing keeps the slope exact. From 0 to 20000, month 1 is 20000 /
        // 11 = 1818, cut to 1000, and month 10 is 18181, cut to 18000. Cutting toward zero can
        // leave the range of the ends, as 1500 to 1600 gives 1000, but the result still fits 64
        // bits.
        const Wide value = (first + static_cast<Wide>(month) * (last - first) / (Months - 1)) / Rounding * Rounding;
        company.revenue[month] = static_cast<std::int64_t>(value);
    }
}

std::int64_t CompaniesEditor::AnnualRevenue(std::size_t row) const
{
    return Saturating::Sum(_table.Shown(row).company.revenue);
}

bool CompaniesEditor::Save()
{
    CompaniesController::CompanyArray file;
    for (Row& row : _table.ShownRecords()) {
        Company company = std::move(row.company);
        company.title = TrimBlanks(company.title);
        company.key = TrimBlanks(company.key);
        company.logo = TrimBlanks(company.logo);
        company.country = TrimBlanks(company.country);
        company.establishmentDate = TrimBlanks(company.establishmentDate);
        file.companies.push_back(std::move(company));
    }
    if (!EditorFile::Write(Key, EditorFile::Indented(file))) {
        GameDataEditingController::OpenSaveErrorPanel();
        return false;
    }
    _open = false;
    return true;
}

} // namespace brannoch
