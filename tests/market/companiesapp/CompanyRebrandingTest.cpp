/*
 * Checks the page on which the player changes the company's name, font, logo and logo colours.
 * Open loads the current brand into the page, tests edit its fields, and ConfirmChange compares
 * them with the stored brand before it stores, charges, posts news and starts the waiting time.
 * CheckGate depends on the balance and that waiting time, which CompanyDataController::DailyUpdate
 * counts down. Both live outside the page, so the fixture sets up the brand and the balance before
 * it opens the page.
 */
#include "market/companiesapp/CompanyRebranding.h"

#include "market/companiesapp/CompaniesAppFixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace brannoch::testing {
namespace {

class CompanyRebrandingTest : public CompaniesAppFixture {
protected:
    CompanyRebrandingTest()
    {
        SetRivals({ Rival("owl", 1'000'000) });
        Brand(30);
        SetBalance(500'000);
        page.Open();
    }
    void Brand(float angle)
    {
        // Storing a brand starts the waiting time, so the loop below runs it out; otherwise the
        // gate would still be blocked when a test begins.
        CompanyDataController::ApplyCompanyRebranding(
            "Lantern Bay", 0, "logo.korveld", GradientData { { 0.2f, 0.4f, 0.6f, 1 }, { 0.9f, 0.1f, 0.3f, 1 }, angle });
        for (int day = 0; day < CompanyRebranding::BlockDays; ++day)
            CompanyDataController::DailyUpdate();
    }
    CompanyRebranding page { *this };
};

TEST_F(CompanyRebrandingTest, AnUntouchedPageOffersOnlyCancelForAnyAngleTheSliderHolds)
{
    for (const float angle : { -90.0f, -45.5f, 0.0f, 30.0f, 89.9f, 90.0f }) {
        Brand(angle);
        // Opened again so that the page holds the angle just stored. The angle passes through the
        // slider's scale, and rounding on the way must not count as a change.
        page.Open();
        EXPECT_FALSE(page.CheckCanChange()) << angle;
        EXPECT_EQ(page.ConfirmChange(), CompanyRebranding::Confirm::NothingChanged);
    }
    // Six confirmations without a change have cost nothing and posted nothing.
    EXPECT_EQ(FinancesController::Balance(), 500'000);
    EXPECT_TRUE(news.empty());
}

TEST_F(CompanyRebrandingTest, ChangeThresholds)
{
    struct Case {
        const char* what;
        std::function<void(CompanyRebranding&)> change;
        bool changed;
    };
    // One step of an 8-bit colour channel, as channels here run from 0 to 1.
    const float unit = 1.0f / 255;
    // Small differences are ignored: 4 colour steps do not count and 5 do, in either direction and
    // for alpha too. The stored angle is 30, so 32.9 is too close and 33.5 is far enough. Names
    // are compared without outer blanks, and a blank name counts as no change.
    for (const Case& c : std::vector<Case> {
             { "blank name", [](CompanyRebranding& p) { p.name = "   "; }, false },
             { "blank ends", [](CompanyRebranding& p) { p.name = "  Lantern Bay "; }, false },
             { "colour by 4", [&](CompanyRebranding& p) { p.color1.r += 4 * unit; }, false },
             { "colour by 5", [&](CompanyRebranding& p) { p.color2.g += 5 * unit; }, true },
             { "alpha by 5", [&](CompanyRebranding& p) { p.color1.a -= 5 * unit; }, true },
             { "angle by 2.9",
                 [](CompanyRebranding& p) { p.SetAngleSlider(CompanyRebranding::SliderFromAngle(32.9f)); }, false },
             { "angle by 3", [](CompanyRebranding& p) { p.SetAngleSlider(CompanyRebranding::SliderFromAngle(33.5f)); },
                 true },
             { "font", [](CompanyRebranding& p) { p.font = 1; }, true },
             { "logo", [](CompanyRebranding& p) { p.SelectLogo("logo.amberfall"); }, true },
             { "same logo", [](CompanyRebranding& p) { p.SelectLogo("logo.korveld"); }, false },
             { "name", [](CompanyRebranding& p) { p.name = "Lantern Bay 2"; }, true },
         }) {
        // Opening again drops the edits of the previous case, so each case is measured against the
        // stored brand alone.
        page.Open();
        c.change(page);
        EXPECT_EQ(page.CheckCanChange(), c.changed) << c.what;
    }
}

TEST_F(CompanyRebrandingTest, NewsParametersListWhatChanged)
{
    page.name = " Harbour Light ";
    // The old name comes first, then a key for each change. The name's key is followed by the new
    // name, trimmed.
    EXPECT_EQ(page.NewsParameters(),
        (std::vector<std::string> { "Lantern Bay", "company_rebranding_name", "Harbour Light" }));

    page.Open();
    page.font = 2;
    page.SelectLogo("logo.amberfall");
    page.color1 = { 1, 1, 1, 1 };
    // The keys come in a fixed order of font, logo, colours; the name edited earlier is absent
    // because Open restored it.
    EXPECT_EQ(page.NewsParameters(),
        (std::vector<std::string> {
            "Lantern Bay", "company_rebranding_font", "company_rebranding_logo", "company_rebranding_colors" }));
}

TEST_F(CompanyRebrandingTest, ConfirmingStoresTheBrandPostsPaysAndBlocks)
{
    page.name = "Harbour Light ";
    page.font = 1;
    page.SelectLogo("logo.amberfall");
    // The right end of the slider stands for 90 degrees.
    page.SetAngleSlider(1);
    ASSERT_EQ(page.ConfirmChange(), CompanyRebranding::Confirm::Rebranded);
    EXPECT_EQ(CompanyDataController::GetCompanyName(), "Harbour Light");
    EXPECT_EQ(CompanyDataController::GetCompanyFontId(), 1);
    EXPECT_EQ(CompanyDataController::GetCompanyLogoKey(), "logo.amberfall");
    EXPECT_FLOAT_EQ(CompanyDataController::GetCompanyLogoGradientData().angle, 90);
    EXPECT_EQ(CompanyDataController::GetRebrandingDelay(), 60);
    // A rebranding costs 100'000, taken from the 500'000 set by the fixture.
    EXPECT_EQ(FinancesController::Balance(), 400'000);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].type, "rebranding");
    EXPECT_EQ(news[0].iconKey, "logo.amberfall");
    EXPECT_TRUE(news[0].aboutPlayer);
    EXPECT_TRUE(news[0].companies.empty());
    EXPECT_EQ(CompanyRebranding::CheckGate(), CompanyRebranding::Gate::Blocked);
    // Runs 59 days, one short of the delay, so the gate must still be shut; the next update is the
    // 60th and opens it.
    for (int day = 1; day < 60; ++day)
        CompanyDataController::DailyUpdate();
    EXPECT_EQ(CompanyRebranding::CheckGate(), CompanyRebranding::Gate::Blocked);
    CompanyDataController::DailyUpdate();
    EXPECT_EQ(CompanyRebranding::CheckGate(), CompanyRebranding::Gate::Open);
}

TEST_F(CompanyRebrandingTest, TheGateAndTheNameCheck)
{
    EXPECT_EQ(CompanyRebranding::CheckGate(), CompanyRebranding::Gate::Open);
    SetBalance(99'999);
    EXPECT_EQ(CompanyRebranding::CheckGate(), CompanyRebranding::Gate::MoneyShort);
    // Having exactly the cost is enough.
    SetBalance(100'000);
    EXPECT_EQ(CompanyRebranding::CheckGate(), CompanyRebranding::Gate::Open);

    // Only active rivals hold a name.
    page.name = " title OF owl";
    // Blanks and letter case are ignored in the comparison, so this matches "Title of owl". The
    // refusal comes before anything is stored or paid.
    EXPECT_EQ(page.ConfirmChange(), CompanyRebranding::Confirm::NameTaken);
    EXPECT_EQ(CompanyDataController::GetCompanyName(), "Lantern Bay");
    EXPECT_EQ(FinancesController::Balance(), 100'000);
    directory.RemoveBankruptCompany("owl");
    // The page still holds the edited name after the refusal, so the same request passes once the
    // rival is gone. The name is stored trimmed but in the case it was typed, and the payment
    // brings the balance to 0.
    EXPECT_EQ(page.ConfirmChange(), CompanyRebranding::Confirm::Rebranded);
    EXPECT_EQ(CompanyDataController::GetCompanyName(), "title OF owl");
    EXPECT_EQ(FinancesController::Balance(), 0);
}

TEST_F(CompanyRebrandingTest, ABuiltInLogoAfterAGalleryPictureSavesNoPicture)
{
    Picture picture;
    picture.width = 2;
    picture.height = 2;
    // Four bytes for each of the 2 * 2 pixels.
    picture.rgba.assign(16, 200);
    page.SetGalleryLogo(picture);
    EXPECT_TRUE(page.LogoChanged());
    page.SelectLogo("logo.amberfall");
    // Choosing a built-in logo discards the picture, so the confirmation stores the logo's key and
    // not the gallery image.
    EXPECT_FALSE(page.LogoFromGallery());
    ASSERT_EQ(page.ConfirmChange(), CompanyRebranding::Confirm::Rebranded);
    EXPECT_EQ(CompanyDataController::GetCompanyLogoKey(), "logo.amberfall");
}

} // namespace
} // namespace brannoch::testing
