#include "app/program_io.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <streambuf>

#ifdef _WIN32
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kelvaro {

namespace {

// What one read of standard input gave: the bytes read, 0 at the end, -1
// for a read error.
long readStandardInput(char* into, std::size_t size);

// The stream buffer of standardInput(). A read error reaches the stream as
// an exception from underflow, which the stream catches and keeps as its
// badbit.
class StandardInputBuffer : public std::streambuf {
 protected:
  int_type underflow() override {
    const long got = readStandardInput(buffer_.data(), buffer_.size());
    if (got < 0) throw std::ios_base::failure("standard input could not be read");
    if (got == 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + got);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  std::array<char, 1 << 16> buffer_{};
};

}  // namespace

std::istream& standardInput() {
  static StandardInputBuffer buffer;
  static std::istream stream(&buffer);
  return stream;
}

#ifdef _WIN32

namespace {

long readStandardInput(char* into, std::size_t size) {
  // A pipe whose writer has gone reads as its end here, as on POSIX.
  return _read(_fileno(stdin), into, static_cast<unsigned>(size));
}

}  // namespace

QStringList closedStandardStreams() {
  // Windows hands out no handle in a closed one's place.
  const auto closed = [](DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
  };
  QStringList names;
  if (closed(STD_INPUT_HANDLE)) names << QStringLiteral("standard input");
  if (closed(STD_OUTPUT_HANDLE)) names << QStringLiteral("standard output");
  return names;
}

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

namespace {

long readStandardInput(char* into, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, into, size);
    if (got >= 0 || errno != EINTR) return static_cast<long>(got);
  }
}

bool isClosed(int descriptor) { return ::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF; }

}  // namespace

QStringList closedStandardStreams() {
  QStringList names;
  if (isClosed(STDIN_FILENO)) names << QStringLiteral("standard input");
  if (isClosed(STDOUT_FILENO)) names << QStringLiteral("standard output");
  return names;
}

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
