/*
 * Runs the rebranding page against a snapshot of the company's brand. Open copies the record into
 * both the snapshot and the editable choices, and the change checks compare the two. ConfirmChange
 * uses those checks for its decision and for the news text, then saves the picture, posts, stores
 * and charges. It ends by calling Open again, so the next comparison starts from the record as it
 * then stands.
 */
#include "market/companiesapp/CompanyRebranding.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/sprites/ImageLoadingUtility.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "market/companies/CompaniesController.h"
#include "market/companiesapp/CompaniesAppServices.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace brannoch {

namespace {

std::array<int, 4> Bytes(const Color& colour)
{
    // Channels are clamped before scaling, so values outside 0 to 1 compare like the nearest end;
    // 0.5 becomes 128.
    const auto byte
        = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    return { byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a) };
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // A blank text has no first character to keep, and substr would throw on npos.
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

CompanyRebranding::CompanyRebranding(CompaniesAppServices& services)
    : _services(services)
{ }

CompanyRebranding::Gate CompanyRebranding::CheckGate()
{
    // The block is tested first, so a blocked player who is also short of money is told of the
    // block.
    if (CompanyDataController::GetRebrandingDelay() > 0)
        return Gate::Blocked;
    if (FinancesController::Balance() < Cost)
        return Gate::MoneyShort;
    return Gate::Open;
}

void CompanyRebranding::Open()
{
    _title = CompanyDataController::GetCompanyName();
    _companyLogo = CompanyDataController::GetCompanyLogoKey();
    _logo = _companyLogo;
    _font = CompanyDataController::GetCompanyFontId();
    _gradient = CompanyDataController::GetCompanyLogoGradientData();
    name = _title;
    font = _font;
    color1 = _gradient.color1;
    color2 = _gradient.color2;
    // The slider holds the angle at its ends.
    SetAngleSlider(SliderFromAngle(_gradient.angle));
    // The stored key alone tells a gallery logo from a built-in one. Nothing has been picked yet,
    // so such a logo counts as unchanged.
    _logoFromGallery = _logo.find(RuntimeSpritesController::UserImagesMarker) != std::string::npos;
    _galleryLogoPicked = false;
    _customLogo.reset();
}

void CompanyRebranding::SetAngleSlider(float value)
{
    _angle = AngleFromSlider(value);
}

float CompanyRebranding::AngleFromSlider(float value)
{
    // The middle of the slider is 0 degrees: 0.75 gives 0.25 × 90 × 2 = 45, and SliderFromAngle
    // turns 45 back into 0.75.
    return (std::clamp(value, 0.0f, 1.0f) - 0.5f) * MaxAngle * 2;
}

float CompanyRebranding::SliderFromAngle(float angle)
{
    return std::clamp(angle / (MaxAngle * 2) + 0.5f, 0.0f, 1.0f);
}

void CompanyRebranding::SelectLogo(const std::string& key)
{
    // Choosing a key discards a picked picture, so ConfirmChange has none left to save.
    _logo = key;
    _logoFromGallery = false;
    _galleryLogoPicked = false;
    _customLogo.reset();
}

void CompanyRebranding::SetGalleryLogo(Picture picture)
{
    // `_logo` keeps its former key until ConfirmChange saves the picture and receives a new one.
    _customLogo = std::move(picture);
    _logoFromGallery = true;
    _galleryLogoPicked = true;
}

std::string CompanyRebranding::TrimmedName() const
{
    return Trim(name);
}

bool CompanyRebranding::NameChanged() const
{
    return TrimmedName() != _title;
}

bool CompanyRebranding::FontChanged() const
{
    return font != _font;
}

bool CompanyRebranding::LogoChanged() const
{
    // A picked picture has no key yet, so comparing keys could not reveal the change; the flag
    // does.
    if (_logoFromGallery)
        return _galleryLogoPicked;
    return _logo != _companyLogo;
}

bool CompanyRebranding::ColoursChanged() const
{
    // The angle counts from exactly 3 degrees, while a colour byte must differ by more than 4. The
    // margin also absorbs rounding from the angle's trip through the slider.
    return CheckColorsDifferent(color1, _gradient.color1) || CheckColorsDifferent(color2, _gradient.color2)
        || std::abs(_angle - _gradient.angle) >= AngleThreshold;
}

bool CompanyRebranding::CheckCanChange() const
{
    if (TrimmedName().empty())
        return false;
    return NameChanged() || LogoChanged() || FontChanged() || ColoursChanged();
}

bool CompanyRebranding::CheckColorsDifferent(const Color& a, const Color& b)
{
    const std::array<int, 4> first = Bytes(a);
    const std::array<int, 4> second = Bytes(b);
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Channels of 0.50 and 0.51 become 128 and 130 and count as equal; 0.50 and 0.52 become
        // 128 and 133 and count as different.
        if (std::abs(first.at(i) - second.at(i)) > ColourTolerance)
            return true;
    }
    return false;
}

std::vector<std::string> CompanyRebranding::NewsParameters() const
{
    // The old name leads and the new one closes the list, so a changed name and logo give four
    // entries: old name, name key, logo key, new name.
    std::vector<std::string> parameters { _title };
    if (NameChanged())
        parameters.emplace_back("company_rebranding_name");
    if (FontChanged())
        parameters.emplace_back("company_rebranding_font");
    if (LogoChanged())
        parameters.emplace_back("company_rebranding_logo");
    if (ColoursChanged())
        parameters.emplace_back("company_rebranding_colors");
    if (NameChanged())
        parameters.push_back(TrimmedName());
    return parameters;
}

CompanyRebranding::Confirm CompanyRebranding::ConfirmChange()
{
    if (!CheckCanChange())
        return Confirm::NothingChanged;
    const std::string newName = TrimmedName();
    if (!CompaniesController::CheckCompanyNameUnique(newName))
        return Confirm::NameTaken;

    // Collected before the picture is saved, because clearing the picked flag below would make
    // LogoChanged return false and drop the logo from the news.
    const std::vector<std::string> parameters = NewsParameters();
    if (_logoFromGallery && _galleryLogoPicked && _customLogo) {
        // Saving comes before the news and the brand record, since both take the key it returns.
        _logo = ImageLoadingUtility::SaveTexture(*_customLogo);
        _customLogo.reset();
        _galleryLogoPicked = false;
    }
    MarketNews news;
    news.type = "rebranding";
    news.titleKey = "company_rebranding_title";
    news.textKey = "company_rebranding_text";
    news.iconKey = _logo;
    news.parameters = parameters;
    news.aboutPlayer = true;
    _services.PostNews(news);

    // The exact colours and angle are stored, even where they moved too little to count as a
    // change.
    CompanyDataController::ApplyCompanyRebranding(newName, font, _logo, GradientData { color1, color2, _angle });
    FinancesController::RemoveMoney(Cost, FinancesController::ExpenseType::Marketing);
    // Reloading replaces the old snapshot, which the news parameters needed until now.
    Open();
    return Confirm::Rebranded;
}

} // namespace brannoch
