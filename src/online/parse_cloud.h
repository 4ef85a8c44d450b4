// The transport to the backend: one POST for each call of a cloud function. It keeps no queue and never retries.
#pragma once

#include <string>

#include "engine/io/web.h"
#include "engine/scene/component.h"
#include "services/network_request.h"

namespace Kelvor::Parse {

// Knows where the backend is and how to be let in, from the configuration's "backend".
class ParseCloud : public Component {
public:
    // Made on first use. It outlives every scene, and so do the requests and routines that run on it.
    static ParseCloud& instance();

    ParseCloud();

    const std::string& activeUrl() const { return inTesting ? serverUrlTest : serverUrl; }
    // Whether the call that came back last had any answer from the backend, of whatever status. A handler of a failed
    // call asks it to tell a lost connection from a refusal.
    bool reachedBackend() const { return reachedBackend_; }

    Networking::Response& sendRequest(const std::string& cloudFunction, const web::Fields& formFields);
    Networking::Response& sendRequestWithUploadHandler(const std::string& cloudFunction, std::string jsonParams);

    std::string serverUrl;  // the remote configuration may replace it
    std::string appId;
    std::string restApiKey;
    bool inTesting;
    std::string serverUrlTest;

private:
    bool reachedBackend_ = true;

    Networking::Response& post(const std::string& cloudFunction, const char* contentType, std::string body);
};

// The same two requests, on the one transport.
class ParseConnection {
public:
    static Networking::Response& sendRequest(const std::string& cloudFunction, const web::Fields& formFields = {});
    static Networking::Response& sendRequestWithUploadHandler(const std::string& cloudFunction, std::string jsonParams);
};

}  // namespace Kelvor::Parse
