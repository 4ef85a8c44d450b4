/*
 * Turns seconds into the nearest whole number of frames, and holds a test back while decoders run
 * and for one step while a web request is open.
 */
#include "support/pacing.h"

#include <thread>

#include "engine/audio/audio.h"
#include "engine/io/web.h"
#include "engine/render/picture.h"
#include "engine/scene/frame.h"

int framesIn(double seconds) {
    return int(std::lround(seconds * frame::RATE));
}

void waitForOutsideWork() {
    while (audio::isDecoding() || Picture::isDecoding()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (web::isBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(frame::STEP));
}
