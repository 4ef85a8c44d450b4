/*
 * Gathers facts about the machine from Linux's system files, SDL, the locale and the
 * configuration. A fact that cannot be read comes back as empty text or 0 and not as an error.
 */
#include "platform/device_info.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/io/files.h"
#include "engine/io/translation.h"
#include "platform/config.h"

namespace deviceInfo {
namespace {

// An unreadable file gives empty text, and a text without a line break is returned whole.
std::string firstLine(const char* file) {
    const std::string text = files::read(file).value_or("");
    return text.substr(0, text.find('\n'));
}

}  // namespace

Build build() {
    return {.model = firstLine("/sys/class/dmi/id/product_name"),
            .manufacturer = firstLine("/sys/class/dmi/id/sys_vendor")};
}

int processorCount() {
    return SDL_GetCPUCount();
}

int processorFrequency() {
    // The kernel gives this in kHz, so 3600000 becomes 3600 MHz. Empty text reads as 0 and leads
    // on to the second source.
    const int kilohertz = std::atoi(firstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str());
    if (kilohertz > 0) return kilohertz / 1000;
    const std::string facts = files::read("/proc/cpuinfo").value_or("");  // a virtual machine has only this
    // If "cpu MHz" is not found, the search for the colon starts at npos and finds nothing either,
    // so one test covers both. From ": 2893.202" `atoi` skips the blank and stops at the point:
    // 2893.
    const auto colon = facts.find(':', facts.find("cpu MHz"));
    return colon == facts.npos ? 0 : std::atoi(facts.c_str() + colon + 1);
}

bool hasCutOut() {
    return config::getBool("screen.cutOut");
}

void keepScreenOn() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

std::string localeCountry() {
    const std::string locale = translation::systemLocale();
    const auto dash = locale.find('-');
    return dash == locale.npos ? "" : locale.substr(dash + 1);
}

std::string productName() {
    return "Zumbrel";
}

std::string appVersion() {
    return ZUMBREL_VERSION;
}

}  // namespace deviceInfo
