/*
 * Converts text between UTF-8, code points, Base64, hex and URL escapes, and makes it fit for
 * display. Reading of UTF-8 goes through takeCodePoint, which shortens the view it is given and
 * answers U+FFFD for a malformed byte. Functions that decode and encode again, such as toUpper,
 * therefore replace bad bytes, while those that copy slices of the source, such as utf16Prefix and
 * escapeControls, can pass them through unchanged.
 */
#include "engine/io/encoding.h"

#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace encoding {
namespace {

// A digit's place is its value. urlEscape also relies on the order: the first 62 are the letters
// and digits.
constexpr std::string_view BASE64_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t REPLACEMENT = 0xFFFD;

// Takes the first character off a text that is not empty.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 0x80 to 0xBF can't begin a character, 0xC0 and 0xC1 could only begin overlong forms, and
    // anything above 0xF4 lies past U+10FFFF. Here and in the failures below only the lead has
    // been removed, so the next call tries the byte after it afresh and no valid character is
    // swallowed.
    if (lead < 0xC2 || lead > 0xF4) return REPLACEMENT;

    const std::size_t followers = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    if (text.size() < followers) return REPLACEMENT;
    // Keeps the lead's payload bits. For E2 82 AC there are 2 followers and the mask is 0x0F: 0x2,
    // then 0x82, then 0x20AC.
    char32_t point = lead & (0x3Fu >> followers);
    for (const unsigned char follower : text.substr(0, followers)) {
        if ((follower & 0xC0) != 0x80) return REPLACEMENT;
        point = point << 6 | (follower & 0x3Fu);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms (a point that would fit in fewer bytes), surrogates and points past
    // the end of Unicode.
    if (point < smallest[followers] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return REPLACEMENT;
    text.remove_prefix(followers);
    return point;
}

// The marks that set or turn the direction of writing: embeddings, overrides, isolates and the three plain marks.
bool isDirectionMark(char32_t point) {
    return (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069) || point == 0x200E ||
           point == 0x200F || point == 0x061C;
}

// The line and paragraph separators, and the marks of direction.
bool isLayoutControl(char32_t point) {
    return point == 0x2028 || point == 0x2029 || isDirectionMark(point);
}

std::size_t utf16Units(char32_t point) {
    return point > 0xFFFF ? 2 : 1;
}

// Capitals from first to last, every step-th, each with its small letter that far after it.
struct CaseRange {
    char32_t first;
    char32_t last;
    char32_t step;
    int toSmall;

    bool holds(char32_t capital) const { return capital >= first && capital <= last && (capital - first) % step == 0; }
};

constexpr CaseRange CASE_RANGES[] = {
    {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1},    {U'Ĳ', U'Ķ', 2, 1},
    {U'Ĺ', U'Ň', 2, 1},  {U'Ŋ', U'Ŷ', 2, 1},  {U'Ź', U'Ž', 2, 1},  {U'Ÿ', U'Ÿ', 1, -121}, {U'Ơ', U'Ơ', 1, 1},
    {U'Ư', U'Ư', 1, 1},  {U'Ѐ', U'Џ', 1, 80}, {U'А', U'Я', 1, 32}, {U'Ḁ', U'Ẕ', 2, 1},    {U'Ạ', U'Ỹ', 2, 1},
};

// Signed, because a distance can be negative: U+0178 has its small letter 121 lower, at U+00FF.
char32_t shifted(char32_t point, int distance) {
    return static_cast<char32_t>(static_cast<int>(point) + distance);
}

char32_t capitalOf(char32_t point) {
    for (const CaseRange& range : CASE_RANGES) {
        // Works backwards: the point is a small letter of this range if the point toSmall before
        // it is one of the range's capitals. For 'a', 97 - 32 = 65 is 'A'. A point that fits no
        // range is returned as it is.
        if (const char32_t capital = shifted(point, -range.toSmall); range.holds(capital)) return capital;
    }
    return point;
}

char32_t smallOf(char32_t point) {
    for (const CaseRange& range : CASE_RANGES) {
        if (range.holds(point)) return shifted(point, range.toSmall);
    }
    return point;
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // held counts the low bits not yet written; older bits above them are masked off or
        // shifted out. The byte 'M' (77) gives 77 >> 2 = 19, 'T', and leaves 2 bits, which the
        // line after the loop pads with zeros to 16, 'Q'. Padding makes it "TQ==".
        for (held += 8; held >= 6; held -= 6) text += BASE64_DIGITS[bits >> (held - 6) & 0x3F];
    }
    if (held > 0) text += BASE64_DIGITS[bits << (6 - held) & 0x3F];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0) return std::nullopt;
    // At most two are taken off; an '=' left anywhere else is not a digit and fails the lookup
    // below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    std::size_t bits = 0;
    int held = 0;
    for (const char digit : digits) {
        const std::size_t value = BASE64_DIGITS.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | value;
        // Bits left over at the end are dropped unchecked: "TQ" holds 12 bits, of which 8 make 'M'
        // and 4 are ignored.
        for (held += 6; held >= 8; held -= 8) bytes += static_cast<char>(bits >> (held - 8));
    }
    return bytes;
}

std::string toHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text += {digits[byte >> 4], digits[byte & 0xF]};
    return text;
}

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr);
    return toHex({reinterpret_cast<const char*>(digest), size});
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += takeCodePoint(text);
    return points;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    constexpr char32_t leads[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t point : codePoints) {
        int followers = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        // The lead byte takes the highest bits and the loop adds 6 at a time: U+20AC has 2
        // followers, giving E2, then 82 and AC. Points are not checked, so a surrogate would be
        // encoded too.
        text += static_cast<char>(leads[followers] | point >> 6 * followers);
        while (followers-- > 0) text += static_cast<char>(0x80 | (point >> 6 * followers & 0x3F));
    }
    return text;
}

std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return text.starts_with(mark) ? text.substr(mark.size()) : text;
}

std::size_t codePointCount(std::string_view text) {
    return decodeUtf8(text).size();
}

std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    while (!text.empty()) length += utf16Units(takeCodePoint(text));
    return length;
}

// Gives the longest run of whole characters within the limit. A character outside the BMP counts 2
// and is never split: with a limit of 2, 'a' followed by an emoji yields just "a".
std::string utf16Prefix(std::string_view text, std::size_t units) {
    std::size_t length = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t taken = text.size() - rest.size();
        length += utf16Units(takeCodePoint(rest));
        if (length > units) return std::string(text.substr(0, taken));
    }
    return std::string(text);
}

std::string toUpper(std::string_view text) {
    std::u32string capitals;
    for (const char32_t point : decodeUtf8(text)) {
        // The one capital that is two letters, which the one-to-one ranges can't express.
        if (point == U'ß') {
            capitals += U"SS";
        } else {
            capitals += capitalOf(point);
        }
    }
    return encodeUtf8(capitals);
}

std::string toLower(std::string_view text) {
    std::u32string points = decodeUtf8(text);
    std::ranges::transform(points, points.begin(), smallOf);
    return encodeUtf8(points);
}

std::string escapeControls(std::string_view text) {
    std::string escaped;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view from = rest;
        const char32_t point = takeCodePoint(rest);
        // The source bytes of this character, needed because U+FFFD alone doesn't tell which bad
        // byte was read.
        const std::string_view taken = from.substr(0, from.size() - rest.size());
        const auto lead = static_cast<unsigned char>(taken.front());
        // The backslash is doubled so that one in the text can't be mistaken for the start of an
        // escape.
        if (point == U'\\') {
            escaped += "\\\\";
        } else if (point == U'\n') {
            escaped += "\\n";
        } else if (point == U'\r') {
            escaped += "\\r";
        } else if (point == U'\t') {
            escaped += "\\t";
        } else if (point < 0x20 || point == 0x7F || (taken.size() == 1 && lead >= 0x80 && lead <= 0x9F)) {
            escaped += "\\x" + toHex(taken);  // a lone byte of 0x80 to 0x9F is a C1 control to an 8-bit terminal
        } else if ((point >= 0x80 && point <= 0x9F) || isLayoutControl(point)) {
            const char bytes[] = {static_cast<char>(point >> 8), static_cast<char>(point & 0xFF)};
            escaped += "\\u" + toHex({bytes, 2});
        } else {
            escaped += taken;
        }
    }
    return escaped;
}

std::string withoutDirectionMarks(std::string_view text) {
    std::string shown;
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view from = rest;
        const char32_t point = takeCodePoint(rest);
        if (isDirectionMark(point)) continue;
        // Each of these ends a paragraph for the ordering of directions, and a line break is the only one a text has.
        if (point == U'\r' || (point >= 0x1C && point <= 0x1E) || point == 0x85 || point == 0x2028 || point == 0x2029) {
            shown += ' ';
        } else {
            shown += from.substr(0, from.size() - rest.size());
        }
    }
    return shown;
}

std::string urlEscape(std::string_view text) {
    constexpr std::string_view lettersAndDigits = BASE64_DIGITS.substr(0, 62);
    constexpr std::string_view marks = "-._~";
    std::string escaped;
    // Goes byte by byte, so a character of several bytes gets one escape for each: U+00E9 becomes
    // %C3%A9. The reference lets &c serve as a view of one byte.
    for (const char& c : text) {
        if (lettersAndDigits.find(c) != std::string_view::npos || marks.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            escaped += '%' + toUpper(toHex({&c, 1}));
        }
    }
    return escaped;
}

std::string urlUnescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // at + 1 is at most the size, so substr doesn't throw; near the end it just returns fewer
        // than two characters.
        const std::string_view digits = text.substr(at + 1, 2);
        unsigned char byte = 0;
        // Both characters must be hex digits. Otherwise, as in "%4G" or a final "%4", the '%' is
        // kept as it stands and the rest is read as ordinary text. A '+' is not turned into a
        // space.
        if (text[at] == '%' && std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() == 2) {
            plain += static_cast<char>(byte);
            at += 2;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

}  // namespace encoding
