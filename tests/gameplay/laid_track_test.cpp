#include "gameplay/rolling/laid_track.h"

#include <gtest/gtest.h>

namespace {

// The point where the next lap's music is due is known from the laying of the wrap until the runner enters its gate,
// and at no other time.
TEST(LaidTrack, TheNextLapsMusicIsKnownOnlyFromItsWrapToItsGate) {
    LaidTrack track;
    EXPECT_FALSE(track.startMusicPositionOnNewLap());
    EXPECT_FALSE(track.enterNextLap());
    EXPECT_EQ(track.laying(), LaidTrack::Laying::ThisLap);

    const Vec3 music{0, 0, 42};
    track.beginNextLap(music);
    EXPECT_EQ(track.laying(), LaidTrack::Laying::NextLap);
    EXPECT_EQ(track.startMusicPositionOnNewLap(), music);
    EXPECT_EQ(track.enterNextLap(), music);
    EXPECT_FALSE(track.startMusicPositionOnNewLap());
    EXPECT_FALSE(track.enterNextLap());  // a second gate of the same wrap begins no lap
    EXPECT_EQ(track.laying(), LaidTrack::Laying::ThisLap);

    track.beginNextLap(music);
    track.clear(glm::dvec3(0));
    EXPECT_FALSE(track.startMusicPositionOnNewLap());
    EXPECT_EQ(track.laying(), LaidTrack::Laying::ThisLap);
}

}  // namespace
