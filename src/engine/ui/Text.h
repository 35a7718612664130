#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A label: text (with rich-text tags) in a font, laid out by the renderer inside the
/// element's rectangle.
class Text : public Graphic {
 public:
  /// Font name as the localization tables name it; empty for the default font.
  std::string font;
  /// In canvas units.
  float fontSize = 36.0f;
  /// Shrink (or grow) the size within [fontSizeMin, fontSizeMax] so the text fits its rectangle.
  bool enableAutoSizing = false;
  float fontSizeMin = 18.0f;
  float fontSizeMax = 72.0f;
  Alignment alignment = Alignment::TopLeft;
  /// Lines run from right to left (the right-to-left languages).
  bool isRightToLeftText = false;
  /// Read tags; when false the text is shown as written.
  bool richText = true;

  const std::string& text() const { return _text; }
  void SetText(std::string value);
  /// The text split into styled runs (one plain run when richText is off).
  const std::vector<TextRun>& runs() const;
  /// Asks the renderer to rebuild the text's image now, even if nothing it compares changed.
  void ForceMeshUpdate() { ++_meshVersion; }
  /// Grows whenever the text changes or ForceMeshUpdate is called.
  std::uint32_t meshVersion() const { return _meshVersion; }

 private:
  std::string _text;
  std::uint32_t _meshVersion = 0;
  mutable std::vector<TextRun> _runs;
  mutable bool _runsValid = false;
  mutable bool _runsRich = true;
};

}  // namespace engine
