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

// Length of the UTF-8 sequence starting at s[i], or 0 when it is not a valid
// one (overlong forms, surrogates and values beyond U+10FFFF included).
std::size_t utf8Length(std::string_view s, std::size_t i, char32_t& cp) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
  const unsigned char c = b(0);
  std::size_t n = 0;
  if (c < 0x80) { cp = c; return 1; }
  if (c >= 0xC2 && c <= 0xDF) { n = 2; cp = c & 0x1F; }
  else if (c >= 0xE0 && c <= 0xEF) { n = 3; cp = c & 0x0F; }
  else if (c >= 0xF0 && c <= 0xF4) { n = 4; cp = c & 0x07; }
  else return 0;
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(k) & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

// The title as one safe name: separators, control characters and broken
// UTF-8 become "_", leading dots and blanks go (no hidden file, no "." or
// ".."), trailing blanks go, and the result is cut to a whole character.
std::string fileStem(std::string_view title) {
  std::string stem;
  for (std::size_t i = 0; i < title.size();) {
    char32_t cp = 0;
    const std::size_t n = utf8Length(title, i, cp);
    if (n == 0) { stem += '_'; ++i; continue; }
    const bool unsafe = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == '/' ||
                        cp == '\\';
    if (stem.size() + (unsafe ? 1 : n) > kMaxStemBytes) break;
    if (unsafe) stem += '_';
    else stem.append(title.substr(i, n));
    i += n;
  }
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

std::string sheetFileName(std::string_view title) {
  return fileStem(title) + std::string(kExtension);
}

std::string createUniqueFile(const std::string& folder, std::string_view title) {
  const std::string stem = fileStem(title);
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
