/*
 * Gathers missed translation keys in one process-wide list and turns them into XML text for the
 * log. The static methods work without an instance; an instance adds only the logging on
 * destruction.
 */
#include "ui/PhrasesCollector.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

#include <algorithm>

namespace game {
namespace {

std::vector<std::string>& List() {
  static std::vector<std::string> phrases;
  static engine::ProcessWideReset reset{[] { phrases.clear(); }};
  return phrases;
}

// Keys come from authored texts, so they may hold anything an attribute must escape.
std::string EscapeAttribute(const std::string& value) {
  // Works byte by byte, so multi-byte UTF-8 characters pass through unchanged, while `R&D` comes
  // out as `R&amp;D`.
  std::string escaped;
  for (char c : value) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace

void PhrasesCollector::AddPhrase(const std::string& phrase) {
  std::vector<std::string>& phrases = List();
  // The linear search keeps first-miss order without a second container; its cost grows with the
  // number of distinct phrases, not with repeats.
  if (std::find(phrases.begin(), phrases.end(), phrase) == phrases.end()) phrases.push_back(phrase);
}

const std::vector<std::string>& PhrasesCollector::Phrases() { return List(); }

std::string PhrasesCollector::UnknownPhrasesXml(const std::vector<std::string>& phrases) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Keys>\n";
  for (const std::string& phrase : phrases) {
    xml += "  <Key Name=\"" + EscapeAttribute(phrase) + "\">\n    <Translates />\n  </Key>\n";
  }
  xml += "</Keys>";
  return xml;
}

void PhrasesCollector::OnDestroy() {
  if (_writeUnknownPhrases) engine::Log::Info("UNKNOWN PHRASES: \n\n{}", UnknownPhrasesXml(Phrases()));
}

}  // namespace game
