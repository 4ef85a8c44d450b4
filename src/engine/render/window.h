// The game's one window and its graphics context.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/scene/math.h"

struct Gpu;
struct SDL_Window;

struct WindowSettings {
    std::string title{};
    std::string icon{};      // the name of a picture
    bool offscreen = false;  // needs no display
    int width = 720;         // on a display, both shrink until the window fits
    int height = 1280;
};

class Window {
public:
    /// Starts SDL's video. Throws std::runtime_error with one line for the player when there is no display or OpenGL.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    static Window* current();  // null when there is none
    SDL_Window* handle() const { return window_; }

    /// Brings screen::size() up to date after a resize. A window far wider or taller than a phone gets bars.
    void syncSize();
    /// From the coordinates of SDL's mouse events to a screen point.
    Vec2 toScreen(Vec2 windowPoint) const;

    /// Draws every camera, then the overlays, and returns how many draw calls that took.
    int draw();
    /// Shows what was drawn, in step with the display where it can.
    void present();
    /// Refreshes a second of the display that the window is on; 60 when it does not say.
    double refreshRate() const;
    /// Waits until all drawing has been carried out.
    void finish();

    /// Each draws a frame of its own.
    Bitmap capture();
    bool saveScreenshot(const std::filesystem::path& png);

    /// One blended, textured quad over the whole screen: the yardstick for a frame's cost.
    void drawReferenceLayer();

private:
    void open(const WindowSettings& settings);
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Gpu> gpu_;
    bool offscreen_ = false;
    bool tooLarge_ = false;  // until a window made larger than its largest size is sized back
    Rect viewport_{};
};
