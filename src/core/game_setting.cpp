#include "core/game_setting.h"

#include <algorithm>
#include <optional>

#include "core/device.h"
#include "core/prefs_x.h"
#include "engine/audio/audio.h"
#include "engine/io/log.h"
#include "engine/io/prefs.h"

namespace {

struct Switch {
    const char* key;
    bool on = true;

    void load() { on = PrefsX::getBool(key, true); }

    void set(bool value) {
        on = value;
        PrefsX::setBool(key, value);
    }
};

Switch trail{"trail_fx"};
Switch counter{"perfect_counter"};
Switch progressBar{"show_progress_bar"};
Switch fillProgress{"fill_progress_fx"};
Switch spaceDust{"space_dust_fx"};
Switch jumping{"jumping_fx"};
Switch effects{"sound"};
Switch preview{"auto_preview"};

constexpr const char* LATENCY_KEY = "music_latency";
// The sound's lead when the latency was set: a latency holds it, and one set before there was a lead holds none. Read
// with today's lead, a latency stays true when the lead changes.
constexpr const char* LATENCY_LEAD_KEY = "music_latency_lead";
constexpr float LONGEST_LEAD = 0.2f;  // seconds; a stored lead beyond it is none
std::optional<float> latency;         // the player's
std::optional<float> loggedDefault;   // the device's, as last logged

float defaultLatency() {
    if (const std::optional<double> reported = audio::outputLatency()) return float(*reported);
    if (Device::isEmulator()) return 0.4f;
    switch (Device::getDevicePerformance()) {
        case DevicePerformance::XHigh: return 0.16f;
        case DevicePerformance::High: return 0.2f;
        case DevicePerformance::Medium: return 0.25f;
        case DevicePerformance::Low: break;
    }
    return 0.32f;
}

}  // namespace

void GameSetting::initSetting() {
    for (Switch* each : {&trail, &counter, &progressBar, &fillProgress, &spaceDust, &jumping, &effects, &preview}) {
        each->load();
    }
    latency.reset();
    loggedDefault.reset();
}

bool GameSetting::trailFx() {
    return trail.on;
}

void GameSetting::setTrailFxSetting(bool on) {
    trail.set(on);
}

bool GameSetting::perfectCounter() {
    return counter.on;
}

void GameSetting::setPerfectCounterSetting(bool on) {
    counter.set(on);
}

bool GameSetting::showProgressBar() {
    return progressBar.on;
}

void GameSetting::setShowProgressBarSetting(bool on) {
    progressBar.set(on);
}

bool GameSetting::fillProgressFx() {
    return fillProgress.on;
}

void GameSetting::setFillProgressFx(bool on) {
    fillProgress.set(on);
}

bool GameSetting::spaceDustFx() {
    return spaceDust.on;
}

void GameSetting::setSpaceDustFx(bool on) {
    spaceDust.set(on);
}

bool GameSetting::jumpingFx() {
    return jumping.on;
}

void GameSetting::setJumpingFx(bool on) {
    jumping.set(on);
}

bool GameSetting::sound() {
    return effects.on;
}

void GameSetting::setSoundSetting(bool on) {
    effects.set(on);
}

bool GameSetting::autoPreview() {
    return preview.on;
}

void GameSetting::setAutoPreview(bool on) {
    preview.set(on);
}

// A saved latency is settled on first use. With none, the latency is the device's, read afresh each time: the engine
// holds what it reports, and it changes only when a new device leaves it no choice.
float GameSetting::musicLatency() {
    if (latency) return *latency;
    const float stored = prefs::getFloat(LATENCY_KEY, -1);
    const float lead = prefs::getFloat(LATENCY_LEAD_KEY, 0);
    const float storedLead = lead >= 0 && lead <= LONGEST_LEAD ? lead : 0;
    if (stored >= 0 && stored <= MAX_LATENCY) {
        latency = std::clamp(stored + float(audio::lead()) - storedLead, 0.0f, MAX_LATENCY);
        Log::debug("Music latency {:.1f} ms, saved as {:.1f} ms under a lead of {:.1f} ms", 1e3 * *latency,
                   1e3 * stored, 1e3 * storedLead);
        return *latency;
    }
    const float device = defaultLatency();
    if (audio::isOutputLatencySettled() && loggedDefault != device) {
        Log::debug("Music latency {:.1f} ms, the device's", 1e3 * device);
        loggedDefault = device;
    }
    return device;
}

void GameSetting::setMusicLatency(float seconds) {
    latency = seconds;
    prefs::setFloat(LATENCY_KEY, seconds);
    prefs::setFloat(LATENCY_LEAD_KEY, float(audio::lead()));
}
