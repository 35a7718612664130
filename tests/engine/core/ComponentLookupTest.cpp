#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An interface found on components, placed after the component base in one type and
// before it in another, so that it sits at a different offset in each.
class Clickable {
 public:
  virtual ~Clickable() = default;
  virtual int Clicks() const = 0;
};

class ClickAfter final : public engine::Behaviour, public Clickable {
 public:
  int Clicks() const override { return 1; }
};

class ClickFirst final : public Clickable, public engine::Behaviour {
 public:
  int Clicks() const override { return 2; }
  double padding[3] = {};
};

class Plain final : public engine::Behaviour {};

using ComponentLookupTest = test::RuntimeTest;

// The lookup remembers, per type, where the asked-for type sits; every later
// lookup on another object of the same type must land on the same part of it.
TEST_F(ComponentLookupTest, FindsAnInterfaceAtItsOwnPlaceInEveryTypeOnEveryLookup) {
  for (int round = 0; round < 3; ++round) {
    auto& a = engine::CreateGameObject("a");
    auto& after = a.AddComponent<ClickAfter>();
    auto& b = engine::CreateGameObject("b");
    auto& first = b.AddComponent<ClickFirst>();
    auto& c = engine::CreateGameObject("c");
    c.AddComponent<Plain>();

    EXPECT_EQ(a.GetComponent<Clickable>(), dynamic_cast<Clickable*>(&after));
    EXPECT_EQ(b.GetComponent<Clickable>(), dynamic_cast<Clickable*>(&first));
    EXPECT_EQ(a.GetComponent<Clickable>()->Clicks(), 1);
    EXPECT_EQ(b.GetComponent<Clickable>()->Clicks(), 2);
    EXPECT_EQ(b.GetComponent<engine::Behaviour>(), static_cast<engine::Behaviour*>(&first));
    EXPECT_EQ(c.GetComponent<Clickable>(), nullptr);
  }
}

TEST_F(ComponentLookupTest, FillingAListReplacesWhatItHeldAndSkipsDestroyedComponents) {
  auto& o = engine::CreateGameObject("o");
  auto& kept = o.AddComponent<Plain>();
  auto& gone = o.AddComponent<ClickAfter>();
  std::vector<engine::Behaviour*> list = {&gone, &gone, &gone};
  engine::Destroy(gone);
  EXPECT_FALSE(gone.IsAlive());
  o.GetComponents(list);
  EXPECT_EQ(list, std::vector<engine::Behaviour*>{&kept});
  EXPECT_EQ(kept.transform().gameObject().name(), "o");
}

}  // namespace
