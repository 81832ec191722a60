#include "interface/ui/TextsBridge.h"

#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "interface/ui/ScreenGuard.h"

namespace brannoch {

TextsBridge::TextsBridge(QObject* parent)
    : QObject(parent)
{
    Guarded("Texts", [] { LanguageController::EnsureLoaded(); });
    _changed = LanguageController::LANGUAGE_CHANGED_EVENT().connect([this] {
        ++_revision;
        Q_EMIT revisionChanged();
    });
}

TextsBridge::~TextsBridge()
{
    _changed.disconnect();
}

QString TextsBridge::get(const QString& key) const
{
    QString text;
    Guarded("Texts.get", [&] { text = QString::fromStdString(LanguageController::GetString(key.toStdString())); });
    return text;
}

QString TextsBridge::cap(const QString& key) const
{
    QString text;
    Guarded("Texts.cap", [&] { text = QString::fromStdString(LanguageController::GetCapString(key.toStdString())); });
    return text;
}

QString TextsBridge::upper(const QString& key) const
{
    return get(key).toUpper();
}

QString TextsBridge::format(const QString& key, const QVariantList& arguments) const
{
    QString text;
    Guarded("Texts.format", [&] {
        std::vector<std::string> values;
        values.reserve(static_cast<std::size_t>(arguments.size()));
        for (const QVariant& argument : arguments)
            values.push_back(argument.toString().toStdString());
        text = QString::fromStdString(FormatText(LanguageController::GetString(key.toStdString()), values));
    });
    return text;
}

} // namespace brannoch
