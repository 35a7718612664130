#pragma once

#include "engine/render/PixelSize.h"
#include "engine/render/SdlHandles.h"

#include <string>

namespace engine {

/// How the game window opens.
struct WindowSettings {
  /// In window units (points); the drawable may have more pixels on high-DPI displays.
  int width = 540;
  int height = 960;
  std::string title = "Reef Bar";
  /// Present in step with the display when the driver allows.
  bool vsync = true;
};

/// The resizable, high-DPI aware game window and its renderer (accelerated when the
/// platform has one, else SDL's software renderer). Needs a started SdlSystem with video.
class Window {
 public:
  /// Throws std::runtime_error with SDL's reason when no window or renderer can be made.
  explicit Window(const WindowSettings& settings);

  /// Owned by this window.
  SDL_Window* window() const { return _window.get(); }
  /// Owned by this window.
  SDL_Renderer* renderer() const { return _renderer.get(); }
  /// The drawing area in pixels: what Screen reports.
  PixelSize drawableSize() const;
  /// The window in window units, as SDL's mouse positions are given.
  PixelSize windowSize() const;
  /// True when presents wait for the display.
  bool vsync() const { return _vsync; }
  /// Refresh rate of the window's display in hertz; 60 when the platform does not say.
  int refreshRate() const;
  void Present() { SDL_RenderPresent(_renderer.get()); }

 private:
  WindowPtr _window;
  RendererPtr _renderer;
  bool _vsync = false;
};

}  // namespace engine
