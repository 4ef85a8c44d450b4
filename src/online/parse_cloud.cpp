/*
 * Turns each call of a cloud function into a POST to the configured backend. ParseConnection's
 * static methods pass to the one ParseCloud, whose two send methods differ only in how the body is
 * encoded and meet in post. That adds the address, the keys and the optional request id, and
 * returns the Response on which the caller hangs its handlers.
 */
#include "online/parse_cloud.h"

#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "platform/config.h"

namespace Kelvor::Parse {

using Networking::Response;

ParseCloud& ParseCloud::instance() {
    // Starts empty, so the first call adds the component under the persistent root and later calls
    // reuse it.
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

Response& ParseCloud::sendRequest(const std::string& cloudFunction, const web::Fields& formFields,
                                  const std::string& requestId) {
    return post(cloudFunction, "application/x-www-form-urlencoded", web::form(formFields), requestId);
}

Response& ParseCloud::sendRequestWithUploadHandler(const std::string& cloudFunction, std::string jsonParams,
                                                   const std::string& requestId) {
    return post(cloudFunction, "application/json", std::move(jsonParams), requestId);
}

Response& ParseCloud::post(const std::string& cloudFunction, const char* contentType, std::string body,
                           const std::string& requestId) {
    // The address is worked out anew for each call, so a replaced serverUrl holds from the next
    // one. With no address configured the URL stays empty, rather than becoming a bare
    // "/functions/getSongListV3".
    web::Request request{
        .url = activeUrl().empty() ? "" : activeUrl() + "/functions/" + cloudFunction,
        .headers = {{"Content-Type", contentType},
                    {"X-Parse-Application-Id", appId},
                    {"X-Parse-REST-API-Key", restApiKey}},
        .body = std::move(body),
        .deadline = callDeadline,
    };
    if (!requestId.empty()) request.headers.emplace_back("X-Parse-Request-Id", requestId);
    // Hooked on before the caller gets the Response, so it precedes the caller's own handlers. An
    // error status from the backend still counts as reached; only a network error doesn't.
    return Networking::NetworkRequest::send(*this, std::move(request)).OnAnswer([this](const web::Response& answer) {
        reachedBackend_ = !answer.isNetworkError();
    });
}

Response& ParseConnection::sendRequest(const std::string& cloudFunction, const web::Fields& formFields,
                                       const std::string& requestId) {
    return ParseCloud::instance().sendRequest(cloudFunction, formFields, requestId);
}

Response& ParseConnection::sendRequestWithUploadHandler(const std::string& cloudFunction, std::string jsonParams,
                                                        const std::string& requestId) {
    return ParseCloud::instance().sendRequestWithUploadHandler(cloudFunction, std::move(jsonParams), requestId);
}

}  // namespace Kelvor::Parse
