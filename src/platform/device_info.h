// Facts about the machine and the installed application.
#pragma once

#include <string>

namespace deviceInfo {

// What the system says it was built as; a desktop knows only its maker and model.
struct Build {
    std::string fingerprint{};
    std::string model{};
    std::string manufacturer{};
    std::string brand{};
    std::string device{};
    std::string product{};
    int apiLevel = 0;
};

Build build();
int processorCount();
int processorFrequency();  // MHz; 0 when unknown

// The configuration switch "screen.cutOut".
bool hasCutOut();
// The canvas units to keep free for it at the top of the screen.
inline float cutOutHeight() {
    return hasCutOut() ? 56 : 0;
}
void keepScreenOn();

// The country of the user's locale, such as "AT"; empty when it names none.
std::string localeCountry();

std::string productName();
std::string appVersion();

}  // namespace deviceInfo
