// The floor for launching and for idling: one frame in a window, then an empty loop at the game's pace.

#include <cstdio>

#include <SDL.h>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 540, 960, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::puts("ready");
  std::fflush(stdout);

  constexpr int FrameMilliseconds = 33;
  while (!SDL_QuitRequested()) SDL_Delay(FrameMilliseconds);
}
