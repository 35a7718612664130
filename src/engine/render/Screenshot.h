#pragma once

#include <string>

struct SDL_Renderer;

namespace engine {

/// Writes what `renderer` has drawn since its last present as a PNG at `path`. Returns
/// false (and logs why) when the pixels cannot be read or the file cannot be written.
bool SaveRendererPng(SDL_Renderer* renderer, const std::string& path);

}  // namespace engine
