#pragma once

#include "engine/data/DataNode.h"

#include <fmt/format.h>

#include <string>
#include <unordered_map>

namespace engine {

/// Catalogue entries of one kind by their integer id, for checking the references
/// between data files while they load. Holds pointers it does not own: the entries must
/// outlive the index (they normally live in the finished catalogue).
template <class T>
class IdIndex {
 public:
  /// `kind` names the entries in messages: "no ingredient with id 57".
  explicit IdIndex(std::string kind) : _kind(std::move(kind)) {}

  /// Registers `item` under `id`, read from member `field` of `entry`; a second entry
  /// with the same id fails at that member.
  void Add(const DataNode& entry, std::string_view field, int id, const T* item) {
    const auto [found, added] = _entries.try_emplace(id, Entry{item, entry.File(), entry.Path()});
    if (!added) {
      const Entry& first = found->second;
      const std::string where = first.file == entry.File() ? first.path : first.file + " " + first.path;
      entry.FailAt(field, fmt::format("duplicate {} id {} (already used at {})", _kind, id, where));
    }
  }

  /// The entry with `id`, or null.
  const T* Find(int id) const {
    const auto found = _entries.find(id);
    return found == _entries.end() ? nullptr : found->second.item;
  }

  /// The entry whose id is the integer `value`; fails at `value` when there is none.
  const T& Resolve(const DataNode& value) const {
    const int id = value.Value<int>();
    const T* item = Find(id);
    if (item == nullptr) value.Fail(fmt::format("no {} with id {}", _kind, id));
    return *item;
  }

  /// The entry whose id is member `field` of `entry`.
  const T& Resolve(const DataNode& entry, std::string_view field) const { return Resolve(entry.Child(field)); }

 private:
  struct Entry {
    const T* item;
    std::string file;
    std::string path;
  };

  std::string _kind;
  std::unordered_map<int, Entry> _entries;
};

}  // namespace engine
