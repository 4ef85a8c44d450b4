/*
 * Checks an address, hands it to whichever opener is set, and shows a toast if either step fails.
 * `openSupportMail` takes the same path, so an unset support address ends in the toast too: a bare
 * "mailto:" is no longer than the scheme and is refused.
 */
#include "platform/links.h"

#include <SDL.h>

#include "engine/io/log.h"
#include "engine/io/web.h"
#include "platform/config.h"
#include "platform/toast.h"

namespace links {
namespace {

constexpr std::string_view MAIL_SCHEME = "mailto:";

std::function<bool(const std::string&)> currentOpener;

// The desktop would just as well open a file or start a program.
bool isLink(const std::string& url) {
    return web::isWebAddress(url) || (url.starts_with(MAIL_SCHEME) && url.size() > MAIL_SCHEME.size());
}

}  // namespace

bool open(const std::string& url) {
    Log::debug("Opening {}", web::loggable(url));
    // Without an opener a valid link counts as opened, and no toast appears.
    if (isLink(url) && (!currentOpener || currentOpener(url))) return true;
    toast::show(tr("link_unavailable"));
    return false;
}

bool openSupportMail() {
    return open(std::string(MAIL_SCHEME) + config::getString("support.email"));
}

void setOpener(std::function<bool(const std::string&)> opener) {
    currentOpener = std::move(opener);
}

bool openOnDesktop(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace links
