/*
 * Checks the language files against the English one, and how the game picks, keeps and fills
 * translations. A helper turns a file into the parameters of each key, and the first test compares
 * those maps both ways. The chosen language is state of the whole process, so the steps that
 * switch it depend on their order.
 */
#include "engine/io/translation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "engine/io/files.h"

namespace {

using Parameters = std::multiset<std::string>;

std::map<std::string, Parameters> parametersByKey(const std::string& code) {
    const std::string file = files::readResource("languages/" + code + ".txt").value_or("");
    const auto entries = translation::parse(file);
    // Counts newlines, so the last entry must end in one too.
    EXPECT_EQ(std::ssize(entries), std::ranges::count(file, '\n')) << code << " has a line that is no entry";

    std::map<std::string, Parameters> result;
    for (const auto& [key, text] : entries) {
        EXPECT_FALSE(result.contains(key)) << code << " has " << key << " twice";
        EXPECT_NE(text, "") << code << " " << key;
        Parameters& names = result[key];
        for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
            // Keeps the opening brace, "{SONG" for "{SONG}". In a multiset, a parameter used twice
            // must be used twice in every language.
            names.insert(text.substr(open, text.find('}', open) - open));
        }
    }
    return result;
}

}  // namespace

TEST(Translation, EveryLanguageHasEveryKeyAndParameter) {
    const auto english = parametersByKey("en");
    ASSERT_FALSE(english.empty());
    for (const char* code : {"vi", "ar", "pt-BR", "es", "fr", "ru", "de-DE", "it", "id"}) {
        const auto other = parametersByKey(code);
        for (const auto& [key, parameters] : english) {
            EXPECT_TRUE(other.contains(key)) << code << " lacks " << key;
            EXPECT_TRUE(!other.contains(key) || other.at(key) == parameters) << code << " differs in " << key;
        }
        for (const auto& [key, parameters] : other) EXPECT_TRUE(english.contains(key)) << "en lacks " << key;
    }
}

TEST(Translation, StartsInTheSystemsLanguageUntilThePlayerChooses) {
    // Austrian German finds de-DE by its language alone. It comes last because the steps below
    // start from German.
    const std::pair<const char*, const char*> cases[] = {{"ja_JP", "en"}, {"C.UTF-8", "en"}, {"de_AT.UTF-8", "de-DE"}};
    for (const auto& [locale, language] : cases) {
        ::setenv("LC_ALL", locale, 1);
        translation::load();
        EXPECT_EQ(translation::language(), language);
    }

    const Text yes = tr("yes");
    const std::string german = yes;
    const int revision = translation::revision();
    EXPECT_FALSE(translation::setLanguage("../languages/fr"));
    EXPECT_TRUE(translation::setLanguage("fr"));
    EXPECT_NE(translation::revision(), revision);
    EXPECT_NE(yes.str(), german);
    EXPECT_EQ(Text("yes").str(), "yes");

    // LC_ALL still names German here, so French can only come from the choice made above.
    translation::load();
    EXPECT_EQ(translation::language(), "fr");
}

TEST(Translation, FillsParametersOnce) {
    // The "{B}" that A brings in is not filled again, and C, which has no value, stays as written.
    // Only the text value gets isolates around it, not the number.
    EXPECT_EQ(tr("{A} {B} {C} {", {{"A", "{B}"}, {"B", 2}}).str(), "\u2068{B}\u2069 2 {C} {");
}
