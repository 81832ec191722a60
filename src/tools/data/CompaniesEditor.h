#pragma once

#include "core/data/Company.h"
#include "tools/data/EditorTable.h"

#include <cstddef>
#include <cstdint>

namespace brannoch {

/// The companies page of the data editor: the player's copy of "companies", one row per rival company with its
/// texts, value, fans and twelve monthly revenues. The revenues can be typed one by one or drawn as a straight line
/// between the first and the last month. Fields the page does not show are written as read.
class CompaniesEditor {
public:
    static constexpr std::size_t Months = 12;

    /// One row: the company as edited, and whether its revenue line is drawn from the first and last month.
    struct Row {
        Company company;
        bool chart = false;
    };

    /// Reads the custom file. False (logged) when it is missing or no companies table: the page then stays closed.
    bool Open();
    bool IsOpen() const { return _open; }

    EditorTable<Row>& Table() { return _table; }
    const EditorTable<Row>& Table() const { return _table; }
    /// A new company: "California, US", "01.01.1994", value 10000, 1000 fans and twelve zero revenues. Returns its
    /// row, the last shown.
    std::size_t AddCompany();

    /// Opens the revenue panel of a row: the revenues are brought to twelve months (zeros appended) and the chart
    /// is off.
    void OpenRevenues(std::size_t row);
    /// Stores a typed month's revenue; with the chart on, the line between the first and last month is redrawn.
    void SetRevenue(std::size_t row, std::size_t month, std::int64_t value);
    /// Switches the chart on (the line is drawn at once) or off.
    void SetChart(std::size_t row, bool on);
    /// The sum of a row's revenues, saturated at the ends of 64 bits.
    std::int64_t AnnualRevenue(std::size_t row) const;

    /// Writes the shown companies in list order, texts trimmed, and closes the page. When the write fails the
    /// shell's save-error panel opens and the page stays open.
    bool Save();
    /// Closes the page without writing; the next opening reads the file again.
    void Close() { _open = false; }

private:
    void DrawLine(Company& company);

    EditorTable<Row> _table;
    bool _open = false;
};

} // namespace brannoch
