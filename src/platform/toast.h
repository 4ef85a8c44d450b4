// A short notice above everything, which takes no input and leaves by itself.
#pragma once

#include "engine/io/translation.h"

namespace toast {

// Replaces the notice that is showing.
void show(const Text& text);
void hide();

}  // namespace toast
