#pragma once

#include "engine/core/DateTime.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/JsonValue.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Reads the member `name` of `object` into `field` when it is there; leaves `field`
/// as it is when it is absent.
template <class T>
void Read(const JsonValue& object, std::string_view name, T& field);

// The reading rules of the player record: a member that is absent keeps the zero value;
// members nobody asks for are ignored; null reads as std::nullopt for an optional and as
// the zero value for anything else; any other type mismatch throws JsonError with the path.

void ReadValue(const JsonValue& value, bool& out);
void ReadValue(const JsonValue& value, std::int32_t& out);
void ReadValue(const JsonValue& value, float& out);
void ReadValue(const JsonValue& value, std::string& out);
/// The DateTime::ToIsoString() form (and what DateTime::TryParseIso accepts).
void ReadValue(const JsonValue& value, DateTime& out);

template <class E>
  requires std::is_enum_v<E>
void ReadValue(const JsonValue& value, E& out) {
  static_assert(std::is_same_v<std::underlying_type_t<E>, std::int32_t>, "stored enumerations are int32");
  std::int32_t number = 0;
  ReadValue(value, number);
  // Any stored integer is kept, named or not, so an unknown value survives a round trip.
  out = static_cast<E>(number);
}

/// A record reads the members its list declares into a zero-valued record.
template <JsonRecord T>
void ReadValue(const JsonValue& value, T& out) {
  T record{};
  if (!value.IsNull()) {
    if (!value.IsObject()) value.Fail("expected an object");
    T::Members(record, [&value](std::string_view name, auto& field, const auto&...) { Read(value, name, field); });
  }
  out = std::move(record);
}

template <class T>
void ReadValue(const JsonValue& value, std::optional<T>& out) {
  if (value.IsNull()) {
    out.reset();
    return;
  }
  T content{};
  ReadValue(value, content);
  out = std::move(content);
}

template <class T, class A>
void ReadValue(const JsonValue& value, std::vector<T, A>& out) {
  out.clear();
  if (value.IsNull()) return;
  const std::size_t size = value.Size();
  out.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    T element{};
    ReadValue(value.Element(i), element);
    out.push_back(std::move(element));
  }
}

template <class K, class V, class C, class A>
void ReadValue(const JsonValue& value, std::map<K, V, C, A>& out) {
  out.clear();
  if (value.IsNull()) return;
  const std::size_t count = value.MemberCount();
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view name = value.MemberName(i);
    const JsonValue member = value.MemberValue(i);
    K key{};
    if constexpr (std::is_same_v<K, std::int32_t>) {
      const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
      if (error != std::errc() || end != name.data() + name.size() || name.empty()) {
        member.Fail("the key is not a 32-bit integer");
      }
    } else {
      key = K(name);
    }
    V content{};
    ReadValue(member, content);
    // A repeated key keeps its last value, like a member read twice.
    out.insert_or_assign(std::move(key), std::move(content));
  }
}

template <class T>
void Read(const JsonValue& object, std::string_view name, T& field) {
  if (const std::optional<JsonValue> member = object.Member(name)) ReadValue(*member, field);
}

/// Parses `text` and hands the root to `read`; a number with a fraction or an exponent
/// reads as exactly the float32 its text names. Throws JsonError
/// for a syntax error (with the byte offset) and lets `read`'s JsonError through.
void ParseJson(std::string_view text, const std::function<void(const JsonValue& root)>& read);

/// Reads a record from a text whose root must be an object.
template <JsonRecord T>
void FromJson(std::string_view text, T& record) {
  ParseJson(text, [&record](const JsonValue& root) {
    if (!root.IsObject()) root.Fail("expected an object");
    ReadValue(root, record);
  });
}

}  // namespace engine
