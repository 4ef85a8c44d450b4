/*
 * Holds remote values in three stages: defaults in memory, the last fetched object in memory, and
 * the active object as JSON text in the preferences. `fetch` fills the second and `activate`
 * copies it to the third, so fetched values have no effect until then. The getters look in the
 * active object first, then in the defaults.
 */
#include "platform/remote_config.h"

#include "engine/io/log.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "platform/config.h"

namespace remoteConfig {
namespace {

constexpr std::string_view ACTIVE_KEY = "remote_config";
constexpr std::size_t LONGEST_ANSWER = 64 * 1024;

json::Value defaults;
std::optional<json::Value> fetched;

std::string address() {
    return config::getString("remoteConfig.url");
}

FetchStatus take(const web::Response& response) {
    // Without an address the response is ignored and an empty object stands in, which makes the
    // fetch a success. A failed response is parsed as empty text and so ends as a failure, with
    // the earlier `fetched` untouched.
    auto values = address().empty() ? json::Value(json::Object()) : json::parse(response.ok() ? response.body : "");
    if (!values || !values->isObject()) {
        Log::debug("No remote configuration: {}", response.ok() ? "not a JSON object" : response.error);
        return FetchStatus::Failure;
    }
    fetched = std::move(values);
    return FetchStatus::Success;
}

// Values kept from an address that is no longer set do not count.
json::Value active() {
    // Parsed afresh at each lookup, so an activation shows at once. Text that does not parse
    // counts as no values.
    return address().empty() ? json::Value() : json::parse(prefs::getString(ACTIVE_KEY)).value_or(json::Value());
}

}  // namespace

void setDefaults(json::Object values) {
    defaults = std::move(values);
}

void fetch(std::function<void(FetchStatus)> onDone) {
    web::send({.url = address(), .maxBytes = LONGEST_ANSWER},
              [onDone = std::move(onDone)](const web::Response& response) { onDone(take(response)); });
}

void activate() {
    if (fetched) prefs::setString(ACTIVE_KEY, fetched->dump());
}

std::string getString(std::string_view key) {
    return active()[key].toString().value_or(defaults[key].toString().value_or(""));
}

json::Value getValue(std::string_view key) {
    // A copy, because the object that `active` returns is gone after this statement.
    json::Value value = active()[key];
    return value.isNull() ? defaults[key] : value;
}

}  // namespace remoteConfig
