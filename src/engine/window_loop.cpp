/*
 * Runs the game until it quits: each turn handles the events that have come, catches up on the
 * frames the audio clock finds due, draws once and swaps. The time left until the pacer's next
 * moment goes to handling events as they come.
 */
#include "engine/audio/audio.h"
#include "engine/io/log.h"
#include "engine/loop.h"
#include "engine/refresh_pacer.h"
#include "engine/render/window.h"
#include "engine/scene/motion.h"
#include "engine/window_events.h"

namespace loop {

// The drawing is finished before the swap, so that the swap ends when the display shows the picture, where it waits.
void run(Window& window) {
    RefreshPacer pacer(window.refreshRate());
    WindowEvents source(window);
    EventReader events(source);
    while (!isQuitting()) {
        events.readWaiting();
        if (events.inBackground()) {
            // In the background nothing is run or drawn, and quitting is checked again after each
            // 50 ms.
            events.readUntil(RefreshPacer::Clock::now() + std::chrono::milliseconds(50));
            continue;
        }
        for (int due = audio::framesDue(); due > 0; --due) runFrame();
        const auto begun = RefreshPacer::Clock::now();
        {
            const ClockReading shown = ClockReading::now();
            Log::debug("refresh at {:.6f} s, {:.6f} on the clock", shown.monotonic, shown.clock);
            motion::noteShown(shown.clock);
            // Lives to the end of the block, and so spans the draw.
            const motion::Between between(shareAt(shown.clock));
            window.draw();
        }
        window.finish();
        window.present();
        if (const auto next = pacer.swapped(begun, RefreshPacer::Clock::now())) events.readUntil(*next);
    }
}

}  // namespace loop
