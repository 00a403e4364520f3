#include "export/private_files.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#include <aclapi.h>
#include <sddl.h>

#include <minizip/iowin32.h>

#include <random>
#else
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace kelvaro::files {
namespace {
// A folder with less space than this left is taken as full when a workbook
// of some kilobytes could not be written there.
constexpr std::uint64_t kFewBytes = 1024 * 1024;
}  // namespace

#ifdef _WIN32
namespace {

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  if (n <= 0) return {};
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

std::string narrow(const std::wstring& text) {
  if (text.empty()) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

// A file time as seconds since 1970.
std::time_t unixTime(const FILETIME& t) {
  const ULONGLONG ticks = (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  constexpr ULONGLONG kTicksTo1970 = 116444736000000000ULL;  // 100 ns ticks from 1601
  return ticks < kTicksTo1970 ? 0 : static_cast<std::time_t>((ticks - kTicksTo1970) / 10000000ULL);
}

// The access list of a private folder: the user and the system, nobody
// else, inherited by everything made inside; the temporary folder's own
// list is not taken over.
struct PrivateAccess {
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  PrivateAccess() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return;
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::string buffer(size, '\0');
    LPWSTR sid = nullptr;
    if (size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &sid)) {
      const std::wstring sddl = L"D:P(A;OICI;FA;;;" + std::wstring(sid) + L")(A;OICI;FA;;;SY)";
      ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor, nullptr);
      LocalFree(sid);
    }
    CloseHandle(token);
  }
  ~PrivateAccess() {
    if (descriptor != nullptr) LocalFree(descriptor);
  }
  PrivateAccess(const PrivateAccess&) = delete;
  PrivateAccess& operator=(const PrivateAccess&) = delete;
};

}  // namespace

bool isFolder(const std::string& path) {
  const std::wstring name = wide(path);
  if (name.empty()) return false;
  const DWORD attributes = GetFileAttributesW(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string temporaryRoot() {
  wchar_t buffer[MAX_PATH + 2];
  const DWORD n = GetTempPathW(MAX_PATH + 2, buffer);
  std::wstring root = n > 0 && n <= MAX_PATH + 1 ? std::wstring(buffer, n) : std::wstring();
  while (root.size() > 3 && (root.back() == L'\\' || root.back() == L'/')) root.pop_back();
  // GetTempPath always answers with some folder; should it be gone, making
  // the export folder fails and the message names it.
  return narrow(root);
}

bool makePrivateFolder(const std::string& path) {
  const std::wstring name = wide(path);
  if (name.empty()) return false;
  PrivateAccess access;
  if (access.descriptor == nullptr) return false;
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), access.descriptor, FALSE};
  return CreateDirectoryW(name.c_str(), &attributes) != 0;
}

std::string makeUniqueFolder(const std::string& prefix) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = prefix;
    for (int i = 0; i < 6; ++i) path += kLetters[pick(random)];
    if (makePrivateFolder(path)) return path;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return {};
  }
  return {};
}

Created createNewFile(const std::string& path) {
  const std::wstring name = wide(path);
  if (name.empty()) return Created::Failed;
  // The private access list of its own, so that a file kept in a folder
  // others may read (the user's documents) is still the user's alone.
  PrivateAccess access;
  if (access.descriptor == nullptr) return Created::Failed;
  SECURITY_ATTRIBUTES attributes{sizeof(SECURITY_ATTRIBUTES), access.descriptor, FALSE};
  // CREATE_NEW: the name is ours only if nothing, not even a link, stood there.
  HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, &attributes, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    CloseHandle(file);
    return Created::Yes;
  }
  const DWORD error = GetLastError();
  return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? Created::Exists : Created::Failed;
}

bool removeFile(const std::string& path) {
  const std::wstring name = wide(path);
  return !name.empty() && DeleteFileW(name.c_str()) != 0;
}

bool removeFolder(const std::string& path) {
  const std::wstring name = wide(path);
  return !name.empty() && RemoveDirectoryW(name.c_str()) != 0;
}

bool renameFolder(const std::string& from, const std::string& to) {
  const std::wstring source = wide(from), target = wide(to);
  // Without MOVEFILE_REPLACE_EXISTING nothing standing at `to` is replaced.
  return !source.empty() && !target.empty() && MoveFileExW(source.c_str(), target.c_str(), 0) != 0;
}

Unwritable whyUnwritable(const std::string& folder, const std::string& fileName) {
  const std::wstring file = wide(folder + "\\" + fileName);
  if (file.empty()) return Unwritable::Unknown;
  if (file.size() >= MAX_PATH) return Unwritable::TooLong;
  // The nearest part of the folder's path that stands.
  std::wstring at = wide(folder);
  DWORD attributes = INVALID_FILE_ATTRIBUTES;
  while ((attributes = GetFileAttributesW(at.c_str())) == INVALID_FILE_ATTRIBUTES) {
    const auto cut = at.find_last_of(L"\\/");
    if (cut == std::wstring::npos || cut < 3) return Unwritable::Unknown;
    at.erase(cut);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return Unwritable::NotAFolder;
  ULARGE_INTEGER available{};
  if (GetDiskFreeSpaceExW(at.c_str(), &available, nullptr, nullptr) != 0 && available.QuadPart < kFewBytes)
    return Unwritable::Full;
  // Whether the access list lets the user write is not asked: the write
  // itself was the test.
  return Unwritable::Unknown;
}

std::optional<std::vector<Entry>> entries(const std::string& folder) {
  const std::wstring pattern = wide(folder + "\\*");
  if (pattern.empty()) return std::nullopt;
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return std::nullopt;
  std::vector<Entry> list;
  do {
    const std::wstring name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    Entry e;
    e.name = narrow(name);
    e.link = (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    e.folder = !e.link && (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    e.ownedByUser = true;
    e.changed = unixTime(data.ftLastWriteTime);
    list.push_back(std::move(e));
  } while (FindNextFileW(find, &data));
  FindClose(find);
  return list;
}

unzFile openArchive(const std::string& path) {
  const std::wstring name = wide(path);
  if (name.empty()) return nullptr;
  zlib_filefunc64_def functions;
  fill_win32_filefunc64W(&functions);
  return unzOpen2_64(name.c_str(), &functions);
}

zipFile createArchive(const std::string& path) {
  const std::wstring name = wide(path);
  if (name.empty()) return nullptr;
  zlib_filefunc64_def functions;
  fill_win32_filefunc64W(&functions);
  return zipOpen2_64(name.c_str(), APPEND_STATUS_CREATE, nullptr, &functions);
}

#else

bool isFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string temporaryRoot() {
  const char* env = std::getenv("TMPDIR");
  if (env != nullptr && *env != '\0' && isFolder(env)) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(env, ec);
    if (!ec) return absolute.lexically_normal().string();
  }
  return "/tmp";
}

bool makePrivateFolder(const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; }

std::string makeUniqueFolder(const std::string& prefix) {
  std::string pattern = prefix + "XXXXXX";
  // mkdtemp creates the folder with mode 0700 and a name nobody can guess.
  if (::mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

Created createNewFile(const std::string& path) {
  // O_EXCL: the name is ours only if nothing, not even a link, stood there.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return Created::Yes;
  }
  return errno == EEXIST ? Created::Exists : Created::Failed;
}

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool removeFolder(const std::string& path) { return ::rmdir(path.c_str()) == 0; }

bool renameFolder(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL) return false;
  // A file system that cannot refuse to replace: rename only replaces an
  // empty folder, and only one the user may remove.
  struct stat st {};
  return ::lstat(to.c_str(), &st) != 0 && errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0;
}

Unwritable whyUnwritable(const std::string& folder, const std::string& fileName) {
  if (folder.size() + 1 + fileName.size() >= PATH_MAX) return Unwritable::TooLong;
  // The nearest part of the folder's path that stands.
  std::filesystem::path at(folder);
  struct stat st {};
  while (::stat(at.c_str(), &st) != 0) {
    if (errno == ENAMETOOLONG) return Unwritable::TooLong;
    if (errno == ENOTDIR) return Unwritable::NotAFolder;
    if (at == at.parent_path()) return Unwritable::Unknown;
    at = at.parent_path();
  }
  if (!S_ISDIR(st.st_mode)) return Unwritable::NotAFolder;
  struct statvfs space {};
  if (::statvfs(at.c_str(), &space) == 0 && (static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize < kFewBytes ||
                                             (space.f_files != 0 && space.f_favail == 0)))
    return Unwritable::Full;
  // A read-only file system answers EROFS, a folder of another's EACCES.
  if (::faccessat(AT_FDCWD, at.c_str(), W_OK, AT_EACCESS) != 0) return Unwritable::NotPermitted;
  return Unwritable::Unknown;
}

std::optional<std::vector<Entry>> entries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::vector<Entry> list;
  while (const dirent* d = ::readdir(dir)) {
    const std::string name = d->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    Entry e;
    e.name = name;
    if (::lstat((folder + "/" + name).c_str(), &st) == 0) {
      e.link = S_ISLNK(st.st_mode);
      e.folder = S_ISDIR(st.st_mode);
      e.ownedByUser = st.st_uid == ::geteuid();
      e.changed = st.st_mtime;
    } else {
      e.link = true;  // gone or unreadable: touched as little as a link
    }
    list.push_back(std::move(e));
  }
  ::closedir(dir);
  return list;
}

unzFile openArchive(const std::string& path) { return unzOpen64(path.c_str()); }

zipFile createArchive(const std::string& path) { return zipOpen64(path.c_str(), APPEND_STATUS_CREATE); }

#endif

}  // namespace kelvaro::files
