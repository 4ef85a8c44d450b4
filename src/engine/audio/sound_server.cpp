#include "engine/audio/sound_server.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/library_settings.h"

namespace audio {
namespace {

constexpr std::string_view SERVER_DRIVER = "pulse";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The library tries the outputs of its list in order; one marked with '-' is never tried, and a list that names none
// to try (or none at all) tries every one, the server first.
bool serverComesFirst() {
    const char* given = std::getenv("ALSOFT_DRIVERS");
    const std::string list = given ? given : playerSetting("general", "drivers").value_or("");
    bool excluded = false;
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        const std::string_view name = trimmed(std::string_view(list).substr(from, comma - from));
        from = comma + 1;
        if (name.empty()) continue;
        if (name.front() == '-') {
            excluded = excluded || name.substr(1) == SERVER_DRIVER;
            continue;
        }
        return name == SERVER_DRIVER;
    }
    return !excluded;
}

// The sockets at which the server is to be found, where they are known: those of PULSE_SERVER (a list, each perhaps
// marked with the machine it is for), else the one in the server's runtime folder, where a server has run in this
// session. Nothing when no server is configured; empty when one is reached otherwise than through a local socket.
std::optional<std::vector<std::string>> serverSockets() {
    if (const char* servers = std::getenv("PULSE_SERVER"); servers && *servers) {
        std::vector<std::string> sockets;
        const std::string list = servers;
        for (std::size_t from = 0; from < list.size();) {
            const std::size_t space = std::min(list.find_first_of(" \t", from), list.size());
            std::string_view server = std::string_view(list).substr(from, space - from);
            from = space + 1;
            if (server.empty()) continue;
            if (server.front() == '{') server.remove_prefix(std::min(server.size(), server.find('}') + 1));
            if (server.starts_with("unix:")) server.remove_prefix(5);
            if (!server.starts_with('/')) return std::vector<std::string>{};  // over the network: not for us to tell
            sockets.emplace_back(server);
        }
        return sockets;
    }
    const char* runtime = std::getenv("PULSE_RUNTIME_PATH");
    const char* session = std::getenv("XDG_RUNTIME_DIR");
    std::filesystem::path folder;
    if (runtime && *runtime == '/') {
        folder = runtime;
    } else if (session && *session == '/') {
        folder = std::filesystem::path(session) / "pulse";
    }
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error)) return std::nullopt;
    return std::vector<std::string>{(folder / "native").string()};
}

bool answers(const std::string& socketPath) {
    sockaddr_un address{};
    if (socketPath.size() >= sizeof(address.sun_path)) return true;  // not ours to judge
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return connected;
}

}  // namespace

bool isSoundServerAwaited() {
    if (!serverComesFirst()) return false;
    const auto sockets = serverSockets();
    if (!sockets || sockets->empty()) return false;
    for (const std::string& socketPath : *sockets) {
        if (answers(socketPath)) return false;
    }
    return true;
}

}  // namespace audio
