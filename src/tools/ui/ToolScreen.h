#pragma once

#include "tools/QuarterBars.h"
#include "tools/TunableValuesForm.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <string>
#include <vector>

namespace brannoch {

/// The frame of every tool page of the developer tools: its result (a column chart with its sections and summary,
/// or a row of stacked bars per quarter), the page of test inputs, and the page of tunable values that the developer
/// types into and may write to the player's custom table. Opening the tool runs it; closing either page runs it
/// again. A tool fills in the rest.
class ToolScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each tool makes its own frame")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString icon READ icon CONSTANT)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(bool hasInputs READ hasInputs CONSTANT)
    Q_PROPERTY(bool hasValues READ hasValues CONSTANT)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(int section READ section NOTIFY resultChanged)
    Q_PROPERTY(QVariantList chartValues READ chartValues NOTIFY resultChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY resultChanged)
    Q_PROPERTY(QVariantList quarters READ quarters NOTIFY resultChanged)
    Q_PROPERTY(QVariantList fields READ fields NOTIFY fieldsChanged)
    Q_PROPERTY(QString inputsNote READ inputsNote NOTIFY inputsNoteChanged)
    Q_PROPERTY(QVariantList values READ values NOTIFY valuesChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)

public:
    /// The pages of a tool: its result, its test inputs, its tunable values.
    enum Page { ResultPage, InputsPage, ValuesPage };
    Q_ENUM(Page)

    ~ToolScreen() override;

    virtual QString title() const = 0;
    virtual QString icon() const = 0;
    /// The chart's sections as tabs ({ icon, text }); none for a tool without a chart.
    virtual QVariantList sections() const { return {}; }
    virtual bool hasInputs() const { return false; }
    bool hasValues() const { return !_form.Keys().empty(); }
    int page() const { return _page; }
    int section() const { return _section; }
    QVariantList chartValues() const { return _chartValues; }
    QString summary() const { return _summary; }
    QVariantList quarters() const { return _quarters; }
    QVariantList fields() const;
    QString inputsNote() const { return QString::fromStdString(InputsNote()); }
    QVariantList values() const;
    QString error() const { return _error; }

    /// Runs the tool and shows its result; a failed run shows why.
    Q_INVOKABLE void run();
    Q_INVOKABLE void selectSection(int section);
    /// A test input was typed or chosen: `text` is the typed text, a choice's index or a slider's place (0 to 1).
    Q_INVOKABLE void setField(const QString& key, const QString& text);
    Q_INVOKABLE void openInputs();
    Q_INVOKABLE void closeInputs();
    Q_INVOKABLE void openValues();
    Q_INVOKABLE void typeValue(const QString& key, const QString& text);
    Q_INVOKABLE void closeValues();
    /// Writes the values first and closes the page only when that worked; a failure stays on the page and says so.
    Q_INVOKABLE void applyValues();

Q_SIGNALS:
    void pageChanged();
    void resultChanged();
    void fieldsChanged();
    void inputsNoteChanged();
    void valuesChanged();
    void errorChanged();

protected:
    /// One test input: a text field, a choice among `options` (its text the index) or a slider (its text 0 to 1).
    struct Field {
        std::string key;
        std::string label;
        std::string text;
        std::vector<std::string> options;
        bool slider = false;
    };

    ToolScreen(std::vector<std::string> tunableKeys, QObject* parent);

    /// Runs the simulation on the current inputs.
    virtual void Simulate() = 0;
    /// The chart and summary of a section of the last run.
    virtual void ShowSection(int section) { static_cast<void>(section); }
    virtual std::vector<Field> Fields() const { return {}; }
    /// A line under the inputs with what they come to.
    virtual std::string InputsNote() const { return {}; }
    /// Stores an input that parses; one that does not changes nothing.
    virtual void StoreField(const std::string& key, const std::string& text)
    {
        static_cast<void>(key);
        static_cast<void>(text);
    }

    void ShowChart(const std::vector<std::int64_t>& values, const std::string& summary);
    void ShowQuarters(const std::vector<QuarterBars>& quarters);
    void SetError(const std::string& error);
    static QVariantMap Tab(const char* icon, const char* text);

    /// The bar colours of the market pages, used in turn.
    static constexpr int BarColours = 8;

private:
    void SetPage(Page page);

    TunableValuesForm _form;
    Page _page = ResultPage;
    int _section = 0;
    QVariantList _chartValues;
    QString _summary;
    QVariantList _quarters;
    QString _error;
};

} // namespace brannoch
