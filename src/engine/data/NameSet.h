#pragma once

#include "engine/data/DataNode.h"

#include <string>
#include <string_view>
#include <unordered_set>

namespace engine {

/// The names a kind of string reference may take (sprite names, translation keys),
/// for checking references while data loads.
class NameSet {
 public:
  /// `kind` names the references in messages: `no sprite "fish_tuna"`.
  explicit NameSet(std::string kind) : _kind(std::move(kind)) {}

  /// Adds `name`, defined at `at`; a second definition fails there.
  void Add(const DataNode& at, std::string name);
  bool Contains(std::string_view name) const;
  std::size_t Size() const { return _names.size(); }

  /// Fails at `at` unless `name` is in the set.
  void Require(const DataNode& at, std::string_view name) const;
  /// The string member `field` of `entry`, checked to be in the set.
  std::string Read(const DataNode& entry, std::string_view field) const;
  /// As Read, but a missing member gives an empty string (no reference).
  std::string ReadOptional(const DataNode& entry, std::string_view field) const;

 private:
  std::string _kind;
  std::unordered_set<std::string> _names;
};

}  // namespace engine
