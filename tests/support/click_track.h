// Songs of nothing but clicks, and finding those clicks again in a recorded mix.
//
//     DrivenGame game;
//     game.recording = game.folder / "mix.wav";
//     installClickSong(game, ClickTrack::steady(0.5, 60));
//     game.play("run clicks Normal Theme1; bot on; wait 35");
//     EXPECT_NEAR(offsetFromNearest(clickTimes(game.recording), jumpTime), 0, 0.025);
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class DrivenGame;

struct ClickTrack {
    static constexpr double toneHz = 2000;  // a click is 20 ms of this

    std::vector<double> beats;  // seconds
    double length = 0;

    static ClickTrack steady(double gap, int count, double first = 1);

    std::string beatFile() const;
    // The options are the encoder's.
    std::string mp3(const std::vector<std::string>& options = {}) const;
};

// Makes the track the catalogue's one song, with the id "clicks", and turns the sound effects off so that the mix holds
// the clicks alone. The game must not be running.
void installClickSong(DrivenGame& game, const ClickTrack& track, int lapLimit = 0);

// When each click of a WAV file begins, in seconds. A recording may be read while it is being made.
std::vector<double> clickTimes(const std::filesystem::path& wav);

// `time` minus the click nearest to it; infinite when there is none.
double offsetFromNearest(const std::vector<double>& clicks, double time);

// The pitch, in Hz, of the click that begins at that time.
double clickPitch(const std::filesystem::path& wav, double time);
