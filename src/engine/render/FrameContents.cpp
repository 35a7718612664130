/*
 * Rebuilds the lists of things a frame draws by walking each loaded scene from its roots, parents
 * before children. Walk sorts every component of an active object by the kind KindOf gives it, and
 * that answer is what makes the static_casts valid. The canvas flag travels down the recursion, so
 * one pass is enough to tell world texts from UI texts.
 */
#include "engine/render/FrameContents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/Volume.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

FrameContents::Kind FrameContents::KindOf(Component& component) {
  // The lambda may look only at the dynamic type, because its answer is reused for every later
  // object of that type. A subclass of a listed class gets its base's kind.
  return _kinds.Of(component, [](Component& c) {
    if (dynamic_cast<SpriteRenderer*>(&c)) return Kind::Sprite;
    if (dynamic_cast<LineRenderer*>(&c)) return Kind::Line;
    if (dynamic_cast<ParticleSystem*>(&c)) return Kind::Particles;
    if (dynamic_cast<Text*>(&c)) return Kind::Text;
    if (dynamic_cast<Volume*>(&c)) return Kind::Volume;
    if (dynamic_cast<Canvas*>(&c)) return Kind::Canvas;
    return Kind::Other;
  });
}

void FrameContents::Walk(const GameObject& object, bool underCanvas) {
  // An inactive object ends the walk for its whole subtree.
  if (!object.activeInHierarchy()) return;
  const std::vector<Component*> components = object.Components();
  // This needs its own pass: with the components [Text, Canvas], a single loop would list the text
  // before it met the canvas.
  for (Component* component : components) underCanvas = underCanvas || KindOf(*component) == Kind::Canvas;
  for (Component* component : components) {
    switch (KindOf(*component)) {
      case Kind::Other:
      case Kind::Canvas:
        break;
      case Kind::Sprite:
        _sprites.push_back(static_cast<SpriteRenderer*>(component));
        break;
      case Kind::Line:
        _lines.push_back(static_cast<LineRenderer*>(component));
        break;
      case Kind::Particles:
        _particles.push_back(static_cast<ParticleSystem*>(component));
        break;
      case Kind::Text: {
        auto* text = static_cast<Text*>(component);
        if (!underCanvas && dynamic_cast<const RectTransform*>(&text->transform())) _texts.push_back(text);
        break;
      }
      case Kind::Volume:
        _volumes.push_back(static_cast<Volume*>(component));
        break;
    }
  }
  for (const auto& child : object.children())
    if (child->IsAlive()) Walk(*child, underCanvas);
}

void FrameContents::Scan() {
  _sprites.clear();
  _lines.clear();
  _particles.clear();
  _texts.clear();
  _volumes.clear();
  for (Scene* scene : Runtime::Current().LoadedScenes())
    for (GameObject* root : scene->GetRootGameObjects()) Walk(*root, false);
}

}  // namespace engine
