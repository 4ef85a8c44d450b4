/*
 * Puts a message on the clipboard or a picture of the window in the data folder, and reports the
 * outcome in a toast. The subject goes only to the log.
 */
#include "platform/share.h"

#include <SDL.h>

#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/render/window.h"
#include "platform/toast.h"

namespace share {
namespace {

bool copy(const std::string& message, const std::string& subject) {
    Log::debug("Sharing \"{}\": {}", subject, message);
    // SDL's clipboard needs the video system, so without it the copy fails before SDL is asked.
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(message.c_str()) == 0;
}

}  // namespace

void text(const std::string& message, const std::string& subject) {
    toast::show(tr(copy(message, subject) ? "share_text_copied" : "share_failed"));
}

void screenshot(const std::string& fileName, const std::string& message, const std::string& subject) {
    Window* window = Window::current();
    const files::Path file = files::dataFolder() / (fileName + ".png");
    // Hidden before the picture is taken, so that an earlier toast is not in it.
    toast::hide();
    if (!window || !files::isPlainName(fileName) || !window->saveScreenshot(file))
        return toast::show(tr("share_failed"));
    // The result is not looked at: the saved picture alone decides which toast appears.
    copy(message, subject);
    toast::show(tr("share_picture_saved", {{"FILE", file.string()}}));
}

}  // namespace share
