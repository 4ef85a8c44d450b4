// The transport to the backend: one POST for each call of a cloud function. It keeps no queue and never retries.
// A call that changes what the backend keeps names itself by a request id, which the backend applies once: a copy of
// a call that it has already taken is answered with DUPLICATE_REQUEST and changes nothing.
#pragma once

#include <string>

#include "engine/io/web.h"
#include "engine/scene/component.h"
#include "services/network_request.h"

namespace Kelvor::Parse {

// Knows where the backend is and how to be let in, from the configuration's "backend".
class ParseCloud : public Component {
public:
    // Error code of the backend's answer to a request id that it has already taken.
    static constexpr int DUPLICATE_REQUEST = 159;
    // Real seconds that a call may take in all: a server that drips its answer must not hold the send queue.
    static constexpr double CALL_DEADLINE = 30;

    // Made on first use. It outlives every scene, and so do the requests and routines that run on it.
    static ParseCloud& instance();

    ParseCloud();

    const std::string& activeUrl() const { return inTesting ? serverUrlTest : serverUrl; }
    // Whether the call that came back last had any answer from the backend, of whatever status. A handler of a failed
    // call asks it to tell a lost connection from a refusal.
    bool reachedBackend() const { return reachedBackend_; }

    // An empty request id sends none.
    Networking::Response& sendRequest(const std::string& cloudFunction, const web::Fields& formFields,
                                      const std::string& requestId = "");
    Networking::Response& sendRequestWithUploadHandler(const std::string& cloudFunction, std::string jsonParams,
                                                       const std::string& requestId = "");

    std::string serverUrl;  // the remote configuration may replace it
    std::string appId;
    std::string restApiKey;
    bool inTesting;
    std::string serverUrlTest;
    // Real seconds that each call may take in all: CALL_DEADLINE, which only a test shortens.
    double callDeadline = CALL_DEADLINE;

private:
    bool reachedBackend_ = true;

    Networking::Response& post(const std::string& cloudFunction, const char* contentType, std::string body,
                               const std::string& requestId);
};

// The same two requests, on the one transport.
class ParseConnection {
public:
    static Networking::Response& sendRequest(const std::string& cloudFunction, const web::Fields& formFields = {},
                                             const std::string& requestId = "");
    static Networking::Response& sendRequestWithUploadHandler(const std::string& cloudFunction, std::string jsonParams,
                                                              const std::string& requestId = "");
};

}  // namespace Kelvor::Parse
