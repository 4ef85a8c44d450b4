#include "online/parse_cloud.h"

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "platform/config.h"

namespace Kelvor::Parse {

using Networking::Response;

ParseCloud& ParseCloud::instance() {
    static Ref<ParseCloud> cloud;
    if (!cloud) cloud = scenes::persistent().addChild("ParseCloud").add<ParseCloud>();
    return *cloud;
}

ParseCloud::ParseCloud()
    : serverUrl(config::getString("backend.url")),
      appId(config::getString("backend.appId")),
      restApiKey(config::getString("backend.restApiKey")),
      inTesting(config::getBool("backend.inTesting")),
      serverUrlTest(config::getString("backend.testUrl")) {}

Response& ParseCloud::sendRequest(const std::string& cloudFunction, const web::Fields& formFields) {
    return post(cloudFunction, "application/x-www-form-urlencoded", web::form(formFields));
}

Response& ParseCloud::sendRequestWithUploadHandler(const std::string& cloudFunction, std::string jsonParams) {
    return post(cloudFunction, "application/json", std::move(jsonParams));
}

Response& ParseCloud::post(const std::string& cloudFunction, const char* contentType, std::string body) {
    web::Request request{
        .url = activeUrl().empty() ? "" : activeUrl() + "/functions/" + cloudFunction,
        .headers = {{"Content-Type", contentType},
                    {"X-Parse-Application-Id", appId},
                    {"X-Parse-REST-API-Key", restApiKey}},
        .body = std::move(body),
    };
    return Networking::NetworkRequest::send(*this, std::move(request)).OnAnswer([this](const web::Response& answer) {
        reachedBackend_ = !answer.isNetworkError();
    });
}

Response& ParseConnection::sendRequest(const std::string& cloudFunction, const web::Fields& formFields) {
    return ParseCloud::instance().sendRequest(cloudFunction, formFields);
}

Response& ParseConnection::sendRequestWithUploadHandler(const std::string& cloudFunction, std::string jsonParams) {
    return ParseCloud::instance().sendRequestWithUploadHandler(cloudFunction, std::move(jsonParams));
}

}  // namespace Kelvor::Parse
