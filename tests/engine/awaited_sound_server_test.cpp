// When the game waits for a sound server before it first asks the library for a device: only where the player has a
// server that the library would try first, and while none of its sockets answers.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/sound_server.h"
#include "support/temp_folder.h"

namespace {

// An environment variable set, or unset, while this lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentVariable() { was_ ? setenv(name_, was_->c_str(), 1) : unsetenv(name_); }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> was_;
};

// A socket that takes connections, as a running server's does.
class ListeningSocket {
public:
    explicit ListeningSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(listen(fd_, 4), 0);
    }
    ~ListeningSocket() { close(fd_); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

private:
    int fd_;
};

TEST(AwaitedSoundServer, OnlyAServerThatIsTriedFirstAndDoesNotAnswer) {
    const TempFolder home;
    const std::string dead = (home / "dead").string(), alive = (home / "alive").string();
    const ListeningSocket listening(alive);
    // A socket left behind by a server that was killed answers nothing.
    { const ListeningSocket gone(dead); }

    struct Case {
        const char* name;
        const char* server;      // PULSE_SERVER, with {dead} and {alive} for the two sockets
        bool runtimeFolder;      // whether a server has run in this session
        const char* drivers;     // ALSOFT_DRIVERS
        const char* playerFile;  // the player's ~/.alsoftrc
        bool awaited;
    };
    const Case cases[] = {
        {"no server configured: sound goes straight to the hardware", nullptr, false, nullptr, "", false},
        {"the session's server is not up", nullptr, true, nullptr, "", true},
        {"the named server is not up", "unix:{dead}", false, nullptr, "", true},
        {"the named server answers", "unix:{alive}", false, nullptr, "", false},
        {"a plain path that answers", "{alive}", false, nullptr, "", false},
        {"one of a list answers", "{machine}unix:{dead} unix:{alive}", false, nullptr, "", false},
        {"a server over the network is not ours to judge", "tcp:127.0.0.1:4713", false, nullptr, "", false},
        {"the player tries another output first", "unix:{dead}", false, "alsa,pulse", "", false},
        {"the player leaves out another output", "unix:{dead}", false, "-oss,", "", true},
        {"the player leaves out the server", "unix:{dead}", false, "-pulse,", "", false},
        {"the player's file tries another output", "unix:{dead}", false, nullptr, "[general]\ndrivers = alsa\n", false},
        {"a key of another section", "unix:{dead}", false, nullptr, "[alsa]\ndrivers = alsa\n", true},
        {"the environment over the file", "unix:{dead}", false, "pulse", "drivers = alsa\n", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::optional<std::string> server;
        if (each.server) {
            server = each.server;
            for (const auto& [mark, path] : {std::pair{std::string("{dead}"), dead}, {std::string("{alive}"), alive}}) {
                if (const auto at = server->find(mark); at != std::string::npos) server->replace(at, mark.size(), path);
            }
        }
        const TempFolder session;
        if (each.runtimeFolder) std::filesystem::create_directory(session / "pulse");
        std::ofstream(home / ".alsoftrc") << each.playerFile;
        const EnvironmentVariable variables[] = {
            {"PULSE_SERVER", server ? server->c_str() : nullptr},
            {"XDG_RUNTIME_DIR", session.path().c_str()},
            {"PULSE_RUNTIME_PATH", nullptr},
            {"ALSOFT_DRIVERS", each.drivers},
            {"ALSOFT_CONF", nullptr},
            {"HOME", home.path().c_str()},
            {"XDG_CONFIG_HOME", nullptr},
        };
        EXPECT_EQ(audio::isSoundServerAwaited(), each.awaited);
    }
}

}  // namespace
