#pragma once

#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

/// Lines the children up left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine
