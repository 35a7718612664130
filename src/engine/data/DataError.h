#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// A designer data file that cannot be used. `what()` reads
/// "data/dishes.json: /dishes/3/recipe/0/ingredient: no ingredient with id 57";
/// the path part is left out when the problem concerns the whole file.
class DataError : public std::runtime_error {
 public:
  DataError(std::string file, std::string path, std::string problem);

  const std::string& File() const { return _file; }
  /// JSON pointer of the offending value; empty for a file-level problem.
  const std::string& Path() const { return _path; }
  const std::string& Problem() const { return _problem; }

 private:
  std::string _file;
  std::string _path;
  std::string _problem;
};

}  // namespace engine
