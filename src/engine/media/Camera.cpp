/*
 * Maps points between world, view, viewport and screen space, and keeps the process-wide list of
 * enabled cameras that main() picks from. A world point is first moved into the camera's own axes,
 * then scaled by the projection to the viewport, then by Screen's size to pixels; the way back
 * undoes these steps in reverse. OnEnable adds a camera to the list, and OnDisable and OnDestroy
 * take it out. The projection is rebuilt on each call, so a resize or a changed setting takes
 * effect at once.
 */
#include "engine/media/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/ProcessWide.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/media/Screen.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr float kMinFieldOfView = 0.00001f;
constexpr float kMaxFieldOfView = 179.0f;

// Enabled cameras in the order they were enabled; each removes itself when disabled
// or destroyed, so the list never holds a freed camera.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

const ProcessWideReset kReset{[] { EnabledCameras().clear(); }};

void Unregister(Camera* camera) { std::erase(EnabledCameras(), camera); }

}  // namespace

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* camera : EnabledCameras()) {
    // Being listed is not enough: the camera must also be alive and active at the moment of the
    // call.
    if (!camera->IsAlive() || !camera->isActiveAndEnabled()) continue;
    if (camera->gameObject().tag == kMainCameraTag) return camera;
    if (first == nullptr) first = camera;
  }
  return first;
}

void Camera::SetFieldOfView(float degrees) { _fieldOfView = Mathf::Clamp(degrees, kMinFieldOfView, kMaxFieldOfView); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

CameraProjection Camera::projection() const {
  return CameraProjection{orthographic, _fieldOfView, orthographicSize, aspect(), nearClipPlane, farClipPlane};
}

Vector3 Camera::WorldToViewPoint(Vector3 world) const {
  const Transform& t = transform();
  // The position is subtracted before the rotation is undone, because a rotation turns about the
  // origin. Scale is left out.
  return Quaternion::Inverse(t.rotation()) * (world - t.position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  return ViewToViewport(projection(), WorldToViewPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * ViewportToView(projection(), viewport);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  // On a 1080 x 1920 screen, viewport (0.5, 0.25) becomes pixel (540, 480); z stays the distance
  // in front of the camera.
  return Vector3(viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
                 viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return Vector3(screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

bool Camera::IsVisible(const Bounds& bounds) const {
  // The camera's pose once for all eight corners: every sprite asks each frame.
  const Transform& t = transform();
  const Quaternion toView = Quaternion::Inverse(t.rotation());
  const Vector3 eye = t.position();
  std::array<Vector3, 8> corners = bounds.Corners();
  for (Vector3& corner : corners) corner = toView * (corner - eye);
  return CornersIntersectView(projection(), corners);
}

void Camera::OnEnable() {
  auto& cameras = EnabledCameras();
  // The search keeps a camera from being listed twice. A re-enabled camera joins at the end,
  // behind those that stayed enabled, which can change what main() returns.
  if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisable() { Unregister(this); }

// Erasing is harmless when OnDisable has already taken the camera out.
void Camera::OnDestroy() { Unregister(this); }

}  // namespace engine
