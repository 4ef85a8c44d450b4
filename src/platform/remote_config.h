// Values tuned from afar: a JSON object fetched from "remoteConfig.url", kept across launches once activated.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace remoteConfig {

enum class FetchStatus { Success, Failure };

void setDefaults(json::Object defaults);

// Answers in a later frame. Without an address there is nothing to fetch, which is a success that leaves the defaults.
// A failure changes nothing.
void fetch(std::function<void(FetchStatus)> onDone);

// Makes the values of the last successful fetch the active ones, at once.
void activate();

// The active value as text, else the default, else the empty text.
std::string getString(std::string_view key);
// The active value as it was served, else the default, else null.
json::Value getValue(std::string_view key);

}  // namespace remoteConfig
