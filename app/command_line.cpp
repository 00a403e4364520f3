#include "app/command_line.h"

#include <QCommandLineParser>

#include <algorithm>
#include <array>
#include <optional>

#include "base/version.h"
#include "kit/form.h"

namespace kelvaro {
namespace {

// An option Qt takes from a program's command line (Qt 6.4, its application
// classes and the X11 platform), with one dash or two. One that takes a
// value takes the next argument whatever it is, -geometry -10+10 as
// -qwindowtitle --lang; some take "-style=Fusion" as well.
struct QtOption {
  const char* name;
  bool value;
  bool joined;  // -name=value
};

// Qt reads its options in turns, each over what the turn before left, so
// that "-style -platform offscreen Fusion" is a platform and a style; the
// X11 platform's turn is taken whatever the platform, as a program on
// another one ignores what Qt left of it.
constexpr std::array<QtOption, 9> kPlatformTurn{{{"platformpluginpath", true, false},
                                                 {"platform", true, false},
                                                 {"platformtheme", true, false},
                                                 {"qwindowgeometry", true, false},
                                                 {"geometry", true, false},
                                                 {"qwindowtitle", true, false},
                                                 {"title", true, false},
                                                 {"qwindowicon", true, false},
                                                 {"icon", true, false}}};
constexpr std::array<QtOption, 5> kX11Turn{{{"display", true, false},
                                            {"name", true, false},
                                            {"visual", true, false},
                                            {"nograb", false, false},
                                            {"dograb", false, false}}};
constexpr std::array<QtOption, 1> kCoreTurn{{{"qmljsdebugger", true, true}}};
constexpr std::array<QtOption, 5> kGuiTurn{{{"plugin", true, false},
                                            {"reverse", false, false},
                                            {"session", true, false},
                                            {"testability", false, false},
                                            {"style", true, true}}};
constexpr std::array<QtOption, 4> kWidgetsTurn{
    {{"qdevel", false, false}, {"qdebug", false, false}, {"stylesheet", true, true}, {"widgetcount", false, false}}};

// Leaves out of `arguments` what one turn of Qt's takes; the error's text
// when an option of it has no value to take.
template <std::size_t N>
std::optional<QString> leaveOut(const std::array<QtOption, N>& turn, QStringList& arguments) {
  QStringList left;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
      left << argument;
      continue;
    }
    const QStringView name = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const auto taken = std::find_if(turn.begin(), turn.end(), [name](const QtOption& option) {
      const QLatin1String own(option.name);
      return name == own || (option.joined && name.startsWith(own) && name.mid(own.size()).startsWith(u'='));
    });
    if (taken == turn.end()) {
      left << argument;
    } else if (taken->value && name == QLatin1String(taken->name) && ++i == arguments.size()) {
      return QStringLiteral("Missing value after '%1'.").arg(argument);
    }
  }
  arguments = left;
  return std::nullopt;
}

std::optional<QString> leaveOutQtOptions(QStringList& arguments) {
  std::optional<QString> error = leaveOut(kPlatformTurn, arguments);
  if (!error) error = leaveOut(kX11Turn, arguments);
  if (!error) error = leaveOut(kCoreTurn, arguments);
  if (!error) error = leaveOut(kGuiTurn, arguments);
  if (!error) error = leaveOut(kWidgetsTurn, arguments);
  return error;
}

CommandLine answer(CommandLine::Action action, const QString& text) {
  CommandLine line;
  line.action = action;
  line.text = text;
  return line;
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, Program program) {
  const bool script = program == Program::Script;
  const QString name = script ? QStringLiteral("kelvaro-script") : QStringLiteral("kelvaro");
  const auto error = [&](const QString& what) {
    return answer(CommandLine::Action::Error,
                  QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, what));
  };

  // Qt's options stay in argv for Qt; the program reads what Qt leaves of it.
  QStringList ours = arguments;
  if (!script)
    if (const std::optional<QString> missing = leaveOutQtOptions(ours)) return error(*missing);

  QCommandLineParser parser;
  // Qt's options are single words after one dash (-platform, -style); read
  // ours the same way, so that -version is --version and not -v -e -r …
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(script ? QStringList{QStringLiteral("h"), QStringLiteral("help")}
                                       : QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("LANG"));
  const QCommandLineOption exportDir(QStringLiteral("export-dir"), QString(), QStringLiteral("DIR"));
  const QCommandLineOption keepTheme(QStringLiteral("keep-theme"));
  parser.addOption(help);
  parser.addOption(lang);
  if (script) {
    parser.addOption(exportDir);
    parser.addOption(keepTheme);
  } else {
    parser.addOption(version);
  }

  // An option of ours without its value says which value it wants: an
  // empty folder name quietly taken would send the workbooks into a
  // temporary folder the caller does not look in.
  const auto needs = [&](const QCommandLineOption& option) {
    return option.names() == lang.names()
               ? error(QStringLiteral("--lang needs a language (the languages are %1)").arg(languageNames()))
               : error(QStringLiteral("--export-dir needs a folder"));
  };
  if (ours.size() > 1 && !ours.contains(QLatin1String("--"))) {
    QString last = ours.last();
    last.remove(0, last.startsWith(QLatin1String("--")) ? 2 : (last.startsWith(QLatin1Char('-')) ? 1 : 0));
    if (lang.names().contains(last)) return needs(lang);
    if (script && exportDir.names().contains(last)) return needs(exportDir);
  }
  const bool parsed = parser.parse(ours);
  if (!parser.unknownOptionNames().isEmpty())
    return error(QStringLiteral("unknown option '%1'").arg(parser.unknownOptionNames().first()));
  if (!parsed) return error(parser.errorText());
  if (parser.isSet(lang) && parser.value(lang).isEmpty()) return needs(lang);
  if (script && parser.isSet(exportDir) && parser.value(exportDir).isEmpty()) return needs(exportDir);
  if (parser.isSet(help) && script)
    return answer(CommandLine::Action::Help,
                  QStringLiteral("usage: kelvaro-script [--export-dir DIR] [--keep-theme] [--lang LANG] [SCENARIO]\n"));
  if (parser.isSet(help))
    return answer(CommandLine::Action::Help,
                  QStringLiteral("Usage: %1 [options]\n"
                                 "Kelvaro %2: engineering calculators for ship machinery design.\n"
                                 "\n"
                                 "Options:\n"
                                 "  -h, --help     show this help and end\n"
                                 "  -v, --version  show the version and end\n"
                                 "  --lang LANG    the interface language: zh (Chinese, the default) or en\n"
                                 "\n"
                                 "Qt's own options (-platform, -style, -reverse, ...) are accepted too.\n"
                                 "Any calculation can also be run from a script: see kelvaro-script(1).\n")
                      .arg(name, qstring(kVersion)));
  if (!script && parser.isSet(version))
    return answer(CommandLine::Action::Version, QStringLiteral("%1 %2\n").arg(name, qstring(kVersion)));
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > (script ? 1 : 0))
    return error(QStringLiteral("unexpected argument '%1'").arg(positional.at(script ? 1 : 0)));
  CommandLine run;
  if (parser.isSet(lang)) {
    const QString code = parser.value(lang);
    const std::optional<Language> language = languageNamed(code);
    if (!language)
      return error(QStringLiteral("unknown language '%1' (the languages are %2)").arg(code, languageNames()));
    run.language = *language;
  }
  if (script) {
    run.exportDir = parser.value(exportDir);
    run.keepTheme = parser.isSet(keepTheme);
    run.scenario = positional.value(0);
  }
  return run;
}

}  // namespace kelvaro
