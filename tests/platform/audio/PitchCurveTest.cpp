#include "platform/audio/PitchCurve.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace brannoch {

TEST(PitchCurve, PlaysOrdinaryPitchesAsAskedAndBendsHighOnesIntoRange)
{
    for (const float pitch : { 0.5f, 1.0f, 1.5f })
        EXPECT_FLOAT_EQ(PitchCurve::Speed(pitch), pitch);
    EXPECT_FLOAT_EQ(PitchCurve::Speed(30), PitchCurve::Ceiling);
    EXPECT_FLOAT_EQ(PitchCurve::Speed(500), PitchCurve::Ceiling);
    // The standard click (20) still plays clearly faster, and so higher, than the toggle click (10).
    EXPECT_GT(PitchCurve::Speed(20), 3.0f);
    EXPECT_GT(PitchCurve::Speed(20), PitchCurve::Speed(10) * 1.15f);
}

TEST(PitchCurve, RisesEverywhereSoThatSweepsStillSweep)
{
    float previous = 0;
    for (float pitch = 0.1f; pitch <= 30; pitch += 0.05f) {
        const float speed = PitchCurve::Speed(pitch);
        EXPECT_GT(speed, previous) << "at pitch " << pitch;
        previous = speed;
    }
    // A sweep from 20 down to 5 still spans a clear interval.
    EXPECT_GT(PitchCurve::Speed(20) / PitchCurve::Speed(5), 1.5f);
}

TEST(PitchCurve, NothingPlaysForAPitchThatIsNotAPositiveNumber)
{
    for (const float pitch :
        { 0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
        EXPECT_EQ(PitchCurve::Speed(pitch), 0.0f) << pitch;
}

} // namespace brannoch
