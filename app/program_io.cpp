#include "app/program_io.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

namespace kelvaro {

#ifdef _WIN32

QStringList programArguments(int, char**) {
  QStringList list;
  int count = 0;
  if (wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 0; i < count; ++i) list << QString::fromWCharArray(words[i]);
    LocalFree(words);
  }
  return list;
}

std::filesystem::path fileSystemPath(const QString& path) { return std::filesystem::path(path.toStdWString()); }

void useBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

void tellCommandLine(const QString& text, bool error) {
  // Redirected to a file or a pipe, or a console program's own console.
  HANDLE stream = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  bool console = false;
  if (stream == nullptr || stream == INVALID_HANDLE_VALUE) {
    // A window program started from a console writes into that console.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
      stream = GetStdHandle(error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
      console = true;
    }
  } else {
    DWORD mode = 0;
    console = GetConsoleMode(stream, &mode) != 0;
  }
  if (stream == nullptr || stream == INVALID_HANDLE_VALUE) {
    const std::wstring words = text.trimmed().toStdWString();
    MessageBoxW(nullptr, words.c_str(), L"Kelvaro", MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION));
    return;
  }
  DWORD written = 0;
  if (console) {
    const std::wstring words = text.toStdWString();
    WriteConsoleW(stream, words.data(), static_cast<DWORD>(words.size()), &written, nullptr);
  } else {
    const QByteArray bytes = text.toUtf8();
    WriteFile(stream, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
}

#else

QStringList programArguments(int argc, char** argv) {
  QStringList list;
  for (int i = 0; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
  return list;
}

std::filesystem::path fileSystemPath(const QString& path) {
  return std::filesystem::path(path.toLocal8Bit().toStdString());
}

void useBinaryStandardStreams() {}

void tellCommandLine(const QString& text, bool error) {
  const QByteArray bytes = text.toLocal8Bit();
  std::fputs(bytes.constData(), error ? stderr : stdout);
}

#endif

}  // namespace kelvaro
