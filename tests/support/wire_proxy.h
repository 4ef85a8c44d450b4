// A proxy on loopback in front of a web server, that passes each call on or fails it in one of the ways that the wire
// can, and remembers what came. In front of the real backend it loses answers that the backend has applied.
//
//     WireProxy proxy(backend.config()["backend"]["url"]);
//     config::set("backend.url", proxy.url());
//     proxy.fail("updateUserData", WireProxy::Mode::ForwardThenCut);  // the next call of it, then all pass again
#pragma once

#include <memory>
#include <string>
#include <vector>

class WireProxy {
public:
    enum class Mode {
        Forward,                // passes the call on, and its answer back
        ForwardThenCut,         // passes it on, then hangs up without a byte of the answer
        ForwardThenBadGateway,  // passes it on, then answers 502 in place of the answer
        Delay,                  // passes it on, and holds the answer back for the given seconds
        Hang,                   // keeps it, and neither passes it on nor answers
        Drip,                   // keeps it, and answers one byte every given seconds, without end
        Portal,                 // keeps it, and answers 200 with a web page, as a captive portal does
    };

    struct Seen {
        std::string path;
        std::string requestId;  // of the X-Parse-Request-Id header, or empty
        std::string body;
        Mode mode;
        bool isForwarded;  // reached the server behind
    };

    /// Stands for the server at that http address on loopback; its path, if any, is kept.
    explicit WireProxy(const std::string& target);
    ~WireProxy();

    /// The target's address, through the proxy.
    std::string url() const;

    /// The next `times` calls whose path ends with `function` (or any call, for an empty one) meet the mode; the later
    /// ones pass. `seconds` is the delay, or the time between the drip's bytes.
    void fail(const std::string& function, Mode mode, int times = 1, double seconds = 3);

    /// Every call passes from now on.
    void passAll();

    std::vector<Seen> requests() const;
    /// The calls of that function that reached the server behind.
    std::vector<Seen> forwarded(const std::string& function) const;

private:
    struct Server;
    std::unique_ptr<Server> server_;
};
