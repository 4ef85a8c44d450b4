/*
 * Checks that a player whose saves fail is told so once per spell of failure. The fixture puts a
 * recording Screens in place, opens the preferences and starts the watch; the test then makes the
 * save table unwritable and writable again while gems are earned. The recorded dialogs show how
 * often the player was told and with which cause.
 */
#include "core/saves_failing.h"

#include "core/screens.h"
#include "engine/io/prefs.h"
#include "support/saves_file.h"
#include "support/stage.h"

namespace {

struct NotedScreens : Screens {
    DialogActionListener& showDialogOneButton(const Text& title, const Text& content, const Text& button) override {
        dialogs.push_back(title.str() + ": " + content.str() + " [" + button.str() + "]");
        // Still shows the dialog, since the caller needs the listener that this returns.
        return Screens::showDialogOneButton(title, content, button);
    }

    std::vector<std::string> dialogs;  // as text keys: no language is loaded
};

struct SavesFailingStage : Stage {
    SavesFailingStage() {
        Screens::bind(screens);
        prefs::open();
        SavesFailing::watch();
    }

    // As a later version of the game might have left it.
    void giveTheTableAColumnThatMustBeSet() const { addALaterVersionsColumn(data / "prefs.db"); }

    static void earnGemsFor(float seconds) {
        // A new value in each frame means that there is always something left to save, at 60
        // frames to the second.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            prefs::setInt("gems", prefs::getInt("gems") + 1);
            runFrames();
        }
    }

    NotedScreens screens;
};

TEST_F(SavesFailingStage, TheyAreToldOnceWithTheirCauseAndAgainOnlyAfterSavesWorked) {
    earnGemsFor(1);
    giveTheTableAColumnThatMustBeSet();
    earnGemsFor(10);
    const std::string told = "saves_failing: saves_failing_other_version [ok]";
    EXPECT_EQ(screens.dialogs, std::vector{told});

    dropTheLaterVersionsColumn(data / "prefs.db");
    // Two seconds of working saves end the first spell, so that the next failure is told anew.
    earnGemsFor(2);
    EXPECT_EQ(screens.dialogs.size(), 1u);
    giveTheTableAColumnThatMustBeSet();
    earnGemsFor(5);
    EXPECT_EQ(screens.dialogs, std::vector(2, told));
}

}  // namespace
