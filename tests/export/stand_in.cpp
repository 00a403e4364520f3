// A stand-in for the spreadsheet application, which the Windows hand-off
// test registers for templates:
//   export_stand_in RECORD ARGUMENT...
// writes each ARGUMENT on a line of its own, in UTF-8, to RECORD, which
// appears whole once everything is written.

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cwchar>
#include <string>

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr || argc < 2) return 2;
  std::string lines;
  for (int i = 2; i < argc; ++i) {
    const int length = static_cast<int>(wcslen(argv[i]));
    const int n = WideCharToMultiByte(CP_UTF8, 0, argv[i], length, nullptr, 0, nullptr, nullptr);
    std::string line(static_cast<std::size_t>(std::max(n, 0)), '\0');
    if (n > 0) WideCharToMultiByte(CP_UTF8, 0, argv[i], length, line.data(), n, nullptr, nullptr);
    lines += line + "\n";
  }
  const std::wstring record = argv[1];
  const std::wstring part = record + L".part";
  HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  const bool whole =
      WriteFile(file, lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr) && written == lines.size();
  CloseHandle(file);
  return whole && MoveFileExW(part.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
