/*
 * Starts the push service with the app id from the configuration and then asks for permission; the
 * answer is only logged, so no later step here depends on it.
 */
#include "services/push_helper.h"

#include "engine/io/log.h"
#include "platform/config.h"
#include "platform/telemetry.h"

void PushHelper::startUp() {
    push::start(config::getString("push.appId"), {.verboseLog = true,
                                                  .alerts = false,
                                                  .autoPrompt = false,
                                                  .openLinksInApp = false,
                                                  .notifyInForeground = true});
    push::requestPermission([](bool granted) { Log::debug("Notifications allowed: {}", granted); });
}
