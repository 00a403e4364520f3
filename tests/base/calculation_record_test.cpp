#include "base/calculation_record.h"

#include <gtest/gtest.h>

using namespace kelvaro;
namespace {

using Kind = RecordRow::Kind;

RecordRow row(Kind kind, std::string frame, std::string caption, std::string value) {
  return {kind, frame, frame.empty() ? "" : frame + "：", {caption, {value}}};
}

// Rows as a form of two frames declares them: interleaved, the results
// before some inputs, a row outside the frames between them.
CalculationRecord twoFrames() {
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
  const std::vector<CopiedRow> expected = {
      heading("A："),   {"D", {"100"}},
      {"d", {"50"}},    {"小数位数", {"保留2位小数"}},
      {"P", {"0.723"}}, {.caption = "Y=1+2*X", .values = {""}, .kind = CopiedRow::Kind::Note},
      heading("B："),   {"Q", {"20"}},
      {"d", {"51.7"}},  {"名称", {"x"}},
  };
  EXPECT_EQ(copiedRows(twoFrames()), expected);
  EXPECT_TRUE(copiedRows({"空"}).empty());
}

TEST(CalculationRecord, InputsChangedSinceTheCalculation) {
  struct Case {
    const char* name;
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
  EXPECT_EQ(copiedText("孔板", rows), "孔板\n未计算\n已知 数据：\nD\t100\t200\tmm\nY<1\n");
  const std::string html = copiedHtml("孔板", rows);
  const std::string text = R"( x:str sdnum="1033;1033;@" style="mso-number-format:'\@'")";
  EXPECT_NE(html.find("<tr><th colspan=\"4\"" + text + ">已知\t数据：</th></tr>"), std::string::npos) << html;
  EXPECT_NE(html.find("<tr><td colspan=\"4\"" + text + ">Y&lt;1</td></tr>"), std::string::npos) << html;
  EXPECT_NE(html.find("<tr><td" + text + ">D</td><td x:num=\"100\""), std::string::npos) << html;
}
