// Standard encodings and digests. All texts are UTF-8; bytes travel in std::string.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace encoding {

std::string toBase64(std::string_view bytes);
// Skips white space; gives nothing for any other text that is not padded Base64.
std::optional<std::string> fromBase64(std::string_view text);

// Lower-case digits.
std::string toHex(std::string_view bytes);
std::string md5Hex(std::string_view bytes);

// Each malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);
std::string_view withoutByteOrderMark(std::string_view text);

std::size_t codePointCount(std::string_view text);
std::size_t utf16Length(std::string_view text);
// The longest start of the text that has at most that many UTF-16 units and splits no character.
std::string utf16Prefix(std::string_view text, std::size_t units);

// For Latin (with Vietnamese) and Cyrillic letters, whatever the system's locale.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// Text from a peer, fit for one line of a log: line breaks, tabs, other control characters (C1 ones too, and a lone
// byte of 0x80 to 0x9F), the line and paragraph separators, the marks of writing direction and the backslash are
// written as escapes, such as "\n", "\x1b", "\x9b", "\u009b" and "\u202e". Other text, valid or not, stays as it is.
std::string escapeControls(std::string_view text);

// Text from a peer, fit to be shown: without the marks of writing direction, so that it can turn neither itself nor
// what stands around it, and with the separators of lines and paragraphs other than "\n" as spaces. Other text, valid
// or not, stays as it is.
std::string withoutDirectionMarks(std::string_view text);

// Percent-escapes everything but letters, digits and "-._~".
std::string urlEscape(std::string_view text);
std::string urlUnescape(std::string_view text);

}  // namespace encoding
