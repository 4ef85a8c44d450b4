/*
 * Looks languages up by code in one fixed table, which supplies both the name shown for the
 * current language and the rules for grouping digits. The current code is asked of the translation
 * service on each call, so nothing here goes stale when it changes.
 */
#include "core/language_helper.h"

#include <algorithm>

#include "engine/io/translation.h"

namespace {

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
constexpr std::string_view NARROW_NO_BREAK_SPACE = "\u202F";

// An unknown code falls back to the first entry, so English has to stay at the head of the list.
const LanguageInfo& languageOf(std::string_view code) {
    const auto& languages = LanguageHelper::listLanguage();
    const auto found = std::ranges::find(languages, code, &LanguageInfo::code);
    return found == languages.end() ? languages.front() : *found;
}

}  // namespace

const std::vector<LanguageInfo>& LanguageHelper::listLanguage() {
    static const std::vector<LanguageInfo> languages{
        {"en", "English", ","},
        {"vi", "Tiếng Việt", "."},
        {"ar", "العَرَبِيَّة", ","},  // with the digits 0 to 9, as the game writes them
        {"pt-BR", "Português-BR", "."},
        {"es", "Español", ".", 2},
        {"fr", "Français", NARROW_NO_BREAK_SPACE},
        {"ru", "русский", NO_BREAK_SPACE},
        {"de-DE", "Deutsch", "."},
        {"it", "Italiano", "."},
        {"id", "Bahasa Indonesia", "."},
    };
    return languages;
}

const std::string& LanguageHelper::getCurrentLanguageName() {
    return languageOf(translation::language()).localizedName;
}

bool LanguageHelper::isCurrentLanguage(std::string_view code) {
    return code == translation::language();
}

std::string LanguageHelper::formatNumber(int64_t value, std::string_view code) {
    const LanguageInfo& language = languageOf(code);
    std::string digits = std::to_string(value);
    const size_t sign = value < 0 ? 1 : 0;
    // The sign isn't counted as a digit. With a minimum of 2, "1234" is shorter than 5 and stays
    // whole, while "12345" becomes "12.345".
    if (digits.size() - sign < size_t(3 + language.minimumGroupingDigits)) return digits;
    // Works from the right, so an insertion never shifts the places still to come: "-1234567"
    // turns into "-1234,567", then "-1,234,567".
    for (size_t end = digits.size(); end > sign + 3; end -= 3) digits.insert(end - 3, language.groupSeparator);
    return digits;
}
