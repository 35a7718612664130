// Feeds arbitrary text to the designer-data loader as one of the catalogue files, the
// others being the shipped ones. The first byte picks the file, the rest is its text.
// Loading must end in success or a DataError naming the file: never a crash, a hang or
// another exception.
#include "engine/core/Log.h"
#include "engine/data/DataDocument.h"
#include "engine/data/DataError.h"
#include "scenes/Catalogues.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

constexpr std::array<const char*, 12> kFiles = {"sprites.json",     "translations.json", "ingredients.json",
                                                "fish.json",        "dishes.json",       "equipment.json",
                                                "customers.json",   "hats.json",         "quests.json",
                                                "levels/bar.json",  "levels/dive.json",  "sounds.json"};

const std::map<std::string, std::string>& ShippedFiles() {
  static const auto files = [] {
    engine::Log::SetStandardError(false);
    std::map<std::string, std::string> texts;
    for (const char* name : kFiles) {
      std::ifstream stream(std::string(REEFBAR_SOURCE_DATA_DIR) + "/" + name, std::ios::binary);
      std::ostringstream text;
      text << stream.rdbuf();
      texts["data/" + std::string(name)] = text.str();
    }
    return texts;
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string replaced = "data/" + std::string(kFiles[data[0] % kFiles.size()]);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    game::Catalogues::Load([&](const std::string& file) {
      return engine::DataDocument::FromText(file, file == replaced ? text : ShippedFiles().at(file));
    });
  } catch (const engine::DataError& error) {
    if (error.File().empty()) {
      std::fprintf(stderr, "a data error names no file: %s\n", error.what());
      std::abort();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the loader let through a %s: %s\n", typeid(error).name(), error.what());
    std::abort();
  }
  return 0;
}
