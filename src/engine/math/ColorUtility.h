#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"

/// Colours as HTML-style hex text, as designer data and debug output write them.
namespace engine::ColorUtility {

/// "RRGGBB", upper-case hex, channels clamped and rounded to bytes; alpha ignored.
std::string ToHtmlStringRGB(Color color);
/// "RRGGBBAA", upper-case hex.
std::string ToHtmlStringRGBA(Color color);
/// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", "RRGGBB", "RRGGBBAA" (hex in any
/// case; short forms repeat each digit) or a colour name: red, green, blue, white,
/// black, yellow, cyan, magenta, grey, gray, clear, orange, purple (any case). Names
/// mean their HTML colours, so "green" is #008000, "grey" #808080 and "yellow"
/// #FFFF00, unlike the Color presets of the same names. Alpha is 1 unless given.
/// On failure returns false and leaves `color` as it was.
bool TryParseHtmlString(std::string_view text, Color& color);

}  // namespace engine::ColorUtility
