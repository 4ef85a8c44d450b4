/*
 * Checks text conversions against fixed values: base64 and MD5, UTF-8 and UTF-16 handling,
 * escaping of control characters, and case mapping. The tests share no state. Inputs that hold a
 * zero byte are built with an explicit length, since a plain literal would end at that byte.
 */
#include "engine/io/encoding.h"

#include <gtest/gtest.h>

using namespace encoding;

TEST(Encoding, Base64AndMd5MatchKnownValues) {
    const std::pair<std::string, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {{"\xFF\0\xFE", 3}, "/wD+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(toBase64(bytes), text);
        EXPECT_EQ(fromBase64(text), bytes);
    }
    EXPECT_EQ(fromBase64("Zm9v\r\nYmFy\n"), "foobar");
    // No partial result: the first lacks padding, the second has one character (6 bits, less than
    // a byte), the third goes on after its padding.
    for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm9!"}) EXPECT_FALSE(fromBase64(text)) << text;
    EXPECT_EQ(md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Encoding, CountsAndCutsByCharacter) {
    EXPECT_EQ(encodeUtf8(decodeUtf8("aéệ𝄞")), "aéệ𝄞");
    EXPECT_EQ(utf16Length("aéệ𝄞"), 5u);
    // The last character takes two UTF-16 units, so a limit of 4 would split the pair and the
    // whole character is dropped.
    EXPECT_EQ(utf16Prefix("aéệ𝄞", 4), "aéệ");
    // Each undecodable byte gives its own U+FFFD. The literal is split because "a" would otherwise
    // extend the hex escape.
    EXPECT_EQ(decodeUtf8("\xC0\xAF"
                         "a"
                         "\xE1\xBB"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
}

TEST(Encoding, EscapesEveryControlCharacterOfAPeersText) {
    const std::pair<std::string, const char*> cases[] = {
        {"plain é ñ ệ", "plain é ñ ệ"},
        {"two\nlines\r\n", "two\\nlines\\r\\n"},
        {"\x1b[2J\x07\t\x7f", "\\x1b[2J\\x07\\t\\x7f"},
        {{"a\0b", 3}, "a\\x00b"},
        {"\u009b31m\u0085", "\\u009b31m\\u0085"},
        {"back\\slash", "back\\\\slash"},
        {"\xC2", "\xC2"},
        {"\x9b"
         "31m \x80\x9f \xA0\xFF",
         "\\x9b31m \\x80\\x9f \xA0\xFF"},
        {"\xE2\x80"
         "a \xC2\x9b",
         "\xE2\\x80a \\u009b"},
        {"a\u2028b\u2029", "a\\u2028b\\u2029"},
        {"\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069",
         "\\u202a\\u202b\\u202c\\u202d\\u202e\\u2066\\u2067\\u2068\\u2069"},
        {"Bob\u200e\u200f\u061c!", "Bob\\u200e\\u200f\\u061c!"},
        {"\u2027\u202f\u2065\u206a\u200d\u061b", "\u2027\u202f\u2065\u206a\u200d\u061b"},
        {"Ệ ü مرحبا 🎵 日本", "Ệ ü مرحبا 🎵 日本"},
    };
    // Backslashes are doubled, so escaped text can't be mistaken for a real escape.
    for (const auto& [text, escaped] : cases) EXPECT_EQ(escapeControls(text), escaped) << escaped;
}

TEST(Encoding, ChangesCaseInEveryLanguage) {
    // ß grows to two letters, and ÷ must stay although it sits among lowercase letters in Latin-1.
    EXPECT_EQ(toUpper("Tiếng Việt đươ русский ё français œ ÷ größe العربية"),
              "TIẾNG VIỆT ĐƯƠ РУССКИЙ Ё FRANÇAIS Œ ÷ GRÖSSE العربية");
    EXPECT_EQ(toLower("VIỆT ĐƯƠ ЁЯ Ñ 1"), "việt đươ ёя ñ 1");
}
