// A picture of the player's own as the company's logo: picked, framed, founded with, and kept.
#include "journeys/Journey.h"

#include "core/company/CompanyDataController.h"
#include "core/saves/SavesController.h"
#include "core/scenes/ScenesController.h"
#include "core/sprites/RuntimeSpritesController.h"
#include "platform/files/Paths.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

namespace brannoch::testing {

class PictureImportJourney : public Journey {
protected:
    bool InGame() { return Find("gameScene") != nullptr && !ScenesController::Instance().GetOverlay().active; }
    /// The dialog's root, there while hidden too.
    QQuickItem* Dialog()
    {
        QQuickItem* item = Find("imageImport", false);
        EXPECT_NE(item, nullptr);
        return item;
    }
    QObject* Importer() { return Dialog()->property("controller").value<QObject*>(); }
    QObject* Wizard() { return Get("companyWizard")->property("wizard").value<QObject*>(); }
    QObject* Gallery() { return Dialog()->findChild<QObject*>("imageImportGallery"); }
    QObject* Picker()
    {
        for (QObject* object : Dialog()->findChildren<QObject*>())
            if (object->inherits("brannoch::FileDialogGalleryPicker"))
                return object;
        return nullptr;
    }
    void Wheel(const QString& name, int notches)
    {
        const QPointF at = CentreOf(Get(name));
        QWheelEvent wheel(at, Window()->mapToGlobal(at), {}, { 0, 120 * notches }, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Window(), &wheel);
        Advance(0.2);
    }
    /// A wide picture: red on the left, blue on the right, a white block in the middle.
    std::filesystem::path WritePicture()
    {
        const std::filesystem::path path = pictures / "our logo #2 100%.png";
        QImage image(800, 400, QImage::Format_RGBA8888);
        image.fill(Qt::red);
        QPainter painter(&image);
        painter.fillRect(400, 0, 400, 400, Qt::blue);
        painter.fillRect(300, 100, 200, 200, Qt::white);
        painter.end();
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
        return path;
    }

    TempFolder pictures;
};

TEST_F(PictureImportJourney, APickedPictureBecomesTheLogoAndStaysWithTheCompany)
{
    const std::filesystem::path file = WritePicture();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardCharacterName") != nullptr; }, 1));
    Advance(0.5);
    Click("wizardCharacterName");
    Type("Ada");
    Click("wizardCharacterNext");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("wizardStudioName") != nullptr; }, 2));
    Advance(0.5);
    Click("wizardStudioName");
    Type("Moss Lantern");

    // Cancelling the gallery closes the dialog and keeps the built-in logo.
    Click("wizardLogoFromGallery");
    ASSERT_TRUE(AdvanceUntil([&] { return Gallery() && Gallery()->property("visible").toBool(); }, 2));
    QMetaObject::invokeMethod(Gallery(), "reject");
    Advance(0.6);
    EXPECT_FALSE(Importer()->property("open").toBool());
    EXPECT_EQ(Find("imageImportDialog"), nullptr);
    EXPECT_FALSE(Wizard()->property("logoFromGallery").toBool());

    Click("wizardLogoFromGallery");
    ASSERT_TRUE(AdvanceUntil([&] { return Gallery() && Gallery()->property("visible").toBool(); }, 2));
    ASSERT_NE(Picker(), nullptr);
    // The dialog hands over the file's address; the name's "#" and "%" are part of the file, not of the address.
    QMetaObject::invokeMethod(
        Picker(), "choose", Q_ARG(QUrl, QUrl::fromLocalFile(QString::fromStdString(file.string()))));
    QMetaObject::invokeMethod(Gallery(), "close");
    ASSERT_TRUE(AdvanceUntil([&] { return !Importer()->property("loading").toBool(); }, 2));
    ASSERT_TRUE(Importer()->property("hasImage").toBool());
    EXPECT_DOUBLE_EQ(Get("imageImportPicture")->width(), 1120) << "the wide picture covers the frame's height";

    // The white block moves off the centre and the picture grows.
    Drag("imageImportPan", { 160, 0 });
    Wheel("imageImportPan", 4);
    EXPECT_NEAR(Importer()->property("zoom").toDouble(), 1.2, 1e-5);
    Click("imageImportZoomIn");
    Advance(0.2);
    EXPECT_NEAR(Importer()->property("zoom").toDouble(), 1.45, 1e-5);
    EXPECT_EQ(Get("imageImportZoom")->property("text").toString(), "145 %");
    EXPECT_GT(Importer()->property("imageX").toDouble(), 100);
    // The confirm key takes the picture as the confirm button does.
    Key(Qt::Key_Return);
    Advance(0.6);
    EXPECT_EQ(Find("imageImportDialog"), nullptr);
    EXPECT_TRUE(Wizard()->property("logoFromGallery").toBool());
    EXPECT_TRUE(Get("wizardGalleryMarker")->isVisible());
    EXPECT_TRUE(
        Get("wizardLogoPreview")->property("source").toString().startsWith("image://sprite/wizard.gallery_logo."));
    EXPECT_FALSE(std::filesystem::exists(Paths::DataFolder() / "UserImages")) << "nothing is written before founding";

    Click("wizardStudioNext");
    if (AdvanceUntil([&] { return Find("wizardModsPage") != nullptr; }, 0.5)) {
        Advance(0.5);
        Click("wizardStart");
    }
    ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
    const std::string key = CompanyDataController::GetCompanyLogoKey();
    EXPECT_EQ(key.rfind("UserImages/user_image_", 0), 0u) << key;

    // The written logo is the framed square: the left of the frame is red, its right reaches the white block.
    const auto logo = [&] {
        RuntimeSpritesController::Reset();
        const SpritePtr sprite = RuntimeSpritesController::LoadSprite(key);
        EXPECT_NE(sprite, nullptr);
        return sprite ? QImage::fromData(QByteArray::fromStdString(sprite->bytes)) : QImage();
    };
    const QImage written = logo();
    ASSERT_EQ(written.size(), QSize(512, 512));
    EXPECT_EQ(written.pixelColor(20, 256), QColor(Qt::red));
    EXPECT_EQ(written.pixelColor(500, 256), QColor(Qt::white));

    // Saved on the way to the menu, the company comes back with its own logo.
    ScenesController::LoadMainMenu();
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Find("mainMenu") != nullptr && !ScenesController::Instance().GetOverlay().active; }, 20));
    Restart();
    Click("playButton");
    ASSERT_TRUE(AdvanceUntil([&] { return InGame(); }, 20));
    EXPECT_EQ(CompanyDataController::GetCompanyLogoKey(), key);
    EXPECT_EQ(logo(), written);
}

} // namespace brannoch::testing
