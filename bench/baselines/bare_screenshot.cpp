// The bare SDL program the game's screenshot run is measured against: the same window on the
// same driver, one cleared frame, read back and written with SDL2_image's PNG writer.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    // As the game on a driver without a display: a framebuffer in memory, no GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch);
    const int written = IMG_SavePNG(s, argv[1]);
    SDL_RenderPresent(renderer);
    SDL_FreeSurface(s);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    std::printf("screenshot %s\n", argv[1]);
    return written == 0 ? 0 : 1;
}
