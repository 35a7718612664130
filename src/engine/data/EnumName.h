#pragma once

#include <string_view>

namespace engine {

/// One entry of the table an enumeration is read from data by name with.
template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

}  // namespace engine
