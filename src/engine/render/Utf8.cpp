/*
 * Turns UTF-8 bytes into code points in one forward pass and sorts code points into classes by
 * fixed ranges. The decoder never fails: the spans it returns follow one another without gaps and
 * cover the whole input, so offsets can be used to cut the original string.
 */
#include "engine/render/Utf8.h"

namespace engine {

std::vector<CodePoint> DecodeUtf8(std::string_view text) {
  std::vector<CodePoint> result;
  result.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    char32_t value = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
    // The length check comes before any continuation byte is read, so a sequence cut off by the
    // end of `text` stays in bounds. E2 82 AC gives 2, then 0x82, then 0x20AC.
    bool valid = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) valid = false;
      value = (value << 6) | (next & 0x3Fu);
    }
    if (!valid) {
      result.push_back({U'\uFFFD', i, 1});
      ++i;
      continue;
    }
    result.push_back({value, i, length});
    i += length;
  }
  return result;
}

bool IsEmojiModifier(char32_t value) {
  return value == 0x200D || value == 0xFE0F || value == 0xFE0E || value == 0x20E3 ||
         (value >= 0x1F3FB && value <= 0x1F3FF) || (value >= 0xE0020 && value <= 0xE007F);
}

bool IsRightToLeftScript(char32_t value) {
  return (value >= 0x0590 && value <= 0x08FF) || (value >= 0xFB1D && value <= 0xFDFF) ||
         (value >= 0xFE70 && value <= 0xFEFF);
}

}  // namespace engine
