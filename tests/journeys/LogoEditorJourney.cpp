#include "journeys/DesktopJourney.h"

#include "core/company/CompanyDataController.h"
#include "core/finances/FinancesController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "interface/logo/CustomImageController.h"
#include "interface/logo/CustomImageSprite.h"
#include "interface/logo/CustomImageText.h"
#include "studio/research/Researches.h"

#include <QQuickItem>

namespace brannoch::testing {
namespace {

/// A player gives a new game a logo of their own in the editor and starts the game with it.
class LogoEditorJourney : public Journey {
protected:
    bool InGame() { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }
    bool Shown(const QString& name)
    {
        QQuickItem* item = Find(name);
        return item && item->opacity() > 0.99;
    }
    QObject* Editor() { return Get("logoEditor")->property("screen").value<QObject*>(); }
    int Property(const char* name) { return Editor()->property(name).toInt(); }
    CustomImageController::SaveData EditedLogo()
    {
        return *CustomImageController::Read(Editor()->property("logo").toString().toStdString());
    }

    /// From the desk through the launcher to the new game's logo page.
    void OpenLogoPage(const QString& title)
    {
        ClickAt({ 960, 500 });
        Advance(1.5);
        ASSERT_NE(Find("launcherRing"), nullptr);
        Click(QStringLiteral("ringTap%1").arg(AppIndex("Creation")));
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("creationFirstPage"); }, 3));
        Advance(0.5);
        Choose("themeSlot0", QString::fromStdString("choice_" + Researches::GetUnlockedThemes().front()));
        Choose("genreSlot0", "choice_adventure");
        Click("platform_pc");
        Advance(0.3);
        Click("creationName");
        Type(title);
        Advance(0.3);
        Click("creationContinue");
        Advance(0.6);
        Click("graphics_0");
        Advance(0.3);
        Click("creationCreate");
        ASSERT_TRUE(AdvanceUntil([&] { return Shown("creationLogoPage"); }, 3));
    }
};

TEST_F(LogoEditorJourney, APlayerComposesALogoKeepsItAsAPresetAndStartsTheGameWithIt)
{
    PlayNewCompany();
    ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
    Advance(1);
    FinancesController::AddMoney(1'000'000, FinancesController::IncomeType::Game);
    OpenLogoPage("Star Drift");

    Click("creationEditLogo");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("logoEditor"); }, 2));
    EXPECT_EQ(EditedLogo().imageObjects.size(), 1u) << "the default logo: the theme's picture";

    // A text layer with the game's title.
    Click("logoAddText");
    Advance(0.4);
    Click("logoUseTitle");
    Click("logoNewTextAdd");
    Advance(0.4);
    EXPECT_FALSE(Shown("logoNewTextPanel"));
    ASSERT_EQ(EditedLogo().imageObjects.size(), 2u);
    EXPECT_EQ(Property("selected"), 1);
    EXPECT_EQ(Editor()->property("text").toString(), "Star Drift");

    // The picker closes on the cancel key and leaves the editor open.
    Click("logoAddImage");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("logoPicker"); }, 2));
    Key(Qt::Key_Escape);
    Advance(0.4);
    EXPECT_FALSE(Shown("logoPicker"));
    EXPECT_TRUE(Shown("logoEditor"));
    EXPECT_TRUE(Shown("creationLogoPage")) << "the page under the editor stays";

    // A picture layer from the picker, its rows built at the first opening.
    Click("logoAddImage");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("logoSprite_logo.korveld") != nullptr; }, 2));
    Advance(0.4);
    Click("logoSprite_logo.korveld");
    Advance(0.4);
    EXPECT_FALSE(Shown("logoPicker"));
    ASSERT_EQ(EditedLogo().imageObjects.size(), 3u);
    EXPECT_EQ(Property("selected"), 2);

    // Its corner handle makes it larger in proportion, and the fields follow.
    const int width = Property("sizeX");
    QQuickItem* canvas = Get("logoEditorCanvas");
    const double unitsPerPixel
        = 1000 / (canvas->mapToScene({ canvas->width(), 0 }).x() - canvas->mapToScene({ 0, 0 }).x());
    Drag("logoHandleSizeArea", { 60, 0 });
    Advance(0.4);
    EXPECT_NEAR(Property("sizeX"), width + 60 * unitsPerPixel, 2) << "the whole drag counts, not its first step";
    EXPECT_EQ(Property("sizeX"), Property("sizeY")) << "a square picture stays square";
    // Dragging its body moves it; a tap right after the drag keeps it selected.
    Drag("logoLayer_2", { 80, -40 });
    EXPECT_NEAR(Property("posX"), 80 * unitsPerPixel, 2);
    EXPECT_NEAR(Property("posY"), 40 * unitsPerPixel, 2);
    Click("logoLayer_2");
    EXPECT_EQ(Property("selected"), 2);

    // Recoloured from the colour dialog.
    Click("logoColoursSingle");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("colourPickerDialog"); }, 2));
    QQuickItem* wheel = Get("colourWheel");
    ClickAt(wheel->mapToScene({ wheel->width() - 20, wheel->height() / 2 }));
    Click("colourConfirm");
    Advance(0.5);
    CustomImageSprite picture;
    picture.Set(EditedLogo().imageObjects.at(2).value);
    ASSERT_EQ(picture.data.colors.size(), 1u);
    EXPECT_GT(picture.data.colors[0].r, 0.9f);
    EXPECT_LT(picture.data.colors[0].g, 0.2f) << "the right edge of the wheel is red";

    // Kept as a preset under the suggested name; the title is kept as the placeholder.
    Click("logoPresetsButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Shown("logoPresetsPanel"); }, 2));
    EXPECT_EQ(Get("logoPresetNameInput")->property("text").toString(), "Preset 1");
    Click("logoPresetAdd");
    Advance(0.5);
    EXPECT_FALSE(Shown("logoPresetsPanel"));
    const std::string presets = SavesController::GetStringSetting("image_presets", "");
    EXPECT_NE(presets.find("Preset 1"), std::string::npos);
    EXPECT_NE(presets.find("GAME_TITLE"), std::string::npos);

    // Confirmed: the page shows the new logo and the game starts with it.
    const std::string edited = Editor()->property("logo").toString().toStdString();
    Click("logoConfirm");
    Advance(0.5);
    EXPECT_FALSE(Shown("logoEditor"));
    EXPECT_EQ(Get("creationLogo")->property("logo").toString().toStdString(), edited);
    Click("creationConfirm");
    Advance(1);
    ASSERT_TRUE(CompanyDataController::HasProject());
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.logo, edited);

    // Saved and loaded again, the logo is the same.
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(
        AdvanceUntil([&] { return Find("mainMenu") && !ScenesController::Instance().GetOverlay().active; }, 20));
    Restart();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
    ASSERT_TRUE(CompanyDataController::HasProject());
    EXPECT_EQ(CompanyDataController::GetCurrentProject()->game.logo, edited);
}

} // namespace
} // namespace brannoch::testing
