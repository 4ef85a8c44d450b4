// A web server on loopback that answers as it is told, well or badly, and remembers what it was asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class HttpPeer {
public:
    enum class Fault {
        None,
        Silent,  // takes the request and never answers
        Stall,   // sends half the body and then nothing
        Cut,     // sends half the body and hangs up
    };

    struct Reply {
        std::string body{};
        int status = 200;
        Fault fault = Fault::None;
        std::map<std::string, std::string> headers{};
    };

    struct Request {
        std::string method;
        std::string path;  // unescaped, without the query
        std::string body;
        std::map<std::string, std::string> headers;
        std::map<std::string, std::string> parameters;  // of the query and of a form body
    };

    HttpPeer();
    ~HttpPeer();

    std::string url(const std::string& path = "") const;
    // An address that refuses connections.
    static std::string deadUrl();

    // Sets or replaces the answer for a path; the path "*" stands for all others, which otherwise get a 404.
    void serve(const std::string& path, Reply reply);
    // The handler runs on a thread of the server.
    void handle(const std::string& path, std::function<Reply(const Request&)> handler);

    std::vector<Request> requests() const;

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

// Delivers web answers, without running frames, until no request is open.
void finishWebRequests();
