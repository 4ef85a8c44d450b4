#include "online/client/cloud_call.h"

using Kelvor::Parse::ParseConnection;

namespace cloud {

Kelvor::Networking::Response& Call::send() const {
    if (const auto* form = std::get_if<web::Fields>(&body)) return ParseConnection::sendRequest(function, *form);
    return ParseConnection::sendRequestWithUploadHandler(function, std::get<json::Value>(body).dump());
}

ActionQueue& sendingQueue() {
    static ActionQueue queue;
    return queue;
}

}  // namespace cloud
