/*
 * Decodes small WAV files built in memory and checks that malformed ones raise AudioError.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/WavBytes.h"

#include <gtest/gtest.h>

namespace brannoch {

TEST(AudioClip, DecodesAWavFileIntoFloatsAtItsOwnRate)
{
    const auto clip = AudioClip::FromWav(testing::WavBytes(8000, 2, { 0.5f, -0.5f, 0.25f, -0.25f, 0, 0 }));
    EXPECT_EQ(clip->Rate(), 8000);
    EXPECT_EQ(clip->Channels(), 2);
    // Six samples over two channels make three frames. Samples are interleaved, so index 3 is the
    // second channel of frame 1.
    ASSERT_EQ(clip->Frames(), 3u);
    EXPECT_DOUBLE_EQ(clip->Seconds(), 3.0 / 8000);
    EXPECT_NEAR(clip->Samples()[0], 0.5f, 1e-3);
    EXPECT_NEAR(clip->Samples()[3], -0.25f, 1e-3);
}

TEST(AudioClip, RefusesWhatIsNotAWavFile)
{
    for (const std::string& bytes : { std::string(), std::string("RIFF"), std::string(200, 'x') })
        EXPECT_THROW(AudioClip::FromWav(bytes), AudioError);
    // Thirty bytes end inside the header, before any sample.
    const std::string cut = testing::WavBytes(8000, 1, std::vector<float>(100, 0.1f)).substr(0, 30);
    EXPECT_THROW(AudioClip::FromWav(cut), AudioError);
}

} // namespace brannoch
