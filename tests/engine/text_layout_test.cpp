#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/io/encoding.h"
#include "engine/io/translation.h"

namespace {

std::vector<PlacedGlyph> glyphsOf(std::string_view text) {
    const TextLayout layout(text);
    const auto glyphs = layout.glyphs(layout.lines().front());
    return {glyphs.begin(), glyphs.end()};
}

TEST(TextLayout, HasAGlyphForEveryLetterOfEveryLanguage) {
    for (const Font font : {Font::Bold, Font::Regular, Font::Medium, Font::BoldItalic}) {
        const TextLayout layout("Tiếng Việt ặỡữ\nالعربية، ٣؟\nРусский ёЖ\nçãñß¿œ «×…» 1\u202F234\u00A0567",
                                {.font = font});
        ASSERT_EQ(layout.lineCount(), 4);
        for (const auto& line : layout.lines()) {
            for (const PlacedGlyph& glyph : layout.glyphs(line)) EXPECT_NE(glyph.index, 0u) << glyph.cluster;
        }
    }
}

TEST(TextLayout, ArabicJoinsAndRunsFromTheRightWhileItsNumbersDoNot) {
    const auto word = glyphsOf("ععع");
    ASSERT_EQ(word.size(), 3u);
    const std::set forms{word[0].index, word[1].index, word[2].index, glyphsOf("ع")[0].index};
    EXPECT_EQ(forms.size(), 4u);

    std::vector<uint32_t> order;
    for (const PlacedGlyph& glyph : glyphsOf("مع 25")) order.push_back(glyph.cluster);
    EXPECT_EQ(order, (std::vector<uint32_t>{3, 4, 2, 1, 0}));

    const TextLayout layout("مع 25", {.align = TextAlign::Start});
    EXPECT_NEAR(layout.lineOrigin(0, {{0, 0}, {500, 50}}).x + layout.size().x, 500, 0.01f);
    EXPECT_EQ(TextLayout("مع 25", {.letterSpacing = 0.5f}).size(), layout.size());
}

TEST(TextLayout, SeparateVietnameseMarksMakeTheSameLetter) {
    const auto composed = glyphsOf("\u1ec7");
    const auto separate = glyphsOf("e\u0323\u0302");
    ASSERT_EQ(separate.size(), composed.size());
    EXPECT_EQ(separate[0].index, composed[0].index);
}

TEST(TextLayout, WrapsBetweenWordsAndCutsOffWithAnEllipsis) {
    TextLayout layout("Paper Comet flies again");
    layout.setMaxWidth(layout.naturalWidth());
    EXPECT_EQ(layout.lineCount(), 1);

    const float width = TextLayout("Paper Comet").size().x;
    layout.setMaxWidth(width + 5);
    EXPECT_EQ(layout.lineCount(), 2);
    EXPECT_FLOAT_EQ(layout.size().x, width);

    layout.setStyle({.maxLines = 1});
    ASSERT_EQ(layout.lineCount(), 1);
    EXPECT_EQ(layout.glyphs(layout.lines()[0]).back().index, glyphsOf("…")[0].index);
    EXPECT_LE(layout.size().x, width + 5);

    EXPECT_EQ(TextLayout("Word", {}, 1).lineCount(), 4);
}

TEST(TextLayout, ShrinksToFitWithoutSplittingAWord) {
    const TextLayout layout("Die Bestenlisten", {.size = 60});
    const float size = layout.bestFitSize({200, 400}, 10, true);
    EXPECT_LE(TextLayout("Bestenlisten", {.size = size}).size().x, 200.2f);
    EXPECT_GT(TextLayout("Bestenlisten", {.size = size + 1}).size().x, 200);
    EXPECT_LT(layout.bestFitSize({200, 400}, 10, false), size);
    EXPECT_EQ(layout.bestFitSize({5, 5}, 10, true), 10);
}

// The characters of a one-line text as they stand on screen from left to right, without the invisible isolates.
std::string shownOrder(std::string_view text) {
    const std::u32string characters = encoding::decodeUtf8(text);
    const TextLayout layout(text);
    std::u32string shown;
    std::optional<uint32_t> last;
    for (const PlacedGlyph& glyph : layout.glyphs(layout.lines().front())) {
        const char32_t character = characters.at(glyph.cluster);
        if (glyph.cluster != last && (character < 0x2066 || character > 0x2069)) shown += character;
        last = glyph.cluster;
    }
    return encoding::encodeUtf8(shown);
}

std::string reversed(std::string_view text) {
    std::u32string characters = encoding::decodeUtf8(text);
    std::ranges::reverse(characters);
    return encoding::encodeUtf8(characters);
}

// A peer's text, on a label of its own and within a sentence of each direction, reads as its own letters in their
// own order, and the sentence around it as the sentence.
TEST(TextLayout, APeersTextCanTurnNeitherItselfNorWhatStandsAroundIt) {
    const struct {
        std::string_view peer;
        std::string shown;  // on its own, from left to right
    } cases[] = {
        {"\u202Eevil\u202D Bob", "evil Bob"},    // an override, closed
        {"Bob \u202Ekool", "Bob kool"},          // an override, left open
        {"\u202B\u202Ael\u202Cmo", "elmo"},      // embeddings
        {"\u2067Bob\u2069 \u2066!x", "Bob !x"},  // isolates, one left open
        {"\u200FBob\u200E\u061C", "Bob"},        // the plain marks
        {"\u202Dشمس", reversed("شمس")},          // Arabic forced to run from the left
        {"Ann\u2029\u202E!", "Ann !"},           // a new paragraph with an override
    };
    const std::string english = "“{SONG}” is now in your song list";
    for (const auto& [peer, shown] : cases) {
        EXPECT_EQ(shownOrder(Text(peer).str()), shown) << peer;
        const std::string sentence = tr(english, {{"SONG", Text(peer)}}).str();
        const auto quote = english.find("{SONG}");
        EXPECT_EQ(shownOrder(sentence), english.substr(0, quote) + shown + english.substr(quote + 6)) << peer;
    }

    // Within a sentence that runs from the right, a name keeps its mark of punctuation and its place.
    // The marks of quotation stand mirrored there: the closing one is on the left.
    const std::string arabic = "تمت إضافة «{SONG}» في القائمة";
    const std::string shown = shownOrder(tr(arabic, {{"SONG", Text("\u202EHi!")}}).str());
    EXPECT_EQ(shown, reversed("في القائمة") + " »Hi!« " + reversed("تمت إضافة")) << shown;
    // A number is left to read as numbers do.
    EXPECT_EQ(tr("{A}+{B}", {{"A", 100}, {"B", "1,770"}}).str(), "100+1,770");
}

TEST(TextLayout, TakesAnyBytes) {
    using namespace std::string_view_literals;
    for (const auto text :
         {"\xff\xfe"sv, "a\xe2\x82"sv, "\xf7\xbf\xbf\xbf\xed\xa0\x80"sv, "a\0b"sv, "\u202e\u0301😀"sv}) {
        EXPECT_GT(TextLayout(text, {}, 40).size().x, 0);
    }
    EXPECT_EQ(TextLayout("").size(), Vec2(0));
    EXPECT_EQ(TextLayout("\n\n").lineCount(), 3);
}

}  // namespace
