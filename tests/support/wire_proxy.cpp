/*
 * Accepts connections on a loopback port, reads HTTP requests off each, and passes them to the
 * target server or fails them as a rule asks. One thread accepts, and each connection gets a
 * thread of its own that alternates readRequest and answer until one of them reports the end. The
 * rules and the record of calls are shared with the test's thread under one mutex, which is not
 * held during network traffic. Destruction raises isStopping, shuts the sockets down to wake
 * blocked threads, and joins them before it closes the sockets.
 */
#include "support/wire_proxy.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

struct Asked {
    std::string method, path, body;
    httplib::Headers headers;
};

std::string lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string answerText(int status, const std::string& reason, const std::string& type, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Type: " + type +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// send may take only part of the bytes, so the rest is offered again until none is left. False
// means that the client can no longer be written to, and MSG_NOSIGNAL makes that an error instead
// of a signal.
bool writeAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

// The listener, port and target are written before the accepting thread starts and only read
// afterwards, so they need no lock.
struct WireProxy::Server {
    struct Rule {
        std::string function;
        Mode mode;
        int times;
        double seconds;
    };

    // A connection reads calls one after another, as long as the client keeps it.
    void serve(int socket) {
        std::string buffer;
        while (const std::optional<Asked> asked = readRequest(socket, buffer)) {
            if (!answer(socket, *asked)) break;
        }
        ::shutdown(socket, SHUT_RDWR);
    }

    // The buffer belongs to the connection and outlives the call: one read may bring the end of
    // this request and the start of the next, and what is left over is kept for the next call.
    // Nothing is returned when the client closes before a whole request has come.
    std::optional<Asked> readRequest(int socket, std::string& buffer) {
        std::size_t end = 0;
        while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (!receive(socket, buffer)) return std::nullopt;
        }
        Asked asked;
        std::istringstream head(buffer.substr(0, end));
        std::string line;
        std::getline(head, line);
        std::istringstream requestLine(line);
        requestLine >> asked.method >> asked.path;
        std::size_t length = 0;
        while (std::getline(head, line)) {
            // getline splits at the line feed and leaves the carriage return, which would
            // otherwise end up in the header's value.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const auto colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string name = line.substr(0, colon);
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            if (lower(name) == "content-length") length = std::stoul(value);
            asked.headers.emplace(std::move(name), std::move(value));
        }
        // The 4 is the blank line's \r\n\r\n, so the buffer now starts with whatever part of the
        // body came along with the head.
        buffer.erase(0, end + 4);
        while (buffer.size() < length) {
            if (!receive(socket, buffer)) return std::nullopt;
        }
        asked.body = buffer.substr(0, length);
        buffer.erase(0, length);
        return asked;
    }

    bool receive(int socket, std::string& buffer) {
        char bytes[16384];
        const ssize_t count = ::recv(socket, bytes, sizeof bytes, 0);
        if (count <= 0) return false;
        buffer.append(bytes, static_cast<std::size_t>(count));
        return true;
    }

    // The first rule in the order of the fail() calls wins, and pays one of its times. With times
    // 2, the first matching call leaves 1, the second leaves 0, and the third finds no rule and is
    // forwarded. A used-up rule stays in the list but no longer matches. The rule is copied out
    // under the lock, because fail() and passAll() may change the list while the call is still
    // being answered.
    Rule ruleFor(const std::string& path) {
        const std::lock_guard lock(mutex);
        const auto rule = std::ranges::find_if(
            rules, [&](const Rule& rule) { return rule.times > 0 && path.ends_with(rule.function); });
        if (rule == rules.end()) return {"", Mode::Forward, 0, 0};
        --rule->times;
        return *rule;
    }

    // False when the connection ends here.
    bool answer(int socket, const Asked& asked) {
        const Rule rule = ruleFor(asked.path);
        const bool isForwarded = rule.mode == Mode::Forward || rule.mode == Mode::ForwardThenCut ||
                                 rule.mode == Mode::ForwardThenBadGateway || rule.mode == Mode::Delay;
        const auto id = asked.headers.find("X-Parse-Request-Id");
        {
            // Noted before anything is forwarded or waited for, so a test can see a call whose
            // answer is still held back or never comes.
            const std::lock_guard lock(mutex);
            seen.push_back(
                {asked.path, id == asked.headers.end() ? "" : id->second, asked.body, rule.mode, isForwarded});
        }
        std::string reply;
        // The target has dealt with the call before the mode is applied, so the modes that forward
        // and then fail lose the answer but not its effect.
        if (isForwarded) reply = forward(asked);
        switch (rule.mode) {
            case Mode::Forward: return writeAll(socket, reply);
            // Nothing is written. False ends the loop in serve, which shuts the connection down.
            case Mode::ForwardThenCut: return false;
            case Mode::ForwardThenBadGateway:
                return writeAll(socket, answerText(502, "Bad Gateway", "text/html", "<html>Bad gateway</html>"));
            case Mode::Delay: return !waitOrStop(rule.seconds) && writeAll(socket, reply);
            case Mode::Hang:
                // Wakes ten times a second to look at the client, so that the thread ends soon
                // after the client gives up.
                while (!waitOrStop(0.1)) {
                    if (isClosedByClient(socket)) return false;
                }
                return false;
            // The head promises 1000000 bytes, so a client that has got one byte still waits for
            // the rest. The loop ends when a write fails or the proxy stops.
            case Mode::Drip: {
                // The head at once, so that every byte that follows is one of the answer's body.
                if (!writeAll(socket,
                              "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                              "1000000\r\n\r\n")) {
                    return false;
                }
                while (writeAll(socket, " ")) {
                    if (waitOrStop(rule.seconds)) break;
                }
                return false;
            }
            case Mode::Portal:
                return writeAll(socket, answerText(200, "OK", "text/html",
                                                   "<html><body>Sign in to the lounge's network</body></html>"));
        }
        return false;
    }

    // A socket that is readable but yields zero bytes has been closed by the other end. The poll
    // doesn't wait, and MSG_PEEK leaves any real byte in place for the next readRequest.
    static bool isClosedByClient(int socket) {
        pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
        if (::poll(&watched, 1, 0) <= 0) return false;
        char byte = 0;
        return ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    }

    // Opens a new connection to the target for each call. Any method but POST is sent as a GET.
    std::string forward(const Asked& asked) {
        httplib::Client client(targetHost, targetPort);
        client.set_read_timeout(std::chrono::minutes(2));
        httplib::Headers headers;
        for (const auto& [name, value] : asked.headers) {
            const std::string key = lower(name);
            // These headers concern the client's connection to the proxy, and httplib writes its
            // own for the connection to the target.
            if (key != "host" && key != "content-length" && key != "accept-encoding" && key != "connection") {
                headers.emplace(name, value);
            }
        }
        const auto type = asked.headers.find("Content-Type");
        const std::string contentType = type == asked.headers.end() ? "text/plain" : type->second;
        const httplib::Result result = asked.method == "POST"
                                           ? client.Post(asked.path, headers, asked.body, contentType)
                                           : client.Get(asked.path, headers);
        // A target that can't be reached still gives the client an HTTP answer, where an empty
        // reply would leave it waiting.
        if (!result) return answerText(504, "Gateway Timeout", "text/plain", "");
        const std::string answerType = result->get_header_value("Content-Type");
        // Only the status, type and body are carried back. The length is counted anew from the
        // body as httplib delivered it.
        return answerText(result->status, "Answer", answerType.empty() ? "text/plain" : answerType, result->body);
    }

    // True when the proxy is stopping.
    bool waitOrStop(double seconds) {
        std::unique_lock lock(mutex);
        // The wait lets go of the mutex, so other connections go on meanwhile. isStopping is
        // tested first, so a wait begun after the stop returns at once.
        return stopped.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return isStopping; });
    }

    void acceptAll() {
        while (true) {
            const int socket = ::accept(listener, nullptr, nullptr);
            // Testing isStopping and adding the socket happen under one lock, as do raising the
            // flag and shutting the sockets down in the destructor. A new connection is thus
            // either in the set in time to be shut down, or closed here.
            const std::lock_guard lock(mutex);
            if (socket < 0 || isStopping) {
                if (socket >= 0) ::close(socket);
                return;
            }
            sockets.insert(socket);
            connections.emplace_back([this, socket] { serve(socket); });
        }
    }

    int listener = -1;
    int port = 0;
    std::string targetHost;
    int targetPort = 0;
    std::string targetPath;
    std::thread acceptor;
    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool isStopping = false;
    std::vector<Rule> rules;
    std::vector<Seen> seen;
    // Descriptors stay open until the destructor has joined every thread. Closed earlier, a number
    // could be given to another connection, and the destructor would then shut down or close the
    // wrong one.
    std::set<int> sockets;
    std::vector<std::thread> connections;
};

WireProxy::WireProxy(const std::string& target) : server_(std::make_unique<Server>()) {
    // Holds for the whole process: a write to a closed connection returns an error and doesn't end
    // the test run.
    std::signal(SIGPIPE, SIG_IGN);
    constexpr std::string_view scheme = "http://";
    if (!target.starts_with(scheme)) throw std::invalid_argument("The proxy stands for an http address: " + target);
    const std::string rest = target.substr(scheme.size());
    const std::size_t slash = std::min(rest.find('/'), rest.size());
    const std::string authority = rest.substr(0, slash);
    const std::size_t colon = authority.rfind(':');
    server_->targetHost = authority.substr(0, colon);
    server_->targetPort = colon == std::string::npos ? 80 : std::stoi(authority.substr(colon + 1));
    server_->targetPath = rest.substr(slash);

    server_->listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the system choose a free one; getsockname then reads back
    // which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(server_->listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(server_->listener, 16) != 0 ||
        ::getsockname(server_->listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("The proxy found no free port on loopback");
    }
    server_->port = ntohs(address.sin_port);
    server_->acceptor = std::thread([this] { server_->acceptAll(); });
}

WireProxy::~WireProxy() {
    {
        const std::lock_guard lock(server_->mutex);
        server_->isStopping = true;
        for (const int socket : server_->sockets) ::shutdown(socket, SHUT_RDWR);
    }
    server_->stopped.notify_all();
    ::shutdown(server_->listener, SHUT_RDWR);
    // The accepting thread is joined first, as it alone adds to connections; after that the list
    // can be walked without the lock. Joining under the lock would hang, since the connection
    // threads take it too.
    server_->acceptor.join();
    for (std::thread& connection : server_->connections) connection.join();
    for (const int socket : server_->sockets) ::close(socket);
    ::close(server_->listener);
}

std::string WireProxy::url() const {
    return "http://127.0.0.1:" + std::to_string(server_->port) + server_->targetPath;
}

void WireProxy::fail(const std::string& function, Mode mode, int times, double seconds) {
    const std::lock_guard lock(server_->mutex);
    server_->rules.push_back({function, mode, times, seconds});
}

// Drops rules with times left as well. A call already being answered keeps the copy of its rule.
void WireProxy::passAll() {
    const std::lock_guard lock(server_->mutex);
    server_->rules.clear();
}

std::vector<WireProxy::Seen> WireProxy::requests() const {
    const std::lock_guard lock(server_->mutex);
    return server_->seen;
}

std::vector<WireProxy::Seen> WireProxy::forwarded(const std::string& function) const {
    std::vector<Seen> calls = requests();
    std::erase_if(calls, [&](const Seen& call) { return !call.isForwarded || !call.path.ends_with(function); });
    return calls;
}
