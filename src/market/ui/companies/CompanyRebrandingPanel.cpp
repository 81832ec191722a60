/*
 * Lets the player edit a company's name, font, logo, colours and gradient angle on a page object
 * that openRebranding creates. The setters write into that object and the getters read it back,
 * giving empty or zero values while there is none. Edits are signalled through the one changed
 * signal, so the preview and the confirm button are read again together. A gallery picture takes a
 * longer way: the picker hands it to the page by callback and keeps the key for its preview.
 * confirmButtonClick asks the page to apply the edits and turns its answer into a number for the
 * scene.
 */
#include "CompanyRebrandingPanel.h"

#include "core/text/FontsController.h"
#include "interface/audio/Feedback.h"
#include "interface/ui/ScreenColour.h"
#include "interface/ui/ScreenGuard.h"
#include "interface/ui/ScreenText.h"
#include "market/companiesapp/CompaniesAppServices.h"
#include "menu/wizard/CompanyWizard.h"

#include <cmath>
#include <memory>

namespace brannoch {

CompanyRebrandingPanel::CompanyRebrandingPanel(QObject* parent)
    : QObject(parent)
{ }

CompanyRebrandingPanel::~CompanyRebrandingPanel() = default;

QString CompanyRebrandingPanel::name() const
{
    return _page ? Q(_page->name) : QString();
}

void CompanyRebrandingPanel::setName(const QString& name)
{
    // The name is kept as typed, spaces included, so the text field does not lose a space in the
    // middle of typing; titlePreview shows the trimmed form.
    if (_page)
        _page->name = name.toStdString();
    Q_EMIT changed();
}

QString CompanyRebrandingPanel::titlePreview() const
{
    return _page ? Q(_page->TrimmedName()) : QString();
}

int CompanyRebrandingPanel::titleFont() const
{
    return _page ? _page->font : 0;
}

void CompanyRebrandingPanel::setTitleFont(int font)
{
    // Valid fonts run from 0 to the number of fonts minus one. Another index leaves the font as it
    // was, and the signal below lets the control read the kept value again.
    if (_page && font >= 0 && font < FontsController::GetFontsNumber())
        _page->font = font;
    Q_EMIT changed();
}

QStringList CompanyRebrandingPanel::fonts() const
{
    QStringList items;
    for (const GameFont& font : FontsController::Fonts())
        items << Q(font.family);
    return items;
}

QString CompanyRebrandingPanel::fontFamily() const
{
    QString family;
    // The family is declared outside the guarded step, so an empty string is returned when the
    // look-up does not assign it.
    Guarded("Showing the company's lettering", [&] { family = Q(FontsController::GetFont(titleFont()).family); });
    return family;
}

QString CompanyRebrandingPanel::logoKey() const
{
    return _page ? Q(_page->Logo()) : QString();
}

QString CompanyRebrandingPanel::logoPreviewKey() const
{
    // The picker's own preview is used only when the logo is set to the gallery and a picture has
    // been picked; otherwise the page's logo key serves.
    if (_page && _page->LogoFromGallery() && _page->GalleryLogoPicked())
        return Q(_galleryLogo.PreviewKey());
    return logoKey();
}

bool CompanyRebrandingPanel::logoFromGallery() const
{
    return _page && _page->LogoFromGallery();
}

QStringList CompanyRebrandingPanel::logoKeys() const
{
    QStringList keys;
    // The order must match CompanyWizard::LogoKeys, because selectLogo takes an index into that
    // same list. The length is passed along since a string_view need not end in a null character.
    for (const std::string_view key : CompanyWizard::LogoKeys)
        keys << QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    return keys;
}

QColor CompanyRebrandingPanel::color1() const
{
    return _page ? ToQColor(_page->color1) : QColor();
}

void CompanyRebrandingPanel::setColor1(const QColor& colour)
{
    if (_page)
        _page->color1 = FromQColor(colour);
    Q_EMIT changed();
}

QColor CompanyRebrandingPanel::color2() const
{
    return _page ? ToQColor(_page->color2) : QColor();
}

void CompanyRebrandingPanel::setColor2(const QColor& colour)
{
    if (_page)
        _page->color2 = FromQColor(colour);
    Q_EMIT changed();
}

qreal CompanyRebrandingPanel::angle() const
{
    return _page ? _page->Angle() : 0;
}

qreal CompanyRebrandingPanel::angleSlider() const
{
    return CompanyRebranding::SliderFromAngle(static_cast<float>(angle()));
}

QString CompanyRebrandingPanel::angleText() const
{
    // Cuts the fraction instead of rounding: 44.9 is shown as 44º.
    return QString::number(static_cast<int>(std::trunc(angle()))) + QStringLiteral("º");
}

bool CompanyRebrandingPanel::confirmEnabled() const
{
    return _page && _page->CheckCanChange();
}

void CompanyRebrandingPanel::openRebranding()
{
    Guarded("Opening the rebranding page", [&] {
        CompaniesAppServices* services = CompaniesAppServices::Current();
        if (!services)
            return;
        // Replaces the former page object along with the edits it held, so each successful opening
        // starts from what Open loads.
        _page = std::make_unique<CompanyRebranding>(*services);
        _page->Open();
    });
    Q_EMIT changed();
}

void CompanyRebrandingPanel::setAngleSlider(qreal value)
{
    if (_page)
        _page->SetAngleSlider(static_cast<float>(value));
    Q_EMIT changed();
}

void CompanyRebrandingPanel::selectLogo(int index)
{
    Guarded("Choosing the logo", [&] {
        if (!_page)
            return;
        // The bounds-checked at() throws for an index past the end. A negative index becomes a
        // huge unsigned number and throws too, before the page is touched or the click sounds.
        _page->SelectLogo(std::string(CompanyWizard::LogoKeys.at(static_cast<std::size_t>(index))));
        Feedback::Click();
    });
    Q_EMIT changed();
    Q_EMIT logoChosen();
}

void CompanyRebrandingPanel::openLogoFromGallery()
{
    _galleryLogo.Open(
        [this](Picture picture) {
            // The picture can arrive after the picker was opened with no page to take it; false
            // tells the picker it was not accepted.
            if (!_page)
                return false;
            _page->SetGalleryLogo(std::move(picture));
            return true;
        },
        [this] { Q_EMIT changed(); });
}

int CompanyRebrandingPanel::confirmButtonClick()
{
    // Having no page gives the same 0 as an unchanged one, so the scene handles both alike.
    int result = 0;
    Guarded("Rebranding the company", [&] {
        if (!_page)
            return;
        switch (_page->ConfirmChange()) {
        case CompanyRebranding::Confirm::NothingChanged:
            result = 0;
            break;
        case CompanyRebranding::Confirm::NameTaken:
            result = 1;
            Feedback::Error();
            break;
        case CompanyRebranding::Confirm::Rebranded:
            result = 2;
            Feedback::Success();
            break;
        }
    });
    Q_EMIT changed();
    return result;
}

} // namespace brannoch
