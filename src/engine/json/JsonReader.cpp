#include "engine/json/JsonReader.h"

#include "engine/json/JsonError.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace engine {
namespace {

// Builds the document from the reader's events, converting each number from its own
// text. Reading a float32 through a double rounds twice, which gets +-7.038531e-26
// wrong (found by trying every float), so a number with a fraction or an exponent is
// kept as the float32 nearest to its text; the record holds no doubles. A number beyond
// the float range keeps its double value, so that the reader can say so.
class NumberFromText {
 public:
  explicit NumberFromText(rapidjson::Document& document) : _document(document) {}

  bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    const char* end = text + length;
    if (std::string_view(text, length).find_first_of(".eE") == std::string_view::npos) {
      std::int64_t integer = 0;
      const auto [last, error] = std::from_chars(text, end, integer);
      if (error == std::errc() && last == end) {
        if (integer >= std::numeric_limits<std::int32_t>::min() && integer <= std::numeric_limits<std::int32_t>::max()) {
          return _document.Int(static_cast<int>(integer));
        }
        return _document.Int64(integer);
      }
    }
    float single = 0;
    if (const auto [last, error] = std::from_chars(text, end, single); error == std::errc() && last == end) {
      return _document.Double(static_cast<double>(single));
    }
    double wide = 0;
    if (const auto [last, error] = std::from_chars(text, end, wide); error == std::errc() && last == end) {
      return _document.Double(wide);
    }
    return false;
  }

  bool Null() { return _document.Null(); }
  bool Bool(bool value) { return _document.Bool(value); }
  bool Int(int value) { return _document.Int(value); }
  bool Uint(unsigned value) { return _document.Uint(value); }
  bool Int64(std::int64_t value) { return _document.Int64(value); }
  bool Uint64(std::uint64_t value) { return _document.Uint64(value); }
  bool Double(double value) { return _document.Double(value); }
  bool String(const char* text, rapidjson::SizeType length, bool copy) { return _document.String(text, length, copy); }
  bool StartObject() { return _document.StartObject(); }
  bool Key(const char* text, rapidjson::SizeType length, bool copy) { return _document.Key(text, length, copy); }
  bool EndObject(rapidjson::SizeType count) { return _document.EndObject(count); }
  bool StartArray() { return _document.StartArray(); }
  bool EndArray(rapidjson::SizeType count) { return _document.EndArray(count); }

 private:
  rapidjson::Document& _document;
};

// Document::Populate's event source: the reader over the text.
struct TextEvents {
  std::string_view text;
  rapidjson::ParseResult result;

  bool operator()(rapidjson::Document& document) {
    // Iterative: a hostile text nested a million deep must not exhaust the stack.
    constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseIterativeFlag;
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    NumberFromText handler(document);
    result = reader.Parse<kFlags>(stream, handler);
    return !result.IsError();
  }
};

}  // namespace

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
  TextEvents events{text, {}};
  document.Populate(events);
  if (events.result.IsError()) {
    throw JsonError(fmt::format("offset {}: {}", events.result.Offset(), rapidjson::GetParseError_En(events.result.Code())));
  }
  read(JsonValue(document));
}

}  // namespace engine
