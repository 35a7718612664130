#pragma once

#include "engine/render/KindsByType.h"

#include <vector>

namespace engine {

class Component;
class GameObject;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class Text;
class Volume;

/// What a frame draws outside the UI canvases: the live components of the loaded scenes
/// on active objects, each kind in hierarchy order, as FindObjectsOfType would list them,
/// found in one walk. Read the lists before anything is destroyed.
class FrameContents {
 public:
  /// Walks the current Runtime's loaded scenes (active scene first).
  void Scan();

  const std::vector<SpriteRenderer*>& sprites() const { return _sprites; }
  const std::vector<LineRenderer*>& lines() const { return _lines; }
  const std::vector<ParticleSystem*>& particles() const { return _particles; }
  /// Texts with no canvas on their object or above it (world-space texts).
  const std::vector<Text*>& texts() const { return _texts; }
  const std::vector<Volume*>& volumes() const { return _volumes; }

 private:
  enum class Kind { Other, Sprite, Line, Particles, Text, Volume, Canvas };
  Kind KindOf(Component& component);
  /// `underCanvas`: an ancestor holds a canvas (its texts are the UI's).
  void Walk(const GameObject& object, bool underCanvas);

  KindsByType<Kind> _kinds;
  std::vector<SpriteRenderer*> _sprites;
  std::vector<LineRenderer*> _lines;
  std::vector<ParticleSystem*> _particles;
  std::vector<Text*> _texts;
  std::vector<Volume*> _volumes;
};

}  // namespace engine
