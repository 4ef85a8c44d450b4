// Starts the push-notification service.
#pragma once

class PushHelper {
public:
    // Run once, when the popup canvas starts.
    static void startUp();
};
