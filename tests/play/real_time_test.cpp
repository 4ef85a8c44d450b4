// The real program against the real clock: on a display and a sound server of the test's own, pressed through the
// window system at known moments of the monotonic clock, its answers recorded from the sink's monitor.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <random>
#include <thread>

#include "engine/audio/mp3.h"
#include "engine/io/files.h"
#include "music/beat_file.h"
#include "support/desktop.h"
#include "support/sound_server.h"

// Last, as they bring macros of the window system's.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

using Json = DrivenGame::Json;

// What the game is heard to answer with: its first note rises above this (of 32768), a tenth of its peak.
constexpr int HEARD_LEVEL = 800;
constexpr double QUIET_BEFORE = 0.3;  // seconds: the answer's two notes are one sound

// The press's answer, through the server at its defaults: heard this soon after the release (the median), and always as
// soon (p5..p95), counted from when the window system had the release, which a busy server may take a few milliseconds
// to do. The clock is a straight line through real time within its own bound.
constexpr double ANSWER_BOUND = 0.050;
constexpr double ANSWER_SPREAD_BOUND = 0.004;
constexpr double CLOCK_SPREAD_BOUND = 0.001;
// A press is dated when the window system had it.
constexpr double DATING_BOUND = 0.002;

// Every line that the program logs, as it comes, until the program ends.
class LogLines {
public:
    explicit LogLines(Process& program) : program_(program), reader_([this] { read(); }) {}
    ~LogLines() {
        program_.signal(SIGKILL);
        reader_.join();
    }

    std::vector<std::string> all() const {
        const std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    void read() {
        while (const auto line = program_.readLine()) {
            const std::lock_guard lock(mutex_);
            lines_.push_back(*line);
        }
    }

    Process& program_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::thread reader_;
};

// The two numbers of the game's lines "refresh at M s, C on the clock", "press at ..." and "release at ...": the
// monotonic moment and the one on the game's clock.
std::vector<std::pair<double, double>> moments(const std::vector<std::string>& lines, const std::string& what) {
    std::vector<std::pair<double, double>> found;
    const std::string marker = ": " + what + " at ";
    for (const std::string& line : lines) {
        const size_t at = line.find(marker);
        if (at == std::string::npos) continue;
        double monotonic = 0, clock = 0;
        if (std::sscanf(line.c_str() + at + marker.size(), "%lf s, %lf on the clock", &monotonic, &clock) == 2) {
            found.emplace_back(monotonic, clock);
        }
    }
    return found;
}

// A mouse of the test's own: what it does is sent to the server from this process, so that the moment read just
// before is the moment it was sent.
class Mouse {
public:
    Mouse(const Desktop& desktop) : display_(XOpenDisplay(desktop.display().substr(8).c_str())) {
        if (!display_) throw std::runtime_error("Can't open " + desktop.display());
        ::Window child = 0;
        XTranslateCoordinates(display_, std::stoul(desktop.window()), DefaultRootWindow(display_), 0, 0, &left_, &top_,
                              &child);
    }
    ~Mouse() { XCloseDisplay(display_); }

    void moveTo(int x, int y) {
        XTestFakeMotionEvent(display_, -1, left_ + x, top_ + y, CurrentTime);
        XFlush(display_);
    }

    struct Sent {
        double at;     // monotonic seconds
        double hadBy;  // the server had it by then: it answered the next request
    };

    Sent button(bool down) {
        const double sent = monotonicSeconds();
        XTestFakeButtonEvent(display_, 1, down ? True : False, CurrentTime);
        XFlush(display_);
        XSync(display_, False);
        return {sent, monotonicSeconds()};
    }

private:
    Display* display_;
    int left_ = 0, top_ = 0;
};

// The program on a display of its own, its sound on a server of the test's own and recorded from the first, every line
// that it logs kept as it comes, and a mouse on its window.
struct HeardLaunch {
    explicit HeardLaunch(const DrivenGame& player) : log(launched(player)), mouse(desktop) {}

    const SoundServer server;
    MonitorRecording recording{server};
    Desktop desktop;
    LogLines log;
    Mouse mouse;

private:
    Process& launched(const DrivenGame& player) {
        desktop.arguments = {"--verbose"};
        desktop.logsToOutput = true;
        return desktop.launch(player, {"PULSE_SERVER=" + server.address(), "ALSOFT_DRIVERS=pulse"});
    }
};

// Readies the player for the home screen rather than the first tutorial, at level 1, with no preview sounding, so that
// nothing sounds but what the test's presses bring; and puts in `rect` where the node named `name` stands once `script`
// has played (failing where it is not there), the program quit again.
void readyAndFind(DrivenGame& player, const std::string& script, const std::string& name, Json& rect) {
    player.setPref("num_sessions", 3);
    player.setPref("auto_preview", 0);
    const Json tree = player.play(script + "; tree");
    for (const Json& node : tree["nodes"]) {
        if (node["name"] == name) rect = node["rect"];
    }
    ASSERT_FALSE(rect.is_null()) << tree.dump();
    player.quit();
}

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string figures(const Spread& spread) {
    return fmt::format("median {:.1f} ms, p5..p95 {:.1f}..{:.1f} ms, worst {:.1f} ms", 1e3 * spread.median,
                       1e3 * spread.p5, 1e3 * spread.p95, 1e3 * spread.worst);
}

// Presses on the challenge's door at random moments, below the level that opens it: each is answered by one sound.
TEST(RealTime, APressIsDatedWhenItCameAndAnsweredAfterOneSteadyDelay) {
    DrivenGame player;
    Json door;  // level 1 is below the challenge's, so that its door stays shut
    ASSERT_NO_FATAL_FAILURE(readyAndFind(player, "until scene Songbook 10; wait 3", "ButtonEnteDisabled", door));

    HeardLaunch program(player);

    std::mt19937 random(19);
    const auto between = [&](double low, double high) { return std::uniform_real_distribution(low, high)(random); };
    const auto pressDoor = [&] {
        program.mouse.moveTo(int(between(0.2, 0.8) * double(door[2])) + int(door[0]),
                             int(between(0.2, 0.8) * double(door[3])) + int(door[1]));
        sleepFor(between(0.02, 0.05));
        const Mouse::Sent down = program.mouse.button(true);
        sleepFor(between(0.03, 0.08));
        return std::pair(down, program.mouse.button(false));
    };
    using Press = std::pair<Mouse::Sent, Mouse::Sent>;  // down, up
    // The first answer after a release, in real seconds from it; none when nothing was heard within half a second.
    const auto answerTo = [&](double release) -> std::optional<double> {
        for (const double onset : program.recording.onsets(QUIET_BEFORE, HEARD_LEVEL)) {
            const double after = program.recording.wallOf(onset) - release;
            if (after >= 0) return after < 0.5 ? std::optional(after) : std::nullopt;
        }
        return std::nullopt;
    };
    // The home screen is up, and done with what it does as it opens, once the door answers soon three times running.
    int soon = 0;
    ASSERT_TRUE(eventually([&] {
        const double release = pressDoor().second.at;
        sleepFor(1);
        const auto answer = answerTo(release);
        soon = answer && *answer < 0.25 ? soon + 1 : 0;
        return soon == 3;
    }));

    constexpr int PRESSES = 32;
    std::vector<Press> sent;
    for (int i = 0; i < PRESSES; ++i) {
        sent.push_back(pressDoor());
        sleepFor(between(0.6, 0.9));
    }
    program.recording.stop();
    const auto lines = program.log.all();

    // The game's clock against real time, at every refresh while the presses came.
    std::vector<std::pair<double, double>> refreshes;
    for (const auto& refresh : moments(lines, "refresh")) {
        if (refresh.first >= sent.front().first.at && refresh.first <= sent.back().second.at) {
            refreshes.push_back(refresh);
        }
    }
    ASSERT_GT(refreshes.size(), 100u);
    const Line clock = Line::fit(refreshes);
    std::vector<double> wander;
    for (const auto& [monotonic, game] : refreshes) wander.push_back(game - clock(monotonic));
    const Spread clockWander(wander);
    std::printf("clock less its line: %s, %zu refreshes\n", figures(clockWander).c_str(), refreshes.size());

    // Each press and release as the game dated it, on real time and on its clock, against when it was sent and when
    // the server had had it. A release was had by the server at its date, within the span that the dating is held to.
    std::vector<double> afterSent, beyondHad, onClock, releaseHad;
    for (const bool isPress : {true, false}) {
        const auto stamped = moments(lines, isPress ? "press" : "release");
        for (const auto& [down, up] : sent) {
            const Mouse::Sent& button = isPress ? down : up;
            const auto nearest = std::ranges::min_element(stamped, {}, [&](const std::pair<double, double>& moment) {
                return std::abs(moment.first - button.at);
            });
            ASSERT_NE(nearest, stamped.end());
            const double dated = nearest->first;
            afterSent.push_back(dated - button.at);
            beyondHad.push_back(dated < button.at ? dated - button.at : std::max(0.0, dated - button.hadBy));
            onClock.push_back(nearest->second - clock(button.at));
            if (!isPress) releaseHad.push_back(std::clamp(dated, button.at, button.hadBy));
        }
    }
    const Spread dating(afterSent), datingBeyond(beyondHad), datingOnClock(onClock);
    const double farthest = std::ranges::max(beyondHad, {}, [](double error) { return std::abs(error); });
    std::printf("dated less sent: %s; beyond the server's having it: %s, farthest %.1f ms; on the clock: %s\n",
                figures(dating).c_str(), figures(datingBeyond).c_str(), 1e3 * farthest, figures(datingOnClock).c_str());

    std::vector<double> answers, answersAfterHad;
    std::string unanswered;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto answer = answerTo(sent[i].second.at);
        if (!answer) {
            unanswered += fmt::format(" {:.3f}", sent[i].second.at - sent.front().first.at);
            continue;
        }
        answers.push_back(*answer);
        answersAfterHad.push_back(*answer + sent[i].second.at - releaseHad[i]);
    }
    ASSERT_EQ(unanswered, "") << "presses unanswered, released so many seconds into them";
    const Spread answer(answers), answerAfterHad(answersAfterHad);
    std::printf("press to sound: from the release sent %s; from the server's having it %s\n", figures(answer).c_str(),
                figures(answerAfterHad).c_str());

    EXPECT_LE(std::abs(farthest), DATING_BOUND);
    EXPECT_LE(answerAfterHad.median, ANSWER_BOUND);
    EXPECT_LE(answerAfterHad.p95 - answerAfterHad.p5, ANSWER_SPREAD_BOUND);
    EXPECT_LE(clockWander.p95 - clockWander.p5, CLOCK_SPREAD_BOUND);
}

// A song as the game plays it, and its beats.
struct Song {
    std::vector<float> left;  // at full scale 1
    std::vector<int> beats;   // in frames of the song

    static Song read(const std::string& audio, const std::string& beats) {
        Song song;
        const std::string bytes = files::read(builtProgram("share/zumbrel/Musics/" + audio)).value();
        audio::Mp3Reader reader(bytes);
        EXPECT_EQ(reader.sampleRate(), SoundServer::RATE);
        std::vector<std::int16_t> block(8192);
        while (true) {
            const auto read = reader.read(block);
            if (read.empty()) break;
            for (std::size_t i = 0; i < read.size(); i += 2) song.left.push_back(read[i] / 32768.0f);
        }
        const auto file = readBeatFile(files::read(builtProgram("share/zumbrel/TrackData/" + beats)).value());
        EXPECT_TRUE(file && file->sampleRate == SoundServer::RATE);
        if (file) song.beats = file->events;
        return song;
    }
};

// How alike two stretches are, from -1 to 1, one of them `lag` frames on (`step` frames a point).
double likeness(const std::vector<float>& heard, std::size_t heardFrom, const std::vector<float>& song,
                std::ptrdiff_t songFrom, std::size_t length, std::size_t step = 1) {
    double products = 0, heardSquares = 0, songSquares = 0;
    for (std::size_t i = 0; i < length; i += step) {
        const std::ptrdiff_t at = songFrom + std::ptrdiff_t(i);
        const double a = heard[heardFrom + i], b = at >= 0 && at < std::ssize(song) ? song[std::size_t(at)] : 0;
        products += a * b;
        heardSquares += a * a;
        songSquares += b * b;
    }
    return products / std::sqrt(std::max(1e-12, heardSquares * songSquares));
}

struct Placed {
    std::ptrdiff_t origin;  // the recording's frame that holds the song's first
    double likeness;
};

// Where the song lies in a stretch of the recording that begins at frame `from`: near `guess`, first every 8 frames
// over every 8th sample, then frame by frame around the best.
Placed placeSong(const std::vector<float>& heard, std::size_t from, const Song& song, std::ptrdiff_t guess,
                 std::ptrdiff_t radius) {
    Placed best{guess, -2};
    const auto search = [&](std::ptrdiff_t low, std::ptrdiff_t high, std::ptrdiff_t step, std::size_t every) {
        Placed found{low, -2};
        for (std::ptrdiff_t origin = low; origin <= high; origin += step) {
            const double alike = likeness(heard, 0, song.left, std::ptrdiff_t(from) - origin, heard.size(), every);
            if (alike > found.likeness) found = {origin, alike};
        }
        return found;
    };
    best = search(guess - radius, guess + radius, 8, 8);
    return search(best.origin - 12, best.origin + 12, 1, 1);
}

// A player pressing exactly when each beat is heard: the song is found in the recording as it comes, and each press is
// sent through the window system at the moment its beat was heard at the sink. The game judges each press as far from
// its beat as the heard beat lies from the judged one, and logs it.
TEST(RealTime, APressOnTheHeardBeatIsJudgedOnTheBeat) {
    // The long form: ZUMBREL_ON_BEAT_LAUNCHES launches, each pressing ZUMBREL_ON_BEAT_SECONDS of the song.
    const auto setting = [](const char* name, double otherwise) {
        const char* value = std::getenv(name);
        return value ? std::atof(value) : otherwise;
    };
    const int launches = int(setting("ZUMBREL_ON_BEAT_LAUNCHES", 1));
    const double pressing = setting("ZUMBREL_ON_BEAT_SECONDS", 28);
    // Seconds, the median of each launch: the judged beat is the heard one. The judgement itself is only told, as it
    // also holds how long what this process sends takes to reach the game, which a busy machine draws out.
    constexpr double APART_BOUND = 0.001;

    const Song song = Song::read("paper_comet.mp3", "paper_comet_e.bytes");
    ASSERT_FALSE(song.beats.empty());
    DrivenGame player;
    Json start;
    ASSERT_NO_FATAL_FAILURE(readyAndFind(player, "until scene Songbook 10; wait 2", "ButtonStart", start));

    std::vector<double> everyError, everyApart;
    for (int launch = 0; launch < launches; ++launch) {
        SCOPED_TRACE(fmt::format("launch {}", launch + 1));
        HeardLaunch program(player);
        const auto click = [&](int x, int y) {
            program.mouse.moveTo(x, y);
            sleepFor(0.03);
            program.mouse.button(true);
            sleepFor(0.05);
            program.mouse.button(false);
        };
        const auto logged = [&](const std::string& text) {
            return std::ranges::any_of(program.log.all(),
                                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        // The device's latency holds a few seconds after the device opens; the run takes it as it starts.
        ASSERT_TRUE(eventually([&] { return logged("Sounds are heard"); }));
        sleepFor(1);
        click(int(start[0]) + int(start[2]) / 2, int(start[1]) + int(start[3]) / 2);
        sleepFor(3);
        program.mouse.moveTo(360, 900);
        sleepFor(0.05);
        const double tapped = program.mouse.button(true).at;
        sleepFor(0.05);
        program.mouse.button(false);

        // The music begins about 2.2 s after the tap: the song is found in 2.5 s of what is heard from then.
        const auto frameAt = [&](double wall) {
            return std::ptrdiff_t(std::llround((wall - program.recording.wallOf(0)) * SoundServer::RATE));
        };
        constexpr double BEGINS_AFTER = 2.2, STRETCH = 2.5;
        const std::size_t from = std::size_t(frameAt(tapped + BEGINS_AFTER) + SoundServer::RATE / 2);
        const std::size_t length = std::size_t(STRETCH * SoundServer::RATE);
        ASSERT_TRUE(eventually([&] { return program.recording.frames() >= from + length; }));
        const Placed placed = placeSong(program.recording.left(from, length), from, song,
                                        frameAt(tapped + BEGINS_AFTER), SoundServer::RATE / 2);
        ASSERT_GT(placed.likeness, 0.8) << "the song was not found in what was heard";
        // A busy machine may make the sink miss a block, which the game's clock follows: the song is found again,
        // near where it was, after every press.
        std::ptrdiff_t origin = placed.origin, slid = 0;
        const auto heardAt = [&](double songFrame) {
            return program.recording.wallOf((double(origin) + songFrame) / SoundServer::RATE);
        };
        const auto followSong = [&] {
            const std::size_t frames = program.recording.frames();
            const std::size_t from = frames - SoundServer::RATE;
            const Placed found = placeSong(program.recording.left(from, SoundServer::RATE), from, song, origin, 4000);
            if (found.likeness < 0.7) return;
            slid = std::max(slid, std::abs(found.origin - placed.origin));
            origin = found.origin;
        };

        std::vector<Mouse::Sent> sent;
        std::vector<double> heard;  // the beat's, for each press
        for (const int beat : song.beats) {
            const double at = heardAt(beat);
            if (at < monotonicSeconds() + 0.1) continue;
            if (at > heardAt(0) + pressing) break;
            sleepFor(at - monotonicSeconds() - 0.003);
            const double due = heardAt(beat);  // the recording's rate, fitted again
            while (monotonicSeconds() < due) {
            }
            sent.push_back(program.mouse.button(true));
            heard.push_back(due);
            sleepFor(0.05);
            program.mouse.button(false);
            followSong();
        }
        ASSERT_GE(sent.size(), 15u);
        sleepFor(0.5);
        program.recording.stop();
        const auto lines = program.log.all();

        // Each press as the game had it, and as it was judged: found by its moment on the game's clock.
        const auto pressed = moments(lines, "press");
        std::vector<std::pair<double, double>> judged;  // on the clock, ms from the beat
        for (const std::string& line : lines) {
            const std::string marker = "touch judged at ";
            const size_t at = line.find(marker);
            double clock = 0, error = 0;
            if (at != std::string::npos &&
                std::sscanf(line.c_str() + at + marker.size(), "%lf on the clock: %lf ms", &clock, &error) == 2) {
                judged.emplace_back(clock, error);
            }
        }
        // As judged, and the judged beat less the heard one: the press as the game dated it, less its error.
        std::vector<double> errors, apart;
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const Mouse::Sent& press = sent[i];
            const auto dated = std::ranges::min_element(pressed, {}, [&](const std::pair<double, double>& moment) {
                return std::abs(moment.first - press.at);
            });
            ASSERT_NE(dated, pressed.end());
            const auto judgement = std::ranges::find_if(judged, [&](const std::pair<double, double>& each) {
                return std::abs(each.first - dated->second) < 1e-5;
            });
            ASSERT_NE(judgement, judged.end()) << "a press on a beat was not judged, at " << dated->second;
            errors.push_back(judgement->second / 1e3);
            apart.push_back(dated->first - judgement->second / 1e3 - heard[i]);
        }
        const Spread spread(errors), beatApart(apart);
        std::string latency;
        for (const std::string& line : lines) {
            if (line.find("the device's") != std::string::npos) latency = line.substr(line.find("Music latency"));
        }
        std::printf(
            "launch %d: %zu presses on the heard beat judged %s from it; the judged beat less the heard one %s; "
            "song slid %td frames at most; %s\n",
            launch + 1, errors.size(), figures(spread).c_str(), figures(beatApart).c_str(), slid, latency.c_str());
        EXPECT_LE(std::abs(beatApart.median), APART_BOUND);
        everyError.insert(everyError.end(), errors.begin(), errors.end());
        everyApart.insert(everyApart.end(), apart.begin(), apart.end());
    }
    const Spread all(everyError), allApart(everyApart);
    std::printf("all %zu presses, %d launches: judged %s; the judged beat less the heard one %s\n", everyError.size(),
                launches, figures(all).c_str(), figures(allApart).c_str());
    EXPECT_LE(std::abs(allApart.median), APART_BOUND);
}

}  // namespace
