// The outcome of a request, and the plain GET: NetworkRequest::sendGetRequest(host, url).OnSuccess(...).OnError(...);
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/io/web.h"

class Component;

// Owned by its request: attach the callbacks at once and keep no reference. One outcome is called, never from inside
// the call that sends.
class Response {
public:
    using SuccessCallback = std::function<void(const std::string& body)>;
    using ErrorCallback = std::function<void(const std::string& reason, const std::string& body)>;

    Response& OnSuccess(SuccessCallback callback) {
        onSuccess_ = std::move(callback);
        return *this;
    }

    Response& OnError(ErrorCallback callback) {
        onError_ = std::move(callback);
        return *this;
    }

    void succeed(const std::string& body) const {
        if (onSuccess_) onSuccess_(body);
    }

    void fail(const std::string& reason, const std::string& body) const {
        if (onError_) onError_(reason, body);
    }

private:
    SuccessCallback onSuccess_;
    ErrorCallback onError_;
};

class NetworkRequest {
public:
    static Response& send(web::Request request);
    // Nothing is called once the host has gone.
    static Response& sendGetRequest(Component& host, const std::string& url);
};
