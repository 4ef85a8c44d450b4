#include "services/network_request.h"

#include <memory>

#include "engine/io/web.h"
#include "engine/scene/component.h"

Response& NetworkRequest::sendGetRequest(Component& host, const std::string& url) {
    auto response = std::make_shared<Response>();
    web::send({.url = url}, [response, host = Ref<Component>(host)](const web::Response& answer) {
        if (!host) return;
        if (answer.ok()) {
            response->succeed(answer.body);
        } else {
            response->fail(answer.error, answer.body);
        }
    });
    return *response;
}
