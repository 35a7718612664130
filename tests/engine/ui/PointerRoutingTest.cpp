/*
 * Checks which element a pointer hits and which events follow from it. The fixture places image
 * boxes on a canvas, asks the event system for the target at a point, and lets recorders write the
 * events they get into one shared log. The first tests cover draw order, canvas order, masks and
 * groups, including answers that are kept between raycasts and must change when the scene does.
 * Later ones follow presses, hovering and scroll drags through to clicks and content positions.
 * The last test feeds raw mouse and touch input and steps frames, which covers the whole path from
 * input to click.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDrawList.h"
#include "UiTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::EventSystem;
using engine::GameObject;
using engine::PointerEventData;
using engine::Rect;
using engine::Vector2;

/// Writes every pointer event it takes as "<object>:<event>".
class Recorder : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
 public:
  // The log is held by reference and must outlive the component. The recorders of a test share the
  // fixture's log, which keeps the order of events across objects.
  explicit Recorder(std::vector<std::string>& log) : _log(log) {}
  void OnPointerDown(const PointerEventData&) override { Write("down"); }
  void OnPointerUp(const PointerEventData&) override { Write("up"); }
  void OnPointerClick(const PointerEventData&) override { Write("click"); }
  void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
  void OnPointerExit(const PointerEventData&) override { Write("exit"); }

 private:
  void Write(const char* what) { _log.push_back(name() + ":" + what); }
  std::vector<std::string>& _log;
};

class PointerRoutingTest : public test::UiTest {
 protected:
  // The image makes the box a target for the pointer. A plain Box has none, so the panels in the
  // tests below are not hit themselves.
  GameObject& ImageBox(const std::string& name, engine::RectTransform& parent, Rect rect) {
    GameObject& object = Box(name, parent, rect);
    object.AddComponent<engine::Image>();
    return object;
  }
  GameObject& Recorded(const std::string& name, engine::RectTransform& parent, Rect rect) {
    GameObject& object = ImageBox(name, parent, rect);
    object.AddComponent<Recorder>(events);
    return object;
  }
  static std::string NameAt(Vector2 point) {
    GameObject* hit = EventSystem::RaycastTarget(point);
    return hit ? hit->name() : "none";
  }

  std::vector<std::string> events;
};

TEST_F(PointerRoutingTest, TopmostTargetTakesThePointer) {
  ImageBox("Back", canvasRect(), Rect(0, 0, 200, 200));
  GameObject& front = ImageBox("Front", canvasRect(), Rect(100, 100, 200, 200));
  // Both boxes hold (150, 150), and the later sibling lies on top; (50, 50) is in Back alone and
  // (250, 50) in neither.
  EXPECT_EQ(NameAt({150, 150}), "Front");
  EXPECT_EQ(NameAt({50, 50}), "Back");
  EXPECT_EQ(NameAt({250, 50}), "none");

  front.GetComponent<engine::Image>()->raycastTarget = false;
  EXPECT_EQ(NameAt({150, 150}), "Back");
  front.GetComponent<engine::Image>()->raycastTarget = true;

  front.transform().SetAsFirstSibling();
  EXPECT_EQ(NameAt({150, 150}), "Back");
  front.transform().SetAsLastSibling();
  front.SetActive(false);
  EXPECT_EQ(NameAt({150, 150}), "Back");
  front.SetActive(true);

  // A canvas of a higher sort order lies on top even though it comes first in the scene.
  auto& overlay = engine::CreateUIObject("Overlay", nullptr).AddComponent<engine::Canvas>();
  // With equal sort orders the canvas later in the scene wins, so the overlay, as the first root,
  // loses to Front until its sort order is raised.
  overlay.rectTransform().SetAsFirstSibling();
  ImageBox("Popup", overlay.rectTransform(), Rect(120, 120, 10, 10));
  EXPECT_EQ(NameAt({125, 125}), "Front");
  overlay.sortOrder = 1;
  EXPECT_EQ(NameAt({125, 125}), "Popup");
}

// The canvases' order is worked out once and kept until something it depends on changes.
TEST_F(PointerRoutingTest, CanvasOrderFollowsEachChangeBetweenRaycasts) {
  GameObject& holder = engine::CreateGameObject("Holder");
  // The pictures cover the same square, so the answer at (50, 50) names the canvas on top.
  auto canvasWithPicture = [&](const std::string& name) -> engine::Canvas& {
    auto& canvas = engine::CreateUIObject(name + "Canvas", &holder.transform()).AddComponent<engine::Canvas>();
    ImageBox(name, canvas.rectTransform(), Rect(0, 0, 100, 100));
    return canvas;
  };
  engine::Canvas& a = canvasWithPicture("A");
  engine::Canvas& b = canvasWithPicture("B");
  engine::Canvas* c = nullptr;
  struct Step {
    std::string change;
    std::function<void()> apply;
    std::string topmost;
  };
  // Each step builds on the state left by the earlier ones, so their order matters: with its sort
  // order back at 0, A is on top because it was moved last in the second step.
  const std::vector<Step> steps{
      {"built", [] {}, "B"},
      {"A moved last", [&] { a.transform().SetAsLastSibling(); }, "A"},
      {"A sorted below", [&] { a.sortOrder = -1; }, "B"},
      {"B disabled", [&] { b.SetEnabled(false); }, "A"},
      {"B enabled", [&] { b.SetEnabled(true); }, "B"},
      {"A sorted back", [&] { a.sortOrder = 0; }, "A"},
      {"B out of the holder, first root",
       [&] {
         // As a root, B is ordered against the holder: placed before it, B lies under A, and
         // placed after it, B lies on top.
         b.transform().SetParent(nullptr);
         b.transform().SetAsFirstSibling();
       },
       "A"},
      {"B the last root", [&] { b.transform().SetAsLastSibling(); }, "B"},
      {"B destroyed", [&] { engine::Destroy(b.gameObject()); }, "A"},
      {"C added", [&] { c = &canvasWithPicture("C"); }, "C"},
      {"holder hidden", [&] { holder.SetActive(false); }, "none"},
  };
  for (const Step& step : steps) {
    step.apply();
    // The raycast after each step also leaves a kept order behind, which the next step has to make
    // out of date.
    EXPECT_EQ(NameAt({50, 50}), step.topmost) << step.change;
  }
  EXPECT_NE(c, nullptr);
}

// The raycast of a pointer that stands still reuses its answer until something it
// reads changes: each change below, made with the pointer resting at one point, must
// show in the next answer.
TEST_F(PointerRoutingTest, ARestingPointerSeesEveryChangeUnderIt) {
  // The point is inside Front, which spans 100 to 200, and inside Back, which answers whenever
  // Front drops out.
  const Vector2 at{150, 150};
  ImageBox("Back", canvasRect(), Rect(0, 0, 300, 300));
  GameObject& panel = Box("Panel", canvasRect(), Rect(0, 0, 300, 300));
  auto& group = panel.AddComponent<engine::CanvasGroup>();
  GameObject& front = ImageBox("Front", Rt(panel), Rect(100, 100, 100, 100));
  auto& image = *front.GetComponent<engine::Image>();
  struct Step {
    std::string change;
    std::function<void()> apply;
    std::string topmost;
  };
  // The sizes are chosen to move Front off the point at 150: moved away it spans 0 to 100, shrunk
  // 100 to 110, and under the half-scale parent 50 to 100. The inner group stays once added, so
  // the answer is Front whether or not the outer group blocks.
  const std::vector<Step> steps{
      {"built", [] {}, "Front"},
      {"moved away", [&] { Rt(front).SetAnchoredPosition({0, 0}); }, "Back"},
      {"moved back", [&] { Rt(front).SetAnchoredPosition({100, 100}); }, "Front"},
      {"shrunk", [&] { Rt(front).SetSizeDelta({10, 10}); }, "Back"},
      {"regrown", [&] { Rt(front).SetSizeDelta({100, 100}); }, "Front"},
      {"parent scaled down", [&] { panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f}); }, "Back"},
      {"parent scaled back", [&] { panel.transform().SetLocalScale({1.0f, 1.0f, 1.0f}); }, "Front"},
      {"graphic disabled", [&] { image.SetEnabled(false); }, "Back"},
      {"graphic enabled", [&] { image.SetEnabled(true); }, "Front"},
      {"no raycast target", [&] { image.raycastTarget = false; }, "Back"},
      {"raycast target again", [&] { image.raycastTarget = true; }, "Front"},
      {"group lets through", [&] { group.blocksRaycasts = false; }, "Back"},
      {"inner group ignores it", [&] { front.AddComponent<engine::CanvasGroup>().ignoreParentGroups = true; }, "Front"},
      {"group blocks", [&] { group.blocksRaycasts = true; }, "Front"},
      {"clipped by a mask", [&] {
         // The panel now ends at 120, so its mask cuts off the point at 150 although Front itself
         // still reaches 200.
         Rt(panel).SetSizeDelta({120, 120});
         panel.AddComponent<engine::RectMask2D>();
       }, "Back"},
      {"mask disabled", [&] { panel.GetComponent<engine::RectMask2D>()->SetEnabled(false); }, "Front"},
      {"graphic destroyed", [&] { engine::Destroy(image); }, "Back"},
  };
  for (const Step& step : steps) {
    step.apply();
    EXPECT_EQ(NameAt(at), step.topmost) << step.change;
  }
}

TEST_F(PointerRoutingTest, MasksClipHitsAndDrawing) {
  GameObject& viewport = ImageBox("Viewport", canvasRect(), Rect(100, 100, 100, 100));
  viewport.AddComponent<engine::RectMask2D>();
  // Placed relative to the viewport, it spans 100 to 400 in height, while the mask ends at 200.
  ImageBox("Long", Rt(viewport), Rect(0, 0, 100, 300));
  EXPECT_EQ(NameAt({150, 150}), "Long");
  EXPECT_EQ(NameAt({150, 250}), "none");

  const auto items = engine::CollectUIDrawList();
  // The parent is drawn before its child, so the second item is Long. The assertion stops the test
  // before an index out of range.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[1].clipped);
  EXPECT_EQ(items[1].clipRect, Rect(100, 100, 100, 100));
}

TEST_F(PointerRoutingTest, CanvasGroupsGateHitsControlsAndAlpha) {
  ImageBox("Below", canvasRect(), Rect(0, 0, 300, 300));
  GameObject& panel = Box("Panel", canvasRect(), Rect(0, 0, 300, 300));
  auto& group = panel.AddComponent<engine::CanvasGroup>();
  GameObject& buttonObject = ImageBox("Button", Rt(panel), Rect(0, 0, 100, 100));
  auto& button = buttonObject.AddComponent<engine::Button>();
  int clicks = 0;
  auto subscription = button.onClick.Subscribe([&] { ++clicks; });

  group.blocksRaycasts = false;
  EXPECT_EQ(NameAt({50, 50}), "Below");
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);

  group.blocksRaycasts = true;
  group.interactable = false;
  EXPECT_EQ(NameAt({50, 50}), "Button");  // still blocks what lies below
  Tap({50, 50});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.selectionState(), engine::SelectionState::Disabled);
  EXPECT_EQ(engine::CollectUIDrawList().back().color, button.disabledColor);  // the renderer's tint

  group.interactable = true;
  Tap({50, 50});
  EXPECT_EQ(clicks, 1);

  // Nested groups multiply their alpha, up to one that ignores its parents.
  group.SetAlpha(0.5f);
  // The panel's 0.5 times the inner 0.5 gives 0.25; once the inner group ignores its parents, its
  // own 0.5 is left.
  auto& inner = buttonObject.AddComponent<engine::CanvasGroup>();
  inner.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(engine::CollectUIDrawList().back().groupAlpha, 0.25f);
  inner.ignoreParentGroups = true;
  EXPECT_FLOAT_EQ(engine::CollectUIDrawList().back().groupAlpha, 0.5f);
}

TEST_F(PointerRoutingTest, ButtonClicksOnlyWhenInteractable) {
  GameObject& object = ImageBox("Button", canvasRect(), Rect(0, 0, 100, 100));
  auto& button = object.AddComponent<engine::Button>();
  std::vector<std::string> raised;
  auto a = button.onPointerDown.Subscribe([&] { raised.push_back("down"); });
  auto b = button.onPointerUp.Subscribe([&] { raised.push_back("up"); });
  auto c = button.onClick.Subscribe([&] { raised.push_back("click"); });

  Tap({50, 50});
  EXPECT_EQ(raised, (std::vector<std::string>{"down", "up", "click"}));

  raised.clear();
  button.interactable = false;
  Tap({50, 50});
  // Besides the click, the down and up events are held back too.
  EXPECT_TRUE(raised.empty());
}

TEST_F(PointerRoutingTest, ClickNeedsDownAndUpOnTheSameElement) {
  Recorded("A", canvasRect(), Rect(0, 0, 100, 100));
  Recorded("B", canvasRect(), Rect(200, 0, 100, 100));

  Press({50, 50});
  Release({250, 50});
  // The up event goes to the element that took the down, although the pointer is now over B; the
  // exit and enter caused by the move come first.
  EXPECT_EQ(events, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "B:enter", "A:up"}));

  events.clear();
  Press({250, 50});
  Release({260, 60});
  // The pointer is still over B from the release before, so no enter is written. A short move
  // within B keeps the click.
  EXPECT_EQ(events, (std::vector<std::string>{"B:down", "B:up", "B:click"}));
}

TEST_F(PointerRoutingTest, EnterAndExitFollowTheHierarchy) {
  GameObject& parent = Recorded("Parent", canvasRect(), Rect(0, 0, 400, 400));
  Recorded("Child", Rt(parent), Rect(0, 0, 100, 100));
  Recorded("Other", canvasRect(), Rect(500, 0, 100, 100));

  EventSystem::ProcessPointer(0, {200, 200}, false);
  EventSystem::ProcessPointer(0, {50, 50}, false);  // into the child: the parent is not left
  EventSystem::ProcessPointer(0, {550, 50}, false);
  EXPECT_EQ(events, (std::vector<std::string>{"Parent:enter", "Child:enter", "Child:exit", "Parent:exit",
                                              "Other:enter"}));
  EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
  // Removing the pointer sends an exit to the element it was over, and the pointer no longer
  // counts as over the UI.
  EventSystem::RemovePointer(0);
  EXPECT_EQ(events.back(), "Other:exit");
  EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
}

class ScrollRectTest : public PointerRoutingTest {
 protected:
  // A 400 x 400 viewport at (100, 100) showing the top of a 1000 units tall list.
  ScrollRectTest() {
    GameObject& view = ImageBox("Viewport", canvasRect(), Rect(100, 100, 400, 400));
    view.AddComponent<engine::RectMask2D>();
    content = &Rt(engine::CreateUIObject("Content", &Rt(view)));
    // Stretched across the viewport and hung from its top edge, so anchored y = 0 shows the top of
    // the list and larger values move the content up.
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    content->SetSizeDelta(Vector2(0, 1000));
    GameObject& row = ImageBox("Row", *content, Rect(0, 900, 400, 100));
    Rt(row).SetAnchors(Vector2(0, 1), Vector2(0, 1));
    // The row's lower edge is 100 under the content's top, so unscrolled it spans 400 to 500 in
    // the world and a tap at y = 450 hits it.
    Rt(row).SetAnchoredPosition(Vector2(0, -100));
    // Release() gives up the handle and leaves the handler subscribed after this constructor ends,
    // which the click counts rely on.
    row.AddComponent<engine::Button>().onClick.Subscribe([this] { ++clicks; }).Release();
    scroll = &view.AddComponent<engine::ScrollRect>();
    scroll->content = content;
    // Sideways movement must have no effect, and without inertia the content rests where the drag
    // leaves it.
    scroll->horizontal = false;
    scroll->inertia = false;
  }

  // Holds the press through each point of the path and releases at the last one, so the path must
  // not be empty.
  void Drag(Vector2 from, std::vector<Vector2> path) {
    Press(from);
    for (Vector2 p : path) Press(p);
    Release(path.back());
  }

  engine::RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  int clicks = 0;
};

TEST_F(ScrollRectTest, DragMovesTheContentWithinItsBounds) {
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);

  // The drag takes the press away from the row's button: coming back over it is no click.
  Drag({300, 450}, {{300, 470}, {300, 520}, {300, 470}});
  // The drag began at 470, past the threshold, so coming back to 470 cancels the movement to 520.
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(clicks, 0);

  // The content follows the pointer from where the drag began (past the threshold).
  Drag({300, 450}, {{300, 460}, {305, 560}});
  // Counted from 460, where the drag began: 560 - 460 = 100. The 5 units sideways are dropped.
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 100));

  Drag({300, 200}, {{300, 300}, {300, 2000}});
  // The pointer asks for 100 + 1700, but the content stops at 1000 - 400 = 600, where its lower
  // end meets the viewport's.
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 600));
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f);

  Drag({300, 450}, {{300, 400}, {300, -900}});
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));

  Tap({300, 450});
  EXPECT_EQ(clicks, 1);

  scroll->SetNormalizedPosition(Vector2(0, 0.5f));
  // Position 0.5 is half of the 600 units that can be scrolled.
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 300));
}

TEST_F(ScrollRectTest, ShortContentStaysAtItsPivotSide) {
  // At 200 units in a viewport of 400 there is nothing to scroll, and the pivot at the top holds
  // the content to the top edge.
  content->SetSizeDelta(Vector2(0, 200));
  Drag({300, 300}, {{300, 350}, {300, 450}});
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
  // Content 50 high in a view of 100 with its pivot at the bottom sits 10 too high, so the offset
  // is -10.
  EXPECT_EQ(engine::ScrollClampOffset(Rect(0, 0, 100, 100), Rect(0, 10, 100, 50), Vector2(0.5f, 0)),
            Vector2(0, -10));
}

TEST_F(PointerRoutingTest, InputFeedsTheRouterEachFrame) {
  GameObject& object = ImageBox("Button", canvasRect(), Rect(0, 0, 100, 100));
  int clicks = 0;
  auto subscription = object.AddComponent<engine::Button>().onClick.Subscribe([&] { ++clicks; });

  // One frame runs after the press and another after the release, so the router sees the button in
  // both states.
  engine::Input::FeedMousePosition({50, 50});
  engine::Input::FeedMouseButton(0, true);
  StepFrames(1);
  engine::Input::FeedMouseButton(0, false);
  StepFrames(1);
  EXPECT_EQ(clicks, 1);

  // A tap that begins and ends between two frames still clicks.
  engine::Touch touch;
  touch.fingerId = 3;
  touch.position = {60, 60};
  engine::Input::FeedTouch(touch);
  // The finger id stays the same, so the two feeds describe one tap.
  touch.phase = engine::TouchPhase::Ended;
  engine::Input::FeedTouch(touch);
  StepFrames(1);
  EXPECT_EQ(clicks, 2);

  EXPECT_TRUE(EventSystem::IsPointerOverUI(Vector2(60, 60)));
  EXPECT_FALSE(EventSystem::IsPointerOverUI(Vector2(600, 600)));
}

}  // namespace
