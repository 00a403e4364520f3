// scenario-check [--through PROGRAM] DRIVER TRANSCRIPT [DRIVER-OPTION...]
//
// A transcript is a scenario with its expected output written in between:
// lines starting with "[" (and blank or "#" lines) are fed to the driver,
// lines starting with "{" are what it must print, in order. "$EXPORT" in an
// expected line stands for the export folder of the run. The run must end
// with exit status 1 when an {"error": ...} line is expected, 0 otherwise.
// With --through, PROGRAM runs the driver (wine, for the Windows build).

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

std::vector<std::string> lines(std::istream& in) {
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  char* through = nullptr;
  if (argc > 2 && std::string(argv[1]) == "--through") {
    through = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc < 3) {
    std::cerr << "usage: scenario-check [--through PROGRAM] DRIVER TRANSCRIPT [DRIVER-OPTION...]\n";
    return 2;
  }
  std::ifstream transcript(argv[2]);
  if (!transcript) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 2;
  }
  char dirTemplate[] = "/tmp/kelvaro-scenario-XXXXXX";
  if (!mkdtemp(dirTemplate)) return 2;
  const std::string dir = dirTemplate;
  const std::string exportDir = dir + "/export";
  const std::string inputPath = dir + "/input", outputPath = dir + "/output";

  std::ofstream input(inputPath);
  std::vector<std::string> expected;
  bool errorExpected = false;
  for (const std::string& line : lines(transcript)) {
    if (!line.empty() && line[0] == '{') {
      expected.push_back(replaceAll(line, "$EXPORT", exportDir));
      if (line.rfind("{\"error\"", 0) == 0) errorExpected = true;
    } else {
      input << line << '\n';
    }
  }
  input.close();

  pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    std::freopen(outputPath.c_str(), "w", stdout);
    std::vector<char*> args{argv[1], const_cast<char*>("--export-dir"), const_cast<char*>(exportDir.c_str())};
    args.insert(args.end(), argv + 3, argv + argc);
    args.push_back(const_cast<char*>(inputPath.c_str()));
    if (through) args.insert(args.begin(), through);
    args.push_back(nullptr);
    if (through)
      execvp(through, args.data());
    else
      execv(argv[1], args.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::ifstream output(outputPath);
  const std::vector<std::string> actual = lines(output);

  bool same = actual == expected;
  const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  const int wantedCode = errorExpected ? 1 : 0;
  if (same && exitCode == wantedCode) {
    std::string cleanup = "rm -rf '" + dir + "'";
    (void)std::system(cleanup.c_str());
    return 0;
  }
  std::cout << "transcript " << argv[2] << "\n";
  if (exitCode != wantedCode) std::cout << "exit status " << exitCode << ", expected " << wantedCode << "\n";
  const std::size_t n = std::max(actual.size(), expected.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string* a = i < actual.size() ? &actual[i] : nullptr;
    const std::string* e = i < expected.size() ? &expected[i] : nullptr;
    if (a && e && *a == *e) {
      std::cout << "  " << *a << "\n";
      continue;
    }
    if (e) std::cout << "- " << *e << "\n";
    if (a) std::cout << "+ " << *a << "\n";
  }
  return 1;
}
