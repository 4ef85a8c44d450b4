#include "core/language_helper.h"

#include <algorithm>

#include "engine/io/translation.h"

const std::vector<LanguageInfo>& LanguageHelper::listLanguage() {
    static const std::vector<LanguageInfo> languages{
        {"en", "English"},  {"vi", "Tiếng Việt"},       {"ar", "العَرَبِيَّة"}, {"pt-BR", "Português-BR"},
        {"es", "Español"},  {"fr", "Français"},         {"ru", "русский"}, {"de-DE", "Deutsch"},
        {"it", "Italiano"}, {"id", "Bahasa Indonesia"},
    };
    return languages;
}

const std::string& LanguageHelper::getCurrentLanguageName() {
    const auto& languages = listLanguage();
    const auto current = std::ranges::find(languages, translation::language(), &LanguageInfo::code);
    return (current == languages.end() ? languages.front() : *current).localizedName;
}

bool LanguageHelper::isCurrentLanguage(std::string_view code) {
    return code == translation::language();
}
