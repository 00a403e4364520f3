// Fuzzes the road of typed texts into a workbook: arbitrary bytes become the
// texts of the fields of the three exporting forms (the steam and the
// thermal-oil heating forms, the pipe expansion form; lists included), the
// form's own export button builds the sheet, and the sheet is written as a
// workbook as an export writes it. Every XML part of the workbook must be
// well-formed (expat), every cell must read back (unzip, then expat for the
// texts, the stored escapes reversed) exactly as the sheet holds it, every
// field's text must stand whole in a cell, and the file must be named inside
// its folder. A sheet refused for a cell too long for a spreadsheet must say
// so and write nothing.
//
// The first byte picks the form and its export button; the rest, split at
// 0xFF bytes (never part of UTF-8), are the texts of the form's fields in
// turn, taken as UTF-8 as a text box holds them. One QApplication serves the
// whole run. One option of its own:
//   --write-seeds=DIR  writes inputs of the texts that once broke a
//                      workbook (U+FFFF, a NUL, controls, a long name, a
//                      title one character past a cell...) into DIR and
//                      stops.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/all_forms.h"
#include "app/scenario_driver.h"
#include "fuzz/fuzz_application.h"
#include "export/workbook.h"
#include "kit/form.h"
#include "shell/shell.h"
#include "tests/export/xlsx_reader.h"

namespace {

using kelvaro::fuzzing::settle;

struct Export {
  const char* form;
  const char* button;
};
const Export kExports[] = {
    {"货油加热系统计算蒸汽", "Command5"},
    {"货油加热系统计算热油", "Command5"},
    {"管子膨胀量计算", "Command4"},
    {"管子膨胀量计算", "Command5"},
};

QTemporaryDir* exportDir = nullptr;
kelvaro::Shell* shell = nullptr;
std::optional<kelvaro::Sheet> exported;
std::vector<QString> messages;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "workbook_fuzz: %s\n", what.c_str());
  std::abort();
}

// The text boxes and editable lists of the open form, in the form's order.
std::vector<QWidget*> fields(kelvaro::Form& form) {
  std::vector<QWidget*> out;
  for (QWidget* c : form.controls()) {
    auto* combo = qobject_cast<QComboBox*>(c);
    if (qobject_cast<QLineEdit*>(c) || (combo && combo->isEditable())) out.push_back(c);
  }
  return out;
}

QString fieldText(QWidget* field) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit->text();
  return qobject_cast<QComboBox*>(field)->currentText();
}

void setText(QWidget* field, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(field))
    edit->setText(text);
  else if (auto* combo = qobject_cast<QComboBox*>(field))
    combo->setEditText(text);
}

void writeSeed(const QString& dir, int n, std::size_t exportIndex, const std::vector<std::string>& texts) {
  std::string input(1, static_cast<char>(exportIndex));
  for (const std::string& text : texts) input += text + "\xFF";
  QFile file(QDir(dir).filePath(QStringLiteral("workbook-%1").arg(n)));
  if (file.open(QIODevice::WriteOnly)) file.write(input.data(), static_cast<qint64>(input.size()));
}

// The texts that once broke a workbook, in every field of each export; and
// the ship and pipe name of the expansion sheets at the most its title cell
// holds, and one character more.
void writeSeeds(const QString& dir) {
  QDir().mkpath(dir);
  std::string longName;
  for (int i = 0; i < 300; ++i) longName += "汉";
  std::string controls;
  for (char c = 1; c < 0x20; ++c) controls += c;
  const std::vector<std::string> texts = {
      "\xEF\xBF\xBF",
      "\xEF\xBF\xBE",
      std::string("a\0b", 3),
      "1\r\n2\r",
      controls,
      "_x0000_ _xFFFF_",
      "\xF0\x9F\x98\x80\xE2\x80\xAEtxt.exe",
      longName,
      "=1+1",
      "\xED\xA0\x80 broken",
      "\xC0\xAF",
      "<>&\"'",
      "]]>&#0;&#xFFFF;",
      "\xEF\xBF\xBD\xC2\x85",
      std::string("_x0000\0_x0041\r", 14),
  };
  int n = 0;
  for (std::size_t e = 0; e < std::size(kExports); ++e)
    for (const std::string& text : texts) writeSeed(dir, ++n, e, std::vector<std::string>(8, text));
  // The name field's place among the fields of the expansion form.
  shell->open(QString::fromUtf8(kExports[2].form));
  settle();
  const std::vector<QWidget*> boxes = fields(*shell->current());
  const auto name =
      std::find_if(boxes.begin(), boxes.end(), [](QWidget* w) { return w->objectName() == QLatin1String("Text5"); });
  if (name == boxes.end()) fail("the expansion form has no name field Text5");
  for (const std::size_t length : {std::size_t{32762}, std::size_t{32763}}) {
    std::vector<std::string> pieces(static_cast<std::size_t>(name - boxes.begin()) + 1);
    pieces.back() = std::string(length, 'x');
    writeSeed(dir, ++n, 2, pieces);
    writeSeed(dir, ++n, 3, pieces);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  kelvaro::fuzzing::startApplication((*argv)[0], "workbook_fuzz");
  exportDir = new QTemporaryDir;
  shell = new kelvaro::Shell(kelvaro::allForms());
  shell->setTimersRun(false);
  shell->setEndHandler([] {});
  shell->setMessageSink([](const QString& text, const QString&) { messages.push_back(text); });
  shell->setExportSink([](const kelvaro::Sheet& sheet) { exported = sheet; });
  for (int i = 1; i < *argc; ++i) {
    const QString a = QString::fromLocal8Bit((*argv)[i]);
    if (a.startsWith(QLatin1String("--write-seeds="))) {
      writeSeeds(a.mid(14));
      std::exit(0);
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Export& e = kExports[data[0] % std::size(kExports)];
  const QString formName = QString::fromUtf8(e.form);
  if (!shell->current() || shell->current()->formName() != formName) {
    shell->open(formName);
    settle();
  }
  kelvaro::Form& form = *shell->current();
  const std::vector<QWidget*> boxes = fields(form);
  const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::size_t box = 0;
  for (std::size_t from = 0; from <= input.size() && box < boxes.size(); ++box) {
    std::size_t to = input.find('\xFF', from);
    if (to == std::string_view::npos) to = input.size();
    const std::string_view piece = input.substr(from, to - from);
    setText(boxes[box], QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())));
    from = to + 1;
  }

  exported.reset();
  messages.clear();
  qobject_cast<QAbstractButton*>(form.control(QString::fromUtf8(e.button)))->click();
  settle();
  if (!exported) {
    // Only a cell too long for a spreadsheet stops an export, and it says so.
    if (messages.size() != 1 || !messages[0].contains(QStringLiteral("个字符，计算书未导出")))
      fail("an export neither written nor refused with its message");
    return 0;
  }
  if (!messages.empty()) fail("an export written after a message: " + messages[0].toStdString());

  const std::string folder = exportDir->path().toStdString();
  const std::string path = kelvaro::writeSheetInto(*exported, folder);
  if (path.empty()) fail("the workbook could not be written");
  if (std::filesystem::path(path).parent_path() != std::filesystem::path(folder) || !path.ends_with(".xlsx"))
    fail("the workbook is named outside its folder: " + path);

  const auto parts = kelvaro::testing::unzipAll(path);
  std::filesystem::remove(path);
  if (!parts) fail("the workbook is not a zip archive");
  for (const std::string& complaint : kelvaro::testing::malformedParts(*parts)) fail(complaint);

  const auto cells = kelvaro::testing::readCells(*parts);
  if (!cells) fail("the workbook lacks its worksheet");
  std::map<std::string, std::string> expected;  // the last write of a cell wins
  for (const auto& c : exported->cells) expected[kelvaro::testing::cellName(c.row, c.column)] = c.text;
  for (const auto& [ref, text] : expected) {
    const auto it = cells->find(ref);
    if (text.empty()) {
      if (it != cells->end() && !it->second.text.empty()) fail(ref + " should be empty");
      continue;
    }
    if (it == cells->end()) fail(ref + " is missing");
    if (it->second.type != "s" || it->second.formula) fail(ref + " is not a text");
    if (it->second.text != text) fail(ref + " reads back as another text");
  }
  // What the fields hold reaches the sheet whole.
  for (QWidget* field : boxes) {
    const std::string text = fieldText(field).toStdString();
    const bool found = std::any_of(cells->begin(), cells->end(),
                                   [&](const auto& cell) { return cell.second.text.find(text) != std::string::npos; });
    if (!found) fail(field->objectName().toStdString() + "'s text is in no cell");
  }
  return 0;
}
