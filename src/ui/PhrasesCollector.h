#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace game {

/// Collects the translation keys that were asked for and not found, for the
/// translators. It lives across scene loads; with `_writeUnknownPhrases` set it logs
/// them as an XML skeleton when it is destroyed (when the game quits).
class PhrasesCollector : public engine::Behaviour {
 public:
  bool _writeUnknownPhrases = false;

  /// Lists `phrase` once, in first-miss order. Process-wide: each Runtime starts empty.
  static void AddPhrase(const std::string& phrase);
  static const std::vector<std::string>& Phrases();
  /// <Keys><Key Name="..."><Translates/></Key>...</Keys>, one Key per phrase in order.
  static std::string UnknownPhrasesXml(const std::vector<std::string>& phrases);

  void OnDestroy() override;
};

}  // namespace game
