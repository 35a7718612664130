#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "support/RuntimeFixture.h"

#include <string>

namespace test {

/// A fresh Runtime with one canvas on the default 1080 x 1920 screen, so canvas units
/// and screen pixels coincide unless a test changes the screen.
class UiTest : public RuntimeTest {
 protected:
  UiTest() : _canvas(&engine::CreateUIObject("Canvas", nullptr).AddComponent<engine::Canvas>()) {
    engine::UISystem::Refresh();
  }

  engine::Canvas& canvas() { return *_canvas; }
  engine::RectTransform& canvasRect() { return _canvas->rectTransform(); }

  /// A UI object at `rect` (canvas units, bottom-left origin) with both anchors at the
  /// parent's bottom-left.
  static engine::GameObject& Box(const std::string& name, engine::RectTransform& parent, engine::Rect rect) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    auto& t = Rt(object);
    t.SetAnchors(engine::Vector2::zero, engine::Vector2::zero);
    t.SetPivot(engine::Vector2::zero);
    t.SetSizeDelta(rect.size());
    t.SetAnchoredPosition(rect.min());
    return object;
  }
  static engine::RectTransform& Rt(engine::GameObject& object) {
    return static_cast<engine::RectTransform&>(object.transform());
  }

  static void Press(engine::Vector2 at, int pointer = 0) { engine::EventSystem::ProcessPointer(pointer, at, true); }
  static void Release(engine::Vector2 at, int pointer = 0) { engine::EventSystem::ProcessPointer(pointer, at, false); }
  static void Tap(engine::Vector2 at, int pointer = 0) {
    Press(at, pointer);
    Release(at, pointer);
  }

 private:
  engine::Canvas* _canvas;
};

}  // namespace test
