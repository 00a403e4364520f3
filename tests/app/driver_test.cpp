// The scenario driver's own edges: where its workbooks go when no folder is
// named, lines longer than it reads, input that breaks off and answers that
// are lost, the memory of many forms opened, and the texts a date picker and
// the clock take. Runs in the time zone Europe/Berlin (set by
// the test), whose clock skips 02:00 to 03:00 on 2024-03-31.

#include "app/scenario_driver.h"

#include <gtest/gtest.h>

#include <QDateTimeEdit>
#include <QDir>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/all_forms.h"
#include "kit/form.h"
#include "shell/shell.h"
#include "tests/export/temp_folder.h"

namespace kelvaro {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The folders and files directly in `folder`, by name.
std::vector<std::string> entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A scenario run on a fresh shell: its output lines and exit status.
struct Outcome {
  std::vector<std::string> lines;
  int status = 0;
};

Outcome runOn(std::istream& in, const QString& exportDir = {}) {
  Shell shell(allForms());
  std::ostringstream out;
  int status = 0;
  {
    ScenarioDriver driver(shell, out, exportDir);
    status = driver.run(in);
  }
  return {linesOf(out.str()), status};
}

Outcome runOn(const std::string& scenario, const QString& exportDir = {}) {
  std::istringstream in(scenario);
  return runOn(in, exportDir);
}

// The temporary directory of each test is its own, so that what the driver
// leaves there can be seen.
class DriverExportFolder : public ::testing::Test {
 protected:
  void SetUp() override { qputenv("TMPDIR", QByteArray::fromStdString(tmp.path)); }
  void TearDown() override {
    if (saved_)
      qputenv("TMPDIR", *saved_);
    else
      qunsetenv("TMPDIR");
  }
  testing::TempFolder tmp, named;
  std::optional<QByteArray> saved_ =
      qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
};

TEST_F(DriverExportFolder, IsMadeOnlyWhenAnExportNeedsItAndNeverLeftEmpty) {
  const std::string openOnly = R"(["open", "管子膨胀量计算"])"
                               "\n";
  const std::string exports = openOnly + R"(["click", "Command4"])" + "\n";
  const struct {
    const char* name;
    std::string scenario;
    bool folderNamed;
    int workbooksInTmp;  // -1: no folder of the driver's own in the temporary directory
  } cases[] = {
      {"no export, no folder named", openOnly, false, -1},
      {"no export, a folder named", openOnly, true, -1},
      {"an export into the folder named", exports, true, -1},
      {"an export without a folder named", exports, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(tmp.path);
    fs::create_directory(tmp.path);
    const Outcome run = runOn(c.scenario, c.folderNamed ? QString::fromStdString(named.path) : QString());
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> left = entries(tmp.path);
    if (c.workbooksInTmp < 0) {
      EXPECT_EQ(left, std::vector<std::string>{});
      continue;
    }
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].starts_with("kelvaro-script-")) << left[0];
    EXPECT_EQ(entries(tmp / left[0]).size(), static_cast<std::size_t>(c.workbooksInTmp));
    EXPECT_EQ(run.lines.back(), "{\"export\": \"" + (tmp / left[0]) + "/1100TUE-9排气管膨胀量计算.xlsx\"}");
  }
}

TEST_F(DriverExportFolder, AFolderThatCannotBeMadeIsAnError) {
  qputenv("TMPDIR", "/proc");  // nobody, not even root, makes a folder there
  const Outcome run = runOn(R"(["open", "管子膨胀量计算"])"
                            "\n"
                            R"(["click", "Command4"])");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.lines.back(), R"({"error": "no export folder could be made in /proc"})");
}

// Input that yields `length` bytes of `fill`, a line feed and then `after`,
// made as it is read, so that a line of hundreds of megabytes costs no memory
// here; `failAfter`: the read fails there instead, as a broken pipe does.
class Generated : public std::streambuf {
 public:
  Generated(std::size_t length, char fill, std::string after, bool failAfter = false)
      : left_(length), fill_(fill), after_(std::move(after)), failAfter_(failAfter) {}

 protected:
  int_type underflow() override {
    if (left_ > 0) {
      const std::size_t n = std::min(left_, buffer_.size());
      std::fill_n(buffer_.begin(), n, fill_);
      left_ -= n;
      if (left_ == 0) tail_ = true;
      setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
      return traits_type::to_int_type(buffer_[0]);
    }
    if (tail_) {
      tail_ = false;
      rest_ = "\n" + after_;
      setg(rest_.data(), rest_.data(), rest_.data() + rest_.size());
      return traits_type::to_int_type(rest_[0]);
    }
    if (failAfter_) throw std::ios_base::failure("the input broke off");
    return traits_type::eof();
  }

 private:
  std::size_t left_;
  char fill_;
  std::string after_, rest_;
  bool failAfter_;
  bool tail_ = false;
  std::array<char, 1 << 16> buffer_{};
};

TEST(DriverLines, ALineTooLongIsAnErrorAndTheRunGoesOnWithTheNext) {
  const std::string focus = R"(["focus"])";
  const std::string answer = R"({"focus": ""})";
  const std::string tooLong = R"({"error": "line 1 is longer than 16777216 bytes; it was not carried out"})";
  const struct {
    const char* name;
    std::size_t blanks;  // a line of blanks (skipped like an empty line) this long, then `focus`
    std::string after;
    bool fails;
    std::vector<std::string> lines;
    int status;
  } cases[] = {
      {"a line at the limit is read", kLongestLine, focus + "\n", false, {answer}, 0},
      {"one byte more is not", kLongestLine + 1, focus + "\n", false, {tooLong, answer}, 1},
      {"hundreds of megabytes are skipped to their end",
       std::size_t{300} << 20,
       focus + "\n" + focus,
       false,
       {tooLong, answer, answer},
       1},
      {"a last line without a line feed, and CR LF line ends", 10, focus + "\r\n" + focus, false, {answer, answer}, 0},
      {"input that breaks off is never a success",
       10,
       focus + "\n",
       true,
       {answer, R"({"error": "the scenario could not be read to its end"})"},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Generated input(c.blanks, ' ', c.after, c.fails);
    std::istream in(&input);
    const Outcome run = runOn(in, QDir::tempPath());
    EXPECT_EQ(run.lines, c.lines);
    EXPECT_EQ(run.status, c.status);
  }
}

// Output that takes `lines` whole lines and then fails, as a full disk or a
// closed pipe does.
class FailingAfter : public std::streambuf {
 public:
  explicit FailingAfter(int lines) : left_(lines) {}

 protected:
  int_type overflow(int_type c) override {
    if (left_ == 0) return traits_type::eof();
    if (c == '\n') --left_;
    return traits_type::not_eof(c);
  }

 private:
  int left_;
};

// A run whose answer is lost ends there with the status kAnswersLost, the
// lines after it unread; the answers are each line's, an export's included.
TEST(DriverLines, ALostAnswerEndsTheRun) {
  const std::string focus = R"(["focus"])"
                            "\n";
  const std::string open = R"(["open", "管子膨胀量计算"])"
                           "\n";
  const std::string exports = R"(["click", "Command4"])"
                              "\n";
  const struct {
    const char* name;
    std::string lines, unread;  // carried out up to the answer lost, and left unread
    int written;                // lines the output takes: the first, {"open": "Kelvaro"}, and this many more
  } cases[] = {
      {"the first line lost", "", focus, -1},
      {"an answer lost", focus + focus, focus, 1},
      {"an export's line lost", open + exports, focus, 1},
  };
  testing::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.lines + c.unread);
    FailingAfter output(c.written + 1);
    std::ostream out(&output);
    Shell shell(allForms());
    ScenarioDriver driver(shell, out, QString::fromStdString(folder.path));
    shell.open(QStringLiteral("Kelvaro"));
    EXPECT_EQ(driver.run(in), ScenarioDriver::kAnswersLost);
    std::string rest(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(rest, c.unread);
  }
}

// The anonymous memory resident now, in kB, the heap's free pages given back
// first, so that only what is held counts.
long heldKb() {
  malloc_trim(0);
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("RssAnon:")) return std::atol(line.c_str() + 8);
  return 0;
}

// Opening a form leaves nothing behind in the driver: 20 000 opens after a
// first 2 000 (which fill what Qt keeps for good) hold the memory to less
// than a third of what 0.9 kB an opening would add.
TEST(DriverMemory, OpeningFormsLeavesNothingBehind) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer keeps freed memory in its quarantine: the figure is the release build's";
#endif
  Shell shell(allForms());
  std::ostringstream out;
  ScenarioDriver driver(shell, out, QDir::tempPath());
  const QString opens[] = {QStringLiteral(R"(["open", "体积计算"])"), QStringLiteral(R"(["open", "圆柱体体积计算"])"),
                           QStringLiteral(R"(["open", "重量计算"])"), QStringLiteral(R"(["open", "Kelvaro"])")};
  // Whether every one opened; each answer is taken at once, so that the
  // answers held do not count.
  const auto openForms = [&](int count) {
    bool opened = true;
    for (int i = 0; i < count; ++i) {
      driver.step(opens[i % std::size(opens)]);
      opened = opened && out.str().starts_with("{\"open\": ");
      out.str({});
    }
    return opened;
  };
  ASSERT_TRUE(openForms(2000));
  const long before = heldKb();
  constexpr int kOpens = 20000;
  ASSERT_TRUE(openForms(kOpens));
  const long grown = heldKb() - before;
  EXPECT_LT(grown, kOpens * 0.9 / 3) << "kB more after " << kOpens << " opens";
}

// `set` on a date picker and `now` take a whole date or moment, or answer an
// error and change nothing; the calendar's pickers, which show dates, take a
// date alone.
TEST(DriverDates, PickersAndTheClockTakeWholeMomentsOnly) {
  const struct {
    const char* line;
    std::optional<std::string> error;  // nullopt: carried out
    const char* picked;                // the date DTPicker1 then holds
  } cases[] = {
      {R"(["set", "DTPicker1", "2024-01-01"])", std::nullopt, "2024-01-01"},
      {R"(["set", "DTPicker1", "0001-01-01"])", std::nullopt, "0001-01-01"},
      {R"(["set", "DTPicker1", "9999-12-31"])", std::nullopt, "9999-12-31"},
      {R"(["set", "DTPicker1", "2024-01-01T10:20:30"])",
       "DTPicker1 holds a date only (yyyy-mm-dd): 2024-01-01T10:20:30", nullptr},
      {R"(["set", "DTPicker1", "2024-01-01T00:30:00+01:00"])",
       "DTPicker1 holds a date only (yyyy-mm-dd): 2024-01-01T00:30:00+01:00", nullptr},
      {R"(["set", "DTPicker1", "2024-01-01T25:61:00"])", "not a date: 2024-01-01T25:61:00", nullptr},
      {R"(["set", "DTPicker1", "2024-01-01Tgarbage"])", "not a date: 2024-01-01Tgarbage", nullptr},
      {R"(["set", "DTPicker1", "2024-01-01 junk"])", "not a date: 2024-01-01 junk", nullptr},
      {R"(["set", "DTPicker1", "2024-01-01 "])", "not a date: 2024-01-01 ", nullptr},
      {R"(["set", "DTPicker1", "2024-02-30"])", "not a date: 2024-02-30", nullptr},
      {R"(["set", "DTPicker1", ""])", "not a date: ", nullptr},
      {R"(["set", "DTPicker1", "2024-03-31T02:30:00"])",
       "no such moment on the local clock, which skips it for daylight saving time: 2024-03-31T02:30:00", nullptr},
      {R"(["now", "2024-01-01T25:61:00"])", "not a moment: 2024-01-01T25:61:00", nullptr},
      {R"(["now", "2024-01-01 junk"])", "not a moment: 2024-01-01 junk", nullptr},
      {R"(["now", "2024-03-31T02:30:00"])",
       "no such moment on the local clock, which skips it for daylight saving time: 2024-03-31T02:30:00", nullptr},
  };
  const QString before = QStringLiteral("2024-02-20T09:05:03");
  const QString pickedBefore = QStringLiteral("2024-02-20");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Shell shell(allForms());
    std::ostringstream out;
    ScenarioDriver driver(shell, out, QDir::tempPath());
    driver.step(QStringLiteral(R"(["now", "2024-02-20T09:05:03"])"));
    driver.step(QStringLiteral(R"(["open", "万年历计算"])"));
    out.str({});
    driver.step(QString::fromUtf8(c.line));
    const auto* picker = qobject_cast<QDateTimeEdit*>(shell.current()->control(QStringLiteral("DTPicker1")));
    const QString picked = picker->date().toString(Qt::ISODate);
    if (c.error) {
      EXPECT_EQ(out.str(), "{\"error\": \"" + *c.error + "\"}\n");
      EXPECT_EQ(picked, pickedBefore);
      EXPECT_EQ(shell.now(), QDateTime::fromString(before, Qt::ISODate));
    } else {
      EXPECT_EQ(out.str(), "");
      EXPECT_EQ(picked.toStdString(), c.picked);
    }
  }
}

}  // namespace
}  // namespace kelvaro
