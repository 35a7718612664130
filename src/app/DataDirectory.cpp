/*
 * Climbs from the executable's folder to the file system root, so a build folder inside the source
 * tree finds the data too, then tries the compiled-in path.
 */
#include "app/DataDirectory.h"

#include <system_error>

namespace app {
namespace {

bool HoldsData(const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::is_regular_file(folder / "sprites.json", error);
}

}  // namespace

std::filesystem::path FindDataDirectory(const std::filesystem::path& executable,
                                        const std::filesystem::path& compiledIn) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::weakly_canonical(executable, error).parent_path();
  while (!folder.empty()) {
    if (HoldsData(folder / "data")) return folder / "data";
    // The root is its own parent; without this the climb would never end.
    if (folder == folder.root_path()) break;
    folder = folder.parent_path();
  }
  if (HoldsData(compiledIn)) return compiledIn;
  return {};
}

}  // namespace app
