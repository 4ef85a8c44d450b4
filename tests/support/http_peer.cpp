/*
 * Runs an HTTP server on loopback that records what it is asked and answers from handlers, or
 * breaks the answer off on purpose. httplib calls answer on its own threads; replyTo finds the
 * reply there, and answer then acts out its fault. The handlers, the requests and isStopping are
 * shared with the test's thread and guarded by the mutex. Replies that hang wait for isStopping,
 * which the destructor sets before it joins the thread.
 */
#include "support/http_peer.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "engine/io/web.h"

using namespace std::chrono_literals;

struct HttpPeer::Server {
    void answer(const httplib::Request& asked, httplib::Response& response) {
        const Reply reply = replyTo({asked.method,
                                     asked.path,
                                     asked.body,
                                     {asked.headers.begin(), asked.headers.end()},
                                     {asked.params.begin(), asked.params.end()}});
        // The client gets nothing, not even headers, until the peer is being destroyed.
        if (reply.fault == Fault::Silent) waitUntilStopping();
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) response.set_header(name, value);
        if (reply.fault == Fault::None || reply.fault == Fault::Silent) {
            response.body = reply.body;
            return;
        }
        // The full length is announced but only half is sent: 5 bytes of 10. Returning false then
        // makes httplib drop the connection, after a wait if the fault is Stall. The provider runs
        // after this function has returned, so it holds its own copy of the reply.
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size() / 2);
                                          if (reply.fault == Fault::Stall) waitUntilStopping();
                                          return false;
                                      });
    }

    Reply replyTo(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so a request that ends in 404 is listed too.
        requests.push_back(request);
        // A handler for the exact path wins over the one for "*".
        const auto entry = handlers.find(handlers.contains(request.path) ? request.path : "*");
        if (entry == handlers.end()) return {.status = 404};
        // The handler is copied and runs without the lock, so it may call handle or requests
        // itself, and replacing it meanwhile does no harm.
        const auto handler = entry->second;
        lock.unlock();
        return handler(request);
    }

    void waitUntilStopping() {
        std::unique_lock lock(mutex);
        // The condition is checked before sleeping, so a request that arrives once stopping has
        // begun does not hang.
        stopped.wait(lock, [this] { return isStopping; });
    }

    httplib::Server http;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable stopped;
    bool isStopping = false;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;
};

HttpPeer::HttpPeer() : server_(std::make_unique<Server>()) {
    // Writing to a client that has hung up would otherwise end the whole test process. The setting
    // holds for the process, not just for this peer.
    std::signal(SIGPIPE, SIG_IGN);
    const auto answer = [this](const auto& request, auto& response) { server_->answer(request, response); };
    server_->http.Get(".*", answer).Post(".*", answer);
    server_->http.set_keep_alive_max_count(1);          // an idle connection would hold up stopping
    server_->http.set_socket_options([](socket_t) {});  // by default two peers may share one port
    // Binding happens before the thread starts, so a failure can be thrown from here and the port
    // is known to url.
    server_->port = server_->http.bind_to_any_port("127.0.0.1");
    if (server_->port < 0) throw std::runtime_error("No free port on loopback");
    // The constructor then waits until the server runs, so the destructor cannot call stop before
    // there is something to stop.
    server_->thread = std::thread([this] { server_->http.listen_after_bind(); });
    while (!server_->http.is_running()) std::this_thread::sleep_for(1ms);
}

HttpPeer::~HttpPeer() {
    {
        const std::lock_guard lock(server_->mutex);
        // Set under the mutex, so that a waiter between its check and its sleep cannot miss the
        // wake-up.
        server_->isStopping = true;
    }
    // The waiting replies have to wake before the join, or the server's thread would wait for them
    // forever.
    server_->stopped.notify_all();
    server_->http.stop();
    server_->thread.join();
}

std::string HttpPeer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(server_->port) + path;
}

std::string HttpPeer::deadUrl() {
    return "http://127.0.0.1:1";
}

void HttpPeer::serve(const std::string& path, Reply reply) {
    handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void HttpPeer::handle(const std::string& path, std::function<Reply(const Request&)> handler) {
    const std::lock_guard lock(server_->mutex);
    // A later handler for the same path replaces the earlier one.
    server_->handlers[path] = std::move(handler);
}

std::vector<HttpPeer::Request> HttpPeer::requests() const {
    const std::lock_guard lock(server_->mutex);
    // The caller gets a copy, as the server may add requests at any time.
    return server_->requests;
}

void finishWebRequests() {
    // The first poll comes before the first check, and the one after each sleep lets finished
    // requests be taken in.
    for (web::poll(); web::isBusy(); web::poll()) std::this_thread::sleep_for(1ms);
}
