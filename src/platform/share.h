// Sharing on a desktop: the text goes to the clipboard, a picture to the data folder, and a toast says so.
#pragma once

#include <string>

namespace share {

void text(const std::string& message, const std::string& subject);

// Saves the screen as it is now as fileName + ".png".
void screenshot(const std::string& fileName, const std::string& message, const std::string& subject);

}  // namespace share
