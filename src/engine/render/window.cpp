#include "engine/render/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

#include "engine/io/files.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/picture_data.h"
#include "engine/render/screen.h"

namespace {

constexpr float NARROWEST_ASPECT = 0.42f;
constexpr float WIDEST_ASPECT = 0.8f;
constexpr float SHARE_OF_DISPLAY = 0.9f;  // leaves room for a title bar

Window* currentWindow = nullptr;

[[noreturn]] void fail(const std::string& cause) {
    throw std::runtime_error(cause + " (" + SDL_GetError() + ")");
}

void startVideo(bool offscreen) {
    // Left to choose, SDL would answer a missing display with a driver that shows nothing. Asked where it doesn't run,
    // Wayland prints a complaint of its own. A driver named in the environment is the player's choice; an empty name
    // is none, and would leave SDL to choose.
    const char* named = SDL_getenv("SDL_VIDEODRIVER");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            named && *named ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX, a machine without a working driver ends the program with an X error instead of failing a call.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

glm::ivec2 fittedToDisplay(Vec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
    const Vec2 room = Vec2(usable.w, usable.h) * SHARE_OF_DISPLAY / size;
    return glm::round(size * std::min({1.0f, room.x, room.y}));
}

// The largest window: the size of its display, and never one whose pictures the machine could not hold.
glm::ivec2 largestWindow(SDL_Window* window) {
    constexpr glm::ivec2 LARGEST(8192, 8192);
    SDL_Rect bounds;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return LARGEST;
    return glm::clamp(glm::ivec2(bounds.w, bounds.h), glm::ivec2(1), LARGEST);
}

void setIcon(SDL_Window* window, const Picture& picture) {
    if (!picture) return;
    Bitmap bitmap = picture.data()->pixels();
    while (bitmap.width > 128) bitmap = bitmap.halved();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                           bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

Vec2 sizeInPixels(SDL_Window* window) {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

}  // namespace

Window::Window(const WindowSettings& settings) : offscreen_(settings.offscreen) {
    try {
        open(settings);
    } catch (...) {
        close();
        throw;
    }
    currentWindow = this;
}

Window::~Window() {
    currentWindow = nullptr;
    close();
}

void Window::open(const WindowSettings& settings) {
    startVideo(offscreen_);
    const glm::ivec2 wanted(settings.width, settings.height);
    const glm::ivec2 size = offscreen_ ? wanted : fittedToDisplay(wanted);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    if (!context_ || !glGetString(GL_RENDERER)) fail("OpenGL ES 3.0 is not available");
    if (!offscreen_) {
        SDL_GL_SetSwapInterval(1);
        SDL_SetWindowMinimumSize(window_, 180, 320);
        const glm::ivec2 largest = largestWindow(window_);
        SDL_SetWindowMaximumSize(window_, largest.x, largest.y);
        if (!settings.icon.empty()) setIcon(window_, Picture::load(settings.icon));
    }
    gpu_ = std::make_unique<Gpu>();
    syncSize();
}

void Window::close() {
    gpu_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::current() {
    return currentWindow;
}

void Window::syncSize() {
    // A window manager may let a window grow past its largest size, and a tool may set any: it is sized back, and not
    // drawn until it is.
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    const glm::ivec2 largestPoints = offscreen_ ? points : largestWindow(window_);
    tooLarge_ = glm::any(glm::greaterThan(points, largestPoints));
    if (tooLarge_) SDL_SetWindowSize(window_, std::min(points.x, largestPoints.x), std::min(points.y, largestPoints.y));
    const Vec2 pixels = sizeInPixels(window_);
    const Vec2 largest(pixels.y * WIDEST_ASPECT, pixels.x / NARROWEST_ASPECT);
    const Vec2 size = offscreen_ ? pixels : glm::min(pixels, glm::ceil(largest));
    const Vec2 corner = glm::floor((pixels - size) / 2.0f);
    viewport_ = {corner, corner + size};
    screen::setSize(size);
}

Vec2 Window::toScreen(Vec2 windowPoint) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    const Vec2 share = (windowPoint + 0.5f) / Vec2(glm::max(points, 1));
    return Vec2(share.x, 1 - share.y) * sizeInPixels(window_) - viewport_.min;
}

int Window::draw() {
    return tooLarge_ ? 0 : gpu_->drawFrame(viewport_);
}

void Window::present() {
    if (!tooLarge_) SDL_GL_SwapWindow(window_);
}

double Window::refreshRate() const {
    SDL_DisplayMode mode{};
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    return known ? mode.refresh_rate : 60;
}

void Window::finish() {
    glFinish();
}

Bitmap Window::capture() {
    draw();
    return gpu_->readPixels();
}

bool Window::saveScreenshot(const std::filesystem::path& png) {
    const std::string bytes = capture().toPng();
    return !bytes.empty() && files::write(png, bytes);
}

void Window::drawReferenceLayer() {
    gpu_->drawReferenceLayer();
}
