// The check that comes before analytics and remote configuration are used.
#pragma once

#include <string_view>

namespace hostedServices {

enum class Status { Available, Disabled };

// Disabled when the configuration says "hostedServices.enabled": false.
Status checkDependencies();
std::string_view nameOf(Status status);

// Whether a check has succeeded in this launch.
bool isAvailable();

}  // namespace hostedServices
