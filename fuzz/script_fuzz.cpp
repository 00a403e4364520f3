// Fuzzes the scenario driver with arbitrary bytes: each input is a scenario,
// replayed line by line on a fresh shell with every form of the catalogue
// behind it, as kelvaro-script does. Besides crashes, undefined behaviour and
// hangs it checks that every line the driver writes is one JSON object.
//
// One QApplication serves the whole run. Two options of its own (libFuzzer
// leaves options that start with "--" to the target):
//   --write-seeds=DIR  writes one scenario per form into DIR (open it, type a
//                      number into every text box, a few keys, click every
//                      button) and stops, for a starting corpus;
//   --write-dict=FILE  writes a libFuzzer dictionary of the verbs, key names,
//                      the form names and every control name, and stops.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "app/all_forms.h"
#include "app/scenario_driver.h"
#include "fuzz/fuzz_application.h"
#include "kit/form.h"
#include "base/navigation.h"
#include "shell/shell.h"

namespace {

using kelvaro::fuzzing::settle;

QTemporaryDir* exportDir = nullptr;

QString mainMenu() { return kelvaro::qstring(kelvaro::kMainMenu); }

// Every form, opened once on a quiet shell, handed to `visit`.
template <class Visit>
void everyForm(Visit visit) {
  kelvaro::Shell shell(kelvaro::allForms());
  shell.setTimersRun(false);
  shell.setEndHandler([] {});
  shell.setMessageSink([](const QString&, const QString&) {});
  for (const auto& entry : shell.catalog().all()) {
    if (shell.open(entry.first)) visit(entry.first, *shell.current());
    settle();
  }
}

QByteArray line(std::initializer_list<QString> parts) {
  QStringList quoted;
  for (const QString& p : parts) quoted << kelvaro::jsonString(p);
  return QStringLiteral("[%1]\n").arg(quoted.join(QStringLiteral(", "))).toUtf8();
}

void writeSeeds(const QString& dir) {
  QDir().mkpath(dir);
  int n = 0;
  everyForm([&](const QString& name, kelvaro::Form& form) {
    QByteArray scenario = line({QStringLiteral("open"), name});
    for (QWidget* c : form.controls())
      if (qobject_cast<QLineEdit*>(c) || (qobject_cast<QComboBox*>(c) && qobject_cast<QComboBox*>(c)->isEditable()))
        scenario += line({QStringLiteral("set"), c->objectName(), QStringLiteral("12.5")});
    scenario += line({QStringLiteral("type"), QStringLiteral("7")});
    scenario += line({QStringLiteral("key"), QStringLiteral("Tab, Ctrl+A, Ctrl+C, Tab, Ctrl+V, Return")});
    scenario += line({QStringLiteral("focus")});
    for (QWidget* c : form.controls())
      if (qobject_cast<QAbstractButton*>(c)) scenario += line({QStringLiteral("click"), c->objectName()});
    scenario += line({QStringLiteral("dump")});
    QFile file(QDir(dir).filePath(QStringLiteral("form-%1.scenario").arg(++n)));
    if (file.open(QIODevice::WriteOnly)) file.write(scenario);
  });
}

void writeDictionary(const QString& path) {
  std::set<QByteArray> words = {"[", "]", "\"", ", ", "\\n", "\\u0000", "\\\"", "1e308", "-0", "1d400", "1E+308"};
  for (const char* verb : {"open", "set", "choose", "click", "enter", "hover", "close", "now", "tick", "key", "type",
                           "focus", "clipboard", "get", "dump"})
    words.insert(QByteArray("[\"") + verb + "\"");
  for (const char* key : {"Tab",    "Shift+Tab", "Return", "Enter",  "Esc",    "Space", "Backspace", "Del",  "Up",
                          "Down",   "Left",      "Right",  "PgUp",   "PgDown", "Home",  "End",       "F4",   "Alt+Down",
                          "Ctrl+A", "Ctrl+C",    "Ctrl+V", "Ctrl+X", "Ctrl+Z", "Num+5", "+",         "Ctrl+"})
    words.insert(QByteArray("\"") + key + "\"");
  everyForm([&](const QString& name, kelvaro::Form& form) {
    words.insert(kelvaro::jsonString(name).toUtf8());
    for (QWidget* c : form.controls()) {
      words.insert(kelvaro::jsonString(c->objectName()).toUtf8());
      if (auto* combo = qobject_cast<QComboBox*>(c))
        for (int i = 0; i < combo->count(); ++i) words.insert(kelvaro::jsonString(combo->itemText(i)).toUtf8());
    }
  });
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  for (const QByteArray& w : words) {
    QByteArray escaped;  // a dictionary entry is a C-like string
    for (char ch : w) {
      const auto u = static_cast<unsigned char>(ch);
      if (ch == '"' || ch == '\\') {
        escaped += '\\';
        escaped += ch;
      } else if (u < 0x20 || u >= 0x7f) {
        escaped += QByteArray("\\x") + QByteArray::number(u, 16).rightJustified(2, '0');
      } else {
        escaped += ch;
      }
    }
    file.write("\"" + escaped + "\"\n");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kelvaro::fuzzing::startApplication((*argv)[0], "script_fuzz");
  exportDir = new QTemporaryDir;
  for (int i = 1; i < *argc; ++i) {
    const QString a = QString::fromLocal8Bit((*argv)[i]);
    if (a.startsWith(QLatin1String("--write-seeds="))) {
      writeSeeds(a.mid(14));
      std::exit(0);
    }
    if (a.startsWith(QLatin1String("--write-dict="))) {
      writeDictionary(a.mid(13));
      std::exit(0);
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ostringstream out;
  {
    kelvaro::Shell shell(kelvaro::allForms());
    kelvaro::ScenarioDriver driver(shell, out, exportDir->path());
    shell.open(mainMenu());
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    for (std::size_t from = 0; from <= input.size();) {
      std::size_t to = input.find('\n', from);
      if (to == std::string_view::npos) to = input.size();
      std::string raw(input.substr(from, to - from));
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      driver.step(QString::fromStdString(raw));
      from = to + 1;
    }
    settle();
  }
  settle();

  std::istringstream lines(out.str());
  bool exported = false;
  for (std::string l; std::getline(lines, l);) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(l), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
      std::fprintf(stderr, "script_fuzz: the driver wrote a line that is not a JSON object: %s\n", l.c_str());
      std::abort();
    }
    exported |= doc.object().contains(QStringLiteral("export"));
  }
  if (exported) {  // keep the export folder from filling up over a long run
    QDir(exportDir->path()).removeRecursively();
    QDir().mkpath(exportDir->path());
  }
  return 0;
}
