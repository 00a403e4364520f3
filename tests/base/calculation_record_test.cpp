/*
 * Checks how the record of a calculation, a form's rows with their frames, shown texts and
 * numbers, becomes rows for copying, is compared for changed inputs and is written as JSON. One
 * builder makes a record for the row order and the comparison, another makes one for the JSON.
 * Both return a new record by value, so a test that needs a variant alters its own copy and no
 * state passes between tests. The text and HTML of headings and notes are checked on rows built by
 * hand.
 */
#include "base/calculation_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace kelvaro;
namespace {

using Kind = RecordRow::Kind;

// An empty frame gives an empty frame caption, otherwise the colon is appended: "A" becomes "A：".
// The value is wrapped even when it is empty, so the note made with "" has one empty value, not
// none.
RecordRow row(Kind kind, std::string frame, std::string caption, std::string value) {
  return {kind, frame, frame.empty() ? "" : frame + "：", {caption, {value}}};
}

// Rows as a form of two frames declares them: interleaved, the results
// before some inputs, a row outside the frames between them.
CalculationRecord twoFrames() {
  // The order is part of the test data: cases below pick rows 0, 1, 4, 5 and 6 by index, so a row
  // inserted before those shifts what they change.
  return {"孔板",
          {
              row(Kind::Input, "A", "D", "100"),
              row(Kind::Result, "A", "P", "0.723"),
              row(Kind::Input, "B", "Q", "20"),
              row(Kind::Input, "A", "d", "50"),
              row(Kind::Input, "", "名称", "x"),
              row(Kind::Note, "A", "Y=1+2*X", ""),
              row(Kind::Option, "A", "小数位数", "保留2位小数"),
              row(Kind::Result, "B", "d", "51.7"),
          }};
}

}  // namespace

TEST(CalculationRecord, CopiedFrameByFrameUnderTheirCaptions) {
  const auto heading = [](std::string caption) {
    return CopiedRow{.caption = std::move(caption), .kind = CopiedRow::Kind::Heading};
  };
  // Within frame A the inputs come first, then the option, then the result and the note, although
  // P is declared second and the option seventh. The row outside the frames gets no heading.
  const std::vector<CopiedRow> expected = {
      heading("A："),   {"D", {"100"}},
      {"d", {"50"}},    {"小数位数", {"保留2位小数"}},
      {"P", {"0.723"}}, {.caption = "Y=1+2*X", .values = {""}, .kind = CopiedRow::Kind::Note},
      heading("B："),   {"Q", {"20"}},
      {"d", {"51.7"}},  {"名称", {"x"}},
  };
  EXPECT_EQ(copiedRows(twoFrames()), expected);
  // A record with no rows gives no copied rows at all, not even a heading.
  EXPECT_TRUE(copiedRows({"空"}).empty());
}

TEST(CalculationRecord, InputsChangedSinceTheCalculation) {
  struct Case {
    const char* name;
    // Index into the rows of twoFrames(): 0 is the input D, 1 the result P, 4 the input outside
    // the frames, 5 the note and 6 the option.
    std::size_t row;
    std::string value;
    bool same;
  };
  const Case cases[] = {
      {"an input typed over", 0, "200", false},
      {"an input outside the frames", 4, "y", false},
      {"another option", 6, "保留3位小数", false},
      {"a result typed over", 1, "9", true},
      {"another note", 5, "Y=0", true},
  };
  for (const Case& c : cases) {
    CalculationRecord now = twoFrames();
    now.rows[c.row].shown.values = {c.value};
    EXPECT_EQ(sameInputs(twoFrames(), now), c.same) << c.name;
  }
  CalculationRecord withoutResults = twoFrames();
  // Eight rows become six and the input d moves from index 3 to 2, so the comparison has to pass
  // over results rather than pair rows by their place in the whole list.
  std::erase_if(withoutResults.rows, [](const RecordRow& r) { return r.kind == Kind::Result; });
  EXPECT_TRUE(sameInputs(twoFrames(), withoutResults));
}

TEST(CalculationRecord, HeadingsAndNotesStandAloneInTheCopy) {
  const std::vector<CopiedRow> rows = {
      {.caption = "未计算", .kind = CopiedRow::Kind::Note},
      {.caption = "已知\t数据：", .kind = CopiedRow::Kind::Heading},
      copiedRow("D", {"100", "200"}, {"mm"}),
      {.caption = "Y<1", .kind = CopiedRow::Kind::Note},
  };
  // Headings and notes end right after their caption, with no tabs for missing cells. The tab
  // inside the heading turns into a blank, since a tab separates cells here.
  EXPECT_EQ(copiedText("孔板", rows), "孔板\n未计算\n已知 数据：\nD\t100\t200\tmm\nY<1\n");
  const std::string html = copiedHtml("孔板", rows);
  const std::string text = R"( x:str sdnum="1033;1033;@" style="mso-number-format:'\@'")";
  // The span of 4 comes from the widest row: the caption D, two values and the unit. Unlike the
  // plain text, the HTML keeps the heading's tab.
  EXPECT_NE(html.find("<tr><th colspan=\"4\"" + text + ">已知\t数据：</th></tr>"), std::string::npos) << html;
  EXPECT_NE(html.find("<tr><td colspan=\"4\"" + text + ">Y&lt;1</td></tr>"), std::string::npos) << html;
  EXPECT_NE(html.find("<tr><td" + text + ">D</td><td x:num=\"100\""), std::string::npos) << html;
}

namespace {

// The volume form's record, every field of it filled in.
CalculationRecord volume() {
  // The shown texts differ from the numbers on purpose: "12a" was read as 12, and "0.000" is what
  // three decimals leave of 0.000113. JSON that took its numbers from the texts would fail.
  CalculationRecord r = {"圆柱体体积计算",
                         {
                             {Kind::Input, "", "", {"D--直径", {"12a"}, "mm"}, {12.0}},
                             {Kind::Result, "", "", {"体  积", {"0.000"}, "m³"}, {0.00011317650367888082}},
                             {Kind::Option, "", "", {"小数位数", {"保留3位小数"}}},
                         }};
  r.name = "圆柱体体积计算";
  r.time = "2024-02-20T09:05:03+08:00";
  r.program = "Kelvaro";
  r.version = "2.7";
  r.language = "zh";
  return r;
}

}  // namespace

TEST(CalculationRecord, JsonKeepsEveryPartInOneOrder) {
  // The start shared by all the cases, as they change only rows, messages, tables and the stopped
  // flag of volume(). The comparison is of whole strings, so key order and spacing count too.
  const std::string head =
      R"({"form": "圆柱体体积计算", "title": "圆柱体体积计算", "time": "2024-02-20T09:05:03+08:00", )"
      R"("program": "Kelvaro", "version": "2.7", "language": "zh", )";
  struct Case {
    const char* name;
    CalculationRecord record;
    std::string expected;  // after the head
  };
  CalculationRecord stopped = volume();
  // Leaves just the input row, which is why the expected JSON has no result and an empty list of
  // options.
  stopped.rows.resize(1);
  stopped.rows[0].shown.values = {""};
  stopped.rows[0].numbers = {0.0};
  stopped.stopped = true;
  stopped.messages = {"输入的半径R有误  "};
  CalculationRecord section = volume();
  // The frame's key "Frame1" and its caption differ here, and the JSON is expected to carry the
  // caption. The note has no values, so its list is empty.
  section.rows = {
      {Kind::Input, "", "", {"型号", {"L50x50x5"}}, {std::nullopt}},
      {Kind::Result, "Frame1", "结果：", {"重量", {"4.7"}, "kg"}, {4.654065}},
      {Kind::Note, "Frame1", "结果：", {"Y=1+2*X"}},
      {Kind::Result, "", "", {"标准号", {"32x3.5 CB*3193-83"}}},  // a text, and no numbers given
  };
  section.tables = {{"L50x50x5", "GB9787-88"}};
  CalculationRecord several = volume();
  // JSON has no infinity, so the HUGE_VAL read from "1e999" is written as null, just like the
  // field that gave no number.
  several.rows = {{Kind::Input, "", "", {"d", {"1", "1e999", "x"}}, {1.0, HUGE_VAL, std::nullopt}},
                  {Kind::Result, "", "", {"P", {"-0", "1E+20"}}, {-0.0, 1e20}}};
  const Case cases[] = {
      {"inputs as typed and read, a result at full precision, the option apart", volume(),
       R"("stopped": false, "rows": [{"kind": "input", "frame": "", "caption": "D--直径", "unit": "mm", )"
       R"("values": [{"text": "12a", "read": 12}]}, {"kind": "result", "frame": "", "caption": "体  积", )"
       R"("unit": "m³", "values": [{"text": "0.000", "value": 0.00011317650367888082}]}], )"
       R"("options": [{"frame": "", "caption": "小数位数", "choice": "保留3位小数"}], "messages": [], "tables": []})"},
      {"stopped by a message, its trailing blanks kept", stopped,
       R"("stopped": true, "rows": [{"kind": "input", "frame": "", "caption": "D--直径", "unit": "mm", )"
       R"("values": [{"text": "", "read": 0}]}], "options": [], "messages": ["输入的半径R有误  "], "tables": []})"},
      {"a table's row, a frame, a note, a result that is a text", section,
       R"("stopped": false, "rows": [{"kind": "input", "frame": "", "caption": "型号", "unit": "", )"
       R"("values": [{"text": "L50x50x5", "read": null}]}, {"kind": "result", "frame": "结果：", "caption": "重量", )"
       R"("unit": "kg", "values": [{"text": "4.7", "value": 4.654065}]}, {"kind": "note", "frame": "结果：", )"
       R"("caption": "Y=1+2*X", "unit": "", "values": []}, {"kind": "result", "frame": "", "caption": "标准号", )"
       R"("unit": "", "values": [{"text": "32x3.5 CB*3193-83", "value": null}]}], "options": [], "messages": [], )"
       R"("tables": [{"row": "L50x50x5", "source": "GB9787-88"}]})"},
      {"several fields: no finite number is null, negative zero and exponents kept", several,
       R"("stopped": false, "rows": [{"kind": "input", "frame": "", "caption": "d", "unit": "", "values": [)"
       R"({"text": "1", "read": 1}, {"text": "1e999", "read": null}, {"text": "x", "read": null}]}, )"
       R"({"kind": "result", "frame": "", "caption": "P", "unit": "", "values": [{"text": "-0", "value": -0}, )"
       R"({"text": "1E+20", "value": 1e+20}]}], "options": [], "messages": [], "tables": []})"},
  };
  for (const Case& c : cases) EXPECT_EQ(recordJson(c.record), head + c.expected) << c.name;
}

TEST(CalculationRecord, JsonTextsStayOneLineAndReadBack) {
  CalculationRecord r = volume();
  // The first literal is split after \x01 because a hex escape takes in every hex digit that
  // follows: "\x01f" would be the one character 0x1F.
  r.messages = {
      "a\"b\\c\nd\te\x01"
      "f\x7f",
      "line\u2028para\u2029nel\u0085end", "中文  "};
  const std::string json = recordJson(r);
  // In this raw string the backslashes are literal, so the control characters and the three
  // Unicode line separators must arrive as escapes, while the Chinese text and its trailing blanks
  // stay as they are.
  EXPECT_NE(json.find(R"("messages": ["a\"b\\c\nd\te\u0001f\u007f", "line\u2028para\u2029nel\u0085end", "中文  "])"),
            std::string::npos)
      << json;
  EXPECT_EQ(json.find('\n'), std::string::npos);
  // Every double comes back from its text as the same double.
  for (const double x : {0.1, 1.0 / 3, 5e-324, 1.7976931348623157e308, 4.654065, 123456789012345678.0}) {
    r.rows[1].numbers = {x};
    const std::string written = recordJson(r);
    // The closing quote keeps this from matching "values", and inputs write "read" instead, so the
    // first hit is the number of the result in row 1.
    const std::string key = R"("value": )";
    const std::size_t at = written.find(key) + key.size();
    // strtod stops at the brace after the number. The comparison is exact, so a value such as 1.0
    // / 3 fails if too few digits are written.
    EXPECT_EQ(std::strtod(written.c_str() + at, nullptr), x) << written.substr(at, 30);
  }
}

TEST(CalculationRecord, NumbersReadDoNotCountAsChangedInputs) {
  // A snapshot of the fields made without a calculation has read none.
  CalculationRecord now = volume();
  // The input still shows "12a" but no longer holds the 12 read from it, so the records count as
  // the same only if the shown texts decide.
  now.rows[0].numbers.clear();
  EXPECT_TRUE(sameInputs(volume(), now));
}
