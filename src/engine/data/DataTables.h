#pragma once

#include "engine/data/NameSet.h"

namespace engine {

/// The tables that catalogues refer to by name, loaded first: the sprite table and the
/// translation keys. Both must outlive the loads that use them.
struct DataTables {
  const NameSet& sprites;
  const NameSet& texts;
};

}  // namespace engine
