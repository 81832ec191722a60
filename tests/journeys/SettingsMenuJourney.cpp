/*
 * Drives the settings page with the mouse and checks each choice twice over: in what the page
 * shows and in what the settings store holds, in places again after a restart. Fixtures are
 * stacked as templates over a journey base, so the same helpers serve both the checks and the
 * pictures. The first-start journeys add the language picker and the phone's import offer, and the
 * notice journeys feed a remote version through a fake web client. Platform, web client and
 * browser opener are shared by the whole program, so whatever a journey replaces has to be put
 * back before the next one.
 */
#include "core/saves/SavesController.h"
#include "core/services/RemoteConfigController.h"
#include "core/text/LanguageController.h"
#include "interface/audio/MusicController.h"
#include "interface/graphics/FrameRateSettings.h"
#include "journeys/Journey.h"
#include "journeys/ScreenshotJourney.h"
#include "menu/settings/SettingsMenu.h"
#include "platform/config/Config.h"
#include "platform/files/Paths.h"
#include "platform/services/GameService.h"
#include "platform/web/SystemBrowser.h"
#include "platform/web/WebClient.h"
#include "support/FakeWebClient.h"

#include <QQuickWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>

namespace brannoch::testing {

namespace {
namespace fs = std::filesystem;

/// Opens the settings page from the main menu, as the player does.
template <typename Base> class SettingsFixture : public Base {
protected:
    // The base is a template parameter, so its members are found only through this->, here and in
    // the other helpers.
    void OpenSettings()
    {
        this->Click("settingsButton");
        ASSERT_TRUE(this->AdvanceUntil([&] { return this->Find("generalSettingsPanel") != nullptr; }, 2));
        this->Advance(0.5);
    }
    /// Scrolls the page, as the wheel does, until the item stands in its middle.
    void ScrollTo(const QString& name)
    {
        QQuickItem* scroller = this->Get("settingsScroller");
        QQuickItem* item = this->Find(name, false);
        ASSERT_NE(item, nullptr) << name.toStdString();
        QQuickItem* content = scroller->property("contentItem").value<QQuickItem*>();
        // The item's centre in content coordinates less half the view height. A centre at 900 in a
        // view of 600 asks for 600; if the content is 1000 high, the furthest position is 400 and
        // the clamp stops there.
        const qreal y = item->mapToItem(content, QPointF(0, item->height() / 2)).y() - scroller->height() / 2;
        // Content shorter than the view would give a negative limit, and std::clamp needs its
        // upper bound not to lie below the lower one.
        const qreal most = std::max<qreal>(0, scroller->property("contentHeight").toReal() - scroller->height());
        scroller->setProperty("contentY", std::clamp<qreal>(y, 0, most));
        this->Advance(0.1);
    }
    QString Text(const QString& name) { return this->Get(name)->property("text").toString(); }
    bool Selected(const QString& name) { return this->Get(name)->property("selected").toBool(); }
    /// Clicks a slider at `share` of its width.
    void ClickSlider(const QString& name, double share)
    {
        QQuickItem* slider = this->Get(name);
        // A share of 0.7 on a slider 200 wide clicks 140 from its left edge, at half its height.
        this->ClickAt(slider->mapToScene(QPointF(slider->width() * share, slider->height() / 2)));
    }
};

using SettingsMenuJourney = SettingsFixture<Journey>;
} // namespace

TEST_F(SettingsMenuJourney, EverySettingIsReachedWithTheMouseStoredAtOnceAndKeptAfterARestart)
{
    OpenSettings();
    EXPECT_EQ(Find("bottomLayoutToggle"), nullptr) << "hidden until the tutorial was finished once";
    EXPECT_EQ(Find("cloudModeChoice"), nullptr) << "cloud copies are for phones";
    EXPECT_NE(Find("interfaceScaleUp"), nullptr);

    ScrollTo("musicToggle");
    Click("musicToggle");
    // The fallback is the opposite of what is expected, so the check passes only if the click
    // really stored a value.
    EXPECT_FALSE(SavesController::GetBoolSetting(MusicController::MusicSetting, true));
    EXPECT_FALSE(MusicController::Instance()->MusicEnabled());
    EXPECT_EQ(Find("musicVolumeSlider"), nullptr) << "no volume while the music is off";
    // The slider is absent while the music is off, so the music has to come back on before the
    // volume can be clicked.
    Click("musicToggle");
    ClickSlider("musicVolumeSlider", 0.7);
    // The volume is stored in tenths: a click at 0.7 of the width stores 7, and the label shows
    // 70%.
    EXPECT_EQ(SavesController::GetIntSetting(MusicController::VolumeSetting, 0), 7);
    EXPECT_EQ(Text("musicVolumeLabel"), "Volume: 70%");

    Click("soundsToggle");
    EXPECT_EQ(Find("volumeSlider"), nullptr);
    Click("soundsToggle");

    ScrollTo("displayTargetFps");
    Click("displayTargetFps_0");
    EXPECT_EQ(FrameRateSettings::TargetFps(), 30);
    Click("displayVSync_0");
    EXPECT_FALSE(FrameRateSettings::VSync());
    Click("displayShowFps_1");
    EXPECT_TRUE(FrameRateSettings::ShowFps());
    ScrollTo("backupsChoice");
    Click("backupsChoice_4");
    EXPECT_EQ(SavesController::GetIntSetting(SettingsMenu::MaxBackupsKey, 0), 10);
    ScrollTo("interfaceScaleDown");
    Click("interfaceScaleDown");
    EXPECT_EQ(SavesController::GetIntSetting("ui_scaling", 0), 95);

    // Stands in for a finished tutorial. It is set before the restart, and the layout toggle that
    // was missing above is looked for after it.
    SavesController::SetBoolSetting(SettingsMenu::TutorialFinishedKey, true);
    SavesController::Save();
    Restart();

    OpenSettings();
    // The page is built anew here, so these selections come from the stored values and not from
    // the clicks.
    EXPECT_TRUE(Selected("displayTargetFps_0"));
    EXPECT_TRUE(Selected("displayVSync_0"));
    EXPECT_TRUE(Selected("backupsChoice_4"));
    EXPECT_EQ(Text("musicVolumeLabel"), "Volume: 70%");
    ScrollTo("bottomLayoutToggle");
    Click("bottomLayoutToggle");
    EXPECT_TRUE(SavesController::GetBoolSetting(SettingsMenu::BottomLayoutSettingKey, false));
    ScrollTo("displayShowFps");
    Click("displayShowFps_0");
}

// The preset is worked out from the values and not remembered from the last click. Preset 0 with
// another blur rate shows as custom, button 3, and putting the rate back makes it preset 0 again
// without touching the preset bar.
TEST_F(SettingsMenuJourney, ThePresetBarFollowsTheSixValues)
{
    OpenSettings();
    EXPECT_TRUE(Selected("graphicsPreset_2")) << "a desktop starts on high";
    Click("graphicsPreset_0");
    Click("graphicsBlurUpdateRate_1");
    EXPECT_TRUE(Selected("graphicsPreset_3"));
    Click("graphicsBlurUpdateRate_0");
    EXPECT_TRUE(Selected("graphicsPreset_0"));
    Click("graphicsDownsample_3");
    // The downsampling was set to 3 just before. Choosing custom must not write values of its own
    // over it.
    Click("graphicsPreset_3");
    EXPECT_EQ(SavesController::GetIntSetting("graphics_downsample", 0), 3) << "custom keeps the values";

    // Written straight to the store, because no button offers 45.
    SavesController::SetIntSetting("graphics_blur_update_rate", 45);
    Advance(0.1);
    EXPECT_TRUE(Selected("graphicsBlurUpdateRate_2")) << "a rate it does not offer shows 60";
    EXPECT_TRUE(Selected("graphicsPreset_3"));
    // Showing the nearest button must not write its rate back: the store keeps 45 although the
    // page marks 60.
    EXPECT_EQ(SavesController::GetIntSetting("graphics_blur_update_rate", 0), 45);
}

TEST_F(SettingsMenuJourney, ThePickerSwitchesEveryTextAtOnce)
{
    OpenSettings();
    EXPECT_EQ(Find("languagePicker"), nullptr);
    EXPECT_EQ(Text("settingsTitle"), "Settings");
    ScrollTo("languageButton");
    Click("languageButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("language_de") != nullptr; }, 1));
    EXPECT_NE(Find("language_de_ai"), nullptr) << "the machine-made translation is marked";
    EXPECT_EQ(Find("language_en_ai"), nullptr);

    // Without its text table a language shows the keys of its texts.
    if (!fs::exists(Paths::Resources() / "Languages" / "de.json"))
        allowedWarnings << "missing text key";
    // The English heading is kept for two comparisons: the text must differ from it after German
    // is chosen and equal it again after the return to English. The first holds with a missing
    // German table too, since the key shown instead is not the heading.
    const QString general = Text("generalSettingsTitle");
    Click("language_de");
    Advance(0.5);
    EXPECT_EQ(Find("languagePicker"), nullptr) << "the picker closes after a choice";
    EXPECT_EQ(SavesController::GetStringSetting("language", ""), "de");
    EXPECT_NE(Text("generalSettingsTitle"), general) << "the open page relabels at once";

    // The longer German labels may stack the lower panels, moving the picker's button down the page.
    ScrollTo("languageButton");
    Click("languageButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("language_en") != nullptr; }, 1));
    Click("language_en");
    Advance(0.5);
    EXPECT_EQ(Text("generalSettingsTitle"), general);
    SavesController::Save();
    Restart();
    // The picker is looked for after the restart as well: with a language already chosen it must
    // not open by itself.
    EXPECT_EQ(LanguageController::CurrentLanguage(), "en");
    EXPECT_EQ(Find("languagePicker"), nullptr);
}

TEST_F(SettingsMenuJourney, SpanishIsOfferedBesideGermanAndKeptAcrossARestart)
{
    OpenSettings();
    ScrollTo("languageButton");
    Click("languageButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("language_es") != nullptr; }, 1));
    EXPECT_NE(Find("language_es_ai"), nullptr) << "the machine-made translation is marked";
    Click("language_es");
    Advance(0.5);
    EXPECT_EQ(SavesController::GetStringSetting("language", ""), "es");
    // The actual wording is compared here, so this journey needs the Spanish text table, which the
    // German one can do without.
    EXPECT_EQ(Text("settingsTitle"), "Ajustes");

    SavesController::Save();
    Restart();
    EXPECT_EQ(LanguageController::CurrentLanguage(), "es");
    OpenSettings();
    EXPECT_EQ(Text("settingsTitle"), "Ajustes");
}

TEST_F(SettingsMenuJourney, RemovingTheSavesTakesTwoClicks)
{
    const fs::path slot = Paths::DataFolder() / "SaveData" / "0" / "company.json";
    fs::create_directories(slot.parent_path());
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the settings open.
    std::ofstream(slot) << "{}";
    OpenSettings();
    ScrollTo("removeSaveDataButton");
    Click("removeSaveDataButton");
    EXPECT_TRUE(fs::exists(slot)) << "the first click only arms the button";
    // The button's own text shows that it is armed; the file must still be there at this point.
    EXPECT_EQ(Text("removeSaveDataButton"), "Click again to confirm");
    Click("removeSaveDataButton");
    EXPECT_FALSE(fs::exists(slot));
    EXPECT_TRUE(SavesController::SaveLocked());
}

TEST_F(SettingsMenuJourney, CustomDataFilesCloseTheGame)
{
    OpenSettings();
    ScrollTo("customDataToggle");
    Click("customDataToggle");
    // The stored setting and the value in use are two things: the click changes the first at once,
    // while the second must stay as it was for the slot already loaded.
    EXPECT_TRUE(SavesController::GetBoolSetting("custom_data_files", false));
    EXPECT_FALSE(SavesController::CustomDataFiles()) << "the loaded slot keeps the data it was made with";
    EXPECT_FALSE(Get("customDataToggle")->isEnabled()) << "the game is closing";
}

class FirstStartJourney : public SettingsFixture<Journey> {
protected:
    // Both the missing language choice and the platform must be set before the base starts the
    // game, as the first menu depends on them.
    void SetUp() override
    {
        languageChosen = false;
        // The platform follows from the test's name: one that contains "Phone" runs as Android,
        // the others as a desktop. Renaming a test can therefore change what it runs on.
        if (QString(::testing::UnitTest::GetInstance()->current_test_info()->name()).contains("Phone"))
            PlatformIdentity::Set(PlatformIdentity::Kind::Android);
        Journey::SetUp();
    }
    // The platform outlives the fixture, so it goes back to desktop once the game has ended; later
    // journeys would otherwise start as a phone.
    void TearDown() override
    {
        Journey::TearDown();
        PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
    }
};

TEST_F(FirstStartJourney, TheVeryFirstStartAsksForTheLanguage)
{
    ASSERT_TRUE(AdvanceUntil([&] { return Find("language_en") != nullptr; }, 1)) << "the picker opens by itself";
    Click("language_en");
    Advance(0.5);
    EXPECT_EQ(Find("languagePicker"), nullptr);
    EXPECT_EQ(Find("importInfoPanel"), nullptr) << "a desktop imports through the settings";
    EXPECT_TRUE(SavesController::GetBoolSetting(SettingsMenu::LanguageSelectedKey, false));
}

// Follows the import panel along both of its ways in: after the first language choice it opens
// with an offer that leads on to the instructions, and from the settings button it opens on the
// instructions directly.
TEST_F(FirstStartJourney, APhoneOffersToBringTheSavesAndShowsItsOwnRows)
{
    ASSERT_TRUE(AdvanceUntil([&] { return Find("language_en") != nullptr; }, 1));
    Click("language_en");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("importOfferHow") != nullptr; }, 1));
    Advance(0.5);
    Click("importOfferHow");
    // Both conditions are needed: the instructions have to be up and the offer gone before the
    // close button is clicked.
    ASSERT_TRUE(AdvanceUntil([&] { return Find("importInfoClose") != nullptr && !Find("importOfferHow"); }, 1));
    Click("importInfoClose");
    Advance(0.5);
    EXPECT_EQ(Find("importInfoPanel"), nullptr);

    OpenSettings();
    EXPECT_EQ(Find("interfaceScaleUp"), nullptr);
    ScrollTo("cloudModeChoice");
    EXPECT_NE(Find("hapticsToggle"), nullptr);
    Click("cloudModeChoice_2");
    EXPECT_EQ(SavesController::GetIntSetting(SettingsMenu::CloudSavesModeKey, 0), 2);
    ScrollTo("importInfoButton");
    Click("importInfoButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("importInfoClose") != nullptr; }, 1)) << "straight to how";
    Click("importInfoClose");
    Advance(0.5);

    ScrollTo("languageButton");
    Click("languageButton");
    ASSERT_TRUE(AdvanceUntil([&] { return Find("language_en") != nullptr; }, 1));
    Click("language_en");
    Advance(0.5);
    EXPECT_EQ(Find("importInfoPanel"), nullptr) << "only the first choice offers the import";
}

/// Hands every request to a fake that the journey keeps, so that the fake outlives a program that installs a client
/// of its own.
class ForwardingWebClient final : public WebClient {
public:
    explicit ForwardingWebClient(FakeWebClient& to)
        : _to(to)
    { }
    // The request and its callback pass through unchanged, so the answer comes only when the
    // journey gives it through the fake.
    void Send(WebRequest request, Done done) override { _to.Send(std::move(request), std::move(done)); }

private:
    // Not owned: the fake has to outlive this client.
    FakeWebClient& _to;
};

/// The remote values publish a newer version while the menu is up.
template <typename Base> class NoticeFixture : public SettingsFixture<Base> {
protected:
    void ShowNotice()
    {
        // The installed client is handed over, while the fake stays a member of the fixture, so
        // its calls can still be read and answered.
        WebClient::Install(std::make_unique<ForwardingWebClient>(web));
        // The controller stands before the restart, so the program that starts up finds it in
        // place.
        remote = std::make_unique<RemoteConfigController>("https://values.example/config.json");
        this->Restart();
        Config config = Config::Get();
        // The store link is merged into the configuration as it is after the restart, which leaves
        // its other values as they are.
        config.Merge(R"({"links":{"store_page":"https://store.example/brannoch"}})", "journey");
        Config::Set(config);
        SystemBrowser::Install([this](const std::string& address) { opened.push_back(address); });
        ASSERT_EQ(this->Find("updateNotice"), nullptr);
        // Exactly one request must be waiting, because the answer below goes to call 0 by its
        // index.
        ASSERT_EQ(web.calls.size(), 1u);
        // A version far above the program's own, so that it counts as newer.
        web.Answer(0, R"({"version":"99.0"})");
        this->Advance(0.6);
    }
    // The game ends first, while the controller and the web client it may use still exist. The
    // browser opener holds a pointer to this fixture, so it has to be removed before the fixture
    // is destroyed.
    void TearDown() override
    {
        Base::TearDown();
        remote.reset();
        WebClient::Install(nullptr);
        SystemBrowser::Install(nullptr);
    }
    FakeWebClient web;
    std::unique_ptr<RemoteConfigController> remote;
    // Addresses the game asks to open are collected here, and no real browser starts.
    std::vector<std::string> opened;
};

using UpdateNoticeJourney = NoticeFixture<Journey>;

TEST_F(UpdateNoticeJourney, ANewerVersionPopsUpAndLeadsToTheStorePage)
{
    ShowNotice();
    ASSERT_NE(Find("updateNotice"), nullptr);
    EXPECT_EQ(Text("updateNoticeVersion"), "v99.0");
    Click("updateNoticeOpen");
    // Comparing the whole list also proves that one click opened one page.
    EXPECT_EQ(opened, std::vector<std::string> { "https://store.example/brannoch" });
}

/// Pictures of the settings page, the picker and the notice.
class SettingsScreenshots : public NoticeFixture<ScreenshotJourney<>> { };

// Takes the desktop pictures first and then starts the program again as a phone, because the
// page's rows differ between the two.
TEST_F(SettingsScreenshots, SettingsPickerAndNotice)
{
    ShowNotice();
    Shoot("update-notice");
    OpenSettings();
    Shoot("settings-page");
    ScrollTo("removeSaveDataButton");
    Shoot("settings-page-lower");
    ScrollTo("languageButton");
    Click("languageButton");
    Advance(0.5);
    Shoot("language-picker");
    // Chooses the language already in use, which closes the picker without changing the texts of
    // the later pictures.
    Click("language_en");
    Advance(0.5);
    // Changed before the restart, so that the new menu is built for a phone.
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    Restart();
    OpenSettings();
    ScrollTo("importInfoButton");
    Shoot("settings-page-phone");
    Click("importInfoButton");
    Advance(0.5);
    Shoot("import-info");
    // This fixture's TearDown does not touch the platform, so the journey puts it back itself.
    PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
}

} // namespace brannoch::testing
