// Whether the player's sound server is one to wait for: the library looks for its server once, when it is first asked
// for a device, and a server that did not answer then is not looked for again in the process.
#pragma once

namespace audio {

// True while a sound server is configured here, the library would try it before any other output, and none of its
// sockets answers. False on a machine without one (sound straight to the hardware), or where the player chose other
// outputs first, in the library's files or ALSOFT_DRIVERS.
bool isSoundServerAwaited();

}  // namespace audio
