/*
 * Aims again each frame, as either side may move; without a main camera the last rotation stays.
 */
#include "dive/ConstantLookAt.h"

#include "engine/core/Transform.h"
#include "engine/media/Camera.h"

namespace game {

void ConstantLookAt::Update() {
  if (const engine::Camera* camera = engine::Camera::main()) transform().LookAt(camera->transform());
}

}  // namespace game
