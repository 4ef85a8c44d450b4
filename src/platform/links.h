// Web links and mail, handed to the desktop.
#pragma once

#include <functional>
#include <string>

namespace links {

// Opens an http, https or mailto address. For any other, an unset one included, and when nothing can open it, a toast
// tells the player and the result is false.
bool open(const std::string& url);

// A mail to "support.email".
bool openSupportMail();

// Links go nowhere until an opener is set: the program sets the desktop's, a test its own.
void setOpener(std::function<bool(const std::string& url)> opener);
bool openOnDesktop(const std::string& url);

}  // namespace links
