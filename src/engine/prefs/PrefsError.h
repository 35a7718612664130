#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A failure of the preference database (open, read, commit), with SQLite's message.
class PrefsError : public std::runtime_error {
 public:
  explicit PrefsError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
