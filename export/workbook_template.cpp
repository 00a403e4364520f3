#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "export/export_files.h"
#include "export/private_files.h"
#include "export/workbook.h"

namespace kelvaro {
namespace {

constexpr std::string_view kContentTypes = "[Content_Types].xml";
constexpr std::string_view kWorkbookType =
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"";
constexpr std::string_view kTemplateType =
    "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml\"";

// The content types with the main part's changed from a workbook's to a
// template's; empty when the main part is not typed once as a workbook's.
std::string templateTypes(std::string types) {
  const std::size_t at = types.find(kWorkbookType);
  if (at == std::string::npos || types.find(kWorkbookType, at + 1) != std::string::npos) return {};
  types.replace(at, kWorkbookType.size(), kTemplateType);
  return types;
}

// What one member of an archive carries besides its data.
struct Member {
  unz_file_info64 info{};
  std::string name, extra, comment, localExtra;
};

bool readMember(unzFile in, Member& m) {
  if (unzGetCurrentFileInfo64(in, &m.info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  m.name.assign(m.info.size_filename, '\0');
  m.extra.assign(m.info.size_file_extra, '\0');
  m.comment.assign(m.info.size_file_comment, '\0');
  return unzGetCurrentFileInfo64(in, &m.info, m.name.data(), m.name.size(), m.extra.data(), m.extra.size(),
                                 m.comment.data(), m.comment.size()) == UNZ_OK;
}

zip_fileinfo fileInfoOf(const Member& m) {
  zip_fileinfo info{};
  info.dosDate = m.info.dosDate;
  info.internal_fa = m.info.internal_fa;
  info.external_fa = m.info.external_fa;
  return info;
}

// minizip takes an absent field as a null pointer.
const void* bytesOf(const std::string& s) { return s.empty() ? nullptr : s.data(); }
uInt sizeOf(const std::string& s) { return static_cast<uInt>(s.size()); }
const char* textOf(const std::string& s) { return s.empty() ? nullptr : s.c_str(); }

// Reads the data of the member just opened, up to `size` bytes; false when
// it holds more or less, or cannot be read (a wrong checksum included).
bool readData(unzFile in, std::string& data, ZPOS64_T size) {
  data.assign(static_cast<std::size_t>(size), '\0');
  std::size_t read = 0;
  while (read < data.size()) {
    const auto chunk = static_cast<unsigned>(std::min<std::size_t>(data.size() - read, 1 << 20));
    const int n = unzReadCurrentFile(in, data.data() + read, chunk);
    if (n <= 0) return false;
    read += static_cast<std::size_t>(n);
  }
  char more;
  return unzReadCurrentFile(in, &more, 1) == 0;
}

// The current member copied as it is stored: its compressed bytes, checksum
// and sizes, names, times and attributes unchanged.
bool copyRaw(unzFile in, zipFile out, const Member& m) {
  int method = 0, level = 0;
  if (unzOpenCurrentFile2(in, &method, &level, 1) != UNZ_OK) return false;
  std::string localExtra(static_cast<std::size_t>(std::max(0, unzGetLocalExtrafield(in, nullptr, 0))), '\0');
  std::string data;
  bool ok = unzGetLocalExtrafield(in, localExtra.data(), sizeOf(localExtra)) == static_cast<int>(localExtra.size()) &&
            readData(in, data, m.info.compressed_size);
  unzCloseCurrentFile(in);
  if (!ok) return false;
  const zip_fileinfo info = fileInfoOf(m);
  if (zipOpenNewFileInZip2(out, m.name.c_str(), &info, bytesOf(localExtra), sizeOf(localExtra), bytesOf(m.extra),
                           sizeOf(m.extra), textOf(m.comment), method, level, 1) != ZIP_OK)
    return false;
  ok = data.empty() || zipWriteInFileInZip(out, data.data(), sizeOf(data)) == ZIP_OK;
  return zipCloseFileInZipRaw64(out, m.info.uncompressed_size, m.info.crc) == ZIP_OK && ok;
}

// The content types read, changed for a template and written deflated.
bool copyContentTypes(unzFile in, zipFile out, const Member& m) {
  if (unzOpenCurrentFile(in) != UNZ_OK) return false;
  std::string types;
  const bool read = readData(in, types, m.info.uncompressed_size);
  // Closing checks the checksum of what was read whole.
  if (unzCloseCurrentFile(in) != UNZ_OK || !read) return false;
  const std::string changed = templateTypes(types);
  if (changed.empty()) return false;
  const zip_fileinfo info = fileInfoOf(m);
  if (zipOpenNewFileInZip(out, m.name.c_str(), &info, nullptr, 0, bytesOf(m.extra), sizeOf(m.extra), textOf(m.comment),
                          Z_DEFLATED, Z_DEFAULT_COMPRESSION) != ZIP_OK)
    return false;
  const bool written = zipWriteInFileInZip(out, changed.data(), sizeOf(changed)) == ZIP_OK;
  return zipCloseFileInZip(out) == ZIP_OK && written;
}

bool copyMembers(unzFile in, zipFile out) {
  bool typesChanged = false;
  int next = unzGoToFirstFile(in);
  for (; next == UNZ_OK; next = unzGoToNextFile(in)) {
    Member m;
    if (!readMember(in, m)) return false;
    const bool types = m.name == kContentTypes;
    if (!(types ? copyContentTypes(in, out, m) : copyRaw(in, out, m))) return false;
    typesChanged = typesChanged || types;
  }
  return next == UNZ_END_OF_LIST_OF_FILE && typesChanged;
}

}  // namespace

bool writeTemplateOf(const std::string& workbook, const std::string& path) {
  unzFile in = files::openArchive(workbook);
  if (in == nullptr) return false;
  zipFile out = files::createArchive(path);
  if (out == nullptr) {
    unzClose(in);
    return false;
  }
  const bool copied = copyMembers(in, out);
  const bool closed = zipClose(out, nullptr) == ZIP_OK;
  unzClose(in);
  return copied && closed;
}

std::string writeTemplateInto(const Sheet& sheet, const std::string& folder) {
  const std::string workbook = writeSheetInto(sheet, folder);
  if (workbook.empty()) return {};
  std::string path = createUniqueFile(folder, sheet.title, sheet.titleSuffix, kTemplateExtension);
  const bool written = !path.empty() && writeTemplateOf(workbook, path);
  files::removeFile(workbook);
  if (!written) {
    if (!path.empty()) files::removeFile(path);
    return {};
  }
  return path;
}

}  // namespace kelvaro
