// The two programs' command lines: Qt's options take their values whatever
// they start with, and everything else is checked before anything needs a
// display. The programs run with no display at all (DISPLAY empty, no
// platform named), so that a line read only once Qt has started aborts.

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "base/version.h"
#include "kit/form.h"

namespace kelvaro {
namespace {

struct ProgramCase {
  const char* program;
  QStringList arguments;
  int status;
  QString firstLine;  // of standard output for status 0, else of standard error
};

TEST(CommandLine, EachProgramAnswersWithoutADisplay) {
  const QString unknownLanguage = QStringLiteral("kelvaro: unknown language 'xx' (the languages are zh, en)");
  const ProgramCase cases[] = {
      // An X geometry's value that starts with a dash is the geometry.
      {KELVARO_PROGRAM, {"-geometry", "-10+10", "--version"}, 0, QStringLiteral("kelvaro ") + qstring(kVersion)},
      {KELVARO_PROGRAM, {"-qwindowgeometry", "-0+0", "--lang", "xx"}, 2, unknownLanguage},
      // The program's own options and arguments, beside Qt's.
      {KELVARO_PROGRAM, {"-style", "Fusion", "--lang", "xx"}, 2, unknownLanguage},
      {KELVARO_PROGRAM, {"-reverse", "extra"}, 2, QStringLiteral("kelvaro: unexpected argument 'extra'")},
      {KELVARO_PROGRAM, {"-stylesheet"}, 2, QStringLiteral("kelvaro: Missing value after '-stylesheet'.")},
      // The driver takes none of Qt's options, and no option for a scenario.
      {KELVARO_SCRIPT, {"-geometry", "-10+10"}, 2, QStringLiteral("kelvaro-script: unknown option 'geometry'")},
      {KELVARO_SCRIPT,
       {"-style", "Fusion", "--lang", "xx"},
       2,
       QStringLiteral("kelvaro-script: unknown option 'style'")},
      {KELVARO_SCRIPT,
       {"--lang"},
       2,
       QStringLiteral("kelvaro-script: --lang needs a language (the languages are zh, en)")},
      {KELVARO_SCRIPT,
       {"one.scenario", "two.scenario"},
       2,
       QStringLiteral("kelvaro-script: unexpected argument 'two.scenario'")},
  };
  for (const ProgramCase& c : cases) {
    SCOPED_TRACE((QString::fromUtf8(c.program).section(u'/', -1) + u' ' + c.arguments.join(u' ')).toStdString());
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QString::fromUtf8(c.program), c.arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), c.status);
    const QByteArray said = c.status == 0 ? process.readAllStandardOutput() : process.readAllStandardError();
    EXPECT_EQ(QString::fromUtf8(said).section(u'\n', 0, 0).toStdString(), c.firstLine.toStdString());
  }
}

// How the reader splits a line between Qt and the program, in the corners
// a program run cannot show without a display.
TEST(CommandLine, QtTakesItsOptionsAsQtReadsThem) {
  using Action = CommandLine::Action;
  struct Case {
    const char* name;
    QStringList arguments;
    Action action;
    Language language = Language::Chinese;
  };
  const Case cases[] = {
      {"a value that looks like an option", {"-title", "--lang", "--version"}, Action::Version},
      {"two dashes, as Qt takes them", {"--platform", "offscreen", "--lang", "en"}, Action::Run, Language::English},
      {"a joined value where Qt takes one",
       {"-style=Fusion", "--stylesheet=a.qss", "--lang", "en"},
       Action::Run,
       Language::English},
      {"no joined value for -platform", {"-platform=offscreen"}, Action::Error},
      {"the X11 platform's own",
       {"-display", ":0", "-name", "k", "-visual", "0x21", "-nograb", "--lang", "en"},
       Action::Run,
       Language::English},
      // Qt takes the platform first, then the style from what is left.
      {"a later turn's option before an earlier one's",
       {"-style", "-platform", "offscreen", "Fusion", "--lang", "en"},
       Action::Run,
       Language::English},
      {"a value missing at the end", {"--lang", "en", "-platform"}, Action::Error},
      {"an unknown option among Qt's", {"-reverse", "-nosuch"}, Action::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandLine line = readCommandLine(QStringList{QStringLiteral("kelvaro")} + c.arguments, Program::Kelvaro);
    EXPECT_EQ(line.action, c.action) << line.text.toStdString();
    EXPECT_EQ(line.language, c.language);
  }
}

TEST(CommandLine, TheDriverReadsItsOwnOptions) {
  const CommandLine line = readCommandLine(
      {"kelvaro-script", "--export-dir=out", "-keep-theme", "run.scenario", "--lang", "en"}, Program::Script);
  ASSERT_EQ(line.action, CommandLine::Action::Run) << line.text.toStdString();
  EXPECT_EQ(line.exportDir, "out");
  EXPECT_TRUE(line.keepTheme);
  EXPECT_EQ(line.scenario, "run.scenario");
  EXPECT_EQ(line.language, Language::English);
  // A scenario whose name begins with a dash stands after "--".
  EXPECT_EQ(readCommandLine({"kelvaro-script", "--", "-odd.scenario"}, Program::Script).scenario, "-odd.scenario");
  EXPECT_EQ(readCommandLine({"kelvaro-script", "--version"}, Program::Script).action, CommandLine::Action::Error);
}

}  // namespace
}  // namespace kelvaro

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
