#include "engine/data/DataDocument.h"

#include "engine/data/DataError.h"
#include "engine/core/JsonPointer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Every designer file is far shallower; the limit keeps a hostile file from exhausting
// the stack of the recursive walks over the parsed tree (CheckRead, the loaders).
constexpr std::size_t kMaxDepth = 256;

// Follows the parse to know where it is: rejects a repeated member name (the parser
// keeps only the last of two, which in designer data is nearly always a copy-paste slip,
// such as two translations for one key) and nesting beyond kMaxDepth, and tells where
// a number the parser refuses stands.
class ParsePosition {
 public:
  explicit ParsePosition(const std::string& file) : _file(file) {}

  bool OnEvent(Json::parse_event_t event, Json& parsed) {
    using Event = Json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        // Names the container that goes one level too deep.
        if (_frames.size() == kMaxDepth) throw DataError(_file, CurrentPath(), "nested too deep");
        _frames.push_back(Frame{event == Event::array_start, 0, {}, {}});
        break;
      case Event::key: {
        Frame& frame = _frames.back();
        frame.key = parsed.get<std::string>();
        if (!frame.keys.insert(frame.key).second) {
          throw DataError(_file, CurrentPath(), "duplicate member name");
        }
        break;
      }
      case Event::object_end:
      case Event::array_end:
        _frames.pop_back();
        NextElement();
        break;
      case Event::value:
        NextElement();
        break;
    }
    return true;
  }

  /// The JSON pointer of the value being read.
  std::string CurrentPath() const {
    std::string path;
    for (const Frame& frame : _frames) {
      path += frame.isArray ? "/" + std::to_string(frame.index) : JsonPointerMember("", frame.key);
    }
    return path;
  }

 private:
  struct Frame {
    bool isArray;
    std::size_t index;
    std::string key;
    std::unordered_set<std::string> keys;
  };

  void NextElement() {
    if (!_frames.empty() && _frames.back().isArray) ++_frames.back().index;
  }

  const std::string& _file;
  std::vector<Frame> _frames;
};

// The parser counts its look-ahead character into the position it reports, which
// puts errors at the end of a line onto the next one. Count from the byte offset of the
// last character read instead, and keep only the parser's description of the problem.
std::string ParseProblem(const nlohmann::json::parse_error& error, std::string_view text) {
  std::string description = error.what();
  const auto column = description.find("column ");
  const auto colon = column == std::string::npos ? std::string::npos : description.find(": ", column);
  if (colon != std::string::npos) description = description.substr(colon + 2);
  const std::size_t last = std::min<std::size_t>(error.byte == 0 ? 0 : error.byte - 1, text.size());
  const std::string_view before = text.substr(0, last);
  const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t col = lineStart == std::string_view::npos ? last + 1 : last - lineStart;
  return "parse error at line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + description;
}

}  // namespace

DataDocument::DataDocument(std::string file, std::string_view text)
    : _file(std::move(file)), _json(std::make_unique<Json>()) {
  ParsePosition position(_file);
  try {
    *_json = Json::parse(text.begin(), text.end(), [&position](int /*depth*/, Json::parse_event_t event, Json& parsed) {
      return position.OnEvent(event, parsed);
    });
  } catch (const nlohmann::json::parse_error& error) {
    throw DataError(_file, "", ParseProblem(error, text));
  } catch (const nlohmann::json::out_of_range&) {
    // The only range error of a parse: a number beyond a double, such as 1e400.
    throw DataError(_file, position.CurrentPath(), "number out of range");
  }
}

DataDocument::~DataDocument() = default;

std::unique_ptr<DataDocument> DataDocument::FromText(std::string file, std::string_view text) {
  return std::unique_ptr<DataDocument>(new DataDocument(std::move(file), text));
}

std::unique_ptr<DataDocument> DataDocument::FromFile(const std::filesystem::path& path, std::string file) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    throw DataError(std::move(file), "", std::string("cannot be read (") + std::strerror(errno) + ")");
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return FromText(std::move(file), text.str());
}

DataNode DataDocument::Root() const { return DataNode(this, _json.get(), ""); }

void DataDocument::CheckAllRead() const { CheckRead(*_json, ""); }

void DataDocument::CheckRead(const Json& value, const std::string& path) const {
  if (value.is_object()) {
    for (const auto& [name, member] : value.items()) {
      const std::string memberPath = JsonPointerMember(path, name);
      if (!_read.contains(memberPath)) throw DataError(_file, memberPath, "unknown field");
      CheckRead(member, memberPath);
    }
  } else if (value.is_array()) {
    for (std::size_t i = 0; i < value.size(); ++i) CheckRead(value[i], path + "/" + std::to_string(i));
  }
}

}  // namespace engine
