/*
 * Derives canvas sizes from the current screen shape, and sorts devices by build strings and
 * processor figures.
 */
#include "core/device.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/io/log.h"
#include "engine/render/screen.h"
#include "platform/config.h"

namespace {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

void Device::initialize() {
    static bool initialized = false;
    // exchange returns the old value while setting the new one, so only the first call gets past.
    if (std::exchange(initialized, true)) return;
    deviceInfo::keepScreenOn();
    Log::debug("processorCount = {}, frequency = {}", deviceInfo::processorCount(), deviceInfo::processorFrequency());
    Log::debug("isEmulator = {}", isEmulator());
}

float Device::screenAspect() {
    return screen::aspect();
}

float Device::expandedWidth() {
    // An aspect of 0.75 gives 1280 * 0.75 = 960 wide while the height stays 1280; 0.45 gives 720
    // wide and 1600 high.
    return std::max(refWidth, matchedHeightWidth());
}

float Device::expandedHeight() {
    return std::max(refHeight, matchedWidthHeight());
}

bool Device::isEmulator(const deviceInfo::Build& build) {
    if (config::isEditor()) return false;
    return build.fingerprint.starts_with("generic") || build.fingerprint.starts_with("unknown") ||
           contains(build.model, "google_sdk") || contains(build.model, "Emulator") ||
           contains(build.model, "Android SDK built for x86") || contains(build.manufacturer, "Genymotion") ||
           (build.brand.starts_with("generic") && build.device.starts_with("generic")) || build.product == "google_sdk";
}

DevicePerformance Device::getDevicePerformance(int processors, int megahertz) {
    // Tested first, so core count outweighs a low clock: 8 processors at 1300 MHz are High, though
    // under 1400.
    if (processors > 4 || (processors == 4 && megahertz > 1700)) {
        return megahertz >= 2000 ? DevicePerformance::XHigh : DevicePerformance::High;
    }
    // Four processors at 1700 MHz miss both tests and come out Medium.
    if ((processors <= 2 && megahertz <= 2000) || megahertz < 1400) return DevicePerformance::Low;
    return DevicePerformance::Medium;
}
