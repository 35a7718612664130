#pragma once

#include "engine/data/DataNode.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

/// One parsed designer data file. It remembers which object members its nodes have
/// read, so that a member no loader knows (usually a misspelt name) is reported instead
/// of silently ignored. Not copyable or movable: its nodes point into it.
class DataDocument {
 public:
  /// Parses `text`; `file` is the name every error reports, e.g. "data/fish.json".
  static std::unique_ptr<DataDocument> FromText(std::string file, std::string_view text);
  /// Reads and parses the file at `path`, reporting errors under `file`.
  static std::unique_ptr<DataDocument> FromFile(const std::filesystem::path& path, std::string file);

  ~DataDocument();
  DataDocument(const DataDocument&) = delete;
  DataDocument& operator=(const DataDocument&) = delete;

  const std::string& File() const { return _file; }
  DataNode Root() const;
  /// Throws DataError at the first object member, in file order, that no read touched.
  /// Call once every loader has read the document.
  void CheckAllRead() const;

 private:
  friend class DataNode;
  DataDocument(std::string file, std::string_view text);

  void MarkRead(const std::string& path) const { _read.insert(path); }
  void CheckRead(const nlohmann::ordered_json& value, const std::string& path) const;

  std::string _file;
  std::unique_ptr<nlohmann::ordered_json> _json;
  mutable std::unordered_set<std::string> _read;
};

}  // namespace engine
