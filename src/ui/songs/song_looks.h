// How difficulties, game modes and finished songs look, wherever songs are listed.
#pragma once

#include "core/style.h"
#include "music/song_data.h"
#include "state/game_mode.h"

Text difficultyName(SongDifficulty difficulty);
/// Gives the label the difficulty's name, in its colour.
void showDifficulty(Label& label, SongDifficulty difficulty);
/// Gives the image the difficulty's badge, in its colour.
void showDifficulty(Image& image, SongDifficulty difficulty);

struct GameModeSprite {
    struct Icon {
        std::string picture;
        Color tint;

        void showOn(Image& image) const { image.tint(tint).setPicture(picture); }
    };

    GameMode mode;
    Icon iconNormal;
    Icon iconFocus;
};

GameModeSprite getGameModeSprite(GameMode mode);

/// Marks an image as the sign of a mode.
class GameModeIcon : public Component {
public:
    GameMode mode = GameMode::Normal;
    Image* icon = nullptr;
};

GameModeIcon& buildGameModeIcon(Node& parent, GameMode mode, float side);

/// The colours of a song row.
struct FeaturedUiItemSongbook {
    Color primaryColor1;  // the title
    Color primaryColor2;  // the outline
    Paint itemBackground;

    static const FeaturedUiItemSongbook& normalItemUi();
    /// For a song that the player has mastered.
    static const FeaturedUiItemSongbook& featuredItemUi();
};
