#pragma once

#include "engine/core/DateTime.h"
#include "engine/json/JsonRecord.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Writes the player-record form of JSON straight from the structs, without a tree:
/// no indentation; members in the order written; null for an empty std::optional;
/// enumerations as integers; maps as objects (integer keys as decimal text); float32
/// as the shortest text that reads back to the same float32; date-times as
/// DateTime::ToIsoString().
class JsonWriter {
 public:
  JsonWriter();
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void StartObject();
  void EndObject();
  void StartArray();
  void EndArray();
  void Key(std::string_view name);
  void Null();

  void Write(bool value);
  void Write(std::int32_t value);
  /// NaN is written as 0 and infinities as the largest float: JSON has no such numbers,
  /// and a record that could not be read back would lose everything else in it.
  void Write(float value);
  void Write(std::string_view value);
  void Write(const std::string& value) { Write(std::string_view(value)); }
  // A literal would silently become a bool.
  void Write(const char* value) = delete;
  void Write(const DateTime& value);

  template <class E>
    requires std::is_enum_v<E>
  void Write(E value) {
    static_assert(std::is_same_v<std::underlying_type_t<E>, std::int32_t>, "stored enumerations are int32");
    Write(static_cast<std::int32_t>(value));
  }
  template <class T>
  void Write(const std::optional<T>& value) {
    if (value) {
      Write(*value);
    } else {
      Null();
    }
  }
  template <class T, class A>
  void Write(const std::vector<T, A>& values) {
    StartArray();
    for (const auto& value : values) Write(static_cast<const T&>(value));
    EndArray();
  }
  template <class K, class V, class C, class A>
  void Write(const std::map<K, V, C, A>& map) {
    StartObject();
    for (const auto& [key, value] : map) {
      if constexpr (std::is_same_v<K, std::int32_t>) {
        IntKey(key);
      } else {
        Key(key);
      }
      Write(value);
    }
    EndObject();
  }
  template <JsonRecord T>
  void Write(const T& record) {
    StartObject();
    JsonWriter& writer = *this;
    T::Members(record, [&writer](std::string_view name, const auto& field, const auto&...) { writer.Member(name, field); });
    EndObject();
  }

  /// One object member: its name, then its value.
  template <class T>
  void Member(std::string_view name, const T& value) {
    Key(name);
    Write(value);
  }

  /// The text written since construction or Clear(); valid until the next write.
  std::string_view Text() const;
  /// Starts a new text, keeping the buffer's memory.
  void Clear();

 private:
  void IntKey(std::int32_t key);

  struct Impl;
  std::unique_ptr<Impl> _impl;
};

/// The record's JSON text.
template <JsonRecord T>
std::string ToJson(const T& record) {
  JsonWriter writer;
  writer.Write(record);
  return std::string(writer.Text());
}

}  // namespace engine
