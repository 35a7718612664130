/*
 * Sends each log line, under one mutex, to standard error, an optional file and the attached
 * sinks, in that order. State holds everything shared; the stderr logger is made by the first line
 * that needs it. The mutex stays held while sinks run, so a sink must not log from its own Write,
 * which would deadlock. LogCapture guards its lines with a separate lock, so they can be read
 * while other threads log.
 */
#include "engine/core/Log.h"

#include "engine/core/ProcessWide.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::shared_ptr<LogSink>> sinks;
  std::shared_ptr<spdlog::logger> standardError;
  std::shared_ptr<spdlog::logger> file;
  bool standardErrorOn = true;
};

// A function-local static, so a line logged from another file's static initialiser finds the state
// already built.
LogState& State() {
  static LogState state;
  return state;
}

std::shared_ptr<spdlog::logger> MakeLogger(std::string name, spdlog::sink_ptr sink) {
  auto logger = std::make_shared<spdlog::logger>(std::move(name), std::move(sink));
  logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
  logger->set_level(spdlog::level::info);
  // Info is the lowest level used here, so no line is left waiting in a buffer.
  logger->flush_on(spdlog::level::info);
  return logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

const ProcessWideReset gReset{[] { Log::Reset(); }};

}  // namespace

void LogCapture::Write(const LogLine& line) {
  std::lock_guard lock(_mutex);
  _lines.push_back(line);
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(_mutex);
  return _lines;
}

bool LogCapture::Contains(std::string_view fragment, LogLevel level) const {
  std::lock_guard lock(_mutex);
  return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& line) {
    return line.level == level && line.text.find(fragment) != std::string::npos;
  });
}

void LogCapture::Clear() {
  std::lock_guard lock(_mutex);
  _lines.clear();
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.standardErrorOn) {
    if (!state.standardError) state.standardError = MakeLogger("stderr", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    // The text goes in as an argument, so braces inside it are printed rather than parsed as a
    // format.
    state.standardError->log(ToSpd(level), "{}", text);
  }
  if (state.file) state.file->log(ToSpd(level), "{}", text);
  const LogLine line{level, std::string(text)};
  for (const auto& sink : state.sinks) sink->Write(line);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // Removes each entry holding this pointer, so a sink added twice is gone after one call.
  std::erase(state.sinks, sink);
}

bool Log::OpenFile(const std::string& path) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  try {
    state.file = MakeLogger("file", std::make_shared<spdlog::sinks::basic_file_sink_mt>(path));
    return true;
  } catch (const spdlog::spdlog_ex&) {
    // The assignment above did not happen, so an earlier file is still open here; a failed open
    // drops it as well.
    state.file.reset();
    return false;
  }
}

void Log::SetStandardError(bool on) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.standardErrorOn = on;
}

void Log::Reset() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.clear();
  state.file.reset();
  state.standardErrorOn = true;
}

}  // namespace engine
