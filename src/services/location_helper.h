// The player's country, as a lower-case two-letter code, and where its flag is found.
#pragma once

#include <string>

class Component;

class LocationHelper {
public:
    // Asks the geo-IP services in turn, and last the device's locale, at most once in seven days.
    static void detectCountry(Component& owner);
    static bool needToDetectCountry();
    static void saveCountryCode(const std::string& code);

    static bool isValidCountry(const std::string& code);
    // Empty for a code that is not two letters, and when no flag site is configured.
    static std::string getFlagDownloadUrl(const std::string& code);
};
