#pragma once

#include <string>

namespace engine {

/// One language of the translation table and how its texts are drawn.
struct Language {
  /// As the table and the language list name it ("English").
  std::string name;
  /// The ISO 639-1 code the system locale is matched against ("en").
  std::string code;
  /// The font its texts are drawn in, by the name the labels carry.
  std::string font;
  /// The file of that font; empty for the renderer's own default.
  std::string fontFile;
  /// Lines run from right to left.
  bool rightToLeft = false;
  /// Sprite of the language's flag in the language picker.
  std::string flag;
};

}  // namespace engine
