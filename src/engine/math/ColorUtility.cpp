/*
 * Converts colours to upper-case hex text and reads hex text or colour names back. Both directions
 * pass through the byte form, so channels are written clamped and rounded to steps of 1/255.
 * Parsing tries hex when the shape of the text allows it, then falls back to the name table, and
 * touches the caller's colour only after one of them has matched.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/Color32.h"

namespace engine::ColorUtility {

namespace {

struct NamedColor {
  std::string_view name;
  Color32 bytes;
};

// Names must be in lower case, because the lookup folds only the caller's text and compares it
// with these as they stand.
constexpr std::array<NamedColor, 13> kNamedColors{{
    {"red", Color32(0xFF, 0x00, 0x00, 0xFF)},
    {"green", Color32(0x00, 0x80, 0x00, 0xFF)},
    {"blue", Color32(0x00, 0x00, 0xFF, 0xFF)},
    {"white", Color32(0xFF, 0xFF, 0xFF, 0xFF)},
    {"black", Color32(0x00, 0x00, 0x00, 0xFF)},
    {"yellow", Color32(0xFF, 0xFF, 0x00, 0xFF)},
    {"cyan", Color32(0x00, 0xFF, 0xFF, 0xFF)},
    {"magenta", Color32(0xFF, 0x00, 0xFF, 0xFF)},
    {"grey", Color32(0x80, 0x80, 0x80, 0xFF)},
    {"gray", Color32(0x80, 0x80, 0x80, 0xFF)},
    {"clear", Color32(0x00, 0x00, 0x00, 0x00)},
    {"orange", Color32(0xFF, 0xA5, 0x00, 0xFF)},
    {"purple", Color32(0x80, 0x00, 0x80, 0xFF)},
}};

constexpr char kHexDigits[] = "0123456789ABCDEF";

void AppendByte(std::string& out, std::uint8_t value) {
  // High four bits first, so 0xA5 gives "A5" and small values keep their leading zero: 0x05 gives
  // "05".
  out += kHexDigits[value >> 4];
  out += kHexDigits[value & 0x0F];
}

std::optional<std::uint8_t> HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
  return std::nullopt;
}

char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerName) {
  if (text.size() != lowerName.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (ToLowerAscii(text[i]) != lowerName[i]) return false;
  }
  return true;
}

// Hex digits only, 3, 4, 6 or 8 of them; the short forms stand for doubled digits.
std::optional<Color32> ParseHex(std::string_view digits) {
  const std::size_t count = digits.size();
  if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
  const bool shortForm = count <= 4;
  const std::size_t channels = shortForm ? count : count / 2;
  // Alpha starts at 0xFF, so the 3 and 6 digit forms, whose loop stops after blue, come out
  // opaque.
  std::array<std::uint8_t, 4> bytes{0, 0, 0, 0xFF};
  for (std::size_t channel = 0; channel < channels; ++channel) {
    if (shortForm) {
      const auto digit = HexDigit(digits[channel]);
      if (!digit) return std::nullopt;
      // Multiplying by 17 (16 + 1) puts the digit in both halves of the byte: 'A' is 10, and 10 *
      // 17 = 170 = 0xAA.
      bytes[channel] = static_cast<std::uint8_t>(*digit * 17);
    } else {
      const auto high = HexDigit(digits[channel * 2]);
      const auto low = HexDigit(digits[channel * 2 + 1]);
      if (!high || !low) return std::nullopt;
      bytes[channel] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
  }
  return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

std::string ToHtmlStringRGB(Color color) {
  const Color32 bytes = Color32::FromColor(color);
  std::string out;
  out.reserve(6);
  AppendByte(out, bytes.r);
  AppendByte(out, bytes.g);
  AppendByte(out, bytes.b);
  return out;
}

std::string ToHtmlStringRGBA(Color color) {
  std::string out = ToHtmlStringRGB(color);
  AppendByte(out, Color32::FromColor(color).a);
  return out;
}

bool TryParseHtmlString(std::string_view text, Color& color) {
  std::optional<Color32> parsed;
  if (!text.empty() && text.front() == '#') {
    parsed = ParseHex(text.substr(1));
  } else if (text.size() == 6 || text.size() == 8) {
    // Bare hex only in the long forms: a bare "bad" or "fed" is more likely a typo
    // than a colour.
    parsed = ParseHex(text);
  }
  // Text that failed as hex lands here too, which six-letter names need: "yellow" has the length
  // of bare hex, fails in ParseHex at 'y', and is then found by name.
  if (!parsed) {
    for (const NamedColor& named : kNamedColors) {
      if (EqualsIgnoringCase(text, named.name)) {
        parsed = named.bytes;
        break;
      }
    }
  }
  if (!parsed) return false;
  color = parsed->ToColor();
  return true;
}

}  // namespace engine::ColorUtility
