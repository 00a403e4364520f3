#pragma once
// The few file-system calls the exports make, each behind one function,
// for POSIX systems and for Windows. Every path is UTF-8 here; on Windows it
// reaches the system as UTF-16, so that a folder or file of any name (a
// ship's name in Chinese, a user's name in the temporary folder's path)
// works.

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::files {

// True when `path` names a folder (following links).
bool isFolder(const std::string& path);

// The user's temporary folder as an absolute path: $TMPDIR when it names a
// folder, else /tmp; on Windows the system's temporary folder of the user
// (TMP, TEMP, …, as GetTempPath finds it).
std::string temporaryRoot();

// Creates the folder `path`, which only the user can enter (POSIX: mode
// 0700; Windows: a protected access list granting the user and the system
// alone). False when anything stood there or it could not be made.
bool makePrivateFolder(const std::string& path);

// Creates a new private folder named `prefix` followed by six characters
// nobody can predict. Returns its path, empty on failure.
std::string makeUniqueFolder(const std::string& prefix);

enum class Created { Yes, Exists, Failed };
// Creates the empty file `path`, only if nothing stood there, not even a
// link; the user's alone wherever it stands (POSIX: mode 0600; Windows: the
// private folder's access list, whatever its folder's).
Created createNewFile(const std::string& path);

bool removeFile(const std::string& path);
// Removes the folder `path` when it is empty.
bool removeFolder(const std::string& path);
// Gives the folder `from` the path `to`, never replacing anything there.
bool renameFolder(const std::string& from, const std::string& to);

// Why a file named `fileName` could not be written into `folder` (made when
// missing), as far as the file system tells afterwards: what stands in the
// folder's path, the path's length, the space left, the right to write.
enum class Unwritable { NotAFolder, TooLong, Full, NotPermitted, Unknown };
Unwritable whyUnwritable(const std::string& folder, const std::string& fileName);

// One entry of a folder, as the entry itself is (a link is not followed).
struct Entry {
  std::string name;
  bool folder = false;
  bool link = false;         // a symbolic link, or on Windows any reparse point
  bool ownedByUser = false;  // POSIX: the user's own; Windows: always (the
                             // temporary folder is the user's alone)
  std::time_t changed = 0;
};
// The entries of `folder` but "." and ".."; nothing when it cannot be read.
std::optional<std::vector<Entry>> entries(const std::string& folder);

// The zip archive at `path` opened by minizip (by its UTF-16 name on
// Windows): for reading, or for writing a new archive over what the file
// holds (callers hand in a file they have just created for it). nullptr when
// it cannot be opened.
unzFile openArchive(const std::string& path);
zipFile createArchive(const std::string& path);

}  // namespace kelvaro::files
