// The four calculation sheets written as workbooks and as templates and read
// back by LibreOffice itself, the application users open them in: every
// cell arrives as a text (never a formula or a number, whatever the text
// looks like), the fonts of the blocks reach every cell of the block, the
// empty ones included, and every other cell keeps the default font. Skipped
// where LibreOffice is not installed.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "export/workbook.h"
#include "heating/heating_sheet.h"
#include "piping/expansion_sheet.h"
#include "tests/export/temp_folder.h"

namespace kelvaro {
namespace {

using testing::TempFolder;

std::string shellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string findSoffice() {
  for (const char* dir : {"/usr/bin", "/usr/local/bin", "/opt/libreoffice/program"})
    for (const char* name : {"soffice", "libreoffice"}) {
      const std::string path = std::string(dir) + "/" + name;
      if (std::filesystem::exists(path)) return path;
    }
  return {};
}

std::string output(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) out.append(buffer, n);
    ::pclose(p);
  }
  return out;
}

std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      const char c = s[++i];
      out += c == 't' ? '\t' : c == 'n' ? '\n' : c;
    } else {
      out += s[i];
    }
  }
  return out;
}

struct ReadCell {
  std::string type;
  bool formula = false;
  std::string font;
  bool bold = false;
  double size = 0;
  std::string text;
};

// The cells LibreOffice shows, by reference ("C1"), as the lister prints them.
std::map<std::string, ReadCell> readBack(const std::string& fods) {
  std::map<std::string, ReadCell> cells;
  std::istringstream lines(output("/usr/bin/python3 " + shellQuoted(KELVARO_FODS_LISTER) + " " + shellQuoted(fods)));
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (int i = 0; i < 6; ++i) {
      const std::size_t tab = line.find('\t', start);
      if (tab == std::string::npos) break;
      f.push_back(line.substr(start, tab - start));
      start = tab + 1;
    }
    if (f.size() != 6) continue;
    cells[f[0]] = {
        f[1], f[2] == "1", f[3], f[4] == "1", f[5].empty() ? 0 : std::stod(f[5]), unescape(line.substr(start))};
  }
  return cells;
}

// The text as LibreOffice holds it: it keeps no NUL, no other C0 control
// but tab, line feed and carriage return, and no U+FFFE or U+FFFF, and drops
// them from the cells it reads; the rest of the sheet arrives.
std::string asLibreOfficeHoldsIt(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = text[i];
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    if (text.compare(i, 2, "\xEF\xBF") == 0 && i + 2 < text.size() &&
        (text[i + 2] == '\xBE' || text[i + 2] == '\xBF')) {
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string cellName(int row, int column) {
  std::string letters;
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

TEST(ReadBack, LibreOfficeReadsTheFourSheetsAsWritten) {
  const std::string soffice = findSoffice();
  if (soffice.empty() || !std::filesystem::exists("/usr/bin/python3"))
    GTEST_SKIP() << "LibreOffice or the system's python3 is not installed";

  // Fields as a user may leave them: texts that a spreadsheet would take for
  // a formula or a number, an escape-like text, blanks, empty fields, code
  // points XML cannot carry (once they left LibreOffice a blank sheet).
  heating::SteamSheetFields steam;
  steam.ship = "=HYPERLINK(\"x\")";
  steam.tank = " NO.1 H.F.O.DEEP TK.\uffff";
  steam.rho = "=950";
  steam.tStart = "+20";
  steam.tEnd = "-60";
  steam.C = "@2";
  steam.tau = "_x0041_";
  steam.t1 = std::string("a\0b\x01\rc", 6);
  steam.t2 = std::string("_x0041\0", 7);  // a look-alike closed by the NUL's escape
  steam.t3 = "_x0042\r";
  steam.pressure = "选择加热蒸汽压力";
  steam.F = "77.547";
  heating::OilSheetFields oil;  // every field empty: prefixes and units alone
  const piping::ExpansionSheetFields pipe{
      .t2 = "300", .t1 = "-20", .length = "10", .expansion = "41.16", .name = "1100TUE-9排气管", .difference = "320"};
  piping::ExpansionSheetFields english = pipe;
  english.name = "";

  const std::vector<Sheet> sheets = {heating::steamSheet(steam), heating::oilSheet(oil),
                                     piping::expansionSheetChinese(pipe), piping::expansionSheetEnglish(english)};
  // Each as a workbook and as the template it is handed over as on Windows
  // (which LibreOffice there reads as here).
  TempFolder dir;
  ASSERT_FALSE(dir.path.empty());
  std::filesystem::create_directory(dir / "templates");
  std::vector<std::string> files;
  std::vector<const Sheet*> written;
  std::string command = shellQuoted(soffice) + " --headless --norestore -env:UserInstallation=file://" + dir.path +
                        "/profile --convert-to fods --outdir ";
  std::string workbooks = command + shellQuoted(dir / "read");
  std::string templates = command + shellQuoted(dir / "read-templates");
  for (const auto& sheet : sheets) {
    files.push_back(writeSheetInto(sheet, dir.path));
    ASSERT_NE(files.back(), "") << sheet.title;
    workbooks += " " + shellQuoted(files.back());
    files.push_back(writeTemplateInto(sheet, dir / "templates"));
    ASSERT_NE(files.back(), "") << sheet.title;
    templates += " " + shellQuoted(files.back());
    written.insert(written.end(), {&sheet, &sheet});
  }
  output(workbooks + " 2>&1");
  output(templates + " 2>&1");

  for (std::size_t i = 0; i < files.size(); ++i) {
    const Sheet& sheet = *written[i];
    const std::filesystem::path file = files[i];
    SCOPED_TRACE(file.filename().string());
    const std::string fods =
        dir / ((file.extension() == ".xltx" ? "read-templates/" : "read/") + file.stem().string() + ".fods");
    ASSERT_TRUE(std::filesystem::exists(fods));
    const auto cells = readBack(fods);
    ASSERT_FALSE(cells.empty());

    std::map<std::string, std::string> texts;
    for (const auto& c : sheet.cells) texts[cellName(c.row, c.column)] = c.text;
    for (const auto& [ref, text] : texts) {
      if (text.empty()) continue;  // an empty name leaves its cell blank
      ASSERT_TRUE(cells.contains(ref)) << ref;
      EXPECT_EQ(cells.at(ref).type, "string") << ref;
      EXPECT_FALSE(cells.at(ref).formula) << ref;
      EXPECT_EQ(cells.at(ref).text, asLibreOfficeHoldsIt(text)) << ref;
    }

    std::map<std::string, const FontBlock*> inBlock;
    for (const auto& b : sheet.blocks)
      for (int r = b.row1; r <= b.row2; ++r)
        for (int c = b.column1; c <= b.column2; ++c) inBlock[cellName(r, c)] = &b;
    for (const auto& [ref, b] : inBlock) {
      ASSERT_TRUE(cells.contains(ref)) << ref;
      const ReadCell& cell = cells.at(ref);
      if (!b->fontName.empty()) {
        EXPECT_EQ(cell.font, b->fontName) << ref;
      }
      EXPECT_EQ(cell.bold, b->bold) << ref;
      if (b->size > 0) {
        EXPECT_EQ(cell.size, b->size) << ref;
      }
    }
    // Every other cell keeps the one default font of the workbook.
    std::set<std::pair<std::string, double>> plainFonts;
    for (const auto& [ref, cell] : cells) {
      EXPECT_TRUE(texts.contains(ref) || inBlock.contains(ref)) << "unexpected cell " << ref;
      if (inBlock.contains(ref)) continue;
      EXPECT_FALSE(cell.bold) << ref;
      plainFonts.insert({cell.font, cell.size});
    }
    ASSERT_EQ(plainFonts.size(), 1u);
    EXPECT_NE(plainFonts.begin()->first, "黑体");
    EXPECT_NE(plainFonts.begin()->second, 18);
  }
}

}  // namespace
}  // namespace kelvaro
