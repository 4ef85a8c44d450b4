#include "services/network_request.h"

#include <memory>

#include "engine/scene/component.h"

namespace {

Response& start(web::Request request, std::function<bool()> isStillWanted) {
    auto response = std::make_shared<Response>();
    web::send(std::move(request), [response, isStillWanted](const web::Response& answer) {
        if (!isStillWanted()) return;
        if (answer.ok()) {
            response->succeed(answer.body);
        } else {
            response->fail(answer.error, answer.body);
        }
    });
    return *response;
}

}  // namespace

Response& NetworkRequest::send(web::Request request) {
    return start(std::move(request), [] { return true; });
}

Response& NetworkRequest::sendGetRequest(Component& host, const std::string& url) {
    return start({.url = url}, [host = Ref(host)] { return bool(host); });
}
