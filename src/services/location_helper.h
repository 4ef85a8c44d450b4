// The player's country, as a lower-case two-letter code, and where its flag is found.
#pragma once

#include <string>

class Component;

class LocationHelper {
public:
    static constexpr const char* DOWNLOAD_FLAG_URL = "/data/flags/small/{0}.png";  // on the configured flag site

    // What the three geo-IP services answer.
    struct LocationAddress {
        std::string country;
        std::string country_code;

        void fields(auto& field) {
            field("country", country);
            field("country_code", country_code);
        }
        const std::string& code() const { return country_code; }
    };

    struct LocationInformation {
        LocationAddress address;

        void fields(auto& field) { field("address", address); }
        const std::string& code() const { return address.code(); }
    };

    struct LocationInformationV2 {
        std::string countryCode;

        void fields(auto& field) { field("countryCode", countryCode); }
        const std::string& code() const { return countryCode; }
    };

    // Asks the geo-IP services in turn, and last the device's locale, at most once in seven days.
    static void detectCountry(Component& owner);
    static bool needToDetectCountry();
    static void saveCountryCode(const std::string& code);

    // Two lower-case letters of the Latin alphabet, other than "xx".
    static bool isValidCountry(const std::string& code);
    // Empty for a code that is not valid in any case, and when no flag site is configured.
    static std::string getFlagDownloadUrl(const std::string& code);
};
