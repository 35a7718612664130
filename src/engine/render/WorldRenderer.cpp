/*
 * Draws one frame of the world back to front without a depth buffer, so the order of drawing alone
 * decides what covers what. Draw has Collect gather the enabled components into one sorted list,
 * reads the camera once into a CameraView, and sends each item to the helper for its kind. The
 * helpers project world points to target pixels, drop what can't be seen and add the rest to one
 * shared batch, which is flushed at the end.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/FrameContents.h"
#include "engine/render/Polyline.h"
#include "engine/media/Camera.h"
#include "engine/media/CameraProjection.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/SpriteTable.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The camera's view read once per frame: its own WorldToScreenPoint reads the transform
// and the screen again for every point.
struct CameraView {
  explicit CameraView(const Camera& viewed)
      : camera(viewed),
        position(viewed.transform().position()),
        inverseRotation(Quaternion::Inverse(viewed.transform().rotation())),
        projection(viewed.projection()),
        width(static_cast<float>(viewed.pixelWidth())),
        height(static_cast<float>(viewed.pixelHeight())) {}

  // Subtracts the position before undoing the rotation; the other order would turn the point about
  // the world's origin. The camera's scale plays no part.
  Vector3 ToView(Vector3 world) const { return inverseRotation * (world - position); }
  // x and y come out in Screen pixels, while z stays the depth that callers compare with the near
  // plane.
  Vector3 ToScreen(Vector3 world) const {
    const Vector3 viewport = ViewToViewport(projection, ToView(world));
    return {viewport.x * width, viewport.y * height, viewport.z};
  }

  // A reference, so the view must not outlive the camera; Draw makes a new one for each frame.
  const Camera& camera;
  Vector3 position;
  Quaternion inverseRotation;
  CameraProjection projection;
  float width;
  float height;
};

// A flat quad of world corners (bottom-left, bottom-right, top-right, top-left) seen by
// the camera; false when any corner is not in front of it.
bool ProjectQuad(const CameraView& view, const TargetMapping& mapping, const Vector3 (&corners)[4], QuadFrame& frame) {
  SDL_FPoint p[4];
  for (int i = 0; i < 4; ++i) {
    const Vector3 screen = view.ToScreen(corners[i]);
    // Perspective breaks down for points at or behind the camera, so one corner nearer than the
    // near plane drops the whole quad instead of clipping it.
    if (screen.z < view.camera.nearClipPlane) return false;
    p[i] = mapping(Vector2(screen.x, screen.y));
  }
  // Planes facing the camera project to parallelograms, so the frame is exact for them.
  frame.center = {(p[0].x + p[1].x + p[2].x + p[3].x) * 0.25f, (p[0].y + p[1].y + p[2].y + p[3].y) * 0.25f};
  // `right` and `up` run from the centre to the middle of a side, half the quad's extent. Corners
  // (10, 50), (30, 50), (30, 10), (10, 10) give centre (20, 30), right (10, 0) and up (0, -20).
  frame.right = {(p[1].x + p[2].x - p[0].x - p[3].x) * 0.25f, (p[1].y + p[2].y - p[0].y - p[3].y) * 0.25f};
  frame.up = {(p[2].x + p[3].x - p[0].x - p[1].x) * 0.25f, (p[2].y + p[3].y - p[0].y - p[1].y) * 0.25f};
  return true;
}

// `reach` adds up both axes, so it bounds the quad at any rotation. It may keep a quad just
// outside the target but never rejects a visible one: right (10, 0) and up (0, -20) give 30 in
// each direction.
bool Offscreen(const QuadFrame& frame, const TargetMapping& mapping) {
  const float reach = std::abs(frame.right.x) + std::abs(frame.up.x) + std::abs(frame.right.y) + std::abs(frame.up.y);
  return frame.center.x + reach < 0.0f || frame.center.y + reach < 0.0f ||
         frame.center.x - reach > mapping.targetWidth || frame.center.y - reach > mapping.targetHeight;
}

void DrawSpriteRenderer(GeometryBatch& batch, SpriteImages images, const CameraView& view, const TargetMapping& mapping,
                        const SpriteRenderer& renderer) {
  // A sprite name missing from the table draws nothing, unlike for particles, which fall back to a
  // circle.
  const SpriteDefinition* definition = SpriteTable::Current().Find(renderer.sprite);
  if (!definition) return;
  const Transform& transform = renderer.transform();
  const float hx = renderer.size.x * 0.5f;
  const float hy = renderer.size.y * 0.5f;
  const Vector3 corners[4] = {transform.TransformPoint({-hx, -hy, 0.0f}), transform.TransformPoint({hx, -hy, 0.0f}),
                              transform.TransformPoint({hx, hy, 0.0f}), transform.TransformPoint({-hx, hy, 0.0f})};
  QuadFrame frame;
  if (!ProjectQuad(view, mapping, corners, frame) || Offscreen(frame, mapping)) return;
  // The horizontal flips of definition and renderer combine by exclusive or: two flips cancel out.
  DrawSprite(batch, images, *definition, frame, ToSdlColor(definition->color * renderer.color),
             definition->flipX != renderer.flipX, renderer.flipY);
}

void DrawLine(GeometryBatch& batch, const CameraView& view, const TargetMapping& mapping, const LineRenderer& line) {
  const std::vector<Vector3> world = line.WorldPositions();
  if (world.size() < 2) return;
  const Vector3 cameraUp = view.camera.transform().up();
  std::vector<SDL_FPoint> points;
  std::vector<float> widths;
  std::vector<SDL_Color> colors;
  const auto last = static_cast<float>(world.size() - 1);
  for (std::size_t i = 0; i < world.size(); ++i) {
    // Width and colour advance by point index, not by length along the line: three points get 0,
    // 0.5 and 1 however far apart they are. `last` is at least 1 here, as shorter lines have
    // returned.
    const float t = static_cast<float>(i) / last;
    const float width = line.startWidth + (line.endWidth - line.startWidth) * t;
    const Vector3 screen = view.ToScreen(world[i]);
    // One point nearer than the near plane drops the whole line, since nothing has been added to
    // the batch yet.
    if (screen.z < view.camera.nearClipPlane) return;
    // The width in pixels at this point's distance.
    const Vector3 edge = view.ToScreen(world[i] + cameraUp * width);
    const SDL_FPoint p = mapping(Vector2(screen.x, screen.y));
    const SDL_FPoint q = mapping(Vector2(edge.x, edge.y));
    points.push_back(p);
    // Distant lines keep at least one pixel of width, so they don't vanish.
    widths.push_back(std::max(1.0f, std::hypot(q.x - p.x, q.y - p.y)));
    colors.push_back(ToSdlColor(Color::Lerp(line.startColor, line.endColor, t)));
  }
  FillPolyline(batch, points, widths, colors);
}

void DrawParticles(GeometryBatch& batch, SpriteImages images, const CameraView& view, const TargetMapping& mapping,
                   const ParticleSystem& system) {
  // Both an empty and an unknown sprite name lead to the plain circle below.
  const SpriteDefinition* definition = system.sprite.empty() ? nullptr : SpriteTable::Current().Find(system.sprite);
  SpriteDefinition dot;
  dot.kind = SpriteDefinition::Kind::Shape;
  dot.shape = SpriteShape::Circle;
  const SpriteDefinition& drawn = definition ? *definition : dot;
  // Quads built from the camera's own axes face it squarely, whatever the system's rotation, which
  // also makes ProjectQuad's frame exact for them.
  const Vector3 right = view.camera.transform().right();
  const Vector3 up = view.camera.transform().up();
  for (const Particle& particle : system.particles()) {
    const float half = particle.size * 0.5f;
    const Vector3 corners[4] = {particle.position - right * half - up * half, particle.position + right * half - up * half,
                                particle.position + right * half + up * half, particle.position - right * half + up * half};
    QuadFrame frame;
    // Skips just this particle; the others may still be in view.
    if (!ProjectQuad(view, mapping, corners, frame) || Offscreen(frame, mapping)) continue;
    DrawSprite(batch, images, drawn, frame, ToSdlColor(drawn.color * particle.color), drawn.flipX, false);
  }
}

void DrawWorldText(GeometryBatch& batch, TextRenderer& texts, const CameraView& view,
                   const TargetMapping& mapping, const Text& text, const RectTransform& rectTransform) {
  const Rect local = rectTransform.rect();
  const Vector3 corners[4] = {rectTransform.TransformPoint({local.xMin(), local.yMin(), 0.0f}),
                              rectTransform.TransformPoint({local.xMax(), local.yMin(), 0.0f}),
                              rectTransform.TransformPoint({local.xMax(), local.yMax(), 0.0f}),
                              rectTransform.TransformPoint({local.xMin(), local.yMax(), 0.0f})};
  QuadFrame frame;
  // The height check also guards the division by `local.height` in the text scale below.
  if (!ProjectQuad(view, mapping, corners, frame) || local.height <= 0.0f) return;
  // The frame's axes are half sides, hence the doubling. Their lengths ignore direction, so a
  // tilted text keeps its size.
  const float width = 2.0f * std::hypot(frame.right.x, frame.right.y);
  const float height = 2.0f * std::hypot(frame.up.x, frame.up.y);
  // World texts stay upright: their box is the projected rectangle's extent.
  const SDL_FRect box{frame.center.x - width * 0.5f, frame.center.y - height * 0.5f, width, height};
  // The scale is pixels per local unit: a rectangle 2 units high that projects to 100 pixels gives
  // 50.
  texts.Draw(batch, text, box, height / local.height, text.color());
}

}  // namespace

void WorldRenderer::Collect(const Camera& camera, const FrameContents& contents) {
  // The list holds borrowed component pointers that are good for one frame, so the old ones are
  // dropped before anything reads them.
  _items.clear();
  auto depthOf = [&camera](Vector3 world) { return camera.WorldToViewPoint(world).z; };
  for (SpriteRenderer* sprite : contents.sprites())
    if (sprite->enabled() && !sprite->sprite.empty())
      _items.push_back({Item::Kind::Sprite, sprite->sortingOrder, depthOf(sprite->transform().position()), sprite});
  for (LineRenderer* line : contents.lines())
    if (line->enabled() && line->positionCount() >= 2) {
      const std::vector<Vector3> points = line->WorldPositions();
      float depth = 0.0f;
      for (const Vector3& p : points) depth += depthOf(p);
      // A line has no single position that stands for it, so it sorts by the mean depth of its
      // points: depths 2, 4 and 9 give 5.
      _items.push_back({Item::Kind::Line, line->sortingOrder, depth / static_cast<float>(points.size()), line});
    }
  // Particle systems and texts are entered with order 0, so sprites and lines go behind them with
  // a negative order and in front with a positive one.
  for (ParticleSystem* system : contents.particles())
    if (system->enabled() && system->particleCount() > 0)
      _items.push_back({Item::Kind::Particles, 0, depthOf(system->transform().position()), system});
  for (Text* text : contents.texts())
    if (text->enabled()) _items.push_back({Item::Kind::Text, 0, depthOf(text->transform().position()), text});
  // Order outranks depth: an item of order 1 at depth 9 covers one of order 0 at depth 2. The
  // stable sort keeps full ties in the order collected, sprites before lines, particles and texts,
  // so they don't flicker between frames.
  std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth > b.depth;
  });
}

void WorldRenderer::Draw(SDL_Renderer* target, const Camera& camera, const FrameContents& contents,
                         const TargetMapping& mapping) {
  Collect(camera, contents);
  const CameraView view(camera);
  GeometryBatch batch(target);
  for (const Item& item : _items) {
    switch (item.kind) {
      case Item::Kind::Sprite:
        // The casts are unchecked and rely on Collect pairing each kind with a component of that
        // type.
        DrawSpriteRenderer(batch, _images, view, mapping, static_cast<const SpriteRenderer&>(*item.component));
        break;
      case Item::Kind::Line:
        DrawLine(batch, view, mapping, static_cast<const LineRenderer&>(*item.component));
        break;
      case Item::Kind::Particles:
        DrawParticles(batch, _images, view, mapping, static_cast<const ParticleSystem&>(*item.component));
        break;
      case Item::Kind::Text: {
        const auto& text = static_cast<const Text&>(*item.component);
        // This cast requires that a text in the frame's contents has a RectTransform as its
        // transform.
        DrawWorldText(batch, _texts, view, mapping, text, static_cast<const RectTransform&>(text.transform()));
        break;
      }
    }
  }
  batch.Flush();
}

}  // namespace engine
