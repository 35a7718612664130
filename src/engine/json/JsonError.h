#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A JSON text that is not valid for the record being read; the message names where
/// ("/sushi_results/2/revenue: expected an integer, found a string", or the offset of
/// a syntax error).
class JsonError : public std::runtime_error {
 public:
  explicit JsonError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
