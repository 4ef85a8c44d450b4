/*
 * Turns a web answer into calls on the callbacks chained onto a Response. send returns a reference
 * to a shared Response, its setters fill the slots, and deliver reads them when the answer comes.
 * A setter called twice keeps only the last callback.
 */
#include "services/network_request.h"

#include <memory>
#include <utility>

#include "engine/scene/component.h"

namespace Kelvor::Networking {

Response& Response::OnSuccess(Networking::OnSuccess callback) {
    onSuccess_ = std::move(callback);
    return *this;
}

Response& Response::OnError(Networking::OnError callback) {
    onError_ = std::move(callback);
    return *this;
}

Response& Response::OnError(std::function<void()> callback) {
    DLG_OnError_ = std::move(callback);
    return *this;
}

Response& Response::OnAnswer(std::function<void(const web::Response&)> callback) {
    onAnswer_ = std::move(callback);
    return *this;
}

void Response::deliver(const web::Response& answer) const {
    if (onAnswer_) onAnswer_(answer);
    if (answer.ok()) {
        if (onSuccess_) onSuccess_(answer.body);
        return;
    }
    if (onError_) onError_(answer.error, answer.body);
    if (DLG_OnError_) DLG_OnError_();
}

Response& NetworkRequest::send(Component& host, web::Request request) {
    const auto response = std::make_shared<Response>();
    // The lambda's copy of the shared pointer keeps the Response alive after send returns, and Ref
    // lets it notice that the host has gone.
    web::send(std::move(request), [response, host = Ref(host)](const web::Response& answer) {
        if (host) response->deliver(answer);
    });
    return *response;
}

Response& NetworkRequest::sendGetRequest(Component& host, const std::string& url) {
    return send(host, {.url = url});
}

}  // namespace Kelvor::Networking
