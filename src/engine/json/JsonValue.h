#pragma once

#include <rapidjson/fwd.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A read-only view of one value of a parsed JSON text that knows its path, so every
/// error it throws (JsonError) names where the text went wrong. A child view refers to
/// its parent: use it while the parent view lives (the natural nesting of a reader).
class JsonValue {
 public:
  /// The root of a document.
  explicit JsonValue(const rapidjson::Value& value) : _value(&value) {}

  bool IsNull() const;
  bool IsObject() const;

  /// The value as its type; throws JsonError for any other type (null included).
  bool AsBool() const;
  std::int32_t AsInt32() const;
  /// Any number that fits a float32 (integers too).
  float AsFloat() const;
  std::string_view AsString() const;

  /// Arrays: the element count and one element; throw JsonError unless this is an array.
  std::size_t Size() const;
  JsonValue Element(std::size_t index) const;

  /// Objects: the member called `name` (the last one when the text repeats it), or none;
  /// throws JsonError unless this is an object.
  std::optional<JsonValue> Member(std::string_view name) const;
  std::size_t MemberCount() const;
  std::string_view MemberName(std::size_t index) const;
  JsonValue MemberValue(std::size_t index) const;

  /// "/sushi_results/2/revenue"; "" for the root.
  std::string Path() const;
  /// Throws JsonError "<path>: <problem>".
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  JsonValue(const rapidjson::Value& value, const JsonValue* parent, std::string_view key, std::size_t index)
      : _value(&value), _parent(parent), _key(key), _index(index) {}
  [[noreturn]] void FailType(std::string_view expected) const;
  void RequireObject() const;

  const rapidjson::Value* _value;
  const JsonValue* _parent = nullptr;
  // Set for a member of an object; otherwise _index places an array element.
  std::string_view _key;
  std::size_t _index = 0;
};

}  // namespace engine
