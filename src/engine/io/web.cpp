#include "engine/io/web.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/log.h"

namespace web {

using Clock = std::chrono::steady_clock;

// For a curl request, curl holds this object's address and a pointer to its body, so it must not
// move or die before release has run; the session's list keeps a reference until then.
struct Transfer {
    Request request;
    Callback onDone;
    Response response;
    bool isFinished = false;  // the outcome is known
    bool isDelivered = false;
    bool isTooLong = false;
    bool isStoodIn = false;  // answered by the stand-in, which has no progress to tell
    float progress = 0;
    curl_off_t bytesMoved = 0;
    Clock::time_point lastProgress = Clock::now();
    Clock::time_point deadline = Clock::now();
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    std::future<Response> file;  // curl would read the whole of it inside one poll
};

namespace {

constexpr long MOST_REDIRECTS = 5;

// One round reads little, so a poll goes round again while bytes keep coming, for at most this long.
constexpr auto POLL_BUDGET = std::chrono::milliseconds(2);

// After a longer time between polls it was the game that waited, in the background, and not the server.
constexpr auto LONGEST_POLL_GAP = std::chrono::seconds(1);

std::chrono::duration<double> stallTimeout(15);

std::size_t receive(char* bytes, std::size_t, std::size_t count, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // With maxBytes 100 and 90 bytes held, 10 more are taken and 11 are refused. Returning less
    // than count makes curl end the transfer with a write error, which conclude reports as too
    // long.
    transfer.isTooLong = transfer.response.body.size() + count > transfer.request.maxBytes;
    if (transfer.isTooLong) return 0;
    transfer.response.body.append(bytes, count);
    return count;
}

constexpr std::string_view FILE_SCHEME = "file://";

bool isFileAddress(const Request& request) {
    return request.allowFile && request.url.starts_with(FILE_SCHEME);
}

Response readFile(const Request& request) {
    const files::Path file = encoding::urlUnescape(request.url.substr(FILE_SCHEME.size()));
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return {.error = error.message()};
    if (size > request.maxBytes) return {.error = "the answer is too long"};
    auto bytes = files::read(file);
    if (!bytes) return {.error = "the file can't be read"};
    return {.status = 200, .body = std::move(*bytes)};
}

// Why the request cannot be sent; empty when it can.
std::string_view objection(const Request& request) {
    if (request.url.empty()) return "no address is set";
    if (!isWebAddress(request.url) && !isFileAddress(request)) return "not a web address";
    // A line break would end the header early and let the rest of the value stand as a header of
    // its own.
    for (const auto& [name, value] : request.headers) {
        if ((name + value).find_first_of("\r\n") != std::string::npos) return "a header holds a line break";
    }
    return {};
}

void configure(Transfer& transfer) {
    const Request& request = transfer.request;
    CURL* handle = transfer.handle;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // An https request is never led on to plain http.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
    // Custom headers would go along to whatever host a redirect names, and a POST could turn into
    // a GET. Such requests take the redirect as their answer, which conclude reports as an error,
    // such as HTTP status 302.
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request.headers.empty() && !request.body ? 1L : 0L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // ending a request never waits for a slow name look-up
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Zumbrel");
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer);
    if (request.body) {
        // The library would send a request again by itself if a reused connection died before the answer began,
        // though the server may have had it and acted on it. A fresh connection is never retried.
        curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
        // POSTFIELDS keeps the pointer and copies nothing, and the explicit size lets the body
        // hold zero bytes.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    }
    for (const auto& [name, value] : request.headers) {
        transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers);
}

curl_off_t measure(const Transfer& transfer, CURLINFO what) {
    curl_off_t amount = 0;
    curl_easy_getinfo(transfer.handle, what, &amount);
    return amount;
}

// True when bytes have moved since the last look.
bool noteProgress(Transfer& transfer) {
    if (transfer.isFinished) return false;
    const curl_off_t received = measure(transfer, CURLINFO_SIZE_DOWNLOAD_T);
    const curl_off_t moved = received + measure(transfer, CURLINFO_SIZE_UPLOAD_T);
    if (moved == transfer.bytesMoved) return false;
    transfer.bytesMoved = moved;
    transfer.lastProgress = Clock::now();
    const curl_off_t length = measure(transfer, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    // Without a known length the progress stays where it is until conclude sets it to 1; 50 bytes
    // of 200 give 0.25.
    if (length > 0) transfer.progress = std::min(1.0f, static_cast<float>(received) / static_cast<float>(length));
    return true;
}

class Session {
public:
    ~Session() {
        for (const auto& transfer : open_) release(*transfer);
        if (multi_) curl_multi_cleanup(multi_);
    }

    // A cancelled request counts as delivered, though it stays in the list until the next poll.
    bool isBusy() const {
        return std::ranges::any_of(open_, [](const auto& transfer) { return !transfer->isDelivered; });
    }

    void prepare() {
        if (multi_) return;
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }

    void start(const std::shared_ptr<Transfer>& transfer) {
        transfer->deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(transfer->request.deadline));
        // Listed before anything can fail or answer, so even an immediate outcome waits for the
        // next poll and no callback runs inside send.
        open_.push_back(transfer);
        if (const auto cause = objection(transfer->request); !cause.empty()) return fail(*transfer, cause);
        if (standIn_) {
            transfer->isStoodIn = true;
            standIn_(transfer->request, [this, weak = std::weak_ptr(transfer)](Response response) {
                const std::shared_ptr<Transfer> answered = weak.lock();
                if (answered && !answered->isFinished) finish(*answered, std::move(response));
            });
            return;
        }
        if (isFileAddress(transfer->request)) {
            // The thread works on its own copy of the request. The future's destructor waits for
            // it, so dropping the last reference to an unfinished read blocks until the read ends.
            transfer->file = std::async(std::launch::async, readFile, transfer->request);
            return;
        }
        prepare();
        transfer->handle = curl_easy_init();
        if (!transfer->handle) return fail(*transfer, "out of memory");
        configure(*transfer);
        curl_multi_add_handle(multi_, transfer->handle);
    }

    void fail(Transfer& transfer, std::string_view cause) { finish(transfer, {.error = std::string(cause)}); }

    void setStandIn(StandIn standIn) { standIn_ = std::move(standIn); }

    void poll() {
        const auto now = Clock::now();
        // Taken even when nothing is open; otherwise the first request after an idle time would
        // seem to follow a long absence.
        const auto gap = now - std::exchange(lastPoll_, now);
        const bool wasAway = gap > LONGEST_POLL_GAP;
        if (open_.empty()) return;
        for (const auto& transfer : open_) {
            if (wasAway) {
                // After 40 seconds away the deadline moves 40 seconds on, and the stall count
                // starts anew.
                transfer->lastProgress = now;
                transfer->deadline += gap;
            }
            // The list holds the last reference and there is no callback, so nobody could see the
            // answer. Whoever sends without a callback has to keep the Call.
            const bool isAbandoned = transfer.use_count() == 1 && !transfer->onDone;
            if (isAbandoned && !transfer->isFinished) fail(*transfer, "abandoned");
        }
        if (multi_) moveBytes();
        for (const auto& transfer : open_) {
            collectFile(*transfer);
            if (transfer->isFinished || transfer->isStoodIn) continue;
            const auto later = Clock::now();
            if (later - transfer->lastProgress > stallTimeout) {
                fail(*transfer, "the server does not answer");
            } else if (later > transfer->deadline) {
                fail(*transfer, "the server is too slow");
            }
        }
        deliver();
    }

private:
    void collectFile(Transfer& transfer) {
        if (transfer.isFinished || !transfer.file.valid()) return;
        if (transfer.file.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        transfer.progress = 1;
        finish(transfer, transfer.file.get());
    }

    void moveBytes() {
        const auto deadline = Clock::now() + POLL_BUDGET;
        bool isFlowing = true;
        do {
            int running = 0;
            curl_multi_perform(multi_, &running);
            // count_if visits every transfer, where any_of would stop at the first that moved and
            // leave the others' progress unnoted.
            isFlowing = std::ranges::count_if(open_, [](const auto& open) { return noteProgress(*open); }) > 0;
        } while (isFlowing && Clock::now() < deadline);

        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value, as the message is gone once finish removes the
            // handle.
            conclude(*transfer, message->data.result);
        }
    }

    void conclude(Transfer& transfer, CURLcode result) {
        if (transfer.isTooLong) return fail(transfer, "the answer is too long");
        if (result != CURLE_OK) return fail(transfer, curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(transfer.handle, CURLINFO_RESPONSE_CODE, &status);
        transfer.progress = 1;
        finish(transfer, {.status = static_cast<int>(status),
                          .body = std::move(transfer.response.body),
                          .error = status / 100 == 2 ? "" : "HTTP status " + std::to_string(status)});
    }

    void finish(Transfer& transfer, Response response) {
        // From here on curl can no longer write into the response that is replaced next.
        release(transfer);
        transfer.response = std::move(response);
        transfer.isFinished = true;
        Log::debug("{} {}: {}", transfer.request.body ? "POST" : "GET", loggable(transfer.request.url),
                   transfer.response.ok() ? "ok" : transfer.response.error);
    }

    // The header list goes last, because the handle refers to it until it is cleaned up. A second
    // call finds no handle and does nothing.
    void release(Transfer& transfer) {
        if (!transfer.handle) return;
        curl_multi_remove_handle(multi_, transfer.handle);
        curl_easy_cleanup(std::exchange(transfer.handle, nullptr));
        curl_slist_free_all(std::exchange(transfer.headers, nullptr));
    }

    // A callback may send and cancel freely: the finished requests leave the list before any of them runs.
    void deliver() {
        std::vector<std::shared_ptr<Transfer>> finished;
        std::erase_if(open_, [&](const auto& transfer) {
            if (transfer->isFinished) finished.push_back(transfer);
            return transfer->isFinished;
        });
        // A callback may cancel a request whose turn is still to come: cancel empties its onDone,
        // so it is passed over. Taking onDone out first also frees whatever it owns after the
        // call, even its own Call.
        for (const auto& transfer : finished) {
            transfer->isDelivered = true;
            if (const Callback onDone = std::exchange(transfer->onDone, nullptr)) onDone(transfer->response);
        }
    }

    CURLM* multi_ = nullptr;
    Clock::time_point lastPoll_ = Clock::now();
    std::vector<std::shared_ptr<Transfer>> open_;
    StandIn standIn_;
};

Session& session() {
    static Session instance;
    return instance;
}

}  // namespace

bool Call::isDone() const {
    return !transfer_ || transfer_->isDelivered;
}

float Call::progress() const {
    return transfer_ ? transfer_->progress : 0;
}

const Response& Call::response() const {
    static const Response none{.error = "no answer yet"};
    return transfer_ && transfer_->isDelivered ? transfer_->response : none;
}

std::string Call::takeBody() {
    // Moves the body out, so response() no longer holds it afterwards.
    return transfer_ && transfer_->isDelivered ? std::move(transfer_->response.body) : std::string();
}

void Call::cancel() {
    if (isDone()) return;
    session().fail(*transfer_, "cancelled");
    // Done at once, without waiting for poll, which later drops the request from the list.
    transfer_->isDelivered = true;
    const Callback dropped = std::exchange(transfer_->onDone, nullptr);  // may own this very handle
}

void prepare() {
    session().prepare();
}

Call send(Request request, Callback onDone) {
    const auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    session().start(transfer);
    return Call(transfer);
}

void poll() {
    session().poll();
}

bool isBusy() {
    return session().isBusy();
}

void setStandIn(StandIn standIn) {
    session().setStandIn(std::move(standIn));
}

void setStallTimeout(double seconds) {
    // Compared in poll, so it applies to requests already under way too.
    stallTimeout = std::chrono::duration<double>(seconds);
}

}  // namespace web
