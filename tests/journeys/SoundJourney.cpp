/*
 * Drives the sound settings through real clicks and drags, then compares two sides of each change:
 * the value stored by SavesController and what the audio or haptic controller reports. The panel
 * is placed afresh in each test that needs it, and time moves only when the test advances it.
 * Counting live sounds by name shows whether an action was heard, and whether it was heard once.
 */
#include "journeys/Journey.h"

#include "core/saves/SavesController.h"
#include "interface/audio/AudioController.h"
#include "interface/audio/HapticController.h"
#include "platform/services/GameService.h"

#include <QQuickWindow>
#include <algorithm>
#include <memory>

namespace brannoch::testing {

class SoundJourney : public Journey {
protected:
    /// Puts `qml` (a body that may use the kit) on the canvas, as a page would host it.
    QObject* Place(const QByteArray& qml) { return MakeQml(QString::fromUtf8(qml), false); }
    static int Live(const std::string& name)
    {
        // Kept in a local so that both iterators belong to one container.
        const auto sounds = AudioController::Instance()->LiveSounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
    }
};

TEST_F(SoundJourney, TheGameStartsWithEverySoundAndAClickIsHeardFromQml)
{
    ASSERT_NE(AudioController::Instance(), nullptr);
    EXPECT_TRUE(AudioController::Instance()->HasSound("click_2"));
    Place("QtObject { Component.onCompleted: { Feedback.click(); Feedback.success() } }");
    EXPECT_EQ(Live("Sound (click_2)"), 1);
    EXPECT_EQ(Live("Sound (success)"), 1);
    Advance(2);
    EXPECT_EQ(Live("Sound (success)"), 0) << "a sound lives for its clip's length";
}

TEST_F(SoundJourney, ThePlayerSwitchesSoundsOffAndTurnsTheVolumeDown)
{
    Place("SoundSettingsPanel { x: 580; y: 300; width: 760 }");
    Advance(0.1);
    EXPECT_EQ(Find("hapticsToggle"), nullptr) << "a desktop has no vibration";

    Click("soundsToggle");
    EXPECT_FALSE(SavesController::GetBoolSetting("sounds", true));
    EXPECT_FALSE(AudioController::AudioEnabled());
    EXPECT_EQ(Find("volumeSlider"), nullptr) << "no volume while the sounds are off";
    Click("soundsToggle");
    EXPECT_TRUE(AudioController::AudioEnabled());
    EXPECT_EQ(Live("Sound (click)"), 1) << "switching sounds on answers with a click";

    QQuickItem* slider = Get("volumeSlider");
    Drag("volumeSlider", QPointF(-slider->width() * 0.2, 0));
    // The fallback of 10 lies outside the accepted 2 to 4, so a drag that stores nothing fails
    // here. A stored 3 means a volume of 0.3 and the label "Volume: 30%".
    const int level = SavesController::GetIntSetting("sounds_volume", 10);
    EXPECT_GE(level, 2);
    EXPECT_LE(level, 4);
    EXPECT_FLOAT_EQ(AudioController::Volume(), static_cast<float>(level) / 10);
    EXPECT_EQ(Get("volumeLabel")->property("text").toString(), "Volume: " + QString::number(level * 10) + "%");

    // A step taken after a pause ticks at once.
    Advance(0.2);
    ClickAt(slider->mapToScene(QPointF(slider->width() - 4, slider->height() / 2)));
    EXPECT_EQ(SavesController::GetIntSetting("sounds_volume", 0), 10);
    EXPECT_EQ(Live("Sound (slider)"), 1);
}

TEST_F(SoundJourney, OnAPhoneThePlayerSwitchesVibrationOff)
{
    // Set before the panel is placed, which on a desktop comes without the vibration toggle.
    PlatformIdentity::Set(PlatformIdentity::Kind::Android);
    Place("SoundSettingsPanel { x: 580; y: 300; width: 760 }");
    Advance(0.1);
    EXPECT_TRUE(HapticController::ShouldPlay());
    Click("hapticsToggle");
    EXPECT_FALSE(SavesController::GetBoolSetting("haptics", true));
    EXPECT_FALSE(HapticController::ShouldPlay());
    // The kind is set by a static call, not held by the fixture, so it is put back by hand.
    PlatformIdentity::Set(PlatformIdentity::Kind::Desktop);
}

} // namespace brannoch::testing
