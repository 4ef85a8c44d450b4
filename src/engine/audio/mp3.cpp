/*
 * The constructor hands mpg123 two callbacks that read and seek in input_, then opens the stream
 * and asks for its format, which fixes sampleRate_ and rejects what doesn't decode. tags() and
 * read() both work on that opened handle. mpg123 keeps the address of input_, so a reader has to
 * stay where it was built; input_ is also declared before handle_, so it outlives the handle.
 */
#include "engine/audio/mp3.h"

#include <mpg123.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/io/encoding.h"

namespace audio {
namespace {

constexpr long JUNK_LIMIT = 256 << 10;  // bytes searched for the next frame
constexpr std::size_t LONGEST_TAG = 200;

std::string tidy(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    // The limit counts UTF-16 units, and the cut falls between characters.
    return encoding::utf16Prefix(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1), LONGEST_TAG);
}

std::string fromNewTag(const mpg123_string* text) {
    return text && text->fill > 0 ? tidy(text->p) : std::string();
}

// A Latin-1 byte is its own code point, so widening the bytes decodes them. A full field of 30
// characters has no terminating zero, hence strnlen.
std::string fromOldTag(const char (&latin1)[30]) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(latin1);
    return tidy(encoding::encodeUtf8(std::u32string(bytes, bytes + strnlen(latin1, sizeof latin1))));
}

}  // namespace

Mp3Reader::Mp3Reader(std::string_view bytes) : input_{bytes}, handle_(mpg123_new(nullptr, nullptr), mpg123_delete) {
    const auto read = [](void* source, void* target, std::size_t wanted) -> mpg123_ssize_t {
        Input& input = *static_cast<Input*>(source);
        const std::size_t count = input.bytes.copy(static_cast<char*>(target), wanted, input.position);
        input.position += count;
        return static_cast<mpg123_ssize_t>(count);
    };
    const auto seek = [](void* source, off_t offset, int whence) -> off_t {
        Input& input = *static_cast<Input*>(source);
        const std::size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? input.position : input.bytes.size();
        const off_t target = static_cast<off_t>(base) + offset;
        // The end itself is allowed, and a read there copies nothing. Beyond it, copy() in the
        // read callback would throw through the C library.
        if (target < 0 || target > std::ssize(input.bytes)) return -1;
        input.position = static_cast<std::size_t>(target);
        return target;
    };

    mpg123_handle* handle = handle_.get();
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    mpg123_param(handle, MPG123_RESYNC_LIMIT, JUNK_LIMIT, 0);
    mpg123_replace_reader_handle(handle, read, seek, nullptr);
    // Clears the accepted formats, so that the next call leaves just 16-bit stereo, at any rate
    // (0).
    mpg123_format_none(handle);
    mpg123_format2(handle, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);

    long rate = 0;
    if (mpg123_open_handle(handle, &input_) != MPG123_OK ||
        mpg123_getformat(handle, &rate, nullptr, nullptr) != MPG123_OK) {
        throw std::runtime_error("it is not MP3 audio");
    }
    sampleRate_ = static_cast<int>(rate);
}

Mp3Reader::Tags Mp3Reader::tags() {
    mpg123_id3v1* oldTag = nullptr;
    mpg123_id3v2* newTag = nullptr;
    mpg123_id3(handle_.get(), &oldTag, &newTag);
    Tags tags;
    if (newTag) tags = {fromNewTag(newTag->title), fromNewTag(newTag->artist)};
    // The old tag fills in field by field, only where the new one gave nothing.
    if (oldTag && tags.title.empty()) tags.title = fromOldTag(oldTag->title);
    if (oldTag && tags.artist.empty()) tags.artist = fromOldTag(oldTag->artist);
    return tags;
}

// Damage, or a change of sample rate, ends the sound where it stands, so a file with a bad tail still plays.
std::span<std::int16_t> Mp3Reader::read(std::span<std::int16_t> stereo) {
    std::size_t bytes = 0;
    // The last call may deliver samples and end the sound together; later calls leave bytes at 0.
    if (!ended_) ended_ = mpg123_read(handle_.get(), stereo.data(), stereo.size_bytes(), &bytes) != MPG123_OK;
    return stereo.first(bytes / sizeof(std::int16_t));
}

}  // namespace audio
