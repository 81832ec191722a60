#pragma once

#include "core/data/GradientData.h"
#include "platform/images/Picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brannoch {

class CompaniesAppServices;

/// The player's rebranding page: a new name, lettering, logo (built in or from the gallery) and logo gradient for
/// the company, at a price and with a pause before the next one. The page compares every choice with the company as
/// it stood when the page opened; small nudges of a colour or the angle count as no change.
class CompanyRebranding {
public:
    static constexpr std::int64_t Cost = 100'000;
    static constexpr std::int32_t BlockDays = 60;
    /// Colour bytes that differ by this much or less count as equal.
    static constexpr int ColourTolerance = 4;
    static constexpr float AngleThreshold = 3;
    static constexpr float MaxAngle = 90;

    enum class Gate { Open, Blocked, MoneyShort };
    enum class Confirm { NothingChanged, NameTaken, Rebranded };

    explicit CompanyRebranding(CompaniesAppServices& services);

    /// Whether the page may open from the card: no running block and the price in the balance.
    static Gate CheckGate();

    /// Fills the choices from the company record.
    void Open();

    // The choices.
    std::string name;
    std::int32_t font = 0;
    Color color1;
    Color color2;
    float Angle() const { return _angle; }
    /// The angle slider's value, 0 to 1, as degrees from -90 to 90.
    void SetAngleSlider(float value);
    static float AngleFromSlider(float value);
    static float SliderFromAngle(float angle);
    const std::string& Logo() const { return _logo; }
    void SelectLogo(const std::string& key);
    /// The player's own picture as the logo; written only when the rebranding is confirmed.
    void SetGalleryLogo(Picture picture);
    bool LogoFromGallery() const { return _logoFromGallery; }
    bool GalleryLogoPicked() const { return _galleryLogoPicked; }

    /// The name, trimmed.
    std::string TrimmedName() const;
    bool NameChanged() const;
    bool FontChanged() const;
    bool LogoChanged() const;
    bool ColoursChanged() const;
    /// False for a blank name; else whether anything differs from the company as it was.
    bool CheckCanChange() const;
    /// Whether two colours differ by more than the tolerance in any of their four bytes.
    static bool CheckColorsDifferent(const Color& a, const Color& b);
    /// The news item's parameters: the old name, what changed, and the new name when it changed.
    std::vector<std::string> NewsParameters() const;

    /// Rebrands when something changed and the name is free among the active rivals: writes a new gallery
    /// picture, posts the news item, stores the brand with the block, and pays.
    Confirm ConfirmChange();

private:
    CompaniesAppServices& _services;
    std::string _title;
    std::string _companyLogo;
    std::string _logo;
    std::int32_t _font = 0;
    GradientData _gradient;
    float _angle = 0;
    bool _logoFromGallery = false;
    bool _galleryLogoPicked = false;
    std::optional<Picture> _customLogo;
};

} // namespace brannoch
