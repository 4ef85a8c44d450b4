// The yardstick for the game's memory: an OpenGL window that shows nothing. Says when it is up, then waits for input to
// end.

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

int main() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 720, 1280, SDL_WINDOW_OPENGL);
    if (!SDL_GL_CreateContext(window)) return 1;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFinish();

    std::puts("up");
    std::fflush(stdout);
    std::getchar();
}
