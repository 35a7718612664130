#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {

class RectTransform;

/// Screen pixels per canvas unit when a canvas designed at `referenceResolution` is
/// fitted to `screenPixels`.
/// `matchWidthOrHeight` 0 follows the width, 1 the height, values between blend the two
/// in log space so that halving one axis and doubling the other cancel out.
float CanvasScaleFactor(Vector2 screenPixels, Vector2 referenceResolution, float matchWidthOrHeight);

/// How a canvas fits its reference resolution to the screen.
enum class ScreenMatchMode {
  /// Follows the width, the height or a blend (matchWidthOrHeight); the other axis may
  /// show less than the design holds.
  MatchWidthOrHeight,
  /// The largest scale at which the whole design fits, so nothing is ever cut off: a
  /// screen of another shape (a landscape window) gets more room along one axis.
  Expand,
};

/// A screen-space overlay canvas: the root of a UI tree. Put it on an object created
/// with CreateUIObject at the scene root; it sizes its rectangle to the screen divided
/// by the scale factor and centres it on the screen, so the world positions of its
/// elements are screen pixels. Canvases draw in ascending sortOrder, equal orders in
/// hierarchy order; later ones are on top and take the pointer first.
class Canvas : public Behaviour {
 public:
  int sortOrder = 0;
  /// The design size in canvas units.
  Vector2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  /// 0 = match the width, 1 = match the height (MatchWidthOrHeight only).
  float matchWidthOrHeight = 0.5f;

  RectTransform& rectTransform() const;
  /// Canvas units to screen pixels on a screen of `screenPixels`, by this canvas's settings.
  float ScaleFactorFor(Vector2 screenPixels) const;
  /// Canvas units to screen pixels, as of the last ApplyScreenSize.
  float scaleFactor() const { return _scaleFactor; }
  /// Fits the canvas to a screen of `screenPixels` (the UI system calls it each frame).
  void ApplyScreenSize(Vector2 screenPixels);

  ~Canvas() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _scaleFactor = 1.0f;
  Vector2 _screen;
};

}  // namespace engine
