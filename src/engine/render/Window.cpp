/*
 * Opens the window with a renderer on it and answers questions about both from SDL at the time of
 * the call, so sizes and refresh rate follow resizing and moves between displays. Only the vsync
 * state is read once, at construction.
 */
#include "engine/render/Window.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace engine {

Window::Window(const WindowSettings& settings) {
  _window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 settings.width, settings.height,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN));
  if (!_window) throw std::runtime_error(std::string("window: ") + SDL_GetError());
  // SDL reads this hint when a texture is created, so it is set before any texture of this
  // renderer can exist.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Uint32 vsyncFlag = settings.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
  _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_ACCELERATED | vsyncFlag));
  if (!_renderer) {
    Log::Warning("No accelerated renderer ({}); drawing in software.", SDL_GetError());
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!_renderer) throw std::runtime_error(std::string("renderer: ") + SDL_GetError());
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(_renderer.get(), &info) == 0) {
    // The flag passed in is a request; the renderer's own info tells whether it was granted, also
    // after the fallback to software.
    _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info("Renderer: {}{}", info.name, _vsync ? ", vsync" : "");
  }
  SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
}

PixelSize Window::drawableSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
  return size;
}

PixelSize Window::windowSize() const {
  PixelSize size;
  SDL_GetWindowSize(_window.get(), &size.width, &size.height);
  return size;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(_window.get());
  // Some displays report a rate of 0, which must not reach callers that divide by it.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

}  // namespace engine
