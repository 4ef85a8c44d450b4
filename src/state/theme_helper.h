// The catalogue of themes, the selected one and those the player owns.
#pragma once

#include <string>
#include <vector>

struct ThemeInfo {
    std::string id;
    std::string name;
    std::string descriptionTerm;  // a text key
    int price = 0;                // gems
    std::string filePreview;

    bool isTypeAd() const { return price == -1; }
};

class ThemeHelper {
public:
    static constexpr const char* RANDOM_THEME_ID = "ThemeRandom";

    static const std::vector<ThemeInfo>& listTheme();
    static const std::string& themeId();

    static void initThemeId();
    static void validateThemeId();
    // Makes the remote first theme free and first in the list, and selects it for a player who never chose.
    // The entries move: keep copies of them, not pointers.
    static void reinitWithRemoteConfig();

    static bool isThemeRandom(const std::string& id) { return id == RANDOM_THEME_ID; }
    static bool isThemeIceSea(const std::string& id) { return id == "Theme3"; }
    // A free or owned theme, drawn anew at each call.
    static const ThemeInfo& getRandomTheme();

    static bool isOwned(const std::string& id);
    static void setOwnedThemeToLocal(const std::string& id);
    static void setOwnedAndSetCurrent(const std::string& id);
    static void changeThemeToLocal(const std::string& id);
    static void changeTheme(const std::string& id);
};
