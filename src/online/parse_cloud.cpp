#include "online/parse_cloud.h"

#include <memory>

#include "engine/io/log.h"
#include "platform/config.h"

namespace {

bool holdsResult(const std::string& answer) {
    const auto value = json::parse(answer);
    return value && value->contains("result");
}

Response& post(const std::string& cloudFunction, const char* contentType, std::string body) {
    const ParseCloud& cloud = ParseCloud::instance();
    web::Request request{
        .url = cloud.activeUrl().empty() ? "" : cloud.activeUrl() + "/functions/" + cloudFunction,
        .headers = {{"Content-Type", contentType},
                    {"X-Parse-Application-Id", cloud.appId},
                    {"X-Parse-REST-API-Key", cloud.restApiKey}},
        .body = std::move(body),
    };
    auto response = std::make_shared<Response>();
    web::send(std::move(request), [response, cloudFunction](const web::Response& answer) {
        if (!answer.ok()) {
            response->fail(answer.error, answer.body);
        } else if (holdsResult(answer.body)) {
            response->succeed(answer.body);
        } else {
            Log::warn("{}: the answer is not the backend's", cloudFunction);
            response->fail(ParseConnection::UNREADABLE_ANSWER, answer.body);
        }
    });
    return *response;
}

}  // namespace

ParseCloud& ParseCloud::instance() {
    static ParseCloud cloud{
        .serverUrl = config::getString("backend.url"),
        .appId = config::getString("backend.appId"),
        .restApiKey = config::getString("backend.restApiKey"),
        .inTesting = config::getBool("backend.inTesting"),
        .serverUrlTest = config::getString("backend.testUrl"),
    };
    return cloud;
}

Response& ParseConnection::sendRequest(const std::string& cloudFunction, const web::Fields& formFields) {
    return post(cloudFunction, "application/x-www-form-urlencoded", web::form(formFields));
}

Response& ParseConnection::sendRequestWithUploadHandler(const std::string& cloudFunction, std::string jsonParams) {
    return post(cloudFunction, "application/json", std::move(jsonParams));
}
