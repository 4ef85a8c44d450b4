/*
 * Registers one handler with the preference store, which turns the reported trouble into a
 * translated sentence and shows it in a one-button dialog.
 */
#include "core/saves_failing.h"

#include "core/screens.h"
#include "engine/io/prefs.h"

namespace SavesFailing {
namespace {

const char* causeKey(prefs::SaveTrouble trouble) {
    switch (trouble) {
        case prefs::SaveTrouble::DiskFull: return "saves_failing_disk_full";
        case prefs::SaveTrouble::NotWritable: return "saves_failing_not_writable";
        case prefs::SaveTrouble::OtherVersion: return "saves_failing_other_version";
        // Any value without a case above still gets a key to translate.
        default: return "saves_failing_unknown";
    }
}

}  // namespace

void watch() {
    prefs::onSavesFailing([](prefs::SaveTrouble trouble) {
        Screens::get().showDialogOneButton(tr("saves_failing"), tr(causeKey(trouble)), tr("ok"));
    });
}

}  // namespace SavesFailing
