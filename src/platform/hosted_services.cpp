/*
 * Reads the switch once per check and remembers the result for `isAvailable`, which stays false
 * until `checkDependencies` has run. A later check replaces the result.
 */
#include "platform/hosted_services.h"

#include "platform/config.h"

namespace hostedServices {
namespace {

bool available = false;

}  // namespace

Status checkDependencies() {
    available = config::getBool("hostedServices.enabled", true);
    return available ? Status::Available : Status::Disabled;
}

std::string_view nameOf(Status status) {
    return status == Status::Available ? "Available" : "Disabled";
}

bool isAvailable() {
    return available;
}

}  // namespace hostedServices
