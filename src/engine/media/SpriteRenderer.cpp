#include "engine/media/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/media/Camera.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  const Transform& t = transform();
  const Vector3 scale = t.lossyScale();
  const Quaternion rotation = t.rotation();
  // The quad's half axes in world space; the box must hold both of them whichever way
  // they point, so their absolute components add up.
  const Vector3 halfRight = rotation * Vector3(size.x * scale.x * 0.5f, 0.0f, 0.0f);
  const Vector3 halfUp = rotation * Vector3(0.0f, size.y * scale.y * 0.5f, 0.0f);
  const Vector3 extents(Mathf::Abs(halfRight.x) + Mathf::Abs(halfUp.x), Mathf::Abs(halfRight.y) + Mathf::Abs(halfUp.y),
                        Mathf::Abs(halfRight.z) + Mathf::Abs(halfUp.z));
  return Bounds{t.position(), extents};
}

bool SpriteRenderer::isVisible() const {
  if (!isActiveAndEnabled() || sprite.empty()) return false;
  const Camera* camera = Camera::main();
  return camera != nullptr && camera->IsVisible(bounds());
}

}  // namespace engine
