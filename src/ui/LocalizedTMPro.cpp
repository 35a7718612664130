/*
 * Derives a lookup key from a label's text and writes the translation back into the same label.
 * The key must be kept, because after the first translation the label no longer holds the authored
 * text; language changes look up that stored key again.
 */
#include "ui/LocalizedTMPro.h"

#include "engine/core/GameObject.h"
#include "engine/localization/Localization.h"

#include <cctype>

namespace game {
namespace {

// A dropped character still ends a run of white space: "A . B" with "." dropped becomes "a__b",
// while "A  B" becomes "a_b".
std::string Key(std::string_view text, std::string_view dropped) {
  std::string key;
  bool inBlank = false;
  for (char c : text) {
    // The character functions need a non-negative value, which a plain char of a multi-byte letter
    // may not be.
    const auto u = static_cast<unsigned char>(c);
    if (std::isspace(u)) {
      if (!inBlank) key += '_';
      inBlank = true;
      continue;
    }
    inBlank = false;
    if (dropped.find(c) != std::string_view::npos) continue;
    key += static_cast<char>(std::tolower(u));
  }
  return key;
}

}  // namespace

std::string LocalizedTMPro::KeyFromText(std::string_view text) { return Key(text, ".!+"); }

std::string LocalizedTMPro::ShortKeyFromText(std::string_view text) { return Key(text, "."); }

void LocalizedTMPro::Awake() {
  text = gameObject().GetComponent<engine::Text>();
  _taken = true;
}

void LocalizedTMPro::Start() {
  if (key.empty() && text) key = KeyFromText(text->text());
  Localize();
  engine::Ref<LocalizedTMPro> self = this;
  _languageChange = engine::Localization::OnLanguageChange.Bind(self, [self] { self->Localize(); });
}

void LocalizedTMPro::OnEnable() {
  if (!resetKeyOnEnable || !text) return;
  key = KeyFromText(text->text());
  Localize();
}

void LocalizedTMPro::OnDestroy() { _languageChange.Reset(); }

void LocalizedTMPro::Localize(std::optional<std::string> newKey) {
  // Reached when Localize is called before Awake. The key taken here is no longer empty in Start,
  // so the shorter rule stays in force.
  if (!_taken) {
    text = gameObject().GetComponent<engine::Text>();
    _taken = true;
    if (key.empty() && text) key = ShortKeyFromText(text->text());
  }
  if (newKey) key = std::move(*newKey);
  // An empty label has nothing to translate and no key worth reporting.
  if (!text || key.empty()) return;
  text->isRightToLeftText = false;
  std::string font;
  text->SetText(engine::Localization::GetTranslate(key, font));
  // An empty name leaves the label with the font it has.
  if (!font.empty()) text->font = font;
  text->ForceMeshUpdate();
}

}  // namespace game
