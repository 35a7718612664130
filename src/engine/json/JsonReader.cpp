#include "engine/json/JsonReader.h"

#include "engine/json/JsonError.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fmt/format.h>

namespace engine {

void ReadValue(const JsonValue& value, bool& out) { out = value.IsNull() ? false : value.AsBool(); }
void ReadValue(const JsonValue& value, std::int32_t& out) { out = value.IsNull() ? 0 : value.AsInt32(); }
void ReadValue(const JsonValue& value, float& out) { out = value.IsNull() ? 0.0f : value.AsFloat(); }

void ReadValue(const JsonValue& value, std::string& out) {
  if (value.IsNull()) {
    out.clear();
  } else {
    out = value.AsString();
  }
}

void ReadValue(const JsonValue& value, DateTime& out) {
  if (value.IsNull()) {
    out = DateTime();
    return;
  }
  const std::optional<DateTime> parsed = DateTime::TryParseIso(value.AsString());
  if (!parsed) value.Fail("not an ISO 8601 date-time");
  out = *parsed;
}

void ParseJson(std::string_view text, const std::function<void(const JsonValue& root)>& read) {
  rapidjson::Document document;
  // Iterative: a hostile text nested a million deep must not exhaust the stack.
  constexpr unsigned kFlags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag;
  document.Parse<kFlags>(text.data(), text.size());
  if (document.HasParseError()) {
    throw JsonError(fmt::format("offset {}: {}", document.GetErrorOffset(),
                                rapidjson::GetParseError_En(document.GetParseError())));
  }
  read(JsonValue(document));
}

}  // namespace engine
