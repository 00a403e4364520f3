#pragma once
// Where exported workbooks go: a private folder per export under the user's
// temporary directory, a file named after what it holds, and the tidying of
// the folders that earlier runs left behind.

#include <chrono>
#include <string>
#include <string_view>

namespace kelvaro {

// The user's temporary directory: $TMPDIR when it names a folder, else /tmp
// (on Windows the user's temporary folder); always an absolute path.
std::string temporaryRoot();

// The name every export folder starts with, so that tidying finds its own.
inline constexpr std::string_view kExportFolderPrefix = "kelvaro-export-";

// An export folder spared: one whose file a message named, which no tidying
// removes. The rest of its name is the export folder's.
inline constexpr std::string_view kSparedFolderPrefix = "kelvaro-kept-";

// Renames the export folder `folder` into a spared one beside it. Returns
// its new path, empty when it could not be renamed.
std::string spareExportFolder(const std::string& folder);

// Creates a new folder only the user can enter (mode 0700, or on Windows an
// access list of the user and the system) under `root`,
// with a name nobody can predict. Returns its path, empty on failure.
std::string makeExportFolder(const std::string& root);

// What a sheet's file ends with: a workbook, or a template, which a
// spreadsheet application opens as a new workbook made from it.
inline constexpr std::string_view kWorkbookExtension = ".xlsx";
inline constexpr std::string_view kTemplateExtension = ".xltx";

// The file name for a sheet with this title and designed suffix: the two
// made safe as one name inside a folder on any system (no separators, no
// leading dot, no control characters, none of the characters Windows
// forbids, no bidirectional controls or non-characters, no name of a
// Windows device, valid UTF-8, not too long: the title is shortened, the
// suffix never), followed by ".xlsx". An empty name gives "计算书.xlsx".
// The extension given stands in for ".xlsx" here and below.
std::string sheetFileName(std::string_view title, std::string_view suffix = {},
                          std::string_view extension = kWorkbookExtension);

// Creates a new, empty file in `folder` named after `title` and `suffix`;
// when the name is taken, "name (2).xlsx", "name (3).xlsx" and so on. An
// existing file is never opened. Returns the path, empty when no file could
// be created.
std::string createUniqueFile(const std::string& folder, std::string_view title, std::string_view suffix = {},
                             std::string_view extension = kWorkbookExtension);

// Removes from `root` the export folders of this user last changed more than
// `olderThan` ago, with the files in them. Folders of other users, anything
// not named like an export folder (spared ones included), links and folders
// holding subfolders are left alone. Returns how many folders were removed.
int tidyOldExports(const std::string& root, std::chrono::seconds olderThan);

}  // namespace kelvaro
