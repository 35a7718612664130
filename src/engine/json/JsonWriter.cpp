/*
 * Forwards each call to a rapidjson streaming writer that appends to an in-memory buffer, while
 * floats and integer keys are first turned into text here with std::to_chars. Calls must come in
 * JSON order: inside an object a key before each value, and every start matched by its end. Text()
 * looks straight into the buffer, so a later write or Clear() changes what it sees.
 */
#include "engine/json/JsonWriter.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

struct JsonWriter::Impl {
  // Declared before the writer, whose initializer refers to it: members are built in declaration
  // order.
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer{buffer};
};

JsonWriter::JsonWriter() : _impl(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
JsonWriter::~JsonWriter() = default;

void JsonWriter::StartObject() { _impl->writer.StartObject(); }
void JsonWriter::EndObject() { _impl->writer.EndObject(); }
void JsonWriter::StartArray() { _impl->writer.StartArray(); }
void JsonWriter::EndArray() { _impl->writer.EndArray(); }
void JsonWriter::Null() { _impl->writer.Null(); }
void JsonWriter::Write(bool value) { _impl->writer.Bool(value); }
void JsonWriter::Write(std::int32_t value) { _impl->writer.Int(value); }

void JsonWriter::Key(std::string_view name) {
  _impl->writer.Key(name.data(), static_cast<rapidjson::SizeType>(name.size()));
}

void JsonWriter::IntKey(std::int32_t key) {
  // The longest int32, "-2147483648", takes 11 characters, so the conversion cannot run out of
  // room.
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, key).ptr;
  _impl->writer.Key(text, static_cast<rapidjson::SizeType>(end - text));
}

void JsonWriter::Write(float value) {
  if (std::isnan(value)) value = 0.0f;
  // Keeps the sign: minus infinity becomes about -3.4e38.
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  char text[32];
  // Without a precision argument to_chars gives the shortest text that round-trips, so 0.1f
  // becomes "0.1".
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  // "-0" would read back as the integer 0 and lose its sign.
  if (value == 0.0f && std::signbit(value)) {
    // sizeof counts the terminating zero, hence the - 1 below.
    static constexpr char kNegativeZero[] = "-0.0";
    _impl->writer.RawValue(kNegativeZero, sizeof kNegativeZero - 1, rapidjson::kNumberType);
    return;
  }
  _impl->writer.RawValue(text, static_cast<std::size_t>(end - text), rapidjson::kNumberType);
}

void JsonWriter::Write(std::string_view value) {
  _impl->writer.String(value.data(), static_cast<rapidjson::SizeType>(value.size()));
}

void JsonWriter::Write(const DateTime& value) { Write(value.ToIsoString()); }

std::string_view JsonWriter::Text() const { return {_impl->buffer.GetString(), _impl->buffer.GetSize()}; }

void JsonWriter::Clear() {
  _impl->buffer.Clear();
  // The writer also remembers its nesting and that a root was written, so emptying the buffer
  // alone would not let a new document start.
  _impl->writer.Reset(_impl->buffer);
}

}  // namespace engine
