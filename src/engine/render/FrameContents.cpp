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
  const std::type_info* type = &typeid(component);
  if (auto found = _kinds.find(type); found != _kinds.end()) return found->second;
  Kind kind = Kind::Other;
  if (dynamic_cast<SpriteRenderer*>(&component))
    kind = Kind::Sprite;
  else if (dynamic_cast<LineRenderer*>(&component))
    kind = Kind::Line;
  else if (dynamic_cast<ParticleSystem*>(&component))
    kind = Kind::Particles;
  else if (dynamic_cast<Text*>(&component))
    kind = Kind::Text;
  else if (dynamic_cast<Volume*>(&component))
    kind = Kind::Volume;
  else if (dynamic_cast<Canvas*>(&component))
    kind = Kind::Canvas;
  _kinds.emplace(type, kind);
  return kind;
}

void FrameContents::Walk(const GameObject& object, bool underCanvas) {
  if (!object.activeInHierarchy()) return;
  const std::vector<Component*> components = object.Components();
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
