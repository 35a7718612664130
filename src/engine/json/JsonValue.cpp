/*
 * Gives type-checked access to a parsed rapidjson tree. A value of the wrong type throws JsonError
 * through Fail, and the path in the message is built only then, by following parent pointers. A
 * child keeps the address of the JsonValue it was taken from, so that parent and the document must
 * outlive the child's use.
 */
#include "engine/json/JsonValue.h"

#include "engine/core/JsonPointer.h"

#include "engine/json/JsonError.h"

#include <rapidjson/document.h>

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <vector>

namespace engine {
namespace {

const char* TypeName(const rapidjson::Value& value) {
  switch (value.GetType()) {
    case rapidjson::kNullType: return "null";
    case rapidjson::kFalseType:
    case rapidjson::kTrueType: return "a boolean";
    case rapidjson::kObjectType: return "an object";
    case rapidjson::kArrayType: return "an array";
    case rapidjson::kStringType: return "a string";
    // IsInt holds only for values that fit 32 bits, so 3000000000 is reported as "a number".
    case rapidjson::kNumberType: return value.IsInt() ? "an integer" : "a number";
  }
  return "an unknown value";
}

}  // namespace

bool JsonValue::IsNull() const { return _value->IsNull(); }
bool JsonValue::IsObject() const { return _value->IsObject(); }

bool JsonValue::AsBool() const {
  if (!_value->IsBool()) FailType("a boolean");
  return _value->GetBool();
}

std::int32_t JsonValue::AsInt32() const {
  // A number that is too wide or has a fraction gets the "32-bit" wording; anything else, such as
  // a string, is told "an integer".
  if (!_value->IsInt()) FailType(_value->IsNumber() ? "a 32-bit integer" : "an integer");
  return _value->GetInt();
}

float JsonValue::AsFloat() const {
  if (!_value->IsNumber()) FailType("a number");
  const double value = _value->GetDouble();
  constexpr auto kMax = static_cast<double>(std::numeric_limits<float>::max());
  // The largest float's shortest text reads as a double just above it; anything from the
  // midpoint to the next power of two on would round to infinity.
  constexpr double kOverflow = 0x1.ffffffp+127;
  if (std::fabs(value) >= kOverflow) Fail("number out of float range");
  // Clamps the narrow band between the two limits: 3.4028235e38 becomes the largest float, while
  // 3.5e38 has already failed above.
  if (std::fabs(value) > kMax) return static_cast<float>(std::copysign(kMax, value));
  return static_cast<float>(value);
}

std::string_view JsonValue::AsString() const {
  if (!_value->IsString()) FailType("a string");
  return {_value->GetString(), _value->GetStringLength()};
}

std::size_t JsonValue::Size() const {
  if (!_value->IsArray()) FailType("an array");
  return _value->Size();
}

// The index must be below Size(); only the type is checked here.
JsonValue JsonValue::Element(std::size_t index) const {
  if (!_value->IsArray()) FailType("an array");
  return JsonValue((*_value)[static_cast<rapidjson::SizeType>(index)], this, {}, index);
}

void JsonValue::RequireObject() const {
  if (!_value->IsObject()) FailType("an object");
}

std::optional<JsonValue> JsonValue::Member(std::string_view name) const {
  RequireObject();
  // Scanning from the back makes a repeated member's last value win, as a reader that
  // assigns members one after the other would leave it.
  for (auto it = _value->MemberEnd(); it != _value->MemberBegin();) {
    --it;
    const std::string_view key(it->name.GetString(), it->name.GetStringLength());
    // Passes on the key held in the document rather than `name`, whose buffer may be gone when a
    // path is built.
    if (key == name) return JsonValue(it->value, this, key, 0);
  }
  return std::nullopt;
}

std::size_t JsonValue::MemberCount() const {
  RequireObject();
  return _value->MemberCount();
}

std::string_view JsonValue::MemberName(std::size_t index) const {
  RequireObject();
  const auto& name = (_value->MemberBegin() + static_cast<std::ptrdiff_t>(index))->name;
  return {name.GetString(), name.GetStringLength()};
}

// Takes the same index as MemberName, below MemberCount(). Unlike Member, it reaches each
// occurrence of a repeated name.
JsonValue JsonValue::MemberValue(std::size_t index) const {
  RequireObject();
  const auto member = _value->MemberBegin() + static_cast<std::ptrdiff_t>(index);
  return JsonValue(member->value, this, {member->name.GetString(), member->name.GetStringLength()}, 0);
}

// Climbs to the root, then writes the chain backwards: for element 2 of member "a" the chain is 2,
// "a", which gives "/a" and then "/a/2". The parent's type decides whether the index or the key is
// used.
std::string JsonValue::Path() const {
  std::vector<const JsonValue*> chain;
  for (const JsonValue* node = this; node->_parent; node = node->_parent) chain.push_back(node);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if ((*it)->_parent->_value->IsArray()) {
      path += '/';
      path += std::to_string((*it)->_index);
    } else {
      path = JsonPointerMember(path, (*it)->_key);
    }
  }
  return path;
}

void JsonValue::Fail(std::string_view problem) const {
  const std::string path = Path();
  // The root's path is empty, so "/" stands in to keep a location in the message.
  throw JsonError(fmt::format("{}: {}", path.empty() ? "/" : path, problem));
}

void JsonValue::FailType(std::string_view expected) const {
  Fail(fmt::format("expected {}, found {}", expected, TypeName(*_value)));
}

}  // namespace engine
