// The interface languages on offer. The current one is kept by the translation service.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct LanguageInfo {
    std::string code;
    std::string localizedName;
};

class LanguageHelper {
public:
    static const std::vector<LanguageInfo>& listLanguage();
    static const std::string& getCurrentLanguageName();
    static bool isCurrentLanguage(std::string_view code);
};
