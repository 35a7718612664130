#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>

namespace engine {

class Scene;

/// Builds the objects of a scene; runs with lifecycle calls held back, so every
/// object gets Awake/OnEnable only after the whole scene is built.
using SceneBuilder = std::function<void(Scene&)>;

/// Scenes by build index, loaded at the end of the frame. The registry and the loaded
/// scenes belong to the current Runtime.
class SceneManager {
 public:
  /// Registers (or replaces) the builder of scene `buildIndex`.
  static void Register(int buildIndex, std::string name, SceneBuilder builder);
  /// Loads scene `buildIndex` at the end of this frame: the old scene is destroyed,
  /// except objects kept alive across loads; then the new one is built. Throws
  /// std::out_of_range for an index without a builder.
  static void LoadScene(int buildIndex);
  static Scene& GetActiveScene();
  /// Build index of the active scene, -1 before the first load.
  static int activeSceneIndex();
  /// Raised after a load has built the new scene and woken its objects.
  static StaticEvent<Scene&> sceneLoaded;
  /// Raised when a scene's builder threw: what it built is gone (none of it woke), the
  /// failure is logged, and the new scene stays empty for the listener to fill with
  /// what the player should see. Carries the empty scene and the exception's message.
  static StaticEvent<Scene&, const std::string&> sceneLoadFailed;
};

}  // namespace engine
