#pragma once

#include "engine/math/Vector3.h"

#include <span>

namespace engine {

/// How a camera maps its view space onto the viewport, as plain data so the rules can
/// be checked without a scene. View space: x right, y up, z the distance in front of
/// the camera. Viewport: (0, 0) bottom-left to (1, 1) top-right, z kept as the distance.
struct CameraProjection {
  bool orthographic = false;
  /// Vertical field of view in degrees (perspective).
  float fieldOfView = 60.0f;
  /// Half the visible height in world units (orthographic).
  float orthographicSize = 5.0f;
  /// Width over height of the viewport.
  float aspect = 1.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
};

/// The world height the viewport spans at `distance` in front of the camera.
float FrustumHeightAt(const CameraProjection& projection, float distance);

/// A view-space point on the viewport. Perspective points at z <= 0 are not in front
/// of the camera: their x and y are meaningless (z tells).
Vector3 ViewToViewport(const CameraProjection& projection, Vector3 viewPoint);
/// The view-space point under viewport point (x, y) at distance z.
Vector3 ViewportToView(const CameraProjection& projection, Vector3 viewportPoint);

/// True unless every corner lies outside the same side of the view volume (clip planes
/// included). Conservative, as culling is: a box that only straddles a frustum corner
/// may count as visible.
bool CornersIntersectView(const CameraProjection& projection, std::span<const Vector3> viewCorners);

}  // namespace engine
