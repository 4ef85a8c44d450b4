/*
 * Puts the theme functions over one CosmeticCatalogue and passes changes on to PlayerSync. At
 * startup initThemeId loads the stored choice, and reinitWithRemoteConfig may then put another
 * theme first. The selection is always meant to be an id of the catalogue, so unknown ids give way
 * to the random entry.
 */
#include "state/theme_helper.h"

#include "core/fb_remote_config_helper.h"
#include "state/client_user.h"
#include "state/cosmetic_catalogue.h"
#include "state/player_sync.h"

namespace {

const std::vector<ThemeInfo> THEMES{
    {ThemeHelper::RANDOM_THEME_ID},
    {"Theme4", "Fantasy Landscape", "des_theme4", 0, "theme4"},
    {"Theme3", "Ice Sea", "des_theme3", 0, "theme3"},
    {"Theme2", "Light Galaxy", "des_theme2", 0, "theme2"},
    {"Theme1", "Dark Galaxy", "des_theme1", 0, "theme1"},
};

CosmeticCatalogue<ThemeInfo> themes("theme", ThemeHelper::RANDOM_THEME_ID, THEMES);

}  // namespace

const std::vector<ThemeInfo>& ThemeHelper::listTheme() {
    return themes.entries();
}

const std::string& ThemeHelper::themeId() {
    return themes.selectedId();
}

void ThemeHelper::initThemeId() {
    themes.loadSelection();
    validateThemeId();
}

void ThemeHelper::validateThemeId() {
    // The fallback holds in memory only and leaves the stored choice as it was.
    if (!themes.has(themeId())) themes.selectWithoutStoring(RANDOM_THEME_ID);
}

void ThemeHelper::reinitWithRemoteConfig() {
    const std::string first = FBRemoteConfigHelper::getFirstTheme();
    // An id that the catalogue lacks changes neither the list nor the selection.
    if (!themes.has(first)) return;
    themes.feature(first);
    // Not stored, so the player still counts as one who never chose, and a later remote value can
    // take effect.
    if (!themes.hasStoredSelection()) themes.selectWithoutStoring(first);
}

const ThemeInfo& ThemeHelper::getRandomTheme() {
    return themes.draw();
}

bool ThemeHelper::isOwned(const std::string& id) {
    return themes.isOwned(id);
}

void ThemeHelper::setOwnedThemeToLocal(const std::string& id) {
    themes.setOwned(id);
}

void ThemeHelper::setOwnedAndSetCurrent(const std::string& id) {
    setOwnedThemeToLocal(id);
    changeTheme(id);
    // Reported whether or not the player is signed in, whereas changeTheme reports the selection
    // only for a signed-in player.
    PlayerSync::get().recordPurchasedTheme(id);
}

void ThemeHelper::changeThemeToLocal(const std::string& id) {
    themes.select(themes.has(id) ? id : RANDOM_THEME_ID);
}

void ThemeHelper::changeTheme(const std::string& id) {
    changeThemeToLocal(id);
    if (ClientUser::main().isSignedIn()) PlayerSync::get().recordTheme(id);
}
