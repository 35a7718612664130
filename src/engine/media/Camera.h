#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/media/Bounds.h"
#include "engine/media/CameraProjection.h"

namespace engine {

/// A view into the world: its transform gives position and rotation (it looks along
/// its forward, +z), scale is ignored. Screen points are in pixels of Screen with
/// (0, 0) at the bottom-left and y up; their z is the distance in front of the camera.
class Camera : public Behaviour {
 public:
  /// The tag that makes a camera the main one.
  static constexpr const char* kMainCameraTag = "MainCamera";

  /// The first enabled camera (in the order they were enabled) whose object is tagged
  /// "MainCamera", else the first enabled camera, else nullptr. Call it when needed
  /// rather than keeping it: it changes as cameras come and go.
  static Camera* main();

  bool orthographic = false;
  /// Half the visible height in world units, when orthographic.
  float orthographicSize = 5.0f;
  /// Distance in world units of the near and far clip planes.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  /// What the renderer clears to before drawing this camera's view.
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  /// Cameras draw in increasing depth; the deepest one is drawn last, on top.
  float depth = 0.0f;

  /// Vertical field of view in degrees (perspective).
  float fieldOfView() const { return _fieldOfView; }
  /// Clamped to 0.00001..179 degrees.
  void SetFieldOfView(float degrees);

  /// Width over height, from Screen.
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  /// The camera's settings with the current aspect, for the renderer and the rules.
  CameraProjection projection() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// `screen` z is the distance in front of the camera the world point lies at.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  /// A world point in the camera's own axes (x right, y up, z distance in front).
  Vector3 WorldToViewPoint(Vector3 world) const;

  /// Whether any part of `bounds` may lie inside the view volume (see CornersIntersectView).
  bool IsVisible(const Bounds& bounds) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float _fieldOfView = 60.0f;
};

}  // namespace engine
