// How ParseClient makes a call: at once or in the send queue, with the answer read into its record.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/action_queue.h"
#include "engine/io/encoding.h"
#include "engine/io/log.h"
#include "online/parse_cloud.h"
#include "online/wire/records.h"

namespace cloud {

inline constexpr const char* UNREADABLE_ANSWER = "the answer can't be read, or lacks its record";

// At most 200 characters of what a peer sent, with its control characters escaped, for the log.
inline std::string peerText(std::string_view text) {
    return encoding::escapeControls(encoding::utf16Prefix(text, 200));
}

struct Call {
    std::string function;
    std::variant<web::Fields, json::Value> body{};
    // Names this very content to the backend, which applies it once however often it comes. A call that may be sent
    // again keeps its id with it; one without gets a fresh id.
    std::string requestId{};

    Kelvor::Networking::Response& send() const;
};

// Unique on every device: 128 random bits in hexadecimal.
std::string newRequestId();

// Whether the backend's answer says that it has already taken a request of this id.
bool isRepeatAnswer(std::string_view text);

// The body of a call whose acceptance is all that matters.
struct Accepted {
    bool result = false;
};

// A body of the form {"result": ...}. Its result is empty when the call failed.
template <class Body>
struct Answer : Body {
    std::string text;
    std::string reason;     // of the failure
    bool isRepeat = false;  // the backend had already taken this request: it was applied, but the answer is lost
};

template <class Body>
using Handler = std::function<void(Answer<Body>)>;

// Runs its calls one at a time.
ActionQueue& sendingQueue();

// Missing fields read as zero, so an object with none of a record's fields would pass for one.
template <class Record>
bool isOtherRecord(const json::Value& value) {
    const json::Value blank = json::toValue(Record());
    const auto isPresent = [&](const auto& field) { return value.contains(field.first); };
    return value.isObject() && std::ranges::none_of(blank.members(), isPresent);
}

// Nothing but the backend's own answer, with the record that was asked for, gives a result: not a portal's web page.
template <class Body>
Body read(const json::Value& answer) {
    if constexpr (std::is_same_v<Body, Accepted>) {
        return {answer.contains("result")};
    } else {
        if (isOtherRecord<typename decltype(Body::result)::value_type>(answer["result"])) return {};
        Body body = json::fromValue<Body>(answer).value_or(Body());
        if constexpr (requires { body.result->isWhole(); }) {
            if (body.result && !body.result->isWhole()) return {};
        }
        return body;
    }
}

// A repeat of a call whose acceptance is all that matters is its acceptance.
template <class Body>
void sendNow(const Call& call, Handler<Body> handle) {
    call.send()
        .OnSuccess([handle, name = call.function](const std::string& text) {
            Answer<Body> answer{read<Body>(json::parse(text).value_or(json::Value())), text, ""};
            if (!answer.result) {
                answer.reason = UNREADABLE_ANSWER;
                Log::warn("{}: {}", name, answer.reason);
            }
            handle(std::move(answer));
        })
        .OnError([handle](const std::string& reason, const std::string& text) {
            Answer<Body> answer{Body(), text, reason, isRepeatAnswer(text)};
            if constexpr (std::is_same_v<Body, Accepted>) answer.result = answer.isRepeat;
            handle(std::move(answer));
        });
}

// Frees the queue only after the handler, so the next request is built from what this answer has left pending.
template <class Body>
Handler<Body> thenFree(Handler<Body> handle, GeneralAction::Completion freeQueue) {
    return [handle, freeQueue](Answer<Body> answer) {
        handle(std::move(answer));
        freeQueue();
    };
}

template <class Body>
void sendQueued(Call call, Handler<Body> handle) {
    sendingQueue().enqueue([call = std::move(call), handle](GeneralAction::Completion freeQueue) {
        sendNow(call, thenFree(handle, freeQueue));
    });
}

}  // namespace cloud
