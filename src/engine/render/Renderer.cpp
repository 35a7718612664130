/*
 * Composes a frame in a fixed order: the world, the vignettes over it, then the UI, which the
 * vignettes therefore leave untouched. The world goes straight to the target or through an
 * intermediate texture when the render scale differs from 1. All passes share the texture, glyph,
 * shape and text caches, and Prewarm fills these by drawing a frame and building the requested
 * sprites. World and UI receive a mapping from Screen pixels to the pixels of the surface they
 * draw on.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/localization/Localization.h"
#include "engine/media/Camera.h"
#include "engine/media/QualitySettings.h"
#include "engine/media/SpriteTable.h"
#include "engine/media/SpriteWarmup.h"
#include "engine/media/Screen.h"
#include "engine/media/Volume.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SpriteDrawing.h"

#include <cmath>

namespace engine {
namespace {

// Below this difference from 1 the world is drawn straight onto the target.
constexpr float kScaleTolerance = 0.01f;

// The background is forced opaque, whatever alpha the camera's colour carries.
void Clear(SDL_Renderer* target, Color color) {
  const SDL_Color c = ToSdlColor(color.WithAlpha(1.0f));
  SDL_SetRenderDrawColor(target, c.r, c.g, c.b, 255);
  SDL_RenderClear(target);
}

}  // namespace

// The members are built in declaration order, so the caches exist before the renderers that refer
// to them. The subscription comes last: a scene load can reach Prewarm only once everything it
// uses is built, and the subscription is the first member destroyed.
Renderer::Renderer(SDL_Renderer* target, FontFiles fonts, std::size_t textureBudgetBytes)
    : _target(target),
      _textures(textureBudgetBytes),
      _glyphs(target, _textures, std::move(fonts)),
      _shapes(target, _textures),
      _texts(_glyphs),
      _world({_glyphs, _shapes}, _texts),
      _ui({_glyphs, _shapes}, _texts),
      _sceneLoaded(SceneManager::sceneLoaded.Subscribe([this](Scene&) { Prewarm(); })) {}

Renderer::~Renderer() {
#ifndef NDEBUG
  constexpr double kMiB = 1024.0 * 1024.0;
  const TextureCacheStats stats = _textures.stats();
  Log::Info("Texture cache: {} images in {:.1f} MiB (peak {:.1f} of a {:.0f} MiB budget), {} built, {} evicted, {} hits; "
            "{} emoji decoded",
            stats.textures, static_cast<double>(stats.bytes) / kMiB, static_cast<double>(stats.peakBytes) / kMiB,
            static_cast<double>(stats.budgetBytes) / kMiB, stats.built, stats.evicted, stats.hits,
            _glyphs.emojiSources());
#endif
}

void Renderer::DrawWorld(PixelSize output) {
  const Camera* camera = Camera::main();
  if (!camera) {
    // Without a camera the world is black, but DrawFrame still goes on to the vignettes and the
    // UI.
    Clear(_target, Color::black);
    return;
  }
  const auto screenWidth = static_cast<float>(Screen::width());
  const auto screenHeight = static_cast<float>(Screen::height());
  const float scale = QualitySettings::renderScale();
  if (std::abs(scale - 1.0f) < kScaleTolerance) {
    Clear(_target, camera->backgroundColor);
    _world.Draw(_target, *camera, _contents,
                TargetMapping::Between(screenWidth, screenHeight, static_cast<float>(output.width),
                                       static_cast<float>(output.height)));
    return;
  }
  // An output of 1920 x 1080 at scale 0.5 gives 960 x 540. At least one pixel is kept each way, as
  // SDL cannot make an empty texture.
  const PixelSize scaled{std::max(1, static_cast<int>(std::lround(static_cast<float>(output.width) * scale))),
                         std::max(1, static_cast<int>(std::lround(static_cast<float>(output.height) * scale)))};
  // The texture is kept between frames and rebuilt when the size changes. After a failure the
  // handle is null, so the next frame tries again.
  if (!_scaledWorld || !(scaled == _scaledSize)) {
    _scaledWorld.reset(SDL_CreateTexture(_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, scaled.width,
                                         scaled.height));
    _scaledSize = scaled;
    if (!_scaledWorld) Log::Warning("No render-scale target ({}); drawing at full size.", SDL_GetError());
  }
  if (!_scaledWorld) {
    Clear(_target, camera->backgroundColor);
    _world.Draw(_target, *camera, _contents,
                TargetMapping::Between(screenWidth, screenHeight, static_cast<float>(output.width),
                                       static_cast<float>(output.height)));
    return;
  }
  // The mapping uses the scaled size here, so the same view fills the smaller texture. The target
  // must be reset before the copy, which then stretches the texture over the whole output.
  SDL_SetRenderTarget(_target, _scaledWorld.get());
  Clear(_target, camera->backgroundColor);
  _world.Draw(_target, *camera, _contents,
              TargetMapping::Between(screenWidth, screenHeight, static_cast<float>(scaled.width),
                                     static_cast<float>(scaled.height)));
  SDL_SetRenderTarget(_target, nullptr);
  SDL_RenderCopy(_target, _scaledWorld.get(), nullptr, nullptr);
}

void Renderer::DrawVignettes(PixelSize output) {
  std::size_t drawn = 0;
  for (const Volume* volume : _contents.volumes()) {
    // Disabled volumes take no slot: `drawn` counts the enabled ones and picks the image for each.
    if (!volume->enabled()) continue;
    // Each volume keeps its own image, so two looks do not repaint one image in turn.
    if (drawn == _vignettes.size()) _vignettes.emplace_back(_target);
    const Vignette& vignette = volume->vignette();
    _vignettes[drawn++].Draw(output, vignette.intensity() * volume->weight(), vignette.smoothness(),
                             ToSdlColor(vignette.color));
  }
}

void Renderer::Prewarm() {
  // The requested sprites are built after this frame, so the Trim it starts with cannot drop them.
  DrawFrame();
  PixelSize output;
  SDL_GetRendererOutputSize(_target, &output.width, &output.height);
  // Requests are in Screen pixels; the UI maps them onto the target.
  const float scaleX = static_cast<float>(output.width) / static_cast<float>(std::max(1, Screen::width()));
  // The lower bound of 1 avoids dividing by zero. With Screen 1000 pixels wide and an output of
  // 2000, a request 50 wide becomes 100.
  const float scaleY = static_cast<float>(output.height) / static_cast<float>(std::max(1, Screen::height()));
  for (const SpriteWarmupRequest& request : SpriteWarmup::Take()) {
    const SpriteDefinition* definition = SpriteTable::Current().Find(request.sprite);
    const int width = SizeInPixels(request.screenPixels.x * scaleX);
    const int height = SizeInPixels(request.screenPixels.y * scaleY);
    if (!definition || width <= 0 || height <= 0) continue;
    // Called for the image it leaves in the caches; the result is not needed. Two flips cancel
    // out, so the sprite is mirrored when exactly one side asks for it.
    SpriteImage({_glyphs, _shapes}, *definition, width, height, ToSdlColor(definition->color),
                definition->flipX != request.flipX, false);
  }
}

void Renderer::DrawFrame() {
  // Trimming comes before this frame looks up any image, and the scan before the world and
  // vignette passes, which read `_contents`.
  _textures.Trim();
  _contents.Scan();
  // Each language names its font; a change redraws every text in the new one.
  if (_glyphs.UseTextFont(Localization::FontFile())) _texts.Clear();
  PixelSize output;
  SDL_GetRendererOutputSize(_target, &output.width, &output.height);
  SDL_SetRenderDrawBlendMode(_target, SDL_BLENDMODE_BLEND);
  DrawWorld(output);
  DrawVignettes(output);
  _ui.Draw(_target,
           TargetMapping::Between(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()),
                                  static_cast<float>(output.width), static_cast<float>(output.height)));
  // Must follow both the world and the UI, since they share these texts.
  _texts.EndFrame();
}

}  // namespace engine
