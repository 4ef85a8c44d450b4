// Facts about the screen and the processor. Sizes are canvas units and follow the window as it is resized.
#pragma once

#include "platform/device_info.h"

enum class DevicePerformance { XHigh, High, Medium, Low };

class Device {
public:
    static constexpr float refWidth = 720;
    static constexpr float refHeight = 1280;

    // Keeps the screen on and logs the processor. Only the first call does anything.
    static void initialize();

    static float screenAspect();  // width / height

    // The reference canvas grown to the screen's aspect.
    static float expandedWidth();
    static float expandedHeight();
    // The canvas matched to the screen's width, and to its height.
    static float matchedWidthWidth() { return refWidth; }
    static float matchedWidthHeight() { return refWidth / screenAspect(); }
    static float matchedHeightWidth() { return refHeight * screenAspect(); }
    static float matchedHeightHeight() { return refHeight; }

    static bool isEmulator(const deviceInfo::Build& build = deviceInfo::build());
    static DevicePerformance getDevicePerformance(int processors = deviceInfo::processorCount(),
                                                  int megahertz = deviceInfo::processorFrequency());
};
