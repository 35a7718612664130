/*
 * Starts SDL's video and events and then SDL2_ttf on construction, and stops them in reverse order
 * on destruction. The static queries read the environment and the linked library, so they need no
 * instance.
 */
#include "engine/render/SdlSystem.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

bool InitVideo(const char* driver) {
  // A null driver leaves the choice to SDL.
  if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

}  // namespace

SdlSystem::SdlSystem(Video video) {
  // High-DPI and the touch-to-mouse mapping must be decided before the video starts.
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  bool started = false;
  if (video == Video::Display) {
    started = InitVideo(nullptr);
  } else {
    // The second driver is tried only when the first does not start.
    started = InitVideo("offscreen") || InitVideo("dummy");
  }
  if (!started) throw std::runtime_error(std::string("SDL video did not start: ") + SDL_GetError());
  if (TTF_Init() != 0) {
    // The destructor does not run when a constructor throws, so the video is stopped here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(std::string("SDL2_ttf did not start: ") + TTF_GetError());
  }
}

SdlSystem::~SdlSystem() {
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlSystem::DisplayNamed() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty names no display.
  return (x11 && *x11) || (wayland && *wayland);
}

bool SdlSystem::TtfDrawsColour() {
  // Asks the library loaded at run time, which may differ from the headers compiled against.
  const SDL_version* version = TTF_Linked_Version();
  return SDL_VERSIONNUM(version->major, version->minor, version->patch) >= SDL_VERSIONNUM(2, 0, 18);
}

}  // namespace engine
