#include "core/game_setting.h"

#include "engine/audio/mixer.h"
#include "engine/io/prefs.h"
#include "support/stage.h"

namespace {

using MusicLatency = Stage;

// Every sound is mixed ahead of its time by the lead, which the heard latency takes in: a latency is read with the lead
// of today, less the lead that it was set under. A file from before there was a lead holds none.
TEST_F(MusicLatency, StaysTrueWhenTheSoundsLeadChanges) {
    struct Case {
        std::optional<float> storedLead;
        double leadNow;
        float expected;
    };
    for (const auto& [storedLead, leadNow, expected] :
         {Case{{}, 0.03, 0.13f}, Case{0.03f, 0.03, 0.1f}, Case{0.05f, 0.03, 0.08f}, Case{0.05f, 0, 0.05f}}) {
        prefs::setFloat("music_latency", 0.1f);
        if (storedLead) prefs::setFloat("music_latency_lead", *storedLead);
        if (!storedLead) prefs::deleteKey("music_latency_lead");
        audio::mixer().lead = leadNow;
        GameSetting::initSetting();
        EXPECT_NEAR(GameSetting::musicLatency(), expected, 1e-6) << leadNow;
    }

    GameSetting::setMusicLatency(0.2f);  // under a lead of nothing, from the last case
    audio::mixer().lead = 0.025;
    GameSetting::initSetting();
    EXPECT_NEAR(GameSetting::musicLatency(), 0.225f, 1e-6);
    EXPECT_EQ(prefs::getFloat("music_latency"), 0.2f);  // the stored value keeps its meaning
    audio::mixer().lead = 0;
}

}  // namespace
