// The least that any program pays to show a first frame, on the renderer that the game would take: the
// yardstick for the game's start. The argument is the window's width.
#include <SDL.h>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace {

bool hasGraphicsCard() {
    for (const char* card : {"/dev/dri", "/dev/nvidiactl", "/dev/dxg"})
        if (access(card, F_OK) == 0)
            return true;
    return false;
}

/// The processor fills the window's own pixels, as the game does without a graphics card.
void showOnProcessor(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    SDL_FillRect(surface, nullptr, 0);
    SDL_UpdateWindowSurface(window);
}

void showOnRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    const int width = argc > 1 ? std::atoi(argv[1]) : 1280;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, width * 9 / 16, SDL_WINDOW_RESIZABLE);
    const bool processor = !hasGraphicsCard() && SDL_GetCurrentVideoDriver() == std::string_view("x11");
    processor ? showOnProcessor(window) : showOnRenderer(window);
    std::puts("first frame");
    std::fflush(stdout);
    SDL_Quit();
}
