/*
 * Checks the limits that media components and quality settings put on their values, then that
 * process-wide state does not leak from one runtime into the next. The limits are tested through a
 * table of set-then-read functions, so a row compares what was stored with what was passed in. The
 * last test builds two runtimes in turn, changes the shared settings under the first and reads
 * them under the second.
 */
#include "engine/core/GameObject.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/QualitySettings.h"
#include "engine/media/Rig.h"
#include "engine/media/Screen.h"
#include "engine/media/SpriteTable.h"
#include "engine/media/TwoBoneIKConstraint.h"
#include "engine/media/Volume.h"
#include "support/RuntimeFixture.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::QualitySettings;

class MediaSettingsTest : public test::RuntimeTest {};

struct ClampCase {
  const char* what;
  // Writes the input through a setter and returns what the getter then reports. std::function lets
  // lambdas with different captures share one table.
  std::function<float(float)> setThenGet;
  float input;
  float expected;
};

TEST_F(MediaSettingsTest, WeightsLevelsAndScalesStayInTheirRanges) {
  // One object carries all the components. The lambdas below hold references to them and are valid
  // only while this object lives.
  engine::GameObject& object = engine::CreateGameObject("Diver");
  auto& rig = object.AddComponent<engine::Rig>();
  auto& hand = object.AddComponent<engine::TwoBoneIKConstraint>();
  auto& volume = object.AddComponent<engine::Volume>();
  auto& source = object.AddComponent<engine::AudioSource>();
  auto& camera = object.AddComponent<engine::Camera>();

  auto rigWeight = [&](float v) {
    rig.SetWeight(v);
    return rig.weight();
  };
  auto handWeight = [&](float v) {
    hand.SetWeight(v);
    return hand.weight();
  };
  auto vignette = [&](float v) {
    volume.vignette().SetIntensity(v);
    return volume.vignette().intensity();
  };
  auto smoothness = [&](float v) {
    volume.vignette().SetSmoothness(v);
    return volume.vignette().smoothness();
  };
  auto volumeWeight = [&](float v) {
    volume.SetWeight(v);
    return volume.weight();
  };
  auto sourceVolume = [&](float v) {
    source.SetVolume(v);
    return source.volume();
  };
  auto pitch = [&](float v) {
    source.SetPitch(v);
    return source.pitch();
  };
  auto fov = [&](float v) {
    camera.SetFieldOfView(v);
    return camera.fieldOfView();
  };
  auto renderScale = [](float v) {
    QualitySettings::SetRenderScale(v);
    return QualitySettings::renderScale();
  };

  // Rows inside a range, such as 0.4 or 0.53, show that a legal value is left alone; the others
  // end at the nearest limit. The lower limit for the field of view is just above zero, since a
  // zero angle would leave no view to project.
  const ClampCase cases[] = {
      {"rig weight", rigWeight, 0.4f, 0.4f},
      {"rig weight", rigWeight, 1.5f, 1.0f},
      {"rig weight", rigWeight, -0.5f, 0.0f},
      {"hand weight", handWeight, 2.0f, 1.0f},
      {"hand weight", handWeight, -1.0f, 0.0f},
      {"vignette", vignette, 0.53f, 0.53f},
      {"vignette", vignette, 1.2f, 1.0f},
      {"vignette", vignette, -0.1f, 0.0f},
      {"smoothness", smoothness, 3.0f, 1.0f},
      {"volume weight", volumeWeight, -2.0f, 0.0f},
      {"source volume", sourceVolume, 1.5f, 1.0f},
      {"pitch", pitch, -1.0f, 0.0f},
      {"pitch", pitch, 5.0f, 3.0f},
      {"field of view", fov, 30.0f, 30.0f},
      {"field of view", fov, 200.0f, 179.0f},
      {"field of view", fov, -5.0f, 0.00001f},
      {"render scale", renderScale, 0.7f, 0.7f},
      {"render scale", renderScale, 0.0f, 0.1f},
      {"render scale", renderScale, 3.0f, 2.0f},
  };
  // Rows for the same setting run on the same component, so a row overwrites the value the one
  // before it left.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " " << c.input);
    EXPECT_FLOAT_EQ(c.setThenGet(c.input), c.expected);
  }
}

TEST_F(MediaSettingsTest, TargetFrameRateKeepsPositiveRatesElseAsksThePlatform) {
  EXPECT_EQ(QualitySettings::targetFrameRate(), QualitySettings::kPlatformFrameRate);
  QualitySettings::SetTargetFrameRate(240);
  EXPECT_EQ(QualitySettings::targetFrameRate(), 240);
  // Zero must put the platform's choice back, not leave the earlier 240 in force.
  QualitySettings::SetTargetFrameRate(0);
  EXPECT_EQ(QualitySettings::targetFrameRate(), QualitySettings::kPlatformFrameRate);
}

// Uses no fixture, because it has to control the lifetimes of both runtimes itself.
TEST(MediaProcessWideTest, EachRuntimeStartsWithDefaults) {
  {
    // The enclosing block destroys this runtime before the second is built. The test does not tell
    // whether the reset happens at the end of one or the start of the other.
    test::TestRuntime first;
    engine::Screen::SetResolution(640, 480);
    QualitySettings::SetRenderScale(0.5f);
    QualitySettings::SetTargetFrameRate(30);
    engine::AudioMixer::Main().SetFloat("MusicVolume", -40.0f);
    engine::SpriteTable::SetCurrent(
        engine::SpriteTable::LoadFromText(R"({ "sprites": { "fish": { "emoji": "🐟" } } })", "test.json"));
    engine::CreateGameObject("Camera").AddComponent<engine::Camera>();
    // Proves that a main camera existed, so the null pointer expected at the end means it is gone.
    ASSERT_NE(engine::Camera::main(), nullptr);
  }
  test::TestRuntime second;
  EXPECT_EQ(engine::Screen::width(), 1080);
  EXPECT_EQ(engine::Screen::height(), 1920);
  EXPECT_EQ(QualitySettings::renderScale(), 1.0f);
  EXPECT_EQ(QualitySettings::targetFrameRate(), QualitySettings::kPlatformFrameRate);
  // Starts at 1 so that reading 0 shows the level was really written.
  float music = 1.0f;
  engine::AudioMixer::Main().GetFloat("MusicVolume", music);
  EXPECT_EQ(music, 0.0f);
  EXPECT_EQ(engine::SpriteTable::Current().size(), 0u);
  EXPECT_EQ(engine::Camera::main(), nullptr);
}

}  // namespace
