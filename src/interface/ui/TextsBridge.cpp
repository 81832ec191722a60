/*
 * Gives QML the game's texts and numbers. The lookups convert the key to a standard string, ask
 * the text classes inside Guarded and convert the answer back; when one throws, the error is
 * logged and the caller receives an empty string. Texts already on screen are renewed through the
 * revision counter, which Refresh raises when the language or the number separator changes.
 */
#include "interface/ui/TextsBridge.h"

#include "core/saves/SavesController.h"
#include "core/text/FontsController.h"
#include "core/text/Format.h"
#include "core/text/LanguageController.h"
#include "core/text/RichText.h"
#include "core/text/StringUtility.h"
#include "interface/ui/ScreenGuard.h"

#include <QMetaObject>

namespace brannoch {

namespace {
// Arguments become plain text by QVariant's own conversion: 12345 arrives as "12345" without
// separators. A caller who wants them passes the result of number instead.
std::vector<std::string> ToStrings(const QVariantList& arguments)
{
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(arguments.size()));
    for (const QVariant& argument : arguments)
        values.push_back(argument.toString().toStdString());
    return values;
}

// Qt packs a colour as 0xAARRGGBB while the rich text code takes 0xRRGGBBAA, so the channels are
// moved one by one. Opaque red goes from 0xFFFF0000 to 0xFF0000FF.
std::uint32_t ToRgba(const QColor& color)
{
    const QRgb argb = color.rgba();
    return static_cast<std::uint32_t>(qRed(argb)) << 24 | static_cast<std::uint32_t>(qGreen(argb)) << 16
        | static_cast<std::uint32_t>(qBlue(argb)) << 8 | static_cast<std::uint32_t>(qAlpha(argb));
}
} // namespace

TextsBridge::TextsBridge(QObject* parent)
    : QObject(parent)
{
    Guarded("Texts", [] { LanguageController::EnsureLoaded(); });
    _changed = LanguageController::LANGUAGE_CHANGED_EVENT().connect([this] { Refresh(); });
    // Without a saves controller _settings stays an empty connection, which can still be
    // disconnected.
    if (SavesController::Exists()) {
        _settings = SavesController::OnSettingChanged().connect([this](const std::string& key) {
            if (key == "number_separator")
                Refresh();
            // A language without a text table raises no change; its keys show once the choice has ended.
            else if (key == "language")
                QMetaObject::invokeMethod(
                    this, [this] { Refresh(); }, Qt::QueuedConnection);
        });
    }
}

TextsBridge::~TextsBridge()
{
    // Both slots capture this, so neither may outlive the bridge.
    _changed.disconnect();
    _settings.disconnect();
}

void TextsBridge::Refresh()
{
    // The value itself means nothing; a binding that reads it is evaluated again because it
    // changed.
    ++_revision;
    Q_EMIT revisionChanged();
}

QStringList TextsBridge::fontFamilies() const
{
    QStringList families;
    for (const GameFont& font : FontsController::Fonts())
        families.append(QString::fromStdString(font.family));
    return families;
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
        text = QString::fromStdString(
            FormatText(LanguageController::GetString(key.toStdString()), ToStrings(arguments)));
    });
    return text;
}

QString TextsBridge::formatRich(const QString& key, const QVariantList& arguments, bool cap) const
{
    QString text;
    Guarded("Texts.formatRich", [&] {
        // The capital is applied to the template before the arguments are put in, so a name that
        // is filled in keeps its own spelling.
        const std::string format = cap ? LanguageController::GetCapString(key.toStdString())
                                       : LanguageController::GetString(key.toStdString());
        text = QString::fromStdString(RichText::FormatRich(format, ToStrings(arguments)));
    });
    return text;
}

QString TextsBridge::escape(const QString& plain) const
{
    QString text;
    Guarded("Texts.escape", [&] { text = QString::fromStdString(RichText::Escape(plain.toStdString())); });
    return text;
}

QString TextsBridge::styled(const QString& markup, const QColor& color, int pixelSize, int revealed) const
{
    return Styled(markup, color, pixelSize, revealed);
}

// Static, so that C++ code can style a text without the QML singleton.
QString TextsBridge::Styled(const QString& markup, const QColor& color, int pixelSize, int revealed)
{
    QString text;
    Guarded("Texts.styled", [&] {
        std::string source = markup.toStdString();
        // The cut is made on the markup before it is converted. Zero is a real count and reveals
        // nothing yet; a negative number skips the step and shows the whole text.
        if (revealed >= 0)
            source = RichText::RevealPrefix(source, revealed);
        text = QString::fromStdString(RichText::ToStyledText(source, ToRgba(color), pixelSize));
    });
    return text;
}

QString TextsBridge::number(qint64 value) const
{
    QString text;
    Guarded("Texts.number", [&] { text = QString::fromStdString(StringUtility::FormatInt(value)); });
    return text;
}

QString TextsBridge::shortNumber(qint64 value) const
{
    QString text;
    Guarded("Texts.shortNumber", [&] { text = QString::fromStdString(StringUtility::FormatInt3Symbols(value)); });
    return text;
}

} // namespace brannoch
