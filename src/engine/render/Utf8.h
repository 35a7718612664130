#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

/// One code point of a UTF-8 string and the bytes it spans.
struct CodePoint {
  char32_t value = 0;
  std::size_t offset = 0;
  std::size_t length = 0;
};

/// Decodes `text`; each malformed byte becomes U+FFFD spanning that one byte.
std::vector<CodePoint> DecodeUtf8(std::string_view text);

/// Code points that attach to the emoji before them: joiners, variation selectors, skin
/// tones, keycaps and tag characters.
bool IsEmojiModifier(char32_t value);

/// Code points of the scripts written right to left (Hebrew, Arabic and their kin).
bool IsRightToLeftScript(char32_t value);

}  // namespace engine
