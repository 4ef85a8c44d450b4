// One launch of the game: opens everything in order and closes it in reverse.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/render/window.h"

struct LaunchOptions {
    std::filesystem::path dataFolder;  // empty for the default
    std::optional<std::filesystem::path> configFile;
    bool verbose = false;
    WindowSettings window{.title = "Zumbrel", .icon = "ui/app_icon"};
    audio::Output output = audio::Output::Device;
    std::filesystem::path recording;
};

class Application {
public:
    /// Throws std::runtime_error with one line for the player.
    explicit Application(const LaunchOptions& options);
    Application(const Application&) = delete;
    ~Application();

    Window& window() { return *window_; }

private:
    std::optional<Window> window_;
};
