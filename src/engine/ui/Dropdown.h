#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/math/Color.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Image;
class Text;

/// One entry of a dropdown.
struct DropdownOption {
  std::string text;
  /// Sprite name; empty for none.
  std::string sprite;
};

/// Picks one of its options. A click opens the list of options on top of its canvas,
/// below the control, with a full-canvas blocker behind it: clicking an option selects it,
/// clicking anywhere else closes the list.
class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  std::vector<DropdownOption> options;
  /// Raised with the new index whenever SetValue (or a pick from the list) changes it.
  Event<int> onValueChanged;
  /// Show the selected option's text and sprite, when set.
  Ref<Text> captionText;
  Ref<Image> captionImage;
  /// Height of one row of the open list in canvas units; the control's height when <= 0.
  float itemHeight = 0.0f;
  Color listColor = Color::white;
  Color selectedItemColor{0.85f, 0.85f, 0.85f, 1.0f};
  Color itemTextColor = Color::black;

  /// The selected index, kept within the options (0 with none).
  int value() const { return _value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  /// Copies the selected option into the caption (after options change).
  void RefreshShownValue();

  bool isExpanded() const { return static_cast<bool>(_list); }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData& eventData) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(int index, bool notify);

  int _value = 0;
  Ref<GameObject> _blocker;
  Ref<GameObject> _list;
  std::vector<Subscription> _subscriptions;
};

}  // namespace engine
