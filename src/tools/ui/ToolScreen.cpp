/*
 * Runs a tool and moves between its result, inputs and values pages, leaving the simulation and
 * its inputs to the derived class through virtual calls. A run goes through Simulate and then
 * ShowSection, which may hand their output to ShowChart or ShowQuarters; those only store it, and
 * the resultChanged sent afterwards makes QML read it. Picking a section shows it without
 * simulating again. Leaving the inputs or values page leads back through run().
 */
#include "ToolScreen.h"

#include "interface/ui/ScreenGuard.h"

namespace brannoch {

ToolScreen::ToolScreen(std::vector<std::string> tunableKeys, QObject* parent)
    : QObject(parent)
    , _form(std::move(tunableKeys))
{ }

ToolScreen::~ToolScreen() = default;

QVariantList ToolScreen::fields() const
{
    QVariantList list;
    for (const Field& field : Fields()) {
        QStringList options;
        for (const std::string& option : field.options)
            options.append(QString::fromStdString(option));
        list.append(QVariantMap { { "key", QString::fromStdString(field.key) },
            { "label", QString::fromStdString(field.label) }, { "text", QString::fromStdString(field.text) },
            { "options", options }, { "slider", field.slider } });
    }
    return list;
}

QVariantList ToolScreen::values() const
{
    QVariantList list;
    for (const std::string& key : _form.Keys()) {
        list.append(QVariantMap { { "key", QString::fromStdString(key) },
            { "text", QString::fromStdString(TunableValuesForm::Shown(key)) } });
    }
    return list;
}

void ToolScreen::run()
{
    SetError({});
    // Both steps share one guard, so a failure in either shows the same message and a failed
    // simulation never reaches ShowSection.
    if (!Guarded("Running a developer tool", [this] {
            Simulate();
            ShowSection(_section);
        }))
        SetError("The simulation failed: see the log");
    Q_EMIT resultChanged();
}

void ToolScreen::selectSection(int section)
{
    // With two sections only 0 and 1 pass; a tool without sections ignores every call.
    if (section < 0 || section >= sections().size())
        return;
    // Kept across runs, so run() shows the section picked last.
    _section = section;
    Guarded("Showing a tool's section", [this] { ShowSection(_section); });
    Q_EMIT resultChanged();
}

void ToolScreen::setField(const QString& key, const QString& text)
{
    // The fields keep what was typed; only the line of what they come to changes.
    Guarded("Changing a tool's input", [&] { StoreField(key.toStdString(), text.toStdString()); });
    Q_EMIT inputsNoteChanged();
}

void ToolScreen::openInputs()
{
    // Announced here and not in setField, so the inputs are not rebuilt while the developer types.
    Q_EMIT fieldsChanged();
    Q_EMIT inputsNoteChanged();
    SetPage(InputsPage);
}

void ToolScreen::closeInputs()
{
    SetPage(ResultPage);
    run();
}

void ToolScreen::openValues()
{
    SetError({});
    Q_EMIT valuesChanged();
    SetPage(ValuesPage);
}

void ToolScreen::typeValue(const QString& key, const QString& text)
{
    _form.Type(key.toStdString(), text.toStdString());
}

void ToolScreen::closeValues()
{
    SetPage(ResultPage);
    run();
}

void ToolScreen::applyValues()
{
    // Must return before closeValues(), whose run() clears the error and would wipe this message.
    if (!Guarded("Writing the tunable values", [this] { _form.Write(); })) {
        SetError("The values could not be written; the file is unchanged");
        return;
    }
    closeValues();
}

QVariantMap ToolScreen::Tab(const char* icon, const char* text)
{
    return { { "icon", QString::fromUtf8(icon) }, { "text", QString::fromUtf8(text) } };
}

void ToolScreen::ShowChart(const std::vector<std::int64_t>& values, const std::string& summary)
{
    _chartValues.clear();
    // The explicit qint64 fixes the stored type, since std::int64_t is long on some platforms and
    // QVariant has no constructor of its own for that.
    for (const std::int64_t value : values)
        _chartValues.append(QVariant::fromValue<qint64>(value));
    _summary = QString::fromStdString(summary);
}

void ToolScreen::ShowQuarters(const std::vector<QuarterBars>& quarters)
{
    _quarters.clear();
    for (const QuarterBars& quarter : quarters) {
        QVariantList bars;
        for (const QuarterBars::Bar& bar : quarter.bars) {
            bars.append(QVariantMap { { "start", bar.start }, { "width", bar.width }, { "colour", bar.colour },
                { "text", QString::fromStdString(bar.text) }, { "logo", QString::fromStdString(bar.logo) },
                { "shortText", QString::fromStdString(bar.shortText) } });
        }
        _quarters.append(QVariantMap { { "label", QString::fromStdString(quarter.label) }, { "bars", bars } });
    }
}

void ToolScreen::SetError(const std::string& error)
{
    const QString text = QString::fromStdString(error);
    // An empty text stands for no error, so clearing twice sends a single signal.
    if (text == _error)
        return;
    _error = text;
    Q_EMIT errorChanged();
}

void ToolScreen::SetPage(Page page)
{
    if (page == _page)
        return;
    _page = page;
    Q_EMIT pageChanged();
}

} // namespace brannoch
