/*
 * Appends one member name to a JSON pointer: parent "/a" with name "b/c~d" gives "/a/b~1c~0d".
 */
#include "engine/core/JsonPointer.h"

namespace engine {

std::string JsonPointerMember(const std::string& parent, std::string_view name) {
  std::string path = parent;
  path += '/';
  for (char c : name) {
    if (c == '~') {
      path += "~0";
    } else if (c == '/') {
      path += "~1";
    } else {
      path += c;
    }
  }
  return path;
}

}  // namespace engine
