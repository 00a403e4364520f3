#include "export/export_files.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "export/private_files.h"
#include "export/utf8.h"

namespace kelvaro {
namespace {

constexpr std::string_view kUntitledStem = "计算书";
// A file name may hold 255 bytes; this leaves room for " (NNNN)" and ".xlsx"
// or ".xltx".
constexpr std::size_t kMaxStemBytes = 200;
// And at most this many UTF-16 units, so that the whole path of a workbook
// in the user's temporary or documents folder stays within what Windows'
// spreadsheet applications open (Excel: 218 characters).
constexpr std::size_t kMaxStemUnits = 100;
// Enough numbered names for any number of exports into one folder; beyond
// this something else is wrong and creating gives up.
constexpr int kMaxNumberedNames = 10000;

// Code points kept out of file names, which a file manager would show as
// something they are not: the bidirectional controls (a right-to-left
// override turns "txt.exe" around) and the non-characters.
bool misleading(char32_t cp) {
  const bool bidi =
      cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
  const bool nonCharacter = (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
  return bidi || nonCharacter;
}

// Characters no Windows file name may hold, kept out on every system so
// that a workbook keeps its name wherever it is copied.
bool forbiddenOnWindows(char32_t cp) {
  return cp == '<' || cp == '>' || cp == ':' || cp == '"' || cp == '|' || cp == '?' || cp == '*';
}

// A text made safe as part of one name: separators, control characters,
// the characters Windows forbids and broken UTF-8 become "_", misleading
// code points go, and the result is cut to a whole character within
// `maxBytes` and `maxUnits` UTF-16 units.
std::string safePart(std::string_view text, std::size_t maxBytes, std::size_t maxUnits) {
  std::string part;
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto [cp, length] = decodeUtf8(text, i);
    const bool broken = length == 0;
    const std::size_t n = broken ? 1 : length;
    const bool unsafe = broken || cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == '/' || cp == '\\' ||
                        forbiddenOnWindows(cp);
    if (!unsafe && misleading(cp)) {
      i += n;
      continue;
    }
    const std::size_t u = !unsafe && cp > 0xFFFF ? 2 : 1;
    if (part.size() + (unsafe ? 1 : n) > maxBytes || units + u > maxUnits) break;
    if (unsafe)
      part += '_';
    else
      part.append(text.substr(i, n));
    units += u;
    i += n;
  }
  return part;
}

std::size_t utf16Units(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto [cp, length] = decodeUtf8(text, i);
    units += length != 0 && cp > 0xFFFF ? 2 : 1;
    i += length == 0 ? 1 : length;
  }
  return units;
}

// The names Windows keeps for its devices, with any extension ("CON",
// "nul.txt"): a file of such a name would be the device.
bool deviceName(std::string_view stem) {
  std::string base(stem.substr(0, stem.find('.')));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (char& c : base) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  if (base == "CON" || base == "PRN" || base == "AUX" || base == "NUL") return true;
  return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' && base[3] <= '9';
}

// The title as one safe name: the typed part shortened so that the designed
// suffix always stays whole, leading dots and blanks gone (no hidden file,
// no "." or ".."), trailing blanks gone, and a device's name followed by
// "_".
std::string fileStem(std::string_view title, std::string_view suffix) {
  const std::string end = safePart(suffix, kMaxStemBytes, kMaxStemUnits);
  std::string stem = safePart(title, kMaxStemBytes - end.size(), kMaxStemUnits - utf16Units(end)) + end;
  const auto first = stem.find_first_not_of(". ");
  stem.erase(0, first == std::string::npos ? stem.size() : first);
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  if (stem.empty()) return std::string(kUntitledStem);
  if (deviceName(stem)) stem.insert(std::min(stem.find('.'), stem.size()), "_");
  return stem;
}

bool olderThan(std::time_t changed, std::chrono::seconds age) {
  const std::time_t now = std::time(nullptr);
  return changed < now && std::chrono::seconds(now - changed) > age;
}

// Removes `folder` when it holds files only. Returns true when it is gone.
bool removeFilesAndFolder(const std::string& folder) {
  const auto list = files::entries(folder);
  if (!list) return false;
  const bool onlyFiles = std::none_of(list->begin(), list->end(), [](const files::Entry& e) { return e.folder; });
  if (!onlyFiles) return false;
  for (const auto& e : *list) files::removeFile(folder + "/" + e.name);
  return files::removeFolder(folder);
}

}  // namespace

std::string temporaryRoot() { return files::temporaryRoot(); }

std::string makeExportFolder(const std::string& root) {
  return files::makeUniqueFolder(root + "/" + std::string(kExportFolderPrefix));
}

std::string spareExportFolder(const std::string& folder) {
  const auto cut = folder.find_last_of("/\\") + 1;
  if (folder.compare(cut, kExportFolderPrefix.size(), kExportFolderPrefix) != 0) return {};
  const std::string spared =
      folder.substr(0, cut) + std::string(kSparedFolderPrefix) + folder.substr(cut + kExportFolderPrefix.size());
  return files::renameFolder(folder, spared) ? spared : std::string();
}

std::string sheetFileName(std::string_view title, std::string_view suffix, std::string_view extension) {
  return fileStem(title, suffix) + std::string(extension);
}

std::string createUniqueFile(const std::string& folder, std::string_view title, std::string_view suffix,
                             std::string_view extension) {
  const std::string stem = fileStem(title, suffix);
  for (int n = 1; n <= kMaxNumberedNames; ++n) {
    std::string path = folder + "/" + stem;
    if (n > 1) path += " (" + std::to_string(n) + ")";
    path += extension;
    switch (files::createNewFile(path)) {
      case files::Created::Yes:
        return path;
      case files::Created::Exists:
        continue;
      case files::Created::Failed:
        return {};
    }
  }
  return {};
}

int tidyOldExports(const std::string& root, std::chrono::seconds age) {
  const auto list = files::entries(root);
  if (!list) return 0;
  int removed = 0;
  for (const auto& e : *list) {
    if (!e.name.starts_with(kExportFolderPrefix) || !e.folder || e.link || !e.ownedByUser) continue;
    if (olderThan(e.changed, age)) removed += removeFilesAndFolder(root + "/" + e.name) ? 1 : 0;
  }
  return removed;
}

}  // namespace kelvaro
