#include "online/parse_cloud.h"

#include "platform/config.h"

namespace {

Response& post(const std::string& cloudFunction, const char* contentType, std::string body) {
    const ParseCloud& cloud = ParseCloud::instance();
    web::Request request{
        .url = cloud.activeUrl().empty() ? "" : cloud.activeUrl() + "/functions/" + cloudFunction,
        .headers = {{"Content-Type", contentType},
                    {"X-Parse-Application-Id", cloud.appId},
                    {"X-Parse-REST-API-Key", cloud.restApiKey}},
        .body = std::move(body),
    };
    return NetworkRequest::send(std::move(request));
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
