/*
 * Gives typed, checked access to a parsed JSON tree. A node pairs a pointer into the document's
 * tree with the JSON pointer path leading there, so that errors can name their place. Lookups by
 * name go through Member; Child, OptionalChild and Members also mark the path as read, which
 * DataDocument::CheckAllRead depends on. The vector reads build on the scalar ones, and Vector2
 * and Vector3 on the float vector. Nodes own neither the document nor the value, so the document
 * must outlive them.
 */
#include "engine/data/DataNode.h"

#include "engine/data/DataDocument.h"
#include "engine/data/DataError.h"
#include "engine/core/JsonPointer.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

std::string Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::number_float: return fmt::format("the number {}", value.get<double>());
    // Signed and unsigned integers arrive here; dump prints them in full, even when they exceed 32
    // bits.
    default: return fmt::format("the number {}", value.dump());
  }
}

}  // namespace

DataNode::DataNode(const DataDocument* document, const Json* value, std::string path)
    : _document(document), _value(value), _path(std::move(path)) {}

const std::string& DataNode::File() const { return _document->File(); }

bool DataNode::IsNull() const { return _value->is_null(); }
bool DataNode::IsObject() const { return _value->is_object(); }
bool DataNode::IsArray() const { return _value->is_array(); }

// Does not mark the member as read, so one that is only tested here is still reported by
// CheckAllRead. A member set to null counts as present.
bool DataNode::Has(std::string_view name) const { return Member(name) != nullptr; }

void DataNode::Fail(std::string_view problem) const {
  // DataError leaves an empty path out of its message, as for a file-level problem, so the root is
  // given as "/".
  throw DataError(File(), _path.empty() ? "/" : _path, std::string(problem));
}

// Reports at a member of this object, which need not exist: Child uses it for a missing field.
void DataNode::FailAt(std::string_view name, std::string_view problem) const {
  throw DataError(File(), MemberPath(name), std::string(problem));
}

std::string DataNode::MemberPath(std::string_view name) const { return JsonPointerMember(_path, name); }

void DataNode::ExpectObject() const {
  if (!_value->is_object()) Fail("expected an object, found " + Describe(*_value));
}

// Returns nullptr only for an absent member. A value that is not an object fails first, so a wrong
// type is not mistaken for a missing field.
const Json* DataNode::Member(std::string_view name) const {
  ExpectObject();
  const auto found = _value->find(name);
  return found == _value->end() ? nullptr : &*found;
}

// A null member is not missing here; it is returned as a node, and reading a typed value from it
// then fails.
DataNode DataNode::Child(std::string_view name) const {
  const Json* member = Member(name);
  if (member == nullptr) FailAt(name, "missing required field");
  std::string path = MemberPath(name);
  _document->MarkRead(path);
  return DataNode(_document, member, std::move(path));
}

std::optional<DataNode> DataNode::OptionalChild(std::string_view name) const {
  const Json* member = Member(name);
  if (member == nullptr) return std::nullopt;
  std::string path = MemberPath(name);
  // Marked before the null check, so that an explicit null is treated as absent without being
  // reported as an unknown field.
  _document->MarkRead(path);
  if (member->is_null()) return std::nullopt;
  return DataNode(_document, member, std::move(path));
}

std::vector<DataNode> DataNode::Elements() const {
  if (!_value->is_array()) Fail("expected an array, found " + Describe(*_value));
  std::vector<DataNode> elements;
  elements.reserve(_value->size());
  for (std::size_t i = 0; i < _value->size(); ++i) {
    // Indices count from 0, so the third element of "/dishes" is "/dishes/2". Elements need no
    // read mark, as CheckRead looks up object members only.
    elements.push_back(DataNode(_document, &(*_value)[i], _path + "/" + std::to_string(i)));
  }
  return elements;
}

std::vector<DataNode> DataNode::Array(std::string_view name) const { return Child(name).Elements(); }

// Absent and null both give an empty list; any other value that is not an array still fails.
std::vector<DataNode> DataNode::OptionalArray(std::string_view name) const {
  auto child = OptionalChild(name);
  return child ? child->Elements() : std::vector<DataNode>{};
}

// Serves objects whose member names are data themselves: all names are marked as read, but members
// nested inside the values still have to be read on their own.
std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
  ExpectObject();
  std::vector<std::pair<std::string, DataNode>> members;
  members.reserve(_value->size());
  for (const auto& [name, member] : _value->items()) {
    std::string path = MemberPath(name);
    _document->MarkRead(path);
    members.emplace_back(name, DataNode(_document, &member, std::move(path)));
  }
  return members;
}

// Returns the position in `names`, so the order of that list is part of the caller's contract. The
// comparison is exact, including case.
std::size_t DataNode::Choice(const std::vector<std::string_view>& names) const {
  const std::string text = Value<std::string>();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return i;
  }
  Fail(fmt::format("unknown name \"{}\" (expected one of {})", text, fmt::join(names, ", ")));
}

template <>
bool DataNode::Value<bool>() const {
  if (!_value->is_boolean()) Fail("expected a boolean, found " + Describe(*_value));
  return _value->get<bool>();
}

template <>
int DataNode::Value<int>() const {
  if (_value->is_number_integer()) {
    // Unsigned and signed 64-bit values both land here; both must fit 32 bits.
    if (_value->is_number_unsigned()) {
      // Compared as unsigned before the cast: 2147483647 passes, while 2147483648 would no longer
      // fit and fails below.
      const auto v = _value->get<std::uint64_t>();
      if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    } else {
      const auto v = _value->get<std::int64_t>();
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        return static_cast<int>(v);
      }
    }
    Fail(fmt::format("{} does not fit a 32-bit integer", _value->dump()));
  }
  if (_value->is_number_float()) {
    // 3.0 is as good an integer as 3 for a designer.
    const double v = _value->get<double>();
    // The range is tested before the cast, because converting a double outside int's range is
    // undefined. 2.5 truncates to 2, differs from itself and falls through to the error.
    if (std::trunc(v) == v && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
      return static_cast<int>(v);
    }
  }
  Fail("expected an integer, found " + Describe(*_value));
}

template <>
float DataNode::Value<float>() const {
  if (!_value->is_number()) Fail("expected a number, found " + Describe(*_value));
  const double v = _value->get<double>();
  // Tested while still a double, since narrowing a value beyond float's range is undefined. 1e39
  // is refused; 0.1 is merely rounded to the nearest float.
  if (std::abs(v) > static_cast<double>(std::numeric_limits<float>::max())) {
    Fail(fmt::format("{} does not fit a 32-bit float", _value->dump()));
  }
  return static_cast<float>(v);
}

template <>
std::string DataNode::Value<std::string>() const {
  if (!_value->is_string()) Fail("expected a string, found " + Describe(*_value));
  return _value->get<std::string>();
}

namespace {

// Each element is read through its own node, so a wrong one is reported with its index in the
// path. An empty array gives an empty vector.
template <class T>
std::vector<T> ReadElements(const DataNode& node) {
  std::vector<T> values;
  for (const DataNode& element : node.Elements()) values.push_back(element.Value<T>());
  return values;
}

}  // namespace

template <>
std::vector<int> DataNode::Value<std::vector<int>>() const {
  return ReadElements<int>(*this);
}

template <>
std::vector<float> DataNode::Value<std::vector<float>>() const {
  return ReadElements<float>(*this);
}

template <>
std::vector<std::string> DataNode::Value<std::vector<std::string>>() const {
  return ReadElements<std::string>(*this);
}

namespace {

std::vector<float> ReadComponents(const DataNode& node, std::size_t count) {
  const std::vector<float> components = node.Value<std::vector<float>>();
  // The Vector2 and Vector3 reads index the result without checking, so they rely on the exact
  // count. Too many numbers fail as well as too few.
  if (components.size() != count) {
    node.Fail(fmt::format("expected {} numbers, found {}", count, components.size()));
  }
  return components;
}

}  // namespace

template <>
Vector2 DataNode::Value<Vector2>() const {
  const auto c = ReadComponents(*this, 2);
  return Vector2(c[0], c[1]);
}

template <>
Vector3 DataNode::Value<Vector3>() const {
  const auto c = ReadComponents(*this, 3);
  return Vector3(c[0], c[1], c[2]);
}

// Both ends belong to the range: with 1..5, the values 1 and 5 pass and 6 fails at this node's
// path.
template <class T>
T DataNode::CheckRange(T value, ValueRange<T> range) const {
  if (value < range.min || value > range.max) {
    Fail(fmt::format("{} is out of range {}..{}", value, range.min, range.max));
  }
  return value;
}

// The template's body is visible only in this source file, so a further value type needs its own
// instantiation here to link.
template int DataNode::CheckRange<int>(int, ValueRange<int>) const;
template float DataNode::CheckRange<float>(float, ValueRange<float>) const;

}  // namespace engine
