/*
 * Checks what the panel tells the diver as depth grows and the tank empties: text colours,
 * vignette, zone name, alarm and oxygen pulse. Colours and vignette come from static functions of
 * depth, rating and time or oxygen state, so tables test them without a scene. The remaining tests
 * use a player and a tank, and drive the display by moving the body or by passing amounts directly
 * to the panel or the effects.
 */
#include "dive/DiveFixture.h"
#include "dive/InfoPanelView.h"
#include "dive/UIEffects.h"
#include "engine/localization/Localization.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Volume.h"
#include "engine/ui/Text.h"
#include "ui/LabelLocalization.h"

#include <gtest/gtest.h>

namespace {

using game::InfoPanelView;

TEST(InfoPanelColoursTest, TheDepthTurnsYellowAt70PercentOfTheRatingAndRedAtIt) {
  const engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
  // With a rating of 20 the number is white below 0.7 * 20 = 14, yellow at 14 and red from 20 on.
  // Between them it blends: 17 is halfway, so green and blue are half of yellow's. The name stays
  // white until 20.
  const struct {
    float h;
    engine::Color number;
    engine::Color name;
  } cases[] = {
      {13.9f, engine::Color::white, engine::Color::white},
      {0.7f * 20.0f, yellow, engine::Color::white},
      {17.0f, {1.0f, 0.92156863f * 0.5f, 0.015686275f * 0.5f, 1.0f}, engine::Color::white},
      {20.0f, engine::Color::red, engine::Color::red},
      {21.9f, engine::Color::red, engine::Color::red},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InfoPanelView::DepthColor(c.h, 20.0f), c.number) << c.h;
    EXPECT_EQ(InfoPanelView::DepthNameColor(c.h, 20.0f, 0.0f), c.name) << c.h;
  }
  // Two units past the rating the name flashes: yellow at s = 0, red at s = 1, white at s = -1.
  EXPECT_EQ(InfoPanelView::DepthNameColor(23.0f, 20.0f, 0.0f), yellow);
  // The times fit a sine with a period of 0.5 s: it peaks after a quarter, at 0.125, and is lowest
  // after three quarters, at 0.375.
  EXPECT_EQ(InfoPanelView::DepthNameColor(23.0f, 20.0f, 0.125f), engine::Color::red);
  EXPECT_EQ(InfoPanelView::DepthNameColor(23.0f, 20.0f, 0.375f), engine::Color::white);
}

TEST(InfoPanelColoursTest, TheVignetteWarnsFromTheRatingOnAndForLowOxygen) {
  // At the rating itself the vignette is still off; it is 0.5 at 22 and 24, and 0.9 at 35. Low
  // oxygen shows it at 0.5 even in shallow water, in a red that darkens with depth: 1 at 10, 0.65
  // at 21 and 0.3 at 30.
  const struct {
    float h;
    bool low;
    float intensity;  // at game time 0, where the pulse is 0
    engine::Color color;
  } cases[] = {
      {10.0f, false, 0.0f, engine::Color::black},
      {20.0f, false, 0.0f, engine::Color::black},
      {22.0f, false, 0.5f, engine::Color::black},
      {24.0f, false, 0.5f, engine::Color::black},
      {35.0f, false, 0.9f, engine::Color::black},
      {10.0f, true, 0.5f, {1.0f, 0.0f, 0.0f, 1.0f}},
      {21.0f, true, 0.5f, {0.65f, 0.0f, 0.0f, 1.0f}},
      {30.0f, true, 0.5f, {0.3f, 0.0f, 0.0f, 1.0f}},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(InfoPanelView::VignetteIntensity(c.h, 20.0f, c.low, 0.0f), c.intensity, 1e-5f) << c.h << c.low;
    EXPECT_EQ(InfoPanelView::VignetteColor(c.h, 20.0f, c.low), c.color) << c.h << c.low;
  }
}

class InfoPanelViewTest : public test::DiveTest {
 protected:
  void SetUp() override {
    // Wrapping the key in brackets shows which key was looked up and by which translator. It is
    // static and one test replaces it, so each test sets it anew.
    game::LabelLocalization::SetTranslator([](const std::string& key) { return "<" + key + ">"; });
    MakeEquipment();
    MakePlayer();
    engine::GameObject& object = engine::CreateGameObject("Panel");
    // Inactive until the fields below are filled, so the panel does not start without its player,
    // tank and texts.
    object.SetActive(false);
    panel = &object.AddComponent<InfoPanelView>();
    panel->_player = &tank->transform();
    panel->_tank = tank;
    alarm = &object.AddComponent<engine::AudioSource>();
    alarm->playOnAwake = false;
    alarm->SetClip(engine::AudioClip("alarm", 1.0f));
    panel->_audioSource = alarm;
    name = &engine::CreateGameObject("Name").AddComponent<engine::Text>();
    panel->_depthNameText = name;
    shadow = &engine::CreateGameObject("Shadow");
    panel->_trueShadow = shadow;
    object.SetActive(true);
  }
  InfoPanelView* panel = nullptr;
  engine::AudioSource* alarm = nullptr;
  engine::Text* name = nullptr;
  engine::GameObject* shadow = nullptr;
};

TEST_F(InfoPanelViewTest, AtTheRatedDepthTheZoneTurnsCriticalAndTheShadowShows) {
  for (const auto& [depth, key, shadowShown] :
       {std::tuple{19.9f, "<normal_depth>", false}, std::tuple{20.0f, "<critical_depth>", true}}) {
    // A kinematic body is not moved by forces, so it keeps the exact depth while frames are
    // stepped.
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // Depth is measured down from y = 8: 20 puts the body at y = -12, where the zone already
    // counts as critical, and 19.9 at y = -11.9, where it does not.
    body->SetPosition({0.0f, 8.0f - depth});
    StepFrames(3);
    EXPECT_EQ(name->text(), key) << depth;
    EXPECT_EQ(shadow->activeSelf(), shadowShown) << depth;
  }
}

TEST_F(InfoPanelViewTest, TheZoneNameIsRewrittenOnALanguageChangeNotEveryStep) {
  StepFrames(3);
  EXPECT_EQ(name->text(), "<normal_depth>");
  game::LabelLocalization::SetTranslator([](const std::string& key) { return "[" + key + "]"; });
  StepFrames(3);
  // Frames alone do not fetch the text again, so the old brackets remain although the translator
  // has changed. The language event below rewrites the label at once, without a step.
  EXPECT_EQ(name->text(), "<normal_depth>");
  engine::Localization::OnLanguageChange.Invoke();
  EXPECT_EQ(name->text(), "[normal_depth]");
}

TEST_F(InfoPanelViewTest, TheAlarmLoopsOnceWhenTheTankDropsBelowATenthAndStopsLoopingAfterARefill) {
  panel->SetHydrogenAmount(0.12f * kTank);
  EXPECT_FALSE(alarm->isClipPlaying());
  panel->SetHydrogenAmount(0.09f * kTank);
  EXPECT_TRUE(alarm->isClipPlaying() && alarm->loop);
  // A further drop from 0.09 to 0.08 must not start the clip again, and the play count shows that
  // where isClipPlaying would not.
  const auto plays = alarm->playCount();
  panel->SetHydrogenAmount(0.08f * kTank);
  EXPECT_EQ(alarm->playCount(), plays);
  EXPECT_TRUE(panel->LowHydrogen());
  panel->SetHydrogenAmount(0.5f * kTank);
  // Checks the loop flag and not whether the clip is playing, since the round already sounding may
  // run to its end.
  EXPECT_FALSE(alarm->loop);
  EXPECT_FALSE(panel->LowHydrogen());
}

TEST_F(InfoPanelViewTest, TheLowOxygenPulseRunsOnlyAtOrBelowATenthOfTheTank) {
  engine::GameObject& object = engine::CreateGameObject("Effects");
  object.SetActive(false);
  auto& effects = object.AddComponent<game::UIEffects>();
  effects._player = tank;
  effects._effectsVolume = &object.AddComponent<engine::Volume>();
  object.SetActive(true);
  // Exactly a tenth already starts the pulse, while 0.11 further down ends it.
  effects.OnOxygenUpdate(0.1f * kTank);
  EXPECT_TRUE(effects.Pulsing());
  StepSeconds(0.3);
  EXPECT_NEAR(effects._effectsVolume->vignette().intensity(), 0.47f, 0.02f);
  effects.OnOxygenUpdate(0.11f * kTank);
  EXPECT_FALSE(effects.Pulsing());
  // No time is stepped after the refill, so the update itself has to set the vignette back to 0
  // and not leave it at the pulse's last value.
  EXPECT_EQ(effects._effectsVolume->vignette().intensity(), 0.0f);
}

}  // namespace
