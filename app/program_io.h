#pragma once
// What a program of Kelvaro's reads from its command line and writes to
// its standard streams, the same on every system: the arguments as typed
// (on Windows from the system's UTF-16 command line, not the ANSI code
// page), and lines ending in "\n" alone (Windows' C library would write
// "\r\n" and stop reading at a Ctrl+Z).

#include <QStringList>

#include <filesystem>
#include <istream>

namespace kelvaro {

QStringList programArguments(int argc, char** argv);

// A path as the C++ library opens it: the local 8-bit bytes on POSIX
// systems, UTF-16 on Windows.
std::filesystem::path fileSystemPath(const QString& path);

// Standard input and output as bytes, untranslated.
void useBinaryStandardStreams();

// Which of standard input and output the program was started without
// ("standard input", "standard output"), looked at before it opens
// anything: a closed one would be taken by the next file opened (on POSIX
// systems Qt's own event descriptor), which the program would then read or
// write as that stream.
QStringList closedStandardStreams();

// Standard input, as bytes, through a stream that tells a read error (its
// badbit: standard input a folder, a device that fails) from the end of the
// input (eofbit), which std::cin, reading through C's stdio, does not. It
// hands on what each read gives, so that a scenario fed line by line is
// carried out line by line.
std::istream& standardInput();

// Writes a text for the user at the command line: to standard output, or
// standard error for an error. A window program on Windows, which has no
// console of its own, writes to the console it was started from or, when
// there is none, shows the text in a message box.
void tellCommandLine(const QString& text, bool error);

}  // namespace kelvaro
