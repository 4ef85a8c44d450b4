// The window system's own messages, made for the tests of the window's events. They are made apart, as the window
// system's headers define names that the game's own headers use.
#pragma once

#include <SDL_events.h>

#include <cstdint>

enum class SystemEvent { Press, Release, Move, Enter, Property };

/// A message of that kind of event, stamped `stamp`, which lasts as long as the test program.
SDL_SysWMmsg* systemMessage(SystemEvent event, std::uint32_t stamp);
