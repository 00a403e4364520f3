#include "export/export_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "export/utf8.h"

namespace kelvaro {
namespace {

constexpr std::string_view kUntitledStem = "计算书";
constexpr std::string_view kExtension = ".xlsx";
// A file name may hold 255 bytes; this leaves room for " (NNNN)" and ".xlsx".
constexpr std::size_t kMaxStemBytes = 200;
// Enough numbered names for any number of exports into one folder; beyond
// this something else is wrong and creating gives up.
constexpr int kMaxNumberedNames = 10000;

bool isFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Code points kept out of file names, which a file manager would show as
// something they are not: the bidirectional controls (a right-to-left
// override turns "txt.exe" around) and the non-characters.
bool misleading(char32_t cp) {
  const bool bidi = cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
                    (cp >= 0x2066 && cp <= 0x2069);
  const bool nonCharacter = (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
  return bidi || nonCharacter;
}

// A text made safe as part of one name: separators, control characters and
// broken UTF-8 become "_", misleading code points go, and the result is cut
// to a whole character within `maxBytes`.
std::string safePart(std::string_view text, std::size_t maxBytes) {
  std::string part;
  for (std::size_t i = 0; i < text.size();) {
    const auto [cp, length] = decodeUtf8(text, i);
    const bool broken = length == 0;
    const std::size_t n = broken ? 1 : length;
    const bool unsafe = broken || cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) ||
                        cp == '/' || cp == '\\';
    if (!unsafe && misleading(cp)) { i += n; continue; }
    if (part.size() + (unsafe ? 1 : n) > maxBytes) break;
    if (unsafe) part += '_';
    else part.append(text.substr(i, n));
    i += n;
  }
  return part;
}

// The title as one safe name: the typed part shortened so that the designed
// suffix always stays whole, leading dots and blanks gone (no hidden file,
// no "." or ".."), trailing blanks gone.
std::string fileStem(std::string_view title, std::string_view suffix) {
  const std::string end = safePart(suffix, kMaxStemBytes);
  std::string stem = safePart(title, kMaxStemBytes - end.size()) + end;
  const auto first = stem.find_first_not_of(". ");
  stem.erase(0, first == std::string::npos ? stem.size() : first);
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  return stem.empty() ? std::string(kUntitledStem) : stem;
}

bool olderThan(const struct stat& st, std::chrono::seconds age) {
  const std::time_t now = std::time(nullptr);
  return st.st_mtime < now && std::chrono::seconds(now - st.st_mtime) > age;
}

// Removes `folder` when it holds files only. Returns true when it is gone.
bool removeFilesAndFolder(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return false;
  std::vector<std::string> files;
  bool onlyFiles = true;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    const std::string path = folder + "/" + name;
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) { onlyFiles = false; break; }
    files.push_back(path);
  }
  ::closedir(dir);
  if (!onlyFiles) return false;
  for (const auto& f : files) ::unlink(f.c_str());
  return ::rmdir(folder.c_str()) == 0;
}

}  // namespace

std::string temporaryRoot() {
  const char* env = std::getenv("TMPDIR");
  if (env != nullptr && *env != '\0' && isFolder(env)) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(env, ec);
    if (!ec) return absolute.lexically_normal().string();
  }
  return "/tmp";
}

std::string makeExportFolder(const std::string& root) {
  std::string pattern = root + "/" + std::string(kExportFolderPrefix) + "XXXXXX";
  // mkdtemp creates the folder with mode 0700 and a name nobody can guess.
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

std::string sheetFileName(std::string_view title, std::string_view suffix) {
  return fileStem(title, suffix) + std::string(kExtension);
}

std::string createUniqueFile(const std::string& folder, std::string_view title, std::string_view suffix) {
  const std::string stem = fileStem(title, suffix);
  for (int n = 1; n <= kMaxNumberedNames; ++n) {
    std::string path = folder + "/" + stem;
    if (n > 1) path += " (" + std::to_string(n) + ")";
    path += kExtension;
    // O_EXCL: the name is ours only if nothing, not even a link, stood there.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) return {};
  }
  return {};
}

int tidyOldExports(const std::string& root, std::chrono::seconds age) {
  DIR* dir = ::opendir(root.c_str());
  if (dir == nullptr) return 0;
  std::vector<std::string> old;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name = e->d_name;
    if (!name.starts_with(kExportFolderPrefix)) continue;
    const std::string path = root + "/" + std::string(name);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
      continue;
    if (olderThan(st, age)) old.push_back(path);
  }
  ::closedir(dir);
  int removed = 0;
  for (const auto& path : old) removed += removeFilesAndFolder(path) ? 1 : 0;
  return removed;
}

}  // namespace kelvaro
