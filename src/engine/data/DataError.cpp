/*
 * Builds the one-line message of a data error and keeps its parts readable.
 */
#include "engine/data/DataError.h"

namespace engine {

namespace {

std::string Compose(const std::string& file, const std::string& path, const std::string& problem) {
  return path.empty() ? file + ": " + problem : file + ": " + path + ": " + problem;
}

}  // namespace

// The base is initialised first, so Compose reads the strings before they are moved.
DataError::DataError(std::string file, std::string path, std::string problem)
    : std::runtime_error(Compose(file, path, problem)),
      _file(std::move(file)),
      _path(std::move(path)),
      _problem(std::move(problem)) {}

}  // namespace engine
