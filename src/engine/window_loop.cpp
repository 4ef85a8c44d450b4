#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/io/input.h"
#include "engine/io/prefs.h"
#include "engine/loop.h"
#include "engine/render/window.h"
#include "engine/scene/lifecycle.h"

namespace loop {
namespace {

bool inBackground = false;

void setInBackground(bool background) {
    if (std::exchange(inBackground, background) == background) return;
    audio::setSuspended(background);
    Lifecycle::notifyApplicationPause(background);
    prefs::commit();
}

// The flags decide, not the kind of event: a maximised window reports being maximised again while it is minimised.
void onWindowEvent(const SDL_WindowEvent& event, Window& window) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) window.syncSize();
    const Uint32 flags = SDL_GetWindowFlags(SDL_GetWindowFromID(event.windowID));
    setInBackground(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

void onKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE: return input::reportKey(Key::Back);
        case SDLK_LEFT: return input::reportKey(Key::Left);
        case SDLK_RIGHT: return input::reportKey(Key::Right);
    }
}

void onButton(const SDL_MouseButtonEvent& event, const Window& window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto report = event.state == SDL_PRESSED ? input::reportPress : input::reportRelease;
    report(window.toScreen({event.x, event.y}));
}

void onEvent(const SDL_Event& event, Window& window) {
    switch (event.type) {
        case SDL_QUIT: return quit();
        case SDL_WINDOWEVENT: return onWindowEvent(event.window, window);
        case SDL_KEYDOWN: return onKey(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return onButton(event.button, window);
        case SDL_MOUSEMOTION: return input::reportMove(window.toScreen({event.motion.x, event.motion.y}));
        case SDL_MOUSEWHEEL: return input::reportWheel(event.wheel.preciseY);
    }
}

}  // namespace

void run(Window& window) {
    while (!isQuitting()) {
        for (SDL_Event event; SDL_PollEvent(&event);) onEvent(event, window);
        const int due = inBackground ? 0 : audio::framesDue();
        if (due == 0) {
            SDL_Delay(inBackground ? 50 : 1);
            continue;
        }
        for (int i = 1; i < due; ++i) runFrame();
        runFrame([&window] { window.draw(); });
        window.present();
    }
}

}  // namespace loop
