// How the parts of ParseClient make a call: at once or in the send queue, with the answer read into its record.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "core/action_queue.h"
#include "engine/io/log.h"
#include "online/parse_cloud.h"
#include "online/wire/records.h"

namespace cloud {

inline constexpr const char* UNREADABLE_ANSWER = "the answer can't be read, or lacks its record";

struct Call {
    std::string function;
    std::variant<web::Fields, json::Value> body{};

    Response& send() const;
};

template <class Result>
struct Answer {
    std::optional<Result> result;  // nothing when the call failed
    std::string text;
    std::string reason{};  // of the failure
};

template <class Result>
using Handler = std::function<void(Answer<Result>)>;

// The result of a call whose acceptance is all that matters.
struct Accepted {};

// Runs its calls one at a time.
ActionQueue& sendingQueue();

// Whether a result holds the records that it was asked for.
template <class Result>
bool isWhole(const Result& result) {
    if constexpr (requires { result.isWhole(); }) {
        return result.isWhole();
    } else {
        return std::ranges::all_of(result, [](const auto& row) { return row.isWhole(); });
    }
}

// Anything but the backend's own {"result": ...}, such as a portal's web page, is a failure too.
template <class Result>
Answer<Result> read(const std::string& function, const std::string& text) {
    if constexpr (std::is_same_v<Result, Accepted>) {
        if (const auto answer = json::parse(text); answer && answer->contains("result")) return {Accepted{}, text};
    } else {
        if (auto result = readResult<Result>(text); result && isWhole(*result)) return {std::move(result), text};
    }
    Log::warn("{}: {}", function, UNREADABLE_ANSWER);
    return {std::nullopt, text, UNREADABLE_ANSWER};
}

template <class Result>
void sendNow(const Call& call, Handler<Result> handle) {
    call.send()
        .OnSuccess([handle, name = call.function](const std::string& text) { handle(read<Result>(name, text)); })
        .OnError([handle](const std::string& reason, const std::string& text) {
            handle({std::nullopt, text, reason});
        });
}

// Frees the queue only after the handler, so the next request is built from what this answer has left pending.
template <class Result>
Handler<Result> thenFree(Handler<Result> handle, GeneralAction::Completion freeQueue) {
    return [handle, freeQueue](Answer<Result> answer) {
        handle(std::move(answer));
        freeQueue();
    };
}

template <class Result>
void sendQueued(Call call, Handler<Result> handle) {
    sendingQueue().enqueue([call = std::move(call), handle](GeneralAction::Completion freeQueue) {
        sendNow(call, thenFree(handle, freeQueue));
    });
}

}  // namespace cloud
