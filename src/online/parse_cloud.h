// The transport to the backend: one POST for each call of a cloud function. It keeps no queue and never retries.
#pragma once

#include <string>

#include "engine/io/web.h"
#include "services/network_request.h"

// Where the backend is and how to be let in; filled from the configuration's "backend" on first use.
struct ParseCloud {
    std::string serverUrl;  // the remote configuration may replace it
    std::string appId;
    std::string restApiKey;
    bool inTesting = false;
    std::string serverUrlTest;

    static ParseCloud& instance();

    const std::string& activeUrl() const { return inTesting ? serverUrlTest : serverUrl; }
};

class ParseConnection {
public:
    static Response& sendRequest(const std::string& cloudFunction, const web::Fields& formFields = {});
    static Response& sendRequestWithUploadHandler(const std::string& cloudFunction, std::string jsonParams);
};
