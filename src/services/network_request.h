// The outcome of a request, and the plain GET: NetworkRequest::sendGetRequest(host, url).OnSuccess(...).OnError(...);
#pragma once

#include <functional>
#include <string>

#include "engine/io/web.h"

class Component;

namespace Kelvor::Networking {

using OnSuccess = std::function<void(const std::string& body)>;
using OnError = std::function<void(const std::string& reason, const std::string& body)>;

// Owned by its request: attach the callbacks at once and keep no reference. One outcome is called, never from inside
// the call that sends.
class Response {
public:
    Response& OnSuccess(Networking::OnSuccess callback);
    Response& OnError(Networking::OnError callback);
    // For a caller that needs no details; it hears after the other one.
    Response& OnError(std::function<void()> callback);
    // Hears every outcome, as it came, before the others.
    Response& OnAnswer(std::function<void(const web::Response&)> callback);

    void deliver(const web::Response& answer) const;

private:
    Networking::OnSuccess onSuccess_;
    Networking::OnError onError_;
    std::function<void()> DLG_OnError_;
    std::function<void(const web::Response&)> onAnswer_;
};

// Nothing is called once the host has gone.
class NetworkRequest {
public:
    static Response& send(Component& host, web::Request request);
    static Response& sendGetRequest(Component& host, const std::string& url);
};

}  // namespace Kelvor::Networking
