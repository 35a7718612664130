/*
 * Creates and removes the tests' scratch folders and moves whole files in binary, so bytes stay
 * unchanged.
 */
#include "engine/prefs/TempDirectory.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace test {

TempDirectory::TempDirectory() {
  // mkdtemp replaces the six X characters in this buffer, which then holds the real path.
  std::string pattern = (std::filesystem::path(::testing::TempDir()) / "reefbar-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  _path = pattern;
}

TempDirectory::~TempDirectory() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

}  // namespace test
