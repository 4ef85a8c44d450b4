// The settings, as pages and as popups, by taps alone.
#include <fstream>
#include <set>

#include "engine/io/files.h"
#include "play/at_home.h"
#include "support/click_track.h"

namespace {

// Each launch reads the preferences kept in the game's folder, so a test can change a setting,
// relaunch and see whether it held.
class Settings : public AtHome {
public:
    // Theme1 is fixed so that runs compared with each other share a world. The 2 marks the Normal
    // tutorial as seen, so its pauses stay out of the runs.
    Settings() {
        game.setPref("current_theme", "Theme1");
        game.setPref("launch_tutorialNormal", 2);
    }

    void enter() {
        launch();
        game.play("tap ButtonGroupSetting; wait 0.5");
    }

    // A section is needed where a name occurs more than once: TextValue stands in both the
    // language row and the latency row. A node without a text makes at() throw, which fails the
    // test.
    std::string textOf(const std::string& name, const std::string& section = {}) {
        return find(name, section).at("text");
    }

    // A set, so that neither the order of the nodes nor a text shown twice matters when two
    // screens are compared.
    std::set<std::string> visibleTexts() {
        std::set<std::string> texts;
        const auto tree = game.play("tree");
        for (const auto& node : tree["nodes"]) {
            if (node["text"].is_string()) texts.insert(node["text"]);
        }
        return texts;
    }

    /// How often that analytics event has been sent.
    int logged(const std::string& event) {
        // A file that does not exist yet counts as zero, since the first getline fails. The count
        // covers the whole file, not just the time since the last call.
        std::ifstream lines(game.dataFolder() / "analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            const auto entry = DrivenGame::Json::parse(line);
            // Both fields must match, so an entry of the same name for another service adds
            // nothing. An entry that lacks a field falls back to the empty string.
            count += entry.value("service", "") == "analytics" && entry.value("name", "") == event;
        }
        return count;
    }
};

TEST_F(Settings, EachGraphicSwitchChangesTheRunAfterARelaunch) {
    // Runs replay exactly, so the same moment of two runs differs only by what was switched.
    const auto momentOfARun = [this] {
        // Returns the bytes of the picture, so two moments are equal only if their files are
        // identical.
        launch();
        game.play("tap paper_comet_e/ButtonPlay; bot on; until note 5 20; wait 0.15");
        game.play("shot {}", (game.folder / "run.png").string());
        game.kill();
        return files::read(game.folder / "run.png").value();
    };
    const std::array switches{"ButtonTrailFx",        "ButtonJumpingFx",      "ButtonSpaceDust",
                              "ButtonPerfectCounter", "ButtonFillProgressFx", "ButtonShowProgressbar"};

    const std::string allOn = momentOfARun();
    std::set<std::string> seen{allOn};
    // The switches stay off once tapped, so the third run has three effects off. Each picture must
    // differ from all earlier ones, which makes seven distinct pictures for six switches.
    for (const char* name : switches) {
        enter();
        game.play("tap {}", name);
        EXPECT_TRUE(seen.insert(momentOfARun()).second) << name;
    }
    enter();
    // A second tap on each switch turns it on again. Matching the first picture shows that nothing
    // else the runs left behind changes what is drawn.
    for (const char* name : switches) game.play("tap {}", name);
    EXPECT_TRUE(momentOfARun() == allOn);
}

TEST_F(Settings, ACalibratedLatencyMovesTheMusicByThatAmount) {
    installClickSong(game, ClickTrack::steady(0.8, 14));
    game.recording = game.folder / "mix.wav";
    // The mean time by which the beats follow their clicks, over the six beats 2 to 7. The
    // recording is read after the quit. Clicks are 0.8 s apart, so an offset is unambiguous only
    // below 0.4 s; the 0.23 s set later fits.
    const auto musicLead = [this](const char* mode) {
        game.quit();
        const auto beats = game.play("run clicks {} Theme1; bot on; until note 10 30; beats", mode)["beats"];
        game.quit();
        const auto clicks = clickTimes(game.recording);
        double sum = 0;
        for (size_t beat = 2; beat < 8; ++beat) sum += offsetFromNearest(clicks, beats.at(beat)["time"]);
        return sum / 6;
    };
    // Measured before the latency is changed. Subtracting each mode's own lead removes any
    // constant offset and leaves just what the setting added.
    const double rolling = musicLead("Normal");
    const double hop = musicLead("Hop");

    enter();
    // The tap on the slider makes a large jump and the button a small step back. musicLead then
    // quits the game before it plays, so the latency has to come from what was saved.
    game.play("tap ButtonMusicLatency; wait 0.5; tap SliderMusicLatency; tap ButtonDecrease; key back; wait 0.5");
    EXPECT_EQ(textOf("TextValue", "ButtonMusicLatency"), "0.23s");
    EXPECT_NEAR(musicLead("Normal") - rolling, 0.23, 0.01);
    EXPECT_NEAR(musicLead("Hop") - hop, 0.23, 0.01);
}

TEST_F(Settings, TheCalibrationClicksAheadOfEachLandingAndSavesOnlyAChange) {
    game.setPref("sound", 0);
    // Without the preview, no song adds its own clicks to the mix.
    game.setPref("auto_preview", 0);
    game.setPref("music_latency", 0.49);
    game.recording = game.folder / "mix.wav";
    enter();
    // Opening the calibration and leaving it without a change must not log an event.
    game.play("tap ButtonMusicLatency; wait 0.3; tap ButtonBack; wait 0.3");
    EXPECT_EQ(logged("music_latency"), 0);

    // Taken right after the tap, this is the zero from which the clicks below are measured.
    const double opened = game.play("tap ButtonMusicLatency; state")["time"];
    // Two steps up from 0.49 end at 0.50, the top of the range. The wait outlasts the last
    // expected click, 5.27 s after opening.
    game.play("tap ButtonIncrease; tap ButtonIncrease; wait 5.5");
    EXPECT_EQ(textOf("TextMusicLatency"), "0.50s");
    game.play("tap ButtonDone; wait 3");
    game.quit();
    EXPECT_EQ(game.pref("music_latency"), 0.5);
    EXPECT_EQ(logged("music_latency"), 1);

    std::vector<double> clicks;
    // One sound may be found as several clicks. Those within 0.4 s of the last one kept are
    // dropped, which loses no real click because the hops start at least 0.75 s apart.
    for (const double time : clickTimes(game.recording)) {
        if (clicks.empty() || time - clicks.back() > 0.4) clicks.push_back(time);
    }
    // Seconds after opening. Each click is expected 0.27 s later: at 1.27, 2.02, 2.77, 3.52 and
    // 5.27.
    const std::vector<double> hopStarts{1, 1.75, 2.5, 3.25, 5};
    ASSERT_EQ(clicks.size(), hopStarts.size());
    for (size_t hop = 0; hop < clicks.size(); ++hop) EXPECT_NEAR(clicks[hop] - opened, hopStarts[hop] + 0.27, 0.04);
}

TEST_F(Settings, ThePreviewWaitsForTheCalibrationAndStopsWithItsSwitch) {
    installClickSong(game, ClickTrack::steady(0.1, 300));
    game.recording = game.folder / "mix.wav";
    // Listens for new clicks in the growing mix. The first wait lets a preview start or stop; the
    // second, at ten clicks a second, would hold about four.
    const auto isPreviewing = [this] {
        game.play("wait 0.55");
        const size_t before = clickTimes(game.recording).size();
        game.play("wait 0.4");
        return clickTimes(game.recording).size() > before;
    };
    enter();
    EXPECT_TRUE(isPreviewing());
    // The rows build on each other, so their order matters. Going back from the calibration
    // resumes the preview the first time, but not the second, as the switch has been turned off in
    // between.
    for (const auto& [button, previews] : {std::pair{"ButtonMusicLatency", false},
                                           {"ButtonBack", true},
                                           {"SwitchAutoPreviewSetting", false},
                                           {"ButtonMusicLatency", false},
                                           {"ButtonBack", false},
                                           {"SwitchAutoPreviewSetting", false}}) {
        game.play("tap {}", button);
        EXPECT_EQ(isPreviewing(), previews) << button;
    }
}

TEST_F(Settings, ALanguageTranslatesEveryOpenScreenAtOnceAsARelaunchWould) {
    // Gathers the texts of each group while scrolling through it. Screenfuls may overlap, since
    // the set keeps each text once.
    const auto textsOfAllGroups = [this] {
        std::set<std::string> texts;
        for (const char* group : {"Setting", "Shop", "Music"}) {
            game.play("tap ButtonGroup{}; wait 0.5", group);
            for (int screenful = 0; screenful < 9; ++screenful) {
                texts.merge(visibleTexts());
                game.play("drag 12 1000 12 300 1; wait 0.5");
            }
        }
        return texts;
    };
    launch();
    game.play("change keptGems 12345");  // the balance on the header, written as each language groups digits
    // The shop and the settings are opened before the language changes, so they have to be
    // translated in place. The three taps in the list must log a single event.
    game.play(
        "tap ButtonGroupShop; wait 0.5; tap ButtonGroupSetting; tap ButtonLanguage; wait 0.3; tap en; tap ru; tap ru");
    EXPECT_EQ(textOf("TextTitle", "PageLanguage"), "Язык");
    EXPECT_FALSE(game.shows("Footer"));
    EXPECT_EQ(logged("select_language"), 1);

    game.play("key back; wait 0.3");
    EXPECT_EQ(textOf("TextValue", "ButtonLanguage"), "русский");
    game.play("key back; wait 0.3");
    EXPECT_TRUE(game.shows("MusicList"));
    // Collected without a relaunch, to be compared with the same walk after one.
    const auto atOnce = textsOfAllGroups();
    // Two equal sets could both be untranslated, so some known words are checked first. The song's
    // title stays as it is.
    EXPECT_TRUE(atOnce.contains("Об игре") && atOnce.contains("Solar Flare") && atOnce.contains("Кристаллы"));
    EXPECT_TRUE(atOnce.contains("12\u00A0345"));
    launch();
    EXPECT_EQ(atOnce, textsOfAllGroups());
}

TEST_F(Settings, EveryButtonLeadsSomewhereWithNothingConfigured) {
    enter();
    game.play("tap SwitchSoundSetting; tap SwitchAutoPreviewSetting; wait 0.1");
    EXPECT_EQ(game.pref("sound"), 0);
    EXPECT_EQ(game.pref("auto_preview"), 0);
    // With no links configured, each button has to show words of its own within the game. The back
    // key clears them before the next tap.
    for (const auto& [button, words] : {std::pair{"ButtonLatencyQuestion", "wireless headphones"},
                                        {"ButtonChatSupport", "Music out of step?"},
                                        {"ButtonRate", "tell a friend"},
                                        {"ButtonInfo", "Version 1."}}) {
        game.play("tap {}; wait 0.5", button);
        EXPECT_TRUE(game.shows(words)) << button;
        EXPECT_FALSE(game.shows("ButtonWebsite"));
        game.play("key back; wait 0.7");
    }
    game.play("tap ButtonShareWithFriends; wait 0.5");
    EXPECT_TRUE(game.shows("Paste it to a friend"));
    EXPECT_EQ(logged("share_with_friend"), 1);

    game.play("tap ButtonViewTutorial; until scene Tutorial 5; wait 2; tap 360 900; until note 5 30");
    EXPECT_EQ(logged("tutorial_begin"), 1);
    game.play("tap ButtonPause; until scene Songbook 5");
}

TEST_F(Settings, ThePopupsDoWhatThePagesDo) {
    game.config["links"]["tutorialVideo"] = "https://example.org/video";
    // The run is left paused underneath, and the popups must lead back to it at the end.
    game.play("run paper_comet_e Normal Theme1; bot on; until note 2 20; bot off; tap ButtonPause; wait 0.5");
    game.play("showcase settings; wait 0.5; tap SwitchSoundSetting");
    game.play("tap ButtonMusicLatency; wait 0.5; tap ButtonIncrease; key back; wait 0.8");
    EXPECT_EQ(textOf("TextValue", "ButtonMusicLatency"), "0.02s");
    EXPECT_TRUE(game.shows("Restart the song"));

    // Choosing a language closes its popup and returns to the settings popup. The popups write the
    // name in capitals, unlike the page, which has "Deutsch".
    game.play("tap ButtonLanguage; wait 0.5; tap de-DE; wait 0.8");
    EXPECT_EQ(game.state()["popup"], "PopupSetting");
    EXPECT_EQ(textOf("TextValue", "ButtonLanguage"), "DEUTSCH");
    game.play("tap ButtonLanguage; wait 0.5");
    EXPECT_EQ(textOf("Label", "PopupLanguage"), "DEUTSCH");

    game.play("key back; wait 0.8; tap ButtonOtherSettings; tap ButtonHowToPlay; wait 0.5; tap ButtonRight; wait 0.8");
    game.play("tap ButtonGraphic; tap ButtonTrailFx");
    EXPECT_EQ(textOf("TextTitle", "PopupSetting"), "Grafik");
    // Each step back closes one level: the graphic switches, the info, then the settings, until
    // the pause popup is on top again.
    game.play("key back; tap ButtonInfo; tap ButtonClose; wait 0.8");
    EXPECT_TRUE(game.shows("GroupButtons"));
    game.play("key back; wait 0.8");
    EXPECT_EQ(game.state()["popup"], "PopupPauseGame");
    EXPECT_EQ(game.pref("sound"), 0);
    EXPECT_EQ(game.pref("trail_fx"), 0);
}

TEST_F(Settings, ThePageAndItsLanguageListShowWhatThePopupsChanged) {
    // The face of a row of a language list: "Selected" or "Unselected".
    const auto faceOf = [this](const std::string& code) {
        const auto nodes = game.play("tree")["nodes"];
        for (size_t node = 0; node + 1 < nodes.size(); ++node) {
            if (nodes[node]["name"] == code) return nodes[node + 1]["name"].get<std::string>();
        }
        return std::string();
    };
    enter();
    // The page and its language list are shown once with the old values, so they have to refresh
    // after the popups change them.
    game.play("tap ButtonLanguage; wait 0.5; key back; wait 0.5; key back; wait 0.5; showcase settings; wait 0.5");
    game.play("tap ButtonLanguage; wait 0.5; tap de-DE; wait 0.8");
    game.play("tap ButtonMusicLatency; wait 0.5; tap ButtonIncrease; key back; wait 0.8");
    game.play("tap ButtonOtherSettings; tap ButtonGraphic; tap ButtonTrailFx; key back; key back; wait 0.8");
    ASSERT_EQ(game.pref("trail_fx"), 0);

    game.play("tap ButtonGroupSetting; wait 0.5");
    EXPECT_EQ(textOf("TextValue", "ButtonLanguage"), "Deutsch");
    EXPECT_EQ(textOf("TextValue", "ButtonMusicLatency"), "0.02s");
    // The switch must start from the popup's 0 to arrive at 1; a page that still held the old 1
    // would write 0.
    game.play("tap ButtonTrailFx");
    EXPECT_EQ(game.pref("trail_fx"), 1);
    game.play("tap ButtonLanguage; wait 0.5");
    EXPECT_EQ(faceOf("de-DE"), "Selected");
    EXPECT_EQ(faceOf("en"), "Unselected");
}

}  // namespace
