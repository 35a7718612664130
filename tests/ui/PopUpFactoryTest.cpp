/*
 * Follows damage pop-ups from creation to their own removal, both under a parent in the world and
 * in the safe area of a canvas. The fixture builds the canvas first and then a factory that uses
 * the same kind of template for both. Tests ask the factory for pop-ups, read the resulting
 * transforms and labels, and step time to see them grow, rise and vanish.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Canvas.h"
#include "support/RuntimeFixture.h"
#include "ui/NumberPopUp.h"
#include "ui/NumberText.h"
#include "ui/PopUpFactory.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// A pop-up template: the animated root with its label on a child.
engine::Prefab<NumberPopUp> PopUpPrefab() {
  return engine::Prefab<NumberPopUp>([]() -> engine::GameObject& {
    engine::GameObject& root = engine::CreateUIObject("DamagePopUp", nullptr);
    // The root must know its label through _text, and the label has to be the first child because
    // LabelOf looks for it there.
    auto& popUp = root.AddComponent<NumberPopUp>();
    engine::GameObject& label = engine::CreateUIObject("Label", &root.transform());
    label.AddComponent<engine::Text>();
    popUp._text = &label.AddComponent<NumberText>();
    return root;
  });
}

class PopUpFactoryTest : public test::RuntimeTest {
 protected:
  PopUpFactoryTest() {
    // The lambda reads _safeArea through this when it runs, not here. The safe area is therefore
    // created before Instantiate; the other way round the factory would be given null. The zero
    // offset switches off the scatter so that positions can be compared exactly.
    const engine::Prefab<PopUpFactory> prefab([this]() -> engine::GameObject& {
      engine::GameObject& object = engine::CreateGameObject("PopUps");
      auto& factory = object.AddComponent<PopUpFactory>();
      factory._damagePopUp = PopUpPrefab();
      factory._worldSpaceDamagePopUp = PopUpPrefab();
      factory._randomOffset = 0.0f;
      factory._safeArea = _safeArea;
      return object;
    });
    engine::GameObject& canvas = engine::CreateUIObject("Canvas", nullptr);
    canvas.AddComponent<engine::Canvas>();
    _safeArea = &engine::CreateUIObject("SafeArea", &canvas.transform()).transform();
    engine::UISystem::Refresh();
    _factory = &engine::Instantiate(prefab);
  }

  static std::string LabelOf(const engine::Transform& popUp) {
    return popUp.GetChild(0).GetComponent<NumberText>()->ShownText();
  }

  PopUpFactory* _factory = nullptr;
  engine::Transform* _safeArea = nullptr;
};

// The position is an offset from the parent: the fish stands at x = 10, yet the local position is
// (0, 1, 0). New pop-ups go in as first sibling, hence the order 40, 25, Body. They start at scale
// zero, reach full size and have risen by 0.1 after 0.3 seconds, and are gone by 1.9 seconds,
// leaving only the body.
TEST_F(PopUpFactoryTest, WorldPopUpsSpawnUnderTheirParentAndDestroyThemselves) {
  engine::GameObject& fish = engine::CreateGameObject("Fish");
  fish.transform().SetPosition(engine::Vector3(10.0f, 0.0f, 0.0f));
  engine::CreateGameObject("Body", &fish.transform());
  ASSERT_EQ(PopUpFactory::Instance(), _factory);

  _factory->CreateWorldSpaceDamagePopUp(engine::Vector3(0.0f, 1.0f, 0.0f), 25, &fish.transform());
  _factory->CreateWorldSpaceDamagePopUp(engine::Vector3(0.0f, 1.0f, 0.0f), 40, &fish.transform());
  // A fresh pop-up per hit, each behind its siblings.
  ASSERT_EQ(fish.transform().childCount(), 3);
  engine::Transform& newest = fish.transform().GetChild(0);
  EXPECT_EQ(LabelOf(newest), "40");
  EXPECT_EQ(LabelOf(fish.transform().GetChild(1)), "25");
  EXPECT_EQ(fish.transform().GetChild(2).name(), "Body");
  EXPECT_EQ(newest.localPosition(), engine::Vector3(0.0f, 1.0f, 0.0f));
  EXPECT_EQ(newest.localScale(), engine::Vector3::zero);

  StepSeconds(0.3);
  EXPECT_EQ(newest.localScale(), engine::Vector3::one);
  EXPECT_NEAR(newest.position().y, 1.1f, 1e-4f);
  StepSeconds(1.6);
  EXPECT_EQ(fish.transform().childCount(), 1);
}

// With no parent the pop-ups become scene roots, next to the canvas and the factory, so the
// component check sorts them out. The count at the end keeps the loop from passing without having
// found anything.
TEST_F(PopUpFactoryTest, WorldPopUpsScatterAroundTheOffset) {
  _factory->_randomOffset = 0.5f;
  for (int i = 0; i < 20; ++i) _factory->CreateWorldSpaceDamagePopUp(engine::Vector3(2.0f, 3.0f, 0.0f), 1, nullptr);
  int found = 0;
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (root->GetComponent<NumberPopUp>()) {
      ++found;
      EXPECT_LE(engine::Vector3::Distance(root->transform().localPosition(), engine::Vector3(2.0f, 3.0f, 0.0f)), 0.5f);
    }
  EXPECT_EQ(found, 20);
}

TEST_F(PopUpFactoryTest, ScreenPopUpsSitOverTheProjectedPoint) {
  // Without a camera there is nothing to project with, so the call must create no pop-up.
  _factory->CreateDamagePopUp(engine::Vector3(0.0f, 0.0f, 10.0f), 12);
  EXPECT_EQ(_safeArea->childCount(), 0);  // no camera yet

  engine::CreateGameObject("Camera").AddComponent<engine::Camera>();
  _factory->CreateDamagePopUp(engine::Vector3(0.0f, 0.0f, 10.0f), 12);
  ASSERT_EQ(_safeArea->childCount(), 1);
  // The position is read before time is stepped, while the pop-up still sits on the projected
  // point. A point straight ahead of the new camera is expected mid-screen, at half of 1080 by
  // 1920.
  const engine::Vector3 at = _safeArea->GetChild(0).position();
  EXPECT_NEAR(at.x, 540.0f, 1e-3f);
  EXPECT_NEAR(at.y, 960.0f, 1e-3f);
  EXPECT_EQ(LabelOf(_safeArea->GetChild(0)), "12");
  StepSeconds(2.0);
  EXPECT_EQ(_safeArea->childCount(), 0);
}

}  // namespace
}  // namespace game
