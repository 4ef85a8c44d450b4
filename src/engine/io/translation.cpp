/*
 * Loads the language files into two tables, the current language's and the English one, and builds
 * shown texts from them on demand. load fills the English table first and must run before keys can
 * be resolved. A Text made by tr holds only the key and its parameters; str looks the key up anew
 * each time, so a language change reaches texts that already exist. use swaps the current table
 * and raises the revision, by which labels notice that they must ask again.
 */
#include "engine/io/translation.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view LANGUAGE_KEY = "language";
constexpr std::string_view ENGLISH = "en";

std::string currentCode(ENGLISH);
Table currentTexts;
Table englishTexts;
int currentRevision = 0;

files::Path languageFolder() {
    return files::resourceFolder() / "languages";
}

std::optional<Table> readTable(std::string_view code) {
    if (!files::isPlainName(code)) return std::nullopt;
    const auto file = files::readResource("languages/" + std::string(code) + ".txt");
    if (!file) return std::nullopt;
    const auto entries = translation::parse(*file);
    // Of two lines with the same key the first wins, since the map does not replace an entry it
    // has.
    return Table(entries.begin(), entries.end());
}

// Reads the new table before touching the current one, so a code without a file changes nothing.
bool use(std::string_view code) {
    auto table = readTable(code);
    if (!table) return false;
    currentTexts = std::move(*table);
    currentCode = code;
    ++currentRevision;
    return true;
}

std::string_view withoutRegion(std::string_view tag) {
    return tag.substr(0, tag.find('-'));
}

// Our variant of the user's language, whatever the region.
std::string systemLanguage() {
    const std::string locale = translation::systemLocale();
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(languageFolder(), ignored)) {
        std::string code = entry.path().stem().string();
        // For the locale pt-PT a file pt-BR.txt matches, as both come down to pt.
        if (withoutRegion(code) == withoutRegion(locale)) return code;
    }
    return {};
}

// The view points into a table or into the key itself, so it must be used before either changes.
std::string_view lookUp(std::string_view key) {
    for (const Table* table : {&currentTexts, &englishTexts}) {
        if (const auto entry = table->find(key); entry != table->end()) return entry->second;
    }
    return key;
}

std::string withLineBreaks(std::string_view escaped) {
    std::string text(escaped);
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, 1, '\n');
    return text;
}

// A number reads as numbers do in the language around it.
bool isNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || std::string_view(" ,.+-%:/").find(c) != std::string_view::npos;
    });
}

// A value that no translator wrote stands in the sentence as a run of its own, which takes its direction from its
// first letter and is ordered as one word of the sentence around it.
std::string asParameter(const Text& value, bool isKey) {
    std::string text = value.str();
    if (isKey || isNumber(text)) return text;
    // A line break ends a paragraph, and with it the isolate, so it becomes a space.
    std::ranges::replace(text, '\n', ' ');
    return "\u2068" + text + "\u2069";  // first-strong isolate, pop directional isolate
}

}  // namespace

// One pass, so braces inside a parameter's value stay as they are.
std::string Text::str() const {
    if (!isKey_) return encoding::withoutDirectionMarks(source_);
    std::string text;
    std::string_view rest = lookUp(source_);
    // With A = 3 and B = the plain text {A}, "{A} of {B}" gives 3 of {A}, the last part inside its
    // isolates.
    for (auto open = rest.find('{'); open != rest.npos; open = rest.find('{')) {
        const auto close = rest.find('}', open);
        if (close == rest.npos) break;
        const auto parameter =
            std::ranges::find(parameters_, rest.substr(open + 1, close - open - 1), &TextParameter::name);
        if (parameter == parameters_.end()) {
            text += rest.substr(0, close + 1);
        } else {
            text += rest.substr(0, open);
            text += asParameter(parameter->value, parameter->value.isKey_);
        }
        rest.remove_prefix(close + 1);
    }
    return text.append(rest);
}

bool Text::operator==(const Text& other) const {
    // Compares what the texts are made of, not what they show: equal texts stay equal in any
    // language, so a label must compare the revision as well.
    return isKey_ == other.isKey_ && source_ == other.source_ && parameters_ == other.parameters_;
}

Text tr(std::string_view key, std::vector<TextParameter> parameters) {
    Text text(key);
    text.parameters_ = std::move(parameters);
    text.isKey_ = true;
    return text;
}

namespace translation {

void load() {
    auto table = readTable(ENGLISH);
    if (!table) throw std::runtime_error("Cannot read the game's texts in " + languageFolder().string());
    englishTexts = std::move(*table);
    if (!use(prefs::getString(LANGUAGE_KEY)) && !use(systemLanguage())) use(ENGLISH);
}

const std::string& language() {
    return currentCode;
}

bool setLanguage(std::string_view code) {
    if (!use(code)) return false;
    prefs::setString(LANGUAGE_KEY, currentCode);
    return true;
}

int revision() {
    return currentRevision;
}

std::string systemLocale() {
    // The first variable that is set and not empty decides alone: LC_ALL=C gives an empty tag even
    // when LANG names a language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string tag(value);  // language_REGION.charset@variant
        // de_AT.UTF-8@euro becomes de_AT here and de-AT below.
        tag = tag.substr(0, tag.find_first_of(".@"));
        std::ranges::replace(tag, '_', '-');
        return tag == "C" || tag == "POSIX" ? "" : tag;
    }
    return {};
}

std::vector<std::pair<std::string, std::string>> parse(std::string_view file) {
    constexpr std::string_view separator = " = ";
    std::vector<std::pair<std::string, std::string>> entries;
    while (!file.empty()) {
        const std::string_view line = file.substr(0, file.find('\n'));
        file.remove_prefix(std::min(line.size() + 1, file.size()));
        // Only the first separator splits: a = b = c gives the key a and the text b = c. A line
        // without one is skipped.
        const auto at = line.find(separator);
        if (at != line.npos)
            entries.emplace_back(line.substr(0, at), withLineBreaks(line.substr(at + separator.size())));
    }
    return entries;
}

}  // namespace translation
