/*
 * Collects defined names and checks string references against them. Failures are raised through
 * the DataNode concerned, so the error carries its file and path. Require knows just the names
 * added so far, so the set must be filled first.
 */
#include "engine/data/NameSet.h"

#include <fmt/format.h>

namespace engine {

void NameSet::Add(const DataNode& at, std::string name) {
  // Inserting copies the name, leaving it intact for the message.
  if (!_names.insert(name).second) at.Fail(fmt::format("{} \"{}\" is defined twice", _kind, name));
}

bool NameSet::Contains(std::string_view name) const { return _names.contains(std::string(name)); }

void NameSet::Require(const DataNode& at, std::string_view name) const {
  if (!Contains(name)) at.Fail(fmt::format("no {} \"{}\"", _kind, name));
}

std::string NameSet::Read(const DataNode& entry, std::string_view field) const {
  const DataNode value = entry.Child(field);
  std::string name = value.Value<std::string>();
  Require(value, name);
  return name;
}

std::string NameSet::ReadOptional(const DataNode& entry, std::string_view field) const {
  const auto value = entry.OptionalChild(field);
  // Null counts as missing too, but a present empty string is still looked up.
  if (!value) return {};
  std::string name = value->Value<std::string>();
  Require(*value, name);
  return name;
}

}  // namespace engine
