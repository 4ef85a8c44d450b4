// How frames that a test steps itself keep pace with the world outside.
#pragma once

int framesIn(double seconds);

/// Call before each frame. Decoders finish first; while a web request is open, frames come at real speed.
void waitForOutsideWork();
