// The body of the stores' walks: the world that outlives the lives, the walk's backend, the device and its checks,
// for the walks of each floor that may reach what a walk asks of the game.
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <httplib.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <thread>

#include "engine/io/encoding.h"
#include "engine/io/prefs.h"
#include "engine/io/web.h"
#include "engine/loop.h"
#include "engine/scene/calendar.h"
#include "music/song_helper.h"
#include "online/attl_helper.h"
#include "online/backend_player_sync.h"
#include "online/challenge/challenge_helper.h"
#include "online/challenge/pending_claim.h"
#include "online/online_stage.h"
#include "online/parse_client.h"
#include "online/parse_cloud.h"
#include "online/requests_under_way.h"
#include "platform/config.h"
#include "state/client_user.h"
#include "state/game_progress.h"
#include "state/gem_helper.h"
#include "state/level_helper.h"
#include "state/magic_box_helper.h"
#include "state/planet_helper.h"
#include "state/road_helper.h"
#include "state/theme_helper.h"
#include "state/vip_helper.h"
#include "support/lives.h"
#include "support/stage.h"
#include "support/wire_proxy.h"

using namespace Kelvor::Parse;

namespace {

// The numbers of a walk, the same in every life.
struct Dice {
    std::uint64_t state = 0;

    std::uint64_t next() {
        std::uint64_t z = state += 0x9E3779B97F4A7C15;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
};

// The last steps, for a failure to show.
struct StepLog {
    static constexpr int KEPT = 150;
    char lines[KEPT][160];
    int count;

    void add(const std::string& line) {
        std::snprintf(lines[count % KEPT], sizeof lines[0], "%s", line.c_str());
        ++count;
    }
    std::string tail() const {
        std::string text;
        const int first = std::max(0, count - KEPT);
        if (first > 0) text += fmt::format("  ({} earlier lines)\n", first);
        for (int line = first; line < count; ++line) text += fmt::format("  {}\n", lines[line % KEPT]);
        return text;
    }
};

// What the walk uses of the catalogues, by index.
constexpr int SONGS = 4;
constexpr int PLANETS = 4;
constexpr int ROADS = 3;
constexpr int THEMES = 3;
constexpr std::array MODES{GameMode::Normal, GameMode::Hop, GameMode::ZigZag};
constexpr int MODE_COUNT = static_cast<int>(MODES.size());
constexpr std::array CHALLENGE_SONGS{"one", "two", "three"};
constexpr int SEASONS = 4096;  // the walk ends no more of them

struct Totals {
    std::int64_t gems = 0;
    std::int64_t xp = 0;
    std::int64_t mb = 0;

    Totals operator+(const Totals& other) const { return {gems + other.gems, xp + other.xp, mb + other.mb}; }
    Totals operator-(const Totals& other) const { return {gems - other.gems, xp - other.xp, mb - other.mb}; }
    bool operator==(const Totals&) const = default;
};

std::string describe(const Totals& totals) {
    return fmt::format("gems {}, xp {}, boxes {}", totals.gems, totals.xp, totals.mb);
}

// What is known of a season's scores: each song's best.
struct Season {
    int number = 0;
    std::int64_t endsAt = 0;        // ms of the walk's clock; 0 while it runs
    std::array<int, 3> played{};    // the best run
    std::array<int, 3> inTime{};    // the best run that ended no later than the season
    std::array<int, 3> received{};  // as the backend keeps them: the best of the uploads that counted in the season
    bool isRefused = false;         // the backend answered an upload of its scores that it came too late
    bool isToldTooLate = false;     // and the player saw the dialog that says so
    bool isClaimed = false;         // its prize, by the claim of that id
    char claimId[40]{};
};

// The prize that the walk claims for an ended season, the same in every life.
ChallengePrize prizeOf(int season) {
    return {.gems = 20 + 10 * (season % 4), .magicBoxes = 1 + season % 3};
}

Totals totalsOf(const ChallengePrize& prize) {
    return {prize.gems, 0, prize.magicBoxes};
}

struct Backend {
    Totals totals;
    int planet = 0, road = 0, sticker = 0;
    int theme = -1;                                               // index
    std::uint32_t planets = 0, roads = 0, themes = 0, songs = 0;  // owned, by index
    int best[SONGS][MODE_COUNT];

    int season = 1;  // the running one

    bool hasAccount = false;  // made by a sign-up of that id, or there from the start
    char signupId[40];
};

struct Model {
    Totals earned;  // all that the player earned and spent, from the start
    int planet = 0, road = 0, sticker = 0;
    int theme = -1;
    std::uint32_t planets = 0, roads = 0, themes = 0, songs = 0;  // bought, by index
    int best[SONGS][MODE_COUNT];
    int stars[SONGS][MODE_COUNT];  // of the run that made the best
};

// How often each kind of step comes, out of the sum.
struct Weights {
    int run = 0, spend = 0, boxes = 0, unlockSong = 0, buy = 0, choose = 0, record = 0;
    int challengeRun = 0, unlockChallengeSong = 0, openChallenge = 0, endSeason = 0;
    int process = 0, deliver = 0, lose = 0, refuse = 0, frames = 0, calm = 0, kill = 0;
    int wire = 0, settle = 0;  // on the wire: the next call meets a fault; every call ends
    int openBox = 0;           // with openMagicBox
    int claim = 0;             // the prize of the season that ended last
    int endSeasonPending = 0;  // a season ends while its scores are still on their way, and the next one is played
    int signUp = 0;            // the device starts signed out, with progress of its own
};

// What a magic box gave: gems, or a planet or a road by its id.
struct BoxPrize {
    int gems = 0;
    int planet = 0;
    int road = 0;
};

// Opens one of the player's magic boxes as the shop does, its prize picked by the roll. Set by a walk of a floor that
// may reach the prizes.
BoxPrize (*openMagicBox)(std::uint64_t roll) = nullptr;

// What the screens show of the player's gems, as the player reads it, beside the walk's own count of them: empty when
// they agree. Set by a walk of a floor that may build the screens; asked once every answer has come.
std::string (*gemsShown)(std::int64_t gems) = nullptr;
// The same of the player's level, beside the walk's own count of experience.
std::string (*levelShown)(std::int64_t xp) = nullptr;
// The same of a song's row in the song list, beside the stars of the walk's best runs of it in each mode.
std::string (*songShown)(const std::string& songId, const std::array<int, MODE_COUNT>& stars) = nullptr;

// The request ids that the backend has applied, as a table of their hashes.
struct RequestIds {
    static constexpr std::size_t SLOTS = 1 << 18;
    std::uint64_t slots[SLOTS];

    // False when it was there already.
    bool add(const std::string& id) {
        std::uint64_t& slot = slots[slotOf(id)];
        if (slot != 0) return false;
        slot = hashOf(id);
        return true;
    }
    bool has(const std::string& id) const { return slots[slotOf(id)] != 0; }

private:
    static std::uint64_t hashOf(const std::string& id) { return std::hash<std::string>{}(id) | 1; }
    std::size_t slotOf(const std::string& id) const {
        const std::uint64_t hash = hashOf(id);
        std::size_t slot = hash % SLOTS;
        while (slots[slot] != 0 && slots[slot] != hash) slot = (slot + 1) % SLOTS;
        return slot;
    }
};

// The ids of what the walk uses of the catalogues, as the first life found them.
struct Catalogue {
    int planets[PLANETS];
    int roads[ROADS];
    char themes[THEMES][64];
    char songs[SONGS][64];
};

struct World {
    std::uint64_t seed;
    Dice dice;
    Weights weights;
    int steps;
    int step;
    int lives;
    Backend backend;
    Model model;
    Season seasons[SEASONS];  // every one, by number
    RequestIds applied;
    StepLog log;
    Catalogue catalogue;
    // The device's clock and the backend's, in ms, which runs on with the frames from one life to the next.
    std::int64_t clockMs;

    // On the wire, the backend is a server outside the lives, which takes the calls in its own process, under the lock.
    bool isOnWire;
    char serverUrl[64];
    mutable pthread_mutex_t backendLock;
    char backendFailure[4096];  // what went wrong on the server's side
};

// Holds the backend still while a life reads it, when it is a server that calls may reach at any moment.
class BackendLock {
public:
    explicit BackendLock(const World& world) : lock_(world.isOnWire ? &world.backendLock : nullptr) {
        if (lock_) pthread_mutex_lock(lock_);
    }
    ~BackendLock() {
        if (lock_) pthread_mutex_unlock(lock_);
    }
    BackendLock(const BackendLock&) = delete;
    BackendLock& operator=(const BackendLock&) = delete;

private:
    pthread_mutex_t* lock_;
};

// On the wire, short deadlines, so that a walk with hangs and drips takes a minute rather than hours.
constexpr double WIRE_DEADLINE = 1.5;  // seconds a call may take in all
constexpr double WIRE_STALL = 0.5;     // seconds it may go without a byte

// The walk's clock, which the lives write and the server's thread reads.
std::int64_t clockOf(const World& world) {
    return std::atomic_ref(const_cast<std::int64_t&>(world.clockMs)).load();
}

std::int64_t deviceClock() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(calendar::now().time_since_epoch()).count();
}

// The device's clock runs on where the last life left it, as a phone's does across launches.
void startClock(World& world) {
    if (world.clockMs != 0) calendar::set(calendar::Instant(std::chrono::milliseconds(world.clockMs)));
    std::atomic_ref(world.clockMs).store(deviceClock());
}

Season& seasonOf(World& world, int number) {
    Season& season = world.seasons[number];
    season.number = number;
    return season;
}

template <class... Args>
[[noreturn]] void fail(const World& world, fmt::format_string<Args...> what, Args&&... args) {
    throw LifeFailure(fmt::format("seed {}, step {} of {}, life {}: {}\nThe last steps:\n{}", world.seed, world.step,
                                  world.steps, world.lives, fmt::format(what, std::forward<Args>(args)...),
                                  world.log.tail()));
}

// A request that the stand-in holds, and what the backend made of it.
struct Held {
    int number;
    std::string function;
    web::Request request;
    web::Answer answer;
    std::optional<web::Response> reply;  // processed: the backend has done its part
    std::int64_t sentAt;                 // by the walk's clock: the backend takes it as it arrives
    Totals carried;                      // of a user-data update
};

std::string functionOf(const web::Request& request) {
    const std::string_view url = request.url;
    return std::string(url.substr(url.rfind('/') + 1));
}

std::map<std::string, std::string> formOf(const std::string& body) {
    std::map<std::string, std::string> fields;
    std::stringstream pairs(body);
    for (std::string pair; std::getline(pairs, pair, '&');) {
        const auto equals = pair.find('=');
        if (equals != pair.npos) fields[pair.substr(0, equals)] = encoding::urlUnescape(pair.substr(equals + 1));
    }
    return fields;
}

int number(const std::map<std::string, std::string>& form, const std::string& key) {
    const auto field = form.find(key);
    return field == form.end() ? 0 : std::atoi(field->second.c_str());
}

std::int64_t longNumber(const std::map<std::string, std::string>& form, const std::string& key) {
    const auto field = form.find(key);
    return field == form.end() ? 0 : std::atoll(field->second.c_str());
}

web::Response result(const std::string& value) {
    return {.status = 200, .body = R"({"result":)" + value + "}"};
}

template <class Id>
int indexOf(const std::vector<Id>& ids, const Id& id) {
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

template <class Id>
std::uint32_t bitsOf(const std::vector<Id>& ids, const std::optional<std::vector<Id>>& some) {
    std::uint32_t bits = 0;
    for (const Id& id : some.value_or(std::vector<Id>{})) {
        if (const int index = indexOf(ids, id); index >= 0) bits |= 1u << index;
    }
    return bits;
}

template <class Id>
std::vector<Id> idsOf(const std::vector<Id>& ids, std::uint32_t bits) {
    std::vector<Id> some;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (bits & (1u << i)) some.push_back(ids[i]);
    }
    return some;
}

// The walk's backend: what it keeps is the world's, so that it outlives the lives, wherever the calls come from.
class WalkBackend {
public:
    // It takes each call at `now`, in ms of the walk's clock.
    WalkBackend(World& world, std::int64_t now) : world_(world), now_(now) {
        const Catalogue& ids = world.catalogue;
        planets_.assign(ids.planets, ids.planets + PLANETS);
        roads_.assign(ids.roads, ids.roads + ROADS);
        themes_.assign(ids.themes, ids.themes + THEMES);
        songs_.assign(ids.songs, ids.songs + SONGS);
    }

    // What the backend makes of a call of that function.
    web::Response take(const std::string& function, const web::Request& request) {
        Backend& backend = world_.backend;
        const std::string body = request.body.value_or("");
        if (isAppliedOnce(function) && !world_.applied.add(requestIdOf(request))) {
            return {.status = 400, .body = R"({"code":159,"error":"Duplicate request"})", .error = "HTTP status 400"};
        }
        if (function == "signup") return result(json::write(signup(formOf(body))));
        if (function == "updateUserData") {
            const ParseUser change = json::read<ParseUser>(body).value_or(ParseUser{});
            backend.totals = backend.totals + Totals{change.gems, change.xp, change.mb};
            if (change.planet > 0) backend.planet = change.planet;
            if (change.road > 0) backend.road = change.road;
            if (change.vsi != 0) backend.sticker = change.vsi;
            if (change.theme) backend.theme = indexOf(themes_, *change.theme);
            backend.planets |= bitsOf(planets_, change.pPlanets);
            backend.roads |= bitsOf(roads_, change.pRoads);
            backend.themes |= bitsOf(themes_, change.pThemes);
            backend.songs |= bitsOf(songs_, change.pSongs);
            return result(json::write(UserResponse{200, userRecord()}));
        } else if (function.starts_with("updateSongRecords")) {
            const auto request = json::read<ATTLRecordRequest>(body).value_or(ATTLRecordRequest{});
            for (const SongRecordCompact& row : request.records) keepRecord(function, row.songId, row.score);
            return result("true");
        } else if (function.starts_with("updateSongRecord")) {
            const auto form = formOf(body);
            const int best = keepRecord(function, form.at("songId"), number(form, "score"));
            return result(json::write(SongRecord{{.objectId = "me"}, form.at("songId"), best, 0}));
        } else if (function == "updateChallengeRecordAndGetLeaderboard" || function == "syncATTLChallengeRecord") {
            const auto form = formOf(body);
            const std::optional<ChallengeRecord> kept = keepScores(form);
            if (!kept) return result(fmt::format(R"({{"tooLate":true,"season":{}}})", number(form, "season")));
            const ChallengeRecord& row = *kept;
            const bool isUpload = function == "updateChallengeRecordAndGetLeaderboard";
            return result(isUpload ? json::write(UpdateChallengeRecordResponse{row, std::vector{row}}) : "true");
        } else if (function == "getCurrentChallengeDataWithRecord") {
            return result(json::write(runningSeason()));
        } else if (function == "setClaimedToRecord") {
            return result(json::write(claim(formOf(body))));
        } else {
        }
        fail(world_, "the device asked the backend for {}", function);
    }

    // The calls that change what the backend keeps, each applied once by its request id.
    static bool isAppliedOnce(const std::string& function) {
        return function == "signup" || function == "updateUserData" || function.starts_with("updateSongRecord") ||
               function == "updateChallengeRecordAndGetLeaderboard" || function == "syncATTLChallengeRecord";
    }

    std::string requestIdOf(const web::Request& request) {
        for (const auto& [name, value] : request.headers) {
            if (name == "X-Parse-Request-Id" && !value.empty()) return value;
        }
        fail(world_, "a request of {} without an id", functionOf(request));
    }

    int keepRecord(const std::string& function, const std::string& songId, int score) {
        const int song = indexOf(songs_, songId);
        const auto mode = std::ranges::find_if(MODES, [&](GameMode mode) {
            const std::string ending = mode == GameMode::Normal ? "" : gameModeName(mode);
            return function.ends_with("Record" + ending) || function.ends_with("Records" + ending);
        });
        if (song < 0 || mode == MODES.end()) fail(world_, "a record of {} for {}", songId, function);
        int& best = world_.backend.best[song][mode - MODES.begin()];
        best = std::max(best, score);
        return best;
    }

    // As the backend does: scores count in the running season, or in an ended one when the run that made them ended
    // before the season did, by the time between `playedAt` and `sentAt`; each song keeps its best. Nothing when they
    // came too late.
    std::optional<ChallengeRecord> keepScores(const std::map<std::string, std::string>& form) {
        Backend& backend = world_.backend;
        const int season = number(form, "season");
        if (season <= 0 || season > backend.season) fail(world_, "scores of season {}, not yet begun", season);
        Season& known = seasonOf(world_, season);
        if (season < backend.season) {
            const std::int64_t playedAt = longNumber(form, "playedAt");
            const std::int64_t playedAgo = std::max<std::int64_t>(0, longNumber(form, "sentAt") - playedAt);
            if (playedAt == 0 || now_ - playedAgo > known.endsAt) {
                known.isRefused = true;
                return std::nullopt;
            }
        }
        for (int song = 0; song < 3; ++song) {
            const int score = number(form, fmt::format("score{}", song + 1));
            known.received[song] = std::max(known.received[song], score);
        }
        const std::array<int, 3>& stored = known.received;
        return ChallengeRecord{.user = ParseUser{.objectId = "me"},
                               .ss = season,
                               .s1 = stored[0],
                               .s2 = stored[1],
                               .s3 = stored[2],
                               .tt = stored[0] + stored[1] + stored[2]};
    }

    // As the backend does: a new account starts with the totals that the form carries and a magic box; a repeat of
    // the sign-up that made it is answered as the first was (201), any other as an account that exists (202).
    UserResponse signup(const std::map<std::string, std::string>& form) {
        Backend& backend = world_.backend;
        const std::string signupId = form.contains("signupId") ? form.at("signupId") : "";
        if (backend.hasAccount) {
            const bool isRepeat = !signupId.empty() && signupId == backend.signupId;
            return {isRepeat ? 201 : 202, userRecord()};
        }
        backend.hasAccount = true;
        std::snprintf(backend.signupId, sizeof backend.signupId, "%s", signupId.c_str());
        backend.totals = {number(form, "gems"), number(form, "xp"), 1};
        backend.sticker = number(form, "vsi");
        return {201, userRecord()};
    }

    // As the backend does: an ended season in which the player has a record gives its prize once, to the first claim,
    // and a repeat of that claim is answered as it was.
    ChallengeData claim(const std::map<std::string, std::string>& form) {
        const int season = number(form, "season");
        const std::string claimId = form.contains("claimId") ? form.at("claimId") : "";
        Season* ended = season > 0 && season < world_.backend.season ? &seasonOf(world_, season) : nullptr;
        const bool hasRecord = ended && ended->received != std::array<int, 3>{};
        const bool isRepeat = hasRecord && !claimId.empty() && claimId == ended->claimId;
        ChallengeData running = runningSeason();
        running.isOldRecordClaimed = !hasRecord || (ended->isClaimed && !isRepeat);
        if (hasRecord && !ended->isClaimed) {
            ended->isClaimed = true;
            std::snprintf(ended->claimId, sizeof ended->claimId, "%s", claimId.c_str());
            // The player is owed it from here on, on the device and, once the device adds it, on the backend.
            world_.model.earned = world_.model.earned + totalsOf(prizeOf(season));
        }
        return running;
    }

    ChallengeData runningSeason() {
        const int season = world_.backend.season;
        const std::array<int, 3> stored = seasonOf(world_, season).received;
        ChallengeData data{.song1 = Song{.sId = CHALLENGE_SONGS[0], .fAudio = "a"},
                           .song2 = Song{.sId = CHALLENGE_SONGS[1], .fAudio = "b"},
                           .song3 = Song{.sId = CHALLENGE_SONGS[2], .fAudio = "c"},
                           .season = season,
                           .timeLeft = 600'000,
                           .isCurrent = true};
        if (stored != std::array<int, 3>{}) data.myRecord = MyRecord{stored[0], stored[1], stored[2]};
        return data;
    }

    ParseUser userRecord() const {
        const Backend& backend = world_.backend;
        ParseUser user{.objectId = "me",
                       .gems = static_cast<int>(backend.totals.gems),
                       .mb = static_cast<int>(backend.totals.mb),
                       .xp = backend.totals.xp,
                       .planet = backend.planet,
                       .road = backend.road,
                       .vsi = backend.sticker};
        if (backend.theme >= 0) user.theme = themes_[backend.theme];
        user.pPlanets = idsOf(planets_, backend.planets);
        user.pRoads = idsOf(roads_, backend.roads);
        user.pThemes = idsOf(themes_, backend.themes);
        user.pSongs = idsOf(songs_, backend.songs);
        return user;
    }

private:
    World& world_;
    std::int64_t now_;
    std::vector<int> planets_, roads_;
    std::vector<std::string> themes_, songs_;
};

// The walk's backend as a web server on loopback, outside the lives, for the real transport to reach through a proxy.
// It serves from a process of its own, so that the lives are forked from a process without threads: a thread caught
// inside the allocator as a life is forked would leave the life's allocator locked.
class WalkServer {
public:
    explicit WalkServer(World& world) : world_(world) {
        pthread_mutexattr_t shared;
        pthread_mutexattr_init(&shared);
        pthread_mutexattr_setpshared(&shared, PTHREAD_PROCESS_SHARED);
        pthread_mutex_init(&world.backendLock, &shared);
        pthread_mutexattr_destroy(&shared);
        http_.Post(R"(/functions/(\w+))",
                   [this](const httplib::Request& in, httplib::Response& out) { answer(in, out); });
        const int port = http_.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("The walk's backend found no free port on loopback");
        std::snprintf(world.serverUrl, sizeof world.serverUrl, "http://127.0.0.1:%d", port);
        world.isOnWire = true;
        server_ = fork();
        if (server_ < 0) throw std::runtime_error("The walk's backend cannot fork");
        if (server_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            http_.listen_after_bind();
            _exit(0);
        }
    }
    ~WalkServer() {
        kill(server_, SIGKILL);
        waitpid(server_, nullptr, 0);
        pthread_mutex_destroy(&world_.backendLock);
    }
    WalkServer(const WalkServer&) = delete;
    WalkServer& operator=(const WalkServer&) = delete;

private:
    void answer(const httplib::Request& in, httplib::Response& out) {
        const web::Request request{.url = in.path,
                                   .headers = {{"X-Parse-Request-Id", in.get_header_value("X-Parse-Request-Id")}},
                                   .body = in.body};
        const BackendLock lock(world_);
        try {
            const web::Response reply = WalkBackend(world_, clockOf(world_)).take(in.matches[1], request);
            out.status = reply.status;
            out.set_content(reply.body, "application/json");
        } catch (const LifeFailure& failure) {
            if (world_.backendFailure[0] == 0) {
                std::snprintf(world_.backendFailure, sizeof world_.backendFailure, "%s", failure.what());
            }
            out.status = 500;
        }
    }

    World& world_;
    httplib::Server http_;
    pid_t server_ = -1;
};

// Notes that the player was told that the scores of a season came too late.
class WalkScreens : public Screens {
public:
    explicit WalkScreens(World& world) : world_(world) { Screens::bind(*this); }

    DialogActionListener& showDialogOneButton(const Text& title, const Text& content, const Text& button) override {
        const BackendLock lock(world_);
        for (int number = 1; number <= world_.backend.season; ++number) {
            if (content == tr("challenge_scores_too_late", {{"NUM_SEASON", number}})) {
                seasonOf(world_, number).isToldTooLate = true;
                world_.log.add(fmt::format("{}: the player is told that the scores of season {} came too late",
                                           world_.step, number));
            }
        }
        return Screens::showDialogOneButton(title, content, button);
    }

private:
    World& world_;
};

// One life of the device: the real player state and backend client, over a stand-in for the network or, on the wire,
// the real transport through a proxy that fails calls as the walk tells it.
class Device {
public:
    explicit Device(World& world) : world_(world), screens_(world) {
        startClock(world);
        prefs::open();
        if (world.isOnWire) {
            proxy_ = std::make_unique<WireProxy>(world.serverUrl);
            config::set("backend.url", proxy_->url());
            web::setStallTimeout(WIRE_STALL);
        } else {
            config::set("backend.url", "http://backend.test");
            web::setStandIn([this](const web::Request& request, web::Answer answer) {
                held_.push_back({nextNumber_++, functionOf(request), request, std::move(answer), {}, clockOf(world_)});
            });
        }
        ClientUser::initMainUser();
        loadPlayer(sync_);
        ParseCloud::instance().callDeadline = world.isOnWire ? WIRE_DEADLINE : ParseCloud::CALL_DEADLINE;
        for (const PlanetInfo& planet : PlanetHelper::listPlanet()) {
            if (planet.price > 0 && planets_.size() < PLANETS) planets_.push_back(planet.id);
        }
        for (const RoadInfo& road : RoadHelper::listRoad()) {
            if (road.price > 0 && roads_.size() < ROADS) roads_.push_back(road.id);
        }
        for (const ThemeInfo& theme : ThemeHelper::listTheme()) {
            if (!ThemeHelper::isThemeRandom(theme.id) && themes_.size() < THEMES) themes_.push_back(theme.id);
        }
        for (int song = 0; song < SONGS; ++song) songs_.push_back(SongData::listSong().at(song)->id);
        if (planets_.size() < PLANETS || roads_.size() < ROADS || themes_.size() < THEMES) {
            fail(world_, "the catalogues have too few items");
        }
        Catalogue& ids = world.catalogue;
        std::ranges::copy(planets_, ids.planets);
        std::ranges::copy(roads_, ids.roads);
        for (int i = 0; i < THEMES; ++i) std::snprintf(ids.themes[i], sizeof ids.themes[i], "%s", themes_[i].c_str());
        for (int i = 0; i < SONGS; ++i) std::snprintf(ids.songs[i], sizeof ids.songs[i], "%s", songs_[i].c_str());
    }

    // The first life signs the player in; the backend starts as the device is.
    void signIn() {
        ClientUser::main().id = "me";
        ClientUser::main().providerId = ClientUser::GOOGLE_PROVIDER;
        ClientUser::main().providerUid = "1";
        ClientUser::saveMainUser();
        world_.model.earned = deviceTotals();
        world_.backend.totals = deviceTotals();
        frame();
    }

    // The first life of a walk that signs up: the player has played, and bought, before making an account.
    void startSignedOut() {
        GemHelper::updateToATTL(world_.dice.between(1, 60));
        LevelHelper::updateXp(world_.dice.between(1, 2000));
        PlanetHelper::setOwned(planets_[0]);
        world_.model.earned = deviceTotals();
        world_.model.planets |= 1u;
        note("the player starts signed out with {} and planet {}", describe(deviceTotals()), planets_[0]);
        frame();
    }

    // As the start-up does once the launch has settled.
    void replay() {
        ParseClient::runATTLAtStartup();
        frame();
    }

    void walk() {
        World& world = world_;
        while (world.step < world.steps) {
            ++world.step;
            if (!takeStep()) return;
            frame();
            check();
        }
    }

    // The backend's fate of what was under way: each request it had taken is done; one not yet taken may still be.
    void kill() {
        if (world_.isOnWire) return note("kill, {}", web::isBusy() ? "with calls on the wire" : "the wire quiet");
        int taken = 0;
        for (Held& held : held_) {
            if (!held.reply && world_.dice.chance(50)) process(held);
            if (held.reply) ++taken;
        }
        note("kill, with {} of {} requests under way taken by the backend", taken, held_.size());
    }

    // Every answer comes, and all that was pending is sent until nothing is.
    void calm() {
        for (int round = 0; round < 20; ++round) {
            if (world_.isOnWire) {
                proxy_->passAll();
                settle();
            }
            while (!held_.empty()) {
                Held& held = held_.front();
                if (!held.reply) process(held);
                deliver(0, false);
                frame();
            }
            if (!ClientUser::main().isSignedIn()) {
                signUp();
                continue;
            }
            if (!isAnythingPending()) return checkAgreement();
            ParseClient::runATTLAtStartup();
            frame();
        }
        if (!ClientUser::main().isSignedIn()) fail(world_, "every answer has come, and the player is still signed out");
        fail(world_, "still pending after every answer has come, twenty times over: {}", pendingText());
    }

    bool isKill() const { return isKill_; }

private:
    enum class Kind {
        Run,
        Spend,
        Boxes,
        UnlockSong,
        Buy,
        Choose,
        Record,
        ChallengeRun,
        UnlockChallengeSong,
        OpenChallenge,
        EndSeason,
        Process,
        Deliver,
        Lose,
        Refuse,
        Frames,
        Calm,
        Kill,
        Wire,
        Settle,
        OpenBox,
        Claim,
        SignUp,
        EndSeasonPending
    };

    Kind pick() {
        const Weights& w = world_.weights;
        const std::array<std::pair<Kind, int>, 24> kinds{{{Kind::Run, w.run},
                                                          {Kind::Spend, w.spend},
                                                          {Kind::Boxes, w.boxes},
                                                          {Kind::UnlockSong, w.unlockSong},
                                                          {Kind::Buy, w.buy},
                                                          {Kind::Choose, w.choose},
                                                          {Kind::Record, w.record},
                                                          {Kind::ChallengeRun, w.challengeRun},
                                                          {Kind::UnlockChallengeSong, w.unlockChallengeSong},
                                                          {Kind::OpenChallenge, w.openChallenge},
                                                          {Kind::EndSeason, w.endSeason},
                                                          {Kind::Process, w.process},
                                                          {Kind::Deliver, w.deliver},
                                                          {Kind::Lose, w.lose},
                                                          {Kind::Refuse, w.refuse},
                                                          {Kind::Frames, w.frames},
                                                          {Kind::Calm, w.calm},
                                                          {Kind::Kill, w.kill},
                                                          {Kind::Wire, w.wire},
                                                          {Kind::Settle, w.settle},
                                                          {Kind::OpenBox, w.openBox},
                                                          {Kind::Claim, w.claim},
                                                          {Kind::SignUp, w.signUp},
                                                          {Kind::EndSeasonPending, w.endSeasonPending}}};
        int sum = 0;
        for (const auto& kind : kinds) sum += kind.second;
        int roll = world_.dice.below(sum);
        for (const auto& [kind, weight] : kinds) {
            if (roll < weight) return kind;
            roll -= weight;
        }
        return Kind::Frames;
    }

    // False when the life ends here.
    bool takeStep() {
        Dice& dice = world_.dice;
        Model& model = world_.model;
        switch (pick()) {
            case Kind::Run: {
                const int gems = dice.between(1, 30);
                const int xp = dice.between(1, 900);
                note("a run's result: {} gems, {} xp", gems, xp);
                GemHelper::updateToATTL(gems);
                LevelHelper::updateXp(xp);
                model.earned = model.earned + Totals{gems, xp, 0};
                return true;
            }
            case Kind::Spend: {
                const int gems = dice.between(1, 40);
                if (GemHelper::gems() < gems) return idle();
                const bool atOnce = dice.chance(50);
                note("{} gems spent, {}", gems, atOnce ? "sent at once" : "kept for later");
                atOnce ? GemHelper::update(-gems) : GemHelper::updateToATTL(-gems);
                model.earned.gems -= gems;
                return true;
            }
            case Kind::Boxes: {
                const int boxes = MagicBoxHelper::magicBoxes() > 0 && dice.chance(50) ? -1 : dice.between(1, 5);
                note("{} magic boxes", boxes);
                MagicBoxHelper::updateToATTL(boxes);
                model.earned.mb += boxes;
                return true;
            }
            case Kind::UnlockSong: {
                const int song = dice.below(SONGS);
                if (model.songs & (1u << song)) return idle();
                note("song {} unlocked", songs_[song]);
                SongHelper::setUnlocked(songs_[song]);
                model.songs |= 1u << song;
                return true;
            }
            case Kind::Buy: return buy();
            case Kind::Choose: return choose();
            case Kind::Record: {
                int song = dice.below(SONGS);
                int mode = dice.below(MODE_COUNT);
                int score = dice.between(1, 2000);
                // Mostly another run of a song and mode whose record is still pending, near its best.
                if (const auto pending = pendingSlots(); !pending.empty() && dice.chance(70)) {
                    std::tie(song, mode) = pending[dice.below(static_cast<int>(pending.size()))];
                    const int best = model.best[song][mode];
                    score = dice.between(std::max(1, best - 200), best + 200);
                }
                note("a run of {} in {} scored {}", songs_[song], gameModeName(MODES[mode]), score);
                const int stars = dice.between(0, 3);
                GameProgress::setSongRecord(songs_[song], MODES[mode], score, stars);
                if (score > model.best[song][mode]) model.stars[song][mode] = stars;
                model.best[song][mode] = std::max(model.best[song][mode], score);
                return true;
            }
            case Kind::ChallengeRun: {
                const ChallengeData* shown = ChallengeHelper::challengeData();
                if (!shown) return idle();
                const int song = dice.below(3);
                const int score = dice.between(1, 3000);
                const int percent = dice.between(0, 100);
                note("a challenge run of song {} in season {} scored {}, {}%", song + 1, shown->season, score, percent);
                playChallenge(shown->season, song, score, percent);
                return true;
            }
            case Kind::UnlockChallengeSong: {
                if (!ChallengeHelper::challengeData()) return idle();
                const int song = dice.between(2, 3);
                note("challenge song {} unlocked", song);
                ChallengeHelper::setSongUnlocked(CHALLENGE_SONGS[song - 1]);
                return true;
            }
            case Kind::OpenChallenge:
                note("the challenge screen asks for the running season");
                ParseClient::getChallengeData([](std::optional<ChallengeData> data) {
                    if (data) ChallengeHelper::setChallengeData(*data);
                });
                return true;
            case Kind::EndSeason:
                if (world_.backend.season + 1 == SEASONS) return idle();
                endSeason();
                return true;
            case Kind::EndSeasonPending: return endSeasonWithScoresPending();
            case Kind::Process: {
                const auto waiting = std::ranges::find_if(held_, [](const Held& held) { return !held.reply; });
                if (waiting == held_.end()) return idle();
                // Requests sent at once may be taken out of turn.
                Held& held = held_[pickWaiting()];
                process(held);
                note("the backend takes request {} ({}{})", held.number, held.function, scoresText(held));
                return true;
            }
            case Kind::Deliver: return deliverOne(false);
            case Kind::Lose: return deliverOne(true);
            case Kind::Refuse: {
                std::vector<std::size_t> waiting;
                for (std::size_t i = 0; i < held_.size(); ++i) {
                    if (!held_[i].reply) waiting.push_back(i);
                }
                if (waiting.empty()) return idle();
                const std::size_t chosen = waiting[dice.below(static_cast<int>(waiting.size()))];
                Held held = std::move(held_[chosen]);
                held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(chosen));
                // Or a portal on the way answers in its place.
                const bool isPortal = dice.chance(30);
                note("{} request {} ({})", isPortal ? "a portal answers" : "the backend refuses", held.number,
                     held.function);
                held.answer(isPortal ? web::Response{.status = 200, .body = "<html>Welcome</html>"}
                                     : web::Response{.status = 500,
                                                     .body = R"({"code":141,"error":"refused"})",
                                                     .error = "HTTP status 500"});
                return true;
            }
            case Kind::Frames: {
                const int frames = dice.between(1, 150);
                note("{} frames", frames);
                for (int i = 1; i < frames; ++i) frame();
                return true;
            }
            case Kind::Calm:
                note("every answer comes");
                calm();
                return true;
            case Kind::Kill: isKill_ = true; return false;
            case Kind::Wire: {
                constexpr std::array<std::pair<WireProxy::Mode, const char*>, 6> faults{{
                    {WireProxy::Mode::ForwardThenCut, "passes it on and hangs up"},
                    {WireProxy::Mode::ForwardThenBadGateway, "passes it on and answers 502"},
                    {WireProxy::Mode::Delay, "delays its answer"},
                    {WireProxy::Mode::Hang, "hangs"},
                    {WireProxy::Mode::Drip, "drips an answer"},
                    {WireProxy::Mode::Portal, "answers a portal's page"},
                }};
                const auto [mode, what] = faults[dice.below(static_cast<int>(faults.size()))];
                note("the next call on the wire {}", what);
                proxy_->fail("", mode, 1, mode == WireProxy::Mode::Drip ? 0.1 : 0.3);
                return true;
            }
            case Kind::Settle:
                note("the wire goes quiet");
                settle();
                return true;
            case Kind::Claim: return claim();
            case Kind::SignUp:
                if (ClientUser::main().isSignedIn()) return idle();
                signUp();
                return true;
            case Kind::OpenBox: {
                if (!openMagicBox || MagicBoxHelper::magicBoxes() <= 0) return idle();
                const BoxPrize prize = openMagicBox(dice.next());
                note("a magic box opened: {} gems, planet {}, road {}", prize.gems, prize.planet, prize.road);
                model.earned = model.earned + Totals{prize.gems, 0, -1};
                if (const int planet = indexOf(planets_, prize.planet); planet >= 0) model.planets |= 1u << planet;
                if (const int road = indexOf(roads_, prize.road); road >= 0) model.roads |= 1u << road;
                return true;
            }
        }
        return true;
    }

    bool idle() {
        note("nothing to do");
        return true;
    }

    void playChallenge(int number, int song, int score, int percent) {
        ChallengeHelper::recordRun(CHALLENGE_SONGS[song], score, percent);
        const BackendLock lock(world_);
        Season& season = seasonOf(world_, number);
        season.played[song] = std::max(season.played[song], score);
        if (season.endsAt == 0 || deviceClock() <= season.endsAt)
            season.inTime[song] = std::max(season.inTime[song], score);
    }

    void endSeason() {
        const BackendLock lock(world_);
        seasonOf(world_, world_.backend.season).endsAt = clockOf(world_);
        ++world_.backend.season;
        note("season {} ends, and season {} begins on the backend", world_.backend.season - 1, world_.backend.season);
    }

    // The requests on their way meet their fates: taken or not, refused, their answers lost. Scores whose upload
    // failed stay pending on the device.
    void answerAllHeld() {
        Dice& dice = world_.dice;
        for (int round = 0; round < 5 && !held_.empty(); ++round) {
            std::vector<Held> held = std::move(held_);
            held_.clear();
            for (Held& one : held) {
                const int fate = dice.below(3);
                if (!one.reply && fate == 0) {
                    note("the backend refuses request {} ({}{})", one.number, one.function, scoresText(one));
                    one.answer({.status = 500, .body = R"({"code":141,"error":"refused"})", .error = "HTTP 500"});
                    continue;
                }
                if (!one.reply && fate == 1) {
                    note("request {} ({}) is cut before the backend takes it", one.number, one.function);
                    one.answer({.error = "the connection was cut"});
                    continue;
                }
                if (!one.reply) process(one);
                const bool isLost = dice.chance(50);
                note("the backend has taken request {} ({}{}), whose answer {}", one.number, one.function,
                     scoresText(one), isLost ? "is lost" : "arrives");
                one.answer(isLost ? web::Response{.error = "the connection was cut"} : *one.reply);
            }
            frame();
        }
    }

    // A season ends while its scores are pending, the device hears of the next one before they get through, and the
    // player plays it; the old scores are sent later, among the other steps.
    bool endSeasonWithScoresPending() {
        if (world_.isOnWire || world_.backend.season + 1 == SEASONS || !ATTLHelper::getATTLChallengeRecord())
            return idle();
        note("a season ends while scores are pending");
        answerAllHeld();
        endSeason();
        ParseClient::getChallengeData([](std::optional<ChallengeData> data) {
            if (data) ChallengeHelper::setChallengeData(*data);
        });
        frame();
        // Its answer before any other: the challenge screen's call, while the uploads wait.
        for (Held& one : held_) {
            if (one.function == "getCurrentChallengeDataWithRecord" && !one.reply) process(one);
        }
        const auto seasonCall = std::ranges::find_if(held_, [](const Held& one) { return one.reply.has_value(); });
        if (seasonCall == held_.end()) return true;
        deliver(static_cast<std::size_t>(seasonCall - held_.begin()), false);
        frame();
        const ChallengeData* shown = ChallengeHelper::challengeData();
        if (!shown) return true;
        for (int runs = world_.dice.between(1, 3); runs > 0; --runs) {
            const int song = world_.dice.below(3);
            const int score = world_.dice.between(1, 3000);
            note("a challenge run of song {} in season {} scored {}", song + 1, shown->season, score);
            playChallenge(shown->season, song, score, world_.dice.between(0, 100));
            frame();
        }
        return true;
    }

    // As the sign-in does for a player without an account.
    void signUp() {
        note("the player signs up");
        const web::Fields form{{"displayName", "Walker"},
                               {"providerId", ClientUser::GOOGLE_PROVIDER},
                               {"providerUid", "1"},
                               {"email", "walker@example.test"}};
        ParseClient::signup(form, [this](int code) { note("the sign-up ends with {}", code); });
    }

    // As the popup of an ended season claims its prize, and grants it when the answer says it is the player's. A
    // claim of another season still waiting is settled first, as the challenge screen does on opening.
    bool claim() {
        const int season = world_.backend.season - 1;
        if (season < 1 || RequestsUnderWay::isClaimUnderWay()) return idle();
        if (const std::optional<PendingClaim> pending = PendingClaim::load(); pending && pending->season != season) {
            note("the claim of season {} is sent again", pending->season);
            ParseClient::resendPendingClaim();
            return true;
        }
        note("the prize of season {} is claimed", season);
        const ChallengePrize prize = prizeOf(season);
        ParseClient::setClaimedToRecord(season, prize, [prize](const std::optional<ChallengeData>& running) {
            if (!running || running->isOldRecordClaimed) return;
            MagicBoxHelper::updateToATTL(prize.magicBoxes);
            GemHelper::update(prize.gems);
        });
        return true;
    }

    // A prize that the backend gave to a claim whose answer the device still waits for: owed, not yet shown.
    Totals prizeOwed() const {
        const std::optional<PendingClaim> pending = PendingClaim::load();
        if (!pending) return {};
        const Season& ended = world_.seasons[pending->season];
        return ended.isClaimed && pending->claimId == ended.claimId ? totalsOf(prizeOf(pending->season)) : Totals{};
    }

    bool buy() {
        Dice& dice = world_.dice;
        Model& model = world_.model;
        switch (dice.below(3)) {
            case 0: {
                const int planet = dice.below(PLANETS);
                if (model.planets & (1u << planet)) return idle();
                note("planet {} bought", planets_[planet]);
                PlanetHelper::setOwned(planets_[planet]);
                model.planets |= 1u << planet;
                return true;
            }
            case 1: {
                const int road = dice.below(ROADS);
                if (model.roads & (1u << road)) return idle();
                note("road {} bought and chosen", roads_[road]);
                RoadHelper::setOwnedAndSetCurrent(roads_[road]);
                model.roads |= 1u << road;
                model.road = roads_[road];
                return true;
            }
            default: {
                const int theme = dice.below(THEMES);
                if (model.themes & (1u << theme)) return idle();
                note("theme {} bought and chosen", themes_[theme]);
                ThemeHelper::setOwnedAndSetCurrent(themes_[theme]);
                model.themes |= 1u << theme;
                model.theme = theme;
                return true;
            }
        }
    }

    bool choose() {
        Dice& dice = world_.dice;
        Model& model = world_.model;
        switch (dice.below(4)) {
            case 0: {
                const int planet = dice.below(PLANETS);
                if (!(model.planets & (1u << planet))) return idle();
                note("planet {} chosen", planets_[planet]);
                PlanetHelper::changePlanet(planets_[planet]);
                model.planet = planets_[planet];
                return true;
            }
            case 1: {
                const int road = dice.below(ROADS);
                if (!(model.roads & (1u << road))) return idle();
                note("road {} chosen", roads_[road]);
                RoadHelper::changeRoad(roads_[road]);
                model.road = roads_[road];
                return true;
            }
            case 2: {
                const int theme = dice.below(THEMES);
                if (!(model.themes & (1u << theme))) return idle();
                note("theme {} chosen", themes_[theme]);
                ThemeHelper::changeTheme(themes_[theme]);
                model.theme = theme;
                return true;
            }
            default: {
                const int sticker = dice.between(1, 6);
                note("sticker {} chosen", sticker);
                VIPHelper::setVipSticker(sticker);
                model.sticker = sticker;
                return true;
            }
        }
    }

    // Queued requests come one at a time anyway; those sent at once may be answered in any order.
    std::size_t pickWaiting() {
        std::vector<std::size_t> waiting;
        for (std::size_t i = 0; i < held_.size(); ++i) {
            if (!held_[i].reply) waiting.push_back(i);
        }
        return waiting[world_.dice.below(static_cast<int>(waiting.size()))];
    }

    bool deliverOne(bool isLost) {
        std::vector<std::size_t> processed;
        for (std::size_t i = 0; i < held_.size(); ++i) {
            if (held_[i].reply) processed.push_back(i);
        }
        if (processed.empty()) return idle();
        deliver(processed[world_.dice.below(static_cast<int>(processed.size()))], isLost);
        return true;
    }

    void deliver(std::size_t index, bool isLost) {
        Held held = std::move(held_[index]);
        held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
        if (isLost) {
            note("the answer to request {} ({}) is lost", held.number, held.function);
            held.answer({.error = "the connection was cut"});
            return;
        }
        note("the answer to request {} ({}) arrives", held.number, held.function);
        held.answer(*held.reply);
    }

    static std::string scoresText(const Held& held) {
        if (held.function != "updateChallengeRecordAndGetLeaderboard" && held.function != "syncATTLChallengeRecord") {
            return "";
        }
        const auto form = formOf(*held.request.body);
        return fmt::format(" of season {}: {} {} {}", number(form, "season"), number(form, "score1"),
                           number(form, "score2"), number(form, "score3"));
    }

    void process(Held& held) { held.reply = WalkBackend(world_, held.sentAt).take(held.function, held.request); }

    static Totals deviceTotals() {
        return {GemHelper::gems(), LevelHelper::getCurrentXp(), MagicBoxHelper::magicBoxes()};
    }
    static Totals pendingTotals() {
        return {ATTLHelper::getATTLGems(), ATTLHelper::getATTLXp(), ATTLHelper::getATTLMagicBoxes()};
    }

    std::vector<std::pair<int, int>> pendingSlots() const {
        std::vector<std::pair<int, int>> slots;
        for (int mode = 0; mode < MODE_COUNT; ++mode) {
            for (const SongRecordCompact& row : ATTLHelper::getATTLRecords(MODES[mode])) {
                if (const int song = indexOf(songs_, row.songId); song >= 0) slots.emplace_back(song, mode);
            }
        }
        return slots;
    }

    std::optional<int> pendingScore(int song, int mode) const {
        for (const SongRecordCompact& row : ATTLHelper::getATTLRecords(MODES[mode])) {
            if (row.songId == songs_[song]) return row.score;
        }
        return std::nullopt;
    }

    // The scores of a season that the device keeps for the backend, in the store or set aside there.
    static std::array<int, 3> keptScores(const std::vector<ChallengeRecord>& records, int season) {
        std::array<int, 3> kept{};
        for (const ChallengeRecord& record : records) {
            if (record.ss != season) continue;
            kept = {std::max(kept[0], record.s1), std::max(kept[1], record.s2), std::max(kept[2], record.s3)};
        }
        return kept;
    }

    // What must hold after every step.
    void check() {
        const BackendLock lock(world_);
        const World& world = world_;
        if (world.backendFailure[0] != 0) fail(world, "the backend: {}", std::string(world.backendFailure));
        const Model& model = world.model;
        const Backend& backend = world.backend;

        // Before the account is the device's, what the player has is on the device alone.
        if (!ClientUser::main().isSignedIn()) {
            if (deviceTotals() != model.earned) {
                fail(world, "signed out, the device shows {}, but the player earned {}", describe(deviceTotals()),
                     describe(model.earned));
            }
            return;
        }

        // Every change is on the backend or pending, and none counts twice: an update that the backend applied stays
        // pending only until its answer, or a repeat's, comes.
        Totals applied;
        if (const std::optional<SentUserData> sent = ATTLHelper::getATTLUserDataSent();
            sent && world.applied.has(sent->id)) {
            applied = {sent->request.gems, sent->request.xp, sent->request.mb};
        }
        const Totals pending = pendingTotals();
        const Totals owed = prizeOwed();
        if (backend.totals + pending + owed != model.earned + applied) {
            fail(world,
                 "the backend has {} and the device keeps {} pending, but the player earned {}, of which the "
                 "backend has applied {} whose answer has not come and {} is a prize whose claim's answer has not come",
                 describe(backend.totals), describe(pending), describe(model.earned), describe(applied),
                 describe(owed));
        }
        if (deviceTotals() + owed != model.earned) {
            fail(world, "the device shows {}, but the player earned {}, of which {} is a prize still to come",
                 describe(deviceTotals()), describe(model.earned), describe(owed));
        }

        checkOwned("planet", model.planets, backend.planets, ATTLHelper::getATTLPurchasedPlanets(), planets_,
                   [](int id) { return PlanetHelper::isOwned(id); });
        checkOwned("road", model.roads, backend.roads, ATTLHelper::getATTLPurchasedRoads(), roads_,
                   [](int id) { return RoadHelper::isOwned(id); });
        checkOwned("theme", model.themes, backend.themes, ATTLHelper::getATTLPurchasedThemes(), themes_,
                   [](const std::string& id) { return ThemeHelper::isOwned(id); });
        checkOwned("song", model.songs, backend.songs, ATTLHelper::getATTLPurchasedSongs(), songs_,
                   [](const std::string& id) { return SongHelper::isSongUnlocked(id); });

        checkChoice("planet", model.planet, PlanetHelper::planetId(), ATTLHelper::getATTLPlanet(), backend.planet);
        checkChoice("road", model.road, RoadHelper::roadId(), ATTLHelper::getATTLRoad(), backend.road);
        checkChoice("sticker", model.sticker, ClientUser::main().stickerId, ATTLHelper::getATTLVipSticker(),
                    backend.sticker);
        if (model.theme >= 0) {
            const std::string& chosen = themes_[model.theme];
            if (ThemeHelper::themeId() != chosen)
                fail(world, "theme {} shows, {} was chosen", ThemeHelper::themeId(), chosen);
            if (ATTLHelper::getATTLTheme() != chosen && backend.theme != model.theme) {
                fail(world, "theme {} is neither pending nor on the backend", chosen);
            }
        }

        for (int song = 0; song < SONGS; ++song) {
            for (int mode = 0; mode < MODE_COUNT; ++mode) {
                const int best = model.best[song][mode];
                const std::string name = fmt::format("{} in {}", songs_[song], gameModeName(MODES[mode]));
                if (GameProgress::getSongScore(songs_[song], MODES[mode]) != best) {
                    fail(world, "the best of {} shows as {}, not {}", name,
                         GameProgress::getSongScore(songs_[song], MODES[mode]), best);
                }
                if (backend.best[song][mode] > best) fail(world, "the backend has a best of {} above {}", name, best);
                if (backend.best[song][mode] < best && pendingScore(song, mode).value_or(0) < best) {
                    fail(world, "the best of {}, {}, is neither pending nor on the backend", name, best);
                }
            }
        }

        std::vector<ChallengeRecord> keptRecords = ATTLHelper::getATTLChallengeRecordsSetAside();
        if (const auto pending = ATTLHelper::getATTLChallengeRecord()) keptRecords.push_back(*pending);
        for (int number = 1; number <= backend.season; ++number) {
            const Season& season = world.seasons[number];
            if (season.number == 0) continue;
            const std::array<int, 3> kept = keptScores(keptRecords, number);
            for (int song = 0; song < 3; ++song) {
                const int best = season.played[song];
                const int inTime = season.inTime[song];
                if (season.received[song] > best) {
                    fail(world, "season {}: the backend has {} for song {}, above the best run", season.number,
                         season.received[song], song + 1);
                }
                if (inTime > season.received[song] && kept[song] < inTime) {
                    fail(world,
                         "season {}: the best run of song {} that ended in time, {}, is neither pending ({}) nor "
                         "counted on the backend ({})",
                         season.number, song + 1, inTime, kept[song], season.received[song]);
                }
                if (best > season.received[song] && kept[song] < best && !season.isToldTooLate) {
                    fail(world,
                         "season {}: the best run of song {}, {}, is neither pending ({}) nor on the backend ({}), "
                         "and the player was not told that it came too late",
                         season.number, song + 1, best, kept[song], season.received[song]);
                }
            }
            if (season.isToldTooLate && !season.isRefused) {
                fail(world, "season {}: the player was told that scores came too late, which the backend never said",
                     season.number);
            }
        }
    }

    template <class Id, class Owns>
    void checkOwned(const char* what, std::uint32_t bought, std::uint32_t onBackend, const std::vector<Id>& pending,
                    const std::vector<Id>& ids, Owns owns) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (!(bought & (1u << i))) continue;
            if (!owns(ids[i])) fail(world_, "{} {} was bought but is not the player's", what, ids[i]);
            if (!(onBackend & (1u << i)) && std::ranges::count(pending, ids[i]) == 0) {
                fail(world_, "{} {} is neither pending nor on the backend", what, ids[i]);
            }
        }
    }

    void checkChoice(const char* what, int chosen, int shown, int pending, int onBackend) {
        if (chosen == 0) return;
        if (shown != chosen) fail(world_, "{} {} shows, {} was chosen", what, shown, chosen);
        if (pending != chosen && onBackend != chosen)
            fail(world_, "{} {} is neither pending nor on the backend", what, chosen);
    }

    bool isAnythingPending() const {
        if (pendingTotals() != Totals{}) return true;
        if (!ATTLHelper::getATTLPurchasedPlanets().empty() || !ATTLHelper::getATTLPurchasedRoads().empty() ||
            !ATTLHelper::getATTLPurchasedThemes().empty()) {
            return true;
        }
        if (ATTLHelper::getATTLPlanet() >= 0 || ATTLHelper::getATTLRoad() >= 0 || !ATTLHelper::getATTLTheme().empty() ||
            ATTLHelper::getATTLVipSticker() > 0) {
            return true;
        }
        for (GameMode mode : MODES) {
            if (!ATTLHelper::getATTLRecords(mode).empty()) return true;
        }
        return ATTLHelper::getATTLChallengeRecord() || !ATTLHelper::getATTLChallengeRecordsSetAside().empty() ||
               PendingClaim::load();
    }

    std::string pendingText() const {
        return fmt::format("{}, planet {}, road {}, theme '{}', sticker {}, challenge {}", describe(pendingTotals()),
                           ATTLHelper::getATTLPlanet(), ATTLHelper::getATTLRoad(), ATTLHelper::getATTLTheme(),
                           ATTLHelper::getATTLVipSticker(), prefs::getString("ATTL_challenge_record"));
    }

    // Once every answer has come and nothing is pending, the backend and the device agree.
    void checkAgreement() {
        check();
        const BackendLock lock(world_);
        const Totals& backend = world_.backend.totals;
        if (deviceTotals() !=
            Totals{std::max<std::int64_t>(backend.gems, 0), backend.xp, std::max<std::int64_t>(backend.mb, 0)}) {
            fail(world_, "all answers in, the device shows {} and the backend has {}", describe(deviceTotals()),
                 describe(world_.backend.totals));
        }
        if (gemsShown) {
            if (const std::string wrong = gemsShown(world_.model.earned.gems); !wrong.empty())
                fail(world_, "all answers in, the player earned {} gems, but {}", world_.model.earned.gems, wrong);
        }
        if (levelShown) {
            if (const std::string wrong = levelShown(world_.model.earned.xp); !wrong.empty())
                fail(world_, "all answers in, the player earned {} xp, but {}", world_.model.earned.xp, wrong);
        }
        if (songShown) {
            for (int song = 0; song < SONGS; ++song) {
                const std::array<int, MODE_COUNT> stars = std::to_array(world_.model.stars[song]);
                if (const std::string wrong = songShown(songs_[song], stars); !wrong.empty())
                    fail(world_, "all answers in, {} has stars {} in {}", songs_[song], fmt::join(stars, ", "), wrong);
            }
        }
    }

    template <class... Args>
    void note(fmt::format_string<Args...> what, Args&&... args) {
        world_.log.add(fmt::format("{}: {}", world_.step, fmt::format(what, std::forward<Args>(args)...)));
    }

    // On the wire, a frame lets a little real time pass too, as the answers take it.
    void frame() const {
        loop::runFrame();
        std::atomic_ref(world_.clockMs).store(deviceClock());
        if (world_.isOnWire) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Runs frames until no call is open, which on the wire its deadline ensures.
    void settle() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(4 * WIRE_DEADLINE + 2);
        for (int quiet = 0; quiet < 3;) {
            frame();
            quiet = web::isBusy() ? 0 : quiet + 1;
            if (std::chrono::steady_clock::now() > giveUp) fail(world_, "a call outlived its deadline");
        }
    }

    World& world_;
    WalkScreens screens_;
    std::unique_ptr<WireProxy> proxy_;  // on the wire
    BackendPlayerSync sync_;
    std::vector<Held> held_;
    int nextNumber_ = 1;
    bool isKill_ = false;
    std::vector<int> planets_, roads_;
    std::vector<std::string> themes_, songs_;
};

LifeEnd liveOnce(World& world) {
    Device device(world);
    if (world.lives++ == 0) world.weights.signUp > 0 ? device.startSignedOut() : device.signIn();
    device.replay();
    device.walk();
    if (device.isKill()) {
        device.kill();
        return LifeEnd::Killed;
    }
    device.calm();
    return LifeEnd::Done;
}

std::vector<std::uint64_t> seedsToWalk() {
    std::vector<std::uint64_t> seeds;
    std::stringstream list(std::getenv("ZUMBREL_MODEL_SEEDS") ? std::getenv("ZUMBREL_MODEL_SEEDS") : "1");
    for (std::uint64_t seed = 0; list >> seed;) seeds.push_back(seed);
    return seeds;
}

int stepsToWalk() {
    const char* steps = std::getenv("ZUMBREL_MODEL_STEPS");
    return steps ? std::atoi(steps) : 3000;
}

// Each takes real time, so fewer of them.
int stepsOnWire() {
    const char* steps = std::getenv("ZUMBREL_WIRE_STEPS");
    return steps ? std::atoi(steps) : 400;
}

class StoreModel : public Stage {
public:
    // Walks from the seed, and tells what went wrong.
    static std::string walk(std::uint64_t seed, int steps, const Weights& weights, bool isOnWire = false) {
        DataFolder data;
        Shared<World> world;
        std::optional<WalkServer> server;
        if (isOnWire) server.emplace(*world);
        world->seed = seed;
        world->dice.state = seed;
        world->weights = weights;
        world->steps = steps;
        return liveUntilDone([&] { return liveOnce(*world); });
    }

    static void walkEverySeed(const Weights& weights, bool isOnWire = false) {
        for (const std::uint64_t seed : seedsToWalk()) {
            const std::string failure = walk(seed, isOnWire ? stepsOnWire() : stepsToWalk(), weights, isOnWire);
            if (!failure.empty()) ADD_FAILURE() << failure;
        }
    }
};

// The network's share of each walk: answers come, late and out of turn, are refused and lost, and lives end.
constexpr Weights network(Weights player) {
    player.process = 30;
    player.deliver = 30;
    player.lose = 4;
    player.refuse = 6;
    player.frames = 8;
    player.calm = 1;
    player.kill = 4;
    return player;
}

constexpr Weights ECONOMY = network({.run = 12, .spend = 8, .boxes = 8, .unlockSong = 2, .buy = 2});
constexpr Weights USER_DATA =
    network({.run = 3, .spend = 2, .boxes = 2, .unlockSong = 6, .buy = 8, .choose = 10, .record = 8});
constexpr Weights CHALLENGE =
    network({.run = 2, .challengeRun = 14, .unlockChallengeSong = 3, .openChallenge = 4, .endSeason = 2});
// The player signs up with progress of their own, while answers are lost and lives end, and then plays on.
constexpr Weights SIGN_UP = network({.run = 8, .spend = 4, .boxes = 4, .buy = 3, .choose = 2, .signUp = 4});
// Seasons end often, and their prizes are claimed.
constexpr Weights PRIZES = [] {
    Weights weights = network({.run = 2, .challengeRun = 10, .openChallenge = 4, .endSeason = 3, .claim = 6});
    weights.lose = 10;  // of claims' answers, most of all
    return weights;
}();

// Seasons end while their scores are on their way, and the next ones are played before the old scores get through;
// some runs end after their season did.
constexpr Weights SEASON_ENDS = network({.run = 2,
                                         .challengeRun = 12,
                                         .unlockChallengeSong = 2,
                                         .openChallenge = 4,
                                         .endSeason = 2,
                                         .endSeasonPending = 3});

// All the stores at once, over the real transport: the backend takes each call as it comes, and the wire fails some.
constexpr Weights ON_THE_WIRE{.run = 6,
                              .spend = 5,
                              .boxes = 4,
                              .unlockSong = 2,
                              .buy = 3,
                              .choose = 3,
                              .record = 5,
                              .challengeRun = 6,
                              .unlockChallengeSong = 1,
                              .openChallenge = 3,
                              .endSeason = 1,
                              .frames = 8,
                              .calm = 1,
                              .kill = 3,
                              .wire = 10,
                              .settle = 6,
                              .claim = 2};

}  // namespace
