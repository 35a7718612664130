#pragma once

#include "engine/data/EnumName.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DataDocument;
struct Vector2;
struct Vector3;

/// Inclusive bounds a read value must lie in.
template <class T>
struct ValueRange {
  T min;
  T max;
};

/// A value inside a designer data file: the file, the JSON pointer to the value and the
/// value itself. Every read checks presence and type and throws DataError naming the
/// file, the path and the problem; reading a member also marks it as known to the
/// document (see DataDocument::CheckAllRead). Valid while its document lives.
///
/// Value reads (T): bool, int (32-bit), float, std::string, std::vector of int, float or
/// std::string, and Vector2 / Vector3 written as arrays of two / three numbers.
class DataNode {
 public:
  const std::string& File() const;
  /// JSON pointer of this value; empty for the document root.
  const std::string& Path() const { return _path; }

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  /// True when this object has the member, whatever its value.
  bool Has(std::string_view name) const;

  /// The member `name` of this object; fails when it is missing.
  DataNode Child(std::string_view name) const;
  /// The member when present (and not null), otherwise nothing.
  std::optional<DataNode> OptionalChild(std::string_view name) const;
  /// The elements of the array member `name`; fails when it is missing or not an array.
  std::vector<DataNode> Array(std::string_view name) const;
  /// As Array, but a missing member gives no elements.
  std::vector<DataNode> OptionalArray(std::string_view name) const;
  /// The elements of this array.
  std::vector<DataNode> Elements() const;
  /// The members of this object in file order, each marked as read.
  std::vector<std::pair<std::string, DataNode>> Members() const;

  /// This value as T.
  template <class T>
  T Value() const;
  /// This value as T, failing when it lies outside `range`.
  template <class T>
  T Value(ValueRange<T> range) const {
    return CheckRange(Value<T>(), range);
  }
  /// The member `name` as T; fails when missing.
  template <class T>
  T Required(std::string_view name) const {
    return Child(name).Value<T>();
  }
  /// The member `name` as T, or `fallback` when it is missing or null.
  template <class T>
  T Optional(std::string_view name, T fallback) const {
    auto child = OptionalChild(name);
    return child ? child->Value<T>() : std::move(fallback);
  }
  /// As Required, also failing when the value lies outside `range`.
  template <class T>
  T Required(std::string_view name, ValueRange<T> range) const {
    return Child(name).Value(range);
  }
  /// As Optional, also failing when a present value lies outside `range`.
  template <class T>
  T Optional(std::string_view name, T fallback, ValueRange<T> range) const {
    auto child = OptionalChild(name);
    return child ? child->Value(range) : fallback;
  }

  /// This string value looked up by name in `names`; fails on an unknown name.
  template <class E>
  E Enum(std::span<const EnumName<E>> names) const {
    std::vector<std::string_view> choices;
    choices.reserve(names.size());
    for (const auto& entry : names) choices.push_back(entry.name);
    return names[Choice(choices)].value;
  }
  template <class E>
  E RequiredEnum(std::string_view name, std::span<const EnumName<E>> names) const {
    return Child(name).Enum(names);
  }
  template <class E>
  E OptionalEnum(std::string_view name, E fallback, std::span<const EnumName<E>> names) const {
    auto child = OptionalChild(name);
    return child ? child->Enum(names) : fallback;
  }

  /// Throws DataError at this value's path.
  [[noreturn]] void Fail(std::string_view problem) const;
  /// Throws DataError at the path of member `name`, present or not.
  [[noreturn]] void FailAt(std::string_view name, std::string_view problem) const;

 private:
  friend class DataDocument;
  DataNode(const DataDocument* document, const nlohmann::ordered_json* value, std::string path);

  std::string MemberPath(std::string_view name) const;
  const nlohmann::ordered_json* Member(std::string_view name) const;
  void ExpectObject() const;
  std::size_t Choice(const std::vector<std::string_view>& names) const;
  template <class T>
  T CheckRange(T value, ValueRange<T> range) const;

  const DataDocument* _document;
  const nlohmann::ordered_json* _value;
  std::string _path;
};

template <>
bool DataNode::Value<bool>() const;
template <>
int DataNode::Value<int>() const;
template <>
float DataNode::Value<float>() const;
template <>
std::string DataNode::Value<std::string>() const;
template <>
std::vector<int> DataNode::Value<std::vector<int>>() const;
template <>
std::vector<float> DataNode::Value<std::vector<float>>() const;
template <>
std::vector<std::string> DataNode::Value<std::vector<std::string>>() const;
template <>
Vector2 DataNode::Value<Vector2>() const;
template <>
Vector3 DataNode::Value<Vector3>() const;

extern template int DataNode::CheckRange<int>(int, ValueRange<int>) const;
extern template float DataNode::CheckRange<float>(float, ValueRange<float>) const;

}  // namespace engine
