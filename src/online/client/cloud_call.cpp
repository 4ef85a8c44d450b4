#include "online/client/cloud_call.h"

#include <random>

using Kelvor::Parse::ParseConnection;

namespace cloud {

Kelvor::Networking::Response& Call::send() const {
    const std::string id = requestId.empty() ? newRequestId() : requestId;
    if (const auto* form = std::get_if<web::Fields>(&body)) return ParseConnection::sendRequest(function, *form, id);
    return ParseConnection::sendRequestWithUploadHandler(function, std::get<json::Value>(body).dump(), id);
}

std::string newRequestId() {
    static std::random_device source;
    std::uniform_int_distribution<unsigned> digit(0, 15);
    std::string id(32, '0');
    for (char& character : id) character = "0123456789abcdef"[digit(source)];
    return id;
}

bool isRepeatAnswer(std::string_view text) {
    const json::Value answer = json::parse(text).value_or(json::Value());
    return answer["code"].isInteger() && answer["code"].toInteger() == Kelvor::Parse::ParseCloud::DUPLICATE_REQUEST;
}

ActionQueue& sendingQueue() {
    static ActionQueue queue;
    return queue;
}

}  // namespace cloud
