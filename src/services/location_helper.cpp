#include "services/location_helper.h"

#include <algorithm>
#include <array>

#include "core/stored_time.h"
#include "engine/io/encoding.h"
#include "engine/io/log.h"
#include "engine/io/prefs.h"
#include "engine/scene/component.h"
#include "platform/config.h"
#include "platform/device_info.h"
#include "services/analytic_helper.h"
#include "services/network_request.h"
#include "state/client_user.h"
#include "state/player_sync.h"

namespace {

constexpr const char* LAST_UPDATE = "last_update_location";
constexpr std::chrono::days DETECTION_INTERVAL{7};

// Nothing for an answer that cannot be read.
template <class Answer>
std::optional<std::string> codeIn(std::string_view body) {
    const auto answer = json::read<Answer>(body);
    return answer ? std::optional(encoding::toLower(answer->code())) : std::nullopt;
}

// The answer is wrapped in one character on each side.
std::optional<std::string> codeInJsonp(std::string_view body) {
    if (body.size() < 2) return std::nullopt;
    return codeIn<LocationHelper::LocationInformation>(body.substr(1, body.size() - 2));
}

struct GeoService {
    const char* logName;
    const char* addressKey;
    const char* path;
    std::optional<std::string> (*readCode)(std::string_view body);
};

constexpr std::array<GeoService, 3> GEO_SERVICES{{
    {"detectCountry", "geoIp.jsonpUrl", "/jsonp", codeInJsonp},
    {"detectCountryV2", "geoIp.jsonUrl", "/json/?fields=countryCode", codeIn<LocationHelper::LocationInformationV2>},
    {"detectCountryV3", "geoIp.secondJsonUrl", "/json/", codeIn<LocationHelper::LocationAddress>},
}};

bool saveIfValid(const std::string& code) {
    const bool valid = LocationHelper::isValidCountry(code);
    if (valid) LocationHelper::saveCountryCode(code);
    return valid;
}

// Only a readable answer without a country moves on. A failure ends the chain, and the next launch tries again.
void ask(Component& owner, size_t step) {
    if (step == GEO_SERVICES.size()) {
        saveIfValid(encoding::toLower(deviceInfo::localeCountry()));
        return;
    }
    const GeoService& service = GEO_SERVICES[step];
    Kelvor::Networking::NetworkRequest::sendGetRequest(owner, config::getAddress(service.addressKey, service.path))
        .OnSuccess([&owner, &service, step](const std::string& body) {
            const std::optional<std::string> code = service.readCode(body);
            if (!code) return;
            // Any other text is left out of the log too: it is the peer's, and may be anything.
            if (!saveIfValid(*code)) return ask(owner, step + 1);
            Log::debug("{}: code = {}", service.logName, *code);
        })
        .OnError([&service] { Log::debug("{}: no answer", service.logName); });
}

}  // namespace

void LocationHelper::detectCountry(Component& owner) {
    if (needToDetectCountry()) ask(owner, 0);
}

bool LocationHelper::needToDetectCountry() {
    return !StoredTime::isWithin(LAST_UPDATE, DETECTION_INTERVAL);
}

void LocationHelper::saveCountryCode(const std::string& code) {
    ClientUser& user = ClientUser::main();  // loaded before the stored code changes
    prefs::setString("user_country_code", code);
    StoredTime::stamp(LAST_UPDATE);
    AnalyticHelper::setUserProperty("country", code);
    if (code == user.country) return;
    user.country = code;
    AnalyticHelper::logEventDetectCountry(code);
    if (user.isSignedIn()) PlayerSync::get().recordCountryCode(code);
}

bool LocationHelper::isValidCountry(const std::string& code) {
    const bool isTwoLetters =
        code.size() == 2 && std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
    return isTwoLetters && code != "xx";  // "xx" stands for a country that a service does not know
}

std::string LocationHelper::getFlagDownloadUrl(const std::string& code) {
    const std::string lower = encoding::toLower(code);
    if (!isValidCountry(lower)) return {};
    return config::getAddress("pictures.flagsUrl", fmt::format(DOWNLOAD_FLAG_URL, lower));
}
