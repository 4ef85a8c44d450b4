/*
 * Picks chat, mail or a message with tips from what is configured and what the caller prefers.
 */
#include "ui/settings/support_helper.h"

#include "platform/config.h"
#include "platform/links.h"
#include "platform/song_picker.h"
#include "ui/popups/dialogs.h"

namespace {

void reachSupport(bool prefersChat) {
    const bool hasChat = !config::getString("support.chatUrl").empty();
    const bool hasMail = !config::getString("support.email").empty();
    // openMail() gets here too when only chat is configured: prefersChat is false, but !hasMail is
    // true.
    if (hasChat && (prefersChat || !hasMail)) {
        SongPicker::ChatSupport();
    } else if (hasMail) {
        links::openSupportMail();
    } else {
        showMessage(tr("msg_support_tips"), tr("support"));
    }
}

}  // namespace

void SupportHelper::openChat() {
    reachSupport(true);
}

void SupportHelper::openMail() {
    reachSupport(false);
}
