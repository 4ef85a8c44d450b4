// The bodies and answers of the backend's calls about accounts and song records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "online/wire/parse_user.h"
#include "state/game_progress.h"

// An absent text or list is null on the wire.
template <class T>
std::optional<T> nullIfEmpty(T value) {
    return value.empty() ? std::nullopt : std::optional(std::move(value));
}

template <class T>
T emptyIfNull(const std::optional<T>& value) {
    return value.value_or(T{});
}

namespace Kelvor::Parse {

// Every answer of a cloud function.
template <class Result>
struct CloudResponse {
    std::optional<Result> result{};

    void fields(auto& field) { field("result", result); }
};

// One player's best in one song and mode.
struct SongRecord {
    ParseUser user{};
    std::string songId{};
    int score = 0;
    int stars = 0;

    void fields(auto& field) {
        field("user", user);
        field("songId", songId);
        field("score", score);
        field("stars", stars);
    }

    bool isWhole() const { return !songId.empty() || score > 0; }
};

using SongRecordResponse = CloudResponse<std::vector<SongRecord>>;

struct SongRecordCompact {
    std::string songId;
    int score = 0;
    int stars = 0;

    void fields(auto& field) {
        field("songId", songId);
        field("score", score);
        field("stars", stars);
    }

    bool operator==(const SongRecordCompact&) const = default;
};

// The pending records of one mode.
struct ATTLRecordRequest {
    std::vector<SongRecordCompact> records;
    std::string uid;

    void fields(auto& field) {
        field("records", records);
        field("uid", uid);
    }
};

// Every record of the device, for a new account.
struct ATTLLocalRecordRequest {
    struct Row : LocalRecord {
        void fields(auto& field) {
            std::string modeName = gameModeName(mode);
            field("songId", songId);
            field("score", score);
            field("stars", stars);
            field("mode", modeName);
        }
    };

    std::vector<Row> records;
    std::string uid;

    void fields(auto& field) {
        field("records", records);
        field("uid", uid);
    }
};

// The answer to a sign-up and to an update of the player's data.
struct UserResponse {
    int code = 0;
    ParseUser user{};

    void fields(auto& field) {
        field("code", code);
        field("user", user);
    }

    bool isWhole() const { return !emptyIfNull(user.objectId).empty(); }
};

using SignupResponseSuccess = CloudResponse<UserResponse>;
using UpdateUserResponseSuccess = CloudResponse<UserResponse>;

}  // namespace Kelvor::Parse

using Kelvor::Parse::SongRecord;
using Kelvor::Parse::SongRecordCompact;
