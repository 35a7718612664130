#pragma once

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// One line as a sink receives it.
struct LogLine {
  LogLevel level;
  std::string text;
};

/// Receives every line the engine log writes. Sinks may be called from any thread.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogLine& line) = 0;
};

/// Keeps the lines in memory so tests can read what was logged.
class LogCapture final : public LogSink {
 public:
  void Write(const LogLine& line) override;
  /// A copy of every line written so far.
  std::vector<LogLine> Lines() const;
  /// True when any captured line of `level` contains `fragment`.
  bool Contains(std::string_view fragment, LogLevel level = LogLevel::Info) const;
  void Clear();

 private:
  mutable std::mutex _mutex;
  std::vector<LogLine> _lines;
};

/// The engine log: plain text lines to standard error, an optional file and any
/// attached sinks. Thread-safe; process-wide, and cleared of sinks by each new Runtime.
class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view text);

  /// Adds a sink; the log shares ownership until RemoveSink or the next Runtime.
  static void AddSink(std::shared_ptr<LogSink> sink);
  static void RemoveSink(const std::shared_ptr<LogSink>& sink);
  /// Also writes every line to `path` (appending). Returns false when it cannot be opened.
  static bool OpenFile(const std::string& path);
  /// Standard error is on by default; tests and benchmarks turn it off.
  static void SetStandardError(bool on);
  /// Drops every sink and closes the file; standard error back on.
  static void Reset();
};

}  // namespace engine
