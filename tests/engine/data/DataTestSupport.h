#pragma once

// Helpers for data-loading tests: inline JSON fixtures read through the real reader,
// and the exact message a load fails with.

#include "engine/data/DataDocument.h"
#include "engine/data/DataError.h"
#include "engine/data/DataTables.h"
#include "engine/data/SpriteNames.h"
#include "engine/data/TranslationKeys.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace datatest {

inline std::unique_ptr<engine::DataDocument> Doc(std::string file, std::string_view text) {
  return engine::DataDocument::FromText(std::move(file), text);
}

/// The DataError message `load` throws, or "loaded" when it throws none.
inline std::string ErrorOf(const std::function<void()>& load) {
  try {
    load();
  } catch (const engine::DataError& error) {
    return error.what();
  }
  return "loaded";
}

/// A sprite table and a translation table holding exactly the given names.
class Tables {
 public:
  Tables(std::initializer_list<std::string_view> sprites, std::initializer_list<std::string_view> texts)
      : _spriteDoc(Doc("data/sprites.json", SpritesJson(sprites))),
        _textDoc(Doc("data/translations.json", TextsJson(texts))),
        _sprites(engine::LoadSpriteNames(*_spriteDoc)),
        _texts(engine::LoadTranslationKeys(*_textDoc)) {}

  engine::DataTables Get() const { return {_sprites, _texts}; }

 private:
  static std::string SpritesJson(std::initializer_list<std::string_view> names) {
    std::string json = R"({"sprites": {)";
    for (std::string_view name : names) json += "\"" + std::string(name) + R"(": {"emoji": "🐟"},)";
    if (names.size() != 0) json.pop_back();
    return json + "}}";
  }
  static std::string TextsJson(std::initializer_list<std::string_view> keys) {
    std::string json = R"({"languages": ["English", "Russian"], "texts": {)";
    for (std::string_view key : keys) json += "\"" + std::string(key) + R"(": ["text", "текст"],)";
    if (keys.size() != 0) json.pop_back();
    return json + "}}";
  }

  std::unique_ptr<engine::DataDocument> _spriteDoc;
  std::unique_ptr<engine::DataDocument> _textDoc;
  engine::NameSet _sprites;
  engine::NameSet _texts;
};

}  // namespace datatest
