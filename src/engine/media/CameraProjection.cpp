/*
 * Converts points between view space and the viewport, and tests corners against the view volume,
 * from plain numbers alone. Both conversions take the visible height at the point's depth and
 * derive the width from the aspect, so one undoes the other wherever that size is not zero.
 */
#include "engine/media/CameraProjection.h"

#include "engine/math/Mathf.h"

namespace engine {

float FrustumHeightAt(const CameraProjection& projection, float distance) {
  if (projection.orthographic) return 2.0f * projection.orthographicSize;
  // Half the angle gives half the height, hence the doubling: 90 degrees at distance 10 gives 2 *
  // 10 * tan(45 degrees) = 20 units.
  return 2.0f * distance * Mathf::Tan(projection.fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 ViewToViewport(const CameraProjection& projection, Vector3 viewPoint) {
  const float height = FrustumHeightAt(projection, viewPoint.z);
  const float width = height * projection.aspect;
  // The view axis lands on 0.5: with an orthographic size of 5 the height is 10, so y = 2.5 maps
  // to 0.75.
  return Vector3(0.5f + viewPoint.x / width, 0.5f + viewPoint.y / height, viewPoint.z);
}

Vector3 ViewportToView(const CameraProjection& projection, Vector3 viewportPoint) {
  const float height = FrustumHeightAt(projection, viewportPoint.z);
  const float width = height * projection.aspect;
  return Vector3((viewportPoint.x - 0.5f) * width, (viewportPoint.y - 0.5f) * height, viewportPoint.z);
}

bool CornersIntersectView(const CameraProjection& projection, std::span<const Vector3> viewCorners) {
  if (viewCorners.empty()) return false;
  // Each side of the volume as "how far outside" a point is; positive is outside. The
  // side planes of a perspective view pass through the eye, so they scale with z.
  const float halfHeightPerUnit =
      projection.orthographic ? 0.0f : Mathf::Tan(projection.fieldOfView * 0.5f * Mathf::Deg2Rad);
  auto halfHeight = [&](float z) {
    return projection.orthographic ? projection.orthographicSize : z * halfHeightPerUnit;
  };
  auto outside = [&](int side, Vector3 p) {
    const float h = halfHeight(p.z);
    switch (side) {
      case 0:
        return projection.nearClipPlane - p.z;
      case 1:
        return p.z - projection.farClipPlane;
      case 2:
        return p.x - h * projection.aspect;
      case 3:
        return -p.x - h * projection.aspect;
      case 4:
        return p.y - h;
      default:
        return -p.y - h;
    }
  };
  for (int side = 0; side < 6; ++side) {
    bool allOutside = true;
    for (const Vector3& corner : viewCorners) {
      // A corner exactly on a plane counts as inside, so a box that only touches the volume is
      // kept.
      if (outside(side, corner) <= 0.0f) {
        allOutside = false;
        break;
      }
    }
    // Corners outside different sides prove nothing, since a box around the whole view has those
    // too; only one side shared by all of them rejects it.
    if (allOutside) return false;
  }
  return true;
}

}  // namespace engine
