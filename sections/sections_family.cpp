// The four section weight forms: a designation chosen from the form's
// table, a length and a number of pieces; the weight of one piece and the
// total. They differ in their table, their texts and their control names.

#include "sections/sections_family.h"

#include "sections/section_tables.h"
#include "base/texts.h"

namespace kelvaro::sections {

namespace {

using namespace kelvaro::family;

// The table accessor is a template argument, so each instantiation, such as sectionCal<channels>,
// is an ordinary function already bound to its table. The input then needs to carry only the
// selected text and the length, and one body serves all four forms.
template <std::span<const SectionRow> (*Table)()>
CalOutput sectionCal(const CalInput& in) {
  // Each form below lists a single input, the length. The check also guards the values[0] that
  // follows: with an empty list that access would be out of range.
  if (in.values.size() != 1) return {Outcome::rejected()};
  // The selection has to equal a designation character for character, which holds for an entry
  // taken unchanged from the list that designations() builds. The outcome is for one piece.
  return {sectionWeight(Table(), in.selection, in.values[0])};
}

// Copies the views, not the characters. That is sound because the rows live in constant tables
// that last as long as the program; a table built from temporary strings would leave the list
// dangling. The table's order is kept.
std::vector<std::string_view> designations(std::span<const SectionRow> table) {
  std::vector<std::string_view> list;
  for (const auto& row : table) list.push_back(row.designation);
  return list;
}

// The unit is a key into the form's own .units list, not a fixed code: mm is 3 in the equal-angle
// form and 2 in the other three, so the caller passes it.
BoxRow length(std::string control, std::string label, int unit) {
  return {std::move(control), std::move(label), KV_TR("Kelvaro", "L--长度"), unit};
}
// Unit 0 is 根 in all four .units lists, which is why it is fixed here.
BoxRow pieces(std::string control, std::string label) {
  return {std::move(control), std::move(label), KV_TR("Kelvaro", "N--数量"), 0, false, "1", true};
}
// Unit 1 is kg in all four forms, so it needs no parameter.
BoxRow onePiece(std::string control, std::string label) {
  return {std::move(control), std::move(label), KV_TR("Kelvaro", "单件重量："), 1};
}
// The key for kg differs here: 2 in the equal-angle form, 3 in the others, where 2 means mm. A
// wrong key would label the total as a length.
BoxRow total(std::string control, std::string label, int unit) {
  return {std::move(control), std::move(label), KV_TR("Kelvaro", "总重量："), unit};
}

// Within each entry, designations(...) and sectionCal<...> must name the same table. If they
// differ, the user picks a text that the calculation cannot find, and the choice is rejected.
std::vector<Description> makeForms() {
  std::vector<Description> forms;
  forms.push_back(pieceAndTotal({
      .form = KV_TR("Kelvaro", "等边角钢重量计算"),
      .title = {"Label1", KV_TR("Kelvaro", "热扎等边角钢重量计算")},
      .section = SectionBox{"Combo1",
                            KV_TR("Kelvaro", "请选择等边角钢的尺寸"),
                            designations(equalAngles()),
                            {"Label7", KV_TR("Kelvaro", "等边角钢尺寸型式：L b×b×d")},
                            "GB9787-88"},
      .inputs = {length("Text3", "Label6", 3)},
      .count = pieces("Text1", "Label2"),
      .result = onePiece("Text4", "Label13"),
      .total = total("Text2", "Label12", 2),
      .cal = sectionCal<equalAngles>,
      .message = KV_TR("Kelvaro", "请先选择等边角钢的型号  "),
      .options = threeOptions({"Option4", "Option5", "Option6"}, "Label3"),
      .units = {{0, KV_TR("Kelvaro", "根")}, {1, "kg"}, {2, "kg"}, {3, "mm"}},
      .notes = {{"Frame3",
                 KV_TR("Kelvaro", "说明"),
                 {{"Label9", KV_TR("Kelvaro", "1、程序中理论重量及参考数值（摘自GB9787-88）")},
                  {"Label8",
                   KV_TR("Kelvaro", "2、只需要输入边宽，边厚及长度，点击“计算结果    ”或按回车键及可得出重量")}}}},
      .drawing = Drawing::EqualAngle,
  }));
  // Control names do not carry over from the entry above: Text4 is the length here but the single
  // weight there.
  forms.push_back(pieceAndTotal({
      .form = KV_TR("Kelvaro", "不等边角钢重量计算"),
      .title = {"Label1", KV_TR("Kelvaro", "热扎不等边角钢重量计算")},
      .section = SectionBox{"Combo1",
                            KV_TR("Kelvaro", "请选择不等边角钢的尺寸"),
                            designations(unequalAngles()),
                            {"Label2", KV_TR("Kelvaro", "不等边角钢尺寸型式：L B×b×d")},
                            "GB9788-88"},
      .inputs = {length("Text4", "Label7", 2)},
      .count = pieces("Text1", "Label3"),
      .result = onePiece("Text5", "Label6"),
      .total = total("Text2", "Label11", 3),
      .cal = sectionCal<unequalAngles>,
      .message = KV_TR("Kelvaro", "请先选择不等边角钢的型号  "),
      .options = threeOptions({"Option1", "Option2", "Option3"}, "Label10"),
      .units = {{0, KV_TR("Kelvaro", "根")}, {1, "kg"}, {2, "mm"}, {3, "kg"}},
      .notes = {{"Frame3",
                 KV_TR("Kelvaro", "说明"),
                 {{"Label9", KV_TR("Kelvaro", "1、程序中理论重量及参考数值（摘自GB9788-88）")},
                  {"Label8",
                   KV_TR("Kelvaro",
                         "2、只需要输入长边宽度、短边宽度、边厚及长度      点击“计算结果”或按回车键及可得出重量")}}}},
      .drawing = Drawing::UnequalAngle,
  }));
  // Text2 takes the length in this form, whereas both angle forms use it for the total.
  forms.push_back(pieceAndTotal({
      .form = KV_TR("Kelvaro", "槽钢重量计算"),
      .title = {"Label1", KV_TR("Kelvaro", "热扎槽钢重量计算")},
      .section = SectionBox{"Combo1",
                            KV_TR("Kelvaro", "请选择槽钢的尺寸"),
                            designations(channels()),
                            {"Label2", KV_TR("Kelvaro", "槽钢尺寸型式：[ H×B×D")},
                            "GB707-88"},
      .inputs = {length("Text2", "Label9", 2)},
      .count = pieces("Text1", "Label6"),
      .result = onePiece("Text3", "Label8"),
      .total = total("Text4", "Label11", 3),
      .cal = sectionCal<channels>,
      .message = KV_TR("Kelvaro", "请先选择槽钢的型号  "),
      .options = threeOptions({"Option1", "Option2", "Option3"}, "Label10"),
      .units = {{0, KV_TR("Kelvaro", "根")}, {1, "kg"}, {2, "mm"}, {3, "kg"}},
      .notes = {{"Frame2",
                 KV_TR("Kelvaro", "说明"),
                 {{"Label7", KV_TR("Kelvaro", "1、程序中理论重量及参考数值（摘自GB707-88）")},
                  {"Label3", KV_TR("Kelvaro", "2、只需要输入型号，及长度，点击“计算结果”及    可得出重量")}}}},
      .drawing = Drawing::Channel,
  }));
  // Control names and unit keys match the channel form exactly; the table, the texts and the
  // drawing differ.
  forms.push_back(pieceAndTotal({
      .form = KV_TR("Kelvaro", "工字钢重量计算"),
      .title = {"Label1", KV_TR("Kelvaro", "热扎工字钢重量计算")},
      .section = SectionBox{"Combo1",
                            KV_TR("Kelvaro", "请选择工字钢的尺寸"),
                            designations(iBeams()),
                            {"Label2", KV_TR("Kelvaro", "工字钢尺寸型式：工H×B×D")},
                            "GB706-88"},
      .inputs = {length("Text2", "Label9", 2)},
      .count = pieces("Text1", "Label6"),
      .result = onePiece("Text3", "Label8"),
      .total = total("Text4", "Label11", 3),
      .cal = sectionCal<iBeams>,
      .message = KV_TR("Kelvaro", "请先选择工字钢的型号  "),
      .options = threeOptions({"Option1", "Option2", "Option3"}, "Label10"),
      .units = {{0, KV_TR("Kelvaro", "根")}, {1, "kg"}, {2, "mm"}, {3, "kg"}},
      .notes = {{"Frame2",
                 KV_TR("Kelvaro", "说明"),
                 {{"Label7", KV_TR("Kelvaro", "1、程序中理论重量及参考数值（摘自GB706-88）")},
                  {"Label3", KV_TR("Kelvaro", "2、只需要输入型号，及长度，点击“计算结果”及    可得出重量")}}}},
      .drawing = Drawing::IBeam,
  }));
  return forms;
}

}  // namespace

// The descriptions are built on the first call and shared by later ones. The vector is const and
// never grows, so the returned span stays valid until static objects are destroyed at exit.
std::span<const Description> sectionsForms() {
  static const std::vector<Description> forms = makeForms();
  return forms;
}

}  // namespace kelvaro::sections
