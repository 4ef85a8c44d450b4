/*
 * Keeps the looks of difficulties, modes and song rows in one place, so that lists agree on them.
 * A difficulty maps to one key and one colour, from which its name, tint and badge are derived.
 */
#include "ui/songs/song_looks.h"

namespace {

struct DifficultyLook {
    const char* key;
    Color color;
};

// Whatever is neither Normal nor Hard looks easy.
DifficultyLook lookOf(SongDifficulty difficulty) {
    if (difficulty == SongDifficulty::Normal) return {"normal", style::GOLD};
    if (difficulty == SongDifficulty::Hard) return {"hard", style::ROSE};
    return {"easy", style::MINT};
}

}  // namespace

Text difficultyName(SongDifficulty difficulty) {
    return tr(lookOf(difficulty).key);
}

void showDifficulty(Label& label, SongDifficulty difficulty) {
    label.tint(lookOf(difficulty).color).setText(difficultyName(difficulty));
}

void showDifficulty(Image& image, SongDifficulty difficulty) {
    const DifficultyLook look = lookOf(difficulty);
    // The key that is translated for the name also ends the picture's path: Hard gives
    // "icons/difficulty_hard" in rose. Renaming a key therefore touches both the translation and
    // the picture.
    image.tint(look.color).setPicture(std::string("icons/difficulty_") + look.key);
}

GameModeSprite getGameModeSprite(GameMode mode) {
    const std::string picture = "icons/mode_" + gameModeName(mode);
    // Both icons share one picture and differ only in tint.
    return {mode, {picture, style::TEXT}, {picture, style::MINT}};
}

GameModeIcon& buildGameModeIcon(Node& parent, GameMode mode, float side) {
    Image& image = style::image(parent, "ImageGameMode").size(side);
    // Starts in the normal look. The mode and image kept on the sign are what a later change to
    // the focus look needs.
    getGameModeSprite(mode).iconNormal.showOn(image);
    auto& sign = image.node().add<GameModeIcon>();
    sign.mode = mode;
    sign.icon = &image;
    return sign;
}

const FeaturedUiItemSongbook& FeaturedUiItemSongbook::normalItemUi() {
    // Created on the first call and kept until the program ends, so callers may hold the
    // reference. The clear outline goes with the width of 0 that `setFeatured` gives it.
    static const FeaturedUiItemSongbook colors{style::TEXT, Color::clear(), style::CARD};
    return colors;
}

const FeaturedUiItemSongbook& FeaturedUiItemSongbook::featuredItemUi() {
    static const FeaturedUiItemSongbook colors{style::GOLD, style::GOLD.withAlpha(0.55f),
                                               Paint::horizontal(mix(style::CARD, style::MAGENTA, 0.4f), style::CARD)};
    return colors;
}
