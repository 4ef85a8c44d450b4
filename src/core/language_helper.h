// The interface languages on offer, and how each writes numbers. The current one is kept by the translation service.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct LanguageInfo {
    std::string code;
    std::string localizedName;
    std::string_view groupSeparator = ",";  // between groups of three digits
    int minimumGroupingDigits = 1;          // 2: a four-digit number stays whole, as "1234"
};

class LanguageHelper {
public:
    static const std::vector<LanguageInfo>& listLanguage();
    static const std::string& getCurrentLanguageName();
    static bool isCurrentLanguage(std::string_view code);

    // A whole number with its thousands grouped as that language writes them, in the digits 0 to 9; an unknown code
    // groups as English does.
    static std::string formatNumber(int64_t value, std::string_view code);
};
