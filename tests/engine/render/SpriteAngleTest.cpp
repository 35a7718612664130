#include "engine/core/GameObject.h"
#include "engine/media/Camera.h"
#include "engine/media/Screen.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/media/SpriteTable.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlSystem.h"
#include "engine/render/TextLayout.h"
#include "support/RuntimeFixture.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string_view>

namespace {

constexpr int kSize = 200;
constexpr float kDegrees = 57.2957795f;

// Folds an axis direction (degrees) into [0, 180).
float Axis(float degrees) {
  const float folded = std::fmod(degrees, 180.0f);
  return folded < 0.0f ? folded + 180.0f : folded;
}

// How far apart two axes are, in degrees (0..90).
float AxisGap(float a, float b) {
  const float gap = Axis(a - b);
  return std::min(gap, 180.0f - gap);
}

// One long sprite turned about z and drawn headless; the angle is read back from the
// covered pixels' principal axis, so it is what the player sees.
class SpriteAngleTest : public test::RuntimeTest {
 protected:
  enum class Parent { Plain, Mirrored };
  enum class View { Flat, Pitched, BarLike };

  void SetUp() override {
    _sdl = std::make_unique<engine::SdlSystem>(engine::SdlSystem::Video::Offscreen);
    _target = std::make_unique<engine::OffscreenTarget>(kSize, kSize);
    _renderer = std::make_unique<engine::Renderer>(_target->renderer());
    engine::Screen::SetResolution(kSize, kSize);
    engine::SpriteTable::SetCurrent(engine::SpriteTable::LoadFromText(
        R"({"sprites": {"bar": {"shape": "rect", "color": "#FF0000"}, "fish": {"emoji": "🐟"}}})", "sprites.json"));
  }
  void TearDown() override {
    _renderer.reset();
    _target.reset();
    _sdl.reset();
  }

  // The camera looks at the origin from 10 units away, pitched down about x as asked.
  engine::GameObject& AddCamera(View view) {
    engine::GameObject& object = engine::CreateGameObject("Camera");
    object.tag = engine::Camera::kMainCameraTag;
    auto& camera = object.AddComponent<engine::Camera>();
    camera.orthographic = view != View::BarLike;
    camera.orthographicSize = 5.0f;
    camera.SetFieldOfView(60.0f);
    camera.backgroundColor = engine::Color::black;
    object.transform().SetEulerAngles({PitchOf(view), 0.0f, 0.0f});
    object.transform().SetPosition(object.transform().forward() * -10.0f);
    return object;
  }

  static float PitchOf(View view) {
    switch (view) {
      case View::Flat: return 0.0f;
      case View::Pitched: return 40.0f;
      case View::BarLike: return 9.0f;
    }
    return 0.0f;
  }

  // A 6 x 1.2 sprite turned `degrees` about z under a parent (120 x 24 pixels flat).
  engine::GameObject& AddTurnedSprite(const char* sprite, Parent parent, float degrees) {
    engine::GameObject& holder = engine::CreateGameObject("Parent");
    if (parent == Parent::Mirrored) holder.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    engine::GameObject& object = engine::CreateGameObject(sprite);
    object.transform().SetParent(&holder.transform(), false);
    object.transform().SetLocalEulerAngles({0.0f, 0.0f, degrees});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.size = {6.0f, 1.2f};
    return holder;
  }

  // The principal axis of the non-black pixels, degrees anticlockwise from screen x.
  float DrawnAngle() {
    StepFrames(1);
    _renderer->DrawFrame();
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int row = 0; row < kSize; ++row)
      for (int x = 0; x < kSize; ++x) {
        const engine::Color32 c = _target->PixelAt(x, row);
        if (c.r < 40 && c.g < 40 && c.b < 40) continue;
        const double y = kSize - 1 - row;  // y up, as angles are measured
        n += 1;
        sx += x;
        sy += y;
        sxx += x * x;
        syy += y * y;
        sxy += x * y;
      }
    EXPECT_GT(n, 200) << "nothing drawn";
    if (n == 0) return 0.0f;
    const double cxx = sxx / n - (sx / n) * (sx / n);
    const double cyy = syy / n - (sy / n) * (sy / n);
    const double cxy = sxy / n - (sx / n) * (sy / n);
    return Axis(static_cast<float>(0.5 * std::atan2(2.0 * cxy, cxx - cyy)) * kDegrees);
  }

  // Where an axis at `degrees` in the sprite's plane lands on screen: a parent mirrored
  // in x reflects it, a camera pitched about x shortens its vertical part.
  static float Seen(float degrees, Parent parent, View view) {
    const float planar = parent == Parent::Mirrored ? -degrees : degrees;
    const float radians = planar / kDegrees;
    return Axis(std::atan2(std::sin(radians) * std::cos(PitchOf(view) / kDegrees), std::cos(radians)) * kDegrees);
  }

  float Measure(const char* sprite, Parent parent, View view, float degrees) {
    engine::GameObject& camera = AddCamera(view);
    engine::GameObject& holder = AddTurnedSprite(sprite, parent, degrees);
    const float drawn = DrawnAngle();
    engine::Destroy(camera);
    engine::Destroy(holder);
    return drawn;
  }

  std::unique_ptr<engine::SdlSystem> _sdl;
  std::unique_ptr<engine::OffscreenTarget> _target;
  std::unique_ptr<engine::Renderer> _renderer;
};

TEST_F(SpriteAngleTest, TurnedSpriteDrawsAtItsWorldAngle) {
  using P = Parent;
  using V = View;
  const struct {
    P parent;
    V view;
    const char* what;
  } cases[] = {
      {P::Plain, V::Flat, "plain parent"},
      {P::Mirrored, V::Flat, "parent mirrored in x"},
      {P::Plain, V::Pitched, "camera pitched 40 degrees"},
      {P::Mirrored, V::Pitched, "mirrored parent, pitched camera"},
      {P::Plain, V::BarLike, "perspective camera pitched 9 degrees"},
      {P::Mirrored, V::BarLike, "mirrored parent, perspective pitched camera"},
  };
  const bool haveEmoji = std::filesystem::exists(engine::FontFiles{}.emoji);
  for (const char* sprite : {"bar", "fish"}) {
    if (std::string_view(sprite) == "fish" && !haveEmoji) continue;
    // The glyph's own axis at rest, which turning adds to.
    const float rest = Measure(sprite, P::Plain, V::Flat, 0.0f);
    for (const auto& c : cases)
      for (const float degrees : {0.0f, 45.0f, 90.0f, 154.0f, 200.0f}) {
        const float drawn = Measure(sprite, c.parent, c.view, degrees);
        EXPECT_LT(AxisGap(drawn, Seen(rest + degrees, c.parent, c.view)), 1.5f)
            << sprite << ", " << c.what << ", turned " << degrees << ": drawn at " << drawn;
      }
  }
}

}  // namespace
