// Web requests that never block a frame and are answered on the main thread.
//
//     web::send({.url = url}, [](const web::Response& response) { ... });
//
//     web::Call call = web::send({.url = url});  // in a routine; ending the routine abandons the request
//     while (!call.isDone()) co_await nextFrame();
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string url{};
    Fields headers{};
    std::optional<std::string> body{};  // makes it a POST; of a form, unless a Content-Type header says otherwise
    std::size_t maxBytes = 8 << 20;     // a longer answer is a failure
    bool allowFile = false;             // file:// addresses, for those that the game itself made
    double deadline = 120;              // real seconds from the start after which it fails, however it goes
};

struct Response {
    int status = 0;       // the HTTP status, 200 for a file; 0 when no whole answer came
    std::string body{};   // also of an answer with an error status
    std::string error{};  // empty exactly when a whole answer came with a 2xx status

    bool ok() const { return error.empty(); }
    bool isNetworkError() const { return !ok() && status == 0; }
    bool isHttpError() const { return !ok() && status != 0; }
};

using Callback = std::function<void(const Response&)>;

struct Transfer;

// A handle on a request. One without a callback is abandoned with its last handle.
class Call {
public:
    Call() = default;
    explicit Call(std::shared_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}

    bool isDone() const;
    float progress() const;  // 0..1; stays 0 while the length is unknown
    const Response& response() const;
    // Moves the body out of the response.
    std::string takeBody();

    // Ends the request as a failure without calling back.
    void cancel();

private:
    std::shared_ptr<Transfer> transfer_;
};

// Starts the library, which takes some milliseconds, so that the first request need not.
void prepare();

// The answer comes from a later poll, never from inside this call. An empty or unusable address fails at the next
// poll. Only a GET without headers follows redirects, so that keys never reach another host. A request with a body
// goes out once: on a connection of its own, so that nothing sends it again when a reused connection turns out dead.
Call send(Request request, Callback onDone = {});

// Moves the open requests on and delivers the finished ones; the loop calls it at the start of every frame.
void poll();
bool isBusy();

// Real seconds without progress after which a request fails; 15 unless set.
void setStallTimeout(double seconds);

// A test may stand in for the network, to answer each request when and how it likes. While one is set, every request
// with a usable address goes to it, waits for as long as it likes, and the answer it gives is delivered by the next
// poll. An empty stand-in gives the network back.
using Answer = std::function<void(Response)>;
using StandIn = std::function<void(const Request&, Answer)>;
void setStandIn(StandIn standIn);

// "a=1&b=2", escaped: a form body or a query.
std::string form(const Fields& fields);

// Whether the text is an http or https address with a host.
bool isWebAddress(std::string_view text);
// Whether a web address leads to this machine: localhost, 127.0.0.0/8 or ::1.
bool isLoopbackAddress(std::string_view text);

// The file:// address of an absolute path.
std::string fileUrl(std::string_view path);

// The address without its credentials, query and fragment, fit for a log.
std::string loggable(std::string_view url);

}  // namespace web
