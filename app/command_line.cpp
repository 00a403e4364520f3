#include "app/command_line.h"

#include <QCommandLineParser>

#include <algorithm>

#include "kit/form.h"
#include "base/version.h"

namespace kelvaro {
namespace {

// The options that Qt itself takes from a program's command line (its
// application classes and the X11 platform), so that they reach Qt.
bool isQtOption(const QString& name) {
  static const QStringList qt = {
      QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
      QStringLiteral("platformtheme"), QStringLiteral("plugin"),
      QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
      QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
      QStringLiteral("reverse"),       QStringLiteral("session"),
      QStringLiteral("style"),         QStringLiteral("stylesheet"),
      QStringLiteral("widgetcount"),   QStringLiteral("display"),
      QStringLiteral("geometry"),      QStringLiteral("title"),
      QStringLiteral("icon"),          QStringLiteral("name"),
      QStringLiteral("nograb"),        QStringLiteral("dograb"),
      QStringLiteral("visual"),        QStringLiteral("ncols"),
      QStringLiteral("cmap"),          QStringLiteral("testability"),
  };
  return qt.contains(name.section(QLatin1Char('='), 0, 0));
}

}  // namespace

CommandLine readCommandLine(const QStringList& arguments, bool qtHasRead) {
  QCommandLineParser parser;
  // Qt's options are single words after one dash (-platform, -style); read
  // ours the same way, so that -version is --version and not -v -e -r …
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("LANG"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(lang);

  const QString name = QStringLiteral("kelvaro");
  const auto error = [&](const QString& what) {
    return CommandLine{CommandLine::Action::Error,
                       QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(name, what)};
  };
  const bool parsed = parser.parse(arguments);
  if (!qtHasRead) {
    // Before Qt has read them, options of Qt's own and the words after them
    // (-platform offscreen) are left for Qt; anything else is wrong already,
    // and is said before Qt would look for a display.
    const QStringList unknown = parser.unknownOptionNames();
    const bool allQt = std::all_of(unknown.begin(), unknown.end(), isQtOption);
    if (!allQt) {
      const auto first = std::find_if_not(unknown.begin(), unknown.end(), isQtOption);
      return error(QStringLiteral("unknown option '%1'").arg(*first));
    }
    if (!unknown.isEmpty()) return {CommandLine::Action::Unsure, {}};
  }
  if (!parsed) return error(parser.errorText());
  if (parser.isSet(help))
    return {CommandLine::Action::Help,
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
                .arg(name, qstring(kVersion))};
  if (parser.isSet(version))
    return {CommandLine::Action::Version, QStringLiteral("%1 %2\n").arg(name, qstring(kVersion))};
  if (!parser.positionalArguments().isEmpty())
    return error(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
  CommandLine run;
  if (parser.isSet(lang)) {
    const QString code = parser.value(lang);
    const std::optional<Language> language = languageNamed(code);
    if (!language)
      return error(QStringLiteral("unknown language '%1' (the languages are %2)").arg(code, languageNames()));
    run.language = *language;
  }
  return run;
}

}  // namespace kelvaro
