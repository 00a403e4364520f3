#pragma once
// A scratch folder for one test, removed with everything in it afterwards.
// Paths are UTF-8, as the exports take them; utf8Path hands one to the
// standard library so that it reaches any system whole.

#include <filesystem>
#include <string>

#include "export/private_files.h"

namespace kelvaro::testing {

inline std::filesystem::path utf8Path(const std::string& path) {
  return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

struct TempFolder {
  std::string path;
  explicit TempFolder(const std::string& name = "kelvaro-test-") {
    const std::u8string root = std::filesystem::temp_directory_path().u8string();
    path = files::makeUniqueFolder(std::string(root.begin(), root.end()) + "/" + name);
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(utf8Path(path), ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string operator/(const std::string& name) const { return path + "/" + name; }
};

}  // namespace kelvaro::testing
